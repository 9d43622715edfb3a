// Every window of the slab program opened from its menus, toolbar and popup
// menus on the sample slab, checked as a user sees it and closed again.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/Walker.h"
#include "wolb/app/SlabProgram.h"
#include "wolb/core/FilePiastra.h"
#include "wolb/gui/ComandiInputWOLB.h"

namespace wolb {
namespace {

class WolbWalker : public ::testing::Test {
protected:
    // The settings and the global project are reset before the window is built, so nothing left by
    // an earlier test reaches it. The sample is written under its bare name and opened through the
    // path of `cartella`.
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        suite::Impostazioni().TitoloApplicazione = "WOLB ed. 9.4 02/2020";
        Programma() = ProgrammaWOLB{};
        suite::test::ScriviFile("solaio.WLB",
                                suite::test::LeggiFile(SUITE_SOURCE_DIR "/tests/wolb/core/data/golden.WLB"));
        finestre = std::make_unique<SlabProgram>(
            std::vector<std::string>{"wolb", cartella.Percorso().string() + "/solaio.WLB"});
        // Answers every file choice at once with a fixed string, so no command waits on a file
        // dialog.
        finestre->Comandi().SceltaFile = [](const std::string&, const std::string&, const std::string&, bool) {
            return std::string();
        };
        finestre->Principale().resize(1100, 720);
        finestre->Principale().show();
        QApplication::processEvents();
        // Set after the first events have run, so that the walk starts from a project marked as
        // saved; clearing the messages last drops those recorded during startup.
        suite::Condivisi().DatiSalvati = true;
        messaggi.testi.clear();
    }
    void TearDown() override {
        // Marked as saved before the window is destroyed, and the window goes before the global
        // project it works on is replaced.
        suite::Condivisi().DatiSalvati = true;
        finestre.reset();
        Programma() = ProgrammaWOLB{};
        suite::test::AzzeraImpostazioni();
    }
    // Undoes a command's edits by reading solaio.WLB again into the global project. update() only
    // queues the repaint, which comes when events are next processed.
    void Campione() {
        LeggiFilePiastra(Programma(), "solaio.WLB");
        suite::Condivisi().DatiSalvati = true;
        finestre->Principale().update();
    }
    // The project as its file holds it.
    std::string Istantanea() {
        // The flag is put back after writing, so taking a snapshot leaves the saved state as it
        // was. The copy has its own file name because Campione() still needs solaio.WLB untouched.
        const bool salvati = suite::Condivisi().DatiSalvati;
        ScriviFilePiastra(Programma(), "copia.WLB");
        suite::Condivisi().DatiSalvati = salvati;
        return suite::test::LeggiFile("copia.WLB");
    }

    // Members are destroyed in reverse order, so the folder and the message recorder outlast the
    // window.
    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati messaggi;
    std::unique_ptr<SlabProgram> finestre;
};

TEST_F(WolbWalker, EveryDialog) {
    // Each `opens` entry pairs a command's object name with the class of the window expected from
    // it. A command added to the program's menus that opens a window needs its entry here.
    suite::test::WalkerTables tabelle;
    // Every command of the menus, the toolbar and the popup menus that opens a window.
    tabelle.opens = {
        {"Unitadimisura1", "suite::TfrmUnita"},
        {"Sceltacoloriefont1", "wolb::TfrmColoriGOLP"},
        {"Miscellanea1", "wolb::TfrmMiscellaneaWOLB"},
        {"Condizionidicarico2", "wolb::TfrmCondiz"},
        {"CoefficientiSL1", "wolb::TfrmCombSL1"},
        {"Combinazionidicarico1", "wolb::TfrmCombSL"},
        {"Datigenerali2", "wolb::TfrmDatiGenWOLB"},
        {"Zoneefori1", "wolb::TfrmZoneFori"},
        {"Nervature1", "wolb::TfrmNervature"},
        {"Pilastri1", "wolb::TfrmPilastri"},
        {"Pareti1", "wolb::TfrmWOLBPareti"},
        {"Uniformi1", "wolb::TfrmWOLBCZ"},
        {"CarPilastri1", "wolb::TfrmWOLBCP"},
        {"CarPareti1", "wolb::TfrmWOLBCR"},
        {"CarDistribuitiGenerici1", "wolb::TfrmWOLBDG"},
        {"CarLineariGenerici1", "wolb::TfrmWOLBLG"},
        {"CarConcGenerici1", "wolb::TfrmWOLBCG"},
        {"Datigenerali1", "wolb::TfrmDatiGenVOMA"},
        {"Nodievincoli1", "wolb::TfrmNodiHESK"},
        {"Elementi1", "wolb::TfrmElemVOMA"},
        {"Materiali1", "wolb::TfrmMaterialiWOLB"},
        {"Carichinodali1", "wolb::TfrmCarNodVOMA"},
        {"Carichilineari1", "wolb::TfrmCarLinVOMA"},
        {"Carichisuperficieuniformi1", "wolb::TfrmCarSupVOMA"},
        {"Carichisuperficievariabili1", "wolb::TfrmCarVarVOMA"},
        {"Carichitermici1", "wolb::TfrmCarTerVOMA"},
        {"Spostamentiimposti1", "wolb::TfrmSpostImpVOMA"},
        {"Paramgenmodello1", "wolb::TfrmParamCreazModello"},
        {"Info1", "suite::TfrmInfo"},
        {"Sposta4", "wolb::TfrmSposta"},
    };
    // Left out of the walk, each with its reason.
    tabelle.notTriggered = {
        {"Esci1", "quits the program"},
    };
    // These commands are expected to answer with a message on this sample; the text says which
    // property of the sample causes it, so changing golden.WLB can make an entry obsolete.
    tabelle.messagesExpected = {
        {"Calcolo2", "the sample's model holds an imposed displacement on a fixed node: the solver stops and says so"},
        {"Creamodello1", "the sample's stored model is not the one its slab generates (the generator writes no "
                         "imposed displacement): replacing it is asked first"},
    };
    // The walker gets the main window, a snapshot to compare project states and a way to restore
    // the sample. Both lambdas capture the fixture, which outlives the call.
    suite::test::WalkEveryCommand({"wolb", &finestre->Principale(), [this] { return Istantanea(); },
                                   [this] { Campione(); }},
                                  tabelle);
}

}  // namespace
}  // namespace wolb
