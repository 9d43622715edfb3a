// The world rectangle the section drawing needs, with room for the 3D view
// and the stress solids.
#pragma once

#include <array>
#include <functional>

namespace dorvan {

struct DatiVerifica;
struct PreferenzeDORVAN;

struct Estensione {
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};

/// The two ends of dimension line i (1-based) as drawn; false when it cannot
/// be located.
using GeometriaQuotaFn = std::function<bool(int i, double& x1, double& y1, double& x2, double& y2)>;

/// Extents of the section drawing: the outlines of the casts shown (the grid
/// window when there is no vertex at all), the 3D offset (written into
/// `scalaGrafica` 1 and 2: D / 5, D / 10 of the diagonal D of both casts) and,
/// with the 3D view, the room it takes; room for the stress solids in the
/// results view or with a prestressed cast; the bars; the dimension lines
/// (input view only, through `quota`); the placed boxes of the options
/// (record 1 unless `saltaPrimo`, records 3 and 4; never record 2).
Estensione EstensioneDisegno(const DatiVerifica& v, const PreferenzeDORVAN& p, std::array<double, 7>& scalaGrafica,
                             bool risultati, bool saltaPrimo, const GeometriaQuotaFn& quota = {});

}  // namespace dorvan
