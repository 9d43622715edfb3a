/*
 * Checks how ScriviConfigurazione turns the settings held by Impostazioni() into the text file
 * vux.ini, and that it returns 0 on success and 1 on failure. The tests adjust those settings,
 * write the file, then compare it with a hand-written copy or load it back through
 * LeggiConfigurazione. Dividi cuts the written bytes into lines, so a difference can be tied to
 * its place in the file. The settings are shared by the whole process: the fixture resets them
 * before each test, and a test that reads its own output resets them again in between, so that the
 * values it sees come from the file. The last tests make the write fail and, where a file was
 * already there, check that its old bytes survive.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/SenzaDescrittori.h"
#include "vux/core/Configurazione.h"

namespace vux {
namespace {

using Righe = std::vector<std::string>;
using suite::Impostazioni;
using suite::test::LeggiFile;
using suite::test::ScriviFile;

// The load categories of codes 1 and 3 (code 3 takes the names of code 1).
const Righe Categorie13 = {
        "16",
        "cat.A-Sovracc. ambienti residenziali",
        " 7.00000000000000E-0001  5.00000000000000E-0001  3.00000000000000E-0001",
        "cat.B-Sovracc. uffici",
        " 7.00000000000000E-0001  5.00000000000000E-0001  3.00000000000000E-0001",
        "cat.C-Sovracc. aree congresso",
        " 7.00000000000000E-0001  7.00000000000000E-0001  6.00000000000000E-0001",
        "cat.D-Sovracc. aree commerciali",
        " 7.00000000000000E-0001  7.00000000000000E-0001  6.00000000000000E-0001",
        "cat.E-Sovracc. biblioteca,magazzino",
        " 1.00000000000000E+0000  9.00000000000000E-0001  8.00000000000000E-0001",
        "cat.F-Rimesse e parcheggi autoveicoli <=30 KN",
        " 7.00000000000000E-0001  7.00000000000000E-0001  6.00000000000000E-0001",
        "cat.G-Rimesse e parcheggi autoveicoli >30 KN",
        " 7.00000000000000E-0001  5.00000000000000E-0001  3.00000000000000E-0001",
        "cat.H-Sovracc. tetto e sottotetto",
        " 0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000",
        "Vento",
        " 6.00000000000000E-0001  2.00000000000000E-0001  0.00000000000000E+0000",
        "Neve A<1000m",
        " 5.00000000000000E-0001  2.00000000000000E-0001  0.00000000000000E+0000",
        "Neve A>1000m",
        " 7.00000000000000E-0001  5.00000000000000E-0001  2.00000000000000E-0001",
        "(T) Variazioni termiche",
        " 6.00000000000000E-0001  5.00000000000000E-0001  0.00000000000000E+0000",
        "(R1) Traffico tab.5.1.IV gr1/tandem",
        " 7.50000000000000E-0001  7.50000000000000E-0001  0.00000000000000E+0000",
        "(R2) Traffico tab.5.1.IV gr1/UDL",
        " 4.00000000000000E-0001  4.00000000000000E-0001  0.00000000000000E+0000",
        "(R3) Traffico tab.5.1.IV folla",
        " 0.00000000000000E+0000  7.50000000000000E-0001  0.00000000000000E+0000",
        "(R4) Traffico tab.5.1.IV schema 2",
        " 0.00000000000000E+0000  7.50000000000000E-0001  0.00000000000000E+0000",
};

// Appends the parts in the order given, copying their lines. DefaultAMano calls this during static
// initialisation and copies Categorie13, so Categorie13 must stay defined above it: objects at
// namespace scope in one source file are initialised in order of definition. The default file adds
// up to 26 + 33 + 50 + 33 = 142 lines, the 33 being the category block used twice.
Righe Unisci(std::initializer_list<Righe> parti) {
    Righe r;
    for (const Righe& p : parti) r.insert(r.end(), p.begin(), p.end());
    return r;
}

// The default settings written line by line from the file's layout.
const Righe DefaultAMano = Unisci({{
        "vuxcfg0100",
        "ITA",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "cm",
        "Kg",
        "N",
        "Pa",
        "C",
        "rad",
        "",
        "",
        "",
        " 3.50000000000000E+0006  2.00000000000000E-0001  2.45250000000000E-0002  1.00000000000000E-0005",
        " 2.10000000000000E+0007  3.00000000000000E-0001  7.70085000000000E-0002  1.00000000000000E-0005",
        " 1.30000000000000E+0006  5.00000000000000E-0001  4.00000000000000E-0003  0.00000000000000E+0000",
        "-1 -1",
        "",
        "",
        "DM 09/01/1996",
        "DM 14/01/2008",
        " 1.30000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000  1.50000000000000E+0000  0.00000000000000E+0000  1.20000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000",
    }, Categorie13, {
        "UNI EN - Eurocode",
        " 1.35000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000  1.50000000000000E+0000  0.00000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000",
        "16",
        "Cat.A: ambienti residenziali",
        " 7.00000000000000E-0001  5.00000000000000E-0001  3.00000000000000E-0001",
        "Cat.B: uffici",
        " 7.00000000000000E-0001  5.00000000000000E-0001  3.00000000000000E-0001",
        "Cat.C: aree congresso",
        " 7.00000000000000E-0001  7.00000000000000E-0001  6.00000000000000E-0001",
        "Cat.D: aree commerciali",
        " 7.00000000000000E-0001  7.00000000000000E-0001  6.00000000000000E-0001",
        "Cat.E: biblioteca,magazzino",
        " 1.00000000000000E+0000  9.00000000000000E-0001  8.00000000000000E-0001",
        "Cat.F: area traffico leggero <=30kN",
        " 7.00000000000000E-0001  7.00000000000000E-0001  6.00000000000000E-0001",
        "Cat.G: area traffico 30kN < veicoli <= 160kN",
        " 7.00000000000000E-0001  5.00000000000000E-0001  3.00000000000000E-0001",
        "Cat.H: tetto",
        " 0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000",
        "Vento",
        " 6.00000000000000E-0001  2.00000000000000E-0001  0.00000000000000E+0000",
        "Neve H<=1000 mslm",
        " 5.00000000000000E-0001  2.00000000000000E-0001  0.00000000000000E+0000",
        "Neve H>1000 mslm",
        " 7.00000000000000E-0001  5.00000000000000E-0001  2.00000000000000E-0001",
        "(T) Variazioni termiche",
        " 6.00000000000000E-0001  5.00000000000000E-0001  0.00000000000000E+0000",
        "(R1) Traffico gr1a/tandem",
        " 7.50000000000000E-0001  7.50000000000000E-0001  0.00000000000000E+0000",
        "(R2) Traffico gr1a/UDL",
        " 4.00000000000000E-0001  4.00000000000000E-0001  0.00000000000000E+0000",
        "(R3) Traffico gr4/folla",
        " 0.00000000000000E+0000  7.50000000000000E-0001  0.00000000000000E+0000",
        "(R4) Traffico gr1b/asse singolo",
        " 0.00000000000000E+0000  7.50000000000000E-0001  0.00000000000000E+0000",
        "0 0",
        "",
        "",
        " 1.10000000000000E+0000  9.00000000000000E-0001  1.00000000000000E+0000  1.00000000000000E+0000  1.50000000000000E+0000  0.00000000000000E+0000  1.50000000000000E+0000  0.00000000000000E+0000  1.30000000000000E+0000  0.00000000000000E+0000",
        " 1.50000000000000E+0000  0.00000000000000E+0000  1.30000000000000E+0000  0.00000000000000E+0000  1.35000000000000E+0000  0.00000000000000E+0000  1.35000000000000E+0000  0.00000000000000E+0000  1.15000000000000E+0000  0.00000000000000E+0000",
        " 1.20000000000000E+0000  0.00000000000000E+0000  1.20000000000000E+0000  0.00000000000000E+0000  1.00000000000000E+0000  0.00000000000000E+0000",
        " 1.05000000000000E+0000  9.50000000000000E-0001  1.00000000000000E+0000  1.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000  0.00000000000000E+0000",
        " 1.50000000000000E+0000  0.00000000000000E+0000  1.30000000000000E+0000  0.00000000000000E+0000  1.35000000000000E+0000  0.00000000000000E+0000  1.35000000000000E+0000  0.00000000000000E+0000  1.15000000000000E+0000  0.00000000000000E+0000",
        " 1.50000000000000E+0000  0.00000000000000E+0000  1.20000000000000E+0000  0.00000000000000E+0000  1.00000000000000E+0000  0.00000000000000E+0000",
        "*********** VUX 9.4 extension ***********",
        "DM 17/01/2018",
        " 1.30000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000  1.50000000000000E+0000  0.00000000000000E+0000  1.20000000000000E+0000  1.00000000000000E+0000  1.00000000000000E+0000",
        " 1.10000000000000E+0000  9.00000000000000E-0001  1.00000000000000E+0000  1.00000000000000E+0000  1.50000000000000E+0000  8.00000000000000E-0001  1.50000000000000E+0000  8.00000000000000E-0001  1.30000000000000E+0000  8.00000000000000E-0001",
        " 1.50000000000000E+0000  0.00000000000000E+0000  1.30000000000000E+0000  0.00000000000000E+0000  1.35000000000000E+0000  0.00000000000000E+0000  1.35000000000000E+0000  0.00000000000000E+0000  1.15000000000000E+0000  0.00000000000000E+0000",
        " 1.20000000000000E+0000  0.00000000000000E+0000  1.20000000000000E+0000  0.00000000000000E+0000  1.00000000000000E+0000  0.00000000000000E+0000",
    }, Categorie13});

// Splits at CR LF only, so a lone LF stays inside its line and shows up as a difference.
// "a\r\n\r\n" gives "a" and an empty line: the start moves from 0 to 3 to 5, which is the size.
// Empty input gives no lines.
Righe Dividi(const std::string& byte) {
    Righe righe;
    std::size_t inizio = 0;
    // The search result is assigned in the condition, and the start then moves 2 past it to step
    // over both CR and LF.
    for (std::size_t i; (i = byte.find("\r\n", inizio)) != std::string::npos; inizio = i + 2)
        righe.push_back(byte.substr(inizio, i - inizio));
    // Each line, the last one included, must end in CR LF. Leftover text fails the test but is not
    // returned, and being an EXPECT it still lets the caller go on with the lines found.
    EXPECT_EQ(inizio, byte.size()) << "text after the last line end";
    return righe;
}

class ScriviConfigurazioneTest : public ::testing::Test {
protected:
    void SetUp() override { suite::test::AzzeraImpostazioni(); }

    // GoogleTest builds a new fixture object for each test, so this member is new each time and
    // exists before SetUp runs. The tests use file names relative to the current folder, and one
    // counts the entries there, so they depend on starting in an empty one.
    suite::test::CartellaTemporanea cartella_;

    // Settings that fill every limit and leave no value at its default.
    static void ImpostazioniPiene() {
        suite::ImpostazioniSuite& imp = Impostazioni();
        imp.CodiceLingua = "ITA";
        for (int k = 0; k < suite::NumeroTipiUnita; ++k) {
            suite::TabellaUnita& t = imp.Unita[k];
            // Six units per kind is the largest count the writer accepts;
            // FailureLeavesThePreviousFile shows that 7 is refused. Entries are numbered from 1.
            t.N = 6;
            for (int j = 1; j <= 6; ++j) {
                t.Nomi[j] = "u" + std::to_string(k) + "x" + std::to_string(j);
                // The file holds the reciprocal of the factor, so this value is written as 0.37 *
                // j + k. For k = 0 and j = 1 that is 0.37, so the divisor is never zero, and each
                // unit of a kind gets a different number.
                t.Fattori[j] = 1.0 / (0.37 * j + k);
            }
            imp.NomiUnita[k] = t.Nomi[3];
        }
        imp.RigaRiservata = "xyz";
        imp.NomeUtente = "Mario Rossi";
        // The accented letter makes the round trip cover text outside ASCII, which must come back
        // equal to this literal.
        imp.NomeSocieta = "Studio Tecnico è";
        imp.MaterialiBase[1] = {3100000, 0.18, 0.025, 1.2e-5};
        imp.PosizioneBarra = {812, 44};
        imp.CartellaArchivioAcciaio = "/srv/acciaio/";
        imp.CartellaArchivioPrecompresso = "/srv/cap/";
        imp.NomiNorme = {"zero", "uno", "due", "tre"};
        // The first index is the parameter and the second the code. Each cell mixes both, so
        // values put in a neighbouring row or column would be noticed: parameter 37 of code 1 is
        // 3.7 + 0.333... = 4.033...
        for (int p = 1; p <= suite::NumeroParametriNorma; ++p)
            for (int c = 1; c < suite::NumeroNorme; ++c) imp.ParametriNorme[p][c] = p * 0.1 + c / 3.0;
        for (int c = 1; c < suite::NumeroNorme; ++c) {
            suite::CategorieNorma& cat = imp.CategorieCarico[c];
            // Twenty categories is the upper limit, as 21 makes the write fail. The sevenths,
            // elevenths and thirteenths mostly have no short decimal form, so they use all the
            // printed digits, and the negative Psi2 covers the sign column.
            cat.N = 20;
            for (int i = 1; i <= 20; ++i) {
                cat.Nome[i] = "categoria " + std::to_string(c) + "." + std::to_string(i);
                cat.Psi0[i] = i / 7.0;
                cat.Psi1[i] = i / 11.0;
                cat.Psi2[i] = -i / 13.0;
            }
        }
        imp.StatoAvvisi = {9, 4, "beta", "notizia 12"};
    }
};

TEST_F(ScriviConfigurazioneTest, DefaultsGiveTheHandWrittenFile) {
    ASSERT_EQ(ScriviConfigurazione(""), 0);
    const std::string byte = LeggiFile("vux.ini");
    const Righe righe = Dividi(byte);
    // This has to be an ASSERT: the loop below indexes DefaultAMano, which has 142 lines, by the
    // position in the written file, so a longer file would read past its end.
    ASSERT_EQ(righe.size(), 142u);
    for (std::size_t i = 0; i < righe.size(); ++i) EXPECT_EQ(righe[i], DefaultAMano[i]) << "line " << i + 1;
}

TEST_F(ScriviConfigurazioneTest, InstallerUnitsAndSignedReals) {
    suite::ImpostazioniSuite& imp = Impostazioni();
    // Each unit with its length in centimetres, the default length unit. The settings keep the
    // inverse, 1 / 100 for the metre, while the file shows 100 again.
    const std::pair<const char*, double> lunghezze[] = {{"m", 100}, {"mm", 0.1}, {"in", 2.539998}, {"ft", 30.47997}};
    imp.Unita[suite::Lunghezza].N = 4;
    for (int j = 1; j <= 4; ++j) {
        imp.Unita[suite::Lunghezza].Nomi[j] = lunghezze[j - 1].first;
        imp.Unita[suite::Lunghezza].Fattori[j] = 1 / lunghezze[j - 1].second;
    }
    imp.Unita[suite::Pressione].N = 2;
    imp.Unita[suite::Pressione].Nomi[1] = "MPa";
    imp.Unita[suite::Pressione].Fattori[1] = 1e-6;
    // The sign ² takes several bytes in a UTF-8 source, but the file must hold the single byte B2,
    // as the search further down expects.
    imp.Unita[suite::Pressione].Nomi[2] = "kg/cm²";
    imp.Unita[suite::Pressione].Fattori[2] = 1 / 98100.0;
    // A positive, a negative and a zero value show how the sign is written: a minus takes the
    // first column of the number, otherwise a space stands there.
    imp.ParametriNorme[1][1] = 100;
    imp.ParametriNorme[2][1] = -0.5;
    imp.ParametriNorme[3][1] = 0;

    ASSERT_EQ(ScriviConfigurazione(""), 0);
    const std::string byte = LeggiFile("vux.ini");
    const Righe righe = Dividi(byte);
    const Righe attese = {"4", " 1.00000000000000E+0002 m", " 1.00000000000000E-0001 mm",
                          " 2.53999800000000E+0000 in", " 3.04799700000000E+0001 ft"};
    EXPECT_EQ(Righe(righe.begin() + 2, righe.begin() + 7), attese);
    // The leading line end makes sure that the count line is exactly "2" and not the tail of a
    // longer number.
    EXPECT_NE(byte.find("\r\n2\r\n 1.00000000000000E+0006 MPa\r\n 9.81000000000000E+0004 kg/cm\xB2\r\n"),
              std::string::npos);
    // A kind without units takes just its count line "0", so four lengths and two pressures add
    // six lines to the default 142.
    EXPECT_EQ(righe.size(), 142u + 4 + 2);
    // The parameters of code 1 stand at index 25 in the default file, and the six unit lines push
    // them to 31. A number is 23 characters wide, sign column included, so three of them with two
    // separating spaces take 3 * 23 + 2 = 71.
    EXPECT_EQ(righe[31].substr(0, 71),
              " 1.00000000000000E+0002 -5.00000000000000E-0001  0.00000000000000E+0000");
}

// Compares the two files byte by byte as well as the values in between, because a loss that
// happens on the first write would leave both files equal and go unnoticed.
TEST_F(ScriviConfigurazioneTest, WriteReadWriteIsByteIdentical) {
    ImpostazioniPiene();
    ASSERT_EQ(ScriviConfigurazione(""), 0);
    const std::string prima = LeggiFile("vux.ini");

    // Without this reset the checks below would pass on the values still in memory, even if the
    // reader skipped them.
    suite::test::AzzeraImpostazioni();
    ASSERT_EQ(suite::LeggiConfigurazione("", true), 0);
    const suite::ImpostazioniSuite& imp = Impostazioni();
    EXPECT_EQ(imp.RigaRiservata, "xyz");
    for (int k = 0; k < suite::NumeroTipiUnita; ++k) {
        ASSERT_EQ(imp.Unita[k].N, 6) << "kind " << k;
        // Compares reciprocals, since that is the form stored in the file. The tolerance is needed
        // because the number is rounded to 15 digits and divided twice on its way.
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(1 / imp.Unita[k].Fattori[j], 0.37 * j + k, 1e-13);
    }
    for (int c = 1; c < suite::NumeroNorme; ++c) {
        ASSERT_EQ(imp.CategorieCarico[c].N, 20) << "code " << c;
        EXPECT_EQ(imp.CategorieCarico[c].Nome[20], "categoria " + std::to_string(c) + ".20");
        EXPECT_NEAR(imp.CategorieCarico[c].Psi2[20], -20 / 13.0, 1e-14);  // 15 digits kept
        // Parameter 37 is the last one laid out for a code in the default file, whose four lines
        // hold 11 + 10 + 10 + 6 numbers, so a shift in any of those lines would reach it.
        EXPECT_NEAR(imp.ParametriNorme[37][c], 3.7 + c / 3.0, 1e-13);
    }
    EXPECT_EQ(imp.NomiNorme[3], "tre");
    EXPECT_EQ(imp.NomeSocieta, "Studio Tecnico è");
    EXPECT_EQ(imp.StatoAvvisi.Testo2, "notizia 12");

    ASSERT_EQ(ScriviConfigurazione(""), 0);
    EXPECT_EQ(LeggiFile("vux.ini"), prima);
}

// Found by fuzzing: the last three characters of a trimmed language line began
// with a control character, so every rewrite changed the code again.
TEST_F(ScriviConfigurazioneTest, LanguageCodeAfterControlCharactersIsStable) {
    Righe righe = DefaultAMano;
    // Trimming the control characters at the end leaves EF E7 as the last bytes, and the last
    // three are 18 EF E7. The leading 18 has to go as well: if it were written, the next load
    // would trim it and the file would change again.
    righe[1] = "ITA\x01\x18\x18\xEF\xE7\x18\x01";
    std::string byte;
    // Rebuilds the file with CR LF after each line, the reverse of Dividi.
    for (const std::string& r : righe) byte += r + "\r\n";
    ScriviFile("vux.ini", byte);
    ASSERT_EQ(suite::LeggiConfigurazione("", true), 0);
    ASSERT_EQ(ScriviConfigurazione(""), 0);
    const std::string prima = LeggiFile("vux.ini");
    // The second load must start from the defaults, so that the language code comes from the file
    // just written and not from the first load.
    suite::test::AzzeraImpostazioni();
    ASSERT_EQ(suite::LeggiConfigurazione("", true), 0);
    ASSERT_EQ(ScriviConfigurazione(""), 0);
    EXPECT_EQ(LeggiFile("vux.ini"), prima);
    // Equal files alone could both hold a wrong code, so the expected two bytes are checked too.
    EXPECT_EQ(Dividi(prima)[1], "\xEF\xE7");
}

// The writer has to look for an existing name without regard to case and replace that file's
// content. On a case-sensitive file system a plain write to vux.ini would leave two files, of
// which VUX.INI would be stale.
TEST_F(ScriviConfigurazioneTest, ExistingFileKeepsItsNameWhateverItsCase) {
    ScriviFile("VUX.INI", "old\r\n");
    ASSERT_EQ(ScriviConfigurazione(""), 0);
    EXPECT_FALSE(std::filesystem::exists("vux.ini"));
    EXPECT_EQ(Dividi(LeggiFile("VUX.INI")), DefaultAMano);
}

TEST_F(ScriviConfigurazioneTest, FolderWithOrWithoutSeparator) {
    // The backslash must count as a separator too, although on POSIX it is an ordinary character
    // in a name. The first letter alone is the folder to create, so "c\\" has to end up in
    // c/vux.ini.
    for (const std::string cartella : {"a", "b/", "c\\"}) {
        std::filesystem::create_directory(cartella.substr(0, 1));
        ASSERT_EQ(ScriviConfigurazione(cartella), 0) << cartella;
        EXPECT_EQ(Dividi(LeggiFile(cartella.substr(0, 1) + "/vux.ini")).size(), 142u) << cartella;
    }
}

// Every program reads this file at start: a failed write must leave the old one.
TEST_F(ScriviConfigurazioneTest, FailureLeavesThePreviousFile) {
    const std::string precedente = "vuxcfg0100\r\nprevious\r\n";
    struct Caso {
        const char* nome;
        void (*prepara)();
        bool senzaFile;  ///< no file can be opened during the write
    };
    // The first three cases step just outside the accepted counts (7 units, -1 units, 21
    // categories), and the last has valid settings but no way to open a file. The lambdas capture
    // nothing, which is what lets them convert to plain function pointers.
    const Caso casi[] = {
        {"seven units of a kind", [] { Impostazioni().Unita[suite::Forza].N = 7; }, false},
        {"negative unit count", [] { Impostazioni().Unita[suite::Angolo].N = -1; }, false},
        {"21 categories", [] { Impostazioni().CategorieCarico[3].N = 21; }, false},
        {"temporary file not creatable", [] {}, true},
    };
    for (const Caso& caso : casi) {
        // Resets for each case, or the bad count of one case would make the next fail for the
        // wrong reason.
        suite::test::AzzeraImpostazioni();
        ScriviFile("vux.ini", precedente);
        caso.prepara();
        {
            // The inner block ends the shortage of descriptors before the checks that follow,
            // since reading the file and listing the folder need descriptors themselves.
            std::optional<suite::test::SenzaDescrittori> senzaFile;
            if (caso.senzaFile) {
                senzaFile.emplace();
                // If the shortage did not take hold, the write could succeed and the case would
                // test nothing, so the test stops here.
                ASSERT_TRUE(senzaFile->Attivo());
            }
            EXPECT_EQ(ScriviConfigurazione(""), 1) << caso.nome;
        }
        EXPECT_EQ(LeggiFile("vux.ini"), precedente) << caso.nome;
        // The single entry is vux.ini itself: a failed write must not leave its temporary file
        // behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1) << caso.nome;
    }
}

TEST_F(ScriviConfigurazioneTest, ReadOnlyFolderFails) {
    // Root is not bound by the folder's permission bits, so the write would succeed and the
    // expectation below would be wrong.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    std::filesystem::create_directory("ro");
    ScriviFile("ro/vux.ini", "before\r\n");
    ::chmod("ro", 0555);
    // Mode 0555 bars new entries in the folder, while the file in it keeps its own permissions.
    // The expected 1 therefore relies on the writer creating a new file rather than overwriting in
    // place. EXPECT, unlike ASSERT, lets the mode be put back even if this fails, so that the
    // folder can be emptied and removed afterwards.
    EXPECT_EQ(ScriviConfigurazione("ro"), 1);
    ::chmod("ro", 0755);
    EXPECT_EQ(LeggiFile("ro/vux.ini"), "before\r\n");
}

// The writer is expected to report a folder that does not exist with the same 1 as the other
// failures, not to create it and succeed.
TEST_F(ScriviConfigurazioneTest, MissingFolderFails) { EXPECT_EQ(ScriviConfigurazione("nowhere/"), 1); }

}  // namespace
}  // namespace vux
