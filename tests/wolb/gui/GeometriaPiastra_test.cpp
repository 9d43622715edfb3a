// The slab's grid dialogs (ribs, columns, walls) and the vertex editor, offscreen.
#include <gtest/gtest.h>

#include <QScrollBar>

#include <QLineEdit>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "dialoghi_helpers.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/gui/GeometriaPiastra.h"

namespace wolb {
namespace {

using Registro = suite::test::RegistroMessaggi;

// Checks the rib, column and wall dialogs, which edit a working copy of the project's lists and
// write it back on Ok. Each test fills the lists, opens a dialog on them, works its cells and
// buttons, then compares the project with what the grid showed. The vertex editor opens modally
// from a geometry cell, so its actions are queued before the click that opens it. In the grids row
// 0 is the title, items start at row 1 and an empty end row follows them, so n items make n + 2
// rows.
class GrigliePiastra : public ::testing::Test {
protected:
    void SetUp() override {
        test::NuovoProgetto(*programma);
        // Both flags start true so that a test can see whether an Ok cleared them or a refused Ok
        // left them alone.
        p.ModelloGenerato = true;
        suite::Condivisi().DatiSalvati = true;
    }
    // The decimal separator outlives the fixture, and one test sets it to a comma. Without this
    // reset later tests would read numbers differently.
    void TearDown() override { suite::ImpostaSeparatoreDecimale('.'); }

    /// Rib k along x from (0, k) to (10 k, k), with description "N" + k.
    void Nervatura(int k) {
        TNERVATURE& n = p.ElencoNervature[k];
        n.Descrizione = "N" + std::to_string(k);
        // NumVertici is the index of the last point, counted from 0: 1 means two points, and -1
        // means none. Rib 3 runs from (0, 3) to (30, 3).
        n.NumVertici = 1;
        n.Vertici[0] = {0, double(k)};
        n.Vertici[1] = {10.0 * k, double(k)};
        n.Larghezza = 30;
        n.Altezza = 40;
        n.Tipo = 1;
        // The label's first coordinate repeats the rib's number, so a test can tell whose label
        // data ended up in a row.
        p.EtichetteNervature[k].Posizione = {double(k), 0, 0};
    }

    static void Clicca(suite::StringGrid& g, int col, int row) { test::CliccaCella(g, col, row); }

    /// The grid's open cell editor, or the grid.
    static QWidget* Editore(suite::StringGrid& g) {
        // Once a cell is being edited the keys must go to its line edit. When no editor is open
        // they go to the grid itself.
        for (QLineEdit* e : g.findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return &g;
    }

    /// Runs `azione` on the vertex editor once it is shown modally.
    static void SulEditor(TfrmVertici& v, std::function<void(TfrmVertici&)> azione) {
        // The timer fires when the event loop next runs, which is the editor's own modal loop if
        // this is called just before the click that opens it. The action must end by closing the
        // editor, or that click does not return.
        QTimer::singleShot(0, &v, [&v, azione] { azione(v); });
    }

    std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    // Declared after `programma` because it is bound to the object that member owns, and members
    // are initialised in order of declaration.
    ProgettoPiastra& p = programma->progetto;
    Registro messaggi;
};

TEST_F(GrigliePiastra, EmptyListsShowHeaderAndEndRowAndStoreNothing) {
    p.NumNervature = 2;
    Nervatura(1);
    Nervatura(2);
    TfrmNervature d(*programma);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    // Title, two ribs and the end row.
    ASSERT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.Cell(1, 2), QStringLiteral("N2"));
    EXPECT_EQ(g.Cell(2, 2), QStringLiteral("sup."));
    // A blank in the label column means that the label is drawn, and an empty cell that it is not.
    EXPECT_EQ(g.Cell(6, 1), QStringLiteral(" "));
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Nervature piastra"));
    EXPECT_FALSE(OperazioneRiuscita());
    // The current row is set once: after the first deletion the second rib has moved up into row
    // 1, so the second click removes it.
    g.SetCurrent(1, 1);
    d.Button4->click();
    d.Button4->click();
    EXPECT_EQ(g.RowCount(), 2);
    d.Button4->click();   // nothing left: beep
    EXPECT_EQ(messaggi.bip, 1);
    d.Button1->click();
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(p.NumNervature, 0);
    // An Ok that stores changes also marks the model as no longer generated and the data as
    // unsaved.
    EXPECT_FALSE(p.ModelloGenerato);
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
}

TEST_F(GrigliePiastra, TheLabelColumnsTitleKeepsItsWordsWhole) {
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<TfrmGrigliaPiastra>()> crea;
    };
    // The dialogs are made inside the loop, one at a time, so each case has a fresh one that is
    // gone before the next.
    const std::vector<Caso> casi = {
        {"ribs", [&] { return std::make_unique<TfrmNervature>(*programma); }},
        {"columns", [&] { return std::make_unique<TfrmPilastri>(*programma); }},
        {"walls", [&] { return std::make_unique<TfrmWOLBPareti>(*programma); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto d = c.crea();
        d->show();
        const suite::StringGrid& g = *d->StringGrid1;
        // The label column has a different number in each dialog, so it is looked up by its role.
        const int colonna = d->ColonneSpeciali[ColEtichetta];
        ASSERT_NE(colonna, NessunaColonna);
        // The title's lines as the header draws them.
        const suite::IntestazioneColonna& t = g.Intestazione[static_cast<std::size_t>(colonna)];
        QStringList righe;
        for (int k = 1; k <= t.Righe; ++k) {
            // Breaks are positions counted from 1, and the last line runs to the end of the title.
            // For "Disegna etichetta", 17 characters with breaks at 1 and 9, the first line takes
            // 8 characters from offset 0 and the second 9 from offset 8.
            const int da = t.Interruzioni[static_cast<std::size_t>(k)];
            const int a = k < t.Righe ? t.Interruzioni[static_cast<std::size_t>(k + 1)] : int(t.Titolo.size()) + 1;
            righe << t.Titolo.mid(da - 1, a - da).trimmed();
        }
        EXPECT_EQ(righe.join(" / ").toStdString(), "Disegna / etichetta");
        d->close();
    }
}

TEST_F(GrigliePiastra, InsertStopsAtEachDialogsMaximum) {
    struct Caso {
        std::function<std::unique_ptr<TfrmGrigliaPiastra>()> crea;
        // Points at the project's own counter, so the loop can fill the list before the dialog is
        // made and read the count back after Ok.
        int* conteggio;
        int massimo;
    };
    const std::vector<Caso> casi = {
        {[&] { return std::make_unique<TfrmNervature>(*programma); }, &p.NumNervature, MaxNervature},
        {[&] { return std::make_unique<TfrmPilastri>(*programma); }, &p.NumPilastri, MaxPilastri},
        {[&] { return std::make_unique<TfrmWOLBPareti>(*programma); }, &p.NumPareti, MaxPareti},
    };
    for (const Caso& c : casi) {
        *c.conteggio = c.massimo;
        auto d = c.crea();
        d->show();
        suite::StringGrid& g = *d->StringGrid1;
        EXPECT_EQ(g.RowCount(), c.massimo + 2);
        g.SetCurrent(1, 1);
        // The beep count runs on through all three cases, so each one compares with the value just
        // before its own click.
        const int bip = messaggi.bip;
        d->Button3->click();
        EXPECT_EQ(messaggi.bip, bip + 1) << c.massimo;
        EXPECT_EQ(g.RowCount(), c.massimo + 2);
        // A full list is still stored whole: the refused insertion costs no row.
        d->Button1->click();
        EXPECT_EQ(*c.conteggio, c.massimo);
        *c.conteggio = 0;
    }
}

TEST_F(GrigliePiastra, ABadNumberStopsOkAndNothingIsStored) {
    p.NumPilastri = 2;
    p.ElencoPilastri[1].X = 1;
    p.ElencoPilastri[2].X = 2;
    TfrmPilastri d(*programma);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    // Column 3 is X and column 5 is LatoX. The 7 is valid, but "2,5" is not a number while the
    // separator is a point.
    g.SetCell(3, 1, QStringLiteral("7"));
    g.SetCell(5, 2, QStringLiteral("2,5"));
    d.Button1->click();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Input non valido");
    EXPECT_EQ(messaggi.bip, 1);
    // The refused Ok leaves the current cell on the bad entry, row 2 of column 5.
    EXPECT_EQ(g.Col(), 5);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_FALSE(OperazioneRiuscita());
    EXPECT_EQ(p.ElencoPilastri[1].X, 1);   // not even the row above
    EXPECT_TRUE(p.ModelloGenerato);
    EXPECT_TRUE(d.isVisible());
    // An empty cell and a blank read as 0; the comma is right once it is the separator.
    suite::ImpostaSeparatoreDecimale(',');
    // Column 4 is Y and column 6 is LatoY, the two fields expected to be 0 below. The "2,5" typed
    // earlier is still in its cell and now reads as 2.5.
    g.SetCell(4, 1, QString());
    g.SetCell(6, 1, QStringLiteral(" "));
    d.Button1->click();
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(p.ElencoPilastri[1].X, 7);
    EXPECT_EQ(p.ElencoPilastri[1].Y, 0);
    EXPECT_EQ(p.ElencoPilastri[1].LatoY, 0);
    EXPECT_EQ(p.ElencoPilastri[2].LatoX, 2.5);
}

TEST_F(GrigliePiastra, ColumnsKeepFieldsWithoutAColumnAndOddTypes) {
    p.NumPilastri = 2;
    // This field has no column in the grid, so Ok must carry it over from the original record.
    p.ElencoPilastri[1].Riservato = 17;
    p.ElencoPilastri[1].Tipo = 7;   // no such type: empty cell, kept on Ok
    p.ElencoPilastri[2].Tipo = 2;
    p.EtichettePilastri[1].Visibile = false;
    TfrmPilastri d(*programma);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    EXPECT_EQ(g.Cell(2, 1), QString());
    EXPECT_EQ(g.Cell(2, 2), QStringLiteral("inf.+sup."));
    EXPECT_EQ(g.Cell(10, 1), QString());
    // Ok with no cell touched: what the grid cannot show, the odd type included, must come back as
    // it was.
    d.Button1->click();
    EXPECT_EQ(p.ElencoPilastri[1].Tipo, 7);
    EXPECT_EQ(p.ElencoPilastri[1].Riservato, 17);
    EXPECT_EQ(p.ElencoPilastri[2].Tipo, 2);
    EXPECT_FALSE(p.EtichettePilastri[1].Visibile);
    EXPECT_TRUE(p.EtichettePilastri[2].Visibile);
}

TEST_F(GrigliePiastra, OpenedWithItsRowsAGridThatFitsTheScreenShowsEveryCellWithoutScrollBars) {
    p.NumPareti = 4;
    for (int k = 1; k <= 4; ++k) {
        p.Pareti[k].NumVertici = 1;
        p.Pareti[k].Vertici[1] = {100.0 * k, 0};
    }
    TfrmWOLBPareti d(*programma);
    // The same dialog object is opened twice, since the fit must also hold when it is shown again
    // after being closed.
    for (int volta = 1; volta <= 2; ++volta) {
        d.show();
        // Lets the event loop run so that pending layout work is done before sizes are read.
        QTest::qWait(1);
        suite::StringGrid& g = *d.StringGrid1;
        // The data cells (the number column and the title row are the grid's headers).
        int larghezza = 0, altezza = 0;
        for (int c = 1; c < g.ColCount(); ++c) larghezza += g.ColWidth(c);
        for (int r = 1; r < g.RowCount(); ++r) altezza += g.RowHeight(r);
        EXPECT_GE(g.viewport()->width(), larghezza) << "opening " << volta;
        EXPECT_GE(g.viewport()->height(), altezza) << "opening " << volta;
        EXPECT_FALSE(g.horizontalScrollBar()->isVisible()) << "opening " << volta;
        EXPECT_FALSE(g.verticalScrollBar()->isVisible()) << "opening " << volta;
        d.reject();
    }
}

TEST_F(GrigliePiastra, ListLabelAndGeometryCellsCannotBeTypedIntoAndSpaceTogglesTheLabel) {
    p.NumNervature = 1;
    Nervatura(1);
    TfrmNervature d(*programma);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    g.setFocus();
    // Column 2 is the type list, 5 the geometry and 6 the label.
    for (int c : {2, 5, 6}) {
        const QString prima = g.Cell(c, 1);
        g.SetCurrent(c, 1);
        QTest::keyClick(&g, Qt::Key_A);
        // Had the letter opened an editor, Return would go to it and commit the text, and the
        // comparison below would catch it.
        QTest::keyClick(Editore(g), Qt::Key_Return);
        EXPECT_EQ(g.Cell(c, 1), prima) << c;
    }
    g.SetCurrent(1, 1);
    // In a text column the first key opens the editor and becomes its first letter. The rest must
    // then be sent to the editor.
    QTest::keyClick(&g, Qt::Key_X);
    QTest::keyClicks(Editore(g), "y");
    QTest::keyClick(Editore(g), Qt::Key_Return);
    EXPECT_EQ(g.Cell(1, 1), QStringLiteral("xy"));
    // Space and a click flip the label; on the end row nothing happens.
    g.SetCurrent(6, 1);
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_Space);
    EXPECT_EQ(g.Cell(6, 1), QString());
    Clicca(g, 6, 1);
    EXPECT_EQ(g.Cell(6, 1), QStringLiteral(" "));
    // Row 2 is the end row, as there is one rib. Neither the key nor the click may give it a
    // label.
    g.SetCurrent(6, 2);
    QTest::keyClick(&g, Qt::Key_Space);
    Clicca(g, 6, 2);
    EXPECT_EQ(g.Cell(6, 2), QString());
    // The type list opens over its cell and a choice writes the item's text.
    Clicca(g, 2, 1);
    EXPECT_TRUE(d.ComboBox1->isVisible());
    EXPECT_EQ(d.ComboBox1->currentIndex(), 1);
    d.ComboBox1->hidePopup();
    // Reports the choice of item 2 directly, without a click in the popup list. The item's index
    // is the type stored on Ok.
    d.ComboChange(*d.ComboBox1, 2);
    EXPECT_FALSE(d.ComboBox1->isVisible());
    d.Button1->click();
    EXPECT_EQ(p.ElencoNervature[1].Descrizione, "xy");
    EXPECT_EQ(p.ElencoNervature[1].Tipo, 2);
}

TEST_F(GrigliePiastra, PathsAndLabelDataMoveWithTheirRows) {
    p.NumNervature = 3;
    for (int k = 1; k <= 3; ++k) Nervatura(k);
    p.ElencoNervature[2].GruppoProprieta = 5;
    TfrmNervature d(*programma);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    // Inserting at row 2 gives N1, new, N2, N3. Deleting row 1 afterwards leaves new, N2, N3, so
    // ribs 2 and 3 are back at their own numbers and the new one is first.
    g.SetCurrent(1, 2);
    d.Button3->click();
    ASSERT_EQ(g.RowCount(), 6);
    EXPECT_EQ(g.Cell(1, 2), QString());
    EXPECT_EQ(g.Cell(2, 2), QStringLiteral("inf."));
    EXPECT_EQ(g.Cell(6, 2), QStringLiteral(" "));
    // Righe counts from 0, so grid row 2 is Righe[1]. A new row has no path yet.
    EXPECT_TRUE(d.Righe[1].Punti.empty());
    g.SetCurrent(1, 1);
    d.Button4->click();
    d.Button1->click();
    ASSERT_EQ(p.NumNervature, 3);
    EXPECT_EQ(p.ElencoNervature[1].Descrizione, "");
    // No points at all, which is why the last index is -1 and not 0.
    EXPECT_EQ(p.ElencoNervature[1].NumVertici, -1);
    EXPECT_EQ(p.ElencoNervature[1].Tipo, 0);
    EXPECT_EQ(p.EtichetteNervature[1].Posizione[0], 0);
    for (int r = 2; r <= 3; ++r) {
        EXPECT_EQ(p.ElencoNervature[r].Descrizione, "N" + std::to_string(r));
        EXPECT_EQ(p.ElencoNervature[r].Vertici[1].X, 10.0 * r);
        EXPECT_EQ(p.EtichetteNervature[r].Posizione[0], r);
    }
    // The property group must travel with rib 2 through both shifts, down one row and up again.
    EXPECT_EQ(p.ElencoNervature[2].GruppoProprieta, 5);
}

TEST_F(GrigliePiastra, AStraightRibIsAHorizontalLineOfEightTenthsOfColumnOneInsideItsCell) {
    Miniatura m;
    const std::vector<Punto2> punti = {{0, 3}, {5, 3}, {10, 3}};
    for (const Punto2& q : punti) m.Aggiungi(q);
    const QRect larga(400, 100, 200, 23);
    // Column 1 is 180 wide and eight tenths of it is 144, which fits in this cell of 200.
    EXPECT_EQ(m.Mappa(punti, larga, 180, 23, 1e30)[2].x() - m.Mappa(punti, larga, 180, 23, 1e30)[0].x(), 144);
    // A geometry column narrower than column 1: the line stays in its cell.
    const QRect cella(400, 100, 50, 23);   // right edge 449, bottom 122 inclusive
    const QPolygon pixel = m.Mappa(punti, cella, 180, 23, 1e30);
    ASSERT_EQ(pixel.size(), 3);
    // 144 would overflow a cell of 50, so the line is cut to 48, one pixel less on each side.
    EXPECT_EQ(pixel[2].x() - pixel[0].x(), 48);
    EXPECT_EQ(pixel[0].y(), pixel[2].y());
    EXPECT_EQ(pixel[1], QPoint(425, 111));   // centre of the cell in whole pixels
    // A polygon with no extent has scale 0: every vertex on the centre; none at all: nothing.
    Miniatura z;
    z.Aggiungi({1, 1});
    EXPECT_EQ(z.Mappa({{1, 1}}, cella, 180, 23, 0.0)[0], QPoint(425, 111));
    EXPECT_TRUE(Miniatura{}.Mappa({}, cella, 180, 23, 0.0).isEmpty());
    // y grows upwards on the slab, downwards on the screen.
    Miniatura v;
    // Two points on a vertical line, the second higher on the slab. It must get the smaller pixel
    // y.
    const std::vector<Punto2> su = {{0, 0}, {0, 10}};
    for (const Punto2& q : su) v.Aggiungi(q);
    const QPolygon pv = v.Mappa(su, cella, 180, 23, 1e30);
    EXPECT_LT(pv[1].y(), pv[0].y());
}

TEST_F(GrigliePiastra, TheVertexEditorEditsTheWorkingCopyAndOkStoresIt) {
    p.NumNervature = 3;
    for (int k = 1; k <= 3; ++k) Nervatura(k);
    TfrmNervature d(*programma);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    bool visto = false;
    // Queued before the click on the geometry cell below, which returns after the editor has
    // closed. `visto` proves that the action ran at all.
    SulEditor(*d.frmVertici, [&](TfrmVertici& v) {
        visto = true;
        // While the editor is open the list names the rib it edits.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Poligono nervatura 3"));
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Vertici tracciato nervatura"));
        // The tag is the greatest number of points the editor accepts: 101 for a rib, 51 for a
        // wall.
        EXPECT_EQ(v.Tag, 101);
        EXPECT_EQ(v.StringGrid1->RowCount(), 4);
        // Row 2 is the second point, whose X is 10 x 3 = 30 for rib 3.
        EXPECT_EQ(v.StringGrid1->Cell(1, 2), QStringLiteral("30"));
        // 101 points are accepted, a 102nd is refused.
        v.StringGrid1->SetCurrent(1, 1);
        // Two points plus 99 insertions make 101, and with the title and end rows 103 rows.
        for (int i = 0; i < 99; ++i) v.Button2Click();
        EXPECT_EQ(v.StringGrid1->RowCount(), 103);
        v.Button2Click();
        EXPECT_EQ(v.StringGrid1->RowCount(), 103);
        v.StringGrid1->SetCell(2, 50, QStringLiteral("q"));
        v.Button1->click();
        EXPECT_TRUE(v.isVisible());   // the bad cell keeps it open
        v.StringGrid1->SetCell(2, 50, QStringLiteral("4.5"));
        v.Button1->click();
    });
    Clicca(g, 5, 3);
    EXPECT_TRUE(visto);
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Nervature piastra"));  // a list of ribs again
    // The editor's Ok reaches the dialog's working copy alone; rib 3 is Righe[2].
    EXPECT_EQ(d.Righe[2].Punti.size(), 101u);
    EXPECT_FALSE(OperazioneRiuscita());
    EXPECT_EQ(p.ElencoNervature[3].NumVertici, 1);   // the project waits for Ok
    d.Button1->click();
    // 101 points are stored as last index 100, and the value typed in row 50 lands in vertex 49.
    EXPECT_EQ(p.ElencoNervature[3].NumVertici, 100);
    EXPECT_EQ(p.ElencoNervature[3].Vertici[49].Y, 4.5);
}

TEST_F(GrigliePiastra, CancelAfterAnEditLeavesTheProjectAsItWas) {
    p.NumNervature = 2;
    Nervatura(1);
    Nervatura(2);
    // A copy of the whole project, so the comparison after Cancel covers every field that equality
    // looks at and not just the ribs.
    const ProgettoPiastra prima = p;
    TfrmNervature d(*programma);
    d.show();
    SulEditor(*d.frmVertici, [](TfrmVertici& v) {
        // Two deletions at row 1 remove both points, and the editor's Ok accepts the empty path
        // into the working copy.
        v.StringGrid1->SetCurrent(1, 1);
        v.Button3Click();
        v.Button3Click();
        v.Button1->click();
    });
    Clicca(*d.StringGrid1, 5, 1);
    EXPECT_TRUE(d.Righe[0].Punti.empty());
    d.StringGrid1->SetCell(1, 2, QStringLiteral("cambiata"));
    d.Button2->click();
    EXPECT_FALSE(OperazioneRiuscita());
    EXPECT_TRUE(p == prima);
    // Showing the dialog again reloads it from the project, so neither the emptied path nor the
    // typed name survives.
    d.show();
    EXPECT_EQ(d.Righe[0].Punti.size(), 2u);
    EXPECT_EQ(d.StringGrid1->Cell(1, 2), QStringLiteral("N2"));
}

TEST_F(GrigliePiastra, WallsGetOneThicknessAlongTheirAxis) {
    p.NumPareti = 1;
    TPARETI& w = p.Pareti[1];
    // Four points, 0 to 3, with thicknesses 10 to 13. The grid has one thickness cell and shows
    // the first, 10.
    w.NumVertici = 3;
    for (int i = 0; i <= 3; ++i) {
        w.Vertici[i] = {double(i), 0};
        w.Spessori[i] = 10 + i;
    }
    // One place past the last vertex, filled with a marker that Ok must not overwrite.
    w.Spessori[4] = 99;
    TfrmWOLBPareti d(*programma);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    EXPECT_EQ(g.Cell(3, 1), QStringLiteral("10"));
    g.SetCell(3, 1, QStringLiteral("30"));
    // The path is accepted unchanged, to show that a trip through the editor does not lose the 30
    // typed in the grid.
    SulEditor(*d.frmVertici, [&d](TfrmVertici& v) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Poligono parete 1"));
        EXPECT_EQ(v.Tag, 51);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Vertici tracciato parete"));
        v.Button1->click();
    });
    Clicca(g, 6, 1);
    EXPECT_EQ(d.windowTitle(), QStringLiteral(" Pareti"));
    d.Button1->click();
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(p.Pareti[1].Spessori[i], 30) << i;
    EXPECT_EQ(p.Pareti[1].Spessori[4], 99);
    EXPECT_EQ(p.Pareti[1].NumVertici, 3);
}

TEST_F(GrigliePiastra, F4AndTheIndicatorToggleTheAutomaticAdvance) {
    TfrmNervature d(*programma);
    d.show();
    const bool prima = programma->opzioni.AvanzamentoAutomatico;
    // The key is sent to the Ok button, so the dialog has to catch F4 wherever the focus is, not
    // just in the grid.
    QTest::keyClick(d.Button1, Qt::Key_F4);
    EXPECT_NE(programma->opzioni.AvanzamentoAutomatico, prima);
    QTest::mouseClick(d.ImageOV, Qt::LeftButton);
    EXPECT_EQ(programma->opzioni.AvanzamentoAutomatico, prima);
    TfrmWOLBPareti w(*programma);
    w.show();
    QTest::mouseClick(w.ImageOV, Qt::LeftButton);   // walls: the picture only shows
    EXPECT_EQ(programma->opzioni.AvanzamentoAutomatico, prima);
}

}  // namespace
}  // namespace wolb
