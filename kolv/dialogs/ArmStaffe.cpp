/*
 * Defines the columns of the two stirrup dialogs and moves zones between the project and the grid
 * cells. TfrmArmatura runs the dialog: it calls RiempiRiga for the rows when showing and
 * ScriviPagina for the pages after the numeric cells have passed its check. Columns 1 to 7 go
 * through CelleZona and LeggiZona in both dialogs, and the beam dialog adds three check columns.
 * The column numbers in these methods must follow the order of the list built by ColonneZona.
 */
#include "kolv/dialogs/ArmStaffe.h"

#include <initializer_list>
#include <vector>

#include "kolv/dialogs/ArmLong.h"
#include "kolv/views/SelezioneInput.h"

namespace kolv {
namespace {

using C = CellaArmatura;
using S = SimboloTitolo;

/// Web stirrups and beam-slab connection stirrups; every zone of the
/// cast-in-place part is stored with the kind of its own.
constexpr int RuoloAnima = 1;
// Together with RuoloAnima a separate bit, so one zone can serve both purposes: 1 + 2 = 3.
constexpr int RuoloCollegamento = 2;
constexpr int RuoloGetto = 4;

/// Columns 1..7, the same in both dialogs, then the check columns.
std::vector<ColonnaArmatura> ColonneZona(const char* iniziale, const char* finale, int larghezza,
                                         std::initializer_list<const char*> spunte) {
    // The first entry is column 1, because column 0 holds the row label that the base class adds.
    std::vector<ColonnaArmatura> c{{"0176numero       bracci", 46, C::Intero},
                                   {"", 46, C::Diametro, S::Diametro},
                                   {"0177passo", 46, C::Reale},
                                   {iniziale, larghezza, C::Riferimento},
                                   {"", 60, C::Reale, S::DeltaIniziale},
                                   {finale, larghezza, C::Riferimento},
                                   {"", 60, C::Reale, S::DeltaFinale}};
    for (const char* t : spunte) c.push_back({t, 60, C::Spunta});
    return c;
}

// The three check titles become columns 8, 9 and 10.
const VarianteArmatura StaffeTrave{
    "0180Staffe travi prefabbricate", true, MaxZoneStaffePref, true, true,
    ColonneZona("0181riferimento           iniziale", "0182riferimento           finale", 85,
                {"0183anima          trave", "0184collegam.    trave-sol.", "0185simmetrica  risp. L/2"})};

const VarianteArmatura StaffeGetto{
    "0175Staffe getto di seconda fase", false, MaxZoneStaffeGetto, false, true,
    ColonneZona("0155riferimento iniziale", "0156riferimento finale", 120, {})};

}  // namespace

// ---------------------------------------------------------------- both

void TfrmArmStaffe::CelleZona(const ZonaStaffe& z, suite::StringGrid& g, int k) {
    // The order must match LeggiZona, which reads the same column numbers back.
    g.SetCell(1, k, QString::number(z.Legs));
    g.SetCell(2, k, TestoReale(z.Diameter));
    g.SetCell(3, k, TestoReale(z.Spacing));
    ScriviRiferimento(g, 4, k, z.StartRef);
    g.SetCell(5, k, TestoReale(z.StartDistance));
    ScriviRiferimento(g, 6, k, z.EndRef);
    g.SetCell(7, k, TestoReale(z.EndDistance));
}

void TfrmArmStaffe::LeggiZona(const suite::StringGrid& g, int k, ZonaStaffe& z) const {
    // Intero and Reale turn unreadable text into 0, so the cells must have been checked first, as
    // Button1Click does.
    z.Legs = Intero(g, 1, k);
    z.Diameter = Reale(g, 2, k);
    z.Spacing = Reale(g, 3, k);
    // z still holds the code stored at this index, which is the fallback when the cell yields
    // none; z must not be cleared before this call.
    z.StartRef = LeggiRiferimento(g, 4, k, z.StartRef);
    z.StartDistance = Reale(g, 5, k);
    z.EndRef = LeggiRiferimento(g, 6, k, z.EndRef);
    z.EndDistance = Reale(g, 7, k);
}

// ---------------------------------------------------------------- precast beams

TfrmArmStaffeTrave::TfrmArmStaffeTrave(ProgrammaKOLV& programma, QWidget* parent)
    : TfrmArmStaffe(StaffeTrave, programma, parent) {}

QStringList TfrmArmStaffeTrave::VociRiferimento() const { return RiferimentiTrave(); }

int TfrmArmStaffeTrave::NumeroElementi(int pagina) const {
    return programma_.progetto.NZoneStaffePref[static_cast<std::size_t>(pagina)];
}

QString TfrmArmStaffeTrave::EtichettaRiga(int pagina, int k) const {
    return QString::fromStdString(EtichettaStaffePref(pagina, k));
}

void TfrmArmStaffeTrave::RiempiRiga(int pagina, int k, suite::StringGrid& g) {
    const ZonaStaffe& z =
        programma_.progetto.ZonaStaffePref[static_cast<std::size_t>(pagina)][static_cast<std::size_t>(k)];
    CelleZona(z, g, k);
    // The bits are tested separately: Roles = 3 ticks columns 8 and 9, Roles = 2 ticks column 9
    // alone.
    g.SetCell(8, k, TestoSpunta(z.Roles & RuoloAnima));
    g.SetCell(9, k, TestoSpunta(z.Roles & RuoloCollegamento));
    g.SetCell(10, k, TestoSpunta(z.Symmetric));
}

void TfrmArmStaffeTrave::NuovaRiga(suite::StringGrid& g, int r) {
    // A new zone runs from the first reference point to the third, passing over the middle one at
    // index 1, and starts with its checks off.
    g.SetCell(4, r, VoceRiferimento(0));
    g.SetCell(6, r, VoceRiferimento(2));
    for (int c = 8; c <= 10; ++c) g.SetCell(c, r, TestoSpunta(false));
}

void TfrmArmStaffeTrave::ScriviPagina(int pagina, suite::StringGrid& g) {
    ProgettoKOLV& p = programma_.progetto;
    const auto b = static_cast<std::size_t>(pagina);
    // RowCount includes the title row and the closing row, so 5 rows mean 3 zones.
    const int n = g.RowCount() - 2;
    p.NZoneStaffePref[b] = n;
    for (int k = 1; k <= n; ++k) {
        // The record is updated in place, so fields without a column keep what they held at this
        // index.
        ZonaStaffe& z = p.ZonaStaffePref[b][static_cast<std::size_t>(k)];
        LeggiZona(g, k, z);
        // Rebuilt from the two checks alone: neither gives 0, both give 3.
        z.Roles = (Spunta(g, 8, k) ? RuoloAnima : 0) + (Spunta(g, 9, k) ? RuoloCollegamento : 0);
        z.Symmetric = Spunta(g, 10, k);
    }
}

// ---------------------------------------------------------------- cast-in-place part

TfrmArmStaffeSoletta::TfrmArmStaffeSoletta(ProgrammaKOLV& programma, QWidget* parent)
    : TfrmArmStaffe(StaffeGetto, programma, parent) {}

QStringList TfrmArmStaffeSoletta::VociRiferimento() const { return RiferimentiAppoggi(programma_.progetto); }

int TfrmArmStaffeSoletta::NumeroElementi(int) const { return programma_.progetto.NZoneStaffeGetto; }

QString TfrmArmStaffeSoletta::EtichettaRiga(int, int k) const { return "S-S" + QString::number(k); }

void TfrmArmStaffeSoletta::RiempiRiga(int, int k, suite::StringGrid& g) {
    CelleZona(programma_.progetto.ZonaStaffeGetto[static_cast<std::size_t>(k)], g, k);
}

void TfrmArmStaffeSoletta::NuovaRiga(suite::StringGrid& g, int r) {
    g.SetCell(4, r, VoceRiferimento(0));
    // The last support axis. With no supports the index is -1 and VoceRiferimento returns an empty
    // text.
    g.SetCell(6, r, VoceRiferimento(programma_.progetto.NAppoggi - 1));
}

void TfrmArmStaffeSoletta::ScriviPagina(int, suite::StringGrid& g) {
    ProgettoKOLV& p = programma_.progetto;
    const int n = g.RowCount() - 2;
    p.NZoneStaffeGetto = n;
    for (int k = 1; k <= n; ++k) {
        ZonaStaffe& z = p.ZonaStaffeGetto[static_cast<std::size_t>(k)];
        LeggiZona(g, k, z);
        // This grid has no check columns, so the kind is set here and rows just added receive it
        // too.
        z.Roles = RuoloGetto;
    }
}

}  // namespace kolv
