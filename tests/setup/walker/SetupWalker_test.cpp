// The installer's wizard walked page by page, in both languages, as a user
// goes through it with "Avanti" and "Indietro"; each page checked as shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "foundation/Initiera.h"
#include "setup/gui/Main.h"
#include "tests/foundation/Supporto.h"
#include "tests/setup/AmbienteProva.h"
#include "tests/support/Walker.h"

namespace setup {
namespace {

class SetupWalker : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        base = cartella_.Percorso().string();
        amb = test::AmbienteProva(base);
    }
    suite::test::CartellaTemporanea cartella_;
    suite::test::MessaggiRegistrati messaggi;
    std::string base;
    Ambiente amb;
};

TEST_F(SetupWalker, EveryPage) {
    for (const bool italiano : {true, false}) {
        amb.Italiano = italiano;
        Installazione procedura(amb, {base + "/t"});
        ASSERT_TRUE(procedura.FormCreate());
        TMainForm form(procedura);
        form.show();
        QApplication::processEvents();
        const std::string lingua = italiano ? "italiano" : "english";
        for (int pagina = 1; pagina <= 3; ++pagina) {
            ASSERT_EQ(form.Pagina, pagina);
            for (const std::string& f : suite::test::CheckWindow(&form, {}))
                ADD_FAILURE() << "setup (" << lingua << ") page " << pagina << ": " << f;
            if (pagina < 3) QTest::mouseClick(form.Button2, Qt::LeftButton);
        }
        // Back to the first page: nothing installed on the way.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        EXPECT_EQ(form.Pagina, 1);
        EXPECT_TRUE(messaggi.testi.empty());
    }
}

// Over a previous installation page 2 shows the re-installation choice as well.
TEST_F(SetupWalker, ReinstallationPage) {
    test::InstallazionePrecedente(amb, base + "/t");
    messaggi.testi.clear();
    for (const bool italiano : {true, false}) {
        amb.Italiano = italiano;
        Installazione procedura(amb, {});
        ASSERT_TRUE(procedura.FormCreate());
        TMainForm form(procedura);
        form.show();
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(form.RadioGroup1->isVisible());
        for (const std::string& f : suite::test::CheckWindow(&form, {}))
            ADD_FAILURE() << "setup (" << (italiano ? "italiano" : "english") << ") re-installation page: " << f;
    }
    EXPECT_TRUE(messaggi.testi.empty());
}

}  // namespace
}  // namespace setup
