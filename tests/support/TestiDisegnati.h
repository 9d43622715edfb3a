// A paint device that keeps the texts drawn on it, as drawn: what a widget
// shows, read whatever fonts the machine has.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QStringList>

namespace suite::test {

/// A paint device that keeps the texts drawn on it, as drawn.
class TestiDisegnati final : public QPaintDevice {
public:
    QStringList testi;
    QPaintEngine* paintEngine() const override { return &motore_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return 800;
        case PdmHeight: return 600;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Motore final : public QPaintEngine {
    public:
        explicit Motore(QStringList& testi) : QPaintEngine(AllFeatures), testi_(testi) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& t) override { testi_ << t.text(); }
        Type type() const override { return User; }

    private:
        QStringList& testi_;
    };
    mutable Motore motore_{testi};
};

}  // namespace suite::test
