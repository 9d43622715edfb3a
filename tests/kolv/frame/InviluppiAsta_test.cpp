// Combination envelopes and their singular points along a member.
#include "frame_helpers.h"

#include "foundation/Initiera.h"
#include "kolv/frame/InviluppiAsta.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kolv {
namespace {

using test::Telaio;

constexpr double E = 1000, A = 2, J = 0.5;

class Inviluppi : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        suite::Impostazioni().TabellaTraduzione.clear();
    }
    // One member of length L under a uniform load w (condition 1) with its
    // ends simply supported or clamped, analysed with one free combination.
    static int Trave(Telaio& f, double L, double w, bool incastrata) {
        const int v = incastrata ? 1 : 0;
        const int a = f.Nodo(0, 0, 1, 1, v), b = f.Nodo(L, 0, 0, 1, v);
        const int m = f.Asta(a, b, E, A, J);
        f.Distribuito(m, -w, -w);
        f.t.NCombinazioniUtente = 1;
        f.t.CoeffCombinazioneUtente[1][1] = 1;
        return m;
    }
};

TEST_F(Inviluppi, UniformLoadGivesEndsAndMidspan) {
    Telaio f;
    const double L = 10, w = 2;
    const int m = Trave(f, L, w, false);
    ASSERT_TRUE(f.Risolvi());
    PuntiSingolari p;
    ASSERT_TRUE(PuntiEstremiInviluppo(0, m, 1, 0, true, p, f.t, f.ctx));
    ASSERT_EQ(p.N, 3);
    EXPECT_EQ(p.X[1], 0);
    EXPECT_NEAR(p.X[2], L / 2, L / 500);
    EXPECT_EQ(p.X[3], L);
    const double x = p.X[2];
    EXPECT_NEAR(p.Valore[2], w * x * (L - x) / 2, 1e-9);
    EXPECT_EQ(p.Combinazione[2], 1);
    EXPECT_TRUE(f.messaggi.empty());
}

TEST_F(Inviluppi, ZeroCrossingsOfAClampedSpanIncludingOneInTheLastInterval) {
    // M(x) = w(-L² + 6Lx - 6x²)/12 crosses zero at L(1/2 ∓ 1/(2√3)). With four
    // search intervals the second crossing lies in the interval that ends at L.
    Telaio f;
    const double L = 12, w = 3;
    const int m = Trave(f, L, w, true);
    f.t.FrazioneRicercaMax = 4;
    ASSERT_TRUE(f.Risolvi());
    PuntiSingolari p;
    ASSERT_TRUE(ZeriInviluppo(3, m, 1, 0, true, p, f.t, f.ctx));  // the quantity is not used
    ASSERT_EQ(p.N, 2);
    EXPECT_NEAR(p.X[1], L * (0.5 - 0.5 / std::sqrt(3.0)), L / 500);
    EXPECT_NEAR(p.X[2], L * (0.5 + 0.5 / std::sqrt(3.0)), L / 500);
    EXPECT_NEAR(p.Valore[1], 0, w * L * L / 12 * 0.01);
}

TEST_F(Inviluppi, ConstantCurveGivesOnlyItsEnds) {
    Telaio f;
    const double L = 6;
    const int m = Trave(f, L, 0, false);
    f.Concentrato(m, 0, 5, 0);  // axial force at node i: constant normal force
    ASSERT_TRUE(f.Risolvi());
    PuntiSingolari p;
    ASSERT_TRUE(PuntiEstremiInviluppo(2, m, 2, 0, true, p, f.t, f.ctx));
    ASSERT_EQ(p.N, 2);
    EXPECT_EQ(p.X[1], 0);
    EXPECT_EQ(p.X[2], L);
}

TEST_F(Inviluppi, OneIntervalOrLessReachesTheEndAtOnce) {
    for (double frazione : {1.0, 0.5}) {
        Telaio f;
        const int m = Trave(f, 10, 2, false);
        f.t.FrazioneRicercaMax = frazione;
        ASSERT_TRUE(f.Risolvi());
        PuntiSingolari p;
        ASSERT_TRUE(PuntiEstremiInviluppo(0, m, 1, 0, true, p, f.t, f.ctx));
        ASSERT_EQ(p.N, 2) << frazione;
        EXPECT_EQ(p.X[1], 0);
        EXPECT_EQ(p.X[2], 10);
    }
}

TEST_F(Inviluppi, NonPositiveSearchFractionIsRefused) {
    for (double frazione : {0.0, -3.0, std::nan("")}) {
        Telaio f;
        const int m = Trave(f, 10, 2, false);
        f.t.Titolo = "T";
        ASSERT_TRUE(f.Risolvi());
        f.t.FrazioneRicercaMax = frazione;
        PuntiSingolari p;
        EXPECT_FALSE(PuntiEstremiInviluppo(0, m, 1, 0, true, p, f.t, f.ctx));
        EXPECT_FALSE(ZeriInviluppo(0, m, 1, 0, false, p, f.t, f.ctx));
        EXPECT_EQ(p.N, 0);
        ASSERT_EQ(f.messaggi.size(), 1u) << frazione;
        EXPECT_TRUE(f.messaggi[0].ends_with("  T"));
    }
}

TEST_F(Inviluppi, TiesNameTheEarlierCombination) {
    Telaio f;
    const double L = 10;
    const int m = Trave(f, L, 2, false);
    f.t.NCombinazioniUtente = 3;
    f.t.CoeffCombinazioneUtente[2][1] = 1;
    f.t.CoeffCombinazioneUtente[3][1] = 0.5;
    ASSERT_TRUE(f.Risolvi());
    const double x[3] = {0, 3, 5};
    double mx[3], mn[3];
    int cmx[3], cmn[3];
    InviluppoAsta(0, m, 2, 0, x, mx, mn, cmx, cmn, f.t);
    EXPECT_EQ(cmx[1], 1);
    EXPECT_EQ(cmx[2], 1);
    EXPECT_EQ(cmn[2], 3);
    EXPECT_NEAR(mx[2], 25, 1e-9);
    EXPECT_NEAR(mn[2], 12.5, 1e-9);
}

TEST_F(Inviluppi, NoCombinationsLeaveTheSentinels) {
    Telaio f;
    const int m = Trave(f, 10, 2, false);
    f.t.NCombinazioniUtente = 0;
    ASSERT_TRUE(f.Risolvi());
    const double x[2] = {0, 5};
    double mx[2], mn[2];
    int cmx[2] = {7, 7}, cmn[2] = {7, 7};
    InviluppoAsta(0, m, 1, 0, x, mx, mn, cmx, cmn, f.t);
    EXPECT_EQ(mx[1], -1e30);
    EXPECT_EQ(mn[1], 1e30);
    EXPECT_EQ(cmx[1], 0);
}

TEST_F(Inviluppi, CombinationValuesByKind) {
    Telaio f;
    const double L = 10, w = 2;
    const int m = Trave(f, L, w, false);
    f.t.NormativaModello = 1;
    f.t.NCondizioni = 2;
    f.Distribuito(m, -1, -1, 0, 2);
    f.t.NCombinazioniTipo[3] = 1;
    f.t.CoeffCombinazioneTipo[3][1][1] = 1.35;
    f.t.CoeffCombinazioneTipo[3][1][2] = 1.5;
    ASSERT_TRUE(f.Risolvi());
    const double x[2] = {0, 5};
    double v[2];
    ValoreCombinazioneAsta(0, m, 1, 1, 3, x, v, f.t);
    EXPECT_NEAR(v[1], (1.35 * w + 1.5 * 1) * L * L / 8, 1e-9);
    ValoreCombinazioneAsta(3, m, 1, 1, 3, x, v, f.t);
    EXPECT_NEAR(v[1], -5 * (1.35 * w + 1.5) * std::pow(L, 4) / (384 * E * J), 1e-12);
}

// A simply supported member under point loads of alternating sign: its moment
// zigzags, with more local extremes than a list holds.
int Zigzag(Telaio& f) {
    const int a = f.Nodo(0, 0, 1, 1), b = f.Nodo(10, 0, 0, 1);
    const int m = f.Asta(a, b, E, A, J);
    for (int k = 1; k <= 9; ++k) f.Concentrato(m, k + 0.3, 0, k % 2 ? -10 : 12);
    f.t.NCombinazioniUtente = 1;
    f.t.CoeffCombinazioneUtente[1][1] = 1;
    return m;
}

TEST_F(Inviluppi, FullListRestartsWithLongerStepsKeepingEarlierPoints) {
    Telaio f;
    const int m = Zigzag(f);
    f.t.Titolo = "Z";
    ASSERT_TRUE(f.Risolvi());
    PuntiSingolari p;
    p.N = 7;  // left by an earlier search
    for (int k = 1; k <= 7; ++k) p.X[k] = -k;
    ASSERT_TRUE(PuntiEstremiInviluppo(0, m, 1, 0, true, p, f.t, f.ctx));
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(p.X[k], -k);
    // A coarser pass found room for its points: it starts at 0 and reaches the end.
    ASSERT_GT(p.N, 8);
    EXPECT_EQ(p.X[8], 0);
    EXPECT_EQ(p.X[p.N], 10);
    ASSERT_FALSE(f.messaggi.empty());
    EXPECT_EQ(f.messaggi[0],
              "Difficoltà nella ricerca dei punti singolari del momento, il campo di indagine viene "
              "automaticamente ampliato  Z");
}

TEST_F(Inviluppi, FullListIsSilentWithoutTheSwitch) {
    Telaio f;
    const int m = Zigzag(f);
    ASSERT_TRUE(f.Risolvi());
    PuntiSingolari p;
    ASSERT_TRUE(PuntiEstremiInviluppo(0, m, 1, 0, false, p, f.t, f.ctx));
    EXPECT_LE(p.N, 10);
    EXPECT_TRUE(f.messaggi.empty());
}

TEST_F(Inviluppi, RecordingIntoAFullListHalvesTheFraction) {
    PuntiSingolari p;
    ContestoTelaio ctx;
    double n = 3;
    int stato = 0;
    for (int k = 1; k <= 10; ++k) RegistraPuntoSingolare(k, false, p, k, k, n, stato, ctx);
    EXPECT_EQ(p.N, 10);
    EXPECT_EQ(stato, 0);
    RegistraPuntoSingolare(11, false, p, 11, 11, n, stato, ctx);
    EXPECT_EQ(p.N, 10);
    EXPECT_EQ(stato, 1);
    EXPECT_EQ(n, 1.5);
    RegistraPuntoSingolare(12, false, p, 12, 12, n, stato, ctx);
    EXPECT_EQ(stato, 2);
    EXPECT_EQ(p.X[10], 10);
}

}  // namespace
}  // namespace kolv
