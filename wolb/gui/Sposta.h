// The small window that goes with the move of the selected generic distributed
// loads on the input drawing: the displacement in x and y, shown while the
// target is chosen and typed by the user.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace wolb {

class TfrmSposta : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSposta(QWidget* parent = nullptr);

    /// Applies the displacement (dx, dy) read from the edits; called by OK.
    std::function<void(double dx, double dy)> Applica;
    /// Closing in any way ends the move mode.
    std::function<void()> Chiusura;

    /// Shows the window without waiting, inside the top-right corner of `principale`.
    void Mostra(const QWidget& principale);
    void Button1Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void done(int risultato) override;
};

}  // namespace wolb
