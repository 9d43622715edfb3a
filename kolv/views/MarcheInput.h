// The simple marks the input views and the results window draw over a
// finished drawing while the user works: rubber bands, the picking aperture,
// the cursor arrow, the cross and the query marker. All of them draw with an
// exclusive-or pen on the graph already open, so drawing a mark a second time
// with the same arguments erases it.
#pragma once

#include <array>

#include "foundation/GrafA.h"

namespace kolv {

/// The exclusive-or pen that shows colour `c` over white.
constexpr suite::Colore ColoreXorDi(suite::Colore c) { return ~c; }

/// A dotted rectangle between two world corners (a window selection).
void ElasticoRettangolo(suite::GrafA& g, double x1, double y1, double x2, double y2);
/// A dotted line between two world points.
void LineaElastica(suite::GrafA& g, double x1, double y1, double x2, double y2);
/// The picking aperture: a square of side `lato` [world] centred on (x, y).
void DisegnaQuadratoMirino(suite::GrafA& g, double x, double y, double lato);
/// An arrow whose tip is the pixel of (x, y), with a yellow head.
void DisegnaFrecciaCursore(suite::GrafA& g, double x, double y);
/// A small diagonal cross of 2-pixel lines on the pixel of (x, y).
void DisegnaCroceXor(suite::GrafA& g, double x, double y);
/// The query marker of the results window at abscissa e: red dots at the
/// ordinates d and (when on another pixel) c joined by a line, and at b and a.
void MarcatoreInterrogazione(suite::GrafA& g, double a, double b, double c, double d, double e);

/// The vertices [pixel] of the two triangular corner buttons of a view: zoom
/// to extents on the bottom edge, grid on the right edge.
struct PulsantiAngolo {
    std::array<suite::PointD, 3> Zoom{}, Griglia{};
};
/// Draws the corner buttons of a drawing area W x H pixels as raised silver
/// keys, their icons green when the view is active, and returns where they are.
PulsantiAngolo DisegnaPulsantiAngolo(suite::GrafA& g, double w, double h, bool attivo);

}  // namespace kolv
