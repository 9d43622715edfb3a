// The automatic bars dialog: a bottom and a top bar from the outline of section
// 1, a rectangular mesh, or bars on a circle, written from a start number into
// type A or type B. Shown without being modal: the insertion point of the mesh
// and the centre of the circle may be picked in the input drawing meanwhile.
#pragma once

#include <QDialog>

#include <array>

#include "dorvan/dialoghi/DialoghiModifica.h"

class QSpinBox;
class QToolButton;

namespace dorvan {

struct PreferenzeDORVAN;

class TfrmAutoArm : public DialogoVerifica {
    Q_OBJECT
public:
    TfrmAutoArm(DatiVerifica& verifica, PreferenzeDORVAN& preferenze, AgganciModifica& agganci,
                QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();
    /// Chooses the layout (1 top and bottom, 2 mesh, 3 circle) and its drawing mode.
    void SpeedButton1Click(int tag);
    void RadioButton1Click();
    void RadioButton2Click();

    std::array<QLineEdit*, 20> E{};   ///< E1..E19
    std::array<QLabel*, 20> L{};      ///< the label of each edit
    std::array<QGroupBox*, 5> GroupBox{};  ///< GroupBox1..GroupBox4
    std::array<QToolButton*, 4> SpeedButton{};  ///< SpeedButton1..SpeedButton3
    QSpinBox *SpinEdit1, *SpinEdit2, *SpinEdit3;
    QLabel* Label1;
    QRadioButton *RadioButton1, *RadioButton2;
    QCheckBox *CheckBox1, *CheckBox2;
    QPushButton *Button1, *Button2;

private:
    void FormShow() override;
    void FormClose();
    int Schema() const;
    /// Error 1 at the first edit of the layout that is not a number, or is
    /// negative where only 0 or more makes sense.
    bool ControllaEdit(int primo, int ultimo, int& errato) const;
    void Errore(int codice, QWidget* fuoco);

    PreferenzeDORVAN& preferenze_;
};

}  // namespace dorvan
