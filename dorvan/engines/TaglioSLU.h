// Ultimate shear resistances of the section along y for every ultimate
// combination: the concrete without shear reinforcement (VRd), the stirrups
// and bent bars (VRsd) and the compressed struts (VRcd), by the Eurocode
// rules. The effective depth and the tension bars come from a no-tension
// elastic analysis of each combination in straight bending.
#pragma once

#include <string>
#include <vector>

#include "dorvan/engines/RisultatiTensioniSLE.h"
#include "dorvan/engines/TensioniSLE.h"

namespace dorvan {

struct DatiVerifica;

/// Per-combination arrays are indexed by the combination 0..NCombSLU. Values
/// in current units.
struct RisultatiVRd {
    double LarghezzaAnima = 0;  ///< web width bw used, given or the narrowest scanned width
    double AreaStaffe = 0;      ///< Asw of one stirrup position
    double AreaPiegati = 0;     ///< Asw of one bent-bar position
    std::vector<double> VRd, VRsd, VRcd;
    std::vector<double> AltezzaUtile;               ///< d
    std::vector<double> CoeffDimensionale;          ///< k, at most 2
    std::vector<double> RapportoArmaturaTesa;       ///< rho_l, at most 0.02
    std::vector<double> AreaArmaturaTesa;           ///< Asl
    std::vector<double> TensioneMediaCompressione;  ///< sigma_cp, not below 0
    std::vector<double> CoeffSforzoAssiale;         ///< alpha_c
    std::string MessaggiTaglio;  ///< warnings and errors, each preceded by CR LF
};

/// Signed area of the closed polygon 1..count (clockwise positive); edges from
/// `da` on count `peso` times.
double AreaPoligonoPesata(int count, int da, const double* X, const double* Y, double peso);

/// The narrowest width of the outline 1..n over the levels between the lowest
/// and the highest bar and at mid-height; 1e30 when no level counts.
double LarghezzaMinimaAnima(int n, const double* X, const double* Y, int nb, const double* yb);

/// The computation over the joined outline and bars of `ingressi` (its
/// stress-analysis options are replaced by the shear run's own). Writes `r`
/// into the arrays sized by the caller; element 0 of `sle` is scratch.
void CalcolaVRd(const IngressiSLE& ingressi, const DatiVerifica& v, RisultatiVRd& r, RisultatiTensioniSLE& sle);

/// Entry: clears and sizes the results, then runs CalcolaVRd on the joined
/// outline and bars.
void CalcolaTaglioSLU(const IngressiSLE& ingressi, const DatiVerifica& v, RisultatiVRd& r, RisultatiTensioniSLE& sle);

}  // namespace dorvan
