// Picking on the slab input drawing: which label or generic distributed load
// lies under the pointer or inside a selection window, over the project data
// and the label outlines the painter stored. Plain C++; the main window only
// turns mouse events into these calls and redraws what they report.
#pragma once

#include <vector>

#include "wolb/drawing/DisegnoPiastra.h"
#include "wolb/input/ModiWOLB.h"

namespace wolb {

/// A polygon with its vertices in entries 1..n (entry 0 unused), the form the
/// plane tests take.
struct OneBasedPolygon {
    int n = 0;
    std::vector<double> x, y;
};

/// The project's label of a selection kind 71..75 and object index; null for
/// other kinds or an index outside the kind's capacity.
Etichetta* LabelOf(ProgettoPiastra& p, int tipo, int indice);

/// The outline the painter stored for the label, null when it keeps none
/// (other kinds; zone loads past the first 10).
const Sagoma* LabelOutline(const SagomeEtichette& sagome, int tipo, int indice);
/// The stored outline as a polygon of vertices 1..NumPunti.
OneBasedPolygon OutlinePolygon(const Sagoma& s);

/// Whether the label of (kind, index) can be picked now: its object exists,
/// the label shows and its load's condition is shown.
bool LabelCanBePicked(const ProgettoPiastra& p, int tipo, int indice);

/// Generic distributed load i's footprint at the height at which the painter
/// draws it, projected to the screen [pixel].
OneBasedPolygon LoadFootprintOnScreen(const ProgettoPiastra& p, const DisegnoPiastra& piastra,
                                      const VisteWOLB& viste, int i);

/// The object under the screen point (px, py) for the input mode `modo`:
/// labels in SelectLabels, generic distributed loads in SelectLoads; the first hit wins,
/// Tipo 0 when nothing is hit or the slab input is off.
VoceSelezionata OggettoNelPunto(const ProgettoPiastra& p, const DisegnoPiastra& piastra, const VisteWOLB& viste,
                                InputMode modo, double px, double py);

/// Window selection in the input mode `modo` between the screen corners
/// (x1, y1) and (x2, y2): with shift an object is taken when it meets the
/// window, else when it lies wholly inside. Each object taken is toggled in
/// the selection list; all of them are returned in order, to be redrawn.
std::vector<VoceSelezionata> SelezionaNellaFinestra(StatoModi& stato, const ProgettoPiastra& p,
                                                    const DisegnoPiastra& piastra, const VisteWOLB& viste, InputMode modo,
                                                    bool shift, double x1, double y1, double x2, double y2);

}  // namespace wolb
