// The steel-section archive shipped with the suite: the European hot-rolled
// profiles built from the dimension tables of their standards.
#pragma once

#include "zurivov/ZURIVOVProc.h"

namespace zurivov::catalogue {

/// Chords of each root or toe radius: placed to keep the round corner's area,
/// enough for areas and second moments within a ten-thousandth of the exact
/// rounded shape, few enough for the section program's vertex limit after a
/// composition of four profiles.
constexpr int ChordsPerRadius = 4;

/// The archive in base units: group "Profilati a doppio T" (types IPE, HE A,
/// HE B, HE M), "Profilati a U" (UPN) and "Angolari" (equal and unequal legs).
/// Each section carries its outline (clockwise, lower left corner of its
/// bounding box at the origin), the properties the archive editor computes
/// from it, a torsion constant from the standard's formula (fillets included
/// for I sections and channels, thin-walled for angles), the buckling class,
/// Wpl/Wel about x as its plastic coefficient, Aeff/A = 1, an open section for
/// torsion, the principal minimum second moment and the height and width
/// dimension lines.
ArchivioZurivov SteelArchive();

}  // namespace zurivov::catalogue
