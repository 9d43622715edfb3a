#include "dorvan/engines/TracciaDominio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "RiferimentoSLU.h"
#include "dorvan/engines/DominioSLU.h"
#include "foundation/GeneralProc.h"

namespace dorvan {
namespace {

using namespace test;

constexpr double PiDominio = std::numbers::pi;

using Esito = EsitoSLU;

// The domain of a section with the given ultimate combinations (N, x, y, Mx, My).
Esito Traccia(const SezioneRif& s, const std::vector<Combinazione>& cc, AggiornaAttesaFn attesa = {}) {
    DatiVerifica v;
    MaterialiProva(v);
    s.Verifica(v);
    v.NCombSLU = static_cast<int>(cc.size());
    for (int t = 1; t <= v.NCombSLU; ++t) v.CombSLU[t] = cc[static_cast<std::size_t>(t - 1)];
    return CalcolaDominio(v, attesa);
}

Combinazione Comb(double N, double Mx, double My, double x = 0, double y = 0) {
    Combinazione c;
    c.N = N;
    c.X = x;
    c.Y = y;
    c.Mx = Mx;
    c.My = My;
    return c;
}

const DatoTracciato& Dato(const Esito& e, int t, int k) {
    return e.r.DatiTracciati[static_cast<std::size_t>(6 * (t - 1) + k - 1)];
}

TEST(TracciaDominio, AxialForceAloneAgainstTheAxisIntercepts) {
    RegistroMessaggi messaggi;
    const Esito e = Traccia(Rettangolo(25, 40, 4, 16), {Comb(-500000, 0, 0), Comb(100000, 0, 0)});
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    const double compressione = 25 * 40 * 3000 * FattoreCls + 4 * AreaBarra(16) * Fyd;
    const double trazione = 4 * AreaBarra(16) * Fyd;
    EXPECT_NEAR(e.d.CoeffSicurezza[1], compressione / 500000, 1e-6);
    EXPECT_NEAR(e.d.CoeffSicurezza[1], 3.45141, 1e-5);
    EXPECT_NEAR(e.d.CoeffSicurezza[2], trazione / 100000, 1e-6);
    EXPECT_NEAR(e.d.CoeffSicurezza[2], 3.14706, 1e-5);
    EXPECT_NEAR(e.d.CoeffSicurezza[1], std::abs(e.r.SollMinima[1]) / 500000, 1e-6);
    EXPECT_EQ(e.d.CodiceLimite[1], 1);  // the concrete crushes
    EXPECT_EQ(e.d.CodiceLimite[2], 2);  // the bars yield
    EXPECT_EQ(e.d.CoeffSicurezza[0], 0);
}

TEST(TracciaDominio, PointsOnOneRayScaleTheirCoefficients) {
    RegistroMessaggi messaggi;
    const Esito e = Traccia(Rettangolo(25, 40, 4, 16),
                            {Comb(-200000, 1.5e6, -0.5e6), Comb(-2000000, 15e6, -5e6), Comb(-200000, 1e6, 0, 0, 2.5)});
    const double c1 = e.d.CoeffSicurezza[1], c2 = e.d.CoeffSicurezza[2];
    EXPECT_GT(c1, 1);
    EXPECT_LT(c2, 1);
    EXPECT_NEAR(c1 / c2, 10, 1e-9);
    // The eccentricity moves the moment to the centroid: Mx' = Mx + N y.
    EXPECT_NEAR(Dato(e, 3, 5).Mx, 1e6 - 200000 * 2.5, 1e-6);
    for (int t : {1, 3})
        for (int k = 1; k <= 6; ++k) EXPECT_GT(Dato(e, t, k).Coefficiente, 0) << t << " " << k;
    // Beyond the greatest compression the plane N = const misses the domain.
    EXPECT_EQ(Dato(e, 2, 1).Coefficiente, -1);
    EXPECT_EQ(e.r.NPuntiTracciati[6], 0);
}

// A force applied off the centroid is the same action as the force at the
// centroid with the moments moved by hand: Mx' = Mx + N y, My' = My - N x
// (My in the user's sign, a compression at +x a positive My).
TEST(TracciaDominio, AForceOffTheCentroidActsAsItsMovedMoments) {
    RegistroMessaggi messaggi;
    SezioneRif s;
    s.Anelli = {{{0, 0}, {0, 50}, {15, 50}, {15, 15}, {40, 15}, {40, 0}}};
    const double a = AreaBarra(16);
    s.Barre = {{4, 4, a}, {36, 4, a}, {36, 11, a}, {4, 46, a}, {11, 46, a}};
    const double N = -400000, Mx = 3e6, My = -1.5e6;
    const struct {
        const char* nome;
        double x, y;
    } righe[] = {{"offset in x", 6, 0}, {"offset in y", 0, -4}, {"offset in x and y", -5, 7}};
    for (const auto& riga : righe) {
        SCOPED_TRACE(riga.nome);
        // The same action written at (x, y): its moments there are the ones
        // that move back to Mx and My.
        const Combinazione spostata = Comb(N, Mx - N * riga.y, My + N * riga.x, riga.x, riga.y);
        const Esito e = Traccia(s, {Comb(N, Mx, My), spostata});
        ASSERT_TRUE(suite::Condivisi().EsitoOK);
        EXPECT_GT(e.d.CoeffSicurezza[1], 1);
        EXPECT_NEAR(e.d.CoeffSicurezza[2], e.d.CoeffSicurezza[1], 1e-9 * e.d.CoeffSicurezza[1]);
        EXPECT_EQ(e.d.CodiceLimite[2], e.d.CodiceLimite[1]);
        for (int k = 1; k <= 6; ++k) {
            EXPECT_NEAR(Dato(e, 2, k).Coefficiente, Dato(e, 1, k).Coefficiente, 1e-9) << k;
            EXPECT_NEAR(Dato(e, 2, k).Mx, Mx, 1e-6) << k;
            EXPECT_NEAR(Dato(e, 2, k).My, My, 1e-6) << k;
        }
    }
}

// The user's My: a point reached by an ultimate plane of the L section,
// integrated independently, halved, has coefficient 2; with My turned round
// it is another point, which the domain of an unsymmetric section does not
// hold at that distance.
TEST(TracciaDominio, MyIsComparedInTheUsersSign) {
    RegistroMessaggi messaggi;
    SezioneRif s;
    s.Anelli = {{{0, 0}, {0, 50}, {15, 50}, {15, 15}, {40, 15}, {40, 0}}};
    const double a = AreaBarra(16);
    s.Barre = {{4, 4, a}, {36, 4, a}, {36, 11, a}, {4, 46, a}, {11, 46, a}};
    for (const double theta : {PiDominio / 5, 1.3, 3.5, 5.0}) {
        const Sollecitazione p = PianoUltimo(s, theta, 14);
        const Esito e = Traccia(s, {Comb(p.N / 2, p.Mx / 2, p.My / 2), Comb(p.N / 2, p.Mx / 2, -p.My / 2)});
        ASSERT_TRUE(suite::Condivisi().EsitoOK);
        // Facets are chords: the coefficient never exceeds the exact 2.
        EXPECT_LE(e.d.CoeffSicurezza[1], 2 * (1 + 1e-4)) << theta;
        EXPECT_GE(e.d.CoeffSicurezza[1], 2 * 0.98) << theta;
        EXPECT_GT(std::abs(e.d.CoeffSicurezza[2] - 2), 0.4) << theta;
    }
}

TEST(TracciaDominio, EqualPlanesShareTheirPoints) {
    RegistroMessaggi messaggi;
    const Esito e = Traccia(Rettangolo(25, 40, 4, 16), {Comb(-300000, 2e6, 1e6), Comb(-300000, -3e6, 0.5e6)});
    EXPECT_GT(e.r.NPuntiTracciati[0], 2);
    EXPECT_EQ(e.r.NPuntiTracciati[6], -1);
    EXPECT_TRUE(e.r.PuntiTracciati[6].empty());
    EXPECT_EQ(&e.r.PuntiPiano(7), &e.r.PuntiPiano(1));
    // Its record is its own: the point and the coefficient of combination 2.
    EXPECT_EQ(Dato(e, 2, 1).U, -3e6);
    EXPECT_EQ(Dato(e, 2, 1).V, 0.5e6);
    EXPECT_NE(Dato(e, 2, 1).Coefficiente, Dato(e, 1, 1).Coefficiente);
    // A closed polygon in drawing order.
    const auto& p = e.r.PuntiPiano(1);
    EXPECT_EQ(p.size(), static_cast<std::size_t>(e.r.NPuntiTracciati[0]) + 1);
    EXPECT_EQ(p.front().Lato, p.back().Lato);
    for (const PuntoTracciato& x : p) EXPECT_NEAR(x.N, -300000, 1e-6);
}

TEST(TracciaDominio, PlanesOfSpecialCombinations) {
    struct Caso {
        int tipo;
        double N, Mx, My;
        PianoTaglio piano;
    };
    const double r2 = std::sqrt(0.5);
    const Caso casi[] = {
        {4, -1000, 0, 0, {0, 1, 0, 0}},  // no moment: the plane My = 0
        {5, 0, 300, 0, {0, 0, 1, 0}},    // N = My' = 0: the plane N = 0
        {6, 0, 0, 300, {0, 0, 1, 0}},    // N = Mx' = 0: the plane N = 0
        {4, 5, -2, 0, {0, 1, 0, 0}},     // A = 0, B < 0: turned round
        {4, 5, 2, -2, {r2, r2, 0, 0}},
        {1, 7, 1, 1, {0, 0, 1, -7}},
        {2, 7, 1, 1, {1, 0, 0, -1}},
        {3, 7, 1, 1, {0, 1, 0, -1}},
    };
    for (const Caso& c : casi) {
        const PianoTaglio p = PianoCombinazione(c.tipo, c.N, c.Mx, c.My);
        EXPECT_NEAR(p.A, c.piano.A, 1e-15) << c.tipo;
        EXPECT_NEAR(p.B, c.piano.B, 1e-15) << c.tipo;
        EXPECT_NEAR(p.C, c.piano.C, 1e-15) << c.tipo;
        EXPECT_NEAR(p.D, c.piano.D, 1e-15) << c.tipo;
    }
    RegistroMessaggi messaggi;
    const Esito e = Traccia(Rettangolo(25, 40, 4, 16), {Comb(-1000, 0, 0), Comb(0, 2e6, 0), Comb(0, 0, 0)});
    EXPECT_EQ(e.r.NPuntiTracciati[3], -3);   // kind 4 repeats kind 3 (My = 0)
    EXPECT_EQ(e.r.NPuntiTracciati[10], -7);  // kind 5 of combination 2 is N = 0, its kind 1
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(Dato(e, 3, k).Coefficiente, -1) << k;
    EXPECT_EQ(e.d.CoeffSicurezza[3], -1);
}

TEST(TracciaDominio, PolarAngleOnTheAxesAndInTheQuadrants) {
    struct Caso {
        double da, db, angolo;
    };
    const Caso casi[] = {{0, 1, 0},         {1, 0, PiDominio / 2},      {0, -1, PiDominio},          {-1, 0, 3 * PiDominio / 2},
                         {1, 1, PiDominio / 4},    {1, -1, 3 * PiDominio / 4}, {-1, -1, 5 * PiDominio / 4}, {-1, 1, 7 * PiDominio / 4},
                         {0, 0, 0}};
    for (const Caso& c : casi) {
        double a = -1, d = -1;
        AngoloPolare(a, d, 2, 3, 2 + c.da, 3 + c.db);
        EXPECT_NEAR(a, c.angolo, 1e-15) << c.da << "," << c.db;
        EXPECT_NEAR(d, std::hypot(c.da, c.db), 1e-15);
    }
}

TEST(TracciaDominio, SortAndExtremes) {
    const double v[] = {3, 1, 2, 1, 3, 0};
    std::vector<int> o;
    OrdineCrescente(5, o, v);
    EXPECT_EQ(o, (std::vector<int>{5, 1, 3, 2, 0, 4}));
    std::array<double, 5> r{};
    MinMaxIndici(6, v, r);
    EXPECT_EQ(r, (std::array<double, 5>{0, 0, 3, 5, 0}));
    MinMaxIndici(0, v, r);
    EXPECT_EQ(r, (std::array<double, 5>{0, 1e30, -1e30, 0, 0}));
}

// A two-point mesh for the edge tests.
struct MeshLato {
    DominioSLU d;
    TPianoDeformazione piano{};
    MeshLato() {
        d.Dimensiona(2);
        d.N = {-10, 30};
        d.Mx = {0, 40};
        d.My = {0, 0};
        piano[8] = -0.0035, piano[9] = 1.0, piano[10] = -0.01, piano[11] = 0.01;
    }
};

TEST(TracciaDominio, EdgeCrossings) {
    MeshLato m;
    PuntoTracciato p;
    const PianoTaglio n0{0, 0, 1, 0};
    std::vector<double> d{-10, 30};
    ASSERT_EQ(IntersecaLato(m.d, d, m.piano, 0, 1, n0, p), 8);
    EXPECT_DOUBLE_EQ(p.N, 0);
    EXPECT_DOUBLE_EQ(p.Mx, 10);
    EXPECT_EQ(p.Lato, (std::int64_t{0} << 32) + 1);
    EXPECT_EQ(IntersecaLato(m.d, d, m.piano, 1, 0, n0, p), 8);
    EXPECT_EQ(p.Lato, std::int64_t{1} << 32);
    // Both ends on the plane: no point; one end on it: that end.
    d = {0, 0};
    EXPECT_EQ(IntersecaLato(m.d, d, m.piano, 0, 1, n0, p), 0);
    d = {0, 30};
    m.d.N = {0, 30};
    ASSERT_EQ(IntersecaLato(m.d, d, m.piano, 0, 1, n0, p), 8);
    EXPECT_EQ(p.N, 0);
    EXPECT_EQ(p.Mx, 0);
    d = {5, 30};
    EXPECT_EQ(IntersecaLato(m.d, d, m.piano, 0, 1, n0, p), 0);
}

TEST(TracciaDominio, LimitingMaterialOfAnEdge) {
    struct Caso {
        CoppiaPivot a, b;
        double epsCls, epsArm;  // the lowest concrete fibre and the highest bar at the far end
        int codice;
    };
    const Caso casi[] = {
        {{1, 3}, {2, 1}, 0, 0, 1},         // (1, 1)
        {{0, 1}, {0, 0}, 0, 0, 1},         // (1, 0)
        {{6, 8}, {0, 0}, 0, 0, 2},         // (2, 0)
        {{6, 8}, {5, 6}, 0, 0, 2},         // (2, 2)
        {{1, 3}, {6, 8}, -0.0035, 0.002, 1},  // (1, 2): the concrete at its limit
        {{1, 3}, {6, 8}, -0.001, 0.01, 2},    // (1, 2): the bars at theirs
    };
    for (const Caso& c : casi) {
        MeshLato m;
        m.d.Pivot = {c.a, c.b};
        m.d.EpsClsMin = {c.epsCls, c.epsCls};
        m.d.EpsClsMax = {0.0, 0.0};
        m.d.EpsArmMin = {0.0, 0.0};
        m.d.EpsArmMax = {c.epsArm, c.epsArm};
        PuntoTracciato p;
        std::vector<double> d{-10, 30};
        ASSERT_EQ(IntersecaLato(m.d, d, m.piano, 0, 1, {0, 0, 1, 0}, p), 8);
        EXPECT_EQ(p.Codice, c.codice) << c.a.Primo << c.a.Secondo << " " << c.b.Primo << c.b.Secondo;
    }
}

// A mesh of the parameters' size whose points are all at N = 1 but a few at
// N = -1, two units out: each of those makes four crossings at one unit.
struct MeshSintetica {
    RisultatiLIMD r;
    MeshSintetica(int direzioni, const std::vector<std::pair<int, std::pair<double, double>>>& negativi) {
        r.ParametriDominio[13] = direzioni;
        r.ParametriDominio[14] = 40;
        r.Dominio.Dimensiona(static_cast<std::size_t>(40 * direzioni + 41));
        std::fill(r.Dominio.N.begin(), r.Dominio.N.end(), 1.0);
        for (const auto& [i, p] : negativi) {
            const auto u = static_cast<std::size_t>(i);
            r.Dominio.N[u] = -1;
            r.Dominio.Mx[u] = 2 * p.first;
            r.Dominio.My[u] = 2 * p.second;
        }
    }
};

TEST(TracciaDominio, ARayThroughATracedPointTakesTheSegmentStartingThere) {
    MeshSintetica m(18, {{100, {1, 0}}, {300, {0, 1}}, {500, {-1, 0}}, {200, {0, -1}}});
    const double N[] = {0, 0}, Mx[] = {0, 0.2}, My[] = {0, 0};
    std::vector<double> coeff;
    std::vector<std::int64_t> codici;
    suite::Condivisi().EsitoOK = false;
    TracciaDominioPiano(1, N, Mx, My, m.r, 1, coeff, codici, {});
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(m.r.NPuntiTracciati[0], 16);
    const DatoTracciato& d = m.r.DatiTracciati[0];
    EXPECT_NEAR(d.Coefficiente, 5, 1e-12);
    bool trovato = false;
    for (const PuntoTracciato& p : m.r.PuntiPiano(1))
        if (p.Codice == d.Codice) {
            trovato = true;
            EXPECT_EQ(p.U, 1);
            EXPECT_EQ(p.V, 0);
            // The last of the four crossings at that angle starts the segment.
            EXPECT_EQ(p.Lato, (std::int64_t{100} << 32) + 140);
        }
    EXPECT_TRUE(trovato);
    // Kind 5 of a point with N = My = 0 is the plane N = 0 again.
    EXPECT_EQ(m.r.NPuntiTracciati[4], -1);
    EXPECT_NEAR(coeff[1], 5, 1e-12);
}

TEST(TracciaDominio, TooManyPointsInAPlaneEndTheTracing) {
    // Every other point below the plane N = 0, on a mesh of 60 directions:
    // each of them crosses on all its edges.
    std::vector<std::pair<int, std::pair<double, double>>> negativi;
    for (int i = 0; i < 60 * 40; i += 2) negativi.push_back({i + (i / 40) % 2, {std::cos(i), std::sin(i)}});
    MeshSintetica m(60, negativi);
    RegistroMessaggi messaggi;
    const double N[] = {0, 0, 0}, Mx[] = {0, 1, 2}, My[] = {0, 1, 2};
    std::vector<double> coeff(3, 0.0);
    std::vector<std::int64_t> codici(3, 0);
    suite::Condivisi().EsitoOK = true;
    TracciaDominioPiano(2, N, Mx, My, m.r, 2, coeff, codici, {});
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(messaggi.bip, 0);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "eccessivo numero di punti nel tracciamento del dominio piano");
    EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Nessuna);
    EXPECT_EQ(coeff, std::vector<double>(3, 0.0));
}

TEST(TracciaDominio, StoppingLeavesCoefficientsUnfilledAndTheOutcomeAsItWas) {
    RegistroMessaggi messaggi;
    std::vector<double> chiamate;
    const Esito e = Traccia(Rettangolo(25, 40, 4, 16), {Comb(-500000, 0, 0), Comb(100000, 0, 0)}, [&](double x) {
        chiamate.push_back(x);
        return x <= 10;
    });
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(chiamate, (std::vector<double>{10, 50, 90}));
    EXPECT_EQ(e.d.CoeffSicurezza, std::vector<double>(3, 0.0));
    EXPECT_GT(Dato(e, 1, 5).Coefficiente, 3);  // the first combination was traced
    EXPECT_EQ(Dato(e, 2, 5).Coefficiente, -1);
}

}  // namespace
}  // namespace dorvan
