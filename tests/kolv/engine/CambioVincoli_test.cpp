// The start of the second phase: the sample sections, the first load
// condition of the second-phase tendons, the first-phase end state carried to
// the second-phase sections, the increment of the composite section under the
// restraint-change forces, and the creep loss ratios of the change.
#include "prima_fase_helpers.h"

#include "kolv/engine/SecondaFase.h"

namespace kolv::test {
namespace {

using CambioVincoliTest = PrimaFaseTest;

TEST_F(CambioVincoliTest, RegularCalculationPoints) {
    struct Caso {
        double x1, xn, passo;
        std::vector<double> attesi;
    };
    const Caso casi[] = {
        {0, 1000, 300, {0, 300, 700, 1000}},
        // The reference is half the length of the range, not its midpoint.
        {200, 1000, 300, {200, 700, 1000}},
        {0, 1000, 0, {0, 1000}},
    };
    calcolo.EpsilonCampione = 1e-5;
    for (const Caso& c : casi) {
        ProgrammaKOLV prog;
        ProgettoKOLV& q = prog.progetto;
        q.NPuntiCampione = 2;
        q.XPuntoCampione[1] = c.x1;
        q.XPuntoCampione[2] = c.xn;
        q.PassoPuntiCalcolo = c.passo;
        calcolo.Verifiche = {};
        PuntiCampioneFase2(prog, calcolo);
        const auto& r2 = calcolo.Verifiche;
        ASSERT_EQ(r2.NPuntiFase2, static_cast<int>(c.attesi.size())) << c.x1 << " " << c.passo;
        for (std::size_t i = 0; i < c.attesi.size(); ++i) EXPECT_DOUBLE_EQ(r2.XPuntiFase2[i + 1], c.attesi[i]);
    }
}

TEST_F(CambioVincoliTest, ExtraAbscissaeAddPairsWithinTheSampledRangeOnly) {
    ProgrammaKOLV prog;
    ProgettoKOLV& q = prog.progetto;
    q.NPuntiCampione = 2;
    q.XPuntoCampione[1] = 0;
    q.XPuntoCampione[2] = 1000;
    const double eps = 1e-5;
    calcolo.EpsilonCampione = eps;
    calcolo.Verifiche = {};
    auto& rv = calcolo.Verifiche;
    rv.XPuntiAggiuntiviFase2 = {0, 500, 500 + eps / 2, 1500, 1000};
    rv.NPuntiAggiuntiviFase2 = 4;
    PuntiCampioneFase2(prog, calcolo);
    // 0, the interleaved pairs about 500 and 500 + eps/2, 1000 - eps, 1000;
    // 1500 and 1000 + eps fall outside.
    const std::vector<double> attesi = {0, 500 - eps, 500 - eps / 2, 500 + eps, 500 + 1.5 * eps, 1000 - eps, 1000};
    ASSERT_EQ(rv.NPuntiFase2, static_cast<int>(attesi.size()));
    for (std::size_t i = 0; i < attesi.size(); ++i) EXPECT_NEAR(rv.XPuntiFase2[i + 1], attesi[i], 1e-9);
}

TEST_F(CambioVincoliTest, FirstConditionOfTheSecondPhaseTendons) {
    ProgettoKOLV q;
    EXPECT_EQ(PrimaCondizioneCaviB(q), 3);
    q.NPref = 2;
    q.NGruppiTrefoli[1] = 2;
    q.NCaviA[1] = 1;
    q.NGruppiTrefoli[2] = 3;
    EXPECT_EQ(PrimaCondizioneCaviB(q), 3 + 3 + 3);
}

TEST_F(CambioVincoliTest, WithoutRestraintChangeTheFirstPhaseEndStateCarriesOver) {
    Trefoli(10, 4, 10000);
    p.ScelteStampa.Voci[20] = true;
    p.PassoPuntiCalcolo = 150;
    Esegui();
    ASSERT_GT(r.NPuntiFase2, 3);
    const auto& x1 = r.XPuntiFase1[1];
    const int n1 = r.NPuntiFase1[1];
    for (int q = 1; q <= r.NPuntiFase2; ++q) {
        const double x = r.XPuntiFase2[q];
        int k = 1;
        while (k < n1 && x1[k] < x) ++k;
        k = std::max(k, 2);
        const auto interp = [&](double a, double b) {
            if (x == x1[k - 1]) return a;
            if (x == x1[k]) return b;
            return a + (b - a) * (x - x1[k - 1]) / (x1[k] - x1[k - 1]);
        };
        const double kappa = interp(Tens(1, k - 1)[5], Tens(1, k)[5]), sigma0 = interp(Tens(2, k - 1)[5], Tens(2, k)[5]);
        if (!Convergente(kappa)) {
            // Beside a first-phase section whose search failed (between the
            // beam end and the transfer point) the state is not known either.
            EXPECT_FALSE(Convergente(r.TensioniFase2[1][q][0])) << x;
            EXPECT_FALSE(Convergente(r.TensioniFase2[9][q][0])) << x;
            continue;
        }
        EXPECT_NEAR(r.TensioniFase2[1][q][0], kappa, 1e-9) << x;
        EXPECT_NEAR(r.TensioniFase2[3][q][0], sigma0, 1e-6) << x;
        EXPECT_EQ(r.TensioniFase2[2][q][0], r.TensioniFase2[1][q][0]);
        // No cast part: its records keep 0.
        for (int c : {5, 7, 13, 15}) EXPECT_EQ(r.TensioniFase2[c][q][0], 0) << c;
        EXPECT_EQ(r.SollecitazioniFase2[3][q], 0);
        EXPECT_EQ(r.SollecitazioniFase2[13][q], 0);
    }
    EXPECT_TRUE(r.NTempiRelazione);
}

TEST_F(CambioVincoliTest, WithoutTensionTheRatiosAre15AndOnlyCompressionIsKept) {
    Trefoli(10, 4, 10000);
    p.ScelteStampa.Voci[19] = p.ScelteStampa.Voci[20] = false;
    Esegui();
    int noti = 0;
    for (int q = 1; q <= r.NPuntiFase2; ++q) {
        const PianoTensioni piano{r.TensioniFase2[1][q][0], r.TensioniFase2[3][q][0]};
        if (!Convergente(piano.Kappa)) {
            EXPECT_FALSE(Convergente(r.TensioniFase2[9][q][0]));
            EXPECT_FALSE(Convergente(r.FlessioneSLUFase2Cavi[5][1][1][q]));
            continue;
        }
        ++noti;
        EXPECT_LE(r.TensioniFase2[9][q][0], 0);
        EXPECT_LE(r.TensioniFase2[11][q][0], 0);
        EXPECT_DOUBLE_EQ(r.TensioniFase2[9][q][0], std::min(piano.In(60), 0.0));
        const double y = r.FlessioneSLUFase2Cavi[1][1][1][q];
        EXPECT_NEAR(r.FlessioneSLUFase2Cavi[5][1][1][q], 15 * piano.In(y), 1e-9);
    }
    EXPECT_GT(noti, 0);
}

TEST_F(CambioVincoliTest, CompositeSectionIncrementUnderARestraintChangeForce) {
    // A 30 x 60 beam with 4 strands at 10 and a 100 x 20 slab on it.
    const int q = TraveConSoletta(750);
    const double N = -50000, M = 2e6;
    calcolo.Verifiche.SollecitazioniFase2[18][q] = N;
    calcolo.Verifiche.SollecitazioniFase2[17][q] = M;
    const double kappa0 = r.TensioniFase2[1][q][0], sigma00 = r.TensioniFase2[3][q][0];
    // The state carried over is recomputed from the first phase.
    messaggi.clear();
    StatoDopoPostTensione(programma, calcolo, q);
    for (const auto& m : messaggi) ADD_FAILURE() << m;
    const double kappaPrima = r.TensioniFase2[1][q][0], sigmaPrima = r.TensioniFase2[3][q][0];
    calcolo.Verifiche.SollecitazioniFase2[18][q] = 0;
    calcolo.Verifiche.SollecitazioniFase2[17][q] = 0;
    StatoDopoPostTensione(programma, calcolo, q);
    EXPECT_NEAR(r.TensioniFase2[1][q][0], kappa0, 1e-12);
    EXPECT_NEAR(r.TensioniFase2[3][q][0], sigma00, 1e-9);
    const double dk = kappaPrima - kappa0, ds = sigmaPrima - sigma00;

    const double nc = 150000.0 / 300000.0, np = calcolo.Np1;
    ASSERT_GT(np, 0);
    // The member axis N acts on is well off the unweighted centroid.
    ASSERT_GT(std::abs((1800 * 30 + nc * 2000 * 70) / (1800 + nc * 2000) - (1800 * 30 + 2000 * 70) / 3800.0), 5);
    const auto [kappa, sigma0] = IncrementoTraveSoletta(N, M, nc, np);
    EXPECT_NEAR(dk, kappa, 1e-9 * std::abs(kappa));
    EXPECT_NEAR(ds, sigma0, 1e-6 * std::abs(sigma0));
    // The cast part: nc times the increment.
    calcolo.Verifiche.SollecitazioniFase2[18][q] = N;
    calcolo.Verifiche.SollecitazioniFase2[17][q] = M;
    StatoDopoPostTensione(programma, calcolo, q);
    EXPECT_NEAR(r.TensioniFase2[5][q][0], kappa, 1e-9 * std::abs(kappa));
    EXPECT_NEAR(r.TensioniFase2[7][q][0], sigma0, 1e-6 * std::abs(sigma0));
    EXPECT_NEAR(r.TensioniFase2[13][q][0], nc * (sigma0 + 80 * kappa), 1e-6);
    EXPECT_NEAR(r.TensioniFase2[15][q][0], nc * (sigma0 + 60 * kappa), 1e-6);
}

TEST_F(CambioVincoliTest, CreepLossRatioOfTheRestraintChangeIsTheMeanOverTheExtent) {
    p.NPref = 1;
    p.NGruppiTrefoli[1] = 2;
    p.GruppoTrefoli[1][1].InitialStress = 12000;
    p.GruppoTrefoli[1][2].InitialStress = 0;
    p.XInizioPref[1] = 0;
    p.CalcestruzzoPref.Creep = 2;
    calcolo.CRest = 0.6;
    auto& zt = calcolo.ZoneTrasferimento[1];
    zt.N = 4;
    zt.X = {0, 100, 900, 100, 900};
    zt.Gruppo = {0, 1, 1, 2, 2};
    auto& rv = calcolo.Verifiche;
    rv.NPuntiFase2 = 5;
    rv.XPuntiFase2 = {0, 0, 100, 500, 900, 1000};
    DimensionaPuntiCampione(p, rv);
    DimensionaCadute(p, rv);
    DimensionaFase2(p, rv);
    // Linear between 100 and 900: -10 + 0.02 (x - 100); outside, values that
    // must not count.
    for (int g = 1; g <= 2; ++g) rv.FlessioneSLUFase2Cavi[5][1][g] = {0, 999, -10, -2, 6, 999};
    CaduteCambioVincoli(programma, calcolo);
    const double media = (-10 + 6) / 2.0;
    EXPECT_NEAR(rv.CaduteCaviValori[1][1], -2 * 0.6 * media / 12000, 1e-15);
    EXPECT_EQ(rv.CaduteCaviValori[1][2], 0);
}

}  // namespace
}  // namespace kolv::test
