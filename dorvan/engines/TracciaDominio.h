// The tracing of the ultimate domain: for every ultimate combination the mesh
// is cut by six planes through the combination's point, each cut becomes a
// closed polygon in the plane's own coordinates, and the combination's safety
// in that plane is the distance from the origin to the polygon along the ray
// through its point, over the point's own distance.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "dorvan/engines/RisultatiSLU.h"

namespace dorvan {

/// A cutting plane A Mx + B My + C N + D = 0.
struct PianoTaglio {
    double A = 0, B = 0, C = 0, D = 0;
    bool operator==(const PianoTaglio&) const = default;
};

/// Angle in [0, 2 pi) of (a - a0, b - b0) measured from the direction of
/// increasing b towards that of increasing a, and the distance; both 0 at the
/// origin.
void AngoloPolare(double& angolo, double& distanza, double a0, double b0, double a, double b);

/// Over values[0..n-1]: r[1] least (start 1e30), r[2] greatest (start -1e30),
/// r[3], r[4] the indices of their first occurrence (0 when n <= 0).
void MinMaxIndici(int n, const double* valori, std::array<double, 5>& r);

/// order[0..ultimo]: the indices that sort values ascending, equal values in
/// index order.
void OrdineCrescente(int ultimo, std::vector<int>& ordine, const double* valori);

/// Plane p = 6 (t - 1) + k of a combination (kinds 1..6) and the in-plane
/// coordinates of a point.
PianoTaglio PianoCombinazione(int tipo, double N, double Mx, double My);
void CoordinatePiano(int tipo, const PianoTaglio& piano, double N, double Mx, double My, double& u, double& v);

/// Where mesh edge (i, j) crosses the plane: 8 with the point written
/// (N, Mx, My, the edge and its limiting-material code), 0 when it does not
/// cross. `d` holds the signed distances of the mesh points; the references of
/// an undecided material are the failure strains [8]..[11] of `piano`.
int IntersecaLato(const DominioSLU& dominio, const std::vector<double>& d, const TPianoDeformazione& piano, int i,
                  int j, const PianoTaglio& taglio, PuntoTracciato& punto);

/// Traces combinations 1..n (arrays indexed 0..n, element 0 not read; moments
/// about the centroid) through the mesh of `r`, which holds the results sized
/// by the domain's entry. Fills the planes of `r`, then, when the run
/// completes, the kind-5 coefficients and codes of combinations 1..nCombSLU
/// into `coeff` and `codici`. EsitoOK: true at the end, false when a plane has
/// too many points, unchanged when the progress asks to stop.
void TracciaDominioPiano(int n, const double* N, const double* Mx, const double* My, RisultatiLIMD& r,
                         int nCombSLU, std::vector<double>& coeff, std::vector<std::int64_t>& codici,
                         const AggiornaAttesaFn& attesa);

}  // namespace dorvan
