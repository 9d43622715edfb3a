/*
 * Turns wheel travel into a bounded divisor and rescales a window about a point.
 */
#include "foundation/WheelZoom.h"

#include <algorithm>
#include <cmath>

namespace suite {

double WheelZoomFactor(double delta) { return std::clamp(std::pow(1.1, delta / 360.0), 1e-6, 1e6); }

void ZoomAbout(double& cx, double& cy, double& width, double& height, PointD p, double f) {
    width /= f;
    height /= f;
    // With f 2, cx 10 and p.x 4, the centre moves to 7.
    cx = p.x + (cx - p.x) / f;
    cy = p.y + (cy - p.y) / f;
}

}  // namespace suite
