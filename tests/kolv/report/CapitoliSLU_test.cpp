// The ultimate-limit-state chapters of a section (bending, shear, torsion,
// shear with torsion) over a store and first-phase tables filled by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/Numeri.h"
#include "report_helpers.h"
#include "tests/kolv/engine/prima_fase_helpers.h"

namespace kolv {
namespace {

using prova::Righe;
using Righe_t = std::vector<std::vector<std::string>>;

using prova::F;

/// One beam over 0..100 with first- and second-phase samples at 0 and 100.
class SLU : public ::testing::Test {
protected:
    // Must stay the first member: p and ris below are references into this bench, and members are
    // initialised in declaration order. A test that needs a second run makes another Banco, so
    // that each Testo() holds the output of one chapter call.
    prova::Banco b;
    ProgettoKOLV& p = b.p();
    RisultatiVerifiche& ris = b.calcolo->Verifiche;

    // Indices count from 1 throughout, so a table for one beam has 2 entries and one for two
    // samples has 3, with entry 0 unused. All resistances and forces start at 0, and a test sets
    // just the values its chapter should read.
    void SetUp() override {
        // The expected texts are compared as strings such as "500.00", so the decimals of the
        // forces have to be fixed here.
        b.programma->impostazioni.OpzioniMiscellanea.DecimaliForze = 2;
        p.NPref = 1;
        p.NTrattiPref[1] = 1;
        p.XTrattoPref[1][1] = {0, 100};
        p.LunghezzaPref[1] = 100;
        // Just X[2] is given a value; X[1] keeps its initial one, which stands for the sample at
        // 0. The sample abscissas below are filled in the same way.
        auto& t = p.TabelleFase1Pref[1].Set1;
        t.NPunti = 2;
        t.X[2] = 100;
        p.NPuntiCampione = 2;
        p.XPuntoCampione[2] = 100;
        ris.NPuntiFase1 = {0, 2};
        ris.XPuntiFase1 = {{}, {0, 0, 100}};
        ris.NPuntiFase2 = 2;
        ris.XPuntiFase2 = {0, 0, 100};
        // First-phase tables go by quantity, beam, sample and then slot. The second-phase ones
        // further down have no beam index: quantity, sample, slot.
        for (auto& a : ris.FlessioneSLUFase1) a.assign(2, std::vector<R4>(3, R4{}));
        // Here a group index comes between beam and sample. Size 3 leaves room for groups 1 and 2;
        // a test with more steel has to enlarge both this table and ValoriFase1Punti.
        ris.FlessioneSLUFase1_13.assign(2, std::vector<std::vector<R3>>(3, std::vector<R3>(3, R3{})));
        for (auto& a : ris.ValoriFase1Punti) a.assign(2, std::vector<std::vector<double>>(3, std::vector<double>(3)));
        for (auto& a : ris.TaglioSLUFase1) a.assign(2, std::vector<R4>(3, R4{}));
        for (auto& a : ris.TaglioTorsioneFase2) a.assign(3, R3{});
        ris.TaglioTorsioneFase2_37.assign(3, 0);
        ris.FlessioneSLUFase2_3.assign(3, 0);
        for (auto& a : ris.SollecitazioniFase2) a.assign(3, 0.0);
    }
    /// The envelope of the ultimate combinations of quantity q (1 moment, 2
    /// shear, 3 torque) at the cast: the two first-phase blocks, constant.
    void Inviluppo(int voce, double a, double c) {
        // Block 4 takes a and block 5 takes c, at both points, so the abscissa has no effect on
        // the envelope. The chapters take maximum and minimum from the pair: (400, -600) gives a
        // maximum moment of 400 and a minimum of -600. Equal positive values leave no negative
        // side to check.
        auto& t = p.TabelleFase1Pref[1].Set1;
        for (int punto : {1, 2}) {
            t.Blocchi[4].Valori[std::size_t(voce)][std::size_t(punto)] = a;
            t.Blocchi[5].Valori[std::size_t(voce)][std::size_t(punto)] = c;
        }
    }
    // Gives one slot the same value at every sample from 1 on, so interpolation returns that value
    // at any abscissa. The vector must already have its final size, since nothing is added to it
    // here.
    template <class R>
    static void Costante(std::vector<R>& v, int slot, double valore) {
        for (std::size_t i = 1; i < v.size(); ++i) v[i][std::size_t(slot)] = valore;
    }
    // Splits the text at each CR LF and drops the separators. A last piece without a terminator is
    // still returned, because j then becomes the text's length and the step of 2 ends the loop. A
    // text that ends in CR LF gives no empty last line.
    std::vector<std::string> Linee() const {
        std::vector<std::string> l;
        const std::string& t = b.Testo();
        for (std::size_t i = 0, j; i < t.size(); i = j + 2) {
            j = t.find("\r\n", i);
            if (j == std::string::npos) j = t.size();
            l.push_back(t.substr(i, j - i));
        }
        return l;
    }
};

// The blocks are left at their initial zeros. The whole text is compared, so a table or a check
// line printed beside the message would fail the test.
TEST_F(SLU, ZeroEnvelopeWritesOnlyItsLine) {
    CapitoloFlessioneSLU(*b.r, 4, 50);
    EXPECT_EQ(b.Testo(), "<sollecitazioni flettenti nulle>\\par\r\n\\par\r\n");
}

// Demand and resistance are both 500, and the line still prints "<" with a ratio of 1.000: a
// moment equal to its resistance passes. Shear and torsion treat equality the other way, as their
// tests show.
TEST_F(SLU, BendingCheckAcceptsEquality) {
    Inviluppo(1, 500, 500);
    Costante(ris.FlessioneSLUFase1[1][1], 2, 500);   // M_Rd+
    Costante(ris.FlessioneSLUFase1[7][1], 2, -800);  // M_Rd-
    Costante(ris.FlessioneSLUFase1[2][1], 2, 12.5);  // neutral axis
    p.NGruppiTrefoli[1] = 1;
    // x = 25 is a quarter of the way from sample 1 to sample 2, so the height is 4 + 0.25 x 2 =
    // 4.50 and the prestrain 0.004 + 0.25 x 0.002 = 0.00450.
    ris.ValoriFase1Punti[5][1][1] = {0, 4, 6};
    ris.FlessioneSLUFase1_13[1][1][1][2] = 0.004;
    ris.FlessioneSLUFase1_13[1][1][2][2] = 0.006;
    CapitoloFlessioneSLU(*b.r, 4, 25);
    const auto l = Linee();
    // One group: no "gruppo"; ordinate and prestrain interpolated at x = 25.
    EXPECT_EQ(l[0], "Presollecitazione armature pretese : " + suite::SimboliRTF("e", "sp,z=4.50") + "=0.00450\\par");
    EXPECT_NE(b.Testo().find("M{\\sub d,max} = 500.00  < 500.00  K{\\sub r}=1.000\\par"), std::string::npos);
    // Both envelope values are positive, so there is no minimum line, though the table still
    // prints its (-) row with the resistance of -800.
    EXPECT_EQ(b.Testo().find("M{\\sub d,min}"), std::string::npos);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[1][0], "(+)");
    EXPECT_EQ(righe[1][1], "12.50");
    EXPECT_EQ(righe[2][2], "-800.00");
}

// The ratio is resistance over demand: 500 / 400 = 1.250 on the positive side and -600 / -600 =
// 1.000 on the negative one. With two groups each prestrain line carries its group number, which a
// single group does not get.
TEST_F(SLU, BendingRatioAndNegativeMoments) {
    Inviluppo(1, 400, -600);
    Costante(ris.FlessioneSLUFase1[1][1], 2, 500);
    Costante(ris.FlessioneSLUFase1[7][1], 2, -600);
    p.NGruppiTrefoli[1] = 2;
    ris.ValoriFase1Punti[5][1][1] = {0, 4, 6};
    ris.ValoriFase1Punti[5][1][2] = {0, 8, 8};
    CapitoloFlessioneSLU(*b.r, 4, 25);
    const std::string& t = b.Testo();
    EXPECT_NE(t.find("M{\\sub d,max} = 400.00  < 500.00  K{\\sub r}=" + F(500.0 / 400, 3) + "\\par"), std::string::npos);
    EXPECT_NE(t.find("K{\\sub r}=1.250"), std::string::npos);
    EXPECT_NE(t.find("M{\\sub d,min} = -600.00  > -600.00  K{\\sub r}=1.000\\par"), std::string::npos);
    EXPECT_NE(t.find("Presollecitazione armature pretese gruppo 1: "), std::string::npos);
    EXPECT_NE(t.find("Presollecitazione armature pretese gruppo 2: "), std::string::npos);

    // The copy keeps the resistances and changes just the negative moment, at both points so that
    // the envelope stays constant. -700 lies beyond -600, and the line then prints the failure
    // text where the ratio stood.
    prova::Banco c;
    c.CopiaDa(b);
    c.p().TabelleFase1Pref[1].Set1.Blocchi[5].Valori[1][1] = -700;
    c.p().TabelleFase1Pref[1].Set1.Blocchi[5].Valori[1][2] = -700;
    CapitoloFlessioneSLU(*c.r, 4, 25);
    EXPECT_NE(c.Testo().find("M{\\sub d,min} = -700.00  < -600.00 * verifica non soddisfatta\\par"), std::string::npos);
}

// The samples hold 300 and 900, so a wrong interval or a stray interpolation at x = 0 would show
// up as another number. The abscissa equal to the first sample has to give that sample's own
// value.
TEST_F(SLU, AbscissaOnTheFirstSampleReadsIt) {
    Inviluppo(1, 100, 100);
    ris.FlessioneSLUFase1[1][1][1][2] = 300;
    ris.FlessioneSLUFase1[1][1][2][2] = 900;
    CapitoloFlessioneSLU(*b.r, 4, 0);
    EXPECT_EQ(Righe(b.Testo())[1][2], "300.00");
}

// Each row takes the slot whose resisting moment is smaller in size. For (+) that is slot 0, as
// 450 < 500; for (-) it is slot 2, as 500 < 550. The other cells of the row must come from the
// same slot, so that they belong to the moment printed beside them.
TEST_F(SLU, AxialForceOptionChoosesTheSlotOfEachRow) {
    Inviluppo(1, 100, -100);
    p.SituazioniAttive[SforzoNormaleSLU] = true;
    // Positive: slot 0 smaller than slot 2; negative: slot 0 more negative.
    Costante(ris.TaglioTorsioneFase2[1], 2, 500);
    Costante(ris.TaglioTorsioneFase2[1], 0, 450);
    Costante(ris.TaglioTorsioneFase2[2], 2, -500);
    Costante(ris.TaglioTorsioneFase2[2], 0, -550);
    // Each value encodes its origin: the whole part is the quantity and the fraction the slot (.25
    // for 0, .50 for 1, .75 for 2). A cell of 8.25 thus proves quantity 8 read from slot 0.
    for (int m : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
        Costante(ris.TaglioTorsioneFase2[std::size_t(m)], 0, m + 0.25);
        Costante(ris.TaglioTorsioneFase2[std::size_t(m)], 1, m + 0.5);
        Costante(ris.TaglioTorsioneFase2[std::size_t(m)], 2, m + 0.75);
    }
    CapitoloFlessioneSLU(*b.r, 6, 50);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[1], (std::vector<std::string>{"(+)", "6.25", "450.00", "7.25000", "8.25", "9.25000", "10.25"}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{"(-)", "11.75", "-500.00", "12.75000", "13.75", "14.75000", "15.75"}));
    // Instant 5 reads slot 1 whatever the option.
    prova::Banco c;
    c.CopiaDa(b);
    Costante(c.calcolo->Verifiche.TaglioTorsioneFase2[1], 1, 480);
    Costante(c.calcolo->Verifiche.TaglioTorsioneFase2[2], 1, -480);
    CapitoloFlessioneSLU(*c.r, 5, 50);
    Righe_t cinque = Righe(c.Testo());
    EXPECT_EQ(cinque[1][2], "480.00");
    EXPECT_EQ(cinque[1][1], "6.50");
}

// At x = 50 the prestrain is the mean of 0.005 and 0.007, so 0.00600, while the constant values
// come back unchanged. The six rows are the three of this table followed by the three of the
// bending table. The group is given no description here, and its row carries a general name.
TEST_F(SLU, SecondPhasePrestressTable) {
    Inviluppo(1, 100, 100);
    p.NGruppiTrefoli[1] = 1;
    ris.FlessioneSLUFase2Cavi[1].assign(2, std::vector<std::vector<double>>(2, {0, 5, 5}));
    ris.FlessioneSLUFase2Cavi[7].assign(2, std::vector<std::vector<double>>(2, {0, 0.005, 0.007}));
    ris.FlessioneSLUFase2_3 = {0, 1, 1};
    ris.FlessioneSLUFase2CaviB[2].assign(2, {0, 90, 90});
    ris.FlessioneSLUFase2CaviB[8].assign(2, {0, 0.003, 0.003});
    CapitoloFlessioneSLU(*b.r, 6, 50);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"", "Z cavo risult.", suite::SimboliRTF("De", "sp")}));
    EXPECT_EQ(righe[1], (std::vector<std::string>{"Armature pretese", "5.00", "0.00600"}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{"Armature postese", "90.00", "0.00300"}));
}

// Two beams butting at 100: the engine takes the section there as the first
// beam's end and stores that beam's steel at the joint's sample, the second
// beam's entries staying 0. The table reads the beam the engine took.
TEST_F(SLU, AtAButtJointThePrestressTableReadsTheBeamTheEngineTook) {
    Inviluppo(1, 100, 100);
    // The second beam starts as a copy of the first, taken after SetUp has filled the tables, so
    // both have the same envelope and the joint adds no jump in the moments.
    p.NPref = 2;
    p.TabelleFase1Pref[2] = p.TabelleFase1Pref[1];
    p.NPuntiCampione = 3;
    p.XPuntoCampione[3] = 200;
    for (int t = 1; t <= 2; ++t) {
        p.NTrattiPref[std::size_t(t)] = 1;
        // Segments are measured from the beam's own start, so both beams have 0..100; XInizioPref
        // places the second one at 100 along the whole line.
        p.XTrattoPref[std::size_t(t)][1] = {0, 100};
        p.XInizioPref[std::size_t(t)] = 100 * (t - 1);
        p.LunghezzaPref[std::size_t(t)] = 100;
        p.NGruppiTrefoli[std::size_t(t)] = 1;
        p.GruppoTrefoli[std::size_t(t)][1].Description = "trefoli " + std::to_string(t);
    }
    // A third sample at 200 means every second-phase table that is read by sample must grow to 4
    // entries, with index 0 still unused. The first-phase tables stay as they were, since the
    // chapter is called at instant 6.
    ris.NPuntiFase2 = 3;
    ris.XPuntiFase2 = {0, 0, 100, 200};
    for (auto& a : ris.TaglioTorsioneFase2) a.assign(4, R3{});
    ris.TaglioTorsioneFase2_37.assign(4, 0);
    for (auto& a : ris.SollecitazioniFase2) a.assign(4, 0.0);
    // Beam 1 up to the joint, beam 2 after it; the joint is beam 1's.
    const double z[3][4] = {{}, {0, 5, 6, 0}, {0, 0, 0, 7}}, e[3][4] = {{}, {0, 0.005, 0.004, 0}, {0, 0, 0, 0.003}};
    for (int v : {1, 7}) ris.FlessioneSLUFase2Cavi[std::size_t(v)].assign(3, std::vector<std::vector<double>>(2));
    for (std::size_t t = 1; t <= 2; ++t) {
        ris.FlessioneSLUFase2Cavi[1][t][1].assign(std::begin(z[t]), std::end(z[t]));
        ris.FlessioneSLUFase2Cavi[7][t][1].assign(std::begin(e[t]), std::end(e[t]));
    }
    ris.FlessioneSLUFase2_3 = {0, 1, 1, 1};
    ris.FlessioneSLUFase2CaviB[2].assign(2, {0, 90, 80, 90});
    ris.FlessioneSLUFase2CaviB[8].assign(2, {0, 0.003, 0.002, 0.003});
    struct Caso {
        double x;
        std::vector<std::string> trefoli, cavo;
    };
    // At 100 the joint's sample is read directly from beam 1: 6.00 and 0.00400. At 50 beam 1 gives
    // (5 + 6) / 2 = 5.50. At 150 beam 2 is interpolated from its 0 at the joint to 7 at 200, hence
    // 3.50, and 0.00150 from 0.003. The tendon has no beam index and gives (80 + 90) / 2 = 85.00
    // on both sides.
    const Caso casi[] = {
        {100, {"trefoli 1", "6.00", "0.00400"}, {"Armature postese", "80.00", "0.00200"}},
        {50, {"trefoli 1", "5.50", "0.00450"}, {"Armature postese", "85.00", "0.00250"}},
        {150, {"trefoli 2", "3.50", "0.00150"}, {"Armature postese", "85.00", "0.00250"}},
    };
    for (const Caso& c : casi) {
        prova::Banco d;
        d.CopiaDa(b);
        CapitoloFlessioneSLU(*d.r, 6, c.x);
        Righe_t righe = Righe(d.Testo());
        // The rows are indexed just below, so a short table has to stop the test here; the
        // abscissa in the message tells which case failed.
        ASSERT_GE(righe.size(), 3u) << c.x;
        EXPECT_EQ(righe[1], c.trefoli) << c.x;
        EXPECT_EQ(righe[2], c.cavo) << c.x;
    }
}

// A section that holds no steel of a group or tendon (a joint past the
// beam's strands): the engine stores neither height nor prestrain for it
// there, and the chapter prints no row for it, in either phase; the steel
// the section holds keeps its row, a row between a sample with steel and one
// without included.
TEST_F(SLU, SteelNotInTheSectionHasNoRow) {
    // The same steel is described twice, in the first-phase tables and in the second-phase ones,
    // so that one list of cases can check both phases.
    Inviluppo(1, 100, 100);
    p.NGruppiTrefoli[1] = 2;
    p.GruppoTrefoli[1][1].Description = "trefoli A";
    p.GruppoTrefoli[1][2].Description = "trefoli B";
    // The beam's tendons follow its strand groups in the steel index: with two groups, tendon 1 is
    // entry 3. That is why the tables below are sized to 4.
    p.NCaviA[1] = 1;
    for (auto& a : ris.ValoriFase1Punti) a.assign(2, std::vector<std::vector<double>>(4, std::vector<double>(3)));
    ris.FlessioneSLUFase1_13.assign(2, std::vector<std::vector<R3>>(4, std::vector<R3>(3, R3{})));
    // Group 1 everywhere, group 2 at the first sample only, the tendon nowhere.
    ris.ValoriFase1Punti[5][1][1] = {0, 5, 5};
    ris.FlessioneSLUFase1_13[1][1][1][2] = ris.FlessioneSLUFase1_13[1][1][2][2] = 0.006;
    // Group 2 goes from 8 at sample 1 to 0 at sample 2. At x = 50 the interpolated height is 4,
    // not 0, and its row stays; at x = 100 the value is exactly 0 and the row goes.
    ris.ValoriFase1Punti[5][1][2] = {0, 8, 0};
    ris.FlessioneSLUFase1_13[1][2][1][2] = 0.004;
    for (int v : {1, 7}) ris.FlessioneSLUFase2Cavi[std::size_t(v)].assign(2, std::vector<std::vector<double>>(4));
    ris.FlessioneSLUFase2Cavi[1][1][1] = {0, 5, 5};
    ris.FlessioneSLUFase2Cavi[7][1][1] = {0, 0.005, 0.005};
    ris.FlessioneSLUFase2Cavi[1][1][2] = {0, 8, 0};
    ris.FlessioneSLUFase2Cavi[7][1][2] = {0, 0.004, 0};
    ris.FlessioneSLUFase2Cavi[1][1][3] = {0, 0, 0};
    ris.FlessioneSLUFase2Cavi[7][1][3] = {0, 0, 0};
    struct Caso {
        double x;
        bool secondo;  ///< group 2 in the section there
    };
    for (const Caso& c : {Caso{100, false}, Caso{50, true}, Caso{0, true}}) {
        SCOPED_TRACE(c.x);
        prova::Banco uno;
        uno.CopiaDa(b);
        CapitoloFlessioneSLU(*uno.r, 4, c.x);
        const std::string& t = uno.Testo();
        EXPECT_NE(t.find("Presollecitazione armature pretese gruppo 1: "), std::string::npos);
        // Comparing the two booleans checks both directions: the line must be there when the
        // section holds group 2 and must be missing when it does not.
        EXPECT_EQ(t.find("Presollecitazione armature pretese gruppo 2: ") != std::string::npos, c.secondo);
        EXPECT_EQ(t.find("Presollecitazione cavo posteso"), std::string::npos);

        prova::Banco due;
        due.CopiaDa(b);
        CapitoloFlessioneSLU(*due.r, 6, c.x);
        const Righe_t righe = Righe(due.Testo());
        std::vector<std::string> nomi;
        // The bending rows are in the same text, so the names are picked by their common prefix.
        // Comparing the whole list then checks the order and the number of the strand rows as
        // well.
        for (const auto& r : righe)
            if (!r.empty() && r[0].rfind("trefoli", 0) == 0) nomi.push_back(r[0]);
        EXPECT_EQ(nomi, c.secondo ? (std::vector<std::string>{"trefoli A", "trefoli B"})
                                  : std::vector<std::string>{"trefoli A"});
    }
}

// The envelope holds 200 and -300, and the larger size, 300, is checked against a resistance of
// 300. Equality is printed as ">" with the failure text, where bending accepts it. The first-phase
// values sit in slot 3 here, not in slot 2 as for bending.
TEST_F(SLU, ShearCheckDoesNotAcceptEquality) {
    Inviluppo(2, 200, -300);
    Costante(ris.TaglioSLUFase1[1][1], 3, 300);  // V_R
    Costante(ris.TaglioSLUFase1[8][1], 3, std::numbers::pi / 4);
    CapitoloTaglioSLU(*b.r, 4, 1, 1, 2, 50);
    const std::string& t = b.Testo();
    EXPECT_NE(t.find("V{\\sub Ed,max} = 300.00  > 300.00 * verifica non soddisfatta\\par"), std::string::npos);
    EXPECT_EQ(t.find("Trazione per taglio"), std::string::npos);
    Righe_t righe = Righe(t);
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe[0].size(), 3u);  // no stirrups
    EXPECT_EQ(righe[0][0], "Calcestruzzo:");
    // The angle is stored in radians and, with no other unit chosen, printed as such: 0.785.
    EXPECT_EQ(righe[1][1], F(std::numbers::pi / 4, 3));
}

// No web thickness (the shear parameters never given): the engine leaves
// every resistance at 0, and the line gives the reason instead of a failed
// check.
TEST_F(SLU, ShearWithoutAWebIsNotAFailedCheck) {
    Inviluppo(2, 200, -300);
    // Just the angle is set. The resistance keeps the 0 from SetUp, which is the one difference
    // from the data of the test before, where the same shear does get a failed check.
    Costante(ris.TaglioSLUFase1[8][1], 3, std::numbers::pi / 4);
    CapitoloTaglioSLU(*b.r, 4, 1, 1, 2, 50);
    const std::string& t = b.Testo();
    EXPECT_EQ(t.find("verifica non soddisfatta"), std::string::npos);
    EXPECT_NE(t.find("V{\\sub Ed,max} = 300.00  - Spessore anima=0.00 [cm]\\par"), std::string::npos) << t;
}

TEST_F(SLU, ShearInDegreesWithStirrupsAndTheTensionLine) {
    // These settings belong to the whole suite and not to the bench, so they reach every chapter
    // written until they are put back.
    suite::Impostazioni().NomiUnita[5] = "deg";
    suite::Impostazioni().FattoriUnita[5] = 180 / std::numbers::pi;
    Inviluppo(2, 100, -50);
    Costante(ris.TaglioTorsioneFase2[21], 2, std::numbers::pi / 4);
    // A value other than 0 here brings the stirrups into the table, whose header grows from 3 to 5
    // cells.
    Costante(ris.TaglioTorsioneFase2[20], 2, 0.05);
    Costante(ris.TaglioTorsioneFase2[3], 2, 400);
    Costante(ris.TaglioTorsioneFase2[36], 2, 75);
    CapitoloTaglioSLU(*b.r, 6, 1, 1, 2, 50);
    // Restores the common settings before the checks, so that later tests do not print their
    // angles in degrees. The text has already been written by then and keeps its unit.
    prova::ImpostaSuite();
    const std::string& t = b.Testo();
    Righe_t righe = Righe(t);
    EXPECT_EQ(righe[0].size(), 5u);
    EXPECT_EQ(righe[0][1], suite::SimboliRTF("q", "") + " [deg]");
    EXPECT_EQ(righe[1][1], F(std::numbers::pi / 4 * 180 / std::numbers::pi, 3));
    EXPECT_EQ(righe[1][1], "45.000");
    EXPECT_NE(t.find("V{\\sub Ed,max} = 100.00  < 400.00\\par"), std::string::npos);
    EXPECT_NE(t.find("Trazione per taglio (V=100.00) = 75.00 [N]\\par"), std::string::npos);

    prova::Banco c;
    c.CopiaDa(b);
    // At instant 5 there is no tension line; the 75 above was stored in slot 2, the one instant 6
    // reads.
    CapitoloTaglioSLU(*c.r, 5, 1, 1, 2, 50);
    EXPECT_EQ(c.Testo().find("Trazione per taglio"), std::string::npos);
}

// A torque at a first-phase instant gives the notice that no check was made, while an empty bench
// gives the line for zero torque at the same instant. The envelope is therefore looked at before
// the phase.
TEST_F(SLU, TorsionAtAFirstPhaseInstant) {
    Inviluppo(3, 10, 10);
    CapitoloTorsioneSLU(*b.r, 4, 1, 2, 50);
    EXPECT_EQ(b.Testo(), "\\par\r\n<nessuna verifica a rottura per torsione eseguita in prima fase>\r\n\\par\r\n");
    prova::Banco c;
    CapitoloTorsioneSLU(*c.r, 4, 1, 2, 50);
    EXPECT_EQ(c.Testo(), "<sollecitazioni torcenti nulle>\\par\r\n\\par\r\n");
}

// The governing torque is 500, the larger in size of 500 and -200. At the full resistance the
// steel's tension is 2 x 45000 / 1.15 = 78260.87; at T_Ed it is half, 39130.43. The 10000 of
// compression is taken off and the rest divided by 45000 / 1.15, which gives 0.744.
TEST_F(SLU, TorsionTensionAndLongitudinalSteel) {
    p.AcciaioLento.Fyk = 45000;
    p.AcciaioLento.SafetyFactor = 1.15;
    Inviluppo(3, 500, -200);
    Costante(ris.TaglioTorsioneFase2[4], 2, 1000);  // T_Rd: T_Ed / T_Rd = 0.5
    Costante(ris.TaglioTorsioneFase2[34], 2, 2);    // A_l
    Costante(ris.TaglioTorsioneFase2[32], 2, 120);  // u_k
    // Compression is negative, and the line prints it with its sign. The value is the same at both
    // samples, so x = 50 reads -10000.
    ris.SollecitazioniFase2[9] = {0, -10000, -10000};
    CapitoloTorsioneSLU(*b.r, 6, 1, 2, 50);
    const std::string& t = b.Testo();
    const double fr = 2 * 45000 / 1.15, f = 0.5 * fr, amin = (f - 10000) * 1.15 / 45000;
    // Checks the test's own arithmetic by a second route: 0.5 x 2 less the area the compression
    // replaces, 10000 / 39130.43 = 0.2556, leaves 0.7444.
    EXPECT_NEAR(amin, 0.5 * 2 - 10000 / (45000 / 1.15), 1e-12);
    EXPECT_NE(t.find("T{\\sub Ed,max} = 500.00  < 1000.00\\par"), std::string::npos);
    EXPECT_NE(t.find("Trazione per torsione (T=1000.00) = " + F(fr, 2) + " [N]\\par"), std::string::npos);
    EXPECT_NE(t.find("(T=1000.00) = 78260.87 [N]"), std::string::npos);
    EXPECT_NE(t.find("Trazione per torsione (T=500.00) = " + F(f, 2) + " [N]\\par"), std::string::npos);
    EXPECT_NE(t.find("= 39130.43 [N]"), std::string::npos);
    EXPECT_NE(t.find("Sforzo di precompressione presente = -10000.00 [N]\\par"), std::string::npos);
    EXPECT_NE(t.find("armatura longitudinale minima (T=T{\\sub Ed,max}=500.00) = " + F(amin, 3) + " [cm\\'b2]\\par"),
              std::string::npos);
    EXPECT_NE(t.find("= 0.744 [cm"), std::string::npos);

    // -N = F: A_min 0 on the "minima" line.
    prova::Banco c;
    c.CopiaDa(b);
    // f is used unrounded so that the force left over is 0. This is the edge between a printed
    // area of 0.000 and the message of the next case, one unit of force further on.
    c.calcolo->Verifiche.SollecitazioniFase2[9] = {0, -f, -f};
    CapitoloTorsioneSLU(*c.r, 6, 1, 2, 50);
    EXPECT_NE(c.Testo().find("armatura longitudinale minima (T=T{\\sub Ed,max}=500.00) = 0.000 [cm"), std::string::npos);
    // A compression beyond F: no longitudinal steel needed.
    prova::Banco e;
    e.CopiaDa(b);
    e.calcolo->Verifiche.SollecitazioniFase2[9] = {0, -f - 1, -f - 1};
    CapitoloTorsioneSLU(*e.r, 6, 1, 2, 50);
    EXPECT_NE(e.Testo().find("<armatura longitudinale non necessaria>\\par"), std::string::npos);
    // T_Ed = T_Rd fails.
    prova::Banco d;
    d.CopiaDa(b);
    Costante(d.calcolo->Verifiche.TaglioTorsioneFase2[4], 2, 500);
    CapitoloTorsioneSLU(*d.r, 6, 1, 2, 50);
    EXPECT_NE(d.Testo().find("T{\\sub Ed,max} = 500.00  > 500.00 - verifica non soddisfatta\\par"), std::string::npos);
}

// With the value of quantity 32 at 0 the tension lines are left out. With it set but the
// resistance still 0, the ratio of torque to resistance cannot be formed, and the chapter prints a
// tension and a minimum area of 0 instead of an infinite or undefined number.
TEST_F(SLU, TorsionWithoutPerimeterOrResistance) {
    Inviluppo(3, 500, 500);
    p.AcciaioLento.Fyk = 45000;
    p.AcciaioLento.SafetyFactor = 1.15;
    CapitoloTorsioneSLU(*b.r, 6, 1, 2, 50);
    EXPECT_EQ(b.Testo().find("Trazione per torsione"), std::string::npos);
    prova::Banco c;
    c.CopiaDa(b);
    Costante(c.calcolo->Verifiche.TaglioTorsioneFase2[32], 2, 100);
    Costante(c.calcolo->Verifiche.TaglioTorsioneFase2[34], 2, 1);
    CapitoloTorsioneSLU(*c.r, 6, 1, 2, 50);
    EXPECT_NE(c.Testo().find("Trazione per torsione (T=500.00) = 0.00 [N]"), std::string::npos);
    EXPECT_NE(c.Testo().find("armatura longitudinale minima (T=T{\\sub Ed,max}=500.00) = 0.000 [cm"), std::string::npos);
}

// The code chooses which end of each envelope goes with the other: 1 takes 40 and 200, 2 takes -50
// and -300, 3 takes -50 and 200, 4 takes 40 and -300. A wrong pairing would change the printed
// terms.
TEST_F(SLU, ShearWithTorsionBySignCode) {
    Inviluppo(2, 200, -300);
    Inviluppo(3, 40, -50);
    Costante(ris.TaglioTorsioneFase2[3], 2, 1000);
    Costante(ris.TaglioTorsioneFase2[4], 2, 100);
    // The result after the last "=" is this stored value and not a sum made by the chapter. The
    // terms add up to 0.8 just for code 2 (0.5 + 0.3); for code 1 they give 0.4 + 0.2 = 0.6, and
    // the line still ends in 0.800.
    Costante(ris.TaglioTorsioneFase2[5], 2, 0.8);
    const std::pair<int, std::string> casi[] = {{2, "|-50.00/100.00| + |-300.00/1000.00|"},
                                                {3, "|-50.00/100.00| + |200.00/1000.00|"},
                                                {4, "|40.00/100.00| + |-300.00/1000.00|"},
                                                {1, "|40.00/100.00| + |200.00/1000.00|"}};
    for (const auto& [codice, atteso] : casi) {
        prova::Banco c;
        c.CopiaDa(b);
        c.calcolo->Verifiche.TaglioTorsioneFase2_37 = {0, codice, 0};
        // Half-way between samples 1 and 2: 1.5 rounds to the even index 2.
        c.calcolo->Verifiche.TaglioTorsioneFase2_37[2] = codice;
        // Sample 1 holds 0, which is none of the four codes, so the expected signs show that the
        // code came from sample 2.
        c.calcolo->Verifiche.TaglioTorsioneFase2_37[1] = 0;
        CapitoloTaglioTorsioneSLU(*c.r, 6, 1, 50);
        EXPECT_EQ(c.Testo(), "\\par\r\nT{\\sub Ed}/T{\\sub Rd} + V{\\sub Ed}/V{\\sub Rd} = " + atteso + " = 0.800\\par\r\n")
            << codice;
    }
    prova::Banco d;
    CapitoloTaglioTorsioneSLU(*d.r, 6, 1, 50);
    EXPECT_EQ(d.Testo(), "<sollecitazioni nulle>\\par\r\n\\par\r\n");
}

}  // namespace
}  // namespace kolv

namespace kolv::test {
namespace {

// A beam with one post-tensioned tendon on a path of two straight legs, from
// 45 at the ends down to 10 at mid-span, calculated: at every first-phase
// instant the ultimate bending chapter prints the tendon's height where its
// path crosses the section, as it prints the strands'.
using AltezzaCavoSLU = PrimaFaseTest;

// Unlike the tests above, the tables here are filled by the engine through Esegui(), so the whole
// beam, its strands and its tendon must be set before that call.
TEST_F(AltezzaCavoSLU, TheTendonsHeightIsItsPathsAtTheSection) {
    Trefoli(5, 2, 10000);
    p.NCaviA[1] = 1;
    auto& cavo = p.CavoA[1][1];
    cavo.Strands = 2, cavo.Area = 1, cavo.InitialStress = 100000, cavo.Material = 1;
    cavo.DuctDiameter = 0, cavo.Friction = 0, cavo.Wobble = 0, cavo.JackingEnd = 1;
    cavo.Path.N = 3;
    cavo.Path.Points[1] = {0, 0, 45};
    cavo.Path.Points[2] = {500, 0, 10};
    cavo.Path.Points[3] = {1000, 0, 45};
    // Mid-span, where the two legs meet, is at 4 x 125 = 500, a multiple of this step. The path is
    // then straight between one multiple and the next.
    p.PassoPuntiCalcolo = 125;
    Esegui();
    // The heights are expected with two decimals. This affects just the printing, so it can be set
    // after the calculation.
    programma.impostazioni.OpzioniMiscellanea.DecimaliLunghezze = 2;
    // The path worked out by hand: at 200 it is 45 - 35 x 200 / 500 = 31, and at 640 it is 10 + 35
    // x 140 / 500 = 19.8.
    const auto altezza = [](double x) { return x <= 500 ? 45 - 35 * x / 500 : 10 + 35 * (x - 500) / 500; };
    // Some abscissas are multiples of the step (125, 500, 750) and the others lie between two of
    // them, on both legs and close to both ends.
    const double ascisse[] = {50, 125, 200, 437.5, 500, 640, 750, 980};
    for (const int istante : {1, 4}) {
        for (const double x : ascisse) {
            SCOPED_TRACE(std::to_string(istante) + " x=" + std::to_string(x));
            suite::DocumentoRTF doc;
            suite::ReportChapters capitoli;
            RelazioneKOLV relazione(doc, capitoli, programma, calcolo);
            CapitoloFlessioneSLU(relazione, istante, x);
            // The expected text stops at the "=" sign: the height is checked, while the prestrain
            // after it is a result of the calculation and is left open.
            const std::string cavoA = "Presollecitazione cavo posteso 1: " +
                                      suite::SimboliRTF("e", "sp,z=" + Fisso(altezza(x), 2)) + "=";
            EXPECT_NE(doc.Testo().find(cavoA), std::string::npos) << doc.Testo();
            // The strands' line beside it, where the end sections' unbonded
            // strands do not enter the interpolation.
            const std::string trefoli =
                "Presollecitazione armature pretese : " + suite::SimboliRTF("e", "sp,z=" + Fisso(5, 2)) + "=";
            if (x >= 125 && x <= 875) {
                EXPECT_NE(doc.Testo().find(trefoli), std::string::npos);
            }
        }
    }
}

}  // namespace
}  // namespace kolv::test
