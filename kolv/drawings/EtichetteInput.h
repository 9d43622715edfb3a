// The label texts of the passive reinforcement in the input views, also used
// to name a stirrup zone or a bar in the calculation messages.
#pragma once

#include <string>

namespace kolv {

/// "P" + beam + "-L" + bar group.
std::string EtichettaBarraPref(int trave, int barra);
/// "P" + beam + "-S" + stirrup zone.
std::string EtichettaStaffePref(int trave, int zona);
/// "S-L" + bar group of the cast part.
std::string EtichettaBarraSoletta(int barra);

}  // namespace kolv
