// The construction times of the beam: the days of lifting, transport, slab
// cast, slab curing and permanent loads, counted from the strand cutting.
#pragma once

#include <array>

#include "kolv/dialogs/DialogoKOLV.h"

class QLabel;
class QLineEdit;

namespace kolv {

class TfrmTempi : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmTempi(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    /// In the order of the times: Edit1, Edit2, Edit3, Edit4, Edit7.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit7;

    void FormShow() override;
    void Button1Click() override;

private:
    std::array<QLineEdit*, 5> Edit() const { return {Edit1, Edit2, Edit3, Edit4, Edit7}; }
};

}  // namespace kolv
