/*
 * Builds the results window and keeps its toolbar, menus and three graph boxes in step with the
 * options stored in `programma_.verifica.OpzioniVista`. A command changes an option and
 * invalidates the box that shows it; the paint handler then opens a registered graph number, draws
 * from the check and the results, and closes the graph with number 0. Printing and copying go
 * through the same drawing methods with another graph number, so screen, paper and clipboard share
 * one drawing path. `GraficoEditOutput` and `ModoEditOutput` hold which box is being edited and
 * how, and they decide the overlays and what the print button prints. `GestoriAttivi` and
 * `riempimento_` silence handlers while the code itself resizes the toolbar or fills a list.
 */
#include "dorvan/output/gui/OutputNDORVAN.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/EstensioneDisegno.h"
#include "dorvan/output/TestoRisultati.h"
#include "dorvan/output/gui/StrisciaPulsante.h"
#include "foundation/GeneralProc.h"
#include "foundation/GrafA.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcLayout.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/QtCanvas.h"
#include "foundation/gui/QtGraphDevices.h"
#include "foundation/gui/TestoQt.h"

namespace dorvan {

namespace {

// Buttons per group, indexed by group number from 1; entry 0 is a filler. Group 1 uses pictures 1
// to 6 and group 2 pictures 7 and 8, so button b of group 2 is `Image[6 + b]`. The symbol table
// and the range checks rely on the same counts.
constexpr int PulsantiGruppo[] = {0, 6, 2};

using suite::T;
// Tooltips reuse the menu captions, and the accelerator mark that a menu interprets would
// otherwise appear as a plain character.
QString SenzaAcceleratore(const QString& s) {
    return QString::fromStdString(suite::TogliAcceleratore(s.toStdString()));
}

/// A tool panel of the strip: 40 high, positioned by the flow layout.
QFrame* Pannello(const char* nome, QWidget* genitore) {
    auto* p = new QFrame(genitore);
    p->setObjectName(nome);
    p->setFixedHeight(LatoPulsante);
    return p;
}

/// The stretched picture behind a combination or read-out panel.
void Sfondo(QFrame* p, const char* nome, QColor colore) {
    // Call this after the panel has its final width: the label takes `p->width()` once and does
    // not follow later changes. The picture can be 8 pixels wide because the gradient runs
    // downwards, so stretching it sideways does not alter it. Lowering the label keeps it behind
    // the controls that share the panel.
    auto* l = new QLabel(p);
    l->setObjectName(nome);
    QPixmap m(8, LatoPulsante);
    QPainter g(&m);
    QLinearGradient sfumatura(0, 0, 0, LatoPulsante);
    sfumatura.setColorAt(0, colore.lighter(115));
    sfumatura.setColorAt(1, colore.darker(108));
    g.fillRect(m.rect(), sfumatura);
    g.end();
    l->setPixmap(m);
    l->setScaledContents(true);
    l->setGeometry(0, 0, p->width(), LatoPulsante);
    l->lower();
}

/// A picture button's strip: its frames carry their own disabled and chosen
/// looks, so a disabled button is not greyed again.
class ImmaginePulsante : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, pixmap());
    }
};

/// Symbols of the graph buttons and of the report and print buttons.
const char* const SimboliPulsanti[3][7] = {
    {},
    {"", "N", "Mx", "My", "\u2220N", "\u2220Mx", "\u2220My"},
    {"", "\u2261", "P"},
};

}  // namespace

TfrmOutputNDORVAN::TfrmOutputNDORVAN(ProgrammaDORVAN& programma, const RisultatiDORVAN& risultati, QWidget* parent)
    : QWidget(parent, Qt::Window), programma_(programma), risultati_(risultati) {
    setObjectName("frmOutputNDORVAN");
    setWindowTitle(QString::fromStdString(suite::Impostazioni().TitoloApplicazione));
    resize(800, 600);
    // Stays false until the end of the constructor: the event filter on `Panel1` is installed
    // early, and a resize arriving before the buttons exist would run `Panel1Resize` on parts that
    // have not been created.
    GestoriAttivi = false;
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setAutoFillBackground(true);
    QPalette bianco = Panel1->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(bianco);
    Panel1->installEventFilter(this);

    Panel3 = Pannello("Panel3", Panel1);
    Panel5 = Pannello("Panel5", Panel1);
    Panel6 = Pannello("Panel6", Panel1);
    ComboBox1 = new QComboBox(Panel6);
    ComboBox1->setObjectName("ComboBox1");
    QFont grassetto("Arial Narrow");
    grassetto.setBold(true);
    ComboBox1->setFont(grassetto);
    QPalette rosso = ComboBox1->palette();
    rosso.setColor(QPalette::ButtonText, Qt::red);
    rosso.setColor(QPalette::Text, Qt::red);
    ComboBox1->setPalette(rosso);
    ComboBox1->setGeometry(6, 8, 180, 24);
    Panel4 = Pannello("Panel4", Panel1);
    ComboBox2 = new QComboBox(Panel4);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->setFont(QFont("Arial Narrow"));
    ComboBox2->setGeometry(6, 8, 200, 24);
    // A margin on both sides of each combination box.
    for (auto [p, c] : {std::pair{Panel6, ComboBox1}, std::pair{Panel4, ComboBox2}})
        p->setFixedWidth(2 * c->x() + c->width());
    // The backgrounds come after the widths are fixed because `Sfondo` copies the panel width.
    // With a box at x = 6, `Panel6` is 2 * 6 + 180 = 192 wide and `Panel4` 2 * 6 + 200 = 212.
    Sfondo(Panel6, "Image10", QColor(255, 236, 236));
    Sfondo(Panel4, "Image9", QColor(232, 240, 255));

    Panel17 = Pannello("Panel17", Panel1);
    auto* riga = new QHBoxLayout(Panel17);
    riga->setContentsMargins(4, 0, 4, 0);
    auto* gruppo = new QButtonGroup(this);
    const char* testi[] = {"0387entrambi", "0388solo M positivi", "0389solo M negativi"};
    int indice = 0;
    for (QRadioButton** b : {&RadioButton1, &RadioButton2, &RadioButton3}) {
        *b = new QRadioButton(T(testi[indice]), Panel17);
        (*b)->setObjectName(QString("RadioButton%1").arg(indice + 1));
        gruppo->addButton(*b, indice);
        riga->addWidget(*b);
        ++indice;
    }
    // The width is taken once the three translated captions are in the layout, so the panel fits
    // whatever language is loaded.
    Panel17->setFixedWidth(Panel17->sizeHint().width());
    CreaPannelloQuery();
    colonna->addWidget(Panel1);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setHandleWidth(4);
    Splitter1->setOpaqueResize(true);
    PaintBox1 = new suite::GraphView(Splitter1);
    PaintBox1->setObjectName("PaintBox1");
    PaintBox1->setMinimumWidth(10);
    Panel2 = new QWidget(Splitter1);
    Panel2->setObjectName("Panel2");
    Panel2->setMinimumWidth(10);
    auto* destra = new QVBoxLayout(Panel2);
    destra->setContentsMargins(0, 0, 0, 0);
    Splitter2 = new QSplitter(Qt::Vertical, Panel2);
    Splitter2->setObjectName("Splitter2");
    Splitter2->setHandleWidth(4);
    PaintBox2 = new suite::GraphView(Splitter2);
    PaintBox2->setObjectName("PaintBox2");
    PaintBox3 = new suite::GraphView(Splitter2);
    PaintBox3->setObjectName("PaintBox3");
    destra->addWidget(Splitter2);
    Splitter1->addWidget(PaintBox1);
    Splitter1->addWidget(Panel2);
    for (QSplitter* d : {Splitter1, Splitter2}) d->setStyleSheet("QSplitter::handle { background: #808080; }");
    colonna->addWidget(Splitter1, 1);
    for (suite::GraphView* b : {PaintBox1, PaintBox2}) {
        // Tracking delivers mouse moves with no button held. `PaintBox3` is left out because the
        // event filter handles the mouse on the first two boxes and nowhere else.
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }

    // The order matters: the graphs are registered on paint boxes that must already exist, and
    // `CreaMenu` puts tooltips on the pictures that `CreaPulsanti` creates.
    CreaGrafici();
    CreaPulsanti();
    CreaMenu();
    colonna->setMenuBar(MainMenu1);

    const OpzioniVistaVerifica& o = programma_.verifica.OpzioniVista;
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Clearing and refilling the list also changes the index; without this test those changes
        // would overwrite the stored choice. A negative index means the list has no current entry.
        if (riempimento_ || i < 0) return;
        programma_.verifica.OpzioniVista.CombinazioneSLUScelta = i;
        PaintBox1->invalidate();
    });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The same guard as for the first list, but two boxes are redrawn, since both the section
        // and the results text are refreshed for the new choice.
        if (riempimento_ || i < 0) return;
        programma_.verifica.OpzioniVista.CombinazioneSLEScelta = i;
        PaintBox2->invalidate();
        PaintBox3->invalidate();
    });
    // `idClicked` fires on user clicks and not on `setChecked`, so restoring the stored choice
    // here or in `FormShow` neither writes the option back nor asks for a redraw.
    connect(gruppo, &QButtonGroup::idClicked, this, [this](int) {
        programma_.verifica.OpzioniVista.SceltaRadioOutput =
            RadioButton2->isChecked() ? 1 : RadioButton3->isChecked() ? 2 : 0;
        PaintBox1->invalidate();
    });
    (o.SceltaRadioOutput == 1 ? RadioButton2 : o.SceltaRadioOutput == 2 ? RadioButton3 : RadioButton1)->setChecked(true);
    Panel8->hide();
    GestoriAttivi = true;
    ImpostaModoEditOutput(0);
}

TfrmOutputNDORVAN::~TfrmOutputNDORVAN() {
    // The boxes go before the graph devices that name them.
    Timer15ms.stop();
}

// ------------------------------------------------------------ creation

void TfrmOutputNDORVAN::CreaGrafici() {
    // `GrafB` is constructed from the other two objects, so they are made first. It opens and
    // closes graphs, while the drawing calls go to `*grafica_`.
    grafica_ = std::make_unique<suite::GrafA>();
    dispositivi_ = std::make_unique<suite::QtGraphDevices>();
    grafico_ = std::make_unique<suite::GrafB>(*grafica_, *dispositivi_);
    dispositivi_->addSurface("PaintBox1", PaintBox1);
    dispositivi_->addSurface("PaintBox2", PaintBox2);
    dispositivi_->addSurface("PaintBox3", PaintBox3);
    // The plots set their own transform; the section takes the window of
    // its extents; a print takes the window of the last screen drawing.
    auto registra = [this](int numero, suite::GraphDevice dispositivo, const char* superficie, double riempimento,
                           std::function<suite::WorldWindow()> finestra, bool senzaImpostazione,
                           std::function<std::string()> titolo) {
        suite::GraphDefinition d;
        d.number = numero;
        d.device = dispositivo;
        d.surface = superficie;
        d.fill = riempimento;
        d.window = std::move(finestra);
        d.noSetupDialog = senzaImpostazione;
        d.printTitle = std::move(titolo);
        grafico_->RegistraGrafico(d);
    };
    // The unit window is a neutral start for the boxes whose drawing sets its own transform.
    auto unitaria = [] { return suite::WorldWindow{0, 0, 1, 1}; };
    // The window is read through the lambda when it is asked for, not when the graph is
    // registered. A new value of `finestraSezione_` therefore takes effect without registering
    // again, provided it is set before the graph is opened.
    auto sezione = [this] { return finestraSezione_; };
    auto titolo = [] { return suite::TestoNumerato("0065grafico output DORVAN"); };
    using suite::GraphDevice;
    // Each box has three numbers, for screen, clipboard and printer: 2, 1002, 6 for the first, 7,
    // 1007, 9 for the second and 10, 11, 12 for the third. The paint handlers and the callers of
    // `Consegna` repeat these numbers literally, so a change here must be made there too.
    registra(2, GraphDevice::Screen, "PaintBox1", 1, unitaria, false, {});
    registra(1002, GraphDevice::Clipboard, "PaintBox1", 1, unitaria, false, {});
    registra(6, GraphDevice::Printer, "PaintBox1", 1, unitaria, false, titolo);
    registra(7, GraphDevice::Screen, "PaintBox2", 0.8, sezione, false, {});
    registra(1007, GraphDevice::Clipboard, "PaintBox2", 0.8, sezione, false, {});
    registra(9, GraphDevice::Printer, "PaintBox2", 0.8, sezione, true, titolo);
    registra(10, GraphDevice::Screen, "PaintBox3", 0.8, unitaria, false, {});
    registra(11, GraphDevice::Clipboard, "PaintBox3", 0.8, unitaria, false, {});
    registra(12, GraphDevice::Printer, "PaintBox3", 0.8, unitaria, true, [] { return std::string(); });
    // Passed as a function so that a later change of the preference is seen without rebuilding the
    // graphs.
    grafico_->StampanteBN = [this] { return programma_.preferenze.StampanteBN; };
    connect(PaintBox1, &suite::GraphView::paintRequested, this, &TfrmOutputNDORVAN::PaintBox1Paint);
    connect(PaintBox2, &suite::GraphView::paintRequested, this, &TfrmOutputNDORVAN::PaintBox2Paint);
    connect(PaintBox3, &suite::GraphView::paintRequested, this, &TfrmOutputNDORVAN::PaintBox3Paint);
}

void TfrmOutputNDORVAN::CreaPulsanti() {
    pulsanti_ = std::make_unique<PulsantiAnimati>(
        [this](int g, int b) {
            // Turns group and button into a picture index and gives null for a pair outside the
            // table, which then counts as not under the cursor, as does a hidden picture.
            const QLabel* l = g >= 1 && g <= 2 && b >= 1 && b <= PulsantiGruppo[g] ? Image[static_cast<std::size_t>(g == 1 ? b : 6 + b)] : nullptr;
            if (!l || !l->isVisible()) return false;
            // Measured from the picture across and from its panel downwards.
            const QPoint inImmagine = l->mapFromGlobal(QCursor::pos());
            // The picture is a tall strip that is shifted upwards to show a frame, so its own y is
            // not the y on the button. With a side of 40 and frame 2 the strip sits at y = -80,
            // and a cursor 10 below the panel top reads 90 in the strip but 10 in the panel.
            const QPoint inPannello = l->parentWidget()->mapFromGlobal(QCursor::pos());
            return inImmagine.x() >= 0 && inImmagine.x() < LatoPulsante && inPannello.y() >= 0 &&
                   inPannello.y() < LatoPulsante;
        },
        [this](int g, int b, int fotogramma, bool abilitato) {
            if (g < 1 || g > 2 || b < 1 || b > PulsantiGruppo[g]) return;
            QLabel* l = Image[static_cast<std::size_t>(g == 1 ? b : 6 + b)];
            // Frames are stacked vertically and the panel shows one button side of the strip, so
            // frame f appears when the strip moves up by f sides. x stays as it was placed.
            l->move(l->x(), -fotogramma * LatoPulsante);
            l->setEnabled(abilitato);
            l->repaint();
        });
    for (int g = 1; g <= 2; ++g) {
        QFrame* pannello = g == 1 ? Panel3 : Panel5;
        pannello->setFixedWidth(PulsantiGruppo[g] * LatoPulsante);
        for (int b = 1; b <= PulsantiGruppo[g]; ++b) {
            // The same numbering as in the two callbacks above: group 2 continues after the six
            // pictures of group 1. The picture's object name, its place in `Image` and the number
            // passed to `Image1MouseDown` all follow it.
            const int n = g == 1 ? b : 6 + b;
            auto* l = new ImmaginePulsante(pannello);
            l->setObjectName(QString("Image%1").arg(n));
            l->setPixmap(StrisciaPulsante(LatoPulsante, LatoPulsante, QString::fromUtf8(SimboliPulsanti[g][b]), true));
            l->setGeometry((b - 1) * LatoPulsante, 0, LatoPulsante, LatoPulsante * FotogrammiStriscia);
            l->installEventFilter(this);
            Image[static_cast<std::size_t>(n)] = l;
            pulsanti_->Registra(g, b);
        }
    }
    // The timer is only prepared here; `showEvent` starts it and `hideEvent` stops it.
    Timer15ms.setInterval(15);
    connect(&Timer15ms, &QTimer::timeout, this, &TfrmOutputNDORVAN::Timer15msTimer);
}

void TfrmOutputNDORVAN::CreaPannelloQuery() {
    Panel8 = Pannello("Panel8", Panel1);
    Panel8->setFixedWidth(200);
    Sfondo(Panel8, "Image20", QColor(255, 255, 224));
    const QFont fisso("Courier New");
    // The label numbers are used directly as indices of `Label`, so entries 3 to 10 are filled.
    // Four of them get a fixed-pitch font, in which characters keep their columns when the text
    // changes.
    for (int k = 3; k <= 10; ++k) {
        auto* l = new QLabel(Panel8);
        l->setObjectName(QString("Label%1").arg(k));
        if (k == 3 || k == 8 || k == 5 || k == 7) l->setFont(fisso);
        Label[static_cast<std::size_t>(k)] = l;
    }
}

void TfrmOutputNDORVAN::CreaMenu() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    // Creates an entry, names it and connects its command in one step. `gestore` may be a lambda
    // or a pointer to a member of this window, and the action is returned for callers that make it
    // checkable or reuse its text.
    auto voce = [this](QMenu* menu, const char* nome, const QString& testo, auto gestore) {
        auto* a = menu->addAction(testo);
        a->setObjectName(nome);
        suite::ConnectCommand(a, this, gestore);
        return a;
    };
    auto sottomenu = [](QWidget* genitore, const char* nome, const QString& testo) {
        auto* m = new QMenu(testo, genitore);
        m->setObjectName(nome);
        return m;
    };
    Grafico1 = sottomenu(this, "Grafico1", T("0400Grafico SLU"));
    const char* nomiGrafici[] = {"", "Ncostante1", "Mxcostante1", "Mycostante1", "pianoperasseN1", "pianoperasseMx1",
                                 "pianoperasseMy1"};
    const char* testiGrafici[] = {"", "0391N= costante", "0392Mx= costante", "0393My= costante", "0394Piano per asse N",
                                  "0395Piano per asse Mx", "0396Piano per asse My"};
    for (int n = 1; n <= 6; ++n) {
        QAction* a = voce(Grafico1, nomiGrafici[n], T(testiGrafici[n]), [this, n] { ScegliGraficoSLU(n); });
        a->setCheckable(true);
        GraficiSLU[static_cast<std::size_t>(n)] = a;
        Image[static_cast<std::size_t>(n)]->setToolTip(SenzaAcceleratore(a->text()));
    }
    // The ticks are set from the stored option each time the menu opens. The choice can also
    // change through the picture buttons or in `Panel1Resize`, and clicking a checkable entry
    // flips its own tick, so the action's state cannot be relied on.
    connect(Grafico1, &QMenu::aboutToShow, this, [this] {
        const int scelto = programma_.verifica.OpzioniVista.GraficoOutput;
        for (int n = 1; n <= 6; ++n) GraficiSLU[static_cast<std::size_t>(n)]->setChecked(n == scelto);
    });
    MainMenu1->addMenu(Grafico1);

    Editgrafico1 = sottomenu(this, "Editgrafico1", T("0248&Edit grafico"));
    // The menu bar starts mode 7 without naming a graph; the pop-up entries below first set
    // `GraficoEditOutput` and then start mode 70.
    Selezionaetichette1 = voce(Editgrafico1, "Selezionaetichette1", T("0397Seleziona e&tichette"),
                               [this] { ImpostaModoEditOutput(7); });
    Resetetichette1 = voce(Editgrafico1, "Resetetichette1", T("0398&Ripristina posizione tutte etichette"),
                           &TfrmOutputNDORVAN::Resetetichette1Click);
    MainMenu1->addMenu(Editgrafico1);

    Stampa1 = sottomenu(this, "Stampa1", T("0074&Stampa"));
    Relazionedicalcolo1 = voce(Stampa1, "Relazionedicalcolo1", T("0399&Relazione di calcolo") + " ...",
                               &TfrmOutputNDORVAN::Relazionedicalcolo1Click);
    Image[8]->setToolTip(SenzaAcceleratore(Stampa1->title()));
    Image[7]->setToolTip(SenzaAcceleratore(Relazionedicalcolo1->text()));
    Copia1 = sottomenu(this, "Copia1", T("0076&Copia"));
    Grafico3 = voce(Copia1, "Grafico3", T("0400Grafico SLU"), &TfrmOutputNDORVAN::Grafico3Click);
    Grafico4 = voce(Copia1, "Grafico4", T("0401Grafico SLE"), &TfrmOutputNDORVAN::Grafico4Click);
    Grafico5 = voce(Copia1, "Grafico5", T("0402Testo"), &TfrmOutputNDORVAN::Grafico5Click);
    // The print entries take their captions from the copy entries, which is why the copy menu is
    // filled first although it is added to the bar after the print menu.
    Grafico2 = voce(Stampa1, "Grafico2", Grafico3->text(), &TfrmOutputNDORVAN::Grafico2Click);
    Grafico6 = voce(Stampa1, "Grafico6", Grafico4->text(), &TfrmOutputNDORVAN::Grafico6Click);
    Grafico7 = voce(Stampa1, "Grafico7", Grafico5->text(), &TfrmOutputNDORVAN::Grafico7Click);
    MainMenu1->addMenu(Stampa1);
    MainMenu1->addMenu(Copia1);

    Visualizza1 = sottomenu(this, "Visualizza1", T("0280&Visualizza"));
    VerificheSLE1 = sottomenu(Visualizza1, "VerificheSLE1", T("0616Verifiche SLE"));
    // The command flips the stored option and not the action's tick, so the menu and the shortcut
    // have the same effect; the tick is matched to the option when the menu next opens.
    Numerazionevertici1 = voce(VerificheSLE1, "Numerazionevertici1", T("0403Numerazione Vertici"), [this] {
        bool& b = programma_.verifica.OpzioniVista.NumeriVerticiOutput;
        b = !b;
        PaintBox2->invalidate();
    });
    Numerazionevertici1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    Numerazionearmature1 = voce(VerificheSLE1, "Numerazionearmature1", T("0404Numerazione Armature"), [this] {
        bool& b = programma_.verifica.OpzioniVista.NumeriArmatureOutput;
        b = !b;
        PaintBox2->invalidate();
    });
    Numerazionearmature1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    for (QAction* a : {Numerazionevertici1, Numerazionearmature1}) {
        a->setCheckable(true);
        addAction(a);  // the shortcuts work with the menu closed
    }
    connect(VerificheSLE1, &QMenu::aboutToShow, this, [this] {
        Numerazionevertici1->setChecked(programma_.verifica.OpzioniVista.NumeriVerticiOutput);
        Numerazionearmature1->setChecked(programma_.verifica.OpzioniVista.NumeriArmatureOutput);
    });
    VerificheSLU1 = sottomenu(Visualizza1, "VerificheSLU1", T("0617Verifiche SLU"));
    Tutteetichettecomb1 = voce(VerificheSLU1, "Tutteetichettecomb1", T("0618Tutte etichette combinazioni"), [this] {
        bool& b = programma_.verifica.OpzioniVista.EtichetteTutteSLU;
        b = !b;
        PaintBox1->invalidate();
    });
    Tutteetichettecomb1->setCheckable(true);
    connect(VerificheSLU1, &QMenu::aboutToShow, this,
            [this] { Tutteetichettecomb1->setChecked(programma_.verifica.OpzioniVista.EtichetteTutteSLU); });
    Visualizza1->addMenu(VerificheSLE1);
    Visualizza1->addMenu(VerificheSLU1);
    MainMenu1->addMenu(Visualizza1);

    // The pop-up menus keep the captions they were designed with.
    PopupMenu1 = sottomenu(this, "PopupMenu1", QString());
    Selezionaetichette2 = voce(PopupMenu1, "Selezionaetichette2", "Seleziona etichette", [this] {
        GraficoEditOutput = 1;
        ImpostaModoEditOutput(70);
    });
    Interroga2 = voce(PopupMenu1, "Interroga2", "Interroga", [this] {
        GraficoEditOutput = 1;
        ImpostaModoEditOutput(15);
    });
    Copiagrafico1 = voce(PopupMenu1, "Copiagrafico1", "Copia grafico", &TfrmOutputNDORVAN::Grafico3Click);
    // Selecting labels and querying the first box are offered for `ProceduraSLU` 1 alone, the case
    // in which `DisegnaGraficoSLU` passes label frames to the drawing. Copying stays available in
    // either case.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
        const bool dominio = programma_.verifica.ProceduraSLU == 1;
        Selezionaetichette2->setEnabled(dominio);
        Interroga2->setEnabled(dominio);
    });
    PopupMenu2 = sottomenu(this, "PopupMenu2", QString());
    Selezionaetichette3 = voce(PopupMenu2, "Selezionaetichette3", "Seleziona etichette", [this] {
        GraficoEditOutput = 2;
        ImpostaModoEditOutput(70);
    });
    Interroga1 = voce(PopupMenu2, "Interroga1", "Interroga", [this] {
        GraficoEditOutput = 2;
        ImpostaModoEditOutput(15);
    });
    Copiagrafico2 = voce(PopupMenu2, "Copiagrafico2", "Copia grafico", &TfrmOutputNDORVAN::Grafico4Click);
    // The query needs a choice above 0 in the second list; with index 0 the entry is greyed. It is
    // tested on opening because the list can change between two uses.
    connect(PopupMenu2, &QMenu::aboutToShow, this,
            [this] { Interroga1->setEnabled(programma_.verifica.OpzioniVista.CombinazioneSLEScelta > 0); });
    PopupMenu3 = sottomenu(this, "PopupMenu3", QString());
    Annulla1 = voce(PopupMenu3, "Annulla1", "Annulla", &TfrmOutputNDORVAN::Annulla1Click);
    Sposta1 = voce(PopupMenu3, "Sposta1", "Sposta", &TfrmOutputNDORVAN::Sposta1Click);
    Cancella1 = voce(PopupMenu3, "Cancella1", "Cancella", &TfrmOutputNDORVAN::Cancella1Click);
    Propriet1 = voce(PopupMenu3, "Propriet1", "Propriet\u00E0", &TfrmOutputNDORVAN::Propriet1Click);
    PopupMenu4 = sottomenu(this, "PopupMenu4", QString());
    Inseriscietichetta1 = voce(PopupMenu4, "Inseriscietichetta1", "Inserisci etichetta",
                               &TfrmOutputNDORVAN::Inseriscietichetta1Click);
    Annulla2 = voce(PopupMenu4, "Annulla2", "Annulla", &TfrmOutputNDORVAN::Annulla1Click);
}

// `FormShow` runs on each show event and not just the first, so an edit in progress is ended when
// the window is shown again.
void TfrmOutputNDORVAN::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The buttons animate only while they can be seen.
    Timer15ms.start();
    FormShow();
}

void TfrmOutputNDORVAN::hideEvent(QHideEvent* event) {
    Timer15ms.stop();
    QWidget::hideEvent(event);
}

void TfrmOutputNDORVAN::FormShow() {
    setWindowTitle(" " + QString::fromStdString(suite::Impostazioni().TitoloApplicazione) + " - " + T("0405output"));
    const QColor fondo = suite::ColoreQt(programma_.preferenze.Colori[ColoreSfondo]);
    // The background colour is read again at each showing, which picks up a change of preferences.
    // `Panel2` needs it too, because it covers the right part of the window with its own palette.
    for (QWidget* w : {static_cast<QWidget*>(this), Panel2}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, fondo);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    ImpostaModoEditOutput(0);
    const int segno = programma_.verifica.OpzioniVista.SceltaRadioOutput;
    (segno == 1 ? RadioButton2 : segno == 2 ? RadioButton3 : RadioButton1)->setChecked(true);
}

// ------------------------------------------------------------ layout

void TfrmOutputNDORVAN::DisponiPannelliOutput() {
    const DatiVerifica& v = programma_.verifica;
    const PreferenzeDORVAN& p = programma_.preferenze;
    const bool slu = v.AbilitaSLU, sle = v.AbilitaTensioniSLE || v.AbilitaFessurazione;
    PaintBox1->setVisible(slu || !sle);
    Panel2->setVisible(sle);
    const int larghezza = std::max(Splitter1->width(), 1);
    // The width is divided only when both sides are shown. For example, with a width of 1000, a
    // ratio of 0.4 and a handle of 4 the right side gets 400 and the left 1000 - 400 - 4 = 596.
    // The lower bound of 1 on the width and height covers splitters that have no size yet.
    if (slu && sle) {
        const int destra = static_cast<int>(std::lround(p.RapportoPannelloGrafici * larghezza));
        Splitter1->setSizes({larghezza - destra - Splitter1->handleWidth(), destra});
    }
    const int altezza = std::max(Splitter2->height(), 1);
    const int testo = static_cast<int>(std::lround(p.RapportoTestoGrafici * altezza));
    Splitter2->setSizes({altezza - testo - Splitter2->handleWidth(), testo});
}

// Brings buttons, lists and panels in line with the check and then lays the toolbar out again. It
// runs when the toolbar is resized and after a list is filled, and it can change the chosen graph,
// so it is more than a layout step.
void TfrmOutputNDORVAN::Panel1Resize() {
    if (!GestoriAttivi) return;
    DatiVerifica& v = programma_.verifica;
    int& grafico = v.OpzioniVista.GraficoOutput;
    const bool combinazioni = v.NCombSLU > 0;
    // Graphs 4 to 6 need at least one combination; without any their buttons get state 0 and a
    // choice among them falls back to graph 1. This comes before the loop below, which must see
    // the corrected choice.
    for (int b = 4; b <= 6; ++b) ImpostaStatoPulsante(1, b, combinazioni ? 2 : 0);
    if (!combinazioni && grafico > 3) grafico = 1;
    // A refresh during an edit of the plot leaves its list disabled.
    ComboBox1->setEnabled(combinazioni && !(GraficoEditOutput == 1 && ModoEditOutput != 0));
    // State 1 marks the chosen graph and 2 the others that can be chosen. With no combinations and
    // graph 5 stored, the choice becomes 1: button 1 gets state 1, buttons 2 and 3 get 2, and 4 to
    // 6 keep the 0 set above.
    for (int b = 1; b <= 6; ++b) {
        if (b == grafico) ImpostaStatoPulsante(1, b, 1);
        else if (combinazioni || b <= 3) ImpostaStatoPulsante(1, b, 2);
    }
    const bool slu = v.AbilitaSLU, sle = v.AbilitaTensioniSLE || v.AbilitaFessurazione;
    // The report and print panel is shown unconditionally, so the row layout has at least one
    // panel. The first list appears from two combinations on, the second from one.
    Panel5->show();
    Panel3->setVisible(slu && v.ProceduraSLU == 1);
    Panel6->setVisible(slu && v.NCombSLU >= 2);
    Panel17->setVisible(slu && v.ProceduraSLU == 2);
    Panel4->setVisible(sle && v.NCombSLE() >= 1);
    // Flow layout: the running x starts at the width, so that the first
    // panel shown opens the first row.
    const int larghezza = Panel1->width();
    int x = larghezza, y = 0;
    // `x` and `y` are carried from panel to panel, so the order of this list is the order on
    // screen. After the last panel `y` holds the height that the toolbar needs.
    for (QFrame* p : {Panel5, Panel3, Panel6, Panel17, Panel4, Panel8}) suite::DisponiInRiga(x, y, larghezza, *p);
    // Setting the height resizes `Panel1`, which would come back here through the event filter;
    // the flag breaks that loop.
    GestoriAttivi = false;
    Panel1->setFixedHeight(y);
    GestoriAttivi = true;
}

// Replaces the entries of one list, list 1 or otherwise the second, without running its change
// handler; the number stored in `OpzioniVista` is left as it is.
void TfrmOutputNDORVAN::RiempiCombinazioni(int lista, const std::vector<std::string>& voci, int scelta) {
    QComboBox* c = lista == 1 ? ComboBox1 : ComboBox2;
    riempimento_ = true;
    c->clear();
    for (const std::string& t : voci) c->addItem(QString::fromStdString(t));
    // The choice is brought into range: with 3 entries a choice of 7 selects index 2. With an
    // empty list the upper bound becomes 0 instead of -1, which keeps the bounds of `std::clamp`
    // valid, and the box stays without a current entry.
    c->setCurrentIndex(std::clamp(scelta, 0, std::max(c->count() - 1, 0)));
    riempimento_ = false;
    // The number of combinations decides which panels and buttons are available, so the toolbar is
    // refreshed with the list.
    Panel1Resize();
}

void TfrmOutputNDORVAN::AbilitaMenu(bool grafico1, bool grafico2, bool grafico6, bool verificheSLU,
                                    bool verificheSLE) {
    Grafico1->menuAction()->setEnabled(grafico1);
    Grafico2->setEnabled(grafico2);
    Grafico6->setEnabled(grafico6);
    VerificheSLU1->menuAction()->setEnabled(verificheSLU);
    VerificheSLE1->menuAction()->setEnabled(verificheSLE);
}

void TfrmOutputNDORVAN::Ridisegna() {
    for (suite::GraphView* b : {PaintBox1, PaintBox2, PaintBox3}) b->invalidate();
}

// ------------------------------------------------------------ buttons

void TfrmOutputNDORVAN::ImpostaStatoPulsante(int gruppo, int n, int stato) {
    // Numbers outside the table are ignored, which also lets `ScegliGraficoSLU` pass a stored
    // graph number without checking it first.
    if (gruppo < 1 || gruppo > 2 || n < 1 || n > PulsantiGruppo[gruppo]) return;
    pulsanti_->ImpostaStatoPulsante(gruppo, n, stato);
}

void TfrmOutputNDORVAN::Timer15msTimer() { pulsanti_->Timer15msTimer(); }

void TfrmOutputNDORVAN::Image1MouseDown(int n) {
    if (n < 1 || n > 8) return;
    if (n <= 6) {
        // The pressed state must come before the choice: `ScegliGraficoSLU` ends by giving the
        // button state 1, and the opposite order would leave it at -4.
        ImpostaStatoPulsante(1, n, -4);
        ScegliGraficoSLU(n);
        return;
    }
    // Pictures 7 and 8 are buttons 1 and 2 of the second group, the report and the print.
    ImpostaStatoPulsante(2, n - 6, -4);
    if (n == 7) {
        Relazionedicalcolo1Click();
        return;
    }
    switch (GraficoEditOutput) {
        case 1: Grafico2Click(); break;
        case 2: Grafico6Click(); break;
        case 3: Grafico7Click(); break;
        default: break;  // no graph in an edit mode: nothing to print
    }
}

void TfrmOutputNDORVAN::ScegliGraficoSLU(int n) {
    if (n < 1 || n > 6) return;
    int& grafico = programma_.verifica.OpzioniVista.GraficoOutput;
    // The old button is released before the new one is marked. When n is already the chosen graph
    // both calls reach the same button, and this order leaves it marked.
    ImpostaStatoPulsante(1, grafico, 2);
    grafico = n;
    ImpostaStatoPulsante(1, n, 1);
    PaintBox1->invalidate();
}

void TfrmOutputNDORVAN::RidisegnaGraficoAttivo(int n) {
    if (n == 1) PaintBox1->invalidate();
    else if (n == 2) PaintBox2->invalidate();
    else if (n == 3) PaintBox3->invalidate();
}

// Acts on the list that belongs to the graph being edited. The first list stays disabled without
// combinations even when enabling is asked for; a graph number other than 1 or 2 changes nothing.
void TfrmOutputNDORVAN::AbilitaComboGraficoAttivo(bool abilita) {
    if (GraficoEditOutput == 1) ComboBox1->setEnabled(abilita && programma_.verifica.NCombSLU > 0);
    else if (GraficoEditOutput == 2) ComboBox2->setEnabled(abilita);
}

// ------------------------------------------------------------ painting

void TfrmOutputNDORVAN::DisegnaGraficoSLU(StatoGraficoSLU& stato, DisegnoSezione& disegno) {
    const DatiVerifica& v = programma_.verifica;
    const double w = grafico_->AreaDispositivo.x, h = grafico_->AreaDispositivo.y;
    if (!v.AbilitaSLU) return;
    if (v.ProceduraSLU == 1) DisegnaSezioneDominio(*grafica_, v, programma_.preferenze, risultati_, w, h, stato, disegno);
    else DisegnaDiagrammiRottura(*grafica_, v, programma_.preferenze, risultati_, w, h, stato);
}

void TfrmOutputNDORVAN::DisegnaSezione(DisegnoSezione& disegno) {
    AmbienteVista a;
    // The scale is copied as it stands. Its entry 4 is refreshed by `PaintBox2Paint`, so a print
    // or a copy uses the reference size of the last screen drawing.
    a.Scala = programma_.stato.ScalaGrafica;
    a.LarghezzaArea = grafico_->AreaDispositivo.x;
    a.AltezzaArea = grafico_->AreaDispositivo.y;
    a.Risultati = &risultati_;
    DisegnaVistaSezione(*grafica_, programma_.verifica, programma_.preferenze, a, true, disegno);
}

void TfrmOutputNDORVAN::PaintBox1Paint() {
    // `ApriGrafico` returns the number asked for when the graph could be opened; anything else
    // ends the painting. Number 0 closes the graph and is called on the failure path as well.
    if (grafico_->ApriGrafico(2) != 2) {
        grafico_->ApriGrafico(0);
        return;
    }
    DisegnaGraficoSLU(GraficoSLU, Disegno);
    // The selected labels keep their frames over the new picture.
    if (GraficoEditOutput == 1) RidisegnaSovrapposizioniOutput();
    grafico_->ApriGrafico(0);
}

void TfrmOutputNDORVAN::PaintBox2Paint() {
    StatoDORVAN& s = programma_.stato;
    // The window of the extents, opened on it; the reference size follows it.
    const Estensione e = EstensioneDisegno(programma_.verifica, programma_.preferenze, s.ScalaGrafica, true, true);
    // The window is stored as centre and size and must be set before graph 7 is opened, since the
    // opening reads it. With extents from -10 to 50 across and 0 to 80 upwards, the centre is (20,
    // 40) and the size 60 by 80; the diagonal is 100, so the reference size below becomes 100 / 50
    // = 2.
    finestraSezione_ = {(e.XMin + e.XMax) / 2, (e.YMin + e.YMax) / 2, e.XMax - e.XMin, e.YMax - e.YMin};
    s.ScalaGrafica[4] = std::hypot(finestraSezione_.width, finestraSezione_.height) / 50;
    if (grafico_->ApriGrafico(7) != 7) {
        grafico_->ApriGrafico(0);
        return;
    }
    DisegnaSezione(Disegno);
    if (GraficoEditOutput == 2) {
        RidisegnaSovrapposizioniOutput();
        // Mode 15 is the query mode, and its markers are repeated here because a repaint wipes the
        // earlier ones.
        if (ModoEditOutput == 15) DisegnaMarcatoriQuery();
    }
    grafico_->ApriGrafico(0);
}

void TfrmOutputNDORVAN::PaintBox3Paint() {
    if (grafico_->ApriGrafico(10) != 10) {
        grafico_->ApriGrafico(0);
        return;
    }
    ScriviTestoRisultati(*grafica_, programma_.verifica, programma_.preferenze, risultati_);
    grafico_->ApriGrafico(0);
}

// `numero` selects the registered device and `box` the drawing, so the two must belong together: 6
// and 1002 go with box 1, 9 and 1007 with box 2, 12 and 11 with box 3.
void TfrmOutputNDORVAN::Consegna(int numero, int box) {
    // The section keeps the window of the last screen drawing; prints and
    // copies leave the screen's label frames alone.
    if (grafico_->ApriGrafico(numero) != numero) {
        grafico_->ApriGrafico(0);
        return;
    }
    // The drawing fills local objects instead of `Disegno` and `GraficoSLU`, which mouse work on
    // the screen relies on. Selection frames and query markers are not drawn here, so they do not
    // reach paper or clipboard.
    DisegnoSezione disegno;
    if (box == 1) {
        StatoGraficoSLU stato;
        DisegnaGraficoSLU(stato, disegno);
    } else if (box == 2) {
        DisegnaSezione(disegno);
    } else {
        ScriviTestoRisultati(*grafica_, programma_.verifica, programma_.preferenze, risultati_);
    }
    grafico_->ApriGrafico(0);
}

void TfrmOutputNDORVAN::Grafico2Click() { Consegna(6, 1); }
void TfrmOutputNDORVAN::Grafico6Click() { Consegna(9, 2); }
void TfrmOutputNDORVAN::Grafico7Click() { Consegna(12, 3); }
void TfrmOutputNDORVAN::Grafico3Click() { Consegna(1002, 1); }
void TfrmOutputNDORVAN::Grafico4Click() { Consegna(1007, 2); }
void TfrmOutputNDORVAN::Grafico5Click() { Consegna(11, 3); }

void TfrmOutputNDORVAN::Relazionedicalcolo1Click() {
    // The report is opened by a function supplied from outside; until one is set the command does
    // nothing.
    if (ApriRelazione) ApriRelazione();
}

// Gathers the events of the toolbar, the two interactive boxes and the picture buttons. Returning
// false for the first two lets the widgets go on with their own handling of the event.
bool TfrmOutputNDORVAN::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == Panel1 && evento->type() == QEvent::Resize) {
        Panel1Resize();
        return false;
    }
    const int grafico = oggetto == PaintBox1 ? 1 : oggetto == PaintBox2 ? 2 : 0;
    if (grafico != 0) {
        if (evento->type() == QEvent::MouseMove) PaintBoxMouseMove(grafico, static_cast<QMouseEvent*>(evento));
        else if (evento->type() == QEvent::MouseButtonPress) PaintBoxMouseDown(grafico, static_cast<QMouseEvent*>(evento));
        return false;
    }
    if (evento->type() == QEvent::MouseButtonPress)
        for (int n = 1; n <= 8; ++n)
            if (oggetto == Image[static_cast<std::size_t>(n)]) {
                // Only the left button triggers the command, but a press of any mouse button on a
                // picture is consumed here.
                if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) Image1MouseDown(n);
                return true;
            }
    return QWidget::eventFilter(oggetto, evento);
}

}  // namespace dorvan
