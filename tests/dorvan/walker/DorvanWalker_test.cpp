// Every window of the section program opened from its menus, toolbar and
// popup menus on a sample column section, checked as a user sees it and
// closed again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QUrl>
#include <memory>

#include "../../foundation/Supporto.h"
#include "dorvan/core/FileVerifica.h"
#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "foundation/GeneralProc.h"
#include "tests/support/Walker.h"

namespace dorvan::test {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::MessaggiRegistrati;

class DorvanWalker : public ::testing::Test {
protected:
    void SetUp() override {
        // The sample: a 30 x 50 column with a flange cast over it and four bars.
        auto p = std::make_unique<ProgrammaDORVAN>();
        ImpostaListeMateriali(p->materiali, p->preferenze);
        InizializzaVerifica(*p);
        DatiVerifica& v = p->verifica;
        v.NVerticiSez1 = 4;
        const double x[] = {0, 30, 30, 0}, y[] = {0, 0, 50, 50};
        for (int i = 1; i <= 4; ++i) v.XVerticiSez1[i] = x[i - 1], v.YVerticiSez1[i] = y[i - 1];
        v.AbilitaSezione2 = true;
        v.NVerticiSez2 = 4;
        const double x2[] = {-20, 50, 50, -20}, y2[] = {50, 50, 62, 62};
        for (int i = 1; i <= 4; ++i) v.XVerticiSez2[i] = x2[i - 1], v.YVerticiSez2[i] = y2[i - 1];
        v.NArmatureA = 4;
        v.ArmatureA[1] = {4, 4, 3.14, 20, 1};
        v.ArmatureA[2] = {26, 4, 3.14, 20, 1};
        v.ArmatureA[3] = {26, 46, 2.01, 16, 1};
        v.ArmatureA[4] = {4, 46, 2.01, 16, 1};
        ASSERT_TRUE(ScriviFileVerifica(v, "pilastro.DQY"));
        suite::test::AzzeraImpostazioni();

        programma = std::make_unique<ProgrammaDORVAN>();
        ASSERT_TRUE(AvvioDatiDORVAN(*programma, {"dorvan", "pilastro.DQY"}));
        finestra = std::make_unique<TfrmInputNDORVAN>(*programma);
        finestra->ScegliFile = [](bool, const std::string&) { return std::string(); };
        finestra->ApriIndirizzo = [](const QUrl&) { return true; };
        finestra->show();
        QApplication::processEvents();
        campione = programma->verifica;
    }
    void TearDown() override {
        programma->stato.ModoModulo = true;  // close without a question
        finestra->close();
        finestra.reset();
        suite::test::AzzeraImpostazioni();
    }
    // The check as its file holds it.
    std::string Istantanea() {
        const bool esito = suite::Condivisi().EsitoOK;
        DatiVerifica copia = programma->verifica;
        ScriviFileVerifica(copia, "copia.DQY");
        suite::Condivisi().EsitoOK = esito;
        return suite::test::LeggiFile("copia.DQY");
    }

    CartellaTemporanea cartella;
    MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaDORVAN> programma;
    std::unique_ptr<TfrmInputNDORVAN> finestra;
    DatiVerifica campione;
};

TEST_F(DorvanWalker, EveryDialog) {
    suite::test::WalkerTables tabelle;
    // Every command of the menus, the toolbar and the popup menus that opens a window.
    tabelle.opens = {
        {"Unitadimisura2", "suite::TfrmUnita"},
        {"Grigliadisegno1", "dorvan::TfrmGriglia"},
        {"Sceltacolori1", "dorvan::TfrmColoriNDORVAN"},
        {"Miscellanea1", "dorvan::TfrmMiscellaneaNDORVAN"},
        {"Inseriscimagliaarmature1", "dorvan::TfrmAutoArm"},
        {"Info1", "suite::TfrmInfo"},
        {"Parametri sezione", "sections::TfrmZurivovBozza"},
        {"Relazionedicalcolo1", "dorvan::TfrmStampeKESTRO"},
        {"Propriet1", "dorvan::TfrmPropEti"},
    };
    tabelle.notTriggered = {
        {"UscireQuit1", "quits the program"},
    };
    tabelle.skippedWindows = {
    };
    tabelle.messagesExpected = {
        {"Calcolo2", "the sample carries no load: the calculation says its data are not enough"},
        {"Stampa tutto il testo", "on a machine without a printer the preview says printing cannot start"},
        {"Grafico6", "on a machine without a printer the SLE graph's print says printing cannot start"},
        {"Grafico7", "on a machine without a printer the text's print says printing cannot start"},
    };
    suite::test::WalkEveryCommand({"dorvan", finestra.get(), [this] { return Istantanea(); },
                                   [this] {
                                       programma->verifica = campione;
                                       finestra->update();
                                   }},
                                  tabelle);
}

}  // namespace
}  // namespace dorvan::test
