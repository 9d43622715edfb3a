// Combination envelopes and their singular points along a member.
#include "frame_helpers.h"

#include "foundation/Initiera.h"
#include "kolv/frame/InviluppiAsta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

// The points of a list as (abscissa, value) pairs, for messages.
std::string Elenco(const PuntiSingolari& p) {
    std::string s;
    for (int i = 1; i <= p.N; ++i) s += "(" + std::to_string(p.X[i]) + ", " + std::to_string(p.Valore[i]) + ") ";
    return s;
}

bool Contiene(const PuntiSingolari& p, double x, double valore, double tolleranza) {
    for (int i = 1; i <= p.N; ++i)
        if (std::abs(p.X[i] - x) <= 1e-12 && std::abs(p.Valore[i] - valore) <= tolleranza) return true;
    return false;
}

// A simply supported span L = 10 (pinned at 0, on a roller at L) with one
// free combination of condition 1.
int Campata(Telaio& f, double L = 10) {
    const int a = f.Nodo(0, 0, 1, 1), b = f.Nodo(L, 0, 0, 1);
    const int m = f.Asta(a, b, E, A, J);
    f.t.NCombinazioniUtente = 1;
    f.t.CoeffCombinazioneUtente[1][1] = 1;
    return m;
}

TEST_F(Inviluppi, BothSidesOfAJumpAreExtremesAtTheLoadPoint) {
    // A couple C at midspan: M = +C/2 just left, -C/2 just right. A force P
    // across the member at midspan: V = +P/2 then -P/2. An axial force P at
    // midspan, the far end free to slide: N = +P then 0.
    const double L = 10, C = 100, P = 8;
    struct Caso {
        const char* nome;
        int q;
        double sinistra, destra;
    };
    const Caso casi[] = {{"couple", 0, C / 2, -C / 2}, {"transverse force", 1, P / 2, -P / 2}, {"axial force", 2, P, 0}};
    for (const Caso& c : casi) {
        Telaio f;
        const int m = Campata(f, L);
        if (c.q == 0) f.Coppia(m, L / 2, C);
        if (c.q == 1) f.Concentrato(m, L / 2, 0, -P);
        if (c.q == 2) f.Concentrato(m, L / 2, P, 0);
        ASSERT_TRUE(f.Risolvi());
        for (int curva : {1, 2}) {
            PuntiSingolari p;
            ASSERT_TRUE(PuntiEstremiInviluppo(c.q, m, curva, 0, true, p, f.t, f.ctx));
            EXPECT_TRUE(Contiene(p, L / 2, c.sinistra, 1e-9)) << c.nome << ": " << Elenco(p);
            EXPECT_TRUE(Contiene(p, L / 2, c.destra, 1e-9)) << c.nome << ": " << Elenco(p);
            // In the order of the march, each side once, and nothing else
            // between the ends.
            ASSERT_EQ(p.N, 4) << c.nome << ": " << Elenco(p);
            EXPECT_EQ(p.X[1], 0);
            EXPECT_NEAR(p.Valore[2], c.sinistra, 1e-9) << c.nome;
            EXPECT_NEAR(p.Valore[3], c.destra, 1e-9) << c.nome;
            EXPECT_EQ(p.X[4], L);
            EXPECT_EQ(p.Combinazione[2], 1);
        }
    }
}

TEST_F(Inviluppi, AJumpAlongTheWayIsNoExtreme) {
    // Two downward forces at L/4 and L/2: the shear falls by steps from 0 to
    // L; only its ends are extremes, as without jumps. Under a uniform load
    // and a couple at L/4 that lowers M where it was rising, the left side is
    // a maximum and the right side a minimum; the parabola's top stays.
    {
        Telaio f;
        const double L = 10, P = 8;
        const int m = Campata(f, L);
        f.Distribuito(m, -1, -1);
        f.Concentrato(m, L / 4, 0, -P);
        f.Concentrato(m, L / 2, 0, -P);
        ASSERT_TRUE(f.Risolvi());
        PuntiSingolari p;
        ASSERT_TRUE(PuntiEstremiInviluppo(1, m, 1, 0, true, p, f.t, f.ctx));
        ASSERT_EQ(p.N, 2) << Elenco(p);
    }
    {
        Telaio f;
        const double L = 10, w = 2, C = 10;
        const int m = Campata(f, L);
        f.Distribuito(m, -w, -w);
        f.Coppia(m, L / 4, C);
        ASSERT_TRUE(f.Risolvi());
        // Reactions: R0 = wL/2 + C/L; M(x) = R0·x - w·x²/2, less C beyond L/4.
        const double r0 = w * L / 2 + C / L;
        auto M = [&](double x) { return r0 * x - w * x * x / 2 - (x >= L / 4 ? C : 0); };
        PuntiSingolari p;
        ASSERT_TRUE(PuntiEstremiInviluppo(0, m, 1, 0, true, p, f.t, f.ctx));
        EXPECT_TRUE(Contiene(p, L / 4, M(std::nextafter(L / 4, 0)), 1e-9)) << Elenco(p);
        EXPECT_TRUE(Contiene(p, L / 4, M(L / 4), 1e-9)) << Elenco(p);
        ASSERT_EQ(p.N, 5) << Elenco(p);
        const double xTop = r0 / w;
        EXPECT_NEAR(p.X[4], xTop, L / 500);
        EXPECT_NEAR(p.Valore[4], M(xTop), w * (L / 500) * (L / 500));
    }
}

TEST_F(Inviluppi, NarrowPlateausBetweenLoadPointsAreFound) {
    // Plateaus between 4.2 and 4.4, narrower than one step of 1: the moment
    // between two opposite couples, the normal force between two opposite
    // axial forces. Under a uniform partial load over 4.3..4.5 the moment
    // peaks where the shear vanishes, inside the load.
    const double L = 10, C = 30, P = 8, q = 50;
    {
        Telaio f;
        const int m = Campata(f, L);
        f.Coppia(m, 4.2, C);
        f.Coppia(m, 4.4, -C);
        ASSERT_TRUE(f.Risolvi());
        PuntiSingolari basso;
        ASSERT_TRUE(PuntiEstremiInviluppo(0, m, 2, 0, true, basso, f.t, f.ctx));
        EXPECT_TRUE(Contiene(basso, 4.2, -C, 1e-9)) << Elenco(basso);
        EXPECT_TRUE(Contiene(basso, 4.4, -C, 1e-9)) << Elenco(basso);
    }
    {
        Telaio f;
        const int m = Campata(f, L);
        f.Concentrato(m, 4.2, -P, 0);
        f.Concentrato(m, 4.4, P, 0);
        ASSERT_TRUE(f.Risolvi());
        PuntiSingolari alto;
        ASSERT_TRUE(PuntiEstremiInviluppo(2, m, 1, 0, true, alto, f.t, f.ctx));
        EXPECT_TRUE(Contiene(alto, 4.2, P, 1e-9)) << Elenco(alto);
    }
    {
        Telaio f;
        const int m = Campata(f, L);
        const double a = 4.3, b = 4.5;
        f.Parziale(m, a, b, -q, -q);
        ASSERT_TRUE(f.Risolvi());
        const double r0 = q * (b - a) * (L - (a + b) / 2) / L, x = a + r0 / q;
        PuntiSingolari alto;
        ASSERT_TRUE(PuntiEstremiInviluppo(0, m, 1, 0, true, alto, f.t, f.ctx));
        ASSERT_EQ(alto.N, 3) << Elenco(alto);
        EXPECT_NEAR(alto.X[2], x, L / 500);
        EXPECT_NEAR(alto.Valore[2], r0 * x - q * (x - a) * (x - a) / 2, q * (L / 500) * (L / 500));
    }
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
