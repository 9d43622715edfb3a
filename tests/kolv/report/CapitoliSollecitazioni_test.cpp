// The force and stress tables of a check section, first and second phase,
// from a result store filled by hand: interpolation between the samples, the
// rows each case shows, and the marks of the values beyond their limits.
#include <gtest/gtest.h>

#include "foundation/Numeri.h"
#include "report_helpers.h"

namespace kolv {
namespace {

using prova::Righe;
using Righe_t = std::vector<std::vector<std::string>>;

using prova::F;

/// Samples 1 at x = 0 and 2 at x = 100; the section at x = 25.
constexpr double X1 = 0, X2 = 100, X = 25;
// At X = 25 the weight of the second sample is 25 / 100, a quarter: Lin(50, 150) gives 75 and
// Lin(-1000, -2000) gives -1250.
double Lin(double a, double b) { return a + (b - a) * (X - X1) / (X2 - X1); }

// GoogleTest builds a new fixture for each test, so a test may change the project and the results
// without putting them back.
class Sollecitazioni : public ::testing::Test {
protected:
    // The bench must stay declared before the two references below it: members are initialised in
    // declaration order, and both references are taken from it.
    prova::Banco b;
    ProgettoKOLV& p = b.p();
    RisultatiVerifiche& ris = b.calcolo->Verifiche;

    void SetUp() override {
        StatoKOLV& st = b.programma->stato;
        const char* istanti[] = {"taglio trefoli", "tesatura cavi", "sollevamento", "trasporto",
                                 "getto in opera", "postensione", "t=inf", "t=inf cavi"};
        // The instant names start at position 1, hence the shift: "taglio trefoli" goes to 1 and
        // "t=inf cavi" to 8.
        for (int i = 0; i < 8; ++i) st.NomiIstanti[std::size_t(i + 1)] = istanti[i];
        // The position in this list is the combination kind: 3 is "Rara", 4 "Frequente" and 5
        // "Quasi perm.". The same numbers index the combination counts in the later tests.
        st.NomiTipiComb = {"-", "SLU", "ECC", "Rara", "Frequente", "Quasi perm.", "SLV", "SLD", "GEO"};
        p.NPref = 1;
        // Phase 1 of beam 1, three samples (0 unused).
        for (auto& a : ris.SollecitazioniFase1) a.assign(2, std::vector<double>(3, 0.0));
        // The indices are quantity, beam, sample, then the field of the record. Two beam entries
        // make beam 1 valid, and three samples leave slot 0 unused.
        for (auto& a : ris.TensioniFase1) a.assign(2, std::vector<R6>(3, R6{}));
        // The steel tables have one more level, the group, between beam and sample; four entries
        // make groups 1 to 3 valid.
        for (auto& a : ris.TensioniAcciaiFase1) a.assign(2, std::vector<std::vector<R6>>(4, std::vector<R6>(3, R6{})));
        // The second-phase forces have no beam level: the sample follows the quantity directly.
        // The second-phase bar stresses below go by group and then sample.
        for (auto& a : ris.SollecitazioniFase2) a.assign(3, 0.0);
        for (auto& a : ris.TensioniFase2) a.assign(3, R5{});
        for (auto& a : ris.TensioniAcciaiFase2) a.assign(4, std::vector<R5>(3, R5{}));
        // Only entry 6 of this store is sized here, by beam, group and sample. A test that fills
        // another entry has to size it first.
        ris.TensioniAcciaiFase2Cavi[6].assign(2, std::vector<std::vector<R5>>(4, std::vector<R5>(3, R5{})));
    }
    /// One field of a record list at samples 1 and 2.
    template <class R>
    static void Campo(std::vector<R>& v, int campo, double a, double c) {
        // Passing the same value twice takes the interpolation out of the result, so a test can
        // then expect the value itself whatever the abscissa.
        v[1][std::size_t(campo)] = a;
        v[2][std::size_t(campo)] = c;
    }
};

TEST_F(Sollecitazioni, WithoutASideOnlyTheTwoCastRows) {
    p.NGruppiTrefoli[1] = 1;
    // The stored forces are not zero, so rows that show only the external moment prove that a
    // fifth argument of 0 drops the prestress columns, rather than printing empty forces in them.
    // The strand-cutting row goes too, although the beam has a strand group.
    ris.SollecitazioniFase1[7][1] = {0, -1000, -2000};
    ris.SollecitazioniFase1[10][1] = {0, -3000, -3000};
    CapitoloSollecitazioniFase1(*b.r, 1, 1, 2, 0, X1, X2, X);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"Sollecitazioni", "M{\\sub esterno}"}));
    EXPECT_EQ(righe[1], (std::vector<std::string>{"prima del getto in opera", "0.0"}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{"getto in opera", "0.0"}));

    prova::Banco c;
    // A second bench has a text of its own, so the rows counted below belong to the stress table
    // alone.
    c.CopiaDa(b);
    CapitoloTensioniClsFase1(*c.r, 1, 1, 2, 0, X1, X2, X);
    Righe_t tensioni = Righe(c.Testo());
    ASSERT_EQ(tensioni.size(), 3u);
    EXPECT_EQ(tensioni[1][0], "prima del getto in opera");
    EXPECT_EQ(tensioni[2][0], "getto in opera");
}

TEST_F(Sollecitazioni, StrandsWithoutTendonsGiveThreeRowsOfFourColumns) {
    p.NGruppiTrefoli[1] = 1;
    ris.SollecitazioniFase1[1][1] = {0, -1000, -2000};
    ris.SollecitazioniFase1[2][1] = {0, 400, 800};
    ris.SollecitazioniFase1[8][1] = {0, 100, 200};
    // The external moment of the rare combination at release: first-phase table block 3.
    auto& t = p.TabelleFase1Pref[1].Set1;
    // The table points lie at the same abscissae as the samples, so the external moment also
    // follows Lin: 50 and 150 give 75.0.
    t.NPunti = 2;
    t.X[1] = 0;
    t.X[2] = 100;
    t.Blocchi[3].Valori[1][1] = 50;
    t.Blocchi[3].Valori[1][2] = 150;
    CapitoloSollecitazioniFase1(*b.r, 1, 1, 2, 1, X1, X2, X);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"Sollecitazioni", "M{\\sub esterno}", "N{\\sub precomp.}",
                                                  "M{\\sub precomp.}"}));
    // Quantities 1 and 2 are the axial force and the moment at strand cutting: -1250.00 and 500.00
    // at the section. The moment has one decimal in the external column and two in the prestress
    // column.
    EXPECT_EQ(righe[1], (std::vector<std::string>{"taglio trefoli", F(Lin(50, 150), 1), F(Lin(-1000, -2000), 2),
                                                  F(Lin(400, 800), 2)}));
    EXPECT_EQ(righe[2][0], "prima del getto in opera");
    // The row before the cast takes its prestress moment from quantity 8: 100 and 200 give 125.00.
    EXPECT_EQ(righe[2][3], F(Lin(100, 200), 2));
    // The stress tables show the same three rows.
    prova::Banco c;
    c.CopiaDa(b);
    CapitoloTensioniClsFase1(*c.r, 1, 1, 2, 1, X1, X2, X);
    // Both stress chapters write into the same text, so the rows add up to twice a header and
    // three rows.
    CapitoloTensioniAcciaiFase1(*c.r, 1, 1, 2, 1, X1, X2, X, 0, 0);
    Righe_t tensioni = Righe(c.Testo());
    ASSERT_EQ(tensioni.size(), 8u);
    // t0 is the header row of each table: 0 for the concrete, 4 for the steels.
    for (std::size_t t0 : {0u, 4u}) {
        EXPECT_EQ(tensioni[t0 + 1][0], "taglio trefoli");
        EXPECT_EQ(tensioni[t0 + 2][0], "prima del getto in opera");
        EXPECT_EQ(tensioni[t0 + 3][0], "getto in opera");
    }
}

TEST_F(Sollecitazioni, HeaderWidthsOfThePreview) {
    // "esterno" shows 7 + 1 characters, "Sollecitazioni" 14 / 2 + 1: in the
    // 20-character preview columns the headers are padded to the rest. The
    // table's 36 + 3 x 20 characters fit the page's text at the 7 points of
    // an 8-point report font (at the default 9 they would not, and the
    // columns would give up blanks).
    p.NGruppiTrefoli[1] = 1;
    b.doc.IntestazioneRTF("", "", 1, 63, {"Arial", 8, 0});
    b.doc.TestoFissoRTF = true;
    CapitoloSollecitazioniFase1(*b.r, 1, 1, 2, 1, X1, X2, X);
    const std::string& t = b.Testo();
    // Finding 12 blanks but not 13 before the header fixes the padding at exactly 12; the first
    // search alone would also pass with more.
    EXPECT_NE(t.find(std::string(12, ' ') + "M{\\sub esterno}"), std::string::npos);
    EXPECT_EQ(t.find(std::string(13, ' ') + "M{\\sub esterno}"), std::string::npos);
    EXPECT_NE(t.find(std::string(12, ' ') + "N{\\sub precomp.}"), std::string::npos);
    EXPECT_EQ(t.find(std::string(13, ' ') + "N{\\sub precomp.}"), std::string::npos);
}

TEST_F(Sollecitazioni, BothStrandsAndTendonsLabelEachStressRowByItsField) {
    p.NGruppiTrefoli[1] = 1;
    p.NCaviA[1] = 1;
    CapitoloSollecitazioniFase1(*b.r, 1, 1, 2, 1, X1, X2, X);
    CapitoloTensioniClsFase1(*b.r, 1, 1, 2, 1, X1, X2, X);
    Righe_t righe = Righe(b.Testo());
    // The forces give a header and four rows, the stresses a header and only three, as the latter
    // have no row for tendon stressing. Row 5 is therefore the second header, and the stress rows
    // start at 6.
    ASSERT_EQ(righe.size(), 5u + 4u);
    EXPECT_EQ(righe[2][0], "tesatura cavi");
    EXPECT_EQ(righe[6][0], "taglio trefoli");
    EXPECT_EQ(righe[7][0], "prima del getto in opera");
    EXPECT_EQ(righe[8][0], "getto in opera");
}

TEST_F(Sollecitazioni, ConcreteMarksStrictlyAboveTheLimit) {
    Campo(ris.TensioniFase1[5][1], 3, 100, 100);  // equal to the limit
    Campo(ris.TensioniFase1[7][1], 3, 100, 104);  // above it
    // The replacement limit function also checks the arguments of every call it gets. These checks
    // alone would pass if it were never called; the mark expected below is what proves that the
    // limits are read.
    b.r->TensioniSezione = [](int tipo, int tempo, int riga, int, double, bool) {
        EXPECT_EQ(tipo, 4);
        EXPECT_EQ(tempo, 0);
        EXPECT_EQ(riga, 0);
        return LimitiTensione{100, -2000};
    };
    CapitoloTensioniClsFase1(*b.r, 1, 1, 2, 0, X1, X2, X);
    Righe_t righe = Righe(b.Testo());
    EXPECT_EQ(righe[0], (std::vector<std::string>{"Tensioni sul calcestruzzo",
                                                  suite::SimboliRTF("s", "e,max"), " ",
                                                  suite::SimboliRTF("s", "i,max"), " "}));
    // The first stress is 100.00 against a limit of 100 and stays unmarked; the second is 101.00
    // and gets the asterisk. An unmarked value of the concrete table holds one blank, while in the
    // steel tables the mark is an empty string.
    EXPECT_EQ(righe[1], (std::vector<std::string>{"prima del getto in opera", "100.00", " ", F(Lin(100, 104), 2), "*"}));
}

TEST_F(Sollecitazioni, FirstPhaseSteelMaximaMinimaAndTheirMarks) {
    p.NGruppiTrefoli[1] = 2;
    p.NBarreLongPref[1] = 2;
    p.BarraLongPref[1][1].Description = "inferiori";
    p.BarraLongPref[1][2].Description = "superiori";
    // In this store quantity 3 holds the strand stresses, 1 the bar maxima and 2 the bar minima.
    // Field 3 feeds the row before the cast.
    Campo(ris.TensioniAcciaiFase1[3][1][1], 3, 120000, 120000);
    Campo(ris.TensioniAcciaiFase1[3][1][2], 3, 130000, 130000);
    Campo(ris.TensioniAcciaiFase1[1][1][1], 3, 500, 500);  // bar 1 max
    Campo(ris.TensioniAcciaiFase1[2][1][1], 3, 300, 300);  // bar 1 min
    Campo(ris.TensioniAcciaiFase1[1][1][2], 3, 800, 800);
    Campo(ris.TensioniAcciaiFase1[2][1][2], 3, -100, -100);
    // The row number tells the steels apart: bar groups stay below 100 and strand group 2 is 102.
    // With -1e30 as lower limit, no stress used here can fall below it.
    b.r->TensioniSezione = [](int tipo, int, int riga, int, double, bool) {
        if (tipo == 5 && riga == 102) return LimitiTensione{125000, -1e30};
        if (tipo == 5 && riga < 100) return LimitiTensione{400, -1e30};
        return LimitiTensione{};
    };
    // The last argument follows the beam's number of bar groups: 2 here, 1 in the next test and 0
    // for the beam without bars.
    CapitoloTensioniAcciaiFase1(*b.r, 1, 1, 2, 0, X1, X2, X, 0, 2);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 3u);
    // Field 3: the strands' largest stress, beyond group 2's limit; bar
    // maximum 800 of group 2 marked; minimum -100 of group 2, under the
    // limit: not marked (the limit of group 1 marked nothing either).
    EXPECT_EQ(righe[1], (std::vector<std::string>{"prima del getto in opera", "130000.00", "*", "800.00", "*",
                                                  "superiori", "-100.00", "", "superiori"}));
    // A beam without bars: 0 and empty positions.
    prova::Banco c;
    c.CopiaDa(b);
    c.p().NBarreLongPref[1] = 0;
    // This bench gets the results and the state, but the test assigns it no limit function;
    // 130000.00, marked above, is expected without a mark.
    c.calcolo->Verifiche = ris;
    c.programma->stato = b.programma->stato;
    CapitoloTensioniAcciaiFase1(*c.r, 1, 1, 2, 0, X1, X2, X, 0, 0);
    EXPECT_EQ(Righe(c.Testo())[1], (std::vector<std::string>{"prima del getto in opera", "130000.00", "", "0.00", "",
                                                             "", "0.00", "", ""}));
}

TEST_F(Sollecitazioni, FirstPhaseMinimumMarkedOnlyAboveTheTensionLimit) {
    p.NBarreLongPref[1] = 1;
    Campo(ris.TensioniAcciaiFase1[1][1][1], 4, 600, 600);
    Campo(ris.TensioniAcciaiFase1[2][1][1], 4, 450, 450);
    b.r->TensioniSezione = [](int, int, int, int, double, bool) { return LimitiTensione{400, -500}; };
    CapitoloTensioniAcciaiFase1(*b.r, 1, 1, 2, 0, X1, X2, X, 0, 1);
    Righe_t righe = Righe(b.Testo());
    // Column 7 is the mark of the minimum, after the label, the strand stress, the maximum with
    // its mark and position, and the minimum itself. Here 450 exceeds 400. Row 2 is the cast,
    // which reads field 4.
    EXPECT_EQ(righe[2][7], "*");
    prova::Banco c;
    c.CopiaDa(b);
    c.calcolo->Verifiche.TensioniAcciaiFase1[2][1][1][1][4] = -600;
    c.calcolo->Verifiche.TensioniAcciaiFase1[2][1][1][2][4] = -600;
    c.r->TensioniSezione = b.r->TensioniSezione;
    CapitoloTensioniAcciaiFase1(*c.r, 1, 1, 2, 0, X1, X2, X, 0, 1);
    EXPECT_EQ(Righe(c.Testo())[2][7], "");  // below the compression limit: not a tension mark
}

TEST_F(Sollecitazioni, SecondPhaseForcesOnlyWithTendonsOrARestraintChange) {
    // With neither condition set the chapter writes nothing, not even its title, so the same bench
    // can serve again for the full table.
    CapitoloSollecitazioniFase2(*b.r, 1, 2, X1, X2, X);
    EXPECT_EQ(b.Testo(), "");
    ris.NTempiRelazione = true;
    p.NCaviB = 1;
    // The quantities run backwards against the columns: 18 is the axial force and 17 the moment of
    // the restraint change, giving 12.5 and 35.00. Quantity 16 is the deflection of the
    // post-tensioning row, 0.5000.
    ris.SollecitazioniFase2[18] = {0, 10, 20};
    ris.SollecitazioniFase2[17] = {0, 30, 50};
    ris.SollecitazioniFase2[16] = {0, 0.4, 0.8};
    CapitoloSollecitazioniFase2(*b.r, 1, 2, X1, X2, X);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"", "N", "M", "V", "freccia"}));
    EXPECT_EQ(righe[1], (std::vector<std::string>{"cambio vincoli", F(Lin(10, 20), 1), F(Lin(30, 50), 2), "0.0",
                                                  "0.0000"}));
    EXPECT_EQ(righe[2][0], "postensione");
    EXPECT_EQ(righe[2][4], F(Lin(0.4, 0.8), 4));
    EXPECT_NE(b.Testo().find("Sollecitazioni e frecce :}"), std::string::npos);
}

TEST_F(Sollecitazioni, PostTensioningStressesMarkedBeyondEitherLimit) {
    Campo(ris.TensioniFase2[9], 0, -50, -50);
    Campo(ris.TensioniFase2[11], 0, 10, 10);
    Campo(ris.TensioniFase2[13], 0, -5, -5);
    b.r->TensioniSezione = [](int tipo, int tempo, int riga, int, double, bool) {
        EXPECT_EQ(tipo, 4);
        EXPECT_EQ(tempo, 5);
        // Only row 1, the precast beam, gets limits: -50 is below -40 and 10 is above 5, so each
        // side of the range is crossed once. The cast row keeps the default limits and no marks.
        return riga == 1 ? LimitiTensione{5, -40} : LimitiTensione{};
    };
    p.NCaviB = 1;
    CapitoloTensioniClsPostensione(*b.r, 1, 1, 1, 2, X1, X2, X);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[1], (std::vector<std::string>{"trave prefabbricata", "-50.00", "*", "10.00", "*"}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{"getto in opera", "-5.00", " ", "0.00", " "}));
    EXPECT_NE(b.Testo().find("Tensioni sul calcestruzzo dopo 28gg dal getto + applicazione della postensione :}"),
              std::string::npos);
    prova::Banco c;
    // Neither part is requested and no tendons are set: the chapter leaves the text empty, title
    // included.
    CapitoloTensioniClsPostensione(*c.r, 0, 0, 1, 2, X1, X2, X);
    EXPECT_EQ(c.Testo(), "");
}

TEST_F(Sollecitazioni, StagesShownByTendonsRestraintsAndCombinations) {
    ConteggioCombinazioni conteggi{};
    CapitoloTensioniClsFase2(*b.r, 1, 0, 1, 2, X1, X2, X, conteggi);
    Righe_t righe = Righe(b.Testo());
    // With all counts at zero, and neither tendons nor a restraint change, the long-term stage
    // without loads is still shown.
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[1][0], "t=inf-senza carichi");

    prova::Banco c;
    c.CopiaDa(b);
    // A count only decides whether the stage appears: two rare combinations still add a single
    // row.
    conteggi[3] = 2;
    CapitoloTensioniClsFase2(*c.r, 1, 0, 1, 2, X1, X2, X, conteggi);
    righe = Righe(c.Testo());
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[2][0], "t=inf-Rara");
}

TEST_F(Sollecitazioni, AllFiveStagesOfBothParts) {
    p.NCaviB = 1;
    // With an empty name the table title falls back to the beam's number, "trave 1".
    p.NomePref[1] = "";
    ConteggioCombinazioni conteggi{};
    conteggi[3] = conteggi[4] = conteggi[5] = 1;
    // Each value encodes its source, quantity times ten plus stage: 92 can only come from quantity
    // 9 at stage 2, and 164 from quantity 16 at stage 4. A swapped column or stage therefore shows
    // up in the text.
    for (int m = 9; m <= 16; ++m)
        for (int st = 0; st < 5; ++st) Campo(ris.TensioniFase2[std::size_t(m)], st, m * 10 + st, m * 10 + st);
    b.r->TensioniSezione = [](int, int tempo, int riga, int, double, bool) {
        // Stage 2 of the precast beam: maxima marked above 100, minima below 110.
        return tempo == 603 && riga == 1 ? LimitiTensione{100, 110} : LimitiTensione{};
    };
    CapitoloTensioniClsFase2(*b.r, 1, 1, 1, 2, X1, X2, X, conteggi);
    Righe_t righe = Righe(b.Testo());
    // Two tables of a header and five stages each; the second header is row 6, so the rows of the
    // cast part start at 7.
    ASSERT_EQ(righe.size(), 12u);
    const std::vector<std::string> etichette{"postensione", "t=inf-senza carichi", "t=inf-Rara", "t=inf-Frequente",
                                             "t=inf-Quasi perm."};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(righe[i + 1][0], etichette[i]);
        EXPECT_EQ(righe[i + 7][0], etichette[i]);
    }
    // Maxima and minima alternate. Against 100 and 110, the maximum 92 passes and 112 is marked,
    // while the minimum 102 is marked and 122 passes.
    EXPECT_EQ(righe[3], (std::vector<std::string>{"t=inf-Rara", "92.00", " ", "102.00", "*", "112.00", "*", "122.00",
                                                  " "}));
    EXPECT_EQ(righe[11][7], "164.00");
    EXPECT_NE(b.Testo().find("Tensioni sul cls - trave 1 :}"), std::string::npos);
    EXPECT_NE(b.Testo().find("Tensioni sul cls - getto in opera :}"), std::string::npos);
}

TEST_F(Sollecitazioni, SecondPhaseSteelByStage) {
    p.NGruppiTrefoli[1] = 1;
    p.NBarreLongPref[1] = 1;
    p.BarraLongPref[1][1].Description = "correnti";
    p.BarraLongGetto[2].Description = "soletta";
    ConteggioCombinazioni conteggi{};
    conteggi[3] = 1;
    // The strand stresses of beam 1, group 1: field 1 is the stage without loads and field 2 the
    // rare one.
    auto& cavi = ris.TensioniAcciaiFase2Cavi[6][1][1];
    Campo(cavi, 1, 110000, 110000);
    Campo(cavi, 2, 105000, 105000);
    // Quantities 1 and 2 are the maxima and minima of the precast beam's bars, 3 and 4 those of
    // the cast part's bars, each by its own group number.
    Campo(ris.TensioniAcciaiFase2[1][1], 2, 2000, 2000);
    Campo(ris.TensioniAcciaiFase2[2][1], 2, 1000, 1000);
    Campo(ris.TensioniAcciaiFase2[3][2], 2, 3000, 3000);
    Campo(ris.TensioniAcciaiFase2[4][2], 2, -500, -500);
    b.r->TensioniSezione = [](int, int tempo, int riga, int, double, bool) {
        // Row 202 stands for bar group 2 of the cast part, so only its 3000 meets the limit of
        // 2500.
        return tempo == 603 && riga == 202 ? LimitiTensione{2500, -1e30} : LimitiTensione{};
    };
    // The bar list starts at position 1. A positive entry is a group of the precast beam and a
    // negative one a group of the cast part: 1 is "correnti", -2 is "soletta".
    CapitoloTensioniAcciaiFase2(*b.r, 1, 2, {0, 1, -2}, 1, 2, X1, X2, X, conteggi);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 3u);
    // At this stage both groups are at zero; on a tie the first group of the list gives the
    // position.
    EXPECT_EQ(righe[1], (std::vector<std::string>{"t=inf-senza carichi", "110000.00", "", "0.00", "", "correnti",
                                                  "0.00", "", "correnti"}));
    // The extremes are taken over both parts: 3000 beats 2000 and -500 is below 1000, so "soletta"
    // is named twice.
    EXPECT_EQ(righe[2], (std::vector<std::string>{"t=inf-Rara", "105000.00", "", "3000.00", "*", "soletta",
                                                  "-500.00", "", "soletta"}));
    // No bars: 0 and empty positions.
    prova::Banco c;
    c.CopiaDa(b);
    CapitoloTensioniAcciaiFase2(*c.r, 0, 0, {0}, 1, 2, X1, X2, X, conteggi);
    EXPECT_EQ(Righe(c.Testo())[2], (std::vector<std::string>{"t=inf-Rara", "0.00", "", "0.00", "", "", "0.00", "", ""}));
}

TEST_F(Sollecitazioni, AStoreThatDoesNotFitIsRefused) {
    p.NGruppiTrefoli[1] = 3;  // the store holds groups 1..3 only as empty records
    // Only groups 0 and 1 remain while the project declares three, so reading group 2 must throw
    // instead of running past the end.
    ris.TensioniAcciaiFase1[3][1].resize(2);
    EXPECT_THROW(CapitoloTensioniAcciaiFase1(*b.r, 1, 1, 2, 0, X1, X2, X, 0, 0), std::out_of_range);
    // Without this flag the chapter would end before reading any sample, as it has no tendons
    // here, and nothing would be thrown. Sample 5 lies beyond the stored 0 to 2.
    ris.NTempiRelazione = true;
    EXPECT_THROW(CapitoloSollecitazioniFase2(*b.r, 1, 5, X1, X2, X), std::out_of_range);
}

}  // namespace
}  // namespace kolv
