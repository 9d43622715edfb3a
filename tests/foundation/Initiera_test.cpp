#include "foundation/Initiera.h"

#include <gtest/gtest.h>

#include "Supporto.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"

namespace suite {
namespace {

TEST(ConfigurazioneDefault, SetsTheDocumentedDefaults) {
    ImpostazioniSuite& imp = Impostazioni();
    imp.CodiceLingua = "ENG";
    imp.NomeSocieta = "old";
    imp.Unita[Lunghezza].N = 3;
    imp.ParametriNorme[5][2] = 42;
    imp.CategorieCarico[2].N = 3;
    ConfigurazioneDefault();

    EXPECT_EQ(imp.CodiceLingua, "ITA");
    const char* basi[] = {"cm", "Kg", "N", "Pa", "C", "rad"};
    for (int k = 0; k < NumeroTipiUnita; ++k) {
        EXPECT_EQ(imp.NomiUnita[k], basi[k]);
        EXPECT_EQ(imp.Unita[k].Nomi[0], basi[k]);
        EXPECT_EQ(imp.Unita[k].N, 0);
        for (int j = 1; j <= MaxUnitaAlternative; ++j) {
            EXPECT_EQ(imp.Unita[k].Nomi[j], "");
            EXPECT_EQ(imp.Unita[k].Fattori[j], 0);
        }
    }
    EXPECT_EQ(imp.NomeUtente, "");
    EXPECT_EQ(imp.NomeSocieta, "");
    EXPECT_EQ(imp.MaterialiBase[1].E, 3500000);
    EXPECT_EQ(imp.MaterialiBase[1].Nu, 0.2);
    EXPECT_EQ(imp.MaterialiBase[1].Peso, 0.024525);
    EXPECT_EQ(imp.MaterialiBase[1].Alfa, 0.00001);
    EXPECT_EQ(imp.MaterialiBase[2].E, 21000000);
    EXPECT_EQ(imp.MaterialiBase[2].Nu, 0.3);
    EXPECT_EQ(imp.MaterialiBase[2].Peso, 0.0770085);
    EXPECT_EQ(imp.MaterialiBase[2].Alfa, 0.00001);
    EXPECT_EQ(imp.MaterialiBase[3].E, 1300000);
    EXPECT_EQ(imp.MaterialiBase[3].Nu, 0.5);
    EXPECT_EQ(imp.MaterialiBase[3].Peso, 0.004);
    EXPECT_EQ(imp.MaterialiBase[3].Alfa, 0);
    EXPECT_EQ(imp.PosizioneBarra[0], -1);
    EXPECT_EQ(imp.PosizioneBarra[1], -1);
    EXPECT_EQ(imp.CartellaArchivioAcciaio, "");
    EXPECT_EQ(imp.CartellaArchivioPrecompresso, "");
    EXPECT_EQ(imp.NomiNorme[0], "DM 09/01/1996");
    EXPECT_EQ(imp.NomiNorme[1], "DM 14/01/2008");
    EXPECT_EQ(imp.NomiNorme[2], "UNI EN - Eurocode");
    EXPECT_EQ(imp.NomiNorme[3], "DM 17/01/2018");
    EXPECT_EQ(imp.StatoAvvisi.Valore1, 0);
    EXPECT_EQ(imp.StatoAvvisi.Valore2, 0);
    EXPECT_EQ(imp.StatoAvvisi.Testo1, "");
    EXPECT_EQ(imp.StatoAvvisi.Testo2, "");
}

TEST(ConfigurazioneDefault, PartialCoefficientsOfTheThreeCodes) {
    // number, code 1, code 2, code 3
    struct Riga {
        int p;
        double c1, c2, c3;
    };
    const Riga righe[] = {
        {1, 1.3, 1.35, 1.3},  {2, 1, 1, 1},         {3, 1, 1, 1},         {4, 1, 1, 1},
        {5, 1, 1, 1},         {6, 1, 1, 1},         {7, 1.5, 1.5, 1.5},   {8, 0, 0, 0},
        {9, 1.2, 1.0, 1.2},   {10, 1, 1, 1},        {11, 1, 1, 1},        {12, 1.1, 1.05, 1.1},
        {13, 0.9, 0.95, 0.9}, {14, 1, 1, 1},        {15, 1, 1, 1},        {16, 1.5, 0, 1.5},
        {17, 0, 0, 0.8},      {18, 1.5, 0, 1.5},    {19, 0, 0, 0.8},      {20, 1.3, 0, 1.3},
        {21, 0, 0, 0.8},      {22, 1.5, 1.5, 1.5},  {23, 0, 0, 0},        {24, 1.3, 1.3, 1.3},
        {25, 0, 0, 0},        {26, 1.35, 1.35, 1.35}, {27, 0, 0, 0},      {28, 1.35, 1.35, 1.35},
        {29, 0, 0, 0},        {30, 1.15, 1.15, 1.15}, {31, 0, 0, 0},      {32, 1.2, 1.5, 1.2},
        {33, 0, 0, 0},        {34, 1.2, 1.2, 1.2},  {35, 0, 0, 0},        {36, 1, 1, 1},
        {37, 0, 0, 0},
    };
    ConfigurazioneDefault();
    const auto& par = Impostazioni().ParametriNorme;
    for (const Riga& r : righe) {
        EXPECT_EQ(par[r.p][0], 0) << r.p;
        EXPECT_EQ(par[r.p][1], r.c1) << r.p;
        EXPECT_EQ(par[r.p][2], r.c2) << r.p;
        EXPECT_EQ(par[r.p][3], r.c3) << r.p;
    }
}

TEST(ConfigurazioneDefault, LoadCategoriesOfTheThreeCodes) {
    struct Riga {
        const char *nome13, *nome2;
        double psi0, psi1, psi2;
    };
    const Riga righe[] = {
        {"cat.A-Sovracc. ambienti residenziali", "Cat.A: ambienti residenziali", 0.7, 0.5, 0.3},
        {"cat.B-Sovracc. uffici", "Cat.B: uffici", 0.7, 0.5, 0.3},
        {"cat.C-Sovracc. aree congresso", "Cat.C: aree congresso", 0.7, 0.7, 0.6},
        {"cat.D-Sovracc. aree commerciali", "Cat.D: aree commerciali", 0.7, 0.7, 0.6},
        {"cat.E-Sovracc. biblioteca,magazzino", "Cat.E: biblioteca,magazzino", 1.0, 0.9, 0.8},
        {"cat.F-Rimesse e parcheggi autoveicoli <=30 KN", "Cat.F: area traffico leggero <=30kN",
         0.7, 0.7, 0.6},
        {"cat.G-Rimesse e parcheggi autoveicoli >30 KN",
         "Cat.G: area traffico 30kN < veicoli <= 160kN", 0.7, 0.5, 0.3},
        {"cat.H-Sovracc. tetto e sottotetto", "Cat.H: tetto", 0, 0, 0},
        {"Vento", "Vento", 0.6, 0.2, 0},
        {"Neve A<1000m", "Neve H<=1000 mslm", 0.5, 0.2, 0},
        {"Neve A>1000m", "Neve H>1000 mslm", 0.7, 0.5, 0.2},
        {"(T) Variazioni termiche", "(T) Variazioni termiche", 0.6, 0.5, 0},
        {"(R1) Traffico tab.5.1.IV gr1/tandem", "(R1) Traffico gr1a/tandem", 0.75, 0.75, 0},
        {"(R2) Traffico tab.5.1.IV gr1/UDL", "(R2) Traffico gr1a/UDL", 0.4, 0.4, 0},
        {"(R3) Traffico tab.5.1.IV folla", "(R3) Traffico gr4/folla", 0, 0.75, 0},
        {"(R4) Traffico tab.5.1.IV schema 2", "(R4) Traffico gr1b/asse singolo", 0, 0.75, 0},
    };
    ConfigurazioneDefault();
    const auto& cat = Impostazioni().CategorieCarico;
    EXPECT_EQ(cat[0].N, 0);
    for (int c = 1; c <= 3; ++c) {
        ASSERT_EQ(cat[c].N, 16) << c;
        for (int i = 1; i <= 16; ++i) {
            const Riga& r = righe[i - 1];
            EXPECT_EQ(cat[c].Nome[i], c == 2 ? r.nome2 : r.nome13) << c << " " << i;
            EXPECT_EQ(cat[c].Psi0[i], r.psi0) << c << " " << i;
            EXPECT_EQ(cat[c].Psi1[i], r.psi1) << c << " " << i;
            EXPECT_EQ(cat[c].Psi2[i], r.psi2) << c << " " << i;
        }
    }
}

TEST(Bip, SoundsThroughTheInstalledMessages) {
    test::MessaggiRegistrati reg;
    Bip();
    Bip();
    EXPECT_EQ(reg.bip, 2);
    EXPECT_TRUE(reg.testi.empty());
}

}  // namespace
}  // namespace suite
