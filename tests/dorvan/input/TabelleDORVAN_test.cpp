// The plain rules of the input tables: typed numbers, bar cells, column
// widths, the rows that fit, the corner count and the scroll strip.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "dorvan/input/TabelleDORVAN.h"

namespace dorvan {
namespace {

TEST(TabelleDORVAN, TypedNumbersReadEmptyBlankAndMinusAsZero) {
    for (const char* t : {"", " ", "-"}) EXPECT_EQ(LeggiRealeDORVAN(t), 0.0) << t;
    EXPECT_EQ(LeggiRealeDORVAN("-2.5e1"), -25.0);
    EXPECT_FALSE(LeggiRealeDORVAN("1,2,3"));
    EXPECT_FALSE(LeggiRealeDORVAN("--"));
    EXPECT_EQ(LeggiInteroDORVAN(" 12 "), 12);
    EXPECT_FALSE(LeggiInteroDORVAN("2.7"));
    EXPECT_FALSE(LeggiInteroDORVAN("abc"));
}

TEST(TabelleDORVAN, BarCellForms) {
    const double d16 = M_PI * 0.8 * 0.8;  // one bar of 16 mm in cm²
    struct Caso {
        const char* testo;
        double fattore, area, diametro;
        int numero;
    } casi[] = {{"3D16", 1, 3 * d16, 16, 3},          {"D16", 1, d16, 16, 1},        {"2.5", 1, 2.5, 0, 0},
                {"3d16", 1, 3 * d16, 16, 3},          {"D16", 0.01, d16 * 1e-4, 16, 1},  // m: 2.0106e-4 m²
                {"D16", 10, d16 * 100, 16, 1},        {"-D12", 1, 0, 12, 0},        {"", 1, 0, 0, 0}};
    for (const Caso& c : casi) {
        const auto cella = LeggiCellaArmatura(c.testo, c.fattore);
        ASSERT_TRUE(cella) << c.testo;
        EXPECT_NEAR(cella->Area, c.area, 1e-12 * std::max(1.0, c.area)) << c.testo;
        EXPECT_EQ(cella->Diametro, c.diametro) << c.testo;
        EXPECT_EQ(cella->Numero, c.numero) << c.testo;
    }
    EXPECT_NEAR(LeggiCellaArmatura("D16", 0.01)->Area, 2.0106e-4, 1e-8);
    for (const char* t : {"3Dx", "xD16", "2.5D16", "3D1,6", "abc"}) EXPECT_FALSE(LeggiCellaArmatura(t, 1)) << t;
    EXPECT_EQ(TestoCellaArmatura({0, 0, 6.0, 16, 3}), "3D16");
    EXPECT_EQ(TestoCellaArmatura({0, 0, 2.0, 16, 1}), "D16");
    EXPECT_EQ(TestoCellaArmatura({0, 0, 2.5, 0, 0}), "2.5");
}

// The degree and grade sizes of the unit table have seven digits
// (0.01745329, 0.01570796): an angle converted through them lands a
// millionth away from the round value, which the panels do not show; an
// angle typed with more digits keeps them.
TEST(TabelleDORVAN, AnglesHideTheUnitTablesRoundingOnly) {
    const double pi = std::acos(-1.0);
    struct Caso {
        const char* nome;
        double angolo;
        std::string testo;
    } casi[] = {
        {"stirrups in degrees", pi / 2 / 0.01745329, "90"},
        {"bent bars in degrees", pi / 4 / 0.01745329, "45"},
        {"stirrups in grades", pi / 2 / 0.01570796, "100"},
        {"a typed angle", 21.8014, "21.8014"},
        {"radians keep every digit", pi / 2, TestoCella(pi / 2)},
        {"a typed angle with more digits", 1.23456789, "1.23456789"},
        {"zero", 0, "0"},
    };
    for (const Caso& c : casi) EXPECT_EQ(TestoAngolo(c.angolo), c.testo) << c.nome;
}

TEST(TabelleDORVAN, ColumnWidthsGiveColumnZeroTheRest) {
    std::vector<int> w;
    ASSERT_TRUE(LarghezzeColonne({3, 40, 40}, 201, w));
    EXPECT_EQ(w, (std::vector<int>{41, 80, 80}));  // 80.4 -> 80
    ASSERT_TRUE(LarghezzeColonne({8, 10, 8, 8, 12, 12, 10, 32}, 500, w));
    EXPECT_EQ(std::accumulate(w.begin(), w.end(), 0), 500);
    EXPECT_EQ(w[0], 40);
    EXPECT_FALSE(LarghezzeColonne({3, 50, 50}, 200, w));
    EXPECT_EQ(w[0], -1);
    EXPECT_EQ(w[1], 100);
}

TEST(TabelleDORVAN, RowsThatFitAndTheCornerCount) {
    EXPECT_EQ(RigheCheStanno(200, 30, 24, 18), 7);  // (200 - 30 - 24 - 4) / 18 = 7.9
    EXPECT_EQ(RigheCheStanno(100, 30, 24, 18), 2);
    EXPECT_EQ(TestoConteggioRighe(7, 7), "(7)");
    EXPECT_EQ(TestoConteggioRighe(6, 7), "");
    EXPECT_EQ(TestoConteggioRighe(0, 0), "(0)");
}

TEST(TabelleDORVAN, ListOfIntegers) {
    EXPECT_EQ(ElencoInteri({3, 7, 12}, 3), " 3,7,12");
    EXPECT_EQ(ElencoInteri({3, 7, 12}, 2), " 3,7");
    EXPECT_EQ(ElencoInteri({3}, 0), " ");
}

TEST(TabelleDORVAN, ScrollStripSteps) {
    const std::vector<int> giu{1, 1, 2, 2, 2, 2, 3, 4, 6, 10, 20, 10, 6, 4, 3, 2, 2, 2, 2, 1, 1};
    EXPECT_EQ(PassiStrisciaScorrimento(8, 1), giu);
    const auto su = PassiStrisciaScorrimento(8, -1);
    EXPECT_EQ(std::accumulate(su.begin(), su.end(), 0), -86);
}

}  // namespace
}  // namespace dorvan
