// The owner-drawn status bar of the beam program's main window: ten panels
// laid out by AggiornaBarraStato; panel 7 shows the update notifier's picture
// and panel 8 the calculation indicator.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "kolv/input/InputKOLVBarra.h"

namespace kolv {

class StatusBarKOLV : public QWidget {
    Q_OBJECT
public:
    explicit StatusBarKOLV(QWidget* parent = nullptr);

    BarraStatoKOLV Barra;
    /// The pictures of panels 7 and 8 (StatusBar1DrawPanel); null pixmap: none.
    std::function<QPixmap()> ImmaginePannello7;
    std::function<QPixmap()> ImmaginePannello8;

    /// Repaints panel k at once, without waiting for the event loop.
    void RidisegnaPannello(int k);
    /// The sign of a save: the first panel's text runs off to the left, one
    /// character every 4 ms, each step shown at once, then comes back whole.
    void ScorriPrimoPannello();

signals:
    void PressioneMouse(int x);
    void MovimentoMouse(int x);
    void Ridimensionata();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace kolv
