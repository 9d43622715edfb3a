/*
 * Paints a row of panels from the widths, texts and relief flags in Barra, and passes left
 * presses, mouse moves and resizes on as signals. paintEvent lays the panels out from left to
 * right; RidisegnaPannello repeats that sum to find one panel's rectangle, so the two must agree
 * on widths and margins. ScorriPrimoPannello animates by changing the text in Barra and repainting
 * panel 0 at each step.
 */
#include "kolv/gui/StatusBarKOLV.h"

#include <algorithm>
#include <string>

#include <QMouseEvent>
#include <QPainter>
#include <QString>
#include <QThread>

namespace kolv {

StatusBarKOLV::StatusBarKOLV(QWidget* parent) : QWidget(parent) {
    setObjectName("StatusBar1");
    // Without tracking, Qt delivers moves only while a button is held, and MovimentoMouse would
    // miss plain hovering.
    setMouseTracking(true);
    setFixedHeight(fontMetrics().height() + 8);
}

void StatusBarKOLV::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    int x = 0;
    for (int k = 0; k < PannelliBarraStato; ++k) {
        const int w = Barra.Larghezze[k];
        if (w <= 0) continue;
        const QRect r(x, 1, w - 2, height() - 2);
        if (Barra.Rilievo[k]) {
            p.setPen(palette().light().color());
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(palette().dark().color());
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
        }
        p.setPen(palette().windowText().color());
        // Without its callback, a picture panel falls through to the centred text below.
        if (k == 7 && ImmaginePannello7) {
            p.drawPixmap(r.left(), r.top() + 1, ImmaginePannello7());
        } else if (k == 8 && ImmaginePannello8) {
            p.drawPixmap(r.left(), r.top(), ImmaginePannello8());
        } else if (k == 0) {
            p.drawText(r.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::fromStdString(Barra.Testi[k]));
        } else {
            p.drawText(r, Qt::AlignCenter, QString::fromStdString(Barra.Testi[k]));
        }
        x += w;
    }
}

void StatusBarKOLV::RidisegnaPannello(int k) {
    if (k < 0 || k >= PannelliBarraStato || Barra.Larghezze[k] <= 0) return;
    int x = 0;
    // Negative widths count as zero, matching the panels paintEvent skips: widths 100, -1 and 50
    // put panel 2 at x 100.
    for (int i = 0; i < k; ++i) x += std::max(Barra.Larghezze[i], 0);
    repaint(QRect(x, 1, Barra.Larghezze[k] - 2, height() - 2));
}

void StatusBarKOLV::ScorriPrimoPannello() {
    // Kept whole because the loop cuts down Barra itself; the calling thread is blocked meanwhile,
    // at least 200 ms for 50 characters.
    const std::string testo = Barra.Testi[0];
    QString resto = QString::fromStdString(testo);
    while (!resto.isEmpty()) {
        // A character, not a byte: an accented letter of a folder name is
        // dropped whole.
        resto.remove(0, resto.front().isHighSurrogate() && resto.size() > 1 ? 2 : 1);
        Barra.Testi[0] = resto.toStdString();
        RidisegnaPannello(0);
        QThread::msleep(4);
    }
    Barra.Testi[0] = testo;
    RidisegnaPannello(0);
}

void StatusBarKOLV::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit PressioneMouse(event->position().toPoint().x());
}

void StatusBarKOLV::mouseMoveEvent(QMouseEvent* event) { emit MovimentoMouse(event->position().toPoint().x()); }

void StatusBarKOLV::resizeEvent(QResizeEvent*) { emit Ridimensionata(); }

}  // namespace kolv
