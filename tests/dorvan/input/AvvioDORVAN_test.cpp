// The start of the section-check program: command line, settings, check file,
// and the close question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../foundation/Supporto.h"
#include "dorvan/core/FileVerifica.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "tests/support/AltraCopia.h"

namespace dorvan {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::MessaggiRegistrati;

TEST(LeggiArgomenti, ModesFromTheFirstArgument) {
    struct Caso {
        std::vector<std::string> argomenti;
        bool fdt, ospite, modulo;
        long long handle;
        std::string primo;
    } casi[] = {
        {{"dorvan"}, false, false, false, 0, ""},
        {{"dorvan", "FDT"}, true, false, false, 0, ""},
        {{"dorvan", "job.DQY"}, false, false, false, 0, "job.DQY"},
        {{"dorvan", "job.DQY", "FDT"}, true, false, false, 0, "job.DQY"},
        {{"dorvan", "1234I"}, false, true, false, 1234, "1234I"},
        {{"dorvan", "5678D"}, false, false, true, 5678, "5678D"},
        {{"dorvan", "12a3I"}, false, false, false, 0, "12a3I"},
        {{"dorvan", "I"}, false, false, false, 0, "I"},
        {{"dorvan", "12345"}, false, false, false, 0, "12345"},
        {{"dorvan", "DORVAN.GU_"}, false, false, false, 0, "DORVAN.GU_"},
    };
    for (const Caso& c : casi) {
        const ArgomentiDORVAN a = LeggiArgomenti(c.argomenti);
        // The first row holds only the program name, so index 1 exists only when the size is above
        // 1.
        const std::string nome = c.argomenti.size() > 1 ? c.argomenti[1] : "none";
        EXPECT_EQ(a.MostraIdTesti, c.fdt) << nome;
        EXPECT_EQ(a.ModoOspite, c.ospite) << nome;
        EXPECT_EQ(a.ModoModulo, c.modulo) << nome;
        EXPECT_EQ(a.HandleChiamante, c.handle) << nome;
        EXPECT_EQ(a.PrimoArgomento, c.primo) << nome;
    }
}

// The members are built before SetUp runs, so the scratch folder and the message recorder are in
// place when the check files are written.
class AvvioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings are shared by the whole process, so they are reset on both sides of a test;
        // otherwise the text-id mode set by an FDT start could reach the next one.
        suite::test::AzzeraImpostazioni();
        // A small check to open, written in base units.
        auto p = std::make_unique<ProgrammaDORVAN>();
        ImpostaListeMateriali(p->materiali, p->preferenze);
        InizializzaVerifica(*p);
        p->verifica.TitoloVerifica = "Trave";
        p->verifica.NVerticiSez1 = 3;
        // CheckComesInTheCurrentUnits looks for this 40 after reading the check back.
        p->verifica.XVerticiSez1[2] = 40;
        // The same check goes out under both names, so tests can tell them apart only by what the
        // start does with the name. A failed write here stops the test body from running.
        ASSERT_TRUE(ScriviFileVerifica(p->verifica, "job.DQY"));
        ASSERT_TRUE(ScriviFileVerifica(p->verifica, "DORVAN.GU_"));
    }
    void TearDown() override { suite::test::AzzeraImpostazioni(); }
    CartellaTemporanea cartella;
    MessaggiRegistrati messaggi;
};

TEST_F(AvvioTest, CommandLineOpensWhatItNames) {
    struct Caso {
        std::vector<std::string> argomenti;
        std::string titolo, nomeFile, messaggio;
        bool fdt;
    } casi[] = {
        {{"dorvan", "FDT"}, "", "", "", true},
        {{"dorvan", "job.DQY"}, "Trave", "job.DQY", "", false},
        {{"dorvan", "DORVAN.GU_"}, "Trave", "", "", false},
        {{"dorvan", "12345"}, "", "", "Impossibile aprire il file 12345", false},
    };
    // Only the program object and the messages are renewed for each case. The shared settings
    // carry over, so the second case also checks that MostraIdTesti returns to false, and the
    // third that "job.DQY" is cleared from the project name.
    for (const Caso& c : casi) {
        messaggi.testi.clear();
        auto p = std::make_unique<ProgrammaDORVAN>();
        // The start succeeds even for "12345", which cannot be opened: the failure shows only as a
        // message.
        ASSERT_TRUE(AvvioDatiDORVAN(*p, c.argomenti));
        // The scratch folder has no "vux.ini": its message is the suite's business.
        std::erase_if(messaggi.testi, [](const std::string& t) { return t.find("VUX.INI") != std::string::npos; });
        EXPECT_EQ(p->verifica.TitoloVerifica, c.titolo) << c.argomenti.back();
        EXPECT_EQ(suite::Condivisi().NomeFileProgetto, c.nomeFile) << c.argomenti.back();
        EXPECT_EQ(suite::Impostazioni().MostraIdTesti, c.fdt);
        EXPECT_EQ(suite::Impostazioni().TitoloApplicazione, "DORVAN - 9.4 - 02/2019");
        // The class list must be full in every case, including those where no check is opened.
        EXPECT_EQ(p->materiali.ListaCls.N, 17);
        if (c.messaggio.empty()) {
            EXPECT_TRUE(messaggi.testi.empty()) << c.argomenti.back() << (messaggi.testi.empty() ? "" : messaggi.testi[0]);
        } else {
            ASSERT_EQ(messaggi.testi.size(), 1u);
            // In text-id mode the id shows too; here the plain text.
            EXPECT_EQ(messaggi.testi[0], c.messaggio);
        }
    }
}

// What the start read is the program's own: a save asks nothing until
// another copy writes the file.
TEST_F(AvvioTest, CheckOnTheCommandLineIsRememberedAsRead) {
    auto p = std::make_unique<ProgrammaDORVAN>();
    ASSERT_TRUE(AvvioDatiDORVAN(*p, {"dorvan", "job.DQY"}));
    const std::string file = suite::Condivisi().NomeFileProgetto;
    ASSERT_TRUE(file.ends_with("job.DQY"));
    // A reference, so the second query below consults the live record and not a copy taken before
    // the file changed.
    const suite::ProjectFilesSeen& visti = suite::Condivisi().SeenProjectFiles;
    EXPECT_TRUE(visti.ChangedElsewhere({file}).empty());
    suite::test::CambiaComeAltraCopia(file);
    EXPECT_EQ(visti.ChangedElsewhere({file}), std::vector<std::string>{file});
}

TEST_F(AvvioTest, CheckComesInTheCurrentUnits) {
    suite::Impostazioni();
    // A metre alternative in "vux.ini" is not at hand here: the factors of the
    // base units leave the check as read, and the hand-off mode reads the file.
    auto p = std::make_unique<ProgrammaDORVAN>();
    // "4321D" carries a handle and names no file, so the project name must stay empty although the
    // check is read.
    ASSERT_TRUE(AvvioDatiDORVAN(*p, {"dorvan", "4321D"}));
    EXPECT_TRUE(p->stato.ModoModulo);
    EXPECT_EQ(p->stato.HandleChiamante, 4321);
    EXPECT_EQ(p->verifica.XVerticiSez1[2], 40);
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "");
}

TEST_F(AvvioTest, HostStartCanEndTheProgram) {
    auto p = std::make_unique<ProgrammaDORVAN>();
    ServiziAvvioDORVAN servizi;
    int chiamate = 0;
    // Returning the comparison makes a true start prove that BaseFileOspite was already filled in
    // when the callback ran.
    servizi.AvvioOspite = [&chiamate](ProgrammaDORVAN& programma) {
        ++chiamate;
        return programma.stato.BaseFileOspite == "99I";
    };
    EXPECT_TRUE(AvvioDatiDORVAN(*p, {"dorvan", "99I"}, servizi));
    EXPECT_TRUE(p->stato.ModoOspite);
    // This replacement does not count its calls, so the final count of 1 belongs to the first
    // start alone. Its false becomes the result of the start.
    servizi.AvvioOspite = [](ProgrammaDORVAN&) { return false; };
    EXPECT_FALSE(AvvioDatiDORVAN(*p, {"dorvan", "99I"}, servizi));
    EXPECT_EQ(chiamate, 1);
}

TEST(ConfermaDatiNonSalvatiDORVAN, AsksWithTheProgramsOwnTexts) {
    MessaggiRegistrati messaggi;
    // With the data already saved the answer is true at once and no message appears.
    EXPECT_TRUE(ConfermaDatiNonSalvati(true));
    EXPECT_TRUE(messaggi.testi.empty());
    // The recorder's reply must be set before the call that asks the question.
    messaggi.risposta = suite::PulsanteAnnulla;
    EXPECT_FALSE(ConfermaDatiNonSalvati(false));
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0],
              "ATTENZIONE: i dati in memoria non sono stati salvati sul disco dopo le ultime modifiche.\n"
              "Se confermate la scelta con OK, le ultime modifiche andranno perse.");
    // The beep comes ahead of the message box in the recorded events.
    EXPECT_EQ(messaggi.eventi.front(), "<bip>");
    EXPECT_EQ(messaggi.pulsanti[0], suite::PulsanteOK | suite::PulsanteAnnulla);
    // Cancel is the default button, so confirming without choosing keeps the unsaved data.
    EXPECT_EQ(messaggi.predefiniti[0], suite::PulsanteAnnulla);
    EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Avviso);
    messaggi.risposta = suite::PulsanteOK;
    EXPECT_TRUE(ConfermaDatiNonSalvati(false));
}

}  // namespace
}  // namespace dorvan
