// The general data, the active situations and the empty window of the
// elementary load conditions, opened from the main window's menu.
#include "kolv/dialogs/DatiGenKOLV.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <numbers>
#include <string>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "kolv/dialogs/Situaz.h"
#include "kolv/dialogs/SollCond.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/views/VistaTrasversale.h"
#include "menu_dialoghi_helpers.h"
#include "tests/kolv/geometry/geometria_helpers.h"

namespace kolv {
namespace {

// Each test opens a dialog by its menu entry's name and passes a callback that works the dialog
// while it is up; once Menu returns, the test reads what was written to the project, the ricalcoli
// count and DatiSalvati. The beam is named T1 after the base class setup, because the dialog's
// lists show that name.
class DatiGeneraliTest : public test::FinestraDialoghiTest {
protected:
    void SetUp() override {
        FinestraDialoghiTest::SetUp();
        ElenchiNomi(*programma);
        UnaTrave();
        programma->progetto.NomePref[1] = "T1";
    }
    TfrmDatiGenKOLV& D() { return *dialoghi->frmDatiGenKOLV; }
    void Ok() { QTest::mouseClick(D().Button1, Qt::LeftButton); }
};

TEST_F(DatiGeneraliTest, ShowsAndWritesTheGeneralData) {
    ProgettoKOLV& p = programma->progetto;
    p.TitoliLavoro[1] = "Comune";
    // Normativa is the list position plus one: 1 opens on index 0, and index 0 confirmed writes 1
    // back.
    p.Normativa = 1;
    // CheckBox4 is the inverse of SpecificaRFI: true opens it unchecked, and the click further
    // down, which checks it, stores false.
    p.SpecificaRFI = true;
    p.IstanteFase2Visualizzato = 7;
    ASSERT_TRUE(Menu("Datigenerali1", [&] {
        EXPECT_EQ(D().windowTitle(), " Dati generali");
        EXPECT_EQ(D().Edit1->text(), "Comune");
        ASSERT_EQ(D().ComboBox1->count(), 3);
        EXPECT_TRUE(D().ComboBox1->itemText(0).startsWith("DM 14/01/2008"));
        EXPECT_EQ(D().ComboBox1->itemText(1), "Eurocodice 1");
        EXPECT_TRUE(D().ComboBox1->itemText(2).startsWith("DM 17/01/2018"));
        EXPECT_EQ(D().ComboBox1->currentIndex(), 0);
        EXPECT_EQ(D().ComboBox1->toolTip(), D().ComboBox1->itemText(0));
        EXPECT_TRUE(D().CheckBox4->isEnabled());
        EXPECT_FALSE(D().CheckBox4->isChecked());
        EXPECT_FALSE(D().RadioButton1->isEnabled());
        EXPECT_TRUE(D().RadioButton2->isChecked());
        // Phase 2 lists its instants as 5, 7, 6.
        EXPECT_EQ(D().ComboBox4->itemText(1), "dopo postensione + cambio vincoli");
        // The stored instant 7 is found by its place in the list 5, 7, 6, so index 1. Choosing
        // index 2 below must therefore store 6, not 7 or the index itself.
        EXPECT_EQ(D().ComboBox4->currentIndex(), 1);
        EXPECT_EQ(D().ComboBox3->itemText(0), "pref.1 T1");
        QTest::mouseClick(D().CheckBox4, Qt::LeftButton);
        D().Edit2->setText("Ponte");
        D().ComboBox4->setCurrentIndex(2);
        // The phase 1 list runs in step with its instants here: index 1 is stored as instant 1.
        D().ComboBox2->setCurrentIndex(1);
        QTest::mouseClick(D().CheckBox1, Qt::LeftButton);
        D().Edit4->setText("25");
        Ok();
    }));
    EXPECT_EQ(p.TitoliLavoro[2], "Ponte");
    EXPECT_EQ(p.Normativa, 1);
    EXPECT_FALSE(p.SpecificaRFI);
    EXPECT_EQ(p.IstanteFase2Visualizzato, 6);
    EXPECT_EQ(p.IstanteFase1Visualizzato, 1);
    EXPECT_TRUE(p.SollecitazioniCambioAppoggi);
    EXPECT_EQ(p.PassoPuntiCalcolo, 25);
    EXPECT_EQ(p.ModoInputSoll, 0);
    // The shown situation follows the phase shown; the project is unsaved.
    EXPECT_EQ(programma->stato.IstanteVisualizzato, 6);
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);
    // Reading the project back from what was saved shows that the edits reach the stored form too,
    // not just the object in memory.
    const auto letto = SalvaERileggi();
    EXPECT_EQ(letto->progetto.TitoliLavoro[2], "Ponte");
    EXPECT_FALSE(letto->progetto.SpecificaRFI);
}

TEST_F(DatiGeneraliTest, AnOlderCodeOpensOnTheLatestAndTheRailwayBoxKeepsItsState) {
    ProgettoKOLV& p = programma->progetto;
    // Zero matches no entry of the list, since position is Normativa less one. The dialog then
    // opens on the last entry, index 2.
    p.Normativa = 0;
    p.SpecificaRFI = false;
    ASSERT_TRUE(Menu("Datigenerali1", [&] {
        EXPECT_EQ(D().ComboBox1->currentIndex(), 2);
        EXPECT_FALSE(D().CheckBox4->isEnabled());
        // The box is disabled for this code but still shows the stored flag, false being a checked
        // box. Enabling and disabling it must not alter the check.
        EXPECT_TRUE(D().CheckBox4->isChecked());
        // setCurrentIndex raises currentIndexChanged even when called from code, so the box
        // follows each choice at once: enabled for index 0, disabled for 1 and 2.
        D().ComboBox1->setCurrentIndex(0);
        EXPECT_TRUE(D().CheckBox4->isEnabled());
        D().ComboBox1->setCurrentIndex(1);
        EXPECT_FALSE(D().CheckBox4->isEnabled());
        EXPECT_TRUE(D().CheckBox4->isChecked());
        // An empty step counts as zero and is accepted, unlike the text "x" in the next test.
        D().Edit4->clear();
        Ok();
    }));
    EXPECT_EQ(p.Normativa, 2);
    EXPECT_FALSE(p.SpecificaRFI);
    EXPECT_EQ(p.PassoPuntiCalcolo, 0);
    // Back to zero, then OK with nothing touched: index 2 was preselected, so confirming alone
    // writes 3 to the project.
    p.Normativa = 0;
    ASSERT_TRUE(Menu("Datigenerali1", [&] { Ok(); }));
    EXPECT_EQ(p.Normativa, 3);
}

TEST_F(DatiGeneraliTest, ABadStepIsRefusedAndCancelLeavesTheProjectSaved) {
    ProgettoKOLV& p = programma->progetto;
    p.PassoPuntiCalcolo = 7;
    // A full copy lets one comparison cover every field of the project, including those the dialog
    // has no business touching.
    const ProgettoKOLV prima = p;
    ASSERT_TRUE(Menu("Datigenerali1", [&] {
        // A valid change made before the bad one. It must not reach the project either, so all
        // fields have to be checked before the first is written.
        D().Edit1->setText("altro");
        D().Edit4->setText("x");
        Ok();
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        // After the message the focus goes to the field at fault, and the dialog stays open for
        // the Cancel below.
        EXPECT_EQ(D().focusWidget(), D().Edit4);
        EXPECT_TRUE(p == prima);
        QTest::mouseClick(D().Button2, Qt::LeftButton);
    }));
    EXPECT_TRUE(p == prima);
    EXPECT_EQ(ricalcoli, 0);
    EXPECT_TRUE(programma->stato.DatiSalvati);
}

// The dialog is made once and shown again and again: each opening starts on
// its first field, its text selected for typing over, wherever the focus was
// when it last closed; Tab goes through the fields before the buttons.
TEST_F(DatiGeneraliTest, EachOpeningStartsOnTheFirstField) {
    programma->progetto.TitoliLavoro[1] = "Comune";
    for (int apertura = 1; apertura <= 2; ++apertura) {
        SCOPED_TRACE(apertura);
        ASSERT_TRUE(Menu("Datigenerali1", [&] {
            // QWidget::focusWidget gives the child that holds the focus within the dialog, whether
            // or not the window is the active one.
            EXPECT_EQ(D().focusWidget(), D().Edit1);
            EXPECT_EQ(D().Edit1->selectedText(), "Comune");
            QTest::keyClick(D().focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(D().focusWidget(), D().Edit2);
            D().ComboBox3->setFocus(Qt::TabFocusReason);
            QTest::keyClick(D().ComboBox3, Qt::Key_Tab);
            EXPECT_EQ(D().focusWidget(), D().Button1);
            // The focus is moved away from the first field before closing; otherwise the second
            // pass would find it on Edit1 even if opening did not put it there.
            QTest::mouseClick(D().Edit4, Qt::LeftButton);
            EXPECT_EQ(D().focusWidget(), D().Edit4);
            QTest::mouseClick(D().Button2, Qt::LeftButton);
        }));
    }
}

// A 50 x 100 beam with a tendon of its own in an 8 wide duct, seen across at
// mid-span in phase 1: choosing the instant at strand cutting shows the duct
// as an open hole at once, the area less the duct's circle.
TEST_F(DatiGeneraliTest, TheCrossSectionTakesTheInstantChosenAtOnce) {
    ProgettoKOLV& p = programma->progetto;
    test::SegmentoRettangolare(p, 1, 1, 0, 1000, 50, 100);
    p.LunghezzaPref[1] = 1000;
    test::CavoDiritto(p, 1, 1, 7, 1.39, 8);
    p.AscissaSezioneTrasversale = 500;
    p.FaseVisualizzata = 1;
    p.IstanteFase1Visualizzato = 2;
    // The state and the project must agree on the instant before the first drawing, as the section
    // is composed from here without passing through the dialog.
    programma->stato.IstanteVisualizzato = 2;
    AbilitaMenu();
    finestra->ComponiVisteSezione(true, true);
    ASSERT_TRUE(finestra->PaintBox2->isVisible());
    // Reads the area from the text shown to the user. stod stops at the first character that is
    // not part of the number, so whatever follows it does no harm; with no such row the test fails
    // and 0 is returned.
    const auto area = [&] {
        for (const RigaProprieta& r : RigheProprietaSezione(finestra->VisteSezione().Sezione, p, 2))
            if (r.Testo.starts_with("A=")) return std::stod(r.Testo.substr(2));
        ADD_FAILURE() << "no area shown";
        return 0.0;
    };
    EXPECT_NEAR(area(), 50.0 * 100, 1e-3);
    // At instant 2 the tendon counts in the section and the duct takes nothing off: 50 x 100 =
    // 5000.
    EXPECT_EQ(finestra->VisteSezione().Sezione.NCaviSezione, 1);
    ASSERT_TRUE(Menu("Datigenerali1", [&] {
        D().ComboBox2->setCurrentIndex(0);
        Ok();
    }));
    ASSERT_EQ(programma->stato.IstanteVisualizzato, 0);
    // The duct's radius is 4, so the area is 5000 - 50.27 = 4949.73, and the tendon no longer
    // counts among the section's.
    EXPECT_NEAR(area(), 50.0 * 100 - std::numbers::pi * 4 * 4, 1e-3);
    EXPECT_EQ(finestra->VisteSezione().Sezione.NCaviSezione, 0);
}

TEST_F(DatiGeneraliTest, TheStepLabelShowsItsMarkedFormWithATableLoaded) {
    suite::Impostazioni().TabellaTraduzione = {"", "uno"};
    // The dialogs are made again after the table is filled, so that the label is built with the
    // table in force.
    dialoghi = std::make_unique<DialoghiKOLV>(*programma, finestra.get());
    EXPECT_EQ(dialoghi->frmDatiGenKOLV->Label8->text(), ">0000passo punti di calcolo<");
    // The settings are shared by the whole process; a table left loaded would change the texts
    // other tests compare.
    suite::Impostazioni().TabellaTraduzione.clear();
}

// ---------------------------------------------------------------- situations

TEST_F(DatiGeneraliTest, SwitchingASituationOffDisablesItsCombinations) {
    ProgettoKOLV& p = programma->progetto;
    p.NCombinazioni = 1;
    // One combination of type 1 is needed for the menu entry to be enabled at first, so that its
    // being disabled later means something.
    p.TipoCombinazione[1] = 1;
    AbilitaMenu();
    ASSERT_TRUE(finestra->Voce("SLUPTSTR1")->isEnabled());
    TfrmSituaz& d = *dialoghi->frmSituaz;
    ASSERT_TRUE(Menu("Situazioni1", [&] {
        EXPECT_EQ(d.windowTitle(), "Attivazione Situazioni S.L.");
        EXPECT_EQ(d.CheckBox[6]->text(), "SLU Sismiche SLV");
        EXPECT_EQ(d.CheckBox[7]->text(), "SLU Persistenti/Transitorie GEO");
        EXPECT_FALSE(d.CheckBox[7]->isEnabled());
        EXPECT_FALSE(d.CheckBox[7]->isChecked());
        EXPECT_TRUE(d.CheckBox[1]->isChecked());
        d.CheckBox[1]->click();
        d.CheckBox[8]->click();  // SLD
        d.CheckBox[10]->click();
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    }));
    // Boxes 1 to 6 are elements 0 to 5, box 7 has no element, and boxes 8 to 10 are elements 6 to
    // 8. Clicking 1, 8 and 10 therefore clears elements 0, 6 and 8.
    const std::array<bool, 9> attese{false, true, true, true, true, true, false, true, false};
    EXPECT_EQ(p.SituazioniAttive, attese);
    EXPECT_FALSE(finestra->Voce("SLUPTSTR1")->isEnabled());
    EXPECT_FALSE(finestra->Voce("SLEsismicheSLD1")->isEnabled());
    EXPECT_TRUE(finestra->Voce("SLUsismicheSLV1")->isEnabled());
    // Switching the situation off hides the combination from the menu but does not delete it.
    EXPECT_EQ(p.NCombinazioni, 1);
    EXPECT_EQ(ricalcoli, 1);
    // Confirming without a change still recalculates.
    ASSERT_TRUE(Menu("Situazioni1", [&] { QTest::mouseClick(d.Button1, Qt::LeftButton); }));
    EXPECT_EQ(p.SituazioniAttive, attese);
    EXPECT_EQ(ricalcoli, 2);
}

TEST_F(DatiGeneraliTest, TheElementaryConditionsWindowChangesNothing) {
    const ProgettoKOLV prima = programma->progetto;
    // Whatever an earlier dialog left in the shared flag.
    suite::Condivisi().EsitoOK = true;
    bool aperta = false;
    // The timer is set before the call that shows the dialog, and fires once that call's event
    // loop runs. Its d.close() is what lets the call return.
    QTimer::singleShot(0, [&] {
        TfrmSollCond& d = *dialoghi->frmSollCond;
        aperta = d.isVisible();
        EXPECT_EQ(d.size(), QSize(489, 456));
        EXPECT_EQ(d.windowTitle(), "frmSollCond");
        d.close();
    });
    EXPECT_FALSE(dialoghi->MostraDialogo("TfrmSollCond", 0));
    // Shows that the callback really ran; without it the checks inside could be skipped unnoticed.
    EXPECT_TRUE(aperta);
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_TRUE(programma->progetto == prima);
    // The menu keeps its entry disabled.
    AbilitaMenu();
    EXPECT_FALSE(finestra->Voce("Condizioni1")->isEnabled());
}

}  // namespace
}  // namespace kolv
