/*
 * Draws a framed label with zero to six text lines on a recording canvas and checks the returned
 * outline points, the frame's place around the given position and the dotted leader. Each count
 * gets a new canvas, so no operations carry over.
 */
#include "dorvan/output/EtichettaRiquadro.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/Canvas.h"

namespace dorvan {
namespace {

TEST(EtichettaRiquadro, FrameOfThreePointsALinePlusTwoAndALeaderToIt) {
    for (int n = 0; n <= 6; ++n) {
        suite::RecordingCanvas canvas;
        suite::GrafA g;
        g.ImpostaCanvas(canvas);
        std::vector<std::string> righe;
        for (int i = 0; i < n; ++i) righe.push_back(std::string(static_cast<std::size_t>(3 + i), 'x'));
        std::array<double, MaxPuntiRiquadro> xs{}, ys{};
        double px = 200, py = 100;
        const int conta = DisegnaEtichettaRiquadro(g, righe, xs, ys, px, py, 50, 100, true, 0);
        // Lines after the fifth add no points: n = 1 gives 5, while 5 and 6 both give 17.
        EXPECT_EQ(conta, n == 0 ? 0 : 3 * (std::min(n, 5) + 1) - 1) << n;
        if (n == 0) {
            EXPECT_TRUE(canvas.operations().empty());
            // With conta at 0, the index conta - 1 below would fall outside xs.
            continue;
        }
        // The frame is centred on the position; its left side is straight.
        EXPECT_DOUBLE_EQ(xs[0], xs[static_cast<std::size_t>(conta - 1)]);
        EXPECT_LT(xs[0], 200);
        EXPECT_GT(*std::max_element(xs.begin(), xs.begin() + conta), 200);
        EXPECT_DOUBLE_EQ(px, 200);
        // The dotted leader from (50, 100) stops on the frame's left side.
        const suite::DrawOp* linea = nullptr;
        // Keeps the last line recorded, so the leader must come after any other line.
        for (const suite::DrawOp& op : canvas.operations())
            if (op.kind == suite::DrawOp::Line) linea = &op;
        ASSERT_NE(linea, nullptr);
        EXPECT_EQ(linea->pen.style, suite::PenStyle::Dot);
        EXPECT_NEAR(linea->points.back().x, xs[0], 2);  // whole pixels
    }
}

}  // namespace
}  // namespace dorvan
