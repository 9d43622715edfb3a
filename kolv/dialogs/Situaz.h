// The limit-state situations of the second phase switched on, and whether
// the axial force enters the ultimate and the serviceability checks.
#pragma once

#include <array>

#include "kolv/dialogs/DialogoKOLV.h"

class QCheckBox;
class QLabel;

namespace kolv {

class TfrmSituaz : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmSituaz(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    /// CheckBox1 .. CheckBox10 at [1] .. [10]; [7] is the GEO box, never stored.
    std::array<QCheckBox*, 11> CheckBox{};
    QLabel *Label1, *Label2;

    void FormShow() override;
    void Button1Click() override;
};

}  // namespace kolv
