// The plain rules of the material and preference dialogs.
#include <gtest/gtest.h>

#include "dorvan/core/DialoghiDORVAN.h"

namespace dorvan {
namespace {

TEST(DialoghiDORVAN, BilinearSteelLaw) {
    LeggeLavoro l{};
    // The return value is the index of the last element written, the same 17 that element 0 holds.
    EXPECT_EQ(LeggeAcciaioBilineare(l, 0.01, -0.01, 2e7, 45000), 17);
    // Strain and stress alternate with the polynomial terms from index 6 on. The inner breakpoints
    // at 8 and 14 are the strength over Es: 45000 / 2e7 = 0.00225, with either sign.
    const double attesi[] = {17, 4, 1, 2, 2, 1, -0.01, -45000, -0.00225, 0, 2e7, 0, 0, 2e7, 0.00225, 45000, 0.01, 45000};
    for (int i = 0; i <= 17; ++i) EXPECT_DOUBLE_EQ(l[static_cast<std::size_t>(i)], attesi[i]) << i;
    EXPECT_EQ(l[18], 0);
    // Es of 0: both inner breakpoints at 0, no division.
    LeggeAcciaioBilineare(l, 0.01, -0.01, 0, 45000);
    EXPECT_EQ(l[8], 0);
    EXPECT_EQ(l[14], 0);
    // A short array takes what fits.
    std::array<double, 5> corta{};
    LeggeAcciaioBilineare(corta, 0.01, -0.01, 2e7, 45000);
    EXPECT_EQ(corta[4], 2);
}

TEST(DialoghiDORVAN, AutomaticConcreteLawAtTheLevelOfR) {
    LeggeLavoro l{};
    l[0] = 14;
    LeggeClsAutomatica(l, 3000);
    // With R = 3000 the linear term is 1000 R = 3e6 and the quadratic one 250000 R = 7.5e8; R
    // itself closes the law at index 14.
    const double attesi[] = {14, 3, 1, 3, 1, -0.0035, -3000, -0.002, 0, 3e6, 7.5e8, 0, 0, 1, 3000};
    for (int i = 0; i <= 14; ++i) EXPECT_DOUBLE_EQ(l[static_cast<std::size_t>(i)], attesi[i]) << i;
    // The parabola meets the rectangle at -0.002: 1000 R e + 250000 R e² = -R.
    const double e = -0.002;
    // In numbers: 3e6 * -0.002 = -6000 and 7.5e8 * 0.000004 = 3000, which add up to -3000, the
    // stress in l[6].
    EXPECT_NEAR(l[9] * e + l[10] * e * e, l[6], 1e-9);
}

TEST(DialoghiDORVAN, WorkingLawRoundTripKeepsItsLength) {
    const TDynDblArr materiale{14, 3, 1, 3, 1, -0.0035, -1, -0.002, 0, 1000, 250000, 0, 0, 1};
    TDynDblArr legge = materiale;
    // Five passes make a drift of one element per load and save add up.
    for (int volte = 0; volte < 5; ++volte) ScriviLeggeLavoro(CaricaLeggeLavoro(legge), legge);
    EXPECT_EQ(legge, materiale);
}

TEST(DialoghiDORVAN, AddReplaceAndRemoveListEntries) {
    ListaMateriali lista;
    // Slot 0 is a placeholder: entries start at 1 and N leaves the slot out.
    lista.Nomi = {""};
    lista.Leggi = {{}};
    LeggeLavoro l{};
    for (int i = 1; i <= 3; ++i) {
        l[0] = 3;
        l[1] = i;
        l[2] = 10 * i;
        InserisciMaterialeLista(lista, "m" + std::to_string(i), l, 100.0 * i);
    }
    ASSERT_EQ(lista.N, 3);
    EXPECT_EQ(lista.Leggi[2], (TDynDblArr{3, 2, 20, 200}));
    // Same name: replaced, not added.
    l[1] = 9;
    // l still holds the values of the last pass, so the 30 comes from m3 while 9 and 250 are new.
    InserisciMaterialeLista(lista, "m2", l, 250);
    EXPECT_EQ(lista.N, 3);
    EXPECT_EQ(lista.Leggi[2], (TDynDblArr{3, 9, 30, 250}));
    // The first of three removed: the other two keep their own laws.
    EXPECT_TRUE(TogliMaterialeLista(lista, "m1"));
    ASSERT_EQ(lista.N, 2);
    EXPECT_EQ(lista.Nomi, (TDynStrArr{"", "m2", "m3"}));
    EXPECT_EQ(lista.Leggi[1].back(), 250);
    EXPECT_EQ(lista.Leggi[2], (TDynDblArr{3, 3, 30, 300}));
    EXPECT_FALSE(TogliMaterialeLista(lista, "nessuno"));
    EXPECT_EQ(lista.N, 2);
}

TEST(DialoghiDORVAN, GridLimitsAndDelay) {
    PreferenzeDORVAN p;
    p.GrigliaXMin = 100;
    p.GrigliaXMax = -100;
    p.PassoGriglia = -5;
    // Reversed limits are swapped and the step loses its sign; a step of 0 becomes 1.
    OrdinaGriglia(p);
    EXPECT_EQ(p.GrigliaXMin, -100);
    EXPECT_EQ(p.GrigliaXMax, 100);
    EXPECT_EQ(p.PassoGriglia, 5);
    p.PassoGriglia = 0;
    OrdinaGriglia(p);
    EXPECT_EQ(p.PassoGriglia, 1);
    struct {
        int ms, s;
    } casi[] = {{2600, 3}, {2500, 2}, {3500, 4}, {15000, 10}, {400, 0}, {-3000, 0}};
    // Halves go to the even second (2500 gives 2, 3500 gives 4), and the result is held between 0
    // and 10.
    for (auto c : casi) EXPECT_EQ(SecondiRitardo(c.ms), c.s) << c.ms;
}

}  // namespace
}  // namespace dorvan
