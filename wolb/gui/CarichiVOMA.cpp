/*
 * Edits the loads of the finite-element model in grids, one load per row, through a shared base
 * dialog and a subclass for each kind of load. The base fills and stores cells 1 and 2 and the
 * label flag, and leaves the cells from 3 on to the subclass's RiempiValori and MemorizzaValori.
 * Its Carico descriptor picks the counter and the description and label arrays inside the project.
 * Memorizza resizes those arrays before it touches an item, because element access here is
 * unchecked. Sorting by a header moves grid rows only; the project takes the new order when
 * Memorizza copies the rows back.
 */
#include "wolb/gui/CarichiVOMA.h"

#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "foundation/Numeri.h"
#include "wolb/gui/CarichiPiastra.h"
#include "wolb/gui/GrigliaWOLB.h"

namespace wolb {

namespace {

using R = RuoloColonna;

constexpr int CodiceAzioneSpostamenti = 57;

// Grid columns count from 1 here, since column 0 is the fixed one. The base dialog addresses the
// description as cell 1 and the condition as cell 2 by number, so a dialog's column list has to
// begin with these two in this order.
const ColonnaGriglia Descrizione{TestoQ("0000Descrizione"), 120, R::Testo};
const ColonnaGriglia Condizione{TestoQ("0000Condizione"), 160, R::Lista1};
ColonnaGriglia Numero80(const QString& titolo) { return {titolo, 80, R::Numero}; }
ColonnaGriglia ColonnaEtichetta(int larghezza) { return {TestoQ("0000Disegna  etichetta"), larghezza, R::Etichetta}; }

// Items are numbered from 1, so index 0 of the model's arrays is not used by these dialogs. There
// is no bounds check: the array must already have been sized to hold item i.
template <class T>
T& Voce(std::vector<T>& v, int i) {
    return v[static_cast<std::size_t>(i)];
}
template <class T>
const T& Voce(const std::vector<T>& v, int i) {
    return v[static_cast<std::size_t>(i)];
}

}  // namespace

// Collects characters into a token and converts it at each separator. Since "-" separates too,
// "3-7" gives 3 and 7, not a range, and no negative number can be entered.
std::vector<double> LeggiListaNumeri(const std::string& testo) {
    std::vector<double> numeri;
    std::string token;
    // The added blank closes the last token; without it the final number of "12;15" would be lost.
    for (char c : testo + ' ') {
        if (c != ' ' && c != ',' && c != '-' && c != ';') {
            token += c;
            continue;
        }
        // Values past the hundredth are scanned but not kept. The limit lies well above what a
        // line load holds, so CellaValida can still see that a list is too long.
        if (numeri.size() < 100)
            if (const auto v = suite::ConvertiRealeSistema(token)) numeri.push_back(*v);
        token.clear();
    }
    return numeri;
}

// Uses a separator that LeggiListaNumeri accepts, so a list of node numbers written to a cell can
// be read back: 3, 7, 12 becomes "3;7;12". An empty list gives an empty text.
std::string TestoListaNumeri(const std::vector<double>& numeri) {
    std::string testo;
    for (std::size_t i = 0; i < numeri.size(); ++i) testo += (i ? ";" : "") + suite::FormatoGenerale(numeri[i]);
    return testo;
}

// ---------------------------------------------------------- shared design

TfrmCaricoVOMA::TfrmCaricoVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, const Forma& forma,
                               Carico carico, std::vector<ColonnaGriglia> colonne, QWidget* parent)
    : TfrmGrigliaVOMA(programma, servizi, forma, std::move(colonne), parent), carico_(std::move(carico)) {
    // One entry for each grid column, the fixed one included, so ClicIntestazione can index it
    // directly by column number.
    VersiOrdinamento.assign(static_cast<std::size_t>(StringGrid1->ColCount()), -1);
    // The condition is the leftmost column Ok checks.
    convalida_.insert(convalida_.begin(), 2);
    // The header's viewport is a widget of its own, so its mouse events do not pass through the
    // grid. Tracking is switched on because Qt otherwise reports moves only while a button is
    // held.
    QWidget* intestazione = StringGrid1->horizontalHeader()->viewport();
    intestazione->setMouseTracking(true);
    intestazione->installEventFilter(this);
}

// A move refreshes the hint and returns false, so the header still handles it. A press is
// consumed: returning true keeps the header from reacting to it on its own. The hint is recomputed
// before the click is handled, because ClicIntestazione takes its column from there.
bool TfrmCaricoVOMA::eventFilter(QObject* oggetto, QEvent* evento) {
    QWidget* intestazione = StringGrid1->horizontalHeader()->viewport();
    if (oggetto == intestazione && (evento->type() == QEvent::MouseMove || evento->type() == QEvent::MouseButtonPress)) {
        const QPoint punto = static_cast<QMouseEvent*>(evento)->position().toPoint();
        // Header positions from the grid's left edge, the fixed column included.
        SuggerimentoOrdinamento(punto.x() + StringGrid1->ColWidth(0), punto.y());
        if (evento->type() == QEvent::MouseButtonPress) ClicIntestazione();
        return evento->type() == QEvent::MouseButtonPress;
    }
    return TfrmGrigliaVOMA::eventFilter(oggetto, evento);
}

// IndiceLista hands back the -1 given here when the cell's text is not in the list. Index 0, the
// "not assigned" entry, therefore counts as valid.
bool TfrmCaricoVOMA::CellaValida(int c, int r) const {
    if (c != 2) return TfrmGrigliaVOMA::CellaValida(c, r);
    // A condition the list does not hold (typed or pasted over the cell, or
    // deleted since the load was made) would reach the solver as a number it
    // cannot read.
    return IndiceLista(2, r, -1) >= 0;
}

// Finds the header column under the pointer and leaves it in ColonnaIntestazione for
// ClicIntestazione. The tooltip and the hand cursor appear only over a column that can be sorted.
void TfrmCaricoVOMA::SuggerimentoOrdinamento(int x, int y) {
    suite::StringGrid& g = *StringGrid1;
    QWidget* intestazione = g.horizontalHeader()->viewport();
    // Everything is reset first, so moving from a sortable column to another place leaves no old
    // hint, cursor or column behind.
    ColonnaIntestazione = -1;
    g.setToolTip({});
    intestazione->setToolTip({});
    QToolTip::hideText();
    intestazione->setCursor(Qt::ArrowCursor);
    if (y <= g.RowHeight(0)) {
        int somma = 0;
        for (int c = 0; c < g.ColCount(); ++c) {
            const int prima = somma;
            somma += g.ColWidth(c);
            // A column owns its right edge but not its left one. With widths 40, 120 and 160, x =
            // 160 falls in column 1 and x = 161 in column 2. A column of width 0 can never match,
            // and x = 0 matches none.
            if (prima < x && x <= somma) {
                ColonnaIntestazione = c;
                break;
            }
        }
    }
    // The sort list starts at column 1, hence c - 1. Columns past its end cannot be sorted: the
    // line loads give 7 entries, which leaves the label in column 8 out, and their node list in
    // column 3 is excluded by NonOrdinabile.
    const int c = ColonnaIntestazione;
    if (c >= 1 && c <= static_cast<int>(carico_.ordinamento.size()) &&
        carico_.ordinamento[static_cast<std::size_t>(c - 1)] != NonOrdinabile) {
        const QString suggerimento = TestoQ("0000Ordina per") + QStringLiteral(" ") + colonne_[static_cast<std::size_t>(c)].Titolo;
        g.setToolTip(suggerimento);
        intestazione->setToolTip(suggerimento);
        intestazione->setCursor(Qt::PointingHandCursor);
    }
}

// Works on the column found by the last SuggerimentoOrdinamento, so that call has to come first.
// The tests repeat those of the hint, so a press sorts exactly where the hint is shown.
void TfrmCaricoVOMA::ClicIntestazione() {
    const int c = ColonnaIntestazione;
    if (c < 1 || c > static_cast<int>(carico_.ordinamento.size())) return;
    if (carico_.ordinamento[static_cast<std::size_t>(c - 1)] == NonOrdinabile) return;
    // The item texts go along in list-box order, for columns sorted by position in their list. The
    // list stays empty for a column without a list box.
    QStringList lista;
    if (const QComboBox* combo = ListaColonna(c))
        for (int i = 0; i < combo->count(); ++i) lista << combo->itemText(i);
    OrdinaGriglia(*StringGrid1, carico_.ordinamento, VersiOrdinamento[static_cast<std::size_t>(c)], c, lista);
}

// Sizes the arrays to the counts already in the project, because the rows are later read through
// the unchecked Voce.
void TfrmCaricoVOMA::RiempiListe() {
    ProgettoPiastra& p = programma_.progetto;
    DimensionaModello(p, p.NumNodi, p.NumElementi, p.NumeriCarichiVOMA);
    RiempiListaCondizioni(*ComboBox1, p);
}

// Row r receives item k. The condition is stored as an index and shown as the list's text, so the
// list must be filled before this runs.
void TfrmCaricoVOMA::RiempiRiga(int r, int k) {
    const ProgettoPiastra& p = programma_.progetto;
    StringGrid1->SetCell(1, r, QString::fromStdString(Voce(p.DescrizioniCarichiVOMA[static_cast<std::size_t>(carico_.descrizione)], k)));
    StringGrid1->SetCell(2, r, TestoLista(2, CondizioneItem(k)));
    RiempiValori(r, k);
}

Etichetta TfrmCaricoVOMA::EtichettaItem(int k) const {
    return Voce(programma_.progetto.EtichetteVOMA[static_cast<std::size_t>(carico_.etichetta)], k);
}

// Copies rows 1..n over items 1..n of this kind of load. The counts of the other five kinds are
// passed on unchanged.
void TfrmCaricoVOMA::Memorizza(int n) {
    ProgettoPiastra& p = programma_.progetto;
    std::array<int, 6> conti = p.NumeriCarichiVOMA;
    conti[static_cast<std::size_t>(carico_.tipo)] = n;
    // Must precede the loop below: when 3 loads grow to 5, CondizioneItem(4) and CondizioneItem(5)
    // read items that the old count did not cover.
    DimensionaModello(p, p.NumNodi, p.NumElementi, conti);
    // One element more than n, so that row r sits at index r.
    std::vector<int> condizioni(static_cast<std::size_t>(n) + 1);
    // A text that is not in the list falls back to the condition item r already holds, so this has
    // to be read before MemorizzaValori overwrites the item.
    for (int r = 1; r <= n; ++r) condizioni[static_cast<std::size_t>(r)] = IndiceLista(2, r, CondizioneItem(r));
    p.NumeriCarichiVOMA = conti;
    auto& descrizioni = p.DescrizioniCarichiVOMA[static_cast<std::size_t>(carico_.descrizione)];
    auto& etichette = p.EtichetteVOMA[static_cast<std::size_t>(carico_.etichetta)];
    for (int r = 1; r <= n; ++r) {
        Voce(descrizioni, r) = StringGrid1->Cell(1, r).toStdString();
        MemorizzaValori(r, condizioni[static_cast<std::size_t>(r)]);
        // Only the visibility flag is written; the rest of the label in slot r stays as it was.
        Voce(etichette, r).Visibile = EtichettaAccesa(r);
    }
}

// ------------------------------------------------------------ nodal loads

TfrmCarNodVOMA::TfrmCarNodVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent)
    : TfrmCaricoVOMA(programma, servizi,
                     {"0000Carichi nodali", "0000carico  n.", 46, MaxCarichiNodali, 8,
                      InputMode::ModelDataDialog, true},
                     {CarNodali, DescNodali, EtNodali,
                      {OrdinaTesto, OrdinaPosizione, OrdinaNumero, OrdinaNumero, OrdinaNumero, OrdinaNumero}},
                     {Descrizione, Condizione, {TestoQ("0000Nodo"), 50, R::Intero}, Numero80(QStringLiteral("Fz")),
                      Numero80(QStringLiteral("Mx")), Numero80(QStringLiteral("My")), ColonnaEtichetta(60)},
                     parent) {
    setObjectName("frmCarNodVOMA");
}

int TfrmCarNodVOMA::CondizioneItem(int k) const { return Voce(programma_.progetto.CarichiNodali, k).Condizione; }

// Cells 4, 5 and 6 hold Valori[0], [1] and [2], that is Fz, Mx and My. MemorizzaValori reads them
// back in the same order, so the two must change together.
void TfrmCarNodVOMA::RiempiValori(int r, int k) {
    const CaricoNodale& c = Voce(programma_.progetto.CarichiNodali, k);
    StringGrid1->SetCell(3, r, QString::number(c.Nodo));
    for (int v = 0; v < 3; ++v) StringGrid1->SetCell(4 + v, r, NumeroQ(c.Valori[static_cast<std::size_t>(v)]));
}

// Replaces the whole item by position: the braces must follow the member order of CaricoNodale.
void TfrmCarNodVOMA::MemorizzaValori(int r, int condizione) {
    Voce(programma_.progetto.CarichiNodali, r) = {condizione, Intero(3, r), {Numero(4, r), Numero(5, r), Numero(6, r)}};
}

// Moves the marker to the node of the current row. NodoEvidenziato has to match what is drawn:
// going from node 12 to node 7 calls the service with 12 to erase and then with 7 to draw.
void TfrmCarNodVOMA::Evidenzia() {
    // Drawing the marker again erases it.
    if (NodoEvidenziato > 0 && servizi_.EvidenziaNodo) servizi_.EvidenziaNodo(NodoEvidenziato);
    // Cleared before the early returns, so a row without a usable node number leaves no node
    // recorded as marked.
    NodoEvidenziato = 0;
    const int r = StringGrid1->Row();
    if (!RigaDati(r)) return;
    const auto nodo = LeggiIntero(StringGrid1->Cell(3, r));
    // LeggiIntero can yield values wider than int; the upper test keeps the cast below exact.
    if (!nodo || *nodo <= 0 || *nodo > std::numeric_limits<int>::max()) return;
    NodoEvidenziato = static_cast<int>(*nodo);
    if (servizi_.EvidenziaNodo) servizi_.EvidenziaNodo(NodoEvidenziato);
}

// ------------------------------------------------------------- line loads

TfrmCarLinVOMA::TfrmCarLinVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent)
    : TfrmCaricoVOMA(programma, servizi,
                     {"0000Carichi lineari", "0000carico  n.", 46, MaxCarichiLinea, 8,
                      InputMode::ModelDataDialog, false},
                     {CarLinea, DescLinea, EtLinea,
                      {OrdinaTesto, OrdinaPosizione, NonOrdinabile, OrdinaNumero, OrdinaNumero, OrdinaNumero,
                       OrdinaNumero}},
                     {Descrizione, Condizione, {TestoQ("0000Nodi angolo elementi"), 120, R::Testo},
                      Numero80(QStringLiteral("qi")), Numero80(QStringLiteral("qf")), Numero80(QStringLiteral("mi")),
                      Numero80(QStringLiteral("mf")), ColonnaEtichetta(40)},
                     parent) {
    setObjectName("frmCarLinVOMA");
    // The node list is checked in its place among the columns, after the condition.
    convalida_.insert(std::upper_bound(convalida_.begin(), convalida_.end(), 3), 3);
}

// Checks the node list itself and leaves the other columns to the base class. An empty list passes
// and is stored as a load with no nodes.
bool TfrmCarLinVOMA::CellaValida(int c, int r) const {
    if (c != 3) return TfrmCaricoVOMA::CellaValida(c, r);
    const std::vector<double> nodi = LeggiListaNumeri(StringGrid1->Cell(3, r).toStdString());
    // A load holds at most 30 nodes: a longer list is refused rather than cut.
    if (static_cast<int>(nodi.size()) > MaxNodiCaricoLinea) return false;
    // The negated test also refuses a value that is not a number. As NumNodi is a whole number, a
    // fraction that passes here is still within range once MemorizzaValori has rounded it.
    for (double n : nodi)
        if (!(n >= 0 && n <= programma_.progetto.NumNodi)) return false;
    return true;
}

int TfrmCarLinVOMA::CondizioneItem(int k) const { return Voce(programma_.progetto.CarichiLinea, k).Condizione; }

void TfrmCarLinVOMA::RiempiValori(int r, int k) {
    const CaricoLinea& c = Voce(programma_.progetto.CarichiLinea, k);
    std::vector<double> nodi;
    // Nodi is filled from index 1. The cap keeps the loop inside the array even if the stored
    // count is larger than a load can hold.
    for (int i = 1; i <= std::min(c.NumNodi, MaxNodiCaricoLinea); ++i) nodi.push_back(c.Nodi[static_cast<std::size_t>(i)]);
    StringGrid1->SetCell(3, r, QString::fromStdString(TestoListaNumeri(nodi)));
    for (int v = 0; v < 4; ++v) StringGrid1->SetCell(4 + v, r, NumeroQ(c.Valori[static_cast<std::size_t>(v)]));
}

// Relies on CellaValida having refused lists longer than MaxNodiCaricoLinea, because the copy into
// Nodi is not limited here.
void TfrmCarLinVOMA::MemorizzaValori(int r, int condizione) {
    CaricoLinea& c = Voce(programma_.progetto.CarichiLinea, r);
    const std::vector<double> nodi = LeggiListaNumeri(StringGrid1->Cell(3, r).toStdString());
    c.Condizione = condizione;
    // NumNodi marks the end of the list: "12;15;18" sets it to 3 and fills Nodi[1] to Nodi[3].
    // After a shorter list, older numbers may remain beyond that point and must not be read.
    c.NumNodi = static_cast<int>(nodi.size());
    // Halves go to the even neighbour.
    for (std::size_t i = 0; i < nodi.size(); ++i) c.Nodi[i + 1] = static_cast<int>(std::nearbyint(nodi[i]));
    c.Valori = {Numero(4, r), Numero(5, r), Numero(6, r), Numero(7, r)};
}

// -------------------------------------------------- uniform surface loads

TfrmCarSupVOMA::TfrmCarSupVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent)
    : TfrmCaricoVOMA(programma, servizi,
                     {"0000Carichi di superficie uniformi", "0000carico  n.", 46, MaxCarichiSuperficie, 8,
                      InputMode::ModelDataDialog, false},
                     {CarSuperficie, DescSuperficie, EtSuperficie,
                      {OrdinaTesto, OrdinaPosizione, OrdinaNumero, OrdinaNumero}},
                     {Descrizione, Condizione, {TestoQ("0000elemento"), 80, R::Intero},
                      Numero80(TestoQ("0000pressione")), ColonnaEtichetta(60)},
                     parent) {
    setObjectName("frmCarSupVOMA");
}

int TfrmCarSupVOMA::CondizioneItem(int k) const { return Voce(programma_.progetto.CarichiSuperficie, k).Condizione; }

void TfrmCarSupVOMA::RiempiValori(int r, int k) {
    const CaricoSuperficie& c = Voce(programma_.progetto.CarichiSuperficie, k);
    StringGrid1->SetCell(3, r, QString::number(c.Elemento));
    StringGrid1->SetCell(4, r, NumeroQ(c.Pressione));
}

// Members are set by position: condition, element, pressure.
void TfrmCarSupVOMA::MemorizzaValori(int r, int condizione) {
    Voce(programma_.progetto.CarichiSuperficie, r) = {condizione, Intero(3, r), Numero(4, r)};
}

// ------------------------------------------------- variable surface loads

TfrmCarVarVOMA::TfrmCarVarVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent)
    : TfrmCaricoVOMA(programma, servizi,
                     {"0000Carichi superficie variabili", "0000carico  n.", 46, MaxCarichiVariabili, 8,
                      InputMode::ModelDataDialog, false},
                     {CarVariabili, DescVariabili, EtVariabili,
                      {OrdinaTesto, OrdinaPosizione, OrdinaNumero, OrdinaNumero, OrdinaNumero, OrdinaNumero,
                       OrdinaNumero}},
                     {Descrizione, Condizione, {TestoQ("0000elemento"), 80, R::Intero},
                      Numero80(TestoQ("0000pressione   nodo I")), Numero80(TestoQ("0000pressione   nodo II")),
                      Numero80(TestoQ("0000pressione   nodo III")), Numero80(TestoQ("0000pressione   nodo IV")),
                      ColonnaEtichetta(60)},
                     parent) {
    setObjectName("frmCarVarVOMA");
}

int TfrmCarVarVOMA::CondizioneItem(int k) const { return Voce(programma_.progetto.CarichiVariabili, k).Condizione; }

void TfrmCarVarVOMA::RiempiValori(int r, int k) {
    const CaricoVariabile& c = Voce(programma_.progetto.CarichiVariabili, k);
    StringGrid1->SetCell(3, r, QString::number(c.Elemento));
    for (int v = 0; v < 4; ++v) StringGrid1->SetCell(4 + v, r, NumeroQ(c.Valori[static_cast<std::size_t>(v)]));
}

void TfrmCarVarVOMA::MemorizzaValori(int r, int condizione) {
    Voce(programma_.progetto.CarichiVariabili, r) = {condizione, Intero(3, r),
                                                      {Numero(4, r), Numero(5, r), Numero(6, r), Numero(7, r)}};
}

// ---------------------------------------------------------- thermal loads

TfrmCarTerVOMA::TfrmCarTerVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent)
    : TfrmCaricoVOMA(programma, servizi,
                     {"0000Carichi termici", "0000carico  n.", 46, MaxCarichiTermici, 8,
                      InputMode::ModelDataDialog, false},
                     {CarTermici, DescTermici, EtTermici, {OrdinaTesto, OrdinaPosizione, OrdinaNumero, OrdinaNumero}},
                     {Descrizione, Condizione, {TestoQ("0000nodo"), 80, R::Intero},
                      Numero80(TestoQ("0000Delta T inf.-sup.")), ColonnaEtichetta(60)},
                     parent) {
    setObjectName("frmCarTerVOMA");
}

int TfrmCarTerVOMA::CondizioneItem(int k) const { return Voce(programma_.progetto.CarichiTermici, k).Condizione; }

void TfrmCarTerVOMA::RiempiValori(int r, int k) {
    const CaricoTermico& c = Voce(programma_.progetto.CarichiTermici, k);
    StringGrid1->SetCell(3, r, QString::number(c.Nodo));
    StringGrid1->SetCell(4, r, NumeroQ(c.DeltaT));
}

// Sets the three members one by one, so it does not depend on their order in CaricoTermico.
void TfrmCarTerVOMA::MemorizzaValori(int r, int condizione) {
    CaricoTermico& c = Voce(programma_.progetto.CarichiTermici, r);
    c.Condizione = condizione;
    c.Nodo = Intero(3, r);
    c.DeltaT = Numero(4, r);
}

// --------------------------------------------------- imposed displacements

TfrmSpostImpVOMA::TfrmSpostImpVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent)
    : TfrmCaricoVOMA(programma, servizi,
                     {"0000Spostamenti imposti", "0000n.", 46, MaxSpostImposti, 8, InputMode::ModelDataDialog, false},
                     {CarSpostImposti, DescSpostImposti, EtSpostImposti,
                      {OrdinaTesto, OrdinaPosizione, OrdinaNumero, OrdinaPosizione, OrdinaNumero}},
                     {{TestoQ("0000Descrizione"), 180, R::Testo}, Condizione, {TestoQ("0000Nodo"), 50, R::Intero},
                      {TestoQ("0000Comp."), 60, R::Lista2}, {TestoQ("0000Spostamento     imposto"), 90, R::Numero},
                      {QString(), 0, R::Etichetta}},
                     parent) {
    // The grid's own cell numbers include the fixed column, but Qt's column numbers do not. The 5
    // passed to setColumnHidden is therefore cell 6, the label flag, and not cell 5, which holds
    // the displacement.
    setObjectName("frmSpostImpVOMA");
    // The label flag rides along in a cell the user neither sees nor changes.
    StringGrid1->setColumnHidden(5, true);
}

// The base call fills the condition list, and the components are added to the second list box. A
// component is stored as its index in this list, so changing the order of the items would change
// the meaning of loads already stored.
void TfrmSpostImpVOMA::RiempiListe() {
    TfrmCaricoVOMA::RiempiListe();
    ComboBox2->setMaxVisibleItems(3);
    ComboBox2->addItems({QStringLiteral("Wz"), QStringLiteral("Rx"), QStringLiteral("Ry")});
}

// Gives a new row a starting condition and component.
void TfrmSpostImpVOMA::NuovaRiga(int r) {
    const ProgettoPiastra& p = programma_.progetto;
    int condizione = 0;
    // With a code selected, the first condition of the matching category wins: if conditions 3 and
    // 4 both match, the loop stops at 3. Without a code or a match the row starts at 0, not
    // assigned.
    if (p.IndiceNormativa > 0)
        for (int c = 1; c <= p.NumCondizioni && condizione == 0; ++c)
            if (p.CategoriaCondizione[static_cast<std::size_t>(c)] == CodiceAzioneSpostamenti) condizione = c;
    StringGrid1->SetCell(2, r, TestoLista(2, condizione));
    // Has to be spelled exactly like an item added in RiempiListe, since MemorizzaValori finds the
    // component by its text.
    StringGrid1->SetCell(4, r, QStringLiteral("Rx"));
}

int TfrmSpostImpVOMA::CondizioneItem(int k) const { return Voce(programma_.progetto.SpostImposti, k).Condizione; }

void TfrmSpostImpVOMA::RiempiValori(int r, int k) {
    const SpostImposto& s = Voce(programma_.progetto.SpostImposti, k);
    StringGrid1->SetCell(3, r, QString::number(s.Nodo));
    StringGrid1->SetCell(4, r, TestoLista(4, s.Componente));
    StringGrid1->SetCell(5, r, NumeroQ(s.Valore));
}

// An unknown component text leaves the item's present component in place, which is why the item is
// updated through a reference and not replaced as a whole.
void TfrmSpostImpVOMA::MemorizzaValori(int r, int condizione) {
    SpostImposto& s = Voce(programma_.progetto.SpostImposti, r);
    s.Condizione = condizione;
    s.Nodo = Intero(3, r);
    s.Componente = IndiceLista(4, r, s.Componente);
    s.Valore = Numero(5, r);
}

}  // namespace wolb
