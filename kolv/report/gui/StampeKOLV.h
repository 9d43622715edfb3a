// The report-contents dialog of the beam program: the report variant, the
// optional chapters, the check sections of the three groups, the page
// numbering, the company line and the report font; then the report in the
// preview window, in the word processor or exported to a file.
//
// The dialog reads the choices when it is shown and stores them only when a
// report is asked for, after every typed abscissa was found to be a number;
// closing it discards the changes.
#pragma once

#include <array>
#include <string>

#include "foundation/gui/DialogoStampe.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/project/ProgettoKOLV.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace suite {
class StringGrid;
class TfrmBozza;
}  // namespace suite

namespace kolv {

class TfrmStampeKOLV : public suite::DialogoStampe {
    Q_OBJECT
public:
    explicit TfrmStampeKOLV(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    /// The results the reports read; null: a report of the input data alone.
    const CalcoloKOLV* Calcolo = nullptr;
    /// The preview window; not owned; null: no preview.
    suite::TfrmBozza* frmBozza = nullptr;

    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QLabel *Label1, *Label2, *Label15;
    QLabel* Panel1;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox60;
    QTabWidget* PageControl1;
    std::array<suite::StringGrid*, 3> StringGrid{};
    QPushButton *Button5, *Button6;
    QSpinBox *SpinEdit1, *SpinEdit2;
    QLineEdit* Edit2;

    void FormCreate();
    void FormShow() override;
    /// Copies the controls into the data; EsitoOK true only when every cell
    /// was read and everything stored.
    void MemorizzaScelte() override;
    void Button5Click();
    void Button6Click();

protected:
    bool ScriviRelazione(const std::string& nomeFile) override;
    /// The preview window shown and the report written into it; the dialog
    /// closes even when the report failed (the preview then closed).
    bool MostraBozza() override;
    std::string& FileEsportato() override { return programma_.impostazioni.FileRelazione[1]; }

private:
    suite::StringGrid& GrigliaCorrente() const;
    void Numera(suite::StringGrid& griglia);

    ProgrammaKOLV& programma_;
};

}  // namespace kolv
