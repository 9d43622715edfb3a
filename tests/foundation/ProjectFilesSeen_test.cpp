/*
 * Tests the guard that keeps a save from silently replacing what another program wrote.
 * TakeFingerprint turns the state of a path into a comparable value, ProjectFilesSeen remembers
 * one per file, and ChangedElsewhere returns the paths whose present state differs in a way that
 * matters. ConfirmReplaceChanged puts those paths to the user. Remember has to run before the
 * outside change, which would otherwise be taken for the known state. The tests work on real files
 * in temporary folders.
 */
#include "foundation/ProjectFilesSeen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Supporto.h"
#include "tests/support/AltraCopia.h"

namespace suite {
namespace {

namespace fs = std::filesystem;
using test::CartellaTemporanea;
using test::LeggiFile;
using test::ScriviFile;

const std::string Progetto = "vuxjwx0104\r\nd\r\n  1.50000000000000E+0002\r\n";

// The first two changes work as a pair: one keeps the bytes and moves the time an hour on, the
// other keeps size and time and alters a digit. Together they rule out a comparison that trusts
// the time or the size.
TEST(ProjectFilesSeen, FingerprintFollowsTheBytesNotTheTime) {
    CartellaTemporanea cartella;
    const fs::path file = cartella.Percorso() / "p.JWX";
    struct Caso {
        const char* nome;
        std::function<void()> cambia;
        bool uguale;
    };
    const Caso casi[] = {
        {"the same bytes written anew, a new time", [&] {
             ScriviFile(file, Progetto);
             fs::last_write_time(file, fs::last_write_time(file) + std::chrono::hours(1));
         }, true},
        {"one digit changed, size and time kept", [&] { test::CambiaComeAltraCopia(file); }, false},
        {"a line added", [&] { ScriviFile(file, Progetto + "1\r\n"); }, false},
        {"emptied", [&] { ScriviFile(file, ""); }, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Written anew for each case, so that no change carries over into the next.
        ScriviFile(file, Progetto);
        const FileFingerprint prima = TakeFingerprint(file);
        ASSERT_EQ(prima.kind, FileFingerprint::Kind::Regular);
        ASSERT_EQ(prima.size, Progetto.size());
        c.cambia();
        EXPECT_EQ(TakeFingerprint(file) == prima, c.uguale);
    }
}

TEST(ProjectFilesSeen, FingerprintOfWhatIsNotARegularFileNeverWaits) {
    CartellaTemporanea cartella;
    const fs::path base = cartella.Percorso();
    ScriviFile(base / "p.JWX", Progetto);
    fs::create_directory(base / "cartella.JWX");
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // fingerprint that simply opened the path would hang the test. Mode 0600 lets the owner read
    // it, so Unreadable comes from the kind of file and not from its permissions.
    ASSERT_EQ(::mkfifo((base / "coda.JWX").c_str(), 0600), 0);
    fs::create_symlink(base / "p.JWX", base / "link.JWX");
    // A link to nothing counts as Missing, just like a path whose folder does not exist.
    fs::create_symlink(base / "manca.JWX", base / "rotto.JWX");
    EXPECT_EQ(TakeFingerprint((base / "manca.JWX").string()).kind, FileFingerprint::Kind::Missing);
    EXPECT_EQ(TakeFingerprint((base / "manca/p.JWX").string()).kind, FileFingerprint::Kind::Missing);
    EXPECT_EQ(TakeFingerprint((base / "rotto.JWX").string()).kind, FileFingerprint::Kind::Missing);
    EXPECT_EQ(TakeFingerprint((base / "cartella.JWX").string()).kind, FileFingerprint::Kind::Unreadable);
    EXPECT_EQ(TakeFingerprint((base / "coda.JWX").string()).kind, FileFingerprint::Kind::Unreadable);
    // The writers follow a link of the user's: the file it reaches is the one compared.
    EXPECT_EQ(TakeFingerprint((base / "link.JWX").string()), TakeFingerprint((base / "p.JWX").string()));
}

TEST(ProjectFilesSeen, ChangedElsewhereNamesOnlyFilesReadOrWrittenHereThatHoldOtherBytes) {
    // p.JWX was read, its companion p.JWX.KQV missing then; altro.JWX never read here.
    const char* const nomi[] = {"p.JWX", "p.JWX.KQV", "altro.JWX"};
    struct Caso {
        const char* nome;
        std::function<void(const fs::path&)> altro;  ///< what another program does in the folder
        std::vector<int> cambiati;                    ///< indices into nomi
    };
    // A file that is gone leaves nothing to overwrite and is not reported, but a folder in its
    // place is. The last case changes a file that was never remembered, so there is no earlier
    // state to compare it with.
    const Caso casi[] = {
        {"untouched", [](const fs::path&) {}, {}},
        {"saved again with the same bytes", [](const fs::path& d) {
             fs::remove(d / "p.JWX");
             ScriviFile(d / "p.JWX", Progetto);
         }, {}},
        {"one value changed, size and time kept", [](const fs::path& d) { test::CambiaComeAltraCopia(d / "p.JWX"); },
         {0}},
        {"removed: nothing to lose", [](const fs::path& d) { fs::remove(d / "p.JWX"); }, {}},
        {"a folder in its place", [](const fs::path& d) {
             fs::remove(d / "p.JWX");
             fs::create_directory(d / "p.JWX");
         }, {0}},
        {"the companion created", [](const fs::path& d) { ScriviFile(d / "p.JWX.KQV", "vuxkqv\r\n"); }, {1}},
        {"a file never read here changed", [](const fs::path& d) { test::CambiaComeAltraCopia(d / "altro.JWX"); }, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaTemporanea cartella;
        const fs::path d = cartella.Percorso();
        ScriviFile(d / "p.JWX", Progetto);
        ScriviFile(d / "altro.JWX", Progetto);
        ProjectFilesSeen visti;
        visti.Remember((d / nomi[0]).string(), TakeFingerprint((d / nomi[0]).string()));
        // The companion does not exist yet; remembering its absence is what makes its later
        // creation count as a change.
        visti.Remember((d / nomi[1]).string());
        c.altro(d);
        std::vector<std::string> percorsi, attesi;
        for (const char* n : nomi) percorsi.push_back((d / n).string());
        for (const int i : c.cambiati) attesi.push_back(percorsi[static_cast<std::size_t>(i)]);
        EXPECT_EQ(visti.ChangedElsewhere(percorsi), attesi);
    }
}

TEST(ProjectFilesSeen, AFileIsKnownWhicheverSpellingReachesIt) {
    CartellaTemporanea cartella;
    const fs::path d = cartella.Percorso();
    fs::create_directory(d / "sub");
    ScriviFile(d / "p.JWX", Progetto);
    fs::create_symlink(d / "p.JWX", d / "link.JWX");
    // The relative names reach the file only while the temporary folder is the current one, and
    // sub must exist for "sub/.." to resolve. The answer has to come back in the spelling asked
    // about, not as a resolved path.
    for (const std::string& ricordato : {std::string("p.JWX"), (d / "sub/../p.JWX").string(), (d / "link.JWX").string()}) {
        SCOPED_TRACE(ricordato);
        // Undoes the change of the previous round, so that Remember sees the original bytes again.
        ScriviFile(d / "p.JWX", Progetto);
        ProjectFilesSeen visti;
        visti.Remember(ricordato);
        test::CambiaComeAltraCopia(d / "p.JWX");
        for (const std::string& salvato : {(d / "p.JWX").string(), std::string("./sub/../p.JWX"), std::string("link.JWX")})
            EXPECT_EQ(visti.ChangedElsewhere({salvato}), std::vector<std::string>{salvato});
    }
}

TEST(ProjectFilesSeen, TheQuestionNamesEachChangedFileAndNoIsPreselected) {
    CartellaTemporanea cartella;
    const fs::path d = cartella.Percorso();
    const std::string jwx = (d / "trave.JWX").string(), kqv = jwx + ".KQV";
    ScriviFile(jwx, Progetto);
    ScriviFile(kqv, "vuxkqv\r\n1\r\n");
    ProjectFilesSeen visti;
    visti.Remember(jwx);
    visti.Remember(kqv);
    test::MessaggiRegistrati messaggi;
    // With nothing changed the answer is yes without a message, so an ordinary save is not
    // interrupted.
    EXPECT_TRUE(ConfirmReplaceChanged(visti, {jwx, kqv}));
    EXPECT_TRUE(messaggi.testi.empty()) << "a project no one else touched was asked about";

    test::CambiaComeAltraCopia(jwx);
    test::CambiaComeAltraCopia(kqv);
    const std::string attesa = "Dopo l'ultima lettura o l'ultimo salvataggio, un altro programma ha modificato:\n\"" +
                               jwx + "\"\n\"" + kqv +
                               "\"\nSostituire con i dati in memoria? Le modifiche dell'altro programma andranno perse.";
    // Neither answer updates visti: after the No round the same two files are still reported, and
    // the Yes round gets the same single question naming both.
    for (const int risposta : {PulsanteNo, PulsanteSi}) {
        SCOPED_TRACE(risposta);
        // The records pile up from round to round; clearing them makes the count of one and index
        // 0 refer to this question.
        messaggi.testi.clear();
        messaggi.pulsanti.clear();
        messaggi.predefiniti.clear();
        messaggi.icone.clear();
        messaggi.risposta = risposta;
        EXPECT_EQ(ConfirmReplaceChanged(visti, {jwx, kqv}), risposta == PulsanteSi);
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], attesa);
        EXPECT_EQ(messaggi.icone[0], IconaMessaggio::Avviso);
        EXPECT_EQ(messaggi.pulsanti[0], PulsanteSi | PulsanteNo);
        // With No preselected, confirming without reading keeps the other program's data.
        EXPECT_EQ(messaggi.predefiniti[0], PulsanteNo);
    }
    // Asking changes nothing on the disk: what the other program wrote is still there.
    EXPECT_EQ(visti.ChangedElsewhere({jwx}), std::vector<std::string>{jwx});
}

}  // namespace
}  // namespace suite
