// The parameters of the shear check at the interface between the precast beam
// and the concrete cast on it; a list of surface kinds fills the cohesion and
// friction factors, which stay editable.
#pragma once

#include "kolv/dialogs/DialogoKOLV.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kolv {

class TfrmDatiInterfaccia : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmDatiInterfaccia(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    QLabel* Label5;
    QGroupBox* GroupBox1;
    QComboBox* ComboBox1;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;

    void FormShow() override;
    void Button1Click() override;
    /// A surface kind chosen: items 1..4 write their factors into the edits.
    void ComboBox1Click();
};

}  // namespace kolv
