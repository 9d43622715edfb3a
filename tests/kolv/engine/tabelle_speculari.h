// Whether the first-phase tables of a beam that is symmetric about its
// mid-length mirror: the same moment at x and at L - x, the shear with its
// sign turned.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kolv::test {

/// Checks kinds 1..tipi of table `t` of a beam of length l at each pair of
/// mirrored abscissae, to `tolleranza` of each quantity's largest value, the
/// shear only where `saltaTaglio`(x) is false (on a support inside the beam
/// the shear jumps and a table reads its left side at both ends). Returns
/// the number of pairs.
template <class Tabella, class Salta>
int TabelleSpeculari(const Tabella& t, int tipi, double l, double tolleranza, Salta saltaTaglio) {
    int coppie = 0;
    for (int k = 1; k <= tipi; ++k) {
        const auto& v = t.Blocchi[k].Valori;
        double mMax = 0, vMax = 0;
        for (int b = 1; b <= t.NPunti; ++b)
            mMax = std::max(mMax, std::abs(v[1][b])), vMax = std::max(vMax, std::abs(v[2][b]));
        EXPECT_GT(vMax, 0) << "kind " << k;
        coppie = 0;
        for (int b = 1; b <= t.NPunti; ++b)
            for (int c = 1; c <= t.NPunti; ++c) {
                if (std::abs(t.X[b] + t.X[c] - l) > 1e-9 * l) continue;
                ++coppie;
                EXPECT_NEAR(v[1][b], v[1][c], tolleranza * mMax) << "kind " << k << " M at x " << t.X[b];
                if (saltaTaglio(t.X[b])) continue;
                EXPECT_NEAR(v[2][b], -v[2][c], tolleranza * vMax) << "kind " << k << " V at x " << t.X[b];
            }
    }
    return coppie;
}

}  // namespace kolv::test
