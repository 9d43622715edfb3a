// The section at an abscissa: which bars, strands, tendons and ducts are in it
// at each instant, and its shear and torsion values.
#include "kolv/engine/KOLVCalcolo.h"

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "tests/kolv/geometry/geometria_helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace kolv {
namespace {

/// The length factor of centimetres, the unit the fixture works in.
constexpr double Cm = 1;

class SezioneAscissa : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        suite::ImpostaUnitaCorrenti();
        ASSERT_EQ(suite::Impostazioni().FattoriUnita[0], 1);  // lengths in cm
        // One precast beam 0..1000 of one segment, a 30 x 60 rectangle
        // (Y -15..15, Z 0..60).
        test::SegmentoRettangolare(p, 1, 1, 0, 1000, 30, 60);
        p.XInizioPref[1] = 0;
        p.LunghezzaPref[1] = 1000;
        p.BarreAppoggioPref[1].Count = 0;
    }
    // A slab 100 x 10 over 0..2000.
    void Getto() { test::Soletta(p); }
    /// Strand group g deviated from 50 at the first end down to 10 at 400 and
    /// straight on: four strands of area ap.
    void GruppoDeviato(int g, double ap) {
        p.NGruppiTrefoli[1] = g;
        p.GruppoTrefoli[1][g].Area = ap;
        p.GruppoTrefoli[1][g].Straight = false;
        auto& dev = p.GuaineTrefoli[1][g];
        dev.Deviated = 4;
        dev.NPoints = 3;
        dev.Points[1] = {0, 0, 50};
        dev.Points[2] = {400, 0, 10};
        dev.Points[3] = {1000, 0, 10};
    }
    /// A straight tendon of three strands at 20 from end to end, its duct d.
    CavoPostesoA& CavoDiritto(double d) { return test::CavoDiritto(p, 1, 1, 3, 1.39, d); }
    double AreaCalcestruzzo() const {
        return CaratteristichePoligono(s.NVerticiSezione, s.FineContornoTrave, 1, s.YSezione, s.ZSezione).A;
    }
    std::unique_ptr<ProgettoKOLV> progetto = std::make_unique<ProgettoKOLV>();
    ProgettoKOLV& p = *progetto;
    SezioneCorrente s;
};

TEST_F(SezioneAscissa, BarEndsAndSupportBars) {
    // 16 mm bars with factor 40: anchorage 64 cm.
    double a1, a2, a3, a4;
    EstremiBarraRiferimento(3, 1, false, 0, 0, 0, 16, 1000, 40, Cm, a1, a2, a3, a4);
    EXPECT_DOUBLE_EQ(a1, 64);
    EXPECT_DOUBLE_EQ(a2, 936);
    EXPECT_DOUBLE_EQ(a3, 64);
    EXPECT_DOUBLE_EQ(a4, 936);
    EstremiBarraRiferimento(1, 1, true, -64, 100, 0, 16, 1000, 40, Cm, a1, a2, a3, a4);
    EXPECT_DOUBLE_EQ(a1, 0);
    EXPECT_DOUBLE_EQ(a2, 36);
    EXPECT_DOUBLE_EQ(a3, 964);
    EXPECT_DOUBLE_EQ(a4, 1000);
    p.NAppoggi = 3;
    p.XAppoggio[1] = 0;
    p.XAppoggio[2] = 1000;
    p.XAppoggio[3] = 3000;
    EstremiBarraAppoggi(p, 102, 2, 10, 0, 16, 40, Cm, a1, a2);  // middle of span 2 back to support 2
    EXPECT_DOUBLE_EQ(a1, 1000 + 64);
    EXPECT_DOUBLE_EQ(a2, 2010 - 64);

    BarraLongitudinale& barra = p.BarraLongPref[1][1];
    barra.StartRef = 3;
    barra.EndRef = 1;
    barra.Count = 3;
    barra.Diameter = 16;
    barra.Y = 5;
    barra.Z = 4;
    p.NBarreLongPref[1] = 1;
    p.BarreAppoggioPref[1] = {4, 16, 100, 3};
    struct Caso {
        double x;
        std::vector<int> rif;  // group 1, or 2 for the support bars
    };
    const Caso casi[] = {{64, {}}, {64.001, {1}}, {35.9, {2}}, {36, {}}, {500, {1}}, {970, {2}}};
    for (const Caso& c : casi) {
        SezioneInAscissa(p, 0, c.x, s, Cm);
        ASSERT_EQ(s.NBarreSezione, static_cast<int>(c.rif.size())) << c.x;
        for (int k = 1; k <= s.NBarreSezione; ++k) {
            EXPECT_EQ(s.RifBarraSezione[k], c.rif[k - 1]) << c.x;
            const bool appoggio = c.rif[k - 1] == 2;
            EXPECT_NEAR(s.AreaBarraSezione[k], (appoggio ? 4 : 3) * std::numbers::pi * 0.8 * 0.8, 1e-12);
            EXPECT_EQ(s.YBarraSezione[k], appoggio ? 0 : 5);
            EXPECT_EQ(s.ZMinBarre, appoggio ? 3 : 4);
        }
        if (s.NBarreSezione == 0) {
            EXPECT_EQ(s.ZMaxBarre, 0);
        }
    }
}

TEST_F(SezioneAscissa, SupportBarsReachTheirLengthLessAnAnchorageInTheRunsUnit) {
    // Four 16 mm support bars 100 cm long from each end of the beam, in cm
    // and in m: 40 diameters of anchorage, 64 cm, leave them 36 cm from
    // each end, that is 0.36 m.
    for (const double l : {1.0, 100.0}) {  // the unit over cm
        const double fattore = 1 / l;
        test::SegmentoRettangolare(p, 1, 1, 0, 1000 / l, 30 / l, 60 / l);
        p.LunghezzaPref[1] = 1000 / l;
        p.BarreAppoggioPref[1] = {.Count = 4, .Diameter = 16, .Length = 100 / l, .Z = 3 / l};
        const double raggio = 0.8 / l;
        struct Caso {
            double x;  // cm: 36 and 964 are the bars' ends
            bool dentro;
        };
        const Caso casi[] = {{0, true}, {35, true}, {37, false}, {500, false}, {963, false}, {965, true}, {1000, true}};
        for (const Caso& c : casi) {
            SezioneInAscissa(p, 0, c.x / l, s, fattore);
            ASSERT_EQ(s.NBarreSezione, c.dentro ? 1 : 0) << l << " " << c.x;
            if (!c.dentro) continue;
            EXPECT_EQ(s.RifBarraSezione[1], 1);  // the item after the beam's bar groups, none here
            EXPECT_NEAR(s.AreaBarraSezione[1], 4 * std::numbers::pi * raggio * raggio, 1e-12 / l / l);
            EXPECT_DOUBLE_EQ(s.ZBarraSezione[1], 3 / l);
        }
    }
}

TEST_F(SezioneAscissa, StrandsWithTransferLengthAndSheathing) {
    const double ap = 1.39, lt = 140 * std::sqrt(ap / std::numbers::pi);
    p.NGruppiTrefoli[1] = 1;
    p.GruppoTrefoli[1][1].Area = ap;
    p.MascheraTrefoliPref[1].NLivelliMaschera = 2;
    p.MascheraTrefoliPref[1].YLivello[1] = 5;
    p.MascheraTrefoliPref[1].YLivello[2] = 10;
    auto& liv = p.LivelliTrefoli[1].Gruppi[1][1];
    liv.Strands = 3;
    liv.Sheathed = 1;
    liv.LeftSheathDistance = 150;
    liv.SheathLength = 100;
    p.GuaineSimmetriche[1] = true;
    struct Caso {
        double x;
        int livelli;
        double area;
    };
    // lt is about 93: the left zone 150..250 widened is (57, 343), its mirror
    // (657, 943).
    const Caso casi[] = {
        {lt, 0, 0},  // the end of the transfer length is outside
        {1000 - lt, 0, 0},
        {std::nextafter(lt, 500.0), 1, 2 * ap},
        {250 + lt - 0.01, 1, 2 * ap},
        {250 + lt + 0.01, 1, 3 * ap},
        {500, 1, 3 * ap},
        {750 - lt + 0.01, 1, 2 * ap},
        {750 - lt - 0.01, 1, 3 * ap},
        {900, 1, 2 * ap},
    };
    for (const Caso& c : casi) {
        SezioneInAscissa(p, 0, c.x, s, Cm);
        ASSERT_EQ(s.NLivelliTrefoliSezione, c.livelli) << c.x;
        if (c.livelli == 0) continue;
        EXPECT_NEAR(s.AreaLivelloTrefoli[1], c.area, 1e-12) << c.x;
        EXPECT_EQ(s.ZLivelloTrefoli[1], 5);
        EXPECT_EQ(s.GruppoLivelloTrefoli[1], 1);
    }
    // Unsymmetric: the right zone has its own distance, length and count.
    p.GuaineSimmetriche[1] = false;
    liv.RightSheathed = 2;
    liv.RightSheathDistance = 0;
    liv.RightSheathLength = 200;
    SezioneInAscissa(p, 0, 800 - lt + 0.01, s, Cm);
    EXPECT_NEAR(s.AreaLivelloTrefoli[1], ap, 1e-12);
    SezioneInAscissa(p, 0, 800 - lt - 0.01, s, Cm);
    EXPECT_NEAR(s.AreaLivelloTrefoli[1], 3 * ap, 1e-12);

    // A deviated group: its profile interpolated in (x'1, x'last].
    GruppoDeviato(2, ap);
    SezioneInAscissa(p, 0, 50, s, Cm);
    ASSERT_EQ(s.NLivelliTrefoliSezione, 1);  // the straight group is in its transfer length
    EXPECT_DOUBLE_EQ(s.ZLivelloTrefoli[1], 45);
    EXPECT_NEAR(s.AreaLivelloTrefoli[1], 4 * ap, 1e-12);
    // The beam's end is the section just inside it: the profile's start.
    SezioneInAscissa(p, 0, 0, s, Cm);
    ASSERT_EQ(s.NLivelliTrefoliSezione, 1);
    EXPECT_NEAR(s.ZLivelloTrefoli[1], 50, 1e-6);
}

TEST_F(SezioneAscissa, TendonsAreDuctsUntilGrouted) {
    CavoPostesoA& cavo = CavoDiritto(6);
    for (int tipo : {0, 1}) {
        SezioneInAscissa(p, tipo, 500, s, Cm);
        EXPECT_EQ(s.NCaviSezione, 0);
        EXPECT_EQ(s.FineContornoTrave, s.NVerticiSezione + 1);
        EXPECT_NEAR(AreaCalcestruzzo(), 1800 - 9 * std::numbers::pi, 1e-9) << tipo;
    }
    SezioneInAscissa(p, 2, 500, s, Cm);
    ASSERT_EQ(s.NCaviSezione, 1);
    EXPECT_EQ(s.CodiceCavo[1], -1);
    EXPECT_DOUBLE_EQ(s.ZCavo[1], 20);
    EXPECT_NEAR(s.AreaCavo(1), 3 * 1.39, 1e-12);
    EXPECT_NEAR(AreaCalcestruzzo(), 1800, 1e-9);
    // A duct of diameter 0 adds no hole.
    cavo.DuctDiameter = 0;
    SezioneInAscissa(p, 0, 500, s, Cm);
    EXPECT_EQ(s.NVerticiSezione, 4);

    // A tendon of set B: nothing before instant 5, a steel item from 5, also a
    // hole at 7.
    Getto();
    p.NCaviA[1] = 0;
    p.NCaviB = 1;
    p.TracciatoCavoB[1].N = 2;
    p.TracciatoCavoB[1].Points[1] = {0, 0, 30};
    p.TracciatoCavoB[1].Points[2] = {2000, 0, 50};
    p.CavoB[1].Strands = 2;
    p.CavoB[1].Area = 1.5;
    p.CavoB[1].DuctDiameter = 8;
    SezioneInAscissa(p, 4, 500, s, Cm);
    EXPECT_EQ(s.NCaviSezione, 0);
    EXPECT_NEAR(AreaCalcestruzzo(), 1800, 1e-9);
    SezioneInAscissa(p, 5, 500, s, Cm);
    ASSERT_EQ(s.NCaviSezione, 1);
    EXPECT_EQ(s.CodiceCavo[1], 1);
    EXPECT_DOUBLE_EQ(s.ZCavo[1], 35);
    EXPECT_NEAR(AreaCalcestruzzo(), 2800, 1e-9);
    SezioneInAscissa(p, 7, 500, s, Cm);
    EXPECT_EQ(s.NCaviSezione, 1);
    EXPECT_NEAR(AreaCalcestruzzo(), 2800 - 16 * std::numbers::pi, 1e-9);
}

TEST_F(SezioneAscissa, ADuctAndItsTendonAreInTheSectionOnlyWhereTheyLieInConcrete) {
    // The beam 0..1000 under the slab (Z 60..70) over 0..2000, and a
    // second-phase tendon, duct 8, at z 30 to the beam's end, then up to 65
    // in the slab beyond it.
    Getto();
    p.NCaviB = 1;
    auto& path = p.TracciatoCavoB[1];
    path.N = 4;
    path.Points[1] = {0, 0, 30};
    path.Points[2] = {1000, 0, 30};
    path.Points[3] = {1100, 0, 65};
    path.Points[4] = {2000, 0, 65};
    p.CavoB[1] = {};
    p.CavoB[1].Strands = 7;
    p.CavoB[1].Area = 1.4;
    p.CavoB[1].DuctDiameter = 8;
    const double foro = 16 * std::numbers::pi;
    struct Caso {
        double x;
        double area;  // concrete at the change of supports
        int cavi;     // the tendon counts where its duct is a hole
    };
    const Caso casi[] = {
        {500, 2800 - foro, 1},   // in the beam's web
        {1000, 2800 - foro, 1},  // the beam's end: its end face, the duct in it
        {1050, 1000, 0},         // beyond the beam, the duct below the slab
        {1500, 1000 - foro, 1},  // in the slab
        // The deck's ends, just inside the beam and the slab: a tendon from
        // one end to the other is alike at both.
        {0, 2800 - foro, 1},
        {2000, 1000 - foro, 1},
    };
    for (const Caso& c : casi) {
        SezioneInAscissa(p, 7, c.x, s, Cm);
        EXPECT_NEAR(AreaCalcestruzzo(), c.area, 1e-9) << c.x;
        EXPECT_EQ(s.NCaviSezione, c.cavi) << c.x;
        // Grouted, the same: the steel does not hang on the hole.
        SezioneInAscissa(p, 6, c.x, s, Cm);
        EXPECT_EQ(s.NCaviSezione, c.cavi) << c.x;
    }
}

TEST_F(SezioneAscissa, ListsGrowWithTheData) {
    // Ten tendons of the beam and twenty of the second phase at instant 5.
    Getto();
    test::CaviAlLimite(p, 1, 1000, 2000);
    SezioneInAscissa(p, 5, 500, s, Cm);
    EXPECT_EQ(s.NCaviSezione, 30);
    EXPECT_EQ(s.CodiceCavo[10], -10);
    EXPECT_EQ(s.CodiceCavo[30], 20);
}

TEST_F(SezioneAscissa, ShearAndTorsionValues) {
    // In the beam: span and end sets blended by the segments' weight.
    auto& dati = p.MascheraTrefoliPref[1].DatiMaschera;
    dati = {0, 1000, 12, 1, 8, 150, 1400, 30, 1, 15, 160};
    p.ListeTrattoPref[1][1].SezioneCampata = true;
    SezioneInAscissa(p, 0, 500, s, Cm);
    EXPECT_EQ(s.Ak, 1000);
    EXPECT_EQ(s.bw, 12);
    EXPECT_EQ(s.teff, 8);
    EXPECT_EQ(s.uk, 150);
    p.ListeTrattoPref[1][1].SezioneCampata = false;
    SezioneInAscissa(p, 0, 500, s, Cm);
    EXPECT_EQ(s.bw, 30);
    // Outside the beam, in a cast-only stretch with no bars: from the outline.
    Getto();
    SezioneInAscissa(p, 5, 1500, s, Cm);
    EXPECT_EQ(s.TraveCorrente, 0);
    const double a = 1000, per = 220;
    EXPECT_NEAR(s.teff, a / per, 1e-12);
    EXPECT_NEAR(s.Ak, 0.65 * a, 1e-9);
    EXPECT_NEAR(s.uk, 0.75 * per, 1e-9);
    EXPECT_NEAR(s.bw, 100, 1e-12);
}

TEST_F(SezioneAscissa, ACastStretchsShearValuesAreThoseOfItsOutlineWithoutTheDucts) {
    // The slab alone at 1500 with a second-phase tendon in it, duct 8 at z
    // 65: at the change of supports the duct is a hole of the section, yet
    // the web, the torsion ring and its wall are those of the 100 x 10
    // outline.
    Getto();
    p.NCaviB = 1;
    p.TracciatoCavoB[1].N = 2;
    p.TracciatoCavoB[1].Points[1] = {0, 0, 65};
    p.TracciatoCavoB[1].Points[2] = {2000, 0, 65};
    p.CavoB[1].Strands = 7;
    p.CavoB[1].Area = 1.39;
    p.CavoB[1].DuctDiameter = 8;
    const double a = 1000, per = 220;
    for (int tipo : {5, 6, 7}) {
        SezioneInAscissa(p, tipo, 1500, s, Cm);
        ASSERT_EQ(s.TraveCorrente, 0);
        EXPECT_EQ(s.NCaviSezione, 1) << tipo;
        EXPECT_NEAR(AreaCalcestruzzo(), tipo == 7 ? a - 16 * std::numbers::pi : a, 1e-9) << tipo;
        EXPECT_NEAR(s.bw, 100, 1e-12) << tipo;
        EXPECT_NEAR(s.Ak, 0.65 * a, 1e-9) << tipo;
        EXPECT_NEAR(s.uk, 0.75 * per, 1e-9) << tipo;
        EXPECT_NEAR(s.teff, a / per, 1e-12) << tipo;
    }
}

TEST_F(SezioneAscissa, TheShearSectionOfABeamEndIsTheSectionJustInside) {
    // The beam 0..1000 with support bars anchored from its ends, a deviated
    // strand group and a tendon running end to end, under the slab over
    // 0..2000: the slab starts at the beam's first end and runs over its last.
    Getto();
    p.BarreAppoggioPref[1] = {4, 16, 100, 3};
    GruppoDeviato(1, 1.39);
    CavoDiritto(0);
    auto& dati = p.MascheraTrefoliPref[1].DatiMaschera;
    dati = {0, 1000, 12, 1, 8, 150, 1400, 30, 1, 15, 160};
    p.ListeTrattoPref[1][1].SezioneCampata = false;
    struct Caso {
        double x;
        int trave;       // the beam of the section
        double area;     // beam 1800 and slab 1000
        double zTrefoli;  // the deviated group's level, 0 when absent
    };
    const Caso casi[] = {
        {0, 1, 2800, 50},      // the strict section is empty
        {1000, 1, 2800, 10},   // the strict section is the slab alone
        {200, 1, 2800, 30},    // inside: the section itself
        {1500, 0, 1000, 0},    // beyond the beam, no end there
    };
    SezioneCorrente dentro;
    for (const Caso& c : casi) {
        SezioneTaglioInAscissa(p, 6, c.x, s, Cm);
        EXPECT_EQ(s.TraveCorrente, c.trave) << c.x;
        EXPECT_EQ(s.GettoCorrente, 1) << c.x;
        EXPECT_NEAR(AreaCalcestruzzo(), c.area, 1e-9) << c.x;
        EXPECT_EQ(s.bw, c.trave == 1 ? 30 : 100) << c.x;
        ASSERT_EQ(s.NLivelliTrefoliSezione, c.zTrefoli != 0 ? 1 : 0) << c.x;
        if (c.zTrefoli != 0) { EXPECT_NEAR(s.ZLivelloTrefoli[1], c.zTrefoli, 1e-6) << c.x; }
        EXPECT_EQ(s.NCaviSezione, c.trave) << c.x;
        // The support bars reach the ends and stop 36 from them.
        EXPECT_EQ(s.NBarreSezione, c.x == 0 || c.x == 1000 ? 1 : 0) << c.x;
        // Away from the ends the shear section is the section.
        if (c.x == 200 || c.x == 1500) {
            SezioneInAscissa(p, 6, c.x, dentro, Cm);
            EXPECT_EQ(dentro.NVerticiSezione, s.NVerticiSezione) << c.x;
            EXPECT_EQ(dentro.YSezione, s.YSezione) << c.x;
            EXPECT_EQ(dentro.ZSezione, s.ZSezione) << c.x;
        }
    }
    // The section of the other checks is the same there; the strict lookup
    // stays as it was for its other callers.
    for (double x : {0.0, 1000.0}) {
        SezioneTaglioInAscissa(p, 6, x, dentro, Cm);
        SezioneInAscissa(p, 6, x, s, Cm);
        EXPECT_EQ(s.TraveCorrente, 1) << x;
        EXPECT_EQ(s.YSezione, dentro.YSezione) << x;
        EXPECT_EQ(s.ZSezione, dentro.ZSezione) << x;
        EXPECT_EQ(s.NBarreSezione, dentro.NBarreSezione) << x;
        EXPECT_EQ(s.NCaviSezione, dentro.NCaviSezione) << x;
        EXPECT_EQ(s.bw, dentro.bw) << x;
        EXPECT_EQ(LocalizzaAscissa(p, x).b, 0) << x;
    }
}

TEST_F(SezioneAscissa, WhereTwoBeamsButtTheSectionIsTheLeftBeamsEnd) {
    // Beam 1 over 0..1000 and beam 2 over 1000..2000, both 30 x 60, under
    // the slab; a second-phase tendon at z 50, 10 below the slab, across the
    // joint; 4 bars of 16 in the slab and 2 of 20 at the bottom of each beam
    // from end to end.
    Getto();
    test::SegmentoRettangolare(p, 2, 1, 0, 1000, 30, 60);
    p.OrigineAssiPref[2].X = p.XInizioPref[2] = 1000;
    p.LunghezzaPref[2] = 1000;
    p.BarreAppoggioPref[2].Count = 0;
    p.NCaviB = 1;
    p.TracciatoCavoB[1].N = 2;
    p.TracciatoCavoB[1].Points[1] = {0, 0, 50};
    p.TracciatoCavoB[1].Points[2] = {2000, 0, 50};
    p.CavoB[1].Strands = 7;
    p.CavoB[1].Area = 1.39;
    p.CavoB[1].DuctDiameter = 6;
    p.NBarreLongGetto = 1;
    p.BarraLongGetto[1] = {};
    p.BarraLongGetto[1].StartRef = 0;
    p.BarraLongGetto[1].StartDistance = -200;
    p.BarraLongGetto[1].EndRef = 0;
    p.BarraLongGetto[1].EndDistance = 2200;
    p.BarraLongGetto[1].Diameter = 16;
    p.BarraLongGetto[1].Count = 4;
    p.BarraLongGetto[1].Z = 65;
    p.NAppoggi = 1;
    p.XAppoggio[1] = 0;
    for (int b = 1; b <= 2; ++b) {
        BarraLongitudinale& barra = p.BarraLongPref[b][1];
        barra = {};
        barra.StartRef = 1;
        barra.StartDistance = -200;
        barra.EndRef = 3;
        barra.EndDistance = 200;
        barra.Diameter = 20;
        barra.Count = 2;
        barra.Z = 5;
        p.NBarreLongPref[b] = 1;
    }
    const double foro = 9 * std::numbers::pi;
    SezioneCorrente dentro;
    for (int tipo : {6, 7}) {
        SezioneInAscissa(p, tipo, 1000, s, Cm);
        SezioneInAscissa(p, tipo, 1000 - 1e-3, dentro, Cm);
        // The left beam's end section: beam and slab, the tendon in the
        // beam with its duct a hole once it is a hole, the slab's bars and
        // the beam's own bars, exactly as just inside the beam.
        EXPECT_EQ(s.TraveCorrente, 1) << tipo;
        EXPECT_EQ(s.GettoCorrente, 1) << tipo;
        EXPECT_NEAR(AreaCalcestruzzo(), 2800 - (tipo == 7 ? foro : 0), 1e-9) << tipo;
        ASSERT_EQ(s.NCaviSezione, 1) << tipo;
        EXPECT_EQ(s.ZCavo[1], 50);
        ASSERT_EQ(s.NBarreSezione, 2) << tipo;
        EXPECT_EQ(s.RifBarraSezione, dentro.RifBarraSezione) << tipo;
        EXPECT_EQ(s.ZBarraSezione, dentro.ZBarraSezione) << tipo;
        EXPECT_EQ(s.AreaBarraSezione, dentro.AreaBarraSezione) << tipo;
        EXPECT_NEAR(CaratteristichePoligono(dentro.NVerticiSezione, dentro.FineContornoTrave, 1, dentro.YSezione,
                                            dentro.ZSezione)
                        .A,
                    AreaCalcestruzzo(), 1e-9)
            << tipo;
    }
    // Each beam's own checks take its own end at the joint.
    SezioneTraveInAscissa(p, 0, 2, 1000, s, Cm);
    EXPECT_EQ(s.TraveCorrente, 2);
    SezioneTraveInAscissa(p, 0, 1, 1000, s, Cm);
    EXPECT_EQ(s.TraveCorrente, 1);
    SezioneTraveInAscissa(p, 0, 2, 2000, s, Cm);
    EXPECT_EQ(s.TraveCorrente, 2);

    // With a real gap (beam 2 from 1030) the slab alone is there: the bars in
    // it count, the tendon below it and the beams' bars do not.
    p.OrigineAssiPref[2].X = p.XInizioPref[2] = 1030;
    for (int tipo : {6, 7}) {
        SezioneInAscissa(p, tipo, 1015, s, Cm);
        EXPECT_EQ(s.TraveCorrente, 0);
        EXPECT_NEAR(AreaCalcestruzzo(), 1000, 1e-9);
        EXPECT_EQ(s.NCaviSezione, 0) << tipo;
        ASSERT_EQ(s.NBarreSezione, 1) << tipo;
        EXPECT_EQ(s.ZBarraSezione[1], 65);
        EXPECT_EQ(s.ZMinBarre, 65);
    }
}

TEST_F(SezioneAscissa, SteelInAUBeamsVoidIsNotInTheSection) {
    // A U of 100 x 60, webs 10, bottom slab 14 (the void from z 14 up,
    // |y| < 40), with a tendon of the beam, a bar and a deviated strand group.
    p.NVerticiPref[1] = 8;
    const PointYZ u[] = {{-50, 0}, {-50, 60}, {-40, 60}, {-40, 14}, {40, 14}, {40, 60}, {50, 60}, {50, 0}};
    for (int i = 0; i < 8; ++i) p.VerticiPref[1][1][i + 1] = u[i];
    p.NCaviA[1] = 1;
    CavoPostesoA& cavo = CavoDiritto(6);
    BarraLongitudinale& barra = p.BarraLongPref[1][1];
    barra = {};
    barra.StartRef = 1;
    barra.StartDistance = -200;
    barra.EndRef = 3;
    barra.EndDistance = 200;
    barra.Diameter = 16;
    barra.Count = 2;
    p.NBarreLongPref[1] = 1;
    struct Caso {
        double y, z;
        bool dentro;
    };
    const Caso casi[] = {
        {0, 7, true},     // in the bottom slab
        {0, 14, true},    // on the void's floor
        {0, 30, false},   // in the void
        {-45, 30, true},  // in a web
        {-40, 30, true},  // on a web's inner face
        {60, 7, false},   // beside the beam
    };
    for (const Caso& c : casi) {
        cavo.Path.Points[1] = {0, c.y, c.z};
        cavo.Path.Points[2] = {1000, c.y, c.z};
        barra.Y = c.y;
        barra.Z = c.z;
        SezioneInAscissa(p, 2, 500, s, Cm);
        EXPECT_EQ(s.NCaviSezione, c.dentro ? 1 : 0) << c.y << " " << c.z;
        EXPECT_EQ(s.NBarreSezione, c.dentro ? 1 : 0) << c.y << " " << c.z;
        // An empty duct clear of the faces takes a hole only out of concrete.
        if (c.z == 14 || c.y == -40) continue;
        SezioneInAscissa(p, 0, 500, s, Cm);
        const double u = 2 * 10 * 46 + 100 * 14;
        EXPECT_NEAR(AreaCalcestruzzo(), u - (c.dentro ? 9 * std::numbers::pi : 0), 1e-9) << c.y << " " << c.z;
    }
    // A strand level above the beam's height is not in it; one within its
    // height is (a level gives its height alone).
    GruppoDeviato(1, 1.39);
    for (auto& q : p.GuaineTrefoli[1][1].Points) q.Z = 80;
    SezioneInAscissa(p, 0, 500, s, Cm);
    EXPECT_EQ(s.NLivelliTrefoliSezione, 0);
    for (auto& q : p.GuaineTrefoli[1][1].Points) q.Z = 7;
    SezioneInAscissa(p, 0, 500, s, Cm);
    EXPECT_EQ(s.NLivelliTrefoliSezione, 1);
}

TEST_F(SezioneAscissa, AnEndKeepsItsSectionThroughAChangeOfUnits) {
    // A beam at 2738 of length 2400 in cm and the same in metres, as a change
    // of units scales the origin, the length and the sample point each on its
    // own: 27.38 + 24.0 is 51.379999999999995, the end sample 51.38.
    ASSERT_NE(27.38 + 24.0, 51.38);
    struct Caso {
        double f;  // metres per unit of length
        double origine, lunghezza, fine;
    };
    const Caso casi[] = {{0.01, 2738, 2400, 5138}, {1, 27.38, 24.0, 51.38}};
    for (const Caso& c : casi) {
        const double l = c.f / 0.01;  // the unit over cm
        test::SegmentoRettangolare(p, 1, 1, 0, c.lunghezza, 30 / l, 60 / l);
        p.OrigineAssiPref[1].X = p.XInizioPref[1] = c.origine;
        p.LunghezzaPref[1] = c.lunghezza;
        p.MascheraTrefoliPref[1].DatiMaschera = {0, 1000 / l / l, 30 / l, 1, 8 / l, 150 / l,
                                                 1000 / l / l, 30 / l, 1, 8 / l, 150 / l};
        for (double x : {c.origine, c.fine}) {
            SezioneTaglioInAscissa(p, 6, x, s, 1 / l);
            EXPECT_EQ(s.TraveCorrente, 1) << c.f << " " << x;
            EXPECT_NEAR(AreaCalcestruzzo() * l * l, 1800, 1e-9) << c.f << " " << x;
            EXPECT_NEAR(s.bw * l, 30, 1e-12) << c.f << " " << x;
            EXPECT_NEAR(s.Ak * l * l, 1000, 1e-9) << c.f << " " << x;
            // The strict section's shear data and the view agree.
            SezioneInAscissa(p, 6, x, s, 1 / l);
            EXPECT_NEAR(s.bw * l, 30, 1e-12) << c.f << " " << x;
            EXPECT_EQ(LocalizzaAscissaVista(p, x).b, 1) << c.f << " " << x;
        }
    }
}

TEST(StrandsOfALevel, BondedCountAlongTheBeam) {
    // Five strands, one sheathed over 0..200 from the left end; transfer
    // length 50, so the left zone widened is (-50, 250).
    LivelloGruppoTrefoli liv;
    liv.Strands = 5;
    liv.Sheathed = 1;
    liv.LeftSheathDistance = 0;
    liv.SheathLength = 200;
    // Unsymmetric: three sheathed at the right end, 100 from it over 300:
    // the zone widened is (1000 - 450, 1000 - 50) = (550, 950).
    liv.RightSheathed = 3;
    liv.RightSheathDistance = 100;
    liv.RightSheathLength = 300;
    struct Caso {
        bool simmetriche;
        double l, xl;
        int legati;
    };
    const Caso casi[] = {
        // Symmetric: the right zone mirrors the left, (750, 1050).
        {true, 1000, 100, 4},
        {true, 1000, 249, 4},
        {true, 1000, 251, 5},
        {true, 1000, 500, 5},
        {true, 1000, 749, 5},
        {true, 1000, 751, 4},
        {false, 1000, 100, 4},
        {false, 1000, 549, 5},
        {false, 1000, 600, 2},
        {false, 1000, 951, 5},
        // A beam of 400: the right zone (-50, 350) overlaps the left one;
        // there the right zone's count replaces the left's, it is not added.
        {false, 400, 200, 2},
        {false, 400, 360, 5},
        // Symmetric on 400: the mirror (150, 450) of the left zone holds the
        // same sheathed strand, taken once.
        {true, 400, 200, 4},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(BondedStrands(liv, c.simmetriche, c.xl, c.l, 50), c.legati)
            << "symmetric " << c.simmetriche << " l " << c.l << " xl " << c.xl;
}

TEST(ShearOfACastStretch, TSectionWithATaperedWeb) {
    // A cast part alone: a web 20 wide at the bottom and 40 at its top (Z 0..60)
    // under a flange 100 x 20 (Z 60..80), clockwise and closed.
    SezioneCorrente s;
    const double yz[][2] = {{-10, 0},  {-20, 60}, {-50, 60}, {-50, 80}, {50, 80},
                            {50, 60},  {20, 60},  {10, 0},   {-10, 0}};
    s.NVerticiSezione = 9;
    s.FineContornoTrave = 1;
    s.YSezione.assign(10, 0.0);
    s.ZSezione.assign(10, 0.0);
    for (int i = 1; i <= 9; ++i) {
        s.YSezione[i] = yz[i - 1][0];
        s.ZSezione[i] = yz[i - 1][1];
    }
    s.ZMinSezione2 = 0;
    s.ZMaxSezione2 = 80;
    const double area = (20 + 40) / 2.0 * 60 + 100 * 20;
    const double perimetro = 20 + 2 * std::hypot(10, 60) + 2 * 30 + 2 * 20 + 100;
    struct Caso {
        double zMinBarre, zMaxBarre, bw;
    };
    const Caso casi[] = {
        // No bars: the levels are the mid-height 40 and 0; the walk along the
        // bottom edge ends open, so the width is the mid-height's.
        {0, 0, 20 + 20 * 40 / 60.0},
        // Bars at 15 and 75: the lowest bar's level is the narrowest, 20 + 20 * 15 / 60.
        {15, 75, 25},
        // Bars at 45 and 75: the mid-height 40 is, 20 + 20 * 40 / 60.
        {45, 75, 20 + 20 * 40 / 60.0},
    };
    for (const Caso& c : casi) {
        s.ZMinBarre = c.zMinBarre;
        s.ZMaxBarre = c.zMaxBarre;
        ShearValuesOfCastStretch(s);
        EXPECT_NEAR(s.bw, c.bw, 1e-9) << c.zMinBarre;
        EXPECT_NEAR(s.teff, area / perimetro, 1e-12);
        EXPECT_NEAR(s.Ak, 0.65 * area, 1e-9);
        EXPECT_NEAR(s.uk, 0.75 * perimetro, 1e-9);
    }
}

TEST(ShearOfACastStretch, TheWebIsTheNarrowestOfTheBarLevelsTheMidHeightAndTheVerticesBetween) {
    // Cast parts alone under a flange 100 x 20 (Z 60..80), their webs over Z
    // 0..60, clockwise and closed; the mid-height is 40.
    struct Caso {
        const char* nome;
        std::vector<std::array<double, 2>> yz;
        double zMinBarre, zMaxBarre, bw;
    };
    const Caso casi[] = {
        // A web 40 wide at the bottom and 20 at its top, 40 - z / 3: bars at
        // 15 and 45, the top bar's level is the narrowest, 25 (the
        // mid-height's is 26.67, the bottom bar's 35).
        {"tapering up",
         {{-20, 0}, {-10, 60}, {-50, 60}, {-50, 80}, {50, 80}, {50, 60}, {10, 60}, {20, 0}, {-20, 0}},
         15,
         45,
         25},
        // A web 40 wide at the bottom, 20 at a waist at 20 and 40 again at
        // its top: bars at 10 and 50 (widths 30 and 35, the mid-height's 30),
        // the waist's vertex between them gives the web, 20.
        {"waisted",
         {{-20, 0}, {-10, 20}, {-20, 60}, {-50, 60}, {-50, 80}, {50, 80}, {50, 60}, {20, 60}, {10, 20}, {20, 0},
          {-20, 0}},
         10,
         50,
         20},
    };
    for (const Caso& c : casi) {
        SezioneCorrente s;
        const int n = static_cast<int>(c.yz.size());
        s.NVerticiSezione = n;
        s.FineContornoTrave = 1;
        s.YSezione.assign(n + 1, 0.0);
        s.ZSezione.assign(n + 1, 0.0);
        for (int i = 1; i <= n; ++i) {
            s.YSezione[i] = c.yz[i - 1][0];
            s.ZSezione[i] = c.yz[i - 1][1];
        }
        s.ZMinSezione2 = 0;
        s.ZMaxSezione2 = 80;
        s.ZMinBarre = c.zMinBarre;
        s.ZMaxBarre = c.zMaxBarre;
        ShearValuesOfCastStretch(s);
        EXPECT_NEAR(s.bw, c.bw, 1e-9) << c.nome;
    }
}

}  // namespace
}  // namespace kolv
