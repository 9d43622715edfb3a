// The loads acting on one member, in the member's local axes.
//
// The fixed-end reactions and the evaluation along members read the same
// local components: n axial and q transverse per unit length, P axial and F
// transverse forces, with the orientation rules of each reference code.
#pragma once

#include "kolv/frame/TdatiGOLP.h"

#include <span>
#include <vector>

namespace kolv {

/// A load varying linearly over the whole member (self weight, distributed load).
struct LinearMemberLoad {
    double ni = 0, nj = 0;  ///< axial per unit length at node i and node j
    double qi = 0, qj = 0;  ///< transverse per unit length at node i and node j
};

/// A load over the stretch a..b of the member.
struct PartialMemberLoad {
    double a = 0, b = 0;
    double ps = 0, pe = 0;  ///< axial at a and at b
    double qs = 0, qe = 0;  ///< transverse at a and at b
};

/// A concentrated load at x: P axial, F transverse.
struct PointMemberLoad {
    double x = 0, P = 0, F = 0;
};

/// Self weight of member m (area × unit weight), acting downward.
LinearMemberLoad SelfWeightLocal(const TdatiGOLP& t, int m);
LinearMemberLoad DistributedLocal(const TdatiGOLP& t, int k);
PartialMemberLoad PartialLocal(const TdatiGOLP& t, int k);
PointMemberLoad ConcentratedLocal(const TdatiGOLP& t, int k);

/// Rebuilds t.LoadIndex from the load tables.
void BuildMemberLoadIndex(TdatiGOLP& t);

/// The loads of member m in condition c, in load order within each kind. Reads
/// the model's index when it matches the tables, otherwise gathers them into
/// `scratch` by scanning the tables.
std::span<const MemberLoadRef> LoadsOf(const TdatiGOLP& t, int m, int c, std::vector<MemberLoadRef>& scratch);

/// Whether the self weight acts on the members in condition c.
inline bool SelfWeightActs(const TdatiGOLP& t, int c) { return c == 1 && t.PesoProprioAste; }

}  // namespace kolv
