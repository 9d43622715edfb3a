#include "kolv/dialogs/Aggeggi.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace kolv {
namespace {

constexpr int Lato = 66;
/// Width of the edge shadows; the page's own corner lies this far inside a
/// corner frame from its right and bottom sides.
constexpr int Bordo = 24;
constexpr int Pagina = Lato - Bordo;

/// The shadow at distance d (pixels) from the page's edge: grey at the edge
/// fading to white, and a light line for each further page of the stack.
QColor ColoreOmbra(int d, int pagine) {
    if (d % 3 == 0 && d / 3 >= 1 && d / 3 < std::min(pagine, 4)) return QColor(200, 200, 200);
    const int c = 110 + (255 - 110) * d / (Bordo - 1);
    return QColor(c, c, c);
}

// One corner frame, continuing the page and its two edge shadows: the page's
// part is left clear (the page's own picture shows through), the shadows run
// on and meet square; the page's corner is turned by `piega` (0 a small
// dog-ear .. 1 fully turned), showing what lies below it.
void DisegnaAngolo(QPainter& p, int y0, int pagine, double piega) {
    // The shadow at distance d lies where max(x, y) = Pagina + d: a column and
    // a row meeting at the corner.
    for (int d = 0; d < Bordo; ++d) {
        const int e = Pagina + d;
        p.setPen(ColoreOmbra(d, pagine));
        p.drawLine(e, y0, e, y0 + e);
        p.drawLine(0, y0 + e, e, y0 + e);
    }
    const int f = static_cast<int>(8 + 26 * piega);
    const QPointF a(Pagina - f, y0 + Pagina), b(Pagina, y0 + Pagina - f);
    QPainterPath sotto;  // where the page was: the next page, or the shadow
    sotto.moveTo(a);
    sotto.lineTo(b);
    sotto.lineTo(Pagina, y0 + Pagina);
    sotto.closeSubpath();
    p.fillPath(sotto, pagine > 1 ? QColor(248, 248, 243) : ColoreOmbra(0, 1));
    QPainterPath piegato;  // the page's back, folded over the page
    piegato.moveTo(a);
    piegato.lineTo(b);
    piegato.lineTo(Pagina - f, y0 + Pagina - f);
    piegato.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(piegato, QColor(232, 232, 240));
    p.setPen(QColor(90, 90, 90));
    p.drawPath(piegato);
    p.setRenderHint(QPainter::Antialiasing, false);
}

QPixmap Ombra(int w, int h, bool orizzontale, int pagine) {
    QPixmap px(w, h);
    QPainter p(&px);
    const int n = orizzontale ? h : w;
    for (int d = 0; d < n; ++d) {
        p.setPen(ColoreOmbra(d, pagine));
        if (orizzontale)
            p.drawLine(0, d, w - 1, d);
        else
            p.drawLine(d, 0, d, h - 1);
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
    singolo.fill(Qt::transparent);
    {
        QPainter p(&singolo);
        DisegnaAngolo(p, 0, 1, 0.0);
    }
    immagini_[9] = singolo;
    for (int v = 2; v <= 4; ++v) {
        QPixmap striscia(Lato, 10 * Lato);
        striscia.fill(Qt::transparent);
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
