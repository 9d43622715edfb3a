// Which edges of a closed polygon are drawn.
#pragma once

#include <vector>

namespace dorvan {

/// One flag per edge 1..n of the closed polygon x, y[1..n] (edge i from vertex
/// i to vertex i + 1, edge n back to vertex 1); entry 0 unused. Every pair of
/// edges that join the same two points in opposite directions toggles both
/// flags: the cut by which a hole is joined to its outline is hidden, and an
/// edge matching two others is toggled twice and stays visible.
std::vector<bool> MarcaLatiVisibili(int n, const double* x, const double* y);

/// The depth d1 + (t - t1) (d2 - d1) / (t2 - t1) at t along an edge; d1 when
/// the edge has no extent across.
double InterpolaProfondita(double d1, double d2, double t1, double t2, double t);

/// The edges 1..n of the polygon x, y[1..n] whose side faces show in the
/// pseudo-3D view with the offset (dx, dy), in painting order: entry k holds
/// an edge number or 0. Of two edges that overlap across the offset, the one
/// less deep along it comes first.
std::vector<int> FacceVisibili3D(int n, const double* x, const double* y, double dx, double dy);

}  // namespace dorvan
