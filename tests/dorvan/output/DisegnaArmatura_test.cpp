// One bar and its label on a recording canvas, areas computed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "../../foundation/Supporto.h"
#include "dorvan/core/DatiVerifica.h"
#include "dorvan/output/DisegnaArmatura.h"
#include "foundation/Initiera.h"

namespace dorvan {
namespace {

constexpr double Pi = std::numbers::pi;

class DisegnaArmaturaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scala(10, 1);  // 10 pixels per cm
        suite::Impostazioni().NomiUnita[suite::Lunghezza] = "cm";
        v.NArmatureA = 1;
        v.ArmatureA[1] = {20, 10, Pi * 0.8 * 0.8, 16, 1};
    }
    void TearDown() override { suite::test::AzzeraImpostazioni(); }
    void Scala(double s, double fattore) {
        g.ImpostaCanvas(tela);
        g.AbilitaDisegno(1);
        g.CodiceDispositivo = 1000;
        g.ScalaX = s;
        g.ScalaY = -s;
        g.TrasformazioneCorrente = {s, 100, -s, 400};
        suite::Impostazioni().FattoriUnita[suite::Lunghezza] = fattore;
    }
    const std::vector<suite::DrawOp>& Disegna(double dx = 0, double dy = 0) {
        tela.clear();
        EtichettaArmatura et;
        et.DX = dx;
        et.DY = dy;
        DisegnaArmatura(g, v, 1, 1, 0x0000FF, 0x00FF00, et, true, 2, cornice);
        return tela.operations();
    }
    const suite::DrawOp* Primo(suite::DrawOp::Kind k) {
        for (const suite::DrawOp& op : tela.operations())
            if (op.kind == k) return &op;
        return nullptr;
    }
    std::vector<std::string> Testi() {
        std::vector<std::string> t;
        for (const suite::DrawOp& op : tela.operations())
            if (op.kind == suite::DrawOp::Text) t.push_back(op.text);
        return t;
    }
    suite::RecordingCanvas tela;
    suite::GrafA g;
    DatiVerifica v;
    ContornoEtichetta cornice;
};

TEST_F(DisegnaArmaturaTest, ASingleBarIsACircleOfItsArea) {
    Disegna();
    const suite::DrawOp* c = Primo(suite::DrawOp::Ellipse);
    ASSERT_NE(c, nullptr);
    // Centre (20, 10) -> pixel (300, 300); radius sqrt(A / pi) = 0.8 cm = 8 pixels.
    EXPECT_EQ(c->points[0].x, 300 - 8);
    EXPECT_EQ(c->points[1].x, 300 + 8 + 1);
    EXPECT_EQ(c->pen.color, 0x0000FFu);
    EXPECT_EQ(c->brush.color, 0x00FF00u);
    EXPECT_EQ(Testi(), (std::vector<std::string>{"A1", " ", "\xC3\x86", "16", "2.01 [cm²]"}));
    // In metres the same bar is still a circle.
    Scala(1000, 0.01);
    v.ArmatureA[1] = {0.2, 0.1, Pi * 0.008 * 0.008, 16, 1};
    Disegna();
    ASSERT_NE(Primo(suite::DrawOp::Ellipse), nullptr);
    EXPECT_EQ(Primo(suite::DrawOp::Ellipse)->points[1].x - Primo(suite::DrawOp::Ellipse)->points[0].x, 17);
    // Its area, pi 0.008^2 = 2.01E-4 m2, would read 0.00 at two decimals.
    suite::Impostazioni().NomiUnita[suite::Lunghezza] = "m";
    Disegna();
    EXPECT_EQ(Testi().back(), "2.01E-4 [m²]");
}

TEST_F(DisegnaArmaturaTest, GroupsAndGenericAreasAreRectanglesOfTheSameArea) {
    v.ArmatureA[1] = {20, 10, 3 * Pi * 0.8 * 0.8, 16, 3};
    Disegna();
    const suite::DrawOp* r = Primo(suite::DrawOp::Rectangle);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Primo(suite::DrawOp::Ellipse), nullptr);
    const double m = std::sqrt(3 * Pi * 0.64 / 12) * 10;  // 7.09 pixels; half width 21.3
    EXPECT_NEAR(r->points[1].x - r->points[0].x, 6 * m, 1.5);
    EXPECT_NEAR(r->points[1].y - r->points[0].y, 2 * m, 1.5);
    const auto t = Testi();
    ASSERT_GE(t.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 5),
              (std::vector<std::string>{"A1", " ", "3", "\xC3\x86", "16"}));
    for (const suite::DrawOp& op : tela.operations())
        if (op.text == "\xC3\x86") {
            EXPECT_EQ(op.font.name, "Symbol");
        }
    // An area that is not n bars of diameter d: a rectangle and no diameter.
    v.ArmatureA[1] = {20, 10, 3.5, 16, 1};
    Disegna();
    EXPECT_NE(Primo(suite::DrawOp::Rectangle), nullptr);
    EXPECT_EQ(Testi(), (std::vector<std::string>{"A1", "3.50 [cm²]"}));
    // A rounded area already fails the 1e-6 rule.
    EXPECT_FALSE(ContaComeBarre(2.0106, 1, 16, 1));
    EXPECT_TRUE(ContaComeBarre(Pi * 0.64, 1, 16, 1));
}

TEST_F(DisegnaArmaturaTest, TheLabelIsWrittenWithoutTheBarsColourBehindIt) {
    // The bar is filled in its colour; its label's text cells are not (an
    // opaque cell of the bar colour makes close bars' labels a dark strip).
    Disegna();
    int testi = 0;
    for (const suite::DrawOp& op : tela.operations())
        if (op.kind == suite::DrawOp::Text) {
            ++testi;
            EXPECT_TRUE(op.brush.clear) << op.text;
        }
    EXPECT_GE(testi, 2);
    const suite::DrawOp* barra = Primo(suite::DrawOp::Ellipse);
    ASSERT_NE(barra, nullptr);
    EXPECT_FALSE(barra->brush.clear);
    EXPECT_EQ(barra->brush.color, 0x00FF00u);
    // The caller's brush is the bar's again afterwards.
    EXPECT_EQ(g.CanvasCorrente->brush().color, 0x00FF00u);
    EXPECT_FALSE(g.CanvasCorrente->brush().clear);
}

TEST_F(DisegnaArmaturaTest, LeaderOnlyWithBothOffsetsAndTheFrame) {
    auto tratteggiate = [this] {
        return std::count_if(tela.operations().begin(), tela.operations().end(), [](const suite::DrawOp& op) {
            return op.kind == suite::DrawOp::Line && op.pen.style == suite::PenStyle::Dot;
        });
    };
    Disegna(0, 0);
    EXPECT_EQ(tratteggiate(), 0);
    ASSERT_EQ(cornice.N, 5);
    EXPECT_EQ(cornice.X[0], cornice.X[4]);
    EXPECT_GT(cornice.X[0], 20.8);  // right of the bar, in world units
    Disegna(0, 2);
    EXPECT_EQ(tratteggiate(), 0);
    Disegna(1, 2);
    EXPECT_EQ(tratteggiate(), 1);
    // Labels off: the old frame stays; an empty material name reads "<non assegnato>".
    const auto vecchia = cornice;
    tela.clear();
    EtichettaArmatura spenta;
    spenta.Flag[4] = false;
    DisegnaArmatura(g, v, 1, 1, 0, 0, spenta, true, 2, cornice);
    EXPECT_EQ(cornice.N, vecchia.N);
    EXPECT_EQ(cornice.X[0], vecchia.X[0]);
    EtichettaArmatura materiale;
    materiale.Flag = {false, false, false, true, true};
    tela.clear();
    DisegnaArmatura(g, v, 1, 1, 0, 0, materiale, true, 2, cornice);
    EXPECT_EQ(Testi(), (std::vector<std::string>{"<non assegnato>"}));
    // A bar outside its array or not a number draws nothing.
    tela.clear();
    DisegnaArmatura(g, v, 2, 1, 0, 0, materiale, true, 2, cornice);
    v.ArmatureA[1].X = std::nan("");
    DisegnaArmatura(g, v, 1, 1, 0, 0, materiale, true, 2, cornice);
    EXPECT_TRUE(tela.operations().empty());
}

}  // namespace
}  // namespace dorvan
