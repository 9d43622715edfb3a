// The automatic bars dialog on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/dialoghi/AutoArm.h"
#include "foundation/GeneralProc.h"
#include "foundation/Testi.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/RegistroMessaggi.h"

namespace dorvan {
namespace {

// Drives the automatic bars dialog through its own widgets and checks what reaches the data, the
// preferences and the program hooks. SetUp fills a fresh DatiVerifica and installs hooks that just
// record, so a test can read back the modes, table bits and counts after a click. The usual path
// is to show the dialog, pick a layout with a SpeedButton, change some edits, then confirm with
// Button1 or cancel with Button2. The dialog is declared last, so it is destroyed before the data,
// preferences and hooks it was built on.
class AutoArmTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        v = std::make_unique<DatiVerifica>();
        // A 30 x 50 rectangle and ten type A bars.
        v->NVerticiSez1 = 4;
        // The data arrays count from 1, so the leading 0 is a filler and k = 1 to 4 walks (0, 0),
        // (0, 50), (30, 50), (30, 0).
        const double x[] = {0, 0, 0, 30, 30}, y[] = {0, 0, 50, 50, 0};
        for (int k = 1; k <= 4; ++k) {
            v->XVerticiSez1[k] = x[k];
            v->YVerticiSez1[k] = y[k];
        }
        v->NArmatureA = 10;
        for (int k = 1; k <= 10; ++k) v->ArmatureA[k] = {1.0 * k, 1, 1, 0, 0};
        ArmaturaAutomatica& p = v->ParametriArmaturaAutomatica;
        p.DistanzaSup = 4;
        p.DistanzaInf = 5;
        p.AreaSup = 6.28;
        p.AreaInf = 9.42;
        p.NBarreCerchio = 6;
        p.RaggioCerchio = 10;
        p.DiametroCerchio = 16;
        p.NBarreMagliaX = 3;
        p.NBarreMagliaY = 4;
        a.ImpostaModo = [this](int m) { modi.push_back(m); };
        // The bits are joined with OR, so a table filled twice looks the same as one filled once.
        a.Riempi = [this](int t) { tabelle |= t; };
        a.SegnalaModifica = [this] { ++modifiche; };
        a.AggiornaOutput = [this](bool, bool, bool, bool) { ++uscite; };
        d = std::make_unique<TfrmAutoArm>(*v, preferenze, a);
    }
    void TearDown() override { suite::test::AzzeraImpostazioni(); }
    static void Scrivi(QLineEdit* e, const QString& testo) {
        // Typing over the selection marks the edit as modified; setText would clear that flag
        // instead.
        e->selectAll();
        QTest::keyClicks(e, testo);
    }

    suite::test::RegistroMessaggi messaggi;
    std::unique_ptr<DatiVerifica> v;
    PreferenzeDORVAN preferenze;
    AgganciModifica a;
    std::vector<int> modi;
    int tabelle = 0, modifiche = 0, uscite = 0;
    std::unique_ptr<TfrmAutoArm> d;
};

TEST_F(AutoArmTest, TopAndBottomBarsFromTheStartNumber) {
    d->show();
    EXPECT_EQ(modi, std::vector<int>{112});
    EXPECT_TRUE(d->GroupBox[1]->isVisible());
    EXPECT_FALSE(d->GroupBox[3]->isVisible());
    EXPECT_FALSE(d->E[3]->isVisible());
    EXPECT_EQ(d->SpinEdit1->value(), 11);
    EXPECT_EQ(d->SpinEdit1->maximum(), 11);  // no gap before the new bars
    EXPECT_EQ(d->E[5]->text(), "5");
    // Starting at 3 keeps bars 1 and 2 and drops the old 3 to 10. One bottom and one top bar
    // follow, so the count ends at 2 + 2 = 4.
    d->SpinEdit1->setValue(3);
    const Armatura primo = v->ArmatureA[1], secondo = v->ArmatureA[2];
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    ASSERT_EQ(v->NArmatureA, 4);
    EXPECT_EQ(v->ArmatureA[1], primo);
    EXPECT_EQ(v->ArmatureA[2], secondo);
    // Both new bars sit at half the width, 30 / 2 = 15: the bottom one at its cover of 5, the top
    // one at 50 - 4 = 46.
    EXPECT_EQ(v->ArmatureA[3], (Armatura{15, 5, 9.42, 0, 0}));
    EXPECT_EQ(v->ArmatureA[4], (Armatura{15, 46, 6.28, 0, 0}));
    EXPECT_EQ(modifiche, 1);
    EXPECT_EQ(tabelle, TabellaArmA);
    EXPECT_EQ(uscite, 1);
    EXPECT_EQ(modi.back(), 0);
}

TEST_F(AutoArmTest, ErrorsKeepTheDialogOpenAndChangeNothing) {
    struct Caso {
        const char* nome;
        int schema;
        // Runs after the dialog is shown and the layout chosen, because showing reloads the edits
        // from the data.
        std::function<void(TfrmAutoArm&, DatiVerifica&)> prepara;
        std::string testo;
    };
    const std::string eccesso =
        suite::TestoNumerato("0202Numero eccessivo di armature") + "\r" + " (" + " max=" + "1000" + " )";
    // setText clears the modified flag and the dialog stores just the modified edits, so the cases
    // with a wrong number set the flag again. The empty edit is refused even without it.
    const std::vector<Caso> casi{
        {"empty edit", 1, [](TfrmAutoArm& f, DatiVerifica&) { f.E[2]->setText(""); },
         suite::TestoNumerato("0063Input non valido")},
        {"negative pitch", 2, [](TfrmAutoArm& f, DatiVerifica&) { f.E[11]->setText("-1"); f.E[11]->setModified(true); },
         suite::TestoNumerato("0063Input non valido")},
        {"covers beyond the height", 1,
         [](TfrmAutoArm& f, DatiVerifica&) { f.E[1]->setText("46"); f.E[1]->setModified(true); },
         suite::TestoNumerato("0201Copriferri non compatibili con altezza sezione")},
        {"section 1 empty", 1, [](TfrmAutoArm&, DatiVerifica& w) { w.NVerticiSez1 = 0; },
         suite::TestoNumerato("0201Copriferri non compatibili con altezza sezione")},
        {"mesh of 1002 bars", 2,
         [](TfrmAutoArm& f, DatiVerifica&) {
             // The corner bars count once: 2 * (251 + 252) - 4 = 1002, two past the limit.
             f.SpinEdit2->setValue(251);
             f.SpinEdit3->setValue(252);
             f.SpinEdit1->setValue(1);
         },
         eccesso},
        {"circle of no bars", 3, [](TfrmAutoArm& f, DatiVerifica&) { f.E[15]->setText("0"); f.E[15]->setModified(true); },
         suite::TestoNumerato("0063Input non valido")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto prima = std::make_unique<DatiVerifica>(*v);
        d->show();
        // The handler is called by hand because setChecked, on the next line, does not emit
        // clicked.
        d->SpeedButton1Click(c.schema);
        d->SpeedButton[c.schema]->setChecked(true);
        c.prepara(*d, *v);
        messaggi.testi.clear();
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        ASSERT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(messaggi.testi[0], c.testo);
        EXPECT_TRUE(d->isVisible());
        // One case empties section 1 itself, so the vertex count is put back before the whole data
        // is compared.
        v->NVerticiSez1 = prima->NVerticiSez1;
        EXPECT_TRUE(*v == *prima);
        d->close();
    }
    // A 251 x 251 border is exactly 1000 bars from n = 1.
    v->NArmatureA = 0;
    d->show();
    d->SpeedButton[2]->click();
    d->SpinEdit2->setValue(251);
    d->SpinEdit3->setValue(251);
    messaggi.testi.clear();
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_EQ(v->NArmatureA, 1000);
    EXPECT_EQ(modi.back(), 0);
}

TEST_F(AutoArmTest, OnlyTheEditsTheUserChangedAreStored) {
    const ArmaturaAutomatica prima = v->ParametriArmaturaAutomatica;
    d->show();
    d->SpeedButton[3]->click();
    EXPECT_EQ(modi.back(), 13);
    EXPECT_TRUE(d->GroupBox[4]->isVisible());
    Scrivi(d->E[16], "12.5");
    // Cancelling after typing changes nothing.
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    EXPECT_TRUE(v->ParametriArmaturaAutomatica == prima);
    EXPECT_EQ(v->NArmatureA, 10);
    EXPECT_EQ(uscite, 0);

    d->show();
    EXPECT_EQ(modi.back(), 13);  // the layout chosen last
    // The abandoned 12.5 is gone: showing again loads the edit from the data.
    EXPECT_EQ(d->E[16]->text(), "10");
    Scrivi(d->E[16], "12.5");
    // With this box set, the confirmed parameters also become the default held in the preferences.
    d->CheckBox2->setChecked(true);
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    ArmaturaAutomatica attesa = prima;
    attesa.RaggioCerchio = 12.5;
    EXPECT_TRUE(v->ParametriArmaturaAutomatica == attesa);
    EXPECT_TRUE(preferenze.ArmaturaAutomaticaDefault == attesa);
    // The six circle bars are appended after the ten already there.
    ASSERT_EQ(v->NArmatureA, 16);
    EXPECT_NEAR(v->ArmatureA[11].Y, 12.5, 1e-12);
    // The diameter of 16 is in mm and the area in cm², so the radius is 0.8 and the area about
    // 2.01.
    EXPECT_NEAR(v->ArmatureA[11].Area, M_PI * 0.8 * 0.8, 1e-12);
}

}  // namespace
}  // namespace dorvan
