// The tool window that edits the second-phase tendons selected in an input
// view all at once, and for a single tendon arms the graphic editing of its
// path generation stretches in the longitudinal view.
#pragma once

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kolv {

class TfrmInputKOLV;
struct ProgrammaKOLV;

class TfrmPropPostB : public QDialog {
    Q_OBJECT
public:
    TfrmPropPostB(TfrmInputKOLV& finestra, ProgrammaKOLV& programma);

    /// Shows the values the selected tendons share; with one tendon its path
    /// and stretches go to the scratch slot and the path tool is armed.
    void Mostra();
    /// Writes what was given to every selected tendon and closes.
    void Button1Click();

    QLineEdit* Edit1 = nullptr;      ///< description
    QComboBox* ComboBox1 = nullptr;  ///< strand type
    QLabel* Label3 = nullptr;        ///< area of one strand
    QLineEdit* Edit2 = nullptr;      ///< number of strands
    QLabel* Label5 = nullptr;        ///< total strand area
    QComboBox* ComboBox2 = nullptr;  ///< prestressing steel
    QLineEdit* Edit3 = nullptr;      ///< jacking stress
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QLineEdit* Edit4 = nullptr;      ///< duct diameter
    QLabel* Label11 = nullptr;       ///< duct area
    QLineEdit* Edit5 = nullptr;      ///< friction
    QLineEdit* Edit6 = nullptr;      ///< wobble
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    bool EsitoOK = false;

protected:
    /// Any close: back to plain selection; after OK the views are rebuilt.
    void done(int esito) override;

private:
    void ComboBox1Click();
    void Edit2Change();
    void Edit4Change();
    QString Area(double a) const;

    TfrmInputKOLV& finestra_;
    ProgrammaKOLV& programma_;
    std::vector<int> cavi_;
};

}  // namespace kolv
