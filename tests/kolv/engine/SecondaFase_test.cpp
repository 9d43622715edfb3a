// The second-phase stages of a precast beam with a slab cast on it: the loss
// effect at t = inf, the service stages, the ultimate checks (shear-torsion
// terms, strut angle, interface, railway principal stress) and the whole
// calculation against closed forms written here.
#include "prima_fase_helpers.h"

#include "kolv/engine/SecondaFase.h"
#include "kolv/engine/ValoreInAscissa.h"
#include "kolv/views/ComponiSezioneCorrente.h"

#include <algorithm>
#include <numbers>
#include <span>

namespace kolv::test {
namespace {

// EN 1992-1-1 table 3.1 in MPa, fck = 0.83 Rck.
double FctmMPa(double rMPa) {
    const double fck = 0.83 * rMPa;
    return rMPa > 60 ? 2.12 * std::log(1 + (fck + 8) / 10) : 0.3 * std::pow(fck, 2.0 / 3.0);
}

// The code's shear resistance without shear reinforcement (EN 1992-1-1
// 6.2.2) in N of a concrete of cube strength rMPa (the fixture's precast
// concrete unless told: fck = 0.83 x 40 MPa, gammaC 1.5), from a web bw and a
// depth d in cm, the tension steel in cm2 and the mean stress in N/cm2
// (compression negative).
double VRdcFormula(double bw, double d, double asl, double sigmaCp, double rMPa = 40) {
    const double fck = 0.83 * rMPa, fcd = 0.85 * fck / 1.5;
    const double bwd = bw * 10 * d * 10;
    const double k = std::min(2.0, 1 + std::sqrt(200 / (d * 10)));
    const double rho = std::min(0.02, asl * 100 / bwd);
    const double s = std::min(std::abs(std::min(sigmaCp, 0.0)) / 100, 0.2 * fcd);
    return std::max(0.18 * k * std::cbrt(100 * rho * fck) / 1.5 + 0.15 * s,
                    0.035 * std::pow(k, 1.5) * std::sqrt(fck) + 0.15 * s) *
           bwd;
}

/// The 30 x 60 beam of 1000 with a 100 x 20 slab on it, strands at 10, web
/// and torsion data in the template, sample points at 0, 500 and 1000.
class SecondaFaseTest : public PrimaFaseTest {
protected:
    void SetUp() override {
        PrimaFaseTest::SetUp();
        Getto(1, 0, 1000, 100, 20, 60);
        p.CalcestruzzoGetto.Rck = 3000;
        p.CalcestruzzoGetto.SafetyFactor = 1.5;
        auto& dati = p.MascheraTrefoliPref[1].DatiMaschera;
        for (int s : {0, 5}) {
            dati[s + 1] = 1200;  // Ak
            dati[s + 2] = 30;    // bw
            dati[s + 4] = 8;     // teff
            dati[s + 5] = 160;   // uk
        }
        p.NPuntiCampione = 3;
        p.XPuntoCampione[2] = 500;
        p.XPuntoCampione[3] = 1000;
        p.ScelteStampa.Voci[19] = p.ScelteStampa.Voci[20] = true;
        p.SituazioniAttive.fill(true);
    }
    /// One combination of kind `tipo` at t = inf, the same at every sample
    /// point: quantity q (0 M, 1 V, 2 T, 3 N) with its maximum and minimum set.
    void Combinazione(int tipo, int q, double vMax, double vMin) {
        if (p.NCombinazioni == 0 || p.TipoCombinazione[p.NCombinazioni] != tipo) {
            ++p.NCombinazioni;
            p.TipoCombinazione[p.NCombinazioni] = tipo;
            p.SottocasoCombinazione[p.NCombinazioni] = 3;
        }
        p.SollPuntoComb.Prevedi(p.NCombinazioni, p.NPuntiCampione);
        for (int k = 1; k <= p.NPuntiCampione; ++k) {
            p.SollPuntoComb.Imposta(q + 1, p.NCombinazioni, k, vMax);
            p.SollPuntoComb.Imposta(q + 1 + TabellaSollPuntoComb::ValoriPerSet, p.NCombinazioni, k, vMin);
        }
    }
    /// Gives strand group 1 the loss ratio `perdita` at t = inf alone and
    /// runs the service stages of section q again.
    void SoloPerdita(int q, double perdita) {
        auto& rv = calcolo.Verifiche;
        rv.RitiroCavi[1][1][4] = perdita;
        rv.RilassamentoCavi[1][1][4] = 0;
        rv.CaduteCaviValori[1][1] = 0;
        VerificheFase2SezioneA(programma, calcolo, q);
    }
    /// N, M, V and the vertical displacement of condition `cond` of the final
    /// model at x, read on the member that holds x.
    struct Effetti {
        double N, M, V, DY, Sin;
    };
    Effetti Condizione(double x, int cond) const {
        const TdatiGOLP& t = m.ModelloFase2;
        int asta = 1;
        while (asta < t.NAste && t.XNodo[asta + 1] < x) ++asta;
        const double xs[2] = {0, (x - t.XNodo[asta]) / t.CosAsta[asta]};
        double N[2] = {}, M[2] = {}, V[2] = {}, DX[2] = {}, DY[2] = {}, P[2] = {};
        SforzoNormaleAsta(asta, cond, 1, xs, N, t);
        MomentoAsta(asta, cond, 1, xs, M, t);
        TaglioAsta(asta, cond, 1, xs, V, t);
        SpostamentoAsta(asta, cond, 1, xs, DX, DY, P, t);
        return {N[1], M[1], V[1], DY[1], t.SinAsta[asta]};
    }
    int Q(double x) const {
        for (int q = 1; q <= r.NPuntiFase2; ++q)
            if (std::abs(r.XPuntiFase2[q] - x) < 1e-9) return q;
        ADD_FAILURE() << "no second-phase section at " << x;
        return 1;
    }
    /// The transformed section about y = 0: beam, slab weighted nc, strands n
    /// times their area at 10; the static moment of the part above the centroid.
    struct Ideale {
        double A, yG, J, S;
    };
    static Ideale SezioneComposta(double nc, double n, double ap) {
        const double A = 1800 + nc * 2000 + n * ap;
        const double yG = (1800 * 30 + nc * 2000 * 70 + n * ap * 10) / A;
        const double J = 30 * 60.0 * 60 * 60 / 12 + 1800 * (30 - yG) * (30 - yG) +
                         nc * (100 * 20.0 * 20 * 20 / 12 + 2000 * (70 - yG) * (70 - yG)) + n * ap * (10 - yG) * (10 - yG);
        const double S = 30 * (60 - yG) * (60 - yG) / 2 + nc * 2000 * (70 - yG);
        return {A, yG, J, S};
    }
};

TEST_F(SecondaFaseTest, LossEffectIsMinusTheRatioTimesTheConditionAtTheSection) {
    Trefoli(10, 4, 10000);
    Esegui();
    const int q = Q(500);
    SoloPerdita(q, 0.1);
    // The strand group's condition of the final model (the third).
    const Effetti e = Condizione(500, 3);
    ASSERT_EQ(e.Sin, 0);
    ASSERT_NE(e.N, 0);
    const auto& S = r.SollecitazioniFase2;
    EXPECT_NEAR(S[9][q] - S[5][q], -0.1 * e.N, 1e-9 * std::abs(e.N));
    EXPECT_NEAR(S[10][q] - S[6][q], -0.1 * e.M, 1e-9 * std::abs(e.M) + 1e-9);
    EXPECT_NEAR(S[11][q] - S[7][q], -0.1 * e.V, 1e-6);
    const double creep = S[8][q] * p.CalcestruzzoPref.Creep * p.SviluppoViscosita[1] / 100 * RiduzioneViscosita;
    EXPECT_NEAR(S[12][q] - S[8][q] - creep, -0.1 * e.DY, 1e-12);
    // No tendon B at the section.
    EXPECT_EQ(r.FlessioneSLUFase2_3[q], 0);
}

TEST_F(SecondaFaseTest, ServiceStageIncrementFollowsTheCompositeSection) {
    Trefoli(10, 4, 10000);
    const double M = 3e6, N = -4e5;
    Combinazione(3, QMomento, M, M);
    Combinazione(3, QSforzoNormale, N, N);
    // The rare combinations with and without their axial force. A service
    // envelope always holds 0, so the maximum branch takes (0, M) and the
    // minimum branch (N, 0). Each increment is that of the transformed section
    // under its N (at the centroid of the two castings) and M.
    for (bool conN : {false, true}) {
        p.SituazioniAttive[8] = conN;
        Esegui();
        const int q = Q(500);
        const double nc = 0.5, np = calcolo.Np1;
        // The slab is compressed in both branches: the section stays whole.
        ASSERT_LT(r.TensioniFase2[14][q][2], 0);
        ASSERT_LT(r.TensioniFase2[16][q][2], 0);
        ASSERT_LE(r.TensioniFase2[13][q][2], 0);
        const Ideale s = SezioneComposta(nc, np, 4);
        const double y0 = (1800 * 30 + 2000 * 70) / 3800.0;
        const double Sy = s.A * s.yG, Jy = s.J + s.A * s.yG * s.yG;
        const double det = s.A * Jy - Sy * Sy;
        const auto piano = [&](double n, double mom) {
            const double Mk = -mom + n * y0;
            return PianoTensioni{(s.A * Mk - Sy * n) / det, (n * Jy - Sy * Mk) / det};
        };
        const PianoTensioni pMax = piano(0, M), pMin = piano(conN ? N : 0, 0);
        const auto inc = [&](int c) { return r.TensioniFase2[c][q][2] - r.TensioniFase2[c][q][1]; };
        EXPECT_NEAR(inc(1), pMax.Kappa, 1e-9 * std::abs(pMax.Kappa)) << conN;
        EXPECT_NEAR(inc(3), pMax.Sigma0, 1e-6 * std::abs(pMax.Sigma0)) << conN;
        EXPECT_NEAR(inc(2), pMin.Kappa, 1e-9 * std::abs(pMin.Kappa) + 1e-15) << conN;
        EXPECT_NEAR(inc(4), pMin.Sigma0, 1e-6 * std::abs(pMin.Sigma0) + 1e-12) << conN;
        // The cast planes move by the same increments.
        EXPECT_NEAR(inc(5), pMax.Kappa, 1e-9 * std::abs(pMax.Kappa));
        EXPECT_NEAR(inc(8), pMin.Sigma0, 1e-6 * std::abs(pMin.Sigma0) + 1e-12);
        // The strand group: n times the increment at its level on top of stage 2.
        const double y = r.FlessioneSLUFase2Cavi[1][1][1][q];
        const double a = np * pMax.In(y), b = np * pMin.In(y);
        EXPECT_NEAR(r.TensioniAcciaiFase2Cavi[6][1][1][q][2] - r.TensioniAcciaiFase2Cavi[6][1][1][q][1],
                    std::max(a, b), 1e-6);
        EXPECT_NEAR(r.TensioniAcciaiFase2Cavi[7][1][1][q][2] - r.TensioniAcciaiFase2Cavi[7][1][1][q][1],
                    std::min(a, b), 1e-6);
    }
}

TEST_F(SecondaFaseTest, InactiveServiceStagesHoldZerosWhateverAnEarlierRunLeft) {
    Trefoli(10, 4, 10000);
    Combinazione(4, QMomento, 1e6, 1e6);
    Combinazione(5, QMomento, 2e6, 2e6);
    Esegui();
    const int q = Q(500);
    ASSERT_NE(r.TensioniFase2[9][q][3], 0);
    ASSERT_NE(r.TensioniAcciaiFase2Cavi[6][1][1][q][4], 0);
    // Only the rare combinations active now.
    p.SituazioniAttive[4] = p.SituazioniAttive[5] = false;
    Esegui();
    for (int k : {3, 4}) {
        for (int c = 1; c <= 16; ++c) EXPECT_EQ(r.TensioniFase2[c][q][k], 0) << c;
        for (int c : {6, 7}) EXPECT_EQ(r.TensioniAcciaiFase2Cavi[c][1][1][q][k], 0);
        for (int c : {1, 2}) EXPECT_EQ(r.SpostamentiFase2[c][q][k], 0);
    }
    // Stage 3 without variable loads of its kind: a zero increment, so the
    // planes and the strand group's stress stay at their stage-2 values.
    EXPECT_EQ(r.TensioniFase2[1][q][2], r.TensioniFase2[1][q][1]);
    EXPECT_EQ(r.TensioniAcciaiFase2Cavi[6][1][1][q][2], r.TensioniAcciaiFase2Cavi[6][1][1][q][1]);
    EXPECT_EQ(r.TensioniAcciaiFase2Cavi[7][1][1][q][2], r.TensioniAcciaiFase2Cavi[7][1][1][q][1]);
}

TEST_F(SecondaFaseTest, SecondPhaseTendonOnlyWhereItsPathRuns) {
    Trefoli(10, 4, 10000);
    p.NCaviB = 1;
    auto& c = p.CavoB[1];
    c.Strands = 4, c.Area = 1, c.InitialStress = 10000, c.Material = 1;
    p.TracciatoCavoB[1].N = 2;
    p.TracciatoCavoB[1].Points[1] = {200, 0, 70};
    p.TracciatoCavoB[1].Points[2] = {800, 0, 70};
    Combinazione(3, QMomento, 2e6, 2e6);
    Esegui();
    const int dentro = Q(500);
    EXPECT_EQ(r.FlessioneSLUFase2_3[dentro], 1);
    EXPECT_EQ(r.FlessioneSLUFase2CaviB[2][1][dentro], 70);
    EXPECT_NE(r.TensioniAcciaiFase2CaviB[8][1][dentro][2], 0);
    // Its initial strain at t = inf: the stage-2 stress over its modulus.
    EXPECT_DOUBLE_EQ(r.FlessioneSLUFase2CaviB[8][1][dentro], r.TensioniAcciaiFase2CaviB[9][1][dentro][1] / 1.95e7);
    // Outside its path: no tendon at the section, no stress at any stage.
    const int fuori = Q(0);
    EXPECT_EQ(r.FlessioneSLUFase2_3[fuori], 0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(r.TensioniAcciaiFase2CaviB[8][1][fuori][k], 0) << k;
        EXPECT_EQ(r.TensioniAcciaiFase2CaviB[9][1][fuori][k], 0) << k;
    }
}

TEST_F(SecondaFaseTest, ATendonAnchoredAtBothEndsActsAlikeAtTheTwoEnds) {
    // A straight tendon of 4 x 1 at 10000 through the beam at 30, anchored
    // at the beam's two ends, tensioned from both, without friction: its
    // force P all along, its moment -P e about the member axis, at either
    // end as at mid-span (a load standing on the far end of the structure
    // is not one already passed).
    p.NCaviB = 1;
    auto& c = p.CavoB[1];
    c.Strands = 4, c.Area = 1, c.InitialStress = 10000, c.Material = 1;
    c.JackingEnd = 3, c.Friction = 0, c.Wobble = 0, c.DuctDiameter = 0;
    p.TracciatoCavoB[1].N = 3;
    p.TracciatoCavoB[1].Points[1] = {0, 0, 30};
    p.TracciatoCavoB[1].Points[2] = {500, 0, 30};
    p.TracciatoCavoB[1].Points[3] = {1000, 0, 30};
    p.CalcestruzzoGetto.Shrinkage = -0.0002;  // a loss of the tendon at t = inf
    Esegui();
    const double P = 4 * 10000.0, nc = 150000.0 / 300000.0, np = calcolo.Np1;
    ASSERT_GT(np, 0);
    // The member axis: the castings' centroid weighted by their moduli.
    const double yAsse = (1800 * 30 + nc * 2000 * 70) / (1800 + nc * 2000), e = yAsse - 30;
    // The stress plane after the tensioning on the transformed section
    // about y = 0 (beam, slab nc times, the tendon np times its area; no
    // strands, and the self weight's moment 0 at the supported ends).
    const double A = 1800 + nc * 2000 + np * 4, S = 1800 * 30 + nc * 2000 * 70 + np * 4 * 30;
    const double J = 30 * 60.0 * 60 * 60 / 12 + 1800 * 30 * 30 + nc * (100 * 20.0 * 20 * 20 / 12 + 2000 * 70 * 70) +
                     np * 4 * 30 * 30;
    const double N = -P, M = -P * e, Mk = -M + N * yAsse, det = A * J - S * S;
    const double kappa = (A * Mk - S * N) / det, sigma0 = (N * J - S * Mk) / det;
    const int inizio = Q(0), fine = Q(1000);
    for (int q : {inizio, fine}) {
        const double x = r.XPuntiFase2[q];
        EXPECT_NEAR(r.SollecitazioniFase2[13][q], N, 1e-9 * P) << x;
        EXPECT_NEAR(r.SollecitazioniFase2[14][q], M, 1e-9 * std::abs(M)) << x;
        EXPECT_NEAR(r.TensioniFase2[1][q][0], kappa, 1e-9 * std::abs(kappa)) << x;
        EXPECT_NEAR(r.TensioniFase2[3][q][0], sigma0, 1e-9 * std::abs(sigma0)) << x;
    }
    // The mirrored ends alike at every stage, the losses' included.
    const auto uguali = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)}); };
    EXPECT_NE(r.SollecitazioniFase2[9][inizio], r.SollecitazioniFase2[5][inizio]) << "no loss of the tendon";
    for (int k : {5, 6, 9, 10, 13, 14})
        EXPECT_PRED2(uguali, r.SollecitazioniFase2[k][inizio], r.SollecitazioniFase2[k][fine]) << k;
    for (int k : {1, 3, 9, 11, 13, 15})
        for (std::size_t t = 0; t < r.TensioniFase2[k][inizio].size(); ++t)
            EXPECT_PRED2(uguali, r.TensioniFase2[k][inizio][t], r.TensioniFase2[k][fine][t]) << k << " " << t;
}

TEST_F(SecondaFaseTest, SectionOutsideTheBeamsKeepsOnlyTheModelEffects) {
    // The slab runs on 200 beyond the beam, to a third support.
    Trefoli(10, 4, 10000);
    p.XTrattoGetto[1][1] = {0, 1200};
    Appoggio(1200, false);
    p.XPuntoCampione[3] = 1100;
    p.NPuntiCampione = 4;
    p.XPuntoCampione[4] = 1200;
    Esegui();
    const int q = Q(1100);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(r.TensioniAcciaiFase2Cavi[6][1][1][q][k], 0) << k;
        EXPECT_EQ(r.TensioniFase2[9][q][k], 0) << k;
    }
    // The strand group's loss still acts on the continuous structure there.
    SoloPerdita(q, 0.2);
    const Effetti e = Condizione(1100, 3);
    ASSERT_NE(e.M, 0);
    EXPECT_NEAR(r.SollecitazioniFase2[10][q] - r.SollecitazioniFase2[6][q], -0.2 * e.M, 1e-9 * std::abs(e.M));
}

TEST_F(SecondaFaseTest, ASectionWithoutPrecastConcreteResistsShearWithTheCastConcrete) {
    // The slab runs on 200 beyond the beam to a third support, four 16 mm
    // bars at 63 in it from 100 before the beam's end to the support: at
    // 1100 the section is the 100 x 20 slab alone, in the cast concrete
    // (Rck 30 against the beam's 40).
    Trefoli(10, 4, 10000);
    p.XTrattoGetto[1][1] = {0, 1200};
    Appoggio(1200, false);
    p.NBarreLongGetto = 1;
    auto& barra = p.BarraLongGetto[1];
    barra.Count = 4, barra.Diameter = 16, barra.Z = 63;
    barra.StartRef = 2, barra.StartDistance = -100, barra.EndRef = 3, barra.EndDistance = 0;
    p.NPuntiCampione = 4;
    p.XPuntoCampione[3] = 1100;
    p.XPuntoCampione[4] = 1200;
    p.SituazioniAttive[7] = false;
    Combinazione(1, QMomento, 2e6, 2e6);
    Combinazione(1, QTaglio, 8e4, -8e4);
    Esegui();
    const int q = Q(1100);
    const auto& TT = r.TaglioTorsioneFase2;
    // bw the slab's width; d from the slab's top to the bars; the whole
    // section of one concrete (no ratio).
    const double asl = 4 * std::numbers::pi * 0.8 * 0.8, d = 80 - 63;
    const double sigmaCp = std::min(r.SollecitazioniFase2[9][q] / 2000, 0.0);
    EXPECT_EQ(TT[19][q][2], 100);
    EXPECT_NEAR(TT[22][q][2], d, 1e-12);
    EXPECT_NEAR(TT[25][q][2], asl, 1e-12);
    const double cast = VRdcFormula(100, d, asl, sigmaCp, 30), precast = VRdcFormula(100, d, asl, sigmaCp, 40);
    EXPECT_NEAR(TT[16][q][2], cast, 1e-9 * cast);
    EXPECT_NEAR(TT[3][q][2], cast, 1e-9 * cast);
    EXPECT_GT(precast - cast, 0.05 * cast);
    // In the beam the beam's concrete stays.
    const int qt = Q(500);
    const double aslT = 4, dT = 80 - 10;
    EXPECT_NEAR(TT[25][qt][2], aslT, 1e-12);
    const double sigmaT = std::min(r.SollecitazioniFase2[9][qt] / (1800 + 0.5 * 2000), 0.0);
    EXPECT_NEAR(TT[16][qt][2], VRdcFormula(30, dT, aslT, sigmaT), 1e-9 * TT[16][qt][2]);
}

TEST_F(SecondaFaseTest, GroupActiveAtOneBracketingSectionTakesTheNearerOne) {
    // Strands are bonded only beyond their transfer length from the ends:
    // near the ends a second-phase section falls between a first-phase
    // section where the group acts and one where it does not.
    Trefoli(10, 4, 10000);
    p.PassoPuntiCalcolo = 20;
    Esegui();
    const auto& X1 = r.XPuntiFase1[1];
    const int n1 = r.NPuntiFase1[1];
    int casi = 0;
    for (int q = 1; q <= r.NPuntiFase2; ++q) {
        const double x = r.XPuntiFase2[q];
        if (x <= X1[1] || x >= X1[n1]) continue;
        int k = 1;
        while (k < n1 && X1[k] < x) ++k;
        const R4& a = Tcp(1, k - 1);
        const R4& b = Tcp(1, k);
        if ((a[0] == -1) == (b[0] == -1)) continue;
        ++casi;
        const bool primaVicina = x - X1[k - 1] < X1[k] - x;
        const R4& vicina = primaVicina ? a : b;
        const double s = calcolo.TensioniCaviFase2[q][1];
        if (vicina[0] == -1) {
            EXPECT_EQ(s, -1) << x;
            EXPECT_EQ(r.TensioniAcciaiFase2Cavi[6][1][1][q][0], 0) << x;
            EXPECT_EQ(r.TensioniAcciaiFase2Cavi[6][1][1][q][1], 0) << x;
        } else {
            EXPECT_EQ(s, vicina[3]) << x;
        }
    }
    EXPECT_GT(casi, 0);
}

TEST_F(SecondaFaseTest, ShearTorsionTermsWithoutResistance) {
    EXPECT_EQ(TermineInterazione(0, 0), 0);
    EXPECT_GT(TermineInterazione(5, 0), 1);
    EXPECT_EQ(TermineInterazione(-5, 0), TermineInterazione(5, 0));
    EXPECT_DOUBLE_EQ(TermineInterazione(-5, 20), 0.25);
}

TEST_F(SecondaFaseTest, StrutAngleStaysWithinItsBounds) {
    Trefoli(10, 4, 10000);
    p.SituazioniAttive[7] = true;
    // No shear and no torsion at mid-span: pi/4.
    Esegui();
    const int q = Q(500);
    EXPECT_NEAR(r.TaglioTorsioneFase2[21][q][2], std::numbers::pi / 4, 1e-12);
    EXPECT_EQ(r.TaglioTorsioneFase2[19][q][2], 30);
    // No stirrups: no stirrup area.
    EXPECT_EQ(r.TaglioTorsioneFase2[20][q][2], 0);
    EXPECT_EQ(r.TaglioTorsioneFase2[33][q][2], 0);
    // A strong compression with a small shear: the angle is raised to the bound.
    Combinazione(1, QTaglio, 1000, -1000);
    Combinazione(1, QSforzoNormale, -5e7, -5e7);
    Esegui();
    EXPECT_DOUBLE_EQ(r.TaglioTorsioneFase2[21][q][2], std::atan(0.4));
}

TEST_F(SecondaFaseTest, WithoutTheUltimateAxialForceComponentOneIsNotWritten) {
    Trefoli(10, 4, 10000);
    p.SituazioniAttive[7] = false;
    Esegui();
    const int q = Q(500);
    for (int c : {1, 2, 6, 11}) calcolo.Verifiche.TaglioTorsioneFase2[c][q][0] = 77;
    VerificheFase2SezioneB(programma, calcolo, q);
    for (int c : {1, 2, 6, 11}) EXPECT_EQ(r.TaglioTorsioneFase2[c][q][0], 77);
}

TEST_F(SecondaFaseTest, InterfaceResistanceFollowsTheCodeFormula) {
    Trefoli(10, 4, 10000);
    p.NZoneStaffePref[1] = 1;
    auto& z = p.ZonaStaffePref[1][1];
    z.Legs = 2, z.Diameter = 10, z.Spacing = 20, z.Roles = 2, z.Symmetric = false;
    z.StartRef = 1, z.StartDistance = 0, z.EndRef = 3, z.EndDistance = 0;
    Esegui();
    const int q = Q(500);
    const auto& di = p.DatiInterfacciaGetti;
    // Design strengths in MPa: the smaller of the two concretes.
    const double fctd = std::min(0.7 * FctmMPa(40) / 1.5, 0.7 * FctmMPa(30) / 1.5) * 100;
    const double fcd = std::min(0.83 * 0.85 * 4000 / 1.5, 0.83 * 0.85 * 3000 / 1.5);
    const double bi = di.WidthRatio * 30;
    const double asi = 2 * std::numbers::pi * 0.5 * 0.5 / 20;
    const double fyd = 45000 / 1.15;
    const double atteso = std::min(0.5 * 0.5 * fcd * bi, (di.Cohesion * fctd + di.Friction * di.NormalCompression) * bi +
                                                             asi * fyd * di.Friction);
    EXPECT_NEAR(r.InterfacciaGettiRis[6][q], asi, 1e-12);
    EXPECT_NEAR(r.InterfacciaGettiRis[8][q], atteso, 1e-9 * atteso);
    // Without the stirrup zone only cohesion and friction remain.
    p.NZoneStaffePref[1] = 0;
    Esegui();
    EXPECT_NEAR(r.InterfacciaGettiRis[8][q], (di.Cohesion * fctd + di.Friction * di.NormalCompression) * bi, 1e-9);
    // No cast part: no interface.
    p.NGetti = 0;
    Esegui();
    for (int c = 4; c <= 8; ++c) EXPECT_EQ(r.InterfacciaGettiRis[c][Q(500)], 0) << c;
}

TEST_F(SecondaFaseTest, TheInterfaceTakesTheTorsionFlowWhereTheShearIsNil) {
    // A torque T in the ultimate combination at t = inf and a shear from +V
    // at the left end to -V at the right one: at mid-span the shear is 0, yet
    // the torsion flow T / (2 Ak) runs along the interface, upwards in the
    // upper value and downwards in the lower. Where the shear is not 0 the
    // flow adds on the side of its sign, as before.
    Trefoli(10, 4, 10000);
    const double T = 2e6, Ak = 1200, V = 50000;
    Combinazione(1, 2, T, T);
    const double taglio[] = {V, 0, -V};
    for (int k = 1; k <= 3; ++k)
        for (int s = 0; s <= 1; ++s)
            p.SollPuntoComb.Imposta(2 + s * TabellaSollPuntoComb::ValoriPerSet, 1, k, taglio[k - 1]);
    p.PassoPuntiCalcolo = 250;
    Esegui();
    const auto valore = [&](int q, int istante, double x) {
        bool trovato = false;
        double vmax = 0, vmin = 0;
        ValoreInAscissa(p, r, q, istante, 1, x, trovato, vmax, vmin);
        return std::pair{vmax, vmin};
    };
    const int mezzeria = Q(500);
    ASSERT_EQ(valore(QTaglio, 6, 500), (std::pair{0.0, 0.0}));
    EXPECT_EQ(valore(QTorsione, 6, 500).first, T);
    EXPECT_NEAR(r.InterfacciaGettiRis[4][mezzeria], T / (2 * Ak), 1e-9 * T / Ak);
    EXPECT_NEAR(r.InterfacciaGettiRis[5][mezzeria], -T / (2 * Ak), 1e-9 * T / Ak);

    const double a = 1 - p.DatiInterfacciaGetti.PhaseOneShare;
    int fianchi = 0;
    for (int q = 1; q <= r.NPuntiFase2; ++q) {
        const double x = r.XPuntiFase2[q], z = 0.9 * r.TaglioTorsioneFase2[22][q][2];
        const auto [v6, v6min] = valore(QTaglio, 6, x);
        const auto [v4, v4min] = valore(QTaglio, 4, x);
        const double vMax = v6 - a * v4, vMin = v6min - a * v4min;
        // The envelope holds the first phase's shear, which the reduction
        // takes off whole: one of the two values is 0 at every section.
        EXPECT_TRUE(vMax == 0 || vMin == 0) << x;
        // Without a lever arm (no depth found) the shear's own part is 0.
        const auto scorrimento = [&](double v) { return z != 0 ? v / z : 0; };
        const double attesi[] = {scorrimento(vMax) + (vMax >= 0 ? 1 : -1) * T / (2 * Ak),
                                 scorrimento(vMin) + (vMin > 0 ? 1 : -1) * T / (2 * Ak)};
        fianchi += z != 0 && (vMax != 0 || vMin != 0);
        EXPECT_NEAR(r.InterfacciaGettiRis[4][q], attesi[0], 1e-9 * T / Ak) << x;
        EXPECT_NEAR(r.InterfacciaGettiRis[5][q], attesi[1], 1e-9 * T / Ak) << x;
    }
    EXPECT_GT(fianchi, 2);
}

TEST_F(SecondaFaseTest, RailwayPrincipalStress) {
    Trefoli(10, 4, 10000);
    Combinazione(3, QTaglio, 5000, -5000);
    p.SituazioniAttive[8] = false;
    p.SpecificaRFI = true;  // not ticked
    Esegui();
    const int q = Q(500);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(r.InterfacciaGettiRis[c][q], 0);
    p.SpecificaRFI = false;  // ticked
    Esegui();
    bool trovato = false;
    double v4Max = 0, v4Min = 0;
    ValoreInAscissa(p, r, QTaglio, 4, 3, 500, trovato, v4Max, v4Min);
    const double s11 = r.SollecitazioniFase2[11][q];
    const double V = std::max(std::abs(5000 + v4Max + s11), std::abs(-5000 + v4Min + s11));
    // The precast concrete reacts (compressed by the strands): the run's ratios.
    const Ideale s = SezioneComposta(0.5, calcolo.Np1, 4);
    const double sigma = r.SollecitazioniFase2[9][q] / s.A;
    const double tau = V * s.S / (s.J * 30);
    EXPECT_NEAR(r.InterfacciaGettiRis[1][q], sigma, 1e-9 * std::abs(sigma));
    EXPECT_NEAR(r.InterfacciaGettiRis[2][q], tau, 1e-9 * tau);
    EXPECT_NEAR(r.InterfacciaGettiRis[3][q], (std::sqrt(sigma * sigma + 4 * tau * tau) + sigma) / 2, 1e-9 * tau);
}

TEST_F(SecondaFaseTest, EndToEndBendingResistanceOfTheCompositeBeam) {
    // 16 strands of area 1 at 10 that yield, the compression zone in the slab.
    Trefoli(10, 16, 5000);
    p.SituazioniAttive[7] = false;
    Esegui();
    const int q = Q(500);
    const double fcd = 0.85 * 0.83 * 3000 / 1.5, fpd = 160000 / 1.15;
    const double F = 16 * fpd, c = F / (17.0 / 21.0 * fcd * 100);
    // The concrete pivot governs and the strands yield.
    const double eps = 0.0035 * (70 - c) / c;
    ASSERT_LT(c, 20);
    ASSERT_GT(eps, fpd / 1.95e7);
    ASSERT_LT(eps + r.FlessioneSLUFase2Cavi[7][1][1][q], 0.01);
    EXPECT_NEAR(r.TaglioTorsioneFase2[1][q][2], F * (70 - 99.0 / 238.0 * c), 2e-4 * F * 70);
    EXPECT_NEAR(r.TaglioTorsioneFase2[7][q][2], -0.0035, 1e-9);

    // A second run gives the same arrays.
    const RisultatiVerifiche prima = r;
    const InviluppiDiagrammi inviluppi = calcolo.Inviluppi;
    Esegui();
    EXPECT_TRUE(StessiRisultati(r.TensioniFase2, prima.TensioniFase2));
    EXPECT_TRUE(StessiRisultati(r.TensioniAcciaiFase2, prima.TensioniAcciaiFase2));
    EXPECT_TRUE(StessiRisultati(r.TensioniAcciaiFase2Cavi, prima.TensioniAcciaiFase2Cavi));
    EXPECT_TRUE(StessiRisultati(r.SpostamentiFase2, prima.SpostamentiFase2));
    EXPECT_TRUE(StessiRisultati(r.SollecitazioniFase2, prima.SollecitazioniFase2));
    EXPECT_TRUE(StessiRisultati(r.TaglioTorsioneFase2, prima.TaglioTorsioneFase2));
    EXPECT_TRUE(StessiRisultati(r.InterfacciaGettiRis, prima.InterfacciaGettiRis));
    EXPECT_TRUE(StessiRisultati(r.FlessioneSLUFase2Cavi, prima.FlessioneSLUFase2Cavi));
    EXPECT_TRUE(StessiRisultati(calcolo.Inviluppi.InviluppoMax, inviluppi.InviluppoMax));
    EXPECT_TRUE(StessiRisultati(calcolo.Inviluppi.ScalaDiagrammiMin, inviluppi.ScalaDiagrammiMin));
}

TEST_F(SecondaFaseTest, SupportValuesAddTheCreepOfTheConditions) {
    Trefoli(10, 4, 10000);
    p.CalcestruzzoPref.Creep = 2;
    Esegui();
    const TdatiGOLP& t = m.ModelloFase2;
    // The right support: the last node at its abscissa.
    int i = t.NNodi;
    while (i > 1 && t.XNodo[i] != 1000) --i;
    const double phiC = 2 * calcolo.CRest * RiduzioneViscosita;
    const double rot3 = t.RotNodo[2][i];
    const double rot4 = rot3 + phiC * (t.RotNodo[1][i] + t.RotNodo[3][i]);
    const R5& u = r.SpostamentiFase2[4][2];
    EXPECT_EQ(u[0], 0);
    EXPECT_EQ(u[1], 0);
    EXPECT_DOUBLE_EQ(u[2], rot3);
    EXPECT_NEAR(u[3], rot4, 1e-12 * std::abs(rot4) + 1e-15);
    EXPECT_EQ(u[4], u[3]);
}


TEST_F(SecondaFaseTest, BeamEndsTakeTheShearDataOfTheSegmentTheyTouch) {
    // The template's end set (5..) differs from the span set, so each end
    // shows which segment it read.
    auto& dati = p.MascheraTrefoliPref[1].DatiMaschera;
    dati[5 + 2] = 24;
    p.ListeTrattoPref[1][1].SezioneCampata = false;
    Trefoli(10, 4, 10000);
    Esegui();
    for (double x : {0.0, 500.0, 1000.0}) {
        const int q = Q(x);
        EXPECT_EQ(r.TaglioTorsioneFase2[19][q][2], 24) << x;
        EXPECT_EQ(r.TaglioTorsioneFase2[30][q][2], 1200) << x;
        EXPECT_EQ(r.TaglioTorsioneFase2[31][q][2], 8) << x;
        EXPECT_EQ(r.TaglioTorsioneFase2[32][q][2], 160) << x;
    }
    for (const std::string& m : messaggi) EXPECT_EQ(m.find("Spessore anima"), std::string::npos) << m;
}


/// The shear resistances at the ends of the beam at `origine` of one segment
/// of `lunghezza` under its slab, whose end the sample points give as `fine`, against the code's formulas: four 16 mm support bars at 3,
/// anchored from the ends over 300 less 64; stirrups of two 10 mm legs every
/// 15 along the whole beam; a sagging ultimate moment and a shear at every
/// section, no axial force.
class TaglioEstremiTest : public SecondaFaseTest {
protected:
    struct Caso {
        double origine, lunghezza, fine;
    };
    void Verifica(const Caso& c) {
        Segmento(1, 1, 0, c.lunghezza, 30, 60);
        p.OrigineAssiPref[1].X = c.origine;
        Getto(1, c.origine, c.fine, 100, 20, 60);
        // The frame model's nodes stand at the beam's computed end, where
        // the supports go.
        p.XAppoggio[1] = c.origine;
        p.XAppoggio[2] = c.origine + c.lunghezza;
        Trefoli(10, 4, 10000);
        auto& ba = p.BarreAppoggioPref[1];
        ba.Count = 4, ba.Diameter = 16, ba.Length = 300, ba.Z = 3;
        p.NZoneStaffePref[1] = 1;
        auto& z = p.ZonaStaffePref[1][1];
        z.Legs = 2, z.Diameter = 10, z.Spacing = 15, z.Roles = 1, z.Symmetric = false;
        z.StartRef = 1, z.StartDistance = 0, z.EndRef = 3, z.EndDistance = 0;
        p.NPuntiCampione = 5;
        const double punti[] = {c.origine, c.origine + 5, c.origine + 500, c.fine - 5, c.fine};
        for (int i = 1; i <= 5; ++i) p.XPuntoCampione[i] = punti[i - 1];
        p.SituazioniAttive[7] = false;
        Combinazione(1, QMomento, 2e6, 2e6);
        Combinazione(1, QTaglio, 8e4, -8e4);
        Esegui();

        // The end and inside sections alike: the 30 x 60 beam with the
        // 100 x 20 slab (nc = 0.5), the support bars the only steel (the
        // strands are not yet transferred), d from the slab's top.
        const double asl = 4 * std::numbers::pi * 0.8 * 0.8, d = 80 - 3, bw = 30;
        const double asw = 2 * std::numbers::pi * 0.5 * 0.5 / 15, fywd = 45000 / 1.15;
        const double fcd = 0.85 * 0.83 * 4000 / 1.5;
        const auto& TT = r.TaglioTorsioneFase2;
        for (const auto& [fine, dentro] : {std::pair{punti[0], punti[1]}, std::pair{punti[4], punti[3]}}) {
            const int q = Q(fine), qd = Q(dentro);
            // No prestress reaches the ends: the strut angle stays pi/4.
            const double theta = TT[21][q][2];
            ASSERT_NEAR(theta, std::numbers::pi / 4, 1e-9) << fine;
            const double cot = 1 / std::tan(theta);
            const double sigmaCp = std::min(r.SollecitazioniFase2[9][q] / (1800 + 0.5 * 2000), 0.0);
            const double s = std::abs(sigmaCp);
            const double alphaC = s == 0 ? 1 : 1 + s / fcd;
            const double vRdc = VRdcFormula(bw, d, asl, sigmaCp);
            const double vRds = 0.9 * d * asw * fywd * cot;
            const double vRdmax = 0.9 * bw * d * alphaC * 0.5 * fcd * cot / (1 + cot * cot);
            EXPECT_EQ(TT[19][q][2], bw) << fine;
            EXPECT_NEAR(TT[20][q][2], asw, 1e-12) << fine;
            EXPECT_NEAR(TT[22][q][2], d, 1e-12) << fine;
            EXPECT_NEAR(TT[25][q][2], asl, 1e-12) << fine;
            EXPECT_NEAR(TT[16][q][2], vRdc, 1e-9 * vRdc) << fine;
            EXPECT_NEAR(TT[17][q][2], vRds, 1e-9 * vRds) << fine;
            EXPECT_NEAR(TT[18][q][2], vRdmax, 1e-9 * vRdmax) << fine;
            EXPECT_NEAR(TT[3][q][2], std::max(vRdc, std::min(vRds, vRdmax)), 1e-9 * vRdmax) << fine;
            // The same as just inside, where every datum is the same.
            for (int k : {3, 16, 17, 18, 22, 25})
                EXPECT_NEAR(TT[k][q][2], TT[k][qd][2], 1e-10 * TT[k][qd][2]) << fine << " " << k;
            // The end's shear and torsion term now has a resistance to divide by.
            EXPECT_LT(TT[5][q][2], UtilizzazioneSenzaResistenza) << fine;
        }
    }
};

TEST_F(TaglioEstremiTest, BeamEndsTakeTheShearResistanceOfTheSectionJustInside) { Verifica({0, 1000, 1000}); }

// As typed: 12.34 + 1200.1 is 1212.4399999999998, the end typed 1212.44.
TEST_F(TaglioEstremiTest, AnEndOffTheRoundedSumOfOriginAndLengthIsStillTheEnd) {
    ASSERT_NE(12.34 + 1200.1, 1212.44);
    Verifica({12.34, 1200.1, 1212.44});
}

TEST_F(SecondaFaseTest, AMirroredStirrupZoneHoldsBothEnds) {
    // A beam at 50 of length 29.7 (a project's lengths as metres hold them)
    // under its slab, stirrups of two 10 mm legs every 15 over 0..1.5 from
    // its first end, mirrored: the mirror's computed end 2 x 50 + 29.7 - 50
    // falls one unit in the last place short of the beam's end 79.7. Both
    // ends hold the stirrups, for the shear and for the interface.
    Segmento(1, 1, 0, 29.7, 30, 60);
    p.OrigineAssiPref[1].X = 50;
    Getto(1, 50, 79.7, 100, 20, 60);
    p.XAppoggio[1] = 50;
    p.XAppoggio[2] = 79.7;
    ASSERT_LT(2 * 50 + 29.7 - 50, 50 + 29.7);
    p.NZoneStaffePref[1] = 2;
    for (int k = 1; k <= 2; ++k) {
        auto& z = p.ZonaStaffePref[1][k];
        z.Legs = 2, z.Diameter = 10, z.Spacing = 15, z.Roles = k, z.Symmetric = true;
        z.StartRef = 1, z.StartDistance = 0, z.EndRef = 1, z.EndDistance = 1.5;
    }
    p.NPuntiCampione = 3;
    const double punti[] = {50, 64.85, 79.7};
    for (int i = 1; i <= 3; ++i) p.XPuntoCampione[i] = punti[i - 1];
    Combinazione(1, QTaglio, 8e4, -8e4);
    Esegui();
    const double asw = 2 * std::numbers::pi * 0.5 * 0.5 / 15;
    const auto& TT = r.TaglioTorsioneFase2;
    for (double x : {50.0, 79.7}) {
        const int q = Q(x);
        EXPECT_NEAR(TT[20][q][2], asw, 1e-12) << x;
        EXPECT_NEAR(r.InterfacciaGettiRis[6][q], asw, 1e-12) << x;
    }
    EXPECT_EQ(TT[20][Q(64.85)][2], 0);
}

TEST_F(SecondaFaseTest, AtTwoTouchingBeamsTheViewShowsTheBeamOfTheShearCheck) {
    // Beam 2, 20 x 40 over 1000..1500, touches beam 1 (30 x 60 over 0..1000)
    // from the right; the slab runs over both.
    Segmento(2, 1, 0, 500, 20, 40);
    p.OrigineAssiPref[2].X = 1000;
    auto& dati = p.MascheraTrefoliPref[2].DatiMaschera;
    for (int s : {0, 5}) dati[s + 1] = 600, dati[s + 2] = 20, dati[s + 4] = 6, dati[s + 5] = 100;
    Getto(1, 0, 1500, 100, 20, 60);
    p.NAppoggi = 0;
    for (double x : {0.0, 1000.0, 1500.0}) Appoggio(x, x == 0);
    p.NPuntiCampione = 5;
    const double punti[] = {0, 500, 1000, 1250, 1500};
    for (int i = 1; i <= 5; ++i) p.XPuntoCampione[i] = punti[i - 1];
    Combinazione(1, QTaglio, 8e4, -8e4);
    Esegui();
    // The beam of each end: beam 1 at 0, beam 1 (the left one, whose side the
    // results show at the junction) at 1000, beam 2 at 1500.
    const struct {
        double x;
        int trave;
        double larghezza;
    } casi[] = {{0, 1, 30}, {1000, 1, 30}, {1500, 2, 20}};
    SezioneCorrente vista;
    for (const auto& c : casi) {
        ComponiSezioneCorrente(programma, 6, c.x, vista);
        EXPECT_EQ(vista.TraveCorrente, c.trave) << c.x;
        const auto anello = std::span(vista.YSezione).subspan(1, std::size_t(vista.FineContornoTrave - 1));
        const auto [lo, hi] = std::minmax_element(anello.begin(), anello.end());
        EXPECT_NEAR(*hi - *lo, c.larghezza, 1e-9) << c.x;
        bool calcolata = false;
        for (int q = 1; q <= r.NPuntiFase2; ++q)
            if (r.XPuntiFase2[q] == c.x) {
                calcolata = true;
                EXPECT_EQ(r.TaglioTorsioneFase2[19][q][2], c.larghezza) << c.x << " " << q;
            }
        EXPECT_TRUE(calcolata) << c.x;
    }
}

TEST_F(SecondaFaseTest, ShearMomentIsTakenAboutTheShearRoutinesAxis) {
    // Two 20 mm bars at 55 in the beam, anchored from its ends, with the
    // strands at 10: a hogging design moment counts the bars as the tension
    // steel, a sagging one the strands.
    Trefoli(10, 4, 10000);
    p.NBarreLongPref[1] = 1;
    auto& barra = p.BarraLongPref[1][1];
    barra.Count = 2, barra.Diameter = 20, barra.Z = 55, barra.StartRef = 1, barra.EndRef = 3;
    p.SituazioniAttive[7] = false;
    Esegui();
    const int q = Q(500);
    const auto S = [&](int c) { return r.SollecitazioniFase2[c][q]; };
    // The axes: the t=0 model's is the beam's centroid; the final model's and
    // the shear routine's the centroid of the beam and the slab weighted
    // nc = 0.5.
    const double y0 = 30, yV = (1800 * 30 + 0.5 * 2000 * 70) / (1800 + 0.5 * 2000.0);
    const TdatiGOLP& t2 = m.ModelloFase2;
    int asta = 1;
    while (asta < t2.NAste && t2.XNodo[asta + 1] < 500) ++asta;
    ASSERT_NEAR(t2.YNodo[asta], yV, 1e-9);
    ASSERT_NEAR(t2.YNodo[asta + 1], yV, 1e-9);
    // The frame models' part about yV: the prestress of the first phase (N1,
    // M1) moved from y0, the rest of the recorded totals acting on yV already.
    const double n1 = S(1), parte = S(10) - n1 * (y0 - yV);
    ASSERT_LT(n1, 0);
    // The ultimate moment at t = inf already holds the weights of the beam
    // and of the slab on the simply supported span (factor 1, no axial force).
    const double pesi = (1800 + 2000) * 0.0025 * 500 * (1000 - 500) / 2;
    // A user's moment that leaves the total sagging about the beam's axis and
    // hogging about the section's.
    const double spostamento = -n1 * (y0 - yV);
    ASSERT_LT(spostamento, 0);
    const double mUtente = -S(10) - pesi - spostamento / 2;
    Combinazione(1, QMomento, mUtente, mUtente);
    Esegui();
    ASSERT_GT(mUtente + pesi + S(10), 0);
    ASSERT_LT(mUtente + pesi + parte, 0);
    // Hogging: the bars in tension, the strands in the compressed zone; d
    // from the top of the slab to the strands, the larger of the two depths.
    const double asl = 2 * std::numbers::pi, d = 80 - 10;
    const double sigmaCp = S(9) / (1800 + 0.5 * 2000);
    const double atteso = VRdcFormula(30, d, asl, sigmaCp);
    const auto& TT = r.TaglioTorsioneFase2;
    EXPECT_NEAR(TT[25][q][2], asl, 1e-12);
    EXPECT_NEAR(TT[22][q][2], d, 1e-12);
    EXPECT_NEAR(TT[16][q][2], atteso, 1e-9 * atteso);
    // Sagging about the beam's axis would have counted the strands.
    const double sbagliato = VRdcFormula(30, d, 4, sigmaCp);
    EXPECT_GT(std::abs(sbagliato - atteso), 0.02 * atteso);
}

TEST_F(SecondaFaseTest, LossStageActsOnTheFinalModelsAxis) {
    // The final model's member axis is the centroid of the beam and the slab
    // weighted by their moduli (nc = 0.5), 7 below the unweighted one the
    // stress routine takes M about; the loss's N acts on the former.
    Trefoli(10, 4, 10000);
    Esegui();
    const int q = Q(500);
    // A compression of a second-phase tendon on record makes the slab react
    // in tension too, so the whole transformed section carries the increment.
    calcolo.Verifiche.SollecitazioniFase2[13][q] = 100 * calcolo.NCompressioneMinima;
    SoloPerdita(q, 0.1);
    const Effetti e = Condizione(500, 3);
    const double dN = -0.1 * e.N, dM = -0.1 * e.M;
    ASSERT_GT(dN, 0);  // the loss gives back part of the compression
    const double nc = 0.5, np = calcolo.Np1;
    const double yAsse = (1800 * 30 + nc * 2000 * 70) / (1800 + nc * 2000);
    ASSERT_GT((1800 * 30 + 2000 * 70) / 3800.0 - yAsse, 5);
    const Ideale s = SezioneComposta(nc, np, 4);
    const double Sy = s.A * s.yG, Jy = s.J + s.A * s.yG * s.yG, det = s.A * Jy - Sy * Sy;
    const double Mk = -dM + dN * yAsse;  // about y = 0, positive stretches the top
    const PianoTensioni atteso{(s.A * Mk - Sy * dN) / det, (dN * Jy - Sy * Mk) / det};
    const auto inc = [&](int c) { return r.TensioniFase2[c][q][1] - r.TensioniFase2[c][q][0]; };
    // Taken about the unweighted centroid the moment would be short by
    // dN x 6.8 (27,000), two thirds of the whole: 2e-3 tells them apart.
    EXPECT_NEAR(inc(1), atteso.Kappa, 2e-3 * std::abs(atteso.Kappa));
    EXPECT_NEAR(inc(3), atteso.Sigma0, 2e-3 * std::abs(atteso.Sigma0));
    EXPECT_NEAR(inc(13), nc * atteso.In(80), 2e-3 * std::abs(atteso.In(80)));
}

}  // namespace
}  // namespace kolv::test

