// The data panels of the main window (PannelliDatiDORVAN, panels half): the
// controls beside the tables, the material lists, the section generation and
// the tool bar's snap, viewfinder and bar-diameter controls.
#include "dorvan/gui/PannelliDORVAN.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <cmath>

#include "dorvan/core/MaterialiDORVAN.h"
#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/input/MouseEditing.h"
#include "dorvan/input/SezioneGenerata.h"
#include "foundation/GeneralProc.h"
#include "foundation/GrafA.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/DalPrimoCarattere.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/QtCanvas.h"
#include "foundation/gui/TestoQt.h"
#include "sections/ZurivovStato.h"

namespace dorvan {
namespace {

using suite::T;
using suite::Q;

/// Exit groups of the panels' boxes.
enum GruppoCasella : int { GruppoTesto = 0, GruppoEdit10, GruppoEdit8, GruppoEdit16, GruppoEdit19, GruppoEdit31 };

/// The boxes of the panels in the order LeggiPannelli reads them; the
/// section-2 boxes only when section 2 is enabled.
constexpr const char* OrdineLettura[] = {"Edit10", "Edit11", "Edit6",  "Edit7",  "Edit8",  "Edit9",  "Edit15",
                                         "Edit12", "Edit13", "Edit3",  "Edit4",  "Edit29", "Edit16", "Edit30",
                                         "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23",
                                         "Edit24", "Edit25", "Edit26", "Edit27", "Edit28", "Edit31", "Edit32",
                                         "Edit34", "Edit35"};
// LeggiPannelli skips these boxes while section 2 is off, so an unreadable text left in one of
// them does not block the reading. A new box of section 2 that is listed in OrdineLettura must be
// named here too.
bool CasellaSezione2(const QString& nome) {
    return nome == "Edit15" || nome == "Edit12" || nome == "Edit13" || nome == "Edit3" || nome == "Edit4";
}

// palette() gives a constant reference, so a copy is changed and set back. Just the WindowText
// colour is touched.
void ColoreTesto(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

/// The material of panel `pannello` (2 section 1, 3 section 2, 4 type A, 5 type B).
const char* NomiListe[] = {"", "ListBox1", "ListBox2", "ListBox3", "ListBox4"};
// These tables share the index k: 1 section 1, 2 section 2, 3 bars A, 4 bars B. Entry 0 is a
// filler that lets k be used unshifted. For k = 3 they give Edit45, Image72, GroupBox8 and
// Panel22.
const char* NomiNomi[] = {"", "Edit43", "Edit44", "Edit45", "Edit46"};
const char* NomiFrecce[] = {"", "Image70", "Image71", "Image72", "Image73"};
const char* NomiGruppi[] = {"", "GroupBox2", "GroupBox4", "GroupBox8", "GroupBox11"};
const char* PannelliMateriale[] = {"", "Panel3", "Panel4", "Panel22", "Panel27"};

}  // namespace

// Places pedice as a subscript at the right edge of etichetta, starting from half its height. The
// font is 4 points smaller but at least 1: 10 becomes 6, and 4 becomes 1. The position is taken
// from the present geometry of etichetta, so call this after that label has its final place and
// size.
void ImpostaPedice(QLabel& etichetta, QLabel& pedice, const QString& testo) {
    QFont f = pedice.font();
    f.setPointSize(std::max(etichetta.font().pointSize() - 4, 1));
    pedice.setFont(f);
    pedice.setText(testo);
    pedice.adjustSize();
    pedice.move(etichetta.x() + etichetta.width(),
                etichetta.y() + static_cast<int>(suite::Arrotonda(etichetta.height() / 2.0)));
}

// Sets the callbacks through which the panels reach the window and its dialogs, then builds the
// tables and the panels. The rest of the class calls the dialogs through these callbacks and not
// directly.
PannelliDatiDORVAN::PannelliDatiDORVAN(TfrmInputNDORVAN& finestra, ProgrammaDORVAN& programma)
    : QObject(&finestra), finestra_(finestra), programma_(programma) {
    suite::ImpostaTestoInputNonValido("0063Input non valido");
    AggiornaOutput = [this](bool a, bool b, bool c, bool d) { finestra_.AggiornaOutput(a, b, c, d); };
    RidisegnaInput = [this] { finestra_.PaintBox1->invalidate(); };
    // True only when the editor was accepted. A dialog that is not there counts as cancelled, and
    // GeneraSezione then changes nothing.
    MostraEditoreSezione = [this] {
        auto* editor = qobject_cast<QDialog*>(finestra_.Forma("TfrmZurivov"));
        return editor && editor->exec() == QDialog::Accepted;
    };
    // The tag tells the dialog which material it edits. The answer comes from the shared EsitoOK,
    // not from the value exec() returns.
    MostraDialogoMateriale = [this](bool acciaio, int tag) {
        auto* dialogo = qobject_cast<QDialog*>(finestra_.Forma(acciaio ? "TfrmDatiAcc" : "TfrmDatiCls"));
        if (!dialogo) return false;  // not built yet: the button only animates
        dialogo->setProperty("Tag", tag);
        dialogo->exec();
        return suite::Condivisi().EsitoOK;
    };
    MostraArmatureAutomatiche = [this](int tipo) {
        auto* d = qobject_cast<QDialog*>(finestra_.Forma("TfrmAutoArm"));
        if (!d) return;  // not built yet: the button only animates
        // The bar type is fixed by the panel that opened it.
        auto* a = d->findChild<QRadioButton*>("RadioButton1");
        auto* b = d->findChild<QRadioButton*>("RadioButton2");
        if (a && b) {
            (tipo == 1 ? a : b)->click();
            a->setEnabled(false);
            b->setEnabled(false);
        }
        // show() returns at once and gives no result, unlike the exec() of the two dialogs above.
        d->show();
    };
    CreaTabelle();
    CreaPannelli();
    // The tool-bar button of the section generation.
    if (QLabel* genera = finestra_.Immagine(4, 2)) genera->installEventFilter(this);
}

PannelliDatiDORVAN::~PannelliDatiDORVAN() = default;

// Looks in the data column first and then in the whole window, so a name found in both places
// gives the data column's control. The result is null when no widget has the name, and many
// callers use it untested, so a control must keep its name.
QWidget* PannelliDatiDORVAN::Controllo(const QString& nome) const {
    if (QWidget* w = finestra_.ScrollBox1->widget()->findChild<QWidget*>(nome)) return w;
    return finestra_.findChild<QWidget*>(nome);
}

// ------------------------------------------------------------ creation

QLineEdit* PannelliDatiDORVAN::NuovaCasella(QWidget* genitore, const char* nome, int gruppo) {
    auto* e = new QLineEdit(genitore);
    e->setObjectName(nome);
    // The focus events caught by this filter are what FiltroPannelli uses to remember the text on
    // entry and read the box on exit.
    e->installEventFilter(this);
    // A number wider than its box shows whole in a shorter form (an angle in
    // radians cut at the edge read as another angle); the box keeps and
    // reads the whole number.
    if (gruppo != GruppoTesto) suite::CampoDalPrimoCarattere(*e);
    // The two null entries are the accessors to the box's value. CreaPannelli fills them in once
    // the panels are built; the two text boxes keep them null.
    campi_.push_back({e, gruppo, nullptr, nullptr});
    return e;
}

QLabel* PannelliDatiDORVAN::NuovaEtichetta(QWidget* genitore, const char* nome, const QString& testo) {
    auto* l = new QLabel(testo, genitore);
    // A label created with an empty name cannot be found by Controllo; it is reached through its
    // parent's children.
    if (*nome) l->setObjectName(nome);
    return l;
}

// Builds the controls first, then ties each box to its value by name. The order matters: the tying
// loop goes through campi_, which NuovaCasella fills while the panels are being created.
void PannelliDatiDORVAN::CreaPannelli() {
    CreaDatiGenerali();
    for (int k = 1; k <= 4; ++k) CreaMateriale(k);
    CreaTaglioFessurazione();
    CreaBarra();
    CreaStriscia();
    // Where each box's value lives.
    struct Legame {
        const char* nome;
        // Each accessor returns a reference, so the same function serves to read and to write. The
        // lambdas capture nothing, which is what lets them convert to plain function pointers, and
        // the data are passed in at each call.
        double& (*reale)(DatiVerifica&);
        int& (*intero)(DatiVerifica&);
    };
    // Each entry has one accessor set and the other null: intero for the two counts, Edit19 and
    // Edit23, and reale for the rest. A new numeric box needs an entry here, because UscitaCasella
    // calls Reale without a test whenever Intero is null.
    const Legame legami[] = {
        {"Edit10", [](DatiVerifica& v) -> double& { return v.MaterialeSez1.GammaC; }, nullptr},
        {"Edit11", [](DatiVerifica& v) -> double& { return v.ParametriGenerali.AlphaCC; }, nullptr},
        {"Edit6", [](DatiVerifica& v) -> double& { return v.MaterialeSez1.PresollY1; }, nullptr},
        {"Edit8", [](DatiVerifica& v) -> double& { return v.MaterialeSez1.PresollSigma1; }, nullptr},
        {"Edit7", [](DatiVerifica& v) -> double& { return v.MaterialeSez1.PresollY2; }, nullptr},
        {"Edit9", [](DatiVerifica& v) -> double& { return v.MaterialeSez1.PresollSigma2; }, nullptr},
        {"Edit15", [](DatiVerifica& v) -> double& { return v.MaterialeSez2.CoeffOmogeneizzazione; }, nullptr},
        {"Edit12", [](DatiVerifica& v) -> double& { return v.MaterialeSez2.PresollY1; }, nullptr},
        {"Edit3", [](DatiVerifica& v) -> double& { return v.MaterialeSez2.PresollSigma1; }, nullptr},
        {"Edit13", [](DatiVerifica& v) -> double& { return v.MaterialeSez2.PresollY2; }, nullptr},
        {"Edit4", [](DatiVerifica& v) -> double& { return v.MaterialeSez2.PresollSigma2; }, nullptr},
        {"Edit29", [](DatiVerifica& v) -> double& { return v.MaterialeArmatureA.GammaS; }, nullptr},
        {"Edit16", [](DatiVerifica& v) -> double& { return v.MaterialeArmatureA.N; }, nullptr},
        {"Edit30", [](DatiVerifica& v) -> double& { return v.MaterialeArmatureB.GammaS; }, nullptr},
        {"Edit17", [](DatiVerifica& v) -> double& { return v.MaterialeArmatureB.N; }, nullptr},
        {"Edit18", [](DatiVerifica& v) -> double& { return v.MaterialeArmatureB.DeformazioneIniziale; }, nullptr},
        {"Edit19", nullptr, [](DatiVerifica& v) -> int& { return v.ParametriVerifiche.BracciStaffe; }},
        {"Edit20", [](DatiVerifica& v) -> double& { return v.ParametriVerifiche.DiametroStaffe; }, nullptr},
        {"Edit21", [](DatiVerifica& v) -> double& { return v.ParametriVerifiche.InclinazioneStaffe; }, nullptr},
        {"Edit22", [](DatiVerifica& v) -> double& { return v.ParametriVerifiche.PassoStaffe; }, nullptr},
        {"Edit23", nullptr, [](DatiVerifica& v) -> int& { return v.ParametriVerifiche.FerriPiegati; }},
        {"Edit24", [](DatiVerifica& v) -> double& { return v.ParametriVerifiche.DiametroPiegati; }, nullptr},
        {"Edit25", [](DatiVerifica& v) -> double& { return v.ParametriVerifiche.InclinazionePiegati; }, nullptr},
        {"Edit26", [](DatiVerifica& v) -> double& { return v.ParametriVerifiche.PassoPiegati; }, nullptr},
        {"Edit27", [](DatiVerifica& v) -> double& { return v.ParametriVerifiche.InclinazioneBielle; }, nullptr},
        {"Edit28", [](DatiVerifica& v) -> double& { return v.ParametriVerifiche.LarghezzaAnima; }, nullptr},
        {"Edit31", [](DatiVerifica& v) -> double& { return v.ParametriGenerali.WkFrequenti; }, nullptr},
        {"Edit32", [](DatiVerifica& v) -> double& { return v.ParametriGenerali.WkQuasiPerm; }, nullptr},
        {"Edit34", [](DatiVerifica& v) -> double& { return v.ParametriGenerali.Kt; }, nullptr},
        {"Edit35", [](DatiVerifica& v) -> double& { return v.ParametriGenerali.K1; }, nullptr},
    };
    // Boxes whose name is not in the table, the title Edit5 and the description Edit14, keep both
    // accessors null and are handled by their group.
    for (CampoPannello& c : campi_)
        for (const Legame& l : legami)
            if (c.Casella->objectName() == l.nome) {
                c.Reale = l.reale;
                c.Intero = l.intero;
            }
    // The filter on the panels brings their resize events to FiltroPannelli, which lays them out
    // again.
    for (int i = 1; i <= NumeroPannelliDatiDORVAN; ++i) {
        QFrame* p = finestra_.PannelloDati(NomiPannelliDati[static_cast<std::size_t>(i)]);
        p->installEventFilter(this);
    }
}

// Creates the controls of the general data without their final sizes, which DisponiPannello gives.
// The heights passed to move() for the options inside the two groups do count, because the layout
// keeps each one's y.
void PannelliDatiDORVAN::CreaDatiGenerali() {
    QFrame* p = finestra_.PannelloDati("Panel2");
    if (auto* titolo = p->findChild<QLabel*>("TitoloPanel2")) {
        titolo->setText(T("0292 dati generali "));
        ColoreTesto(titolo, QColor(192, 192, 192));
    }
    NuovaCasella(p, "Edit5", GruppoTesto);
    NuovaCasella(p, "Edit14", GruppoTesto);
    auto casella = [this](QWidget* g, const char* nome, const char* testo) {
        auto* c = new QCheckBox(T(testo), g);
        c->setObjectName(nome);
        // The clicked signal is not sent by setChecked, so filling the panel from the data does
        // not run ClickCasella; only the user's click does.
        connect(c, &QCheckBox::clicked, this, [this, c] { ClickCasella(c); });
        return c;
    };
    auto radio = [this](QWidget* g, const char* nome, const char* testo) {
        auto* r = new QRadioButton(T(testo), g);
        r->setObjectName(nome);
        connect(r, &QRadioButton::clicked, this, [this, r] { ClickCasella(r); });
        return r;
    };
    casella(p, "CheckBox11", "0297Abilita sezione 2");
    casella(p, "CheckBox8", "0298Abilita armature B");
    // Each pair of radio buttons has its own group box as parent. Qt makes buttons with the same
    // parent exclusive, so the choice of ultimate procedure does not clear the one of service
    // procedure.
    auto* slu = new QGroupBox(p);
    slu->setObjectName("GroupBox5");
    casella(slu, "CheckBox3", "0293VERIFICHE A ROTTURA")->move(6, 4);
    radio(slu, "RadioButton1", "0294VEVAZ - dominio N,Mx,My")->move(14, 24);
    radio(slu, "RadioButton2", "0296DOZIZOV - dominio Mx - 3 materiali")->move(14, 44);
    casella(slu, "CheckBox4", "0295Dominio Vy")->move(14, 64);
    auto* sle = new QGroupBox(p);
    sle->setObjectName("GroupBox6");
    casella(sle, "CheckBox5", "0299VERIFICHE TENSIONALI")->move(6, 4);
    radio(sle, "RadioButton3", "0300Pressofless. deviata")->move(14, 24);
    radio(sle, "RadioButton4", "0302Pressofless. retta - 4 materiali / 2 fasi")->move(14, 44);
    casella(sle, "CheckBox6", "0301Flessione retta forzata")->move(14, 64);
    auto* fess = new QGroupBox(p);
    fess->setObjectName("GroupBox7");
    casella(fess, "CheckBox7", "0303VERIFICHE A FESSURAZIONE")->move(6, 4);
    casella(p, "CheckBox12", "0304ricalcolo automatico");
}

// Builds one of the four material panels: k 1 and 2 are the concrete sections, 3 and 4 the bars A
// and B. The common part is the name box with its arrow and hidden list; the numeric boxes and
// buttons depend on k.
void PannelliDatiDORVAN::CreaMateriale(int k) {
    QFrame* p = finestra_.PannelloDati(PannelliMateriale[k]);
    const bool sezione = k <= 2;
    // Titles of the panels in their colours.
    const PreferenzeDORVAN& pr = programma_.preferenze;
    if (auto* titolo = p->findChild<QLabel*>(QString("Titolo") + PannelliMateriale[k])) {
        const char* nomi[] = {"", "Label24", "Label35", "Label36", "Label37"};
        // The title gets its final name here, and later code looks for that one: DisponiPannello
        // for Label24 and RiempiArmatureA for Label36.
        titolo->setObjectName(nomi[k]);
        // The sections take their fill colours and the bars a lightened form of theirs. All are
        // then darkened for the text: darker(130) divides the brightness by 1.3, so 200 becomes
        // about 153.
        const suite::Colore colori[] = {0, pr.Colori[ColoreRiempimentoSez1], pr.Colori[ColoreRiempimentoSez2],
                                        suite::GrafA::SchiarisciColore(pr.Colori[ColoreArmatureA]),
                                        suite::GrafA::SchiarisciColore(pr.Colori[ColoreArmatureB])};
        ColoreTesto(titolo, suite::ColoreQt(colori[k]).darker(130));
        const char* testi[] = {"", "0305 sezione di calcestruzzo ", "0314 sezione getto in opera ", "0377 armature",
                               "0319 armature B "};
        titolo->setText(T(testi[k]));
    }
    auto* g = new QGroupBox(T("0307parametri del materiale"), p);
    g->setObjectName(NomiGruppi[k]);
    // Without tracking, Qt sends move events only while a button is held. FiltroPannelli needs the
    // plain moves to close an open list when the pointer passes over the group.
    g->setMouseTracking(true);
    g->installEventFilter(this);
    gruppiMateriale_[static_cast<std::size_t>(k)] = g;
    const char* etichette[] = {"", "Label1", "Label14", "Label19", "Label21"};
    NuovaEtichetta(g, etichette[k], T("0204materiale"))->move(6, 20);
    auto* nome = new QLineEdit(g);
    nome->setObjectName(NomiNomi[k]);
    // The name cannot be typed. It changes through the list, so that the values belonging to the
    // material are set together with it.
    nome->setReadOnly(true);
    nome->setGeometry(70, 18, 100, 20);
    nomiMateriale_[static_cast<std::size_t>(k)] = nome;
    auto* freccia = new QLabel("\u25BE", g);
    freccia->setObjectName(NomiFrecce[k]);
    freccia->setAlignment(Qt::AlignCenter);
    freccia->setFrameShape(QFrame::Panel);
    freccia->setGeometry(170, 18, 18, 20);
    freccia->installEventFilter(this);
    frecce_[static_cast<std::size_t>(k)] = freccia;
    auto* lista = new QListWidget(g);
    lista->setObjectName(NomiListe[k]);
    // Stays hidden until MostraLista puts it over the name box and the arrow.
    lista->hide();
    liste_[static_cast<std::size_t>(k)] = lista;
    connect(lista, &QListWidget::itemClicked, this, [this, k, lista](QListWidgetItem* i) { ListaClick(k, lista->row(i)); });
    // One line of the group: caption, optional symbol and box. The symbol is named after its box,
    // such as SimboloEdit10, so that DisponiPannello can find it and keep it beside the box. The x
    // of the box is provisional, while its y is kept by the layout.
    auto riga = [&](const char* etichetta, const QString& testo, const char* simbolo, const char* edit, int gruppo, int y) {
        NuovaEtichetta(g, etichetta, testo)->move(6, y + 2);
        if (*simbolo) NuovaEtichetta(g, "", QString::fromUtf8(simbolo))->setObjectName(QString("Simbolo") + edit);
        NuovaCasella(g, edit, gruppo)->move(120, y);
    };
    auto casella = [this](QWidget* gen, const char* nomeC, const char* testo) {
        auto* c = new QCheckBox(T(testo), gen);
        c->setObjectName(nomeC);
        connect(c, &QCheckBox::clicked, this, [this, c] { ClickCasella(c); });
        return c;
    };
    if (sezione) {
        casella(g, k == 1 ? "CheckBox1" : "CheckBox2", "0306reagente a trazione")->move(6, 38);
        if (k == 1) {
            riga("Label17", T("0308coeff. sicurezza materiale"), "\u03B3", "Edit10", GruppoEdit10, 58);
            riga("Label13", T("0309coeff. carichi lunga durata"), "\u03B1", "Edit11", GruppoEdit10, 80);
        } else {
            riga("Label18", T("0315coeff. omogeneizz. con sez.1"), "", "Edit15", GruppoEdit16, 58);
        }
        auto* pre = new QGroupBox(T("0311presollecitazione"), p);
        pre->setObjectName(k == 1 ? "GroupBox1" : "GroupBox3");
        // Each row holds a position and its stress, and the names do not follow the order of their
        // numbers. For section 2, second row (k = 2, r = 1), the indices 2 and 3 give Edit13 and
        // Edit4.
        const char* edits[2][4] = {{"Edit6", "Edit8", "Edit7", "Edit9"}, {"Edit12", "Edit3", "Edit13", "Edit4"}};
        for (int r = 0; r < 2; ++r) {
            NuovaEtichetta(pre, "", "y")->move(6, 18 + 22 * r);
            NuovaCasella(pre, edits[k - 1][2 * r], GruppoEdit8)->move(20, 16 + 22 * r);
            NuovaEtichetta(pre, "", "\u03C3")->move(110, 18 + 22 * r);
            NuovaCasella(pre, edits[k - 1][2 * r + 1], GruppoEdit8)->move(124, 16 + 22 * r);
        }
        for (QLineEdit* e : pre->findChildren<QLineEdit*>()) e->resize(80, 20);
        // Generation of the section and its material dialog.
        auto* genera = CreaPulsante(p, k == 1 ? "Image1" : "Image26", k == 1 ? 11 : 18, 20, 20, "\u25B1");
        genera->setToolTip(T("0312generazione sezione"));
        // The buttons of both section panels start the same generation, which takes its starting
        // values from section 1.
        connect(genera, &PulsanteImmagine::Premuto, this, [this] { GeneraSezione(); });
        // The numbers 14 and 17 also stand in the table of ApriMateriale, which uses them to press
        // the button; change them together.
        auto* materiale = CreaPulsante(p, k == 1 ? "Image4" : "Image11", k == 1 ? 14 : 17, 20, 20, "M");
        materiale->setToolTip(T("0313parametri materiale"));
        connect(materiale, &PulsanteImmagine::Premuto, this, [this, k] { ApriMateriale(false, k); });
        // The name of the generated section has a label only in the first panel. RiempiSezione1
        // and DisponiPannello use Label6 untested, so this panel must be created before either of
        // them runs.
        if (k == 1) {
            Label6 = new QLabel(p);
            Label6->setObjectName("Label6");
        }
    } else {
        const bool a = k == 3;
        riga(a ? "Label56" : "Label59", T("0308coeff. sicurezza materiale"), "\u03B3", a ? "Edit29" : "Edit30", GruppoEdit10, 42);
        riga(a ? "Label20" : "Label22", T("0315coeff. omogeneizz. con sez.1"), "", a ? "Edit16" : "Edit17", GruppoEdit16, 66);
        // The imposed initial strain belongs to bars B alone, so panel 4 has one row more, and
        // DisponiPannello gives its group a greater height.
        if (!a) riga("Label23", T("0320Deformazione iniziale imposta"), "", "Edit18", GruppoEdit10, 90);
        auto* genera = CreaPulsante(p, a ? "Image29" : "Image35", a ? 23 : 26, 20, 20, "#");
        genera->setToolTip(T("0318generazione armature"));
        connect(genera, &PulsanteImmagine::Premuto, this, [this, a] { ApriArmatureAutomatiche(a ? 1 : 2); });
        auto* materiale = CreaPulsante(p, a ? "Image34" : "Image38", a ? 35 : 36, 20, 20, "M");
        materiale->setToolTip(T("0313parametri materiale"));
        // The tag counts within the steels, 1 for A and 2 for B; ApriMateriale adds 2 to get back
        // to k.
        connect(materiale, &PulsanteImmagine::Premuto, this, [this, a] { ApriMateriale(true, a ? 1 : 2); });
    }
    // The name box is left out because it is wider than the numbers and already has its geometry.
    for (QLineEdit* e : g->findChildren<QLineEdit*>())
        if (e != nome) e->resize(70, 20);
    // The symbols are recognised by the start of their name, the same test the layout uses to tell
    // them from captions.
    for (QLabel* l : g->findChildren<QLabel*>())
        if (l->objectName().startsWith("Simbolo")) {
            QFont f = l->font();
            f.setPointSize(11);
            l->setFont(f);
        }
}

// Builds the shear panel and the crack panel. The shear panel has the stirrups, the bent bars and
// two optional values with a check box each; the crack panel has four limits and coefficients.
void PannelliDatiDORVAN::CreaTaglioFessurazione() {
    QFrame* taglio = finestra_.PannelloDati("Panel41");
    if (auto* titolo = taglio->findChild<QLabel*>("TitoloPanel41")) {
        titolo->setObjectName("Label38");
        ColoreTesto(titolo, suite::ColoreQt(suite::GrafA::SchiarisciColore(suite::RGB(128, 128, 0))).darker(150));
    }
    auto* staffe = new QGroupBox(T("0322staffe"), taglio);
    staffe->setObjectName("GroupBox9");
    auto* piegati = new QGroupBox(T("0327ferri piegati"), taglio);
    piegati->setObjectName("GroupBox10");
    // The y given here is kept by DisponiPannello, which recomputes the x and the width of the
    // boxes and the width of the captions.
    auto riga = [this](QWidget* g, const QString& testo, const char* edit, int y, int gruppo) {
        NuovaEtichetta(g, "", testo)->move(6, y + 2);
        NuovaCasella(g, edit, gruppo)->setGeometry(150, y, 70, 20);
    };
    riga(staffe, T("0323numero bracci staffe"), "Edit19", 20, GruppoEdit19);
    riga(staffe, T("0324diametro staffe") + " [mm]", "Edit20", 44, GruppoEdit19);
    riga(staffe, T("0325inclinazione staffe"), "Edit21", 68, GruppoEdit19);
    riga(staffe, T("0326passo staffe"), "Edit22", 92, GruppoEdit19);
    riga(piegati, T("0328n. ferri piegati per posizione"), "Edit23", 20, GruppoEdit19);
    riga(piegati, T("0329diametro ferri piegati") + " [mm]", "Edit24", 44, GruppoEdit19);
    riga(piegati, T("0330inclinazione ferri piegati"), "Edit25", 68, GruppoEdit19);
    riga(piegati, T("0331passo ferri piegati"), "Edit26", 92, GruppoEdit19);
    // The five strings are the check box, its text, the box, the label and the first text of that
    // label. The theta of Label44 lasts until RiempiParametriTaglio replaces it with the angle
    // unit in brackets.
    for (auto [nome, testo, edit, etichetta, simbolo] :
         {std::tuple{"CheckBox9", "0332inclinazione bielle compresse", "Edit27", "Label44", "\u03B8"},
          std::tuple{"CheckBox10", "0333larghezza anima", "Edit28", "Label76", "bw"}}) {
        auto* c = new QCheckBox(T(testo), taglio);
        c->setObjectName(nome);
        connect(c, &QCheckBox::clicked, this, [this, c] { ClickCasella(c); });
        NuovaCasella(taglio, edit, GruppoEdit19)->resize(70, 20);
        NuovaEtichetta(taglio, etichetta, QString::fromUtf8(simbolo));
    }
    QFrame* fess = finestra_.PannelloDati("Panel42");
    if (auto* titolo = fess->findChild<QLabel*>("TitoloPanel42")) {
        titolo->setObjectName("Label39");
        titolo->setText(T("0334 parametri fessurazione "));
        ColoreTesto(titolo, suite::ColoreQt(programma_.preferenze.Colori[ColoreFessureSez1]));
    }
    // The captions fall at 25, 42, 59 and 76. DisponiPannello places the boxes with the same start
    // of 24 and step of 17, so the two loops must be changed together.
    int y = 24;
    for (auto [edit, testo] : {std::pair{"Edit31", T("0335Ampiezza limite fessure per comb. Frequenti")},
                               std::pair{"Edit32", T("0336Ampiezza limite fessure per comb. Quasi Permanenti")},
                               std::pair{"Edit34", "Kt " + T("0337fattore dipendente dalla durata del carico")},
                               std::pair{"Edit35", "K1 " + T("0338coefficiente aderenza armatura")}}) {
        NuovaEtichetta(fess, "", testo)->move(6, y + 1);
        NuovaCasella(fess, edit, GruppoEdit31)->resize(70, 18);
        y += 17;
    }
}

// Builds the tool-bar controls for snap, viewfinder and bar diameter. They are made without
// NuovaCasella, so they are not in campi_: they act at each change of their text or value and not
// when the focus leaves them.
void PannelliDatiDORVAN::CreaBarra() {
    QWidget* snap = finestra_.PannelloBarra("Panel14");
    NuovaEtichetta(snap, "Label15", "Snap")->move(4, 2);
    auto* edit1 = new QLineEdit(snap);
    edit1->setObjectName("Edit1");
    edit1->setToolTip("[L]");
    edit1->setGeometry(4, 16, 80, 20);
    // textChanged is also sent when the program sets the text, which is why Edit1Change and
    // Edit2Change test GestoriAttivi first.
    connect(edit1, &QLineEdit::textChanged, this, &PannelliDatiDORVAN::Edit1Change);
    QWidget* mirino = finestra_.PannelloBarra("Panel15");
    NuovaEtichetta(mirino, "Label16", "Mirino")->move(4, 2);
    auto* edit2 = new QLineEdit(mirino);
    edit2->setObjectName("Edit2");
    edit2->setGeometry(4, 16, 60, 20);
    connect(edit2, &QLineEdit::textChanged, this, &PannelliDatiDORVAN::Edit2Change);
    trackBar1_ = new QSlider(Qt::Horizontal, mirino);
    trackBar1_->setObjectName("TrackBar1");
    // The slider counts lengths in the base unit; TrackBar1Change multiplies its value by the
    // length factor to get the current one.
    trackBar1_->setRange(0, 50);
    trackBar1_->setTickInterval(5);
    trackBar1_->setTickPosition(QSlider::TicksBelow);
    trackBar1_->setGeometry(66, 8, 80, 28);
    trackBar1_->setFocusPolicy(Qt::NoFocus);  // TrackBar1Enter: the box takes the focus
    connect(trackBar1_, &QSlider::valueChanged, this, &PannelliDatiDORVAN::TrackBar1Change);
    connect(trackBar1_, &QSlider::sliderPressed, edit2, [edit2] { edit2->setFocus(); });
    QWidget* diametro = finestra_.PannelloBarra("Panel44");
    NuovaEtichetta(diametro, "", "\u00D8")->move(4, 12);
    auto* spin = new QSpinBox(diametro);
    spin->setObjectName("SpinEdit1");
    // The box limits the diameter to 0 to 50 mm, including values set by RiempiBarra.
    spin->setRange(0, 50);
    spin->setToolTip("[mm]");
    spin->setGeometry(18, 8, 48, 24);
    connect(spin, &QSpinBox::valueChanged, this, &PannelliDatiDORVAN::SpinEdit1Change);
    diametro->hide();  // shown only while bars are placed with the mouse
    // The splitter: while it is dragged the drawing is redrawn without its
    // grid (the flag lasts one drawing, so every move sets it again); when it
    // is let go the drawing is redrawn whole.
    connect(finestra_.Splitter1, &QSplitter::splitterMoved, this, [this] { Splitter1CanResize(); });
    // handle(1) is the bar between the first and the second widget. Its press and release are
    // caught here because splitterMoved tells nothing about the end of a drag.
    finestra_.Splitter1->handle(1)->installEventFilter(this);
}

void PannelliDatiDORVAN::Splitter1CanResize() { programma_.stato.VistaInMovimento = true; }

// Runs when the splitter is let go. It updates the look of the handle, then ends the reduced
// drawing and asks for a whole one.
void PannelliDatiDORVAN::Splitter1Moved() {
    // Bevelled while the space right of it is below its minimum size.
    QSplitterHandle* maniglia = finestra_.Splitter1->handle(1);
    // The style property is rewritten only when its value changes, which spares a repaint of the
    // handle at each release.
    const bool smussata = finestra_.Panel57->width() < MinimoPannelloDati;
    if (maniglia->property("smussata").toBool() != smussata) {
        maniglia->setProperty("smussata", smussata);
        maniglia->update();
    }
    // The flag is cleared before the repaint is asked for, or the last drawing would again come
    // without its grid.
    programma_.stato.VistaInMovimento = false;
    RidisegnaInput();
}

// Panel56 is added to the layout that Panel57 already has, so that layout must exist before the
// panels are built.
void PannelliDatiDORVAN::CreaStriscia() {
    // The strip right of the column: up arrow, the scrolling strip, down arrow.
    auto* panel56 = new QWidget(finestra_.Panel57);
    panel56->setObjectName("Panel56");
    panel56->setFixedWidth(14);
    auto* colonna = new QVBoxLayout(panel56);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    auto freccia = [&](const char* nome, const char* simbolo) {
        auto* l = new QLabel(QString::fromUtf8(simbolo), panel56);
        l->setObjectName(nome);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedHeight(14);
        // A QLabel has no clicked signal, so the presses on the arrows and on the strip are
        // handled in FiltroPannelli.
        l->installEventFilter(this);
        return l;
    };
    colonna->addWidget(freccia("Image59", "\u25B4"));
    auto* striscia = new QLabel(panel56);
    striscia->setObjectName("Image61");
    striscia->setFrameShape(QFrame::Panel);
    striscia->installEventFilter(this);
    // The stretch of 1 gives the strip the height left over by the two arrows, each fixed at 14.
    colonna->addWidget(striscia, 1);
    colonna->addWidget(freccia("Image60", "\u25BE"));
    finestra_.Panel57->layout()->addWidget(panel56);
}

// ------------------------------------------------------------ layout

void PannelliDatiDORVAN::DisponiPannello(QFrame* p) {
    // Each position is computed from the present width, so the method can be called at any time
    // after the controls exist: at each resize, and by the fillers of the material panels once
    // their texts have changed.
    const int w = p->width();
    const QString nome = p->objectName();
    if (nome == "Panel2") {
        // The right column has a fixed width and the title and description take the rest, never
        // under 60: a panel 400 wide gives them 400 - 170 - 12 = 218.
        const int destra = 170;
        Controllo("Edit5")->setGeometry(4, 26, std::max(w - destra - 12, 60), 20);
        Controllo("Edit14")->setGeometry(4, 50, std::max(w - destra - 12, 60), 20);
        Controllo("CheckBox11")->setGeometry(w - destra, 26, destra - 4, 20);
        Controllo("CheckBox8")->setGeometry(w - destra, 50, destra - 4, 20);
        // The ultimate and service groups one above the other, each the
        // panel's width: side by side their option texts were cut at the
        // default window size. The crack widths and the automatic
        // recalculation below them.
        const int meta = (w - 12) / 2;
        // The heights are chained by hand: this group ends at 160, the next runs from 162 to 248
        // and the crack group starts at 250. A change in one must be carried to those below it.
        Controllo("GroupBox5")->setGeometry(4, 74, w - 8, 86);
        Controllo("GroupBox6")->setGeometry(4, 162, w - 8, 86);
        for (const char* nome : {"RadioButton1", "RadioButton2", "CheckBox4", "RadioButton3", "RadioButton4", "CheckBox6"}) {
            QWidget* c = Controllo(nome);
            // The row set when the control was created is kept; the width follows the group, less
            // 14 on the left and 6 on the right.
            c->setGeometry(14, c->y(), w - 8 - 20, 20);
        }
        for (const char* nome : {"CheckBox3", "CheckBox5"}) Controllo(nome)->setGeometry(6, 4, w - 8 - 12, 20);
        // Half of the panel, or more when the check box needs it for its text in the current
        // language and font.
        const int fessure = std::max(meta, Controllo("CheckBox7")->sizeHint().width() + 14);
        Controllo("GroupBox7")->setGeometry(4, 250, fessure, 22);
        Controllo("CheckBox7")->setGeometry(6, 1, fessure - 8, 20);
        // Takes what is left beside the cracks. With w = 400 and fessure = 194 it starts at 206
        // and is 190 wide, ending 4 short of the panel's edge.
        Controllo("CheckBox12")->setGeometry(12 + fessure, 251, std::max(w - 16 - fessure, 20), 20);
        return;
    }
    // Finds which material panel this is; after laying it out the method returns, so the tests
    // below the loop are for the other panels.
    for (int k = 1; k <= 4; ++k) {
        if (nome != PannelliMateriale[k]) continue;
        QGroupBox* g = gruppiMateriale_[static_cast<std::size_t>(k)];
        const int larghezza = LarghezzaGruppoMateriale(nome, w);
        // The width of the number boxes. LarghezzaGruppoMateriale uses the same formula inside its
        // own sum, so both must change together or the captions lose the space reserved for them.
        // With w = 400 it is (220 - 8) / 4 = 53.
        const int we = std::clamp((static_cast<int>(suite::Arrotonda(0.55 * w)) - 8) / 4, 30, 80);
        // The group is set against the right edge, 4 pixels in, which leaves the left part of the
        // panel free.
        const int x = w - 4 - larghezza;
        // The heights follow the rows each panel has: two numbers and a check box for section 1,
        // one number fewer for section 2, two numbers for bars A and three for bars B.
        const int altezza = k <= 2 ? (k == 1 ? 104 : 82) : (k == 3 ? 92 : 116);
        g->setGeometry(x, 26, larghezza, altezza);
        // The name box at least 60 pixels, then its arrow; the numbers right-aligned.
        QLineEdit* n = nomiMateriale_[static_cast<std::size_t>(k)];
        // Leaves 70 for the caption and 26 for the 18 pixel arrow and a margin of 8: in a group
        // 212 wide the name takes 116 and the arrow starts at 186.
        n->setGeometry(70, 18, std::max(larghezza - 70 - 26, 60), 20);
        frecce_[static_cast<std::size_t>(k)]->move(n->x() + n->width(), 18);
        for (QLineEdit* e : g->findChildren<QLineEdit*>()) {
            if (e == n) continue;
            // Only x and width are new, the row stays. In a group 212 wide with we = 53 the number
            // starts at 151 and its symbol at 135.
            e->setGeometry(larghezza - 8 - we, e->y(), we, 20);
            if (auto* s = g->findChild<QLabel*>(QString("Simbolo") + e->objectName())) s->move(e->x() - 16, e->y());
        }
        // The captions stop short of the symbols and the numbers.
        for (QLabel* l : g->findChildren<QLabel*>())
            if (l != frecce_[static_cast<std::size_t>(k)] && !l->objectName().startsWith("Simbolo") && l->x() < 20 &&
                l->y() > 30)
                l->setFixedWidth(std::max(larghezza - 8 - we - 24, 20));
        if (k <= 2) {
            auto* pre = Controllo(k == 1 ? "GroupBox1" : "GroupBox3");
            // Placed 2 pixels under the material group: for section 1 at 26 + 104 + 2 = 132.
            pre->setGeometry(x, 26 + altezza + 2, larghezza, 62);
            // The parent of the named widget is moved, so the whole button goes to its place and
            // not just the image inside it.
            Controllo(k == 1 ? "Image1" : "Image26")->parentWidget()->move(w - 48, 2);
            Controllo(k == 1 ? "Image4" : "Image11")->parentWidget()->move(w - 26, 2);
            if (k == 1) {
                // The generated section's name sits between the panel's title
                // and the buttons, never over the title.
                int da = x;
                if (auto* titolo = p->findChild<QLabel*>("Label24"))
                    da = std::max(da, titolo->x() + titolo->sizeHint().width() + 8);
                // The name ends before the buttons at w - 48. On a narrow panel or with a long
                // title it still keeps 20 pixels.
                Label6->setGeometry(da, 4, std::max(w - 52 - da, 20), 18);
            }
        } else {
            Controllo(k == 3 ? "Image29" : "Image35")->parentWidget()->move(w - 48, 2);
            Controllo(k == 3 ? "Image34" : "Image38")->parentWidget()->move(w - 26, 2);
        }
        return;
    }
    if (nome == "Panel41") {
        // The stirrups and the bent bars one above the other, each the
        // panel's width (side by side their captions ran under the numbers);
        // the strut inclination and the web width below them, their numbers
        // in the column of the groups' numbers.
        const int larghezza = w - 8;
        // A quarter of half the panel, between 40 and 100: with w = 400 it is 192 / 4 = 48.
        const int we = std::clamp((w / 2 - 8) / 4, 40, 100);
        Controllo("GroupBox9")->setGeometry(4, 26, larghezza, 120);
        Controllo("GroupBox10")->setGeometry(4, 150, larghezza, 120);
        for (QGroupBox* g : {Controllo<QGroupBox>("GroupBox9"), Controllo<QGroupBox>("GroupBox10")}) {
            for (QLineEdit* e : g->findChildren<QLineEdit*>()) e->setGeometry(larghezza - 8 - we, e->y(), we, 20);
            // With w = 400 a caption starts at 6 and is 324 wide, so it ends at 330, before the
            // numbers that begin at 336.
            for (QLabel* l : g->findChildren<QLabel*>()) l->setFixedWidth(std::max(larghezza - 8 - we - 12, 20));
        }
        // The first 4 is the x of the groups. These boxes lie in the panel and not in a group, so
        // it is added to line them up: 336 inside the group is 340 here.
        const int xe = 4 + larghezza - 8 - we;
        int y = 276;
        for (auto [casella, unita, edit] : {std::tuple{"CheckBox9", "Label44", "Edit27"},
                                            std::tuple{"CheckBox10", "Label76", "Edit28"}}) {
            // The caption stops 4 pixels before the label, which starts 42 to the left of the
            // number.
            Controllo(casella)->setGeometry(4, y, std::max(xe - 44 - 4, 20), 20);
            Controllo(unita)->setGeometry(xe - 42, y + 2, 38, 16);
            Controllo(edit)->setGeometry(xe, y, we, 20);
            y += 24;
        }
        return;
    }
    if (nome == "Panel42") {
        const int we = std::clamp((w / 2 - 8) / 4, 40, 100);
        int y = 24;
        for (const char* e : {"Edit31", "Edit32", "Edit34", "Edit35"}) {
            Controllo(e)->setGeometry(w - 8 - we, y, we, 18);
            y += 17;
        }
    }
}

// Gives the width of the material group in a panel w wide, or 0 for a panel without one. Before
// the group exists it returns the base width, since there are no captions to measure.
int PannelliDatiDORVAN::LarghezzaGruppoMateriale(const QString& pannello, int w) const {
    for (int k = 1; k <= 4; ++k) {
        if (pannello != PannelliMateriale[k]) continue;
        // A little more than half the panel, more when the captions need it
        // (never more than the panel less a narrow grid).
        const int base = static_cast<int>(suite::Arrotonda(0.55 * w)) - 8;
        const int we = std::clamp(base / 4, 30, 80);
        const QGroupBox* g = gruppiMateriale_[static_cast<std::size_t>(k)];
        if (!g) return base;
        // Measures the captions below the name row, with 4 pixels to spare. The arrow and the
        // symbols are left out, as they are in DisponiPannello.
        int didascalie = 0;
        for (const QLabel* l : g->findChildren<QLabel*>())
            if (l != frecce_[static_cast<std::size_t>(k)] && !l->objectName().startsWith("Simbolo") && l->y() > 30)
                didascalie = std::max(didascalie, l->fontMetrics().horizontalAdvance(l->text()) + 4);
        // The sum is caption, margins, number box and symbol space. With w = 400, base is 212 and
        // we is 53; a widest caption of 160 needs 251, under the ceiling of 292, so 251 is
        // returned. The inner max keeps the upper bound from falling below the lower one, which
        // std::clamp requires: at w = 200 the bounds would be 102 and 92.
        return std::clamp(didascalie + 6 + 8 + we + 24, base, std::max(w - 8 - 100, base));
    }
    return 0;
}

// Handles the events of the splitter handle, the panels, the boxes, the arrows and the strip.
// Returning true stops the event; false lets the widget go on with it, which the boxes need for
// their own focus handling.
bool PannelliDatiDORVAN::FiltroPannelli(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    // The flag is set already at the press, before the first move of the handle, and
    // Splitter1Moved ends the drag at the release.
    if (oggetto == finestra_.Splitter1->handle(1)) {
        if (tipo == QEvent::MouseButtonPress) Splitter1CanResize();
        else if (tipo == QEvent::MouseButtonRelease) Splitter1Moved();
        return false;
    }
    // Only frames lying directly in the scrolled column are laid out; a resize of anything else
    // watched by the filter is ignored.
    if (tipo == QEvent::Resize) {
        if (auto* p = qobject_cast<QFrame*>(oggetto); p && p->parentWidget() == finestra_.ScrollBox1->widget())
            DisponiPannello(p);
        return false;
    }
    if (auto* casella = qobject_cast<QLineEdit*>(oggetto); casella && Campo(casella)) {
        // The text on entry is kept so that UscitaCasella can tell an edited box from one merely
        // passed through.
        if (tipo == QEvent::FocusIn) TestoPrecedente = suite::TestoCampo(*casella);
        else if (tipo == QEvent::FocusOut) UscitaCasella(casella);
        return false;
    }
    const QString nome = oggetto->objectName();
    // The tool-bar button of the generation is recognised by its pointer, not by a name.
    if (tipo == QEvent::MouseButtonPress && oggetto == finestra_.Immagine(4, 2)) {
        GeneraSezione();
        return true;
    }
    if (tipo == QEvent::MouseButtonPress) {
        for (int k = 1; k <= 4; ++k)
            if (oggetto == frecce_[static_cast<std::size_t>(k)]) {
                MostraLista(k);
                return true;
            }
        // Holding an arrow scrolls by way of a 10 ms timer. The code tells it the direction, 100
        // for up and 101 for down, and the release below puts the code back to 0.
        if (nome == "Image59" || nome == "Image60") {
            CodiceTimer1 = nome == "Image59" ? 100 : 101;
            Timer1.start(10);
            return true;
        }
        if (nome == "Image61") {
            Image61MouseDown(static_cast<int>(static_cast<QMouseEvent*>(evento)->position().y()));
            return true;
        }
    } else if (tipo == QEvent::MouseButtonRelease && (nome == "Image59" || nome == "Image60")) {
        CodiceTimer1 = 0;
        return true;
    } else if (tipo == QEvent::MouseMove) {
        // Moves over the open list go to the list itself. One that reaches the group means the
        // pointer has left it, and the list closes without a choice.
        for (int k = 1; k <= 4; ++k)
            if (oggetto == gruppiMateriale_[static_cast<std::size_t>(k)] && liste_[static_cast<std::size_t>(k)]->isVisible())
                NascondiLista(k);
    }
    return false;
}

// ------------------------------------------------------------ fillers

void PannelliDatiDORVAN::ScriviCasella(const char* nome, double valore, bool angolo) {
    // Angles go through TestoAngolo and other values through TestoCella. A name without a box is
    // ignored.
    auto* e = Controllo<QLineEdit>(nome);
    if (!e) return;
    // A value longer than the box shows from its start, in a shorter form
    // (CampoDalPrimoCarattere).
    e->setText(Q(angolo ? TestoAngolo(valore) : TestoCella(valore)));
}

// PannelliAttivi stays false while the controls are written, so that ClickCasella and
// UscitaCasella do not take the filling for an edit. Each filler does the same and sets it to true
// at the end instead of restoring it, so a filler called inside another would wake the handlers
// too early.
void PannelliDatiDORVAN::RiempiDatiGenerali() {
    PannelliAttivi = false;
    const DatiVerifica& v = programma_.verifica;
    Controllo<QLineEdit>("Edit5")->setText(Q(v.TitoloVerifica));
    Controllo<QLineEdit>("Edit14")->setText(Q(v.DescrizioneVerifica));
    Controllo<QCheckBox>("CheckBox3")->setChecked(v.AbilitaSLU);
    // The pair is exclusive: Qt ignores the unchecking of the button that is on, and checking the
    // other one clears it. With ProceduraSLU equal to 2 it is the second line that makes the
    // change.
    Controllo<QRadioButton>("RadioButton1")->setChecked(v.ProceduraSLU == 1);
    Controllo<QRadioButton>("RadioButton2")->setChecked(v.ProceduraSLU == 2);
    Controllo<QCheckBox>("CheckBox4")->setChecked(v.AbilitaTaglio);
    Controllo<QCheckBox>("CheckBox11")->setChecked(v.AbilitaSezione2);
    Controllo<QCheckBox>("CheckBox8")->setChecked(v.AbilitaArmatureB);
    Controllo<QCheckBox>("CheckBox5")->setChecked(v.AbilitaTensioniSLE);
    Controllo<QRadioButton>("RadioButton3")->setChecked(v.ProceduraSLE == 1);
    Controllo<QRadioButton>("RadioButton4")->setChecked(v.ProceduraSLE == 2);
    Controllo<QCheckBox>("CheckBox6")->setChecked(v.FlessioneRettaForzata);
    Controllo<QCheckBox>("CheckBox7")->setChecked(v.AbilitaFessurazione);
    Controllo<QCheckBox>("CheckBox12")->setChecked(v.OpzioniVista.RicalcoloAutomatico);
    // Crack widths are offered only with the stress checks on and service procedure 1. Disabling
    // the group disables the check box inside it.
    const bool fessure = v.AbilitaTensioniSLE && v.ProceduraSLE == 1;
    Controllo("GroupBox7")->setEnabled(fessure);
    AbilitaControlliProcedure();
    PannelliAttivi = true;
}

// Shows the stored material name and selects it in the list. The search runs from the end, so of
// two equal names the later one is selected. A name missing from the list is still shown in the
// box, and the list's selection stays as it was. Setting the row does not send itemClicked, so
// ListaClick does not run.
void PannelliDatiDORVAN::RiempiMateriale(int k) {
    const DatiVerifica& v = programma_.verifica;
    const std::string nomi[] = {"", v.MaterialeSez1.Nome, v.MaterialeSez2.Nome, v.MaterialeArmatureA.Nome,
                                v.MaterialeArmatureB.Nome};
    QListWidget* lista = liste_[static_cast<std::size_t>(k)];
    const QString nome = Q(nomi[k]);
    for (int i = lista->count() - 1; i >= 0; --i)
        if (lista->item(i)->text() == nome) {
            lista->setCurrentRow(i);
            break;
        }
    nomiMateriale_[static_cast<std::size_t>(k)]->setText(nome);
}

// Besides the material it fills the generated section's name and the vertex table. AlphaCC is
// shown here but lives in the general parameters, not in the section's material.
void PannelliDatiDORVAN::RiempiSezione1() {
    PannelliAttivi = false;
    const MaterialeSezione& m = programma_.verifica.MaterialeSez1;
    RiempiMateriale(1);
    Controllo<QCheckBox>("CheckBox1")->setChecked(m.ReagenteTrazione);
    ScriviCasella("Edit10", m.GammaC);
    ScriviCasella("Edit11", programma_.verifica.ParametriGenerali.AlphaCC);
    ScriviCasella("Edit6", m.PresollY1);
    ScriviCasella("Edit8", m.PresollSigma1);
    ScriviCasella("Edit7", m.PresollY2);
    ScriviCasella("Edit9", m.PresollSigma2);
    Label6->setText(Q(programma_.verifica.GenerazioneSez1.Nome));
    RiempiTabella(TabellaVertici1);
    AbilitaControlliProcedure();
    // The layout is redone after the texts are set, because the place of Label6 and the width of
    // the group depend on what the labels contain.
    DisponiPannello(finestra_.PannelloDati("Panel3"));
    PannelliAttivi = true;
}

// Same sequence as for section 1, with the homogenisation coefficient in place of the two safety
// factors and no section name.
void PannelliDatiDORVAN::RiempiSezione2() {
    PannelliAttivi = false;
    const MaterialeSezione& m = programma_.verifica.MaterialeSez2;
    RiempiMateriale(2);
    Controllo<QCheckBox>("CheckBox2")->setChecked(m.ReagenteTrazione);
    ScriviCasella("Edit15", m.CoeffOmogeneizzazione);
    ScriviCasella("Edit12", m.PresollY1);
    ScriviCasella("Edit3", m.PresollSigma1);
    ScriviCasella("Edit13", m.PresollY2);
    ScriviCasella("Edit4", m.PresollSigma2);
    RiempiTabella(TabellaVertici2);
    AbilitaControlliProcedure();
    DisponiPannello(finestra_.PannelloDati("Panel4"));
    PannelliAttivi = true;
}

void PannelliDatiDORVAN::RiempiArmatureA() {
    PannelliAttivi = false;
    const MaterialeArmature& m = programma_.verifica.MaterialeArmatureA;
    RiempiMateriale(3);
    ScriviCasella("Edit29", m.GammaS);
    ScriviCasella("Edit16", m.N);
    // The letter A is added to the title only while bars B are enabled, when the two kinds have to
    // be told apart.
    if (auto* titolo = Controllo<QLabel>("Label36"))
        titolo->setText(T("0377 armature") + (programma_.verifica.AbilitaArmatureB ? T("0378 A ") : QString()));
    RiempiTabella(TabellaArmatureA);
    AbilitaControlliProcedure();
    DisponiPannello(finestra_.PannelloDati("Panel22"));
    PannelliAttivi = true;
}

// Adds to the fields of bars A the initial strain, whose box AbilitaControlliProcedure then
// enables only with ultimate procedure 2.
void PannelliDatiDORVAN::RiempiArmatureB() {
    PannelliAttivi = false;
    const MaterialeArmature& m = programma_.verifica.MaterialeArmatureB;
    RiempiMateriale(4);
    ScriviCasella("Edit30", m.GammaS);
    ScriviCasella("Edit17", m.N);
    ScriviCasella("Edit18", m.DeformazioneIniziale);
    RiempiTabella(TabellaArmatureB);
    AbilitaControlliProcedure();
    DisponiPannello(finestra_.PannelloDati("Panel27"));
    PannelliAttivi = true;
}

// The third argument marks the three inclinations, which are shown in the current angle unit. The
// two counts are written as plain integers.
void PannelliDatiDORVAN::RiempiParametriTaglio() {
    PannelliAttivi = false;
    const ParametriVerificheTaglio& t = programma_.verifica.ParametriVerifiche;
    Controllo<QLineEdit>("Edit19")->setText(QString::number(t.BracciStaffe));
    ScriviCasella("Edit20", t.DiametroStaffe);
    ScriviCasella("Edit21", t.InclinazioneStaffe, true);
    ScriviCasella("Edit22", t.PassoStaffe);
    Controllo<QLineEdit>("Edit23")->setText(QString::number(t.FerriPiegati));
    ScriviCasella("Edit24", t.DiametroPiegati);
    ScriviCasella("Edit25", t.InclinazionePiegati, true);
    ScriviCasella("Edit26", t.PassoPiegati);
    ScriviCasella("Edit27", t.InclinazioneBielle, true);
    ScriviCasella("Edit28", t.LarghezzaAnima);
    Controllo<QCheckBox>("CheckBox9")->setChecked(t.FlagInclinazioneBielle);
    Controllo<QCheckBox>("CheckBox10")->setChecked(t.FlagLarghezzaAnima);
    // Written at each filling, because the unit of angles comes from the settings and can change
    // while the program runs.
    Controllo<QLabel>("Label44")->setText("[" + Q(suite::Impostazioni().NomiUnita[suite::Angolo]) + "]");
    Controllo<QLabel>("Label76")->setText("bw");
    PannelliAttivi = true;
}

void PannelliDatiDORVAN::RiempiParametriFessurazione() {
    PannelliAttivi = false;
    const ParametriGeneraliVerifica& g = programma_.verifica.ParametriGenerali;
    ScriviCasella("Edit31", g.WkFrequenti);
    ScriviCasella("Edit32", g.WkQuasiPerm);
    ScriviCasella("Edit34", g.Kt);
    ScriviCasella("Edit35", g.K1);
    PannelliAttivi = true;
}

// Names are counted from 1 in Nomi and rows from 0 in the list, so material i lands on row i - 1
// and ListaClick adds the 1 back. The second test stops the loop at the end of the vector if N is
// larger. The two sections share the concretes, the two kinds of bars the steels.
void PannelliDatiDORVAN::RiempiListeMateriali() {
    const MaterialiDORVAN& m = programma_.materiali;
    for (int k = 1; k <= 4; ++k) {
        const ListaMateriali& l = k <= 2 ? m.ListaCls : m.ListaAcciai;
        QListWidget* lista = liste_[static_cast<std::size_t>(k)];
        lista->clear();
        for (int i = 1; i <= l.N && i < static_cast<int>(l.Nomi.size()); ++i) lista->addItem(Q(l.Nomi[static_cast<std::size_t>(i)]));
    }
}

// Refreshes the whole column from the data, as after a host command that brings new ones. The
// fillers above take care of the vertex and bar tables, the loop of those from TabellaSLU on, and
// the last call arranges the column again.
void PannelliDatiDORVAN::AggiornaGriglie() {
    RiempiDatiGenerali();
    RiempiSezione1();
    RiempiSezione2();
    RiempiArmatureA();
    RiempiArmatureB();
    RiempiParametriTaglio();
    RiempiParametriFessurazione();
    for (int codice = TabellaSLU; codice <= NumeroTabelle; ++codice) RiempiTabella(codice);
    finestra_.ScrollBox1Resize();
}

// Enables the controls that the chosen procedures use. It is called by the fillers and after a
// click on a procedure, so it reads the stored values, which must be up to date by then.
void PannelliDatiDORVAN::AbilitaControlliProcedure() {
    const DatiVerifica& v = programma_.verifica;
    const bool presollecitazione = v.ProceduraSLE == 2;
    for (const char* nome : {"GroupBox1", "GroupBox3"}) {
        QWidget* g = Controllo(nome);
        // The group box itself stays enabled; its title is greyed by colour and its children are
        // disabled one by one.
        ColoreTesto(g, presollecitazione ? QColor(Qt::black) : QColor(192, 192, 192));
        for (QWidget* w : g->findChildren<QWidget*>()) w->setEnabled(presollecitazione);
    }
    for (const char* nome : {"RadioButton1", "RadioButton2", "CheckBox4"}) Controllo(nome)->setEnabled(v.AbilitaSLU);
    // The imposed strain of bars B and its caption are available only with ultimate procedure 2.
    Controllo("Edit18")->setEnabled(v.ProceduraSLU == 2);
    Controllo("Label23")->setEnabled(v.ProceduraSLU == 2);
}

// ------------------------------------------------------------ boxes

const PannelliDatiDORVAN::CampoPannello* PannelliDatiDORVAN::Campo(const QLineEdit* casella) const {
    // Also the test for whether a line edit belongs to the panels: FiltroPannelli leaves alone a
    // box that is not found here.
    for (const CampoPannello& c : campi_)
        if (c.Casella == casella) return &c;
    return nullptr;
}

// Reads one box into the data and returns false when its text is no number. Boxes without a
// numeric value return true, so they never stop LeggiPannelli.
bool PannelliDatiDORVAN::LeggiCasella(QLineEdit* casella) {
    const CampoPannello* c = Campo(casella);
    if (!c) return true;
    DatiVerifica& v = programma_.verifica;
    if (c->Intero) {
        const auto n = LeggiInteroDORVAN(suite::TestoCampo(*casella).toStdString());
        if (!n) {
            // The message is followed by putting the user back in the box with the text selected,
            // ready to be typed over; the stored value has not been touched.
            suite::InputNonValido();
            casella->setFocus(Qt::OtherFocusReason);
            casella->selectAll();
            return false;
        }
        c->Intero(v) = *n;
        return true;
    }
    if (c->Reale) return suite::LeggiRealeControllo(*casella, c->Reale(v), NormalizzaNumeroDORVAN);
    return true;
}

// Reads a box when the focus leaves it. Nothing happens if the text is the same as on entry, so
// passing through a box neither marks the data as modified nor replaces the stored number with the
// shorter one on display.
void PannelliDatiDORVAN::UscitaCasella(QLineEdit* casella) {
    if (!PannelliAttivi || suite::TestoCampo(*casella) == TestoPrecedente) return;
    const CampoPannello* c = Campo(casella);
    if (!c) return;
    DatiVerifica& v = programma_.verifica;
    // Title and description have no number to read, and no result depends on them: all four flags
    // are 0.
    if (c->Gruppo == GruppoTesto) {
        (casella->objectName() == "Edit5" ? v.TitoloVerifica : v.DescrizioneVerifica) = casella->text().toStdString();
        finestra_.SegnalaModifica();
        Aggiorna(0, 0, 0, 0);
        return;
    }
    bool letto = false;
    if (c->Intero) {
        // Legs and bent bars are read as reals and truncated.
        double x = 0;
        letto = suite::LeggiRealeControllo(*casella, x, NormalizzaNumeroDORVAN);
        // trunc drops the decimals towards zero, so 3.9 gives 3.
        if (letto) c->Intero(v) = static_cast<int>(std::trunc(x));
    } else {
        letto = suite::LeggiRealeControllo(*casella, c->Reale(v), NormalizzaNumeroDORVAN);
    }
    // After a text that does not read the results are closed, since they no longer match what the
    // panel shows. TestoPrecedente keeps the old text, so leaving the box again tries the reading
    // again.
    if (!letto) {
        ChiudiRisultati();
        return;
    }
    // The accepted text becomes the new reference, so a second exit without a change does nothing.
    TestoPrecedente = suite::TestoCampo(*casella);
    finestra_.SegnalaModifica();
    // The four flags ask, in order, for the ultimate domain, the shear, the stresses and the
    // cracks, as the check boxes in ClickCasella show. Each group names the results its boxes
    // influence; the prestress and homogenisation groups also redraw the input.
    switch (c->Gruppo) {
    case GruppoEdit10: Aggiorna(1, 1, 0, 0); break;
    case GruppoEdit8: RidisegnaInput(); Aggiorna(0, 0, 1, 0); break;
    case GruppoEdit16: RidisegnaInput(); Aggiorna(0, 0, 1, 1); break;
    case GruppoEdit19: Aggiorna(0, 1, 0, 0); break;
    default: Aggiorna(0, 0, 0, 1); break;
    }
}

// Answers a click on a check box or radio button. Each branch stores the new value first and then
// marks the change, rearranges the column or the enabled controls where needed, and asks for the
// results concerned, since those steps read the stored value.
void PannelliDatiDORVAN::ClickCasella(QWidget* casella) {
    if (!PannelliAttivi) return;
    DatiVerifica& v = programma_.verifica;
    const QString nome = casella->objectName();
    // Read as a Qt property because the sender can be a QCheckBox or a QRadioButton, and both have
    // it.
    const bool on = casella->property("checked").toBool();
    auto segnala = [this] { finestra_.SegnalaModifica(); };
    auto colonna = [this] { finestra_.ScrollBox1Resize(); };
    // Uses the state of the radio button rather than ProceduraSLE, and the stored
    // AbilitaTensioniSLE, which CheckBox5 therefore sets before calling it.
    auto fessure = [this, &v] {
        const bool attiva = v.AbilitaTensioniSLE && !Controllo<QRadioButton>("RadioButton4")->isChecked();
        Controllo("GroupBox7")->setEnabled(attiva);
        Controllo("CheckBox7")->setEnabled(attiva);
    };
    if (nome == "CheckBox3") {
        v.AbilitaSLU = on;
        segnala();
        colonna();
        AbilitaControlliProcedure();
        Aggiorna(1, 1, 0, 0);
    } else if (nome == "RadioButton1" || nome == "RadioButton2") {
        // Whichever of the two was clicked, the choice is read from RadioButton1, so one branch
        // serves both.
        const bool vevaz = Controllo<QRadioButton>("RadioButton1")->isChecked();
        std::string nota = suite::TestoNumerato("0381Calcolo dominio di rottura con procedura") + " VEVAZ:\n";
        bool aggiunte = false;
        // The note tells the user which resistance values procedure 1 borrows. It mentions section
        // 2 only if that is enabled and has vertices, and bars B on the same terms; with neither
        // of them no message appears.
        if (v.NVerticiSez2 > 0 && v.AbilitaSezione2 && vevaz) {
            nota += " - " + suite::TestoNumerato("0382per la sezione 2 vengono assunti i parametri") + " " +
                    suite::TestoNumerato("0383di resistenza della sezione 1") + " (" + v.MaterialeSez1.Nome + ")";
            aggiunte = true;
        }
        if (v.NArmatureB > 0 && v.AbilitaArmatureB && vevaz) {
            nota += "\n - " + suite::TestoNumerato("0000per le armature B vengono assunti i parametri") + " " +
                    suite::TestoNumerato("0000di resistenza delle armature A") + " (" + v.MaterialeArmatureA.Nome + ")";
            aggiunte = true;
        }
        if (aggiunte) suite::Messaggi().Messaggio(suite::IconaMessaggio::Informazione, nota, suite::PulsanteOK, suite::PulsanteOK);
        v.ProceduraSLU = vevaz ? 1 : 2;
        segnala();
        AbilitaControlliProcedure();
        Aggiorna(1, 0, 0, 0);
    } else if (nome == "CheckBox4") {
        v.AbilitaTaglio = on;
        segnala();
        colonna();
        Aggiorna(0, 1, 0, 0);
    } else if (nome == "CheckBox11") {
        v.AbilitaSezione2 = on;
        segnala();
        finestra_.AggiornaTitolo();
        RidisegnaInput();
        colonna();
        // Section 2 takes part in each kind of check, so all four results are asked for; bars B
        // below do the same.
        Aggiorna(1, 1, 1, 1);
    } else if (nome == "CheckBox8") {
        v.AbilitaArmatureB = on;
        segnala();
        RidisegnaInput();
        colonna();
        Aggiorna(1, 1, 1, 1);
    } else if (nome == "CheckBox5") {
        v.AbilitaTensioniSLE = on;
        segnala();
        colonna();
        fessure();
        Aggiorna(0, 0, 1, 0);
    } else if (nome == "RadioButton3" || nome == "RadioButton4") {
        const bool deviata = Controllo<QRadioButton>("RadioButton3")->isChecked();
        if (v.NVerticiSez2 > 0 && v.AbilitaSezione2 && deviata)
            suite::Messaggi().Messaggio(suite::IconaMessaggio::Informazione,
                                        suite::TestoNumerato("0384Calcolo tensioni con procedura") + " KESTRO:\n" +
                                            suite::TestoNumerato("0385poligono sezione 2 viene accorpato a poligono sezione 1"),
                                        suite::PulsanteOK, suite::PulsanteOK);
        v.ProceduraSLE = deviata ? 1 : 2;
        segnala();
        // Called after the click has changed the radio buttons, so the crack controls follow the
        // new procedure: off with RadioButton4, on with RadioButton3 if the stresses are enabled.
        fessure();
        AbilitaControlliProcedure();
        RidisegnaInput();
        Aggiorna(0, 0, 1, 1);
    } else if (nome == "CheckBox6") {
        v.FlessioneRettaForzata = on;
        segnala();
        Aggiorna(0, 0, 1, 1);
    } else if (nome == "CheckBox7") {
        v.AbilitaFessurazione = on;
        segnala();
        colonna();
        Aggiorna(0, 0, 0, 1);
    } else if (nome == "CheckBox12") {
        v.OpzioniVista.RicalcoloAutomatico = on;
        // Turning the option either way asks for all four results. It is the one branch that does
        // not mark the data as modified.
        Aggiorna(1, 1, 1, 1);
    } else if (nome == "CheckBox1" || nome == "CheckBox2") {
        (nome == "CheckBox1" ? v.MaterialeSez1 : v.MaterialeSez2).ReagenteTrazione = on;
        segnala();
        Aggiorna(0, 0, 1, 1);
    } else if (nome == "CheckBox9" || nome == "CheckBox10") {
        (nome == "CheckBox9" ? v.ParametriVerifiche.FlagInclinazioneBielle : v.ParametriVerifiche.FlagLarghezzaAnima) = on;
        segnala();
        Aggiorna(0, 0, 1, 1);
    }
}

// Reads all the panels and tables into the data and stops at the first one that fails. What was
// read before the failure is already stored, so false means partly updated data and not unchanged
// ones.
bool PannelliDatiDORVAN::LeggiPannelli() {
    DatiVerifica& v = programma_.verifica;
    v.TitoloVerifica = Controllo<QLineEdit>("Edit5")->text().toStdString();
    v.DescrizioneVerifica = Controllo<QLineEdit>("Edit14")->text().toStdString();
    // Taken from the check box and not from the data; it decides whether the five boxes of section
    // 2 are read.
    const bool sezione2 = Controllo<QCheckBox>("CheckBox11")->isChecked();
    for (const char* nome : OrdineLettura) {
        if (!sezione2 && CasellaSezione2(nome)) continue;
        if (!LeggiCasella(Controllo<QLineEdit>(nome))) return false;
    }
    const int ordine[] = {TabellaVertici1, TabellaVertici2, TabellaArmatureA, TabellaArmatureB,
                          TabellaSLU,      TabellaRare,     TabellaFrequenti, TabellaQuasiPerm};
    // The count of errors starts from 0 for each table, so the first table with an error ends the
    // reading there.
    for (int codice : ordine) {
        int errori = 0;
        LeggiGriglia(codice, errori);
        if (errori != 0) return false;
    }
    return true;
}

// ------------------------------------------------------------ material lists

void PannelliDatiDORVAN::MostraLista(int k) {
    QListWidget* lista = liste_[static_cast<std::size_t>(k)];
    QLineEdit* nome = nomiMateriale_[static_cast<std::size_t>(k)];
    QLabel* freccia = frecce_[static_cast<std::size_t>(k)];
    // An empty list has no row to measure and sizeHintForRow gives -1, so 16 is used instead.
    const int riga = lista->sizeHintForRow(0) > 0 ? lista->sizeHintForRow(0) : 16;
    // The list covers the name box and the arrow and shows about four rows: with rows of 17 and a
    // name 20 high it is 88 tall.
    lista->setGeometry(nome->x(), nome->y(), nome->width() + freccia->width(), 4 * riga + nome->height());
    lista->show();
    // The numeric boxes are created after the list and would otherwise lie over it.
    lista->raise();
    nome->hide();
    freccia->hide();
}

// Undoes MostraLista and leaves the material as it is; a choice is made only in ListaClick.
void PannelliDatiDORVAN::NascondiLista(int k) {
    liste_[static_cast<std::size_t>(k)]->hide();
    nomiMateriale_[static_cast<std::size_t>(k)]->show();
    frecce_[static_cast<std::size_t>(k)]->show();
}

// Used by the Esc key, which closes whatever list is open without knowing which one.
void PannelliDatiDORVAN::NascondiListeAperte() {
    for (int k = 1; k <= 4; ++k)
        if (liste_[static_cast<std::size_t>(k)]->isVisible()) NascondiLista(k);
}

// Gives section or bars k the material of the clicked row: first the values from the table, then
// the limits and moduli derived from them, then the name, the refreshed panel and new results. It
// overwrites values typed by hand, such as the homogenisation coefficients of panels 2, 3 and 4.
void PannelliDatiDORVAN::ListaClick(int k, int riga) {
    if (!PannelliAttivi || riga < 0) return;
    DatiVerifica& v = programma_.verifica;
    const MaterialiDORVAN& m = programma_.materiali;
    suite::ImpostaUnitaCorrenti();
    const auto& f = suite::Impostazioni().FattoriUnita;
    // A stress in the current units times s is in the base units.
    const double s = f[suite::Lunghezza] * f[suite::Lunghezza] / f[suite::Forza];
    // Rows start at 0 and materials at 1.
    const int i = riga + 1;
    if (k <= 2) {
        (k == 1 ? LegameClsSezione1 : LegameClsSezione2)(m, v, i);
        MaterialeSezione& mat = k == 1 ? v.MaterialeSez1 : v.MaterialeSez2;
        // Read after the call above, because the limits below are fractions of the strength of the
        // new material.
        const double r = mat.Resistenza;
        // With a strength of 25 the two limits become 12.45 and 9.3375, in the same unit as the
        // strength.
        mat.LimiteRare = 0.498 * r;
        mat.LimiteQuasiPerm = 0.3735 * r;
        // The formula works in base units: the strength goes in multiplied by s and the modulus
        // comes out divided by s, back in the current ones. Leaving out either step gives a right
        // value only when s is 1.
        mat.Ecm = ModuloElasticoCls(r * s) / s;
        mat.Fctm = ResistenzaTrazioneMedia(r * s) / s;
        if (k == 2) mat.CoeffOmogeneizzazione = 1.0;
    } else {
        (k == 3 ? LegameAcciaioArmatureA : LegameAcciaioArmatureB)(m, v, i);
        MaterialeArmature& mat = k == 3 ? v.MaterialeArmatureA : v.MaterialeArmatureB;
        // A yield strength of 450 gives a limit of 360.
        mat.LimiteRare = 0.8 * mat.Fyk;
        mat.N = 15.0;
        if (k == 4) mat.DeformazioneIniziale = 0.0;
        // The constant is in base units and is brought to the current ones, like the concrete
        // moduli.
        mat.Es = 2e7 / s;
    }
    finestra_.SegnalaModifica();
    // The name is stored before the filler runs, because RiempiMateriale shows the stored name and
    // selects it in the list.
    const std::string nome = liste_[static_cast<std::size_t>(k)]->item(riga)->text().toStdString();
    switch (k) {
    case 1: v.MaterialeSez1.Nome = nome; RiempiSezione1(); break;
    case 2: v.MaterialeSez2.Nome = nome; RiempiSezione2(); break;
    case 3: v.MaterialeArmatureA.Nome = nome; RiempiArmatureA(); break;
    default: v.MaterialeArmatureB.Nome = nome; RiempiArmatureB(); break;
    }
    NascondiLista(k);
    // The material enters each kind of check, so all four results are asked for.
    Aggiorna(1, 1, 1, 1);
}

// ------------------------------------------------------------ dialogs and generation

void PannelliDatiDORVAN::ApriMateriale(bool acciaio, int tag) {
    // The first index is concrete or steel and the second the tag, 1 or 2; column 0 is a filler.
    // Steel with tag 2 gives button 36.
    const int gruppi[2][3] = {{0, 14, 17}, {0, 35, 36}};
    PremiPulsante(gruppi[acciaio ? 1 : 0][tag]);
    // A cancelled dialog leaves the lists, the data and the results as they were.
    if (!MostraDialogoMateriale(acciaio, tag)) return;
    // Refilling clears the lists and with them the current row, so RiempiMateriale has to come
    // after it to select the material again.
    RiempiListeMateriali();
    // Concretes keep the tag as k, while steels move up by 2: tag 1 is panel 3.
    const int k = acciaio ? tag + 2 : tag;
    RiempiMateriale(k);
    finestra_.SegnalaModifica();
    Aggiorna(1, 1, 1, 1);
}

void PannelliDatiDORVAN::ApriArmatureAutomatiche(int tipo) {
    // 23 and 26 are the numbers given to the buttons of bars A and B when they were created.
    PremiPulsante(tipo == 1 ? 23 : 26);
    MostraArmatureAutomatiche(tipo);
}

// Opens the section editor on the stored parameters of section 1 and takes its result into the
// data. Nothing in the data changes if the editor is cancelled or the outline has too many
// vertices.
void PannelliDatiDORVAN::GeneraSezione() {
    PremiPulsante(11);
    DatiVerifica& v = programma_.verifica;
    sections::SectionEditorState& stato = finestra_.StatoEditor();
    // A reference into the editor's state: it carries the starting values in and, after the
    // dialog, the result out. The vertex count is therefore read only once the editor has closed.
    sections::ActiveSection& a = stato.SezioneAttiva;
    a.TipoSezione = v.GenerazioneSez1.Tipo;
    a.NomeSezione = v.GenerazioneSez1.Nome;
    // Both arrays are used from index 1, so entry 0 is not copied.
    for (int i = 1; i <= NumeroParametriGenerazione; ++i)
        a.ParametriSezione[static_cast<std::size_t>(i)] = v.GenerazioneSez1.Parametri[static_cast<std::size_t>(i)];
    if (!MostraEditoreSezione()) return;
    const int n = a.NVerticiSezione;
    // Tested before PrendiSezioneGenerata, since the section arrays hold at most MaxVertici
    // vertices. The limit in the message is written out by hand and must follow that constant.
    if (n > MaxVertici) {
        suite::Bip();
        suite::MostraErrore(suite::TestoNumerato("0379Numero eccessivo di vertici") + "\n (" + " max=" + "200" + " )");
        return;
    }
    // The open results belong to the old outline and are closed before it is replaced.
    ChiudiRisultati();
    PrendiSezioneGenerata(stato, v);
    finestra_.SegnalaModifica();
    RiempiSezione1();
    RiempiSezione2();
    // RiempiSezione1 has written the stored name; the label finally shows the one from the editor.
    Label6->setText(Q(a.NomeSezione));
    // The new outline can be larger or lie elsewhere, so the view is fitted to it again.
    finestra_.ZoomEstensione1Click();
}

// ------------------------------------------------------------ preferences

void PannelliDatiDORVAN::CollegaPreferenze() {
    // Ties a menu item to its preference dialog. The action dopo runs only if the dialog has left
    // EsitoOK set. It is held by value in the connection, because this method has ended long
    // before the item is used.
    auto comando = [this](const char* voce, const char* forma, std::function<void()> dopo) {
        QAction* a = finestra_.Voce(voce);
        a->setEnabled(true);
        suite::ConnectCommand(a, this, [this, forma, dopo] {
            auto* d = qobject_cast<QDialog*>(finestra_.Forma(forma));
            if (!d) return;
            d->exec();
            if (suite::Condivisi().EsitoOK) dopo();
        });
    };
    comando("Grigliadisegno1", "TfrmGriglia", [this] { RidisegnaInput(); });
    comando("Sceltacolori1", "TfrmColoriNDORVAN", [this] {
        // The background belongs to the widget and not to what is drawn on it, so a repaint alone
        // would not change it.
        finestra_.PaintBox1->setBackground(programma_.preferenze.Colori[ColoreSfondo]);
        ColoraTabelle();
        RidisegnaInput();
        finestra_.frmOutputNDORVAN->update();
    });
    comando("Miscellanea1", "TfrmMiscellaneaNDORVAN", [this] {
        // These preferences touch the title, the drawing and the way results are presented; with
        // all flags at 0 no check is asked for by name.
        finestra_.AggiornaTitolo();
        RidisegnaInput();
        Aggiorna(0, 0, 0, 0);
    });
}

// ------------------------------------------------------------ tool bar

void PannelliDatiDORVAN::RiempiBarra() {
    const PreferenzeDORVAN& p = programma_.preferenze;
    // Setting the text sends textChanged. Unless GestoriAttivi is off, Edit1Change then stores the
    // number as displayed, cut to the decimals of the settings.
    Controllo<QLineEdit>("Edit1")->setText(Q(suite::FormatoFisso(p.PassoSnap, 7, p.DecimaliLunghezze)));
    Controllo<QLineEdit>("Edit2")->setText(Q(suite::FormatoFisso(p.DimensioneMirino, 7, p.DecimaliLunghezze)));
    Controllo<QSpinBox>("SpinEdit1")->setValue(static_cast<int>(p.DiametroBarreMouse));
}

void PannelliDatiDORVAN::Edit1Change() {
    // GestoriAttivi is shared by the program; while it is false the changes come from code and are
    // ignored.
    if (!suite::Condivisi().GestoriAttivi) return;
    const auto x = LeggiRealeDORVAN(Controllo<QLineEdit>("Edit1")->text().toStdString());
    if (!x) {
        // The handler runs at each keystroke, so an unfinished text can land here; the last valid
        // snap step stays in force.
        suite::Bip();
        return;
    }
    programma_.preferenze.PassoSnap = *x;
}

// The slider and Edit2 show the same size and each writes to the other. The shared flag, held by
// reference, is off during the write, so Edit2Change does not answer with a second change.
void PannelliDatiDORVAN::TrackBar1Change() {
    bool& gestori = suite::Condivisi().GestoriAttivi;
    if (!gestori) return;
    gestori = false;
    suite::ImpostaUnitaCorrenti();
    PreferenzeDORVAN& p = programma_.preferenze;
    // The position is in base units: with a factor of 10, position 3 gives a size of 30.
    p.DimensioneMirino = trackBar1_->value() * suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    Controllo<QLineEdit>("Edit2")->setText(Q(suite::FormatoFisso(p.DimensioneMirino, 7, p.DecimaliLunghezze)));
    gestori = true;
    RidisegnaMirino();
}

void PannelliDatiDORVAN::RidisegnaMirino() {
    // The marker goes at its new size in the drawings that show it now: the
    // input drawing in its viewfinder modes, the results drawing in query mode.
    const double lato = programma_.preferenze.DimensioneMirino;
    const EditMode m = ModeOf(programma_.stato.ModoEditInput);
    // These are the modes whose drawing shows the viewfinder; in the others the new size waits in
    // the preferences without a repaint.
    if (IsSelection(m) || IsPolygonEntry(m) || m == EditMode::PickDimensionEnds || IsMirrorFirstPoint(m) ||
        IsMirrorSecondPoint(m)) {
        // The drawing uses its own copy of the size, which has to be renewed before the repaint.
        finestra_.Edit.DimensioneMirino = lato;
        finestra_.PaintBox1->invalidate();
    }
    TfrmOutputNDORVAN& r = *finestra_.frmOutputNDORVAN;
    if (r.ModoEditOutput == 15) {
        // The results window keeps a copy too and has two drawings to refresh.
        r.LatoMarcatoreQuery = lato;
        r.PaintBox1->invalidate();
        r.PaintBox2->invalidate();
    }
}

// The reverse of TrackBar1Change: the typed size goes to the preferences and the slider is moved
// to match.
void PannelliDatiDORVAN::Edit2Change() {
    bool& gestori = suite::Condivisi().GestoriAttivi;
    if (!gestori) return;
    const auto x = LeggiRealeDORVAN(Controllo<QLineEdit>("Edit2")->text().toStdString());
    if (!x) {
        suite::Bip();
        return;
    }
    // Turned off only after the text has been read, so the early return on a bad text cannot leave
    // the handlers disabled.
    gestori = false;
    programma_.preferenze.DimensioneMirino = *x;
    suite::ImpostaUnitaCorrenti();
    const double f = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    // The slider stops at 50 while the typed size may be larger: with a factor of 1, a size of 60
    // leaves it at 50. The preference stays at 60 because TrackBar1Change is held off by the flag.
    // A zero factor would divide by zero, so the slider is then not moved.
    if (f != 0) trackBar1_->setValue(static_cast<int>(suite::Arrotonda(*x / f)));
    gestori = true;
    RidisegnaMirino();
}

// The diameter is kept in millimetres without conversion. No redraw is needed, since the value is
// first used at the next press in the drawing, as BarDiameter.
void PannelliDatiDORVAN::SpinEdit1Change() {
    programma_.preferenze.DiametroBarreMouse = Controllo<QSpinBox>("SpinEdit1")->value();
}

// A press in the lower half of the strip scrolls down and one in the upper half up. With a height
// of 300, y = 150 still goes up and 151 goes down.
void PannelliDatiDORVAN::Image61MouseDown(int y) {
    QWidget* striscia = Controllo("Image61");
    const int verso = y > striscia->height() / 2 ? 1 : -1;
    QScrollBar* barra = finestra_.ScrollBox1->verticalScrollBar();
    // The movement is made in several small steps, and the value is read again before each one
    // because the scroll bar holds it within its range.
    for (int passo : PassiStrisciaScorrimento(barra->singleStep(), verso)) barra->setValue(barra->value() + passo);
}

}  // namespace dorvan
