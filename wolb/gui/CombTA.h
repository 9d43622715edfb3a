// The free combinations dialog (design code 0): a description and one
// coefficient per load condition for each combination.
#pragma once

#include <QDialog>

#include "foundation/gui/GeneralProcGriglia.h"
#include "wolb/core/DatiPiastra.h"

class QLabel;
class QPushButton;

namespace wolb {

class TfrmCombTA : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCombTA(ProgrammaWOLB& programma, QWidget* parent = nullptr);

    suite::StringGrid* StringGrid1;
    QPushButton *Button1, *Button2, *Button3, *Button4;
    QLabel* ImageOV;

    void FormShow();
    void Button1Click();
    void Button3Click();
    void Button4Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MostraInterruttore();

    ProgrammaWOLB& programma_;
};

/// Wraps the column titles as the suite's grid does, keeping at most `massimo`
/// lines; a cut title ends with "...".
void IntestazioneRighe(const QStringList& titoli, suite::StringGrid& griglia, const QFont& font, int massimo);

}  // namespace wolb
