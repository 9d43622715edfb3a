// Solutions of small frames against closed forms of beam theory, computed here.
#include "frame_helpers.h"

#include "kolv/frame/RigidezzaTelaio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace kolv {
namespace {

using test::Telaio;

constexpr double EAsta = 1000, JAsta = 0.5, AAsta = 2;
constexpr double EJ = EAsta * JAsta;

TEST(SoluzioneTelaio, SimplySupportedSpanUnderSelfWeight) {
    // L = 10, w = A × unit weight = 2: M(5) = wL²/8 = 25, V(5) = 0,
    // midspan deflection 5wL⁴/(384EJ). Rigid ends with free node rotation, and
    // hinged ends, give the same span.
    for (int cerniere : {0, 3}) {
        Telaio f;
        const double L = 10, w = 2;
        f.t.PesoProprioAste = true;
        const int a = f.Nodo(0, 0, 1, 1), b = f.Nodo(L, 0, 0, 1);
        const int m = f.Asta(a, b, EAsta, 1, JAsta, cerniere);
        f.t.PesoSpecificoAsta[m] = w;
        ASSERT_TRUE(f.Risolvi()) << (f.messaggi.empty() ? "" : f.messaggi[0]);
        EXPECT_NEAR(f.t.TI[1][m], w * L / 2, 1e-9);
        EXPECT_NEAR(f.t.MI[1][m], 0, 1e-9);
        EXPECT_NEAR(f.M(m, 5), w * L * L / 8, 1e-9);
        EXPECT_NEAR(f.V(m, 5), 0, 1e-9);
        EXPECT_NEAR(f.N(m, 5), 0, 1e-9);
        EXPECT_NEAR(f.D(m, 5).second, -5 * w * std::pow(L, 4) / (384 * EJ), 1e-9);
        EXPECT_NEAR(f.V(m, 0), w * L / 2, 1e-9);
        EXPECT_NEAR(f.M(m, 2), w * L / 2 * 2 - w * 2 * 2 / 2, 1e-9);
        // The station table holds the same values.
        const int g = f.t.IndiciStazioniAsta[m][7];
        ASSERT_GT(g, 0);
        EXPECT_DOUBLE_EQ(f.t.StazioniAsta[m][g], 5);
        EXPECT_NEAR(f.t.MStazione[m][1][g], 25, 1e-9);
        EXPECT_NEAR(f.t.SpostStazione[m][1][g], -5 * w * std::pow(L, 4) / (384 * EJ), 1e-9);
        EXPECT_NEAR(f.t.ReazYNodo[1][a], w * L / 2, 1e-9);
        EXPECT_NEAR(f.t.ReazYNodo[1][b], w * L / 2, 1e-9);
        // End rotations wL³/(24EJ): clockwise at the left support.
        if (cerniere == 0) {
            EXPECT_NEAR(f.t.RotNodo[1][a], -w * std::pow(L, 3) / (24 * EJ), 1e-9);
        }
    }
}

TEST(SoluzioneTelaio, FixedFixedUnderUniformLoad) {
    Telaio f;
    const double L = 6, w = 3;
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(L, 0, 1, 1, 1);
    const int m = f.Asta(a, b, EAsta, AAsta, JAsta);
    f.Distribuito(m, -w, -w);
    ASSERT_TRUE(f.Risolvi());
    EXPECT_NEAR(f.M(m, 0), -w * L * L / 12, 1e-9);
    EXPECT_NEAR(f.M(m, L), -w * L * L / 12, 1e-9);
    EXPECT_NEAR(f.M(m, L / 2), w * L * L / 24, 1e-9);
    EXPECT_NEAR(f.t.ReazRotNodo[1][a], w * L * L / 12, 1e-9);
    EXPECT_NEAR(f.t.ReazRotNodo[1][b], -w * L * L / 12, 1e-9);
    EXPECT_NEAR(f.D(m, L / 2).second, -w * std::pow(L, 4) / (384 * EJ), 1e-12);
}

TEST(SoluzioneTelaio, ProppedCantilever) {
    Telaio f;
    const double L = 8, w = 1.5;
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(L, 0, 0, 1);
    const int m = f.Asta(a, b, EAsta, AAsta, JAsta);
    f.Distribuito(m, -w, -w, 2);  // global Y per unit length: the same on a horizontal member
    ASSERT_TRUE(f.Risolvi());
    EXPECT_NEAR(f.M(m, 0), -w * L * L / 8, 1e-9);
    EXPECT_NEAR(f.t.ReazYNodo[1][b], 3 * w * L / 8, 1e-9);
    EXPECT_NEAR(f.t.ReazYNodo[1][a], 5 * w * L / 8, 1e-9);
    EXPECT_NEAR(f.M(m, 5 * L / 8), 9 * w * L * L / 128, 1e-9);  // largest sagging moment
}

TEST(SoluzioneTelaio, TwoEqualSpans) {
    Telaio f;
    const double L = 5, w = 2;
    const int a = f.Nodo(0, 0, 1, 1), b = f.Nodo(L, 0, 0, 1), c = f.Nodo(2 * L, 0, 0, 1);
    const int m1 = f.Asta(a, b, EAsta, AAsta, JAsta), m2 = f.Asta(b, c, EAsta, AAsta, JAsta);
    f.Distribuito(m1, -w, -w);
    f.Distribuito(m2, -w, -w);
    ASSERT_TRUE(f.Risolvi());
    EXPECT_NEAR(f.M(m1, L), -w * L * L / 8, 1e-9);
    EXPECT_NEAR(f.M(m2, 0), -w * L * L / 8, 1e-9);
    EXPECT_NEAR(f.t.ReazYNodo[1][a], 3 * w * L / 8, 1e-9);
    EXPECT_NEAR(f.t.ReazYNodo[1][b], 10 * w * L / 8, 1e-9);
    EXPECT_NEAR(f.t.ReazYNodo[1][c], 3 * w * L / 8, 1e-9);
    EXPECT_NEAR(f.t.RotNodo[1][b], 0, 1e-12);
}

TEST(SoluzioneTelaio, CantileverTipLoadWithRotationInDegrees) {
    Telaio f;
    const double L = 3, P = 7;
    const double gradi = 180 / std::numbers::pi;
    f.ctx.FattoriUnita[5] = gradi;
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(L, 0);
    const int m = f.Asta(a, b, EAsta, AAsta, JAsta);
    f.Nodale(b, 1, -P);
    ASSERT_TRUE(f.Risolvi());
    EXPECT_NEAR(f.t.SpostYNodo[1][b], -P * L * L * L / (3 * EJ), 1e-12);
    EXPECT_NEAR(f.t.RotNodo[1][b], -P * L * L / (2 * EJ) * gradi, 1e-10);
    EXPECT_NEAR(f.M(m, 0), -P * L, 1e-10);
    EXPECT_NEAR(f.t.ReazYNodo[1][a], P, 1e-10);
    EXPECT_NEAR(f.t.ReazRotNodo[1][a], P * L, 1e-10);
    // The loaded free node carries no reaction.
    EXPECT_NEAR(f.t.ReazYNodo[1][b], 0, 1e-10);
    // Deflection along the cantilever: P x²(3L - x)/(6EJ).
    for (double x : {0.5, 1.5, 2.9})
        EXPECT_NEAR(f.D(m, x).second, -P * x * x * (3 * L - x) / (6 * EJ), 1e-12) << x;
}

TEST(SoluzioneTelaio, InclinedCantileverDeflectsAcrossItsAxisUnderAVerticalTipLoad) {
    // A cantilever rising at 45 degrees with a vertical tip load: only the
    // component P cos(a) across the member bends it, so the deflection across
    // the axis is P cos(a) x²(3L - x)/(6EJ), downhill (negative) for a load
    // pointing down; the stretch along the axis must not leak into it.
    Telaio f;
    const double L = 4, P = 10, a = std::numbers::pi / 4;
    const int n1 = f.Nodo(0, 0, 1, 1, 1), n2 = f.Nodo(L * std::cos(a), L * std::sin(a));
    const int m = f.Asta(n1, n2, EAsta, AAsta, JAsta);
    f.Nodale(n2, 1, -P);
    ASSERT_TRUE(f.Risolvi());
    auto attraverso = [&](double x) { return -P * std::cos(a) * x * x * (3 * L - x) / (6 * EJ); };
    const int ns = f.t.NStazioniAsta[m];
    ASSERT_DOUBLE_EQ(f.t.StazioniAsta[m][ns], L);
    EXPECT_NEAR(f.t.SpostStazione[m][1][ns], -0.3017, 5e-5);
    for (int g = 1; g <= ns; ++g) {
        const double x = f.t.StazioniAsta[m][g];
        EXPECT_NEAR(f.t.SpostStazione[m][1][g], attraverso(x), 1e-12) << x;
    }
}

// One member under a vertical load growing linearly from pa at the left end
// to pb at the right one (per horizontal length), on two hinges or clamped:
// the end forces, the shear at both ends and the moments against the closed
// forms, the member drawn from left to right, from right to left, and rising
// to the right. Across the rising member only the vertical force V c - N s
// is the span's shear.
struct CaricoLineare {
    const char* nome;
    bool incastri;  ///< both ends clamped, else two hinges (the right one sliding)
    bool inverso;   ///< node i at the right end
    double salita;  ///< rise of the right end over the left one
};

class CaricoLineareTest : public testing::TestWithParam<CaricoLineare> {};

TEST_P(CaricoLineareTest, EndShearsMatchTheClosedForm) {
    const CaricoLineare& caso = GetParam();
    const double L = 6, pa = 2, pb = 5, W = (pa + pb) * L / 2;
    // Upward reactions at the left and right end and the hogging end
    // moments: the simple span's, or the clamped span's.
    double Ra = L * (2 * pa + pb) / 6, Rb = L * (pa + 2 * pb) / 6, Ma = 0, Mb = 0;
    if (caso.incastri) {
        Ra = L * (7 * pa + 3 * pb) / 20, Rb = L * (3 * pa + 7 * pb) / 20;
        Ma = L * L * (3 * pa + 2 * pb) / 60, Mb = L * L * (2 * pa + 3 * pb) / 60;
    }
    ASSERT_NEAR(Ra + Rb, W, 1e-12);

    Telaio f;
    const int vr = caso.incastri ? 1 : 0;
    const int a = f.Nodo(0, 0, 1, 1, vr), b = f.Nodo(L, caso.salita, caso.incastri ? 1 : 0, 1, vr);
    const int m = caso.inverso ? f.Asta(b, a, EAsta, AAsta, JAsta) : f.Asta(a, b, EAsta, AAsta, JAsta);
    // Global Y per unit of horizontal length, at node i and at node j.
    caso.inverso ? f.Distribuito(m, -pb, -pa, 1) : f.Distribuito(m, -pa, -pb, 1);
    ASSERT_TRUE(f.Risolvi()) << (f.messaggi.empty() ? "" : f.messaggi[0]);

    const double l = std::hypot(L, caso.salita), c = f.t.CosAsta[m], s = f.t.SinAsta[m];
    const double Ri = caso.inverso ? Rb : Ra, Rj = caso.inverso ? Ra : Rb;
    const double Mi = caso.inverso ? Mb : Ma, Mj = caso.inverso ? Ma : Mb;
    // The vertical force at x along the member: at its start the reaction
    // there, at its end minus the one there, whichever way it is drawn.
    const auto verticale = [&](double x) { return f.V(m, x) * c - f.N(m, x) * s; };
    EXPECT_NEAR(verticale(0), Ri, 1e-9 * W) << "start";
    EXPECT_NEAR(verticale(l), -Rj, 1e-9 * W) << "end";
    // Across a member drawn leftwards the local y axis points down.
    const double verso = caso.inverso ? -1 : 1;
    if (caso.salita == 0) {
        EXPECT_NEAR(f.t.TI[1][m], verso * Ri, 1e-9 * W);
        EXPECT_NEAR(f.t.TJ[1][m], verso * Rj, 1e-9 * W);
        EXPECT_NEAR(f.V(m, l), -f.t.TJ[1][m], 1e-9 * W);
    }
    EXPECT_NEAR(f.t.ReazYNodo[1][a], Ra, 1e-9 * W);
    EXPECT_NEAR(f.t.ReazYNodo[1][b], Rb, 1e-9 * W);
    // Hogging end moments: negative on a member drawn to the right, whose
    // positive moment stretches its lower side.
    EXPECT_NEAR(f.M(m, 0), -verso * Mi, 1e-9 * W * L);
    EXPECT_NEAR(f.M(m, l), -verso * Mj, 1e-9 * W * L);
    // Mid-span: the left reaction, the left end's moment and the load on the left half.
    const double Mmezzo = Ra * L / 2 - Ma - (L / 2) * (L / 2) * (2 * pa + (pa + pb) / 2) / 6;
    EXPECT_NEAR(f.M(m, l / 2), verso * Mmezzo, 1e-9 * W * L);
}

INSTANTIATE_TEST_SUITE_P(, CaricoLineareTest,
                         testing::Values(CaricoLineare{"Hinged", false, false, 0},
                                         CaricoLineare{"HingedDrawnLeftwards", false, true, 0},
                                         CaricoLineare{"HingedRising", false, false, 0.8},
                                         CaricoLineare{"HingedRisingDrawnLeftwards", false, true, 0.8},
                                         CaricoLineare{"Clamped", true, false, 0},
                                         CaricoLineare{"ClampedDrawnLeftwards", true, true, 0}),
                         [](const testing::TestParamInfo<CaricoLineare>& i) { return std::string(i.param.nome); });

TEST(SoluzioneTelaio, SettlementAndImposedRotationOfAFixedFixedMember) {
    // Chord rotation ψ = δ/L gives M_i = M_j = -6EJδ/L² (anticlockwise end
    // moments on the member) and shears ∓12EJδ/L³; a rotation θ imposed at j
    // gives 2EJθ/L at i and 4EJθ/L at j.
    const double L = 4, delta = -0.01, theta = 0.02;
    const double gradi = 180 / std::numbers::pi;
    Telaio f;
    f.ctx.FattoriUnita[5] = gradi;
    f.t.NCondizioni = 2;
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(L, 0, 1, 1, 1);
    const int m = f.Asta(a, b, EAsta, AAsta, JAsta);
    f.Cedimento(b, 1, delta, 1);
    f.Cedimento(b, 2, theta * gradi, 2);
    ASSERT_TRUE(f.Risolvi());
    EXPECT_NEAR(f.t.MI[1][m], -6 * EJ * delta / (L * L), 1e-9);
    EXPECT_NEAR(f.t.MJ[1][m], -6 * EJ * delta / (L * L), 1e-9);
    EXPECT_NEAR(f.t.TI[1][m], -12 * EJ * delta / (L * L * L), 1e-9);
    EXPECT_NEAR(f.t.SpostYNodo[1][b], delta, 1e-15);
    EXPECT_NEAR(f.t.MI[2][m], 2 * EJ * theta / L, 1e-9);
    EXPECT_NEAR(f.t.MJ[2][m], 4 * EJ * theta / L, 1e-9);
    EXPECT_NEAR(f.t.RotNodo[2][b], theta * gradi, 1e-12);
    // Displacement along the member follows the imposed cubic.
    const double x = 1.3, s = x / L;
    EXPECT_NEAR(f.D(m, x, 1).second, delta * (3 * s * s - 2 * s * s * s), 1e-12);
}

TEST(SoluzioneTelaio, ThermalGradient) {
    const double L = 5, alfa = 1e-5, tinf = 5, tsup = 25, h = 0.4;
    auto termico = [&](Telaio& f, int m) {
        f.t.NCarichiTermici = 1;
        f.t.AstaCaricoTermico[1] = m;
        f.t.CondCaricoTermico[1] = 1;
        f.t.AlfaCaricoTermico[1] = alfa;
        f.t.DeltaTInfCaricoTermico[1] = tinf;
        f.t.DeltaTSupCaricoTermico[1] = tsup;
        f.t.HSezioneCaricoTermico[1] = h;
    };
    {
        // Fully restrained: constant moment EJα(Tsup-Tinf)/H, axial force
        // -EAα·Tm, no deflection.
        Telaio f;
        const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(L, 0, 1, 1, 1);
        const int m = f.Asta(a, b, EAsta, AAsta, JAsta);
        termico(f, m);
        ASSERT_TRUE(f.Risolvi());
        const double mt = EJ * alfa * (tsup - tinf) / h;
        for (double x : {0.0, 1.0, 2.5, 5.0}) {
            EXPECT_NEAR(f.M(m, x), mt, 1e-12) << x;
            EXPECT_NEAR(f.N(m, x), -EAsta * AAsta * alfa * (tinf + tsup) / 2, 1e-12);
            EXPECT_NEAR(f.D(m, x).second, 0, 1e-15);
        }
    }
    {
        // Simply supported: no moment, midspan rise α(Tsup-Tinf)L²/(8H).
        Telaio f;
        const int a = f.Nodo(0, 0, 1, 1), b = f.Nodo(L, 0, 0, 1);
        const int m = f.Asta(a, b, EAsta, AAsta, JAsta);
        termico(f, m);
        ASSERT_TRUE(f.Risolvi());
        EXPECT_NEAR(f.M(m, 2.5), 0, 1e-12);
        EXPECT_NEAR(f.D(m, 2.5).second, alfa * (tsup - tinf) * L * L / (8 * h), 1e-14);
        EXPECT_NEAR(f.t.SpostXNodo[1][b], alfa * (tinf + tsup) / 2 * L, 1e-14);
    }
}

TEST(SoluzioneTelaio, PortalFrameUnderHorizontalLoadMatchesSlopeDeflection) {
    // Fixed bases, columns and beam of equal length and stiffness, axial
    // strains made negligible. Slope-deflection with ψ the column chord
    // rotation: joint equilibrium gives θ = 0.6ψ, the storey shear
    // ψ = H·h²/(16.8·EJ); base moments 4.8EJψ/h = 2Hh/7, top 3.6EJψ/h = 3Hh/14.
    const double h = 4, H = 10, grande = 1e9;
    Telaio f;
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(0, h), c = f.Nodo(h, h), d = f.Nodo(h, 0, 1, 1, 1);
    const int c1 = f.Asta(a, b, EAsta, grande, JAsta), tr = f.Asta(b, c, EAsta, grande, JAsta), c2 = f.Asta(d, c, EAsta, grande, JAsta);
    f.Nodale(b, 0, H);
    ASSERT_TRUE(f.Risolvi());
    const double psi = H * h * h / (16.8 * EJ);
    const double tol = 1e-6 * H * h;
    EXPECT_NEAR(f.t.SpostXNodo[1][b], psi * h, 1e-6 * psi * h);
    EXPECT_NEAR(f.t.SpostXNodo[1][c], psi * h, 1e-6 * psi * h);
    EXPECT_NEAR(f.t.RotNodo[1][b], -0.6 * psi, 1e-6 * psi);
    EXPECT_NEAR(f.t.RotNodo[1][c], -0.6 * psi, 1e-6 * psi);
    for (int col : {c1, c2}) {
        EXPECT_NEAR(std::abs(f.M(col, 0)), 2 * H * h / 7, tol);
        EXPECT_NEAR(std::abs(f.M(col, h)), 3 * H * h / 14, tol);
        EXPECT_LT(f.M(col, 0) * f.M(col, h), 0);
        EXPECT_NEAR(std::abs(f.V(col, 1)), H / 2, 1e-6 * H);
        // Both columns rise along global Y, so their deflection across the
        // axis is the sway along -X: a clamped foot, a top moved by ψh and
        // turned by -0.6ψ give the cubic -ψh(3ξ² - 2ξ³) - 0.6ψh(ξ³ - ξ²).
        const int ns = f.t.NStazioniAsta[col];
        for (int g = 1; g <= ns; ++g) {
            const double xi = f.t.StazioniAsta[col][g] / h;
            const double v = -psi * h * (3 * xi * xi - 2 * xi * xi * xi) - 0.6 * psi * h * (xi * xi * xi - xi * xi);
            EXPECT_NEAR(f.t.SpostStazione[col][1][g], v, 1e-6 * psi * h) << col << " " << xi;
        }
    }
    EXPECT_NEAR(std::abs(f.M(tr, 0)), 3 * H * h / 14, tol);
    EXPECT_NEAR(f.M(tr, h / 2), 0, tol);
    EXPECT_NEAR(f.t.ReazXNodo[1][a] + f.t.ReazXNodo[1][d], -H, 1e-6 * H);
}

// Beam on an elastic foundation: EJ·w'''' + k·w = q. The test solves the
// boundary-value problem in the basis cosh βx cos βx, cosh βx sin βx,
// sinh βx cos βx, sinh βx sin βx, independent of the solver's basis.
struct TraveSuSuolo {
    double beta, ej;
    double C[4]{};
    // w and its derivatives (order 0..3) of each basis function at x.
    static void Base(double b, double x, double out[4][4]) {
        const double ch = std::cosh(b * x), sh = std::sinh(b * x), c = std::cos(b * x), s = std::sin(b * x);
        // f = (ch c, ch s, sh c, sh s); derivatives by the product rule.
        double f[4] = {ch * c, ch * s, sh * c, sh * s};
        double d1[4] = {b * (sh * c - ch * s), b * (sh * s + ch * c), b * (ch * c - sh * s), b * (ch * s + sh * c)};
        double d2[4] = {-2 * b * b * sh * s, 2 * b * b * sh * c, -2 * b * b * ch * s, 2 * b * b * ch * c};
        double d3[4] = {-2 * b * b * b * (ch * s + sh * c), 2 * b * b * b * (ch * c - sh * s),
                        -2 * b * b * b * (sh * s + ch * c), 2 * b * b * b * (sh * c - ch * s)};
        for (int k = 0; k < 4; ++k) {
            out[0][k] = f[k];
            out[1][k] = d1[k];
            out[2][k] = d2[k];
            out[3][k] = d3[k];
        }
    }
    double W(double x, int ordine) const {
        double b[4][4];
        Base(beta, x, b);
        double v = 0;
        for (int k = 0; k < 4; ++k) v += C[k] * b[ordine][k];
        return v;
    }
};

// Solves a 4x4 system by Gaussian elimination with partial pivoting.
void Risolvi4(double a[4][4], double r[4], double x[4]) {
    for (int i = 0; i < 4; ++i) {
        int p = i;
        for (int k = i + 1; k < 4; ++k)
            if (std::abs(a[k][i]) > std::abs(a[p][i])) p = k;
        std::swap(a[i], a[p]);
        std::swap(r[i], r[p]);
        for (int k = i + 1; k < 4; ++k) {
            const double f = a[k][i] / a[i][i];
            for (int j = i; j < 4; ++j) a[k][j] -= f * a[i][j];
            r[k] -= f * r[i];
        }
    }
    for (int i = 3; i >= 0; --i) {
        double v = r[i];
        for (int j = i + 1; j < 4; ++j) v -= a[i][j] * x[j];
        x[i] = v / a[i][i];
    }
}

TEST(SoluzioneTelaio, MemberOnWinklerFoundationMatchesTheClosedForm) {
    // Clamped at x = 0, free at x = L with a transverse force P and a couple C,
    // uniform load q over the member.
    const double L = 6, kw = 40, base = 1.5, q = -3, P = -20, Cm = 15;
    Telaio f;
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(L, 0);
    const int m = f.Asta(a, b, EAsta, AAsta, JAsta);
    f.t.KWinklerAsta[m] = kw;
    f.t.BaseWinklerAsta[m] = base;
    f.Distribuito(m, q, q);
    f.Nodale(b, 1, P);
    f.Nodale(b, 2, Cm);
    ASSERT_TRUE(f.Risolvi()) << (f.messaggi.empty() ? "" : f.messaggi[0]);

    const double k = kw * base;
    TraveSuSuolo s{std::pow(k / (4 * EJ), 0.25), EJ};
    // w = w_h + q/k; w(0) = 0, w'(0) = 0, EJ w''(L) = C, EJ w'''(L) = -P
    // (the end force on the member, T_j = -EJ w'''(L), equals P).
    double b0[4][4], bl[4][4];
    TraveSuSuolo::Base(s.beta, 0, b0);
    TraveSuSuolo::Base(s.beta, L, bl);
    double mat[4][4], r[4] = {-q / k, 0, Cm / EJ, -P / EJ};
    for (int c = 0; c < 4; ++c) {
        mat[0][c] = b0[0][c];
        mat[1][c] = b0[1][c];
        mat[2][c] = bl[2][c];
        mat[3][c] = bl[3][c];
    }
    Risolvi4(mat, r, s.C);
    auto w = [&](double x) { return s.W(x, 0) + q / k; };

    EXPECT_NEAR(f.t.SpostYNodo[1][b], w(L), 1e-12);
    EXPECT_NEAR(f.t.RotNodo[1][b], s.W(L, 1), 1e-12);
    for (double x : {0.0, 0.7, 2.0, 3.3, 5.9, 6.0}) {
        EXPECT_NEAR(f.D(m, x).second, w(x), 1e-12) << x;
        EXPECT_NEAR(f.M(m, x), EJ * s.W(x, 2), 1e-9) << x;
        EXPECT_NEAR(f.V(m, x), EJ * s.W(x, 3), 1e-9) << x;
    }
    // The clamp's force on the member is the shear at the clamp.
    EXPECT_NEAR(f.t.ReazYNodo[1][a], EJ * s.W(0, 3), 1e-9);
}

TEST(SoluzioneTelaio, PartialAndPointLoadsMatchTheMemberSplitIntoPieces) {
    // One inclined member with a trapezoidal partial load, a linear load, a
    // concentrated load and a couple, against the same member split at every
    // load point into pieces that carry the same loads as whole-piece loads
    // and nodal loads.
    const double L = 10, a0 = 2, b0 = 7, xp = 4, xc = 8.5;
    const double c = 0.6, s = 0.8;
    auto punto = [&](double x) { return std::pair{x * c, x * s}; };
    const double qs = -3, qe = -1, qi = -0.5, qj = 1.5, P = 4, F = -6, Cc = 9;
    auto lineare = [&](double x) { return qi + (qj - qi) * x / L; };

    Telaio intera;
    const int n1 = intera.Nodo(0, 0, 1, 1), n2 = intera.Nodo(L * c, L * s, 0, 1, 0);
    const int m = intera.Asta(n1, n2, EAsta, AAsta, JAsta);
    intera.Parziale(m, a0, b0, qs, qe);
    intera.Distribuito(m, qi, qj);
    intera.Concentrato(m, xp, P, F);
    intera.Coppia(m, xc, Cc);
    ASSERT_TRUE(intera.Risolvi());

    Telaio pezzi;
    const std::vector<double> tagli = {0, 1, a0, 3, xp, 5.5, b0, xc, 9.2, L};
    std::vector<int> nodi;
    for (std::size_t k = 0; k < tagli.size(); ++k) {
        const auto [x, y] = punto(tagli[k]);
        nodi.push_back(k == 0 ? pezzi.Nodo(x, y, 1, 1) : k + 1 == tagli.size() ? pezzi.Nodo(x, y, 0, 1) : pezzi.Nodo(x, y));
    }
    auto parziale = [&](double x) { return x < a0 || x > b0 ? 0.0 : qs + (qe - qs) * (x - a0) / (b0 - a0); };
    for (std::size_t k = 0; k + 1 < tagli.size(); ++k) {
        const int asta = pezzi.Asta(nodi[k], nodi[k + 1], EAsta, AAsta, JAsta);
        const double xa = tagli[k], xb = tagli[k + 1];
        const bool dentro = xa >= a0 && xb <= b0;
        pezzi.Distribuito(asta, lineare(xa) + (dentro ? parziale(xa) : 0), lineare(xb) + (dentro ? parziale(xb) : 0));
    }
    const int np = nodi[4], nc = nodi[7];
    pezzi.Nodale(np, 0, P * c - F * s);
    pezzi.Nodale(np, 1, P * s + F * c);
    pezzi.Nodale(nc, 2, Cc);
    ASSERT_TRUE(pezzi.Risolvi());

    // Along the whole member the axial movement is interpolated between its
    // nodes, so the pieces are compared across the member; the end node in full.
    auto trasversale = [&](std::pair<double, double> d) { return d.second * c - d.first * s; };
    EXPECT_NEAR(intera.t.SpostXNodo[1][n2], pezzi.t.SpostXNodo[1][nodi.back()], 1e-12);
    EXPECT_NEAR(intera.t.RotNodo[1][n2], pezzi.t.RotNodo[1][nodi.back()], 1e-12);
    for (std::size_t k = 0; k < tagli.size(); ++k) {
        const double x = tagli[k];
        const int n = nodi[k];
        EXPECT_NEAR(trasversale(intera.D(m, x)),
                    trasversale({pezzi.t.SpostXNodo[1][n], pezzi.t.SpostYNodo[1][n]}), 1e-12) << x;
        if (k + 1 < tagli.size()) {
            const int asta = static_cast<int>(k) + 1;
            // Just right of the cut, where both models hold the same loads.
            EXPECT_NEAR(intera.M(m, x), pezzi.M(asta, 0), 1e-10) << x;
            EXPECT_NEAR(intera.V(m, x), pezzi.V(asta, 0), 1e-10) << x;
            EXPECT_NEAR(intera.N(m, x), pezzi.N(asta, 0), 1e-10) << x;
            const double mezzo = (tagli[k + 1] - x) / 2;
            EXPECT_NEAR(intera.M(m, x + mezzo), pezzi.M(asta, mezzo), 1e-10) << x + mezzo;
            EXPECT_NEAR(trasversale(intera.D(m, x + mezzo)), trasversale(pezzi.D(asta, mezzo)), 1e-12) << x + mezzo;
        }
    }
}

TEST(SoluzioneTelaio, RenumberingLeavesEveryResultUnchanged) {
    // A two-bay frame whose nodes are numbered badly, then in a good order.
    const double coord[6][2] = {{0, 0}, {0, 3}, {4, 3}, {8, 3}, {8, 0}, {4, 0}};
    const int aste[6][2] = {{1, 2}, {2, 3}, {3, 4}, {5, 4}, {6, 3}, {2, 6}};
    auto costruisci = [&](const int ordine[6]) {
        // ordine[k] = number given to geometric node k
        Telaio f;
        f.t.NNodi = 6;
        for (int k = 0; k < 6; ++k) {
            const int n = ordine[k];
            f.t.XNodo[n] = coord[k][0];
            f.t.YNodo[n] = coord[k][1];
        }
        for (int base : {0, 4, 5}) {
            f.t.VincoloXNodo[ordine[base]] = f.t.VincoloYNodo[ordine[base]] = 1;
            f.t.VincoloRotNodo[ordine[base]] = base == 0;
        }
        for (const auto& e : aste) f.Asta(ordine[e[0] - 1], ordine[e[1] - 1], EAsta, AAsta, JAsta, e[0] == 2 && e[1] == 6 ? 2 : 0);
        f.Distribuito(2, -2, -2);
        f.Concentrato(3, 1.5, 0, -5);
        f.Nodale(ordine[1], 0, 3);
        EXPECT_TRUE(f.Risolvi());
        return f;
    };
    const int identita[6] = {1, 2, 3, 4, 5, 6};
    const int sparsa[6] = {6, 1, 5, 2, 4, 3};
    const Telaio f1 = costruisci(identita), f2 = costruisci(sparsa);
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(f1.t.SpostXNodo[1][identita[k]], f2.t.SpostXNodo[1][sparsa[k]], 1e-12);
        EXPECT_NEAR(f1.t.SpostYNodo[1][identita[k]], f2.t.SpostYNodo[1][sparsa[k]], 1e-12);
        EXPECT_NEAR(f1.t.RotNodo[1][identita[k]], f2.t.RotNodo[1][sparsa[k]], 1e-12);
        EXPECT_NEAR(f1.t.ReazXNodo[1][identita[k]], f2.t.ReazXNodo[1][sparsa[k]], 1e-10);
        EXPECT_NEAR(f1.t.ReazRotNodo[1][identita[k]], f2.t.ReazRotNodo[1][sparsa[k]], 1e-10);
    }
    for (int m = 1; m <= 6; ++m) {
        EXPECT_NEAR(f1.t.MI[1][m], f2.t.MI[1][m], 1e-10);
        EXPECT_NEAR(f1.t.MJ[1][m], f2.t.MJ[1][m], 1e-10);
        EXPECT_NEAR(f1.t.NJ[1][m], f2.t.NJ[1][m], 1e-10);
    }
}

TEST(RinumeraNodi, NarrowsTheBandOfAScatteredChain) {
    // A chain whose consecutive nodes carry numbers far apart.
    Telaio f;
    const int ordine[8] = {1, 8, 2, 7, 3, 6, 4, 5};
    f.t.NNodi = 8;
    for (int k = 0; k + 1 < 8; ++k) f.Asta(ordine[k], ordine[k + 1], EAsta, AAsta, JAsta);
    std::vector<int> nuovo, vecchio;
    RinumeraNodi(f.t, nuovo, vecchio);
    int banda = 0;
    for (int m = 1; m <= f.t.NAste; ++m) banda = std::max(banda, std::abs(nuovo[f.t.NodoI[m]] - nuovo[f.t.NodoJ[m]]));
    EXPECT_EQ(banda, 1);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(vecchio[nuovo[n]], n);
}

TEST(InvertiMatrice, InvertsAndReportsASingularMatrix) {
    double a[9] = {2, 1, 0, 1, 3, 1, 0, 1, 4};
    const double originale[9] = {2, 1, 0, 1, 3, 1, 0, 1, 4};
    ASSERT_TRUE(InvertiMatrice(a, 3));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double v = 0;
            for (int k = 0; k < 3; ++k) v += originale[r * 3 + k] * a[k * 3 + c];
            EXPECT_NEAR(v, r == c ? 1 : 0, 1e-14);
        }
    double singolare[4] = {1, 2, 2, 4};
    EXPECT_FALSE(InvertiMatrice(singolare, 2));
    double nulla[4] = {0, 0, 0, 0};
    EXPECT_FALSE(InvertiMatrice(nulla, 2));
}

TEST(SoluzioneTelaio, HingedEndRotatesOnItsOwn) {
    // Column fixed at its base, beam hinged to its top and simply supported at
    // the far end: the beam is a simple span, the column carries no moment.
    Telaio f;
    const double L = 6, w = 2;
    const int a = f.Nodo(0, 0, 1, 1, 1), b = f.Nodo(0, 3), c = f.Nodo(L, 3, 0, 1);
    const int col = f.Asta(a, b, EAsta, AAsta, JAsta);
    const int tr = f.Asta(b, c, EAsta, AAsta, JAsta, 1);
    f.Distribuito(tr, -w, -w);
    ASSERT_TRUE(f.Risolvi());
    EXPECT_NEAR(f.M(tr, L / 2), w * L * L / 8, 1e-9);
    EXPECT_NEAR(f.M(col, 0), 0, 1e-9);
    EXPECT_NEAR(f.M(col, 3), 0, 1e-9);
    EXPECT_NEAR(f.N(col, 1), -w * L / 2, 1e-9);
}

TEST(SoluzioneTelaio, MemberLoadsWithClampedAndReleasedEndsMatchTheSplitMember) {
    // An inclined member clamped at i, with its j end clamped or free and its
    // ends rigid or hinged, under a trapezoidal partial load with a transverse
    // and an axial part, a concentrated load and a couple; against the member
    // split at every load point, the loads carried as whole-piece linear loads
    // and nodal loads. Statically indeterminate cases exercise every term of
    // the fixed-end reactions.
    struct Caso {
        int vincoloJ, cerniere;
    };
    const double Es = 2.1e5, As = 30, Js = 800;
    const double L = 10, a0 = 2, b0 = 7, xp = 4, xc = 8.5, c = 0.6, s = 0.8;
    const double qs = -3, qe = -1, ps = 2.5, pe = -1.5, P = 4, F = -6, Cc = 9;
    const std::vector<double> tagli = {0, 1, a0, 3, xp, 5.5, b0, xc, 9.2, L};
    auto tratto = [&](double x, double u, double v) { return u + (v - u) * (x - a0) / (b0 - a0); };
    for (const Caso caso : {Caso{1, 0}, Caso{0, 0}, Caso{1, 1}, Caso{1, 2}, Caso{1, 3}}) {
        const int vj = caso.vincoloJ;
        Telaio intera;
        const int n1 = intera.Nodo(0, 0, 1, 1, 1), n2 = intera.Nodo(L * c, L * s, vj, vj, vj);
        const int m = intera.Asta(n1, n2, Es, As, Js, caso.cerniere);
        intera.Parziale(m, a0, b0, qs, qe);
        intera.Parziale(m, a0, b0, ps, pe, 0);  // local X: axial load -p
        intera.Concentrato(m, xp, P, F);
        intera.Coppia(m, xc, Cc);
        ASSERT_TRUE(intera.Risolvi());

        Telaio pezzi;
        std::vector<int> nodi;
        for (std::size_t k = 0; k < tagli.size(); ++k) {
            const double x = tagli[k] * c, y = tagli[k] * s;
            nodi.push_back(k == 0 ? pezzi.Nodo(x, y, 1, 1, 1)
                                  : k + 1 == tagli.size() ? pezzi.Nodo(x, y, vj, vj, vj) : pezzi.Nodo(x, y));
        }
        for (std::size_t k = 0; k + 1 < tagli.size(); ++k) {
            int cerniere = 0;
            if (k == 0 && (caso.cerniere == 1 || caso.cerniere == 3)) cerniere |= 1;
            if (k + 2 == tagli.size() && (caso.cerniere == 2 || caso.cerniere == 3)) cerniere |= 2;
            const int asta = pezzi.Asta(nodi[k], nodi[k + 1], Es, As, Js, cerniere);
            const double xa = tagli[k], xb = tagli[k + 1];
            if (xa >= a0 && xb <= b0)
                pezzi.Distribuito(asta, tratto(xa, qs, qe), tratto(xb, qs, qe), 0, 1, -tratto(xa, ps, pe),
                                  -tratto(xb, ps, pe));
        }
        pezzi.Nodale(nodi[4], 0, P * c - F * s);
        pezzi.Nodale(nodi[4], 1, P * s + F * c);
        pezzi.Nodale(nodi[7], 2, Cc);
        ASSERT_TRUE(pezzi.Risolvi());

        const std::string nome = "j " + std::to_string(vj) + ", hinges " + std::to_string(caso.cerniere);
        for (const auto& [n, np] : {std::pair{n1, nodi.front()}, std::pair{n2, nodi.back()}}) {
            EXPECT_NEAR(intera.t.ReazXNodo[1][n], pezzi.t.ReazXNodo[1][np], 1e-9) << nome;
            EXPECT_NEAR(intera.t.ReazYNodo[1][n], pezzi.t.ReazYNodo[1][np], 1e-9) << nome;
            EXPECT_NEAR(intera.t.ReazRotNodo[1][n], pezzi.t.ReazRotNodo[1][np], 1e-9) << nome;
        }
        auto trasversale = [&](std::pair<double, double> d) { return d.second * c - d.first * s; };
        for (std::size_t k = 0; k + 1 < tagli.size(); ++k) {
            const int asta = static_cast<int>(k) + 1;
            const double mezzo = (tagli[k + 1] - tagli[k]) / 2, x = tagli[k] + mezzo;
            EXPECT_NEAR(intera.M(m, x), pezzi.M(asta, mezzo), 1e-9) << nome << " " << x;
            EXPECT_NEAR(intera.V(m, x), pezzi.V(asta, mezzo), 1e-9) << nome << " " << x;
            EXPECT_NEAR(intera.N(m, x), pezzi.N(asta, mezzo), 1e-9) << nome << " " << x;
            EXPECT_NEAR(trasversale(intera.D(m, x)), trasversale(pezzi.D(asta, mezzo)), 1e-11) << nome << " " << x;
        }
    }
}

TEST(SoluzioneTelaio, RotationalSpringIsPerUnitOfTheCurrentAngle) {
    // Cantilever on a rotational spring k (force × length per current angle
    // unit) with a tip load P: the base turns by P·L/k in the current unit,
    // P·L/(k·f) in radians, and the tip drops by that times L on top of
    // P·L³/(3EJ).
    const double L = 3, P = 7, k = 2000;
    for (const double f : {1.0, 180 / std::numbers::pi}) {
        Telaio t;
        t.ctx.FattoriUnita[5] = f;
        const int a = t.Nodo(0, 0, 1, 1), b = t.Nodo(L, 0);
        t.t.MollaRotNodo[a] = k;
        t.Asta(a, b, EAsta, AAsta, JAsta);
        t.Nodale(b, 1, -P);
        ASSERT_TRUE(t.Risolvi());
        EXPECT_NEAR(t.t.RotNodo[1][a], -P * L / k, 1e-12) << f;
        EXPECT_NEAR(t.t.SpostYNodo[1][b], -P * L * L * L / (3 * EJ) - P * L / (k * f) * L, 1e-12) << f;
        EXPECT_NEAR(t.M(1, 0), -P * L, 1e-10) << f;
    }
}

}  // namespace
}  // namespace kolv
