// The report options dialog of the section program: the layout (extended or
// compact), the chapters of the extended report, the check symbols of the
// compact one, the heading level offset, the page header and the report font;
// then the report into the preview window, into the word processor or into a
// file of the user's choice.
//
// Showing the dialog copies the check's and the settings' choices into its
// controls; they go back only with a report request, so Close forgets them.
// The recalculation rewrites a visible preview through AggiornaBozza.
#pragma once

#include <memory>
#include <string>

#include "dorvan/output/RelazioneDQY.h"
#include "foundation/gui/DialogoStampe.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace suite {
class QtGraphDevices;
class TfrmBozza;
}  // namespace suite

namespace dorvan {

/// The file the word processor opens, in the user's documents folder.
inline constexpr const char* NomeFileWordProcessorDQY = "REL2DQY.RTF";

class TfrmStampeKESTRO : public suite::DialogoStampe {
    Q_OBJECT
public:
    TfrmStampeKESTRO(ProgrammaDORVAN& programma, const RisultatiDORVAN& risultati, suite::TfrmBozza& bozza,
                     QWidget* parent = nullptr);
    ~TfrmStampeKESTRO() override;

    QGroupBox *GroupBox1, *GroupBox2;
    QRadioButton *RadioButton1, *RadioButton2;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
    QLabel *Image1, *Image2, *Image3;
    QLabel *Label1, *Label2;
    QSpinBox* SpinEdit1;
    QLineEdit* Edit2;
    QLabel* Panel2;

    void FormCreate();
    void FormShow() override;
    void RadioButton1Click();
    /// Copies the controls into the check and the settings; EsitoOK false
    /// (after the message) when no chapter box is checked.
    void MemorizzaScelte() override;

    /// What the report needs besides the check: the pictures rasterised by
    /// Qt, date and time in the system's short formats, the check pictures.
    AmbienteRelazioneDQY Ambiente(suite::ReportChapters* capitoli) const;
    /// Writes the preview report into `nomeFile` and shows it in the preview
    /// window with its chapter tree, the chapter selected before selected
    /// again. False when the report failed (the preview as it was) or could
    /// not be loaded (the preview closed).
    bool AggiornaBozza(const std::string& nomeFile);

protected:
    void showEvent(QShowEvent* event) override;
    bool ScriviRelazione(const std::string& nomeFile) override;
    /// The preview copy, which has no folder: that name alone gives the
    /// fixed-pitch form with its chapter tree. A failure leaves the dialog open.
    bool MostraBozza() override { return AggiornaBozza(NomeFileBozzaDQY); }
    std::string& FileEsportato() override;

private:
    ProgrammaDORVAN& programma_;
    const RisultatiDORVAN& risultati_;
    suite::TfrmBozza& bozza_;
    std::unique_ptr<suite::QtGraphDevices> dispositivi_;
};

}  // namespace dorvan
