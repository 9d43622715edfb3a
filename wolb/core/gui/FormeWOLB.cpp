/*
 * Names the placeholder dialogs and holds the table of form names.
 */
#include "wolb/core/gui/FormeWOLB.h"

namespace wolb {

FormSegnaposto::FormSegnaposto(const QString& nome, QWidget* parent) : QDialog(parent) {
    setObjectName(nome);
    setWindowTitle(QStringLiteral(" ") + nome);
}

// A const object at namespace scope is private to its file unless declared extern first, so the
// header must stay included here. The vector is filled during static initialisation; static
// objects of other files must not read it while they are being built.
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
