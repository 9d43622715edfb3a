#include "kolv/drawings/EtichetteInput.h"

namespace kolv {

std::string EtichettaBarraPref(int trave, int barra) {
    return "P" + std::to_string(trave) + "-L" + std::to_string(barra);
}

std::string EtichettaStaffePref(int trave, int zona) {
    return "P" + std::to_string(trave) + "-S" + std::to_string(zona);
}

std::string EtichettaBarraSoletta(int barra) { return "S-L" + std::to_string(barra); }

}  // namespace kolv
