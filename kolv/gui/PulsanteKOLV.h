// An image tool button of the main window: 40 x 40, its command's picture on a
// face whose look follows the button's state.
#pragma once

#include <QPixmap>
#include <QWidget>

class QAction;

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

    /// 0 and 1 disabled, 2 normal, 3 second look, 4 and above a pressed
    /// animation that ends in the state less 7. The button is enabled when the
    /// state reached is above 1. Setting the current state does nothing.
    void ImpostaStato(int stato);
    int Stato() const { return stato_; }
    /// The frame shown now (DisegnaFotogramma).
    int Fotogramma() const;
    /// The picture the button shows now.
    QPixmap Immagine() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Avanza();
    bool SecondoAspetto() const;
    void AggiornaNome();
    QString immagine_, seconda_, lettere_, lettereSeconda_, suggerimento_;
    // Drawn at the first paint that needs them: the start of the program does
    // not wait for pictures of buttons nobody looks at yet.
    mutable QPixmap normale_, grigia_, secondaImmagine_;
    QAction* comando_ = nullptr;
    int stato_ = -4;
    bool sopra_ = false;
};

}  // namespace kolv
