/*
 * Edits the slab's six lists of loads (on zones, columns and walls, and free area, line and point
 * loads) in grid dialogs with one row per load. For each dialog RiempiListe fills the drop-down
 * lists, RiempiRiga copies a stored load into a row, and Memorizza writes the rows back to the
 * project. Values that do not fit in a cell, such as wall segments and vertices, wait in the row's
 * entry of Righe until Memorizza stores them. The geometry dialogs report their outcome through
 * the shared flag OperazioneRiuscita, which their callers read after exec and lower again. Loads,
 * zones, columns and walls are numbered from 1, while Righe and its vectors start at 0.
 */
#include "wolb/gui/CarichiPiastra.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/GrafA.h"
#include "foundation/Initiera.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "wolb/core/RoutineWOLB.h"
#include "wolb/gui/GrigliaWOLB.h"

namespace wolb {

namespace {

using R = RuoloColonna;

/// The dialog adds wall loads up to 20; a file may hold up to 60, which open and store.
constexpr int RigheCarichiPareti = 20;

const ColonnaGriglia Descrizione{TestoQ("0000descrizione"), 180, R::Testo};
const ColonnaGriglia Condizione{TestoQ("0000condizione"), 120, R::Lista2};
const ColonnaGriglia Etichetta42{TestoQ("0000Disegna  etichetta"), 42, R::Etichetta};
// Column order matters: the first column passed to a constructor is grid column 1, and RiempiRiga
// and Memorizza address the cells by these fixed numbers.
ColonnaGriglia Numero80(const QString& titolo) { return {titolo, 80, R::Numero}; }

/// Item 0 "not assigned", then one item per zone, column or wall: its description
/// or, when empty, the kind's word and its number.
template <class Item, std::size_t N>
void RiempiListaBersagli(QComboBox& combo, const std::array<Item, N>& items, int conteggio, const char* parola) {
    // This entry takes position 0 so that the position of any other item equals its number in the
    // project, where numbering starts at 1.
    combo.addItem(TestoQ("0000<non assegnato>"));
    // The array is read up to index conteggio, so it needs at least conteggio + 1 entries; entry 0
    // is not listed.
    for (int k = 1; k <= conteggio; ++k) {
        const std::string& d = items[static_cast<std::size_t>(k)].Descrizione;
        combo.addItem(d.empty() ? TestoQ(parola) + QStringLiteral(" ") + QString::number(k) : QString::fromStdString(d));
    }
}

QString Testo(const std::string& s) { return QString::fromStdString(s); }

// A suite::Colore keeps red in the lowest byte, then green, then blue, the order in which RGB
// below packs it: yellow (255, 255, 0) is 0x00FFFF.
QColor ColoreQ(suite::Colore c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
suite::Colore RGB(int r, int g, int b) { return static_cast<suite::Colore>(r | (g << 8) | (b << 16)); }

}  // namespace

void RiempiListaCondizioni(QComboBox& combo, const ProgettoPiastra& p) {
    combo.setMaxVisibleItems(6);
    // Conditions count from 0 and the bound is included, so NumCondizioni = 3 gives four items.
    // Item 0 is a real condition here, unlike the "not assigned" entry of the target lists.
    for (int k = 0; k <= p.NumCondizioni; ++k) combo.addItem(Testo(p.NomiCondizioni[k]));
}

// ------------------------------------------------------------- loads on zones

TfrmWOLBCZ::TfrmWOLBCZ(ProgrammaWOLB& programma, QWidget* parent)
    : TfrmGrigliaPiastra(programma, "0000Carichi distribuiti sulle zone", "0000carico  n.",
                         {Descrizione, {TestoQ("0000zona"), 120, R::Lista1}, Condizione,
                          Numero80(TestoQ("0000pressione")), Etichetta42},
                         MaxCarichiZone, parent) {
    setObjectName("frmWOLBCZ");
}

void TfrmWOLBCZ::RiempiListe() {
    const ProgettoPiastra& p = programma_.progetto;
    RiempiListaBersagli(*ComboBox1, p.Zone, p.NumZone, "0000zona");
    RiempiListaCondizioni(*ComboBox2, p);
}

// Fills row r from load k; the two differ in meaning, since r is a place in the grid and k an
// index in the project. The label column is not written here.
void TfrmWOLBCZ::RiempiRiga(int r, int k) {
    const CaricoZona& c = programma_.progetto.CarichiZone.Voci[k];
    StringGrid1->SetCell(1, r, Testo(c.Descrizione));
    StringGrid1->SetCell(2, r, TestoLista(2, c.Zona));
    StringGrid1->SetCell(3, r, TestoLista(3, c.Condizione));
    StringGrid1->SetCell(4, r, NumeroQ(c.Pressione));
}

// Rewrites the list from the first n rows, so that row r becomes load r. The other Memorizza
// methods follow the same scheme.
void TfrmWOLBCZ::Memorizza(int n) {
    ProgettoPiastra& p = programma_.progetto;
    // The old loads are copied first because the loop overwrites the list it reads from: if row 3
    // came from load 2, Voci[2] already holds row 2 by the time row 3 is handled.
    const auto vecchi = p.CarichiZone.Voci;
    for (int r = 1; r <= n; ++r) {
        // Origine is the number the load had in the project, or 0 for a row that has none and
        // therefore starts from a default load.
        const int o = Righe[r - 1].Origine;
        // Starting from the old load keeps whatever members the grid does not show.
        CaricoZona c = o ? vecchi[o] : CaricoZona{};
        c.Descrizione = StringGrid1->Cell(1, r).toStdString();
        c.Zona = IndiceLista(2, r, c.Zona);
        c.Condizione = IndiceLista(3, r, c.Condizione);
        c.Pressione = Numero(4, r);
        p.CarichiZone.Voci[r] = c;
        // Label settings sit in an array beside the loads under the same index, so they have to be
        // rewritten together with them.
        p.EtichetteCarichiZone[r] = EtichettaRiga(r);
    }
    // Entries past n are not cleared; Num is what bounds the list.
    p.CarichiZone.Num = n;
}

// ----------------------------------------------------------- loads on columns

TfrmWOLBCP::TfrmWOLBCP(ProgrammaWOLB& programma, QWidget* parent)
    : TfrmGrigliaPiastra(programma, "0000Carichi applicati ai pilastri", "0000carico  n.",
                         {Descrizione, {TestoQ("0000pilastro"), 120, R::Lista1}, Condizione,
                          Numero80(QStringLiteral("Fz")), Numero80(QStringLiteral("Mx")),
                          Numero80(QStringLiteral("My")), Etichetta42},
                         MaxCarichiPilastri, parent) {
    setObjectName("frmWOLBCP");
}

void TfrmWOLBCP::RiempiListe() {
    const ProgettoPiastra& p = programma_.progetto;
    RiempiListaBersagli(*ComboBox1, p.ElencoPilastri, p.NumPilastri, "0000pil.");
    RiempiListaCondizioni(*ComboBox2, p);
}

void TfrmWOLBCP::RiempiRiga(int r, int k) {
    const CaricoPilastro& c = programma_.progetto.CarichiPilastri.Voci[k];
    StringGrid1->SetCell(1, r, Testo(c.Descrizione));
    StringGrid1->SetCell(2, r, TestoLista(2, c.Pilastro));
    StringGrid1->SetCell(3, r, TestoLista(3, c.Condizione));
    // Valori[0], [1] and [2] go to columns 4, 5 and 6, that is Fz, Mx and My. Memorizza reads them
    // back in the same order, so a change to the columns must be made in both places.
    for (int i = 0; i < 3; ++i) StringGrid1->SetCell(4 + i, r, NumeroQ(c.Valori[i]));
}

void TfrmWOLBCP::Memorizza(int n) {
    ProgettoPiastra& p = programma_.progetto;
    // Copied before the loop for the same reason as in the zone loads: a row may come from an
    // entry that has already been overwritten.
    const auto vecchi = p.CarichiPilastri.Voci;
    for (int r = 1; r <= n; ++r) {
        const int o = Righe[r - 1].Origine;
        CaricoPilastro c = o ? vecchi[o] : CaricoPilastro{};
        c.Descrizione = StringGrid1->Cell(1, r).toStdString();
        c.Pilastro = IndiceLista(2, r, c.Pilastro);
        c.Condizione = IndiceLista(3, r, c.Condizione);
        for (int i = 0; i < 3; ++i) c.Valori[i] = Numero(4 + i, r);
        p.CarichiPilastri.Voci[r] = c;
        p.EtichetteCarichiPilastri[r] = EtichettaRiga(r);
    }
    p.CarichiPilastri.Num = n;
}

// ------------------------------------------------------- wall segment values

TfrmWOLBCR2::TfrmWOLBCR2(ProgrammaWOLB& programma, QWidget* parent) : QDialog(parent), programma_(programma) {
    // One row per wall segment: its number in column 0, then qi, qf, mi and mf in columns 1 to 4,
    // matching positions 0 to 3 of the segment's array.
    setObjectName("frmWOLBCR2");
    setWindowTitle(TestoQ("0000Carichi lineari su parete"));
    auto* layout = new QVBoxLayout(this);
    StringGrid1 = new GrigliaDialogo(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->SetColCount(5);
    StringGrid1->SetColWidth(0, 46);
    for (int c = 1; c <= 4; ++c) StringGrid1->SetColWidth(c, 100);
    suite::ImpostaIntestazioneGriglia({TestoQ("0000tratto"), QStringLiteral("qi"), QStringLiteral("qf"),
                                       QStringLiteral("mi"), QStringLiteral("mf")},
                                      *StringGrid1, QFont("Arial", 8));
    layout->addWidget(StringGrid1, 1);
    auto* riga = new QHBoxLayout;
    ImageOV = InterruttoreAvanzamento(*this, programma_.opzioni.AvanzamentoAutomatico, SoloTastoF4);
    Button1 = new QPushButton(TestoQ("0000Ok"), this);
    // A push button in a QDialog is an auto-default button unless told otherwise, and Enter
    // pressed in the grid could then close the dialog instead of serving the grid.
    Button1->setAutoDefault(false);
    riga->addWidget(ImageOV);
    riga->addStretch();
    riga->addWidget(Button1);
    riga->addStretch();
    layout->addLayout(riga);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    StringGrid1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) {
        if (key == Qt::Key_F4) {
            // The option belongs to the program and not to this dialog, so the choice outlives it;
            // the picture is refreshed to match.
            programma_.opzioni.AvanzamentoAutomatico = !programma_.opzioni.AvanzamentoAutomatico;
            MostraInterruttore(*ImageOV, programma_.opzioni.AvanzamentoAutomatico);
            key = 0;
            return;
        }
        // Noted before the call, so the test below holds whatever TastoGriglia does to key.
        const bool esc = key == Qt::Key_Escape;
        suite::TastoGriglia(*StringGrid1, key, shift, programma_.opzioni.AvanzamentoAutomatico, true);
        if (esc) {
            key = 0;
            // Leaves OperazioneRiuscita false, as FormShow set it, so the caller drops the edits.
            reject();
        }
    };
}

// Shows m segments below the heading row. Segments that tratti does not reach are shown as 0: with
// m = 4 and two entries, rows 3 and 4 hold zeros.
void TfrmWOLBCR2::Imposta(const std::vector<std::array<double, 4>>& tratti, int m) {
    StringGrid1->SetRowCount(m + 1);
    for (int s = 1; s <= m; ++s) {
        StringGrid1->SetCell(0, s, QString::number(s));
        for (int c = 0; c < 4; ++c)
            StringGrid1->SetCell(c + 1, s, NumeroQ(s <= static_cast<int>(tratti.size()) ? tratti[s - 1][c] : 0.0));
    }
}

void TfrmWOLBCR2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmWOLBCR2::FormShow() {
    suite::DimensionaGriglia(*StringGrid1, 10);
    MostraInterruttore(*ImageOV, programma_.opzioni.AvanzamentoAutomatico);
    // The flag is shared, so it is lowered at each showing; a value left true by an earlier dialog
    // would make a cancelled edit look confirmed.
    OperazioneRiuscita() = false;
}

void TfrmWOLBCR2::Button1Click() {
    // Checks the four value columns from row 1 down. A null point, (0, 0), can mean "no bad cell"
    // because that position is the heading corner and is outside the range checked.
    const QPoint errata = PrimaCellaErrata(*StringGrid1, {1, 2, 3, 4}, 1, StringGrid1->RowCount() - 1);
    if (!errata.isNull()) {
        InputNonValido(*StringGrid1, errata);
        return;
    }
    // Raised only after the check has passed; ApriGeometria reads it once exec returns.
    OperazioneRiuscita() = true;
    accept();
}

// ------------------------------------------------------------- loads on walls

TfrmWOLBCR::TfrmWOLBCR(ProgrammaWOLB& programma, QWidget* parent)
    : TfrmGrigliaPiastra(programma, "0000Carichi applicati alle pareti", "0000carico  n.",
                         {Descrizione, {TestoQ("0000parete"), 120, R::Lista1}, Condizione,
                          {TestoQ("0000tratti"), 60, R::Geometria}, Etichetta42},
                         RigheCarichiPareti, parent) {
    setObjectName("frmWOLBCR");
    // Created once and reused: Imposta refills it before each opening, and as a child of this
    // dialog it is destroyed along with it.
    frmWOLBCR2 = new TfrmWOLBCR2(programma_, this);
}

void TfrmWOLBCR::RiempiListe() {
    const ProgettoPiastra& p = programma_.progetto;
    RiempiListaBersagli(*ComboBox1, p.Pareti, p.NumPareti, "0000parete");
    RiempiListaCondizioni(*ComboBox2, p);
}

void TfrmWOLBCR::RiempiRiga(int r, int k) {
    const CaricoParete& c = programma_.progetto.CarichiPareti.Voci[k];
    StringGrid1->SetCell(1, r, Testo(c.Descrizione));
    StringGrid1->SetCell(2, r, TestoLista(2, c.Parete));
    StringGrid1->SetCell(3, r, TestoLista(3, c.Condizione));
}

// Gives the row its own segment values to edit, so that the project stays unchanged until
// Memorizza.
void TfrmWOLBCR::CopiaDiLavoro(RigaDialogo& riga, int k) const {
    // Sized for the longest wall whatever wall the load is on, because the user may pick another
    // wall with more segments before opening the values. A new row (k = 0) keeps these zeros.
    riga.Tratti.assign(MaxVerticiParete, {});
    if (k == 0) return;
    const CaricoParete& c = programma_.progetto.CarichiPareti.Voci[k];
    // Valori counts segments from 1 and Tratti from 0.
    for (int s = 1; s <= MaxVerticiParete; ++s) riga.Tratti[s - 1] = c.Valori[s];
}

// Edits the segment values of row r for the wall now chosen in its cell, which may differ from the
// wall stored in the project.
void TfrmWOLBCR::ApriGeometria(int r, const QPoint& globale) {
    const ProgettoPiastra& p = programma_.progetto;
    // Asking for -1 as the alternative lets the range test below catch a cell without a usable
    // wall, together with item 0, "not assigned".
    const int w = IndiceLista(2, r, -1);
    if (w < 1 || w > p.NumPareti) {
        suite::Bip();
        return;
    }
    // The wall's vertex count sets the number of rows, held within the size of the work copy.
    const int m = std::clamp(p.Pareti[w].NumVertici, 0, MaxVerticiParete);
    frmWOLBCR2->Imposta(Righe[r - 1].Tratti, m);
    suite::ApriPresso(*frmWOLBCR2, globale);
    frmWOLBCR2->exec();
    // After a cancel the row's work copy is left exactly as it was.
    if (!OperazioneRiuscita()) return;
    // Only the first m segments are replaced. Values further on stay in the work copy and show
    // again if a longer wall is chosen.
    for (int s = 1; s <= m; ++s)
        for (int c = 0; c < 4; ++c)
            Righe[r - 1].Tratti[s - 1][c] = LeggiNumero(frmWOLBCR2->StringGrid1->Cell(c + 1, s)).value_or(0);
    // Lowered after use, since the grid dialog around this one has not been confirmed yet and
    // shares the same flag.
    OperazioneRiuscita() = false;
}

void TfrmWOLBCR::Memorizza(int n) {
    ProgettoPiastra& p = programma_.progetto;
    const auto vecchi = p.CarichiPareti.Voci;
    for (int r = 1; r <= n; ++r) {
        const RigaDialogo& riga = Righe[r - 1];
        CaricoParete c = riga.Origine ? vecchi[riga.Origine] : CaricoParete{};
        c.Descrizione = StringGrid1->Cell(1, r).toStdString();
        c.Parete = IndiceLista(2, r, c.Parete);
        c.Condizione = IndiceLista(3, r, c.Condizione);
        // Segment values are stored only for a load that has a wall, and only as far as that wall
        // goes. With 4 vertices Valori[1] to [4] are replaced and the later ones stay as in the
        // old load; with no wall the old values all stay.
        if (c.Parete >= 1 && c.Parete <= p.NumPareti) {
            const int m = std::clamp(p.Pareti[c.Parete].NumVertici, 0, MaxVerticiParete);
            for (int s = 1; s <= m; ++s) c.Valori[s] = riga.Tratti[s - 1];
        }
        p.CarichiPareti.Voci[r] = c;
        p.EtichetteCarichiPareti[r] = EtichettaRiga(r);
    }
    p.CarichiPareti.Num = n;
}

// ----------------------------------------------------------- distributed loads

TfrmWOLBDG::TfrmWOLBDG(ProgrammaWOLB& programma, QWidget* parent)
    : TfrmGrigliaPiastra(programma, "0000Carichi distribuiti generici", "0000carico  n.",
                         {Descrizione, Condizione, Numero80(TestoQ("0000pressione")),
                          {TestoQ("0000impronta"), 60, R::Geometria}, Etichetta42},
                         MaxCarichiDistribuiti, parent) {
    setObjectName("frmWOLBDG");
    // The title and tag are set here for the vertex dialog, where the line loads instead override
    // ApriGeometria and set their own.
    titoloVertici_ = TestoQ("0000Vertici area carico distribuito");
    tagVertici_ = MaxVerticiDistribuiti;
}

// These loads have no zone, column or wall to refer to, so the first drop-down list is left alone.
void TfrmWOLBDG::RiempiListe() { RiempiListaCondizioni(*ComboBox2, programma_.progetto); }

void TfrmWOLBDG::RiempiRiga(int r, int k) {
    const CaricoDistribuito& c = programma_.progetto.CarichiDistribuiti.Voci[k];
    StringGrid1->SetCell(1, r, Testo(c.Descrizione));
    StringGrid1->SetCell(2, r, TestoLista(2, c.Condizione));
    StringGrid1->SetCell(3, r, NumeroQ(c.Pressione));
}

// Footprint of load k as a vector from 0. The stored count is capped at MaxVerticiDistribuiti, so
// a larger one cannot lead the loop past the array.
std::vector<Punto2> TfrmWOLBDG::Geometria(int k) const {
    const CaricoDistribuito& c = programma_.progetto.CarichiDistribuiti.Voci[k];
    std::vector<Punto2> punti;
    for (int i = 1; i <= std::min(c.NumVertici, MaxVerticiDistribuiti); ++i) punti.push_back(c.Vertici[i]);
    return punti;
}

void TfrmWOLBDG::Memorizza(int n) {
    ProgettoPiastra& p = programma_.progetto;
    const auto vecchi = p.CarichiDistribuiti.Voci;
    for (int r = 1; r <= n; ++r) {
        const RigaDialogo& riga = Righe[r - 1];
        CaricoDistribuito c = riga.Origine ? vecchi[riga.Origine] : CaricoDistribuito{};
        c.Descrizione = StringGrid1->Cell(1, r).toStdString();
        c.Condizione = IndiceLista(2, r, c.Condizione);
        c.Pressione = Numero(3, r);
        // The count follows the row's points, so a footprint without vertices is stored as 0.
        // Vertices of the old load beyond the new count may remain in the array.
        c.NumVertici = static_cast<int>(riga.Punti.size());
        for (int i = 1; i <= c.NumVertici; ++i) c.Vertici[i] = riga.Punti[i - 1];
        p.CarichiDistribuiti.Voci[r] = c;
        p.EtichetteCarichiDistribuiti[r] = EtichettaRiga(r);
    }
    p.CarichiDistribuiti.Num = n;
}

// Builds the small drawing of row r in pixels of the cell: the footprint and the zones around it,
// on one common scale. False means there is nothing to draw, either because r is not a data row or
// because no point was found.
bool TfrmWOLBDG::Miniature(int r, const QRect& cella, QPolygon& impronta, std::vector<QPolygon>& zone) const {
    zone.clear();
    impronta.clear();
    // Both tests are needed before Righe[r - 1] is read: r must be a data row and must have an
    // entry.
    if (!RigaDati(r) || r > static_cast<int>(Righe.size())) return false;
    const ProgettoPiastra& p = programma_.progetto;
    const std::vector<Punto2>& punti = Righe[r - 1].Punti;
    Miniatura m;
    for (const Punto2& q : punti) m.Aggiungi(q);
    // With a footprint, its extent is the starting point that EstensioneZone receives together
    // with the project.
    if (m.Valida) {
        EstensioneZone(p, m.Xmin, m.Ymin, m.Xmax, m.Ymax);
    } else {
        // A footprint with no vertex still shows the zones.
        for (int z = 1; z <= p.NumZone; ++z)
            for (int i = 1; i <= std::min(p.Zone[z].NumVertici, MaxVerticiZona); ++i) m.Aggiungi(p.Zone[z].Vertici[i]);
    }
    // Reached without an extent only when neither the footprint nor any zone has a vertex.
    if (!m.Valida) return false;
    const int l1 = StringGrid1->ColWidth(1), h1 = StringGrid1->RowHeight(1);
    for (int z = 1; z <= p.NumZone; ++z) {
        std::vector<Punto2> vz;
        for (int i = 1; i <= std::min(p.Zone[z].NumVertici, MaxVerticiZona); ++i) vz.push_back(p.Zone[z].Vertici[i]);
        if (!vz.empty()) vz.push_back(vz.back());
        QPolygon pz = m.Mappa(vz, cella, l1, h1, 0.0);
        // Empty outlines are left out, so a position in this list is not a zone number.
        if (!pz.isEmpty()) zone.push_back(pz);
    }
    std::vector<Punto2> chiusa = punti;
    if (!chiusa.empty()) chiusa.push_back(chiusa.back());
    // May come out empty while the result is still true; DisegnaGeometria then paints the zones
    // alone.
    impronta = m.Mappa(chiusa, cella, l1, h1, 0.0);
    return true;
}

void TfrmWOLBDG::DisegnaGeometria(QPainter& painter, const QRect& cella, int r) {
    QPolygon impronta;
    std::vector<QPolygon> zone;
    if (!Miniature(r, cella, impronta, zone)) return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(ColoreQ(suite::GrafA::SchiarisciColore(RGB(192, 192, 192))));
    // Zones go first, because the filled footprint must lie on top of them to be seen.
    for (const QPolygon& z : zone) painter.drawPolygon(z);
    if (!impronta.isEmpty()) {
        const suite::Colore giallo = RGB(255, 255, 0);
        // Outline and filling are a darker and a lighter shade of the same yellow, which sets the
        // footprint apart from the grey zones.
        painter.setPen(QPen(ColoreQ(suite::GrafA::ScurisciColore(giallo)), 1));
        painter.setBrush(ColoreQ(suite::GrafA::SchiarisciColore(giallo)));
        painter.drawPolygon(impronta);
    }
    // Takes the filling off the painter, so that shapes drawn with it afterwards are not painted
    // yellow or grey.
    painter.setBrush(Qt::NoBrush);
}

// ------------------------------------------------------------------ line loads

TfrmWOLBLG::TfrmWOLBLG(ProgrammaWOLB& programma, QWidget* parent)
    : TfrmGrigliaPiastra(programma, "0000Carichi lineari generici", "0000carico  n.",
                         {Descrizione, Condizione, Numero80(TestoQ("0000largh. impronta")),
                          Numero80(QStringLiteral("qi")), Numero80(QStringLiteral("qf")),
                          Numero80(QStringLiteral("mi")), Numero80(QStringLiteral("mf")),
                          {TestoQ("0000linea"), 60, R::Geometria}, Etichetta42},
                         MaxCarichiLineari, parent) {
    setObjectName("frmWOLBLG");
}

void TfrmWOLBLG::RiempiListe() { RiempiListaCondizioni(*ComboBox2, programma_.progetto); }

void TfrmWOLBLG::RiempiRiga(int r, int k) {
    const CaricoLineare& c = programma_.progetto.CarichiLineari.Voci[k];
    StringGrid1->SetCell(1, r, Testo(c.Descrizione));
    StringGrid1->SetCell(2, r, TestoLista(2, c.Condizione));
    StringGrid1->SetCell(3, r, NumeroQ(c.Larghezza));
    // Valori[0] to [3] are qi, qf, mi and mf, in columns 4 to 7.
    for (int i = 0; i < 4; ++i) StringGrid1->SetCell(4 + i, r, NumeroQ(c.Valori[i]));
}

// A line load has exactly two points, its start and its end, in that order.
std::vector<Punto2> TfrmWOLBLG::Geometria(int k) const {
    const CaricoLineare& c = programma_.progetto.CarichiLineari.Voci[k];
    return {{c.X1, c.Y1}, {c.X2, c.Y2}};
}

void TfrmWOLBLG::CopiaDiLavoro(RigaDialogo& riga, int k) const {
    // A new row starts with both ends at (0, 0). Memorizza reads Punti[0] and Punti[1] directly,
    // so a row must have its two points even if its geometry is never opened.
    if (k == 0) riga.Punti.assign(2, {});
}

// Edits the two ends of the line in the vertex dialog, which is filled, titled and tagged again at
// each opening.
void TfrmWOLBLG::ApriGeometria(int r, const QPoint& globale) {
    TfrmVertici& v = *frmVertici;
    v.Imposta(Righe[r - 1].Punti);
    v.setWindowTitle(TestoQ("0000Vertici linea caricata"));
    v.Tag = -1;
    suite::ApriPresso(v, globale);
    v.exec();
    // On a cancel the row keeps its previous ends.
    if (!OperazioneRiuscita()) return;
    // Rows 1 and 2 whatever is left of them: a deleted end point reads (0, 0).
    std::vector<Punto2> punti(2);
    // End i is in grid row i + 1, below the heading, with X in column 1 and Y in column 2.
    for (int i = 0; i < 2; ++i)
        punti[i] = {LeggiNumero(v.StringGrid1->Cell(1, i + 1)).value_or(0),
                    LeggiNumero(v.StringGrid1->Cell(2, i + 1)).value_or(0)};
    Righe[r - 1].Punti = punti;
    OperazioneRiuscita() = false;
}

void TfrmWOLBLG::Memorizza(int n) {
    ProgettoPiastra& p = programma_.progetto;
    const auto vecchi = p.CarichiLineari.Voci;
    for (int r = 1; r <= n; ++r) {
        const RigaDialogo& riga = Righe[r - 1];
        CaricoLineare c = riga.Origine ? vecchi[riga.Origine] : CaricoLineare{};
        c.Descrizione = StringGrid1->Cell(1, r).toStdString();
        c.Condizione = IndiceLista(2, r, c.Condizione);
        c.Larghezza = Numero(3, r);
        for (int i = 0; i < 4; ++i) c.Valori[i] = Numero(4 + i, r);
        // The ends come from the row's work copy, not from cells of this grid; point 0 is the
        // start and point 1 the end, as Geometria returns them.
        c.X1 = riga.Punti[0].X;
        c.Y1 = riga.Punti[0].Y;
        c.X2 = riga.Punti[1].X;
        c.Y2 = riga.Punti[1].Y;
        p.CarichiLineari.Voci[r] = c;
        p.EtichetteCarichiLineari[r] = EtichettaRiga(r);
    }
    p.CarichiLineari.Num = n;
}

// ---------------------------------------------------------- concentrated loads

TfrmWOLBCG::TfrmWOLBCG(ProgrammaWOLB& programma, QWidget* parent)
    : TfrmGrigliaPiastra(programma, "0000Carichi concentrati generici", "0000carico  n.",
                         {Descrizione, Condizione, Numero80(QStringLiteral("X")), Numero80(QStringLiteral("Y")),
                          Numero80(QStringLiteral("Fz")), Numero80(QStringLiteral("Mx")),
                          Numero80(QStringLiteral("My")), Etichetta42},
                         MaxCarichiConcentrati, parent) {
    setObjectName("frmWOLBCG");
}

void TfrmWOLBCG::RiempiListe() { RiempiListaCondizioni(*ComboBox2, programma_.progetto); }

void TfrmWOLBCG::RiempiRiga(int r, int k) {
    const CaricoConcentrato& c = programma_.progetto.CarichiConcentrati.Voci[k];
    StringGrid1->SetCell(1, r, Testo(c.Descrizione));
    StringGrid1->SetCell(2, r, TestoLista(2, c.Condizione));
    StringGrid1->SetCell(3, r, NumeroQ(c.X));
    StringGrid1->SetCell(4, r, NumeroQ(c.Y));
    // The position takes columns 3 and 4, so Fz, Mx and My begin at column 5 here, one further
    // than for the column loads.
    for (int i = 0; i < 3; ++i) StringGrid1->SetCell(5 + i, r, NumeroQ(c.Valori[i]));
}

void TfrmWOLBCG::Memorizza(int n) {
    ProgettoPiastra& p = programma_.progetto;
    // This copy also has to precede the loop, which refills the list in row order.
    const auto vecchi = p.CarichiConcentrati.Voci;
    for (int r = 1; r <= n; ++r) {
        const int o = Righe[r - 1].Origine;
        CaricoConcentrato c = o ? vecchi[o] : CaricoConcentrato{};
        c.Descrizione = StringGrid1->Cell(1, r).toStdString();
        c.Condizione = IndiceLista(2, r, c.Condizione);
        c.X = Numero(3, r);
        c.Y = Numero(4, r);
        // Same offset as in RiempiRiga: Valori[2], My, comes from column 7.
        for (int i = 0; i < 3; ++i) c.Valori[i] = Numero(5 + i, r);
        p.CarichiConcentrati.Voci[r] = c;
        p.EtichetteCarichiConcentrati[r] = EtichettaRiga(r);
    }
    p.CarichiConcentrati.Num = n;
}

}  // namespace wolb
