/*
 * Checks how the launcher translates its texts: a lookup by the four-digit number in front of a
 * text, and the loading of the table those numbers index. A load answers an empty string on
 * success and the file's name on failure. The table, which loading fills and lookup reads, and the
 * language are global, so the fixture resets both around a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "tests/foundation/Supporto.h"
#include "vux/core/TrasL.h"

namespace vux {
namespace {

using suite::Impostazioni;

class TrasLTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        LinguaLanciatore() = "ITALIANO";
    }
    void TearDown() override {
        suite::test::AzzeraImpostazioni();
        LinguaLanciatore() = "ITALIANO";
    }
    suite::test::CartellaTemporanea cartella_;
};

TEST_F(TrasLTest, LookupWithAndWithoutTable) {
    EXPECT_EQ(suite::TestoNumeratoBreve("0023Spegni|Trascina"), "Spegni|Trascina");
    Impostazioni().MostraIdTesti = true;  // the launcher's lookup has no id mode
    EXPECT_EQ(suite::TestoNumeratoBreve("0023Spegni|Trascina"), "Spegni|Trascina");

    auto& tabella = Impostazioni().TabellaTraduzione;
    // Entries 0 to 30 exist, so number 31 below is the first one past the end.
    tabella.assign(31, "t");
    tabella[23] = "Eteindre|Glisser";
    tabella[5] = "";
    EXPECT_EQ(suite::TestoNumeratoBreve("0023Spegni|Trascina"), "Eteindre|Glisser");
    EXPECT_EQ(suite::TestoNumeratoBreve("0031Chiudi"), ">0031Chiudi<");
    // Entry 0 holds "t" here, yet number 0 is refused like one past the end: the usable numbers
    // start at 1.
    EXPECT_EQ(suite::TestoNumeratoBreve("0000Nulla"), ">0000Nulla<");
    EXPECT_EQ(suite::TestoNumeratoBreve("abcdTesto"), ">abcdTesto<");
    // An empty entry inside the table counts as a translation and does not bring up the > < marks.
    EXPECT_EQ(suite::TestoNumeratoBreve("0005Vuoto"), "");
}

TEST_F(TrasLTest, ItalianLoadsNothing) {
    // Filled beforehand, so the size check tells a table left alone from one that was cleared.
    Impostazioni().TabellaTraduzione = {"", "x"};
    EXPECT_EQ(CaricaTabellaLingua("VUX"), "");
    EXPECT_EQ(Impostazioni().TabellaTraduzione.size(), 2u);
}

TEST_F(TrasLTest, FrenchTableIsLoaded) {
    // "0 3" gives the first and last index, so three texts follow and the table gets four entries,
    // counting index 0. The empty line is a text of its own, and the single byte E9 arrives as
    // UTF-8.
    suite::test::ScriviFile("VUXFR.ini",
                            "vuxtra0008 0123456789 FRANCESE\r\n0 3\r\nun\r\n\r\ntrois\xE9\r\n");
    LinguaLanciatore() = "FRANCESE";
    EXPECT_EQ(CaricaTabellaLingua("VUX"), "");
    const auto& t = Impostazioni().TabellaTraduzione;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1], "un");
    EXPECT_EQ(t[2], "");
    EXPECT_EQ(t[3], "trois\u00e9");
    EXPECT_EQ(LinguaLanciatore(), "FRANCESE");
    EXPECT_EQ(suite::TestoNumeratoBreve("0003Tre"), "trois\u00e9");
}

TEST_F(TrasLTest, DamagedTablesAreRejected) {
    const std::string testa = "vuxtra0008 0123456789 FRANCESE\r\n";
    const struct {
        const char* caso;
        std::string byte;
    } casi[] = {
        {"missing file", ""},
        {"last line without line break", testa + "0 2\r\nun\r\ndeux"},
        {"empty line after the last", testa + "0 2\r\nun\r\ndeux\r\n\r\n"},
        {"text after the last", testa + "0 2\r\nun\r\ndeux\r\nx"},
        {"first number not 0", testa + "1 3\r\na\r\nb\r\nc\r\n"},
        {"no texts", testa + "0 0\r\n"},
        {"too few lines", testa + "0 3\r\na\r\nb\r\n"},
        {"count without lines", testa + "0 3\r\n"},
        {"header only", testa},
        {"other language", "vuxtra0008 0123456789 INGLESE\r\n0 1\r\na\r\n"},
        {"other header", "vuxtra0007 0123456789 FRANCESE\r\n0 1\r\na\r\n"},
        {"huge count", testa + "0 2000000000\r\na\r\n"},
        {"not a number", testa + "0 x\r\na\r\n"},
    };
    for (const auto& c : casi) {
        std::filesystem::remove("VUXFR.ini");
        if (!c.byte.empty()) suite::test::ScriviFile("VUXFR.ini", c.byte);
        LinguaLanciatore() = "FRANCESE";
        // A rejected file clears the table and puts the language back to Italian, so both are set
        // anew for each case; otherwise the next one would prove nothing.
        Impostazioni().TabellaTraduzione = {"", "held"};
        EXPECT_EQ(CaricaTabellaLingua("VUX"), "VUXFR.ini") << c.caso;
        EXPECT_TRUE(Impostazioni().TabellaTraduzione.empty()) << c.caso;
        EXPECT_EQ(LinguaLanciatore(), "ITALIANO") << c.caso;
    }
}

}  // namespace
}  // namespace vux
