// Limit-state combinations of the slab program: removing the variable-action
// categories that no condition uses, and generating the combinations of one
// kind from the conditions' action codes, the coefficients, the categories and
// the simultaneity of the conditions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "wolb/core/DatiPiastra.h"

namespace wolb {

/// The flag of StatiLimiteAttivi that switches kind k (1..8) on.
constexpr std::array<int, 9> FlagTipo = {-1, 0, 2, 4, 5, 6, 3, 7, 1};

/// Removes every category that no condition uses and renumbers the codes of
/// the conditions that name later categories.
void EliminaCategorieNonUsate(ProgettoPiastra& p);

/// Generates the combinations of kind `tipo` (1..8) into rows 1..`conta` of
/// `tabella` (column = condition). Only admissible subsets of the variable
/// conditions are visited, in increasing mask order, so the time follows the
/// rows produced. Beyond 200 rows the generation stops with a message and
/// keeps the complete blocks. OperazioneRiuscita: false on entry, true on return.
void GeneraCombinazioniSL(const ProgrammaWOLB& programma, int tipo, int& conta, TabellaCombinazioni& tabella);

/// Deletes every column load of condition `condizione`, with its label data;
/// the following loads move down.
void EliminaCarichiPilastri(ProgettoPiastra& p, int condizione);

/// Deletes entry `indice` (1..count) of ElencoRifCasi; the following move down.
void EliminaRifCaso(ProgettoPiastra& p, int indice);

/// Column of ElencoRifCasi's integers holding the load case (conditions
/// 1..n, then the combinations).
constexpr int ColonnaCasoRif = 1;

/// Stores the free combinations as confirmed: `nomi[i]` empty becomes
/// "Combinazione " + (i + 1); references of ElencoRifCasi to combinations no
/// longer there are removed and those after them follow the new count. The
/// results become out of date.
void ApplicaCombinazioniTA(ProgrammaWOLB& programma, const std::vector<std::string>& nomi,
                           const std::vector<std::vector<double>>& coefficienti);

}  // namespace wolb
