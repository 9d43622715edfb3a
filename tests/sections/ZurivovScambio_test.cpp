#include "sections/ZurivovScambio.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../foundation/Supporto.h"
#include "foundation/Numeri.h"
#include "sections/ZurivovForme.h"

namespace sections {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;
using suite::test::MessaggiRegistrati;
using suite::test::ScriviFile;

std::string Riga(std::string_view s) { return std::string(s) + "\r\n"; }
std::string R(double x) { return suite::RealeFile(x); }

TEST(ScriviSezioneModulo, RectangleWritesFourVerticesAndSplitIndexFive) {
    CartellaTemporanea cartella;
    ActiveSection s;
    GeneraRettangolo(s, 30, 50);
    const ExchangedOutline o = OutlineOfSection(s);
    ASSERT_TRUE(ScriviSezioneModulo(o.N, o.Split, o.X, o.Y, o.Dimensions, 1.0, "cm"));
    const std::string testo = LeggiFile("DORVAN.GU_");
    const std::string attese = Riga("vuxdqy9901") + Riga("4  5");
    EXPECT_EQ(testo.substr(0, attese.size()), attese);
    EXPECT_TRUE(testo.ends_with("\r\ncm\r\n"));
}

TEST(ScriviSezioneModulo, LengthsGoOutInBaseUnitsAndComeBackInCurrentOnes) {
    CartellaTemporanea cartella;
    // Factor 10: the current unit is ten times smaller than the base one.
    ActiveSection s;
    s.ResizeVertices(3);
    s.XSezione = {0, 250, 0, -250};
    s.YSezione = {0, 0, 400, 0};
    s.ParametriSezione[9] = 4;
    s.SetDimensions({DimensionLine{}, {1, 2, 0, -30}});
    const ExchangedOutline o = OutlineOfSection(s);
    ASSERT_TRUE(ScriviSezioneModulo(o.N, o.Split, o.X, o.Y, o.Dimensions, 10.0, "mm"));
    const std::string atteso = Riga("vuxdqy9901") + Riga("3  4") + Riga(R(25) + " " + R(0)) +
                               Riga(R(0) + " " + R(40)) + Riga(R(-25) + " " + R(0)) + Riga("1") +
                               Riga("1 2 0 " + R(-3)) + Riga("mm");
    EXPECT_EQ(LeggiFile("DORVAN.GU_"), atteso);

    // The checker answers with the unit name and a reinforcement block that the
    // editor does not read.
    ScriviFile("DORVAN.SU_", atteso + Riga("1") + Riga(R(1) + " " + R(2) + " " + R(3) + " " + R(4)));
    ExchangedOutline letta;
    ASSERT_TRUE(LeggiRispostaModulo(letta, 10.0));
    EXPECT_EQ(letta.N, 3);
    EXPECT_EQ(letta.Split, 4);
    EXPECT_DOUBLE_EQ(letta.X[1], 250);
    EXPECT_DOUBLE_EQ(letta.Y[2], 400);
    ASSERT_EQ(letta.DimensionCount(), 1);
    EXPECT_EQ(letta.Dimensions[1], (DimensionLine{1, 2, 0, -30}));

    ApplyOutlineToSection(s, letta);
    EXPECT_EQ(s.NVerticiSezione, 3);
    EXPECT_EQ(s.ParametriSezione[9], 4);
}

TEST(ScriviSezioneModulo, FailedWriteKeepsWhatWasThereAndSaysSo) {
    CartellaTemporanea cartella;
    // A folder in the way of the file: the new file can never replace it.
    std::filesystem::create_directories("DORVAN.GU_/old");
    MessaggiRegistrati messaggi;
    ActiveSection s;
    GeneraRettangolo(s, 30, 50);
    const ExchangedOutline o = OutlineOfSection(s);
    EXPECT_FALSE(ScriviSezioneModulo(o.N, o.Split, o.X, o.Y, o.Dimensions, 1.0, "cm"));
    EXPECT_TRUE(std::filesystem::exists("DORVAN.GU_/old"));
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile scrivere il file DORVAN.GU_");
    EXPECT_EQ(messaggi.bip, 1);
}

TEST(LeggiRispostaModulo, BadAnswersLeaveTheOutlineAsItWas) {
    const std::string buona = Riga("vuxdqy9901") + Riga("3  4") + Riga(R(1) + " " + R(0)) +
                              Riga(R(0) + " " + R(1)) + Riga(R(-1) + " " + R(0)) + Riga("0") + Riga("cm");
    struct Caso {
        const char* nome;
        std::string testo;
    };
    const std::vector<Caso> casi = {
        {"wrong header", Riga("vuxdqy9902") + buona.substr(12)},
        {"cut inside the vertices", buona.substr(0, 40)},
        {"bad number", Riga("vuxdqy9901") + Riga("3  4") + Riga(R(1) + " x") + Riga("0")},
        {"dimension lines promised, none given", Riga("vuxdqy9901") + Riga("1  2") + Riga("1 2") + Riga("2")},
        {"negative count", Riga("vuxdqy9901") + Riga("-3  4")},
        {"split index beyond the outline", Riga("vuxdqy9901") + Riga("1  9") + Riga("1 2") + Riga("0")},
        {"huge count", Riga("vuxdqy9901") + Riga("2000000000  2")},
        {"vertices promised, then a Ctrl-Z", Riga("vuxdqy9901") + Riga("3  4") + "\x1a"},
        {"dimension lines promised, then a Ctrl-Z",
         Riga("vuxdqy9901") + Riga("1  2") + Riga("1 2") + Riga("2") + "\x1a"},
        {"empty file", ""},
    };
    for (const Caso& c : casi) {
        CartellaTemporanea cartella;
        ScriviFile("DORVAN.SU_", c.testo);
        MessaggiRegistrati messaggi;
        ExchangedOutline o;
        o.N = 1;
        o.Split = 2;
        o.X = {0, 7};
        o.Y = {0, 8};
        EXPECT_FALSE(LeggiRispostaModulo(o, 1.0)) << c.nome;
        EXPECT_EQ(o.N, 1) << c.nome;
        EXPECT_EQ(o.X, (std::vector<double>{0, 7})) << c.nome;
        ASSERT_EQ(messaggi.testi.size(), 1u) << c.nome;
        EXPECT_EQ(messaggi.testi[0], "Errore di formato nel file DORVAN.SU_") << c.nome;
    }
    CartellaTemporanea cartella;
    ScriviFile("DORVAN.SU_", buona);
    ExchangedOutline o;
    EXPECT_TRUE(LeggiRispostaModulo(o, 1.0));
    EXPECT_EQ(o.N, 3);
}

TEST(NomeModificato, SuffixIsAddedOnceAndStrippedForTheArchiveLookup) {
    struct Caso {
        std::string nome, modificato, base;
    };
    const std::vector<Caso> casi = {
        {"HE 200 A", "HE 200 A-*modif.*", "HE 200 A"},
        {"HE 200 A-*modif.*", "HE 200 A-*modif.*", "HE 200 A"},
        {"", "-*modif.*", ""},
        {"IPE-100", "IPE-100-*modif.*", "IPE-100"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(NomeModificato(c.nome), c.modificato) << c.nome;
        EXPECT_EQ(NomeSenzaSuffisso(NomeModificato(c.nome)), c.base) << c.nome;
    }
}

}  // namespace
}  // namespace sections
