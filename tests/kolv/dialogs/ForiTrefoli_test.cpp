// Hole ordinates generated from a beam's outline: crossings of a level with
// the outline, portions, hole spacing; values worked out by hand.
#include "kolv/dialogs/regole/ForiTrefoli.h"

#include <gtest/gtest.h>

#include <vector>

namespace kolv {
namespace {

using Contorno = std::vector<PointYZ>;

void Vicini(const std::vector<double>& ottenuti, const std::vector<double>& attesi) {
    ASSERT_EQ(ottenuti.size(), attesi.size());
    for (std::size_t i = 0; i < attesi.size(); ++i) EXPECT_NEAR(ottenuti[i], attesi[i], 1e-12) << i;
}

// A web 40 wide centred on y = 0, 100 high.
const Contorno Anima{{-20, 0}, {20, 0}, {20, 100}, {-20, 100}};

TEST(GeneraYFori, HolesSpacedAboutTheMiddleOfTheWeb) {
    const std::vector<double> porzioni = PorzioniLivello(Anima, 50);
    Vicini(porzioni, {-20, 20});
    // Hole j of q at mid + d (j - q/2 - 1/2).
    Vicini(OrdinateFori(porzioni, 4, 5), {-7.5, -2.5, 2.5, 7.5});
    Vicini(OrdinateFori(porzioni, 3, 5), {-5, 0, 5});
    Vicini(OrdinateFori(porzioni, 2, 0.05), {-0.025, 0.025});
    EXPECT_TRUE(OrdinateFori(porzioni, 0, 5).empty());
    // A level above the outline meets nothing.
    EXPECT_TRUE(PorzioniLivello(Anima, 150).empty());
    EXPECT_TRUE(OrdinateFori(PorzioniLivello(Anima, 150), 4, 5).empty());
}

TEST(GeneraYFori, EdgesAndVerticesOnTheLevel) {
    // An L: the edge from (40, 10) to (20, 10) lies on the level and adds one
    // value, 40, not one for each of its ends.
    const Contorno elle{{0, 0}, {40, 0}, {40, 10}, {20, 10}, {20, 30}, {0, 30}};
    Vicini(PorzioniLivello(elle, 10), {0, 40});
    Vicini(OrdinateFori(PorzioniLivello(elle, 10), 2, 5), {17.5, 22.5});
    // A vertex where the outline only touches the level adds nothing.
    const Contorno punta{{0, 10}, {20, 30}, {-20, 30}};
    EXPECT_TRUE(PorzioniLivello(punta, 10).empty());
    // Vertices where the outline passes through the level add their ordinates.
    const Contorno rombo{{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
    Vicini(PorzioniLivello(rombo, 0), {-10, 10});
}

TEST(GeneraYFori, TouchingPortionsMergeAndSeparateWebsShareTheHoles) {
    // A slit from the top down to z = 2 along y = 0: the two portions meet at
    // y = 0 and are one.
    const Contorno fessura{{-20, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 2}, {0, 10}, {-20, 10}};
    Vicini(PorzioniLivello(fessura, 5), {-20, 20});
    Vicini(OrdinateFori(PorzioniLivello(fessura, 5), 4, 5), {-7.5, -2.5, 2.5, 7.5});
    // Two webs 20 wide: 5 holes give trunc(2 x 5 / 4) = 2 per web; hole 5 is
    // not generated.
    const Contorno pigreco{{-30, 0}, {-10, 0}, {-10, 20}, {10, 20}, {10, 0}, {30, 0}, {30, 30}, {-30, 30}};
    Vicini(PorzioniLivello(pigreco, 10), {-30, -10, 10, 30});
    Vicini(OrdinateFori(PorzioniLivello(pigreco, 10), 5, 5), {-22.5, -17.5, 17.5, 22.5});
}

TEST(GeneraYFori, AnUnpairedValueIsDropped) {
    // The last vertex on the level leaves a single crossing: it bounds no portion.
    const Contorno rombo{{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
    EXPECT_TRUE(PorzioniLivello(rombo, 0).empty());
    EXPECT_TRUE(OrdinateFori(PorzioniLivello(rombo, 0), 3, 5).empty());
}

TEST(GeneraYFori, GeneratingSegmentRoundsHalvesToEven) {
    const int attesi[6] = {1, 2, 3, 3, 3, 4};
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(TrattoGenerazioneFori(n), attesi[n - 1]) << n;
}

}  // namespace
}  // namespace kolv
