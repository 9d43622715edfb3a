/*
 * Builds a seven-page form for the material data of a project, fills it from the project and the
 * catalogues, and writes it back on confirmation. The constructor makes the widgets and stores
 * them in numbered arrays; the other methods then reach a value by its number, so the numbering
 * links building, filling, checking and saving. FormShow loads the fields, with aggiornando_
 * holding off the paired percentages, and Button1Click checks the visible pages before it stores
 * anything. Which tabs are visible is itself state: it tells which concretes are in use and how
 * many prestressing steels there are. The diagrams keep no data and read the edits whenever they
 * paint.
 */
#include "kolv/dialogs/Materiali.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

#include "foundation/Initiera.h"
#include "foundation/gui/DalPrimoCarattere.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/QtCanvas.h"
#include "kolv/dialogs/regole/DiagrammaSviluppo.h"

namespace kolv {
namespace {

constexpr int LarghezzaDiagramma = 225;
constexpr int AltezzaDiagramma = 129;
// Widths of the entry boxes; the labels take the room their texts need.
constexpr int LarghezzaEdit = 90;
constexpr int LarghezzaPercento = 50;
constexpr int LarghezzaClasse = 110;
constexpr int LarghezzaAcciaio = 200;

QLabel* Etichetta(const QString& testo, QWidget* parent) { return new QLabel(testo, parent); }

/// "f" with a small subscript, as the strength labels read.
QLabel* Resistenza(const QString& pedice, QWidget* parent) {
    return new QLabel("<span style='font-family:Arial; font-size:12pt; font-weight:bold'>f</span>"
                      "<sub style='font-family:Arial Narrow; font-size:8pt'>" + pedice + "</sub>",
                      parent);
}

QLineEdit* NuovoEdit(QWidget* parent, int w = LarghezzaEdit) {
    auto* e = new QLineEdit(parent);
    e->setFixedWidth(w);
    suite::CampoDalPrimoCarattere(*e);
    return e;
}

QComboBox* NuovaCombo(QWidget* parent, int w, bool scrivibile = true) {
    auto* c = new QComboBox(parent);
    c->setEditable(scrivibile);
    c->setFixedWidth(w);
    return c;
}

/// One line of a page: the label in column 0, the box in column 1.
void Riga(QGridLayout* g, QWidget* etichetta, QWidget* campo) {
    // Appends below whatever the grid already holds, so the rows of a page appear in the order of
    // the calls.
    const int r = g->rowCount();
    g->addWidget(etichetta, r, 0);
    g->addWidget(campo, r, 1, Qt::AlignLeft);
}

/// The grid of a page: label and box columns, the rest of the page empty.
QGridLayout* GrigliaPagina(QWidget* p) {
    auto* g = new QGridLayout(p);
    g->setContentsMargins(8, 8, 8, 8);
    g->setVerticalSpacing(5);
    g->setColumnStretch(3, 1);
    return g;
}

/// The percentages of a time-development box, each above its box, beside the diagram.
void SviluppoNelTempo(QGroupBox* box, QLabel* l1, QLineEdit* e1, QLabel* l2, QLineEdit* e2, QWidget* diagramma,
                      bool affiancati) {
    auto* h = new QHBoxLayout(box);
    auto* g = new QGridLayout;
    // Side by side, the labels take column 0 and the boxes column 1 on two rows; otherwise the
    // four widgets are stacked in one column, which leaves more width for long labels.
    if (affiancati) {
        g->addWidget(l1, 0, 0);
        g->addWidget(e1, 0, 1);
        g->addWidget(l2, 1, 0);
        g->addWidget(e2, 1, 1);
    } else {
        g->addWidget(l1, 0, 0);
        g->addWidget(e1, 1, 0, Qt::AlignLeft);
        g->addWidget(l2, 2, 0);
        g->addWidget(e2, 3, 0, Qt::AlignLeft);
    }
    // The stretch goes to the row after the last one and takes the spare height. It also makes the
    // grid count that row, so it has to come after the widgets are placed.
    g->setRowStretch(g->rowCount(), 1);
    h->addLayout(g);
    h->addStretch(1);
    h->addWidget(diagramma, 0, Qt::AlignTop);
}

/// The group of the homogenisation coefficient: the switch, "n =" and its box.
QGroupBox* Omogeneizzazione(QWidget* p, QCheckBox*& casella, QLabel*& etichetta, const QString& n, QLineEdit*& edit) {
    // The three widgets are returned through references, so the caller's array slots are filled
    // directly. The switch has no effect yet: the constructor connects it once the pages exist.
    auto* omog = new QGroupBox(Testo("0497Coefficiente di omogeneizzazione"), p);
    auto* h = new QHBoxLayout(omog);
    casella = new QCheckBox("n = Es/Ec", omog);
    etichetta = Etichetta(n, omog);
    edit = NuovoEdit(omog);
    h->addWidget(casella);
    h->addSpacing(20);
    h->addWidget(etichetta);
    h->addWidget(edit);
    h->addStretch(1);
    return omog;
}

/// The current text read as the diagrams count it: a non-number is 0.
double Percento(const QLineEdit* e) { return RealeDigitato(suite::TestoCampo(*e)).value_or(0); }

}  // namespace

PaintBoxSviluppo::PaintBoxSviluppo(TfrmMateriali& form, int acciaio, QWidget* parent)
    : QWidget(parent), form_(form), acciaio_(acciaio) {
    // The size is fixed to the same two constants that paintEvent hands to the drawing routine, so
    // the picture and the widget agree.
    setFixedSize(LarghezzaDiagramma, AltezzaDiagramma);
}

void PaintBoxSviluppo::paintEvent(QPaintEvent*) {
    QPainter sfondo(this);
    // The background is painted and its painter ended before the canvas is set up on the same
    // widget, because Qt allows one active painter at a time on a paint device.
    sfondo.fillRect(rect(), palette().window());
    sfondo.end();
    suite::QtCanvas canvas(*this, logicalDpiX(), logicalDpiY());
    // The percentages are fetched from the form at each paint, so a plain update() is enough to
    // show a changed edit. Index 0 selects the shrinkage pair, and acciaio_ > 0 tells the drawing
    // routine that it is dealing with a steel.
    const auto [a, c] = form_.PercentualiDiagramma(acciaio_);
    DisegnaSviluppo(canvas, LarghezzaDiagramma, AltezzaDiagramma, a, c, acciaio_ > 0,
                    form_.GiornoGetto());
}

TfrmMateriali::TfrmMateriali(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    setWindowTitle(" " + Testo("0477Parametri dei materiali"));
    PageControl1 = new QTabWidget(this);
    // Page t sits at tab index t - 1, which is why the tab calls elsewhere use 0, 1, 2 and k + 2.
    // The first steel page has no number in its title, and the next three read 2, 3 and 4: t = 5
    // gives 5 - 3 = 2.
    for (int t = 1; t <= 7; ++t) {
        TabSheet[static_cast<std::size_t>(t)] = new QWidget;
        QString titolo = t == 1   ? Testo("0480Cls travi")
                         : t == 2 ? Testo("0481Cls getto in opera")
                         : t == 3 ? Testo("0127Armatura lenta")
                                  : Testo("0482Armatura per c.a.p.");
        if (t > 4) titolo += " " + QString::number(t - 3);
        PageControl1->addTab(TabSheet[static_cast<std::size_t>(t)], titolo);
    }
    // The pages have to be created before the connections below, which dereference the edits,
    // combos, switches and diagrams these calls store.
    CreaPaginaPref();
    CreaPaginaGetto();
    CreaPaginaLento();
    for (int k = 1; k <= 4; ++k) CreaPaginaAcciaio(k);

    Button3 = new QPushButton(Testo("0478Inserisci acciaio per c.a.p."), this);
    Button4 = new QPushButton(Testo("0479Cancella acciaio per c.a.p."), this);
    // In a dialog an auto-default button can be pressed by Enter, which here would add or drop a
    // steel while a value is being typed.
    for (QPushButton* b : {Button3, Button4}) b->setAutoDefault(false);
    // The form is as large as its pages and buttons need at the font in use.
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(Button3);
    pulsanti->addWidget(Button4);
    pulsanti->addStretch(1);
    pulsanti->addWidget(Button1);
    pulsanti->addWidget(Button2);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 6, 6);
    colonna->addWidget(PageControl1);
    colonna->addLayout(pulsanti);
    colonna->setSizeConstraint(QLayout::SetFixedSize);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // activated comes from a choice by the user and not from setCurrentIndex, so filling the lists
    // in FormShow does not overwrite the stored values with catalogue ones.
    for (int n : {1, 2, 3, 4, 5, 6, 7})
        connect(ComboBox[static_cast<std::size_t>(n)], &QComboBox::activated, this, [this, n](int) { ComboClick(n); });
    // clicked is not emitted by setChecked, so FormShow has to call CheckBoxNClick itself after it
    // sets a switch.
    for (int k = 0; k <= 4; ++k)
        connect(CheckBoxN[static_cast<std::size_t>(k)], &QCheckBox::clicked, this, [this, k] { CheckBoxNClick(k); });
    // textChanged is emitted for setText as well as for typing, so each of these two connections
    // would set off the other; aggiornando_ breaks the loop.
    connect(Edit[51], &QLineEdit::textChanged, this, [this] { PercentualeViscosita(51, 52); });
    connect(Edit[52], &QLineEdit::textChanged, this, [this] { PercentualeViscosita(52, 51); });
    // A change of a percentage repaints its page's diagram.
    for (int n : {7, 46}) connect(Edit[static_cast<std::size_t>(n)], &QLineEdit::textChanged, PaintBox[5], qOverload<>(&QWidget::update));
    connect(ComboBox[12], &QComboBox::currentIndexChanged, PaintBox[5], qOverload<>(&QWidget::update));
    for (int k = 1; k <= 4; ++k) {
        QWidget* box = PaintBox[static_cast<std::size_t>(k)];
        for (int campo : {4, 5}) connect(EditAcciaio(k, campo), &QLineEdit::textChanged, box, qOverload<>(&QWidget::update));
        connect(ComboBox[static_cast<std::size_t>(13 + k)], &QComboBox::currentIndexChanged, box, qOverload<>(&QWidget::update));
    }
}

// Fields 0 to 4 of a steel are consecutive and steels are six numbers apart, but field 5 lies in a
// separate run from 47. Steel 2 has field 3 at 21 + 6 + 3 = 30 and field 5 at 46 + 2 = 48. Numbers
// 26, 32, 38 and 44, where field 5 would fall by the first formula, have no widget and stay null.
QLineEdit* TfrmMateriali::EditAcciaio(int k, int campo) const {
    const int n = campo == 5 ? 46 + k : 21 + 6 * (k - 1) + campo;
    return Edit[static_cast<std::size_t>(n)];
}

// Takes the six edits from primo on: 1 to 6 for the precast page, 9 to 14 for the cast one. The
// combo is created but not laid out here; the caller puts it in the grid in place of its
// placeholder.
void TfrmMateriali::CreaCalcestruzzo(QWidget* p, QGridLayout* g, int combo, int primo) {
    ComboBox[static_cast<std::size_t>(combo)] = NuovaCombo(p, LarghezzaClasse);
    Edit[static_cast<std::size_t>(primo)] = NuovoEdit(p);
    Riga(g, Resistenza("ck28 , cub", p), Edit[static_cast<std::size_t>(primo)]);
    // The order of these labels fixes the meaning of the edits after primo: modulus, weight,
    // shrinkage, viscosity, safety. FormShow and Button1Click rely on the same order by number.
    const char* righe[] = {"0485Modulo elastico a 28gg", "0486Peso specifico", "0487Deformazione totale per ritiro",
                           "0488Coefficiente di viscosità", "0489Coefficiente di sicurezza"};
    for (int i = 0; i < 5; ++i) {
        Edit[static_cast<std::size_t>(primo + 1 + i)] = NuovoEdit(p);
        Riga(g, Etichetta(Testo(righe[i]), p), Edit[static_cast<std::size_t>(primo + 1 + i)]);
    }
}

void TfrmMateriali::CreaPaginaPref() {
    QWidget* p = TabSheet[1];
    QGridLayout* g = GrigliaPagina(p);
    auto* classe = Etichetta(Testo("0484Classe di resistenza"), p);
    auto* combo = new QWidget(p);  // stands in until the combo exists
    // The class row has to come first on the page, while its combo is created later by
    // CreaCalcestruzzo together with rows that belong further down. The placeholder keeps the
    // position, and replaceWidget then swaps the combo in without moving the other rows.
    Riga(g, classe, combo);
    Edit[45] = NuovoEdit(p);
    Riga(g, Resistenza("ckj , cub", p), Edit[45]);
    CreaCalcestruzzo(p, g, 1, 1);
    g->replaceWidget(combo, ComboBox[1]);
    delete combo;
    CheckBox[7] = new QCheckBox(Testo("0490Reagente a trazione ove precompresso"), p);
    g->addWidget(CheckBox[7], g->rowCount(), 0, 1, 3);

    auto* viscosita = new QGroupBox(Testo("1240Sviluppo viscosità nel tempo"), p);
    auto* v = new QVBoxLayout(viscosita);
    v->addWidget(Etichetta(Testo("1029 % viscosità taglio trefoli-getto soletta"), viscosita));
    v->addWidget(Edit[51] = NuovoEdit(viscosita, LarghezzaPercento));
    v->addWidget(Etichetta(Testo("1030 % viscosità da getto soletta a t=inf."), viscosita));
    v->addWidget(Edit[52] = NuovoEdit(viscosita, LarghezzaPercento));
    v->addStretch(1);
    // Placed from row 0 over eight rows that already exist, beside the label and box columns, so
    // rowCount() still gives the first free row for the group that follows.
    g->addWidget(viscosita, 0, 2, 8, 2, Qt::AlignTop);

    auto* ritiro = new QGroupBox(Testo("0483Sviluppo ritiro nel tempo"), p);
    Edit[7] = NuovoEdit(ritiro, LarghezzaPercento);
    Edit[46] = NuovoEdit(ritiro, LarghezzaPercento);
    ComboBox[12] = new QComboBox(ritiro);
    // Kept hidden: the combo only carries DurationChoice from FormShow to Button1Click. A stored
    // value of 0, 1 or 2 comes back as it was, and one outside that range comes back as 0.
    ComboBox[12]->hide();
    // The shrinkage diagram has slot 5 in the array but passes 0 as its steel number, the value
    // PercentualiDiagramma takes for the shrinkage pair.
    PaintBox[5] = new PaintBoxSviluppo(*this, 0, ritiro);
    SviluppoNelTempo(ritiro, Etichetta(Testo("0491% di ritiro durante la maturazione") + " (0-100)", ritiro), Edit[7],
                     Etichetta(Testo("0492% di ritiro da t=0 al getto soletta") + " (0-100)", ritiro), Edit[46],
                     PaintBox[5], true);
    g->addWidget(ritiro, g->rowCount(), 0, 1, 4);
    g->setRowStretch(g->rowCount(), 1);
}

void TfrmMateriali::CreaPaginaGetto() {
    QWidget* p = TabSheet[2];
    QGridLayout* g = GrigliaPagina(p);
    auto* classe = Etichetta(Testo("0484Classe di resistenza"), p);
    auto* combo = new QWidget(p);
    Riga(g, classe, combo);
    CreaCalcestruzzo(p, g, 2, 9);
    g->replaceWidget(combo, ComboBox[2]);
    delete combo;
    // The curing shrinkage of the cast has no editor: kept as it is.
    Edit[15] = NuovoEdit(p);
    // Although hidden, the edit is filled by FormShow and checked and stored by Button1Click like
    // the others on the page, which is how the value survives a confirmation.
    Edit[15]->hide();
    CheckBox[8] = new QCheckBox(Testo("0490Reagente a trazione ove precompresso"), p);
    g->addWidget(CheckBox[8], g->rowCount(), 0, 1, 3);
    CheckBox[1] = new QCheckBox(Testo("0494Considera ritiro differenziale trave-soletta"), p);
    g->addWidget(CheckBox[1], g->rowCount(), 0, 1, 3);
    // Disabled, so it only shows the stored choice; Button1Click writes the same state back.
    CheckBox[1]->setEnabled(false);
    g->setRowStretch(g->rowCount(), 1);
}

void TfrmMateriali::CreaPaginaLento() {
    QWidget* p = TabSheet[3];
    QGridLayout* g = GrigliaPagina(p);
    ComboBox[3] = NuovaCombo(p, LarghezzaClasse);
    Riga(g, Etichetta(Testo("0495Tipo acciaio"), p), ComboBox[3]);
    Edit[17] = NuovoEdit(p);
    Riga(g, Resistenza("yk", p), Edit[17]);
    Edit[18] = NuovoEdit(p);
    Riga(g, Etichetta(Testo("0496Modulo elastico"), p), Edit[18]);
    g->addWidget(Omogeneizzazione(p, CheckBoxN[0], LabelN[0], "n =", EditN[0]), g->rowCount(), 0, 1, 3);
    // Edit[19] and EditN[0] are one widget under two indices: loading and saving reach it by edit
    // number, CheckBoxNClick by steel number. The steel pages do the same with the third edit of
    // each steel.
    Edit[19] = EditN[0];
    Edit[20] = NuovoEdit(p);
    Riga(g, Etichetta(Testo("0489Coefficiente di sicurezza"), p), Edit[20]);
    g->setRowStretch(g->rowCount(), 1);
}

// All the indices of a steel page derive from k. For k = 2 they are tab page 5, name list 5, class
// list 9, hidden list 15, edits 27 to 31 and 48, and diagram 2. EditAcciaio repeats the edit
// formula, so the two must change together.
void TfrmMateriali::CreaPaginaAcciaio(int k) {
    const auto K = static_cast<std::size_t>(k);
    QWidget* p = TabSheet[K + 3];
    QGridLayout* g = GrigliaPagina(p);
    ComboBox[K + 3] = NuovaCombo(p, LarghezzaAcciaio);
    Riga(g, Etichetta(Testo("0022Acciaio"), p), ComboBox[K + 3]);
    // Not editable, unlike the name lists, because the position of the chosen item is stored and
    // not its text.
    ComboBox[K + 7] = NuovaCombo(p, LarghezzaAcciaio, false);
    Riga(g, Etichetta(Testo("0502Classe di armatura"), p), ComboBox[K + 7]);
    Edit[static_cast<std::size_t>(21 + 6 * (k - 1))] = NuovoEdit(p);
    Riga(g, Resistenza("P(0,1)k", p), Edit[static_cast<std::size_t>(21 + 6 * (k - 1))]);
    Edit[static_cast<std::size_t>(22 + 6 * (k - 1))] = NuovoEdit(p);
    Riga(g, Etichetta(Testo("0496Modulo elastico"), p), Edit[static_cast<std::size_t>(22 + 6 * (k - 1))]);
    g->addWidget(Omogeneizzazione(p, CheckBoxN[K], LabelN[K], Testo("0498n ="), EditN[K]), g->rowCount(), 0, 1, 3);
    Edit[static_cast<std::size_t>(23 + 6 * (k - 1))] = EditN[K];
    Edit[static_cast<std::size_t>(24 + 6 * (k - 1))] = NuovoEdit(p);
    Riga(g, Etichetta(Testo("0489Coefficiente di sicurezza"), p), Edit[static_cast<std::size_t>(24 + 6 * (k - 1))]);

    auto* ril = new QGroupBox(Testo("0501Sviluppo rilassamento nel tempo"), p);
    Edit[static_cast<std::size_t>(25 + 6 * (k - 1))] = NuovoEdit(ril, LarghezzaPercento);
    Edit[static_cast<std::size_t>(46 + k)] = NuovoEdit(ril, LarghezzaPercento);
    ComboBox[K + 13] = new QComboBox(ril);
    ComboBox[K + 13]->hide();
    PaintBox[K] = new PaintBoxSviluppo(*this, k, ril);
    SviluppoNelTempo(ril, Etichetta(Testo("0499% rilassamento durante la maturazione (solo pretesi)") + " (0-100)", ril),
                     Edit[static_cast<std::size_t>(25 + 6 * (k - 1))],
                     Etichetta(Testo("0500% rilassamento da t=0 a getto (solo pretesi)") + " (0-100)", ril),
                     Edit[static_cast<std::size_t>(46 + k)], PaintBox[K], false);
    g->addWidget(ril, g->rowCount(), 0, 1, 4);
    g->setRowStretch(g->rowCount(), 1);
}

// Text that is not a number counts as 0, so a diagram can still be drawn while an edit is empty or
// half typed.
std::pair<double, double> TfrmMateriali::PercentualiDiagramma(int acciaio) const {
    if (acciaio == 0) return {Percento(Edit[7]), Percento(Edit[46])};
    return {Percento(EditAcciaio(acciaio, 4)), Percento(EditAcciaio(acciaio, 5))};
}

void TfrmMateriali::FormShow() {
    const ProgettoKOLV& p = programma_.progetto;
    const ImpostazioniKOLV& cat = programma_.impostazioni;
    // While this is set PercentualeViscosita returns at once, so the texts written below stay as
    // written.
    aggiornando_ = true;
    // Name lists: the stored name first, then the catalogue; the last item
    // equal to the stored name is selected.
    auto nomi = [](QComboBox& combo, const std::string& nome, const std::vector<std::string>& catalogo, int n) {
        // The catalogues are read from index 1, and item 0 is the stored name, so item i of the
        // list is catalogue entry i. ComboClick depends on this match. The count n is also limited
        // by the size of the vector.
        combo.clear();
        combo.addItem(QString::fromStdString(nome));
        for (int i = 1; i <= n && i < static_cast<int>(catalogo.size()); ++i)
            combo.addItem(QString::fromStdString(catalogo[static_cast<std::size_t>(i)]));
        // A stored name that is also catalogue entry 3 selects item 3 and not item 0; a name
        // absent from the catalogue stays on item 0, so it is still shown and saved.
        int scelto = 0;
        for (int i = 0; i < combo.count(); ++i)
            if (combo.itemText(i) == QString::fromStdString(nome)) scelto = i;
        combo.setCurrentIndex(scelto);
    };
    auto istanti = [](QComboBox& combo, int valore) {
        combo.clear();
        combo.addItems({"0", "1", "2"});
        combo.setCurrentIndex(valore >= 0 && valore <= 2 ? valore : 0);
    };
    auto reale = [this](int n, double x) { Edit[static_cast<std::size_t>(n)]->setText(TestoReale(x)); };

    const CalcestruzzoPrefabbricato& cp = p.CalcestruzzoPref;
    nomi(*ComboBox[1], cp.ClassName, cat.NomeClasseCls, cat.NClassiCls);
    reale(45, cp.Rckj), reale(1, cp.Rck), reale(2, cp.E), reale(3, cp.UnitWeight), reale(4, cp.Shrinkage);
    reale(5, cp.Creep), reale(6, cp.SafetyFactor), reale(7, cp.ShrinkageBeforeCutting), reale(46, cp.ShrinkageToCast);
    istanti(*ComboBox[12], cp.DurationChoice);
    // Filled first and second, each filling the other: a pair that does not
    // sum to 100 shows as (100 - second, second).
    reale(51, p.SviluppoViscosita[0]);
    reale(52, p.SviluppoViscosita[1]);
    // The handler is held off here, so the complement is written explicitly and the second value
    // wins. A stored pair of 30 and 60 is shown as 40 and 60.
    reale(51, 100 - p.SviluppoViscosita[1]);
    // This flag is kept among the print choices and not with the concrete: entry 20 for the
    // precast page, 19 for the cast one. Button1Click writes the same two entries.
    CheckBox[7]->setChecked(p.ScelteStampa.Voci[20]);

    const CalcestruzzoInOpera& cg = p.CalcestruzzoGetto;
    nomi(*ComboBox[2], cg.ClassName, cat.NomeClasseCls, cat.NClassiCls);
    reale(9, cg.Rck), reale(10, cg.E), reale(11, cg.UnitWeight), reale(12, cg.Shrinkage), reale(13, cg.Creep);
    reale(14, cg.SafetyFactor), reale(15, cg.ShrinkageDuringCuring);
    CheckBox[1]->setChecked(cg.DifferentialShrinkage);
    CheckBox[8]->setChecked(p.ScelteStampa.Voci[19]);

    const AcciaioLentoProgetto& al = p.AcciaioLento;
    nomi(*ComboBox[3], al.Name, cat.NomeAcciaioLentoCatalogo, cat.NAcciaiLentiCatalogo);
    // The sign of N carries the state of the "n = Es/Ec" switch, so the edit shows the magnitude
    // alone: a stored -15 gives 15 in the box and, further down, a checked switch.
    reale(17, al.Fyk), reale(18, al.E), reale(19, std::fabs(al.N)), reale(20, al.SafetyFactor);

    // The pages beyond NAcciaiPrec are filled too, although they are hidden below. Button3Click
    // merely makes a page visible, so its contents have to be ready.
    for (int k = 1; k <= MaxAcciaiPrec; ++k) {
        const auto K = static_cast<std::size_t>(k);
        const AcciaioPrecProgetto& a = p.AcciaioPrec[K];
        nomi(*ComboBox[K + 3], a.Name, cat.NomeAcciaioPrecCatalogo, cat.NAcciaiPrecCatalogo);
        QComboBox& classe = *ComboBox[K + 7];
        classe.clear();
        for (int c = 1; c <= 3; ++c)
            classe.addItem(QString::number(c) + "- " + QString::fromStdString(programma_.stato.NomiTipiAcciaioPrec[static_cast<std::size_t>(c)]));
        // Classes 1 to 3 become items 0 to 2. Another value leaves nothing selected, and
        // Button1Click then keeps the stored class instead of inventing one.
        classe.setCurrentIndex(a.RelaxationClass >= 1 && a.RelaxationClass <= 3 ? a.RelaxationClass - 1 : -1);
        // The order has to follow the field numbers of EditAcciaio, because the loop uses the
        // position in this array as the field.
        const double valori[6] = {a.Fp1k, a.E, std::fabs(a.N), a.SafetyFactor, a.RelaxationBeforeCutting, a.RelaxationToCast};
        for (int campo = 0; campo < 6; ++campo) EditAcciaio(k, campo)->setText(TestoReale(valori[campo]));
        istanti(*ComboBox[K + 13], a.RelaxationChoice);
    }
    aggiornando_ = false;

    // The reinforcing steel page, index 2, is not hidden here. The visible steel tabs are
    // contiguous from index 3, which NumeroAcciai needs in order to count them.
    PageControl1->setTabVisible(0, p.NPref > 0);
    PageControl1->setTabVisible(1, p.NGetti > 0);
    for (int k = 1; k <= MaxAcciaiPrec; ++k) PageControl1->setTabVisible(k + 2, k <= p.NAcciaiPrec);
    CheckBoxN[0]->setChecked(al.N < 0);
    // Setting the switch does not emit clicked, so the enabled state of the label and edit is
    // brought into line by hand.
    CheckBoxNClick(0);
    for (int k = 1; k <= MaxAcciaiPrec; ++k) {
        CheckBoxN[static_cast<std::size_t>(k)]->setChecked(p.AcciaioPrec[static_cast<std::size_t>(k)].N < 0);
        CheckBoxNClick(k);
    }
    // The first visible page is opened; the search ends at the reinforcing steel page at the
    // latest.
    for (int t = 0; t < PageControl1->count(); ++t)
        if (PageControl1->isTabVisible(t)) {
            PageControl1->setCurrentIndex(t);
            break;
        }
}

// A checked switch only disables the label and the edit. The text stays, and Button1Click still
// checks it and stores it with a minus sign, so unchecking brings the number back.
void TfrmMateriali::CheckBoxNClick(int k) {
    const bool calcolato = CheckBoxN[static_cast<std::size_t>(k)]->isChecked();
    LabelN[static_cast<std::size_t>(k)]->setEnabled(!calcolato);
    EditN[static_cast<std::size_t>(k)]->setEnabled(!calcolato);
}

// Keeps the two viscosity percentages complementary: typing 35 in one writes 65 in the other. Text
// that is not a number leaves the other field alone, so clearing a box before retyping does no
// damage.
void TfrmMateriali::PercentualeViscosita(int cambiato, int altro) {
    if (aggiornando_) return;
    const auto x = RealeDigitato(suite::TestoCampo(*Edit[static_cast<std::size_t>(cambiato)]));
    if (!x) return;
    // Without the flag, setting the other edit would call this method again and rewrite the field
    // the user is typing in, changing its text in mid entry.
    aggiornando_ = true;
    Edit[static_cast<std::size_t>(altro)]->setText(TestoReale(100 - *x));
    aggiornando_ = false;
}

void TfrmMateriali::ComboClick(int n) {
    const int i = ComboBox[static_cast<std::size_t>(n)]->currentIndex();
    // Item 0 is the name stored in the project and has no catalogue values behind it, and -1 means
    // no selection; in both cases the edits stay as they are.
    if (i < 1) return;
    const auto I = static_cast<std::size_t>(i);
    const ImpostazioniKOLV& cat = programma_.impostazioni;
    auto scrivi = [this](int e, const std::vector<double>& v, std::size_t i) {
        // A value list shorter than the list of names leaves the edit unchanged instead of reading
        // past its end.
        if (i < v.size()) Edit[static_cast<std::size_t>(e)]->setText(TestoReale(v[i]));
    };
    switch (n) {
        case 1:
            // A pick replaces the strength and the modulus only. The other edits of the page,
            // including the strength in Edit[45], keep what they hold.
            scrivi(1, cat.RckClasseCls, I), scrivi(2, cat.EClasseCls, I);
            break;
        case 2:
            scrivi(9, cat.RckClasseCls, I), scrivi(10, cat.EClasseCls, I);
            break;
        case 3:
            scrivi(17, cat.FykAcciaioLentoCatalogo, I), scrivi(18, cat.EAcciaioLentoCatalogo, I);
            break;
        case 4:
            scrivi(21, cat.FpkAcciaioPrecCatalogo, I), scrivi(22, cat.EAcciaioPrecCatalogo, I);
            break;
        default:
            break;  // the other steels take the name only
    }
}

// Counts from tab index 3 and stops at the first hidden page, so the result is right only while
// the visible steel pages have no gap. Tabs 3 and 4 visible and 5 hidden give 2.
int TfrmMateriali::NumeroAcciai() const {
    int n = 0;
    while (n < MaxAcciaiPrec && PageControl1->isTabVisible(n + 3)) ++n;
    return n;
}

void TfrmMateriali::Button3Click() {
    const int n = NumeroAcciai();
    if (n >= MaxAcciaiPrec) {
        suite::Bip();
        return;
    }
    // Index n + 3 is the first hidden steel page: with two steels in use, tab 5 appears, which is
    // steel 3. It shows what its edits already hold.
    PageControl1->setTabVisible(n + 3, true);
    PageControl1->setCurrentIndex(n + 3);
}

void TfrmMateriali::Button4Click() {
    const int n = NumeroAcciai();
    if (n == 0) {
        suite::Bip();
        return;
    }
    // The last visible steel goes, whichever page is open: with two steels, tab 4 is hidden. Its
    // edits keep their texts, so inserting again brings them back, and the project changes only on
    // confirmation.
    PageControl1->setTabVisible(n + 2, false);
}

// Returns true if all the listed edits hold numbers. For a bad one the page is brought forward
// first, so the edit is on view when it is reported. With tutti set the loop goes on and reports
// the rest as well; otherwise it ends at the first.
bool TfrmMateriali::ControllaPagina(int pagina, std::initializer_list<int> edit, bool tutti) {
    bool buona = true;
    for (int n : edit) {
        QLineEdit& e = *Edit[static_cast<std::size_t>(n)];
        if (RealeDigitato(suite::TestoCampo(e))) continue;
        PageControl1->setCurrentIndex(pagina);
        suite::ControllaEditReale(e);
        buona = false;
        if (!tutti) return false;
    }
    return buona;
}

void TfrmMateriali::Button1Click() {
    // A hidden concrete page is neither checked nor stored, so the project keeps its previous data
    // for a concrete that is not in use.
    const bool pref = PageControl1->isTabVisible(0), getto = PageControl1->isTabVisible(1);
    // The concrete and reinforcing-steel pages report every bad edit; a steel
    // page stops at the first.
    if (pref && !ControllaPagina(0, {45, 1, 2, 3, 4, 5, 6, 7, 46, 51, 52}, true)) return;
    if (getto && !ControllaPagina(1, {9, 10, 11, 12, 13, 14, 15}, true)) return;
    if (!ControllaPagina(2, {17, 18, 19, 20}, true)) return;
    const int nAcciai = NumeroAcciai();
    for (int k = 1; k <= nAcciai; ++k) {
        // The first five edits of a steel start at b and the sixth is at 46 + k: steel 2 is
        // checked on 27 to 31 and 48.
        const int b = 21 + 6 * (k - 1);
        if (!ControllaPagina(k + 2, {b, b + 1, b + 2, b + 3, b + 4, 46 + k}, false)) return;
    }

    // Writing starts only here, after all the checks have passed, so a refused confirmation leaves
    // the project untouched.
    ProgettoKOLV& p = programma_.progetto;
    // The fallback to 0 only satisfies the type: each edit read through this function has been
    // checked above. An edit added to the saving below has to be added to the checks too, or bad
    // text would be stored as 0.
    auto v = [this](int n) { return RealeDigitato(suite::TestoCampo(*Edit[static_cast<std::size_t>(n)])).value_or(0); };
    if (pref) {
        CalcestruzzoPrefabbricato& c = p.CalcestruzzoPref;
        c.ClassName = ComboBox[1]->currentText().toStdString();
        c.Rckj = v(45), c.Rck = v(1), c.E = v(2), c.UnitWeight = v(3), c.Shrinkage = v(4), c.Creep = v(5);
        c.SafetyFactor = v(6), c.ShrinkageBeforeCutting = v(7), c.ShrinkageToCast = v(46);
        c.DurationChoice = ComboBox[12]->currentIndex();
        p.SviluppoViscosita = {v(51), v(52)};
        p.ScelteStampa.Voci[20] = CheckBox[7]->isChecked();
    }
    if (getto) {
        CalcestruzzoInOpera& c = p.CalcestruzzoGetto;
        c.ClassName = ComboBox[2]->currentText().toStdString();
        c.Rck = v(9), c.E = v(10), c.UnitWeight = v(11), c.Shrinkage = v(12), c.Creep = v(13);
        c.SafetyFactor = v(14), c.ShrinkageDuringCuring = v(15);
        c.DifferentialShrinkage = CheckBox[1]->isChecked();
        p.ScelteStampa.Voci[19] = CheckBox[8]->isChecked();
    }
    AcciaioLentoProgetto& l = p.AcciaioLento;
    l.Name = ComboBox[3]->currentText().toStdString();
    l.Fyk = v(17), l.E = v(18), l.N = v(19), l.SafetyFactor = v(20);
    // The absolute value comes first so that the result is not positive even if the number was
    // typed with a minus: both 15 and -15 are stored as -15.
    if (CheckBoxN[0]->isChecked()) l.N = -std::fabs(l.N);
    // Only the count drops when steels have been removed; the entries of the project above it are
    // not cleared.
    p.NAcciaiPrec = nAcciai;
    for (int k = 1; k <= nAcciai; ++k) {
        const auto K = static_cast<std::size_t>(k);
        AcciaioPrecProgetto& a = p.AcciaioPrec[K];
        a.Name = ComboBox[K + 3]->currentText().toStdString();
        // Item 1 is stored as class 2. With no selection the previous class stays, which matches
        // the way FormShow shows a class outside 1 to 3.
        if (ComboBox[K + 7]->currentIndex() >= 0) a.RelaxationClass = ComboBox[K + 7]->currentIndex() + 1;
        const int b = 21 + 6 * (k - 1);
        a.Fp1k = v(b), a.E = v(b + 1), a.N = v(b + 2), a.SafetyFactor = v(b + 3);
        a.RelaxationBeforeCutting = v(b + 4), a.RelaxationToCast = v(46 + k);
        a.RelaxationChoice = ComboBox[K + 13]->currentIndex();
        if (CheckBoxN[K]->isChecked()) a.N = -std::fabs(a.N);
    }
    Conferma();
}

}  // namespace kolv
