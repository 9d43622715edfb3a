// The recalculation driver in the running program: the main window, the
// results window and the engine through the driver's adapter.
#include "kolv/results/gui/FinestreCalcolo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <memory>

#include "foundation/GeneralProc.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/gui/StatusBarKOLV.h"
#include "kolv/input/InputKOLVBarra.h"
#include "kolv/results/gui/OutputKOLV.h"
#include "tests/foundation/Supporto.h"

namespace kolv {
namespace {

TEST(FinestreCalcolo, VerificaRunsTheCalculationAndReportsItsMessages) {
    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati messaggi;
    suite::test::AzzeraImpostazioni();
    auto programma = std::make_unique<ProgrammaKOLV>();
    ServiziKOLV servizi;
    auto input = std::make_unique<TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{"kolv"});
    auto calcolo = std::make_unique<CalcoloKOLV>();
    RisultatiDiagrammi risultati;
    risultati.Verifiche = &calcolo->Verifiche;
    TfrmOutputKOLV output(*programma, risultati);
    FinestreCalcolo driver(*programma, *calcolo, *input, output, nullptr);
    input->AggiornaCalcoloSeam = [&driver] { driver.AggiornaCalcolo(); };
    input->show();
    QApplication::processEvents();

    // The new project: the engine's messages fill the list and the panel
    // takes their height; the results open only on a complete calculation.
    const int bip = messaggi.bip;
    input->Verifica2Click();
    const int n = input->ListBox1->count();
    ASSERT_GT(n, 0);
    EXPECT_EQ(output.isVisible(), calcolo->ModelliGenerati && calcolo->CalcoloCompleto);
    EXPECT_FALSE(programma->stato.VerificaRichiesta);
    EXPECT_FALSE(programma->stato.CalcoloInCorso);
    EXPECT_TRUE(input->Panel10->isVisible());
    EXPECT_EQ(input->Panel10->height(), n >= 5 ? 56 : n * 13 + 4);
    EXPECT_EQ(input->Label1->text().toStdString(), std::to_string(n) + " messaggi");
    EXPECT_EQ(messaggi.bip, bip + 1);
    // The indicator's corner: the status bar's width less panels 8 and 9, plus 3.
    const auto& larghezze = input->StatusBar1->Barra.Larghezze;
    EXPECT_EQ(driver.Stato.OrigineAvanzamentoX, input->StatusBar1->width() - larghezze[8] - larghezze[9] + 3);
    EXPECT_EQ(driver.Stato.OrigineAvanzamentoY, 3);
    input->hide();
}

}  // namespace
}  // namespace kolv
