#include "foundation/TxtFls.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Supporto.h"
#include "tests/support/LimiteMemoria.h"
#include "foundation/Numeri.h"
#include "platform/Cartelle.h"

namespace suite {
namespace {

// Runs a script of reads on a file and describes each result: T read text,
// N next line, R text line, I integer, F real, E end-of-file test. The run stops
// at the first I/O error, written "!code".
std::vector<std::string> Esegui(FileTesto& f, std::string_view script) {
    std::vector<std::string> esiti;
    try {
        for (char op : script) {
            switch (op) {
            case 'T': esiti.push_back("T:" + f.LeggiTesto()); break;
            case 'N': f.ProssimaRiga(); esiti.push_back("N"); break;
            case 'R': esiti.push_back("R:" + f.LeggiRiga()); break;
            case 'I': esiti.push_back("I:" + std::to_string(f.LeggiIntero())); break;
            case 'F': esiti.push_back("F:" + FormatoGenerale(f.LeggiReale(), 15, '.')); break;
            case 'E': esiti.push_back(f.FineFile() ? "E:1" : "E:0"); break;
            }
        }
    } catch (const ErroreIO& e) {
        esiti.push_back("!" + std::to_string(e.Codice()));
    }
    return esiti;
}

using Esiti = std::vector<std::string>;

struct CasoLettura {
    const char* nome;
    std::string contenuto;
    const char* script;
    Esiti stretto;   // opened with ApriTesto
    Esiti ordinario; // opened with Apri
};

class LetturaTest : public ::testing::TestWithParam<CasoLettura> {
protected:
    test::CartellaTemporanea cartella;
};

TEST_P(LetturaTest, StrictAndOrdinaryFiles) {
    const CasoLettura& c = GetParam();
    test::ScriviFile("f.txt", c.contenuto);
    {
        FileTesto f("f.txt");
        f.ApriTesto();
        EXPECT_EQ(Esegui(f, c.script), c.stretto) << "strict";
    }
    {
        FileTesto f("f.txt");
        f.Apri();
        EXPECT_EQ(Esegui(f, c.script), c.ordinario) << "ordinary";
    }
}

const CasoLettura casiLettura[] = {
    {"EmptyFileFirstReadText", "", "T", {"!100"}, {"T:"}},
    {"EmptyFileFirstInteger", "", "I", {"!100"}, {"I:0"}},
    {"EmptyFileEndTest", "", "E", {"!100"}, {"E:1"}},
    {"LastLineWithoutCarriageReturn", "abc", "RE", {"!100"}, {"R:abc", "E:1"}},
    {"LastLineWithCrLf", "abc\r\n", "RE", {"R:abc", "!100"}, {"R:abc", "E:1"}},
    {"LastLineWithCrOnly", "abc\r", "RT", {"R:abc", "!100"}, {"R:abc", "T:"}},
    {"LinesEndAtCrLfAndCr", "a\r\nb\rc\r\n", "RRR", {"R:a", "R:b", "R:c"}, {"R:a", "R:b", "R:c"}},
    {"LfAfterCrBelongsToTheLineEnd", "a\r\n\nb\r\n", "RR", {"R:a", "R:\nb"}, {"R:a", "R:\nb"}},
    {"BareLfIsNotALineEnd", "ab\ncd\r\nx\r\n", "RR", {"R:ab\ncd", "R:x"}, {"R:ab\ncd", "R:x"}},
    {"BareLfIsABlankForNumbers", "12\n34\r\n", "II", {"I:12", "I:34"}, {"I:12", "I:34"}},
    {"IntegerThenRealOnOneLine", "12  3.5\r\n7\r\n", "IFN", {"I:12", "F:3.5", "N"},
     {"I:12", "F:3.5", "N"}},
    {"ThirdValueTakesTheNextLine", "12  3.5\r\n7\r\n", "IFI", {"I:12", "F:3.5", "I:7"},
     {"I:12", "F:3.5", "I:7"}},
    {"TextAfterANumberKeepsTheBlank", "12 abc \r\n", "IT", {"I:12", "T: abc "}, {"I:12", "T: abc "}},
    {"NextLineSkipsTheRest", "1 2 3\r\n4\r\n", "INI", {"I:1", "N", "I:4"}, {"I:1", "N", "I:4"}},
    {"RealAsIntegerIs106", "1.5\r\n", "I", {"!106"}, {"!106"}},
    {"CommaRealIs106", "1,5\r\n", "F", {"!106"}, {"!106"}},
    {"TextAsIntegerIs106", "abc\r\n", "I", {"!106"}, {"!106"}},
    {"HexInteger", "$1F -$a\r\n", "II", {"I:31", "I:-10"}, {"I:31", "I:-10"}},
    {"NumbersSkipTabsAndBlankLines", "\t 5\r\n\r\n  \r\n\t6\r\n", "II", {"I:5", "I:6"},
     {"I:5", "I:6"}},
    {"NumberSkippingBlankLinesAtTheEnd", "12\r\n\r\n  \r\n", "II", {"I:12", "!100"},
     {"I:12", "I:0"}},
    {"RealSkippingToTheEnd", "1.5 ", "FF", {"F:1.5", "!100"}, {"F:1.5", "F:0"}},
    {"NumberAtTheVeryEnd", "12", "I", {"!100"}, {"I:12"}},
    {"CtrlZEndsTextAndLines", "abc\x1A" "def\r\n", "TNTE", {"T:abc", "N", "T:", "E:1"},
     {"T:abc", "N", "T:", "E:1"}},
    {"CtrlZWhileSkippingGivesZero", "5\r\n \x1A 7\r\n", "IIE", {"I:5", "I:0", "E:1"},
     {"I:5", "I:0", "E:1"}},
    {"CtrlZEndsANumberToken", "42\x1A", "IE", {"I:42", "E:1"}, {"I:42", "E:1"}},
    {"EndTestFalseBeforeData", "x\r\n", "ER", {"E:0", "R:x"}, {"E:0", "R:x"}},
    {"EmptyLines", "\r\n\r\nz\r\n", "RRR", {"R:", "R:", "R:z"}, {"R:", "R:", "R:z"}},
    {"WindowsCharactersBecomeUtf8", "caff\xE8 \x80 \x96\r\n", "R", {"R:caff\u00E8 \u20AC \u2013"},
     {"R:caff\u00E8 \u20AC \u2013"}},
    {"NulBytesAreText", std::string("a\0b\r\n", 5), "R", {std::string("R:a\0b", 5)},
     {std::string("R:a\0b", 5)}},
    {"IntegerTokenIsAtMost32Characters",
     std::string(32, '1') + "22\r\n", "II", {"!106"}, {"!106"}},
    {"IntegerTokenOf32CharactersThenTheRest", std::string(31, '0') + "7" + "89\r\n", "II",
     {"I:7", "I:89"}, {"I:7", "I:89"}},
    {"RealTokenIsAtMost64Characters", "0." + std::string(62, '0') + "123\r\n", "FF",
     {"F:0", "F:123"}, {"F:0", "F:123"}},
    {"TwentyThreeCharacterFields",
     " 2.50000000000000E+0001 2.50000000000000E+0001 -5.00000000000000E-0001\r\n", "FFF",
     {"F:25", "F:25", "F:-0.5"}, {"F:25", "F:25", "F:-0.5"}},
    // A negative field right after another leaves no blank between them: one token.
    {"NegativeFieldAbuttingIsOneToken",
     " 2.50000000000000E+0001-5.00000000000000E-0001\r\n", "F", {"!106"}, {"!106"}},
};

INSTANTIATE_TEST_SUITE_P(Casi, LetturaTest, ::testing::ValuesIn(casiLettura),
                         [](const auto& info) { return std::string(info.param.nome); });

class FileTestoTest : public ::testing::Test {
protected:
    test::CartellaTemporanea cartella;
};

TEST_F(FileTestoTest, LinesAndTokensAcrossBufferBoundaries) {
    // Line ends, CR LF pairs and number tokens straddling every position around
    // the 64 KiB refill boundary.
    for (std::size_t primo = 65530; primo <= 65540; ++primo) {
        std::string s(primo, 'x');
        s += "\r\n123456 7.25\r\nfine\r\n";
        test::ScriviFile("f.txt", s);
        FileTesto f("f.txt");
        f.ApriTesto();
        EXPECT_EQ(f.LeggiRiga().size(), primo);
        EXPECT_EQ(f.LeggiIntero(), 123456) << primo;
        EXPECT_EQ(f.LeggiReale(), 7.25) << primo;
        f.ProssimaRiga();
        EXPECT_EQ(f.LeggiRiga(), "fine") << primo;
        EXPECT_THROW(f.FineFile(), ErroreIO);
    }
}

TEST_F(FileTestoTest, TokenSplitByTheRefill) {
    for (std::size_t blanks = 65530; blanks <= 65536; ++blanks) {
        test::ScriviFile("f.txt", std::string(blanks, ' ') + "-1.234567E+02 $FF\r\n");
        FileTesto f("f.txt");
        f.ApriTesto();
        EXPECT_DOUBLE_EQ(f.LeggiReale(), -123.4567) << blanks;
        EXPECT_EQ(f.LeggiIntero(), 255) << blanks;
    }
}

TEST_F(FileTestoTest, CrAtTheEndOfABlockWithItsLfInTheNext) {
    std::string s(65535, 'a');
    s += "\r\nb\r\n";
    test::ScriviFile("f.txt", s);
    FileTesto f("f.txt");
    f.ApriTesto();
    f.ProssimaRiga();
    EXPECT_EQ(f.LeggiRiga(), "b");
}

TEST_F(FileTestoTest, LongLineOfSeveralBlocks) {
    std::string riga;
    for (int i = 0; i < 300000; ++i) riga += static_cast<char>('a' + i % 26);
    test::ScriviFile("f.txt", riga + "\r\nz\r\n");
    FileTesto f("f.txt");
    f.ApriTesto();
    EXPECT_EQ(f.LeggiRiga(), riga);
    EXPECT_EQ(f.LeggiRiga(), "z");
}

// A line no format can hold is a format error, met after MaxRiga bytes of it:
// what a read keeps of a line stays small however long the line is.
TEST_F(FileTestoTest, LinesBeyondTheLongestAFormatHoldsAreFormatErrors) {
    struct Caso {
        const char* nome;
        std::string contenuto;
        const char* script;
        Esiti atteso;
    };
    const std::string lunga(MaxRiga + 1, 'a');
    const std::string massima(MaxRiga, 'a');
    const std::string spazi(MaxRiga + 1, ' ');
    const Caso casi[] = {
        {"text read", "x\r\n" + lunga + "\r\nz\r\n", "RR", {"R:x", "!106"}},
        {"line skipped", "x\r\n" + lunga + "\r\nz\r\n", "RNR", {"R:x", "!106"}},
        {"blanks before a number", spazi + "7\r\n", "I", {"!106"}},
        {"blank lines before a number", std::string(MaxRiga, '\r') + "\r\n7\r\n", "F", {"!106"}},
        {"longest line taken", massima + "\r\n" + std::string(MaxRiga, ' ') + "7\r\n", "NI", {"N", "I:7"}},
    };
    for (const Caso& c : casi) {
        test::ScriviFile("f.txt", c.contenuto);
        for (bool stretto : {true, false}) {
            FileTesto f("f.txt");
            stretto ? f.ApriTesto() : f.Apri();
            EXPECT_EQ(Esegui(f, c.script), c.atteso) << c.nome << (stretto ? " strict" : " ordinary");
        }
    }
    FileTesto f("f.txt");
    test::ScriviFile("f.txt", massima + "\r\n");
    f.ApriTesto();
    EXPECT_EQ(f.LeggiRiga(), massima);
}

// A 2 GB file of one line, or of nothing but NULs, ends every read quickly as a
// format error, in memory that stays small.
TEST_F(FileTestoTest, HugeFilesEndTheReadInLittleMemory) {
    if (test::ConSanitizer()) GTEST_SKIP() << "a sanitizer's shadow memory defeats the address-space limit";
    ASSERT_TRUE(test::FileEnormi("enorme", "intestazione\r\n"));
    for (const char* nome : {"enorme.riga", "enorme.nul"}) {
        for (const char* script : {"RR", "RNR", "RI", "RF"}) {
            const int esito = test::ConLimiteMemoria([&] {
                FileTesto f(nome);
                f.ApriTesto();
                const Esiti e = Esegui(f, script);
                return e.back() == "!106" ? 0 : 1;
            });
            EXPECT_EQ(esito, 0) << nome << " " << script;
        }
    }
}

TEST_F(FileTestoTest, OpenFailuresCarryTheSystemCode) {
    std::filesystem::create_directory("cartella");
    struct Caso { const char* nome; int codice; };
    const Caso casi[] = {
        {"manca.txt", 2},
        {"manca/f.txt", 3},
        {"cartella", 5},
        {"", 2},
    };
    for (const Caso& c : casi) {
        FileTesto f(c.nome);
        try {
            f.ApriTesto();
            ADD_FAILURE() << c.nome;
        } catch (const ErroreIO& e) {
            EXPECT_EQ(e.Codice(), c.codice) << c.nome;
        }
        EXPECT_FALSE(f.Aperto());
    }
}

TEST_F(FileTestoTest, UnreadableFileIsAccessDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    test::ScriviFile("f.txt", "x\r\n");
    std::filesystem::permissions("f.txt", std::filesystem::perms::none);
    FileTesto f("f.txt");
    try {
        f.ApriTesto();
        ADD_FAILURE();
    } catch (const ErroreIO& e) {
        EXPECT_EQ(e.Codice(), 5);
    }
}

TEST_F(FileTestoTest, ClosingAFileNeverOpenedIs103) {
    FileTesto f("manca.txt");
    try {
        f.Chiudi();
        ADD_FAILURE();
    } catch (const ErroreIO& e) {
        EXPECT_EQ(e.Codice(), 103);
    }
    try {
        f.LeggiTesto();
        ADD_FAILURE();
    } catch (const ErroreIO& e) {
        EXPECT_EQ(e.Codice(), 103);
    }
}

TEST_F(FileTestoTest, NameIsFoundWhateverItsCaseAndSeparator) {
    test::ScriviFile("Dati/Progetto.JWX", "vuxmervkqv0809\r\n");
    FileTesto f("dati\\progetto.jwx");
    f.ApriTesto();
    EXPECT_EQ(f.LeggiRiga(), "vuxmervkqv0809");
    f.Chiudi();
    EXPECT_FALSE(f.Aperto());
}

TEST_F(FileTestoTest, ReopeningStartsAgainFromTheFirstCharacter) {
    test::ScriviFile("f.txt", "uno\r\ndue\r\n");
    FileTesto f("f.txt");
    f.ApriTesto();
    EXPECT_EQ(f.LeggiRiga(), "uno");
    f.ApriTesto();
    EXPECT_EQ(f.LeggiRiga(), "uno");
}

TEST_F(FileTestoTest, CentralEuropeanCodePage) {
    test::ScriviFile("f.txt", "\xE8\x8A\xB9\r\n");
    FileTesto f("f.txt", CodePage::Windows1250);
    f.Apri();
    EXPECT_EQ(f.LeggiRiga(), "\u010D\u0160\u0105");
}

// ---------------------------------------------------------------- writing

TEST_F(FileTestoTest, WriterProducesWindowsLinesAndFields) {
    {
        ScritturaTesto w("out.txt");
        w.ScriviRiga("vuxcfg0100");
        w.Scrivi("caff\u00E8 \u20AC ").ScriviIntero(-12).ScriviReale(25).ScriviRiga();
        w.ScriviByte("\x80\r\n");
        w.ScriviRiga("\u4E2D");  // not in the code page
        w.Conferma();
    }
    EXPECT_EQ(test::LeggiFile("out.txt"),
              "vuxcfg0100\r\ncaff\xE8 \x80 -12 2.50000000000000E+0001\r\n\x80\r\n?\r\n");
}

TEST_F(FileTestoTest, WriterInCentralEuropeanCodePage) {
    {
        ScritturaTesto w("out.txt", CodePage::Windows1250);
        w.ScriviRiga("\u010D\u0160");
        w.Conferma();
    }
    EXPECT_EQ(test::LeggiFile("out.txt"), "\xE8\x8A\r\n");
}

TEST_F(FileTestoTest, WriterWithoutConfirmationLeavesTheOldFile) {
    test::ScriviFile("out.txt", "vecchio\r\n");
    {
        ScritturaTesto w("out.txt");
        w.ScriviRiga("nuovo");
        EXPECT_EQ(test::LeggiFile("out.txt"), "vecchio\r\n");
    }
    EXPECT_EQ(test::LeggiFile("out.txt"), "vecchio\r\n");
    std::size_t file = 0;
    for (auto& e : std::filesystem::directory_iterator(".")) {
        (void)e;
        ++file;
    }
    EXPECT_EQ(file, 1u) << "no temporary file left";
}

TEST_F(FileTestoTest, WriterReplacesTheFileWhateverItsCase) {
    test::ScriviFile("OUT.TXT", "vecchio\r\n");
    {
        ScritturaTesto w("out.txt");
        w.ScriviRiga("nuovo");
        w.Conferma();
    }
    EXPECT_EQ(test::LeggiFile("OUT.TXT"), "nuovo\r\n");
    EXPECT_FALSE(std::filesystem::exists("out.txt"));
}

TEST_F(FileTestoTest, WriterIntoAMissingFolderFailsWith3) {
    try {
        ScritturaTesto w("manca/out.txt");
        ADD_FAILURE();
    } catch (const ErroreIO& e) {
        EXPECT_EQ(e.Codice(), 3);
    }
}

TEST_F(FileTestoTest, LargeWriteReadsBackValueForValue) {
    constexpr int righe = 50000;
    {
        ScritturaTesto w("grande.txt");
        for (int i = 0; i < righe; ++i) {
            w.ScriviIntero(i).Scrivi(" ");
            w.ScriviReale(i * 0.1 - 7).ScriviReale(1.0 / (i + 1)).ScriviRiga(" fine");
        }
        w.Conferma();
    }
    FileTesto f("grande.txt");
    f.ApriTesto();
    for (int i = 0; i < righe; ++i) {
        ASSERT_EQ(f.LeggiIntero(), i);
        const double a = f.LeggiReale(), b = f.LeggiReale();
        ASSERT_EQ(RealeFile(a), RealeFile(i * 0.1 - 7));
        ASSERT_EQ(RealeFile(b), RealeFile(1.0 / (i + 1)));
        ASSERT_EQ(f.LeggiRiga(), " fine");
    }
    EXPECT_THROW(f.FineFile(), ErroreIO);
}

// ---------------------------------------------------------------- counted reads

TEST_F(FileTestoTest, CountedReadsStopWhereTheDataEnd) {
    // A count of a million, then a Ctrl-Z: single reads past it give zeros, but
    // the loop that the count drives must not run on them.
    test::ScriviFile("f.txt", "1000000\r\n1 2\x1a" "3 4\r\n");
    FileTesto f("f.txt");
    f.ApriTesto();
    const std::int64_t n = f.LeggiIntero();
    f.ProssimaRiga();
    EXPECT_EQ(f.ByteRestanti(), 9u);
    EXPECT_THROW(f.ControllaConteggio(n, 4), ErroreIO);  // cannot fit in 9 bytes
    EXPECT_THROW(f.ControllaConteggio(3, 4), ErroreIO);
    EXPECT_NO_THROW(f.ControllaConteggio(2, 4));
    EXPECT_NO_THROW(f.ControllaConteggio(0, 4));
    std::vector<double> letti;
    try {
        for (std::int64_t k = 0; k < n; ++k) {
            f.RichiediDati();
            letti.push_back(f.LeggiReale());
        }
        ADD_FAILURE() << "the loop ran to its count";
    } catch (const ErroreIO& e) {
        EXPECT_EQ(e.Codice(), 100);
    }
    EXPECT_EQ(letti, (std::vector<double>{1, 2}));
    // The rule for single reads stays: past the Ctrl-Z they are empty values.
    EXPECT_EQ(f.ByteRestanti(), 0u);
    EXPECT_EQ(f.LeggiIntero(), 0);
    EXPECT_EQ(f.LeggiTesto(), "");
    EXPECT_THROW(f.ControllaConteggio(1, 1), ErroreIO);
}

TEST_F(FileTestoTest, CountedReadsAtTheEndOfAnOrdinaryFile) {
    test::ScriviFile("f.txt", "5 1 2");
    FileTesto f("f.txt");
    f.Apri();
    const std::int64_t n = f.LeggiIntero();
    EXPECT_EQ(f.ByteRestanti(), 4u);
    int letti = 0;
    EXPECT_THROW(
        for (std::int64_t k = 0; k < n; ++k) {
            f.RichiediDati();
            f.LeggiIntero();
            ++letti;
        },
        ErroreIO);
    EXPECT_EQ(letti, 2);
}

// ---------------------------------------------------------------- not regular files

TEST_F(FileTestoTest, OnlyRegularFilesAreOpenedForReading) {
    // A FIFO would hang the read (the open itself, without a writer), and a
    // device like /dev/zero never ends.
    ASSERT_EQ(::mkfifo("fifo.GU_", 0600), 0);
    std::filesystem::create_symlink("/dev/zero", "zero.JWX");
    std::filesystem::create_directory("cartella.JWX");
    test::ScriviFile("vero.txt", "x\r\n");
    std::filesystem::create_symlink("vero.txt", "link.txt");
    for (const char* nome : {"fifo.GU_", "zero.JWX", "cartella.JWX"}) {
        for (bool stretto : {true, false}) {
            FileTesto f(nome);
            try {
                stretto ? f.ApriTesto() : f.Apri();
                ADD_FAILURE() << nome << " was opened";
            } catch (const ErroreIO& e) {
                EXPECT_EQ(e.Codice(), 5) << nome;
            }
            EXPECT_FALSE(f.Aperto()) << nome;
        }
    }
    FileTesto f("link.txt");  // a link to a regular file is an ordinary file
    f.ApriTesto();
    EXPECT_EQ(f.LeggiRiga(), "x");
}

// ---------------------------------------------------------------- the safe writer

std::vector<std::string> NomiCartella(const std::string& cartella = ".") {
    std::vector<std::string> nomi;
    for (auto& e : std::filesystem::directory_iterator(cartella)) nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

TEST_F(FileTestoTest, WriterNeverWritesThroughALinkPlantedAtItsTemporaryNames) {
    test::ScriviFile("vittima", "intatto");
    // Links at the first names the writer is going to try.
    std::vector<std::string> piantati;
    for (int i = 0; i < 3; ++i) piantati.push_back(platform::NomeTemporaneo("./out.txt", i));
    for (const std::string& n : piantati) std::filesystem::create_symlink("vittima", n);
    {
        ScritturaTesto w("./out.txt");
        w.ScriviRiga("nuovo");
        w.Conferma();
    }
    EXPECT_EQ(test::LeggiFile("vittima"), "intatto");
    EXPECT_EQ(test::LeggiFile("out.txt"), "nuovo\r\n");
    for (const std::string& n : piantati) EXPECT_TRUE(std::filesystem::is_symlink(n)) << n;
    EXPECT_EQ(NomiCartella().size(), 2u + piantati.size());
}

TEST_F(FileTestoTest, WriterKeepsPermissionsAndLinks) {
    test::ScriviFile("privato.JWX", "vecchio");
    ASSERT_EQ(::chmod("privato.JWX", 0600), 0);
    std::filesystem::create_directory("dati");
    test::ScriviFile("dati/vero.KQV", "vecchio");
    ASSERT_EQ(::chmod("dati/vero.KQV", 0640), 0);
    std::filesystem::create_symlink("dati/vero.KQV", "collegato.KQV");
    for (const char* nome : {"privato.JWX", "collegato.KQV", "nuovo.txt"}) {
        ScritturaTesto w(nome);
        w.ScriviRiga("nuovo");
        w.Conferma();
    }
    struct stat st;
    ASSERT_EQ(::stat("privato.JWX", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(std::filesystem::is_symlink("collegato.KQV"));
    EXPECT_EQ(test::LeggiFile("dati/vero.KQV"), "nuovo\r\n");
    ASSERT_EQ(::stat("dati/vero.KQV", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    ASSERT_EQ(::stat("nuovo.txt", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~maschera);
    EXPECT_EQ(NomiCartella(), (std::vector<std::string>{"collegato.KQV", "dati", "nuovo.txt", "privato.JWX"}));
}

// Another user's link at the name is an entry to replace: whatever its target
// (a private file, a read-only one), the target keeps its bytes and bits, and
// the new file is the user's with the bits any new file of the user gets.
TEST_F(FileTestoTest, WriterDoesNotFollowALinkOfAnotherUser) {
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    for (const mode_t modo : {mode_t{0600}, mode_t{0444}}) {
        SCOPED_TRACE(modo);
        std::filesystem::remove("out.txt");
        std::filesystem::remove("vittima");
        test::ScriviFile("vittima", "intatto");
        ASSERT_EQ(::chmod("vittima", modo), 0);
        std::filesystem::create_symlink("vittima", "out.txt");
        if (::lchown("out.txt", 12345, 12345) != 0) GTEST_SKIP() << "needs the right to give a link away";
        {
            ScritturaTesto w("out.txt");
            w.ScriviRiga("nuovo");
            w.Conferma();
        }
        EXPECT_EQ(test::LeggiFile("vittima"), "intatto");
        struct stat st;
        ASSERT_EQ(::stat("vittima", &st), 0);
        EXPECT_EQ(st.st_mode & 0777, modo);
        ASSERT_EQ(::lstat("out.txt", &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));  // replaced, not written through
        EXPECT_EQ(st.st_uid, ::getuid());
        EXPECT_EQ(st.st_mode & 0777, 0666u & ~maschera);
        EXPECT_EQ(test::LeggiFile("out.txt"), "nuovo\r\n");
        ::chmod("vittima", 0644);
    }
}

// A copy carries every byte (line ends, NULs, Ctrl-Z included) and, made new,
// the bits of a new file, not the source's; one that cannot be completed (a
// file-size limit standing for a full disk) leaves nothing under the name, nor
// a temporary beside it, and a file it was to replace as it was.
TEST_F(FileTestoTest, CopyIsByteExactWithTheBitsOfANewFileAndAllOrNothing) {
    std::string byte;
    for (std::size_t i = 0; i < 300000; ++i) byte += static_cast<char>((i * 7919) % 256);
    test::ScriviFile("origine.RIS", byte);
    ASSERT_EQ(::chmod("origine.RIS", 0755), 0);
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    CopiaFile("origine.RIS", "copia.RIS");
    EXPECT_TRUE(test::LeggiFile("copia.RIS") == byte);
    struct stat st;
    ASSERT_EQ(::stat("copia.RIS", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~maschera);

    test::ScriviFile("vecchia.RIS", "vecchio");
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        rlimit limite{100000, 100000};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        int esito = 2;
        for (const char* nome : {"nuova.RIS", "vecchia.RIS"}) {
            try {
                CopiaFile("origine.RIS", nome);
            } catch (const ErroreIO& e) {
                if (e.Codice() != 101) esito = 1;
                continue;
            }
            esito = 1;
        }
        ::_exit(esito == 2 ? 42 : esito);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato)) << "ended by signal " << WTERMSIG(stato);
    EXPECT_EQ(WEXITSTATUS(stato), 42);
    EXPECT_EQ(test::LeggiFile("vecchia.RIS"), "vecchio");
    EXPECT_EQ(NomiCartella(), (std::vector<std::string>{"copia.RIS", "origine.RIS", "vecchia.RIS"}));

    // A source that is not there, or not a regular file, is the open's failure.
    std::filesystem::create_directory("cartella.RIS");
    for (const char* origine : {"manca.RIS", "cartella.RIS"}) {
        SCOPED_TRACE(origine);
        EXPECT_THROW(CopiaFile(origine, "altra.RIS"), ErroreIO);
        EXPECT_FALSE(std::filesystem::exists("altra.RIS"));
    }
}

/// The process id of a child that has ended.
pid_t ProcessoFinito() {
    const pid_t morto = ::fork();
    if (morto == 0) ::_exit(0);
    ::waitpid(morto, nullptr, 0);
    return morto;
}

/// A child that dies in the middle of a save of `nome`, leaving its temporary file.
void SalvataggioInterrotto(const std::string& nome) {
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        try {
            ScritturaTesto w(nome);
            w.ScriviRiga("a meta");
            w.ScriviByte(std::string(1 << 18, 'x'));  // some of it on the disk
            ::kill(::getpid(), SIGKILL);
        } catch (...) {
        }
        ::_exit(1);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFSIGNALED(stato));
}

TEST_F(FileTestoTest, LeftoversOfDeadProcessesAreRemovedAtStart) {
    SalvataggioInterrotto("progetto.JWX");
    const std::string avanzo = platform::NomeTemporaneo("progetto.JWX");
    ASSERT_TRUE(std::filesystem::exists(avanzo));
    // A save under way in a live process, and the user's own files named as
    // leftovers of a dead process's saves once were.
    std::string inCorso;
    const int tenuto = platform::CreaTemporaneo("altro.JWX", 0600, inCorso);
    ASSERT_GE(tenuto, 0);
    const std::string morto = std::to_string(ProcessoFinito());
    const std::vector<std::string> restano = {"vux.ini.~" + morto + ".backup", "BEAM.JWX.~" + morto + ".backup",
                                              "note.~1.txt", inCorso};
    for (const auto& n : restano)
        if (n != restano.back()) test::ScriviFile(n, "mio");
    const char* prima = std::getenv("VUX_HOME");
    const std::string precedente = prima ? prima : "";
    ::setenv("VUX_HOME", std::filesystem::current_path().c_str(), 1);
    EXPECT_TRUE(platform::EntraCartellaInstallazione());
    prima ? ::setenv("VUX_HOME", precedente.c_str(), 1) : ::unsetenv("VUX_HOME");
    std::vector<std::string> attesi = restano;
    std::sort(attesi.begin(), attesi.end());
    EXPECT_EQ(NomiCartella(), attesi);
    ::close(tenuto);
}

// Beside a project file anywhere, the leftovers of its killed saves go when the
// file is next saved or read, found without listing the folder; nothing that
// is not surely such a leftover does: no file a user names, whatever its name.
TEST_F(FileTestoTest, LeftoversOfKilledSavesGoWhenTheFileIsNextSavedOrRead) {
    const std::string suo = std::to_string(ProcessoFinito());
    for (const bool salvataggio : {false, true}) {
        SCOPED_TRACE(salvataggio ? "save" : "read");
        std::filesystem::remove_all("dati");
        std::filesystem::create_directory("dati");
        test::ScriviFile("dati/p.JWX", "vecchio\r\n");
        // A killed save's file, and one no process holds any more.
        SalvataggioInterrotto("dati/p.JWX");
        test::ScriviFile(platform::NomeTemporaneo("dati/p.JWX", 2), "a meta");
        const std::vector<std::string> avanzi = {platform::NomeTemporaneo("dati/p.JWX", 0),
                                                 platform::NomeTemporaneo("dati/p.JWX", 2)};
        for (const auto& n : avanzi) ASSERT_TRUE(std::filesystem::exists(n)) << n;
        // A save of the same file under way in a live process.
        std::string inCorso;
        const int tenuto = platform::CreaTemporaneo("dati/p.JWX", 0600, inCorso);
        ASSERT_GE(tenuto, 0);
        const std::vector<std::string> restano = {
            "dati/p.JWX.~" + suo + ".abcdef",   // named by the user like a leftover of old
            "dati/p.JWX.~" + suo + ".backup",
            "dati/p.JWX.~32761.final1",
            platform::NomeTemporaneo("dati/q.JWX"),  // another file's: its own read or save clears it
            platform::NomeTemporaneo("dati/p.JWX", 4),  // a link, never ours to remove
            platform::NomeTemporaneo("dati/p.JWX", 5),  // another user's
        };
        for (const auto& n : restano) {
            if (n == restano[4]) {
                std::filesystem::create_symlink("p.JWX", n);
            } else {
                test::ScriviFile(n, "a meta");
            }
        }
        const bool altroUtente = ::chown(restano[5].c_str(), 12345, 12345) == 0;
        if (salvataggio) {
            ScritturaTesto w("dati/p.JWX");
            w.ScriviRiga("nuovo");
            w.Conferma();
        } else {
            FileTesto f("dati/p.JWX");
            f.ApriTesto();
            EXPECT_EQ(f.LeggiRiga(), "vecchio");
        }
        for (const auto& n : avanzi) EXPECT_FALSE(std::filesystem::exists(n)) << n;
        EXPECT_TRUE(std::filesystem::exists(inCorso));
        for (const auto& n : restano) {
            if (n == restano[5] && !altroUtente) continue;
            EXPECT_TRUE(std::filesystem::is_symlink(n) || std::filesystem::exists(n)) << n;
        }
        ::close(tenuto);
    }
}

// A save into a folder held open goes into that folder, whatever its path
// comes to name meanwhile: the new file, its temporary and its rename stay in
// the folder held, and the file gets the bits asked for before it takes its
// name. An entry that is a link is replaced, and what it led to keeps its
// bytes and its bits; a file protected from writing is still refused, and the
// leftovers of killed saves there are still removed.
TEST_F(FileTestoTest, WriterIntoAHeldFolderStaysInIt) {
    std::filesystem::create_directory("dati");
    test::ScriviFile("privato", "segreto");
    ASSERT_EQ(::chmod("privato", 0600), 0);
    test::ScriviFile("dati/vecchio.ini", "vecchio\r\n");
    ASSERT_EQ(::chmod("dati/vecchio.ini", 0600), 0);
    test::ScriviFile("dati/protetto.ini", "vecchio\r\n");
    ASSERT_EQ(::chmod("dati/protetto.ini", 0444), 0);
    std::filesystem::create_symlink("../privato", "dati/link.ini");
    // A killed save's leftover, held by nobody.
    const std::string avanzo = "dati/" + platform::NomeTemporaneo("vecchio.ini", 1);
    test::ScriviFile(avanzo, "a meta");
    const int cartella = ::open("dati", O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(cartella, 0);
    // The folder's path now names another folder.
    std::filesystem::rename("dati", "spostata");
    std::filesystem::create_directory("dati");
    const mode_t maschera = ::umask(077);
    const struct {
        const char* nome;
        int codice;
    } casi[] = {{"nuovo.ini", 0}, {"vecchio.ini", 0}, {"link.ini", 0}, {"protetto.ini", 5}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        int codice = 0;
        try {
            ScritturaTesto w(cartella, c.nome, 0644);
            w.ScriviRiga("nuovo");
            w.Conferma();
        } catch (const ErroreIO& e) {
            codice = e.Codice();
        }
        EXPECT_EQ(codice, c.codice);
        const std::string file = std::string("spostata/") + c.nome;
        struct stat st;
        ASSERT_EQ(::lstat(file.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, c.codice == 0 ? 0644u : 0444u);
        EXPECT_EQ(test::LeggiFile(file), c.codice == 0 ? "nuovo\r\n" : "vecchio\r\n");
    }
    // A writer dropped before its confirmation leaves nothing.
    { ScritturaTesto(cartella, "abbandonato.ini", 0644).ScriviRiga("x"); }
    ::umask(maschera);
    ::close(cartella);
    EXPECT_EQ(test::LeggiFile("privato"), "segreto");
    struct stat st;
    ASSERT_EQ(::stat("privato", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(NomiCartella("dati").empty());
    EXPECT_EQ(NomiCartella("spostata"),
              (std::vector<std::string>{"link.ini", "nuovo.ini", "protetto.ini", "vecchio.ini"}));
    ::chmod("spostata/protetto.ini", 0644);
}

// A file the user protected from writing is not replaced, whoever saves: the
// save fails as a file that cannot be opened (access denied) and the file
// stays as it was, the same file with the same bytes. A file with a write bit
// is replaced as ever.
TEST_F(FileTestoTest, WriterRefusesAFileProtectedFromWriting) {
    std::filesystem::create_directory("dati");
    const struct {
        const char* nome;
        mode_t modo;
        bool rifiutato;
    } casi[] = {{"sola-lettura.txt", 0444, true},
                {"nessun-permesso.txt", 0000, true},
                {"eseguibile.txt", 0555, true},
                {"scrivibile.txt", 0644, false},
                {"solo-proprietario.txt", 0600, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string nome = std::string("dati/") + c.nome;
        test::ScriviFile(nome, "vecchio\r\n");
        ASSERT_EQ(::chmod(nome.c_str(), c.modo), 0);
        struct stat prima;
        ASSERT_EQ(::stat(nome.c_str(), &prima), 0);
        int codice = 0;
        try {
            ScritturaTesto w(nome);
            w.ScriviRiga("nuovo");
            w.Conferma();
        } catch (const ErroreIO& e) {
            codice = e.Codice();
        }
        struct stat dopo;
        ASSERT_EQ(::stat(nome.c_str(), &dopo), 0);
        EXPECT_EQ(dopo.st_mode & 0777, c.modo);
        ::chmod(nome.c_str(), 0644);
        if (c.rifiutato) {
            EXPECT_EQ(codice, 5);
            EXPECT_EQ(dopo.st_ino, prima.st_ino);
            EXPECT_EQ(test::LeggiFile(nome), "vecchio\r\n");
        } else {
            EXPECT_EQ(codice, 0);
            EXPECT_EQ(test::LeggiFile(nome), "nuovo\r\n");
        }
    }
    // A link to a protected file is refused the same way; nothing is left beside them.
    ASSERT_EQ(::chmod("dati/sola-lettura.txt", 0444), 0);
    std::filesystem::create_symlink("dati/sola-lettura.txt", "collegato.txt");
    EXPECT_THROW(ScritturaTesto("collegato.txt"), ErroreIO);
    EXPECT_TRUE(std::filesystem::is_symlink("collegato.txt"));
    EXPECT_EQ(test::LeggiFile("dati/sola-lettura.txt"), "vecchio\r\n");
    EXPECT_EQ(NomiCartella(), (std::vector<std::string>{"collegato.txt", "dati"}));
    ::chmod("dati/sola-lettura.txt", 0644);
}

// A name near the folder's name-length limit leaves no room for the marks of a
// temporary name: the temporary name is cut to fit, so the file is saved, and
// the leftovers of its killed saves are still found. Long names that begin
// alike keep temporary names of their own.
TEST_F(FileTestoTest, NamesNearTheLengthLimitAreSavedAndCleanedUp) {
    const long limite = ::pathconf(".", _PC_NAME_MAX);
    ASSERT_GT(limite, 20);
    for (const std::size_t lunghezza : {static_cast<std::size_t>(limite) - 20, static_cast<std::size_t>(limite) - 6,
                                        static_cast<std::size_t>(limite)}) {
        SCOPED_TRACE(lunghezza);
        // Two-byte characters, so a cut in the middle of one would show.
        std::string nome;
        while (nome.size() + 2 <= lunghezza - 4) nome += "\xC3\xA8";
        while (nome.size() < lunghezza - 4) nome += "a";
        nome += ".JWX";
        ASSERT_EQ(nome.size(), lunghezza);
        std::string gemello = nome;
        gemello[gemello.size() - 5] = 'b';
        {
            ScritturaTesto w(nome);
            w.ScriviRiga("salvato");
            w.Conferma();
        }
        EXPECT_EQ(test::LeggiFile(nome), "salvato\r\n");
        const std::string temporaneo = platform::NomeTemporaneo(nome);
        EXPECT_LE(temporaneo.size(), static_cast<std::size_t>(limite));
        EXPECT_NE(temporaneo, platform::NomeTemporaneo(gemello));
        // Whole characters only.
        EXPECT_EQ(std::count(temporaneo.begin(), temporaneo.end(), '\xC3'),
                  std::count(temporaneo.begin(), temporaneo.end(), '\xA8'));
        SalvataggioInterrotto(nome);
        ASSERT_TRUE(std::filesystem::exists(temporaneo));
        FileTesto f(nome);
        f.ApriTesto();
        EXPECT_FALSE(std::filesystem::exists(temporaneo));
        std::filesystem::remove(nome);
    }
}

// Files one program leaves for another to obey are taken only from the running
// user, checked on the opened file; other files open as ever.
TEST_F(FileTestoTest, OnlyTheUsersOwnFileIsTakenWhereSoAsked) {
    test::ScriviFile("nostro.GU_", "x\r\n");
    test::ScriviFile("altrui.GU_", "x\r\n");
    test::ScriviFile("altro.txt", "x\r\n");
    if (::chown("altrui.GU_", 12345, 12345) != 0 || ::chown("altro.txt", 12345, 12345) != 0)
        GTEST_SKIP() << "needs the right to give a file away";
    std::filesystem::create_symlink("nostro.GU_", "link.GU_");
    ASSERT_EQ(::mkfifo("fifo.GU_", 0600), 0);
    const auto apre = [](const std::string& nome) {
        const SoloFileDellUtente solo(nome);
        FileTesto f(nome);
        try {
            f.ApriTesto();
            FileTesto libero("altro.txt");  // not asked for: opened as ever
            libero.ApriTesto();
            return f.LeggiRiga();
        } catch (const ErroreIO& e) {
            return "!" + std::to_string(e.Codice());
        }
    };
    EXPECT_EQ(apre("nostro.GU_"), "x");
    EXPECT_EQ(apre("./NOSTRO.gu_"), "x");  // found whatever its case, checked all the same
    EXPECT_EQ(apre("altrui.GU_"), "!5");
    EXPECT_EQ(apre("ALTRUI.GU_"), "!5");
    EXPECT_EQ(apre("link.GU_"), "!5");
    EXPECT_EQ(apre("fifo.GU_"), "!5");
    FileTesto dopo("altrui.GU_");  // the guard ends with its scope
    EXPECT_NO_THROW(dopo.ApriTesto());
    // Found without opening: another user's entry is removed; the user's own
    // (a link, a FIFO too) are left to their reader.
    std::filesystem::create_symlink("nostro.GU_", "linkaltrui.GU_");
    ASSERT_EQ(::lchown("linkaltrui.GU_", 12345, 12345), 0);
    for (const char* nome : {"altrui.GU_", "linkaltrui.GU_"}) {
        EXPECT_TRUE(RifiutaFileEstraneo(nome)) << nome;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(nome))) << nome;
    }
    for (const char* nome : {"nostro.GU_", "link.GU_", "fifo.GU_", "manca.GU_"}) EXPECT_FALSE(RifiutaFileEstraneo(nome)) << nome;
    for (const char* nome : {"nostro.GU_", "link.GU_", "fifo.GU_"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(nome))) << nome;
}

TEST_F(FileTestoTest, AFileSizeLimitFailsTheSaveInsteadOfKillingTheProgram) {
    test::ScriviFile("out.txt", "vecchio");
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        rlimit limite{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        try {
            ScritturaTesto w("out.txt");
            for (int i = 0; i < 10000; ++i) w.ScriviRiga("una riga di prova");
            w.Conferma();
        } catch (const ErroreIO& e) {
            ::_exit(e.Codice() == 101 ? 42 : 1);
        }
        ::_exit(2);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato)) << "ended by signal " << WTERMSIG(stato);
    EXPECT_EQ(WEXITSTATUS(stato), 42);
    EXPECT_EQ(test::LeggiFile("out.txt"), "vecchio");
    EXPECT_EQ(NomiCartella(), (std::vector<std::string>{"out.txt"}));
}

}  // namespace
}  // namespace suite
