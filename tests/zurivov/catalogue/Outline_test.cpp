// Rounded corners drawn as chords: whatever the number of chords and the
// corner's angle, the polygon has the area of the outline with its true arcs,
// at a rounded toe (convex) as at a root fillet (concave).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "zurivov/catalogue/Outline.h"

namespace zurivov::catalogue {
namespace {

constexpr double pi = std::numbers::pi;

// The part of a corner of angle phi that an arc of radius r tangent to both
// edges cuts off: the kite between the corner, the tangent points and the
// centre, less the circular sector inside it.
double Spandrel(double phi, double r) { return r * r / std::tan(phi / 2) - (pi - phi) / 2 * r * r; }

TEST(RoundCorners, KeepTheAreaOfTheTrueArcsAtConvexAndConcaveCorners) {
    for (const int chords : {2, 3, 4, 8}) {
        for (const double phi : {pi / 3, pi / 2, 2 * pi / 3}) {
            SCOPED_TRACE(testing::Message() << chords << " chords, corner " << phi * 180 / pi << " degrees");
            // A triangle with its corner of angle phi at the origin rounded.
            const std::vector<Corner> triangolo = {
                {{0, 0}, 2}, {{10 * std::cos(phi), 10 * std::sin(phi)}}, {{10, 0}}};
            const std::vector<Point> p = RoundCorners(triangolo, chords);
            EXPECT_EQ(p.size(), static_cast<std::size_t>(chords + 3));
            const double esatta = 50 * std::sin(phi) - Spandrel(phi, 2);
            EXPECT_NEAR(std::abs(PolygonIntegrals(p).A), esatta, 1e-12 * esatta);
        }
        // An L of legs 10 by 1 with its inner (concave) corner filleted.
        SCOPED_TRACE(testing::Message() << chords << " chords, root fillet");
        const std::vector<Corner> elle = {{{0, 0}}, {{0, 10}}, {{1, 10}}, {{1, 1}, 0.8}, {{10, 1}}, {{10, 0}}};
        const std::vector<Point> p = RoundCorners(elle, chords);
        EXPECT_EQ(p.size(), static_cast<std::size_t>(chords + 6));
        const double esatta = 19 + Spandrel(pi / 2, 0.8);
        EXPECT_NEAR(std::abs(PolygonIntegrals(p).A), esatta, 1e-12 * esatta);
        // The tangent points stay on the legs, where the straight edges end.
        EXPECT_DOUBLE_EQ(p[3].x, 1);
        EXPECT_DOUBLE_EQ(p[3].y, 1.8);
        EXPECT_DOUBLE_EQ(p[3 + chords].x, 1.8);
        EXPECT_DOUBLE_EQ(p[3 + chords].y, 1);
    }
}

}  // namespace
}  // namespace zurivov::catalogue
