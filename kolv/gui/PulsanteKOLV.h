// An image tool button of the main window: 40 x 40, one frame of a strip of 13
// showing its command's picture on a face that follows the button's state and
// the mouse.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "kolv/drawings/StrumentiInput.h"
#include "kolv/gui/ImmaginiKOLV.h"

class QAction;
class QTimer;

namespace kolv {

class PulsanteKOLV : public QWidget {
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
    void ImpostaStato(int stato);
    int Stato() const { return animazione_.Stato(); }
    /// One tick of the 15-ms animation timer; false when the button is at
    /// rest and needs no more ticks until it sends risveglio.
    bool Tick();
    /// The frame of the strip shown now (0..12).
    int Fotogramma() const { return animazione_.Fotogramma(); }
    /// The picture of the look the button shows now.
    QPixmap Immagine() const;
    /// Whether the mouse is over the button.
    bool Sopra() const { return sopra_; }
    /// Run by a left click on an enabled button; when empty the button
    /// flashes and runs its command, even when the command's menu item is
    /// greyed (the button's own state decides).
    std::function<void()> AlClic;

signals:
    /// The mouse came or went, the state was set or the button was shown:
    /// ticks are wanted again.
    void risveglio();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool SecondoAspetto() const;
    QPixmap Aspetto(int fotogramma) const;
    void AggiornaNome();
    QString immagine_, seconda_, lettere_, lettereSeconda_, suggerimento_;
    // Drawn at the first paint that needs them, a frame at a time: the start
    // of the program does not wait for pictures nobody looks at yet.
    mutable QPixmap normale_, grigia_, secondaImmagine_;
    QAction* comando_ = nullptr;
    AnimazionePulsante animazione_;
    bool sopra_ = false;
};

/// A window's 15-ms button timer sleeps while every button rests (its tick
/// stops it); the button's risveglio starts it again. An idle window then
/// costs no ticks.
void SvegliaTimer(PulsanteKOLV& pulsante, QTimer& timer);

}  // namespace kolv
