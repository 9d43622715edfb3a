#include "kolv/project/KOLVProcCollegamento.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/GeneralProc.h"
#include "kolv/project/KOLVProcFileJWX.h"
#include "platform/Cartelle.h"
#include "foundation/Unita.h"
#include "kolv_project_helpers.h"

namespace kolv {
namespace {

namespace fs = std::filesystem;
using test::LeggiByte;
using test::ScriviByte;

constexpr long long Ospite = 1234;
constexpr long long Handle = 987654;

/// Records what the linked mode asks of the program.
class AmbienteProva : public AmbienteCollegamento {
public:
    bool FinestraEsiste(long long finestra) override {
        finestreChieste.push_back(finestra);
        return ospitePresente;
    }
    bool InviaPaint(long long finestra) override {
        paint.push_back(finestra);
        return paintAccettato;
    }
    void Termina() override { ++terminato; }
    bool LeggiProgettoJWX(const std::string& nomeFile) override {
        letti.push_back(nomeFile);
        return lettore ? lettore(nomeFile) : true;
    }
    bool ScriviProgettoKQV(const std::string& nomeFile) override {
        salvati.push_back(nomeFile);
        return salvataggioRiuscito;
    }
    void ControllaAppoggi() override { azioni.push_back("appoggi"); }
    void ResetDisposizioneTrefoli(int pref) override { trefoli.push_back(pref); }
    long long HandleFinestra() override { return handle; }
    void DatiRicevuti() override { azioni.push_back("dati"); }
    void AggiornaBarraStato() override { azioni.push_back("barra"); }
    void ChiudiFinestra() override { azioni.push_back("chiudi"); }
    void MostraFinestra() override { azioni.push_back("mostra"); }
    void NascondiFinestre() override { azioni.push_back("nascondi"); }
    void StatoFinestre(StatoFinestraOspite stato) override { azioni.push_back("stato" + std::to_string(stato)); }
    void Sganciata() override { azioni.push_back("sganciata"); }
    EsitoPrenotazione PrenotaCollegamento(const std::string& comando) override {
        prenotati.push_back(comando);
        return prenotazione;
    }

    bool ospitePresente = true;
    bool paintAccettato = true;
    bool salvataggioRiuscito = true;
    EsitoPrenotazione prenotazione = EsitoPrenotazione::Preso;
    std::vector<std::string> prenotati;
    long long handle = Handle;
    std::function<bool(const std::string&)> lettore;
    std::vector<long long> finestreChieste, paint;
    int terminato = 0;
    std::vector<std::string> letti, salvati, azioni;
    std::vector<int> trefoli;
};

/// A linked program in a scratch working folder, as started with "1234P".
class Collegamento : public ::testing::Test {
protected:
    void SetUp() override {
        test::ImpostazioniSuiteProva();
        precedente_ = fs::current_path();
        fs::current_path(cartella_.Percorso());
        programma_ = test::ProgrammaAvviato();
        StatoKOLV& s = programma_->stato;
        s.ModoCollegato = true;
        s.PrimoArgomento = "1234P";
        s.FinestraOspite = Ospite;
    }
    void TearDown() override { fs::current_path(precedente_); }

    void Comando(const std::string& righe) { ScriviByte("1234P.GU_", righe); }
    static std::string Risposta(const std::string& stato) { return "vuxmervkqv0809\r\n" + stato + "\r\n"; }
    std::string RispostaScritta() const { return LeggiByte("1234P.SU_"); }

    test::CartellaProva cartella_;
    fs::path precedente_;
    std::unique_ptr<ProgrammaKOLV> programma_;
    AmbienteProva ambiente_;
    test::RegistroMessaggi messaggi_;
};

TEST_F(Collegamento, DataHandshakeRepliesWithTheWindowHandleAndPaintsTheHost) {
    Comando("vuxmervkqv0809\r\nd\r\nTitolo\r\n");
    ambiente_.lettore = [this](const std::string& nome) {
        // The reader is given the whole command file, header and "d" included.
        EXPECT_EQ(LeggiByte(nome), "vuxmervkqv0809\r\nd\r\nTitolo\r\n");
        programma_->stato.NomeFileProgetto = "ponte.JWX";
        return true;
    };

    EXPECT_TRUE(StartLinked(*programma_, ambiente_));

    // ... under the name the program claimed it by.
    ASSERT_EQ(ambiente_.letti.size(), 1u);
    EXPECT_EQ(ambiente_.letti[0], platform::NomeTemporaneo("1234P.GU_"));
    EXPECT_FALSE(fs::exists(ambiente_.letti[0]));
    EXPECT_EQ(RispostaScritta(), Risposta(std::to_string(Handle)));
    EXPECT_EQ(ambiente_.paint, std::vector<long long>{Ospite});
    EXPECT_FALSE(fs::exists("1234P.GU_"));
    EXPECT_EQ(programma_->stato.CodiceOspite, RispostaConsegnata);
    EXPECT_EQ(programma_->stato.NomeFileProgetto, "ponte.JWX");
    EXPECT_EQ(ambiente_.terminato, 0);
    EXPECT_TRUE(messaggi_.testi.empty());
}

TEST_F(Collegamento, FirstCommandOtherThanDataEndsTheStartWith0337AndStar) {
    Comando("vuxmervkqv0809\r\nm\r\n");

    EXPECT_FALSE(StartLinked(*programma_, ambiente_));

    EXPECT_EQ(programma_->stato.CodiceOspite, RispostaConsegnata);
    EXPECT_EQ(RispostaScritta(), Risposta("*"));
    EXPECT_EQ(ambiente_.paint, std::vector<long long>{Ospite});
    EXPECT_EQ(messaggi_.bip, 1);
    ASSERT_EQ(messaggi_.testi.size(), 1u);
    EXPECT_EQ(messaggi_.testi[0], " - Errore di trasferimento dati a KOLV:\n");
    EXPECT_EQ(messaggi_.icone[0], suite::IconaMessaggio::Errore);
    EXPECT_EQ(ambiente_.terminato, 1);
    EXPECT_FALSE(fs::exists("1234P.GU_"));
    EXPECT_TRUE(ambiente_.letti.empty());
}

TEST_F(Collegamento, UnreadableDataAtStartShowTheReadersText) {
    Comando("vuxmervkqv0809\r\nd\r\n");
    ambiente_.lettore = [this](const std::string&) {
        programma_->stato.MessaggioCalcolo = "N. di prefabbricati troppo elevato (=11>10)";
        return false;
    };

    EXPECT_FALSE(StartLinked(*programma_, ambiente_));

    EXPECT_EQ(RispostaScritta(), Risposta("*"));
    ASSERT_EQ(messaggi_.testi.size(), 1u);
    EXPECT_EQ(messaggi_.testi[0],
              " - Errore di trasferimento dati a KOLV:\nN. di prefabbricati troppo elevato (=11>10)");
    EXPECT_EQ(ambiente_.terminato, 1);
    EXPECT_FALSE(fs::exists("1234P.GU_"));
}

TEST_F(Collegamento, HostGoneAtStartHaltsSilentlyWithoutReply) {
    Comando("vuxmervkqv0809\r\nd\r\n");
    ambiente_.ospitePresente = false;

    EXPECT_FALSE(StartLinked(*programma_, ambiente_));

    EXPECT_EQ(ambiente_.terminato, 1);
    EXPECT_FALSE(fs::exists("1234P.SU_"));
    EXPECT_TRUE(ambiente_.paint.empty());
    EXPECT_TRUE(messaggi_.testi.empty());
    EXPECT_EQ(messaggi_.bip, 0);
}

TEST_F(Collegamento, PaintRefusedAtStartHaltsSilently) {
    Comando("vuxmervkqv0809\r\nd\r\n");
    ambiente_.paintAccettato = false;

    EXPECT_FALSE(StartLinked(*programma_, ambiente_));

    EXPECT_EQ(ambiente_.terminato, 1);
    EXPECT_TRUE(messaggi_.testi.empty());
}

TEST_F(Collegamento, WindowWithoutHandleAtStartShows0338AndAnswersStar) {
    Comando("vuxmervkqv0809\r\nd\r\n");
    ambiente_.handle = 0;  // no socket could be opened for the main window

    EXPECT_FALSE(StartLinked(*programma_, ambiente_));

    EXPECT_EQ(RispostaScritta(), Risposta("*"));
    EXPECT_EQ(ambiente_.paint, std::vector<long long>{Ospite});
    ASSERT_EQ(messaggi_.testi.size(), 1u);
    EXPECT_EQ(messaggi_.testi[0], " - Errore di comunicazione con KOLV");
    EXPECT_EQ(ambiente_.terminato, 1);
}

TEST_F(Collegamento, UnwritableReplyAtStartShows0338) {
    Comando("vuxmervkqv0809\r\nd\r\n");
    fs::create_directory("1234P.SU_");  // nothing can replace a folder

    EXPECT_FALSE(StartLinked(*programma_, ambiente_));

    EXPECT_EQ(programma_->stato.CodiceOspite, RispostaNonScritta);
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(messaggi_.bip, 1);
    ASSERT_EQ(messaggi_.testi.size(), 1u);
    EXPECT_EQ(messaggi_.testi[0], " - Errore di comunicazione con KOLV");
    EXPECT_EQ(ambiente_.terminato, 1);
    EXPECT_TRUE(ambiente_.paint.empty());
}

TEST_F(Collegamento, CommandFileHeaderAndWordAreComparedExactly) {
    struct Caso {
        const char* nome;
        std::string file;
        int codice;
    };
    const std::vector<Caso> casi = {
        {"data", "vuxmervkqv0809\r\nd\r\n", ComandoDati},
        {"close", "vuxmervkqv0809\r\nc\r\n", ComandoChiudi},
        {"save", "vuxmervkqv0809\r\ns\r\nx.JWX\r\n", ComandoSalva},
        {"show", "vuxmervkqv0809\r\nm\r\n", ComandoMostra},
        {"hide", "vuxmervkqv0809\r\nn\r\n", ComandoNascondi},
        {"end", "vuxmervkqv0809\r\nf\r\n", ComandoFine},
        {"detach", "vuxmervkqv0809\r\nsg\r\n", ComandoSgancia},
        {"minimise", "vuxmervkqv0809\r\nwsi\r\n", ComandoMinimizza},
        {"maximise", "vuxmervkqv0809\r\nwsa\r\n", ComandoMassimizza},
        {"normal", "vuxmervkqv0809\r\nwsn\r\n", ComandoNormale},
        {"header in upper case", "VUXMERVKQV0809\r\nc\r\n", ComandoErrato},
        {"header with a trailing blank", "vuxmervkqv0809 \r\nc\r\n", ComandoErrato},
        {"other version", "vuxmervkqv0810\r\nc\r\n", ComandoErrato},
        {"bare line feeds", "vuxmervkqv0809\nc\n", ComandoErrato},
        {"word in upper case", "vuxmervkqv0809\r\nC\r\n", ComandoErrato},
        {"word with a blank", "vuxmervkqv0809\r\nc \r\n", ComandoErrato},
        {"unknown word", "vuxmervkqv0809\r\nx\r\n", ComandoErrato},
        {"save without name line", "vuxmervkqv0809\r\ns\r\n", ComandoErrato},
        {"header only", "vuxmervkqv0809\r\n", ComandoErrato},
        {"empty file", "", ComandoErrato},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Comando(c.file);
        EXPECT_EQ(LeggiModoHost(*programma_), c.codice);
        EXPECT_EQ(programma_->stato.CodiceOspite, c.codice);
    }
    fs::remove("1234P.GU_");
    EXPECT_EQ(LeggiModoHost(*programma_), ComandoErrato);
}

TEST_F(Collegamento, NotificationRepliesPlusAndHaltsOnlyWhenTheHostIsGone) {
    NotificaModificaHost(*programma_, ambiente_);
    EXPECT_EQ(RispostaScritta(), Risposta("+"));
    EXPECT_EQ(ambiente_.paint, std::vector<long long>{Ospite});
    EXPECT_EQ(ambiente_.terminato, 0);
    EXPECT_TRUE(programma_->stato.DatiSalvati);  // the host keeps the data

    fs::remove("1234P.SU_");
    fs::create_directory("1234P.SU_");
    NotificaModificaHost(*programma_, ambiente_);
    EXPECT_EQ(programma_->stato.CodiceOspite, RispostaNonScritta);
    EXPECT_EQ(ambiente_.terminato, 0);

    ambiente_.ospitePresente = false;
    NotificaModificaHost(*programma_, ambiente_);
    EXPECT_EQ(ambiente_.terminato, 1);
    EXPECT_TRUE(messaggi_.testi.empty());
}

TEST_F(Collegamento, NotificationOutsideLinkedModeOnlyMarksTheDataUnsaved) {
    programma_->stato.ModoCollegato = false;
    NotificaModificaHost(*programma_, ambiente_);
    EXPECT_FALSE(programma_->stato.DatiSalvati);
    EXPECT_FALSE(fs::exists("1234P.SU_"));
    EXPECT_TRUE(ambiente_.finestreChieste.empty());
}

TEST_F(Collegamento, ACommandWrittenWhileOneIsReadIsTakenAtTheNextPoll) {
    Comando("vuxmervkqv0809\r\nd\r\nTitolo\r\n");
    // The host writes its next command while the data are being read.
    ambiente_.lettore = [this](const std::string&) {
        Comando("vuxmervkqv0809\r\nm\r\n");
        return true;
    };
    PollHostCommand(*programma_, ambiente_);
    EXPECT_EQ(ambiente_.letti.size(), 1u);
    EXPECT_EQ(LeggiByte("1234P.GU_"), "vuxmervkqv0809\r\nm\r\n");
    ambiente_.azioni.clear();

    PollHostCommand(*programma_, ambiente_);
    EXPECT_EQ(ambiente_.azioni, std::vector<std::string>{"mostra"});
    EXPECT_FALSE(fs::exists("1234P.GU_"));
    for (const auto& e : fs::directory_iterator("."))
        EXPECT_EQ(e.path().filename().string().find(".~"), std::string::npos) << "left behind: " << e.path();
}

TEST_F(Collegamento, ACommandFileThatIsNotARegularFileIsABadCommand) {
    // A FIFO would hang the poll for ever and /dev/zero would be read without
    // end: both are refused at once as an unreadable command, and taken away.
    for (const char* caso : {"fifo", "zero"}) {
        SCOPED_TRACE(caso);
        if (std::string(caso) == "fifo") {
            ASSERT_EQ(::mkfifo("1234P.GU_", 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", "1234P.GU_");
        }
        messaggi_.testi.clear();
        ambiente_.terminato = 0;
        PollHostCommand(*programma_, ambiente_);
        EXPECT_EQ(ambiente_.terminato, 1);
        EXPECT_EQ(messaggi_.testi.size(), 1u);
        EXPECT_TRUE(ambiente_.letti.empty());
        EXPECT_FALSE(fs::exists(fs::symlink_status("1234P.GU_")));
    }
    // The project reader refuses them the same way.
    ASSERT_EQ(::mkfifo("fifo.JWX", 0600), 0);
    fs::create_symlink("/dev/zero", "zero.JWX");
    for (const char* nome : {"fifo.JWX", "zero.JWX"}) {
        EXPECT_FALSE(LeggiProgettoJWX(*programma_, nome)) << nome;
        EXPECT_EQ(programma_->stato.MessaggioCalcolo, std::string("Impossibile aprire il file ") + nome);
    }
}

// A command file another user left in a shared working folder is never obeyed:
// at a poll it is no command at all (removed, and the program waits on for its
// host); at the start it is as unreadable as a missing one.
TEST_F(Collegamento, CommandFilesOfAnotherUserAreNeverObeyed) {
    Comando("vuxmervkqv0809\r\nc\r\n");
    if (::chown("1234P.GU_", 12345, 12345) != 0) GTEST_SKIP() << "needs the right to give a file away";
    PollHostCommand(*programma_, ambiente_);
    EXPECT_FALSE(fs::exists("1234P.GU_"));
    EXPECT_TRUE(ambiente_.azioni.empty());
    EXPECT_EQ(ambiente_.terminato, 0);
    EXPECT_FALSE(programma_->stato.ChiusuraConsentita);
    EXPECT_FALSE(fs::exists("1234P.SU_"));
    EXPECT_TRUE(messaggi_.testi.empty());

    // The data of the start, given away: refused when opened, never read as data.
    Comando("vuxmervkqv0809\r\nd\r\nTitolo\r\n");
    ASSERT_EQ(::chown("1234P.GU_", 12345, 12345), 0);
    EXPECT_FALSE(StartLinked(*programma_, ambiente_));
    EXPECT_TRUE(ambiente_.letti.empty());
    EXPECT_EQ(ambiente_.terminato, 1);
    EXPECT_EQ(RispostaScritta(), Risposta("*"));
    EXPECT_FALSE(fs::exists("1234P.GU_"));
    ASSERT_EQ(messaggi_.testi.size(), 1u);
    EXPECT_EQ(messaggi_.testi[0], " - Errore di trasferimento dati a KOLV:\n");
}

// A second program started on a link that another one holds leaves the host's
// files alone: no command taken, no answer; it says why and halts. So does a
// program that finds no private place to claim the link in: unclaimed, it
// could not keep a second one off.
TEST_F(Collegamento, AProgramThatCannotHoldTheLinkRefusesIt) {
    const std::pair<EsitoPrenotazione, const char*> casi[] = {
        {EsitoPrenotazione::Occupato, "un altro KOLV è già collegato a questo programma"},
        {EsitoPrenotazione::Impossibile,
         "impossibile riservare il collegamento: né la cartella personale né la cartella di esecuzione "
         "appartengono a questo utente"},
    };
    for (const auto& [esito, perche] : casi) {
        SCOPED_TRACE(perche);
        Comando("vuxmervkqv0809\r\nd\r\nTitolo\r\n");
        ambiente_.prenotazione = esito;
        ambiente_.prenotati.clear();
        ambiente_.terminato = 0;
        messaggi_.testi.clear();
        EXPECT_FALSE(StartLinked(*programma_, ambiente_));
        EXPECT_EQ(ambiente_.prenotati, std::vector<std::string>{"1234P.GU_"});
        EXPECT_EQ(ambiente_.terminato, 1);
        EXPECT_TRUE(ambiente_.letti.empty());
        EXPECT_TRUE(ambiente_.paint.empty());
        EXPECT_EQ(LeggiByte("1234P.GU_"), "vuxmervkqv0809\r\nd\r\nTitolo\r\n");
        EXPECT_FALSE(fs::exists("1234P.SU_"));
        ASSERT_EQ(messaggi_.testi.size(), 1u);
        EXPECT_EQ(messaggi_.testi[0], std::string(" - Errore di comunicazione con KOLV:\n1234P.GU_: ") + perche);
    }
    // Both reasons are numbered texts: in another language the whole message
    // is the translation's.
    auto& tabella = suite::Impostazioni().TabellaTraduzione;
    tabella.assign(1597, "");
    tabella[338] = "Communication error with KOLV";
    tabella[1595] = "another KOLV is linked";
    tabella[1596] = "no private place for the link";
    const std::pair<EsitoPrenotazione, const char*> tradotti[] = {
        {EsitoPrenotazione::Occupato, "another KOLV is linked"},
        {EsitoPrenotazione::Impossibile, "no private place for the link"},
    };
    for (const auto& [esito, perche] : tradotti) {
        SCOPED_TRACE(perche);
        Comando("vuxmervkqv0809\r\nd\r\nTitolo\r\n");
        ambiente_.prenotazione = esito;
        messaggi_.testi.clear();
        EXPECT_FALSE(StartLinked(*programma_, ambiente_));
        ASSERT_EQ(messaggi_.testi.size(), 1u);
        EXPECT_EQ(messaggi_.testi[0], std::string(" - Communication error with KOLV:\n1234P.GU_: ") + perche);
    }
    tabella.clear();
}

// A host that is gone closes its linked program as its "f" would: an orderly
// close, no answer; a detached (ordinary) program is not its to close.
TEST_F(Collegamento, AGoneHostClosesItsLinkedProgramAsItsEndCommandWould) {
    HostAssente(*programma_, ambiente_);
    EXPECT_EQ(ambiente_.azioni, std::vector<std::string>{"chiudi"});
    EXPECT_TRUE(programma_->stato.ChiusuraConsentita);
    EXPECT_EQ(ambiente_.terminato, 0);
    EXPECT_FALSE(fs::exists("1234P.SU_"));

    ambiente_.azioni.clear();
    programma_->stato.ModoCollegato = false;
    programma_->stato.ChiusuraConsentita = false;
    HostAssente(*programma_, ambiente_);
    EXPECT_TRUE(ambiente_.azioni.empty());
    EXPECT_FALSE(programma_->stato.ChiusuraConsentita);
}

TEST_F(Collegamento, PollWithoutCommandFileDoesNothing) {
    PollHostCommand(*programma_, ambiente_);
    EXPECT_TRUE(ambiente_.azioni.empty());
    EXPECT_FALSE(fs::exists("1234P.SU_"));
}

TEST_F(Collegamento, AnOrdinaryProgramNeverTakesACommandFile) {
    StatoKOLV& s = programma_->stato;
    s.ModoCollegato = false;
    s.PrimoArgomento = "job.JWX";
    s.FinestraOspite = 0;
    ScriviByte("job.JWX.GU_", "vuxmervkqv0809\r\nc\r\n");

    PollHostCommand(*programma_, ambiente_);

    EXPECT_TRUE(fs::exists("job.JWX.GU_"));
    EXPECT_TRUE(ambiente_.azioni.empty());
    EXPECT_FALSE(s.ChiusuraConsentita);
}

TEST_F(Collegamento, CloseRepliesStarThenClosesAndEndCloseSilently) {
    Comando("vuxmervkqv0809\r\nc\r\n");
    PollHostCommand(*programma_, ambiente_);
    EXPECT_EQ(RispostaScritta(), Risposta("*"));
    EXPECT_TRUE(programma_->stato.ChiusuraConsentita);
    EXPECT_EQ(ambiente_.azioni, std::vector<std::string>{"chiudi"});
    EXPECT_FALSE(fs::exists("1234P.GU_"));

    fs::remove("1234P.SU_");
    programma_->stato.ChiusuraConsentita = false;
    ambiente_.azioni.clear();
    Comando("vuxmervkqv0809\r\nf\r\n");
    PollHostCommand(*programma_, ambiente_);
    EXPECT_FALSE(fs::exists("1234P.SU_"));
    EXPECT_TRUE(programma_->stato.ChiusuraConsentita);
    EXPECT_EQ(ambiente_.azioni, std::vector<std::string>{"chiudi"});
}

TEST_F(Collegamento, WindowCommandsReachTheWindowsWithoutReply) {
    const std::vector<std::pair<std::string, std::string>> casi = {
        {"m", "mostra"}, {"n", "nascondi"}, {"wsi", "stato1"}, {"wsa", "stato2"}, {"wsn", "stato0"}};
    for (const auto& [parola, azione] : casi) {
        SCOPED_TRACE(parola);
        ambiente_.azioni.clear();
        Comando("vuxmervkqv0809\r\n" + parola + "\r\n");
        PollHostCommand(*programma_, ambiente_);
        EXPECT_EQ(ambiente_.azioni, std::vector<std::string>{azione});
        EXPECT_FALSE(fs::exists("1234P.GU_"));
    }
    EXPECT_FALSE(fs::exists("1234P.SU_"));
    EXPECT_TRUE(programma_->stato.ModoCollegato);
}

TEST_F(Collegamento, SaveWritesTheCompanionFileUnderTheHostsName) {
    struct Caso {
        const char* nome;
        std::string riga;
        std::string compagno;
    };
    const std::vector<Caso> casi = {{"named", "C:\\lavori\\ponte.JWX", "C:\\lavori\\ponte.JWX.KQV"},
                                    {"empty name line", "", ".KQV"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ambiente_.salvati.clear();
        ambiente_.azioni.clear();
        Comando("vuxmervkqv0809\r\ns\r\n" + c.riga + "\r\n");
        PollHostCommand(*programma_, ambiente_);
        EXPECT_EQ(programma_->stato.NomeFileProgetto, c.riga);
        EXPECT_EQ(ambiente_.salvati, std::vector<std::string>{c.compagno});
        EXPECT_EQ(ambiente_.azioni, std::vector<std::string>{"barra"});
        EXPECT_FALSE(fs::exists("1234P.SU_"));  // a good save needs no answer
    }
}

TEST_F(Collegamento, FailedSaveAnswersPlus) {
    ambiente_.salvataggioRiuscito = false;
    Comando("vuxmervkqv0809\r\ns\r\nponte.JWX\r\n");
    PollHostCommand(*programma_, ambiente_);
    EXPECT_EQ(RispostaScritta(), Risposta("+"));
    EXPECT_EQ(ambiente_.paint, std::vector<long long>{Ospite});
    EXPECT_EQ(ambiente_.terminato, 0);
}

TEST_F(Collegamento, DetachRenamesTheProjectAndLeavesLinkedMode) {
    struct Caso {
        std::string nome;
        std::string atteso;
    };
    const std::vector<Caso> casi = {{"job.GU_", "job.JWX"}, {"ab", "JWX"}, {"", "JWX"}, {"abc", "JWX"}};
    for (const Caso& c : casi) EXPECT_EQ(DetachedProjectName(c.nome), c.atteso) << c.nome;

    programma_->stato.NomeFileProgetto = "job.GU_";
    programma_->stato.DatiSalvati = true;
    programma_->progetto.SollecitazioniEsterne = true;
    Comando("vuxmervkqv0809\r\nsg\r\n");

    PollHostCommand(*programma_, ambiente_);

    const StatoKOLV& s = programma_->stato;
    EXPECT_FALSE(s.ModoCollegato);
    EXPECT_EQ(s.PrimoArgomento, "");
    EXPECT_EQ(s.FinestraOspite, 0);
    EXPECT_TRUE(s.ChiusuraConsentita);
    EXPECT_FALSE(s.DatiSalvati);
    EXPECT_FALSE(programma_->progetto.SollecitazioniEsterne);
    EXPECT_EQ(s.NomeFileProgetto, "job.JWX");
    EXPECT_EQ(ambiente_.azioni, (std::vector<std::string>{"sganciata", "barra"}));
    EXPECT_FALSE(fs::exists("1234P.SU_"));
    ASSERT_EQ(messaggi_.testi.size(), 1u);
    EXPECT_EQ(messaggi_.icone[0], suite::IconaMessaggio::Domanda);
    EXPECT_EQ(messaggi_.testi[0], "KOLV : preprocessore sganciato (handle 987654)\n"
                                  "Geometria trave e sollecitazioni possono essere modificati.\n"
                                  "I dati andranno salvati espressamente da KOLV");

    // Detached, the program takes no command, not even from a file named ".GU_".
    ambiente_.azioni.clear();
    ScriviByte(".GU_", "vuxmervkqv0809\r\nc\r\n");
    PollHostCommand(*programma_, ambiente_);
    EXPECT_TRUE(fs::exists(".GU_"));
    EXPECT_TRUE(ambiente_.azioni.empty());
}

TEST_F(Collegamento, BadCommandLaterRepliesStarShows0468HaltsAndIsDeleted) {
    programma_->stato.MessaggioCalcolo.clear();
    Comando("vuxmervkqv0809 \r\nc\r\n");

    PollHostCommand(*programma_, ambiente_);

    EXPECT_EQ(RispostaScritta(), Risposta("*"));
    EXPECT_FALSE(fs::exists("1234P.GU_"));
    EXPECT_EQ(messaggi_.bip, 1);
    ASSERT_EQ(messaggi_.testi.size(), 1u);
    EXPECT_EQ(messaggi_.testi[0], "KOLV - Errore aggiornamento KOLV:\n");
    EXPECT_EQ(ambiente_.terminato, 1);
    EXPECT_TRUE(ambiente_.azioni.empty());
}

/// Two beams; the cross-section view holds user lines on both.
class DatiOspite : public Collegamento {
protected:
    void SetUp() override {
        Collegamento::SetUp();
        ProgettoKOLV& p = programma_->progetto;
        p.NPref = 2;
        p.NomePref[1] = "T1";
        p.NomePref[2] = "T2";
        ListaQuoteUtente& q = p.QuoteUtente[2];
        q.N = 4;
        const int elementi[] = {0, 1, 2, 1, 2};
        for (int k = 1; k <= 4; ++k) {
            q.Quote[k].Ends[0] = {k == 3 ? 5 : 1, elementi[k], 1, k};
            q.Quote[k].Text = "u" + std::to_string(k);
        }
        p.MascheraTrefoliPref[1].NLivelliMaschera = 7;
        p.MascheraTrefoliPref[2].NLivelliMaschera = 7;
        Comando("vuxmervkqv0809\r\nd\r\n");
    }

    /// Main data as the host sends them: beam 2 replaced by "T2bis" with two
    /// segments of one and two dimension lines.
    bool Ricevi(const std::string& nomeSecondaTrave, int nPref) {
        ProgettoKOLV& p = programma_->progetto;
        p.NPref = nPref;
        p.NomePref[2] = nomeSecondaTrave;
        p.NTrattiPref[2] = 2;
        p.ListeTrattoPref[2][1].N = 1;
        p.ListeTrattoPref[2][1].Quote[1] = {3, 4, 1, 12.5};
        p.ListeTrattoPref[2][2].N = 2;
        p.ListeTrattoPref[2][2].Quote[1] = {1, 2, 0, 20};
        p.ListeTrattoPref[2][2].Quote[2] = {5, 6, 2, -30};
        for (int i = 1; i <= MaxPref; ++i) p.MascheraTrefoliJWX[i].NLivelliMaschera = 3;
        p.NAppoggi = 2;
        p.XAppoggio[2] = 2500;  // base units: cm
        return true;
    }
};

TEST_F(DatiOspite, ReplacedBeamGetsTemplateDimensionLinesAndStrandsRebuilt) {
    test::UnitaCorrenti("m", "kN", "deg");
    ambiente_.lettore = [this](const std::string&) { return Ricevi("T2bis", 2); };

    PollHostCommand(*programma_, ambiente_);

    const ProgettoKOLV& p = programma_->progetto;
    EXPECT_DOUBLE_EQ(p.XAppoggio[2], 25.0);  // brought to the current units
    EXPECT_EQ(ambiente_.azioni, (std::vector<std::string>{"appoggi", "dati"}));
    EXPECT_EQ(ambiente_.trefoli, std::vector<int>{2});
    EXPECT_EQ(p.MascheraTrefoliPref[1].NLivelliMaschera, 7);
    EXPECT_EQ(p.MascheraTrefoliPref[2].NLivelliMaschera, 3);

    const ListaQuoteUtente& q = p.QuoteUtente[2];
    ASSERT_EQ(q.N, 5);
    // The lines of beam 1 stay, in order; those of beam 2 (any kind) are gone.
    EXPECT_EQ(q.Quote[1].Text, "u1");
    EXPECT_EQ(q.Quote[2].Text, "u3");
    const struct {
        int tratto, v1, v2, modo;
        double distanza;
    } attese[] = {{1, 3, 4, 1, 0.125}, {2, 1, 2, 0, 0.20}, {2, 5, 6, 2, -0.30}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const QuotaUtente& u = q.Quote[3 + k];
        EXPECT_EQ(u.Ends[0], (EstremoQuota{1, 2, attese[k].tratto, attese[k].v1}));
        EXPECT_EQ(u.Ends[1], (EstremoQuota{1, 2, attese[k].tratto, attese[k].v2}));
        EXPECT_EQ(u.Mode, attese[k].modo);
        EXPECT_NEAR(u.Offset, attese[k].distanza, 1e-12);
        EXPECT_EQ(u.Text, "");
    }
    EXPECT_EQ(q.Quote[6], QuotaUtente{});
    EXPECT_FALSE(fs::exists("1234P.SU_"));  // new data need no answer
}

TEST_F(DatiOspite, SameNamesKeepTemplatesDimensionLinesAndStrands) {
    const ListaQuoteUtente prima = programma_->progetto.QuoteUtente[2];
    ambiente_.lettore = [this](const std::string&) { return Ricevi("T2", 2); };

    PollHostCommand(*programma_, ambiente_);

    EXPECT_EQ(programma_->progetto.QuoteUtente[2], prima);
    EXPECT_EQ(programma_->progetto.MascheraTrefoliPref[2].NLivelliMaschera, 7);
    EXPECT_TRUE(ambiente_.trefoli.empty());
}

TEST_F(DatiOspite, AddedBeamCountsAsReplacedEvenWithAnEmptyName) {
    ambiente_.lettore = [this](const std::string&) {
        Ricevi("T2", 3);
        programma_->progetto.NomePref[3] = "";
        return true;
    };

    PollHostCommand(*programma_, ambiente_);

    EXPECT_EQ(ambiente_.trefoli, std::vector<int>{3});
    EXPECT_EQ(programma_->progetto.MascheraTrefoliPref[3].NLivelliMaschera, 3);
}

TEST_F(DatiOspite, RebuiltDimensionLinesStopAtTheListsLimit) {
    ProgettoKOLV& p = programma_->progetto;
    ListaQuoteUtente& q = p.QuoteUtente[2];
    q.N = MaxQuoteUtente - 1;
    for (int k = 1; k <= q.N; ++k) q.Quote[k].Ends[0].Element = 1;
    ambiente_.lettore = [this](const std::string&) { return Ricevi("nuova", 2); };

    PollHostCommand(*programma_, ambiente_);

    EXPECT_EQ(q.N, MaxQuoteUtente);
    EXPECT_EQ(q.Quote[MaxQuoteUtente].Ends[0], (EstremoQuota{1, 2, 1, 3}));
}

TEST_F(DatiOspite, UnreadableDataLaterEndTheProgram) {
    ambiente_.lettore = [](const std::string&) { return false; };
    programma_->stato.MessaggioCalcolo = "Impossibile aprire il file 1234P.GU_";

    PollHostCommand(*programma_, ambiente_);

    EXPECT_EQ(RispostaScritta(), Risposta("*"));
    ASSERT_EQ(messaggi_.testi.size(), 1u);
    EXPECT_EQ(messaggi_.testi[0], "KOLV - Errore aggiornamento KOLV:\nImpossibile aprire il file 1234P.GU_");
    EXPECT_EQ(ambiente_.terminato, 1);
    EXPECT_TRUE(ambiente_.trefoli.empty());
    EXPECT_FALSE(fs::exists("1234P.GU_"));
}

}  // namespace
}  // namespace kolv
