// A graph drawing on a recording canvas for the tests of the drawings: world
// (200, 150) at pixel (400, 300), one pixel per unit, y upwards, on a
// clipboard graph (no end pixels): pixel = (x + 200, 450 - y).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "foundation/GrafB.h"
#include "tests/foundation/FakeGraphDevices.h"

namespace kolv::test {

struct GraficoRegistrato : ::testing::Test {
    suite::RecordingCanvas canvas;
    suite::GrafA g;
    suite::test::FakeGraphDevices dispositivi;
    suite::GrafB grafico{g, dispositivi};

    void SetUp() override {
        g.ImpostaCanvas(canvas);
        g.CodiceDispositivo = 1007;
        g.ScalaX = 1;
        g.ScalaY = -1;
        g.ImpostaTrasformazione(200, 150, 400, 300);
        grafico.AreaDispositivo = {799, 599};
    }
    /// The operations of one kind, in drawing order.
    std::vector<suite::DrawOp> Tipo(suite::DrawOp::Kind k) const {
        std::vector<suite::DrawOp> r;
        for (const suite::DrawOp& op : canvas.operations())
            if (op.kind == k) r.push_back(op);
        return r;
    }
};

}  // namespace kolv::test
