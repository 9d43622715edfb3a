#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "foundation/Initiera.h"
#include "setup/gui/Main.h"
#include "tests/foundation/Supporto.h"
#include "tests/setup/AmbienteProva.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

class WizardTest : public ::testing::Test {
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

TEST_F(WizardTest, ItalianThenEnglish) {
    Installazione procedura(amb, {base + "/t"});
    ASSERT_TRUE(procedura.FormCreate());
    TMainForm form(procedura);
    form.show();
    EXPECT_EQ(form.width(), 480);
    EXPECT_EQ(form.Label1->text(), "VUX9 calcolo strutturale");
    EXPECT_EQ(form.Label0->text(), "1 / 3 ]");
    EXPECT_EQ(form.Label12->text(), ", anna.");
    EXPECT_FALSE(form.Button1->isEnabled());
    EXPECT_EQ(form.Button2->text(), "&Avanti >");

    QTest::mouseClick(form.Image2, Qt::LeftButton);
    EXPECT_EQ(form.Label1->text(), "VUX9 structural toolkit");
    EXPECT_EQ(form.Label6->text(), "VUX9 toolkit will be installed in the folder :");
    EXPECT_EQ(form.Button2->text(), "&Next >");
    EXPECT_EQ(form.Button3->text(), "&Stop");
    EXPECT_EQ(form.CheckBox1->text(), "start icon on the desktop");
    QTest::mouseClick(form.Image3, Qt::LeftButton);
    EXPECT_EQ(form.Label6->text(), "Il pacchetto VUX9 verrà installato nella cartella :");
}

TEST_F(WizardTest, EnglishSystemOpensInEnglish) {
    amb.Italiano = false;
    Installazione procedura(amb, {});
    ASSERT_TRUE(procedura.FormCreate());
    TMainForm form(procedura);
    EXPECT_EQ(form.Label2->text(), "setup procedure         [ page ");
    EXPECT_EQ(form.Button1->text(), "< &Back");
    form.Button2Click();
    EXPECT_EQ(form.Edit1->text().toStdString(), base + "/home/Velbrin Soft/VUX9/");
}

TEST_F(WizardTest, NewInstallationThroughThePages) {
    Installazione procedura(amb, {base + "/t"});
    ASSERT_TRUE(procedura.FormCreate());
    TMainForm form(procedura);
    form.show();
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(form.Label0->text(), "2 / 3 ]");
    EXPECT_EQ(form.Edit1->text().toStdString(), base + "/t/");
    EXPECT_FALSE(form.RadioGroup1->isVisible());
    EXPECT_TRUE(form.CheckBox1->isChecked());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.Label0->text(), "1 / 3 ]");
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    EXPECT_EQ(form.Label0->text(), "3 / 3 ]");
    EXPECT_EQ(form.Button2->text(), "Inst&alla >");
    EXPECT_EQ(form.Button3->text(), "Chiudi");
    EXPECT_EQ(form.Edit2->text(), "anna");
    form.Edit2->setText("Anna Bianchi");
    form.Edit3->setText("Studio");
    QTest::mouseClick(form.Button2, Qt::LeftButton);

    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Installazione VUX9 completata.");
    EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Informazione);
    EXPECT_TRUE(fs::exists(base + "/t/vux"));
    EXPECT_TRUE(fs::exists(base + "/applications/Velbrin Soft - VUX9.desktop"));
    EXPECT_TRUE(fs::exists(base + "/Desktop/Velbrin Soft - VUX9.desktop"));
    suite::test::AzzeraImpostazioni();
    ASSERT_EQ(suite::LeggiConfigurazione(base + "/t", true), 0);
    EXPECT_EQ(suite::Impostazioni().NomeUtente, "Anna Bianchi");
    EXPECT_FALSE(form.Button1->isEnabled());
    EXPECT_FALSE(form.Button2->isEnabled());
    EXPECT_TRUE(form.Button3->isEnabled());
    EXPECT_FALSE(form.Image2->isVisible());
    EXPECT_TRUE(form.Memo1->toPlainText().contains("Installazione completata."));
}

TEST_F(WizardTest, PreviousInstallationOffersTheChoice) {
    test::InstallazionePrecedente(amb, base + "/t");
    Installazione procedura(amb, {base + "/altrove"});
    ASSERT_TRUE(procedura.FormCreate());
    TMainForm form(procedura);
    form.show();
    form.Button2Click();
    EXPECT_EQ(form.Edit1->text().toStdString(), base + "/t/");
    EXPECT_TRUE(form.RadioGroup1->isVisible());
    EXPECT_EQ(form.Label6->text(), "Il pacchetto VUX9 è già installato nella cartella :");
    EXPECT_EQ(form.MostraSuggerimentoReinstallazione(form.RadioGroup1->width() - 2),
              "ripara configurazione ed Opzioni di avvio");
}

// A target that cannot be written: one error box naming it, and the wizard
// ends as after an installation, with nothing written anywhere.
TEST_F(WizardTest, UnwritableTargetOneErrorBox) {
    suite::test::ScriviFile(base + "/un file", "x");
    const std::string target = base + "/un file/VUX9";
    Installazione procedura(amb, {"-U", target});
    ASSERT_TRUE(procedura.FormCreate());
    TMainForm form(procedura);
    form.show();
    for (int pagina = 1; pagina <= 3; ++pagina) QTest::mouseClick(form.Button2, Qt::LeftButton);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Errore);
    EXPECT_NE(messaggi.testi[0].find(target), std::string::npos) << messaggi.testi[0];
    EXPECT_EQ(messaggi.testi[0].find("completata"), std::string::npos);
    for (const std::string& cartella : {base + "/applications", base + "/Desktop", base + "/autostart", base + "/config"})
        EXPECT_FALSE(fs::exists(cartella)) << cartella;
    EXPECT_FALSE(form.Memo1->toPlainText().contains("completata"));
    EXPECT_FALSE(form.Button2->isEnabled());
    EXPECT_TRUE(form.Button3->isEnabled());
}

}  // namespace
}  // namespace setup
