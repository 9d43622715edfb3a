// What the second-phase stages of the verification run share: the items of a
// precast beam with their steel, the first load condition of the second-phase
// tendons in the final model, the creep share these stages use, and the
// stages that run after the loops over the sections.
#pragma once

#include "kolv/engine/ModelliFase.h"
#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// The initial tension, the steel and its modulus of item k of beam b: strand
/// groups 1..G, then the beam's post-tensioned tendons.
struct VoceTrave {
    double Sigma0 = 0, Ep = 0;
    int Acciaio = 0;
};
VoceTrave VoceDellaTrave(const ProgettoKOLV& progetto, int b, int k);

/// The elastic modulus of prestressing steel `acciaio`, 0 for none.
double ModuloAcciaioPrec(const ProgettoKOLV& progetto, int acciaio);

/// The load condition of the first second-phase tendon in the final model:
/// conditions 1 and 2, then one per strand group and tendon of every beam.
int PrimaCondizioneCaviB(const ProgettoKOLV& progetto);

/// The creep share of the second-phase stages: the long-term share after the
/// first 28 days following the slab cast, the period these stages cover.
inline double QuotaViscositaSecondaFase(const CalcoloKOLV& calcolo) { return calcolo.CRest; }

/// After the restraint change at every section: the creep loss ratio it
/// causes in every strand group and tendon of the beams and in every
/// second-phase tendon.
void CaduteCambioVincoli(ProgrammaKOLV& programma, CalcoloKOLV& calcolo);

}  // namespace kolv
