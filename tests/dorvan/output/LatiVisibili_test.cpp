#include "dorvan/core/LatiVisibili.h"
#include "dorvan/output/AiutiSezione.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

namespace dorvan {
namespace {

TEST(LatiVisibili, TheSeamOfAHoleIsHiddenAndAnEdgeMatchingTwoOthersStaysVisible) {
    // Outline (0,0)-(0,50)-(40,50)-(40,0), back to (0,0), seam to the hole
    // (5,5)-(10,5)-(10,10)-(5,10), back to (5,5) and along the seam to (0,0).
    const std::vector<double> x{0, 0, 0, 40, 40, 0, 5, 10, 10, 5, 5};
    const std::vector<double> y{0, 0, 50, 50, 0, 0, 5, 5, 10, 10, 5};
    const int n = 10;
    const auto v = MarcaLatiVisibili(n, x.data(), y.data());
    ASSERT_EQ(v.size(), 11u);
    // Edge 5 (0,0)->(5,5) and edge 10 (5,5)->(0,0) are the seam.
    for (int i = 1; i <= n; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], i != 5 && i != 10) << i;

    // A triangle whose edge 1 (A->B) is run back twice (B->A): toggled twice.
    const std::vector<double> x2{0, 0, 10, 0, 10, 0, 10};
    const std::vector<double> y2{0, 0, 0, 0, 0, 0, 5};
    // Vertices A, B, A, B, A, C: edges AB, BA, AB, BA, AC, CA.
    const auto w = MarcaLatiVisibili(6, x2.data(), y2.data());
    // AB (1) matches BA (2) and BA (4): toggled twice, visible.
    EXPECT_TRUE(w[1]);
    // AC (5) and CA (6) hide each other.
    EXPECT_FALSE(w[5]);
    EXPECT_FALSE(w[6]);
    EXPECT_TRUE(MarcaLatiVisibili(0, x.data(), y.data()).size() == 1);
}

TEST(FacceVisibili3D, FacesTowardsTheOffsetInPaintingOrder) {
    // The clockwise square seen with the offset (2, 1): top and right.
    const double x[] = {0, 0, 0, 10, 10}, y[] = {0, 0, 10, 10, 0};
    EXPECT_EQ(FacceVisibili3D(4, x, y, 2, 1), (std::vector<int>{2, 3}));

    // A C-shaped outline run clockwise, seen with the offset (0, 1): its two
    // edges running right, the top (edge 2, depth 10) and the inner one
    // (edge 6, depth 3), overlap across the offset: the inner one, which the
    // top's face covers, is painted first.
    const double xc[] = {0, 0, 0, 10, 10, 3, 3, 10, 10}, yc[] = {0, 0, 10, 10, 7, 7, 3, 3, 0};
    EXPECT_EQ(FacceVisibili3D(8, xc, yc, 0, 1), (std::vector<int>{6, 2}));
    EXPECT_DOUBLE_EQ(InterpolaProfondita(1, 0, 4, 2, 6), 3);
    EXPECT_DOUBLE_EQ(InterpolaProfondita(1, 1, 1, 2, 6), 2);
}

}  // namespace
}  // namespace dorvan
