// Derived geometry of the beam after every change of geometry or supports, and
// the check of the second-phase supports.
#pragma once

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// Recomputes XInizioPref, LunghezzaPref, XInizioGetto and EstensioniModello
/// from the geometry, and checks that the supports go from left to right and
/// are distinct: a fault sets MessaggioCalcolo (the last faulty pair wins),
/// beeps and shows "KOLV - " + the message in an error box. The derivation goes
/// on in any case.
void ControllaAppoggi(ProgrammaKOLV& programma);

}  // namespace kolv
