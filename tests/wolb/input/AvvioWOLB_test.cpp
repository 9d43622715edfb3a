// The data steps of the slab program's start, without a window: a new project
// or the one named on the command line, and the window's hooks called in
// their place among the steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "tests/support/AltraCopia.h"
#include "tests/wolb/core/wolb_core_helpers.h"
#include "wolb/input/AvvioWOLB.h"

namespace wolb {
namespace {

using test::CartellaProva;
using test::RegistroMessaggi;

/// The start in an empty working folder, its hooks recorded in the order called.
class Avvio : public ::testing::Test {
protected:
    void SetUp() override {
        vecchia = std::filesystem::current_path();
        std::filesystem::current_path(lavoro.Percorso());
        test::ImpostazioniSuiteProva();
        suite::Condivisi().NomeFileProgetto = "precedente.WLB";
        hooks.LoadTranslations = [this](const std::string& lingua) { chiamate.push_back("lingua " + lingua); };
        hooks.BuildModelEdges = [this] { chiamate.push_back("lati"); };
        hooks.ZoomToExtents = [this] {
            chiamate.push_back("zoom");
            zoneAlloZoom = programma->progetto.NumZone;
            // A zoom leaves a history behind; the start empties it after.
            programma->disegno.IndiceStoriaZoom = 3;
            programma->disegno.InizioStoriaZoom = 2;
        };
    }
    void TearDown() override { std::filesystem::current_path(vecchia); }

    CartellaProva lavoro;
    std::filesystem::path vecchia;
    RegistroMessaggi messaggi;
    std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    StartHooks hooks;
    std::vector<std::string> chiamate;
    int zoneAlloZoom = -1;
};

TEST_F(Avvio, WithoutArgumentsStartsANewProject) {
    programma->progetto.NumZone = 4;
    programma->progetto.Opera = "rimasta";
    AvvioDatiWOLB(*programma, {"wolb"}, hooks);

    EXPECT_EQ(programma->progetto.NumZone, 0);
    EXPECT_EQ(programma->progetto.Opera, "");
    EXPECT_EQ(chiamate, (std::vector<std::string>{"lingua " + suite::Impostazioni().CodiceLingua, "zoom"}));
    EXPECT_EQ(zoneAlloZoom, 0);
    EXPECT_EQ(programma->disegno.IndiceStoriaZoom, -1);   // nothing to go back to
    EXPECT_EQ(programma->disegno.InizioStoriaZoom, 0);
    EXPECT_FALSE(suite::Impostazioni().LookupConIdTesti);
    EXPECT_EQ(programma->opzioni.CartellaProgetto, "");
    // The new project has no file yet: a name left from before would let the
    // first Save write over that file.
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "");
}

TEST_F(Avvio, ProjectOnTheCommandLineIsReadBeforeTheZoom) {
    CartellaProva progetti;
    std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/tests/wolb/core/data/golden.WLB",
                               progetti.File("golden.WLB"));
    AvvioDatiWOLB(*programma, {"wolb", progetti.File("golden.WLB")}, hooks);

    // The small project of the golden file: two zones, the first 0.25 thick.
    const ProgettoPiastra& p = programma->progetto;
    EXPECT_EQ(p.NumZone, 2);
    EXPECT_DOUBLE_EQ(p.Zone[1].Spessore, 0.25);
    EXPECT_EQ(p.Opera, "Solaio prova");
    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "golden.WLB");
    EXPECT_EQ(programma->opzioni.CartellaProgetto, progetti.Percorso() + "/");
    EXPECT_EQ(chiamate.size(), 3u);
    EXPECT_EQ(chiamate.at(1), "lati");
    EXPECT_EQ(chiamate.at(2), "zoom");
    EXPECT_EQ(zoneAlloZoom, 2);
    EXPECT_EQ(programma->disegno.IndiceStoriaZoom, -1);
}

// What the start read is the program's own: a save asks nothing until
// another copy writes the file.
TEST_F(Avvio, ProjectOnTheCommandLineIsRememberedAsRead) {
    CartellaProva progetti;
    const std::string file = progetti.File("golden.WLB");
    std::filesystem::copy_file(std::string(SUITE_SOURCE_DIR) + "/tests/wolb/core/data/golden.WLB", file);
    AvvioDatiWOLB(*programma, {"wolb", file}, hooks);
    const suite::ProjectFilesSeen& visti = suite::Condivisi().SeenProjectFiles;
    EXPECT_TRUE(visti.ChangedElsewhere({file}).empty());
    suite::test::CambiaComeAltraCopia(file);
    EXPECT_EQ(visti.ChangedElsewhere({file}), std::vector<std::string>{file});
}

TEST_F(Avvio, ProjectThatCannotBeReadLeavesNoProjectName) {
    CartellaProva progetti;
    AvvioDatiWOLB(*programma, {"wolb", progetti.File("manca.WLB")}, hooks);

    EXPECT_EQ(suite::Condivisi().NomeFileProgetto, "");
    EXPECT_EQ(programma->opzioni.CartellaProgetto, progetti.Percorso() + "/");
    EXPECT_FALSE(messaggi.testi.empty());
    EXPECT_EQ(programma->progetto.NumZone, 0);
}

}  // namespace
}  // namespace wolb
