// A new user analyses a slab from an empty project to the results and the
// report: the real main window on a fresh installation folder, driven through
// its menus, tool buttons and dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "platform/Cartelle.h"
#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"
#include "utente_helpers.h"
#include "vux/core/Configurazione.h"
#include "wolb/core/gui/BottoneWOLB.h"
#include "wolb/core/gui/CombSL.h"
#include "wolb/core/gui/Condiz.h"
#include "wolb/core/gui/DatiGenerali.h"
#include "wolb/core/gui/GeometriaPiastra.h"
#include "wolb/core/gui/ZoneFori.h"
#include "wolb/gui/SlabProgram.h"

namespace wolb {
namespace {

namespace fs = std::filesystem;
using test::CliccaCella;
using test::NelDialogo;
using test::ScriviCella;

class Scenario : public ::testing::Test {
protected:
    void SetUp() override {
        vecchia_ = fs::current_path();
        ::setenv("VUX_HOME", installazione.Percorso().c_str(), 1);
        // A fresh installation: the default settings file and nothing else.
        suite::ConfigurazioneDefault();
        ASSERT_EQ(vux::ScriviConfigurazione(installazione.Percorso() + "/"), 0);
        ASSERT_TRUE(platform::EntraCartellaInstallazione());
        suite::ImpostaSeparatoreDecimale('.');
        suite::Impostazioni().TitoloApplicazione = "WOLB ed. 9.4 02/2020";
    }
    void TearDown() override {
        programma.reset();
        fs::current_path(vecchia_);
        ::unsetenv("VUX_HOME");
    }
    /// Starts the program as main() does.
    TfrmInputWOLB& Avvia() {
        programma = std::make_unique<SlabProgram>(std::vector<std::string>{"wolb"});
        TfrmInputWOLB& f = programma->Principale();
        f.show();
        test::Attendi();
        return f;
    }
    void Menu(const char* voce) {
        QAction* a = programma->Principale().Voce(voce);
        ASSERT_TRUE(a) << voce;
        a->trigger();
    }

    suite::test::CartellaProva installazione;
    suite::test::RegistroMessaggi messaggi;
    std::unique_ptr<SlabProgram> programma;
    fs::path vecchia_;
};

TEST_F(Scenario, ANewUserAnalysesASlabFromAnEmptyProjectToTheReport) {
    TfrmInputWOLB& f = Avvia();
    ProgettoPiastra& p = Programma().progetto;
    const auto& imp = suite::Impostazioni();
    for (int k = 0; k < 6; ++k) std::cerr << "unit " << k << " " << imp.NomiUnita[k] << " " << imp.FattoriUnita[k] << "\n";
    std::cerr << "conditions " << p.NumCondizioni << " normativa " << p.IndiceNormativa << "\n";

    // 1. General data.
    ASSERT_TRUE(NelDialogo([&] { Menu("Datigenerali2"); }, [&](QDialog& d) {
        auto& g = dynamic_cast<TfrmDatiGenWOLB&>(d);
        test::ScriviCampo(*g.Edit9, "Solaio di prova");
        QTest::mouseClick(g.Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(p.Opera, "Solaio di prova");

    // One zone 600 x 400, 20 thick.
    ASSERT_TRUE(NelDialogo([&] { Menu("Zoneefori1"); }, [&](QDialog& d) {
        auto& z = dynamic_cast<TfrmZoneFori&>(d);
        QTest::mouseClick(z.Button1, Qt::LeftButton);
        ScriviCella(*z.StringGrid1, 2, 1, "20");
        EXPECT_TRUE(NelDialogo([&] { CliccaCella(*z.StringGrid1, 3, 1); }, [&](QDialog& v) {
            auto& vertici = dynamic_cast<TfrmVertici&>(v);
            const double punti[4][2] = {{0, 0}, {600, 0}, {600, 400}, {0, 400}};
            for (int k = 1; k <= 4; ++k) {
                vertici.StringGrid1->SetCurrent(1, k);
                QTest::mouseClick(vertici.Button2, Qt::LeftButton);
            }
            for (int k = 1; k <= 4; ++k) {
                ScriviCella(*vertici.StringGrid1, 1, k, QString::number(punti[k - 1][0]));
                ScriviCella(*vertici.StringGrid1, 2, k, QString::number(punti[k - 1][1]));
            }
            QTest::mouseClick(vertici.Button1, Qt::LeftButton);
        }));
        QTest::mouseClick(z.Button3, Qt::LeftButton);
    }));
    ASSERT_EQ(p.NumZone, 1);
    EXPECT_EQ(p.Zone[1].Spessore, 20);
    ASSERT_EQ(p.Zone[1].NumVertici, 4);
    EXPECT_EQ(p.Zone[1].Vertici[3].X, 600);
    EXPECT_EQ(p.Zone[1].Vertici[3].Y, 400);
}

}  // namespace
}  // namespace wolb
