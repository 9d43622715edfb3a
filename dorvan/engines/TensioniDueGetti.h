// Service stresses under axial force and bending about x of a section of up
// to two casts, each with its own concrete and an optional prestress line
// from an earlier phase, and up to three bar groups. Neither cast carries
// tension unless it is tension-resisting. The plane sigma1(y) = r0 + r1 y is
// the stress added by the combination, in the concrete of section 1.
#pragma once

#include <string>
#include <vector>

#include "dorvan/engines/RisultatiTensioniSLE.h"
#include "dorvan/engines/TensioniSLE.h"

namespace dorvan {

struct DatiVerifica;

/// A, S = first moment and I = second moment about y = 0 of the closed polygon
/// from..to (the previous point of the first is the last); all 0 with fewer
/// than 3 points. Positive area for a clockwise polygon.
void IntegraliPoligonoY(int da, int a, const double* X, const double* Y, double& A, double& S, double& I);

/// The part of the closed polygon from..to where c + m y < 0, as a new polygon
/// in Xt, Yt[1..count]. With fewer than 3 points, the point `from` alone.
void TagliaPoligono(int da, int a, const double* X, const double* Y, double c, double m, std::vector<double>& Xt,
                    std::vector<double>& Yt, int& conteggio);

/// A bar group: ordinates and areas 1..N and the homogenisation coefficient.
struct GruppoBarre {
    int N = 0;
    const double* Y = nullptr;
    const double* Area = nullptr;
    double NOmog = 0;
};

/// One combination: the outline of n points whose section 2 starts at s,
/// three bar groups, N and the moment M about the x axis (N ey + Mx), eta of
/// section 2, the tension-resisting flags and the prestress lines
/// sigma = a y + b of the casts. False with `messaggio` set on failure.
bool KestroRett2(int n, int s, const double* X, const double* Y, const GruppoBarre& A, const GruppoBarre& B,
                 const GruppoBarre& C, double N, double M, double eta, bool reagente1, bool reagente2, double a1,
                 double b1, double a2, double b2, double& r1, double& r0, std::string& messaggio);

/// Entry: clears the combinations 1..the service total, then runs them in
/// order from the joined outline and actions of `ingressi` and the casts,
/// bars and materials of the check. The first failure is shown alone (after
/// the beep), clears EsitoOK and ends the run; stored combinations keep
/// their results.
void CalcolaTensioniDueGetti(const IngressiSLE& ingressi, const DatiVerifica& v, RisultatiTensioniSLE& r);

}  // namespace dorvan
