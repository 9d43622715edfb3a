#include "dorvan/engines/IntegrazioneSezione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "SupportoMotori.h"

namespace dorvan {
namespace {

using test::LeggeDaArchivio;

constexpr double FattoreCls = 0.83 * 0.85 / 1.5;
constexpr double FattoreAcciaio = 1 / 1.15;

struct Poligono {
    std::vector<double> u, v;
};

TFattoriMateriali Fattori(const test::LeggeArchivio& cls, const test::LeggeArchivio& acciaio) {
    return {0, FattoreCls, FattoreAcciaio, cls.EpsMin, cls.EpsMax, acciaio.EpsMin, acciaio.EpsMax};
}

TPianoDeformazione Piano(double vL, double vH, double eL, double eH) {
    TPianoDeformazione p{};
    p[1] = vL;
    p[2] = vH;
    p[3] = eL;
    p[4] = eH;
    return p;
}

// Clockwise rectangle with its closing point repeated.
Poligono RettangoloPoligono(double b, double h) { return {{0, 0, b, b, 0}, {0, h, h, 0, 0}}; }

struct Risultato {
    TRecordIntegrazione cls{}, acciaio{};
};

Risultato Integra(const Poligono& p, const TDynDblArr& leggeCls, const TDynDblArr& leggeAcciaio,
                  const TFattoriMateriali& f, TPianoDeformazione& piano, const std::vector<double>& ub = {},
                  const std::vector<double>& vb = {}, const std::vector<double>& ab = {}) {
    Risultato r;
    IntegraSezione(static_cast<int>(p.u.size()), p.u.data(), p.v.data(), static_cast<int>(ub.size()), ub.data(),
                   vb.data(), ab.data(), leggeCls, leggeAcciaio, f, piano, r.cls, r.acciaio);
    return r;
}

TEST(IntegrazioneSezione, UniformStrainOnTheConstantBranchGivesAreaTimesDesignStrength) {
    const auto c25 = LeggeDaArchivio(1, "C25/30");
    const auto b450 = LeggeDaArchivio(2, "B450");
    auto piano = Piano(0, 30, -0.003, -0.003);
    piano[8] = piano[9] = 77;  // the uniform path records no limits
    const auto r = Integra(RettangoloPoligono(20, 30), c25.Legge, b450.Legge, Fattori(c25, b450), piano);
    const double atteso = -20 * 30 * 3000 * FattoreCls;
    const double F = r.cls[3] + r.cls[6];
    EXPECT_NEAR(F, atteso, 1e-9 * std::fabs(atteso));
    EXPECT_NEAR((r.cls[1] + r.cls[4]) / F, 15.0, 1e-9);
    EXPECT_NEAR((r.cls[2] + r.cls[5]) / F, 10.0, 1e-9);
    EXPECT_EQ(piano[8], 77);
    EXPECT_EQ(piano[9], 77);
}

TEST(IntegrazioneSezione, ParabolaRectangleBlockMatchesItsClosedForm) {
    const auto c70 = LeggeDaArchivio(1, "C70/85");
    const auto b450 = LeggeDaArchivio(2, "B450");
    const double b = 20, x = 30, R = 8500, ecu = -0.0027, ec2 = -0.0024;
    auto piano = Piano(0, x, 0, ecu);
    const auto r = Integra(RettangoloPoligono(b, x), c70.Legge, b450.Legge, Fattori(c70, b450), piano);
    const double F = -b * x * R * FattoreCls * (1 - ec2 / (3 * ecu));
    EXPECT_NEAR(F, -1687974, 1);
    // Resultant height: parabola up to a = x ec2 / ecu, constant above.
    const double a = x * ec2 / ecu;
    const double vBar = (5 * a * a / 12 + (x * x - a * a) / 2) / (2 * a / 3 + x - a);
    EXPECT_NEAR(vBar, 18.509, 5e-4);
    EXPECT_NEAR(r.cls[3], F, 1e-6 * std::fabs(F));
    EXPECT_NEAR(r.cls[1] / r.cls[3], vBar, 1e-6 * vBar);
    EXPECT_NEAR(r.cls[2] / r.cls[3], b / 2, 1e-6);
    // The tension side of an archive concrete adds nothing.
    EXPECT_EQ(r.cls[6], 0.0);
    // Recorded concrete limits.
    EXPECT_EQ(piano[8], ecu);
    EXPECT_EQ(piano[9], 1.0);
}

// Independent integration: strips across v; each strip's extent from the
// crossings of the polygon (paired in order, so seam edges cancel) and the
// stress at its middle from the law read directly.
double StressLegge(const TDynDblArr& legge, double eps, double lo, double hi, double fattore) {
    const int P = static_cast<int>(legge[1]);
    std::size_t i = static_cast<std::size_t>(P) + 2;
    for (int k = 1; k <= P; ++k) {
        const int n = static_cast<int>(legge[static_cast<std::size_t>(k) + 1]);
        const double L = std::max(legge[i], lo), M = std::min(legge[i + static_cast<std::size_t>(n) + 1], hi);
        if (L <= eps && eps < M) {
            double s = 0;
            for (int m = 0; m < n; ++m) s += legge[i + 1 + static_cast<std::size_t>(m)] * std::pow(eps, m);
            return fattore * s;
        }
        i += static_cast<std::size_t>(n) + 1;
    }
    return 0;
}

std::array<double, 7> IntegraStrisce(const Poligono& p, const TDynDblArr& legge, const TFattoriMateriali& f,
                                     const TPianoDeformazione& piano, int strisce) {
    std::array<double, 7> r{};
    const double vMin = *std::min_element(p.v.begin(), p.v.end());
    const double vMax = *std::max_element(p.v.begin(), p.v.end());
    std::vector<double> x;
    for (int lato = 0; lato < 2; ++lato) {
        const double a = lato == 0 ? 0.0 : std::min(vMin, 0.0), c = lato == 0 ? std::max(vMax, 0.0) : 0.0;
        const double h = (c - a) / strisce;
        for (int s = 0; s < strisce; ++s) {
            const double v = a + (s + 0.5) * h;
            x.clear();
            for (std::size_t i = 0; i + 1 < p.u.size(); ++i) {
                const double v1 = p.v[i], v2 = p.v[i + 1];
                if ((v1 <= v && v < v2) || (v2 <= v && v < v1))
                    x.push_back(p.u[i] + (p.u[i + 1] - p.u[i]) * (v - v1) / (v2 - v1));
            }
            std::sort(x.begin(), x.end());
            double w = 0, m = 0;
            for (std::size_t k = 0; k + 1 < x.size(); k += 2) {
                w += x[k + 1] - x[k];
                m += (x[k + 1] * x[k + 1] - x[k] * x[k]) / 2;
            }
            const double eps = piano[4] + (piano[3] - piano[4]) / (piano[1] - piano[2]) * (v - piano[2]);
            const double sigma = StressLegge(legge, eps, f[3], f[4], f[1]);
            const int base = lato == 0 ? 1 : 4;
            r[static_cast<std::size_t>(base)] += sigma * w * h * v;
            r[static_cast<std::size_t>(base) + 1] += sigma * m * h;
            r[static_cast<std::size_t>(base) + 2] += sigma * w * h;
        }
    }
    return r;
}

Poligono Ruota(const Poligono& p, double angolo, double du, double dv) {
    Poligono q;
    const double c = std::cos(angolo), s = std::sin(angolo);
    for (std::size_t i = 0; i < p.u.size(); ++i) {
        q.u.push_back(p.u[i] * c - p.v[i] * s + du);
        q.v.push_back(p.u[i] * s + p.v[i] * c + dv);
    }
    return q;
}

TEST(IntegrazioneSezione, ExactIntegrationAgreesWithAFineStripSumOnAwkwardOutlines) {
    // Clockwise outlines (y up), closing point repeated.
    const Poligono T{{0, 0, 60, 60, 40, 40, 20, 20, 0}, {40, 50, 50, 40, 40, 0, 0, 40, 40}};
    const Poligono triangolo{{0, 15, 30, 0}, {0, 35, 0, 0}};
    // L section with a rectangular hole (anticlockwise) joined by a seam from
    // (0,0) to (5,5), run in both directions.
    const Poligono L{{0, 0, 15, 15, 40, 40, 0, 5, 10, 10, 5, 5, 0},
                     {0, 50, 50, 15, 15, 0, 0, 5, 5, 10, 10, 5, 0}};
    struct Caso {
        const char* nome;
        Poligono p;
    };
    const Caso casi[] = {{"T", T}, {"triangle", triangolo}, {"L with hole", L}};
    const auto c30 = LeggeDaArchivio(1, "C30/37");
    const auto c90 = LeggeDaArchivio(1, "C90/105");
    const auto b450 = LeggeDaArchivio(2, "B450");
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> uni(0, 1);
    for (const auto& caso : casi) {
        for (int prova = 0; prova < 6; ++prova) {
            SCOPED_TRACE(std::string(caso.nome) + " plane " + std::to_string(prova));
            const Poligono p = Ruota(caso.p, 2 * std::numbers::pi * uni(gen), 0, 0);
            const double vMin = *std::min_element(p.v.begin(), p.v.end());
            const double vMax = *std::max_element(p.v.begin(), p.v.end());
            // Neutral axis inside the outline; top strain on the law's range.
            const double y0 = vMin + (0.15 + 0.7 * uni(gen)) * (vMax - vMin);
            Poligono q = p;
            for (auto& v : q.v) v -= y0;
            const bool acciaio = prova % 3 == 2;  // a steel as the cast: tension on both sides
            const auto& legge = acciaio ? b450 : (prova % 3 == 0 ? c30 : c90);
            double eTop = acciaio ? -0.008 * uni(gen) - 0.001 : -0.0025 * uni(gen) - 0.0001;
            double eBottom = eTop * (vMin - y0) / (vMax - y0);  // zero strain on v = 0
            if (acciaio && eBottom > 0.009) {  // stay clear of the steel's end, where the stress jumps
                eTop *= 0.009 / eBottom;
                eBottom = 0.009;
            }
            auto piano = Piano(vMin - y0, vMax - y0, eBottom, eTop);
            const auto f = Fattori(legge, b450);
            const auto r = Integra(q, legge.Legge, b450.Legge, f, piano);
            const auto atteso = IntegraStrisce(q, legge.Legge, f, piano, 50000);
            const double scalaF = std::max(std::fabs(atteso[3]) + std::fabs(atteso[6]), 1.0);
            const double scalaM = scalaF * (vMax - vMin);
            for (int k : {3, 6}) EXPECT_NEAR(r.cls[k], atteso[k], 1e-5 * scalaF) << k;
            for (int k : {1, 2, 4, 5}) EXPECT_NEAR(r.cls[k], atteso[k], 1e-5 * scalaM) << k;
        }
    }
}

TEST(IntegrazioneSezione, SeamEdgesCancel) {
    // The L with its hole joined by a seam equals the L minus the hole.
    const Poligono conForo{{0, 0, 15, 15, 40, 40, 0, 5, 10, 10, 5, 5, 0},
                           {0, 50, 50, 15, 15, 0, 0, 5, 5, 10, 10, 5, 0}};
    const Poligono pieno{{0, 0, 15, 15, 40, 40, 0}, {0, 50, 50, 15, 15, 0, 0}};
    const Poligono foro{{5, 5, 10, 10, 5}, {5, 10, 10, 5, 5}};  // clockwise
    const auto c30 = LeggeDaArchivio(1, "C30/37");
    const auto b450 = LeggeDaArchivio(2, "B450");
    const auto f = Fattori(c30, b450);
    const auto conPiano = [](const Poligono& p) {
        Poligono q = p;
        for (auto& v : q.v) v -= 7.5;  // the axis runs through the hole
        return q;
    };
    auto piano = Piano(-7.5, 42.5, 0.0007, -0.0035);
    const auto a = Integra(conPiano(conForo), c30.Legge, b450.Legge, f, piano);
    const auto b = Integra(conPiano(pieno), c30.Legge, b450.Legge, f, piano);
    const auto c = Integra(conPiano(foro), c30.Legge, b450.Legge, f, piano);
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(a.cls[k], b.cls[k] - c.cls[k], 1e-7 * std::fabs(b.cls[3])) << k;
    EXPECT_LT(c.cls[3], 0.0);  // the hole holds compressed concrete
}

TEST(IntegrazioneSezione, BarsGoToTheirSideAndEndBreakpointsCarryNoStress) {
    const auto c25 = LeggeDaArchivio(1, "C25/30");
    const auto b450 = LeggeDaArchivio(2, "B450");
    const auto f = Fattori(c25, b450);
    // Strain 0.01 (the steel's last breakpoint) at v = 10, -0.01 at v = -10.
    auto piano = Piano(-10, 10, -0.01, 0.01);
    const std::vector<double> ub{1, 2, 3, 4}, vb{10, 5, 0, -5}, ab{1, 2, 3, 4};
    const auto r = Integra(Poligono{}, c25.Legge, b450.Legge, f, piano, ub, vb, ab);
    // Above: the bar at the end breakpoint carries nothing, the one at v = 5
    // (strain 0.005) has yielded in tension.
    const double s5 = 45000 * FattoreAcciaio;
    EXPECT_NEAR(r.acciaio[3], s5 * 2, 1e-6);
    EXPECT_NEAR(r.acciaio[1], s5 * 2 * 5, 1e-6);
    EXPECT_NEAR(r.acciaio[2], s5 * 2 * 2, 1e-6);
    // Below: the bar on v = 0 (no strain) and the one yielded in compression.
    EXPECT_NEAR(r.acciaio[6], -s5 * 4, 1e-6);
    EXPECT_NEAR(r.acciaio[4], -s5 * 4 * -5, 1e-6);
    EXPECT_NEAR(r.acciaio[5], -s5 * 4 * 4, 1e-6);
    EXPECT_EQ(piano[10], -0.01);
    EXPECT_EQ(piano[11], 0.01);

    // A bar on v = 0 that carries stress (uniform plane) counts below.
    auto uniforme = Piano(-1, 1, -0.001, -0.001);
    const auto r0 = Integra(Poligono{}, c25.Legge, b450.Legge, f, uniforme, {5}, {0}, {2});
    EXPECT_EQ(r0.acciaio[3], 0.0);
    EXPECT_NEAR(r0.acciaio[6], 2 * -0.001 * 20600000 * FattoreAcciaio, 1e-9);
    EXPECT_NEAR(r0.acciaio[5], 5 * r0.acciaio[6], 1e-9);
}

TEST(IntegrazioneSezione, LawEvaluationClipsToTheLimitsAndEndsOpen) {
    const auto b450 = LeggeDaArchivio(2, "B450");
    // A steel as a cast: concrete limits +-0.01 from the factors.
    TFattoriMateriali f{0, 0.5, 1.0, -0.01, 0.01, -0.01, 0.01};
    auto piano = Piano(-1, 0.01, -1, 0.01);  // strain equals v, exactly at v = 0.01
    piano[12] = 0;
    EXPECT_EQ(TensioneLegame(b450.Legge, f, piano, 0.01), 0.0);         // end of the last piece
    EXPECT_EQ(TensioneLegame(b450.Legge, f, piano, 0.0100001), 0.0);    // beyond every piece
    EXPECT_NEAR(TensioneLegame(b450.Legge, f, piano, 0.00999), 22500, 1e-9);
    EXPECT_NEAR(TensioneLegame(b450.Legge, f, piano, -0.01), -22500, 1e-9);  // start included
    EXPECT_NEAR(TensioneLegame(b450.Legge, f, piano, 0.001), 0.5 * 20600, 1e-9);
    // Narrower limits cut the law; the concrete selector records nothing.
    f[3] = -0.001;
    piano[10] = piano[11] = 5;
    EXPECT_EQ(TensioneLegame(b450.Legge, f, piano, -0.002), 0.0);
    EXPECT_EQ(piano[10], 5);
    // The steel selector records its clipped limits whatever the strain.
    piano[12] = 1;
    f[5] = -0.005;
    EXPECT_EQ(TensioneLegame(b450.Legge, f, piano, 0.5), 0.0);
    EXPECT_EQ(piano[10], -0.005);
    EXPECT_EQ(piano[11], 0.01);
    // A law without pieces gives 0.
    EXPECT_EQ(TensioneLegame(TDynDblArr{0, 0, 0}, f, piano, 0.001), 0.0);
}

TEST(IntegrazioneSezione, SplitInsertsCrossingsAndKeepsAxisPointsInBothParts) {
    const std::vector<PuntoUV> contorno{{0, -1}, {0, 0}, {2, 2}, {4, -2}};
    std::vector<PuntoUV> a, b;
    DividiPoligono(contorno, a, b);
    // (0,0) on the axis in both parts, (3,0) the crossing of (2,2)-(4,-2).
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].u, 0);
    EXPECT_EQ(a[1].u, 2);
    EXPECT_EQ(a[2].u, 3);
    EXPECT_EQ(a[2].v, 0);
    EXPECT_EQ(a[3].u, a[0].u);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[0].v, -1);
    EXPECT_EQ(b[1].v, 0);
    EXPECT_EQ(b[2].u, 3);
    EXPECT_EQ(b[3].u, 4);
    EXPECT_EQ(b[4].v, -1);
    std::vector<PuntoUV> vuotaA, vuotaB;
    DividiPoligono({}, vuotaA, vuotaB);
    EXPECT_TRUE(vuotaA.empty());
    EXPECT_TRUE(vuotaB.empty());
}

TEST(IntegrazioneSezione, SignedTrapezoidsAddUpToTheAreaOfEachPart) {
    // Uniform stress 1 through a one-piece constant law: each record's force
    // is the area of its part, for a clockwise outline cut by the axis.
    const TDynDblArr uno{0, 1, 1, -1, 1, 1};
    TFattoriMateriali f{0, 1, 1, -1, 1, -1, 1};
    auto piano = Piano(-1, 1, 0.5, 0.5);
    const Poligono triangolo{{0, 15, 30, 0}, {-10, 25, -10, -10}};
    const auto r = Integra(triangolo, uno, uno, f, piano);
    // Above v = 0: a triangle of height 25 and base 30 x 25 / 35.
    const double base = 30.0 * 25 / 35;
    EXPECT_NEAR(r.cls[3], base * 25 / 2, 1e-9);
    EXPECT_NEAR(r.cls[6], 30 * 35 / 2.0 - base * 25 / 2, 1e-9);
    // Anticlockwise gives the opposite sign.
    const Poligono rovescio{{0, 30, 15, 0}, {-10, -10, 25, -10}};
    const auto s = Integra(rovescio, uno, uno, f, piano);
    EXPECT_NEAR(s.cls[3], -r.cls[3], 1e-9);
    // The same with a gradient (exact path): stress 1 on the whole range.
    auto inclinato = Piano(-10, 25, -0.5, 0.5);
    const auto t = Integra(triangolo, uno, uno, f, inclinato);
    EXPECT_NEAR(t.cls[3], r.cls[3], 1e-9);
    EXPECT_NEAR(t.cls[6], r.cls[6], 1e-9);
    EXPECT_NEAR(t.cls[1] / t.cls[3], 25.0 / 3, 1e-9);
}

}  // namespace
}  // namespace dorvan
