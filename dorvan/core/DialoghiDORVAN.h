// The plain rules of the material and preference dialogs: the working law
// and its bilinear and automatic forms, adding a material to its list and
// removing it, the drawing grid's limits and the recalculation delay.
#pragma once

#include <array>
#include <span>
#include <string>

#include "dorvan/core/MaterialiDORVAN.h"
#include "dorvan/core/PreferenzeDORVAN.h"

namespace dorvan {

/// The material dialogs' working law: element 0 holds the length n of the
/// material's law, elements 1..n-1 the law proper.
using LeggeLavoro = std::array<double, 101>;

/// The bilinear steel law into elements 0..17 of `legge` (each index checked
/// against its size): constant -f from the minimum strain to -f/Es, Es x eps up
/// to f/Es, constant f up to the maximum strain, f as element 17. An Es of 0
/// puts both inner breakpoints at 0. Returns 17, the index of the last element.
int LeggeAcciaioBilineare(std::span<double> legge, double epsMax, double epsMin, double es, double f);
/// The parabola-rectangle concrete law at the level of the cube strength R,
/// elements 1..14 (element 0, the law's length, is left as it is).
void LeggeClsAutomatica(std::span<double> legge, double resistenza);

/// The working law loaded from a material's law.
LeggeLavoro CaricaLeggeLavoro(const TDynDblArr& legge);
/// The material's law from the working law: n = element 0 rounded elements,
/// element 0 as it was, 1..n-1 from the working law.
void ScriviLeggeLavoro(const LeggeLavoro& lavoro, TDynDblArr& legge);

/// Adds the material to its list, or replaces the entry of that name (the
/// last one holding it): a law of n + 1 elements ending with the strength.
void InserisciMaterialeLista(ListaMateriali& lista, const std::string& nome, const LeggeLavoro& legge,
                             double resistenza);
/// Removes the last entry of that name; false when there is none.
bool TogliMaterialeLista(ListaMateriali& lista, const std::string& nome);

/// The grid limits in order (minimum below maximum) and a positive step (0 -> 1).
void OrdinaGriglia(PreferenzeDORVAN& p);
/// The recalculation delay in whole seconds for its track bar: halves to
/// even, held within 0..10.
int SecondiRitardo(int millisecondi);

}  // namespace dorvan
