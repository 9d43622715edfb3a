// Outlines of ribs and walls and the plane geometry under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "wolb/geometry/ContorniPiastra.h"

namespace wolb {
namespace {

struct Contorno {
    std::vector<double> LX, LY, RX, RY;
    explicit Contorno(const std::vector<double>& X, const std::vector<double>& Y, double w) {
        ContornoPolilinea(static_cast<int>(X.size()) - 1, X, Y, w, LX, LY, RX, RY);
    }
};

TEST(ContornoPolilinea, StraightLTurnClosedAndUTurn) {
    const Contorno dritta({0, 10}, {0, 0}, 2);
    for (int k = 0; k <= 1; ++k) {
        EXPECT_NEAR(dritta.LY[k], 1, 1e-15);
        EXPECT_NEAR(dritta.RY[k], -1, 1e-15);
        EXPECT_NEAR(dritta.LX[k], 10.0 * k, 1e-15);
    }
    const Contorno elle({0, 10, 10}, {0, 0, 10}, 2);
    EXPECT_NEAR(std::hypot(elle.LX[1] - 10, elle.LY[1]), std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(elle.LX[1], 9, 1e-12);
    EXPECT_NEAR(elle.LY[1], 1, 1e-12);
    EXPECT_NEAR(elle.RX[1], 11, 1e-12);

    // The last vertex 0.5 from the first closes the square: index 0 gets the mitre.
    const Contorno chiusa({0, 10, 10, 0, 0.5}, {0, 0, 10, 10, 0}, 2);
    EXPECT_EQ(chiusa.LX[0], chiusa.LX[4]);
    EXPECT_EQ(chiusa.RY[0], chiusa.RY[4]);
    EXPECT_GT(std::hypot(chiusa.LX[0] - 0.5, chiusa.LY[0]), 1.1);

    const Contorno inversione({0, 10, 0}, {0, 0, 0}, 2);
    EXPECT_EQ(inversione.LX[1], 10);
    EXPECT_EQ(inversione.LY[1], 0);
    EXPECT_EQ(inversione.RY[1], 0);

    std::vector<double> nulla;
    ContornoPolilinea(0, {0}, {0}, 2, nulla, nulla, nulla, nulla);
    EXPECT_TRUE(nulla.empty());
}

TEST(ContornoParete, OneSegmentCollinearSegmentsAndClosedWall) {
    std::vector<PuntoPiano> P;
    ContornoParete(1, {{0, 0}, {100, 0}}, {0, 20}, P);
    const double attesi[5][2] = {{0, 0}, {0, 10}, {100, 10}, {100, -10}, {0, -10}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(P[i].x, attesi[i][0], 1e-12) << i;
        EXPECT_NEAR(P[i].y, attesi[i][1], 1e-12) << i;
    }
    // Collinear segments of different thickness: the middle corner keeps segment 1's offset.
    ContornoParete(2, {{0, 0}, {50, 0}, {100, 0}}, {0, 20, 40}, P);
    EXPECT_NEAR(P[2].y, 10, 1e-12);
    EXPECT_NEAR(P[5].y, -10, 1e-12);
    EXPECT_NEAR(P[3].y, 20, 1e-12);

    // A closed square wall: its corners are the mitred outline corners.
    ContornoParete(4, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, {0, 20, 20, 20, 20}, P);
    EXPECT_NEAR(P[1].x, 10, 1e-9);
    EXPECT_NEAR(P[1].y, 10, 1e-9);
    EXPECT_NEAR(P[2].x, 90, 1e-9);
    EXPECT_NEAR(P[2].y, 10, 1e-9);
    EXPECT_NEAR(P[10].x, -10, 1e-9);
    EXPECT_NEAR(P[10].y, -10, 1e-9);
    EXPECT_EQ(P[5].x, P[1].x);
    EXPECT_EQ(P[6].y, P[10].y);

    // Closed wall whose last and first segments are parallel: segment 1's offset at vertex 0.
    ContornoParete(3, {{0, 0}, {100, 0}, {50, 0}, {0, 0}}, {0, 20, 20, 20}, P);
    EXPECT_NEAR(P[1].x, 0, 1e-12);
    EXPECT_NEAR(P[1].y, 10, 1e-12);
}

TEST(GeometriaPiana, PolarPointAndLineIntersection) {
    const PuntoPiano su = PuntoPolare(M_PI / 2, 7, 3, 4);
    EXPECT_EQ(su.x, 3);
    EXPECT_EQ(su.y, 11);
    const PuntoPiano giu = PuntoPolare(-M_PI / 2, 10, 0, 0);
    EXPECT_NE(giu.x, 0);  // negative angles are not snapped
    EXPECT_LT(std::fabs(giu.x), 1e-15);
    double x = 99, y = 99;
    EXPECT_FALSE(IntersezioneRette(0, 1e-4, 0, 0, 0, 0, 0, 1e-4, x, y));
    EXPECT_EQ(x, 99);
    EXPECT_TRUE(IntersezioneRette(0, 10, 5, 5, 0, 0, -1, 1, x, y));
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 0);
}


using Figura = std::vector<PuntoPiano>;

Figura Rettangolo(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

/// The L of an 8 x 6 slab less its 4 x 3 top right corner.
const Figura Elle{{0, 0}, {8, 0}, {8, 3}, {4, 3}, {4, 6}, {0, 6}};

TEST(AreaIntersezione, SharedAreaOfOverlappingOutlines) {
    // The shared region's area and its first moments (area times centroid),
    // from the rectangles and triangles it is made of.
    struct Caso {
        const char* nome;
        Figura a, b;
        double area, sx, sy;
    };
    Figura orario = Rettangolo(1, 1, 3, 2);
    std::reverse(orario.begin(), orario.end());
    const Caso casi[] = {
        {"hole wholly inside", Elle, Rettangolo(1, 1, 2, 2), 1, 1.5, 1.5},
        {"hole crossing the outer edge", Elle, Rettangolo(7.5, 1, 8.5, 2), 0.5, 0.5 * 7.75, 0.5 * 1.5},
        // 2 x 2 less the 1 x 1 square over the corner.
        {"hole over the inner corner", Elle, Rettangolo(3, 2, 5, 4), 3, 4 * 4 - 4.5, 4 * 3 - 3.5},
        {"clockwise vertices", Elle, orario, 2, 2 * 2, 2 * 1.5},
        {"square on a side, outside", Elle, Rettangolo(8, 0, 9, 1), 0, 0, 0},
        {"disjoint", Elle, Rettangolo(10, 10, 11, 11), 0, 0, 0},
        // 8 x 3 centred at (4, 1.5) and 4 x 3 at (2, 4.5).
        {"same outline", Elle, Elle, 36, 24 * 4 + 12 * 2, 24 * 1.5 + 12 * 4.5},
        {"shared side, inside", Rettangolo(0, 0, 4, 4), Rettangolo(0, 0, 2, 4), 8, 8 * 1, 8 * 2},
        {"figure larger than the slab", Rettangolo(0, 0, 1, 1), Rettangolo(-5, -5, 5, 5), 1, 0.5, 0.5},
        // The triangle (1, 1), (3, 1), (1, 3), centroid (5/3, 5/3).
        {"triangle cut by a square", Figura{{0, 0}, {4, 0}, {0, 4}}, Rettangolo(1, 1, 5, 5), 2, 10.0 / 3, 10.0 / 3},
        {"segment has no area", Elle, Figura{{1, 1}, {2, 2}}, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        EXPECT_NEAR(AreaIntersezione(c.a, c.b), c.area, 1e-12) << c.nome;
        EXPECT_NEAR(AreaIntersezione(c.b, c.a), c.area, 1e-12) << c.nome << " (swapped)";
        for (const auto& [a, b] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
            const MomentiArea m = MomentiIntersezione(a, b);
            EXPECT_NEAR(m.Area, c.area, 1e-12) << c.nome;
            EXPECT_NEAR(m.Sx, c.sx, 1e-12) << c.nome;
            EXPECT_NEAR(m.Sy, c.sy, 1e-12) << c.nome;
        }
    }
    EXPECT_EQ(AreaConSegno(Elle), 36);
    EXPECT_EQ(AreaConSegno(orario), -2);
}

// An L of two rectangles (60 x 20 and 20 x 40 above its left end), run either
// way, with a collinear and a repeated vertex: area and first moments summed
// from the two rectangles by hand.
TEST(MomentiPoligono, AreaAndFirstMomentsWhateverTheDirection) {
    std::vector<PuntoPiano> elle{{0, 0}, {30, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 20}, {20, 60}, {0, 60}};
    const double area = 60 * 20 + 20 * 40;
    const double sx = 60 * 20 * 30 + 20 * 40 * 10, sy = 60 * 20 * 10 + 20 * 40 * 40;
    for (const bool rovescio : {false, true}) {
        if (rovescio) std::reverse(elle.begin(), elle.end());
        const MomentiArea m = MomentiPoligono(elle);
        EXPECT_NEAR(m.Area, area, 1e-9) << rovescio;
        EXPECT_NEAR(m.Sx, sx, 1e-6) << rovescio;
        EXPECT_NEAR(m.Sy, sy, 1e-6) << rovescio;
    }
    EXPECT_EQ(MomentiPoligono({{0, 0}, {1, 1}}).Area, 0);
}

TEST(FigureSiToccano, PointsSegmentsAndPolygonsAgainstAnOutline) {
    struct Caso {
        const char* nome;
        Figura f;
        bool tocca;
    };
    const Caso casi[] = {
        {"point inside", {{1, 1}}, true},
        {"point in the cut corner", {{6, 5}}, false},
        {"point on the outline", {{8, 1.5}}, true},
        {"point far away", {{10, 10}}, false},
        {"segment crossing the outline", {{7, 1}, {9, 1}}, true},
        {"segment outside, both ends", {{5, 4}, {7, 5}}, false},
        {"segment across the cut corner", {{5, 2}, {5, 7}}, true},
        {"polygon enclosing the slab", Rettangolo(-1, -1, 9, 7), true},
        {"polygon touching a corner", Rettangolo(8, 3, 9, 4), true},
        {"polygon beside the slab", Rettangolo(9, 0, 10, 6), false},
    };
    for (const Caso& c : casi) EXPECT_EQ(FigureSiToccano(c.f, Elle), c.tocca) << c.nome;
    EXPECT_EQ(PosizioneInPoligono({4, 4}, Elle), PosizionePunto::SulContorno);
    EXPECT_EQ(PosizioneInPoligono({3.9, 4}, Elle), PosizionePunto::Dentro);
    EXPECT_EQ(PosizioneInPoligono({4.1, 4}, Elle), PosizionePunto::Fuori);
}

}  // namespace
}  // namespace wolb
