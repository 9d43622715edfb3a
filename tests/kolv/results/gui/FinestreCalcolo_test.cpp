// The recalculation driver in the running program: the main window, the
// results window and the engine through the driver's adapter.
#include "kolv/results/gui/FinestreCalcolo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>
#include <cstdio>
#include <QTextEdit>
#include <filesystem>
#include <memory>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"
#include "foundation/gui/Bozza.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/gui/PulsanteKOLV.h"
#include "kolv/gui/StatusBarKOLV.h"
#include "kolv/input/InputKOLVBarra.h"
#include "kolv/report/RelazioniKOLV.h"
#include "kolv/report/gui/ParaGeoKOLV.h"
#include "kolv/report/gui/StampeKOLV.h"
#include "kolv/results/RisultatiCalcolo.h"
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

TEST_F(Calcolo, ResultsWindowShowsTheDiagramsOfACompleteCalculation) {
    const double L = 1000;
    TraveSempliceConTrefoli(L);
    // Own weight of the 30 x 60 section, per unit length.
    const double q = 0.0025 * 30 * 60;
    input->Voce("Verifica2")->trigger();
    ASSERT_TRUE(calcolo->CalcoloCompleto);
    ASSERT_TRUE(output->isVisible());

    // The window reads the engine's lists: bending offers the instant after
    // the strands are cut (first phase, per beam) and t=inf. (second phase).
    const CatalogoDiagrammi& catalogo = output->Risultati().Catalogo();
    EXPECT_EQ(&catalogo, &calcolo->Diagrammi);
    ASSERT_GE(PosizioneTempo(catalogo, 0, 0), 1);
    ASSERT_GE(PosizioneTempo(catalogo, 0, 6), 1);

    // Shear and bending of a simply supported beam under its own weight.
    // The favourable (smallest) values carry the unfactored load, the
    // unfavourable ones one load factor above 1. Shear is linear, so it holds
    // at every sample section, q (L / 2 - x); bending at mid-span, q L^2 / 8.
    const RisultatiDiagrammi& r = output->Risultati();
    const auto& X1 = calcolo->Verifiche.XPuntiFase1[1];
    const auto& X2 = calcolo->Verifiche.XPuntiFase2;
    ASSERT_GT(calcolo->Verifiche.NPuntiFase1[1], 2);
    ASSERT_GT(calcolo->Verifiche.NPuntiFase2, 2);
    double mMax = 0, mMin = 0;
    r.ValoreDiagramma(0, 0, 0, 1, L / 2, mMax, mMin);
    EXPECT_NEAR(mMin, q * L * L / 8, 1e-6 * q * L * L);
    const double fattore = mMax / mMin;
    EXPECT_GT(fattore, 1);
    for (const auto& [tempo, X] : {std::pair{0, &X1}, std::pair{6, &X2}}) {
        double m6Max = 0, m6Min = 0;
        r.ValoreDiagramma(0, tempo, 0, 1, L / 2, m6Max, m6Min);
        EXPECT_NEAR(m6Min, q * L * L / 8, 1e-6 * q * L * L) << tempo;
        EXPECT_NEAR(m6Max, fattore * q * L * L / 8, 1e-6 * q * L * L) << tempo;
        for (std::size_t j = 1; j < X->size(); ++j) {
            const double x = (*X)[j];
            if (x <= 0 || x >= L) continue;
            double vMax = 0, vMin = 0;
            r.ValoreDiagramma(1, tempo, 0, 1, x, vMax, vMin);
            const double V = q * (L / 2 - x);
            EXPECT_NEAR(vMin, std::min(V, fattore * V), 1e-6 * q * L) << tempo << " x=" << x;
            EXPECT_NEAR(vMax, std::max(V, fattore * V), 1e-6 * q * L) << tempo << " x=" << x;
        }
    }

    // The envelopes give the diagrams their range (lifting included) and
    // their extreme labels their place: the largest moment at mid-span, the
    // largest shear on the left support, the smallest on the right.
    EXPECT_GE(r.ScalaDiagrammi[1][1], fattore * q * L / 2 - 1e-6 * q * L);
    EXPECT_NEAR(r.ScalaDiagrammi[1][0], -r.ScalaDiagrammi[1][1], 1e-6 * q * L);
    EXPECT_GE(r.ScalaDiagrammi[0][1], fattore * q * L * L / 8);
    const int pT = PosizioneTempo(catalogo, 0, 0) - 1;
    EXPECT_EQ(r.AscisseMaxMin[0][0][1][static_cast<std::size_t>(pT)][0], L / 2);
    EXPECT_EQ(r.AscisseMaxMin[0][1][1][static_cast<std::size_t>(pT)][0], 0);
    EXPECT_EQ(r.AscisseMaxMin[1][1][1][static_cast<std::size_t>(pT)][0], L);
    // The ultimate bending limits: a resisting moment beyond the acting one.
    double sopra = 0, sotto = 0;
    r.TensioniSezione(0, 0, 0, 1, L / 2, false, sopra, sotto);
    EXPECT_GT(sopra, fattore * q * L * L / 8);
    EXPECT_LT(sotto, 0);

    // The window paints the bending diagram of the beam: its frame spans
    // the beam, and the label of the largest moment stands on the curve (the
    // smallest, 0 at the supports, has none).
    output->grab();
    EXPECT_EQ(output->Disegno.AreaMin, 0);
    EXPECT_EQ(output->Disegno.AreaMax, L);
    ASSERT_NE(output->Disegno.Box, nullptr);
    EXPECT_GT(output->Disegno.Box->Automatiche[0][1].N, 0);
}

TEST_F(Calcolo, AChangeOfUnitsKeepsTheDiagramTheQueryAndTheDetailsOnTheSameSection) {
    // A beam in centimetres; its bending diagram, a query off the sample
    // sections, the check details of that section; then metres.
    ASSERT_EQ(suite::Impostazioni().NomiUnita[0], "cm");
    constexpr double cm = 0.01;  // metres per centimetre
    const double L = 1200, xq = 602;
    TraveSempliceConTrefoli(L);
    TfrmParaGeoKOLV dettagli;
    output->frmParaGeoKOLV = &dettagli;
    input->Voce("Verifica2")->trigger();
    ASSERT_TRUE(output->isVisible());
    output->resize(900, 600);
    QTest::mouseClick(output->Pulsante(1, TfrmOutputKOLV::BottoneTipoDiagramma(0)), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(programma->progetto.OpzioniVistaOutput.DiagrammaCorrente, 0);
    output->grab();
    const auto pixel = [this](double x, double y) {
        suite::GrafB& g = output->Grafico();
        g.ApriGrafico(10);
        const suite::PointD p = g.Grafica().MondoAPixel(x, y);
        g.ApriGrafico(0);
        return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    };
    // The mouse moved over the diagram, as the system delivers the move.
    const auto muovi = [this](QPoint p) {
        QMouseEvent mossa(QEvent::MouseMove, QPointF(p), QPointF(output->PaintBox1->mapToGlobal(p)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(output->PaintBox1, &mossa);
    };
    programma->impostazioni.PassoSnap = 1;
    output->activateWindow();
    QApplication::setActiveWindow(output.get());
    output->Voce("Interrogazionediagrammi1")->trigger();
    ASSERT_EQ(output->ModoDiagramma, DiagramMode::Query);
    muovi(pixel(xq, 0));
    ASSERT_NEAR(output->AscissaInterrogata, xq, 1);
    output->Voce("Dettagliverifica1")->trigger();
    ASSERT_TRUE(dettagli.isVisible());
    const int decimali = programma->impostazioni.OpzioniMiscellanea.DecimaliLunghezze;
    const auto sezione = [decimali](double x) { return "Sezione X=" + suite::FormatoFisso(x, 15, decimali) + " - "; };
    ASSERT_NE(dettagli.windowTitle().toStdString().find(sezione(output->AscissaInterrogata)), std::string::npos);
    // A zoom in filed in the zoom history, and the query back on.
    output->ZoomIn1Click();
    const suite::WorldWindow prima = output->FinestraVista[0];
    const QPoint inizio = pixel(0, 0), fine = pixel(L, 0);
    output->Voce("Interrogazionediagrammi1")->trigger();
    muovi(pixel(xq, 0));
    const double interrogata = output->AscissaInterrogata;
    ASSERT_NEAR(interrogata, xq, 1);
    const std::string lettura = output->EtichetteLettura[10]->text().toStdString();

    // Metres, offered by the user's settings, chosen in the units dialog.
    suite::TabellaUnita& lunghezze = suite::Impostazioni().Unita[suite::Lunghezza];
    ++lunghezze.N;
    lunghezze.Nomi[static_cast<std::size_t>(lunghezze.N)] = "m";
    lunghezze.Fattori[static_cast<std::size_t>(lunghezze.N)] = cm;
    bool dialogo = false;
    QTimer::singleShot(0, [&dialogo] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        for (QRadioButton* b : w->findChildren<QRadioButton*>())
            if (b->objectName().startsWith("RadioButton0_") && b->text() == "[m]") {
                QTest::mouseClick(b, Qt::LeftButton);
                dialogo = true;
            }
        QTest::mouseClick(w->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    });
    input->Voce("Unitdimisura1")->trigger();
    ASSERT_TRUE(dialogo);
    ASSERT_EQ(suite::Impostazioni().NomiUnita[0], "m");
    ASSERT_DOUBLE_EQ(programma->progetto.LunghezzaPref[1], L * cm);
    ASSERT_TRUE(output->isVisible());

    // The same stretch of the diagram: the window is the old one in metres,
    // and the beam's ends lie on the same pixels.
    const suite::WorldWindow dopo = output->FinestraVista[0];
    EXPECT_NEAR(dopo.cx, prima.cx * cm, 1e-9 * L);
    EXPECT_NEAR(dopo.cy, prima.cy * cm, 1e-9 * std::abs(prima.height));
    EXPECT_NEAR(dopo.width, prima.width * cm, 1e-9 * L);
    EXPECT_NEAR(dopo.height, prima.height * cm, 1e-9 * std::abs(prima.height));
    output->grab();
    EXPECT_EQ(pixel(0, 0), inizio);
    EXPECT_EQ(pixel(L * cm, 0), fine);
    // The same section queried; its read-out shows it in metres (the moment
    // now in kN m or N m: a value, not the old text).
    EXPECT_NEAR(output->AscissaInterrogata, interrogata * cm, 1e-9 * L);
    EXPECT_EQ(output->ModoDiagramma, DiagramMode::Query);
    EXPECT_EQ(output->EtichetteLettura[8]->text().toStdString(), "X=" + suite::FormatoFisso(interrogata * cm, 15, decimali));
    EXPECT_FALSE(output->EtichetteLettura[10]->text().isEmpty());
    EXPECT_NE(output->EtichetteLettura[10]->text().toStdString(), lettura);
    // The details rewritten for the same section, on the beam.
    ASSERT_TRUE(dettagli.isVisible()) << "the details of the section were closed";
    EXPECT_NE(dettagli.windowTitle().toStdString().find(sezione(interrogata * cm)), std::string::npos)
        << dettagli.windowTitle().toStdString();
    EXPECT_EQ(dettagli.RichEdit1->toPlainText().toStdString().find("sollecitazioni flettenti nulle"), std::string::npos);
    // Zoom previous goes back to the framing before the zoom in, in metres.
    output->ZoomPrecedente1Click();
    EXPECT_NEAR(output->FinestraVista[0].width, prima.width * 1.1 * cm, 1e-9 * L);
    EXPECT_NEAR(output->FinestraVista[0].cx, prima.cx * cm, 1e-9 * L);
    dettagli.close();
}

TEST_F(Calcolo, AShearCheckWithoutAWebReadsAsNotMadeInTheResultsWindow) {
    // The strand template has no shear data: no web, so no shear check; the
    // window must not read it as a failed one (a resistance of 0).
    const double L = 1000;
    TraveSempliceConTrefoli(L);
    programma->impostazioni.OpzioniMiscellanea.DecimaliLunghezze = 2;
    input->Voce("Verifica2")->trigger();
    ASSERT_TRUE(output->isVisible());
    const std::string perche = "Spessore anima=0.00 [cm]";
    // The shear diagram at t=inf., chosen as a user does: its kind button.
    QTest::mouseClick(output->Pulsante(1, TfrmOutputKOLV::BottoneTipoDiagramma(1)), Qt::LeftButton, {},
                      QPoint(10, 10));
    ASSERT_EQ(programma->progetto.OpzioniVistaOutput.DiagrammaCorrente, 1);
    programma->progetto.OpzioniVistaOutput.Diagrammi[1].TempoDiagramma = 6;
    // The query read-out over the beam: the design values as numbers, the
    // engine's reason where the resistances would be.
    output->activateWindow();
    QApplication::setActiveWindow(output.get());
    output->Voce("Interrogazionediagrammi1")->trigger();
    ASSERT_EQ(output->ModoDiagramma, DiagramMode::Query);
    output->grab();
    ASSERT_EQ(output->Disegno.AreaMax, L);
    suite::GrafB& g = output->Grafico();
    g.ApriGrafico(10);
    const suite::PointD quarto = g.Grafica().MondoAPixel(L / 4, 0);
    g.ApriGrafico(0);
    // The paint box's own move handler, as the mouse's move over it calls it.
    output->PaintBox1MouseMove(Qt::NoButton, static_cast<int>(quarto.x), static_cast<int>(quarto.y));
    EXPECT_NEAR(output->AscissaInterrogata, L / 4, 5);
    EXPECT_EQ(output->EtichetteLettura[5]->text().toStdString(), perche);
    EXPECT_FALSE(output->EtichetteLettura[7]->isVisible());
    EXPECT_NE(output->EtichetteLettura[10]->text().toStdString(), "");
    EXPECT_NE(output->EtichetteLettura[10]->text().toStdString().find_first_of("123456789"), std::string::npos);
    // Shear with torsion: the utilisation the engine caps without a
    // resistance is not shown either.
    EXPECT_EQ(VerificaNonEseguita(*programma, calcolo->Verifiche, 3, 6, L / 4), perche);
    // No torsion check in the first phase, in the Part's words.
    EXPECT_EQ(VerificaNonEseguita(*programma, calcolo->Verifiche, 2, 0, L / 4),
              "<nessuna verifica a rottura per torsione eseguita in prima fase>");
    QTest::keyClick(output.get(), Qt::Key_Escape);

    // With a web of 30 cm the check is made: numbers, no reason.
    auto& dati = programma->progetto.MascheraTrefoliPref[1].DatiMaschera;
    dati[2] = dati[7] = 30;
    input->Voce("Verifica2")->trigger();
    ASSERT_TRUE(output->isVisible());
    EXPECT_EQ(VerificaNonEseguita(*programma, calcolo->Verifiche, 1, 6, L / 4), "");
    output->Voce("Interrogazionediagrammi1")->trigger();
    output->grab();
    output->PaintBox1MouseMove(Qt::NoButton, static_cast<int>(quarto.x) + 2, static_cast<int>(quarto.y));
    double sopra = 0, sotto = 0;
    output->Risultati().TensioniSezione(1, 6, 0, 1, output->AscissaInterrogata, false, sopra, sotto);
    EXPECT_GT(sopra, 0);
    EXPECT_EQ(output->EtichetteLettura[5]->text().toStdString(), suite::FormatoFisso(sopra, 15, 2));
    EXPECT_TRUE(output->EtichetteLettura[7]->isVisible());
    // The first phase has one shear check, after the cast: its limits are
    // that check's resistance at each sample section, and there is none at
    // the transfer of the strands.
    const auto& X1 = calcolo->Verifiche.XPuntiFase1[1];
    const auto& vrd = calcolo->Verifiche.TaglioSLUFase1[1][1];
    int confrontate = 0;
    for (int j = 1; j <= calcolo->Verifiche.NPuntiFase1[1]; ++j) {
        if (X1[j] < L / 5 || X1[j] > L - L / 5) continue;  // past the transfer lengths
        double s4 = 0, i4 = 0;
        output->Risultati().TensioniSezione(1, 4, 0, j, X1[j], false, s4, i4);
        EXPECT_GT(s4, 0) << X1[j];
        EXPECT_EQ(s4, vrd[j][3]) << X1[j];
        EXPECT_EQ(i4, -s4);
        ++confrontate;
    }
    EXPECT_GT(confrontate, 0);
    EXPECT_EQ(VerificaNonEseguita(*programma, calcolo->Verifiche, 1, 0, L / 4), "<nessuna verifica>");
    EXPECT_EQ(VerificaNonEseguita(*programma, calcolo->Verifiche, 1, 4, L / 4), "");
}

TEST_F(Calcolo, DetailsWindowFollowsTheCalculationAndClosesWhenNotWritten) {
    TraveSempliceConTrefoli(1000);
    TfrmParaGeoKOLV dettagli;
    output->frmParaGeoKOLV = &dettagli;
    input->Voce("Verifica2")->trigger();
    ASSERT_TRUE(calcolo->CalcoloCompleto);
    auto& opzioni = programma->progetto.OpzioniVistaOutput.Diagrammi;
    opzioni[0].TempoDiagramma = 0;
    opzioni[1].TempoDiagramma = 6;
    output->ScegliTipo(0);
    output->AscissaInterrogata = 500;
    output->Dettagliverifica1Click();
    ASSERT_TRUE(dettagli.isVisible());
    EXPECT_NE(dettagli.RichEdit1->toPlainText().toStdString().find("Verifica rottura a flessione"), std::string::npos);
    // A change of data: the details follow, with the kind now shown.
    output->ScegliTipo(1);
    output->Interrogazionediagrammi1Click();
    const DiagramMode modo = output->ModoDiagramma;
    programma->progetto.GruppoTrefoli[1][1].InitialStress = 12000;
    driver->AggiornaCalcolo();
    EXPECT_TRUE(dettagli.isVisible());
    EXPECT_EQ(output->ModoDiagramma, modo);  // the user's query goes on
    EXPECT_NE(dettagli.windowTitle().toStdString().find("t=inf."), std::string::npos);
    EXPECT_NE(dettagli.RichEdit1->toPlainText().toStdString().find("Verifica rottura per taglio"), std::string::npos);
    // A refresh that cannot write the file closes the window.
    std::filesystem::remove("REL3KOLV.RTF");
    std::filesystem::create_directory("REL3KOLV.RTF");
    driver->AggiornaCalcolo();
    EXPECT_FALSE(dettagli.isVisible());
    EXPECT_EQ(messaggi.testi.back(), "KOLV - Impossibile scrivere il file REL3KOLV.RTF");
    output->frmParaGeoKOLV = nullptr;
}

TEST_F(Calcolo, ReportCommandWritesTheReportOfTheCalculationIntoThePreview) {
    suite::TfrmBozza bozza{suite::TestiBozzaKolv};
    driver = std::make_unique<FinestreCalcolo>(*programma, *calcolo, *input, *output, &bozza);
    TraveSempliceConTrefoli(1000);
    programma->progetto.SpecificaRFI = false;  // the railway rules apply (the option is kept negated)
    input->Voce("Verifica2")->trigger();
    ASSERT_TRUE(calcolo->CalcoloCompleto);
    ASSERT_TRUE(output->isVisible());
    bozza.close();
    std::filesystem::remove(NomeFileBozzaKOLV);

    // The command opens the report-contents dialog over the results window;
    // its preview button writes the report and shows it.
    bool dialogo = false;
    QTimer::singleShot(0, [&dialogo] {
        auto* stampe = qobject_cast<TfrmStampeKOLV*>(QApplication::activeModalWidget());
        if (!stampe) return;
        dialogo = true;
        QTest::mouseClick(stampe->Button1, Qt::LeftButton);
    });
    output->Voce("Relazionedicalcolo1")->trigger();
    EXPECT_TRUE(dialogo);
    ASSERT_TRUE(std::filesystem::exists(NomeFileBozzaKOLV));
    EXPECT_TRUE(bozza.isVisible());
    EXPECT_GT(bozza.TreeView1->topLevelItemCount(), 0);
    // The report reads the calculation: its results chapter, and the
    // concrete's tension limit where precompressed under the railway rules,
    // 0.35 fctm with fctm = 0.30 fck^(2/3) [MPa], fck = 0.83 Rck (Rck 4000
    // N/cm2 = 40 MPa).
    const std::string testo = suite::test::LeggiFile(NomeFileBozzaKOLV);
    EXPECT_NE(testo.find(" 2 Risultati delle verifiche\\par}"), std::string::npos);
    const double fctm = 0.30 * std::pow(0.83 * 40, 2.0 / 3.0);
    char limite[32];
    std::snprintf(limite, sizeof limite, "%.2f", 0.35 * fctm * 100);
    const std::size_t riga = testo.find("max trazione prefabb. ove precompresso");
    ASSERT_NE(riga, std::string::npos);
    EXPECT_NE(testo.substr(riga, testo.find("\\par", riga) - riga).find(limite), std::string::npos) << limite;

    // With the preview open, the next calculation rewrites it.
    std::filesystem::remove(NomeFileBozzaKOLV);
    input->Voce("Verifica2")->trigger();
    EXPECT_TRUE(std::filesystem::exists(NomeFileBozzaKOLV));
    EXPECT_TRUE(bozza.isVisible());
    bozza.close();
}

TEST_F(Calcolo, ReportDialogClosedWithEscWritesNothing) {
    suite::TfrmBozza bozza{suite::TestiBozzaKolv};
    driver = std::make_unique<FinestreCalcolo>(*programma, *calcolo, *input, *output, &bozza);
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget()) QTest::keyClick(w, Qt::Key_Escape);
    });
    output->Voce("Relazionedicalcolo1")->trigger();
    EXPECT_FALSE(std::filesystem::exists(NomeFileBozzaKOLV));
    EXPECT_FALSE(bozza.isVisible());
}

/// The results window and the preview made when the driver first asks for
/// them, counted.
struct FinestreAlBisognoProva {
    explicit FinestreAlBisognoProva(ProgrammaKOLV& p) : programma(p) {}
    ProgrammaKOLV& programma;
    RisultatiDiagrammi risultati;
    std::unique_ptr<TfrmOutputKOLV> output;
    std::unique_ptr<suite::TfrmBozza> anteprima;
    int risultatiFatti = 0, anteprimeFatte = 0;

    std::unique_ptr<FinestreCalcolo> Driver(CalcoloKOLV& calcolo, TfrmInputKOLV& input) {
        return std::make_unique<FinestreCalcolo>(
            programma, calcolo, input, risultati,
            [this](bool crea) -> TfrmOutputKOLV* {
                if (!output && crea) {
                    output = std::make_unique<TfrmOutputKOLV>(programma, risultati);
                    ++risultatiFatti;
                }
                return output.get();
            },
            [this](bool crea) -> suite::TfrmBozza* {
                if (!anteprima && crea) {
                    anteprima = std::make_unique<suite::TfrmBozza>(suite::TestiBozzaKolv);
                    ++anteprimeFatte;
                }
                return anteprima.get();
            });
    }
};

// Made when first needed: a change of data asks whether the results side is
// visible and makes nothing; the check command makes the results window (and,
// with the automatic preview, the preview), once, linked to the calculation;
// the next run reuses them.
TEST_F(Calcolo, ResultsWindowAndPreviewAreMadeOnlyWhenTheyMustShow) {
    FinestreAlBisognoProva finestre(*programma);
    driver = finestre.Driver(*calcolo, *input);
    programma->impostazioni.OpzioniMiscellanea.AutoPreview = true;
    TraveSempliceConTrefoli(1000);
    input->AggiornaCalcolo();
    EXPECT_TRUE(calcolo->ModelliGenerati);
    EXPECT_EQ(finestre.risultatiFatti, 0);
    EXPECT_EQ(finestre.anteprimeFatte, 0);

    input->Voce("Verifica2")->trigger();
    ASSERT_TRUE(calcolo->CalcoloCompleto);
    EXPECT_EQ(finestre.risultatiFatti, 1);
    EXPECT_EQ(finestre.anteprimeFatte, 1);
    ASSERT_TRUE(finestre.output && finestre.output->isVisible());
    EXPECT_TRUE(finestre.anteprima && finestre.anteprima->isVisible());
    // The window made late reads this calculation, as one given made does.
    EXPECT_EQ(&finestre.output->Risultati().Catalogo(), &calcolo->Diagrammi);
    EXPECT_EQ(finestre.output->Calcolo, calcolo.get());

    input->Voce("Verifica2")->trigger();
    EXPECT_EQ(finestre.risultatiFatti, 1);
    EXPECT_EQ(finestre.anteprimeFatte, 1);
    finestre.output->close();
    finestre.anteprima->close();
    driver.reset();
}

// Made ahead (as after the first paint): both at once, hidden, the results
// window already linked to the calculation and to the report command.
TEST_F(Calcolo, WindowsMadeAheadAreLinkedToTheCalculation) {
    FinestreAlBisognoProva finestre(*programma);
    driver = finestre.Driver(*calcolo, *input);
    driver->PreparaFinestre();
    driver->PreparaFinestre();
    EXPECT_EQ(finestre.risultatiFatti, 1);
    EXPECT_EQ(finestre.anteprimeFatte, 1);
    ASSERT_TRUE(finestre.output);
    EXPECT_FALSE(finestre.output->isVisible());
    EXPECT_EQ(finestre.output->Calcolo, calcolo.get());
    EXPECT_TRUE(static_cast<bool>(finestre.output->RelazioneDiCalcolo));
    driver.reset();
}

}  // namespace
}  // namespace kolv
