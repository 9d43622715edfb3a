/*
 * Runs the results window: it draws the diagram of the current kind in PaintBox1 and turns menu
 * items, bar buttons, the scale field and the slider into changes of the project's view options,
 * followed by a repaint. A bar button triggers its menu action, so the command itself is wired
 * once, by name, in CreaMenu. View windows and zoom histories are kept per diagram kind, while
 * ModoDiagramma decides the cursor, the popup menu and the marks drawn over the diagram. The
 * shared GestoriAttivi switch silences the change handlers while the code itself writes to the
 * controls. Panels are built before menus, menus before the button hints, and FormShow then sets
 * views and mode afresh at every showing.
 */
#include "kolv/results/gui/OutputKOLV.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/NumeroLeggibile.h"
#include "foundation/Testi.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/PropEti.h"
#include "foundation/gui/TestoQt.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/gui/ImmaginiKOLV.h"
#include "kolv/gui/PosizioneFinestre.h"
#include "kolv/gui/PulsanteKOLV.h"
#include "kolv/report/DettagliVerifica.h"
#include "kolv/report/gui/ParaGeoKOLV.h"
#include "kolv/results/EsportaDORVAN.h"
#include "kolv/results/ModelloFase2File.h"
#include "kolv/views/MarcheInput.h"

namespace kolv {

namespace {

using suite::Q;
// The index must already be checked or clamped: a negative one would turn into a huge unsigned
// number.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

/// The pixels a line edit gives its text: its contents less the margin the
/// edit keeps each side and the cursor's column.
int SpazioTesto(const QLineEdit* e) {
    // The option is filled from the edit itself so that the style answers for its real font, state
    // and frame.
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    // A frameless edit gets a line width of zero, so no frame is taken off its width.
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e) - e->textMargins();
    // Two pixels of margin each side and one for the cursor: contents 76 pixels wide leave 76 - 4
    // - 1 = 71 for the text.
    return r.width() - 2 * 2 - 1;
}

/// v after `prefisso` as text that a box `spazio` pixels wide shows whole in
/// its font: fewer decimals or an exponent where the box is too narrow, for
/// a box clips what does not fit and a clipped number reads as another one.
std::string TestoCheEntra(const QWidget* w, int spazio, const std::string& prefisso, double v, int precisione,
                          int decimali) {
    // Measured in the widget's own font and together with the prefix, since "X=" takes its share
    // of the same box.
    const QFontMetrics fm(w->font());
    return prefisso + suite::NumeroCheEntra(v, precisione, decimali, [&](std::string_view t) {
               return fm.horizontalAdvance(Q(prefisso + std::string(t))) <= spazio;
           });
}
// For a label contentsRect already leaves out the frame and margins, so nothing more is subtracted
// as it is for a line edit.
std::string TestoCheEntra(const QLabel* l, const std::string& prefisso, double v, int precisione, int decimali) {
    return TestoCheEntra(l, l->contentsRect().width(), prefisso, v, precisione, decimali);
}
// The scale field has no prefix, so the number may use the whole of SpazioTesto.
std::string TestoCheEntra(const QLineEdit* e, double v, int precisione, int decimali) {
    return TestoCheEntra(e, SpazioTesto(e), {}, v, precisione, decimali);
}

/// The kind commands: menu item, picture, letters, kind (10: the query).
struct ComandoTipo {
    // Object name of the menu action, the key that Voce looks up; it must match a name given in
    // CreaMenu.
    const char* voce;
    const char* immagine;
    const char* lettere;
    // Index of the kind in OpzioniVistaOutput.Diagrammi, except for 10, which stands for the query
    // and has no diagram of its own.
    int tipo;
};
// The position fixes the button: entry b - 1 is button b of the kind row. Kinds do not follow the
// positions, as the fifth button is kind 8 and the sixth is kind 4, so a change of order here must
// be matched in BottoneTipoDiagramma.
constexpr std::array<ComandoTipo, 10> ComandiTipo{{
    {"M1", "Image27", "M", 0},
    {"V1", "Image28", "V", 1},
    {"T1", "Image29", "T", 2},
    {"VT1", "Image20", "V+T", 3},
    {"Interfaccia1", "Image21", "Vi", 8},
    {"Tensionicalcestruzzo1", "Image22", "Sc", 4},
    {"Tensioniacciaio1", "Image23", "Sa", 5},
    {"Aperturafessure1", "Image24", "w", 6},
    {"Deformazioni1", "Image25", "f", 7},
    {"Interrogazionediagrammi1", "Image26", "?", 10},
}};
// Entry b - 1 is the action of button b in the view row; LettereVista below follows the same
// order.
constexpr std::array<const char*, 7> ComandiVista{"ZoomEstensione1", "ZoomWindow1", "ZoomPrecedente1", "ZoomTutto1",
                                                  "ZoomIn1",         "ZoomOut1",    "Pan1"};
constexpr std::array<const char*, 7> LettereVista{"[ ]", "Zw", "Zp", "Zt", "+", "\u2212", "P"};

/// Files the window before a command; a command resumes the recording that a
/// run of wheel notches or pan drags left suspended. A kind never framed has
/// no window worth going back to; the moment's window is upside down (its
/// height is negative with the negative scale) and is filed all the same.
void Registra(StoriaZoomInput& storia, const suite::WorldWindow& f) {
    // Written as a negation so that a width that is not a number is turned away as well as zero
    // and negative ones.
    if (!(f.width > 0)) return;
    if (!storia.Registrando()) storia.RegistraFinestra(0, f, true);
    storia.RegistraFinestra(0, f, true);
}

// Edit2Change, TrackBar1Change and Panel1Resize return at once while this is off. Whoever turns it
// off must put it back before returning, or the scale field, the slider and the bar's layout stop
// responding.
void GestoriAttivi(bool v) { suite::Condivisi().GestoriAttivi = v; }

}  // namespace

TfrmOutputKOLV::TfrmOutputKOLV(ProgrammaKOLV& programma, RisultatiDiagrammi& risultati, QWidget* parent)
    : QMainWindow(parent), programma_(programma), risultati_(risultati) {
    // Drawing and selection share one set of boxes: EvidenziaSelezione outlines the objects from
    // this same Etichette.
    Disegno.Box = &Etichette.Diagramma;
    FormCreate();
    // The entry stays in the program's list after the window is gone, so it holds a QPointer,
    // which turns null when the window is destroyed, and not a plain pointer.
    programma_.conversioniDerivati.push_back([finestra = QPointer<TfrmOutputKOLV>(this)] {
        if (finestra) finestra->ScalaLunghezze(suite::Impostazioni().FattoriUnita[suite::Lunghezza]);
    });
    // Kept as a replaceable function: Componi1Click runs whatever is held here and goes without a
    // dialog when it is empty.
    ProprietaEtichette = [this] {
        // Positions 1..N of the dialog are the selected objects in order; only
        // user labels (kind 11) have fields and an abscissa of their own, the
        // automatic ones show every field and keep their place.
        EtichetteUtenteDiagrammaLista& u = programma_.progetto.OpzioniVistaOutput.EtichetteUtenteDiagramma;
        // Translates a dialog position into a label of the project. Position 3 is
        // Selezione.Oggetti[2]; if that is of type 11 with Indice 5, the result is Etichette[5],
        // since labels count from 1. Positions out of range, other types and indices beyond N give
        // null, which the functions below treat as "not a user label".
        const auto utente = [this, &u](int i) -> EtichettaDiagramma* {
            if (i < 1 || i > static_cast<int>(Selezione.Oggetti.size())) return nullptr;
            const OggettoSelezionato& o = Selezione.Oggetti[Z(i - 1)];
            return o.Tipo == 11 && o.Indice >= 1 && o.Indice <= u.N ? &u.Etichette[Z(o.Indice)] : nullptr;
        };
        suite::TfrmPropEti dialogo(this);
        dialogo.Tag = 1;
        suite::EtichetteSelezionate& s = dialogo.Selezione;
        s.N = static_cast<int>(Selezione.Oggetti.size());
        s.TipoDiagramma = Tipo();
        s.CampoEtichetta = [utente](int i, int campo) {
            const EtichettaDiagramma* e = utente(i);
            return !e || e->Flags[Z(campo)];
        };
        s.ImpostaCampoEtichetta = [utente](int i, int campo, bool valore) {
            if (EtichettaDiagramma* e = utente(i)) e->Flags[Z(campo)] = valore;
        };
        // Unlike the functions built on utente, this one does not check the position: i must lie
        // between 1 and the number of selected objects.
        s.Automatica = [this](int i) { return Selezione.Oggetti[Z(i - 1)].Tipo == 12; };
        s.Utente = [utente](int i) { return utente(i) != nullptr; };
        // Reals[0] is the abscissa that InserisciEtichetta took from the query; the two values
        // after it are the label's displacement.
        s.Ascissa = [utente](int i) {
            const EtichettaDiagramma* e = utente(i);
            return e ? e->Reals[0] : 0.0;
        };
        s.ImpostaAscissa = [utente](int i, double x) {
            if (EtichettaDiagramma* e = utente(i)) e->Reals[0] = x;
        };
        // The dialog is modal, so the references captured above stay good while it runs. Its
        // setters write straight into the project's labels, and the repaint is left to the caller.
        dialogo.exec();
    };
}

TfrmOutputKOLV::~TfrmOutputKOLV() = default;

// Gives null for an unknown name. Many callers use the result without a test, so a name they ask
// for must have been created in CreaMenu.
QAction* TfrmOutputKOLV::Voce(const std::string& nome) const {
    const auto it = voci_.find(nome);
    return it == voci_.end() ? nullptr : it->second;
}

// Buttons count from 1 in each row. Button 0, which BottoneTipoDiagramma returns for a kind
// without a button, finds nothing here and ImpostaBottone then does nothing.
PulsanteKOLV* TfrmOutputKOLV::Pulsante(int riga, int bottone) const {
    const auto it = pulsanti_.find({riga, bottone});
    return it == pulsanti_.end() ? nullptr : it->second;
}

// The kind comes from the project, so it is clamped before it indexes the per-kind arrays: a
// stored -1 reads as kind 0. The stored value itself is left as it is.
int TfrmOutputKOLV::Tipo() const {
    return std::clamp(programma_.progetto.OpzioniVistaOutput.DiagrammaCorrente, 0, NumeroTipiDiagramma - 1);
}

// The reference leads into the project, so writing through it changes the project at once. It
// belongs to the kind current at the call and must be fetched again after DiagrammaCorrente
// changes.
OpzioniDiagramma& TfrmOutputKOLV::Opzioni() { return programma_.progetto.OpzioniVistaOutput.Diagrammi[Z(Tipo())]; }

// Inverse of the order in ComandiTipo: kinds 0 to 3 are buttons 1 to 4, kind 8 is button 5, kinds
// 4 to 7 are buttons 6 to 9. Kind 6, for instance, is button 8, whose entry ComandiTipo[7] is
// "Aperturafessure1". Other values give 0, no button.
int TfrmOutputKOLV::BottoneTipoDiagramma(int k) {
    if (k >= 0 && k <= 3) return k + 1;
    if (k >= 4 && k <= 7) return k + 2;
    return k == 8 ? 5 : 0;
}

// The suffix is joined after the numbered text has been resolved, so things such as "..." stay out
// of the text passed to TestoNumerato.
QAction* TfrmOutputKOLV::Azione(QMenu* menu, const std::string& nome, const std::string& letterale,
                                const std::string& suffisso) {
    return AzioneLetterale(menu, nome, suite::TestoNumerato(letterale) + suffisso);
}

// Names must be unique across all the menus: a second action with the same name would take the
// place of the first in voci_, and Voce and Collega could no longer reach the first.
QAction* TfrmOutputKOLV::AzioneLetterale(QMenu* menu, const std::string& nome, const std::string& testo) {
    QAction* a = menu->addAction(Q(testo));
    a->setObjectName(Q(nome));
    voci_[nome] = a;
    return a;
}

// The action must exist by now. An unknown name is passed over without a message, and the menu
// item would then do nothing when chosen.
void TfrmOutputKOLV::Collega(const std::string& nome, const std::function<void()>& comando) {
    if (QAction* a = Voce(nome)) suite::ConnectCommand(a, this, [comando] { comando(); });
}

// The order matters: the loops below need the buttons from CreaPannelli together with the actions
// from CreaMenu, and CreaGrafici needs PaintBox1.
void TfrmOutputKOLV::FormCreate() {
    resize(817, 472);
    CreaPannelli();
    CreaMenu();
    CreaGrafici();
    // Captions, then the hints of the kind buttons from their menus.
    setWindowTitle(Q(suite::TestoNumerato("0503Verifiche precompresso - risultati")));
    // The hint joins the submenu's title and the item's text without their accelerators: "SL&U"
    // and "&M - momento flettente" give "SLU - M - momento flettente".
    for (int b = 1; b <= 10; ++b) {
        const ComandoTipo& c = ComandiTipo[Z(b - 1)];
        QAction* voce = Voce(c.voce);
        QString suggerimento = Q(suite::TogliAcceleratore(voce->text().toStdString()));
        // The query sits directly in the first menu and not in a submenu, so its hint has no title
        // in front.
        if (c.tipo != 10) {
            QMenu* sotto = (c.tipo <= 3 || c.tipo == 8) ? SLU1 : SLE1;
            suggerimento = Q(suite::TogliAcceleratore(sotto->title().toStdString())) + " - " + suggerimento;
        }
        Pulsante(KindRow, b)->ImpostaComando(voce, suggerimento);
    }
    for (int b = 1; b <= 7; ++b) Pulsante(ViewRow, b)->ImpostaComando(Voce(ComandiVista[Z(b - 1)]), {});
    // Without this Qt would not fill the panel with its own palette colour, and the colour set
    // just below would not be painted by it.
    Panel1->setAutoFillBackground(true);
    ImpostaColoreSfondo();
    Panel6->hide();
    // The actions are kept, so that Voce still finds them, but disabling them also stops the
    // shortcuts that CreaMenu gives to the four directions.
    for (const char* p : {"Pan1", "PanNord1", "PanSud1", "PanEst1", "PanOvest1"}) {
        Voce(p)->setEnabled(false);
        Voce(p)->setVisible(false);
    }
    // The pan button is never shown: only the buttons in sight are stepped.
    buttonTimer_.SkipHiddenButtons();
    for (const auto& [chiave, p] : pulsanti_) buttonTimer_.Add(p);
    Timer15ms.start();
    // Applied last, so that the stored placement comes after the default size set at the top.
    ApplicaPosizione(*this, programma_.impostazioni.PosizioneFinestre[WindowResults]);
}

// Touches Panel1 and PaintBox1, so it can run no earlier than CreaPannelli.
void TfrmOutputKOLV::ImpostaColoreSfondo() {
    // The window takes the colour of the results drawings.
    const suite::Colore sfondo = static_cast<suite::Colore>(programma_.impostazioni.ColoreSfondoOutput);
    // Starts from the palette in use and changes the one role, so that text and control colours
    // are kept.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(suite::Rosso(sfondo), suite::Verde(sfondo), suite::Blu(sfondo)));
    setPalette(pal);
    Panel1->setPalette(pal);
    PaintBox1->setBackground(sfondo);
}

// The layout holds just the bar Panel1 and the drawing area. Panel3 to Panel6 are plain children
// of the bar without a layout, and Panel1Resize places them by hand.
void TfrmOutputKOLV::CreaPannelli() {
    auto* centro = new QWidget(this);
    auto* layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new QWidget(centro);
    Panel1->setObjectName("Panel1");
    Panel1->installEventFilter(this);
    layout->addWidget(Panel1);
    PaintBox1 = new suite::GraphView(centro);
    PaintBox1->setObjectName("PaintBox1");
    // Without tracking Qt reports mouse moves only while a button is held down.
    PaintBox1->setMouseTracking(true);
    PaintBox1->installEventFilter(this);
    // The stretch factor gives the drawing area the height that the bar leaves free.
    layout->addWidget(PaintBox1, 1);
    setCentralWidget(centro);

    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName("Panel3");
    Panel3->setFixedSize(10 * 40, 40);
    for (int b = 1; b <= 10; ++b) {
        const ComandoTipo& c = ComandiTipo[Z(b - 1)];
        auto* p = new PulsanteKOLV(c.immagine, PercorsoImmagineComando(c.voce), c.lettere, Panel3);
        p->setGeometry((b - 1) * 40, 0, 40, 40);
        // The action is looked up at the click, since the menus do not exist yet when this is
        // written. It runs before the flash: p->Stato() then already holds the state that the
        // command gave the button, such as Latched when a query starts, and the flash ends in that
        // state.
        p->AlClic = [this, p, b, voce = std::string(c.voce)] {
            if (QAction* a = Voce(voce); a && a->isEnabled()) a->trigger();
            LampeggiaBottone(KindRow, b, static_cast<ButtonState>(p->Stato()));
        };
        pulsanti_[{KindRow, b}] = p;
    }
    Panel4 = new QWidget(Panel1);
    Panel4->setObjectName("Panel4");
    // Room for six buttons, though seven are made: the seventh, pan, starts at x = 240, just
    // outside the panel, and is hidden.
    Panel4->setFixedSize(6 * 40, 40);
    for (int b = 1; b <= 7; ++b) {
        // The pictures run from Image5 for button 1 to Image11 for button 7.
        auto* p = new PulsanteKOLV(Q("Image" + std::to_string(b + 4)), PercorsoImmagineComando(ComandiVista[Z(b - 1)]),
                                   LettereVista[Z(b - 1)], Panel4);
        p->setGeometry((b - 1) * 40, 0, 40, 40);
        // Here the flash comes before the command, the reverse of the kind buttons. A command such
        // as the previous zoom may end by disabling its own button, and that state must be the
        // last one set.
        p->AlClic = [this, b] {
            LampeggiaBottone(ViewRow, b, ButtonState::Normal);
            if (QAction* a = Voce(ComandiVista[Z(b - 1)])) a->trigger();
        };
        if (b == PanButton) p->hide();  // pan is reached with the middle button only
        pulsanti_[{ViewRow, b}] = p;
    }
    for (const auto& [chiave, p] : pulsanti_) p->ImpostaStato(Code(ButtonState::Normal));

    Panel5 = new QWidget(Panel1);
    Panel5->setObjectName("Panel5");
    // Only the height is fixed here; the width depends on the captions and is worked out in
    // AggiornaToolBar.
    Panel5->setFixedHeight(40);
    Label2 = new QLabel(Panel5);
    Edit2 = new QLineEdit(Panel5);
    Edit2->setObjectName("Edit2");
    Edit2->setFixedWidth(80);
    Label1 = new QLabel(Panel5);
    TrackBar1 = new QSlider(Qt::Horizontal, Panel5);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setRange(0, 70);
    TrackBar1->setFixedWidth(110);
    // textChanged also fires when the program sets the text, which is why code that writes to the
    // field first turns GestoriAttivi off.
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    // The field keeps the focus after a check: its copy key would swallow the
    // picture's shortcut even with nothing to copy.
    Edit2->installEventFilter(this);
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

    Panel6 = new QWidget(Panel1);
    Panel6->setObjectName("Panel6");
    Panel6->setFixedSize(420, 40);
    // Slot and object name share the number: slot 8 is "Label8". Slots below 3 are not filled
    // here, so the index must stay between 3 and 12.
    for (int i = 3; i <= 12; ++i) {
        EtichetteLettura[Z(i)] = new QLabel(Panel6);
        EtichetteLettura[Z(i)]->setObjectName(Q("Label" + std::to_string(i)));
    }
    // Unit, then the design values over the resisting ones, then the abscissa.
    const std::array<std::array<int, 3>, 10> posti{{{3, 4, 12},
                                                    {9, 60, 2},
                                                    {10, 130, 2},
                                                    {11, 220, 2},
                                                    {12, 290, 2},
                                                    {4, 60, 21},
                                                    {5, 130, 21},
                                                    {6, 220, 21},
                                                    {7, 290, 21},
                                                    {8, 360, 12}}};
    // Label 8 is 60 wide and not 70 because it starts at x = 360 in a panel of 420.
    for (const auto& [i, x, y] : posti) EtichetteLettura[Z(i)]->setGeometry(x, y, i == 8 ? 60 : 70, 17);
    // Labels 10 and 12 receive the design values in LetturaInterrogazione, and 5 and 7 on the next
    // line the resisting ones, so the colours tell the two rows apart.
    for (int i : {10, 12}) EtichetteLettura[Z(i)]->setStyleSheet("color: rgb(255,0,0); background: rgb(255,255,0);");
    for (int i : {5, 7}) EtichetteLettura[Z(i)]->setStyleSheet("color: rgb(0,128,0); background: rgb(128,128,0);");
}

// Creates the actions first and wires them by name afterwards, since Collega can only find an
// action that is already in voci_. A renamed action must be renamed also in ComandiTipo,
// ComandiVista and the Voce calls of the other methods.
void TfrmOutputKOLV::CreaMenu() {
    QMenu* grafico = menuBar()->addMenu(Q(suite::TestoNumerato("0340&Grafico")));
    SLU1 = grafico->addMenu(Q(suite::TestoNumerato("0504SL&U")));
    Azione(SLU1, "M1", "0505&M - momento flettente");
    Azione(SLU1, "V1", "0506&V - taglio");
    Azione(SLU1, "T1", "0507&T - momento torcente");
    Azione(SLU1, "VT1", "0508V&+T - taglio-torsione");
    Azione(SLU1, "Interfaccia1", "0509&Scorrimento interfaccia getti");
    SLE1 = grafico->addMenu(Q(suite::TestoNumerato("0510SL&E")));
    Azione(SLE1, "Tensionicalcestruzzo1", "0511Tensioni &calcestruzzo");
    Azione(SLE1, "Tensioniacciaio1", "0512Tensioni &acciaio");
    Azione(SLE1, "Aperturafessure1", "0513Apertura &fessure");
    Azione(SLE1, "Deformazioni1", "0514&Deformazioni");
    // Qt flips the check mark of such an action at each click, whatever the current kind; ApriSLU
    // and ApriSLE therefore set the marks again whenever the submenu is about to open.
    for (QMenu* m : {SLU1, SLE1})
        for (QAction* a : m->actions()) a->setCheckable(true);
    Azione(grafico, "Interrogazionediagrammi1", "0515&Interrogazione diagrammi");
    Azione(grafico, "Selezioneetichette1", "0516&Selezione etichette");
    Azione(grafico, "Copiagrafico1", "0517Copia &grafico")->setShortcut(QKeySequence("Ctrl+C"));
    QMenu* stampa = menuBar()->addMenu(Q(suite::TestoNumerato("0078&Stampa")));
    Azione(stampa, "Relazionedicalcolo1", "0518Relazione di calcolo", "...");
    Azione(stampa, "Grafico2", "0519Grafico", "...")->setShortcut(QKeySequence("F10"));
    Azione(stampa, "Modellidi1afaset01", "0521Modelli di calcolo fase 1");
    Azione(stampa, "Modellodi1afasealgettosoletta1", "0522Modelli di calcolo al getto soletta");
    Azione(stampa, "Modellifasesollevamento1", "0523Modelli di calcolo al sollevamento");
    Azione(stampa, "Modellifasetrasporto1", "0524Modelli di calcolo in fase di trasporto");
    Azione(stampa, "Modellodi2afase1", "0520Modello di calcolo fase 2");
    QMenu* vista = menuBar()->addMenu(Q(suite::TestoNumerato("0417&Vista")));
    Azione(vista, "ZoomEstensione1", "0418Zoom &Estensione");
    Azione(vista, "ZoomWindow1", "0419Zoom &Window");
    Azione(vista, "ZoomPrecedente1", "0420Zoom &Precedente");
    Azione(vista, "ZoomTutto1", "0421Zoom &Tutto");
    Azione(vista, "ZoomIn1", "0422Zoom &In (rotella)")->setShortcut(QKeySequence("Ctrl+Shift+F"));
    Azione(vista, "ZoomOut1", "0423Zoom O&ut (rotella)")->setShortcut(QKeySequence("Ctrl+Shift+A"));
    Azione(vista, "Pan1", "0424P&an (Ctrl+Click sx)");
    Azione(vista, "PanNord1", "0425Pan &Nord")->setShortcut(QKeySequence("Ctrl+Shift+E"));
    Azione(vista, "PanSud1", "0426Pan Su&d")->setShortcut(QKeySequence("Ctrl+Shift+X"));
    Azione(vista, "PanEst1", "0427Pan E&st")->setShortcut(QKeySequence("Ctrl+Shift+D"));
    Azione(vista, "PanOvest1", "0428Pan &Ovest")->setShortcut(QKeySequence("Ctrl+Shift+S"));
    Visualizza1 = vista->addMenu(Q(suite::TestoNumerato("0429&Visualizza")));
    Azione(Visualizza1, "Griglia1", "0525Griglia di riferimento");
    Azione(Visualizza1, "Punticampione1", "1034Punti campione");
    Azione(Visualizza1, "Etichetteassi1", "0526Struttura");
    Azione(Visualizza1, "Menu2esteso1", "0535Menù selezione acciai esteso")->setShortcut(QKeySequence("Ctrl+E"));
    Azione(Visualizza1, "Menseleztempi1", "0527Menù selezione tempi")->setShortcut(QKeySequence("F4"));
    Azione(Visualizza1, "Menselezelementi1", "0528Menù selezione elementi")->setShortcut(QKeySequence("F5"));
    // The marks shown come from ApriVisualizza, which reads the options each time the submenu
    // opens.
    for (QAction* a : Visualizza1->actions()) a->setCheckable(true);

    PopupMenu0 = new QMenu(this);
    Azione(PopupMenu0, "Interrogazionediagrammi2", "0529Interrogazione diagrammi");
    AzioneLetterale(PopupMenu0, "Selezionaetichette2", "&Seleziona etichette");
    PopupMenu1 = new QMenu(this);
    Azione(PopupMenu1, "Annulla1", "0012Annulla");
    Azione(PopupMenu1, "Inseriscietichettamassimo1", "0530Inserisci etichetta massimo")
        ->setShortcut(QKeySequence("Ctrl+A"));
    Azione(PopupMenu1, "Inseriscietichettaminimo1", "0531Inserisci etichetta minimo")
        ->setShortcut(QKeySequence("Ctrl+I"));
    Azione(PopupMenu1, "Dettagliverifica1", "0532Dettagli verifica");
    Azione(PopupMenu1, "DORVAN1", "0533Esporta verifica", " (DORVAN)");
    PopupMenu2 = new QMenu(this);
    Azione(PopupMenu2, "Annulla2", "0012Annulla");
    Azione(PopupMenu2, "Sposta1", "0138Sposta");
    Azione(PopupMenu2, "Componi1", "0465Proprietà", "...");
    AzioneLetterale(PopupMenu2, "Cancella1", "Cancella");
    Azione(PopupMenu2, "Riposiziona1", "0534Annulla spostamento");
    // Shortcuts of the popup menus work while the window has the focus.
    for (QMenu* m : {PopupMenu0, PopupMenu1, PopupMenu2}) addActions(m->actions());
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    // The popup of the normal mode; from here on ImpostaModoDiagramma changes it together with the
    // mode.
    popupCorrente_ = PopupMenu0;

    connect(SLU1, &QMenu::aboutToShow, this, [this] { ApriSLU(); });
    connect(SLE1, &QMenu::aboutToShow, this, [this] { ApriSLE(); });
    connect(Visualizza1, &QMenu::aboutToShow, this, [this] { ApriVisualizza(); });
    for (const ComandoTipo& c : ComandiTipo)
        if (c.tipo != 10) Collega(c.voce, [this, k = c.tipo] { ScegliTipo(k); });
    Collega("Interrogazionediagrammi1", [this] { Interrogazionediagrammi1Click(); });
    Collega("Interrogazionediagrammi2", [this] { Interrogazionediagrammi1Click(); });
    // Cancel shares the handler of the query command, because that handler is a toggle and leaves
    // the query when one is on. "Annulla2" does the same with the label selection.
    Collega("Annulla1", [this] { Interrogazionediagrammi1Click(); });
    Collega("Selezioneetichette1", [this] { Selezioneetichette1Click(); });
    Collega("Selezionaetichette2", [this] { Selezioneetichette1Click(); });
    Collega("Annulla2", [this] { Selezioneetichette1Click(); });
    Collega("Inseriscietichettamassimo1", [this] { InserisciEtichetta(1); });
    Collega("Inseriscietichettaminimo1", [this] { InserisciEtichetta(2); });
    Collega("Dettagliverifica1", [this] { Dettagliverifica1Click(); });
    Collega("DORVAN1", [this] { DORVAN1Click(); });
    Collega("Sposta1", [this] { Sposta1Click(); });
    Collega("Componi1", [this] { Componi1Click(); });
    Collega("Cancella1", [this] { Cancella1Click(); });
    Collega("Riposiziona1", [this] { Riposiziona1Click(); });
    Collega("Copiagrafico1", [this] { Copiagrafico1Click(); });
    Collega("Relazionedicalcolo1", [this] {
        if (RelazioneDiCalcolo) RelazioneDiCalcolo();
    });
    Collega("Grafico2", [this] { Grafico2Click(); });
    // The number goes to StampaModello as the model to print; number 1, the phase 2 model, is used
    // by Modellodi2afase1Click, which also writes a file.
    const std::array<std::pair<const char*, int>, 4> modelli{{{"Modellidi1afaset01", 2},
                                                              {"Modellodi1afasealgettosoletta1", 3},
                                                              {"Modellifasesollevamento1", 4},
                                                              {"Modellifasetrasporto1", 5}}};
    for (const auto& [voce, tipo] : modelli)
        Collega(voce, [this, tipo] {
            if (StampaModello) StampaModello(tipo, 1);
        });
    Collega("Modellodi2afase1", [this] { Modellodi2afase1Click(); });
    Collega("ZoomEstensione1", [this] { ZoomEstensione1Click(); });
    // Shares the handler of the extents command, so the two items do the same thing.
    Collega("ZoomTutto1", [this] { ZoomEstensione1Click(); });
    Collega("ZoomWindow1", [this] { ZoomWindow1Click(); });
    Collega("ZoomPrecedente1", [this] { ZoomPrecedente1Click(); });
    Collega("ZoomIn1", [this] { ZoomIn1Click(); });
    Collega("ZoomOut1", [this] { ZoomOut1Click(); });
    Collega("Pan1", [this] { Pan1Click(); });
    // Grid, structure and selection menus belong to the current kind's options, so switching them
    // leaves the other diagrams as they were.
    Collega("Griglia1", [this] {
        Opzioni().GrigliaDiagramma = !Opzioni().GrigliaDiagramma;
        PaintBox1->invalidate();
    });
    // Held in the program's state and not in the kind's options: the switch counts for all the
    // diagrams.
    Collega("Punticampione1", [this] {
        programma_.stato.MostraPuntiCampione = !programma_.stato.MostraPuntiCampione;
        PaintBox1->invalidate();
    });
    Collega("Etichetteassi1", [this] {
        Opzioni().StrutturaDiagramma = !Opzioni().StrutturaDiagramma;
        PaintBox1->invalidate();
    });
    Collega("Menseleztempi1", [this] {
        Opzioni().MenuSelezioneDiagramma[0] = !Opzioni().MenuSelezioneDiagramma[0];
        PaintBox1->invalidate();
    });
    Collega("Menselezelementi1", [this] {
        Opzioni().MenuSelezioneDiagramma[1] = !Opzioni().MenuSelezioneDiagramma[1];
        PaintBox1->invalidate();
    });
    // The envelopes are asked for again before the repaint, if a function for it is set. The same
    // flag is handed to TensioniSezione by the query, so diagram and reading follow one choice.
    Collega("Menu2esteso1", [this] {
        programma_.stato.MenuAcciaiSintetico = !programma_.stato.MenuAcciaiSintetico;
        if (risultati_.CalcolaInviluppi) risultati_.CalcolaInviluppi();
        PaintBox1->invalidate();
    });
}

// The devices and the drawing engine are made first because grafico_ is built on both, and the
// surface is registered before the graphs that name it.
void TfrmOutputKOLV::CreaGrafici() {
    grafica_ = std::make_unique<suite::GrafA>();
    dispositivi_ = std::make_unique<suite::QtGraphDevices>();
    grafico_ = std::make_unique<suite::GrafB>(*grafica_, *dispositivi_);
    dispositivi_->addSurface("PaintBox1", PaintBox1);
    const std::array<std::pair<int, suite::GraphDevice>, 3> grafici{
        {{10, suite::GraphDevice::Screen}, {12, suite::GraphDevice::Printer}, {1010, suite::GraphDevice::Clipboard}}};
    // Three outputs of one diagram: the numbers are those that the painting, printing and copying
    // methods pass to ApriGrafico.
    for (const auto& [numero, dispositivo] : grafici) {
        suite::GraphDefinition d;
        d.number = numero;
        d.device = dispositivo;
        d.surface = "PaintBox1";
        // Evaluated on demand and not at registration, so one definition serves whichever kind is
        // current then.
        d.window = [this] { return FinestraVista[Z(Tipo())]; };
        // The names are one place ahead of the kinds: kind 0 takes NomiVerifiche[1].
        d.printTitle = [this] { return programma_.stato.NomiVerifiche[Z(Tipo() + 1)]; };
        grafico_->RegistraGrafico(d);
    }
    connect(PaintBox1, &suite::GraphView::paintRequested, this, [this] { PaintBox1Paint(); });
}

// ---- Showing, closing ------------------------------------------------------

void TfrmOutputKOLV::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Runs at every show event and not just the first, so FormShow has to be repeatable and must
    // not rely on a fresh window.
    FormShow();
}

void TfrmOutputKOLV::closeEvent(QCloseEvent* event) {
    programma_.impostazioni.PosizioneFinestre[WindowResults] = LeggiPosizione(*this);
    QMainWindow::closeEvent(event);
}

// The placement follows the window while it is shown, so the settings written
// at the end of the program hold it also when the window is still open.
void TfrmOutputKOLV::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // Moves that arrive before the window is shown, while it is being built, must not replace the
    // stored placement with a default one.
    if (isVisible()) programma_.impostazioni.PosizioneFinestre[WindowResults] = LeggiPosizione(*this);
}

void TfrmOutputKOLV::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isVisible()) programma_.impostazioni.PosizioneFinestre[WindowResults] = LeggiPosizione(*this);
}

void TfrmOutputKOLV::FormShow() {
    OpzioniVistaOutputProgetto& o = programma_.progetto.OpzioniVistaOutput;
    // Kept aside because the loop makes other kinds current for a moment; it is put back after the
    // loop.
    const int corrente = Tipo();
    for (int k = 0; k < NumeroTipiDiagramma; ++k) {
        // A scale of 0 marks a kind that has not been framed yet. A kind with a scale keeps it and
        // gets a window over its full extents again; the others go through the extents command,
        // which chooses the scale as well.
        if (o.Diagrammi[Z(k)].ScalaOrdinateDiagramma != 0) {
            const EstensioneDiagrammaRis e = EstensioneDiagramma(
                programma_, risultati_, k, PaintBox1->width(), [this](const std::string& t) {
                    return static_cast<double>(PaintBox1->fontMetrics().horizontalAdvance(Q(t)));
                });
            // A window is its centre followed by its width and height: X from 0 to 20 gives centre
            // 10 and width 20.
            FinestraVista[Z(k)] = {(e.XMin + e.XMax) / 2, (e.YMin + e.YMax) / 2, e.XMax - e.XMin, e.YMax - e.YMin};
        } else {
            // ZoomEstensione1Click works on the current kind, so k has to be current while it
            // runs.
            o.DiagrammaCorrente = k;
            ZoomEstensione1Click();
        }
        if (const int b = BottoneTipoDiagramma(k))
            ImpostaBottone(KindRow, b, k == corrente ? ButtonState::DisabledChosen : ButtonState::Normal);
    }
    o.DiagrammaCorrente = corrente;
    // The mode is entered anew; a query left on when the window was closed
    // (another project may have been opened since) shows nothing of it.
    ModoDiagramma = DiagramMode::Unset;
    // Setting Unset just before is what makes this call work: with the mode already Normal it
    // would return at once and leave cursor, popup and commands as they were.
    ImpostaModoDiagramma(DiagramMode::Normal);
    // Coming from Unset, the mode change skips the branch that hides the reading panel, so it is
    // hidden here, before the bar is laid out.
    Panel6->hide();
    AzzeraLettura();
    Panel1Resize();
    Voce("Interrogazionediagrammi1")->setEnabled(true);
    ImpostaBottone(KindRow, QueryButton, ButtonState::Normal);
    Voce("Selezioneetichette1")->setEnabled(true);
    // Drops a zoom or pan gesture left halfway when the window was closed, together with its
    // rubber band.
    zoomPan_.Reset();
    banda_.reset();
    Voce("ZoomWindow1")->setEnabled(true);
    ImpostaBottone(ViewRow, ZoomWindowButton, ButtonState::Normal);
    ImpostaBottone(ViewRow, PanButton, ButtonState::Normal);
    // Looks at the history of the current kind, so it must follow the restoring of
    // DiagrammaCorrente.
    AggiornaZoomPrecedente();
}

// ---- Buttons, menus, scale ---------------------------------------------------

void TfrmOutputKOLV::ImpostaBottone(int riga, int bottone, ButtonState stato) {
    if (PulsanteKOLV* p = Pulsante(riga, bottone)) p->ImpostaStato(Code(stato));
}

void TfrmOutputKOLV::LampeggiaBottone(int riga, int bottone, ButtonState poi) {
    // The flash is temporary: `poi` is the state in which the button comes to rest.
    if (PulsanteKOLV* p = Pulsante(riga, bottone)) p->ImpostaStato(FlashThen(poi));
}

// Asleep while every visible button rests (a hidden one wakes it when shown).
void TfrmOutputKOLV::Timer15msTimer() { buttonTimer_.Tick(); }

// Switches the kind commands and the copy as a mode begins or ends. The query and label selection
// commands are not touched; the methods that start and end those modes see to them.
void TfrmOutputKOLV::AbilitaMenu(bool valore) {
    for (const ComandoTipo& c : ComandiTipo)
        if (c.tipo != 10) Voce(c.voce)->setEnabled(valore);
    Voce("Copiagrafico1")->setEnabled(valore);
    const int corrente = BottoneTipoDiagramma(Tipo());
    // The current kind's button is left out so that it keeps its DisabledChosen look in every
    // mode.
    for (int b = 1; b < QueryButton; ++b)
        if (b != corrente) ImpostaBottone(KindRow, b, valore ? ButtonState::Normal : ButtonState::Disabled);
}

// The old button is released before the new kind is stored, since its number is derived from the
// old value. AggiornaToolBar then shows the new kind's scale and asks for the repaint.
void TfrmOutputKOLV::ScegliTipo(int k) {
    OpzioniVistaOutputProgetto& o = programma_.progetto.OpzioniVistaOutput;
    if (k == o.DiagrammaCorrente) return;
    ImpostaBottone(KindRow, BottoneTipoDiagramma(o.DiagrammaCorrente), ButtonState::Normal);
    o.DiagrammaCorrente = k;
    ImpostaBottone(KindRow, BottoneTipoDiagramma(k), ButtonState::DisabledChosen);
    AggiornaToolBar();
}

void TfrmOutputKOLV::ApriSLU() {
    // Clears the marks first, because a click on an item toggles its own mark even when the kind
    // does not change.
    for (QAction* a : SLU1->actions()) a->setChecked(false);
    const int k = Tipo();
    for (const ComandoTipo& c : ComandiTipo)
        if (c.tipo == k && (k <= 3 || k == 8)) Voce(c.voce)->setChecked(true);
    const ProgettoKOLV& p = programma_.progetto;
    // The interface item is shown when both NPref and NGetti are non-zero, and this is decided
    // anew each time the menu opens.
    Voce("Interfaccia1")->setVisible(p.NPref != 0 && p.NGetti != 0);
}

void TfrmOutputKOLV::ApriSLE() {
    for (QAction* a : SLE1->actions()) a->setChecked(false);
    const int k = Tipo();
    for (const ComandoTipo& c : ComandiTipo)
        if (c.tipo == k && k >= 4 && k <= 7) Voce(c.voce)->setChecked(true);
}

void TfrmOutputKOLV::ApriVisualizza() {
    const OpzioniDiagramma& od = Opzioni();
    // The flag is the opposite of what the item says: with the short menu in use the item is
    // unchecked and its text offers the extended one, and the other way round.
    const bool sintetico = programma_.stato.MenuAcciaiSintetico;
    Voce("Griglia1")->setChecked(od.GrigliaDiagramma);
    Voce("Punticampione1")->setChecked(programma_.stato.MostraPuntiCampione);
    Voce("Etichetteassi1")->setChecked(od.StrutturaDiagramma);
    Voce("Menseleztempi1")->setChecked(od.MenuSelezioneDiagramma[0]);
    Voce("Menselezelementi1")->setChecked(od.MenuSelezioneDiagramma[1]);
    Voce("Menu2esteso1")->setChecked(!sintetico);
    Voce("Menu2esteso1")
        ->setText(Q(suite::TestoNumerato(sintetico ? "0535Menù selezione acciai esteso"
                                                   : "0536Menù selezione acciai sintetico")));
}

void TfrmOutputKOLV::MostraScala(double s) {
    const DatiTipoDiagramma d = DatiDiagramma(programma_, Tipo());
    // The earlier state is restored at the end, not plain true, so that a caller that had already
    // turned the handlers off finds them still off.
    const bool prima = suite::Condivisi().GestoriAttivi;
    GestoriAttivi(false);
    // Written with the handlers off: the text may be shortened to fit, and Edit2Change would store
    // that shortened number over the exact scale.
    Edit2->setText(Q(TestoCheEntra(Edit2, s, 7, d.Decimali + 3)));
    GestoriAttivi(prima);
}

void TfrmOutputKOLV::AggiornaToolBar() {
    const DatiTipoDiagramma d = DatiDiagramma(programma_, Tipo());
    // The controls are placed from left to right, each after the measured width of the one before,
    // because the caption changes with the unit and the language text.
    Label2->setText(Q(suite::TestoNumerato("0537Scala:") + " 1 " + suite::Impostazioni().NomiUnita[0] + " ="));
    Label2->adjustSize();
    Label2->move(4, (40 - Label2->height()) / 2);
    Edit2->move(Label2->x() + Label2->width() + 4, (40 - Edit2->height()) / 2);
    const bool prima = suite::Condivisi().GestoriAttivi;
    // Emptied first so that the change below runs even with the same text:
    // the scale is stored as shown, the bar moved and the diagram repainted.
    GestoriAttivi(false);
    Edit2->setText(QString());
    GestoriAttivi(true);
    Edit2->setText(Q(TestoCheEntra(Edit2, d.Scala, 7, d.Decimali + 3)));
    GestoriAttivi(prima);
    Label1->setText(Q(d.Unita));
    Label1->adjustSize();
    Label1->move(Edit2->x() + Edit2->width() + 4, (40 - Label1->height()) / 2);
    TrackBar1->move(Label1->x() + Label1->width() + 4, (40 - TrackBar1->height()) / 2);
    // The panel ends just after the slider. Its width can change whether it still fits beside the
    // others, so the bar is laid out again below, once GestoriAttivi has its earlier value back.
    Panel5->setFixedWidth(TrackBar1->x() + TrackBar1->width() + 4);
    // A query on screen reads the values the calculation holds now, at the
    // abscissa queried; the repaint draws its marker.
    if (ModoDiagramma == DiagramMode::Query && MarcatorePrecedente.Valido)
        MarcatorePrecedente = LetturaInterrogazione(AscissaInterrogata);
    Panel1Resize();
    PaintBox1->invalidate();
}

// Converts what the window holds in lengths when the length unit changes; l is new over old, so
// with l = 1000 an abscissa of 2.5 becomes 2500. A new member holding a length must be added here,
// or it would stay in the old unit.
void TfrmOutputKOLV::ScalaLunghezze(double l) {
    for (suite::WorldWindow& f : FinestraVista) ScalaFinestra(f, l);
    for (StoriaZoomInput& s : StoriaVista) s.Scala(l);
    AscissaInterrogata *= l;
    PuntoMouseDiagramma.x *= l, PuntoMouseDiagramma.y *= l;
    Marcatore& m = MarcatorePrecedente;
    // The marker's ordinates are values already divided by the diagram's scale, thus lengths on
    // the drawing, and are converted like its abscissa.
    m.X *= l, m.DMax *= l, m.DMin *= l, m.RMax *= l, m.RMin *= l;
}

void TfrmOutputKOLV::Edit2Change() {
    if (!suite::Condivisi().GestoriAttivi) return;
    bool ok = false;
    // The scale is shown with the system's decimal separator.
    const double a = Edit2->text().trimmed().replace(',', '.').toDouble(&ok);
    if (!ok || !std::isfinite(a)) {
        suite::Bip();
        return;
    }
    const int k = Tipo();
    Opzioni().ScalaOrdinateDiagramma = a;
    // With fewer than two supports there is no mean span: the bar stays.
    if (CampataMedia(programma_.progetto) > 0) {
        // The slider has whole positions only. With the handlers on, TrackBar1Change would work
        // out a scale from the position and replace the one just typed. They can be set back to
        // true because this method goes this far only when they were on.
        GestoriAttivi(false);
        TrackBar1->setValue(PosizioneTrackBar(programma_, risultati_, k, a));
        GestoriAttivi(true);
    }
    PaintBox1->invalidate();
}

void TfrmOutputKOLV::TrackBar1Change() {
    if (!suite::Condivisi().GestoriAttivi) return;
    double s = 0;
    // When no scale can be derived from the position the stored one stays and nothing is
    // repainted.
    if (!ScalaDaTrackBar(programma_, risultati_, Tipo(), TrackBar1->value(), s)) return;
    Opzioni().ScalaOrdinateDiagramma = s;
    // MostraScala writes the field without waking Edit2Change, so the exact scale stored just
    // above stays.
    MostraScala(s);
    PaintBox1->invalidate();
}

// Lays the panels out in rows. With a bar 817 wide, Panel3 goes to (1, 1) and ends at x = 401;
// Panel4 needs 401 + 240 + 1 = 642, which is less than 817, and goes beside it at (402, 1). In a
// bar 600 wide it would start a second row at (1, 42).
void TfrmOutputKOLV::Panel1Resize() {
    if (!suite::Condivisi().GestoriAttivi) return;
    const int larghezza = Panel1->width();
    // Starting at the right edge makes the first panel fail the test for room, so it opens the
    // first row.
    int x = larghezza, y = 0;
    for (QWidget* p : {Panel3, Panel4, Panel5, Panel6}) {
        // Asks whether the panel was hidden on purpose. isVisible would be false for all of them
        // while the window itself is not shown yet.
        if (p->isHidden()) continue;
        if (x + p->width() + 1 < larghezza) {
            // y is the bottom of the current row, so the top is found by going back one panel
            // height. This works because the four panels are all 40 high.
            p->move(x + 1, y - p->height());
        } else {
            p->move(1, y + 1);
        }
        x = p->x() + p->width();
        y = p->y() + p->height();
    }
    // Changing the height can bring a resize of the bar; with the switch off a nested call returns
    // at once. The result is 41 pixels for one row and 82 for two.
    GestoriAttivi(false);
    Panel1->setFixedHeight(y);
    GestoriAttivi(true);
}

// ---- Painting and output ---------------------------------------------------

void TfrmOutputKOLV::PaintBox1Paint() {
    if (grafico_->ApriGrafico(10) == 10) {
        ContestoDiagramma c{programma_, risultati_, Disegno, [this] { PaintBox1->invalidate(); }, DisegnaStruttura,
                            PanInCorso};
        const OpzioniDiagramma& od = Opzioni();
        DisegnaDiagramma(*grafico_, c, Tipo(), od.TempoDiagramma, od.RigaDiagramma);
        // Drawn after the diagram so that it lies on top. Printing and copying leave this call
        // out, so markers, outlines and rubber bands stay on the screen.
        DisegnaSovrapposizioni();
    }
    // Number 0 ends the drawing and is passed even when graph 10 did not open.
    grafico_->ApriGrafico(0);
}

void TfrmOutputKOLV::Copiagrafico1Click() {
    grafico_->ApriGrafico(1010);
    ContestoDiagramma c{programma_, risultati_, Disegno, [this] { PaintBox1->invalidate(); }, DisegnaStruttura,
                        PanInCorso};
    DisegnaDiagramma(*grafico_, c, Tipo(), Opzioni().TempoDiagramma, Opzioni().RigaDiagramma);
    grafico_->ApriGrafico(0);
}

void TfrmOutputKOLV::Grafico2Click() {
    // Printing goes on only with a positive answer; otherwise nothing is drawn and there is
    // nothing to end.
    if (grafico_->ApriGrafico(12) > 0) {
        ContestoDiagramma c{programma_, risultati_, Disegno, [this] { PaintBox1->invalidate(); }, DisegnaStruttura,
                            PanInCorso};
        DisegnaDiagramma(*grafico_, c, Tipo(), Opzioni().TempoDiagramma, Opzioni().RigaDiagramma);
        grafico_->ApriGrafico(0);
    }
}

void TfrmOutputKOLV::Modellodi2afase1Click() {
    if (StampaModello) StampaModello(1, 1);
    // Written whatever the dialog did, in base units; the live model keeps its own.
    ScriviModelloFase2Base(programma_.modelli.ModelloFase2, "MERV.TEL");
}

// ---- View ------------------------------------------------------------------

void TfrmOutputKOLV::RegistraVista(int k) { Registra(StoriaVista[Z(k)], FinestraVista[Z(k)]); }

// Brings the menu item and the button in line with the history of the current kind, so it has to
// be called after that history has changed.
void TfrmOutputKOLV::AggiornaZoomPrecedente() {
    const bool precedente = StoriaVista[Z(Tipo())].HaPrecedente(0);
    Voce("ZoomPrecedente1")->setEnabled(precedente);
    ImpostaBottone(ViewRow, ZoomPreviousButton, precedente ? ButtonState::Normal : ButtonState::Disabled);
}

void TfrmOutputKOLV::VistaDiagramma(bool conferma) {
    const int k = Tipo();
    // A confirmed view is filed as a step of its own. An unconfirmed one goes to the history
    // without resuming the recording, which the next command does through Registra.
    if (conferma) RegistraVista(k);
    else StoriaVista[Z(k)].RegistraFinestra(0, FinestraVista[Z(k)], false);
    AggiornaZoomPrecedente();
    PaintBox1->invalidate();
}

// Frames the whole diagram and picks the ordinate scale that fills the box. With a box of 800 by
// 400, a length of 20 and ordinates spanning 500, c is 0.5 * 20 / 500 = 0.02 and the scale 1 / c =
// 50: the ordinates are drawn 500 / 50 = 10 high, half the length, like the box. FormShow uses it
// for kinds without a scale.
void TfrmOutputKOLV::ZoomEstensione1Click() {
    const int k = Tipo();
    // Filed before anything changes, so that the previous zoom can come back to it.
    RegistraVista(k);
    OpzioniDiagramma& od = Opzioni();
    const auto misura = [this](const std::string& t) {
        return static_cast<double>(PaintBox1->fontMetrics().horizontalAdvance(Q(t)));
    };
    // With a scale of 1 the extents come out in the values' own units, as the formula below needs.
    od.ScalaOrdinateDiagramma = 1.0;
    EstensioneDiagrammaRis e = EstensioneDiagramma(programma_, risultati_, k, PaintBox1->width(), misura);
    const double cw = PaintBox1->width(), ch = PaintBox1->height();
    // The ordinates alone set the scale: the labels' room is a length of the
    // drawing that no scale changes, and counted here it outweighs ordinates
    // that are small beside the beam's length (stresses in N/mm2 over a
    // girder in mm), which then came out a few pixels tall.
    const double ordinate = e.YMax - e.YMin - e.SpazioEtichette;
    double c = 0;
    // With no ordinates, or a box without width, c stays 0 and the scale remains 1, which avoids a
    // division by zero.
    if (ordinate != 0 && cw > 0) c = (ch / cw) * (e.XMax - e.XMin) / ordinate;
    // Kind 0 gets a negative scale, which turns its diagram over and makes the window's height
    // negative.
    if (c != 0 && std::isfinite(c)) od.ScalaOrdinateDiagramma = k == 0 ? -1 / c : 1 / c;
    // The extents depend on the scale, so they are taken again now that it has its final value.
    e = EstensioneDiagramma(programma_, risultati_, k, PaintBox1->width(), misura);
    FinestraVista[Z(k)] = {(e.XMin + e.XMax) / 2, (e.YMin + e.YMax) / 2, e.XMax - e.XMin, e.YMax - e.YMin};
    AggiornaZoomPrecedente();
    PaintBox1->invalidate();
}

void TfrmOutputKOLV::ZoomPrecedente1Click() {
    const int k = Tipo();
    suite::WorldWindow f;
    // With no earlier window in the history the current one stays.
    if (StoriaVista[Z(k)].Precedente(0, f)) FinestraVista[Z(k)] = f;
    AggiornaZoomPrecedente();
    PaintBox1->invalidate();
}

// Only width and height change, so the centre stays fixed; a window 11 wide becomes 10, and
// ZoomOut1Click brings it back to 11. The old window is filed first.
void TfrmOutputKOLV::ZoomIn1Click() {
    RegistraVista(Tipo());
    suite::WorldWindow& f = FinestraVista[Z(Tipo())];
    f.width /= 1.1;
    f.height /= 1.1;
    AggiornaZoomPrecedente();
    PaintBox1->invalidate();
}

void TfrmOutputKOLV::ZoomOut1Click() {
    RegistraVista(Tipo());
    suite::WorldWindow& f = FinestraVista[Z(Tipo())];
    f.width *= 1.1;
    f.height *= 1.1;
    AggiornaZoomPrecedente();
    PaintBox1->invalidate();
}

// ---- Keys ------------------------------------------------------------------

void TfrmOutputKOLV::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        FormKeyDown(Qt::Key_Escape);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TfrmOutputKOLV::FormKeyDown(int tasto) {
    if (tasto != Qt::Key_Escape) return;
    // A zoom or pan gesture under way takes the key first. Escape then ends the gesture and leaves
    // the mode alone, and a second press ends the mode.
    if (const suite::ZoomPanEffects e = zoomPan_.Escape(); e.Handled) {
        ApplicaZoomPan(e);
        return;
    }
    // These two modes end through their own commands, which also restore the menu items and the
    // query button.
    if (ModoDiagramma == DiagramMode::SelectLabels) Selezioneetichette1Click();
    else if (ModoDiagramma == DiagramMode::Query) Interrogazionediagrammi1Click();
    else if (ModoDiagramma != DiagramMode::Normal) {
        ImpostaModoDiagramma(DiagramMode::Normal);
        PaintBox1->invalidate();
    }
}

// ---- Query and labels ------------------------------------------------------

void TfrmOutputKOLV::ImpostaModoDiagramma(DiagramMode modo) {
    // Entering the mode already in force does nothing. FormShow has to go through Unset for this
    // reason.
    if (modo == ModoDiagramma) return;
    const DiagramMode prima = ModoDiagramma;
    // The selection is emptied on leaving the normal mode, so a command starts with nothing
    // selected, while passing from selecting labels to moving them keeps the selection.
    if (prima == DiagramMode::Normal) Selezione.Oggetti.clear();
    if (prima == DiagramMode::Query) {
        Panel6->hide();
        Panel1Resize();
    }
    ModoDiagramma = modo;
    switch (modo) {
    case DiagramMode::Normal:
        PaintBox1->setCursor(Qt::ArrowCursor);
        popupCorrente_ = PopupMenu0;
        AbilitaMenu(true);
        break;
    case DiagramMode::SelectLabels:
        PaintBox1->setCursor(Qt::PointingHandCursor);
        popupCorrente_ = nullptr;
        AbilitaMenu(false);
        break;
    case DiagramMode::DragBox:
        SpostamentoBox = QPoint(-1000, -1000);
        // Remembers where the box was anchored before the drag; BoxTrascinato must therefore be
        // set before this mode is entered.
        AncoraggioTrascinato = Opzioni().AncoraggioBox[Z(BoxTrascinato)];
        break;
    case DiagramMode::Query: {
        PaintBox1->setCursor(Qt::WhatsThisCursor);
        popupCorrente_ = PopupMenu1;
        AbilitaMenu(false);
        const DatiTipoDiagramma d = DatiDiagramma(programma_, Tipo());
        // The captions are built from the kind's symbol: a symbol "M" gives "Md sup =" for the
        // design value and "Mr sup =" for the resisting one.
        EtichetteLettura[9]->setText(Q(d.Simbolo + "d sup ="));
        EtichetteLettura[11]->setText(Q(d.Simbolo + "d inf ="));
        EtichetteLettura[4]->setText(Q(d.Simbolo + "r sup ="));
        EtichetteLettura[6]->setText(Q(d.Simbolo + "r inf ="));
        EtichetteLettura[3]->setText(Q("[" + d.Unita + "]"));
        // Also makes the last marker invalid, so a reading from an earlier query is not drawn in
        // the new one.
        AzzeraLettura();
        Panel6->show();
        Panel1Resize();
        break;
    }
    case DiagramMode::WindowSelectLabels:
        PaintBox1->setCursor(Qt::CrossCursor);
        popupCorrente_ = nullptr;
        break;
    case DiagramMode::MoveLabels:
        // The displacement is measured from the mouse position at this moment.
        OrigineSpostamento = PuntoMouseDiagramma;
        // An abscissa of 1e30 means that no point has been reached yet; DisegnaSovrapposizioni
        // draws the moved outlines only below 1e29.
        UltimoPunto = {1e30, -1e30};
        break;
    default:
        break;
    }
}

// A toggle: from any mode other than Normal it goes back to Normal, which is why Escape and the
// popup's cancel item can use it too.
void TfrmOutputKOLV::Interrogazionediagrammi1Click() {
    if (ModoDiagramma != DiagramMode::Normal) {
        ImpostaModoDiagramma(DiagramMode::Normal);
        PaintBox1->invalidate();
        Voce("Selezioneetichette1")->setEnabled(true);
        ImpostaBottone(KindRow, QueryButton, ButtonState::Normal);
    } else {
        ImpostaModoDiagramma(DiagramMode::Query);
        // The other command is disabled while the query is on, so the two modes cannot be entered
        // one inside the other.
        Voce("Selezioneetichette1")->setEnabled(false);
        ImpostaBottone(KindRow, QueryButton, ButtonState::Latched);
    }
}

void TfrmOutputKOLV::Selezioneetichette1Click() {
    if (ModoDiagramma == DiagramMode::Normal) {
        ImpostaModoDiagramma(DiagramMode::SelectLabels);
        Voce("Interrogazionediagrammi1")->setEnabled(false);
        ImpostaBottone(KindRow, QueryButton, ButtonState::Disabled);
        return;
    }
    Sovrapponi([&] {
        // A selection window still being dragged has its rectangle on screen too, and it is drawn
        // here with the outlines.
        if (ModoDiagramma == DiagramMode::WindowSelectLabels)
            ElasticoRettangolo(*grafica_, AngoloSelezione.x, AngoloSelezione.y, UltimoPunto.x, UltimoPunto.y);
        EvidenziaSelezione(0, 0);
    });
    // Must come after the drawing above, which reads the selected objects.
    Selezione.Oggetti.clear();
    FineComandoEtichette();
}

// `estremo` is 1 for the maximum and 2 for the minimum. The label takes kind, time, row and
// abscissa from the query on screen.
void TfrmOutputKOLV::InserisciEtichetta(int estremo) {
    // The shortcuts of the popup's items work in the whole window, so the call can arrive outside
    // a query, when there is no abscissa to label.
    if (ModoDiagramma != DiagramMode::Query) return;
    EtichetteUtenteDiagrammaLista& u = programma_.progetto.OpzioniVistaOutput.EtichetteUtenteDiagramma;
    if (u.N >= MaxEtichetteDiagramma) {
        suite::Bip();
        return;
    }
    // The count goes up first because labels are numbered from 1: the new one takes slot N.
    ++u.N;
    EtichettaDiagramma& e = u.Etichette[Z(u.N)];
    // Clears what an earlier label may have left in the slot, flags included.
    e = {};
    e.Integers = {Tipo(), estremo, Opzioni().TempoDiagramma, Opzioni().RigaDiagramma};
    // The abscissa, then a displacement of zero, so the label starts at its own place.
    e.Reals = {AscissaInterrogata, 0, 0};
    PaintBox1->invalidate();
}

// Common end of the label commands: it also enables the query again, which
// Selezioneetichette1Click had disabled.
void TfrmOutputKOLV::FineComandoEtichette() {
    ImpostaModoDiagramma(DiagramMode::Normal);
    Voce("Interrogazionediagrammi1")->setEnabled(true);
    ImpostaBottone(KindRow, QueryButton, ButtonState::Normal);
    PaintBox1->invalidate();
}

// Goes from one label mode to another, so the selection survives and becomes what is moved.
void TfrmOutputKOLV::Sposta1Click() { ImpostaModoDiagramma(DiagramMode::MoveLabels); }

void TfrmOutputKOLV::Componi1Click() {
    if (ProprietaEtichette) ProprietaEtichette();
    ImpostaModoDiagramma(DiagramMode::Normal);
    PaintBox1->invalidate();
}

void TfrmOutputKOLV::Cancella1Click() {
    std::vector<int> indici;
    // Type 11 is a user label; automatic ones may be in the selection but are not deleted.
    for (const OggettoSelezionato& o : Selezione.Oggetti)
        if (o.Tipo == 11) indici.push_back(o.Indice);
    // The selection is in the order of picking. With 5 and 2 picked, 5 goes first and then 2; the
    // other way round, label 5 would have become 4 by the time its turn came.
    std::sort(indici.begin(), indici.end());
    EtichetteUtenteDiagrammaLista& u = programma_.progetto.OpzioniVistaOutput.EtichetteUtenteDiagramma;
    // From the highest down: each deletion shifts the labels after it.
    for (auto it = indici.rbegin(); it != indici.rend(); ++it) CancellaEtichetta(u, *it);
    Selezione.Oggetti.clear();
    FineComandoEtichette();
}

void TfrmOutputKOLV::Riposiziona1Click() {
    const int k = Tipo();
    EtichetteUtenteDiagrammaLista& u = programma_.progetto.OpzioniVistaOutput.EtichetteUtenteDiagramma;
    // Positions count from 1 and the displacement tables from 0: position 3 gives 2. A time or row
    // that is not found, position 0, is raised to 1 and so falls on the first entry.
    const int pT = std::max(PosizioneTempo(risultati_.Catalogo(), k, Opzioni().TempoDiagramma), 1) - 1;
    const int pR = std::max(PosizioneRiga(risultati_.Catalogo(), k, Opzioni().RigaDiagramma), 1) - 1;
    for (const OggettoSelezionato& o : Selezione.Oggetti) {
        if (o.Tipo == 11 && o.Indice >= 1 && o.Indice <= u.N) {
            // The abscissa in Reals[0] is kept; only the displacement after it goes back to zero.
            u.Etichette[Z(o.Indice)].Reals[1] = 0;
            u.Etichette[Z(o.Indice)].Reals[2] = 0;
        } else if (o.Tipo == 12) {
            // The index of an automatic label also tells its extreme: 4 is entry 4 of the first,
            // 104 is entry 4 of the second.
            const int e = o.Indice > 100 ? 1 : 0, j = o.Indice > 100 ? o.Indice - 100 : o.Indice;
            // The displacement is cleared in place first and then saved to the project, so the
            // order of the two calls matters.
            SpostamentoEtichettaAutomatica(programma_.progetto, Disegno, e, k, j, pT, pR) = {};
            SalvaSpostamentoEtichetta(programma_.progetto, Disegno, e, k, j, pT, pR);
        }
    }
    FineComandoEtichette();
}

void TfrmOutputKOLV::DORVAN1Click() {
    const int k = Tipo();
    const int t = Opzioni().TempoDiagramma;
    const double x = AscissaInterrogata;
    SezioneCorrente sezione;
    SezioneInAscissa(programma_.progetto, IstanteTempo(k, t), x, sezione,
                     suite::Impostazioni().FattoriUnita[suite::Lunghezza]);
    // Works on the section filled by the call above, so it cannot come earlier.
    TrefoliDaLivelli(sezione);
    const auto& tempi = risultati_.Catalogo().TempiDiagramma[Z(k)];
    // Position 0 means that the time is not in the list; the title then ends without a name.
    const int pos = tempi.Posizione(t);
    const std::string titolo =
        programma_.progetto.IntestazioneKQV[0] + " - " + (pos > 0 ? tempi.Nomi[Z(pos)] : std::string());
    static const RisultatiVerifiche vuoti;
    // Without check results the export gets an empty set. That set is static, so the reference
    // stays good through the call.
    const RisultatiVerifiche& r = risultati_.Verifiche ? *risultati_.Verifiche : vuoti;
    // The program is started only after the file was written, and only if a way to start it was
    // given.
    if (EsportaSezioneDORVAN({programma_, r, sezione, k}, FileSezioneDORVAN, titolo, t, x) && AvviaProgramma)
        AvviaProgramma("dorvan", {FileSezioneDORVAN});
}

// The return value tells whether the details were written. Trouble in loading them into their
// window is reported through EsitoOK instead, and the result is still true.
bool TfrmOutputKOLV::ScriviDettagli() {
    suite::Condivisi().EsitoOK = false;
    const int k = Tipo();
    const int t = Opzioni().TempoDiagramma;
    const auto& tempi = risultati_.Catalogo().TempiDiagramma[Z(k)];
    const int pos = PosizioneTempo(risultati_.Catalogo(), k, t);
    const SelezioneDettagliKOLV selezione{k, t, AscissaInterrogata, pos > 0 ? tempi.Nomi[Z(pos)] : std::string()};
    static const CalcoloKOLV nessuno;
    // The file is written before the window is touched, because the window loads its text from it.
    // With no calculation linked an empty one is used.
    if (!DettagliVerifica(NomeFileDettagliKOLV, programma_, Calcolo ? *Calcolo : nessuno, selezione)) return false;
    // The details window may not exist; the file is written all the same.
    if (frmParaGeoKOLV) {
        frmParaGeoKOLV->show();
        frmParaGeoKOLV->raise();
        frmParaGeoKOLV->setWindowTitle(Q(TitoloDettagliVerifica(programma_, selezione) + " - " +
                                         suite::TestoNumerato("0532Dettagli verifica")));
        if (!suite::CaricaOChiudi(*frmParaGeoKOLV, [this] { frmParaGeoKOLV->CaricaTesto(NomeFileDettagliKOLV); }))
            suite::Condivisi().EsitoOK = false;
    }
    return true;
}

void TfrmOutputKOLV::Dettagliverifica1Click() {
    // On failure the method stops here and the query stays on with its reading.
    if (!ScriviDettagli()) return;
    // Back to the normal mode, with the commands and the button as the query
    // or the label selection leave them when they end.
    if (ModoDiagramma != DiagramMode::Normal) {
        ImpostaModoDiagramma(DiagramMode::Normal);
        Voce("Selezioneetichette1")->setEnabled(true);
        Voce("Interrogazionediagrammi1")->setEnabled(true);
        ImpostaBottone(KindRow, QueryButton, ButtonState::Normal);
    }
    PaintBox1->invalidate();
}

void TfrmOutputKOLV::PopupMenu1Popup() {
    const int k = Tipo();
    // The export is offered only for kinds 4 and 5, the stresses in concrete and in steel.
    Voce("DORVAN1")->setEnabled(k == 4 || k == 5);
}

void TfrmOutputKOLV::MuoviInterrogazione() {
    const double passo = programma_.impostazioni.PassoSnap;
    double x = PuntoMouseDiagramma.x;
    // Rounds to the nearest multiple of the step: with a step of 0.25, 3.37 becomes 13 * 0.25 =
    // 3.25. A step of zero or less leaves the abscissa as the mouse gives it.
    if (passo > 0) x = static_cast<double>(suite::Arrotonda(x / passo)) * passo;
    // Outside the drawn range the last reading and its marker stay as they are.
    if (x < Disegno.AreaMin || x > Disegno.AreaMax) return;
    const Marcatore m = LetturaInterrogazione(x);
    Sovrapponi([&] {
        // The old marker is drawn again before the new one, so MarcatorePrecedente must still be
        // the one on screen and is replaced only afterwards.
        if (MarcatorePrecedente.Valido) DisegnaMarcatore(MarcatorePrecedente);
        DisegnaMarcatore(m);
    });
    MarcatorePrecedente = m;
    PuntoMouseDiagramma.x = x;
}

// Reads the values at x, writes them in the panel and returns the marker to draw, without drawing
// it. MuoviInterrogazione calls it as the mouse moves, and AggiornaToolBar repeats it at the same
// abscissa when the results may have changed.
TfrmOutputKOLV::Marcatore TfrmOutputKOLV::LetturaInterrogazione(double x) {
    // Stored for the commands that act on the queried point: inserting a label, the details and
    // the export.
    AscissaInterrogata = x;
    const int k = Tipo();
    const OpzioniDiagramma& od = Opzioni();
    // These values stand if a function is not set: zero for the design values and limits of 1e30
    // either way, which mean that there is no limit.
    double dmax = 0, dmin = 0, rmax = 1e30, rmin = -1e30;
    if (risultati_.ValoreDiagramma) risultati_.ValoreDiagramma(k, od.TempoDiagramma, od.RigaDiagramma, 1, x, dmax, dmin);
    if (risultati_.TensioniSezione)
        risultati_.TensioniSezione(k, od.TempoDiagramma, od.RigaDiagramma, 1, x, programma_.stato.MenuAcciaiSintetico,
                                   rmax, rmin);
    const DatiTipoDiagramma d = DatiDiagramma(programma_, k);
    // A scale of zero gives a factor of zero, which puts the ticks on the axis and avoids the
    // division.
    const double f = d.Scala != 0 ? 1 / d.Scala : 0;
    // A value not converged is shown as the mark, its tick on the axis.
    const auto tratto = [](double v) { return Convergente(v) ? v : 0.0; };
    const int decL = programma_.impostazioni.OpzioniMiscellanea.DecimaliLunghezze;
    EtichetteLettura[3]->setText(Q("[" + d.Unita + "]"));
    // The boxes at their own width first: the values are fitted to it.
    LetturaNonEseguita(5, {});
    const auto mostra = [&](int i, const std::string& prefisso, double v, int decimali) {
        QLabel* l = EtichetteLettura[Z(i)];
        l->setText(Q(Convergente(v) ? TestoCheEntra(l, prefisso, v, 15, decimali) : std::string(SegnoNonConvergente)));
    };
    mostra(8, "X=", x, decL);
    mostra(10, {}, dmax, d.Decimali);
    mostra(12, {}, dmin, d.Decimali);
    mostra(5, {}, rmax, d.Decimali);
    mostra(7, {}, rmin, d.Decimali);
    // A check that could not be made reads as the engine's reason across the
    // row of what it would have compared (the resistances, or for kind 3 the
    // utilisation), never as a zero resistance or a capped utilisation.
    const std::string perche = risultati_.VerificaNonEseguita ? risultati_.VerificaNonEseguita(k, od.TempoDiagramma, x)
                                                              : std::string();
    LetturaNonEseguita(k == 3 ? 10 : 5, perche);
    // The marker holds ordinates as drawn: a value of 250 with a scale of 50 becomes 5. The text
    // boxes above show the values themselves.
    return {true, x, tratto(dmax) * f, tratto(dmin) * f, rmax * f, rmin * f};
}

void TfrmOutputKOLV::AzzeraLettura() {
    for (int i : {8, 10, 12, 5, 7}) EtichetteLettura[Z(i)]->clear();
    // Clearing the texts is not enough: a reason shown earlier may have widened a box and hidden
    // its neighbours, and this puts them back.
    LetturaNonEseguita(5, {});
    // An invalid marker is neither drawn nor read again by AggiornaToolBar.
    MarcatorePrecedente.Valido = false;
}

void TfrmOutputKOLV::LetturaNonEseguita(int prima, const std::string& perche) {
    // The two value boxes of a row and the caption between them: the first
    // box spans the three while a reason is shown.
    const int riga = prima == 10 ? 2 : 21;
    // Both rows are put back first, whichever is asked for, so a reason from an earlier reading or
    // another kind does not remain.
    for (const int i : {10, 5}) {
        EtichetteLettura[Z(i)]->setGeometry(130, i == 10 ? 2 : 21, 70, 17);
        EtichetteLettura[Z(i)]->setToolTip({});
    }
    for (const int i : {11, 12, 6, 7}) EtichetteLettura[Z(i)]->show();
    // An empty reason is thus a plain reset, and LetturaInterrogazione uses it so before fitting
    // the values.
    if (perche.empty()) return;
    QLabel* e = EtichetteLettura[Z(prima)];
    // 130 + 230 = 360, just where the abscissa box begins, so the widened box covers its
    // neighbours without reaching it.
    e->setGeometry(130, riga, 230, 17);
    e->setText(Q(perche));
    // The tooltip carries the whole reason when the box is too narrow for it.
    e->setToolTip(Q(perche));
    for (const int i : prima == 10 ? std::array{11, 12} : std::array{6, 7}) EtichetteLettura[Z(i)]->hide();
}

void TfrmOutputKOLV::DisegnaMarcatore(const Marcatore& m) {
    // Absent limits are drawn at the edge of what a pixel can hold.
    const auto limite = [](double v) { return std::clamp(v, -1e15, 1e15); };
    // The resisting limits go before the design values, the lower of each pair first.
    MarcatoreInterrogazione(*grafica_, limite(m.RMin), limite(m.RMax), limite(m.DMin), limite(m.DMax), m.X);
}

// With dx and dy at zero the outlines lie on the objects themselves; other values show them
// displaced.
void TfrmOutputKOLV::EvidenziaSelezione(double dx, double dy) {
    for (const OggettoSelezionato& o : Selezione.Oggetti)
        SagomaTrascinata(*grafica_, Etichette, LabelTool, o.Tipo, o.Indice, dx, dy);
}

void TfrmOutputKOLV::ElasticoBox() {
    Sovrapponi([&] { ElasticoRettangolo(*grafica_, AngoloSelezione.x, AngoloSelezione.y, UltimoPunto.x, UltimoPunto.y); });
}

void TfrmOutputKOLV::DisegnaSovrapposizioni() {
    // The marks are rebuilt from the window's state at each paint, because a repaint of the
    // diagram wipes what was drawn over it.
    if (banda_) ElasticoZoom(*banda_);
    if (IsLabelMode(ModoDiagramma)) EvidenziaSelezione(0, 0);
    if (ModoDiagramma == DiagramMode::WindowSelectLabels)
        ElasticoRettangolo(*grafica_, AngoloSelezione.x, AngoloSelezione.y, UltimoPunto.x, UltimoPunto.y);
    if (ModoDiagramma == DiagramMode::MoveLabels && UltimoPunto.x < 1e29)
        for (const OggettoSelezionato& o : Selezione.Oggetti)
            SagomaTrascinata(*grafica_, Etichette, LabelTool, o.Tipo, o.Indice, UltimoPunto.x - OrigineSpostamento.x,
                             UltimoPunto.y - OrigineSpostamento.y);
    // The validity test keeps a query just entered, with no reading yet, from showing an old
    // marker.
    if (ModoDiagramma == DiagramMode::Query && MarcatorePrecedente.Valido) DisegnaMarcatore(MarcatorePrecedente);
}

}  // namespace kolv
