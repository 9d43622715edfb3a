// Prestress actions and phase loads of the phase models, against closed forms
// computed here.
#include "modelli_helpers.h"

#include "foundation/Numeri.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace kolv {
namespace {

using test::ModelliFaseTest;

const double ltr = 140 * std::sqrt(1.0 / std::numbers::pi);  // transfer length of a 1 cm² strand

class Precompressione : public ModelliFaseTest {
protected:
    // A 30 x 60 beam over 0..1000 on its ends, one template level at z' = 10.
    void Trave() {
        Segmento(1, 1, 0, 1000, 30, 60);
        Appoggio(0, true);
        Appoggio(1000, false);
        p.MascheraTrefoliPref[1].NLivelliMaschera = 1;
        p.MascheraTrefoliPref[1].YLivello[1] = 10;
    }
    LivelloGruppoTrefoli& Gruppo(int n) {
        p.NGruppiTrefoli[1] = 1;
        auto& g = p.GruppoTrefoli[1][1];
        g.Area = 1;
        g.InitialStress = 10000;
        g.StrandType = "T15";
        auto& lv = p.LivelliTrefoli[1].Gruppi[1][1];
        lv.Strands = n;
        return lv;
    }
    // The (abscissa, horizontal force) pairs of the concentrated loads of t.
    static std::vector<std::pair<double, double>> Forze(const TdatiGOLP& t) {
        std::vector<std::pair<double, double>> f;
        for (int k = 1; k <= t.NCarichiConcentrati; ++k) {
            const int m = t.AstaCaricoConcentrato[k];
            f.emplace_back(t.XNodo[t.NodoI[m]] + t.XCaricoConcentrato[k], t.P1CaricoConcentrato[k]);
        }
        std::sort(f.begin(), f.end());
        return f;
    }
    static double Sforzo(const TdatiGOLP& t, int m, double x, int c) {
        const double xs[2] = {0, x};
        double v[2] = {0, 0};
        SforzoNormaleAsta(m, c, 1, xs, v, t);
        return v[1];
    }
};

TEST_F(Precompressione, StraightGroupOnASimplySupportedBeam) {
    Trave();
    Gruppo(4);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi[0]);
    TdatiGOLP& t = m.ModelliFase1T0[1];
    const double P = 4 * 1.0 * 10000, e = 30 - 10;
    ASSERT_EQ(t.NCondizioni, 2);
    EXPECT_EQ(t.AzioneCondizione[2], 2);
    const std::string nome = "Pretesati " + suite::FormatoFisso(10000, 15, 2) + " [" +
                             suite::Impostazioni().NomiUnita[2] + "/" + suite::Impostazioni().NomiUnita[0] + "\u00B2]";
    EXPECT_EQ(t.NomeCondizione[2], nome);
    EXPECT_EQ(m.ModelloFase2.NomeCondizione[3], nome);  // one beam: no beam number
    EXPECT_EQ(m.ModelloFase2.NCondizioni, 3);
    EXPECT_EQ(m.ModelloFase2.NomeCondizione[2], "Forze equivalenti al cambio vincoli");
    const auto f = Forze(t);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_NEAR(f[0].first, ltr, 1e-9);
    EXPECT_DOUBLE_EQ(f[0].second, P);
    EXPECT_NEAR(f[1].first, 1000 - ltr, 1e-9);
    EXPECT_DOUBLE_EQ(f[1].second, -P);
    EXPECT_EQ(t.DescrCaricoConcentrato[1], "4xT15 sx");
    EXPECT_EQ(t.DescrCaricoConcentrato[2], "4xT15 dx");
    EXPECT_DOUBLE_EQ(t.ValoreCoppia[1], P * e);
    EXPECT_EQ(Forze(m.ModelloFase2), f);
    const auto& z = calcolo.ZoneTrasferimento[1];
    ASSERT_EQ(z.N, 2);
    EXPECT_NEAR(z.X[1], ltr, 1e-9);
    EXPECT_NEAR(z.X[2], 1000 - ltr, 1e-9);

    // Solved: compression P and a hogging moment P e between the transfer points.
    ASSERT_TRUE(RisolviTelaio(t, calcolo.Telaio));
    EXPECT_NEAR(Sforzo(t, 1, 300, 2), -P, 1e-6 * P);
    EXPECT_NEAR(Momento(t, 1, 300, 2), -P * e, 1e-6 * P * e);
    EXPECT_NEAR(Momento(t, 2, 300, 2), -P * e, 1e-6 * P * e);
    EXPECT_NEAR(Momento(t, 1, ltr / 2, 2), 0, 1e-6 * P * e);
    // The final model carries the same forces in its first strand condition.
    EXPECT_EQ(m.ModelloFase2.CoeffCombinazioneTipo[3][1][3], 1);
    EXPECT_EQ(m.ModelloFase2.CoeffCombinazioneTipo[3][1][2], 0);
}

// Deviated strands follow their deviation points like a tendon: bent down
// at mid-span, pulled from the left with friction at the bend; both models
// carry them, and their ends are the transfer zones.
TEST_F(Precompressione, DeviatedGroupActsAsAHarpedTendon) {
    Trave();
    Gruppo(0);
    auto& g = p.GruppoTrefoli[1][1];
    g.Straight = false;
    g.Area = 1.5;
    auto& d = p.GuaineTrefoli[1][1];
    d.Deviated = 4;
    d.JackingLeft = true;
    d.Friction = 0.2;
    d.NPoints = 3;
    const double f = 40;
    d.Points[1] = {0, 0, 50};
    d.Points[2] = {500, 0, 50 - f};
    d.Points[3] = {1000, 0, 50};
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi[0]);
    EXPECT_TRUE(messaggi.empty()) << messaggi[0];
    ASSERT_EQ(calcolo.Risultati.TrefoliDeviati[1].size(), 2u);
    const RisultatiCavo& r = calcolo.Risultati.TrefoliDeviati[1][1];
    const double P0 = 4 * 1.5 * 10000, alfa = std::atan(f / 500), theta = 2 * alfa;
    EXPECT_DOUBLE_EQ(r.Tensione[1], 10000);
    EXPECT_NEAR(r.Deviazione[2], theta, 1e-12);
    EXPECT_NEAR(r.Tensione[2], 10000 * std::exp(-0.2 * theta), 1e-9);
    EXPECT_NEAR(r.ForzaX[1], P0 * std::cos(alfa), 1e-9 * P0);
    // The ends of the path are the transfer zones of the beam.
    const auto& z = calcolo.ZoneTrasferimento[1];
    ASSERT_EQ(z.N, 2);
    EXPECT_DOUBLE_EQ(z.X[1], 0);
    EXPECT_DOUBLE_EQ(z.X[2], 1000);
    EXPECT_EQ(z.Gruppo[1], 1);
    // On the first-phase model, solved: the beam is determinate, so the
    // strands' force times their distance from the centroid (z' = 30) is the
    // moment; at a quarter of the span the strands cross the centroid.
    TdatiGOLP& t = m.ModelliFase1T0[1];
    ASSERT_EQ(t.NCondizioni, 2);
    ASSERT_TRUE(RisolviTelaio(t, calcolo.Telaio));
    const double N = P0 * std::cos(alfa);
    EXPECT_NEAR(Sforzo(t, 1, 100, 2), -N, 1e-6 * P0);
    EXPECT_NEAR(Momento(t, 1, 250, 2), 0, 2e-2 * N * f);
    EXPECT_NEAR(std::abs(Momento(t, 1, 100, 2)), N * (50 - f / 5 - 30), 2e-2 * N * f);
    // The final model has the group's condition too.
    EXPECT_EQ(m.ModelloFase2.NCondizioni, 3);
}

TEST_F(Precompressione, SheathedStrands) {
    Trave();
    auto& lv = Gruppo(4);
    lv.Sheathed = 2;
    lv.SheathLength = 100;
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    const double P1 = 1.0 * 10000;
    EXPECT_EQ(Forze(m.ModelliFase1T0[1]),
              (std::vector<std::pair<double, double>>{{ltr, 2 * P1}, {100 + ltr, 2 * P1}, {1000 - ltr, -4 * P1}}));

    // Symmetric sheathing mirrors every force about mid-span.
    p.GuaineSimmetriche[1] = true;
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    const auto f = Forze(m.ModelliFase1T0[1]);
    ASSERT_EQ(f.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(f[k].first, 1000 - f[3 - k].first, 1e-9);
        EXPECT_DOUBLE_EQ(f[k].second, -f[3 - k].second);
        EXPECT_DOUBLE_EQ(std::abs(f[k].second), 2 * P1);
    }
    EXPECT_EQ(calcolo.ZoneTrasferimento[1].N, 4);
}

TEST_F(Precompressione, AnEndWithoutBondedStrandsAddsNothing) {
    Trave();
    auto& lv = Gruppo(2);
    lv.Sheathed = 2;
    lv.SheathLength = 100;
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    const TdatiGOLP& t = m.ModelliFase1T0[1];
    EXPECT_EQ(Forze(t), (std::vector<std::pair<double, double>>{{100 + ltr, 2e4}, {1000 - ltr, -2e4}}));
    for (int k = 1; k <= t.NCoppie; ++k) EXPECT_TRUE(std::isfinite(t.ValoreCoppia[k]));
    EXPECT_EQ(calcolo.ZoneTrasferimento[1].N, 2);
}

TEST_F(Precompressione, TwoBeamsNameTheirGroupsInTheFinalModel) {
    Trave();
    Gruppo(2);
    Segmento(2, 1, 0, 1000, 30, 60);
    p.OrigineAssiPref[2].X = 1000;
    p.NAppoggi = 0;
    Appoggio(0, true);
    Appoggio(1000, false);
    Appoggio(2000, false);
    p.GruppoTrefoli[1][1].Description = "G";
    p.NGruppiTrefoli[2] = 2;
    p.GruppoTrefoli[2][2].InitialStress = 5;
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi[0]);
    const TdatiGOLP& t = m.ModelloFase2;
    EXPECT_EQ(t.NCondizioni, 5);
    EXPECT_EQ(t.NomeCondizione[3], "G");
    EXPECT_EQ(m.ModelliFase1T0[1].NomeCondizione[2], "G");
    const std::string& t0 = m.ModelliFase1T0[2].NomeCondizione[3];
    EXPECT_TRUE(t0.ends_with("  (Gruppo 2)")) << t0;
    EXPECT_EQ(t.NomeCondizione[5], t0 + "  trave 2");
}

class Cavi : public ModelliFaseTest {
protected:
    void SetUp() override {
        ModelliFaseTest::SetUp();
        Segmento(1, 1, 0, 1000, 30, 60);
        Appoggio(0, true);
        Appoggio(1000, false);
    }
    CavoPostesoA& Cavo(std::initializer_list<Point3> punti, int estremi = 1, double mu = 0, int distribuite = 0) {
        p.NCaviA[1] = 1;
        auto& c = p.CavoA[1][1];
        c.Strands = 2;
        c.Area = 1;
        c.InitialStress = 1000;
        c.JackingEnd = estremi;
        c.Friction = mu;
        c.Wobble = 0;
        c.DistributedForces = distribuite;
        c.Path.N = 0;
        for (const Point3& q : punti) c.Path.Points[++c.Path.N] = q;
        return c;
    }
    const RisultatiCavo& Risultati() const { return calcolo.Risultati.CaviA[1][1]; }
};

TEST_F(Cavi, StraightTendonFromTheLeft) {
    Cavo({{0, 0, 20}, {1000, 0, 20}}, 1, 0.2);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi[0]);
    EXPECT_TRUE(messaggi.empty());
    const RisultatiCavo& r = Risultati();
    const double P0 = 2 * 1000;
    EXPECT_DOUBLE_EQ(r.ForzaX[1], P0);
    EXPECT_DOUBLE_EQ(r.ForzaX[2], -P0);
    EXPECT_DOUBLE_EQ(r.ForzaZ[1], 0);
    EXPECT_DOUBLE_EQ(r.Tensione[1], 1000);
    EXPECT_DOUBLE_EQ(r.Tensione[2], 1000);  // copied to the last point
    EXPECT_DOUBLE_EQ(r.Lunghezza, 1000);
    const TdatiGOLP& t = m.ModelliFase1T0[1];
    EXPECT_EQ(t.NomeCondizione[2], "Cavo posteso 1 : 2x");
    EXPECT_EQ(t.NCondizioni, 2);
    EXPECT_EQ(m.ModelloFase2.NCondizioni, 3);
    EXPECT_EQ(t.DescrCaricoConcentrato[1], "testata sx");
    EXPECT_DOUBLE_EQ(t.ValoreCoppia[1], P0 * (30 - 20));
}

TEST_F(Cavi, DrapedTendonOnTheDeterminateBeam) {
    const double f = 20;
    Cavo({{0, 0, 30}, {500, 0, 30 - f}, {1000, 0, 30}});
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    EXPECT_TRUE(messaggi.empty());
    TdatiGOLP& t = m.ModelliFase1T0[1];
    ASSERT_TRUE(RisolviTelaio(t, calcolo.Telaio));
    const double P0 = 2000, alfa = std::atan(f / 500);
    const double N = P0 * std::cos(alfa);
    EXPECT_NEAR(std::abs(t.MJ[2][1]), N * f, 1e-6 * N * f);
    EXPECT_NEAR(std::abs(t.TJ[2][1]), P0 * std::sin(alfa), 1e-6 * P0);
    EXPECT_NEAR(std::abs(t.NJ[2][1]), N, 1e-6 * P0);
    EXPECT_NEAR(std::abs(Momento(t, 1, 250, 2)), N * f / 2, 1e-6 * N * f);
}

TEST_F(Cavi, FrictionAtTheBend) {
    const double mu = 0.3;
    Cavo({{0, 0, 30}, {500, 0, 10}, {1000, 0, 30}}, 1, mu);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    const RisultatiCavo& r = Risultati();
    const double theta = 2 * std::atan(20.0 / 500);
    EXPECT_NEAR(r.Deviazione[2], theta, 1e-12);
    EXPECT_DOUBLE_EQ(r.Tensione[1], 1000);
    EXPECT_NEAR(r.Tensione[2], 1000 * std::exp(-mu * theta), 1e-9);
    EXPECT_TRUE(messaggi.empty());  // the set still balances
}

TEST_F(Cavi, BothEndsGiveTheMiddleSegmentTheLeftPassForce) {
    const double mu = 0.3;
    Cavo({{0, 0, 30}, {300, 0, 10}, {700, 0, 10}, {1000, 0, 30}}, 3, mu);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    const RisultatiCavo& r = Risultati();
    const double theta = std::atan(20.0 / 300);
    EXPECT_NEAR(r.Tensione[2], 1000 * std::exp(-mu * theta), 1e-9);
    EXPECT_DOUBLE_EQ(r.Tensione[3], 1000);
    EXPECT_TRUE(messaggi.empty());  // symmetric: equal forces meet in the middle
}

TEST_F(Cavi, SpreadBendLoadsAndAFullPartialLoadTable) {
    Cavo({{0, 0, 30}, {500, 0, 10}, {1000, 0, 30}}, 1, 0, 1);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    const TdatiGOLP& t = m.ModelliFase1T0[1];
    // The bend zone runs from point 1 to point 3, ends on nodes: whole members.
    ASSERT_EQ(t.NCarichiParziali, 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(t.XInizCaricoParziale[k], 0);
        EXPECT_NEAR(t.XFinCaricoParziale[k], 500, 1e-6);
        EXPECT_FALSE(t.EtichettaCaricoParziale[k]);
    }
    const double fz = Risultati().ForzaZ[2];
    EXPECT_DOUBLE_EQ(t.QInizCaricoParziale[2], fz / 1000);
    EXPECT_EQ(t.RifCaricoParziale[1], 2);
    EXPECT_EQ(t.CompCaricoParziale[2], 1);

    TdatiGOLP& fase2 = m.ModelloFase2;
    fase2.NCarichiParziali = 999;
    DatiCavo cv;
    cv.Indice = 1;
    cv.NTrefoli = 2;
    cv.Ap = 1;
    cv.Sigma0 = 1000;
    cv.Distribuite = 1;
    cv.N = 3;
    cv.X = {0, 0, 500, 1000};
    cv.Y = {0, 0, 0, 0};
    cv.Z = {0, 30, 10, 30};
    RisultatiCavo r;
    messaggi.clear();
    ForzeEquivalentiCavi(programma, calcolo, cv, 3, fase2, r);
    EXPECT_EQ(fase2.NCarichiParziali, 999);
    ASSERT_FALSE(messaggi.empty());
    EXPECT_EQ(messaggi[0], "Modello 2a fase: n. carichi parziali > 1000");
}

TEST_F(Cavi, SpreadBendLoadsStayEquivalentToTheTendon) {
    // A parabolic tendon (sag 20 below the axis at 30) through eleven points,
    // tensioned from the left with friction, its bend loads spread: on the
    // determinate beam prestress alone gives no reaction, and the moment at
    // each bend is the tendon's horizontal force times its eccentricity.
    const double mu = 0.2, P0 = 2000;
    std::vector<double> xs, zs;
    for (int k = 0; k <= 10; ++k) {
        xs.push_back(100.0 * k);
        const double u = (xs.back() - 500) / 500;
        zs.push_back(30 - 20 * (1 - u * u));
    }
    Cavo({}, 1, mu, 1);
    auto& c = p.CavoA[1][1];
    c.Path.N = 11;
    for (int k = 1; k <= 11; ++k) c.Path.Points[k] = {xs[k - 1], 0, zs[k - 1]};
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    EXPECT_TRUE(messaggi.empty());
    TdatiGOLP& t = m.ModelliFase1T0[1];
    ASSERT_TRUE(RisolviTelaio(t, calcolo.Telaio));
    for (int k = 1; k <= t.NNodi; ++k) {
        EXPECT_NEAR(t.ReazYNodo[2][k], 0, 1e-9 * P0) << k;
        EXPECT_NEAR(t.ReazXNodo[2][k], 0, 1e-9 * P0) << k;
    }
    // The force in segment k (from point k to k + 1) after the deviations
    // of the bends before it.
    std::vector<double> alfa(10), forza(10);
    for (int k = 0; k < 10; ++k) alfa[k] = std::atan((zs[k + 1] - zs[k]) / 100);
    forza[0] = P0;
    for (int k = 1; k < 10; ++k) forza[k] = forza[k - 1] * std::exp(-mu * std::abs(alfa[k] - alfa[k - 1]));
    for (int i = 1; i < 10; ++i) {
        const double x = xs[i], e = 30 - zs[i];
        const auto momento = [&](double xg) {
            int asta = 1;
            while (asta < t.NAste && t.XNodo[asta + 1] <= xg) ++asta;
            return Momento(t, asta, xg - t.XNodo[asta], 2);
        };
        const double sinistra = -forza[i - 1] * std::cos(alfa[i - 1]) * e;
        const double destra = -forza[i] * std::cos(alfa[i]) * e;
        const double h = 1e-7;
        EXPECT_NEAR(momento(x - h), sinistra, 1e-6 * P0 * 20) << x;
        EXPECT_NEAR(momento(x + h), destra, 1e-6 * P0 * 20) << x;
    }
}

TEST_F(Cavi, SpreadLoadsOnFlaredMembersStayOnTheirMembers) {
    // End blocks deeper than the span: through the flares the members follow
    // the centroid and are inclined. A parabolic tendon with a point every 50
    // puts bend-zone ends on the flares' end nodes, where a horizontal
    // distance turned along the member must not pass its length.
    for (const double testata : {70.0, 90.0, 120.0, 140.0}) {
        SCOPED_TRACE(testata);
        p.NTrattiPref[1] = 0;
        Segmento(1, 1, 0, 100, 30, testata);
        Segmento(1, 2, 150, 850, 30, 60);
        Segmento(1, 3, 900, 1000, 30, testata);
        Cavo({}, 1, 0.2, 1);
        auto& c = p.CavoA[1][1];
        c.Path.N = 21;
        for (int k = 1; k <= 21; ++k) {
            const double x = 50.0 * (k - 1), u = (x - 500) / 500;
            c.Path.Points[k] = {x, 0, 10 + 20 * u * u};
        }
        Genera();
        ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi[0]);
        for (TdatiGOLP* t : {&m.ModelliFase1T0[1], &m.ModelloFase2}) {
            for (int k = 1; k <= t->NCarichiParziali; ++k) {
                const int a = t->AstaCaricoParziale[k];
                EXPECT_GE(t->XInizCaricoParziale[k], 0) << k;
                EXPECT_LE(t->XInizCaricoParziale[k], t->XFinCaricoParziale[k]) << k;
                EXPECT_LE(t->XFinCaricoParziale[k], t->LunghezzaAsta[a]) << k << " on member " << a;
            }
            for (int k = 1; k <= t->NCoppie; ++k) {
                EXPECT_GE(t->XCoppia[k], 0) << k;
                EXPECT_LE(t->XCoppia[k], t->LunghezzaAsta[t->AstaCoppia[k]]) << k;
            }
            messaggi.clear();
            EXPECT_TRUE(RisolviTelaio(*t, calcolo.Telaio)) << (messaggi.empty() ? "" : messaggi[0]);
        }
    }
}

TEST_F(Cavi, UnbalancedForcesAreReportedAndPointsOutsideSkipped) {
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    TdatiGOLP& t = m.ModelliFase1T0[1];
    const int n0 = t.NCarichiConcentrati;
    DatiCavo cv;
    cv.Indice = 4;
    cv.NTrefoli = 1;
    cv.Ap = 1;
    cv.Sigma0 = 100;
    cv.Estremi = 3;
    cv.Mu = 0.5;
    cv.N = 3;  // unsymmetric: the two passes meet with different forces
    cv.X = {0, 0, 200, 1200};
    cv.Y = {0, 0, 0, 0};
    cv.Z = {0, 30, 10, 30};
    RisultatiCavo r;
    messaggi.clear();
    ForzeEquivalentiCavi(programma, calcolo, cv, 2, t, r);
    ASSERT_EQ(messaggi.size(), 2u);
    EXPECT_EQ(messaggi[0].rfind("Non equilibrate forze equivalenti a cavo posteso n.4   SX=", 0), 0u) << messaggi[0];
    EXPECT_EQ(messaggi[1], "Errore interno 9904");
    EXPECT_EQ(t.NCarichiConcentrati, n0 + 2);  // the anchorage at 1200 is left out
}

class CarichiFase : public ModelliFaseTest {
protected:
    void Base() {
        Segmento(1, 1, 0, 1000, 30, 60);
        Appoggio(0, true);
        Appoggio(1000, false);
    }
    std::vector<std::string> Descrizioni(const TdatiGOLP& t) const {
        std::vector<std::string> d;
        for (int k = 1; k <= t.NCarichiNodali; ++k) d.push_back(t.DescrCaricoNodale[k]);
        return d;
    }
};

TEST_F(CarichiFase, ReactionsOfTheFirstPhaseEnterTheFinalModel) {
    Base();
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    EXPECT_EQ(m.ModelloFase2.NCarichiNodali, 0);  // without the option: formwork only
    EXPECT_TRUE(m.ModelliFase1T0[1].ReazYNodo.empty());

    p.SollecitazioniCambioAppoggi = true;
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi[0]);
    const TdatiGOLP& t = m.ModelloFase2;
    EXPECT_EQ(Descrizioni(t), (std::vector<std::string>{"Reaz. peso trave", "Reaz. peso trave",
                                                        "Reaz. peso getto in opera", "Reaz. peso getto in opera"}));
    const double q = 1800 * 0.0025, L = 1000;
    EXPECT_NEAR(t.ValoreCaricoNodale[1], -q * L / 2, 1e-9);
    EXPECT_NEAR(t.ValoreCaricoNodale[2], -q * L / 2, 1e-9);
    EXPECT_EQ(t.CondCaricoNodale[1], 2);
    EXPECT_EQ(t.DirCaricoNodale[1], 1);
    EXPECT_DOUBLE_EQ(t.DyEtichettaCaricoNodale[1], 0.7 * L / 8);
    EXPECT_DOUBLE_EQ(t.DyEtichettaCaricoNodale[3], L / 8);
    EXPECT_FALSE(t.ContenutoEtichettaCaricoNodale[1][0]);
    EXPECT_EQ(m.ModelliGettoSoletta[1].NCondizioni, 2);

    // A kind-3 load adds a condition and a second reaction per supported node.
    auto& conc = p.CarichiConcFase1[1];
    conc.N = 1;
    conc.Carichi[1] = {"P", -50, -10, 0, 3};
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    EXPECT_EQ(messaggi, std::vector<std::string>{"Errore interno 9905"});
    const TdatiGOLP& tg = m.ModelliGettoSoletta[1];
    EXPECT_EQ(tg.NCondizioni, 3);
    EXPECT_EQ(tg.NomeCondizione[3], "Carichi extra 1");
    ASSERT_EQ(tg.NCarichiConcentrati, 1);
    EXPECT_EQ(tg.AstaCaricoConcentrato[1], 1);
    EXPECT_EQ(tg.XCaricoConcentrato[1], 0);
    EXPECT_EQ(tg.P2CaricoConcentrato[1], -50);
    EXPECT_EQ(m.ModelloFase2.NCarichiNodali, 6);
    EXPECT_EQ(m.ModelloFase2.DescrCaricoNodale[5], "Reaz. peso carichi extra 1");
    EXPECT_NEAR(m.ModelloFase2.ValoreCaricoNodale[5], -50, 1e-9);  // the load stands on the left support
}

TEST_F(CarichiFase, SlabWeightOnTheSlabCastModelAndFormworkOverTheJoint) {
    Segmento(1, 1, 0, 1000, 30, 60);
    Segmento(2, 1, 0, 1000, 30, 60);
    p.OrigineAssiPref[2].X = 1100;
    Getto(1, 0, 2100, 100, 10, 60);
    Appoggio(0, true);
    Appoggio(2100, false);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi[0]);
    const double q = -1000 * 0.0025;
    const TdatiGOLP& tg = m.ModelliGettoSoletta[1];
    EXPECT_EQ(tg.NomeCondizione[2], "Peso getto di 2a fase");
    ASSERT_EQ(tg.NCarichiDistribuiti, 2);  // both members of beam 1 wholly covered
    EXPECT_EQ(tg.DescrCaricoDistribuito[1], "getto in opera");
    EXPECT_DOUBLE_EQ(tg.Q2InizCaricoDistribuito[1], q);
    const TdatiGOLP& t = m.ModelloFase2;
    ASSERT_EQ(t.NCarichiDistribuiti + t.NCarichiParziali, 1);
    ASSERT_EQ(t.NCarichiDistribuiti, 1);
    EXPECT_EQ(t.CondCaricoDistribuito[1], 2);
    EXPECT_EQ(t.DescrCaricoDistribuito[1], "Reaz. cassaforma");
    const int a = t.AstaCaricoDistribuito[1];
    EXPECT_EQ(t.XNodo[t.NodoI[a]], 1000);
    EXPECT_EQ(t.XNodo[t.NodoJ[a]], 1100);
    EXPECT_DOUBLE_EQ(t.Q2InizCaricoDistribuito[1], q);

    // A slab lying wholly on the beams needs no formwork.
    p.XTrattoGetto[1][1] = {0, 1000};
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    EXPECT_EQ(m.ModelloFase2.NCarichiDistribuiti + m.ModelloFase2.NCarichiParziali, 0);
}

TEST_F(CarichiFase, FlaredCastStretchesAreInterpolated) {
    Base();
    p.NGetti = 1;
    p.NTrattiGetto[1] = 2;
    p.NVerticiGetto[1] = 4;
    p.XTrattoGetto[1][1] = {0, 400};
    p.XTrattoGetto[1][2] = {600, 1000};
    const PointYZ v1[] = {{-50, 60}, {-50, 70}, {50, 70}, {50, 60}};
    const PointYZ v2[] = {{-50, 60}, {-50, 80}, {50, 80}, {50, 60}};
    for (int i = 0; i < 4; ++i) {
        p.VerticiGetto[1][1][i + 1] = v1[i];
        p.VerticiGetto[1][2][i + 1] = v2[i];
    }
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    const double q1 = -1000 * 0.0025, q2 = -2000 * 0.0025;
    const TdatiGOLP& t = m.ModelliGettoSoletta[1];
    ASSERT_EQ(t.NCarichiParziali, 4);  // 0-400, 400-500 | 500-600, 600-1000
    struct Atteso {
        int asta;
        double a, b, qa, qb;
    };
    const Atteso attesi[] = {{1, 0, 400, q1, q1},
                             {1, 400, 500, q1, (q1 + q2) / 2},
                             {2, 0, 100, (q1 + q2) / 2, q2},
                             {2, 100, 500, q2, q2}};
    for (int k = 1; k <= 4; ++k) {
        const Atteso& e = attesi[k - 1];
        EXPECT_EQ(t.AstaCaricoParziale[k], e.asta) << k;
        EXPECT_NEAR(t.XInizCaricoParziale[k], e.a, 1e-9) << k;
        EXPECT_NEAR(t.XFinCaricoParziale[k], e.b, 1e-9) << k;
        EXPECT_NEAR(t.QInizCaricoParziale[k], e.qa, 1e-12) << k;
        EXPECT_NEAR(t.QFinCaricoParziale[k], e.qb, 1e-12) << k;
        EXPECT_EQ(t.CondCaricoParziale[k], 2);
    }
}

TEST_F(CarichiFase, TooManyConditionsEndTheBuild) {
    // Four beams of twelve strand groups fill the final model's 50 conditions.
    for (int b = 1; b <= 4; ++b) {
        Segmento(b, 1, 0, 1000, 30, 60);
        p.OrigineAssiPref[b].X = 1000.0 * (b - 1);
        p.NGruppiTrefoli[b] = 12;
    }
    Appoggio(0, true);
    Appoggio(4000, false);
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi[0]);
    EXPECT_EQ(m.ModelloFase2.NCondizioni, 50);
    p.NCaviB = 1;
    p.TracciatoCavoB[1].N = 2;
    p.TracciatoCavoB[1].Points[2].X = 4000;
    Genera();
    EXPECT_FALSE(calcolo.ModelliGenerati);
    EXPECT_EQ(messaggi, std::vector<std::string>{"Struttura definitiva (2a fase): n. condizioni > 50"});
}

TEST_F(CarichiFase, SottraiPrefabbricati) {
    Segmento(1, 1, 0, 1000, 30, 60);
    Segmento(2, 1, 0, 1000, 30, 60);
    p.OrigineAssiPref[2].X = 1100;
    Deriva();
    using L = std::vector<std::pair<double, double>>;
    struct Caso {
        L in, out;
    };
    const Caso casi[] = {
        {{{100, 200}}, {}},                                          // covered
        {{{900, 1050}}, {{1000, 1050}}},                             // covered at its start
        {{{1050, 1200}}, {{1050, 1100}}},                            // covered at its end
        {{{-100, 2200}}, {{-100, 0}, {1000, 1100}, {2100, 2200}}},  // containing both
    };
    for (const Caso& c : casi) {
        L l = c.in;
        SottraiPrefabbricati(p, l);
        std::sort(l.begin(), l.end());
        EXPECT_EQ(l, c.out);
    }
}

TEST_F(CarichiFase, TooManyReactionsEndTheBuild) {
    // Ten propped beams, each with five supported nodes at the slab cast and a
    // kind-3 load: 120 reactions for a table of 100.
    for (int b = 1; b <= MaxPref; ++b) {
        Segmento(b, 1, 0, 250, 30, 60);
        Segmento(b, 2, 250, 750, 30, 60);
        Segmento(b, 3, 750, 1000, 30, 60);
        p.OrigineAssiPref[b].X = 1000.0 * (b - 1);
        auto& s = p.SchemaFase1[b];
        s.Props = 3;
        s.Lengths = {0, 0, 250, 250, 0, 250, 0};
        s.Springs = {0, 1e4, 1e4, 1e4};
        p.CarichiDistrFase1[b].N = 1;
        p.CarichiDistrFase1[b].Carichi[1] = {"q", -1, 0, 1000, 0, 3};
    }
    Appoggio(0, true);
    for (int b = 1; b < MaxAppoggi; ++b) Appoggio(1000.0 * b, false);
    p.SollecitazioniCambioAppoggi = true;
    Genera();
    EXPECT_FALSE(calcolo.ModelliGenerati);
    ASSERT_FALSE(messaggi.empty());
    EXPECT_EQ(messaggi.back(), "Struttura definitiva (2a fase): n. carichi nodali > 100");
    EXPECT_EQ(m.ModelloFase2.NCarichiNodali, 100);
}

}  // namespace
}  // namespace kolv
