#include "foundation/GeneralProcQuote.h"
#include "foundation/GrafA.h"
#include "foundation/GrafB.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/QtCanvas.h"
#include "foundation/gui/QtGraphDevices.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/foundation/Supporto.h"
#include "tests/support/ServiziQtAssenti.h"

namespace suite {
namespace {

struct GraficiQt : ::testing::Test {
    QtGraphDevices devices;
    GrafA g;
    GrafB b{g, devices};
    GraphView view;
    WorldWindow finestra{50, 50, 100, 100};

    void SetUp() override {
        view.resize(201, 151);
        devices.addSurface("PaintBox1", &view);
        auto f = [this] { return finestra; };
        b.RegistraGrafico({4, GraphDevice::Screen, "PaintBox1", f, 0.8, {}, false});
        b.RegistraGrafico({1004, GraphDevice::Clipboard, "PaintBox1", f, 0.8, {}, false});
        b.RegistraGrafico({6, GraphDevice::Printer, "", f, 0.8, [] { return std::string("Sezione longitudinale Y=2.5"); }, false});
    }

    QTemporaryDir cartella;
    // The printer dialog chooses a PDF file and is confirmed or cancelled.
    QString StampaSuPdf(bool conferma) {
        const QString pdf = cartella.filePath("pagina.pdf");
        devices.printerDialog = [pdf, conferma](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return conferma;
        };
        return pdf;
    }

    // A filled square in world units with a dimension line and a text.
    void Disegna() {
        g.ColorePenna(RGB(0, 0, 0));
        g.ColorePennello(RGB(0, 200, 0));
        const PointD a = g.MondoAPixel(0, 0), c = g.MondoAPixel(100, 100);
        const std::vector<double> x{a.x, c.x, c.x, a.x}, y{a.y, a.y, c.y, c.y};
        g.Poligono(x, y);
        g.ColorePennello(0xFFFFFFFFu);
        g.NomeFont("Arial");
        g.DimensioneFont(9);
        DisegnaQuota(g, 0, 0, "", 0, 0, 100, 0, -10, 2, 1);
    }
};

TEST_F(GraficiQt, ExclusiveOrFigureDrawnTwiceRestoresTheImage) {
    ASSERT_EQ(b.ApriGrafico(4), 4);
    Disegna();
    const QImage prima = view.image().copy();
    auto figura = [&] {
        g.ColorePenna(~RGB(255, 0, 0));
        g.ColorePennello(0xFFFFFFFFu);
        g.Linea(3, 4, 180, 120);
        g.Linea(180, 4, 3, 120);
        g.TracciaA(100, 140);
        g.Rettangolo(20, 20, 120, 90);
        g.Cerchio(100, 75, 40);
        g.Arco(100, 75, 30, 0.3, 2.5);
        g.ColorePennello(RGB(10, 20, 30));
        const std::vector<double> x{10, 60, 30}, y{10, 15, 70};
        g.Poligono(x, y);
        g.ColorePennello(0xFFFFFFFFu);
    };
    figura();
    view.canvas();  // the figure went into the backing store
    EXPECT_NE(view.image(), prima);
    figura();
    ASSERT_EQ(view.image().size(), prima.size());
    EXPECT_TRUE(view.image() == prima);
    b.ApriGrafico(0);
}

TEST_F(GraficiQt, PaintHandlerDrawsIntoTheShownView) {
    int disegni = 0;
    QObject::connect(&view, &GraphView::paintRequested, [&] {
        ++disegni;
        b.ApriGrafico(4);
        Disegna();
        b.ApriGrafico(0);
    });
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QImage schermo = view.grab().toImage();
    EXPECT_GE(disegni, 1);
    // The centre of the square is green, a corner of the view keeps the background.
    const PointD centro = {100, 75};
    EXPECT_EQ(QColor(schermo.pixel(static_cast<int>(centro.x), static_cast<int>(centro.y))), QColor(0, 200, 0));
    EXPECT_EQ(QColor(schermo.pixel(1, 1)), QColor(Qt::white));
    // Showing it again does not draw again; invalidating does.
    const int dopo = disegni;
    view.repaint();
    EXPECT_EQ(disegni, dopo);
    view.invalidate();
    view.repaint();
    EXPECT_EQ(disegni, dopo + 1);
}

TEST_F(GraficiQt, ClipboardGetsSvgAndPngOfTheDeviceArea) {
    view.canvas();  // the view's backing store exists and stays untouched
    ASSERT_EQ(b.ApriGrafico(1004), 1004);
    Disegna();
    EXPECT_EQ(b.ApriGrafico(0), 0);
    const QMimeData* dati = QApplication::clipboard()->mimeData();
    ASSERT_NE(dati, nullptr);
    ASSERT_TRUE(dati->hasFormat("image/svg+xml"));
    const QByteArray svg = dati->data("image/svg+xml");
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("polygon") || svg.contains("path"));
    ASSERT_TRUE(dati->hasImage());
    const QImage png = qvariant_cast<QImage>(dati->imageData());
    EXPECT_EQ(png.size(), QSize(200, 150));
    EXPECT_EQ(QColor(png.pixel(100, 75)), QColor(0, 200, 0));
    // The view itself was not drawn on.
    EXPECT_EQ(QColor(view.image().pixel(100, 75)), QColor(Qt::white));
}

TEST_F(GraficiQt, WithoutTheModulePrintingSaysWhyAndTheClipboardGetsTheImage) {
    test::ServiziQtAssenti assenti(QStringLiteral("File not found: /opt/vux/libsuite_servizi_qt.so"));
    test::MessaggiRegistrati messaggi;
    bool dialogo = false;
    devices.printerDialog = [&dialogo](QPrinter&) { return dialogo = true; };
    // Through the set-up dialog: the graph is not opened, the user is told why.
    EXPECT_EQ(b.ApriGrafico(6), 0);
    EXPECT_FALSE(dialogo);
    EXPECT_EQ(devices.printer(), nullptr);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "File not found: /opt/vux/libsuite_servizi_qt.so");
    EXPECT_EQ(messaggi.icone[0], IconaMessaggio::Errore);
    // Without the dialog the drawing goes ahead and its printing says why.
    b.RegistraGrafico({7, GraphDevice::Printer, "", [this] { return finestra; }, 0.8, {}, false, true});
    ASSERT_EQ(b.ApriGrafico(7), 7);
    Disegna();
    b.ApriGrafico(0);
    EXPECT_EQ(messaggi.testi.size(), 2u);

    ASSERT_EQ(b.ApriGrafico(1004), 1004);
    Disegna();
    EXPECT_EQ(b.ApriGrafico(0), 0);
    const QMimeData* dati = QApplication::clipboard()->mimeData();
    ASSERT_NE(dati, nullptr);
    EXPECT_FALSE(dati->hasFormat("image/svg+xml"));
    ASSERT_TRUE(dati->hasImage());
    EXPECT_EQ(QColor(qvariant_cast<QImage>(dati->imageData()).pixel(100, 75)), QColor(0, 200, 0));
    EXPECT_EQ(messaggi.testi.size(), 2u);
}

TEST_F(GraficiQt, PrinterPageGoesToTheChosenPrinter) {
    const QString pdf = StampaSuPdf(true);
    ASSERT_EQ(b.ApriGrafico(6), 6);
    EXPECT_EQ(b.AreaDispositivo.x, devices.printer()->width() - 1);
    EXPECT_DOUBLE_EQ(g.PixelPerMetro, devices.printer()->logicalDpiX() / 0.0254);
    Disegna();
    EXPECT_FALSE(QFile::exists(pdf));  // nothing printed before the graph is ended with 0
    b.ApriGrafico(0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray contenuto = file.readAll();
    EXPECT_TRUE(contenuto.startsWith("%PDF"));
    EXPECT_GT(contenuto.size(), 500);
}

TEST_F(GraficiQt, CancelledPrinterPrintsNothing) {
    const QString pdf = StampaSuPdf(false);
    EXPECT_EQ(b.ApriGrafico(6), 0);
    Disegna();
    b.ApriGrafico(0);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(GraficiQt, APrintThatCannotStartSaysSoAndBeginsNoPage) {
    // A native printer with no print queue behind it, as on a machine whose
    // print system is stopped: chosen in the set-up dialog, or the printer
    // a graph without the dialog prints on.
    const auto senzaCoda = [](QPrinter& p) {
        p.setOutputFormat(QPrinter::NativeFormat);
        p.setPrinterName(QStringLiteral("no printer of this name"));
    };
    b.RegistraGrafico({7, GraphDevice::Printer, "", [this] { return finestra; }, 0.8, {}, false, true});
    for (const int grafico : {6, 7}) {
        SCOPED_TRACE(grafico);
        test::MessaggiRegistrati messaggi;
        devices.printerDialog = [&](QPrinter& p) {
            senzaCoda(p);
            return true;
        };
        senzaCoda(*devices.printer());
        ASSERT_EQ(b.ApriGrafico(grafico), grafico);
        Disegna();
        EXPECT_TRUE(messaggi.testi.empty());  // nothing said before the page is due
        b.ApriGrafico(0);
        EXPECT_EQ(messaggi.testi,
                  std::vector<std::string>{"Impossibile avviare la stampa: nessuna stampante disponibile."});
        EXPECT_EQ(messaggi.icone, std::vector<IconaMessaggio>{IconaMessaggio::Errore});
        EXPECT_EQ(messaggi.bip, 1);
        // No job was begun on it.
        EXPECT_EQ(devices.printer()->printerState(), QPrinter::Idle);
    }
    // The same printer, once it can print, takes the page.
    const QString pdf = StampaSuPdf(true);
    test::MessaggiRegistrati messaggi;
    ASSERT_EQ(b.ApriGrafico(6), 6);
    Disegna();
    b.ApriGrafico(0);
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(GraficiQt, BitmapPictureIsRasterisedToPlainPixels) {
    RecordingCanvas picture(96, 96);
    Brush rosso;
    rosso.color = RGB(255, 0, 0);
    picture.setBrush(rosso);
    picture.fillRect(5, 4, 15, 10);
    const PixelImage p = devices.rasterise(picture, {40, 30});
    ASSERT_EQ(p.width, 40);
    ASSERT_EQ(p.height, 30);
    ASSERT_EQ(p.pixels.size(), 1200u);
    EXPECT_EQ(p.at(5, 4), 0xFF0000u);    // 0x00RRGGBB
    EXPECT_EQ(p.at(14, 9), 0xFF0000u);
    EXPECT_EQ(p.at(15, 9), 0xFFFFFFu);   // right and bottom edges excluded
    EXPECT_EQ(p.at(14, 10), 0xFFFFFFu);
    EXPECT_EQ(p.at(39, 29), 0xFFFFFFu);
    EXPECT_TRUE(devices.rasterise(picture, {0, 5}).empty());
}

TEST(QtCanvas, TextIsMeasuredAndDrawnWithThePointSizeOfTheDevice) {
    QImage a(400, 200, QImage::Format_RGB32), b(400, 200, QImage::Format_RGB32);
    a.setDotsPerMeterX(3780);
    a.setDotsPerMeterY(3780);
    b.setDotsPerMeterX(7559);
    b.setDotsPerMeterY(7559);
    QtCanvas ca(a, 96, 96), cb(b, 192, 192);
    Font f;
    f.name = "Arial";
    f.size = 12;
    ca.setFont(f);
    cb.setFont(f);
    const Size sa = ca.textExtent("Sezione"), sb = cb.textExtent("Sezione");
    EXPECT_GT(sa.width, 0);
    EXPECT_GT(sa.height, 0);
    EXPECT_NEAR(sb.height, 2 * sa.height, 3);
    EXPECT_EQ(MisuraTestoQt(f, "Sezione", 96), sa);
}

TEST(QtCanvas, PatternBrushFillsWithTheBitmap) {
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    QtCanvas c(img, 96, 96);
    Brush br;
    br.pattern = std::make_shared<PatternBitmap>(PatternBitmap{2, 2, {RGB(255, 0, 0), Bianco, Bianco, RGB(255, 0, 0)}});
    c.setBrush(br);
    c.fillRect(0, 0, 10, 10);
    c.end();
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(img.pixel(1, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(img.pixel(10, 10)), QColor(Qt::white));  // right and bottom excluded
}

}  // namespace
}  // namespace suite

namespace suite {
namespace {

TEST(QtCanvas, StarLeavesItsCentreEmptyAndSquareFillsIt) {
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QtCanvas c(img, 96, 96);
    Pen p;
    p.style = PenStyle::Clear;
    c.setPen(p);
    Brush br;
    br.color = RGB(0, 0, 255);
    c.setBrush(br);
    // A pentagram: every turn goes the same way, yet it winds twice.
    const Point stella[] = {{50, 5}, {76, 85}, {8, 35}, {92, 35}, {24, 85}};
    c.polygon(stella, 5);
    c.end();
    EXPECT_EQ(QColor(img.pixel(50, 50)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(50, 20)), QColor(0, 0, 255));
    const Point quadrato[] = {{40, 40}, {60, 40}, {60, 60}, {40, 60}};
    c.polygon(quadrato, 4);
    c.end();
    EXPECT_EQ(QColor(img.pixel(50, 50)), QColor(0, 0, 255));
}

}  // namespace
}  // namespace suite

namespace suite {
namespace {

TEST(QtCanvas, LinesLeaveOutTheirEndPixelWhichGrafAAddsBack) {
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    QtCanvas c(img, 96, 96);
    c.moveTo(2, 3);
    c.lineTo(9, 3);
    c.end();
    EXPECT_EQ(QColor(img.pixel(2, 3)), QColor(Qt::black));
    EXPECT_EQ(QColor(img.pixel(8, 3)), QColor(Qt::black));
    EXPECT_EQ(QColor(img.pixel(9, 3)), QColor(Qt::white));

    GrafA g;
    g.ImpostaCanvas(c);
    g.CodiceDispositivo = 4;
    g.Linea(2, 10, 9, 10);
    c.end();
    EXPECT_EQ(QColor(img.pixel(9, 10)), QColor(Qt::black));
    EXPECT_EQ(QColor(img.pixel(10, 11)), QColor(Qt::white));
    // An exclusive-or line with its end pixel, drawn twice, leaves nothing.
    const QImage prima = img.copy();
    g.ColorePenna(~RGB(0, 0, 255));
    for (int volte = 0; volte < 2; ++volte) {
        g.Linea(1, 15, 18, 15);
        g.Linea(5, 1, 5, 18);
    }
    c.end();
    EXPECT_TRUE(img == prima);
}

}  // namespace
}  // namespace suite

namespace suite {
namespace {

TEST(SezioneQt, HatchedSectionWithHoleOnAView) {
    QtGraphDevices devices;
    GrafA g;
    GrafB b{g, devices};
    GraphView view;
    view.resize(300, 300);
    devices.addSurface("PaintBox1", &view);
    b.RegistraGrafico({100, GraphDevice::Screen, "PaintBox1", [&] { return b.FinestraMondo[1]; }, 0.8, {}, false});
    // Square 0..100 with a hole 30..70 joined by a cut along the diagonal.
    const std::vector<double> x{0, 0, 100, 100, 0, 0, 30, 30, 70, 70, 30};
    const std::vector<double> y{0, 0, 0, 100, 100, 0, 30, 70, 70, 30, 30};
    SectionPictureStyle stile;
    stile.bordo = RGB(0, 0, 0);
    const Colore tratteggio = RGB(128, 0, 0);
    stile.retino1 = std::make_shared<PatternBitmap>(PatternBitmap{1, 1, {tratteggio}});
    TracciaSezioneRetini(b, 10, 11, x, y, 100, stile, {});
    b.ApriGrafico(0);
    const QImage& img = view.image();
    auto pixel = [&](double wx, double wy) {
        const PointD p = g.MondoAPixel(wx, wy);
        return QColor(img.pixel(static_cast<int>(p.x), static_cast<int>(p.y)));
    };
    EXPECT_EQ(pixel(15, 50), ColoreQt(tratteggio));  // material
    EXPECT_EQ(pixel(50, 50), QColor(Qt::white));      // the hole
    EXPECT_EQ(pixel(50, 15), ColoreQt(tratteggio));
    // The cut from (0, 0) to (30, 30) is not outlined: its midpoint shows the hatch.
    EXPECT_EQ(pixel(15.3, 15), ColoreQt(tratteggio));
}

}  // namespace
}  // namespace suite

namespace suite {
namespace {

// Labels drawn from their kept glyphs must leave the very pixels the painter
// leaves when it shapes every text anew: fonts, colours, opaque cells,
// inclinations, texts cut by the image's border, a second picture drawn from
// what the first one kept and a third after many other texts.
TEST(QtCanvas, TextsDrawnFromTheirKeptGlyphsLeaveThePixelsOfPlainDrawing) {
    struct Etichetta {
        const char* font;
        double size;
        int style;
        int escapement;
        bool opaca;
        int x, y;
        const char* testo;
    };
    const Etichetta etichette[] = {
        {"Arial", 8, 0, 0, false, 10, 10, "A12 3\xC3\x98" "16"},
        {"Arial", 8, 0, 0, false, 10, 30, "5.03 [cm\xC2\xB2]"},
        {"Arial", 10, FontBold, 0, true, 10, 50, "<non assegnato>"},
        {"MS Sans Serif", 8, FontItalic, 0, false, 10, 70, "  cs= 0.875  "},
        {"Symbol", 12, 0, 0, false, 10, 90, "s\xC3\x86" "D"},
        {"Times New Roman", 9, 0, 0, true, 150, 10, "N= -1,000,000.00"},
        {"Arial", 8, 0, 900, false, 300, 200, "-0.0035"},
        {"Arial", 8, 0, 2700, true, 320, 20, "My= 2"},
        {"Arial", 11, 0, 450, false, 200, 250, "e [\xE2\x80\xB0]"},
        {"Arial", 8, 0, -300, false, 230, 120, "x/d=0.304"},
        {"Symbol", 10, 0, 1350, false, 120, 250, "sc = -10.00"},
        {"Arial", 8, 0, 0, false, -12, 120, "cut on the left"},
        {"Arial", 8, 0, 0, true, 350, 280, "cut at the corner"},
        {"Arial", 8, 0, 0, false, 10, 150, ""},
        {"Arial", 8, FontUnderline, 0, false, 10, 170, "underlined"},
        {"Arial", 8, 0, 0, false, 10, 190, "tab\there"},
    };
    auto disegna = [&](QtCanvas& c) {
        for (const Etichetta& e : etichette) {
            Font f;
            f.name = e.font;
            f.size = e.size;
            f.style = e.style;
            f.escapement = e.escapement;
            f.color = e.opaca ? RGB(0, 0, 160) : RGB(200, 0, 0);
            c.setFont(f);
            Brush b;
            b.clear = !e.opaca;
            b.color = RGB(255, 255, 0);
            c.setBrush(b);
            c.textOut(e.x, e.y, e.testo);
            // A line between the texts: the text pen must not leak into it.
            c.moveTo(e.x, e.y);
            c.lineTo(e.x + 5, e.y);
        }
        c.end();
    };
    QImage semplice(400, 300, QImage::Format_RGB32), kept(400, 300, QImage::Format_RGB32);
    semplice.fill(Qt::white);
    QtCanvas piana(semplice, 96, 96);
    piana.setTextCache(false);
    disegna(piana);
    QtCanvas veloce(kept, 96, 96);
    for (int volta = 1; volta <= 3; ++volta) {
        // Before the third picture more texts are measured than the canvas
        // keeps: what it dropped is shaped again.
        if (volta == 3)
            for (int i = 0; i < 20000; ++i) veloce.textExtent(std::to_string(i));
        kept.fill(Qt::white);
        disegna(veloce);
        int diversi = 0;
        for (int y = 0; y < semplice.height(); ++y)
            for (int x = 0; x < semplice.width(); ++x) diversi += semplice.pixel(x, y) != kept.pixel(x, y);
        EXPECT_EQ(diversi, 0) << "picture " << volta;
    }
    // Measures agree too, before and after the texts were drawn.
    QtCanvas nuova(kept, 96, 96);
    for (const Etichetta& e : etichette) {
        Font f;
        f.name = e.font;
        f.size = e.size;
        f.style = e.style;
        piana.setFont(f);
        veloce.setFont(f);
        nuova.setFont(f);
        EXPECT_EQ(veloce.textExtent(e.testo), piana.textExtent(e.testo)) << e.testo;
        EXPECT_EQ(nuova.textExtent(e.testo), piana.textExtent(e.testo)) << e.testo;
    }
    // The advance of a text shaped for its glyphs is the one the metrics
    // give: kerned pairs, spaces at either end, signs from other fonts.
    const std::string pezzi[] = {"AV", "To", " ", "Wy", "0,5", "Â²", "â°", "LT", "-1", ". "};
    for (const char* nome : {"Arial", "Times New Roman", "Symbol"}) {
        Font f;
        f.name = nome;
        f.size = 9;
        piana.setFont(f);
        nuova.setFont(f);
        for (std::size_t i = 0; i < 300; ++i) {
            std::string t;
            for (std::size_t k = 0; k <= i % 5; ++k) t += pezzi[(i * 7 + k * 3 + i / 10) % std::size(pezzi)];
            EXPECT_EQ(nuova.textExtent(t), piana.textExtent(t)) << nome << " '" << t << "'";
        }
    }
}

}  // namespace
}  // namespace suite
