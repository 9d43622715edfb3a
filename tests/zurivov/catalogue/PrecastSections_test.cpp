// The shipped precast archive: outlines and properties against hand formulas,
// shear and torsion data against their closed forms, strand holes inside the
// concrete with their cover, and the round trip through the archive reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <string>

#include "sections/ZurivovArchivi.h"
#include "sections/ZurivovForme.h"
#include "tests/foundation/Supporto.h"
#include "zurivov/catalogue/PrecastSections.h"

namespace zurivov::catalogue {
namespace {

using sections::PrecastArchiveSection;
using suite::test::CartellaTemporanea;

const PrecastArchiveSection& Find(const sections::PrecastArchive& a, const std::string& nome) {
    for (const auto& g : a.Groups)
        for (const auto& t : g.Types)
            for (const auto& s : t.Sections)
                if (s.Name == nome) return s;
    throw std::out_of_range(nome);
}

template <class F>
void ForEachSection(const sections::PrecastArchive& a, F f) {
    for (std::size_t g = 1; g < a.Groups.size(); ++g)
        for (std::size_t t = 1; t < a.Groups[g].Types.size(); ++t)
            for (std::size_t k = 1; k < a.Groups[g].Types[t].Sections.size(); ++k) f(a.Groups[g].Types[t].Sections[k]);
}

double Distance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

bool Inside(const sections::PrecastOutline& o, double x, double y) {
    bool dentro = false;
    const std::size_t n = o.X.size() - 1;
    for (std::size_t i = 1, j = n; i <= n; j = i++)
        if ((o.Y[i] > y) != (o.Y[j] > y) && x < (o.X[j] - o.X[i]) * (y - o.Y[i]) / (o.Y[j] - o.Y[i]) + o.X[i])
            dentro = !dentro;
    return dentro;
}

double Cover(const sections::PrecastOutline& o, double x, double y) {
    double d = 1e30;
    const std::size_t n = o.X.size() - 1;
    for (std::size_t i = 1, j = n; i <= n; j = i++) d = std::min(d, Distance(x, y, o.X[j], o.Y[j], o.X[i], o.Y[i]));
    return d;
}

// Area and second moment of a stack of trapezoids, bottom to top: each with
// its height and its widths at the bottom and at the top.
struct Trapezoid {
    double h, bottom, top;
};
std::pair<double, double> Stack(std::initializer_list<Trapezoid> parti) {
    double A = 0, S = 0, I0 = 0, y = 0;
    for (const Trapezoid& p : parti) {
        const double a = (p.bottom + p.top) / 2 * p.h;
        const double yc = y + p.h * (p.bottom + 2 * p.top) / (3 * (p.bottom + p.top));
        const double ic = p.h * p.h * p.h * (p.bottom * p.bottom + 4 * p.bottom * p.top + p.top * p.top) /
                          (36 * (p.bottom + p.top));
        A += a;
        S += a * yc;
        I0 += ic + a * yc * yc;
        y += p.h;
    }
    return {A, I0 - S * S / A};
}

TEST(ShippedPrecastArchive, OutlinesHaveTheAreaAndSecondMomentOfTheirDimensions) {
    const sections::PrecastArchive a = PrecastArchive();
    struct Caso {
        const char* name;
        std::pair<double, double> atteso;
    };
    const Caso casi[] = {
        {"Rettangolare 40x80", {3200, 40.0 * 80 * 80 * 80 / 12}},
        // top flange 50x10 on a 5 cm haunch, 14 cm web, bottom flange 50x15 under an 8 cm haunch
        {"I h=100", Stack({{15, 50, 50}, {8, 50, 14}, {62, 14, 14}, {5, 14, 50}, {10, 50, 50}})},
        {"T rovescia h=60", Stack({{25, 70, 70}, {35, 35, 35}})},
        // two 55 cm webs from 11 to 16 cm under a 240x5 slab
        {"TT 240 h=60", Stack({{55, 22, 32}, {5, 240, 240}})},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.name);
        const PrecastArchiveSection& s = Find(a, c.name);
        EXPECT_NEAR(s.Span.A, c.atteso.first, 1e-9 * c.atteso.first);
        EXPECT_NEAR(s.Span.Jx, c.atteso.second, 1e-9 * c.atteso.second);
        EXPECT_NEAR(s.Span.Xg, 0, 1e-12);
    }
    // U girder 100: 110 wide at the bottom, 150 at the top, 12 cm walls, 14 cm slab.
    const PrecastArchiveSection& u = Find(a, "U h=100");
    const double vuoto = (150 - 24 + 110 - 24 + 40 * 14 / 100.0) / 2 * (100 - 14);
    EXPECT_NEAR(u.Span.A, (110 + 150) / 2.0 * 100 - vuoto, 1e-9 * u.Span.A);
    EXPECT_DOUBLE_EQ(u.Span.H, 100);
    EXPECT_DOUBLE_EQ(u.Span.B, 150);
}

// EC2's thin-walled equivalent of a solid rectangle: teff = A/u, and Ak, uk on
// the line teff/2 inside; Ct half the torsion constant.
TEST(ShippedPrecastArchive, RectangleCarriesTheClosedFormsOfShearAndTorsion) {
    const sections::PrecastArchive a = PrecastArchive();
    for (const auto& [nome, b, h] : {std::tuple{"Rettangolare 30x60", 30.0, 60.0}, std::tuple{"Rettangolare 50x120", 50.0, 120.0}}) {
        SCOPED_TRACE(nome);
        const PrecastArchiveSection& s = Find(a, nome);
        const double t = b * h / (2 * (b + h));
        EXPECT_NEAR(s.Dati.DatiMaschera[1], (b - t) * (h - t), 1e-9 * b * h);
        EXPECT_DOUBLE_EQ(s.Dati.DatiMaschera[2], b);
        EXPECT_DOUBLE_EQ(s.Dati.DatiMaschera[3], 1);
        EXPECT_NEAR(s.Dati.DatiMaschera[4], t, 1e-12 * t);
        EXPECT_NEAR(s.Dati.DatiMaschera[5], 2 * (b + h - 2 * t), 1e-9 * h);
        EXPECT_EQ(s.EndFlag, 1);
        // Saint-Venant's series for a rectangle, b the shorter side.
        double serie = 0;
        for (int n = 1; n < 200; n += 2) serie += std::tanh(n * std::numbers::pi * h / (2 * b)) / std::pow(n, 5);
        const double jt = b * b * b * h / 3 * (1 - 192 * b / (std::pow(std::numbers::pi, 5) * h) * serie);
        EXPECT_NEAR(s.Span.Ct, jt / 2, 0.01 * jt / 2);
    }
}

// The I girders' end sections are solid: the web as wide as the bottom
// flange, with the same vertex count and their own data.
TEST(ShippedPrecastArchive, IGirdersHaveASolidEndSection) {
    const sections::PrecastArchive a = PrecastArchive();
    const PrecastArchiveSection& s = Find(a, "I h=100");
    ASSERT_EQ(s.EndFlag, 2);
    ASSERT_EQ(s.End.X.size(), s.Span.X.size());
    EXPECT_NEAR(s.End.A, Stack({{15, 50, 50}, {80, 50, 50}, {5, 50, 50}}).first, 1e-9 * s.End.A);
    EXPECT_DOUBLE_EQ(s.Dati.DatiMaschera[2], 14);
    EXPECT_DOUBLE_EQ(s.Dati.DatiMaschera[7], 50);
    EXPECT_GT(s.End.Ct, s.Span.Ct);
}

// Every section has a template; every hole lies in the concrete of the span
// and of the end section with 4 cm from each face, on the 5 cm grid, within
// the template's limits of levels and holes.
TEST(ShippedPrecastArchive, EveryStrandHoleLiesInTheConcreteWithItsCover) {
    const sections::PrecastArchive a = PrecastArchive();
    int sezioni = 0;
    ForEachSection(a, [&](const PrecastArchiveSection& s) {
        SCOPED_TRACE(s.Name);
        ++sezioni;
        const auto& d = s.Dati;
        ASSERT_GE(d.NLivelliMaschera, 1);
        EXPECT_LE(d.NLivelliMaschera, 25);
        EXPECT_EQ(d.ChiusuraMaschera, 2);  // 1/2" strands
        for (int k = 1; k <= d.NLivelliMaschera; ++k) {
            EXPECT_GE(d.NForiLivello[k], 1);
            EXPECT_LE(d.NForiLivello[k], 40);
            if (k > 1) {
                EXPECT_GT(d.YLivello[k], d.YLivello[k - 1]);
            }
            for (int h = 1; h <= d.NForiLivello[k]; ++h) {
                const double x = d.XForo[k][h], y = d.YLivello[k];
                EXPECT_DOUBLE_EQ(std::remainder(x, 5.0), 0.0) << x;
                EXPECT_TRUE(Inside(s.Span, x, y)) << x << " " << y;
                EXPECT_GE(Cover(s.Span, x, y), 4 - 1e-9) << x << " " << y;
                if (s.EndFlag == 2) {
                    EXPECT_TRUE(Inside(s.End, x, y) && Cover(s.End, x, y) >= 4 - 1e-9);
                }
            }
        }
    });
    EXPECT_EQ(sezioni, 18 + 7 + 6 + 5 + 5);
    // A 30 cm rectangle takes five holes a row, from -10 to 10; a double T one
    // hole in the middle of each web.
    const auto& r = Find(a, "Rettangolare 30x60").Dati;
    EXPECT_EQ(r.XForo[1], (std::vector<double>{0, -10, -5, 0, 5, 10}));
    const auto& tt = Find(a, "TT 240 h=60").Dati;
    EXPECT_EQ(tt.XForo[1], (std::vector<double>{0, -60, 60}));
}

// Written, read and written again gives the same bytes, and what the reader
// finds is the archive written, to the 15 digits of the file's reals.
TEST(ShippedPrecastArchive, RoundTripThroughTheArchiveReader) {
    CartellaTemporanea cartella;
    const sections::PrecastArchive a = PrecastArchive();
    WritePrecastArchive("ZURIVOV.CAP", a);
    sections::PrecastArchive letto;
    ASSERT_EQ(sections::LeggiArchivioCAP("", letto), sections::ArchiveStatus::Read);
    WritePrecastArchive("again.cap", letto);
    EXPECT_EQ(suite::test::LeggiFile("again.cap"), suite::test::LeggiFile("ZURIVOV.CAP"));

    const auto vicini = [](const std::vector<double>& p, const std::vector<double>& q) {
        if (p.size() != q.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (std::abs(p[i] - q[i]) > 1e-13 * std::max(1.0, std::abs(p[i]))) return false;
        return true;
    };
    ASSERT_EQ(letto.Groups.size(), a.Groups.size());
    for (std::size_t g = 1; g < a.Groups.size(); ++g) {
        EXPECT_EQ(letto.Groups[g].Name, a.Groups[g].Name);
        ASSERT_EQ(letto.Groups[g].Types.size(), a.Groups[g].Types.size());
        for (std::size_t t = 1; t < a.Groups[g].Types.size(); ++t) {
            EXPECT_EQ(letto.Groups[g].Types[t].Name, a.Groups[g].Types[t].Name);
            ASSERT_EQ(letto.Groups[g].Types[t].Sections.size(), a.Groups[g].Types[t].Sections.size());
            for (std::size_t k = 1; k < a.Groups[g].Types[t].Sections.size(); ++k) {
                const PrecastArchiveSection& x = a.Groups[g].Types[t].Sections[k];
                const PrecastArchiveSection& y = letto.Groups[g].Types[t].Sections[k];
                SCOPED_TRACE(x.Name);
                EXPECT_EQ(y.Name, x.Name);
                EXPECT_EQ(y.EndFlag, x.EndFlag);
                EXPECT_EQ(y.VertexCount, x.VertexCount);
                for (const auto& [p, q] : {std::pair{&x.Span, &y.Span}, std::pair{&x.End, &y.End}}) {
                    EXPECT_TRUE(vicini(q->X, p->X));
                    EXPECT_TRUE(vicini(q->Y, p->Y));
                    EXPECT_TRUE(vicini({q->H, q->B, q->Xg, q->Yg, q->A, q->Jx, q->Ct},
                                       {p->H, p->B, p->Xg, p->Yg, p->A, p->Jx, p->Ct}));
                    EXPECT_EQ(q->Dimensions.size(), p->Dimensions.size());
                }
                EXPECT_TRUE(vicini({y.Dati.DatiMaschera.begin(), y.Dati.DatiMaschera.end()},
                                   {x.Dati.DatiMaschera.begin(), x.Dati.DatiMaschera.end()}));
                EXPECT_EQ(y.Dati.NLivelliMaschera, x.Dati.NLivelliMaschera);
                EXPECT_EQ(y.Dati.NForiLivello, x.Dati.NForiLivello);
                EXPECT_EQ(y.Dati.YLivello, x.Dati.YLivello);
                EXPECT_EQ(y.Dati.XForo, x.Dati.XForo);
                EXPECT_EQ(y.Dati.ChiusuraMaschera, x.Dati.ChiusuraMaschera);
                EXPECT_EQ(y.ExtraText, x.ExtraText);
                EXPECT_EQ(y.Notes.size(), 1u);
            }
        }
    }
}

}  // namespace
}  // namespace zurivov::catalogue
