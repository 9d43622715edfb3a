/*
 * Runs the results window: it builds the menus and tool panels, draws the current view into
 * PaintBox1 and turns menu, mouse, key and field input into changes of the project, the drawing
 * state and the zoom windows. Picture buttons hold no command of their own; they look up a menu
 * action by name and trigger it, so the menus are the common path. Handlers change the state of
 * programma_ for the view given by Vista(), bring isolines and tool bar into line where needed,
 * and ask for a redraw that PaintBox1Paint carries out. Isolines are shared through
 * disegni_.Isolinee and must be rebuilt before AggiornaToolBar, which shows their levels. The
 * shared flag GestoriAttivi stops the scale field, the track bar and the panel layout from setting
 * each other off in turn.
 */
#include "wolb/results/gui/OutputWOLB.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/WheelZoom.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/TestoQt.h"
#include "wolb/gui/BottoneWOLB.h"
#include "wolb/gui/InputWOLB.h"

namespace wolb {

namespace {

constexpr double pi = std::numbers::pi;

using suite::T;
using suite::Q;

// One picture button as data. voce is the object name of an action made in CreaMenu; the click
// handler tests the lookup, so a name that matches no action gives a button that changes state and
// runs nothing.
struct DatiBottone {
    const char* immagine;
    const char* simbolo;
    const char* voce;
};
/// Groups 1..4: panel and buttons (picture, face symbol, the command's menu item).
const std::array<std::pair<const char*, std::vector<DatiBottone>>, 5> Gruppi = {{
    {"", {}},
    {"Panel2", {{"Image1", "D", "Deformata1"}, {"Image2", "S", "Sollecitazioni1"}, {"Image3", "P", "Pressioni1"},
                {"Image4", "R", "Reazionivincolari1"}, {"Image12", "A", "Armatureca1"},
                {"Image13", "?", "Interrogazionediagrammi1"}}},
    {"Panel3", {{"Image14", "T", "Tabulato1"}, {"Image15", "St", "Grafico2"}}},
    {"Panel4", {{"Image5", "ZE", "Zoomestensione1"}, {"Image6", "ZW", "ZoomWindow1"}, {"Image7", "ZP", "ZoomPrecedente1"},
                {"Image8", "ZT", "ZoomTutto1"}, {"Image9", "Z+", "ZommInwheel1"}, {"Image10", "Z-", "ZoomOutwheel1"}}},
    {"Panel12", {{"Image16", "Ad", "Assonometriadestra1"}, {"Image17", "As", "Assonometriasinistra1"},
                 {"Image18", "Pi", "Pianta1"}}},
}};

}  // namespace

// FormCreate has to come before addSurface, because PaintBox1 does not exist until CreaPannelli
// has made it.
TfrmOutputWOLB::TfrmOutputWOLB(ProgrammaWOLB& programma, GraficiWOLB& grafici, suite::QtGraphDevices& dispositivi,
                               DisegniWOLB& disegni, AnalisiWOLB& analisi, QWidget* parent)
    : QMainWindow(parent), programma_(programma), grafici_(grafici), disegni_(disegni), analisi_(analisi) {
    setObjectName("frmOutputWOLB");
    FormCreate();
    dispositivi.addSurface(SuperficieOutput, PaintBox1);
}

TfrmOutputWOLB::~TfrmOutputWOLB() = default;

// Brings the stored view number into 1..NumViste - 1, so the result can index the per-view arrays,
// which are used from slot 1. A stored 0, for example, is read as view 1; the project value itself
// is not corrected.
int TfrmOutputWOLB::Vista() const { return std::clamp(programma_.progetto.IndiceVista, 1, NumViste - 1); }

// Returns null for an unregistered name. Many callers use the result without a test, so a name
// passed there must match one given to voce in CreaMenu exactly; renaming an item means following
// its name through AggiornaSegni, AbilitaMenu, the zoom methods and Gruppi.
QAction* TfrmOutputWOLB::Voce(const QString& nome) const {
    const auto v = voci_.find(nome);
    return v == voci_.end() ? nullptr : v->second;
}

QMenu* TfrmOutputWOLB::Menu(const QString& nome) const {
    const auto m = menu_.find(nome);
    return m == menu_.end() ? nullptr : m->second;
}

// Uses find, so asking for an unknown name gives null and adds nothing to the map. The writing
// pannelli_[name] used elsewhere would insert an empty entry instead.
QWidget* TfrmOutputWOLB::Pannello(const QString& nome) const {
    const auto p = pannelli_.find(nome);
    return p == pannelli_.end() ? nullptr : p->second;
}

// Builds the menus through two local helpers that create an item, give it its object name and
// register it in menu_ or voci_. Everything that later looks an item up, including the picture
// buttons and the mode names at the end, relies on that registration.
void TfrmOutputWOLB::CreaMenu() {
    QMenuBar* barra = menuBar();
    auto menu = [&](QMenu* padre, const char* nome, const QString& testo) {
        QMenu* m = padre ? padre->addMenu(testo) : barra->addMenu(testo);
        m->setObjectName(nome);
        menu_[nome] = m;
        // Check marks are refreshed at the moment a menu opens, so code that changes a view, mode
        // or option elsewhere need not touch the menu items.
        connect(m, &QMenu::aboutToShow, this, [this, m] { AggiornaSegni(m); });
        return m;
    };
    // A null scorciatoia means no shortcut. A checkable item flips its own mark when triggered;
    // AggiornaSegni sets it again from the real state at the next opening, so the mark is not a
    // source of truth.
    auto voce = [&](QMenu* m, const char* nome, const QString& testo, const char* scorciatoia,
                    std::function<void()> comando, bool spuntabile = false) {
        auto* a = m->addAction(testo);
        a->setObjectName(nome);
        if (scorciatoia) a->setShortcut(QKeySequence(QString::fromLatin1(scorciatoia)));
        a->setCheckable(spuntabile);
        voci_[nome] = a;
        suite::ConnectCommand(a, this, [comando = std::move(comando)] { comando(); });
        return a;
    };
    ProgettoPiastra& p = programma_.progetto;

    QMenu* grafico = menu(nullptr, "Grafico1", T("0000&Grafico"));
    // The order of these entries is the view number: entry 0 is view 1, entry 4 is view 5. titoli
    // runs parallel to it, and AggiornaSegni and the first five buttons of group 1 count on the
    // same order.
    const std::array<std::pair<const char*, const char*>, 5> viste = {{{"Deformata1", "Ctrl+D"},
                                                                        {"Sollecitazioni1", "Ctrl+S"},
                                                                        {"Pressioni1", "Ctrl+P"},
                                                                        {"Reazionivincolari1", nullptr},
                                                                        {"Armatureca1", nullptr}}};
    const std::array<const char*, 5> titoli = {"0000Deformata", "0000Sollecitazioni", "0000Pressioni",
                                               "0000Reazioni vincolari", "0000Armature c.a."};
    for (int s = 1; s <= 5; ++s)
        voce(grafico, viste[s - 1].first, T(titoli[s - 1]), viste[s - 1].second, [this, s] { SelezionaVista(s); }, true);
    grafico->addSeparator();
    voce(grafico, "Interrogazionediagrammi1", T("0000Interrogazione diagrammi"), nullptr,
         [this] { Interrogazionediagrammi1Click(); }, true);

    QMenu* stampa = menu(nullptr, "Stampa1", T("0000Stampa"));
    voce(stampa, "Tabulato1", T("0000Tabulato"), nullptr, [this] {
        // The printout is opened through a callback owned by whoever set it; while it is unset the
        // command does nothing.
        if (ApriStampe) ApriStampe();
    });
    voce(stampa, "Grafico2", T("0000Grafico"), "F10", [this] { Grafico2Click(); });
    QMenu* copia = menu(nullptr, "Copia1", T("0000Copia"));
    voce(copia, "Grafico3", T("0000Grafico"), "Ctrl+C", [this] { Grafico3Click(); });

    QMenu* vista = menu(nullptr, "Vista1", T("0000V&ista"));
    voce(vista, "Zoomestensione1", T("0000Zoom &Estensione"), nullptr, [this] { Zoomestensione1Click(); });
    voce(vista, "ZoomWindow1", T("0000Zoom &Window"), nullptr, [this] { ZoomWindow1Click(); });
    voce(vista, "ZoomPrecedente1", T("0000Zoom &Precedente"), nullptr, [this] { ZoomPrecedente1Click(); });
    voce(vista, "ZoomTutto1", T("0000Zoom &Tutto"), nullptr, [this] { ZoomTutto1Click(); });
    voce(vista, "ZommInwheel1", T("0000Zoom &In (rotella)"), "Shift+Ctrl+F", [this] { ZoomIn1Click(); });
    voce(vista, "ZoomOutwheel1", T("0000Zoom O&ut (rotella)"), "Shift+Ctrl+A", [this] { ZoomOut1Click(); });
    voce(vista, "Pan1", T("0000P&an (Ctrl+Click sx)"), nullptr, [this] { Pan1Click(); });
    vista->addSeparator();
    // Both oblique views share one tilt about X and differ in the sign of the turn about Z.
    // AggiornaToolBar compares the stored angles with AssonometriaX and AssonometriaZ for exact
    // equality, so a change of these multiples has to be checked against those constants.
    const double ax = -5 * PassoRotazione, az = 3 * PassoRotazione;
    voce(vista, "Assonometriadestra1", T("0000Vista assonometrica dx"), "Shift+Ctrl+R", [=, this] { RuotaA(ax, az, true, 1); });
    voce(vista, "Assonometriasinistra1", T("0000Vista assonometrica sx"), "Shift+Ctrl+Q",
         [=, this] { RuotaA(ax, -az, true, 2); });
    voce(vista, "Pianta1", T("0000Vista in pianta"), "Shift+Ctrl+C", [this] { RuotaA(0, 0, true, 3); });
    voce(vista, "VistaDx1", T("0000Vista ZX"), "Shift+Ctrl+U", [this] { RuotaA(-pi / 2, 0, false, 0); });
    voce(vista, "VistaSx1", T("0000Vista ZY"), "Shift+Ctrl+Y", [this] { RuotaA(-pi / 2, pi / 2, false, 0); });
    // Turns relative to the angles stored for the view that is current when the command runs,
    // since Vista() is called inside the lambda. RuotaA takes absolute angles, hence the sum.
    const auto ruota = [this](double dx, double dz) {
        const int s = Vista();
        RuotaA(programma_.progetto.RotazioneXVista[s] + dx, programma_.progetto.RotazioneZVista[s] + dz, false, 0);
    };
    // The four commands capture ruota by copy, which they need because the local lambda is gone
    // once CreaMenu returns.
    voce(vista, "RotX1", "RotX-", "Shift+Ctrl+E", [=] { ruota(-PassoRotazione, 0); });
    voce(vista, "RotX2", "RotX+", "Shift+Ctrl+X", [=] { ruota(PassoRotazione, 0); });
    voce(vista, "RotZ1", "RotZ-", "Shift+Ctrl+D", [=] { ruota(0, -PassoRotazione); });
    voce(vista, "RotZ2", "RotZ+", "Shift+Ctrl+S", [=] { ruota(0, PassoRotazione); });
    vista->addSeparator();

    QMenu* visualizza = menu(vista, "Visualizza1", T("0000Visualizza"));
    // opzione is the first index into OpzioniVistaModello. AggiornaSegni repeats the same pairs of
    // name and number, so a new switch has to be entered in both places or its mark will not
    // follow its state.
    struct Interruttore {
        const char* nome;
        const char* testo;
        const char* scorciatoia;
        int opzione;
    };
    static constexpr Interruttore interruttori[] = {{"Numerinodi1", "0000Numerazione nodi", "Ctrl+O", 1},
                                                    {"Evidenzianodi1", "0000Evidenzia nodi", "Ctrl+K", 2},
                                                    {"Numerielementi1", "0000Numerazione elementi", "Ctrl+E", 3},
                                                    {"Coloraelementi1", "0000Colora elementi", nullptr, 4},
                                                    {"Contorni1", "0000Contorni", "Ctrl+T", 8}};
    for (const Interruttore& i : interruttori)
        voce(visualizza, i.nome, T(i.testo), i.scorciatoia, [this, k = i.opzione] {
            // The flag is held per view: turning node numbers on in view 1 leaves view 2 as it
            // was. Vista() is read when the command runs, not when the menu is built.
            auto& f = programma_.progetto.OpzioniVistaModello[k][Vista()];
            f = !f;
            Ridisegna();
        }, true);
    // Grid and axes live in the program options with no view index, unlike the switches above, so
    // one toggle counts for whichever view is shown next.
    voce(visualizza, "Griglia1", T("0000Griglia"), "Ctrl+G", [this] {
        programma_.opzioni.GrigliaVisibile = !programma_.opzioni.GrigliaVisibile;
        Ridisegna();
    }, true);
    voce(visualizza, "Assi1", T("0000Assi"), "Ctrl+A", [this] {
        programma_.opzioni.AssiVisibili = !programma_.opzioni.AssiVisibili;
        Ridisegna();
    }, true);
    visualizza->addSeparator();
    // The position k in this table is the box number: its state is at Viste[view][k + 1], and
    // ClicRiquadri switches on the same k. Changing the order here would attach the items to other
    // boxes.
    static constexpr std::array<std::pair<const char*, const char*>, 5> riquadri = {
        {{"Menselezelemstrutturali1", "F4"},
         {"Menselezionecondizioni1", "F5"},
         {"Menselezionecombinazioni1", "F6"},
         {"Menselezionegrandezza1", "F9"},
         {"Menselezionemodo1", "F2"}}};
    static constexpr std::array<const char*, 5> titoliRiquadri = {
        "0000Menu selezione elementi strutturali", "0000Menu selezione condizioni", "0000Menu selezione combinazioni",
        "0000Menu selezione grandezza", "0000Menu selezione modo"};
    for (int k = 0; k < 5; ++k)
        voce(visualizza, riquadri[k].first, T(titoliRiquadri[k]), riquadri[k].second, [this, k] {
            auto& v = programma_.progetto.StatoSelezione.Viste[Vista()][k + 1].Visibile;
            v = !v;
            Ridisegna();
            PaintBox1->repaint();
        }, true);

    // The items are listed in the order of the mode values. AggiornaSegni compares the mode with
    // the position 0 to 3, and ClicRiquadri stores the clicked row minus one as the mode, so
    // items, names and constants must keep one order.
    QMenu* modo = menu(vista, "Modo1", T("0000Modo"));
    voce(modo, "N3D1", T("0000&3D"), nullptr, [this] { ImpostaModoVista(Result3D); }, true);
    voce(modo, "Vettoriverticali1", T("0000Vettori verticali"), nullptr,
         [this] { ImpostaModoVista(ResultVerticalVectors); }, true);
    voce(modo, "Isolinee1", T("0000Isolinee"), nullptr, [this] { ImpostaModoVista(ResultIsolines); }, true);
    voce(modo, "Vettoriorizzontali1", T("0000Vettori orizzontali"), nullptr,
         [this] { ImpostaModoVista(ResultHorizontalVectors); }, true);
    // The names are read back from the items just made, so the mode names in the drawing match the
    // menu. This has to stay after the four voce calls, as Voce would return null before them.
    disegni_.Modello.NomiModi = {suite::TogliAcceleratore(Voce("N3D1")->text().toStdString()),
                                 Voce("Vettoriverticali1")->text().toStdString(), Voce("Isolinee1")->text().toStdString(),
                                 Voce("Vettoriorizzontali1")->text().toStdString()};
    (void)p;
}

// Sets the marks of the menu about to open from the project and the options. The menu is
// recognised by comparing pointers, and one that is not listed here is left as it is.
void TfrmOutputWOLB::AggiornaSegni(QMenu* menu) {
    const ProgettoPiastra& p = programma_.progetto;
    const int s = Vista();
    if (menu == Menu("Grafico1")) {
        const char* nomi[] = {"Deformata1", "Sollecitazioni1", "Pressioni1", "Reazionivincolari1", "Armatureca1"};
        for (int k = 1; k <= 5; ++k) Voce(nomi[k - 1])->setChecked(k == s);
        Voce("Interrogazionediagrammi1")->setChecked(Modo() == ResultsMode::Query);
    } else if (menu == Menu("Visualizza1")) {
        const std::array<std::pair<const char*, int>, 5> flag = {
            {{"Numerinodi1", 1}, {"Evidenzianodi1", 2}, {"Numerielementi1", 3}, {"Coloraelementi1", 4}, {"Contorni1", 8}}};
        for (const auto& [nome, k] : flag) Voce(nome)->setChecked(p.OpzioniVistaModello[k][s]);
        Voce("Griglia1")->setChecked(programma_.opzioni.GrigliaVisibile);
        Voce("Assi1")->setChecked(programma_.opzioni.AssiVisibili);
        const char* riquadri[] = {"Menselezelemstrutturali1", "Menselezionecondizioni1", "Menselezionecombinazioni1",
                                  "Menselezionegrandezza1", "Menselezionemodo1"};
        for (int k = 0; k < 5; ++k) Voce(riquadri[k])->setChecked(p.StatoSelezione.Viste[s][k + 1].Visibile);
    } else if (menu == Menu("Modo1")) {
        const char* modi[] = {"N3D1", "Vettoriverticali1", "Isolinee1", "Vettoriorizzontali1"};
        // Compares the stored mode with the position in modi, which holds as long as the four
        // Result constants are 0 to 3 in this order.
        for (int k = 0; k < 4; ++k) Voce(modi[k])->setChecked(p.SceltaRisultato.Modo[s] == k);
    }
}

// Makes a tool strip, Panel1, above the drawing area, which gets the stretch factor and so takes
// the height left over. The small panels are children of Panel1 without a layout; Panel1Resize
// gives them their places.
void TfrmOutputWOLB::CreaPannelli() {
    auto* centro = new QWidget(this);
    auto* layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new QWidget(centro);
    Panel1->setObjectName("Panel1");
    PaintBox1 = new suite::GraphView(centro);
    PaintBox1->setObjectName("PaintBox1");
    // Without tracking, Qt sends moves only while a button is held. The hover cursor over the box
    // titles and the stored mouse position used by the wheel zoom both need moves with no button
    // down.
    PaintBox1->setMouseTracking(true);
    PaintBox1->installEventFilter(this);
    layout->addWidget(Panel1);
    layout->addWidget(PaintBox1, 1);
    setCentralWidget(centro);

    auto pannello = [&](const char* nome, int larghezza) {
        auto* w = new QWidget(Panel1);
        w->setObjectName(nome);
        w->resize(larghezza, 40);
        pannelli_[nome] = w;
        return w;
    };
    // Groups and buttons count from 1, while the vector in Gruppi counts from 0, hence b - 1. Each
    // button takes 40 pixels: Panel2 with six buttons is 240 wide.
    for (int g = 1; g <= 4; ++g) {
        QWidget* pg = pannello(Gruppi[g].first, 40 * static_cast<int>(Gruppi[g].second.size()));
        for (int b = 1; b <= static_cast<int>(Gruppi[g].second.size()); ++b) {
            const DatiBottone& d = Gruppi[g].second[b - 1];
            auto* bottone = new BottoneWOLB(d.immagine, d.simbolo, pg);
            bottoni_[g][b] = bottone;
            buttonTimer_.Add(bottone);
            // The click state is set before the action is triggered, so that a state chosen by the
            // command is the one that remains; SelezionaVista, for instance, then marks the new
            // view's button with 1.
            connect(bottone, &BottoneWOLB::premuto, this, [this, g, b, voce = QString::fromLatin1(d.voce)] {
                StatoPulsante(g, b, AnimazioneBottone::Clic);
                if (QAction* a = Voce(voce)) a->trigger();
            });
        }
    }
    QWidget* p6 = pannello("Panel6", 300);
    Label1 = new QLabel(p6);
    Label1->setObjectName("Label1");
    Edit1 = new QLineEdit(p6);
    Edit1->setObjectName("Edit1");
    Edit1->resize(90, 22);
    Label2 = new QLabel(p6);
    Label2->setObjectName("Label2");
    TrackBar1 = new QSlider(Qt::Horizontal, p6);
    TrackBar1->setObjectName("TrackBar1");
    // The slider position is the inverse of the scale: Edit1Change and TrackBar1Change convert
    // between them with the constant 50, which must stay equal to the upper end of this range.
    TrackBar1->setRange(0, 50);
    TrackBar1->setPageStep(5);
    TrackBar1->setTickPosition(QSlider::NoTicks);
    TrackBar1->resize(110, 28);
    // textChanged and valueChanged are also emitted when the program sets the text or the value,
    // not just on user input. Both handlers therefore consult GestoriAttivi.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

    // Edit2, Edit3 and Edit4 stand for maximum, minimum and step, the order of the three numbers
    // in ImpostazioniIsolinee.Reali. They have no change handler: their content is read when
    // Button1 is pressed.
    QWidget* p7 = pannello("Panel7", 300);
    Label4 = new QLabel(p7);
    Label5 = new QLabel(p7);
    Label6 = new QLabel(p7);
    Edit2 = new QLineEdit(p7);
    Edit2->setObjectName("Edit2");
    Edit3 = new QLineEdit(p7);
    Edit3->setObjectName("Edit3");
    Edit4 = new QLineEdit(p7);
    Edit4->setObjectName("Edit4");
    for (QLineEdit* e : {Edit2, Edit3, Edit4}) e->resize(70, 22);
    Button1 = new QPushButton(QStringLiteral("Ok"), p7);
    Button1->setObjectName("Button1");
    Button1->resize(40, 24);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    QWidget* p5 = pannello("Panel5", 200);
    Label3 = new QLabel(p5);
    Label3->setGeometry(4, 12, 190, 16);
}

// The order matters: menus first, then panels and buttons, then the tool tips, which take their
// text from the menu actions and therefore need both to exist.
void TfrmOutputWOLB::FormCreate() {
    // Qt holds back the resize event of a window that is not yet shown, so this call does not lead
    // into Panel1Resize before the panels have been made.
    resize(580, 400);
    CreaMenu();
    CreaPannelli();
    PreparaPulsanti();
    setWindowTitle(QStringLiteral(" ") + Q(suite::Impostazioni().TitoloApplicazione) + QStringLiteral(" - ") +
                   T("0000Output"));
    for (int g = 1; g <= 4; ++g)
        for (int b = 1; b <= static_cast<int>(Gruppi[g].second.size()); ++b)
            if (QAction* a = Voce(QString::fromLatin1(Gruppi[g].second[b - 1].voce)))
                bottoni_[g][b]->setToolTip(Q(suite::TogliAcceleratore(a->text().toStdString())));
    Label4->setText(QStringLiteral("max"));
    Label5->setText(QStringLiteral("min"));
    Label6->setText(T("0000passo"));
    QPalette tavolozza = palette();
    // The colour is a whole number with red in the lowest byte, then green, then blue. A value of
    // 0x0000FF thus gives red 255 with no green or blue; passing the number straight to QColor
    // would swap red and blue.
    const int sfondo = programma_.opzioni.Colori[ColSfondo];
    tavolozza.setColor(QPalette::Window, QColor(sfondo & 0xFF, (sfondo >> 8) & 0xFF, (sfondo >> 16) & 0xFF));
    setPalette(tavolozza);
    zoomPan_.Reset();
    banda_.reset();
    ImpostaModoRisultati(disegni_.Modi, this, ResultsMode::Normal);
    Label3->clear();
    pannelli_["Panel5"]->hide();
    // Connected last, so that no paint request is served before menus, panels, mode and zoom state
    // are in place.
    connect(PaintBox1, &suite::GraphView::paintRequested, this, &TfrmOutputWOLB::PaintBox1Paint);
}

// Places the buttons side by side at 40-pixel steps, so button 3 of a group starts at x = 80, and
// puts them in state 2. Needs the buttons and panels from CreaPannelli.
void TfrmOutputWOLB::PreparaPulsanti() {
    for (int g = 1; g <= 4; ++g) {
        const int n = static_cast<int>(Gruppi[g].second.size());
        for (int b = 1; b <= n; ++b) {
            bottoni_[g][b]->move(40 * (b - 1), 0);
            bottoni_[g][b]->ImpostaStato(2);
        }
        pannelli_[Gruppi[g].first]->resize(40 * n, 40);
    }
    Timer15ms.start();
}

// The callers use 0 for a button that is not available, 1 for the current choice, 2 for available
// at rest and 3 for a tool switched on. Numbers outside the table are ignored, and the null test
// covers groups with fewer than six buttons, such as group 2 with two.
void TfrmOutputWOLB::StatoPulsante(int gruppo, int bottone, int stato) {
    if (gruppo < 1 || gruppo > 4 || bottone < 1 || bottone > 6 || !bottoni_[gruppo][bottone]) return;
    bottoni_[gruppo][bottone]->ImpostaStato(stato);
}

// With every button at rest the timer sleeps until one wakes it.
void TfrmOutputWOLB::Timer15msTimer() { buttonTimer_.Tick(); }

void TfrmOutputWOLB::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

// Runs at each show event, not just the first. It gives views 1 to 5 their full extent as zoom
// window, empties their zoom histories, returns to normal mode and drops a zoom or pan that was
// under way.
void TfrmOutputWOLB::FormShow() {
    StatoDisegnoWOLB& d = programma_.disegno;
    const int corrente = Vista();
    for (int s = 1; s <= 5; ++s) {
        // -1 matches none of the view numbers. It is written before each extent and once more
        // after the last, since the loop passes through views other than the one to be shown.
        d.VistaImpostata = -1;
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        disegni_.Viste.CalcolaEstensione(s, xmin, ymin, xmax, ymax);
        // A zoom window is centre x, centre y, width and height, not two corners. Extents 0 to 10
        // by 0 to 4 give {5, 2, 10, 4}; the zoom commands below rely on this layout.
        d.FinestraVista[s] = {(xmin + xmax) / 2, (ymin + ymax) / 2, xmax - xmin, ymax - ymin};
        AzzeraStoriaZoom(s);
        StatoPulsante(1, s, s == corrente ? 1 : 2);
    }
    // The drawing sizes of the current slot.
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // The four numbers are not read afterwards. The call is repeated for what it leaves in
    // disegni_.Viste, which after the loop belongs to view 5.
    disegni_.Viste.CalcolaEstensione(corrente, xmin, ymin, xmax, ymax);
    d.VistaImpostata = -1;
    ImpostaModoRisultati(disegni_.Modi, this, ResultsMode::Normal);
    zoomPan_.Reset();
    banda_.reset();
    Voce("ZoomWindow1")->setEnabled(true);
    StatoPulsante(3, 2, 2);
    // The results may have changed while the window was hidden.
    RicostruisciIsolinee();
    AggiornaToolBar();
    Ridisegna();
}

// To be called when the results change while the window is open. The isolines come first because
// the tool bar shows the levels found for them.
void TfrmOutputWOLB::RisultatiNuovi() {
    RicostruisciIsolinee();
    AggiornaToolBar();
    Ridisegna();
}

// Drops the traced lines, the remembered request and the levels together, so that none of them
// outlives the others. With no levels left, AggiornaToolBar falls back to showing the stored
// settings.
void TfrmOutputWOLB::DimenticaIsolinee() {
    StatoIsolinee& stato = disegni_.Isolinee;
    stato.IsolineeCalcolate.clear();
    stato.Ricordati.reset();
    stato.Livelli.reset();
}

void TfrmOutputWOLB::RicostruisciIsolinee() {
    // The isolines kept were traced on the results of their time: they are
    // dropped, and traced again even when the levels asked are the same.
    DimenticaIsolinee();
    const int s = Vista();
    // In the other modes nothing is traced here; ImpostaModoVista and the mode box trace isolines
    // when that mode is chosen.
    if (programma_.progetto.SceltaRisultato.Modo[s] != ResultIsolines) return;
    const auto& iso = programma_.disegno.ImpostazioniIsolinee.Reali[s];
    CalcolaIsolinee(iso[0], iso[1], iso[2]);
}

// Marks the picture as out of date and returns; PaintBox1Paint draws it when the paint request
// arrives. Commands that must show their effect at once follow this with PaintBox1->repaint().
void TfrmOutputWOLB::Ridisegna() { PaintBox1->invalidate(); }

void TfrmOutputWOLB::ApriGrafico() {
    grafici_.ApriGrafico(GraficoOutput);
    DimensioniDisegno();
}

// Reads the size of the graph opened last, so it has to follow ApriGrafico. One is added to turn
// the highest coordinate into a size: 639 by 479 gives 640 by 480.
void TfrmOutputWOLB::DimensioniDisegno() {
    const suite::PointD area = grafici_.Grafi().AreaDispositivo;
    disegni_.Simboli.LarghezzaDisegno = area.x + 1;
    disegni_.Simboli.AltezzaDisegno = area.y + 1;
}

// Opening the graph first also restores the screen sizes after a print or a copy. The zoom band is
// drawn over the finished view from banda_, so a repaint in the middle of a drag keeps it.
void TfrmOutputWOLB::PaintBox1Paint() {
    ApriGrafico();
    const ProgettoPiastra& p = programma_.progetto;
    const int s = Vista();
    disegni_.DisegnaVista(s, p.SceltaRisultato.Grandezza[s], p.SceltaRisultato.Modo[s]);
    if (banda_) FinestraZoom(*banda_);
}

void TfrmOutputWOLB::FinestraZoom(const std::array<suite::PointD, 2>& angoli) {
    disegni_.Simboli.DisegnaFinestraZoom(angoli[0].x, angoli[0].y, angoli[1].x, angoli[1].y);
}

// Draws the current view once more on the print device, with that device's sizes. If opening does
// not give a positive result the drawing is skipped, but the graph is still concluded. The final
// redraw goes through ApriGrafico and so puts the screen sizes back.
void TfrmOutputWOLB::Grafico2Click() {
    if (grafici_.ApriGrafico(GraficoOutputStampa) > 0) {
        DimensioniDisegno();
        const ProgettoPiastra& p = programma_.progetto;
        const int s = Vista();
        disegni_.DisegnaVista(s, p.SceltaRisultato.Grandezza[s], p.SceltaRisultato.Modo[s]);
    }
    grafici_.ConcludiGrafico();
    Ridisegna();
}

// The same steps as Grafico2Click with the clipboard as device. Here too the sizes in
// disegni_.Simboli are changed, and the next paint sets them back for the screen.
void TfrmOutputWOLB::Grafico3Click() {
    grafici_.ApriGrafico(GraficoOutputAppunti);
    DimensioniDisegno();
    const ProgettoPiastra& p = programma_.progetto;
    const int s = Vista();
    disegni_.DisegnaVista(s, p.SceltaRisultato.Grandezza[s], p.SceltaRisultato.Modo[s]);
    grafici_.ConcludiGrafico();
    Ridisegna();
}

// A view already current or outside 1 to 5 is ignored. The old button is released before
// IndiceVista is overwritten, as its number is needed for that.
void TfrmOutputWOLB::SelezionaVista(int vista) {
    ProgettoPiastra& p = programma_.progetto;
    if (vista == p.IndiceVista || vista < 1 || vista > 5) return;
    StatoPulsante(1, p.IndiceVista, 2);
    p.IndiceVista = vista;
    StatoPulsante(1, vista, 1);
    // The isolines kept are the previous drawing's: never shown in this one,
    // nor their levels in its panel (the reinforcement drawing has none).
    DimenticaIsolinee();
    // Zero maximum and minimum with a negative step ask for levels chosen afresh rather than those
    // stored in the settings; the same call is made when the load case or quantity changes.
    if (p.SceltaRisultato.Modo[vista] == ResultIsolines) CalcolaIsolinee(0, 0, -1);
    AggiornaToolBar();
    Ridisegna();
}

// Reduces the visible load cases of a view to one and returns it; the project is changed, not just
// read. With cases 2 and 4 visible it keeps 2, hides 4 and returns 2. With none visible it turns
// case 1 on and returns 1, also when the number of cases is 0.
int TfrmOutputWOLB::PrimaCondizioneVisibile(int vista) {
    ProgettoPiastra& p = programma_.progetto;
    auto& v = p.CondizioniVisibili[vista];
    const int n = std::clamp(p.NumCondizioni, 0, MaxCondizioni);
    int prima = 0;
    for (int c = 1; c <= n; ++c) {
        if (prima) v[c] = false;
        else if (v[c]) prima = c;
    }
    if (!prima) {
        prima = 1;
        v[1] = true;
        for (int c = 2; c <= n; ++c) v[c] = false;
    }
    return prima;
}

// Traces the isolines of the current view for its chosen quantity and one load case, and tells
// whether that succeeded. A negative step marks a new subject and drops the old lines first.
// PrimaCondizioneVisibile may hide further load cases on the way.
bool TfrmOutputWOLB::CalcolaIsolinee(double massimo, double minimo, double passo) {
    ProgettoPiastra& p = programma_.progetto;
    // A new quantity or load case: levels that cannot be built leave no
    // isolines of the previous one behind.
    if (passo < 0) DimenticaIsolinee();
    const int s = Vista();
    const int caso = PrimaCondizioneVisibile(s);
    ImpostaFlagDisegno(p, disegni_.Viste.Lati, s, disegni_.Viste.Flag);
    std::string messaggio;
    // PreparaIsolinee takes the minimum before the maximum, the reverse of this method's own
    // parameters; both are doubles, so the compiler would not notice a swap.
    const bool fatto = PreparaIsolinee(disegni_.Isolinee, p, analisi_.Risultati, analisi_.Estremi, s,
                                       p.SceltaRisultato.Grandezza[s], caso, p.SelezioneElementi[s], minimo, massimo,
                                       passo, programma_.disegno.ImpostazioniIsolinee.Interi[s], messaggio);
    if (!messaggio.empty()) suite::MostraErrore(messaggio);
    return fatto;
}

// Gives the slot in ScaleRisultati for the drawing on screen, and RapportoScala uses the same
// numbers to pick the table of extremes. View 2 with quantity 3 or 4 gives 6, shears, and with the
// others 4, moments. Zero, as in view 5, means there is no scale.
int TfrmOutputWOLB::IndiceScala() const {
    const int s = Vista();
    const int q = programma_.progetto.SceltaRisultato.Grandezza[s];
    switch (s) {
    case 1: return q == 0 ? 1 : 2;
    case 2: return q == 3 || q == 4 ? 6 : 4;
    case 3: return 7;
    case 4: return 3;
    default: return 0;
    }
}

// The scale at which the track bar stands at its upper end, 50: the largest absolute value divided
// by 40 times the drawing size. A maximum of 20 with a size of 5 gives 20 / 200 = 0.1. Zero is
// returned when there is no scale or the size is 0, which avoids the division.
double TfrmOutputWOLB::RapportoScala() const {
    const EstremiRisultati& e = analisi_.Estremi;
    const TabellaIntervalli* t = nullptr;
    switch (IndiceScala()) {
    case 1: t = &e.IntervalloSpostamenti; break;
    case 2: t = &e.IntervalloRotazioni; break;
    case 3: t = &e.IntervalloReazioni; break;
    case 4: t = &e.IntervalloMomenti; break;
    case 6: t = &e.IntervalloTagli; break;
    case 7: t = &e.IntervalloPressioni; break;
    default: return 0;
    }
    const double dg = disegni_.Viste.DimGraficaGrande();
    return dg == 0 ? 0 : (*t)[0].Assoluto / (40 * dg);
}

// Brings buttons, scale field, isoline fields and panel places into line with the current view. It
// writes to the project as well: setting Edit1 runs Edit1Change, which stores the scale as
// displayed.
void TfrmOutputWOLB::AggiornaToolBar() {
    ProgettoPiastra& p = programma_.progetto;
    const OpzioniWOLB& o = programma_.opzioni;
    const int s = Vista();
    // 1.
    const bool platea = p.DatiGeneraliPiastra[0] == 0;
    Voce("Pressioni1")->setEnabled(platea);
    StatoPulsante(1, 3, !platea ? 0 : s == 3 ? 1 : 2);
    // 2.
    const auto& u = suite::Impostazioni().NomiUnita;
    const std::string forza = u[suite::Forza], lunghezza = u[suite::Lunghezza];
    const int q = p.SceltaRisultato.Grandezza[s];
    const int k = IndiceScala();
    double scala = k ? p.ScaleRisultati[k] : 0;
    int decimali = 0;
    std::string unita;
    switch (k) {
    case 1: decimali = o.Decimali[DecSpostamenti]; unita = lunghezza; break;
    case 2: decimali = o.Decimali[DecAngoli]; unita = u[suite::Angolo]; break;
    case 4: decimali = o.Decimali[DecForze]; unita = forza + "·" + lunghezza + "/" + lunghezza; break;
    case 6: decimali = o.Decimali[DecForze]; unita = forza + "/" + lunghezza; break;
    case 7: decimali = o.Decimali[DecPressioni]; unita = forza + "/" + lunghezza + "²"; break;
    case 3: decimali = o.Decimali[DecForze]; unita = forza; break;
    default: scala = 0; break;
    }
    (void)q;
    // 3.
    const bool isolinee = p.SceltaRisultato.Modo[s] == ResultIsolines;
    // Isolines have levels and the other modes a scale, so exactly one of the two panels is meant
    // to show.
    pannelli_["Panel7"]->setVisible(isolinee);
    pannelli_["Panel6"]->setVisible(!isolinee);
    // 4. The scale panel; the edit's change handler stores the value and moves the track bar.
    suite::StatoCondiviso& c = suite::Condivisi();
    Label1->setText(T("0000Scala:") + QStringLiteral(" 1 ") + Q(lunghezza) + QStringLiteral(" ="));
    Label1->adjustSize();
    Label1->move(4, 12);
    Edit1->move(Label1->x() + Label1->width() + 4, 9);
    // setText emits textChanged only if the text differs. Clearing the field first makes sure that
    // Edit1Change runs even for the same number, and the handlers are off meanwhile so that the
    // empty text is not read as a value. The former flag is put back, not simply true, in case a
    // caller had it off.
    const bool attivi = c.GestoriAttivi;
    c.GestoriAttivi = false;
    Edit1->clear();
    c.GestoriAttivi = attivi;
    Edit1->setText(Q(suite::FormatoFisso(scala, 7, decimali + 3)));
    Label2->setText(Q(unita));
    Label2->adjustSize();
    Label2->move(Edit1->x() + Edit1->width() + 4, 12);
    TrackBar1->move(Label2->x() + Label2->width() + 4, 6);
    pannelli_["Panel6"]->resize(TrackBar1->x() + TrackBar1->width() + 4, 40);
    // 5.
    // A setting of 0 means "automatic": the field shows the level the drawing
    // uses, not the 0, so the user reads and edits the isolines drawn.
    const auto& iso = programma_.disegno.ImpostazioniIsolinee.Reali[s];
    const auto& livelli = disegni_.Isolinee.Livelli;
    QLineEdit* campi[3] = {Edit2, Edit3, Edit4};
    for (std::size_t k = 0; k < 3; ++k) {
        QLineEdit& campo = *campi[k];
        campo.setText(Q(suite::FormatoGenerale(iso[k] == 0 && isolinee && livelli ? (*livelli)[k] : iso[k])));
        // The whole number shows, sign first: a field too narrow for it grows,
        // and it is read from its start.
        const QMargins m = campo.textMargins();
        const int testo = campo.fontMetrics().horizontalAdvance(campo.text() + QStringLiteral("  ")) + m.left() + m.right() + 8;
        campo.resize(std::max(70, testo), campo.height());
        campo.setCursorPosition(0);
    }
    // Lays the seven widgets in a row with gaps of 4 pixels, each centred in the height of 40: a
    // field 22 high starts at y = 9. x ends as the width the panel needs, so this follows the
    // resizing of the fields.
    int x = 4;
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Edit2, Label5, Edit3, Label6, Edit4, Button1}) {
        if (auto* l = qobject_cast<QLabel*>(w)) l->adjustSize();
        w->move(x, (40 - w->height()) / 2);
        x += w->width() + 4;
    }
    pannelli_["Panel7"]->resize(x, 40);
    // 6.
    for (int b = 1; b <= 3; ++b) StatoPulsante(4, b, 2);
    // The comparison is exact, so a view turned by one step with the RotX or RotZ commands matches
    // none of the three and leaves their buttons at rest.
    const double rx = p.RotazioneXVista[s], rz = p.RotazioneZVista[s];
    if (rx == AssonometriaX && rz == AssonometriaZ)
        StatoPulsante(4, 1, 1);
    else if (rx == AssonometriaX && rz == -AssonometriaZ)
        StatoPulsante(4, 2, 1);
    else if (rx == 0 && rz == 0)
        StatoPulsante(4, 3, 1);
    // 7.
    Panel1Resize();
}

// Places the panels one after the other in the given order. x and fondo carry the running position
// from one call to the next, and fondo ends as the height of the strip. While GestoriAttivi is off
// the call does nothing.
void TfrmOutputWOLB::Panel1Resize() {
    suite::StatoCondiviso& c = suite::Condivisi();
    if (!c.GestoriAttivi) return;
    int x = Panel1->width(), fondo = 0;
    for (const char* nome : {"Panel2", "Panel3", "Panel4", "Panel12", "Panel6", "Panel7", "Panel5"})
        suite::DisponiInRiga(x, fondo, Panel1->width(), *pannelli_[nome]);
    // A new height can bring another resize, which would lead back in here; the flag stops that
    // second entry. It was true on entry, so setting it to true restores it.
    c.GestoriAttivi = false;
    Panel1->setFixedHeight(fondo);
    c.GestoriAttivi = true;
}

void TfrmOutputWOLB::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Panel1Resize();
}

// Closes the commands that must not run during a zoom by window and opens them again afterwards;
// EffettiZoomPan calls it at both ends.
void TfrmOutputWOLB::AbilitaMenu(bool abilitati) {
    for (const char* nome : {"Grafico1", "Stampa1", "Copia1"}) {
        Menu(nome)->setEnabled(abilitati);
        Menu(nome)->menuAction()->setEnabled(abilitati);
    }
    Voce("Grafico2")->setEnabled(abilitati);
    const int s = Vista();
    // The button of the current view is passed over, so that it goes on showing which drawing is
    // on screen.
    for (int b = 1; b <= 5; ++b)
        if (b != s) StatoPulsante(1, b, abilitati ? 2 : 0);
    for (int b = 1; b <= 2; ++b) StatoPulsante(2, b, abilitati ? 2 : 0);
}

// Takes the scale typed in the field, or set by AggiornaToolBar, into the project and moves the
// track bar to match. Text that is not a number gives a beep and leaves the stored scale alone.
void TfrmOutputWOLB::Edit1Change() {
    suite::StatoCondiviso& c = suite::Condivisi();
    if (!c.GestoriAttivi) return;
    const auto valore = suite::ConvertiRealeSistema(Edit1->text().toStdString());
    if (!valore) {
        suite::Bip();
        return;
    }
    const int k = IndiceScala();
    if (k == 0) {
        Ridisegna();
        return;
    }
    programma_.progetto.ScaleRisultati[k] = *valore;
    const double r = RapportoScala();
    // A scale equal to RapportoScala gives position 50, twice that gives 25, and 0 is kept apart
    // to avoid the division. The cap on the next line is needed because converting a double too
    // large for int is undefined; setValue then holds the number within the slider's range.
    double posizione = *valore == 0 ? 0 : std::round(50 * r / *valore);
    posizione = std::min(posizione, double(std::numeric_limits<int>::max()));
    const int prima = TrackBar1->value();
    c.GestoriAttivi = false;
    TrackBar1->setValue(static_cast<int>(posizione));
    c.GestoriAttivi = true;
    // If the slider moved, TrackBar1Change has already asked for the redraw, which it does even
    // with the handlers off. With the position unchanged no signal is emitted, so the redraw is
    // asked for here.
    if (TrackBar1->value() == prima) Ridisegna();
}

// The inverse of Edit1Change: turns the slider position into a scale. When the handlers are off,
// because Edit1Change moved the slider, only the redraw at the end remains.
void TfrmOutputWOLB::TrackBar1Change() {
    suite::StatoCondiviso& c = suite::Condivisi();
    const int k = IndiceScala();
    if (c.GestoriAttivi && k >= 1 && Vista() <= 4) {
        const int posizione = TrackBar1->value();
        // Position 25 gives twice RapportoScala and 50 gives it exactly, so a smaller position
        // means a larger scale number. Position 0 is the special case of scale 0, not a division.
        const double scala = posizione <= 0 ? 0 : 50.0 / posizione * RapportoScala();
        programma_.progetto.ScaleRisultati[k] = scala;
        const int decimali = k == 1   ? programma_.opzioni.Decimali[DecSpostamenti]
                             : k == 2 ? programma_.opzioni.Decimali[DecAngoli]
                             : k == 7 ? programma_.opzioni.Decimali[DecPressioni]
                                      : programma_.opzioni.Decimali[DecForze];
        // With the handlers off the rounded text is not read back, so the project keeps the full
        // value just stored and the slider is not moved again.
        c.GestoriAttivi = false;
        Edit1->setText(Q(suite::FormatoFisso(scala, 7, decimali + 3)));
        c.GestoriAttivi = true;
    }
    Ridisegna();
}

// Stores maximum, minimum and step for the current view and traces the isolines. A field that
// cannot be read ends the command before any tracing. Since the fields show automatic levels as
// numbers, confirming them turns a setting of 0 into that fixed number.
void TfrmOutputWOLB::Button1Click() {
    auto& iso = programma_.disegno.ImpostazioniIsolinee.Reali[Vista()];
    QLineEdit* edit[3] = {Edit2, Edit3, Edit4};
    for (int k = 0; k < 3; ++k)
        if (!suite::LeggiRealeControllo(*edit[k], iso[k])) return;
    if (CalcolaIsolinee(iso[0], iso[1], iso[2])) Ridisegna();
}

// Sets the mode of the current view. For isolines, choosing the mode again changes nothing, and
// the tracing uses the stored levels; it precedes AggiornaToolBar so that the fields can show the
// levels found.
void TfrmOutputWOLB::ImpostaModoVista(int modo) {
    ProgettoPiastra& p = programma_.progetto;
    const int s = Vista();
    if (modo == ResultIsolines) {
        if (p.SceltaRisultato.Modo[s] == ResultIsolines) return;
        p.SceltaRisultato.Modo[s] = ResultIsolines;
        const auto& iso = programma_.disegno.ImpostazioniIsolinee.Reali[s];
        const bool fatto = CalcolaIsolinee(iso[0], iso[1], iso[2]);
        AggiornaToolBar();
        if (fatto) Ridisegna();
        return;
    }
    p.SceltaRisultato.Modo[s] = modo;
    AggiornaToolBar();
    Ridisegna();
}

// Zoom.

AnelloZoom TfrmOutputWOLB::Anello(int vista) {
    StatoDisegnoWOLB& d = programma_.disegno;
    // Ties the zoom window of a view to its history, position and start. The zoom functions change
    // programma_.disegno through this bundle, so it can be made anew for each call and thrown
    // away.
    return {d.FinestraVista[vista], d.StoriaZoom[vista], d.PosizioneZoom[vista], d.InizioZoom[vista]};
}

void TfrmOutputWOLB::SalvaZoom(bool conferma) {
    // The qualifier picks the free function in the namespace; a plain SalvaZoom would name this
    // method. If it reports a saved entry, the command for the previous zoom becomes available.
    if (wolb::SalvaZoom(Anello(Vista()), conferma)) {
        Voce("ZoomPrecedente1")->setEnabled(true);
        StatoPulsante(3, 3, 2);
    }
    Ridisegna();
}

void TfrmOutputWOLB::AzzeraStoriaZoom(int vista) {
    Voce("ZoomPrecedente1")->setEnabled(false);
    StatoPulsante(3, 3, 0);
    Ridisegna();
    AzzeraAnello(Anello(vista));
}

// The present window is saved before it is overwritten, so that the previous zoom can be called
// back. The other zoom commands keep the same order.
void TfrmOutputWOLB::Zoomestensione1Click() {
    SalvaZoom(false);
    const int s = Vista();
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    disegni_.Viste.CalcolaEstensione(s, xmin, ymin, xmax, ymax);
    programma_.disegno.FinestraVista[s] = {(xmin + xmax) / 2, (ymin + ymax) / 2, xmax - xmin, ymax - ymin};
    Ridisegna();
}

void TfrmOutputWOLB::ZoomTutto1Click() {
    SalvaZoom(false);
    const int s = Vista();
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // The complement carries the view number as a negative value, -2 for view 1, which sets this
    // request apart from the plain extent asked for in Zoomestensione1Click.
    disegni_.Viste.CalcolaEstensione(~s, xmin, ymin, xmax, ymax);
    programma_.disegno.FinestraVista[s] = {(xmin + xmax) / 2, (ymin + ymax) / 2, xmax - xmin, ymax - ymin};
    Ridisegna();
}

void TfrmOutputWOLB::ZoomIn1Click() {
    SalvaZoom(false);
    // Only width and height change, so the centre stays in place: a width of 11 becomes 10.
    // ZoomOut1Click multiplies by the same 1.1 and so undoes one step.
    auto& f = programma_.disegno.FinestraVista[Vista()];
    f[2] /= 1.1;
    f[3] /= 1.1;
    Ridisegna();
}

void TfrmOutputWOLB::ZoomOut1Click() {
    SalvaZoom(false);
    auto& f = programma_.disegno.FinestraVista[Vista()];
    f[2] *= 1.1;
    f[3] *= 1.1;
    Ridisegna();
}

void TfrmOutputWOLB::ZoomPrecedente1Click() {
    const int s = Vista();
    // With nothing to go back to, the full extent is shown. That command saves the present zoom
    // first, so the history is emptied after it and not before.
    if (!ZoomIndietro(Anello(s))) {
        Zoomestensione1Click();
        AzzeraStoriaZoom(s);
        return;
    }
    Ridisegna();
}

// Turns the view to the absolute angles x and z. With storia the zoom history is emptied and
// button number bottone of group 4 is marked; without it both are left alone.
void TfrmOutputWOLB::RuotaA(double x, double z, bool storia, int bottone) {
    const int s = Vista();
    // Works on a copy, so the defaults filled in below do not stay in the member Rotazione;
    // callbacks already set there are kept.
    AmbienteRotazione a = Rotazione;
    if (!a.ApriGrafico) a.ApriGrafico = [this](int) { ApriGrafico(); };
    if (!a.DimensioniDispositivo)
        a.DimensioniDispositivo = [this] { return suite::PointD{double(PaintBox1->width()), double(PaintBox1->height())}; };
    // repaint draws at once. invalidate alone would leave the picture waiting for the event loop,
    // and RuotaVista would not show the states it asks to have drawn.
    if (!a.Aggiorna) a.Aggiorna = [this] {
        PaintBox1->invalidate();
        PaintBox1->repaint();
    };
    disegni_.Viste.RuotaVista(s, GraficoOutput, x, z, a);
    if (storia) {
        AzzeraStoriaZoom(s);
        for (int b = 1; b <= 3; ++b) StatoPulsante(4, b, b == bottone ? 1 : 2);
    }
    Ridisegna();
}

// zoomPan_ decides what a command, click or move means and returns it as a set of effects;
// EffettiZoomPan is where they are carried out.
void TfrmOutputWOLB::ZoomWindow1Click() { EffettiZoomPan(zoomPan_.ZoomWindowCommand()); }

void TfrmOutputWOLB::Pan1Click() { EffettiZoomPan(zoomPan_.PanCommand()); }

// Applies the effects in a fixed order: band, tool state with cursor and buttons, zoom to the
// window, grab cursor, pan, beep. One call may carry several of them.
void TfrmOutputWOLB::EffettiZoomPan(const suite::ZoomPanEffects& e) {
    using suite::ZoomPanChange;
    if (e.EraseBand || e.DrawBand) {
        ApriGrafico();
        // The record changes with the picture's band, so that a repaint draws
        // the band again exactly where the next erase expects it.
        if (e.EraseBand && banda_) FinestraZoom(*banda_);
        banda_.reset();
        if (e.DrawBand) {
            FinestraZoom(e.DrawnBand);
            banda_ = e.DrawnBand;
        }
        PaintBox1->update();
    }
    // The tools keep the cursor and the context menu to give them back.
    const auto prendiDisegno = [this] {
        // What is saved here is what restituisciDisegno gives back, so the two must come in pairs.
        // The context menu is switched off because the right button also belongs to the tools.
        cursoreSalvato_ = PaintBox1->cursor();
        menuSalvato_ = PaintBox1->contextMenuPolicy();
        PaintBox1->setContextMenuPolicy(Qt::NoContextMenu);
    };
    const auto restituisciDisegno = [this] {
        PaintBox1->setCursor(cursoreSalvato_);
        PaintBox1->setContextMenuPolicy(menuSalvato_);
    };
    const bool query = Modo() == ResultsMode::Query;
    switch (e.Change) {
    case ZoomPanChange::None: break;
    case ZoomPanChange::WindowStarted:
        AbilitaMenu(false);
        // In query mode the query button stays marked during the zoom, otherwise it becomes
        // unavailable; WindowEnded gives it back as 3 or 2 accordingly.
        StatoPulsante(1, 6, query ? 1 : 0);
        prendiDisegno();
        PaintBox1->setCursor(Qt::CrossCursor);
        StatoPulsante(3, 2, 3);
        break;
    case ZoomPanChange::WindowEnded:
        if (Modo() == ResultsMode::Normal) AbilitaMenu(true);
        StatoPulsante(1, 6, query ? 3 : 2);
        restituisciDisegno();
        StatoPulsante(3, 2, 2);
        break;
    case ZoomPanChange::PanStarted:
        prendiDisegno();
        PaintBox1->setCursor(CursoreWOLB(1));
        break;
    // A pan begun inside a zoom by window does not save the cursor again: the saved one dates from
    // before the zoom, and a second save would replace it with the cross. For the same reason
    // PanBackToWindow sets the cross itself instead of restoring.
    case ZoomPanChange::PanOverWindow:
        StatoPulsante(3, 2, 1);
        PaintBox1->setCursor(CursoreWOLB(1));
        break;
    case ZoomPanChange::PanEnded: restituisciDisegno(); break;
    case ZoomPanChange::PanBackToWindow: PaintBox1->setCursor(Qt::CrossCursor); break;
    }
    const int s = Vista();
    if (e.ZoomToWindow) {
        SalvaZoom(true);
        // The corners are turned into view coordinates before the window changes. They may have
        // been dragged in either direction, hence the absolute values: corners (2, 8) and (6, 2)
        // give centre (4, 5) and size 4 by 6.
        const suite::PointD a = PuntoVista(e.ZoomCorners[0].x, e.ZoomCorners[0].y),
                            c = PuntoVista(e.ZoomCorners[1].x, e.ZoomCorners[1].y);
        programma_.disegno.FinestraVista[s] = {(a.x + c.x) / 2, (a.y + c.y) / 2, std::abs(c.x - a.x),
                                               std::abs(c.y - a.y)};
        Ridisegna();
    }
    // Stands after the switch so that the grab cursor replaces the one set there when the pan
    // starts.
    if (e.Grab) PaintBox1->setCursor(CursoreWOLB(2));
    if (e.PanView) {
        SalvaZoom(false);
        const suite::PointD a = PuntoVista(zoomPan_.PanAnchor().x, zoomPan_.PanAnchor().y),
                            b = PuntoVista(mouseX_, mouseY_);
        auto& w = programma_.disegno.FinestraVista[s];
        // The window moves against the mouse, so the drawing follows it: from 3 to 5 in x the
        // centre goes back by 2 and the anchored point appears under the mouse.
        w[0] -= b.x - a.x;
        w[1] -= b.y - a.y;
        Ridisegna();
    }
    if (e.Beep) suite::Bip();
}

// Works as a toggle, but any mode other than normal, not just query, leads back to normal.
void TfrmOutputWOLB::Interrogazionediagrammi1Click() {
    if (Modo() != ResultsMode::Normal) {
        ImpostaModoRisultati(disegni_.Modi, this, ResultsMode::Normal);
        StatoPulsante(1, 6, 2);
    } else {
        ImpostaModoRisultati(disegni_.Modi, this, ResultsMode::Query);
        StatoPulsante(1, 6, 3);
    }
}

void TfrmOutputWOLB::Cursore(CursoreModo cursore) {
    switch (cursore) {
    // unsetCursor gives up the widget's own cursor, so the one of the parent shows again.
    case CursoreModo::Normale: PaintBox1->unsetCursor(); break;
    case CursoreModo::Mano: PaintBox1->setCursor(Qt::PointingHandCursor); break;
    case CursoreModo::Croce: PaintBox1->setCursor(Qt::CrossCursor); break;
    }
}

// Mouse.

suite::PointD TfrmOutputWOLB::PuntoVista(double x, double y) const { return disegni_.Viste.ProiettaVista(x, y, 0); }

// Mouse and wheel events of the drawing area are handled here and consumed by returning true, so
// GraphView does not receive them. Other events and other objects go on to the base class.
bool TfrmOutputWOLB::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == PaintBox1) {
        switch (evento->type()) {
        case QEvent::MouseButtonPress: MouseDown(static_cast<QMouseEvent*>(evento)); return true;
        case QEvent::MouseMove: MouseMove(static_cast<QMouseEvent*>(evento)); return true;
        case QEvent::MouseButtonRelease: MouseUp(static_cast<QMouseEvent*>(evento)); return true;
        case QEvent::Wheel: Wheel(static_cast<QWheelEvent*>(evento)); return true;
        default: break;
        }
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

// Zooms about the mouse position kept from the last press or move, not the one in the wheel event;
// mouse tracking keeps it current. The point under the mouse is the fixed point, unlike
// ZoomIn1Click, which holds the centre.
void TfrmOutputWOLB::Wheel(QWheelEvent* e) {
    SalvaZoom(false);
    auto& w = programma_.disegno.FinestraVista[Vista()];
    suite::ZoomAbout(w[0], w[1], w[2], w[3], PuntoVista(mouseX_, mouseY_), suite::WheelZoomFactor(e->angleDelta().y()));
    e->accept();
    Ridisegna();
}

// A pending change is painted first, so the click is judged against the current picture, and the
// graph is opened before the position is converted from screen to view coordinates.
void TfrmOutputWOLB::MouseDown(QMouseEvent* e) {
    PaintBox1->repaint();
    ApriGrafico();
    const int s = Vista();
    const QPointF pos = e->position();
    const suite::PointD m = disegni_.Viste.SchermoAVista(s, pos.x(), pos.y());
    mouseX_ = m.x;
    mouseY_ = m.y;
    // The middle button is the pan gesture, and so is the left one with Ctrl.
    const Qt::MouseButton b = e->button();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const suite::ZoomPanButton bottone = b == Qt::LeftButton    ? suite::ZoomPanButton::Left
                                         : b == Qt::RightButton ? suite::ZoomPanButton::Right
                                                                : suite::ZoomPanButton::Other;
    const bool gestoPan = b == Qt::MiddleButton || (b == Qt::LeftButton && ctrl);
    // The zoom and pan tools have the first say. A click reaches the selection boxes only if they
    // did not handle it, the mode is normal and the button is the left one.
    const suite::ZoomPanEffects z = zoomPan_.Press(bottone, gestoPan, m);
    if (z.Handled) {
        EffettiZoomPan(z);
        return;
    }
    if (Modo() == ResultsMode::Normal && b == Qt::LeftButton)
        ClicRiquadri(static_cast<int>(pos.x()), static_cast<int>(pos.y()));
}

// Finds the first visible box that holds the point, so where boxes overlap the lower number wins.
// The top strip starts a drag; below it, the row under the mouse is worked out and its choice
// applied.
void TfrmOutputWOLB::ClicRiquadri(int x, int y) {
    ProgettoPiastra& p = programma_.progetto;
    const int s = Vista();
    const auto& riquadri = disegni_.Modello.RiquadriMenu[s];
    for (int k = 0; k < NumRiquadri; ++k) {
        const Riquadro& r = riquadri[k];
        if (!p.StatoSelezione.Viste[s][k + 1].Visibile) continue;
        if (!(x > r.Sinistra && x < r.Destra && y > r.Alto && y < r.Basso)) continue;
        // The top 10 pixels are the grip for moving the box. The press point is kept because
        // MouseMove measures the shift from it; no outline counts as drawn until the first move.
        if (y < r.Alto + 10) {
            pressioneX_ = x;
            pressioneY_ = y;
            riquadro_ = k;
            contornoDisegnato_ = false;
            ImpostaModoRisultati(disegni_.Modi, this, ResultsMode::DragBox);
            return;
        }
        // The rows as the painter drew them: a click chooses what the row under
        // it says, and a greyed row nothing.
        const std::vector<bool> scelte = disegni_.Modello.RigheRiquadro(s, k);
        const int righe = static_cast<int>(scelte.size());
        if (righe <= 0) return;
        // The rows share the height left after 10 pixels of title and 3 at the bottom. A box 73
        // high with 3 rows has rows of 20: at 35 below the top, 35 passes 30 but not 50, so n is
        // 2.
        const double h = double(r.Basso - r.Alto - 13) / righe;
        int n = 1;
        while (n < righe && y >= r.Alto + 10 + n * h) ++n;
        // After the loop n may be the last row with the point still below it, in the bottom
        // margin; that click chooses nothing.
        if (y >= r.Alto + 10 + n * h || !scelte[static_cast<std::size_t>(n - 1)]) return;
        switch (k) {
        case 0: {
            auto& v = p.ElementiStrutturali.Visibili[s][n];
            v = !v;
            Ridisegna();
            PaintBox1->repaint();
            break;
        }
        case 1:
            // Isolines are traced for a single load case, so the rows act as an exclusive choice;
            // in the other modes each case is switched on or off by itself.
            if (p.SceltaRisultato.Modo[s] == ResultIsolines) {
                for (int c = 1; c <= std::min(p.NumCondizioni, MaxCondizioni); ++c) p.CondizioniVisibili[s][c] = c == n;
                CalcolaIsolinee(0, 0, -1);
            } else {
                p.CondizioniVisibili[s][n] = !p.CondizioniVisibili[s][n];
            }
            Ridisegna();
            PaintBox1->repaint();
            break;
        case 3:
            // Rows count from 1 and quantities from 0. The tool bar is refreshed too, since scale
            // slot, unit and decimals can depend on the quantity.
            if (n - 1 != p.SceltaRisultato.Grandezza[s]) {
                p.SceltaRisultato.Grandezza[s] = n - 1;
                if (p.SceltaRisultato.Modo[s] == ResultIsolines) CalcolaIsolinee(0, 0, -1);
                Ridisegna();
            }
            AggiornaToolBar();
            break;
        case 4:
            p.SceltaRisultato.Modo[s] = n - 1;
            if (n - 1 == ResultIsolines) CalcolaIsolinee(0, 0, -1);
            Ridisegna();
            AggiornaToolBar();
            break;
        default: break;
        }
        return;
    }
}

void TfrmOutputWOLB::MouseMove(QMouseEvent* e) {
    const int s = Vista();
    const QPointF pos = e->position();
    // While a tool or a box drag is under way, the picture is repainted first and the drawing
    // sizes are set, because something will be drawn over it. A plain move needs the graph open
    // just for converting the position.
    if (!zoomPan_.IsIdle() || Modo() == ResultsMode::DragBox) {
        PaintBox1->repaint();
        ApriGrafico();
    } else {
        grafici_.ApriGrafico(GraficoOutput);
    }
    const suite::PointD m = disegni_.Viste.SchermoAVista(s, pos.x(), pos.y());
    mouseX_ = m.x;
    mouseY_ = m.y;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // In a move event button() names no button, so the held ones are read from buttons(). The
    // condition is the same pan gesture that MouseDown recognises.
    const bool panTenuto = (e->buttons() & Qt::MiddleButton) || ((e->buttons() & Qt::LeftButton) && ctrl);
    if (const suite::ZoomPanEffects z = zoomPan_.Move(m, panTenuto); z.Handled) {
        EffettiZoomPan(z);
        return;
    }
    const int x = static_cast<int>(pos.x()), y = static_cast<int>(pos.y());
    if (Modo() == ResultsMode::Normal) {
        bool sopra = false;
        const auto& riquadri = disegni_.Modello.RiquadriMenu[s];
        for (int k = 0; k < NumRiquadri; ++k) {
            // The hand cursor marks the title strip, Alto to Alto + 9, which corresponds to the 10
            // pixels where ClicRiquadri starts a drag.
            const Riquadro& r = riquadri[k];
            if (programma_.progetto.StatoSelezione.Viste[s][k + 1].Visibile && x > r.Sinistra && x < r.Destra &&
                y >= r.Alto && y <= r.Alto + 9)
                sopra = true;
        }
        if (sopra)
            PaintBox1->setCursor(Qt::PointingHandCursor);
        else
            PaintBox1->unsetCursor();
    } else if (Modo() == ResultsMode::DragBox && riquadro_ >= 0) {
        if (contornoDisegnato_) disegni_.Simboli.DisegnaContornoRiquadro(contorno_);
        const Riquadro& r = disegni_.Modello.RiquadriMenu[s][riquadro_];
        const int w = r.Destra - r.Sinistra, h = r.Basso - r.Alto;
        // Keeps the grabbed point under the mouse. A box with its left edge at 100, pressed at 105
        // and dragged to 205, gets its new left edge at 200.
        const int sx = x - (pressioneX_ - r.Sinistra), sy = y - (pressioneY_ - r.Alto);
        const int W = PaintBox1->width(), H = PaintBox1->height();
        // Compares squared distances, so 400 means closer than 20 pixels, without a square root.
        const auto vicino = [](int ax, int ay, int bx, int by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by) < 400; };
        int nx = sx, ny = sy;
        codiceAngolo_ = 0;
        // Each corner of the box is compared with the same corner of the drawing area: 1 top left,
        // 2 bottom left, 3 top right, 4 bottom right, 0 none. In an area 600 wide, a box 100 wide
        // at (490, 5) has its right corner at (590, 5), about 11 pixels away, so it snaps to (500,
        // 0) with code 3. If several match, the last test decides.
        if (vicino(sx, sy, 0, 0)) { nx = 0; ny = 0; codiceAngolo_ = 1; }
        if (vicino(sx, sy + h, 0, H)) { nx = 0; ny = H - h; codiceAngolo_ = 2; }
        if (vicino(sx + w, sy, W, 0)) { nx = W - w; ny = 0; codiceAngolo_ = 3; }
        if (vicino(sx + w, sy + h, W, H)) { nx = W - w; ny = H - h; codiceAngolo_ = 4; }
        contorno_ = {nx, ny, nx + w, ny + h};
        disegni_.Simboli.DisegnaContornoRiquadro(contorno_);
        contornoDisegnato_ = true;
        PaintBox1->update();
    }
}

void TfrmOutputWOLB::MouseUp(QMouseEvent*) {
    if (const suite::ZoomPanEffects z = zoomPan_.Release(); z.Handled) {
        EffettiZoomPan(z);
        return;
    }
    if (!zoomPan_.IsIdle() || Modo() != ResultsMode::DragBox) return;
    const int s = Vista();
    // A press on the title without a move has drawn no outline, so the box keeps its place.
    if (riquadro_ >= 0 && contornoDisegnato_) {
        VoceSelezione& box = programma_.progetto.StatoSelezione.Viste[s][riquadro_ + 1];
        box.Posizione = codiceAngolo_;
        // A snapped box is described by its corner code alone. For a free one the top left corner
        // is stored in view coordinates, and the graph has to be open for that conversion.
        if (codiceAngolo_ == 0) {
            ApriGrafico();
            const suite::PointD a = disegni_.Viste.SchermoAVista(s, contorno_.Sinistra, contorno_.Alto);
            box.X = a.x;
            box.Y = a.y;
        }
    }
    riquadro_ = -1;
    contornoDisegnato_ = false;
    ImpostaModoRisultati(disegni_.Modi, this, ResultsMode::Normal);
    Ridisegna();
}

void TfrmOutputWOLB::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Escape undoes one layer at a time: a zoom or pan under way is cancelled first and the mode
    // is kept, so leaving query mode from within a zoom takes a second press.
    if (const suite::ZoomPanEffects z = zoomPan_.Escape(); z.Handled) EffettiZoomPan(z);
    else if (Modo() != ResultsMode::Normal) {
        ImpostaModoRisultati(disegni_.Modi, this, ResultsMode::Normal);
        StatoPulsante(1, 6, 2);
        Ridisegna();
    }
    event->accept();
}

}  // namespace wolb
