// The dialog that imports chosen groups of data from another project's
// companion file, and the summary it shows of what the file holds.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "kolv/project/KOLVProcImporta.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kolv {

/// The summary lines of the buffers for the groups chosen (checked and enabled),
/// against the project's own strand templates; lengths with `decimali` decimals.
std::vector<std::string> RiepilogoImportati(const BufferImportazione& buffer, const ProgettoKOLV& progetto,
                                            const SceltaImportazione& scelta, int decimali);

/// Shown modally by the main window's import command. Closed with Button2 it
/// has copied the chosen groups and left suite::Condivisi().EsitoOK set.
class TfrmImportaKOLV : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImportaKOLV(ProgrammaKOLV& programma, QWidget* parent = nullptr);

    /// Runs after strands were copied: the main window's strand-layout reset.
    std::function<void()> ResetDisposizioneTrefoli;
    /// Asks for a file to read; the default shows the file chooser. Tests replace it.
    std::function<std::string(const std::string& iniziale)> ScegliFile;

    const BufferImportazione& Buffer() const { return buffer_; }

protected:
    void showEvent(QShowEvent* event) override;

public slots:
    void done(int esito) override;

private:
    void FormCreate();
    void FormShow();
    void Button1Click();
    void Edit1Change();
    void CheckBox1Click();
    void Button2Click();
    void FormClose();
    SceltaImportazione Scelta() const;
    void MostraRiepilogo();

    ProgrammaKOLV& programma_;
    BufferImportazione buffer_;

    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* Button1;
    QGroupBox* GroupBox1;
    /// CheckBox1..CheckBox9 at [1..9].
    std::array<QCheckBox*, 10> CheckBox{};
    QPlainTextEdit* Memo1;
    QPushButton* Button2;
    QPushButton* Button3;
};

}  // namespace kolv
