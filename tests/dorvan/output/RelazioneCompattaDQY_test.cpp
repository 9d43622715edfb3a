// The compact report: the materials row, the rows the ultimate tables show,
// the hidden action columns, the worst service combination with its picture,
// the preview flavour and the check pictures. Read back by unrtf where the
// text matters; stresses and ratios are worked out here.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

#include "../../foundation/FakeGraphDevices.h"
#include "../../foundation/Supporto.h"
#include "../core/SupportoDORVAN.h"
#include "SupportoRelazione.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/RelazioneCompattaDQY.h"
#include "dorvan/output/RelazioneDQY.h"
#include "foundation/CodePage.h"
#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"
#include "foundation/TxtFls.h"

namespace dorvan {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;

using test::Unrtf;

using test::Conta;

/// The nested table, as the standard reads the document, with a cell holding
/// `testo`; empty when there is none.
std::vector<test::RigaLetta> TabellaConCella(const std::string& rtf, const std::string& testo) {
    for (const auto& t : test::LeggiTabelleRTF(rtf).Annidate)
        for (const auto& r : t)
            for (const std::string& c : r.Celle)
                if (test::Compatto(c) == testo) return t;
    return {};
}

/// Devices that note which service combination was chosen while a picture was rasterised.
struct Dispositivi : suite::test::FakeGraphDevices {
    const int* scelta = nullptr;
    std::vector<int> scelte;
    suite::PixelImage rasterise(const suite::RecordingCanvas& c, suite::Size s) override {
        scelte.push_back(scelta ? *scelta : -1);
        return FakeGraphDevices::rasterise(c, s);
    }
};

class CompattaTest : public ::testing::Test {
protected:
    void SetUp() override {
        programma = test::ProgrammaDiFabbrica();
        DatiVerifica& v = programma->verifica;
        v.OpzioniGraficiFile.StampaCompatta = true;
        v.OpzioniGraficiFile.SimboliGrafici = true;
        v.AbilitaSLU = v.AbilitaTaglio = v.AbilitaTensioniSLE = v.AbilitaFessurazione = false;
        v.NVerticiSez1 = 4;
        const double xs[] = {0, 30, 30, 0}, ys[] = {0, 0, 50, 50};
        for (int i = 1; i <= 4; ++i) {
            v.XVerticiSez1[i] = xs[i - 1];
            v.YVerticiSez1[i] = ys[i - 1];
        }
        dispositivi.scelta = &v.OpzioniVista.CombinazioneSLEScelta;
        ambiente.Dispositivi = &dispositivi;
        ambiente.Capitoli = &capitoli;
        // Pictures of three sizes tell which one was written.
        for (int k = 1; k <= 3; ++k) {
            suite::PixelImage& p = ambiente.ImmaginiVerifica[static_cast<std::size_t>(k)];
            p.width = p.height = 10 * k;
            p.pixels.assign(static_cast<std::size_t>(100 * k * k), 0x808080);
        }
    }
    void TearDown() override { suite::test::AzzeraImpostazioni(); }

    std::string Scrivi(const std::string& nome = "compatta.rtf") {
        EXPECT_TRUE(ScriviRelazioneDQY(nome, *programma, risultati, ambiente));
        return LeggiFile(nome);
    }
    static std::string Immagine(int k) {
        return "{\\pict\\picw" + std::to_string(10 * k) + "\\pich" + std::to_string(10 * k) + "\r\n";
    }

    void CombinazioniSLU(int n) {
        DatiVerifica& v = programma->verifica;
        v.AbilitaSLU = true;
        v.NCombSLU = n;
        risultati.DoziZOV.CoeffSicurezza.assign(static_cast<std::size_t>(n + 1), 0.0);
        for (int i = 1; i <= n; ++i) {
            v.CombSLU[i].Nome = "CombU" + std::to_string(i);
            v.CombSLU[i].Mx = 1000.0 * i;
            // Coefficients 2.5, 1.5, 1.2, 3, 1.8, ...: the smallest is the third.
            const double c[] = {2.5, 1.5, 1.2, 3, 1.8, 2, 2.2};
            risultati.DoziZOV.CoeffSicurezza[static_cast<std::size_t>(i)] = c[(i - 1) % 7];
        }
    }

    CartellaTemporanea cartella;
    std::unique_ptr<ProgrammaDORVAN> programma;
    RisultatiDORVAN risultati;
    Dispositivi dispositivi;
    suite::ReportChapters capitoli;
    AmbienteRelazioneDQY ambiente;
};

TEST_F(CompattaTest, MaterialsRowHasTheSectionCellTwiceAsWideAsEachDiagram) {
    DatiVerifica& v = programma->verifica;
    std::string testo = Scrivi();
    EXPECT_NE(testo.find("\\trowd \\trgaph0 \\cellx6667\\cellx10000\r\n\\par \r\n\\qc\\intbl {\r\n"), std::string::npos);
    // The section and the concrete diagram: 10000 / 3 = 3333.3 -> 6667 and 3333 wide.
    EXPECT_NE(testo.find("{\\pict\\picw694\\pich694\r\n"), std::string::npos);  // 6667 / 9.6 = 694.48, square
    EXPECT_NE(testo.find("{\\pict\\picw347\\pich260\r\n"), std::string::npos);  // 3333 / 9.6, x 0.75
    EXPECT_NE(testo.find("\\row \r\n"), std::string::npos);
    EXPECT_NE(testo.find("} \\intbl\\row\\pard \r\n"), std::string::npos);

    v.NArmatureA = 1;
    v.ArmatureA[1] = {5, 5, 3.14, 20, 1};
    v.AbilitaArmatureB = true;
    v.NArmatureB = 1;
    v.ArmatureB[1] = {25, 5, 1.5, 0, 0};
    testo = Scrivi();
    // Four cells: 10000 / 5 = 2000 each, the section 4000.
    EXPECT_NE(testo.find("\\trowd \\trgaph0 \\cellx4000\\cellx6000\\cellx8000\\cellx10000\r\n"), std::string::npos);
    EXPECT_EQ(Conta(testo, "{\\pict"), 4);
    // The caption row: areas and ratio under the section (lengths + 1 decimals;
    // rho = 12.56 / 1500 = 0.00837), a safety factor under each diagram.
    risultati.TensioniSLE.AreaSezione = 1500;
    risultati.TensioniSLE.AreaArmature = 12.56;
    v.MaterialeArmatureB.GammaS = 1.2;
    Scrivi();
    const std::string u = Unrtf("compatta.rtf");
    EXPECT_NE(u.find("Ac=1500.000 As=12.560 rl=0.0084\tgc=1.5\tgs=1.15\tgs=1.2"), std::string::npos) << u;
}

TEST_F(CompattaTest, UltimateBendingShowsAllUpToFourCombinationsElseTheLeastSafe) {
    CombinazioniSLU(5);
    std::string u;
    Scrivi();
    u = Unrtf("compatta.rtf");
    EXPECT_NE(u.find("CombU3"), std::string::npos);  // coefficient 1.2
    for (int i : {1, 2, 4, 5}) EXPECT_EQ(u.find("CombU" + std::to_string(i)), std::string::npos) << i;

    CombinazioniSLU(4);
    Scrivi();
    u = Unrtf("compatta.rtf");
    for (int i = 1; i <= 4; ++i) EXPECT_NE(u.find("CombU" + std::to_string(i)), std::string::npos) << i;
}

TEST_F(CompattaTest, ActionColumnsWithoutAValueAreHidden) {
    CombinazioniSLU(3);  // moments about x only
    std::string testo = Scrivi();
    EXPECT_EQ(testo.find("N{\\sub D}"), std::string::npos);
    EXPECT_NE(testo.find("M{\\sub D,x}"), std::string::npos);
    EXPECT_EQ(testo.find("M{\\sub D,y}"), std::string::npos);
    programma->verifica.CombSLU[2].N = -50000;
    testo = Scrivi();
    EXPECT_NE(testo.find("N{\\sub D}"), std::string::npos);
}

TEST_F(CompattaTest, WorstRareCombinationIsDrawnAndDecidesThePicture) {
    DatiVerifica& v = programma->verifica;
    v.AbilitaTensioniSLE = true;
    v.NCombRare = 3;
    for (int i = 1; i <= 3; ++i) v.CombRare[i].Nome = "Rara" + std::to_string(i);
    v.NArmatureA = 1;
    v.ArmatureA[1] = {5, 5, 3.14, 20, 1};
    v.MaterialeArmatureA.LimiteRare = 36000;
    v.MaterialeSez1.LimiteRare = 1842.6;
    auto& t = risultati.TensioniSLE;
    t.TensMaxArmA.assign(4, 0.0);
    t.TensMinCls1.assign(4, 0.0);
    t.TensMaxArmA[2] = 36500;
    t.TensMinCls1[3] = -1900;
    t.TensMinCls1[1] = -1000;
    v.OpzioniVista.CombinazioneSLEScelta = 1;

    const std::string testo = Scrivi();
    // 36500 / 36000 = 1.014 against 1900 / 1842.6 = 1.031: the concrete of combination 3.
    ASSERT_GT(1900 / 1842.6, 36500.0 / 36000);
    ASSERT_FALSE(dispositivi.scelte.empty());
    EXPECT_EQ(dispositivi.scelte.back(), 3);
    EXPECT_EQ(v.OpzioniVista.CombinazioneSLEScelta, 1);
    const std::size_t titolo = testo.find("Tensioni massime in SLE Rare");
    ASSERT_NE(titolo, std::string::npos);
    EXPECT_EQ(testo.find("{\\pict", titolo), testo.find(Immagine(2), titolo));
    // Three rare combinations: every one in the table, the over-stressed cells marked.
    const std::string u = Unrtf("compatta.rtf");
    for (int i = 1; i <= 3; ++i) EXPECT_NE(u.find("Rara" + std::to_string(i)), std::string::npos);
    // Marked: the steel above 36000 and the concrete below -1842.6, nothing
    // else. The cells are narrow: a value may be written shorter, within half
    // a percent.
    const auto tabella = TabellaConCella(testo, "Rara2");
    ASSERT_EQ(tabella.size(), 4u);
    std::vector<std::pair<double, std::size_t>> segnati;  // value, row
    for (std::size_t r = 1; r < tabella.size(); ++r) {
        const auto& c = tabella[r].Celle;
        for (std::size_t j = 1; j < c.size(); ++j)
            if (test::Compatto(c[j]) == "*") segnati.push_back({std::stod(c[j - 1]), r});
    }
    ASSERT_EQ(segnati.size(), 2u);
    EXPECT_NEAR(segnati[0].first, 36500, 0.005 * 36500);
    EXPECT_EQ(segnati[0].second, 2u);
    EXPECT_NEAR(segnati[1].first, -1900, 0.005 * 1900);
    EXPECT_EQ(segnati[1].second, 3u);

    // Within the limits: the satisfied picture.
    t.TensMaxArmA[2] = 30000;
    t.TensMinCls1[3] = -1800;
    const std::string entro = Scrivi();
    const std::size_t titolo2 = entro.find("Tensioni massime in SLE Rare");
    EXPECT_EQ(entro.find("{\\pict", titolo2), entro.find(Immagine(1), titolo2));
}

TEST_F(CompattaTest, WorstCombinationTakesTheLargestRatioOfItsGroup) {
    DatiVerifica& v = programma->verifica;
    v.AbilitaTensioniSLE = true;
    v.NCombRare = 2;
    v.NCombQuasiPerm = 3;
    v.NVerticiSez2 = 3;
    v.AbilitaSezione2 = true;
    v.MaterialeSez1.LimiteRare = 1500;
    v.MaterialeSez1.LimiteQuasiPerm = 1000;
    v.MaterialeSez2.LimiteQuasiPerm = 500;
    auto& t = risultati.TensioniSLE;
    for (auto* a : {&t.TensMaxArmA, &t.TensMinCls1, &t.TensMinCls2, &t.TensMaxArmB}) a->assign(6, 0.0);
    t.TensMinCls1[4] = -900;  // 0.9 of the quasi-permanent limit
    t.TensMinCls2[5] = -480;  // 0.96 of section 2's
    t.TensMinCls1[1] = -1400;  // a rare combination: not in the group
    ASSERT_TRUE(ScriviRelazioneDQY("x.rtf", *programma, risultati, ambiente));
    // The group's numbers run through the joint numbering: 3..5 here.
    std::unique_ptr<suite::ScritturaTesto> file = std::make_unique<suite::ScritturaTesto>("y.rtf");
    suite::DocumentoRTF doc(*file);
    RelazioneDQY r(doc, *file, *programma, risultati, ambiente);
    PeggioreSLE p = PeggioreCombinazioneSLE(r, 2, 3, false);
    EXPECT_EQ(p.Combinazione, 5);
    EXPECT_DOUBLE_EQ(p.Rapporto, 480.0 / 500);
    // Section 2 off: its stress no longer counts.
    v.AbilitaSezione2 = false;
    RelazioneDQY r2(doc, *file, *programma, risultati, ambiente);
    p = PeggioreCombinazioneSLE(r2, 2, 3, false);
    EXPECT_EQ(p.Combinazione, 4);
    EXPECT_DOUBLE_EQ(p.Rapporto, 0.9);
    // A zero limit never divides.
    v.MaterialeSez1.LimiteQuasiPerm = 0;
    RelazioneDQY r3(doc, *file, *programma, risultati, ambiente);
    EXPECT_EQ(PeggioreCombinazioneSLE(r3, 2, 3, false).Rapporto, 0);
}

TEST_F(CompattaTest, WithoutRareCombinationsTheWorstQuasiPermanentIsDrawn) {
    DatiVerifica& v = programma->verifica;
    v.AbilitaTensioniSLE = true;
    v.NCombQuasiPerm = 2;
    v.MaterialeSez1.LimiteQuasiPerm = 1000;
    auto& t = risultati.TensioniSLE;
    t.TensMinCls1.assign(3, 0.0);
    t.TensMinCls1[2] = -700;
    Scrivi();
    ASSERT_FALSE(dispositivi.scelte.empty());
    EXPECT_EQ(dispositivi.scelte.back(), 2);
}

TEST_F(CompattaTest, ThePreviewHasNoPictureAndNoNestedTable) {
    DatiVerifica& v = programma->verifica;
    CombinazioniSLU(2);
    v.AbilitaTaglio = true;
    v.AbilitaTensioniSLE = true;
    v.NCombRare = 1;
    v.NArmatureA = 1;
    v.ArmatureA[1] = {5, 5, 3.14, 20, 1};
    v.TitoloVerifica = "A{b}\\c";
    const std::string testo = Scrivi("REL1DQY.RTF");
    EXPECT_EQ(testo.find("\\pict"), std::string::npos);
    EXPECT_EQ(testo.find("\\trowd"), std::string::npos);
    EXPECT_EQ(testo.find("\\intbl"), std::string::npos);
    EXPECT_TRUE(dispositivi.rasterised.empty());
    std::vector<std::string> nodi;
    for (const auto& n : capitoli.Nodes) nodi.push_back(n.Text);
    EXPECT_EQ(nodi, (std::vector<std::string>{"1 A{b}\\c", "1.1 Stati Limite Ultimi", "1.2 Stati Limite di Esercizio"}));
    const std::string u = Unrtf("REL1DQY.RTF");
    EXPECT_NE(u.find("1 A{b}\\c"), std::string::npos);
    EXPECT_NE(u.find("Materiali:"), std::string::npos);
    EXPECT_NE(u.find("Verifiche a rottura per pressoflessione"), std::string::npos);
    EXPECT_NE(u.find("Verifiche a rottura per taglio"), std::string::npos);
    EXPECT_NE(u.find("CombU2"), std::string::npos);

    // The word-processor copy shows the same title literally too.
    Scrivi("REL2DQY.RTF");
    EXPECT_NE(Unrtf("REL2DQY.RTF").find("A{b}\\c"), std::string::npos);
}

TEST_F(CompattaTest, CrackBlockTitlesAreLinesWithPicturesOrCaptions) {
    DatiVerifica& v = programma->verifica;
    v.AbilitaFessurazione = true;
    v.NCombFrequenti = 2;
    v.NCombQuasiPerm = 1;
    std::string testo = Scrivi();
    const std::string t4 = "  Verifica fessurazione in SLE Frequenti\r\n", t5 = "  Verifica fessurazione in SLE Quasi Permanenti\r\n";
    ASSERT_NE(testo.find(t4), std::string::npos);
    ASSERT_NE(testo.find(t5), std::string::npos);
    EXPECT_EQ(testo.find("{\\pict", testo.find(t4)), testo.find(t4) + t4.size());
    EXPECT_TRUE(testo.ends_with("\\cell \r\n} \\intbl\\row\\pard \r\n\\par \\par \r\n}\r\n}\r\n"));
    // Without the check pictures the titles are the tables' captions.
    v.OpzioniGraficiFile.SimboliGrafici = false;
    testo = Scrivi();
    EXPECT_EQ(testo.find(t4), std::string::npos);
    const std::string u = Unrtf("compatta.rtf");
    EXPECT_NE(u.find("Verifica fessurazione in SLE Frequenti"), std::string::npos);
    EXPECT_NE(u.find("Verifica fessurazione in SLE Quasi Permanenti"), std::string::npos);
}

TEST_F(CompattaTest, ACrackCheckWithABarWithoutCoverIsNeitherPassedNorHidden) {
    DatiVerifica& v = programma->verifica;
    v.AbilitaFessurazione = true;
    v.ParametriGenerali.WkFrequenti = 0.04;
    v.ParametriGenerali.WkQuasiPerm = 0.03;
    v.NCombFrequenti = 6;
    v.NCombQuasiPerm = 1;
    for (int i = 1; i <= 6; ++i) v.CombFrequenti[i].Nome = "Freq" + std::to_string(i);
    v.CombQuasiPerm[1].Nome = "QPerm1";
    auto& f = risultati.Fessurazione;
    f.Wk.assign(8, 0.0);
    f.BarraSenzaCopriferro.assign(8, 0);
    // Widths within the limit; combination 3 the widest; combination 5 and the
    // only quasi-permanent one have a bar with no cover, hence no width.
    const double wk[] = {0, 0.01, 0.02, 0.035, 0.015, 0, 0.012, 0};
    for (std::size_t k = 1; k <= 7; ++k) f.Wk[k] = wk[k];
    f.BarraSenzaCopriferro[5] = 3;
    f.BarraSenzaCopriferro[7] = 2;
    const std::string t4 = "  Verifica fessurazione in SLE Frequenti\r\n", t5 = "  Verifica fessurazione in SLE Quasi Permanenti\r\n";
    const auto immagine = [](const std::string& testo, const std::string& titolo) {
        const std::size_t a = testo.find(titolo);
        EXPECT_NE(a, std::string::npos) << titolo;
        for (int k = 1; k <= 3; ++k)
            if (testo.find(Immagine(k), a) == a + titolo.size()) return k;
        return 0;
    };

    std::string testo = Scrivi();
    // Not made for one of them: the warning, never the satisfied tick.
    EXPECT_EQ(immagine(testo, t4), 3);
    EXPECT_EQ(immagine(testo, t5), 3);
    // Six combinations list the widest and the one not checked, in order.
    std::string u = Unrtf("compatta.rtf");
    for (const char* nome : {"Freq1", "Freq2", "Freq4", "Freq6"}) EXPECT_EQ(u.find(nome), std::string::npos) << nome;
    ASSERT_NE(u.find("Freq3"), std::string::npos);
    ASSERT_NE(u.find("Freq5"), std::string::npos);
    EXPECT_LT(u.find("Freq3"), u.find("Freq5"));
    EXPECT_NE(u.find("QPerm1"), std::string::npos);

    // A width beyond the limit elsewhere in the table: it is not satisfied.
    f.Wk[3] = 0.05;
    testo = Scrivi();
    EXPECT_EQ(immagine(testo, t4), 2);
    // Every bar covered again: the tick, and the widest row alone.
    f.Wk[3] = 0.035;
    f.BarraSenzaCopriferro.assign(8, 0);
    testo = Scrivi();
    EXPECT_EQ(immagine(testo, t4), 1);
    EXPECT_EQ(immagine(testo, t5), 1);
    u = Unrtf("compatta.rtf");
    EXPECT_NE(u.find("Freq3"), std::string::npos);
    EXPECT_EQ(u.find("Freq5"), std::string::npos);
}

TEST_F(CompattaTest, ACrackCheckThatNeverRanPrintsNoCrackTable) {
    // The crack tables go where the extended report puts its crack section:
    // cracks on, the biaxial procedure, a positive limit.
    DatiVerifica& v = programma->verifica;
    v.AbilitaFessurazione = true;
    v.NCombFrequenti = 1;
    v.NCombQuasiPerm = 1;
    v.CombFrequenti[1].Nome = "fq1";
    v.CombFrequenti[1].Mx = -500;
    v.CombQuasiPerm[1].Nome = "qp1";
    v.ParametriGenerali.WkFrequenti = 0.0003;
    v.ParametriGenerali.WkQuasiPerm = 0.0002;
    const std::string t4 = "Verifica fessurazione in SLE Frequenti", t5 = "Verifica fessurazione in SLE Quasi Permanenti";
    struct Caso {
        int procedura;
        double wkFrequenti, wkQuasiPerm;
        bool tabelle;
    };
    const Caso casi[] = {
        {1, 0.0003, 0.0002, true},
        {2, 0.0003, 0.0002, false},  // the two-cast procedure makes no crack check
        {1, 0, 0, false},            // no limit to read a width against
        {1, 0, 0.0002, true},        // the quasi-permanent limit
    };
    for (const bool simboli : {true, false}) {
        v.OpzioniGraficiFile.SimboliGrafici = simboli;
        for (const Caso& c : casi) {
            SCOPED_TRACE("procedure " + std::to_string(c.procedura) + " limits " + std::to_string(c.wkFrequenti) +
                         " " + std::to_string(c.wkQuasiPerm) + (simboli ? " with pictures" : ""));
            v.ProceduraSLE = c.procedura;
            v.ParametriGenerali.WkFrequenti = c.wkFrequenti;
            v.ParametriGenerali.WkQuasiPerm = c.wkQuasiPerm;
            for (const char* nome : {"compatta.rtf", "REL1DQY.RTF"}) {
                Scrivi(nome);
                const std::string u = Unrtf(nome);
                EXPECT_EQ(u.find(t4) != std::string::npos, c.tabelle) << nome;
                EXPECT_EQ(u.find(t5) != std::string::npos, c.tabelle) << nome;
                EXPECT_EQ(u.find("fq1") != std::string::npos, c.tabelle) << nome;
            }
        }
    }
}

TEST_F(CompattaTest, TheSummaryTakesTheMostCompressedConcreteOfBothCastsAgainstItsOwnLimit) {
    // A precast web (section 1, cracked: its stored stresses all 0) under a
    // slab cast later (section 2) that carries the largest compression.
    DatiVerifica& v = programma->verifica;
    auto& t = risultati.TensioniSLE;
    test::DueGettiRara(v, t, 2);
    v.NCombQuasiPerm = 1;
    v.CombQuasiPerm[1] = {"qp", 0, 0, 0, -300, 0, 0};
    v.OpzioniGraficiFile.SimboliGrafici = false;
    programma->preferenze.DecimaliPressioni = 2;
    t.TensMinCls2[1] = -9310.58;
    t.VertMinCls2[1] = 4;
    t.TensMinCls2[2] = -5586.35;
    t.VertMinCls2[2] = 4;
    // The cell of sigma_c,min and its mark in the nested table.
    const auto cella = [](const std::string& testo, const std::string& valore) {
        const std::size_t i = testo.find("\\nestcell " + valore + "\\nestcell ");
        if (i == std::string::npos) return std::string("missing");
        const std::size_t a = i + 10 + valore.size() + 10, b = testo.find("\\nestcell ", a);
        return testo.substr(a, b - a);
    };
    struct Caso {
        double rara1, rara2, quasi1, quasi2;  // the casts' compression limits
        const char* segnoRara;
        const char* segnoQuasi;
    };
    const Caso casi[] = {
        {18426, 9000, 13000, 5000, "*", "*"},   // the slab beyond its own limits
        {9000, 10000, 5000, 6000, "", ""},      // within them, though beyond the web's
        {18426, 9000, 13000, 6000, "*", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.rara2) + " " + std::to_string(c.quasi2));
        v.MaterialeSez1.LimiteRare = c.rara1;
        v.MaterialeSez2.LimiteRare = c.rara2;
        v.MaterialeSez1.LimiteQuasiPerm = c.quasi1;
        v.MaterialeSez2.LimiteQuasiPerm = c.quasi2;
        const std::string testo = Scrivi();
        EXPECT_EQ(cella(testo, "-9310.58"), c.segnoRara);
        EXPECT_EQ(cella(testo, "-5586.35"), c.segnoQuasi);
        const std::string u = Unrtf("compatta.rtf");
        EXPECT_NE(u.find("-9310.58"), std::string::npos);
        EXPECT_NE(u.find("-5586.35"), std::string::npos);
    }

    // The two-cast procedure under a force that compresses both casts all
    // over: each cast's largest stress is its least compression, and the
    // summary takes the larger of the two, the web's.
    const auto estremo = [](std::vector<double>& tensione, std::vector<int>& vertice, double s, int i) {
        tensione[1] = s;
        vertice[1] = i;
    };
    v.MaterialeSez1.LimiteRare = v.MaterialeSez2.LimiteRare = 18426;
    estremo(t.TensMaxCls1, t.VertMaxCls1, -7474.91, 2);
    estremo(t.TensMaxCls2, t.VertMaxCls2, -7600.25, 1);
    estremo(t.TensMinCls1, t.VertMinCls1, -8000, 1);
    {
        const std::string testo = Scrivi();
        EXPECT_NE(testo.find("\\nestcell -7474.91\\nestcell \\nestcell -9310.58\\nestcell "), std::string::npos);
        EXPECT_EQ(testo.find("-7600.25"), std::string::npos);
        EXPECT_EQ(testo.find("-8000.00"), std::string::npos);
    }
    estremo(t.TensMaxCls1, t.VertMaxCls1, 0, 0);
    estremo(t.TensMaxCls2, t.VertMaxCls2, 0, 0);
    estremo(t.TensMinCls1, t.VertMinCls1, 0, 0);

    // The biaxial procedure keeps each extreme of the whole section in the
    // fields of the cast it lies in, the other cast's pair empty: a wholly
    // compressed section's largest stress in the web (-120) is no 0, and the
    // smallest in the slab, on the first vertex of its outline, is read.
    v.ProceduraSLE = 1;
    v.MaterialeSez1.LimiteRare = 100;
    v.MaterialeSez2.LimiteRare = 5000;
    t.TensMaxCls1[1] = -120;
    t.VertMaxCls1[1] = 3;
    t.TensMinCls2[1] = -4321.5;
    t.VertMinCls2[1] = 0;
    const std::string testo = Scrivi();
    EXPECT_EQ(cella(testo, "-120.00"), "*");  // beyond the web's limit of 100
    EXPECT_EQ(cella(testo, "-4321.50"), "");  // within the slab's 5000
    // A second cast that is off: section 1's pair as it is.
    v.AbilitaSezione2 = false;
    const std::string senza = Scrivi();
    EXPECT_EQ(cella(senza, "-120.00"), "*");
    EXPECT_EQ(senza.find("-4321.50"), std::string::npos);
}

/// The nested table whose header holds `colonna`, as the standard reads the
/// document; empty when there is none.
std::vector<test::RigaLetta> TabellaCon(const std::string& rtf, const std::string& colonna) {
    for (const auto& t : test::LeggiTabelleRTF(rtf).Annidate)
        for (const std::string& c : t.front().Celle)
            if (test::Compatto(c) == colonna) return t;
    return {};
}
/// The cell of `riga` under the header `colonna` ("" when there is none).
std::string Sotto(const std::vector<test::RigaLetta>& t, const std::string& colonna, std::size_t riga) {
    const auto& h = t.front().Celle;
    for (std::size_t j = 0; j < h.size(); ++j)
        if (test::Compatto(h[j]) == colonna && riga < t.size() && j < t[riga].Celle.size())
            return test::Compatto(t[riga].Celle[j]);
    return "";
}

TEST_F(CompattaTest, NestedTablesKeepTheirColumnsAsTheStandardReadsThem) {
    CombinazioniSLU(3);
    DatiVerifica& v = programma->verifica;
    v.AbilitaTaglio = true;
    risultati.VRd.VRd.assign(4, 1.0);
    const std::string testo = Scrivi();
    const test::TabelleLette t = test::LeggiTabelleRTF(testo);
    // Every row of the page, and every row of every nested table, has the
    // cells its definition gives.
    ASSERT_FALSE(t.Righe.empty());
    for (const auto& r : t.Righe) EXPECT_EQ(static_cast<int>(r.Celle.size()), r.Colonne);
    ASSERT_GE(t.Annidate.size(), 3u);  // resisting actions, bending, shear
    for (const auto& tab : t.Annidate) {
        EXPECT_GT(tab.front().Colonne, 2);
        for (const auto& r : tab) EXPECT_EQ(static_cast<int>(r.Celle.size()), r.Colonne);
    }
    // The bending table: its header, then one row per combination.
    const auto flessione = TabellaCon(testo, "Coeff. sic.");
    ASSERT_EQ(flessione.size(), 4u);
    for (std::size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(Sotto(flessione, "Descrizione", i), "CombU" + std::to_string(i));
        EXPECT_EQ(Sotto(flessione, "MD,x", i), suite::FormatoFisso(1000.0 * static_cast<double>(i), 15,
                                                                   programma->preferenze.DecimaliForze));
    }
    const auto taglio = TabellaCon(testo, "VRd");
    ASSERT_EQ(taglio.size(), 4u);
    EXPECT_EQ(Sotto(taglio, "Descrizione", 2), "CombU2");
}

// A force N at (ex, ey) = (14, -6) beside its own moments: the rows print
// the moments the checks used, Mx + N ey and My - N ex (a compression at +x
// bends as a positive My).
TEST_F(CompattaTest, MomentsWithEccentricitiesAreTheOnesTheChecksUsed) {
    DatiVerifica& v = programma->verifica;
    const int df = programma->preferenze.DecimaliForze;
    const auto forza = [df](double x) { return suite::FormatoFisso(x, 15, df); };
    const double ex = 14, ey = -6;
    const auto azioni = [&](Combinazione& c, double k) {
        c.N = -2500 * k;
        c.X = ex;
        c.Y = ey;
        c.Mx = 1000 * k;
        c.My = 300 * k;
    };
    // Up to four combinations all rows; eleven the least safe (the third).
    for (int n : {2, 11}) {
        CombinazioniSLU(n);
        for (int i = 1; i <= n; ++i) azioni(v.CombSLU[i], i);
        const auto tab = TabellaCon(Scrivi(), "Coeff. sic.");
        ASSERT_FALSE(tab.empty()) << n;
        for (std::size_t r = 1; r < tab.size(); ++r) {
            const double k = std::stod(Sotto(tab, "comb", r));
            EXPECT_EQ(Sotto(tab, "MD,x", r), forza(1000 * k + (-2500 * k) * ey)) << n;
            EXPECT_EQ(Sotto(tab, "MD,y", r), forza(300 * k - (-2500 * k) * ex)) << n;
            EXPECT_EQ(Sotto(tab, "MD,y", r), forza(35300 * k)) << n;
        }
        if (n == 11) {
            ASSERT_EQ(tab.size(), 2u);
            EXPECT_EQ(Sotto(tab, "Descrizione", 1), "CombU3");
        }
    }
    // The crack rows of two frequent combinations.
    v.AbilitaSLU = false;
    v.AbilitaFessurazione = true;
    v.ParametriGenerali.WkFrequenti = 0.04;
    v.NCombFrequenti = 2;
    for (int i = 1; i <= 2; ++i) {
        v.CombFrequenti[i].Nome = "Freq" + std::to_string(i);
        azioni(v.CombFrequenti[i], 0.5 * i);
    }
    risultati.Fessurazione.Wk = {0, 0.01, 0.02};
    risultati.Fessurazione.BarraSenzaCopriferro.assign(3, 0);
    const auto fessure = TabellaCon(Scrivi(), "Wk");
    ASSERT_EQ(fessure.size(), 3u);
    for (std::size_t r = 1; r <= 2; ++r) {
        const double k = 0.5 * static_cast<double>(r);
        EXPECT_EQ(Sotto(fessure, "desc", r), "Freq" + std::to_string(r));
        EXPECT_EQ(Sotto(fessure, "ND", r), forza(-2500 * k));
        EXPECT_EQ(Sotto(fessure, "MD,x", r), forza(1000 * k + 2500 * k * 6));
        EXPECT_EQ(Sotto(fessure, "MD,y", r), forza(300 * k + 2500 * k * 14));
    }
}

TEST_F(CompattaTest, AnEmptyTitleTakesTheDefault) {
    Scrivi("REL1DQY.RTF");
    ASSERT_FALSE(capitoli.Nodes.empty());
    EXPECT_EQ(capitoli.Nodes[0].Text, "1 Verifica sezione");
}

TEST(ImmaginiVerifica, ThreeDistinctPicturesOfFortyPixels) {
    std::set<std::vector<std::uint32_t>> diverse;
    for (int k = 1; k <= 3; ++k) {
        const suite::PixelImage p = ImmagineVerificaDQY(k);
        EXPECT_EQ(p.width, 40);
        EXPECT_EQ(p.height, 40);
        EXPECT_EQ(p.at(0, 0), 0xFFFFFFu);  // white corners
        diverse.insert(p.pixels);
    }
    EXPECT_EQ(diverse.size(), 3u);
    EXPECT_EQ(ImmagineVerificaDQY(1).at(5, 20) >> 8 & 0xFF, 0x9Eu);  // green disc
    EXPECT_EQ(ImmagineVerificaDQY(2).at(5, 20) >> 16, 0xD2u);        // red disc
    EXPECT_TRUE(ImmagineVerificaDQY(0).empty());
}

// The em widths of Arial and its metric stand-ins (Liberation Sans), regular
// and bold alike for these characters.
double EmArial(char c) {
    if (c >= '0' && c <= '9') return 0.556;
    if (c == '-') return 0.333;
    if (c == '.' || c == ',') return 0.278;
    if (c == 'E') return 0.667;
    ADD_FAILURE() << "no width for " << c;
    return 1;
}

/// The cells of every nested row holding `testo`, each with the width its
/// definition gives [twip], in the order of the row.
std::vector<std::pair<std::string, int>> CelleRiga(const std::string& rtf, const std::string& testo) {
    std::size_t i = rtf.find("\\nestcell " + testo + "\\nestcell ");
    if (i == std::string::npos) i = rtf.find("\\itap2 {\\qr " + testo + "\\nestcell ");
    if (i == std::string::npos) return {};
    const std::size_t inizio = rtf.rfind("\\itap2 ", i + 1) + 7, fine = rtf.find("{\\*\\nesttableprops", i);
    const std::size_t finePr = rtf.find("\\nestrow", fine);
    std::vector<int> x{0};
    for (std::size_t k = rtf.find("\\cellx", fine); k < finePr; k = rtf.find("\\cellx", k + 1))
        x.push_back(std::stoi(rtf.substr(k + 6)));
    std::vector<std::pair<std::string, int>> celle;
    std::string riga = rtf.substr(inizio, fine - inizio);
    if (riga.rfind("{\\qr ", 0) == 0) riga = riga.substr(5);
    for (std::size_t k = 0, c = 1; c < x.size(); ++c) {
        const std::size_t e = riga.find("\\nestcell ", k);
        if (e == std::string::npos) break;
        celle.emplace_back(riga.substr(k, e - k), x[c] - x[c - 1]);
        k = e + 10;
    }
    return celle;
}

// A word processor lays a cell's text within its width less the \trgaph70 on
// either side and the borders: a number that does not fit would break over
// lines. Each number of the two-cast table fits at the size it is written in
// (a shorter form, or a smaller font where no form fits), and so does the
// strain of each "Def. Limite" cell.
TEST_F(CompattaTest, EveryNumberFitsItsCellWithItsSignAndThePadding) {
    DatiVerifica& v = programma->verifica;
    auto& t = risultati.TensioniSLE;
    test::DueGettiRara(v, t, 3);
    v.NArmatureA = 2;
    v.ArmatureA[1] = {4, 4, 3.14, 0, 0};
    v.ArmatureA[2] = {26, 4, 3.14, 0, 0};
    v.NCombRare = 3;
    v.CombRare[1] = {"rara", -3000, 0, 0, -500, 0, 0};
    v.CombRare[2] = {"rara lunga", -2500000, 0, 0, -21213203, 0, 0};
    v.CombRare[3] = {"r3", 0, 0, 0, -30000000, 0, 0};
    t.TensMaxCls1 = {0, -7474.91, -14235.2, 12.5};
    t.TensMinCls1 = {0, -8000, -191392.4, -3};
    t.TensMaxCls2 = {0, -7600.25, -100, 0};
    t.TensMinCls2 = {0, -9310.58, -14235.2, 0};
    t.TensMaxArmA = {0, 191392.4, 35000.5, 1};
    t.TensMinArmA = {0, -191392.4, -7475, -1};
    CombinazioniSLU(1);
    v.ProceduraSLU = 1;
    auto& l = risultati.LIMD;
    l.NomiAssi = {"", "N", "Mx", "My", ""};
    l.SollMinima = {0, -2548440.5, -14607812.3, -1e8};
    l.SollMassima = {0, 491727.5, 14607812.3, 1e8};
    l.DefLimiteMinima = {"", "-0.00350 (sez)", "-0.00350 (sez)", "0.01000 (arm)", ""};
    l.DefLimiteMassima = {"", "0.01000 (arm)", "-0.00048 (arm)", "-0.00350 (sez)", ""};
    const std::string rtf = Scrivi();
    // The table's own size: the group that opens its rows.
    const std::size_t primaRiga = rtf.find("\\nestcell rara\\nestcell ");
    ASSERT_NE(primaRiga, std::string::npos);
    const std::size_t gruppo = rtf.rfind("{\\fs", primaRiga);
    const int mezziPuntiTabella = std::stoi(rtf.substr(gruppo + 4));
    int numeri = 0, rimpiccioliti = 0;
    const auto verifica = [&](const std::string& cella, int larghezza, bool etichetta) {
        std::string testo = cella;
        int mezziPunti = mezziPuntiTabella;
        if (testo.rfind("{\\fs", 0) == 0) {
            mezziPunti = std::stoi(testo.substr(4));
            testo = testo.substr(testo.find(' ') + 1);
            testo.pop_back();
            ++rimpiccioliti;
        }
        if (etichetta) testo = testo.substr(0, testo.find(' '));
        if (testo.empty() || testo == "*" || testo.find_first_not_of("0123456789-.E") != std::string::npos) return;
        double em = 0;
        for (char c : testo) em += EmArial(c);
        // The text's width at its size, then the gaps and the borders (5 twips each).
        EXPECT_LE(em * 10 * mezziPunti + 2 * 70 + 2 * 5, larghezza) << cella;
        EXPECT_GE(mezziPunti, 10) << cella;
        ++numeri;
    };
    for (const char* nome : {"rara", "rara lunga", "r3"})
        for (const auto& [cella, larghezza] : CelleRiga(rtf, nome)) verifica(cella, larghezza, false);
    for (const char* asse : {"N", "Mx", "My"})
        for (const auto& [cella, larghezza] : CelleRiga(rtf, asse)) verifica(cella, larghezza, true);
    EXPECT_EQ(numeri, 3 * 7 + 3 * 4);  // two-cast rows: number, N, Mx, four stresses
    // Six digits or a long exponent form cannot fit at the table's size.
    EXPECT_GT(rimpiccioliti, 0);
    // Those cells read as their numbers.
    const std::string u = Unrtf("compatta.rtf");
    for (const char* testo : {"-191392", "-2.5E6", "-7475", "-2548441"}) EXPECT_NE(u.find(testo), std::string::npos) << testo;
}

}  // namespace
}  // namespace dorvan
