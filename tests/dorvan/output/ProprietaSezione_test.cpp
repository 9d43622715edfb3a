// Section properties, reacting part and prestress law against hand-worked values.
#include <gtest/gtest.h>

#include <vector>

#include "dorvan/output/ProprietaSezione.h"

namespace dorvan {
namespace {

TEST(ProprietaSezioneCls, RectangleInEitherOrientationOpenOrClosed) {
    // 1-based; the closed variant repeats the first point.
    const std::vector<std::vector<double>> xs{{0, 0, 0, 30, 30}, {0, 0, 30, 30, 0}, {0, 0, 0, 30, 30, 0}};
    const std::vector<std::vector<double>> ys{{0, 0, 60, 60, 0}, {0, 0, 0, 60, 60}, {0, 0, 60, 60, 0, 0}};
    for (std::size_t c = 0; c < xs.size(); ++c) {
        const int n = static_cast<int>(xs[c].size()) - 1;
        const ProprietaGeometriche p = ProprietaSezioneCls(n, xs[c].data(), ys[c].data(), n + 2, 1);
        EXPECT_NEAR(p.A, 30.0 * 60, 1e-9) << c;
        EXPECT_NEAR(p.XG, 15, 1e-9);
        EXPECT_NEAR(p.YG, 30, 1e-9);
        EXPECT_NEAR(p.Jx, 30.0 * 60 * 60 * 60 / 12, 1e-6);
        EXPECT_NEAR(p.Jy, 60.0 * 30 * 30 * 30 / 12, 1e-6);
        EXPECT_DOUBLE_EQ(p.EstensioneX, 30);
        EXPECT_DOUBLE_EQ(p.EstensioneY, 60);
    }
}

TEST(ProprietaSezioneCls, TwoCastsWeightTheSecond) {
    // Section 1 30 x 50, section 2 100 x 10 on top (y 50..60), coefficient 0.8;
    // the joined outline closes both (first points repeated) or leaves section 2 open.
    const double a1 = 30.0 * 50, y1 = 25, a2 = 0.8 * 100 * 10, y2 = 55;
    const double a = a1 + a2, yg = (a1 * y1 + a2 * y2) / a;
    const double jx = 30.0 * 50 * 50 * 50 / 12 + a1 * (y1 - yg) * (y1 - yg) + 0.8 * 100 * 1000 / 12.0 +
                      a2 * (y2 - yg) * (y2 - yg);
    std::vector<double> x{0, 0, 0, 30, 30, 0, -35, -35, 65, 65, -35};
    std::vector<double> y{0, 0, 50, 50, 0, 0, 50, 60, 60, 50, 50};
    for (int n : {10, 9}) {
        const ProprietaGeometriche p = ProprietaSezioneCls(n, x.data(), y.data(), 6, 0.8);
        EXPECT_NEAR(p.A, 2300, 1e-9) << n;
        EXPECT_NEAR(p.YG, yg, 1e-9);
        EXPECT_NEAR(p.YG, 35.4348, 1e-4);
        EXPECT_NEAR(p.Jx, jx, 1e-6);
        EXPECT_NEAR(p.Jx, 788731.9, 0.1);
        EXPECT_NEAR(p.XG, 15, 1e-9);
    }
    // No points: nothing, a zero area puts the centroid at 0.
    const ProprietaGeometriche vuota = ProprietaSezioneCls(0, x.data(), y.data(), 2, 1);
    EXPECT_EQ(vuota.A, 0);
    EXPECT_EQ(vuota.YG, 0);
}

TEST(ProprietaSezioneIdeale, BarsTimesTheirCoefficientsAsPoints) {
    std::vector<double> x{0, 0, 0, 30, 30}, y{0, 0, 60, 60, 0};
    const ProprietaGeometriche cls = ProprietaSezioneCls(4, x.data(), y.data(), 6, 1);
    ArmatureUnite b;
    b.N = 2;
    b.X = {0, 4, 26};
    b.Y = {0, 4, 4};
    b.Area = {0, 3, 3};
    b.Diametro = {0, 2, 2};
    const ProprietaGeometriche p = ProprietaSezioneIdeale(cls, b, 2, 15, 7);
    const double a = 1800 + 2 * 3 * 15.0, yg = (1800 * 30 + 90 * 4.0) / a;
    EXPECT_NEAR(p.A, a, 1e-9);
    EXPECT_NEAR(p.A, 1890, 1e-9);
    EXPECT_NEAR(p.YG, yg, 1e-9);
    EXPECT_NEAR(p.YG, 28.7619, 1e-4);
    EXPECT_NEAR(p.XG, 15, 1e-9);
    EXPECT_NEAR(p.Jx, 540000 + 1800 * (30 - yg) * (30 - yg) + 90 * (4 - yg) * (4 - yg), 1e-6);
    EXPECT_NEAR(p.Jx, 597942.9, 0.1);
    EXPECT_NEAR(p.Jy, 135000 + 2 * 45 * 11.0 * 11, 1e-6);
    // The second bar as type B takes the other coefficient.
    const ProprietaGeometriche q = ProprietaSezioneIdeale(cls, b, 1, 15, 7);
    EXPECT_NEAR(q.A, 1800 + 45 + 21, 1e-9);
    EXPECT_NEAR(q.XG, (1800 * 15 + 45 * 4 + 21 * 26.0) / q.A, 1e-9);
}

TEST(ParteReagente, VerticesOfNonZeroValueAndTheAxisCrossings) {
    const double x[] = {0, 0, 0, 30, 30}, y[] = {0, 0, 60, 60, 0}, v[] = {0, 0, -10, -10, 0};
    const PoligonoValori r = ParteReagente(4, x, y, v, true, 0, 40, 30, 40);
    ASSERT_EQ(r.N, 4);
    const double ex[] = {0, 0, 30, 30}, ey[] = {40, 60, 60, 40}, ev[] = {0, -10, -10, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.X[i + 1], ex[i], 1e-12) << i;
        EXPECT_NEAR(r.Y[i + 1], ey[i], 1e-12) << i;
        EXPECT_EQ(r.V[i + 1], ev[i]) << i;
    }
    // An axis shorter than the section still cuts it: it is extended by its own length.
    EXPECT_EQ(ParteReagente(4, x, y, v, true, 10, 40, 20, 40).N, 4);
    // No axis data: only the vertices of non-zero value.
    EXPECT_EQ(ParteReagente(4, x, y, v, false, 0, 40, 30, 40).N, 2);
}

TEST(LeggeLineare, PrestressSlopeAndZeroLevel) {
    double p = 0, y0 = 0;
    PendenzaPretensione(0, -100, 60, 20, p, y0);
    EXPECT_DOUBLE_EQ(p, 2);
    EXPECT_DOUBLE_EQ(y0, 50);
    EXPECT_DOUBLE_EQ(LeggeLineare(-100, 0, p, 30), -40);
    PendenzaPretensione(10, -5, 10, 20, p, y0);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(y0, 1e30);
}

}  // namespace
}  // namespace dorvan
