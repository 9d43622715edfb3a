// Numbers shown where a reader takes them at face value: a box too narrow for
// a number takes fewer decimals or an exponent, never a text cut at the box's
// edge; fixed decimals that would turn a value into 0 give way as
// FormatoFissoLeggibile (NumeriAccorciati.h) has it.
#pragma once

#include "foundation/NumeriAccorciati.h"

#include <functional>
#include <string>
#include <string_view>

namespace suite {

/// The first text of x that `entra` accepts: the readable fixed format at
/// `decimali`, then at each fewer decimal down to none while the value still
/// reads as itself, then the exponent form with fewer and fewer significant
/// digits. Where none is accepted, the shortest of these.
std::string NumeroCheEntra(double x, int precisione, int decimali,
                           const std::function<bool(std::string_view)>& entra);

}  // namespace suite
