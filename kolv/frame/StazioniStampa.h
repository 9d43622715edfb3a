// The abscissae along a member at which the frame-model report prints internal
// forces: every print step from node i to node j, the last one clipped to the
// member's end, with the user's specific abscissa inserted in its place.
#pragma once

#include <vector>

namespace kolv {

struct TdatiGOLP;

/// Most stations printed for one member; a longer list stops there.
constexpr int MaxStazioniStampa = 1000;

/// Stations of a member of length `lunghezza` for the print step `passo` and the
/// specific abscissa `xSpecifica`. A step that is not positive or longer than
/// the member gives the two ends; `xSpecifica` is added only when it lies
/// strictly inside the member and strictly between two stations.
std::vector<double> StazioniStampa(double lunghezza, double passo, double xSpecifica);
/// The same for member `asta` of the model, with its print step and abscissa.
std::vector<double> StazioniStampa(const TdatiGOLP& modello, int asta);

}  // namespace kolv
