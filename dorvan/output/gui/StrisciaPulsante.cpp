#include "dorvan/output/gui/StrisciaPulsante.h"

#include <QPainter>

#include "dorvan/input/PulsantiDORVAN.h"

namespace dorvan {

QPixmap StrisciaPulsante(int larghezza, int altezza, const QString& simbolo, bool settimoScelto, const QImage& immagine,
                         const QImage& grigia) {
    QPixmap striscia(larghezza, altezza * FotogrammiStriscia);
    striscia.fill(Qt::transparent);
    QPainter p(&striscia);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor normale(236, 236, 236), sopra(198, 222, 250), premuto(150, 180, 220), attivo(250, 222, 140),
        attivoSopra(255, 200, 90);
    auto misto = [](const QColor& a, const QColor& b, double t) {
        return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                                a.blueF() + (b.blueF() - a.blueF()) * t);
    };
    QFont font = p.font();
    // Three-character glyphs shrink to stay inside the frame.
    font.setPixelSize(std::max(altezza / 2 - (simbolo.size() > 2 ? 7 : 0), 6));
    font.setBold(true);
    p.setFont(font);
    for (int f = 0; f < FotogrammiStriscia; ++f) {
        QColor fondo, testo(40, 40, 40), bordo(150, 150, 150);
        if (f <= 4) fondo = misto(normale, sopra, f / 4.0);
        else if (f == 5) fondo = premuto;
        else if (f == 7 && settimoScelto) {
            // The chosen one: pressed in and outlined, so it reads as "on".
            fondo = attivo;
            bordo = QColor(90, 90, 90);
        } else if (f <= 7) {
            fondo = normale;
            testo = QColor(f == 6 ? 160 : 190, f == 6 ? 160 : 190, f == 6 ? 160 : 190);
        } else fondo = misto(attivo, attivoSopra, (f - 8) / 4.0);
        const QRectF r(1.5, f * altezza + 1.5, larghezza - 3, altezza - 3);
        p.setPen(QPen(bordo, f == 7 && settimoScelto ? 2 : 1));
        p.setBrush(fondo);
        p.drawRoundedRect(r, 4, 4);
        const bool spento = f == 6 || (f == 7 && !settimoScelto);
        if (!immagine.isNull()) {
            // Pressed and chosen faces sink by a pixel, as the glyph's do not.
            const int scarto = f == 5 || (f == 7 && settimoScelto) ? 1 : 0;
            const QImage& figura = spento && !grigia.isNull() ? grigia : immagine;
            p.drawImage(QPointF(r.center().x() - figura.width() / 2.0 + scarto,
                                r.center().y() - figura.height() / 2.0 + scarto),
                        figura);
            continue;
        }
        p.setPen(testo);
        p.drawText(r, Qt::AlignCenter, simbolo);
    }
    return striscia;
}

}  // namespace dorvan
