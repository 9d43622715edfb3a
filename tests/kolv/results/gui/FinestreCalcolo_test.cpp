// The recalculation driver in the running program: the main window, the
// results window and the engine through the driver's adapter.
#include "kolv/results/gui/FinestreCalcolo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <cmath>
#include <memory>

#include "foundation/GeneralProc.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/gui/StatusBarKOLV.h"
#include "kolv/input/InputKOLVBarra.h"
#include "kolv/results/gui/OutputKOLV.h"
#include "tests/foundation/Supporto.h"

namespace kolv {
namespace {

struct Calcolo : ::testing::Test {
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        programma = std::make_unique<ProgrammaKOLV>();
        input = std::make_unique<TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{"kolv"});
        calcolo = std::make_unique<CalcoloKOLV>();
        output = std::make_unique<TfrmOutputKOLV>(*programma, risultati);
        driver = std::make_unique<FinestreCalcolo>(*programma, *calcolo, *input, *output, nullptr);
        input->AggiornaCalcoloSeam = [this] { driver->AggiornaCalcolo(); };
        input->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        output->hide();
        input->hide();
    }

    /// A 30 x 60 precast beam of length L on its ends with four straight
    /// strands: its own weight is the only load.
    void TraveSempliceConTrefoli(double L) {
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 1;
        p.NTrattiPref[1] = 1;
        p.NVerticiPref[1] = 4;
        p.XTrattoPref[1][1] = {0, L};
        const PointYZ v[] = {{-15, 0}, {-15, 60}, {15, 60}, {15, 0}};
        for (int i = 0; i < 4; ++i) p.VerticiPref[1][1][i + 1] = v[i];
        p.XInizioPref[1] = 0;
        p.LunghezzaPref[1] = L;
        p.EstensioniModello[EstMinX] = 0;
        p.EstensioniModello[EstMaxX] = L;
        p.NAppoggi = 2;
        p.XAppoggio[1] = 0, p.XAppoggio[2] = L;
        p.VincoloAppoggio[1] = {true, true, false};
        p.VincoloAppoggio[2] = {false, true, false};
        p.CalcestruzzoPref.E = 300000;
        p.CalcestruzzoPref.UnitWeight = 0.0025;
        p.CalcestruzzoPref.Rck = 4000, p.CalcestruzzoPref.Rckj = 3000, p.CalcestruzzoPref.SafetyFactor = 1.5;
        p.AcciaioLento = {.Name = "B450C", .Fyk = 45000, .E = 2e7, .N = 15, .SafetyFactor = 1.15};
        p.NAcciaiPrec = 1;
        p.AcciaioPrec[1].Fp1k = 160000, p.AcciaioPrec[1].E = 1.95e7, p.AcciaioPrec[1].SafetyFactor = 1.15;
        p.NPuntiCampione = 2;
        p.XPuntoCampione[1] = 0, p.XPuntoCampione[2] = L;
        p.MascheraTrefoliPref[1].NLivelliMaschera = 1;
        p.MascheraTrefoliPref[1].YLivello[1] = 10;
        p.NGruppiTrefoli[1] = 1;
        p.GruppoTrefoli[1][1].Area = 1;
        p.GruppoTrefoli[1][1].InitialStress = 10000;
        p.GruppoTrefoli[1][1].Material = 1;
        p.GruppoTrefoli[1][1].StrandType = "T15";
        p.LivelliTrefoli[1].Gruppi[1][1].Strands = 4;
    }

    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaKOLV> programma;
    ServiziKOLV servizi;
    std::unique_ptr<TfrmInputKOLV> input;
    std::unique_ptr<CalcoloKOLV> calcolo;
    RisultatiDiagrammi risultati;
    std::unique_ptr<TfrmOutputKOLV> output;
    std::unique_ptr<FinestreCalcolo> driver;
};

TEST_F(Calcolo, VerificaRunsTheCalculationAndReportsItsMessages) {
    // The new project: the engine's messages fill the list and the panel
    // takes their height; the results open only on a complete calculation.
    const int bip = messaggi.bip;
    input->Verifica2Click();
    const int n = input->ListBox1->count();
    ASSERT_GT(n, 0);
    EXPECT_EQ(output->isVisible(), calcolo->ModelliGenerati && calcolo->CalcoloCompleto);
    EXPECT_FALSE(programma->stato.VerificaRichiesta);
    EXPECT_FALSE(programma->stato.CalcoloInCorso);
    EXPECT_TRUE(input->Panel10->isVisible());
    EXPECT_EQ(input->Panel10->height(), n >= 5 ? 56 : n * 13 + 4);
    EXPECT_EQ(input->Label1->text().toStdString(), std::to_string(n) + " messaggi");
    EXPECT_EQ(messaggi.bip, bip + 1);
    // The indicator's corner: the status bar's width less panels 8 and 9, plus 3.
    const auto& larghezze = input->StatusBar1->Barra.Larghezze;
    EXPECT_EQ(driver->Stato.OrigineAvanzamentoX, input->StatusBar1->width() - larghezze[8] - larghezze[9] + 3);
    EXPECT_EQ(driver->Stato.OrigineAvanzamentoY, 3);
}

TEST_F(Calcolo, CheckCommandRunsTheWholeCalculationThroughTheDriver) {
    TraveSempliceConTrefoli(1000);
    // A change of data: the phase models only.
    input->AggiornaCalcolo();
    EXPECT_TRUE(calcolo->ModelliGenerati);
    EXPECT_FALSE(calcolo->CalcoloCompleto);
    EXPECT_FALSE(output->isVisible());
    // The check command: every stage, down to the envelopes.
    input->Voce("Verifica2")->trigger();
    EXPECT_TRUE(calcolo->CalcoloCompleto);
    EXPECT_FALSE(programma->stato.VerificaRichiesta);
    EXPECT_FALSE(programma->stato.CalcoloInCorso);
    EXPECT_GT(calcolo->Verifiche.NPuntiFase2, 0);
    EXPECT_GT(calcolo->Diagrammi.TempiDiagramma[0].N, 0);
    // The messages of the run (the template has no web data) in the panel.
    const int n = input->ListBox1->count();
    ASSERT_GT(n, 0);
    EXPECT_EQ(input->Label1->text(), QString::number(n) + " messaggi");
}

}  // namespace
}  // namespace kolv
