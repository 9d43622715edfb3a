#include "kolv/gui/ImmaginiKOLV.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace kolv {
namespace {

constexpr int Lato = 40;
constexpr int Fotogrammi = 13;

void DisegnaTrave(QPainter& p, const QRectF& r) {
    // Beam with a draped tendon on two triangular supports.
    const double h = r.height();
    const QRectF trave(r.left(), r.top() + h * 0.3, r.width(), h * 0.3);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(trave);
    QPainterPath cavo;
    cavo.moveTo(trave.left(), trave.top() + trave.height() * 0.3);
    cavo.quadTo(trave.center().x(), trave.bottom() + trave.height() * 0.4, trave.right(),
                trave.top() + trave.height() * 0.3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 0, 0), 1.5));
    p.drawPath(cavo);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(60, 90, 160));
    for (const double x : {trave.left() + trave.width() * 0.1, trave.right() - trave.width() * 0.1}) {
        const QPointF punti[3] = {{x, trave.bottom()}, {x - h * 0.12, trave.bottom() + h * 0.25},
                                  {x + h * 0.12, trave.bottom() + h * 0.25}};
        p.drawPolygon(punti, 3);
    }
}

QPixmap Mano(bool chiusa) {
    QPixmap m(32, 32);
    m.fill(Qt::transparent);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    // Palm, then four fingers (short when closed) and the thumb.
    p.drawRoundedRect(QRectF(8, 13, 16, 14), 4, 4);
    const double dita = chiusa ? 4 : 10;
    for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(8 + i * 4, 13 - dita, 4, dita + 3), 2, 2);
    p.drawRoundedRect(QRectF(4, chiusa ? 16 : 15, 6, 4), 2, 2);
    return m;
}

}  // namespace

QIcon IconaKOLV() {
    QIcon icona;
    for (const int s : {16, 32, 48, 64}) {
        QPixmap m(s, s);
        m.fill(Qt::transparent);
        QPainter p(&m);
        p.setRenderHint(QPainter::Antialiasing);
        DisegnaTrave(p, QRectF(1, 1, s - 2, s - 2));
        icona.addPixmap(m);
    }
    return icona;
}

QCursor CursoreMano() { return QCursor(Mano(false), 16, 16); }
QCursor CursorePugno() { return QCursor(Mano(true), 16, 16); }

QPixmap StrisciaPulsante(const QString& simbolo, const QString& secondo) {
    QPixmap striscia(Lato, Lato * Fotogrammi);
    striscia.fill(Qt::transparent);
    QPainter p(&striscia);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(simbolo.size() > 2 ? 11 : 15);
    p.setFont(font);
    for (int f = 0; f < Fotogrammi; ++f) {
        const QRectF r(2, f * Lato + 2, Lato - 4, Lato - 4);
        const bool disabilitato = f <= 1;
        const bool premuto = f >= 4 && f <= 9;
        const bool sopra = f == 10;
        QColor fondo = disabilitato ? QColor(230, 230, 230) : sopra ? QColor(255, 244, 200) : QColor(245, 248, 255);
        if (premuto) fondo = QColor(200, 215, 240).darker(100 + (9 - f) * 4);
        p.setPen(QPen(disabilitato ? QColor(190, 190, 190) : QColor(90, 110, 150), 1));
        p.setBrush(fondo);
        p.drawRoundedRect(r.translated(premuto ? 1 : 0, premuto ? 1 : 0), 5, 5);
        p.setPen(disabilitato ? QColor(160, 160, 160) : QColor(20, 40, 90));
        const QString testo = (f == 3 && !secondo.isEmpty()) ? secondo : simbolo;
        p.drawText(r.translated(premuto ? 1 : 0, premuto ? 1 : 0), Qt::AlignCenter, testo);
    }
    return striscia;
}

QPixmap FotogrammaCalcolo(int k) {
    QPixmap m(32, 18);
    m.fill(Qt::transparent);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing);
    if (k <= 0) {
        DisegnaTrave(p, QRectF(2, 0, 28, 18));
        return m;
    }
    // A ring of nine dots, the k-th one lit.
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * M_PI * i / 9 - M_PI / 2;
        const QPointF c(16 + 6.5 * std::cos(a), 9 + 6.5 * std::sin(a));
        p.setPen(Qt::NoPen);
        p.setBrush(i == k - 1 ? QColor(200, 0, 0) : QColor(180, 180, 180));
        p.drawEllipse(c, 1.8, 1.8);
    }
    return m;
}

}  // namespace kolv
