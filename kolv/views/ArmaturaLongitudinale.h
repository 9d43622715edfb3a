// The passive reinforcement of the longitudinal view: the bar groups of the
// precast beams and of the slab with their labels, the stirrup legs and the
// dimension line of each stirrup zone.
#pragma once

#include <string>
#include <vector>

#include "foundation/GrafB.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/views/ContestoViste.h"

namespace kolv {

/// Draws the bars, labels and stirrups of every precast beam and, from the
/// second phase on, of the slab (the layer of the longitudinal view after the
/// strands and tendons). Label outlines go to kinds 700 and 701.
void DisegnaArmaturaLongitudinale(suite::GrafB& grafico, ContestoVisteInput& contesto);

/// The colours of a bar in elevation.
struct ColoriBarra {
    suite::Colore Chiaro, Medio, Contorno, Scuro;
};
/// A bar of diameter d (mm) from x1 to x2 on its axis z1 (z2 at the far
/// end): two half bands, the outline and, when it is more than 3 pixels
/// thick and not `rapido`, one rib mark per diameter of length.
void DisegnaBarraLong(suite::GrafA& g, double x1, double x2, double z1, double z2, double d, const ColoriBarra& colori,
                      bool rapido, double fattoreLunghezza);
/// Number of rib marks of a bar from x1 to x2 of radius r.
int CostoleBarra(double x1, double x2, double r);

/// One stirrup leg of width d at x from z1 to z2: shaded when wider than 8
/// pixels, a block above 2, a line otherwise.
void DisegnaStaffa(suite::GrafA& g, double d, double x, double z1, double z2);

/// The lowest and highest ordinate a stirrup of kind `tipo` covers in the
/// section `v` (precast ring first, then the cast ring): 1 the precast part,
/// 2 the beam-to-slab connection (30 cm either side of the joint, times the
/// length factor l), 3 both, 4 the cast part; any other kind 0 and 0.
void EstremiVerticaliStaffa(int tipo, const VerticiSezione& v, double l, double& zBasso, double& zAlto);

/// The abscissae of the legs of a zone from `inizio` to `fine` at spacing s
/// of legs d wide: trunc((end - start - d) / s) + 1 legs centred in the
/// zone; none when s is not above 0.
std::vector<double> PosizioniStaffe(double inizio, double fine, double s, double d);

/// The text of a stirrup zone's dimension line: "[sotto]" then legs, "Ø",
/// diameter, "/" and spacing, written below the line.
std::string TestoQuotaStaffe(int bracci, double diametro, double passo);

}  // namespace kolv
