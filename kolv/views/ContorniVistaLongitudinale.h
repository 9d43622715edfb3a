// The outlines of the longitudinal view: every segment's section ring cut by
// the vertical plane Y = c of the view, keeping the side Y < c in closed
// pieces, with the edges lying in the plane marked as cut edges.
#pragma once

#include "kolv/project/ProgettoKOLV.h"

#include <functional>
#include <span>
#include <vector>

namespace kolv {

/// One cut ring: output vertices 1..N (the pieces one after the other), cut
/// flag k set when the edge from vertex k to k + 1 lies in the plane, and the
/// edges the view shows.
struct ContornoTagliato {
    int N = 0;
    std::vector<double> Y{0.0}, Z{0.0};
    std::vector<char> Taglio{0};
    std::vector<int> Lati{0};
};

/// Writes the list of the edges of vertices 1..n that the view shows, in
/// drawing order, from the edge flags and the viewing direction (e, f).
using ScrittoreLatiVisibili =
    std::function<void(int n, std::span<const double> y, std::span<const double> z, std::span<const char> lati,
                       double e, double f, std::vector<int>& visibili)>;

struct ContorniVistaLongitudinale {
    UpTo<UpTo<ContornoTagliato, MaxTratti>, MaxPref> Pref;
    UpTo<UpTo<ContornoTagliato, MaxTratti>, MaxGetti> Getto;
};

/// Cuts the ring Y, Z[1..n] at Y = c. A counter-clockwise ring is reversed
/// first; a ring the plane does not cross is given whole.
void TagliaContornoLongitudinale(int n, std::span<const double> y, std::span<const double> z, double c,
                                 ContornoTagliato& uscita, const ScrittoreLatiVisibili& scriviLati);

/// Rebuilds the outlines of every segment of every beam and cast part for the
/// plane at global Y = c, in global coordinates.
void PoligoniGlobali(const ProgettoKOLV& progetto, double c, ContorniVistaLongitudinale& contorni,
                     const ScrittoreLatiVisibili& scriviLati);

/// Rescales every outline by the length factor l (a change of units).
void ScalaContorni(ContorniVistaLongitudinale& contorni, double l);

}  // namespace kolv
