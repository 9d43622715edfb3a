#include "kolv/linked/CollegamentoKOLV.h"

#include <gtest/gtest.h>

#include "tests/support/Attesa.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "foundation/Messaggi.h"
#include "kolv_project_helpers.h"

namespace kolv {
namespace {

namespace fs = std::filesystem;

using test::LeggiByte;
using test::ScriviByte;

/// A host window (a handle of this process) and a linked program attached to
/// a main window, in a scratch working folder.
class CollegamentoQt : public ::testing::Test {
protected:
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        ASSERT_TRUE(cartella_.isValid());
        precedente_ = fs::current_path();
        fs::current_path(cartella_.path().toStdString());
        ASSERT_TRUE(ospite_.listening());
        programma_ = test::ProgrammaAvviato();
        StatoKOLV& s = programma_->stato;
        s.ModoCollegato = true;
        s.FinestraOspite = ospite_.handle();
        s.PrimoArgomento = std::to_string(ospite_.handle()) + "P";
        collegamento_ = std::make_unique<CollegamentoKOLV>(*programma_);
        collegamento_->LeggiJWX = [](const std::string&) { return true; };
        // What the main window does with the commands, in order.
        collegamento_->RidisegnaVista = [this](int vista) { azioni_.push_back("vista" + std::to_string(vista)); };
        collegamento_->AbilitaMenuFinestra = [this](bool si) { azioni_.push_back(si ? "menu" : "no menu"); };
        collegamento_->AggiornaCalcoloFinestra = [this] { azioni_.push_back("calcolo"); };
        collegamento_->AggiornaToolBarFinestra = [this] { azioni_.push_back("toolbar"); };
        collegamento_->AggiornaBarraStatoFinestra = [this] { azioni_.push_back("barra"); };
        collegamento_->Halt = [this] { ++halt_; };
    }
    void TearDown() override { fs::current_path(precedente_); }

    std::string Base() const { return programma_->stato.PrimoArgomento; }
    /// Writes a command and makes the program's window repaint, as the host does.
    void Invia(const std::string& parola) {
        ScriviByte(Base() + ".GU_", "vuxmervkqv0809\r\n" + parola + "\r\n");
        ASSERT_TRUE(platform::PostPaintMessage(collegamento_->HandleFinestra()));
    }
    bool Preso() const { return !fs::exists(Base() + ".GU_"); }
    /// Sends a command and waits until the program has taken it.
    void Esegui(const std::string& parola) {
        Invia(parola);
        ATTENDI_VERO(Preso(), 5000);
    }
    /// Attaches the main window and shows it.
    void Apri(QMainWindow& finestra) {
        collegamento_->Collega(&finestra);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    }

    QTemporaryDir cartella_;
    fs::path precedente_;
    platform::WindowHandle ospite_;
    std::unique_ptr<ProgrammaKOLV> programma_;
    std::unique_ptr<CollegamentoKOLV> collegamento_;
    test::RegistroMessaggi messaggi_;
    std::vector<std::string> azioni_;
    int halt_ = 0;
};

TEST_F(CollegamentoQt, HandshakeThenCommandsArriveEvenWhileHidden) {
    QSignalSpy paint(&ospite_, &platform::WindowHandle::paintRequested);
    ScriviByte(Base() + ".GU_", "vuxmervkqv0809\r\nd\r\n");
    ASSERT_TRUE(collegamento_->AvvioCollegato());
    EXPECT_EQ(LeggiByte(Base() + ".SU_"),
              "vuxmervkqv0809\r\n" + std::to_string(collegamento_->HandleFinestra()) + "\r\n");
    ATTENDI_UGUALE(paint.count(), 1, 5000);

    QMainWindow finestra;
    collegamento_->Collega(&finestra);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));

    Invia("n");
    ATTENDI_VERO(Preso(), 5000);
    EXPECT_FALSE(finestra.isVisible());

    // Hidden, the window paints no more: the host's message alone brings the next command.
    Invia("m");
    ATTENDI_VERO(Preso(), 5000);
    EXPECT_TRUE(finestra.isVisible());

    Invia("c");
    ATTENDI_VERO(Preso(), 5000);
    EXPECT_EQ(LeggiByte(Base() + ".SU_"), "vuxmervkqv0809\r\n*\r\n");
    ATTENDI_UGUALE(paint.count(), 2, 5000);
    EXPECT_TRUE(programma_->stato.ChiusuraConsentita);
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_EQ(halt_, 0);
}

TEST_F(CollegamentoQt, APaintOfTheMainWindowPollsTheCommandFile) {
    QMainWindow finestra;
    collegamento_->Collega(&finestra);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    ScriviByte(Base() + ".GU_", "vuxmervkqv0809\r\nn\r\n");
    finestra.update();
    ATTENDI_VERO(Preso(), 5000);
    EXPECT_FALSE(finestra.isVisible());
}

TEST_F(CollegamentoQt, HideClosesAModalDialogAndHidesTheOtherWindows) {
    QMainWindow finestra, risultati;
    collegamento_->Collega(&finestra);
    finestra.show();
    risultati.show();
    QDialog dialogo(&finestra);
    int esito = -1;
    QTimer::singleShot(0, [this] { Invia("n"); });
    esito = dialogo.exec();  // the command is taken inside the dialog's loop
    EXPECT_EQ(esito, QDialog::Rejected);
    EXPECT_TRUE(Preso());
    EXPECT_FALSE(risultati.isVisible());
    EXPECT_FALSE(finestra.isVisible());
}

TEST_F(CollegamentoQt, WindowStateCommandsReachTheMainAndTheVisibleOutputWindows) {
    QMainWindow finestra, risultati, nascosta;
    collegamento_->Collega(&finestra);
    finestra.show();
    risultati.show();
    QDialog dialogo(&finestra);
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    const struct {
        const char* parola;
        Qt::WindowState stato;
    } casi[] = {{"wsi", Qt::WindowMinimized}, {"wsa", Qt::WindowMaximized}, {"wsn", Qt::WindowNoState}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.parola);
        Esegui(c.parola);
        EXPECT_EQ(finestra.windowState(), c.stato);
        EXPECT_EQ(risultati.windowState(), c.stato);
        EXPECT_EQ(dialogo.windowState(), Qt::WindowNoState);
        EXPECT_EQ(nascosta.windowState(), Qt::WindowNoState);
        EXPECT_FALSE(nascosta.isVisible());  // a hidden window is left hidden
    }
    EXPECT_EQ(halt_, 0);
}

TEST_F(CollegamentoQt, StateCommandsLeaveAHiddenProgramHidden) {
    QMainWindow finestra;
    Apri(finestra);
    Esegui("n");
    Esegui("wsa");
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_EQ(finestra.windowState(), Qt::WindowMaximized);
    Esegui("m");
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_TRUE(finestra.isMaximized());
}

TEST_F(CollegamentoQt, NewDataRepaintTheViewsAndRecalculateBeforeTheScheme) {
    QMainWindow finestra;
    collegamento_->Collega(&finestra);
    collegamento_->LeggiJWX = [this](const std::string&) {
        programma_->progetto.NPref = 0;
        return true;
    };
    Esegui("d");
    EXPECT_EQ(azioni_, (std::vector<std::string>{"vista1", "vista2", "menu", "calcolo", "vista3"}));
    EXPECT_FALSE(fs::exists(Base() + ".SU_"));  // no reply
}

TEST_F(CollegamentoQt, DetachShowsTheWindowAsAnOrdinaryProgram) {
    QMainWindow finestra;
    collegamento_->Collega(&finestra);
    Esegui("n");
    azioni_.clear();
    Esegui("sg");
    EXPECT_TRUE(finestra.isVisible());
    EXPECT_EQ(azioni_, (std::vector<std::string>{"menu", "toolbar", "barra"}));
    const StatoKOLV& s = programma_->stato;
    EXPECT_FALSE(s.ModoCollegato);
    EXPECT_FALSE(s.DatiSalvati);  // a later close asks about the data
    ASSERT_EQ(messaggi_.testi.size(), 1u);
    EXPECT_NE(messaggi_.testi[0].find(" (handle " + std::to_string(collegamento_->HandleFinestra()) + ")"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(Base() + ".SU_"));
}

TEST_F(CollegamentoQt, ChangeNotificationHaltsWhenTheHostWindowIsGone) {
    QSignalSpy paint(&ospite_, &platform::WindowHandle::paintRequested);
    collegamento_->NotificaModifica();
    EXPECT_EQ(LeggiByte(Base() + ".SU_"), "vuxmervkqv0809\r\n+\r\n");
    ATTENDI_UGUALE(paint.count(), 1, 5000);
    EXPECT_EQ(halt_, 0);

    {
        platform::WindowHandle scomparso;
        programma_->stato.FinestraOspite = scomparso.handle();
    }
    collegamento_->NotificaModifica();
    EXPECT_EQ(halt_, 1);
    EXPECT_TRUE(messaggi_.testi.empty());
}

}  // namespace
}  // namespace kolv
