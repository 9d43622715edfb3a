/*
 * Paints the 13 looks of a button once, one below the other in a single pixmap, and then shows a
 * 40 x 40 window of that strip for whichever frame the animation asks for. RegoleBottone passes
 * the base button's state changes, ticks and questions on to an AnimazioneBottone, so the button
 * itself holds no animation state besides the strip.
 */
#include "wolb/gui/BottoneWOLB.h"

#include <QPainter>

namespace wolb {

QPixmap StrisciaBottone(const QString& simbolo, const QImage& immagine, const QImage& grigia) {
    QPixmap striscia(40, 520);
    striscia.fill(Qt::white);
    QPainter p(&striscia);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    for (int f = 0; f < 13; ++f) {
        // Frame f fills the 40 rows from 40 f, with a margin of 2 around its face: f = 3 gives a
        // face from y = 122 to 157 inside rows 120 to 159.
        const QRect r(2, f * 40 + 2, 36, 36);
        QColor fondo(240, 240, 240), testo(20, 40, 120);
        int spostamento = 0;
        if (f <= 4) {
            fondo = QColor(240 - 8 * f, 244 - 4 * f, 255);   // normal, highlighted as f grows
        } else if (f == 5) {
            fondo = QColor(170, 190, 230);
            spostamento = 1;
        } else if (f == 6) {
            testo = QColor(170, 170, 170);
        } else if (f == 7) {
            fondo = QColor(200, 215, 240);
            spostamento = 1;
        } else {
            fondo = QColor(255, 236 - 6 * (f - 8), 190 - 10 * (f - 8));   // active
        }
        p.fillRect(r, fondo);
        p.setPen(f == 7 || f == 5 ? QColor(90, 110, 160) : QColor(200, 200, 200));
        // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, so it
        // is shrunk by one to keep the border on the face.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (!immagine.isNull()) {
            const QImage& figura = f == 6 && !grigia.isNull() ? grigia : immagine;
            // QRect::center rounds down: the face spans 2 to 37 and gives 19, so 1 is added to
            // reach 20, the middle of the window. A picture 32 wide then starts at 4.
            p.drawImage(r.center().x() + 1 - figura.width() / 2 + spostamento,
                        r.center().y() + 1 - figura.height() / 2 + spostamento, figura);
            continue;
        }
        p.setPen(testo);
        p.drawText(r.translated(spostamento, spostamento), Qt::AlignCenter, simbolo);
    }
    return striscia;
}

namespace {

// The program's rules, as the button asks for them.
class RegoleBottone final : public suite::ToolButtonRules {
public:
    void SetState(int stato, bool sopra) override { animazione.ImpostaStato(stato, sopra); }
    void Tick(bool sopra) override { animazione.Tick(sopra); }
    int State() const override { return animazione.Stato; }
    int Frame() const override { return animazione.Fotogramma; }
    bool Clickable() const override { return animazione.Abilitato; }
    bool AtRest(bool sopra) const override { return animazione.AtRest(sopra); }

    AnimazioneBottone animazione;
};

}  // namespace

BottoneWOLB::BottoneWOLB(const QString& nome, const QString& simbolo, QWidget* parent, const QImage& immagine,
                         const QImage& grigia)
    : suite::AnimatedToolButton(nome, std::make_unique<RegoleBottone>(), ButtonFrames, parent),
      striscia_(StrisciaBottone(simbolo, immagine, grigia)) {
    setAccessibleName(simbolo);
    setMouseTracking(true);
}

const AnimazioneBottone& BottoneWOLB::Animazione() const {
    // The cast holds because the constructor hands the base class a RegoleBottone; passing other
    // rules there would break it.
    return static_cast<const RegoleBottone&>(Rules()).animazione;
}

// Valid frames are 0 to 12; the last one starts at row 480 of the 520.
void BottoneWOLB::PaintFrame(QPainter& p, int fotogramma) { p.drawPixmap(0, 0, striscia_, 0, 40 * fotogramma, 40, 40); }

}  // namespace wolb
