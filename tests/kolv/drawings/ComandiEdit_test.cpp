// Deleting tendons and bar groups, laying strands out again and resetting
// labels: the project changes of the input views' edit commands.
#include "kolv/drawings/ComandiEdit.h"

#include <gtest/gtest.h>

namespace kolv {
namespace {

// Builds small projects by hand, runs one edit command on them and checks which data ended up in
// which slot. Items sit in parallel arrays counted from 1, with their number held apart, so a
// deletion has to move description, layout and labels down together. Selezione wraps pairs of
// object kind and index into the selection that CancellaSelezione takes, while the strand and
// label resets take a beam or a view number. Each test owns its project, but later steps within a
// test start from what the earlier ones left.
OggettiSelezionati Selezione(std::initializer_list<OggettoSelezionato> oggetti) {
    OggettiSelezionati s;
    s.Oggetti = oggetti;
    return s;
}

TEST(Cancella, TendonsLeaveTheOthersWithTheirOwnData) {
    ProgettoKOLV p;
    p.NCaviB = 6;
    for (int k = 1; k <= 6; ++k) {
        p.CavoB[k].Description = "cavo " + std::to_string(k);
        p.CavoB[k].Strands = k;
        p.TracciatoCavoB[k].N = k + 1;
        p.TracciatoCavoB[k].Points[1].Z = 10.0 * k;
        p.GenerazioneCavoB[k].N = k % 4;
        p.EtichetteCaviB[k].SpostamentoEtichetta[2] = {double(k), -double(k)};
        p.EtichetteCaviB[k].EtichettaMostrata[1] = k % 2 == 0;
        p.OpzioniVistaInput.Cavipostesi3[k] = k % 3 == 0;
    }
    // Selected as 5 then 2, with a tendon of a precast beam among them.
    EXPECT_TRUE(CancellaSelezione(p, Selezione({{2, 5}, {6, -1}, {2, 2}}), 3));
    // The two entries of kind 2 account for 6 - 2 = 4; the entry of kind 6 must not touch this
    // count.
    ASSERT_EQ(p.NCaviB, 4);
    // Original numbers of the survivors, in order. Selected indices mean positions before the
    // command: if 2 went first and 5 were then read in the shifted list, tendon 6 would vanish and
    // 5 would stay.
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
        // Among the survivors only 3 and 6 carry a true flag, so it must now stand in slots 2 and
        // 4.
        EXPECT_EQ(p.OpzioniVistaInput.Cavipostesi3[i], k % 3 == 0);
    }
}

// Kind 4 packs beam and group into one code, while kind 5 takes the slab group's plain index; one
// call must compact both lists.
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
    // The offset travels with its group: {3, 0} belonged to group 3 and now sits in slot 2.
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
    EXPECT_TRUE(p == prima);
}

TEST(ResetTrefoli, SymmetricOrderAndFreeHolesOnly) {
    ProgettoKOLV p;
    p.NPref = 1;
    p.NGruppiTrefoli[1] = 2;
    MascheraTrefoli& m = p.MascheraTrefoliPref[1];
    m.NLivelliMaschera = 1;
    m.NForiLivello[1] = 5;
    auto& livelli = p.LivelliTrefoli[1];
    const auto fori = [&] {
        std::vector<int> f;
        for (int h = 1; h <= 5; ++h) f.push_back(livelli.Occupazione[1][h]);
        return f;
    };
    struct Caso {
        int c1, c2;
        std::vector<int> attesi;
    };
    // Group 1 is placed first. A lone strand takes centre hole 3; more go outward from the centre
    // as 2, 4, 1, 5, so three give 1, 2 and 4. Group 2 uses what is left: in 1+1 the centre is
    // taken and it gets hole 2, in 4+2 only hole 3 remains and one strand is placed.
    for (const Caso& c : {Caso{1, 0, {0, 0, 1, 0, 0}}, Caso{3, 0, {1, 1, 0, 1, 0}}, Caso{2, 1, {0, 1, 2, 1, 0}},
                          Caso{3, 1, {1, 1, 2, 1, 0}}, Caso{1, 1, {0, 2, 1, 0, 0}}, Caso{4, 2, {1, 1, 2, 1, 1}}}) {
        SCOPED_TRACE(::testing::Message() << c.c1 << "+" << c.c2);
        livelli.Occupazione[1][1] = -2;  // sheathed strands from before are cleared
        livelli.Gruppi[1][1].Strands = c.c1;
        livelli.Gruppi[2][1].Strands = c.c2;
        // All cases share one project, so the layout of the case before is still in the other
        // holes and must be cleared too.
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
    // One label of each kind, with different offsets in the two views so that a reset of the wrong
    // view shows.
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
        EXPECT_FALSE(e->EtichettaMostrata[1]);
        EXPECT_EQ(e->SpostamentoEtichetta[2], (Offset2{}));
        EXPECT_EQ(e->SpostamentoEtichetta[1], (Offset2{1, 2}));
        // The content flags have no view index, so a reset from one view restores them for both.
        EXPECT_EQ(e->ContenutoEtichetta, (std::array<bool, 5>{true, true, true, true, true}));
    }
    // The longitudinal view resets only the bar labels, in its own view.
    ResetEtichetteVista(p, 1);
    EXPECT_EQ(p.EtichetteBarrePref[1][1].SpostamentoEtichetta[1], (Offset2{}));
    EXPECT_EQ(p.EtichetteCaviB[1].SpostamentoEtichetta[1], (Offset2{1, 2}));
}

}  // namespace
}  // namespace kolv
