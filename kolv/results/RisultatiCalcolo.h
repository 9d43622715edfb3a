// The results window reads the engine's calculation: its diagram lists, its
// sample sections, the values and limits along the beam and the envelopes
// that give each diagram its range and the abscissae of its extreme labels.
#pragma once

#include "kolv/engine/ModelliFase.h"
#include "kolv/results/DiagrammiKOLV.h"

namespace kolv {

/// Points the window's results at the calculation and fills its lookups;
/// `programma` and `calcolo` must outlive `risultati`'s use.
void CollegaCalcolo(RisultatiDiagrammi& risultati, ProgrammaKOLV& programma, CalcoloKOLV& calcolo);

/// Takes the ranges, the span count and the extreme abscissae of the last
/// envelopes. A kind with nothing merged gets the range 0..0 (a flat diagram)
/// rather than the empty envelope's +-1e30.
void RiportaInviluppi(RisultatiDiagrammi& risultati, const InviluppiDiagrammi& inviluppi);

/// Why the ultimate check of kind k (1 shear, 2 torsion, 3 shear with
/// torsion) at time code t could not be made at x, in the engine's own words
/// ("Spessore anima=0.00 [cm]"; the torsional area; no torsion check in the
/// first phase; no shear check before the cast); empty where it was made and for every other kind. Such a
/// check has no resistance, which is not a failed check.
std::string VerificaNonEseguita(const ProgrammaKOLV& programma, const RisultatiVerifiche& r, int k, int t, double x);

}  // namespace kolv
