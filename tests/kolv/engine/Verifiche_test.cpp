// The verification run: data checks and their messages, stop rules, the values
// set before the checks and the progress calls at the stage boundaries.
#include "modelli_helpers.h"

#include "kolv/engine/Verifiche.h"

#include <cmath>

namespace kolv::test {
namespace {

class VerificheTest : public ModelliFaseTest {
protected:
    void SetUp() override {
        ModelliFaseTest::SetUp();
        calcolo.Avanzamento = [this] { ++avanzamenti; };
        p.AcciaioPrec[1].Fp1k = 160000;
        p.NPuntiCampione = 2;
        p.XPuntoCampione[1] = 0;
        p.XPuntoCampione[2] = 1000;
    }
    void Trave(int b, double x0) {
        Segmento(b, 1, 0, 1000, 30, 60);
        p.OrigineAssiPref[b].X = x0;
    }
    /// A valid stirrup zone over local a..e of beam b.
    ZonaStaffe& Zona(int b, int z, double a, double e) {
        p.NZoneStaffePref[b] = std::max(p.NZoneStaffePref[b], z);
        ZonaStaffe& s = p.ZonaStaffePref[b][z];
        s.Legs = 2, s.Diameter = 8, s.Spacing = 20, s.Roles = 1;
        s.StartRef = 1, s.StartDistance = a, s.EndRef = 1, s.EndDistance = e;
        return s;
    }
    /// A bar of diameter 10 mm (40 cm anchorage each end) over local a..e.
    BarraLongitudinale& Barra(int b, int k, double a, double e, const std::string& nome = {}) {
        p.NBarreLongPref[b] = std::max(p.NBarreLongPref[b], k);
        BarraLongitudinale& s = p.BarraLongPref[b][k];
        s.Description = nome;
        s.Count = 2, s.Diameter = 10;
        s.StartRef = 1, s.StartDistance = a, s.EndRef = 1, s.EndDistance = e;
        return s;
    }
    /// One beam on its ends, built and checked once.
    void UnaTraveRisolta() {
        Trave(1, 0);
        Appoggio(0, true);
        Appoggio(1000, false);
        Genera();
        ASSERT_TRUE(calcolo.ModelliGenerati);
        EseguiVerifiche(programma, calcolo);
        ASSERT_TRUE(calcolo.CalcoloCompleto);
    }
    /// Two beams end to end on three supports, built and checked once.
    void DueTraviRisolte() {
        Trave(1, 0);
        Trave(2, 1000);
        Appoggio(0, true);
        Appoggio(1000, false);
        Appoggio(2000, false);
        Genera();
        ASSERT_TRUE(calcolo.ModelliGenerati);
        EseguiVerifiche(programma, calcolo);
        ASSERT_TRUE(calcolo.CalcoloCompleto);
    }
    /// A mechanism: no restraint left.
    static void TogliVincoli(TdatiGOLP& t) {
        for (int n = 1; n <= t.NNodi; ++n) t.VincoloXNodo[n] = t.VincoloYNodo[n] = t.VincoloRotNodo[n] = 0;
    }
    bool Controlla() {
        Deriva();
        messaggi.clear();
        return ControllaDatiVerifiche(p, calcolo);
    }

    int avanzamenti = 0;
};

TEST_F(VerificheTest, BarAndStirrupWarningsGoOn) {
    Trave(1, 0);
    Zona(1, 1, 0, 1000);       // exactly the beam: passes
    Barra(1, 1, 0, 80);        // anchored ends coincide
    Barra(1, 2, 0, 80.1);      // just long enough
    Barra(1, 3, 0, 50);        // no name: its number
    Barra(1, 4, 0, 60, "B4");
    ZonaStaffe& z = Zona(1, 2, -0.1, 1000.1);
    z.Legs = 0, z.Diameter = 0, z.Spacing = 0, z.Roles = 4;
    EXPECT_TRUE(Controlla());
    const std::string l = "Trave prefabbricata : ";
    const std::vector<std::string> attesi = {
        l + "pos.1 barra troppo corta!",
        l + "pos.3 barra troppo corta!",
        l + "pos.B4 barra troppo corta!",
        l + "n. bracci staffe non definito, pos. P1-S2",
        l + "diametro staffe non definito, pos. P1-S2",
        l + "passo staffe non definito, pos. P1-S2",
        l + "funzione staffe non definita, pos. P1-S2",
        l + "x iniziale tratto staffatura fuori trave, pos. P1-S2",
        l + "x finale tratto staffatura fuori trave, pos. P1-S2",
    };
    EXPECT_EQ(messaggi, attesi);
}

TEST_F(VerificheTest, StoppingFaults) {
    Trave(1, 0);
    Trave(2, 1000);
    p.NAcciaiPrec = 3;
    Barra(2, 1, 0, 10);  // a warning of beam 2
    p.NGruppiTrefoli[2] = 1;
    p.GruppoTrefoli[2][1].Material = 2;  // no yield stress
    EXPECT_FALSE(Controlla());
    EXPECT_EQ(messaggi, std::vector<std::string>{
                            ">>>> Trave prefabbricata 2 : tensione snervamento acciaio da precompressione non definita"});

    p.GruppoTrefoli[2][1].Material = 1;
    p.MascheraTrefoliPref[2].NLivelliMaschera = 3;
    p.LivelliTrefoli[2].Gruppi[1][3] = {.Strands = 2, .Sheathed = 3};
    EXPECT_FALSE(Controlla());
    EXPECT_EQ(messaggi, std::vector<std::string>{">>>> Trave prefabbricata 2 : n. guaine > n. trefoli in gruppo 1 "
                                                 "livello 3"});

    // Beam 1 stops: the later beams are not reported.
    p.NGruppiTrefoli[1] = 1;
    p.GruppoTrefoli[1][1].Material = 3;
    EXPECT_FALSE(Controlla());
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_NE(messaggi[0].find("Trave prefabbricata 1 : tensione"), std::string::npos);

    // No sample abscissae: after every warning of every beam.
    p.NGruppiTrefoli[1] = 0;
    p.LivelliTrefoli[2].Gruppi[1][3].Sheathed = 2;
    p.NPuntiCampione = 0;
    EXPECT_FALSE(Controlla());
    EXPECT_EQ(messaggi, (std::vector<std::string>{"Trave prefabbricata 2 : pos.1 barra troppo corta!",
                                                  ">>>> Numero punti campione sollecitazioni = 0"}));
}

TEST_F(VerificheTest, SteelNumbersOutsideTheListStop) {
    Trave(1, 0);
    p.NAcciaiPrec = 2;
    p.AcciaioPrec[1].Fp1k = p.AcciaioPrec[2].Fp1k = p.AcciaioPrec[3].Fp1k = 100000;
    p.NGruppiTrefoli[1] = 2;
    p.GruppoTrefoli[1][1].Material = 2;
    p.GruppoTrefoli[1][2].Material = 3;  // the steel deleted from the list
    EXPECT_FALSE(Controlla());
    EXPECT_EQ(messaggi, std::vector<std::string>{">>>> Trave prefabbricata : Gruppo 2: tensione snervamento acciaio "
                                                 "da precompressione non definita"});
    p.GruppoTrefoli[1][2].Material = 1;
    p.NCaviA[1] = 1;
    p.CavoA[1][1].Material = 0;
    EXPECT_FALSE(Controlla());
    EXPECT_EQ(messaggi, std::vector<std::string>{">>>> Trave prefabbricata : Cavo posteso 1: tensione snervamento "
                                                 "acciaio da precompressione non definita"});
    p.CavoA[1][1].Material = 2;
    p.NCaviB = 2;
    p.CavoB[1].Material = 1;
    p.CavoB[2].Material = 7;
    EXPECT_FALSE(Controlla());
    EXPECT_EQ(messaggi, std::vector<std::string>{">>>> Cavo posteso 2: tensione snervamento acciaio da precompressione "
                                                 "non definita"});
}

TEST_F(VerificheTest, ValuesSetBeforeTheChecks) {
    Trave(1, 0);
    Getto(1, 0, 1000, 100, 10, 60);
    Appoggio(0, true);
    Appoggio(1000, false);
    p.CalcestruzzoPref.Rck = 4000;
    p.CalcestruzzoGetto.Rck = 5000;
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    p.EstensioniModello[EstMinY] = -10, p.EstensioniModello[EstMaxY] = 20;
    p.EstensioniModello[EstMinZ] = 0, p.EstensioniModello[EstMaxZ] = 70;
    messaggi.clear();
    EseguiVerifiche(programma, calcolo);
    EXPECT_TRUE(calcolo.CalcoloCompleto);
    // No web data in the strand template: every first-phase section warns
    // and goes on, the beam's end (its section just inside) first.
    ASSERT_FALSE(messaggi.empty());
    EXPECT_EQ(messaggi.front(), "Spessore anima=0  - sezione X=0 prima fase");
    EXPECT_DOUBLE_EQ(calcolo.AngoloBielleMin, std::atan(0.4));
    EXPECT_DOUBLE_EQ(calcolo.AngoloBielleMax, std::atan(2.5));
    EXPECT_DOUBLE_EQ(calcolo.NCompressioneMinima, -1e-6 * 5000 * 30 * 70);
    // Both tolerances are a force and a moment (strength times the extents'
    // area), so they follow the units as the actions do.
    EXPECT_DOUBLE_EQ(calcolo.ToleranzaSforzoNormale, 1e-8 * 5000 * 30 * 70);
    EXPECT_DOUBLE_EQ(calcolo.ToleranzaMomento, 70 * 1e-8 * 5000 * 30 * 70 / 2);
    EXPECT_DOUBLE_EQ(calcolo.EpsilonCampione, 1e-5);
    // Stages 1, 5, 6, 8, 9 (and once per beam), 11 (twice), 12 (and once per
    // second-phase section), 13 (and five times per section: after the
    // service stages, before and after the ultimate checks and after each
    // half), 14 (twice).
    // The second-phase sections: the two sample points at the beam's ends
    // and one just inside each end.
    const int n2 = calcolo.Verifiche.NPuntiFase2;
    EXPECT_EQ(n2, 4);
    EXPECT_EQ(avanzamenti, 12 + 6 * n2);

    p.CalcestruzzoGetto.Rck = 3000;  // the larger of the two
    EseguiVerifiche(programma, calcolo);
    EXPECT_DOUBLE_EQ(calcolo.ToleranzaSforzoNormale, 1e-8 * 4000 * 30 * 70);
}

TEST_F(VerificheTest, WithoutPrecastBeamsTheRunGoesOnToTheSecondPhase) {
    Getto(1, 0, 1000, 100, 20, 0);
    Appoggio(0, true);
    Appoggio(1000, false);
    p.CalcestruzzoPref.Rck = 6000;  // no beam uses it
    p.CalcestruzzoGetto.Rck = 3000;
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati) << messaggi.front();
    EseguiVerifiche(programma, calcolo);
    EXPECT_TRUE(calcolo.CalcoloCompleto);
    EXPECT_EQ(avanzamenti, 11 + 6 * calcolo.Verifiche.NPuntiFase2);
    const double area = (p.EstensioniModello[EstMaxY] - p.EstensioniModello[EstMinY]) *
                        (p.EstensioniModello[EstMaxZ] - p.EstensioniModello[EstMinZ]);
    EXPECT_DOUBLE_EQ(calcolo.ToleranzaSforzoNormale, 1e-8 * 3000 * area);
    EXPECT_EQ(calcolo.Verifiche.NPuntiFase1.size(), 1u);
}

TEST_F(VerificheTest, SolverFailuresStopTheRun) {
    DueTraviRisolte();
    EXPECT_EQ(avanzamenti, 13 + 6 * calcolo.Verifiche.NPuntiFase2);

    // The lifting model of the last beam loses its supports: a mechanism.
    TogliVincoli(m.ModelliSollevamento[2]);
    messaggi.clear();
    avanzamenti = 0;
    EseguiVerifiche(programma, calcolo);
    EXPECT_FALSE(calcolo.CalcoloCompleto);
    EXPECT_FALSE(calcolo.EsitoOK);
    EXPECT_EQ(messaggi.size(), 1u);  // the solver's own message
    EXPECT_EQ(avanzamenti, 2);       // stages 1 and 5
}

TEST_F(VerificheTest, ADataFaultStopsBeforeAnyStage) {
    UnaTraveRisolta();
    p.NPuntiCampione = 0;
    avanzamenti = 0;
    calcolo.AngoloBielleMin = 0;
    EseguiVerifiche(programma, calcolo);
    EXPECT_FALSE(calcolo.CalcoloCompleto);
    EXPECT_EQ(avanzamenti, 1);
    EXPECT_EQ(calcolo.AngoloBielleMin, 0);
}

TEST_F(VerificheTest, FirstPhaseTablesOfASimplySupportedBeam) {
    Trave(1, 0);
    Appoggio(0, true);
    Appoggio(1000, false);
    p.CoeffCarichiFase1 = {1.35, 1.0};
    p.SchemaSollevamento.LeftOverhang[1] = 100;
    p.SchemaSollevamento.RightOverhang[1] = 100;
    p.SchemaSollevamento.DynamicIncrement = 0.2;
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    EseguiVerifiche(programma, calcolo);
    ASSERT_TRUE(calcolo.CalcoloCompleto);

    const auto& t = p.TabelleFase1Pref[1];
    // 51 equal intervals' ends and epsilon; the lifting supports add two to set 2.
    ASSERT_EQ(t.Set1.NPunti, 52);
    EXPECT_DOUBLE_EQ(t.Set1.X[2], 1e-5);
    EXPECT_DOUBLE_EQ(t.Set1.X[27], 500);
    ASSERT_EQ(t.Set2.NPunti, 52);  // 100 and 900 are on the 20 cm grid already
    EXPECT_EQ(calcolo.Verifiche.NPuntiAggiuntiviFase2, 0);

    const double q = 0.0025 * 30 * 60, L = 1000, EJ = 300000 * 30.0 * 60 * 60 * 60 / 12;
    const auto& k = t.Set1.Blocchi;
    const double m3 = k[3].Valori[1][27];
    EXPECT_NEAR(std::abs(m3), q * L * L / 8, 1e-6 * q * L * L);
    EXPECT_NEAR(std::abs(k[3].Valori[4][27]), 5 * q * L * L * L * L / (384 * EJ), 1e-6);
    EXPECT_NEAR(k[1].Valori[1][27], 1.35 * m3, 1e-9 * std::abs(m3));
    EXPECT_NEAR(k[2].Valori[1][27], 1.0 * m3, 1e-9 * std::abs(m3));
    EXPECT_EQ(k[1].Valori[4][27], 0);
    EXPECT_EQ(k[3].Valori[3][27], 0);
    // No cast: kind 6 is kind 3.
    EXPECT_NEAR(k[6].Valori[1][27], m3, 1e-9 * std::abs(m3));

    // Lifting at 100 from each end: the hogging moment over a support is q a² / 2.
    const auto& l = t.Set2.Blocchi;
    int b = 1;
    while (t.Set2.X[b] < 100) ++b;
    ASSERT_DOUBLE_EQ(t.Set2.X[b], 100);
    const double lift = q * 100 * 100 / 2;
    EXPECT_NEAR(std::abs(l[3].Valori[1][b]), 1.2 * lift, 1e-6 * lift);
    EXPECT_NEAR(std::abs(l[4].Valori[1][b]), 0.8 * lift, 1e-6 * lift);
    EXPECT_NEAR(l[1].Valori[1][b], 1.35 * l[3].Valori[1][b], 1e-9 * lift);
    EXPECT_NEAR(l[2].Valori[1][b], 1.0 * l[4].Valori[1][b], 1e-9 * lift);
}

TEST_F(VerificheTest, ASolverFailureRestoresTheTablesOfTheBeamsNotSolved) {
    DueTraviRisolte();
    const auto prima = p.TabelleFase1Pref;
    // A storage overhang re-spaces the tables of both beams; beam 2 fails.
    p.LimitiFase1Pref[1][0] = 33;
    p.LimitiFase1Pref[2][0] = 33;
    Genera();
    TogliVincoli(m.ModelliFase1T0[2]);
    EseguiVerifiche(programma, calcolo);
    EXPECT_FALSE(calcolo.CalcoloCompleto);
    EXPECT_NE(p.TabelleFase1Pref[1], prima[1]);  // solved: this run's tables
    EXPECT_EQ(p.TabelleFase1Pref[2], prima[2]);  // abscissae and values of the earlier run
}

TEST_F(VerificheTest, EffectsOfAStraightStrandGroupAtTheSections) {
    Trave(1, 0);
    Appoggio(0, true);
    Appoggio(1000, false);
    p.MascheraTrefoliPref[1].NLivelliMaschera = 1;
    p.MascheraTrefoliPref[1].YLivello[1] = 10;
    p.NGruppiTrefoli[1] = 1;
    auto& g = p.GruppoTrefoli[1][1];
    g.Area = 1;
    g.InitialStress = 10000;
    g.StrandType = "T15";
    p.LivelliTrefoli[1].Gruppi[1][1].Strands = 4;
    Genera();
    ASSERT_TRUE(calcolo.ModelliGenerati);
    EseguiVerifiche(programma, calcolo);
    ASSERT_TRUE(calcolo.CalcoloCompleto);

    const double P = 4 * 1.0 * 10000, e = 30 - 10;
    const auto& r = calcolo.Verifiche;
    const auto& zt = calcolo.ZoneTrasferimento[1];
    ASSERT_EQ(zt.N, 2);
    int dentro = 0;
    bool transferimento = false;
    for (int q = 1; q <= r.NPuntiFase1[1]; ++q) {
        const double x = r.XPuntiFase1[1][q];
        if (q > 1) {
            EXPECT_LT(r.XPuntiFase1[1][q - 1], x);
        }
        if (std::abs(x - (zt.X[1] + calcolo.EpsilonCampione)) < 1e-9) transferimento = true;
        if (x <= zt.X[1] || x >= zt.X[2]) continue;
        ++dentro;
        EXPECT_NEAR(r.ValoriFase1Punti[1][1][1][q], -P, 1e-6 * P) << x;
        EXPECT_NEAR(std::abs(r.ValoriFase1Punti[2][1][1][q]), P * e, 1e-6 * P * e) << x;
        EXPECT_NEAR(r.ValoriFase1Punti[3][1][1][q], 0, 1e-6 * P);
    }
    EXPECT_GT(dentro, 40);
    EXPECT_TRUE(transferimento);  // the transfer points are sample sections
}

TEST_F(VerificheTest, GivenForcesKeepTheirTables) {
    UnaTraveRisolta();
    p.SollecitazioniEsterne = true;
    auto& t = p.TabelleFase1Pref[1];
    t.Set1.Blocchi[3].Valori[1][27] = 123;
    p.LimitiFase1Pref[1][0] = 33;  // would add a pair and an extra second-phase abscissa
    const auto prima = t;
    Genera();
    EseguiVerifiche(programma, calcolo);
    ASSERT_TRUE(calcolo.CalcoloCompleto);
    EXPECT_EQ(t, prima);
    EXPECT_EQ(calcolo.Verifiche.NPuntiAggiuntiviFase2, 0);
    // The sections still come from the tables.
    EXPECT_GE(calcolo.Verifiche.NPuntiFase1[1], t.Set1.NPunti);
    p.SollecitazioniEsterne = false;
    EseguiVerifiche(programma, calcolo);
    EXPECT_EQ(calcolo.Verifiche.NPuntiAggiuntiviFase2, 1);
    EXPECT_DOUBLE_EQ(calcolo.Verifiche.XPuntiAggiuntiviFase2[1], 33);
}

TEST_F(VerificheTest, SectionLabel) {
    EXPECT_EQ(EtichettaSezioneVerifica(12.5), " - sezione X=12.5");
    EXPECT_EQ(EtichettaSezioneVerifica(1.0 / 3), " - sezione X=0.333333333333333");
}

}  // namespace
}  // namespace kolv::test

namespace kolv::test {
namespace {

TEST_F(VerificheTest, SpanRecordsHoldTheFirstAndLastSecondPhaseSection) {
    struct Caso {
        std::vector<double> appoggi, sezioni;
        std::vector<std::pair<int, int>> campate;
    };
    const Caso casi[] = {
        {{0, 1000}, {0, 500, 1000}, {{1, 3}}},
        // A section on the inner support counts for the span ending there.
        {{0, 1000, 2000}, {0, 500, 1000, 1500, 2000}, {{1, 3}, {4, 5}}},
        // A span with no section of its own.
        {{0, 1000, 1100, 2000}, {0, 1000, 2000}, {{1, 2}, {3, 2}, {3, 3}}},
    };
    for (const Caso& c : casi) {
        p.NAppoggi = static_cast<int>(c.appoggi.size());
        for (int s = 1; s <= p.NAppoggi; ++s) p.XAppoggio[s] = c.appoggi[s - 1];
        RisultatiVerifiche& rv = calcolo.Verifiche;
        rv.NPuntiFase2 = static_cast<int>(c.sezioni.size());
        rv.XPuntiFase2 = {0};
        rv.XPuntiFase2.insert(rv.XPuntiFase2.end(), c.sezioni.begin(), c.sezioni.end());
        IndiciCampateVerifica(programma, calcolo);
        for (std::size_t e = 0; e < c.campate.size(); ++e) {
            EXPECT_EQ(p.TabellaAppoggiCalcolo[e + 1][1], c.campate[e].first) << p.NAppoggi << " " << e + 1;
            EXPECT_EQ(p.TabellaAppoggiCalcolo[e + 1][2], c.campate[e].second) << p.NAppoggi << " " << e + 1;
        }
    }
}

}  // namespace
}  // namespace kolv::test
