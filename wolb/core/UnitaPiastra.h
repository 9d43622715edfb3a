// Conversion of every stored slab quantity between units of measure. Each value
// is multiplied by the factor of its dimension taken from the suite's
// FattoriUnita as they stand: the current factors take base units to current
// units, their reciprocals (InvertiFattoriUnita) take them back.
#pragma once

#include <functional>

#include "wolb/core/DatiPiastra.h"

namespace wolb {

/// Converts every real of the project (the finite-element model included).
void ConvertiUnitaDati(ProgettoPiastra& p);
/// Converts the reals of the finite-element model only.
void ConvertiUnitaModelloVOMA(ProgettoPiastra& p);
/// Converts the stored world windows, zoom histories and length tolerances of
/// the drawings by the length factor.
void AzzeraFinestreGrafiche(StatoDisegnoWOLB& d);

/// After the units dialog was confirmed (FattoriUnita hold the ratios from the
/// old units to the new): the material constants, the project, the length
/// settings and the drawing windows into the new units; the stored results
/// (read in the old units) stop being valid so that the refresh solves again;
/// then `aggiorna` (tool bar and status bar) and `eseguiAnalisi`.
void ApplicaUnita(ProgrammaWOLB& programma, const std::function<void()>& aggiorna,
                  const std::function<void()>& eseguiAnalisi);

}  // namespace wolb
