// The first-phase tables: how many abscissae the richest beam collects, the
// slab-cast kinds with a cast and extra loads, and which member a point on a
// node belongs to.
#include "modelli_helpers.h"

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

}  // namespace
}  // namespace kolv::test
