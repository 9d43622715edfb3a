// The load conditions dialog: names and action codes of the conditions, the
// design code and the automatic self weight.
#pragma once

#include <QDialog>
#include <vector>

#include "foundation/gui/GeneralProcGriglia.h"
#include "wolb/core/CondizioniWOLB.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace wolb {

class TfrmCondiz : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCondiz(ProgrammaWOLB& programma, QWidget* parent = nullptr);

    suite::StringGrid* StringGrid2;
    QComboBox* ComboBox1;   ///< design code
    QComboBox* ComboBox2;   ///< action picker over a cell of the action column
    QCheckBox* CheckBox1;
    QPushButton *Button1, *Button2, *Button5, *Button6;
    QLabel* Label5;
    QLabel* ImageOV;

    void FormShow();
    void Button1Click();
    void Button5Click();
    void Button6Click();
    void ComboBox1Click();
    /// Opens the action picker over the action cell of a data row.
    void ApriScelta(int riga);
    /// The user's choice in the action picker.
    void ComboBox2Click(int voce);

    /// Working state (the tests read it).
    const std::vector<int>& CodiciRighe() const { return codici_; }
    const std::vector<int>& MappaRighe() const { return mappa_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    int Normativa() const;
    void Colonne();
    void AggiornaLabel5();
    QString TestoAzione(int codice) const;
    void RiempiAzioni();

    ProgrammaWOLB& programma_;
    std::vector<int> codici_;   ///< per grid row 1..n (element r - 1)
    std::vector<int> mappa_;    ///< per old condition: its row now, 0 when deleted
    int categoriaMassima_ = 0;
    std::array<bool, MaxCategorieAzioni + 1> categorieNuove_{};
    bool normativaCambiata_ = false;
    int rigaScelta_ = 0;
};

}  // namespace wolb
