// The small diagrams of the materials dialog: how the shrinkage of the precast
// concrete or the relaxation of a prestressing steel develops from the strand
// cutting to the end of the time axis, from the two percentages entered.
#pragma once

#include "foundation/Canvas.h"

namespace kolv {

/// The points of the curve in pixels: t = 0, the slab cast, the end.
struct PuntiSviluppo {
    suite::Point inizio, getto, fine;
};

/// Draws the diagram on a W x H box: a the percentage during curing, c the
/// percentage from the strand cutting to the slab cast (each counted within
/// 0..100), `rilassamento` the steel's diagram (else the shrinkage one), and
/// the slab-cast day written under its abscissa. Returns the curve's points.
PuntiSviluppo DisegnaSviluppo(suite::Canvas& canvas, int W, int H, double a, double c, bool rilassamento,
                              int giornoGetto);

}  // namespace kolv
