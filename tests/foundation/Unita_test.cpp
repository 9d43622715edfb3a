#include "foundation/Unita.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Supporto.h"
#include "foundation/Initiera.h"

namespace suite {
namespace {

// Length alternatives as a settings file gives them: metres (100 cm each) and
// millimetres (0.1 cm each); force in kN (1000 N each).
void UnitaDiProva() {
    test::AzzeraImpostazioni();
    ImpostazioniSuite& imp = Impostazioni();
    imp.Unita[Lunghezza].N = 2;
    imp.Unita[Lunghezza].Nomi[1] = "m";
    imp.Unita[Lunghezza].Fattori[1] = 1.0 / 100;
    imp.Unita[Lunghezza].Nomi[2] = "mm";
    imp.Unita[Lunghezza].Fattori[2] = 1.0 / 0.1;
    imp.Unita[Forza].N = 1;
    imp.Unita[Forza].Nomi[1] = "kN";
    imp.Unita[Forza].Fattori[1] = 1.0 / 1000;
}

TEST(FattoreUnita, FindsTheCurrentUnitOrFallsBackToBase) {
    struct Caso {
        int tipo;
        const char* nome;
        const char* nomeDopo;
        double fattore;
        int maschera;
    };
    const Caso casi[] = {
        {Lunghezza, "m", "m", 0.01, 0},
        {Lunghezza, "mm", "mm", 10, 0},
        {Lunghezza, "cm", "cm", 1, 0},
        {Lunghezza, "km", "cm", 1, 1},
        {Lunghezza, "M", "cm", 1, 1},  // names compare exactly
        {Forza, "kN", "kN", 0.001, 0},
        {Forza, "", "N", 1, 4},
        {Angolo, "deg", "rad", 1, 32},
    };
    for (const Caso& c : casi) {
        UnitaDiProva();
        std::string nome = c.nome;
        double f = -7;
        EXPECT_EQ(FattoreUnita(c.tipo, nome, f), c.maschera) << c.nome;
        EXPECT_EQ(nome, c.nomeDopo) << c.nome;
        EXPECT_DOUBLE_EQ(f, c.fattore) << c.nome;
    }
}

TEST(FattoreUnita, AnAlternativeBeyondTheCountIsNotAUnit) {
    UnitaDiProva();
    Impostazioni().Unita[Lunghezza].N = 1;  // "mm" still in the slot, no longer counted
    std::string nome = "mm";
    double f = 0;
    EXPECT_EQ(FattoreUnita(Lunghezza, nome, f), 1);
    EXPECT_EQ(nome, "cm");
}

// The current unit's factor comes from its name, not from what the shared
// factors hold (here the reciprocals of a save in base units), and an unknown
// name counts as the base unit without being rewritten.
TEST(FattoreUnitaCorrente, ReadsTheNameAndLeavesTheSettingsAsFound) {
    UnitaDiProva();
    ImpostazioniSuite& imp = Impostazioni();
    imp.NomiUnita = {"mm", "Kg", "kN", "MPa", "F", "rad"};
    imp.FattoriUnita = {7, 7, 7, 7, 7, 7};
    EXPECT_DOUBLE_EQ(FattoreUnitaCorrente(Lunghezza), 10);
    EXPECT_DOUBLE_EQ(FattoreUnitaCorrente(Forza), 0.001);
    EXPECT_DOUBLE_EQ(FattoreUnitaCorrente(Temperatura), 1);
    EXPECT_EQ(imp.NomiUnita[Temperatura], "F");
    for (int k = 0; k < NumeroTipiUnita; ++k) EXPECT_EQ(imp.FattoriUnita[k], 7);
}

TEST(ImpostaUnitaCorrenti, CollectsTheMaskOfEveryUnknownKind) {
    UnitaDiProva();
    ImpostazioniSuite& imp = Impostazioni();
    imp.NomiUnita = {"km", "Kg", "kN", "MPa", "F", "rad"};
    EXPECT_EQ(ImpostaUnitaCorrenti(), 1 | 8 | 16);
    EXPECT_EQ(imp.NomiUnita[Lunghezza], "cm");
    EXPECT_EQ(imp.NomiUnita[Pressione], "Pa");
    EXPECT_EQ(imp.NomiUnita[Temperatura], "C");
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Forza], 0.001);
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Lunghezza], 1);
}

TEST(InvertiFattoriUnita, TwiceRestoresEveryFactor) {
    UnitaDiProva();
    ImpostazioniSuite& imp = Impostazioni();
    imp.NomiUnita[Lunghezza] = "mm";
    imp.NomiUnita[Forza] = "kN";
    ImpostaUnitaCorrenti();
    const auto prima = imp.FattoriUnita;
    InvertiFattoriUnita();
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Lunghezza], 0.1);
    EXPECT_DOUBLE_EQ(imp.FattoriUnita[Forza], 1000);
    for (int k = 0; k < NumeroTipiUnita; ++k) EXPECT_DOUBLE_EQ(imp.FattoriUnita[k] * prima[k], 1);
    InvertiFattoriUnita();
    for (int k = 0; k < NumeroTipiUnita; ++k) EXPECT_DOUBLE_EQ(imp.FattoriUnita[k], prima[k]);
}

TEST(ScalaCostantiMateriali, ConvertsModuliUnitWeightsAndExpansion) {
    struct Caso {
        const char* nome;
        double l, f, t;  // factors of length, force, temperature
    };
    const Caso casi[] = {
        {"CentimetresToMetres", 0.01, 1, 1},
        {"NewtonsToKilonewtonsAndMillimetres", 10, 0.001, 1},
        {"TemperatureOnly", 1, 1, 1.8},
        {"Identity", 1, 1, 1},
    };
    for (const Caso& c : casi) {
        test::AzzeraImpostazioni();
        ImpostazioniSuite& imp = Impostazioni();
        const auto base = imp.MaterialiBase;
        imp.FattoriUnita = {c.l, 1, c.f, 1, c.t, 1};
        ScalaCostantiMateriali();
        for (int m = 1; m <= 3; ++m) {
            // A modulus in N/cm2 is a force over an area; unit weight over a volume.
            EXPECT_DOUBLE_EQ(imp.MaterialiBase[m].E, base[m].E * c.f / std::pow(c.l, 2)) << c.nome;
            EXPECT_DOUBLE_EQ(imp.MaterialiBase[m].Peso, base[m].Peso * c.f / std::pow(c.l, 3))
                << c.nome;
            EXPECT_DOUBLE_EQ(imp.MaterialiBase[m].Alfa, base[m].Alfa / c.t) << c.nome;
            EXPECT_EQ(imp.MaterialiBase[m].Nu, base[m].Nu) << c.nome;
        }
    }
}

TEST(ScalaCostantiMateriali, CentimetresToMetresScalesConcreteAsExpected) {
    test::AzzeraImpostazioni();
    ImpostazioniSuite& imp = Impostazioni();
    imp.FattoriUnita = {0.01, 1, 1, 1, 1, 1};
    ScalaCostantiMateriali();
    // 3500000 N/cm2 = 3.5e10 N/m2; 0.024525 N/cm3 = 24525 N/m3 (2500 kg/m3 x 9.81).
    EXPECT_NEAR(imp.MaterialiBase[1].E, 3.5e10, 1e-3);
    EXPECT_NEAR(imp.MaterialiBase[1].Peso, 24525, 1e-8);
    EXPECT_NEAR(imp.MaterialiBase[2].Peso, 77008.5, 1e-8);
}

}  // namespace
}  // namespace suite
