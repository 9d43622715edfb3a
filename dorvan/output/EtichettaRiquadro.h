// A label of several lines in a frame, with a dotted leader from the point it
// names, as the section drawings place them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/GrafA.h"

namespace dorvan {

constexpr int MaxPuntiRiquadro = 18;

/// Writes the lines stacked in a frame that follows the right end of every
/// line, the block centred on (px, py) [pixels] and turned by `angolo`
/// [rad]. With `spostaRiquadro` the frame moves onto the position, otherwise
/// the position moves to the block's centre (px, py are updated). A dotted
/// leader runs from (xa, ya) to where its way to the position first meets the
/// frame. The frame's points go to xs, ys[0..count - 1]; returns the count,
/// 3 x (lines + 1) - 1, or 0 with no line (nothing is drawn). At most five
/// lines fit the frame; further lines are left out.
int DisegnaEtichettaRiquadro(suite::GrafA& g, const std::vector<std::string>& righe,
                             std::array<double, MaxPuntiRiquadro>& xs, std::array<double, MaxPuntiRiquadro>& ys,
                             double& px, double& py, double xa, double ya, bool spostaRiquadro, double angolo);

}  // namespace dorvan
