#include "foundation/Testi.h"

#include <gtest/gtest.h>

#include "Supporto.h"

namespace suite {
namespace {

struct CasoLookup {
    const char* nome;
    bool tabella;       // a table of 200 entries (N = 199), entry i = "T<i>"
    bool mostraId;
    bool lookupConId;   // the program's lookup has the text-id mode
    const char* letterale;
    const char* atteso;
};

class TestoNumeratoTest : public ::testing::TestWithParam<CasoLookup> {};

TEST_P(TestoNumeratoTest, GivesTheTextToShow) {
    const CasoLookup& c = GetParam();
    test::AzzeraImpostazioni();
    ImpostazioniSuite& imp = Impostazioni();
    if (c.tabella) {
        imp.TabellaTraduzione.resize(200);
        for (int i = 0; i < 200; ++i) imp.TabellaTraduzione[i] = "T" + std::to_string(i);
        imp.TabellaTraduzione[42].clear();
    }
    imp.MostraIdTesti = c.mostraId;
    imp.LookupConIdTesti = c.lookupConId;
    EXPECT_EQ(TestoNumerato(c.letterale), c.atteso);
}

const CasoLookup casiLookup[] = {
    {"NoTableText", false, false, true, "0169Trave", "Trave"},
    {"NoTableOnlyId", false, false, true, "0169", ""},
    {"NoTableShortLiteral", false, false, true, "01", ""},
    {"NoTableEmpty", false, false, true, "", ""},
    {"NoTableTrailingBlanksKept", false, false, true, "0012Annulla  ", "Annulla  "},
    {"NoTableZeroId", false, false, true, "0000Kg", "Kg"},
    {"NoTableIdModeKeepsZeros", false, true, true, "0169Trave", "0169\"Trave\""},
    {"NoTableIdModeOnlyId", false, true, true, "0169", "0169\"\""},
    {"NoTableIdModeAbsentInProgram", false, true, false, "0169Trave", "Trave"},
    {"TableEntry", true, false, true, "0169Trave", "T169"},
    {"TableLastEntry", true, false, true, "0199Ultimo", "T199"},
    {"TableIdOneBeyond", true, false, true, "0200Oltre", ">0200Oltre<"},
    {"TableIdZero", true, false, true, "0000Kg", ">0000Kg<"},
    {"TableIdNotNumber", true, false, true, "abcdTesto", ">abcdTesto<"},
    {"TableIdWithBlankInside", true, false, true, "01 9Testo", ">01 9Testo<"},
    {"TableIdLeadingBlanks", true, false, true, "  17Testo", "T17"},
    {"TableIdHex", true, false, true, "$01FTesto", "T31"},
    {"TableIdNegative", true, false, true, "-001Testo", ">-001Testo<"},
    {"TableShortLiteral", true, false, true, "12", "T12"},
    {"TableEmptyLiteral", true, false, true, "", "><"},
    {"TableEmptyEntryStaysEmpty", true, false, true, "0042Quarantadue", ""},
    {"TableIdModeNoLeadingZeros", true, true, true, "0090Input non valido", "90\"T90\""},
    {"TableIdModeBracketsUnknown", true, true, true, "0000Kg", ">0000Kg<"},
    {"TableIdModeAbsentInProgram", true, true, false, "0090Input non valido", "T90"},
};

INSTANTIATE_TEST_SUITE_P(Casi, TestoNumeratoTest, ::testing::ValuesIn(casiLookup),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace suite
