// The materials dialog and the construction times dialog, opened from the
// main window's menu, and the development diagrams drawn on a recording canvas.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cmath>

#include "foundation/Canvas.h"
#include "kolv/dialogs/Materiali.h"
#include "kolv/dialogs/Tempi.h"
#include "kolv/dialogs/regole/DiagrammaSviluppo.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "tests/kolv/dialogs/finestra_dialoghi.h"

namespace kolv {
namespace {

// Tests here open the materials dialog by its menu command, type into it from a callback while it
// is up, and compare the project after it closes. SetUp loads the material catalogue and fills a
// project with one precast beam and three prestressing steels, so a callback starts from known
// numbers. What a callback leaves in the edits reaches the project through Button1, after which
// the recalculation count and the unsaved flag are checked as well. The diagram test needs no
// window and reads back the recorded drawing operations, and the last test drives the times dialog
// through the dispatcher.
class MaterialiTest : public test::FinestraDialoghi {
protected:
    void SetUp() override {
        FinestraDialoghi::SetUp();
        CatalogoMateriali(programma->impostazioni);
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 1;
        p.NTrattiPref[1] = 1;
        p.XTrattoPref[1][1] = {0, 10};
        p.CalcestruzzoPref.ClassName = "C45/55";
        p.CalcestruzzoPref.Rck = 5500;
        // The sign is a flag: the magnitude is the value shown in the edit, and a negative number
        // means the box beside it is ticked and the edit disabled.
        p.AcciaioLento.N = -6;
        p.NAcciaiPrec = 3;
        // Four steels are filled although the count is 3. The fourth sits beyond the count, so its
        // page must stay hidden, and the strengths 1000, 2000, 3000 and 4000 tell the steels apart
        // in the edits.
        for (int k = 1; k <= 4; ++k) {
            p.AcciaioPrec[k].Name = "A" + std::to_string(k);
            p.AcciaioPrec[k].Fp1k = 1000 * k;
            p.AcciaioPrec[k].RelaxationClass = 2;
            p.AcciaioPrec[k].RelaxationChoice = 2;
            p.AcciaioPrec[k].N = 5;
        }
        // The two shares do not add up to 100 on purpose: the dialog shows the first edit as the
        // complement of the second, and with 40 and 40 that gives 60 instead of the stored 40.
        p.SviluppoViscosita = {40, 40};
        Pronto();
        d = dialoghi->frmMateriali.get();
    }
    void Apri(const std::function<void(TfrmMateriali&)>& azione) { Comando<TfrmMateriali>("Materiali1", *d, azione); }
    // Takes the dialog's own edit number, so the numbers in the tests match the indices of its
    // Edit array.
    static QLineEdit& E(TfrmMateriali& f, int n) { return *f.Edit[static_cast<std::size_t>(n)]; }

    // Borrowed pointer; the dialog belongs to dialoghi.
    TfrmMateriali* d = nullptr;
};

// Tabs 0 and 1 are the precast and cast concrete, 2 the reinforcing steel, 3 to 6 the prestressing
// steels 1 to 4. With three steels tab 5 shows and tab 6 does not.
TEST_F(MaterialiTest, PagesShownForTheProjectAndComputedCoefficients) {
    Apri([](TfrmMateriali& f) {
        QTabWidget& t = *f.PageControl1;
        EXPECT_TRUE(t.isTabVisible(0));
        EXPECT_FALSE(t.isTabVisible(1));  // no cast part
        EXPECT_TRUE(t.isTabVisible(2));
        EXPECT_TRUE(t.isTabVisible(5));
        EXPECT_FALSE(t.isTabVisible(6));
        EXPECT_EQ(t.tabText(4), "Armatura per c.a.p. 2");
        EXPECT_FALSE(f.PaintBox[5]->grab().isNull());  // drawn through the canvas
        // The stored name first, then the catalogue; the catalogue's equal
        // item is the one selected.
        EXPECT_EQ(f.ComboBox[1]->itemText(0), "C45/55");
        // Item 0 carries the same text, so checking the text alone could not tell the stored name
        // from the catalogue's item; the index does.
        EXPECT_GT(f.ComboBox[1]->currentIndex(), 0);
        EXPECT_EQ(f.ComboBox[9]->currentIndex(), 1);  // class 2 of steel 2
        // n stored -6: 6 shown, box checked, edit disabled.
        EXPECT_EQ(E(f, 19).text(), "6");
        EXPECT_TRUE(f.CheckBoxN[0]->isChecked());
        EXPECT_FALSE(E(f, 19).isEnabled());
        // (40, 40) shows as (100 - 40, 40).
        EXPECT_EQ(E(f, 51).text(), "60");
        EXPECT_EQ(E(f, 52).text(), "40");
        // The two edits are kept complementary to 100 in both directions: 30 in one makes the
        // other 70, and 25 in the other makes the first 75.
        E(f, 52).setText("30");
        EXPECT_EQ(E(f, 51).text(), "70");
        // Text that is not a number must not be carried over, so the partner still reads 30. The
        // next line puts a number back, otherwise OK would meet a bad value.
        E(f, 51).setText("abc");
        EXPECT_EQ(E(f, 52).text(), "30");
        E(f, 51).setText("25");
        EXPECT_EQ(E(f, 52).text(), "75");
        // Steel 1: typed n with the box ticked is stored negative.
        f.CheckBoxN[1]->click();
        EXPECT_FALSE(f.EditN[1]->isEnabled());
        // setText works on a disabled edit, which a user could not type into. That lets the test
        // prove that the sign comes from the box and the magnitude from the text: 7 is stored as
        // -7.
        f.EditN[1]->setText("7");
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const ProgettoKOLV& p = programma->progetto;
    EXPECT_EQ(p.AcciaioLento.N, -6);
    EXPECT_EQ(p.AcciaioPrec[1].N, -7);
    // Steel 2 had its box unticked and keeps a positive n, so the sign is decided steel by steel.
    EXPECT_EQ(p.AcciaioPrec[2].N, 5);
    EXPECT_EQ(p.SviluppoViscosita[0], 25);
    EXPECT_EQ(p.SviluppoViscosita[1], 75);
    EXPECT_EQ(p.AcciaioPrec[2].RelaxationClass, 2);
    EXPECT_EQ(p.AcciaioPrec[2].RelaxationChoice, 2);  // hidden, kept
    EXPECT_EQ(p.NAcciaiPrec, 3);
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);
}

// Picking a catalogue item overwrites the edits beside the combo box, but the project sees the
// result at OK. Three cases are covered: a concrete, the stored name at item 0, and two
// prestressing steels that behave differently.
TEST_F(MaterialiTest, CataloguePicksFillTheValues) {
    Apri([](TfrmMateriali& f) {
        QComboBox& c = *f.ComboBox[1];
        // The search runs from the end because item 0 holds the same text. Reaching 0 means that
        // the catalogue lacks the class, which the assertion below rejects.
        int i = c.count() - 1;
        while (i > 0 && c.itemText(i) != "C45/55") --i;
        ASSERT_GT(i, 0);
        c.setCurrentIndex(i);
        // Setting the index from code does not emit QComboBox's activated signal, so the handler
        // of the pick is called by hand.
        f.ComboClick(1);
        EXPECT_EQ(E(f, 1).text(), "5500");
        // fcm = 0.83 x 55 + 8 MPa, Ecm = 22 (fcm / 10)^0.3 GPa, in N/cm².
        const double ecm = 22000 * std::pow((0.83 * 55 + 8) / 10, 0.3) * 100;
        EXPECT_NEAR(RealeDigitato(E(f, 2).text()).value(), ecm, 1);
        // Pins the expected value itself, so a slip in the expression above cannot go unnoticed:
        // 45.65 + 8 = 53.65 MPa, 5.365^0.3 = 1.6553, times 22000 = 36416.1 MPa, and 1 MPa is 100
        // N/cm².
        EXPECT_NEAR(ecm, 3641611, 1);
        // Item 0, the stored name, changes nothing.
        E(f, 1).setText("1");
        c.setCurrentIndex(0);
        f.ComboClick(1);
        EXPECT_EQ(E(f, 1).text(), "1");
        // The first prestressing steel takes fp(0.1)k and Ep; the second the name only.
        f.ComboBox[4]->setCurrentIndex(1);
        f.ComboClick(4);
        EXPECT_NE(E(f, 21).text(), "1000");
        f.ComboBox[5]->setCurrentIndex(1);
        f.ComboClick(5);
        // 2000 is the value SetUp gave steel 2: its strength stays while its name changes.
        EXPECT_EQ(E(f, 27).text(), "2000");
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const ProgettoKOLV& p = programma->progetto;
    // Combo index 1 is catalogue entry 1, since item 0 is taken by the stored name.
    EXPECT_EQ(p.AcciaioPrec[2].Name, programma->impostazioni.NomeAcciaioPrecCatalogo[1]);
    EXPECT_EQ(p.AcciaioPrec[1].Fp1k, programma->impostazioni.FpkAcciaioPrecCatalogo[1]);
    // The typed 1 reaches the project, so the later pick of item 0 did not bring 5500 back.
    EXPECT_EQ(p.CalcestruzzoPref.Rck, 1);
}

// Deleting lowers the count and hides a page without clearing its edits, so inserting again shows
// what was typed before. The count moves between 0 and 4, and a beep marks a step beyond either
// end.
TEST_F(MaterialiTest, DeleteHidesTheLastSteelAndInsertBringsItBack) {
    Apri([this](TfrmMateriali& f) {
        // Steel 2 is the page on view, yet the deletion takes the last steel, whose page is tab 5.
        f.PageControl1->setCurrentIndex(4);  // steel 2 shown
        E(f, 33).setText("3333");           // steel 3's fp(0.1)k
        f.Button4Click();
        EXPECT_EQ(f.NumeroAcciai(), 2);
        EXPECT_FALSE(f.PageControl1->isTabVisible(5));
        f.Button3Click();
        EXPECT_EQ(f.NumeroAcciai(), 3);
        EXPECT_EQ(E(f, 33).text(), "3333");
        f.Button3Click();
        // From 3 the first insertion reaches 4, the limit; this second one beeps.
        f.Button3Click();
        EXPECT_EQ(messaggi.bip, 1);
        // Four deletions bring 4 down to 0 and the fifth beeps, for a total of two beeps. The
        // insertion that follows leaves one steel, the count stored at OK.
        for (int k = 0; k < 5; ++k) f.Button4Click();
        EXPECT_EQ(messaggi.bip, 2);
        f.Button3Click();
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(programma->progetto.NAcciaiPrec, 1);
    // The 3333 typed on steel 3's page is dropped, because pages beyond the final count are not
    // written.
    EXPECT_EQ(programma->progetto.AcciaioPrec[3].Fp1k, 3000);  // not written
}

// The check goes page by page and stops at the first page holding a bad value, so later pages add
// no message until the earlier ones are corrected.
TEST_F(MaterialiTest, BadValuesReportedPerPage) {
    const ProgettoKOLV prima = programma->progetto;
    Apri([this](TfrmMateriali& f) {
        E(f, 45).setText("a");
        E(f, 4).setText("b");
        E(f, 52).setText("c");
        E(f, 17).setText("d");
        f.Button1Click();
        // Edits 45, 4 and 52 are on the first page and give one message apiece. Edit 17 is bad
        // too, but it belongs to the reinforcing steel page and is not reached yet.
        EXPECT_EQ(messaggi.testi.size(), 3u);
        EXPECT_EQ(f.PageControl1->currentIndex(), 0);
        // With several bad edits on the page the focus ends on 52, the last one filled.
        EXPECT_EQ(f.focusWidget(), f.Edit[52]);
        E(f, 45).setText("1");
        E(f, 4).setText("1");
        E(f, 52).setText("1");
        // The reinforcing steel: every bad edit; a steel page: the first only.
        E(f, 18).setText("e");
        E(f, 28).setText("x");
        E(f, 29).setText("y");
        // Messages pile up across attempts, so the list is emptied before the next count.
        messaggi.testi.clear();
        f.Button1Click();
        EXPECT_EQ(messaggi.testi.size(), 2u);
        EXPECT_EQ(f.PageControl1->currentIndex(), 2);
        E(f, 17).setText("1");
        E(f, 18).setText("1");
        messaggi.testi.clear();
        f.Button1Click();
        EXPECT_EQ(messaggi.testi.size(), 1u);
        EXPECT_EQ(f.PageControl1->currentIndex(), 4);
        EXPECT_EQ(f.focusWidget(), f.Edit[28]);
        f.reject();
    });
    EXPECT_TRUE(programma->progetto == prima);
}

// Turns the fixture's project round: no precast beam, one cast part. The concrete page shown is
// then the second one.
TEST_F(MaterialiTest, HiddenConcretePagesAreNeitherCheckedNorWritten) {
    programma->progetto.NPref = 0;
    programma->progetto.NGetti = 1;
    programma->progetto.NTrattiGetto[1] = 1;
    programma->progetto.CalcestruzzoGetto.ShrinkageDuringCuring = 12;
    // SetUp already called this for a project with a beam; the project has changed since, so the
    // call is repeated before opening the dialog.
    Pronto();
    const CalcestruzzoPrefabbricato prima = programma->progetto.CalcestruzzoPref;
    Apri([](TfrmMateriali& f) {
        EXPECT_FALSE(f.PageControl1->isTabVisible(0));
        EXPECT_TRUE(f.PageControl1->isTabVisible(1));
        EXPECT_EQ(f.PageControl1->currentIndex(), 1);
        // Would stop the OK below if the hidden precast page were checked.
        E(f, 1).setText("bad");
        E(f, 9).setText("3000");
        f.CheckBox[8]->setChecked(false);
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const ProgettoKOLV& p = programma->progetto;
    EXPECT_TRUE(p.CalcestruzzoPref == prima);
    EXPECT_EQ(p.CalcestruzzoGetto.Rck, 3000);
    EXPECT_EQ(p.CalcestruzzoGetto.ShrinkageDuringCuring, 12);  // hidden, kept
    // Box 8 is stored as print choice 19. Choice 20 is looked at to show that clearing one box
    // leaves its neighbour set.
    EXPECT_FALSE(p.ScelteStampa.Voci[19]);
    EXPECT_TRUE(p.ScelteStampa.Voci[20]);
}

// The expected points are rebuilt here from the canvas size and the two percentages, which add up
// along the curve: 10 at the start, 10 + 20 = 30 when the slab is cast, 100 at the end.
TEST(DiagrammaSviluppo, CurveThroughTheSlabCastToTheEnd) {
    const int W = 225, H = 129;
    for (bool rilassamento : {true, false}) {
        suite::RecordingCanvas c;
        // For the wide case the numbers are: 0.75 x 129 rounds to 97 and the unit level is 77.6.
        // The start is at (20, 101), the slab cast at (49, 86) and the end at (164, 31).
        const PuntiSviluppo p = DisegnaSviluppo(c, W, H, 10, 20, rilassamento, 30);
        // Origin 20/20, the 1.0 level at 0.8 of the vertical axis (0.75 H).
        const double unita = 0.8 * std::lround(0.75 * H);
        const int lh = rilassamento ? 169 : 138;  // 0.75 W, 0.7 W - 20
        const int oy = H - 20;
        EXPECT_EQ(p.inizio, (suite::Point{20, oy - static_cast<int>(std::lround(0.1 * unita))}));
        EXPECT_EQ(p.getto, (suite::Point{20 + static_cast<int>(std::lround(0.17 * lh)), oy - static_cast<int>(std::lround(0.3 * unita))}));
        EXPECT_EQ(p.fine, (suite::Point{20 + static_cast<int>(std::lround(0.85 * lh)), oy - static_cast<int>(std::lround(unita))}));
        const suite::Colore colore = rilassamento ? suite::RGB(153, 153, 0) : suite::RGB(255, 51, 51);
        std::vector<std::vector<suite::Point>> curva;
        bool giorno = false;
        for (const suite::DrawOp& op : c.operations()) {
            // Colour and solid style together pick the curve's segments out of the other lines
            // drawn on the canvas.
            if (op.kind == suite::DrawOp::Line && op.pen.color == colore && op.pen.style == suite::PenStyle::Solid)
                curva.push_back(op.points);
            // The label with the day must stand to the left of the point of the slab cast.
            if (op.kind == suite::DrawOp::Text && op.text == "30") giorno = op.points[0].x < p.getto.x;
        }
        ASSERT_EQ(curva.size(), 2u);
        EXPECT_EQ(curva[0], (std::vector<suite::Point>{p.inizio, p.getto}));
        EXPECT_EQ(curva[1], (std::vector<suite::Point>{p.getto, p.fine}));
        EXPECT_TRUE(giorno);
    }
    // Values counted within 0..100.
    suite::RecordingCanvas c;
    // -5 counts as 0, which puts the start on the axis, and 150 counts as 100, which puts the slab
    // cast at the level of the end.
    const PuntiSviluppo p = DisegnaSviluppo(c, W, H, -5, 150, true, 30);
    EXPECT_EQ(p.inizio.y, H - 20);
    EXPECT_EQ(p.getto.y, p.fine.y);
}

TEST_F(MaterialiTest, TimesAreWholeDays) {
    // The window keeps its menu command hidden: the dispatcher it calls opens it.
    bool confermato = false;
    // Queued before the dialog opens: MostraDialogo returns after the dialog has closed, so the
    // typing has to run from the event loop in the meantime.
    QTimer::singleShot(0, [&, this] {
        TfrmTempi& f = *dialoghi->frmTempi;
        EXPECT_EQ(f.Edit2->text(), "30");
        EXPECT_EQ(f.Edit3->text(), "42");
        EXPECT_EQ(f.Edit7->text(), "10000");
        f.Edit1->setText("");
        f.Edit2->setText("-3");
        f.Edit4->setText("1.5");
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        // One message, with the focus on Edit4: the empty edit and the negative number pass, and
        // the fraction is refused.
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        EXPECT_EQ(f.focusWidget(), f.Edit4);
        f.Edit4->setText("2");
        f.Edit3->setText("1");  // before the transport: accepted
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        // Reached with the window still up when the second OK is refused; closing it makes the
        // test fail instead of hanging.
        if (f.isVisible()) f.reject();
    });
    confermato = dialoghi->MostraDialogo("TfrmTempi", 0);
    EXPECT_TRUE(confermato);
    const auto& tc = programma->progetto.TempiCostruzione;
    EXPECT_EQ(tc[1], 0);
    EXPECT_EQ(tc[2], -3);
    EXPECT_EQ(tc[3], 1);
    EXPECT_EQ(tc[4], 2);
    // Edit7 feeds the fifth time, so edit numbers and array indices part here.
    EXPECT_EQ(tc[5], 10000);
}

}  // namespace
}  // namespace kolv
