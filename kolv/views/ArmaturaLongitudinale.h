// The passive reinforcement of the longitudinal view: the bar groups of the
// precast beams and of the slab with their labels, the stirrup legs and the
// dimension line of each stirrup zone.
#pragma once

#include <vector>

#include "foundation/GrafA.h"
#include "kolv/views/ContestoViste.h"

namespace kolv {

/// Draws the bars, labels and stirrups of every precast beam and, from the
/// second phase on, of the slab (the layer of the longitudinal view after the
/// strands and tendons). Label outlines go to kinds 700 and 701.
void DisegnaArmaturaLongitudinale(suite::GrafA& g, ContestoVisteInput& contesto);

}  // namespace kolv
