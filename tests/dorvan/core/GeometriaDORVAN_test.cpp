// Geometry and drawing helpers of the section check.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dorvan/core/GeometriaDORVAN.h"
#include "foundation/GrafA.h"

namespace dorvan {
namespace {

TEST(SuddivisioniGriglia, FollowTheStepsLengthOnScreen) {
    struct Caso {
        double passo, scala;
        int attese;
    } casi[] = {{10, 0.4, 1}, {10, 0.5, 2}, {10, 1.0, 3}, {10, 1.6, 4}, {10, 3, 8}, {10, 4.1, 10}, {10, 100, 90}};
    for (const Caso& c : casi) EXPECT_EQ(SuddivisioniGriglia(c.passo, c.scala), c.attese) << c.scala;
}

/// A graph of 3 pixels per unit: world (0, 0) at pixel (20, 180), y upwards.
struct GraficoProva {
    GraficoProva(double scala = 3) {
        g.ImpostaCanvas(tela);
        g.ScalaX = scala;
        g.ScalaY = -scala;
        g.ImpostaTrasformazione(0, 0, 20, 180);
    }
    suite::RecordingCanvas tela;
    suite::GrafA g;
};

TEST(DisegnaGrigliaSezione, DotsAndLabelsStayInsideTheArea) {
    GraficoProva p;
    DisegnaGrigliaSezione(p.g, 200, 200, 10, true, -30, -30, 60, 60);
    int punti = 0, testi = 0;
    for (const suite::DrawOp& op : p.tela.operations()) {
        for (const suite::Point& q : op.points) {
            EXPECT_GE(q.x, 0);
            EXPECT_LE(q.x, 200);
            EXPECT_GE(q.y, 0);
            EXPECT_LE(q.y, 200);
        }
        punti += op.kind == suite::DrawOp::Line;
        testi += op.kind == suite::DrawOp::Text;
    }
    // Columns x = -20..60 fall inside (x = -30 is at pixel -70); 8 subdivisions.
    EXPECT_GT(punti, 9 * 8);
    EXPECT_GT(testi, 0);
    // Dotted lines instead of dots.
    GraficoProva q;
    DisegnaGrigliaSezione(q.g, 200, 200, 10, false, 0, 0, 50, 50);
    for (const suite::DrawOp& op : q.tela.operations()) {
        if (op.kind == suite::DrawOp::Line) {
            EXPECT_EQ(op.pen.style, suite::PenStyle::Dot);
        }
    }
}

TEST(SegmentiTratteggio, RectangleHatchedEveryTwoUnits) {
    const std::vector<double> x{0, 0, 10, 10, 0}, y{0, 0, 0, 5, 5};
    std::vector<SegmentoTratteggio> s;
    ASSERT_EQ(SegmentiTratteggio(4, x, y, 2, s, 100), 7);
    const double c[] = {-3, -1, 1, 3, 5, 7, 9};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_NEAR(s[i].X1 - s[i].Y1, c[i - 1], 1e-9) << i;
        EXPECT_NEAR(s[i].X2 - s[i].Y2, c[i - 1], 1e-9) << i;
        // Both ends on the outline.
        for (auto [px, py] : {std::pair{s[i].X1, s[i].Y1}, std::pair{s[i].X2, s[i].Y2}}) {
            const bool bordo = std::abs(px) < 1e-9 || std::abs(px - 10) < 1e-9 || std::abs(py) < 1e-9 ||
                               std::abs(py - 5) < 1e-9;
            EXPECT_TRUE(bordo) << i;
        }
    }
    EXPECT_EQ(SegmentiTratteggio(4, x, y, 2, s, 3), 3);
    EXPECT_EQ(SegmentiTratteggio(0, x, y, 2, s, 100), 0);
    EXPECT_EQ(SegmentiTratteggio(4, x, y, 0, s, 100), 0);   // never loops
    EXPECT_EQ(SegmentiTratteggio(40, x, y, 2, s, 100), 7);  // a count beyond the arrays is cut
}

TEST(InterzurivovRettaPoligono, SortedByDistanceAndAVertexTwice) {
    const std::vector<double> x{0, 0, 10, 10, 0}, y{0, 0, 0, 10, 10};
    std::vector<double> px, py;
    // Horizontal segment across the square.
    ASSERT_EQ(InterzurivovRettaPoligono(4, x, y, 20, 5, -5, 5, px, py), 2);
    EXPECT_DOUBLE_EQ(px[1], 10);
    EXPECT_DOUBLE_EQ(px[2], 0);
    // The diagonal through two vertices meets each from both of its edges.
    ASSERT_EQ(InterzurivovRettaPoligono(4, x, y, -1, -1, 11, 11, px, py), 4);
    EXPECT_DOUBLE_EQ(px[1], 0);
    EXPECT_DOUBLE_EQ(px[2], 0);
    EXPECT_DOUBLE_EQ(px[3], 10);
    EXPECT_DOUBLE_EQ(px[4], 10);
}

TEST(Ordinamenti, ExchangeSortsKeepPairsTogether) {
    std::vector<double> a{0, 3, 1, 3, 2};
    int n = 4;
    OrdinaEliminaDoppi(a, n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(a, (std::vector<double>{a[0], 1, 2, 3, 1e30}));
    std::vector<double> r{0, 5, 1, 3}, s{0, 50, 10, 30};
    OrdinaCoppieReali(r, s, 3);
    EXPECT_EQ(r, (std::vector<double>{r[0], 1, 3, 5}));
    EXPECT_EQ(s, (std::vector<double>{s[0], 10, 30, 50}));
    std::vector<int> i{0, 2, 2, 1}, j{0, 7, 8, 9};
    OrdinaInteriConIndici(i, j, 3);
    EXPECT_EQ(i, (std::vector<int>{i[0], 1, 2, 2}));
    EXPECT_EQ(j, (std::vector<int>{j[0], 9, 8, 7}));  // b moves with a
    OrdinaCoppieReali(r, s, 10);                      // a count beyond the arrays is cut
}

TEST(CampisciPoligono, DrawsOnlyWhereTheValuesHaveTheSign) {
    const std::vector<double> x{0, 0, 10, 10, 0}, y{0, 0, 0, 10, 10};
    GraficoProva p;
    const std::vector<double> negativi{0, -1, -2, -3, -4};
    CampisciPoligono(p.g, 4, x, y, negativi, 1, 0, 1, 255, 1);
    EXPECT_TRUE(p.tela.operations().empty());

    const std::vector<double> positivi{0, 1, 1, 1, 1};
    CampisciPoligono(p.g, 4, x, y, positivi, 1, 0, 2, 255, 1);
    int linee = 0;
    for (const suite::DrawOp& op : p.tela.operations()) linee += op.kind == suite::DrawOp::Line;
    // Four block edges and four lines from the outline, plus the hatch.
    EXPECT_GT(linee, 8);
}

}  // namespace
}  // namespace dorvan
