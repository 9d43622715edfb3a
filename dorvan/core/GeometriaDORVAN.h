// Geometry and drawing helpers of the section-check program: the grid of the
// section view, the hatched stress block over a section, the 45-degree hatch
// of a polygon, the crossings of a segment with a polygon and three exchange
// sorts. Arrays are 1-based; element 0 carries no data (the sorts use it as
// their exchange slot). The drawing routines draw on the graph open at the
// call, in the pen, brush and font that the caller set.
#pragma once

#include <span>
#include <vector>

#include "foundation/Canvas.h"

namespace suite {
class GrafA;
}

namespace dorvan {

/// Subdivisions of a grid step that is `pixel` pixels long on screen.
int SuddivisioniGriglia(double passo, double scalaX);

/// The grid of the section view between the world limits, with its labels;
/// dots (`punti`) or dotted lines. `areaW`, `areaH`: the drawing area less one
/// pixel each way; `passo`: the grid step of the settings.
void DisegnaGrigliaSezione(suite::GrafA& g, double areaW, double areaH, double passo, bool punti, double xMin,
                           double yMin, double xMax, double yMax);

struct SegmentoTratteggio {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

/// The hatch lines x - y = c, c from the smallest x - y of the closed polygon
/// 1..n upwards in steps of `passo`, cut by the polygon into segments
/// (segmenti[1..count]); at most `massimo`. Returns the count. A step that is
/// not positive gives no segment.
int SegmentiTratteggio(int n, std::span<const double> x, std::span<const double> y, double passo,
                       std::vector<SegmentoTratteggio>& segmenti, int massimo);

/// The hatched stress block over the part of the polygon 1..n (world, at most
/// 300 points; more are ignored) where sign x v > 0, displaced by (ux, uy) per
/// unit of value. `lunghezzaRiferimento`: the drawing's reference length [L].
void CampisciPoligono(suite::GrafA& g, int n, std::span<const double> x, std::span<const double> y,
                      std::span<const double> v, int segno, double ux, double uy, suite::Colore colore,
                      double lunghezzaRiferimento);

/// The crossings of the segment a-b with the edges of the closed polygon 1..n,
/// at most 17, sorted by their distance from a; px, py[1..count].
int InterzurivovRettaPoligono(int n, std::span<const double> x, std::span<const double> y, double xa, double ya,
                              double xb, double yb, std::vector<double>& px, std::vector<double>& py);

/// a[1..count] sorted ascending with repeated values removed; the places freed
/// at the end take 1e30 and count shrinks.
void OrdinaEliminaDoppi(std::vector<double>& a, int& count);
/// a[1..n] ascending, b permuted alike; equal values never exchange.
void OrdinaCoppieReali(std::vector<double>& a, std::vector<double>& b, int n);
void OrdinaInteriConIndici(std::vector<int>& a, std::vector<int>& b, int n);

}  // namespace dorvan
