// A host program driving the real beam program: it starts `kolv` with its own
// window handle followed by P, hands it the beam data, sends every command and
// checks the reply file and the paint messages that answer them, and what the
// program leaves on disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/Attesa.h"
#include "tests/support/CodaPiena.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/linked/CollegamentoKOLV.h"
#include "kolv/project/KOLVProcFileJWX.h"
#include "kolv/project/KOLVProcFileKQV.h"
#include "kolv/project/ProgettoKOLV.h"
#include "kolv_project_helpers.h"
#include "platform/gui/WindowMessages.h"

namespace {

namespace fs = std::filesystem;
using kolv::ProgrammaKOLV;

std::string Leggi(const fs::path& nome) { return kolv::test::LeggiByte(nome.string()); }

/// Writes a file the way a careful host does: the program, which looks for the
/// command file at every repaint, never sees half of it.
void Scrivi(const fs::path& nome, const std::string& byte) {
    const fs::path provvisorio = nome.string() + ".tmp";
    {
        std::ofstream f(provvisorio, std::ios::binary);
        f << byte;
    }
    fs::rename(provvisorio, nome);
}

std::string Risposta(const std::string& stato) { return "vuxmervkqv0809\r\n" + stato + "\r\n"; }

constexpr int Attesa = 20000;
constexpr const char* Golden = SUITE_SOURCE_DIR "/tests/kolv/project/data/ponte.JWX";

kolv::QuotaUtente Quota(int tipo, int elemento, int v1, int v2, double distanza) {
    kolv::QuotaUtente q;
    q.Ends[0] = {tipo, elemento, 1, v1};
    q.Ends[1] = {tipo, elemento, 1, v2};
    q.Offset = distanza;
    q.Text = "utente";
    return q;
}

class Ospite : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cartella_.isValid());
        ASSERT_TRUE(ospite_->listening());
        dir_ = cartella_.path().toStdString();
        fs::copy_file(fs::path(SUITE_TEST_DATA) / "vux.ini", dir_ / "vux.ini");
        base_ = std::to_string(ospite_->handle()) + "P";
        suite::ConfigurazioneDefault();
        suite::ImpostaUnitaCorrenti();
        progetto_ = kolv::test::ProgrammaAvviato();
        ASSERT_TRUE(kolv::LeggiProgettoJWX(*progetto_, Golden));
        ASSERT_GE(progetto_->progetto.NPref, 1);
        ASSERT_GE(progetto_->progetto.NGetti, 2);
    }
    void TearDown() override {
        // A program that stopped on an error message waits for a click.
        if (kolv_.state() != QProcess::NotRunning) {
            kolv_.kill();
            kolv_.waitForFinished();
        }
    }

    fs::path Comando() const { return dir_ / (base_ + ".GU_"); }
    fs::path RispostaFile() const { return dir_ / (base_ + ".SU_"); }
    /// The host's beam as a complete main file under the given project name.
    std::string DatiOspite(const std::string& nomeProgetto) {
        const fs::path nome = dir_ / "ospite.tmp";
        kolv::ScriviProgettoJWX(*progetto_, nome.string());
        std::string byte = Leggi(nome);
        fs::remove(nome);
        // The writer records its own file name as the project's name.
        const std::string scritto = nome.string() + "\r\n";
        const size_t pos = byte.rfind(scritto);
        EXPECT_NE(pos, std::string::npos);
        if (pos != std::string::npos) byte.replace(pos, scritto.size(), nomeProgetto + "\r\n");
        return byte;
    }

    void Avvia(const std::string& comando) {
        Scrivi(Comando(), comando);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VUX_HOME", QString::fromStdString(dir_.string()));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        kolv_.setProcessEnvironment(env);
        kolv_.start(SUITE_BIN_DIR "/kolv", {QString::fromStdString(base_)});
        ASSERT_TRUE(kolv_.waitForStarted());
    }
    /// Starts the program with the host's data; afterwards `kolvHandle_` is
    /// the handle it answered with.
    void AvviaConDati(const std::string& nomeProgetto = "ponte.JWX") {
        Avvia(DatiOspite(nomeProgetto));
        ATTENDI_UGUALE(paint_.count(), 1, Attesa);
        const std::string r = Leggi(RispostaFile());
        ASSERT_EQ(r.rfind("vuxmervkqv0809\r\n", 0), 0u) << r;
        const std::string stato = r.substr(16, r.size() - 18);
        ASSERT_EQ(r.substr(r.size() - 2), "\r\n");
        ASSERT_FALSE(stato.empty());
        ASSERT_EQ(stato.find_first_not_of("0123456789"), std::string::npos) << stato;
        kolvHandle_ = std::stoll(stato);
        EXPECT_TRUE(platform::IsWindowAlive(kolvHandle_));
        EXPECT_FALSE(fs::exists(Comando()));
    }
    /// Writes a command file and makes the program's main window repaint.
    void Invia(const std::string& righe) {
        Scrivi(Comando(), righe);
        ASSERT_TRUE(platform::PostPaintMessage(kolvHandle_));
    }
    void Invia(const std::string& parola, const std::string& nome) {
        Invia("vuxmervkqv0809\r\n" + parola + "\r\n" + nome + "\r\n");
    }
    /// Waits until the program has ended (it may have ended while the test
    /// was waiting for a message, which waitForFinished alone would miss).
    bool Terminato() { return kolv_.state() == QProcess::NotRunning || kolv_.waitForFinished(Attesa); }
    /// Waits until the program has read (and deleted) the command file.
    void AttendiPresa() { ATTENDI_VERO(!fs::exists(Comando()), Attesa); }
    /// The user dimension lines of the cross-section view saved in a companion file.
    kolv::ListaQuoteUtente QuoteSalvate(const fs::path& nome) {
        auto letto = kolv::test::ProgrammaAvviato();
        EXPECT_TRUE(kolv::LeggiProgettoKQV(*letto, nome.string())) << nome;
        return letto->progetto.QuoteUtente[2];
    }

    QTemporaryDir cartella_;
    fs::path dir_;
    std::unique_ptr<platform::WindowHandle> ospite_ = std::make_unique<platform::WindowHandle>();
    QSignalSpy paint_{ospite_.get(), &platform::WindowHandle::paintRequested};
    std::string base_;
    std::unique_ptr<ProgrammaKOLV> progetto_;
    long long kolvHandle_ = 0;
    QProcess kolv_;
};

TEST_F(Ospite, StartWithoutDataIsAnsweredWithStarAndAPaint) {
    const struct {
        const char* nome;
        std::string comando;
    } casi[] = {{"show as first command", "vuxmervkqv0809\r\nm\r\n"},
                {"header with a trailing blank", "vuxmervkqv0809 \r\nd\r\n"},
                {"header in upper case", "VUXMERVKQV0809\r\nd\r\n"},
                {"data that cannot be read", "vuxmervkqv0809\r\nd\r\nTitolo\r\n"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        paint_.clear();
        fs::remove(RispostaFile());
        Avvia(c.comando);
        ATTENDI_UGUALE(paint_.count(), 1, Attesa);
        EXPECT_EQ(Leggi(RispostaFile()), Risposta("*"));
        EXPECT_FALSE(fs::exists(Comando()));  // a bad command file is never taken twice
        TearDown();
    }
}

// One whole session: the data, a save, new data replacing a beam, every window
// command (the command after "n" reaches the hidden program), a failed save and
// the close.
TEST_F(Ospite, SessionThroughEveryCommand) {
    // The companion file of the host's project holds two user dimension lines
    // of the cross-section view: one on precast beam 1, one on cast part 2.
    {
        auto compagno = kolv::test::ProgrammaAvviato();
        kolv::ListaQuoteUtente& quote = compagno->progetto.QuoteUtente[2];
        quote.N = 2;
        quote.Quote[1] = Quota(1, 1, 1, 2, 7.5);
        quote.Quote[2] = Quota(5, 2, 1, 2, -4);
        ASSERT_TRUE(kolv::ScriviProgettoKQV(*compagno, (dir_ / "ponte.JWX.KQV").string()));
    }
    const kolv::QuotaUtente sullaTrave = Quota(1, 1, 1, 2, 7.5);
    const kolv::QuotaUtente sulGetto = Quota(5, 2, 1, 2, -4);

    AvviaConDati("ponte.JWX");

    // "s": the companion data under the host's name, no reply.
    Invia("s", "salvato.JWX");
    ATTENDI_VERO(fs::exists(dir_ / "salvato.JWX.KQV"), Attesa);
    {
        const kolv::ListaQuoteUtente quote = QuoteSalvate(dir_ / "salvato.JWX.KQV");
        ASSERT_EQ(quote.N, 2);
        EXPECT_EQ(quote.Quote[1], sullaTrave);
        EXPECT_EQ(quote.Quote[2], sulGetto);
    }

    // "d" with beam 1 replaced: its dimension lines are rebuilt from the
    // segments' lists of the new beam; the line on cast part 2 stays.
    kolv::ProgettoKOLV& p = progetto_->progetto;
    p.NomePref[1] = "Trave sostituita";
    ASSERT_GE(p.NTrattiPref[1], 1);
    ASSERT_GE(p.NVerticiPref[1], 3);
    for (int j = 1; j <= p.NTrattiPref[1]; ++j) {
        kolv::ListaTratto& t = p.ListeTrattoPref[1][j];
        t.N = 2;
        t.Quote[1] = {1, 3, 0, 10.0 * j};
        t.Quote[2] = {2, 3, 1, -2.5};
    }
    Invia(DatiOspite("ponte.JWX"));
    AttendiPresa();

    // "n" hides every window; the next command still arrives at once.
    Invia("vuxmervkqv0809\r\nn\r\n");
    AttendiPresa();
    Invia("s", "nascosto.JWX");
    ATTENDI_VERO(fs::exists(dir_ / "nascosto.JWX.KQV"), Attesa);
    {
        const kolv::ListaQuoteUtente quote = QuoteSalvate(dir_ / "nascosto.JWX.KQV");
        ASSERT_EQ(quote.N, 1 + 2 * p.NTrattiPref[1]);
        EXPECT_EQ(quote.Quote[1], sulGetto);
        int q = 1;
        for (int j = 1; j <= p.NTrattiPref[1]; ++j) {
            for (int k = 1; k <= 2; ++k) {
                SCOPED_TRACE("segment " + std::to_string(j) + " line " + std::to_string(k));
                const kolv::QuotaTratto& sorgente = p.ListeTrattoPref[1][j].Quote[k];
                const kolv::QuotaUtente& nuova = quote.Quote[++q];
                EXPECT_EQ(nuova.Ends[0], (kolv::EstremoQuota{1, 1, j, sorgente.Vertice1}));
                EXPECT_EQ(nuova.Ends[1], (kolv::EstremoQuota{1, 1, j, sorgente.Vertice2}));
                EXPECT_EQ(nuova.Mode, sorgente.Modo);
                EXPECT_DOUBLE_EQ(nuova.Offset, sorgente.Distanza);
                EXPECT_EQ(nuova.Text, "");
            }
        }
    }

    // The window commands: taken, no reply, the program goes on.
    for (const char* parola : {"m", "wsi", "wsa", "wsn"}) {
        SCOPED_TRACE(parola);
        Invia(std::string("vuxmervkqv0809\r\n") + parola + "\r\n");
        AttendiPresa();
        EXPECT_EQ(kolv_.state(), QProcess::Running);
    }
    EXPECT_EQ(paint_.count(), 1);
    EXPECT_EQ(Leggi(RispostaFile()), Risposta(std::to_string(kolvHandle_)));

    // A save that fails: the data differ from what is stored, the host hears "+".
    Invia("s", "cartella-che-non-esiste/x.JWX");
    ATTENDI_UGUALE(paint_.count(), 2, Attesa);
    EXPECT_EQ(Leggi(RispostaFile()), Risposta("+"));

    // "c": "*", the settings are written and the program ends.
    Invia("vuxmervkqv0809\r\nc\r\n");
    ATTENDI_UGUALE(paint_.count(), 3, Attesa);
    EXPECT_EQ(Leggi(RispostaFile()), Risposta("*"));
    ASSERT_TRUE(Terminato());
    EXPECT_EQ(kolv_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kolv_.exitCode(), 0);
    EXPECT_FALSE(platform::IsWindowAlive(kolvHandle_));
    // A linked program never records the host's project as its last one.
    const std::string impostazioni = Leggi(dir_ / "KOLV.INI");
    EXPECT_FALSE(impostazioni.empty());
    EXPECT_EQ(impostazioni.find(".JWX"), std::string::npos) << impostazioni;
    EXPECT_EQ(paint_.count(), 3);
}

TEST_F(Ospite, EndWithoutReply) {
    AvviaConDati();
    Invia("vuxmervkqv0809\r\nf\r\n");
    ASSERT_TRUE(Terminato());
    EXPECT_EQ(kolv_.exitCode(), 0);
    EXPECT_EQ(Leggi(RispostaFile()), Risposta(std::to_string(kolvHandle_)));
    EXPECT_EQ(paint_.count(), 1);
}

TEST_F(Ospite, HiddenProgramEndsOnCommand) {
    const struct {
        const char* parola;
        int paint;  ///< 2 with the reply "*", 1 without
    } casi[] = {{"c", 2}, {"f", 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.parola);
        paint_.clear();
        fs::remove(RispostaFile());
        AvviaConDati();
        Invia("vuxmervkqv0809\r\nn\r\n");
        AttendiPresa();
        Invia(std::string("vuxmervkqv0809\r\n") + c.parola + "\r\n");
        ASSERT_TRUE(Terminato());
        EXPECT_EQ(kolv_.exitCode(), 0);
        ATTENDI_UGUALE(paint_.count(), c.paint, Attesa);
        EXPECT_EQ(Leggi(RispostaFile()), Risposta(c.paint == 2 ? "*" : std::to_string(kolvHandle_)));
        EXPECT_FALSE(Leggi(dir_ / "KOLV.INI").empty());  // an orderly close writes the settings
        fs::remove(dir_ / "KOLV.INI");
    }
}

TEST_F(Ospite, DetachedProgramGoesOnAndTakesNoMoreCommands) {
    AvviaConDati();
    Invia("vuxmervkqv0809\r\nsg\r\n");
    AttendiPresa();
    // Now an ordinary program (showing its notice): a command file named as
    // before is left alone, whatever the host does.
    Invia("vuxmervkqv0809\r\nc\r\n");
    QTest::qWait(1500);
    EXPECT_TRUE(fs::exists(Comando()));
    EXPECT_EQ(kolv_.state(), QProcess::Running);
    EXPECT_TRUE(platform::IsWindowAlive(kolvHandle_));
    EXPECT_EQ(Leggi(RispostaFile()), Risposta(std::to_string(kolvHandle_)));
    EXPECT_EQ(paint_.count(), 1);
}

TEST_F(Ospite, BadCommandLaterIsAnsweredWithStarAndDeleted) {
    AvviaConDati();
    Invia("vuxmervkqv0809\r\nD\r\n");
    ATTENDI_UGUALE(paint_.count(), 2, Attesa);
    EXPECT_EQ(Leggi(RispostaFile()), Risposta("*"));
    EXPECT_FALSE(fs::exists(Comando()));
}

// A second program started on the link of a running one takes nothing and
// answers nothing (it says why and halts): the host goes on with the first,
// which takes the command that was waiting. The same when the second has
// another runtime folder (another session's environment), or reaches the
// host's folder by another path (a bind mount, where the system allows one).
TEST_F(Ospite, ASecondProgramOnTheSameLinkLeavesItAlone) {
    QTemporaryDir altraSessione;
    ASSERT_TRUE(altraSessione.isValid());
    // The bind mount is made in a mount namespace of the second program's own,
    // so nothing of the machine's changes and it goes with the program.
    const QString montata = altraSessione.filePath(QStringLiteral("montata"));
    ASSERT_TRUE(QDir().mkpath(montata));
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    const QStringList montaggio = {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                                   QStringLiteral("sh"), QStringLiteral("-c"),
                                   QStringLiteral("mount --bind \"$1\" \"$2\" && shift 2 && exec \"$@\""),
                                   QStringLiteral("sh"), QString::fromStdString(dir_.string()), montata};
    const bool montabile = ::geteuid() == 0 && !unshare.isEmpty() &&
                           QProcess::execute(unshare, montaggio + QStringList{QStringLiteral("true")}) == 0;
    enum Via { StessaSessione, AltroRuntime, Montaggio };
    std::vector<Via> vie{StessaSessione, AltroRuntime};
    if (montabile) vie.push_back(Montaggio);
    for (const Via via : vie) {
        SCOPED_TRACE(via == StessaSessione ? "same session"
                     : via == AltroRuntime ? "another runtime folder"
                                           : "the host's folder bind-mounted elsewhere");
        const QString cartellaRuntime = via == AltroRuntime ? altraSessione.path() : QString();
        paint_.clear();
        fs::remove(RispostaFile());
        AvviaConDati();
        // Hidden, the first takes a command only when the host announces it.
        Invia("vuxmervkqv0809\r\nn\r\n");
        AttendiPresa();
        QTest::qWait(500);  // the paints from before it hid have polled
        // A command the host wrote and has not yet announced.
        Scrivi(Comando(), "vuxmervkqv0809\r\nm\r\n");
        QProcessEnvironment env = kolv_.processEnvironment();
        if (!cartellaRuntime.isEmpty()) env.insert("XDG_RUNTIME_DIR", cartellaRuntime);
        QProcess secondo;
        if (via == Montaggio) env.insert("VUX_HOME", montata);
        secondo.setProcessEnvironment(env);
        if (via == Montaggio) {
            secondo.start(unshare, montaggio + QStringList{SUITE_BIN_DIR "/kolv", QString::fromStdString(base_)});
        } else {
            secondo.start(SUITE_BIN_DIR "/kolv", {QString::fromStdString(base_)});
        }
        ASSERT_TRUE(secondo.waitForStarted());
        QTest::qWait(2500);
        EXPECT_TRUE(fs::exists(Comando()));
        EXPECT_EQ(paint_.count(), 1);
        EXPECT_EQ(Leggi(RispostaFile()), Risposta(std::to_string(kolvHandle_)));
        ASSERT_TRUE(platform::PostPaintMessage(kolvHandle_));
        AttendiPresa();
        Invia("vuxmervkqv0809\r\nc\r\n");
        ASSERT_TRUE(Terminato());
        EXPECT_EQ(kolv_.exitCode(), 0);
        ATTENDI_UGUALE(paint_.count(), 2, Attesa);
        EXPECT_EQ(Leggi(RispostaFile()), Risposta("*"));
        // The second waits on its message (offscreen, nobody clicks) or has ended.
        if (secondo.state() != QProcess::NotRunning) {
            secondo.kill();
            secondo.waitForFinished();
        }
    }
}

// A host that takes no messages for longer than the program's looks for it
// (stopped, or its window busy) is still there: the program goes on with what
// was entered, and the change it tells meanwhile reaches the host with its
// paint once the host takes messages again.
TEST_F(Ospite, ProgramWaitsForAHostThatTakesNoMessages) {
    AvviaConDati();
    {
        const auto sordo = std::chrono::milliseconds(3 * kolv::CollegamentoKOLV::IntervalloControlloHostMs);
        suite::test::CodaPiena coda(ospite_->handle());
        ASSERT_TRUE(coda.piena());
        // No event loop here: the host's window stays deaf for three looks.
        std::this_thread::sleep_for(sordo);
        ASSERT_FALSE(kolv_.waitForFinished(100)) << "ended with code " << kolv_.exitCode();
        // A failed save: the data differ from what is stored, the host must hear "+".
        Invia("s", "cartella-che-non-esiste/x.JWX");
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // its paint waits 2 s at most
        ASSERT_FALSE(kolv_.waitForFinished(100)) << "ended with code " << kolv_.exitCode();
    }
    ATTENDI_UGUALE(paint_.count(), 2, Attesa);
    EXPECT_EQ(Leggi(RispostaFile()), Risposta("+"));
    Invia("vuxmervkqv0809\r\nc\r\n");
    ATTENDI_UGUALE(paint_.count(), 3, Attesa);
    EXPECT_EQ(Leggi(RispostaFile()), Risposta("*"));
    ASSERT_TRUE(Terminato());
    EXPECT_EQ(kolv_.exitCode(), 0);
}

// Nobody is left to command a program whose host is gone: it ends as at the
// host's "f", an orderly close that writes its settings.
TEST_F(Ospite, ProgramEndsWhenItsHostIsGone) {
    AvviaConDati();
    ospite_.reset();
    ASSERT_TRUE(Terminato());
    EXPECT_EQ(kolv_.exitCode(), 0);
    EXPECT_FALSE(Leggi(dir_ / "KOLV.INI").empty());
    EXPECT_EQ(Leggi(RispostaFile()), Risposta(std::to_string(kolvHandle_)));
}

TEST_F(Ospite, ProgramHaltsWhenTheHostIsGone) {
    AvviaConDati();
    ospite_.reset();
    ASSERT_FALSE(platform::IsWindowAlive(std::stoll(base_)));
    // The failed save would tell the host of a change: nobody is there to hear.
    Invia("s", "cartella-che-non-esiste/x.JWX");
    ASSERT_TRUE(Terminato());
    EXPECT_EQ(kolv_.exitCode(), 1);
    EXPECT_FALSE(platform::IsWindowAlive(kolvHandle_));
    EXPECT_FALSE(fs::exists(dir_ / "KOLV.INI"));  // halted without writing its settings
    EXPECT_EQ(Leggi(RispostaFile()), Risposta(std::to_string(kolvHandle_)));
}

}  // namespace
