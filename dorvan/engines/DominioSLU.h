// The ultimate interaction domain N-Mx-My of the whole section: limit strain
// planes over 18 neutral-axis directions and 40 rays per direction, each
// integrated exactly over the outline and the bars, stored as a mesh; then the
// domain's intercepts with the three axes and the tracing of every ultimate
// combination against it.
#pragma once

#include <functional>
#include <vector>

#include "dorvan/engines/RisultatiSLU.h"

namespace dorvan {

struct DatiVerifica;

/// Area and first moments of the closed outline X, Y[1..n] (clockwise positive).
struct ProprietaContorno {
    double Area = 0, Sx = 0, Sy = 0;  ///< Sx = sum a (x_i + x_i+1) / 3, Sy likewise with y
};
ProprietaContorno ProprietaPoligono(int n, const double* X, const double* Y);

/// The unordered pairs of distinct pivots 1..P as (j, i), i < j, in the order
/// i = 1..P-1, j = i+1..P.
std::vector<std::pair<int, int>> CoppiePivot(int P);

/// Coordinates rotated by theta about the centre and the extreme ordinates
/// (the bar extremes stay +1e30 / -1e30 without bars).
struct SezioneRuotata {
    std::vector<double> U, V, Ub, Vb;  ///< 0-based
    double VcMin = 0, VcMax = 0, VsMin = 1e30, VsMax = -1e30;
};
void RuotaSezione(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& xb,
                  const std::vector<double>& yb, double theta, SezioneRuotata& s);

/// Pivots of a direction: 4 without bars, 6 with one bar or all bars at one
/// ordinate, else 8.
int NumeroPivot(int nb, const SezioneRuotata& s);

/// The section as the domain computation takes it: outline X, Y[1..n] and
/// bars A, xb, yb[1..nb], both laws and their factors.
struct IngressiDominio {
    int N = 0;
    std::vector<double> X{0.0}, Y{0.0};
    int NBarre = 0;
    std::vector<double> Area{0.0}, Xb{0.0}, Yb{0.0};
    TDynDblArr LeggeCls, LeggeAcciaio;
    TFattoriMateriali Fattori{};
};

/// The mesh and the intercepts over the outline centred on (xG, yG). False
/// (after the message) when a direction has fewer than three corner planes.
bool CalcolaDominioNMxMy(const IngressiDominio& in, double xG, double yG, RisultatiLIMD& r);

/// The centroid of the outline, then the domain. An outline of zero area ends
/// with 0604, an anticlockwise one (negative area) with 0605 0606. Sets EsitoOK.
void CostruisciDominioSLU(const IngressiDominio& in, RisultatiLIMD& r);

/// The intercepts of the mesh with the axes and their limit-strain labels.
void IntercetteDominio(RisultatiLIMD& r);

/// Moves the moments of combinations 1..n to the centroid (Mx + N y,
/// My - N x) and traces them all.
void TracciaCombinazioniSLU(int n, const double* N, const double* x, const double* y, const double* Mx,
                            const double* My, RisultatiLIMD& r, int nCombSLU, RisultatiDoziZOV& d,
                            const AggiornaAttesaFn& attesa);

/// The whole procedure on the check: results sized and cleared, data checked,
/// domain, intercepts, tracing; the progress at 10 % and 90 %.
void CalcoloDominioSLU(const DatiVerifica& v, RisultatiLIMD& r, RisultatiDoziZOV& d, const AggiornaAttesaFn& attesa);

}  // namespace dorvan
