// The precast prestressed sections shipped with the suite: typical girders of
// usual heights, each with its strand hole template, and the writer of their
// archive (no program of the suite writes it).
#pragma once

#include <string>

#include "sections/ZurivovArchivi.h"

namespace zurivov::catalogue {

/// The archive in base units: rectangular beams, I girders (with a solid end
/// section), inverted T beams, double T slabs and U girders. Every section is
/// symmetric about x = 0 with its bottom at y = 0 and carries the editor's own
/// properties, half the torsion constant of its rectangles as Ct, the shear
/// and torsion data of its thin-walled equivalent (teff = A/u, Ak and uk on the
/// line teff/2 inside the outline) and its strand holes on a 5 cm grid with
/// 4 cm from every face to a hole's centre, for 1/2" strands.
sections::PrecastArchive PrecastArchive();

/// Writes `archivio` as "ZURIVOV.CAP" is read (header "vuxcap0910"). Throws
/// suite::ErroreIO when the file cannot be written; an old file stays intact.
void WritePrecastArchive(const std::string& nome, const sections::PrecastArchive& archivio);

}  // namespace zurivov::catalogue
