#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Supporto.h"
#include "foundation/Initiera.h"
#include "foundation/Testi.h"

namespace suite {
namespace {

class CaricaTraduzioneTest : public ::testing::Test {
protected:
    void SetUp() override { test::AzzeraImpostazioni(); }
    std::vector<std::string>& Tabella() { return Impostazioni().TabellaTraduzione; }
    test::CartellaTemporanea cartella;
    test::MessaggiRegistrati messaggi;
};

TEST_F(CaricaTraduzioneTest, LoadsEntriesInAnyOrderLaterOnesReplacing) {
    test::ScriviFile("VUXLAN/KOLV_ENG.txt",
                     "KOLV ENG translation file   5\r\n"
                     "3\tThree\r\n"
                     "1\tOne\twith\ttabs\r\n"
                     "5\t\r\n"
                     "3\tThree again\r\n"
                     "0\tZero\r\n");
    CaricaTraduzione("ENG");
    EXPECT_TRUE(messaggi.eventi.empty());
    EXPECT_EQ(Tabella(), (std::vector<std::string>{"Zero", "One\twith\ttabs", "", "Three again", "",
                                                   ""}));
    EXPECT_EQ(TestoNumerato("0003Tre"), "Three again");
    EXPECT_EQ(TestoNumerato("0002Due"), "");  // not translated shows empty, not Italian
    EXPECT_EQ(TestoNumerato("0006Sei"), ">0006Sei<");
}

TEST_F(CaricaTraduzioneTest, CodeIsUpperCasedAndFileFoundWhateverItsCase) {
    test::ScriviFile("vuxlan/kolv_eng.TXT", "KOLV ENG translation file 1\r\n1\tOne");
    CaricaTraduzione("eng");
    EXPECT_TRUE(messaggi.eventi.empty());
    ASSERT_EQ(Tabella().size(), 2u);
    EXPECT_EQ(Tabella()[1], "One");  // a last line without its line end still counts
}

TEST_F(CaricaTraduzioneTest, ItalianOrEmptyCodeLoadsNothing) {
    for (const char* codice : {"ITA", "ita", "Ita", ""}) {
        Tabella() = {"x", "y"};
        CaricaTraduzione(codice);
        EXPECT_TRUE(Tabella().empty()) << codice;
    }
    EXPECT_TRUE(messaggi.eventi.empty());
}

TEST_F(CaricaTraduzioneTest, HugeCountLooksUpAsAFullTableWithoutHoldingIt) {
    test::ScriviFile("VUXLAN/KOLV_ENG.txt",
                     "KOLV ENG translation file 2000000000\r\n1\ta\r\n9999\tlast\r\n"
                     "123456\tunreachable\r\n");
    CaricaTraduzione("ENG");
    EXPECT_TRUE(messaggi.eventi.empty());
    EXPECT_LE(Tabella().size(), 10000u);
    EXPECT_EQ(TestoNumerato("0001Uno"), "a");
    EXPECT_EQ(TestoNumerato("9999Ultimo"), "last");
    EXPECT_EQ(TestoNumerato("5000Altro"), "");  // within the count: an empty entry, not brackets
    EXPECT_EQ(TestoNumerato("0000Kg"), ">0000Kg<");
}

TEST_F(CaricaTraduzioneTest, ProgramNameIsTheTitleUpToItsFirstBlank) {
    struct Caso {
        const char* titolo;
        const char* file;
        const char* primaRiga;
    };
    const Caso casi[] = {
        {"DORVAN ed. 9.4", "DORVAN_ENG.txt", "DORVAN ENG translation file 1"},
        {"Vux 9.4", "Vux_ENG.txt", "Vux ENG translation file 1"},
        {"SETUP", "_ENG.txt", " ENG translation file 1"},
    };
    for (const Caso& c : casi) {
        Impostazioni().TitoloApplicazione = c.titolo;
        test::ScriviFile(std::string("VUXLAN/") + c.file, std::string(c.primaRiga) + "\r\n1\tOk\r\n");
        CaricaTraduzione("ENG");
        ASSERT_EQ(Tabella().size(), 2u) << c.titolo;
        EXPECT_EQ(Tabella()[1], "Ok") << c.titolo;
        std::filesystem::remove_all("VUXLAN");
    }
    EXPECT_TRUE(messaggi.eventi.empty());
}

TEST_F(CaricaTraduzioneTest, SerbianTableIsReadInItsCodePage) {
    // 0xE8 is c with caron in Windows-1250 (e with grave in 1252); 0x8A is S with caron in both.
    test::ScriviFile("VUXLAN/KOLV_SRB.txt", "KOLV SRB translation file 2\r\n1\tGre\xE8ka\r\n2\t\x8A\r\n");
    CaricaTraduzione("SRB");
    ASSERT_EQ(Tabella().size(), 3u);
    EXPECT_EQ(Tabella()[1], "Gre\u010Dka");
    EXPECT_EQ(Tabella()[2], "\u0160");
    test::ScriviFile("VUXLAN/KOLV_ENG.txt", "KOLV ENG translation file 1\r\n1\tCaf\xE8\r\n");
    CaricaTraduzione("ENG");
    EXPECT_EQ(Tabella()[1], "Caf\u00E8");
}

// The loader's messages, beeps included, and what is left in the table.
struct CasoErrore {
    const char* nome;
    const char* contenuto;  // nullptr: no file
    std::vector<std::string> eventi;
    std::vector<std::string> tabella;
};

class CaricaTraduzioneErrori : public CaricaTraduzioneTest,
                               public ::testing::WithParamInterface<CasoErrore> {};

TEST_P(CaricaTraduzioneErrori, ReportsAndKeepsWhatWasRead) {
    const CasoErrore& c = GetParam();
    if (c.contenuto) test::ScriviFile("VUXLAN/KOLV_ENG.txt", c.contenuto);
    CaricaTraduzione("ENG");
    EXPECT_EQ(messaggi.eventi, c.eventi);
    for (IconaMessaggio i : messaggi.icone) EXPECT_EQ(i, IconaMessaggio::Errore);
    EXPECT_EQ(Tabella(), c.tabella);
}

const std::string formato = "KOLV_ENG.txt: file format error";
const std::string incorretto = "Incorrect format file: KOLV_ENG.txt";

const CasoErrore casiErrore[] = {
    {"MissingFile", nullptr, {"<bip>", "File not found: KOLV_ENG.txt"}, {}},
    {"FirstLineOfAnotherLanguage", "KOLV SRB translation file 2\r\n1\ta\r\n",
     {"<bip>", incorretto, "<bip>", formato}, {}},
    {"FirstLineInOtherCase", "kolv ENG translation file 2\r\n1\ta\r\n",
     {"<bip>", incorretto, "<bip>", formato}, {}},
    {"EmptyFile", "", {"<bip>", incorretto, "<bip>", formato}, {}},
    {"CountNotANumber", "KOLV ENG translation file x\r\n1\ta\r\n", {"<bip>", formato}, {}},
    {"CountFollowedByText", "KOLV ENG translation file 2 entries\r\n", {"<bip>", formato}, {}},
    {"NegativeCount", "KOLV ENG translation file -1\r\n", {"<bip>", formato}, {}},
    {"CountBeyondAnInteger", "KOLV ENG translation file 2147483648\r\n1\ta\r\n", {"<bip>", formato},
     {}},
    {"EmptyLineAfterEntries", "KOLV ENG translation file 3\r\n1\ta\r\n2\tb\r\n\r\n3\tc\r\n",
     {"<bip>", formato}, {"", "a", "b", ""}},
    {"LineWithoutTab", "KOLV ENG translation file 3\r\n1\ta\r\n2 b\r\n3\tc\r\n",
     {"<bip>", formato}, {"", "a", "", ""}},
    {"IdBeyondCount", "KOLV ENG translation file 2\r\n1\ta\r\n3\tc\r\n", {"<bip>", formato},
     {"", "a", ""}},
    {"NegativeId", "KOLV ENG translation file 2\r\n-1\ta\r\n", {"<bip>", formato}, {"", "", ""}},
    {"IdNotANumber", "KOLV ENG translation file 2\r\n1a\tx\r\n", {"<bip>", formato}, {"", "", ""}},
    {"CtrlZEndsTheData", "KOLV ENG translation file 2\r\n1\ta\r\n\x1A" "2\tb\r\n", {},
     {"", "a", ""}},
};

INSTANTIATE_TEST_SUITE_P(Casi, CaricaTraduzioneErrori, ::testing::ValuesIn(casiErrore),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace suite
