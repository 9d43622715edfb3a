// The data dialogs of the finite-element model and the slab's general data as
// the program block creates them, with the menu item that opens each.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "wolb/gui/ModelloVOMADialoghi.h"

namespace wolb {

struct DialogoDati {
    const char* forma;   ///< the form's class name
    const char* voce;    ///< the menu item that opens it
};

/// The dialogs built here, in the order of the program's forms.
extern const std::vector<DialogoDati> DialoghiDati;

/// The dialog of a form name among DialoghiDati; null for any other name.
std::unique_ptr<QDialog> CreaDialogoDati(const std::string& forma, ProgrammaWOLB& programma,
                                         ServiziDialoghiVOMA& servizi);

}  // namespace wolb
