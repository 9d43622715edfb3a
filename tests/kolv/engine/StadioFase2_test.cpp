// The second-phase stage update at one section: planes moved by the
// increments of both branches, fibres clipped without the reacting flags,
// steel values of bars, strand groups and tendons.
#include "kolv/engine/SecondaFase.h"

#include <gtest/gtest.h>

namespace kolv::test {
namespace {

class StadioFase2Test : public ::testing::Test {
protected:
    void SetUp() override {
        p.NPref = 1;
        p.NGruppiTrefoli[1] = 2;
        p.GruppoTrefoli[1][1].Material = 1;
        p.GruppoTrefoli[1][2].Material = 2;
        p.NBarreLongPref[1] = 1;
        p.NBarreLongGetto = 1;
        p.NCaviB = 1;
        p.CavoB[1].Material = 2;
        r.NPuntiFase2 = 1;
        DimensionaFase2(p, r);
        // Precast 0..60, cast 60..80; a bar of each, one tendon B.
        sez.ZMinSezione1 = 0, sez.ZMaxSezione1 = 60, sez.ZMinSezione2 = 60, sez.ZMaxSezione2 = 80;
        sez.AggiungiBarra(0, 5, 2, 1);
        sez.AggiungiBarra(0, 75, 1, -1);
        sez.NCaviSezione = 1;
        sez.CodiceCavo = {0, 1};
        sez.ZCavo = {0, 20};
        r.FlessioneSLUFase2Cavi[1][1][1][1] = 10;
        r.FlessioneSLUFase2Cavi[1][1][2][1] = 15;
        // The planes of stage 2.
        for (int c : {1, 2}) r.TensioniFase2[c][1][1] = -0.1;
        for (int c : {3, 4}) r.TensioniFase2[c][1][1] = -2;
        for (int c : {5, 6}) r.TensioniFase2[c][1][1] = 0.05;
        for (int c : {7, 8}) r.TensioniFase2[c][1][1] = -5;
        w.Trave = 1, w.Sezione = 1, w.Getto = true;
        w.nc = 0.5, w.ns = 7, w.np1 = 6, w.np2 = 9;
        w.Sezione2 = &sez;
        w.SigmaFase1 = {0, 10000, 9000};
    }
    ProgettoKOLV p;
    RisultatiVerifiche r;
    SezioneCorrente sez;
    LavoroStadioFase2 w;
};

TEST_F(StadioFase2Test, BothBranchesMoveByTheirIncrementsOnBothCastings) {
    w.IncMax = {0.2, -1};
    w.IncMin = {-0.3, 4};
    w.ReagentePref = w.ReagenteGetto = true;
    TensioniStadioFase2(p, r, w, 3, 2);
    const auto& T = r.TensioniFase2;
    EXPECT_DOUBLE_EQ(T[1][1][2], -0.1 + 0.2);
    EXPECT_DOUBLE_EQ(T[3][1][2], -2 - 1);
    EXPECT_DOUBLE_EQ(T[2][1][2], -0.1 - 0.3);
    EXPECT_DOUBLE_EQ(T[4][1][2], -2 + 4);
    EXPECT_DOUBLE_EQ(T[5][1][2], 0.05 + 0.2);
    EXPECT_DOUBLE_EQ(T[7][1][2], -5 - 1);
    EXPECT_DOUBLE_EQ(T[6][1][2], 0.05 - 0.3);
    EXPECT_DOUBLE_EQ(T[8][1][2], -5 + 4);
    // Fibres with the flags set: as computed, the cast part through nc.
    EXPECT_DOUBLE_EQ(w.FibreMax[0], 0.1 * 60 - 3);
    EXPECT_DOUBLE_EQ(w.FibreMin[1], 2);
    EXPECT_DOUBLE_EQ(w.FibreMax[2], 0.5 * (0.25 * 80 - 6));
    EXPECT_DOUBLE_EQ(w.FibreMin[3], 0.5 * (-0.25 * 60 - 1));
    // Bars: the larger branch value into the first array of each pair.
    const double pMax = 7 * (0.1 * 5 - 3), pMin = 7 * (-0.4 * 5 + 2);
    EXPECT_DOUBLE_EQ(r.TensioniAcciaiFase2[1][1][1][2], std::max(pMax, pMin));
    EXPECT_DOUBLE_EQ(r.TensioniAcciaiFase2[2][1][1][2], std::min(pMax, pMin));
    const double cMax = 7 * (0.25 * 75 - 6), cMin = 7 * (-0.25 * 75 - 1);
    EXPECT_DOUBLE_EQ(r.TensioniAcciaiFase2[3][1][1][2], std::max(cMax, cMin));
    EXPECT_DOUBLE_EQ(r.TensioniAcciaiFase2[4][1][1][2], std::min(cMax, cMin));
    // Strand groups and the tendon: the increment at their level, by steel.
    EXPECT_DOUBLE_EQ(w.VoceMax[1], 6 * (0.2 * 10 - 1));
    EXPECT_DOUBLE_EQ(w.VoceMin[1], 6 * (-0.3 * 10 + 4));
    EXPECT_DOUBLE_EQ(w.VoceMax[2], 9 * (0.2 * 15 - 1));
    EXPECT_DOUBLE_EQ(w.VoceMax[3], 9 * (0.2 * 20 - 1));
    EXPECT_DOUBLE_EQ(w.VoceMin[3], 9 * (-0.3 * 20 + 4));
}

TEST_F(StadioFase2Test, WithoutTheReactingFlagsNoFibreKeepsTension) {
    w.IncMax = {0.5, 3};
    w.IncMin = {-0.5, 3};
    TensioniStadioFase2(p, r, w, 3, 2);
    for (double v : w.FibreMax) EXPECT_LE(v, 0);
    for (double v : w.FibreMin) EXPECT_LE(v, 0);
    EXPECT_EQ(w.FibreMax[0], 0);                          // 0.4 * 60 + 1 in tension
    EXPECT_DOUBLE_EQ(w.FibreMin[0], -0.6 * 60 + 1);       // compression survives
    EXPECT_EQ(w.FibreMax[2], 0);                          // 0.5 (0.55 * 80 - 2) in tension
}

TEST_F(StadioFase2Test, StrandGroupsGetTheIncrementOnly) {
    // A service stage with no increment leaves each group at its previous
    // stress: nothing is added, however stressed the concrete is.
    w.IncMax = w.IncMin = {};
    TensioniStadioFase2(p, r, w, 4, 2);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(w.VoceMax[i], 0) << i;
        EXPECT_EQ(w.VoceMin[i], 0) << i;
    }
    // An inactive group stays at 0 under any increment.
    w.SigmaFase1[2] = -1;
    w.IncMax = w.IncMin = {0.1, -3};
    TensioniStadioFase2(p, r, w, 4, 2);
    EXPECT_NE(w.VoceMax[1], 0);
    EXPECT_EQ(w.VoceMax[2], 0);
    EXPECT_EQ(w.VoceMin[2], 0);
}

TEST_F(StadioFase2Test, OutsideThePrecastBeamsOnlyTheCastPartMoves) {
    w.Trave = 0;
    w.IncMax = w.IncMin = {0.1, -3};
    TensioniStadioFase2(p, r, w, 3, 2);
    EXPECT_EQ(w.FibreMax[0], 0);
    EXPECT_EQ(w.FibreMin[1], 0);
    EXPECT_EQ(r.TensioniFase2[1][1][2], 0);
    EXPECT_DOUBLE_EQ(r.TensioniFase2[5][1][2], 0.15);
    ASSERT_EQ(w.VoceMax.size(), 2u);  // the tendon only
    EXPECT_DOUBLE_EQ(w.VoceMax[1], 9 * (0.1 * 20 - 3));
}

}  // namespace
}  // namespace kolv::test
