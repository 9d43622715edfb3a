#include "foundation/Initiera.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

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
    // The base materials in the base units N and cm, from their engineering
    // values: a concrete of E = 35000 MPa and 2500 kg/m3, a steel of
    // E = 210000 MPa and 7850 kg/m3 (both expanding 1e-5 per degree), and a
    // timber of E = 13000 MPa weighing 4 kN/m3 with no thermal expansion.
    // 1 MPa = 100 N/cm2; a mass density rho in kg/m3 weighs rho g / 1e6 N/cm3.
    const double g = 9.81, MPa = 100, kNm3 = 1000.0 / 1e6;
    const struct {
        double E, nu, peso, alfa;
    } materiali[4] = {{},
                      {35000 * MPa, 0.2, 2500 * g / 1e6, 1e-5},
                      {210000 * MPa, 0.3, 7850 * g / 1e6, 1e-5},
                      {13000 * MPa, 0.5, 4 * kNm3, 0}};
    for (int m = 1; m <= 3; ++m) {
        const auto& atteso = materiali[m];
        const Materiale& letto = imp.MaterialiBase[m];
        EXPECT_DOUBLE_EQ(letto.E, atteso.E) << m;
        EXPECT_DOUBLE_EQ(letto.Nu, atteso.nu) << m;
        EXPECT_NEAR(letto.Peso, atteso.peso, 1e-12 * atteso.peso) << m;
        EXPECT_DOUBLE_EQ(letto.Alfa, atteso.alfa) << m;
    }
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
    // The defaults of the 37 coefficients of codes 1, 2 and 3, as the documented
    // table groups the numbers that share their values. Code 0 has none.
    struct Gruppo {
        std::vector<int> numeri;
        double c1, c2, c3;
    };
    const Gruppo gruppi[] = {
        {{1}, 1.3, 1.35, 1.3},
        {{2, 3, 4, 5, 6}, 1.0, 1.0, 1.0},
        {{7}, 1.5, 1.5, 1.5},
        {{8}, 0, 0, 0},
        {{9}, 1.2, 1.0, 1.2},
        {{10, 11}, 1.0, 1.0, 1.0},
        {{12}, 1.1, 1.05, 1.1},
        {{13}, 0.9, 0.95, 0.9},
        {{14, 15}, 1.0, 1.0, 1.0},
        {{16}, 1.5, 0, 1.5},
        {{17}, 0, 0, 0.8},
        {{18}, 1.5, 0, 1.5},
        {{19}, 0, 0, 0.8},
        {{20}, 1.3, 0, 1.3},
        {{21}, 0, 0, 0.8},
        {{22}, 1.5, 1.5, 1.5},
        {{24}, 1.3, 1.3, 1.3},
        {{26, 28}, 1.35, 1.35, 1.35},
        {{30}, 1.15, 1.15, 1.15},
        {{32}, 1.2, 1.5, 1.2},
        {{34}, 1.2, 1.2, 1.2},
        {{36}, 1.0, 1.0, 1.0},
        {{23, 25, 27, 29, 31, 33, 35, 37}, 0, 0, 0},
    };
    ConfigurazioneDefault();
    const auto& par = Impostazioni().ParametriNorme;
    std::set<int> visti;
    for (const Gruppo& g : gruppi)
        for (const int p : g.numeri) {
            EXPECT_TRUE(visti.insert(p).second) << p << " listed twice";
            EXPECT_EQ(par[p][0], 0) << p;
            EXPECT_EQ(par[p][1], g.c1) << p;
            EXPECT_EQ(par[p][2], g.c2) << p;
            EXPECT_EQ(par[p][3], g.c3) << p;
        }
    EXPECT_EQ(visti.size(), 37u);
    EXPECT_EQ(*visti.begin(), 1);
    EXPECT_EQ(*visti.rbegin(), 37);
}

TEST(ConfigurazioneDefault, LoadCategoriesOfTheThreeCodes) {
    // The combination coefficients psi0, psi1, psi2 of the codes' tables: for
    // buildings those of the Italian 2008 code, equal to EN 1990 table A1.1;
    // for road bridges those of the 2008 code for bridges, equal to EN 1990
    // table A2.1 (tandem system and uniform
    // load of group 1a, crowd of group 4, single axle of group 1b).
    struct Psi {
        double psi0, psi1, psi2;
    };
    const Psi abitazioniUffici{0.7, 0.5, 0.3};      // A, B, and vehicles of 30 to 160 kN (G)
    const Psi affollamentoVeicoli{0.7, 0.7, 0.6};  // C, D, and vehicles up to 30 kN (F)
    const Psi magazzini{1.0, 0.9, 0.8};             // E
    const Psi coperture{0, 0, 0};                   // H, roofs
    const Psi vento{0.6, 0.2, 0};
    const Psi neveBassa{0.5, 0.2, 0};               // sites up to 1000 m
    const Psi neveAlta{0.7, 0.5, 0.2};              // sites above 1000 m
    const Psi termiche{0.6, 0.5, 0};
    const Psi tandem{0.75, 0.75, 0}, uniforme{0.4, 0.4, 0}, folla{0, 0.75, 0}, asse{0, 0.75, 0};
    struct Riga {
        const char *nome13, *nome2;
        Psi psi;
    };
    const Riga righe[] = {
        {"cat.A-Sovracc. ambienti residenziali", "Cat.A: ambienti residenziali", abitazioniUffici},
        {"cat.B-Sovracc. uffici", "Cat.B: uffici", abitazioniUffici},
        {"cat.C-Sovracc. aree congresso", "Cat.C: aree congresso", affollamentoVeicoli},
        {"cat.D-Sovracc. aree commerciali", "Cat.D: aree commerciali", affollamentoVeicoli},
        {"cat.E-Sovracc. biblioteca,magazzino", "Cat.E: biblioteca,magazzino", magazzini},
        {"cat.F-Rimesse e parcheggi autoveicoli <=30 KN", "Cat.F: area traffico leggero <=30kN",
         affollamentoVeicoli},
        {"cat.G-Rimesse e parcheggi autoveicoli >30 KN", "Cat.G: area traffico 30kN < veicoli <= 160kN",
         abitazioniUffici},
        {"cat.H-Sovracc. tetto e sottotetto", "Cat.H: tetto", coperture},
        {"Vento", "Vento", vento},
        {"Neve A<1000m", "Neve H<=1000 mslm", neveBassa},
        {"Neve A>1000m", "Neve H>1000 mslm", neveAlta},
        {"(T) Variazioni termiche", "(T) Variazioni termiche", termiche},
        {"(R1) Traffico tab.5.1.IV gr1/tandem", "(R1) Traffico gr1a/tandem", tandem},
        {"(R2) Traffico tab.5.1.IV gr1/UDL", "(R2) Traffico gr1a/UDL", uniforme},
        {"(R3) Traffico tab.5.1.IV folla", "(R3) Traffico gr4/folla", folla},
        {"(R4) Traffico tab.5.1.IV schema 2", "(R4) Traffico gr1b/asse singolo", asse},
    };
    ConfigurazioneDefault();
    const auto& cat = Impostazioni().CategorieCarico;
    EXPECT_EQ(cat[0].N, 0);
    for (int c = 1; c <= 3; ++c) {
        ASSERT_EQ(cat[c].N, 16) << c;
        for (int i = 1; i <= 16; ++i) {
            const Riga& r = righe[i - 1];
            EXPECT_EQ(cat[c].Nome[i], c == 2 ? r.nome2 : r.nome13) << c << " " << i;
            EXPECT_EQ(cat[c].Psi0[i], r.psi.psi0) << c << " " << i;
            EXPECT_EQ(cat[c].Psi1[i], r.psi.psi1) << c << " " << i;
            EXPECT_EQ(cat[c].Psi2[i], r.psi.psi2) << c << " " << i;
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
