#include "kolv/frame/StazioniStampa.h"

#include <gtest/gtest.h>

#include <vector>

namespace kolv {
namespace {

std::vector<double> Passi(double da, double passo, int n) {
    std::vector<double> x;
    for (int i = 0; i < n; ++i) x.push_back(da + i * passo);
    return x;
}

TEST(StazioniStampa, StepsFromNodeIToNodeJWithTheSpecificAbscissaInItsPlace) {
    struct Caso {
        const char* nome;
        double lunghezza, passo, xSpecifica;
        std::vector<double> attese;
    };
    std::vector<double> con125 = Passi(0, 50, 13);
    con125.insert(con125.begin() + 3, 125);
    const Caso casi[] = {
        {"600 step 50", 600, 50, 0, Passi(0, 50, 13)},
        {"600 step 50 with 125", 600, 50, 125, con125},
        {"last step clipped to the end", 130, 50, 0, {0, 50, 100, 130}},
        {"no step gives the ends", 130, 0, 0, {0, 130}},
        {"negative step gives the ends", 130, -5, 0, {0, 130}},
        {"step longer than the member", 130, 500, 0, {0, 130}},
        {"ends and a specific abscissa inside", 130, 0, 40, {0, 40, 130}},
        {"specific abscissa on a station", 600, 50, 100, Passi(0, 50, 13)},
        {"specific abscissa at 0", 600, 50, 0, Passi(0, 50, 13)},
        {"specific abscissa at the end", 130, 50, 130, {0, 50, 100, 130}},
        {"specific abscissa beyond the end", 130, 50, 200, {0, 50, 100, 130}},
        {"specific abscissa in the clipped step", 130, 50, 120, {0, 50, 100, 120, 130}},
        {"member of no length", 0, 50, 0, {0}},
    };
    for (const Caso& c : casi) EXPECT_EQ(StazioniStampa(c.lunghezza, c.passo, c.xSpecifica), c.attese) << c.nome;
}

TEST(StazioniStampa, StopsAfterAThousandStations) {
    const std::vector<double> x = StazioniStampa(1000, 0.5, 0);
    ASSERT_EQ(x.size(), 1000u);
    EXPECT_EQ(x.front(), 0);
    EXPECT_EQ(x.back(), 499.5);
    // The specific abscissa counts among the thousand.
    const std::vector<double> y = StazioniStampa(1000, 0.5, 0.25);
    ASSERT_EQ(y.size(), 1000u);
    EXPECT_EQ(y[1], 0.25);
    EXPECT_EQ(y.back(), 499.0);
}

}  // namespace
}  // namespace kolv
