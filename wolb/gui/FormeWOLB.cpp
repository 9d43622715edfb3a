#include "wolb/gui/FormeWOLB.h"

#include <QBoxLayout>
#include <QPushButton>

#include "foundation/Testi.h"

namespace wolb {

void PulsantiOkAnnulla(QDialog& dialogo, QBoxLayout& layout, QPushButton*& ok, QPushButton*& annulla,
                       const char* testoOk, const char* testoAnnulla) {
    auto* riga = new QHBoxLayout;
    ok = new QPushButton(QString::fromStdString(suite::TestoNumerato(testoOk)), &dialogo);
    ok->setDefault(true);
    annulla = new QPushButton(QString::fromStdString(suite::TestoNumerato(testoAnnulla)), &dialogo);
    riga->addStretch();
    riga->addWidget(ok);
    riga->addWidget(annulla);
    riga->addStretch();
    layout.addLayout(riga);
    QObject::connect(annulla, &QPushButton::clicked, &dialogo, &QDialog::reject);
}

const std::vector<const char*> NomiFormeWOLB = {
    "TfrmInputWOLB",      "TfrmVOMA",          "TfrmOutputWOLB",     "TfrmStampeWOLB",   "TfrmBozza",
    "TfrmUnita",          "TfrmColoriGOLP",    "TfrmDatiGenVOMA",    "TfrmNodiHESK",     "TfrmElemVOMA",
    "TfrmMaterialiWOLB",  "TfrmMaterialiWOLBD", "TfrmCarNodVOMA",    "TfrmCarLinVOMA",   "TfrmCarSupVOMA",
    "TfrmCarVarVOMA",     "TfrmCarTerVOMA",    "TfrmSpostImpVOMA",   "TfrmDatiGenWOLB",  "TfrmCondiz",
    "TfrmCombSL",         "TfrmCombSL1",       "TfrmCombTA",         "TfrmZoneFori",     "TfrmVertici",
    "TfrmNervature",      "TfrmPilastri",      "TfrmWOLBPareti",     "TfrmWOLBCZ",       "TfrmWOLBCP",
    "TfrmWOLBCR",         "TfrmWOLBCR2",       "TfrmWOLBDG",         "TfrmWOLBLG",       "TfrmWOLBCG",
    "TfrmPropEti",        "TfrmMiscellaneaWOLB", "TfrmParamCreazModello", "TfrmSposta",   "TfrmInfo"};

}  // namespace wolb
