/*
 * Builds the main window of the plate program and connects its menus, tool-bar buttons, drawing
 * view and status bar to the shared program data. Menu items and buttons both end in Esegui, which
 * looks a command up by item name, so what a name does can be installed or replaced after the
 * window is built. Construction runs FormCreate in a fixed order: menus, tool bar, data start-up,
 * then the settings that depend on the data just read. Saved window places are applied at the
 * first show and written back at closing. Drawing and analysis go through optional services, each
 * tested before it is called.
 */
#include "wolb/gui/InputWOLB.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "foundation/gui/Bozza.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/ImmaginiPronte.h"
#include "foundation/gui/PostoFinestra.h"
#include "foundation/gui/TestoQt.h"
#include "foundation/gui/TraduzioniQt.h"
#include "wolb/core/FilePiastra.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/core/RoutineWOLB.h"
#include "wolb/core/UnitaPiastra.h"
#include "wolb/gui/BottoneWOLB.h"
#include "wolb/gui/ColoriGOLP.h"
#include "wolb/gui/MiscellaneaWOLB.h"
#include "wolb/input/AvvioWOLB.h"

namespace wolb {

/// The tool-bar pictures drawn at build time from resources/wolb/toolbar,
/// named after the buttons' pictures.
extern const suite::ImmaginePronta ImmaginiPronte[];
extern const int LatoImmaginiPronte;

namespace {

using suite::T;
using suite::Q;

// The integer keeps red in its lowest byte, green in the next and blue in the third; higher bits
// are dropped. For example 0x0000C0 gives QColor(192, 0, 0), a red, and 0x800000 gives QColor(0,
// 0, 128), a dark blue.
QColor ColoreQt(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

/// The buttons of the seven groups: the group panel, and per button its picture
/// name, the symbol on its face and the menu item whose command it runs.
struct DatiBottone {
    // Also the key of the picture in ImmaginiPronte, and the command name when voce is empty.
    const char* immagine;
    const char* simbolo;
    // Must be empty or a name that CreaMenu registers, because FormCreate reads the caption of
    // that item for the hint without testing for null.
    const char* voce;
};
// The number of buttons in a strip sets its width, 40 pixels for each.
struct DatiGruppo {
    const char* pannello;
    std::vector<DatiBottone> bottoni;
};
// Entry 0 is an empty filler so that groups can be numbered from 1 to 7 as in bottoni_ and
// ImpostaStatoBottone. Positions matter: other code addresses group 2 button 3 (previous zoom),
// group 6 (the slab and model pair) and group 7 (the three views) by number, so moving a row or a
// button here means changing those calls.
const std::array<DatiGruppo, 8> Gruppi = {{
    {"", {}},
    {"Panel2", {{"Image1", "Ap", "Caricapiastra1"}, {"Image2", "Sv", "Salvapiastra1"},
                {"Image3", "St", "Stampagrafico1"}, {"Image4", "U", "Unitadimisura1"}}},
    {"Panel4", {{"Image5", "ZE", "Zoomestensione1"}, {"Image6", "ZW", "ZoomWindow1"},
                {"Image7", "ZP", "ZoomPrecedente1"}, {"Image8", "ZT", "ZoomTutto1"},
                {"Image9", "Z+", "ZoomInwheel1"}, {"Image10", "Z-", "ZoomOutwheel1"}}},
    {"Panel3", {{"Image12", "DG", "Datigenerali2"}, {"Image13", "ZF", "Zoneefori1"},
                {"Image14", "NE", "Nervature1"}, {"Image15", "PI", "Pilastri1"}, {"Image16", "PA", "Pareti1"}}},
    {"Panel8", {{"Image17", "CU", "Uniformi1"}, {"Image18", "CP", "CarPilastri1"}, {"Image19", "CR", "CarPareti1"},
                {"Image20", "DG", "CarDistribuitiGenerici1"}, {"Image21", "LG", "CarLineariGenerici1"},
                {"Image22", "CC", "CarConcGenerici1"}}},
    {"Panel9", {{"Image24", "CS", "CoefficientiSL1"}, {"Image36", "CO", "Combinazionidicarico1"},
                {"Image25", "C", "Calcolo2"}}},
    {"Panel5", {{"Image26", "SL", ""}, {"Image27", "FE", ""}}},
    {"Panel12", {{"Image28", "AD", "Assonometriadestra1"}, {"Image29", "AS", "Assonometriasinistra1"},
                 {"Image30", "P", "Pianta1"}}},
}};

// Paints the cursor on a transparent 32 by 32 pixmap with the hot spot at its centre, 16, 16. The
// closed hand is one rounded body with four short knuckle lines; the open one has a lower body,
// four fingers and a thumb.
QCursor Mano(bool chiusa) {
    QPixmap figura(32, 32);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    if (chiusa) {
        p.drawRoundedRect(8, 12, 16, 13, 4, 4);
        for (int k = 0; k < 4; ++k) p.drawLine(11 + 3 * k, 12, 11 + 3 * k, 16);
    } else {
        p.drawRoundedRect(9, 15, 14, 12, 4, 4);
        // The two middle fingers start at y 4 and the outer two at y 7. The last two are shifted
        // one pixel right, so the left edges fall at 9, 12, 16 and 19.
        for (int k = 0; k < 4; ++k) p.drawRoundedRect(9 + 3 * k + (k > 1 ? 1 : 0), 4 + (k == 0 || k == 3 ? 3 : 0), 3,
                                                       13, 1.5, 1.5);
        p.drawRoundedRect(4, 15, 6, 3, 1.5, 1.5);
    }
    return QCursor(figura, 16, 16);
}

/// The client area: it asks for no minimum size, so the window can be made
/// smaller than its tool bar (which is then cut), as the stored bounds say.
class AreaClient : public QWidget {
public:
    using QWidget::QWidget;
    QSize minimumSizeHint() const override { return {0, 0}; }
};

}  // namespace

// The two cursors are drawn once, at the first call, which must come after the application object
// exists because they are made from pixmaps. The number 2 gives the closed hand and other numbers
// give the open one.
QCursor CursoreWOLB(int numero) {
    static const QCursor mano = Mano(false), pugno = Mano(true);
    return numero == 2 ? pugno : mano;
}

// Status bar.

StatusBarWOLB::StatusBarWOLB(QWidget* parent) : QWidget(parent) {
    setObjectName("StatusBar1");
    // The height is taken from the font in force at construction and stays fixed afterwards.
    setFixedHeight(fontMetrics().height() + 8);
}

// Replaces the whole set of panels and asks for a repaint; widths and texts must already agree,
// since painting does no measuring of its own.
void StatusBarWOLB::Imposta(const PannelliStato& pannelli) {
    pannelli_ = pannelli;
    update();
}

// The bar does not work out its own panel widths. This signal lets the window recompute them for
// the new width and hand them back through Imposta.
void StatusBarWOLB::resizeEvent(QResizeEvent*) { emit ridimensionata(); }

void StatusBarWOLB::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    int x = 0;
    for (int k = 0; k < 10; ++k) {
        const int w = pannelli_.Larghezze[k];
        // A panel of zero or negative width is skipped and takes no room. With widths 100, 0 and
        // 50 the frames start at x 0 and x 100.
        if (w <= 0) continue;
        // Two pixels less than the panel's width, so neighbouring frames do not touch: a panel of
        // width 100 is drawn 98 wide.
        const QRect r(x, 1, w - 2, height() - 2);
        // Relief applies to panels 1 to 6 alone. It swaps the edge colours, light on the top and
        // left and dark below and right, which makes the frame look raised; the other panels keep
        // the sunken look.
        const bool rilievo = k >= 1 && k <= 6 && pannelli_.Rilievo;
        p.setPen(rilievo ? palette().light().color() : palette().mid().color());
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(rilievo ? palette().dark().color() : palette().light().color());
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(palette().text().color());
        // This panel shows a coloured block in place of text, so Testi[8] is never drawn.
        if (k == 8) {
            // The emblem of the icon panel.
            p.fillRect(QRect(r.left() + 3, r.top() + 3, 22, r.height() - 6), QColor(20, 60, 140));
        } else {
            p.drawText(r.adjusted(3, 0, -3, 0), (k >= 1 && k <= 6 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
                       Q(pannelli_.Testi[k]));
        }
        x += w;
    }
}

// Main window.

TfrmInputWOLB::TfrmInputWOLB(ProgrammaWOLB& programma, ServiziWOLB& servizi,
                             const std::vector<std::string>& argomenti, QWidget* parent)
    : QMainWindow(parent), programma_(programma), servizi_(servizi) {
    // The graphics object has to exist before FormCreate runs, since painting and the services
    // handed to the model dialogs use it. The view callback tests its service at the moment of the
    // call, not when it is installed.
    setObjectName("frmInputWOLB");
    grafici_ = std::make_unique<GraficiWOLB>(programma_, grafica_, dispositivi_);
    grafici_->ImpostaVista = [this](int vista) {
        if (servizi_.ImpostaVista) servizi_.ImpostaVista(vista);
    };
    FormCreate(argomenti);
}

TfrmInputWOLB::~TfrmInputWOLB() = default;

// Creates an item, adds it to the menu and connects it to Esegui by name, not to a function. Items
// can therefore be made before their commands are known, and one that never gets a command does
// nothing when chosen.
QAction* TfrmInputWOLB::NuovaVoce(QMenu* menu, const char* nome, const QString& testo, const char* scorciatoia,
                                  int gruppo, int bottone) {
    auto* voce = new QAction(testo, this);
    voce->setObjectName(nome);
    if (scorciatoia) voce->setShortcut(QKeySequence(QString::fromLatin1(scorciatoia)));
    menu->addAction(voce);
    // If a name were used twice, Voce would keep returning the first action, while the second
    // would still run the same command.
    if (!voci_.count(nome)) voci_[nome] = voce;
    const QString n = QString::fromLatin1(nome);
    // The name is captured by value as a QString, so it lives as long as the connection.
    suite::ConnectCommand(voce, this, [this, n] { Esegui(n); });
    (void)gruppo;
    (void)bottone;
    return voce;
}

// Builds the menu bar and the three pop-up menus. The object names are the keys of menu_ and
// voci_, and AggiornaToolBar, AbilitaMenu and FormCreate use them without a null test, so renaming
// an item here means renaming it there and in Gruppi too.
void TfrmInputWOLB::CreaMenu() {
    QMenuBar* barra = menuBar();
    // A null parent puts the menu on the bar; otherwise it becomes a submenu. Both kinds are
    // registered under their name for Menu.
    auto menu = [&](QMenu* padre, const char* nome, const QString& testo) {
        QMenu* m = padre ? padre->addMenu(testo) : barra->addMenu(testo);
        m->setObjectName(nome);
        menu_[nome] = m;
        return m;
    };
    // Appended outside T, so the dots are not part of the text that is looked up for translation.
    const QString puntini = QStringLiteral(" ...");

    QMenu* file = menu(nullptr, "File1", T("0000&File"));
    NuovaVoce(file, "Nuovapiastra1", T("0000&Nuova piastra"));
    NuovaVoce(file, "Caricapiastra1", T("0000&Carica piastra") + puntini);
    NuovaVoce(file, "Salvapiastra1", T("0000&Salva piastra"));
    NuovaVoce(file, "Salvapiastracome1", T("0000Salva piastra c&ome") + puntini);
    file->addSeparator();
    NuovaVoce(file, "NuovomodelloVOMA1", T("0000&Nuovo modello"));
    NuovaVoce(file, "CaricamodelloVOMA1", T("0000&Carica modello") + puntini);
    NuovaVoce(file, "SalvamodelloVOMA1", T("0000&Salva modello"));
    NuovaVoce(file, "SalvamodelloVOMAcome1", T("0000Salva modello c&ome") + puntini);
    file->addSeparator();
    NuovaVoce(file, "ImportaDXF1", T("0000Importa file DXF") + puntini);
    NuovaVoce(file, "Stampagrafico1", T("0000S&tampa grafico"), "F10");
    QMenu* preferenze = menu(file, "Preferenze1", T("0000&Preferenze"));
    NuovaVoce(preferenze, "Unitadimisura1", T("0000&Unità di misura") + puntini);
    NuovaVoce(preferenze, "Sceltacoloriefont1", T("0000Scelta &colori e font") + puntini);
    NuovaVoce(preferenze, "Miscellanea1", T("0000&Miscellanea") + puntini);
    file->addSeparator();
    NuovaVoce(file, "Esci1", T("0000Uscire (&Quit)"));

    QMenu* edit = menu(nullptr, "Editgrafico1", T("0000&Edit grafico"));
    NuovaVoce(edit, "Selezionaetichette1", T("0000Seleziona etichett&a/e"), "Ctrl+A");
    NuovaVoce(edit, "Selezionacaricodistgen1", QStringLiteral("Seleziona carico distribuito generico"));
    NuovaVoce(edit, "Copiagrafico1", T("0000Copia &immagine"), "Ctrl+C");

    QMenu* condizioni = menu(nullptr, "Condizionidicarico1", T("0000C&ondizioni di carico"));
    NuovaVoce(condizioni, "Condizionidicarico2", T("0000C&ondizioni di carico") + puntini);
    NuovaVoce(condizioni, "CoefficientiSL1", T("0000Coe&fficienti S.L.") + puntini);
    NuovaVoce(condizioni, "Combinazionidicarico1", T("0000C&ombinazioni") + puntini);

    QMenu* piastra = menu(nullptr, "Datipiastra1", T("0000&Dati piastra"));
    NuovaVoce(piastra, "Datigenerali2", T("0000Dati &generali") + puntini);
    NuovaVoce(piastra, "Zoneefori1", T("0000&Zone e fori") + puntini);
    NuovaVoce(piastra, "Nervature1", T("0000&Nervature") + puntini);
    NuovaVoce(piastra, "Pilastri1", T("0000&Pilastri") + puntini);
    NuovaVoce(piastra, "Pareti1", T("0000P&areti") + puntini);
    QMenu* carichi = menu(piastra, "Carichi2", T("0000&Carichi applicati"));
    NuovaVoce(carichi, "Uniformi1", T("0000Distribuiti &uniformi") + puntini);
    NuovaVoce(carichi, "CarPilastri1", T("0000Trasmessi dai &pilastri") + puntini);
    NuovaVoce(carichi, "CarPareti1", T("0000Trasmessi dalle p&areti") + puntini);
    NuovaVoce(carichi, "CarDistribuitiGenerici1", T("0000Distribuiti &generici") + puntini);
    NuovaVoce(carichi, "CarLineariGenerici1", T("0000&Lineari generici") + puntini);
    NuovaVoce(carichi, "CarConcGenerici1", T("0000&Concentrati") + puntini);

    QMenu* modello = menu(nullptr, "DatimodelloFEM1", T("0000Dati &modello VOMA"));
    NuovaVoce(modello, "Datigenerali1", T("0000Dati &generali") + puntini);
    NuovaVoce(modello, "Nodievincoli1", T("0000&Nodi e vincoli") + puntini);
    NuovaVoce(modello, "Elementi1", T("0000&Elementi") + puntini);
    NuovaVoce(modello, "Materiali1", T("0000&Materiali") + puntini);
    QMenu* carichiModello = menu(modello, "Carichi1", T("0000&Carichi"));
    NuovaVoce(carichiModello, "Carichinodali1", T("0000Carichi &nodali") + puntini);
    NuovaVoce(carichiModello, "Carichilineari1", T("0000Carichi &lineari") + puntini);
    NuovaVoce(carichiModello, "Carichisuperficieuniformi1", T("0000Carichi superficie &uniformi") + puntini);
    NuovaVoce(carichiModello, "Carichisuperficievariabili1", T("0000Carichi superficie &variabili") + puntini);
    NuovaVoce(carichiModello, "Carichitermici1", T("0000Carichi &termici") + puntini);
    NuovaVoce(carichiModello, "Spostamentiimposti1", T("0000Spostamenti &imposti") + puntini);

    QMenu* calcolo = menu(nullptr, "Calcolo1", T("0000&Calcolo"));
    NuovaVoce(calcolo, "Paramgenmodello1", T("0000&Parametri generazione modello VOMA") + puntini);
    NuovaVoce(calcolo, "Creamodello1", T("0000Creazione &modello VOMA"));
    NuovaVoce(calcolo, "Calcolo2", T("0000&Calcolo modello VOMA"), "F3");

    QMenu* vista = menu(nullptr, "Vista1", T("0000&Vista"));
    QMenu* vista2 = menu(vista, "Vista2", T("0000&Vista"));
    NuovaVoce(vista2, "Zoomestensione1", T("0000Zoom &Estensione"));
    NuovaVoce(vista2, "ZoomWindow1", T("0000Zoom &Window"));
    NuovaVoce(vista2, "ZoomPrecedente1", T("0000Zoom &Precedente"));
    NuovaVoce(vista2, "ZoomTutto1", T("0000Zoom &Tutto"));
    NuovaVoce(vista2, "ZoomInwheel1", T("0000Zoom &In (rotella)"));
    NuovaVoce(vista2, "ZoomOutwheel1", T("0000Zoom O&ut (rotella)"));
    vista2->addSeparator();
    NuovaVoce(vista2, "Assonometriadestra1", QStringLiteral("Assonometria destra"), "Ctrl+Shift+R");
    NuovaVoce(vista2, "Assonometriasinistra1", QStringLiteral("Assonometria sinistra"), "Ctrl+Shift+L");
    NuovaVoce(vista2, "Pianta1", QStringLiteral("Pianta"), "Ctrl+Shift+P");
    NuovaVoce(vista2, "RotX1", QStringLiteral("RotX-"), "Ctrl+Shift+E");
    NuovaVoce(vista2, "RotX2", QStringLiteral("RotX+"), "Ctrl+Shift+X");
    NuovaVoce(vista2, "RotZ1", QStringLiteral("RotZ-"), "Ctrl+Shift+D");
    NuovaVoce(vista2, "RotZ2", QStringLiteral("RotZ+"), "Ctrl+Shift+S");

    QMenu* visualizza = menu(vista, "Visualizza1", T("0000Visuali&zza"));
    struct Interruttore {
        const char* nome;
        QString testo;
        const char* scorciatoia;
    };
    // These become checkable items, and Qt flips the check mark before the command runs. They
    // start unchecked here; matching the marks to the options is left to other code.
    const Interruttore interruttori[] = {
        {"Piastra1", T("0000Piastra"), "Ctrl+P"},
        {"ModelloFEM1", T("0000Modello VOMA"), "Ctrl+M"},
        {"Griglia1", QStringLiteral("Griglia"), "Ctrl+G"},
        {"Assi1", QStringLiteral("Assi"), nullptr},
        {"Nodipiastra1", T("0000Numerazione vertici piastra"), nullptr},
        {"Visualizzaspessore1", T("0000Spessori piastra"), "Ctrl+S"},
        {"NumerazioneZone1", T("0000Numerazione zone piastra"), nullptr},
        {"Carichi3", T("0000Carichi sulla piastra"), "Ctrl+L"},
        {"Numerazionenodi1", T("0000Numerazione nodi"), "Ctrl+O"},
        {"Evidenzianodi1", T("0000Evidenzia nodi"), "Ctrl+K"},
        {"Numerazioneelementi1", T("0000Numerazione elementi"), "Ctrl+E"},
        {"Coloraelementi1", QStringLiteral("Colora elementi"), nullptr},
        {"Vincoli1", T("0000Vincoli"), nullptr},
        {"Solobordi1", T("0000Solo contorni"), "Ctrl+T"},
        {"Carichi4", T("0000Carichi sul modello"), nullptr},
        {"Menselezelemstrutturali1", QStringLiteral("Menù selez. elem. strutturali"), "F4"},
        {"Menselezionecondizioni1", QStringLiteral("Menù selezione condizioni"), "F5"},
    };
    // "Assi" shares the grid's Ctrl+G in the form; one key cannot run two
    // commands, so it keeps the grid's.
    for (const Interruttore& i : interruttori)
        NuovaVoce(visualizza, i.nome, i.testo, std::string_view(i.nome) == "Assi1" ? nullptr : i.scorciatoia)
            ->setCheckable(true);

    QMenu* aiuto = menu(nullptr, "Aiuto1", QStringLiteral("Aiuto"));
    NuovaVoce(aiuto, "Info1", QStringLiteral("&Info ..."));
    NuovaVoce(aiuto, "Sitoweb1", QStringLiteral("www.vux.it"));

    // The pop-ups are not on the bar; they are opened by the context-menu handler in FormCreate.
    // Their items have names of their own, such as Copiagrafico2 beside Copiagrafico1, so each
    // needs its own command installed.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // Ctrl+A also belongs to an item of the Edit menu. Were both active for the window, Qt would
    // find the key ambiguous and trigger neither, hence the narrower shortcut context set at the
    // end of this method.
    NuovaVoce(PopupMenu1, "Selezionaetichette2", QStringLiteral("Seleziona etichetta/e"), "Ctrl+A");
    NuovaVoce(PopupMenu1, "Selezionacaricodistribuitogenerico1", QStringLiteral("Seleziona carico distribuito generico"));
    NuovaVoce(PopupMenu1, "Copiagrafico2", QStringLiteral("Copia grafico"), "Ctrl+C");
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName("PopupMenu4");
    // The captions contain accented letters, so they are read as UTF-8 here, while the plain ASCII
    // item names can go through Latin-1.
    for (const auto& [nome, testo] : std::vector<std::pair<const char*, const char*>>{
             {"Annulla1", "Annulla"}, {"Rendiinvisibile1", "Rendi invisibile"}, {"Sposta1", "Sposta"},
             {"Riposiziona1", "Riposiziona"}, {"Propriet1", "Proprietà"}})
        NuovaVoce(PopupMenu4, nome, QString::fromUtf8(testo));
    PopupMenu6 = new QMenu(this);
    PopupMenu6->setObjectName("PopupMenu6");
    for (const auto& [nome, testo] : std::vector<std::pair<const char*, const char*>>{
             {"Annulla6", "Annulla"}, {"Propriet5", "Proprietà"}, {"Sposta4", "Sposta"}, {"Ruota2", "Ruota"},
             {"Cancella3", "Cancella"}})
        NuovaVoce(PopupMenu6, nome, QString::fromUtf8(testo));
    // The pop-up items' shortcuts are the menu's; only the main menu answers keys.
    for (QMenu* m : {PopupMenu1, PopupMenu4, PopupMenu6})
        for (QAction* a : m->actions()) a->setShortcutContext(Qt::WidgetShortcut);
}

// Creates the central area as three stacked parts: tool bar, drawing view and status bar. The
// strips of the tool bar are only created and sized here; which are shown is settled by
// AggiornaToolBar and where they sit by Panel1Resize.
void TfrmInputWOLB::CreaToolBar() {
    auto* centro = new AreaClient(this);
    auto* layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Keeps the layout from imposing the children's minimum size on the central widget, which
    // would undo the zero size hint of AreaClient.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    Panel1 = new QWidget(centro);
    Panel1->setObjectName("Panel1");
    Panel1->setAutoFillBackground(true);
    PaintBox1 = new suite::GraphView(centro);
    PaintBox1->setObjectName("PaintBox1");
    // Makes a right click emit customContextMenuRequested, which FormCreate answers with a menu
    // chosen by the input mode.
    PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    StatusBar1 = new StatusBarWOLB(centro);
    layout->addWidget(Panel1);
    // The stretch of 1 gives the view the height left over by the tool bar and the status bar.
    layout->addWidget(PaintBox1, 1);
    layout->addWidget(StatusBar1);
    setCentralWidget(centro);
    // Ties the view to the surface number in the device set that grafici_ was built with, so it
    // has to happen before the first paint opens the input graph.
    dispositivi_.addSurface(SuperficieInput, PaintBox1);

    // Creates a strip 40 pixels high and registers it in pannelli_. No position is set, because
    // Panel1Resize places the strips by name.
    auto pannello = [&](const char* nome, int larghezza) {
        auto* w = new QWidget(Panel1);
        w->setObjectName(nome);
        w->resize(larghezza, 40);
        pannelli_[nome] = w;
        return w;
    };
    // 1-2. The button groups: each button a 40-pixel frame of its strip.
    for (int g = 1; g <= 7; ++g) {
        const DatiGruppo& gruppo = Gruppi[g];
        gruppi_[g] = gruppo.pannello;
        // The six zoom buttons, for instance, make a strip 240 pixels wide.
        QWidget* p = pannello(gruppo.pannello, 40 * static_cast<int>(gruppo.bottoni.size()));
        for (int b = 1; b <= static_cast<int>(gruppo.bottoni.size()); ++b) {
            const DatiBottone& d = gruppo.bottoni[b - 1];
            // The picture drawn at build time; the letters stay as the button's name.
            auto* bottone =
                new BottoneWOLB(d.immagine, d.simbolo, p,
                                suite::ImmagineDaTabella(ImmaginiPronte, LatoImmaginiPronte, d.immagine, false),
                                suite::ImmagineDaTabella(ImmaginiPronte, LatoImmaginiPronte, d.immagine, true));
            // The first button sits at x 0 and the third at x 80; b counts from 1 to match
            // bottoni_.
            bottone->move((b - 1) * 40, 0);
            bottoni_[g][b] = bottone;
            buttonTimer_.Add(bottone);
            // State 2 is the ordinary, available look. Elsewhere in this class 1 marks the chosen
            // button of a group and 0 goes with a disabled command.
            bottone->ImpostaStato(2);
            // The two buttons of Panel5 have no menu item, so they run commands named Image26 and
            // Image27, which must be installed under those names.
            const QString voce = *d.voce ? QString::fromLatin1(d.voce) : QString::fromLatin1(d.immagine);
            // The click animation is started before the command, which may open a modal dialog and
            // not return for a long time. The indices and the name are captured by value because
            // they change with each turn of the loop.
            connect(bottone, &BottoneWOLB::premuto, this, [this, g, b, voce] {
                ImpostaStatoBottone(g, b, AnimazioneBottone::Clic);
                suite::RunGuarded([&] { Esegui(voce); });
            });
        }
    }
    // These two strips hold no buttons; they are shown in model mode, where Panel3 and Panel8 are
    // hidden.
    pannello("Panel13", 40);
    pannello("Panel14", 40);

    QWidget* p6 = pannello("Panel6", 130);
    Label1 = new QLabel(p6);
    Label1->setGeometry(4, 12, 40, 16);
    Edit1 = new QLineEdit(p6);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(46, 9, 80, 22);
    QWidget* p7 = pannello("Panel7", 230);
    Label2 = new QLabel(p7);
    Label2->setGeometry(4, 12, 44, 16);
    Edit2 = new QLineEdit(p7);
    Edit2->setObjectName("Edit2");
    Edit2->setGeometry(50, 9, 70, 22);
    TrackBar1 = new QSlider(Qt::Horizontal, p7);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setRange(0, 50);
    TrackBar1->setTickInterval(5);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setGeometry(124, 6, 102, 28);
    QWidget* p10 = pannello("Panel10", 150);
    Label3 = new QLabel(p10);
    Label3->setGeometry(4, 2, 142, 17);
    Label4 = new QLabel(p10);
    Label4->setGeometry(4, 21, 142, 17);
    QWidget* p11 = pannello("Panel11", 120);
    for (int k = 0; k < 4; ++k) {
        auto* l = new QLabel(p11);
        l->setGeometry(4 + 28 * k, 12, 26, 16);
        // The first label keeps the normal font and the other three use the Symbol font, whose
        // letters appear as Greek characters.
        if (k > 0) l->setFont(QFont("Symbol"));
    }
    // A check box placed just outside the left edge of the window. It can hold the keyboard focus
    // when neither edit box is shown; AggiornaToolBar decides when, finding it through pannelli_.
    auto* fittizio = new QCheckBox(this);
    fittizio->setObjectName("CheckBox0Fittizio");
    fittizio->move(-fittizio->width(), 0);
    pannelli_["CheckBox0Fittizio"] = fittizio;
}

// Runs once from the constructor. The menus and the tool bar come first because the zoom hook used
// during data start-up touches an action, a button and the view; the hints, colours and labels
// come after it because they need the loaded translations and options.
void TfrmInputWOLB::FormCreate(const std::vector<std::string>& argomenti) {
    resize(916, 528);
    move(243, 110);
    CreaMenu();
    // 1-2.
    CreaToolBar();
    Timer15ms.start();
    // Sets the period without starting the timer.
    Timer1.setInterval(2000);

    // 3-8. The data steps; the zoom to extents comes on the project as read,
    // before the conversion into the current units.
    StartHooks hooks;
    // The hooks let the data start-up call back into the window without depending on Qt itself.
    hooks.LoadTranslations = [](const std::string& lingua) { suite::CaricaTraduzioniQt(lingua); };
    hooks.BuildModelEdges = [this] {
        if (servizi_.CostruisciLatiModello) servizi_.CostruisciLatiModello();
    };
    // Calls the method directly instead of going through Esegui, since the commands are installed
    // further down.
    hooks.ZoomToExtents = [this] { Zoomestensione1Click(); };
    AvvioDatiWOLB(programma_, argomenti, hooks);
    // Placed after the data steps because the zoom hook can enable this item and its button; the
    // window must open with no previous zoom on offer.
    Voce("ZoomPrecedente1")->setEnabled(false);
    ImpostaStatoBottone(2, 3, 0);

    // 9-11.
    QCoreApplication::setApplicationName(QStringLiteral("WOLB"));
    qApp->setProperty("Tag", 12);
    setWindowTitle(QStringLiteral(" ") + Q(suite::Impostazioni().TitoloApplicazione) + QStringLiteral(" - ") +
                   T("0000calcolo piastre/platee"));

    // 12. Button hints: the caption of the command without "&".
    for (int g = 1; g <= 7; ++g)
        for (int b = 1; b <= static_cast<int>(Gruppi[g].bottoni.size()); ++b) {
            // The two Panel5 buttons have an empty name and so get no hint.
            const char* voce = Gruppi[g].bottoni[b - 1].voce;
            if (*voce)
                bottoni_[g][b]->setToolTip(Q(suite::TogliAcceleratore(Voce(voce)->text().toStdString())));
        }

    // 13-18.
    ImpostaModo(InputMode::Normal);
    setAutoFillBackground(true);
    QPalette tavolozza = palette();
    // The window palette and the view keep the same background in two places, so both must be set
    // together, as Sceltacoloriefont1Click also does.
    tavolozza.setColor(QPalette::Window, ColoreQt(programma_.opzioni.Colori[ColSfondo]));
    setPalette(tavolozza);
    PaintBox1->setBackground(static_cast<suite::Colore>(programma_.opzioni.Colori[ColSfondo]));
    Label1->setText(T("0000Snap"));
    Label2->setText(T("0000Mirino"));
    Label3->setText(QStringLiteral("x="));
    Label4->setText(QStringLiteral("y="));
    pannelli_["Panel11"]->hide();
    Voce("NuovomodelloVOMA1")->setEnabled(false);
    Voce("SalvamodelloVOMA1")->setEnabled(false);

    connect(PaintBox1, &suite::GraphView::paintRequested, this, &TfrmInputWOLB::PaintBox1Paint);
    connect(PaintBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
        // Label selection, load selection and normal input each have their own menu; in other
        // modes a right click opens nothing.
        QMenu* menu = modoInput_ == InputMode::SelectLabels ? PopupMenu4
                      : modoInput_ == InputMode::SelectLoads  ? PopupMenu6
                      : modoInput_ == InputMode::Normal       ? PopupMenu1
                                                              : nullptr;
        if (menu) menu->popup(PaintBox1->mapToGlobal(punto));
    });
    // The enabled state of the File menu doubles as the relief flag of the status bar: with the
    // menus locked by AbilitaMenu, the next refresh draws the unit panels sunken.
    connect(StatusBar1, &StatusBarWOLB::ridimensionata, this,
            [this] { AggiornaStatusBar(Menu("File1")->isEnabled(), false); });
    ImpostaComando("Zoomestensione1", [this] { Zoomestensione1Click(); });
    ImpostaComando("Miscellanea1", [this] { Miscellanea1Click(); });
    ImpostaComando("Sceltacoloriefont1", [this] { Sceltacoloriefont1Click(); });
    TimerCancellazione.setInterval(10);
    connect(&TimerCancellazione, &QTimer::timeout, this, &TfrmInputWOLB::TimerCancellazioneTimer);
    // Goes through closeEvent, so the question about unsaved data is asked here as well.
    ImpostaComando("Esci1", [this] { close(); });
}

void TfrmInputWOLB::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events also come when the window is hidden and shown again. Repeating FormShow then
    // would throw the window back to its saved place.
    if (!mostrata_) {
        mostrata_ = true;
        FormShow();
    }
}

// Done at the first show and not in the constructor, so that the results window and the report
// window can be attached in between. Either may be null and is then left out.
void TfrmInputWOLB::FormShow() {
    const OpzioniWOLB& o = programma_.opzioni;
    auto applica = [](QWidget* finestra, const FinestraSalvata& f) {
        if (finestra)
            suite::ApplicaPostoFinestra(*finestra, {f.Stato, QRect(f.Sinistra, f.Alto, f.Larghezza, f.Altezza)});
    };
    applica(this, o.FinestraPrincipale);
    applica(servizi_.frmOutputWOLB, o.FinestraRisultati);
    applica(frmBozza, o.FinestraBozza);
    if (frmBozza) {
        // The sign carries two facts. A positive value is the width of an open panel. Zero or a
        // negative value means a closed panel whose former width is kept in Tag: -180 gives width
        // 0 and Tag 180, and FormClose writes -180 back.
        if (o.LarghezzaCapitoliBozza > 0) {
            frmBozza->SetPanelWidth(o.LarghezzaCapitoliBozza);
        } else {
            frmBozza->SetPanelWidth(0);
            frmBozza->Tag = std::abs(o.LarghezzaCapitoliBozza);
        }
    }
    AggiornaToolBar();
    AggiornaStatusBar(Menu("File1")->isEnabled(), false);
}

// Brings the tool bar and the menus into line with the options and with the slab or model mode of
// the project. Call it after changing either. The new layout comes last because it depends on
// which strips have just been shown or hidden.
void TfrmInputWOLB::AggiornaToolBar() {
    OpzioniWOLB& o = programma_.opzioni;
    ProgettoPiastra& p = programma_.progetto;
    // 1.
    const int decimali = o.Decimali[DecLunghezze];
    Edit1->setText(Q(suite::FormatoFisso(o.PassoSnap, 7, decimali)));
    Edit2->setText(Q(suite::FormatoFisso(o.DimensioneMirino, 7, decimali)));
    // 2.
    pannelli_["Panel4"]->setVisible(o.BottoniZoom);
    pannelli_["Panel6"]->setVisible(o.CasellaSnap);
    pannelli_["Panel7"]->setVisible(o.Mirino);
    // 3.
    const int scelto = BottoneVista(p.RotazioneXVista[0], p.RotazioneZVista[0]);
    // If the rotations match none of the three standard views, so that scelto is not 1, 2 or 3,
    // all three buttons go to state 2.
    for (int b = 1; b <= 3; ++b) ImpostaStatoBottone(7, b, b == scelto ? 1 : 2);
    // 4.
    QWidget* fittizio = pannelli_["CheckBox0Fittizio"];
    fittizio->setVisible(!o.CasellaSnap && !o.Mirino);
    // isHidden reads the widget's own flag, whereas isVisible would also be false while a parent
    // is not on screen.
    if (!fittizio->isHidden())
        fittizio->setFocus();
    else if (!focusWidget())
        (o.CasellaSnap ? Edit1 : Edit2)->setFocus();
    // 5.
    const bool s = p.ParametriCreazione.InputDaPiastra;
    // This list and the next are opposites: an item in one is shown exactly when those in the
    // other are hidden. Items in neither, such as Esci1, stay visible in both modes. ModelloFEM1
    // appears in slab mode and Piastra1 in model mode.
    for (const char* nome : {"Nuovapiastra1", "Caricapiastra1", "Salvapiastra1", "Salvapiastracome1",
                             "Paramgenmodello1", "Creamodello1", "ModelloFEM1", "Griglia1", "Nodipiastra1",
                             "Visualizzaspessore1", "NumerazioneZone1", "Carichi3"})
        Voce(nome)->setVisible(s);
    // A menu's title on the bar is hidden through its menuAction, not through the menu widget.
    Menu("Datipiastra1")->menuAction()->setVisible(s);
    for (const char* nome : {"NuovomodelloVOMA1", "CaricamodelloVOMA1", "SalvamodelloVOMA1", "SalvamodelloVOMAcome1",
                             "Piastra1", "Assi1", "Numerazionenodi1", "Evidenzianodi1", "Numerazioneelementi1",
                             "Coloraelementi1", "Vincoli1", "Solobordi1", "Carichi4"})
        Voce(nome)->setVisible(!s);
    Menu("DatimodelloFEM1")->menuAction()->setVisible(!s);
    Voce("Selezionacaricodistribuitogenerico1")->setEnabled(s);
    // 6.
    pannelli_["Panel3"]->setVisible(s);
    pannelli_["Panel8"]->setVisible(s);
    pannelli_["Panel13"]->setVisible(!s);
    pannelli_["Panel14"]->setVisible(!s);
    QPalette tavolozza = Panel1->palette();
    tavolozza.setColor(QPalette::Window, s ? QColor(Qt::white) : QColor(192, 192, 192));
    Panel1->setPalette(tavolozza);
    // The slab and model buttons show the mode the window is in, however it
    // got there (its buttons, a model generation, a file opened).
    ImpostaStatoBottone(6, 1, s ? 1 : 2);
    ImpostaStatoBottone(6, 2, s ? 2 : 1);
    // 7.
    Panel1Resize();
}

// Lays the strips out in rows across the current width and then fits the tool bar's height to the
// result. The running position x and the bottom edge fondo are carried from one strip to the next.
void TfrmInputWOLB::Panel1Resize() {
    suite::StatoCondiviso& condivisi = suite::Condivisi();
    if (!condivisi.GestoriAttivi) return;
    int x = Panel1->width();
    int fondo = 0;
    // This is the order of placement, which differs from the group numbers. The slab strips and
    // the model strips stand side by side, since one pair replaces the other.
    for (const char* nome : {"Panel2", "Panel3", "Panel8", "Panel13", "Panel14", "Panel4", "Panel12", "Panel9",
                             "Panel5", "Panel6", "Panel7", "Panel10", "Panel11"})
        suite::DisponiInRiga(x, fondo, Panel1->width(), *pannelli_[nome]);
    // Changing the height can lead to a further resize. With the shared flag off, a nested call
    // returns at its first test instead of laying out again; it is turned back on straight
    // afterwards.
    condivisi.GestoriAttivi = false;
    Panel1->setFixedHeight(fondo);
    condivisi.GestoriAttivi = true;
}

void TfrmInputWOLB::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Panel1Resize();
}

// CalcolaStatusBar decides texts and widths without knowing Qt, so it is given a function that
// measures a string in the bar's own font. The result goes to the bar in one piece.
void TfrmInputWOLB::AggiornaStatusBar(bool rilievo, bool riserva) {
    const QFontMetrics metrica(StatusBar1->font());
    const PannelliStato p = CalcolaStatusBar(
        StatusBar1->width(), suite::Impostazioni().NomiUnita, suite::Impostazioni().UnitaNonUsate,
        programma_.opzioni.CartellaProgetto, suite::Condivisi().NomeFileProgetto, rilievo, riserva,
        [&metrica](const std::string& testo) { return metrica.horizontalAdvance(Q(testo)); });
    StatusBar1->Imposta(p);
    // The hint gives the file name in full even where its panel is too narrow to show it.
    StatusBar1->setToolTip(Q(suite::Condivisi().NomeFileProgetto));
}

// Locks or unlocks four menus during an input operation; the others, such as the view menu, stay
// usable. The menu's own flag matters as well as its title, because the status bar reads it from
// File1.
void TfrmInputWOLB::AbilitaMenu(bool abilitato) {
    for (const char* nome : {"File1", "Editgrafico1", "Datipiastra1", "Calcolo1"})
        Menu(nome)->menuAction()->setEnabled(abilitato);
    for (const char* nome : {"File1", "Editgrafico1", "Datipiastra1", "Calcolo1"}) Menu(nome)->setEnabled(abilitato);
}

void TfrmInputWOLB::ImpostaStatoBottone(int gruppo, int bottone, int stato) {
    // Numbers outside the table, and places in a group that have no button, are ignored, so
    // callers need not check how many buttons a group has.
    if (gruppo < 1 || gruppo > 7 || bottone < 1 || bottone > 9 || !bottoni_[gruppo][bottone]) return;
    bottoni_[gruppo][bottone]->ImpostaStato(stato);
}

// With every button at rest the timer sleeps until one wakes it: an idle
// window costs nothing.
void TfrmInputWOLB::Timer15msTimer() { buttonTimer_.Tick(); }

// With a service installed, the service does the whole change and the mode is recorded afterwards,
// so during the call modoInput_ still holds the old one. Without it the mode is recorded first,
// and a return to Normal unlocks the menus and restores the cursor.
void TfrmInputWOLB::ImpostaModo(InputMode modo) {
    if (servizi_.ImpostaModo) {
        servizi_.ImpostaModo(modo);
        modoInput_ = modo;
        return;
    }
    modoInput_ = modo;
    if (modo == InputMode::Normal) {
        AbilitaMenu(true);
        PaintBox1->unsetCursor();
    }
}

// A later call for the same name replaces the earlier command. An empty function leaves the item
// without effect, since Esegui tests for it.
void TfrmInputWOLB::ImpostaComando(const QString& voce, std::function<void()> comando) {
    comandi_[voce] = std::move(comando);
}

// The dialog is held by reference and reused at each run, so it must outlive the command. Whether
// it was confirmed is read from OperazioneRiuscita, not from the value exec returns; if not,
// nothing is rebuilt. Otherwise the model's sides are rebuilt before the redraw and the analysis.
void TfrmInputWOLB::ImpostaDialogo(const QString& voce, QDialog& dialogo) {
    ImpostaComando(voce, [this, &dialogo] {
        dialogo.exec();
        if (!OperazioneRiuscita()) return;
        // The nodes or elements dialogs change the model: its sides follow.
        if (servizi_.CostruisciLatiModello) servizi_.CostruisciLatiModello();
        // The picture is drawn again from the data, not just shown again.
        PaintBox1->invalidate();
        if (servizi_.EseguiAnalisi) servizi_.EseguiAnalisi();
    });
}

// The functions capture this window, so the result must not be used after the window is destroyed.
// The two highlight functions do nothing while their service is unset.
ServiziDialoghiVOMA TfrmInputWOLB::ServiziModello() {
    ServiziDialoghiVOMA s;
    s.ImpostaModo = [this](InputMode modo) { ImpostaModo(modo); };
    s.ApriGrafico = [this] { grafici_->ApriGrafico(GraficoInput); };
    s.EvidenziaPunto = [this](double x, double y) {
        if (servizi_.EvidenziaPunto) servizi_.EvidenziaPunto(x, y);
    };
    s.EvidenziaNodo = [this](int nodo) {
        if (servizi_.EvidenziaNodo) servizi_.EvidenziaNodo(nodo);
    };
    return s;
}

// A name with no command is ignored in silence, so items whose command has not been installed can
// still be clicked.
void TfrmInputWOLB::Esegui(const QString& voce) {
    const auto c = comandi_.find(voce);
    if (c != comandi_.end() && c->second) c->second();
}

// Returns null for an unknown name. The calls in this class use the result directly and so depend
// on the names given in CreaMenu.
QAction* TfrmInputWOLB::Voce(const QString& nome) const {
    const auto v = voci_.find(nome);
    return v == voci_.end() ? nullptr : v->second;
}

QMenu* TfrmInputWOLB::Menu(const QString& nome) const {
    const auto m = menu_.find(nome);
    return m == menu_.end() ? nullptr : m->second;
}

// Uses find instead of the index operator, which would add a null entry for an unknown name.
QWidget* TfrmInputWOLB::Pannello(const QString& nome) const {
    const auto p = pannelli_.find(nome);
    return p == pannelli_.end() ? nullptr : p->second;
}

// The input graph is opened before drawing so that grafica_ works on this view. The full drawing
// service is preferred; the plain outline is the fallback when none is set.
void TfrmInputWOLB::PaintBox1Paint() {
    grafici_->ApriGrafico(GraficoInput);
    if (servizi_.DisegnaVista)
        servizi_.DisegnaVista(0, 0, 0);
    else
        DisegnoMinimo();
}

void TfrmInputWOLB::DisegnoMinimo() {
    suite::GrafA& g = grafica_;
    const OpzioniWOLB& o = programma_.opzioni;
    const ProgettoPiastra& p = programma_.progetto;
    if (o.GrigliaVisibile && o.PassoGriglia > 0) {
        // Counts the grid points on each axis with both ends included: limits 0 and 10 with a step
        // of 0.5 give 20 + 1 = 21. The counts stay in double so that a tiny step cannot overflow
        // an integer before the limit is tested.
        const double nx = std::floor((o.GrigliaXMax - o.GrigliaXMin) / o.PassoGriglia) + 1;
        const double ny = std::floor((o.GrigliaYMax - o.GrigliaYMin) / o.PassoGriglia) + 1;
        // Beyond 40000 points, 200 by 200 for instance, the grid is left out entirely, because
        // drawing that many dots would slow each repaint.
        if (nx > 0 && ny > 0 && nx * ny <= 40000) {
            g.ColorePenna(static_cast<suite::Colore>(o.Colori[ColGriglia]));
            for (int i = 0; i < nx; ++i)
                for (int j = 0; j < ny; ++j) {
                    const suite::PointD q = g.MondoAPixel(o.GrigliaXMin + i * o.PassoGriglia,
                                                          o.GrigliaYMin + j * o.PassoGriglia);
                    // A line that starts and ends at the same pixel marks a single dot.
                    g.Linea(q.x, q.y, q.x, q.y);
                }
        }
    }
    // Vertices are numbered from 1, and the last is joined back to the first: with n = 4 the sides
    // are 1-2, 2-3, 3-4 and 4-1. With n = 0 nothing is drawn.
    auto contorno = [&](int n, const Punto2* v) {
        for (int k = 1; k <= n; ++k) {
            const Punto2& a = v[k];
            const Punto2& b = v[k == n ? 1 : k + 1];
            const suite::PointD pa = g.MondoAPixel(a.X, a.Y), pb = g.MondoAPixel(b.X, b.Y);
            g.Linea(pa.x, pa.y, pb.x, pb.y);
        }
    };
    // Zones are outlined in dark blue and holes in red. The holes come second so that their lines
    // lie on top where the two meet.
    g.ColorePenna(suite::Colore{0x800000});
    for (int i = 1; i <= p.NumZone; ++i) contorno(p.Zone[i].NumVertici, p.Zone[i].Vertici.data());
    g.ColorePenna(suite::Colore{0x0000C0});
    for (int i = 1; i <= p.NumFori; ++i) contorno(p.Fori[i].NumVertici, p.Fori[i].Vertici.data());
}

void TfrmInputWOLB::Zoomestensione1Click() {
    // The history is saved before FinestraSuEstensione changes the view, otherwise the previous
    // zoom would return to the new window.
    StatoDisegnoWOLB& d = programma_.disegno;
    // One step of a run: only a finished zoom window arms the history.
    if (SalvaStoriaZoom(d, false)) {
        Voce("ZoomPrecedente1")->setEnabled(true);
        ImpostaStatoBottone(2, 3, 2);
    }
    const OpzioniWOLB& o = programma_.opzioni;
    // The limits start inverted, so the first point found replaces them. The sources are tried in
    // order: the extent service, then the zones of the slab, and finally the grid limits when
    // there is no zone to measure.
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    if (servizi_.CalcolaEstensione) {
        servizi_.CalcolaEstensione(0, xmin, ymin, xmax, ymax);
    } else if (!EstensioneZone(programma_.progetto, xmin, ymin, xmax, ymax)) {
        xmin = o.GrigliaXMin;
        ymin = o.GrigliaYMin;
        xmax = o.GrigliaXMax;
        ymax = o.GrigliaYMax;
    }
    FinestraSuEstensione(d, xmin, ymin, xmax, ymax);
    // The tolerances follow the size of the drawing, not its position: an extent from 2 to 12 by 1
    // to 7 passes 10 and 6.
    if (servizi_.ImpostaTolleranze) servizi_.ImpostaTolleranze(xmax - xmin, ymax - ymin);
    PaintBox1->invalidate();
}

void TfrmInputWOLB::Miscellanea1Click() {
    TfrmMiscellaneaWOLB dialogo(programma_.opzioni, this);
    // Lets the dialog show a change while it is still open. The view is marked as out of date and
    // then repainted at once, while the results window is just asked to update.
    dialogo.Ridisegna = [this] {
        PaintBox1->invalidate();
        PaintBox1->repaint();
        if (servizi_.frmOutputWOLB && servizi_.frmOutputWOLB->isVisible()) servizi_.frmOutputWOLB->update();
    };
    dialogo.exec();
    if (!OperazioneRiuscita()) return;
    // The options edited here include what the tool bar shows, so it is refreshed once the dialog
    // is confirmed; otherwise the method has already returned.
    AggiornaToolBar();
    PaintBox1->invalidate();
    if (servizi_.EseguiAnalisi) servizi_.EseguiAnalisi();
}

void TfrmInputWOLB::Sceltacoloriefont1Click() {
    TfrmColoriGOLP dialogo(programma_.opzioni, this);
    dialogo.exec();
    if (!OperazioneRiuscita()) return;
    // One colour goes to three places: the window's palette, the drawing view and, if it exists,
    // the results window. That window gets the new palette even while hidden, so it is right when
    // next shown.
    const int sfondo = programma_.opzioni.Colori[ColSfondo];
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, ColoreQt(sfondo));
    setPalette(tavolozza);
    PaintBox1->setBackground(static_cast<suite::Colore>(sfondo));
    if (servizi_.frmOutputWOLB) {
        QPalette p = servizi_.frmOutputWOLB->palette();
        p.setColor(QPalette::Window, ColoreQt(sfondo));
        servizi_.frmOutputWOLB->setPalette(p);
        if (servizi_.frmOutputWOLB->isVisible()) servizi_.frmOutputWOLB->update();
    }
    PaintBox1->invalidate();
}

// Starts a short effect that eats the file panel's text from the left and then puts it back. A
// second call while it runs is ignored, since it would save the half-erased text as the one to
// restore.
void TfrmInputWOLB::CancellaPannelloFile() {
    if (TimerCancellazione.isActive()) return;
    testoCancellato_ = StatusBar1->Pannelli().Testi[0];
    TimerCancellazione.start();
}

void TfrmInputWOLB::TimerCancellazioneTimer() {
    PannelliStato p = StatusBar1->Pannelli();
    // With the text AB, the first tick leaves B, the second leaves nothing and the third stops the
    // timer and restores AB. An empty text simply ends at the first tick.
    if (p.Testi[0].empty()) {
        TimerCancellazione.stop();
        p.Testi[0] = testoCancellato_;
    } else {
        p.Testi[0].erase(0, 1);
    }
    StatusBar1->Imposta(p);
}

void TfrmInputWOLB::closeEvent(QCloseEvent* event) {
    // A refusal leaves the window open and nothing is written.
    if (!ConfermaDatiNonSalvati(suite::Condivisi().DatiSalvati)) {
        event->ignore();
        return;
    }
    // The places are saved before the other windows are closed below, so the results and report
    // windows are read as the user left them.
    FormClose();
    event->accept();
    // Closing the main window ends the program: the results window, the report
    // preview and every other window of the program close with it, so the
    // process does not outlive the window the user closed.
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra != this && finestra->isVisible()) finestra->close();
}

void TfrmInputWOLB::FormClose() {
    OpzioniWOLB& o = programma_.opzioni;
    auto salva = [](const QWidget* finestra, FinestraSalvata& f) {
        // A window that was never attached keeps the place already stored in the options.
        if (!finestra) return;
        const suite::PostoFinestra p = suite::LeggiPostoFinestra(*finestra);
        f.Stato = p.Stato;
        const QRect& r = p.Rettangolo;
        f.Sinistra = r.left();
        f.Alto = r.top();
        f.Larghezza = r.width();
        f.Altezza = r.height();
    };
    salva(this, o.FinestraPrincipale);
    salva(servizi_.frmOutputWOLB, o.FinestraRisultati);
    salva(frmBozza, o.FinestraBozza);
    // Mirrors FormShow: a closed panel is stored as its remembered width with a minus sign, so
    // that the next run opens it closed and still knows the width.
    if (frmBozza) o.LarghezzaCapitoliBozza = frmBozza->PanelWidth() < 1 ? -frmBozza->Tag : frmBozza->PanelWidth();
    // Comes last, once the fields above hold the current places.
    ScriviOpzioniWOLB(o, suite::Condivisi().NomeFileProgetto);
}

}  // namespace wolb
