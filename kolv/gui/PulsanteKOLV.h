// An image tool button of the main window: 40 x 40, one frame of a strip of 13
// showing its command's picture on a face that follows the button's state and
// the mouse.
#pragma once

#include <QPixmap>
#include <functional>

#include "foundation/gui/AnimatedToolButton.h"
#include "kolv/gui/ImmaginiKOLV.h"
#include "kolv/views/StrumentiInput.h"

class QAction;

namespace kolv {

/// The frame table of the program's buttons: 40 x 40; the press frame is
/// enabled as the state the press set, and drawn at the next paint.
inline constexpr suite::ToolButtonFrames ButtonFrames{
    .width = 40, .height = 40, .enabledWhilePressed = false, .paintPressAtOnce = false, .hoverOnlyWhileVisible = false};

class PulsanteKOLV : public suite::AnimatedToolButton {
    Q_OBJECT
public:
    /// Side of the picture on the button's face [pixel].
    static constexpr int LatoImmagine = 32;

    /// `immagine` is the resource path of the command's picture, `seconda` the
    /// one of the second look (state 3), if the button has one. `lettere` and
    /// `lettereSeconda` name the two looks in short: the accessible name of the
    /// button, also shown in its hint.
    PulsanteKOLV(const QString& nome, const QString& immagine, const QString& lettere, QWidget* parent = nullptr,
                 const QString& seconda = {}, const QString& lettereSeconda = {});

    /// The command and the hint.
    void ImpostaComando(QAction* comando, const QString& suggerimento);
    QAction* Comando() const { return comando_; }

    /// 0 and 1 disabled, 2 normal, 3 latched (the second look, if any), 4 and
    /// above a flash of the pressed frame that ends in the state less 7. The
    /// button is enabled exactly in states 2 and 3. Setting the stored state
    /// again does nothing.
    void ImpostaStato(int stato) { SetState(stato); }
    int Stato() const { return State(); }
    /// The frame of the strip shown now (0..12).
    int Fotogramma() const { return Frame(); }
    /// The picture of the look the button shows now.
    QPixmap Immagine() const;
    /// Whether the mouse is over the button.
    bool Sopra() const { return Hovered(); }
    /// Run by a left click on an enabled button; when empty the button
    /// flashes and runs its command, even when the command's menu item is
    /// greyed (the button's own state decides).
    std::function<void()> AlClic;

protected:
    void PaintFrame(QPainter& painter, int fotogramma) override;
    void Press() override;
    void FrameChanged(int prima) override;

private:
    bool SecondoAspetto() const;
    QPixmap Aspetto(int fotogramma) const;
    void AggiornaNome();
    QString immagine_, seconda_, lettere_, lettereSeconda_, suggerimento_;
    // Drawn at the first paint that needs them, a frame at a time: the start
    // of the program does not wait for pictures nobody looks at yet.
    mutable QPixmap normale_, grigia_, secondaImmagine_;
    QAction* comando_ = nullptr;
};

}  // namespace kolv
