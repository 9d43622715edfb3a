// The edit commands of the input views that change the project: deleting
// the selected tendons and bar groups, laying the strands of a precast beam
// into its hole pattern again, and putting labels back to their defaults.
#pragma once

#include "kolv/frame/TdatiGOLP.h"
#include "kolv/project/ProgettoKOLV.h"
#include "kolv/views/SelezioneInput.h"

namespace kolv {

/// Deletes the selected second-phase tendons (tools 2, 3) or bar groups
/// (tools 4, 5: kind 4 precast, kind 5 slab), highest index first, so that
/// each remaining object keeps its own data and labels. Tendons of the
/// precast beams (kind 6) are not taken for second-phase numbers. True when
/// the selection held any object.
bool CancellaSelezione(ProgettoKOLV& progetto, const OggettiSelezionati& selezione, int strumento);

/// The move or duplicate of the selection by (d1, d2) along the view's axes
/// (view 1: abscissa and height; view 2: transverse position and height),
/// by the tool code (a code and its drag variant alike). Duplicates go to
/// the end of their list; one that finds its list full is refused with a
/// beep and the others still go. Tendons of the precast beams are skipped.
/// True when the selection held any object.
bool ApplicaSpostamento(ProgettoKOLV& progetto, const OggettiSelezionati& selezione, int strumento, double d1,
                        double d2);

/// Lays the strand groups of precast beam b into the holes of its pattern
/// again, level by level: holes in the symmetric order from the middle
/// outwards, a single strand on a level of odd count in the middle hole while
/// it is free; each group takes holes no other group holds.
void ResetDisposizioneTrefoli(ProgettoKOLV& progetto, int b);

/// The labels of view 1 (bar groups) or 2 (bar groups, strand groups and
/// second-phase tendons, with the view's label options on) shown, in place
/// and with every line.
void ResetEtichetteVista(ProgettoKOLV& progetto, int v);
/// Every label of a frame model shown and at its default place.
void ResetEtichetteTelaio(TdatiGOLP& modello);

}  // namespace kolv
