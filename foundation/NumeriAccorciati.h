// Numbers written shorter than their fixed notation: the form a narrow table
// cell takes, and the fixed notation that never shows a nonzero value as 0.
// Written by the number module (Numeri.cpp), with its rounding.
#pragma once

#include <string>

namespace suite {

/// The number written in at most `spazio` characters: of the fixed forms with
/// fewer decimals and the forms with an exponent ("3.08E-4"), the one closest
/// to the value, the shortest of equally close ones. A form that misses the
/// value by more than half a percent (three significant digits) does not read
/// as the same number (a utilisation of 1.049 is not "1"); when none fits, the
/// shortest of them is returned, wider than the room (a number is never cut).
std::string NumeroAccorciato(double x, int spazio, char separatore);

/// FormatoFisso, except where its decimals would show a nonzero value as 0
/// (0.000308 at 2 decimals): then the number in the form NumeroAccorciato
/// chooses for `spazio` characters (the fixed text's own length when `spazio`
/// is 0 or less).
std::string FormatoFissoLeggibile(double x, int precisione, int decimali, int spazio = 0);
std::string FormatoFissoLeggibile(double x, int precisione, int decimali, int spazio, char separatore);

}  // namespace suite
