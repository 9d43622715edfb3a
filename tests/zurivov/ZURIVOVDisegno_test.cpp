// The section and sheet-pile drawings on a recording canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/GrafA.h"
#include "foundation/GrafB.h"
#include "tests/foundation/FakeGraphDevices.h"
#include "zurivov/ZURIVOVDisegno.h"

namespace zurivov {
namespace {

// Coordinates counted from 1, as the drawing code reads them: slot 0 holds a filler 0.0 that n()
// leaves out. Three points give vectors of four entries and n() = 3; an empty list gives n() = 0.
struct Punti {
    std::vector<double> X{0.0}, Y{0.0};
    Punti(std::initializer_list<std::pair<double, double>> p) {
        for (auto [x, y] : p) {
            X.push_back(x);
            Y.push_back(y);
        }
    }
    int n() const { return static_cast<int>(X.size()) - 1; }
};

// With 0.1 the outline stays as it is. With 0.2 and 0.3 the first point is repeated to close it,
// then a copy turned upside down (y becomes 1 - y) follows in reverse order, closed too: 3 + 1 + 3
// + 1 = 8 points. The copy is shifted by 4 for 0.2 and by -2 for 0.3. The returned width is the
// extent of the points: 0 to 8 gives 8, -2 to 4 gives 6.
TEST(AccostaPalancole, CouplingKinds) {
    struct Caso {
        double codice;
        Punti atteso;
        double W;
    } casi[] = {
        {0.1, {{0, 0}, {2, 1}, {4, 0}}, 4},
        {0.2, {{0, 0}, {2, 1}, {4, 0}, {0, 0}, {4, 1}, {8, 1}, {6, 0}, {4, 1}}, 8},
        {0.3, {{0, 0}, {2, 1}, {4, 0}, {0, 0}, {2, 1}, {0, 0}, {-2, 1}, {2, 1}}, 6},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        // Rebuilt for each case because the call changes n and both vectors in place.
        Punti p{{0, 0}, {2, 1}, {4, 0}};
        int n = p.n();
        EXPECT_DOUBLE_EQ(AccostaPalancole(n, p.X, p.Y, 4, c.codice, 0.5, 3), c.W);
        // Stops the test on a wrong count, since the loop below would otherwise index past the
        // expected points.
        ASSERT_EQ(n, c.atteso.n());
        for (int i = 1; i <= n; ++i) {
            EXPECT_DOUBLE_EQ(p.X[i], c.atteso.X[i]) << i;
            EXPECT_DOUBLE_EQ(p.Y[i], c.atteso.Y[i]) << i;
        }
    }
    std::vector<double> X(171), Y(171);
    for (int i = 1; i <= 170; ++i) {
        X[i] = i;
        Y[i] = i % 3;
    }
    // Doubling gives 2 * 170 + 2 = 342 points, well past the 171 entries the vectors start with.
    int n = 170;
    AccostaPalancole(n, X, Y, 200, 0.2, 0, 0);
    EXPECT_EQ(n, 342);
}

class Disegno : public ::testing::Test {
protected:
    Disegno() {
        dispositivi.addSurface("PaintBox1", {401, 301});
        // The lambda reads `finestra` whenever it is called, so the graph follows the window left
        // by the latest DisegnaSezione.
        grafB.RegistraGrafico({GraficoSezione, suite::GraphDevice::Screen, "PaintBox1", [this] { return finestra; },
                               0.8, {}, false});
    }
    // The surface is cleared first, so a second call within one test returns only its own
    // operations. They are read after ApriGrafico(0), which opens the single graph registered in
    // the constructor.
    std::vector<suite::DrawOp> Disegna(const SezioneZurivov& s, int evidenziato = 0) {
        dispositivi.surface("PaintBox1").clear();
        DisegnaSezione(grafB, s, StileSezione{}, GraficoSezione, evidenziato, finestra);
        grafB.ApriGrafico(0);
        return dispositivi.surface("PaintBox1").operations();
    }
    suite::test::FakeGraphDevices dispositivi;
    suite::GrafA grafA;
    // Declared after grafA and dispositivi because it is constructed from both.
    suite::GrafB grafB{grafA, dispositivi};
    suite::WorldWindow finestra;
};

SezioneZurivov Sezione(const Punti& p) {
    SezioneZurivov s;
    s.XVertici = p.X;
    s.YVertici = p.Y;
    return s;
}

TEST_F(Disegno, TriangleExtentsAndWindow) {
    const SezioneZurivov s = Sezione({{0, 0}, {5, 8}, {10, 0}});
    double x0, x1, y0, y1;
    // With no dimension lines the extents are just the bounding box of the vertices.
    DisegnaQuotatura(s.NVertici(), s.XVertici, s.YVertici, 0, s.Quotature, x0, x1, y0, y1);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(y1, 8);
    const auto operazioni = Disegna(s, 2);
    // The margin unit is 2% of the box diagonal, here about 0.256. Width and centre leave 3h on
    // either side; height 8 + 9h centred at 4 + 1.5h runs from -3h to 8 + 6h, so the room above is
    // twice that below.
    const double h = 0.02 * std::sqrt(100.0 + 64.0);
    EXPECT_NEAR(finestra.width, 10 + 6 * h, 1e-12);
    EXPECT_NEAR(finestra.height, 8 + 9 * h, 1e-12);
    EXPECT_NEAR(finestra.cx, 5, 1e-12);
    EXPECT_NEAR(finestra.cy, 4 + 1.5 * h, 1e-12);
    // The filled outline, and the red circle of radius 2 around vertex 2.
    int poligoni = 0, cerchi = 0;
    for (const suite::DrawOp& op : operazioni) {
        if (op.kind == suite::DrawOp::Polygon && op.points.size() == 3) {
            ++poligoni;
            if (op.brush.pattern) {
                EXPECT_EQ(op.brush.pattern->width, 64);
            }
        }
        if (op.kind == suite::DrawOp::Ellipse) {
            ++cerchi;
            EXPECT_EQ(op.pen.color, suite::RGB(255, 0, 0));
            // Vertex 2 in pixels, through the mapping left by the drawing just made; rounding is
            // allowed one pixel, and a radius of 2 spans at most 5.
            const suite::PointD p = grafA.MondoAPixel(5, 8);
            EXPECT_NEAR((op.points[0].x + op.points[1].x) / 2.0, p.x, 1);
            EXPECT_LE(op.points[1].x - op.points[0].x, 5);
        }
    }
    EXPECT_GE(poligoni, 1);
    EXPECT_EQ(cerchi, 1);
    EXPECT_TRUE(Disegna(Sezione({}), 0).empty());
}

TEST_F(Disegno, TheCutOfAHollowSectionIsNotDrawn) {
    const SezioneZurivov s = Sezione({{0, 0}, {0, 30}, {10, 30}, {10, 10}, {90, 10}, {90, 50}, {10, 50}, {10, 30},
                                      {0, 30}, {0, 60}, {100, 60}, {100, 0}});
    const std::vector<bool> v = LatiVisibili(s.NVertici(), s.XVertici, s.YVertici);
    // Side i ends at vertex i, so 3 (from 2 to 3) and 9 (from 8 to 9) are the same cut between (0,
    // 30) and (10, 30), run in opposite directions.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(v[i], i != 3 && i != 9) << i;
    const auto operazioni = Disegna(s);
    const suite::PointD a = grafA.MondoAPixel(0, 30), b = grafA.MondoAPixel(10, 30);
    int contorno = 0;
    for (const suite::DrawOp& op : operazioni) {
        if (op.kind != suite::DrawOp::Line || op.pen.color != suite::Nero) continue;
        // The end pixel that every screen line gets is not an edge.
        if (std::abs(op.points[0].x - op.points[1].x) + std::abs(op.points[0].y - op.points[1].y) <= 2) continue;
        ++contorno;
        // True for a line lying within the cut, in either direction, with a pixel of tolerance.
        const bool taglio = std::abs(op.points[0].y - a.y) < 1 && std::abs(op.points[1].y - b.y) < 1 &&
                            std::min(op.points[0].x, op.points[1].x) >= a.x - 1 &&
                            std::max(op.points[0].x, op.points[1].x) <= b.x + 1;
        EXPECT_FALSE(taglio);
    }
    // Twelve sides less the two along the cut.
    EXPECT_EQ(contorno, 10);
}

TEST_F(Disegno, DimensionLinesWidenTheWindowAndShowTheirLength) {
    SezioneZurivov s = Sezione({{0, 0}, {0, 10}, {20, 10}, {20, 0}});
    s.NQuotature = 1;
    // Vertices 1 and 4 are 20 apart, hence the text "20.000"; the -5 carries the lower extent
    // below the outline, whose own lowest y is 0.
    s.Quotature[1] = {1, 4, 0, -5};
    double x0, x1, y0, y1;
    DisegnaQuotatura(s.NVertici(), s.XVertici, s.YVertici, s.NQuotature, s.Quotature, x0, x1, y0, y1);
    EXPECT_DOUBLE_EQ(y0, -5);
    bool testo = false;
    for (const suite::DrawOp& op : Disegna(s))
        if (op.kind == suite::DrawOp::Text && op.text == "20.000") testo = true;
    EXPECT_TRUE(testo);
}

}  // namespace
}  // namespace zurivov
