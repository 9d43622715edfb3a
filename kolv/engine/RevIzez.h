// Design shear resistance of a cross-section: without shear reinforcement,
// of the stirrups and of the compressed struts (variable strut inclination,
// 1 <= cot(theta) <= 2.5, reduced strut strength 0.5 fcd, factor alpha_c for
// the mean compression).
#pragma once

#include "kolv/engine/KOLVCalcolo.h"

#include <array>
#include <span>
#include <string>

namespace kolv {

/// What the routine needs of the program settings and of the run.
struct UnitaTaglio {
    /// Current unit factors: [0] length, [2] force (base units cm and N).
    std::array<double, 6> FattoriUnita{1, 1, 1, 1, 1, 1};
    int DecimaliAngoli = 5;  ///< decimals of the angle in the strut warning
    /// The run's tolerances, in current units: a design axial force or
    /// moment smaller than these is rounding noise and counts as 0 (0: every
    /// value counts).
    double ToleranzaSforzoNormale = 0, ToleranzaMomento = 0;
};

struct ResistenzaTaglio {
    double VRd = 0, VRdc = 0, VRds = 0, VRdmax = 0;
    double d = 0;      ///< effective depth
    double k = 0;      ///< size factor, at most 2
    double rhoL = 0;   ///< longitudinal ratio, at most 0.02
    double Asl = 0;    ///< area of the steel in tension
    double sigmaCp = 0;  ///< mean stress NEd / Ac, tension set to 0
    double alphaC = 0;
    double dFtd = 0;   ///< additional tensile force 0.5 VEd cot(theta)
    std::string Messaggio;  ///< empty when all went well
};

/// The ordinate RevIzez takes MEd about: the centroid of the section with the
/// cast-in-place part weighted by f, where NEd gives the mean stress
/// sigma_cp; `senzaArea` for a section with no area. A moment about another axis comes here with its
/// axial force moved (MomentoSuAsse).
double AsseRevIzez(int n, int m, std::span<const double> x, std::span<const double> y, double f, double senzaArea);

/// The shear resistance of the section (vertex list n, m, x, y with the
/// cast-in-place part weighted by f) with three steel groups (each with its
/// modular ratio), web width bw, stirrup area per length aswS, strut angle
/// theta in radians, the concrete's fck, alphaCC and gammaC, the stirrups' fyk
/// and gammaS, and the design actions (MEd about AsseRevIzez). Everything in
/// current units. NEd and MEd below the tolerances of `unita` count as 0: the
/// side in tension is never chosen by the sign of rounding noise.
ResistenzaTaglio RevIzez(int n, int m, std::span<const double> x, std::span<const double> y, double f,
                         const GruppoAcciaio& g1, const GruppoAcciaio& g2, const GruppoAcciaio& g3, double bw,
                         double aswS, double theta, double fck, double alphaCC, double gammaC, double fyk,
                         double gammaS, double NEd, double MEd, double VEd, const UnitaTaglio& unita);

}  // namespace kolv
