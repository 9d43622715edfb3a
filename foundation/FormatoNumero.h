// The class library's number format, beside the fixed format of Numeri.h and
// written by the same module (Numeri.cpp).
#pragma once

#include <string>

namespace suite {

/// The fixed format with the integer part grouped by threes with the
/// thousands separator (1234567.5 at 2 decimals -> "1,234,567.50"). Where the
/// fixed format falls back to the general one, so does this, without groups.
/// The separators default to the system's ones.
std::string FormatoNumero(double x, int precisione, int decimali);
std::string FormatoNumero(double x, int precisione, int decimali, char separatore, char migliaia);

/// The thousands separator of the number format (',' until the GUI sets it).
char SeparatoreMigliaia();
void ImpostaSeparatoreMigliaia(char separatore);

}  // namespace suite
