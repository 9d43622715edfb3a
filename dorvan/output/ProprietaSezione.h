// Geometric properties of the section as the section view shows them, the
// reacting part of a cracked section and the linear prestress law.
#pragma once

#include "dorvan/engines/IngressiMotori.h"

namespace dorvan {

struct ProprietaGeometriche {
    double A = 0, XG = 0, YG = 0;
    double Jx = 0, Jy = 0;          ///< about the centroidal axes
    double EstensioneX = 0, EstensioneY = 0;  ///< max - min of the points
};

/// Area, centroid, central second moments and extents of the points 1..n: one
/// polygon, or two joined ones where point `inizio2` starts the second, whose
/// share is weighted by `peso2`. Each polygon counts as closed whether its
/// last point repeats its first or not. A zero area puts the centroid at 0.
ProprietaGeometriche ProprietaSezioneCls(int n, const double* x, const double* y, int inizio2, double peso2);

/// The ideal section: the concrete plus the bars (type A 1..nA, then type B)
/// times their materials' coefficients; bars count as points.
ProprietaGeometriche ProprietaSezioneIdeale(const ProprietaGeometriche& cls, const ArmatureUnite& barre, int nA,
                                            double coeffA, double coeffB);

/// The reacting polygon: the vertices of non-zero value in order, with the
/// crossings of the neutral axis (extended by its own length beyond each end)
/// inserted at value 0 on the edges it cuts. Without an axis (`conAsse` false)
/// nothing is inserted.
PoligonoValori ParteReagente(int n, const double* x, const double* y, const double* v, bool conAsse, double xa1,
                             double ya1, double xa2, double ya2);

/// sigma1 + pendenza (y - y1).
inline double LeggeLineare(double sigma1, double y1, double pendenza, double y) {
    return sigma1 + pendenza * (y - y1);
}

/// Slope of the prestress law through (y1, s1), (y2, s2) (0 when y1 = y2) and
/// its zero level (1e30 when the slope is 0: no split).
void PendenzaPretensione(double y1, double s1, double y2, double s2, double& pendenza, double& zero);

}  // namespace dorvan
