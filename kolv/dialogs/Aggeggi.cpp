#include "kolv/dialogs/Aggeggi.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kolv {
namespace {

constexpr int Lato = 66;

// One corner frame: the top page's corner folded by `piega` (0 flat .. 1 fully
// turned) over `pagine` pages seen below it.
void DisegnaAngolo(QPainter& p, int y0, int pagine, double piega) {
    for (int k = std::min(pagine, 4) - 1; k >= 0; --k) {
        const int d = 3 * k;
        p.fillRect(QRect(0, y0, Lato - d, Lato - d), QColor(250 - 12 * k, 250 - 12 * k, 245 - 12 * k));
        p.setPen(QColor(150, 150, 150));
        p.drawLine(Lato - d - 1, y0, Lato - d - 1, y0 + Lato - d - 1);
        p.drawLine(0, y0 + Lato - d - 1, Lato - d - 1, y0 + Lato - d - 1);
    }
    const int f = static_cast<int>(8 + 40 * piega);
    QPainterPath piegato;
    piegato.moveTo(Lato - f, y0 + Lato);
    piegato.lineTo(Lato, y0 + Lato - f);
    piegato.lineTo(Lato - f, y0 + Lato - f);
    piegato.closeSubpath();
    p.fillRect(QRect(Lato - f, y0 + Lato - f, f, f), QColor(120, 120, 120));
    p.fillPath(piegato, QColor(225, 225, 235));
    p.setPen(QColor(90, 90, 90));
    p.drawPath(piegato);
}

QPixmap Ombra(int w, int h, bool orizzontale, int pagine) {
    QPixmap px(w, h);
    px.fill(Qt::white);
    QPainter p(&px);
    QLinearGradient g(0, 0, orizzontale ? 0 : w, orizzontale ? h : 0);
    g.setColorAt(0, QColor(110, 110, 110));
    g.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(px.rect(), g);
    // One line per page of the stack.
    p.setPen(QColor(200, 200, 200));
    for (int k = 1; k < std::min(pagine, 4); ++k) {
        if (orizzontale)
            p.drawLine(0, 3 * k, w, 3 * k);
        else
            p.drawLine(3 * k, 0, 3 * k, h);
    }
    return px;
}

}  // namespace

TfrmAggeggi::TfrmAggeggi(QWidget* parent) : QWidget(parent) {
    setVisible(false);
    for (int v = 1; v <= 4; ++v) {
        immagini_[static_cast<std::size_t>(v)] = Ombra(299, 24, true, v);
        immagini_[static_cast<std::size_t>(v + 4)] = Ombra(24, 299, false, v);
    }
    QPixmap singolo(Lato, Lato);
    singolo.fill(Qt::white);
    {
        QPainter p(&singolo);
        DisegnaAngolo(p, 0, 1, 0.0);
    }
    immagini_[9] = singolo;
    for (int v = 2; v <= 4; ++v) {
        QPixmap striscia(Lato, 10 * Lato);
        striscia.fill(Qt::white);
        QPainter p(&striscia);
        for (int f = 0; f < 10; ++f) DisegnaAngolo(p, f * Lato, v, f / 9.0);
        immagini_[static_cast<std::size_t>(v + 8)] = striscia;
    }
    QPixmap sopra(368, 4);
    sopra.fill(QColor(160, 160, 160));
    immagini_[13] = sopra;
    QPixmap sinistra(3, 369);
    sinistra.fill(QColor(160, 160, 160));
    immagini_[14] = sinistra;
    QPixmap sfondo(341, 341);
    {
        QPainter p(&sfondo);
        QLinearGradient g(0, 0, 341, 341);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(215, 222, 235));
        p.fillRect(sfondo.rect(), g);
    }
    immagini_[16] = sfondo;
}

TfrmAggeggi& frmAggeggi() {
    static TfrmAggeggi* holder = new TfrmAggeggi;
    return *holder;
}

}  // namespace kolv
