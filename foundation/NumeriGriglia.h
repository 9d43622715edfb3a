// The numbers along the lines of a drawing's grid.
#pragma once

namespace suite {

/// Every how many lines of a grid whose lines are `pixel` pixels apart a
/// number is written, so that numbers `altezza` pixels high (either sign),
/// standing side by side across the lines, keep apart: 1, 2, 5, 10, 20, 50 ...
/// the first that leaves them a gap; for lines that are not apart at all,
/// so many that only the line through 0 is numbered.
int PassoNumeriGriglia(double pixel, double altezza);

}  // namespace suite
