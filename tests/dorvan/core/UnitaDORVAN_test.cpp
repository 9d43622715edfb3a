// Unit conversion of the check.
#include <gtest/gtest.h>

#include <cmath>

#include "SupportoDORVAN.h"
#include "dorvan/core/FileVerifica.h"
#include "dorvan/core/UnitaDORVAN.h"
#include "foundation/Unita.h"
#include "tests/support/UnitaProva.h"

namespace dorvan {
namespace {

void Fattori(double l, double f, double a) {
    auto& k = suite::Impostazioni().FattoriUnita;
    k = {l, 1, f, 1, 1, a};
}

class ConvertiUnitaVerificaTest : public ::testing::Test {
protected:
    void SetUp() override {
        p = test::ProgrammaDiFabbrica();
        test::VerificaCompleta(p->verifica);
    }
    void TearDown() override { Fattori(1, 1, 1); }
    std::unique_ptr<ProgrammaDORVAN> p;
};

TEST_F(ConvertiUnitaVerificaTest, FactorsOfOneLeaveTheCheckIdentical) {
    const DatiVerifica prima = p->verifica;
    Fattori(1, 1, 1);
    ConvertiUnitaVerifica(p->verifica);
    EXPECT_EQ(p->verifica, prima);
}

TEST_F(ConvertiUnitaVerificaTest, EachItemTakesItsOwnFactor) {
    DatiVerifica& v = p->verifica;
    const DatiVerifica b = v;
    const double l = 0.01, f = 0.001, a = 180 / M_PI, s = f / (l * l), m = f * l;
    Fattori(l, f, a);
    ConvertiUnitaVerifica(v);
    EXPECT_DOUBLE_EQ(v.XVerticiSez1[2], 30 * l);
    EXPECT_DOUBLE_EQ(v.YVerticiSez2[3], 63 * l);
    // Kind 8: parameters 5, 6, 10, 11 only.
    for (int i = 1; i <= 12; ++i) {
        const bool lunghezza = i == 5 || i == 6 || i == 10 || i == 11;
        EXPECT_DOUBLE_EQ(v.GenerazioneSez1.Parametri[i], i * 1.5 * (lunghezza ? l : 1)) << i;
    }
    EXPECT_DOUBLE_EQ(v.ArmatureA[2].Area, 2.26 * l * l);
    EXPECT_DOUBLE_EQ(v.ArmatureA[2].Diametro, 12);
    EXPECT_DOUBLE_EQ(v.ArmatureB[1].X, 15 * l);
    EXPECT_DOUBLE_EQ(v.Quotature[1].Offset, -7.5 * l);
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.Resistenza, 3700 * s);
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.Fctm, b.MaterialeSez1.Fctm * s);
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.GammaC, 1.5);
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.PresollY2, 45 * l);
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.PresollSigma2, -100 * s);
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.EpsMin, -0.0035);
    EXPECT_DOUBLE_EQ(v.LegameSez1[6], -3700 * s);
    EXPECT_DOUBLE_EQ(v.LegameSez1[5], -0.0035);
    EXPECT_DOUBLE_EQ(v.LegameSez1[13], 1.0);
    EXPECT_DOUBLE_EQ(v.MaterialeSez2.CoeffOmogeneizzazione, 0.9);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.Es, 2e7 * s);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.N, 15);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureB.DeformazioneIniziale, 0.006);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureB.LimiteRare, 0.8 * 167400 * s);
    EXPECT_DOUBLE_EQ(v.LegameArmatureB[7], -167400 * s);
    EXPECT_DOUBLE_EQ(v.ParametriGenerali.WkFrequenti, 0.03 * l);
    EXPECT_DOUBLE_EQ(v.ParametriGenerali.Kt, 0.6);
    EXPECT_DOUBLE_EQ(v.ParametriVerifiche.PassoStaffe, 20 * l);
    EXPECT_DOUBLE_EQ(v.ParametriVerifiche.DiametroStaffe, 8);
    EXPECT_DOUBLE_EQ(v.ParametriVerifiche.InclinazioneStaffe, 90);
    EXPECT_DOUBLE_EQ(v.ParametriVerifiche.InclinazioneBielle, 45);
    EXPECT_DOUBLE_EQ(v.ParametriVerifiche.LarghezzaAnima, 30 * l);
    EXPECT_DOUBLE_EQ(v.CombRare[1].Mx, 3000000 * m);
    EXPECT_DOUBLE_EQ(v.CombRare[1].Y, 2 * l);
    EXPECT_DOUBLE_EQ(v.CombSLU[1].Vy, 80000 * f);
    EXPECT_DOUBLE_EQ(v.ParametriArmaturaAutomatica.AreaInf, 6.28 * l * l);
    EXPECT_DOUBLE_EQ(v.ParametriArmaturaAutomatica.DiametroInf, 16);
    EXPECT_DOUBLE_EQ(v.ParametriArmaturaAutomatica.AngoloMaglia, 0.25 * a);
    EXPECT_DOUBLE_EQ(v.TipiParametri[2].R3, 0.1 * a);
    EXPECT_DOUBLE_EQ(v.EtichetteArmatureA[2].DY, -2.5 * l);
    EXPECT_DOUBLE_EQ(v.EtichetteVarie[1].DY, 13 * l);
    EXPECT_DOUBLE_EQ(v.EtichetteCombinazioni.SLE[9][3].DY, 6 * l);
    EXPECT_DOUBLE_EQ(v.EtichetteCombinazioni.SLU[2][1].DX, 70000 * m);
    EXPECT_DOUBLE_EQ(v.EtichetteCombinazioni.SLU[2][1].DY, 800 * f);
    EXPECT_DOUBLE_EQ(v.EtichetteCombinazioni.Voce500[1].DY, 12 * l);
    EXPECT_DOUBLE_EQ(v.OpzioniGraficiFile.EtichetteDisegnoInput[5].DX, 9 * l);
    EXPECT_DOUBLE_EQ(v.OpzioniGraficiFile.Riquadri[1].X, -300);

    // And back: the check returns up to rounding.
    Fattori(1 / l, 1 / f, 1 / a);
    ConvertiUnitaVerifica(v);
    EXPECT_NEAR(v.CombSLU[1].Mx, b.CombSLU[1].Mx, 1e-6);
    EXPECT_NEAR(v.MaterialeArmatureA.Es, b.MaterialeArmatureA.Es, 1e-4);
    EXPECT_NEAR(v.ParametriVerifiche.InclinazioneStaffe, b.ParametriVerifiche.InclinazioneStaffe, 1e-12);
    EXPECT_NEAR(v.EtichetteCombinazioni.SLU[2][1].DY, 800, 1e-9);
}

TEST_F(ConvertiUnitaVerificaTest, GenerationLengthsDependOnTheKind) {
    struct Caso {
        int tipo;
        std::vector<int> lunghezze;
    } casi[] = {{0, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}}, {4, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}},
                {5, {1}}, {6, {1, 2}}, {7, {10, 11}}, {8, {5, 6, 10, 11}}, {9, {}},
                {10, {1, 2, 10, 11}}, {11, {2, 10, 11}}, {12, {}}, {-1, {}}};
    for (const Caso& c : casi) {
        DatiVerifica& v = p->verifica;
        v.GenerazioneSez1.Tipo = c.tipo;
        for (int i = 1; i <= 12; ++i) v.GenerazioneSez1.Parametri[i] = 1;
        Fattori(10, 1, 1);
        ConvertiUnitaVerifica(v);
        for (int i = 1; i <= 12; ++i) {
            const bool lunghezza = std::find(c.lunghezze.begin(), c.lunghezze.end(), i) != c.lunghezze.end();
            EXPECT_EQ(v.GenerazioneSez1.Parametri[i], lunghezza ? 10 : 1) << c.tipo << " " << i;
        }
    }
}

TEST_F(ConvertiUnitaVerificaTest, ServiceLabelsUpTo1500AndTheEntry500SlotsApart) {
    DatiVerifica& v = p->verifica;
    v.NCombRare = v.NCombFrequenti = v.NCombQuasiPerm = 500;
    v.NCombSLU = 2000;
    auto& e = v.EtichetteCombinazioni;
    e.SLE[3][500].DX = 1;
    e.SLE[3][1500].DX = 1;
    e.Voce500[3].DX = 1;
    e.SLU[6][2008].DX = 1;
    Fattori(2, 1, 1);
    ConvertiUnitaVerifica(v);
    EXPECT_EQ(e.SLE[3][500].DX, 2);
    EXPECT_EQ(e.SLE[3][1500].DX, 2);
    EXPECT_EQ(e.Voce500[3].DX, 2);  // converted once, apart from combination 500
    EXPECT_EQ(e.SLU[6][2008].DX, 2);
    // Storage stays as written: the conversion visits no entry it need not.
    EXPECT_EQ(e.SLE[5].Memorizzate(), 0u);
}

// The same check saved in cm and N (the base units) and in m and kN, along each
// path by which a check comes to be in memory: read back, both files give the
// same values (the reader leaves base units).
class SalvataggioInDueUnita : public ::testing::Test {
protected:
    void TearDown() override { suite::test::AzzeraImpostazioni(); }

    /// A program started in the given units: as the start-up does, materials,
    /// settings, check and drawing sizes follow the current units.
    void Avvia(const std::string& lunghezza, const std::string& forza) {
        p = test::ProgrammaDiFabbrica();
        test::UnitaMetriKN(false);
        suite::test::UnitaCorrenti(lunghezza, forza, "rad");
        UnitaCorrenti();
    }
    void UnitaBase() {
        suite::ImpostaUnitaCorrenti();
        suite::InvertiFattoriUnita();
        suite::ScalaCostantiMateriali();
        ConvertiUnitaPreferenze(p->preferenze, p->materiali);
        ScalaParametriGrafici(*p);
    }
    void UnitaCorrenti() {
        suite::ImpostaUnitaCorrenti();
        suite::ScalaCostantiMateriali();
        ConvertiUnitaPreferenze(p->preferenze, p->materiali);
        ConvertiUnitaVerifica(p->verifica);
        ScalaParametriGrafici(*p);
    }
    /// The New command: the defaults taken in base units.
    void Nuova() {
        UnitaBase();
        InizializzaVerifica(*p);
        InizializzaStato(*p);
        UnitaCorrenti();
    }
    /// The Open command.
    void Apri(const std::string& nome) {
        UnitaBase();
        InizializzaVerifica(*p);
        ASSERT_TRUE(LeggiFileVerifica(p->verifica, nome));
        UnitaCorrenti();
    }
    /// Saves, then reads the file back over a fresh program: the check in base units.
    DatiVerifica SalvaERileggi(const std::string& nome) {
        EXPECT_TRUE(ScriviFileVerifica(p->verifica, nome)) << nome;
        // The reader takes the file's unit names as the current ones: the
        // program under test keeps its own settings.
        const suite::ImpostazioniSuite impostazioni = suite::Impostazioni();
        auto letto = test::ProgrammaDiFabbrica();
        test::UnitaMetriKN(false);
        suite::ImpostaUnitaCorrenti();
        EXPECT_TRUE(LeggiFileVerifica(letto->verifica, nome)) << nome;
        suite::Impostazioni() = impostazioni;
        return letto->verifica;
    }
    /// A bar and an ultimate combination, typed in the current units: `l`
    /// current length units per metre, `f` current force units per kN.
    void AggiungiVoci(double l, double f) {
        DatiVerifica& v = p->verifica;
        v.ArmatureA[++v.NArmatureA] = {0.125 * l, 0.04 * l, 3.08e-4 * l * l, 0, 0};
        Combinazione& c = v.CombSLU[++v.NCombSLU];
        c.Nome = "aggiunta";
        c.N = -450 * f;
        c.Y = 0.05 * l;
        c.Mx = 120 * f * l;
        c.Vy = 95 * f;
    }

    suite::test::CartellaTemporanea cartella;
    std::unique_ptr<ProgrammaDORVAN> p;
};

TEST_F(SalvataggioInDueUnita, ANewCheckSavesTheSameValues) {
    Avvia("cm", "N");
    Nuova();
    const DatiVerifica base = SalvaERileggi("cm.DQY");
    Avvia("m", "kN");
    Nuova();
    EXPECT_TRUE(SalvaERileggi("m.DQY") == base);
}

TEST_F(SalvataggioInDueUnita, AnOpenedFileSavesTheSameValues) {
    // The same check written by a program in cm and N and by one in m and kN.
    Avvia("cm", "N");
    test::VerificaCompleta(p->verifica);
    const DatiVerifica inBase = p->verifica;
    const DatiVerifica origine = SalvaERileggi("origine-cm.DQY");
    Avvia("m", "kN");
    p->verifica = inBase;
    ConvertiUnitaVerifica(p->verifica);   // base -> current
    EXPECT_TRUE(SalvaERileggi("origine-m.DQY") == origine);

    // Each opened by a program started in the other units: the file's units
    // become the current ones, and saving again keeps every value.
    struct Caso {
        const char *file, *lunghezzaAvvio, *forzaAvvio, *lunghezzaFile;
        double x;   // vertex 2 of section 1, 30 cm, in the file's units
    };
    for (const Caso& c : {Caso{"origine-cm.DQY", "m", "kN", "cm", 30}, Caso{"origine-m.DQY", "cm", "N", "m", 0.3}}) {
        Avvia(c.lunghezzaAvvio, c.forzaAvvio);
        Apri(c.file);
        EXPECT_EQ(suite::Impostazioni().NomiUnita[suite::Lunghezza], c.lunghezzaFile) << c.file;
        EXPECT_NEAR(p->verifica.XVerticiSez1[2], c.x, 1e-12 * c.x) << c.file;
        EXPECT_TRUE(SalvaERileggi(std::string("di-nuovo-") + c.file) == origine) << c.file;
    }
}

TEST_F(SalvataggioInDueUnita, AChangeOfUnitsAndItemsAddedAfterItSaveTheSameValues) {
    Avvia("cm", "N");
    test::VerificaCompleta(p->verifica);
    const DatiVerifica prima = SalvaERileggi("prima.DQY");
    AggiungiVoci(100, 1000);
    const DatiVerifica aggiunte = SalvaERileggi("aggiunte-cm.DQY");
    EXPECT_DOUBLE_EQ(aggiunte.ArmatureA[aggiunte.NArmatureA].Area, 3.08);
    EXPECT_DOUBLE_EQ(aggiunte.CombSLU[aggiunte.NCombSLU].Mx, 12000000);

    // The same check taken to m and kN by the units dialog and the refresh that
    // follows it, then the same items added in m and kN.
    Avvia("cm", "N");
    test::VerificaCompleta(p->verifica);
    suite::test::CambioUnitaConfermato("m", "kN", "rad");
    suite::ScalaCostantiMateriali();
    ConvertiUnitaVerifica(p->verifica);
    ConvertiUnitaPreferenze(p->preferenze, p->materiali);
    ScalaParametriGrafici(*p);
    EXPECT_TRUE(SalvaERileggi("dopo.DQY") == prima);
    AggiungiVoci(1, 1);
    EXPECT_TRUE(SalvaERileggi("aggiunte-m.DQY") == aggiunte);
}

}  // namespace
}  // namespace dorvan
