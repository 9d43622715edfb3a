// The post-tensioned tendons dialog, opened from the main window's menu for
// the tendons of the precast beams and for those of the second phase.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <set>
#include <utility>

#include "kolv/dialogs/Postesi2.h"
#include "kolv/geometry/GeneratoreTracciato.h"
#include "kolv/dialogs/Parabola2.h"
#include "kolv/dialogs/Postesi3.h"
#include "foundation/gui/GraphView.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "tests/kolv/dialogs/finestra_dialoghi.h"

namespace kolv {
namespace {

// The tendon dialog edits a working copy in which the tendons of the beams follow one another, and
// the project is written at its OK. SetUp gives three beams 2, 0 and 3 tendons, so a beam without
// tendons lies between two that have some, and labels like T31 tell where a row came from. From a
// path cell the dialog opens the path grid, which in turn opens the generator. Those windows are
// modal, so tests queue their typing with a timer before opening them. Further tests cover the
// marks on the main window's views, the path clipboard and the second-phase tendons.
class Postesi2Test : public test::FinestraDialoghi {
protected:
    void SetUp() override {
        FinestraDialoghi::SetUp();
        CatalogoMateriali(programma->impostazioni);
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 3;
        p.NGetti = 1;
        p.NTrattiGetto[1] = 1;
        const int cavi[3] = {2, 0, 3};
        for (int b = 1; b <= 3; ++b) {
            p.NTrattiPref[b] = 1;
            p.XTrattoPref[b][1] = {0, 1000};
            p.NCaviA[b] = cavi[b - 1];
            for (int k = 1; k <= cavi[b - 1]; ++k) {
                CavoPostesoA& c = p.CavoA[b][k];
                // Beam number followed by tendon number.
                c.Description = "T" + std::to_string(b) + std::to_string(k);
                c.Material = 1;
                c.JackingEnd = 3;
                c.Path.N = 12;
                // Points at X = 10, 20 up to 120 with the same Y and Z, so a point can be
                // recognised by its X.
                for (int i = 1; i <= 12; ++i) c.Path.Points[i] = {10.0 * i, 1, 5};
                // Two stretches of generator data, there to check that they travel with their
                // tendon when rows shift.
                p.GenerazioneCavoA[b][k].N = 2;
            }
        }
        p.NAcciaiPrec = 2;
        p.AcciaioPrec[1].Name = "S1";
        p.AcciaioPrec[2].Name = "S2";
        Pronto();
        d = dialoghi->frmPostesi2.get();
    }
    // Opens the dialog for the tendons of the beams; the second-phase set has a menu command of
    // its own.
    void SetA(const std::function<void(TfrmPostesi2&)>& azione) {
        Comando<TfrmPostesi2>("Cavipostesiprefabbricati1", *d, azione);
    }

    TfrmPostesi2* d = nullptr;
};

// Inserting a tendon in beam 1 shifts the rows of the later beams in the working copy. The test
// checks that beam 3 still shows, and finally stores, its own tendons.
TEST_F(Postesi2Test, InsertInOneBeamKeepsTheOthers) {
    SetA([](TfrmPostesi2& f) {
        EXPECT_EQ(f.Tag, InsiemeCaviA);
        EXPECT_TRUE(f.SpinEdit3->isVisible());
        // Heading, two tendons and one spare row at the end. Cells are addressed as column, then
        // row.
        EXPECT_EQ(f.StringGrid1->RowCount(), 4);
        EXPECT_EQ(f.StringGrid1->Cell(1, 1), "T11");
        EXPECT_EQ(f.StringGrid1->Cell(4, 1), "S1");
        f.StringGrid1->SetCurrent(1, 1);
        // The new row goes in at the current one, so T11 moves down to the second place.
        f.Button3Click();
        EXPECT_EQ(f.StringGrid1->RowCount(), 5);
        EXPECT_EQ(f.StringGrid1->Cell(6, 1), "1");
        EXPECT_EQ(f.StringGrid1->Cell(11, 1), " ");
        f.StringGrid1->SetCell(1, 1, "nuovo");
        // Changing beam first takes the typed cells into the working copy, so the new name is
        // still there at OK.
        f.SpinEdit3->setValue(3);
        EXPECT_EQ(f.StringGrid1->RowCount(), 5);
        EXPECT_EQ(f.StringGrid1->Cell(1, 3), "T33");
        EXPECT_EQ(f.Copia.Scostamento(3), 3);  // beam 3's rows moved to 4..6
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const ProgettoKOLV& p = programma->progetto;
    ASSERT_EQ(p.NCaviA[1], 3);
    EXPECT_EQ(p.CavoA[1][1].Description, "nuovo");
    // The new tendon has no path yet, while T11 has kept its 12 points one place further down.
    EXPECT_EQ(p.CavoA[1][1].Path.N, 0);
    EXPECT_EQ(p.CavoA[1][1].Material, 1);
    EXPECT_EQ(p.CavoA[1][2].Description, "T11");
    EXPECT_EQ(p.CavoA[1][2].Path.N, 12);
    ASSERT_EQ(p.NCaviA[3], 3);
    EXPECT_EQ(p.CavoA[3][3].Description, "T33");
    // The generator data moved together with their tendon.
    EXPECT_EQ(p.GenerazioneCavoA[3][3].N, 2);
    EXPECT_EQ(ricalcoli, 1);
}

// Covers the keys that act on cells without opening an editor, and what happens at OK to names
// missing from the catalogue lists.
TEST_F(Postesi2Test, SideSpaceDeleteAndNamesNotInTheLists) {
    SetA([](TfrmPostesi2& f) {
        suite::StringGrid& g = *f.StringGrid1;
        EXPECT_EQ(g.Cell(6, 1), "3");
        g.SetCurrent(6, 1);
        g.PremiTasto(Qt::Key_Space);
        EXPECT_EQ(g.Cell(6, 1), "1");
        // Space steps the jacking side round its three values: 3 gives 1, then 2.
        g.PremiTasto(Qt::Key_Space);
        EXPECT_EQ(g.Cell(6, 1), "2");
        // Delete over the path column: the points at (0, 0, 0), no stretch.
        g.SetCurrent(10, 2);
        g.PremiTasto(Qt::Key_Delete);
        const RigaCavo& w = f.Copia.Riga(1, 2);
        // The count of points stays at 12; just the coordinates are zeroed. The generator's
        // stretches are removed altogether.
        EXPECT_EQ(w.Tracciato.N, 12);
        EXPECT_EQ(w.Tracciato.Points[12], Point3{});
        EXPECT_EQ(w.Tratti.N, 0);
        // The side is reset only where its cell was selected.
        EXPECT_EQ(g.Cell(6, 2), "3");
        g.SetCurrent(6, 2);
        g.PremiTasto(Qt::Key_Delete);
        EXPECT_EQ(g.Cell(6, 2), "1");
        EXPECT_EQ(g.Cell(6, 1), "2");
        // The hand over a path cell, which opens the path grid.
        auto sopra = [&](int colonna, int riga) {
            const QPointF p = g.visualItemRect(g.item(riga - 1, colonna - 1)).center();
            QMouseEvent e(QEvent::MouseMove, p, g.viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(g.viewport(), &e);
            return g.viewport()->cursor().shape();
        };
        EXPECT_EQ(sopra(10, 1), Qt::PointingHandCursor);
        EXPECT_EQ(sopra(9, 1), Qt::ArrowCursor);
        EXPECT_EQ(sopra(10, 3), Qt::ArrowCursor);  // the spare row
        // Neither name is in its list. An unknown tendon type stores an area of 0, but an unknown
        // steel keeps the previous index.
        g.SetCell(3, 1, "nessuno");
        g.SetCell(4, 1, "ignoto");
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const ProgettoKOLV& p = programma->progetto;
    EXPECT_EQ(p.CavoA[1][1].JackingEnd, 2);
    EXPECT_EQ(p.CavoA[1][1].Area, 0);
    EXPECT_EQ(p.CavoA[1][1].Material, 1);  // kept, never 0
    EXPECT_EQ(p.CavoA[1][2].Path.Points[3], Point3{});
}

// A bad cell has to keep the user on the beam where it was typed, and Cancel must also drop the
// row inserted before.
TEST_F(Postesi2Test, CancelAndBadCellsLeaveThingsAsTheyWere) {
    const ProgettoKOLV prima = programma->progetto;
    SetA([this](TfrmPostesi2& f) {
        f.Button3Click();
        f.StringGrid1->SetCell(2, 1, "1.5");
        f.SpinEdit3->setValue(2);
        // The change to beam 2 is refused: the spin box goes back to 1 and the bad text stays in
        // its cell to be corrected.
        EXPECT_EQ(f.SpinEdit3->value(), 1);
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        EXPECT_EQ(f.StringGrid1->Cell(2, 1), "1.5");
        QTest::mouseClick(f.Button2, Qt::LeftButton);
    });
    EXPECT_TRUE(programma->progetto == prima);
    EXPECT_EQ(ricalcoli, 0);
}

TEST_F(Postesi2Test, PathsCopiedInOneBeamArePastedOnAnother) {
    ProgettoKOLV& p = programma->progetto;
    // A path of 3 points with its own last point, so the two copied paths cannot be confused after
    // pasting.
    p.CavoA[1][2].Path.N = 3;
    p.CavoA[1][2].Path.Points[3] = {7, 8, 9};
    SetA([](TfrmPostesi2& f) {
        suite::StringGrid& g = *f.StringGrid1;
        g.SetCurrent(9, 1);
        // Qt's range is top, left, bottom, right and counts from 0: rows 1 and 2, columns 9 and 10
        // in the grid's own numbering.
        g.setRangeSelected(QTableWidgetSelectionRange(0, 8, 1, 9), true);
        g.PremiTasto(Qt::Key_C, Qt::ControlModifier);
        ASSERT_EQ(f.Appunti.Voci.size(), 2u);
        f.SpinEdit3->setValue(3);
        ASSERT_EQ(f.TraveMostrata(), 3);
        // Pasting starts at the current row, so the two paths land on tendons 2 and 3 and the
        // first tendon of beam 3 keeps its own.
        g.SetCurrent(10, 2);
        g.PremiTasto(Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(p.CavoA[3][1].Path.N, 12);
    EXPECT_EQ(p.CavoA[3][2].Path.N, 12);
    EXPECT_EQ(p.CavoA[3][3].Path.N, 3);
    EXPECT_EQ(p.CavoA[3][3].Path.Points[3], (Point3{7, 8, 9}));
    EXPECT_EQ(p.CavoA[1][2].Path.N, 3);
    // The clipboard lasts from one showing to the next; Cancel drops the paste.
    const ProgettoKOLV prima = p;
    SetA([](TfrmPostesi2& f) {
        EXPECT_EQ(f.Appunti.Voci.size(), 2u);
        f.StringGrid1->SetCurrent(10, 1);
        f.StringGrid1->PremiTasto(Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(f.Button2, Qt::LeftButton);
    });
    EXPECT_TRUE(p == prima);
}

// The real views are replaced by two sets that record the marks. A mark that the dialog forgot to
// switch off, or switched off twice, would stay behind in a set.
TEST_F(Postesi2Test, TheClickedTendonAndPathPointAreHighlightedUntilTheFormCloses) {
    // Every call toggles a mark: the set holds what the views show.
    std::set<std::pair<int, int>> cavi, punti;
    auto commuta = [](std::set<std::pair<int, int>>& s, std::pair<int, int> k) {
        // erase returns 0 when the key is absent, and then the key is added: an even number of
        // calls for the same key leaves no mark.
        if (!s.erase(k)) s.insert(k);
    };
    dialoghi->EvidenziaCavoA = [&](int trave, int riga) { commuta(cavi, {trave, riga}); };
    dialoghi->EvidenziaPuntoCavo = [&](int codice, int punto) { commuta(punti, {codice, punto}); };
    TfrmPostesi3& t = *dialoghi->frmPostesi3;
    SetA([&](TfrmPostesi2& f) {
        f.SpinEdit3->setValue(3);
        f.StringGrid1->setFocus();
        Clicca(*f.StringGrid1, 2, 2);
        EXPECT_EQ(cavi, (std::set<std::pair<int, int>>{{3, 2}}));
        EXPECT_EQ(programma->stato.CavoEvidenziato, 2);
        Clicca(*f.StringGrid1, 1, 3);
        // The set holds one entry, so the dialog has switched tendon 2 off as well as tendon 3 on.
        EXPECT_EQ(cavi, (std::set<std::pair<int, int>>{{3, 3}}));
        // Queued first, because the press on the path cell further down opens the path grid and
        // returns when that grid has closed.
        QTimer::singleShot(0, [&] {
            // Beam 3's second tendon: 10000 + 100 x 3 + 2.
            EXPECT_EQ(t.CodiceEvidenziazione, 10302);
            t.StringGrid1->setFocus();
            Clicca(*t.StringGrid1, 1, 5);
            EXPECT_EQ(punti, (std::set<std::pair<int, int>>{{10302, 5}}));
            EXPECT_EQ(programma->stato.PuntoCavoEvidenziato, 5);
            t.reject();
        });
        f.CellaPremuta(10, 2);
        // Closing the path grid by reject also takes its point mark away.
        EXPECT_TRUE(punti.empty());
        EXPECT_EQ(programma->stato.PuntoCavoEvidenziato, 0);
        QTest::mouseClick(f.Button2, Qt::LeftButton);
    });
    EXPECT_TRUE(cavi.empty());
    EXPECT_EQ(programma->stato.CavoEvidenziato, 0);
}

// Compares images of the longitudinal view. An image equal to an earlier one is the proof that a
// mark was put back or erased exactly.
TEST_F(Postesi2Test, TheClickedTendonIsMarkedInTheLongitudinalViewWhileTheFormIsOpen) {
    // The real window: the dialog's marks land on its views. Beam 3's third
    // tendon runs higher than its second.
    for (int i = 1; i <= 12; ++i) programma->progetto.CavoA[3][3].Path.Points[i].Z = 30;
    programma->stato.VistaAttiva = 1;
    finestra->Voce("ZoomEstensione1")->trigger();
    suite::GraphView& vista = *finestra->PaintBox1;
    // Composes the view anew and repaints it at once, so the image returned is current.
    const auto ridisegna = [&] {
        finestra->RidisegnaPaintBox(1);
        vista.repaint();
        return vista.image();
    };
    const QImage prima = ridisegna();
    QImage marcata;
    SetA([&](TfrmPostesi2& f) {
        f.SpinEdit3->setValue(3);
        f.StringGrid1->setFocus();
        Clicca(*f.StringGrid1, 2, 2);
        marcata = vista.image();
        EXPECT_NE(marcata, prima);
        // A repaint of the view while the form is open draws the mark again.
        EXPECT_EQ(ridisegna(), marcata);
        // Another tendon: the mark moves, the first one goes.
        Clicca(*f.StringGrid1, 2, 3);
        EXPECT_NE(vista.image(), marcata);
        EXPECT_NE(vista.image(), prima);
        Clicca(*f.StringGrid1, 2, 2);
        // Going back to tendon 2 gives the very same picture as the first time, so the mark on
        // tendon 3 left nothing behind.
        EXPECT_EQ(vista.image(), marcata);
        // The path grid marks its point, also after a repaint.
        TfrmPostesi3& t = *dialoghi->frmPostesi3;
        QTimer::singleShot(0, [&] {
            t.StringGrid1->setFocus();
            Clicca(*t.StringGrid1, 1, 5);
            const QImage punto = vista.image();
            EXPECT_NE(punto, prima);
            EXPECT_NE(punto, marcata);
            EXPECT_EQ(ridisegna(), punto);
            t.reject();
        });
        f.CellaPremuta(10, 2);
        // With the path grid closed, a redraw shows the view without marks even though the tendon
        // dialog is still open.
        EXPECT_EQ(ridisegna(), prima);
        QTest::mouseClick(f.Button2, Qt::LeftButton);
    });
    // Closed: the mark is erased, and a repaint draws none.
    EXPECT_EQ(vista.image(), prima);
    EXPECT_EQ(ridisegna(), prima);
}

// The same dialog serves the second-phase tendons, with the beam selector hidden because this set
// is not divided by beam.
TEST_F(Postesi2Test, SecondPhaseTendons) {
    programma->progetto.NCaviB = 1;
    programma->progetto.CavoB[1].Description = "B";
    programma->progetto.EtichetteCaviB[1].EtichettaMostrata[1] = false;
    Comando<TfrmPostesi2>("Cavipostesi1", *d, [this](TfrmPostesi2& f) {
        EXPECT_EQ(f.Tag, InsiemeCaviB);
        EXPECT_FALSE(f.SpinEdit3->isVisible());
        EXPECT_EQ(f.StringGrid1->Cell(11, 1), "");
        // A press on the label column toggles it: an empty cell is off and a single blank is on.
        f.CellaPremuta(11, 1);
        EXPECT_EQ(f.StringGrid1->Cell(11, 1), " ");
        f.CellaPremuta(13, 1);
        // Starting from one tendon, 19 insertions reach the limit and the twentieth beeps.
        for (int i = 0; i < 20; ++i) f.Button3Click();
        EXPECT_EQ(messaggi.bip, 1);  // 20 tendons at most
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const ProgettoKOLV& p = programma->progetto;
    EXPECT_EQ(p.NCaviB, 20);
    // The rows went in above it, so the original tendon has been pushed down to place 20 and its
    // label setting has moved with it.
    EXPECT_EQ(p.CavoB[20].Description, "B");
    EXPECT_TRUE(p.EtichetteCaviB[20].EtichettaMostrata[1]);
    EXPECT_EQ(p.CavoB[20].DistributedForces, 0);
}

// Two levels of OK are involved: the path grid writes to the row of the working copy, and the
// tendon dialog writes the copy to the project. A path accepted in the grid is therefore lost if
// the tendon dialog is cancelled.
TEST_F(Postesi2Test, PathGridOnTheWorkingCopyRow) {
    TfrmPostesi3& t = *dialoghi->frmPostesi3;
    // Opens the path grid on the first tendon shown and runs the action inside it. The timer is
    // set before the Return key because that key press returns once the grid has closed. A grid
    // still open after the action is rejected, so a failed check cannot block the test.
    auto tracciato = [&](std::function<void(TfrmPostesi3&)> azione) {
        bool aperto = false;
        QTimer::singleShot(0, [&] {
            aperto = true;
            azione(t);
            if (t.isVisible()) t.reject();
        });
        d->StringGrid1->SetCurrent(10, 1);
        d->StringGrid1->PremiTasto(Qt::Key_Return);
        EXPECT_TRUE(aperto);
    };
    SetA([&](TfrmPostesi2& f) {
        f.SpinEdit3->setValue(3);
        tracciato([](TfrmPostesi3& p) {
            EXPECT_EQ(p.Tag, 3);  // beam 3's first tendon after beam 1's two
            EXPECT_EQ(p.windowTitle(), "Tracciato T31 trave 3");
            // Heading, 12 points and the spare row.
            EXPECT_EQ(p.StringGrid1->RowCount(), 14);
            EXPECT_EQ(p.StringGrid1->Cell(1, 2), "20");
            EXPECT_EQ(p.StringGrid1->Intestazione.size(), 4u);
            p.StringGrid1->SetCurrent(1, 1);
            // Removes the point at X = 20's predecessor, X = 10, so the later checks find 20 as
            // the first point and 11 points in total.
            p.Button4Click();
            // An empty coordinate is stored as 0, here the Z of the first point.
            p.StringGrid1->SetCell(3, 1, "");
            // Bad text keeps the grid open at OK; with 7 in its place the next OK goes through.
            p.StringGrid1->SetCell(2, 2, "q");
            p.Button1Click();
            EXPECT_TRUE(p.isVisible());
            p.StringGrid1->SetCell(2, 2, "7");
            QTest::mouseClick(p.Button1, Qt::LeftButton);
        });
        EXPECT_EQ(f.Copia.Riga(3, 1).Tracciato.N, 11);
        // A path typed and then cancelled in the grid stays as it was.
        tracciato([](TfrmPostesi3& p) {
            p.StringGrid1->SetCell(1, 1, "999");
            QTest::mouseClick(p.Button2, Qt::LeftButton);
        });
        EXPECT_EQ(f.Copia.Riga(3, 1).Tracciato.Points[1].X, 20);
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const TracciatoCavo& p = programma->progetto.CavoA[3][1].Path;
    ASSERT_EQ(p.N, 11);
    EXPECT_EQ(p.Points[1], (Point3{20, 1, 0}));
    EXPECT_EQ(p.Points[2], (Point3{30, 7, 5}));
    EXPECT_EQ(programma->progetto.CavoA[3][2].Path.N, 12);
    // Cancel in the tendon dialog discards what the path grid stored.
    SetA([&](TfrmPostesi2& f) {
        tracciato([](TfrmPostesi3& p) {
            p.StringGrid1->SetCurrent(1, 1);
            for (int i = 0; i < 12; ++i) p.Button4Click();
            // Heading and spare row remain after the 12 points are deleted.
            EXPECT_EQ(p.StringGrid1->RowCount(), 2);
            QTest::mouseClick(p.Button1, Qt::LeftButton);
        });
        EXPECT_EQ(f.Copia.Riga(1, 1).Tracciato.N, 0);
        QTest::mouseClick(f.Button2, Qt::LeftButton);
    });
    // The path grid stored an empty path in the working copy, but the Cancel that followed left
    // the project's 12 points in place.
    EXPECT_EQ(programma->progetto.CavoA[1][1].Path.N, 12);
}

// Three windows are nested here: the tendon dialog, the path grid and the generator. Stretches
// typed in the generator become points of the path, with the end of a stretch measured back from
// the end of the beam.
TEST_F(Postesi2Test, GeneratorFillsThePathOfTheRow) {
    programma->progetto.XTrattoPref[1][1] = {0, 30};  // a beam 30 long
    programma->progetto.GenerazioneCavoA[1][1].N = 0;
    TfrmPostesi3& t = *dialoghi->frmPostesi3;
    TfrmParabola2& g = *dialoghi->frmParabola2;
    SetA([&](TfrmPostesi2& f) {
        // The outer callback runs in the path grid, the inner one in the generator. The inner
        // timer must be set before Button5Click, which returns when the generator has closed.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                suite::StringGrid& s = *g.StringGrid1;
                EXPECT_EQ(s.RowCount(), 2);
                g.Button3Click();
                // The first stretch starts at x = 2 and ends 3 from the beam's end, so at 30 - 3 =
                // 27. Its step of 25 gives no point between the two.
                s.SetCell(2, 1, "2");
                s.SetCell(3, 1, "20");
                s.SetCell(4, 1, "0");
                s.SetCell(7, 1, "5");
                s.SetCell(8, 1, "25");
                s.SetCell(9, 1, "3");
                s.SetCell(10, 1, "10");
                s.SetCell(11, 1, "4");
                g.AggiornaPendenzeTratto(1);
                EXPECT_FALSE(s.Cell(1, 1).isEmpty());
                s.SetCurrent(2, 2);
                g.Button3Click();
                // The new stretch starts where the first ends: x'1 = L - x'2.
                EXPECT_EQ(s.Cell(2, 2), "27");
                EXPECT_EQ(s.Cell(3, 2), "10");
                EXPECT_EQ(s.Cell(4, 2), "4");
                // Typing an end carries each key into the next stretch's start.
                s.SetCurrent(9, 1);
                // Item (0, 8) is row 1, column 9 in the grid's numbering. A real editor is opened
                // because the test follows single key presses, which SetCell would bypass.
                s.editItem(s.item(0, 8));
                auto* editor = s.viewport()->findChild<QLineEdit*>();
                ASSERT_NE(editor, nullptr);
                editor->selectAll();
                QTest::keyClick(editor, Qt::Key_5);
                // After the 5 the first stretch ends at 30 - 5 = 25, and the start of the next one
                // follows before the editor is closed.
                EXPECT_EQ(s.Cell(2, 2), "25");
                QTest::keyClick(editor, Qt::Key_Backspace);
                QTest::keyClick(editor, Qt::Key_3);
                EXPECT_EQ(s.Cell(2, 2), "27");
                QTest::keyClick(editor, Qt::Key_Return);
                QCoreApplication::processEvents();
                EXPECT_EQ(s.Cell(3, 2), "10");  // the key that closed the editor carried nothing
                s.SetCurrent(2, 2);
                // The start of a later stretch derives from the end of the one before it, so it
                // cannot be typed.
                EXPECT_FALSE(s.item(1, 1)->flags() & Qt::ItemIsEditable);
                g.CambiaTipo(6, 2);
                EXPECT_EQ(s.Cell(5, 2), "1");
                // An end distance of 0 takes the second stretch to the end of the beam, x = 30.
                s.SetCell(9, 2, "0");
                s.SetCell(10, 2, "10");
                s.SetCell(11, 2, "4");
                // Two stretches become four with the first two insertions; the third beeps. Six
                // rows are the heading, four stretches and the spare row.
                for (int i = 0; i < 3; ++i) g.Button3Click();
                EXPECT_EQ(s.RowCount(), 6);  // four stretches at most
                // The sketch above, the buttons below the grown grid.
                EXPECT_EQ(s.y(), g.Panel1->geometry().bottom() + 1);
                EXPECT_GT(g.Button1->y(), s.geometry().bottom());
                EXPECT_LE(g.Button1->geometry().bottom(), g.height());
                EXPECT_EQ(messaggi.bip, 1);
                s.SetCurrent(1, 3);
                // Two deletions bring the stretches back to the two counted after closing.
                g.Button4Click();
                g.Button4Click();
                QTest::mouseClick(g.Button1, Qt::LeftButton);
            });
            t.Button5Click();
            // The generated points are in the grid; Cancel here keeps them.
            EXPECT_EQ(t.StringGrid1->Cell(1, 1), "2");
            QTest::mouseClick(t.Button2, Qt::LeftButton);
        });
        f.CellaPremuta(10, 1);
        const RigaCavo& w = f.Copia.Riga(1, 1);
        ASSERT_EQ(w.Tratti.N, 2);
        // zv and passo come back from the stored stretch as they were typed in columns 7 and 8 of
        // its row.
        EXPECT_EQ(LeggiTratto(w.Tratti.Tratti[1]).zv, 5);
        EXPECT_EQ(LeggiTratto(w.Tratti.Tratti[1]).passo, 25);
        EXPECT_EQ(w.Tracciato.N, 3);  // X 2, 27 (the first stretch's end, then the second's start) and 30
        EXPECT_EQ(w.Tracciato.Points[1].X, 2);
        EXPECT_EQ(w.Tracciato.Points[2].X, 27);
        EXPECT_EQ(w.Tracciato.Points[2].Z, 10);
        EXPECT_EQ(w.Tracciato.Points[3].X, 30);
        // Cancel at the outermost level: the generated path and its stretches stay out of the
        // project, as the last two checks show.
        QTest::mouseClick(f.Button2, Qt::LeftButton);
    });
    EXPECT_EQ(programma->progetto.CavoA[1][1].Path.N, 12);
    EXPECT_EQ(programma->progetto.GenerazioneCavoA[1][1].N, 0);
}

TEST_F(Postesi2Test, ThePathTableOpensWithRoomForSeveralPoints) {
    // A tendon with a path of three points and one with none yet: each path
    // table opens a dozen rows high, and the points typed or inserted after
    // the first are in sight, not under the buttons.
    TfrmPostesi3& t = *dialoghi->frmPostesi3;
    programma->progetto.CavoA[1][1].Path.N = 3;
    programma->progetto.CavoA[1][2].Path.N = 0;
    // A row counts as in sight when its cell lies wholly inside the viewport and the grid itself
    // ends above the buttons. The model counts rows from 0 without the heading, hence riga - 1.
    const auto inVista = [&t](int riga) {
        suite::StringGrid& g = *t.StringGrid1;
        const QRect cella = g.visualRect(g.model()->index(riga - 1, 0));
        return g.viewport()->rect().contains(cella) && g.geometry().bottom() < t.Button1->geometry().top();
    };
    SetA([&](TfrmPostesi2& f) {
        for (int riga : {1, 2}) {
            bool aperto = false;
            QTimer::singleShot(0, [&] {
                aperto = true;
                suite::StringGrid& g = *t.StringGrid1;
                EXPECT_GE(g.viewport()->height(), 12 * g.DefaultRowHeight()) << "tendon " << riga;
                // Three points inserted from the first row on.
                g.SetCurrent(1, 1);
                for (int k = 0; k < 3; ++k) QTest::mouseClick(t.Button3, Qt::LeftButton);
                // The spare row is included: seven rows for the tendon that had three points, four
                // for the one that had none.
                for (int r = 1; r <= g.RowCount() - 1; ++r) EXPECT_TRUE(inVista(r)) << "tendon " << riga << " row " << r;
                t.reject();
            });
            f.StringGrid1->SetCurrent(10, riga);
            f.StringGrid1->PremiTasto(Qt::Key_Return);
            EXPECT_TRUE(aperto);
        }
        QTest::mouseClick(f.Button2, Qt::LeftButton);
    });
}

}  // namespace
}  // namespace kolv
