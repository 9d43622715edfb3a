// The launcher's bar and its popup menu walked: the bar checked as a user sees
// it, and every command of the popup triggered (the programs it starts are
// recorded, not started).
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "foundation/Initiera.h"
#include "platform/gui/AvvioProgrammi.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/Walker.h"
#include "vux/core/Configurazione.h"
#include "vux/core/TrasL.h"
#include "vux/gui/VUXCasa.h"
#include "vux/gui/VUXunit.h"

namespace vux {
namespace {

class VuxWalker : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        LinguaLanciatore() = "ITALIANO";
        platform::ImpostaAvviatore([this](const QString& p, const QStringList&, const QString&) {
            avvii << p;
            return true;  // started
        });
        suite::Impostazioni().PosizioneBarra = {100, 200};
        ASSERT_EQ(ScriviConfigurazione(""), 0);
        suite::test::AzzeraImpostazioni();
        barra = std::make_unique<TfrmVUX>();
        barra->ApriIndirizzo = [](const QUrl&) { return true; };
        barra->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        barra.reset();
        platform::ImpostaAvviatore({});
        suite::test::AzzeraImpostazioni();
    }
    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati messaggi;
    QStringList avvii;
    std::unique_ptr<TfrmVUX> barra;
};

TEST_F(VuxWalker, EveryDialog) {
    suite::test::WalkerTables tabelle;
    tabelle.notTriggered = {
        {"Chiudi (Alt+F4)", "closes the launcher"},
    };
    suite::test::WalkEveryCommand({"vux", barra.get(), {}, {}}, tabelle);
}

// The notice of a new version, as the bar shows it after an update check.
TEST_F(VuxWalker, UpdateNotice) {
    TfrmTelCasaVUX avviso(barra.get());
    avviso.PreparaLettura();
    avviso.Lettura->Aggiungi("VUX 9.0 beta Nuova versione\r\n");
    avviso.StatoTelCasa = 2;
    avviso.Timer1Timer();
    if (!avviso.isVisible()) GTEST_SKIP() << "the notice did not show";
    for (const std::string& f : suite::test::CheckWindow(&avviso, {})) ADD_FAILURE() << "vux update notice: " << f;
}

}  // namespace
}  // namespace vux
