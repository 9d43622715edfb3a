#include "kolv/frame/CarichiAsta.h"

#include <algorithm>
#include <cmath>

namespace kolv {

namespace {

std::array<int, 6> LoadCounts(const TdatiGOLP& t) {
    return {t.NAste, t.NCarichiDistribuiti, t.NCarichiParziali, t.NCarichiConcentrati, t.NCoppie, t.NCarichiTermici};
}

// Visits every load on a member 1..NAste as (member, reference).
template <class F>
void ForEachMemberLoad(const TdatiGOLP& t, F&& f) {
    auto visit = [&](int n, MemberLoadRef::Kind kind, auto&& member, auto&& condition) {
        for (int k = 1; k <= n; ++k) {
            const int m = member(k);
            if (m >= 1 && m <= t.NAste) f(m, MemberLoadRef{condition(k), kind, k});
        }
    };
    visit(t.NCarichiDistribuiti, MemberLoadRef::Distributed, [&](int k) { return t.AstaCaricoDistribuito[k]; },
          [&](int k) { return t.CondCaricoDistribuito[k]; });
    visit(t.NCarichiParziali, MemberLoadRef::Partial, [&](int k) { return t.AstaCaricoParziale[k]; },
          [&](int k) { return t.CondCaricoParziale[k]; });
    visit(t.NCarichiConcentrati, MemberLoadRef::Concentrated, [&](int k) { return t.AstaCaricoConcentrato[k]; },
          [&](int k) { return t.CondCaricoConcentrato[k]; });
    visit(t.NCoppie, MemberLoadRef::Couple, [&](int k) { return t.AstaCoppia[k]; },
          [&](int k) { return t.CondCoppia[k]; });
    visit(std::min(t.NCarichiTermici, MaxCarichiTermiciTelaio), MemberLoadRef::Thermal,
          [&](int k) { return t.AstaCaricoTermico[k]; }, [&](int k) { return t.CondCaricoTermico[k]; });
}

}  // namespace

LinearMemberLoad SelfWeightLocal(const TdatiGOLP& t, int m) {
    const double w = t.AreaAsta[m] * t.PesoSpecificoAsta[m];
    const double n = -w * t.SinAsta[m], q = -w * t.CosAsta[m];
    return {n, n, q, q};
}

LinearMemberLoad DistributedLocal(const TdatiGOLP& t, int k) {
    const int m = t.AstaCaricoDistribuito[k];
    const double c = t.CosAsta[m], s = t.SinAsta[m];
    const int rif = t.RifCaricoDistribuito[k];
    auto locale = [&](double q1, double q2, double& n, double& q) {
        if (rif == 0) {
            n = q1;
            q = q2;
        } else if (rif == 1) {
            // Per unit of projected length: the X component spreads over the
            // vertical projection, the Y component over the horizontal one.
            n = q1 * std::abs(s) * c + q2 * std::abs(c) * s;
            q = -q1 * std::abs(s) * s + q2 * std::abs(c) * c;
        } else {
            n = q1 * c + q2 * s;
            q = -q1 * s + q2 * c;
        }
    };
    LinearMemberLoad r;
    locale(t.Q1InizCaricoDistribuito[k], t.Q2InizCaricoDistribuito[k], r.ni, r.qi);
    locale(t.Q1FinCaricoDistribuito[k], t.Q2FinCaricoDistribuito[k], r.nj, r.qj);
    return r;
}

PartialMemberLoad PartialLocal(const TdatiGOLP& t, int k) {
    const int m = t.AstaCaricoParziale[k];
    const double c = t.CosAsta[m], s = t.SinAsta[m];
    const int rif = t.RifCaricoParziale[k];
    const bool x = t.CompCaricoParziale[k] == 0;
    // The axial part of a partial load acts opposite to that of a distributed
    // load with the same X component; the phase models are built on this.
    double fa, ft;
    if (rif == 0) {
        fa = x ? -1 : 0;
        ft = x ? 0 : 1;
    } else if (rif == 1) {
        fa = x ? -std::abs(s) * c : std::abs(c) * s;
        ft = x ? -std::abs(s) * s : std::abs(c) * c;
    } else {
        fa = x ? -c : s;
        ft = x ? -s : c;
    }
    const double qs = t.QInizCaricoParziale[k], qe = t.QFinCaricoParziale[k];
    return {t.XInizCaricoParziale[k], t.XFinCaricoParziale[k], fa * qs, fa * qe, ft * qs, ft * qe};
}

PointMemberLoad ConcentratedLocal(const TdatiGOLP& t, int k) {
    const int m = t.AstaCaricoConcentrato[k];
    const double p1 = t.P1CaricoConcentrato[k], p2 = t.P2CaricoConcentrato[k];
    if (t.RifCaricoConcentrato[k] == 0) return {t.XCaricoConcentrato[k], p1, p2};
    const double c = t.CosAsta[m], s = t.SinAsta[m];
    return {t.XCaricoConcentrato[k], p1 * c + p2 * s, -p1 * s + p2 * c};
}

void BuildMemberLoadIndex(TdatiGOLP& t) {
    MemberLoadIndex indice;
    indice.byMember.assign(static_cast<std::size_t>(std::max(t.NAste, 0)) + 1, {});
    ForEachMemberLoad(t, [&](int m, const MemberLoadRef& r) { indice.byMember[m].push_back(r); });
    for (auto& carichi : indice.byMember)
        std::stable_sort(carichi.begin(), carichi.end(),
                         [](const MemberLoadRef& a, const MemberLoadRef& b) { return a.condition < b.condition; });
    indice.counts = LoadCounts(t);
    t.LoadIndex = std::move(indice);
}

std::span<const MemberLoadRef> LoadsOf(const TdatiGOLP& t, int m, int c, std::vector<MemberLoadRef>& scratch) {
    const MemberLoadIndex& indice = t.LoadIndex;
    if (indice.counts == LoadCounts(t) && m >= 0 && m < static_cast<int>(indice.byMember.size())) {
        const auto& carichi = indice.byMember[static_cast<std::size_t>(m)];
        auto [da, a] = std::equal_range(carichi.begin(), carichi.end(), MemberLoadRef{c},
                                        [](const MemberLoadRef& x, const MemberLoadRef& y) {
                                            return x.condition < y.condition;
                                        });
        return {da, a};
    }
    scratch.clear();
    ForEachMemberLoad(t, [&](int asta, const MemberLoadRef& r) {
        if (asta == m && r.condition == c) scratch.push_back(r);
    });
    return scratch;
}

}  // namespace kolv
