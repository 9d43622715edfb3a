// The starting state of a beam project and of the program's name lists.
#pragma once

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// Makes the defaults that the two resets below copy; the first reset makes
/// them otherwise. Safe on another thread before any project is reset.
void PreparaDefault();

/// Puts every field of the main-file half to its default: the elastic moduli
/// from the suite's first material, the phase-1 load factors from the suite's
/// code coefficients of the default design code. Releases SollPuntoComb.
void DefaultProgettoJWX(ProgettoKOLV& progetto);

/// Puts every field of the companion-file half to its default, taking the
/// materials from the catalogue and the bottom-bar length from the program state.
void DefaultProgettoKQV(ProgrammaKOLV& programma);

/// Fills the name lists through the numbered-text lookup, the program state
/// values, the strand layouts of the tendon drawings, and clears the derived
/// geometry.
void ElenchiNomi(ProgrammaKOLV& programma);

}  // namespace kolv
