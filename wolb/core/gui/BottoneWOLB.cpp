/*
 * Paints a tool button by copying one 40 x 40 frame out of a strip drawn once at construction.
 * ImpostaStato and Tick pass the state and the cursor's presence to the animation, and its
 * Fotogramma then picks the frame to show. The risveglio signal asks the owner for ticks, and Tick
 * answers false once they can stop, so an idle button costs nothing.
 */
#include "wolb/core/gui/BottoneWOLB.h"

#include <QEnterEvent>
#include <QMouseEvent>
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
        // drawRect with a thin pen paints one pixel beyond the rectangle's size, so shrinking it
        // keeps the border inside the 36 x 36 face.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (!immagine.isNull()) {
            const QImage& figura = f == 6 && !grigia.isNull() ? grigia : immagine;
            // QRect::center rounds down to 19 within the frame; adding 1 gives 20, the true
            // middle, so a picture 24 wide starts at 8.
            p.drawImage(r.center().x() + 1 - figura.width() / 2 + spostamento,
                        r.center().y() + 1 - figura.height() / 2 + spostamento, figura);
            continue;
        }
        p.setPen(testo);
        p.drawText(r.translated(spostamento, spostamento), Qt::AlignCenter, simbolo);
    }
    return striscia;
}

BottoneWOLB::BottoneWOLB(const QString& nome, const QString& simbolo, QWidget* parent, const QImage& immagine,
                         const QImage& grigia)
    : QWidget(parent), striscia_(StrisciaBottone(simbolo, immagine, grigia)) {
    setObjectName(nome);
    setAccessibleName(simbolo);
    setFixedSize(40, 40);
    setMouseTracking(true);
}

bool BottoneWOLB::Sopra() const {
    // A forced value of 0 or 1 wins over the events; -1 leaves the decision to them.
    if (sopraForzato_ >= 0) return sopraForzato_ == 1;
    return sopra_ && isVisible();
}

// The cursor is followed through the enter and leave events: asking the display
// server where it is at every tick of every button was a round trip each time,
// the whole cost of an idle window.
void BottoneWOLB::enterEvent(QEnterEvent* event) {
    sopra_ = true;
    emit risveglio();
    QWidget::enterEvent(event);
}

void BottoneWOLB::leaveEvent(QEvent* event) {
    sopra_ = false;
    emit risveglio();
    QWidget::leaveEvent(event);
}

void BottoneWOLB::ImpostaStato(int stato) {
    emit risveglio();
    const int prima = animazione_.Fotogramma;
    animazione_.ImpostaStato(stato, Sopra());
    // Frame 5 keeps the widget enabled even when the animation is not, so mousePressEvent must
    // test Abilitato itself.
    setEnabled(animazione_.Abilitato || animazione_.Fotogramma == 5);
    if (animazione_.Fotogramma != prima) {
        // repaint draws at once, while update waits for the event loop, which the click's action
        // may keep busy.
        if (stato == AnimazioneBottone::Clic)
            repaint();
        else
            update();
    }
}

bool BottoneWOLB::Tick() {
    const int prima = animazione_.Fotogramma;
    animazione_.Tick(Sopra());
    if (animazione_.Fotogramma != prima) {
        setEnabled(animazione_.Abilitato || animazione_.Fotogramma == 5);
        update();
    }
    return animazione_.Direzione != 0;
}

void BottoneWOLB::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, striscia_, 0, 40 * animazione_.Fotogramma, 40, 40);
}

void BottoneWOLB::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && animazione_.Abilitato) emit premuto();
}

}  // namespace wolb
