// Reference axes of the section view on a recording canvas.
#include <gtest/gtest.h>

#include "dorvan/output/AssiRiferimento.h"
#include "foundation/GrafA.h"

namespace dorvan {
namespace {

TEST(DisegnaAssiRiferimento, AxesArrowHeadsAndOrigin) {
    suite::RecordingCanvas tela;
    suite::GrafA g;
    g.ImpostaCanvas(tela);
    g.AbilitaDisegno(1);
    g.CodiceDispositivo = 1000;
    // 30 pixels per unit so that the thirds of the head land on whole pixels: origin at (100, 400).
    g.ScalaX = 30;
    g.ScalaY = -30;
    g.TrasformazioneCorrente = {30, 100, -30, 400};
    DisegnaAssiRiferimento(g, 5);
    const auto& ops = tela.operations();
    ASSERT_FALSE(ops.empty());
    // x axis (-5, 0)-(10, 0).
    EXPECT_EQ(ops[0].kind, suite::DrawOp::Line);
    EXPECT_EQ(ops[0].points[0], (suite::Point{100 - 150, 400}));
    EXPECT_EQ(ops[0].points[1], (suite::Point{100 + 300, 400}));
    EXPECT_EQ(ops[0].pen.color, 0x0000FFu);
    // Head: tip (12, 0), base corners (10, +-0.6667).
    const suite::DrawOp* testa = nullptr;
    for (const auto& op : ops)
        if (op.kind == suite::DrawOp::Polygon && !testa) testa = &op;
    ASSERT_NE(testa, nullptr);
    ASSERT_EQ(testa->points.size(), 3u);
    EXPECT_EQ(testa->points[0], (suite::Point{100 + 360, 400}));
    EXPECT_EQ(testa->points[1], (suite::Point{100 + 300, 400 - 20}));
    EXPECT_EQ(testa->points[2], (suite::Point{100 + 300, 400 + 20}));
    EXPECT_EQ(testa->brush.color,
              suite::GrafA::SchiarisciColore(suite::GrafA::SchiarisciColore(0x0000FF)));
    int etichette = 0, cerchi = 0;
    for (const auto& op : ops) {
        etichette += op.kind == suite::DrawOp::Text && (op.text == "X" || op.text == "Y");
        cerchi += op.kind == suite::DrawOp::Ellipse;
    }
    EXPECT_EQ(etichette, 2);
    EXPECT_EQ(cerchi, 1);
}

}  // namespace
}  // namespace dorvan
