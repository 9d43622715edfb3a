// The report-contents dialog of the beam program: the report variant, the
// optional chapters, the check sections of the three groups, the page
// numbering, the company line and the report font; then the report in the
// preview window, in the word processor or exported to a file.
//
// The dialog reads the choices when it is shown and stores them only when a
// report is asked for, after every typed abscissa was found to be a number;
// closing it discards the changes.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "kolv/engine/ModelliFase.h"
#include "kolv/project/ProgettoKOLV.h"

class QCheckBox;
class QFont;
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

class TfrmStampeKOLV : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStampeKOLV(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    /// The results the reports read; null: a report of the input data alone.
    const CalcoloKOLV* Calcolo = nullptr;
    /// The preview window; not owned; null: no preview.
    suite::TfrmBozza* frmBozza = nullptr;

    /// Asks for the export file name proposing `proposto`; empty when cancelled.
    std::function<std::string(const std::string& proposto)> ChiediNomeFile;
    /// The user's documents folder with a trailing separator; empty: the current folder.
    std::function<std::string()> CartellaDocumenti;
    /// Opens a document with the desktop's program for it.
    std::function<void(const std::string& file)> ApriDocumento;
    /// The font dialog on the panel's font; nullopt when cancelled.
    std::function<std::optional<QFont>(const QFont& iniziale)> ScegliFont;

    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QLabel *Label1, *Label2, *Label15;
    QLabel* Panel1;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox60;
    QTabWidget* PageControl1;
    std::array<suite::StringGrid*, 3> StringGrid{};
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6;
    QSpinBox *SpinEdit1, *SpinEdit2;
    QLineEdit* Edit2;

    void FormCreate();
    void FormShow();
    /// Copies the controls into the data; EsitoOK true only when every cell
    /// was read and everything stored.
    void MemorizzaScelte();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Panel1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    suite::StringGrid& GrigliaCorrente() const;
    void Numera(suite::StringGrid& griglia);
    void ImpostaFontPannello(const QFont& font, int colore);
    bool Scrivi(const std::string& nomeFile);

    ProgrammaKOLV& programma_;
    int colorePannello_ = 0;
};

}  // namespace kolv
