/*
 * Gives graph code its Qt outputs: named views, the printer, images in memory and the clipboard.
 * Apart from the views, which lend their own canvas, each output replays a recorded picture on a
 * temporary QtCanvas, which must be closed before its result is used. The printer is made on first
 * need and kept, and the services to work with it are reached through its deleter, so printer()
 * comes first and its null is tested.
 */
#include "foundation/gui/QtGraphDevices.h"

#include "foundation/Messaggi.h"
#include "foundation/gui/QtCanvas.h"
#include "foundation/gui/StampaPronta.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QScreen>

#include <cmath>

namespace suite {
namespace {

void StampaNonDisponibile() { MostraErrore(platform::ServiziQtMancanti().toStdString()); }

}  // namespace

QtGraphDevices::QtGraphDevices() = default;
QtGraphDevices::~QtGraphDevices() = default;

// A name registered again takes the new view in place of the old.
void QtGraphDevices::addSurface(const std::string& name, GraphView* view) { surfaces_[name] = view; }

// An unknown name gives null, which surfaceCanvas passes on and surfaceSize turns into a default
// Size.
GraphView* QtGraphDevices::view(const std::string& name) const {
    const auto s = surfaces_.find(name);
    return s == surfaces_.end() ? nullptr : s->second.data();
}

Canvas* QtGraphDevices::surfaceCanvas(const std::string& surface) {
    GraphView* v = view(surface);
    return v ? &v->canvas() : nullptr;
}

Size QtGraphDevices::surfaceSize(const std::string& surface) {
    GraphView* v = view(surface);
    return v ? Size{v->width(), v->height()} : Size{};
}

PointD QtGraphDevices::screenResolution() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {96, 96};
    return {s->logicalDotsPerInchX(), s->logicalDotsPerInchY()};
}

// The picture measures its text with the Qt fonts it will be replayed with, at its own resolution.
std::unique_ptr<RecordingCanvas> QtGraphDevices::newPicture(double dpiX, double dpiY) {
    return std::make_unique<RecordingCanvas>(dpiX, dpiY, MisuraTestoQt);
}

// Null when no printer can be made. Nothing is remembered of the failure, so the next call tries
// again.
QPrinter* QtGraphDevices::printer() {
    if (!printer_) printer_ = platform::NuovaStampante();
    return printer_.get();
}

bool QtGraphDevices::printerSetup() {
    QPrinter* p = printer();
    if (!p) {
        StampaNonDisponibile();
        return false;
    }
    // A dialog set by the program takes the place of the platform's own.
    if (printerDialog) return printerDialog(*p);
    return printer_.get_deleter().servizi->DialogoStampa(*p, nullptr);
}

PrinterPage QtGraphDevices::printerPage() {
    QPrinter* p = printer();
    if (!p) return {};  // print() reports it
    // Width and height are in dots of the printer: 4800 dots at 600 dpi are 8 inches.
    const QPagedPaintDevice& pagine = *printer_.get_deleter().servizi->Pagine(*p);
    return {{pagine.width(), pagine.height()}, static_cast<double>(pagine.logicalDpiX()),
            static_cast<double>(pagine.logicalDpiY())};
}

void QtGraphDevices::print(const RecordingCanvas& picture, Size size, const std::string& title) {
    QPrinter* p = printer();
    if (!p) {
        StampaNonDisponibile();
        return;
    }
    platform::ServiziQt& servizi = *printer_.get_deleter().servizi;
    if (!StampaPronta(servizi, *p)) return;
    // The name is given before the replay, because the first drawing opens the painter and with it
    // the print job; end() completes it.
    servizi.NomeDocumento(*p, QString::fromStdString(title));
    QPagedPaintDevice& pagine = *servizi.Pagine(*p);
    QtCanvas pagina(pagine, pagine.logicalDpiX(), pagine.logicalDpiY());
    picture.replay(pagina);
    pagina.end();
}

PixelImage QtGraphDevices::rasterise(const RecordingCanvas& picture, Size size) {
    PixelImage p;
    if (size.width <= 0 || size.height <= 0) return p;
    QImage immagine(size.width, size.height, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the paper is painted before the picture.
    immagine.fill(Qt::white);
    {
        QtCanvas tela(immagine, picture.dpiX(), picture.dpiY());
        picture.replay(tela);
        tela.end();
    }
    p.width = size.width;
    p.height = size.height;
    p.pixels.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    for (int y = 0; y < p.height; ++y) {
        // Rows are read through their own pointers, and the const access avoids a copy of the
        // image.
        const auto* riga = reinterpret_cast<const QRgb*>(immagine.constScanLine(y));
        for (int x = 0; x < p.width; ++x)
            p.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)] =
                riga[x] & 0xFFFFFF;
    }
    return p;
}

// The caller owns the object returned; copyToClipboard hands it to the clipboard, which takes it
// over. A size of zero is raised to 1, as an image without pixels could not be painted on.
QMimeData* DatiAppunti(const RecordingCanvas& picture, Size size, double dpiX, double dpiY) {
    const int w = std::max(1, size.width), h = std::max(1, size.height);
    QByteArray svg;
    if (platform::ServiziQt* servizi = platform::ServiziQtCaricati())
        svg = servizi->DisegnoSvg(QSize(w, h), static_cast<int>(std::lround(dpiY)), [&](QPaintDevice& generatore) {
            QtCanvas canvas(generatore, dpiX, dpiY);
            picture.replay(canvas);
            canvas.end();
        });
    QImage png(w, h, QImage::Format_RGB32);
    // Set before drawing, since the canvas sizes its fonts from the resolution of the image.
    png.setDotsPerMeterX(static_cast<int>(std::lround(dpiX / 0.0254)));
    png.setDotsPerMeterY(static_cast<int>(std::lround(dpiY / 0.0254)));
    png.fill(Qt::white);
    {
        // The inner block ends the canvas, and with it the painter, before the image is handed
        // over.
        QtCanvas canvas(png, dpiX, dpiY);
        picture.replay(canvas);
    }
    auto* dati = new QMimeData;
    // Without SVG the picture still reaches the clipboard, as an image.
    if (!svg.isEmpty()) dati->setData(QStringLiteral("image/svg+xml"), svg);
    dati->setImageData(png);
    return dati;
}

void QtGraphDevices::copyToClipboard(const RecordingCanvas& picture, Size size) {
    QGuiApplication::clipboard()->setMimeData(
        DatiAppunti(picture, size, picture.dpiX(), picture.dpiY()));
}

}  // namespace suite
