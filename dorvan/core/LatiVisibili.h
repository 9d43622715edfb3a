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

}  // namespace dorvan
