#include "foundation/GrafB.h"

#include "FakeGraphDevices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace suite {
namespace {

using test::FakeGraphDevices;

struct Grafici : ::testing::Test {
    FakeGraphDevices devices;
    GrafA g;
    GrafB b{g, devices};
    WorldWindow finestra{50, 20, 100, 40};

    void SetUp() override {
        devices.addSurface("PaintBox2", {401, 201});
        auto f = [this] { return finestra; };
        b.RegistraGrafico({1, GraphDevice::Screen, "PaintBox2", f, 0.8, {}, false});
        b.RegistraGrafico({1001, GraphDevice::Clipboard, "PaintBox2", f, 0.8, {}, false});
        b.RegistraGrafico({103, GraphDevice::Clipboard, "PaintBox2", f, 0.8, {}, false});
        b.RegistraGrafico({3, GraphDevice::Printer, "", f, 0.8, [] { return std::string("Sezione X=1.5"); }, false});
        b.RegistraGrafico({9, GraphDevice::Printer, "", f, 0.8, [] { return std::string("Schema"); }, true});
        b.RegistraGrafico({21, GraphDevice::Screen, "PaintBox2", [this] { return b.FinestraMondo[0]; }, 0.9, {}, false});
    }

    // A picture in world units: a square, a frame line and a text.
    void Disegna() {
        const PointD a = g.MondoAPixel(0, 0), c = g.MondoAPixel(100, 40);
        g.ColorePenna(RGB(200, 0, 0));
        g.Linea(a.x, a.y, c.x, c.y);
        g.Rettangolo(a.x, a.y, c.x, c.y);
        g.ScriviTesto("quota", a.x, a.y);
    }
};

TEST_F(Grafici, WindowFitTable) {
    struct Caso {
        WorldWindow w;
        double fill;
        double scala;
    };
    // Device area 400 x 200.
    const Caso casi[] = {
        {{0, 0, 0, 0}, 0.8, 1},                       // no limit: 1 pixel per unit
        {{0, 0, -5, 0}, 0.8, 1},
        {{0, 0, 100, 40}, 0.8, std::min(0.8 * 200 / 40, 0.8 * 400 / 100)},
        {{0, 0, 10, 1000}, 0.8, 0.8 * 200 / 1000.0},  // tall: limited by the height
        {{0, 0, 1000, 10}, 0.9, 0.9 * 400 / 1000.0},  // wide: limited by the width
        {{0, 0, 0, 50}, 0.8, 0.8 * 200 / 50.0},       // height only
        {{0, 0, 80, 0}, 0.8, 0.8 * 400 / 80.0},       // width only
    };
    for (const Caso& c : casi) {
        finestra = c.w;
        finestra.cx = 7;
        finestra.cy = -3;
        b.RegistraGrafico({1, GraphDevice::Screen, "PaintBox2", [&] { return finestra; }, c.fill, {}, false});
        ASSERT_EQ(b.ApriGrafico(1), 1);
        EXPECT_DOUBLE_EQ(g.ScalaX, c.scala) << c.w.width << "x" << c.w.height;
        EXPECT_DOUBLE_EQ(g.ScalaY, -c.scala);
        // The window's centre falls on the device centre.
        const PointD p = g.MondoAPixel(7, -3);
        EXPECT_DOUBLE_EQ(p.x, 200);
        EXPECT_DOUBLE_EQ(p.y, 100);
    }
}

TEST_F(Grafici, ScreenGraphDrawsOnItsSurface) {
    EXPECT_EQ(b.ApriGrafico(1), 1);
    EXPECT_EQ(b.DispositivoGrafico(), 1);
    EXPECT_EQ(b.AreaDispositivo.x, 400);
    EXPECT_EQ(b.AreaDispositivo.y, 200);
    Disegna();
    EXPECT_FALSE(devices.surface("PaintBox2").operations().empty());
    EXPECT_EQ(b.ApriGrafico(0), 0);
    EXPECT_EQ(b.DispositivoGrafico(), 0);
    EXPECT_EQ(g.StatoDisegno, 0);
    EXPECT_TRUE(devices.printed.empty());
    EXPECT_TRUE(devices.copied.empty());
}

TEST_F(Grafici, MissingSurfaceDrawsNothing) {
    b.RegistraGrafico({7, GraphDevice::Screen, "PaintBox3", {}, 0.8, {}, false});
    EXPECT_EQ(b.ApriGrafico(7), 7);
    g.Linea(0, 0, 5, 5);
    EXPECT_EQ(g.StatoDisegno, 0);
}

TEST_F(Grafici, DialogPreviewUsesTheFirstWorldWindow) {
    b.FinestraMondo[0] = {0, 0, 0, 10};
    b.ApriGrafico(21);
    EXPECT_DOUBLE_EQ(g.ScalaX, 0.9 * 200 / 10);
}

TEST_F(Grafici, ClipboardPictureIsDeliveredByZeroAndDiscardedByAnotherGraph) {
    b.ApriGrafico(1001);
    ASSERT_TRUE(b.MetafileAppunti);
    Disegna();
    b.ApriGrafico(1);  // discards
    EXPECT_TRUE(devices.copied.empty());
    EXPECT_FALSE(b.MetafileAppunti);

    b.ApriGrafico(103);
    Disegna();
    b.ApriGrafico(0);
    ASSERT_EQ(devices.copied.size(), 1u);
    EXPECT_EQ(devices.copied[0].size, (Size{400, 200}));
    EXPECT_FALSE(devices.copied[0].operations.empty());
    // Nothing reached the screen surface while the picture was drawn.
    EXPECT_TRUE(devices.surface("PaintBox2").operations().empty());
    // A number outside the list ends without delivering.
    b.ApriGrafico(1001);
    Disegna();
    EXPECT_EQ(b.ApriGrafico(5555), 5555);
    EXPECT_EQ(devices.copied.size(), 1u);
}

TEST_F(Grafici, BitmapPictureOfItsOwnSizeIsRasterisedAndDeliveredByZero) {
    std::vector<PixelImage> consegnate;
    Size dimensione{120, 90};
    GraphDefinition d;
    d.number = 9991;
    d.device = GraphDevice::Bitmap;
    d.window = [this] { return finestra; };
    d.fill = 0.85;
    d.bitmapSize = [&dimensione] { return dimensione; };
    d.deliverBitmap = [&consegnate](const PixelImage& p) { consegnate.push_back(p); };
    b.RegistraGrafico(d);
    devices.rasterColour = 0x123456;

    EXPECT_EQ(b.ApriGrafico(9991), 9991);
    ASSERT_TRUE(b.MetafileBitmap);
    EXPECT_EQ(b.AreaDispositivo.x, 119);
    EXPECT_EQ(b.AreaDispositivo.y, 89);
    // The window (100 x 40) fills 0.85 of the bitmap's width.
    EXPECT_DOUBLE_EQ(g.ScalaX, std::min(0.85 * 119 / 100, 0.85 * 89 / 40));
    Disegna();
    b.ApriGrafico(0);
    ASSERT_EQ(consegnate.size(), 1u);
    EXPECT_EQ(consegnate[0].width, 120);
    EXPECT_EQ(consegnate[0].height, 90);
    EXPECT_EQ(consegnate[0].at(119, 89), 0x123456u);
    ASSERT_EQ(devices.rasterised.size(), 1u);
    EXPECT_FALSE(devices.rasterised[0].operations.empty());
    EXPECT_FALSE(b.MetafileBitmap);
    EXPECT_TRUE(devices.surface("PaintBox2").operations().empty());

    // Another graph opened instead discards the picture.
    dimensione = {10, 10};
    b.ApriGrafico(9991);
    Disegna();
    b.ApriGrafico(1);
    EXPECT_EQ(consegnate.size(), 1u);
    EXPECT_EQ(devices.rasterised.size(), 1u);
}

TEST(GraphDevicesBase, RasterisesToAWhiteBitmapWithoutARasterEngine) {
    struct Dispositivi : FakeGraphDevices {
        PixelImage rasterise(const RecordingCanvas& p, Size s) override { return GraphDevices::rasterise(p, s); }
    } d;
    RecordingCanvas c;
    const PixelImage p = d.rasterise(c, {3, 2});
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.pixels, std::vector<std::uint32_t>(6, 0xFFFFFF));
}

TEST_F(Grafici, PrinterPageIsPrintedByZero) {
    devices.page = {{4800, 6600}, 600, 600};
    EXPECT_EQ(b.ApriGrafico(3), 3);
    EXPECT_EQ(devices.dialogs, 1);
    EXPECT_EQ(b.AreaDispositivo.x, 4799);
    EXPECT_DOUBLE_EQ(g.PixelPerMetro, 600 / 0.0254);
    Disegna();
    b.ApriGrafico(0);
    ASSERT_EQ(devices.printed.size(), 1u);
    EXPECT_EQ(devices.printed[0].title, "Sezione X=1.5");
    EXPECT_EQ(devices.printed[0].size, (Size{4800, 6600}));
    EXPECT_FALSE(b.MetafileStampa);
    EXPECT_EQ(devices.printed[0].operations[0].pen.color, RGB(200, 0, 0));
}

TEST_F(Grafici, CancelledPrinterDrawsAndPrintsNothing) {
    b.ApriGrafico(1);
    devices.printerAccepts = false;
    EXPECT_EQ(b.ApriGrafico(3), 0);
    EXPECT_EQ(b.DispositivoGrafico(), 0);
    Disegna();
    b.ApriGrafico(0);
    EXPECT_TRUE(devices.printed.empty());
    EXPECT_TRUE(devices.surface("PaintBox2").operations().empty());
}

TEST_F(Grafici, OpenPrintThatRefusesMakesTheNextPrintFail) {
    b.ApriGrafico(9);
    Disegna();
    EXPECT_EQ(b.ApriGrafico(3), -1);
    EXPECT_EQ(devices.dialogs, 1);  // no second dialog
    EXPECT_FALSE(b.MetafileStampa);  // the open print was discarded
    b.ApriGrafico(0);
    EXPECT_TRUE(devices.printed.empty());
    // A print of graph 3 still open is replaced by the next one.
    b.ApriGrafico(3);
    Disegna();
    EXPECT_EQ(b.ApriGrafico(3), 3);
    b.ApriGrafico(0);
    EXPECT_EQ(devices.printed.size(), 1u);
}

TEST_F(Grafici, APrinterGraphWithoutSetUpDialogPrintsAtOnce) {
    GraphDefinition d{4, GraphDevice::Printer, "", [this] { return finestra; }, 0.8, {}, false};
    d.noSetupDialog = true;
    b.RegistraGrafico(d);
    devices.printerAccepts = false;  // a dialog would be cancelled
    EXPECT_EQ(b.ApriGrafico(4), 4);
    Disegna();
    b.ApriGrafico(0);
    EXPECT_EQ(devices.dialogs, 0);
    EXPECT_EQ(devices.printed.size(), 1u);
    // The graphs with the dialog still ask it.
    EXPECT_EQ(b.ApriGrafico(3), 0);
    EXPECT_EQ(devices.dialogs, 1);
}

TEST_F(Grafici, MarkersKeepTheirScreenSizeOnPaperAndNowhereElse) {
    devices.page = {{4800, 6600}, 600, 600};
    devices.screenDpi = {96, 96};
    // A dot of 3 screen pixels is 3/96 inch: on paper it takes as many of
    // the printer's pixels as fill the same length.
    const double pollici = 3.0 / 96;
    struct Caso {
        int grafico;
        double pixel;  // device pixels of a 3-pixel screen marker
    };
    const Caso casi[] = {{3, pollici * 600}, {1, 3}, {1001, 3}, {9, pollici * 600}, {21, 3}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.grafico);
        ASSERT_EQ(b.ApriGrafico(c.grafico), c.grafico);
        EXPECT_NEAR(g.DaPixelSchermo(3), c.pixel, 1e-9);
    }
    b.ApriGrafico(0);
    // A printer of another resolution than the screen's.
    devices.screenDpi = {120, 120};
    devices.page = {{2400, 3300}, 300, 300};
    b.ApriGrafico(3);
    EXPECT_NEAR(g.DaPixelSchermo(3) / 300, 3.0 / 120, 1e-12);
    b.ApriGrafico(0);
}

TEST_F(Grafici, BlackAndWhitePrinter) {
    b.StampanteBN = [] { return true; };
    b.ApriGrafico(3);
    EXPECT_FALSE(g.UscitaColori);
    Disegna();
    b.ApriGrafico(0);
    EXPECT_EQ(devices.printed[0].operations[0].pen.color, Nero);
    // The screen keeps its colours.
    b.ApriGrafico(1);
    EXPECT_TRUE(g.UscitaColori);
}

TEST_F(Grafici, NonSquarePrinterPixelsDrawASquareOnPaper) {
    devices.page = {{9600, 3300}, 600, 300};  // landscape: the height limits
    finestra = {0, 0, 10, 10};
    b.ApriGrafico(3);
    EXPECT_DOUBLE_EQ(g.RapportoPixel, -0.5);
    const PointD a = g.MondoAPixel(-5, -5), c = g.MondoAPixel(5, 5);
    const double larghezzaPollici = std::fabs(c.x - a.x) / 600;
    const double altezzaPollici = std::fabs(c.y - a.y) / 300;
    EXPECT_DOUBLE_EQ(larghezzaPollici, altezzaPollici);
    // The window's 10 units fill 0.8 of the page height: 3299 * 0.8 pixels.
    EXPECT_NEAR(std::fabs(c.y - a.y), 0.8 * 3299, 1e-9);
}

TEST_F(Grafici, OnePictureOnScreenPrinterAndClipboard) {
    // A printer with the screen's page and resolution, so that the three
    // devices share one transform.
    devices.page = {{401, 201}, 96, 96};
    b.ApriGrafico(1);
    Disegna();
    const std::vector<DrawOp> schermo = devices.surface("PaintBox2").operations();
    b.ApriGrafico(3);
    Disegna();
    b.ApriGrafico(0);
    b.ApriGrafico(1001);
    Disegna();
    b.ApriGrafico(0);
    b.ApriGrafico(103);
    Disegna();
    b.ApriGrafico(0);
    ASSERT_EQ(devices.printed.size(), 1u);
    ASSERT_EQ(devices.copied.size(), 2u);
    EXPECT_EQ(devices.printed[0].operations, schermo);
    EXPECT_EQ(devices.copied[1].operations, schermo);  // graph 103 is below 1000
    EXPECT_NE(devices.copied[0].operations, schermo);
    EXPECT_EQ(devices.copied[0].operations, test::WithoutEndPixels(schermo));
    EXPECT_LT(test::WithoutEndPixels(schermo).size(), schermo.size());
}

}  // namespace
}  // namespace suite
