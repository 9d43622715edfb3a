// New slab project, name lists and the limit-state coefficients of a design code.
#include <gtest/gtest.h>

#include <numbers>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb_core_helpers.h"

namespace wolb {
namespace {

using test::ProgrammaAvviato;

// Checks the starting state of a slab project: the limit-state coefficients picked for a design
// code, the defaults written by AzzeraDatiPiastra and the name lists filled by ImpostaElenchiNomi.
// The coefficient test loads the suite's parameter table with recognisable numbers before it calls
// CaricaCoefficientiSL. The others start from ProgrammaAvviato, which gives a program already
// initialised, and then inspect it or change it and initialise it again. Lists count from 1, and
// entry 0 holds a blank or a "not assigned" text.
TEST(CaricaCoefficientiSL, TakesTheParametersOfTheCodeAndTheConstants) {
    test::ImpostazioniSuiteProva();
    auto& par = suite::Impostazioni().ParametriNorme;
    // Distinct values per parameter and code: p_k of code c = 100 c + k.
    for (int k = 1; k <= suite::NumeroParametriNorma; ++k)
        for (int c = 0; c < suite::NumeroNorme; ++c) par[k][c] = 100.0 * c + k;
    auto programma = std::make_unique<ProgrammaWOLB>();
    ProgettoPiastra& p = programma->progetto;
    for (int codice = 0; codice <= 3; ++codice) {
        SCOPED_TRACE(codice);
        // No expected coefficient is -7, so an entry that the call forgets to write shows up,
        // including those that must become zero.
        p.CoefficientiSL.fill(-7);
        CaricaCoefficientiSL(p, codice);
        const auto& c = p.CoefficientiSL;
        // pp takes a parameter by its own number, while q counts from the eleventh: for code 2,
        // pp(3) is 203 and q(3) is 214, which is parameter 14.
        auto pp = [&](int k) { return 100.0 * codice + k; };
        auto q = [&](int k) { return 100.0 * codice + 11 + k; };
        EXPECT_EQ(c[0], pp(1));
        EXPECT_EQ(c[8], pp(3));
        EXPECT_EQ(c[2], pp(4));
        EXPECT_EQ(c[10], pp(11));
        EXPECT_EQ(c[12], q(3));
        EXPECT_EQ(c[14], q(1));
        EXPECT_EQ(c[26], q(16));
        EXPECT_EQ(c[27], q(15));
        EXPECT_EQ(c[29], q(17));
        EXPECT_EQ(c[37], q(26));
        // Coefficients 16 to 21 are loaded for codes 1 and 3 and set to zero for codes 0 and 2.
        // For code 1, entry 16 is q(7) = 118 and entry 21 is q(6) = 117.
        for (int k = 16; k <= 21; ++k) {
            if (codice == 1 || codice == 3)
                EXPECT_NE(c[k], 0.0) << k;
            else
                EXPECT_EQ(c[k], 0.0) << k;
        }
        if (codice == 1 || codice == 3) {
            EXPECT_EQ(c[16], q(7));
            EXPECT_EQ(c[21], q(6));
        }
        // These entries are constants and come out the same for each of the four codes.
        EXPECT_EQ(c[41], 1.3);
        for (int k : {11, 38, 39, 40, 42}) EXPECT_EQ(c[k], 1.0) << k;
    }
}

TEST(AzzeraDatiPiastra, GivesTheDefaultsOfANewProject) {
    auto programma = ProgrammaAvviato();
    const ProgettoPiastra& p = programma->progetto;
    // The slab takes its modulus, Poisson ratio and unit weight from this suite material, so the
    // expected values are read from it and not written as numbers.
    const suite::Materiale& m = suite::Impostazioni().MaterialiBase[1];

    EXPECT_EQ(p.NumCondizioni, 0);
    // The first load case already has its name while the count is still 0.
    EXPECT_EQ(p.NomiCondizioni[1], "Peso proprio");
    EXPECT_EQ(p.NomiCondizioni[0], "<non assegnato>");
    EXPECT_EQ(p.ElementiStrutturali.Nomi[0], "<non assegnato>");
    EXPECT_EQ(p.ElementiStrutturali.Num, 0);
    const std::array<double, 16> generali = {1, 0, 0, 0, 0, m.E, m.Nu, 1, 1.2, m.Peso, 0, 0, 10, 10, 2, 5};
    EXPECT_EQ(p.DatiGeneraliPiastra, generali);
    EXPECT_TRUE(p.PesoProprioAutomatico);
    EXPECT_EQ(p.IndiceNormativa, 3);
    EXPECT_EQ(p.InteroRiservatoCondizioni, 5);
    for (const auto& selezione : p.SelezioneElementi) {
        // Entry 0 is spare, which makes 2001 entries for elements 1 to 2000. The size is asserted
        // because the next line indexes up to the last one.
        ASSERT_EQ(selezione.size(), 2001u);
        EXPECT_TRUE(selezione[1] && selezione[2000]);
    }
    // Selection boxes.
    EXPECT_TRUE(p.StatoSelezione.Input[1].Visibile);
    EXPECT_TRUE(p.StatoSelezione.Input[2].Visibile);
    EXPECT_FALSE(p.StatoSelezione.Input[3].Visibile);
    // Boxes 2 and 3 stand in swapped positions: box 2 in place 3 and box 3 in place 2.
    EXPECT_EQ(p.StatoSelezione.Input[2].Posizione, 3);
    EXPECT_EQ(p.StatoSelezione.Input[3].Posizione, 2);
    for (int s = 0; s < NumViste; ++s) {
        const auto& v = p.StatoSelezione.Viste[s];
        EXPECT_FALSE(v[1].Visibile);
        EXPECT_EQ(v[1].X, 100.0);
        EXPECT_EQ(v[1].Y, 100.0);
        EXPECT_EQ(v[2].Posizione, 3);
        EXPECT_EQ(v[4].Posizione, 4);
        // Box 5 is hidden in view 0 and visible in the other views.
        EXPECT_EQ(v[5].Visibile, s > 0);
        EXPECT_EQ(v[5].Posizione, 1);
    }
    // In degrees these are -56.25 about X for view 0 and 33.75 about Z for view 1.
    EXPECT_EQ(p.RotazioneXVista[0], -5 * std::numbers::pi / 16);
    EXPECT_EQ(p.RotazioneZVista[1], 3 * std::numbers::pi / 16);
    EXPECT_EQ(p.ProfiliParametri.Num, 1);
    EXPECT_EQ(p.ProfiliParametri.Nomi[1], "Standard");
    EXPECT_EQ(p.ParametriCreazione.LineeX, 20);
    EXPECT_TRUE(p.ParametriCreazione.InputDaPiastra);
    EXPECT_TRUE(p.Contemporaneita[1][48]);
    EXPECT_EQ(p.ElencoRifCasi.Voci[3].Flag, (std::array<bool, 5>{true, true, false, false, false}));
}

TEST(AzzeraDatiPiastra, KeepsWhatANewProjectDoesNotReset) {
    auto programma = ProgrammaAvviato();
    ProgettoPiastra& p = programma->progetto;
    // The project is changed on both sides of what the reset covers, then reset. The rotations of
    // views 4 and 5 survive while that of view 2 returns to zero; in the combinations, column 201
    // survives while column 200 is cleared.
    p.RotazioneXVista[4] = 0.3;
    p.RotazioneZVista[5] = -0.7;
    p.RotazioneXVista[2] = 0.9;
    p.OpzioniVistaModello[1][5] = true;
    p.OpzioniVistaModello[8][4] = true;
    p.CombinazioniTAVisibili[2][201] = true;
    p.CombinazioniTAVisibili[2][200] = true;
    p.NumZone = 3;
    // The zone lies within the old count of 3. The reset must clear its contents too and not just
    // the count, or a zone added later would start with stale data.
    p.Zone[2].Spessore = 1;
    AzzeraDatiPiastra(*programma);
    EXPECT_EQ(p.RotazioneXVista[4], 0.3);
    EXPECT_EQ(p.RotazioneZVista[5], -0.7);
    EXPECT_EQ(p.RotazioneXVista[2], 0.0);
    EXPECT_TRUE(p.OpzioniVistaModello[1][5]);
    EXPECT_FALSE(p.OpzioniVistaModello[8][4]);
    EXPECT_TRUE(p.CombinazioniTAVisibili[2][201]);
    EXPECT_FALSE(p.CombinazioniTAVisibili[2][200]);
    EXPECT_EQ(p.NumZone, 0);
    EXPECT_EQ(p.Zone[2].Spessore, 0.0);
}

TEST(ImpostaElenchiNomi, FillsTheNameListsAndTheRunTimeDefaults) {
    auto programma = ProgrammaAvviato();
    const NomiWOLB& n = programma->nomi;
    EXPECT_EQ(n.NomiRisultati[7], "spostamento Wz");
    EXPECT_EQ(n.NomiRisultati[29], "reazioni vincoli Rx,Ry");
    EXPECT_EQ(n.NomiRisultati[0], "");
    EXPECT_EQ(n.NomiStatiLimite[0], "<->");
    EXPECT_EQ(n.NomiStatiLimite[8], "SLU P/T GEO");
    EXPECT_EQ(n.NomiTipiAzione[12], "Cedimento vincoli");
    EXPECT_EQ(suite::Impostazioni().UnitaNonUsate, 10);
    EXPECT_TRUE(suite::Condivisi().DatiSalvati);
    // View slots start at 0, so -1 matches none of them.
    EXPECT_EQ(programma->disegno.VistaImpostata, -1);
    EXPECT_EQ(programma->disegno.ImpostazioniIsolinee.Reali[0][0], -1.0);
    EXPECT_EQ(programma->disegno.ImpostazioniIsolinee.Interi[3], 5);
    EXPECT_EQ(programma->disegno.UltimaGrandezzaVista, (std::array<int, 6>{0, 2, 6, 0, 1, 2}));

    // With a translation table, a "0000" text shows as the whole literal.
    suite::Impostazioni().TabellaTraduzione = {"", "uno"};
    // The texts are looked up when the lists are filled, so the names have to be filled again
    // after the table changes.
    ImpostaElenchiNomi(*programma);
    EXPECT_EQ(programma->nomi.NomiStatiLimite[1], ">0000SLU P/T STR<");
    // The table belongs to the global suite settings; left in place it would alter the names built
    // by later tests.
    suite::Impostazioni().TabellaTraduzione.clear();
}

}  // namespace
}  // namespace wolb
