// The wheel zoom of a drawing: the view window shrinks or grows about the
// point under the pointer, which keeps its place on screen.
#pragma once

#include "foundation/GrafA.h"

namespace suite {

/// The factor a wheel turn of `delta` (eighths of a degree, 120 a notch)
/// divides the window by: 1.1 every 360. Held within 1e-6 .. 1e6, so that a
/// huge turn cannot make the window zero or infinite.
double WheelZoomFactor(double delta);

/// Divides the window (centre cx, cy; size width x height) by f about the
/// point p: p lies at the same fraction of the window before and after.
void ZoomAbout(double& cx, double& cy, double& width, double& height, PointD p, double f);

}  // namespace suite
