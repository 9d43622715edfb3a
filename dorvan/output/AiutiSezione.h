// Small services of the section drawings: the fonts of the settings, the
// boxed multi-line label with its leader and the order of the side faces of
// the pseudo-3D view.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "dorvan/output/ContorniEtichette.h"
#include "foundation/GrafA.h"

namespace dorvan {

struct FontDORVAN;

// The named colours of the drawings, in Windows colour order (0xBBGGRR).
constexpr suite::Colore Nero = 0x000000;
constexpr suite::Colore Bianco = 0xFFFFFF;
constexpr suite::Colore Rosso = 0x0000FF;
constexpr suite::Colore Verde = 0x008000;
constexpr suite::Colore Blu = 0xFF0000;
constexpr suite::Colore Giallo = 0x00FFFF;
constexpr suite::Colore Oliva = 0x008080;
constexpr suite::Colore Viola = 0x800080;
constexpr suite::Colore Marrone = 0x000080;
constexpr suite::Colore Grigio = 0x808080;
constexpr suite::Colore Argento = 0xC0C0C0;
/// As a brush: none.
constexpr suite::Colore Trasparente = 0xFFFFFFFF;

/// Sets one of the settings' fonts on the graph, upright, its size raised by
/// `aggiunta` points.
void ImpostaFont(suite::GrafA& g, const FontDORVAN& f, double aggiunta = 0);

/// Both coordinates are numbers.
inline bool Finito(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

/// Item i of a result list read from the engines, or null outside it.
template <class T>
const T* Voce(const std::vector<T>& a, long long i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? &a[static_cast<std::size_t>(i)] : nullptr;
}

/// Writes the lines (at most five) as a block centred on `posizione` (pixels),
/// the font turned by `angolo`, in the caller's font, on the frame drawn in
/// the caller's pen and brush; the frame follows the
/// right end of every line (a staircase on the right, straight on the left)
/// and has 3 (lines + 1) - 1 points, the first repeated last. A dotted leader
/// in the font colour runs from `inizioLeader` to the first crossing of the
/// frame on the way to the position. Returns the frame in pixels; a label of
/// no lines draws nothing and returns no frame.
std::vector<suite::PointD> DisegnaEtichettaRiquadro(suite::GrafA& g, const std::vector<std::string>& righe,
                                                    suite::PointD posizione, suite::PointD inizioLeader,
                                                    double angolo);

/// The edges 1..n of the closed polygon x, y[1..n] (edge k from vertex k to
/// k + 1) whose side face is seen from the offset (dx, dy), in painting order
/// (of two faces that overlap across the offset, the less deep along it first).
std::vector<int> FacceVisibili3D(int n, const double* x, const double* y, double dx, double dy);

/// d1 + (t - t1) (d2 - d1) / (t2 - t1); d1 when t1 = t2.
double InterpolaProfondita(double t, double t1, double t2, double d1, double d2);

}  // namespace dorvan
