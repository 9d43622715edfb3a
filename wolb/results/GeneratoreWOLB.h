// The slab program's side of the model generator: the slab data handed to the
// generator and what the generation writes back into the project.
#pragma once

#include <string>

#include "wolb/core/DatiPiastra.h"
#include "wolb/fem/GeneraModelloVOMA.h"

namespace wolb {

/// The generator's input from the project (current units; column rotations in radians).
IngressoGeneratore IngressoDaProgetto(const ProgrammaWOLB& programma);
/// The mesh parameters of the project in the generator's record, and back.
TParametriCreazione ParametriDaProgetto(const ParametriMesh& m);
void ParametriInProgetto(const TParametriCreazione& t, ParametriMesh& m);

/// Generates the model of the project into CartellaProgetto + "LAST.PBB" and
/// writes back the group numbers of zones, ribs and walls, the structural
/// elements, the soil model and ModelloGenerato; true when the file was written.
bool GeneraModelloProgetto(ProgrammaWOLB& programma);

}  // namespace wolb
