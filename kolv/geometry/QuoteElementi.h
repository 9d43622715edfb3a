// The default dimension lines of the two input views, and the structural
// elements (chains of members between vertically supported nodes) of the
// phase models, which the drawings of the models use.
#pragma once

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// The cross-section view's lines (second list) from the per-segment lists of
/// every beam and cast part; stops at 100 lines.
void QuoteDefaultTrasversale(ProgettoKOLV& progetto);
/// The longitudinal view's lines (first list): beam to first support, beam
/// length, spans, last support to beam end. `base` is the level of the view's
/// dimension base. Reads EstensioniModello.
void QuoteDefaultLongitudinale(ProgettoKOLV& progetto, double base);

/// The elements of `modello` as chains of members, each ending at a node with
/// a vertical restraint or spring (or at the last member), drawn at
/// -(Y of the first node) - d; at most 50.
void ElementiStrutturaliCatena(TdatiGOLP& modello, double d);
/// The chains of the phase-1 model at t = 0, of the slab-cast model and of the
/// lifting model of beam a, with d a twentieth of the model's X extent.
void ElementiStrutturaliFase1(ProgrammaKOLV& programma, int a);
void ElementiStrutturaliGetto(ProgrammaKOLV& programma, int a);
void ElementiStrutturaliSollevamento(ProgrammaKOLV& programma, int a);
/// One element per member of the second-phase model that is not vertical.
void ElementiStrutturaliFase2(ProgrammaKOLV& programma);

}  // namespace kolv
