// Which load combinations are checked for each precast beam in the phase-1
// situations (strand cutting, slab cast, lifting, transport), each shown as a
// small formula beside its check box, and the two partial factors of the
// phase-1 permanent loads.
#pragma once

#include <array>

#include "kolv/dialogs/DialogoKOLV.h"

class QCheckBox;
class QGroupBox;
class QTabWidget;

namespace kolv {

class TfrmCombFase1 : public DialogoKOLV {
    Q_OBJECT
public:
    explicit TfrmCombFase1(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    std::array<QCheckBox*, 15> CheckBox{};  ///< 1..14
    QLineEdit* Edit1;  ///< unfavourable factor (sup)
    QLineEdit* Edit2;  ///< favourable factor (inf)

    void FormShow() override;
    void Button1Click() override;

private:
    /// Lays out one group box of formulas with their check boxes from
    /// `primo`; `sinistraCaselle` the check boxes' column, or < 0 for that many
    /// pixels right of the first formula.
    QGroupBox* Gruppo(QWidget* pagina, const QString& titolo, int alto, int primo, int righe, int sinistraCaselle);
};

}  // namespace kolv
