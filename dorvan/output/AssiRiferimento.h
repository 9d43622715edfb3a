// The reference axes of the section view.
#pragma once

namespace suite {
class GrafA;
}

namespace dorvan {

/// Red x and y axes through the origin, each from -R to 2R with a filled
/// arrow head (tip 2R + 2R / 5, base half-width 2R / 15) labelled "X" and "Y",
/// and a circle at the origin; R is the drawing's reference size.
void DisegnaAssiRiferimento(suite::GrafA& g, double R);

}  // namespace dorvan
