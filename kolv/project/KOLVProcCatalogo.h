// The material catalogue and the program options of the beam program.
#pragma once

#include "kolv/project/ImpostazioniKOLV.h"

namespace kolv {

/// Fills the catalogue (17 concrete classes, 1 reinforcing steel, 4 prestressing
/// steels, 12 strand and bar types) and every program option with its default,
/// in base units. Reads the suite's base materials for the steel modulus.
void CatalogoMateriali(ImpostazioniKOLV& impostazioni);

/// Elastic modulus [N/cm²] of concrete of cube strength `rck` [N/cm²]:
/// fcm = 0.83 Rck + 8 MPa, E = 22000 (fcm/10)^0.3 MPa.
double ModuloElasticoCls(double rck);

/// Fills `tipo` with a 7-wire strand: a core wire of radius r0 and six outer
/// wires of radius r1 around it. Leaves the outline count to the caller.
void GeometriaTrefolo7Fili(TipoTrefolo& tipo, double r0, double r1);

}  // namespace kolv
