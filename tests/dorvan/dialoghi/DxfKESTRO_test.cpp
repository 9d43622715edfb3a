// The DXF import dialog on the offscreen platform: the open step, the preview,
// the hand-over and the picture stream of a Qt picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/TxtBmp.h"
#include "dorvan/dialoghi/BitmapQt.h"
#include "dorvan/dialoghi/DxfToCheck.h"
#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"
#include "foundation/TxtFls.h"
#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"

namespace dorvan {
namespace {

using suite::test::CartellaProva;

// Takes a small DXF drawing from disk to the section data through the import dialog, then checks
// separately how a Qt image is written as an RTF picture. The text below holds a 10 x 5 outline, a
// 6 x 3 hole and a circle of radius 0.3. Button3 asks ScegliFile for a name and reads the drawing
// into Archivio, PaintBox1 previews it, and Button1 replaces the vertices and bars of the data.
// The shared EsitoOK flag carries the outcome of each step, so the tests preset it where its
// change matters.
const char* Anello =
    "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
    "  0\r\nLWPOLYLINE\r\n 90\r\n4\r\n 10\r\n0\r\n 20\r\n0\r\n 10\r\n10\r\n 20\r\n0\r\n 10\r\n10\r\n 20\r\n5\r\n"
    " 10\r\n0\r\n 20\r\n5\r\n"
    "  0\r\nLWPOLYLINE\r\n 90\r\n4\r\n 10\r\n2\r\n 20\r\n1\r\n 10\r\n8\r\n 20\r\n1\r\n 10\r\n8\r\n 20\r\n4\r\n"
    " 10\r\n2\r\n 20\r\n4\r\n"
    "  0\r\nCIRCLE\r\n 10\r\n9\r\n 20\r\n2.5\r\n 30\r\n0\r\n 40\r\n0.3\r\n"
    "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";

class DxfDialogoTest : public ::testing::Test {
protected:
    void SetUp() override {
        precedente_ = std::filesystem::current_path();
        // The import leaves ENTITIES.dxf in the current directory, so the test folder is made
        // current.
        std::filesystem::current_path(cartella.Percorso());
        suite::test::ScriviByte(cartella.File("anello.dxf"), Anello);
        // Old counts that differ from the drawing's, so a completed import and an untouched
        // section can be told apart.
        verifica.NVerticiSez1 = 3;
        verifica.NArmatureA = 5;
        dialogo = std::make_unique<TfrmDxfKESTRO>(verifica, ultimo);
        // Takes the place of the file chooser: it records the name proposed and answers with
        // scelta.
        dialogo->ScegliFile = [this](const std::string& iniziale) {
            iniziali.push_back(iniziale);
            return scelta;
        };
        dialogo->resize(500, 400);
    }
    void TearDown() override {
        // The dialog goes first, while the data it refers to exists, and the old directory is
        // restored before the test folder object is destroyed.
        dialogo.reset();
        std::filesystem::current_path(precedente_);
    }

    CartellaProva cartella;
    suite::test::RegistroMessaggi messaggi;
    DatiVerifica verifica;
    std::string ultimo = "vecchio.dxf";
    std::string scelta;
    std::vector<std::string> iniziali;
    std::unique_ptr<TfrmDxfKESTRO> dialogo;

private:
    std::filesystem::path precedente_;
};

TEST_F(DxfDialogoTest, CaptionsAndLayout) {
    EXPECT_EQ(dialogo->windowTitle().toStdString(), suite::TestoNumerato("0220Importa file DXF"));
    EXPECT_EQ(dialogo->Button1->text().toStdString(), suite::TestoNumerato("0221Importa"));
    EXPECT_EQ(dialogo->Button2->text().toStdString(), suite::TestoNumerato("0012Annulla"));
    EXPECT_EQ(dialogo->Button3->text().toStdString(), suite::TestoNumerato("0222Apri"));
    EXPECT_TRUE(dialogo->Button1->isDefault());
    dialogo->show();
    // Lets the pending show and resize events arrive, so that the positions are final.
    QApplication::processEvents();
    const int w = dialogo->width(), h = dialogo->height();
    // The row of buttons is 252 wide and centred, with a step of 86: at a width of 500 the buttons
    // start at 124, 210 and 296.
    EXPECT_EQ(dialogo->Button1->pos(), QPoint((w - 252) / 2, h - 29));
    EXPECT_EQ(dialogo->Button2->pos(), QPoint((w - 252) / 2 + 86, h - 29));
    EXPECT_EQ(dialogo->Button3->pos(), QPoint((w - 252) / 2 + 172, h - 29));
    EXPECT_EQ(dialogo->GroupBox1->geometry(), QRect(0, 0, w, h - 33));
}

TEST_F(DxfDialogoTest, OpenStepPreviewAndImport) {
    // Cancelled: nothing read, the outcome false, the last file kept.
    suite::Condivisi().EsitoOK = true;
    // The flag was set to true just before, so finding it false shows that cancelling clears it.
    dialogo->Button3Click();
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(ultimo, "vecchio.dxf");
    EXPECT_EQ(iniziali, std::vector<std::string>{"vecchio.dxf"});

    scelta = cartella.File("anello.dxf");
    dialogo->show();
    QTest::mouseClick(dialogo->Button3, Qt::LeftButton);
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(ultimo, scelta);
    // One polygon holds everything: 5 points for the closed outline, 5 for the closed hole and 1
    // for the return along the seam.
    EXPECT_EQ(dialogo->Archivio.Poligono.size(), 11u);
    EXPECT_TRUE(std::filesystem::exists(cartella.File("ENTITIES.dxf")));

    // The preview: the ring grey, the hole and the outside not, the bar red.
    QApplication::processEvents();
    const QImage img = dialogo->PaintBox1->grab().toImage();
    const int w = img.width(), h = img.height();
    // Repeats the preview's own scaling to find pixels: a margin of 4d on each side, with d =
    // 11.18 / 50 = 0.224, and nine tenths of the box used.
    const double d = std::hypot(10.0, 5.0) / 50;
    const double s = std::min(0.9 * w / (10 + 8 * d), 0.9 * h / (5 + 8 * d));
    auto colore = [&](double x, double y) {
        // The drawing's centre (5, 2.5) falls on the middle of the image; Y changes sign because
        // pixel rows grow downwards.
        return img.pixelColor(static_cast<int>(std::lround((x - 5) * s + w / 2.0)),
                              static_cast<int>(std::lround(-(y - 2.5) * s + h / 2.0)));
    };
    // X = 1 lies between the outline at 0 and the hole at 2, X = 5 inside the hole, X = -1
    // outside, and X = 9 on the centre of the bar.
    EXPECT_EQ(colore(1, 2.5), QColor(128, 128, 128));
    EXPECT_NE(colore(5, 2.5), QColor(128, 128, 128));
    EXPECT_NE(colore(-1, 2.5), QColor(128, 128, 128));
    EXPECT_EQ(colore(9, 2.5), QColor(255, 0, 0));
    // No line along the seam from (0, 0) to (2, 1): its middle is grey.
    EXPECT_EQ(colore(1, 0.5), QColor(128, 128, 128));

    QTest::mouseClick(dialogo->Button1, Qt::LeftButton);
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    ASSERT_EQ(verifica.NVerticiSez1, 11);
    EXPECT_EQ(verifica.XVerticiSez1[2], 0);
    // The second vertex is (0, 5), while the file has (10, 0) there: the outline is stored in the
    // opposite direction.
    EXPECT_EQ(verifica.YVerticiSez1[2], 5);
    EXPECT_EQ(verifica.XVerticiSez1[6], 2);
    ASSERT_EQ(verifica.NArmatureA, 1);
    // The circle becomes a bar with its own area, pi * 0.3 * 0.3, and no bar count.
    EXPECT_NEAR(verifica.ArmatureA[1].Area, M_PI * 0.09, 1e-12);
    EXPECT_EQ(verifica.ArmatureA[1].Numero, 0);
    EXPECT_TRUE(messaggi.testi.empty());
}

TEST_F(DxfDialogoTest, UnreadableGroupCodeChangesNothingAndCancelImportsNothing) {
    scelta = cartella.File("anello.dxf");
    // A good file is opened first, so that there is a drawing and a last name for the bad one to
    // leave intact.
    dialogo->Button3Click();
    // The text abc stands where a numeric group code is due.
    suite::test::ScriviByte(cartella.File("rotto.dxf"), "  0\r\nSECTION\r\n  2\r\nENTITIES\r\nabc\r\nx\r\n");
    scelta = cartella.File("rotto.dxf");
    suite::Condivisi().EsitoOK = false;
    dialogo->Button3Click();
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(ultimo, cartella.File("anello.dxf"));
    EXPECT_EQ(dialogo->Archivio.Poligono.size(), 11u);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], suite::TestoNumerato("0228Impossibile leggere il file") + " " + scelta);

    dialogo->show();
    QTest::keyClick(dialogo.get(), Qt::Key_Escape);
    QTest::mouseClick(dialogo->Button2, Qt::LeftButton);
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(verifica.NVerticiSez1, 3);
    EXPECT_EQ(verifica.NArmatureA, 5);
}

TEST(BitmapQt, PictureStreamDecodesToQtsOwnBitmapFile) {
    QImage img(100, 50, QImage::Format_RGB32);
    // The channels depend on x, on y and on both, so a swapped channel, row or column would show.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) img.setPixel(x, y, qRgb(x * 2, y * 5, (x * y) % 256));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(img.save(&buffer, "BMP"));
    auto u32 = [](const QByteArray& b, int i) {
        // Little-endian, as in the bitmap headers; the cast to an unsigned byte stops values above
        // 127 from being sign-extended.
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i])) |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i + 3])) << 24;
    };

    CartellaProva c;
    suite::ScritturaTesto f(c.File("r.rtf"));
    ScriviBitmapRTF(f, BitmapDaImmagine(img), 1500, 750);
    // The picture is committed before the same file is opened for reading.
    f.Conferma();
    suite::FileTesto in(c.File("r.rtf"));
    in.Apri();
    EXPECT_EQ(in.LeggiRiga(), "{\\pict\\picw100\\pich50");
    EXPECT_EQ(in.LeggiRiga(), "\\picwgoal1500\\pichgoal750");
    EXPECT_EQ(in.LeggiRiga(), "\\dibitmap0\\wbmbitspixel24\\wbmplanes1\\wbmwidthbytes300");
    // A 40-byte header and 50 rows of 100 * 3 = 300 bytes; 300 is a multiple of 4, so the rows
    // need no padding.
    QByteArray letti(40 + 15000, 0);
    TBs stream;
    stream.Read(in, letti.data(), letti.size());
    // Size, width, height, planes and bit count, compression: as Qt's file has them.
    const QByteArray infoQt = bmp.mid(14, 40);
    for (int i : {0, 4, 8, 16}) EXPECT_EQ(u32(letti, i), u32(infoQt, i)) << i;
    EXPECT_EQ(letti.mid(12, 4), infoQt.mid(12, 4));
    // Bytes 10 to 13 of a bitmap file say where its pixels begin.
    const int offset = static_cast<int>(u32(bmp, 10));
    for (int riga = 0; riga < 50; ++riga)
        ASSERT_EQ(letti.mid(40 + riga * 300, 300), bmp.mid(offset + riga * 300, 300)) << riga;
    // The closing brace right after the last pixel proves that the stream has exactly the expected
    // length.
    EXPECT_EQ(in.LeggiRiga(), "}");
}

}  // namespace
}  // namespace dorvan
