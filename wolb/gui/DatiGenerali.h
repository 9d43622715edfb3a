// The general-data dialogs: of the finite-element model (job, notes and the
// list of structural elements) and of the slab (structure kind, soil model,
// slab material, job and notes).
#pragma once

#include <QDialog>
#include <array>

#include "wolb/core/DatiPiastra.h"
#include "wolb/gui/GrigliaPiastra.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace wolb {

/// Inserts an empty row at the current row of a grid inside a fixed panel: the
/// grid grows by one row while fewer than n rows show, and its column 1 narrows
/// by a scroll bar when it is about to scroll. Returns the row, or 0 after a
/// beep when the grid holds `massimo` data rows.
int InserisciRigaPannello(suite::StringGrid& griglia, int n, int massimo);
/// Deletes the current data row, shrinking the grid inside its panel; 0 after a
/// beep when refused.
int CancellaRigaPannello(suite::StringGrid& griglia, int n);

/// General data of the finite-element model.
class TfrmDatiGenVOMA : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDatiGenVOMA(ProgrammaWOLB& programma, QWidget* parent = nullptr);

    QLabel *Label1, *Label2, *Label4, *Label6;
    QLineEdit *Edit1, *Edit2;
    QPlainTextEdit* Memo1;
    QWidget* Panel1;
    GrigliaDialogo* StringGrid1;
    QPushButton *Button1, *Button2, *Button3, *Button4;
    QLabel* ImageOV;
    /// For each structural element at opening, the row that holds it now (0 deleted).
    UpTo<int, MaxElementiStrutturali> RigaElementoStrutturale{};

    void FormShow();
    void Button1Click();
    void Button3Click();
    void Button4Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Etichetta4();
    void Numera();

    ProgrammaWOLB& programma_;
    int elementiApertura_ = 0;
};

/// General data of the slab.
class TfrmDatiGenWOLB : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDatiGenWOLB(ProgrammaWOLB& programma, QWidget* parent = nullptr);

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    std::array<QLabel*, 21> Label{};   ///< Label1 .. Label20 at their numbers
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    /// The unit of the value of Edit1 .. Edit8 at their numbers (empty for a pure number).
    std::array<QLabel*, 9> Unita{};
    QCheckBox *CheckBox1, *CheckBox2;
    QPlainTextEdit* Memo1;
    QPushButton *Button1, *Button2;

    void FormShow();
    void Button1Click();
    void RadioButton1Click();
    void RadioButton3Click();
    void CheckBox1Click();
    /// Places the symbol labels just right of their captions.
    void AccostaEtichette();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ProgrammaWOLB& programma_;
};

/// Places `simbolo` 3 pixels right of `didascalia`, on its top.
void AccostaEtichetta(QLabel& simbolo, const QLabel& didascalia);

}  // namespace wolb
