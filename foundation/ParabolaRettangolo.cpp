#include "foundation/ParabolaRettangolo.h"

#include <utility>

namespace suite {

ForzaStriscia StrisciaParabolaRettangolo(double dBase, double h, double bInf, double bSup, double k, double fcd,
                                         double epsC2, double dRif) {
    ForzaStriscia r;
    const double dTop = dBase + h;
    // Width b(d) = b0 + g d over the height d above the neutral axis; with
    // d = e / k the integrals become polynomials in the strain e.
    const double g = (bSup - bInf) / h;
    const double b0 = bInf - g * dBase;
    double eLo = k * dBase, eHi = k * dTop;
    const bool scambio = eLo > eHi;
    if (scambio) std::swap(eLo, eHi);
    if (eLo >= 0) return r;
    const double eUp = eHi > 0 ? 0 : eHi;

    const double K = 1000 * fcd * b0, L = 1000 * fcd * g / k + 250000 * fcd * b0, Q = 250000 * fcd * g / k;
    const double N0 = fcd * b0, O0 = fcd * g / k;
    const auto R = [&](double e) { return e * e * (K / 2 + e * (L / 3 + e * Q / 4)); };
    const auto S = [&](double e) { return e * e * e * (K / 3 + e * (L / 4 + e * Q / 5)); };
    const auto Rc = [&](double e) { return -(N0 * e + O0 * e * e / 2); };
    const auto Sc = [&](double e) { return -(N0 * e * e / 2 + O0 * e * e * e / 3); };
    double F, T;
    if (eLo >= epsC2) {
        F = R(eUp) - R(eLo);
        T = S(eUp) - S(eLo);
    } else if (eHi > epsC2) {
        F = R(eUp) - R(epsC2) + Rc(epsC2) - Rc(eLo);
        T = S(eUp) - S(epsC2) + Sc(epsC2) - Sc(eLo);
    } else {
        F = Rc(eHi) - Rc(eLo);
        T = Sc(eHi) - Sc(eLo);
    }
    F /= k;
    T = T / k / k;
    double M = T - dRif * F;
    // Integrated upwards in strain: turned round when the strain falls upwards.
    if (scambio) {
        F = -F;
        M = -M;
    }
    r.F = F;
    r.M = M;
    return r;
}

}  // namespace suite
