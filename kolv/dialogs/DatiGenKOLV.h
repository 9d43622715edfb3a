// The general data of the project: job titles, design code and railway
// option, internal-force options, the step of the calculation points, and
// what the static-scheme view shows.
#pragma once

#include "kolv/dialogs/DialogoKOLV.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kolv {

class TfrmDatiGenKOLV : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmDatiGenKOLV(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    QLineEdit *Edit1, *Edit2, *Edit3;  ///< job titles
    QLineEdit* Edit4;                  ///< step of the calculation points
    QComboBox* ComboBox1;              ///< design code
    QComboBox* ComboBox2;              ///< phase-1 instant
    QComboBox* ComboBox3;              ///< precast beam
    QComboBox* ComboBox4;              ///< phase-2 instant (5, 7, 6)
    QCheckBox* CheckBox1;              ///< forces for the change of supports
    QCheckBox* CheckBox4;              ///< railway bridge rules (shown inverted)
    QRadioButton *RadioButton1, *RadioButton2;
    QGroupBox *GroupBox1, *GroupBox4;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;

    void FormShow() override;
    void Button1Click() override;
    void ComboBox1Click();
};

}  // namespace kolv
