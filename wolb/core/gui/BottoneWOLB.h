// An image tool button of the slab program's main window: a 40 x 40 window on a
// strip of 13 frames drawn here, following AnimazioneBottone.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "wolb/core/RegoleFinestra.h"

namespace wolb {

class BottoneWOLB : public QWidget {
    Q_OBJECT
public:
    /// `simbolo` is the short text drawn on the button's face, or with a
    /// picture (and its greyed look) the button's accessible name.
    BottoneWOLB(const QString& nome, const QString& simbolo, QWidget* parent = nullptr, const QImage& immagine = {},
                const QImage& grigia = {});

    void ImpostaStato(int stato);
    /// One animation tick; false when the button is at rest and needs no more
    /// ticks until it sends risveglio.
    bool Tick();
    const AnimazioneBottone& Animazione() const { return animazione_; }
    /// Whether the cursor is over the button (tests set it).
    bool Sopra() const;
    void ImpostaSopra(bool sopra) {
        sopraForzato_ = sopra ? 1 : 0;
        emit risveglio();
    }

signals:
    void premuto();
    /// The cursor came or went, or the state was set: ticks are wanted again.
    void risveglio();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap striscia_;
    AnimazioneBottone animazione_;
    int sopraForzato_ = -1;
    bool sopra_ = false;   ///< between an enter and a leave event
};

/// The strip of 13 frames for a symbol, or for a picture when one is given.
QPixmap StrisciaBottone(const QString& simbolo, const QImage& immagine = {}, const QImage& grigia = {});

}  // namespace wolb
