// The request to the section-check program and the reading of its answer.
#include <gtest/gtest.h>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "tests/foundation/Supporto.h"
#include "tests/zurivov/Supporto.h"
#include "zurivov/ZURIVOVModulo.h"

namespace zurivov {
namespace {

using suite::test::LeggiFile;
using suite::test::ScriviFile;

// Resets the shared suite settings before and after a test, because two of the tests switch them
// to millimetres and the next test in the same program would otherwise start with those factors.
class Modulo : public ::testing::Test {
protected:
    void SetUp() override { suite::test::AzzeraImpostazioni(); }
    void TearDown() override { suite::test::AzzeraImpostazioni(); }
    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati messaggi;
};

// Builds a rectangle 20 wide and 10 high times scala, so 1 in centimetres and 10 in millimetres
// describe the same section. Vertices count from 1; entry 0 is a filler.
SezioneZurivov Rettangolo(double scala) {
    SezioneZurivov s;
    s.XVertici = {0, 0, 0, 20 * scala, 20 * scala};
    s.YVertici = {0, 0, 10 * scala, 10 * scala, 0};
    s.NQuotature = 1;
    s.Quotature[1] = {1, 2, 1, -2 * scala};
    return s;
}

TEST_F(Modulo, RequestMatchesTheCheckFileLayout) {
    const SezioneZurivov s = Rettangolo(1);
    ASSERT_TRUE(ScriviModuloSezione("DORVAN.GU_", 4, s.XVertici, s.YVertici, 1, s.Quotature, true, false));
    EXPECT_EQ(LeggiFile("DORVAN.GU_"), LeggiFile(std::string(SUITE_TEST_DATA) + "/dorvan_gu.txt"));
}

TEST_F(Modulo, RequestInMillimetresIsInCentimetresAndTheFactorsStayCurrent) {
    test::Millimetri();
    const SezioneZurivov s = Rettangolo(10);
    ASSERT_TRUE(ScriviModuloSezione("DORVAN.GU_", 4, s.XVertici, s.YVertici, 1, s.Quotature, false, true));
    const std::string f = LeggiFile("DORVAN.GU_");
    // Vertex 2 is (0, 100) in memory; divided by the factor 10 it must come out as (0, 10).
    EXPECT_NE(f.find("\r\n 0.00000000000000E+0000  1.00000000000000E+0001\r\n"), std::string::npos);
    EXPECT_NE(f.find("\r\nTRUE\r\nFALSE\r\n"), std::string::npos);
    EXPECT_NE(f.find("\r\n0\r\nmm\r\nKg\r\n"), std::string::npos);
    // The factor must still be 10 after the call, otherwise later conversions in the program would
    // use the wrong scale.
    EXPECT_DOUBLE_EQ(suite::Impostazioni().FattoriUnita[0], 10);
    EXPECT_FALSE(ScriviModuloSezione("missing/DORVAN.GU_", 4, s.XVertici, s.YVertici, 1, s.Quotature, true, false));
    EXPECT_EQ(messaggi.testi.back(), "Impossibile scrivere il file DORVAN.GU_");
}

std::string Risposta(int vertici, int quote, const char* intestazione = "vuxdqy9901") {
    std::string r = std::string(intestazione) + "\r\n" + std::to_string(vertici) + " 0\r\n";
    for (int i = 0; i < vertici; ++i) r += std::to_string(i % 2) + " " + std::to_string(i / 2) + "\r\n";
    r += std::to_string(quote) + "\r\n";
    for (int i = 0; i < quote; ++i) r += "1 2 1 0.5\r\n";
    return r + "testo\r\n";
}

TEST_F(Modulo, AnswersAreTakenWholeOrNotAtAll) {
    test::Millimetri();
    SezioneZurivov s = Rettangolo(10);
    ScriviFile("DORVAN.SU_", Risposta(4, 6));
    ASSERT_TRUE(LeggiRispostaModulo("DORVAN.SU_", s));
    // Vertex 2 is 1 0 in the file, so X becomes 10 in millimetres, and the offset 0.5 becomes 5.
    // Of the six dimension lines offered four are kept, without a message.
    EXPECT_EQ(s.NVertici(), 4);
    EXPECT_DOUBLE_EQ(s.XVertici[2], 10);
    EXPECT_DOUBLE_EQ(s.YVertici[4], 10);
    EXPECT_EQ(s.NQuotature, 4);
    EXPECT_DOUBLE_EQ(s.Quotature[4].Scostamento, 5);
    EXPECT_TRUE(messaggi.testi.empty());

    const SezioneZurivov prima = s;
    // Too many vertices give two messages, the limit and then the format error. The cut at 30
    // characters falls after 12 of header, 5 of counts and two whole vertices, inside the third.
    struct Caso {
        std::string file;
        std::vector<std::string> testi;
    } casi[] = {
        {Risposta(171, 0), {"Numero di vertici eccessivo", "Errore di formato nel file DORVAN.SU_"}},
        {Risposta(4, 0, "vuxdqy9902"), {"Errore di formato nel file DORVAN.SU_"}},
        {Risposta(6, 0).substr(0, 30), {"Errore di formato nel file DORVAN.SU_"}},
        // Past a Ctrl-Z reads give 0 without failing: a count the data end inside is no answer.
        {"vuxdqy9901\r\n6 0\r\n\x1a", {"Errore di formato nel file DORVAN.SU_"}},
        {Risposta(4, 0).substr(0, Risposta(4, 0).rfind("0\r\ntesto")) + "3\r\n\x1a",
         {"Errore di formato nel file DORVAN.SU_"}},
    };
    for (const Caso& c : casi) {
        messaggi.testi.clear();
        ScriviFile("DORVAN.SU_", c.file);
        EXPECT_FALSE(LeggiRispostaModulo("DORVAN.SU_", s));
        EXPECT_EQ(messaggi.testi, c.testi);
        // The outline must still be the one read before the loop, so a failed reading may not
        // leave part of its data in s.
        EXPECT_EQ(s.NVertici(), prima.NVertici());
        EXPECT_EQ(s.XVertici, prima.XVertici);
    }
}

}  // namespace
}  // namespace zurivov
