// The check file: version 0814 written and read, the earlier versions and the
// section editor's hand-off file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SupportoDORVAN.h"
#include "tests/support/LimiteMemoria.h"
#include "tests/support/SenzaDescrittori.h"
#include "dorvan/core/FileVerifica.h"
#include "dorvan/core/UnitaDORVAN.h"
#include "foundation/Numeri.h"
#include "foundation/Unita.h"
#include "sections/ZurivovScambio.h"

namespace dorvan {
namespace {

namespace fs = std::filesystem;
using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;
using suite::test::MessaggiRegistrati;
using suite::test::ScriviFile;
using test::ProgrammaDiFabbrica;

// Reals go through the same formatter as the program's files, so the expected lines can be
// compared byte for byte.
std::string R(double x) { return suite::RealeFile(x); }
std::string R(std::initializer_list<double> x) {
    std::string s;
    for (double v : x) s += (s.empty() ? "" : " ") + R(v);
    return s;
}
std::string Righe(const std::vector<std::string>& righe) {
    std::string s;
    for (const std::string& r : righe) s += r + "\r\n";
    return s;
}
void Aggiungi(std::vector<std::string>& a, const std::vector<std::string>& b) { a.insert(a.end(), b.begin(), b.end()); }

/// The small check of the golden file: four vertices, two bars, one dimension
/// line, one combination per list, a few labels away from their defaults.
void VerificaPiccola(DatiVerifica& v) {
    v.TitoloVerifica = "Pilastro";
    v.DescrizioneVerifica = "30 x 50";
    v.NVerticiSez1 = 4;
    const double xs[] = {0, 30, 30, 0}, ys[] = {0, 0, 50, 50};
    // The local arrays start at 0 and the check's lists at 1.
    for (int i = 1; i <= 4; ++i) {
        v.XVerticiSez1[i] = xs[i - 1];
        v.YVerticiSez1[i] = ys[i - 1];
    }
    v.NArmatureA = 2;
    v.ArmatureA[1] = {4, 4, 3.14, 20, 1};
    v.ArmatureA[2] = {26, 46, 6.28, 20, 2};
    v.NQuotature = 1;
    // The fields are first element and its kind, second element and its kind, then two values, the
    // last being the offset. Further down, kind 1 turns out to be a vertex of section 1, 6 one of
    // section 2 and 2 a bar of list A.
    v.Quotature[1] = {1, 1, 2, 1, 0, -5};
    v.NCombRare = v.NCombFrequenti = v.NCombQuasiPerm = 1;
    v.CombRare[1] = {"R1", -1000, 0, 0, 250000, 0, 0};
    v.CombFrequenti[1] = {"F1", -900, 0, 0, 200000, 0, 0};
    v.CombQuasiPerm[1] = {"Q1", -800, 0, 0, 150000, 0, 0};
    v.NCombSLU = 1;
    v.CombSLU[1] = {"U1", -1500, 0, 0, 375000, 0, 20000};
    v.AbilitaArmatureB = true;
    // One value is moved off its default in each of several label lists, so a list written in the
    // wrong place or order changes the file.
    v.EtichetteArmatureA[2].DX = 2.5;
    v.EtichetteCombinazioni.SLE[3][2].DY = 1.5;
    v.EtichetteCombinazioni.SLU[6][1].Flag[0] = false;
    v.OpzioniGraficiFile.EtichetteDisegnoInput[2].DX = -4;
    v.EtichetteCombinazioni.Voce500[1].DX = 7;
}

std::vector<std::string> Flag5(bool a = true, bool b = true, bool c = true, bool d = true, bool e = true) {
    auto t = [](bool x) { return std::string(x ? "TRUE" : "FALSE"); };
    return {t(a), t(b), t(c), t(d), t(e)};
}

/// The golden file of VerificaPiccola, line by line from the layout table.
std::string FileAtteso(const DatiVerifica& v) {
    std::vector<std::string> r = {"vuxdqy0814", "Pilastro", "30 x 50", "4", R({0, 0}), R({30, 0}), R({30, 50}),
                                  R({0, 50}), "-1", ""};
    std::string parametri;
    // These twelve reals follow one another with no blank added between them, unlike those joined
    // by the list form of R.
    for (int i = 0; i < 12; ++i) parametri += R(0);
    Aggiungi(r, {parametri, "0", "2", R({4, 4, 3.14, 20}) + " 1", R({26, 46, 6.28, 20}) + " 2", "0", "1",
                 "1 1 2 1 0 " + R(-5)});
    const std::vector<double> cls = {3, 1, 3, 1, -0.0035, -3700, -0.002, 0, 3700000, 925000000, 0, 0, 1.0};
    // A law takes one line for its count, one for each value, then one with its two limit strains.
    // The count isn't repeated among the values: the concrete law has 13.
    auto legge = [&r](const std::vector<double>& l, double e1, double e2) {
        r.push_back(std::to_string(l.size()));
        for (double x : l) r.push_back(R(x));
        r.push_back(R({e1, e2}));
    };
    // Ecm and Fctm are taken from the check itself, since they are derived values; the other
    // numbers are spelled out.
    const MaterialeSezione& s1 = v.MaterialeSez1;
    Aggiungi(r, {"C30/37", R({3700, 1842.6, 1381.95, s1.Ecm, s1.Fctm, 1.5}), "FALSE", R({0, 0, 0, 0})});
    legge(cls, -0.0035, 1.0);
    // The line of section 2 has one value more than that of section 1: the 1.0 before the 1.5.
    Aggiungi(r, {"C30/37", R({3700, 1842.6, 1381.95, s1.Ecm, s1.Fctm, 1.0, 1.5}), "FALSE", R({0, 0, 0, 0})});
    legge(cls, -0.0035, 1.0);
    Aggiungi(r, {"B450", R({45000, 36000, 15, 20000000, 1.15})});
    // The inner strains are rounded to five decimals: 45000 / 20600000 = 0.0021845 is written
    // 0.00218, and 167400 / 20600000 = 0.0081262 below is written 0.00813.
    legge({4, 1, 2, 2, 1, -0.01, -45000, -0.00218, 0, 20600000, 0, 0, 20600000, 0.00218, 45000, 0.01}, -0.01, 0.01);
    Aggiungi(r, {"prec.fpk=1860", R({167400, 0.8 * 167400, 15, 0, 20000000, 1.15})});
    legge({4, 1, 2, 2, 1, -0.02, -167400, -0.00813, 0, 20600000, 0, 0, 20600000, 0.00813, 167400, 0.02}, -0.02,
          0.02);
    const double pi = 3.141592653589793;
    // The seven check flags are written True and False, while the option flags further on are in
    // capitals. The comparison is by bytes, so the difference matters.
    Aggiungi(r, {"3", R(0.85), R({0.6, 0.8}), R({0.03, 0.02}), "True", "True", "True", "True", "False", "False",
                 "True", "1", "1", "0 " + R({0, 0, pi / 2}), "0 " + R({0, 0, pi / 4}), R(pi / 4), R(0), "TRUE",
                 "FALSE", "1", "R1", R({-1000, 0, 0, 250000, 0}), "1", "F1", R({-900, 0, 0, 200000, 0}), "1", "Q1",
                 R({-800, 0, 0, 150000, 0}), "1", "U1", R({-1500, 0, 0, 375000, 0, 20000})});
    Aggiungi(r, {"TRUE", "TRUE", "FALSE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "FALSE", "FALSE", "1",
                 "TRUE", "FALSE", "FALSE", "0", "0", "1", "FALSE", "0"});
    Aggiungi(r, {R({0, 0}), R({0, 0}), "0 0", R({0, 0}), "0", R(0), "0", R(0), R({0, 0}), "0", R({0, 0, 0}), "0 0",
                 R({0, 0, 0}), "0", "FALSE", "1", "Standard", R({0, 0, 0}), "1", RigaEtichette});
    // Bar 1 has the default label, with its fourth flag off; bar 2 repeats it with the offset 2.5.
    Aggiungi(r, Flag5(true, true, true, false, true));
    r.push_back(R({0, 0}));
    Aggiungi(r, Flag5(true, true, true, false, true));
    r.push_back(R({2.5, 0}));
    r.push_back("0");
    // Nine groups, each with one label for every service combination: one rare, one frequent and
    // one quasi-permanent make three. Flags and offset of a label stay together, and group 3,
    // combination 2 carries the 1.5.
    for (int g = 1; g <= 9; ++g)
        for (int k = 1; k <= 3; ++k) {
            Aggiungi(r, Flag5());
            r.push_back(R({0, g == 3 && k == 2 ? 1.5 : 0}));
        }
    for (int g = 1; g <= 6; ++g) {
        Aggiungi(r, Flag5(g != 6));
        r.push_back(R({0, 0}));
    }
    Aggiungi(r, {R(0.2), R({-300, -300, 200, 150}) + " 2", R({-300, -300, 200, 150}) + " 2",
                 R({90, 100, 200, 150}) + " 4", R({0, -40, 200, 150}) + " 3", "TRUE", "TRUE", "TRUE", "TRUE", "cm",
                 "Kg", "N", "Pa", "C", "rad", "FALSE", "TRUE"});
    // For these six labels all the flags come first and then all the offsets; the nine groups
    // after them alternate flags and offset again. Swapping the two layouts would shift the rest
    // of the file.
    for (int i = 1; i <= 6; ++i) Aggiungi(r, Flag5());
    for (int i = 1; i <= 6; ++i) r.push_back(R({i == 2 ? -4.0 : 0.0, 0}));
    for (int g = 1; g <= 9; ++g) {
        Aggiungi(r, Flag5());
        r.push_back(R({g == 1 ? 7.0 : 0.0, 0}));
    }
    return Righe(r);
}

class FileVerificaTest : public ::testing::Test {
protected:
    void SetUp() override { p = ProgrammaDiFabbrica(); }
    // The settings, unit names included, are shared by the whole process and reading a file can
    // change them, so they are put back after each test.
    void TearDown() override { suite::test::AzzeraImpostazioni(); }
    /// A fresh reset check read from `nome`.
    bool Rileggi(const std::string& nome) {
        // The reset comes first, so that what is found afterwards was read from the file or is a
        // default, and not left over from what the test wrote.
        InizializzaVerifica(*p);
        suite::ImpostaUnitaCorrenti();
        return LeggiFileVerifica(p->verifica, nome);
    }
    CartellaTemporanea cartella;
    std::unique_ptr<ProgrammaDORVAN> p;
};

// A check file (or a section handed over) of one 2 GB line, or of 2 GB of
// NULs, is a damaged file read in little memory.
TEST_F(FileVerificaTest, HugeFilesAreRefusedInLittleMemory) {
    if (suite::test::ConSanitizer()) GTEST_SKIP() << "a sanitizer's shadow memory defeats the address-space limit";
    // The text given here is a valid header line, so the long line that follows it is met by the
    // reader of the data and not by the check of the version.
    ASSERT_TRUE(suite::test::FileEnormi("verifica", std::string(IntestazioneVerifica) + "\r\n"));
    ASSERT_TRUE(suite::test::FileEnormi("scambio", "vuxdqy9901\r\n"));
    for (const char* nome : {"verifica.riga", "verifica.nul", "scambio.riga"})
        EXPECT_EQ(suite::test::ConLimiteMemoria([&] { return Rileggi(nome) ? 1 : 0; }), 0) << nome;
}

TEST_F(FileVerificaTest, GoldenFileIsWrittenByteForByteAndReadBack) {
    VerificaPiccola(p->verifica);
    // The copy is taken before the writing, because the writer works on the check itself: it turns
    // it into base units and back. The last comparison of this block shows that nothing was left
    // changed.
    const DatiVerifica scritta = p->verifica;
    ASSERT_TRUE(ScriviFileVerifica(p->verifica, "pilastro.DQY"));
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(LeggiFile("pilastro.DQY"), FileAtteso(scritta));
    EXPECT_EQ(test::Differenze(p->verifica, scritta), "");

    MessaggiRegistrati messaggi;
    ASSERT_TRUE(Rileggi("pilastro.DQY"));
    EXPECT_TRUE(messaggi.testi.empty());
    // Reals keep the 15 digits of the file, so derived values such as Ecm come
    // back to that precision; everything else is exact.
    EXPECT_NEAR(p->verifica.MaterialeSez1.Ecm, scritta.MaterialeSez1.Ecm, 1e-8);
    // With 15 digits pi / 2 is off by about 3e-15, so 1e-14 is enough here; Ecm is a far larger
    // number and needs the wider 1e-8.
    EXPECT_NEAR(p->verifica.ParametriVerifiche.InclinazioneStaffe, scritta.ParametriVerifiche.InclinazioneStaffe, 1e-14);
    EXPECT_EQ(p->verifica.CombSLU, scritta.CombSLU);
    EXPECT_EQ(p->verifica.EtichetteCombinazioni, scritta.EtichetteCombinazioni);
    ASSERT_TRUE(ScriviFileVerifica(p->verifica, "copia.DQY"));
    // Writing again what was read gives the same bytes, so rounding doesn't build up from one save
    // to the next.
    EXPECT_EQ(LeggiFile("copia.DQY"), LeggiFile("pilastro.DQY"));
}

TEST_F(FileVerificaTest, EveryItemSurvivesTheRoundTrip) {
    test::VerificaCompleta(p->verifica);
    const DatiVerifica scritta = p->verifica;
    ASSERT_TRUE(ScriviFileVerifica(p->verifica, "completa.DQY"));
    ASSERT_TRUE(Rileggi("completa.DQY"));
    // Items away from their defaults everywhere: every one comes back, so the
    // same file comes out again; values that need more than the file's 15
    // digits (Ecm, pi/2) are the only ones that are not bit-identical.
    DatiVerifica letta = p->verifica;
    // The fields that lose digits are overwritten with the original values, so the comparison
    // below can demand exact equality of the rest. They are still covered by the second file,
    // which must have the same bytes.
    letta.MaterialeSez1.Ecm = scritta.MaterialeSez1.Ecm;
    letta.MaterialeSez1.Fctm = scritta.MaterialeSez1.Fctm;
    letta.MaterialeSez2.Ecm = scritta.MaterialeSez2.Ecm;
    letta.MaterialeSez2.Fctm = scritta.MaterialeSez2.Fctm;
    letta.ParametriVerifiche.InclinazioneStaffe = scritta.ParametriVerifiche.InclinazioneStaffe;
    letta.ParametriVerifiche.InclinazionePiegati = scritta.ParametriVerifiche.InclinazionePiegati;
    letta.ParametriVerifiche.InclinazioneBielle = scritta.ParametriVerifiche.InclinazioneBielle;
    EXPECT_EQ(test::Differenze(letta, scritta), "");
    ASSERT_TRUE(ScriviFileVerifica(p->verifica, "copia.DQY"));
    EXPECT_EQ(LeggiFile("copia.DQY"), LeggiFile("completa.DQY"));
}

TEST_F(FileVerificaTest, FlagsReadInBothSpellings) {
    VerificaPiccola(p->verifica);
    ASSERT_TRUE(ScriviFileVerifica(p->verifica, "a.DQY"));
    std::string testo = LeggiFile("a.DQY");
    // The seven check flags in capitals, the option flags in mixed case.
    const std::size_t inizio = testo.find("\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nFalse\r\nFalse\r\nTrue\r\n");
    ASSERT_NE(inizio, std::string::npos);
    // 46 is the length of the text searched for: a leading line end, five times True and twice
    // False, each with its line end.
    testo.replace(inizio, 46, "\r\nTRUE\r\ntrue\r\nTRUE\r\nTrue\r\nFALSE\r\nfalse\r\ntRuE\r\n");
    const std::size_t etichette = testo.find(RigaEtichette);
    // The search starts at the label line, so the first FALSE after it is the fourth flag of bar
    // 1, and the first TRUE is that bar's first flag. Case is ignored but blanks aren't: "true "
    // reads as false, without a format error.
    testo.replace(testo.find("FALSE", etichette), 5, "true ");  // a trailing blank is not "TRUE"
    testo.replace(testo.find("TRUE", etichette), 4, "True");
    ScriviFile("b.DQY", testo);
    ASSERT_TRUE(Rileggi("b.DQY"));
    const DatiVerifica& v = p->verifica;
    EXPECT_TRUE(v.AbilitaSLU && v.AbilitaTaglio && v.AbilitaTensioniSLE && v.AbilitaFessurazione && v.AbilitaArmatureB);
    EXPECT_FALSE(v.FlessioneRettaForzata || v.AbilitaSezione2);
    EXPECT_TRUE(v.EtichetteArmatureA[1].Flag[0]);
    EXPECT_FALSE(v.EtichetteArmatureA[1].Flag[3]);
}

TEST_F(FileVerificaTest, FileCutAfterTheReportFlagsKeepsTheTailsResetValues) {
    VerificaPiccola(p->verifica);
    // This flag is moved off its default so that the shortest cut proves something: finding the
    // default again means that the value came from the reset.
    p->verifica.OpzioniGraficiFile.EtichetteDisegnoInput[3].Flag[1] = false;
    ASSERT_TRUE(ScriviFileVerifica(p->verifica, "a.DQY"));
    const std::string intero = LeggiFile("a.DQY");
    // 18 is the length of the three lines searched for, so fine points just after the two report
    // flags. The later cuts fall inside the tail, down to 3 characters before the end, and all are
    // accepted without a message.
    const std::size_t fine = intero.find("rad\r\nFALSE\r\nTRUE\r\n") + 18;
    for (std::size_t taglio : {fine, fine + 8, fine + 100, intero.size() - 3}) {
        ScriviFile("b.DQY", intero.substr(0, taglio));
        MessaggiRegistrati messaggi;
        ASSERT_TRUE(Rileggi("b.DQY")) << taglio;
        EXPECT_TRUE(messaggi.testi.empty());
        const DatiVerifica& v = p->verifica;
        EXPECT_EQ(v.NCombSLU, 1);
        EXPECT_TRUE(v.OpzioniGraficiFile.SimboliGrafici);
        if (taglio == fine) {
            EXPECT_EQ(v.OpzioniGraficiFile.EtichetteDisegnoInput, OpzioniGraficiFileVerifica{}.EtichetteDisegnoInput);
            EXPECT_EQ(v.EtichetteCombinazioni.Voce500[1], Etichetta{});
        }
    }
    // One character less before the tail is a format error.
    ScriviFile("c.DQY", intero.substr(0, fine - 3));
    MessaggiRegistrati messaggi;
    EXPECT_FALSE(Rileggi("c.DQY"));
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Errore di formato nel file c.DQY");
}

TEST_F(FileVerificaTest, ServiceLabelsOf1500CombinationsKeepApartFromTheSectionLabels) {
    DatiVerifica& v = p->verifica;
    v.NCombRare = v.NCombFrequenti = v.NCombQuasiPerm = 500;
    for (int g = 1; g <= 9; ++g) {
        // The two lists get different values in the same group, so a mix-up would show: Voce500[2]
        // holds -2 while SLE[2][500] holds 500 + 2 * 0.25 = 500.5.
        v.EtichetteCombinazioni.Voce500[g].DX = -g;
        // The step of 499 visits combinations 1, 500, 999 and 1498, so the three lists of 500 are
        // all touched, and so is index 500 itself.
        for (int k = 1; k <= 1500; k += 499) v.EtichetteCombinazioni.SLE[g][k].DX = k + g * 0.25;
    }
    const DatiVerifica scritta = v;
    ASSERT_TRUE(ScriviFileVerifica(v, "a.DQY"));
    ASSERT_TRUE(Rileggi("a.DQY"));
    EXPECT_EQ(p->verifica.EtichetteCombinazioni, scritta.EtichetteCombinazioni);
    EXPECT_EQ(p->verifica.EtichetteCombinazioni.Voce500[2].DX, -2);
    EXPECT_EQ(p->verifica.EtichetteCombinazioni.SLE[2][500].DX, 500.5);
}

TEST_F(FileVerificaTest, CountsBeyondTheirBoundsAreFormatErrors) {
    VerificaPiccola(p->verifica);
    ASSERT_TRUE(ScriviFileVerifica(p->verifica, "a.DQY"));
    const std::string intero = LeggiFile("a.DQY");
    struct Caso {
        const char* nome;
        std::string cerca, sostituisci;
    } casi[] = {
        {"201 vertices", "50 x 50\r\n4\r\n", "50 x 50\r\n201\r\n"},
        {"1001 bars", "\r\n2\r\n", "\r\n1001\r\n"},
        {"2001 ultimate", "\r\n1\r\nU1\r\n", "\r\n2001\r\nU1\r\n"},
        {"11 parameter types", "FALSE\r\n1\r\nStandard", "FALSE\r\n11\r\nStandard"},
        {"31 dimension lines", "\r\n1\r\n1 1 2 1 0", "\r\n31\r\n1 1 2 1 0"},
        {"501 rare", "\r\n1\r\nR1\r\n", "\r\n501\r\nR1\r\n"},
        {"21 free labels", "\r\n0\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n", "\r\n21\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n"},
        {"negative bars", "\r\n2\r\n", "\r\n-2\r\n"},
        {"huge law", "\r\n13\r\n", "\r\n100000000\r\n"},
        {"letters for a number", "\r\n2\r\n", "\r\nxx\r\n"},
    };
    for (const Caso& c : casi) {
        std::string testo = intero;
        const std::string cerca = c.cerca == "50 x 50\r\n4\r\n" ? "30 x 50\r\n4\r\n" : c.cerca;
        const std::string sostituisci =
            c.cerca == "50 x 50\r\n4\r\n" ? "30 x 50\r\n201\r\n" : c.sostituisci;
        // find stops at the first match, and the cases rely on it: the first line holding just a 2
        // is the count of the bars, which serves the cases 1001, -2 and xx. Adding lines ahead of
        // it in the layout could move the match.
        const std::size_t at = testo.find(cerca);
        ASSERT_NE(at, std::string::npos) << c.nome;
        testo.replace(at, cerca.size(), sostituisci);
        ScriviFile("b.DQY", testo);
        MessaggiRegistrati messaggi;
        EXPECT_FALSE(Rileggi("b.DQY")) << c.nome;
        EXPECT_FALSE(suite::Condivisi().EsitoOK);
        ASSERT_EQ(messaggi.testi.size(), 1u) << c.nome;
        EXPECT_EQ(messaggi.testi[0], "Errore di formato nel file b.DQY") << c.nome;
        EXPECT_EQ(messaggi.bip, 1);
        EXPECT_EQ(p->verifica.TitoloVerifica, "Pilastro") << c.nome;  // read so far stays
        // Even after a failure the counts stay within the arrays, so code that goes on with the
        // half-read check doesn't run past them.
        EXPECT_LE(p->verifica.NArmatureA, MaxArmature);
        EXPECT_LE(p->verifica.NVerticiSez1, MaxVertici);
    }
}

TEST_F(FileVerificaTest, MissingFileAndUnknownHeader) {
    MessaggiRegistrati messaggi;
    const DatiVerifica prima = p->verifica;
    EXPECT_FALSE(LeggiFileVerifica(p->verifica, "nessuno.DQY"));
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Impossibile aprire il file nessuno.DQY");
    EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Errore);
    EXPECT_EQ(test::Differenze(p->verifica, prima), "");

    ScriviFile("altro.DQY", "vuxdqy0815\r\nTitolo\r\n");
    // An unknown version isn't an error: the result is true, EsitoOK stays true, no new message
    // appears and the check is left as it was. A caller can't tell from the result that nothing
    // was loaded.
    EXPECT_TRUE(LeggiFileVerifica(p->verifica, "altro.DQY"));
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(test::Differenze(p->verifica, prima), "");
}

TEST_F(FileVerificaTest, UnknownUnitNameWarnsAfterTheLoadAndFallsBack) {
    VerificaPiccola(p->verifica);
    ASSERT_TRUE(ScriviFileVerifica(p->verifica, "a.DQY"));
    std::string testo = LeggiFile("a.DQY");
    // The force unit is found by its neighbour Pa, and 9 is the length of the whole text searched
    // for. The warning doesn't stop the load, which still returns true.
    testo.replace(testo.find("\r\nN\r\nPa\r\n"), 9, "\r\nlb\r\nPa\r\n");
    ScriviFile("b.DQY", testo);
    MessaggiRegistrati messaggi;
    ASSERT_TRUE(Rileggi("b.DQY"));
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Unità di misura non riconosciute");
    EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Avviso);
    EXPECT_EQ(messaggi.eventi.front(), "<bip>");
    EXPECT_EQ(suite::Impostazioni().NomiUnita[suite::Forza], "N");
    EXPECT_EQ(p->verifica.NCombSLU, 1);  // the data were loaded first
}

TEST_F(FileVerificaTest, CheckInMetresIsWrittenInBaseUnits) {
    test::UnitaMetriKN();
    suite::ImpostaUnitaCorrenti();
    VerificaPiccola(p->verifica);
    // The sample values are in base units and become metres here: vertex 2 goes from 30 to 0.3,
    // and is then set to 0.25 by hand.
    ConvertiUnitaVerifica(p->verifica);  // base -> current
    p->verifica.XVerticiSez1[2] = 0.25;
    const DatiVerifica inMetri = p->verifica;
    ASSERT_TRUE(ScriviFileVerifica(p->verifica, "a.DQY"));
    EXPECT_NEAR(p->verifica.XVerticiSez1[2], 0.25, 1e-15);  // back in metres
    EXPECT_NEAR(p->verifica.CombSLU[1].Mx, inMetri.CombSLU[1].Mx, 1e-12);
    const std::string testo = LeggiFile("a.DQY");
    // The file holds base units, so 0.25 m appears as 25. The unit names go along with it, to tell
    // a reader which units to show.
    EXPECT_NE(testo.find("\r\n" + R({25, 0}) + "\r\n"), std::string::npos);
    EXPECT_NE(testo.find("\r\nm\r\nKg\r\nkN\r\n"), std::string::npos);

    InizializzaVerifica(*p);
    ASSERT_TRUE(LeggiFileVerifica(p->verifica, "a.DQY"));
    // Reading leaves the values in base units, and the conversion is up to the caller. Leaving it
    // out, or doing it twice, would scale the check wrongly.
    EXPECT_DOUBLE_EQ(p->verifica.XVerticiSez1[2], 25);  // base units for the caller
    ConvertiUnitaVerifica(p->verifica);
    EXPECT_NEAR(p->verifica.XVerticiSez1[2], 0.25, 1e-15);
    EXPECT_NEAR(p->verifica.CombSLU[1].Mx, inMetri.CombSLU[1].Mx, 1e-12);
    EXPECT_NEAR(p->verifica.MaterialeSez1.Ecm, inMetri.MaterialeSez1.Ecm, 1e-3);
}

TEST_F(FileVerificaTest, FailedWriteKeepsTheOldFileAndTheCurrentUnits) {
    test::UnitaMetriKN();
    suite::ImpostaUnitaCorrenti();
    VerificaPiccola(p->verifica);
    ConvertiUnitaVerifica(p->verifica);
    const DatiVerifica inMetri = p->verifica;
    ScriviFile("a.DQY", "vecchio\r\n");
    MessaggiRegistrati messaggi;
    {
        // The inner block ends the shortage of descriptors before the files are read again below;
        // with none available LeggiFile would fail as well.
        suite::test::SenzaDescrittori senzaFile;  // the temporary file cannot be created
        ASSERT_TRUE(senzaFile.Attivo());
        EXPECT_FALSE(ScriviFileVerifica(p->verifica, "a.DQY"));
    }
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    // The writer shows no message when it fails: the result and EsitoOK carry the news.
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_EQ(LeggiFile("a.DQY"), "vecchio\r\n");
    // The values are turned into base units for the writing, so the way back must be taken on
    // failure too; otherwise this x would be 30 instead of 0.3.
    EXPECT_NEAR(p->verifica.XVerticiSez1[2], inMetri.XVerticiSez1[2], 1e-15);  // still in metres
    EXPECT_NEAR(p->verifica.ArmatureA[2].Area, inMetri.ArmatureA[2].Area, 1e-18);
    EXPECT_NEAR(p->verifica.MaterialeSez1.Resistenza, inMetri.MaterialeSez1.Resistenza, 1e-6);
    // The shared pointer to the open text file has to be empty again after a failure.
    EXPECT_EQ(suite::Condivisi().FileTestoComune, nullptr);
}

// ------------------------------------------------------- the hand-off file

std::string FileScambio(int n, int s, const std::vector<std::string>& quote, const std::string& coda = "cm") {
    std::vector<std::string> r{"vuxdqy9901", std::to_string(n) + "  " + std::to_string(s)};
    // The x of a vertex is ten times its number in the joined list, so a result shows which vertex
    // it came from.
    for (int i = 1; i <= n; ++i) r.push_back(R({i * 10.0, i * 1.0}));
    r.push_back(std::to_string(quote.size()));
    Aggiungi(r, quote);
    r.push_back(coda);
    return Righe(r);
}

TEST_F(FileVerificaTest, HandOffSplitsTheJoinedVertexList) {
    struct Caso {
        int s, n1, n2;
        bool sezione2;
    } casi[] = {{4, 3, 3, true}, {8, 7, 0, false}, {0, 0, 7, true}, {7, 6, 0, false}, {1, 0, 6, true}};
    for (const Caso& c : casi) {
        ScriviFile("DORVAN.GU_", FileScambio(7, c.s, {}));
        ASSERT_TRUE(Rileggi("DORVAN.GU_")) << c.s;
        const DatiVerifica& v = p->verifica;
        EXPECT_EQ(v.NVerticiSez1, c.n1) << c.s;
        EXPECT_EQ(v.NVerticiSez2, c.n2) << c.s;
        EXPECT_EQ(v.AbilitaSezione2, c.sezione2) << c.s;
        for (int i = 1; i <= c.n1; ++i) EXPECT_EQ(v.XVerticiSez1[i], i * 10.0);
        for (int i = 1; i <= c.n2; ++i) EXPECT_EQ(v.XVerticiSez2[i], (c.s + i) * 10.0);
        EXPECT_EQ(v.NArmatureA, 0);
    }
}

TEST_F(FileVerificaTest, HandOffDimensionLinesFollowTheSplit) {
    // With the joint at 4, a line between vertices 5 and 7 becomes 1 and 3 of section 2 (kind 6),
    // and one from 2 to 6 joins vertex 2 of section 1 to vertex 2 of section 2. After the unit
    // this file also lists two bars.
    ScriviFile("DORVAN.GU_", FileScambio(7, 4, {"1 3 0 " + R(-5), "5 7 1 " + R(5), "2 6 2 " + R(1), "4 1 0 " + R(2)},
                                         "m\r\n2\r\n" + R({1, 2, 3, 4}) + "\r\n" + R({5, 6, 7, 8})));
    ASSERT_TRUE(Rileggi("DORVAN.GU_"));
    const DatiVerifica& v = p->verifica;
    ASSERT_EQ(v.NQuotature, 3);  // the line on the dropped vertex 4 is gone
    EXPECT_EQ(v.Quotature[1], (Quotatura{1, 1, 3, 1, 0, -5}));
    EXPECT_EQ(v.Quotature[2], (Quotatura{1, 6, 3, 6, 1, 5}));
    EXPECT_EQ(v.Quotature[3], (Quotatura{2, 1, 2, 6, 2, 1}));
    EXPECT_EQ(suite::Impostazioni().NomiUnita[suite::Lunghezza], "cm");  // "m" unknown here: back to base
    ASSERT_EQ(v.NArmatureA, 2);
    // The bars of this file have four values, so the bar number comes out as 0.
    EXPECT_EQ(v.ArmatureA[2], (Armatura{5, 6, 7, 8, 0}));
}

TEST_F(FileVerificaTest, TwoCastSectionFromTheEditorRenumbersSectionTwo) {
    // The editor joins both casts: 1..4 section 1, 5 the joint, 6..9 section 2.
    std::vector<double> x{0}, y{0};
    for (int i = 1; i <= 9; ++i) {
        x.push_back(i);
        y.push_back(-i);
    }
    // Entry 0 is a placeholder here, as in x and y: the lists are counted from 1.
    const std::vector<sections::DimensionLine> quote{
        {}, {1, 3, 0, 2.0}, {6, 8, 1, 3.0}, {2, 7, 2, 4.0}, {5, 1, 0, 5.0}};
    // The file comes from the editor's own writer instead of a text made up here, so the test ties
    // the two ends of the exchange together. With the joint at 5, vertices 6 and 8 become 1 and 3
    // of section 2, and the line on vertex 5 is dropped.
    ASSERT_TRUE(sections::ScriviSezioneModulo(9, 5, x, y, quote, 1.0, "cm", "DORVAN.GU_"));
    ASSERT_TRUE(Rileggi("DORVAN.GU_"));
    const DatiVerifica& v = p->verifica;
    EXPECT_EQ(v.NVerticiSez1, 4);
    EXPECT_EQ(v.NVerticiSez2, 4);
    EXPECT_EQ(v.XVerticiSez2[1], 6);
    EXPECT_EQ(v.YVerticiSez2[4], -9);
    ASSERT_EQ(v.NQuotature, 3);
    EXPECT_EQ(v.Quotature[1], (Quotatura{1, 1, 3, 1, 0, 2}));
    EXPECT_EQ(v.Quotature[2], (Quotatura{1, 6, 3, 6, 1, 3}));
    EXPECT_EQ(v.Quotature[3], (Quotatura{2, 1, 2, 6, 2, 4}));
}

// ------------------------------------------------------- earlier versions

/// Block A of an earlier file: `n` vertices, bars given, one dimension line
/// from element `e1` to vertex 2, rare combinations with the given names.
std::vector<std::string> BloccoA(const char* intestazione, int n, int e1) {
    std::vector<std::string> r{intestazione, std::to_string(n)};
    for (int i = 1; i <= n; ++i) r.push_back(R({i * 10.0, 0}));
    Aggiungi(r, {"3", R({1, 1, 3.14, 20}), R({2, 2, 3.14, 20}), R({3, 3, 3.14, 20}), R({15, 3000, 1494, 36000}),
                 "TRUE", "FALSE", "FALSE", "TRUE", "FALSE", "Vecchia", "descrizione", "1", "R1",
                 R({-10, 0, 0, 20, 0}), "0", "1", std::to_string(e1) + " 2 1 " + R(3), R({0, 0})});
    for (int i = 0; i < 4; ++i) r.push_back(R({0, 0, 0, 0}));
    for (int i = 0; i < 2; ++i) r.push_back(R({0, 0, 0, 0, 0, 0}));
    // The small numbers differ from one another, so values that land in the wrong field show up in
    // the tests.
    Aggiungi(r, {R(0.4), R({3, 4}), R({1, 2}) + " 5 6", R({12, 14}), "7", R(20) + " 8 " + R(16) + " " + R({1, 2}) + " 9",
                 R({0, 0, 0.5}), "3 4", R({10, 12}), R(8) + " 10", "TRUE", "1", "Standard", R({0, 0, 0}), "1", "cm",
                 "Kg", "N", "Pa", "C", "rad", "FALSE", "TRUE", "TRUE", "FALSE", "TRUE", "0"});
    return r;
}

TEST_F(FileVerificaTest, Version0100NegativeElementIsATypeABar) {
    ScriviFile("v.DQY", Righe(BloccoA("vuxdqy0100", 4, -3)));
    ASSERT_TRUE(Rileggi("v.DQY"));
    const DatiVerifica& v = p->verifica;
    // In this version the sign tells the kind: -3 means bar 3 of list A, kind 2, while the
    // positive 2 is a vertex of section 1.
    EXPECT_EQ(v.Quotature[1], (Quotatura{3, 2, 2, 1, 1, 3}));
    EXPECT_EQ(v.NVerticiSez1, 4);
    EXPECT_EQ(v.NVerticiSez2, 0);
    EXPECT_FALSE(v.AbilitaSezione2);
    EXPECT_EQ(v.NArmatureA, 3);
    EXPECT_EQ(v.ArmatureA[3].Numero, 0);
    EXPECT_EQ(v.TitoloVerifica, "Vecchia");
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.Resistenza, 3000);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.LimiteRare, 36000);
    EXPECT_TRUE(v.MaterialeSez1.ReagenteTrazione);
    EXPECT_FALSE(v.OpzioniVista.NumerazioneVertici);
    EXPECT_EQ(v.ParametriArmaturaAutomatica.NBarreInf, 6);
    EXPECT_EQ(v.ParametriArmaturaAutomatica.Intero2, 9);
    EXPECT_EQ(v.ParametriArmaturaAutomatica.Intero3, 10);
    EXPECT_DOUBLE_EQ(v.OpzioniGraficiFile.Reale1, 0.4);
    // Element 0 isn't read and stays false; the five flags that follow the rad line and its first
    // two entries fill the places from 1 on.
    EXPECT_EQ(v.OpzioniVista.ScelteRelazione, (std::array<bool, 6>{false, false, true, true, false, true}));
    // Without block D: empty names and zero steel strengths, the domain procedure.
    EXPECT_EQ(v.MaterialeSez1.Nome, "");
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.Fyk, 0);
    EXPECT_EQ(v.ProceduraSLU, 1);
    EXPECT_DOUBLE_EQ(v.ParametriGenerali.WkFrequenti, 0);
}

std::vector<std::string> BloccoB() {
    std::vector<std::string> r{"1", "5"};
    Aggiungi(r, Flag5(false));
    r.push_back(R({1, 2}));
    for (int g = 1; g <= 4; ++g) {
        Aggiungi(r, Flag5());
        // The offset equals the group number, which lets a test tell the four groups apart.
        r.push_back(R({g * 1.0, 0}));
    }
    return r;
}

std::vector<std::string> BloccoD(int tipi, int nSlu) {
    // The first three numbers belong to the three bars that block A lists without one.
    std::vector<std::string> r{"1", "2", "1", "TRUE", "TRUE", "TRUE", "TRUE", "1", R({5, 5, 1, 12}) + " 1",
                               std::to_string(tipi), std::to_string(nSlu)};
    for (int i = 1; i <= nSlu; ++i) Aggiungi(r, {"U" + std::to_string(i), R({-5, 0, 0, 7, 0})});
    Aggiungi(r, {"1", "a", "b", "c", "d", "e", "f", "3", R(-0.0035), R(-2000), R(1.0), R(2500), "2", R(-0.01),
                 R(0.01), R(45000), "x", "C20/25", R(1.6), R(-0.0035), R(1.0), "y", "B450C", R(1.2), R(-0.075),
                 R(0.075), R(0.9), R({1, 2, 3, 4}) + " 0", R({5, 6, 7, 8}) + " 0", R({9, 10, 11, 12}) + " 0", "FALSE",
                 "FALSE", "FALSE"});
    // In this block the flags of all groups and combinations come before the offsets. Group 2 has
    // its first flag off and the offsets are 100 per group, so either part can be checked by
    // itself.
    for (int g = 1; g <= 6; ++g)
        for (int k = 1; k <= nSlu; ++k) Aggiungi(r, Flag5(g != 2));
    for (int g = 1; g <= 6; ++g)
        for (int k = 1; k <= nSlu; ++k) r.push_back(R({g * 100.0, 0}));
    Aggiungi(r, {"ignorata", "a", "b", "c", "d", "e", "f", R(12), R(0), "1", R(0.5), R(167400), "z", "trefolo",
                 R(0), R(0), R(0), R(0.007), "TRUE"});
    return r;
}

TEST_F(FileVerificaTest, Version0607ReadsKindsPairsAndMaterials) {
    std::vector<std::string> r = BloccoA("vuxdqy0607", 4, 1);
    Aggiungi(r, BloccoB());
    r.push_back("TRUE");  // block C
    // The 61 packs the kinds of both ends of the dimension line: the units digit is the first end,
    // a vertex of section 1, and the tens digit the second, a vertex of section 2.
    Aggiungi(r, BloccoD(61, 2));
    ScriviFile("v.DQY", Righe(r));
    MessaggiRegistrati messaggi;
    ASSERT_TRUE(Rileggi("v.DQY")) << (messaggi.testi.empty() ? "" : messaggi.testi[0]);
    const DatiVerifica& v = p->verifica;
    EXPECT_EQ(v.Quotature[1].Tipo1, 1);
    EXPECT_EQ(v.Quotature[1].Tipo2, 6);
    EXPECT_EQ(v.NEtichetteVarie, 1);
    EXPECT_EQ(v.EtichetteVarie[1].Elemento, 5);
    EXPECT_EQ(v.EtichetteVarie[1].DY, 2);
    EXPECT_EQ(v.EtichetteCombinazioni.SLE[4][1].DX, 4);
    EXPECT_TRUE(v.OpzioniVista.Vista3D);
    EXPECT_EQ(v.ArmatureA[1].Numero, 1);
    EXPECT_EQ(v.ArmatureA[2].Numero, 2);
    EXPECT_TRUE(v.AbilitaArmatureB);
    EXPECT_EQ(v.NArmatureB, 1);
    EXPECT_EQ(v.ArmatureB[1].Numero, 1);
    EXPECT_EQ(v.NCombSLU, 2);
    EXPECT_EQ(v.CombSLU[2].Nome, "U2");
    EXPECT_EQ(v.CombSLU[2].Vy, 0);
    EXPECT_EQ(v.OpzioniVista.CombinazioneSLUScelta, 1);
    EXPECT_EQ(v.MaterialeSez1.Nome, "C20/25");
    // Block A gave 3000 for this strength; the 2500 of block D is read later and replaces it.
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.Resistenza, 2500);
    // The three values of the law start at index 1, with a 0 in front of them.
    EXPECT_EQ(v.LegameSez1, (TDynDblArr{0, -0.0035, -2000, 1.0}));
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.GammaC, 1.6);
    EXPECT_EQ(v.MaterialeArmatureA.Nome, "B450C");
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.Fyk, 45000);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureA.GammaS, 1.2);
    EXPECT_DOUBLE_EQ(v.ParametriGenerali.AlphaCC, 0.9);
    // Of the three boxes in block D, the second is the one that ends up in place 3.
    EXPECT_EQ(v.OpzioniGraficiFile.Riquadri[3], (RiquadroGrafico{5, 6, 7, 8, 0}));
    EXPECT_FALSE(v.OpzioniGraficiFile.Flag[4]);
    EXPECT_TRUE(v.OpzioniGraficiFile.Flag[2]);
    EXPECT_FALSE(v.EtichetteCombinazioni.SLU[2][2].Flag[0]);
    EXPECT_EQ(v.EtichetteCombinazioni.SLU[5][1].DX, 500);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureB.N, 12);
    EXPECT_EQ(v.MaterialeArmatureB.Nome, "trefolo");
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureB.Fyk, 167400);
    EXPECT_DOUBLE_EQ(v.MaterialeArmatureB.DeformazioneIniziale, 0.007);
    EXPECT_EQ(v.ProceduraSLU, 2);
}

std::vector<std::string> BloccoE(const std::vector<int>& selFrequenti, const std::vector<int>& selQuasiPerm, int s) {
    std::vector<std::string> r{"2", R(8), R(20), R(1.5), "0", R(0), R(0), R(0.7), R(0.8),
                               R({0.01, 0.02, 0.04}), R({1000, 250, 2.1e7, 3.3e6})};
    r.push_back(std::to_string(selFrequenti.size()));
    for (int sel : selFrequenti) Aggiungi(r, {"F", R({-1, 0, 0, 2, 0}) + " " + std::to_string(sel)});
    r.push_back(std::to_string(selQuasiPerm.size()));
    for (int sel : selQuasiPerm) Aggiungi(r, {"Q", R({-1, 0, 0, 2, 0}) + " " + std::to_string(sel)});
    Aggiungi(r, {"TRUE", "4", "FALSE", "TRUE", "TRUE", R(0.4), "a", "b", "c", R(0.6), std::to_string(s)});
    return r;
}

std::vector<std::string> File0608(const std::vector<int>& f, const std::vector<int>& q, int s, int n = 6) {
    std::vector<std::string> r = BloccoA("vuxdqy0608", n, 1);
    Aggiungi(r, BloccoB());
    r.push_back("FALSE");
    Aggiungi(r, BloccoD(11, 1));
    Aggiungi(r, BloccoE(f, q, s));
    return r;
}

TEST_F(FileVerificaTest, Version0608CrackLimitsFromTheLastSelectorsAndTheSplit) {
    ScriviFile("v.DQY", Righe(File0608({3, 1}, {0, 2}, 4)));
    MessaggiRegistrati messaggi;
    ASSERT_TRUE(Rileggi("v.DQY")) << (messaggi.testi.empty() ? "" : messaggi.testi[0]);
    const DatiVerifica& v = p->verifica;
    // The last selector of the list decides: 3 then 1 gives the first width, 0.01, and 0 then 2 in
    // the other list gives the second, 0.02.
    EXPECT_DOUBLE_EQ(v.ParametriGenerali.WkFrequenti, 0.01);
    EXPECT_DOUBLE_EQ(v.ParametriGenerali.WkQuasiPerm, 0.02);
    EXPECT_EQ(v.ParametriVerifiche.BracciStaffe, 2);
    EXPECT_DOUBLE_EQ(v.ParametriVerifiche.InclinazioneBielle, 0.8);
    EXPECT_DOUBLE_EQ(v.MaterialeSez1.Fctm, 250);
    EXPECT_EQ(v.NCombFrequenti, 2);
    EXPECT_EQ(v.NCombQuasiPerm, 2);
    EXPECT_EQ(v.OpzioniVista.GraficoOutput, 4);
    EXPECT_DOUBLE_EQ(v.ParametriGenerali.Kt, 0.4);
    EXPECT_DOUBLE_EQ(v.ParametriGenerali.K1, 0.6);
    // s = 4 of six vertices: section 1 = 1..3, section 2 = 5, 6 with section 1's material.
    EXPECT_EQ(v.NVerticiSez1, 3);
    EXPECT_EQ(v.NVerticiSez2, 2);
    // Vertex 4 is the joint and is dropped, so section 2 starts with vertex 5, whose x is 50.
    EXPECT_EQ(v.XVerticiSez2[1], 50);
    EXPECT_TRUE(v.AbilitaSezione2);
    EXPECT_EQ(v.MaterialeSez2.Nome, "C20/25");
    EXPECT_DOUBLE_EQ(v.MaterialeSez2.Resistenza, 2500);
    EXPECT_DOUBLE_EQ(v.MaterialeSez2.CoeffOmogeneizzazione, 1.0);
    EXPECT_EQ(v.LegameSez2, v.LegameSez1);

    // Split positions that mean "no section 2".
    for (int s : {0, 6, 8}) {
        ScriviFile("v.DQY", Righe(File0608({1}, {1}, s)));
        ASSERT_TRUE(Rileggi("v.DQY")) << s;
        EXPECT_EQ(p->verifica.NVerticiSez1, 6) << s;
        EXPECT_EQ(p->verifica.NVerticiSez2, 0) << s;
    }
}

TEST_F(FileVerificaTest, Version0608SelectorAboveThreeIsAFormatError) {
    // There are three widths, so a selector of 4 points past them. It is the second of its list,
    // so the first one has already been read when the load fails.
    ScriviFile("v.DQY", Righe(File0608({1, 4}, {0}, 0)));
    MessaggiRegistrati messaggi;
    EXPECT_FALSE(Rileggi("v.DQY"));
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Errore di formato nel file v.DQY");
}

TEST_F(FileVerificaTest, Version0608EndsWithoutErrorAtEachMarkedPoint) {
    const std::vector<std::string> intero = File0608({2}, {3}, 0);
    const std::size_t finale = intero.size();
    // The marked points: before the crack widths, before kt, before the last six lines.
    for (std::size_t taglio : {finale - 19, finale - 6, finale - 5}) {
        ScriviFile("v.DQY", Righe(std::vector<std::string>(intero.begin(), intero.begin() + static_cast<long>(taglio))));
        MessaggiRegistrati messaggi;
        EXPECT_TRUE(Rileggi("v.DQY")) << taglio << (messaggi.testi.empty() ? "" : messaggi.testi[0]);
        // This is the last value ahead of the earliest cut, so it must be there whichever cut was
        // made.
        EXPECT_DOUBLE_EQ(p->verifica.ParametriVerifiche.InclinazioneBielle, 0.8);
    }
    // Between marked points the end is a format error.
    ScriviFile("v.DQY", Righe(std::vector<std::string>(intero.begin(), intero.begin() + static_cast<long>(finale - 3))));
    MessaggiRegistrati messaggi;
    EXPECT_FALSE(Rileggi("v.DQY"));
}

}  // namespace
}  // namespace dorvan
