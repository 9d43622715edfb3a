// What a view of the beam program frames, for the tests that look at the views.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "kolv/views/GestioneViste.h"

namespace kolv::test {

/// Whether the world window of a view holds the range x0..x1, y0..y1 and the
/// range fills it in at least one direction, as a zoom to extents leaves it.
inline ::testing::AssertionResult Inquadra(const FinestraVista& f, double x0, double x1, double y0, double y1) {
    const double e = 1e-9 * std::max(x1 - x0, y1 - y0);
    const bool dentro = f.cx - f.width / 2 <= x0 + e && f.cx + f.width / 2 >= x1 - e &&
                        f.cy - f.height / 2 <= y0 + e && f.cy + f.height / 2 >= y1 - e;
    const double riempie = std::max((x1 - x0) / f.width, (y1 - y0) / f.height);
    if (dentro && riempie > 0.9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "window centre " << f.cx << ", " << f.cy << " size " << f.width << " x "
                                         << f.height << " for " << x0 << ".." << x1 << " x " << y0 << ".." << y1;
}

}  // namespace kolv::test
