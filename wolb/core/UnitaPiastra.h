// Conversion of every stored slab quantity between units of measure. Each value
// is multiplied by the factor of its dimension taken from the suite's
// FattoriUnita as they stand: the current factors take base units to current
// units, their reciprocals (InvertiFattoriUnita) take them back.
#pragma once

#include "wolb/core/DatiPiastra.h"

namespace wolb {

/// Converts every real of the project (the finite-element model included).
void ConvertiUnitaDati(ProgettoPiastra& p);
/// Converts the reals of the finite-element model only.
void ConvertiUnitaModelloVOMA(ProgettoPiastra& p);
/// Converts the stored world windows, zoom histories and length tolerances of
/// the drawings by the length factor.
void AzzeraFinestreGrafiche(StatoDisegnoWOLB& d);

}  // namespace wolb
