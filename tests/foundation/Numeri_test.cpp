/*
 * Checks the conversion of numbers to and from text, mostly through tables that pair an input with
 * the exact result expected. RealeFile and its reader ConvertiReale hold to the decimal point
 * whatever the settings, while the display formats take their separators as arguments or fall back
 * on a setting shared by the program. Random doubles back up the RealeFile table, compared once
 * with printf and once with the reader. A test that changes a separator must set it back before it
 * ends, because later calls without an explicit one would pick it up.
 */
#include "foundation/Numeri.h"
#include "foundation/FormatoNumero.h"
#include "foundation/NumeriAccorciati.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace suite {
namespace {

// The width is a sign column (blank or minus), one digit, the point, 14 decimals, E, the exponent
// sign and four exponent digits: 1+1+1+14+1+1+4 = 23. Negative zero gets the blank, so both zeros
// write the same text.
TEST(RealeFile, WritesTheTwentyThreeCharacterField) {
    struct Caso { double x; const char* testo; };
    const Caso casi[] = {
        {25, " 2.50000000000000E+0001"},
        {0, " 0.00000000000000E+0000"},
        {-0.0, " 0.00000000000000E+0000"},
        {-0.5, "-5.00000000000000E-0001"},
        {100, " 1.00000000000000E+0002"},
        {0.1, " 1.00000000000000E-0001"},
        {1e-300, " 1.00000000000000E-0300"},
        {1e300, " 1.00000000000000E+0300"},
        {-1234.5678, "-1.23456780000000E+0003"},
        {1.0 / 3.0, " 3.33333333333333E-0001"},
        {2.0 / 3.0, " 6.66666666666667E-0001"},
        {1, " 1.00000000000000E+0000"},
        {9.999999999999999, " 1.00000000000000E+0001"},  // rounding carries into the exponent
        {DBL_MAX, " 1.79769313486232E+0308"},
        {-DBL_MIN, "-2.22507385850720E-0308"},
        {4.9406564584124654e-324, " 4.94065645841247E-0324"},
        {123456789012345678.0, " 1.23456789012346E+0017"},
        // Halves at the 15th digit round away from zero.
        {1000000000000005.0, " 1.00000000000001E+0015"},
        {-1000000000000005.0, "-1.00000000000001E+0015"},
        {1000000000000015.0, " 1.00000000000002E+0015"},
        // Halves that appear only after the 18-digit rounding do too.
        {2.535386737739735, " 2.53538673773974E+0000"},
        {1.484132484305005, " 1.48413248430501E+0000"},
        // Not a half at 18 digits: the correctly rounded value.
        {1.0000000000000049, " 1.00000000000000E+0000"},
        {2.675, " 2.67500000000000E+0000"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(RealeFile(c.x), c.testo) << c.x;
        EXPECT_EQ(RealeFile(c.x).size(), 23u);
    }
}

TEST(RealeFile, NonFiniteValuesStayInTheField) {
    for (double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        // The leading blanks are stripped because ConvertiReale refuses them anyway; left in, the
        // refusal would say nothing about the text itself.
        const std::string s = RealeFile(x);
        EXPECT_EQ(s.size(), 23u) << s;
        EXPECT_FALSE(ConvertiReale(s.substr(s.find_first_not_of(' '))).has_value()) << s;
    }
}

// Each field brings its own sign column, so fields need no separator: after the x come the blank
// of 25 and then the minus of -1.
TEST(AggiungiRealeFile, AppendsWithoutTouchingWhatIsThere) {
    std::string s = "x";
    AggiungiRealeFile(s, 25);
    AggiungiRealeFile(s, -1);
    EXPECT_EQ(s, "x 2.50000000000000E+0001-1.00000000000000E+0000");
}

// The field from the C library's correctly rounded 15 digits; valid whenever the
// value is not a decimal half at the 16th digit once rounded to 18 digits.
std::string RiferimentoPrintf(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%+.14E", x);  // +d.ddddddddddddddE+ddd
    std::string s(buf);
    // printf writes at least two exponent digits where the field wants four, so the exponent is
    // read back and printed anew. For 25 the buffer is +2.50000000000000E+01: e is 17, and
    // characters 1 to 16 are kept between a blank and E+0001.
    const std::size_t e = s.find('E');
    const int esponente = std::atoi(s.c_str() + e + 1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%04d", esponente < 0 ? '-' : '+', std::abs(esponente));
    return (s[0] == '-' ? "-" : " ") + s.substr(1, e - 1) + exp;
}

// fabs keeps the sign out of the buffer so that the offsets hold: first digit at 0, point at 1,
// decimals from 2. The 15 digits of the field end at index 15, so index 16 starts the 16th to
// 18th; 500 there is a half, which RealeFile rounds away from zero and printf may not.
bool MetaA18Cifre(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(x));
    return std::strncmp(buf + 16, "500", 3) == 0;
}

// Random bits taken as a double spread the exponent over the whole range, so huge, tiny and
// subnormal values of either sign come up. Infinities and NaN, whose exponent bits are all ones,
// are drawn again: about one draw in 2048.
double DoubleCasuale(std::mt19937_64& rng) {
    for (;;) {
        std::uint64_t bit = rng();
        double x;
        std::memcpy(&x, &bit, sizeof x);
        if (std::isfinite(x)) return x;
    }
}

TEST(RealeFile, AgreesWithTheCLibraryAwayFromEighteenDigitHalves) {
    std::mt19937_64 rng(20190201);
    std::uniform_real_distribution<double> comuni(-1e6, 1e6);
    int confrontati = 0;
    for (int i = 0; i < 200000; ++i) {
        const double x = i % 2 ? DoubleCasuale(rng) : comuni(rng);
        // Zero is left out because printf keeps the minus of -0.0 while the field writes a blank.
        if (x == 0 || MetaA18Cifre(x)) continue;
        ASSERT_EQ(RealeFile(x), RiferimentoPrintf(x)) << std::hexfloat << x;
        ++confrontati;
    }
    // Guards the filter: chance skips about one value in a thousand, some 200 of 200000, so a much
    // lower count would mean that MetaA18Cifre hides comparisons.
    EXPECT_GT(confrontati, 190000);
}

// The text must survive, not the double: neighbouring doubles can share the same 15 digits. Half a
// unit of the 15th digit is at most 5e-15 of the value, reached near a leading 1.0; 5.1e-15 leaves
// a margin for the reading, and 1e-320 covers subnormals, where the relative term shrinks to
// nothing.
TEST(RealeFile, RoundTripsThroughTheReaderToTheSameText) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> comuni(-1e4, 1e4);
    for (int i = 0; i < 300000; ++i) {
        const double x = i % 3 ? DoubleCasuale(rng) : comuni(rng);
        const std::string testo = RealeFile(x);
        const auto letto = ConvertiReale(testo.substr(testo[0] == ' ' ? 1 : 0));
        ASSERT_TRUE(letto.has_value()) << testo;
        ASSERT_EQ(RealeFile(*letto), testo) << std::hexfloat << x;
        // 15 significant digits: the value read is within half a unit of the 15th.
        ASSERT_LE(std::fabs(*letto - x), std::fabs(x) * 5.1e-15 + 1e-320) << testo;
    }
}

// 0.49999999999999994 defeats a plain floor(x + 0.5), since the sum rounds to 1 in a double; the
// odd 4503599627370497, 2^52 + 1, would likewise become the next even number. Values outside the
// 64-bit range stop at its limits, and NaN gives 0.
TEST(Arrotonda, HalvesGoToTheEvenInteger) {
    struct Caso { double x; std::int64_t n; };
    const Caso casi[] = {
        {0.5, 0},  {1.5, 2},   {2.5, 2},   {3.5, 4},   {-0.5, 0},  {-1.5, -2}, {-2.5, -2},
        {2.4999999999999996, 2}, {2.5000000000000004, 3}, {0.49999999999999994, 0},
        {-7.6, -8}, {1e15 + 0.5, 1000000000000000}, {4503599627370497.0, 4503599627370497},
        {1e300, std::numeric_limits<std::int64_t>::max()},
        {-1e300, std::numeric_limits<std::int64_t>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int64_t>::max()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Caso& c : casi) EXPECT_EQ(Arrotonda(c.x), c.n) << c.x;
}

// Both precisione, the significant digits, and decimali limit the result, and the tighter one
// decides where it is rounded. The exponent form steps in when the rounded integer part has more
// digits than precisione: 9999999.6 becomes 10000000, eight digits against 7, hence 1E7.
TEST(FormatoFisso, DecimalsAndPrecision) {
    struct Caso { double x; int precisione, decimali; const char* testo; };
    const Caso casi[] = {
        {3.14159, 15, 2, "3.14"},
        {3.14159, 15, 0, "3"},
        {0, 15, 3, "0.000"},
        {-0.0, 15, 1, "0.0"},
        {1.5, 15, 6, "1.500000"},
        {-12.25, 15, 1, "-12.3"},     // a decimal half rounds away from zero
        {0.125, 15, 2, "0.13"},
        {2.5, 15, 0, "3"},
        {-2.5, 15, 0, "-3"},
        {0.005, 15, 2, "0.01"},
        {0.0049, 15, 2, "0.00"},
        {-0.001, 15, 2, "0.00"},      // no minus on a value that rounds to zero
        {0.0005, 15, 2, "0.00"},
        {9.999, 15, 2, "10.00"},
        {99.96, 15, 1, "100.0"},
        {1234567, 7, 2, "1234567.00"},
        {1234.5678, 7, 6, "1234.568000"},  // 7 significant digits, then zeros
        {0.000123456, 7, 6, "0.000123"},
        {0.0001234567, 3, 9, "0.000123000"},
        {123456.7, 15, 3, "123456.700"},
        {0.1, 15, 20, "0.100000000000000000"},  // decimals are capped at 18
        {12345678, 7, 2, "1.234568E7"},          // integer part beyond the precision
        {9999999.6, 7, 0, "1E7"},                // rounding adds an integer digit
        {1e20, 15, 2, "1E20"},
        {-1e20, 15, 2, "-1E20"},
        {999999999999999, 15, 2, "999999999999999.00"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(FormatoFisso(c.x, c.precisione, c.decimali, '.'), c.testo)
            << c.x << " " << c.precisione << " " << c.decimali;
}

// Only a nonzero value the decimals would show as 0 changes form: it reads
// within half a percent (three significant digits) and as short as the room
// allows, the fixed text's own length when no room is given.
TEST(FormatoFissoLeggibile, ANonzeroValueNeverReadsAsZero) {
    struct Caso {
        double x;
        int precisione, decimali, spazio;
        const char* testo;
    };
    // Accuracy comes before room: for 0.000308 the four characters of "0.00" would only hold 3E-4,
    // 2.6 % off, and 3.1E-4 is still 0.65 % off, so the seven of 3.08E-4 are used. 0.005 already
    // shows a digit as 0.01, so it stays fixed however coarse.
    const Caso casi[] = {
        {0.000308, 15, 2, 0, "3.08E-4"},    // an area in m2: "0.00" would be none
        {-0.000308, 15, 2, 0, "-3.08E-4"},  // the sign stays
        {0.004, 15, 2, 0, "4E-3"},          // exact in the room of "0.00"
        {0.0049, 15, 2, 0, "0.0049"},       // exact: the first of the shortest forms
        {0.0123456, 15, 0, 0, "0.0123"},    // 0.37 % off, shorter than 1.23E-2
        {1.2e-9, 15, 3, 12, "1.2E-9"},
        {6.6667e-5, 7, 2, 0, "6.7E-5"},     // 0.5 % off: the shortest within half a percent
        {0, 15, 2, 0, "0.00"},              // a zero stays a zero
        {0.2, 15, 2, 0, "0.20"},            // a digit shows: the fixed text as it is
        {0.005, 15, 2, 0, "0.01"},
        {20532.25, 15, 2, 0, "20532.25"},
        {12345678, 7, 2, 0, "1.234568E7"},  // the fallback of the fixed format has its digits
    };
    for (const Caso& c : casi)
        EXPECT_EQ(FormatoFissoLeggibile(c.x, c.precisione, c.decimali, c.spazio, '.'), c.testo) << c.x;
    // The system separator of the short form.
    ImpostaSeparatoreDecimale(',');
    EXPECT_EQ(FormatoFissoLeggibile(0.0049, 15, 2), "0,0049");
    // The setting outlives the test; a comma left here would change later texts made without an
    // explicit separator.
    ImpostaSeparatoreDecimale('.');
}

// Grouping works on the rounded digits, not on x: 999.996 has three integer digits but becomes
// 1000.00 and needs a separator. 12345678901 has 11 integer digits against a precision of 10, so
// it takes the exponent form.
TEST(FormatoNumero, GroupsTheIntegerPartByThrees) {
    struct Caso { double x; int precisione, decimali; const char* testo; };
    const Caso casi[] = {
        {1234567.5, 10, 2, "1,234,567.50"},
        {-1234.5, 10, 1, "-1,234.5"},
        {999.996, 10, 2, "1,000.00"},    // the rounding carry makes a new group
        {123, 10, 0, "123"},
        {123456, 10, 0, "123,456"},
        {-0.001, 10, 2, "0.00"},
        {12345678901.0, 10, 2, "1.23456789E10"},  // beyond the precision: general, no groups
    };
    for (const Caso& c : casi)
        EXPECT_EQ(FormatoNumero(c.x, c.precisione, c.decimali, '.', ','), c.testo) << c.x;
    EXPECT_EQ(FormatoNumero(-1234567.25, 10, 2, ',', '.'), "-1.234.567,25");
    // Both separators are shared settings, saved here and put back below.
    const char prima = SeparatoreMigliaia();
    const char primoDecimale = SeparatoreDecimale();
    ImpostaSeparatoreMigliaia('\'');
    ImpostaSeparatoreDecimale('.');
    EXPECT_EQ(FormatoNumero(12345.0, 10, 1), "12'345.0");
    ImpostaSeparatoreMigliaia(prima);
    ImpostaSeparatoreDecimale(primoDecimale);
    EXPECT_EQ(FormatoNumero(std::nan(""), 10, 2), FormatoFisso(std::nan(""), 10, 2));
}

// The number is rounded to precisione digits first, and the result picks the form. Fixed notation
// runs from 0.0001 up to as many integer digits as the precision: 999999999999999 stays fixed at
// 15, while 1e15 has 16. Trailing zeros are dropped.
TEST(FormatoGenerale, ShortestTextFixedOrScientific) {
    struct Caso { double x; int precisione; const char* testo; };
    const Caso casi[] = {
        {0, 15, "0"},
        {-0.0, 15, "0"},
        {1, 15, "1"},
        {-25, 15, "-25"},
        {0.1, 15, "0.1"},
        {1.0 / 3.0, 15, "0.333333333333333"},
        {2.0 / 3.0, 15, "0.666666666666667"},
        {2.0 / 3.0, 7, "0.6666667"},
        {1234567890.123456789, 15, "1234567890.12346"},
        {1234567890123456.123, 15, "1.23456789012346E15"},
        {999999999999999, 15, "999999999999999"},
        {1e15, 15, "1E15"},
        {1e100, 15, "1E100"},
        {0.0001, 15, "0.0001"},
        {0.00012345, 15, "0.00012345"},
        {0.0000442615029219009, 15, "4.42615029219009E-5"},
        {0.00001, 15, "1E-5"},
        {-2.5e-7, 15, "-2.5E-7"},
        {0.00009999999999999999, 15, "0.0001"},  // rounding decides the form
        {1e-300, 15, "1E-300"},
        {123.456, 4, "123.5"},
        {12345, 4, "1.235E4"},
        {1000000000000005.0, 15, "1.00000000000001E15"},
        {0.1 + 0.2, 15, "0.3"},
        {0.1 + 0.2, 17, "0.30000000000000004"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(FormatoGenerale(c.x, c.precisione, '.'), c.testo) << c.x << " " << c.precisione;
}

// precisione counts the mantissa digits, zeros kept, and cifre is the least width of the exponent:
// an exponent of 3 is +3 for 0 and +03 for 2. 9.9999 at three digits rounds to 10.0, so the
// mantissa returns to 1.00 and the exponent rises to 1.
TEST(FormatoEsponente, FixedDigitsSignedExponent) {
    struct Caso { double x; int precisione, cifre; const char* testo; };
    const Caso casi[] = {
        {1234.5, 4, 2, "1.235E+03"},
        {1234.5, 4, 0, "1.235E+3"},
        {1, 4, 2, "1.000E+00"},
        {-0.00012345, 3, 4, "-1.23E-0004"},
        {0, 3, 2, "0.00E+00"},
        {9.9999, 3, 1, "1.00E+1"},
        {25, 15, 4, "2.50000000000000E+0001"},
        {5, 1, 2, "5E+00"},
        {1e-300, 2, 3, "1.0E-300"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(FormatoEsponente(c.x, c.precisione, c.cifre, '.'), c.testo) << c.x;
}

TEST(SeparatoreDecimale, SystemFormatsUseItFilesNever) {
    const char prima = SeparatoreDecimale();
    ImpostaSeparatoreDecimale(',');
    EXPECT_EQ(FormatoFisso(1.5, 15, 2), "1,50");
    EXPECT_EQ(FormatoGenerale(-0.25), "-0,25");
    EXPECT_EQ(FormatoGenerale(2.5e-7), "2,5E-7");
    EXPECT_EQ(FormatoEsponente(1234.5, 4, 2), "1,235E+03");
    EXPECT_EQ(RealeFile(1.5), " 1.50000000000000E+0000");
    EXPECT_FALSE(ConvertiReale("1,5").has_value());
    ImpostaSeparatoreDecimale(prima);
    // This also needs the point to be the setting on entry, so a test that ran earlier and left a
    // comma behind would show up here.
    EXPECT_EQ(FormatoFisso(1.5, 15, 2), "1.50");
}

TEST(Formati, NonFiniteValuesHaveAText) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatoFisso(inf, 15, 2, '.'), "+Inf");
    EXPECT_EQ(FormatoGenerale(-inf, 15, '.'), "-Inf");
    EXPECT_EQ(FormatoEsponente(std::nan(""), 4, 2, '.'), "Nan");
}

TEST(InteroFile, PlainDecimal) {
    EXPECT_EQ(InteroFile(0), "0");
    EXPECT_EQ(InteroFile(-17), "-17");
    // The lowest value has no positive counterpart in 64 bits, so changing its sign before writing
    // the digits would overflow.
    EXPECT_EQ(InteroFile(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// The whole text must be one number, with at most one sign and no blanks. Digits after $ are a
// 32-bit pattern, so $80000000 is negative and a ninth significant digit is refused. Decimals use
// the full 64 bits; one past the maximum is refused, not clipped.
TEST(ConvertiIntero, IntegerSyntaxOfTheFiles) {
    struct Caso { const char* testo; std::optional<std::int64_t> valore; };
    const Caso casi[] = {
        {"0", 0},
        {"12", 12},
        {"+12", 12},
        {"-12", -12},
        {"007", 7},
        {"$1F", 31},
        {"$1f", 31},
        {"-$10", -16},
        {"$7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1},         // a 32-bit pattern
        {"$80000000", -2147483647 - 1},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"1.5", std::nullopt},
        {"1,5", std::nullopt},
        {"12a", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"0x1F", std::nullopt},
        {"$100000000", std::nullopt},
        {"$G", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const Caso& c : casi) EXPECT_EQ(ConvertiIntero(c.testo), c.valore) << '"' << c.testo << '"';
}

// A digit is needed on at least one side of the point and after an E. The ends of the range
// differ: 1e-400 becomes 0.0, but 1e400 is refused instead of turning into infinity.
TEST(ConvertiReale, RealSyntaxOfTheFiles) {
    struct Caso { const char* testo; std::optional<double> valore; };
    const Caso casi[] = {
        {"0", 0.0},
        {"1.5", 1.5},
        {"-1.5E3", -1500.0},
        {"+2.5e-2", 0.025},
        {"1E+3", 1000.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5.0},
        {"12", 12.0},
        {" 2.50000000000000E+0001", std::nullopt},  // the reader hands over tokens
        {"2.50000000000000E+0001", 25.0},
        {"1e-400", 0.0},  // below the smallest double: zero
        {"", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1,5", std::nullopt},
        {"1.5.2", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {"1e400", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {"1.5x", std::nullopt},
        {"1 5", std::nullopt},
    };
    for (const Caso& c : casi) EXPECT_EQ(ConvertiReale(c.testo), c.valore) << '"' << c.testo << '"';
    // Subnormal values are values, not failures.
    EXPECT_EQ(ConvertiReale("4.94065645841247E-0324"), 4.9406564584124654e-324);
}

}  // namespace
}  // namespace suite
