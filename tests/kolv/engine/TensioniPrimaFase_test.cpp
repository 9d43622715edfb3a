// First-phase stresses at the sample sections: the transformed-section
// stresses at strand cutting, the stress parameters, the transfer extent of
// a strand group, the losses up to the slab cast, lifting and transport, the
// message lines, and the stresses at the end of the first phase.
#include "prima_fase_helpers.h"

#include "kolv/engine/ValoreInAscissa.h"

#include <algorithm>
#include <numbers>

namespace kolv::test {
namespace {

class TensioniPrimaFaseTest : public PrimaFaseTest {
protected:
    /// One straight tendon of 2 x 1 at 100000 at Z 20 from 0 to `fine`,
    /// without friction, in a duct of diameter `guaina`.
    void CavoDritto(double guaina, double fine) {
        p.NCaviA[1] = 1;
        auto& cavo = p.CavoA[1][1];
        cavo.Strands = 2, cavo.Area = 1, cavo.InitialStress = 100000, cavo.Material = 1;
        cavo.DuctDiameter = guaina, cavo.Friction = 0, cavo.Wobble = 0, cavo.JackingEnd = 1;
        cavo.Path.N = 2;
        cavo.Path.Points[1] = {0, 0, 20};
        cavo.Path.Points[2] = {fine, 0, 20};
    }
    /// The beam's net section with a duct of diameter d at 20: its area,
    /// centroid and second moment. The hole is an octagon of the duct's
    /// area, inradius u and half side o.
    struct Netta {
        double An, yn, In;
    };
    static Netta SezioneNetta(double d) {
        const double pi8 = std::numbers::pi / 8;
        const double u = d / 2 * std::sqrt(pi8 / std::tan(pi8)), o = d / 2 * std::sqrt(pi8 * std::tan(pi8));
        const double Ah = std::numbers::pi * d * d / 4, Ih = Ah * (6 * u * u + 2 * o * o) / 24;
        const double An = 1800 - Ah, yn = (1800 * 30 - Ah * 20) / An;
        return {An, yn, 30 * 60.0 * 60 * 60 / 12 + 1800 * (30 - yn) * (30 - yn) - Ih - Ah * (20 - yn) * (20 - yn)};
    }
    /// The plane of the beam alone under its self weight on the supports and
    /// four strands of area 1 at yp pulling f sigma0 each, from the
    /// transformed section about the gross centroid y = 30 (A + np Ap, np = 6),
    /// the whole section compressed.
    static PianoTensioni PianoPrecompresso(double f, double sigma0, double yp) {
        const double P = 4 * sigma0, e = 30 - yp, q = 0.0025 * 30 * 60, L = 1000;
        const double N = -f * P, M = f * P * e - q * L * L / 8;  // hogging positive, about y = 30
        const double Ai = 1800 + 6 * 4, Si = 6 * 4 * (yp - 30), Ii = 30 * 60.0 * 60 * 60 / 12 + 6 * 4 * e * e;
        const double det = Ai * Ii - Si * Si;
        const double a = (N * Ii - Si * M) / det, kappa = (Ai * M - Si * N) / det;
        return {kappa, a - 30 * kappa};
    }
    /// Two bars of 16 mm on the top face from end to end, anchored 64 from
    /// each end: without prestress nothing carries the tension of a sagging
    /// moment with compression above it, and concrete that takes no tension
    /// finds no plane.
    void BarreInAlto() {
        p.NBarreLongPref[1] = 1;
        auto& b = p.BarraLongPref[1][1];
        b.Count = 2, b.Diameter = 16, b.Z = 60;
        b.StartRef = 1, b.EndRef = 3, b.StartDistance = 0, b.EndDistance = 0;
    }
};

TEST_F(TensioniPrimaFaseTest, TransferAtMidSpanFollowsTheTransformedSection) {
    const int s = TrefoliARitiroInMezzeria();
    EXPECT_EQ(r.TipoPuntiFase1[1][s], 2);

    // Shrinkage before cutting: 25 % of eps Ep / sigma0; relaxation class 0: none.
    const double f1 = 1 - 0.25 * 0.0002 * 1.95e7 / 10000;
    const double P = 4 * 10000.0, N = -f1 * P;
    const PianoTensioni piano = PianoPrecompresso(f1, 10000, 10);
    const double a = piano.In(30), kappa = piano.Kappa;
    const double top = a + kappa * 30, bottom = a - kappa * 30;
    EXPECT_NEAR(Tens(1, s)[0], kappa, 1e-9 * std::abs(kappa));
    EXPECT_NEAR(Tens(2, s)[0], a - 30 * kappa, 1e-6);
    EXPECT_NEAR(Tens(5, s)[0], top, 1e-6);
    EXPECT_NEAR(Tens(6, s)[0], top, 1e-6);
    EXPECT_NEAR(Tens(7, s)[0], bottom, 1e-6);
    EXPECT_EQ(Tens(3, s)[0], Tens(1, s)[0]);
    EXPECT_EQ(Tens(4, s)[0], Tens(2, s)[0]);
    // The strands: their stress after the losses plus np times the concrete's at their level.
    const double acciaio = 10000 * f1 + 6 * (a - 20 * kappa);
    EXPECT_NEAR(Acciaio(3, 1, s)[0], acciaio, 1e-6);
    EXPECT_NEAR(Acciaio(4, 1, s)[0], acciaio, 1e-6);
    EXPECT_NEAR(r.FlessioneSLUFase1_13[1][1][s][1], 10000 * f1 / 1.95e7, 1e-15);
    EXPECT_DOUBLE_EQ(r.ValoriFase1Punti[5][1][1][s], 10);
    EXPECT_DOUBLE_EQ(Tcp(1, s)[0], 10000);
    EXPECT_NEAR(Tcp(1, s)[1], 10000 * f1, 1e-9);
    // No tendons: instant 1 is instant 0.
    EXPECT_NEAR(Tens(5, s)[1], top, 1e-6);
    EXPECT_NEAR(r.SollecitazioniFase1[4][1][s], N, 1e-6 * P);
}

TEST_F(TensioniPrimaFaseTest, ConcreteTensionOnlyWhereTheOptionSaysSo) {
    Trefoli(5, 8, 10000);  // a tensile extrados at mid-span
    Esegui();
    const int s = S(500);
    ASSERT_GT(Tens(5, s)[0], 0);
    EXPECT_EQ(r.TipoPuntiFase1[1][s], 2);

    p.ScelteStampa.Voci[20] = false;
    Esegui();
    EXPECT_EQ(Tens(5, s)[0], 0);
    EXPECT_EQ(Tens(6, s)[0], 0);
    EXPECT_EQ(Tens(5, s)[5], 0);  // at the end of the first phase too
    EXPECT_LT(Tens(7, s)[0], 0);
}

TEST_F(TensioniPrimaFaseTest, ASectionNotCompressedUsesRatiosOf15AndNoTension) {
    // No prestress, one bar group at the bottom.
    p.NBarreLongPref[1] = 1;
    auto& barra = p.BarraLongPref[1][1];
    barra.Count = 4, barra.Diameter = 20, barra.Z = 5;
    barra.StartRef = 1, barra.StartDistance = 0, barra.EndRef = 3, barra.EndDistance = 0;
    Esegui();
    const int s = S(500);
    EXPECT_EQ(r.TipoPuntiFase1[1][s], 0);
    for (int e : {0, 1, 4, 5}) {
        const PianoTensioni t = Piano(s, e);
        EXPECT_GT(t.In(0), 0) << e;        // the bottom is stretched...
        EXPECT_EQ(Tens(7, s)[e], 0) << e;  // ...and stored as 0
        EXPECT_LT(Tens(5, s)[e], 0) << e;
        EXPECT_NEAR(Acciaio(1, 1, s)[e], 15 * t.In(5), 1e-9 * std::abs(15 * t.In(5))) << e;
        EXPECT_EQ(Acciaio(2, 1, s)[e], Acciaio(1, 1, s)[e]);
    }
}

TEST_F(TensioniPrimaFaseTest, OutsideTheTransferExtentAGroupCarriesNothing) {
    Trefoli(10, 4, 10000);
    p.SchemaSollevamento.Check[1] = true;
    p.SchemaTrasporto.Check[1] = true;
    Esegui();
    const auto& zt = calcolo.ZoneTrasferimento[1];
    ASSERT_EQ(zt.N, 2);
    ASSERT_GT(zt.X[1], 1);  // the strands transfer over a length from the ends
    const int s = S(1e-5);
    EXPECT_EQ(Tcp(1, s)[0], -1);
    EXPECT_EQ(Tcp(1, s)[2], 0);
    EXPECT_EQ(Tcp(1, s)[3], 0);
    for (int e = 0; e <= 5; ++e) {
        EXPECT_EQ(Acciaio(3, 1, s)[e], 0) << e;
        EXPECT_EQ(Acciaio(4, 1, s)[e], 0) << e;
    }
    EXPECT_EQ(r.FlessioneSLUFase2_4[1][1][s], 0);
    EXPECT_DOUBLE_EQ(r.SollecitazioniFase1[1][1][s], r.ValoriFase1Punti[1][1][1][s]);
    // Inside, the same group is active.
    EXPECT_EQ(Tcp(1, S(500))[0], 10000);
}

TEST_F(TensioniPrimaFaseTest, LiftingOnlyWithItsSchemeAndTwoCases) {
    Trefoli(10, 4, 10000);
    p.SchemaSollevamento.LeftOverhang[1] = p.SchemaSollevamento.RightOverhang[1] = 100;
    p.SchemaSollevamento.DynamicIncrement = 0.3;
    p.SchemaSollevamento.Check[1] = false;
    Esegui();
    const int s = S(500);
    for (int c = 5; c <= 8; ++c) EXPECT_EQ(Tens(c, s)[2], 0) << c;
    EXPECT_EQ(Acciaio(3, 1, s)[2], 0);

    p.SchemaSollevamento.Check[1] = true;
    Esegui();
    EXPECT_GT(Tens(5, s)[2], Tens(6, s)[2]);
    EXPECT_GT(Acciaio(3, 1, s)[2], Acciaio(4, 1, s)[2]);
    // Lifting planes are not kept: the plane arrays have no instant-2 value.
    EXPECT_EQ(Tens(1, s)[2], 0);
}

TEST_F(TensioniPrimaFaseTest, WithoutTransportTheBeamWaitsForTheCastOnItsSupports) {
    // Not carried to its site, the beam stands on its ends until the cast:
    // the prestress after the losses up to the cast and the self weight on
    // the span, one state, on the transformed section.
    p.SchemaTrasporto.Check[1] = false;
    const int s = TrefoliARitiroInMezzeria();
    ASSERT_EQ(r.TipoPuntiFase1[1][s], 2);
    const double N = r.SollecitazioniFase1[7][1][s], Mp = r.SollecitazioniFase1[8][1][s];
    ASSERT_LT(N, 0);
    const double q = 0.0025 * 30 * 60, L = 1000, Msw = q * L * L / 8;
    // The external moment the instant reads is that self weight.
    bool trovato = false;
    double mMax = 0, mMin = 0;
    ValoreInAscissa(p, r, QMomento, 3, 3, 500, trovato, mMax, mMin);
    EXPECT_NEAR(mMax, Msw, 1e-9 * Msw);
    EXPECT_NEAR(mMin, Msw, 1e-9 * Msw);
    // Transformed section about the gross centroid (np = 6); the frame's
    // moments are sagging positive, the plane's hogging positive.
    const double M = -(Mp + Msw);
    const double Ai = 1800 + 6 * 4, Si = 6 * 4 * (10 - 30.0), Ii = 30 * 60.0 * 60 * 60 / 12 + 6 * 4 * 400.0;
    const double det = Ai * Ii - Si * Si;
    const double a = (N * Ii - Si * M) / det, kappa = (Ai * M - Si * N) / det;
    const double top = a + kappa * 30, bottom = a - kappa * 30;
    ASSERT_LT(bottom, top);  // the prestress governs
    for (int c : {5, 6}) EXPECT_NEAR(Tens(c, s)[3], top, 1e-6) << c;
    for (int c : {7, 8}) EXPECT_NEAR(Tens(c, s)[3], bottom, 1e-6) << c;
    const double acciaio = Tcp(1, s)[2] + 6 * (a - 20 * kappa);
    EXPECT_NEAR(Acciaio(3, 1, s)[3], acciaio, 1e-6);
    EXPECT_NEAR(Acciaio(4, 1, s)[3], acciaio, 1e-6);
}

TEST_F(TensioniPrimaFaseTest, SteelOtherThanTheFirstUsesItsOwnRatio) {
    Trefoli(10, 4, 10000, 2);
    Esegui();
    const int s = S(500);
    const PianoTensioni t = Piano(s, 0);
    EXPECT_NEAR(Acciaio(3, 1, s)[0], 10000 + 9 * t.In(10), 1e-6);
}

TEST_F(TensioniPrimaFaseTest, LossesUpToTheSlabCast) {
    Trefoli(10, 4, 100000);
    p.CalcestruzzoPref.Creep = 2;
    p.CalcestruzzoPref.Shrinkage = -0.0003;
    p.CalcestruzzoPref.ShrinkageBeforeCutting = 20;
    p.CalcestruzzoPref.ShrinkageToCast = 30;
    p.AcciaioPrec[1].RelaxationClass = 2;
    p.AcciaioPrec[1].RelaxationBeforeCutting = 40;
    p.AcciaioPrec[1].RelaxationToCast = 30;
    p.SviluppoViscosita = {33, 67};
    Esegui();
    const int s = S(500);
    const double sigma0 = 100000;
    const double ritiro = 0.0003 * 1.95e7 / sigma0;
    const double rho1 = 0.2 * ritiro, rho2 = 0.3 * ritiro;
    const double lambda1 = r.RilassamentoCavi[1][1][1], lambda2 = r.RilassamentoCavi[1][1][2];
    ASSERT_GT(lambda1, 0);
    const double sigmaC = Piano(s, 1).In(10);  // concrete at the strands after the tendons
    ASSERT_LT(sigmaC, 0);
    const double gamma2 = -2 * 0.33 * 6 * sigmaC / sigma0;
    EXPECT_NEAR(r.CaduteCaviPunti[1][1][s][2], gamma2, 1e-12);
    const double dopo = sigma0 * (1 - rho1 - lambda1 - rho2 - lambda2 - gamma2);
    EXPECT_NEAR(Tcp(1, s)[2], dopo, 1e-6);
    EXPECT_NEAR(r.FlessioneSLUFase1_13[1][1][s][2], dopo / 1.95e7, 1e-15);
    // The resultants after these losses scale the item's own effects.
    EXPECT_NEAR(r.SollecitazioniFase1[7][1][s], dopo / sigma0 * r.ValoriFase1Punti[1][1][1][s], 1e-6);
    // After the cast the strands start from there.
    EXPECT_NEAR(Acciaio(3, 1, s)[4], dopo + 6 * Piano(s, 4).In(10), 1e-6);
    EXPECT_LT(Tcp(1, s)[3], Tcp(1, s)[2]);
}

TEST_F(TensioniPrimaFaseTest, RelaxationAndCreepFromTransferToTheEndOfThePhaseWithALateCast) {
    // Relaxation of class 2 split 40/30 % before cutting and up to the cast,
    // a cast on day 9930 so that 28 days after it are 28/70 of what is left
    // to t = inf, and no tension anywhere in the section: every plane below
    // is the transformed section's.
    const double sigma0 = 100000, yp = 22, phi = 2, f28 = 28.0 / (10000 - 9930);
    Trefoli(yp, 4, sigma0);
    p.CalcestruzzoPref.Creep = phi;
    p.CalcestruzzoPref.Shrinkage = -0.0003;
    p.CalcestruzzoPref.ShrinkageBeforeCutting = 20;
    p.CalcestruzzoPref.ShrinkageToCast = 30;
    p.AcciaioPrec[1].RelaxationClass = 2;
    p.AcciaioPrec[1].RelaxationBeforeCutting = 40;
    p.AcciaioPrec[1].RelaxationToCast = 30;
    p.SviluppoViscosita = {33, 67};
    p.TempiCostruzione[3] = 9930;
    Esegui();
    const int s = S(500);
    ASSERT_EQ(r.TipoPuntiFase1[1][s], 2);

    // EN 1992-1-1 (3.29) at 500 000 h, rho1000 2.5 %, mu = sigma0 / (1.1 fp1k).
    const double mu = sigma0 / (1.1 * 160000);
    const double lambda = 0.66 * 2.5 * std::exp(9.1 * mu) * std::pow(500.0, 0.75 * (1 - mu)) * 1e-5;
    const double ritiro = 0.0003 * 1.95e7 / sigma0;
    const double rho1 = 0.2 * ritiro, rho2 = 0.3 * ritiro, rho3 = 0.5 * ritiro * f28;
    const double lambda1 = 0.4 * lambda, lambda2 = 0.3 * lambda, lambda3 = 0.3 * lambda * f28;

    // Transfer: the strands lose shrinkage and relaxation before cutting.
    const double f1 = 1 - rho1 - lambda1;
    const PianoTensioni t0 = PianoPrecompresso(f1, sigma0, yp);
    ASSERT_LT(t0.In(60), 0);
    EXPECT_NEAR(Tcp(1, s)[1], sigma0 * f1, 1e-6);
    EXPECT_NEAR(Acciaio(3, 1, s)[0], sigma0 * f1 + 6 * t0.In(yp), 1e-6);

    // Up to the cast, creep under the concrete stress at the strands.
    const double gamma2 = -phi * 0.33 * 6 * t0.In(yp) / sigma0;
    const double f2 = f1 - rho2 - lambda2 - gamma2;
    EXPECT_NEAR(Tcp(1, s)[2], sigma0 * f2, 1e-6);

    // From the cast to 28 days after it, creep under the stress of the beam
    // after the cast (nothing cast on it: its self weight alone).
    const PianoTensioni t4 = PianoPrecompresso(f2, sigma0, yp);
    ASSERT_LT(t4.In(60), 0);
    const double gamma3 = -phi * 0.67 * f28 * 6 * t4.In(yp) / sigma0;
    EXPECT_NEAR(r.CaduteCaviPunti[1][1][s][3], gamma3, 1e-12);
    const double f3 = f2 - rho3 - lambda3 - gamma3;
    EXPECT_NEAR(Tcp(1, s)[3], sigma0 * f3, 1e-6);
    EXPECT_NEAR(r.SollecitazioniFase1[10][1][s], f3 * r.ValoriFase1Punti[1][1][1][s], 1e-6);
}

TEST_F(TensioniPrimaFaseTest, FailureLinesNameTheInstantAndTheCase) {
    // Steel only above and no concrete tension: no plane carries a sagging moment.
    BarreInAlto();
    p.SchemaTrasporto.Check[1] = true;
    for (auto& v : p.TabelleFase1Pref[1].Set2.Blocchi[7].Valori[1]) v = 2e5;
    for (auto& v : p.TabelleFase1Pref[1].Set2.Blocchi[8].Valori[1]) v = 1e5;
    Esegui();
    const std::string etichetta = " - sezione X=400";
    const auto riga = [&](const std::string& coda) {
        for (const std::string& m : messaggi)
            if (m.size() > coda.size() && m.compare(m.size() - coda.size(), coda.size(), coda) == 0)
                return m.substr(0, m.size() - coda.size());
        return std::string("<none>");
    };
    const std::string t0 = riga(etichetta + " t=0 dopo taglio trefoli");
    ASSERT_NE(t0, "<none>");
    ASSERT_FALSE(t0.empty());
    EXPECT_EQ(t0.back(), ' ');
    EXPECT_EQ(t0.find("  "), std::string::npos);
    EXPECT_NE(riga(etichetta + "  t=0 dopo applicaz. cavi postesi A"), "<none>");
    EXPECT_NE(riga(etichetta + "  in trasporto (max)"), "<none>");
    EXPECT_NE(riga(etichetta + "  in trasporto (min)"), "<none>");
    EXPECT_NE(riga(etichetta + "  calcolo effetto cadute di tensione dopo getto in opera - dopo iniezione cavi "
                               "postesi B"),
              "<none>");
}

TEST_F(TensioniPrimaFaseTest, EndOfTheFirstPhase) {
    Trefoli(10, 4, 10000);
    CavoDritto(4, 400);
    Esegui();
    const int dentro = S(200), fuori = S(500);
    for (int s : {dentro, fuori}) {
        const PianoTensioni t = Piano(s, 5);
        EXPECT_NEAR(Tens(5, s)[5], t.In(60), 1e-6);
        EXPECT_EQ(Tens(5, s)[5], Tens(6, s)[5]);
        EXPECT_NEAR(Tens(7, s)[5], t.In(0), 1e-6);
        const double d = 6 * t.In(10);
        EXPECT_NEAR(r.FlessioneSLUFase2_4[1][1][s], d, 1e-9);
        EXPECT_NEAR(Acciaio(3, 1, s)[5], std::max(Tcp(1, s)[3], 0.0) + d, 1e-6);
    }
    // The tendon gets a value where it lies, none beyond its end.
    EXPECT_NEAR(Acciaio(3, 2, dentro)[5], Tcp(2, dentro)[3] + 6 * Piano(dentro, 5).In(20), 1e-6);
    EXPECT_NE(Acciaio(3, 2, dentro)[5], 0);
    EXPECT_EQ(Acciaio(3, 2, fuori)[5], 0);
    EXPECT_EQ(Acciaio(4, 2, fuori)[5], 0);

    // Losses beyond the whole prestress: the strands keep the increment alone.
    p.CalcestruzzoPref.Shrinkage = -0.01;
    p.CalcestruzzoPref.ShrinkageBeforeCutting = 100;
    Esegui();
    ASSERT_LT(Tcp(1, fuori)[3], 0);
    ASSERT_EQ(r.TipoPuntiFase1[1][fuori], 0);  // the strands pull: ratios of 15
    EXPECT_NEAR(Acciaio(3, 1, fuori)[5], 15 * Piano(fuori, 5).In(10), 1e-9 * std::abs(Acciaio(3, 1, fuori)[5]));
}


TEST_F(TensioniPrimaFaseTest, TendonActionsMeetTheDuctHoleAboutTheNetCentroid) {
    // A straight tendon of 2 x 1 cm2 at 100000 in a 7 cm duct 10 below the
    // axis, no friction: after its tensioning the duct is still a hole, so the
    // section is the net one while the frame model's axis is the solid
    // centroid at 30.
    CavoDritto(7, 1000);
    Esegui();
    const int s = S(500);
    const auto [An, yn, In] = SezioneNetta(7);
    // The tendon's force at 20 and the self weight (solid section) at mid-span.
    const double P = 2 * 100000.0, Msw = 0.0025 * 1800 * 1000.0 * 1000 / 8;
    const double kappa = (P * (yn - 20) - Msw) / In;  // positive stretches the top
    const auto sigma = [&](double y) { return -P / An + kappa * (y - yn); };
    ASSERT_LT(sigma(60), 0);
    ASSERT_LT(sigma(0), 0);
    EXPECT_NEAR(Tens(1, s)[1], kappa, 1e-9 * std::abs(kappa));
    EXPECT_NEAR(Tens(5, s)[1], sigma(60), 1e-9 * std::abs(sigma(60)));
    EXPECT_NEAR(Tens(7, s)[1], sigma(0), 1e-9 * std::abs(sigma(0)));
}


TEST_F(TensioniPrimaFaseTest, ATendonAnchoredAtBothEndsActsAlikeAtTheTwoEnds) {
    // The same tendon from end to end, tensioned from both: at either end
    // its force P on the net section, 10 below the frame model's axis at 30,
    // the self weight's moment 0 over the end supports. A load standing on
    // the beam's far end is not one already passed there.
    CavoDritto(7, 1000);
    p.CavoA[1][1].JackingEnd = 3;
    Esegui();
    const auto [An, yn, In] = SezioneNetta(7);
    const double P = 2 * 100000.0, kappa = P * (yn - 20) / In;
    const auto sigma = [&](double y) { return -P / An + kappa * (y - yn); };
    for (double x : {0.0, 1000.0}) {
        const int s = S(x);
        EXPECT_NEAR(r.ValoriFase1Punti[1][1][1][s], -P, 1e-9 * P) << x;
        EXPECT_NEAR(r.ValoriFase1Punti[2][1][1][s], -P * 10, 1e-9 * P * 10) << x;
        EXPECT_NEAR(Tens(1, s)[1], kappa, 1e-9 * std::abs(kappa)) << x;
        EXPECT_NEAR(Tens(5, s)[1], sigma(60), 1e-9 * std::abs(sigma(60))) << x;
        EXPECT_NEAR(Tens(7, s)[1], sigma(0), 1e-9 * std::abs(sigma(0))) << x;
    }
}

TEST_F(TensioniPrimaFaseTest, TransportTakesTheSelfWeightOnTheTransportSupports) {
    // Front support 100 from the start, rear support 150 from the end, a
    // dynamic increment of 0.3.
    Trefoli(10, 4, 10000);
    p.SchemaTrasporto.Check[1] = true;
    p.SchemaTrasporto.Lengths[1][1] = 100;
    p.SchemaTrasporto.Lengths[1][4] = 150;
    p.SchemaTrasporto.DynamicIncrement = 0.3;
    p.CoeffCarichiFase1 = {1.35, 1.0};
    Esegui();
    // The weight 4.5 per cm on the two supports: the moment at mid-span.
    const double q = 0.0025 * 1800, a = 100, b = 850, L = 1000;
    const double R1 = q * L * (b - L / 2) / (b - a);
    const auto momento = [&](double x) { return R1 * std::max(x - a, 0.0) - q * x * x / 2; };
    const auto& set2 = p.TabelleFase1Pref[1].Set2;
    int k = 1;
    while (k < set2.NPunti && set2.X[k] != 500) ++k;
    ASSERT_EQ(set2.X[k], 500);
    const double m = momento(500);
    EXPECT_NEAR(set2.Blocchi[5].Valori[1][k], 1.35 * 1.3 * m, 1e-9 * m);
    EXPECT_NEAR(set2.Blocchi[6].Valori[1][k], 1.0 * 0.7 * m, 1e-9 * m);
    EXPECT_NEAR(set2.Blocchi[7].Valori[1][k], 1.3 * m, 1e-9 * m);
    EXPECT_NEAR(set2.Blocchi[8].Valori[1][k], 0.7 * m, 1e-9 * m);
    // Over the front support: the overhang's weight alone.
    while (k > 1 && set2.X[k] != a) --k;
    ASSERT_EQ(set2.X[k], a);
    EXPECT_NEAR(set2.Blocchi[7].Valori[1][k], -1.3 * q * a * a / 2, 1e-9 * q * a * a);
    // The two transport cases at mid-span differ by 0.6 of that moment on the
    // transformed section (strands 6 x 4 at 10).
    const int s = S(500);
    const double Ai = 1800 + 6 * 4, yG = (1800 * 30 + 6 * 4 * 10.0) / Ai;
    const double Ii = 30 * 60.0 * 60 * 60 / 12 + 1800 * (30 - yG) * (30 - yG) + 6 * 4 * (10 - yG) * (10 - yG);
    EXPECT_NEAR(Tens(5, s)[3] - Tens(6, s)[3], 0.6 * m * (60 - yG) / Ii, 1e-9 * m * 60 / Ii);
    EXPECT_NEAR(Tens(7, s)[3] - Tens(8, s)[3], 0.6 * m * yG / Ii, 1e-9 * m * 60 / Ii);
}


TEST_F(TensioniPrimaFaseTest, AStressSearchThatFailsLeavesNoNumber) {
    // A beam prestressed by a tendon alone, with bars at the top: before its
    // tensioning the section has no axial force, no steel below and no
    // concrete in tension, so no plane carries the self weight's moment. The
    // message stays; the stored values are no numbers, not the search's last
    // iterate.
    CavoDritto(4, 1000);
    BarreInAlto();
    Esegui();
    const int s = S(500);
    const std::string riga = "proc. KestroRett2: Errore sub Cramer()  - sezione X=500 t=0 dopo taglio trefoli";
    EXPECT_NE(std::find(messaggi.begin(), messaggi.end(), riga), messaggi.end());
    for (int c = 1; c <= 8; ++c) EXPECT_FALSE(Convergente(Tens(c, s)[0])) << c;
    // Once tensioned the tendon gives the section its plane.
    for (int c = 1; c <= 8; ++c) EXPECT_TRUE(Convergente(Tens(c, s)[1])) << c;
    // Whatever did converge is a plausible stress: nothing of the size a
    // failed search leaves behind.
    for (int q = 1; q <= r.NPuntiFase1[1]; ++q)
        for (int c = 5; c <= 8; ++c)
            for (int e = 0; e < 6; ++e)
                if (Convergente(Tens(c, q)[e])) { EXPECT_LT(std::abs(Tens(c, q)[e]), 1e4) << q << " " << c << " " << e; }
}

}  // namespace
}  // namespace kolv::test
