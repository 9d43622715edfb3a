// Composition of the section of the cross-section view.
#include "kolv/views/ComponiSezioneCorrente.h"

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "tests/kolv/geometry/geometria_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace kolv {
namespace {

double Area(const SezioneCorrente& s) {
    double a = 0;
    for (int i = 1; i <= s.NVerticiSezione; ++i) {
        const int j = i < s.NVerticiSezione ? i + 1 : 1;
        a += (s.YSezione[j] * s.ZSezione[i] - s.YSezione[i] * s.ZSezione[j]) / 2;
    }
    return a;
}

class Composizione : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        suite::ImpostaUnitaCorrenti();
        // Beam 1 over global 0..1000, a 30 x 60 rectangle.
        test::SegmentoRettangolare(p, 1, 1, 0, 1000, 30, 60);
        p.XInizioPref[1] = 0;
        p.LunghezzaPref[1] = 1000;
        p.BarreAppoggioPref[1].Count = 0;
    }
    std::unique_ptr<ProgrammaKOLV> programma = std::make_unique<ProgrammaKOLV>();
    ProgettoKOLV& p = programma->progetto;
    SezioneCorrente s;
};

TEST_F(Composizione, SheathedStrandsOnlyStrictlyInsideTheirStretches) {
    p.NGruppiTrefoli[1] = 1;
    p.GruppoTrefoli[1][1].Area = 1.39;
    MascheraTrefoli& m = p.MascheraTrefoliPref[1];
    m.NLivelliMaschera = 1;
    m.YLivello[1] = 5;
    m.NForiLivello[1] = 2;
    m.XForo[1][1] = -10;
    m.XForo[1][2] = 10;
    p.LivelliTrefoli[1].Occupazione[1][1] = 1;
    p.LivelliTrefoli[1].Occupazione[1][2] = -1;
    auto& liv = p.LivelliTrefoli[1].Gruppi[1][1];
    liv.LeftSheathDistance = 50;
    liv.SheathLength = 100;
    struct Caso {
        double x;
        bool simmetriche, guaina;
    };
    const Caso casi[] = {{50, false, false}, {150, false, false}, {100, false, true},
                         {900, false, false}, {900, true, true}, {850, true, false}};
    for (const Caso& c : casi) {
        p.GuaineSimmetriche[1] = c.simmetriche;
        ComponiSezioneCorrente(*programma, 0, c.x, s);
        ASSERT_EQ(s.NTrefoliSezione, 2) << c.x;
        EXPECT_FALSE(s.TrefoloInguainato[1]) << c.x;  // a bonded hole
        EXPECT_EQ(bool(s.TrefoloInguainato[2]), c.guaina) << c.x << " " << c.simmetriche;
        EXPECT_EQ(s.YTrefolo[2], 10);
        EXPECT_EQ(s.ZTrefolo[2], 5);
        EXPECT_EQ(s.GruppoTrefolo[2], 1);
        EXPECT_EQ(s.SagomaTrefolo[2].OutlineCount, 1);  // not in the catalogue: a square
    }
}

TEST_F(Composizione, DeviatedStrandsTouchSideBySide) {
    const double a = 1.39, d = 2 * std::sqrt(a / std::numbers::pi);
    EXPECT_NEAR(d, 1.33034, 1e-5);
    p.NGruppiTrefoli[1] = 1;
    p.GruppoTrefoli[1][1].Area = a;
    p.GruppoTrefoli[1][1].Straight = false;
    auto& dev = p.GuaineTrefoli[1][1];
    dev.Deviated = 3;
    dev.NPoints = 2;
    dev.Points[1] = {0, 2, 40};
    dev.Points[2] = {1000, 2, 10};
    ComponiSezioneCorrente(*programma, 0, 500, s);
    ASSERT_EQ(s.NTrefoliSezione, 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(s.YTrefolo[k], 2 + (k - 2) * d, 1e-12);
        EXPECT_DOUBLE_EQ(s.ZTrefolo[k], 25);
        EXPECT_FALSE(s.TrefoloInguainato[k]);
    }
}

TEST_F(Composizione, TendonsHolesCastRingAndBars) {
    // Beam 2 over 1000..2000, its tendon 3 straight at z' = 20.
    test::SegmentoRettangolare(p, 2, 1, 0, 1000, 30, 60);
    p.OrigineAssiPref[2] = {1000, 0, 0};
    p.XInizioPref[2] = 1000;
    p.LunghezzaPref[2] = 1000;
    auto& cavo = test::CavoDiritto(p, 2, 3, 4, p.CavoA[2][3].Area, 6);
    ComponiSezioneCorrente(*programma, 0, 1500, s);
    EXPECT_EQ(s.TraveCorrente, 2);
    EXPECT_EQ(s.NCaviSezione, 0);
    EXPECT_NEAR(Area(s), 1800 - 28.2743, 1e-4);
    EXPECT_EQ(s.FineContornoTrave, s.NVerticiSezione + 1);
    ComponiSezioneCorrente(*programma, 2, 1500, s);
    ASSERT_EQ(s.NCaviSezione, 1);
    EXPECT_EQ(s.CodiceCavo[1], -13);
    EXPECT_EQ(s.NTrefoliCavo[1], 4);
    EXPECT_NEAR(Area(s), 1800, 1e-9);
    // Before the first path point nothing is added.
    cavo.Path.Points[1].X = 600;
    ComponiSezioneCorrente(*programma, 0, 1500, s);
    EXPECT_NEAR(Area(s), 1800, 1e-9);

    test::Soletta(p);
    ComponiSezioneCorrente(*programma, 4, 500, s);
    EXPECT_NEAR(Area(s), 1800, 1e-9);
    ComponiSezioneCorrente(*programma, 5, 500, s);
    EXPECT_NEAR(Area(s), 2800, 1e-9);

    // A bar from 100 to 400 without anchorage shortening; ends are outside.
    BarraLongitudinale& barra = p.BarraLongPref[1][1];
    barra.StartRef = barra.EndRef = 1;
    barra.StartDistance = 100;
    barra.EndDistance = 400;
    barra.Count = 2;
    barra.Diameter = 16;
    p.NBarreLongPref[1] = 1;
    for (double x : {100.0, 400.0}) {
        ComponiSezioneCorrente(*programma, 0, x, s);
        EXPECT_EQ(s.NBarreSezione, 0) << x;
    }
    ComponiSezioneCorrente(*programma, 0, 300, s);
    ASSERT_EQ(s.NBarreSezione, 1);
    EXPECT_NEAR(s.AreaBarraSezione[1], 2 * std::numbers::pi * 0.8 * 0.8, 1e-12);
    barra.Symmetric = true;  // and its mirror near the other end
    ComponiSezioneCorrente(*programma, 0, 700, s);
    EXPECT_EQ(s.NBarreSezione, 1);
}

TEST_F(Composizione, AnEndOfABeamShowsTheSectionOfItsEndSegment) {
    // Beam 1: 30 x 60 over 0..400, 30 x 80 over 600..1000; beam 2 touches it
    // at 1000: 20 x 40 over 1000..1500.
    test::SegmentoRettangolare(p, 1, 1, 0, 400, 30, 60);
    test::SegmentoRettangolare(p, 1, 2, 600, 1000, 30, 80);
    test::SegmentoRettangolare(p, 2, 1, 0, 500, 20, 40);
    p.OrigineAssiPref[2] = {1000, 0, 0};
    p.XInizioPref[2] = 1000;
    p.LunghezzaPref[2] = 500;
    struct Caso {
        double x;
        int trave;
        double area;
    };
    // Where the beams touch, the one that ends there (the left one).
    const Caso casi[] = {
        {0, 1, 30 * 60},    {200, 1, 30 * 60},  {500, 1, 30 * 70},  // the transition half-way
        {1000, 1, 30 * 80}, {1500, 2, 20 * 40}, {-0.01, 0, 0},      {1500.01, 0, 0},
    };
    for (const Caso& c : casi) {
        ComponiSezioneCorrente(*programma, 0, c.x, s);
        EXPECT_EQ(s.TraveCorrente, c.trave) << c.x;
        EXPECT_NEAR(std::abs(Area(s)), c.area, 1e-9) << c.x;
    }
    // The calculation's answer stays strict: the ends belong to no beam.
    for (double x : {0.0, 1000.0, 1500.0}) EXPECT_EQ(LocalizzaAscissa(p, x).b, 0) << x;
    // The last segment at the right end; at the left end of a beam the first.
    const PosizioneAscissa giunto = LocalizzaAscissaVista(p, 1000);
    EXPECT_EQ(giunto.b, 1);
    EXPECT_EQ(giunto.s1, 2);
    EXPECT_EQ(giunto.s2, 2);
    const PosizioneAscissa inizio = LocalizzaAscissaVista(p, 1000.001);
    EXPECT_EQ(inizio.b, 2);
    EXPECT_EQ(inizio.s1, 1);
    // The beams' numbers do not decide: beam 2 moved to end where beam 1
    // starts is the one shown there.
    p.XInizioPref[2] = p.OrigineAssiPref[2].X = -500;
    EXPECT_EQ(LocalizzaAscissaVista(p, 0).b, 2);
    ComponiSezioneCorrente(*programma, 0, 0, s);
    EXPECT_NEAR(std::abs(Area(s)), 20 * 40, 1e-9);

    // A cast part's ends likewise, outside the beams: its own end section.
    p.NPref = 1;
    test::Soletta(p);
    ComponiSezioneCorrente(*programma, 5, 2000, s);
    EXPECT_EQ(s.GettoCorrente, 1);
    EXPECT_EQ(s.TraveCorrente, 0);
    EXPECT_NEAR(std::abs(Area(s)), 100 * 10, 1e-9);
    // Over a beam a cast part's end is what the calculation sees there: the
    // beam alone, as the strict lookup finds it.
    p.XTrattoGetto[1][1] = {0, 300};
    ComponiSezioneCorrente(*programma, 5, 300, s);
    EXPECT_EQ(s.TraveCorrente, 1);
    EXPECT_EQ(s.GettoCorrente, 0);
    EXPECT_NEAR(std::abs(Area(s)), 30 * 60, 1e-9);
}

TEST_F(Composizione, TendonListsGrowAndDimensionLinesFollowTheSegments) {
    test::Soletta(p);
    test::CaviAlLimite(p, 1, 1000, 2000);
    ComponiSezioneCorrente(*programma, 5, 500, s);
    EXPECT_EQ(s.NCaviSezione, 30);

    // Two segments with a transition 400..600: half-way, segment 2 (even)
    // wins the dimension lines; a little before, segment 1.
    test::SegmentoRettangolare(p, 1, 1, 0, 400, 30, 60);
    test::SegmentoRettangolare(p, 1, 2, 600, 1000, 30, 60);
    ListaQuoteUtente& q = p.QuoteUtente[2];
    q.N = 2;
    q.Quote[1].Ends = {EstremoQuota{1, 1, 1, 1}, EstremoQuota{1, 1, 1, 2}};
    q.Quote[2].Ends = {EstremoQuota{1, 1, -2, 1}, EstremoQuota{0, 0, 0, 0}};
    ComponiSezioneCorrente(*programma, 0, 500, s);
    EXPECT_FALSE(s.QuotaVisibile[1]);
    EXPECT_TRUE(s.QuotaVisibile[2]);
    ComponiSezioneCorrente(*programma, 0, 450, s);
    EXPECT_TRUE(s.QuotaVisibile[1]);
    EXPECT_FALSE(s.QuotaVisibile[2]);
}

}  // namespace
}  // namespace kolv
