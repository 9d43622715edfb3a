// Units of measure: the current unit of each kind and the factors between base
// units (files) and current units (memory).
//
// A factor says how many of a unit make one base unit: base value x factor =
// value in that unit. FattoriUnita normally holds the current units' factors;
// right after a confirmed units dialog it holds old-to-new ratios instead.
#pragma once

#include <string>

namespace suite {

/// Finds `nome` among the units of kind `tipo` (last alternative first); when it
/// is unknown the name becomes the base name and the result's bit `tipo` is set.
int FattoreUnita(int tipo, std::string& nome, double& fattore);
/// The factor of the current unit of kind `tipo`, from its name in NomiUnita,
/// whatever FattoriUnita holds at the call (the ratios of a change of units,
/// or the reciprocals of a save in base units); NomiUnita is left as found.
double FattoreUnitaCorrente(int tipo);
/// Recomputes FattoriUnita from NomiUnita; returns the mask of unknown names.
int ImpostaUnitaCorrenti();
/// Replaces each of the six factors by its reciprocal.
void InvertiFattoriUnita();
/// Scales the base materials by FattoriUnita: moduli x F/L², unit weights
/// x F/L³, expansion coefficients x 1/T.
void ScalaCostantiMateriali();

}  // namespace suite
