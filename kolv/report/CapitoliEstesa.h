// The later chapter groups of the extended report: the prestress losses, the
// external forces and the method of the limit-state checks, then the checks
// at every check section and the transitional phases. The report's skeleton
// calls them in this order after the materials sub-chapter.
#pragma once

#include <string>

#include "kolv/report/KOLVRTF.h"

namespace kolv {

/// The numbering the earlier chapters of the extended report leave.
struct NumerazioneEstesa {
    /// The chapter number text N (the first chapter of the report choices).
    std::string Capitolo = "1";
    /// k: the number of the sub-chapter of N.3 that follows the materials
    /// (the losses, when written; the external forces take k + 1 always).
    int SottocapitoloCadute = 4;
};

/// N.3.k the prestress losses (only with prestressing steels), N.3.(k + 1)
/// the external forces, N.4 the service limit states and N.5 the ultimate
/// limit states.
void CapitoliCaduteEMetodi(RelazioneKOLV& r, const NumerazioneEstesa& n);

/// N.6 the checks at every check section of the first group, then N.6.m the
/// transitional phases (m = sections + 1) when a lifting or transport check
/// is due.
void CapitoliSezioniVerifica(RelazioneKOLV& r, const NumerazioneEstesa& n);

}  // namespace kolv
