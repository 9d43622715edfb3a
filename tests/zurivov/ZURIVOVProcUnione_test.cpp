// Merge of update archives.
#include <gtest/gtest.h>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "tests/foundation/Supporto.h"
#include "tests/zurivov/Supporto.h"
#include "zurivov/ZURIVOVProc.h"

namespace zurivov {
namespace {

using suite::test::LeggiFile;
using suite::test::ScriviFile;

class Unione : public ::testing::Test {
protected:
    void SetUp() override { suite::test::AzzeraImpostazioni(); }
    void TearDown() override { suite::test::AzzeraImpostazioni(); }
    ArchivioZurivov Leggi(const std::string& contenuto) {
        ScriviFile("base.acc", contenuto);
        ArchivioZurivov a;
        EXPECT_TRUE(LeggiArchivioZurivov("base.acc", a));
        return a;
    }
    std::string Scrivi(const ArchivioZurivov& a, const char* nome = "merge.acc") {
        EXPECT_TRUE(ScriviArchivioZurivov(nome, a));
        return nome;
    }
    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati messaggi;
};

using test::Golden;

TEST_F(Unione, TheArchiveIntoItselfAddsNothing) {
    ArchivioZurivov a = Leggi(Golden());
    bool salvato = true;
    EXPECT_TRUE(UnisciArchivio(Scrivi(a), a, salvato));
    EXPECT_TRUE(salvato);
    EXPECT_TRUE(messaggi.testi.empty());
    Scrivi(a, "after.acc");
    EXPECT_EQ(LeggiFile("after.acc"), Golden());
}

TEST_F(Unione, NewTypesAndChangedSectionsAreAppended) {
    ArchivioZurivov a = Leggi(Golden());
    ArchivioZurivov m = Leggi(Golden());
    InserisciTipo(m, 1, 3);
    m.Gruppi[1].Tipi[3].Nome = "HEB";
    // Vertex 3 moved by one part in a thousand: a new section of the same name.
    m.Sezione(1, 1, 2).XVertici[3] *= 1.001;
    // An area off by 5e-8: the same section.
    m.Sezione(1, 1, 1).A *= 1 + 5e-8;
    bool salvato = true;
    EXPECT_TRUE(UnisciArchivio(Scrivi(m), a, salvato));
    EXPECT_FALSE(salvato);
    ASSERT_EQ(a.Gruppi[1].NTipi(), 3);
    EXPECT_EQ(a.Gruppi[1].Tipi[3].Nome, "HEB");
    ASSERT_EQ(a.Gruppi[1].Tipi[1].NZurivov(), 3);
    EXPECT_EQ(a.Sezione(1, 1, 3).Nome, "HEA 200");
    EXPECT_DOUBLE_EQ(a.Sezione(1, 1, 3).XVertici[3], 10.01);
    EXPECT_EQ(a.Sezione(1, 1, 3).NQuotature, 2);
    EXPECT_EQ(a.NGruppi(), 2);
}

TEST_F(Unione, ToleranceBoundaries) {
    EXPECT_TRUE(UgualeRelativo(1 + 5e-8, 1, 1e-7));
    EXPECT_FALSE(UgualeRelativo(1 + 2e-7, 1, 1e-7));
    EXPECT_TRUE(UgualeRelativo(0, 0, 1e-8));
    EXPECT_FALSE(UgualeRelativo(1e-300, 0, 1e-8));
    SezioneZurivov a, b;
    a.Accostamento = 0.2;
    b.Accostamento = 0.19;
    EXPECT_TRUE(SezioniUguali(a, b));
    b.Accostamento = 0.1;
    EXPECT_FALSE(SezioniUguali(a, b));
}

TEST_F(Unione, InMillimetresTheImportedAreaIsConverted) {
    ArchivioZurivov m;
    InserisciGruppo(m, 1);
    InserisciTipo(m, 1, 1);
    InserisciSezione(m, 1, 1, 1);
    m.Sezione(1, 1, 1).A = 10;
    m.Sezione(1, 1, 1).XVertici = {0, 2};
    m.Sezione(1, 1, 1).YVertici = {0, 3};
    const std::string file = Scrivi(m);

    test::Millimetri();
    ArchivioZurivov a = m;
    ScalaArchivio(a, 10);
    bool salvato = true;
    EXPECT_TRUE(UnisciArchivio(file, a, salvato));
    EXPECT_TRUE(salvato);
    EXPECT_EQ(a.Gruppi[1].Tipi[1].NZurivov(), 1);
    a.Sezione(1, 1, 1).A = 999;
    EXPECT_TRUE(UnisciArchivio(file, a, salvato));
    ASSERT_EQ(a.Gruppi[1].Tipi[1].NZurivov(), 2);
    EXPECT_DOUBLE_EQ(a.Sezione(1, 1, 2).A, 1000);
    EXPECT_DOUBLE_EQ(a.Sezione(1, 1, 2).XVertici[1], 20);
}

TEST_F(Unione, FirstLineWithoutHeader) {
    ScriviFile("nohead.acc", "3\r\nA\r\n0\r\nB\r\n0\r\nC\r\n0\r\n");
    ArchivioZurivov a;
    bool salvato = true;
    EXPECT_TRUE(UnisciArchivio("nohead.acc", a, salvato));
    ASSERT_EQ(a.NGruppi(), 3);
    EXPECT_EQ(a.Gruppi[3].Nome, "C");
    // A short first line that is no number: a format error, nothing merged.
    ScriviFile("bad.acc", "x3\r\nA\r\n0\r\n");
    ArchivioZurivov b;
    EXPECT_FALSE(UnisciArchivio("bad.acc", b, salvato));
    EXPECT_EQ(b.NGruppi(), 0);
    EXPECT_EQ(messaggi.testi.back(), "File bad.acc :\r\nErrore di formato nel file bad.acc");
    EXPECT_FALSE(UnisciArchivio("none.acc", b, salvato));
    EXPECT_EQ(messaggi.testi.back(), "Archivio sezioni in acciaio non trovato");
}

TEST_F(Unione, FullLevelsRedirectAndTheWarningNamesThem) {
    ArchivioZurivov a;
    for (int g = 1; g <= 5; ++g) InserisciGruppo(a, g);
    ScriviFile("new.acc", "vuxacc1104\r\n1\r\nNuovo\r\n1\r\nT\r\n0\r\n");
    bool salvato = true;
    EXPECT_TRUE(UnisciArchivio("new.acc", a, salvato));
    EXPECT_EQ(a.NGruppi(), 5);
    ASSERT_EQ(a.Gruppi[5].NTipi(), 1);
    EXPECT_EQ(a.Gruppi[5].Tipi[1].Nome, "T");
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0],
              "Numero gruppi sezioni troppo elevato.\r\nValore letto: 6 , valore massimo: 5\r\n\"Nuovo\" -> \"nuovo "
              "gruppo 5\"");

    // After deleting the last group a new group holds only the file's types.
    CancellaGruppo(a, 5);
    EXPECT_TRUE(UnisciArchivio("new.acc", a, salvato));
    EXPECT_EQ(a.Gruppi[5].Nome, "Nuovo");
    EXPECT_EQ(a.Gruppi[5].NTipi(), 1);
}

TEST_F(Unione, AFormatErrorMidwayKeepsWhatWasMerged) {
    const std::string g = Golden();
    ScriviFile("cut.acc", g.substr(0, g.find("HEA 200") + 20));
    ArchivioZurivov a;
    bool salvato = true;
    EXPECT_FALSE(UnisciArchivio("cut.acc", a, salvato));
    EXPECT_FALSE(salvato);
    ASSERT_EQ(a.NGruppi(), 1);
    ASSERT_EQ(a.Gruppi[1].Tipi[1].NZurivov(), 1);
    EXPECT_EQ(a.Sezione(1, 1, 1).Nome, "IPE 100");
    EXPECT_EQ(messaggi.testi.back(), "File cut.acc :\r\nErrore di formato nel file cut.acc");
}

// Past a Ctrl-Z every read gives empty text or 0 without failing: a count the
// data end inside is a format error at its first missing entry, never a run
// to the count's end on nothing (a count of 9e18 would take years) that adds
// empty, nameless sections and reports success.
TEST_F(Unione, ACountTheDataEndInsideIsAFormatErrorAtOnce) {
    const std::string g = Golden();
    const std::string sezione = "IPE 100\r\n\r\n4\r\n";
    const struct {
        const char* caso;
        std::string file;
    } casi[] = {
        {"sections promised, then a Ctrl-Z", "1\r\nG\r\n1\r\nT\r\n9000000000000000000\r\n\x1a"},
        {"sections promised, then the end of the file", "1\r\nG\r\n1\r\nT\r\n9000000000000000000\r\n"},
        {"types promised, then a Ctrl-Z", "vuxacc1104\r\n1\r\nG\r\n9000000000000000000\r\n\x1a"},
        {"groups promised, then a Ctrl-Z", "vuxacc1104\r\n9000000000000000000\r\n\x1a"},
        {"vertices promised, then a Ctrl-Z", g.substr(0, g.find(sezione) + sezione.size()) + "\x1a"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        messaggi.testi.clear();
        ScriviFile("update.acc", c.file);
        ArchivioZurivov a = Leggi(Golden());
        const TotaliArchivio prima = ContaArchivio(a);
        bool salvato = true;
        EXPECT_FALSE(UnisciArchivio("update.acc", a, salvato));
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], "File update.acc :\r\nErrore di formato nel file update.acc");
        // No section was added, least of all an empty, nameless one.
        EXPECT_EQ(ContaArchivio(a).Sezioni, prima.Sezioni);
    }
}

}  // namespace
}  // namespace zurivov
