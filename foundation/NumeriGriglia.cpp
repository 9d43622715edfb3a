#include "foundation/NumeriGriglia.h"

#include <cmath>
#include <initializer_list>

namespace suite {

int PassoNumeriGriglia(double pixel, double altezza) {
    constexpr int Mai = 1000000000;  // lines on top of one another: the line through 0 alone
    const double serve = std::abs(altezza) + 2;
    pixel = std::abs(pixel);
    if (!(pixel > 0)) return Mai;
    for (int decade = 1; decade <= 100000000; decade *= 10)
        for (const int m : {1, 2, 5})
            if (decade * m * pixel >= serve) return decade * m;
    return Mai;
}

}  // namespace suite
