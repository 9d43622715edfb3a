// Answers about the beam's geometry along the span.
#pragma once

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// The global abscissa of local abscissa `x` of precast beam `trave` (0..10),
/// measured from the origin of the beam's local axes (`riferimento` 1), from
/// that origin plus half the beam's length (2) or plus the whole length (3);
/// any other reference gives 0. A beam index outside 0..10 throws
/// std::out_of_range.
double AscissaGlobale(const ProgettoKOLV& progetto, int riferimento, int trave, double x);

}  // namespace kolv
