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

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dorvan/output/RelazioneDQY.h"

class QCheckBox;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace suite {
class QtGraphDevices;
class TfrmBozza;
}  // namespace suite

namespace dorvan {

/// The file the word processor opens, in the user's documents folder.
inline constexpr const char* NomeFileWordProcessorDQY = "REL2DQY.RTF";

class TfrmStampeKESTRO : public QDialog {
    Q_OBJECT
public:
    TfrmStampeKESTRO(ProgrammaDORVAN& programma, const RisultatiDORVAN& risultati, suite::TfrmBozza& bozza,
                     QWidget* parent = nullptr);
    ~TfrmStampeKESTRO() override;

    // The desktop's dialogs and programs; tests put their own in their place.
    std::function<std::string(const std::string& proposto)> ChiediNomeFile;  ///< "" = cancelled
    std::function<std::string()> CartellaDocumenti;                         ///< "" = current folder
    std::function<void(const std::string& file)> ApriDocumento;
    std::function<std::optional<QFont>(const QFont& iniziale)> ScegliFont;  ///< nullopt = cancelled

    QGroupBox *GroupBox1, *GroupBox2;
    QRadioButton *RadioButton1, *RadioButton2;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
    QLabel *Image1, *Image2, *Image3;
    QLabel *Label1, *Label2;
    QSpinBox* SpinEdit1;
    QLineEdit* Edit2;
    QLabel* Panel2;
    QPushButton *Button1, *Button2, *Button3, *Button4;

    void FormCreate();
    void FormShow();
    void RadioButton1Click();
    void Panel2Click();
    /// Copies the controls into the check and the settings; EsitoOK false
    /// (after the message) when no chapter box is checked.
    void MemorizzaScelte();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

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
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void ImpostaFontPannello(const QFont& font, int colore);
    bool Scrivi(const std::string& nomeFile);

    ProgrammaDORVAN& programma_;
    const RisultatiDORVAN& risultati_;
    suite::TfrmBozza& bozza_;
    std::unique_ptr<suite::QtGraphDevices> dispositivi_;
    int colorePannello_ = 0;
};

}  // namespace dorvan
