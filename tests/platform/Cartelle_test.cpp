#include "platform/Cartelle.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace platform {
namespace {

// A scratch folder made current, and VUX_HOME restored afterwards.
class CartelleTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string modello = (fs::temp_directory_path() / "cartelle-XXXXXX").string();
        radice_ = fs::canonical(::mkdtemp(modello.data()));
        precedente_ = fs::current_path();
        fs::current_path(radice_);
        if (const char* h = std::getenv("VUX_HOME")) home_ = h;
    }
    void TearDown() override {
        fs::current_path(precedente_);
        fs::remove_all(radice_);
        if (home_)
            ::setenv("VUX_HOME", home_->c_str(), 1);
        else
            ::unsetenv("VUX_HOME");
    }
    static void Crea(const fs::path& p) {
        fs::create_directories(p.parent_path().empty() ? "." : p.parent_path());
        std::ofstream(p) << "x";
    }
    fs::path radice_, precedente_;
    std::optional<std::string> home_;
};

TEST(PercorsoLocale, BackslashesBecomeSlashes) {
    struct Caso { const char* in; const char* out; };
    const Caso casi[] = {
        {"VUXLAN\\KOLV_ENG.txt", "VUXLAN/KOLV_ENG.txt"},
        {"a\\b\\c", "a/b/c"},
        {"a/b", "a/b"},
        {"\\\\server\\x", "//server/x"},
        {"", ""},
        {"nome.jwx", "nome.jwx"},
    };
    for (const Caso& c : casi) EXPECT_EQ(PercorsoLocale(c.in), c.out) << c.in;
}

TEST_F(CartelleTest, FindsAnExistingFileWhateverTheCaseOfEachPart) {
    Crea("VUXLAN/KOLV_ENG.txt");
    Crea("Dati/Progetti/Trave 1.JWX");
    struct Caso { const char* cercato; std::optional<std::string> trovato; };
    const Caso casi[] = {
        {"VUXLAN/KOLV_ENG.txt", "VUXLAN/KOLV_ENG.txt"},
        {"vuxlan/kolv_eng.TXT", "VUXLAN/KOLV_ENG.txt"},
        {"VUXLAN\\Kolv_Eng.txt", "VUXLAN/KOLV_ENG.txt"},
        {"dati\\progetti\\trave 1.jwx", "Dati/Progetti/Trave 1.JWX"},
        {"./dati/PROGETTI/../Progetti/TRAVE 1.jwx", "Dati/Progetti/Trave 1.JWX"},
        {"dati/progetti/trave1.jwx", std::nullopt},
        {"manca/KOLV_ENG.txt", std::nullopt},
        {"", std::nullopt},
    };
    for (const Caso& c : casi) {
        const auto t = TrovaFile(c.cercato);
        if (c.trovato && t) {
            // What matters is that the name found opens the file.
            EXPECT_TRUE(fs::exists(*t)) << c.cercato;
            EXPECT_EQ(fs::canonical(*t), fs::canonical(*c.trovato)) << c.cercato;
        } else {
            EXPECT_EQ(t, c.trovato) << c.cercato;
        }
    }
}

TEST_F(CartelleTest, ExactNameWinsOverAnotherCase) {
    Crea("dati.txt");
    Crea("DATI.TXT");
    EXPECT_EQ(TrovaFile("DATI.TXT"), "DATI.TXT");
    EXPECT_EQ(TrovaFile("dati.txt"), "dati.txt");
    const auto altro = TrovaFile("Dati.Txt");
    ASSERT_TRUE(altro);
    EXPECT_TRUE(*altro == "dati.txt" || *altro == "DATI.TXT") << *altro;
}

TEST_F(CartelleTest, AnotherCaseIsFoundAfterEveryChangeOfAFolderLookedUpBefore) {
    // The folder is listed once and its listing kept while the folder stays as
    // it was: a lookup must still see every file made or removed since.
    fs::create_directory("lavoro");
    for (int i = 0; i < 50; ++i) Crea("lavoro/f" + std::to_string(i) + ".txt");
    const auto indietro = [] {
        // A folder changed in the same second as its listing is never kept.
        const timespec tempi[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 10, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, "lavoro", tempi, 0), 0);
    };
    indietro();
    EXPECT_EQ(TrovaFile("lavoro/1234P.gu_"), std::nullopt);
    EXPECT_EQ(TrovaFile("lavoro/1234P.gu_"), std::nullopt);
    Crea("lavoro/1234P.GU_");
    EXPECT_EQ(TrovaFile("lavoro/1234P.gu_"), "lavoro/1234P.GU_");
    indietro();
    EXPECT_EQ(TrovaFile("lavoro/1234p.gu_"), "lavoro/1234P.GU_");
    EXPECT_EQ(TrovaFile("lavoro/F7.TXT"), "lavoro/f7.txt");
    fs::remove("lavoro/1234P.GU_");
    EXPECT_EQ(TrovaFile("lavoro/1234P.gu_"), std::nullopt);
    indietro();
    EXPECT_EQ(TrovaFile("lavoro/1234P.gu_"), std::nullopt);
    Crea("lavoro/1234p.Gu_");
    EXPECT_EQ(TrovaFile("lavoro/1234P.gu_"), "lavoro/1234p.Gu_");
}

TEST_F(CartelleTest, AbsolutePathsAreLookedUpToo) {
    Crea("Archivi/ZURIVOV.ACC");
    const std::string cercato = (radice_ / "archivi" / "zurivov.acc").string();
    EXPECT_EQ(TrovaFile(cercato), (radice_ / "Archivi" / "ZURIVOV.ACC").string());
}

TEST_F(CartelleTest, ResolvingKeepsTheGivenNameWhenNothingMatches) {
    Crea("KOLV.INI");
    EXPECT_EQ(RisolviFile("kolv.ini"), "KOLV.INI");
    EXPECT_EQ(RisolviFile("NUOVO\\Progetto.jwx"), "NUOVO/Progetto.jwx");
}

TEST_F(CartelleTest, InstallationFolderComesFromVuxHome) {
    fs::create_directory("casa");
    ::setenv("VUX_HOME", (radice_ / "casa").string().c_str(), 1);
    EXPECT_EQ(CartellaInstallazione(), (radice_ / "casa").string());
    ::setenv("VUX_HOME", ((radice_ / "casa").string() + "//").c_str(), 1);
    EXPECT_EQ(CartellaInstallazione(), (radice_ / "casa").string());
    ::setenv("VUX_HOME", "casa/./", 1);  // relative to the current folder
    EXPECT_EQ(CartellaInstallazione(), (radice_ / "casa").string());
    EXPECT_EQ(PercorsoInstallazione("VUXLAN\\KOLV_ENG.txt"),
              (radice_ / "casa" / "VUXLAN" / "KOLV_ENG.txt").string());

    fs::current_path(precedente_);
    ::setenv("VUX_HOME", (radice_ / "casa").string().c_str(), 1);
    ASSERT_TRUE(EntraCartellaInstallazione());
    EXPECT_EQ(fs::current_path(), radice_ / "casa");
    ::setenv("VUX_HOME", (radice_ / "manca").string().c_str(), 1);
    EXPECT_FALSE(EntraCartellaInstallazione());
}

TEST_F(CartelleTest, CommandLineNamesAreMeantFromTheFolderOfTheStart) {
    fs::create_directories("casa");
    fs::create_directories("lavori/ponti");
    ::setenv("VUX_HOME", (radice_ / "casa").string().c_str(), 1);
    fs::current_path(radice_ / "lavori");
    ASSERT_TRUE(EntraCartellaInstallazione());
    ASSERT_EQ(fs::current_path(), radice_ / "casa");
    EXPECT_EQ(CartellaAvvio(), (radice_ / "lavori").string());
    struct Caso {
        const char* argomento;
        std::string atteso;
    } casi[] = {
        {"ponte.JWX", (radice_ / "lavori" / "ponte.JWX").string()},
        {"./ponti/../ponte.JWX", (radice_ / "lavori" / "ponte.JWX").string()},
        {"ponti\\ponte.JWX", (radice_ / "lavori" / "ponti" / "ponte.JWX").string()},
        {"/altrove/ponte.JWX", "/altrove/ponte.JWX"},
        {"", ""},
    };
    for (const Caso& c : casi) EXPECT_EQ(PercorsoArgomento(c.argomento), c.atteso) << c.argomento;

    // Started in the installation folder itself: the names stay as given.
    ASSERT_TRUE(EntraCartellaInstallazione());
    EXPECT_EQ(PercorsoArgomento("ponte.JWX"), "ponte.JWX");
    // Once the program has moved elsewhere, names are meant from where it is.
    fs::current_path(radice_);
    EXPECT_EQ(CartellaAvvio(), radice_.string());
    EXPECT_EQ(PercorsoArgomento("ponte.JWX"), "ponte.JWX");
}

// A project's file dialog opens beside the project, else where the last one
// was, else where the program was started, and never among the program's
// files unless the project lies there.
TEST_F(CartelleTest, ProjectDialogsOpenBesideTheProjectNeverInTheInstallation) {
    fs::create_directories("casa");
    fs::create_directories("lavori/ponti");
    fs::create_directories("utente");
    ::setenv("VUX_HOME", (radice_ / "casa").string().c_str(), 1);
    std::optional<std::string> utente;
    if (const char* h = std::getenv("HOME")) utente = h;
    ::setenv("HOME", (radice_ / "utente").string().c_str(), 1);
    fs::current_path(radice_ / "lavori");
    ASSERT_TRUE(EntraCartellaInstallazione());
    struct Caso {
        const char* nome;
        std::string progetto, ultimo;
        fs::path atteso;
    };
    const Caso casi[] = {
        {"the open project's folder", (radice_ / "lavori/ponti/p.JWX").string(), "q.JWX", radice_ / "lavori/ponti"},
        {"a project of the working folder", "p.JWX", "", radice_ / "casa"},
        {"the open project's folder gone", (radice_ / "sparita/p.JWX").string(),
         (radice_ / "lavori/ponti/q.JWX").string(), radice_ / "lavori/ponti"},
        {"the last project's folder", "", (radice_ / "lavori/ponti/q.JWX").string(), radice_ / "lavori/ponti"},
        {"a last folder ending in a slash", "", (radice_ / "lavori/ponti").string() + "/", radice_ / "lavori/ponti"},
        {"the last project's folder gone", "", (radice_ / "sparita/q.JWX").string(), radice_ / "lavori"},
        {"a bare last name", "", "q.JWX", radice_ / "lavori"},
        {"nothing known", "", "", radice_ / "lavori"},
    };
    for (const Caso& c : casi) EXPECT_EQ(fs::path(DialogFolder(c.progetto, c.ultimo)), c.atteso) << c.nome;
    // Started in the installation folder itself: the home folder instead.
    ASSERT_TRUE(EntraCartellaInstallazione());
    EXPECT_EQ(fs::path(DialogFolder("", "")), radice_ / "utente");
    EXPECT_EQ(fs::path(DialogFolder("", "q.JWX")), radice_ / "utente");
    if (utente)
        ::setenv("HOME", utente->c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST_F(CartelleTest, WithoutVuxHomeTheFolderOfTheProgram) {
    ::unsetenv("VUX_HOME");
    EXPECT_EQ(CartellaInstallazione(), fs::canonical("/proc/self/exe").parent_path().string());
    ::setenv("VUX_HOME", "", 1);
    EXPECT_EQ(CartellaInstallazione(), fs::canonical("/proc/self/exe").parent_path().string());
}

}  // namespace
}  // namespace platform
