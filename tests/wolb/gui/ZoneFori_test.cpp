// The zones-and-holes dialog, offscreen.
#include <gtest/gtest.h>

#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "dialoghi_helpers.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/gui/ZoneFori.h"

namespace wolb {
namespace {

using Registro = suite::test::RegistroMessaggi;

// Holds one program and a recorder of its messages for each test. The dialog under test reads and
// writes this same program, so a test fills the project, shows the dialog, drives its grids and
// buttons, and then looks at the project again.
class ZoneForiDialogo : public ::testing::Test {
protected:
    // The model is marked as generated so that a test can see a stored edit clear the mark.
    void SetUp() override {
        test::NuovoProgetto(*programma);
        p.ModelloGenerato = true;
    }
    // The separator is shared by the whole process. A test that switches to the comma would
    // otherwise change how the tests after it read numbers.
    void TearDown() override { suite::ImpostaSeparatoreDecimale('.'); }
    // The values are derived from i so that a zone can be recognised after its row has moved: zone
    // 2 is 22 thick, with vertices (0, 0), (2, 0) and (0, 2). Vertices count from 1. NumZone is
    // left to the caller.
    void Zona(int i) {
        TZONE& z = p.Zone[i];
        z.Descrizione = "Z" + std::to_string(i);
        z.Spessore = 20 + i;
        z.NumVertici = 3;
        z.Vertici[1] = {0, 0};
        z.Vertici[2] = {double(i), 0};
        z.Vertici[3] = {0, double(i)};
        z.GruppoProprieta = i;
        p.EtichetteZone[i].Posizione = {double(i), 0, 0};
    }
    static void Clicca(suite::StringGrid& g, int col, int row) { test::CliccaCella(g, col, row); }

    // Declared before p, which is bound to a part of it: members are initialised in the order of
    // their declaration.
    std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    ProgettoPiastra& p = programma->progetto;
    Registro messaggi;
};

// The dialog opens whole, centred on the screen.
TEST_F(ZoneForiDialogo, OpensCentredOnTheScreen) {
    p.NumZone = 8;
    for (int i = 1; i <= 8; ++i) Zona(i);
    TfrmZoneFori d(*programma);
    d.show();
    const QRect schermo = d.screen()->availableGeometry(), dialogo = d.frameGeometry();
    EXPECT_TRUE(schermo.contains(dialogo));
    // Two pixels are allowed for the halves lost when a width or height is odd.
    EXPECT_LE(std::abs(dialogo.center().x() - schermo.center().x()), 2);
    EXPECT_LE(std::abs(dialogo.center().y() - schermo.center().y()), 2);
}

// Every heading wraps between its words: a column is never narrower than a
// word of its title in the heading font, whatever size the desktop gives it.
TEST_F(ZoneForiDialogo, HeadingsWrapBetweenWordsOnly) {
    p.NumZone = 7;
    for (int i = 1; i <= 7; ++i) Zona(i);
    TfrmZoneFori d(*programma);
    d.show();
    for (suite::StringGrid* g : {d.StringGrid1, d.StringGrid2})
        for (int c = 0; c < g->ColCount(); ++c) {
            const suite::IntestazioneColonna& t = g->Intestazione[static_cast<std::size_t>(c)];
            SCOPED_TRACE(t.Titolo.toStdString());
            // The first line has no break before it, so the check starts at the second.
            for (int k = 2; k <= t.Righe; ++k) {
                // The start of a line counts from 1 and QString from 0, so the character before
                // the line is at s - 2. If "n. (6)" broke at its bracket, s would be 4 and index 2
                // is the space.
                const int s = t.Interruzioni[static_cast<std::size_t>(k)];
                ASSERT_GE(s, 2);
                EXPECT_EQ(t.Titolo[s - 2], QChar(' ')) << "line " << k << " starts inside a word";
            }
            const QFontMetrics metrica(g->FontIntestazione);
            for (const QString& parola : t.Titolo.split(' ', Qt::SkipEmptyParts))
                EXPECT_LT(metrica.horizontalAdvance(parola), g->ColWidth(c)) << parola.toStdString();
        }
}

TEST_F(ZoneForiDialogo, NamesThicknessesAndPolygonsAreStoredAndTheModelIsOutOfDate) {
    p.NumZone = 3;
    for (int i = 1; i <= 3; ++i) Zona(i);
    p.NumFori = 1;
    p.Fori[1].Descrizione = "F";
    TfrmZoneFori d(*programma);
    d.show();
    suite::StringGrid& z = *d.StringGrid1;
    suite::StringGrid& f = *d.StringGrid2;
    // Two rows more than the three zones.
    EXPECT_EQ(z.RowCount(), 5);
    EXPECT_EQ(z.Cell(2, 2), QStringLiteral("22"));
    EXPECT_EQ(z.Intestazione[0].Titolo, QStringLiteral("n."));
    // The grid was filled with the point. The comma set here governs the reading on OK, where
    // "25,5" becomes 25.5.
    suite::ImpostaSeparatoreDecimale(',');
    // A blank zone name is replaced by a numbered one, "Zona 3", while the hole's blank name below
    // is stored empty.
    z.SetCell(1, 3, QStringLiteral("   "));
    z.SetCell(2, 1, QStringLiteral("25,5"));
    f.SetCell(1, 1, QString());
    // The holes' label column toggles but is never stored.
    Clicca(f, 3, 1);
    EXPECT_EQ(f.Cell(3, 1), QStringLiteral(" "));
    d.Button3->click();
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(p.Zone[3].Descrizione, "Zona 3");
    EXPECT_EQ(p.Zone[1].Spessore, 25.5);
    EXPECT_EQ(p.Fori[1].Descrizione, "");
    EXPECT_EQ(p.Zone[2].NumVertici, 3);
    EXPECT_FALSE(p.ModelloGenerato);
    // Showing the dialog again refills the grids from the project, so the mark toggled above is
    // gone.
    d.show();
    EXPECT_EQ(f.Cell(3, 1), QString());
}

// With the point as separator "2,5" is no number. OK stores nothing at all then, not even the good
// name typed in row 1.
TEST_F(ZoneForiDialogo, ABadThicknessStopsOk) {
    p.NumZone = 2;
    Zona(1);
    Zona(2);
    TfrmZoneFori d(*programma);
    d.show();
    // Leaves the holes' tab in front, so that the return to tab 0, where the bad cell is, can be
    // seen.
    d.PageControl1->setCurrentIndex(1);
    d.StringGrid1->SetCell(1, 1, QStringLiteral("nuova"));
    d.StringGrid1->SetCell(2, 2, QStringLiteral("2,5"));
    d.Button3->click();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Input non valido");
    EXPECT_EQ(d.StringGrid1->Row(), 2);
    EXPECT_EQ(d.StringGrid1->Col(), 2);
    EXPECT_EQ(d.PageControl1->currentIndex(), 0);
    EXPECT_EQ(p.Zone[1].Descrizione, "Z1");
    EXPECT_FALSE(OperazioneRiuscita());
}

TEST_F(ZoneForiDialogo, PolygonsAndLabelDataMoveWithTheirRows) {
    p.NumZone = 3;
    for (int i = 1; i <= 3; ++i) Zona(i);
    TfrmZoneFori d(*programma);
    d.show();
    suite::StringGrid& z = *d.StringGrid1;
    // A row inserted at 2 gives Z1, new, Z2, Z3. Deleting row 1 leaves new, Z2, Z3, so Z2 and Z3
    // are back at their own numbers and must have brought their vertices, group and label position
    // along.
    z.SetCurrent(1, 2);
    d.Button1->click();
    EXPECT_EQ(z.Cell(4, 2), QStringLiteral(" "));
    z.SetCell(2, 2, QStringLiteral("10"));
    z.SetCurrent(1, 1);
    d.Button2->click();
    d.Button3->click();
    ASSERT_EQ(p.NumZone, 3);
    EXPECT_EQ(p.Zone[1].NumVertici, 0);
    EXPECT_EQ(p.Zone[1].Descrizione, "Zona 1");
    EXPECT_EQ(p.Zone[1].GruppoProprieta, 0);
    for (int i = 2; i <= 3; ++i) {
        EXPECT_EQ(p.Zone[i].Descrizione, "Z" + std::to_string(i));
        EXPECT_EQ(p.Zone[i].Vertici[2].X, i);
        EXPECT_EQ(p.Zone[i].GruppoProprieta, i);
        EXPECT_EQ(p.EtichetteZone[i].Posizione[0], i);
    }
}

TEST_F(ZoneForiDialogo, TheVertexEditorEditsAHole) {
    p.NumFori = 1;
    p.Fori[1].NumVertici = 2;
    p.Fori[1].Vertici[1] = {1, 1};
    p.Fori[1].Vertici[2] = {2, 2};
    TfrmZoneFori d(*programma);
    d.show();
    d.PageControl1->setCurrentIndex(1);
    TfrmVertici& v = *d.frmVertici;
    // Queued before the click that opens the editor, so that these steps run in the event loop
    // while it is open.
    QTimer::singleShot(0, &v, [&v] {
        EXPECT_EQ(v.Tag, 100);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Vertici foratura"));
        // Row 3 lies past the hole's two vertices. Button2 opens it, and the cells then give
        // vertex 3 its 5 and 6.
        v.StringGrid1->SetCurrent(1, 3);
        v.Button2->click();
        v.StringGrid1->SetCell(1, 3, QStringLiteral("5"));
        v.StringGrid1->SetCell(2, 3, QStringLiteral("6"));
        v.Button1->click();
    });
    Clicca(*d.StringGrid2, 2, 1);
    d.Button3->click();
    ASSERT_EQ(p.Fori[1].NumVertici, 3);
    EXPECT_EQ(p.Fori[1].Vertici[3], (Punto2{5, 6}));
}

TEST_F(ZoneForiDialogo, TheScrollBarWidensPanelsPageControlAndForm) {
    p.NumZone = 6;
    for (int i = 1; i <= 6; ++i) Zona(i);
    p.NumFori = 6;
    TfrmZoneFori d(*programma);
    d.show();
    EXPECT_EQ(d.StringGrid1->Intestazione[0].Titolo, QStringLiteral("n. (6)"));
    // Measured at run time because the width of a scroll bar depends on the desktop style.
    const int barra = suite::LarghezzaScrollBar(*d.StringGrid1);
    const int p1 = d.Panel1->width(), p2 = d.Panel2->width(), pc = d.PageControl1->width(), f = d.width();
    d.StringGrid1->SetCurrent(1, 1);
    d.Button1->click();   // a seventh zone
    EXPECT_TRUE(d.Allargata1);
    EXPECT_EQ(d.Panel1->width(), p1 + barra);
    EXPECT_EQ(d.PageControl1->width(), pc + barra);
    EXPECT_EQ(d.width(), f + barra);
    d.StringGrid2->SetCurrent(1, 1);
    d.Button6->click();   // a seventh hole: only its panel
    EXPECT_EQ(d.Panel2->width(), p2 + barra);
    EXPECT_EQ(d.PageControl1->width(), pc + barra);
    EXPECT_EQ(d.width(), f + barra);
    d.Button2->click();   // zones back to six: only their panel narrows
    EXPECT_FALSE(d.Allargata1);
    EXPECT_EQ(d.Panel1->width(), p1);
    EXPECT_EQ(d.PageControl1->width(), pc + barra);
    EXPECT_EQ(d.width(), f + barra);
    // At most ten rows in each grid.
    for (int i = 0; i < 4; ++i) d.Button1->click();
    EXPECT_EQ(d.StringGrid1->RowCount(), 12);
    d.Button1->click();
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(d.StringGrid1->RowCount(), 12);
    // Changed behind the dialog's back: the next show takes five zones from the project, not the
    // ten rows left in the grid, and the heading loses its count.
    p.NumZone = 5;
    d.Button4->click();
    d.show();
    EXPECT_EQ(d.StringGrid1->Intestazione[0].Titolo, QStringLiteral("n."));
}

}  // namespace
}  // namespace wolb
