// Unit conversion of the slab data: each field scaled by the factor of its
// dimension, checked against factors computed here from the dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "tests/support/UnitaProva.h"
#include "wolb/core/FilePiastra.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/core/UnitaPiastra.h"
#include "wolb_core_helpers.h"

namespace wolb {
namespace {

// Converts slab projects between units and checks the fields against factors worked out from their
// dimensions. Fattori writes the suite's global factors, ConvertiUnitaDati multiplies the project
// by them in place, and Dimensione gives the multiplier to expect. The later tests take whole
// projects through creation, opening, editing and saving in two unit systems and compare the saved
// bytes. There the order counts: data are created or read in base units with inverted factors, and
// the forward factors are restored before the project is converted. Since the factors are global,
// the fixtures reset them after each test.
void Fattori(double l, double f, double a, double t) {
    auto& fu = suite::Impostazioni().FattoriUnita;
    // Temperature comes before angle here, the reverse of the parameter order. A field scaled by 7
    // or 11 would stand out, because pressures are expected to be converted as force over length
    // squared.
    fu = {l, 7.0, f, 11.0, t, a};   // mass and pressure factors must not be used
}

/// The factor of a quantity of dimension L^l F^f A^a T^t.
double Dimensione(double L, double F, double A, double T, int l, int f, int a, int t) {
    // For a modulus, with L = 100 and F = 1000, the exponents -2 and 1 give 1000 / 10000 = 0.1.
    return std::pow(L, l) * std::pow(F, f) * std::pow(A, a) * std::pow(T, t);
}

class UnitaPiastra : public ::testing::Test {
protected:
    void SetUp() override {
        programma = test::ProgrammaAvviato();
        test::ProgettoEsempio(*programma);
    }
    void TearDown() override { test::ImpostazioniSuiteProva(); }
    std::unique_ptr<ProgrammaWOLB> programma;
};

TEST_F(UnitaPiastra, FactorsOfOneChangeNothing) {
    const ProgettoPiastra prima = programma->progetto;
    Fattori(1, 1, 1, 1);
    ConvertiUnitaDati(programma->progetto);
    // The whole project is compared, so this also covers fields that the table of cases further
    // down does not name. The mass and pressure factors are still 7 and 11, and using either would
    // break the equality.
    EXPECT_TRUE(programma->progetto == prima);
}

TEST_F(UnitaPiastra, CentimetresToMetresScaleByTheDimension) {
    ProgettoPiastra& p = programma->progetto;
    p.Zone[1].Spessore = 0.2;
    p.CarichiZone.Voci[1].Pressione = 10;
    p.DatiGeneraliPiastra[9] = 25;
    p.CarichiPilastri.Voci[1].Valori[1] = 3;
    // With length alone scaled by 100, the thickness 0.2 becomes 20, the pressure 10 / 100² =
    // 0.001, the unit weight 25 / 100³ = 0.000025 and the column moment 3 x 100 = 300.
    Fattori(100, 1, 1, 1);
    ConvertiUnitaDati(p);
    EXPECT_DOUBLE_EQ(p.Zone[1].Spessore, 20);
    EXPECT_DOUBLE_EQ(p.CarichiZone.Voci[1].Pressione, 0.001);
    EXPECT_DOUBLE_EQ(p.DatiGeneraliPiastra[9], 0.000025);
    EXPECT_DOUBLE_EQ(p.CarichiPilastri.Voci[1].Valori[1], 300);
}

TEST_F(UnitaPiastra, EveryKindOfFieldFollowsItsDimension) {
    // The factors are unequal so that a wrong exponent is visible: F/L is 10, F/L² is 0.1 and F/L³
    // is 0.001.
    const double L = 100, F = 1000, A = 180 / std::numbers::pi, T = 1.8;
    auto k = [&](int l, int f, int a, int t) { return Dimensione(L, F, A, T, l, f, a, t); };
    ProgettoPiastra& p = programma->progetto;
    // A wall with axis points 0..3 and a second imposed displacement on Wz.
    p.Pareti[1].NumVertici = 3;
    p.Pareti[1].Vertici[3] = {9, 5};
    p.Pareti[1].Spessori[3] = 0.2;
    p.NumeriCarichiVOMA[CarSpostImposti] = 2;
    // The model arrays must be resized after the count is raised and before entry 2 is written, or
    // that entry would not exist.
    DimensionaModello(p, p.NumNodi, p.NumElementi, p.NumeriCarichiVOMA);
    // This entry is a displacement along Wz and scales by L, while entry 1 is a rotation and
    // scales by A, although both use the same Valore field. The conversion has to look at the
    // direction of each entry.
    p.SpostImposti[2] = {1, 2, 0, 0.002};
    // Result scale 1 has no dimension; a value other than zero is needed here, since zero would
    // stay zero under any factor.
    p.ScaleRisultati[1] = 1;
    // Copied after the edits above and before the conversion, so that each case has its old value
    // to multiply.
    const ProgettoPiastra b = p;

    Fattori(L, F, A, T);
    ConvertiUnitaDati(p);

    struct Caso {
        const char* nome;
        double dopo, prima, fattore;
    };
    // One array can mix dimensions: among the general data, entry 5 is F/L², entry 6 a pure
    // number, entry 9 F/L³ and entry 10 1/T. The soil constant has 1 added on both sides, which
    // keeps its tolerance above zero even when the constant is zero.
    const Caso casi[] = {
        {"zone vertex", p.Zone[1].Vertici[3].Y, b.Zone[1].Vertici[3].Y, k(1, 0, 0, 0)},
        {"hole vertex", p.Fori[1].Vertici[2].X, b.Fori[1].Vertici[2].X, k(1, 0, 0, 0)},
        {"column rotation", p.ElencoPilastri[1].Rotazione, b.ElencoPilastri[1].Rotazione, k(0, 0, 1, 0)},
        {"column modulus", p.ElencoPilastri[1].ModuloElastico, b.ElencoPilastri[1].ModuloElastico, k(-2, 1, 0, 0)},
        {"column height", p.ElencoPilastri[1].AltezzaInferiore, b.ElencoPilastri[1].AltezzaInferiore, k(1, 0, 0, 0)},
        {"wall point 0", p.Pareti[1].Vertici[0].Y, b.Pareti[1].Vertici[0].Y, k(1, 0, 0, 0)},
        {"wall point 3", p.Pareti[1].Vertici[3].X, b.Pareti[1].Vertici[3].X, k(1, 0, 0, 0)},
        {"wall thickness 3", p.Pareti[1].Spessori[3], b.Pareti[1].Spessori[3], k(1, 0, 0, 0)},
        {"rib point 0", p.ElencoNervature[1].Vertici[0].Y, b.ElencoNervature[1].Vertici[0].Y, k(1, 0, 0, 0)},
        {"soil constant", p.DatiGeneraliPiastra[2] + 1, b.DatiGeneraliPiastra[2] + 1, 1},
        {"slab modulus", p.DatiGeneraliPiastra[5], b.DatiGeneraliPiastra[5], k(-2, 1, 0, 0)},
        {"unit weight", p.DatiGeneraliPiastra[9], b.DatiGeneraliPiastra[9], k(-3, 1, 0, 0)},
        {"thermal expansion", p.DatiGeneraliPiastra[10], b.DatiGeneraliPiastra[10], k(0, 0, 0, -1)},
        {"Poisson ratio", p.DatiGeneraliPiastra[6], b.DatiGeneraliPiastra[6], 1},
        {"column load force", p.CarichiPilastri.Voci[1].Valori[0], b.CarichiPilastri.Voci[1].Valori[0], k(0, 1, 0, 0)},
        {"column load moment", p.CarichiPilastri.Voci[1].Valori[2], b.CarichiPilastri.Voci[1].Valori[2], k(1, 1, 0, 0)},
        {"wall load q, segment 2", p.CarichiPareti.Voci[1].Valori[2][1], b.CarichiPareti.Voci[1].Valori[2][1], k(-1, 1, 0, 0)},
        {"wall load m, segment 2", p.CarichiPareti.Voci[1].Valori[2][3], b.CarichiPareti.Voci[1].Valori[2][3], k(0, 1, 0, 0)},
        {"distributed vertex", p.CarichiDistribuiti.Voci[1].Vertici[3].Y, b.CarichiDistribuiti.Voci[1].Vertici[3].Y, k(1, 0, 0, 0)},
        {"line load width", p.CarichiLineari.Voci[1].Larghezza, b.CarichiLineari.Voci[1].Larghezza, k(1, 0, 0, 0)},
        {"line load q", p.CarichiLineari.Voci[1].Valori[0], b.CarichiLineari.Voci[1].Valori[0], k(-1, 1, 0, 0)},
        {"line load x2", p.CarichiLineari.Voci[1].X2, b.CarichiLineari.Voci[1].X2, k(1, 0, 0, 0)},
        {"reserved temperature", p.VociRiservate.Voci[1].Reale1, b.VociRiservate.Voci[1].Reale1, k(0, 0, 0, 1)},
        {"view rotation", p.RotazioneXVista[3], b.RotazioneXVista[3], k(0, 0, 1, 0)},
        {"scale 1", p.ScaleRisultati[1], b.ScaleRisultati[1], 1},
        {"scale 2", p.ScaleRisultati[2], b.ScaleRisultati[2], k(-1, 0, 1, 0)},
        {"scale 4", p.ScaleRisultati[4], b.ScaleRisultati[4], k(-1, 1, 0, 0)},
        {"scale 6", p.ScaleRisultati[6], b.ScaleRisultati[6], k(-2, 1, 0, 0)},
        {"scale 7", p.ScaleRisultati[7], b.ScaleRisultati[7], k(-3, 1, 0, 0)},
        {"zone label", p.EtichetteZone[1].Posizione[0], b.EtichetteZone[1].Posizione[0], k(1, 0, 0, 0)},
        {"soil spring of the model", p.TerrenoModello.Costanti[0], b.TerrenoModello.Costanti[0], k(-3, 1, 0, 0)},
        {"node x", p.NodoX[2], b.NodoX[2], k(1, 0, 0, 0)},
        {"node spring Wz", p.VincoliNodi[2].Molle[0], b.VincoliNodi[2].Molle[0], k(-1, 1, 0, 0)},
        {"plate stiffness", p.GruppiProprieta[1][6], b.GruppiProprieta[1][6], k(1, 1, 0, 0)},
        {"shear stiffness", p.GruppiProprieta[1][10], b.GruppiProprieta[1][10], k(-1, 1, 0, 0)},
        {"group thickness", p.GruppiProprieta[1][3], b.GruppiProprieta[1][3], k(1, 0, 0, 0)},
        {"group expansion", p.GruppiProprieta[1][5], b.GruppiProprieta[1][5], k(0, 0, 0, -1)},
        {"imposed RX", p.SpostImposti[1].Valore, b.SpostImposti[1].Valore, k(0, 0, 1, 0)},
        {"imposed WZ", p.SpostImposti[2].Valore, b.SpostImposti[2].Valore, k(1, 0, 0, 0)},
        {"nodal moment", p.CarichiNodali[1].Valori[1], b.CarichiNodali[1].Valori[1], k(1, 1, 0, 0)},
        {"model line load m", p.CarichiLinea[1].Valori[3], b.CarichiLinea[1].Valori[3], k(0, 1, 0, 0)},
        {"variable surface load", p.CarichiVariabili[1].Valori[2], b.CarichiVariabili[1].Valori[2], k(-2, 1, 0, 0)},
        {"thermal load", p.CarichiTermici[1].DeltaT, b.CarichiTermici[1].DeltaT, k(0, 0, 0, 1)},
        {"thermal second real", p.CarichiTermici[1].Secondo, b.CarichiTermici[1].Secondo, 1},
        {"reference case", p.ElencoRifCasi.Voci[1].Reali[2], b.ElencoRifCasi.Voci[1].Reali[2], k(1, 0, 0, 0)},
        {"element table", p.TabelleElementiStrutturali[0][0][0][1].Reali[1],
         b.TabelleElementiStrutturali[0][0][0][1].Reali[1], k(1, 0, 0, 0)},
    };
    // The tolerance is relative, because the expected values differ by many orders of magnitude. A
    // field whose old value is zero must stay exactly zero.
    for (const Caso& c : casi) EXPECT_NEAR(c.dopo, c.prima * c.fattore, 1e-12 * std::abs(c.prima * c.fattore)) << c.nome;

    // A rotational node spring F.L/A.
    p.VincoliNodi[3].Molle[1] = 2;
    Fattori(L, F, A, T);
    // This converts the model part by itself, so the model fields are now scaled a second time.
    // Just the spring set above is checked: 2 x 100 x 1000 / 57.2958 is about 3490.66.
    ConvertiUnitaModelloVOMA(p);
    EXPECT_NEAR(p.VincoliNodi[3].Molle[1], 2 * k(1, 1, -1, 0), 1e-9);
}

TEST_F(UnitaPiastra, AnEmptyProjectChangesOnlyItsFixedItems) {
    // After the reset the counts are zero, so counted lists must be skipped, while arrays of fixed
    // size are still converted in full.
    AzzeraDatiPiastra(*programma);
    ProgettoPiastra& p = programma->progetto;
    p.Zone[1].Spessore = 1;   // beyond the count: not an item
    // Tables and view boxes have no count, so even these high entries must be reached: 2 becomes
    // 20 and 3 becomes 30.
    p.TabelleElementiStrutturali[8][5][1][100].Reali[2] = 2;
    p.StatoSelezione.Viste[5][5].X = 3;
    p.StatoSelezione.Input[1].X = 4;
    const ProgettoPiastra b = p;
    Fattori(10, 1, 1, 1);
    ConvertiUnitaDati(p);
    EXPECT_EQ(p.Zone[1].Spessore, 1);
    EXPECT_EQ(p.StatoSelezione.Input[1].X, 4);   // the input boxes are not lengths here
    EXPECT_EQ(p.TabelleElementiStrutturali[8][5][1][100].Reali[2], 20);
    EXPECT_EQ(p.StatoSelezione.Viste[5][5].X, 30);
    // The default position of 100 set by AzzeraDatiPiastra, times 10.
    EXPECT_EQ(p.StatoSelezione.Viste[0][1].X, 1000);
    // A modulus is F/L², so a length factor of 10 divides it by 100.
    EXPECT_EQ(p.DatiGeneraliPiastra[5], b.DatiGeneraliPiastra[5] / 100);
    EXPECT_EQ(p.NumZone, 0);
}

TEST_F(UnitaPiastra, ForthAndBackReturnsEveryValue) {
    ProgettoPiastra& p = programma->progetto;
    const ProgettoPiastra b = p;
    Fattori(100, 1000, 180 / std::numbers::pi, 1.8);
    ConvertiUnitaDati(p);
    // Each factor becomes its reciprocal, so a second conversion undoes the first.
    suite::InvertiFattoriUnita();
    ConvertiUnitaDati(p);
    // Multiplying by a factor and then by its reciprocal need not return the same last digit,
    // hence a relative margin in place of equality.
    auto vicino = [](double x, double y) { return std::abs(x - y) <= 1e-12 * std::abs(y); };
    EXPECT_TRUE(vicino(p.Zone[2].Vertici[2].X, b.Zone[2].Vertici[2].X));
    EXPECT_TRUE(vicino(p.DatiGeneraliPiastra[5], b.DatiGeneraliPiastra[5]));
    EXPECT_TRUE(vicino(p.GruppiProprieta[1][7], b.GruppiProprieta[1][7]));
    EXPECT_TRUE(vicino(p.TabelleElementiStrutturali[0][0][0][1].Reali[2], b.TabelleElementiStrutturali[0][0][0][1].Reali[2]));
    EXPECT_TRUE(vicino(p.CarichiLineari.Voci[1].Valori[0], b.CarichiLineari.Voci[1].Valori[0]));
    EXPECT_TRUE(vicino(p.SpostImposti[1].Valore, b.SpostImposti[1].Valore));
    EXPECT_TRUE(vicino(p.ScaleRisultati[2], b.ScaleRisultati[2]));
}

// The same project saved in cm and N (the base units) and in m and kN: the file
// holds base units, so both saves give the same bytes, along each path by which
// a project comes to be in memory.
class SalvataggioInDueUnita : public ::testing::Test {
protected:
    void TearDown() override { test::ImpostazioniSuiteProva(); }

    /// A program started in the given units: as the start-up does, the suite's
    /// materials follow the current units.
    void Avvia(const std::string& lunghezza, const std::string& forza) {
        programma = test::ProgrammaAvviato();
        // The alternative units have to be in the tables before the next call can select one of
        // them by name.
        suite::test::AggiungiUnitaAlternative();
        suite::test::UnitaCorrenti(lunghezza, forza, "rad");
        suite::ScalaCostantiMateriali();
    }

    /// The New command: defaults in base units, then into the current units.
    void Nuovo() {
        suite::ImpostaUnitaCorrenti();
        // ImpostaUnitaCorrenti gives the factors from base to current units; inverted, they bring
        // the suite's materials back to base. This must precede AzzeraDatiPiastra, which copies
        // the modulus and the weight from those materials into the project.
        suite::InvertiFattoriUnita();
        suite::ScalaCostantiMateriali();
        AzzeraDatiPiastra(*programma);
        ImpostaElenchiNomi(*programma);
        // Rebuilds the forward factors over the inverted ones. Materials and project then move to
        // the current units by the same factors; with the inverted ones still in force the project
        // would be scaled the wrong way.
        suite::ImpostaUnitaCorrenti();
        suite::ScalaCostantiMateriali();
        ConvertiUnitaDati(programma->progetto);
    }
    /// The Open command: read over fresh data in base units, then into the current units.
    void Apri(const std::string& nome) {
        suite::ImpostaUnitaCorrenti();
        suite::InvertiFattoriUnita();
        suite::ScalaCostantiMateriali();
        // The reset comes before the read, so the file is read over defaults and not over the
        // previous project. Both defaults and file values are in base units at this point and can
        // be converted together.
        AzzeraDatiPiastra(*programma);
        ImpostaElenchiNomi(*programma);
        LeggiFilePiastra(*programma, nome);
        // A failed read leaves this helper before the conversion, but the calling test carries on,
        // because a fatal assertion returns just from the function it stands in.
        ASSERT_TRUE(OperazioneRiuscita());
        suite::ImpostaUnitaCorrenti();
        suite::ScalaCostantiMateriali();
        ConvertiUnitaDati(programma->progetto);
    }
    std::string Salva(const std::string& nome) {
        ScriviFilePiastra(*programma, cartella.File(nome));
        // Not fatal, because the function still has to return a string; the file name in the
        // message tells which of several saves failed.
        EXPECT_TRUE(OperazioneRiuscita()) << nome;
        return LeggiByte(cartella.File(nome));
    }
    /// A zone and its pressure, given by the user in the current units: `l`
    /// current length units per metre, `f` current force units per kN.
    void AggiungiZona(double l, double f) {
        ProgettoPiastra& p = programma->progetto;
        // Zones count from 1, so raising the count first makes it the index of the new zone. The
        // load below relies on this when it stores NumZone as its zone.
        TZONE& z = p.Zone[++p.NumZone];
        z.Spessore = 0.18 * l;
        z.NumVertici = 3;
        z.Vertici[1] = {7 * l, 0};
        z.Vertici[2] = {9.5 * l, 0};
        z.Vertici[3] = {9.5 * l, 4.25 * l};
        z.Descrizione = "Zona aggiunta";
        CaricoZona& c = p.CarichiZone.Voci[++p.CarichiZone.Num];
        c.Descrizione = "Carico aggiunto";
        c.Zona = p.NumZone;
        // In cm and N this is 7.5 x 1000 / 100² = 0.75, and in m and kN it is 7.5: one physical
        // pressure in two units.
        c.Pressione = 7.5 * f / (l * l);   // 7.5 kN/m²
        c.Condizione = 1;
    }

    std::unique_ptr<ProgrammaWOLB> programma;
    test::CartellaProva cartella;
    test::RegistroMessaggi messaggi;
};

TEST_F(SalvataggioInDueUnita, ANewProjectSavesTheSameBytes) {
    Avvia("cm", "N");
    Nuovo();
    // In cm and N the current units are the base units, so the conversion factors are 1 and this
    // save serves as the reference.
    const std::string base = Salva("cm.WLB");
    Avvia("m", "kN");
    Nuovo();
    EXPECT_EQ(Salva("m.WLB"), base);
}

TEST_F(SalvataggioInDueUnita, AnOpenedFileSavesTheSameBytes) {
    Avvia("cm", "N");
    test::ProgettoEsempio(*programma);
    const std::string origine = Salva("origine.WLB");
    Apri(cartella.File("origine.WLB"));
    // Opening and saving in base units is checked first, so a fault in reading or writing shows
    // here, apart from any fault in the conversion to m and kN.
    EXPECT_EQ(Salva("cm.WLB"), origine);
    Avvia("m", "kN");
    Apri(cartella.File("origine.WLB"));
    EXPECT_DOUBLE_EQ(programma->progetto.Zone[1].Spessore, 0.0025);   // 0.25 cm in metres
    EXPECT_EQ(Salva("m.WLB"), origine);
}

TEST_F(SalvataggioInDueUnita, AChangeOfUnitsAndAnItemAddedAfterItSaveTheSameBytes) {
    // The project in cm and N, with a zone added in cm and N.
    Avvia("cm", "N");
    test::ProgettoEsempio(*programma);
    // Saved before the zone is added, as the reference for the save made right after the change of
    // units.
    const std::string prima = Salva("prima.WLB");
    // 100 cm to the metre and 1000 N to the kN; the later call passes 1 and 1 for the same zone in
    // m and kN.
    AggiungiZona(100, 1000);
    const std::string aggiunta = Salva("aggiunta-cm.WLB");

    // The same project taken to m and kN by the units dialog, then the same zone
    // added in m and kN.
    Avvia("cm", "N");
    test::ProgettoEsempio(*programma);
    // Stands in for the user confirming the units dialog; ApplicaUnita then carries the change
    // into the project.
    suite::test::CambioUnitaConfermato("m", "kN", "rad");
    ApplicaUnita(*programma, {}, {});
    // Compared before the zone is added, which separates an error in the change of units from one
    // in handling items entered after it.
    EXPECT_EQ(Salva("dopo.WLB"), prima);
    AggiungiZona(1, 1);
    EXPECT_EQ(Salva("aggiunta-m.WLB"), aggiunta);
}

TEST(AzzeraFinestreGrafiche, ScalesTheWindowsHistoriesAndTolerances) {
    test::ImpostazioniSuiteProva();
    StatoDisegnoWOLB d;
    d.FinestraInput = {1, 2, 3, 4};
    // High indices in the histories show that the conversion runs through the later entries and
    // not just the first ones.
    d.StoriaZoomInput[9] = {5, 0, 0, 0};
    d.StoriaZoom[5][9] = {0, 0, 0, 6};
    d.FinestraVista[3] = {0, 7, 0, 0};
    d.TolleranzeGrafiche = {1, 1, 1, 1};
    // The quantities here are all lengths and must grow tenfold; a result multiplied by 3 would
    // mean that a factor of another dimension was used.
    Fattori(10, 3, 3, 3);
    AzzeraFinestreGrafiche(d);
    EXPECT_EQ(d.FinestraInput, (FinestraGrafica{10, 20, 30, 40}));
    EXPECT_EQ(d.StoriaZoomInput[9][0], 50);
    EXPECT_EQ(d.StoriaZoom[5][9][3], 60);
    EXPECT_EQ(d.FinestraVista[3][1], 70);
    EXPECT_EQ(d.TolleranzeGrafiche[3], 10);
    // This test has no fixture to clean up after it, so it restores the global factors itself.
    test::ImpostazioniSuiteProva();
}

}  // namespace
}  // namespace wolb
