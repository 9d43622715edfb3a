// The second-phase frame model written for other programs: "MERV.TEL" in base
// units (centimetre, newton), from a copy, so that the model the program works
// on never leaves its units.
#pragma once

#include <string>

#include "kolv/frame/TdatiGOLP.h"

namespace kolv {

/// Recomputes the unit factors from the current unit names and writes a copy
/// of `modello` converted to base units; true when the file was written.
bool ScriviModelloFase2Base(const TdatiGOLP& modello, const std::string& nome);

}  // namespace kolv
