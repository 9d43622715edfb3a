// Service stresses under axial force and biaxial bending of a polygonal
// section with holes, an optional second cast and bars, when the concrete
// carries no tension: the reacting part of the outline and the linear stress
// plane are found together by fixed-point iteration. Also the gross and
// homogenised section properties. Stresses and N are negative in compression.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dorvan/engines/RisultatiTensioniSLE.h"

namespace dorvan {

struct DatiVerifica;

/// The actions of one combination: N with its eccentricities from the
/// centroid of the gross outline, and the two moments.
struct AzioniSLE {
    double N = 0, Ex = 0, Ey = 0, Mx = 0, My = 0;
};

/// What the entry gathers once per run. Arrays are 1-based (entry 0 unused).
struct IngressiSLE {
    int N = 0;                        ///< points of the joined outline
    int InizioSezione2 = 0;           ///< joined index of section 1's closing point; > N without section 2
    std::vector<double> X{0.0}, Y{0.0};
    int NBarre = 0;                   ///< type A bars, then type B
    int NArmatureA = 0;
    std::vector<double> Area{0.0}, Xb{0.0}, Yb{0.0}, Diametro{0.0};
    bool Reagente = false;            ///< the concrete also carries tension
    double NOmogeneizzazione = 15;    ///< steel/concrete
    bool FlessioneRettaForzata = false;
    std::function<AzioniSLE(int k)> Azioni;  ///< actions of combination k
};

/// The inputs of a run from the check: the joined outline and bars, the
/// tension flag of section 1, n of the type A bars, the forced straight
/// bending, and the actions of each combination. The actions read `v` when
/// called, so `v` must outlive the result.
IngressiSLE IngressiDaVerifica(const DatiVerifica& v);

/// The procedure for one combination and its working state, sized once per
/// run by Prepara so that a combination allocates nothing. Arrays 1-based.
class ProceduraKESTRO {
public:
    /// Room for outlines of up to nMax points and nbMax bars.
    void Prepara(int nMax, int nbMax);

    /// One combination; false with `messaggio` set on failure, the state left
    /// as the failing step left it.
    bool Calcola(int n, const double* X, const double* Y, int nb, const double* area, const double* xb,
                 const double* yb, bool forzata, bool reagente, double nOmog, double N, double ex, double ey,
                 double Mx, double My, std::string& messaggio);

    /// Solves the stress plane from the current sums, then evaluates it at the
    /// shifted outline points 2..m (point 1 takes the stress of point m).
    bool AUX2(double N, double R2, double R3, bool forzata, std::string& messaggio);
    /// Adds the area and moments of the reacting polygon, edges 1..count.
    void SommaMomentiPoligono();

    // Shifted outline (points 2..m are the input's 1..n, point 1 = point m) and
    // its stresses; bar stresses.
    int M = 0;
    std::vector<double> Xs, Ys, Sigma, SigmaBarre;
    // Reacting polygon (count edges, point count + 1 closes it) and crossings.
    int NPoligono = 0;
    std::vector<double> PX, PY;
    int NIncroci = 0;
    std::vector<int> Incroci;
    double R0 = 0, Rx = 0, Ry = 0;
    // Sums of the reacting polygon and the homogenised bars about the origin.
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
    double BA = 0, BAx = 0, BAy = 0, BAxx = 0, BAyy = 0, BAxy = 0;
    // Gross, bar and homogenised properties.
    double AreaSezione = 0, XGSezione = 0, YGSezione = 0, JxSezione = 0, JySezione = 0;
    double AreaArmature = 0, XGArmature = 0, YGArmature = 0;
    double AreaOmogenea = 0, XGOmogenea = 0, YGOmogenea = 0, JxOmogenea = 0, JyOmogenea = 0;
    // Neutral axis and extremes.
    double SAsseNeutro = 0, JAsseNeutro = 0, BAsseNeutro = 0;
    double MaxCls = 0, MinCls = 0, MaxBarre = 0, MinBarre = 0;
    int VertMaxCls = 0, VertMinCls = 0, BarraMax = 0, BarraMin = 0;

private:
    bool AsseNeutro(int nb, const double* area, const double* xb, const double* yb, double nOmog);
    std::vector<double> U_, V_, Q_;  // rotated outline with crossings; scratch
};

/// Entry: sizes and clears the results for primo..ultimo, then runs every
/// combination. Failing combinations are reported together in one error box
/// after the loop (one line each, "comb. k : " and the message); their
/// results are stored as the procedure left them.
void CalcolaTensioniSLE(const IngressiSLE& ingressi, const DatiVerifica& v, RisultatiTensioniSLE& r, int primo,
                        int ultimo);

/// The shear engine's run: the procedure once, stored into element 0 without
/// the section and bar-type split, vertex stresses unshifted and unclipped.
/// False with `messaggio` set when the procedure fails.
bool TensioniSLETaglio(const IngressiSLE& ingressi, const AzioniSLE& azioni, RisultatiTensioniSLE& r,
                       std::string& messaggio);

}  // namespace dorvan
