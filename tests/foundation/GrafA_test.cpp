#include "foundation/GrafA.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace suite {
namespace {

constexpr double piGrafA = std::numbers::pi;

struct Disegno : ::testing::Test {
    RecordingCanvas canvas;
    GrafA g;
    void SetUp() override {
        g.ImpostaCanvas(canvas);
        g.CodiceDispositivo = 1;
    }
    const std::vector<DrawOp>& ops() const { return canvas.operations(); }
};

TEST(Colori, LightenAndDarkenTables) {
    struct Caso { Colore c, chiaro, scuro; };
    const Caso casi[] = {
        {RGB(204, 204, 204), RGB(255, 255, 255), RGB(153, 153, 153)},
        {RGB(205, 205, 205), RGB(255, 255, 255), RGB(154, 154, 154)},
        {RGB(51, 0, 0), RGB(102, 51, 51), RGB(0, 0, 0)},
        {RGB(52, 52, 52), RGB(103, 103, 103), RGB(1, 1, 1)},
        {RGB(51, 51, 51), RGB(102, 102, 102), RGB(0, 0, 0)},
        {RGB(255, 100, 0) | 0x12000000u, RGB(255, 151, 51) | 0x12000000u, RGB(204, 49, 0) | 0x12000000u},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(GrafA::SchiarisciColore(c.c), c.chiaro) << std::hex << c.c;
        EXPECT_EQ(GrafA::ScurisciColore(c.c), c.scuro) << std::hex << c.c;
    }
}

TEST_F(Disegno, BlackAndWhiteOutputTurnsColoursBlackButWhite) {
    g.ImpostaUscitaColori(false);
    EXPECT_EQ(g.FiltraColore(RGB(255, 0, 0)), Nero);
    EXPECT_EQ(g.FiltraColore(Bianco), Bianco);
    g.ColorePenna(RGB(255, 0, 0));
    g.ColorePennello(Bianco);
    g.ColoreFont(RGB(0, 0, 200));
    EXPECT_EQ(canvas.pen().color, Nero);
    EXPECT_EQ(canvas.brush().color, Bianco);
    EXPECT_EQ(canvas.font().color, Nero);
    g.ImpostaUscitaColori(true);
    g.ColorePenna(RGB(255, 0, 0));
    EXPECT_EQ(canvas.pen().color, RGB(255, 0, 0));
}

TEST_F(Disegno, ComplementedColourSelectsAnExclusiveOrPen) {
    g.ColorePenna(~RGB(255, 0, 0));
    EXPECT_EQ(canvas.pen().mode, PenMode::Xor);
    EXPECT_EQ(canvas.pen().color, RGB(255, 0, 0));
    g.ColorePenna(RGB(0, 255, 0));
    EXPECT_EQ(canvas.pen().mode, PenMode::Copy);
    EXPECT_EQ(canvas.pen().color, RGB(0, 255, 0));
}

TEST_F(Disegno, MondoAPixelClipsFarPoints) {
    g.ScalaX = 2;
    g.ScalaY = -2;
    g.ImpostaTrasformazione(10, 20, 100, 50);
    const PointD p = g.MondoAPixel(13, 21);
    EXPECT_DOUBLE_EQ(p.x, 106);
    EXPECT_DOUBLE_EQ(p.y, 48);
    const PointD w = g.PixelAMondo(106, 48);
    EXPECT_DOUBLE_EQ(w.x, 13);
    EXPECT_DOUBLE_EQ(w.y, 21);
    EXPECT_EQ(g.MondoAPixel(1e9, -1e9).x, 30000);
    EXPECT_EQ(g.MondoAPixel(1e9, -1e9).y, 30000);
    EXPECT_EQ(g.MondoAPixel(-1e9, 1e9).x, -30000);
    EXPECT_EQ(g.MondoAPixel(-1e9, 1e9).y, -30000);
}

TEST_F(Disegno, RectangleCornersInAnyOrderCoverTheSamePixels) {
    const double angoli[4][4] = {{10, 20, 30, 5}, {30, 5, 10, 20}, {10, 5, 30, 20}, {30, 20, 10, 5}};
    for (const auto& a : angoli) g.Rettangolo(a[0], a[1], a[2], a[3]);
    ASSERT_EQ(ops().size(), 4u);
    for (const DrawOp& op : ops()) {
        EXPECT_EQ(op.kind, DrawOp::Rectangle);
        EXPECT_EQ(op.points, (std::vector<Point>{{10, 5}, {31, 21}}));
    }
    g.StilePenna(PenStyle::Clear);
    g.Rettangolo(30.4, 20.6, 9.5, 5);  // halves round to even: 9.5 -> 10
    EXPECT_EQ(ops().back().kind, DrawOp::FillRect);
    EXPECT_EQ(ops().back().points, (std::vector<Point>{{10, 5}, {31, 22}}));
}

TEST_F(Disegno, PausedDrawingDrawsNothingUntilResumed) {
    g.AbilitaDisegno(-1);
    g.Linea(0, 0, 10, 10);
    g.ColorePenna(RGB(1, 2, 3));
    g.Poligono(std::vector<double>{0, 1, 2}, std::vector<double>{0, 1, 0});
    g.ScriviTesto("x", 0, 0);
    EXPECT_TRUE(ops().empty());
    EXPECT_EQ(canvas.pen().color, Nero);
    g.AbilitaDisegno(1);
    g.Linea(0, 0, 10, 10);
    EXPECT_FALSE(ops().empty());
    // With drawing at 2 nothing draws either: only exactly 1 does.
    canvas.clear();
    g.AbilitaDisegno(2);
    g.Linea(0, 0, 10, 10);
    EXPECT_TRUE(ops().empty());
}

TEST_F(Disegno, PolygonTakesAsManyVerticesAsTheXArray) {
    const std::vector<double> x{0, 10, 10}, y{0, 0, 10, 99, 99};
    g.Poligono(x, y);
    ASSERT_EQ(ops().size(), 1u);
    EXPECT_EQ(ops()[0].points, (std::vector<Point>{{0, 0}, {10, 0}, {10, 10}}));
}

TEST_F(Disegno, EndPixelOnlyForThinPensBelowDevice1000) {
    struct Caso { int dispositivo, spessore; bool pixelFinale; };
    const Caso casi[] = {{1, 1, true}, {3, 1, true}, {103, 1, true}, {1001, 1, false},
                         {1010, 1, false}, {1, 2, false}};
    for (const Caso& c : casi) {
        canvas.clear();
        g.CodiceDispositivo = c.dispositivo;
        g.SpessorePenna(c.spessore);
        g.Linea(2, 3, 12.5, 7.5);  // 12.5 -> 12, 7.5 -> 8
        std::vector<DrawOp> attese;
        ASSERT_FALSE(ops().empty());
        EXPECT_EQ(ops()[0].points, (std::vector<Point>{{2, 3}, {12, 8}}));
        if (c.pixelFinale) {
            ASSERT_EQ(ops().size(), 2u) << c.dispositivo;
            EXPECT_EQ(ops()[1].points, (std::vector<Point>{{12, 8}, {13, 9}}));
        } else {
            EXPECT_EQ(ops().size(), 1u) << c.dispositivo;
        }
        EXPECT_EQ(canvas.penPosition(), (Point{12, 8}));
        // TracciaA continues from the pen position.
        canvas.clear();
        g.TracciaA(20, 8);
        EXPECT_EQ(ops()[0].points, (std::vector<Point>{{12, 8}, {20, 8}}));
    }
}

TEST_F(Disegno, CircleAndArcFollowThePixelRatio) {
    g.RapportoPixel = -0.5;
    g.Cerchio(100, 100, -20);
    EXPECT_EQ(ops()[0].kind, DrawOp::Ellipse);
    EXPECT_EQ(ops()[0].points, (std::vector<Point>{{80, 90}, {121, 111}}));
    g.Arco(100, 100, 20, 0, piGrafA / 2);
    EXPECT_EQ(ops()[1].kind, DrawOp::Arc);
    EXPECT_EQ(ops()[1].points, (std::vector<Point>{{80, 90}, {121, 111}, {1100, 100}, {100, -400}}));
}

TEST_F(Disegno, FontSettings) {
    g.NomeFont("Arial");
    g.DimensioneFont(12);
    g.StileFont(0x13);  // only the low four bits count
    g.InclinaFont(piGrafA / 2);
    EXPECT_EQ(canvas.font().name, "Arial");
    EXPECT_EQ(canvas.font().size, 12);
    EXPECT_EQ(canvas.font().style, FontBold | FontItalic);
    EXPECT_EQ(canvas.font().escapement, 900);
    g.InclinaFont(-piGrafA / 4);
    EXPECT_EQ(canvas.font().escapement, -450);
}

TEST_F(Disegno, TextSitsOnItsLowerEdgeAtAnyInclination) {
    g.DimensioneFont(12);  // the recording canvas: 20 pixels high at 96 dpi
    const int alto = canvas.textExtent(" ").height;
    ASSERT_EQ(alto, 20);
    const PointD misura = g.MisuraTesto("abcd");
    EXPECT_EQ(misura.x, 4 * 8);
    EXPECT_EQ(misura.y, -20);
    g.MuoviPenna(5, 6);
    struct Caso { double angolo; Point atteso; };
    // h = 1 - 20 = -19; left = x - h sin / R = x + h sin, top = y + h cos.
    const Caso casi[] = {{0, {100, 81}}, {piGrafA / 2, {81, 100}}, {piGrafA, {100, 119}}, {-piGrafA / 2, {119, 100}}};
    for (const Caso& c : casi) {
        canvas.clear();
        g.InclinaFont(c.angolo);
        g.ScriviTesto("T", 100, 100);
        ASSERT_EQ(ops().size(), 1u);
        EXPECT_EQ(ops()[0].points[0], c.atteso) << c.angolo;
        EXPECT_EQ(ops()[0].text, "T");
        EXPECT_EQ(canvas.penPosition(), (Point{5, 6}));
    }
}

TEST(GrafAImpostazione, CanvasSetsResolutionAndResetsColours) {
    RecordingCanvas canvas(600, 300);
    GrafA g;
    g.UscitaColori = false;
    g.ImpostaCanvas(canvas);
    EXPECT_EQ(g.StatoDisegno, 1);
    EXPECT_TRUE(g.UscitaColori);
    EXPECT_DOUBLE_EQ(g.RapportoPixel, -0.5);
    EXPECT_DOUBLE_EQ(g.PixelPerMetro, 600 / 0.0254);
    // Without a canvas nothing draws and nothing fails.
    GrafA vuoto;
    vuoto.StatoDisegno = 1;
    vuoto.Linea(0, 0, 1, 1);
    vuoto.ColorePenna(0);
    EXPECT_EQ(vuoto.MisuraTesto("x").x, 0);
}

TEST(TestoSimbolo, GreekLetters) {
    EXPECT_EQ(TestoSimbolo("a=2, D, s"), "α=2, Δ, σ");
    EXPECT_EQ(TestoSimbolo("f 12"), "φ 12");
    EXPECT_EQ(TestoSimbolo("\xC3\x86"), "∅");  // character 198: the diameter sign
}

TEST(TestoSimbolo, SignsOfTheUpperHalf) {
    // The font's codes as the Western code page's characters, the way the
    // reports and drawings write them: each turns into the sign it shows.
    const struct {
        const char* simbolo;
        const char* atteso;
    } casi[] = {{"£", "≤"}, {"³", "≥"}, {"±", "±"}, {"°", "°"}, {"´", "×"}, {"¥", "∞"}, {"®", "→"},
                {"¬", "←"}, {"¹", "≠"}, {"»", "≈"}, {"Ö", "√"}, {"å", "∑"}, {"ò", "∫"}, {"×", "⋅"},
                {"Ñ", "∇"}, {"¶", "∂"}, {"s £ 0.45", "σ ≤ 0.45"}, {"s-e", "σ-ε"}};
    for (const auto& c : casi) EXPECT_EQ(TestoSimbolo(c.simbolo), c.atteso) << c.simbolo;
    // Text that already is Unicode passes untouched.
    EXPECT_EQ(TestoSimbolo("≤ ∅ €"), "≤ ∅ €");
}

TEST(CarattereSymbol, EveryCodeOfTheUpperHalfIsASignOfItsOwn) {
    // No code of 0xA1..0xFE is left as the Western character it is typed as,
    // but the degree and plus-minus signs, the same in both, and 0xF0, which
    // the font leaves empty.
    for (int c = 0xA1; c <= 0xFE; ++c) {
        if (c == 0xB0 || c == 0xB1 || c == 0xF0) continue;
        EXPECT_NE(CarattereSymbol(static_cast<unsigned char>(c)), static_cast<char16_t>(c)) << std::hex << c;
    }
    EXPECT_EQ(CarattereSymbol('7'), u'7');
}

}  // namespace
}  // namespace suite
