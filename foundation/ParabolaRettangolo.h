// The parabola-rectangle concrete of the ultimate checks over one horizontal
// strip whose width varies linearly with height, integrated in closed form.
#pragma once

namespace suite {

/// Force and moment of a strip.
struct ForzaStriscia {
    double F = 0;  ///< axial force, negative in compression
    double M = 0;  ///< moment about the reference ordinate
};

/// The strip of height h and widths bInf (bottom) and bSup (top), its bottom
/// dBase above the neutral axis, under the strain k (y - x): stress
/// fcd (1000 e + 250000 e^2) from epsC2 to 0, -fcd below epsC2, nothing in
/// tension. The coefficients are those of the parabola ending at -0.002 and
/// do not follow epsC2. The moment is taken about the ordinate dRif above the
/// neutral axis. k must not be 0.
ForzaStriscia StrisciaParabolaRettangolo(double dBase, double h, double bInf, double bSup, double k, double fcd,
                                         double epsC2, double dRif);

}  // namespace suite
