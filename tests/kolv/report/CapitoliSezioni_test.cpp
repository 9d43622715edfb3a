// The load, section and loss chapters of the beam report, read back from the
// tables they write.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/Numeri.h"
#include "kolv/engine/MaterialiCalcolo.h"
#include "report_helpers.h"

namespace kolv {
namespace {

using prova::Righe;
using Righe_t = std::vector<std::vector<std::string>>;

using prova::F;

class Sezioni : public ::testing::Test {
protected:
    // Declared before p, which is a reference into it and needs it constructed first. There is no
    // common data: each test sets what its chapter reads, and most pass the section's points as
    // arguments.
    prova::Banco b;
    ProgettoKOLV& p = b.p();
};

// The label is the last cell of a vertex row. The precast ring is marked at its first, second and
// fifth vertices; the sixth repeats the first to close the ring and stays blank. The cast ring
// takes its three labels from vertex 7 on. The 0.8 is printed as m, and the two flags choose
// between "reag.trazione" and "non reag.trazione" for the two parts.
TEST_F(Sezioni, VertexLabelsOfAPrecastOutlineWithACastPart) {
    // A 5-vertex precast ring closed at 6, then a cast ring 7..11.
    std::vector<double> y{0, 0, 0, 30, 30, 15, 0, -50, -50, 50, 50, -50};
    std::vector<double> z{0, 0, 60, 60, 0, 0, 0, 60, 70, 70, 60, 60};
    CapitoloSezioneCls(*b.r, 11, 6, y, z, 0.8, true, false);
    Righe_t righe = Righe(b.Testo());
    // One header, eleven vertices, and the two rows of the properties table.
    ASSERT_EQ(righe.size(), 1u + 11 + 2);
    std::vector<std::string> etichette;
    for (int i = 1; i <= 11; ++i) etichette.push_back(righe[std::size_t(i)].back());
    EXPECT_EQ(etichette, (std::vector<std::string>{"prefabb.:", "reag.trazione", "", "", "fine prefabb.", "",
                                                   "getto in opera", "(m=0.800)", "non reag.trazione", "", ""}));
    EXPECT_EQ(righe[1][0], "1");  // the row numbers
    EXPECT_NE(b.Testo().find("Sezione di calcestruzzo :}"), std::string::npos);
}

// The message replaces just the vertex table. The properties table still follows, with zeros and
// no division by the zero area.
TEST_F(Sezioni, NoVerticesStillGiveTheZeroProperties) {
    CapitoloSezioneCls(*b.r, 0, 1, {0.0}, {0.0}, 1, false, false);
    EXPECT_EQ(b.Testo().rfind("<nessun vertice>\\par\r\n", 0), 0u);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"A", "J{\\sub f}", "Z{\\sub g}"}));
    EXPECT_EQ(righe[1], (std::vector<std::string>{"0.000", "0.0000", "0.00"}));
}

// The plain rectangle gives A = 1800, J = 30 x 60^3 / 12 = 540000 and a centroid at 30. The bars
// then count with 15 times their full area, with nothing taken off for the concrete they replace,
// which makes 1950.
TEST_F(Sezioni, RectangleAndItsTransformedSection) {
    // 30 wide, 60 high, clockwise; bars of area 10 at z = 5, n = 15.
    std::vector<double> y{0, 0, 0, 30, 30, 0}, z{0, 0, 60, 60, 0, 0};
    CapitoloSezioneCls(*b.r, 5, 6, y, z, 1, true, true);
    Righe_t righe = Righe(b.Testo());
    EXPECT_EQ(righe.back(), (std::vector<std::string>{F(1800, 3), F(30.0 * 60 * 60 * 60 / 12, 4), "30.00"}));

    prova::Banco c;
    PuntiAcciaio barre;
    barre.N = 1;
    barre.Z = {0, 5};
    barre.A = {0, 10};
    CapitoloSezioneIdeale(*c.r, 5, 6, y, z, barre, PuntiAcciaio{}, PuntiAcciaio{}, 15, 1);
    // By the parallel axes: A = 1800 + 15 x 10; Zg from the first moments.
    const double a = 1800 + 150, zg = (1800 * 30 + 150 * 5) / a;
    const double j = 30.0 * 60 * 60 * 60 / 12 + 1800 * (30 - zg) * (30 - zg) + 150 * (zg - 5) * (zg - 5);
    Righe_t ideale = Righe(c.Testo());
    ASSERT_EQ(ideale.size(), 2u);
    EXPECT_EQ(ideale[0], (std::vector<std::string>{"Sezione ideale (n=15.000)", "A{\\sub id}", "J{\\sub f,id}",
                                                   "Z{\\sub g,id}"}));
    EXPECT_EQ(ideale[1], (std::vector<std::string>{"", F(a, 3), F(j, 4), F(zg, 2)}));
    EXPECT_EQ(ideale[1][1], "1950.000");
    EXPECT_EQ(ideale[1][3], "28.08");
}

// The rows are numbered from 1 but run from the last strand back to the first, so row 1 shows
// entry 3. The resultant has an area of 6 and a height of (5 + 20 + 45) / 6 = 11.67.
TEST_F(Sezioni, StrandsInReverseOrderWithTheirResultant) {
    PuntiAcciaio t;
    t.N = 3;
    t.Z = {0, 5, 10, 15};
    t.A = {0, 1, 2, 3};
    CapitoloArmaturePrecompressione(*b.r, t);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe[1], (std::vector<std::string>{"1", "15.00", "3.000"}));
    EXPECT_EQ(righe[3], (std::vector<std::string>{"3", "5.00", "1.000"}));
    const double ap = 6, zg = (5 * 1 + 10 * 2 + 15 * 3) / ap;
    EXPECT_EQ(righe[5], (std::vector<std::string>{F(zg, 2), F(ap, 3)}));

    prova::Banco vuoto;
    CapitoloArmaturePrecompressione(*vuoto.r, PuntiAcciaio{});
    EXPECT_EQ(vuoto.Testo(), "<nessuna armatura di precompressione pretesa>\\par\r\n\\par\r\n");
}

// The sign of a code chooses the list: -2 is entry 2 of the beam's CavoA, and 2 is entry 2 of
// CavoB. A tendon without a description is printed as "Cavo" and its number, and one without a
// material leaves the steel cell empty.
TEST_F(Sezioni, TendonsOfTheBeamAndOfTheSecondPhaseByTheirOwnEntries) {
    p.NAcciaiPrec = 2;
    p.AcciaioPrec[1].Name = "Y1860";
    p.AcciaioPrec[2].Name = "Y1770";
    p.CavoA[3][1].Description = "A1";
    p.CavoA[3][2].Description = "A2";
    p.CavoA[3][2].Material = 1;
    p.NCaviB = 2;
    p.CavoB[2].Material = 2;
    // The list order differs from the codes: each entry keeps its values.
    CapitoloCaviSezione(*b.r, 3, {0, -2, 2, -1}, {0, 20, 30, 40}, {0, 2.5, 3.5, 4.5}, 3);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"", "", "Z", "area", "tipo acciaio"}));
    EXPECT_EQ(righe[1], (std::vector<std::string>{"1", "A2", "20.00", "2.500", "Y1860"}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{"2", "Cavo 2", "30.00", "3.500", "Y1770"}));
    EXPECT_EQ(righe[3], (std::vector<std::string>{"3", "A1", "40.00", "4.500", ""}));
}

// Code 2 is the beam's own bar entry 2, and -4 is entry 4 of the cast part. Code 3 is one past the
// beam's two entries and stands for the support bars, so this meaning moves with NBarreLongPref.
TEST_F(Sezioni, BarsOfTheBeamTheCastPartAndTheSupports) {
    p.NBarreLongPref[1] = 2;
    p.BarraLongPref[1][2].Description = "staffoni";
    p.BarraLongPref[1][2].Count = 3;
    p.BarraLongPref[1][2].Diameter = 20;
    p.BarraLongGetto[4].Description = "soletta";
    p.BarraLongGetto[4].Count = 10;
    p.BarraLongGetto[4].Diameter = 12;
    p.BarreAppoggioPref[1].Count = 4;
    p.BarreAppoggioPref[1].Diameter = 16;
    CapitoloArmatureLente(*b.r, 1, 3, {0, 5, 6, 7}, {0, 2, -4, 3}, {0, 9.42, 11.3, 8.04});
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 4u);
    // The area is the one passed in: three bars of 20 would give 9.425, and the cell shows 9.420.
    // The escape before the diameter is the RTF code of the diameter sign.
    EXPECT_EQ(righe[1], (std::vector<std::string>{"1", "5.00", "9.420", "staffoni  3\\'d820"}));
    EXPECT_EQ(righe[2][3], "soletta  10\\'d812");
    EXPECT_EQ(righe[3][3], "armatura longit. appoggio  4\\'d816");

    prova::Banco vuoto;
    // With no bars or tendons these two chapters write nothing at all, whereas the strand chapter
    // prints a message.
    CapitoloArmatureLente(*vuoto.r, 1, 0, {0.0}, {0}, {0.0});
    CapitoloCaviSezione(*vuoto.r, 0, {0}, {0.0}, {0.0}, 1);
    EXPECT_EQ(vuoto.Testo(), "");
}

// The first call announces two tendons while its lists stop at entry 1; the second has a code that
// points past the cast part's bars. Both must throw rather than read outside the data.
TEST_F(Sezioni, AnIndexBeyondTheSectionDataStopsTheWriter) {
    EXPECT_THROW(CapitoloCaviSezione(*b.r, 2, {0, 1}, {0, 1}, {0, 1}, 1), std::out_of_range);
    EXPECT_THROW(CapitoloArmatureLente(*b.r, 1, 1, {0, 1}, {0, -71}, {0, 1}), std::out_of_range);
}

// Beam 1 has a name with braces, which must be escaped because RTF uses them for groups. Beam 2
// has neither name nor loads, so it gets its number as title and a message instead of tables.
TEST_F(Sezioni, PhaseOneLoadsOfEveryBeam) {
    p.NPref = 2;
    p.NomePref[1] = "Trave {1}";
    CarichiDistribuitiTrave& d = p.CarichiDistrFase1[1];
    d.N = 1;
    d.Carichi[1] = {"peso", 12.5, 0, 1000, 0, 3};
    CarichiConcentratiTrave& c = p.CarichiConcFase1[1];
    c.N = 1;
    c.Carichi[1] = {"gru", 500, 400, 0, 7};
    CapitoloCarichiFase1(*b.r);
    const std::string& t = b.Testo();
    EXPECT_EQ(t.rfind("\\par\r\n{\\b\\ul Trave \\{1\\}}\\par\r\n", 0), 0u);
    EXPECT_NE(t.find("{\\b\\ul trave 2}\\par\r\n<nessun carico applicato in prima fase>\\par"), std::string::npos);
    Righe_t righe = Righe(t);
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"n.", "carico distribuito", "intensit\\'e0 [N/cm]", "x iniziale",
                                                  "x finale", "inserimento"}));
    EXPECT_EQ(righe[1], (std::vector<std::string>{"1", "peso", "12.500", "0.00", "1000.00", "getto soletta"}));
    EXPECT_EQ(righe[2], (std::vector<std::string>{"n.", "carico concentrato", "intensit\\'e0 [N]", "x",
                                                  "inserimento"}));
    // Insertion code 7 has no text of its own and prints as undefined, where code 3 above gives
    // the casting of the slab.
    EXPECT_EQ(righe[3], (std::vector<std::string>{"1", "gru", "500.0", "400.00", "<non definito>"}));
    EXPECT_NE(t.find("\\qc getto soletta\\cell"), std::string::npos);
}

class Cadute : public Sezioni {
protected:
    // Three groups with equal data, so a test can change one group and see just that one move. The
    // concrete's shrinkage is entered as a negative strain, while the losses are positive
    // fractions of the initial stress.
    void SetUp() override {
        p.NPref = 1;
        p.NAcciaiPrec = 1;
        AcciaioPrecProgetto& s = p.AcciaioPrec[1];
        s.Fp1k = 167000;
        s.E = 1.95e7;
        s.RelaxationClass = 2;
        p.CalcestruzzoPref.Shrinkage = -0.0003;
        RisultatiVerifiche& r = b.calcolo->Verifiche;
        r.RitiroCavi.assign(2, std::vector<R5>(4));
        r.RilassamentoCavi.assign(2, std::vector<R5>(4));
        r.CaduteCaviValori.assign(2, std::vector<double>(4));
        for (int k = 1; k <= 3; ++k) {
            p.GruppoTrefoli[1][k].Material = 1;
            p.GruppoTrefoli[1][k].InitialStress = 139500;
            r.RitiroCavi[1][k] = {0, 0.01, 0.02, 0.005, 0.007};
            r.RilassamentoCavi[1][k] = {0, 0.004, 0.006, 0.001, 0.002};
            r.CaduteCaviValori[1][k] = 0.03;
        }
    }
    // Passed to the chapter as the second and third creep terms, one value per group and entry 0
    // unused; the fourth term comes from CaduteCaviValori.
    std::vector<double> v2{0, 0.01, 0.01, 0.01}, v3{0, 0.02, 0.02, 0.02};
};

// A stage-1 row holds the share of the final loss, the loss as a stress and the loss as a
// percentage of the initial stress. For shrinkage the final loss is 5850 / 139500 = 0.0419, so
// 0.01 is a share of 23.8%, a stress of 1395.00 and 1.0%.
TEST_F(Cadute, StrandLossTableByStageAndGroups) {
    p.NGruppiTrefoli[1] = 1;
    CapitoloCaduteTrefoli(*b.r, 1, 1, v2, v3, "Cadute");
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 3u);  // stage 1: shrinkage and relaxation
    ASSERT_EQ(righe[0].size(), 4u);
    EXPECT_EQ(righe[0][1], "%");
    // Shrinkage share: 0.01 of the whole loss 0.0003 x 1.95e7 / 139500.
    const double ritiro = 0.0003 * 1.95e7 / 139500;
    EXPECT_EQ(righe[1], (std::vector<std::string>{"ritiro cls", F(0.01 / ritiro * 100, 1) + "%",
                                                  F(139500 * 0.01, 2), "1.0%"}));
    // Relaxation share of the EN 1992-1-1 class 2 loss at mu = 139500 / (1.1 fp(1)k).
    const double mu = 139500 / (1.1 * 167000);
    const double rho = 0.66 * 2.5 * std::exp(9.1 * mu) * std::pow(500.0, 0.75 * (1 - mu)) * 1e-5;
    EXPECT_EQ(righe[2][1], F(0.004 / rho * 100, 1) + "%");
    EXPECT_NE(b.Testo().find("Cadute :}"), std::string::npos);
}

// Seven cells are the name plus three for each of two groups; the third group has data but no
// columns. Group 2 gets a larger last creep term, so the shares differ: 0.02 / 0.06 = 33.3% for
// group 1 and 0.02 / 0.10 = 20.0% for group 2.
TEST_F(Cadute, TwoGroupsSevenColumnsAndTheThirdLeftOut) {
    p.NGruppiTrefoli[1] = 3;
    b.calcolo->Verifiche.CaduteCaviValori[1][2] = 0.07;
    CapitoloCaduteTrefoli(*b.r, 3, 1, v2, v3, "Cadute");
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 4u);
    ASSERT_EQ(righe[0].size(), 7u);
    // Creep at stage 3: c3 of c2 + c3 + c4.
    EXPECT_EQ(righe[3][1], F(0.02 / (0.01 + 0.02 + 0.03) * 100, 1) + "%");
    EXPECT_EQ(righe[3][4], F(0.02 / (0.01 + 0.02 + 0.07) * 100, 1) + "%");
    EXPECT_EQ(righe[3][3], "2.0%");
    EXPECT_EQ(righe[3][2], F(139500 * 0.02, 2));
}

// With all three creep terms at 0 the share would be 0 / 0, so a dash is printed. Stage 2 is used
// because stage 1 has no creep row.
TEST_F(Cadute, CreepShareDashWhenNothingCreeps) {
    p.NGruppiTrefoli[1] = 1;
    b.calcolo->Verifiche.CaduteCaviValori[1][1] = 0;
    const std::vector<double> zero(4, 0.0);
    CapitoloCaduteTrefoli(*b.r, 2, 1, zero, zero, "Cadute");
    EXPECT_EQ(Righe(b.Testo())[3][1], "-");
}

// The tendon table has no share column: each row gives the name, the stress lost and the
// percentage. For creep that is 120000 x 0.045 = 5400.00 and 4.5%. The index 1 in the call selects
// the entry in all three loss lists.
TEST_F(Cadute, TendonLossTable) {
    p.NCaviB = 1;
    p.CavoB[1].InitialStress = 120000;
    RisultatiVerifiche& r = b.calcolo->Verifiche;
    r.RitiroCaviB = {0, 0.02};
    r.RilassamentoCaviB = {0, 0.03};
    r.CaduteCaviB = {0, 0.045};
    CapitoloCaduteCavo(*b.r, "Cavo B", 1);
    Righe_t righe = Righe(b.Testo());
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[1], (std::vector<std::string>{"ritiro cls", F(120000 * 0.02, 2), "2.0%"}));
    EXPECT_EQ(righe[3], (std::vector<std::string>{"viscosit\\'e0 cls", F(120000 * 0.045, 2), "4.5%"}));
}

}  // namespace
}  // namespace kolv
