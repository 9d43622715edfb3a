// The highlights of bar groups, tendons and tendon points, the path preview
// and the control symbols of the path generator, on a recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/views/EvidenziazioniInput.h"
#include "kolv/views/SelezioneInput.h"
#include "tests/kolv/views/viste_test.h"

namespace kolv {
namespace {

using suite::DrawOp;

// Colours hold red in the lowest byte and blue in the highest: 0x0000FF is red and 0xFF0000 blue.
// The bare literals further down follow the same order.
constexpr suite::Colore Rosso = 0x0000FF, Blu = 0xFF0000, Porpora = 0x800080, Lime = 0x00FF00, Foglia = 0x808000,
                        Fucsia = 0xFF00FF, Verde = 0x008000;

class Evidenziazioni : public test::VistaRegistrata {
protected:
    void SetUp() override {
        VistaRegistrata::SetUp();
        TraveSuDueAppoggi();
        ProgettoKOLV& p = programma->progetto;
        p.XInizioPref[1] = 0;
        p.LunghezzaPref[1] = 1000;
        p.NBarreLongPref[1] = 2;
        for (int k = 1; k <= 2; ++k) {
            // Both groups lie at Y = 5, behind the plane at 0, so the longitudinal view shows them
            // unless a test moves one; their heights are 4 and 8.
            BarraLongitudinale& b = p.BarraLongPref[1][k];
            b.Count = 4, b.Diameter = 16, b.Y = 5, b.Z = 4 * k, b.StartRef = 1, b.EndRef = 3;
        }
        // Tendon 1 of set B and tendon 2 of beam 1 (set A), each with a
        // recorded outline and an entry in the section.
        p.NCaviB = 1;
        // Lists are indexed from 1, hence one more slot than tendons. Tendon 1 of the beam is
        // counted but its outline stays empty; only tendon 2 has one.
        p.NCaviA[1] = 2;
        // A closed rectangle 100 long and 20 high, held from index 0 with its first vertex
        // repeated at the end.
        ContornoCavo quadro;
        quadro.X = {0, 100, 100, 0, 0};
        quadro.Y = {0, 0, 20, 20, 0};
        cavi.B.assign(2, {});
        cavi.B[1] = quadro;
        cavi.A.assign(2, {});
        cavi.A[1].assign(3, {});
        cavi.A[1][2] = quadro;
    }
    /// Adds a section entry of tendon `codice` with n strands of one wire.
    void CavoInSezione(int codice, int n) {
        // The shape goes in at the position returned for the tendon, which keeps the two lists
        // parallel. With a single wire each strand is drawn as one ellipse, so ellipses can be
        // counted as strands.
        const int k = s.AggiungiCavo(codice, 0, 20, n, 1.0, 8);
        TipoTrefolo sagoma;
        sagoma.NFili = 1;
        sagoma.DFilo[1] = 1;
        PoniInLista(s.SagomaCavo, k, sagoma);
    }
    // The context refers to the project and does not copy it: a test may build it once, edit the
    // bars and see the new values in the next highlight.
    ContestoEvidenziazioni Contesto(int situazione) {
        return {grafico, *programma, s, cavi, stato, situazione};
    }
    // Counts operations of every type, so 0 means that nothing at all was drawn.
    std::size_t Operazioni() const { return canvas.operations().size(); }
};

TEST_F(Evidenziazioni, ColoursFollowTheToolCode) {
    struct Caso {
        int strumento;
        suite::Colore penna, pennello;
    };
    // The tool code changes the pen, and for 421 and 431 the brush as well; codes 0 and 22 fall to
    // the red pen with the blue brush.
    for (const Caso& caso : {Caso{4, Porpora, Blu}, Caso{52, Porpora, Blu}, Caso{421, Lime, Foglia},
                             Caso{431, Fucsia, Verde}, Caso{0, Rosso, Blu}, Caso{22, Rosso, Blu}}) {
        SCOPED_TRACE(caso.strumento);
        canvas.clear();
        ContestoEvidenziazioni c = Contesto(6);
        EvidenziaBarra(c, 4, CodificaIndiceBarra(1, 1), caso.strumento, 0, 0, 0, VisteEvidenziate::Longitudinale);
        const auto rettangoli = Tipo(DrawOp::Rectangle);
        ASSERT_EQ(rettangoli.size(), 1u);
        EXPECT_EQ(rettangoli[0].pen.color, caso.penna);
        // With an exclusive-or pen, drawing the same shape a second time restores the pixels
        // beneath it.
        EXPECT_EQ(rettangoli[0].pen.mode, suite::PenMode::Xor);
        EXPECT_EQ(rettangoli[0].brush.color, caso.pennello);
    }
    // Tendon colours, and the path generator's codes are plain red in the
    // cross-section.
    for (const auto& [strumento, penna] : {std::pair{2, Porpora}, {221, Lime}, {331, Fucsia}, {81, Rosso}, {7, Rosso}}) {
        SCOPED_TRACE(strumento);
        canvas.clear();
        // The section is emptied on each pass because entries are appended; a leftover one for
        // tendon 1 would add a second ellipse.
        s = {};
        // Thirteen strands suppress the strand circles, leaving the duct as the only ellipse to
        // check.
        CavoInSezione(1, 13);
        ContestoEvidenziazioni c = Contesto(6);
        EvidenziaCavoB(c, 1, strumento, 0, 0, 0, VisteEvidenziate::Trasversale);
        ASSERT_EQ(Tipo(DrawOp::Ellipse).size(), 1u);
        EXPECT_EQ(Tipo(DrawOp::Ellipse)[0].pen.color, penna);
        EXPECT_EQ(Tipo(DrawOp::Ellipse)[0].pen.width, 3);
    }
    canvas.clear();
    ContestoEvidenziazioni c = Contesto(6);
    // Code 81, plain red in the cross-section just above, gives purple here, with a pen of 4
    // instead of 3. The longitudinal view draws the recorded outline as a polygon.
    EvidenziaCavoB(c, 1, 81, 0, 0, 0, VisteEvidenziate::Longitudinale);
    ASSERT_EQ(Tipo(DrawOp::Polygon).size(), 1u);
    EXPECT_EQ(Tipo(DrawOp::Polygon)[0].pen.color, Porpora);
    EXPECT_EQ(Tipo(DrawOp::Polygon)[0].pen.width, 4);
}

TEST_F(Evidenziazioni, TendonsAreHighlightedOnlyInTheSituationsThatHoldThem) {
    // Both tendons are present in the section and have outlines, so an empty canvas below can only
    // come from the situation number.
    CavoInSezione(1, 4);
    CavoInSezione(CodificaIndiceOggetto(1, 2), 4);
    for (const VisteEvidenziate v : {VisteEvidenziate::Longitudinale, VisteEvidenziate::Trasversale}) {
        canvas.clear();
        ContestoEvidenziazioni fase1 = Contesto(4);
        EvidenziaCavoB(fase1, 1, 2, 0, 0, 0, v);
        ContestoEvidenziazioni getto = Contesto(0);
        EvidenziaCavoA(getto, 1, 2, 2, 0, 0, 0, v);
        // One check covers both calls: a set B tendon in situation 4 and a beam tendon in
        // situation 0. Situations 5 and 1 respectively do draw them.
        EXPECT_EQ(Operazioni(), 0u);
        ContestoEvidenziazioni taglio = Contesto(1);
        EvidenziaCavoA(taglio, 1, 2, 2, 0, 0, 0, v);
        EXPECT_GT(Operazioni(), 0u);
        canvas.clear();
        ContestoEvidenziazioni seconda = Contesto(5);
        EvidenziaCavoB(seconda, 1, 2, 0, 0, 0, v);
        EXPECT_GT(Operazioni(), 0u);
    }
    // The outline moves by (dX, dZ): pixel x = world x + 200, y = 450 - z.
    canvas.clear();
    ContestoEvidenziazioni c = Contesto(6);
    EvidenziaCavoA(c, 1, 2, 2, 5, 0, 30, VisteEvidenziate::Longitudinale);
    const auto poligoni = Tipo(DrawOp::Polygon);
    ASSERT_EQ(poligoni.size(), 1u);
    // The shift of 30 acts along x and that of 5 upwards: vertex (100, 0) becomes (130, 5), which
    // is pixel (330, 445).
    EXPECT_EQ(poligoni[0].points[1], (suite::Point{330, 445}));
    // A tendon number beyond the beam's count draws nothing.
    canvas.clear();
    // Beam 1 counts two tendons and set B one. The outline lists end at those numbers, so the
    // count has to be tested before an outline is read.
    EvidenziaCavoA(c, 1, 3, 2, 0, 0, 0, VisteEvidenziate::Longitudinale);
    EvidenziaCavoB(c, 2, 2, 0, 0, 0, VisteEvidenziate::Longitudinale);
    EXPECT_EQ(Operazioni(), 0u);
}

TEST_F(Evidenziazioni, ATendonOfMoreThanTwelveStrandsShowsOnlyItsEnlargedDuct) {
    for (const int n : {12, 13}) {
        SCOPED_TRACE(n);
        canvas.clear();
        s = {};
        CavoInSezione(1, n);
        ContestoEvidenziazioni c = Contesto(6);
        EvidenziaCavoB(c, 1, 2, 0, 0, 0, VisteEvidenziate::Trasversale);
        const auto cerchi = Tipo(DrawOp::Ellipse);
        // Twelve strands give 1 + 12 ellipses, the duct coming first; from thirteen on only the
        // duct remains.
        ASSERT_EQ(cerchi.size(), n == 12 ? 13u : 1u);
        // Duct diameter 8: radius 1.1 x 4 = 4.4 pixels, clear brush.
        EXPECT_NEAR((cerchi[0].points[1].x - cerchi[0].points[0].x) / 2.0, 4.4, 0.6);
        EXPECT_TRUE(cerchi[0].brush.clear);
        // Entry 0 is the duct, left unfilled so that the strands inside stay visible; the strands
        // follow it with a blue fill.
        for (std::size_t i = 1; i < cerchi.size(); ++i) EXPECT_EQ(cerchi[i].brush.color, Blu);
    }
}

TEST_F(Evidenziazioni, BarGroupsInFrontOfThePlaneSymmetricOrMissing) {
    ProgettoKOLV& p = programma->progetto;
    ContestoEvidenziazioni c = Contesto(6);
    // Clears the canvas before drawing, so each result belongs to one call alone.
    const auto conta = [&](int codice, VisteEvidenziate v) {
        canvas.clear();
        EvidenziaBarra(c, 4, codice, 4, 0, 0, 0, v);
        return Operazioni();
    };
    p.BarraLongPref[1][1].Y = -5;  // in front of the plane at 0
    EXPECT_EQ(conta(1, VisteEvidenziate::Longitudinale), 0u);
    // The plane hides a group only in the longitudinal view; the cross-section still draws it.
    EXPECT_EQ(conta(1, VisteEvidenziate::Trasversale), 1u);
    p.BarraLongPref[1][2].Symmetric = true;
    // A symmetric group is drawn twice, once for itself and once for its mirror image.
    EXPECT_EQ(conta(2, VisteEvidenziate::Longitudinale), 2u);
    // Group 3 is past the two of beam 1, so it is ignored in both views.
    EXPECT_EQ(conta(3, VisteEvidenziate::Longitudinale), 0u);
    EXPECT_EQ(conta(3, VisteEvidenziate::Trasversale), 0u);
    EXPECT_EQ(conta(CodificaIndiceBarra(2, 1), VisteEvidenziate::Trasversale), 0u);
    // A single bar is a circle of its own area; several bars the 6t x 2t
    // rectangle of their total area. Units at their base factors: cm.
    p.BarraLongPref[1][2].Count = 1;
    canvas.clear();
    EvidenziaBarra(c, 4, 2, 4, 0, 0, 0, VisteEvidenziate::Trasversale);
    ASSERT_EQ(Tipo(DrawOp::Ellipse).size(), 1u);
    canvas.clear();
    EvidenziaBarra(c, 4, 1, 4, 0, 3, 0, VisteEvidenziate::Trasversale);
    const auto r = Tipo(DrawOp::Rectangle);
    ASSERT_EQ(r.size(), 1u);
    // The rectangle's area 6t x 2t = 12t² equals the total bar area. Four 16 mm bars of 2.01 cm²
    // give t = 0.82 and a width of 4.9, hence the tolerance for whole pixels.
    const double t = std::sqrt(AreaBarra(16) * 4 / 12);
    EXPECT_NEAR(r[0].points[1].x - r[0].points[0].x, 6 * t, 1.5);
    // Group 1 was moved to Y = -5 above and the call shifts it by 3, so its centre falls at pixel
    // 198.
    EXPECT_NEAR((r[0].points[1].x + r[0].points[0].x) / 2.0, 200 - 5 + 3, 1);
}

TEST_F(Evidenziazioni, APathPointIsMarkedOnlyForAnExistingTendonAndPoint) {
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 3;
    p.NCaviA[3] = 5;
    p.OrigineAssiPref[3] = {100, 0, 30};
    TracciatoCavo& path = p.CavoA[3][5].Path;
    path.N = 3;
    path.Points[2] = {40, 0, 10};
    p.TracciatoCavoB[1].N = 2;
    const auto segna = [&](int codice, int k) {
        canvas.clear();
        ContestoEvidenziazioni c = Contesto(6);
        EvidenziaPuntoCavo(c, codice, k, true);
        return Tipo(DrawOp::Ellipse);
    };
    // Code 10305 addresses tendon 5 of beam 3, while small codes such as 1 are tendons of set B.
    const auto cerchi = segna(10305, 2);
    ASSERT_EQ(cerchi.size(), 1u);
    // Path point (40, 10) + origin (100, 30): pixel (340, 410), radius 4.
    EXPECT_EQ(cerchi[0].points[0], (suite::Point{336, 406}));
    EXPECT_EQ(cerchi[0].pen.color, 0x00FFFFu);
    EXPECT_EQ(cerchi[0].pen.width, 4);
    // Point 4 exceeds the path's three points, and 0 is below the first, since points count from
    // 1.
    EXPECT_EQ(segna(10305, 4).size(), 0u);
    EXPECT_EQ(segna(10305, 0).size(), 0u);
    EXPECT_EQ(segna(0, 1).size(), 0u);
    // Tendon 2 of set B is above its count of one; 9999 and 0 fail in the same way, before any
    // path is read.
    EXPECT_EQ(segna(2, 1).size(), 0u);
    EXPECT_EQ(segna(9999, 1).size(), 0u);
    EXPECT_EQ(segna(1, 2).size(), 1u);
    // With the point numbers shown the circle encloses the number.
    p.OpzioniVistaInput.CavipostA1 = true;
    const auto grande = segna(10305, 2);
    ASSERT_EQ(grande.size(), 1u);
    // Wider than 8 pixels, the diameter of the plain circle of radius 4.
    EXPECT_GT(grande[0].points[1].x - grande[0].points[0].x, 8);
}

TEST_F(Evidenziazioni, TheTangentsOfTheControlSymbolsHaveOneLengthWhateverTheSlope) {
    // A linear stretch from (0, 0) to (100, 100 m): its slope is m at both ends.
    for (const double m : {0.0, 2.0, -6.0}) {
        SCOPED_TRACE(m);
        canvas.clear();
        GenerazioneCavo tratti;
        tratti.N = 1;
        tratti.Tratti[1].Shape = 1;
        tratti.Tratti[1].Values[4] = 100;
        // The stretch ends at height 100m over a length of 100, which makes the slope exactly m.
        tratti.Tratti[1].Values[5] = 100 * m;
        const double d = 10;
        DisegnaControlliParabola(g, tratti, d, 3);
        int tangenti = 0;
        for (const DrawOp& op : Tipo(DrawOp::Line)) {
            // The dotted pen tells the tangents from the vertical lines, which are also recorded
            // as lines.
            if (op.pen.style != suite::PenStyle::Dot) continue;
            ++tangenti;
            const double lunghezza = std::hypot(op.points[1].x - op.points[0].x, op.points[1].y - op.points[0].y);
            // For d = 10 the length is 89.4 pixels at every slope, so steep tangents do not grow
            // longer.
            EXPECT_NEAR(lunghezza, 2 * std::sqrt(20.0) * d, 1.5);
            // Pixel y grows downwards, hence the minus sign. A slope of 0 is left out because the
            // tolerance, a tenth of m, would be zero. At -6 the line spans only about 15 pixels
            // across, so rounding alone needs that margin.
            if (m != 0) {
                const double dx = op.points[1].x - op.points[0].x, dy = op.points[1].y - op.points[0].y;
                EXPECT_NEAR(-dy / dx, m, std::abs(m) * 0.1);
            }
        }
        EXPECT_EQ(tangenti, 2);
        // Start and end squares, the vertical lines through both ends.
        EXPECT_EQ(Tipo(DrawOp::Rectangle).size(), 2u);
    }
    // A parabola adds its vertex square, horizontal tangent and vertical line.
    canvas.clear();
    // Shape keeps its default here, which is drawn as a parabola, unlike the value 1 set for the
    // linear stretch.
    GenerazioneCavo parabola;
    parabola.N = 1;
    parabola.Tratti[1].Values = {0, 0, 50, 0, 0, 50, 0, 10, 0};
    parabola.Tratti[1].Values[4] = 100;
    parabola.Tratti[1].Values[5] = 50;
    parabola.Tratti[1].Values[7] = 10;
    DisegnaControlliParabola(g, parabola, 10, 3);
    EXPECT_EQ(Tipo(DrawOp::Rectangle).size(), 3u);
}

TEST_F(Evidenziazioni, ThePreviewIsAnAquaDashDotPolyline) {
    // Element 0 is not part of the path: three points from index 1 give two segments. The first
    // starts at (0, 10), pixel (200, 440); starting from element 0 would have given 450.
    const std::array<double, 4> x{0, 0, 50, 100}, z{0, 10, -5, 10};
    DisegnaAnteprimaTracciato(g, 3, x, z);
    const auto linee = Tipo(DrawOp::Line);
    ASSERT_EQ(linee.size(), 2u);
    EXPECT_EQ(linee[0].pen.color, 0xFFFF00u);
    EXPECT_EQ(linee[0].pen.style, suite::PenStyle::DashDot);
    EXPECT_EQ(linee[0].points[0], (suite::Point{200, 440}));
    EXPECT_EQ(linee[1].points[1], (suite::Point{300, 440}));
}

}  // namespace
}  // namespace kolv
