// Where an abscissa falls among beams, segments and cast parts; the blended
// section rings; the supports of the first-phase scheme; duct octagons.
#include "kolv/geometry/GeometriaTrave.h"

#include "foundation/Initiera.h"

#include "tests/kolv/geometry/geometria_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <algorithm>
#include <numbers>
#include <utility>
#include <string>
#include <vector>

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
    // No concrete about the centre, no hole: beside the rectangle, above it,
    // inside a duct already taken out, or on an empty outline.
    for (const auto& [yc, zc] : {std::pair{30.0, 20.0}, std::pair{0.0, 70.0}, std::pair{0.0, 20.0}}) {
        AggiungiOttagono(n, y, z, yc, zc, 6);
        EXPECT_EQ(n, 25) << yc << ", " << zc;
    }
    EXPECT_NEAR(Area(n, y, z), 1800 - 18 * std::numbers::pi, 1e-9);
    std::vector<double> vy{0}, vz{0};
    int vuoto = 0;
    AggiungiOttagono(vuoto, vy, vz, 0, 0, 6);
    EXPECT_EQ(vuoto, 0);
}

TEST(ServiziTrave, BarAreaFromTheUnitNameLeavesTheFactors) {
    suite::ConfigurazioneDefault();
    auto& imp = suite::Impostazioni();
    imp.Unita[0].N = 1;
    imp.Unita[0].Nomi[1] = "m";
    imp.Unita[0].Fattori[1] = 0.01;
    imp.FattoriUnita[0] = 0.5;  // as a change of units may leave it
    EXPECT_NEAR(AreaBarra(16), std::numbers::pi * 1.6 * 1.6 / 4, 1e-12);
    imp.NomiUnita[0] = "m";
    EXPECT_NEAR(AreaBarra(16), std::numbers::pi * 0.016 * 0.016 / 4, 1e-16);
    EXPECT_EQ(imp.FattoriUnita[0], 0.5);
    suite::ConfigurazioneDefault();
}

TEST(ServiziTrave, SymmetricOrderAndStrandNames) {
    const std::vector<std::vector<int>> attesi = {
        {1}, {1, 2}, {1, 3, 2}, {2, 3, 1, 4}, {2, 4, 1, 5, 3}, {3, 4, 2, 5, 1, 6}, {3, 5, 2, 6, 1, 7, 4}};
    for (const auto& a : attesi) {
        const auto l = OrdineSimmetrico(static_cast<int>(a.size()));
        EXPECT_EQ(std::vector<int>(l.begin() + 1, l.end()), a);
    }
    for (int n = 1; n <= 40; ++n) {
        auto l = OrdineSimmetrico(n);
        std::sort(l.begin() + 1, l.end());
        for (int i = 1; i <= n; ++i) ASSERT_EQ(l[i], i) << n;
    }
    suite::ConfigurazioneDefault();
    suite::Impostazioni().TabellaTraduzione.clear();
    std::string nome = "x";
    NomeTrefolo(4, nome);
    EXPECT_EQ(nome, "treccia 2x2.25");
    NomeTrefolo(1, nome);
    EXPECT_EQ(nome, "3/8\"");
    NomeTrefolo(8, nome);
    EXPECT_EQ(nome, "3/8\"");
}

TEST(ServiziTrave, StrandOutlineByExactNameOrASquare) {
    ImpostazioniKOLV imp;
    imp.NTipiTrefolo = 2;
    imp.NomeTipoTrefolo = {"", "T15", "T13"};
    imp.GeometriaTipoTrefolo.resize(3);
    imp.GeometriaTipoTrefolo[2].NFili = 7;
    EXPECT_EQ(SagomaDaNome(imp, "T13", 1).NFili, 7);
    for (const char* sconosciuto : {"t13", "T14"}) {
        const TipoTrefolo t = SagomaDaNome(imp, sconosciuto, 4);
        ASSERT_EQ(t.OutlineCount, 1);
        const ContornoTrefolo& c = t.Outlines[1];
        ASSERT_EQ(c.PointCount, 5);
        const double atteso[5][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
        double area = 0;
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(c.Y[k], atteso[k - 1][0]);
            EXPECT_EQ(c.X[k], atteso[k - 1][1]);
            const int j = k < 5 ? k + 1 : 1;
            area += (c.Y[j] * c.X[k] - c.Y[k] * c.X[j]) / 2;
        }
        EXPECT_DOUBLE_EQ(area, 4);
    }
}

}  // namespace
}  // namespace kolv
