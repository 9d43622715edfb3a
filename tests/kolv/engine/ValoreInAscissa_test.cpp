// The result lookup at an abscissa: which source each instant reads, which
// kinds each row merges, the combination filters, the nested lookup at the
// cast and linear interpolation between tabulated abscissae.
#include "kolv/engine/ValoreInAscissa.h"

#include <gtest/gtest.h>

#include <memory>

namespace kolv {
namespace {

class ValoreInAscissaTest : public ::testing::Test {
protected:
    // Tabulated values are linear in the local abscissa u, so the interpolated
    // value is known in closed form: set 1 kind k: 100 k + u (moment),
    // 10 k (shear); set 2 kind k: -100 k - u (moment).
    static double M1(int k, double u) { return 100 * k + u; }
    static double M2(int k, double u) { return -100 * k - u; }

    void SetUp() override {
        p.NPref = 2;
        p.XInizioPref[1] = 0;
        p.XInizioPref[2] = 1010;  // a joint from 1000 to 1010 outside both tables
        for (int b = 1; b <= 2; ++b) {
            auto& t = p.TabelleFase1Pref[b];
            t.Set1.NPunti = t.Set2.NPunti = 11;
            for (int i = 1; i <= 11; ++i) {
                const double u = 100.0 * (i - 1);
                t.Set1.X[i] = t.Set2.X[i] = u;
                for (int k = 1; k <= 6; ++k) {
                    t.Set1.Blocchi[k].Valori[1][i] = M1(k, u);
                    t.Set1.Blocchi[k].Valori[2][i] = 10 * k;
                    t.Set1.Blocchi[k].Valori[4][i] = 0.5 * k;
                }
                for (int k = 1; k <= 8; ++k) t.Set2.Blocchi[k].Valori[1][i] = M2(k, u);
            }
        }
        p.CoeffCarichiFase1 = {1.35, 0.9};
        // Restraint change at three second-phase sections.
        r.NPuntiFase2 = 3;
        r.XPuntiFase2 = {0, 0, 1000, 2010};
        for (int g = 17; g <= 21; ++g) r.SollecitazioniFase2[g] = {0, 0, 0, 0};
        r.SollecitazioniFase2[17] = {0, 10, 20, 30};  // moment
        r.SollecitazioniFase2[18] = {0, 7, 7, 7};     // axial force
        // Sample abscissae of the user's combinations.
        p.NPuntiCampione = 3;
        p.XPuntoCampione[1] = 0;
        p.XPuntoCampione[2] = 1000;
        p.XPuntoCampione[3] = 2010;
    }
    /// Combination c of kind and sub-case whose moment is max (set 1) and min
    /// (set 2) at every sample abscissa.
    void Combinazione(int c, int tipo, int sottocaso, double max, double min) {
        p.NCombinazioni = std::max(p.NCombinazioni, c);
        p.TipoCombinazione[c] = tipo;
        p.SottocasoCombinazione[c] = sottocaso;
        for (int k = 1; k <= 3; ++k) {
            p.SollPuntoComb.Imposta(1, c, k, max);
            p.SollPuntoComb.Imposta(6, c, k, min);
        }
    }
    struct Esito {
        bool trovato;
        double max, min;
    };
    Esito V(int q, int istante, int riga, double x) const {
        Esito e{true, 123, 456};
        ValoreInAscissa(p, r, q, istante, riga, x, e.trovato, e.max, e.min);
        return e;
    }

    std::unique_ptr<ProgettoKOLV> prog = std::make_unique<ProgettoKOLV>();
    ProgettoKOLV& p = *prog;
    RisultatiVerifiche r;
};

TEST_F(ValoreInAscissaTest, FirstPhaseInstantsReadTheirKinds) {
    const double u = 250;  // beam 2 at global 1260
    p.SchemaTrasporto.Check[2] = true;
    struct Caso {
        int istante, riga;
        double max, min;
    };
    const Caso casi[] = {
        {0, 1, M1(2, u), M1(1, u)}, {1, 1, M1(2, u), M1(1, u)}, {4, 1, M1(5, u), M1(4, u)},
        {0, 3, M1(3, u), M1(3, u)}, {1, 4, M1(3, u), M1(3, u)}, {4, 5, M1(6, u), M1(6, u)},
        {2, 1, M2(1, u), M2(2, u)}, {3, 1, M2(5, u), M2(6, u)}, {2, 3, M2(3, u), M2(4, u)},
        {3, 5, M2(7, u), M2(8, u)}, {0, 2, 0, 0},           {3, 6, 0, 0},
        {4, 7, 0, 0},               {2, 8, 0, 0},
    };
    for (const Caso& c : casi) {
        const Esito e = V(0, c.istante, c.riga, 1010 + u);
        EXPECT_TRUE(e.trovato) << c.istante << " " << c.riga;
        EXPECT_NEAR(e.max, c.max, 1e-9) << c.istante << " " << c.riga;
        EXPECT_NEAR(e.min, c.min, 1e-9) << c.istante << " " << c.riga;
    }
    // Not carried to its site, the beam waits for the cast on its first-phase
    // supports: the transport instant reads what the strand cutting reads.
    p.SchemaTrasporto.Check[2] = false;
    for (const Caso& c : {Caso{3, 1, M1(2, u), M1(1, u)}, Caso{3, 3, M1(3, u), M1(3, u)}, Caso{3, 6, 0, 0}}) {
        const Esito e = V(0, c.istante, c.riga, 1010 + u);
        EXPECT_TRUE(e.trovato) << c.riga;
        EXPECT_NEAR(e.max, c.max, 1e-9) << c.riga;
        EXPECT_NEAR(e.min, c.min, 1e-9) << c.riga;
    }
    EXPECT_NEAR(V(0, 2, 3, 1010 + u).max, M2(3, u), 1e-9);  // lifting keeps its own table
    // Shear and deflection come from their own values; the axial force is never tabulated.
    EXPECT_DOUBLE_EQ(V(1, 4, 3, 300).max, 60);
    EXPECT_DOUBLE_EQ(V(4, 0, 3, 300).max, 1.5);
    for (int istante = 0; istante <= 4; ++istante) {
        const Esito e = V(3, istante, 1, 300);
        EXPECT_TRUE(e.trovato);
        EXPECT_EQ(e.max, 0);
        EXPECT_EQ(e.min, 0);
    }
}

TEST_F(ValoreInAscissaTest, TabulatedEndsAndTheJointBetweenBeams) {
    // The first tabulated abscissa returns the first value; the last the last.
    EXPECT_DOUBLE_EQ(V(0, 0, 3, 0).max, M1(3, 0));
    EXPECT_DOUBLE_EQ(V(0, 0, 3, 1000).max, M1(3, 1000));
    EXPECT_DOUBLE_EQ(V(0, 2, 3, 1010).min, M2(4, 0));
    EXPECT_DOUBLE_EQ(V(0, 0, 3, 700).max, M1(3, 700));  // exactly on an inner point
    for (int istante = 0; istante <= 4; ++istante) {
        const Esito e = V(0, istante, 1, 1005);
        EXPECT_FALSE(e.trovato) << istante;
        EXPECT_EQ(e.max, 0);
        EXPECT_EQ(e.min, 0);
    }
    // Instant 5, row 1: the nested lookup finds no beam, yet the second phase is merged.
    const double v = 20 + 10 * 5.0 / 1010;  // restraint moment interpolated over 0, 1000, 2010
    const Esito e = V(0, 5, 1, 1005);
    EXPECT_FALSE(e.trovato);
    EXPECT_NEAR(e.max, 1.35 * v, 1e-9);
    EXPECT_NEAR(e.min, 0.9 * v, 1e-9);
    // Outside the sample abscissae nothing is merged.
    EXPECT_FALSE(V(0, 6, 3, 2020).trovato);
    EXPECT_FALSE(V(0, 7, 1, 100).trovato);
}

TEST_F(ValoreInAscissaTest, SecondPhaseInstants) {
    const double x = 500, u = 500;
    const double v = 15;  // restraint moment at 500
    const double gMax = 1.35 * v, gMin = 0.9 * v;
    // Instant 6, row 2: the restraint change times the larger and the smaller factor.
    Esito e = V(0, 6, 2, x);
    EXPECT_TRUE(e.trovato);
    EXPECT_NEAR(e.max, gMax, 1e-12);
    EXPECT_NEAR(e.min, gMin, 1e-12);
    // Instant 6, row 3, no combination of sub-case 3: 0 and 0.
    Combinazione(1, 3, 1, 50, 40);
    e = V(0, 6, 3, x);
    EXPECT_TRUE(e.trovato);
    EXPECT_EQ(e.max, 0);
    EXPECT_EQ(e.min, 0);
    // Instant 5, row 3: the sub-case-1 combination alone, no first phase.
    e = V(0, 5, 3, x);
    EXPECT_DOUBLE_EQ(e.max, 50);
    EXPECT_DOUBLE_EQ(e.min, 40);
    // Instant 5, row 1: first phase at the cast plus the restraint change,
    // alone and added to an instantaneous ultimate combination.
    const double lmax = M1(5, u) + gMax, lmin = M1(4, u) + gMin;
    e = V(0, 5, 1, x);
    EXPECT_NEAR(e.max, lmax, 1e-9);
    EXPECT_NEAR(e.min, lmin, 1e-9);
    Combinazione(2, 1, 2, 300, -2000);
    Combinazione(3, 1, 3, 900, -900);  // t = inf only
    e = V(0, 5, 1, x);
    EXPECT_NEAR(e.max, 300 + lmax, 1e-9);
    EXPECT_NEAR(e.min, -2000 + lmin, 1e-9);
    // Instant 6, row 1: the t = inf combination with the same first-phase part.
    e = V(0, 6, 1, x);
    EXPECT_NEAR(e.max, 900 + lmax, 1e-9);
    EXPECT_NEAR(e.min, -900 + lmin, 1e-9);
    // Instant 6, rows 3..5 merge 0 with their sub-case-3 combinations.
    Combinazione(4, 4, 3, -60, -80);
    e = V(0, 6, 4, x);
    EXPECT_EQ(e.max, 0);
    EXPECT_EQ(e.min, -80);
    // Interpolation between the user's abscissae, and the axial force of the restraint change.
    p.SollPuntoComb.Imposta(1, 4, 2, -160);
    EXPECT_DOUBLE_EQ(V(0, 6, 4, 250).min, -60 + (-160 + 60) * 0.25);
    EXPECT_NEAR(V(3, 6, 2, 250).max, 1.35 * 7, 1e-12);
}

TEST_F(ValoreInAscissaTest, EachFilterFollowsItsSituation) {
    struct Caso {
        int tipo, situazione, riga;
    };
    const Caso casi[] = {{1, 0, 1}, {8, 0, 1}, {2, 1, 1}, {6, 2, 1}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
    const double x = 1000;
    for (const Caso& c : casi) {
        p.SituazioniAttive.fill(true);
        p.NCombinazioni = 0;
        Combinazione(1, c.tipo, 3, 5000, -5000);
        const double base = c.riga == 1 ? V(0, 6, 2, x).max + M1(5, 1000) : 0;  // restraint + first phase
        EXPECT_NEAR(V(0, 6, c.riga, x).max, 5000 + base, 1e-9) << c.tipo;
        p.SituazioniAttive[c.situazione] = false;
        EXPECT_LT(V(0, 6, c.riga, x).max, 5000) << c.tipo;
        // Another row never takes it.
        p.SituazioniAttive.fill(true);
        const int altra = c.riga == 1 ? 3 : 1;
        EXPECT_LT(V(0, 6, altra, x).max, 5000) << c.tipo;
    }
    // Kinds 7 and undefined take part in no row.
    p.NCombinazioni = 0;
    Combinazione(1, 7, 3, 5000, -5000);
    Combinazione(2, 0, 3, 5000, -5000);
    for (int riga = 1; riga <= 8; ++riga) EXPECT_LT(V(0, 6, riga, x).max, 5000) << riga;
}

TEST_F(ValoreInAscissaTest, SingleValueLists) {
    // One second-phase section: its value everywhere, not a line through entry 0.
    r.NPuntiFase2 = 1;
    r.XPuntiFase2 = {0, 400};
    r.SollecitazioniFase2[17] = {0, 10};
    EXPECT_NEAR(V(0, 6, 2, 1500).max, 13.5, 1e-12);
    // No second-phase section (before the stage that sizes them): nothing to add.
    r.NPuntiFase2 = 0;
    EXPECT_EQ(V(0, 6, 2, 1500).max, 0);
}

TEST_F(ValoreInAscissaTest, ValuesByIndex) {
    EXPECT_EQ(ValoreTabellaFase1(p, 0, 2, 3, 4), M1(3, 300));
    EXPECT_EQ(ValoreTabellaFase1(p, 1, 2, 3, 4), 30);
    EXPECT_EQ(ValoreTabellaFase1(p, 3, 2, 3, 4), 0);
    EXPECT_EQ(ValoreTabellaFase1(p, 4, 2, 3, 4), 1.5);
    EXPECT_EQ(ValoreTabellaFase1(p, 5, 2, 3, 4), 0);
    EXPECT_EQ(ValoreTabellaMovimentazione(p, 0, 1, 8, 2), M2(8, 100));
    p.SollPuntoComb.Imposta(4, 7, 9, 11);   // axial force, maximum set
    p.SollPuntoComb.Imposta(10, 7, 9, 22);  // deflection, minimum set
    EXPECT_EQ(ValoreCombinazioneMax(p, 3, 7, 9), 11);
    EXPECT_EQ(ValoreCombinazioneMin(p, 4, 7, 9), 22);
    EXPECT_EQ(ValoreCombinazioneMin(p, 3, 7, 9), 0);
    EXPECT_EQ(ValoreCombinazioneMax(p, 5, 7, 9), 0);
    EXPECT_EQ(ValoreCombinazioneMax(p, -1, 7, 9), 0);
}

TEST(EstremiAscissa, MergesIntoTheExtremes) {
    EstremiAscissa e;
    EXPECT_FALSE(e.Unito);
    e.AggiornaEstremi(3);
    EXPECT_TRUE(e.Unito);
    EXPECT_EQ(e.Max, 3);
    EXPECT_EQ(e.Min, 3);
    e.AggiornaEstremi(-2);
    e.AggiornaEstremi(1);
    EXPECT_EQ(e.Max, 3);
    EXPECT_EQ(e.Min, -2);
}

}  // namespace
}  // namespace kolv
