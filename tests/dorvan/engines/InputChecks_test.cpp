// What is refused before the engines run: degenerate material constants and
// outlines whose edges cross.
#include "dorvan/engines/InputChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "SupportoMotori.h"
#include "dorvan/core/DatiVerifica.h"

namespace dorvan {
namespace {

using test::Punti;

std::optional<CrossingEdges> CrossingOf(const Punti& p) {
    std::vector<double> x{0.0}, y{0.0};
    for (const auto& [px, py] : p) x.push_back(px), y.push_back(py);
    return FindCrossingEdges(static_cast<int>(p.size()), x, y);
}

struct OutlineCase {
    const char* name;
    Punti outline;
    int first, second;  ///< the crossing edges; 0, 0 when none
};

/// A regular polygon of `n` sides, clockwise, centred on (cx, cy); the first
/// vertex repeated at the end when `closed`, as a drawing's polyline has it.
Punti Polygon(int n, double r, double cx = 0, double cy = 0, bool closed = false) {
    Punti p;
    for (int i = 0; i <= n - (closed ? 0 : 1); ++i) {
        const double a = -2 * std::numbers::pi * i / n;
        p.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return p;
}

/// `outline`, then a seam to `hole`'s first vertex, the hole (the other way
/// round) closed on that vertex, and the seam back.
Punti WithHole(Punti outline, const Punti& hole) {
    const auto start = outline.front();
    outline.push_back(start);
    for (auto it = hole.rbegin(); it != hole.rend(); ++it) outline.push_back(*it);
    outline.push_back(hole.back());
    outline.push_back(start);
    return outline;
}

TEST(CalculationInputs, CrossingEdgesOfAnOutline) {
    const Punti box{{0, 0}, {0, 80}, {120, 80}, {120, 0}}, boxHole{{15, 15}, {15, 65}, {105, 65}, {105, 15}};
    // The same box with the seam from its third vertex and the hole's list
    // starting at another corner.
    const Punti box3{{120, 80}, {120, 0}, {0, 0}, {0, 80}}, boxHole3{{105, 65}, {105, 15}, {15, 15}, {15, 65}};
    const OutlineCase cases[] = {
        {"72-gon circle", Polygon(72, 30), 0, 0},
        {"72-gon circle closed on its first vertex", Polygon(72, 30, 30, 30, true), 0, 0},
        {"circular tube", WithHole(Polygon(72, 30), Polygon(72, 20)), 0, 0},
        {"hollow box joined to its hole by a seam", WithHole(box, boxHole), 0, 0},
        {"hollow box, seam from another corner", WithHole(box3, boxHole3), 0, 0},
        // Two holes chained the way a drawing's import does: loop after
        // loop from each start, then the seams back through the starts. At
        // (20, 50) the seams leave on either side of the first hole's edges.
        {"two holes chained by seams",
         {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}, {20, 50}, {60, 40}, {50, 80}, {20, 50}, {30, 20}, {70, 10},
          {60, 30}, {30, 20}, {20, 50}, {0, 0}},
         0, 0},
        {"collinear vertices", {{0, 0}, {0, 25}, {0, 50}, {15, 50}, {30, 50}, {30, 25}, {30, 0}, {15, 0}}, 0, 0},
        {"repeated consecutive vertices", {{0, 0}, {0, 50}, {0, 50}, {30, 50}, {30, 0}, {30, 0}, {0, 0}}, 0, 0},
        // Joined at the outline's corner, or touching the top edge with a
        // vertex: neither crosses the outline.
        {"hole touching the outline at a vertex", {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}, {6, 2}, {2, 6}}, 0, 0},
        {"hole touching an edge with a vertex",
         {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}, {2, 2}, {8, 2}, {5, 10}, {2, 2}, {0, 0}}, 0, 0},
        {"hole touching a corner with a vertex",
         {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}, {2, 2}, {8, 2}, {10, 10}, {2, 2}, {0, 0}}, 0, 0},
        // Two clockwise lobes meeting at (20, 20): the path touches itself
        // there without passing through.
        {"lobes of one sense at a shared vertex", {{0, 0}, {0, 40}, {20, 20}, {30, 30}, {30, 10}, {20, 20}}, 0, 0},
        // The left lobe (400) clockwise, the right one (100) anticlockwise,
        // crossing at the shared vertex 3 = 6.
        {"bow tie crossing at a shared vertex", {{0, 0}, {0, 40}, {20, 20}, {30, 10}, {30, 30}, {20, 20}}, 3, 6},
        {"bow tie crossing at a repeated shared vertex",
         {{0, 0}, {0, 40}, {20, 20}, {20, 20}, {30, 10}, {30, 30}, {20, 20}}, 4, 7},
        // The uneven bow tie with a vertex at the crossing on one line only:
        // vertex 3 lies on edge 5-1.
        {"bow tie crossing at a vertex on an edge", {{0, 0}, {0, 40}, {40, 20}, {60, 10}, {60, 30}}, 3, 5},
        {"rectangle", {{0, 0}, {0, 50}, {30, 50}, {30, 0}}, 0, 0},
        // The left lobe (800) clockwise, the right one (200) anticlockwise:
        // edges 2-3 and 4-1 cross at (40, 20).
        {"uneven bow tie", {{0, 0}, {0, 40}, {60, 10}, {60, 30}}, 2, 4},
        {"bow tie with its first vertex repeated", {{0, 0}, {0, 40}, {60, 10}, {60, 30}, {0, 0}}, 2, 4},
        // A ring: the hole runs anticlockwise, joined by a seam run once each way.
        {"hole with its seam", {{0, 0}, {0, 5}, {10, 5}, {10, 0}, {0, 0}, {2, 1}, {8, 1}, {8, 4}, {2, 4}, {2, 1}, {0, 0}}, 0, 0},
        // Two holes; the seam to the farther one passes over the nearer one.
        {"seam over another hole",
         {{0, 0}, {0, 10}, {20, 10}, {20, 0}, {0, 0}, {10, 6}, {14, 6}, {14, 8}, {10, 8}, {10, 6}, {0, 0}, {3, 2},
          {7, 2}, {7, 4}, {3, 4}, {3, 2}},
         0, 0},
        // Two lobes that only touch at a vertex, or a vertex on another edge.
        {"lobes touching at a vertex", {{0, 0}, {0, 10}, {10, 10}, {10, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 0}}, 0, 0},
        {"notch with a vertex on an edge", {{0, 0}, {0, 10}, {5, 10}, {5, 5}, {5, 10}, {10, 10}, {10, 0}}, 0, 0},
        // The crossing loops of a drawing, chained by the import: an 80 x 40
        // outline and a 60 x 60 one that crosses it, each clockwise.
        {"crossing loops",
         {{-10, 10}, {-10, 50}, {70, 50}, {70, 10}, {-10, 10}, {0, 0}, {0, 60}, {60, 60}, {60, 0}, {0, 0}, {-10, 10}},
         2, 6},
        {"crossing far from the origin", {{1e6, 1e6}, {1e6, 1e6 + 40}, {1e6 + 60, 1e6 + 10}, {1e6 + 60, 1e6 + 30}}, 2, 4},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CrossingEdges> e = CrossingOf(c.outline);
        if (c.first == 0) {
            EXPECT_FALSE(e.has_value()) << e->First << " " << e->Second;
        } else {
            EXPECT_TRUE(e.has_value());
            EXPECT_EQ(e.value_or(CrossingEdges{}).First, c.first);
            EXPECT_EQ(e.value_or(CrossingEdges{}).Second, c.second);
        }
    }
}

/// A 30 x 50 rectangle with two 20 mm bars, C30/37 and B450 from the archive
/// (cm, N), every check on.
DatiVerifica GoodCheck() {
    DatiVerifica v;
    v.NVerticiSez1 = 4;
    const double x[] = {0, 0, 30, 30}, y[] = {0, 50, 50, 0};
    for (int i = 1; i <= 4; ++i) v.XVerticiSez1[static_cast<std::size_t>(i)] = x[i - 1], v.YVerticiSez1[static_cast<std::size_t>(i)] = y[i - 1];
    v.NArmatureA = 2;
    v.ArmatureA[1] = {4, 4, 3.14, 20, 1};
    v.ArmatureA[2] = {26, 4, 3.14, 20, 1};
    v.ArmatureB[1] = {15, 46, 1.39, 0, 0};
    const test::LeggeArchivio cls = test::LeggeDaArchivio(1, "C30/37"), acciaio = test::LeggeDaArchivio(2, "B450");
    v.LegameSez1 = cls.Legge;
    v.MaterialeSez1.Resistenza = cls.Resistenza;
    v.MaterialeSez1.EpsMin = cls.EpsMin;
    v.MaterialeSez1.EpsMax = cls.EpsMax;
    v.MaterialeSez1.Ecm = 3144716;
    for (MaterialeArmature* m : {&v.MaterialeArmatureA, &v.MaterialeArmatureB}) {
        m->Fyk = acciaio.Resistenza;
        m->EpsMin = acciaio.EpsMin;
        m->EpsMax = acciaio.EpsMax;
    }
    v.LegameArmatureA = v.LegameArmatureB = acciaio.Legge;
    return v;
}

struct MaterialCase {
    const char* name;
    std::function<void(DatiVerifica&)> change;
    std::vector<std::string> named;  ///< what the message names; empty: not refused
};

TEST(CalculationInputs, DegenerateMaterialConstantsAreRefusedWhereACheckUsesThem) {
    const auto search = [](DatiVerifica& v) { v.ProceduraSLU = 2; };
    const auto barsB = [](DatiVerifica& v) {
        v.AbilitaArmatureB = true;
        v.NArmatureB = 1;
    };
    const MaterialCase cases[] = {
        {"the archive's materials", [](DatiVerifica&) {}, {}},
        {"concrete gamma 0", [](DatiVerifica& v) { v.MaterialeSez1.GammaC = 0; },
         {"Sezione di calcestruzzo, coeff. sicurezza materiale \u03B3 = 0: "}},
        {"concrete gamma negative, limit search", [&](DatiVerifica& v) { search(v); v.MaterialeSez1.GammaC = -1.5; },
         {"Sezione di calcestruzzo", "\u03B3 = -1.5"}},
        {"concrete gamma 0, shear alone", [](DatiVerifica& v) {
             v.ProceduraSLU = 0;
             v.MaterialeSez1.GammaC = 0;
         }, {"Sezione di calcestruzzo", "\u03B3"}},
        {"concrete gamma 0, service checks only", [](DatiVerifica& v) {
             v.AbilitaSLU = false;
             v.MaterialeSez1.GammaC = 0;
         }, {}},
        {"concrete gamma not a number", [](DatiVerifica& v) { v.MaterialeSez1.GammaC = std::nan(""); },
         {"coeff. sicurezza materiale"}},
        {"concrete ultimate strain 0", [](DatiVerifica& v) { v.MaterialeSez1.EpsMin = 0; },
         {"Sezione di calcestruzzo, limiti di deformazione a rottura \u03B5max = 0"}},
        {"concrete last strain negative", [](DatiVerifica& v) { v.MaterialeSez1.EpsMax = -0.001; },
         {"\u03B5min = -0.001"}},
        {"concrete strains, limit search", [&](DatiVerifica& v) { search(v); v.MaterialeSez1.EpsMin = 0; }, {}},
        {"Ecm 0", [](DatiVerifica& v) { v.MaterialeSez1.Ecm = 0; }, {"Sezione di calcestruzzo, Ecm = 0"}},
        {"Ecm 0 without crack widths", [](DatiVerifica& v) {
             v.AbilitaFessurazione = false;
             v.MaterialeSez1.Ecm = 0;
         }, {}},
        {"steel A gamma 0", [](DatiVerifica& v) { v.MaterialeArmatureA.GammaS = 0; },
         {"Armature A, coeff. sicurezza materiale \u03B3 = 0"}},
        {"steel A modulus 0, crack widths", [](DatiVerifica& v) { v.MaterialeArmatureA.Es = 0; },
         {"Armature A, modulo elastico = 0"}},
        {"steel A modulus negative, limit search", [&](DatiVerifica& v) {
             search(v);
             v.AbilitaFessurazione = false;
             v.MaterialeArmatureA.Es = -2e7;
         }, {"Armature A, modulo elastico = -20000000"}},
        {"steel A modulus 0, domain and stresses only", [](DatiVerifica& v) {
             v.AbilitaFessurazione = false;
             v.MaterialeArmatureA.Es = 0;
         }, {}},
        {"steel A ultimate strain 0", [](DatiVerifica& v) { v.MaterialeArmatureA.EpsMax = 0; },
         {"Armature A, limiti di deformazione a rottura \u03B5max = 0"}},
        {"steel A first strain positive", [](DatiVerifica& v) { v.MaterialeArmatureA.EpsMin = 0.01; },
         {"Armature A", "\u03B5min = 0.01"}},
        // The domain strains the type B bars by the law of the type A steel.
        {"steel A without type A bars, domain", [&](DatiVerifica& v) {
             barsB(v);
             v.NArmatureA = 0;
             v.MaterialeArmatureA.EpsMax = 0;
         }, {"Armature A", "\u03B5max"}},
        {"steel B gamma 0, limit search", [&](DatiVerifica& v) {
             search(v);
             barsB(v);
             v.MaterialeArmatureB.GammaS = 0;
         }, {"Armature B, coeff. sicurezza materiale \u03B3 = 0"}},
        {"steel B modulus 0, limit search", [&](DatiVerifica& v) {
             search(v);
             barsB(v);
             v.MaterialeArmatureB.Es = 0;
         }, {"Armature B, modulo elastico = 0"}},
        {"steel B ultimate strain 0, limit search", [&](DatiVerifica& v) {
             search(v);
             barsB(v);
             v.MaterialeArmatureB.EpsMax = 0;
         }, {"Armature B", "\u03B5max = 0"}},
        {"steel B gamma 0, no type B bars", [&](DatiVerifica& v) {
             search(v);
             v.MaterialeArmatureB.GammaS = 0;
         }, {}},
        {"steel B gamma 0, domain", [&](DatiVerifica& v) {
             barsB(v);
             v.MaterialeArmatureB.GammaS = 0;
         }, {}},
        // No section: the engines' own message says so.
        {"no outline", [](DatiVerifica& v) {
             v.NVerticiSez1 = 0;
             v.MaterialeSez1.GammaC = 0;
         }, {}},
    };
    for (const MaterialCase& c : cases) {
        SCOPED_TRACE(c.name);
        DatiVerifica v = GoodCheck();
        c.change(v);
        const std::string m = CalculationRefusal(v);
        if (c.named.empty()) {
            EXPECT_EQ(m, "");
            continue;
        }
        for (const std::string& n : c.named) EXPECT_NE(m.find(n), std::string::npos) << m;
        EXPECT_NE(m.find("valore non ammesso. Calcolo non eseguibile."), std::string::npos) << m;
    }
}

TEST(CalculationInputs, CrossingOutlinesAreRefusedNamingTheirEdges) {
    DatiVerifica v = GoodCheck();
    const double bx[] = {0, 0, 60, 60}, by[] = {0, 40, 10, 30};
    for (int i = 1; i <= 4; ++i) v.XVerticiSez1[static_cast<std::size_t>(i)] = bx[i - 1], v.YVerticiSez1[static_cast<std::size_t>(i)] = by[i - 1];
    EXPECT_EQ(CalculationRefusal(v),
              "Sezione di calcestruzzo: contorno che si interseca nei lati 2-3 / 4-1. Calcolo non eseguibile.");

    // Whatever the sign of its net area, a crossed outline is refused for its
    // crossing: run the other way (net area negative), a symmetric bow tie
    // (net area nil), an uneven one whose larger lobe runs anticlockwise (the
    // edges cross at (100/3, 20): a clockwise lobe of 30 * (100/3) / 2 = 500
    // and an anticlockwise one of 60 * (200/3) / 2 = 2000, net 1500 the
    // wrong way round for a true area of 2500).
    struct Incrocio {
        const char* name;
        std::vector<double> x, y;
        const char* edges;
    };
    const Incrocio incroci[] = {
        {"the same run the other way", {60, 60, 0, 0}, {30, 10, 40, 0}, "2-3 / 4-1"},
        {"symmetric bow tie", {0, 0, 40, 40}, {0, 40, 0, 40}, "2-3 / 4-1"},
        {"uneven bow tie", {0, 0, 100, 100}, {0, 30, 0, 60}, "2-3 / 4-1"},
    };
    for (const Incrocio& c : incroci) {
        SCOPED_TRACE(c.name);
        DatiVerifica w = GoodCheck();
        w.NVerticiSez1 = static_cast<int>(c.x.size());
        for (std::size_t i = 0; i < c.x.size(); ++i) w.XVerticiSez1[i + 1] = c.x[i], w.YVerticiSez1[i + 1] = c.y[i];
        EXPECT_EQ(CalculationRefusal(w), std::string("Sezione di calcestruzzo: contorno che si interseca nei lati ") +
                                             c.edges + ". Calcolo non eseguibile.");
    }
    // A sound outline run anticlockwise is left to the engines, which ask
    // for a clockwise one.
    DatiVerifica antiorario = GoodCheck();
    const double ax[] = {0, 30, 30, 0}, ay[] = {0, 0, 50, 50};
    antiorario.NVerticiSez1 = 4;
    for (int i = 1; i <= 4; ++i) antiorario.XVerticiSez1[static_cast<std::size_t>(i)] = ax[i - 1], antiorario.YVerticiSez1[static_cast<std::size_t>(i)] = ay[i - 1];
    EXPECT_EQ(CalculationRefusal(antiorario), "");

    // A slab over the web that crosses itself is named as the cast in place;
    // the web under it is sound.
    DatiVerifica getto = GoodCheck();
    getto.AbilitaSezione2 = true;
    getto.NVerticiSez2 = 4;
    const double gx[] = {-20, -20, 50, 50}, gy[] = {50, 60, 50, 60};
    for (int i = 1; i <= 4; ++i) getto.XVerticiSez2[static_cast<std::size_t>(i)] = gx[i - 1], getto.YVerticiSez2[static_cast<std::size_t>(i)] = gy[i - 1];
    EXPECT_EQ(CalculationRefusal(getto),
              "Sezione getto in opera: contorno che si interseca nei lati 2-3 / 4-1. Calcolo non eseguibile.");
    getto.NVerticiSez2 = 0;
    EXPECT_EQ(CalculationRefusal(getto), "");
}

}  // namespace
}  // namespace dorvan
