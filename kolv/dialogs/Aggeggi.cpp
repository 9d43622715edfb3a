#include "kolv/dialogs/Aggeggi.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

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

QPixmap FrecciaPagine(bool avanti) {
    QPixmap px(30, 90);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colori[3] = {QColor(40, 90, 170), QColor(20, 50, 110), QColor(170, 170, 170)};
    for (int s = 0; s < 3; ++s) {
        const int y = 30 * s;
        QPolygon t;
        if (avanti)
            t << QPoint(8, y + 5) << QPoint(24, y + 15) << QPoint(8, y + 25);
        else
            t << QPoint(22, y + 5) << QPoint(6, y + 15) << QPoint(22, y + 25);
        p.setBrush(colori[s]);
        p.setPen(Qt::NoPen);
        p.drawPolygon(t);
    }
    return px;
}

QPixmap AngoloPagine(int pagine, int offset) {
    const int v = std::clamp(pagine, 1, 4);
    const QPixmap& striscia = frmAggeggi().Immagine(v == 1 ? 9 : v + 8);
    return striscia.copy(0, v == 1 ? 0 : -offset, Lato, Lato);
}

int OffsetAngoloPagine(int pagine, int corrente) {
    return pagine <= 1 ? 0 : corrente < pagine ? -264 : -594;
}

SfoglioPagine::SfoglioPagine(std::function<void(int)> mostra, std::function<void()> fine)
    : mostra_(std::move(mostra)), fine_(std::move(fine)) {
    Timer.setSingleShot(true);
    QObject::connect(&Timer, &QTimer::timeout, [this] { Passo(); });
}

void SfoglioPagine::Avvia(int verso) {
    verso_ = verso;
    fotogramma_ = 0;
    Passo();
}

void SfoglioPagine::Passo() {
    if (verso_ == 0) return;
    if (fotogramma_ >= 4) {
        Ferma();
        if (fine_) fine_();
        return;
    }
    ++fotogramma_;
    mostra_(-(4 + fotogramma_ * verso_) * Lato);
    Timer.start(PauseSfoglio[fotogramma_ - 1]);
}

void SfoglioPagine::Ferma() {
    Timer.stop();
    verso_ = 0;
    fotogramma_ = 0;
}

}  // namespace kolv
