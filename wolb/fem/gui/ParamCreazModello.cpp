#include "wolb/fem/gui/ParamCreazModello.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/gui/GeneralProcInput.h"
#include "foundation/gui/TestoQt.h"

namespace wolb {
namespace {

using suite::T;

}  // namespace

TfrmParamCreazModello::TfrmParamCreazModello(TParametriCreazione& parametri, bool& operazioneRiuscita,
                                             bool& datiSalvati, QWidget* parent)
    : QDialog(parent), parametri_(parametri), operazioneRiuscita_(operazioneRiuscita), datiSalvati_(datiSalvati) {
    setObjectName("frmParamCreazModello");
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    CheckBox1 = new QCheckBox(this);
    CheckBox2 = new QCheckBox(this);
    CheckBox3 = new QCheckBox(this);
    Button1 = new QPushButton(this);
    Button2 = new QPushButton(this);
    auto* griglia = new QGridLayout;
    griglia->addWidget(Label1, 0, 0);
    griglia->addWidget(Edit1, 0, 1);
    griglia->addWidget(Label2, 1, 0);
    griglia->addWidget(Edit2, 1, 1);
    griglia->addWidget(Label3, 2, 0);
    griglia->addWidget(Edit3, 2, 1);
    griglia->addWidget(CheckBox1, 3, 0, 1, 2);
    griglia->addWidget(CheckBox2, 4, 0, 1, 2);
    griglia->addWidget(CheckBox3, 5, 0, 1, 2);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(Button1);
    pulsanti->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addLayout(pulsanti);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    FormCreate();
}

void TfrmParamCreazModello::FormCreate() {
    setWindowTitle(" " + T("0000Parametri generazione modello FEM"));
    Button1->setText(T("0000Ok"));
    Button2->setText(T("0000Annulla"));
    Label1->setText(T("0000Linee internodo in X"));
    Label2->setText(T("0000Linee internodo in Y"));
    Label3->setText(T("0000Minima spaziatura tra le linee"));
    CheckBox1->setText(T("0000Rigenerazione maglia elementi finiti"));
    CheckBox2->setText(T("0000Rigenerazione carichi"));
    CheckBox3->setText(T("0000Rigenerazione vincoli"));
}

void TfrmParamCreazModello::showEvent(QShowEvent* evento) {
    FormShow();
    QDialog::showEvent(evento);
}

void TfrmParamCreazModello::FormShow() {
    Edit1->setText(QString::number(parametri_.LineeX));
    Edit2->setText(QString::number(parametri_.LineeY));
    Edit3->setText(QString::fromStdString(suite::FormatoGenerale(parametri_.MinimaSpaziatura, 15)));
    CheckBox1->setChecked(parametri_.RigeneraMaglia);
    CheckBox2->setChecked(parametri_.RigeneraCarichi);
    CheckBox3->setChecked(parametri_.RigeneraVincoli);
    operazioneRiuscita_ = false;
}

void TfrmParamCreazModello::Button1Click() {
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
        if (!suite::ControllaEditReale(*edit)) return;
    // Each field is stored into the parameters the dialog was given as soon
    // as it converts; a count that is not a whole number stops here with the
    // earlier fields stored there. The program hands the dialog a copy and
    // takes it into the project only after a successful Ok, so a refused Ok
    // followed by Annulla leaves the project's parameters as they were.
    if (!suite::LeggiInteroEdit(*Edit1, parametri_.LineeX)) return;
    if (!suite::LeggiInteroEdit(*Edit2, parametri_.LineeY)) return;
    double spaziatura = 0;
    suite::LeggiRealeControllo(*Edit3, spaziatura);
    parametri_.MinimaSpaziatura = spaziatura;
    parametri_.RigeneraMaglia = CheckBox1->isChecked();
    parametri_.RigeneraCarichi = CheckBox2->isChecked();
    parametri_.RigeneraVincoli = CheckBox3->isChecked();
    datiSalvati_ = false;
    operazioneRiuscita_ = true;
    accept();
}

void TfrmParamCreazModello::Button2Click() { reject(); }

}  // namespace wolb
