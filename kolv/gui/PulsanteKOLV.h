// An image tool button of the main window: a 40 x 40 window on its picture
// strip, whose frame follows the button's state.
#pragma once

#include <QPixmap>
#include <QWidget>

class QAction;

namespace kolv {

class PulsanteKOLV : public QWidget {
    Q_OBJECT
public:
    /// `comando` is the menu command the button runs; its caption without "&"
    /// is the hint unless `suggerimento` is given.
    PulsanteKOLV(const QString& nome, const QPixmap& striscia, QWidget* parent = nullptr);

    /// The command and the hint.
    void ImpostaComando(QAction* comando, const QString& suggerimento);
    QAction* Comando() const { return comando_; }

    /// 0 and 1 disabled, 2 normal, 3 second look, 4 and above a pressed
    /// animation that ends in the state less 7. The button is enabled when the
    /// state reached is above 1. Setting the current state does nothing.
    void ImpostaStato(int stato);
    int Stato() const { return stato_; }
    /// The frame of the strip shown now.
    int Fotogramma() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Avanza();
    QPixmap striscia_;
    QAction* comando_ = nullptr;
    int stato_ = -4;
    bool sopra_ = false;
};

}  // namespace kolv
