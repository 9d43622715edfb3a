// Isolines: levels, automatic steps, contours of fields known in closed form,
// chaining, nudging and the polyline limit.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/foundation/Supporto.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/results/Isolinee.h"

namespace wolb {
namespace {

/// An 8-node square [x0, x0 + a] x [y0, y0 + a] in the contour order (node 1 at
/// the top left, then clockwise), valued by f.
template <class F>
NodoIsolinee Quadrato(double x0, double y0, double a, F f) {
    NodoIsolinee e;
    e.NumNodi = 8;
    const std::array<std::array<double, 2>, 8> pos = {
        {{0, 1}, {0.5, 1}, {1, 1}, {1, 0.5}, {1, 0}, {0.5, 0}, {0, 0}, {0, 0.5}}};
    for (int i = 0; i < 8; ++i) {
        const double x = x0 + a * pos[std::size_t(i)][0], y = y0 + a * pos[std::size_t(i)][1];
        e.Punti[std::size_t(i + 1)] = {x, y, f(x, y)};
    }
    return e;
}

TEST(Isolinee, LevelsAndAutomaticSteps) {
    EXPECT_EQ(LivelliIsolinee(-10, 25, 5), (std::vector<double>{-10, -5, 0, 5, 10, 15, 20, 25}));
    EXPECT_EQ(LivelliIsolinee(0.5, 9.5, 2), (std::vector<double>{2, 4, 6, 8}));
    EXPECT_DOUBLE_EQ(PassoAutomatico(0, 100), 8);
    EXPECT_DOUBLE_EQ(PassoAutomatico(-400, 390), 72);
    EXPECT_EQ(PassoAutomatico(3, 3), 0);
}

TEST(Isolinee, ALinearFieldGivesStraightLinesOneSegmentPerTriangle) {
    StatoIsolinee s;
    std::string messaggio;
    TracciaIsolinee(s, {Quadrato(0, 0, 4, [](double x, double) { return 2 * x + 1; })}, {3, 7}, 0, messaggio);
    EXPECT_EQ(messaggio, "");
    ASSERT_EQ(s.IsolineeCalcolate.size(), 2u);
    for (const Isolinea& l : s.IsolineeCalcolate) {
        const double x = (l.Livello - 1) / 2;   // where 2 x + 1 equals the level
        ASSERT_EQ(l.Segmenti.size(), 2u);
        for (const SegmentoIsolinea& g : l.Segmenti) {
            EXPECT_NEAR(g[0], x, 1e-12);
            EXPECT_NEAR(g[2], x, 1e-12);
        }
        // Joined end to start, from one edge of the element to the other.
        EXPECT_EQ(l.Segmenti[0][2], l.Segmenti[1][0]);
        EXPECT_EQ(l.Segmenti[0][3], l.Segmenti[1][1]);
        EXPECT_NEAR(std::fabs(l.Segmenti[0][1] - l.Segmenti[1][3]), 4, 1e-12);
    }
}

TEST(Isolinee, AClosedContourEndsWhereItStarts) {
    // A paraboloid peak, exact in the serendipity functions: the level 7 is the
    // circle of radius 1 around the centre.
    StatoIsolinee s;
    std::string messaggio;
    auto picco = [](double x, double y) { return 8 - (x - 2) * (x - 2) - (y - 2) * (y - 2); };
    TracciaIsolinee(s, {Quadrato(0, 0, 4, picco)}, {7}, 9, messaggio);
    ASSERT_EQ(s.IsolineeCalcolate.size(), 1u);
    const auto& g = s.IsolineeCalcolate[0].Segmenti;
    ASSERT_GT(g.size(), 20u);
    EXPECT_NEAR(g.back()[2], g.front()[0], 1e-7);
    EXPECT_NEAR(g.back()[3], g.front()[1], 1e-7);
    for (std::size_t i = 1; i < g.size(); ++i) {
        EXPECT_NEAR(g[i][0], g[i - 1][2], 1e-7);
        EXPECT_NEAR(g[i][1], g[i - 1][3], 1e-7);
    }
    // On the circle within the linear interpolation's error.
    for (const SegmentoIsolinea& t : g) EXPECT_NEAR(std::hypot(t[0] - 2, t[1] - 2), 1, 0.05);
}

TEST(Isolinee, ConstantFieldsNothingAndLevelsOnGridValuesAreNudged) {
    StatoIsolinee s;
    std::string messaggio;
    TracciaIsolinee(s, {Quadrato(0, 0, 4, [](double, double) { return 5.0; })}, {4, 5, 6}, 2, messaggio);
    EXPECT_TRUE(s.IsolineeCalcolate.empty());
    TracciaIsolinee(s, {Quadrato(0, 0, 4, [](double x, double) { return x; })}, {2}, 1, messaggio);
    ASSERT_FALSE(s.IsolineeCalcolate.empty());
    double lunghezza = 0;
    for (const Isolinea& l : s.IsolineeCalcolate) {
        EXPECT_EQ(l.Livello, 2 + 1e-7);
        for (const SegmentoIsolinea& g : l.Segmenti) {
            EXPECT_NEAR(g[0], 2 + 1e-7, 1e-12);
            lunghezza += std::fabs(g[3] - g[1]);
        }
    }
    EXPECT_NEAR(lunghezza, 4, 1e-12);
    // A triangle is a quadrilateral collapsed onto its first node.
    NodoIsolinee t;
    t.NumNodi = 6;
    const std::array<std::array<double, 2>, 6> pos = {{{0, 4}, {2, 4}, {4, 4}, {2, 2}, {0, 0}, {0, 2}}};
    for (int i = 0; i < 6; ++i) t.Punti[std::size_t(i + 1)] = {pos[std::size_t(i)][0], pos[std::size_t(i)][1], pos[std::size_t(i)][0]};
    TracciaIsolinee(s, {t}, {1}, 3, messaggio);
    ASSERT_EQ(s.IsolineeCalcolate.size(), 1u);
    for (const SegmentoIsolinea& g : s.IsolineeCalcolate[0].Segmenti) EXPECT_NEAR(g[0], 1, 2e-7);   // nudged off a grid value
    EXPECT_EQ(messaggio, "");
}

TEST(Isolinee, TheTwoHundredAndFirstPolylineStops) {
    suite::test::MessaggiRegistrati box;
    std::vector<NodoIsolinee> elementi;
    for (int i = 0; i < 201; ++i) elementi.push_back(Quadrato(10.0 * i, 0, 4, [](double x, double) { return std::fmod(x, 10.0); }));
    StatoIsolinee s;
    std::string messaggio;
    TracciaIsolinee(s, elementi, {1}, 0, messaggio);
    EXPECT_EQ(s.IsolineeCalcolate.size(), 200u);
    EXPECT_EQ(box.testi, std::vector<std::string>{"Raggiunto limite numero isolinee"});
    EXPECT_EQ(box.bip, 1);
    // Exactly 200: no message.
    elementi.pop_back();
    TracciaIsolinee(s, elementi, {1, 2}, 0, messaggio);
    EXPECT_EQ(s.IsolineeCalcolate.size(), 200u);
    EXPECT_EQ(box.testi.size(), 1u);
}

TEST(Isolinee, TheSameSettingsAgainComputeNothing) {
    suite::test::AzzeraImpostazioni();
    ProgrammaWOLB programma;
    ImpostaElenchiNomi(programma);
    AzzeraDatiPiastra(programma);
    ProgettoPiastra& p = programma.progetto;
    RisultatiVOMA r;
    EstremiRisultati x;
    x.IntervalloSpostamenti[1] = {100, -20, 80};
    StatoIsolinee s;
    std::string messaggio;
    const std::vector<bool> tutti(3, true);
    EXPECT_TRUE(PreparaIsolinee(s, p, r, x, 1, 0, 1, tutti, -10, 25, 5, 2, messaggio));
    EXPECT_FALSE(PreparaIsolinee(s, p, r, x, 1, 0, 1, tutti, -10, 25, 5, 2, messaggio));
    EXPECT_TRUE(PreparaIsolinee(s, p, r, x, 1, 0, 1, tutti, -10, 25, -1, 2, messaggio));   // automatic: step 8
    EXPECT_FALSE(PreparaIsolinee(s, p, r, x, 1, 0, 1, tutti, 0, 0, 0, 2, messaggio));
    EXPECT_FALSE(PreparaIsolinee(s, p, r, x, 1, 0, 1, tutti, 0, 1e6, 1, 2, messaggio));   // beyond 32767 steps
}

TEST(MomentoPrincipaleMaggiore, IsTheLargerEigenvalueOfTheMomentTensor) {
    struct Caso {
        Sollecitazioni m;
        double atteso;   // (Mx + My) / 2 + sqrt(((Mx - My) / 2)^2 + Mxy^2), by hand
    };
    const Caso casi[] = {
        {{3, 1, 0, 0, 0}, 3},
        {{1, 3, 0, 0, 0}, 3},
        {{0, 0, 2, 7, 7}, 2},
        {{4, 0, 2, 0, 0}, 2 + std::sqrt(8.0)},
        {{-5, -1, 0, 0, 0}, -1},
    };
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(MomentoPrincipaleMaggiore(c.m), c.atteso);
}

}  // namespace
}  // namespace wolb
