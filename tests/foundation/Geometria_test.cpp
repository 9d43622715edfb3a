#include "foundation/Geometria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace suite {
namespace {

constexpr double pi = std::numbers::pi;

TEST(AngoloSegmento, EveryQuadrantAndAxis) {
    struct Caso { double x2, y2, atteso; };
    const Caso casi[] = {
        {1, 0, 0},
        {1, 1, pi / 4},
        {0, 1, pi / 2},
        {-1, 1, 3 * pi / 4},
        {-1, 0, pi},
        {-1, -1, 5 * pi / 4},
        {0, -1, 3 * pi / 2},
        {1, -1, 7 * pi / 4},
        {0, 0, 0},
        {std::sqrt(3.0), 1, pi / 6},
        {-1, -std::sqrt(3.0), 4 * pi / 3},
    };
    for (const Caso& c : casi)
        EXPECT_NEAR(AngoloSegmento(0, 0, c.x2, c.y2), c.atteso, 1e-14) << c.x2 << "," << c.y2;
    // The angle depends only on the difference of the two points.
    EXPECT_NEAR(AngoloSegmento(5, 7, 4, 6), 5 * pi / 4, 1e-14);
}

TEST(Segno, ThreeValues) {
    EXPECT_EQ(Segno(2.5), 1);
    EXPECT_EQ(Segno(-1e-300), -1);
    EXPECT_EQ(Segno(0.0), 0);
    EXPECT_EQ(Segno(-0.0), 0);
}

TEST(Interpola, LineAndDegenerateInterval) {
    EXPECT_DOUBLE_EQ(Interpola(2, 4, 1, 3, 2), 3);
    EXPECT_DOUBLE_EQ(Interpola(2, 4, 1, 3, 5), 6);  // extrapolates
    EXPECT_DOUBLE_EQ(Interpola(2, 4, 1, 1, 7), 4);
}

TEST(OrdinaInteri, SortsOneToNAndKeepsTheLastExchangeInSlotZero) {
    std::vector<int> a{-99, 5, 3, 9, 1};
    OrdinaInteri(a, 4);
    EXPECT_EQ(a, (std::vector<int>{9, 1, 3, 5, 9}));
    // Nothing exchanged: slot 0 keeps its value.
    std::vector<int> b{42, 1, 2, 3};
    OrdinaInteri(b, 3);
    EXPECT_EQ(b, (std::vector<int>{42, 1, 2, 3}));
}

TEST(OrdinaReali, SortsOnlyTheFirstNValues) {
    std::vector<double> a{0, 2.5, -1, 0.5, -7};
    OrdinaReali(a, 3);
    EXPECT_EQ(a[1], -1);
    EXPECT_EQ(a[2], 0.5);
    EXPECT_EQ(a[3], 2.5);
    EXPECT_EQ(a[4], -7);
}

TEST(OrdinaRealiUnici, RemovesRepeatsAndFreesTheTail) {
    struct Caso {
        std::vector<double> dati;  // entries 1..n
        std::vector<double> attesi;
    };
    const Caso casi[] = {
        {{3, 1, 3, 2}, {1, 2, 3}},
        {{5, 5, 5, 5}, {5}},
        {{2, 1}, {1, 2}},
        {{4}, {4}},
        {{1, 2, 2, 1, 3, 3, 0}, {0, 1, 2, 3}},
        {{-0.5, 1e30, 7, 1e30}, {-0.5, 7, 1e30}},
    };
    for (const Caso& c : casi) {
        std::vector<double> a{0};
        a.insert(a.end(), c.dati.begin(), c.dati.end());
        int n = static_cast<int>(c.dati.size());
        OrdinaRealiUnici(a, n);
        ASSERT_EQ(n, static_cast<int>(c.attesi.size()));
        for (int i = 1; i <= n; ++i) EXPECT_EQ(a[i], c.attesi[i - 1]) << i;
        for (std::size_t i = n + 1; i < a.size(); ++i) EXPECT_EQ(a[i], 1e30) << i;
    }
}

TEST(IntersezioneSegmenti, CrossingsEndsAndParallels) {
    struct Caso {
        double a[4], b[4];
        bool atteso;
        double x, y;
    };
    const Caso casi[] = {
        {{0, 0, 2, 2}, {0, 2, 2, 0}, true, 1, 1},
        {{0, 0, 1, 0}, {1, 0, 1, 5}, true, 1, 0},       // share an end point
        {{0, 0, 1, 0}, {0, 0, -3, 4}, true, 0, 0},      // share the start points
        {{0, 0, 4, 0}, {2, -1, 2, 1}, true, 2, 0},
        {{0, 0, 4, 0}, {5, -1, 5, 1}, false, 0, 0},     // beyond A's end
        {{0, 0, 4, 0}, {-1, -1, -1, 1}, false, 0, 0},   // before A's start
        {{0, 0, 4, 0}, {2, 1, 2, 3}, false, 0, 0},      // B stops short
        {{0, 0, 4, 0}, {2, -3, 2, -1}, false, 0, 0},
        {{0, 0, 4, 0}, {2, 0, 6, 0}, false, 0, 0},      // collinear overlap: parallel
        {{0, 0, 4, 4}, {0, 1, 4, 5}, false, 0, 0},
    };
    for (const Caso& c : casi) {
        double x = -123, y = -123;
        const bool r = IntersezioneSegmenti(c.a[0], c.a[1], c.a[2], c.a[3],
                                            c.b[0], c.b[1], c.b[2], c.b[3], x, y);
        EXPECT_EQ(r, c.atteso) << c.a[0] << c.a[1] << c.a[2] << c.a[3] << " / " << c.b[0] << c.b[1];
        if (r && c.atteso) {
            EXPECT_NEAR(x, c.x, 1e-12);
            EXPECT_NEAR(y, c.y, 1e-12);
        }
    }
}

TEST(ScambiaCoppie, SwapsTextAndInteger) {
    CoppiaTestoIntero a{"IPE 200", 3}, b{"HEA 100", 7};
    ScambiaCoppie(a, b);
    EXPECT_EQ(a.Testo, "HEA 100");
    EXPECT_EQ(a.Valore, 7);
    EXPECT_EQ(b.Testo, "IPE 200");
    EXPECT_EQ(b.Valore, 3);
}

TEST(DistanzaPuntoRetta, SignedByTheSide) {
    EXPECT_DOUBLE_EQ(DistanzaPuntoRetta(0, 1, 0, 0, 1, 0), 1);
    EXPECT_DOUBLE_EQ(DistanzaPuntoRetta(0, -1, 0, 0, 1, 0), -1);
    EXPECT_DOUBLE_EQ(DistanzaPuntoRetta(0, -1, 1, 0, 0, 0), 1);  // reversed direction
    // Point (3, 4) from the line through the origin at 45 degrees: |3 - 4| / sqrt 2, on the left.
    EXPECT_NEAR(DistanzaPuntoRetta(3, 4, 0, 0, 2, 2), 1 / std::sqrt(2.0), 1e-15);
    EXPECT_EQ(DistanzaPuntoRetta(5, 5, 1, 1, 1, 1), 0);
}

TEST(SegmentoInRettangolo, InsideCrossingTouchingOutside) {
    struct Caso { double x1, y1, x2, y2; bool atteso; };
    // Rectangle 0..10 x 0..5.
    const Caso casi[] = {
        {1, 1, 2, 2, true},        // wholly inside
        {-5, 2, 15, 2, true},      // crosses both vertical sides
        {3, -1, 3, 9, true},       // crosses both horizontal sides
        {-1, -1, 1, 1, true},      // one end inside
        {10, 7, 10, -2, true},     // runs along a side
        {-4, 9, 4, 1, true},       // touches the corner (0, 5) only
        {-4, 5, 4, 13, false},     // passes above the corner
        {-1, 6, 11, 6, false},     // above
        {-3, 0, -1, 5, false},     // left
        {11, -1, 20, 20, false},
        {-2, 3, 3, 8, true},       // enters through the left side at y = 5
    };
    for (const Caso& c : casi)
        EXPECT_EQ(SegmentoInRettangolo(c.x1, c.y1, c.x2, c.y2, 0, 0, 10, 5), c.atteso)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

// Polygons as the section builders give them: 1-based, entry 0 unused.
struct Poligono {
    std::vector<double> x{0}, y{0};
    Poligono(std::initializer_list<std::pair<double, double>> punti) {
        for (auto [px, py] : punti) {
            x.push_back(px);
            y.push_back(py);
        }
    }
    int n() const { return static_cast<int>(x.size()) - 1; }
};

TEST(PuntoInPoligono, FollowsTheRisingRay) {
    const Poligono quadrato{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Outer square 0..10 with a square hole 3..7, joined to it by a cut along
    // the diagonal from (0, 0) to (3, 3).
    const Poligono forato{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0},
                          {3, 3}, {3, 7}, {7, 7}, {7, 3}, {3, 3}};
    const Poligono rombo{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    struct Caso { const Poligono* p; double px, py; bool atteso; const char* nome; };
    const Caso casi[] = {
        {&quadrato, 5, 5, true, "centre"},
        {&quadrato, 15, 5, false, "right of it"},
        {&quadrato, -5, 5, false, "left: crosses both sides"},
        {&quadrato, 5, 11, false, "above"},
        // On the right edge the ray starts on that edge: one crossing.
        {&quadrato, 10, 5, true, "on the right edge"},
        // On the left edge: its own edge plus the right edge, two crossings.
        {&quadrato, 0, 5, false, "on the left edge"},
        // At vertex (0, 0) the ray meets the closing edge and the bottom edge at
        // its start and then, just above y = 0, the right edge: three crossings.
        {&quadrato, 0, 0, true, "on vertex (0,0)"},
        // At vertex (10, 10) the ray meets the right edge at its end and the top
        // edge at its start: two.
        {&quadrato, 10, 10, false, "on vertex (10,10)"},
        {&forato, 5, 5, false, "in the hole"},
        {&forato, 1, 5, true, "in the material left of the hole"},
        {&forato, 8.5, 5, true, "in the material right of the hole"},
        // At the height of the rhombus' side vertices the ray passes just above
        // them and crosses only the upper edges, once per vertex passed.
        {&rombo, 0.5, 0, true, "inside at a vertex's height"},
        {&rombo, -2, 0, false, "outside at the vertices' height"},
        {&rombo, 0, 0.5, true, "inside below a vertex"},
        // On a vertex the ray starts on both of its edges.
        {&rombo, 0, 1, false, "on the top vertex"},
        {&rombo, 0, -1, false, "on the bottom vertex"},
        {&rombo, 1, 0, false, "on the right vertex"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(PuntoInPoligono(c.p->n(), c.p->x, c.p->y, c.px, c.py), c.atteso) << c.nome;
}

TEST(PuntiInRettangolo, ModesAndCornerOrder) {
    const std::vector<double> x{0, 1, 2, 5}, y{0, 1, 2, 5};
    struct Caso { int n; double x1, y1, x2, y2; int modo; bool atteso; };
    const Caso casi[] = {
        {3, 0, 0, 5, 5, 0, true},
        {3, 5, 5, 0, 0, 0, true},    // corners swapped
        {3, 5, 0, 0, 5, 0, true},
        {3, 0, 0, 3, 3, 0, false},   // (5, 5) outside
        {3, 0, 0, 3, 3, 1, true},
        {3, 3, 3, 0, 0, 1, true},
        {3, 6, 6, 9, 9, 1, false},
        {3, 6, 6, 9, 9, 3, false},
        {3, 0, 0, 3, 3, 3, true},    // only bit 0 counts
        {0, 0, 0, 5, 5, 0, false},
        {0, 0, 0, 5, 5, 1, false},
        {1, 1, 1, 1, 1, 0, true},    // bounds included
    };
    for (const Caso& c : casi)
        EXPECT_EQ(PuntiInRettangolo(c.n, x, y, c.x1, c.y1, c.x2, c.y2, c.modo), c.atteso)
            << c.n << " " << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " mode " << c.modo;
}

}  // namespace
}  // namespace suite

// Bar areas from a diameter in mm, checked against pi d^2 / 4 worked by hand
// in cm^2 and converted to the length unit (factor = size of the unit per cm).
TEST(AreaBarra, HandAreasInEveryLengthUnit) {
    struct Caso {
        double diametro, fattore, attesa;
    };
    const double pi = std::numbers::pi;
    const Caso casi[] = {
        {20, 1, pi * 1.0},              // 20 mm = 2 cm: pi cm^2
        {16, 1, pi * 0.64},             // r = 0.8 cm
        {12, 10, pi * 36.0},            // in mm: r = 6 mm
        {25, 0.01, pi * 1.5625e-4},     // in m: r = 0.0125 m
        {0, 1, 0.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.diametro);
        EXPECT_NEAR(suite::AreaBarra(c.diametro, c.fattore), c.attesa, 1e-12 * c.attesa);
    }
}
