// The slab program's main window, offscreen: start-up, status bar, tool bar,
// buttons, closing and the preferences dialog.
#include <gtest/gtest.h>

#include "foundation/gui/ImmaginiPronte.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "tests/support/RegistroMessaggi.h"
#include "foundation/gui/Bozza.h"
#include "tests/support/FileProva.h"
#include "platform/Cartelle.h"
#include "wolb/core/FilePiastra.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/gui/BottoneWOLB.h"
#include "wolb/gui/ColoriGOLP.h"
#include "wolb/gui/InputWOLB.h"
#include "wolb/gui/MiscellaneaWOLB.h"

namespace wolb {

// Declared in wolb itself, not in the unnamed namespace below: there the names would be separate
// entities local to this file and would not link to the table.
extern const suite::ImmaginePronta ImmaginiPronte[];
extern const int LatoImmaginiPronte;
namespace {

// Built on the source folder, because SetUp changes the current folder and a path relative to the
// old one would no longer resolve.
const std::string GoldenWLB = std::string(SUITE_SOURCE_DIR) + "/tests/wolb/core/data/golden.WLB";

using Registro = suite::test::RegistroMessaggi;

// Runs each test in a folder of its own, so that the settings files the program reads and writes
// by plain name stay apart. The window is not made in SetUp: a test first prepares files or
// settings and then calls Avvia with its command line.
class Finestra : public ::testing::Test {
protected:
    void SetUp() override {
        vecchia = std::filesystem::current_path();
        std::filesystem::current_path(cartella.Percorso());
        suite::Impostazioni().TitoloApplicazione = "WOLB ed. 9.4 02/2020";
    }
    // The window goes first, while the program it refers to still exists. The current folder and
    // the translation table belong to the whole process and would carry over into the next test;
    // the folder is also left before cartella is destroyed.
    void TearDown() override {
        finestra.reset();
        std::filesystem::current_path(vecchia);
        suite::Impostazioni().TabellaTraduzione.clear();
    }
    // Builds the program and then the window on it, without showing it. The first argument is the
    // program name, as in argv. Each test calls this once: a second call would destroy the first
    // program while its window still referred to it.
    TfrmInputWOLB& Avvia(std::vector<std::string> argomenti = {"wolb"}) {
        programma = std::make_unique<ProgrammaWOLB>();
        finestra = std::make_unique<TfrmInputWOLB>(*programma, servizi, argomenti);
        return *finestra;
    }
    // Members are destroyed in reverse order, so the window goes before the program and the
    // services it was built with, and the folder goes last.
    suite::test::CartellaProva cartella;
    std::filesystem::path vecchia;
    Registro messaggi;
    ServiziWOLB servizi;
    std::unique_ptr<ProgrammaWOLB> programma;
    std::unique_ptr<TfrmInputWOLB> finestra;
};

TEST_F(Finestra, StartsWithTheDefaultProjectAndAnEmptyFilePanel) {
    TfrmInputWOLB& f = Avvia();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" WOLB ed. 9.4 02/2020 - calcolo piastre/platee"));
    EXPECT_EQ(f.StatusBar1->Pannelli().Testi[0], "");
    EXPECT_TRUE(f.StatusBar1->toolTip().isEmpty());
    EXPECT_EQ(programma->progetto.NumZone, 0);
    // Defaults: main window at 20, 20, 580 x 400.
    EXPECT_EQ(f.geometry(), QRect(20, 20, 580, 400));
    EXPECT_FALSE(f.Voce("NuovomodelloVOMA1")->isEnabled());
    EXPECT_FALSE(f.Voce("ZoomPrecedente1")->isEnabled());
    EXPECT_EQ(f.Bottone(2, 3)->Animazione().Stato, 0);
    EXPECT_EQ(f.Bottone(1, 1)->toolTip(), QStringLiteral("Carica piastra ..."));
    // Start-up may report VUX.INI, and that is accepted; the test for an empty list comes first so
    // that element 0 is read only when there is one.
    EXPECT_TRUE(messaggi.testi.empty() || messaggi.testi[0].find("VUX.INI") != std::string::npos);
    // A new project shows the right axonometry: its button is selected.
    EXPECT_EQ(f.Bottone(7, 1)->Animazione().Stato, 1);
    // Mass and pressure are not shown.
    EXPECT_EQ(f.StatusBar1->Pannelli().Larghezze[2], 0);
    EXPECT_EQ(f.StatusBar1->Pannelli().Larghezze[4], 0);
    // A screenshot for a visual check.
    f.PaintBox1->repaint();
    f.grab().save(QString::fromStdString((std::filesystem::path(SUITE_BIN_DIR).parent_path() / "wolb_main.png").string()));
}

TEST_F(Finestra, AnUnreadableArgumentIsReportedAndLeavesNoFile) {
    TfrmInputWOLB& f = Avvia({"wolb", "FDT"});
    (void)f;
    // Searched for in the whole list, since the message about VUX.INI may come before it.
    EXPECT_NE(std::find(messaggi.testi.begin(), messaggi.testi.end(), "Impossibile aprire il file FDT"),
              messaggi.testi.end());
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "");
}

TEST_F(Finestra, AFullPathOpensTheProjectAndShowsFolderAndName) {
    const std::string nome = cartella.File("solaio.WLB");
    suite::test::ScriviByte(nome, suite::test::LeggiByte(GoldenWLB));
    TfrmInputWOLB& f = Avvia({"wolb", nome});
    f.resize(1400, 500);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.AggiornaStatusBar(true, false);
    EXPECT_EQ(programma->progetto.NumZone, 2);
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "solaio.WLB");
    EXPECT_EQ(programma->opzioni.CartellaProgetto, cartella.Percorso() + "/");
    // The folder is kept with its closing slash and the file name apart from it; the panel shows
    // the two joined, which gives back the path passed in.
    EXPECT_EQ(f.StatusBar1->Pannelli().Testi[0], nome);
    EXPECT_EQ(f.StatusBar1->toolTip(), QStringLiteral("solaio.WLB"));
    // The first zoom frames the zones (x 0..9, y 0..5).
    EXPECT_EQ(programma->disegno.FinestraInput, (FinestraGrafica{4.5, 2.5, 9, 5}));
}

TEST_F(Finestra, ARelativeNameIsMeantFromTheFolderTheProgramWasStartedIn) {
    // The project in a folder of the user's; the program started there with
    // its plain name enters its installation folder first, as main() does.
    const std::string lavori = cartella.File("lavori"), casa = cartella.File("casa");
    std::filesystem::create_directories(lavori);
    std::filesystem::create_directories(casa);
    suite::test::ScriviByte(lavori + "/solaio.WLB", suite::test::LeggiByte(GoldenWLB));
    const char* prima = std::getenv("VUX_HOME");
    // Copied because setenv may invalidate the text getenv returned. The pointer itself still
    // tells an unset variable from an empty one when the value is put back.
    const std::string home = prima ? prima : "";
    ::setenv("VUX_HOME", casa.c_str(), 1);
    std::filesystem::current_path(lavori);
    // The working folder must already be lavori here: the call moves the program to casa, and the
    // plain name is afterwards looked up from the folder that was left.
    ASSERT_TRUE(platform::EntraCartellaInstallazione());
    Avvia({"wolb", "solaio.WLB"});
    if (prima) ::setenv("VUX_HOME", home.c_str(), 1); else ::unsetenv("VUX_HOME");
    EXPECT_EQ(programma->progetto.NumZone, 2);
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "solaio.WLB");
    // Compared in canonical form, since the temporary folder's path may run through symbolic
    // links.
    EXPECT_EQ(programma->opzioni.CartellaProgetto, std::filesystem::canonical(lavori).string() + "/");
}

TEST_F(Finestra, ClosingWithUnsavedDataAsksAndCancelKeepsTheProgram) {
    TfrmInputWOLB& f = Avvia();
    f.show();
    suite::Condivisi().DatiSalvati = false;
    // The recorder gives this answer to the question the window asks; no message box has to be
    // clicked.
    messaggi.risposta = suite::PulsanteAnnulla;
    // QWidget::close returns false when the window refuses the close event.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    ASSERT_FALSE(messaggi.testi.empty());
    EXPECT_EQ(messaggi.testi.back(),
              "ATTENZIONE: i dati in memoria non sono stati salvati sul disco dopo le ultime modifiche.\r\n"
              "Se confermate la scelta con OK, le ultime modifiche andranno perse.");
    // With a translation table each piece shows as its literal.
    suite::Impostazioni().TabellaTraduzione = {"", "x"};
    // The sentence is put together from several literals, each looked up by itself. Any non-empty
    // table makes the pieces visible, each between its own > and <.
    EXPECT_FALSE(f.close());
    EXPECT_EQ(messaggi.testi.back(),
              ">0000ATTENZIONE: i dati in memoria non sono stati <>0000salvati sul disco dopo le ultime modifiche.<\r\n"
              ">0000Se confermate la scelta con OK, le ultime <>0000modifiche andranno perse.<");
    suite::Impostazioni().TabellaTraduzione.clear();
    messaggi.risposta = suite::PulsanteOK;
    EXPECT_TRUE(f.close());
    // Written in the current folder, which is the test's own.
    EXPECT_TRUE(std::filesystem::exists("WOLB.INI"));
}

TEST_F(Finestra, ThePreviewWidthIsRestoredHiddenAndStoredNegative) {
    suite::test::ScriviByte("WOLB.INI", "");
    OpzioniWOLB o;
    OpzioniDefault(o);
    // The sign carries the hidden state and the magnitude the width: -160 is a pane 160 wide that
    // is hidden. It has to be on disk before Avvia, where the options are read.
    o.LarghezzaCapitoliBozza = -160;
    ScriviOpzioniWOLB(o, "");
    TfrmInputWOLB& f = Avvia();
    suite::TfrmBozza bozza(suite::TestiBozzaWolb);
    f.frmBozza = &bozza;
    f.show();
    bozza.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bozza));
    EXPECT_EQ(bozza.PanelWidth(), 0);
    // While the pane is hidden its width is 0, and Tag keeps the 160 to go back to.
    EXPECT_EQ(bozza.Tag, 160);
    bozza.Nascondi1Click();
    EXPECT_EQ(bozza.PanelWidth(), 160);
    // The same command hides the pane again, so that closing has to store the negative width.
    bozza.Nascondi1Click();
    // Otherwise closing would ask about unsaved data first.
    suite::Condivisi().DatiSalvati = true;
    f.close();
    OpzioniWOLB letto;
    // Filled with the defaults before reading, so the -160 checked below can only come from the
    // file written on closing.
    OpzioniDefault(letto);
    LeggiOpzioniWOLB(letto);
    EXPECT_EQ(letto.LarghezzaCapitoliBozza, -160);
}

TEST_F(Finestra, NarrowingTheWindowMakesTheToolBarTaller) {
    TfrmInputWOLB& f = Avvia();
    f.show();
    f.resize(1600, 500);
    // Called directly so that the height is worked out for the new width at this point, without
    // waiting for a resize event.
    f.Panel1Resize();
    const int alta = f.Panel1->height();
    f.resize(300, 500);
    f.Panel1Resize();
    EXPECT_GT(f.Panel1->height(), alta);
}

// Every tool button shows a picture drawn from its SVG file, and its letters
// stay as its name.
TEST_F(Finestra, ToolButtonsShowTheirPicturesAndKeepTheirLettersAsNames) {
    TfrmInputWOLB& f = Avvia();
    EXPECT_EQ(f.Bottone(1, 2)->accessibleName(), QString("Sv"));
    int pulsanti = 0;
    for (int g = 1; g <= 7; ++g)
        for (int b = 1; b <= 6; ++b) {
            const BottoneWOLB* bottone = f.Bottone(g, b);
            // Groups have different numbers of buttons; a place without one gives null.
            if (!bottone) continue;
            ++pulsanti;
            EXPECT_FALSE(bottone->accessibleName().isEmpty());
            const QByteArray nome = bottone->objectName().toLatin1();
            // The object name is the key into the picture table, so renaming a button without its
            // picture fails here.
            EXPECT_FALSE(suite::ImmagineDaTabella(ImmaginiPronte, LatoImmaginiPronte, nome.constData(), false).isNull())
                << nome.constData();
        }
    // The total keeps the loop honest: if the lookup gave null everywhere, the checks inside would
    // never run.
    EXPECT_EQ(pulsanti, 29);
}

TEST_F(Finestra, AClickAnimatesTheButtonAndRunsItsCommand) {
    TfrmInputWOLB& f = Avvia();
    f.show();
    int eseguito = 0;
    // The command is set on the menu entry, and the button runs that same entry: the click counts
    // 1 and the menu's trigger below brings it to 2.
    f.ImpostaComando("Caricapiastra1", [&] { ++eseguito; });
    BottoneWOLB* b = f.Bottone(1, 1);
    b->ImpostaSopra(true);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(eseguito, 1);
    EXPECT_EQ(b->Animazione().Fotogramma, 5);
    // The pressed frame 5 lasts 150 ms, ten ticks of 15 ms; the eleventh tick shows frame 4, the
    // highlighted look, because the cursor is over the button.
    for (int t = 0; t < 11; ++t) f.Timer15msTimer();
    EXPECT_EQ(b->Animazione().Fotogramma, 4);
    f.Voce("Caricapiastra1")->trigger();
    EXPECT_EQ(eseguito, 2);
}

TEST_F(Finestra, TheButtonTimerSleepsWhileEveryButtonRestsAndWakesWhenTheCursorComes) {
    TfrmInputWOLB& f = Avvia();
    f.show();
    // Settle whatever the start left moving.
    for (int t = 0; t < 100 && f.Timer15ms.isActive(); ++t) f.Timer15msTimer();
    EXPECT_FALSE(f.Timer15ms.isActive());
    EXPECT_EQ(f.Timer15ms.interval(), 15);
    BottoneWOLB* b = f.Bottone(3, 2);
    const int quiete = b->Animazione().Fotogramma;
    b->ImpostaSopra(true);
    EXPECT_TRUE(f.Timer15ms.isActive());
    int tick = 0;
    while (f.Timer15ms.isActive() && tick < 100) {
        f.Timer15msTimer();
        ++tick;
    }
    // Below the limit, so the loop ended because the timer stopped by itself.
    EXPECT_LT(tick, 100);
    EXPECT_EQ(b->Animazione().Fotogramma, 4);   // highlighted, at rest, the timer asleep
    b->ImpostaSopra(false);
    EXPECT_TRUE(f.Timer15ms.isActive());
    for (tick = 0; f.Timer15ms.isActive() && tick < 100; ++tick) f.Timer15msTimer();
    EXPECT_EQ(b->Animazione().Fotogramma, quiete);
    EXPECT_FALSE(f.Timer15ms.isActive());
}

// A click shows the pressed frame for 150 ms and then the look of the state
// the button holds, first as under the cursor (4, or 12 when latched); with
// the cursor away it fades to the resting frame one step every four ticks, and
// the timer sleeps only once it is there.
TEST_F(Finestra, AClickAwayFromTheCursorFadesBackBeforeTheTimerSleeps) {
    TfrmInputWOLB& f = Avvia();
    f.show();
    BottoneWOLB* b = f.Bottone(3, 2);
    b->ImpostaSopra(false);
    struct Caso {
        int stato;
        std::vector<int> attesi;  ///< the frame after each tick
    };
    std::vector<int> normale(10, 5), agganciato(10, 5);  // the pressed frame, 150 ms
    // Ten pressed ticks, one highlighted tick, then 3, 2 and 1 for four ticks each and 0 at the
    // last: 24 ticks in all.
    for (int fotogramma : {4, 3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0}) normale.push_back(fotogramma);
    // The latched look runs through the same fade eight frames higher, from 12 down to 8.
    for (int fotogramma : {12, 11, 11, 11, 11, 10, 10, 10, 10, 9, 9, 9, 9, 8}) agganciato.push_back(fotogramma);
    for (const Caso& c : {Caso{2, normale}, Caso{3, agganciato}}) {
        SCOPED_TRACE(c.stato);
        b->ImpostaStato(c.stato);
        // Changing the state may start a fade of its own; it has to run out first, or its frames
        // would mix with those of the click.
        for (int t = 0; t < 100 && f.Timer15ms.isActive(); ++t) f.Timer15msTimer();
        ASSERT_FALSE(f.Timer15ms.isActive());
        // Clic is passed like a state but does not replace the one held: the fade ends at 0 for
        // state 2 and at 8 for state 3.
        b->ImpostaStato(AnimazioneBottone::Clic);
        EXPECT_EQ(b->Animazione().Fotogramma, 5);
        std::vector<int> visti;
        for (std::size_t t = 0; t < c.attesi.size(); ++t) {
            // Checked before every tick, so a timer that stops short of the resting frame is
            // caught at the tick where it happens.
            EXPECT_TRUE(f.Timer15ms.isActive()) << t;
            f.Timer15msTimer();
            visti.push_back(b->Animazione().Fotogramma);
        }
        EXPECT_EQ(visti, c.attesi);
        EXPECT_FALSE(f.Timer15ms.isActive());
        // On the real timer too.
        b->ImpostaStato(AnimazioneBottone::Clic);
        // The 24 ticks take about 360 ms; the 5 seconds are room for a slow machine.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.Timer15ms.isActive(); }, 5000));
        EXPECT_EQ(b->Animazione().Fotogramma, c.attesi.back());
    }
}

TEST_F(Finestra, PreferencesCancelRestoresTheScalesAndOkKeepsThem) {
    TfrmInputWOLB& f = Avvia();
    f.show();
    int ridisegni = 0;
    auto prova = [&](bool ok) {
        TfrmMiscellaneaWOLB d(programma->opzioni, &f);
        d.Ridisegna = [&] { ++ridisegni; };
        // exec blocks until the dialog closes, so the steps are queued beforehand and run inside
        // its event loop. The captured references hold because exec returns only after the click
        // on one of the buttons.
        QTimer::singleShot(0, &d, [&] {
            d.TrackBar1->setValue(150);
            // The slider counts in hundredths, 150 being 1.5, and writes straight into the
            // program's options. Cancel therefore has to put the old scale back.
            EXPECT_EQ(programma->opzioni.ScalaSimboli, 1.5);   // repaints see the preview
            d.SpinEdit1->setValue(4);
            (ok ? d.Button1 : d.Button2)->click();
        });
        d.exec();
    };
    prova(false);
    EXPECT_EQ(programma->opzioni.ScalaSimboli, 1.0);
    EXPECT_EQ(programma->opzioni.Decimali[DecLunghezze], 2);
    EXPECT_FALSE(OperazioneRiuscita());
    // Counted before the second run, so both repaints belong to the cancelled dialog.
    EXPECT_EQ(ridisegni, 2);
    prova(true);
    EXPECT_EQ(programma->opzioni.ScalaSimboli, 1.5);
    EXPECT_EQ(programma->opzioni.Decimali[DecLunghezze], 4);
    EXPECT_TRUE(OperazioneRiuscita());
}

TEST_F(Finestra, ModelModeShowsTheModelMenus) {
    TfrmInputWOLB& f = Avvia();
    f.show();
    // Asked of the menu's action, which tells whether the entry is in the menu bar; the menu's own
    // isVisible is true only while it is popped up.
    EXPECT_TRUE(f.Menu("Datipiastra1")->menuAction()->isVisible());
    EXPECT_FALSE(f.Menu("DatimodelloFEM1")->menuAction()->isVisible());
    programma->progetto.ParametriCreazione.InputDaPiastra = false;
    // Changing the flag alone leaves the window as it was; this call applies the mode to menus,
    // panels and entries.
    f.AggiornaToolBar();
    EXPECT_FALSE(f.Menu("Datipiastra1")->menuAction()->isVisible());
    EXPECT_TRUE(f.Menu("DatimodelloFEM1")->menuAction()->isVisible());
    EXPECT_TRUE(f.Pannello("Panel3")->isHidden());
    EXPECT_FALSE(f.Pannello("Panel13")->isHidden());
    EXPECT_FALSE(f.Voce("Selezionacaricodistribuitogenerico1")->isEnabled());
}

}  // namespace
}  // namespace wolb

namespace wolb {
namespace {

TEST_F(Finestra, AfterASaveThePathIsWipedCharacterByCharacterThenShownAgain) {
    TfrmInputWOLB& f = Avvia();
    f.show();
    // Name and folder are set by hand; the panel text is made from them and no file is needed.
    suite::Condivisi().NomeFileProgetto = "ab.WLB";
    programma->opzioni.CartellaProgetto = "/d/";
    f.AggiornaStatusBar(true, false);
    ASSERT_EQ(f.StatusBar1->Pannelli().Testi[0], "/d/ab.WLB");
    f.CancellaPannelloFile();
    EXPECT_TRUE(f.TimerCancellazione.isActive());
    f.TimerCancellazioneTimer();
    EXPECT_EQ(f.StatusBar1->Pannelli().Testi[0], "d/ab.WLB");
    // The path has 9 characters and each tick drops the first one left: one tick above and eight
    // here empty the panel, and the tenth brings the path back and stops the timer.
    for (int k = 0; k < 8; ++k) f.TimerCancellazioneTimer();
    EXPECT_EQ(f.StatusBar1->Pannelli().Testi[0], "");
    f.TimerCancellazioneTimer();
    EXPECT_EQ(f.StatusBar1->Pannelli().Testi[0], "/d/ab.WLB");
    EXPECT_FALSE(f.TimerCancellazione.isActive());
    // Shared by the whole process and not reset by TearDown, so the name would reach the next
    // test.
    suite::Condivisi().NomeFileProgetto.clear();
}

TEST_F(Finestra, TheColoursDialogEditsACopyAndOkWritesIt) {
    TfrmInputWOLB& f = Avvia();
    f.show();
    auto prova = [&](bool ok) {
        TfrmColoriGOLP d(programma->opzioni, &f);
        // The choosers are replaced by functions that write the choice through the reference and
        // return true for accepted, so no second modal dialog opens.
        d.ScegliColore = [](int& c) {
            c = 0x123456;
            return true;
        };
        d.ScegliFont = [](FontWOLB& font) {
            font = {"Courier", 0xFF, 14, 2};
            return true;
        };
        QTimer::singleShot(0, &d, [&] {
            d.BottoniColori[ColSfondo]->click();
            d.ColoriCondizioni[16]->click();
            d.BottoniFont[11]->click();
            // The choice is already in the dialog's copy, while the program's options change only
            // with OK.
            EXPECT_EQ(d.Copia().Font[11].Nome, "Courier");
            (ok ? d.Button1 : d.Button2)->click();
        });
        d.exec();
    };
    prova(false);
    EXPECT_EQ(programma->opzioni.Colori[ColSfondo], clBianco);
    EXPECT_FALSE(OperazioneRiuscita());
    prova(true);
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(programma->opzioni.Colori[ColSfondo], 0x123456);
    EXPECT_EQ(programma->opzioni.ColoriCondizioni[16], 0x123456);
    // The neighbouring colour keeps its default, which shows that button 16 writes its own entry
    // and not the one beside it.
    EXPECT_EQ(programma->opzioni.ColoriCondizioni[15], clAcqua);
    EXPECT_EQ(programma->opzioni.Font[11], (FontWOLB{"Courier", 0xFF, 14, 2}));
}

}  // namespace
}  // namespace wolb
