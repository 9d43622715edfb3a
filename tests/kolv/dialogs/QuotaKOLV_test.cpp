// The user dimension lines dialog opened from the main window's menu: what
// the two grids show for each kind of reference, the lists over the cells,
// inserting and deleting lines, and what OK stores.
#include "kolv/dialogs/QuotaKOLV.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "foundation/gui/GeneralProcGriglia.h"
#include "menu_dialoghi_helpers.h"

namespace kolv {
namespace {

// Checks how dimension lines travel from the project into the dialog's two grids and back. SetUp
// builds two beams, two casts, supports, tendons and bars that the lines can refer to; Linea
// writes a line into a list, and Apri opens the dialog on that list and runs a callback. Tag 0
// selects the longitudinal section and tag 1 the transverse one, throughout. Button1 stores the
// lines and Button2 leaves without storing, so the lists are compared after Apri returns.
class QuotaTest : public test::FinestraDialoghiTest {
protected:
    void SetUp() override {
        FinestraDialoghiTest::SetUp();
        UnaTrave();
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 2;
        for (int b = 1; b <= 2; ++b) {
            const auto i = static_cast<std::size_t>(b);
            p.NTrattiPref[i] = 2;
            p.XTrattoPref[i][1] = {0, 10};
            p.XTrattoPref[i][2] = {10, 20};
            p.NVerticiPref[i] = 4;
            p.NGruppiTrefoli[i] = 2;
            p.NBarreLongPref[i] = 2;
            p.NCaviA[i] = 2;
            for (int g = 1; g <= 2; ++g) {
                const auto j = static_cast<std::size_t>(g);
                // The text carries both beam and group, "gruppo 21" being group 1 of beam 2, so
                // names taken from the wrong beam can be told apart.
                p.GruppoTrefoli[i][j].Description = "gruppo " + std::to_string(b) + std::to_string(g);
                p.GruppoTrefoli[i][j].StrandType = "T" + std::to_string(g);
                p.BarraLongPref[i][j].Description = "barre " + std::to_string(b) + std::to_string(g);
                // The point and vertex counts differ between kinds (6 here, 4 and 5 below, 4 for
                // the beams), which helps to expose a list filled from the wrong kind of element.
                p.CavoA[i][j].Path.N = 6;
            }
        }
        p.NGetti = 2;
        p.NTrattiGetto[2] = 2;
        p.NVerticiGetto[2] = 5;
        p.NAppoggi = 2;
        // Left empty on purpose: a support without a name is shown by its number, "appoggio 1",
        // while the second one shows "pila B".
        p.NomeAppoggio[1] = "";
        p.NomeAppoggio[2] = "pila B";
        p.NCaviB = 2;
        p.TracciatoCavoB[2].N = 4;
        p.NBarreLongGetto = 3;
        for (int g = 1; g <= 3; ++g) p.BarraLongGetto[static_cast<std::size_t>(g)].Description = "soletta " + std::to_string(g);
        AbilitaMenu();
    }
    TfrmQuotaKOLV& Dialogo() { return *dialoghi->frmQuotaKOLV; }
    // Returns a reference into the project, so a case that wants to compare before and after must
    // take a copy first.
    ListaQuoteUtente& Lista(int tag) { return programma->progetto.QuoteUtente[tag == 0 ? 1 : 2]; }
    /// One line of the list of `tag` from `a` to `b`.
    void Linea(int tag, EstremoQuota a, EstremoQuota b, int modo = 2, double distanza = 1.5) {
        // Replaces the list's content with one line. Lines count from 1, so slot 0 of Quote is not
        // used.
        ListaQuoteUtente& q = Lista(tag);
        q.N = 1;
        q.Quote[1] = {{a, b}, modo, distanza, "quota"};
    }
    /// Opens the dialog of `tag` and runs `azione` on it while it is shown.
    bool Apri(int tag, const std::function<void(TfrmQuotaKOLV&)>& azione) {
        return Menu(tag == 0 ? "Quotaturesezlong1" : "Quotatureseztrasv1", [&] { azione(Dialogo()); });
    }
    static QStringList Voci(const QComboBox& c) {
        QStringList v;
        for (int i = 0; i < c.count(); ++i) v << c.itemText(i);
        return v;
    }
};

TEST_F(QuotaTest, SegmentEndsOfABeamShowTheirItemsAndComeBackUnchanged) {
    // The four numbers of an end are the kind, the element, the segment end and the vertex. The
    // sign of the third tells the ends apart: 1 is the start of segment 1, -2 the end of segment
    // 2.
    Linea(0, {1, 2, 1, 3}, {1, 2, -2, 3});
    const ListaQuoteUtente prima = Lista(0);
    QStringList riga, tratti;
    QString titolo;
    ASSERT_TRUE(Apri(0, [&](TfrmQuotaKOLV& d) {
        titolo = d.windowTitle();
        // Columns 1 to 4 describe the first end and 5 to 8 the second.
        for (int c = 1; c <= 8; ++c) riga << d.StringGrid1->Cell(c, 1);
        if (QComboBox* l = d.ApriLista(3, 1)) tratti = Voci(*l);
        d.Button1->click();
    }));
    EXPECT_EQ(titolo, " Quotature in sezione longitudinale");
    EXPECT_EQ(riga, (QStringList{"vertici dei prefabb.", "prefabb. 2", "tratto 1 - inizio", "3", "vertici dei prefabb.",
                                 "prefabb. 2", "tratto 2 - fine", "3"}));
    EXPECT_EQ(tratti, (QStringList{"tratto 1 - inizio", "tratto 1 - fine", "tratto 2 - inizio", "tratto 2 - fine"}));
    EXPECT_EQ(Lista(0), prima);
    // OK marks the data as unsaved even though the lines came back equal, and asks for no
    // recalculation, unlike the strand groups dialog.
    EXPECT_FALSE(programma->stato.DatiSalvati);
    EXPECT_EQ(ricalcoli, 0);
}

TEST_F(QuotaTest, TheMiddleOfASlabBarGroupShowsItsNamesAndIsKept) {
    // Kind 6 has no element, so its cell shows a dash; 3 is the bar group and the final 1 means
    // the middle of the bar. Kind 8 takes its name from support 2.
    Linea(1, {6, 0, 3, 1}, {8, 2, 0, 0}, 3);
    const ListaQuoteUtente prima = Lista(1);
    QStringList riga;
    // The second opening starts from what the first OK stored, so a value altered on the way in or
    // out would show up here.
    for (int volta = 0; volta < 2; ++volta)
        ASSERT_TRUE(Apri(1, [&](TfrmQuotaKOLV& d) {
            // Without this the second pass would append to the first and the row would have 16
            // cells.
            riga.clear();
            for (int c = 1; c <= 8; ++c) riga << d.StringGrid1->Cell(c, 1);
            d.Button1->click();
        }));
    EXPECT_EQ(riga, (QStringList{"armatura lenta getto 2", "-", "soletta 3", "L/2 barra", "asse appoggi", "pila B", "-",
                                 "0"}));
    EXPECT_EQ(Lista(1), prima);
}

TEST_F(QuotaTest, EveryKindOfReferenceRoundTrips) {
    const EstremoQuota casi[] = {{1, 2, -1, 4}, {2, 2, 2, 0}, {3, 1, 1, 2}, {4, 2, 2, 2}, {5, 2, 2, 3},
                                 {6, 0, 2, 0},  {7, 2, 2, 5}, {8, 1, 0, 0}, {9, 2, 3, 0}, {10, 2, 7, 0}};
    ListaQuoteUtente& q = Lista(1);
    q.N = 10;
    // The second end stays empty and the distances run from 0 to 4.5. The table counts from 0 and
    // the lines from 1, hence the + 1.
    for (int i = 0; i < 10; ++i) q.Quote[static_cast<std::size_t>(i + 1)] = {{casi[i], EstremoQuota{}}, 1, 0.5 * i, "q"};
    const ListaQuoteUtente prima = q;
    QString appoggio;
    ASSERT_TRUE(Apri(1, [&](TfrmQuotaKOLV& d) {
        appoggio = d.StringGrid1->Cell(2, 8);
        d.Button1->click();
    }));
    EXPECT_EQ(appoggio, "appoggio 1");
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(q.Quote[static_cast<std::size_t>(i)], prima.Quote[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(q.N, 10);
}

TEST_F(QuotaTest, DirectionsByTickAndByView) {
    for (int tag : {0, 1}) {
        SCOPED_TRACE(tag);
        ListaQuoteUtente& q = Lista(tag);
        q.N = 3;
        for (int r = 1; r <= 3; ++r) q.Quote[static_cast<std::size_t>(r)] = {{}, 7, 0, ""};
        ASSERT_TRUE(Apri(tag, [&](TfrmQuotaKOLV& d) {
            d.Button5Click();
            suite::StringGrid& g = *d.StringGrid2;
            EXPECT_EQ(g.Cell(2, 1) + g.Cell(3, 1) + g.Cell(4, 1), "");
            test::FinestraDialoghiTest::Clicca(g, 2, 2);
            test::FinestraDialoghiTest::Clicca(g, 3, 3);
            test::FinestraDialoghiTest::Clicca(g, 4, 3);
            EXPECT_EQ(g.Cell(3, 3), "");
            d.Button1->click();
        }));
        EXPECT_EQ(q.Quote[1].Mode, 7);
        // The same column stands for a different direction in each view: column 2 stores mode 0 in
        // the longitudinal section and 1 in the transverse one.
        EXPECT_EQ(q.Quote[2].Mode, tag == 0 ? 0 : 1);
        EXPECT_EQ(q.Quote[3].Mode, 2);
    }
}

TEST_F(QuotaTest, InsertAndDeleteKeepTheTwoGridsInStep) {
    Linea(0, {1, 2, 1, 3}, {8, 2, 0, 0}, 3, 4);
    ASSERT_TRUE(Apri(0, [&](TfrmQuotaKOLV& d) {
        d.Button5Click();
        EXPECT_TRUE(d.StringGrid2->isVisible());
        EXPECT_FALSE(d.StringGrid1->isVisible());
        EXPECT_EQ(d.Button5->text(), "<");
        // The new line goes in at the current row, so the existing one moves to row 2.
        d.StringGrid2->SetCurrent(1, 1);
        d.Button3Click();
        // Two lines give four rows: the grids have two rows more than the list has lines.
        ASSERT_EQ(d.StringGrid1->RowCount(), 4);
        ASSERT_EQ(d.StringGrid2->RowCount(), 4);
        // The new line: kinds "<nessuno>", the first tick, nothing else.
        EXPECT_EQ(d.StringGrid1->Cell(1, 1), "<nessuno>");
        EXPECT_EQ(d.StringGrid1->Cell(5, 1), "<nessuno>");
        for (int c : {2, 3, 4, 6, 7, 8}) EXPECT_EQ(d.StringGrid1->Cell(c, 1), "") << c;
        EXPECT_EQ(d.StringGrid2->Cell(1, 1), "");
        // A tick is stored in the cell as a single space, and an empty text means not ticked; the
        // two must not be treated alike.
        EXPECT_EQ(d.StringGrid2->Cell(2, 1), " ");
        EXPECT_EQ(d.StringGrid2->Cell(3, 1), "");
        EXPECT_EQ(d.StringGrid2->Cell(5, 1), "");
        // The old line moved down in both grids.
        EXPECT_EQ(d.StringGrid1->Cell(2, 2), "prefabb. 2");
        EXPECT_EQ(d.StringGrid2->Cell(1, 2), "quota");
        EXPECT_EQ(d.StringGrid2->Cell(3, 2), " ");
        d.Button5Click();
        EXPECT_EQ(d.Button5->text(), ">");
        // The deletion is started from the other grid this time, to show that either one removes
        // the row from both.
        d.StringGrid1->SetCurrent(1, 2);
        d.Button4Click();
        EXPECT_EQ(d.StringGrid1->RowCount(), 3);
        EXPECT_EQ(d.StringGrid2->RowCount(), 3);
        EXPECT_EQ(d.StringGrid2->Cell(2, 1), " ");
        d.Button1->click();
    }));
    const ListaQuoteUtente& q = Lista(0);
    ASSERT_EQ(q.N, 1);
    // What remains is the inserted line: "<nessuno>" is stored as a default end, the first tick as
    // mode 0, and the empty distance as 0.
    EXPECT_EQ(q.Quote[1].Ends[0], (EstremoQuota{}));
    EXPECT_EQ(q.Quote[1].Mode, 0);
    EXPECT_DOUBLE_EQ(q.Quote[1].Offset, 0);
    EXPECT_EQ(q.Quote[1].Text, "");
}

TEST_F(QuotaTest, AHundredLinesRefuseAnother) {
    ListaQuoteUtente& q = Lista(0);
    q.N = MaxQuoteUtente;
    ASSERT_TRUE(Apri(0, [&](TfrmQuotaKOLV& d) {
        // The list is already full, so the button must only beep and add no row to either grid.
        const int bip = messaggi.bip;
        d.Button3Click();
        EXPECT_EQ(messaggi.bip, bip + 1);
        EXPECT_EQ(d.StringGrid1->RowCount(), MaxQuoteUtente + 2);
        EXPECT_EQ(d.StringGrid2->RowCount(), MaxQuoteUtente + 2);
        d.Button2->click();
    }));
}

TEST_F(QuotaTest, ABadDistanceShowsTheDescriptionsAndStoresNothing) {
    Linea(1, {1, 1, 1, 1}, {1, 1, -1, 2});
    const ListaQuoteUtente prima = Lista(1);
    ASSERT_TRUE(Apri(1, [&](TfrmQuotaKOLV& d) {
        d.StringGrid2->SetCell(5, 1, "abc");
        // A valid change in the other grid, made along with the bad distance: OK must store
        // neither of them.
        d.StringGrid1->SetCell(2, 1, "prefabb. 2");
        d.Button1->click();
        EXPECT_TRUE(d.isVisible());
        // The descriptions grid was hidden when OK was pressed. It has to come forward, with the
        // faulty cell current, for the user to see what was refused.
        EXPECT_TRUE(d.StringGrid2->isVisible());
        EXPECT_EQ(d.StringGrid2->Col(), 5);
        EXPECT_EQ(d.StringGrid2->Row(), 1);
        ASSERT_FALSE(messaggi.testi.empty());
        EXPECT_EQ(messaggi.testi.back(), "Input non valido");
        d.Button2->click();
    }));
    EXPECT_EQ(Lista(1), prima);
    EXPECT_TRUE(programma->stato.DatiSalvati);
}

TEST_F(QuotaTest, ListsOpenOnTheArrowAndAnUnknownTextIsTheFirstEntry) {
    Linea(0, {0, 0, 0, 0}, {1, 2, 2, 1});
    ASSERT_TRUE(Apri(0, [&](TfrmQuotaKOLV& d) {
        suite::StringGrid& g = *d.StringGrid1;
        // The model counts from 0 and excludes the headers, so index (0, 0) is the cell that
        // Cell(1, 1) reads.
        const QRect cella = g.visualRect(g.model()->index(0, 0));
        // Left part of the cell: no list.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(cella.left() + 4, cella.center().y()));
        EXPECT_FALSE(d.ComboBox1->isVisible());
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(cella.right() - 3, cella.center().y()));
        ASSERT_TRUE(d.ComboBox1->isVisible());
        d.ComboBox1->setCurrentIndex(9);
        // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the signal
        // is sent by hand.
        emit d.ComboBox1->activated(9);
        EXPECT_FALSE(d.ComboBox1->isVisible());
        EXPECT_EQ(g.Cell(1, 1), "cavi postesi B");
        // Kind 0 and 6 offer no element list; kind 9 offers the tendons and,
        // for the tendon chosen, its path points.
        EXPECT_EQ(d.ApriLista(2, 1), d.CBoxNpostB);
        // Index 1 is the second tendon. SetUp gave it four path points, which is why the next list
        // runs from 1 to 4.
        d.CBoxNpostB->setCurrentIndex(1);
        emit d.CBoxNpostB->activated(1);
        QComboBox* punti = d.ApriLista(3, 1);
        ASSERT_EQ(punti, d.CBoxNvert);
        EXPECT_EQ(Voci(*punti), (QStringList{"1", "2", "3", "4"}));
        // Index 2 is the entry "3", stored below as the third number of the first end.
        punti->setCurrentIndex(2);
        emit punti->activated(2);
        EXPECT_EQ(d.ApriLista(4, 1), nullptr);
        // The second point's segment end is a text no list holds.
        g.SetCell(7, 1, "tratto 9 - fine");
        d.Button1->click();
    }));
    const QuotaUtente& q = Lista(0).Quote[1];
    EXPECT_EQ(q.Ends[0], (EstremoQuota{9, 2, 3, 0}));
    EXPECT_EQ(q.Ends[1], (EstremoQuota{1, 2, 1, 1}));
}

}  // namespace
}  // namespace kolv
