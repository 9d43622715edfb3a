// The section hand-off end to end: the editor's request read by the checker,
// the checker's answer read by the editor.
#include <gtest/gtest.h>

#include <vector>

#include "../../foundation/Supporto.h"
#include "dorvan/core/FileVerifica.h"
#include "dorvan/input/ModuloDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "sections/ZurivovScambio.h"

namespace dorvan {
namespace {

using suite::test::CartellaTemporanea;

// Points 1 to 5 are section 1, with 5 repeating 1, and points 6 to 10 are section 2, with 10
// repeating 6. Counting starts at 1, so entry 0 of the three lists is a filler.
TEST(ScriviRispostaModulo, TwoCastSectionComesBackToTheEditorUnchanged) {
    CartellaTemporanea cartella;
    suite::test::AzzeraImpostazioni();
    // The editor's list: section 1 (1..4) closed at 5, section 2 (6..10) closed.
    const std::vector<double> x{0, 0, 30, 30, 0, 0, -10, 40, 40, -10, -10};
    const std::vector<double> y{0, 0, 0, 50, 50, 0, 50, 50, 60, 60, 50};
    const std::vector<sections::DimensionLine> quote{
        {}, {1, 2, 0, -5.0}, {6, 8, 1, 4.0}, {3, 7, 2, 6.5}};
    ASSERT_TRUE(sections::ScriviSezioneModulo(10, 5, x, y, quote, 1.0, "cm", "DORVAN.GU_"));

    DatiVerifica v;
    ASSERT_TRUE(LeggiFileVerifica(v, "DORVAN.GU_"));
    // The 5 covers points 6 to 10, so the count read back includes the closing point.
    ASSERT_EQ(v.NVerticiSez2, 5);
    v.NArmatureA = 1;
    v.ArmatureA[1] = {15, 5, 3.14, 20, 1};
    // This makes four lines in the check, but the answer must carry the three the editor sent.
    v.NQuotature += 1;
    v.Quotature[static_cast<std::size_t>(v.NQuotature)] = {1, 2, 2, 1, 0, 1};  // starts on a bar: not returned
    ASSERT_TRUE(ScriviRispostaModulo(v));

    sections::ExchangedOutline risposta;
    ASSERT_TRUE(sections::LeggiRispostaModulo(risposta, 1.0, "DORVAN.SU_"));
    EXPECT_EQ(risposta.N, 10);
    EXPECT_EQ(risposta.Split, 5);
    EXPECT_EQ(risposta.X, x);
    EXPECT_EQ(risposta.Y, y);
    ASSERT_EQ(risposta.DimensionCount(), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(risposta.Dimensions[static_cast<std::size_t>(i)], quote[static_cast<std::size_t>(i)]) << i;
}

TEST(ScriviRispostaModulo, OneCastWithALengthFactorHoldsBaseUnits) {
    CartellaTemporanea cartella;
    suite::test::AzzeraImpostazioni();
    suite::ImpostazioniSuite& imp = suite::Impostazioni();
    // With a factor of 10 the 300 held in the check goes into the file as 300 / 10 = 30, the
    // 3.0E+0001 looked for below.
    imp.Unita[suite::Lunghezza].N = 1;
    imp.Unita[suite::Lunghezza].Nomi[1] = "mm";
    imp.Unita[suite::Lunghezza].Fattori[1] = 10;
    imp.NomiUnita[suite::Lunghezza] = "mm";
    DatiVerifica v;
    v.NVerticiSez1 = 3;
    v.XVerticiSez1 = {0, 0, 300, 0};
    v.YVerticiSez1 = {0, 0, 0, 400};
    ASSERT_TRUE(ScriviRispostaModulo(v));
    EXPECT_EQ(v.XVerticiSez1[2], 300);  // back in millimetres
    const std::string testo = suite::test::LeggiFile("DORVAN.SU_");
    // Three vertices, closed by a repeated first point at place 4.
    EXPECT_EQ(testo.substr(0, 25), "vuxdqy9901\r\n3  4\r\n 0.0000");
    EXPECT_NE(testo.find(" 3.00000000000000E+0001 "), std::string::npos);
    EXPECT_NE(testo.find("\r\n0\r\nmm\r\n0\r\n"), std::string::npos);
    // The settings are shared through a reference, so millimetres left here would carry over into
    // later tests.
    suite::test::AzzeraImpostazioni();
}

}  // namespace
}  // namespace dorvan
