// The data dialogs opened from the main window's menu: a confirmed dialog runs
// the refresh and marks the project unsaved, a cancelled one runs nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "foundation/GeneralProc.h"
#include "kolv/dialogs/DialoghiKOLV.h"
#include "kolv/dialogs/GeomPref.h"
#include "kolv/gui/InputKOLV.h"
#include "tests/foundation/Supporto.h"

namespace kolv {
namespace {

class MostraDialogoTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        programma = std::make_unique<ProgrammaKOLV>();
        finestra = std::make_unique<TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{"kolv"});
        dialoghi = std::make_unique<DialoghiKOLV>(*programma, finestra.get());
        finestra->MostraDialogo = [this](const std::string& f, int tag) { return dialoghi->MostraDialogo(f, tag); };
        finestra->AggiornaCalcoloSeam = [this] { ++ricalcoli; };
        finestra->show();
        QApplication::processEvents();
        programma->progetto.NPref = 1;
        programma->progetto.NTrattiPref[1] = 1;
        programma->progetto.XTrattoPref[1][1] = {0, 10};
        finestra->AbilitaMenu(true);
        ASSERT_TRUE(finestra->Voce("Prefabbricati1")->isEnabled());
        programma->stato.DatiSalvati = true;
        ricalcoli = 0;  // what the window's start-up ran
    }
    void TearDown() override {
        dialoghi.reset();
        finestra->hide();
        finestra.reset();
    }
    /// Runs the menu command while `azione` acts on the open modal dialog.
    void Comando(const char* voce, std::function<void(TfrmGeomPref&)> azione) {
        bool eseguita = false;
        QTimer::singleShot(0, [this, azione, &eseguita] {
            eseguita = true;
            azione(*dialoghi->frmGeomPref);
        });
        finestra->Voce(voce)->trigger();
        EXPECT_TRUE(eseguita);
    }

    suite::test::MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaKOLV> programma;
    ServiziKOLV servizi;
    std::unique_ptr<TfrmInputKOLV> finestra;
    std::unique_ptr<DialoghiKOLV> dialoghi;
    int ricalcoli = 0;
};

TEST_F(MostraDialogoTest, CancelEscAndCloseRunNoRefresh) {
    const std::function<void(TfrmGeomPref&)> chiusure[3] = {
        [](TfrmGeomPref& d) { QTest::mouseClick(d.Button2, Qt::LeftButton); },
        [](TfrmGeomPref& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](TfrmGeomPref& d) { d.close(); },
    };
    for (const auto& chiudi : chiusure) {
        Comando("Prefabbricati1", [&](TfrmGeomPref& d) {
            d.Edit1->setText("cambiato");
            chiudi(d);
        });
        EXPECT_EQ(ricalcoli, 0);
        EXPECT_TRUE(programma->stato.DatiSalvati);
        EXPECT_EQ(programma->progetto.NomePref[1], "");
    }
}

TEST_F(MostraDialogoTest, ConfirmedGeometryRecalculatesAndMarksUnsaved) {
    Comando("Prefabbricati1", [](TfrmGeomPref& d) {
        d.Edit1->setText("nuova");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(programma->progetto.NomePref[1], "nuova");
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);
    // The supports check derived the beam's length.
    EXPECT_EQ(programma->progetto.LunghezzaPref[1], 10);
}

}  // namespace
}  // namespace kolv
