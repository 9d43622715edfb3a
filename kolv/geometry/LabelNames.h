// The names that the drawings, the checks and the reports give to the bar
// groups and stirrup zones of the beams.
#pragma once

#include <string>

namespace kolv {

/// "P2-L15": bar group 15 of beam 2.
std::string EtichettaBarraPref(int trave, int gruppo);
/// "P10-S3": stirrup zone 3 of beam 10.
std::string EtichettaStaffePref(int trave, int zona);
/// "S-L7": slab bar group 7.
std::string EtichettaBarraSoletta(int gruppo);

}  // namespace kolv
