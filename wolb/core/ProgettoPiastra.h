// Resetting the slab project to a new project and filling the program's name
// lists; the limit-state coefficients of a design code.
#pragma once

#include "wolb/core/DatiPiastra.h"

namespace wolb {

/// Loads CoefficientiSL from the parameters of design code `codice` (0..3) of the
/// suite settings: entries 16..21 only for codes 1 and 3 (0 otherwise), and the
/// constant entries 11 and 38..42.
void CaricaCoefficientiSL(ProgettoPiastra& p, int codice);

/// Sets the project to a new project. Values are base-unit values (the slab's
/// material is copied from the first base material as it stands); the caller
/// converts to the current units afterwards.
void AzzeraDatiPiastra(ProgrammaWOLB& programma);

/// Fills the name lists (looked up in the translation table now) and the run-time
/// defaults: unused unit kinds, the shared flags, the drawing state.
void ImpostaElenchiNomi(ProgrammaWOLB& programma);

}  // namespace wolb
