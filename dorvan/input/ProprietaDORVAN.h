// The edits of the property dialogs on the check data: the size of a bar as
// typed ("5D14", "D16" or an area), label flags, a bar moved to the other bar
// type, and the check of a dimension line's element number.
#pragma once

#include <optional>
#include <string>

#include "dorvan/core/DatiVerifica.h"

namespace dorvan {

/// A bar's size: n bars of diameter d [mm], or an area alone (n = d = 0).
struct MisuraBarra {
    int Numero = 0;
    double Diametro = 0;
    double Area = 0;
    bool operator==(const MisuraBarra&) const = default;
};

/// Reads a size typed in either case: "nDd", "Dd" (n = 1) or an area; empty
/// parts read as 0. `fattoreLunghezza`: current length units per cm. Nothing
/// when a part is not a number (the number of bars must be whole).
std::optional<MisuraBarra> LeggiMisuraBarra(const std::string& testo, double fattoreLunghezza);
/// The size as the dialog shows it: "5D14", "D16", or the area.
std::string TestoMisuraBarra(const Armatura& a);

/// Flag k (0..4) of a label: kind 10 a type A bar's, 13 a type B bar's, 15 the
/// row `indice` (0..5) of the input drawing's section labels, 11 ultimate
/// combination `indice`'s in the results graph shown; false otherwise.
bool LeggiFlagEtichetta(const DatiVerifica& v, int indice, int tipo, int k);
void ScriviFlagEtichetta(DatiVerifica& v, int indice, int tipo, int k, bool valore);
/// Flag k of the label of bar `indice` of kind 2 (type A) or 4 (type B).
bool LeggiFlagEtichettaArmatura(const DatiVerifica& v, int indice, int tipo, int k);
/// Sets the "visible" flag; a label made visible with no content shows the
/// number, the description and the area.
void ScriviVisibilitaEtichettaArmatura(DatiVerifica& v, int indice, int tipo, bool valore);

/// Moves bar `indice` of kind 2 or 4 to the end of the other type with its
/// values and label; the dimension lines on it follow it, those of the old
/// type after it are renumbered. Returns its new index (0: no room, nothing done).
int SpostaArmaturaTipo(DatiVerifica& v, int indice, int tipo);

/// Whether `valore` is a whole element number of kind `tipo` (1..count; 1..2
/// for the centroid, kind 8). Kind 0 (not chosen) is not checked.
bool ElementoQuotaValido(const DatiVerifica& v, double valore, int tipo);

}  // namespace dorvan
