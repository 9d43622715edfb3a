// Confirming the load conditions: renumbering of everything that names a
// condition, design-code changes and new categories.
#include <gtest/gtest.h>

#include "foundation/Initiera.h"
#include "wolb/core/CombinazioniSL.h"
#include "wolb/core/CondizioniWOLB.h"
#include "wolb_core_helpers.h"

namespace wolb {
namespace {

// Applies an edited list of conditions to a project and checks what refers to them by number:
// loads, coefficients, simultaneity flags, visibility and case references. SetUp gives each of
// three conditions recognisable values (10, 20, 30 in the first table), so a value found in a new
// position tells which condition it came from. Modifica builds the edit, the test changes it where
// needed, and ApplicaCondizioni carries it out on the shared project.
class Condizioni : public ::testing::Test {
protected:
    void SetUp() override {
        p.NumCondizioni = 3;
        for (int i = 1; i <= 3; ++i) p.NomiCondizioni[i] = "K" + std::to_string(i);
        // Column and zone loads of each condition; a nodal load of condition 3.
        p.CarichiPilastri.Num = p.CarichiZone.Num = 3;
        for (int i = 1; i <= 3; ++i) {
            p.CarichiPilastri.Voci[i] = {"P" + std::to_string(i), 1, {1.0 * i, 0, 0}, i};
            p.CarichiZone.Voci[i] = {"Z" + std::to_string(i), 1, 1.0 * i, i};
            p.EtichetteCarichiZone[i].Posizione[0] = i;
        }
        p.NumeriCarichiVOMA[CarNodali] = 1;
        // Sizes the load lists from the counts just set, so it has to come before the write into
        // slot 1 of CarichiNodali.
        DimensionaModello(p, 0, 0, p.NumeriCarichiVOMA);
        p.CarichiNodali[1] = {3, 1, {5, 0, 0}};
        p.DescrizioniCarichiVOMA[DescNodali][1] = "N3";
        p.CombinazioniTA.Num = 1;
        for (int i = 1; i <= 3; ++i) p.CombinazioniTA.Coefficienti[1][i] = 10.0 * i;
        p.CombinazioniSL.Num[4] = 1;
        for (int i = 1; i <= 3; ++i) p.CombinazioniSL.Coefficienti[4][1][i] = 0.1 * i;
        p.Contemporaneita[1][3] = false;
        p.CondizioniVisibili[2][3] = false;
        // References: condition 2, condition 3, combination 1 (case 4).
        p.ElencoRifCasi.Num = 3;
        // Case numbers run through the conditions first and then the combinations: with 3
        // conditions, case 4 is combination 1.
        const int casi[] = {2, 3, 4};
        for (int e = 1; e <= 3; ++e) p.ElencoRifCasi.Voci[e].Interi[ColonnaCasoRif] = casi[e - 1];
    }
    // nomi is the new list. mappa has one entry for each old condition, holding its new number or
    // 0 if it is deleted: {1, 0, 2} keeps the first, drops the second and turns the third into 2.
    ModificaCondizioni Modifica(std::vector<std::string> nomi, std::vector<int> mappa) {
        ModificaCondizioni m;
        m.Nomi = std::move(nomi);
        m.Codici.assign(m.Nomi.size(), 0);
        m.Mappa = std::move(mappa);
        m.IndiceNormativa = p.IndiceNormativa;
        return m;
    }
    std::unique_ptr<ProgrammaWOLB> programma = test::ProgrammaAvviato();
    ProgettoPiastra& p = programma->progetto;
    test::RegistroMessaggi messaggi;
};

TEST_F(Condizioni, DeletingTheSecondOfThreeRenumbersEveryReference) {
    ApplicaCondizioni(*programma, Modifica({"K1", "K3"}, {1, 0, 2}));
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(p.NumCondizioni, 2);
    EXPECT_EQ(p.NomiCondizioni[2], "K3");
    ASSERT_EQ(p.CarichiPilastri.Num, 2);
    EXPECT_EQ(p.CarichiPilastri.Voci[2].Descrizione, "P3");
    EXPECT_EQ(p.CarichiPilastri.Voci[2].Condizione, 2);
    // The mend: the other load lists follow too.
    ASSERT_EQ(p.CarichiZone.Num, 2);
    EXPECT_EQ(p.CarichiZone.Voci[2].Descrizione, "Z3");
    EXPECT_EQ(p.CarichiZone.Voci[2].Condizione, 2);
    EXPECT_EQ(p.EtichetteCarichiZone[2].Posizione[0], 3);
    EXPECT_EQ(p.CarichiNodali[1].Condizione, 2);
    EXPECT_EQ(p.CombinazioniTA.Coefficienti[1][2], 30);
    // Written as the same product as in SetUp, because the comparison is exact.
    EXPECT_EQ(p.CombinazioniSL.Coefficienti[4][1][2], 0.1 * 3);
    EXPECT_FALSE(p.Contemporaneita[1][2]);
    EXPECT_FALSE(p.CondizioniVisibili[2][2]);
    // The reference to condition 2 goes, condition 3 becomes 2, combination 1 becomes case 3.
    ASSERT_EQ(p.ElencoRifCasi.Num, 2);
    EXPECT_EQ(p.ElencoRifCasi.Voci[1].Interi[ColonnaCasoRif], 2);
    EXPECT_EQ(p.ElencoRifCasi.Voci[2].Interi[ColonnaCasoRif], 3);
    // Applying the edit also marks the project as having unsaved changes.
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
}

TEST_F(Condizioni, InsertingBeforeTheFirstMovesEveryConditionDown) {
    ModificaCondizioni m = Modifica({"", "K1", "K2", "K3"}, {2, 3, 4});
    ApplicaCondizioni(*programma, m);
    EXPECT_EQ(p.NumCondizioni, 4);
    // An empty name is replaced by one made from the position.
    EXPECT_EQ(p.NomiCondizioni[1], "Condizione 1");
    EXPECT_EQ(p.CategoriaCondizione[1], 0);
    EXPECT_EQ(p.CombinazioniTA.Coefficienti[1][1], 0);
    EXPECT_EQ(p.CombinazioniTA.Coefficienti[1][4], 30);
    // The new condition starts hidden in each view, yet simultaneous with the others; the old flag
    // of pair 1-3 is found at 2-4.
    for (int s = 0; s < NumViste; ++s) EXPECT_FALSE(p.CondizioniVisibili[s][1]);
    for (int b = 2; b <= 4; ++b) EXPECT_TRUE(p.Contemporaneita[1][b]);
    EXPECT_FALSE(p.Contemporaneita[2][4]);
    EXPECT_EQ(p.CarichiZone.Voci[1].Condizione, 2);
    // With four conditions, combination 1 moves from case 4 to case 5.
    EXPECT_EQ(p.ElencoRifCasi.Voci[3].Interi[ColonnaCasoRif], 5);
}

TEST_F(Condizioni, ChangingFromDesignCodeZeroLoadsTheCoefficientsAndDropsTheReferences) {
    p.IndiceNormativa = 0;
    ModificaCondizioni m = Modifica({"K1", "K2", "K3"}, {1, 2, 3});
    m.IndiceNormativa = 3;
    m.NormativaCambiata = true;
    ApplicaCondizioni(*programma, m);
    EXPECT_EQ(p.IndiceNormativa, 3);
    ASSERT_FALSE(messaggi.testi.empty());
    EXPECT_EQ(messaggi.testi[0], "Controllare la classificazione delle condizioni di carico\r\n"
                                 "(colonna \"Azione\" in questa stessa pagina)");
    EXPECT_EQ(p.CoefficientiSL[0], suite::Impostazioni().ParametriNorme[1][3]);
    // The references go although the map leaves each condition where it was.
    EXPECT_EQ(p.ElencoRifCasi.Num, 0);
}

TEST_F(Condizioni, ActionChecksAndNewCategoriesFromTheSuiteSettings) {
    ModificaCondizioni m = Modifica({"K1", "K2", "K3"}, {1, 2, 3});
    m.IndiceNormativa = 3;
    m.Codici = {0, 1, 0};
    // The result is the first row with an unacceptable code, counted from 1, or 0 when there is
    // none.
    EXPECT_EQ(RigaAzioneNonValida(m), 2);
    m.Codici = {0, 7, 58};
    m.CategoriaMassima = 1;
    // Code 7 is category 7 - 5 = 2. Once the maximum allows it, the check goes on to row 3, where
    // 58 is refused and 51 accepted.
    EXPECT_EQ(RigaAzioneNonValida(m), 2);   // category 2 is beyond the highest
    m.CategoriaMassima = 2;
    EXPECT_EQ(RigaAzioneNonValida(m), 3);
    m.Codici = {0, 7, 51};
    EXPECT_EQ(RigaAzioneNonValida(m), 0);
    m.CategorieNuove[2] = true;
    m.CategorieNuove[1] = true;
    ApplicaCondizioni(*programma, m);
    // The reference hides the namespace of the same name from here on. The initialiser still
    // works, because a name before :: is looked up only among namespaces and types.
    const suite::CategorieNorma& suite = suite::Impostazioni().CategorieCarico[3];
    ASSERT_GE(suite.N, 2);
    EXPECT_EQ(p.CategorieAzioni.Num, 2);
    EXPECT_EQ(p.CategorieAzioni.Nomi[2], suite.Nome[2]);
    EXPECT_EQ(p.CategorieAzioni.Psi0[2], suite.Psi0[2]);
    EXPECT_TRUE(p.CategorieAzioni.Guida[2]);
    EXPECT_EQ(p.CategoriaCondizione[2], 7);
    // The design code stayed: no box asks to check the classification just made.
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_EQ(messaggi.bip, 0);
}

}  // namespace
}  // namespace wolb
