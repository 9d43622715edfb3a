// The small tool window through which the objects selected in an input view
// are moved or duplicated by a displacement, typed or dragged with the mouse.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kolv {

class TfrmInputKOLV;
struct ProgrammaKOLV;

class TfrmSposta : public QDialog {
    Q_OBJECT
public:
    TfrmSposta(TfrmInputKOLV& finestra, ProgrammaKOLV& programma);

    /// Caption by the tool (move or duplicate), the delta labels of the view,
    /// at the main window's top right; the edits keep their last values.
    void Mostra();
    /// The displacement a drag has reached, written as the shortest texts.
    void Scrivi(double d1, double d2);
    /// Applies the displacement to the selection and closes.
    void Button1Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    /// Any close: the views go back to plain selection.
    void done(int esito) override;

private:
    TfrmInputKOLV& finestra_;
    ProgrammaKOLV& programma_;
};

}  // namespace kolv
