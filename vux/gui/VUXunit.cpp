/*
 * Runs the launcher bar: mouse events on the icon labels become highlights, presses and program
 * starts, and a small state machine per slot animates the icons. The constructor creates labels,
 * timers and menu before FormCreate loads the settings and fills in texts and pictures.
 * eventFilter finds the slot of a label and passes the event to MouseMove, MouseDown or MouseUp,
 * which work on the shared arrays StatoIcona, IconaEvidenziata and ContatoreIcona. Timer1 carries
 * the states forward through AnimaIcona, Timer2 ends a highlight, and closeEvent saves what
 * belongs to the bar.
 */
#include "vux/gui/VUXunit.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <cstdlib>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "foundation/gui/GuardedCommand.h"
#include "foundation/gui/PaginaWeb.h"
#include "foundation/gui/TraduzioniQt.h"
#include "platform/gui/AvvioProgrammi.h"
#include "vux/core/Configurazione.h"
#include "vux/core/TrasL.h"
#include "vux/core/VersioneVUX.h"
#include "vux/gui/ImmaginiVUX.h"

#ifndef VUX_WEB_HOST
// A build may define another host; the menu text and the addresses made by ApriPagina both come
// from this one macro.
#define VUX_WEB_HOST "www.example.com"
#endif

namespace vux {
namespace {

// Slot, image and column are three separate numberings: slot 1 uses Image2 and column 1, slot 12
// uses Image10 and column 9.
struct Slot {
    int immagine;               ///< ImageN of the slot, 0 none
    const char* suggerimento;   ///< hint literal, nullptr none
    const char* comando;        ///< executable started, nullptr none
    int colonna;                ///< column of the sprite sheet
};

// ElencoProgrammiVux, by slot 1..12.
constexpr Slot ElencoProgrammiVux[NumeroSlot + 1] = {
    {0, nullptr, nullptr, 0},
    {2, "0014DORVAN - verifica di sezioni", "dorvan.exe", 1},
    {3, "0015FADLO - travi continue", "fadlo.exe", 2},
    {4, "0016PESK - muri di sostegno", "pesk.exe", 3},
    {5, "0017RUVA - calcolo diaframmi", "ruva.exe", 4},
    {6, "0018GOLP - telai piani", "golp.exe", 5},
    {7, "0019HESK - grigliati di travi", "hesk.exe", 6},
    {8, "0020SALVU - verifica impalcati", "velbrin.exe", 7},
    {9, "0024WOLB - calcolo piastre", "wolb.exe", 8},
    {1, nullptr, nullptr, 0},
    {11, "0023Spegni|Trascina", nullptr, 10},
    {0, nullptr, nullptr, 0},
    {10, "0022KOLV - verifica precompressi", "kolv.exe", 9},
};

constexpr int SlotLogo = 9;
constexpr int SlotManiglia = 10;
// At 15 ms a tick, each frame stays for 60 ms.
constexpr int PassiAnimazione = 4;  // ticks per frame
constexpr int TickAvviato = 200;    // ticks the started frame stays (3 s)
constexpr int MetaManiglia = 24;    // the handle's lower part, from this Y down, closes

QString Testo(std::string_view letterale) {
    return QString::fromStdString(suite::TestoNumeratoBreve(letterale));
}

// The outer 6 pixels at the left and top and the last 5 at the right and bottom count as border,
// which MouseMove reports as a negative slot number.
bool DentroIcona(const QPoint& p) { return p.x() >= 6 && p.x() <= 40 && p.y() >= 6 && p.y() <= 40; }

bool DentroManiglia(const QPoint& p) { return p.x() >= 6 && p.x() <= 22 && p.y() >= 6 && p.y() <= 40; }

// Cursor, press and hint all ask this function, so the three agree on where the closing part
// begins.
bool ZonaSpegni(const QPoint& p) { return p.y() >= MetaManiglia; }

void Errore(const std::string& testo) {
    suite::Bip();
    suite::MostraErrore(testo);
}

}  // namespace

TfrmVUX::TfrmVUX(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ApriIndirizzo(suite::ApriIndirizzoDesktop),
      ImageVUX9(FoglioIcone()) {
    // Image i starts at 1 + 46 * (i - 1): the handle, Image11, starts at 461 and ends after 28
    // pixels, which leaves one pixel free in a bar 490 wide.
    for (int i = 1; i <= 11; ++i) {
        auto* immagine = new QLabel(this);
        const int x = i == 1 ? 1 : 1 + LatoIcona * (i - 1);
        immagine->setGeometry(x, 1, i == 11 ? LarghezzaManiglia : LatoIcona, LatoIcona);
        // Without tracking, a label would get move events only while a button is held, and
        // hovering would highlight nothing.
        immagine->setMouseTracking(true);
        immagine->installEventFilter(this);
        Immagini[static_cast<std::size_t>(i)] = immagine;
    }
    Immagini[1]->setCursor(Qt::PointingHandCursor);
    Immagini[11]->setCursor(Qt::SizeAllCursor);

    Timer1 = new QTimer(this);
    Timer1->setInterval(15);
    connect(Timer1, &QTimer::timeout, this, &TfrmVUX::Timer1Timer);
    Timer2 = new QTimer(this);
    connect(Timer2, &QTimer::timeout, this, &TfrmVUX::Timer2Timer);

    PopupMenu1 = new QMenu(this);
    Configurazionevux1 = PopupMenu1->addAction(QString());
    Gestionearchiviozurivovinacciaio2 = PopupMenu1->addAction(QString());
    Archiviotraviincap1 = PopupMenu1->addAction(QString());
    PopupMenu1->addSeparator();
    Sitoweb1 = PopupMenu1->addAction(QString());
    Cercaaggiornamenti1 = PopupMenu1->addAction(QString());
    Scaricanuovaversione1 = PopupMenu1->addAction(QString());
    PopupMenu1->addSeparator();
    Chiudi1 = PopupMenu1->addAction(QString());
    Cercaaggiornamenti1->setVisible(false);
    // Hidden until MostraNuovaVersione is called; the update popup reads this visibility to decide
    // whether to show its own download line.
    Scaricanuovaversione1->setVisible(false);
    // The entry's text is read at the click, because FormCreate sets it later; its "&" shortcut
    // mark is removed for the message. The command pointer may be kept, since the callers pass
    // string literals.
    const auto avvioDaMenu = [this](QAction* voce, const char* comando) {
        suite::ConnectCommand(voce, this, [this, voce, comando] {
            if (!ComandoAvvio(QString::fromLatin1(comando))) NonInstallato(voce->text().remove(QLatin1Char('&')));
        });
    };
    avvioDaMenu(Configurazionevux1, "zunt.exe");
    avvioDaMenu(Gestionearchiviozurivovinacciaio2, "zurivov.exe");
    avvioDaMenu(Archiviotraviincap1, "brelt.exe");
    suite::ConnectCommand(Sitoweb1, this, [this] { ApriPagina(QStringLiteral("/vux2kusr.htm")); });
    // Drops the stored major number and the dismissed news, so that neither dismissal holds any
    // longer.
    suite::ConnectCommand(Cercaaggiornamenti1, this, [] {
        auto& stato = suite::Impostazioni().StatoAvvisi;
        stato.Valore1 = 0;
        stato.Testo2.clear();
    });
    suite::ConnectCommand(Scaricanuovaversione1, this,
                          [this] { ApriPagina(QStringLiteral("/sito_nuovo/download.php")); });
    suite::ConnectCommand(Chiudi1, this, &QWidget::close);

    // Must follow the creation of labels and actions, which it fills with pictures and texts.
    FormCreate();
    TieniAnimazione();
}

TfrmVUX::~TfrmVUX() = default;

void TfrmVUX::FormCreate() {
    setWindowTitle(QString());
    // The defaults are set before the file is read. The Qt translations and the bar's position
    // follow the reading, because both take their values from the settings.
    suite::ConfigurazioneDefault();
    // A result above 0xFFFF counts as a failed reading, here and in closeEvent. The bar still
    // opens after the message.
    if (suite::LeggiConfigurazione("", true) > 0xFFFF)
        Errore(suite::TestoNumeratoBreve("0013Errore lettura file configurazione pacchetto") + " VUX.INI");
    suite::CaricaTraduzioniQt(suite::Impostazioni().CodiceLingua);
    if (const std::string nome = CaricaTabellaLingua("VUX"); !nome.empty())
        Errore("Impossibile leggere il file " + nome);
    Posiziona();

    for (int s = 1; s <= NumeroSlot; ++s) {
        const Slot& slot = ElencoProgrammiVux[s];
        // The handle gets no fixed hint: its text depends on the pointer's position, and
        // eventFilter shows it.
        if (slot.immagine && slot.suggerimento && s != SlotManiglia)
            Immagini[static_cast<std::size_t>(slot.immagine)]->setToolTip(Testo(slot.suggerimento));
    }
    Configurazionevux1->setText(Testo("0025&Configurazione vux"));
    Gestionearchiviozurivovinacciaio2->setText(Testo("0026Archivio sezioni in acciaio"));
    Archiviotraviincap1->setText(Testo("0027Archivio travi in c.a.p."));
    Sitoweb1->setText(QStringLiteral("&") + QStringLiteral(VUX_WEB_HOST));
    Cercaaggiornamenti1->setText(Testo("0028&Cerca aggiornamenti all' avvio"));
    Scaricanuovaversione1->setText(Testo("0029&Scarica nuova versione"));
    Chiudi1->setText(Testo("0030Chiudi (Alt+F4)"));
    for (int s = 1; s <= NumeroSlot; ++s) DisegnaIcona(s, 0);

    setAutoFillBackground(true);
    QPalette grigio = palette();
    grigio.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grigio);
}

// Keeps the whole bar on the primary screen. On a screen 1920 wide the stored x must lie between 0
// and 1430; if either coordinate is out of range, both are replaced, here by 1400 and 30. The
// replacement goes into the settings themselves, through the reference.
void TfrmVUX::Posiziona() {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    const QSize area = schermo ? schermo->geometry().size() : QSize(1024, 768);
    auto& posizione = suite::Impostazioni().PosizioneBarra;
    if (posizione[0] > area.width() - LarghezzaBarra || posizione[0] < 0 || posizione[1] < 0 ||
        posizione[1] > area.height() - AltezzaBarra)
        posizione = {area.width() - 520, 30};
    setFixedSize(LarghezzaBarra, AltezzaBarra);
    move(posizione[0], posizione[1]);
}

QLabel* TfrmVUX::ImmagineSlot(int slot) const {
    if (slot < 1 || slot > NumeroSlot) return nullptr;
    const int i = ElencoProgrammiVux[slot].immagine;
    return i ? Immagini[static_cast<std::size_t>(i)] : nullptr;
}

// The reverse of ImmagineSlot. The result 0 tells eventFilter that the object is not an icon.
int TfrmVUX::SlotImmagine(const QObject* immagine) const {
    for (int s = 1; s <= NumeroSlot; ++s)
        if (immagine && ImmagineSlot(s) == immagine) return s;
    return 0;
}

void TfrmVUX::DisegnaIcona(int slot, int frame) {
    QLabel* immagine = ImmagineSlot(slot);
    // This test must come before the table is read, since it also turns away slot numbers outside
    // 1..12.
    if (!immagine) return;
    const int colonna = ElencoProgrammiVux[slot].colonna;
    // Slot 3 in frame 2 is copied from x 138, y 92. Only the picture and FrameIcona change here;
    // the callers set the animation state.
    immagine->setPixmap(ImageVUX9.copy(LatoIcona * colonna, LatoIcona * frame,
                                       colonna == 10 ? LarghezzaManiglia : LatoIcona, LatoIcona));
    FrameIcona[static_cast<std::size_t>(slot)] = frame;
}

// The sign tells where the pointer is: positive on the icon itself, negative on its border. The
// absolute value is the slot, and the highlight of the other slots is taken away, so one at most
// stays highlighted.
void TfrmVUX::AggiornaIcone(int valore) {
    for (int i = 1; i <= NumeroSlot; ++i) {
        if (i == std::abs(valore))
            EvidenziaIcona(valore);
        else
            SpegniIcona(i);
    }
}

void TfrmVUX::EvidenziaIcona(int valore) {
    const auto s = static_cast<std::size_t>(std::abs(valore));
    if (!IconaEvidenziata[s]) {
        IconaEvidenziata[s] = true;
        // Only an icon at rest starts to rise. One that is still fading just gets the flag, and
        // AnimaIcona lets it rise again when the fade is over.
        if (StatoIcona[s] == 0) {
            DisegnaIcona(static_cast<int>(s), 1);
            StatoIcona[s] = 1;
            ContatoreIcona[s] = PassiAnimazione;
        }
    }
    // Each move over the icon restarts Timer2, so the highlight ends when no further move comes
    // within the interval, whether the pointer rests there or has left the bar.
    IconaDaSpegnere = static_cast<int>(s);
    // A pointer on the icon itself keeps the highlight longer than one on its border.
    Timer2->start(valore > 0 ? 6000 : 2000);
    TieniAnimazione();
}

void TfrmVUX::SpegniIcona(int slot) {
    if (slot < 1 || slot > NumeroSlot) return;
    const auto s = static_cast<std::size_t>(slot);
    if (!IconaEvidenziata[s]) return;
    IconaEvidenziata[s] = false;
    // Only a fully raised icon starts to fade here. One still rising in states 1 to 3 completes
    // its rise, and AnimaIcona then finds the flag cleared and turns it back.
    if (StatoIcona[s] == 4) {
        DisegnaIcona(slot, 2);
        StatoIcona[s] = 5;
        ContatoreIcona[s] = PassiAnimazione;
    }
    TieniAnimazione();
}

void TfrmVUX::Timer2Timer() {
    if (IconaDaSpegnere > 0) {
        SpegniIcona(IconaDaSpegnere);
        IconaDaSpegnere = 0;
    }
    // A QTimer repeats by default; stopping it here makes each start count once.
    Timer2->stop();
}

void TfrmVUX::Timer1Timer() {
    for (int s = 1; s <= NumeroSlot; ++s) AnimaIcona(s);
    TieniAnimazione();
}

// Has to be called after a counter is set outside Timer1Timer, or the icon would stand still while
// the timer rests.
void TfrmVUX::TieniAnimazione() {
    // A tick with every counter at zero changes nothing: the timer rests while
    // no icon is on its way, so the bar at rest costs no processor time.
    const bool inCorso = std::any_of(ContatoreIcona.begin(), ContatoreIcona.end(), [](int c) { return c > 0; });
    if (inCorso && !Timer1->isActive()) Timer1->start();
    if (!inCorso && Timer1->isActive()) Timer1->stop();
}

// The states are 0 at rest, 1 to 3 rising through frames 1 to 3, 4 fully raised, 5 to 7 fading
// through frames 2, 1 and 0, 8 pressed and 9 started.
void TfrmVUX::AnimaIcona(int slot) {
    const auto s = static_cast<std::size_t>(slot);
    // A counter at zero means nothing is pending; otherwise the step is taken on the tick that
    // brings it to zero. Frame 1 appears at once on highlighting, frame 2 after 4 ticks, frame 3
    // after 8, and state 4 is reached after 12 ticks, or 180 ms.
    if (ContatoreIcona[s] <= 0 || --ContatoreIcona[s] > 0) return;
    const auto passo = [&](int frame, int stato) {
        DisegnaIcona(slot, frame);
        StatoIcona[s] = stato;
        ContatoreIcona[s] = PassiAnimazione;
    };
    switch (StatoIcona[s]) {
    case 1: passo(2, 2); break;
    case 2: passo(3, 3); break;
    // State 4 sets no counter, so the icon stays raised until SpegniIcona; if the highlight was
    // lost on the way up, the fade starts at once.
    case 3:
        StatoIcona[s] = 4;
        if (!IconaEvidenziata[s]) passo(2, 5);
        break;
    case 5: passo(1, 6); break;
    case 6: passo(0, 7); break;
    // Frame 0 has had its time and the icon is at rest, unless the pointer came back during the
    // fade: then it rises again.
    case 7:
        StatoIcona[s] = 0;
        if (IconaEvidenziata[s]) passo(1, 1);
        break;
    case 9: passo(0, 7); break;
    // A counter still running when the icon was pressed ends here in state 8 and leaves the
    // pressed frame untouched.
    default: break;
    }
}

void TfrmVUX::PremiIcona(int slot) {
    const auto s = static_cast<std::size_t>(slot);
    // States 8 and 9 are left alone: while the started frame is showing, a further press does not
    // arm the icon, so the release starts nothing.
    if (StatoIcona[s] < 8) {
        DisegnaIcona(slot, 4);
        StatoIcona[s] = 8;
    }
    AggiornaIcone(slot);
}

// Called on release. The program starts only from state 8, which PremiIcona sets; the position
// decides just whether the icon stays highlighted.
void TfrmVUX::LanciaProgramma(int slot, const QString& comando, int x, int y) {
    const auto s = static_cast<std::size_t>(slot);
    if (StatoIcona[s] == 8) {
        if (ComandoAvvio(comando)) {
            DisegnaIcona(slot, 5);
            StatoIcona[s] = 9;
            ContatoreIcona[s] = TickAvviato;
        } else {
            // Nothing started: no "running" frame; the icon fades as after a start.
            DisegnaIcona(slot, 0);
            StatoIcona[s] = 7;
            ContatoreIcona[s] = PassiAnimazione;
            const QString suggerimento = Testo(ElencoProgrammiVux[slot].suggerimento);
            // A hint without "|" gives index -1, for which left() returns the whole text.
            NonInstallato(suggerimento.left(suggerimento.indexOf(QLatin1Char('|'))));
        }
    }
    if (x >= 0 && x < LatoIcona && y >= 0 && y < LatoIcona)
        AggiornaIcone(slot);
    else
        SpegniIcona(slot);
    // SpegniIcona returns early when Timer2 has already ended the highlight, so the counter set
    // above would otherwise not start the timer.
    TieniAnimazione();
}

bool TfrmVUX::ComandoAvvio(const QString& comando) { return platform::AvviaComando(comando.toStdString()); }

void TfrmVUX::NonInstallato(const QString& programma) {
    suite::MostraMessaggio(programma.toStdString() + ": programma non installato.");
}

// The path must begin with a slash, as it is joined directly to the host.
void TfrmVUX::ApriPagina(const QString& percorso) {
    suite::ApriPaginaWeb(ApriIndirizzo, QUrl(QStringLiteral("http://") + QStringLiteral(VUX_WEB_HOST) + percorso));
}

void TfrmVUX::MostraNuovaVersione() { Scaricanuovaversione1->setVisible(true); }

// The handle's text holds two hints separated by "|": the first for the lower, closing part, the
// second for the upper, dragging part. A text without the separator serves for both.
SuggerimentoManiglia TfrmVUX::MostraSuggerimento(const QPoint& punto) const {
    const QString suggerimento = Testo(ElencoProgrammiVux[SlotManiglia].suggerimento);
    const qsizetype barra = suggerimento.indexOf(QLatin1Char('|'));
    const QString breve = barra < 0 ? suggerimento : suggerimento.left(barra);
    const QString lungo = barra < 0 ? suggerimento : suggerimento.mid(barra + 1);
    const QRect tutta = Immagini[11]->rect();
    if (ZonaSpegni(punto))
        return {breve, QRect(0, MetaManiglia, tutta.width(), tutta.height() - MetaManiglia), 0};
    return {lungo, QRect(0, 0, tutta.width(), MetaManiglia), 8};
}

void TfrmVUX::MouseMove(int slot, const QPoint& p) {
    if (slot == SlotManiglia) {
        AggiornaIcone(DentroManiglia(p) ? slot : -slot);
        Immagini[11]->setCursor(ZonaSpegni(p) ? Qt::ArrowCursor : Qt::SizeAllCursor);
        // The point is relative to the handle, which moves with the window. Pressed at (12, 10)
        // and moved to (15, 14), the bar shifts by (3, 4) and the pointer is over (12, 10) again,
        // so the starting point needs no update.
        if (Trascinamento) move(pos() + (p - PuntoTrascinamento));
        return;
    }
    AggiornaIcone(DentroIcona(p) ? slot : -slot);
}

void TfrmVUX::MouseDown(int slot, Qt::MouseButton tasto, const QPoint& p) {
    if (slot == SlotManiglia) {
        if (tasto == Qt::LeftButton && ZonaSpegni(p)) close();
        PuntoTrascinamento = p;
        Trascinamento = true;
        return;
    }
    // The logo shows no pressed frame; its menu opens on release.
    if (slot != SlotLogo && tasto == Qt::LeftButton) PremiIcona(slot);
}

void TfrmVUX::MouseUp(int slot, Qt::MouseButton tasto, Qt::KeyboardModifiers tasti, const QPoint& p) {
    if (slot == SlotManiglia) {
        Trascinamento = false;
        return;
    }
    if (tasto != Qt::LeftButton) return;
    if (slot == SlotLogo) {
        // Releasing outside the logo cancels the menu.
        if (Immagini[1]->rect().contains(p)) PopupMenu1->popup(QPoint(x() + 24, y() + 24));
        return;
    }
    // Set anew at each such release, so an earlier Ctrl does not linger. The leading space
    // separates it from the program name, as in "dorvan.exe FDT".
    SuffissoComando = tasti.testFlag(Qt::ControlModifier) ? QStringLiteral(" FDT") : QString();
    LanciaProgramma(slot, QString::fromLatin1(ElencoProgrammiVux[slot].comando) + SuffissoComando, p.x(), p.y());
}

// Handled mouse events return true and go no further. The second press of a double click arrives
// as another event type and is not taken here, so its release finds no pressed icon and starts
// nothing more.
bool TfrmVUX::eventFilter(QObject* watched, QEvent* event) {
    const int slot = SlotImmagine(watched);
    if (slot == 0) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        MouseMove(slot, static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        MouseDown(slot, mouse->button(), mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        MouseUp(slot, mouse->button(), mouse->modifiers(), mouse->position().toPoint());
        return true;
    }
    case QEvent::ToolTip:
        if (slot == SlotManiglia) {
            const auto* aiuto = static_cast<QHelpEvent*>(event);
            const SuggerimentoManiglia s = MostraSuggerimento(aiuto->pos());
            // The zone is in the handle's coordinates; Qt hides the hint when the pointer leaves
            // it, so the other part can then show its own.
            QToolTip::showText(aiuto->globalPos() - QPoint(0, s.rialzo), s.testo, Immagini[11], s.zona);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmVUX::closeEvent(QCloseEvent* event) {
    // Other programs may have changed the settings while the bar was open: take
    // the file as it is now and change only what belongs to the bar.
    suite::ImpostazioniSuite& imp = suite::Impostazioni();
    // A copy, not a reference: the reading that follows refills the settings, and the bar's update
    // state has to survive it.
    const StatoAggiornamenti stato = imp.StatoAvvisi;
    bool riuscito = suite::LeggiConfigurazione("", true) <= 0xFFFF;
    if (riuscito) {
        imp.PosizioneBarra = {x(), y()};
        imp.StatoAvvisi = stato;
        // Reached only after a successful reading, so a failed one does not lead to the file being
        // overwritten. Zero means written.
        riuscito = ScriviConfigurazione("") == 0;
    }
    if (!riuscito)
        Errore(suite::TestoNumeratoBreve("0036Impossibile aggiornare il file") + " VUX.INI\n\n" +
               suite::TestoNumeratoBreve("0037provare una reinstallazione veloce"));
    Timer1->stop();
    Timer2->stop();
    // The bar closes even when saving failed; the user has been told by then.
    event->accept();
}

}  // namespace vux
