#include "foundation/CodePage.h"
#include "foundation/Maiuscolo.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <optional>
#include <string>

namespace suite {
namespace {

// glibc's converter as the independent reference; nullopt when it refuses.
std::optional<std::string> Iconv(const char* da, const char* a, const std::string& in) {
    iconv_t cd = iconv_open(a, da);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(in.size() * 4 + 8, '\0');
    char* pin = const_cast<char*>(in.data());
    std::size_t nin = in.size();
    char* pout = out.data();
    std::size_t nout = out.size();
    const std::size_t r = iconv(cd, &pin, &nin, &pout, &nout);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1)) return std::nullopt;
    out.resize(out.size() - nout);
    return out;
}

std::string Utf8(char32_t u) {
    std::string s;
    if (u < 0x80) {
        s += static_cast<char>(u);
    } else if (u < 0x800) {
        s += static_cast<char>(0xC0 | (u >> 6));
        s += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        s += static_cast<char>(0xE0 | (u >> 12));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (u >> 18));
        s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    }
    return s;
}

struct Pagina {
    CodePage codifica;
    const char* nomeIconv;
};

class CodePageTest : public ::testing::TestWithParam<Pagina> {};

TEST_P(CodePageTest, EveryByteDecodesAsTheReferenceDoes) {
    const Pagina& p = GetParam();
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = DaCodePage(byte, p.codifica);
        if (auto atteso = Iconv(p.nomeIconv, "UTF-8", byte)) {
            EXPECT_EQ(utf8, *atteso) << "byte " << b;
        } else {
            // A byte the page leaves undefined: carried as the C1 control of its value.
            ASSERT_GE(b, 0x80);
            ASSERT_LT(b, 0xA0);
            EXPECT_EQ(utf8, Utf8(static_cast<char32_t>(b))) << "byte " << b;
        }
        EXPECT_EQ(ACodePage(utf8, p.codifica), byte) << "byte " << b;
    }
}

TEST_P(CodePageTest, EveryCharacterEncodesAsTheReferenceDoesOrAsAQuestionMark) {
    const Pagina& p = GetParam();
    for (char32_t u = 0x80; u < 0x30000; ++u) {
        if (u >= 0xD800 && u < 0xE000) continue;
        const std::string in = Utf8(u);
        const std::string out = ACodePage(in, p.codifica);
        auto atteso = Iconv("UTF-8", p.nomeIconv, in);
        if (!atteso) {
            // Only the C1 controls of undefined bytes map back to their byte.
            const bool c1 = u < 0xA0 && DaCodePage(std::string(1, static_cast<char>(u)), p.codifica) == in;
            atteso = c1 ? std::string(1, static_cast<char>(u)) : std::string("?");
        }
        ASSERT_EQ(out, *atteso) << "U+" << std::hex << static_cast<unsigned>(u);
    }
}

TEST_P(CodePageTest, WholeTextsRoundTrip) {
    const Pagina& p = GetParam();
    std::string tutti;
    for (int b = 0; b < 256; ++b) tutti += static_cast<char>(b);
    EXPECT_EQ(ACodePage(DaCodePage(tutti, p.codifica), p.codifica), tutti);
}

INSTANTIATE_TEST_SUITE_P(Pagine, CodePageTest,
                         ::testing::Values(Pagina{CodePage::Windows1252, "CP1252"},
                                           Pagina{CodePage::Windows1250, "CP1250"}),
                         [](const auto& info) { return std::string(info.param.nomeIconv); });

TEST(ACodePage, MalformedUtf8BytesPassAsTheyAre) {
    struct Caso { std::string in, out; };
    const Caso casi[] = {
        {"a\xE8z", "a\xE8z"},             // a lone Windows-1252 byte
        {"\xC3", "\xC3"},                 // truncated sequence at the end
        {"\xE2\x82", "\xE2\x82"},
        {"\xC3(", "\xC3("},               // lead byte without continuation
        {"\x80x", "\x80x"},               // stray continuation byte
        {"\xF0\x9F\x98\x80", "?"},        // outside the page: one question mark
        {"plain ascii", "plain ascii"},
        {"", ""},
    };
    for (const Caso& c : casi) EXPECT_EQ(ACodePage(c.in, CodePage::Windows1252), c.out);
}

TEST(CodePageLingua, SerbianIsCentralEuropeanTheRestWestern) {
    EXPECT_EQ(CodePageLingua("SRB"), CodePage::Windows1250);
    EXPECT_EQ(CodePageLingua("ENG"), CodePage::Windows1252);
    EXPECT_EQ(CodePageLingua("ITA"), CodePage::Windows1252);
    EXPECT_EQ(CodePageLingua(""), CodePage::Windows1252);
}

}  // namespace
}  // namespace suite

TEST(MaiuscoloTesto, WesternSmallLettersBecomeCapitalsTheRestStays) {
    // Accented letters of the Western page turn to capitals (à -> À, é -> É,
    // ÿ -> Ÿ, œ -> Œ); ß, ÷, digits, signs and other scripts are kept.
    EXPECT_EQ(suite::MaiuscoloTesto("Ponte sul Pò - campata 1"), "PONTE SUL PÒ - CAMPATA 1");
    EXPECT_EQ(suite::MaiuscoloTesto("àéìòùÿœšž"), "ÀÉÌÒÙŸŒŠŽ");
    EXPECT_EQ(suite::MaiuscoloTesto("ß÷µ 2·3 αβ"), "ß÷µ 2·3 αβ");
    EXPECT_EQ(suite::MaiuscoloTesto(std::string("a\xE8z")), std::string("A\xE8Z"));  // a stray byte
}
