// The model and general-data dialogs opened from the slab program's window.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "foundation/Initiera.h"
#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/gui/ComandiDati.h"
#include "wolb/gui/DatiGenerali.h"
#include "wolb/gui/InputWOLB.h"

namespace wolb {
namespace {

// Opens the slab program's data dialogs through the window's own menu actions and checks what
// reaches the project and the analysis. The fixture creates one dialog per entry of DialoghiDati
// and gives it to the window under that entry's command, while callbacks in servizi count the
// analyses and the marked points. Triggering a command returns only after its dialog closes, so
// each test first queues a zero-delay timer that fills in and closes the dialog from inside its
// event loop.
class ComandiDati : public ::testing::Test {
protected:
    void SetUp() override {
        // The working directory belongs to the whole process, so TearDown must put the old one
        // back for later tests.
        vecchia = std::filesystem::current_path();
        std::filesystem::current_path(cartella.Percorso());
        programma = std::make_unique<ProgrammaWOLB>();
        servizi.EseguiAnalisi = [this] { ++analisi; };
        servizi.EvidenziaPunto = [this](double, double) { ++punti; };
        finestra = std::make_unique<TfrmInputWOLB>(*programma, servizi, std::vector<std::string>{"wolb"});
        serviziModello = finestra->ServiziModello();
        for (const DialogoDati& d : DialoghiDati) {
            // Table order matters: Dialogo() pairs dialoghi[i] with DialoghiDati[i].
            dialoghi.push_back(CreaDialogoDati(d.forma, *programma, serviziModello));
            ASSERT_TRUE(dialoghi.back()) << d.forma;
            finestra->ImpostaDialogo(d.voce, *dialoghi.back());
        }
        finestra->show();
    }
    void TearDown() override {
        // Dialogs go before the window whose services they were built on; programma, used by both,
        // is a member and outlives them.
        dialoghi.clear();
        finestra.reset();
        std::filesystem::current_path(vecchia);
    }
    QDialog& Dialogo(const char* forma) {
        for (std::size_t i = 0; i < DialoghiDati.size(); ++i)
            if (std::string(DialoghiDati[i].forma) == forma) return *dialoghi[i];
        // An unknown name throws, so a test never casts the wrong dialog.
        throw std::runtime_error(forma);
    }

    suite::test::CartellaProva cartella;
    std::filesystem::path vecchia;
    suite::test::RegistroMessaggi messaggi;
    ServiziWOLB servizi;
    ServiziDialoghiVOMA serviziModello;
    std::unique_ptr<ProgrammaWOLB> programma;
    std::unique_ptr<TfrmInputWOLB> finestra;
    std::vector<std::unique_ptr<QDialog>> dialoghi;
    int analisi = 0;
    int punti = 0;
};

TEST_F(ComandiDati, TheNodesCommandOpensTheDialogAndRefreshesTheAnalysisOnOk) {
    auto& nodi = static_cast<TfrmNodiHESK&>(Dialogo("TfrmNodiHESK"));
    InputMode modo = InputMode::Normal;
    bool visibile = false;
    QTimer::singleShot(0, &nodi, [&] {
        visibile = nodi.isVisible();
        // Read while the dialog is open, because the mode is Normal again once trigger() returns.
        modo = finestra->ModoInput();
        nodi.StringGrid1->SetCurrent(1, 1);
        nodi.Button3->click();
        nodi.StringGrid1->SetCell(1, 1, QStringLiteral("2.5"));
        nodi.StringGrid1->SetCell(2, 1, QStringLiteral("4"));
        // Follows both SetCell calls, so the marker lands on the finished point (2.5, 4).
        nodi.StringGrid1->SetCurrent(2, 1);
        nodi.Button1->click();
    });
    finestra->Voce("Nodievincoli1")->trigger();
    EXPECT_TRUE(visibile);
    EXPECT_EQ(modo, InputMode::ModelDataDialog);
    EXPECT_EQ(finestra->ModoInput(), InputMode::Normal);
    ASSERT_EQ(programma->progetto.NumNodi, 1);
    // Nodes count from 1, so the single node is at index 1.
    EXPECT_EQ(programma->progetto.NodoX[1], 2.5);
    EXPECT_EQ(analisi, 1);
    // Through the window's seam: the new empty row marks (0, 0), the next click
    // erases that marker and marks (2.5, 4).
    EXPECT_EQ(punti, 3);
}

TEST_F(ComandiDati, ACancelledDialogRefreshesNothing) {
    auto& dati = static_cast<TfrmDatiGenWOLB&>(Dialogo("TfrmDatiGenWOLB"));
    QTimer::singleShot(0, &dati, [&] {
        dati.Edit4->setText(QStringLiteral("123"));
        dati.Button2->click();
    });
    finestra->Voce("Datigenerali2")->trigger();
    EXPECT_EQ(analisi, 0);
    // Holds only while the starting value differs from the 123 typed above.
    EXPECT_NE(programma->progetto.DatiGeneraliPiastra[5], 123);
    for (const DialogoDati& d : DialoghiDati) EXPECT_NE(finestra->Voce(d.voce), nullptr) << d.voce;
}

}  // namespace
}  // namespace wolb
