// Stresses of a strain plane integrated over the concrete outline and the bars.
//
// The frame is the one the interaction domain prepares: u along the neutral
// axis, v across it, the neutral axis at v = 0. The outline is integrated
// exactly, edge by edge and piece by piece of the piecewise-polynomial law;
// the bars are point areas. Compression is negative.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "dorvan/core/TipiDORVAN.h"

namespace dorvan {

/// [1] concrete design factor, [2] steel design factor, [3], [4] concrete
/// limits eps_min, eps_max, [5], [6] steel limits; [0] unused.
using TFattoriMateriali = std::array<double, 7>;

/// The current strain plane. [1], [2] ordinates vL, vH of two fibres, [3], [4]
/// their strains; [5] to [7] belong to the domain; [8], [9] concrete limits and
/// [10], [11] steel limits met by the integration; [12] material selector of the
/// law evaluation (0 concrete, 1 steel).
using TPianoDeformazione = std::array<double, 35>;

/// Forces and first moments of one material: [1] sum F v, [2] sum F u, [3] F of
/// the side v >= 0 (bars: v > 0); [4], [5], [6] the same of the other side;
/// [7] to [10] left to the caller.
using TRecordIntegrazione = std::array<double, 11>;

struct PuntoUV {
    double u = 0, v = 0;
};

/// Force and first moments of one piece of the outline.
struct Integrale {
    double F = 0;   ///< integral of sigma dA
    double Fv = 0;  ///< integral of sigma v dA
    double Fu = 0;  ///< integral of sigma u dA

    Integrale& operator+=(const Integrale& altro) {
        F += altro.F;
        Fv += altro.Fv;
        Fu += altro.Fu;
        return *this;
    }
};

/// One piece of a law: its strain range and its coefficients.
struct TrattoLegame {
    double Inizio = 0, Fine = 0;      ///< [Inizio, Fine)
    const double* Coefficienti = nullptr;
    int NCoefficienti = 0;
};

/// Calls f(k, piece) for the pieces k = 1..P of a law in its array layout; a
/// malformed law yields the pieces that fit in the array.
template <class F>
void PerTrattiLegame(const TDynDblArr& legge, F&& f) {
    if (legge.size() < 2) return;
    const int pezzi = static_cast<int>(std::lround(legge[1]));
    if (pezzi < 1 || static_cast<std::size_t>(pezzi) + 2 > legge.size()) return;
    std::size_t i = static_cast<std::size_t>(pezzi) + 2;  // start strain of piece 1
    for (int k = 1; k <= pezzi; ++k) {
        const int nc = static_cast<int>(std::lround(legge[static_cast<std::size_t>(k) + 1]));
        if (nc < 0 || i + static_cast<std::size_t>(nc) + 1 >= legge.size()) return;
        TrattoLegame t{legge[i], legge[i + static_cast<std::size_t>(nc) + 1], legge.data() + i + 1, nc};
        f(k, pezzi, t);
        i += static_cast<std::size_t>(nc) + 1;
    }
}

/// Design stress of the law at ordinate v of the plane. The material selector
/// [12] of the plane picks limits and factor; for the steel the first piece's
/// clipped start and the last piece's clipped end go to [10], [11].
double TensioneLegame(const TDynDblArr& legge, const TFattoriMateriali& fattori, TPianoDeformazione& piano,
                      double v);

/// The closed outline split at v = 0: part A the points with v >= 0, part B
/// those with v <= 0, the crossings of every edge inserted in both, each part
/// closed by repeating its first point (an empty outline gives empty parts).
void DividiPoligono(const std::vector<PuntoUV>& contorno, std::vector<PuntoUV>& parteA,
                    std::vector<PuntoUV>& parteB);

/// Closed-form integral over the band lo <= v <= hi of the stress of one piece,
/// over strips that run from p(v) = p0 + p1 v to q(v) = q0 + q1 v along u
/// (signed width q - p). The strain is eps(v) = e0 + g v; the coefficients are
/// multiplied by `fattore`.
Integrale IntegraBanda(double lo, double hi, double p0, double p1, double q0, double q1, const TrattoLegame& tratto,
                       double fattore, double e0, double g);

/// The trapezoid between the edge and v = 0 under a uniform strain: its area
/// times the concrete stress at its centroid.
Integrale IntegraTrapezioUniforme(const PuntoUV& a, const PuntoUV& b, const TDynDblArr& legge,
                                  const TFattoriMateriali& fattori, TPianoDeformazione& piano);

/// Force and moments of the trapezoid between the edge a-b (both ends on one
/// side of v = 0) and the neutral axis, signed by u_b - u_a, with the concrete
/// law; records the concrete limits in [8], [9].
Integrale IntegraLato(const PuntoUV& a, const PuntoUV& b, const TDynDblArr& legge, const TFattoriMateriali& fattori,
                      TPianoDeformazione& piano);

/// The outline into elements 1..6 of the concrete record (added to it).
void IntegraPoligono(const std::vector<PuntoUV>& contorno, const TDynDblArr& legge, const TFattoriMateriali& fattori,
                     TPianoDeformazione& piano, TRecordIntegrazione& cls);

/// The bars (u, v, area) into elements 1..6 of the steel record (added to it).
void IntegraArmature(int nb, const double* ub, const double* vb, const double* area, const TDynDblArr& legge,
                     const TFattoriMateriali& fattori, TPianoDeformazione& piano, TRecordIntegrazione& acciaio);

/// Clears elements 1..10 of both records, then integrates the outline (n
/// points, closed; a repeated closing point is harmless) and the bars.
void IntegraSezione(int n, const double* u, const double* v, int nb, const double* ub, const double* vb,
                    const double* area, const TDynDblArr& leggeCls, const TDynDblArr& leggeAcciaio,
                    const TFattoriMateriali& fattori, TPianoDeformazione& piano, TRecordIntegrazione& cls,
                    TRecordIntegrazione& acciaio);

}  // namespace dorvan
