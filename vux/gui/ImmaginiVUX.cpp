/*
 * Paints the launcher's icons into one pixmap, so that animating an icon later is only a matter of
 * copying another cell. FoglioIcone goes down the rows, one per frame, and fills each with the
 * logo, the nine badges and the handle. Tessera and Maniglia turn the frame number into lift,
 * colours and extra marks. Painter state is saved and restored around each cell, because these two
 * change pen, brush, font or render hints and leave them changed.
 */
#include "vux/gui/ImmaginiVUX.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "foundation/gui/ImmaginiPronte.h"

namespace vux {

/// The programs' pictures drawn at build time from resources/vux/toolbar,
/// named after the badges' letters.
extern const suite::ImmaginePronta ImmaginiPronte[];
extern const int LatoImmaginiPronte;

namespace {

// The programs' badges, one per column 1..9: the letters (the picture's name)
// and the colour.
struct Distintivo {
    const char* sigla;
    QRgb colore;
};

// The order is fixed: entry c - 1 is drawn in column c, and the bar's slot table refers to those
// columns by number.
constexpr Distintivo Distintivi[] = {
    {"DO", 0x2E6DB4}, {"FA", 0x3E8E41}, {"PE", 0x8E5B2E}, {"RU", 0x6B4C9A}, {"GO", 0xC0392B},
    {"HE", 0x16A085}, {"SA", 0xD68910}, {"WO", 0x1F618D}, {"KO", 0x7B241C},
};

// Step 0 gives factor 100 and leaves the colour as it is; step 3 gives 136.
QColor Schiarito(const QColor& c, int passo) { return c.lighter(100 + 12 * passo); }

// The tile of one program or of the logo, in the frame's look.
void Tessera(QPainter& p, const QRect& cella, const QColor& colore, const QString& sigla, int frame) {
    const int alzata = frame >= 1 && frame <= 3 ? frame : 0;
    // The margin of 5 leaves room in the 46-pixel cell for the glow, 3 pixels wider on each side.
    // The integer division lifts frames 2 and 3 by one pixel and frame 1 by none; frame 4 sinks by
    // one.
    QRect r = cella.adjusted(5, 5, -5, -5).translated(0, frame == 4 ? 1 : -alzata / 2);
    const QColor base = frame == 4 ? colore.darker(130) : Schiarito(colore, alzata);

    if (alzata > 0 || frame == 5) {  // the glow around a highlighted or started icon
        QColor alone = frame == 5 ? QColor(120, 230, 120) : QColor(255, 255, 200);
        alone.setAlpha(frame == 5 ? 200 : 60 * alzata);
        p.setPen(Qt::NoPen);
        p.setBrush(alone);
        p.drawRoundedRect(r.adjusted(-3, -3, 3, 3), 9, 9);
    }
    QLinearGradient sfumatura(r.topLeft(), r.bottomLeft());
    sfumatura.setColorAt(0, base.lighter(135));
    sfumatura.setColorAt(1, base.darker(115));
    p.setBrush(sfumatura);
    p.setPen(QPen(base.darker(160), 1));
    p.drawRoundedRect(r, 6, 6);

    // A program's picture; the letters where there is none (the logo).
    const QByteArray nome = sigla.toLatin1();
    const QImage figura = suite::ImmagineDaTabella(ImmaginiPronte, LatoImmaginiPronte, nome.constData(), false);
    if (!figura.isNull()) {
        // For an even size QRect::center() falls half a pixel short, hence the + 1: a 36-pixel
        // tile from 5 to 40 has its centre at 22, and a picture 36 wide starts at 22 + 1 - 18 = 5.
        p.drawImage(r.center().x() + 1 - figura.width() / 2, r.center().y() + 1 - figura.height() / 2, figura);
    } else {
        QFont font(QStringLiteral("Sans"));
        font.setPixelSize(sigla.size() > 2 ? 11 : 15);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, sigla);
    }
    if (frame == 5) {  // started: a tick in the corner
        p.setPen(QPen(QColor(20, 120, 20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(r.right() - 11, r.bottom() - 7), QPointF(r.right() - 7, r.bottom() - 3),
                                  QPointF(r.right() - 1, r.bottom() - 12)}));
    }
}

// The handle: grip lines above (drag), a power sign below (off).
void Maniglia(QPainter& p, const QRect& cella, int frame) {
    const int alzata = frame >= 1 && frame <= 3 ? frame : 0;
    const QColor tinta = frame == 4 ? QColor(60, 60, 60) : QColor(200 + 15 * alzata, 200 + 15 * alzata, 200);
    p.setPen(QPen(tinta, 1));
    for (int y = cella.top() + 8; y <= cella.top() + 18; y += 3)
        p.drawLine(cella.left() + 8, y, cella.left() + 20, y);
    QRectF anello(cella.left() + 7.5, cella.top() + 27.5, 13, 13);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(frame == 5 ? QColor(120, 230, 120) : tinta, 2, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree, counterclockwise from three o'clock. The arc runs from
    // 120 to 420 degrees, so the gap lies between 60 and 120, at the top, where the upright stroke
    // goes through.
    p.drawArc(anello, 120 * 16, 300 * 16);
    p.drawLine(QPointF(anello.center().x(), anello.top() - 2), QPointF(anello.center().x(), anello.center().y()));
}

}  // namespace

QPixmap FoglioIcone() {
    QPixmap foglio(LatoIcona * 10 + LarghezzaManiglia, LatoIcona * FrameIcone);
    // The same grey as the bar's background set in TfrmVUX::FormCreate, so that the copied cells
    // blend into the bar.
    foglio.fill(QColor(128, 128, 128));
    QPainter p(&foglio);
    p.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < FrameIcone; ++frame) {
        const int y = frame * LatoIcona;
        p.save();
        Tessera(p, QRect(0, y, LatoIcona, LatoIcona), QColor(90, 90, 110), QStringLiteral("VUX"), frame);
        p.restore();
        for (int c = 1; c <= 9; ++c) {
            p.save();
            const Distintivo& d = Distintivi[c - 1];
            Tessera(p, QRect(c * LatoIcona, y, LatoIcona, LatoIcona), QColor::fromRgb(d.colore),
                    QString::fromLatin1(d.sigla), frame);
            p.restore();
        }
        p.save();
        Maniglia(p, QRect(10 * LatoIcona, y, LarghezzaManiglia, LatoIcona), frame);
        p.restore();
    }
    return foglio;
}

}  // namespace vux
