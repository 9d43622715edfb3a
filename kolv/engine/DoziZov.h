// Ultimate bending resistance of a prestressed concrete section under a given
// axial force, for both signs of bending: parabola-rectangle concrete in
// horizontal trapezoidal strips, elastic-perfectly plastic bars and
// prestressing layers (with their initial strain), failure on the concrete
// strain -0.0035 or the steel strain 0.01.
//
// Ordinates from the bottom of the lowest strip, upwards; strains and stresses
// negative in compression; the strain at y is k (y - x), x the neutral axis.
// Arrays are 1-based (entry 0 unused).
#pragma once

#include <span>
#include <string>

namespace kolv {

/// What the search reads of the calculation besides its arguments.
struct ContestoRicercaLimite {
    double NormaleRicercaLimite = 0;  ///< axial force to balance, compression negative
    double Es = 0;  ///< elastic modulus of the reinforcing steel
    double Ep = 0;  ///< elastic modulus of prestressing steel 1
};

/// The two failure states: 1 with negative curvature (top compressed), 2 with
/// positive curvature. Ordinates from the lowest level; moments about the
/// concrete centroid (M1 negative, M2 positive).
struct RisultatiDoziZov {
    double x1 = 0, M1 = 0, eTop1 = 0, yTop = 0, eSteelLow1 = 0, ySteelLow = 0;
    double x2 = 0, M2 = 0, eSteelHigh2 = 0, ySteelHigh = 0, eBot2 = 0, yBot = 0;
};

/// The section as the search sees it: the arguments of one call and the
/// quantities derived from them once.
struct SezioneLimite {
    int n = 0;
    std::span<const double> h, bInf, bSup;
    int nb = 0;
    std::span<const double> yb, ab;
    int np = 0;
    std::span<const double> yp, ap, e0;
    double yRif = 0;  ///< subtracted from every steel ordinate
    double fcd = 0, fyd = 0, Es = 0, fpd = 0, Ep = 0;
    double Htot = 0, yG = 0;
    double ySteelMax = -1e30, ySteelMin = 1e30;  ///< steel with positive area
};

/// Totals of one curvature for a trial neutral axis.
struct RisultantiCurvatura {
    double k = 0, N = 0, M = 0;
    double eTop = 0, eBot = 0, eSteelMax = 0, eSteelMin = 0;
};
struct RisultantiProva {
    RisultantiCurvatura neg, pos;
};

SezioneLimite PreparaSezioneLimite(int n, std::span<const double> h, std::span<const double> bInf,
                                   std::span<const double> bSup, double yRif, int nb, std::span<const double> yb,
                                   std::span<const double> ab, int np, std::span<const double> yp,
                                   std::span<const double> ap, std::span<const double> e0, double fck, double gammaC,
                                   double alphaCC, double fyk, double gammaS, double fpk, double gammaP,
                                   const ContestoRicercaLimite& contesto);

/// The pivot curvatures at trial axis x: the largest negative and the
/// smallest positive of the four pivots (a pivot at x itself is skipped).
void CurvatureLimite(const SezioneLimite& s, double x, double& kneg, double& kpos);
/// Axial force, moment about yG and the kept strains for curvature k at x.
void IntegraSezione(const SezioneLimite& s, double x, double k, RisultantiCurvatura& r);
/// Both pivot curvatures and their totals at trial axis x.
RisultantiProva RisultantiSezione(const SezioneLimite& s, double x);

/// 1 when a and b are both strictly positive or both strictly negative.
int StessoSegno(double a, double b);

/// The failure states of the section. On failure messaggio (emptied at the
/// start) holds the text and the failed solution's results stay 0.
void DoziZov(int n, std::span<const double> h, std::span<const double> bInf, std::span<const double> bSup,
             double yRif, int nb, std::span<const double> yb, std::span<const double> ab, int np,
             std::span<const double> yp, std::span<const double> ap, std::span<const double> e0, double fck,
             double gammaC, double alphaCC, double fyk, double gammaS, double fpk, double gammaP,
             RisultatiDoziZov& r, const ContestoRicercaLimite& contesto, std::string& messaggio);

}  // namespace kolv
