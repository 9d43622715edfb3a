// The longitudinal view on a recording canvas: device rules, faces and gaps,
// support blocks and axes, strand levels, tendons and their outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "kolv/geometry/ControllaAppoggi.h"
#include "kolv/views/DisegniInput.h"
#include "kolv/views/VistaLongitudinale.h"
#include "tests/foundation/Supporto.h"
#include "tests/kolv/geometry/geometria_helpers.h"
#include "tests/kolv/views/viste_test.h"

namespace kolv {
namespace {

using suite::DrawOp;

const ScrittoreLatiVisibili scriviLati = [](int n, std::span<const double> y, std::span<const double> z,
                                            std::span<const char> lati, double e, double f, std::vector<int>& v) {
    v = LatiVisibiliPoligono(n, y, z, lati, e, f);
};

class Longitudinale : public test::VistaRegistrata {
protected:
    void SetUp() override {
        test::VistaRegistrata::SetUp();
        TraveSuDueAppoggi();
        ProgettoKOLV& p = programma->progetto;
        p.NomeAppoggio[1] = "P1", p.NomeAppoggio[2] = "P2";
        auto& o = p.OpzioniVistaInput;
        for (auto& gruppi : o.Cavipretesi2) gruppi.fill(true);
        o.Griglia1 = false;
        Ricomponi();
    }
    void Ricomponi() {
        ControllaAppoggi(*programma);
        PoligoniGlobali(programma->progetto, programma->progetto.PosizioneSezioneLongitudinale, contorni, scriviLati);
    }
    void Disegna(int dispositivo) {
        canvas.clear();
        g.CodiceDispositivo = dispositivo;
        ContestoVisteInput c = Contesto();
        DisegnaVistaLongitudinale(grafico, c);
    }
    std::vector<DrawOp> Operazioni(auto&& filtro) const {
        std::vector<DrawOp> r;
        for (const DrawOp& op : canvas.operations())
            if (filtro(op)) r.push_back(op);
        return r;
    }
    std::vector<DrawOp> Blocchi() const {
        return Operazioni([](const DrawOp& op) {
            return op.kind == DrawOp::Rectangle && op.brush.color == suite::RGB(102, 102, 102) && !op.brush.clear &&
                   !op.brush.pattern;
        });
    }
    std::vector<DrawOp> Assi() const {
        // On screen a line also gets its end pixel: a line of its own.
        return Operazioni([](const DrawOp& op) {
            return op.kind == DrawOp::Line && op.pen.style == suite::PenStyle::DashDot &&
                   std::abs(op.points[1].y - op.points[0].y) > 1;
        });
    }
};

TEST_F(Longitudinale, WhatEachDeviceShows) {
    // Results background: concrete and support blocks only.
    for (const int d : {10, 12, 1010}) {
        Disegna(d);
        EXPECT_EQ(Blocchi().size(), 2u) << d;
        EXPECT_TRUE(Tipo(DrawOp::Text).empty()) << d;
        EXPECT_TRUE(Tipo(DrawOp::Line).empty()) << d;
        EXPECT_FALSE(Tipo(DrawOp::Rectangle).empty()) << d;
    }
    // Clipboard: no support axes or their names, no marker; the title box.
    Disegna(1004);
    EXPECT_TRUE(Assi().empty());
    EXPECT_EQ(Conta("P1"), 0);
    EXPECT_EQ(Conta("sezione Y=0.00"), 1);
    EXPECT_EQ(marcatori[1].Destra, marcatori[1].Sinistra);
    // Screen: axes with their names and the marker.
    Disegna(4);
    EXPECT_EQ(Assi().size(), 2u);
    EXPECT_EQ(Conta("P1"), 1);
    EXPECT_GT(marcatori[1].Destra, marcatori[1].Sinistra);
    // A negative plane: no blocks; the axes stay.
    programma->progetto.PosizioneSezioneLongitudinale = -1;
    Disegna(4);
    EXPECT_TRUE(Blocchi().empty());
    EXPECT_EQ(Assi().size(), 2u);
}

TEST_F(Longitudinale, SecondPhaseBlocksAreNarrowAgainstTheirNeighbours) {
    Disegna(4);
    const auto b = Blocchi();
    ASSERT_EQ(b.size(), 2u);
    // 0.012 x 1000 at a scale of one pixel per unit.
    EXPECT_NEAR(b[0].points[1].x - b[0].points[0].x, 12, 1.5);
    // A single support measures the model's length instead of a support
    // that does not exist.
    const std::vector<double> x{0, 300};
    EXPECT_DOUBLE_EQ(LarghezzaAppoggio(x, 1, 1, 1000), 12);
    const std::vector<double> tre{0, 0, 400, 1000};
    EXPECT_DOUBLE_EQ(LarghezzaAppoggio(tre, 3, 1, 1000), 4.8);
    EXPECT_DOUBLE_EQ(LarghezzaAppoggio(tre, 3, 2, 1000), 12);
    EXPECT_DOUBLE_EQ(LarghezzaAppoggio(tre, 3, 3, 1000), 7.2);
}

TEST_F(Longitudinale, FirstPhaseShowsTheSupportsOfEachBeam) {
    istante = 4;
    ProgettoKOLV& p = programma->progetto;
    p.SchemaFase1[1].Lengths[1] = 50, p.SchemaFase1[1].Lengths[6] = 50;
    Disegna(4);
    const auto b = Blocchi();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NEAR(b[0].points[1].x - b[0].points[0].x, 0.01 * 1000, 1.5);
    EXPECT_NEAR((b[0].points[0].x + b[0].points[1].x) / 2.0, 50 + 200, 1);
    EXPECT_EQ(Conta("Appoggio"), 2);
    EXPECT_EQ(Assi().size(), 2u);
}

TEST_F(Longitudinale, GapBetweenSegmentsIsClosedByATaperedFace) {
    ProgettoKOLV& p = programma->progetto;
    const auto facce = [&] {
        Ricomponi();
        Disegna(1004);
        return Tipo(DrawOp::Polygon).size();
    };
    test::SegmentoRettangolare(p, 1, 1, 0, 400, 30, 60);
    test::SegmentoRettangolare(p, 1, 2, 500, 1000, 30, 80);
    EXPECT_EQ(facce(), 1u);
    const auto q = Tipo(DrawOp::Polygon)[0];
    ASSERT_EQ(q.points.size(), 4u);
    // From the start of segment 2 (x 500) back to the end of segment 1 (400).
    EXPECT_EQ(q.points[0].x, 500 + 200);
    EXPECT_EQ(q.points[2].x, 400 + 200);
    // Tapered: 80 high on one side, 60 on the other.
    EXPECT_NE(std::abs(q.points[0].y - q.points[1].y), std::abs(q.points[2].y - q.points[3].y));
    // Touching segments: no extra face.
    p.XTrattoPref[1][2].Start = 400;
    EXPECT_EQ(facce(), 0u);
}

using Grafico = test::GraficoRegistrato;

TEST(PezziTrefoloLivello, FirstOccupiedHoleAtOrBeyondThePlane) {
    auto programma = std::make_unique<ProgrammaKOLV>();
    ProgettoKOLV& p = programma->progetto;
    p.LunghezzaPref[1] = 1000;
    MascheraTrefoli& m = p.MascheraTrefoliPref[1];
    m.NLivelliMaschera = 1, m.NForiLivello[1] = 4;
    // Holes given out of order: y' 10, -10, 5, -5 holding 3, 1, -2, 0.
    const double y[] = {10, -10, 5, -5};
    const int occ[] = {3, 1, -2, 0};
    for (int j = 1; j <= 4; ++j) m.XForo[1][j] = y[j - 1], p.LivelliTrefoli[1].Occupazione[1][j] = occ[j - 1];
    for (int g = 1; g <= 3; ++g) p.GruppoTrefoli[1][g].Straight = true;
    LivelloGruppoTrefoli& liv = p.LivelliTrefoli[1].Gruppi[2][1];
    liv.LeftSheathDistance = 50, liv.SheathLength = 100;
    p.GuaineSimmetriche[1] = true;
    int gruppo = 0;
    const auto pezzi = PezziTrefoloLivello(p, 1, 1, 0, gruppo);
    EXPECT_EQ(gruppo, 2);
    struct Atteso {
        double x1, x2;
        bool guaina;
    };
    const Atteso attesi[] = {{0, 50, false}, {50, 150, true}, {150, 850, false}, {850, 950, true}, {950, 1000, false}};
    ASSERT_EQ(pezzi.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(pezzi[k].X1, attesi[k].x1) << k;
        EXPECT_DOUBLE_EQ(pezzi[k].X2, attesi[k].x2) << k;
        EXPECT_EQ(pezzi[k].Guaina, attesi[k].guaina) << k;
    }
    // Both sheath lengths 0: bare pieces touching, the sheaths empty.
    liv.SheathLength = 0;
    const auto nudi = PezziTrefoloLivello(p, 1, 1, 0, gruppo);
    EXPECT_EQ(nudi[0].X2, nudi[2].X1);
    EXPECT_EQ(nudi[2].X2, nudi[4].X1);
    EXPECT_EQ(nudi[1].X1, nudi[1].X2);
    // A plane beyond every occupied hole: nothing; a plain strand at 10.
    EXPECT_TRUE(PezziTrefoloLivello(p, 1, 1, 11, gruppo).empty());
    EXPECT_EQ(gruppo, 0);
    const auto intero = PezziTrefoloLivello(p, 1, 1, 6, gruppo);
    EXPECT_EQ(gruppo, 3);
    ASSERT_EQ(intero.size(), 1u);
    EXPECT_EQ(intero[0].X2, 1000);
    // A deviated group is drawn along its deviation points, not per level.
    p.GruppoTrefoli[1][3].Straight = false;
    EXPECT_TRUE(PezziTrefoloLivello(p, 1, 1, 6, gruppo).empty());
}

TEST_F(Grafico, StrandLayLinesUnlessQuickDrawing) {
    // Ten pixels per unit: a strand of 1.39 is 13 pixels thick.
    g.ScalaX = 10, g.ScalaY = -10;
    g.ImpostaTrasformazione(0, 0, 100, 300);
    TipoTrefolo sagoma;
    sagoma.PerimetroTrefolo = 2, sagoma.PerimetroTrefolo3 = 6;  // pitch and run
    const auto righe = [&] {
        return std::count_if(canvas.operations().begin(), canvas.operations().end(),
                             [](const DrawOp& op) { return op.kind == DrawOp::Line; });
    };
    DisegnaTrefolo(g, sagoma, 1.39, false, 0, 10, 20, 10);
    // Lines starting before the piece: k = -2, -1; whole ones k = 0..7; the
    // ones stopped at its end k = 8..10.
    EXPECT_EQ(righe(), 2 + 8 + 3);
    EXPECT_EQ(Tipo(DrawOp::Polygon).size(), 3u);  // band, lit half, outline
    canvas.clear();
    DisegnaTrefolo(g, sagoma, 1.39, true, 0, 10, 20, 10);
    EXPECT_EQ(righe(), 0);
    // A piece of no length draws nothing; a thin strand only its axis.
    canvas.clear();
    DisegnaTrefolo(g, sagoma, 1.39, false, 5, 10, 5, 10);
    EXPECT_TRUE(canvas.operations().empty());
    g.ScalaX = 1, g.ScalaY = -1;
    g.ImpostaTrasformazione(0, 0, 100, 300);
    DisegnaTrefolo(g, sagoma, 1.39, false, 0, 10, 20, 10);
    EXPECT_EQ(righe(), 1);
    EXPECT_TRUE(Tipo(DrawOp::Polygon).empty());
}

TEST(DimensioneAncoraggio, SquareRootOfForceOverConcreteStrength) {
    EXPECT_NEAR(DimensioneAncoraggio(12, 1.39, 139500, 5500, 1, 1), std::sqrt(12 * 1.39 * 139500 / (0.35 * 5500)), 1e-12);
    EXPECT_NEAR(DimensioneAncoraggio(12, 1.39, 139500, 5500, 1, 1), 34.767, 1e-3);
    EXPECT_NEAR(DimensioneAncoraggio(12, 1.39, 139500, 0, 1, 1), 47.075, 1e-3);
    // In other units 3000 N/cm² becomes 3000 f / l².
    EXPECT_NEAR(DimensioneAncoraggio(1, 1, 3000, 0, 1, 10), std::sqrt(3000 / (0.35 * 30)), 1e-12);
}

TEST(PezziCavo, AboutSixCentimetresHalvesToEven) {
    EXPECT_EQ(PezziCavo(3, 1), 0);
    EXPECT_EQ(PezziCavo(9, 1), 2);
    EXPECT_EQ(PezziCavo(15, 1), 2);
    EXPECT_EQ(PezziCavo(90, 10), 2);
    EXPECT_EQ(PezziCavo(0, 1), 0);
}

class Cavo : public test::GraficoRegistrato {
protected:
    TracciatoVista Tracciato(std::initializer_list<Point3> punti) {
        TracciatoVista t;
        for (const Point3& p : punti) {
            ++t.N;
            t.X.push_back(p.X), t.Y.push_back(p.Y), t.Z.push_back(p.Z);
        }
        t.Diametro = 8, t.Ancoraggio = 20, t.Colore = suite::RGB(0, 0, 200);
        return t;
    }
    ContornoCavo contorno;
};

TEST_F(Cavo, OutlineRunsRoundTheEdgesAndThePlates) {
    const TracciatoVista t = Tracciato({{0, 0, 50}, {60, 0, 50}, {120, 0, 50}});
    DisegnaCavo(g, t, -10, 1, contorno);
    ASSERT_EQ(contorno.X.size(), 15u);
    // Upper edge at points 1..3, then the far plate, the lower edge back, the
    // near plate, and the first entry again.
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(contorno.X[j], 60.0 * j, 1e-9);
        EXPECT_DOUBLE_EQ(contorno.Y[j], 54);
    }
    EXPECT_DOUBLE_EQ(contorno.X[3], 120);  // upper front corner of the far plate
    EXPECT_DOUBLE_EQ(contorno.Y[3], 60);   // S = max(1.5 x 8, 20) = 20
    EXPECT_DOUBLE_EQ(contorno.X[4], 125);  // S / 4 outside
    EXPECT_DOUBLE_EQ(contorno.X[7], 120);  // lower corner of point 3
    EXPECT_DOUBLE_EQ(contorno.Y[7], 46);
    EXPECT_NEAR(contorno.X[9], 0, 1e-9);     // lower corner of point 1
    EXPECT_DOUBLE_EQ(contorno.X[10], 0);   // lower front corner of the near plate
    EXPECT_DOUBLE_EQ(contorno.Y[10], 40);
    EXPECT_DOUBLE_EQ(contorno.X[11], -5);
    EXPECT_DOUBLE_EQ(contorno.X[14], contorno.X[0]);
    EXPECT_DOUBLE_EQ(contorno.Y[14], contorno.Y[0]);
}

TEST_F(Cavo, SegmentsAreCutAtThePlane) {
    // From y = -20 to y = 20 across the plane at 0: the front half is moved
    // to the plane, so the duct starts at x = 50.
    DisegnaCavo(g, Tracciato({{0, -20, 50}, {100, 20, 50}}), 0, 1, contorno);
    EXPECT_DOUBLE_EQ(contorno.X[0], 50);
    // Wholly in front: nothing drawn, the outline as it was.
    canvas.clear();
    ContornoCavo prima = contorno;
    DisegnaCavo(g, Tracciato({{0, -20, 50}, {100, -10, 50}}), 0, 1, contorno);
    EXPECT_TRUE(canvas.operations().empty());
    EXPECT_EQ(contorno.X, prima.X);
    // A vertical segment and one 3 long are never drawn; 9 long is.
    for (const double dx : {0.0, 3.0}) {
        canvas.clear();
        DisegnaCavo(g, Tracciato({{10, -20, 50}, {10 + dx, -20, 90}}), -30, 1, contorno);
        EXPECT_EQ(Tipo(DrawOp::Polygon).size(), 2u) << dx;  // the two plates only
    }
    canvas.clear();
    DisegnaCavo(g, Tracciato({{10, -20, 50}, {19, -20, 50}}), -30, 1, contorno);
    EXPECT_GT(Tipo(DrawOp::Polygon).size(), 2u);
}

TEST_F(Longitudinale, TendonsOfSetBAreDrawnFromTheSecondPhaseWithTheirColours) {
    ProgettoKOLV& p = programma->progetto;
    programma->impostazioni.ColoriKOLV.Tendons[1] = suite::RGB(200, 0, 0);
    p.NCaviB = 11;
    for (int k = 1; k <= 11; ++k) {
        p.TracciatoCavoB[k].N = 2;
        p.TracciatoCavoB[k].Points[1] = {0, k == 11 ? 0.0 : -50.0, 20};
        p.TracciatoCavoB[k].Points[2] = {1000, k == 11 ? 0.0 : -50.0, 20};
        p.CavoB[k].DuctDiameter = 20, p.CavoB[k].Strands = 7, p.CavoB[k].Area = 1.39;
    }
    istante = 4;
    Disegna(4);
    ASSERT_EQ(cavi.B.size(), 12u);
    EXPECT_TRUE(cavi.B[11].X.empty());
    istante = 5;
    Disegna(4);
    // Tendons 1..10 lie in front of the plane: their outlines are sized but
    // nothing is written into them.
    ASSERT_EQ(cavi.B[1].X.size(), 13u);
    EXPECT_TRUE(std::all_of(cavi.B[1].X.begin(), cavi.B[1].X.end(), [](double x) { return x == 0; }));
    ASSERT_EQ(cavi.B[11].X.size(), 13u);
    EXPECT_NEAR(cavi.B[11].X[0], 0, 1e-9);
    // Tendon 11 in the colour of tendon 1.
    const auto corpo = Operazioni([](const DrawOp& op) {
        return op.kind == DrawOp::Polygon && op.brush.color == suite::RGB(200, 0, 0);
    });
    EXPECT_FALSE(corpo.empty());
}

}  // namespace
}  // namespace kolv
