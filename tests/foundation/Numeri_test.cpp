#include "foundation/Numeri.h"

#include <gtest/gtest.h>

namespace suite {
namespace {

TEST(RealeFile, WritesTheTwentyThreeCharacterField) {
    struct Caso { double x; const char* testo; };
    const Caso casi[] = {
        {25, " 2.50000000000000E+0001"},
        {0, " 0.00000000000000E+0000"},
        {-0.5, "-5.00000000000000E-0001"},
        {100, " 1.00000000000000E+0002"},
        {0.1, " 1.00000000000000E-0001"},
        {1e-300, " 1.00000000000000E-0300"},
        {1e300, " 1.00000000000000E+0300"},
        {-1234.5678, "-1.23456780000000E+0003"},
        {1.0 / 3.0, " 3.33333333333333E-0001"},
        {2.0 / 3.0, " 6.66666666666667E-0001"},
    };
    for (const Caso& c : casi) EXPECT_EQ(RealeFile(c.x), c.testo) << c.x;
}

}  // namespace
}  // namespace suite
