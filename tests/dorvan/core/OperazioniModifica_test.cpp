// Move, duplicate, mirror, rotate and the automatic bars on the check data;
// expected positions worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dorvan/core/OperazioniModifica.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "foundation/Testi.h"

namespace dorvan {
namespace {

constexpr double Pi = std::numbers::pi;

// Builds check data whose values reveal their own index, so a test can tell which entry moved or
// was copied. Tables count from 1: vertex k of section 1 is (k, 10k), of section 2 (-k, -10k), bar
// k of set A stands at x = 100 + k and of set B at 200 + k. The expected numbers in the tests
// below rest on these formulas.
std::unique_ptr<DatiVerifica> Verifica(int vertici1, int vertici2, int barreA, int barreB) {
    auto v = std::make_unique<DatiVerifica>();
    v->NVerticiSez1 = vertici1;
    for (int k = 1; k <= vertici1; ++k) {
        v->XVerticiSez1[k] = k;
        v->YVerticiSez1[k] = 10 * k;
    }
    v->NVerticiSez2 = vertici2;
    for (int k = 1; k <= vertici2; ++k) {
        v->XVerticiSez2[k] = -k;
        v->YVerticiSez2[k] = -10 * k;
    }
    v->NArmatureA = barreA;
    for (int k = 1; k <= barreA; ++k) v->ArmatureA[k] = {100.0 + k, 1, 2.01, 16, 1};
    v->NArmatureB = barreB;
    for (int k = 1; k <= barreB; ++k) v->ArmatureB[k] = {200.0 + k, 2, 1.0, 0, 0};
    return v;
}

TEST(OperazioniModifica, MoveOfEveryKindBySameDisplacement) {
    auto v = Verifica(3, 2, 2, 2);
    // Each pair is an index and a kind: 1 and 6 are vertices of sections 1 and 2, 2 and 4 are bars
    // of sets A and B. The pair of kind 8 adds no table to the returned mask, which holds just the
    // four tables that were changed.
    const Selezione s{{1, 1}, {3, 1}, {2, 6}, {1, 2}, {2, 4}, {5, 8}};
    EXPECT_EQ(SpostaSelezione(*v, s, 1.5, -2), TabellaSez1 | TabellaSez2 | TabellaArmA | TabellaArmB);
    EXPECT_EQ(v->XVerticiSez1[1], 2.5);
    EXPECT_EQ(v->YVerticiSez1[1], 8);
    EXPECT_EQ(v->XVerticiSez1[2], 2);  // not selected
    EXPECT_EQ(v->YVerticiSez1[3], 28);
    EXPECT_EQ(v->XVerticiSez2[2], -0.5);
    EXPECT_EQ(v->ArmatureA[1].X, 102.5);
    EXPECT_EQ(v->ArmatureB[2].Y, 0);
    EXPECT_EQ(v->ArmatureB[1].Y, 2);
}

TEST(OperazioniModifica, DuplicateNeedsRoomAndCopiesEveryBarValue) {
    const Selezione tre{{1, 2}, {2, 2}, {3, 2}};
    // The bar limit is 1000 and the three copies count against it: 998 + 3 = 1001 is refused,
    // while 997 + 3 = 1000 below just fits and gives an empty message.
    auto v = Verifica(4, 0, 998, 0);
    EXPECT_EQ(SpazioCopie(*v, tre, TabellaArmA),
              suite::TestoNumerato("0153Duplicazione impossibile: superato massimo numero armature"));
    v->NArmatureA = 997;
    EXPECT_EQ(SpazioCopie(*v, tre, TabellaArmA), "");
    v->ArmatureA[2] = {5, 6, 5 * Pi * 0.7 * 0.7, 14, 5};
    // Copies are appended in selection order: bars 1, 2 and 3 become 998, 999 and 1000. Bar 2 at
    // (5, 6) moved by (10, 20) is therefore expected at 999 as (15, 26), with area, diameter and
    // number unchanged.
    EXPECT_EQ(DuplicaSelezione(*v, tre, 10, 20), TabellaArmA);
    ASSERT_EQ(v->NArmatureA, 1000);
    EXPECT_EQ(v->ArmatureA[999], (Armatura{15, 26, 5 * Pi * 0.7 * 0.7, 14, 5}));
    EXPECT_EQ(v->ArmatureA[998].X, 111);

    // Vertices against 200, named by their section.
    auto w = Verifica(199, 200, 0, 0);
    // Section 2 is already full with 200 vertices, yet this passes, because only the sections that
    // receive copies are counted: 199 + 1 = 200 in section 1. A second vertex makes 201, and the
    // message then ends with the number of the section concerned.
    EXPECT_EQ(SpazioCopie(*w, {{1, 1}}, TabellaSez1 | TabellaSez2), "");
    EXPECT_EQ(SpazioCopie(*w, {{1, 1}, {2, 1}}, TabellaSez1 | TabellaSez2),
              suite::TestoNumerato("0152Duplicazione impossibile: superato massimo numero vertici sezione") + " 1");
    EXPECT_EQ(SpazioCopie(*w, {{1, 6}}, TabellaSez1 | TabellaSez2),
              suite::TestoNumerato("0152Duplicazione impossibile: superato massimo numero vertici sezione") + " 2");
    DuplicaSelezione(*w, {{3, 1}}, 0, 1);
    EXPECT_EQ(w->NVerticiSez1, 200);
    EXPECT_EQ(w->YVerticiSez1[200], 31);
}

TEST(OperazioniModifica, MirrorCopiesInReverseOrderAndFollowsDimensionLines) {
    // Vertices 3, 4, 5 of ten, picked out of order; axis x = 20 (vertical).
    const Selezione s{{5, 1}, {3, 1}, {4, 1}};
    {
        auto v = Verifica(10, 0, 0, 0);
        BufferEdit b;
        Specchio m = PreparaSpecchio(*v, s, 1);
        // The indices come back sorted whatever the picking order, with an unused 0 in front so
        // that they count from 1 like the tables.
        EXPECT_EQ(m.Indici, (std::vector<int>{0, 3, 4, 5}));
        PreparaBufferSpecchio(*v, m, b, false);
        // With the last argument false the originals stay and the copies follow vertex 10. A
        // reflection flips the turning sense of an outline, so the copies run backwards: 5 goes to
        // 11, 4 to 12 and 3 to 13.
        EXPECT_EQ(m.IndiciCopie, (std::vector<int>{0, 13, 12, 11}));
        EXPECT_EQ(b.NPunti, 13);
        SpecchiaSelezione(*v, m, b, 20, 0, 20, 10);
        ApplicaSpecchio(*v, m, b, false);
        ASSERT_EQ(v->NVerticiSez1, 13);
        EXPECT_EQ(v->XVerticiSez1[11], 35);  // copy of 5: 20 + (20 - 5)
        EXPECT_EQ(v->YVerticiSez1[11], 50);
        EXPECT_EQ(v->XVerticiSez1[12], 36);
        EXPECT_EQ(v->XVerticiSez1[13], 37);
        EXPECT_EQ(v->XVerticiSez1[5], 5);
    }
    {
        auto v = Verifica(10, 0, 1, 0);
        v->NQuotature = 3;
        v->Quotature[1] = {1, 1, 9, 1, 0, 2};
        v->Quotature[2] = {4, 1, 10, 1, 1, -3};
        v->Quotature[3] = {3, 1, 1, 2, 0, 1};  // to a bar: that end stays
        BufferEdit b;
        Specchio m = PreparaSpecchio(*v, s, 1);
        PreparaBufferSpecchio(*v, m, b, true);
        // With true the originals are removed. Seven vertices remain, the old 6 to 10 slide down
        // to 3 to 7, and the copies take 8 to 10, again reversed.
        EXPECT_EQ(m.IndiciCopie, (std::vector<int>{0, 10, 9, 8}));
        SpecchiaSelezione(*v, m, b, 20, 0, 20, 10);
        ApplicaSpecchio(*v, m, b, true);
        ASSERT_EQ(v->NVerticiSez1, 10);
        for (int k = 3; k <= 7; ++k) EXPECT_EQ(v->XVerticiSez1[k], k + 3);  // old 6..10
        EXPECT_EQ(v->XVerticiSez1[8], 35);
        EXPECT_EQ(v->XVerticiSez1[10], 37);
        // Old vertex 9 has slid down by three to 6, while vertex 1 lies before the removed ones
        // and keeps its index.
        EXPECT_EQ(v->Quotature[1], (Quotatura{1, 1, 6, 1, 0, 2}));
        // Here one end is mirrored (4 becomes 9) and the other only slides (10 becomes 7). With a
        // single end on a copy the ends keep their places.
        EXPECT_EQ(v->Quotature[2], (Quotatura{9, 1, 7, 1, 1, -3}));
        EXPECT_EQ(v->Quotature[3], (Quotatura{10, 1, 1, 2, 0, 1}));
    }
    {
        // Both ends on copies: the ends change places.
        auto v = Verifica(10, 0, 0, 0);
        v->NQuotature = 1;
        v->Quotature[1] = {3, 1, 5, 1, 2, 4};
        BufferEdit b;
        Specchio m = PreparaSpecchio(*v, s, 1);
        PreparaBufferSpecchio(*v, m, b, true);
        SpecchiaSelezione(*v, m, b, 0, 0, 1, 1);
        ApplicaSpecchio(*v, m, b, true);
        // Vertex 3 became 10 and vertex 5 became 8. Since both ends are copies they are swapped,
        // giving 8 then 10, and the last two values of the line stay as they were.
        EXPECT_EQ(v->Quotature[1], (Quotatura{8, 1, 10, 1, 2, 4}));
    }
    {
        // An axis through two equal points: every copy on its original; bars keep their values.
        auto v = Verifica(0, 0, 4, 0);
        v->ArmatureA[2] = {7, 8, 3.5, 0, 0};
        BufferEdit b;
        Specchio m = PreparaSpecchio(*v, {{2, 2}, {4, 2}}, 2);
        PreparaBufferSpecchio(*v, m, b, false);
        SpecchiaSelezione(*v, m, b, 3, 3, 3, 3);
        ApplicaSpecchio(*v, m, b, false);
        ASSERT_EQ(v->NArmatureA, 6);
        // Bars are reversed as well: of the selected 2 and 4, bar 4 is copied to 5 and bar 2 to 6.
        EXPECT_EQ(v->ArmatureA[6], (Armatura{7, 8, 3.5, 0, 0}));
        EXPECT_EQ(v->ArmatureA[5], v->ArmatureA[4]);
    }
}

TEST(OperazioniModifica, ReflectionAboutASlantedAxis) {
    // About y = x: (3, 1) -> (1, 3); about the x axis run leftwards: (2, 5) -> (2, -5).
    auto [x, y] = SpecchiaPunto(3, 1, 0, 0, 2, 2);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 3, 1e-12);
    // This axis is five units long and points left, so the result may depend neither on the length
    // nor on the direction of the vector between the two axis points.
    std::tie(x, y) = SpecchiaPunto(2, 5, 4, 0, -1, 0);
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(y, -5, 1e-12);
}

TEST(OperazioniModifica, RotationTurnsAboutTheCentre) {
    auto v = Verifica(1, 0, 1, 0);
    v->XVerticiSez1[1] = 1;
    v->YVerticiSez1[1] = 0;
    v->ArmatureA[1].X = 3;
    v->ArmatureA[1].Y = 2;
    // A quarter turn clockwise (the dialog's +90 degrees).
    RuotaSelezione(*v, {{1, 1}, {1, 2}}, 0, 0, -Pi / 2);
    EXPECT_NEAR(v->XVerticiSez1[1], 0, 1e-12);
    EXPECT_NEAR(v->YVerticiSez1[1], -1, 1e-12);
    EXPECT_NEAR(v->ArmatureA[1].X, 2, 1e-12);
    EXPECT_NEAR(v->ArmatureA[1].Y, -3, 1e-12);
    // Positive angles turn anticlockwise in the data, hence the minus sign above. A half turn
    // about (2, 0) takes the bar from (2, -3) to (2, 3), which shows that the centre is subtracted
    // and added back.
    RuotaSelezione(*v, {{1, 2}}, 2, 0, Pi);
    EXPECT_NEAR(v->ArmatureA[1].X, 2, 1e-12);
    EXPECT_NEAR(v->ArmatureA[1].Y, 3, 1e-12);
}

TEST(AutoArm, MeshCircleAndTopBottomLayouts) {
    // Without filling, only the border counts: 2 * (3 + 4) - 4 = 10, the corners being shared. A
    // single row has no separate opposite side, so 1 by 5 must give 5 and not the 8 of that
    // formula.
    EXPECT_EQ(BarreMaglia(3, 4, false), 10);
    EXPECT_EQ(BarreMaglia(3, 4, true), 12);
    EXPECT_EQ(BarreMaglia(1, 5, false), 5);

    auto v = Verifica(0, 0, 0, 0);
    RichiestaAutoArm r;
    r.Schema = 2;
    r.P.NBarreMagliaX = 3;
    r.P.NBarreMagliaY = 4;
    r.P.PassoMagliaX = 10;
    r.P.PassoMagliaY = 20;
    r.P.AngoloMaglia = 30;  // degrees, factor 180 / pi
    r.P.DiametroMaglia = 16;
    // The third argument is the length factor that turns a diameter in mm into the working unit:
    // at 1 a 16 mm bar has radius 0.8, at 10, as for the circle below, a 20 mm bar has radius 10.
    // The fourth divides the angle to give radians.
    GeneraAutoArm(*v, r, 1, 180 / Pi);
    ASSERT_EQ(v->NArmatureA, 10);
    // Row 1 holds j = 1..3, row 2 only its ends: bar 2 is (j 2, i 1), bar 4 is (j 1, i 2).
    EXPECT_NEAR(v->ArmatureA[2].X, 8.660254, 1e-6);
    EXPECT_NEAR(v->ArmatureA[2].Y, 5, 1e-12);
    EXPECT_NEAR(v->ArmatureA[4].X, -10, 1e-12);
    EXPECT_NEAR(v->ArmatureA[4].Y, 17.320508, 1e-6);
    EXPECT_NEAR(v->ArmatureA[4].Area, Pi * 0.8 * 0.8, 1e-12);
    EXPECT_EQ(v->ArmatureA[4].Diametro, 16);
    EXPECT_EQ(v->ArmatureA[4].Numero, 1);

    // A border of exactly 1000 bars from n = 1 passes; two more do not.
    int campo = 0;
    // The border of 251 by 251 is 2 * 502 - 4 = 1000 bars, and 251 by 252 gives 1002.
    r.P.NBarreMagliaX = 251;
    r.P.NBarreMagliaY = 251;
    r.Inizio = 1;
    EXPECT_EQ(ControllaAutoArm(*v, r, campo), 0);
    r.P.NBarreMagliaY = 252;
    EXPECT_EQ(ControllaAutoArm(*v, r, campo), 3);
    EXPECT_EQ(campo, 2);

    // Six bars on a circle of radius 10: from straight above, clockwise; in mm.
    auto c = Verifica(0, 0, 0, 0);
    RichiestaAutoArm k;
    k.Schema = 3;
    // Type 2 sends the bars to set B, which is why the checks read that table.
    k.Tipo = 2;
    k.P.NBarreCerchio = 6;
    k.P.RaggioCerchio = 10;
    k.P.DiametroCerchio = 20;
    GeneraAutoArm(*c, k, 10, 1);
    ASSERT_EQ(c->NArmatureB, 6);
    const double s = 10 * std::sqrt(3.0) / 2;
    const std::vector<std::pair<double, double>> attese{{0, 10}, {s, 5}, {s, -5}, {0, -10}, {-s, -5}, {-s, 5}};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_NEAR(c->ArmatureB[i].X, attese[i - 1].first, 1e-9) << i;
        EXPECT_NEAR(c->ArmatureB[i].Y, attese[i - 1].second, 1e-9) << i;
        EXPECT_NEAR(c->ArmatureB[i].Area, Pi * 10 * 10, 1e-9);  // d = 20 mm = 10 mm radius in mm
    }
}

TEST(AutoArm, TopAndBottomBarsFromTheStartNumber) {
    auto v = Verifica(4, 0, 10, 0);
    // A 30 x 50 rectangle from (0, 0).
    const double x[] = {0, 0, 0, 30, 30}, y[] = {0, 0, 50, 50, 0};
    for (int k = 1; k <= 4; ++k) {
        v->XVerticiSez1[k] = x[k];
        v->YVerticiSez1[k] = y[k];
    }
    RichiestaAutoArm r;
    r.Schema = 1;
    r.Inizio = 3;
    r.P.DistanzaSup = 4;
    r.P.DistanzaInf = 5;
    r.P.AreaSup = 6.28;
    r.P.AreaInf = 9.42;
    int campo = 0;
    ASSERT_EQ(ControllaAutoArm(*v, r, campo), 0);
    const Armatura primo = v->ArmatureA[1], secondo = v->ArmatureA[2];
    GeneraAutoArm(*v, r, 1, 1);
    // Generation replaces everything from bar 3 on: of the ten bars the first two stay, two new
    // ones follow and the count drops to 4. Both new bars stand at mid-width x = 15, the bottom
    // one at 0 + 5 and the top one at 50 - 4 = 46.
    ASSERT_EQ(v->NArmatureA, 4);
    EXPECT_EQ(v->ArmatureA[1], primo);
    EXPECT_EQ(v->ArmatureA[2], secondo);
    EXPECT_EQ(v->ArmatureA[3], (Armatura{15, 5, 9.42, 0, 0}));
    EXPECT_EQ(v->ArmatureA[4], (Armatura{15, 46, 6.28, 0, 0}));

    // Covers beyond the height, and an empty section 1.
    r.P.DistanzaSup = 46;
    EXPECT_EQ(ControllaAutoArm(*v, r, campo), 2);
    EXPECT_EQ(campo, 1);
    // Zero covers leave the missing vertices as the only reason for the refusal that follows.
    r.P.DistanzaSup = 0;
    r.P.DistanzaInf = 0;
    v->NVerticiSez1 = 0;
    EXPECT_EQ(ControllaAutoArm(*v, r, campo), 2);
    // A start beyond the count + 1 starts right after the last bar.
    auto w = Verifica(4, 0, 2, 0);
    for (int k = 1; k <= 4; ++k) w->YVerticiSez1[k] = y[k];
    // With two bars present, a start of 9 is pulled back to 3, so the new bars are 3 and 4 and no
    // gap appears.
    r.Inizio = 9;
    GeneraAutoArm(*w, r, 1, 1);
    EXPECT_EQ(w->NArmatureA, 4);
}

}  // namespace
}  // namespace dorvan
