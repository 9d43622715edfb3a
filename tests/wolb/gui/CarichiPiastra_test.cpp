// The slab's load dialogs, offscreen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "dialoghi_helpers.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/gui/CarichiPiastra.h"

namespace wolb {
namespace {

using Registro = suite::test::RegistroMessaggi;

// Checks the dialogs that edit the slab's loads by driving their grids and reading back the
// project that p refers to. Each dialog fills its grid from the project when shown, with a header
// row, one row per load and an end row for inserting, and its Ok button writes the rows back.
// Cells hold the text of a zone, wall, column or condition, which Ok turns back into an index.
// Dialogs opened from a cell block the click, so their actions are queued beforehand with Dopo.
class CarichiDialoghi : public ::testing::Test {
protected:
    void SetUp() override {
        test::NuovoProgetto(*programma);
        p.NumCondizioni = 2;
        p.NomiCondizioni[1] = "Permanenti";
        p.NomiCondizioni[2] = "Neve";
        p.ModelloGenerato = true;
    }
    static void Clicca(suite::StringGrid& g, int col, int row) { test::CliccaCella(g, col, row); }
    template <class Dialogo>
    static void Dopo(Dialogo& d, std::function<void(Dialogo&)> azione) {
        // The zero timer fires only when an event loop runs, which is the loop of the dialog that
        // the next click opens, so Dopo has to be called before that click. The action is captured
        // by value because it runs after Dopo has returned. Passing d as context drops the timer
        // if the dialog is destroyed first.
        QTimer::singleShot(0, &d, [&d, azione] { azione(d); });
    }
    /// Wall k with an axis of `punti` points and description `descrizione`.
    void Parete(int k, int punti, const std::string& descrizione) {
        // NumVertici holds the number of segments, since the points are counted from 0: five
        // points give 4, and a single point gives 0.
        p.Pareti[k].NumVertici = punti - 1;
        for (int i = 0; i < punti; ++i) p.Pareti[k].Vertici[i] = {double(i), 0};
        p.Pareti[k].Descrizione = descrizione;
    }

    std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    // Bound to the object made on the line above, so the two members must stay in this order.
    ProgettoPiastra& p = programma->progetto;
    Registro messaggi;
};

TEST_F(CarichiDialoghi, InsertStopsAtEachLoadDialogsMaximum) {
    struct Caso {
        std::function<std::unique_ptr<TfrmGrigliaPiastra>()> crea;
        int* conteggio;
        int massimo;
    };
    // Each entry pairs a dialog with the project counter it edits and the number of rows at which
    // Insert must stop.
    const std::vector<Caso> casi = {
        {[&] { return std::make_unique<TfrmWOLBCZ>(*programma); }, &p.CarichiZone.Num, 20},
        {[&] { return std::make_unique<TfrmWOLBCP>(*programma); }, &p.CarichiPilastri.Num, 400},
        {[&] { return std::make_unique<TfrmWOLBCR>(*programma); }, &p.CarichiPareti.Num, 20},
        {[&] { return std::make_unique<TfrmWOLBDG>(*programma); }, &p.CarichiDistribuiti.Num, 50},
        {[&] { return std::make_unique<TfrmWOLBLG>(*programma); }, &p.CarichiLineari.Num, 100},
        {[&] { return std::make_unique<TfrmWOLBCG>(*programma); }, &p.CarichiConcentrati.Num, 200},
    };
    for (const Caso& c : casi) {
        *c.conteggio = c.massimo;
        // Built after the counter is set, so the grid opens already full.
        auto d = c.crea();
        d->show();
        suite::StringGrid& g = *d->StringGrid1;
        g.SetCurrent(1, 1);
        // The beep counter runs on through the whole loop, so the check is on the difference.
        const int bip = messaggi.bip;
        d->Button3->click();
        EXPECT_EQ(messaggi.bip, bip + 1) << c.massimo;
        // The header and the end row come on top of the loads: 20 zone loads make 22 rows, and the
        // refused insert adds none.
        EXPECT_EQ(g.RowCount(), c.massimo + 2);
        d->Button1->click();
        EXPECT_EQ(*c.conteggio, c.massimo);
        EXPECT_FALSE(p.ModelloGenerato);
        *c.conteggio = 0;
        // Ok has just cleared this flag, so it is raised again for the next dialog's check.
        p.ModelloGenerato = true;
        // Empty: the header and the end row; Ok stores 0.
        auto vuoto = c.crea();
        vuoto->show();
        EXPECT_EQ(vuoto->StringGrid1->RowCount(), 2);
        vuoto->Button1->click();
        EXPECT_EQ(*c.conteggio, 0);
    }
}

TEST_F(CarichiDialoghi, ANewZoneLoadIsNotAssignedAndOddIndexesAreKept) {
    p.CarichiZone.Num = 1;
    p.CarichiZone.Voci[1] = {"vecchio", 4, 2.5, 9};   // zone 4 and condition 9 no longer exist
    TfrmWOLBCZ d(*programma);
    d.show();
    // The project has no zones, so the list holds only its unassigned entry. The condition list
    // has that entry plus the two conditions, hence 3.
    ASSERT_EQ(d.ComboBox1->count(), 1);
    EXPECT_EQ(d.ComboBox1->itemText(0), QStringLiteral("<non assegnato>"));
    EXPECT_EQ(d.ComboBox2->count(), 3);
    suite::StringGrid& g = *d.StringGrid1;
    // Indexes 4 and 9 have no item in the lists, so both cells show up blank instead of naming a
    // wrong target.
    EXPECT_EQ(g.Cell(2, 1), QString());
    EXPECT_EQ(g.Cell(3, 1), QString());
    // Row 2 is the end row, below the only load, so Insert adds the new load there.
    g.SetCurrent(1, 2);
    d.Button3->click();
    EXPECT_EQ(g.Cell(2, 2), QStringLiteral("<non assegnato>"));
    EXPECT_EQ(g.Cell(3, 2), QStringLiteral("<non assegnato>"));
    EXPECT_EQ(g.Cell(5, 2), QStringLiteral(" "));
    d.Button1->click();
    ASSERT_EQ(p.CarichiZone.Num, 2);
    // A cell left blank does not overwrite the index, so 4 and 9 survive Ok. The new row's
    // unassigned text is stored as 0 instead.
    EXPECT_EQ(p.CarichiZone.Voci[1].Zona, 4);
    EXPECT_EQ(p.CarichiZone.Voci[1].Condizione, 9);
    EXPECT_EQ(p.CarichiZone.Voci[1].Pressione, 2.5);
    EXPECT_EQ(p.CarichiZone.Voci[2].Zona, 0);
    EXPECT_EQ(p.CarichiZone.Voci[2].Condizione, 0);
    EXPECT_TRUE(p.EtichetteCarichiZone[2].Visibile);
}

TEST_F(CarichiDialoghi, TargetsWithoutDescriptionAreNumberedAndEqualTextsStoreTheLast) {
    p.NumPilastri = 2;
    p.NumPareti = 3;
    Parete(1, 2, "P");
    Parete(2, 2, "");
    Parete(3, 2, "P");
    TfrmWOLBCP cp(*programma);
    cp.show();
    // Item 0 is the unassigned entry, so an item's position equals the number of its column or
    // wall.
    EXPECT_EQ(cp.ComboBox1->itemText(2), QStringLiteral("pil. 2"));
    p.CarichiPareti.Num = 1;
    p.CarichiPareti.Voci[1].Parete = 1;
    TfrmWOLBCR d(*programma);
    d.show();
    EXPECT_EQ(d.ComboBox1->itemText(2), QStringLiteral("parete 2"));
    // The list opens on the last equal item, and Ok stores that one.
    Clicca(*d.StringGrid1, 2, 1);
    // The cell holds only the text "P", shared by walls 1 and 3, so the lookup cannot tell them
    // apart and ends on 3. A load on wall 1 therefore moves to wall 3 on Ok.
    EXPECT_EQ(d.ComboBox1->currentIndex(), 3);
    d.ComboBox1->hidePopup();
    d.ComboChange(*d.ComboBox2, 2);   // the other box: nothing written into the wall cell
    d.Button1->click();
    EXPECT_EQ(p.CarichiPareti.Voci[1].Parete, 3);
}

TEST_F(CarichiDialoghi, WallSegmentsFollowTheirWall) {
    p.NumPareti = 2;
    Parete(1, 5, "A");   // four segments
    Parete(2, 1, "B");   // no segment
    p.CarichiPareti.Num = 1;
    CaricoParete& c = p.CarichiPareti.Voci[1];
    c.Parete = 1;
    // Fills 50 segments although the wall has four, so the test can see that the values past the
    // fourth are not lost.
    for (int s = 1; s <= 50; ++s) c.Valori[s] = {double(s), 0, 0, 0};
    TfrmWOLBCR d(*programma);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    int righe = -1;
    Dopo<TfrmWOLBCR2>(*d.frmWOLBCR2, [&](TfrmWOLBCR2& s) {
        righe = s.StringGrid1->RowCount();
        EXPECT_EQ(s.StringGrid1->Cell(1, 4), QStringLiteral("4"));
        // The text is not a number, so the first Ok gives one message and leaves the dialog open.
        // The second Ok, with 7.5, closes it and lets the outer click return.
        s.StringGrid1->SetCell(2, 4, QStringLiteral("x"));
        s.Button1->click();
        EXPECT_TRUE(s.isVisible());
        s.StringGrid1->SetCell(2, 4, QStringLiteral("7.5"));
        s.Button1->click();
    });
    Clicca(g, 4, 1);
    // The header plus the four segments of wall A; this grid has no end row.
    EXPECT_EQ(righe, 5);
    EXPECT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(c.Valori[4][1], 0);   // nothing before Ok
    // Esc in the segment grid leaves without storing.
    Dopo<TfrmWOLBCR2>(*d.frmWOLBCR2, [](TfrmWOLBCR2& s) {
        s.StringGrid1->SetCell(1, 1, QStringLiteral("99"));
        s.StringGrid1->PremiTasto(Qt::Key_Escape);
    });
    Clicca(g, 4, 1);
    d.Button1->click();
    // The 7.5 accepted in the segment dialog reaches the project only with the outer Ok, and the
    // 99 abandoned with Esc never does.
    EXPECT_EQ(c.Valori[4][1], 7.5);
    EXPECT_EQ(c.Valori[1][0], 1);
    EXPECT_EQ(c.Valori[5][0], 5);   // beyond the wall's segments: kept

    // A single-point wall shows only the header; no wall: a beep and nothing opens.
    d.show();
    // The segment dialog follows the wall named in the cell, not the one stored in the project, so
    // changing the text is enough.
    g.SetCell(2, 1, QStringLiteral("B"));
    Dopo<TfrmWOLBCR2>(*d.frmWOLBCR2, [&](TfrmWOLBCR2& s) {
        righe = s.StringGrid1->RowCount();
        s.Button1->click();
    });
    Clicca(g, 4, 1);
    EXPECT_EQ(righe, 1);
    g.SetCell(2, 1, QStringLiteral("<non assegnato>"));
    const int bip = messaggi.bip;
    // No action is queued here: if a dialog did open, nothing would close it and the click would
    // not return.
    Clicca(g, 4, 1);
    EXPECT_EQ(messaggi.bip, bip + 1);
}

TEST_F(CarichiDialoghi, SixtyWallLoadsFromAFileOpenAndStore) {
    p.NumPareti = 1;
    Parete(1, 3, "A");
    // Three times the 20 rows at which Insert stops: the limit applies to adding rows, and loads
    // already in the project must be shown and stored in full.
    p.CarichiPareti.Num = 60;
    for (int i = 1; i <= 60; ++i) {
        p.CarichiPareti.Voci[i].Descrizione = "c" + std::to_string(i);
        p.CarichiPareti.Voci[i].Parete = 1;
        p.CarichiPareti.Voci[i].Valori[2] = {double(i), 0, 0, 0};
        // Even loads show their label and odd ones do not, so 59 and 60 cover both states after
        // the round trip.
        p.EtichetteCarichiPareti[i].Visibile = i % 2 == 0;
    }
    const auto prima = p.CarichiPareti;
    TfrmWOLBCR d(*programma);
    d.show();
    EXPECT_EQ(d.StringGrid1->RowCount(), 62);
    d.Button1->click();
    EXPECT_TRUE(p.CarichiPareti == prima);
    EXPECT_FALSE(p.EtichetteCarichiPareti[59].Visibile);
    EXPECT_TRUE(p.EtichetteCarichiPareti[60].Visibile);
}

TEST_F(CarichiDialoghi, TheLineEditorRefusesInsertAndAMissingEndIsZero) {
    p.CarichiLineari.Num = 1;
    // The four load values come first, then the ends (1, 2) and (3, 4), then condition 1.
    p.CarichiLineari.Voci[1] = {"L", 0.3, {1, 2, 3, 4}, 1, 2, 3, 4, 1};
    TfrmWOLBLG d(*programma);
    d.show();
    Dopo<TfrmVertici>(*d.frmVertici, [&](TfrmVertici& v) {
        EXPECT_EQ(v.Tag, -1);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Vertici linea caricata"));
        // A header, the two ends and the end row. A line has exactly two ends, so Insert beeps and
        // leaves the rows as they are.
        EXPECT_EQ(v.StringGrid1->RowCount(), 4);
        v.StringGrid1->SetCurrent(1, 1);
        v.Button2->click();
        EXPECT_EQ(v.StringGrid1->RowCount(), 4);
        EXPECT_EQ(messaggi.bip, 1);
        v.Button3->click();   // the first end goes; the second moves up
        v.Button1->click();
    });
    Clicca(*d.StringGrid1, 8, 1);
    d.Button1->click();
    const CaricoLineare& c = p.CarichiLineari.Voci[1];
    EXPECT_EQ(c.X1, 3);
    EXPECT_EQ(c.Y1, 4);
    // Only (3, 4) is left in the editor and becomes the first end; the second end is stored as
    // zeros.
    EXPECT_EQ(c.X2, 0);
    EXPECT_EQ(c.Y2, 0);
    EXPECT_EQ(c.Valori[3], 4);
    EXPECT_EQ(c.Condizione, 1);
}

TEST_F(CarichiDialoghi, AFootprintOutsideTheZonesIsDrawnWithThemInOneScale) {
    p.NumZone = 1;
    TZONE& z = p.Zone[1];
    z.NumVertici = 4;
    z.Vertici[1] = {0, 0};
    z.Vertici[2] = {10, 0};
    z.Vertici[3] = {10, 10};
    z.Vertici[4] = {0, 10};
    p.CarichiDistribuiti.Num = 1;
    CaricoDistribuito& c = p.CarichiDistribuiti.Voci[1];
    c.NumVertici = 3;
    c.Vertici[1] = {20, 0};
    c.Vertici[2] = {30, 0};
    c.Vertici[3] = {30, 10};
    TfrmWOLBDG d(*programma);
    d.show();
    QPolygon impronta;
    std::vector<QPolygon> zone;
    const QRect cella(300, 50, 60, 23);
    ASSERT_TRUE(d.Miniature(1, cella, impronta, zone));
    ASSERT_EQ(zone.size(), 1u);
    ASSERT_EQ(impronta.size(), 4);   // three vertices and the closing point
    // Box 0..30 x 0..10: s = min(0.8 * 180 / 30, 0.8 * 23 / 10) = 1.84; centre (15, 5) on (330, 61).
    const double s = std::min(0.8 * 180 / 30, 0.8 * 23 / 10.0);
    // The y axis is flipped, so a vertex at y = 0 lies below the centre: 330 - 27.6 gives 302 and
    // 61 + 9.2 gives 70. The footprint's second vertex (30, 0) lands on x = 358.
    EXPECT_EQ(zone[0][0], QPoint(int(std::lround(330 - 15 * s)), int(std::lround(61 + 5 * s))));
    EXPECT_EQ(impronta[1], QPoint(int(std::lround(330 + 15 * s)), int(std::lround(61 + 5 * s))));
    // With one common scale the zone ends near x = 321 and the footprint starts near 339, so the
    // gap between them stays visible.
    EXPECT_LT(zone[0].boundingRect().right(), impronta.boundingRect().left());
    // A vertex editor edit of the footprint reaches the project on Ok.
    Dopo<TfrmVertici>(*d.frmVertici, [](TfrmVertici& v) {
        EXPECT_EQ(v.Tag, 50);
        v.StringGrid1->SetCurrent(1, 1);
        v.Button3->click();
        v.Button1->click();
    });
    Clicca(*d.StringGrid1, 4, 1);
    d.Button1->click();
    // Deleting the first vertex moves (30, 0) up to index 1. The editor accepts the two points
    // that remain.
    EXPECT_EQ(c.NumVertici, 2);
    EXPECT_EQ(c.Vertici[1].X, 30);
}

TEST_F(CarichiDialoghi, ConcentratedAndColumnLoadsStoreTheirNumbers) {
    p.NumPilastri = 1;
    TfrmWOLBCG d(*programma);
    d.show();
    d.StringGrid1->SetCurrent(1, 1);
    d.Button3->click();
    // Each cell gets its own column number, so a stored value tells which column it came from: X
    // from 3, Y from 4, the last load value from 7.
    for (int c = 3; c <= 7; ++c) d.StringGrid1->SetCell(c, 1, QString::number(c));
    d.StringGrid1->SetCell(2, 1, QStringLiteral("Neve"));
    d.Button1->click();
    const CaricoConcentrato& c = p.CarichiConcentrati.Voci[1];
    EXPECT_EQ(c.X, 3);
    EXPECT_EQ(c.Y, 4);
    EXPECT_EQ(c.Valori[2], 7);
    EXPECT_EQ(c.Condizione, 2);
    TfrmWOLBCP cp(*programma);
    cp.show();
    cp.StringGrid1->SetCurrent(1, 1);
    cp.Button3->click();
    // An incomplete number makes Ok store nothing and put the current cell on column 6, where the
    // error is.
    cp.StringGrid1->SetCell(6, 1, QStringLiteral("1e"));
    cp.Button1->click();
    EXPECT_EQ(p.CarichiPilastri.Num, 0);
    EXPECT_EQ(cp.StringGrid1->Col(), 6);
    cp.StringGrid1->SetCell(6, 1, QStringLiteral("-2"));
    // The column has no description, so its numbered name is the text that leads back to index 1.
    cp.StringGrid1->SetCell(2, 1, QStringLiteral("pil. 1"));
    cp.Button1->click();
    EXPECT_EQ(p.CarichiPilastri.Voci[1].Valori[2], -2);
    EXPECT_EQ(p.CarichiPilastri.Voci[1].Pilastro, 1);
}

}  // namespace
}  // namespace wolb
