// A paint box: the surface of a screen graph. Pictures are drawn into a
// backing-store image (so exclusive-or rubber bands and markers compose on it
// and vanish when drawn again), which the widget shows.
#pragma once

#include "foundation/Canvas.h"
#include "foundation/gui/QtCanvas.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace suite {

class GraphView : public QWidget {
    Q_OBJECT
public:
    explicit GraphView(QWidget* parent = nullptr);
    ~GraphView() override;

    /// The canvas on the backing store, sized to the widget.
    Canvas& canvas();
    /// The backing store as last drawn.
    const QImage& image() const { return image_; }
    /// Has the picture drawn again (through paintRequested) at the next paint.
    void invalidate();
    /// Draws the picture now when it waits to be drawn again, so that marks
    /// drawn next land on the picture the user will see.
    void flush() {
        if (daRidisegnare_) repaint();
    }
    /// Colour the backing store is cleared to before the picture is drawn.
    void setBackground(Colore colore);

signals:
    /// The paint handler: draw the picture through the program's graphs.
    void paintRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class ViewCanvas;
    void ensureImage();

    QImage image_;
    std::unique_ptr<ViewCanvas> canvas_;
    Colore sfondo_ = Bianco;
    bool daRidisegnare_ = true;
    bool inDisegno_ = false;
};

}  // namespace suite
