// The limit-state combinations dialog: one tab per kind switched on, each a
// grid of the kind's combinations, typed or generated.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <memory>

#include "foundation/gui/GeneralProcGriglia.h"
#include "wolb/core/DatiPiastra.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace wolb {

/// The flag of StatiLimiteAttivi that switches kind k (1..8) on.
constexpr std::array<int, 9> FlagTipo = {-1, 0, 2, 4, 5, 6, 3, 7, 1};

class TfrmCombSL : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCombSL(ProgrammaWOLB& programma, QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    std::array<suite::StringGrid*, 9> Griglie{};   ///< kinds 1..8
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5;
    /// Shows the generated rows one by one, 43.2 ms apart.
    QTimer TimerRighe;

    void FormShow();
    void Button1Click();
    void Button5Click();
    void TimerRigheTimer();
    /// The kind of the active tab.
    int TipoAttivo() const;
    /// Refreshes the column-0 header of a kind's grid.
    void IntestazioneNumero(int tipo);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Riempi(int tipo);

    ProgrammaWOLB& programma_;
    std::unique_ptr<TabellaCombinazioni> generate_;
    int generateConta_ = 0;
    int generateMostrate_ = 0;
    int generateTipo_ = 0;
};

}  // namespace wolb
