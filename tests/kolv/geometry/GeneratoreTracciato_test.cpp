// The tendon path generator's geometry against closed forms computed here:
// the vertex of a parabola through two points, end slopes, generated points.
#include "kolv/geometry/GeneratoreTracciato.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kolv {
namespace {

/// xv = X1 + (X2 - X1) sqrt|z1 - zv| / (sqrt|z1 - zv| + sqrt|z2 - zv|).
double Vertice(double X1, double z1, double X2, double z2, double zv) {
    const double a = std::sqrt(std::fabs(z1 - zv)), b = std::sqrt(std::fabs(z2 - zv));
    return X1 + (X2 - X1) * a / (a + b);
}

TEST(GeneratoreTracciato, VertexOfTheParabola) {
    Raccordo r = RaccordoParabole(0, 20, 10, 10, 5);
    EXPECT_TRUE(r.esiste);
    EXPECT_NEAR(r.xv, Vertice(0, 20, 10, 10, 5), 1e-12);
    EXPECT_NEAR(r.xv, 6.33975, 1e-5);
    r = RaccordoParabole(0, 20, 10, 10, 25);
    EXPECT_TRUE(r.esiste);
    EXPECT_NEAR(r.xv, 10 - (10 - 0) * std::sqrt(15.0) / (std::sqrt(15.0) + std::sqrt(5.0)), 1e-12);
    EXPECT_NEAR(r.xv, 3.66025, 1e-5);
    r = RaccordoParabole(4, 20, 10, 20, 5);
    EXPECT_TRUE(r.esiste);
    EXPECT_EQ(r.xv, 7);
    // zv between the end heights: no parabola; where the chord reaches zv.
    r = RaccordoParabole(0, 20, 10, 10, 15);
    EXPECT_FALSE(r.esiste);
    EXPECT_NEAR(r.xv, 5, 1e-12);
    const auto m = PendenzaRaccordo(0, r.esiste, 0, 20, r.xv, 15, 10, 10);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->inizio, -1);
    EXPECT_EQ(m->fine, -1);
    EXPECT_FALSE(PendenzaRaccordo(2, true, 0, 0, 0, 0, 1, 1));
    EXPECT_EQ(PendenzaRaccordo(1, true, 3, 1, 0, 0, 3, 5)->inizio, 0);
}

TEST(GeneratoreTracciato, ParabolaWithEqualEndsPointByPoint) {
    const Raccordo r = RaccordoParabole(0, 20, 10, 20, 5);
    const auto m = PendenzaRaccordo(0, r.esiste, 0, 20, r.xv, 5, 10, 20);
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->inizio, -6, 1e-12);  // z = 5 + 0.6 (x - 5)²: z' = 1.2 (x - 5)
    EXPECT_NEAR(m->fine, 6, 1e-12);
    PuntiTracciato p;
    GeneraVerticiCavo({{.X1 = 0, .z1 = 20, .y1 = 3, .X2 = 10, .z2 = 20, .y2 = 3, .passo = 1, .zv = 5, .tipo = 0}}, p, {});
    ASSERT_EQ(p.N, 11);
    for (int i = 1; i <= 11; ++i) {
        const double x = i - 1;
        EXPECT_NEAR(p.X[i], x, 1e-12);
        EXPECT_NEAR(p.Z[i], 5 + 0.6 * (x - 5) * (x - 5), 1e-12) << x;
        EXPECT_EQ(p.Y[i], 3);
    }
    // No real parabola: the points lie on the chord.
    GeneraVerticiCavo({{.X1 = 0, .z1 = 20, .y1 = 0, .X2 = 10, .z2 = 10, .y2 = 0, .passo = 2.5, .zv = 15, .tipo = 0}}, p,
                      {});
    ASSERT_EQ(p.N, 5);
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(p.Z[i], 20 - p.X[i], 1e-12);
}

TEST(GeneratoreTracciato, TransverseOrdinateFollowsTheHeight) {
    PuntiTracciato p;
    GeneraVerticiCavo({{.X1 = 0, .z1 = 10, .y1 = 0, .X2 = 10, .z2 = 20, .y2 = 4, .passo = 0.5, .zv = 10, .tipo = 0}}, p,
                      {});
    ASSERT_EQ(p.N, 21);
    for (int i = 1; i <= p.N; ++i) EXPECT_NEAR(p.Y[i], 4 * (p.Z[i] - 10) / 10, 1e-12) << i;
    // A linear stretch: both follow the abscissa.
    GeneraVerticiCavo({{.X1 = 0, .z1 = 10, .y1 = 0, .X2 = 10, .z2 = 20, .y2 = 4, .passo = 5, .zv = 99, .tipo = 1}}, p, {});
    ASSERT_EQ(p.N, 3);
    EXPECT_EQ(p.Z[2], 15);
    EXPECT_EQ(p.Y[2], 2);
}

TEST(GeneratoreTracciato, StretchesJoinAndLimits) {
    PuntiTracciato p;
    // Two stretches meeting at X 10: one point there, the second's.
    GeneraVerticiCavo({{.X1 = 0, .z1 = 0, .y1 = 0, .X2 = 10, .z2 = 5, .y2 = 1, .passo = 0, .tipo = 1},
                       {.X1 = 10, .z1 = 6, .y1 = 2, .X2 = 20, .z2 = 6, .y2 = 2, .passo = 0, .tipo = 1}},
                      p, {});
    ASSERT_EQ(p.N, 3);  // a step of 0: the end points only
    EXPECT_EQ(p.X[2], 10);
    EXPECT_EQ(p.Z[2], 6);
    EXPECT_EQ(p.Y[2], 2);
    // No stretch: the path stays.
    GeneraVerticiCavo({}, p, {});
    EXPECT_EQ(p.N, 3);
    // 150 points in a stretch: one message; the end point is the 100th; the
    // next stretch adds nothing.
    int avvisi = 0;
    GeneraVerticiCavo({{.X1 = 0, .z1 = 0, .X2 = 150, .z2 = 7, .passo = 1, .tipo = 1},
                       {.X1 = 150, .z1 = 7, .X2 = 160, .z2 = 9, .passo = 1, .tipo = 1}},
                      p, [&] { ++avvisi; });
    EXPECT_EQ(avvisi, 1);
    ASSERT_EQ(p.N, 100);
    EXPECT_EQ(p.X[99], 98);
    EXPECT_EQ(p.X[100], 150);
    EXPECT_EQ(p.Z[100], 7);
    EXPECT_TRUE(ControllaNumeroPunti(100, {}));
}

TEST(GeneratoreTracciato, SetAAbscissaeFromTheBeamsEnds) {
    auto p = std::make_unique<ProgettoKOLV>();
    p->NTrattiPref[1] = 2;
    p->XTrattoPref[1][1] = {0, 10};
    p->XTrattoPref[1][2] = {10, 30};
    EXPECT_EQ(AscisseTratto(*p, 1, 2, 3), (std::pair<double, double>{2, 27}));
    EXPECT_EQ(AscisseTratto(*p, 0, 2, 3), (std::pair<double, double>{2, 3}));
}

}  // namespace
}  // namespace kolv
