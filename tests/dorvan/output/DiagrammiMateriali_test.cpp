// The material law diagram on a recording canvas: samples, scales, the
// shifted law, annotations and markers, checked against values worked out
// from the law itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../../foundation/Supporto.h"
#include "dorvan/output/DiagrammiMateriali.h"
#include "foundation/Initiera.h"

namespace dorvan {
namespace {

using Op = suite::DrawOp;

// "C8/10": three pieces (-1000; 1e6 e + 2.5e8 e^2; 0) with the breakpoints
// -0.0035, -0.002, 0, 1 and the reference 1000.
const std::vector<double> C8 = {0, 3, 1, 3, 1, -0.0035, -1000, -0.002, 0, 1000000, 250000000, 0, 0, 1, 1000};
// "B450C": four linear pieces over -0.075 .. 0.075.
const std::vector<double> B450C = {0,      4,        2,        2,        2,        2,      -0.075,
                                   -44721.65, 123711.3, -0.00225, 0,        20000000, 0,      0,
                                   20000000, 0.00225,  44721.65, 123711.3, 0.075,    45000};

class DiagrammiMaterialiTest : public ::testing::Test {
protected:
    void SetUp() override {
        g.ImpostaCanvas(tela);
        g.AbilitaDisegno(1);
        g.CodiceDispositivo = 1001;
        suite::Impostazioni().NomiUnita[suite::Forza] = "N";
        suite::Impostazioni().NomiUnita[suite::Lunghezza] = "cm";
        a.Collocazione = 1;
        a.LarghezzaDisegno = 400;
        a.AltezzaDisegno = 300;
        a.Larghezza = 400;
        a.Altezza = 300;
        a.Legge = &C8;
        a.FattoreTensione = 0.83;
        a.DecimaliTensioni = 2;
        a.Titolo = "C8/10";
        a.NomePrimo = "fck,cil";
        a.NomeUltimo = "fct";
    }
    void TearDown() override { suite::test::AzzeraImpostazioni(); }
    RisultatoDiagramma Disegna() {
        tela.clear();
        return DisegnaDiagrammiMateriali(g, a);
    }
    int SegmentiNeri() const {
        return static_cast<int>(std::count_if(tela.operations().begin(), tela.operations().end(), [](const Op& op) {
            return op.kind == Op::Line && op.pen.color == 0 && op.pen.style == suite::PenStyle::Solid;
        }));
    }
    bool HaTesto(const std::string& t) const {
        return std::any_of(tela.operations().begin(), tela.operations().end(),
                           [&](const Op& op) { return op.kind == Op::Text && op.text == t; });
    }

    suite::RecordingCanvas tela;
    suite::GrafA g;
    ArgomentiDiagramma a;
};

TEST_F(DiagrammiMaterialiTest, ConcreteLawSamplesScalesAndCurve) {
    const RisultatoDiagramma r = Disegna();
    ASSERT_EQ(r.Campioni.size(), 31u);
    EXPECT_DOUBLE_EQ(r.EstensioneX, 0.007);
    EXPECT_DOUBLE_EQ(r.EstensioneY, 2000);
    // 30 segments less the ten inside the zero piece, plus the two axes.
    EXPECT_EQ(SegmentiNeri(), 20 + 2);
    // 75 % of the box: strain -0.0035 at x = 200 - 0.0035 x 300 / 0.007 = 50,
    // stress -1000 at y = 150 + 1000 x 225 / 2000 = 262.5 (rounded 262).
    const double sx = 400 * 0.75 / 0.007, sy = 300 * 0.75 / 2000.0;
    EXPECT_DOUBLE_EQ(PuntoScalato(sx, 0, -0.0035, 200), 50);
    EXPECT_DOUBLE_EQ(PuntoScalato(-sy, 0, -1000, 150), 262.5);
    const Op* primo = nullptr;
    for (const Op& op : tela.operations())
        if (op.kind == Op::Line && op.pen.color == 0 && op.pen.style == suite::PenStyle::Solid && op.points[0].x == 50)
            primo = &op;
    ASSERT_NE(primo, nullptr);
    EXPECT_EQ(primo->points[0].y, 262);
    // Annotations: the first strain in per mille and the scaled stress; the
    // boundary at -0.002 is annotated, the one at 0 (stress 0) is not.
    EXPECT_TRUE(HaTesto("-3.5\xE2\x80\xB0"));
    EXPECT_TRUE(HaTesto("fck,cil=-830.00"));
    EXPECT_TRUE(HaTesto("-2.0\xE2\x80\xB0"));
    EXPECT_FALSE(HaTesto("0.0\xE2\x80\xB0"));
    EXPECT_FALSE(HaTesto("fct=0.00"));
    // The frame: blue border, white and silver lines.
    EXPECT_TRUE(std::any_of(tela.operations().begin(), tela.operations().end(), [](const Op& op) {
        return (op.kind == Op::Rectangle || op.kind == Op::FillRect) && !op.brush.clear && op.brush.color == 0xFF0000u;
    }));
}

TEST_F(DiagrammiMaterialiTest, AShiftReexpandsThePieces) {
    // Piece 2 about s = 0.0005: 562.5 + 1.25e6 e + 2.5e8 e^2.
    const std::vector<double> c = Riespandi({0, 0, 1000000, 250000000}, 0.0005);
    EXPECT_NEAR(c[1], 562.5, 1e-9);
    EXPECT_NEAR(c[2], 1.25e6, 1e-6);
    EXPECT_NEAR(c[3], 2.5e8, 1e-3);
    EXPECT_DOUBLE_EQ(CoefficienteBinomiale(4, 2), 6);
    EXPECT_DOUBLE_EQ(CoefficienteBinomiale(3, 5), 0);
    a.Spostamento = 0.0005;
    const RisultatoDiagramma r = Disegna();
    ASSERT_EQ(r.Campioni.size(), 31u);
    auto sigma = [](double e) {
        if (e < -0.002) return -1000.0;
        if (e < 0) return 1e6 * e + 2.5e8 * e * e;
        return 0.0;
    };
    // Piece 2 runs over [-0.0025, -0.0005]: samples 10 and 14 sit at -0.0025
    // and -0.0017, i.e. the law at -0.002 and -0.0012.
    EXPECT_NEAR(r.Campioni[10].x, -0.0025, 1e-15);
    EXPECT_NEAR(r.Campioni[10].y, sigma(-0.002), 1e-6);
    EXPECT_NEAR(r.Campioni[14].x, -0.0017, 1e-15);
    EXPECT_NEAR(r.Campioni[14].y, sigma(-0.0012), 1e-6);
}

TEST_F(DiagrammiMaterialiTest, SteelLawExtentsAndMarkers) {
    a.Legge = &B450C;
    a.FattoreTensione = 1;
    a.Marcatori = true;
    a.Deformazione1 = 0.01;
    a.Deformazione2 = 0.5;  // outside the box
    const RisultatoDiagramma r = Disegna();
    EXPECT_DOUBLE_EQ(r.EstensioneX, 0.15);
    EXPECT_NEAR(r.EstensioneY, 2 * (44721.65 + 123711.3 * 0.075), 1e-6);
    EXPECT_NEAR(r.EstensioneY, 108000, 0.01);
    const double x = PuntoScalato(400 * 0.75 / 0.15, 0, 0.01, 200), lato = 500.0 / 90;
    EXPECT_NEAR(r.Marcatore1[0], x - lato, 1e-9);
    EXPECT_NEAR(r.Marcatore1[1], x + lato, 1e-9);
    EXPECT_EQ(r.Marcatore2, (std::array<double, 4>{}));
    // Other procedures draw no marker.
    a.Marcatori = false;
    EXPECT_EQ(Disegna().Marcatore1, (std::array<double, 4>{}));
}

// A report cell's picture is small against its title's font: the curve stays
// below the title in the top corner instead of running through it, and a
// large picture keeps three quarters of its height for the curve.
TEST_F(DiagrammiMaterialiTest, TheCurveStaysBelowTheTitleOfASmallPicture) {
    a.Legge = &B450C;
    a.FattoreTensione = 1;
    a.Titolo = "B450C";
    a.Font.Dimensione = 14;
    struct Caso {
        double larghezza, altezza;
        bool treQuarti;  // the title leaves the curve three quarters of the height
    } casi[] = {{295, 221, false}, {200, 150, false}, {400, 300, true}, {1200, 900, true}};
    for (const Caso& c : casi) {
        a.LarghezzaDisegno = a.Larghezza = c.larghezza;
        a.AltezzaDisegno = a.Altezza = c.altezza;
        const RisultatoDiagramma r = Disegna();
        const Op* titolo = nullptr;
        for (const Op& op : tela.operations())
            if (op.kind == Op::Text && op.text == "B450C") titolo = &op;
        ASSERT_NE(titolo, nullptr);
        tela.setFont(titolo->font);
        const suite::Size misura = tela.textExtent(titolo->text);
        const double sinistraTitolo = titolo->points[0].x, fondoTitolo = titolo->points[0].y + misura.height;
        // The curve: black solid segments off the two axes through the centre.
        const double cx = c.larghezza / 2, cy = c.altezza / 2;
        double cima = c.altezza, cimaSottoTitolo = c.altezza;
        for (const Op& op : tela.operations()) {
            if (op.kind != Op::Line || op.pen.color != 0 || op.pen.style != suite::PenStyle::Solid) continue;
            const suite::Point& p = op.points[0];
            const suite::Point& q = op.points[1];
            if ((p.y == q.y && std::abs(p.y - cy) <= 1) || (p.x == q.x && std::abs(p.x - cx) <= 1)) continue;
            for (const suite::Point& v : {p, q}) {
                cima = std::min(cima, static_cast<double>(v.y));
                if (v.x >= sinistraTitolo) cimaSottoTitolo = std::min(cimaSottoTitolo, static_cast<double>(v.y));
            }
        }
        EXPECT_GE(cimaSottoTitolo, fondoTitolo) << c.larghezza;
        // fyk + 0.075 x 123711.3 = 53,999.998 is the top of the law, drawn at
        // three quarters of the height where the title leaves that room.
        const double treQuarti = cy - 0.75 * c.altezza / 2;
        if (c.treQuarti) {
            EXPECT_NEAR(cima, treQuarti, 1.5) << c.larghezza;
        } else {
            EXPECT_GT(cima, treQuarti + 1) << c.larghezza;
        }
        EXPECT_EQ(r.Campioni.size(), 41u);
    }
}

// A report cell's picture with a long title: the title lies over no other
// text (the axis's name and unit, the labels of the curve) and the vertical
// axis stops below it.
TEST_F(DiagrammiMaterialiTest, TheTitleOfASmallPictureLiesOverNoAxisLabel) {
    suite::Impostazioni().NomiUnita[suite::Forza] = "KN";
    suite::Impostazioni().NomiUnita[suite::Lunghezza] = "m";
    a.Font.Dimensione = 14;
    struct Legge {
        const std::vector<double>* legge;
        const char* titolo;
        const char* primo;
        const char* ultimo;
    } leggi[] = {{&B450C, "B450C con incrud.", "", "fyk"}, {&C8, "C30/37", "fck,cil", "fct"}};
    // The report cell's picture, and larger ones.
    const std::pair<double, double> misure[] = {{295, 221}, {400, 300}, {1200, 900}};
    for (const Legge& l : leggi)
        for (const auto& [larghezza, altezza] : misure) {
            SCOPED_TRACE(std::string(l.titolo) + " " + std::to_string(larghezza));
            a.Legge = l.legge;
            a.Titolo = l.titolo;
            a.NomePrimo = l.primo;
            a.NomeUltimo = l.ultimo;
            a.LarghezzaDisegno = a.Larghezza = larghezza;
            a.AltezzaDisegno = a.Altezza = altezza;
            Disegna();
            struct Riquadro {
                double sinistra, cima, destra, fondo;
                std::string testo;
            };
            std::vector<Riquadro> testi;
            for (const Op& op : tela.operations()) {
                if (op.kind != Op::Text) continue;
                tela.setFont(op.font);
                const suite::Size m = tela.textExtent(op.text);
                testi.push_back({static_cast<double>(op.points[0].x), static_cast<double>(op.points[0].y),
                                 static_cast<double>(op.points[0].x + m.width),
                                 static_cast<double>(op.points[0].y + m.height), op.text});
            }
            const auto titolo = std::find_if(testi.begin(), testi.end(), [&](const Riquadro& r) { return r.testo == l.titolo; });
            ASSERT_NE(titolo, testi.end());
            ASSERT_GT(testi.size(), 4u);
            for (const Riquadro& r : testi) {
                if (&r == &*titolo) continue;
                const bool separati = r.destra <= titolo->sinistra || r.sinistra >= titolo->destra ||
                                      r.fondo <= titolo->cima || r.cima >= titolo->fondo;
                EXPECT_TRUE(separati) << r.testo;
            }
            // No line or arrow ends inside the title's box (the vertical
            // axis reaches up to it in a narrow picture).
            for (const Op& op : tela.operations()) {
                if (op.kind != Op::Line && op.kind != Op::Polygon) continue;
                for (const suite::Point& q : op.points) {
                    const bool dentro = q.x > titolo->sinistra && q.x < titolo->destra && q.y > titolo->cima &&
                                        q.y < titolo->fondo;
                    EXPECT_FALSE(dentro) << q.x << "," << q.y;
                }
            }
        }
}

TEST_F(DiagrammiMaterialiTest, PlacementsAndDegenerateLaws) {
    struct Caso {
        int collocazione;
        double x0, y0;
    };
    a.LarghezzaDisegno = 1000;
    a.AltezzaDisegno = 800;
    a.Larghezza = 400;
    a.Altezza = 300;
    for (const Caso& c : {Caso{1, 0, 0}, Caso{2, 0, 500}, Caso{3, 600, 0}, Caso{4, 600, 500}}) {
        a.Collocazione = c.collocazione;
        const RisultatoDiagramma r = Disegna();
        EXPECT_DOUBLE_EQ(r.X0, c.x0);
        EXPECT_DOUBLE_EQ(r.Y0, c.y0);
        EXPECT_DOUBLE_EQ(r.X1, c.x0 + 400);
        EXPECT_DOUBLE_EQ(r.Y1, c.y0 + 300);
    }
    // A law of zero stresses, a broken law and no law: the frame only.
    const std::vector<double> zero = {0, 1, 1, -0.01, 0, 0.01, 0};
    const std::vector<double> rotta = {0, 3, 1, 2};
    const std::vector<double> nan = {0, 1, 1, -0.01, std::nan(""), 0.01, 0};
    for (const std::vector<double>* l : {&zero, &rotta, &nan, static_cast<const std::vector<double>*>(nullptr)}) {
        a.Legge = l;
        a.Collocazione = 1;
        Disegna();
        EXPECT_EQ(SegmentiNeri(), 0);
        EXPECT_FALSE(std::any_of(tela.operations().begin(), tela.operations().end(),
                                 [](const Op& op) { return op.kind == Op::Text; }));
        EXPECT_FALSE(tela.operations().empty());
    }
}

}  // namespace
}  // namespace dorvan
