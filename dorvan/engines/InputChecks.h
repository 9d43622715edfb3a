// The data the engines would turn into numbers that mean nothing, refused
// before any of them runs: material constants that a law divides by or that
// leave the ultimate domain without extent, and outlines whose edges cross
// (their area integrals then count an overlap twice, or a lobe against the
// other). Each refusal is one message that names what to mend.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace dorvan {

struct DatiVerifica;

/// Two edges of a closed vertex list that cross, each named by its first
/// vertex (edge i runs from vertex i to vertex i + 1, the last back to 1).
struct CrossingEdges {
    int First = 0, Second = 0;  ///< 1-based, First < Second
};

/// The first pair of edges of the closed polygon 1..n (x, y 1-based) that
/// cross at a point inside both, else two that cross at a point the outline
/// visits twice (a repeated vertex, a vertex on another edge): one visit goes
/// through from one side of the other to its other side. Edges that only
/// touch, or run along each other, do not cross; an edge run once in each
/// direction (the seam to a hole) takes no part. Points closer than a
/// billionth of the polygon's extent count as one.
std::optional<CrossingEdges> FindCrossingEdges(int n, std::span<const double> x, std::span<const double> y);

/// The message that refuses the calculation of `v` with the checks it has
/// switched on, or empty when the engines can run. Constants are checked only
/// where a check that runs uses them. Crossing edges are refused whatever the
/// net area; a check with no crossing whose outline encloses no positive area
/// is left to the engines, which refuse it with their own message (no
/// section, an outline run anticlockwise).
std::string CalculationRefusal(const DatiVerifica& v);

}  // namespace dorvan
