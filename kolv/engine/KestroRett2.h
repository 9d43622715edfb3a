// Linear-elastic stresses of a cross-section made of two castings and three
// groups of point steel areas, concrete reacting only where compressed.
//
// Ordinates y upwards, compression negative. A stress plane is
// sigma(y) = Sigma0 + Kappa * y, in the units of cast 1: cast 2 and the steel
// groups enter through their modular ratios. Arrays are 1-based (entry 0
// unused), as the vertex lists of KOLVCalcolo.h.
#pragma once

#include "kolv/engine/KOLVCalcolo.h"

#include <span>
#include <string>

namespace kolv {

/// Area, first and second moment about y = 0 of the polygon made of vertices
/// i1..i2 (implicitly closed); clockwise counts positive. Fewer than three
/// vertices give zeros.
struct ProprietaTratto {
    double A = 0, S = 0, I = 0;
};
ProprietaTratto ProprietaPoligonoTratto(std::span<const double> x, std::span<const double> y, int i1, int i2);

/// Copies into xo/yo[1..no] the part of polygon i1..i2 where a + b*y < 0
/// (clipping against one line; a vertex on the line is kept only between
/// inside ones). Output beyond the lists' room is dropped.
void TagliaPoligonoRetta(std::span<const double> x, std::span<const double> y, int i1, int i2, double a, double b,
                         std::span<double> xo, std::span<double> yo, int& no);

/// Solves [A S; S I] (sigma0, kappa) = (N, M). False, with the values
/// untouched, when the determinant is not safely positive.
bool Cramer(double A, double S, double I, double N, double M, double& kappa, double& sigma0);

/// The increment stress plane (Kappa, Sigma0) of the section under N and M.
/// Cast 1 is vertices 1..k-1, cast 2 k..n; M is about the centroid of the two
/// gross castings and a positive M stretches the fibres at positive y. The
/// locked-in planes are d + e*y (cast 1) and b + c*y (cast 2), each in its own
/// casting's stress. The groups' own ratios are not read: rs1, rs2, rs3 and
/// rg are the ratios of steel groups 1..3 and of cast 2. On failure messaggio holds the text and Kappa, Sigma0 keep
/// the values they had (the last iterate when the iteration does not settle).
void KestroRett2(int n, int k, std::span<const double> x, std::span<const double> y, const GruppoAcciaio& s1,
                 const GruppoAcciaio& s2, const GruppoAcciaio& s3, double N, double M, double rs1, double rg,
                 double rs2, double rs3, bool reagisce1, bool reagisce2, double e, double d, double c, double b,
                 double& kappa, double& sigma0, std::string& messaggio);

/// KestroRett2 worked in the base units (cm, N) whatever the current ones:
/// `lunghezza` and `forza` are the current unit factors (a value in current
/// units is the base value times its factor). Its tests on small determinants
/// and steps are not free of units, so the same section must meet them on the
/// same numbers in every unit; inputs and results stay in current units.
void KestroRett2InUnitaBase(double lunghezza, double forza, int n, int k, std::span<const double> x,
                            std::span<const double> y, const GruppoAcciaio& s1, const GruppoAcciaio& s2,
                            const GruppoAcciaio& s3, double N, double M, double rs1, double rg, double rs2, double rs3,
                            bool reagisce1, bool reagisce2, double e, double d, double c, double b, double& kappa,
                            double& sigma0, std::string& messaggio);

}  // namespace kolv
