// The preferences dialog of the slab program: tool-bar switches and the symbol
// and load scales, number formats, printed-graph captions.
#pragma once

#include <QDialog>
#include <functional>

#include "wolb/core/OpzioniWOLB.h"

class QCheckBox;
class QLabel;
class QSlider;
class QSpinBox;
class QTabWidget;
class QPushButton;

namespace wolb {

class TfrmMiscellaneaWOLB : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMiscellaneaWOLB(OpzioniWOLB& opzioni, QWidget* parent = nullptr);

    /// Repaints the input and result drawings at once (a scale preview).
    std::function<void()> Ridisegna;

    QTabWidget* PageControl1;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox6, *CheckBox7, *CheckBox8, *CheckBox9;
    QSpinBox *SpinEdit1, *SpinEdit2, *SpinEdit3, *SpinEdit4, *SpinEdit5, *SpinEdit6;
    QSlider *TrackBar1, *TrackBar2;
    QPushButton *Button1, *Button2;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int esito) override;

private:
    void FormShow();
    void TrackBarChange();
    void Button1Click();

    OpzioniWOLB& o_;
    double scalaSimboliSalvata_ = 1, scalaCarichiSalvata_ = 1;
    bool anteprima_ = false;   ///< a track bar was moved: the settings hold the previewed scales
};

}  // namespace wolb
