// Sizing of the result store: index ranges, empty entries 0 and values kept
// across re-sizing.
#include "kolv/engine/RisultatiVerifiche.h"

#include <gtest/gtest.h>

#include <memory>

namespace kolv {
namespace {

class RisultatiVerificheTest : public ::testing::Test {
protected:
    void SetUp() override {
        p.NPref = 2;
        p.NGruppiTrefoli[1] = 2;
        p.NCaviA[1] = 1;  // beam 1: nt = 3; beam 2: nt = 0
        p.NBarreLongPref[1] = 4;
        p.NBarreLongPref[2] = 1;
        p.NCaviB = 2;
        p.NBarreLongGetto = 3;
        p.NAppoggi = 3;
    }
    /// A run's sizing with n1 first-phase sections per beam and n2 second-phase ones.
    void Dimensiona(int n1, int n2) {
        DimensionaPuntiCampione(p, r);
        for (int b = 1; b <= p.NPref; ++b) {
            r.NPuntiFase1[b] = n1;
            r.XPuntiFase1[b].resize(static_cast<std::size_t>(n1) + 1);
        }
        DimensionaCadute(p, r);
        DimensionaFase1(p, r);
        r.NPuntiFase2 = n2;
        r.XPuntiFase2.resize(static_cast<std::size_t>(n2) + 1);
        DimensionaFase2(p, r);
    }

    std::unique_ptr<ProgettoKOLV> prog = std::make_unique<ProgettoKOLV>();
    ProgettoKOLV& p = *prog;
    RisultatiVerifiche r;
};

TEST_F(RisultatiVerificheTest, IndexRangesFollowTheCounts) {
    Dimensiona(5, 7);
    EXPECT_EQ(r.NPuntiFase1.size(), 3u);
    // Per tendon: entries 0..nt, inner arrays for 1..nt only.
    ASSERT_EQ(r.CaduteCaviPunti[1].size(), 4u);
    EXPECT_TRUE(r.CaduteCaviPunti[1][0].empty());
    EXPECT_EQ(r.CaduteCaviPunti[1][3].size(), 6u);
    for (int i = 1; i <= 5; ++i) {
        ASSERT_EQ(r.ValoriFase1Punti[i][1].size(), 4u);
        EXPECT_TRUE(r.ValoriFase1Punti[i][1][0].empty());
        EXPECT_EQ(r.ValoriFase1Punti[i][1][1].size(), 6u);
    }
    // A beam without strands and tendons: one empty entry 0.
    for (const auto* a : {&r.CaduteCaviPunti[2]}) {
        ASSERT_EQ(a->size(), 1u);
        EXPECT_TRUE((*a)[0].empty());
    }
    EXPECT_EQ(r.RitiroCavi[2].size(), 1u);
    EXPECT_EQ(r.FlessioneSLUFase1_13[2].size(), 1u);
    EXPECT_EQ(r.TensioniAcciaiFase1[3][2].size(), 1u);
    EXPECT_EQ(r.FlessioneSLUFase2Cavi[1][2].size(), 1u);
    // Bars of beam 1: groups 1..5 (the support bars last).
    EXPECT_EQ(r.TensioniAcciaiFase1[1][1].size(), 6u);
    EXPECT_EQ(r.TensioniAcciaiFase1[1][1][5].size(), 6u);
    EXPECT_EQ(r.TensioniFase1[10][2].size(), 6u);
    EXPECT_EQ(r.SpostamentiFase1[4].size(), 3u);
    // Second phase: the greatest bar count of the beams + 1, cast bars, supports.
    EXPECT_EQ(r.TensioniAcciaiFase2[1].size(), 6u);
    EXPECT_EQ(r.TensioniAcciaiFase2[1][5].size(), 8u);
    EXPECT_EQ(r.TensioniAcciaiFase2[3].size(), 4u);
    EXPECT_EQ(r.SpostamentiFase2[3].size(), 4u);
    EXPECT_EQ(r.SpostamentiFase2[1].size(), 8u);
    EXPECT_EQ(r.TensioniAcciaiFase2CaviB[9].size(), 3u);
    EXPECT_EQ(r.TensioniAcciaiFase2CaviB[9][2].size(), 8u);
    EXPECT_EQ(r.TaglioTorsioneFase2[36].size(), 8u);
    EXPECT_EQ(r.TaglioTorsioneFase2_37.size(), 8u);
    EXPECT_EQ(r.SollecitazioniFase2[21].size(), 8u);
    EXPECT_EQ(r.RitiroCaviB.size(), 3u);
}

TEST_F(RisultatiVerificheTest, WithoutBeamsOnlyEntryZero) {
    p.NPref = 0;
    Dimensiona(0, 2);
    EXPECT_EQ(r.NPuntiFase1.size(), 1u);
    EXPECT_EQ(r.RitiroCavi.size(), 1u);
    EXPECT_EQ(r.TensioniFase1[1].size(), 1u);
    EXPECT_EQ(r.TensioniAcciaiFase2[1].size(), 1u);  // m = 0
}

TEST_F(RisultatiVerificheTest, ResizingKeepsValuesAndClearsComponentTwoOfTheLosses) {
    Dimensiona(5, 7);
    r.TensioniFase1[3][1][5] = {1, 2, 3, 4, 5, 6};
    r.CaduteCaviPunti[1][2][4] = {1, 2, 3, 4};
    r.SollecitazioniFase2[17][7] = 42;
    r.ValoriFase1Punti[2][1][3][5] = 9;
    const RisultatiVerifiche prima = r;

    Dimensiona(5, 7);  // same data: same sizes and values, but losses component 2 reset
    EXPECT_EQ(r.TensioniFase1[3], prima.TensioniFase1[3]);
    EXPECT_EQ(r.ValoriFase1Punti[2], prima.ValoriFase1Punti[2]);
    EXPECT_EQ(r.CaduteCaviPunti[1][2][4], (R4{1, 0, 3, 4}));

    Dimensiona(9, 12);  // more sections: old values in the old places, new ones 0
    ASSERT_EQ(r.TensioniFase1[3][1].size(), 10u);
    EXPECT_EQ(r.TensioniFase1[3][1][5], (R6{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(r.TensioniFase1[3][1][9], R6{});
    EXPECT_EQ(r.ValoriFase1Punti[2][1][3][5], 9);
    EXPECT_EQ(r.SollecitazioniFase2[17][7], 42);
    EXPECT_EQ(r.SollecitazioniFase2[17].size(), 13u);
}

}  // namespace
}  // namespace kolv
