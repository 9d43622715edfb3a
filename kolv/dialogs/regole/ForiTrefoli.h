// The plain rules of the strand hole template dialogs: what the section editor
// is handed for a re-read from the precast-beam archive and what is taken back
// from it, and the generation of hole ordinates from a beam's outline.
#pragma once

#include <array>
#include <vector>

#include "kolv/project/ProgettoKOLV.h"
#include "sections/ZurivovDatiSezione.h"

namespace sections {
struct SectionEditorState;
}

namespace kolv {

/// Hands a beam's archive reference to the section editor for a choice from
/// the precast-beam archive (caller code 1).
void PreparaEditoreArchivio(const SezioneArchivioRif& rif, sections::SectionEditorState& s);

/// The ten shear and torsion data of an archive section (base units) in the
/// current units: lengths x L, the two areas x L², the numbers of webs as they
/// are. The unit factors are recomputed first. Index 0..9 as the dialogs show
/// them (0 Ak of the span section ... 9 uk of the end section).
std::array<double, 10> ParametriDaArchivio(const sections::TdatiKOLV& d);

/// The segment whose outline generates the hole ordinates: round(n / 2) + 1,
/// halves to the even integer (1..6 segments give 1, 2, 3, 3, 3, 4).
int TrattoGenerazioneFori(int nTratti);

/// Where the horizontal line at height `z` meets the closed outline, sorted,
/// with the unpaired last value of an odd count dropped and the pairs that
/// touch at one ordinate merged: consecutive values are the solid portions.
std::vector<double> PorzioniLivello(const std::vector<PointYZ>& contorno, double z);

/// The ordinates of holes 1.. of a level of `nFori` holes spaced `passo` apart
/// within the portions of PorzioniLivello; holes past the generated ones are
/// not in the result.
std::vector<double> OrdinateFori(const std::vector<double>& porzioni, int nFori, double passo);

/// The outline of the beam's generating segment in its section axes.
std::vector<PointYZ> ContornoGenerazioneFori(const ProgettoKOLV& p, int b);

}  // namespace kolv
