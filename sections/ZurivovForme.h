// Parametric section shapes: the generators of the concrete and wood shapes,
// the properties of any outline and the torsion constants.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/Canvas.h"
#include "foundation/Initiera.h"
#include "sections/ZurivovSezione.h"

namespace sections {

/// Area, centroid, second moments about the horizontal (Ix) and vertical (Iy)
/// centroidal axes, height and width of the polygon of vertices 1..n (closed from n back to 1). The
/// area is positive for an outline running clockwise with y up; holes run the
/// other way. Vertices beyond the arrays' length are not read.
struct SectionProperties {
    double A = 0, Ix = 0, H = 0, B = 0, xG = 0, yG = 0, Iy = 0;
};
SectionProperties CaratteristicheSezione(std::int32_t n, const std::vector<double>& X,
                                         const std::vector<double>& Y);

/// Area, second moment, height, width and centroid of the section's outline.
void SetPolygonProperties(ActiveSection& s);

/// Torsion coefficient of a rectangle with side ratio r (>= 1): 0.1404 for a
/// square, tending to 1/3 for thin rectangles.
double CoeffTorsioneRettangolo(double r);
/// Torsion constant of an a x b rectangle; 0 when either side is not positive.
double InerziaTorsionaleRettangolo(double a, double b);

// Generators: each writes the parameters, outline, properties, torsion
// constant (with Ct = half of it) and dimension lines of `s`. They leave
// TipoSezione and the material constants to the caller, except the wood
// rectangle, which takes its material from `legno`.
void GeneraRettangolo(ActiveSection& s, double b, double h);
void GeneraRettangoloLegno(ActiveSection& s, double b, double h, const suite::Materiale& legno);
void GeneraSezioneT(ActiveSection& s, double B, double bw, double H, double hf);
void GeneraSezioneTRovescia(ActiveSection& s, double bw, double B, double H, double hf);
void GeneraSezioneDoppioT(ActiveSection& s, double a1, double bw, double a2, double c1, double c2,
                          double t1, double hw, double t2);
void GeneraSezioneScatolare(ActiveSection& s, double B, double b, double H, double h);
/// A regular N-gon inscribed in the circle of diameter D, starting at the top.
void GeneraSezioneCircolare(ActiveSection& s, std::int32_t N, double D);
/// Outer N-gon of diameter D and inner N-gon of diameter d, joined at the top.
void GeneraSezioneAnulare(ActiveSection& s, std::int32_t N, double d, double D);

/// One end of a sketch dimension line at pixel (x, y): a 22-pixel stroke
/// along `direzione` (1 right, 2 left, 3 up, 4 down; no stroke otherwise) and
/// a tick 2 pixels wide across it, drawn with the canvas's pen, whose width is
/// left at 1.
void TrattinoQuota(int x, int y, int direzione, suite::Canvas& canvas);

}  // namespace sections
