#include "foundation/gui/GraphView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "platform/MemoriaGrande.h"

namespace suite {

class GraphView::ViewCanvas : public QtCanvas {
public:
    ViewCanvas(GraphView& view, QImage& image, double dpiX, double dpiY)
        : QtCanvas(image, dpiX, dpiY), view_(view) {}

protected:
    void changed() override {
        if (!view_.inDisegno_) view_.update();
    }

private:
    GraphView& view_;
};

namespace {

/// A view's picture in memory of large pages: a new view's picture is
/// megabytes, which taken page by page cost a fault each when first cleared.
QImage ImmagineVista(int w, int h) {
    struct Blocco {
        void* memoria = nullptr;
        std::size_t byte = 0;
    };
    const qsizetype riga = static_cast<qsizetype>(w) * 4;
    auto blocco = std::make_unique<Blocco>();
    blocco->byte = static_cast<std::size_t>(riga) * static_cast<std::size_t>(h);
    try {
        blocco->memoria = platform::AllocaGrande(blocco->byte);
    } catch (const std::bad_alloc&) {
        // Qt's own allocation, which gives a null picture when it fails too.
        return QImage(w, h, QImage::Format_RGB32);
    }
    uchar* pixel = static_cast<uchar*>(blocco->memoria);
    return QImage(
        pixel, w, h, riga, QImage::Format_RGB32,
        [](void* info) {
            const std::unique_ptr<Blocco> b(static_cast<Blocco*>(info));
            platform::LiberaGrande(b->memoria, b->byte);
        },
        blocco.release());
}

}  // namespace

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

GraphView::~GraphView() = default;

void GraphView::ensureImage() {
    const int w = std::max(1, width()), h = std::max(1, height());
    if (canvas_ && image_.width() == w && image_.height() == h) return;
    if (canvas_) canvas_->end();
    canvas_.reset();
    image_ = ImmagineVista(w, h);
    image_.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / 0.0254)));
    image_.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / 0.0254)));
    image_.fill(ColoreQt(sfondo_));
    canvas_ = std::make_unique<ViewCanvas>(*this, image_, logicalDpiX(), logicalDpiY());
    daRidisegnare_ = true;
}

Canvas& GraphView::canvas() {
    ensureImage();
    return *canvas_;
}

void GraphView::invalidate() {
    daRidisegnare_ = true;
    update();
}

void GraphView::setBackground(Colore colore) {
    sfondo_ = colore & 0xFFFFFF;
    invalidate();
}

void GraphView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    daRidisegnare_ = true;
}

void GraphView::paintEvent(QPaintEvent* event) {
    ensureImage();
    if (daRidisegnare_ && !inDisegno_) {
        daRidisegnare_ = false;
        canvas_->end();
        image_.fill(ColoreQt(sfondo_));
        inDisegno_ = true;
        emit paintRequested();
        inDisegno_ = false;
    }
    // The image must not be painted on while it is shown.
    canvas_->end();
    QPainter p(this);
    p.drawImage(event->rect().topLeft(), image_, event->rect());
}

}  // namespace suite
