// The bottom bars at the supports of each precast beam: how many, their
// diameter, how far they run into the beam and at what height, on one tab
// page per beam.
#pragma once

#include <array>

#include "kolv/dialogs/DialogoKOLV.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace kolv {

class TfrmArmLongTraveApp : public DialogoKOLV {
    Q_OBJECT
public:
    static constexpr int PagineMassime = 12;

    explicit TfrmArmLongTraveApp(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    /// The controls of one beam's page.
    struct Pagina {
        QSpinBox* SpinEdit;    ///< number of bars
        QComboBox* ComboBox;   ///< diameter
        QLineEdit* Lunghezza;  ///< length of the stretch
        QLineEdit* Quota;      ///< height z
        std::array<QLabel*, 4> Etichette;
    };

    QTabWidget* PageControl1;
    std::array<Pagina, PagineMassime> Pagine;

    void FormShow() override;
    void Button1Click() override;
};

}  // namespace kolv
