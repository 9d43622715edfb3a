#include "sections/ZurivovRapporto.h"

#include <gtest/gtest.h>

#include "../foundation/Supporto.h"
#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"

namespace sections {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;
using suite::test::MessaggiRegistrati;

std::string Cella3(const std::string& a, const std::string& b, const std::string& c) {
    return "\\qc\\intbl {\\qr " + a + "\\cell " + b + "\\cell " + c + "\\cell }\\intbl\\row\r\n";
}

class Rapporto : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        auto& imp = suite::Impostazioni();
        imp.NomiUnita[0] = "cm";
        imp.NomiUnita[2] = "daN";
        imp.FattoriUnita[0] = 1;
        imp.MaterialiBase[2].Peso = 0.00785;  // daN/cm3
    }
    CartellaTemporanea cartella;
};

TEST_F(Rapporto, TableLayout) {
    suite::DocumentoRTF doc;
    std::array<ReportColumn, 4> c;
    c[0] = {0, 0, 400, "N", {}, {}, {}};
    c[1] = {0, suite::ColonnaIntera, 600, "I", {7, 8}, {}, {}};
    c[2] = {2, suite::ColonnaReale, -900, "x.Valore", {}, {1.234, -5}, {}};
    c[3] = {0, suite::ColonnaTesto, 0, "T", {}, {}, {"no"}};
    TabellaRapportoSezione(doc, "Titolo", 3, 2, "\\fs16", true, c);
    const std::string atteso = "{" + doc.StileTitoloRTF(3) + "Titolo :}\r\n\\par \r\n" +
                               "{\\sl240\\slmult1\\fs16\\trowd \\trgaph70\\trleft0 "
                               "\\cellx400\\trrh70\\cellx1000\\trrh70\\cellx1900\\trrh70\r\n"
                               "{\\b \\qc\\intbl N\\cell {\\qr I\\cell Valore\\cell }\\intbl\\row\r\n}\r\n"
                               "\\qc\\intbl 1\\cell {\\qr 7\\cell " + suite::FormatoFisso(1.234, 7, 2) +
                               "\\cell }\\intbl\\row\r\n"
                               "\\qc\\intbl 2\\cell {\\qr 8\\cell " + suite::FormatoFisso(-5, 7, 2) +
                               "\\cell }\\intbl\\row\r\n\\pard }\r\n";
    EXPECT_EQ(doc.Testo(), atteso);
}

TEST_F(Rapporto, SteelCompositionOfTwoRectangles) {
    // Two 10 x 20 plates side by side with a gap of 4: closed-form properties.
    SectionEditorState stato;
    SteelPreview& s = stato.SezioneAcciaio;
    s.Name = "2 PL 10x20";
    const double b = 10, h = 20, g = 4;
    s.H = h;
    s.B = 2 * b + g;
    s.Xc = 0;
    s.Yc = h / 2;
    s.A = 2 * b * h;
    s.Ix = 2 * b * h * h * h / 12;
    s.Iy = 2 * (h * b * b * b / 12 + b * h * (b / 2 + g / 2) * (b / 2 + g / 2));
    s.J = 2 * 0.229 * h * b * b * b;
    ScriviRapportoAcciaio(stato, "REL1SEZ.RTF");
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    const std::string t = LeggiFile("REL1SEZ.RTF");
    EXPECT_NE(t.find("Caratteristiche geometriche sezione"), std::string::npos);
    auto f = [](double v, int d) { return suite::FormatoFisso(v, 16, d); };
    const std::string tabella = "{\\sl288\\slmult1\\f4\\fs18\r\n\\par\r\n"
                                "{\\sl240\\slmult1\\trowd \\trgaph70\\trleft0 "
                                "\\cellx1600\\trrh70\\cellx3200\\trrh70\\cellx4000\\trrh70\r\n" +
                                Cella3("h", f(20, 2), "cm") + Cella3("b", f(24, 2), "cm") +
                                Cella3("xg", f(0, 2), "cm") + Cella3("yg", f(10, 2), "cm") +
                                Cella3("A", f(400, 3), "cm2") + Cella3("Jx", f(13333.333333333334, 4), "cm4") +
                                Cella3("Jy", f(2 * (20 * 1000 / 12.0 + 200 * 49), 4), "cm4") +
                                Cella3("Jt", f(2 * 0.229 * 20 * 1000, 4), "cm4") + "\\pard }\r\n\\par\r\n" +
                                " Peso = " + suite::FormatoFisso(400 * 0.00785, 15, 4) +
                                " daN/cm\\par\r\n}\r\n}\r\n";
    ASSERT_TRUE(t.ends_with(tabella)) << t.substr(t.size() > 1500 ? t.size() - 1500 : 0);
}

TEST_F(Rapporto, PrecastWithoutAndWithEndSection) {
    SectionEditorState stato;
    stato.DecimaliSezione = 1;
    suite::Impostazioni().FattoriUnita[0] = 10;  // mm from cm
    suite::Impostazioni().NomiUnita[0] = "mm";
    PrecastPreview& p = stato.SezioneCAP;
    p.Xc = 0;
    p.Yc = 300;
    p.A = 120000;
    p.Jx = 3.6e9;
    p.Ct = 1e9;
    stato.DatiSezioneCAP.DatiMaschera = {0, 80, 12, 2, 6, 260, 90, 20, 2, 8, 280};
    p.Variants = 1;
    ScriviRapportoCAP(stato, "REL1SEZ.RTF");
    ASSERT_TRUE(suite::Condivisi().EsitoOK);
    std::string t = LeggiFile("REL1SEZ.RTF");
    EXPECT_EQ(t.find("Sezione in campata"), std::string::npos);
    EXPECT_EQ(t.find("Sezione in testata"), std::string::npos);
    auto f = [](double v, int d) { return suite::FormatoFisso(v, 16, d); };
    const std::string omega = suite::SimboliRTF("W", "");
    // Ak in cm2 is 100 times larger in mm2; the web thickness and perimeter ten times.
    EXPECT_NE(t.find(Cella3(omega, f(8000, 2), "mm{\\super 2}")), std::string::npos);
    EXPECT_NE(t.find(Cella3("spess. anima", f(120, 1), "mm")), std::string::npos);
    EXPECT_NE(t.find(Cella3("perimetro " + omega, f(2600, 1), "mm")), std::string::npos);
    EXPECT_NE(t.find(Cella3("Area", f(120000, 2), "mm{\\super 2}")), std::string::npos);
    EXPECT_TRUE(t.ends_with("\\pard }\r\n}\r\n}\r\n"));

    p.Variants = 2;
    stato.TestataCAP.A = 150000;
    p.Notes = {SectionNote{}, {"01/02/2020", "10:30", "anima {allargata}"}};
    ScriviRapportoCAP(stato, "REL1SEZ.RTF");
    t = LeggiFile("REL1SEZ.RTF");
    const auto campata = t.find("Sezione in campata :}");
    const auto testata = t.find("Sezione in testata :}");
    ASSERT_NE(campata, std::string::npos);
    ASSERT_NE(testata, std::string::npos);
    EXPECT_LT(campata, testata);
    EXPECT_NE(t.find(Cella3("Area", f(150000, 2), "mm{\\super 2}"), testata), std::string::npos);
    EXPECT_NE(t.find(Cella3(omega, f(9000, 2), "mm{\\super 2}"), testata), std::string::npos);
    EXPECT_NE(t.find(Cella3("perimetro " + omega, f(2800, 1), "mm"), testata), std::string::npos);
    // The notes come from the preview when no archive section is selected, with
    // their braces escaped, and close with a third brace.
    EXPECT_NE(t.find("Note modifiche :}"), std::string::npos);
    EXPECT_NE(t.find("{\\b \\qc\\intbl {\\qr Data\\cell Ora\\cell Nota\\cell }\\intbl\\row"), std::string::npos);
    EXPECT_NE(t.find(Cella3("01/02/2020", "10:30", "anima \\{allargata\\}")), std::string::npos);
    EXPECT_TRUE(t.ends_with("\\pard }\r\n}\r\n}\r\n}\r\n"));
}

TEST_F(Rapporto, UnwritableFileKeepsThePreviousReport) {
    MessaggiRegistrati messaggi;
    SectionEditorState stato;
    ScriviRapportoAcciaio(stato, "nofolder/REL1SEZ.RTF");
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile scrivere il file nofolder/REL1SEZ.RTF");
    EXPECT_FALSE(suite::Condivisi().FileTestoComune);
}

}  // namespace
}  // namespace sections
