// The limit-state coefficients dialog: the kinds switched on, the partial
// factors, the psi coefficients and dominant flags of the variable-action
// categories, and the simultaneity of the variable conditions, drawn as a
// staircase of diamonds on graph 200.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "foundation/GrafA.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "foundation/gui/GraphView.h"
#include "foundation/gui/QtGraphDevices.h"
#include "wolb/core/DatiPiastra.h"
#include "wolb/core/GraficiWOLB.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace wolb {

class TfrmCombSL1 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCombSL1(ProgrammaWOLB& programma, QWidget* parent = nullptr);
    ~TfrmCombSL1() override;

    /// CheckBox1..CheckBox8 (element k - 1).
    std::array<QCheckBox*, 8> CheckBox{};
    QCheckBox* CheckBox9;
    QTabWidget* PageControl1;
    /// Panel1..Panel6 (element k - 1) and the edit of each CoefficientiSL entry (null: none).
    std::array<QWidget*, 6> Panel{};
    std::array<QLineEdit*, NumCoefficientiSL> Edit{};
    std::array<QLabel*, 2> SimboliPermanenti{};   ///< upper (inf) and lower (sup) symbol of Panel1
    suite::StringGrid* StringGrid1;
    suite::GraphView* PaintBox1;
    QLabel *Label32, *Label33, *Label34;
    QPushButton *Button1, *Button2;

    void FormShow();
    void Button1Click();
    void PaintBox1Paint();
    /// The pair (a, b) of variable conditions under a point of the paint box;
    /// {0, 0} when none.
    std::pair<int, int> CoppiaInPunto(QPoint pixel);
    void PaintBox1MouseMove(QPoint pixel);
    void PaintBox1MouseDown(QPoint pixel);
    const std::array<std::array<bool, MaxCondizioni + 1>, MaxCondizioni + 1>& Matrice() const { return matrice_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    ProgrammaWOLB& programma_;
    suite::GrafA grafica_;
    suite::QtGraphDevices dispositivi_;
    std::unique_ptr<GraficiWOLB> grafici_;
    std::vector<int> variabili_;   ///< the variable conditions, in order
    std::array<std::array<bool, MaxCondizioni + 1>, MaxCondizioni + 1> matrice_{};
    std::pair<int, int> coppiaSotto_{0, 0};
};

}  // namespace wolb
