// Grid and axes of the ultimate-limit-state plots, and the texts of their
// tick values.
#pragma once

#include <string>

#include "foundation/Canvas.h"

namespace suite {
class GrafA;
}

namespace dorvan {

/// What the grid takes from the preferences: the divisions of the ranges
/// (the reference-line setting; less than 1 keeps the ranges and draws the
/// axes only) and the colour of its dotted lines.
struct StileGrigliaAssi {
    int Divisioni = 2;
    suite::Colore ColoreGriglia = 0x808080;
};

struct AsseGrafico {
    double Max = 0, Min = 0;       ///< in/out: rounded to grid steps
    suite::Colore Colore = 0;      ///< colour of the axis line
    std::string Nome, Unita;       ///< name (bold, at the arrow) and unit text
};

/// Rounds both ranges to the grid steps, one step beyond the data each side
/// (ordinate step 10^(floor(log10 m) + 1) / n / 10, abscissa step the same over
/// 8, m the larger magnitude of the range); a range of magnitude 0 becomes 0
/// and nothing is drawn. With both scales non-zero it draws the dotted grid,
/// the two axes with their arrows, names and units, and the tick values
/// (`decimali` decimals) on the graph open in `g`, whose transform is set.
void DisegnaGrigliaAssi(suite::GrafA& g, const StileGrigliaAssi& stile, int decimali, AsseGrafico& ordinate,
                        AsseGrafico& ascisse, double scalaX, double scalaY);

/// Text of a tick value: sets the font "Arial" 8 and writes the value in the
/// number format, 10 digits and `decimali` decimals.
std::string FormatoValoreAsse(suite::GrafA& g, double valore, int decimali);

}  // namespace dorvan
