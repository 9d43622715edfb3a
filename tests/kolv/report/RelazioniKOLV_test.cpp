// The frame of the beam reports: the preview and the ordinary flavour, the
// headings and the chapter tree, and what a report that cannot be written
// leaves behind.
#include "kolv/report/RelazioniKOLV.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"
#include "foundation/GeneralProc.h"
#include "report_helpers.h"

namespace kolv {
namespace {

namespace fs = std::filesystem;

/// Runs the test inside a scratch folder, the preview's current folder.
class Cornice : public ::testing::Test {
protected:
    suite::test::CartellaProva cartella;
    fs::path prima = fs::current_path();
    suite::test::RegistroMessaggi messaggi;
    prova::Banco b;
    suite::ReportChapters capitoli;

    void SetUp() override { fs::current_path(cartella.File("")); }
    void TearDown() override { fs::current_path(prima); }

    /// A chapter, a sub-chapter and a sub-sub-chapter with a table.
    static void Contenuto(RelazioneKOLV& r) {
        r.TitoloCapitolo("1 ", "Dati trave");
        r.TitoloSottocapitolo("1.1 ", "Dati geometrici", 1);
        r.TitoloSottocapitolo("1.1.1 ", "Sezione", 2);
        CapitoloArmaturaLongitudinale(r, 1);
        r.TitoloCapitolo("2 ", "Verifiche");
    }

    void Barre() {
        b.p().NPref = 1;
        b.p().LunghezzaPref[1] = 1000;
        b.p().NBarreLongPref[1] = 1;
        b.p().BarraLongPref[1][1].Description = "correnti";
        b.p().BarraLongPref[1][1].Diameter = 0;
    }
};


TEST_F(Cornice, PreviewNumbersItsHeadingsAndBuildsTheTree) {
    Barre();
    ASSERT_TRUE(ScriviRelazioneKOLV("rel1kqv.rtf", *b.programma, *b.calcolo, capitoli, Contenuto));
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    const std::string t = suite::test::LeggiByte("rel1kqv.rtf");
    // The numbers are in the text: the heading styles leave out the list
    // numbering a word processor would add.
    suite::DocumentoRTF stili;
    stili.NumeriTitoliNelTesto = true;
    const auto titolo = [&](int livello, const std::string& testo) {
        return t.find("{" + stili.StileTitoloRTF(livello) + testo + "\\par}\r\n") != std::string::npos;
    };
    EXPECT_EQ(t.find("\\ilvl"), std::string::npos);
    EXPECT_EQ(t.find("\\ls1"), t.rfind("\\ls1}}"));
    EXPECT_TRUE(titolo(1, " 1 Dati trave"));
    EXPECT_TRUE(titolo(1, " 1.1 Dati geometrici"));
    EXPECT_TRUE(titolo(2, " 1.1.1 Sezione"));
    ASSERT_EQ(capitoli.Nodes.size(), 4u);
    EXPECT_EQ(capitoli.Nodes[0].Text, "1 Dati trave");
    EXPECT_EQ(capitoli.Nodes[1].Text, "1.1 Dati geometrici");
    EXPECT_EQ(capitoli.Nodes[1].Parent, 0);
    EXPECT_EQ(capitoli.Nodes[2].Parent, 1);
    EXPECT_EQ(capitoli.Nodes[3].Parent, -1);
    // The fixed-pitch body and tables; the file ends with the two closing lines.
    EXPECT_EQ(t.find("\\trowd"), std::string::npos);
    EXPECT_GE(t.size(), 6u);
    EXPECT_EQ(t.substr(t.size() - 6), "}\r\n}\r\n");
}

TEST_F(Cornice, OrdinaryReportLeavesTheNumbersToTheStyles) {
    Barre();
    fs::create_directory("out");
    ASSERT_TRUE(ScriviRelazioneKOLV("out/REL1KQV.RTF", *b.programma, *b.calcolo, capitoli, Contenuto));
    const std::string t = suite::test::LeggiByte("out/REL1KQV.RTF");
    suite::DocumentoRTF stili;
    for (const auto& [livello, testo] : {std::pair{1, " Dati trave"}, std::pair{2, " Dati geometrici"},
                                         std::pair{3, " Sezione"}})
        EXPECT_NE(t.find("{" + stili.StileTitoloRTF(livello) + testo + "\\par}\r\n"), std::string::npos) << testo;
    EXPECT_EQ(t.find("1.1 Dati geometrici"), std::string::npos);
    EXPECT_NE(t.find("\\trowd"), std::string::npos);
    EXPECT_TRUE(capitoli.Nodes.empty());
    EXPECT_TRUE(FileBozzaKOLV("REL1KQV.RTF"));
    EXPECT_TRUE(FileBozzaKOLV("rel1kqv.rtf"));
    EXPECT_FALSE(FileBozzaKOLV("out/REL1KQV.RTF"));
}

TEST_F(Cornice, FileThatCannotBeCreatedIsReported) {
    const std::string nome = cartella.File("manca/REL2KQV.RTF");
    capitoli.Add(-1, "vecchio");
    EXPECT_FALSE(ScriviRelazioneKOLV(nome, *b.programma, *b.calcolo, capitoli, Contenuto));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(messaggi.bip, 1);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile scrivere il file " + nome);
    EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Errore);
    EXPECT_TRUE(capitoli.Nodes.empty());
}

TEST_F(Cornice, FailureInTheMiddleKeepsThePreviousReport) {
    suite::test::ScriviByte("REL1KQV.RTF", "vecchia relazione");
    const auto guasto = [](RelazioneKOLV& r) {
        r.TitoloCapitolo("1 ", "Dati trave");
        throw std::runtime_error("disco pieno");
    };
    EXPECT_FALSE(ScriviRelazioneKOLV("REL1KQV.RTF", *b.programma, *b.calcolo, capitoli, guasto));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(suite::test::LeggiByte("REL1KQV.RTF"), "vecchia relazione");
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile scrivere il file REL1KQV.RTF");
    EXPECT_TRUE(capitoli.Nodes.empty());
}

TEST_F(Cornice, HeaderCarriesCompanyTitleFontAndFirstPage) {
    b.programma->impostazioni.FontRelazione = "Times New Roman";
    b.p().ZurivovVerifica.PrimaPagina = 7;
    ASSERT_TRUE(RelazioneSintetica("sintetica.rtf", *b.programma, *b.calcolo, capitoli));
    const std::string t = suite::test::LeggiByte("sintetica.rtf");
    EXPECT_EQ(t.rfind("{\\rtf1\\ansi", 0), 0u);
    EXPECT_NE(t.find("Studio Rossi"), std::string::npos);
    EXPECT_NE(t.find("KOLV ed. 9.4 - 02/2019"), std::string::npos);
    EXPECT_NE(t.find("Times New Roman"), std::string::npos);
    EXPECT_NE(t.find("\\pgnstarts7"), std::string::npos);
}

TEST_F(Cornice, WrittenReportReadsBackWithAnIndependentReader) {
    Barre();
    ASSERT_TRUE(ScriviRelazioneKOLV("lettura.rtf", *b.programma, *b.calcolo, capitoli, Contenuto));
    std::unique_ptr<FILE, int (*)(FILE*)> f(popen("unrtf --text lettura.rtf 2>/dev/null", "r"), pclose);
    ASSERT_TRUE(f);
    std::string testo;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, f.get())) > 0;) testo.append(buffer, n);
    ASSERT_FALSE(testo.empty()) << "unrtf (Debian package unrtf) must be installed";
    for (const char* atteso : {"Dati trave", "Dati geometrici", "Armatura longitudinale", "P1-L1", "correnti",
                               "x iniziale", "Verifiche"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso;
}

TEST_F(Cornice, TheChoicesSelectTheWriter) {
    ScelteStampaProgetto& s = b.p().ScelteStampa;
    s.Sintetica = false;
    s.Voci[18] = false;
    EXPECT_TRUE(RelazioneScelta("compatta.rtf", *b.programma, *b.calcolo, capitoli));
    s.Voci[18] = true;
    EXPECT_TRUE(RelazioneScelta("estesa.rtf", *b.programma, *b.calcolo, capitoli));
    EXPECT_TRUE(fs::exists("compatta.rtf"));
    EXPECT_TRUE(fs::exists("estesa.rtf"));
}

TEST_F(Cornice, StressTablesMarkAgainstTheCheckLimitsOfTheCalculation) {
    // Compression limit of the concrete in service at t = inf.: 0.6 fck with
    // fck = 0.83 Rck, the precast concrete for row 1, the cast one for row 3.
    b.p().Normativa = 3;
    b.p().CalcestruzzoPref.Rck = 5500;
    b.p().CalcestruzzoGetto.Rck = 3000;
    std::array<LimitiTensione, 3> l{};
    const auto contenuto = [&l](RelazioneKOLV& r) {
        l[0] = r.Limiti(4, 6, 1, 1, 0.0, false);
        l[1] = r.Limiti(4, 6, 3, 1, 0.0, false);
        l[2] = r.Limiti(3, 6, 0, 1, 0.0, false);
    };
    ASSERT_TRUE(ScriviRelazioneKOLV("limiti.rtf", *b.programma, *b.calcolo, capitoli, contenuto));
    EXPECT_NEAR(l[0].Inferiore, -0.6 * 0.83 * 5500, 1e-9);
    EXPECT_NEAR(l[1].Inferiore, -0.6 * 0.83 * 3000, 1e-9);
    EXPECT_GT(l[0].Superiore, l[1].Superiore);
    EXPECT_GT(l[1].Superiore, 0);
    // The crack-width ratio is allowed up to 1.
    EXPECT_EQ(l[2].Superiore, 1);
    EXPECT_EQ(l[2].Inferiore, 0);
}


TEST_F(Cornice, AValueNotConvergedIsPrintedAsAMarkWithItsNote) {
    // A table with one stress not converged and a text line with another.
    const auto contenuto = [](RelazioneKOLV& r) {
        r.Valore(0, 1) = -12.5;
        r.Valore(0, 2) = NonConvergente;
        r.Tabella("Tensioni", 3, 2, RelazioneKOLV::Colonna{},
                  {{"sigma", 1200, "qr", "qr", suite::ColonnaReale, r.Valori(0, 1, 2), 2}});
        r.Riga("sigma = " + Fisso(NonConvergente, 2) + " \\par");
    };
    ASSERT_TRUE(ScriviRelazioneKOLV("segni.rtf", *b.programma, *b.calcolo, capitoli, contenuto));
    const std::string testo = suite::test::LeggiByte(cartella.File("segni.rtf"));
    EXPECT_NE(testo.find("-12.50"), std::string::npos);
    EXPECT_EQ(testo.find("nan"), std::string::npos);
    // The cell, the text line, the note under the table and the one at the end.
    std::size_t n = 0;
    for (std::size_t i = testo.find("n.c."); i != std::string::npos; i = testo.find("n.c.", i + 1)) ++n;
    EXPECT_EQ(n, 4u);
    const std::string nota = "n.c. = Il problema non converge";
    EXPECT_NE(testo.find(nota), testo.rfind(nota));

    // Without a mark, no note.
    const auto pulito = [](RelazioneKOLV& r) { r.Riga("sigma = " + Fisso(1.5, 2) + " \\par"); };
    ASSERT_TRUE(ScriviRelazioneKOLV("puliti.rtf", *b.programma, *b.calcolo, capitoli, pulito));
    EXPECT_EQ(suite::test::LeggiByte(cartella.File("puliti.rtf")).find("n.c."), std::string::npos);
}

}  // namespace
}  // namespace kolv
