/*
 * Compares each pair of polygon edges once and flips both flags when one runs back exactly over
 * the other.
 */
#include "dorvan/core/LatiVisibili.h"

#include <algorithm>
#include <utility>

namespace dorvan {

std::vector<bool> MarcaLatiVisibili(int n, const double* x, const double* y) {
    std::vector<bool> visibile(static_cast<std::size_t>(n > 0 ? n : 0) + 1, true);
    const auto succ = [n](int i) { return i == n ? 1 : i + 1; };
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            const int i2 = succ(i), j2 = succ(j);
            // Coordinates are compared exactly, without tolerance: edges A-B and B-A match, two
            // edges both running A-B do not.
            if (x[i] == x[j2] && y[i] == y[j2] && x[i2] == x[j] && y[i2] == y[j]) {
                visibile[static_cast<std::size_t>(i)] = !visibile[static_cast<std::size_t>(i)];
                visibile[static_cast<std::size_t>(j)] = !visibile[static_cast<std::size_t>(j)];
            }
        }
    return visibile;
}

}  // namespace dorvan
