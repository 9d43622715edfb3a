/*
 * Packs a point list of arbitrary length into the fixed-size frame record; N tells how many slots
 * are filled, the rest stay zero.
 */
#include "dorvan/output/ContorniEtichette.h"

#include <algorithm>

namespace dorvan {

ContornoEtichetta Contorno(const std::vector<suite::PointD>& punti) {
    ContornoEtichetta c;
    c.N = static_cast<int>(std::min(punti.size(), c.X.size()));
    for (int i = 0; i < c.N; ++i) {
        c.X[static_cast<std::size_t>(i)] = punti[static_cast<std::size_t>(i)].x;
        c.Y[static_cast<std::size_t>(i)] = punti[static_cast<std::size_t>(i)].y;
    }
    return c;
}

}  // namespace dorvan
