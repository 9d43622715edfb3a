// Confirming the load-conditions dialog: the new list of conditions, the design
// code and the self-weight switch, with every datum that refers to conditions
// by number following the rows that moved or went.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "wolb/core/DatiPiastra.h"

namespace wolb {

/// What the dialog holds when OK is pressed.
struct ModificaCondizioni {
    std::vector<std::string> Nomi;   ///< rows 1..n (element r - 1)
    std::vector<int> Codici;         ///< the action code of each row
    /// For each condition that existed when the dialog opened (element i - 1),
    /// its row now, or 0 when its row was deleted.
    std::vector<int> Mappa;
    int IndiceNormativa = 3;         ///< as chosen
    bool NormativaCambiata = false;
    bool PesoProprioAutomatico = true;
    int CategoriaMassima = 0;        ///< highest category of the dialog
    std::array<bool, MaxCategorieAzioni + 1> CategorieNuove{};   ///< chosen while the dialog was open
};

/// The first row (1..n) whose action is not valid for the chosen design code
/// (1..3): negative, 1, a category beyond those available, above 57. 0 when
/// every row is valid or the design code is 0.
int RigaAzioneNonValida(const ModificaCondizioni& m);

/// Stores the conditions. Loads of a deleted condition are removed with their
/// descriptions and labels, and every load list, the visibility flags, the
/// combination coefficients, the simultaneity matrix and the reference cases
/// follow the row map.
void ApplicaCondizioni(ProgrammaWOLB& programma, const ModificaCondizioni& m);

}  // namespace wolb
