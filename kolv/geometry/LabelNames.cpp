/*
 * Joins fixed letter prefixes and decimal indices into label text, without range checks, so equal
 * indices give equal labels.
 */
#include "kolv/geometry/LabelNames.h"

namespace kolv {

std::string EtichettaBarraPref(int trave, int gruppo) {
    return "P" + std::to_string(trave) + "-L" + std::to_string(gruppo);
}

std::string EtichettaStaffePref(int trave, int zona) { return "P" + std::to_string(trave) + "-S" + std::to_string(zona); }

std::string EtichettaBarraSoletta(int gruppo) { return "S-L" + std::to_string(gruppo); }

}  // namespace kolv
