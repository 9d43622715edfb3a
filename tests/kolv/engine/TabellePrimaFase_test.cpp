// The first-phase tables: how many abscissae the richest beam collects, the
// slab-cast kinds with a cast and extra loads, and which member a point on a
// node belongs to.
#include "modelli_helpers.h"
#include "tabelle_speculari.h"

#include "kolv/engine/Verifiche.h"
#include "kolv/frame/RisolviTelaio.h"

#include <cmath>
#include <iomanip>

namespace kolv::test {
namespace {

class TabellePrimaFaseTest : public ModelliFaseTest {
protected:
    void SetUp() override {
        ModelliFaseTest::SetUp();
        p.AcciaioPrec[1].Fp1k = 160000;
        p.NPuntiCampione = 2;
        p.XPuntoCampione[1] = 0;
        p.XPuntoCampione[2] = 1000;
    }
};

TEST_F(TabellePrimaFaseTest, SixSegmentsWithEveryPointGiveTheLargestTables) {
    const double giunti[] = {0, 100, 250, 420, 600, 810, 1000};  // none on the 20 grid
    for (int s = 1; s <= 6; ++s) Segmento(1, s, giunti[s - 1], giunti[s], 30, 60);
    Deriva();
    p.LimitiFase1Pref[1] = {33, 47};
    auto& getto = p.SchemaFase1[1];
    getto.Lengths[1] = 55, getto.Lengths[6] = 65;
    getto.Props = 3;
    getto.Lengths[2] = 111, getto.Lengths[5] = 123, getto.Lengths[3] = 77;
    p.SchemaSollevamento.LeftOverhang[1] = 71, p.SchemaSollevamento.RightOverhang[1] = 83;
    auto& trasporto = p.SchemaTrasporto.Lengths[1];
    trasporto[1] = 91, trasporto[2] = 301, trasporto[4] = 37;

    calcolo.EpsilonCampione = 1e-5;
    DimensionaPuntiCampione(p, calcolo.Verifiche);
    PuntiCampioneFase1(programma, calcolo, 1);
    const auto& t = p.TabelleFase1Pref[1];
    // 76 entries before sorting: 51 + the cast overhang's epsilon + 7 support
    // pairs + 5 joint pairs, of which a1 + epsilon comes twice.
    EXPECT_EQ(t.Set1.NPunti, 51 + 1 + 14 + 10 - 1);
    EXPECT_EQ(t.Set2.NPunti, 75 + 5);
    EXPECT_EQ(calcolo.Verifiche.NPuntiAggiuntiviFase2, 7);
    for (int b = 2; b <= t.Set2.NPunti; ++b) EXPECT_LT(t.Set2.X[b - 1], t.Set2.X[b]);
    for (double a : {33.0, 953.0, 55.0, 935.0, 166.0, 812.0, 243.0, 100.0, 810.0}) {
        EXPECT_NE(std::find(t.Set1.X.begin() + 1, t.Set1.X.begin() + 76, a - 1e-5), t.Set1.X.begin() + 76) << a;
        EXPECT_NE(std::find(t.Set1.X.begin() + 1, t.Set1.X.begin() + 76, a + 1e-5), t.Set1.X.begin() + 76) << a;
    }
    for (double a : {71.0, 917.0, 91.0, 662.0, 963.0})
        EXPECT_NE(std::find(t.Set2.X.begin() + 1, t.Set2.X.begin() + 81, a), t.Set2.X.begin() + 81) << a;
}

TEST_F(TabellePrimaFaseTest, AFlaredBeamIsSampledAlikeAtBothEnds) {
    // End blocks 0..80 and 920..1000 with flares 80..130 and 870..920 to the
    // span segment, on its ends symmetrically: the tables' abscissae mirror
    // about mid-length. A pair stands where segments meet with no flare
    // (at 500, between the two halves of the span segment), none at a
    // flare's start.
    Segmento(1, 1, 0, 80, 60, 60);
    Segmento(1, 2, 130, 500, 30, 60);
    Segmento(1, 3, 500, 870, 30, 60);
    Segmento(1, 4, 920, 1000, 60, 60);
    Deriva();
    p.SchemaFase1[1].Lengths[1] = p.SchemaFase1[1].Lengths[6] = 25;
    calcolo.EpsilonCampione = 1e-5;
    DimensionaPuntiCampione(p, calcolo.Verifiche);
    PuntiCampioneFase1(programma, calcolo, 1);
    const auto& t = p.TabelleFase1Pref[1].Set1;
    const auto ha = [&](double a) {
        for (int b = 1; b <= t.NPunti; ++b)
            if (std::abs(t.X[b] - a) <= 1e-9) return true;
        return false;
    };
    for (int b = 1; b <= t.NPunti; ++b) EXPECT_TRUE(ha(1000 - t.X[b])) << t.X[b];
    EXPECT_TRUE(ha(500 - 1e-5));
    EXPECT_TRUE(ha(500 + 1e-5));
    for (double a : {80.0, 870.0}) {
        EXPECT_FALSE(ha(a - 1e-5)) << a;
        EXPECT_FALSE(ha(a + 1e-5)) << a;
    }
}

TEST_F(TabellePrimaFaseTest, AFlaredBeamGivesTheVerticalShearAtItsFlaresEnds) {
    // End blocks 30 x 80 on 0..100 and 900..1000, flares 100..160 and
    // 840..900 down to the span's 30 x 60: the flares' members follow the
    // centroid from 40 to 30 and are inclined. The tables' steps of 20 fall
    // on the flares' ends, where a table reads the member that ends there: a
    // flare at 160 and 900, a level member at 100 and 840. The shear there
    // is the vertical force, not the one across the inclined member, so that
    // the tables of every kind mirror; the moments are the span's.
    Segmento(1, 1, 0, 100, 30, 80);
    Segmento(1, 2, 160, 840, 30, 60);
    Segmento(1, 3, 900, 1000, 30, 80);
    Getto(1, 0, 1000, 100, 10, 80);
    Appoggio(0, true);
    Appoggio(1000, false);
    p.SchemaSollevamento.LeftOverhang[1] = p.SchemaSollevamento.RightOverhang[1] = 200;
    p.SchemaTrasporto.Check[1] = true;
    p.SchemaTrasporto.Lengths[1][1] = p.SchemaTrasporto.Lengths[1][4] = 300;
    p.SchemaTrasporto.Lengths[1][2] = 100;
    p.SchemaSollevamento.DynamicIncrement = 0.15;
    p.SchemaTrasporto.DynamicIncrement = 0.3;
    p.CoeffCarichiFase1 = {1.35, 0.9};
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati) << (messaggi.empty() ? "" : messaggi.front());
    EseguiVerifiche(programma, calcolo);
    ASSERT_TRUE(calcolo.CalcoloCompleto);

    // Kind 3, the self weight on the ends: a flare's member weighs its
    // middle section (30 x 70) along its own length.
    const double L = 1000, g = 0.0025, lf = std::hypot(60.0, 10.0);
    const double qb = g * 30 * 80, qf = g * 30 * 70, qs = g * 30 * 60;
    const double W = 2 * (qb * 100 + qf * lf) + qs * 680, R = W / 2;
    const auto taglio = [&](double x) {  // for x outside the flares, left half
        if (x <= 100) return R - qb * x;
        return R - qb * 100 - qf * lf - qs * (x - 160);
    };
    const auto& t = p.TabelleFase1Pref[1].Set1;
    const auto& v3 = t.Blocchi[3].Valori;
    int fianchi = 0;
    for (int b = 1; b <= t.NPunti; ++b) {
        const double x = t.X[b], y = std::min(x, L - x), verso = x <= L / 2 ? 1 : -1;
        if (y > 100 && y < 160) continue;
        fianchi += y == 100 || y == 160;
        EXPECT_NEAR(v3[2][b], verso * taglio(y), 1e-9 * W) << "x " << x;
    }
    EXPECT_EQ(fianchi, 4);
    int b = 1;
    while (b < t.NPunti && t.X[b] != L / 2) ++b;
    ASSERT_EQ(t.X[b], L / 2);
    const double M = R * 500 - qb * 100 * 450 - qf * lf * 370 - qs * 340 * 170;
    EXPECT_NEAR(v3[1][b], M, 1e-9 * M);

    // Every kind mirrors, but for the shear on the lifting and transport
    // supports.
    const auto appoggio = [&](double x) { return std::min(x, L - x) == 200 || std::min(x, L - x) == 300; };
    EXPECT_GE(TabelleSpeculari(t, 6, L, 1e-9, appoggio), 51);
    EXPECT_GE(TabelleSpeculari(p.TabelleFase1Pref[1].Set2, 8, L, 1e-9, appoggio), 51);
}

TEST_F(TabellePrimaFaseTest, SlabCastKindsAddTheCastAndTheExtraLoads) {
    Segmento(1, 1, 0, 1000, 30, 60);
    Getto(1, 0, 1000, 100, 10, 60);
    Appoggio(0, true);
    Appoggio(1000, false);
    p.CoeffCarichiFase1 = {1.35, 0.9};
    auto& extra = p.CarichiDistrFase1[1];
    extra.N = 1;
    extra.Carichi[1].Stage = 3;
    extra.Carichi[1].Start = 0;
    extra.Carichi[1].End = 1000;
    extra.Carichi[1].Intensity = -1.5;
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    ASSERT_EQ(m.ModelliGettoSoletta[1].NCondizioni, 3);
    EseguiVerifiche(programma, calcolo);
    ASSERT_TRUE(calcolo.CalcoloCompleto);

    const auto& k = p.TabelleFase1Pref[1].Set1.Blocchi;
    const int b = 27;  // L/2
    ASSERT_DOUBLE_EQ(p.TabelleFase1Pref[1].Set1.X[b], 500);
    const double L = 1000, EJ = 300000 * 30.0 * 60 * 60 * 60 / 12;
    const double q = 0.0025 * 30 * 60, qc = 0.0025 * 100 * 10 + 1.5;
    EXPECT_NEAR(std::abs(k[3].Valori[1][b]), q * L * L / 8, 1e-6 * q * L * L);
    EXPECT_NEAR(std::abs(k[6].Valori[1][b]), (q + qc) * L * L / 8, 1e-6 * q * L * L);
    EXPECT_NEAR(std::abs(k[6].Valori[4][b]), 5 * (q + qc) * std::pow(L, 4) / (384 * EJ), 1e-6);
    EXPECT_NEAR(k[4].Valori[1][b], 1.35 * k[6].Valori[1][b], 1e-9 * q * L * L);
    EXPECT_NEAR(k[5].Valori[1][b], 0.9 * k[6].Valori[1][b], 1e-9 * q * L * L);
    EXPECT_EQ(k[4].Valori[4][b], 0);
    EXPECT_EQ(k[6].Valori[3][b], 0);
    // The shear at the support: (q + qc) L / 2.
    EXPECT_NEAR(std::abs(k[6].Valori[2][1]), (q + qc) * L / 2, 1e-6 * q * L);
}

// A symmetric beam has no shear at mid-span; the solved model gives one of
// round-off size, whose sign and whether it is exactly 0 hang on the last
// digit of the inputs (a modulus read back from a file rounded to 15
// digits). The tables keep such noise at exactly 0, whatever that digit,
// and every real value as it is.
TEST_F(TabellePrimaFaseTest, RoundOffAtAZeroOfTheForcesStaysExactlyZero) {
    struct Trave {
        double L, w, h;
    };
    const double E0 = 3641611.38977456;
    for (const Trave& tr : {Trave{1000, 30, 60}, Trave{1200, 40, 80}}) {
        const double L = tr.L, q = 0.0025 * tr.w * tr.h;
        Segmento(1, 1, 0, L, tr.w, tr.h);
        p.NAppoggi = 0;
        Appoggio(0, true);
        Appoggio(L, false);
        p.XPuntoCampione[2] = L;
        for (const double E : {E0, std::nextafter(E0, 0.0), std::nextafter(E0, 1e9), 300000.0, 0.7 * 5500 * 1000}) {
            SCOPED_TRACE(testing::Message() << "L " << L << " E " << std::setprecision(17) << E);
            p.CalcestruzzoPref.E = E;
            Genera();
            ASSERT_TRUE(calcolo.ModelliGenerati);
            EseguiVerifiche(programma, calcolo);
            ASSERT_TRUE(calcolo.CalcoloCompleto);
            const auto& t = p.TabelleFase1Pref[1].Set1;
            int b = 1;
            while (b < t.NPunti && t.X[b] != L / 2) ++b;
            ASSERT_EQ(t.X[b], L / 2);
            for (int k = 1; k <= 6; ++k) EXPECT_EQ(t.Blocchi[k].Valori[2][b], 0) << "kind " << k;
            // Away from mid-span the shear of the simply supported beam, q (L/2 - x).
            for (int c = 1; c <= t.NPunti; ++c)
                EXPECT_NEAR(std::abs(t.Blocchi[3].Valori[2][c]), q * std::abs(L / 2 - t.X[c]), 1e-9 * q * L) << t.X[c];
            // The moment at the supports is nil too, at mid-span q L^2 / 8.
            EXPECT_EQ(t.Blocchi[3].Valori[1][1], 0);
            EXPECT_EQ(t.Blocchi[3].Valori[1][t.NPunti], 0);
            EXPECT_NEAR(std::abs(t.Blocchi[3].Valori[1][b]), q * L * L / 8, 1e-9 * q * L * L);
        }
    }
}

TEST_F(TabellePrimaFaseTest, APointOnANodeTakesTheMemberThatEndsOrStartsThere) {
    // One beam on its ends; the t=0 model has a node at mid-span (500).
    Segmento(1, 1, 0, 1000, 30, 60);
    Appoggio(0, true);
    Appoggio(1000, false);
    p.NGruppiTrefoli[1] = 1;  // one item: condition 2 of the t=0 model
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    EseguiVerifiche(programma, calcolo);
    ASSERT_TRUE(calcolo.CalcoloCompleto);

    // A force P down at the mid-span node in conditions 1 and 2: the shear
    // jumps from P / 2 to -P / 2 there.
    TdatiGOLP& t = m.ModelliFase1T0[1];
    int nodo = 1;
    while (nodo <= t.NNodi && t.XNodo[nodo] != 500) ++nodo;
    ASSERT_LE(nodo, t.NNodi);
    t.PesoProprioAste = false;
    t.NCondizioni = 2;
    const double P = 1000;
    for (int c = 1; c <= 2; ++c) {
        const int h = ++t.NCarichiNodali;
        t.NodoCaricoNodale[h] = nodo;
        t.DirCaricoNodale[h] = 1;
        t.ValoreCaricoNodale[h] = -P;
        t.CondCaricoNodale[h] = c;
    }
    ASSERT_TRUE(RisolviTelaio(t, calcolo.Telaio));
    const auto taglio = [&](int asta, double x) {
        const double xs[2] = {0, x};
        double v[2] = {0, 0};
        TaglioAsta(asta, 1, 1, xs, v, t);
        return v[1];
    };
    const double fine = taglio(nodo - 1, t.XNodo[nodo] - t.XNodo[nodo - 1]), inizio = taglio(nodo, 0);
    ASSERT_NEAR(std::abs(fine), P / 2, 1e-6 * P);
    ASSERT_NEAR(fine, -inizio, 1e-6 * P);

    // The table takes the member that ends at the node.
    CampionaTabelleFase1(programma, calcolo, 1);
    const auto& tab = p.TabelleFase1Pref[1].Set1;
    ASSERT_DOUBLE_EQ(tab.X[27], 500);
    EXPECT_NEAR(tab.Blocchi[3].Valori[2][27], fine, 1e-6 * P);

    // The sample section belongs to the member that starts there.
    auto& r = calcolo.Verifiche;
    r.NPuntiFase1[1] = 1;
    r.XPuntiFase1[1] = {0, 500};
    DimensionaFase1(p, r);
    EffettiCaviFase1(programma, calcolo, 1);
    EXPECT_NEAR(r.ValoriFase1Punti[3][1][1][1], inizio, 1e-6 * P);
}

// A point load of the slab-cast stage at the beam's ends, at mid-span and on
// a prop at mid-span: the shear along the whole table against the statics of
// the beam, the self weight on the storage supports (the ends) and the slab
// and the load on the slab-cast scheme. At each end the table reads just
// inside the beam, so that a load standing on a support goes into it at
// either end alike.
struct CaricoPuntuale {
    const char* nome;
    double X;      ///< where the load stands [cm]
    double molla;  ///< stiffness of a prop at mid-span, 0 for none [N/cm]
};

class CarichiPuntualiTest : public TabellePrimaFaseTest {
protected:
    static constexpr double L = 1200, w = 30, h = 60, P = 100000;

    /// Beam 1 on its ends, its slab cast on the ends too and, with `molla`,
    /// on a spring at mid-span, with a load P down at each of `xs`.
    void Calcola(std::initializer_list<double> xs, double molla) {
        Segmento(1, 1, 0, L, w, h);
        Getto(1, 0, L, 100, 10, h);
        Appoggio(0, true);
        Appoggio(L, false);
        p.XPuntoCampione[2] = L;
        auto& getto = p.SchemaFase1[1];
        if (molla > 0) {
            getto.Props = 1;
            getto.Lengths[2] = L / 2;
            getto.Springs[1] = molla;
        }
        auto& carichi = p.CarichiConcFase1[1];
        for (double x : xs) {
            const int k = ++carichi.N;
            carichi.Carichi[k].Stage = 3;
            carichi.Carichi[k].X = x;
            carichi.Carichi[k].Intensity = -P;
        }
        Genera();
        ASSERT_TRUE(calcolo.ModelliGenerati);
        EseguiVerifiche(programma, calcolo);
        ASSERT_TRUE(calcolo.CalcoloCompleto);
    }
};

class CaricoPuntualeTest : public CarichiPuntualiTest, public testing::WithParamInterface<CaricoPuntuale> {};

TEST_P(CaricoPuntualeTest, TheShearAlongTheBeamMatchesStatics) {
    const CaricoPuntuale& caso = GetParam();
    Calcola({caso.X}, caso.molla);

    // The simple beam 0..L under the self weight q, the slab qc and P at X;
    // a prop at mid-span takes R, which makes the deflection there of the
    // beam without it equal to R's own deflection plus the spring's.
    const double EJ = 300000 * w * h * h * h / 12;
    const double q = 0.0025 * w * h, qc = 0.0025 * 100 * 10;
    double R = 0;
    if (caso.molla > 0) {
        const double a = std::min(caso.X, L - caso.X);
        const double freccia = 5 * qc * std::pow(L, 4) / (384 * EJ) + P * a * (3 * L * L / 4 - a * a) / (12 * EJ);
        R = freccia / (1 / caso.molla + std::pow(L, 3) / (48 * EJ));
    }
    const double RA = (q + qc) * L / 2 + P * (L - caso.X) / L - R / 2;
    // Just inside the beam at its ends: a load at 0 has acted, one at L not.
    const auto passato = [](double x, double a) { return x > a || (x == 0 && a == 0); };
    const auto taglio = [&](double x) {
        return RA - (q + qc) * x - (passato(x, caso.X) ? P : 0) + (caso.molla > 0 && passato(x, L / 2) ? R : 0);
    };

    const auto& t = p.TabelleFase1Pref[1].Set1;
    ASSERT_EQ(t.X[1], 0);
    ASSERT_EQ(t.X[t.NPunti], L);
    for (int b = 1; b <= t.NPunti; ++b) {
        const double x = t.X[b];
        // On a load or a prop inside the beam the table reads one side of it.
        if ((x == caso.X && x != 0 && x != L) || (caso.molla > 0 && x == L / 2)) continue;
        EXPECT_NEAR(t.Blocchi[6].Valori[2][b], taglio(x), 1e-7 * P) << "x " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(, CaricoPuntualeTest,
                         testing::Values(CaricoPuntuale{"LeftEnd", 0, 0}, CaricoPuntuale{"RightEnd", 1200, 0},
                                         CaricoPuntuale{"MidSpan", 600, 0}, CaricoPuntuale{"OnAProp", 600, 5000},
                                         CaricoPuntuale{"QuarterWithAProp", 300, 5000},
                                         CaricoPuntuale{"RightEndWithAProp", 1200, 5000}),
                         [](const testing::TestParamInfo<CaricoPuntuale>& i) { return std::string(i.param.nome); });

// Two equal loads standing symmetrically, at the ends and inside the span,
// give tables that mirror about mid-span: the same moment and deflection,
// the shear with its sign turned.
class CoppiaSimmetricaTest : public CarichiPuntualiTest, public testing::WithParamInterface<double> {};

TEST_P(CoppiaSimmetricaTest, GivesMirroredTables) {
    const double a = GetParam();
    Calcola({a, L - a}, 0);
    const auto& t = p.TabelleFase1Pref[1].Set1;
    int coppie = 0;
    for (int b = 1; b <= t.NPunti; ++b)
        for (int c = 1; c <= t.NPunti; ++c) {
            if (std::abs(t.X[b] + t.X[c] - L) > 1e-9 * L) continue;
            ++coppie;
            for (int k = 1; k <= 6; ++k) {
                const auto& v = t.Blocchi[k].Valori;
                EXPECT_NEAR(v[1][b], v[1][c], 1e-9 * P * L) << "kind " << k << " x " << t.X[b];
                EXPECT_NEAR(v[2][b], -v[2][c], 1e-9 * P) << "kind " << k << " x " << t.X[b];
                EXPECT_NEAR(v[4][b], v[4][c], 1e-9) << "kind " << k << " x " << t.X[b];
            }
        }
    // Every abscissa of the 50 steps has its mirror.
    EXPECT_GE(coppie, 51);
}

INSTANTIATE_TEST_SUITE_P(, CoppiaSimmetricaTest, testing::Values(0.0, 300.0),
                         [](const testing::TestParamInfo<double>& i) {
                             return i.param == 0 ? std::string("AtTheEnds") : std::string("InsideTheSpan");
                         });

}  // namespace
}  // namespace kolv::test
