// One bar of the section drawing with its label.
#pragma once

#include <vector>

#include "dorvan/output/ContorniEtichette.h"
#include "foundation/Canvas.h"
#include "foundation/GrafA.h"

namespace dorvan {

struct DatiVerifica;
struct EtichettaArmatura;

/// True when an area counts as n bars of diameter d [mm]: |A - n a1| <= A 1e-6
/// with a1 the area of one bar in the current length unit (`fattore`).
bool ContaComeBarre(double area, int n, double diametro, double fattore);

/// Draws bar i of type 1 (A) or 3 (B) in the colours given: a circle of the
/// bar's area for a single bar of diameter d, otherwise a 6m x 2m rectangle
/// of the same area; then, with `mostraEtichette` and the label's visible
/// flag, its label (number, count and diameter, area, material, each by its
/// flag) in the font the caller set, one blank right of the bar. The label's
/// frame (5 points, world) replaces `cornice`; a label that is not drawn
/// leaves it as it was. A bar outside its array or not a number draws nothing.
void DisegnaArmatura(suite::GrafA& g, const DatiVerifica& v, int i, int tipo, suite::Colore penna,
                     suite::Colore pennello, const EtichettaArmatura& etichetta, bool mostraEtichette,
                     int decimaliLunghezze, ContornoEtichetta& cornice);

}  // namespace dorvan
