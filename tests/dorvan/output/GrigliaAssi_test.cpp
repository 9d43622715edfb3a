// Grid and axes of the ultimate-limit-state plots on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "dorvan/output/GrigliaAssi.h"
#include "foundation/GrafA.h"
#include "foundation/Numeri.h"
#include "foundation/FormatoNumero.h"

namespace dorvan {
namespace {

/// One pixel per unit, world (0, 0) at pixel (200, 300), y upwards; a
/// clipboard picture, so lines come without the end pixel of screens.
struct Grafico {
    Grafico() {
        g.ImpostaCanvas(tela);
        g.CodiceDispositivo = 1000;
        g.AbilitaDisegno(1);
        g.ScalaX = 1;
        g.ScalaY = -1;
        g.TrasformazioneCorrente = {1, 200, -1, 300};
    }
    int Conta(suite::DrawOp::Kind k, suite::PenStyle stile) const {
        return static_cast<int>(std::count_if(tela.operations().begin(), tela.operations().end(),
                                              [&](const suite::DrawOp& op) { return op.kind == k && op.pen.style == stile; }));
    }
    std::vector<const suite::DrawOp*> Testi() const {
        std::vector<const suite::DrawOp*> t;
        for (const suite::DrawOp& op : tela.operations())
            if (op.kind == suite::DrawOp::Text) t.push_back(&op);
        return t;
    }
    const suite::DrawOp* Testo(const std::string& s) const {
        for (const suite::DrawOp* op : Testi())
            if (op->text == s) return op;
        return nullptr;
    }
    suite::RecordingCanvas tela;
    suite::GrafA g;
};

AsseGrafico Asse(double max, double min, suite::Colore c, const char* nome, const char* unita) {
    AsseGrafico a;
    a.Max = max;
    a.Min = min;
    a.Colore = c;
    a.Nome = nome;
    a.Unita = unita;
    return a;
}

TEST(DisegnaGrigliaAssi, RoundsTheRangesToGridStepsOneStepBeyondTheData) {
    Grafico p;
    StileGrigliaAssi stile{5, 0xC0C0C0};
    AsseGrafico y = Asse(345, -120, 0x000080, "N  ", "[kN]");
    AsseGrafico x = Asse(345, -120, 0x800080, "Mx  ", "[kN*m]");
    // Scales 0: only the rounding (steps 1000 / 5 / 10 = 20 and 1000 / 5 / 8 = 25).
    DisegnaGrigliaAssi(p.g, stile, 0, y, x, 0, 0);
    EXPECT_DOUBLE_EQ(y.Max, 360);
    EXPECT_DOUBLE_EQ(y.Min, -140);
    EXPECT_DOUBLE_EQ(x.Max, 350);
    EXPECT_DOUBLE_EQ(x.Min, -125);
    EXPECT_TRUE(p.tela.operations().empty());

    // Drawn: ordinate lines -140..360 (26, one the axis), abscissa lines -125..350 (20).
    y = Asse(345, -120, 0x000080, "N  ", "[kN]");
    x = Asse(345, -120, 0x800080, "Mx  ", "[kN*m]");
    DisegnaGrigliaAssi(p.g, stile, 0, y, x, 1, -1);
    EXPECT_EQ(p.Conta(suite::DrawOp::Line, suite::PenStyle::Dot), 25 + 19);
    for (const suite::DrawOp& op : p.tela.operations())
        if (op.kind == suite::DrawOp::Line && op.pen.style == suite::PenStyle::Dot) {
            EXPECT_EQ(op.pen.color, 0xC0C0C0u);
        }
    // The abscissa axis at pixel y 300 from x -125 to 350 in its colour, the ordinate axis in its own.
    const auto& ops = p.tela.operations();
    const auto asseX = std::find_if(ops.begin(), ops.end(), [](const suite::DrawOp& op) {
        return op.kind == suite::DrawOp::Line && op.pen.style == suite::PenStyle::Solid && op.points[0].y == 300 &&
               op.points[1].y == 300;
    });
    ASSERT_NE(asseX, ops.end());
    EXPECT_EQ(asseX->pen.color, 0x800080u);
    EXPECT_EQ(std::min(asseX->points[0].x, asseX->points[1].x), 200 - 125);
    EXPECT_EQ(std::max(asseX->points[0].x, asseX->points[1].x), 200 + 350);
    const auto asseY = std::find_if(ops.begin(), ops.end(), [](const suite::DrawOp& op) {
        return op.kind == suite::DrawOp::Line && op.pen.style == suite::PenStyle::Solid && op.points[0].x == 200 &&
               op.points[1].x == 200 && op.points[0].y != op.points[1].y;
    });
    ASSERT_NE(asseY, ops.end());
    EXPECT_EQ(asseY->pen.color, 0x000080u);
    // Arrow heads: plot width 475 pixels x 0.1 / 8 -> the tip 5.9 pixels past the end.
    bool punta = false;
    for (const suite::DrawOp& op : ops)
        if (op.kind == suite::DrawOp::Line && op.pen.color == 0x800080u)
            for (const suite::Point& q : op.points) punta |= q.x == 550 + 6 && q.y == 300;
    EXPECT_TRUE(punta);
    // Tick values: the ordinates unrotated left of the plot, the abscissae rotated under it.
    const suite::DrawOp* t360 = p.Testo("360");
    ASSERT_NE(t360, nullptr);
    EXPECT_EQ(t360->font.escapement, 0);
    EXPECT_EQ(t360->font.name, "Arial");
    EXPECT_LT(t360->points[0].x, 200 - 125);
    ASSERT_NE(p.Testo("-140"), nullptr);
    const suite::DrawOp* t350 = p.Testo("350");
    ASSERT_NE(t350, nullptr);
    EXPECT_EQ(t350->font.escapement, 900);
    EXPECT_GT(t350->points[0].y, 300 + 140);
    const suite::DrawOp* nome = p.Testo("Mx  ");
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->font.style & suite::FontBold, suite::FontBold);
    EXPECT_NE(p.Testo("[kN*m]"), nullptr);
}

TEST(DisegnaGrigliaAssi, TickValuesUseTheNumberFormatAndTheDecimals) {
    Grafico p;
    StileGrigliaAssi stile{2, 0xC0C0C0};
    AsseGrafico y = Asse(12000, -3000, 0, "N", "");
    AsseGrafico x = Asse(100, 0, 0, "M", "");
    p.g.TrasformazioneCorrente = {1, 200, -0.01, 300};
    DisegnaGrigliaAssi(p.g, stile, 1, y, x, 1, -0.01);
    // Ordinate step 10^5 / 2 / 10 = 5000: bounds 15000 and -5000.
    EXPECT_DOUBLE_EQ(y.Max, 15000);
    EXPECT_NE(p.Testo(suite::FormatoNumero(15000, 10, 1)), nullptr);
    EXPECT_NE(p.Testo(suite::FormatoNumero(-5000, 10, 1)), nullptr);
    EXPECT_EQ(suite::FormatoNumero(15000, 10, 1, '.', ','), "15,000.0");
    EXPECT_EQ(FormatoValoreAsse(p.g, 1234.5, 2), suite::FormatoNumero(1234.5, 10, 2));
}

TEST(DisegnaGrigliaAssi, NoDivisionsZeroRangesAndHugeCounts) {
    // n = 0 (and a negative n): ranges kept, only the two axes.
    for (int n : {0, -3}) {
        Grafico p;
        AsseGrafico y = Asse(345, -120, 0, "N", "[kN]");
        AsseGrafico x = Asse(345, -120, 0, "M", "[kNm]");
        DisegnaGrigliaAssi(p.g, StileGrigliaAssi{n, 0xC0C0C0}, 0, y, x, 1, -1);
        EXPECT_DOUBLE_EQ(y.Max, 345);
        EXPECT_DOUBLE_EQ(x.Min, -120);
        EXPECT_EQ(p.Conta(suite::DrawOp::Line, suite::PenStyle::Dot), 0) << n;
        EXPECT_EQ(p.Conta(suite::DrawOp::Line, suite::PenStyle::Solid), 2 + 2 * 3) << n;  // axes and arrows
        EXPECT_EQ(p.Testi().size(), 4u) << n;  // names and units only
    }
    // Both bounds 0: nothing drawn, bounds 0.
    {
        Grafico p;
        AsseGrafico y = Asse(0, 0, 0, "N", "");
        AsseGrafico x = Asse(345, -120, 0, "M", "");
        DisegnaGrigliaAssi(p.g, StileGrigliaAssi{5, 0}, 0, y, x, 1, -1);
        EXPECT_EQ(y.Max, 0);
        EXPECT_EQ(y.Min, 0);
        EXPECT_TRUE(p.tela.operations().empty());
    }
    // A huge division count draws no more grid lines than the plot has pixels.
    {
        Grafico p;
        AsseGrafico y = Asse(345, -120, 0, "N", "");
        AsseGrafico x = Asse(345, -120, 0, "M", "");
        DisegnaGrigliaAssi(p.g, StileGrigliaAssi{1000000000, 0}, 0, y, x, 1, -1);
        EXPECT_LT(p.tela.operations().size(), 2000u);
    }
    // A NaN range draws nothing.
    {
        Grafico p;
        AsseGrafico y = Asse(std::nan(""), 1, 0, "N", "");
        AsseGrafico x = Asse(345, -120, 0, "M", "");
        DisegnaGrigliaAssi(p.g, StileGrigliaAssi{5, 0}, 0, y, x, 1, -1);
        EXPECT_TRUE(p.tela.operations().empty());
    }
}

}  // namespace
}  // namespace dorvan
