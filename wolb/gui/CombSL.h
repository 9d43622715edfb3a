// The limit-state combinations dialog: one tab per kind switched on, each a
// grid of the kind's combinations, typed or generated.
#pragma once

#include <QDialog>
#include <array>
#include <chrono>
#include <functional>

#include "foundation/gui/GeneralProcGriglia.h"
#include "wolb/core/CombinazioniSL.h"
#include "wolb/core/DatiPiastra.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace wolb {


class TfrmCombSL : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCombSL(ProgrammaWOLB& programma, QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    std::array<suite::StringGrid*, 9> Griglie{};   ///< kinds 1..8
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5;
    /// The automatic cursor advance switch: shows the setting, a click or F4 toggles it.
    QLabel* ImageOV;
    /// Waits, without running the event loop, until the time given; the
    /// generated rows are shown one by one, 43.2 ms apart, inside the handler,
    /// so no command can act on a half-filled grid. Set by the tests.
    std::function<void(std::chrono::steady_clock::time_point)> AttendiFino;

    void FormShow();
    void Button1Click();
    void Button5Click();
    /// The kind of the active tab.
    int TipoAttivo() const;
    /// Refreshes the column-0 header of a kind's grid.
    void IntestazioneNumero(int tipo);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Riempi(int tipo);
    /// Toggles the automatic cursor advance and shows it.

    ProgrammaWOLB& programma_;
};

}  // namespace wolb
