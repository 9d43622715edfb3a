// The canvas on Qt paint devices: the backing-store image of a view, the
// printer and the pictures of the clipboard. Lines are drawn without
// antialiasing and without their end pixel, as device line drawing does, so
// that exclusive-or figures drawn twice leave the image as it was.
#pragma once

#include <vector>

#include "foundation/Canvas.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <memory>
#include <string_view>

class QPaintDevice;

namespace suite {

QColor ColoreQt(Colore c);
QImage ImmagineRetino(const PatternBitmap& retino);
/// A pattern from a picture (the hidden hatch pictures of the forms).
std::shared_ptr<const PatternBitmap> RetinoDaImmagine(const QImage& immagine);
/// The Qt font of a canvas font (the Symbol font becomes the default family;
/// its letters are turned into Greek ones by the canvas).
QFont FontQt(const Font& font);
/// Text measured as a device of that vertical resolution measures it.
Size MisuraTestoQt(const Font& font, std::string_view utf8, double dpiY);

/// A canvas drawing on a paint device through a painter it opens on the
/// first operation and closes with end() (which completes a print job or an
/// SVG document). The device must outlive the canvas.
class QtCanvas : public Canvas {
public:
    QtCanvas(QPaintDevice& device, double dpiX, double dpiY);
    ~QtCanvas() override;

    double dpiX() const override { return dpiX_; }
    double dpiY() const override { return dpiY_; }

    void fillRect(int left, int top, int right, int bottom) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void polygon(const Point* points, int count) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void arc(int left, int top, int right, int bottom, Point start, Point end) override;
    void textOut(int x, int y, std::string_view utf8) override;
    Size textExtent(std::string_view utf8) override;

    /// Closes the painter; the next operation opens it again.
    void end();
    bool active() const { return painter_.isActive(); }

protected:
    void drawLine(Point from, Point to) override;
    /// Called after every drawing operation (a view schedules its repaint).
    virtual void changed() {}

private:
    QPainter& painter();
    /// The painter with the canvas's pen, brush and the given mode.
    QPainter& prepare(PenMode mode);
    void applyPen();
    void applyBrush();
    void applyMode(PenMode mode);
    /// The Qt font of the canvas font and its metrics on the device, built
    /// again only when the canvas font changed (labels measure and write
    /// thousands of texts per picture).
    const QFontMetrics& metriche();

    QPaintDevice& device_;
    double dpiX_, dpiY_;
    QPainter painter_;
    bool rasterOps_ = false;
    // What the painter holds, to skip redundant state changes.
    bool statoValido_ = false;
    Pen penApplicata_;
    Brush brushApplicato_;
    PenMode modoApplicato_ = PenMode::Copy;
    QImage retinoApplicato_;
    // The last fonts used (drawings switch between a few of them).
    struct FontPronto {
        Font chiave;
        QFont qt;
        QFontMetrics metriche;
    };
    std::vector<FontPronto> fontPronti_;
    std::size_t fontCorrente_ = 0;
};

}  // namespace suite
