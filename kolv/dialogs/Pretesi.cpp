/*
 * Edits strands on a private copy: FormShow loads the project's beams into Copia,
 * AggiornaControlli shows the group picked by TraveCorrente and GruppoCorrente, and Button1Click
 * writes the copy back to the project. What is typed lives only in the widgets until
 * LeggiControlli checks it and stores it in the copy, so that call must succeed before the current
 * beam or group changes, a group is added or OK is accepted. The shared GestoriAttivi flag keeps
 * the two selectors from reacting when the code itself sets them. The totals are computed from the
 * grid's cells, so they follow typing that is not yet stored.
 */
#include "kolv/dialogs/Pretesi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <array>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/GeneralProcInput.h"
#include "kolv/dialogs/regole/TrefoliPretesi.h"
#include "kolv/geometry/GeometriaTrave.h"

namespace kolv {
namespace {

const QColor ColoreTemplate(255, 255, 209);
// Common origin of the level grid and of the deviated-strand controls, which can share the place
// because CambioModo shows one set at a time.
constexpr int XGriglia = 8, YGriglia = 176;

QLabel* Etichetta(const QString& testo, QWidget* parent, int x, int y, int w = 110) {
    auto* l = new QLabel(testo, parent);
    l->setGeometry(x, y + 2, w, 18);
    return l;
}

// A zero count shows as a blank cell; AggiornaTotali counts a blank as 0 again.
QString VuotoSeZero(int n) { return n == 0 ? QString() : QString::number(n); }

// Callers derive the number of decimals from a setting, so a negative one is raised to 0 before
// formatting.
std::string Fisso(double x, int decimali) { return suite::FormatoFisso(x, 15, std::max(decimali, 0)); }

}  // namespace

// Builds the widgets and connects them, but loads no beam data; that waits for FormShow. The
// strand type list is filled here once, while the steel list is rebuilt at each FormShow. Final
// positions and the dialog's size come from AggiustaForm.
TfrmPretesi::TfrmPretesi(ProgrammaKOLV& programma, QWidget* parent) : DialogoKOLV(programma, parent) {
    setWindowTitle(" " + Testo("0605Trefoli pretesati"));
    Label11 = Etichetta(Testo("0291trave"), this, 8, 8, 40);
    SpinEdit3 = new QSpinBox(this);
    SpinEdit3->setGeometry(50, 8, 50, 22);
    Label10 = Etichetta(Testo("0617Gruppo"), this, 110, 8, 50);
    SpinEdit2 = new QSpinBox(this);
    SpinEdit2->setGeometry(162, 8, 50, 22);
    Button3 = new QPushButton(Testo("0606Nuovo gruppo"), this);
    Button3->setGeometry(218, 6, 110, 25);
    Button4 = new QPushButton(Testo("0607Cancella gruppo"), this);
    Button4->setGeometry(332, 6, 110, 25);
    Button7 = new QPushButton("<<", this);
    Button7->setToolTip(Testo("0626aggiungi gruppo di trefoli"));
    // Sits at the same corner as Button3, so the two must not be visible together;
    // AggiornaControlli and Button7Click swap them.
    Button7->setGeometry(218, 6, 30, 25);

    Label1 = Etichetta(Testo("0153Descrizione"), this, 8, 40);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(120, 40, 200, 21);
    Label2 = Etichetta(Testo("0539Sezione"), this, 8, 66);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setGeometry(120, 66, 200, 22);
    Label5 = Etichetta("", this, 326, 66, 120);
    Label3 = Etichetta(Testo("0608Materiale"), this, 8, 92);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setGeometry(120, 92, 200, 22);
    Label4 = Etichetta(Testo("0609Tensione iniziale"), this, 8, 118);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(120, 118, 100, 21);
    Label24 = Etichetta("", this, 226, 118, 140);
    // Qt makes radio buttons with the same parent exclusive, so this pair needs its own panel;
    // otherwise it would be tied to other radio buttons placed directly on the dialog. Panel1 does
    // the same for the pulling head.
    Panel5 = new QWidget(this);
    Panel5->setGeometry(8, 144, 330, 24);
    Etichetta(Testo("0610Trefoli"), Panel5, 0, 0, 80);
    RadioButton1 = new QRadioButton(Testo("0611rettilinei"), Panel5);
    RadioButton1->setGeometry(90, 2, 100, 20);
    RadioButton2 = new QRadioButton(Testo("0612deviati"), Panel5);
    RadioButton2->setGeometry(200, 2, 100, 20);
    CheckBox1 = new QCheckBox(Testo("0627Guaine simmetriche risp. L/2"), this);
    CheckBox1->setGeometry(340, 146, 240, 20);

    StringGrid1 = new suite::StringGrid(this);
    StringGrid1->move(XGriglia, YGriglia);
    // Tints the two columns that come from the hole template, which RiempiGriglia also makes
    // read-only. The result is false for tinted and untinted cells alike.
    StringGrid1->OnDrawCell = [this](QPainter& p, const QRect& r, int c, int) {
        if (c != 1 && c != 2) return false;
        p.fillRect(r, ColoreTemplate);
        return false;
    };
    Panel2 = new QWidget(this);
    Etichetta(Testo("0618N. trefoli"), Panel2, 4, 2, 80);
    LabelN = Etichetta("", Panel2, 86, 2, 50);
    Etichetta(Testo("0619L tot guaine"), Panel2, 140, 2, 90);
    LabelL = Etichetta("", Panel2, 232, 2, 70);
    Etichetta("Ap =", Panel2, 4, 22, 40);
    LabelAp = Etichetta("", Panel2, 46, 22, 90);
    Etichetta("Zp =", Panel2, 140, 22, 40);
    LabelZp = Etichetta("", Panel2, 182, 22, 90);
    // The filled background lets this panel cover the grid area with the warning in Label20 when
    // the beam's template has no levels.
    Panel3 = new QWidget(this);
    Panel3->setAutoFillBackground(true);
    Label20 = new QLabel(Panel3);
    Label20->setWordWrap(true);
    Label20->setAlignment(Qt::AlignCenter);

    // The deviated-strand controls stand where the level grid does.
    Label7 = Etichetta(Testo("0319n. trefoli"), this, XGriglia, YGriglia, 120);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setRange(0, 9999);
    SpinEdit1->setGeometry(XGriglia + 200, YGriglia, 70, 22);
    Label8 = Etichetta(Testo("0613Testata di tiro"), this, XGriglia, YGriglia + 28, 120);
    Panel1 = new QWidget(this);
    Panel1->setGeometry(XGriglia + 130, YGriglia + 28, 200, 24);
    RadioButton3 = new QRadioButton(Panel1);
    RadioButton3->setGeometry(0, 2, 20, 20);
    Label12 = Etichetta(Testo("0614sinistra"), Panel1, 22, 0, 70);
    RadioButton4 = new QRadioButton(Panel1);
    RadioButton4->setGeometry(100, 2, 20, 20);
    Label13 = Etichetta(Testo("0615destra"), Panel1, 122, 0, 70);
    Label9 = Etichetta(Testo("0616Coeff. di attrito su deviatori"), this, XGriglia, YGriglia + 56, 190);
    Edit3 = new QLineEdit(this);
    Edit3->setGeometry(XGriglia + 200, YGriglia + 56, 70, 21);
    Panel4 = new QWidget(this);
    Panel4->move(XGriglia, YGriglia + 86);
    StringGrid2 = new suite::StringGrid(Panel4);
    ImpostaGriglia(*StringGrid2, {Testo("0601punto"), "x'", "y'", "z'"}, {46, 90, 90, 90}, 23);
    StringGrid2->OnDrawCell = [this](QPainter& p, const QRect& r, int, int riga) {
        return CellaRigaFinale(p, r, *StringGrid2, riga);
    };
    Button5 = new QPushButton(Testo("0142Inserisci"), Panel4);
    Button6 = new QPushButton(Testo("0087Cancella"), Panel4);

    Label23 = new QLabel("<" + Testo("0620nessun gruppo di trefoli presente") + ">", this);
    Label23->setAlignment(Qt::AlignCenter);

    // In a Qt dialog an auto-default button can be pressed by Enter, which would add or delete a
    // group while the user is only confirming a value.
    for (QPushButton* b : {Button3, Button4, Button5, Button6, Button7}) b->setAutoDefault(false);
    // The catalogue is used from index 1, so type i becomes list entry i - 1; AreaScelta depends
    // on that shift. The second bound protects against a count larger than the name vector.
    for (int i = 1; i <= programma.impostazioni.NTipiTrefolo &&
                    i < static_cast<int>(programma.impostazioni.NomeTipoTrefolo.size());
         ++i)
        ComboBox1->addItem(QString::fromStdString(programma.impostazioni.NomeTipoTrefolo[static_cast<std::size_t>(i)]));

    // Single shot: starting it again on each key restarts the wait, so quick typing leads to one
    // update of the totals.
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { AggiornaTotali(); });
    // A value typed into a cell reaches the grid when its editor closes, after
    // the key that opened the editor armed the timer: the totals follow then.
    connect(StringGrid1, &suite::StringGrid::CellEdited, this, [this] { AggiornaTotali(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    // activated, clicked and textEdited fire for user actions and not for values set by code, so
    // AggiornaControlli must call the matching handlers itself after loading the widgets.
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Click(); });
    connect(ComboBox2, &QComboBox::activated, this, [this](int) { RapportoTensione(); });
    connect(Edit2, &QLineEdit::textEdited, this, [this] { RapportoTensione(); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { CambioModo(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { CambioModo(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    // valueChanged also fires when code sets the value, which is why CambioTrave and CambioGruppo
    // test GestoriAttivi first.
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int v) { CambioTrave(v); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int v) { CambioGruppo(v); });
}

bool TfrmPretesi::Rettilineo() const { return RadioButton1->isChecked(); }

// Number of levels in the current beam's template, clamped so that it can be used directly as an
// index limit. Zero means there is no template to fill.
int TfrmPretesi::Livelli() const {
    return std::clamp(programma_.progetto.MascheraTrefoliPref[static_cast<std::size_t>(TraveCorrente)].NLivelliMaschera, 0,
                      MaxLivelliMaschera);
}

// Sets range and value with the handlers switched off, since either call can emit valueChanged and
// start a beam or group change. The previous flag is restored rather than forced on, so callers
// that had it off keep it off. The lower end is 1, except that a maximum of 0 gives the range 0 to
// 0.
void TfrmPretesi::ImpostaSelettore(QSpinBox& s, int massimo, int valore) {
    const bool attivi = suite::Condivisi().GestoriAttivi;
    suite::Condivisi().GestoriAttivi = false;
    s.setRange(std::min(1, massimo), massimo);
    s.setValue(valore);
    suite::Condivisi().GestoriAttivi = attivi;
}

// Rebuilds the working copy from the project, dropping whatever an earlier showing left in it. The
// current beam number survives between showings and is clamped to the beams that now exist;
// AggiornaControlli does the same for the group.
void TfrmPretesi::FormShow() {
    const ProgettoKOLV& p = programma_.progetto;
    ComboBox2->clear();
    // Steel s lands at list index s - 1, so Material is always the list index plus 1.
    for (int s = 1; s <= std::clamp(p.NAcciaiPrec, 0, MaxAcciaiPrec); ++s)
        ComboBox2->addItem(QString::fromStdString(p.AcciaioPrec[static_cast<std::size_t>(s)].Name));
    const int nTravi = std::clamp(p.NPref, 0, MaxPref);
    // Entry 0 is unused, and beams past nTravi get an empty entry. With no beams at all
    // TraveCorrente is still 1, so Trave() must find a valid element there.
    Copia.assign(MaxPref + 1, TrefoliTrave{});
    for (int b = 1; b <= nTravi; ++b) {
        const auto B = static_cast<std::size_t>(b);
        TrefoliTrave& t = Copia[B];
        t.NGruppi = std::clamp(p.NGruppiTrefoli[B], 0, MaxGruppiTrefoli);
        t.Simmetriche = p.GuaineSimmetriche[B];
        t.Gruppi = p.GruppoTrefoli[B];
        t.Livelli = p.LivelliTrefoli[B].Gruppi;
        t.Deviazione = p.GuaineTrefoli[B];
    }
    TraveCorrente = std::clamp(TraveCorrente, 1, std::max(nTravi, 1));
    Label11->setVisible(nTravi >= 2);
    SpinEdit3->setVisible(nTravi >= 2);
    ImpostaSelettore(*SpinEdit3, std::max(nTravi, 1), TraveCorrente);
    vecchiaTrave_ = TraveCorrente;
    // Switched on after the copy and the beam selector are ready: a handler running earlier could
    // read controls that do not yet match the current beam.
    suite::Condivisi().GestoriAttivi = true;
    AggiornaControlli();
    AggiornaTotali();
}

// Loads the current beam and group from the working copy into the widgets, overwriting what they
// hold; unsaved typing must have passed through LeggiControlli before. The mode buttons are set
// near the end, and CambioModo then decides which half of the controls is seen.
void TfrmPretesi::AggiornaControlli() {
    TrefoliTrave& t = Trave();
    // Keeps the group number valid after a deletion or a change of beam: group 3 on a beam with 2
    // groups becomes 2, on an empty beam 0, and from 0 it returns to 1 when the next beam has
    // groups.
    if (GruppoCorrente > t.NGruppi) GruppoCorrente = t.NGruppi;
    if (GruppoCorrente == 0 && t.NGruppi > 0) GruppoCorrente = 1;
    ImpostaSelettore(*SpinEdit2, t.NGruppi, GruppoCorrente);
    vecchioGruppo_ = GruppoCorrente;
    const bool vuoto = t.NGruppi == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Label5, Label24, Edit1, ComboBox1,
                                                      ComboBox2, Edit2, CheckBox1, StringGrid1, Panel4, Panel2, Panel3,
                                                      Panel5, Label7, Label8, Label9, SpinEdit1, Panel1, Edit3})
        w->setVisible(!vuoto);
    Label23->setVisible(vuoto);
    // Without groups there is nothing to load, so just the button for a new group stays and the
    // method ends before indexing any group.
    if (vuoto) {
        Button7->hide();
        Label10->hide();
        SpinEdit2->hide();
        Button4->hide();
        Button3->show();
        AggiustaForm();
        return;
    }
    // A single group needs no selector, so the row of group controls is folded behind the "<<"
    // button. With two or more groups the row is opened as if that button had been pressed.
    if (t.NGruppi == 1) {
        Button7->show();
        for (QWidget* w : {static_cast<QWidget*>(Label10), static_cast<QWidget*>(SpinEdit2), static_cast<QWidget*>(Button3),
                           static_cast<QWidget*>(Button4)})
            w->hide();
    } else {
        Button7Click();
    }
    const auto G = static_cast<std::size_t>(GruppoCorrente);
    const GruppoTrefoliProgetto& g = t.Gruppi[G];
    Edit1->setText(QString::fromStdString(g.Description));
    CheckBox1->setChecked(t.Simmetriche);
    // The check box must already be set here, because it decides the columns, and the columns must
    // exist before RiempiGriglia fills them.
    ImpostaColonneLivelli();
    RiempiGriglia(1);
    AggiustaForm();
    // The type is stored by name, so it is searched in the list; -1 leaves the list unselected
    // when the name is not there.
    int tipo = -1;
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (ComboBox1->itemText(i) == QString::fromStdString(g.StrandType)) {
            tipo = i;
            break;
        }
    ComboBox1->setCurrentIndex(tipo);
    ComboBox1Click();
    // A material number outside the steel list selects nothing, and LeggiControlli then leaves the
    // stored number alone.
    ComboBox2->setCurrentIndex(g.Material >= 1 && g.Material <= ComboBox2->count() ? g.Material - 1 : -1);
    Edit2->setText(TestoReale(g.InitialStress));
    Label20->setText(Testo("0628ATTENZIONE: Nessuna maschera trefoli definita nell'Archivio travi in c.a.p. per la trave") +
                     " " + QString::fromStdString(programma_.progetto.NomePref[static_cast<std::size_t>(TraveCorrente)]));
    Button7->setEnabled(!(Livelli() == 0 && g.Straight));
    const GuaineTrefoliGruppo& d = t.Deviazione[G];
    SpinEdit1->setValue(d.Deviated);
    RadioButton3->setChecked(d.JackingLeft);
    RadioButton4->setChecked(!d.JackingLeft);
    Edit3->setText(TestoReale(d.Friction));
    const int punti = std::clamp(d.NPoints, 0, MaxPuntiDeviazione);
    // The grid holds a header row, one row per point and a closing row, so its row count is the
    // number of points plus 2. LeggiControlli, Button5Click and Button6Click count back from that.
    RigheGriglia(*StringGrid2, punti, {});
    for (int i = 1; i <= punti; ++i) {
        const Point3& q = d.Points[static_cast<std::size_t>(i)];
        StringGrid2->SetCell(1, i, TestoReale(q.X));
        StringGrid2->SetCell(2, i, TestoReale(q.Y));
        StringGrid2->SetCell(3, i, TestoReale(q.Z));
    }
    suite::DimensionaGriglia(*StringGrid2, 5);
    RadioButton1->setChecked(g.Straight);
    RadioButton2->setChecked(!g.Straight);
    CambioModo();
    RapportoTensione();
}

// The switch changes the columns only: the counts and lengths typed in the
// columns both layouts share stay as typed, and the right-end columns come
// back from the working copy.
void TfrmPretesi::CheckBox1Click() {
    suite::StringGrid& g = *StringGrid1;
    constexpr int Comuni = 6;
    // The typed cells are saved first because rebuilding the columns and refilling the rows would
    // put stored values over them.
    std::vector<std::array<QString, Comuni>> digitate(static_cast<std::size_t>(std::max(g.RowCount(), 0)));
    for (int r = 1; r < g.RowCount(); ++r)
        for (int c = 1; c < Comuni && c < g.ColCount(); ++c) digitate[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = g.Cell(c, r);
    ImpostaColonneLivelli();
    // The symmetric layout has exactly the 6 shared columns, so starting at ColCount refills none
    // of them; the full layout refills from column 6 on.
    RiempiGriglia(CheckBox1->isChecked() ? g.ColCount() : Comuni);
    for (int r = 1; r < g.RowCount() && r < static_cast<int>(digitate.size()); ++r)
        for (int c = 1; c < Comuni; ++c) g.SetCell(c, r, digitate[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    AggiustaForm();
}

// Builds 6 columns for symmetric sheaths or 10 when the two ends differ. AggiornaTotali recognises
// the layout from this column count, so a column added here must be followed there and in the cell
// numbers used by RiempiGriglia and LeggiControlli.
void TfrmPretesi::ImpostaColonneLivelli() {
    const bool simm = CheckBox1->isChecked();
    suite::StringGrid& g = *StringGrid1;
    if (simm)
        ImpostaGriglia(g,
                       {Testo("0621livello"), Testo("0622Z"), Testo("0623n. max         trefoli"),
                        Testo("0624numero         trefoli"), Testo("0630numero      guaine"),
                        Testo("0631Lunghezza       guaine")},
                       {50, 80, 60, 60, 60, 80}, 23);
    else
        ImpostaGriglia(g,
                       {Testo("0621livello"), Testo("0622Z"), Testo("0623n. max         trefoli"),
                        Testo("0624numero         trefoli"), Testo("0632numero    guaine sx"),
                        Testo("0633Lunghezza   guaine sx"), Testo("0634x da testata   guaine sx"),
                        Testo("0635numero    guaine dx"), Testo("0636Lunghezza   guaine dx"),
                        Testo("0637x da testata   guaine dx")},
                       {50, 50, 50, 50, 50, 60, 60, 50, 60, 60}, 23);
    g.OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { TastoLivelli(key, shift); };
}

// Rows run from the top level down, as in the section: with 4 levels, row 1 shows level 4 and row
// 4 shows level 1. LeggiControlli uses the same n + 1 - r, and the two must stay in step.
void TfrmPretesi::RiempiGriglia(int primaColonna) {
    suite::StringGrid& g = *StringGrid1;
    const int n = Livelli();
    const MascheraTrefoli& m = programma_.progetto.MascheraTrefoliPref[static_cast<std::size_t>(TraveCorrente)];
    const TrefoliTrave& t = Trave();
    const auto G = static_cast<std::size_t>(std::max(GruppoCorrente, 0));
    g.SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r) {
        const auto K = static_cast<std::size_t>(n + 1 - r);
        const LivelloGruppoTrefoli& l = t.Livelli[G][K];
        g.SetCell(0, r, QString::number(n + 1 - r));
        const QString celle[10] = {QString(), TestoReale(m.YLivello[K]), QString::number(m.NForiLivello[K]),
                                   VuotoSeZero(l.Strands), VuotoSeZero(l.Sheathed), TestoReale(l.SheathLength),
                                   TestoReale(l.LeftSheathDistance), VuotoSeZero(l.RightSheathed),
                                   TestoReale(l.RightSheathLength), TestoReale(l.RightSheathDistance)};
        for (int c = 1; c < g.ColCount(); ++c) {
            if (c >= primaColonna) g.SetCell(c, r, celle[c]);
            // Cell counts the header row and column while item does not, hence the -1 on both
            // indices. Columns 1 and 2 belong to the template and cannot be edited.
            if (QTableWidgetItem* item = g.item(r - 1, c - 1))
                item->setFlags(c <= 2 ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable)
                                      : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
        }
    }
    suite::DimensionaGriglia(g, 16);
}

// Handles F4 and Enter itself and passes other keys to the common grid handling. A key dealt with
// here is set to 0.
void TfrmPretesi::TastoLivelli(int& key, Qt::KeyboardModifiers shift) {
    suite::StringGrid& g = *StringGrid1;
    if (key == Qt::Key_F4) {
        bool& avanza = programma_.impostazioni.AvanzamentoAutomaticoCursore;
        // F4 flips the program-wide automatic cursor advance, so the choice outlives the dialog
        // even if its edits are dropped. No cell changes, so the totals are left alone.
        avanza = !avanza;
        key = 0;
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter climbs to the next higher level; from the top it goes on at the
        // bottom of the next column.
        const int n = g.RowCount() - 1;
        if (g.Row() > 1) {
            g.SetCurrent(g.Col(), g.Row() - 1);
        } else if (n >= 1) {
            // After the last column the cursor returns to column 3, the first one that can be
            // edited.
            const int c = g.Col() + 1 < g.ColCount() ? g.Col() + 1 : 3;
            g.SetCurrent(c, n);
        }
        key = 0;
    } else {
        suite::TastoGriglia(g, key, shift, programma_.impostazioni.AvanzamentoAutomaticoCursore, true);
    }
    // The totals are delayed by a millisecond so that the grid can finish with this key before its
    // cells are read.
    Timer1.start(1);
}

// Area of the selected strand type. An unselected list has index -1, so i becomes 0 and the area
// is 0, as it is for a type with no area entry.
double TfrmPretesi::AreaScelta() const {
    const int i = ComboBox1->currentIndex() + 1;
    const auto& aree = programma_.impostazioni.AreaTipoTrefolo;
    return i >= 1 && i < static_cast<int>(aree.size()) ? aree[static_cast<std::size_t>(i)] : 0.0;
}

// Shows the area in squared length units with two decimals more than lengths, then refreshes the
// totals because Ap depends on it.
void TfrmPretesi::ComboBox1Click() {
    const int dec = programma_.impostazioni.OpzioniMiscellanea.DecimaliLunghezze;
    const std::string unita = suite::Impostazioni().NomiUnita[suite::Lunghezza];
    Label5->setText(QString::fromStdString(Fisso(AreaScelta(), dec + 2) + " [" + unita) + QChar(0x00B2) + "]");
    AggiornaTotali();
}

// An unreadable or zero stress, or no selected steel, shows a ratio of 0 and skips the division. A
// new group starts at 0.75 times the strength of steel 1, so it shows 0.750.
void TfrmPretesi::RapportoTensione() {
    double sigma = 0;
    if (!suite::LeggiRealeControllo(*Edit2, sigma)) sigma = 0;
    const int s = ComboBox2->currentIndex() + 1;
    const ProgettoKOLV& p = programma_.progetto;
    double rapporto = 0;
    if (sigma != 0 && s >= 1 && s <= MaxAcciaiPrec) rapporto = sigma / p.AcciaioPrec[static_cast<std::size_t>(s)].Fp1k;
    Label24->setText(QString::fromStdString(Fisso(rapporto, 3)) + QString::fromUtf8("·fp(0.1)k"));
}

// Sums the cells as typed, taking blank or unreadable ones as 0. For example, 4 strands at Z 5 and
// 2 at Z 20 give N = 6, SZ = 60 and Zp = 10.
void TfrmPretesi::AggiornaTotali() {
    // isHidden reports an explicit hide, so the totals can also be computed while the dialog
    // itself is not on screen; isVisible would be false then.
    if (StringGrid1->isHidden()) return;
    const suite::StringGrid& g = *StringGrid1;
    const bool simm = g.ColCount() == 6;
    int N = 0;
    double SZ = 0, L = 0;
    auto intero = [&g](int c, int r) { return InteroDigitato(g.Cell(c, r)).value_or(0); };
    auto reale = [&g](int c, int r) { return RealeDigitato(g.Cell(c, r)).value_or(0); };
    for (int r = 1; r < g.RowCount(); ++r) {
        const int n = intero(3, r);
        N += n;
        SZ += n * reale(1, r);
        L += intero(4, r) * reale(5, r);
        if (!simm) L += intero(7, r) * reale(8, r);
    }
    // The symmetric layout lists one end only, so its length counts twice: 2 sheaths of length 100
    // give 400.
    if (simm) L *= 2;
    const int dec = programma_.impostazioni.OpzioniMiscellanea.DecimaliLunghezze;
    LabelN->setText(QString::number(N));
    // With no strands there is no centroid, and the dash also avoids dividing by zero.
    LabelZp->setText(N == 0 ? QString("-") : QString::fromStdString(Fisso(SZ / N, dec)));
    LabelAp->setText(QString::fromStdString(Fisso(N * AreaScelta(), dec + 1)));
    LabelL->setText(QString::fromStdString(Fisso(L, dec)));
}

// Changes what is visible and nothing in the working copy: the chosen mode is stored later by
// LeggiControlli, so switching back and forth loses no data.
void TfrmPretesi::CambioModo() {
    const bool dritto = Rettilineo();
    const bool gruppo = Trave().NGruppi > 0;
    CheckBox1->setVisible(gruppo && dritto);
    StringGrid1->setVisible(gruppo && dritto);
    Panel2->setVisible(gruppo && dritto);
    Panel3->setVisible(gruppo && dritto && Livelli() == 0);
    for (QWidget* w : std::initializer_list<QWidget*>{Label7, Label8, Label9, SpinEdit1, Panel1, Edit3, Panel4})
        w->setVisible(gruppo && !dritto);
    AggiustaForm();
    if (dritto) AggiornaTotali();
}

// Places the lower controls under whichever grid is in use, then sizes the dialog around them. It
// must run again after each change of visibility, rows or columns that alters the space needed.
void TfrmPretesi::AggiustaForm() {
    int basso;
    int larghezza = 460;
    if (Rettilineo() || Trave().NGruppi == 0) {
        const int w = std::max(StringGrid1->width(), 300);
        // Where the grid does not count, the totals stand 66 below its top, at 176 + 66 = 242.
        // Panel3 then spans from 176 to the bottom of the totals, a height of 110.
        const int yPanel = StringGrid1->isVisible() || Trave().NGruppi == 0 ? StringGrid1->y() + StringGrid1->height() + 6
                                                                          : StringGrid1->y() + 66;
        Panel2->setGeometry(XGriglia, yPanel, w, 44);
        Panel3->setGeometry(XGriglia, YGriglia, w, yPanel + 44 - YGriglia);
        Label20->setGeometry(0, 0, w, Panel3->height());
        basso = yPanel + 44;
        larghezza = std::max(larghezza, XGriglia + w + 8);
    } else {
        StringGrid2->move(0, 0);
        Button5->setGeometry(StringGrid2->width() + 6, 0, 90, 25);
        Button6->setGeometry(StringGrid2->width() + 6, 30, 90, 25);
        Panel4->resize(StringGrid2->width() + 100, std::max(StringGrid2->height(), 60));
        basso = Panel4->y() + Panel4->height();
        larghezza = std::max(larghezza, XGriglia + Panel4->width() + 8);
    }
    larghezza = std::max(larghezza, Button7->x() + Button7->width() + 6);
    // The sheath switch stands right of the mode buttons: its whole caption shows.
    CheckBox1->resize(std::max(CheckBox1->sizeHint().width(), 240), CheckBox1->height());
    // The switch starts at x 340 and is at least 240 wide, so whenever it is shown the dialog is
    // at least 586 wide.
    if (!CheckBox1->isHidden()) larghezza = std::max(larghezza, CheckBox1->x() + CheckBox1->width() + 6);
    const int y = basso + 6, gap = 80 / 8;
    // Centres the two buttons with 10 between them: at a width of 460 they start at 145 and 235.
    Button1->setGeometry(larghezza / 2 - 80 - gap / 2, y, 80, 25);
    Button2->setGeometry(larghezza / 2 + gap / 2, y, 80, 25);
    setFixedSize(larghezza, y + 25 + 6);
    Label23->setGeometry(0, 40, larghezza, y - 40);
}

// Checks the widgets and stores them in the current group. Levels and deviation data are read into
// local copies and stored after the last check, so a false result leaves the working copy as it
// was. With no group there is nothing to read and the answer is true.
bool TfrmPretesi::LeggiControlli() {
    TrefoliTrave& t = Trave();
    if (t.NGruppi == 0 || GruppoCorrente < 1) return true;
    // Hidden fields are not checked, so the user is never stopped by an entry that the current
    // mode does not show.
    if (Edit2->isVisible() && !suite::ControllaEditNonNegativo(*Edit2)) return false;
    if (Edit3->isVisible() && !suite::ControllaEditReale(*Edit3)) return false;
    const bool dritto = Rettilineo();
    const bool simm = CheckBox1->isChecked();
    suite::StringGrid& g = *StringGrid1;
    const MascheraTrefoli& m = programma_.progetto.MascheraTrefoliPref[static_cast<std::size_t>(TraveCorrente)];
    const int n = Livelli();
    UpTo<LivelloGruppoTrefoli, MaxLivelliMaschera> livelli = t.Livelli[static_cast<std::size_t>(GruppoCorrente)];
    if (dritto) {
        for (int r = 1; r <= n && r < g.RowCount(); ++r) {
            LivelloGruppoTrefoli& l = livelli[static_cast<std::size_t>(n + 1 - r)];
            double z = 0;
            // Z is read just to check the cell; the value belongs to the template and is not
            // stored.
            if (!LeggiCellaReale(g, 1, r, z) || !LeggiCellaIntera(g, 3, r, l.Strands) ||
                !LeggiCellaIntera(g, 4, r, l.Sheathed) || !LeggiCellaReale(g, 5, r, l.SheathLength))
                return false;
            // In the symmetric layout these columns do not exist, so the local copy keeps the
            // earlier values and they reappear when the switch is turned off.
            if (!simm && (!LeggiCellaReale(g, 6, r, l.LeftSheathDistance) || !LeggiCellaIntera(g, 7, r, l.RightSheathed) ||
                          !LeggiCellaReale(g, 8, r, l.RightSheathLength) ||
                          !LeggiCellaReale(g, 9, r, l.RightSheathDistance)))
                return false;
            // A level cannot take more strands than the template has holes there: with 10 holes,
            // 10 is accepted and 11 is refused. The cursor goes to the offending cell and gets the
            // focus back after the message.
            if (l.Strands > m.NForiLivello[static_cast<std::size_t>(n + 1 - r)]) {
                g.SetCurrent(3, r);
                suite::Bip();
                suite::MostraErrore(suite::TestoNumerato("0629Numero trefoli eccessivo"));
                g.setFocus(Qt::OtherFocusReason);
                return false;
            }
        }
    }
    GuaineTrefoliGruppo d = t.Deviazione[static_cast<std::size_t>(GruppoCorrente)];
    if (!dritto) {
        suite::StringGrid& q = *StringGrid2;
        // The header and the closing row are not points, so 5 rows mean 3 points.
        d.NPoints = std::clamp(q.RowCount() - 2, 0, MaxPuntiDeviazione);
        for (int i = 1; i <= d.NPoints; ++i) {
            Point3& pt = d.Points[static_cast<std::size_t>(i)];
            if (!LeggiCellaReale(q, 1, i, pt.X) || !LeggiCellaReale(q, 2, i, pt.Y) || !LeggiCellaReale(q, 3, i, pt.Z))
                return false;
        }
        d.Deviated = SpinEdit1->value();
        d.JackingLeft = RadioButton3->isChecked();
        d.Friction = RealeDigitato(Edit3->text()).value_or(0);
    }
    // No check can fail from here on, so the fields are stored together.
    GruppoTrefoliProgetto& gr = t.Gruppi[static_cast<std::size_t>(GruppoCorrente)];
    gr.Description = Edit1->text().toStdString();
    gr.StrandType = ComboBox1->currentText().toStdString();
    // An unselected steel list keeps the group's steel.
    if (ComboBox2->currentIndex() >= 0) gr.Material = ComboBox2->currentIndex() + 1;
    gr.InitialStress = RealeDigitato(Edit2->text()).value_or(0);
    gr.Straight = dritto;
    // The symmetry switch belongs to the beam, so storing it from one group changes it for the
    // beam's other groups too.
    t.Simmetriche = simm;
    // Just the data of the active mode is replaced; the other mode keeps what was stored before.
    if (dritto)
        t.Livelli[static_cast<std::size_t>(GruppoCorrente)] = livelli;
    else
        t.Deviazione[static_cast<std::size_t>(GruppoCorrente)] = d;
    return true;
}

void TfrmPretesi::CambioTrave(int nuova) {
    if (!suite::Condivisi().GestoriAttivi) return;
    // If the entries are refused the selector goes back to the beam still on screen. A range with
    // a single value offers no other beam, so it is treated the same way.
    if (SpinEdit3->minimum() == SpinEdit3->maximum() || !LeggiControlli()) {
        ImpostaSelettore(*SpinEdit3, SpinEdit3->maximum(), vecchiaTrave_);
        return;
    }
    // Assigned after LeggiControlli, which stores under the current number; changing it earlier
    // would write the old beam's entries into the new one.
    TraveCorrente = vecchiaTrave_ = nuova;
    AggiornaControlli();
    AggiornaTotali();
}

// Works as CambioTrave does, for the groups of one beam: store the group on screen, or restore its
// number in the selector if it is refused, and then load the new one.
void TfrmPretesi::CambioGruppo(int nuovo) {
    if (!suite::Condivisi().GestoriAttivi) return;
    if (SpinEdit2->minimum() == SpinEdit2->maximum() || !LeggiControlli()) {
        ImpostaSelettore(*SpinEdit2, SpinEdit2->maximum(), vecchioGruppo_);
        return;
    }
    GruppoCorrente = vecchioGruppo_ = nuovo;
    AggiornaControlli();
    AggiornaTotali();
    RapportoTensione();
}

void TfrmPretesi::Button3Click() {
    TrefoliTrave& t = Trave();
    if (t.NGruppi >= MaxGruppiTrefoli) {
        suite::Bip();
        return;
    }
    // Saves the group on screen first, since AggiornaControlli will overwrite the widgets. If it
    // is refused, no group is added.
    if (!LeggiControlli()) return;
    const ProgettoKOLV& p = programma_.progetto;
    const int g = ++t.NGruppi;
    const auto G = static_cast<std::size_t>(g);
    GruppoTrefoliProgetto nuovo;
    NomeTrefolo(p.MascheraTrefoliPref[static_cast<std::size_t>(TraveCorrente)].ChiusuraMaschera, nuovo.StrandType);
    nuovo.Material = 1;
    // Uses steel 1 to match the Material set above: a strength of 1600 gives an initial stress of
    // 1200.
    nuovo.InitialStress = 0.75 * p.AcciaioPrec[1].Fp1k;
    nuovo.Straight = true;
    t.Gruppi[G] = nuovo;
    // Deleting a group leaves its old data in the freed slot, so levels and deviation data are
    // reset before the slot is used again.
    t.Livelli[G] = {};
    t.Deviazione[G] = GuaineTrefoliGruppo{};
    t.Deviazione[G].Friction = 0.2;
    GruppoCorrente = g;
    AggiornaControlli();
    AggiornaTotali();
}

// Removes the current group without reading the widgets, so an invalid entry in it cannot block
// the deletion. Later groups move down in the three parallel arrays: deleting group 2 of 4 moves 3
// to 2 and 4 to 3, and the former group 3 is then shown.
void TfrmPretesi::Button4Click() {
    TrefoliTrave& t = Trave();
    if (t.NGruppi == 0) {
        suite::Bip();
        return;
    }
    for (int g = GruppoCorrente; g < t.NGruppi; ++g) {
        const auto G = static_cast<std::size_t>(g);
        t.Gruppi[G] = t.Gruppi[G + 1];
        t.Livelli[G] = t.Livelli[G + 1];
        t.Deviazione[G] = t.Deviazione[G + 1];
    }
    // Deleting the last group selects the one before it, or 0 if it was the only one. The test
    // needs the old count, so it comes before the decrement.
    if (GruppoCorrente == t.NGruppi) --GruppoCorrente;
    --t.NGruppi;
    AggiornaControlli();
    AggiornaTotali();
}

void TfrmPretesi::Button5Click() {
    suite::StringGrid& q = *StringGrid2;
    // Two rows are not points, so this limit is reached when the grid already holds
    // MaxPuntiDeviazione points.
    if (q.RowCount() >= MaxPuntiDeviazione + 2) {
        suite::Bip();
        return;
    }
    const int n = q.RowCount() - 2;
    // The closing row is allowed as a position, so a point can be added after the last: with 3
    // points the row can be 1 to 4.
    const int r = std::clamp(q.Row(), 1, n + 1);
    ApriRiga(q, n, r, 3);
    RigheGriglia(q, n + 1, {});
    suite::DimensionaGriglia(q, 5);
}

void TfrmPretesi::Button6Click() {
    suite::StringGrid& q = *StringGrid2;
    const int n = q.RowCount() - 2;
    // A result of 0 ends the method with the row count unchanged. The number of points was taken
    // before this call.
    if (ChiudiRigaCorrente(q, 3) == 0) return;
    RigheGriglia(q, n - 1, {});
    suite::DimensionaGriglia(q, 5);
}

// Opens the full row of group controls. AggiornaControlli also calls it for beams with two or more
// groups; selector and delete button appear only if there is a group to act on.
void TfrmPretesi::Button7Click() {
    Button7->hide();
    const bool gruppo = Trave().NGruppi > 0;
    Label10->setVisible(gruppo);
    SpinEdit2->setVisible(gruppo);
    Button3->show();
    Button4->setVisible(gruppo);
}

// Stores the group on screen, then writes the working copy of each beam to the project, including
// beams that were not displayed. A refused entry stops it before the project is touched.
void TfrmPretesi::Button1Click() {
    if (!LeggiControlli()) return;
    ProgettoKOLV& p = programma_.progetto;
    const ImpostazioniKOLV& cat = programma_.impostazioni;
    for (int b = 1; b <= std::clamp(p.NPref, 0, MaxPref); ++b) {
        const auto B = static_cast<std::size_t>(b);
        const TrefoliTrave& t = Copia[B];
        // Taken from beam b's own template, because Livelli() answers for the current beam only.
        const int livelli = std::clamp(p.MascheraTrefoliPref[B].NLivelliMaschera, 0, MaxLivelliMaschera);
        p.NGruppiTrefoli[B] = t.NGruppi;
        p.GuaineSimmetriche[B] = t.Simmetriche;
        for (int g = 1; g <= t.NGruppi; ++g) {
            const auto G = static_cast<std::size_t>(g);
            // The area is not edited here, so the project's value is set aside before the whole
            // group is overwritten. It is replaced when the type name is found in the catalogue,
            // and becomes 0 when the group has no type.
            const double area = p.GruppoTrefoli[B][G].Area;
            p.GruppoTrefoli[B][G] = t.Gruppi[G];
            GruppoTrefoliProgetto& gr = p.GruppoTrefoli[B][G];
            gr.Area = area;
            if (gr.StrandType.empty()) {
                gr.Area = 0;
            } else {
                for (int i = 1; i <= cat.NTipiTrefolo && i < static_cast<int>(cat.NomeTipoTrefolo.size()); ++i)
                    if (cat.NomeTipoTrefolo[static_cast<std::size_t>(i)] == gr.StrandType) {
                        gr.Area = cat.AreaTipoTrefolo[static_cast<std::size_t>(i)];
                        break;
                    }
            }
            const GuaineTrefoliGruppo& d = t.Deviazione[G];
            GuaineTrefoliGruppo& dp = p.GuaineTrefoli[B][G];
            dp.Deviated = d.Deviated, dp.JackingLeft = d.JackingLeft, dp.Friction = d.Friction, dp.NPoints = d.NPoints;
            // Points beyond NPoints are not copied, so the project keeps its earlier values there;
            // the count stored above tells how many are in use.
            for (int i = 1; i <= std::clamp(d.NPoints, 0, MaxPuntiDeviazione); ++i)
                dp.Points[static_cast<std::size_t>(i)] = d.Points[static_cast<std::size_t>(i)];
            for (int k = 1; k <= livelli; ++k)
                p.LivelliTrefoli[B].Gruppi[G][static_cast<std::size_t>(k)] = t.Livelli[G][static_cast<std::size_t>(k)];
        }
        // Runs once the beam's groups and levels are in the project, because it works from the
        // project and not from the copy.
        AggiornaDisposizioneTrefoli(p, b);
    }
    Conferma();
}

}  // namespace kolv
