// Plane geometry and sorting shared by the drawings, mouse picking, the
// calculations and the section builders.
//
// Coordinates are doubles in world units. Arrays follow the suite's 1-based
// convention: n values occupy entries 1..n and entry 0 is a working slot, so
// every array passed here must hold at least n + 1 entries.
#pragma once

#include <span>
#include <string>

namespace suite {

/// Direction of the segment (x1, y1) -> (x2, y2), counter-clockwise from +x,
/// in radians, 0 <= angle < 2 pi; 0 when the points coincide.
double AngoloSegmento(double x1, double y1, double x2, double y2);

/// Cross-section area of one round bar of diameter `diametro` in mm, in the
/// length unit whose size in cm is `fattoreLunghezza` squared: pi r^2 with
/// r = diametro / 20 * fattoreLunghezza, the square taken first.
double AreaBarra(double diametro, double fattoreLunghezza);

/// 1 when x > 0, -1 when x < 0, 0 when x = 0.
int Segno(double x);

/// Linear interpolation of y at x between (x1, y1) and (x2, y2); y2 when x1 = x2.
double Interpola(double y1, double y2, double x1, double x2, double x);

/// Ascending exchange sort of a[1..n]; a[0] is the swap slot and keeps the
/// larger value of the last exchange.
void OrdinaInteri(std::span<int> a, int n);
void OrdinaReali(std::span<double> a, int n);

/// Ascending sort of a[1..n] keeping every value once; n is reduced to the
/// count of distinct values and the freed entries hold 1e30.
void OrdinaRealiUnici(std::span<double> a, int& n);

/// Crossing of segment A with segment B, end points included. False for
/// parallel (and collinear) segments; x, y are set only when true.
bool IntersezioneSegmenti(double ax1, double ay1, double ax2, double ay2,
                          double bx1, double by1, double bx2, double by2,
                          double& x, double& y);

/// A record of a text and an integer (names with their codes, sorted together).
struct CoppiaTestoIntero {
    std::string Testo;
    int Valore = 0;
};

/// Exchanges the text and the integer of the two records.
void ScambiaCoppie(CoppiaTestoIntero& a, CoppiaTestoIntero& b);

/// Signed distance of (px, py) from the line through A and B: positive to the
/// left of the direction A -> B; 0 when A and B coincide.
double DistanzaPuntoRetta(double px, double py, double ax, double ay, double bx, double by);

/// Whether the segment touches the rectangle [xmin, xmax] x [ymin, ymax]
/// (bounds ordered by the caller), sides included.
bool SegmentoInRettangolo(double x1, double y1, double x2, double y2,
                          double xmin, double ymin, double xmax, double ymax);

/// Whether (px, py) lies inside the polygon of vertices 1..n (closed from n
/// back to 1), by the parity of the crossings of a ray going right and very
/// slightly upwards. Points on the outline fall either way.
bool PuntoInPoligono(int n, std::span<const double> x, std::span<const double> y,
                     double px, double py);

/// Points 1..n against the rectangle of corners (x1, y1), (x2, y2) given in any
/// order, bounds included. Mode with bit 0 set: any point inside; otherwise
/// every point inside. False when n < 1 in both modes.
bool PuntiInRettangolo(int n, std::span<const double> x, std::span<const double> y,
                       double x1, double y1, double x2, double y2, int modo);

}  // namespace suite
