// The limit search of the ultimate combinations: bending about x with an
// axial force, for one concrete (section 1's, over the whole joined outline),
// the type A bars and the type B bars with their initial strain. At the
// combination's axial force the neutral-axis height is bisected, for each
// sense of bending, with the strain plane that first brings one of four
// pivots to its limit; the limit moments give the combination's coefficient.
// Heights inside the search are measured from the lowest outline point.
#pragma once

#include "dorvan/core/TipiDORVAN.h"
#include "dorvan/engines/RisultatiSLU.h"

namespace dorvan {

struct DatiVerifica;

/// True when a and b are both strictly positive or both strictly negative.
bool StessoSegno(double a, double b);

/// eps_c2 (start of the law's last three-coefficient piece) and eps_cu (start
/// of the piece before it, or the same when it is the first). False with
/// MessaggioCalcolo replaced by 0588 (no pieces) or 0589 (none found, or
/// eps_c2 < eps_cu).
bool EstraiLimitiEps(const TDynDblArr& legge, double& epsC2, double& epsCu);

/// The strips of the closed outline X, Y[1..n] between the distinct heights of
/// its points: NStrisce, the height and the lower and upper widths of each.
void LarghezzeStrisce(int n, const double* X, const double* Y, RisultatiDoziZOV& r);

/// The strips, then YMinSezione, AreaCls and BaricentroCls of `r`.
void StrisceSezione(int n, const double* X, const double* Y, RisultatiDoziZOV& r);

/// What one combination's search holds while it bisects.
struct StatoRicercaDoziZOV {
    double H = 0;                    ///< height of the outline [L]
    std::vector<double> Basi;        ///< base height of strip 1..NStrisce [L]
    double AltezzaSup = 0, AltezzaInf = 0;  ///< highest and lowest bar [L]
    double EpsSup = 0, EpsInf = 0;   ///< their limit strains
    double EpsCu = 0, EpsC2 = 0;     ///< concrete limits
    double Fcd = 0;
    double FydA = 0, EsA = 0, FydB = 0, EsB = 0;
    bool BarreB = false;             ///< type B bars take part
    /// Per sense (1, 2; 0 unused): curvature, axial force, moment about the
    /// concrete centroid, strains at H, at 0, at the highest and the lowest bar.
    std::array<double, 3> R{}, N{}, M{}, EpsH{}, Eps0{}, EpsBarraSup{}, EpsBarraInf{};
};

/// Both senses at neutral-axis height x.
void ValutaPianoDeformazione(const RisultatiDoziZOV& r, StatoRicercaDoziZOV& s, double x);

/// How a combination's search ended.
enum class EsitoRicerca { Riuscita, SenzaArmature, Fallita };

/// Combination i with NEdCorrente set: writes index i of the results and
/// EsitoOK; the missing-bars box is left to the caller.
EsitoRicerca RicercaLimiteCombinazione(const DatiVerifica& v, RisultatiDoziZOV& r, int i);

/// The whole search; sets the axial force of combination 0 to 0.
void CalcoloDoziZOV(DatiVerifica& v, RisultatiDoziZOV& r);

}  // namespace dorvan
