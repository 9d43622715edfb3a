// Unit conversions of the settings and of the check. Both multiply by the
// factors FattoriUnita holds at the call; the caller sets or inverts them
// first to choose base -> current, current -> base or old -> new units.
#pragma once

#include "dorvan/core/TipiDORVAN.h"

namespace dorvan {

struct DatiVerifica;
struct PreferenzeDORVAN;
struct MaterialiDORVAN;

/// Scales the stresses of a law by `fattore`: the coefficients of every branch
/// and, when `conResistenza`, the final reference strength; never the strains.
/// A law too short for the branches it announces is scaled only as far as it
/// holds them.
void ScalaLegge(TDynDblArr& legge, double fattore, bool conResistenza);

/// Grid, snap and viewfinder, the stresses of both material lists and the
/// automatic-reinforcement defaults.
void ConvertiUnitaPreferenze(PreferenzeDORVAN& preferenze, MaterialiDORVAN& materiali);
/// Every unit-dependent item of the check.
void ConvertiUnitaVerifica(DatiVerifica& verifica);

}  // namespace dorvan
