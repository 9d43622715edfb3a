/*
 * Edits the slab's finite element model in three grid dialogs, for nodes, elements and property
 * groups, plus a small form for one group's D matrix. The grids share a base that sets the input
 * mode, opens the drawing and calls Evidenzia when the current cell changes. RiempiRiga fills a
 * grid row from the project and Memorizza writes rows 1 to n back. The D matrix form edits a
 * working copy held by the property grid, which reaches the project only through that grid's
 * Memorizza. Project entries and grid rows are both counted from 1.
 */
#include "wolb/gui/ModelloVOMADialoghi.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcInput.h"
#include "wolb/core/RinumeraElementi.h"
#include "wolb/gui/GrigliaWOLB.h"

namespace wolb {

namespace {

using R = RuoloColonna;

// Stands for "no point highlighted". It is assigned and compared as the same constant, so the
// exact floating-point comparison in Evidenzia is reliable.
constexpr double Nessuno = 1e30;

// A tick cell holds one space when on and is empty when off. The Memorizza methods compare with
// exactly that one space, so both sides must change together.
QString Acceso(bool acceso) { return acceso ? QStringLiteral(" ") : QString(); }

}  // namespace

// ------------------------------------------------------------ the grid design

TfrmGrigliaVOMA::TfrmGrigliaVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, const Forma& forma,
                                 std::vector<ColonnaGriglia> colonne, QWidget* parent)
    : TfrmGrigliaPiastra(programma, forma.titolo, forma.titoloNumero, std::move(colonne), forma.massimo, parent),
      servizi_(servizi),
      modo_(forma.modo),
      keyPreview_(forma.keyPreview) {
    righeMostrate_ = forma.righeMostrate;
    ImageOVCliccabile = true;
    StringGrid1->SetColWidth(0, forma.larghezzaNumero);
    if (!keyPreview_) {
        // Without key preview F4 reaches the form only while no control has the focus.
        auto tasti = StringGrid1->OnKeyDown;
        // The earlier handler is captured by value and still gets every key except F4, which is
        // used up here by setting key to 0.
        StringGrid1->OnKeyDown = [tasti](int& key, Qt::KeyboardModifiers shift) {
            if (key == Qt::Key_F4) {
                key = 0;
                return;
            }
            tasti(key, shift);
        };
    }
    // The signal also fires when the current cell changes outside the user's work, for instance
    // while rows are being set up. aperto_ limits the reaction to the time between DopoApertura
    // and done.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this] {
        if (aperto_) StringGrid1Click();
    });
}

// True when the form may act on F4: with key preview in any case, otherwise only while the focus
// is on no child control.
bool TfrmGrigliaVOMA::F4SulForm() const { return keyPreview_ || !focusWidget() || focusWidget() == this; }

// The mode is set before the first drawing call. StringGrid1Click is then called by hand, because
// cell changes before this point were ignored and the starting row would stay unmarked.
void TfrmGrigliaVOMA::DopoApertura() {
    if (servizi_.ImpostaModo) servizi_.ImpostaModo(modo_);
    aperto_ = true;
    StringGrid1Click();
}

// aperto_ goes down first, so a cell change during closing no longer touches the drawing. The mode
// returns to Normal whatever the result.
void TfrmGrigliaVOMA::done(int esito) {
    aperto_ = false;
    if (servizi_.ImpostaModo) servizi_.ImpostaModo(InputMode::Normal);
    TfrmGrigliaPiastra::done(esito);
}

// The drawing is opened before Evidenzia, which may draw on it. Each service is tested before its
// call and may be left unset.
void TfrmGrigliaVOMA::StringGrid1Click() {
    if (servizi_.ApriGrafico) servizi_.ApriGrafico();
    Evidenzia();
}

// False is the value an edit leaves in this flag. The property grid has its own version, which
// clears ModelloGenerato as well.
void TfrmGrigliaVOMA::SegnaModificato() { programma_.disegno.ModelloVOMAModificato = false; }

// ------------------------------------------------------------------- nodes

TfrmNodiHESK::TfrmNodiHESK(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent)
    : TfrmGrigliaVOMA(programma, servizi,
                      {"0000Nodi e vincoli", "0000nodo", 38, MaxNodi, 10, InputMode::ModelDataDialog, true},
                      {{TestoQ("0000X"), 80, R::Numero},
                       {TestoQ("0000Y"), 80, R::Numero},
                       {TestoQ("0000Vincolo    Rx"), 51, R::Spunta},
                       {TestoQ("0000Vincolo    Wz"), 51, R::Spunta},
                       {TestoQ("0000Vincolo    Ry"), 51, R::Spunta},
                       {TestoQ("0000Vincolo        elast. Rx"), 80, R::Numero},
                       {TestoQ("0000Vincolo        elast. Wz"), 80, R::Numero},
                       {TestoQ("0000Vincolo        elast. Ry"), 80, R::Numero}},
                      parent) {
    setObjectName("frmNodiHESK");
}

// Fills grid row r from node k; the two are separate arguments and need not be equal.
void TfrmNodiHESK::RiempiRiga(int r, int k) {
    const ProgettoPiastra& p = programma_.progetto;
    suite::StringGrid& g = *StringGrid1;
    const VincoloNodo& v = p.VincoliNodi[static_cast<std::size_t>(k)];
    g.SetCell(1, r, NumeroQ(p.NodoX[static_cast<std::size_t>(k)]));
    g.SetCell(2, r, NumeroQ(p.NodoY[static_cast<std::size_t>(k)]));
    // The grid shows Rx, Wz, Ry; the arrays hold Wz, Rx, Ry.
    g.SetCell(3, r, Acceso(v.Codici[1] == 1));
    // A node held only in Wz has Codici {1, 0, 0}: column 4 is ticked while columns 3 and 5 stay
    // empty. The springs below follow the same swap.
    g.SetCell(4, r, Acceso(v.Codici[0] == 1));
    g.SetCell(5, r, Acceso(v.Codici[2] == 1));
    g.SetCell(6, r, NumeroQ(v.Molle[1]));
    g.SetCell(7, r, NumeroQ(v.Molle[0]));
    g.SetCell(8, r, NumeroQ(v.Molle[2]));
}

// The sizing call comes before the loop, which writes entries 1 to n and may go past the old node
// count. The element and load counts are passed unchanged.
void TfrmNodiHESK::Memorizza(int n) {
    ProgettoPiastra& p = programma_.progetto;
    DimensionaModello(p, n, p.NumElementi, p.NumeriCarichiVOMA);
    p.NumNodi = n;
    const suite::StringGrid& g = *StringGrid1;
    for (int r = 1; r <= n; ++r) {
        const auto i = static_cast<std::size_t>(r);
        p.NodoX[i] = Numero(1, r);
        p.NodoY[i] = Numero(2, r);
        VincoloNodo& v = p.VincoliNodi[i];
        // Reverses the column order of RiempiRiga: column 4 goes to place 0, column 3 to place 1
        // and column 5 to place 2. A lone tick in column 3 therefore gives {0, 1, 0}. Changing the
        // order in one method only would swap the restraints at every save.
        v.Codici = {g.Cell(4, r) == " " ? 1 : 0, g.Cell(3, r) == " " ? 1 : 0, g.Cell(5, r) == " " ? 1 : 0};
        v.Molle = {Numero(7, r), Numero(6, r), Numero(8, r)};
    }
}

// Moves the marker to the current row. The coordinates come from the grid cells and not from the
// project, so an edit not yet stored is already followed. Moving between two columns of one row
// erases the marker and draws it again, which leaves it visible.
void TfrmNodiHESK::Evidenzia() {
    // Drawing the marker again where it stands erases it.
    if (PuntoEvidenziato.X != Nessuno && servizi_.EvidenziaPunto)
        servizi_.EvidenziaPunto(PuntoEvidenziato.X, PuntoEvidenziato.Y);
    // Forgotten before the early returns. Otherwise, after a row with no readable coordinates, the
    // next call would try to erase a marker that is already gone and would draw it instead.
    PuntoEvidenziato = {Nessuno, Nessuno};
    const int r = StringGrid1->Row();
    if (!RigaDati(r)) return;
    const auto x = LeggiNumero(StringGrid1->Cell(1, r)), y = LeggiNumero(StringGrid1->Cell(2, r));
    if (!x || !y) return;
    PuntoEvidenziato = {*x, *y};
    if (servizi_.EvidenziaPunto) servizi_.EvidenziaPunto(*x, *y);
}

// ---------------------------------------------------------------- elements

namespace {

std::vector<ColonnaGriglia> ColonneElementi() {
    std::vector<ColonnaGriglia> c = {
        {TestoQ("0000Elemento strutturale"), 160, R::Lista1},
        {TestoQ("0000triangolo") + QStringLiteral("  6 ") + TestoQ("0000nodi"), 60, R::Spunta},
        {TestoQ("0000quadrilatero") + QStringLiteral("  8 ") + TestoQ("0000nodi"), 60, R::Spunta}};
    // The node columns come after the list and the two ticks, so node n stands in column 3 + n:
    // columns 4 to 11.
    for (int k = 1; k <= 8; ++k) c.push_back({QStringLiteral("n.%1").arg(k), 38, R::Intero});
    return c;
}

}  // namespace

TfrmElemVOMA::TfrmElemVOMA(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent)
    : TfrmGrigliaVOMA(programma, servizi,
                      {"0000Definizione elementi", "0000Elem", 38, MaxElementi, 10,
                       InputMode::ModelElementsDialog, true},
                      ColonneElementi(), parent) {
    setObjectName("frmElemVOMA");
}

// The "not assigned" entry takes index 0, so each structural element's list index equals its
// number in the project.
void TfrmElemVOMA::RiempiListe() {
    const ElencoElementiStrutturali& e = programma_.progetto.ElementiStrutturali;
    ComboBox1->addItem(TestoQ("0000<non assegnato>"));
    for (int k = 1; k <= e.Num; ++k) ComboBox1->addItem(QString::fromStdString(e.Nomi[k]));
}

void TfrmElemVOMA::RiempiRiga(int r, int k) {
    const ProgettoPiastra& p = programma_.progetto;
    suite::StringGrid& g = *StringGrid1;
    const auto i = static_cast<std::size_t>(k);
    g.SetCell(1, r, TestoLista(1, p.ElemStrutturale[i]));
    // A node count other than 6 or 8 ticks neither column; Memorizza then keeps the element's own
    // count.
    g.SetCell(2, r, Acceso(p.ElemNumNodi[i] == 6));
    g.SetCell(3, r, Acceso(p.ElemNumNodi[i] == 8));
    for (int n = 1; n <= 8; ++n) g.SetCell(3 + n, r, QString::number(p.ElemNodi[i][static_cast<std::size_t>(n)]));
}

// A new row starts as a quadrilateral, which agrees with the 8 nodes Memorizza assumes for a row
// without an origin.
void TfrmElemVOMA::NuovaRiga(int r) { StringGrid1->SetCell(3, r, QStringLiteral(" ")); }

// Works in a fixed order: copy the old columns, collect each row's origin, renumber what refers to
// elements, resize, then write the rows. Writing in place without the copies would read values
// already replaced: with element 2 of 3 deleted, the origins are {1, 3}, and row 2 must take its
// rule and group from old element 3.
void TfrmElemVOMA::Memorizza(int n) {
    ProgettoPiastra& p = programma_.progetto;
    // The grid shows neither the integration rule nor the property group: both
    // travel with the element its row was filled from (Righe moves with every
    // Insert and Delete), so they are read from the model as it was before any
    // row is written back.
    const std::vector<int> numNodiPrima = p.ElemNumNodi, regolePrima = p.ElemRegola, gruppiPrima = p.ElemGruppo,
                           strutturaliPrima = p.ElemStrutturale;
    // Reads an old column by element number and gives 0 for a number outside it, so an origin that
    // does not fit cannot read past the end.
    const auto prima = [](const std::vector<int>& v, int k) {
        return k >= 0 && k < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(k)] : 0;
    };
    // A new row has no element of its own: it takes the group of the element
    // that stood where it was inserted (the nearest filled row below it, then
    // above it for a row added at the end).
    const auto origineVicina = [this, n](int r) {
        // Other new rows are skipped in the search. With origins {1, 0, 0, 3}, rows 2 and 3 both
        // take old element 3; with {1, 2, 0}, row 3 finds nothing below and takes old element 2.
        for (int q = r + 1; q <= n; ++q)
            if (Righe[static_cast<std::size_t>(q - 1)].Origine > 0)
                return Righe[static_cast<std::size_t>(q - 1)].Origine;
        for (int q = r - 1; q >= 1; --q)
            if (Righe[static_cast<std::size_t>(q - 1)].Origine > 0)
                return Righe[static_cast<std::size_t>(q - 1)].Origine;
        // No row in the grid comes from an old element, as when a model is typed in from nothing.
        return 0;
    };
    // Loads, labels and selections name elements by number: they follow the
    // rows before the list takes its new numbering.
    std::vector<int> origini(static_cast<std::size_t>(n));
    // Row r is entry r - 1 both here and in Righe, while the origin stored there is an element
    // number counted from 1, with 0 for a new row.
    for (int r = 1; r <= n; ++r) origini[static_cast<std::size_t>(r - 1)] = Righe[static_cast<std::size_t>(r - 1)].Origine;
    const CarichiRimossi rimossi = RinumeraElementi(p, origini);
    // Resized only after RinumeraElementi, which therefore still finds the project with its old
    // element count and arrays.
    DimensionaModello(p, p.NumNodi, n, p.NumeriCarichiVOMA);
    p.NumElementi = n;
    const suite::StringGrid& g = *StringGrid1;
    for (int r = 1; r <= n; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const int origine = origini[i - 1];
        p.ElemStrutturale[i] = IndiceLista(1, r, prima(strutturaliPrima, origine));
        // Triangle, then quadrilateral: both on make 8 nodes, neither keeps the
        // element's count (a new row's is the quadrilateral it was given).
        int numNodi = origine > 0 ? prima(numNodiPrima, origine) : 8;
        // The ticks override the starting count. An old element of 8 nodes with only the triangle
        // ticked becomes 6, so its stored rule no longer matches and RegolaGenerata(6) replaces it
        // below.
        if (g.Cell(2, r) == " ") numNodi = 6;
        if (g.Cell(3, r) == " ") numNodi = 8;
        p.ElemNumNodi[i] = numNodi;
        // The solver integrates each element by its own rule: one that no longer
        // goes with the element's shape is replaced by the generator's.
        p.ElemRegola[i] = origine > 0 && prima(numNodiPrima, origine) == numNodi ? prima(regolePrima, origine)
                                                                                 : RegolaGenerata(numNodi);
        p.ElemGruppo[i] = prima(gruppiPrima, origine > 0 ? origine : origineVicina(r));
        for (int k = 1; k <= 8; ++k) p.ElemNodi[i][static_cast<std::size_t>(k)] = Intero(3 + k, r);
    }
    // Shown after the rows are written, so the user is told of loads already removed; OK is the
    // only answer and nothing is undone.
    if (!rimossi.Nessuno())
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso, TestoCarichiRimossi(rimossi),
                                    suite::PulsanteOK, suite::PulsanteOK);
}

// ---------------------------------------------------------- property groups

TfrmMaterialiWOLB::TfrmMaterialiWOLB(ProgrammaWOLB& programma, ServiziDialoghiVOMA& servizi, QWidget* parent)
    : TfrmGrigliaVOMA(programma, servizi,
                      {"0000Proprietà degli elementi", "0000gruppo", 50, MaxGruppiProprieta, 10,
                       InputMode::ModelDataDialog, false},
                      {{TestoQ("0000modulo        elastico"), 80, R::Numero},
                       {TestoQ("0000modulo        Poisson"), 80, R::Numero},
                       {TestoQ("0000fattore di taglio"), 80, R::Numero},
                       {TestoQ("0000spessore      lastra"), 80, R::Numero},
                       {TestoQ("0000peso            specifico"), 80, R::Numero},
                       {TestoQ("0000coeff. dilatazione termica"), 80, R::Numero},
                       {TestoQ("0000matrice D"), 60, R::Pulsante}},
                      parent) {
    setObjectName("frmMaterialiWOLB");
    AltezzaRighe(21);
    // The child form receives a reference to MatriceDDialogo and edits it in place, so that array
    // must stay where it is while the form exists. The form is destroyed with this dialog, its
    // parent.
    frmMaterialiWOLBD = new TfrmMaterialiWOLBD(MatriceDDialogo, this);
}

// A group's array holds the six grid columns at 0 to 5 and the D terms from 6 on. The terms go to
// the working copy under the grid row, which is also the number ClicPulsante passes on.
void TfrmMaterialiWOLB::RiempiRiga(int r, int k) {
    const auto& v = programma_.progetto.GruppiProprieta[static_cast<std::size_t>(k)];
    for (int c = 1; c <= 6; ++c) StringGrid1->SetCell(c, r, NumeroQ(v[static_cast<std::size_t>(c - 1)]));
    std::copy(v.begin() + 6, v.end(), MatriceDDialogo[static_cast<std::size_t>(r)].begin());
    // Remembers the four values as they were loaded, before any typing. Memorizza needs them to
    // tell whether the D terms came from the old material or from the user.
    MaterialeDDialogo[static_cast<std::size_t>(r)] = MaterialeGruppo{v[0], v[1], v[2], v[3]};
}

// Opens a gap at r in both side arrays so that they stay level with the grid: for r = 2, entry 2
// moves to 3 and entry 3 to 4. The copy runs backward because the ranges overlap; a forward one
// would repeat entry 2 all the way down. The last entry is dropped.
void TfrmMaterialiWOLB::NuovaRiga(int r) {
    std::copy_backward(MatriceDDialogo.begin() + r, MatriceDDialogo.end() - 1, MatriceDDialogo.end());
    MatriceDDialogo[static_cast<std::size_t>(r)] = {};
    std::move_backward(MaterialeDDialogo.begin() + r, MaterialeDDialogo.end() - 1, MaterialeDDialogo.end());
    // An empty material marks a row that was not loaded from the project; Memorizza then stores
    // its D terms as they stand in the working copy.
    MaterialeDDialogo[static_cast<std::size_t>(r)].reset();
}

// Closes the gap in both side arrays: for r = 2, entry 3 moves to 2 and entry 4 to 3. Here the
// forward direction is the right one for the overlap, and the last entry is cleared because it
// would otherwise appear twice.
void TfrmMaterialiWOLB::RigaCancellata(int r) {
    std::copy(MatriceDDialogo.begin() + r + 1, MatriceDDialogo.end(), MatriceDDialogo.begin() + r);
    MatriceDDialogo.back() = {};
    std::move(MaterialeDDialogo.begin() + r + 1, MaterialeDDialogo.end(), MaterialeDDialogo.begin() + r);
    MaterialeDDialogo.back().reset();
}

void TfrmMaterialiWOLB::ClicPulsante(int r) {
    // Set before exec, because FormShow uses the number to pick the matrix and write the title.
    frmMaterialiWOLBD->Tag = r;
    frmMaterialiWOLBD->exec();
}

void TfrmMaterialiWOLB::Memorizza(int n) {
    ProgettoPiastra& p = programma_.progetto;
    p.NumGruppiProprieta = n;
    // The D terms are what the solver uses: a group whose terms are the
    // generator's takes the generator's terms for its new E, nu, shear factor
    // or thickness; terms the user set (an orthotropic plate) are kept, and
    // the user is told which.
    std::string mantenuti;
    for (int r = 1; r <= n; ++r) {
        const auto i = static_cast<std::size_t>(r);
        auto& v = p.GruppiProprieta[i];
        for (int c = 1; c <= 6; ++c) v[static_cast<std::size_t>(c - 1)] = Numero(c, r);
        // The group must hold both the new properties and the working D terms before
        // AggiornaTerminiD is called, since it receives the whole array together with the material
        // first loaded.
        std::copy(MatriceDDialogo[i].begin(), MatriceDDialogo[i].end(), v.begin() + 6);
        if (MaterialeDDialogo[i] &&
            AggiornaTerminiD(*MaterialeDDialogo[i], v, p.DatiGeneraliPiastra[7]) == EsitoTerminiD::Mantenuti)
            mantenuti += (mantenuti.empty() ? " " : ", ") + std::to_string(r);
    }
    // The list starts with a space, so groups 2 and 5 give " 2, 5" straight after the colon. It
    // comes after the loop, giving one message for all groups.
    if (!mantenuti.empty())
        suite::Messaggi().Messaggio(
            suite::IconaMessaggio::Informazione,
            suite::TestoNumerato("0000Matrice D impostata dall'utente, lasciata invariata nei gruppi:") + mantenuti,
            suite::PulsanteOK, suite::PulsanteOK);
}

// Does not call the base version, so it has to clear the drawing's flag itself.
void TfrmMaterialiWOLB::SegnaModificato() {
    // New properties change every result: the model and the stored results are stale.
    programma_.progetto.ModelloGenerato = false;
    programma_.disegno.ModelloVOMAModificato = false;
}

// ------------------------------------------------------ stress-strain matrix

TfrmMaterialiWOLBD::TfrmMaterialiWOLBD(MatriceD& matrice, QWidget* parent) : QDialog(parent), matrice_(matrice) {
    setObjectName("frmMaterialiWOLBD");
    setWindowFlag(Qt::Tool);
    auto* layout = new QVBoxLayout(this);
    Panel9 = new QFrame(this);
    Panel9->setFrameShape(QFrame::StyledPanel);
    auto* matrice3 = new QGridLayout(Panel9);
    QFont grassetto = font();
    grassetto.setBold(true);
    // Each caption goes in the grid row just above its field: Dxy is at row 4, column 2 and its
    // field at row 5, column 2.
    auto etichetta = [&](const char* testo, int riga, int colonna) {
        auto* l = new QLabel(QString::fromLatin1(testo), Panel9);
        l->setFont(grassetto);
        matrice3->addWidget(l, riga, colonna);
    };
    // The terms that are zero by structure are plain labels, so they cannot be typed into.
    auto zero = [&](int riga, int colonna) {
        auto* l = new QLabel(QStringLiteral("0.0"), Panel9);
        l->setFrameShape(QFrame::Panel);
        l->setAlignment(Qt::AlignCenter);
        matrice3->addWidget(l, riga, colonna);
    };
    auto campo = [&](QLineEdit*& e, const char* nome, int riga, int colonna) {
        e = new QLineEdit(Panel9);
        e->setObjectName(nome);
        matrice3->addWidget(e, riga, colonna);
    };
    // Bending block: Dx D1 0 / D1 Dy 0 / 0 0 Dxy; shear block: Dtx 0 / 0 Dty.
    etichetta("Dx", 0, 0);
    etichetta("D1", 0, 1);
    etichetta("Dy", 2, 1);
    etichetta("Dxy", 4, 2);
    etichetta("Dtx", 6, 3);
    etichetta("Dty", 8, 4);
    campo(Edit1, "Edit1", 1, 0);
    campo(Edit2, "Edit2", 1, 1);
    zero(1, 2);
    campo(Edit3, "Edit3", 3, 0);
    campo(Edit4, "Edit4", 3, 1);
    zero(3, 2);
    zero(5, 0);
    zero(5, 1);
    campo(Edit5, "Edit5", 5, 2);
    auto* divisore = new QFrame(Panel9);
    divisore->setFrameShape(QFrame::HLine);
    // The line spans the two shear columns, 3 and 4, beside the last row of the bending block.
    matrice3->addWidget(divisore, 5, 3, 1, 2);
    campo(Edit6, "Edit6", 7, 3);
    zero(7, 4);
    zero(9, 3);
    campo(Edit7, "Edit7", 9, 4);
    // The bending block is symmetric, so the second D1 only mirrors Edit2. It is disabled here,
    // never read back, and kept equal by the textChanged connection, which also fires when
    // FormShow sets Edit2.
    Edit3->setEnabled(false);
    layout->addWidget(Panel9);
    auto* riga = new QHBoxLayout;
    Button1 = new QPushButton(TestoQ("0000Ok"), this);
    Button2 = new QPushButton(TestoQ("0000Annulla"), this);
    riga->addStretch();
    riga->addWidget(Button1);
    riga->addWidget(Button2);
    riga->addStretch();
    layout->addLayout(riga);
    connect(Edit2, &QLineEdit::textChanged, Edit3, &QLineEdit::setText);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// One form serves all the groups, so the fields are loaded again at each show and not in the
// constructor.
void TfrmMaterialiWOLBD::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmMaterialiWOLBD::FormShow() {
    setWindowTitle(QStringLiteral(" ") + TestoQ("0000Matrice tensioni-deformazioni gruppo") + QStringLiteral(" ") +
                   QString::number(Tag));
    // The index is held between 1 and MaxGruppiProprieta, and Button1Click uses the same limits,
    // so the terms are stored where they were read. The order is Dx, D1, Dy, Dxy, Dtx, Dty; Edit3
    // has no term of its own.
    const auto& d = matrice_[static_cast<std::size_t>(std::clamp(Tag, 1, MaxGruppiProprieta))];
    Edit1->setText(NumeroQ(d[0]));
    Edit2->setText(NumeroQ(d[1]));
    Edit4->setText(NumeroQ(d[2]));
    Edit5->setText(NumeroQ(d[3]));
    Edit6->setText(NumeroQ(d[4]));
    Edit7->setText(NumeroQ(d[5]));
}

void TfrmMaterialiWOLBD::Button1Click() {
    std::array<double, 6> d{};
    const std::array<QLineEdit*, 6> edit = {Edit1, Edit2, Edit4, Edit5, Edit6, Edit7};
    // All six fields are read into a local array first. If one fails, the method returns with the
    // form still open and the matrix untouched, so a half-updated set of terms is never stored.
    for (std::size_t k = 0; k < edit.size(); ++k)
        if (!suite::LeggiRealeControllo(*edit[k], d[k])) return;
    matrice_[static_cast<std::size_t>(std::clamp(Tag, 1, MaxGruppiProprieta))] = d;
    accept();
}

}  // namespace wolb
