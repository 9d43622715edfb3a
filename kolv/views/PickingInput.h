// Picking in the input views: the codes of tendon path points, the distances
// and the segment rule of window selections, and the supports the mouse
// snaps to while moving objects in the longitudinal view. Plain C++.
#pragma once

#include "kolv/project/ProgettoKOLV.h"
#include "kolv/views/DisegniInput.h"
#include "kolv/views/StrumentiInput.h"

namespace kolv {

/// The object code of point `punto` of set-B tendon `cavo`: 1000 x tendon + point.
constexpr int CodificaPuntoCavo(int cavo, int punto) { return 1000 * cavo + punto; }
void DecodificaPuntoCavo(int codice, int& cavo, int& punto);

/// Euclidean distance of two points.
double DistanzaPunti(double x1, double y1, double x2, double y2);

/// A segment against the rectangle of corners (x1, y1), (x2, y2) in any
/// order: with `attraversa` (Shift held) it only has to meet the rectangle,
/// otherwise both ends must lie inside it; sides included.
bool SegmentoInRiquadro(double ax, double ay, double bx, double by, double x1, double y1, double x2, double y2,
                        bool attraversa);

/// The support 1..NAppoggi whose abscissa is nearest `x` and nearer than
/// `tolleranza`; 0 when none.
int AppoggioInAscissa(const ProgettoKOLV& progetto, double x, double tolleranza);

/// Moves the abscissa of `snap` onto the support within half the aperture
/// `latoMirino` of the mouse point `mouse`; not when Ctrl alone is held.
void AgganciaAppoggio(const ProgettoKOLV& progetto, const PuntoVista& mouse, double latoMirino, PuntoVista& snap,
                      bool soloCtrl);

/// Whether the pixel (px, py) lies strictly inside the horizontal range of the
/// section marker of view `vista` (1, 2) and strictly inside its top or
/// bottom grip, as the marker was last drawn.
bool SuMarcatoreSezione(const BoxMarcatoreSezione& box, double px, double py, int vista);

}  // namespace kolv
