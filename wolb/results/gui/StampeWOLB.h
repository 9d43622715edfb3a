// The report chapters dialog ("Stampe"): the user ticks the chapters of the
// calculation report and asks for its preview ("Bozza").
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <string>

#include "foundation/gui/Bozza.h"
#include "wolb/core/DatiPiastra.h"
#include "wolb/results/RelazioneWLB.h"
#include "wolb/results/RisultatiVOMA.h"

class QCheckBox;
class QPushButton;

namespace wolb {

/// The report file of the project folder, the preview's file.
std::string NomeRelazioneWLB(const ProgrammaWOLB& programma);

/// Writes the report into `nomeFile` and rebuilds the preview's chapter tree
/// with it; the tree is left empty when the report could not be written. A
/// date or time the context leaves empty is now's, in the desktop's format.
bool ScriviRelazioneBozza(const ProgrammaWOLB& programma, const RisultatiVOMA& risultati,
                          const std::string& nomeFile, suite::TfrmBozza& bozza,
                          const ContestoRelazioneWLB& contesto = {});

class TfrmStampeWOLB : public QDialog {
    Q_OBJECT
public:
    TfrmStampeWOLB(ProgrammaWOLB& programma, const RisultatiVOMA& risultati, QPointer<suite::TfrmBozza>& bozza,
                   QWidget* parent = nullptr);

    std::array<QCheckBox*, 8> CheckBox{};   ///< CheckBox1..CheckBox8 at 0..7
    QPushButton* Button1;

    void FormCreate();
    void FormShow();
    void Button1Click();
    /// Copies the eight check boxes into the project's chapter choices.
    void LeggiSceltaCapitoli();

protected:
    void showEvent(QShowEvent* event) override;

private:
    ProgrammaWOLB& programma_;
    const RisultatiVOMA& risultati_;
    QPointer<suite::TfrmBozza>& bozza_;
};

}  // namespace wolb
