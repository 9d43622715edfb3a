// Plane properties of vertex lists, the ideal section and horizontal strips,
// against closed forms of rectangles and composite sections.
#include "kolv/engine/KOLVCalcolo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace kolv {
namespace {

// A vertex list from points, 1-based.
struct Lista {
    std::vector<double> x{0.0}, y{0.0};
    int n = 0;
    Lista(std::initializer_list<std::pair<double, double>> punti) {
        for (auto [a, b] : punti) Aggiungi(a, b);
    }
    void Aggiungi(double a, double b) {
        x.push_back(a);
        y.push_back(b);
        ++n;
    }
    void Accoda(const Lista& altra) {
        for (int i = 1; i <= altra.n; ++i) Aggiungi(altra.x[i], altra.y[i]);
    }
};

// A clockwise rectangle from its corners, closed when asked.
Lista Rettangolo(double x0, double y0, double x1, double y1, bool chiuso) {
    Lista l{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    if (chiuso) l.Aggiungi(x0, y0);
    return l;
}

TEST(Poligoni, SquareRectangleAndEmptyList) {
    Lista orario{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    auto c = CaratteristichePoligono(orario.n, orario.n + 1, 1, orario.x, orario.y);
    EXPECT_DOUBLE_EQ(c.A, 1);
    EXPECT_NEAR(c.J, 1.0 / 12, 1e-15);
    EXPECT_DOUBLE_EQ(c.B, 1);
    EXPECT_DOUBLE_EQ(c.H, 1);
    EXPECT_DOUBLE_EQ(c.xg, 0.5);
    EXPECT_DOUBLE_EQ(c.yg, 0.5);
    Lista antiorario{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_DOUBLE_EQ(CaratteristichePoligono(4, 5, 1, antiorario.x, antiorario.y).A, -1);
    Lista vuota{};
    c = CaratteristichePoligono(0, 1, 1, vuota.x, vuota.y);
    EXPECT_EQ(c.A, 0);
    EXPECT_EQ(c.xg, 0);
    EXPECT_EQ(c.yg, 0);
    EXPECT_EQ(c.B, 0);
    EXPECT_EQ(c.H, 0);
    const Lista r = Rettangolo(0, 0, 30, 60, false);
    c = CaratteristichePoligono(r.n, r.n + 1, 1, r.x, r.y);
    EXPECT_NEAR(c.J, 30 * std::pow(60, 3) / 12, 1e-9);
}

TEST(Poligoni, ClippingKeepsOneSideAndClosesIt) {
    struct Caso {
        double y0;
        int lato;
        std::vector<std::pair<double, double>> atteso;
    };
    // Listed from the bottom-left corner upwards; the edge back to vertex 1
    // (the bottom side) is never examined.
    const Caso casi[] = {
        {4, 1, {{0, 4}, {0, 10}, {6, 10}, {6, 4}, {0, 4}}},
        {4, -1, {{0, 0}, {0, 4}, {6, 4}, {6, 0}, {0, 0}}},
    };
    for (const Caso& c : casi) {
        Lista r = Rettangolo(0, 0, 6, 10, false);
        TagliaPoligono(r.n, r.x, r.y, c.y0, c.lato);
        ASSERT_EQ(r.n, static_cast<int>(c.atteso.size())) << c.lato;
        for (int i = 1; i <= r.n; ++i) {
            EXPECT_DOUBLE_EQ(r.x[i], c.atteso[i - 1].first) << c.lato << " " << i;
            EXPECT_DOUBLE_EQ(r.y[i], c.atteso[i - 1].second) << c.lato << " " << i;
        }
    }
    // A line through two vertices of a diamond inserts no point and keeps them.
    Lista rombo{{0, 0}, {-2, 4}, {0, 8}, {2, 4}};
    TagliaPoligono(rombo.n, rombo.x, rombo.y, 4, 1);
    ASSERT_EQ(rombo.n, 4);
    EXPECT_DOUBLE_EQ(rombo.x[1], -2);
    EXPECT_DOUBLE_EQ(rombo.y[3], 4);
    EXPECT_DOUBLE_EQ(CaratteristichePoligono(rombo.n, rombo.n + 1, 1, rombo.x, rombo.y).A, 8);
}

TEST(Poligoni, TwoPolygonsWeightTheCast) {
    Lista l = Rettangolo(0, 0, 30, 60, true);
    const int m = l.n;
    l.Accoda(Rettangolo(-35, 60, 65, 70, true));
    for (double f : {1.0, 0.5}) {
        const auto c = CaratteristichePoligono(l.n, m, f, l.x, l.y);
        EXPECT_NEAR(c.A, 1800 + f * 1000, 1e-9) << f;
        EXPECT_NEAR(c.yg, (1800 * 30 + f * 1000 * 65) / (1800 + f * 1000), 1e-9) << f;
    }
    int iMin, iMax;
    VerticiEstremi(l.n, m, l.y, 1, iMin, iMax);
    EXPECT_EQ(iMin, 1);  // vertex m repeats it: the first wins, m is never searched
    EXPECT_EQ(iMax, 2);
    VerticiEstremi(l.n, m, l.y, 2, iMin, iMax);
    EXPECT_EQ(iMin, m + 1);
    EXPECT_EQ(iMax, m + 2);
    VerticiEstremi(0, 1, l.y, 2, iMin, iMax);
    EXPECT_EQ(iMin, 0);
    EXPECT_EQ(iMax, 0);
}

// The solid end block of an I girder keeps the I's vertices, its web points
// moved onto the outer faces, and a user may click a corner twice: a 30 x 60
// rectangle drawn with points along its sides and a corner repeated must be
// the rectangle for every routine.
Lista RettangoloAffollato(bool chiuso) {
    Lista l{{0, 0},  {0, 0},  {0, 18}, {0, 28}, {0, 60}, {15, 60}, {30, 60},
            {30, 60}, {30, 42}, {30, 30}, {30, 18}, {30, 0}, {15, 0}};
    if (chiuso) l.Aggiungi(0, 0);
    return l;
}

TEST(Poligoni, CollinearAndRepeatedVerticesGiveTheRectangle) {
    const double b = 30, h = 60;
    for (bool chiuso : {false, true}) {
        Lista l = RettangoloAffollato(chiuso);
        const auto c = CaratteristichePoligono(l.n, l.n + 1, 1, l.x, l.y);
        EXPECT_NEAR(c.A, b * h, 1e-9);
        EXPECT_NEAR(c.yg, h / 2, 1e-12);
        EXPECT_NEAR(c.xg, b / 2, 1e-12);
        EXPECT_NEAR(c.J, b * h * h * h / 12, 1e-6);
        EXPECT_EQ(c.B, b);
        EXPECT_EQ(c.H, h);
        // Cut through side points (18, 30) and between them (40): the part
        // kept is the rectangle's.
        for (const double y0 : {18.0, 30.0, 40.0})
            for (const int lato : {1, -1}) {
                Lista t = RettangoloAffollato(chiuso);
                TagliaPoligono(t.n, t.x, t.y, y0, lato);
                const double atteso = b * (lato == 1 ? h - y0 : y0);
                EXPECT_NEAR(CaratteristichePoligono(t.n, t.n + 1, 1, t.x, t.y).A, atteso, 1e-9)
                    << y0 << " " << lato << " closed " << chiuso;
            }
        // The ideal section with a bar 5 above the bottom, as for the plain rectangle.
        const std::vector<double> ys{0, 5}, as{0, 3};
        const GruppoAcciaio barra{1, ys, as, 6}, nessuno;
        const auto i = SezioneIdeale(l.n, l.n + 1, 1, l.x, l.y, barra, nessuno);
        const double ai = b * h + 6 * 3, yg = (b * h * h / 2 + 6 * 3 * 5) / ai;
        EXPECT_NEAR(i.Ai, ai, 1e-9);
        EXPECT_NEAR(i.yGi, yg, 1e-12);
        EXPECT_NEAR(i.Ji, b * h * h * h / 12 + b * h * (h / 2 - yg) * (h / 2 - yg) + 6 * 3 * (yg - 5) * (yg - 5), 1e-6);
        EXPECT_NEAR(i.S, b * (h - yg) * (h - yg) / 2, 1e-8);
        // Strips at every vertex level, each the full width.
        StrisceSezione s;
        SegmentaTrave(l.n, l.x, l.y, s);
        const std::vector<double> livelli{0, 18, 28, 30, 42, 60};
        ASSERT_EQ(s.N, static_cast<int>(livelli.size()) - 1);
        for (int k = 1; k <= s.N; ++k) {
            EXPECT_DOUBLE_EQ(s.Altezza[k], livelli[k] - livelli[k - 1]) << k;
            EXPECT_DOUBLE_EQ(s.BaseInferiore[k], b) << k;
            EXPECT_DOUBLE_EQ(s.BaseSuperiore[k], b) << k;
        }
    }
}

TEST(SezioneIdeale, RectangleWithAndWithoutSteel) {
    const double b = 30, h = 60;
    Lista r = Rettangolo(0, 0, b, h, false);
    const GruppoAcciaio nessuno;
    auto c = SezioneIdeale(r.n, r.n + 1, 1, r.x, r.y, nessuno, nessuno);
    EXPECT_NEAR(c.Ai, b * h, 1e-9);
    EXPECT_NEAR(c.yGi, h / 2, 1e-12);
    EXPECT_NEAR(c.Ji, b * h * h * h / 12, 1e-6);
    EXPECT_NEAR(c.S, 13500, 1e-9);

    const std::vector<double> ys{0, 5, 55}, as{0, 2, 3};
    const GruppoAcciaio acciaio{2, ys, as, 6};
    c = SezioneIdeale(r.n, r.n + 1, 1, r.x, r.y, acciaio, nessuno);
    const double ai = b * h + 6 * 5;
    const double yg = (b * h * h / 2 + 6 * (2 * 5 + 3 * 55)) / ai;
    const double ji = b * h * h * h / 12 + b * h * (h / 2 - yg) * (h / 2 - yg) +
                      6 * (2 * (5 - yg) * (5 - yg) + 3 * (55 - yg) * (55 - yg));
    EXPECT_NEAR(c.Ai, ai, 1e-9);
    EXPECT_NEAR(c.yGi, yg, 1e-12);
    EXPECT_NEAR(c.Ji, ji, 1e-6);
    EXPECT_NEAR(c.S, b * (h - yg) * (h - yg) / 2 + 6 * 3 * (55 - yg), 1e-8);
}

TEST(SezioneIdeale, EachConcreteKeepsItsRatioAboveTheCentroid) {
    // A 30 x 60 precast rectangle under a 100 x 10 slab counted at 0.8.
    Lista l = Rettangolo(0, 0, 30, 60, true);
    const int m = l.n;
    l.Accoda(Rettangolo(-35, 60, 65, 70, true));
    const GruppoAcciaio nessuno;
    const auto c = SezioneIdeale(l.n, m, 0.8, l.x, l.y, nessuno, nessuno);
    const double yg = (1800 * 30 + 800 * 65) / 2600.0;
    EXPECT_NEAR(c.yGi, yg, 1e-12);
    EXPECT_NEAR(c.S, 30 * (60 - yg) * (60 - yg) / 2 + 800 * (65 - yg), 1e-8);
}

TEST(SegmentaTrave, StripsOfRectangleTeeAndI) {
    struct Caso {
        const char* nome;
        Lista contorno;
        std::vector<std::array<double, 3>> strisce;  // height, bottom, top
    };
    const Caso casi[] = {
        {"rectangle", Rettangolo(0, 0, 30, 60, false), {{60, 30, 30}}},
        {"tee", Lista{{0, 0}, {0, 60}, {-35, 60}, {-35, 70}, {65, 70}, {65, 60}, {30, 60}, {30, 0}},
         {{60, 30, 30}, {10, 100, 100}}},
        {"I",
         Lista{{-30, 0}, {-30, 10}, {-2.5, 10}, {-2.5, 90}, {-30, 90}, {-30, 100}, {30, 100}, {30, 90}, {2.5, 90},
               {2.5, 10}, {30, 10}, {30, 0}},
         {{10, 60, 60}, {80, 5, 5}, {10, 60, 60}}},
    };
    for (const Caso& c : casi) {
        StrisceSezione s;
        SegmentaTrave(c.contorno.n, c.contorno.x, c.contorno.y, s);
        ASSERT_EQ(s.N, static_cast<int>(c.strisce.size())) << c.nome;
        for (int k = 1; k <= s.N; ++k) {
            EXPECT_DOUBLE_EQ(s.Altezza[k], c.strisce[k - 1][0]) << c.nome << k;
            EXPECT_DOUBLE_EQ(s.BaseInferiore[k], c.strisce[k - 1][1]) << c.nome << k;
            EXPECT_DOUBLE_EQ(s.BaseSuperiore[k], c.strisce[k - 1][2]) << c.nome << k;
        }
    }
    StrisceSezione vuota;
    SegmentaTrave(0, std::vector<double>{0.0}, std::vector<double>{0.0}, vuota);
    EXPECT_EQ(vuota.N, 0);
}

}  // namespace
}  // namespace kolv
