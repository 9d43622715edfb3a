// Strands and sheathed strands of the groups taking the holes of a template
// level, from the middle outwards (holes worked out by hand).
#include "kolv/dialogs/regole/TrefoliPretesi.h"

#include <gtest/gtest.h>

#include <vector>

namespace kolv {
namespace {

std::vector<int> Fori(const UpTo<int, MaxForiLivello>& o, int H) { return {o.begin() + 1, o.begin() + 1 + H}; }

TEST(TrefoliPretesi, GroupsFillFromTheMiddleInGroupOrder) {
    UpTo<int, MaxForiLivello> o{};
    // 6 holes are filled in the order 3, 4, 2, 5, 1, 6.
    AggiornaForiLivello(o, 6, 1, 2, 0);
    AggiornaForiLivello(o, 6, 2, 2, 0);
    EXPECT_EQ(Fori(o, 6), (std::vector<int>{0, 2, 1, 1, 2, 0}));
    // More strands than free holes: the free ones only.
    AggiornaForiLivello(o, 6, 3, 5, 0);
    EXPECT_EQ(Fori(o, 6), (std::vector<int>{3, 2, 1, 1, 2, 3}));
    // Holes past the level's count are not touched.
    o[7] = 9;
    AggiornaForiLivello(o, 6, 3, 0, 0);
    EXPECT_EQ(Fori(o, 7), (std::vector<int>{0, 2, 1, 1, 2, 0, 9}));
}

TEST(TrefoliPretesi, LoweringCountsFreesTheLastAndRestoresTheSheaths) {
    UpTo<int, MaxForiLivello> o{};
    AggiornaForiLivello(o, 6, 1, 4, 1);
    // Strands in 3, 4, 2, 5; the last plain one in the order, 5, sheathed.
    EXPECT_EQ(Fori(o, 6), (std::vector<int>{0, 1, 1, 1, -1, 0}));
    // 4 -> 2: 5 and 2 are freed whatever their sign; then 4 is sheathed again.
    AggiornaForiLivello(o, 6, 1, 2, 1);
    EXPECT_EQ(Fori(o, 6), (std::vector<int>{0, 0, 1, -1, 0, 0}));
    // Fewer sheaths: the first sheathed one in the order becomes plain.
    AggiornaForiLivello(o, 6, 1, 2, 2);
    EXPECT_EQ(Fori(o, 6), (std::vector<int>{0, 0, -1, -1, 0, 0}));
    AggiornaForiLivello(o, 6, 1, 2, 1);
    EXPECT_EQ(Fori(o, 6), (std::vector<int>{0, 0, 1, -1, 0, 0}));
    // More sheaths than strands: as many as there are strands.
    AggiornaForiLivello(o, 6, 1, 2, 5);
    EXPECT_EQ(Fori(o, 6), (std::vector<int>{0, 0, -1, -1, 0, 0}));
}

TEST(TrefoliPretesi, EveryGroupAndLevelOfTheBeam) {
    auto p = std::make_unique<ProgettoKOLV>();
    MascheraTrefoli& m = p->MascheraTrefoliPref[1];
    m.NLivelliMaschera = 2;
    m.NForiLivello[1] = 5;
    m.NForiLivello[2] = 3;
    p->NGruppiTrefoli[1] = 2;
    p->LivelliTrefoli[1].Gruppi[1][1] = {.Strands = 2, .Sheathed = 0};
    p->LivelliTrefoli[1].Gruppi[2][1] = {.Strands = 1, .Sheathed = 1};
    p->LivelliTrefoli[1].Gruppi[2][2] = {.Strands = 3, .Sheathed = 0};
    AggiornaDisposizioneTrefoli(*p, 1);
    // 5 holes: 2, 4, 1, 5, 3; 3 holes: 1, 3, 2.
    EXPECT_EQ(Fori(p->LivelliTrefoli[1].Occupazione[1], 5), (std::vector<int>{-2, 1, 0, 1, 0}));
    EXPECT_EQ(Fori(p->LivelliTrefoli[1].Occupazione[2], 3), (std::vector<int>{2, 2, 2}));
}

}  // namespace
}  // namespace kolv
