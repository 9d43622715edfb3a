// The dialog of the three numbers that steer the mesh generation and the three
// regeneration options.
#pragma once

#include <QDialog>

#include "wolb/fem/GeneraModelloVOMA.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wolb {

class TfrmParamCreazModello : public QDialog {
    Q_OBJECT
public:
    /// Edits `parametri`; `operazioneRiuscita` tells the caller whether Ok
    /// stored them, `datiSalvati` is cleared when they change. All are the
    /// program's own flags, referred to.
    TfrmParamCreazModello(TParametriCreazione& parametri, bool& operazioneRiuscita, bool& datiSalvati,
                          QWidget* parent = nullptr);

    QLineEdit *Edit1, *Edit2, *Edit3;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QPushButton *Button1, *Button2;
    QLabel *Label1, *Label2, *Label3;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormCreate();
    void FormShow();
    void Button1Click();
    void Button2Click();

    TParametriCreazione& parametri_;
    bool& operazioneRiuscita_;
    bool& datiSalvati_;
};

}  // namespace wolb
