// The strand hole template dialog and its hole ordinates dialog, opened from
// the main window's menu: levels typed, inserted and deleted, ordinates edited
// and generated, the archive re-read, and what OK writes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "foundation/Initiera.h"
#include "kolv/dialogs/PretesiPosizioni.h"
#include "sections/ZurivovStato.h"
#include "tests/kolv/dialogs/finestra_dialoghi.h"

namespace kolv {
namespace {

// Gives the tests three beams whose templates cover the cases of interest: a small one on beam 1,
// a full one on beam 2 and an empty one on beam 3. The section editor is replaced by a function
// that answers at once.
class PretesiPosizioniTest : public test::FinestraDialoghi {
protected:
    void SetUp() override {
        // The base set-up has to run first, because programma is used on the very next line.
        FinestraDialoghi::SetUp();
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 3;
        for (int b = 1; b <= 3; ++b) {
            p.NTrattiPref[b] = 1;
            p.XTrattoPref[b][1] = {0, 10};
        }
        // Beam 1: a web 40 wide, 100 high; level 1 at 5 with 3 holes, level 2
        // at 15 with 2.
        p.NVerticiPref[1] = 4;
        // The project numbers vertices from 1 while this array starts at 0, hence the v - 1 in the
        // copy.
        const PointYZ anima[4] = {{-20, 0}, {20, 0}, {20, 100}, {-20, 100}};
        for (int v = 1; v <= 4; ++v) p.VerticiPref[1][1][v] = anima[v - 1];
        MascheraTrefoli& m = p.MascheraTrefoliPref[1];
        m.NLivelliMaschera = 2;
        m.YLivello[1] = 5;
        m.NForiLivello[1] = 3;
        m.XForo[1][1] = -5, m.XForo[1][2] = 0, m.XForo[1][3] = 5;
        m.YLivello[2] = 15;
        m.NForiLivello[2] = 2;
        m.XForo[2][1] = -2.5, m.XForo[2][2] = 2.5;
        // A value unlike the 99 returned by the replaced section editor, so a test can tell
        // whether the template's own value was kept.
        m.ChiusuraMaschera = 7;
        // Beam 2: the full 25 levels; beam 3: none.
        MascheraTrefoli& piena = p.MascheraTrefoliPref[2];
        piena.NLivelliMaschera = 25;
        for (int k = 1; k <= 25; ++k) piena.YLivello[k] = k, piena.NForiLivello[k] = 1;
        Pronto();
        d = dialoghi->frmPretesiPosizioni.get();
        // Stands in for the section editor: it keeps a copy of the state it was handed, then
        // answers with livelliArchivio levels, each 10 high with two holes at -4 and 4. The level
        // count is read at the moment of the call, so a test can change it after SetUp.
        d->EditoreSezioni = [this](sections::SectionEditorState& s) {
            ricevuto = s;
            sections::TdatiKOLV& t = s.SezioneAttiva.DatiSezione;
            t = sections::TdatiKOLV{};
            t.NLivelliMaschera = livelliArchivio;
            // One element more than the number of levels, because slot 0 is unused; the ordinates
            // likewise begin with a dummy 0.0.
            t.NForiLivello.assign(static_cast<std::size_t>(livelliArchivio) + 1, 2);
            t.YLivello.assign(static_cast<std::size_t>(livelliArchivio) + 1, 10.0);
            t.XForo.assign(static_cast<std::size_t>(livelliArchivio) + 1, std::vector<double>{0.0, -4.0, 4.0});
            t.ChiusuraMaschera = 99;
            return true;
        };
    }
    /// Acts on the template dialog opened from the menu.
    void Apri(const std::function<void(TfrmPretesiPosizioni&)>& azione) {
        Comando<TfrmPretesiPosizioni>("Posizionetrefoliprefabricati1", *d, azione);
    }
    /// Clicks "Y fori" while `azione` acts on the ordinates dialog.
    void Ordinate(TfrmPretesiPosizioni& f, const std::function<void(TfrmPretesiPosizioni2&)>& azione) {
        bool aperto = false;
        // The click does not return while the modal ordinates dialog is open, so the action is
        // queued beforehand and runs inside that dialog's event loop. The action must therefore
        // close the dialog, by a button or by reject(), or the click would never come back. If no
        // dialog opens, aperto is still false after the click and the check below fails.
        QTimer::singleShot(0, [&] {
            aperto = true;
            azione(*dialoghi->frmPretesiPosizioni2);
        });
        QTest::mouseClick(f.Button5, Qt::LeftButton);
        EXPECT_TRUE(aperto);
    }
    // Grids are numbered by beam from 1, whereas the page indices of PageControl1 start at 0.
    suite::StringGrid& G(TfrmPretesiPosizioni& f, int b) { return *f.Griglie[static_cast<std::size_t>(b)]; }

    TfrmPretesiPosizioni* d = nullptr;
    sections::SectionEditorState ricevuto;
    // One level unless a test asks for more; the replaced editor uses it for the size of its
    // answer.
    int livelliArchivio = 1;
};

TEST_F(PretesiPosizioniTest, HighestLevelFirstAndOkNumbersFromTheBottom) {
    Apri([this](TfrmPretesiPosizioni& f) {
        ASSERT_EQ(f.PageControl1->count(), 3);
        EXPECT_EQ(f.PageControl1->tabText(0), "Trave 1");
        suite::StringGrid& g = G(f, 1);
        // Four rows are the heading, two levels and a spare one. With n levels, level k stands in
        // row n - k + 1, so level 2 is in row 1. Columns 0, 1 and 2 hold the level number, the
        // height and the hole count.
        EXPECT_EQ(g.RowCount(), 4);
        EXPECT_EQ(g.Cell(0, 1), "2");
        EXPECT_EQ(g.Cell(1, 1), "15");
        EXPECT_EQ(g.Cell(2, 2), "3");
        EXPECT_EQ(g.Cell(0, 3), "");  // the spare row
        EXPECT_EQ(G(f, 3).RowCount(), 2);
        g.SetCell(1, 1, "");  // empty: height 0
        g.SetCell(1, 2, "6");
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const ProgettoKOLV& p = programma->progetto;
    const MascheraTrefoli& m = p.MascheraTrefoliPref[1];
    EXPECT_EQ(m.NLivelliMaschera, 2);
    // Numbers follow the position in the grid and not the height: the bottom row becomes level 1
    // at 6, and the row above it stays level 2 although its height is now 0.
    EXPECT_EQ(m.YLivello[1], 6);
    EXPECT_EQ(m.YLivello[2], 0);
    EXPECT_EQ(m.XForo[1][3], 5);
    EXPECT_EQ(m.ChiusuraMaschera, 7);
    // The spare row does not count as a level: the empty template stays at 0 and the full one at
    // 25.
    EXPECT_EQ(p.MascheraTrefoliPref[3].NLivelliMaschera, 0);
    EXPECT_EQ(p.MascheraTrefoliPref[2].NLivelliMaschera, 25);
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);
}

// The pages are made at each showing, on a dialog already on screen: every
// beam's grid shows when its page is brought forward, with one beam as with
// three, and the auto-advance switch stands beside the buttons.
TEST_F(PretesiPosizioniTest, EveryPageShowsItsGridAndTheSwitchAnswersF4Anywhere) {
    for (const int travi : {1, 3}) {
        programma->progetto.NPref = travi;
        Apri([&](TfrmPretesiPosizioni& f) {
            ASSERT_EQ(f.PageControl1->count(), travi);
            EXPECT_TRUE(f.PageControl1->isVisible());
            for (int b = travi; b >= 1; --b) {
                f.PageControl1->setCurrentIndex(b - 1);
                EXPECT_TRUE(G(f, b).isVisible()) << travi << " beams, page " << b;
            }
            ASSERT_NE(f.ImageOV, nullptr);
            EXPECT_TRUE(f.ImageOV->isVisible());
            EXPECT_FALSE(f.ImageOV->toolTip().isEmpty());
            // A reference, so later reads see the current state of the switch, while prima is a
            // copy. Within a pass the switch goes from prima to its opposite with F4, back with
            // the click on the image, and over again with F4 in the ordinates dialog. The next
            // pass takes a fresh prima.
            bool& avanza = programma->impostazioni.AvanzamentoAutomaticoCursore;
            const bool prima = avanza;
            // The key goes to a button, so the switch has to answer without the grid having the
            // focus.
            f.Button3->setFocus();
            QTest::keyClick(f.Button3, Qt::Key_F4);
            EXPECT_NE(avanza, prima) << "F4 outside the grid";
            QTest::mouseClick(f.ImageOV, Qt::LeftButton);
            EXPECT_EQ(avanza, prima);
            Ordinate(f, [&](TfrmPretesiPosizioni2& o) {
                ASSERT_NE(o.ImageOV, nullptr);
                EXPECT_TRUE(o.ImageOV->isVisible());
                o.Button5->setFocus();
                QTest::keyClick(o.Button5, Qt::Key_F4);
                EXPECT_NE(avanza, prima) << "F4 in the ordinates dialog";
                o.reject();
            });
            f.reject();
        });
    }
}

TEST_F(PretesiPosizioniTest, InsertAndDeleteMoveTheOrdinatesWithTheirLevels) {
    Apri([this](TfrmPretesiPosizioni& f) {
        suite::StringGrid& g = G(f, 1);
        // A new level between the two: the old level 2 becomes level 3.
        g.SetCurrent(1, 2);
        f.Button3Click();
        // Row 2 was level 1, and the new empty row takes its place. From the top the grid now
        // holds level 3 at 15, the new level 2, level 1 at 5 and the spare row: five rows with the
        // heading.
        EXPECT_EQ(g.RowCount(), 5);
        EXPECT_EQ(g.Cell(0, 1), "3");
        EXPECT_EQ(g.Cell(1, 1), "15");
        EXPECT_EQ(g.Cell(1, 2), "");
        g.SetCell(1, 2, "10");
        g.SetCell(2, 2, "1");
        // Deleting level 1 lowers the others.
        g.SetCurrent(1, 3);
        f.Button4Click();
        EXPECT_EQ(g.RowCount(), 4);
        // Delete on the spare row only beeps.
        g.SetCurrent(1, 3);
        f.Button4Click();
        EXPECT_EQ(messaggi.bip, 1);
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const MascheraTrefoli& m = programma->progetto.MascheraTrefoliPref[1];
    ASSERT_EQ(m.NLivelliMaschera, 2);
    EXPECT_EQ(m.YLivello[1], 10);
    EXPECT_EQ(m.NForiLivello[1], 1);
    EXPECT_EQ(m.XForo[1][1], 0);  // the new level came with no ordinates
    EXPECT_EQ(m.YLivello[2], 15);
    // These ordinates have followed their level from 2 to 3 and back to 2, so they must match the
    // ones set up at the start.
    EXPECT_EQ(m.XForo[2][1], -2.5);
    EXPECT_EQ(m.XForo[2][2], 2.5);
}

TEST_F(PretesiPosizioniTest, TwentySixthLevelAndBadCellsAreRefused) {
    const ProgettoKOLV prima = programma->progetto;
    Apri([this](TfrmPretesiPosizioni& f) {
        // Index 1 is the page of beam 2, whose grid is full: heading, 25 levels and spare row make
        // 27 rows, and the refused insertion must leave that count alone.
        f.PageControl1->setCurrentIndex(1);
        f.Button3Click();
        EXPECT_EQ(messaggi.bip, 1);
        EXPECT_EQ(G(f, 2).RowCount(), 27);
        // A fractional hole count on beam 3's page: that page comes forward.
        f.PageControl1->setCurrentIndex(0);
        // The insertion acts on the page in front, so beam 3's page is brought forward first. Its
        // new level takes row 1, and the height left empty is no error, which leaves the hole
        // count as the one bad cell.
        f.PageControl1->setCurrentIndex(2);
        f.Button3Click();
        G(f, 3).SetCell(2, 1, "1.5");
        // Another page is put in front before OK, so the return to index 2 can only come from the
        // check, which also places the cursor on the bad cell.
        f.PageControl1->setCurrentIndex(0);
        f.Button1Click();
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        EXPECT_EQ(f.PageControl1->currentIndex(), 2);
        EXPECT_EQ(G(f, 3).Row(), 1);
        EXPECT_EQ(G(f, 3).Col(), 2);
        // More holes than a level holds.
        G(f, 3).SetCell(2, 1, "41");
        f.Button1Click();
        EXPECT_EQ(messaggi.testi.size(), 2u);
        f.reject();
    });
    EXPECT_TRUE(programma->progetto == prima);
}

TEST_F(PretesiPosizioniTest, ArchiveRereadInMetresAndOversizedTemplatesRefused) {
    // Lengths are shown in metres, with a factor of 0.01 from the centimetres of the archive.
    suite::Impostazioni().Unita[0] = {1, {"cm", "m"}, {0, 0.01}};
    suite::Impostazioni().NomiUnita[0] = "m";
    suite::Impostazioni().FattoriUnita[0] = 3;  // a ratio left by a units change
    programma->progetto.SezioneArchivio[1] = {11, "CAP 1", {}};
    Apri([this](TfrmPretesiPosizioni& f) {
        livelliArchivio = 26;
        // One level over the limit of 25: the answer is refused as a whole, and the grid keeps its
        // four rows.
        f.Rileggi1Click();
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"N. fori fermagetto troppo elevato"});
        EXPECT_EQ(G(f, 1).RowCount(), 4);
        livelliArchivio = 1;
        // Goes through the menu action, whereas the call above went straight to the handler.
        f.Rileggi1->trigger();
        EXPECT_EQ(ricevuto.ChiamanteZurivov, 1);
        EXPECT_EQ(ricevuto.SezioneAttiva.NomeSezione, "CAP 1");
        suite::StringGrid& g = G(f, 1);
        EXPECT_EQ(g.RowCount(), 3);
        EXPECT_EQ(g.Cell(1, 1), "0.1");
        EXPECT_EQ(g.Cell(2, 1), "2");
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const MascheraTrefoli& m = programma->progetto.MascheraTrefoliPref[1];
    EXPECT_EQ(m.NLivelliMaschera, 1);
    // The archive's height of 10 becomes 10 * 0.01 = 0.1, and its ordinates of -4 and 4 become
    // -0.04 and 0.04. Had the ratio of 3 been applied, these values would differ.
    EXPECT_NEAR(m.YLivello[1], 0.1, 1e-15);
    EXPECT_NEAR(m.XForo[1][1], -0.04, 1e-15);
    EXPECT_NEAR(m.XForo[1][2], 0.04, 1e-15);
    // Reading the archive again replaces levels and ordinates, but not this value: the editor's 99
    // is ignored.
    EXPECT_EQ(m.ChiusuraMaschera, 7);
}

TEST_F(PretesiPosizioniTest, OrdinatesEditedAndGenerated) {
    Apri([this](TfrmPretesiPosizioni& f) {
        suite::StringGrid& g = G(f, 1);
        // Level 1 gets 4 holes at height 50; the ordinates dialog shows them.
        g.SetCell(1, 2, "50");
        g.SetCell(2, 2, "4");
        Ordinate(f, [](TfrmPretesiPosizioni2& o) {
            suite::StringGrid& y = *o.StringGrid1;
            EXPECT_EQ(o.NLivelli, 2);
            // This grid has no spare row: a heading and two levels. Its columns are the level
            // number plus as many as the largest hole count, here 4.
            EXPECT_EQ(y.RowCount(), 3);
            EXPECT_EQ(y.ColCount(), 5);
            EXPECT_EQ(y.Cell(0, 1), "2");
            EXPECT_EQ(y.Cell(1, 1), "-2.5");
            EXPECT_EQ(y.Cell(3, 2), "5");
            EXPECT_EQ(y.Cell(4, 2), "0");
            // Level 2 has two holes: its cells 3 and 4 are not edited.
            EXPECT_FALSE(y.item(0, 2)->flags() & Qt::ItemIsEditable);
            // item() takes the row first and leaves out the headings, so item(1, 3) is Cell(4, 2),
            // the fourth hole of level 1.
            EXPECT_TRUE(y.item(1, 3)->flags() & Qt::ItemIsEditable);
            y.SetCell(1, 1, "-3");
            y.SetCell(4, 1, "9");  // read and stored though not shown
            QTest::mouseClick(o.Button1, Qt::LeftButton);
        });
        // Generated, then cancelled: the generated ordinates stay.
        Ordinate(f, [](TfrmPretesiPosizioni2& o) {
            // The -3 accepted a moment ago is back, so the ordinates pass between the two dialogs
            // before the project is written.
            EXPECT_EQ(o.StringGrid1->Cell(1, 1), "-3");
            o.Button5Click();
            EXPECT_EQ(o.StringGrid1->Cell(1, 2), "-7.5");
            // Generation centres the holes on the web with a spacing of 5. Four holes span 3 * 5 =
            // 15, so they run from -7.5 to 7.5.
            EXPECT_EQ(o.StringGrid1->Cell(4, 2), "7.5");
            o.StringGrid1->SetCell(1, 2, "x");
            // Cancelling does not check the cells, so the "x" raises no message and is dropped.
            QTest::mouseClick(o.Button2, Qt::LeftButton);
        });
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const MascheraTrefoli& m = programma->progetto.MascheraTrefoliPref[1];
    EXPECT_EQ(m.NForiLivello[1], 4);
    EXPECT_EQ(m.XForo[1][1], -7.5);
    EXPECT_EQ(m.XForo[1][2], -2.5);
    EXPECT_EQ(m.XForo[1][4], 7.5);
    // Level 2 at 15 crosses the web too: two holes about its middle.
    EXPECT_EQ(m.XForo[2][1], -2.5);
    EXPECT_EQ(m.XForo[2][2], 2.5);
}

TEST_F(PretesiPosizioniTest, OrdinatesDialogChecksCellsAndHeightsBeforeOpening) {
    Apri([this](TfrmPretesiPosizioni& f) {
        G(f, 1).SetCell(1, 2, "z");
        bool aperto = false;
        // A function that merely records the call replaces the opening of the dialog, so the test
        // is not held up if the check lets the bad height through.
        f.MostraOrdinate = [&] { aperto = true; };
        f.Button5Click();
        EXPECT_FALSE(aperto);
        EXPECT_EQ(messaggi.testi.size(), 1u);
        G(f, 1).SetCell(1, 2, "5");
        // The real opening is put back before Ordinate, which needs a modal dialog. It also
        // removes the function that refers to the local aperto.
        f.MostraOrdinate = [this] { dialoghi->frmPretesiPosizioni2->exec(); };
        Ordinate(f, [this](TfrmPretesiPosizioni2& o) {
            o.StringGrid1->SetCell(2, 2, "q");
            o.Button1Click();
            EXPECT_EQ(messaggi.testi.size(), 2u);
            EXPECT_TRUE(o.isVisible());
            // The bad ordinate kept the dialog open, so it has to be closed here for the click in
            // Ordinate to return.
            o.reject();
        });
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(programma->progetto.MascheraTrefoliPref[1].XForo[1][2], 0);
}

TEST_F(PretesiPosizioniTest, GenerationSpacingInMetres) {
    suite::Impostazioni().Unita[0] = {1, {"cm", "m"}, {0, 0.01}};
    suite::Impostazioni().NomiUnita[0] = "m";
    ProgettoKOLV& p = programma->progetto;
    // The web of beam 1 again, now in metres: 0.4 wide and 1 high.
    const PointYZ anima[4] = {{-0.2, 0}, {0.2, 0}, {0.2, 1}, {-0.2, 1}};
    for (int v = 1; v <= 4; ++v) p.VerticiPref[1][1][v] = anima[v - 1];
    p.MascheraTrefoliPref[1].YLivello[1] = 0.05;
    p.MascheraTrefoliPref[1].YLivello[2] = 0.15;
    Apri([this](TfrmPretesiPosizioni& f) {
        Ordinate(f, [](TfrmPretesiPosizioni2& o) {
            o.Button5Click();
            QTest::mouseClick(o.Button1, Qt::LeftButton);
        });
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const MascheraTrefoli& m = p.MascheraTrefoliPref[1];
    // The spacing of 5 cm becomes 0.05 in metres. Three holes lie at -0.05, 0 and 0.05, and the
    // two of level 2 at half a spacing either side of the middle, -0.025 and 0.025.
    EXPECT_NEAR(m.XForo[1][1], -0.05, 1e-12);
    EXPECT_NEAR(m.XForo[1][3], 0.05, 1e-12);
    EXPECT_NEAR(m.XForo[2][1], -0.025, 1e-12);
}

TEST_F(PretesiPosizioniTest, NoPrecastBeamShowsTheNotice) {
    programma->progetto.NPref = 0;
    // Shown directly and without a modal loop, so the checks can follow in sequence.
    dialoghi->frmPretesiPosizioni->show();
    QApplication::processEvents();
    EXPECT_TRUE(d->Label1->isVisible());
    EXPECT_EQ(d->Label1->text(), "Nessun prefabbricato presente");
    EXPECT_FALSE(d->Button3->isEnabled());
    EXPECT_FALSE(d->Button5->isEnabled());
    // With no beam there is nothing to validate, and OK still has to succeed.
    d->Button1Click();
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
}

}  // namespace
}  // namespace kolv
