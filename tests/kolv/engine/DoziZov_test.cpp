// Ultimate bending search against the parabola-rectangle stress block of a
// singly reinforced rectangle and against strip integrals done numerically
// here. Units N and cm.
#include "kolv/engine/DoziZov.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace kolv {
namespace {

// Runs the ultimate bending search on small sections and compares it with closed formulas,
// mirrored solutions and a numerical integral. Caso holds the inputs; it either runs the whole
// search or only prepares the section, so that the curvature limits and the strip integrals can be
// checked alone. Heights are measured from the bottom, compression is negative, and the strain at
// height y is k (y - x) for neutral axis x and curvature k. Results ending in 1 have the top
// compressed, those ending in 2 the bottom.
constexpr double Fck = 0.83 * 4000, AlphaCC = 0.85, GammaC = 1.5, Fyk = 45000, GammaS = 1.15, Es = 2.1e7;
// About 1881 and 39130 N/cm2; the bar therefore yields at a strain of Fyd / Es = 0.00186.
const double Fcd = AlphaCC * Fck / GammaC, Fyd = Fyk / GammaS;

// The defaults give a 30 x 60 rectangle with 25 cm2 of bars at 5 and no prestressing layer. Slot 0
// of each vector is padding, and strips are listed from the bottom up.
struct Caso {
    std::vector<double> h{0, 60}, bInf{0, 30}, bSup{0, 30};
    double yRif = 0;
    std::vector<double> yb{0, 5}, ab{0, 25};
    std::vector<double> yp{0.0}, ap{0.0}, e0{0.0};
    double fpk = 0, gammaP = 1;
    ContestoRicercaLimite contesto{0, Es, Es};

    int N(const std::vector<double>& v) const { return static_cast<int>(v.size()) - 1; }
    RisultatiDoziZov Calcola(std::string& messaggio) const {
        RisultatiDoziZov r;
        r.x1 = r.M2 = r.yBot = 7;  // stale values the call must clear
        DoziZov(N(h), h, bInf, bSup, yRif, N(yb), yb, ab, N(yp), yp, ap, e0, Fck, GammaC, AlphaCC, Fyk, GammaS, fpk,
                gammaP, r, contesto, messaggio);
        return r;
    }
    // Takes the same inputs as Calcola, which must stay aligned for a found axis to be evaluated
    // again on this section.
    SezioneLimite Sezione() const {
        return PreparaSezioneLimite(N(h), h, bInf, bSup, yRif, N(yb), yb, ab, N(yp), yp, ap, e0, Fck, GammaC,
                                    AlphaCC, Fyk, GammaS, fpk, gammaP, contesto);
    }
};

// Depth of the compression zone and moment about mid-height of a 30 x 60
// rectangle with As at 5 cm from the bottom, the bar yielding and the top at
// -0.0035: the parabola-rectangle block is 17/21 fcd b c deep 99/238 c.
struct Blocco {
    double c, M;
};
// N is negative in compression, so it adds to C. Both forces turn the same way about mid-height,
// with arms 30 - 99/238 c and 25. Valid only while the bar yields and the top governs, hence the
// strain checks in the tests.
Blocco BloccoRettangolo(double As, double N) {
    const double T = As * Fyd, C = T - N;
    const double c = C / (17.0 / 21.0 * Fcd * 30);
    return {c, -C * (30 - 99.0 / 238.0 * c) - 25 * T};
}

TEST(DoziZov, SinglyReinforcedRectangleFollowsTheStressBlock) {
    const Caso caso;
    std::string messaggio = "stale";
    const RisultatiDoziZov r = caso.Calcola(messaggio);
    EXPECT_EQ(messaggio, "");
    const Blocco b = BloccoRettangolo(25, 0);
    EXPECT_NEAR(b.c, 21.41, 0.01);
    EXPECT_NEAR(-b.M, 450.9e5, 0.1e5);
    // The bar yields and the concrete pivot governs.
    EXPECT_GT(0.0035 * (55 - b.c) / b.c, Fyd / Es);
    // The strain is 0.0035 * 33.59 / 21.41 = 0.0055, between yield at 0.00186 and the steel limit
    // of 0.01.
    EXPECT_LT(0.0035 * (55 - b.c) / b.c, 0.01);
    // The block depth runs from the top but x1 from the bottom: 60 - 21.41 = 38.59.
    EXPECT_NEAR(r.x1, 60 - b.c, 0.005);
    EXPECT_NEAR(r.M1, b.M, 2e-4 * std::abs(b.M));
    EXPECT_NEAR(r.eTop1, -0.0035, 1e-9);
    EXPECT_EQ(r.yTop, 60);
    EXPECT_NEAR(r.eSteelLow1, 0.0035 * (55 - b.c) / b.c, 1e-5);
    EXPECT_EQ(r.ySteelLow, 5);
    EXPECT_EQ(r.yBot, 0);
    EXPECT_EQ(r.ySteelHigh, 5);

    // Convergence is declared on the axial-force residual.
    const RisultantiProva p = RisultantiSezione(caso.Sezione(), r.x1);
    // The allowed residual is 1e-4 of the bar's yield force of 978261 N, about 98 N.
    EXPECT_LT(std::abs(p.neg.N), 1e-4 * 25 * Fyd);
    EXPECT_DOUBLE_EQ(p.neg.M, r.M1);
}

TEST(DoziZov, AxialCompressionDeepensTheCompressionZone) {
    Caso caso;
    caso.contesto.NormaleRicercaLimite = -3e5;
    std::string messaggio;
    const RisultatiDoziZov r = caso.Calcola(messaggio);
    EXPECT_EQ(messaggio, "");
    const Blocco b = BloccoRettangolo(25, -3e5);
    EXPECT_GT(0.0035 * (55 - b.c) / b.c, Fyd / Es);
    // The depth grows from 21.41 to about 27.98, as C rises by the 300000 N applied.
    EXPECT_GT(b.c, BloccoRettangolo(25, 0).c);
    EXPECT_NEAR(r.x1, 60 - b.c, 0.01);
    EXPECT_NEAR(r.M1, b.M, 2e-4 * std::abs(b.M));
}

TEST(DoziZov, PrestressingLayerWithItsPrestrain) {
    Caso caso;
    caso.ab = {0, 0};
    caso.yp = {0, 5};
    caso.ap = {0, 25};
    caso.e0 = {0, 0.005};
    caso.fpk = Fyk;
    caso.gammaP = GammaS;
    std::string messaggio;
    RisultatiDoziZov r = caso.Calcola(messaggio);
    EXPECT_EQ(messaggio, "");
    const Blocco b = BloccoRettangolo(25, 0);
    EXPECT_NEAR(r.x1, 60 - b.c, 0.005);
    EXPECT_NEAR(r.M1, b.M, 2e-4 * std::abs(b.M));

    // A compression no strain plane can balance.
    caso.e0 = {0, -1};
    r = caso.Calcola(messaggio);
    EXPECT_EQ(messaggio, "(proc. DoziZov) Ricerca dicotomica non possibile!");
    // A failed search leaves zeros for both solutions; x1 and M2 went in as 7, so they must have
    // been cleared.
    EXPECT_EQ(r.x1, 0);
    EXPECT_EQ(r.M1, 0);
    EXPECT_EQ(r.x2, 0);
    EXPECT_EQ(r.M2, 0);
}

// Turning the section over swaps the solutions, so the lower layer in the first plays the part of
// the upper layer in the second.
TEST(DoziZov, SymmetricSectionGivesMirroredSolutions) {
    Caso caso;
    caso.yb = {0, 5, 55};
    caso.ab = {0, 25, 25};
    std::string messaggio;
    const RisultatiDoziZov r = caso.Calcola(messaggio);
    EXPECT_EQ(messaggio, "");
    EXPECT_LT(r.M1, 0);
    EXPECT_NEAR(r.M2, -r.M1, 2e-4 * std::abs(r.M1));
    EXPECT_NEAR(r.x2, 60 - r.x1, 0.01);
    EXPECT_NEAR(r.eBot2, r.eTop1, 1e-5);
    EXPECT_NEAR(r.eSteelHigh2, r.eSteelLow1, 1e-5);
    EXPECT_EQ(r.ySteelHigh, 55);
    EXPECT_EQ(r.ySteelLow, 5);
}

// The layer is still listed, but with zero area. Unlike a failed search, this returns zeros with
// an empty message.
TEST(DoziZov, NoSteelAreaGivesZerosAndNoMessage) {
    Caso caso;
    caso.ab = {0, 0};
    std::string messaggio = "stale";
    const RisultatiDoziZov r = caso.Calcola(messaggio);
    EXPECT_EQ(messaggio, "");
    for (double v : {r.x1, r.M1, r.eTop1, r.yTop, r.eSteelLow1, r.ySteelLow, r.x2, r.M2, r.eSteelHigh2,
                     r.ySteelHigh, r.eBot2, r.yBot})
        EXPECT_EQ(v, 0);
}

TEST(DoziZov, PivotAtTheTrialAxisIsSkipped) {
    const SezioneLimite s = Caso{}.Sezione();
    double kneg, kpos;
    CurvatureLimite(s, 60, kneg, kpos);
    // The top lies on the axis, where its strain is 0 at any curvature and dividing by the
    // distance would fail; the steel limit decides instead.
    EXPECT_DOUBLE_EQ(kneg, 0.01 / (5 - 60.0));
    EXPECT_DOUBLE_EQ(kpos, -0.0035 / (0 - 60.0));
    CurvatureLimite(s, 5, kneg, kpos);
    EXPECT_DOUBLE_EQ(kneg, -0.0035 / 55);
    // Now the steel lies on the axis and drops out, leaving the bottom face: 0.0035 / 5.
    EXPECT_DOUBLE_EQ(kpos, 0.0007);
}

// Concrete force and moment about yG by Simpson's rule over the outline.
struct Integrale {
    double N = 0, M = 0;
};
// The weights 1, 4, 2, ..., 4, 1 need an even number of steps. The parabola meets the constant
// branch at -0.002, where -2 + 1 = -1 times Fcd.
Integrale Simpson(const std::function<double(double)>& larghezza, double H, double yG, double x, double k) {
    auto sigma = [&](double e) {
        if (e >= 0) return 0.0;
        if (e < -0.002) return -Fcd;
        return Fcd * (1000 * e + 250000 * e * e);
    };
    const int passi = 20000;
    const double dy = H / passi;
    Integrale r;
    for (int i = 0; i <= passi; ++i) {
        const double y = i * dy;
        const double w = (i == 0 || i == passi) ? 1 : (i % 2 ? 4 : 2);
        const double f = sigma(k * (y - x)) * larghezza(y) * w * dy / 3;
        r.N += f;
        r.M += f * (y - yG);
    }
    return r;
}

TEST(DoziZov, StripIntegralsMatchNumericalOnes) {
    // Trapezoid 20 -> 40 over 10 cm, then 40 wide over 5 cm; no steel.
    Caso caso;
    caso.h = {0, 10, 5};
    caso.bInf = {0, 20, 40};
    caso.bSup = {0, 40, 40};
    caso.ab = {0, 0};
    const SezioneLimite s = caso.Sezione();
    auto larghezza = [](double y) { return y < 10 ? 20 + 2 * y : 40.0; };
    // The trapezoid's centroid is at 5.56, which puts that of the whole section at 8.33.
    const double A1 = 300, y1 = 10.0 / 3 * (80 + 20) / 60, A2 = 200, y2 = 12.5;
    const double yG = (A1 * y1 + A2 * y2) / (A1 + A2);
    EXPECT_NEAR(s.yG, yG, 1e-12);
    struct Prova {
        double x, k;
    };
    // Covers both curvature signs and an axis inside, below and above the section. With {8,
    // -0.0002} the top reaches only -0.0014 and stays on the parabola; with {5, -0.0004} it
    // reaches -0.004, on the constant branch.
    for (const Prova& p : {Prova{5, -0.0004}, Prova{8, -0.0002}, Prova{2, -0.001}, Prova{12, 0.0008},
                           Prova{-3, -0.0001}, Prova{16, 0.0003}}) {
        RisultantiCurvatura r;
        IntegraSezione(s, p.x, p.k, r);
        const Integrale atteso = Simpson(larghezza, 15, yG, p.x, p.k);
        EXPECT_NEAR(r.N, atteso.N, 1e-3 * std::abs(atteso.N) + 1) << p.x << " " << p.k;
        EXPECT_NEAR(r.M, atteso.M, 1e-3 * std::abs(atteso.M) + 10) << p.x << " " << p.k;
    }
}

TEST(DoziZov, StripsInTensionBeyondTheParabolaOrTooThin) {
    Caso caso;
    caso.h = {0, 10};
    caso.bInf = {0, 20};
    caso.bSup = {0, 40};
    caso.ab = {0, 0};
    RisultantiCurvatura r;
    // Wholly below -0.002: the constant block, acting at the strip's centroid.
    IntegraSezione(caso.Sezione(), -5, -0.001, r);
    // Strains run from -0.005 to -0.015, so the whole area of 300 works at Fcd.
    EXPECT_NEAR(r.N, -Fcd * 300, 1e-9 * Fcd * 300);
    EXPECT_NEAR(r.M, 0, 1e-6 * Fcd * 300);
    // Wholly in tension.
    IntegraSezione(caso.Sezione(), 20, -0.001, r);
    // r still held the block's force, so the zeros also show that each call overwrites its result.
    EXPECT_EQ(r.N, 0);
    EXPECT_EQ(r.M, 0);

    // A very wide strip thinner than Htot / 1e6 on top adds no force.
    RisultantiCurvatura sola;
    IntegraSezione(caso.Sezione(), 12, -0.0005, sola);
    caso.h = {0, 10, 5e-6};
    caso.bInf = {0, 20, 1e8};
    caso.bSup = {0, 40, 1e8};
    IntegraSezione(caso.Sezione(), 12, -0.0005, r);
    EXPECT_EQ(r.N, sola.N);
}

TEST(DoziZov, SameSignOnlyWhenBothAreStrictlyPositiveOrBothStrictlyNegative) {
    EXPECT_EQ(StessoSegno(1, 2), 1);
    EXPECT_EQ(StessoSegno(-1, -2), 1);
    EXPECT_EQ(StessoSegno(-1, 2), 0);
    // Zero matches nothing, not even another zero, so an exact root gives the same answer as a
    // change of sign.
    EXPECT_EQ(StessoSegno(0, 2), 0);
    EXPECT_EQ(StessoSegno(0, 0), 0);
}

}  // namespace
}  // namespace kolv
