// The start of the second phase: the sample sections, the first load
// condition of the second-phase tendons, the first-phase end state carried to
// the second-phase sections, the increment of the composite section under the
// restraint-change forces with the strand stress and the bending resistance
// that follow, the axial force along the beam line where the members slope,
// and the creep loss ratios of the change.
#include "prima_fase_helpers.h"

#include "kolv/engine/MaterialiCalcolo.h"
#include "kolv/engine/SecondaFase.h"
#include "kolv/frame/RisolviTelaio.h"

#include <algorithm>
#include <utility>

namespace kolv::test {
namespace {

using CambioVincoliTest = PrimaFaseTest;

// The ultimate moment of the 30 x 60 beam with its 100 x 20 slab and four
// strands of 1 at 10, by layers 0.005 thick: parabola-rectangle concrete of
// strength fcd in every layer, none in tension; elastic-perfectly plastic
// strands from their initial strain e0; failure at -0.0035 on the compressed
// face or at a strand strain of 0.01 beyond e0, whichever comes first; no
// axial force. The moment is about the unweighted centroid of the concrete,
// negative with the top compressed (sopra), positive with the bottom.
double MomentoUltimoTraveSoletta(bool sopra, double fcd, double e0) {
    constexpr double H = 80, yp = 10, Ap = 4, fpd = 160000 / 1.15, Ep = 1.95e7, dy = 0.005;
    const double yG = (1800 * 30 + 2000 * 70) / 3800.0;
    const auto calcestruzzo = [&](double e) {
        if (e >= 0) return 0.0;
        if (e <= -0.002) return -fcd;
        const double r = 1 + e / 0.002;
        return -fcd * (1 - r * r);
    };
    const auto curvatura = [&](double x) {
        // The pivot reached first: the smallest curvature of the right sign.
        const double candidati[] = {sopra ? -0.0035 / (H - x) : 0.0035 / x, 0.01 / (yp - x)};
        double k = sopra ? -1e30 : 1e30;
        for (double c : candidati)
            if (sopra ? (c < 0 && c > k) : (c > 0 && c < k)) k = c;
        return k;
    };
    const auto forze = [&](double x) {
        const double k = curvatura(x);
        double n = 0, m = 0;
        for (int i = 0; i < static_cast<int>(H / dy); ++i) {
            const double y = (i + 0.5) * dy;
            const double f = calcestruzzo(k * (y - x)) * (y < 60 ? 30 : 100) * dy;
            n += f, m += f * (y - yG);
        }
        const double e = k * (yp - x) + e0;
        const double f = Ap * std::clamp(Ep * e, -fpd, fpd);
        return std::pair{n + f, m + f * (yp - yG)};
    };
    // The axial force rises with x for the top compressed and falls for the
    // bottom compressed; bisection on the neutral axis inside the section.
    double lo = 1e-6, hi = H - 1e-6;
    for (int i = 0; i < 200; ++i) {
        const double x = (lo + hi) / 2;
        ((forze(x).first < 0) == sopra ? lo : hi) = x;
    }
    return forze((lo + hi) / 2).second;
}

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

    // The strands: their stress at the end of the first phase plus np times
    // the concrete's at their level in the plane after the change.
    // The first phase's strand stress at 750, between its sections about it.
    const auto& x1 = r.XPuntiFase1[1];
    int k = 2;
    while (k < r.NPuntiFase1[1] && x1[k] < 750) ++k;
    ASSERT_LE(x1[k - 1], 750);
    ASSERT_GE(x1[k], 750);
    const double sigma1 = Tcp(1, k - 1)[3] + (Tcp(1, k)[3] - Tcp(1, k - 1)[3]) * (750 - x1[k - 1]) / (x1[k] - x1[k - 1]);
    ASSERT_GT(sigma1, 0);
    const double dopo = np * (sigma00 + sigma0 + 10 * (kappa0 + kappa));
    EXPECT_NEAR(r.FlessioneSLUFase2Cavi[5][1][1][q], dopo, 1e-6);
    const double trefoli = sigma1 + dopo;
    EXPECT_NEAR(r.TensioniAcciaiFase2Cavi[6][1][1][q][0], trefoli, 1e-6);
    EXPECT_EQ(r.TensioniAcciaiFase2Cavi[7][1][1][q][0], r.TensioniAcciaiFase2Cavi[6][1][1][q][0]);

    // The bending resistance at that instant, from that strand stress: with
    // the top compressed the slab's concrete for the whole section, with the
    // bottom compressed the beam's; both moments with the sign that makes a
    // resistance positive when it sags or hogs as the search's compressed
    // face says.
    const double fcdGetto = 0.85 * 0.83 * 3000 / 1.5, fcdPref = 0.85 * 0.83 * 4000 / 1.5;
    const double MSopra = MomentoUltimoTraveSoletta(true, fcdGetto, trefoli / 1.95e7);
    const double MSotto = MomentoUltimoTraveSoletta(false, fcdPref, trefoli / 1.95e7);
    ASSERT_LT(MSopra, 0);
    ASSERT_GT(MSotto, 0);
    // The search stops on an axial force within 1e-4 of the strands' yield
    // force: over the depth of the section, that much moment.
    const double tolleranza = 1e-4 * 4 * 160000 / 1.15 * 80;
    EXPECT_NEAR(r.TaglioTorsioneFase2[1][q][1], -MSopra, tolleranza);
    EXPECT_NEAR(r.TaglioTorsioneFase2[2][q][1], -MSotto, tolleranza);
}

TEST_F(CambioVincoliTest, AlongTheBeamLineTheAxialForceIsTheHorizontalPullOnTaperedStretches) {
    // End blocks twice as deep as the span, tapering into it: there the final
    // model's members follow the centroid and slope. Vertical loads on every
    // node inside the span and a horizontal pull H at the sliding support:
    // by statics every section between the supports carries H along the beam
    // line and nothing else horizontally, whatever the members' slope.
    p.NTrattiPref[1] = 0;
    Segmento(1, 1, 0, 100, 30, 120);
    Segmento(1, 2, 150, 850, 30, 60);
    Segmento(1, 3, 900, 1000, 30, 120);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi[0]);
    TdatiGOLP& t = m.ModelloFase2;
    ASSERT_GE(t.NCondizioni, 2);
    const double H = 5000, P = 800;
    const auto nodale = [&](int n, int dir, double v) {
        const int k = ++t.NCarichiNodali;
        t.NodoCaricoNodale[k] = n, t.DirCaricoNodale[k] = dir, t.ValoreCaricoNodale[k] = v, t.CondCaricoNodale[k] = 2;
    };
    for (int n = 1; n <= t.NNodi; ++n) {
        if (t.XNodo[n] > 0 && t.XNodo[n] < 1000) nodale(n, 1, -P);
        if (t.XNodo[n] == 1000 && t.VincoloYNodo[n] != 0) nodale(n, 0, H);
    }
    messaggi.clear();
    ASSERT_TRUE(RisolviTelaio(t, calcolo.Telaio)) << (messaggi.empty() ? "" : messaggi[0]);
    double pendenza = 0;
    for (int a = 1; a <= t.NAste; ++a) pendenza = std::max(pendenza, std::abs(t.SinAsta[a]));
    ASSERT_GT(pendenza, 0.3);
    for (double x = 2.5; x < 1000; x += 5) {
        int a = 0;
        double d = 0;
        AstaInAscissa(calcolo, t, x, a, d);
        EffettiSezione e;
        ASSERT_TRUE(EffettiCondizione(t, a, d, 2, e)) << x;
        EXPECT_NEAR(e.N, H, 1e-6 * H) << x << " on member " << a;
    }
}

TEST_F(CambioVincoliTest, CreepLossRatioOfTheRestraintChangeIsTheMeanOverTheExtent) {
    p.NPref = 1;
    p.NGruppiTrefoli[1] = 2;
    p.GruppoTrefoli[1][1].InitialStress = 12000;
    p.GruppoTrefoli[1][2].InitialStress = 0;
    p.XInizioPref[1] = 0;
    p.CalcestruzzoPref.Creep = 2;
    calcolo.CRest = 0.6;
    // A second-phase tendon over the same stretch creeps with the cast
    // concrete, over the whole time after the change.
    p.CalcestruzzoGetto.Creep = 3;
    p.NCaviB = 1;
    p.CavoB[1].InitialStress = 15000;
    p.TracciatoCavoB[1].N = 2;
    p.TracciatoCavoB[1].Points[1] = {100, 0, 10};
    p.TracciatoCavoB[1].Points[2] = {900, 0, 10};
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
    rv.FlessioneSLUFase2CaviB[6][1] = {0, 999, -10, -2, 6, 999};
    CaduteCambioVincoli(programma, calcolo);
    const double media = (-10 + 6) / 2.0;
    EXPECT_NEAR(rv.CaduteCaviValori[1][1], -2 * 0.6 * media / 12000, 1e-15);
    EXPECT_EQ(rv.CaduteCaviValori[1][2], 0);
    EXPECT_NEAR(rv.CaduteCaviB[1], -3 * media / 15000, 1e-15);
}

}  // namespace
}  // namespace kolv::test
