// The pre-tensioned strand groups dialog, opened from the main window's menu:
// groups added, edited and deleted on the working copy, the totals and labels,
// and the strands laid into the template's holes on OK.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "foundation/Initiera.h"
#include "kolv/dialogs/Pretesi.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "tests/kolv/dialogs/finestra_dialoghi.h"

namespace kolv {
namespace {

// Drives the strand groups dialog the way a user would and compares what it shows and stores with
// the project. SetUp prepares beam 1 with a hole template and beam 2 without one; Apri then opens
// the dialog from its menu entry and runs a callback on it. Each callback ends with Button1, which
// stores, or with reject(), which drops the edits. What reached the project is therefore checked
// after Apri returns, through programma->progetto.
class PretesiTest : public test::FinestraDialoghi {
protected:
    void SetUp() override {
        FinestraDialoghi::SetUp();
        CatalogoMateriali(programma->impostazioni);
        // The unit name is part of the expected texts, such as "1.39 [cm²]", so it is set here and
        // not left to whatever the shared settings hold.
        suite::Impostazioni().NomiUnita[suite::Lunghezza] = "cm";
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 2;
        p.NomePref[2] = "T2";
        for (int b = 1; b <= 2; ++b) {
            p.NTrattiPref[b] = 1;
            p.XTrattoPref[b][1] = {0, 1000};
        }
        // Beam 1: two levels of 6 holes at 5 and 10; beam 2: no template.
        MascheraTrefoli& m = p.MascheraTrefoliPref[1];
        // Levels are numbered from the bottom, but the grid lists the highest first. With two
        // levels, grid row 1 is level 2 (height 10) and row 2 is level 1 (height 5). Keep this in
        // mind when matching SetCell rows with project indices.
        m.NLivelliMaschera = 2;
        m.YLivello[1] = 5, m.YLivello[2] = 10;
        m.NForiLivello[1] = m.NForiLivello[2] = 6;
        m.ChiusuraMaschera = 3;  // 6/10"
        p.NAcciaiPrec = 1;
        p.AcciaioPrec[1].Name = "S1";
        // Two expected values derive from this strength: the default stress 0.75 x 167400 =
        // 125550, and the ratio 139500 / 167400 = 0.833 shown in TotalsAndLabels.
        p.AcciaioPrec[1].Fp1k = 167400;
        Pronto();
        d = dialoghi->frmPretesi.get();
        // The cases read the fields right after opening and expect beam 1, group 1, so both
        // selectors are put there first.
        d->TraveCorrente = 1;
        d->GruppoCorrente = 1;
    }
    void Apri(const std::function<void(TfrmPretesi&)>& azione) { Comando<TfrmPretesi>("Cavipretesi1", *d, azione); }

    // Borrowed pointer: dialoghi owns the dialog, so it must not be deleted here.
    TfrmPretesi* d = nullptr;
};

TEST_F(PretesiTest, NewGroupsTakeTheirHolesOnOk) {
    Apri([this](TfrmPretesi& f) {
        EXPECT_TRUE(f.Label23->isVisible());
        EXPECT_EQ(f.Label23->text(), "<nessun gruppo di trefoli presente>");
        EXPECT_TRUE(f.Button3->isVisible());
        EXPECT_FALSE(f.Button4->isVisible());
        EXPECT_FALSE(f.SpinEdit2->isVisible());
        f.Button3Click();
        // Defaults: the template's strand type, steel 1 at 0.75 fp(0.1)k, straight.
        EXPECT_EQ(f.ComboBox1->currentText(), "6/10\"");
        EXPECT_EQ(f.ComboBox2->currentIndex(), 0);
        EXPECT_EQ(f.Edit2->text(), "125550");
        EXPECT_TRUE(f.RadioButton1->isChecked());
        EXPECT_TRUE(f.Button7->isVisible());
        EXPECT_FALSE(f.Label23->isVisible());
        suite::StringGrid& g = *f.StringGrid1;
        // One header row plus the two levels of the template.
        ASSERT_EQ(g.RowCount(), 3);
        EXPECT_EQ(g.Cell(1, 1), "10");  // the highest level first
        EXPECT_EQ(g.Cell(2, 2), "6");
        EXPECT_EQ(g.Cell(3, 2), "");     // a count of 0 shows empty
        // Row 2 is the level at height 5, so these strands are looked up below as level 1, in
        // Gruppi[1][1] and Occupazione[1].
        g.SetCell(3, 2, "2");
        f.Button7Click();
        f.Button3Click();
        // The group just added becomes the current one, so the next SetCell writes to group 2 and
        // leaves the two strands of group 1 alone.
        EXPECT_EQ(f.SpinEdit2->value(), 2);
        f.StringGrid1->SetCell(3, 2, "2");
        f.Edit1->setText("secondo");
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const ProgettoKOLV& p = programma->progetto;
    ASSERT_EQ(p.NGruppiTrefoli[1], 2);
    EXPECT_EQ(p.GruppoTrefoli[1][2].Description, "secondo");
    EXPECT_EQ(p.GruppoTrefoli[1][1].Area, 1.39);
    EXPECT_EQ(p.GruppoTrefoli[1][1].Material, 1);
    EXPECT_EQ(p.LivelliTrefoli[1].Gruppi[1][1].Strands, 2);
    // 6 holes in the order 3, 4, 2, 5, 1, 6: group 1 takes 3 and 4, group 2 2 and 5.
    const auto& o = p.LivelliTrefoli[1].Occupazione[1];
    // Each entry holds the number of the group in that hole, 0 for a free one. With two strands
    // per group out of six holes, the outermost holes 1 and 6 stay free.
    EXPECT_EQ((std::vector<int>{o[1], o[2], o[3], o[4], o[5], o[6]}), (std::vector<int>{0, 2, 1, 1, 2, 0}));
    EXPECT_EQ(p.NGruppiTrefoli[2], 0);
    // One OK asks for one recalculation, however many groups were added.
    EXPECT_EQ(ricalcoli, 1);
}

// The sheath switch changes the columns and their headers: the counts and
// lengths typed in the columns both layouts share stay as typed, and the
// right-end columns come back from the working copy.
TEST_F(PretesiTest, TheSheathSwitchKeepsWhatWasTyped) {
    // A reference, not a copy: p, and livello taken from it below, show after the dialog closes
    // what OK has stored.
    ProgettoKOLV& p = programma->progetto;
    p.NGruppiTrefoli[1] = 1;
    p.GruppoTrefoli[1][1].StrandType = "6/10\"";
    p.GuaineSimmetriche[1] = true;
    // The first index of Gruppi is the group, the second the level: this is group 1 at level 2,
    // shown on grid row 1.
    LivelloGruppoTrefoli& livello = p.LivelliTrefoli[1].Gruppi[1][2];
    livello.Strands = 4;
    // The right-end values are filled although the sheaths are symmetric. Their columns are hidden
    // at first, so they can only appear later if the dialog kept them in its working copy.
    livello.RightSheathed = 1;
    livello.RightSheathLength = 150;
    livello.RightSheathDistance = 20;
    Apri([](TfrmPretesi& f) {
        suite::StringGrid& g = *f.StringGrid1;
        ASSERT_EQ(g.ColCount(), 6);
        EXPECT_EQ(g.Cell(3, 1), "4");  // level 2, the highest, on the first row
        test::FinestraDialoghiTest::Digita(g, 3, 1, "5");
        test::FinestraDialoghiTest::Digita(g, 4, 1, "2");
        test::FinestraDialoghiTest::Digita(g, 5, 1, "300");
        // A second row is typed too, so that a switch preserving just one row would be noticed.
        test::FinestraDialoghiTest::Digita(g, 3, 2, "3");
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
        ASSERT_FALSE(f.CheckBox1->isChecked());
        ASSERT_EQ(g.ColCount(), 10);
        EXPECT_EQ(g.Cell(3, 1), "5");
        EXPECT_EQ(g.Cell(4, 1), "2");
        EXPECT_EQ(g.Cell(5, 1), "300");
        EXPECT_EQ(g.Cell(3, 2), "3");
        EXPECT_EQ(g.Cell(7, 1), "1");
        EXPECT_EQ(g.Cell(8, 1), "150");
        EXPECT_EQ(g.Cell(9, 1), "20");
        // Typed in a column that the next click removes. The value 2 is dropped with it, and the
        // stored count is still 1 at the end.
        test::FinestraDialoghiTest::Digita(g, 7, 1, "2");
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
        ASSERT_EQ(g.ColCount(), 6);
        EXPECT_EQ(g.Cell(3, 1), "5");
        EXPECT_EQ(g.Cell(5, 1), "300");
        // The whole caption of the switch is inside the dialog.
        EXPECT_LE(f.CheckBox1->geometry().right(), f.width());
        // The third click: symmetric went to unsymmetric, back, and to unsymmetric again, which is
        // why the flag is stored as false.
        QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    EXPECT_FALSE(p.GuaineSimmetriche[1]);
    EXPECT_EQ(livello.Strands, 5);
    EXPECT_EQ(livello.Sheathed, 2);
    EXPECT_EQ(livello.SheathLength, 300);
    EXPECT_EQ(p.LivelliTrefoli[1].Gruppi[1][1].Strands, 3);
    EXPECT_EQ(livello.RightSheathed, 1) << "the count typed in a right-end column goes with its layout";
}

TEST_F(PretesiTest, TotalsAndLabels) {
    ProgettoKOLV& p = programma->progetto;
    p.NGruppiTrefoli[1] = 1;
    GruppoTrefoliProgetto& g = p.GruppoTrefoli[1][1];
    g.StrandType = "6/10\"";
    g.Straight = true;
    g.Material = 1;
    g.InitialStress = 139500;
    p.GuaineSimmetriche[1] = true;
    // These two levels give the totals below: 2 + 2 = 4 strands, centroid (2 x 5 + 2 x 10) / 4 =
    // 7.5, and area 4 x 1.39 = 5.56, shown as 5.6.
    p.LivelliTrefoli[1].Gruppi[1][1] = {.Strands = 2, .Sheathed = 3, .SheathLength = 150};
    p.LivelliTrefoli[1].Gruppi[1][2] = {.Strands = 2};
    programma->impostazioni.OpzioniMiscellanea.DecimaliLunghezze = 0;
    Apri([](TfrmPretesi& f) {
        EXPECT_EQ(f.Label5->text(), QString::fromUtf8("1.39 [cm²]"));
        EXPECT_EQ(f.Label24->text(), QString::fromUtf8("0.833·fp(0.1)k"));
        EXPECT_EQ(f.StringGrid1->ColCount(), 6);
        // Symmetric sheaths count at both ends: 2 x 3 x 150.
        EXPECT_EQ(f.LabelL->text(), "900");
        EXPECT_EQ(f.LabelN->text(), "4");
        EXPECT_EQ(f.LabelZp->text(), "8");  // 7.5 with no decimals
        EXPECT_EQ(f.LabelAp->text(), "5.6");
        // Enter climbs a level; from the top, the bottom of the next column.
        f.StringGrid1->SetCurrent(3, 2);
        f.StringGrid1->PremiTasto(Qt::Key_Return);
        EXPECT_EQ(f.StringGrid1->Row(), 1);
        f.StringGrid1->PremiTasto(Qt::Key_Return);
        EXPECT_EQ(f.StringGrid1->Row(), 2);
        EXPECT_EQ(f.StringGrid1->Col(), 4);
        // With both counts empty the total is 0 strands, so there is no centroid to divide out and
        // the label must show a dash.
        f.StringGrid1->SetCell(3, 1, "");
        f.StringGrid1->SetCell(3, 2, "");
        f.StringGrid1->PremiTasto(Qt::Key_Right);
        // Calling AggiornaTotali directly, with the timer stopped, brings the labels up to date
        // without waiting for a tick.
        f.Timer1.stop();
        f.AggiornaTotali();
        EXPECT_EQ(f.LabelZp->text(), "-");
        // Unsymmetric: ten columns, each end on its own.
        f.CheckBox1->click();
        EXPECT_EQ(f.StringGrid1->ColCount(), 10);
        f.reject();
    });
}

TEST_F(PretesiTest, RefusalsAndSelectorChanges) {
    ProgettoKOLV& p = programma->progetto;
    p.NGruppiTrefoli[1] = 2;
    p.GruppoTrefoli[1][1].Description = "uno";
    p.GruppoTrefoli[1][2].Description = "due";
    // A full copy taken before the dialog opens; the last check compares the whole project with
    // it, not just the groups.
    const ProgettoKOLV prima = p;
    Apri([this](TfrmPretesi& f) {
        EXPECT_EQ(f.Edit1->text(), "uno");
        // Writing the cell raises no message by itself. The count is checked when the group is
        // left: the selector goes back to 1 and the faulty cell becomes current.
        f.StringGrid1->SetCell(3, 1, "7");  // 6 holes at the level
        f.SpinEdit2->setValue(2);
        EXPECT_EQ(f.SpinEdit2->value(), 1);
        EXPECT_EQ(f.GruppoCorrente, 1);
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Numero trefoli eccessivo"});
        EXPECT_EQ(f.StringGrid1->Row(), 1);
        EXPECT_EQ(f.StringGrid1->Col(), 3);
        f.StringGrid1->SetCell(3, 1, "x");
        f.Button1Click();
        EXPECT_EQ(messaggi.testi.size(), 2u);
        EXPECT_EQ(messaggi.testi[1], "Input non valido");
        // The cell has to be valid again before the selector can move on to group 2.
        f.StringGrid1->SetCell(3, 1, "");
        f.SpinEdit2->setValue(2);
        EXPECT_EQ(f.Edit1->text(), "due");
        // Deleting the last of two makes group 1 current; the only one leaves none.
        f.Button4Click();
        EXPECT_EQ(f.GruppoCorrente, 1);
        EXPECT_EQ(f.Edit1->text(), "uno");
        f.Button4Click();
        EXPECT_TRUE(f.Label23->isVisible());
        // Counted from here because what matters is the increase: one beep for deleting with no
        // group left, one more for adding beyond the limit.
        const int bip = messaggi.bip;
        f.Button4Click();
        EXPECT_EQ(messaggi.bip, bip + 1);
        // Both groups were deleted above, so the count starts from 0: twelve additions succeed and
        // the thirteenth only beeps.
        for (int g = 0; g < 13; ++g) f.Button3Click();
        EXPECT_EQ(messaggi.bip, bip + 2);  // the 13th group
        EXPECT_EQ(f.Trave().NGruppi, 12);
        f.reject();
    });
    EXPECT_TRUE(programma->progetto == prima);
}

TEST_F(PretesiTest, NoTemplateAndDeviatedGroups) {
    ProgettoKOLV& p = programma->progetto;
    p.NGruppiTrefoli[2] = 1;
    p.GruppoTrefoli[2][1].Straight = true;
    // A marker value. Beam 1 has a template but no groups, and OK must leave its holes as they
    // were, not clear them to 0.
    p.LivelliTrefoli[1].Occupazione[1][1] = 5;  // beam 1 untouched without groups
    Apri([this](TfrmPretesi& f) {
        EXPECT_TRUE(f.SpinEdit3->isVisible());
        f.SpinEdit3->setValue(2);
        EXPECT_EQ(f.TraveCorrente, 2);
        EXPECT_TRUE(f.Panel3->isVisible());
        EXPECT_TRUE(f.Label20->text().endsWith(" T2"));
        EXPECT_FALSE(f.Button7->isEnabled());
        f.RadioButton2->click();
        EXPECT_FALSE(f.StringGrid1->isVisible());
        EXPECT_TRUE(f.Panel4->isVisible());
        f.SpinEdit1->setValue(4);
        f.RadioButton4->setChecked(true);
        f.Edit3->setText("0.25");
        // Five points are accepted and the sixth click beeps. The grid then has seven rows, two
        // more than the points.
        for (int i = 0; i < 6; ++i) f.Button5Click();
        EXPECT_EQ(messaggi.bip, 1);  // a 6th point
        EXPECT_EQ(f.StringGrid2->RowCount(), 7);
        f.StringGrid2->SetCell(1, 1, "100");
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const GruppoTrefoliProgetto& g = p.GruppoTrefoli[2][1];
    EXPECT_FALSE(g.Straight);
    // This d is the stored data of the group and hides the fixture's dialog pointer of the same
    // name.
    const GuaineTrefoliGruppo& d = p.GuaineTrefoli[2][1];
    EXPECT_EQ(d.Deviated, 4);
    EXPECT_FALSE(d.JackingLeft);
    EXPECT_EQ(d.Friction, 0.25);
    EXPECT_EQ(d.NPoints, 5);
    EXPECT_EQ(d.Points[1].X, 100);
    EXPECT_EQ(p.LivelliTrefoli[1].Occupazione[1][1], 5);
}

}  // namespace
}  // namespace kolv
