// An image tool button of the slab program's main window: a 40 x 40 window on a
// strip of 13 frames drawn here, following AnimazioneBottone.
#pragma once

#include <QImage>
#include <QPixmap>

#include "foundation/gui/AnimatedToolButton.h"
#include "wolb/input/RegoleFinestra.h"

namespace wolb {

/// The frame table of the program's buttons: 40 x 40; the pressed frame is
/// painted at once and keeps the button enabled until it is over, and the
/// mouse counts only over a button in sight.
inline constexpr suite::ToolButtonFrames ButtonFrames{
    .width = 40, .height = 40, .enabledWhilePressed = true, .paintPressAtOnce = true, .hoverOnlyWhileVisible = true};

class BottoneWOLB : public suite::AnimatedToolButton {
    Q_OBJECT
public:
    /// `simbolo` is the short text drawn on the button's face, or with a
    /// picture (and its greyed look) the button's accessible name.
    BottoneWOLB(const QString& nome, const QString& simbolo, QWidget* parent = nullptr, const QImage& immagine = {},
                const QImage& grigia = {});

    void ImpostaStato(int stato) { SetState(stato); }
    const AnimazioneBottone& Animazione() const;
    /// Whether the cursor is over the button (tests set it).
    bool Sopra() const { return Hovered(); }
    void ImpostaSopra(bool sopra) { ForceHovered(sopra); }

signals:
    void premuto();

protected:
    void PaintFrame(QPainter& painter, int fotogramma) override;
    void Press() override { emit premuto(); }

private:
    QPixmap striscia_;
};

/// The strip of 13 frames for a symbol, or for a picture when one is given.
QPixmap StrisciaBottone(const QString& simbolo, const QImage& immagine = {}, const QImage& grigia = {});

}  // namespace wolb
