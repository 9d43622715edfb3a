// The host link's files: command words, the "d" data, the answer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../foundation/Supporto.h"
#include "SupportoOspite.h"
#include "dorvan/core/FileVerifica.h"
#include "dorvan/input/OspiteDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"

namespace dorvan {
namespace {

using suite::RealeFile;
using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;
using suite::test::ScriviFile;
using test::FileDatiOspite;
using test::Righe;

class OspiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        v.NCombRare = 5;
        for (int i = 1; i <= 5; ++i) v.CombRare[i].Nome = "check R" + std::to_string(i);
    }
    /// The program as started by a host with the handle 1234.
    void InModoOspite() {
        p.stato.ModoOspite = true;
        p.stato.HandleChiamante = 1234;
        p.stato.BaseFileOspite = "1234I";
    }
    CartellaTemporanea cartella;
    ProgrammaDORVAN p;
    DatiVerifica& v = p.verifica;
};

TEST_F(OspiteTest, DataReplaceTheFirstCombinationsAndKeepTheRest) {
    ScriviFile("1234I.GU_", Righe(FileDatiOspite(4, 3)));
    ElaboraFileOspite(p, "1234I.GU_");
    EXPECT_EQ(p.stato.ComandoOspite, 0);
    EXPECT_FALSE(std::filesystem::exists("1234I.GU_"));
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "pilastro");
    EXPECT_EQ(v.TitoloVerifica, "Pilastro P1");
    EXPECT_EQ(v.ParametriGenerali.CodiceNorma, 2);
    EXPECT_EQ(v.NVerticiSez1, 4);
    EXPECT_EQ(v.NCombRare, 5);
    EXPECT_EQ(v.CombRare[3].Nome, "host R3");
    EXPECT_EQ(v.CombRare[4].Nome, "check R4");
    EXPECT_EQ(v.NCombSLU, 1);
    EXPECT_EQ(v.CombSLU[1].Vy, 600);

    // With the metre as length unit the host's 250 cm arrive as 2.5.
    suite::Impostazioni().FattoriUnita[suite::Lunghezza] = 0.01;
    ScalaDatiOspite(v);
    EXPECT_DOUBLE_EQ(v.XVerticiSez1[2], 2.5);
    EXPECT_DOUBLE_EQ(v.CombRare[1].Mx, 500);
    suite::Impostazioni().FattoriUnita[suite::Lunghezza] = 1;
}

TEST_F(OspiteTest, CommandWords) {
    struct Caso {
        std::vector<std::string> righe;
        int codice;
    } casi[] = {
        {{IntestazioneOspite, "c"}, 1},    {{IntestazioneOspite, "s", "nuovo"}, 2},
        {{IntestazioneOspite, "m"}, 3},    {{IntestazioneOspite, "n"}, 4},
        {{IntestazioneOspite, "f"}, 5},    {{IntestazioneOspite, "sg"}, 6},
        {{IntestazioneOspite, "wsi"}, 7},  {{IntestazioneOspite, "wsa"}, 8},
        {{IntestazioneOspite, "wsn"}, 9},  {{IntestazioneOspite, "x"}, -1},
        {{"vuxmervdvn0314", "c"}, -1},     {{IntestazioneOspite}, -1},
        {{IntestazioneOspite, "s"}, -1},   {{IntestazioneOspite, "d", "solo"}, -1},
    };
    for (const Caso& c : casi) {
        ScriviFile("9I.GU_", Righe(c.righe));
        suite::Condivisi().MessaggioCalcolo.clear();
        ElaboraFileOspite(p, "9I.GU_");
        EXPECT_EQ(p.stato.ComandoOspite, c.codice) << c.righe.back();
        EXPECT_FALSE(std::filesystem::exists("9I.GU_"));
        if (c.codice < 0) {
            EXPECT_EQ(suite::Condivisi().MessaggioCalcolo, "Errore di formato nel file 9I.GU_");
        }
        if (c.codice == 2) {
            EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "nuovo.DQY");
        }
    }
    ElaboraFileOspite(p, "assente.GU_");
    EXPECT_EQ(p.stato.ComandoOspite, -1);
    EXPECT_EQ(suite::Condivisi().MessaggioCalcolo, "Impossibile aprire il file assente.GU_");
}

TEST_F(OspiteTest, CountsBeyondTheDataModelAreFormatErrors) {
    ScriviFile("1I.GU_", Righe(FileDatiOspite(201, 1)));
    EXPECT_FALSE(LeggiDatiOspite(p, "1I.GU_", 2));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_LE(v.NVerticiSez1, MaxVertici);
    std::vector<std::string> r = FileDatiOspite(4, 0);
    r[r.size() - 5] = "501";  // rare count
    ScriviFile("1I.GU_", Righe(r));
    EXPECT_FALSE(LeggiDatiOspite(p, "1I.GU_", 2));
    EXPECT_EQ(v.NCombRare, 5);
    // Mode 1 reads the first three lines only.
    ScriviFile("1I.GU_", Righe({IntestazioneOspite, "d", "trave"}));
    EXPECT_TRUE(LeggiDatiOspite(p, "1I.GU_", 1));
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "trave");
}

TEST_F(OspiteTest, AnswerHasExactlyTwoLines) {
    ASSERT_TRUE(ScriviFileRisposta("1234I.SU_", IntestazioneOspite, "4711"));
    EXPECT_EQ(LeggiFile("1234I.SU_"), "vuxmervdvn0315\r\n4711\r\n");
    EXPECT_FALSE(ScriviFileRisposta("assente/1234I.SU_", IntestazioneOspite, "+"));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
}

/// A host that records the paint messages; `presente` false: no host window;
/// `occupato`: its window is there but takes no messages.
struct HostProva {
    bool presente = true;
    bool occupato = false;
    int pitture = 0;
    AmbienteOspite ambiente;
    HostProva() {
        ambiente.HandleFinestra = 4711;
        ambiente.FinestraEsiste = [this](long long h) { return presente && h == 1234; };
        ambiente.InviaPittura = [this](long long h) {
            ++pitture;
            return presente && !occupato && h == 1234;
        };
    }
};

TEST_F(OspiteTest, HostStartReadsTheCheckItsBackupAndTheDataThenAnswersTheHandle) {
    suite::test::MessaggiRegistrati messaggi;
    InModoOspite();
    DatiVerifica salvata;
    salvata.DescrizioneVerifica = "dal file";
    salvata.NArmatureA = 2;
    ASSERT_TRUE(ScriviFileVerifica(salvata, "pilastro.DQY"));
    salvata.NArmatureA = 3;  // the backup of an unsaved run wins
    ASSERT_TRUE(ScriviFileVerifica(salvata, "pilastro.DQYbkp"));
    ScriviFile("1234I.GU_", Righe(FileDatiOspite(4, 3)));
    HostProva host;
    ASSERT_TRUE(AvvioOspite(p, host.ambiente));
    EXPECT_EQ(LeggiFile("1234I.SU_"), "vuxmervdvn0315\r\n4711\r\n");
    EXPECT_EQ(host.pitture, 1);
    EXPECT_FALSE(std::filesystem::exists("1234I.GU_"));
    EXPECT_EQ(v.NArmatureA, 3);
    EXPECT_EQ(v.TitoloVerifica, "Pilastro P1");  // the host's data over the file's
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "pilastro.DQY");
    EXPECT_TRUE(messaggi.testi.empty());

    // A change answers "+"; with the host gone, 0086 003 once.
    SegnalaModificaOspite(p, host.ambiente);
    EXPECT_EQ(LeggiFile("1234I.SU_"), "vuxmervdvn0315\r\n+\r\n");
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
    host.presente = false;
    SegnalaModificaOspite(p, host.ambiente);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Errore interno 003");

    // Closing with unsaved data: the backup and "*".
    host.presente = true;
    std::filesystem::remove("pilastro.DQYbkp");
    ChiusuraOspite(p, host.ambiente);
    EXPECT_TRUE(std::filesystem::exists("pilastro.DQYbkp"));
    EXPECT_EQ(LeggiFile("1234I.SU_"), "vuxmervdvn0315\r\n*\r\n");
    std::filesystem::remove("pilastro.DQYbkp");
    p.stato.ChiusuraDaOspite = true;
    ChiusuraOspite(p, host.ambiente);
    EXPECT_FALSE(std::filesystem::exists("pilastro.DQYbkp"));
}

// A host that takes no messages for a while (busy, or stopped) is still there:
// a change told meanwhile is no error, its answer stays for the host to read,
// and its paint is sent again at each host check until the host takes it. Only
// a host window that is gone gives the internal error.
TEST_F(OspiteTest, AChangeToldToABusyHostWaitsForIt) {
    suite::test::MessaggiRegistrati messaggi;
    InModoOspite();
    HostProva host;
    host.occupato = true;
    SegnalaModificaOspite(p, host.ambiente);
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_EQ(LeggiFile("1234I.SU_"), "vuxmervdvn0315\r\n+\r\n");
    EXPECT_EQ(host.pitture, 1);
    EXPECT_EQ(p.stato.PitturaInAttesa, 1234);
    // A second change rides on the paint that waits.
    SegnalaModificaOspite(p, host.ambiente);
    EXPECT_EQ(host.pitture, 1);
    EXPECT_TRUE(messaggi.testi.empty());

    int ripetute = 0;
    host.ambiente.RipetiPittura = [&](long long h) {
        ++ripetute;
        return h == 1234 && !host.occupato;
    };
    RipetiPitturaOspite(p, host.ambiente);  // still busy: it waits on
    EXPECT_EQ(ripetute, 1);
    EXPECT_EQ(p.stato.PitturaInAttesa, 1234);
    host.occupato = false;
    RipetiPitturaOspite(p, host.ambiente);
    EXPECT_EQ(ripetute, 2);
    EXPECT_EQ(p.stato.PitturaInAttesa, 0);
    RipetiPitturaOspite(p, host.ambiente);  // nothing waits any more
    EXPECT_EQ(ripetute, 2);
    EXPECT_EQ(LeggiFile("1234I.SU_"), "vuxmervdvn0315\r\n+\r\n");

    // The next change is sent at once; with the host gone, the error.
    SegnalaModificaOspite(p, host.ambiente);
    EXPECT_EQ(host.pitture, 2);
    EXPECT_TRUE(messaggi.testi.empty());
    host.presente = false;
    SegnalaModificaOspite(p, host.ambiente);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Errore interno 003");
}

TEST_F(OspiteTest, HostStartFailures) {
    suite::test::MessaggiRegistrati messaggi;
    InModoOspite();
    suite::Impostazioni().TitoloApplicazione = "DORVAN - 9.4 - 02/2019";
    HostProva host;
    // No command file: "*", message 0233 with the open error, the end.
    EXPECT_FALSE(AvvioOspite(p, host.ambiente));
    EXPECT_EQ(LeggiFile("1234I.SU_"), "vuxmervdvn0315\r\n*\r\n");
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "DORVAN - 9.4 - 02/2019 - Errore di trasferimento dati:\nImpossibile aprire il file 1234I.GU_");
    // The host gone at start: the end without a word.
    messaggi.testi.clear();
    ScriviFile("1234I.GU_", Righe(FileDatiOspite(4, 1)));
    host.presente = false;
    EXPECT_FALSE(AvvioOspite(p, host.ambiente));
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_FALSE(std::filesystem::exists("1234I.GU_"));
}

// The check and backup that the command file names may be FIFOs (of anybody):
// they are tested without being opened, so the start never hangs on them.
TEST_F(OspiteTest, HostStartNeverHangsOnAFifoNamedByTheCommand) {
    suite::test::MessaggiRegistrati messaggi;
    InModoOspite();
    ASSERT_EQ(::mkfifo("pilastro.DQY", 0600), 0);
    ASSERT_EQ(::mkfifo("pilastro.DQYbkp", 0600), 0);
    ScriviFile("1234I.GU_", Righe(FileDatiOspite(4, 3)));
    HostProva host;
    ASSERT_TRUE(AvvioOspite(p, host.ambiente));  // before the mend: blocked for ever
    EXPECT_EQ(v.TitoloVerifica, "Pilastro P1");
    EXPECT_EQ(LeggiFile("1234I.SU_"), "vuxmervdvn0315\r\n4711\r\n");
}

// The host's command file is taken only from the running user: another user's
// is no command at a paint (removed, the program waits on) and unreadable at
// the start (answered "*").
TEST_F(OspiteTest, CommandFilesOfAnotherUserAreNeverObeyed) {
    suite::test::MessaggiRegistrati messaggi;
    InModoOspite();
    ScriviFile("1234I.GU_", "vuxmervdvn0315\r\nc\r\n");
    EXPECT_TRUE(ComandoOspiteInAttesa("1234I.GU_"));
    if (::chown("1234I.GU_", 12345, 12345) != 0) GTEST_SKIP() << "needs the right to give a file away";
    EXPECT_FALSE(ComandoOspiteInAttesa("1234I.GU_"));
    EXPECT_FALSE(std::filesystem::exists("1234I.GU_"));
    EXPECT_FALSE(ComandoOspiteInAttesa("1234I.GU_"));

    // Read all the same (a file that changed hands after the look): refused.
    ScriviFile("1234I.GU_", "vuxmervdvn0315\r\nc\r\n");
    ASSERT_EQ(::chown("1234I.GU_", 12345, 12345), 0);
    ElaboraFileOspite(p, "1234I.GU_");
    EXPECT_EQ(p.stato.ComandoOspite, -1);
    EXPECT_FALSE(std::filesystem::exists("1234I.GU_"));

    ScriviFile("1234I.GU_", Righe(FileDatiOspite(4, 3)));
    ASSERT_EQ(::chown("1234I.GU_", 12345, 12345), 0);
    HostProva host;
    EXPECT_FALSE(AvvioOspite(p, host.ambiente));
    EXPECT_NE(v.TitoloVerifica, "Pilastro P1");
    EXPECT_EQ(LeggiFile("1234I.SU_"), "vuxmervdvn0315\r\n*\r\n");
    EXPECT_FALSE(std::filesystem::exists("1234I.GU_"));
}

}  // namespace
}  // namespace dorvan
