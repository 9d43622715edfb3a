/*
 * Ties the class name of each data dialog to its menu item and builds a dialog from its class
 * name. The table and the chain of comparisons hold the same eleven names, so a dialog added to
 * one has to be added to the other.
 */
#include "wolb/gui/ComandiDati.h"

#include "wolb/gui/CarichiVOMA.h"
#include "wolb/gui/DatiGenerali.h"

namespace wolb {

// Each forma has to match a string in CreaDialogoDati letter for letter, since the comparison
// there is exact.
const std::vector<DialogoDati> DialoghiDati = {
    {"TfrmDatiGenVOMA", "Datigenerali1"},          {"TfrmNodiHESK", "Nodievincoli1"},
    {"TfrmElemVOMA", "Elementi1"},                 {"TfrmMaterialiWOLB", "Materiali1"},
    {"TfrmCarNodVOMA", "Carichinodali1"},          {"TfrmCarLinVOMA", "Carichilineari1"},
    {"TfrmCarSupVOMA", "Carichisuperficieuniformi1"}, {"TfrmCarVarVOMA", "Carichisuperficievariabili1"},
    {"TfrmCarTerVOMA", "Carichitermici1"},         {"TfrmSpostImpVOMA", "Spostamentiimposti1"},
    {"TfrmDatiGenWOLB", "Datigenerali2"},
};

// The caller owns the dialog returned, which is built without being given a parent. The two
// general-data dialogs take the program alone; the others also get servizi.
std::unique_ptr<QDialog> CreaDialogoDati(const std::string& forma, ProgrammaWOLB& programma,
                                         ServiziDialoghiVOMA& servizi) {
    if (forma == "TfrmDatiGenVOMA") return std::make_unique<TfrmDatiGenVOMA>(programma);
    if (forma == "TfrmNodiHESK") return std::make_unique<TfrmNodiHESK>(programma, servizi);
    if (forma == "TfrmElemVOMA") return std::make_unique<TfrmElemVOMA>(programma, servizi);
    if (forma == "TfrmMaterialiWOLB") return std::make_unique<TfrmMaterialiWOLB>(programma, servizi);
    if (forma == "TfrmCarNodVOMA") return std::make_unique<TfrmCarNodVOMA>(programma, servizi);
    if (forma == "TfrmCarLinVOMA") return std::make_unique<TfrmCarLinVOMA>(programma, servizi);
    if (forma == "TfrmCarSupVOMA") return std::make_unique<TfrmCarSupVOMA>(programma, servizi);
    if (forma == "TfrmCarVarVOMA") return std::make_unique<TfrmCarVarVOMA>(programma, servizi);
    if (forma == "TfrmCarTerVOMA") return std::make_unique<TfrmCarTerVOMA>(programma, servizi);
    if (forma == "TfrmSpostImpVOMA") return std::make_unique<TfrmSpostImpVOMA>(programma, servizi);
    if (forma == "TfrmDatiGenWOLB") return std::make_unique<TfrmDatiGenWOLB>(programma);
    // A name outside the table ends here, so callers have to test for null.
    return nullptr;
}

}  // namespace wolb
