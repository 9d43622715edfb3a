// Symbols, prisms, load arrows, labels, legend boxes and the inverting feedback
// of the slab drawings, on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "foundation/Canvas.h"
#include "wolb/drawing/SimboliWOLB.h"

namespace wolb {
namespace {

constexpr double piSimboli = std::numbers::pi;

struct BancoSimboli {
    ProgrammaWOLB programma;
    suite::GrafA grafica;
    suite::RecordingCanvas canvas;
    VisteWOLB viste{programma, grafica};
    SimboliWOLB simboli{viste};

    explicit BancoSimboli(double rotX = 0, double rotZ = 0) {
        grafica.ImpostaCanvas(canvas);
        grafica.AbilitaDisegno(1);
        grafica.CodiceDispositivo = 1004;  // a picture: no end pixels after lines
        programma.progetto.RotazioneXVista[0] = rotX;
        programma.progetto.RotazioneZVista[0] = rotZ;
        viste.ImpostaVista(0);
        grafica.ImpostaTrasformazione(0, 0, 300, 200);
        simboli.LarghezzaDisegno = 600;
        simboli.AltezzaDisegno = 400;
    }
    std::vector<suite::DrawOp> Operazioni(suite::DrawOp::Kind k) const {
        std::vector<suite::DrawOp> r;
        for (const auto& op : canvas.operations())
            if (op.kind == k) r.push_back(op);
        return r;
    }
};

TEST(Simboli, ColourIndexAndTextOrientation) {
    for (const auto& [n, atteso] : {std::pair{1, 1}, {16, 16}, {17, 1}, {32, 16}, {33, 1}}) EXPECT_EQ(IndiceColore(n), atteso);
    BancoSimboli b;
    const double t = 100 * piSimboli / 180;
    const auto r = b.simboli.OrientaTesto(0, 0, std::cos(t), std::sin(t));
    EXPECT_EQ(b.canvas.font().escapement, -800);
    EXPECT_NEAR(r[0], std::cos(t), 1e-12);
    EXPECT_NEAR(r[3], std::sin(t - piSimboli), 1e-12);
    b.simboli.OrientaTesto(0, 0, 1, 1);
    EXPECT_EQ(b.canvas.font().escapement, 450);
}

TEST(Simboli, VisibleSidesAndPaintingOrder) {
    // A counter-clockwise unit square seen from -y (plan rotation 0): only the
    // front side (bottom edge, side 1) faces the viewer.
    const double x[] = {0, 0, 1, 1, 0}, y[] = {0, 0, 0, 1, 1};
    std::vector<int> ordine;
    OrdineFacceVisibili(4, x, y, 0, -1, ordine);
    EXPECT_EQ(ordine[1], 1);
    EXPECT_EQ(ordine[2] + ordine[3] + ordine[4], 0);
    // Seen from -x (rotation pi/2): the left side (4, from (0, 1) to (0, 0)).
    OrdineFacceVisibili(4, x, y, -1, 0, ordine);
    EXPECT_EQ(ordine[4], 4);
    EXPECT_EQ(ordine[1] + ordine[2] + ordine[3], 0);
    EXPECT_EQ(ValoreInPosizione(8, {1, 2, 3, 5}), 3);
    EXPECT_EQ(ValoreInPosizione(3, {1, 2, 3, 5}), 2);
    EXPECT_EQ(ValoreInPosizione(9, {1, 2, 3, 5}), 0);
}

TEST(Simboli, PrismHidesBridgesAndFlattensInPlan) {
    // A square 0..10 with a square hole 4..6 joined by the bridge (10,5)-(6,5).
    const double x[] = {0, 0, 10, 10, 6, 6, 4, 4, 6, 6, 10, 10, 0};
    const double y[] = {0, 0, 0, 5, 5, 4, 4, 6, 6, 5, 5, 10, 10};
    BancoSimboli b(-piSimboli / 4, 0.3);
    b.simboli.DisegnaPrisma(12, x, y, 0, 2, 0, 0, 0, 0, 0, 0, 0x808080);
    const suite::PointD p1 = b.viste.ProiettaSchermo(10, 5, 2), p2 = b.viste.ProiettaSchermo(6, 5, 2);
    const suite::Point a{static_cast<int>(std::nearbyint(p1.x)), static_cast<int>(std::nearbyint(p1.y))};
    const suite::Point c{static_cast<int>(std::nearbyint(p2.x)), static_cast<int>(std::nearbyint(p2.y))};
    const auto linee = b.Operazioni(suite::DrawOp::Line);
    EXPECT_EQ(linee.size(), 10u);  // the twelve sides less the two bridge sides
    for (const auto& op : linee) {
        const bool ponte = (op.points[0] == a && op.points[1] == c) || (op.points[0] == c && op.points[1] == a);
        EXPECT_FALSE(ponte);
    }
    for (const auto& op : b.Operazioni(suite::DrawOp::Polygon)) {
        if (op.points.size() != 4) continue;
        for (int k = 0; k < 4; ++k) {
            const auto& u = op.points[k];
            const auto& v = op.points[(k + 1) % 4];
            EXPECT_FALSE((u == a && v == c) || (u == c && v == a));
        }
    }

    // In plan view a side face projects onto its own side: zero area.
    BancoSimboli piano;
    const double qx[] = {0, 0, 10, 10, 0}, qy[] = {0, 0, 0, 10, 10};
    piano.simboli.DisegnaPrisma(4, qx, qy, 0, 5, 0, 0, 0, 0, 0, 2, 0x808080);
    int facce = 0;
    for (const auto& op : piano.Operazioni(suite::DrawOp::Polygon)) {
        if (op.brush.clear != true) continue;
        ++facce;
        double area = 0;
        for (std::size_t k = 0; k < op.points.size(); ++k) {
            const auto& u = op.points[k];
            const auto& v = op.points[(k + 1) % op.points.size()];
            area += double(u.x) * v.y - double(v.x) * u.y;
        }
        EXPECT_EQ(area, 0);
    }
    EXPECT_GT(facce, 0);
    EXPECT_EQ(piano.Operazioni(suite::DrawOp::Ellipse).size(), 1u);  // the marked vertex
}

TEST(Simboli, SpringPiecesAndRestraintPyramid) {
    BancoSimboli b(-piSimboli / 4, 0.3);
    b.viste.ImpostaTolleranze(300, 400);  // DimGraficaMedia 2.5: e = 5
    b.simboli.SimboloMolla(1, 0, 0, 0);
    EXPECT_EQ(b.Operazioni(suite::DrawOp::Line).size(), 48u);
    b.canvas.clear();
    b.simboli.SimboloMolla(2, 0, 0, 0);
    EXPECT_EQ(b.Operazioni(suite::DrawOp::Line).size(), 32u);

    // Front view: pixel y follows -z; the pyramid's base lies 2a = 1.6 e below the node.
    BancoSimboli f(-piSimboli / 2, 0);
    f.grafica.ScalaX = 10;
    f.grafica.ScalaY = -10;
    f.grafica.ImpostaTrasformazione(0, 0, 300, 200);
    f.viste.ImpostaTolleranze(300, 400);
    f.simboli.SimboloVincoloVerticale(false, 0, 0, 0);
    const auto facce = f.Operazioni(suite::DrawOp::Polygon);
    ASSERT_EQ(facce.size(), 4u);
    for (const auto& op : facce) {
        EXPECT_EQ(op.points[0].y, 200);
        EXPECT_EQ(op.points[1].y, 200 + 80);  // 1.6 x 5 x 10 pixels
    }
}

TEST(Simboli, GridOnlyInsideTheVisibleWindowAndRestraintPlate) {
    BancoSimboli b;  // plan view, world (0, 0) at pixel (300, 200), 600 x 400 pixels
    b.programma.opzioni.PassoGriglia = 100;
    // Lines x = -400 .. 400 (pixels -100 .. 700) and y = -300 .. 300 (pixels
    // 500 .. -100): x = +-400 and y = +-300 miss the window.
    b.simboli.DisegnaGriglia(-400, -300, 400, 300);
    const auto linee = b.Operazioni(suite::DrawOp::Line);
    const auto testi = b.Operazioni(suite::DrawOp::Text);
    EXPECT_EQ(linee.size(), 7u + 5u);
    EXPECT_EQ(testi.size(), linee.size());
    for (const auto& t : testi) {
        EXPECT_NE(t.text, "400");
        EXPECT_NE(t.text, "-400");
    }

    b.canvas.clear();
    b.viste.ImpostaTolleranze(300, 400);   // e = 5
    b.simboli.SimboloVincoloRotazione(-3, 0, 0, 0);
    const auto piastra = b.Operazioni(suite::DrawOp::Polygon);
    ASSERT_EQ(piastra.size(), 1u);
    ASSERT_EQ(piastra[0].points.size(), 12u);
    int xmax = -1000, ymin = 1000;
    for (const auto& p : piastra[0].points) xmax = std::max(xmax, p.x), ymin = std::min(ymin, p.y);
    EXPECT_NEAR(xmax, 300 + 7.5, 0.5);   // arms along x reach 1.5 e
    EXPECT_NEAR(ymin, 200 - 7.5, 0.5);

    b.canvas.clear();
    const double ex[] = {0, 0, 1, 2, 2, 2, 1, 0, 0}, ey[] = {0, 0, 0, 0, 1, 2, 2, 2, 1};
    b.simboli.DisegnaCaricoVariabile(8, ex, ey, {1, 2, 3, 4}, 1, 0, 0x00FF00);
    EXPECT_EQ(b.Operazioni(suite::DrawOp::Line).size(), 8u);
}

// However close the grid lines fall on the screen (a fine step, a slanted
// view), the numbers of neighbouring lines, running along them, stand a
// number's height apart across them; the lines through 0 keep theirs.
TEST(Simboli, GridNumbersNeverOverlap) {
    for (const auto& [rotX, rotZ] : {std::pair{0.0, 0.0}, std::pair{-1.1, 0.6}}) {
        for (const double passo : {100.0, 10.0, 4.0}) {
            BancoSimboli b(rotX, rotZ);  // one pixel per unit
            b.programma.opzioni.PassoGriglia = passo;
            const double h = -b.grafica.MisuraTesto("0").y;
            b.simboli.DisegnaGriglia(-100, -80, 100, 80);
            std::map<int, std::vector<double>> traverso;  // per direction, the place across the lines
            int zeri = 0;
            for (const auto& t : b.Operazioni(suite::DrawOp::Text)) {
                const double a = t.font.escapement * piSimboli / 1800;
                traverso[t.font.escapement].push_back(t.points[0].x * std::sin(a) + t.points[0].y * std::cos(a));
                zeri += t.text == "0";
            }
            EXPECT_EQ(zeri, 2) << rotX << " " << passo;
            EXPECT_EQ(traverso.size(), 2u) << rotX << " " << passo;
            for (auto& [direzione, v] : traverso) {
                std::sort(v.begin(), v.end());
                for (std::size_t k = 1; k < v.size(); ++k)
                    EXPECT_GE(v[k] - v[k - 1], h - 1) << rotX << " " << passo << " " << direzione;
            }
        }
    }
    // The lines x = -100 and y = -100 start at the grid's corner: one number there.
    BancoSimboli b;
    b.programma.opzioni.PassoGriglia = 100;
    b.simboli.DisegnaGriglia(-100, -100, 100, 100);
    int nellAngolo = 0;
    for (const auto& t : b.Operazioni(suite::DrawOp::Text)) nellAngolo += t.text == "-100";
    EXPECT_EQ(nellAngolo, 1);
}

TEST(Simboli3D, ArrowBelowItsPointMomentAndZero) {
    BancoSimboli b(-piSimboli / 2, 0);
    b.grafica.ScalaX = 10;
    b.grafica.ScalaY = -10;
    b.grafica.ImpostaTrasformazione(0, 0, 300, 200);
    b.viste.ImpostaTolleranze(300, 400);  // a = 2.5 with load scale 1
    const double a = 2.5;
    std::array<double, 3> fine{7, 7, 7};
    EXPECT_FALSE(b.simboli.DisegnaFreccia3D(1, 2, 3, 0, 2, 0.1, fine));
    b.simboli.DisegnaMomento3D(1, 2, 3, 0, 1, 0);
    EXPECT_TRUE(b.canvas.operations().empty());
    EXPECT_EQ(fine[2], 7);

    ASSERT_TRUE(b.simboli.DisegnaFreccia3D(0, 0, 3, 4, 2, 0.1, fine));
    EXPECT_NEAR(fine[2], 3 - 3 * a - 8, 1e-12);   // shaft of 4 x 2 below a head of 2a
    int minimo = 1 << 30, massimo = -(1 << 30);
    for (const auto& op : b.canvas.operations())
        for (const auto& p : op.points) {
            minimo = std::min(minimo, p.y);
            massimo = std::max(massimo, p.y);
        }
    // Pixel y = 200 - 10 z: the apex at z = 3 - a, the shaft's end at fine.
    EXPECT_EQ(minimo, static_cast<int>(std::nearbyint(200 - 10 * (3 - a))));
    EXPECT_EQ(massimo, static_cast<int>(std::nearbyint(200 - 10 * fine[2])));

    b.canvas.clear();
    b.simboli.DisegnaMomento3D(0, 0, 0, -5, 1, 0);
    EXPECT_EQ(b.Operazioni(suite::DrawOp::Line).size(), 8u);
    EXPECT_EQ(b.Operazioni(suite::DrawOp::Polygon).size(), 6u);
}

TEST(Etichette, OutlinePointsAndLeader) {
    BancoSimboli b;
    Sagoma s;
    const std::vector<std::string> una{"Z1"};
    b.simboli.DisegnaEtichetta(una, 100, 100, 300, 100, 0, s);
    EXPECT_EQ(s.NumPunti, 5);
    const suite::Size m = b.canvas.textExtent("Z1");
    // Centred on (100, 100): the box runs w wide and h high around it.
    EXPECT_NEAR(s.X[0], 100 - m.width / 2.0, 1e-9);
    EXPECT_NEAR(s.Y[0], 100 - std::abs(m.height) / 2.0, 1e-9);
    EXPECT_EQ(s.X[4], s.X[0]);
    const auto linee = b.Operazioni(suite::DrawOp::Line);
    ASSERT_EQ(linee.size(), 1u);
    // The leader starts on the right edge of the box, not at the centre.
    EXPECT_EQ(linee[0].points[0].x, static_cast<int>(std::nearbyint(100 + m.width / 2.0)));
    EXPECT_EQ(linee[0].points[1].x, 300);

    b.canvas.clear();
    const std::vector<std::string> cinque{"a", "bb", "ccc", "dd", "e"};
    b.simboli.DisegnaEtichetta(cinque, 100, 100, 101, 101, 0.3, s);
    EXPECT_EQ(s.NumPunti, 17);
    EXPECT_EQ(b.Operazioni(suite::DrawOp::Text).size(), 5u);
    const auto dentro = b.Operazioni(suite::DrawOp::Line);
    ASSERT_EQ(dentro.size(), 1u);
    EXPECT_EQ(dentro[0].points[0], (suite::Point{100, 100}));
    EXPECT_EQ(b.canvas.font().escapement, 0);
}

TEST(Legende, LayoutPlacementsAndMarkers) {
    BancoSimboli b;
    const std::vector<std::string> nomi{"", "Permanenti", "Neve", "Vento"};
    std::array<int, 17> colori{};
    for (int k = 1; k <= 16; ++k) colori[k] = 0x010101 * k;
    const bool visibili[] = {false, true, false, true};
    const Riquadro r = b.simboli.DisegnaLegenda(3, nomi, colori, visibili, 0, 0, 4);
    double w = 0, h = 0;
    for (const auto& t : {std::string("H"), nomi[1], nomi[2], nomi[3]}) {
        const suite::Size m = b.canvas.textExtent(t);
        w = std::max(w, double(std::abs(m.width)));
        h = std::max(h, double(std::abs(m.height)));
    }
    const int q = static_cast<int>(std::nearbyint(h));  // pixel ratio -1
    EXPECT_EQ(r.Destra - r.Sinistra, static_cast<int>(w) + q + 11);
    EXPECT_EQ(r.Basso - r.Alto, static_cast<int>(3 * h) + 12);
    EXPECT_EQ(r.Destra, 600);
    EXPECT_EQ(r.Basso, 400);

    const auto rettangoli = b.Operazioni(suite::DrawOp::Rectangle);
    ASSERT_GE(rettangoli.size(), 4u);
    EXPECT_EQ(rettangoli[0].points[0], (suite::Point{r.Sinistra + 3, r.Alto + 3}));
    EXPECT_EQ(rettangoli[0].brush.color, 0xFF0000u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rettangoli[1 + i].points[0], (suite::Point{r.Sinistra + i, r.Alto + i}));
        EXPECT_TRUE(rettangoli[1 + i].brush.clear);
    }
    EXPECT_EQ(rettangoli[3].pen.color, 0u);
    const auto testi = b.Operazioni(suite::DrawOp::Text);
    ASSERT_EQ(testi.size(), 3u);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(testi[k - 1].text, nomi[k]);
    const auto cerchi = b.Operazioni(suite::DrawOp::Ellipse);
    ASSERT_EQ(cerchi.size(), 2u);  // lines 1 and 3 visible
    const int mx = r.Sinistra + static_cast<int>(std::nearbyint(q / 2.0)) + 3;
    const int my = r.Alto + 9 + static_cast<int>(std::nearbyint(2.5 * h));
    const int rr = static_cast<int>(std::nearbyint(q / 5.0));
    EXPECT_EQ(cerchi[1].points[0], (suite::Point{mx - rr, my - rr}));
    EXPECT_EQ(cerchi[1].brush.color, static_cast<suite::Colore>(colori[3]));
    EXPECT_EQ(rettangoli.size(), 5u);  // line 2's empty square

    for (const auto& [pos, sx, sy] : {std::tuple{1, 0, 0}, {2, 0, 400 - r.Basso + r.Alto}, {3, 600 - r.Destra + r.Sinistra, 0}}) {
        const Riquadro p = b.simboli.DisegnaLegenda(3, nomi, colori, visibili, 0, 0, pos);
        EXPECT_EQ(p.Sinistra, sx);
        EXPECT_EQ(p.Alto, sy);
    }
    const Riquadro ancorato = b.simboli.DisegnaLegenda(3, nomi, colori, visibili, 10.4, -20.6, 0);
    EXPECT_EQ(ancorato.Sinistra, 310);
    EXPECT_EQ(ancorato.Alto, 221);

    // A single choice: a row that cannot be chosen is grey, the first one
    // like any other; the chosen row has the one filled circle.
    const std::array<std::array<bool, 4>, 2> casi = {{{true, false, true, true}, {false, true, true, true}}};
    for (const auto& abilitate : casi) {
        b.canvas.clear();
        b.simboli.DisegnaLegendaScelta(3, nomi, colori, abilitate, 2, 0, 0, 1);
        const auto scelte = b.Operazioni(suite::DrawOp::Text);
        ASSERT_EQ(scelte.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(scelte[k].font.color, abilitate[k] ? 0u : 0xC0C0C0u) << k;
        EXPECT_EQ(b.Operazioni(suite::DrawOp::Ellipse).size(), 1u);
    }
}

// The markers of a legend are sized from the legend's text, which keeps its
// point size on paper: a page at 600 dpi shows them as the screen at 96 does,
// within the whole pixel the screen rounds them to.
TEST(Legende, MarkersKeepTheirScreenSizeOnAPrinterPage) {
    const std::vector<std::string> nomi{"", "Permanenti", "Neve", "Vento"};
    std::array<int, 17> colori{};
    const bool visibili[] = {false, true, false, true};
    const auto larghezze = [&](double dpi) {
        BancoSimboli b;
        suite::RecordingCanvas carta(dpi, dpi);
        b.grafica.ImpostaCanvas(carta);
        b.grafica.NomeFont("Arial");
        b.grafica.DimensioneFont(8);
        b.simboli.DisegnaLegenda(3, nomi, colori, visibili, 0, 0, 1);
        // The markers: the filled circles and the empty square, after the
        // title strip and the three frames.
        std::vector<double> pollici;
        int rettangoli = 0;
        // A circle's box takes one pixel beyond its diameter.
        for (const suite::DrawOp& op : carta.operations())
            if (op.kind == suite::DrawOp::Ellipse)
                pollici.push_back((op.points[1].x - op.points[0].x - 1) / dpi);
            else if (op.kind == suite::DrawOp::Rectangle && ++rettangoli > 4)
                pollici.push_back((op.points[1].x - op.points[0].x) / dpi);
        return pollici;
    };
    const std::vector<double> schermo = larghezze(96), carta = larghezze(600);
    ASSERT_EQ(schermo.size(), 3u);
    ASSERT_EQ(carta.size(), schermo.size());
    for (std::size_t i = 0; i < carta.size(); ++i) EXPECT_NEAR(carta[i], schermo[i], 1.0 / 96 + 1.0 / 600) << i;
}

}  // namespace
}  // namespace wolb
