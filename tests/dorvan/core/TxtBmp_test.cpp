// The picture stream: the \pict group's opening lines and the hexadecimal
// layout of each block, and the stream read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dorvan/core/TxtBmp.h"
#include "foundation/GrafB.h"
#include "foundation/TxtFls.h"
#include "tests/support/FileProva.h"

namespace dorvan {
namespace {

using suite::test::CartellaProva;

BitmapDIB Bitmap(int w, int h, int bit) {
    BitmapDIB b;
    b.Larghezza = w;
    b.Altezza = h;
    b.BitPerPixel = bit;
    if (bit <= 8) b.Colori.assign(std::size_t{1} << bit, 0);
    b.Pixel.assign(static_cast<std::size_t>(b.LunghezzaRiga() * h), 0xA5);
    return b;
}

std::string Ripeti(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

std::vector<std::string> Scrivi(const CartellaProva& c, const BitmapDIB& b, int gw, int gh) {
    suite::ScritturaTesto f(c.File("r.rtf"));
    f.ScriviRiga("{\\rtf1");
    ScriviBitmapRTF(f, b, gw, gh);
    f.ScriviRiga("}");
    f.Conferma();
    return suite::test::Righe(suite::test::LeggiByte(c.File("r.rtf")));
}

TEST(TxtBmp, PlainPixelsBecomeA24BitBitmapFromTheBottomUp) {
    suite::PixelImage p;
    p.width = 2;
    p.height = 2;
    p.pixels = {0x112233, 0x445566, 0x778899, 0xAABBCC};  // top row first
    const BitmapDIB b = BitmapDaPixel(p);
    EXPECT_EQ(b.BitPerPixel, 24);
    EXPECT_EQ(b.LunghezzaRiga(), 8);
    // Bottom row first, blue, green, red; each row padded to 8 bytes.
    const std::vector<std::uint8_t> atteso{0x99, 0x88, 0x77, 0xCC, 0xBB, 0xAA, 0, 0,
                                           0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0, 0};
    EXPECT_EQ(b.Pixel, atteso);
    EXPECT_TRUE(BitmapDaPixel(suite::PixelImage{}).Vuota());
    suite::PixelImage corta = p;
    corta.pixels.pop_back();
    EXPECT_TRUE(BitmapDaPixel(corta).Vuota());  // fewer pixels than the size says
}

TEST(TxtBmp, PictureGroupOf24BitBitmap) {
    CartellaProva c;
    const auto righe = Scrivi(c, Bitmap(100, 50, 24), 1500, 750);
    ASSERT_EQ(righe.size(), 1u + 3 + 2 + 395 + 1 + 1);
    EXPECT_EQ(righe[1], "{\\pict\\picw100\\pich50");
    EXPECT_EQ(righe[2], "\\picwgoal1500\\pichgoal750");
    EXPECT_EQ(righe[3], "\\dibitmap0\\wbmbitspixel24\\wbmplanes1\\wbmwidthbytes300");
    EXPECT_EQ(righe[4].size(), 76u);
    EXPECT_EQ(righe[4].substr(0, 8), "28000000");  // the header's own size, 40
    EXPECT_EQ(righe[5].size(), 4u);
    for (int i = 6; i < 6 + 394; ++i) ASSERT_EQ(righe[i].size(), 76u) << i;
    EXPECT_EQ(righe[400], Ripeti("A5", 28));
    EXPECT_EQ(righe[401], "}");
    EXPECT_EQ(righe[402], "}");
}

TEST(TxtBmp, OpeningLinesAndEmptyPictures) {
    CartellaProva c;
    // A 1-bit bitmap 33 wide: rows of 8 bytes; a negative goal: no goal line.
    const auto righe = Scrivi(c, Bitmap(33, 2, 1), -1, 100);
    EXPECT_EQ(righe[1], "{\\pict\\picw33\\pich2");
    EXPECT_EQ(righe[2], "\\dibitmap0\\wbmbitspixel1\\wbmplanes1\\wbmwidthbytes8");
    // Header (40), colour table (8), rows (16): one block each.
    EXPECT_EQ(righe[3].size(), 76u);
    EXPECT_EQ(righe[4].size(), 4u);
    EXPECT_EQ(righe[5].size(), 16u);
    EXPECT_EQ(righe[6].size(), 32u);
    EXPECT_EQ(righe[7], "}");
    // An empty bitmap leaves the report as it was.
    EXPECT_EQ(Scrivi(c, BitmapDIB{}, 10, 10), (std::vector<std::string>{"{\\rtf1", "}"}));
}

TEST(TxtBmp, BlocksStartOnTheirOwnLineAndFill76Digits) {
    CartellaProva c;
    suite::ScritturaTesto f(c.File("s.rtf"));
    TBs s;
    s.Inizia(f, -1, -1);
    std::vector<std::uint8_t> testa(14, 0), info(40, 0);
    info[0] = 40;
    info[4] = 3;    // width
    info[8] = 1;    // height
    info[14] = 24;  // bits
    EXPECT_EQ(s.Write(testa.data(), 14), 14);
    EXPECT_EQ(s.Write(info.data(), 40), 40);
    std::vector<std::uint8_t> b38(38, 0x01), b39(39, 0xFE);
    EXPECT_EQ(s.Write(b38.data(), 38), 38);
    EXPECT_EQ(s.Write(b39.data(), 39), 39);
    EXPECT_EQ(s.Seek(7, 0), 7);
    EXPECT_EQ(s.Seek(7, 1), 0);
    EXPECT_EQ(s.Seek(0, 2), -3);
    f.Conferma();
    const auto righe = suite::test::Righe(suite::test::LeggiByte(c.File("s.rtf")));
    ASSERT_EQ(righe.size(), 2u + 2 + 1 + 2);
    EXPECT_EQ(righe[1], "\\dibitmap0\\wbmbitspixel24\\wbmplanes1\\wbmwidthbytes12");
    EXPECT_EQ(righe[4], Ripeti("01", 38));
    EXPECT_EQ(righe[5].size(), 76u);
    EXPECT_EQ(righe[6], "FE");

    // Read back: the bytes of the blocks in their order.
    suite::FileTesto in(c.File("s.rtf"));
    in.Apri();
    in.LeggiRiga();
    in.LeggiRiga();
    TBs lettore;
    std::vector<std::uint8_t> letti(40 + 38 + 39);
    lettore.Read(in, letti.data(), static_cast<long>(letti.size()));
    EXPECT_EQ(letti[0], 40);
    EXPECT_EQ(letti[14], 24);
    EXPECT_EQ(letti[40], 0x01);
    EXPECT_EQ(letti.back(), 0xFE);

    // An information header not of 40 bytes: no trace, no closing brace.
    suite::ScritturaTesto g(c.File("t.rtf"));
    TBs t;
    t.Inizia(g, 1, 1);
    t.Write(testa.data(), 14);
    t.Write(info.data(), 12);
    t.Write(b38.data(), 38);
    EXPECT_FALSE(t.PicturaAperta);
    g.Conferma();
    EXPECT_EQ(suite::test::LeggiByte(c.File("t.rtf")), "");
}

}  // namespace
}  // namespace dorvan
