// A project file the program may not write (a read-only file, a folder where
// the file was): Save and Save as say so by the file's name and write no
// companion beside it, which would pair the file left there with this
// project's data. The save dialog calls a folder of the chosen name a folder
// and opens again.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/gui/InputKOLV.h"
#include "scenario_helpers.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/DialogoFile.h"

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::AllaProssimaModale;

/// What a companion file is: its bytes and its entry, so that a file written
/// anew (even with the same bytes, even renamed over) is told from one untouched.
struct StatoCompagno {
    bool esiste = false;
    std::string byte;
    ino_t inode = 0;
    uid_t proprietario = 0;
    mode_t modo = 0;
    bool operator==(const StatoCompagno&) const = default;
};

StatoCompagno Compagno(const fs::path& file) {
    StatoCompagno s;
    struct stat st;
    if (::lstat(file.c_str(), &st) != 0) return s;
    s = {true, suite::test::LeggiFile(file), st.st_ino, st.st_uid, st.st_mode};
    return s;
}

class SalvataggioRifiutato : public test::ProgrammaInScena {
protected:
    /// Whether one of the boxes shown names `file`.
    bool Nominato(const fs::path& file) const {
        return std::any_of(messaggi.testi.begin(), messaggi.testi.end(),
                           [&](const std::string& t) { return t.find(file.string()) != std::string::npos; });
    }
};

// In a group-shared folder the beam "trave.jwx" is read-only and its companion
// is another member's, group-writable. Save of that beam, and Save as
// "TRAVE.JWX" from another project (Yes to the replace question): the box
// names trave.jwx, and its companion keeps its bytes, its entry and its owner.
TEST_F(SalvataggioRifiutato, ReadOnlyProjectFileGetsNoCompanion) {
    suite::test::CartellaTemporanea lavori;
    ASSERT_EQ(::chmod(lavori.Percorso().c_str(), 02775), 0);
    const fs::path ponte = lavori.Percorso() / "ponte.JWX", trave = lavori.Percorso() / "trave.jwx";
    const fs::path compagno = trave.string() + ".KQV";
    fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "tests/kolv/project/data/ponte.JWX", ponte);
    fs::copy_file(ponte, trave);
    // The beam saved once, so that its companion is there; then protected.
    Avvia({"kolv", trave.string()});
    Menu("Salva1");
    ASSERT_TRUE(fs::exists(compagno));
    ASSERT_EQ(::chmod(trave.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(compagno.c_str(), 0664), 0);
    const bool altrui = ::chown(compagno.c_str(), 12345, 12345) == 0;
    const std::string primaTrave = suite::test::LeggiFile(trave);
    const StatoCompagno prima = Compagno(compagno);
    if (altrui) {
        ASSERT_EQ(prima.proprietario, 12345u);
    }

    for (const bool come : {false, true}) {
        SCOPED_TRACE(come ? "save as" : "save");
        Avvia({"kolv", (come ? ponte : trave).string()});
        messaggi.testi.clear();
        Programma().stato.DatiSalvati = false;
        if (come) {
            messaggi.risposta = suite::PulsanteSi;
            AllaProssimaModale([&](QWidget& w) { test::NomeFile(w, lavori.Percorso() / "TRAVE.JWX"); });
            Menu("Salvacome1");
            messaggi.risposta = 0;
        } else {
            Menu("Salva1");
        }
        EXPECT_TRUE(Nominato(trave));
        EXPECT_FALSE(Nominato(compagno)) << "the companion was written";
        EXPECT_EQ(suite::test::LeggiFile(trave), primaTrave);
        EXPECT_TRUE(Compagno(compagno) == prima) << "the companion of trave.jwx was replaced";
        EXPECT_FALSE(fs::exists(lavori.Percorso() / "TRAVE.JWX.KQV"));
        EXPECT_FALSE(Programma().stato.DatiSalvati);
        EXPECT_EQ(fs::weakly_canonical(Programma().stato.NomeFileProgetto), fs::weakly_canonical(come ? ponte : trave));
    }
    ::chmod(trave.c_str(), 0644);
}

// A folder stands where the project file was (it took the file's place while
// the project was open), or is the name Save as was given: no stray companion
// appears beside it.
TEST_F(SalvataggioRifiutato, FolderOfTheProjectsNameGetsNoCompanion) {
    suite::test::CartellaTemporanea lavori;
    const fs::path proj = lavori.Percorso() / "PROJ.JWX", ponte = lavori.Percorso() / "ponte.JWX";
    const fs::path compagno = proj.string() + ".KQV";
    fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "tests/kolv/project/data/ponte.JWX", ponte);
    fs::copy_file(ponte, proj);
    for (const bool come : {false, true}) {
        SCOPED_TRACE(come ? "save as" : "save");
        fs::remove_all(proj);
        if (!come) fs::copy_file(ponte, proj);
        Avvia({"kolv", (come ? ponte : proj).string()});
        fs::remove(proj);
        fs::create_directory(proj);
        messaggi.testi.clear();
        Programma().stato.DatiSalvati = false;
        if (come) {
            // The dialog itself refuses a folder: this one came after it closed.
            finestra->ScegliFile = [&](bool, const std::string&) { return proj.string(); };
            Menu("Salvacome1");
        } else {
            Menu("Salva1");
        }
        EXPECT_TRUE(Nominato(proj));
        EXPECT_FALSE(Nominato(compagno));
        EXPECT_TRUE(fs::is_directory(proj));
        EXPECT_TRUE(fs::is_empty(proj));
        EXPECT_FALSE(fs::exists(fs::symlink_status(compagno))) << "a stray companion beside the folder";
        EXPECT_FALSE(Programma().stato.DatiSalvati);
        EXPECT_EQ(fs::weakly_canonical(Programma().stato.NomeFileProgetto), fs::weakly_canonical(come ? ponte : proj));
    }
}

// Save as "proj.jwx" where the folder "PROJ.JWX" is: the box says a folder of
// that name is there (not a file to replace) and the dialog opens again;
// cancelled, nothing is written.
TEST_F(SalvataggioRifiutato, SaveDialogSaysAFolderOfThatNameExistsAndOpensAgain) {
    suite::test::CartellaTemporanea lavori;
    const fs::path ponte = lavori.Percorso() / "ponte.JWX", proj = lavori.Percorso() / "PROJ.JWX";
    fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "tests/kolv/project/data/ponte.JWX", ponte);
    Avvia({"kolv", ponte.string()});
    fs::create_directory(proj);
    const std::string primaPonte = suite::test::LeggiFile(ponte);
    messaggi.testi.clear();
    messaggi.risposta = suite::PulsanteSi;  // were it a replace question, Yes
    suite::test::DialogoVisto visto;
    suite::test::DigitaNelDialogoFile("proj.jwx", visto, true);
    Menu("Salvacome1");
    messaggi.risposta = 0;
    EXPECT_TRUE(visto.riaperto);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "La cartella \"" + proj.string() + "\" esiste già. Scegliere un altro nome.");
    EXPECT_EQ(messaggi.pulsanti[0], suite::PulsanteOK);
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(lavori.Percorso())) nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    EXPECT_EQ(nomi, (std::vector<std::string>{"PROJ.JWX", "ponte.JWX"}));
    EXPECT_TRUE(fs::is_empty(proj));
    EXPECT_EQ(suite::test::LeggiFile(ponte), primaPonte);
    EXPECT_EQ(fs::weakly_canonical(Programma().stato.NomeFileProgetto), fs::weakly_canonical(ponte));
}

}  // namespace
}  // namespace kolv
