/*
 * Checks the factor a wheel turn gives and the window left by a zoom about a fixed point. The
 * expected factors follow 1.1 to the power delta / 360, held between 1e-6 and 1e6, and a factor
 * above 1 shrinks the window.
 */
#include "foundation/WheelZoom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace suite {
namespace {

TEST(WheelZoom, FactorOfATurnAndItsLimits) {
    const struct {
        const char* what;
        double delta, factor;
    } table[] = {
        {"no turn", 0, 1},
        {"one notch in", 120, std::cbrt(1.1)},
        {"one notch out", -120, 1 / std::cbrt(1.1)},
        {"three notches", 360, 1.1},
        {"a huge turn in stops at a millionth of the window", 1e9, 1e6},
        {"a huge turn out stops at a million windows", -1e9, 1e-6},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.what);
        // The tolerance scales with the expected factor, so the limits 1e6 and 1e-6 are held to
        // the same relative accuracy.
        EXPECT_NEAR(WheelZoomFactor(t.delta), t.factor, 1e-12 * t.factor);
    }
}

TEST(WheelZoom, ThePointUnderThePointerKeepsItsPlace) {
    const struct {
        const char* what;
        double cx, cy, width, height;
        PointD p;
        double f;
    } table[] = {
        {"about the centre", 10, 20, 100, 50, {10, 20}, 2},
        {"about a corner", 10, 20, 100, 50, {-40, 45}, 1.5},
        {"out about a point inside", 0, 0, 8, 6, {3, -1}, 0.25},
        {"about a point outside", 0, 0, 8, 6, {30, 40}, 3},
        {"an upside-down window", 1500, -2, 4000, -300, {2500, 40}, 1.1},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.what);
        double cx = t.cx, cy = t.cy, w = t.width, h = t.height;
        // ZoomAbout rewrites centre and size in place, hence the copies. In the corner case x =
        // -40 lies at fraction 0 of the width and y = 45 at fraction 1 of the height, before and
        // after.
        ZoomAbout(cx, cy, w, h, t.p, t.f);
        // The absolute value keeps the tolerance positive for the window of height -300.
        EXPECT_NEAR(w, t.width / t.f, 1e-12 * std::abs(t.width));
        EXPECT_NEAR(h, t.height / t.f, 1e-12 * std::abs(t.height));
        // Where p falls across the window, as a fraction of its size from the
        // lower-left corner: the same before and after.
        const auto across = [](double c, double size, double v) { return (v - (c - size / 2)) / size; };
        EXPECT_NEAR(across(cx, w, t.p.x), across(t.cx, t.width, t.p.x), 1e-12);
        EXPECT_NEAR(across(cy, h, t.p.y), across(t.cy, t.height, t.p.y), 1e-12);
    }
}

}  // namespace
}  // namespace suite
