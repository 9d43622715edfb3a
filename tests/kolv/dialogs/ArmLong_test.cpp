// The passive-reinforcement dialogs of the precast beams and of the slab,
// opened from the main window's menu: typing, picking references, toggling
// checks, inserting and deleting rows, and what an OK writes and saves.
#include "kolv/dialogs/ArmLong.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "kolv/dialogs/ArmStaffe.h"
#include "menu_dialoghi_helpers.h"

namespace kolv {
namespace {

// Drives the four reinforcement dialogs through the main window's menu, as a user would, and
// checks what reaches the project. A test fills the project, opens a dialog with Menu, whose
// lambda works on the open dialog, and after it returns compares the project fields, the ricalcoli
// counter and the DatiSalvati flag. Bars, zones, beams and supports count from 1, matching the
// grid rows, because row 0 holds the titles; the Griglie array and the tab pages count from 0. An
// OK that is refused leaves the dialog open, so such a test has to close it itself.
class ArmaturaTest : public test::FinestraDialoghiTest {
protected:
    void SetUp() override {
        FinestraDialoghiTest::SetUp();
        ProgettoKOLV& p = programma->progetto;
        p.NGetti = 1;
        p.NTrattiGetto[1] = 1;
        // The stretch runs from 0 to 20, the same length the three supports cover.
        p.XTrattoGetto[1][1] = {0, 20};
        TreAppoggi();
        UnaTrave();
    }
    void TreAppoggi() {
        ProgettoKOLV& p = programma->progetto;
        p.NAppoggi = 3;
        p.XAppoggio[1] = 0;
        p.XAppoggio[2] = 10;
        p.XAppoggio[3] = 20;
        // Only the middle support gets a label, so the drop-downs show "P2" for it but "asse 1"
        // and "asse 3" for its neighbours.
        p.NomeAppoggio[2] = "P2";
    }
    /// Picks item `voce` of the reference drop-down over cell (colonna, riga).
    static void ScegliRiferimento(TfrmArmatura& d, suite::StringGrid& g, int colonna, int riga, const QString& voce) {
        // The click on the cell is what brings ComboBox2 up over it, so it has to come before any
        // choice.
        Clicca(g, colonna, riga);
        ASSERT_TRUE(d.ComboBox2->isVisible());
        const int i = d.ComboBox2->findText(voce);
        ASSERT_GE(i, 0) << voce.toStdString();
        d.ComboBox2->hidePopup();
        d.ComboBox2->setCurrentIndex(i);
        // Qt sends activated only for a user's choice, not for setCurrentIndex, so the signal is
        // emitted by hand; without it the dialog would not learn of the pick.
        emit d.ComboBox2->activated(i);
    }
    static void Ok(TfrmArmatura& d) { QTest::mouseClick(d.Button1, Qt::LeftButton); }
};

// ---------------------------------------------------------------- references

TEST(RiferimentiSoletta, SupportsFirstThenSpanMiddles) {
    // Three supports: items 0..2 the axes (codes 1..3), items 3..4 the spans (101, 102).
    const int codici[] = {1, 2, 3, 101, 102};
    // Both directions are checked on the same table. With three supports, item 2 is code 3, and
    // item 3 is the first span: 100 + (3 - 3 + 1) = 101.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(CodiceRiferimentoSoletta(i, 3), codici[i]);
        EXPECT_EQ(IndiceRiferimentoSoletta(codici[i], 3), i);
    }
    // Codes without an item give -1: 4 is one past the last support, 100 lies just below the first
    // span, and 103 would be a third span where three supports make only two.
    for (int senza : {0, 4, 100, 103, -1}) EXPECT_EQ(IndiceRiferimentoSoletta(senza, 3), -1) << senza;
}

// ---------------------------------------------------------------- precast bars

TEST_F(ArmaturaTest, PrecastBarsFromTheMenuAreWrittenAndSaved) {
    ProgettoKOLV& p = programma->progetto;
    p.NBarreLongPref[1] = 1;
    p.BarraLongPref[1][1] = {"sotto", 4, 16, 5, 0, 2, 3, 1, -2, true};
    TfrmArmLongTrave& d = *dialoghi->frmArmLongTrave;
    ASSERT_TRUE(Menu("Longitudinale1", [&] {
        suite::StringGrid& g = *d.StringGrid1;
        EXPECT_EQ(d.windowTitle(), "Armatura longitudinale travi prefabbricate");
        EXPECT_EQ(g.ColCount(), 13);
        EXPECT_EQ(g.RowCount(), 3);
        EXPECT_EQ(g.Cell(0, 1), "P1-L1");
        EXPECT_EQ(g.Cell(4, 1), "mezzeria");
        EXPECT_EQ(g.Cell(6, 1), "testata dx");
        // A check cell holds one blank when it is on and an empty string when it is off; this is
        // the symmetric flag, set in the bar above.
        EXPECT_EQ(g.Cell(10, 1), " ");
        EXPECT_EQ(d.PageControl1->tabText(0), "Trave 1");
        EXPECT_TRUE(d.PageControl1->isTabVisible(0));
        // The project has one beam, so the second page exists but its tab is hidden.
        EXPECT_FALSE(d.PageControl1->isTabVisible(1));
        Digita(g, 1, 1, "nuova");
        Digita(g, 2, 1, "6");
        Digita(g, 8, 1, "2.5");
        ScegliRiferimento(d, g, 4, 1, "testata sx");
        Clicca(g, 10, 1);  // symmetric off
        Clicca(g, 12, 1);  // no label in the cross-section
        Ok(d);
    }));
    const BarraLongitudinale& b = p.BarraLongPref[1][1];
    EXPECT_EQ(b.Description, "nuova");
    EXPECT_EQ(b.Count, 6);
    // The diameter was not edited: OK must give back the 16 it loaded.
    EXPECT_EQ(b.Diameter, 16);
    EXPECT_EQ(b.StartRef, 1);
    EXPECT_EQ(b.EndRef, 3);
    EXPECT_EQ(b.Y, 2.5);
    EXPECT_FALSE(b.Symmetric);
    // Columns 11 and 12 are the label flags 1 and 2. Only column 12 was clicked, so the first flag
    // keeps its default of shown.
    EXPECT_TRUE(p.EtichetteBarrePref[1][1].EtichettaMostrata[1]);
    EXPECT_FALSE(p.EtichetteBarrePref[1][1].EtichettaMostrata[2]);
    // One OK means one recalculation, and the project now counts as unsaved.
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);

    // The edited values must also survive a save and a fresh read, including the two flags that
    // were switched off.
    const auto letto = SalvaERileggi();
    EXPECT_EQ(letto->progetto.NBarreLongPref[1], 1);
    EXPECT_EQ(letto->progetto.BarraLongPref[1][1].Description, "nuova");
    EXPECT_EQ(letto->progetto.BarraLongPref[1][1].Count, 6);
    EXPECT_EQ(letto->progetto.BarraLongPref[1][1].StartRef, 1);
    EXPECT_FALSE(letto->progetto.BarraLongPref[1][1].Symmetric);
    EXPECT_FALSE(letto->progetto.EtichetteBarrePref[1][1].EtichettaMostrata[2]);
}

TEST_F(ArmaturaTest, AnEmptyNewRowIsAGroupOfNothingFromEndToEnd) {
    ProgettoKOLV& p = programma->progetto;
    // The bar counts are still 0, so these are leftovers in slots past the end. A new row lands in
    // slot 1 and has to overwrite the old nines.
    p.BarraLongPref[1][1] = {"vecchia", 9, 9, 9, 2, 9, 2, 9, 9, true};
    p.BarraLongGetto[1] = {"vecchia", 9, 9, 9, 2, 9, 2, 9, 9, true};
    ASSERT_TRUE(Menu("Longitudinale1", [&] {
        TfrmArmLongTrave& d = *dialoghi->frmArmLongTrave;
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        suite::StringGrid& g = *d.StringGrid1;
        EXPECT_EQ(g.Cell(4, 1), "testata sx");
        EXPECT_EQ(g.Cell(6, 1), "testata dx");
        // A new row starts with symmetric off but both labels on.
        EXPECT_EQ(g.Cell(10, 1), "");
        EXPECT_EQ(g.Cell(11, 1), " ");
        EXPECT_EQ(g.Cell(12, 1), " ");
        Ok(d);
    }));
    ASSERT_TRUE(Menu("Longitudinale2", [&] {
        TfrmArmLongSoletta& d = *dialoghi->frmArmLongSoletta;
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        EXPECT_EQ(d.StringGrid1->Cell(4, 1), "asse 1");
        // The default references run from the first support to the last, here number 3.
        EXPECT_EQ(d.StringGrid1->Cell(6, 1), "asse 3");
        Ok(d);
    }));
    // The number cells were left as the new row had them, and they must be stored as 0, not as the
    // old 9.
    for (const BarraLongitudinale* b : {&p.BarraLongPref[1][1], &p.BarraLongGetto[1]}) {
        EXPECT_EQ(b->Description, "");
        EXPECT_EQ(b->Count, 0);
        EXPECT_EQ(b->Diameter, 0);
        EXPECT_EQ(b->StartDistance, 0);
        EXPECT_EQ(b->EndDistance, 0);
        EXPECT_EQ(b->Y, 0);
        EXPECT_EQ(b->Z, 0);
        EXPECT_EQ(b->StartRef, 1);
    }
    // The same 3 has two meanings: the right end of the beam here, the third support for the slab
    // below.
    EXPECT_EQ(p.BarraLongPref[1][1].EndRef, 3);
    EXPECT_FALSE(p.BarraLongPref[1][1].Symmetric);
    EXPECT_EQ(p.BarraLongGetto[1].EndRef, 3);
    // The slab dialog neither shows nor writes the symmetric flag.
    EXPECT_TRUE(p.BarraLongGetto[1].Symmetric);
    EXPECT_EQ(p.NBarreLongPref[1], 1);
    EXPECT_EQ(p.NBarreLongGetto, 1);
}

TEST_F(ArmaturaTest, RowLimitsOnlyBeep) {
    struct Caso {
        const char* voce;
        TfrmArmatura* dialogo;
        int massimo;
    };
    // The limits differ by dialog: a beam takes 69 bars and 20 stirrup zones, the slab 70 of
    // either.
    const Caso casi[] = {{"Longitudinale1", dialoghi->frmArmLongTrave.get(), 69},
                         {"Longitudinale2", dialoghi->frmArmLongSoletta.get(), 70},
                         {"Staffe1", dialoghi->frmArmStaffeTrave.get(), 20},
                         {"Staffe2", dialoghi->frmArmStaffeSoletta.get(), 70}};
    for (const Caso& c : casi) {
        // The beep counter runs on across dialogs, so it is reset before each case.
        messaggi.bip = 0;
        ASSERT_TRUE(Menu(c.voce, [&] {
            // Filling up to the limit must be silent; the next click adds no row and beeps once,
            // without a message box.
            for (int i = 0; i < c.massimo; ++i) QTest::mouseClick(c.dialogo->Button3, Qt::LeftButton);
            EXPECT_EQ(messaggi.bip, 0) << c.voce;
            QTest::mouseClick(c.dialogo->Button3, Qt::LeftButton);
            EXPECT_EQ(messaggi.bip, 1) << c.voce;
            EXPECT_TRUE(messaggi.testi.empty());
            // The grid has a title row and a blank last row besides the data, so 69 bars make 71
            // rows.
            EXPECT_EQ(c.dialogo->GrigliaAttiva().RowCount(), c.massimo + 2) << c.voce;
            Ok(*c.dialogo);
        }));
    }
    const ProgettoKOLV& p = programma->progetto;
    EXPECT_EQ(p.NBarreLongPref[1], 69);
    EXPECT_EQ(p.NBarreLongGetto, 70);
    EXPECT_EQ(p.NZoneStaffePref[1], 20);
    EXPECT_EQ(p.NZoneStaffeGetto, 70);
    // Four dialogs were confirmed, one recalculation each.
    EXPECT_EQ(ricalcoli, 4);
}

TEST_F(ArmaturaTest, SlabBarEndingAtASpanMiddleComesBackAfterReopening) {
    ProgettoKOLV& p = programma->progetto;
    TfrmArmLongSoletta& d = *dialoghi->frmArmLongSoletta;
    ASSERT_TRUE(Menu("Longitudinale2", [&] {
        // Supports by label or axis number, then the span middles.
        EXPECT_EQ(d.ComboBox2->count(), 5);
        // Item 1 is the second support, and item 3, the first after the three supports, is the
        // middle of span 1.
        EXPECT_EQ(d.ComboBox2->itemText(1), "P2");
        EXPECT_EQ(d.ComboBox2->itemText(3), "L/2 camp. 1");
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        suite::StringGrid& g = *d.StringGrid1;
        EXPECT_EQ(g.Cell(0, 1), "S-L1");
        ScegliRiferimento(d, g, 4, 1, "asse 3");
        ScegliRiferimento(d, g, 6, 1, "L/2 camp. 1");
        EXPECT_EQ(g.Cell(6, 1), "L/2 camp. 1");
        Ok(d);
    }));
    EXPECT_EQ(p.BarraLongGetto[1].StartRef, 3);
    // The span item is stored as code 101, not as its position 3 in the list, which would read
    // back as support 3.
    EXPECT_EQ(p.BarraLongGetto[1].EndRef, 101);
    // The same dialog object is opened again, so the texts must be rebuilt from the stored codes 3
    // and 101.
    ASSERT_TRUE(Menu("Longitudinale2", [&] {
        EXPECT_EQ(d.StringGrid1->Cell(4, 1), "asse 3");
        EXPECT_EQ(d.StringGrid1->Cell(6, 1), "L/2 camp. 1");
        d.close();
    }));
    EXPECT_EQ(SalvaERileggi()->progetto.BarraLongGetto[1].EndRef, 101);
}

TEST_F(ArmaturaTest, AReferenceCodeWithNoItemSurvivesAnOk) {
    ProgettoKOLV& p = programma->progetto;
    p.NBarreLongPref[1] = 2;
    // Code 0 matches no item of the drop-down, so the cell shows empty. The second bar's valid
    // code 2 serves to tell the rows apart after the insert.
    p.BarraLongPref[1][1].StartRef = 0;
    p.BarraLongPref[1][2].StartRef = 2;
    p.NBarreLongGetto = 1;
    p.BarraLongGetto[1].StartRef = 0;
    p.BarraLongGetto[1].EndRef = 7;  // a support that no longer exists
    ASSERT_TRUE(Menu("Longitudinale1", [&] {
        TfrmArmLongTrave& d = *dialoghi->frmArmLongTrave;
        EXPECT_EQ(d.StringGrid1->Cell(4, 1), "");
        // A row inserted above: the unmatched code travels with its bar.
        d.StringGrid1->SetCurrent(1, 1);
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        Ok(d);
    }));
    // The inserted row takes place 1 with its default code 1, and the old bars move to 2 and 3,
    // still with codes 0 and 2.
    EXPECT_EQ(p.NBarreLongPref[1], 3);
    EXPECT_EQ(p.BarraLongPref[1][1].StartRef, 1);
    EXPECT_EQ(p.BarraLongPref[1][2].StartRef, 0);
    EXPECT_EQ(p.BarraLongPref[1][3].StartRef, 2);
    // An OK without any edit must not replace unknown codes by a default or by the -1 of a failed
    // lookup.
    ASSERT_TRUE(Menu("Longitudinale2", [&] { Ok(*dialoghi->frmArmLongSoletta); }));
    EXPECT_EQ(p.BarraLongGetto[1].StartRef, 0);
    EXPECT_EQ(p.BarraLongGetto[1].EndRef, 7);
}

TEST_F(ArmaturaTest, ABadCellOnTheThirdBeamBringsItsPageForwardAndWritesNothing) {
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 3;
    for (int b = 1; b <= 3; ++b) {
        p.NBarreLongPref[b] = 1;
        // Each beam gets its own count, so beam 1 holds 1 and the 7 typed below would show if it
        // were written.
        p.BarraLongPref[b][1].Count = b;
    }
    TfrmArmLongTrave& d = *dialoghi->frmArmLongTrave;
    ASSERT_TRUE(Menu("Longitudinale1", [&] {
        EXPECT_TRUE(d.PageControl1->isTabVisible(2));
        EXPECT_EQ(d.PageControl1->tabText(2), "Trave 3");
        EXPECT_FALSE(d.PageControl1->isTabVisible(3));
        // A valid edit on beam 1 goes together with a bad one on beam 3. OK has to check every
        // page before it writes, or the 7 would be stored although the dialog refuses.
        d.Griglie[0]->SetCell(2, 1, "7");
        d.Griglie[2]->SetCell(9, 1, "x");
        EXPECT_EQ(d.PageControl1->currentIndex(), 0);
        Ok(d);
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        // The page moves from beam 1 to beam 3 and the bad cell becomes the current one, so the
        // user sees which entry was refused.
        EXPECT_EQ(d.PageControl1->currentIndex(), 2);
        EXPECT_EQ(d.Griglie[2]->Col(), 9);
        EXPECT_EQ(d.Griglie[2]->Row(), 1);
        EXPECT_TRUE(d.isVisible());
        d.close();
    }));
    EXPECT_EQ(p.BarraLongPref[1][1].Count, 1);
    EXPECT_EQ(ricalcoli, 0);
    EXPECT_TRUE(programma->stato.DatiSalvati);
}

TEST_F(ArmaturaTest, CountsMustBeWholeNumbers) {
    ProgettoKOLV& p = programma->progetto;
    p.NBarreLongPref[1] = 1;
    p.BarraLongPref[1][1].Count = 3;
    // A fraction, a word and two blanks are all refused; only a single blank counts as zero, as
    // the last part shows.
    const char* casi[] = {"2.5", "due", "  "};
    for (const char* testo : casi) {
        // The messages pile up over the loop, so they are cleared to let each case expect exactly
        // one.
        messaggi.testi.clear();
        ASSERT_TRUE(Menu("Longitudinale1", [&] {
            TfrmArmLongTrave& d = *dialoghi->frmArmLongTrave;
            d.StringGrid1->SetCell(2, 1, testo);
            Ok(d);
            EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"}) << testo;
            EXPECT_EQ(d.StringGrid1->Col(), 2);
            d.close();
        }));
        // A refused count leaves the stored 3 as it was.
        EXPECT_EQ(p.BarraLongPref[1][1].Count, 3);
    }
    // One blank reads 0, as every number of the dialogs.
    ASSERT_TRUE(Menu("Longitudinale1", [&] {
        dialoghi->frmArmLongTrave->StringGrid1->SetCell(2, 1, " ");
        Ok(*dialoghi->frmArmLongTrave);
    }));
    EXPECT_EQ(p.BarraLongPref[1][1].Count, 0);
}

TEST_F(ArmaturaTest, SpaceTogglesACheckCellOnlyInThePrecastDialog) {
    ProgettoKOLV& p = programma->progetto;
    p.NBarreLongPref[1] = 1;
    p.EtichetteBarrePref[1][1].EtichettaMostrata[1] = true;
    p.NBarreLongGetto = 1;
    p.EtichetteBarreGetto[1].EtichettaMostrata[1] = true;
    ASSERT_TRUE(Menu("Longitudinale1", [&] {
        TfrmArmLongTrave& d = *dialoghi->frmArmLongTrave;
        // SetCurrent selects the cell without clicking it, because a click would already toggle
        // the check.
        d.StringGrid1->SetCurrent(11, 1);
        QTest::keyClick(d.StringGrid1, Qt::Key_Space);
        EXPECT_EQ(d.StringGrid1->Cell(11, 1), "");
        Ok(d);
    }));
    ASSERT_TRUE(Menu("Longitudinale2", [&] {
        TfrmArmLongSoletta& d = *dialoghi->frmArmLongSoletta;
        // The slab grid has no symmetric column, so its first label flag sits in column 10 instead
        // of 11.
        d.StringGrid1->SetCurrent(10, 1);
        QTest::keyClick(d.StringGrid1, Qt::Key_Space);
        // The cell keeps its blank: in this dialog the space bar leaves the check on.
        EXPECT_EQ(d.StringGrid1->Cell(10, 1), " ");
        Ok(d);
    }));
    EXPECT_FALSE(p.EtichetteBarrePref[1][1].EtichettaMostrata[1]);
    EXPECT_TRUE(p.EtichetteBarreGetto[1].EtichettaMostrata[1]);
}

TEST_F(ArmaturaTest, TheDiameterDropDownWritesIntoTheCell) {
    programma->progetto.NBarreLongPref[1] = 1;
    ASSERT_TRUE(Menu("Longitudinale1", [&] {
        TfrmArmLongTrave& d = *dialoghi->frmArmLongTrave;
        // Column 3 is the diameter, and a click there opens ComboBox1 rather than the reference
        // list.
        Clicca(*d.StringGrid1, 3, 1);
        ASSERT_TRUE(d.ComboBox1->isVisible());
        EXPECT_EQ(d.ComboBox1->count(), 14);
        EXPECT_TRUE(d.ComboBox1->isEditable());
        d.ComboBox1->hidePopup();
        d.ComboBox1->setCurrentIndex(d.ComboBox1->findText("24"));
        // Emitted by hand, as for the references; the handler then writes the text into the cell
        // and hides the drop-down.
        emit d.ComboBox1->activated(d.ComboBox1->currentIndex());
        EXPECT_FALSE(d.ComboBox1->isVisible());
        EXPECT_EQ(d.StringGrid1->Cell(3, 1), "24");
        Ok(d);
    }));
    EXPECT_EQ(programma->progetto.BarraLongPref[1][1].Diameter, 24);
}

// ---------------------------------------------------------------- stirrups

TEST_F(ArmaturaTest, StirrupKindComesFromTheChecksAndTheSlabAlwaysStoresFour) {
    ProgettoKOLV& p = programma->progetto;
    p.NZoneStaffePref[1] = 3;
    p.NZoneStaffeGetto = 2;
    // The two zones start with different kinds so that the forced value is seen to replace both.
    p.ZonaStaffeGetto[1].Roles = 1;
    p.ZonaStaffeGetto[2].Roles = 0;
    ASSERT_TRUE(Menu("Staffe1", [&] {
        TfrmArmStaffeTrave& d = *dialoghi->frmArmStaffeTrave;
        suite::StringGrid& g = *d.StringGrid1;
        EXPECT_EQ(g.ColCount(), 11);
        EXPECT_EQ(g.Cell(0, 2), "P1-S2");
        // A click toggles, so the check cells are emptied first to make the clicks below switch
        // them on whatever the defaults are.
        for (int k = 1; k <= 3; ++k)
            for (int c = 8; c <= 9; ++c) g.SetCell(c, k, "");
        Clicca(g, 8, 1);
        Clicca(g, 9, 1);
        Clicca(g, 8, 2);
        Ok(d);
    }));
    // Column 8 counts 1 and column 9 counts 2: both on give 1 + 2 = 3, column 8 alone gives 1,
    // none gives 0.
    EXPECT_EQ(p.ZonaStaffePref[1][1].Roles, 3);
    EXPECT_EQ(p.ZonaStaffePref[1][2].Roles, 1);
    EXPECT_EQ(p.ZonaStaffePref[1][3].Roles, 0);
    ASSERT_TRUE(Menu("Staffe2", [&] {
        TfrmArmStaffeSoletta& d = *dialoghi->frmArmStaffeSoletta;
        EXPECT_EQ(d.StringGrid1->ColCount(), 8);
        EXPECT_EQ(d.StringGrid1->Cell(0, 2), "S-S2");
        // Support axes only.
        EXPECT_EQ(d.ComboBox2->count(), 3);
        Ok(d);
    }));
    // Nothing was edited in the slab dialog, yet OK turns the kinds 1 and 0 into 4.
    EXPECT_EQ(p.ZonaStaffeGetto[1].Roles, 4);
    EXPECT_EQ(p.ZonaStaffeGetto[2].Roles, 4);
    EXPECT_EQ(SalvaERileggi()->progetto.ZonaStaffePref[1][1].Roles, 3);
}

TEST_F(ArmaturaTest, StirrupDescriptionsStayAtTheirIndex) {
    ProgettoKOLV& p = programma->progetto;
    p.NZoneStaffePref[1] = 2;
    p.ZonaStaffePref[1][1] = {"prima", 2, 8, 10, 0, 1, 0, 2, 1, true};
    p.ZonaStaffePref[1][2] = {"seconda", 4, 12, 20, 0, 2, 0, 3, 2, false};
    // This description lies beyond the two zones in use; it comes to light when an insert makes a
    // third zone.
    p.ZonaStaffePref[1][3].Description = "terza";
    ASSERT_TRUE(Menu("Staffe1", [&] {
        TfrmArmStaffeTrave& d = *dialoghi->frmArmStaffeTrave;
        d.StringGrid1->SetCurrent(1, 1);
        QTest::mouseClick(d.Button3, Qt::LeftButton);  // new zone first
        EXPECT_EQ(d.StringGrid1->Cell(0, 3), "P1-S3");
        // The stirrup grid has no description column: column 1 is the number of legs, and the 2 of
        // the first zone has moved down a row.
        EXPECT_EQ(d.StringGrid1->Cell(1, 2), "2");
        EXPECT_EQ(d.StringGrid1->Cell(4, 1), "testata sx");
        EXPECT_EQ(d.StringGrid1->Cell(10, 1), "");
        Ok(d);
    }));
    EXPECT_EQ(p.NZoneStaffePref[1], 3);
    // Only the numbers move with an insert. The descriptions keep their index, so "prima" now
    // belongs to the new zone, while the 2 legs it had are in zone 2.
    EXPECT_EQ(p.ZonaStaffePref[1][1].Description, "prima");
    EXPECT_EQ(p.ZonaStaffePref[1][2].Description, "seconda");
    EXPECT_EQ(p.ZonaStaffePref[1][3].Description, "terza");
    EXPECT_EQ(p.ZonaStaffePref[1][2].Legs, 2);
    EXPECT_EQ(p.ZonaStaffePref[1][3].Legs, 4);
    EXPECT_EQ(p.ZonaStaffePref[1][3].Spacing, 20);
    EXPECT_EQ(p.ZonaStaffePref[1][1].Roles, 0);
    ASSERT_TRUE(Menu("Staffe1", [&] {
        TfrmArmStaffeTrave& d = *dialoghi->frmArmStaffeTrave;
        d.StringGrid1->SetCurrent(1, 1);
        // Deleting the new zone brings the legs 2 and 4 back to places 1 and 2, again with the
        // descriptions unmoved.
        QTest::mouseClick(d.Button4, Qt::LeftButton);
        Ok(d);
    }));
    EXPECT_EQ(p.NZoneStaffePref[1], 2);
    EXPECT_EQ(p.ZonaStaffePref[1][1].Description, "prima");
    EXPECT_EQ(p.ZonaStaffePref[1][1].Legs, 2);
    EXPECT_EQ(p.ZonaStaffePref[1][2].Legs, 4);
}

TEST_F(ArmaturaTest, StirrupChecksAlsoReadTheBlankLastRow) {
    programma->progetto.NZoneStaffeGetto = 1;
    ASSERT_TRUE(Menu("Staffe2", [&] {
        TfrmArmStaffeSoletta& d = *dialoghi->frmArmStaffeSoletta;
        // With one zone, row 2 is the blank row at the end. It is never stored as a zone here, but
        // its text is still checked and stops the OK.
        d.StringGrid1->SetCell(3, 2, "x");
        Ok(d);
        EXPECT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(d.StringGrid1->Row(), 2);
        d.close();
    }));
    EXPECT_EQ(ricalcoli, 0);
}

TEST_F(ArmaturaTest, CancelAfterEditsWritesNothing) {
    ProgettoKOLV& p = programma->progetto;
    p.NBarreLongPref[1] = 1;
    p.BarraLongPref[1][1].Count = 5;
    // A full copy of the project lets the final comparison catch a change in any field that
    // operator== covers, not just in the count.
    const ProgettoKOLV prima = p;
    ASSERT_TRUE(Menu("Longitudinale1", [&] {
        TfrmArmLongTrave& d = *dialoghi->frmArmLongTrave;
        Digita(*d.StringGrid1, 2, 1, "8");
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        // Button2 cancels, so both the typed 8 and the added row must be dropped.
        QTest::mouseClick(d.Button2, Qt::LeftButton);
    }));
    EXPECT_TRUE(p == prima);
    EXPECT_EQ(ricalcoli, 0);
    EXPECT_TRUE(programma->stato.DatiSalvati);
}

}  // namespace
}  // namespace kolv
