#include "foundation/ParabolaRettangolo.h"

#include <gtest/gtest.h>

namespace suite {
namespace {

// Strips of a 20 wide, 10 high rectangle (or a trapezoid) whose base lies
// dBase above the neutral axis, under the strain k (y - x); fcd 1411.
TEST(ParabolaRettangolo, StripsAgainstClosedForms) {
    const double fcd = 1411;
    struct Caso {
        const char* nome;
        double dBase, bInf, bSup, k, F, M;
    };
    const Caso casi[] = {
        // Strain 0 at the base, -0.002 at the top: the whole parabola, mean -2/3 fcd.
        {"parabola", 0, 20, 20, -0.0002, -2.0 / 3 * fcd * 200, 0},
        // From -0.002 to -0.003 everywhere on the constant branch.
        {"rectangle", 20, 20, 20, -0.0001, -fcd * 200, 0},
        // All in tension.
        {"tension", 0, 20, 20, 0.001, 0, 0},
        // A trapezoid on the constant branch: the force at its centroid.
        {"trapezoid", 20, 20, 10, -0.0001, -fcd * 150, 0},
    };
    for (const Caso& c : casi) {
        const ForzaStriscia f = StrisciaParabolaRettangolo(c.dBase, 10, c.bInf, c.bSup, c.k, fcd, -0.002, 0);
        EXPECT_NEAR(f.F, c.F, 1e-6 * fcd * 200) << c.nome;
    }
    // About the strip's own centroid a uniform stress has no moment; about its
    // base the constant branch gives F times the centroid height.
    const ForzaStriscia r = StrisciaParabolaRettangolo(20, 10, 20, 20, -0.0001, fcd, -0.002, 25);
    EXPECT_NEAR(r.M, 0, 1e-6);
    const ForzaStriscia t = StrisciaParabolaRettangolo(20, 10, 20, 10, -0.0001, fcd, -0.002, 20);
    EXPECT_NEAR(t.M, -fcd * 150 * (10 * (20 + 2 * 10) / 90.0), 1e-6);
    // The parabola's resultant lies 3/8 of the height from the zero-strain edge.
    const ForzaStriscia p = StrisciaParabolaRettangolo(0, 10, 20, 20, -0.0002, fcd, -0.002, 0);
    EXPECT_NEAR(p.M / p.F, 10 * 5.0 / 8, 1e-9);
}

}  // namespace
}  // namespace suite
