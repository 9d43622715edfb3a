// The exclusive-or figures of the section drawings on a real raster: drawn
// twice they leave the picture bit for bit, drawn once they change it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>

#include "dorvan/output/FigureElastiche.h"
#include "foundation/gui/QtCanvas.h"

namespace dorvan {
namespace {

// Fixture that keeps two pictures: immagine is painted on, and originale stays as the reference.
// The transformation lives in g, so it survives from one Disegna call to the next while the canvas
// is replaced each time.
class Figure : public ::testing::Test {
protected:
    void SetUp() override {
        immagine = QImage(240, 200, QImage::Format_RGB32);
        // A picture with colours everywhere, as a section drawing has.
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x) immagine.setPixel(x, y, qRgb(x % 256, (y * 3) % 256, (x + y) % 256));
        originale = immagine;
        // 2 pixels per world unit, the world origin at pixel (120, 100).
        g.ScalaX = 2;
        // The negative scale turns the world's upward y into the raster's downward y: world (3, 4)
        // falls on pixel (120 + 6, 100 - 8) = (126, 92).
        g.ScalaY = -2;
        g.ImpostaTrasformazione(0, 0, 120, 100);
    }
    /// Draws with a fresh canvas on the picture, as each paint of the widget does.
    void Disegna(const std::function<void(suite::GrafA&)>& f) {
        suite::QtCanvas canvas(immagine, 96, 96);
        g.ImpostaCanvas(canvas);
        f(g);
        // The canvas is local to this call, so g must let go of it before it is destroyed.
        g.CanvasCorrente = nullptr;
    }
    QImage immagine, originale;
    suite::GrafA g;
};

TEST_F(Figure, EveryFigureDrawnTwiceRestoresThePicture) {
    DatiVerifica v;
    v.NVerticiSez1 = 4;
    // Vertices count from 1, so element 0 is only a filler; the outline is the rectangle from
    // (-20, -10) to (20, 15).
    const double xs[] = {0, -20, 20, 20, -20}, ys[] = {0, -10, -10, 15, 15};
    for (int i = 1; i <= 4; ++i) {
        v.XVerticiSez1[static_cast<std::size_t>(i)] = xs[i];
        v.YVerticiSez1[static_cast<std::size_t>(i)] = ys[i];
    }
    BufferEdit b;
    b.NPunti = 3;
    b.XPunti[1] = -10, b.YPunti[1] = -5, b.XPunti[2] = 10, b.YPunti[2] = 0, b.XPunti[3] = 0, b.YPunti[3] = 12;
    // Index 4 lies one past NPunti, so this point is not one of the three counted as entered.
    b.XPunti[4] = -5, b.YPunti[4] = 12;
    b.NBarre = 2;
    // Three elements for two bars, because index 0 is unused. The first bar has a diameter of 20
    // with its area of 3.14, the second an area and a zero diameter.
    b.Barre = std::vector<std::array<double, 5>>(3);
    b.Barre[1] = {5, 5, 3.14, 20, 1};
    b.Barre[2] = {-5, 5, 3.0, 0, 1};
    DisegnoSezione d;
    d.ArmatureA[2] = {4, {-30, -10, -10, -30}, {20, 20, 30, 30}};
    const Selezione s{{1, 1}, {2, 1}, {3, 1}};
    // Eight points from index 1: a square, then a small triangle reached from its left side.
    // Points 5 and 8 are both (0, 5), so a single drawing passes that place twice.
    const double anello[] = {0, 0, 10, 10, 0, 0, 3, 3, 0};
    const double anelloY[] = {0, 0, 0, 10, 10, 5, 5, 7, 5};
    struct Riga {
        const char* nome;
        std::function<void(suite::GrafA&)> figura;
    } righe[] = {
        {"rubber rectangle", [](suite::GrafA& g) { DisegnaRettangoloElastico(g, {-30, -20}, {25, 33}); }},
        {"rubber line", [](suite::GrafA& g) { DisegnaLineaElastica(g, suite::PenStyle::Dash, {-40, 0}, {40, 30}); }},
        {"square marker", [](suite::GrafA& g) { DisegnaMarcatoreQuadrato(g, {3, 4}, 10); }},
        {"selection pin", [](suite::GrafA& g) { DisegnaSimboloCursore(g, {3, 4}); }},
        {"cross", [](suite::GrafA& g) { DisegnaMarcatoreCroce(g, {3, 4}); }},
        {"polyline", [&](suite::GrafA& g) { DisegnaPoligonale(g, anello, anelloY, 8, true); }},
        {"entry", [&](suite::GrafA& g) { DisegnaInserimentoCorrente(g, b, false, true); }},
        {"one bar", [](suite::GrafA& g) { DisegnaArmaturaElastica(g, 2.01, 16, {7, -7}); }},
        {"mesh", [](suite::GrafA& g) {
             DisegnaBarreAnteprima(g, PuntiMaglia(4, 3, false, 0.3, 8, 6, {-20, -20}), 16, 1);
         }},
        {"circle", [](suite::GrafA& g) { DisegnaBarreAnteprima(g, PuntiCerchio(6, 15, {0, 0}), 12, 1); }},
        {"dimension", [&](suite::GrafA& g) { DisegnaAnteprimaQuota(g, v, b, 1, 1, 3, 1, 6, 2, 3); }},
        {"selected vertex", [&](suite::GrafA& g) { DisegnaLatiVerticeSelezionato(g, v, s, 1); }},
        {"label frame", [&](suite::GrafA& g) { DisegnaContornoEtichetta(g, d, 10, 2, 5, -3); }},
    };
    // Without the first check a figure that draws nothing would pass the second. The picture is
    // not reset between rows, so a figure that leaves traces makes the rows after it fail too.
    for (const Riga& r : righe) {
        Disegna(r.figura);
        EXPECT_NE(immagine, originale) << r.nome << " drew nothing";
        Disegna(r.figura);
        EXPECT_EQ(immagine, originale) << r.nome;
    }
}

TEST_F(Figure, CrossInvertsItsCentreOnceAndTwoVerticesAtOnePlaceShowOnePin) {
    const QPoint centro(120 + 6, 100 - 8);
    Disegna([](suite::GrafA& g) { DisegnaMarcatoreCroce(g, {3, 4}); });
    // The mask inverts red, green and blue and leaves alpha alone. If both strokes of the cross
    // inverted the shared pixel, they would cancel out and it would look untouched.
    EXPECT_EQ(immagine.pixel(centro), originale.pixel(centro) ^ 0x00FFFFFFu);

    immagine = originale;
    DatiVerifica v;
    v.NVerticiSez1 = 1;
    v.NVerticiSez2 = 1;
    v.XVerticiSez1[1] = v.XVerticiSez2[1] = 5;
    // Both entries mean a vertex 1, the first of section 1 and the second of section 2, and both
    // lie at (5, 0). Two plain exclusive-or pins there would erase each other.
    const Selezione s{{1, 1}, {1, 6}};
    Disegna([&](suite::GrafA& g) {
        DisegnaLatiVerticeSelezionato(g, v, s, 0);
        DisegnaLatiVerticeSelezionato(g, v, s, 1);
    });
    QImage uno = originale;
    // The swap keeps the result in uno and leaves a clean picture for the single pin it is
    // compared with.
    std::swap(uno, immagine);
    Disegna([&](suite::GrafA& g) { DisegnaSimboloCursore(g, {5, 0}); });
    EXPECT_EQ(uno, immagine);
}

TEST(FigureGeometria, MeshCircleAndDimensionPreviewPoints) {
    // Without filling, the 3 by 3 mesh loses its inner bar, 8 instead of 9; a 1 by 1 mesh still
    // gives its one bar.
    EXPECT_EQ(PuntiMaglia(3, 3, false, 0, 1, 1, {}).size(), 8u);
    EXPECT_EQ(PuntiMaglia(3, 3, true, 0, 1, 1, {}).size(), 9u);
    EXPECT_EQ(PuntiMaglia(1, 1, false, 0, 1, 1, {}).size(), 1u);
    // Bar (i 2, j 1) of a mesh turned by 30 degrees with spacings 10 and 20.
    const double a = M_PI / 6;
    const auto m = PuntiMaglia(3, 2, true, a, 10, 20, {1, 2});
    // Bars run through j first, so the index is i * 2 + j = 5. Before turning, the bar is at (20,
    // 20) from the origin; after it, x is 17.3205 - 10 and y is 10 + 17.3205.
    const PuntoEdit p = m[2 * 2 + 1];
    EXPECT_NEAR(p.x, 1 + 20 * std::cos(a) - 20 * std::sin(a), 1e-12);
    EXPECT_NEAR(p.x - 1, 7.3205, 1e-4);
    EXPECT_NEAR(p.y - 2, 27.3205, 1e-4);
    // A 16 mm bar at 10 pixels per cm has a radius of 8 pixels.
    suite::RecordingCanvas registro;
    suite::GrafA g;
    g.ImpostaCanvas(registro);
    g.ScalaX = 10;
    g.ScalaY = -10;
    g.ImpostaTrasformazione(0, 0, 100, 100);
    DisegnaBarreAnteprima(g, {{0, 0}}, 16, 1);
    ASSERT_EQ(registro.operations().size(), 1u);
    const auto& box = registro.operations()[0].points;
    // 8 pixels on each side of the centre pixel make 17.
    EXPECT_EQ(box[1].x - box[0].x, 2 * 8 + 1);
    const auto c = PuntiCerchio(6, 10, {3, 4});
    ASSERT_EQ(c.size(), 6u);
    EXPECT_NEAR(c[0].x, 13, 1e-12);
    EXPECT_NEAR(c[0].y, 4, 1e-12);
    // The second of six points is 60 degrees on: 10 * cos 60 = 5 and 10 * sin 60 = 8.66 from the
    // centre (3, 4).
    EXPECT_NEAR(c[1].x, 3 + 5, 1e-12);
    EXPECT_NEAR(c[1].y, 4 + 10 * std::sqrt(3) / 2, 1e-12);
    EXPECT_TRUE(PuntiCerchio(0, 10, {}).empty());

    // P1 (0, 0), P2 (10, 0), offset 5, R = 1.
    const SegmentiQuota q = GeometriaAnteprimaQuota({0, 5}, {10, 5}, 5, 1);
    // Half the tick's extent along each axis: from -h to h both ways it is a 45 degree stroke of
    // length 1.
    const double h = std::sqrt(0.5) / 2;
    EXPECT_NEAR(q.Linea[0].x, -1, 1e-12);
    EXPECT_NEAR(q.Linea[1].x, 11, 1e-12);
    EXPECT_NEAR(q.Linea[1].y, 5, 1e-12);
    // The extension runs from 2 below the dimension line at y = 5 to 1 beyond it.
    EXPECT_NEAR(q.Estensione1[0].y, 3, 1e-12);
    EXPECT_NEAR(q.Estensione1[1].y, 6, 1e-12);
    EXPECT_NEAR(q.Estensione1[0].x, 0, 1e-12);
    EXPECT_NEAR(q.Tacca1[0].x, -h, 1e-12);
    EXPECT_NEAR(q.Tacca1[0].y, 5 - h, 1e-12);
    EXPECT_NEAR(q.Tacca1[1].x, h, 1e-12);
    EXPECT_NEAR(q.Tacca1[1].y, 5 + h, 1e-12);
    const SegmentiQuota z = GeometriaAnteprimaQuota({0, 0}, {10, 0}, 0, 1);
    // With a zero offset the extension has no length, so both its ends must coincide.
    EXPECT_EQ(z.Estensione2[0].y, z.Estensione2[1].y);
    EXPECT_EQ(z.Estensione2[0].x, z.Estensione2[1].x);
}

}  // namespace
}  // namespace dorvan
