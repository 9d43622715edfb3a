/*
 * Gives the longitudinal bar tables of the precast beams and of the slab their columns and their
 * exchange with the project. Each class hands a VarianteArmatura to the common base and overrides
 * the steps that count, label, fill, start and write back rows. CelleBarra and LeggiBarra carry
 * columns 1 to 9 for both, and each class handles its own check columns from 10 on. The beams have
 * one table per page, the slab a single one.
 */
#include "kolv/dialogs/ArmLong.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "foundation/gui/TestoQt.h"
#include "kolv/views/SelezioneInput.h"

namespace kolv {
namespace {

using C = CellaArmatura;
using S = SimboloTitolo;

// The three titles go to columns 2, 4 and 6: bar count, start reference and end reference.
constexpr const char* TitoliTrave[3] = {"0165numero     barre", "0166riferimento         iniziale",
                                        "0167riferimento         finale"};
constexpr const char* TitoliSoletta[3] = {"0154numero       barre", "0155riferimento iniziale",
                                          "0156riferimento finale"};

/// Columns 1..9, the same in both dialogs, then the check columns.
std::vector<ColonnaArmatura> ColonneBarra(const char* const titoli[3], int larghezza,
                                          std::initializer_list<const char*> spunte) {
    // Entry i of this list is grid column i + 1. The methods below use those numbers directly, so
    // inserting or moving an entry means renumbering CelleBarra, LeggiBarra and the check columns
    // of both classes.
    std::vector<ColonnaArmatura> c{{"0153Descrizione", 120, C::Testo},
                                   {titoli[0], 46, C::Intero},
                                   {"", 46, C::Diametro, S::Diametro},
                                   {titoli[1], larghezza, C::Riferimento},
                                   {"", 60, C::Reale, S::DeltaIniziale},
                                   {titoli[2], larghezza, C::Riferimento},
                                   {"", 60, C::Reale, S::DeltaFinale},
                                   {"y'", 60, C::Reale},
                                   {"z'", 60, C::Reale}};
    for (const char* t : spunte) c.push_back({t, 60, C::Spunta});
    return c;
}

// The check titles fix columns 10 (symmetric), 11 (label in the longitudinal section) and 12
// (label in the cross section).
const VarianteArmatura BarreTrave{
    "0161Armatura longitudinale travi prefabbricate", true, MaxBarreLong - 1, true, true,
    ColonneBarra(TitoliTrave, 80,
                 {"0168simmet.       risp. L/2", "0157etichetta     sez.long.", "0158etichetta     sez.trasv."})};

// Without a symmetry column the two label checks move one place left, to columns 10 and 11.
const VarianteArmatura BarreSoletta{
    "0150Armatura longitudinale in soletta", false, MaxBarreLong, false, false,
    ColonneBarra(TitoliSoletta, 120, {"0157etichetta     sez.long.", "0158etichetta     sez.trasv."})};

using suite::Q;

}  // namespace

// The order matters: NuovaRiga picks the left end as entry 0 and the right end as entry 2.
QStringList RiferimentiTrave() { return {Testo("0162testata sx"), Testo("0163mezzeria"), Testo("0164testata dx")}; }

// Support k becomes entry k - 1. One without a name is shown as the word for axis and its number,
// so that no entry is blank; a count of zero or less gives an empty list.
QStringList RiferimentiAppoggi(const ProgettoKOLV& p) {
    QStringList voci;
    for (int k = 1; k <= std::clamp(p.NAppoggi, 0, MaxAppoggi); ++k)
        voci << (p.NomeAppoggio[static_cast<std::size_t>(k)].empty() ? Testo("0159asse") + " " + QString::number(k)
                                                                      : Q(p.NomeAppoggio[static_cast<std::size_t>(k)]));
    return voci;
}

// ---------------------------------------------------------------- both

void TfrmArmLong::CelleBarra(const BarraLongitudinale& b, suite::StringGrid& g, int k) {
    // The cell order must mirror LeggiBarra. The references are written by ScriviRiferimento and
    // read by LeggiRiferimento, not handled as plain numbers.
    g.SetCell(1, k, Q(b.Description));
    g.SetCell(2, k, QString::number(b.Count));
    g.SetCell(3, k, TestoReale(b.Diameter));
    ScriviRiferimento(g, 4, k, b.StartRef);
    g.SetCell(5, k, TestoReale(b.StartDistance));
    ScriviRiferimento(g, 6, k, b.EndRef);
    g.SetCell(7, k, TestoReale(b.EndDistance));
    g.SetCell(8, k, TestoReale(b.Y));
    g.SetCell(9, k, TestoReale(b.Z));
}

void TfrmArmLong::LeggiBarra(const suite::StringGrid& g, int k, BarraLongitudinale& b) const {
    b.Description = g.Cell(1, k).toStdString();
    b.Count = Intero(g, 2, k);
    b.Diameter = Reale(g, 3, k);
    // The bar's present reference is passed in along with the cell, so b must already hold a value
    // before the call.
    b.StartRef = LeggiRiferimento(g, 4, k, b.StartRef);
    b.StartDistance = Reale(g, 5, k);
    b.EndRef = LeggiRiferimento(g, 6, k, b.EndRef);
    b.EndDistance = Reale(g, 7, k);
    b.Y = Reale(g, 8, k);
    b.Z = Reale(g, 9, k);
}

// ---------------------------------------------------------------- precast beams

TfrmArmLongTrave::TfrmArmLongTrave(ProgrammaKOLV& programma, QWidget* parent)
    : TfrmArmLong(BarreTrave, programma, parent) {}

QStringList TfrmArmLongTrave::VociRiferimento() const { return RiferimentiTrave(); }

int TfrmArmLongTrave::NumeroElementi(int pagina) const {
    return programma_.progetto.NBarreLongPref[static_cast<std::size_t>(pagina)];
}

QString TfrmArmLongTrave::EtichettaRiga(int pagina, int k) const { return Q(EtichettaBarraPref(pagina, k)); }

void TfrmArmLongTrave::RiempiRiga(int pagina, int k, suite::StringGrid& g) {
    const auto b = static_cast<std::size_t>(pagina);
    const BarraLongitudinale& barra = programma_.progetto.BarraLongPref[b][static_cast<std::size_t>(k)];
    // The label data lie in an array parallel to the bars, under the same page and row;
    // EtichettaMostrata[1] is for the longitudinal section and [2] for the cross section.
    const EtichettaElemento& e = programma_.progetto.EtichetteBarrePref[b][static_cast<std::size_t>(k)];
    CelleBarra(barra, g, k);
    g.SetCell(10, k, TestoSpunta(barra.Symmetric));
    g.SetCell(11, k, TestoSpunta(e.EtichettaMostrata[1]));
    g.SetCell(12, k, TestoSpunta(e.EtichettaMostrata[2]));
}

// A new bar runs from the left end to the right end, is not symmetric and shows its label in both
// sections.
void TfrmArmLongTrave::NuovaRiga(suite::StringGrid& g, int r) {
    g.SetCell(4, r, VoceRiferimento(0));
    g.SetCell(6, r, VoceRiferimento(2));
    g.SetCell(10, r, TestoSpunta(false));
    g.SetCell(11, r, TestoSpunta(true));
    g.SetCell(12, r, TestoSpunta(true));
}

void TfrmArmLongTrave::ScriviPagina(int pagina, suite::StringGrid& g) {
    ProgettoKOLV& p = programma_.progetto;
    const auto b = static_cast<std::size_t>(pagina);
    // The title row and the spare row are not bars: 7 grid rows give 5 bars. Array entries beyond
    // the new count are left as they were.
    const int n = g.RowCount() - 2;
    p.NBarreLongPref[b] = n;
    for (int k = 1; k <= n; ++k) {
        BarraLongitudinale& barra = p.BarraLongPref[b][static_cast<std::size_t>(k)];
        LeggiBarra(g, k, barra);
        barra.Symmetric = Spunta(g, 10, k);
        EtichettaElemento& e = p.EtichetteBarrePref[b][static_cast<std::size_t>(k)];
        e.EtichettaMostrata[1] = Spunta(g, 11, k);
        e.EtichettaMostrata[2] = Spunta(g, 12, k);
    }
}

// ---------------------------------------------------------------- slab

TfrmArmLongSoletta::TfrmArmLongSoletta(ProgrammaKOLV& programma, QWidget* parent)
    : TfrmArmLong(BarreSoletta, programma, parent) {}

// The supports come first, then the midspans, one fewer. With 3 supports, entries 0 to 2 are
// supports and 3 and 4 the middles of spans 1 and 2; a single support gives no midspan.
QStringList TfrmArmLongSoletta::VociRiferimento() const {
    const ProgettoKOLV& p = programma_.progetto;
    QStringList voci = RiferimentiAppoggi(p);
    for (int k = 1; k <= std::clamp(p.NAppoggi, 0, MaxAppoggi) - 1; ++k)
        voci << Testo("0160L/2 camp.") + " " + QString::number(k);
    return voci;
}

// The position of a midspan entry shifts with the number of supports (span 1 is entry 2 with two
// supports, 3 with three), so the conversion needs the current count.
int TfrmArmLongSoletta::CodiceDaIndice(int indice) const {
    return CodiceRiferimentoSoletta(indice, programma_.progetto.NAppoggi);
}

int TfrmArmLongSoletta::IndiceDaCodice(int codice) const {
    return IndiceRiferimentoSoletta(codice, programma_.progetto.NAppoggi);
}

// The page is ignored here and in the other slab overrides, as the slab has one list of bars.
int TfrmArmLongSoletta::NumeroElementi(int) const { return programma_.progetto.NBarreLongGetto; }

QString TfrmArmLongSoletta::EtichettaRiga(int, int k) const { return Q(EtichettaBarraSoletta(k)); }

void TfrmArmLongSoletta::RiempiRiga(int, int k, suite::StringGrid& g) {
    const BarraLongitudinale& barra = programma_.progetto.BarraLongGetto[static_cast<std::size_t>(k)];
    const EtichettaElemento& e = programma_.progetto.EtichetteBarreGetto[static_cast<std::size_t>(k)];
    CelleBarra(barra, g, k);
    g.SetCell(10, k, TestoSpunta(e.EtichettaMostrata[1]));
    g.SetCell(11, k, TestoSpunta(e.EtichettaMostrata[2]));
}

void TfrmArmLongSoletta::NuovaRiga(suite::StringGrid& g, int r) {
    g.SetCell(4, r, VoceRiferimento(0));
    // The last support is entry NAppoggi - 1, just before the midspans, so a new bar runs from the
    // first support to the last.
    g.SetCell(6, r, VoceRiferimento(programma_.progetto.NAppoggi - 1));
    g.SetCell(10, r, TestoSpunta(true));
    g.SetCell(11, r, TestoSpunta(true));
}

void TfrmArmLongSoletta::ScriviPagina(int, suite::StringGrid& g) {
    ProgettoKOLV& p = programma_.progetto;
    const int n = g.RowCount() - 2;
    p.NBarreLongGetto = n;
    for (int k = 1; k <= n; ++k) {
        BarraLongitudinale& barra = p.BarraLongGetto[static_cast<std::size_t>(k)];
        LeggiBarra(g, k, barra);
        EtichettaElemento& e = p.EtichetteBarreGetto[static_cast<std::size_t>(k)];
        // The slab grid has no symmetry cell, so the bar's Symmetric value is not touched on
        // writing.
        e.EtichettaMostrata[1] = Spunta(g, 10, k);
        e.EtichettaMostrata[2] = Spunta(g, 11, k);
    }
}

}  // namespace kolv
