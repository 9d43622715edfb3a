// Column widths, picture sizes and symbol fragments of the report, with the
// values worked out by hand.
#include <gtest/gtest.h>

#include "dorvan/output/MisureRelazione.h"
#include "foundation/GeneralProcRTF.h"

namespace dorvan {
namespace {

TEST(MisureRelazione, WidthsFitTheTableKeepingTheirSigns) {
    // Sum of magnitudes 9760, target 6495: 800 -> 532.38, 3360 -> 2235.96,
    // -1200 -> -798.54.
    std::vector<int> l{800, 3360, -1200, -1200, -1200, -1200, 800};
    AdattaLarghezze(6500, l, 6);
    EXPECT_EQ(l, (std::vector<int>{532, 2236, -799, -799, -799, -799, 532}));
    // Only the first n + 1 count; all zeros stay as they are.
    std::vector<int> parte{1000, 1000, 7};
    AdattaLarghezze(1005, parte, 1);
    EXPECT_EQ(parte, (std::vector<int>{500, 500, 7}));
    std::vector<int> zeri{0, 0};
    AdattaLarghezze(1000, zeri, 1);
    EXPECT_EQ(zeri, (std::vector<int>{0, 0}));
    std::vector<int> corto{100};
    AdattaLarghezze(1000, corto, 5);  // n beyond the list
    EXPECT_EQ(corto, (std::vector<int>{995}));
}

TEST(MisureRelazione, BitmapSizeOfAPictureCell) {
    struct Caso {
        double dx, dy, w, h;
    };
    const double c = 3500 / 9.6;  // 364.58 pixels
    for (const Caso& k : {Caso{1, 1, c, c}, Caso{1, 0.75, c, 273}, Caso{0.5, 1, c, c}, Caso{0, 0, 0, 0}, Caso{-1, -2, 0, 0}}) {
        double w = -1, h = -1;
        DimensioniBitmap(w, h, 3500, k.dx, k.dy);
        EXPECT_NEAR(w, k.w, 1e-9) << k.dx << " " << k.dy;
        EXPECT_NEAR(h, k.h, 1e-9) << k.dx << " " << k.dy;
    }
    EXPECT_NEAR(c, 364.58, 0.01);
}

TEST(MisureRelazione, SymbolsAreOnePointLargerThanTheTables) {
    EXPECT_EQ(SimboloRelazione("s", "c", 9), "{\\fs20 " + suite::SimboliRTF("s", "c", false) + "}");
    EXPECT_EQ(SimboloRelazione("e", "", 7), "{\\fs16 " + suite::SimboliRTF("e", "", false) + "}");
}

}  // namespace
}  // namespace dorvan
