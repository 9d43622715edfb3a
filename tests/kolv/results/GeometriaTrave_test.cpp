// Where an abscissa falls among beams, segments and cast parts; the blended
// section rings; the supports of the first-phase scheme; duct octagons.
#include "kolv/results/GeometriaTrave.h"

#include "tests/kolv/results/geometria_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace kolv {
namespace {

double Area(int n, const std::vector<double>& y, const std::vector<double>& z) {
    double a = 0;
    for (int i = 1; i <= n; ++i) {
        const int j = i < n ? i + 1 : 1;
        a += (y[j] * z[i] - y[i] * z[j]) / 2;
    }
    return a;
}

class Geometria : public ::testing::Test {
protected:
    // Beam b from local 0 to 1000 at origin x0, two segments 0..400 and
    // 600..1000: a 30 x 60 rectangle, then a 40 x 80 one.
    void Trave(int b, double x0) {
        test::SegmentoRettangolare(p, b, 1, 0, 400, 30, 60);
        test::SegmentoRettangolare(p, b, 2, 600, 1000, 40, 80);
        p.OrigineAssiPref[b] = {x0, 0, 0};
        p.XInizioPref[b] = x0;
        p.LunghezzaPref[b] = 1000;
    }
    void Getto() { test::Soletta(p); }
    std::unique_ptr<ProgettoKOLV> progetto = std::make_unique<ProgettoKOLV>();
    ProgettoKOLV& p = *progetto;
};

TEST_F(Geometria, BeamsJointsSegmentsAndTransitions) {
    Trave(1, 0);
    Trave(2, 1000);
    EXPECT_EQ(LocalizzaAscissa(p, 1000).b, 0);  // the joint lies in neither beam
    EXPECT_EQ(LocalizzaAscissa(p, std::nextafter(1000.0, 0)).b, 1);
    EXPECT_EQ(LocalizzaAscissa(p, std::nextafter(1000.0, 2000)).b, 2);
    EXPECT_EQ(LocalizzaAscissa(p, 0).b, 0);

    PosizioneAscissa q = LocalizzaAscissa(p, 400);  // a segment's end belongs to it
    EXPECT_EQ(q.s1, 1);
    EXPECT_EQ(q.s2, 1);
    EXPECT_EQ(q.t, 0);
    q = LocalizzaAscissa(p, 600);  // the start of the next is a transition point
    EXPECT_EQ(q.s1, 1);
    EXPECT_EQ(q.s2, 2);
    EXPECT_EQ(q.t, 0);
    q = LocalizzaAscissa(p, 1500);  // in beam 2, half-way through its transition
    EXPECT_EQ(q.b, 2);
    EXPECT_DOUBLE_EQ(q.t, 0.5);
    VerticiSezione v;
    VerticiPrefInterpolati(p, q, v);
    ASSERT_EQ(v.Totale, 4);
    EXPECT_EQ(v.FineTrave, 5);  // no cast: one past the beam ring
    EXPECT_DOUBLE_EQ(v.Y[1], -17.5);
    EXPECT_DOUBLE_EQ(v.Z[2], 70);
    EXPECT_DOUBLE_EQ(v.ZMinTrave, 0);
    EXPECT_DOUBLE_EQ(v.ZMaxTrave, 70);
    EXPECT_EQ(v.ZMaxGetto, 0);
}

TEST_F(Geometria, BeamAndCastRingsAreClosedOnce) {
    Trave(1, 0);
    Getto();
    PosizioneAscissa q = LocalizzaAscissa(p, 200);
    EXPECT_EQ(q.g, 1);
    VerticiSezione v;
    VerticiPrefInterpolati(p, q, v);
    EXPECT_EQ(v.FineTrave, 5);
    EXPECT_EQ(v.Totale, 10);
    EXPECT_DOUBLE_EQ(v.Y[5], v.Y[1]);
    EXPECT_DOUBLE_EQ(v.Z[10], v.Z[6]);
    EXPECT_DOUBLE_EQ(v.ZMinGetto, 60);
    EXPECT_DOUBLE_EQ(v.ZMaxGetto, 70);
    // Data that already repeat the first vertex are not closed again.
    p.NVerticiPref[1] = 5;
    p.VerticiPref[1][1][5] = p.VerticiPref[1][1][1];
    VerticiPrefInterpolati(p, q, v);
    EXPECT_EQ(v.FineTrave, 5);
    // Outside the beams only the cast ring remains, not closed.
    q = LocalizzaAscissa(p, 1500);
    EXPECT_EQ(q.b, 0);
    VerticiPrefInterpolati(p, q, v);
    EXPECT_EQ(v.FineTrave, 0);
    EXPECT_EQ(v.Totale, 4);
    EXPECT_DOUBLE_EQ(v.ZMinGetto, 60);
}

TEST_F(Geometria, FirstPhaseSupports) {
    Trave(1, 100);
    auto& s = p.SchemaFase1[1];
    s.Lengths = {0, 50, 300, 200, 0, 250, 70};
    struct Caso {
        int props;
        std::array<double, 5> atteso;
    };
    const double A = 150, B = 1100 - 70;
    const Caso casi[] = {{0, {A, A, A, A, B}}, {1, {A, A + 300, A, A, B}}, {2, {A, A + 300, A, B - 250, B}},
                         {3, {A, A + 300, A + 300 + 200, B - 250, B}}};
    for (const Caso& c : casi) {
        s.Props = c.props;
        const auto P = LivelliSezionePref(p, 1);
        for (int k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(P[k], c.atteso[k - 1]) << c.props << " " << k;
    }
}

TEST_F(Geometria, OctagonHasTheCircleAreaAndChainsAsAHole) {
    std::vector<double> y{0, -15, -15, 15, 15}, z{0, 0, 60, 60, 0};
    int n = 4;
    AggiungiOttagono(n, y, z, 0, 20, 0);
    EXPECT_EQ(n, 4);
    AggiungiOttagono(n, y, z, 0, 20, 6);
    EXPECT_EQ(n, 4 + 11);  // closed first, then nine corners and the way back
    EXPECT_NEAR(Area(n, y, z), 1800 - 9 * std::numbers::pi, 1e-9);
    AggiungiOttagono(n, y, z, 0, 40, 6);
    EXPECT_EQ(n, 25);
    EXPECT_NEAR(Area(n, y, z), 1800 - 18 * std::numbers::pi, 1e-9);
}

}  // namespace
}  // namespace kolv
