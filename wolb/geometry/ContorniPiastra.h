// Outlines of polylines with a width (ribs) and of walls with a thickness per
// segment, and the plane geometry they rest on. Pure functions: the model
// generator and the slab drawings pass the geometry as plain arguments.
#pragma once

#include <vector>

namespace wolb {

struct PuntoPiano {
    double x = 0, y = 0;
};

/// (x0 + r cos t, y0 + r sin t), with x exactly x0 within 1e-5 of pi/2 and
/// 3 pi/2 and y exactly y0 within 1e-5 of pi and 2 pi (no other angle snaps).
PuntoPiano PuntoPolare(double t, double r, double x0, double y0);

/// Intersection of the line through (x1, y1), (x2, y2) with the line through
/// (x3, y3), (x4, y4); false (x, y untouched) when the cross product of the two
/// directions is below 1e-6 in size.
bool IntersezioneRette(double x1, double x2, double x3, double x4, double y1, double y2, double y3,
                       double y4, double& x, double& y);

/// Left (+width/2) and right outlines of the polyline with vertices 0..n, one
/// point per vertex (vectors of n + 1 entries); nothing is written when n < 1.
/// The polyline is closed when its ends lie within one length unit.
void ContornoPolilinea(int n, const std::vector<double>& X, const std::vector<double>& Y, double larghezza,
                       std::vector<double>& LX, std::vector<double>& LY, std::vector<double>& RX,
                       std::vector<double>& RY);

/// Outline of a wall with axis vertices V[0..N] and thickness T[1..N] per
/// segment: P[1..N+1] along the left side, P[N+2..2N+2] back along the right
/// (P is sized 2N + 3; index 0 unused). Nothing is written when N < 1.
void ContornoParete(int N, const std::vector<PuntoPiano>& V, const std::vector<double>& T,
                    std::vector<PuntoPiano>& P);

/// Where a point lies against a polygon (vertices in order, closed from the
/// last back to the first): inside, on its outline (within a millionth of a
/// millionth of the polygon's size) or outside.
enum class PosizionePunto { Dentro, SulContorno, Fuori };
PosizionePunto PosizioneInPoligono(const PuntoPiano& p, const std::vector<PuntoPiano>& poligono);

/// Area of a polygon (vertices in order, closed from the last back to the
/// first), positive when the vertices run counter-clockwise.
double AreaConSegno(const std::vector<PuntoPiano>& poligono);

/// Area of a region and its first moments, the integrals of x and of y over it:
/// the integral of a linear field a x + b y + c is a Sx + b Sy + c Area.
struct MomentiArea {
    double Area = 0, Sx = 0, Sy = 0;
};

/// Area and first moments of a simple polygon, whatever the direction of its
/// vertices; zero when it has fewer than three.
MomentiArea MomentiPoligono(const std::vector<PuntoPiano>& poligono);

/// Area and first moments of the region that two simple polygons share,
/// whatever the direction of their vertices; zero when either has fewer than
/// three vertices.
MomentiArea MomentiIntersezione(const std::vector<PuntoPiano>& a, const std::vector<PuntoPiano>& b);

/// Area of the region that two simple polygons share, whatever the direction
/// of their vertices; 0 when either has fewer than three vertices.
double AreaIntersezione(const std::vector<PuntoPiano>& a, const std::vector<PuntoPiano>& b);

/// Whether two figures share a point, outlines included. A figure of one
/// point is a point, of two a segment, of more a closed polygon.
bool FigureSiToccano(const std::vector<PuntoPiano>& a, const std::vector<PuntoPiano>& b);

}  // namespace wolb
