#include "kolv/gui/ImmaginiKOLV.h"
#include "foundation/gui/ImmagineGrigia.h"

#include <QBitmap>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>
#include <future>
#include <map>

#include "platform/gui/ServiziQt.h"

// The resources of a static library join the program only when named.
static void InizializzaRisorse() {
    static const bool fatto = [] {
        Q_INIT_RESOURCE(toolbar);
        return true;
    }();
    (void)fatto;
}

namespace kolv {
namespace {

constexpr int Lato = 40;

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

QString PercorsoImmagineComando(const QString& comando) {
    InizializzaRisorse();
    const QString percorso = QStringLiteral(":/kolv/toolbar/") + comando + QStringLiteral(".svg");
    return QFile::exists(percorso) ? percorso : QString();
}

namespace {

/// The two looks of a command's picture.
struct Aspetti {
    QImage normale, grigia;
};

// Plain images only: this runs on a worker thread as well. Without the SVG
// service a button shows no picture (its letters stay as its name).
QImage Disegna(const QString& percorso, int lato, double dpr) {
    platform::ServiziQt* servizi = platform::ServiziQtCaricati();
    if (!servizi) return {};
    return servizi->ImmagineSvg(percorso, static_cast<int>(std::lround(lato * dpr)));
}

/// The picture drawn at build time for a resource path at this size, in the
/// look asked for, or a null image. The image reads the program's own
/// constant pixels, already in the format a pixmap keeps.
QImage Pronta(const QString& percorso, int lato, double dpr, bool disabilitata) {
    if (dpr != 1 || lato != LatoImmaginiPronte) return {};
    static const std::map<QString, const ImmaginePronta*> pronte = [] {
        std::map<QString, const ImmaginePronta*> m;
        for (const ImmaginePronta* i = ImmaginiPronte; i->nome; ++i)
            m[QStringLiteral(":/kolv/toolbar/") + QLatin1String(i->nome) + QStringLiteral(".svg")] = i;
        return m;
    }();
    const auto trovata = pronte.find(percorso);
    if (trovata == pronte.end()) return {};
    const unsigned char* pixel = disabilitata ? trovata->second->grigi : trovata->second->pixel;
    return QImage(pixel, lato, lato, lato * 4, QImage::Format_ARGB32_Premultiplied);
}

/// The pictures drawn ahead by PreparaImmaginiComandi, at one size.
struct Preparazione {
    int lato = 0;
    double dpr = 0;
    std::shared_future<std::map<QString, Aspetti>> immagini;
};

Preparazione& Preparate() {
    static Preparazione p;
    return p;
}

}  // namespace

void PreparaImmaginiComandi(const QStringList& tutti, int lato, double dpr) {
    QStringList percorsi;
    for (const QString& percorso : tutti)
        if (!percorso.isEmpty() && Pronta(percorso, lato, dpr, false).isNull()) percorsi << percorso;
    if (percorsi.isEmpty()) return;
    Preparazione& p = Preparate();
    if (p.immagini.valid() && p.lato == lato && p.dpr == dpr) return;
    p.lato = lato;
    p.dpr = dpr;
    p.immagini = std::async(std::launch::async, [percorsi, lato, dpr] {
                     std::map<QString, Aspetti> immagini;
                     for (const QString& percorso : percorsi) {
                         if (percorso.isEmpty()) continue;
                         Aspetti& a = immagini[percorso];
                         a.normale = Disegna(percorso, lato, dpr);
                         a.grigia = suite::ImmagineGrigia(a.normale);
                     }
                     return immagini;
                 }).share();
}

QPixmap ImmagineComando(const QString& percorso, int lato, double dpr, bool disabilitata) {
    QImage immagine = Pronta(percorso, lato, dpr, disabilitata);
    if (!immagine.isNull()) {
        QPixmap risultato = QPixmap::fromImage(immagine);
        risultato.setDevicePixelRatio(dpr);
        return risultato;
    }
    const Preparazione& p = Preparate();
    if (p.immagini.valid() && p.lato == lato && p.dpr == dpr) {
        const std::map<QString, Aspetti>& pronte = p.immagini.get();  // waits for the drawing
        const auto trovata = pronte.find(percorso);
        if (trovata != pronte.end()) immagine = disabilitata ? trovata->second.grigia : trovata->second.normale;
    }
    if (immagine.isNull()) {
        immagine = Disegna(percorso, lato, dpr);
        if (immagine.isNull()) return {};
        if (disabilitata) immagine = suite::ImmagineGrigia(immagine);
    }
    QPixmap risultato = QPixmap::fromImage(immagine);
    risultato.setDevicePixelRatio(dpr);
    return risultato;
}

void DisegnaFotogramma(QPainter& p, int f, const QPixmap& immagine) {
    const bool disabilitato = f == 6 || f == 7;
    const bool premuto = f == 5;
    const bool agganciato = f >= 8;
    // Frames 0..4 and 8..12 turn from the resting face to the one under the
    // mouse a quarter at a time; latched and pressed faces sink by a pixel.
    const double sopra = premuto || disabilitato ? 0.0 : (f % 8) / 4.0;
    const int scarto = premuto || agganciato ? 1 : 0;
    const auto mescola = [sopra](QColor a, QColor b) {
        return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * sopra, a.greenF() + (b.greenF() - a.greenF()) * sopra,
                                a.blueF() + (b.blueF() - a.blueF()) * sopra);
    };
    QColor fondo = agganciato ? mescola(QColor(205, 220, 245), QColor(255, 232, 170))
                              : mescola(QColor(245, 248, 255), QColor(255, 244, 200));
    if (disabilitato) fondo = f == 6 ? QColor(236, 236, 236) : QColor(228, 228, 228);
    if (premuto) fondo = QColor(170, 190, 225);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(disabilitato ? QColor(200, 200, 200) : agganciato ? QColor(40, 70, 130) : QColor(90, 110, 150), 1));
    p.setBrush(fondo);
    p.drawRoundedRect(QRectF(2.5 + scarto, 2.5 + scarto, Lato - 5, Lato - 5), 5, 5);
    if (!immagine.isNull()) p.drawPixmap(4 + scarto, 4 + scarto, immagine);
    p.restore();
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
