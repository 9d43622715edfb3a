/*
 * Checks the drawing, dimension, label and selection helpers of the input and results views
 * against values worked out by hand. The drawing tests call a helper on a recording canvas, filter
 * the recorded operations by kind with Tipo and compare pixels, colours and pen modes. Unless a
 * test sets its own scale, world point (x, z) falls on pixel (200 + x, 450 - z), one pixel per
 * unit. Operations pile up on the canvas, so a test that draws again and counts afresh clears it
 * first. Outline, selection and label arrays are filled from index 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "disegno_test.h"
#include "foundation/Messaggi.h"
#include "kolv/views/DisegniInput.h"
#include "kolv/views/QuoteVisteInput.h"
#include "kolv/views/SelezioneInput.h"

namespace kolv {
namespace {

using suite::DrawOp;

using AiutiViste = test::GraficoRegistrato;

// Counts beeps by putting itself in place as the message receiver for as long as it lives. Declare
// it before the call to be watched. The destructor sets null and does not put back an earlier
// receiver, so two of these must not be nested.
class Beep : public suite::InterfacciaMessaggi {
public:
    Beep() { suite::ImpostaMessaggi(this); }
    ~Beep() override { suite::ImpostaMessaggi(nullptr); }
    void Bip() override { ++bip; }
    // Message boxes are answered with 0 and not counted, so bip tells of beeps alone.
    int Messaggio(suite::IconaMessaggio, std::string_view, int, int, std::string_view) override { return 0; }
    int bip = 0;
};

TEST(DisegnaGriglia, DotsPerGridStep) {
    struct Caso {
        int pixel, punti;
    };
    // The count grows more slowly than the step at the wide end: 10 pixels give 3 dots and 40 give
    // 10, but 100 give only 15. The pairs 4 and 5, and 40 and 41, pin the rounding on both sides
    // of a step.
    for (const Caso c : {Caso{4, 1}, Caso{5, 2}, Caso{8, 2}, Caso{10, 3}, Caso{16, 4}, Caso{40, 10}, Caso{41, 10},
                         Caso{100, 15}})
        EXPECT_EQ(PuntiReticoloGriglia(c.pixel), c.punti) << c.pixel;
}

TEST_F(AiutiViste, GridLineOnTheDeviceEdgeIsNotDrawn) {
    // x = -200 falls on pixel 0, x = -100 and 0 inside.
    DisegnaGriglia(grafico, {-200, 0, 0, 100, 100}, false);
    // A line is vertical when both its ends share a pixel column; the horizontal grid lines are
    // left out. The window's right end, x = 0, is still drawn at pixel 200, because it is not on
    // the device's edge.
    std::vector<int> verticali;
    for (const DrawOp& op : Tipo(DrawOp::Line))
        if (op.points[0].x == op.points[1].x) verticali.push_back(op.points[0].x);
    EXPECT_EQ(verticali, (std::vector<int>{100, 200}));
}

// However close the grid lines (a small window, a fine step), the numbers of
// neighbouring lines stand a number's height apart across the lines, and the
// lines through 0 keep theirs.
TEST_F(AiutiViste, GridNumbersNeverOverlap) {
    // Text heights come out negative in world units, since z grows upwards and pixels downwards;
    // the sign is turned to get a usable distance.
    const double h = -g.MisuraTesto("0").y;
    for (const double passo : {100.0, 20.0, 10.0, 4.0, 1.0}) {  // one pixel per unit
        canvas.clear();
        DisegnaGriglia(grafico, {-200, -150, 200, 150, passo}, false);
        std::vector<int> lungoX, lungoY;  // where the numbers stand across their lines
        int zeri = 0;
        for (const DrawOp& t : Tipo(DrawOp::Text)) {
            // Turned text belongs to the vertical lines, so its spacing is measured along x;
            // upright text belongs to the horizontal ones and is measured along y.
            if (t.font.escapement != 0) lungoX.push_back(t.points[0].x);
            else lungoY.push_back(t.points[0].y);
            // The number's text ends with a space, so the comparison needs it too. One zero is
            // expected for each axis, at every step.
            zeri += t.text == "0 ";
        }
        EXPECT_EQ(zeri, 2) << passo;
        for (std::vector<int>* v : {&lungoX, &lungoY}) {
            std::sort(v->begin(), v->end());
            // Starting from the second number keeps the subtraction within the vector, and a list
            // with fewer than two numbers passes.
            for (std::size_t k = 1; k < v->size(); ++k) EXPECT_GE((*v)[k] - (*v)[k - 1], h) << passo;
        }
        // Roomy: every line inside the window (x = -200 lies on its edge) keeps its number.
        if (passo >= h + 2) {
            // The window is 400 wide. A step of 100 gives five lines from -200 to 200, less the
            // one on the edge: 4, which is 400 / 100.
            EXPECT_EQ(lungoX.size(), 400 / static_cast<std::size_t>(passo)) << passo;
        }
    }
}

TEST_F(AiutiViste, LabelOutlinesHaveThreePointsPerLinePlusTwo) {
    ContornoEtichetta c;
    // The label point is (10, 20) and the displacement (30, 40), hence the centre (40, 60)
    // expected below. Two lines of text give 3 * 2 + 2 = 8 outline points, the last equal to the
    // first.
    DisegnaEtichette(g, {"AB", "CDEF"}, 0, 10, 20, 30, 40, suite::Bianco, c);
    ASSERT_EQ(c.N, 8);
    EXPECT_EQ(c.X[1], c.X[8]);
    EXPECT_EQ(c.Y[1], c.Y[8]);
    // Centred on the label point; as wide as the longer line, as high as both.
    const auto [xmin, xmax] = std::minmax_element(c.X.begin() + 1, c.X.begin() + 9);
    const auto [ymin, ymax] = std::minmax_element(c.Y.begin() + 1, c.Y.begin() + 9);
    const suite::PointD a = g.MisuraTesto("AB"), b = g.MisuraTesto("CDEF");
    EXPECT_DOUBLE_EQ(*xmax - *xmin, b.x);
    EXPECT_DOUBLE_EQ(*ymax - *ymin, -(a.y + b.y));
    EXPECT_DOUBLE_EQ((*xmin + *xmax) / 2, 40);
    EXPECT_DOUBLE_EQ((*ymin + *ymax) / 2, 60);
}

TEST_F(AiutiViste, FramedValueBoxPlacementAndMarks) {
    const double h = -g.MisuraTesto("H").y;
    const double w = g.MisuraTesto("Mmax=12.5").x;
    // Side of the mark drawn beside each line: the text height corrected by the pixel ratio and
    // rounded to whole pixels. It enters the box width together with the longest text and 11
    // pixels of margins.
    const double q = std::round(h / std::abs(g.RapportoPixel));
    const std::vector<RigaRiquadro> righe{{"Mmax=12.5", suite::RGB(255, 0, 0), true}, {"t=0", suite::RGB(0, 0, 255), false}};
    // Placement 4 sets the box's right and bottom edges on the pixel point (500, 400); the world
    // point (0, 0) plays no part.
    const BoxPixel b = RiquadroEtichetta(g, righe, 1, 4, 0, 0, 500, 400);
    EXPECT_DOUBLE_EQ(b.Destra, 500);
    EXPECT_DOUBLE_EQ(b.Basso, 400);
    EXPECT_DOUBLE_EQ(b.Destra - b.Sinistra, w + q + 11);
    EXPECT_DOUBLE_EQ(b.Basso - b.Alto, 2 * h + 12);
    const auto testi = Tipo(DrawOp::Text);
    ASSERT_EQ(testi.size(), 2u);
    EXPECT_EQ(testi[1].font.color, suite::RGB(192, 192, 192));  // inactive line in silver
    // The line below the highlighted one is text on the box, not on a bar of
    // the highlight's colour.
    for (const DrawOp& t : testi) EXPECT_TRUE(t.brush.clear) << t.text;
    const auto marchi = Tipo(DrawOp::Polygon);
    ASSERT_EQ(marchi.size(), 2u);
    EXPECT_EQ(marchi[0].brush.color, suite::RGB(255, 0, 0));  // highlighted: filled in its colour
    EXPECT_TRUE(marchi[1].brush.clear);
    // Placement 0 puts the top-left corner at the world point's pixel.
    const BoxPixel c = RiquadroEtichetta(g, righe, 0, 0, 10, 20, 0, 0);
    EXPECT_DOUBLE_EQ(c.Sinistra, 210);
    EXPECT_DOUBLE_EQ(c.Alto, 430);
    // No lines: an empty box at the corner, nothing drawn.
    canvas.clear();
    const BoxPixel v = RiquadroEtichetta(g, {}, 0, 1, 0, 0, 50, 60);
    EXPECT_DOUBLE_EQ(v.Destra, 50);
    EXPECT_DOUBLE_EQ(v.Basso, 60);
    EXPECT_TRUE(canvas.operations().empty());
}

// The marks of a legend box are sized from the legend's text, which keeps its
// point size on paper: a page at 600 dpi shows them as the screen at 96 does,
// within the whole pixel the screen rounds them to.
TEST(RiquadroEtichettaSuCarta, LegendMarksKeepTheirScreenSizeOnAPrinterPage) {
    const std::vector<RigaRiquadro> righe{{"Mmax=12.5", suite::RGB(255, 0, 0), true}, {"t=0", suite::RGB(0, 0, 255), true}};
    // Draws the same legend on a fresh canvas of the given resolution and returns the width of
    // each mark in inches, so that screen and paper can be compared directly.
    const auto larghezze = [&](double dpi) {
        suite::RecordingCanvas c(dpi, dpi);
        suite::GrafA g;
        g.ImpostaCanvas(c);
        g.NomeFont("Arial");
        g.DimensioneFont(7);
        RiquadroEtichetta(g, righe, 1, 1, 0, 0, 10, 10);
        std::vector<double> pollici;
        for (const DrawOp& op : c.operations()) {
            if (op.kind != DrawOp::Polygon) continue;
            const auto [sx, dx] = std::minmax_element(op.points.begin(), op.points.end(),
                                                      [](const suite::Point& a, const suite::Point& b) { return a.x < b.x; });
            pollici.push_back((dx->x - sx->x) / dpi);
        }
        return pollici;
    };
    const std::vector<double> schermo = larghezze(96), carta = larghezze(600);
    ASSERT_EQ(schermo.size(), 2u);
    ASSERT_EQ(carta.size(), schermo.size());
    // Each device rounds to its own whole pixel, so the widths may differ by one pixel of each:
    // 1/96 + 1/600, about 0.012 inch.
    for (std::size_t i = 0; i < carta.size(); ++i) EXPECT_NEAR(carta[i], schermo[i], 1.0 / 96 + 1.0 / 600) << i;
}

TEST_F(AiutiViste, OutlineRecordDrawsCirclesAndClosedPolygonsDisplaced) {
    TipoTrefolo t;
    t.NFili = 1;
    // A wire of diameter 4 centred on (1, 2), displaced by (10, 10), is centred on (11, 12), that
    // is pixel (211, 438). The circle's box therefore starts at (209, 436).
    t.XFilo[1] = 1, t.YFilo[1] = 2, t.DFilo[1] = 4;
    t.OutlineCount = 1;
    t.Outlines[1].PointCount = 3;
    // Entry 0 is a filler: the three vertices are (0, 0), (2, 0) and (0, 2). The polygon is drawn
    // with a fourth point that closes it; its second vertex, displaced to (12, 10), falls on pixel
    // (212, 440).
    t.Outlines[1].X = {0, 0, 2, 0};
    t.Outlines[1].Y = {0, 0, 0, 2};
    DisegnaSagoma(g, t, 10, 10);
    const auto cerchi = Tipo(DrawOp::Ellipse);
    ASSERT_EQ(cerchi.size(), 1u);
    EXPECT_EQ(cerchi[0].points[0], (suite::Point{209, 436}));  // centre (211, 438), radius 2
    const auto poligoni = Tipo(DrawOp::Polygon);
    ASSERT_EQ(poligoni.size(), 1u);
    ASSERT_EQ(poligoni[0].points.size(), 4u);
    EXPECT_EQ(poligoni[0].points.front(), poligoni[0].points.back());
    EXPECT_EQ(poligoni[0].points[1], (suite::Point{212, 440}));
}

TEST(LatiVisibiliPoligono, EdgesRunningAgainstTheDirectionInDepthOrder) {
    struct Caso {
        const char* nome;
        std::vector<double> x, y;
        std::vector<char> lati;
        // One slot for each edge, 0 where the edge is hidden or switched off in lati. Visible
        // edges share out the slots they hold between them, the shallower taking the earlier one:
        // in the first U, slots 4 and 8 end up holding edges 8 and 4, while in the second edges 1
        // and 5 already stand in order.
        std::vector<int> atteso;
    };
    const std::vector<Caso> casi{
        // Seen along (0, 1) only edges running towards -y show.
        {"rectangle", {0, 0, 10, 10, 0}, {0, 0, 0, 5, 5}, {0, 1, 1, 1, 1}, {0, 0, 0, 0, 4}},
        {"rectangle, edge hidden", {0, 0, 10, 10, 0}, {0, 0, 0, 5, 5}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}},
        // A U open upwards: the inner edge 4 (x = 8) lies deeper than the
        // outer edge 8 (x = 0) over y 2..10, so it goes behind.
        {"U, deeper edge first",
         {0, 0, 10, 10, 8, 8, 2, 2, 0},
         {0, 0, 0, 10, 10, 2, 2, 10, 10},
         {0, 1, 1, 1, 1, 1, 1, 1, 1},
         {0, 0, 0, 0, 8, 0, 0, 0, 4}},
        {"U, shallower edge first",
         {0, 0, 0, 10, 10, 8, 8, 2, 2},
         {0, 10, 0, 0, 10, 10, 2, 2, 10},
         {0, 1, 1, 1, 1, 1, 1, 1, 1},
         {0, 1, 0, 0, 0, 5, 0, 0, 0}},
    };
    for (const Caso& c : casi) {
        // Entry 0 of the coordinate lists is a filler, so the polygon has one vertex fewer than
        // the list has entries. Edge i runs from vertex i to the next, and the last one returns to
        // vertex 1.
        const int n = static_cast<int>(c.x.size()) - 1;
        EXPECT_EQ(LatiVisibiliPoligono(n, c.x, c.y, c.lati, 0, 1), c.atteso) << c.nome;
    }
}

TEST(QuoteVisteInput, ReferencePointsAndModes) {
    auto p = std::make_unique<ProgettoKOLV>();
    p->OrigineAssiPref[1] = {100, 5, 7};
    p->XTrattoPref[1][2] = {20, 30};
    p->VerticiPref[1][2][3] = {1, 2};
    p->XAppoggio[2] = 42;
    p->BarraLongPref[1][4].StartDistance = 10;
    p->BarraLongPref[1][4].EndDistance = 30;
    p->BarraLongPref[1][4].Y = 3;
    p->BarraLongPref[1][4].Z = 4;
    p->TracciatoCavoB[2].Points[5] = {1, 2, 3};
    struct Caso {
        int tipo, a, b, c;
        Point3 atteso;
    };
    // For type 1 the sign of b picks the end of the stretch: 2 gives x = 100 + 20 = 120 and -2
    // gives 100 + 30 = 130, with y = 5 + 1 and z = 7 + 2. For type 4, c = 1 is the bar's midpoint,
    // (10 + 30) / 2 = 20, and c = 2 its end, without the origin added. A support takes its z from
    // the last argument, -50. Type 2 and the index 99 give the zero point.
    for (const Caso& c : {Caso{2, 1, 2, 3, {0, 0, 0}}, Caso{1, 1, -2, 3, {130, 6, 9}}, Caso{1, 1, 2, 3, {120, 6, 9}},
                          Caso{8, 2, 0, 0, {42, 0, -50}}, Caso{4, 1, 4, 1, {20, 3, 4}}, Caso{4, 1, 4, 2, {30, 3, 4}},
                          Caso{9, 2, 5, 0, {1, 2, 3}}, Caso{1, 99, 1, 1, {0, 0, 0}}}) {
        const Point3 r = CoordinatePuntoQuota(*p, c.tipo, c.a, c.b, c.c, -50);
        EXPECT_EQ(r, c.atteso) << c.tipo << " " << c.a << " " << c.b << " " << c.c;
    }
    for (int k : {0, 1, 2, 4}) EXPECT_EQ(ModoQuotaLongitudinale(k), k == 3 ? 1 : k);
    EXPECT_EQ(ModoQuotaLongitudinale(3), 1);
    // The transverse view turns mode 1 into 0 and 3 into 1; the longitudinal one changes only 3.
    const int trasversale[][2] = {{0, 0}, {1, 0}, {2, 2}, {3, 1}, {4, 4}};
    for (const auto& t : trasversale) EXPECT_EQ(ModoQuotaTrasversale(t[0]), t[1]) << t[0];
}

TEST_F(AiutiViste, SectionMarkerSizeGripsAndRubberBand) {
    // The first argument is the vertical scale and the other two the heights of the section's
    // ends. A small section keeps grips of 4 pixels, so they can still be seen when it is only 10
    // pixels high.
    EXPECT_EQ(DimensioneMarcatore(-1, 0, 100), 4);
    EXPECT_EQ(DimensioneMarcatore(-10, 0, 100), 20);
    EXPECT_EQ(DimensioneMarcatore(-0.1, 0, 100), 4);

    BoxMarcatoreSezione box;
    // The marker goes 25 units beyond both ends of the section, and the grips are 4 pixels high
    // and wide, centred on pixel column 250: from 248 to 252.
    DisegnaMarcatoreSezione(grafico, 1, 50, 0, 100, box);
    // Marker from z = 125 (pixel 325) down to z = -25 (pixel 475) at pixel x 250.
    EXPECT_DOUBLE_EQ(box[1].Sinistra, 248);
    EXPECT_DOUBLE_EQ(box[1].Destra, 252);
    EXPECT_DOUBLE_EQ(box[1].AltoSuperiore, 325);
    EXPECT_DOUBLE_EQ(box[1].BassoSuperiore, 329);
    EXPECT_DOUBLE_EQ(box[1].AltoInferiore, 471);
    EXPECT_DOUBLE_EQ(box[1].BassoInferiore, 475);
    const auto rett = Tipo(DrawOp::Rectangle);
    ASSERT_EQ(rett.size(), 2u);
    EXPECT_EQ(rett[0].brush.color, suite::GrafA::SchiarisciColore(suite::RGB(0, 255, 0)));
    EXPECT_EQ(rett[0].pen.color, suite::RGB(128, 128, 128));
    EXPECT_EQ(rett[0].pen.mode, suite::PenMode::Copy);

    // Ends clipped to the device; the rubber band draws in XOR into box 2.
    canvas.clear();
    g.ScalaY = -10;
    g.ImpostaTrasformazione(0, 0, 400, 300);  // z 0..100 spans pixels 300..-700
    g.ScalaX = 1, g.ScalaY = -10;
    // A negative number asks for the rubber band, and its absolute value says which box is filled.
    // The top would fall at -700 - 250 = -950 and is held at 0, with a grip of 20 pixels below it;
    // the bottom is at 300 + 250 = 550.
    DisegnaMarcatoreSezione(grafico, -2, 0, 0, 100, box);
    EXPECT_DOUBLE_EQ(box[2].AltoSuperiore, 0);
    EXPECT_DOUBLE_EQ(box[2].BassoSuperiore, 20);
    EXPECT_DOUBLE_EQ(box[2].BassoInferiore, 550);
    for (const DrawOp& op : canvas.operations()) EXPECT_EQ(op.pen.mode, suite::PenMode::Xor);
}

TEST(TestiEtichettaBarra, NameAndBarLines) {
    // Flag 0 asks for the name, flag 1 for the description and flag 2 for the bars. The last two
    // flags add no line in the case below, where only the description comes back.
    const std::array<bool, 5> nomeEBarre{true, false, true, false, false};
    EXPECT_EQ(TestiEtichettaBarra(nomeEBarre, "P1-L3", "desc", 4, 16, 2, "cm"),
              (std::vector<std::string>{"pos.P1-L3", "4Ø16"}));
    // With diameter 0 there is no bar size to write, so the line gives the steel area instead, its
    // unit squared from the length unit passed in.
    const auto area = TestiEtichettaBarra(nomeEBarre, "P1-L3", "desc", 4, 0, 2, "cm");
    ASSERT_EQ(area.size(), 2u);
    EXPECT_EQ(area[1].rfind("As=", 0), 0u);
    EXPECT_NE(area[1].find(" cm²"), std::string::npos);
    EXPECT_EQ(TestiEtichettaBarra({false, true, false, true, true}, "a", "desc", 1, 8, 2, "cm"),
              (std::vector<std::string>{"desc"}));
}

TEST(IndiceColoreCavo, TendonColoursRepeatEveryTen) {
    // Numbers and colours both start from 1, so tendon 10 keeps colour 10 and it is tendon 11 that
    // starts again from 1.
    const int casi[][2] = {{1, 1}, {10, 10}, {11, 1}, {20, 10}, {21, 1}};
    for (const auto& c : casi) EXPECT_EQ(IndiceColoreCavo(c[0]), c[1]) << c[0];
}

TEST(CommutaSelezione, TogglesAndRefusesTheHundredAndFirstPair) {
    OggettiSelezionati s;
    // The result is the new count when the pair is added, 0 when it was held and has been removed,
    // and -1 when the list is full. A 0 therefore does not mean an empty list.
    EXPECT_EQ(CommutaSelezione(s, 4, 75), 1);
    EXPECT_EQ(CommutaSelezione(s, 4, 75), 0);
    EXPECT_EQ(s.N(), 0);
    CommutaSelezione(s, 4, 75);
    EXPECT_EQ(CommutaSelezione(s, 2, 3), 2);
    // Removing the first pair moves the second down, so (2, 3) is now found at index 1.
    EXPECT_EQ(CommutaSelezione(s, 4, 75), 0);
    ASSERT_EQ(s.N(), 1);
    EXPECT_EQ(s[1].Tipo, 2);
    EXPECT_EQ(s[1].Indice, 3);

    Beep beep;
    OggettiSelezionati piena;
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(CommutaSelezione(piena, 700, i), i);
    // A copy taken before the refused call, to show that the refusal leaves every held pair and
    // its order as they were.
    const auto prima = piena.Oggetti;
    EXPECT_EQ(CommutaSelezione(piena, 700, 101), -1);
    EXPECT_EQ(beep.bip, 1);
    EXPECT_EQ(piena.N(), 100);
    EXPECT_TRUE(std::equal(prima.begin(), prima.end(), piena.Oggetti.begin(),
                           [](auto& a, auto& b) { return a.Tipo == b.Tipo && a.Indice == b.Indice; }));
    // A held pair can still be removed from a full list.
    EXPECT_EQ(CommutaSelezione(piena, 700, 50), 0);
    EXPECT_EQ(piena.N(), 99);
}

TEST(NomiEtichette, LabelNamesAndIntegerLists) {
    EXPECT_EQ(EtichettaBarraPref(2, 15), "P2-L15");
    EXPECT_EQ(EtichettaStaffePref(10, 3), "P10-S3");
    EXPECT_EQ(EtichettaBarraSoletta(7), "S-L7");
    // Entry 0 is skipped, and the second argument says how many entries to write from index 1. The
    // leading space is there even when the list is empty.
    const std::vector<int> v{0, 3, 7, 12};
    EXPECT_EQ(ElencoInteri(v, 3), " 3,7,12");
    EXPECT_EQ(ElencoInteri(v, 1), " 3");
    EXPECT_EQ(ElencoInteri(v, 0), " ");
}

TEST(CancellaEtichetta, LaterLabelsMoveDownWithAllTheirFields) {
    EtichetteUtenteDiagrammaLista e;
    e.N = 3;
    // Each label carries its own number in two fields, so after label 2 is deleted slot 2 must
    // show 3 and 30, the values of the old label 3.
    for (int i = 1; i <= 3; ++i) e.Etichette[i].Integers[0] = i, e.Etichette[i].Reals[1] = 10.0 * i;
    e.Etichette[3].Flags[2] = false;
    CancellaEtichetta(e, 2);
    ASSERT_EQ(e.N, 2);
    EXPECT_EQ(e.Etichette[2].Integers[0], 3);
    EXPECT_EQ(e.Etichette[2].Reals[1], 30);
    EXPECT_FALSE(e.Etichette[2].Flags[2]);
}

// A square outline of side 10 centred on (cx, cy).
ContornoEtichetta Quadrato(double cx, double cy) {
    ContornoEtichetta c;
    c.N = 5;
    // The fifth point repeats the first to close the outline, and the values go into slots 1 to 5.
    const double xs[] = {-5, 5, 5, -5, -5}, ys[] = {-5, -5, 5, 5, -5};
    for (int i = 0; i < 5; ++i) c.X[i + 1] = cx + xs[i], c.Y[i + 1] = cy + ys[i];
    return c;
}

TEST_F(AiutiViste, DraggedOutlineIsXorAndUndrawnLabelsAreIgnored) {
    ArchivioEtichette a;
    a.Input.BarrePrefSezione[5] = Quadrato(0, 0);
    // Tool 70 with object type 702 and index 5 leads to the outline stored just above; (3, 4) is
    // how far it has been dragged.
    SagomaTrascinata(g, a, 70, 702, 5, 3, 4);
    SagomaTrascinata(g, a, 70, 702, 5, 3, 4);
    const auto ops = canvas.operations();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0], ops[1]);  // XOR twice: the picture is back as it was
    EXPECT_EQ(ops[0].pen.mode, suite::PenMode::Xor);
    EXPECT_EQ(ops[0].pen.color, suite::Bianco);
    EXPECT_EQ(ops[0].points[0], (suite::Point{198, 451}));  // world (-5 + 3, -5 + 4)
    canvas.clear();
    SagomaTrascinata(g, a, 70, 702, 6, 0, 0);  // never drawn
    SagomaTrascinata(g, a, 1, 702, 5, 0, 0);   // not a label tool of the input views
    // An index beyond the archive is ignored just like a label without an outline.
    SagomaTrascinata(g, a, 70, 702, 9999, 0, 0);
    EXPECT_TRUE(canvas.operations().empty());
}

TEST_F(AiutiViste, ResultsLabelPickers) {
    ArchivioEtichette a;
    EtichetteUtenteDiagrammaLista utente;
    utente.N = 3;
    a.Diagramma.Utente[2] = Quadrato(0, 0);
    a.Diagramma.Utente[3] = Quadrato(2, 0);  // overlaps label 2
    a.Diagramma.Automatiche[1][4] = Quadrato(100, 0);
    // Label 2 covers x from -5 to 5 and label 3 from -3 to 7, so x = 3 lies in both and the lower
    // number wins; x = 6 lies only in label 3.
    EXPECT_EQ(EtichettaInPunto(a, utente, 5, 7, 3, 0).Indice, 2);
    EXPECT_EQ(EtichettaInPunto(a, utente, 5, 7, 6, 0).Indice, 3);
    const OggettoSelezionato auto4 = EtichettaInPunto(a, utente, 5, 7, 100, 0);
    EXPECT_EQ(auto4.Tipo, 12);
    // Automatic labels carry both their indices in one number: group 1, label 4 gives 1 * 100 + 4
    // = 104.
    EXPECT_EQ(auto4.Indice, 104);
    EXPECT_EQ(EtichettaInPunto(a, utente, 3, 7, 100, 0).Tipo, 0);  // beyond the automatic count
    EXPECT_EQ(EtichettaInPunto(a, utente, 5, 1, 0, 0).Tipo, 0);    // another tool
    EXPECT_EQ(EtichettaInPunto(a, utente, 5, 7, 50, 50).Tipo, 0);  // label 1 never drawn

    OggettiSelezionati s;
    EtichetteInFinestra(g, s, a, utente, 5, 71, 1, -10, -10, 10, 10);
    ASSERT_EQ(s.N(), 2);
    EXPECT_EQ(s[1].Indice, 2);
    EXPECT_EQ(Tipo(DrawOp::Polygon).size(), 2u);
    // Mode 0 needs every point inside: only label 2 fits -6..6.
    OggettiSelezionati t;
    // Label 3 reaches x = 7, past the window's edge at 6, and is left out.
    EtichetteInFinestra(g, t, a, utente, 5, 71, 0, -6, -6, 6, 6);
    ASSERT_EQ(t.N(), 1);
    EXPECT_EQ(t[1].Indice, 2);

    // A full list takes no more and marks nothing.
    Beep beep;
    OggettiSelezionati piena;
    for (int i = 1; i <= 100; ++i) CommutaSelezione(piena, 700, i);
    canvas.clear();
    EtichetteInFinestra(g, piena, a, utente, 5, 71, 1, -10, -10, 10, 10);
    EXPECT_EQ(piena.N(), 100);
    EXPECT_TRUE(canvas.operations().empty());
    // One beep for each of the two labels in the window that the full list refuses; filling it up
    // to 100 made none.
    EXPECT_EQ(beep.bip, 2);
}

TEST_F(AiutiViste, HeadingJoinsTheChosenPartsOrDrawsNothing) {
    struct Caso {
        bool titoli, nomeFile, dataOra;
        std::string titolo1, titolo2, nome, atteso;
    };
    // Parts are joined with a dash only when they hold text, so an empty second title leaves no
    // stray separator. A placeholder stands in when the titles or the file name are asked for but
    // empty, and the file name gets its extension here.
    const Caso casi[] = {
        {true, false, false, "", "", "", "<senza titoli>"},
        {true, false, false, "Ponte", "Lotto 2", "", "Ponte - Lotto 2"},
        {true, false, false, "", "Lotto 2", "", "Lotto 2"},
        {false, true, false, "", "", "", "<senza nome file>"},
        {true, true, true, "Ponte", "", "TRAVE1", "Ponte - TRAVE1.KQV - 16/12/26 10:00"},
        {false, false, false, "Ponte", "", "TRAVE1", ""},
    };
    for (const Caso& c : casi) {
        canvas.clear();
        DidascaliaGrafico d;
        d.Titoli = c.titoli, d.NomeFile = c.nomeFile, d.DataOra = c.dataOra;
        d.Titolo1 = c.titolo1, d.Titolo2 = c.titolo2, d.NomeFileProgetto = c.nome;
        // The date is passed in as text, so the expected heading does not depend on the clock.
        d.TestoDataOra = "16/12/26 10:00";
        IntestazioneGrafico(grafico, d);
        const auto testi = Tipo(DrawOp::Text);
        // With no part chosen nothing may be drawn, not even an empty text, although title and
        // name are filled in.
        if (c.atteso.empty()) {
            EXPECT_TRUE(testi.empty());
        } else {
            ASSERT_EQ(testi.size(), 1u) << c.atteso;
            EXPECT_EQ(testi[0].text, c.atteso);
        }
    }
}

}  // namespace
}  // namespace kolv
