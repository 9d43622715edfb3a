/*
 * Drives the launcher bar with simulated mouse events and menu commands, and checks what it shows,
 * starts and saves. The fixture replaces the program starter, and its Barra helper the browser
 * call, so starts land in avvii and pages in pagine. Mouse events put an icon into a state, and
 * calls to the two timer slots then move it from frame to frame without waiting. The bar reads its
 * position from the settings file when built and writes it back when closed, so several tests
 * reset the settings in memory to prove what the file holds.
 */
#include <gtest/gtest.h>

#include "foundation/gui/ImmaginiPronte.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "platform/Cartelle.h"
#include "platform/gui/AvvioProgrammi.h"
#include "tests/foundation/Supporto.h"
#include "vux/core/Configurazione.h"
#include "vux/core/TrasL.h"
#include "vux/gui/VUXunit.h"

namespace vux {

// Without extern, a const at namespace scope is private to its own source file and the name would
// not reach a definition elsewhere.
extern const suite::ImmaginePronta ImmaginiPronte[];
extern const int LatoImmaginiPronte;
namespace {

using suite::Impostazioni;

// One start as the bar asked for it: the program, its arguments and the folder to start it in.
struct Avvio {
    QString programma;
    QStringList argomenti;
    QString cartella;
};

QSize Schermo() { return QGuiApplication::primaryScreen()->geometry().size(); }

class BarraTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        LinguaLanciatore() = "ITALIANO";
        // The lambda reads avviato at each call, so a test can make starts fail after its bar is
        // built.
        platform::ImpostaAvviatore([this](const QString& p, const QStringList& a, const QString& c) {
            avvii.push_back({p, a, c});
            return avviato;
        });
    }
    void TearDown() override {
        // An empty starter brings back the real one. The recorder holds a pointer to this fixture,
        // which must not stay registered once the test object is gone.
        platform::ImpostaAvviatore({});
        LinguaLanciatore() = "ITALIANO";
    }

    // Settings file with the bar at `posizione`, then a bar that reads it.
    std::unique_ptr<TfrmVUX> Barra(std::array<int, 2> posizione = {100, 200}) {
        suite::test::AzzeraImpostazioni();
        Impostazioni().PosizioneBarra = posizione;
        EXPECT_EQ(ScriviConfigurazione(""), 0);
        // Wiped again after the save, so the position the bar ends up with can only come from the
        // file.
        suite::test::AzzeraImpostazioni();
        auto barra = std::make_unique<TfrmVUX>();
        // Replaced before a test can trigger a command, so that no browser opens; the answer true
        // means the page was opened.
        barra->ApriIndirizzo = [this](const QUrl& url) {
            pagine.push_back(url.toString());
            return true;
        };
        barra->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(barra.get()));
        return barra;
    }
    // Calls the animation slot directly, so it steps the icons even when the timer itself is
    // stopped, and the number of steps is exact.
    static void Tick(TfrmVUX& b, int n) {
        for (int i = 0; i < n; ++i) b.Timer1Timer();
    }

    suite::test::CartellaTemporanea cartella_;
    suite::test::MessaggiRegistrati messaggi;
    std::vector<Avvio> avvii;
    bool avviato = true;  ///< what the starter answers
    std::vector<QString> pagine;
};

// Slot numbers, not places on the bar: slot 12 is shown by Immagini[10] and slot 1 by Immagini[2].
// FrameIcona, StatoIcona and IconaEvidenziata go by slot, so mixing the two would check another
// icon.
constexpr int Kolv = 12, Dorvan = 1;

TEST_F(BarraTest, PositionFromTheSettings) {
    const QSize s = Schermo();
    // The bar must fit the screen whole or it goes to the default place. It is 490 wide, so a left
    // edge at width - 490 just fits, while width - 489 sticks out by one pixel; in height the
    // limit is 48 in the same way.
    const struct {
        const char* caso;
        std::array<int, 2> letta;
        QPoint attesa;
    } casi[] = {
        {"default", {-1, -1}, {s.width() - 520, 30}},
        {"partly off the right edge", {s.width() - 489, 100}, {s.width() - 520, 30}},
        {"partly off the bottom edge", {100, s.height() - 47}, {s.width() - 520, 30}},
        {"negative left", {-5, 100}, {s.width() - 520, 30}},
        {"fits", {100, 200}, {100, 200}},
        {"fits at the corner", {s.width() - 490, s.height() - 48}, {s.width() - 490, s.height() - 48}},
    };
    for (const auto& c : casi) {
        auto barra = Barra(c.letta);
        EXPECT_EQ(barra->pos(), c.attesa) << c.caso;
        EXPECT_EQ(barra->size(), QSize(490, 48)) << c.caso;
        // The corrected place also replaces the one read into the settings, so a rejected position
        // does not linger there.
        EXPECT_EQ(Impostazioni().PosizioneBarra[0], c.attesa.x()) << c.caso;
        EXPECT_EQ(Impostazioni().PosizioneBarra[1], c.attesa.y()) << c.caso;
    }
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(BarraTest, ImagesAndHints) {
    auto barra = Barra();
    EXPECT_EQ(barra->Immagini[1]->geometry(), QRect(1, 1, 46, 46));
    // Places are 46 wide and start after a one-pixel border: place 9 begins at 1 + 8 x 46 = 369.
    // The handle at place 11 is only 28 wide and ends at 489, which leaves the border on the
    // right.
    EXPECT_EQ(barra->Immagini[9]->geometry(), QRect(369, 1, 46, 46));
    EXPECT_EQ(barra->Immagini[10]->geometry(), QRect(415, 1, 46, 46));
    EXPECT_EQ(barra->Immagini[11]->geometry(), QRect(461, 1, 28, 46));
    // Ten columns of 46 and the handle's 28 make 488; six frames of 46 rows, numbered 0 to 5, make
    // 276.
    EXPECT_EQ(barra->ImageVUX9.size(), QSize(488, 276));
    EXPECT_EQ(barra->Immagini[10]->toolTip(), "KOLV - verifica precompressi");
    EXPECT_EQ(barra->Immagini[2]->toolTip(), "DORVAN - verifica di sezioni");
    EXPECT_EQ(barra->palette().color(QPalette::Window), QColor(128, 128, 128));
    for (int s = 1; s <= NumeroSlot; ++s) EXPECT_EQ(barra->FrameIcona[s], 0) << s;
    // The image shows the cell of its column and frame.
    EXPECT_EQ(barra->Immagini[10]->pixmap().toImage(), barra->ImageVUX9.copy(46 * 9, 0, 46, 46).toImage());
    // The icon is named by its slot, but the picture is cut from the column of its place: slot 12
    // uses the column at 46 x 9 = 414, and frame 4 begins at row 46 x 4 = 184.
    barra->DisegnaIcona(Kolv, 4);
    EXPECT_EQ(barra->Immagini[10]->pixmap().toImage(), barra->ImageVUX9.copy(46 * 9, 46 * 4, 46, 46).toImage());
}

TEST_F(BarraTest, HoverRisesThroughTheFrames) {
    auto barra = Barra();
    QTest::mouseMove(barra->Immagini[10], QPoint(20, 20));
    EXPECT_TRUE(barra->IconaEvidenziata[Kolv]);
    EXPECT_EQ(barra->FrameIcona[Kolv], 1);
    // Timer2 lets the highlight go. Well inside an icon it waits 6 seconds, but near the border,
    // as at x = 3 below, only 2, since the pointer may be about to leave.
    EXPECT_EQ(barra->Timer2->interval(), 6000);
    // A frame lasts four ticks: the 4th brings frame 2, the 8th frame 3, and the 12th the resting
    // state 4.
    Tick(*barra, 3);
    EXPECT_EQ(barra->FrameIcona[Kolv], 1);
    Tick(*barra, 1);
    EXPECT_EQ(barra->FrameIcona[Kolv], 2);
    Tick(*barra, 4);
    EXPECT_EQ(barra->FrameIcona[Kolv], 3);
    Tick(*barra, 4);
    EXPECT_EQ(barra->StatoIcona[Kolv], 4);

    // Another icon takes the highlight; the first one falls back.
    QTest::mouseMove(barra->Immagini[2], QPoint(3, 20));  // on the border
    EXPECT_EQ(barra->Timer2->interval(), 2000);
    EXPECT_FALSE(barra->IconaEvidenziata[Kolv]);
    // The way down starts at once with frame 2 and state 5; eight ticks lead to frame 0 and four
    // more to state 0.
    EXPECT_EQ(barra->FrameIcona[Kolv], 2);
    EXPECT_EQ(barra->StatoIcona[Kolv], 5);
    EXPECT_EQ(barra->IconaDaSpegnere, Dorvan);
    Tick(*barra, 8);
    EXPECT_EQ(barra->FrameIcona[Kolv], 0);
    Tick(*barra, 4);
    EXPECT_EQ(barra->StatoIcona[Kolv], 0);

    // The fade timer lets the last icon go.
    Tick(*barra, 12);
    EXPECT_EQ(barra->StatoIcona[Dorvan], 4);
    // The icon still counts as highlighted until this call, which sends it down, clears
    // IconaDaSpegnere and stops the fade timer.
    barra->Timer2Timer();
    EXPECT_EQ(barra->StatoIcona[Dorvan], 5);
    EXPECT_EQ(barra->IconaDaSpegnere, 0);
    EXPECT_FALSE(barra->Timer2->isActive());
}

TEST_F(BarraTest, ClickStartsTheProgramWithCtrlAtTheRelease) {
    auto barra = Barra();
    QTest::mouseMove(barra->Immagini[10], QPoint(20, 20));
    QTest::mousePress(barra->Immagini[10], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(barra->FrameIcona[Kolv], 4);
    EXPECT_EQ(barra->StatoIcona[Kolv], 8);
    // The modifier is read at the release, not at the press: Ctrl is up when the button goes down
    // and held when it comes up, and the program gets FDT.
    QTest::mouseRelease(barra->Immagini[10], Qt::LeftButton, Qt::ControlModifier, QPoint(20, 20));
    ASSERT_EQ(avvii.size(), 1u);
    EXPECT_EQ(avvii[0].programma, "kolv");
    EXPECT_EQ(avvii[0].argomenti, QStringList{"FDT"});
    EXPECT_EQ(avvii[0].cartella.toStdString(), platform::CartellaInstallazione());
    // The suffix keeps its leading space, but the argument handed to the starter has none.
    EXPECT_EQ(barra->SuffissoComando, " FDT");
    EXPECT_EQ(barra->FrameIcona[Kolv], 5);
    EXPECT_EQ(barra->StatoIcona[Kolv], 9);

    // While the started frame shows, a click does nothing.
    QTest::mousePress(barra->Immagini[10], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(barra->FrameIcona[Kolv], 5);
    QTest::mouseRelease(barra->Immagini[10], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(avvii.size(), 1u);

    // The started frame lasts 200 ticks, and until then clicks on the icon are ignored, which
    // keeps an impatient second click from starting the program twice.
    Tick(*barra, 199);
    EXPECT_EQ(barra->FrameIcona[Kolv], 5);
    Tick(*barra, 1);
    EXPECT_EQ(barra->FrameIcona[Kolv], 0);
    EXPECT_EQ(barra->StatoIcona[Kolv], 7);
    Tick(*barra, 4);  // still under the pointer: it rises again
    EXPECT_EQ(barra->FrameIcona[Kolv], 1);
    EXPECT_EQ(barra->StatoIcona[Kolv], 1);
}

// The animation timer runs only while an icon is on its way: the bar at rest
// wakes nobody.
TEST_F(BarraTest, AnimationTimerRestsWhenNothingMoves) {
    auto barra = Barra();
    EXPECT_FALSE(barra->Timer1->isActive());
    QTest::mouseMove(barra->Immagini[10], QPoint(22, 18));  // a point the pointer is not on yet
    EXPECT_TRUE(barra->Timer1->isActive());
    Tick(*barra, 12);  // up to the highlighted frame, where it stays
    EXPECT_EQ(barra->StatoIcona[Kolv], 4);
    // In state 4 the next change comes from the mouse or from Timer2, so the animation timer can
    // stop; whatever sets an icon moving must start it again, as the fade below does.
    EXPECT_FALSE(barra->Timer1->isActive());
    barra->Timer2Timer();  // the highlight fades
    EXPECT_TRUE(barra->Timer1->isActive());
    Tick(*barra, 12);
    EXPECT_EQ(barra->StatoIcona[Kolv], 0);
    EXPECT_EQ(barra->FrameIcona[Kolv], 0);
    EXPECT_FALSE(barra->Timer1->isActive());
}

// Each program's tile shows its picture, drawn at build time from its SVG file.
TEST(ImmaginiVUX, EveryProgramHasItsPicture) {
    for (const char* sigla : {"DO", "FA", "PE", "RU", "GO", "HE", "SA", "WO", "KO"})
        EXPECT_FALSE(suite::ImmagineDaTabella(ImmaginiPronte, LatoImmaginiPronte, sigla, false).isNull()) << sigla;
}

// A program that is not installed says so, and its icon shows no "running" frame.
TEST_F(BarraTest, ProgramNotInstalledIsToldAndNotShownRunning) {
    auto barra = Barra();
    avviato = false;
    constexpr int Fadlo = 2;  // the slot of the continuous-beam program
    QTest::mouseMove(barra->Immagini[3], QPoint(20, 20));
    QTest::mousePress(barra->Immagini[3], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(barra->Immagini[3], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_EQ(avvii.size(), 1u);
    EXPECT_EQ(avvii[0].programma, "fadlo");
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "FADLO - travi continue: programma non installato.");
    // Frame 5 with state 9 ignores clicks, so a failed start must not enter it, or the user could
    // not try again for 200 ticks.
    EXPECT_NE(barra->FrameIcona[Fadlo], 5);
    EXPECT_NE(barra->StatoIcona[Fadlo], 9);
    // It can be clicked again at once, and says so again.
    Tick(*barra, 8);
    QTest::mousePress(barra->Immagini[3], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(barra->Immagini[3], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(avvii.size(), 2u);
    EXPECT_EQ(messaggi.testi.size(), 2u);

    barra->Configurazionevux1->trigger();
    barra->Archiviotraviincap1->trigger();
    ASSERT_EQ(messaggi.testi.size(), 4u);
    // The message is built from the command's menu text without its ampersand, which only marks
    // the shortcut key.
    EXPECT_EQ(messaggi.testi[2], "Configurazione vux: programma non installato.");
    EXPECT_EQ(messaggi.testi[3], "Archivio travi in c.a.p.: programma non installato.");
}

// The real start finds no executable of a program the suite does not ship.
TEST_F(BarraTest, RealStartOfAMissingProgramIsTold) {
    auto barra = Barra();
    // Takes out the recorder that SetUp put in, so this start really looks for the program.
    platform::ImpostaAvviatore({});
    barra->Archiviotraviincap1->trigger();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Archivio travi in c.a.p.: programma non installato.");
}

TEST_F(BarraTest, CtrlOnlyAtThePressAddsNothing) {
    auto barra = Barra();
    // The counterpart of the click test: Ctrl is held at the press but up at the release, so the
    // program starts without arguments.
    QTest::mousePress(barra->Immagini[2], Qt::LeftButton, Qt::ControlModifier, QPoint(20, 20));
    QTest::mouseRelease(barra->Immagini[2], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_EQ(avvii.size(), 1u);
    EXPECT_EQ(avvii[0].programma, "dorvan");
    EXPECT_TRUE(avvii[0].argomenti.isEmpty());
}

TEST_F(BarraTest, ReleaseOverAnotherIconStartsThePressedOne) {
    auto barra = Barra();
    QTest::mousePress(barra->Immagini[2], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The point is given relative to the pressed image: 20 + 2 x 46 lies two places to the right.
    // The release still belongs to the image that took the press, so its program starts, but it
    // loses the highlight because the pointer is elsewhere.
    QTest::mouseRelease(barra->Immagini[2], Qt::LeftButton, Qt::NoModifier, QPoint(20 + 2 * 46, 20));
    ASSERT_EQ(avvii.size(), 1u);
    EXPECT_EQ(avvii[0].programma, "dorvan");
    EXPECT_FALSE(barra->IconaEvidenziata[Dorvan]);
    EXPECT_EQ(barra->FrameIcona[Dorvan], 5);
}

TEST_F(BarraTest, RightButtonDoesNothingOnAProgram) {
    auto barra = Barra();
    QTest::mousePress(barra->Immagini[10], Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    // A right press must leave the icon's state alone too, not just start nothing, or the icon
    // would look pressed.
    EXPECT_EQ(barra->StatoIcona[Kolv], 0);
    QTest::mouseRelease(barra->Immagini[10], Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_TRUE(avvii.empty());
}

TEST_F(BarraTest, HandleClosesBelowAndDragsAbove) {
    auto barra = Barra();
    QLabel* maniglia = barra->Immagini[11];
    // The handle is 46 pixels high and its lower part, from y = 24, closes the bar, but only with
    // the left button.
    QTest::mousePress(maniglia, Qt::RightButton, Qt::NoModifier, QPoint(10, 30));
    QTest::mouseRelease(maniglia, Qt::RightButton, Qt::NoModifier, QPoint(10, 30));
    EXPECT_TRUE(barra->isVisible());

    QTest::mousePress(maniglia, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(barra->Trascinamento);
    QTest::mouseMove(maniglia, QPoint(30, 25));
    // The bar moves by the pointer's offset from the point of the press: (30, 25) - (10, 10) =
    // (20, 15), added to (100, 200).
    EXPECT_EQ(barra->pos(), QPoint(120, 215));
    QTest::mouseRelease(maniglia, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(barra->Trascinamento);
    EXPECT_TRUE(barra->isVisible());

    // The lower part acts at the press, so no release follows here.
    QTest::mousePress(maniglia, Qt::LeftButton, Qt::NoModifier, QPoint(10, 30));
    EXPECT_FALSE(barra->isVisible());
    // The bar's place is kept for the next start.
    suite::test::AzzeraImpostazioni();
    ASSERT_EQ(suite::LeggiConfigurazione("", true), 0);
    EXPECT_EQ(Impostazioni().PosizioneBarra, (std::array<int, 2>{120, 215}));
}

TEST_F(BarraTest, HandleHintShowsTheOtherPartAcrossTheMiddle) {
    auto barra = Barra();
    const SuggerimentoManiglia sotto = barra->MostraSuggerimento(QPoint(10, 30));
    EXPECT_EQ(sotto.testo, "Spegni");
    EXPECT_EQ(sotto.zona, QRect(0, 24, 28, 22));
    EXPECT_EQ(sotto.rialzo, 0);
    // Row 23 is the last one of the upper part: the zones cover rows 0 to 23 and 24 to 45, meeting
    // without a gap. The upper hint also gets a rialzo of 8, the lower one 0.
    const SuggerimentoManiglia sopra = barra->MostraSuggerimento(QPoint(10, 23));
    EXPECT_EQ(sopra.testo, "Trascina");
    EXPECT_EQ(sopra.zona, QRect(0, 0, 28, 24));
    EXPECT_EQ(sopra.rialzo, 8);
}

TEST_F(BarraTest, LogoOpensTheMenuAndItsCommands) {
    auto barra = Barra();
    QTest::mouseClick(barra->Immagini[1], Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_TRUE(barra->PopupMenu1->isVisible());
    // The menu opens 24 pixels right of and below the bar's corner at (100, 200), not at the
    // click, which falls on (121, 221).
    EXPECT_EQ(barra->PopupMenu1->pos(), QPoint(124, 224));
    barra->PopupMenu1->hide();
    EXPECT_EQ(barra->Configurazionevux1->text(), "&Configurazione vux");
    EXPECT_EQ(barra->Chiudi1->text(), "Chiudi (Alt+F4)");
    EXPECT_FALSE(barra->Cercaaggiornamenti1->isVisible());
    EXPECT_FALSE(barra->Scaricanuovaversione1->isVisible());

    barra->Configurazionevux1->trigger();
    barra->Gestionearchiviozurivovinacciaio2->trigger();
    barra->Archiviotraviincap1->trigger();
    ASSERT_EQ(avvii.size(), 3u);
    EXPECT_EQ(avvii[0].programma, "zunt");
    EXPECT_EQ(avvii[1].programma, "zurivov");
    EXPECT_EQ(avvii[2].programma, "brelt");
    barra->Sitoweb1->trigger();
    // This command is still hidden from the menu, yet triggering it in code runs it.
    barra->Scaricanuovaversione1->trigger();
    ASSERT_EQ(pagine.size(), 2u);
    // Comparing just the ends keeps the test independent of the host the pages are on.
    EXPECT_TRUE(pagine[0].endsWith("/vux2kusr.htm"));
    EXPECT_TRUE(pagine[1].endsWith("/sito_nuovo/download.php"));
    // With no browser to open it, the page is named in a message.
    messaggi.testi.clear();
    barra->ApriIndirizzo = [](const QUrl&) { return false; };
    barra->Sitoweb1->trigger();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_NE(messaggi.testi[0].find("/vux2kusr.htm"), std::string::npos) << messaggi.testi[0];

    Impostazioni().StatoAvvisi = {9, 1, "beta", "n7"};
    barra->Cercaaggiornamenti1->trigger();
    // Asking for updates forgets both dismissals. Testo1 can stay, because a stored major number
    // of 0 matches no newer version.
    EXPECT_EQ(Impostazioni().StatoAvvisi.Valore1, 0);
    EXPECT_EQ(Impostazioni().StatoAvvisi.Testo1, "beta");
    EXPECT_EQ(Impostazioni().StatoAvvisi.Testo2, "");

    barra->Chiudi1->trigger();
    EXPECT_FALSE(barra->isVisible());
}

TEST_F(BarraTest, CloseKeepsWhatOtherProgramsChanged) {
    auto barra = Barra();
    barra->move(300, 250);
    Impostazioni().StatoAvvisi = {9, 2, "nuova", "notizia"};
    // Another program changes the company meanwhile.
    const auto stato = Impostazioni().StatoAvvisi;
    suite::test::AzzeraImpostazioni();
    ASSERT_EQ(suite::LeggiConfigurazione("", true), 0);
    Impostazioni().NomeSocieta = "Studio Nuovo";
    ASSERT_EQ(ScriviConfigurazione(""), 0);
    // The company is now missing from memory, so it can survive the close only if the bar reads
    // the file again before writing its own position and notices into it.
    suite::test::AzzeraImpostazioni();
    Impostazioni().StatoAvvisi = stato;

    barra->close();
    suite::test::AzzeraImpostazioni();
    ASSERT_EQ(suite::LeggiConfigurazione("", true), 0);
    EXPECT_EQ(Impostazioni().NomeSocieta, "Studio Nuovo");
    EXPECT_EQ(Impostazioni().PosizioneBarra, (std::array<int, 2>{300, 250}));
    EXPECT_EQ(Impostazioni().StatoAvvisi.Testo1, "nuova");
    EXPECT_EQ(Impostazioni().StatoAvvisi.Valore2, 2);
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(BarraTest, CloseWritesNothingAfterTheHeaderBroke) {
    auto barra = Barra();
    std::string byte = suite::test::LeggiFile("vux.ini");
    // One wrong byte in the header is enough to make the file unusable. The close must then leave
    // the bytes as they are and tell the user, with the beep before the message.
    byte[0] = 'X';
    suite::test::ScriviFile("vux.ini", byte);
    barra->close();
    EXPECT_EQ(suite::test::LeggiFile("vux.ini"), byte);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile aggiornare il file VUX.INI\n\nprovare una reinstallazione veloce");
    EXPECT_EQ(messaggi.eventi.front(), "<bip>");
}

TEST_F(BarraTest, UnreadableSettingsAtStart) {
    suite::test::ScriviFile("vux.ini", "rotto\r\n");
    // Built directly, because the Barra helper would first write a good file over the broken one.
    TfrmVUX barra;
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Errore lettura file configurazione pacchetto VUX.INI");
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(barra.pos(), QPoint(Schermo().width() - 520, 30));
}

TEST_F(BarraTest, MissingLanguageTableAtStart) {
    suite::test::AzzeraImpostazioni();
    ASSERT_EQ(ScriviConfigurazione(""), 0);
    // A good settings file and no French table in the folder: the language is the one thing that
    // can fail, so a single message is expected and the bar goes on in Italian.
    LinguaLanciatore() = "FRANCESE";
    TfrmVUX barra;
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile leggere il file VUXFR.ini");
    EXPECT_EQ(LinguaLanciatore(), "ITALIANO");
}

}  // namespace
}  // namespace vux
