// The main window of the section-check program on the offscreen platform.
#include <gtest/gtest.h>

#include "foundation/gui/ImmaginiPronte.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QSplitter>
#include <QWheelEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <iostream>
#include <memory>

#include "../../foundation/Supporto.h"
#include "InstalledProgram.h"
#include "dorvan/core/FileVerifica.h"
#include "dorvan/core/ImpostazioniDORVAN.h"
#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/gui/PannelliDORVAN.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"
#include "tests/support/Grabs.h"

namespace dorvan {

extern const suite::ImmaginePronta ImmaginiPronte[];
extern const int LatoImmaginiPronte;
namespace {

using suite::test::CartellaTemporanea;
using suite::test::MessaggiRegistrati;
using test::InstalledProgram;

class FinestraTest : public ::testing::Test {
protected:
    void Crea(const std::vector<std::string>& argomenti, bool mostra = true) {
        programma = std::make_unique<ProgrammaDORVAN>();
        ASSERT_TRUE(AvvioDatiDORVAN(*programma, argomenti));
        finestra = std::make_unique<TfrmInputNDORVAN>(*programma);
        // The scratch folder has no "vux.ini" and no section archives: their
        // messages are the suite's and the editor's business.
        messaggi.testi.clear();
        messaggi.predefiniti.clear();
        messaggi.pulsanti.clear();
        messaggi.icone.clear();
        messaggi.eventi.clear();
        if (mostra) {
            finestra->show();
            QApplication::processEvents();
        }
    }
    void TearDown() override {
        if (finestra) {
            programma->stato.ModoModulo = true;  // close without a question
            finestra->close();
        }
        finestra.reset();
        suite::test::AzzeraImpostazioni();
    }
    /// Host mode as a host start leaves it: host window 1234, the host's
    /// files "1234I.GU_" and "1234I.SU_", the check "pilastro.DQY".
    StatoDORVAN& ModoOspite() {
        StatoDORVAN& s = programma->stato;
        s.ModoOspite = true;
        s.HandleChiamante = 1234;
        s.BaseFileOspite = "1234I";
        suite::Condivisi().NomeFileProgetto = "pilastro.DQY";
        return s;
    }
    CartellaTemporanea cartella;
    MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaDORVAN> programma;
    std::unique_ptr<TfrmInputNDORVAN> finestra;
};

TEST_F(FinestraTest, CaptionAndMenusAtStart) {
    Crea({"dorvan"});
    EXPECT_EQ(finestra->windowTitle(), QString(" DORVAN - 9.4 - 02/2019 - verifica sezione in c.a."));
    EXPECT_EQ(finestra->Voce("File1")->text(), QString("&File"));
    EXPECT_EQ(finestra->Voce("Caricaverifica1")->text(), QString("&Carica verifica ..."));
    EXPECT_EQ(finestra->Voce("Stampagrafico1")->shortcut(), QKeySequence("F10"));
    EXPECT_EQ(finestra->Voce("Calcolo2")->text(), QString("&Calcolo"));
    EXPECT_EQ(finestra->Voce("Calcolo2")->shortcut(), QKeySequence("F3"));
    EXPECT_FALSE(finestra->Voce("CaricadatidafileGU1")->isVisible());
    EXPECT_FALSE(finestra->Voce("Scaricanuovarevisione1")->isVisible());
    EXPECT_TRUE(finestra->Voce("UscireQuit1")->isEnabled());
    EXPECT_EQ(finestra->Voce("Inseriscisezione2")->text(), QString("Inserisci &sezione"));
    EXPECT_EQ(finestra->Voce("Selezionasezione1")->text(), QString("Seleziona sezione"));
    EXPECT_EQ(finestra->Voce("Proprieta1")->text(), QString("Proprietà ..."));
    // The tables' pop-up menu: copy and paste.
    EXPECT_EQ(finestra->PopupMenu3->actions().size(), 2);
    EXPECT_EQ(finestra->Voce("Copia1")->text(), QString("Copia"));
    EXPECT_EQ(finestra->Voce("Copia1")->shortcut(), QKeySequence("Ctrl+C"));
    EXPECT_EQ(finestra->Voce("Incolla1")->text(), QString("Incolla"));
    EXPECT_EQ(finestra->Voce("Incolla1")->shortcut(), QKeySequence("Ctrl+V"));
    EXPECT_TRUE(finestra->Voce("Incolla1")->isEnabled());
    // The toolbar shows the zoom buttons, not the snap and viewfinder boxes.
    EXPECT_TRUE(finestra->PannelloBarra("Panel16")->isVisible());
    EXPECT_FALSE(finestra->PannelloBarra("Panel14")->isVisible());
    // The panels flow into rows; the bar is as high as its rows + 1. The
    // bar-diameter panel shows only while bars are placed.
    EXPECT_FALSE(finestra->PannelloBarra("Panel44")->isVisible());
    const QWidget* ultimo = finestra->PannelloBarra("Panel43");
    EXPECT_EQ(finestra->Panel1->height(), ultimo->y() + ultimo->height() + 1);
    EXPECT_EQ(finestra->PannelloBarra("Panel11")->pos(), QPoint(1, 0));
}

TEST_F(FinestraTest, TheFormsOfTheProgramBlockInTheirOrder) {
    Crea({"dorvan"});
    const QStringList attese{"TfrmDatiCls", "TfrmZurivov", "TfrmZurivovBozza", "TfrmZurivovGetto2",
                             "TfrmOutputNDORVAN", "TfrmBozza", "TfrmDxfKESTRO", "TfrmUnita", "TfrmGriglia",
                             "TfrmColoriNDORVAN", "TfrmMiscellaneaNDORVAN", "TfrmTipoQuota", "TfrmSpecchia",
                             "TfrmSpostaDuplica", "TfrmAutoArm", "TfrmStampeKESTRO", "TfrmInfo", "TfrmPropArma",
                             "TfrmPropEti", "TfrmPropVert", "TfrmDatiAcc", "TfrmAttesaCalcolo", "TfrmRuota",
                             "TfrmTelCasa", "TfrmPropQuotNDORVAN"};
    EXPECT_EQ(finestra->OrdineForme(), attese);  // 25 after the main form: 26 in all
    for (const QString& f : attese) {
        ASSERT_NE(finestra->Forma(f), nullptr) << f.toStdString();
        EXPECT_FALSE(finestra->Forma(f)->isVisible()) << f.toStdString();
    }
    EXPECT_EQ(finestra->Forma("TfrmGriglia")->objectName(), QString("frmGriglia"));
}

TEST_F(FinestraTest, DxfImportFromTheMenuReplacesSection1AndTheTypeABars) {
    Crea({"dorvan"});
    const std::string file = (cartella.Percorso() / "t.dxf").string();
    suite::test::ScriviFile(file,
                            "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLWPOLYLINE\r\n 90\r\n3\r\n"
                            " 10\r\n0\r\n 20\r\n0\r\n 10\r\n30\r\n 20\r\n0\r\n 10\r\n0\r\n 20\r\n40\r\n"
                            "  0\r\nCIRCLE\r\n 10\r\n5\r\n 20\r\n5\r\n 30\r\n0\r\n 40\r\n1\r\n"
                            "  0\r\nENDSEC\r\n");
    TfrmDxfKESTRO* dxf = finestra->frmDxfKESTRO;
    ASSERT_EQ(finestra->Forma("TfrmDxfKESTRO"), dxf);
    ASSERT_TRUE(finestra->Voce("ImportaDXF1")->isEnabled());
    std::string scelta;
    dxf->ScegliFile = [&](const std::string&) { return scelta; };
    suite::Condivisi().DatiSalvati = true;
    suite::Condivisi().NomeFileProgetto = "vecchia.dqy";

    // No file chosen: the dialog never shows, nothing changes.
    finestra->Voce("ImportaDXF1")->trigger();
    EXPECT_TRUE(suite::Condivisi().DatiSalvati);
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "vecchia.dqy");

    scelta = file;
    bool mostrato = false;
    QTimer::singleShot(0, dxf, [&] {
        mostrato = dxf->isVisible();
        QTest::mouseClick(dxf->Button1, Qt::LeftButton);
    });
    finestra->Voce("ImportaDXF1")->trigger();
    EXPECT_TRUE(mostrato);
    const DatiVerifica& v = programma->verifica;
    ASSERT_EQ(v.NVerticiSez1, 4);  // (0,0), (0,40), (30,0), (0,0): clockwise
    EXPECT_EQ(v.YVerticiSez1[2], 40);
    EXPECT_EQ(v.XVerticiSez1[3], 30);
    ASSERT_EQ(v.NArmatureA, 1);
    EXPECT_NEAR(v.ArmatureA[1].Area, M_PI, 1e-12);
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "");
    EXPECT_EQ(programma->preferenze.UltimoFileDXF, scelta);
}

TEST_F(FinestraTest, MoveDialogFromTheSelectionPopUpSitsTopRightAndMovesTheSelection) {
    Crea({"dorvan"});
    DatiVerifica& v = programma->verifica;
    v.NVerticiSez1 = 3;
    v.XVerticiSez1[2] = 4;
    v.YVerticiSez1[2] = 5;
    finestra->Edit.SelezioneInput = {{2, 1}};
    programma->stato.ModoEditInput = 1;
    suite::Condivisi().DatiSalvati = true;
    QAction* sposta = finestra->Voce("Sposta1");
    sposta->setEnabled(true);  // as the selection mode enables it
    sposta->trigger();
    TfrmSpostaDuplica* d = finestra->frmSpostaDuplica;
    ASSERT_EQ(finestra->Forma("TfrmSpostaDuplica"), d);
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->x(), finestra->geometry().left() + finestra->geometry().width() - d->width() - 6);
    EXPECT_EQ(d->y(), finestra->geometry().top() + 6);
    EXPECT_EQ(programma->stato.ModoEditInput, 2);
    EXPECT_FALSE(d->Edit3->isEnabled());
    finestra->ImpostaModoEditInput(22);  // the origin picked
    EXPECT_TRUE(d->Edit3->isEnabled());
    EXPECT_FALSE(d->Edit1->isEnabled());
    d->Edit1->setText("4");
    d->Edit2->setText("5");
    d->Edit3->setText("7");
    d->Edit4->setText("1");
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(v.XVerticiSez1[2], 7);
    EXPECT_EQ(v.YVerticiSez1[2], 1);
    // The vertex table of section 1 shows the moved vertex at once.
    suite::StringGrid* vertici = finestra->Dati->Griglia(TabellaVertici1);
    ASSERT_NE(vertici, nullptr);
    EXPECT_DOUBLE_EQ(vertici->Cell(1, 2).replace(',', '.').toDouble(), 7);
    EXPECT_DOUBLE_EQ(vertici->Cell(2, 2).replace(',', '.').toDouble(), 1);
    EXPECT_EQ(programma->stato.ModoEditInput, 0);
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
}

TEST_F(FinestraTest, BarMeshCommandShowsTheAutomaticBarsDialog) {
    Crea({"dorvan"});
    DatiVerifica& v = programma->verifica;
    v.ParametriArmaturaAutomatica.NBarreCerchio = 4;
    v.ParametriArmaturaAutomatica.RaggioCerchio = 5;
    v.ParametriArmaturaAutomatica.DiametroCerchio = 12;
    ASSERT_TRUE(finestra->Voce("Inseriscimagliaarmature1")->isEnabled());
    finestra->Voce("Inseriscimagliaarmature1")->trigger();
    TfrmAutoArm* d = finestra->frmAutoArm;
    ASSERT_EQ(finestra->Forma("TfrmAutoArm"), d);
    ASSERT_TRUE(d->isVisible());
    d->SpeedButton[3]->click();
    EXPECT_EQ(programma->stato.ModoEditInput, 13);
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(v.NArmatureA, 4);
    EXPECT_NEAR(v.ArmatureA[2].X, 5, 1e-12);
    EXPECT_EQ(programma->stato.ModoEditInput, 0);
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
}

TEST_F(FinestraTest, PropertiesCommandOpensTheDialogOfTheEditMode) {
    Crea({"dorvan"});
    DatiVerifica& v = programma->verifica;
    v.NVerticiSez1 = 2;
    v.NArmatureA = 1;
    finestra->Edit.SelezioneInput = {{2, 1}, {1, 2}};
    programma->stato.ModoEditInput = 1;
    QAction* proprieta = finestra->Voce("Proprieta1");
    proprieta->setEnabled(true);  // as the selection mode enables it
    QTimer::singleShot(0, finestra->frmPropVert, [&] {
        EXPECT_EQ(finestra->frmPropVert->windowTitle().toStdString(),
                  suite::TestoNumerato("0408Vertici selez.:") + " 2");
        finestra->frmPropVert->Edit1->setText("3.25");
        QTest::mouseClick(finestra->frmPropVert->Button1, Qt::LeftButton);
    });
    proprieta->trigger();
    EXPECT_EQ(v.XVerticiSez1[2], 3.25);
    EXPECT_EQ(programma->stato.ModoEditInput, 0);
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);

    // Labels: the outcome is cleared, so no recalculation follows.
    programma->stato.ModoEditInput = 17;
    finestra->Edit.SelezioneInput = {{1, 10}};
    QTimer::singleShot(0, finestra->frmPropEti, [&] { QTest::mouseClick(finestra->frmPropEti->Button1, Qt::LeftButton); });
    proprieta->trigger();
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(programma->stato.ModoEditInput, 0);
}

TEST_F(FinestraTest, KeysOfTheForm) {
    Crea({"dorvan"});
    int cancellazioni = 0;
    finestra->Cancella1Click = [&cancellazioni] { ++cancellazioni; };
    QKeyEvent canc(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(finestra.get(), &canc);
    EXPECT_EQ(cancellazioni, 0);  // no tool, no edit mode: nothing
    finestra->ImpostaModoEditInput(1);
    QApplication::sendEvent(finestra.get(), &canc);
    EXPECT_EQ(cancellazioni, 1);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(finestra.get(), &esc);
    EXPECT_EQ(programma->stato.ModoEditInput, 0);

    // "c" closes the outline being entered into section 1.
    finestra->ImpostaModoEditInput(10);  // entering the outline empties the buffer
    BufferEdit& b = programma->stato.Buffer;
    b.NPunti = 3;
    b.XPunti = {0, 0, 20, 20};
    b.YPunti = {0, 0, 0, 30};
    QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
    QApplication::sendEvent(finestra.get(), &c);
    EXPECT_EQ(programma->verifica.NVerticiSez1, 3);
    EXPECT_EQ(programma->verifica.XVerticiSez1[3], 20);
    EXPECT_EQ(programma->stato.ModoEditInput, 0);
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
    suite::Condivisi().DatiSalvati = true;
}

TEST_F(FinestraTest, StatusBarWipeAfterASave) {
    Crea({"dorvan"});
    suite::Condivisi().NomeFileProgetto = "ab.DQY";
    finestra->AggiornaBarraStato();
    finestra->CancellaBarraStato();
    EXPECT_TRUE(finestra->TimerCancellazione.isActive());
    EXPECT_EQ(finestra->TimerCancellazione.interval(), 5);
    finestra->TimerCancellazione.stop();  // ticks driven by hand
    std::vector<std::string> visti;
    for (int i = 0; i < 7; ++i) {
        finestra->PassoCancellazione();
        visti.push_back(finestra->StatusBar1->Barra.Testi[0]);
    }
    EXPECT_EQ(visti, (std::vector<std::string>{"b.DQY", ".DQY", "DQY", "QY", "Y", "", "ab.DQY"}));
    suite::Condivisi().NomeFileProgetto.clear();
}

TEST_F(FinestraTest, HostCommandsOnThePoll) {
    Crea({"dorvan"});
    std::vector<std::string> risposte;
    finestra->Ospite.HandleFinestra = 4711;
    finestra->Ospite.FinestraEsiste = [](long long) { return true; };
    finestra->Ospite.InviaPittura = [&risposte](long long) {
        risposte.push_back(suite::test::LeggiFile("1234I.SU_"));
        return true;
    };
    StatoDORVAN& s = ModoOspite();
    // "n" hides the main window, "m" shows it again.
    suite::test::ScriviFile("1234I.GU_", "vuxmervdvn0315\r\nn\r\n");
    finestra->CaricadatidafileGU1Click();
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_FALSE(std::filesystem::exists("1234I.GU_"));
    suite::test::ScriviFile("1234I.GU_", "vuxmervdvn0315\r\nm\r\n");
    finestra->CaricadatidafileGU1Click();
    EXPECT_TRUE(finestra->isVisible());
    // "s" writes the check and deletes the backup of an earlier unsaved run.
    suite::test::ScriviFile("nuovo.DQYbkp", "vecchio");
    suite::test::ScriviFile("1234I.GU_", "vuxmervdvn0315\r\ns\r\nnuovo\r\n");
    finestra->CaricadatidafileGU1Click();
    EXPECT_TRUE(std::filesystem::exists("nuovo.DQY"));
    EXPECT_FALSE(std::filesystem::exists("nuovo.DQYbkp"));
    // A change answers "+".
    finestra->SegnalaModifica();
    ASSERT_EQ(risposte.size(), 1u);
    EXPECT_EQ(risposte[0], "vuxmervdvn0315\r\n+\r\n");
    // "sg" releases the program: the handle in the message, a normal caption.
    suite::test::ScriviFile("1234I.GU_", "vuxmervdvn0315\r\nsg\r\n");
    finestra->CaricadatidafileGU1Click();
    EXPECT_FALSE(s.ModoOspite);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_NE(messaggi.testi[0].find("preprocessore sganciato (handle 4711)"), std::string::npos);
    EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Domanda);
    // The released program asks about its unsaved data at close.
    messaggi.risposta = suite::PulsanteAnnulla;
    EXPECT_FALSE(finestra->close());
    suite::Condivisi().NomeFileProgetto.clear();
}

// Nobody is left to command a guest whose host's window is gone: two looks in
// a row that find no window close it as the host's "f" does (settings written,
// no backup, no answer for nobody). One miss alone, as of a
// busy host, changes nothing, and a found window starts the count again.
TEST_F(FinestraTest, GuestEndsWhenItsHostsWindowIsGone) {
    Crea({"dorvan"});
    std::vector<bool> vive;  // what each look finds, in turn
    std::size_t sguardi = 0;
    std::vector<long long> cercati;
    finestra->Ospite.FinestraEsiste = [&](long long h) {
        cercati.push_back(h);
        return sguardi < vive.size() ? static_cast<bool>(vive[sguardi++]) : false;
    };
    finestra->Ospite.InviaPittura = [](long long) { return true; };
    StatoDORVAN& s = ModoOspite();
    bool chiusa = false;
    QObject::connect(finestra.get(), &TfrmInputNDORVAN::Chiusa, [&chiusa] { chiusa = true; });
    vive = {true};
    finestra->SegnalaModifica();  // unsaved data, the "+" delivered
    vive = {false, true, false, true};
    sguardi = 0;
    cercati.clear();
    for (int i = 0; i < 4; ++i) finestra->ControllaHost();
    EXPECT_FALSE(chiusa);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(cercati, std::vector<long long>(4, 1234));

    finestra->ControllaHost();
    EXPECT_FALSE(chiusa);
    finestra->ControllaHost();
    EXPECT_TRUE(chiusa);
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_TRUE(s.ChiusuraDaOspite);
    EXPECT_FALSE(finestra->TimerControlloHost.isActive());
    EXPECT_TRUE(std::filesystem::exists(NomeFileImpostazioni));
    EXPECT_FALSE(std::filesystem::exists("pilastro.DQYbkp"));
    EXPECT_EQ(suite::test::LeggiFile("1234I.SU_"), "vuxmervdvn0315\r\n+\r\n");  // no "*" for nobody
    suite::Condivisi().NomeFileProgetto.clear();
    finestra.reset();
}

// A host that takes no messages when the program answers its close (stopped
// for longer than its queue of messages lasts) would never be told of that
// answer: the program hides, takes no more commands, and ends only once a
// host check has delivered the paint, or once the host is gone. The answer
// is written and its paint delivered once.
TEST_F(FinestraTest, CloseWaitsUntilTheHostTakesThePaintOfItsAnswer) {
    struct Caso {
        const char* nome;
        bool comandoC;     // closed by the host's "c", else by the user
        bool hostFinisce;  // the host ends while deaf, else it takes messages again
    };
    const Caso casi[] = {
        {"the host's c, the host resumes", true, false},
        {"the user's close, the host resumes", false, false},
        {"the host's c, the host ends", true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Crea({"dorvan"});
        bool ascolta = false, esiste = true;
        int pitture = 0;
        finestra->Ospite.FinestraEsiste = [&esiste](long long) { return esiste; };
        finestra->Ospite.InviaPittura = [&](long long h) {
            EXPECT_EQ(h, 1234);
            if (ascolta) ++pitture;
            return ascolta;
        };
        ModoOspite();
        suite::Condivisi().DatiSalvati = true;
        bool chiusa = false;
        QObject::connect(finestra.get(), &TfrmInputNDORVAN::Chiusa, [&chiusa] { chiusa = true; });
        if (c.comandoC) {
            suite::test::ScriviFile("1234I.GU_", "vuxmervdvn0315\r\nc\r\n");
            finestra->CaricadatidafileGU1Click();
        } else {
            EXPECT_FALSE(finestra->close());
        }
        EXPECT_FALSE(chiusa);
        EXPECT_FALSE(finestra->isVisible());
        EXPECT_EQ(suite::test::LeggiFile("1234I.SU_"), "vuxmervdvn0315\r\n*\r\n");
        // Still deaf at the next look; a command meanwhile is left where it is.
        finestra->ControllaHost();
        EXPECT_FALSE(chiusa);
        suite::test::ScriviFile("1234I.GU_", "vuxmervdvn0315\r\nm\r\n");
        finestra->CaricadatidafileGU1Click();
        EXPECT_FALSE(finestra->isVisible());
        EXPECT_TRUE(std::filesystem::exists("1234I.GU_"));
        if (c.hostFinisce) {
            esiste = false;
            finestra->ControllaHost();
            finestra->ControllaHost();
        } else {
            ascolta = true;
            finestra->ControllaHost();
        }
        EXPECT_TRUE(chiusa);
        EXPECT_EQ(pitture, c.hostFinisce ? 0 : 1);
        EXPECT_EQ(suite::test::LeggiFile("1234I.SU_"), "vuxmervdvn0315\r\n*\r\n");
        EXPECT_FALSE(std::filesystem::exists("pilastro.DQYbkp"));
        std::filesystem::remove("1234I.GU_");
        std::filesystem::remove("1234I.SU_");
        finestra.reset();
        suite::Condivisi().NomeFileProgetto.clear();
    }
}

// The look is made every 1.5 s from a host start on, and only in host mode;
// a released program stops looking.
TEST_F(FinestraTest, HostWindowIsLookedForOnlyInHostMode) {
    Crea({"dorvan"});
    EXPECT_FALSE(finestra->TimerControlloHost.isActive());
    finestra.reset();
    programma->stato.ModoOspite = true;
    finestra = std::make_unique<TfrmInputNDORVAN>(*programma);
    EXPECT_TRUE(finestra->TimerControlloHost.isActive());
    EXPECT_EQ(finestra->TimerControlloHost.interval(), 1500);
    programma->stato.ModoOspite = false;
    finestra->ControllaHost();
    EXPECT_FALSE(finestra->TimerControlloHost.isActive());
}

TEST_F(FinestraTest, ToolbarButtonsAreAnimatedPictures) {
    Crea({"dorvan"});
    QLabel* calcolo = finestra->Immagine(5, 1);
    ASSERT_NE(calcolo, nullptr);
    EXPECT_EQ(calcolo->objectName(), QString("Image49"));
    EXPECT_EQ(calcolo->toolTip(), QString("Calcolo (F3)"));
    EXPECT_EQ(finestra->Immagine(1, 1)->toolTip(), QString("Carica verifica"));
    // Without section 2 the cast buttons are disabled and show frame 6.
    EXPECT_FALSE(finestra->Immagine(3, 2)->isEnabled());
    EXPECT_EQ(finestra->Immagine(3, 2)->y(), -6 * 40);
    // A press shows frame 5 and, ticks driven by hand, returns to frame 0.
    finestra->Timer15ms.stop();
    finestra->Pulsanti().ImpostaStatoPulsante(5, 1, -4);
    EXPECT_EQ(calcolo->y(), -5 * 40);
    for (int i = 0; i < 60; ++i) finestra->Pulsanti().Timer15msTimer();
    EXPECT_EQ(calcolo->y(), 0);
    EXPECT_TRUE(calcolo->isEnabled());
}

// The buttons' timer sleeps while the mouse and every button are still, and
// wakes for a press (which then animates back to rest) and for a mouse move.
TEST_F(FinestraTest, ButtonTimerSleepsWhileEverythingIsStill) {
    Crea({"dorvan"});
    QLabel* calcolo = finestra->Immagine(5, 1);
    ASSERT_NE(calcolo, nullptr);
    QTimer& timer = finestra->Timer15ms;
    const auto dorme = [&timer] { return !timer.isActive(); };
    EXPECT_TRUE(QTest::qWaitFor(dorme, 2000));
    finestra->Pulsanti().ImpostaStatoPulsante(5, 1, -4);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(calcolo->y(), -5 * 40);
    // On the timer alone the press runs back to the hovered frame 4 (where the
    // clicking mouse is), then the timer stops: the mouse has not moved.
    EXPECT_TRUE(QTest::qWaitFor(dorme, 2000));
    EXPECT_EQ(calcolo->y(), -4 * 40);
    // The mouse moving away wakes the timer and the button fades to frame 0.
    QTest::mouseMove(finestra.get(), QPoint(5, finestra->height() - 5));
    EXPECT_TRUE(timer.isActive());
    EXPECT_TRUE(QTest::qWaitFor([calcolo] { return calcolo->y() == 0; }, 3000)) << calcolo->y();
    EXPECT_TRUE(QTest::qWaitFor(dorme, 2000));
}

// Every button shows a picture drawn from its SVG file, and its glyph stays
// as the button's name; the coordinate read-out beside them is named from the start.
TEST_F(FinestraTest, ToolbarButtonsShowTheirPicturesAndKeepTheirGlyphsAsNames) {
    Crea({"dorvan"});
    EXPECT_EQ(finestra->Immagine(1, 2)->accessibleName(), QString::fromUtf8("\u2193"));
    EXPECT_EQ(finestra->Immagine(5, 1)->accessibleName(), QString::fromUtf8("\u03A3"));
    int pulsanti = 0;
    for (int g = 1; g <= 5; ++g)
        for (int b = 1; b <= 7; ++b) {
            const QLabel* l = finestra->Immagine(g, b);
            if (!l) continue;
            ++pulsanti;
            EXPECT_FALSE(l->accessibleName().isEmpty()) << l->objectName().toStdString();
            const QByteArray nome = l->objectName().toLatin1();
            EXPECT_FALSE(suite::ImmagineDaTabella(ImmaginiPronte, LatoImmaginiPronte, nome.constData(), false).isNull())
                << nome.constData();
        }
    EXPECT_EQ(pulsanti, 21);
    const QWidget* lettura = finestra->PannelloBarra("Panel43");
    EXPECT_EQ(lettura->findChild<QLabel*>("Label45")->text(), "x=");
    EXPECT_EQ(lettura->findChild<QLabel*>("Label46")->text(), "y=");
}

TEST_F(FinestraTest, HandOffModeCaptionNoQuestionAndTheAnswerAtClose) {
    Crea({"dorvan", "77D"});
    EXPECT_EQ(finestra->windowTitle(), QString(" DORVAN - 9.4 - 02/2019 - Definizione geometria sezione"));
    programma->verifica.NVerticiSez1 = 3;
    finestra->SegnalaModifica();
    EXPECT_TRUE(finestra->close());
    for (const std::string& t : messaggi.testi) EXPECT_EQ(t.find("ATTENZIONE"), std::string::npos);
    EXPECT_EQ(suite::test::LeggiFile("DORVAN.SU_").substr(0, 18), "vuxdqy9901\r\n3  4\r\n");
    finestra.reset();
}

TEST_F(FinestraTest, UnsavedDataAskBeforeClosingAndTheSettingsAreWritten) {
    Crea({"dorvan"});
    finestra->SegnalaModifica();
    messaggi.risposta = suite::PulsanteAnnulla;
    EXPECT_FALSE(finestra->close());
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0].substr(0, 11), "ATTENZIONE:");
    EXPECT_EQ(messaggi.predefiniti[0], suite::PulsanteAnnulla);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_FALSE(std::filesystem::exists(NomeFileImpostazioni));

    messaggi.risposta = suite::PulsanteOK;
    EXPECT_TRUE(finestra->close());
    ASSERT_TRUE(std::filesystem::exists(NomeFileImpostazioni));
    auto letto = std::make_unique<ProgrammaDORVAN>();
    ImpostaListeMateriali(letto->materiali, letto->preferenze);
    LeggiImpostazioniDORVAN(*letto);
    EXPECT_EQ(letto->preferenze.NumeroEsecuzioni, 2);
    EXPECT_EQ(letto->preferenze.FinestraPrincipale.Width, finestra->width());
    finestra.reset();
}

TEST_F(FinestraTest, StoredMinimisedStateKeepsTheDesignBounds) {
    programma = std::make_unique<ProgrammaDORVAN>();
    Crea({"dorvan"}, false);
    programma->preferenze.FinestraPrincipale = {1, 5, 5, 300, 300};
    finestra->show();
    QApplication::processEvents();
    EXPECT_EQ(finestra->size(), QSize(800, 600));
    finestra->close();
    finestra.reset();
    Crea({"dorvan"}, false);
    programma->preferenze.FinestraPrincipale = {0, 30, 40, 900, 650};
    finestra->show();
    QApplication::processEvents();
    EXPECT_EQ(finestra->size(), QSize(900, 650));
}

TEST_F(FinestraTest, DataPaneFollowsTheChecks) {
    Crea({"dorvan"}, false);
    programma->verifica.AbilitaFessurazione = false;
    programma->verifica.AbilitaTensioniSLE = true;
    finestra->show();
    QApplication::processEvents();
    finestra->ScrollBox1Resize();
    EXPECT_TRUE(finestra->PannelloDati("Panel38")->isVisible());
    EXPECT_FALSE(finestra->PannelloDati("Panel35")->isVisible());
    EXPECT_FALSE(finestra->PannelloDati("Panel42")->isVisible());
    const QFrame* p2 = finestra->PannelloDati("Panel2");
    const QFrame* p3 = finestra->PannelloDati("Panel3");
    EXPECT_EQ(p3->y(), p2->y() + p2->height() + 4);
    EXPECT_GE(p2->width(), 380);
}

TEST_F(FinestraTest, WheelZoomsAboutTheCursor) {
    Crea({"dorvan"});
    suite::WorldWindow& w = programma->stato.FinestraGrafico1;
    w = {0, 0, 300, 200};
    const QPoint centro = finestra->PaintBox1->rect().center();
    QWheelEvent evento(QPointF(centro), QPointF(finestra->PaintBox1->mapToGlobal(centro)), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(finestra.get(), &evento);
    EXPECT_NEAR(w.width, 300 / std::pow(1.1, 1.0 / 3.0), 1e-9);
    EXPECT_NEAR(w.height, 200 / std::pow(1.1, 1.0 / 3.0), 1e-9);
}

TEST_F(FinestraTest, StatusBarShowsTheUsedUnitsAndTheFileName) {
    Crea({"dorvan"});
    suite::Condivisi().NomeFileProgetto = "/home/ingegnere/verifiche/2024/pilastro-nord.DQY";
    finestra->AggiornaBarraStato();
    const BarraStatoDORVAN& b = finestra->StatusBar1->Barra;
    EXPECT_EQ(b.Testi[1], "[cm]");
    EXPECT_EQ(b.Larghezze[2], 0);
    EXPECT_EQ(b.Larghezze[4], 0);
    EXPECT_EQ(b.Larghezze[5], 0);
    EXPECT_GT(b.Larghezze[6], 0);
    EXPECT_EQ(finestra->StatusBar1->toolTip(), QString("/home/ingegnere/verifiche/2024/pilastro-nord.DQY"));
    suite::Condivisi().NomeFileProgetto.clear();
    // Panel 8 shows the program's picture 8 px from its left edge, at the top.
    const QImage barra = finestra->StatusBar1->grab().toImage();
    const QImage immagine = finestra->StatusBar1->Image50().toImage();
    int sinistra8 = 0;
    for (int k = 0; k < 8; ++k) sinistra8 += b.Larghezze[static_cast<std::size_t>(k)];
    ASSERT_LE(sinistra8 + 8 + immagine.width(), barra.width());
    int diversi = 0, coperti = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) {
            if (qAlpha(immagine.pixel(x, y)) < 255) continue;
            ++coperti;
            if (barra.pixel(sinistra8 + 8 + x, y) != immagine.pixel(x, y)) ++diversi;
        }
    EXPECT_GT(coperti, 50);
    EXPECT_EQ(diversi, 0);
    EXPECT_EQ(barra.pixel(sinistra8 + 2, barra.height() / 2), barra.pixel(sinistra8 + 2, 1));
}

// A click on a unit opens the units dialog only while the File menu may be
// used; the download panel, once offered, opens the download page.
TEST_F(FinestraTest, StatusBarClicksOnTheUnitsAndTheDownloadPanel) {
    Crea({"dorvan"});
    QStringList indirizzi;
    finestra->ApriIndirizzo = [&indirizzi](const QUrl& u) {
        indirizzi << u.toString();
        return true;
    };
    finestra->Voce("Scaricanuovarevisione1")->setVisible(true);
    finestra->AggiornaBarraStato();
    const BarraStatoDORVAN& b = finestra->StatusBar1->Barra;
    ASSERT_EQ(b.Larghezze[7], 24);
    const auto centro = [&b](int k) {
        int x = 0;
        for (int j = 0; j < k; ++j) x += b.Larghezze[static_cast<std::size_t>(j)];
        return QPoint(x + b.Larghezze[static_cast<std::size_t>(k)] / 2, 5);
    };
    // Whatever opens modally is noted and closed.
    QStringList aperte;
    const auto click = [&](int k) {
        QTimer::singleShot(0, [&aperte] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                aperte << m->objectName();
                static_cast<QDialog*>(m)->reject();
            }
        });
        QTest::mouseClick(finestra->StatusBar1, Qt::LeftButton, {}, centro(k));
        QApplication::processEvents();
    };

    click(7);
    ASSERT_EQ(indirizzi.size(), 1);
    EXPECT_TRUE(indirizzi[0].startsWith("http://"));
    EXPECT_TRUE(indirizzi[0].endsWith("/sito_nuovo/download.php"));
    EXPECT_TRUE(aperte.isEmpty());

    messaggi.bip = 0;
    finestra->Voce("File1")->setEnabled(false);
    click(1);
    EXPECT_TRUE(aperte.isEmpty());
    EXPECT_EQ(messaggi.bip, 1);

    finestra->Voce("File1")->setEnabled(true);
    click(1);
    EXPECT_EQ(aperte, QStringList{"frmUnita"});
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(suite::Impostazioni().PaginaUnita, 1);
}

// "Stampa grafico" asks for the printer first and titles the job; a cancelled
// dialog, or a printer that cannot start, prints nothing.
TEST_F(FinestraTest, PrintingTheDrawingShowsThePrinterDialogFirst) {
    Crea({"dorvan"});
    const QString pdf = QString::fromStdString((cartella.Percorso() / "grafico.pdf").string());
    suite::QtGraphDevices& d = finestra->Dispositivi();
    struct Caso {
        const char* nome;
        bool conferma;    // the set-up dialog is confirmed
        bool stampante;   // the printer chosen can start a job
        bool stampato;
        std::size_t messaggi;
    };
    const Caso casi[] = {
        {"cancelled", false, true, false, 0},
        {"no printer available", true, false, false, 1},
        {"confirmed", true, true, true, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QFile::remove(pdf);
        messaggi.testi.clear();
        int dialoghi = 0;
        d.printerDialog = [&](QPrinter& p) {
            ++dialoghi;
            p.setDocName(QString());
            if (c.stampante) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(pdf);
            } else {
                // A print queue that is not there, as with the print system
                // stopped; no file to fall back on.
                p.setOutputFileName(QString());
                p.setOutputFormat(QPrinter::NativeFormat);
                p.setPrinterName(QStringLiteral("no printer of this name"));
            }
            return c.conferma;
        };
        finestra->Voce("Stampagrafico1")->trigger();
        EXPECT_EQ(dialoghi, 1);
        EXPECT_EQ(QFileInfo(pdf).size() > 500, c.stampato);
        EXPECT_EQ(messaggi.testi.size(), c.messaggi);
        EXPECT_EQ(d.printer()->docName(), c.stampato ? QStringLiteral("grafico input DORVAN") : QString());
    }
}

TEST_F(FinestraTest, CheckFileOfTheCommandLineFillsTheTablesAndTheStatusBar) {
    // A check file with two casts and bars, opened from the command line.
    {
        auto p = std::make_unique<ProgrammaDORVAN>();
        ImpostaListeMateriali(p->materiali, p->preferenze);
        InizializzaVerifica(*p);
        DatiVerifica& v = p->verifica;
        v.NVerticiSez1 = 4;
        const double x[] = {0, 30, 30, 0}, y[] = {0, 0, 50, 50};
        for (int i = 1; i <= 4; ++i) {
            v.XVerticiSez1[i] = x[i - 1];
            v.YVerticiSez1[i] = y[i - 1];
        }
        v.AbilitaSezione2 = true;
        v.NVerticiSez2 = 4;
        const double x2[] = {-20, 50, 50, -20}, y2[] = {50, 50, 62, 62};
        for (int i = 1; i <= 4; ++i) {
            v.XVerticiSez2[i] = x2[i - 1];
            v.YVerticiSez2[i] = y2[i - 1];
        }
        v.NArmatureA = 4;
        v.ArmatureA[1] = {4, 4, 3.14, 20, 1};
        v.ArmatureA[2] = {26, 4, 3.14, 20, 1};
        v.ArmatureA[3] = {26, 46, 2.01, 16, 1};
        v.ArmatureA[4] = {4, 46, 2.01, 16, 1};
        ASSERT_TRUE(ScriviFileVerifica(v, "pilastro.DQY"));
    }
    Crea({"dorvan", "pilastro.DQY"}, false);
    finestra->resize(1100, 700);
    finestra->show();
    QApplication::processEvents();
    finestra->ZoomEstensione1Click();
    QApplication::processEvents();
    suite::test::SaveGrab(finestra.get(), "dorvan", "main_window");
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "pilastro.DQY");
    EXPECT_EQ(programma->verifica.NArmatureA, 4);
    EXPECT_EQ(finestra->StatusBar1->Barra.Testi[0], "pilastro.DQY");
    // Each table shows the file's rows: x and y of every vertex, x, y and the
    // size of every bar (one bar of a diameter reads "D" and the diameter).
    const auto numero = [](suite::StringGrid* g, int c, int r) { return g->Cell(c, r).replace(',', '.').toDouble(); };
    struct Riga {
        double x, y;
        const char* misura;
    };
    const struct {
        CodiceTabella tabella;
        std::vector<Riga> righe;
    } tabelle[] = {
        {TabellaVertici1, {{0, 0, nullptr}, {30, 0, nullptr}, {30, 50, nullptr}, {0, 50, nullptr}}},
        {TabellaVertici2, {{-20, 50, nullptr}, {50, 50, nullptr}, {50, 62, nullptr}, {-20, 62, nullptr}}},
        {TabellaArmatureA, {{4, 4, "D20"}, {26, 4, "D20"}, {26, 46, "D16"}, {4, 46, "D16"}}},
    };
    for (const auto& t : tabelle) {
        suite::StringGrid* g = finestra->Dati->Griglia(t.tabella);
        ASSERT_NE(g, nullptr) << t.tabella;
        for (std::size_t i = 0; i < t.righe.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            EXPECT_DOUBLE_EQ(numero(g, 1, r), t.righe[i].x) << "table " << t.tabella << ", row " << r;
            EXPECT_DOUBLE_EQ(numero(g, 2, r), t.righe[i].y) << "table " << t.tabella << ", row " << r;
            if (t.righe[i].misura) {
                EXPECT_EQ(g->Cell(3, r), QString(t.righe[i].misura)) << "row " << r;
            }
        }
    }
}

// The splitter between the data pane and the drawing, over the program's starts.

TEST_F(InstalledProgram, TheDataPaneKeepsItsWidthOverThreeStartsMaximised) {
    // Start, maximise, quit; three times: the data pane keeps its share of
    // the splitter, also at the normal size afterwards.
    double rapporto = 0;
    for (int avvio = 1; avvio <= 3; ++avvio) {
        Avvia();
        if (avvio == 1) rapporto = programma->preferenze.RapportoPannelloDati;
        EXPECT_NEAR(programma->preferenze.RapportoPannelloDati, rapporto, 1e-9) << avvio;
        finestra->showMaximized();
        QApplication::processEvents();
        const int utile = finestra->Splitter1->width() - finestra->Splitter1->handleWidth();
        EXPECT_NEAR(finestra->Panel57->width(), rapporto * utile, 1.5) << avvio;
        Chiudi();
    }
    Avvia();
    finestra->showNormal();
    finestra->resize(800, 600);
    QApplication::processEvents();
    const int utile = finestra->Splitter1->width() - finestra->Splitter1->handleWidth();
    EXPECT_NEAR(finestra->Panel57->width(), rapporto * utile, 1.5);
    EXPECT_GT(finestra->Panel57->width(), 300);
}

TEST_F(InstalledProgram, TheSplitterFlagsTheDrawingWhileDraggedAndBevelsBelowTheMinimum) {
    Avvia();
    QSplitterHandle* maniglia = finestra->Splitter1->handle(1);
    const QPoint centro = maniglia->rect().center();
    QTest::mousePress(maniglia, Qt::LeftButton, {}, centro);
    EXPECT_TRUE(programma->stato.VistaInMovimento);
    // Dragged almost to the right edge: the data pane below its 40 pixels.
    const int destra = finestra->Splitter1->width() - maniglia->x() - 10;
    QMouseEvent muovi(QEvent::MouseMove, QPointF(centro + QPoint(destra, 0)),
                      maniglia->mapToGlobal(QPointF(centro + QPoint(destra, 0))), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(maniglia, &muovi);
    QTest::mouseRelease(maniglia, Qt::LeftButton, {}, centro + QPoint(destra, 0));
    QApplication::processEvents();
    EXPECT_LT(finestra->Panel57->width(), PannelliDatiDORVAN::MinimoPannelloDati);
    EXPECT_TRUE(maniglia->property("smussata").toBool());
    EXPECT_FALSE(programma->stato.VistaInMovimento);
}

}  // namespace
}  // namespace dorvan
