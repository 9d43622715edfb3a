#include "foundation/GeneralProcQuote.h"

#include "FakeGraphDevices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace suite {
namespace {

using test::FakeGraphDevices;
using test::WithoutEndPixels;

Point Px(double x, double y) { return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))}; }

// World (0, 0) at pixel (200, 200), one pixel per unit, y upwards; clipboard
// graph number so that lines carry no end pixel.
struct Quote : ::testing::Test {
    RecordingCanvas canvas;
    GrafA g;
    void SetUp() override {
        g.ImpostaCanvas(canvas);
        g.CodiceDispositivo = 1001;
        g.ScalaX = 1;
        g.ScalaY = -1;
        g.ImpostaTrasformazione(0, 0, 200, 200);
    }
    Point P(double x, double y) const { return Px(200 + x, 200 - y); }
    std::vector<DrawOp> Linee() const {
        std::vector<DrawOp> r;
        for (const DrawOp& op : canvas.operations())
            if (op.kind == DrawOp::Line) r.push_back(op);
        return r;
    }
    std::vector<DrawOp> Testi() const {
        std::vector<DrawOp> r;
        for (const DrawOp& op : canvas.operations())
            if (op.kind == DrawOp::Text) r.push_back(op);
        return r;
    }
};

TEST_F(Quote, HorizontalDimensionMeasuresTheXDistance) {
    DisegnaQuota(g, 0, 0, "", 0, 0, 100, 40, 10, 2, 2);
    const auto linee = Linee();
    ASSERT_EQ(linee.size(), 5u);
    const double t = 2 / std::sqrt(2.0);  // tick half-length along each axis
    const std::vector<std::vector<Point>> attese = {
        {P(-2, 10), P(102, 10)},             // dimension line at the first point's height + d
        {P(0, 12), P(0, 2)},                 // extension lines: e beyond, 0.2 d short
        {P(100, 12), P(100, 2)},
        {P(-t, 10 - t), P(t, 10 + t)},       // 45-degree ticks
        {P(100 - t, 10 - t), P(100 + t, 10 + t)},
    };
    for (std::size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ(linee[i].points, attese[i]) << i;
        EXPECT_EQ(linee[i].pen.width, i < 3 ? 1 : 2) << i;
    }
    EXPECT_EQ(canvas.pen().width, 1);
    EXPECT_EQ(canvas.pen().style, PenStyle::Solid);

    const auto testi = Testi();
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0].text, "100.00");
    EXPECT_EQ(testi[0].font.escapement, 0);
    // Centred on the line's midpoint and lifted by 0.2 of its height.
    const Size cella = canvas.textExtent("100.00");
    const Point alto = testi[0].points[0];
    EXPECT_NEAR(alto.x + cella.width / 2.0, 250, 0.5);
    EXPECT_NEAR(alto.y + cella.height - 1, 190 - 0.2 * cella.height, 0.5);
}

TEST_F(Quote, AlignedDimensionTurnsTheText) {
    DisegnaQuota(g, 2, 1, "L=", 0, 0, 30, 40, 5, 1, 2);
    const double c = 0.6, s = 0.8;
    const double X1 = -5 * s, Y1 = 5 * c, X2 = 30 - 5 * s, Y2 = 40 + 5 * c;
    const auto linee = Linee();
    ASSERT_EQ(linee.size(), 5u);
    EXPECT_EQ(linee[0].points, (std::vector<Point>{P(X1 - c, Y1 - s), P(X2 + c, Y2 + s)}));
    EXPECT_EQ(linee[1].points, (std::vector<Point>{P(X1 - s, Y1 + c), P(X1 + 4 * s, Y1 - 4 * c)}));
    const auto testi = Testi();
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0].text, "L=50.000");
    EXPECT_EQ(testi[0].font.escapement, std::lround(std::atan2(4.0, 3.0) * 1800 / std::numbers::pi));
    EXPECT_EQ(canvas.font().escapement, testi[0].font.escapement);  // left inclined
}

TEST_F(Quote, SottoPutsTheRestBelowTheLine) {
    DisegnaQuota(g, 0, 0, "[sotto]2Ø8/20", 0, 0, 100, 0, 10, 2, 0);
    const auto testi = Testi();
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(testi[0].text, "100");
    EXPECT_EQ(testi[1].text, "2Ø8/20");
    // The text below hangs from the line (pixel row 190).
    const Size cella = canvas.textExtent("2Ø8/20");
    EXPECT_EQ(testi[1].points[0].y, 191);
    EXPECT_NEAR(testi[1].points[0].x + cella.width / 2.0, 250, 0.5);
    EXPECT_LT(testi[0].points[0].y, 190);
}

TEST_F(Quote, CoincidentPointsDrawNothing) {
    g.InclinaFont(std::numbers::pi / 4);
    DisegnaQuota(g, 1, 0, "x", 3, 0, 8, 0, 10, 2, 2);
    EXPECT_TRUE(canvas.operations().empty());
    EXPECT_EQ(canvas.font().escapement, 450);
}

TEST_F(Quote, ZeroOffsetShrinksTheExtensionLines) {
    DisegnaQuota(g, 0, 0, "", 0, 0, 50, 0, 0, 3, 2);
    const auto linee = Linee();
    ASSERT_EQ(linee.size(), 5u);
    EXPECT_EQ(linee[0].points, (std::vector<Point>{P(-3, 0), P(53, 0)}));
    EXPECT_EQ(linee[1].points, (std::vector<Point>{P(0, 0), P(0, 0)}));
    EXPECT_EQ(linee[2].points, (std::vector<Point>{P(50, 0), P(50, 0)}));
}

TEST(SpostaQuota, MovesBothPointsToTheLeftOfTheDirection) {
    double X1, Y1, X2, Y2;
    SpostaQuota(0, 0, 0, 100, 40, 10, X1, Y1, X2, Y2);
    EXPECT_NEAR(X1, 0, 1e-12);
    EXPECT_NEAR(Y1, 10, 1e-12);
    EXPECT_NEAR(X2, 100, 1e-12);
    EXPECT_NEAR(Y2, 10, 1e-12);
    SpostaQuota(1, 0, 0, 100, 40, 10, X1, Y1, X2, Y2);  // vertical, upwards: left is -x
    EXPECT_NEAR(X1, -10, 1e-12);
    EXPECT_NEAR(X2, -10, 1e-12);
    EXPECT_NEAR(Y2, 40, 1e-12);
}

TEST(EstensioneQuote, VerticesAndDimensionsWithinRange) {
    const std::vector<double> x{0, 0, 10, 10}, y{0, 0, 0, 5};
    const std::vector<int> primo{0, 1, 5}, secondo{0, 2, 1}, modo{0, 0, 0};
    const std::vector<double> scostamento{0, -3, -100};
    DimensionRecords quote{2, primo, secondo, modo, scostamento};
    double xMax, xMin, yMax, yMin;
    EstensioneQuote(3, x, y, quote, xMax, xMin, yMax, yMin);
    EXPECT_EQ(xMax, 10);
    EXPECT_EQ(xMin, 0);
    EXPECT_EQ(yMax, 5);
    EXPECT_NEAR(yMin, -3, 1e-12);  // the second record's vertex 5 is beyond n
    EstensioneQuote(0, x, y, quote, xMax, xMin, yMax, yMin);
    EXPECT_EQ(xMax, 0);
    EXPECT_EQ(xMin, 0);
    EXPECT_EQ(yMax, 0);
    EXPECT_EQ(yMin, 0);
}

struct Sezione : ::testing::Test {
    FakeGraphDevices devices;
    GrafA g;
    GrafB b{g, devices};
    SectionPictureStyle stile;
    void SetUp() override {
        devices.addSurface("PaintBox1", {301, 301});
        b.RegistraGrafico({100, GraphDevice::Screen, "PaintBox1", [this] { return b.FinestraMondo[1]; }, 0.8, {}, false});
        stile.bordo = RGB(0, 0, 255);
        stile.riempimento = RGB(100, 100, 100);
        stile.quote = RGB(255, 0, 0);
        stile.font = RGB(0, 0, 128);
        stile.dimensioneFont = 9;
        stile.nomeFont = "Courier New";
    }
    std::vector<DrawOp> Ops() { return WithoutEndPixels(devices.surface("PaintBox1").operations()); }
    // Outline lines: width-1 lines in the outline colour.
    std::vector<std::vector<Point>> Contorno() {
        std::vector<std::vector<Point>> r;
        for (const DrawOp& op : Ops())
            if (op.kind == DrawOp::Line && op.pen.color == stile.bordo) r.push_back(op.points);
        return r;
    }
    Point P(double x, double y) {
        const PointD p = g.MondoAPixel(x, y);
        return Px(p.x, p.y);
    }
};

TEST_F(Sezione, HoleCutIsNotDrawnAndWindowFitsTheSection) {
    // Square 0..100 with a hole 30..70 joined to the outline by a cut.
    const std::vector<double> x{0, 0, 100, 100, 0, 0, 30, 30, 70, 70, 30};
    const std::vector<double> y{0, 0, 0, 100, 100, 0, 30, 70, 70, 30, 30};
    const int n = 10;
    b.FinestraMondo[1] = {};
    DisegnaSezione(b, n, n + 1, x, y, 100, stile, {});
    const double u = 0.02 * std::hypot(100.0, 100.0);
    EXPECT_DOUBLE_EQ(b.FinestraMondo[1].width, 100 + 6 * u);
    EXPECT_DOUBLE_EQ(b.FinestraMondo[1].height, 100 + 9 * u);
    EXPECT_DOUBLE_EQ(b.FinestraMondo[1].cx, -3 * u + (100 + 6 * u) / 2);
    EXPECT_DOUBLE_EQ(b.FinestraMondo[1].cy, -3 * u + (100 + 9 * u) / 2);
    EXPECT_EQ(b.DispositivoGrafico(), 100);

    const auto contorno = Contorno();
    const std::vector<std::vector<Point>> attesi = {
        {P(0, 0), P(100, 0)},   {P(100, 0), P(100, 100)}, {P(100, 100), P(0, 100)},
        {P(0, 100), P(0, 0)},   {P(30, 30), P(30, 70)},   {P(30, 70), P(70, 70)},
        {P(70, 70), P(70, 30)}, {P(70, 30), P(30, 30)}};
    EXPECT_EQ(contorno, attesi);

    // One filled polygon of vertices 1..10 with the fill colour, no outline.
    std::vector<DrawOp> poligoni;
    for (const DrawOp& op : Ops())
        if (op.kind == DrawOp::Polygon && op.pen.style == PenStyle::Clear) poligoni.push_back(op);
    ASSERT_EQ(poligoni.size(), 1u);
    EXPECT_EQ(poligoni[0].points.size(), 10u);
    EXPECT_EQ(poligoni[0].points[0], P(0, 0));
    EXPECT_EQ(poligoni[0].brush.color, stile.riempimento);
    EXPECT_FALSE(poligoni[0].brush.clear);
}

TEST_F(Sezione, AxesArrowsAndLabels) {
    const std::vector<double> x{0, -50, 50, 50, -50}, y{0, -20, -20, 20, 20};
    DisegnaSezione(b, 4, 5, x, y, 100, stile, {});
    const double u = 0.02 * std::hypot(100.0, 40.0);
    const auto ops = Ops();
    ASSERT_GE(ops.size(), 6u);
    EXPECT_EQ(ops[0].kind, DrawOp::Line);
    EXPECT_EQ(ops[0].pen.color, RGB(0, 128, 0));
    EXPECT_EQ(ops[0].points, (std::vector<Point>{P(0, -20 - 3 * u), P(0, 20 + 6 * u)}));
    const Point cima = P(0, 20 + 6 * u);
    EXPECT_EQ(ops[1].kind, DrawOp::Polygon);
    EXPECT_EQ(ops[1].brush.color, stile.quote);
    EXPECT_EQ(ops[1].points, (std::vector<Point>{{cima.x - 2, cima.y}, {cima.x, cima.y - 5}, {cima.x + 2, cima.y}}));
    EXPECT_EQ(ops[2].kind, DrawOp::Text);
    EXPECT_EQ(ops[2].text, "Y");
    EXPECT_EQ(ops[2].font.name, "Arial");
    EXPECT_EQ(ops[2].font.size, 10);
    EXPECT_EQ(ops[2].font.color, RGB(0, 128, 0));
    EXPECT_EQ(ops[3].points, (std::vector<Point>{P(-50 - 3 * u, 0), P(50 + 3 * u, 0)}));
    const Point destra = P(50 + 3 * u, 0);
    EXPECT_EQ(ops[4].points, (std::vector<Point>{{destra.x, destra.y - 2}, {destra.x + 5, destra.y}, {destra.x, destra.y + 2}}));
    EXPECT_EQ(ops[5].text, "X");
}

TEST_F(Sezione, CoincidentEdgesOfDifferentPartsStayVisible) {
    // A precast rectangle (1..4), the separator (5) and a slab cast on it
    // (6..9) whose lower edge runs back along the rectangle's upper edge.
    const std::vector<double> x{0, 0, 100, 100, 0, 0, 0, 100, 100, 0};
    const std::vector<double> y{0, 0, 0, 50, 50, 0, 50, 50, 60, 60};
    const std::vector<int> primo{0, 1}, secondo{0, 2}, modo{0, 0};
    const std::vector<double> scostamento{0, -10};
    stile.decimali = 1;
    stile.decimaliExtra = 1;
    DisegnaSezione(b, 9, 5, x, y, 100, stile, {1, primo, secondo, modo, scostamento});
    const auto contorno = Contorno();
    const std::vector<Point> superiore{P(100, 50), P(0, 50)}, inferiore{P(0, 50), P(100, 50)};
    EXPECT_EQ(std::count(contorno.begin(), contorno.end(), superiore), 1);
    EXPECT_EQ(std::count(contorno.begin(), contorno.end(), inferiore), 1);

    // The two parts: vertices 1..4 with the fill colour, 6..9 lightened.
    std::vector<DrawOp> poligoni;
    for (const DrawOp& op : Ops())
        if (op.kind == DrawOp::Polygon && op.pen.style == PenStyle::Clear) poligoni.push_back(op);
    ASSERT_EQ(poligoni.size(), 2u);
    EXPECT_EQ(poligoni[0].points, (std::vector<Point>{P(0, 0), P(100, 0), P(100, 50), P(0, 50)}));
    EXPECT_EQ(poligoni[1].points, (std::vector<Point>{P(0, 50), P(100, 50), P(100, 60), P(0, 60)}));
    EXPECT_EQ(poligoni[0].brush.color, RGB(100, 100, 100));
    EXPECT_EQ(poligoni[1].brush.color, RGB(151, 151, 151));

    // The dimension line in its colour, font and decimals, e = u.
    std::vector<DrawOp> testi;
    for (const DrawOp& op : Ops())
        if (op.kind == DrawOp::Text) testi.push_back(op);
    ASSERT_EQ(testi.size(), 3u);
    EXPECT_EQ(testi[2].text, "100.00");
    EXPECT_EQ(testi[2].font.name, "Courier New");
    EXPECT_EQ(testi[2].font.color, RGB(0, 0, 128));
    const double u = 0.02 * std::hypot(100.0, 70.0);
    bool trovata = false;
    for (const DrawOp& op : Ops())
        if (op.kind == DrawOp::Line && op.pen.color == RGB(255, 0, 0) &&
            op.points == std::vector<Point>{P(-u, -10), P(100 + u, -10)})
            trovata = true;
    EXPECT_TRUE(trovata);
}

TEST_F(Sezione, PatternsReplaceTheColoursWhenAsked) {
    const std::vector<double> x{0, 0, 100, 100, 0, 0, 0, 100, 100, 0};
    const std::vector<double> y{0, 0, 0, 50, 50, 0, 50, 50, 60, 60};
    auto retino = std::make_shared<PatternBitmap>(PatternBitmap{2, 1, {Nero, Bianco}});
    stile.retino1 = retino;
    TracciaSezioneRetini(b, 9, 5, x, y, 100, stile, {});
    std::vector<DrawOp> poligoni;
    for (const DrawOp& op : Ops())
        if (op.kind == DrawOp::Polygon && op.pen.style == PenStyle::Clear) poligoni.push_back(op);
    ASSERT_EQ(poligoni.size(), 2u);
    EXPECT_EQ(poligoni[0].brush.pattern, retino);
    EXPECT_FALSE(poligoni[1].brush.pattern);  // no second pattern: lightened fill colour 0
    EXPECT_EQ(poligoni[1].brush.color, RGB(51, 51, 51));

    devices.surface("PaintBox1").clear();
    TracciaSezione(b, 9, 5, x, y, 100, stile, {});
    for (const DrawOp& op : Ops()) {
        if (op.kind == DrawOp::Polygon) {
            EXPECT_FALSE(op.brush.pattern);
        }
    }
}

TEST_F(Sezione, DimensionBeyondTheOutlineIsLeftOut) {
    const std::vector<double> x{0, -50, 50, 50, -50, 999}, y{0, -20, -20, 20, 20, 999};
    const std::vector<int> primo{0, 1}, secondo{0, 5}, modo{0, 2};
    const std::vector<double> scostamento{0, 10};
    DisegnaSezione(b, 4, 5, x, y, 100, stile, {1, primo, secondo, modo, scostamento});
    EXPECT_DOUBLE_EQ(b.FinestraMondo[1].width, 100 + 6 * 0.02 * std::hypot(100.0, 40.0));
    for (const DrawOp& op : Ops()) {
        if (op.kind == DrawOp::Line) {
            EXPECT_NE(op.pen.color, stile.quote);
        }
        if (op.kind == DrawOp::Text) {
            EXPECT_TRUE(op.text == "X" || op.text == "Y") << op.text;
        }
    }
}

TEST_F(Sezione, EmptySectionOpensNothing) {
    DisegnaSezione(b, 0, 1, std::vector<double>{0}, std::vector<double>{0}, 100, stile, {});
    EXPECT_EQ(b.DispositivoGrafico(), 0);
}

}  // namespace
}  // namespace suite
