// What the tests of the slab's table dialogs share: a fresh project and a
// click on a cell.
#pragma once

#include "foundation/gui/GeneralProcGriglia.h"
#include "wolb/core/DatiPiastra.h"

namespace wolb::test {

/// Default settings, the point as decimal separator, an empty project.
void NuovoProgetto(ProgrammaWOLB& programma);
/// Clicks the centre of a cell of the grid.
void CliccaCella(suite::StringGrid& g, int col, int row);

}  // namespace wolb::test
