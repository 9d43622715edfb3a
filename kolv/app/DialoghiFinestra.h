// The data dialogs and the main window work on one picture: the tendon
// dialogs mark their current tendon and path point in the input views, the
// views draw those marks again after each repaint, and an import of strands
// lays them out again in the window's current beam.
#pragma once

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

class DialoghiKOLV;
class TfrmInputKOLV;

/// Connects `dialoghi` and `finestra`, both over `programma`, both ways; all
/// three must outlive the use.
void CollegaDialoghiFinestra(DialoghiKOLV& dialoghi, TfrmInputKOLV& finestra, const ProgrammaKOLV& programma);

}  // namespace kolv
