// The diagram catalogue, the diagram values read from the result store, the
// check limits at an abscissa and the envelopes with their scales. The store
// is filled by hand.
#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/engine/Inviluppi.h"
#include "kolv/engine/ModelliFase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kolv {
namespace {

// EN 1992-1-1 table 3.1 in MPa, fck = 0.83 Rck.
double FctmMPa(double rMPa) {
    const double fck = 0.83 * rMPa;
    return rMPa > 60 ? 2.12 * std::log(1 + (fck + 8) / 10) : 0.3 * std::pow(fck, 2.0 / 3.0);
}

class InviluppiTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        suite::ImpostaUnitaCorrenti();
        p.SituazioniAttive.fill(true);
    }

    /// One precast beam from 0 to 1000 on two supports, first-phase sections
    /// at the given abscissae, second-phase sections at the others.
    void TraveSemplice(std::vector<double> x1, std::vector<double> x2) {
        p.NPref = 1;
        p.NAppoggi = 2;
        p.XAppoggio[1] = 0, p.XAppoggio[2] = 1000;
        DimensionaPuntiCampione(p, r);
        r.NPuntiFase1[1] = static_cast<int>(x1.size());
        r.XPuntiFase1[1] = {0.0};
        r.XPuntiFase1[1].insert(r.XPuntiFase1[1].end(), x1.begin(), x1.end());
        DimensionaCadute(p, r);
        DimensionaFase1(p, r);
        r.NPuntiFase2 = static_cast<int>(x2.size());
        r.XPuntiFase2 = {0.0};
        r.XPuntiFase2.insert(r.XPuntiFase2.end(), x2.begin(), x2.end());
        DimensionaFase2(p, r);
        p.TabellaAppoggiCalcolo[1][1] = 1;
        p.TabellaAppoggiCalcolo[1][2] = r.NPuntiFase2;
    }

    std::unique_ptr<ProgrammaKOLV> prog = std::make_unique<ProgrammaKOLV>();
    ProgrammaKOLV& programma = *prog;
    ProgettoKOLV& p = programma.progetto;
    RisultatiVerifiche r;
    CatalogoDiagrammi cat;
    InviluppiDiagrammi inv;
};

TEST_F(InviluppiTest, ExtendedSteelRowsRepeatTendonCodesPerBeam) {
    p.NPref = 2;
    p.NCaviA[1] = p.NCaviA[2] = 2;
    programma.stato.MenuAcciaiSintetico = false;
    ListaRigheDiagrammi(programma, cat, 5);
    const auto& l = cat.RigheDiagramma[5];
    ASSERT_EQ(l.N, 4);
    EXPECT_EQ((std::array<int, 4>{l.Codici[1], l.Codici[2], l.Codici[3], l.Codici[4]}),
              (std::array<int, 4>{401, 402, 401, 402}));
    EXPECT_EQ(PosizioneRiga(cat, 5, 401), 3);  // searched from the last entry
    EXPECT_EQ(PosizioneRiga(cat, 5, 999), 0);
    // Texts end in tendon number and beam number.
    EXPECT_EQ(l.Nomi[2].substr(l.Nomi[2].size() - 1), "1");
    EXPECT_NE(l.Nomi[2].find(" 2 "), std::string::npos);
    EXPECT_EQ(l.Nomi[3].substr(l.Nomi[3].size() - 1), "2");

    // One beam with one tendon: no numbers in the text.
    p.NPref = 1;
    p.NCaviA[1] = 1;
    ListaRigheDiagrammi(programma, cat, 5);
    ASSERT_EQ(cat.RigheDiagramma[5].N, 1);
    EXPECT_EQ(cat.RigheDiagramma[5].Nomi[1].find_first_of("0123456789"), std::string::npos);
}

TEST_F(InviluppiTest, RowListStopsAtItsBoundAndLaterFamiliesAreNotOffered) {
    p.NPref = 1;
    p.NBarreLongPref[1] = 70;
    p.NGruppiTrefoli[1] = 3;
    programma.stato.MenuAcciaiSintetico = false;
    ListaRigheDiagrammi(programma, cat, 5);
    EXPECT_EQ(cat.RigheDiagramma[5].N, MaxRigheDiagramma);
    EXPECT_EQ(PosizioneRiga(cat, 5, 101), 0);
    EXPECT_EQ(cat.RigheDiagramma[5].Codici[50], 50);
}

TEST_F(InviluppiTest, InstantListsFollowTheProject) {
    p.NPref = 1;
    p.NGetti = 1;
    p.NCaviB = 1;
    p.NGruppiTrefoli[1] = 1;
    p.NCaviA[1] = 1;
    p.SchemaSollevamento.Check[1] = p.SchemaTrasporto.Check[1] = true;
    p.TempiCostruzione[3] = 60;
    for (int d : {4, 5}) {
        ListaTempiDiagrammi(programma, cat, d);
        const auto& l = cat.TempiDiagramma[static_cast<std::size_t>(d)];
        ASSERT_EQ(l.N, 10) << d;
        const std::array<int, 10> attesi{0, 1, 2, 3, 4, 5, 6, 603, 604, 605};
        for (int i = 1; i <= 10; ++i) EXPECT_EQ(l.Codici[static_cast<std::size_t>(i)], attesi[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(l.Nomi[4].substr(0, 5), "t=60 ");
        EXPECT_EQ(l.Nomi[6].substr(0, 5), "t=88 ");
    }
    // Without precast beams: only the second-phase instants.
    p.NPref = 0;
    ListaTempiDiagrammi(programma, cat, 0);
    ASSERT_EQ(cat.TempiDiagramma[0].N, 2);
    EXPECT_EQ(cat.TempiDiagramma[0].Codici[1], 5);
    EXPECT_EQ(cat.TempiDiagramma[0].Codici[2], 6);
    // Kind 7: the railway deflection only with the option ticked (kept negated).
    p.SpecificaRFI = true;
    ListaTempiDiagrammi(programma, cat, 7);
    EXPECT_EQ(PosizioneTempo(cat, 7, 641), 0);
    p.SpecificaRFI = false;
    ListaTempiDiagrammi(programma, cat, 7);
    EXPECT_GT(PosizioneTempo(cat, 7, 641), 0);
    for (int d : {3, 8}) {
        ListaTempiDiagrammi(programma, cat, d);
        ListaRigheDiagrammi(programma, cat, d);
        EXPECT_EQ(cat.TempiDiagramma[static_cast<std::size_t>(d)].N, 0);
        EXPECT_EQ(cat.RigheDiagramma[static_cast<std::size_t>(d)].N, 0);
        EXPECT_FALSE(RigaConVerifica(d, 0));
    }
}

TEST_F(InviluppiTest, TimeCodesMapToCombinationKindsAndInstants) {
    struct Caso {
        int tipo, codice, comb, istante;
        bool fase1;
    };
    const Caso casi[] = {{0, 2, 1, 2, true},   {1, 6, 1, 6, false},   {4, 5, 3, 7, false},  {5, 604, 4, 6, false},
                         {4, 605, 5, 6, false}, {6, 0, 4, 1, true},    {6, 1, 4, 2, true},   {6, 605, 5, 6, false},
                         {7, 3, 3, 3, true},    {7, 641, 41, 6, false}, {7, 5, 3, 5, false}, {3, 0, 1, 6, false},
                         {8, 6, 1, 6, false},   {6, 603, 0, 6, false},  {9, 0, 0, 6, false}};
    for (const Caso& c : casi) {
        EXPECT_EQ(CombinazioneTempo(c.tipo, c.codice), c.comb) << c.tipo << " " << c.codice;
        EXPECT_EQ(IstanteTempo(c.tipo, c.codice), c.istante) << c.tipo << " " << c.codice;
        EXPECT_EQ(RigaConVerifica(c.tipo, c.codice), c.fase1) << c.tipo << " " << c.codice;
    }
}

TEST_F(InviluppiTest, DiagramValuesInterpolateTheStore) {
    TraveSemplice({100, 500, 900}, {0, 400, 400, 1000});
    // V+T: the ratio, never a negative minimum.
    r.TaglioTorsioneFase2[5][2][2] = 0.4;
    r.TaglioTorsioneFase2[5][3][2] = 0.8;
    double mx = -7, mn = -7;
    ValoreDiagramma(programma, r, 3, 0, 0, 1, 700, mx, mn);
    EXPECT_DOUBLE_EQ(mx, 0.8 + (0 - 0.8) * 300 / 600);
    EXPECT_EQ(mn, 0);
    // The railway deflection: equal minimum and maximum.
    r.TensioniAcciaiFase2_5 = {0, -1, -3, -5, -2};
    ValoreDiagramma(programma, r, 7, 641, 0, 1, 200, mx, mn);
    EXPECT_DOUBLE_EQ(mx, -2);
    EXPECT_EQ(mx, mn);
    // A repeated section: swept with its own index each gives its own value;
    // from index 1 the first of the two.
    ValoreDiagramma(programma, r, 7, 641, 0, 3, 400, mx, mn);
    EXPECT_DOUBLE_EQ(mx, -5);
    ValoreDiagramma(programma, r, 7, 641, 0, 1, 400, mx, mn);
    EXPECT_DOUBLE_EQ(mx, -3);
    // First-phase concrete stresses: bottom fibre is row 1.
    r.TensioniFase1[7][1][2][0] = -4, r.TensioniFase1[8][1][2][0] = -6;
    r.TensioniFase1[7][1][3][0] = -8, r.TensioniFase1[8][1][3][0] = -10;
    ValoreDiagramma(programma, r, 4, 0, 1, 1, 700, mx, mn);
    EXPECT_DOUBLE_EQ(mx, -6);
    EXPECT_DOUBLE_EQ(mn, -8);
    // Outside the beam at a first-phase instant: the caller's values stay.
    mx = mn = 42;
    ValoreDiagramma(programma, r, 4, 0, 1, 1, 950, mx, mn);
    EXPECT_EQ(mx, 42);
    EXPECT_EQ(mn, 42);
    // Kinds without values: crack widths and beyond 8.
    ValoreDiagramma(programma, r, 6, 604, 0, 1, 500, mx, mn);
    ValoreDiagramma(programma, r, 9, 6, 0, 1, 500, mx, mn);
    EXPECT_EQ(mx, 42);
}

TEST_F(InviluppiTest, SummarySteelRowsSpanZero) {
    TraveSemplice({0, 1000}, {0, 1000});
    p.NBarreLongPref[1] = 2;
    DimensionaFase2(p, r);
    for (int g = 1; g <= 2; ++g)
        for (int q = 1; q <= 2; ++q) {
            r.TensioniAcciaiFase2[1][static_cast<std::size_t>(g)][static_cast<std::size_t>(q)][1] = 1000.0 * g;
            r.TensioniAcciaiFase2[2][static_cast<std::size_t>(g)][static_cast<std::size_t>(q)][1] = 500.0 * g;
        }
    double mx = 0, mn = 0;
    ValoreDiagramma(programma, r, 5, 6, 1, 1, 500, mx, mn);
    EXPECT_DOUBLE_EQ(mx, 2000);
    EXPECT_EQ(mn, 0);
    // The cast-part row at a first-phase instant: no value; at a second-phase
    // instant with no cast bars: 0 and 0.
    mx = mn = 9;
    ValoreDiagramma(programma, r, 5, 0, 3, 1, 500, mx, mn);
    EXPECT_EQ(mx, 9);
    ValoreDiagramma(programma, r, 5, 6, 3, 1, 500, mx, mn);
    EXPECT_EQ(mx, 0);
    EXPECT_EQ(mn, 0);
}

TEST_F(InviluppiTest, CheckLimitsInterpolateResistances) {
    TraveSemplice({100, 500, 900}, {100, 500, 900});
    auto& TT = r.TaglioTorsioneFase2;
    TT[1][1][2] = 100, TT[1][2][2] = 200;
    TT[2][1][2] = -50, TT[2][2][2] = -70;
    double inf = 1, sup = 1;
    // Below the first section: sections 1 and 2, extended.
    p.SituazioniAttive[7] = false;
    TensioniSezione(p, r, 0, 6, 0, inf, sup, true, 0, 1);
    EXPECT_DOUBLE_EQ(sup, 100 - 100 * 100.0 / 400);
    EXPECT_DOUBLE_EQ(inf, -50 + 20 * 100.0 / 400);
    // With the axial force considered: the smaller positive and the larger
    // negative of the two cases.
    p.SituazioniAttive[7] = true;
    TT[1][1][0] = 80, TT[1][2][0] = 300;
    TT[2][1][0] = -60, TT[2][2][0] = -40;
    TensioniSezione(p, r, 0, 6, 0, inf, sup, true, 100, 1);
    EXPECT_DOUBLE_EQ(sup, 80);
    EXPECT_DOUBLE_EQ(inf, -50);
    TensioniSezione(p, r, 0, 6, 0, inf, sup, true, 500, 1);
    EXPECT_DOUBLE_EQ(sup, 200);
    EXPECT_DOUBLE_EQ(inf, -40);
    // First-phase shear at transport: the one first-phase check, kept by the
    // engine in element 3 (elements 1 and 2 it sets to 0), symmetric.
    r.TaglioSLUFase1[4][1][2][3] = 30, r.TaglioSLUFase1[4][1][3][3] = 50;
    r.TaglioSLUFase1[4][1][2][2] = 0, r.TaglioSLUFase1[4][1][3][2] = 0;
    TensioniSezione(p, r, 1, 3, 2, inf, sup, true, 700, 1);
    EXPECT_DOUBLE_EQ(sup, 40);
    EXPECT_DOUBLE_EQ(inf, -40);
    // Outside every beam at a first-phase instant: nothing.
    TensioniSezione(p, r, 1, 3, 2, inf, sup, true, 950, 1);
    EXPECT_EQ(sup, 0);
    EXPECT_EQ(inf, 0);
    // Shear-torsion and the railway deflection.
    TensioniSezione(p, r, 3, 0, 0, inf, sup, true, 500, 1);
    EXPECT_EQ(sup, 1);
    EXPECT_EQ(inf, 0);
    TensioniSezione(p, r, 7, 641, 0, inf, sup, true, 500, 1);
    EXPECT_EQ(sup, 1e30);
    TensioniSezione(p, r, 7, 605, 0, inf, sup, true, 500, 1);
    EXPECT_EQ(sup, 0);
}

TEST_F(InviluppiTest, StressLimitsByCode) {
    TraveSemplice({0, 1000}, {0, 1000});
    p.CalcestruzzoPref.Rck = 5000, p.CalcestruzzoPref.Rckj = 3500, p.CalcestruzzoGetto.Rck = 3000;
    p.AcciaioLento.Fyk = 45000;
    p.NAcciaiPrec = 2;
    p.AcciaioPrec[1].Fp1k = 167000, p.AcciaioPrec[2].Fp1k = 150000;
    p.NGruppiTrefoli[1] = 1, p.GruppoTrefoli[1][1].Material = 2;
    p.NCaviB = 1, p.CavoB[1].Material = 1;
    p.CoeffLimitiTensione = {0, 0.61, 0.46, 0.71, 0.81, 0.82};
    const auto fctm = [](double r) { return FctmMPa(r / 100) * 100; };
    struct Caso {
        int norma;
        bool rfi;
        int tipo, istante, riga;
        double inf, sup;
    };
    const Caso casi[] = {
        {1, false, 4, 0, 1, -0.83 * 3500 * 0.7, fctm(3500) / 1.2},
        {2, false, 4, 1, 2, -0.83 * 3500 * 0.71, fctm(3500)},
        {3, false, 4, 0, 1, -0.83 * 3500 * 0.7, fctm(3500) / 1.2},
        {1, true, 4, 0, 1, -0.83 * 3500 * 0.7, 0.35 * fctm(3500)},
        {1, false, 4, 6, 2, -0.83 * 5000 * 0.6, fctm(5000) / 1.2},
        {2, false, 4, 603, 3, -0.83 * 3000 * 0.61, fctm(3000)},
        {3, true, 4, 5, 4, -0.83 * 3000 * 0.6, 0.35 * fctm(3000)},
        {1, false, 4, 604, 1, -1e30, 0},
        {3, false, 4, 605, 1, -0.83 * 5000 * 0.45, 0},
        {2, false, 4, 605, 1, -0.83 * 5000 * 0.46, 0},
        {0, false, 4, 6, 1, 0, 0},
        {1, false, 5, 6, 3, -0.8 * 45000, 0.8 * 45000},
        {2, false, 5, 6, 250, -0.81 * 45000, 0.81 * 45000},
        {1, false, 5, 6, 101, -0.8 * 150000, 0.8 * 150000},
        {3, false, 5, 6, 301, -0.75 * 167000, 0.75 * 167000},
        {2, false, 5, 6, 301, -0.82 * 167000, 0.82 * 167000},
        {0, false, 5, 6, 1, 0, 0},
    };
    for (const Caso& c : casi) {
        p.Normativa = c.norma;
        p.SpecificaRFI = !c.rfi;
        double inf = 1, sup = 1;
        TensioniSezione(p, r, c.tipo, c.istante, c.riga, inf, sup, false, 500, 1);
        EXPECT_NEAR(inf, c.inf, 1e-9) << c.norma << " " << c.tipo << " " << c.istante << " " << c.riga;
        EXPECT_NEAR(sup, c.sup, 1e-9) << c.norma << " " << c.tipo << " " << c.istante << " " << c.riga;
    }
    // Normativa 3 with tendons A in the beam: 0.6 at transfer.
    p.Normativa = 3, p.SpecificaRFI = true;
    p.NCaviA[1] = 1;
    double inf = 0, sup = 0;
    TensioniSezione(p, r, 4, 1, 1, inf, sup, false, 500, 1);
    EXPECT_NEAR(inf, -0.83 * 3500 * 0.6, 1e-9);
    // Summary row 5: the smallest of steel 1 and the beam's group steels.
    p.Normativa = 1;
    TensioniSezione(p, r, 5, 6, 5, inf, sup, true, 500, 1);
    EXPECT_NEAR(sup, 0.8 * 150000, 1e-9);
}

TEST_F(InviluppiTest, EnvelopesMergeValuesAndLimits) {
    // Two spans, one beam per span; sections on the inner support.
    p.NPref = 2;
    p.NAppoggi = 3;
    p.XAppoggio[1] = 0, p.XAppoggio[2] = 1000, p.XAppoggio[3] = 2000;
    DimensionaPuntiCampione(p, r);
    for (int b = 1; b <= 2; ++b) {
        r.NPuntiFase1[static_cast<std::size_t>(b)] = 2;
        r.XPuntiFase1[static_cast<std::size_t>(b)] = {0, 1000.0 * (b - 1), 1000.0 * b};
    }
    DimensionaCadute(p, r);
    DimensionaFase1(p, r);
    r.NPuntiFase2 = 5;
    r.XPuntiFase2 = {0, 0, 500, 1000, 1500, 2000};
    DimensionaFase2(p, r);
    p.TabellaAppoggiCalcolo[1][1] = 1, p.TabellaAppoggiCalcolo[1][2] = 3;
    p.TabellaAppoggiCalcolo[2][1] = 4, p.TabellaAppoggiCalcolo[2][2] = 5;
    p.CalcestruzzoPref.Rck = 45, p.CalcestruzzoGetto.Rck = 30;
    p.NGetti = 1;
    p.Normativa = 0;
    // Equal V+T maxima at sections 1 and 3 of span 1: the first keeps it.
    r.TaglioTorsioneFase2[5][1][2] = 0.5;
    r.TaglioTorsioneFase2[5][2][2] = 0.2;
    r.TaglioTorsioneFase2[5][3][2] = 0.5;
    r.TaglioTorsioneFase2[5][4][2] = 0.9;
    // Cast-part top fibre at t=inf: huge values are clipped in the scale.
    r.TensioniFase2[13][2][1] = 500;
    r.TensioniFase2[14][2][1] = -700;
    p.OpzioniVistaOutput.Diagrammi[4].TempoDiagramma = 12345;
    CalcolaInviluppi(programma, r, cat, inv);

    EXPECT_EQ(inv.NCampateInviluppo, 2);
    EXPECT_EQ(p.OpzioniVistaOutput.Diagrammi[4].TempoDiagramma, cat.TempiDiagramma[4].Codici[1]);
    // Kind 3: no instants, one position; span 1 has its max at x = 0, span 2 (from
    // section 4, the one past the support) at 1500 with 0.9 read at section 4.
    EXPECT_DOUBLE_EQ(inv.InviluppoMax[3][0][0][0], 1);  // the limit line reaches 1
    EXPECT_EQ(inv.AscisseInviluppoMax[3][1][0][0], 0);
    EXPECT_EQ(inv.AscisseInviluppoMax[3][2][0][0], 1500);
    EXPECT_EQ(inv.InviluppoMin[3][0][0][0], 0);
    // The concrete scale is clipped to 2 x the larger cube strength.
    EXPECT_DOUBLE_EQ(inv.ScalaDiagrammiMax[4], 90);
    EXPECT_DOUBLE_EQ(inv.ScalaDiagrammiMin[4], -90);
}

TEST_F(InviluppiTest, SectionOnAnInnerSupportLimitsTheSpanEndingThere) {
    p.NPref = 0;
    p.NAppoggi = 3;
    p.XAppoggio[1] = 0, p.XAppoggio[2] = 1000, p.XAppoggio[3] = 2000;
    DimensionaPuntiCampione(p, r);
    r.NPuntiFase2 = 3;
    r.XPuntiFase2 = {0, 0, 1000, 2000};
    DimensionaFase2(p, r);
    // An empty span 2 (last < first) for the values.
    p.TabellaAppoggiCalcolo[1][1] = 1, p.TabellaAppoggiCalcolo[1][2] = 3;
    p.TabellaAppoggiCalcolo[2][1] = 4, p.TabellaAppoggiCalcolo[2][2] = 3;
    r.InterfacciaGettiRis[8] = {0, 10, 50, 20};
    CalcolaInviluppi(programma, r, cat, inv);
    // Section 2 (x = 1000) counts for span 1, section 3 for span 2.
    EXPECT_DOUBLE_EQ(inv.InviluppoMax[8][0][0][0], 50);
    EXPECT_DOUBLE_EQ(inv.InviluppoMax[8][1][0][0], 20);
    EXPECT_DOUBLE_EQ(inv.InviluppoMin[8][1][0][0], -20);
    // A span that no second-phase section reaches keeps +-1e30 and leaves
    // the scale.
    r.NPuntiFase2 = 3;
    r.XPuntiFase2 = {0, 0, 500, 1000};
    DimensionaFase2(p, r);
    r.SpostamentiFase2[1] = {{}, {0, 0, 0, 0, 2}, {0, 0, 0, 0, 3}, {0, 0, 0, 0, 1}};
    r.SpostamentiFase2[2] = r.SpostamentiFase2[1];
    CalcolaInviluppi(programma, r, cat, inv);
    const int t = PosizioneTempo(cat, 7, 605) - 1;
    ASSERT_GE(t, 0);
    EXPECT_EQ(inv.InviluppoMax[7][1][static_cast<std::size_t>(t)][0], -1e30);
    EXPECT_EQ(inv.InviluppoMin[7][1][static_cast<std::size_t>(t)][0], 1e30);
    EXPECT_DOUBLE_EQ(inv.InviluppoMax[7][0][static_cast<std::size_t>(t)][0], 3);
    EXPECT_EQ(inv.AscisseInviluppoMax[7][1][static_cast<std::size_t>(t)][0], 500);
    EXPECT_DOUBLE_EQ(inv.ScalaDiagrammiMax[7], 3);
    EXPECT_DOUBLE_EQ(inv.ScalaDiagrammiMin[7], 0);
}

TEST_F(InviluppiTest, TenBeamsOnFewerSpansHaveAnElementEach) {
    p.NPref = 10;
    p.NAppoggi = 2;
    p.XAppoggio[1] = 0, p.XAppoggio[2] = 10000;
    DimensionaPuntiCampione(p, r);
    for (int b = 1; b <= 10; ++b) {
        p.NGruppiTrefoli[static_cast<std::size_t>(b)] = 1;
        r.NPuntiFase1[static_cast<std::size_t>(b)] = 2;
        r.XPuntiFase1[static_cast<std::size_t>(b)] = {0, 1000.0 * (b - 1) + 1, 1000.0 * b - 1};
    }
    DimensionaCadute(p, r);
    DimensionaFase1(p, r);
    r.TensioniFase1[9][10][1][0] = -3;
    r.TensioniFase1[10][10][1][0] = -4;
    CalcolaInviluppi(programma, r, cat, inv);
    ASSERT_EQ(inv.Elementi(), 10);
    const int t = PosizioneTempo(cat, 7, 0) - 1;
    ASSERT_GE(t, 0);
    EXPECT_DOUBLE_EQ(inv.InviluppoMax[7][9][static_cast<std::size_t>(t)][0], 0);
    EXPECT_DOUBLE_EQ(inv.InviluppoMin[7][9][static_cast<std::size_t>(t)][0], -4);
    EXPECT_EQ(inv.AscisseInviluppoMin[7][10][static_cast<std::size_t>(t)][0], 9001);
}

}  // namespace
}  // namespace kolv
