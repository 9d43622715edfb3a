// Numbers shown where a reader takes them at face value: a fixed number of
// decimals that would turn a value into 0 gives way to the general form, and
// a box too narrow for a number takes fewer decimals or an exponent, never
// a text cut at the box's edge.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace suite {

/// The fixed format (FormatoFisso), except where it would read as zero a
/// value that is not: then the general format with its exponent
/// (2.45e-5 at 4 decimals -> "2.45E-5", not "0.0000").
std::string FormatoFissoLeggibile(double x, int precisione, int decimali);

/// The first text of x that `entra` accepts: the readable fixed format at
/// `decimali`, then at each fewer decimal down to none while the value still
/// reads as itself, then the exponent form with fewer and fewer significant
/// digits. Where none is accepted, the shortest of these.
std::string NumeroCheEntra(double x, int precisione, int decimali,
                           const std::function<bool(std::string_view)>& entra);

}  // namespace suite
