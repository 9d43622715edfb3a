// The supports dialog and the bottom bars at the supports, opened from the
// main window's menu: inserting, deleting and toggling supports, the linked
// mode, the checks of the OK and what is written and saved.
#include "kolv/dialogs/Appoggi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/dialogs/ArmLongTraveApp.h"
#include "menu_dialoghi_helpers.h"

namespace kolv {
namespace {

// Fixture for both dialogs. Each test opens one through Menu, whose lambda plays the user on the
// widgets, and then reads programma->progetto to see what was stored. Messages, beeps and
// recalculations are collected in messaggi and ricalcoli, so a test can also prove that nothing
// happened.
class AppoggiTest : public test::FinestraDialoghiTest {
protected:
    void SetUp() override {
        FinestraDialoghiTest::SetUp();
        UnaTrave();
    }
    // Writes two supports straight into the project, bypassing the dialog. It must run before
    // Menu, because the grid is expected to show these values on opening. Slot 0 of the arrays is
    // left alone: support n lives at index n, which is also its grid row.
    void DueAppoggi() {
        ProgettoKOLV& p = programma->progetto;
        p.NAppoggi = 2;
        p.NomeAppoggio[1] = "A";
        p.NomeAppoggio[2] = "B";
        p.XAppoggio[1] = 0;
        p.XAppoggio[2] = 20;
        // The three flags map to grid columns 3, 4 and 5, where a single space means restrained
        // and an empty cell means free.
        p.VincoloAppoggio[1] = {true, true, false};
        p.VincoloAppoggio[2] = {false, true, false};
        p.MollaAppoggio[2] = {0, 0, 500};
    }
    TfrmAppoggi& D() { return *dialoghi->frmAppoggi; }
    suite::StringGrid& G() { return *D().StringGrid1; }
    // Looks for a fragment in the messages collected so far, so a test need not know the full
    // wording. With no messages it returns false.
    bool Messaggio(const std::string& parte) const {
        return std::any_of(messaggi.testi.begin(), messaggi.testi.end(),
                           [&](const std::string& t) { return t.find(parte) != std::string::npos; });
    }
};

TEST_F(AppoggiTest, TheFirstSupportIsFixedInXAndYTheNextOnlyInY) {
    ProgettoKOLV& p = programma->progetto;
    ASSERT_TRUE(Menu("Denominazioneappoggi1", [&] {
        EXPECT_EQ(D().windowTitle(), "Vincoli esterni della trave (2a fase)");
        EXPECT_EQ(G().ColCount(), 9);
        // The header plus one spare row: the grid has one row more than header and supports, even
        // with no supports.
        EXPECT_EQ(G().RowCount(), 2);
        QTest::mouseClick(D().Button3, Qt::LeftButton);
        EXPECT_EQ(G().Cell(3, 1), " ");
        EXPECT_EQ(G().Cell(4, 1), " ");
        EXPECT_EQ(G().Cell(5, 1), "");
        // Cells are addressed column first, then row. Row 2 is now the spare row, and inserting
        // there appends support 2 instead of pushing support 1 down.
        G().SetCurrent(1, 2);
        QTest::mouseClick(D().Button3, Qt::LeftButton);
        EXPECT_EQ(G().Cell(0, 2), "2");
        EXPECT_EQ(G().Cell(3, 2), "");
        EXPECT_EQ(G().Cell(4, 2), " ");
        Digita(G(), 1, 1, "sx");
        Digita(G(), 2, 2, "20");
        // Columns 6 to 8 hold the three springs, so column 7 of row 2 ends up in
        // MollaAppoggio[2][1].
        Digita(G(), 7, 2, "1e5");
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(p.NAppoggi, 2);
    EXPECT_EQ(p.NomeAppoggio[1], "sx");
    EXPECT_EQ(p.NomeAppoggio[2], "");
    EXPECT_EQ(p.XAppoggio[2], 20);
    EXPECT_EQ(p.VincoloAppoggio[1], (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(p.VincoloAppoggio[2], (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(p.MollaAppoggio[2][1], 1e5);
    // One OK gives exactly one recalculation and marks the data as unsaved. Both are checked
    // before SalvaERileggi, which may touch the same state.
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);
    const auto letto = SalvaERileggi();
    EXPECT_EQ(letto->progetto.NAppoggi, 2);
    EXPECT_EQ(letto->progetto.NomeAppoggio[1], "sx");
    EXPECT_EQ(letto->progetto.VincoloAppoggio[1], (std::array<bool, 3>{true, true, false}));
}

TEST_F(AppoggiTest, InsertedSupportsStayInView) {
    // A new beam has no supports: the user inserts them one after the other
    // and must see every row typed, not only the last.
    ASSERT_TRUE(Menu("Denominazioneappoggi1", [&] {
        for (int n = 1; n <= 3; ++n) {
            G().SetCurrent(1, n);
            QTest::mouseClick(D().Button3, Qt::LeftButton);
            // Lets Qt handle the pending layout and scroll events, otherwise visualRect could
            // measure the grid as it was before the insertion.
            QApplication::processEvents();
            for (int r = 1; r <= n; ++r) {
                // The Qt model has no header row, so grid row r is model row r - 1. The whole cell
                // must lie inside the viewport; a row cut by the edge fails.
                const QRect cella = G().visualRect(G().model()->index(r - 1, 0));
                EXPECT_TRUE(G().viewport()->rect().contains(cella)) << n << " supports, row " << r << " out of view";
            }
        }
        QTest::mouseClick(D().Button2, Qt::LeftButton);
    }));
}

TEST_F(AppoggiTest, CountLimitsAndDeletionsThatAreRefusedOnlyBeep) {
    ASSERT_TRUE(Menu("Denominazioneappoggi1", [&] {
        QTest::mouseClick(D().Button4, Qt::LeftButton);  // nothing to delete
        // The beep counter is never reset within the test, so each expectation is a running total:
        // an unchanged number means the last click was accepted.
        EXPECT_EQ(messaggi.bip, 1);
        QTest::mouseClick(D().Button3, Qt::LeftButton);
        G().SetCurrent(1, 1);
        QTest::mouseClick(D().Button4, Qt::LeftButton);  // the only support
        EXPECT_EQ(messaggi.bip, 2);
        EXPECT_EQ(G().RowCount(), 3);
        // With the support already there, nine more make ten, the most the grid accepts. The next
        // click only beeps, and the rows stay at 12: header, ten supports and the spare row.
        for (int i = 0; i < 9; ++i) QTest::mouseClick(D().Button3, Qt::LeftButton);
        EXPECT_EQ(messaggi.bip, 2);
        QTest::mouseClick(D().Button3, Qt::LeftButton);  // an 11th
        EXPECT_EQ(messaggi.bip, 3);
        EXPECT_EQ(G().RowCount(), 12);
        G().SetCurrent(2, 11);
        QTest::mouseClick(D().Button4, Qt::LeftButton);  // the spare row
        EXPECT_EQ(messaggi.bip, 4);
        // Row 10 is the last real support. Deleting it is silent and leaves nine supports in 11
        // rows.
        G().SetCurrent(2, 10);
        QTest::mouseClick(D().Button4, Qt::LeftButton);
        EXPECT_EQ(messaggi.bip, 4);
        EXPECT_EQ(G().RowCount(), 11);
        EXPECT_TRUE(messaggi.testi.empty());
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(programma->progetto.NAppoggi, 9);
}

TEST_F(AppoggiTest, ClickSpaceAndF4) {
    DueAppoggi();
    // The starting value is remembered rather than assumed: F4 must flip it and the click on the
    // image must flip it back, so the test holds for either default.
    const bool avanza = programma->impostazioni.AvanzamentoAutomaticoCursore;
    ASSERT_TRUE(Menu("Denominazioneappoggi1", [&] {
        Clicca(G(), 5, 1);  // Rz of support 1 restrained
        G().SetCurrent(3, 1);
        QTest::keyClick(&G(), Qt::Key_Space);  // Wx of support 1 freed
        G().SetCurrent(3, 3);
        QTest::keyClick(&G(), Qt::Key_Space);  // the spare row: nothing
        EXPECT_EQ(G().Cell(3, 3), "");
        QTest::keyClick(&G(), Qt::Key_F4);
        EXPECT_NE(programma->impostazioni.AvanzamentoAutomaticoCursore, avanza);
        QTest::mouseClick(D().ImageOV, Qt::LeftButton);
        EXPECT_EQ(programma->impostazioni.AvanzamentoAutomaticoCursore, avanza);
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    // Support 1 began as true, true, false. The click turned the third flag on and the space bar
    // turned the first off, leaving false, true, true.
    EXPECT_EQ(programma->progetto.VincoloAppoggio[1], (std::array<bool, 3>{false, true, true}));
}

// The order of the positions does not stop the OK: with supports at 0 and -5 the value is stored
// first, and the complaint arrives as a message.
TEST_F(AppoggiTest, SupportsOutOfOrderAreStoredAndTheCallerComplains) {
    DueAppoggi();
    ASSERT_TRUE(Menu("Denominazioneappoggi1", [&] {
        Digita(G(), 2, 2, "-5");
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(programma->progetto.XAppoggio[2], -5);
    EXPECT_TRUE(Messaggio("X appoggi di 2a fase non descritte da sinistra a destra"));
}

TEST_F(AppoggiTest, ABadSpringStopsTheOkAndTheSpareRowIsNeverRead) {
    DueAppoggi();
    const ProgettoKOLV prima = programma->progetto;
    ASSERT_TRUE(Menu("Denominazioneappoggi1", [&] {
        // A valid change in row 1, ahead of the bad spring in row 2. It must not reach the project
        // while the OK is refused, which shows that nothing is written until every row has been
        // read.
        G().SetCell(1, 1, "nuovo");
        // Text in a numeric column of the spare row. The second OK succeeds with it still there,
        // so that row is not parsed.
        G().SetCell(2, 3, "spare");
        G().SetCell(7, 2, "k");
        QTest::mouseClick(D().Button1, Qt::LeftButton);
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        EXPECT_EQ(G().Col(), 7);
        EXPECT_EQ(G().Row(), 2);
        EXPECT_TRUE(programma->progetto == prima);
        // An empty spring cell is accepted and read as 0.
        G().SetCell(7, 2, "");
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(programma->progetto.NAppoggi, 2);
    EXPECT_EQ(programma->progetto.NomeAppoggio[1], "nuovo");
    EXPECT_EQ(programma->progetto.MollaAppoggio[2][1], 0);
}

TEST_F(AppoggiTest, LinkedModeRenamesTheAxesOnly) {
    DueAppoggi();
    // Set before the dialog opens, since the title, columns and buttons are expected to follow the
    // mode at each opening.
    programma->stato.ModoCollegato = true;
    const ProgettoKOLV prima = programma->progetto;
    ASSERT_TRUE(Menu("Denominazioneappoggi1", [&] {
        EXPECT_EQ(D().windowTitle(), "Denominazione assi");
        EXPECT_EQ(G().ColCount(), 2);
        EXPECT_FALSE(D().Button3->isVisible());
        EXPECT_FALSE(D().Button4->isVisible());
        Digita(G(), 1, 2, "pila 2");
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    const ProgettoKOLV& p = programma->progetto;
    EXPECT_EQ(p.NomeAppoggio[1], "A");
    EXPECT_EQ(p.NomeAppoggio[2], "pila 2");
    EXPECT_EQ(p.NAppoggi, prima.NAppoggi);
    EXPECT_EQ(p.XAppoggio, prima.XAppoggio);
    EXPECT_EQ(p.VincoloAppoggio, prima.VincoloAppoggio);
    EXPECT_EQ(p.MollaAppoggio, prima.MollaAppoggio);
    // Back out of linked mode the full table returns.
    programma->stato.ModoCollegato = false;
    ASSERT_TRUE(Menu("Denominazioneappoggi1", [&] {
        EXPECT_EQ(G().ColCount(), 9);
        EXPECT_EQ(G().Cell(2, 2), "20");
        EXPECT_TRUE(D().Button3->isVisible());
        D().close();
    }));
}

TEST_F(AppoggiTest, CancelLeavesSupportsAndBarsAsTheyWere) {
    DueAppoggi();
    // A copy, not a reference, so the comparison at the end sees any field either dialog might
    // have changed.
    const ProgettoKOLV prima = programma->progetto;
    ASSERT_TRUE(Menu("Denominazioneappoggi1", [&] {
        Digita(G(), 2, 2, "30");
        QTest::mouseClick(D().Button3, Qt::LeftButton);
        QTest::mouseClick(D().Button2, Qt::LeftButton);
    }));
    ASSERT_TRUE(Menu("Longitallappoggio1", [&] {
        TfrmArmLongTraveApp& d = *dialoghi->frmArmLongTraveApp;
        d.Pagine[0].Lunghezza->setText("99");
        QTest::keyClick(&d, Qt::Key_Escape);
    }));
    EXPECT_TRUE(programma->progetto == prima);
    EXPECT_EQ(ricalcoli, 0);
    EXPECT_TRUE(programma->stato.DatiSalvati);
}

// ---------------------------------------------------------------- bottom bars

TEST_F(AppoggiTest, BottomBarsAreReadPerBeamAndSaved) {
    ProgettoKOLV& p = programma->progetto;
    // The fields are count, diameter, length and height. Pages count from 0 and beams from 1, so
    // Pagine[0] edits BarreAppoggioPref[1].
    p.BarreAppoggioPref[1] = {4, 16, 40, 3};
    TfrmArmLongTraveApp& d = *dialoghi->frmArmLongTraveApp;
    ASSERT_TRUE(Menu("Longitallappoggio1", [&] {
        EXPECT_EQ(d.windowTitle(), " Armatura longitudinale inferiore all'appoggio");
        EXPECT_EQ(d.PageControl1->tabText(0), "Trave 1");
        EXPECT_FALSE(d.PageControl1->isTabVisible(1));
        EXPECT_EQ(d.Pagine[0].SpinEdit->value(), 4);
        EXPECT_EQ(d.Pagine[0].ComboBox->currentText(), "16");
        EXPECT_EQ(d.Pagine[0].Lunghezza->text(), "40");
        EXPECT_EQ(d.Pagine[0].SpinEdit->maximum(), 1000);
        EXPECT_EQ(d.Pagine[0].ComboBox->count(), 14);
        d.Pagine[0].SpinEdit->setValue(6);
        d.Pagine[0].ComboBox->setEditText("20");
        // An empty length and a blank height both count as 0, hence the two zeros stored below.
        d.Pagine[0].Lunghezza->clear();
        d.Pagine[0].Quota->setText(" ");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(p.BarreAppoggioPref[1], (BarreAppoggio{6, 20, 0, 0}));
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_EQ(SalvaERileggi()->progetto.BarreAppoggioPref[1], (BarreAppoggio{6, 20, 0, 0}));
}

TEST_F(AppoggiTest, AnEmptyDiameterIsRefused) {
    TfrmArmLongTraveApp& d = *dialoghi->frmArmLongTraveApp;
    const BarreAppoggio prima = programma->progetto.BarreAppoggioPref[1];
    ASSERT_TRUE(Menu("Longitallappoggio1", [&] {
        // Unlike the length and the height, an empty diameter is not taken as 0. The OK is refused
        // and the dialog stays open, so the test closes it itself.
        d.Pagine[0].ComboBox->setEditText("");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        EXPECT_TRUE(d.isVisible());
        d.close();
    }));
    EXPECT_EQ(programma->progetto.BarreAppoggioPref[1], prima);
}

TEST_F(AppoggiTest, ABadHeightOnTheSecondBeamBringsItsPageForward) {
    ProgettoKOLV& p = programma->progetto;
    // Changed before the snapshot is taken, so the final comparison covers only what the dialog
    // does.
    p.NPref = 2;
    TfrmArmLongTraveApp& d = *dialoghi->frmArmLongTraveApp;
    const ProgettoKOLV prima = p;
    ASSERT_TRUE(Menu("Longitallappoggio1", [&] {
        // Valid, but on the same OK as the bad height of beam 2, so it must not be stored either.
        d.Pagine[0].Quota->setText("7");
        d.Pagine[1].Quota->setText("alto");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_EQ(d.PageControl1->currentIndex(), 1);
        EXPECT_EQ(d.focusWidget(), d.Pagine[1].Quota);
        EXPECT_EQ(messaggi.testi.size(), 1u);
        d.close();
    }));
    EXPECT_TRUE(p == prima);
}

TEST_F(AppoggiTest, ABeamAddedLaterShowsItsStoredValues) {
    ProgettoKOLV& p = programma->progetto;
    TfrmArmLongTraveApp& d = *dialoghi->frmArmLongTraveApp;
    // Opens and closes the dialog once with a single beam, so the second opening has to refresh
    // pages that were already used.
    ASSERT_TRUE(Menu("Longitallappoggio1", [&] { d.close(); }));
    p.NPref = 3;
    p.BarreAppoggioPref[3] = {0, 0, 0, 0};
    p.BarreAppoggioPref[2] = {2, 12, 30, 5};
    ASSERT_TRUE(Menu("Longitallappoggio1", [&] {
        EXPECT_TRUE(d.PageControl1->isTabVisible(2));
        EXPECT_EQ(d.PageControl1->tabText(2), "Trave 3");
        EXPECT_EQ(d.Pagine[1].ComboBox->currentText(), "12");
        EXPECT_EQ(d.Pagine[1].Quota->text(), "5");
        EXPECT_EQ(d.Pagine[2].SpinEdit->value(), 0);
        EXPECT_EQ(d.Pagine[2].ComboBox->currentText(), "0");
        EXPECT_EQ(d.Pagine[2].Lunghezza->text(), "0");
        // Beyond the first page the count has no bounds.
        d.Pagine[2].SpinEdit->setValue(5000);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    }));
    // Well above the maximum of 1000 on the first page, and stored without being clipped.
    EXPECT_EQ(p.BarreAppoggioPref[3].Count, 5000);
    EXPECT_EQ(p.BarreAppoggioPref[2], (BarreAppoggio{2, 12, 30, 5}));
}

}  // namespace
}  // namespace kolv
