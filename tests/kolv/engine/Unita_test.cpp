// The same beam calculated in cm and N and in m and kN: units change the
// numbers' scale, never the results or the messages.
#include "prima_fase_helpers.h"

#include "kolv/project/KOLVProcUnita.h"
#include "tests/foundation/Supporto.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <regex>

namespace kolv::test {
namespace {

class UnitaTest : public PrimaFaseTest {
protected:
    void TearDown() override {
        suite::ConfigurazioneDefault();
        suite::ImpostaUnitaCorrenti();
    }
    /// Switches the current units to m and kN and converts the project from
    /// the base units, as the program does when it starts in those units.
    void MetriKiloNewton() {
        ASSERT_TRUE(suite::test::UnitaMetriKiloNewton());
        Deriva();
        ConvertiUnitaDerivati(programma);
        ConvertiUnitaJWX(p, false);
        ConvertiUnitaKQV(p);
    }
    /// Runs the project in m and kN, converted as the program converts it,
    /// with the shared array of the settings set back to the factors of cm
    /// and N once the models are built.
    void EseguiInMetriConFattoriCondivisiDiCentimetri() {
        MetriKiloNewton();
        Genera();
        ASSERT_TRUE(calcolo.ModelliGenerati);
        suite::Impostazioni().FattoriUnita.fill(1);
        messaggi.clear();
        EseguiVerifiche(programma, calcolo);
        ASSERT_TRUE(calcolo.CalcoloCompleto);
    }
    /// Messages with their numbers left out (abscissae are in the units).
    std::vector<std::string> Testi() const {
        static const std::regex numero("[-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?");
        std::vector<std::string> t;
        for (const std::string& m : messaggi) t.push_back(std::regex_replace(m, numero, "#"));
        return t;
    }
};

// Each record of `a` (stresses in N/cm2) against `b` (kN/m2, ten times the
// value), relative 1e-9 of the largest value of the record set.
template <class T>
void Confronta(const T& a, const T& b, double fattore, double scala, const char* nome) {
    ASSERT_EQ(a.size(), b.size()) << nome;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if constexpr (std::is_same_v<typename T::value_type, double>) {
            if (!Convergente(a[i]) || !Convergente(b[i])) {
                EXPECT_EQ(Convergente(a[i]), Convergente(b[i])) << nome << " " << i;
                continue;
            }
            EXPECT_NEAR(b[i], fattore * a[i], 1e-9 * scala) << nome << " " << i;
        } else {
            Confronta(a[i], b[i], fattore, scala, nome);
        }
    }
}
template <class T>
double Massimo(const T& a) {
    double m = 0;
    if constexpr (std::is_same_v<typename T::value_type, double>) {
        for (double v : a)
            if (Convergente(v)) m = std::max(m, std::abs(v));
    } else {
        for (const auto& v : a) m = std::max(m, Massimo(v));
    }
    return m;
}

TEST_F(UnitaTest, MetresAndKilonewtonsGiveTheResultsOfCentimetresAndNewtons) {
    Trefoli(10, 4, 10000);
    p.SchemaTrasporto.Check[1] = true;
    p.SchemaTrasporto.Lengths[1][1] = 100;
    p.SchemaTrasporto.Lengths[1][4] = 150;
    // The extents the geometry checks give the tolerances.
    p.EstensioniModello[EstMinY] = -15, p.EstensioniModello[EstMaxY] = 15;
    p.EstensioniModello[EstMinZ] = 0, p.EstensioniModello[EstMaxZ] = 60;
    Esegui();
    const RisultatiVerifiche cm = r;
    const auto testiCm = Testi();
    ASSERT_FALSE(testiCm.empty());  // the end sections' searches fail in both

    MetriKiloNewton();
    Esegui();
    EXPECT_EQ(Testi(), testiCm);
    // Stresses scale by (F/L2) 10, axial forces by 1e-3, moments by 1e-5.
    const auto& s1 = cm.TensioniFase1;
    for (int c = 5; c <= 8; ++c)
        Confronta(s1[c], r.TensioniFase1[c], 10, 10 * Massimo(s1[c]), "TensioniFase1");
    for (int c = 9; c <= 16; ++c)
        Confronta(cm.TensioniFase2[c], r.TensioniFase2[c], 10, 10 * Massimo(cm.TensioniFase2[c]), "TensioniFase2");
    for (int c : {1, 4, 7, 10})
        Confronta(cm.SollecitazioniFase1[c], r.SollecitazioniFase1[c], 1e-3, 1e-3 * Massimo(cm.SollecitazioniFase1[c]),
                  "N fase 1");
    for (int c : {2, 5, 8, 11})
        Confronta(cm.SollecitazioniFase1[c], r.SollecitazioniFase1[c], 1e-5, 1e-5 * Massimo(cm.SollecitazioniFase1[c]),
                  "M fase 1");
}

// A beam whose end, origin plus length, rounds apart from its support's
// abscissa once both are in metres (27.38 + 24 = 51.379999999999995 against
// 51.38): the support still holds that end, and the results are those in cm.
TEST_F(UnitaTest, ASupportAtABeamsEndHoldsItAfterTheLengthsAreRounded) {
    p.OrigineAssiPref[1].X = 2738;
    Segmento(1, 1, 0, 2400, 30, 60);
    p.NAppoggi = 0;
    Appoggio(2738, true);
    Appoggio(5138, false);
    p.XPuntoCampione[1] = 2738;
    p.XPuntoCampione[2] = 5138;
    p.EstensioniModello[EstMinY] = -15, p.EstensioniModello[EstMaxY] = 15;
    p.EstensioniModello[EstMinZ] = 0, p.EstensioniModello[EstMaxZ] = 60;
    Esegui();
    const RisultatiVerifiche cm = r;

    MetriKiloNewton();
    ASSERT_NE(p.XInizioPref[1] + p.LunghezzaPref[1], p.XAppoggio[2]);  // the case this is about
    Esegui();
    for (int c : {2, 5, 8, 11})
        Confronta(cm.SollecitazioniFase1[c], r.SollecitazioniFase1[c], 1e-5, 1e-5 * Massimo(cm.SollecitazioniFase1[c]),
                  "M fase 1");
}

// Regular calculation points every 30 from the ends, with samples at 300
// and 700 that the steps reach: in m the stepped values fall a few units in
// the last place off the samples (0.3 added ten times is 2.9999999999999996).
// The second phase has the sections it has in cm, and the samples keep the
// abscissae the user gave them.
TEST_F(UnitaTest, RegularCalculationPointsOnTheSamplesGiveTheSectionsOfCentimetres) {
    Trefoli(10, 4, 10000);
    p.NPuntiCampione = 4;
    const double campioni[] = {0, 300, 700, 1000};
    for (int i = 1; i <= 4; ++i) p.XPuntoCampione[i] = campioni[i - 1];
    p.PassoPuntiCalcolo = 30;
    p.EstensioniModello[EstMinY] = -15, p.EstensioniModello[EstMaxY] = 15;
    p.EstensioniModello[EstMinZ] = 0, p.EstensioniModello[EstMaxZ] = 60;
    Esegui();
    const RisultatiVerifiche cm = r;
    const auto presente = [&](double x) {
        for (int q = 1; q <= r.NPuntiFase2; ++q)
            if (r.XPuntiFase2[q] == x) return true;
        return false;
    };
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(presente(p.XPuntoCampione[i])) << i;

    MetriKiloNewton();
    p.PassoPuntiCalcolo *= 0.01;  // as a change of units converts it
    double passi = p.XPuntoCampione[1];
    for (int k = 0; k < 10; ++k) passi += p.PassoPuntiCalcolo;
    ASSERT_NE(passi, p.XPuntoCampione[2]);  // the case this is about
    Esegui();
    ASSERT_EQ(r.NPuntiFase2, cm.NPuntiFase2);
    for (int q = 1; q <= r.NPuntiFase2; ++q) EXPECT_NEAR(r.XPuntiFase2[q], 0.01 * cm.XPuntiFase2[q], 1e-12) << q;
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(presente(p.XPuntoCampione[i])) << i;
    // The pairs about a discontinuity (the transfer zones' ends, 1e-7 m
    // apart) stay two sections.
    int coppie = 0;
    for (int q = 1; q < r.NPuntiFase2; ++q) coppie += r.XPuntiFase2[q + 1] - r.XPuntiFase2[q] < 1e-6;
    EXPECT_GT(coppie, 0);
}

// Every step of a run converts with the factors the run read as it started,
// never with the shared array of the settings, which a change of units leaves
// holding other values for a while. The beam with 20 mm bars anchored 40
// diameters from its ends and stirrups, run in m and kN with the shared array
// set to the factors of cm and N once the models are built, gives the results
// of cm and N converted, and its stirrups the area of a hand calculation.
TEST_F(UnitaTest, TheRunConvertsWithTheFactorsItStartedWithNotTheSharedOnes) {
    Trefoli(10, 4, 10000);
    p.NBarreLongPref[1] = 1;
    BarraLongitudinale& barra = p.BarraLongPref[1][1];
    barra.StartRef = 1, barra.StartDistance = 0;
    barra.EndRef = 3, barra.EndDistance = 0;
    barra.Diameter = 20;  // mm: anchored 80 cm from each end
    barra.Count = 4;
    barra.Y = 0, barra.Z = 5;
    p.NZoneStaffePref[1] = 1;
    ZonaStaffe& staffe = p.ZonaStaffePref[1][1];
    staffe.Legs = 2;
    staffe.Diameter = 10;  // mm
    staffe.Spacing = 20;
    staffe.StartRef = 1, staffe.StartDistance = 0;
    staffe.EndRef = 2, staffe.EndDistance = 0;
    staffe.Roles = 1;
    p.EstensioniModello[EstMinY] = -15, p.EstensioniModello[EstMaxY] = 15;
    p.EstensioniModello[EstMinZ] = 0, p.EstensioniModello[EstMaxZ] = 60;
    Esegui();
    const RisultatiVerifiche cm = r;
    // The bar ends 80 and 920 give sample sections of their own.
    const auto campione = [&](double x) {
        for (int s = 1; s <= r.NPuntiFase1[1]; ++s)
            if (std::abs(r.XPuntiFase1[1][s] - x) < 1e-6 * x) return s;
        return 0;
    };
    ASSERT_GT(campione(80 + 1e-5), 0);
    ASSERT_GT(campione(920 - 1e-5), 0);

    ASSERT_NO_FATAL_FAILURE(EseguiInMetriConFattoriCondivisiDiCentimetri());

    ASSERT_EQ(r.NPuntiFase1[1], cm.NPuntiFase1[1]);
    for (int s = 1; s <= r.NPuntiFase1[1]; ++s)
        EXPECT_NEAR(r.XPuntiFase1[1][s], cm.XPuntiFase1[1][s] / 100, 1e-9) << s;
    // Stresses scale by (F/L2) 10, axial forces by 1e-3, moments by 1e-5.
    for (int c = 5; c <= 8; ++c)
        Confronta(cm.TensioniFase1[c], r.TensioniFase1[c], 10, 10 * Massimo(cm.TensioniFase1[c]), "TensioniFase1");
    for (int c = 9; c <= 16; ++c)
        Confronta(cm.TensioniFase2[c], r.TensioniFase2[c], 10, 10 * Massimo(cm.TensioniFase2[c]), "TensioniFase2");
    for (int c : {2, 5, 8, 11})
        Confronta(cm.SollecitazioniFase1[c], r.SollecitazioniFase1[c], 1e-5, 1e-5 * Massimo(cm.SollecitazioniFase1[c]),
                  "M fase 1");
    // Two legs of 10 mm every 0.20 m over the first half of the beam and its
    // mirror, in m2/m (cm2/cm: 100 times as much).
    const double area = 2 * std::numbers::pi * 0.005 * 0.005 / 0.2;
    for (int s = 1; s <= r.NPuntiFase1[1]; ++s) {
        EXPECT_NEAR(r.TaglioSLUFase1[7][1][s][3], area, 1e-12) << r.XPuntiFase1[1][s];
        EXPECT_NEAR(cm.TaglioSLUFase1[7][1][s][3], 100 * area, 1e-10) << cm.XPuntiFase1[1][s];
    }
}

// The factors from cm and N to m and kN of lengths, areas, forces, moments,
// stresses, areas per unit length and pure numbers, and those of the columns
// of the first-phase shear check and of the second-phase bending, shear and
// torsion check at t = inf.
namespace Metri {
constexpr double L = 1e-2, A = 1e-4, F = 1e-3, M = 1e-5, S = 10, AL = 1e-2, U = 1;
constexpr std::array<double, 16> TaglioFase1{0, F, F, F, F, F, L, AL, U, L, U, U, A, S, U, F};
constexpr std::array<double, 37> TaglioTorsioneFase2{0, M,  M, F, M, U, L, U, L, U, L, L, U, L, U,  L, F, F, F,
                                                     L, AL, U, L, U, U, A, S, U, M, M, A, L, L, AL, A, S, F};
}  // namespace Metri

// Each column of a record group against its own factor.
template <class Gruppo, std::size_t N>
void ConfrontaColonne(const Gruppo& a, const Gruppo& b, const std::array<double, N>& fattori, const char* nome) {
    for (std::size_t c = 1; c < N; ++c) {
        const std::string etichetta = std::string(nome) + " " + std::to_string(c);
        Confronta(a[c], b[c], fattori[c], fattori[c] * Massimo(a[c]), etichetta.c_str());
    }
}

// The same with the second phase in it: a 100 x 20 slab cast on the beam
// with its own connection stirrups, beam stirrups for the web and for the
// interface, a second-phase tendon through the web, and 4 support bars of
// 16 mm over 100 from each end. Run in m and kN with the shared array set to
// the factors of cm and N once the models are built, its service stresses,
// shear resistances of both phases and interface values are those of cm and
// N converted; its stirrups and the support bars' reach are those of a hand
// calculation in metres.
TEST_F(UnitaTest, TheSecondPhaseConvertsWithTheFactorsTheRunStartedWith) {
    Trefoli(10, 4, 10000);
    Getto(1, 0, 1000, 100, 20, 60);
    p.CalcestruzzoGetto.Rck = 3000;
    p.CalcestruzzoGetto.SafetyFactor = 1.5;
    auto& dati = p.MascheraTrefoliPref[1].DatiMaschera;
    for (int k : {0, 5}) {
        dati[k + 1] = 1200;  // Ak
        dati[k + 2] = 30;    // bw
        dati[k + 4] = 8;     // teff
        dati[k + 5] = 160;   // uk
    }
    p.ScelteStampa.Voci[19] = p.ScelteStampa.Voci[20] = true;
    p.SituazioniAttive.fill(true);
    p.NPuntiCampione = 5;
    const double campioni[] = {0, 20, 500, 700, 1000};
    for (int i = 1; i <= 5; ++i) p.XPuntoCampione[i] = campioni[i - 1];
    p.NBarreLongPref[1] = 1;
    BarraLongitudinale& barra = p.BarraLongPref[1][1];
    barra.StartRef = 1, barra.StartDistance = 0;
    barra.EndRef = 3, barra.EndDistance = 0;
    barra.Diameter = 20;
    barra.Count = 4;
    barra.Y = 0, barra.Z = 5;
    p.BarreAppoggioPref[1] = {.Count = 4, .Diameter = 16, .Length = 100, .Z = 3};
    // Web stirrups 2 x 10 mm every 20, interface stirrups 2 x 8 mm every 25,
    // each over the first half and its mirror; the slab's connection
    // stirrups 2 x 12 mm every 30 from support to support.
    p.NZoneStaffePref[1] = 2;
    const auto zona = [](ZonaStaffe& z, int ruolo, double d, double passo) {
        z.Legs = 2, z.Diameter = d, z.Spacing = passo, z.Roles = ruolo;
        z.StartRef = 1, z.StartDistance = 0;
        z.EndRef = 2, z.EndDistance = 0;
    };
    zona(p.ZonaStaffePref[1][1], 1, 10, 20);
    zona(p.ZonaStaffePref[1][2], 2, 8, 25);
    p.NZoneStaffeGetto = 1;
    zona(p.ZonaStaffeGetto[1], 4, 12, 30);
    // A tendon of the beam anchored at its ends below the axis, so that the
    // end sections have a design moment whose sign rounding cannot choose.
    p.NCaviA[1] = 1;
    auto& cavoA = p.CavoA[1][1];
    cavoA.Strands = 2, cavoA.Area = 1, cavoA.InitialStress = 100000, cavoA.Material = 1;
    cavoA.DuctDiameter = 6, cavoA.Friction = 0, cavoA.Wobble = 0, cavoA.JackingEnd = 3;
    cavoA.Path.N = 2;
    cavoA.Path.Points[1] = {0, 0, 20};
    cavoA.Path.Points[2] = {1000, 0, 20};
    p.NCaviB = 1;
    auto& cavo = p.CavoB[1];
    cavo.Strands = 4, cavo.Area = 1, cavo.InitialStress = 10000, cavo.Material = 1;
    cavo.JackingEnd = 3, cavo.Friction = 0, cavo.Wobble = 0, cavo.DuctDiameter = 6;
    p.TracciatoCavoB[1].N = 2;
    p.TracciatoCavoB[1].Points[1] = {0, 0, 25};
    p.TracciatoCavoB[1].Points[2] = {1000, 0, 25};
    p.EstensioniModello[EstMinY] = -50, p.EstensioniModello[EstMaxY] = 50;
    p.EstensioniModello[EstMinZ] = 0, p.EstensioniModello[EstMaxZ] = 80;
    Esegui();
    const RisultatiVerifiche cm = r;
    const auto testiCm = Testi();

    ASSERT_NO_FATAL_FAILURE(EseguiInMetriConFattoriCondivisiDiCentimetri());
    EXPECT_EQ(Testi(), testiCm);
    ASSERT_EQ(r.NPuntiFase2, cm.NPuntiFase2);
    for (int q = 1; q <= r.NPuntiFase2; ++q) EXPECT_NEAR(r.XPuntiFase2[q], cm.XPuntiFase2[q] / 100, 1e-9) << q;

    // The support bars reach 1.00 m less 40 diameters of 16 mm, 0.64 m, from
    // each end: a pair of sections about 0.36 and 9.64, the bars in the
    // sections outside them, not between.
    const double reach = 1.00 - 40 * 0.016;
    const auto presso = [&](double x) {
        for (int q = 1; q <= r.NPuntiFase2; ++q)
            if (std::abs(r.XPuntiFase2[q] - x) < 1e-6) return true;
        return false;
    };
    EXPECT_TRUE(presso(reach));
    EXPECT_TRUE(presso(10 - reach));
    const int appoggio = p.NBarreLongPref[1] + 1;
    for (int q = 1; q <= r.NPuntiFase2; ++q) {
        const double x = r.XPuntiFase2[q];
        if (std::abs(x - reach) < 1e-6 || std::abs(x - (10 - reach)) < 1e-6) continue;
        const bool dentro = x < reach || x > 10 - reach;
        const R5& sigma = r.TensioniAcciaiFase2[1][appoggio][q];
        EXPECT_EQ(std::any_of(sigma.begin() + 1, sigma.end(), [](double v) { return v != 0; }), dentro) << x;
    }

    // Service stresses of the concrete, the bars and the second-phase tendon.
    for (int c = 9; c <= 16; ++c)
        Confronta(cm.TensioniFase2[c], r.TensioniFase2[c], 10, 10 * Massimo(cm.TensioniFase2[c]), "TensioniFase2");
    for (int c : {1, 2})
        Confronta(cm.TensioniAcciaiFase2[c], r.TensioniAcciaiFase2[c], 10, 10 * Massimo(cm.TensioniAcciaiFase2[c]),
                  "TensioniAcciaiFase2");
    for (int c : {8, 9})
        Confronta(cm.TensioniAcciaiFase2CaviB[c], r.TensioniAcciaiFase2CaviB[c], 10,
                  10 * Massimo(cm.TensioniAcciaiFase2CaviB[c]), "TensioniAcciaiFase2CaviB");

    // First-phase shear: resistances, web, stirrups, strut, depth, the
    // code's factors, the tension steel and the mean stress.
    ConfrontaColonne(cm.TaglioSLUFase1, r.TaglioSLUFase1, Metri::TaglioFase1, "TaglioSLUFase1");
    // Second-phase bending, shear and torsion at t = inf.
    ConfrontaColonne(cm.TaglioTorsioneFase2, r.TaglioTorsioneFase2, Metri::TaglioTorsioneFase2, "TaglioTorsioneFase2");
    // The interface: the principal stress's terms, the shear flows, the
    // stirrups across it and the resistances per unit length.
    const double FL = Metri::F / Metri::L, S = Metri::S, AL = Metri::AL;
    const std::array<double, 9> interfaccia{0, S, S, S, FL, FL, AL, FL, FL};
    ConfrontaColonne(cm.InterfacciaGettiRis, r.InterfacciaGettiRis, interfaccia, "InterfacciaGettiRis");

    // The stirrups in m2/m: over the beam the web's and the slab's, across
    // the interface the interface's.
    const auto staffe = [](double d, double passo) { return 2 * std::numbers::pi * d * d / 4 / passo; };
    const double anima = staffe(0.010, 0.20), getto = staffe(0.012, 0.30), interfaccia2 = staffe(0.008, 0.25);
    for (int q = 1; q <= r.NPuntiFase2; ++q) {
        const double x = r.XPuntiFase2[q];
        EXPECT_NEAR(r.TaglioTorsioneFase2[20][q][2], anima + getto, 1e-12) << x;
        EXPECT_NEAR(r.TaglioTorsioneFase2[33][q][2], (anima + getto) / 2, 1e-12) << x;
        EXPECT_NEAR(r.InterfacciaGettiRis[6][q], interfaccia2, 1e-12) << x;
    }
    for (int s = 1; s <= r.NPuntiFase1[1]; ++s)
        EXPECT_NEAR(r.TaglioSLUFase1[7][1][s][3], anima, 1e-12) << r.XPuntiFase1[1][s];
}

// The beam simply supported at its ends with 4 support bars of 16 mm 5 above
// its bottom, reaching its ends, and its strands only past their transfer
// length: at the ends no prestress acts and the design moment is zero up to
// rounding, so that its sign must not choose the steel in tension. Both
// shear checks find none there, in cm and N as in m and kN: the code's
// minimum resistance with d = 55 cm at both ends. Every section reads as its
// mirror, and the two unit systems give the same results.
TEST_F(UnitaTest, TheEndsOfASymmetricBeamWithNoMomentReadTheSameShearResistance) {
    Trefoli(10, 4, 10000);
    for (int k : {0, 5}) p.MascheraTrefoliPref[1].DatiMaschera[k + 2] = 30;  // bw
    p.BarreAppoggioPref[1] = {.Count = 4, .Diameter = 16, .Length = 100, .Z = 5};
    p.NPuntiCampione = 3;
    p.XPuntoCampione[2] = 500, p.XPuntoCampione[3] = 1000;
    p.EstensioniModello[EstMinY] = -15, p.EstensioniModello[EstMaxY] = 15;
    p.EstensioniModello[EstMinZ] = 0, p.EstensioniModello[EstMaxZ] = 60;

    // EN 1992-1-1 6.2.2 in N and mm with fck = 0.83 Rck, gammaC 1.5 and no
    // mean stress: VRd,c = max(0.18/gammaC k (100 rhoL fck)^(1/3), vmin) bw d,
    // vmin = 0.035 k^1.5 fck^(1/2).
    const auto vRdc = [](double bw, double d, double asl) {
        const double fck = 0.83 * 40, k = std::min(2.0, 1 + std::sqrt(200 / d));
        const double rho = std::min(0.02, asl / (bw * d));
        return std::max(0.18 / 1.5 * k * std::cbrt(100 * rho * fck), 0.035 * std::pow(k, 1.5) * std::sqrt(fck)) * bw *
               d;
    };
    const double minimo = vRdc(300, 550, 0);
    ASSERT_GT(vRdc(300, 550, 4 * std::numbers::pi * 8 * 8), 1.1 * minimo);  // the bars would count

    struct Taglio {
        double VRd, VRdc, d, rhoL, Asl, sigmaCp;
    };
    // A mirrored abscissa finds its section to 1e-9 of the span.
    const auto specchio = [](const auto& xs, int n, double x) {
        for (int s = 1; s <= n; ++s)
            if (std::abs(xs[s] - x) <= 1e-9 * std::abs(xs[n])) return s;
        return 0;
    };
    // lunghezza and forza: the unit factors of cm and N in the units of the run.
    const auto verifica = [&](double lunghezza, double forza, const char* unita) {
        const double luce = 1000 * lunghezza;
        const auto fase1 = [&](int s) {
            const auto v = [&](int k) { return r.TaglioSLUFase1[k][1][s][3]; };
            return Taglio{v(1), v(3), v(9), v(11), v(12), v(13)};
        };
        const auto fase2 = [&](int q) {
            const auto v = [&](int k) { return r.TaglioTorsioneFase2[k][q][2]; };
            return Taglio{v(3), v(16), v(22), v(24), v(25), v(26)};
        };
        const auto confronta = [&](const Taglio& a, const Taglio& b, const std::string& dove) {
            const double f = 1e-9 * minimo * forza;
            EXPECT_NEAR(a.VRd, b.VRd, f) << dove;
            EXPECT_NEAR(a.VRdc, b.VRdc, f) << dove;
            EXPECT_NEAR(a.d, b.d, 1e-12 * luce) << dove;
            EXPECT_NEAR(a.rhoL, b.rhoL, 1e-12) << dove;
            EXPECT_NEAR(a.Asl, b.Asl, 1e-12 * lunghezza * lunghezza) << dove;
        };
        const Taglio estremo{minimo * forza, minimo * forza, 55 * lunghezza, 0, 0, 0};
        const auto estremi = [&](const char* fase, auto lettura, const auto& xs, int n) {
            ASSERT_EQ(xs[1], 0) << unita;
            ASSERT_NEAR(xs[n], luce, 1e-12 * luce) << unita;
            for (int s : {1, n}) {
                const std::string dove = std::string(unita) + " " + fase + " at " + std::to_string(xs[s]);
                confronta(lettura(s), estremo, dove);
                EXPECT_EQ(lettura(s).Asl, 0) << dove;
                EXPECT_EQ(lettura(s).sigmaCp, 0) << dove;
            }
            for (int s = 1; s <= n; ++s) {
                const int m = specchio(xs, n, luce - xs[s]);
                ASSERT_GT(m, 0) << unita << " " << fase << ": no section mirrors " << xs[s];
                confronta(lettura(s), lettura(m), std::string(unita) + " " + fase + " at " + std::to_string(xs[s]));
            }
            // At mid-span the design moment stretches the strands.
            const int mezzo = specchio(xs, n, luce / 2);
            ASSERT_GT(mezzo, 0) << unita << " " << fase;
            EXPECT_NEAR(lettura(mezzo).Asl, 4 * lunghezza * lunghezza, 1e-12 * lunghezza * lunghezza)
                << unita << " " << fase;
        };
        estremi("first phase", fase1, r.XPuntiFase1[1], r.NPuntiFase1[1]);
        estremi("second phase", fase2, r.XPuntiFase2, r.NPuntiFase2);
    };

    Esegui();
    verifica(1, 1, "cm");
    const RisultatiVerifiche cm = r;
    MetriKiloNewton();
    Esegui();
    verifica(0.01, 0.001, "m");
    ConfrontaColonne(cm.TaglioSLUFase1, r.TaglioSLUFase1, Metri::TaglioFase1, "TaglioSLUFase1");
    ConfrontaColonne(cm.TaglioTorsioneFase2, r.TaglioTorsioneFase2, Metri::TaglioTorsioneFase2, "TaglioTorsioneFase2");
}

}  // namespace
}  // namespace kolv::test
