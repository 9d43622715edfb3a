// The sample points dialog opened from the main window's menu: points typed,
// inserted and deleted, the count in the header, the warning on a decreasing
// abscissa, and the internal forces that stay with their point numbers.
#include "kolv/dialogs/XSoll.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "foundation/Initiera.h"
#include "foundation/gui/GeneralProcGriglia.h"
#include "menu_dialoghi_helpers.h"

namespace kolv {
namespace {

// Each test starts from a fresh window holding one beam. The dialog is reached through D() and G()
// inside the action given to Menu, since that action runs while the dialog is on screen.
class XSollTest : public test::FinestraDialoghiTest {
protected:
    // The base set-up has to run first: UnaTrave writes into the project and enables menus on the
    // window that it creates.
    void SetUp() override {
        FinestraDialoghiTest::SetUp();
        UnaTrave();
    }
    TfrmXSoll& D() { return *dialoghi->frmXSoll; }
    suite::StringGrid& G() { return *D().StringGrid1; }
    void Inserisci(int volte) {
        for (int i = 0; i < volte; ++i) QTest::mouseClick(D().Button3, Qt::LeftButton);
    }
};

// A decreasing abscissa is reported but still stored. Of 3, 2, 5, 5 only the second is below the
// one before it, so there is one warning, for n.2; the equal pair 5, 5 raises none.
TEST_F(XSollTest, PointsAreStoredAsTypedWithOneWarningPerDecreasingPoint) {
    ProgettoKOLV& p = programma->progetto;
    ASSERT_TRUE(Menu("Ascissepunticampione1", [&] {
        EXPECT_EQ(D().windowTitle(), " Punti campione sollecitazioni");
        // The grid has two rows more than there are points, the header and the spare row at the
        // end, so an empty project shows 2.
        EXPECT_EQ(G().RowCount(), 2);
        Inserisci(4);
        const char* valori[] = {"3", "2", "5", "5"};
        for (int k = 1; k <= 4; ++k) Digita(G(), 1, k, valori[k - 1]);
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Ascissa punto campione decrescente (n.2)"});
    EXPECT_EQ(messaggi.icone, std::vector<suite::IconaMessaggio>{suite::IconaMessaggio::Avviso});
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(p.NPuntiCampione, 4);
    EXPECT_EQ(p.XPuntoCampione[1], 3);
    EXPECT_EQ(p.XPuntoCampione[2], 2);
    EXPECT_EQ(p.XPuntoCampione[4], 5);
    EXPECT_FALSE(programma->stato.DatiSalvati);
    EXPECT_EQ(ricalcoli, 1);
    // Reading the files back into a second program shows that the points reach the disk,
    // decreasing value included.
    const auto letto = SalvaERileggi();
    EXPECT_EQ(letto->progetto.NPuntiCampione, 4);
    EXPECT_EQ(letto->progetto.XPuntoCampione[2], 2);
}

TEST_F(XSollTest, NoPointsStoreZeroAndABadAbscissaStopsTheOk) {
    ProgettoKOLV& p = programma->progetto;
    p.NPuntiCampione = 2;
    p.XPuntoCampione[1] = 1;
    p.XPuntoCampione[2] = 2;
    ASSERT_TRUE(Menu("Ascissepunticampione1", [&] {
        G().SetCell(1, 2, "due");
        G().SetCell(1, 3, "spare");  // the spare row is never read
        QTest::mouseClick(D().Button1, Qt::LeftButton);
        // The text "due" is refused as a number: the dialog stays open with the offending row
        // current, and the project keeps its old value 2.
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        EXPECT_EQ(G().Row(), 2);
        EXPECT_EQ(p.XPuntoCampione[2], 2);
        // Two clicks remove the two points and the third finds none. The total of 2 beeps is the
        // one that came with the message plus the one for this last click.
        G().SetCurrent(1, 1);
        QTest::mouseClick(D().Button4, Qt::LeftButton);
        QTest::mouseClick(D().Button4, Qt::LeftButton);
        QTest::mouseClick(D().Button4, Qt::LeftButton);  // nothing left: a beep
        EXPECT_EQ(messaggi.bip, 2);
        EXPECT_EQ(G().RowCount(), 2);
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(p.NPuntiCampione, 0);
}

// Seven points leave the plain header, the eighth adds "(8)", and deleting back to seven removes
// the count again.
TEST_F(XSollTest, TheHeaderCountsFromTheEighthPoint) {
    ASSERT_TRUE(Menu("Ascissepunticampione1", [&] {
        Inserisci(7);
        EXPECT_EQ(G().Cell(0, 0), "punto campione");
        Inserisci(1);
        EXPECT_EQ(G().Cell(0, 0), "punto campione   (8)");
        G().SetCurrent(1, 1);
        QTest::mouseClick(D().Button4, Qt::LeftButton);
        EXPECT_EQ(G().Cell(0, 0), "punto campione");
        D().close();
    }));
}

TEST_F(XSollTest, ForcesStayWithTheirPointNumbers) {
    ProgettoKOLV& p = programma->progetto;
    p.NPuntiCampione = 2;
    p.XPuntoCampione[1] = 0;
    p.XPuntoCampione[2] = 10;
    p.NCombinazioni = 1;
    // The index just before the value is the point number: 100 belongs to point 1 and 200 to point
    // 2.
    p.SollPuntoComb.Imposta(1, 1, 1, 100);
    p.SollPuntoComb.Imposta(1, 1, 2, 200);
    ASSERT_TRUE(Menu("Ascissepunticampione1", [&] {
        // The new row goes in ahead of the current one, so the old first abscissa 0 moves down to
        // row 2 and row 1 is free for -5.
        G().SetCurrent(1, 1);
        Inserisci(1);
        EXPECT_EQ(G().Cell(1, 2), "0");
        Digita(G(), 1, 1, "-5");
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_EQ(p.NPuntiCampione, 3);
    EXPECT_EQ(p.XPuntoCampione[1], -5);
    EXPECT_EQ(p.XPuntoCampione[2], 0);
    EXPECT_EQ(p.XPuntoCampione[3], 10);
    // The moment given at point 1 now stands at the new first abscissa.
    EXPECT_EQ(p.SollPuntoComb.Valore(1, 1, 1), 100);
    EXPECT_EQ(p.SollPuntoComb.Valore(1, 1, 2), 200);
    // Point 3 now has abscissa 10, which had 200 while it was point 2. The forces did not move
    // with the abscissas, so it has none.
    EXPECT_EQ(p.SollPuntoComb.Valore(1, 1, 3), 0);
}

TEST_F(XSollTest, FiveThousandPointsAtMost) {
    ProgettoKOLV& p = programma->progetto;
    p.NPuntiCampione = 5000;
    // Rising abscissas equal to their row numbers keep the decreasing warning out of the way and
    // make the last cell easy to check.
    for (int k = 1; k <= 5000; ++k) p.XPuntoCampione[static_cast<std::size_t>(k)] = k;
    ASSERT_TRUE(Menu("Ascissepunticampione1", [&] {
        EXPECT_EQ(G().Cell(1, 5000), "5000");
        Inserisci(1);
        EXPECT_EQ(messaggi.bip, 1);
        // 5000 points plus header and spare row: the refused insertion beeps, adds no row and
        // shows no message.
        EXPECT_EQ(G().RowCount(), 5002);
        QTest::mouseClick(D().Button1, Qt::LeftButton);
    }));
    EXPECT_TRUE(messaggi.testi.empty());
    EXPECT_EQ(p.NPuntiCampione, 5000);
}

TEST_F(XSollTest, UntranslatedTextsShowTheirMarkedFormWithATableLoaded) {
    suite::Impostazioni().TabellaTraduzione = {"", "uno"};
    // The dialogs are built again so that they are created with the table already loaded.
    dialoghi = std::make_unique<DialoghiKOLV>(*programma, finestra.get());
    programma->progetto.NPuntiCampione = 2;
    programma->progetto.XPuntoCampione[1] = 2;
    programma->progetto.XPuntoCampione[2] = 1;
    ASSERT_TRUE(Menu("Ascissepunticampione1", [&] { QTest::mouseClick(D().Button1, Qt::LeftButton); }));
    ASSERT_EQ(messaggi.testi.size(), 1u);
    // The markers close before " (n.2)": the point number is added after the fixed sentence has
    // been looked up.
    EXPECT_EQ(messaggi.testi[0], ">0000Ascissa punto campione decrescente< (n.2)");
    suite::Impostazioni().TabellaTraduzione.clear();
}

}  // namespace
}  // namespace kolv
