#include "sections/ZurivovForme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sections_helpers.h"

namespace sections {
namespace {

constexpr double pi = std::numbers::pi;

// A section made of rectangles side by side or stacked, for the closed forms.
struct Rect {
    double b, h, xc, yc;
};

struct Closed {
    double A, xG, yG, Ix;
};

Closed OfRectangles(std::initializer_list<Rect> parts) {
    Closed c{};
    double sx = 0, sy = 0;
    for (const Rect& r : parts) {
        c.A += r.b * r.h;
        sx += r.b * r.h * r.yc;
        sy += r.b * r.h * r.xc;
    }
    c.yG = sx / c.A;
    c.xG = sy / c.A;
    for (const Rect& r : parts) c.Ix += r.b * r.h * r.h * r.h / 12 + r.b * r.h * std::pow(r.yc - c.yG, 2);
    return c;
}

// Torsion constant of a rectangle from the textbook series of St-Venant's
// solution: J = c d^3 / 3 (1 - 192 d / (pi^5 c) sum over odd n of tanh(n pi c / 2d) / n^5).
double StVenantRectangle(double c, double d) {
    double sum = 0;
    for (int n = 1; n < 200; n += 2) sum += std::tanh(n * pi * c / (2 * d)) / std::pow(n, 5);
    return c * d * d * d / 3 * (1 - 192 * d / (std::pow(pi, 5) * c) * sum);
}

void ExpectProperties(const ActiveSection& s, const Closed& c, const char* name) {
    EXPECT_NEAR(s.AreaSezione, c.A, 1e-9 * c.A) << name;
    EXPECT_NEAR(s.XBaricentro, c.xG, 1e-9 * std::sqrt(c.A)) << name;
    EXPECT_NEAR(s.YBaricentro, c.yG, 1e-9 * std::sqrt(c.A)) << name;
    EXPECT_NEAR(s.InerziaX, c.Ix, 1e-9 * c.Ix) << name;
    EXPECT_DOUBLE_EQ(s.Ct, s.InerziaTorsionale / 2) << name;
}

std::vector<DimensionLine> Dims(std::initializer_list<DimensionLine> d) {
    std::vector<DimensionLine> v{{}};
    v.insert(v.end(), d);
    return v;
}

TEST(CoeffTorsioneRettangolo, FollowsItsApproximationAndTheStVenantTable) {
    // The approximation itself, from its closed form.
    EXPECT_NEAR(CoeffTorsioneRettangolo(1), 1 / 7.12, 1e-12);
    EXPECT_NEAR(CoeffTorsioneRettangolo(1), 0.140449, 5e-7);
    EXPECT_NEAR(CoeffTorsioneRettangolo(2), 0.228717, 5e-7);
    EXPECT_NEAR(CoeffTorsioneRettangolo(1e6), 1.0 / 3, 1e-6);
    // The classic St-Venant coefficients (Timoshenko & Goodier, table of k1).
    struct Case {
        double r, k;
    };
    const Case table[] = {{1, 0.141}, {1.5, 0.196}, {2, 0.229}, {2.5, 0.249},
                          {3, 0.263}, {4, 0.281},   {5, 0.291}, {10, 0.312}};
    for (const Case& c : table) {
        EXPECT_NEAR(CoeffTorsioneRettangolo(c.r), c.k, 0.005 * c.k) << "r = " << c.r;
        EXPECT_NEAR(CoeffTorsioneRettangolo(c.r), StVenantRectangle(c.r, 1) / c.r, 0.005 * c.k) << c.r;
    }
}

TEST(InerziaTorsionaleRettangolo, IsSymmetricAndZeroForADegenerateSide) {
    EXPECT_NEAR(InerziaTorsionaleRettangolo(30, 60), 370521.0, 0.05);
    EXPECT_DOUBLE_EQ(InerziaTorsionaleRettangolo(60, 30), InerziaTorsionaleRettangolo(30, 60));
    EXPECT_EQ(InerziaTorsionaleRettangolo(0, 60), 0);
    EXPECT_EQ(InerziaTorsionaleRettangolo(-5, 60), 0);
    EXPECT_EQ(InerziaTorsionaleRettangolo(60, -5), 0);
}

TEST(GeneraRettangolo, Rectangle30x60) {
    ActiveSection s;
    s.NomeSezione = "kept";
    s.ParametriSezione[12] = 1;
    GeneraRettangolo(s, 30, 60);
    ExpectProperties(s, OfRectangles({{30, 60, 0, 30}}), "rectangle");
    const double k2 = 1 / ((3.56 - 0.56 / 9) * 1.25);  // s = 1/3, 1 + 1/r^2 = 5/4
    EXPECT_NEAR(s.InerziaTorsionale, k2 * 60 * 30 * 30 * 30, 1e-6);
    EXPECT_NEAR(s.InerziaTorsionale, 370521.0, 0.05);
    EXPECT_NEAR(s.Ct, 185260.5, 0.05);
    EXPECT_DOUBLE_EQ(s.AltezzaSezione, 60);
    EXPECT_DOUBLE_EQ(s.LarghezzaSezione, 30);
    EXPECT_EQ(s.NVerticiSezione, 4);
    EXPECT_EQ(s.ParametriSezione[9], 5);
    EXPECT_EQ(s.ParametriSezione[12], 1);  // generators never touch it
    EXPECT_EQ(s.NomeSezione, "kept");
    const double z = std::hypot(30, 60) / 6;
    test::ExpectDimensionLines(s.Dimensions(), Dims({{2, 3, 2, z}, {1, 2, 2, z}}), "rectangle");
    EXPECT_NEAR(z, 11.1803, 1e-4);
}

TEST(GeneraRettangoloLegno, ClearsTheNameAndTakesTheWoodMaterial) {
    ActiveSection s;
    s.NomeSezione = "old";
    GeneraRettangoloLegno(s, 12, 24, suite::Materiale{110000, 0.3, 6e-6, 5e-6});
    EXPECT_EQ(s.NomeSezione, "");
    EXPECT_DOUBLE_EQ(s.ModuloElastico, 110000);
    EXPECT_DOUBLE_EQ(s.CoeffPoisson, 0.3);
    EXPECT_DOUBLE_EQ(s.PesoSpecifico, 6e-6);
    EXPECT_DOUBLE_EQ(s.DilatazioneTermica, 5e-6);
    ExpectProperties(s, OfRectangles({{12, 24, 0, 12}}), "wood");
}

TEST(GeneraSezioneT, T100x20x80x15) {
    ActiveSection s;
    s.NomeSezione = "old";
    GeneraSezioneT(s, 100, 20, 80, 15);
    const Closed c = OfRectangles({{100, 15, 0, 72.5}, {20, 65, 0, 32.5}});
    ExpectProperties(s, c, "T");
    EXPECT_NEAR(s.AreaSezione, 2800, 1e-9);
    EXPECT_NEAR(s.YBaricentro, 53.92857, 5e-6);
    EXPECT_NEAR(s.InerziaX, 1600119.05, 5e-3);
    // Whole web plus flange outstands beats whole flange plus web below it.
    const double webFirst = StVenantRectangle(80, 20) + StVenantRectangle(80, 15);
    const double flangeFirst = StVenantRectangle(100, 15) + StVenantRectangle(65, 20);
    ASSERT_GT(webFirst, flangeFirst);
    EXPECT_NEAR(s.InerziaTorsionale, webFirst, 0.005 * webFirst);
    EXPECT_NEAR(s.InerziaTorsionale, 258448.35, 0.05);
    EXPECT_NEAR(InerziaTorsionaleRettangolo(100, 15) + InerziaTorsionaleRettangolo(20, 65), 241023.0, 0.05);
    EXPECT_EQ(s.NomeSezione, "");
    const double z = std::hypot(100, 80) / 6;
    test::ExpectDimensionLines(s.Dimensions(), Dims({{1, 8, 2, -1.5 * z}, {4, 5, 2, z}, {6, 5, 2, -1.5 * z}, {1, 4, 1, z + 40}}), "T");
    test::ExpectDimensionLines(s.Dimensions(), Dims({{1, 8, 2, -32.0156}, {4, 5, 2, 21.3437}, {6, 5, 2, -32.0156}, {1, 4, 1, 61.3437}}),
                     "T literal");
}

TEST(GeneraSezioneTRovescia, InvertedTAndAFlangeNarrowerThanTheWeb) {
    ActiveSection s;
    GeneraSezioneTRovescia(s, 20, 100, 80, 15);
    ExpectProperties(s, OfRectangles({{100, 15, 0, 7.5}, {20, 65, 0, 47.5}}), "inverted T");
    EXPECT_NEAR(s.YBaricentro, 80 - 53.92857142857, 1e-9);
    // Narrow "flange": the outstands count nothing, the web over the full height does.
    GeneraSezioneTRovescia(s, 40, 30, 80, 15);
    EXPECT_NEAR(s.InerziaTorsionale,
                std::max(InerziaTorsionaleRettangolo(40, 80), InerziaTorsionaleRettangolo(40, 65) +
                                                                  InerziaTorsionaleRettangolo(30, 15)),
                1e-6);
    const double z = std::hypot(40, 80) / 6;
    test::ExpectDimensionLines(s.Dimensions(), Dims({{1, 8, 2, -1.5 * z}, {4, 5, 2, z}, {8, 7, 2, -1.5 * z}, {1, 4, 1, z}}),
                     "inverted T");
}

TEST(GeneraSezioneDoppioT, UnequalFlangesAndOutstands) {
    struct Case {
        const char* name;
        double a1, bw, a2, c1, c2, t1, hw, t2;
    };
    const Case cases[] = {
        {"symmetric", 40, 20, 40, 20, 20, 15, 70, 20},
        {"asymmetric", 30, 12, 10, 5, 25, 10, 60, 18},
        {"bottom wider on the left", 5, 12, 10, 30, 25, 10, 60, 18},
    };
    for (const Case& c : cases) {
        ActiveSection s;
        GeneraSezioneDoppioT(s, c.a1, c.bw, c.a2, c.c1, c.c2, c.t1, c.hw, c.t2);
        const double u = c.bw / 2;
        const Closed expected = OfRectangles({
            {c.c1 + c.bw + c.c2, c.t2, (c.c2 - c.c1) / 2, c.t2 / 2},
            {c.bw, c.hw, 0, c.t2 + c.hw / 2},
            {c.a1 + c.bw + c.a2, c.t1, (c.a2 - c.a1) / 2, c.t2 + c.hw + c.t1 / 2},
        });
        ExpectProperties(s, expected, c.name);
        EXPECT_EQ(s.NVerticiSezione, 12) << c.name;
        EXPECT_DOUBLE_EQ(s.XSezione[6], -(u + c.a1)) << c.name;
        EXPECT_DOUBLE_EQ(s.LarghezzaSezione, std::max(u + c.a2, u + c.c2) + std::max(u + c.a1, u + c.c1))
            << c.name;
        EXPECT_NEAR(s.InerziaTorsionale,
                    InerziaTorsionaleRettangolo(c.a1 + c.bw + c.a2, c.t1) +
                        InerziaTorsionaleRettangolo(c.c1 + c.bw + c.c2, c.t2) +
                        InerziaTorsionaleRettangolo(c.bw, c.hw),
                    1e-6)
            << c.name;
        const double h = c.t1 + c.hw + c.t2;
        const double z = std::hypot(std::max(c.a1, c.c1) + c.bw + std::max(c.a2, c.c2), h) / 6;
        test::ExpectDimensionLines(s.Dimensions(),
                         Dims({{6, 7, 2, z},
                               {3, 10, 2, -1.5 * z - c.t2},
                               {1, 6, 1, c.c1 > c.a1 ? z : z + c.a1 - c.c1},
                               {8, 7, 2, -1.5 * z},
                               {12, 11, 2, -1.5 * z}}),
                         c.name);
    }
}

TEST(GeneraSezioneScatolare, Box131x97WithA43x61Hole) {
    ActiveSection s;
    GeneraSezioneScatolare(s, 131, 43, 97, 61);
    EXPECT_EQ(s.NVerticiSezione, 10);
    EXPECT_NEAR(s.AreaSezione, 131.0 * 97 - 43.0 * 61, 1e-9);
    EXPECT_NEAR(s.AreaSezione, 10084, 1e-9);
    EXPECT_NEAR(s.YBaricentro, 48.5, 1e-9);
    EXPECT_NEAR(s.InerziaX, (131 * std::pow(97, 3) - 43 * std::pow(61, 3)) / 12, 1e-6);
    // Bredt: J = 4 Am^2 / (closed integral of ds / t) along the walls' mid-lines.
    const double bm = 87, hm = 79, tw = 44, tf = 18;
    const double bredt = 4 * std::pow(bm * hm, 2) / (2 * bm / tf + 2 * hm / tw);
    EXPECT_NEAR(s.InerziaTorsionale, bredt, 1e-6);
    EXPECT_NEAR(s.InerziaTorsionale, 14252418.3, 0.05);
    const double z = std::hypot(131, 97) / 6;
    test::ExpectDimensionLines(s.Dimensions(), Dims({{1, 2, 2, z}, {2, 3, 2, z}, {6, 7, 2, -0.7 * z - 18}, {7, 8, 2, -0.7 * z - 44}}),
                     "box");
}

TEST(GeneraSezioneCircolare, InscribedPolygonFromTheTop) {
    struct Case {
        int n;
        int opposite;
    };
    const Case cases[] = {{8, 5}, {5, 3}, {7, 5}, {6, 4}, {36, 19}};
    for (const Case& c : cases) {
        ActiveSection s;
        s.NomeSezione = "kept";
        GeneraSezioneCircolare(s, c.n, 50);
        const double a = 2 * pi / c.n, r = 25;
        EXPECT_EQ(s.NVerticiSezione, c.n);
        EXPECT_EQ(s.ParametriSezione[2], c.n);
        EXPECT_EQ(s.ParametriSezione[9], c.n + 1);
        EXPECT_NEAR(s.AreaSezione, c.n * r * r * std::sin(a) / 2, 1e-9) << c.n;
        // A regular polygon's second moment is the same about every centroidal axis.
        EXPECT_NEAR(s.InerziaX, c.n * std::pow(r, 4) * std::sin(a) * (2 + std::cos(a)) / 24, 1e-6) << c.n;
        EXPECT_NEAR(s.YBaricentro, 0, 1e-9);
        EXPECT_NEAR(s.InerziaTorsionale, pi * std::pow(50, 4) / 32, 1e-6);
        EXPECT_EQ(s.NomeSezione, "kept");
        test::ExpectDimensionLines(s.Dimensions(), Dims({{c.opposite, 1, 1, 25 + 50.0 / 6 + s.XSezione[c.opposite]}}), "circle");
    }
    ActiveSection s;
    GeneraSezioneCircolare(s, 8, 50);
    EXPECT_NEAR(s.AreaSezione, 1767.7670, 5e-5);
    EXPECT_NEAR(s.InerziaTorsionale, 613592.3, 0.05);
    EXPECT_NEAR(s.XSezione[1], 0, 1e-12);
    EXPECT_NEAR(s.YSezione[1], 25, 1e-12);
    EXPECT_NEAR(s.XSezione[3], 25, 1e-12);
    EXPECT_NEAR(s.YSezione[3], 0, 1e-12);
}

TEST(GeneraSezioneAnulare, RingOfSevenSides) {
    ActiveSection s;
    GeneraSezioneAnulare(s, 7, 30, 50);
    EXPECT_EQ(s.NVerticiSezione, 16);
    EXPECT_EQ(s.ParametriSezione[9], 17);
    EXPECT_EQ(s.ParametriSezione[1], 50);
    EXPECT_EQ(s.ParametriSezione[2], 30);
    EXPECT_EQ(s.ParametriSezione[3], 7);
    const double a = 2 * pi / 7;
    EXPECT_NEAR(s.AreaSezione, 7 * (25.0 * 25 - 15.0 * 15) * std::sin(a) / 2, 1e-9);
    EXPECT_NEAR(s.InerziaX, 7 * (std::pow(25, 4) - std::pow(15, 4)) * std::sin(a) * (2 + std::cos(a)) / 24, 1e-6);
    EXPECT_NEAR(s.InerziaTorsionale, pi * (std::pow(50, 4) - std::pow(30, 4)) / 32, 1e-6);
    EXPECT_DOUBLE_EQ(s.XSezione[8], s.XSezione[1]);
    EXPECT_DOUBLE_EQ(s.YSezione[16], s.YSezione[9]);
    EXPECT_NEAR(s.YSezione[9], 15, 1e-12);
    EXPECT_LT(s.XSezione[10], 0);  // the hole runs the other way
    const double z = 50.0 / 6;
    test::ExpectDimensionLines(s.Dimensions(), Dims({{5, 1, 1, 25 + z + s.XSezione[5]}, {13, 9, 1, -z - 25}}), "ring");
}

TEST(CaratteristicheSezione, OrientationDegenerateOutlinesAndShortArrays) {
    const std::vector<double> x{0, 0, 0, 4, 4}, y{0, 0, 10, 10, 0};
    SectionProperties p = CaratteristicheSezione(4, x, y);
    EXPECT_DOUBLE_EQ(p.A, 40);
    EXPECT_DOUBLE_EQ(p.xG, 2);
    EXPECT_DOUBLE_EQ(p.yG, 5);
    EXPECT_NEAR(p.Ix, 4 * 1000 / 12.0, 1e-9);
    EXPECT_DOUBLE_EQ(p.H, 10);
    EXPECT_DOUBLE_EQ(p.B, 4);

    const std::vector<double> rx{0, 4, 4, 0, 0}, ry{0, 0, 10, 10, 0};
    EXPECT_DOUBLE_EQ(CaratteristicheSezione(4, rx, ry).A, -40);

    const std::vector<double> lx{0, 1, 2, 3}, ly{0, 1, 2, 3};
    p = CaratteristicheSezione(3, lx, ly);
    EXPECT_EQ(p.A, 0);
    EXPECT_EQ(p.xG, 0);
    EXPECT_EQ(p.yG, 0);

    p = CaratteristicheSezione(0, {0}, {0});
    EXPECT_EQ(p.H, 0);
    EXPECT_EQ(p.B, 0);
    // A count beyond the arrays reads only what is there.
    p = CaratteristicheSezione(9, x, y);
    EXPECT_DOUBLE_EQ(p.A, 40);
}

TEST(Generators, DegenerateSideCountsStaySafe) {
    ActiveSection s;
    GeneraSezioneCircolare(s, 0, 50);
    EXPECT_EQ(s.NVerticiSezione, 0);
    EXPECT_EQ(s.AreaSezione, 0);
    GeneraSezioneAnulare(s, -3, 30, 50);
    EXPECT_EQ(s.NVerticiSezione, 2);
    EXPECT_EQ(s.AreaSezione, 0);
}

TEST(TrattinoQuota, DrawsTheStrokeOfItsDirectionAndATwoPixelTick) {
    struct Case {
        int direction;
        std::vector<suite::Point> stroke;
    };
    const Case cases[] = {
        {1, {{94, 50}, {116, 50}}},
        {2, {{84, 50}, {106, 50}}},
        {3, {{100, 56}, {100, 34}}},
        {4, {{100, 66}, {100, 44}}},
        {0, {}},
        {7, {}},
    };
    for (const Case& c : cases) {
        suite::RecordingCanvas canvas;
        canvas.setPen({suite::RGB(255, 0, 0), 3});
        TrattinoQuota(100, 50, c.direction, canvas);
        const auto& ops = canvas.operations();
        ASSERT_EQ(ops.size(), c.stroke.empty() ? 1u : 2u) << c.direction;
        if (!c.stroke.empty()) {
            EXPECT_EQ(ops[0].points, c.stroke) << c.direction;
            EXPECT_EQ(ops[0].pen.width, 3) << c.direction;
        }
        const suite::DrawOp& tick = ops.back();
        EXPECT_EQ(tick.points, (std::vector<suite::Point>{{96, 54}, {104, 46}})) << c.direction;
        EXPECT_EQ(tick.pen.width, 2);
        EXPECT_EQ(tick.pen.color, suite::RGB(255, 0, 0));
        EXPECT_EQ(canvas.pen().width, 1);
    }
}

}  // namespace
}  // namespace sections
