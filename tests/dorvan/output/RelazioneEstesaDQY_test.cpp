// The extended report: chapters under their choices with the numbers of the
// chapters written, the bending table's two forms with its marks, the
// materials worked out from Rck, the limit-search strains, section 2, the crack
// limit and the user's texts. Read back by unrtf where the text matters;
// strengths are worked out here from the Eurocode's formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../foundation/Supporto.h"
#include "../core/SupportoDORVAN.h"
#include "SupportoRelazione.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/RelazioneDQY.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"

namespace dorvan {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;

using test::Conta;

/// The unrtf line holding `inizio`, blanks squeezed.
std::string Riga(const std::string& testo, const std::string& inizio) {
    // The result starts at the label itself, so anything before it on the line is dropped, and
    // only the first occurrence in the text is read. A label that does not occur gives an empty
    // string. Callers use that both ways: a value searched in it is not found, and a comparison
    // with "" proves that the row was not printed.
    const std::size_t i = testo.find(inizio);
    if (i == std::string::npos) return "";
    const std::size_t fine = testo.find('\n', i);
    std::string riga, grezza = testo.substr(i, fine == std::string::npos ? std::string::npos : fine - i);
    for (char c : grezza) {
        // Turning tabs into blanks before the test lets a mixed run of tabs and blanks shrink to
        // one blank, so expected texts do not depend on how unrtf spaces the cells.
        if (c == '\t') c = ' ';
        if (c == ' ' && !riga.empty() && riga.back() == ' ') continue;
        riga += c;
    }
    return riga;
}

// Common ground for the tests: they fill the input in `programma` and the engine results in
// `risultati` by hand, call Scrivi() and read the text or the chapter tree back. The fixture runs
// no calculation, so a test must size each result array that the report will read for the checks
// it enables.
class EstesaTest : public ::testing::Test {
protected:
    void SetUp() override {
        programma = test::ProgrammaDiFabbrica();
        DatiVerifica& v = programma->verifica;
        v.OpzioniGraficiFile.StampaCompatta = false;
        // Each check and each optional chapter starts switched off, so a report holds only what
        // its test turns on. A test that forgets to enable a check finds no table for it.
        v.AbilitaSLU = v.AbilitaTaglio = v.AbilitaTensioniSLE = v.AbilitaFessurazione = false;
        Scelte(false, false, false, false, false);
        v.NVerticiSez1 = 4;
        // A 30 by 50 rectangle. The program's arrays count from 1, hence the shift between `i` and
        // `i - 1`; slot 0 is left alone.
        const double xs[] = {0, 30, 30, 0}, ys[] = {0, 0, 50, 50};
        for (int i = 1; i <= 4; ++i) {
            v.XVerticiSez1[i] = xs[i - 1];
            v.YVerticiSez1[i] = ys[i - 1];
        }
        // With factors of 1 the numbers set in the tests come out unconverted and can be compared
        // as text. The settings live outside the fixture, which is why TearDown() has to reset
        // them: one test changes the length factor and another a code name.
        auto& f = suite::Impostazioni().FattoriUnita;
        f[suite::Lunghezza] = f[suite::Forza] = f[suite::Angolo] = 1;
        // The expected stresses rely on these two decimals, such as -321.50 for an input of
        // -321.5.
        programma->preferenze.DecimaliPressioni = 2;
        // The writer receives the address of the fixture's own tree, which Capitoli() and the
        // tests read after Scrivi(). Without this line the tree would stay empty.
        ambiente.Capitoli = &capitoli;
    }
    void TearDown() override { suite::test::AzzeraImpostazioni(); }

    void Scelte(bool generale, bool geometria, bool azioni, bool complete, bool massime) {
        // The first flag stays false and the five arguments fill indices 1 to 5. The shear test
        // depends on this order when it sets ScelteRelazione[1] directly to turn on the general
        // chapter.
        programma->verifica.OpzioniVista.ScelteRelazione = {false, generale, geometria, azioni, complete, massime};
    }
    std::string Scrivi(const std::string& nome = "estesa.rtf") {
        // EXPECT and not ASSERT: GoogleTest's fatal assertions return without a value, so they do
        // not compile in a function that returns a string. After a failed write the test goes on
        // with whatever LeggiFile() finds.
        EXPECT_TRUE(ScriviRelazioneDQY(nome, *programma, risultati, ambiente));
        return LeggiFile(nome);
    }
    std::vector<std::string> Capitoli() const {
        std::vector<std::string> c;
        // A negative Parent marks a top-level chapter. For the other nodes Parent is the index of
        // the node above them in Nodes.
        for (const auto& n : capitoli.Nodes)
            if (n.Parent < 0) c.push_back(n.Text);
        return c;
    }
    // Prepares ultimate combinations numbered from 1, with the name CombU plus the number. The
    // result arrays get one slot more than there are coefficients, so {2, 2, 2} gives four slots
    // with slot 0 unused. Each call rebuilds both arrays, so a limit code changed by a test lasts
    // only until the next call.
    void CombinazioniSLU(const std::vector<double>& coefficienti) {
        DatiVerifica& v = programma->verifica;
        v.AbilitaSLU = true;
        v.NCombSLU = static_cast<int>(coefficienti.size());
        risultati.DoziZOV.CoeffSicurezza.assign(coefficienti.size() + 1, 0.0);
        // Code 2 is the one the table prints as "armatura"; code 1 prints as "sezione".
        risultati.DoziZOV.CodiceLimite.assign(coefficienti.size() + 1, 2);
        for (int i = 1; i <= v.NCombSLU; ++i) {
            v.CombSLU[i].Nome = "CombU" + std::to_string(i);
            risultati.DoziZOV.CoeffSicurezza[static_cast<std::size_t>(i)] = coefficienti[static_cast<std::size_t>(i - 1)];
        }
    }

    // Members are built in this order and destroyed in reverse, so the temporary folder exists
    // before the rest of the fixture and outlasts it.
    CartellaTemporanea cartella;
    std::unique_ptr<ProgrammaDORVAN> programma;
    RisultatiDORVAN risultati;
    suite::ReportChapters capitoli;
    AmbienteRelazioneDQY ambiente;
};

TEST_F(EstesaTest, ChaptersLeftOutTakeNoNumber) {
    Scelte(false, true, false, false, false);
    Scrivi("REL1DQY.RTF");
    EXPECT_EQ(Capitoli(), (std::vector<std::string>{"1 Dati sezione", "2 Verifiche"}));
    std::vector<std::string> sotto;
    // Parent 0 means a child of the first node, here "1 Dati sezione".
    for (const auto& n : capitoli.Nodes)
        if (n.Parent == 0) sotto.push_back(n.Text);
    EXPECT_EQ(sotto, (std::vector<std::string>{"1.1 Geometria", "1.2 Parametri geometrici", "1.3 Dati dei materiali"}));
    const std::string u = test::Unrtf("REL1DQY.RTF");
    EXPECT_NE(u.find("1 Dati sezione"), std::string::npos);
    EXPECT_NE(u.find("2 Verifiche"), std::string::npos);
    EXPECT_NE(u.find("1.1.1 Sezione C"), std::string::npos) << u;  // the factory concrete's name

    // Actions chosen but no combination: still no chapter; with one, chapter 2.
    Scelte(true, false, true, false, false);
    Scrivi("REL1DQY.RTF");
    // Exactly two chapters also shows that the tree is filled afresh by each report, since the
    // names from the previous one are gone.
    EXPECT_EQ(Capitoli(), (std::vector<std::string>{"1 Dati generali", "2 Verifiche"}));
    programma->verifica.AbilitaTensioniSLE = true;
    programma->verifica.NCombRare = 1;
    Scrivi("REL1DQY.RTF");
    EXPECT_EQ(Capitoli(), (std::vector<std::string>{"1 Dati generali", "2 Parametri di sollecitazione", "3 Verifiche"}));

}

TEST_F(EstesaTest, BendingTableTakesTextsAndMarksBeyondTenCombinations) {
    Scelte(false, false, false, false, false);
    // Ten combinations, the largest count that still takes the form headed "Coeff. di sicurezza".
    CombinazioniSLU({1.25, 0.8, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 2.0});
    risultati.DoziZOV.CodiceLimite[1] = 1;  // the concrete limits the first
    std::string testo = Scrivi();
    std::string u = test::Unrtf("estesa.rtf");
    EXPECT_NE(u.find("Coeff. di sicurezza"), std::string::npos);
    EXPECT_EQ(u.find("Coeff. sicurezza"), std::string::npos);
    EXPECT_NE(testo.find("CombU1\\cell 1.2500\\cell \\cell sezione\\cell "), std::string::npos);
    // 0.8 is below 1 and gets a star. In this form the star stands alone: neither the smallest nor
    // the largest coefficient is named, although 2.0 is the largest.
    EXPECT_NE(testo.find("CombU2\\cell 0.8000\\cell *\\cell armatura\\cell "), std::string::npos);
    EXPECT_EQ(testo.find("MAX"), std::string::npos);

    // The eleventh combination switches the table to its other form. The third coefficient is
    // negative, to show how a combination without a usable value is treated.
    CombinazioniSLU({1.25, 0.8, -2, 3.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7});
    testo = Scrivi();
    u = test::Unrtf("estesa.rtf");
    EXPECT_NE(u.find("Coeff. sicurezza"), std::string::npos);
    EXPECT_EQ(u.find("Coeff. di sicurezza"), std::string::npos);
    // CombU1 reads "armatura" now because the call above has put its limit code back to 2.
    EXPECT_NE(testo.find("CombU1\\cell 1.2500\\cell \\cell armatura\\cell "), std::string::npos);
    // The two marks join when they meet: 0.8 is the smallest coefficient and also below 1, hence
    // MIN*. The -2 of CombU3 takes no part in the search for the minimum, or the mark would be on
    // that row.
    EXPECT_NE(testo.find("CombU2\\cell 0.8000\\cell MIN*\\cell "), std::string::npos);
    // A negative coefficient is not printed: its cell stays empty and "(!)" takes the place of the
    // mark.
    EXPECT_NE(testo.find("CombU3\\cell \\cell (!)\\cell "), std::string::npos);
    EXPECT_NE(testo.find("CombU4\\cell 3.0000\\cell MAX\\cell "), std::string::npos);
    EXPECT_NE(testo.find("CombU11\\cell 1.7000\\cell \\cell "), std::string::npos);
    // Headings: checks chapter 1, ULS 1.1, bending 1.1.1, its check 1.1.1.1.
    Scrivi("REL1DQY.RTF");
    std::vector<std::string> nodi;
    for (const auto& n : capitoli.Nodes) nodi.push_back(n.Text);
    EXPECT_EQ(nodi, (std::vector<std::string>{"1 Verifiche", "1.1 Stati Limite Ultimi", "1.1.1 Rottura per flessione",
                                              "1.1.1.1 Verifica a rottura per flessione"}));
}

TEST_F(EstesaTest, ConcreteStrengthsFollowTheCubeStrengthInAnyUnits) {
    DatiVerifica& v = programma->verifica;
    Scelte(false, true, false, false, false);
    v.MaterialeSez1.Resistenza = 3700;  // N/cm2
    v.MaterialeSez1.GammaC = 1.5;
    v.ParametriGenerali.AlphaCC = 0.85;
    // EN 1992-1-1 Table 3.1 in MPa, with fck = 0.83 Rck.
    const double fck = 0.83 * 37.0;
    const double fctm = 0.3 * std::pow(fck, 2.0 / 3.0);
    const double fcd = 0.85 * fck / 1.5;
    struct Caso {
        double lunghezza;  // current units per cm
        double scala;      // current stress per MPa
    };
    // The force unit stays the newton. With centimetres 1 MPa is 100 N/cm2; with 10 units per
    // centimetre the length is in millimetres and 1 MPa is 1 N/mm2. The two fields must therefore
    // change together, with `scala` equal to 100 divided by the square of `lunghezza`.
    for (const Caso& unita : {Caso{1, 100}, Caso{10, 1}}) {
        auto& f = suite::Impostazioni().FattoriUnita;
        f[suite::Lunghezza] = unita.lunghezza;
        // The same concrete written in the current unit, 3700 and then 37, so the expected
        // strengths differ only by the scale.
        v.MaterialeSez1.Resistenza = 37 * unita.scala;
        for (int norma = 0; norma <= 3; ++norma) {
            SCOPED_TRACE(std::to_string(norma) + " / " + std::to_string(unita.lunghezza));
            v.ParametriGenerali.CodiceNorma = norma;
            Scrivi();
            const std::string u = test::Unrtf("estesa.rtf");
            // Formats an expected value as the report does, in the current stress unit: fck is
            // looked for as 3071.00 in the first case and as 30.71 in the second.
            auto p = [&](double mpa) { return suite::FormatoFisso(mpa * unita.scala, 15, 2); };
            EXPECT_NE(Riga(u, "Resistenza caratteristica cilindrica").find(p(fck)), std::string::npos) << u;
            EXPECT_NE(Riga(u, "Resistenza di calcolo a compressione").find(p(fcd)), std::string::npos);
            EXPECT_NE(Riga(u, "Resistenza media a trazione assiale").find(p(fctm)), std::string::npos);
            const std::string fessure = Riga(u, "Tensione di formazione delle fessure");
            // Only codes 1 and 3 print the stress at which cracks form, fctm / 1.2. For 0 and 2
            // the label itself must be absent, which Riga() reports as an empty string.
            if (norma == 1 || norma == 3)
                EXPECT_NE(fessure.find(p(fctm / 1.2)), std::string::npos);
            else
                EXPECT_EQ(fessure, "");
        }
    }
    // The values the tests of the issue name.
    EXPECT_EQ(suite::FormatoFisso(fck * 100, 15, 2), "3071.00");
    // These comparisons check the figures worked out in this test and not the report: 17.4023 MPa
    // times 100 gives 1740.23.
    EXPECT_EQ(suite::FormatoFisso(fcd * 100, 15, 2), "1740.23");
    EXPECT_EQ(suite::FormatoFisso(fctm * 100, 15, 2), "294.20");
    EXPECT_EQ(suite::FormatoFisso(fctm * 100 / 1.2, 15, 2), "245.17");
}

TEST_F(EstesaTest, LimitSearchPrintsItsOwnStrainLimits) {
    DatiVerifica& v = programma->verifica;
    Scelte(false, true, false, false, false);
    v.NArmatureA = 1;
    v.ArmatureA[1] = {5, 5, 3.14, 20, 1};
    v.AbilitaArmatureB = true;
    v.NArmatureB = 1;
    v.ArmatureB[1] = {25, 5, 1.5, 0, 0};
    v.MaterialeArmatureB.Nome = "P";
    v.MaterialeArmatureB.DeformazioneIniziale = 0.0045;
    // Strains that differ from the limits of the search, so that the two sources cannot be
    // confused: procedure 2 must print -0.0035 for the concrete and procedure 1 these two.
    v.MaterialeSez1.EpsMin = -0.002;
    v.MaterialeSez1.EpsMax = 0.0001;
    v.ProceduraSLU = 2;
    std::string testo = Scrivi();
    // Rows: label, symbol, value (right-aligned).
    auto valori = [&](const std::string& testo) {
        std::vector<std::string> v;
        // Collects the right-aligned cells in print order. The offset of 4 skips the control word
        // with its blank, and the text ends at the next cell mark. The `v` in here is a local list
        // that hides the input data of the same name.
        for (std::size_t i = testo.find("\\qr "); i != std::string::npos; i = testo.find("\\qr ", i + 1)) {
            const std::size_t fine = testo.find("\\cell", i);
            v.push_back(testo.substr(i + 4, fine - i - 4));
        }
        return v;
    };
    std::vector<std::string> tutti = valori(testo);
    auto contiene = [&](std::vector<std::string> sequenza) {
        // The values must follow one another without a gap, which ties a minimum to its own
        // maximum; finding each one somewhere in the text would prove less. `tutti` is captured by
        // reference, so the list read again after the second report is the one searched.
        return std::search(tutti.begin(), tutti.end(), sequenza.begin(), sequenza.end()) != tutti.end();
    };
    EXPECT_TRUE(contiene({"-0.0035", "-"}));
    EXPECT_TRUE(contiene({"-0.01", "0.01"}));
    EXPECT_TRUE(contiene({"0.01", "0.01", "0.0045"}));
    EXPECT_NE(testo.find("Deformazione iniziale"), std::string::npos);

    v.ProceduraSLU = 1;
    testo = Scrivi();
    tutti = valori(testo);
    EXPECT_TRUE(contiene({"-0.002", "0.0001"}));
    // The initial strain of the type B reinforcement is still set to 0.0045, so the row disappears
    // because of the procedure and not for want of a value.
    EXPECT_EQ(testo.find("Deformazione iniziale"), std::string::npos);
}

TEST_F(EstesaTest, ADisabledSecondSectionShowsItsGeometryAndStressesNotItsMaterial) {
    DatiVerifica& v = programma->verifica;
    Scelte(false, true, false, true, false);
    v.NVerticiSez2 = 3;
    v.AbilitaSezione2 = false;
    v.MaterialeSez2.Nome = "Getto2";
    for (int i = 1; i <= 3; ++i) {
        // The vertices are (41, 1), (42, 4) and (43, 9). They lie outside the first section's 0 to
        // 30, so 43.00 can be recognised as coming from section 2.
        v.XVerticiSez2[i] = 40 + i;
        v.YVerticiSez2[i] = i * i;
    }
    v.AbilitaTensioniSLE = true;
    v.NCombRare = 1;
    v.CombRare[1].Nome = "Rara";
    v.MaterialeSez1.LimiteRare = 1500;
    auto& t = risultati.TensioniSLE;
    // Indexed by combination and then by vertex, both from 1. One combination needs two rows; four
    // and three vertices need rows of five and four values.
    t.TensioniVertici1.assign(2, std::vector<double>(5, 0.0));
    t.TensioniVertici2.assign(2, std::vector<double>(4, 0.0));
    t.TensioniVertici1[1][2] = -1600;  // beyond the rare limit
    t.TensioniVertici2[1][3] = -321.5;
    const std::string testo = Scrivi();
    const std::string u = test::Unrtf("estesa.rtf");
    EXPECT_NE(u.find("Sezione 1 - "), std::string::npos);
    EXPECT_NE(u.find("Sezione 2 - Getto2"), std::string::npos);
    EXPECT_NE(u.find("43.00"), std::string::npos);  // x of its third vertex
    EXPECT_EQ(u.find("Sezione: Getto2"), std::string::npos);
    // One material heading in all: the first section's. Together with the check above, it shows
    // that the disabled section has a title and vertices but no material block.
    EXPECT_EQ(Conta(u, "Sezione: "), 1);
    EXPECT_NE(u.find("Tensioni nei vertici sezione 2"), std::string::npos);
    // The row of the third vertex: its number, the stress and an empty mark.
    EXPECT_NE(testo.find("3\\cell -321.50\\cell \\cell "), std::string::npos);
    EXPECT_NE(testo.find("2\\cell -1600.00\\cell *\\cell "), std::string::npos);
}

// A rare combination with N = 0 whose neutral axis crosses the section: the
// biaxial procedure prints the section's properties about that axis; the
// two-cast procedure keeps none, so it prints no line of zeros for them.
TEST_F(EstesaTest, TheNeutralAxisPropertiesArePrintedOnlyWhereTheProcedureKeepsThem) {
    DatiVerifica& v = programma->verifica;
    Scelte(false, true, false, true, false);
    v.AbilitaTensioniSLE = true;
    v.NCombRare = 1;
    v.CombRare[1].Nome = "Rara";
    v.MaterialeSez1.ReagenteTrazione = false;
    auto& t = risultati.TensioniSLE;
    t.TensioniVertici1.assign(2, std::vector<double>(5, 0.0));
    t.NPuntiAsse = {0, 2};
    // The points of the axis are indices into the polygon's coordinates for the same combination.
    // Points 1 and 2 are (0, 15) and (20, 15), a horizontal axis that crosses the section.
    t.PuntiAsse = {{}, {0, 1, 2}};
    t.PoligonoX = {{}, {0, 0, 20}};
    t.PoligonoY = {{}, {0, 15, 15}};
    t.JAsseNeutro = {0, 1000};
    t.SAsseNeutro = {0, 20};
    t.BAsseNeutro = {0, 30};
    for (int procedura : {1, 2}) {
        SCOPED_TRACE(procedura);
        v.ProceduraSLE = procedura;
        // The zeros stand for the results of the two-cast procedure, put in by hand as no engine
        // runs here. They are not undone, so procedure 1 has to come first in the loop.
        if (procedura == 2) t.JAsseNeutro = t.SAsseNeutro = t.BAsseNeutro = {0, 0};
        Scrivi();
        const std::string u = test::Unrtf("estesa.rtf");
        EXPECT_NE(u.find("asse neutro:"), std::string::npos) << u;
        // Compares two truth values: the heading must be found with procedure 1 and must be
        // missing with procedure 2. The axis line itself is expected with both.
        EXPECT_EQ(u.find("parametri riferiti all'asse neutro:") != std::string::npos, procedura == 1) << u;
    }
}

TEST_F(EstesaTest, CrackLimitComesFromTheFrequentElseTheQuasiPermanentCombinations) {
    DatiVerifica& v = programma->verifica;
    v.AbilitaFessurazione = true;
    v.ProceduraSLE = 1;
    v.NCombFrequenti = 1;
    v.NCombQuasiPerm = 2;
    v.ParametriGenerali.WkFrequenti = 0;
    v.ParametriGenerali.WkQuasiPerm = 0.02;
    auto& f = risultati.Fessurazione;
    // The widths are stored with the frequent combinations first and the quasi-permanent ones
    // after them. With one and two of these, slot 1 is frequent (0.01) and slots 2 and 3 are
    // quasi-permanent (0.025 and 0.015).
    f.Wk = {0, 0.01, 0.025, 0.015};
    std::string testo = Scrivi();
    EXPECT_NE(test::Unrtf("estesa.rtf").find("Verifiche a fessurazione"), std::string::npos);
    // The frequent limit is 0, so the quasi-permanent limit of 0.02 applies: 0.025 exceeds it and
    // takes the star, while 0.015 stays within it.
    EXPECT_NE(testo.find("\\cell 0.0250\\cell *(>0.02)\\cell "), std::string::npos);
    EXPECT_NE(testo.find("\\cell 0.0150\\cell (<0.02)\\cell "), std::string::npos);
    // The frequent limit when it is positive: 0.01 is within 0.03.
    v.ParametriGenerali.WkFrequenti = 0.03;
    testo = Scrivi();
    EXPECT_NE(testo.find("\\cell 0.0100\\cell (<0.03)\\cell "), std::string::npos);
    // No positive limit, or the two-cast procedure: no crack section.
    v.ParametriGenerali.WkFrequenti = v.ParametriGenerali.WkQuasiPerm = 0;
    testo = Scrivi();
    EXPECT_EQ(test::Unrtf("estesa.rtf").find("Verifiche a fessurazione"), std::string::npos);
    // The limit is made positive again before the procedure changes, so the missing section can
    // only be due to the two-cast procedure.
    v.ParametriGenerali.WkQuasiPerm = 0.02;
    v.ProceduraSLE = 2;
    Scrivi();
    EXPECT_EQ(test::Unrtf("estesa.rtf").find("Verifiche a fessurazione"), std::string::npos);
}

// A wholly compressed combination has no bar in the effective zone: its row
// holds no width of zeros, and the message the results window shows is
// printed under the table.
TEST_F(EstesaTest, ACombinationWithoutEffectiveBarsPrintsTheMessageNotARowOfZeros) {
    DatiVerifica& v = programma->verifica;
    v.AbilitaFessurazione = true;
    v.ProceduraSLE = 1;
    v.NCombFrequenti = 2;
    v.ParametriGenerali.WkFrequenti = 0.03;
    auto& f = risultati.Fessurazione;
    // Slot 2 holds a width of 0, which would pass against 0.03 if it were compared. The row must
    // show dashes and no verdict instead.
    f.Wk = {0, 0.012, 0};
    f.AreaArmatureEfficaci = {0, 0.000308, 0};  // 3.08 cm2 in m2: two decimals would read 0.00
    // There is one message slot for each combination. The stored text starts with a line break,
    // but the report puts "comb 2: " directly before the words, so neither the break nor the
    // leading number may reach the page.
    f.MessaggioFessurazione = {"", "", "\r\n" + suite::TestoNumerato("0597Nessuna armatura efficace.")};
    const std::string testo = Scrivi();
    const std::string u = test::Unrtf("estesa.rtf");
    EXPECT_EQ(Conta(u, "Nessuna armatura efficace."), 1) << u;
    EXPECT_NE(u.find("comb 2: Nessuna armatura efficace."), std::string::npos) << u;
    // The first row as computed; the second one without a width or a verdict.
    EXPECT_NE(testo.find("\\cell 0.0120\\cell (<0.03)\\cell "), std::string::npos);
    EXPECT_NE(testo.find("\\cell -\\cell -\\cell \\cell "), std::string::npos);
    // One verdict for two combinations: the one without effective bars gets none.
    EXPECT_EQ(Conta(testo, "(<0.03)"), 1);
    // The area in its short form, in a smaller font where its cell asks for one.
    EXPECT_TRUE(testo.find("3.08E-4\\cell ") != std::string::npos || testo.find("3.08E-4}\\cell ") != std::string::npos);
}

TEST_F(EstesaTest, UserTextsAppearLiterally) {
    DatiVerifica& v = programma->verifica;
    Scelte(true, false, false, false, false);
    // Braces and the backslash are control characters in RTF. Unless they are escaped on writing,
    // a reader takes the braces as a group and "\c" as the start of a control word, and they
    // vanish from the text.
    v.TitoloVerifica = "A{b}\\c";
    suite::Condivisi().NomeFileProgetto = "C:\\dati\\trave.dqy";
    // Date and time come from the environment passed to the writer, so the test can expect fixed
    // text and does not depend on the clock.
    ambiente.Data = "16/12/2026";
    ambiente.Ora = "20:10";
    suite::Impostazioni().NomiNorme[3] = "EC2 {2005}";
    v.ParametriGenerali.CodiceNorma = 3;
    Scrivi();
    const std::string u = test::Unrtf("estesa.rtf");
    EXPECT_NE(u.find("A{b}\\c"), std::string::npos) << u;
    EXPECT_NE(u.find("Archivio :C:\\dati\\trave.dqy"), std::string::npos);
    EXPECT_NE(Riga(u, "Data di stampa").find("16/12/2026 alle: 20:10"), std::string::npos);
    EXPECT_NE(u.find("EC2 {2005}"), std::string::npos);
    EXPECT_NE(u.find("Verifica sezione"), std::string::npos);
}

TEST_F(EstesaTest, ShearMarksTheCombinationsBeyondTheirResistanceAndTheRatioExtremes) {
    DatiVerifica& v = programma->verifica;
    CombinazioniSLU({2, 2, 2});
    v.AbilitaTaglio = true;
    auto& t = risultati.VRd;
    // Slot 0 is unused while combinations exist; slots 1 to 3 go with CombU1 to CombU3.
    t.VRd = {0, 100, 200, 50};
    t.VRsd = {0, 40, 40, 40};
    t.VRcd = {0, 90, 30, 500};
    // Design shears 80, -150, 60: ratios 0.8, 0.75, 1.2 without shear reinforcement.
    v.CombSLU[1].Vy = 80;
    v.CombSLU[2].Vy = -150;
    v.CombSLU[3].Vy = 60;
    // Every line of the message must become an entry of its own after a star. The braces in the
    // second line check the escaping here too.
    t.MessaggiTaglio = "\r\nPrimo avviso\r\nSecondo {avviso}";
    std::string testo = Scrivi();
    EXPECT_NE(testo.find("CombU1\\cell 100\\cell 40\\cell 90\\cell 80\\cell \\cell "), std::string::npos);
    // The ratio uses the size of the shear without its sign: 150 / 200 = 0.75 is the smallest of
    // the three and gets MIN. Only CombU3, at 60 / 50 = 1.2, goes beyond 1 and gets the star as
    // well.
    EXPECT_NE(testo.find("CombU2\\cell 200\\cell 40\\cell 30\\cell -150\\cell MIN\\cell "), std::string::npos);
    EXPECT_NE(testo.find("CombU3\\cell 50\\cell 40\\cell 500\\cell 60\\cell MAX*\\cell "), std::string::npos);
    std::string u = test::Unrtf("estesa.rtf");
    EXPECT_NE(u.find("* Primo avviso"), std::string::npos);
    EXPECT_NE(u.find("* Secondo {avviso}"), std::string::npos);

    // The formula of VRd says that its term counts sigma_cp up to 0.2 fcd
    // only, so that the printed sigma_cp and VRd agree when recomputed.
    v.OpzioniVista.ScelteRelazione[1] = true;
    Scrivi();
    const std::string formula = Riga(test::Unrtf("estesa.rtf"), "0.18");
    EXPECT_NE(formula.find("+0.15\u00b7min(scp; 0.2\u00b7fcd)]"), std::string::npos) << formula;
    v.OpzioniVista.ScelteRelazione[1] = false;

    // Stirrups: the resistance is the smaller of VRsd and VRcd (40, 30, 40).
    v.ParametriVerifiche.BracciStaffe = 2;
    v.ParametriVerifiche.PassoStaffe = 20;
    testo = Scrivi();
    // With the smaller resistances the ratios become 80 / 40 = 2, 150 / 30 = 5 and 60 / 40 = 1.5.
    // All three exceed 1 and take the star, and the extremes move: MAX goes to CombU2 and MIN to
    // CombU3.
    EXPECT_NE(testo.find("CombU1\\cell 100\\cell 40\\cell 90\\cell 80\\cell *\\cell "), std::string::npos);
    EXPECT_NE(testo.find("CombU2\\cell 200\\cell 40\\cell 30\\cell -150\\cell MAX*\\cell "), std::string::npos);
    EXPECT_NE(testo.find("CombU3\\cell 50\\cell 40\\cell 500\\cell 60\\cell MIN*\\cell "), std::string::npos);
    EXPECT_NE(test::Unrtf("estesa.rtf").find("Staffe:"), std::string::npos);

    // No ultimate combination: the engine's pure-bending result alone.
    v.NCombSLU = 0;
    // Without combinations the report reads slot 0. VRd holds 123 there, while VRsd and VRcd still
    // have the 0 of their first slot, which gives the row 123, 0, 0, 0.
    t.VRd = {123};
    testo = Scrivi();
    u = test::Unrtf("estesa.rtf");
    EXPECT_NE(u.find("Calcolo eseguito in presenza di flessione semplice che tende le fibre inferiori."),
              std::string::npos);
    EXPECT_NE(testo.find("{\\qr 123\\cell 0\\cell 0\\cell 0\\cell }"), std::string::npos);
}

TEST_F(EstesaTest, StressesAreMarkedAgainstTheLimitOfTheirOwnMaterial) {
    DatiVerifica& v = programma->verifica;
    Scelte(false, false, false, true, true);
    v.AbilitaTensioniSLE = true;
    v.NCombRare = 1;
    v.NArmatureA = 1;
    v.ArmatureA[1] = {5, 5, 3.14, 20, 1};
    v.AbilitaArmatureB = true;
    v.NArmatureB = 1;
    v.ArmatureB[1] = {25, 5, 1.5, 0, 0};
    v.MaterialeArmatureA.LimiteRare = 36000;
    v.MaterialeArmatureB.LimiteRare = 100000;
    v.MaterialeSez1.LimiteRare = 1500;
    v.MaterialeSez1.ReagenteTrazione = false;
    auto& t = risultati.TensioniSLE;
    // Indexed by combination and then by bar. 37000 exceeds the 36000 of type A; 50000 would
    // exceed that too but is within the 100000 of type B, so a mark on it would mean the wrong
    // material's limit was used.
    t.TensioniArmA = {{}, {0, 37000}};
    t.TensioniArmB = {{}, {0, 50000}};
    t.TensMaxArmA = {0, 37000};
    t.TensMaxArmB = {0, 50000};
    t.TensMinCls1 = {0, -1600};
    // A neutral axis from (0, 10) to (30, 20).
    t.NPuntiAsse = {0, 2};
    t.PuntiAsse = {{}, {0, 1, 2}};
    t.PoligonoX = {{}, {0, 0, 30}};
    t.PoligonoY = {{}, {0, 10, 20}};
    t.JAsseNeutro = {0, 1234.5};
    const std::string testo = Scrivi();
    const std::string u = test::Unrtf("estesa.rtf");
    EXPECT_NE(u.find("Combinazione rara n. 1"), std::string::npos);
    EXPECT_NE(Riga(u, "asse neutro:").find("da x=0.00 y=10.00 a x=30.00 y=20.00"), std::string::npos) << u;
    EXPECT_NE(u.find("1234.50"), std::string::npos);  // N = 0, no tension: the cracked section's J
    EXPECT_NE(testo.find("1\\cell 37000.00\\cell *\\cell "), std::string::npos);
    EXPECT_NE(testo.find("1\\cell 50000.00\\cell \\cell "), std::string::npos);
    // The maximum stresses: concrete and bars A beyond their limits, bars B
    // within theirs. Each value with its mark after it; a narrow cell may
    // hold a shorter form, within half a percent.
    const auto righe = test::LeggiTabelleRTF(testo).Righe;
    // The summary row is recognised by its shape, at least nine cells with exactly two stars,
    // because its numbers may be shortened and cannot be searched for as text.
    const auto riga = std::find_if(righe.begin(), righe.end(), [](const test::RigaLetta& r) {
        return std::count(r.Celle.begin(), r.Celle.end(), "*") == 2 && r.Celle.size() >= 9;
    });
    // A fatal check: the next line dereferences `riga`, which is not allowed when nothing was
    // found.
    ASSERT_NE(riga, righe.end());
    const auto& c = riga->Celle;
    const auto coppia = [&](double valore, const char* segno) {
        // Takes the first cell whose number lies within 0.5 percent of the value, so 37000 accepts
        // 36815 to 37185, and compares the cell after it with the mark. Cells that are not numbers
        // are skipped, and a value that is never found counts as a failure.
        for (std::size_t j = 0; j + 1 < c.size(); ++j) {
            const std::optional<double> x = suite::ConvertiReale(test::Compatto(c[j]));
            if (x && std::abs(*x - valore) <= 0.005 * std::abs(valore)) return test::Compatto(c[j + 1]) == segno;
        }
        return false;
    };
    EXPECT_TRUE(coppia(-1600, "*"));
    EXPECT_TRUE(coppia(37000, "*"));
    EXPECT_TRUE(coppia(50000, ""));
}

TEST_F(EstesaTest, TheMaximumStressesTakeTheSlabsCompressionAgainstTheSlabsLimit) {
    // Two casts, the precast web cracked (its stored stresses all 0) and the
    // slab cast later carrying the largest compression of the combination.
    DatiVerifica& v = programma->verifica;
    Scelte(false, false, false, true, true);
    auto& t = risultati.TensioniSLE;
    // Prepares the two casts with one rare combination. The stresses are assigned afterwards so
    // that they replace whatever it leaves. TensMinCls2 and VertMinCls2 are not sized in this
    // test, so their slot 1 must exist after this call.
    test::DueGettiRara(v, t, 1);
    t.TensioniVertici1.assign(2, std::vector<double>(5, 0.0));
    t.TensioniVertici2.assign(2, std::vector<double>(5, 0.0));
    t.TensioniVertici2[1][3] = t.TensioniVertici2[1][4] = -9310.58;
    t.TensMinCls2[1] = -9310.58;
    t.VertMinCls2[1] = 3;
    // The summary row after the description: sigma_c,max and its mark, then
    // sigma_c,min and its mark.
    const std::string riga = "rara\\cell 0.00\\cell \\cell -9310.58\\cell ";
    // Returns the cell right after the expected start of the summary row. The word "missing" keeps
    // a row that was not found apart from a row whose mark is empty.
    const auto segno = [&](const std::string& testo) {
        const std::size_t i = testo.find(riga);
        if (i == std::string::npos) return std::string("missing");
        const std::size_t a = i + riga.size();
        return testo.substr(a, testo.find("\\cell ", a) - a);
    };
    // The web's limit is no bound for the slab; the slab's own is.
    v.MaterialeSez1.LimiteRare = 9000;
    // The slab's 9310.58 lies between the two limits, 9000 for the web and 10000 for the slab. A
    // comparison with the web's limit would print a star.
    v.MaterialeSez2.LimiteRare = 10000;
    std::string testo = Scrivi();
    EXPECT_EQ(segno(testo), "");
    EXPECT_NE(testo.find("3\\cell -9310.58\\cell \\cell "), std::string::npos);  // the slab's vertex
    // Now the order is turned round: the stress is well within the web's limit and beyond the
    // slab's 9000, so the star must appear. Together the two cases rule out either limit being
    // used for the wrong cast.
    v.MaterialeSez1.LimiteRare = 18426;
    v.MaterialeSez2.LimiteRare = 9000;
    testo = Scrivi();
    EXPECT_EQ(segno(testo), "*");
    EXPECT_NE(testo.find("3\\cell -9310.58\\cell *\\cell "), std::string::npos);
    EXPECT_EQ(Conta(testo, "-9310.58\\cell *\\cell "), 3);  // two vertices and the summary
    const std::string u = test::Unrtf("estesa.rtf");
    EXPECT_NE(u.find("Tensioni massime nei materiali"), std::string::npos);
    EXPECT_NE(u.find("-9310.58"), std::string::npos);
}

TEST_F(EstesaTest, LimitSearchResistingMomentsAtZeroAxialForce) {
    DatiVerifica& v = programma->verifica;
    v.AbilitaSLU = true;
    v.ProceduraSLU = 2;
    auto& d = risultati.DoziZOV;
    // No combination is defined, so the results sit in slot 0. The fields ending in 1 fill the (+)
    // row and those ending in 2 the (-) row.
    d.AsseNeutro1 = {21.37};
    d.MLimite1 = {-7350};
    d.EpsBordo1 = {-0.0035};
    d.YBordo1 = {39.5};
    d.EpsArmatura1 = {0.01};
    d.YArmatura1 = {-34};
    d.AsseNeutro2 = {-21.37};
    d.MLimite2 = {7350};
    d.EpsArmatura2 = {0.012};
    d.YArmatura2 = {34};
    d.EpsBordo2 = {-0.0035};
    d.YBordo2 = {-39.5};
    const std::string testo = Scrivi();
    EXPECT_NE(testo.find("(+)\\cell 21.37\\cell -7350\\cell -0.00350\\cell 39.50\\cell 0.01000\\cell -34.00\\cell "),
              std::string::npos);
    // The strain columns follow position and not material: the upper edge comes first, then the
    // lower. In the (+) row the concrete at y = 39.5 precedes the bar at -34; here the bar at 34
    // precedes the concrete at -39.5.
    EXPECT_NE(testo.find("(-)\\cell -21.37\\cell 7350\\cell 0.01200\\cell 34.00\\cell -0.00350\\cell -39.50\\cell "),
              std::string::npos);
}

TEST_F(EstesaTest, EveryChapterGivesOneTreeNodePerHeadingAndBalancedGroups) {
    DatiVerifica& v = programma->verifica;
    Scelte(true, true, true, true, true);
    v.AbilitaSLU = v.AbilitaTaglio = v.AbilitaTensioniSLE = v.AbilitaFessurazione = true;
    v.NArmatureA = 2;
    v.ArmatureA[1] = {5, 5, 3.14, 20, 1};
    v.ArmatureA[2] = {25, 5, 3.14, 20, 1};
    v.AbilitaArmatureB = true;
    v.NArmatureB = 1;
    v.ArmatureB[1] = {15, 45, 1.5, 0, 0};
    v.NVerticiSez2 = 3;
    v.AbilitaSezione2 = true;
    // Both the number of legs or bars and their spacing are given, for stirrups and for bent bars,
    // so that the "Staffe:" and "Piegati:" texts expected at the end are printed.
    v.ParametriVerifiche.FerriPiegati = v.ParametriVerifiche.BracciStaffe = 2;
    v.ParametriVerifiche.PassoPiegati = v.ParametriVerifiche.PassoStaffe = 20;
    CombinazioniSLU({1.5, 0.9});
    v.NCombRare = v.NCombFrequenti = v.NCombQuasiPerm = 2;
    risultati.TensioniSLE.AreaSezione = 1500;
    risultati.TensioniSLE.AreaOmogenea = 1600;
    risultati.VRd.MessaggiTaglio = "\r\nAvviso";
    for (const char* nome : {"REL1DQY.RTF", "estesa.rtf"}) {
        SCOPED_TRACE(nome);
        const std::string testo = Scrivi(nome);
        int profondita = 0, minimo = 0, titoli = 0;
        std::size_t inizio = 0;
        for (std::size_t i = 0; i < testo.size(); ++i) {
            // Skips the character after a backslash, so an escaped brace is not counted as a
            // group. For a control word this passes over its first letter, which does not affect
            // the count.
            if (testo[i] == '\\') {
                ++i;
                continue;
            }
            if (testo[i] == '{') ++profondita;
            // The lowest depth is kept as well as the final one: a group closed before it is
            // opened could still end at 0, but would take the minimum below it.
            if (testo[i] == '}') minimo = std::min(minimo, --profondita);
            if (testo[i] == '\n') {
                const std::string riga = testo.substr(inizio, i - inizio);
                // Headings, not the page number of the document's header.
                if (riga.starts_with("{") && riga.ends_with("\\par }\r") && riga.find("\\field") == std::string::npos)
                    ++titoli;
                inizio = i + 1;
            }
        }
        EXPECT_EQ(profondita, 0);
        EXPECT_EQ(minimo, 0);
        if (std::string(nome) == "REL1DQY.RTF") {
            // The tree is compared only for this name. Each heading line found in the text must
            // have its node, so a heading written without one, or the reverse, shows up as a
            // difference in the counts.
            EXPECT_EQ(titoli, static_cast<int>(capitoli.Nodes.size()));
            EXPECT_EQ(Capitoli(), (std::vector<std::string>{"1 Dati generali", "2 Dati sezione",
                                                            "3 Parametri di sollecitazione", "4 Verifiche"}));
            EXPECT_EQ(capitoli.Nodes.back().Text, "4.2.2.2 Combinazioni quasi permanenti");
        }
    }
    const std::string u = test::Unrtf("estesa.rtf");
    for (const char* atteso : {"Staffe:", "Piegati:", "Sezione di c.a. (n=15)", "Materiale 3:", "Tensioni nelle armature tipo 3"})
        EXPECT_NE(u.find(atteso), std::string::npos) << atteso;
}

}  // namespace
}  // namespace dorvan
