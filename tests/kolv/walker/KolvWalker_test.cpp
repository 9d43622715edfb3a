// Every window of the beam program opened from its menus, toolbar and popup
// menus on a sample bridge beam, checked as a user sees it and closed again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "foundation/GeneralProc.h"
#include "kolv/app/DialoghiFinestra.h"
#include "kolv/dialogs/DialoghiKOLV.h"
#include "kolv/dialogs/GeomPref.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/input/InputKOLVAvvio.h"
#include "kolv/input/ServiziKOLV.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/project/KOLVProcFileJWX.h"
#include "kolv/project/KOLVProcFileKQV.h"
#include "kolv/report/gui/StampeKOLV.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/Walker.h"

namespace kolv::test {
namespace {

class KolvWalker : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        servizi.LeggiProgettoJWX = kolv::LeggiProgettoJWX;
        servizi.ScriviProgettoJWX = kolv::ScriviProgettoJWX;
        servizi.LeggiProgettoKQV = kolv::LeggiProgettoKQV;
        servizi.ScriviProgettoKQV = kolv::ScriviProgettoKQV;
        programma = std::make_unique<ProgrammaKOLV>();
        finestra = std::make_unique<TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{"kolv"});
        dialoghi = std::make_unique<DialoghiKOLV>(*programma, finestra.get());
        finestra->MostraDialogo = [this](const std::string& f, int tag) { return dialoghi->MostraDialogo(f, tag); };
        CollegaDialoghiFinestra(*dialoghi, *finestra, *programma);
        finestra->AggiornaCalcoloSeam = [] {};
        finestra->ScegliFile = [](bool, const std::string&) { return std::string(); };
        finestra->ApriIndirizzo = [](const QUrl&) { return true; };
        finestra->show();
        QApplication::processEvents();
        // The sample: the bridge beam with its companion file written once.
        suite::test::ScriviFile(progetto, suite::test::LeggiFile(SUITE_SOURCE_DIR "/tests/kolv/project/data/ponte.JWX"));
        ASSERT_TRUE(kolv::LeggiProgettoJWX(*programma, progetto));
        DefaultProgettoKQV(*programma);
        ASSERT_TRUE(kolv::ScriviProgettoKQV(*programma, progetto + ".KQV"));
        Campione();
        messaggi.testi.clear();
    }
    void TearDown() override {
        finestra->CaviEvidenziatiDialoghi = nullptr;
        dialoghi.reset();
        finestra->hide();
        finestra.reset();
        suite::test::AzzeraImpostazioni();
    }
    void Campione() {
        ApriProgettoKOLV(*programma, progetto, servizi);
        finestra->AbilitaMenu(true);
        finestra->AggiornaToolBar();
        finestra->AggiornaBarraStato();
        finestra->AggiornaGraficiInput(true, true, true, true);
        programma->stato.DatiSalvati = true;
        QApplication::processEvents();
    }
    // The project as its two files hold it.
    std::string Istantanea() {
        const bool esito = suite::Condivisi().EsitoOK;
        kolv::ScriviProgettoJWX(*programma, "copia.JWX");
        kolv::ScriviProgettoKQV(*programma, "copia.KQV");
        suite::Condivisi().EsitoOK = esito;
        return suite::test::LeggiFile("copia.JWX") + suite::test::LeggiFile("copia.KQV");
    }

    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati messaggi;
    std::string progetto = "ponte.JWX";
    std::unique_ptr<ProgrammaKOLV> programma;
    ServiziKOLV servizi;
    std::unique_ptr<TfrmInputKOLV> finestra;
    std::unique_ptr<DialoghiKOLV> dialoghi;
};

TEST_F(KolvWalker, EveryDialog) {
    suite::test::WalkerTables tabelle;
    // Every command of the menus, the toolbar and the popup menus that opens a window.
    tabelle.opens = {
        {"Unitdimisura1", "suite::TfrmUnita"},
        {"Griglie1", "kolv::TfrmGriglieKOLV"},
        {"Sceltacoloriefont1", "kolv::TfrmColoriKOLV"},
        {"Miscellanea1", "kolv::TfrmMiscellaneaGOLP"},
        {"Datigenerali1", "kolv::TfrmDatiGenKOLV"},
        {"Prefabbricati1", "kolv::TfrmGeomPref"},
        {"Gettoinopera1", "kolv::TfrmGeomG2"},
        {"ParamTaglioTorsione1", "kolv::TfrmDatiKOLV1"},
        {"ParamInterfacciaGetti1", "kolv::TfrmDatiInterfaccia"},
        {"Denominazioneappoggi1", "kolv::TfrmAppoggi"},
        {"Materiali1", "kolv::TfrmMateriali"},
        {"Schemistatici1", "kolv::TfrmGeomFase1revB"},
        {"Carichidistribuiti1", "kolv::TfrmCarichiDistrFase1"},
        {"CarichiConc1", "kolv::TfrmCarichiConcFase1"},
        {"Combinazioni1", "kolv::TfrmCombFase1"},
        {"Ascissepunticampione1", "kolv::TfrmXSoll"},
        {"Situazioni1", "kolv::TfrmSituaz"},
        {"SLUPTSTR1", "kolv::TfrmSollComb"},
        {"SLUeccezionali1", "kolv::TfrmSollComb"},
        {"SLUsismicheSLV1", "kolv::TfrmSollComb"},
        {"SLErare1", "kolv::TfrmSollComb"},
        {"SLEfrequenti1", "kolv::TfrmSollComb"},
        {"SLEquasipermanenti1", "kolv::TfrmSollComb"},
        {"SLEsismicheSLD1", "kolv::TfrmSollComb"},
        {"Cavipretesi1", "kolv::TfrmPretesi"},
        {"Posizionetrefoliprefabricati1", "kolv::TfrmPretesiPosizioni"},
        {"Cavipostesiprefabbricati1", "kolv::TfrmPostesi2"},
        {"Cavipostesi1", "kolv::TfrmPostesi2"},
        {"Longitudinale1", "kolv::TfrmArmLongTrave"},
        {"Staffe1", "kolv::TfrmArmStaffeTrave"},
        {"Longitallappoggio1", "kolv::TfrmArmLongTraveApp"},
        {"Longitudinale2", "kolv::TfrmArmLongSoletta"},
        {"Staffe2", "kolv::TfrmArmStaffeSoletta"},
        {"Quotaturesezlong1", "kolv::TfrmQuotaKOLV"},
        {"Quotatureseztrasv1", "kolv::TfrmQuotaKOLV"},
        {"Importa1", "kolv::TfrmImportaKOLV"},
        {"Guida3", "suite::TfrmInfo"},
        {"Composizione1", "suite::TfrmPropEti"},
    };
    tabelle.notTriggered = {
        {"Uscire1", "quits the program"},
    };
    suite::test::WalkEveryCommand({"kolv", finestra.get(), [this] { return Istantanea(); }, [this] { Campione(); }},
                                  tabelle);
}

// Captions that only a user's action brings, and a dialog of the results
// side, which no command of the main window opens.
TEST_F(KolvWalker, CaptionsShownAfterUseAndInTheReportDialogAreWhole) {
    const suite::test::WalkerTables tabelle;
    bool copiato = false;
    QTimer::singleShot(0, [&] {
        auto* geometria = dynamic_cast<TfrmGeomPref*>(QApplication::activeModalWidget());
        ASSERT_NE(geometria, nullptr);
        // The beam copied: the paste button names it.
        geometria->Button5->click();
        copiato = geometria->Button6->text().endsWith("(1)");
        suite::test::CheckAndClose(geometria, tabelle, "Prefabbricati1 after Copia");
    });
    finestra->Voce("Prefabbricati1")->trigger();
    EXPECT_TRUE(copiato);

    TfrmStampeKOLV stampe(*programma, finestra.get());
    QTimer::singleShot(0, [&] { suite::test::CheckAndClose(&stampe, tabelle, "frmStampeKOLV"); });
    stampe.exec();
}

}  // namespace
}  // namespace kolv::test
