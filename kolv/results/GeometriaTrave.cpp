#include "kolv/results/GeometriaTrave.h"

#include <stdexcept>
#include <string>

namespace kolv {

double AscissaGlobale(const ProgettoKOLV& p, int riferimento, int trave, double x) {
    if (trave < 0 || trave > MaxPref)
        throw std::out_of_range("AscissaGlobale: beam " + std::to_string(trave));
    const double origine = p.OrigineAssiPref[trave].X;
    switch (riferimento) {
    case 1: return origine + x;
    case 2: return origine + p.LunghezzaPref[trave] / 2 + x;
    case 3: return origine + p.LunghezzaPref[trave] + x;
    default: return 0;
    }
}

}  // namespace kolv
