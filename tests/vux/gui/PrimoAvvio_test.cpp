// The installation folder a build makes: its settings file offers the units an
// engineer works in from the first start, as an installed suite does.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRadioButton>

#include <set>
#include <string>

#include "foundation/Initiera.h"
#include "foundation/gui/Unita.h"
#include "tests/foundation/Supporto.h"
#include "vux/core/Configurazione.h"
#include "vux/core/ImpostazioniInstallazione.h"

namespace vux {
namespace {

// The units every program's units dialog shows, by kind.
std::set<QString> UnitaOfferte(suite::TfrmUnita& dialogo, int tipo) {
    std::set<QString> nomi;
    for (int j = 0; j < suite::TfrmUnita::NumeroPulsanti; ++j) {
        auto* pulsante = dialogo.findChild<QRadioButton*>(QString("RadioButton%1_%2").arg(tipo).arg(j + 1));
        if (pulsante && !pulsante->isHidden()) nomi.insert(pulsante->text().remove('[').remove(']'));
    }
    return nomi;
}

TEST(PrimoAvvio, TheBuildsSettingsFileOffersTheEngineersUnits) {
    suite::test::CartellaTemporanea cartella;
    ASSERT_EQ(QProcess::execute(QStringLiteral(SUITE_TOOLS_DIR "/vux_ini_default"),
                                {QString::fromStdString(cartella.Percorso().string())}),
              0);
    suite::test::AzzeraImpostazioni();
    ASSERT_EQ(suite::LeggiConfigurazione(cartella.Percorso().string() + "/", true), 0);

    suite::TfrmUnita dialogo;
    dialogo.show();
    struct Caso {
        int tipo;
        std::set<QString> attese;
    };
    const Caso casi[] = {
        {suite::Lunghezza, {"cm", "m", "mm"}},
        {suite::Forza, {"N", "daN", "KN"}},
        {suite::Pressione, {"MPa"}},
    };
    for (const Caso& c : casi) {
        const std::set<QString> offerte = UnitaOfferte(dialogo, c.tipo);
        for (const QString& u : c.attese) EXPECT_TRUE(offerte.count(u)) << c.tipo << " " << u.toStdString();
    }
}

// The installer and the build write one set of defaults.
TEST(PrimoAvvio, InstallerAndBuildWriteTheSameSettings) {
    suite::test::CartellaTemporanea costruita;
    ASSERT_EQ(QProcess::execute(QStringLiteral(SUITE_TOOLS_DIR "/vux_ini_default"),
                                {QString::fromStdString(costruita.Percorso().string())}),
              0);
    suite::test::CartellaTemporanea installata;
    ImpostazioniInstallazione();
    ASSERT_EQ(ScriviConfigurazione(installata.Percorso().string()), 0);
    EXPECT_EQ(suite::test::LeggiFile(costruita.Percorso() / "vux.ini"),
              suite::test::LeggiFile(installata.Percorso() / "vux.ini"));
}

}  // namespace
}  // namespace vux
