// Deleting tendons and bar groups, laying strands out again and resetting
// labels: the project changes of the input views' edit commands.
#include "kolv/views/ComandiEdit.h"

#include <gtest/gtest.h>

#include "tests/foundation/Supporto.h"

namespace kolv {
namespace {

// Each entry pairs an object kind with an index whose form depends on the kind: 2 takes a plain
// tendon number, 4 a coded beam and group, 5 a plain slab group. The braced order is kept, so a
// test can select objects out of numerical order.
OggettiSelezionati Selezione(std::initializer_list<OggettoSelezionato> oggetti) {
    OggettiSelezionati s;
    s.Oggetti = oggetti;
    return s;
}

// A tendon's data is spread over parallel arrays, all indexed from 1 by the same tendon number.
// Deleting must close the gap in every one of them together, or a surviving tendon would end up
// with another's path, label or visibility flag.
TEST(Cancella, TendonsLeaveTheOthersWithTheirOwnData) {
    ProgettoKOLV p;
    p.NCaviB = 6;
    for (int k = 1; k <= 6; ++k) {
        p.CavoB[k].Description = "cavo " + std::to_string(k);
        p.CavoB[k].Strands = k;
        p.TracciatoCavoB[k].N = k + 1;
        p.TracciatoCavoB[k].Points[1].Z = 10.0 * k;
        // The remainders differ between the arrays so that one left unshifted shows up: for the
        // survivors 1, 3, 4, 6 the expected values are 1, 3, 0, 2, while the untouched slots 1 to
        // 4 would hold 1, 2, 3, 0.
        p.GenerazioneCavoB[k].N = k % 4;
        p.EtichetteCaviB[k].SpostamentoEtichetta[2] = {double(k), -double(k)};
        p.EtichetteCaviB[k].EtichettaMostrata[1] = k % 2 == 0;
        p.OpzioniVistaInput.Cavipostesi3[k] = k % 3 == 0;
    }
    // Selected as 5 then 2, with a tendon of a precast beam among them.
    EXPECT_TRUE(CancellaSelezione(p, Selezione({{2, 5}, {6, -1}, {2, 2}}), 3));
    // Six less the two tendons of kind 2; the entry with index -1 must not lower this count. Both
    // numbers refer to the list before deletion: once 2 is gone, slot 5 holds the former tendon 6.
    ASSERT_EQ(p.NCaviB, 4);
    const int rimasti[] = {1, 3, 4, 6};
    for (int i = 1; i <= 4; ++i) {
        const int k = rimasti[i - 1];
        SCOPED_TRACE(k);
        EXPECT_EQ(p.CavoB[i].Description, "cavo " + std::to_string(k));
        EXPECT_EQ(p.CavoB[i].Strands, k);
        EXPECT_EQ(p.TracciatoCavoB[i].N, k + 1);
        EXPECT_EQ(p.TracciatoCavoB[i].Points[1].Z, 10.0 * k);
        EXPECT_EQ(p.GenerazioneCavoB[i].N, k % 4);
        EXPECT_EQ(p.EtichetteCaviB[i].SpostamentoEtichetta[2], (Offset2{double(k), -double(k)}));
        EXPECT_EQ(p.EtichetteCaviB[i].EtichettaMostrata[1], k % 2 == 0);
        EXPECT_EQ(p.OpzioniVistaInput.Cavipostesi3[i], k % 3 == 0);
    }
}

// Beam groups are counted per beam and slab groups in a list of their own, so one mixed selection
// has to shorten two lists independently.
TEST(Cancella, BarGroupsOfABeamAndOfTheSlabTogether) {
    ProgettoKOLV p;
    p.NPref = 2;
    p.NBarreLongPref[1] = 3, p.NBarreLongPref[2] = 1;
    for (int g = 1; g <= 3; ++g) {
        p.BarraLongPref[1][g].Description = "P1-" + std::to_string(g);
        p.EtichetteBarrePref[1][g].SpostamentoEtichetta[1] = {double(g), 0};
    }
    p.BarraLongPref[2][1].Description = "P2-1";
    p.EtichetteBarrePref[2][1].SpostamentoEtichetta[1] = {9, 9};
    p.NBarreLongGetto = 2;
    p.BarraLongGetto[1].Description = "S-1";
    p.BarraLongGetto[2].Description = "S-2";
    EXPECT_TRUE(CancellaSelezione(p, Selezione({{4, CodificaIndiceBarra(1, 2)}, {5, 1}}), 4));
    EXPECT_EQ(p.NBarreLongPref[1], 2);
    EXPECT_EQ(p.BarraLongPref[1][1].Description, "P1-1");
    EXPECT_EQ(p.BarraLongPref[1][2].Description, "P1-3");
    // The label offset follows its group: {3, 0} was set for group 3, which now sits in slot 2.
    EXPECT_EQ(p.EtichetteBarrePref[1][2].SpostamentoEtichetta[1], (Offset2{3, 0}));
    ASSERT_EQ(p.NBarreLongGetto, 1);
    EXPECT_EQ(p.BarraLongGetto[1].Description, "S-2");
    // The last group of beam 2 (code 71): its count goes to 0, beam 1 keeps its labels.
    EXPECT_TRUE(CancellaSelezione(p, Selezione({{4, 71}}), 5));
    EXPECT_EQ(p.NBarreLongPref[2], 0);
    EXPECT_EQ(p.NBarreLongPref[1], 2);
    EXPECT_EQ(p.EtichetteBarrePref[1][1].SpostamentoEtichetta[1], (Offset2{1, 0}));
    // An empty selection changes nothing.
    const ProgettoKOLV prima = p;
    EXPECT_FALSE(CancellaSelezione(p, {}, 4));
    // The whole project is compared, so even a change outside the bar lists would fail here; the
    // false result goes with an untouched project.
    EXPECT_TRUE(p == prima);
}

// Strands are laid out group by group, and a later group gets only the holes the earlier one left.
TEST(ResetTrefoli, SymmetricOrderAndFreeHolesOnly) {
    ProgettoKOLV p;
    p.NPref = 1;
    p.NGruppiTrefoli[1] = 2;
    MascheraTrefoli& m = p.MascheraTrefoliPref[1];
    m.NLivelliMaschera = 1;
    m.NForiLivello[1] = 5;
    auto& livelli = p.LivelliTrefoli[1];
    // Reads the row anew on each call, through the reference, so it shows the layout after the
    // latest reset.
    const auto fori = [&] {
        std::vector<int> f;
        for (int h = 1; h <= 5; ++h) f.push_back(livelli.Occupazione[1][h]);
        return f;
    };
    // c1 and c2 are the strands asked of groups 1 and 2; attesi gives, hole by hole, the number of
    // the group expected there, with 0 for an empty hole.
    struct Caso {
        int c1, c2;
        std::vector<int> attesi;
    };
    // A single strand takes the middle hole 3, while two take 2 and 4, and a third adds hole 1.
    // With 4+2, group 1 fills 1, 2, 4 and 5, so group 2 gets hole 3 and its second strand stays
    // unplaced.
    for (const Caso& c : {Caso{1, 0, {0, 0, 1, 0, 0}}, Caso{3, 0, {1, 1, 0, 1, 0}}, Caso{2, 1, {0, 1, 2, 1, 0}},
                          Caso{3, 1, {1, 1, 2, 1, 0}}, Caso{1, 1, {0, 2, 1, 0, 0}}, Caso{4, 2, {1, 1, 2, 1, 1}}}) {
        SCOPED_TRACE(::testing::Message() << c.c1 << "+" << c.c2);
        livelli.Occupazione[1][1] = -2;  // sheathed strands from before are cleared
        livelli.Gruppi[1][1].Strands = c.c1;
        livelli.Gruppi[2][1].Strands = c.c2;
        ResetDisposizioneTrefoli(p, 1);
        EXPECT_EQ(fori(), c.attesi);
    }
}

TEST(ResetEtichette, TheSectionViewShowsEveryLabelInPlace) {
    ProgettoKOLV p;
    p.NPref = 1;
    p.NBarreLongPref[1] = 1;
    p.NGruppiTrefoli[1] = 1;
    p.NCaviB = 1;
    p.NBarreLongGetto = 1;
    p.OpzioniVistaInput.Etichettecavidiprecompressione2 = false;
    p.OpzioniVistaInput.Etichettearmaturalentalongitudinale2 = false;
    // Pointers to one label of each family let the same preparation, and later the same checks,
    // run over all four.
    for (EtichettaElemento* e : {&p.EtichetteBarrePref[1][1], &p.EtichetteTrefoli[1][1], &p.EtichetteCaviB[1],
                                 &p.EtichetteBarreGetto[1]}) {
        e->EtichettaMostrata = {false, false, false};
        e->SpostamentoEtichetta[1] = {1, 2};
        e->SpostamentoEtichetta[2] = {3, 4};
        e->ContenutoEtichetta = {false, true, false, true, false};
    }
    ResetEtichetteVista(p, 2);
    EXPECT_TRUE(p.OpzioniVistaInput.Etichettecavidiprecompressione2);
    EXPECT_TRUE(p.OpzioniVistaInput.Etichettearmaturalentalongitudinale2);
    for (const EtichettaElemento* e : {&p.EtichetteBarrePref[1][1], &p.EtichetteTrefoli[1][1], &p.EtichetteCaviB[1],
                                       &p.EtichetteBarreGetto[1]}) {
        EXPECT_TRUE(e->EtichettaMostrata[2]);
        // Visibility and offset are stored per view, so resetting view 2 must leave the entries of
        // view 1 as they were. The content flags have no view index and are all switched back on.
        EXPECT_FALSE(e->EtichettaMostrata[1]);
        EXPECT_EQ(e->SpostamentoEtichetta[2], (Offset2{}));
        EXPECT_EQ(e->SpostamentoEtichetta[1], (Offset2{1, 2}));
        EXPECT_EQ(e->ContenutoEtichetta, (std::array<bool, 5>{true, true, true, true, true}));
    }
    // The longitudinal view resets only the bar labels, in its own view.
    ResetEtichetteVista(p, 1);
    EXPECT_EQ(p.EtichetteBarrePref[1][1].SpostamentoEtichetta[1], (Offset2{}));
    EXPECT_EQ(p.EtichetteCaviB[1].SpostamentoEtichetta[1], (Offset2{1, 2}));
}

/// Tendon k: a straight stretch from (0, 10 k) to (1000, 10 k + 50), its
/// points every 100, at transverse position k.
void CavoConTratto(ProgettoKOLV& p, int k) {
    // Taking the maximum lets tendons be created in any order and with gaps: creating 1 and then 3
    // gives a count of 3.
    p.NCaviB = std::max(p.NCaviB, k);
    p.CavoB[k].Strands = 7;
    p.CavoB[k].DistributedForces = 0;
    GenerazioneCavo& g = p.GenerazioneCavoB[k];
    g.N = 1;
    g.Tratti[1].Shape = 1;
    // Entry 0 is a filler, so the values count from 1: start x, z, y in 1 to 3 and end x, z, y in
    // 4 to 6. For k = 3 that is 0, 30, 3 and 1000, 80, 3. The last entry matches the point spacing
    // of 100.
    g.Tratti[1].Values = {0, 0, 10.0 * k, double(k), 1000, 10.0 * k + 50, double(k), 0, 100};
    TracciatoCavo& t = p.TracciatoCavoB[k];
    t.N = 11;
    // The points must lie on the stretch above: ten steps of 5 make up its rise of 50. The order
    // here is X, Y, Z, unlike the stretch values; for k = 3, point 7 is (600, 3, 60).
    for (int j = 1; j <= 11; ++j) t.Points[j] = {100.0 * (j - 1), double(k), 10.0 * k + 5.0 * (j - 1)};
}

TEST(Sposta, ALongitudinalMoveShiftsPathAndStretchesAlike) {
    ProgettoKOLV p;
    CavoConTratto(p, 1);
    CavoConTratto(p, 3);
    const TracciatoCavo prima = p.TracciatoCavoB[3];
    EXPECT_TRUE(ApplicaSpostamento(p, Selezione({{2, 3}}), 221, 2, -1));
    // A reference, so the later moves show through it, while prima is a copy and keeps the
    // starting path. The offsets checked below therefore add up from one move to the next.
    const TracciatoCavo& t = p.TracciatoCavoB[3];
    for (int j = 1; j <= 11; ++j) {
        EXPECT_DOUBLE_EQ(t.Points[j].X, prima.Points[j].X + 2);
        EXPECT_DOUBLE_EQ(t.Points[j].Z, prima.Points[j].Z - 1);
        EXPECT_DOUBLE_EQ(t.Points[j].Y, prima.Points[j].Y);
    }
    // The stretch moved with it: x from 2 to 1002, z from 29 to 79.
    const auto& v = p.GenerazioneCavoB[3].Tratti[1].Values;
    EXPECT_DOUBLE_EQ(v[1], 2);
    EXPECT_DOUBLE_EQ(v[4], 1002);
    EXPECT_DOUBLE_EQ(v[2], 29);
    EXPECT_DOUBLE_EQ(v[5], 79);
    EXPECT_EQ(p.TracciatoCavoB[1].Points[1].X, 0);
    // In the cross-section only the transverse coordinates change.
    ApplicaSpostamento(p, Selezione({{2, 3}}), 32, 0.5, 0);
    for (int j = 1; j <= 11; ++j) {
        EXPECT_DOUBLE_EQ(t.Points[j].Y, 3.5);
        EXPECT_DOUBLE_EQ(t.Points[j].X, prima.Points[j].X + 2);
    }
    EXPECT_DOUBLE_EQ(v[1], 2);
    // One path point alone.
    ApplicaSpostamento(p, Selezione({{3, 3007}}), 62, 1, 1);
    // Index 3007 addresses point 7 of tendon 3. Its X is now 2 + 1 = 3 from the start, and the
    // neighbouring point keeps the 2 of the first move.
    EXPECT_DOUBLE_EQ(t.Points[7].X, prima.Points[7].X + 3);
    EXPECT_DOUBLE_EQ(t.Points[6].X, prima.Points[6].X + 2);
    // A tendon of a precast beam is not a second-phase number.
    const ProgettoKOLV fermo = p;
    ApplicaSpostamento(p, Selezione({{6, -3}}), 22, 5, 5);
    EXPECT_TRUE(p == fermo);
}

TEST(Sposta, DuplicatesTakeTheSourcesDataAndDefaultLabelsUpToTheListsEnd) {
    suite::test::MessaggiRegistrati messaggi;
    ProgettoKOLV p;
    for (int k = 1; k <= 5; ++k) CavoConTratto(p, k);
    p.EtichetteCaviB[2].SpostamentoEtichetta[1] = {5, 5};
    p.EtichetteCaviB[6].EtichettaMostrata = {false, false, false};  // left over in the new slot
    ApplicaSpostamento(p, Selezione({{2, 2}}), 231, 10, 0);
    ASSERT_EQ(p.NCaviB, 6);
    // The description is built from the new number; the helper gave the source none.
    EXPECT_EQ(p.CavoB[6].Description, "cavo 6");
    EXPECT_EQ(p.CavoB[6].Strands, 7);
    EXPECT_EQ(p.CavoB[6].DistributedForces, 0);
    EXPECT_DOUBLE_EQ(p.TracciatoCavoB[6].Points[4].X, p.TracciatoCavoB[2].Points[4].X + 10);
    EXPECT_DOUBLE_EQ(p.GenerazioneCavoB[6].Tratti[1].Values[4], 1010);
    // Neither the source's offset {5, 5} nor the hidden flags left in slot 6 may reach the new
    // tendon's label.
    EXPECT_TRUE(p.EtichetteCaviB[6] == EtichettaElemento{});
    // A full list refuses with a beep; the bars still go.
    for (int k = 7; k <= MaxCaviB; ++k) CavoConTratto(p, k);
    p.NBarreLongGetto = 1;
    p.BarraLongGetto[1].Count = 4;
    p.BarraLongGetto[1].Y = 10;
    // Beeps are compared with the count just before the refused duplicate, so earlier ones do not
    // matter.
    const int bip = messaggi.bip;
    ApplicaSpostamento(p, Selezione({{2, 1}}), 33, 1, 1);
    EXPECT_EQ(p.NCaviB, MaxCaviB);
    EXPECT_EQ(messaggi.bip, bip + 1);
    ApplicaSpostamento(p, Selezione({{5, 1}}), 53, -3, 2);
    ASSERT_EQ(p.NBarreLongGetto, 2);
    EXPECT_EQ(p.BarraLongGetto[2].Count, 4);
    EXPECT_DOUBLE_EQ(p.BarraLongGetto[2].Y, 7);
    EXPECT_DOUBLE_EQ(p.BarraLongGetto[2].Z, 2);
    // The source group stays at 10 while its copy lands at 10 - 3 = 7, which tells a duplicate
    // from a move.
    EXPECT_DOUBLE_EQ(p.BarraLongGetto[1].Y, 10);
}

}  // namespace
}  // namespace kolv
