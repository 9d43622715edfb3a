#include "foundation/NumeroLeggibile.h"

#include <gtest/gtest.h>

#include "tests/foundation/Supporto.h"

#include <cmath>
#include <string>

namespace suite {
namespace {

TEST(FormatoFissoLeggibile, ProjectDataInMillimetresAndNewtonsNeverReadAsZero) {
    struct Caso {
        double x;
        int decimali;
        const char* testo;
    };
    const Caso casi[] = {
        {2.45e-5, 4, "2.45E-5"},   // a unit weight in N/mm3
        {1e-5, 4, "1E-5"},         // a wobble in rad/mm
        {-3e-7, 2, "-3E-7"},
        {0.4, 0, "0.4"},
        {0.0004, 2, "4E-4"},       // exact in the room of "0.00"
        {2.45e-5, 5, "0.00002"},   // a digit left: the fixed form stays
        {0, 4, "0.0000"},          // zero is zero
        {123.456, 2, "123.46"},
        {-1.5, 3, "-1.500"},
        {24.5, 2, "24.50"},        // the same weight in kN/m3
    };
    for (const Caso& c : casi) EXPECT_EQ(FormatoFissoLeggibile(c.x, 15, c.decimali), c.testo) << c.x;
}

TEST(NumeroCheEntra, FewerDecimalsOrAnExponentNeverACutNumber) {
    const double valori[] = {-198257275.47, -285379047.3, 9160.8, 1239160.8, 2.45e-5, -1e-5, 1.5e12,
                             -7.25e-9,      0.126,        -0.004, 42,        0,         3.999999, 1e300};
    for (const double x : valori)
        for (int larghezza = 3; larghezza <= 16; ++larghezza)
            for (const int decimali : {0, 2, 5}) {
                SCOPED_TRACE(testing::Message() << x << " in " << larghezza << " characters, " << decimali
                                                << " decimals");
                const std::string t = NumeroCheEntra(x, 15, decimali, [&](std::string_view s) {
                    return static_cast<int>(s.size()) <= larghezza;
                });
                // The shortest exponent form of any value but one with a
                // three-digit exponent takes at most 6 characters ("-7E-9").
                if (larghezza >= 6 && std::abs(x) < 1e100) {
                    EXPECT_LE(static_cast<int>(t.size()), larghezza) << t;
                }
                EXPECT_TRUE(test::MostraIlValore(t, x)) << t;
                if (decimali > 0 && static_cast<int>(FormatoFissoLeggibile(x, 15, decimali).size()) <= larghezza) {
                    EXPECT_EQ(t, FormatoFissoLeggibile(x, 15, decimali));
                }
            }
}

TEST(NumeroCheEntra, TheQueryBoxesOfTheResults) {
    struct Caso {
        double x;
        int larghezza;
        const char* testo;
    };
    const Caso casi[] = {
        {-198257275.47, 13, "-198257275.47"},  // room enough: as it was
        {-198257275.47, 12, "-198257275.5"},
        {-198257275.47, 10, "-198257275"},
        {-198257275.47, 9, "-1.983E+8"},
        {9160.8, 6, "9160.8"},
        {1239160.8, 7, "1239161"},
        {2.45e-5, 8, "2.45E-5"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(NumeroCheEntra(c.x, 15, 2, [&](std::string_view s) { return static_cast<int>(s.size()) <= c.larghezza; }),
                  c.testo)
            << c.x << " in " << c.larghezza;
}

}  // namespace
}  // namespace suite
