// Plane outlines of the shipped sections: a polygon of sharp corners whose
// rounded corners become arcs of a few chords, and the measures that the
// archives carry beside the properties the editors compute themselves.
#pragma once

#include <vector>

namespace zurivov::catalogue {

struct Point {
    double x = 0, y = 0;
};

/// A corner of an outline and the radius that rounds it (0: sharp).
struct Corner {
    Point p;
    double r = 0;
};

/// The outline through `corners` in their order, every rounded corner replaced
/// by the arc tangent to its two edges, drawn as `chords` chords (chords + 1
/// vertices, both tangent points included, the inner ones placed so that the
/// polygon has the round corner's area, concave or convex). The radius must
/// fit both edges.
std::vector<Point> RoundCorners(const std::vector<Corner>& corners, int chords);

/// Area, first moments and second moments of a closed polygon (either turn;
/// the sign follows the turn, positive clockwise with y up).
struct Integrals {
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
};
Integrals PolygonIntegrals(const std::vector<Point>& p);

/// Principal minimum second moment about the centroid [L⁴] (clockwise outline).
double MinimumSecondMoment(const std::vector<Point>& p);

/// Plastic section modulus about the horizontal axis that halves the area [L³]
/// (clockwise outline).
double PlasticModulusX(const std::vector<Point>& p);

/// Elastic section modulus about the horizontal centroidal axis: Jx over the
/// larger distance of an extreme fibre [L³] (clockwise outline).
double ElasticModulusX(const std::vector<Point>& p);

/// Perimeter of the closed polygon [L].
double Perimeter(const std::vector<Point>& p);

/// Whether q lies inside the polygon with every edge at least `cover` away.
bool InsideWithCover(const std::vector<Point>& p, Point q, double cover);

}  // namespace zurivov::catalogue
