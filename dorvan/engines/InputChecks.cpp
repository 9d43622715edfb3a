#include "dorvan/engines/InputChecks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "dorvan/core/DatiVerifica.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"

namespace dorvan {
namespace {

std::string Trimmed(std::string s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Messages open with the material or the cast, which the panels caption in
// lower case.
std::string Sentence(std::string s) {
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// The materials and fields as the panels and the material dialogs caption them.
std::string Concrete() { return Trimmed(suite::TestoNumerato("0305 sezione di calcestruzzo ")); }
std::string CastInPlace() { return Trimmed(suite::TestoNumerato("0314 sezione getto in opera ")); }
std::string SteelA() { return Trimmed(suite::TestoNumerato("0377 armature") + suite::TestoNumerato("0378 A ")); }
std::string SteelB() { return Trimmed(suite::TestoNumerato("0319 armature B ")); }
std::string SafetyFactor() { return suite::TestoNumerato("0308coeff. sicurezza materiale") + " \u03B3"; }
std::string ElasticModulus() { return suite::TestoNumerato("0207modulo elastico"); }
// The concrete dialog captions the law's first strain (the most compressed)
// max and its last min; the steel dialog the other way round.
std::string UltimateStrain(const char* subscript) {
    return suite::TestoNumerato("0208limiti di deformazione a rottura") + " \u03B5" + subscript;
}

struct Constant {
    std::string Material, Field;
    double Value = 0;
    bool MustBeNegative = false;  ///< else it must be positive
    bool Used = false;            ///< a check that runs reads it
};

std::string RefusedMaterial(const DatiVerifica& v) {
    const bool uls = v.AbilitaSLU;
    const bool domain = uls && v.ProceduraSLU == 1;
    const bool search = uls && v.ProceduraSLU == 2;
    const bool shear = uls && v.AbilitaTaglio;
    const bool cracks = v.AbilitaFessurazione && v.ProceduraSLE == 1;
    const bool barsA = v.NArmatureA >= 1;
    const bool barsB = v.AbilitaArmatureB && v.NArmatureB >= 1;
    // The domain strains every bar by the law of the type A steel; the limit
    // search keeps the two steels apart; the crack widths take the type A
    // modulus for every bar; the stirrups are of the type A steel.
    const bool anyBar = barsA || barsB;
    const MaterialeSezione& c = v.MaterialeSez1;
    const MaterialeArmature &a = v.MaterialeArmatureA, &b = v.MaterialeArmatureB;
    const Constant constants[] = {
        {Concrete(), SafetyFactor(), c.GammaC, false, domain || search || shear},
        {Concrete(), UltimateStrain("max"), c.EpsMin, true, domain},
        {Concrete(), UltimateStrain("min"), c.EpsMax, false, domain},
        {Concrete(), suite::TestoNumerato("0215Ecm"), c.Ecm, false, cracks},
        {SteelA(), SafetyFactor(), a.GammaS, false, (domain && anyBar) || (search && barsA) || shear},
        {SteelA(), ElasticModulus(), a.Es, false, (search && barsA) || (cracks && anyBar)},
        {SteelA(), UltimateStrain("min"), a.EpsMin, true, domain && anyBar},
        {SteelA(), UltimateStrain("max"), a.EpsMax, false, (domain && anyBar) || (search && barsA)},
        {SteelB(), SafetyFactor(), b.GammaS, false, search && barsB},
        {SteelB(), ElasticModulus(), b.Es, false, search && barsB},
        {SteelB(), UltimateStrain("max"), b.EpsMax, false, search && barsB},
    };
    for (const Constant& k : constants) {
        // Written so that a value that is not a number is refused as well.
        const bool admitted = k.MustBeNegative ? k.Value < 0 : k.Value > 0;
        if (!k.Used || admitted) continue;
        return Sentence(k.Material) + ", " + k.Field + " = " + suite::FormatoGenerale(k.Value) + ": " +
               suite::TestoNumerato("0621valore non ammesso.") + " " +
               suite::TestoNumerato("0622Calcolo non eseguibile.");
    }
    return {};
}

// Twice the area enclosed clockwise (y upwards) by the closed polygon 1..n.
double ClockwiseArea2(int n, std::span<const double> x, std::span<const double> y) {
    double s = 0;
    for (int i = 1; i <= n; ++i) {
        const auto p = static_cast<std::size_t>(i), q = static_cast<std::size_t>(i < n ? i + 1 : 1);
        s += x[p] * y[q] - x[q] * y[p];
    }
    return -s;
}

std::string Edge(int i, int n) { return std::to_string(i) + "-" + std::to_string(i < n ? i + 1 : 1); }

}  // namespace

std::optional<CrossingEdges> FindCrossingEdges(int n, std::span<const double> x, std::span<const double> y) {
    if (n < 4) return std::nullopt;
    const auto N = static_cast<std::size_t>(n);
    double xMin = x[1], xMax = x[1], yMin = y[1], yMax = y[1];
    for (std::size_t i = 2; i <= N; ++i) {
        xMin = std::min(xMin, x[i]), xMax = std::max(xMax, x[i]);
        yMin = std::min(yMin, y[i]), yMax = std::max(yMax, y[i]);
    }
    const double tolerance = 1e-9 * std::max(xMax - xMin, yMax - yMin);
    const auto next = [N](std::size_t i) { return i < N ? i + 1 : 1; };
    const auto same = [&](std::size_t p, std::size_t q) {
        return std::fabs(x[p] - x[q]) <= tolerance && std::fabs(y[p] - y[q]) <= tolerance;
    };
    // Edges that count: not of zero length, and not a seam run back later.
    std::vector<bool> counts(N + 1, true);
    for (std::size_t i = 1; i <= N; ++i) {
        if (same(i, next(i))) counts[i] = false;
        for (std::size_t j = i + 1; j <= N; ++j)
            if (same(i, next(j)) && same(next(i), j)) counts[i] = counts[j] = false;
    }
    // Distance of point p from the line through edge i, positive on its left.
    const auto side = [&](std::size_t i, std::size_t p) {
        const std::size_t k = next(i);
        const double dx = x[k] - x[i], dy = y[k] - y[i];
        return (dx * (y[p] - y[i]) - dy * (x[p] - x[i])) / std::hypot(dx, dy);
    };
    const auto apart = [&](double s1, double s2) {
        return (s1 > tolerance && s2 < -tolerance) || (s1 < -tolerance && s2 > tolerance);
    };
    for (std::size_t i = 1; i <= N; ++i) {
        if (!counts[i]) continue;
        for (std::size_t j = i + 1; j <= N; ++j) {
            if (!counts[j]) continue;
            if (apart(side(i, j), side(i, next(j))) && apart(side(j, i), side(j, next(i))))
                return CrossingEdges{static_cast<int>(i), static_cast<int>(j)};
        }
    }

    // Edges that meet at a point the outline visits twice (a repeated vertex,
    // or a vertex lying on another edge) cross there when one visit goes
    // from one side of the other to the other side. Each visit is a pass: the
    // directions it comes from and goes to, seen from the point, and the
    // edge that names it. A visit that comes or goes along a seam takes no
    // part: the seam only links two loops, and which way round its ends pair
    // up says nothing about a crossing.
    struct Pass {
        std::size_t at;        ///< a vertex at the point
        double in, out;        ///< directions [rad]
        std::size_t edge;
    };
    const auto previous = [N](std::size_t i) { return i > 1 ? i - 1 : N; };
    const auto direction = [&](std::size_t from, std::size_t to) { return std::atan2(y[to] - y[from], x[to] - x[from]); };
    std::vector<Pass> passes;
    for (std::size_t k = 1; k <= N; ++k) {
        // A run of repeated vertices is one pass, taken at its first vertex.
        if (same(previous(k), k)) continue;
        std::size_t last = k;
        while (same(next(last), k) && next(last) != k) last = next(last);
        if (same(next(last), k)) return std::nullopt;  // every vertex at one point
        if (!counts[previous(k)] || !counts[last]) continue;
        passes.push_back({k, direction(k, previous(k)), direction(k, next(last)), last});
    }
    const std::size_t vertexPasses = passes.size();
    for (std::size_t p = 0; p < vertexPasses; ++p) {
        const std::size_t k = passes[p].at;
        for (std::size_t j = 1; j <= N; ++j) {
            if (!counts[j] || same(j, k) || same(next(j), k) || std::fabs(side(j, k)) > tolerance) continue;
            const double dx = x[next(j)] - x[j], dy = y[next(j)] - y[j];
            const double t = (dx * (x[k] - x[j]) + dy * (y[k] - y[j])) / (dx * dx + dy * dy);
            if (t > 0 && t < 1) passes.push_back({k, direction(next(j), j), direction(j, next(j)), j});
        }
    }
    // Where a direction of one pass is a direction of the other (a seam, an
    // edge run back along another) the two only touch along it.
    constexpr double pi = std::numbers::pi, angleTolerance = 1e-9;
    const auto from = [&](double origin, double a) { return std::fmod(a - origin + 4 * pi, 2 * pi); };
    const auto interleave = [&](const Pass& a, const Pass& b) {
        const double arc = from(a.in, a.out);
        const auto within = [&](double d) { return d > angleTolerance && d < arc - angleTolerance; };
        const auto beyond = [&](double d) { return d > arc + angleTolerance && d < 2 * pi - angleTolerance; };
        const double d1 = from(a.in, b.in), d2 = from(a.in, b.out);
        return (within(d1) && beyond(d2)) || (beyond(d1) && within(d2));
    };
    for (std::size_t p = 0; p < passes.size(); ++p)
        for (std::size_t q = p + 1; q < passes.size(); ++q)
            if (same(passes[p].at, passes[q].at) && interleave(passes[p], passes[q]))
                return CrossingEdges{static_cast<int>(std::min(passes[p].edge, passes[q].edge)),
                                     static_cast<int>(std::max(passes[p].edge, passes[q].edge))};
    return std::nullopt;
}

std::string CalculationRefusal(const DatiVerifica& v) {
    const bool cast2 = v.AbilitaSezione2 && v.NVerticiSez2 > 0;
    const int n1 = std::clamp(v.NVerticiSez1, 0, MaxVertici), n2 = cast2 ? std::clamp(v.NVerticiSez2, 0, MaxVertici) : 0;
    const std::span<const double> x1(v.XVerticiSez1), y1(v.YVerticiSez1), x2(v.XVerticiSez2), y2(v.YVerticiSez2);
    const auto crossing = [](const std::string& section, int n, std::span<const double> x, std::span<const double> y) {
        const std::optional<CrossingEdges> e = FindCrossingEdges(n, x, y);
        if (!e) return std::string();
        return Sentence(section) + ": " + suite::TestoNumerato("0623contorno che si interseca nei lati") + " " + Edge(e->First, n) +
               " / " + Edge(e->Second, n) + ". " + suite::TestoNumerato("0622Calcolo non eseguibile.");
    };
    std::string crossed = crossing(Concrete(), n1, x1, y1);
    if (crossed.empty()) crossed = crossing(CastInPlace(), n2, x2, y2);
    double area = n1 > 0 ? ClockwiseArea2(n1, x1, y1) : 0;
    if (n2 > 0) area += ClockwiseArea2(n2, x2, y2);
    // The net area of a crossed outline is its lobes counted against each
    // other: its sign says nothing of the way it runs, so the crossing is what
    // the user is told to mend.
    if (!(area > 0)) return crossed;
    if (std::string m = RefusedMaterial(v); !m.empty()) return m;
    return crossed;
}

}  // namespace dorvan
