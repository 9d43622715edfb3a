// Material laws against EN 1992-1-1 written out here, the small section and
// model helpers, and the loss and creep shares of a run.
#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/engine/MaterialiCalcolo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <tuple>

namespace kolv {
namespace {

class MaterialiCalcoloTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        suite::ImpostaUnitaCorrenti();
    }
    /// Adds an alternative unit of kind `tipo` and makes it current.
    static void UsaUnita(int tipo, const char* nome, double fattore) {
        auto& t = suite::Impostazioni().Unita[tipo];
        t.N += 1;
        t.Nomi[t.N] = nome;
        t.Fattori[t.N] = fattore;
        suite::Impostazioni().NomiUnita[tipo] = nome;
        suite::ImpostaUnitaCorrenti();
    }

    std::unique_ptr<ProgettoKOLV> prog = std::make_unique<ProgettoKOLV>();
    ProgettoKOLV& p = *prog;
    CalcoloKOLV calcolo;
};

// EN 1992-1-1 (3.28)-(3.30): dsigma/sigma0 = k1 rho1000 e^(k2 mu) (t/1000)^(0.75 (1 - mu)) 1e-5.
double RilassamentoEN(double k1, double rho1000, double k2, double mu) {
    return k1 * rho1000 * std::exp(k2 * mu) * std::pow(500000.0 / 1000, 0.75 * (1 - mu)) * 1e-5;
}

TEST_F(MaterialiCalcoloTest, RelaxationFollowsTheCodeFormulaOfEachClass) {
    for (double mu : {0.0, 0.55, 0.7, 0.8}) {
        EXPECT_NEAR(RilassamentoEC2(1, mu), RilassamentoEN(5.39, 8, 6.7, mu), 1e-12) << mu;
        EXPECT_NEAR(RilassamentoEC2(2, mu), RilassamentoEN(0.66, 2.5, 9.1, mu), 1e-12) << mu;
        EXPECT_NEAR(RilassamentoEC2(3, mu), RilassamentoEN(1.98, 4, 8, mu), 1e-12) << mu;
        EXPECT_EQ(RilassamentoEC2(0, mu), 0);
        EXPECT_EQ(RilassamentoEC2(4, mu), 0);
    }
    EXPECT_NEAR(RilassamentoEC2(2, 0.7), 0.0390, 5e-4);
}

// EN table 3.1: fctm = 0.3 fck^(2/3) up to C50/60, 2.12 ln(1 + fcm / 10) above.
double FctmFormulaMPa(double rMPa) {
    const double fck = 0.83 * rMPa;
    return rMPa > 60 ? 2.12 * std::log(1 + (fck + 8) / 10) : 0.3 * std::pow(fck, 2.0 / 3.0);
}

TEST_F(MaterialiCalcoloTest, TensileStrengthSwitchesLawAboveSixtyAndIsUnitIndependent) {
    // Base units N and cm: 1 MPa = 100 N/cm².
    for (double r : {25.0, 45.0, 60.0, 60.001, 80.0}) EXPECT_NEAR(FctmEC2(r * 100), FctmFormulaMPa(r) * 100, 1e-9) << r;
    // R exactly 60 uses the power law; the logarithmic one gives 0.3 N/cm² less there.
    const double potenza = 0.3 * std::pow(49.8, 2.0 / 3.0) * 100, logaritmo = 2.12 * std::log(1 + 57.8 / 10) * 100;
    ASSERT_GT(std::abs(potenza - logaritmo), 0.1);
    EXPECT_NEAR(FctmEC2(6000), potenza, 1e-9);
    EXPECT_NEAR(FctmEC2(6000.1), 2.12 * std::log(1 + (0.83 * 60.001 + 8) / 10) * 100, 1e-9);

    // The same concrete, 45 MPa, in kN and m: 45000 kN/m².
    UsaUnita(suite::Lunghezza, "m", 0.01);
    UsaUnita(suite::Forza, "kN", 0.001);
    const auto prima = suite::Impostazioni().FattoriUnita;
    EXPECT_NEAR(FctmEC2(45000), FctmFormulaMPa(45) * 1000, 1e-9);
    EXPECT_EQ(suite::Impostazioni().FattoriUnita, prima);
    // After a units dialog the array holds ratios: the law still reads the units.
    suite::InvertiFattoriUnita();
    const auto invertiti = suite::Impostazioni().FattoriUnita;
    EXPECT_NEAR(FctmEC2(45000), FctmFormulaMPa(45) * 1000, 1e-9);
    EXPECT_EQ(suite::Impostazioni().FattoriUnita, invertiti);
}

TEST_F(MaterialiCalcoloTest, SecantModulusIsInBaseUnitsWhateverTheCurrentUnits) {
    const double atteso = 22000 * std::pow((0.83 * 45 + 8) / 10, 0.3) * 100;  // N/cm²
    EXPECT_NEAR(EcmEC2(4500), atteso, 1e-6);
    UsaUnita(suite::Lunghezza, "m", 0.01);
    UsaUnita(suite::Forza, "kN", 0.001);
    EXPECT_NEAR(EcmEC2(45000), atteso, 1e-6);
}

TEST_F(MaterialiCalcoloTest, TorsionResistanceFollowsTheThinWalledTruss) {
    const double ak = 900, tef = 8, uk = 120, fck = 3500, acc = 0.85, gc = 1.5, fyk = 45000, gs = 1.15, acw = 1;
    const double aswS = 0.05;
    for (double theta : {std::atan(1 / 2.5), std::numbers::pi / 4, std::atan(2.5)}) {
        const auto r = ResistenzaTorsione(ak, tef, uk, fck, acc, gc, fyk, gs, theta, aswS, acw);
        const double nuFcd = 0.5 * fck * acc / gc;
        const double trdMax = 2 * nuFcd * acw * ak * tef * std::sin(theta) * std::cos(theta);  // (6.30)
        const double cot = 1 / std::tan(theta);
        const double trds = 2 * ak * aswS * fyk / gs * cot;
        const double trd = std::min(trdMax, trds);
        EXPECT_NEAR(r.NuFcd, nuFcd, 1e-9);
        EXPECT_NEAR(r.TRdmax, trdMax, 1e-6 * trdMax);
        EXPECT_NEAR(r.TRds, trds, 1e-6 * trds);
        EXPECT_NEAR(r.TRd, trd, 1e-6 * trd);
        // (6.28): sum Asl fyd / uk = TEd / (2 Ak) cot(theta), with TEd = TRd.
        EXPECT_NEAR(r.Asl * fyk / gs / uk, trd / (2 * ak) * cot, 1e-9);
    }
    const auto zero = ResistenzaTorsione(0, tef, uk, fck, acc, gc, fyk, gs, 0.7, aswS, acw);
    EXPECT_EQ(zero.TRd, 0);
    EXPECT_EQ(zero.TRdmax, 0);
    EXPECT_EQ(zero.TRds, 0);
    EXPECT_EQ(zero.Asl, 0);
    EXPECT_NEAR(zero.NuFcd, 0.5 * fck * acc / gc, 1e-9);
}

TEST_F(MaterialiCalcoloTest, FibreConcretesFollowTheOrdinates) {
    p.CalcestruzzoPref.Rck = 5000;
    p.CalcestruzzoPref.SafetyFactor = 1.5;
    p.CalcestruzzoGetto.Rck = 3000;
    p.CalcestruzzoGetto.SafetyFactor = 1.6;
    struct Caso {
        int trave, getto;
        double y1, y2, y3, y4;
        double rTop, rBottom;
    };
    const Caso casi[] = {
        {1, 1, 0, 10, 10, 15, 3000, 5000},  // slab on the beam
        {1, 1, 0, 10, 0, 10, 3000, 5000},   // equal ordinates: precast below, cast above
        {1, 1, 5, 10, 0, 8, 5000, 3000},    // cast below and within
        {1, 0, 0, 10, 0, 0, 5000, 5000},
        {0, 1, 0, 0, 0, 10, 3000, 3000},
        {0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        const auto r = CalcestruzziFibre(p, c.trave, c.getto, c.y1, c.y2, c.y3, c.y4);
        EXPECT_EQ(r.RckTop, c.rTop);
        EXPECT_EQ(r.RckBottom, c.rBottom);
        EXPECT_EQ(r.GammaTop, c.rTop == 5000 ? 1.5 : c.rTop == 3000 ? 1.6 : 1.0);
        EXPECT_EQ(r.GammaBottom, c.rBottom == 5000 ? 1.5 : c.rBottom == 3000 ? 1.6 : 1.0);
    }
}

TEST_F(MaterialiCalcoloTest, SideBeforeTheMidpointIsTheFirstFromTheMidpointOnTheSecond) {
    EXPECT_EQ(ScegliLato(1, 2, 0, 10, 5), 2);
    EXPECT_EQ(ScegliLato(1, 2, 0, 10, 4.999), 1);
    EXPECT_EQ(ScegliLato(1, 2, 0, 10, 10), 2);
    EXPECT_EQ(ScegliLato(1, 2, 0, 10, -1), 1);
}

TEST_F(MaterialiCalcoloTest, ForcesBelowTheirToleranceReadZeroAndTheToleranceItselfStays) {
    calcolo.ToleranzaSforzoNormale = 0.5;
    calcolo.ToleranzaMomento = 2;
    EXPECT_EQ(AzzeraNTrascurabile(calcolo, 0.5), 0.5);
    EXPECT_EQ(AzzeraNTrascurabile(calcolo, -0.4999), 0);
    EXPECT_EQ(AzzeraMTrascurabile(calcolo, -2), -2);
    EXPECT_EQ(AzzeraMTrascurabile(calcolo, 1.9), 0);
}

TEST_F(MaterialiCalcoloTest, MemberAtAnAbscissa) {
    TdatiGOLP t;
    t.NNodi = 4;
    t.NAste = 3;
    const double x[] = {0, 0, 100, 250, 400};
    for (int i = 1; i <= 4; ++i) t.XNodo[i] = x[i];
    for (int m = 1; m <= 3; ++m) t.CosAsta[m] = 1;
    int m = 0;
    double d = 0;
    AstaInAscissa(calcolo, t, 100, m, d);  // on a node: the member that ends there
    EXPECT_EQ(m, 1);
    EXPECT_DOUBLE_EQ(d, 100);
    AstaInAscissa(calcolo, t, 300, m, d);
    EXPECT_EQ(m, 3);
    EXPECT_DOUBLE_EQ(d, 50);
    EXPECT_TRUE(calcolo.MessaggioCalcolo.empty());
    AstaInAscissa(calcolo, t, 450, m, d);
    EXPECT_EQ(m, 3);
    EXPECT_DOUBLE_EQ(d, 200);
    EXPECT_EQ(calcolo.MessaggioCalcolo, "Errore interno 9906");
}

TEST_F(MaterialiCalcoloTest, StirrupAreaCountsTheZoneAndItsMirror) {
    p.NPref = 1;
    p.OrigineAssiPref[1].X = 100;
    p.XInizioPref[1] = 100;
    p.LunghezzaPref[1] = 1000;
    ZonaStaffe& z = p.ZonaStaffePref[1][1];
    z.Legs = 2;
    z.Diameter = 10;  // mm
    z.Spacing = 20;
    z.StartRef = 1, z.StartDistance = 200;
    z.EndRef = 1, z.EndDistance = 50;  // given backwards: the zone is 150..300
    z.Symmetric = true;                // mirror 900..1050
    const double area = 2 * std::numbers::pi * 0.5 * 0.5 / 20;  // cm²/cm
    const std::pair<double, double> casi[] = {{150, area}, {300, area}, {225, area}, {149.9, 0},
                                              {900, area}, {1050, area}, {600, 0}, {1050.1, 0}};
    for (auto [x, a] : casi) EXPECT_NEAR(AreaStaffeInAscissa(p, 1, 1, x, 1), a, 1e-12) << x;
    z.Symmetric = false;
    EXPECT_EQ(AreaStaffeInAscissa(p, 1, 1, 900, 1), 0);
    EXPECT_NEAR(AreaStaffeInAscissa(p, 1, 1, 300, 1), area, 1e-12);
    z.Spacing = 0;
    EXPECT_EQ(AreaStaffeInAscissa(p, 1, 1, 300, 1), 0);
    // In metres the diameter (mm) is converted: 0.5 cm = 0.005 m.
    z.Spacing = 0.2;
    UsaUnita(suite::Lunghezza, "m", 0.01);
    p.OrigineAssiPref[1].X = 1;
    p.XInizioPref[1] = 1;
    p.LunghezzaPref[1] = 10;
    z.StartDistance = 2, z.EndDistance = 0.5;
    EXPECT_NEAR(AreaStaffeInAscissa(p, 1, 1, 2, 0.01), 2 * std::numbers::pi * 0.005 * 0.005 / 0.2, 1e-15);
}

TEST_F(MaterialiCalcoloTest, PrestressListsSortBySteel) {
    p.GruppoTrefoli[1][1].Material = 1;
    p.GruppoTrefoli[1][2].Material = 2;
    p.CavoA[1][1].Material = 2;
    p.CavoB[1].Material = 1;
    SezioneCorrente s;
    s.TraveCorrente = 1;
    s.NLivelliTrefoliSezione = 3;
    s.ZLivelloTrefoli = {0, 5, 10, 15};
    s.AreaLivelloTrefoli = {0, 1, 2, 3};
    s.GruppoLivelloTrefoli = {0, 2, 1, 1};
    s.AggiungiCavo(-1, 0, 20, 4, 1.5, 7);
    s.AggiungiCavo(1, 0, 40, 2, 1.0, 7);

    ListaPrecompressione l1, l2;
    PrecompressionePerAcciaio(p, s, false, l1, l2);
    EXPECT_EQ(l1.N, 2);
    EXPECT_EQ(l1.Y[1], 10);
    EXPECT_EQ(l1.Y[2], 15);
    EXPECT_EQ(l2.N, 2);
    EXPECT_EQ(l2.Y[1], 5);
    EXPECT_EQ(l2.Y[2], 20);
    EXPECT_EQ(l2.A[2], 6);
    PrecompressionePerAcciaio(p, s, true, l1, l2);
    EXPECT_EQ(l1.N, 3);
    EXPECT_EQ(l1.Y[3], 40);
    EXPECT_EQ(l1.A[3], 2);
    EXPECT_EQ(l2.N, 2);

    const auto u = PrecompressioneUnica(s);
    EXPECT_EQ(u.N, 5);
    EXPECT_EQ(u.Y[1], 5);
    EXPECT_EQ(u.Y[4], 20);
    EXPECT_EQ(u.Y[5], 40);
}

TEST_F(MaterialiCalcoloTest, SecondPhaseSampleWithinTheSamplePoints) {
    p.NPuntiCampione = 3;
    p.XPuntoCampione[1] = 0;
    p.XPuntoCampione[2] = 50;
    p.XPuntoCampione[3] = 100;
    RisultatiVerifiche r;
    r.XPuntiFase2 = {0.0};
    for (double x : {-0.1, 0.0, 40.0, 100.0, 100.1}) AggiungiPuntoFase2(p, r, x);
    ASSERT_EQ(r.NPuntiFase2, 3);
    EXPECT_EQ(r.XPuntiFase2, (std::vector<double>{0, 0, 40, 100}));
}

// ---- Loss and creep shares

class QuoteCaduteTest : public MaterialiCalcoloTest {
protected:
    void SetUp() override {
        MaterialiCalcoloTest::SetUp();
        p.NPref = 1;
        p.NGruppiTrefoli[1] = 2;
        p.NCaviA[1] = 1;
        p.CalcestruzzoPref.Shrinkage = -0.0003;
        p.CalcestruzzoPref.ShrinkageBeforeCutting = 20;
        p.CalcestruzzoPref.ShrinkageToCast = 40;  // 40 % after the cast
        p.CalcestruzzoPref.E = 350000;
        p.TempiCostruzione[3] = 100;
        AcciaioPrecProgetto& s = p.AcciaioPrec[1];
        s.E = 1950000;
        s.Fp1k = 167000;
        s.RelaxationClass = 2;
        s.RelaxationBeforeCutting = 30;
        s.RelaxationToCast = 50;
        p.GruppoTrefoli[1][1].Material = 1;
        p.GruppoTrefoli[1][1].InitialStress = 140000;
        p.GruppoTrefoli[1][2].Material = 1;
        p.GruppoTrefoli[1][2].InitialStress = 0;
        p.CavoA[1][1].Material = 1;
        p.CavoA[1][1].InitialStress = 120000;
    }
};

TEST_F(QuoteCaduteTest, SharesSplitTheFinalLossOverThePeriods) {
    RisultatiVerifiche r;
    DimensionaPuntiCampione(p, r);
    QuoteRitiroRilassamento(p, r);
    ASSERT_EQ(r.RitiroCavi[1].size(), 4u);
    for (int k : {1, 3}) {
        const double sigma0 = k == 1 ? 140000 : 120000;
        const double v = 0.0003 * 1950000 / sigma0;
        const double rho = 1.65 * std::exp(9.1 * sigma0 / (1.1 * 167000)) *
                           std::pow(500.0, 0.75 * (1 - sigma0 / (1.1 * 167000))) * 1e-5;
        // Final loss, percent before the cutting, percent from the cutting to the cast.
        const std::tuple<const R5&, double, double, double> casi[] = {{r.RitiroCavi[1][k], v, 20, 40},
                                                                      {r.RilassamentoCavi[1][k], rho, 30, 50}};
        for (const auto& [c, totale, a, b] : casi) {
            EXPECT_EQ(c[0], 0);
            EXPECT_NEAR(c[1], totale * a / 100, 1e-15);
            EXPECT_NEAR(c[2], totale * b / 100, 1e-15);
            EXPECT_NEAR(c[3], totale * (100 - a - b) / 9900 * 28 / 100, 1e-15);
            EXPECT_NEAR(c[1] + c[2] + c[3] + c[4], totale, 1e-15);
        }
    }
    // sigma0 = 0: no shrinkage share, relaxation at mu = 0.
    EXPECT_EQ(r.RitiroCavi[1][2], R5{});
    EXPECT_NEAR(r.RilassamentoCavi[1][2][1], 1.65 * std::pow(500.0, 0.75) * 1e-5 * 0.3, 1e-15);

    // Shrinkage percentages adding to 100: nothing after the cast.
    p.CalcestruzzoPref.ShrinkageToCast = 80;
    QuoteRitiroRilassamento(p, r);
    EXPECT_NEAR(r.RitiroCavi[1][1][3], 0, 1e-18);
    EXPECT_NEAR(r.RitiroCavi[1][1][4], 0, 1e-18);
    // No fp(1)k: no relaxation.
    p.AcciaioPrec[1].Fp1k = 0;
    QuoteRitiroRilassamento(p, r);
    EXPECT_EQ(r.RilassamentoCavi[1][1], R5{});
}

TEST_F(QuoteCaduteTest, SecondPhaseTendonsTakeTheCastShrinkage) {
    p.NCaviB = 1;
    p.CavoB[1].Material = 1;
    p.CavoB[1].InitialStress = 130000;
    p.CalcestruzzoGetto.Shrinkage = -0.0002;
    RisultatiVerifiche r;
    DimensionaPuntiCampione(p, r);
    QuoteRitiroRilassamento(p, r);
    ASSERT_EQ(r.RitiroCaviB.size(), 2u);
    EXPECT_NEAR(r.RitiroCaviB[1], 0.0002 * 1950000 / 130000, 1e-15);
    EXPECT_NEAR(r.RilassamentoCaviB[1], RilassamentoEN(0.66, 2.5, 9.1, 130000 / (1.1 * 167000)), 1e-15);
    EXPECT_EQ(r.CaduteCaviB.size(), 2u);
}

TEST_F(QuoteCaduteTest, CreepSharesAndTheLateCast) {
    p.SviluppoViscosita = {33, 67};
    QuoteViscosita(p, calcolo);
    EXPECT_NEAR(calcolo.C28, 0.67 * 28 / 9900, 1e-15);
    EXPECT_NEAR(calcolo.C28 + calcolo.CRest, 0.67, 1e-15);
    EXPECT_EQ(calcolo.SDopoGetto, 40);
    // A cast on or after day 9972 leaves everything to the first 28 days,
    // where the plain ratio would be infinite or negative.
    for (int t : {9972, 9990, 10000, 12000}) {
        p.TempiCostruzione[3] = t;
        QuoteViscosita(p, calcolo);
        EXPECT_NEAR(calcolo.C28, 0.67, 1e-15) << t;
        EXPECT_NEAR(calcolo.CRest, 0, 1e-15) << t;
    }
    EXPECT_EQ(FrazioneVentottoGiorni(9971), 28.0 / 29);
    p.TempiCostruzione[3] = 10000;
    RisultatiVerifiche r;
    DimensionaPuntiCampione(p, r);
    QuoteRitiroRilassamento(p, r);
    const double v = 0.0003 * 1950000 / 140000;
    EXPECT_NEAR(r.RitiroCavi[1][1][3], v * 0.4, 1e-15);
    EXPECT_NEAR(r.RitiroCavi[1][1][4], 0, 1e-15);
}

TEST_F(QuoteCaduteTest, ModularRatios) {
    p.AcciaioLento.E = 2100000;
    p.AcciaioLento.N = -1;
    p.AcciaioPrec[1].N = 15;
    p.AcciaioPrec[2].E = 2000000;
    p.AcciaioPrec[2].N = 0;
    RapportiOmogeneizzazione(p, calcolo);
    EXPECT_DOUBLE_EQ(calcolo.Ns, 2100000.0 / 350000);
    EXPECT_EQ(calcolo.Np1, 15);
    EXPECT_EQ(calcolo.Np2, 0);
}

}  // namespace
}  // namespace kolv
