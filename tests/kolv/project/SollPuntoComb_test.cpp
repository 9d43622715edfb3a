#include "kolv/project/SollPuntoComb.h"

#include <gtest/gtest.h>

#include <vector>

namespace kolv {
namespace {

TEST(SollPuntoComb, AnUntouchedTableHoldsNoMemoryAndReadsZero) {
    TabellaSollPuntoComb t;
    EXPECT_EQ(t.ByteOccupati(), 0u);
    EXPECT_EQ(t.Valore(10, 1000, 5000), 0.0);
    EXPECT_EQ(t.ByteOccupati(), 0u);
}

TEST(SollPuntoComb, IndexesOutsideTheirRangesThrow) {
    TabellaSollPuntoComb t;
    struct Caso { int k, c, p; };
    for (const Caso& c : {Caso{0, 1, 1}, Caso{11, 1, 1}, Caso{1, -1, 1}, Caso{1, 1001, 1}, Caso{1, 1, 5001}}) {
        EXPECT_THROW(t.Valore(c.k, c.c, c.p), std::out_of_range);
        EXPECT_THROW(t.Imposta(c.k, c.c, c.p, 1), std::out_of_range);
    }
}

TEST(SollPuntoComb, TheSecondSetCostsNothingUntilWritten) {
    TabellaSollPuntoComb t;
    t.Prevedi(10, 100);
    for (int c = 1; c <= 10; ++c)
        for (int p = 1; p <= 100; ++p)
            for (int k = 1; k <= 5; ++k) t.Imposta(k, c, p, k + c + p);
    const std::size_t unSet = t.ByteOccupati();
    t.Imposta(7, 4, 50, -2);
    EXPECT_EQ(t.ByteOccupati() - unSet, 101u * 5 * sizeof(double));
    EXPECT_EQ(t.Valore(7, 4, 50), -2);
    EXPECT_EQ(t.Valore(6, 4, 50), 0);
    EXPECT_EQ(t.Valore(2, 4, 50), 2 + 4 + 50);
}

TEST(SollPuntoComb, AnnouncedSizeIsHeldExactly) {
    TabellaSollPuntoComb t;
    t.Prevedi(3, 40);
    t.Imposta(1, 3, 40, 1);
    t.Imposta(10, 3, 1, 1);
    t.Imposta(5, 1, 7, 1);
    const std::size_t righe = 4 * sizeof(std::array<std::vector<double>, 2>);
    EXPECT_EQ(t.ByteOccupati(), righe + 3 * 41 * 5 * sizeof(double));
}

TEST(SollPuntoComb, GrowingTheAnnouncedSizeKeepsTheValues) {
    TabellaSollPuntoComb t;
    t.Prevedi(2, 3);
    t.Imposta(4, 2, 3, 9.5);
    t.Prevedi(2, 5000);
    EXPECT_EQ(t.Valore(4, 2, 3), 9.5);
    t.Imposta(4, 2, 5000, 1.5);
    EXPECT_EQ(t.Valore(4, 2, 5000), 1.5);
    EXPECT_EQ(t.Valore(4, 2, 3), 9.5);
}

TEST(SollPuntoComb, ScalingTouchesOnlyTheCountedCombinationsAndPoints) {
    TabellaSollPuntoComb t;
    for (int k = 1; k <= 10; ++k) {
        t.Imposta(k, 1, 1, 1);
        t.Imposta(k, 2, 3, 1);
        t.Imposta(k, 1, 4, 1);  // beyond the points
        t.Imposta(k, 3, 1, 1);  // beyond the combinations
        t.Imposta(k, 0, 1, 1);  // slot 0
    }
    t.Scala(2, 3, {2, 3, 4, 5, 6});
    for (int k = 1; k <= 10; ++k) {
        const double f = 2 + (k - 1) % 5;
        EXPECT_EQ(t.Valore(k, 1, 1), f) << k;
        EXPECT_EQ(t.Valore(k, 2, 3), f) << k;
        EXPECT_EQ(t.Valore(k, 1, 4), 1) << k;
        EXPECT_EQ(t.Valore(k, 3, 1), 1) << k;
        EXPECT_EQ(t.Valore(k, 0, 1), 1) << k;
    }
}

TEST(SollPuntoComb, ClearingReleasesEverything) {
    TabellaSollPuntoComb t;
    t.Imposta(1, 500, 2500, 3);
    t.Svuota();
    EXPECT_EQ(t.ByteOccupati(), 0u);
    EXPECT_EQ(t.Valore(1, 500, 2500), 0);
    EXPECT_TRUE(t == TabellaSollPuntoComb());
}

TEST(SollPuntoComb, AColumnReadsAsItsValuesOneByOne) {
    TabellaSollPuntoComb t;
    for (int p = 1; p <= 4; ++p) t.Imposta(7, 3, p, 10.0 * p);
    t.Imposta(2, 3, 2, -1);
    std::vector<double> colonna(9, 99.0);
    t.LeggiValori(7, 3, colonna);
    for (int p = 0; p < 9; ++p) EXPECT_EQ(colonna[static_cast<std::size_t>(p)], t.Valore(7, 3, p)) << p;
    t.LeggiValori(2, 3, colonna);
    EXPECT_EQ(colonna[2], -1);
    EXPECT_EQ(colonna[3], 0);
    // A combination never written, and one past the table's rows.
    t.LeggiValori(1, 2, colonna);
    t.LeggiValori(1, 900, colonna);
    for (double v : colonna) EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace kolv
