// The free combinations dialog, offscreen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/core/CombinazioniSL.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/gui/CombTA.h"
#include "dialoghi_helpers.h"

namespace wolb {
namespace {

using Registro = suite::test::RegistroMessaggi;

class CombTA : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        ImpostaElenchiNomi(*programma);
        AzzeraDatiPiastra(*programma);
        p.NumCondizioni = 2;
        p.NomiCondizioni[2] = "Neve";
        p.CombinazioniTA.Num = 5;
        for (int i = 1; i <= 5; ++i) {
            p.CombinazioniTA.Nomi[i] = "C" + std::to_string(i);
            p.CombinazioniTA.Coefficienti[i][1] = i;
            p.CombinazioniTA.Coefficienti[i][2] = 0.5;
        }
        // References: condition 1, combinations 2, 4 and 5 (cases 4, 6, 7).
        p.ElencoRifCasi.Num = 4;
        const int casi[] = {1, 4, 6, 7};
        for (int e = 1; e <= 4; ++e) p.ElencoRifCasi.Voci[e].Interi[ColonnaCasoRif] = casi[e - 1];
    }
    std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    ProgettoPiastra& p = programma->progetto;
    Registro messaggi;
};

TEST_F(CombTA, FewerCombinationsRemoveOnlyTheirReferencesAndEmptyNamesAreNumbered) {
    ApplicaCombinazioniTA(*programma, {"A", "B", ""}, {{1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(p.CombinazioniTA.Num, 3);
    EXPECT_EQ(p.CombinazioniTA.Nomi[3], "Combinazione 3");
    EXPECT_EQ(p.CombinazioniTA.Coefficienti[2][2], 4);
    ASSERT_EQ(p.ElencoRifCasi.Num, 2);
    EXPECT_EQ(p.ElencoRifCasi.Voci[1].Interi[ColonnaCasoRif], 1);
    EXPECT_EQ(p.ElencoRifCasi.Voci[2].Interi[ColonnaCasoRif], 4);
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
}

TEST_F(CombTA, TheDialogShowsEditsAndChecksTheGrid) {
    TfrmCombTA d(*programma);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    EXPECT_EQ(g.RowCount(), 7);
    EXPECT_EQ(g.ColWidth(2), 120);   // 240 / 2 conditions
    EXPECT_EQ(g.Cell(2, 3), QStringLiteral("3"));
    EXPECT_FALSE(OperazioneRiuscita());
    // A bad coefficient keeps the dialog open on its cell.
    g.SetCell(3, 2, QStringLiteral("x"));
    d.Button1->click();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Input non valido");
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_FALSE(OperazioneRiuscita());
    g.SetCell(3, 2, QStringLiteral(""));
    g.SetCell(1, 1, QStringLiteral(""));
    d.Button1->click();
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(p.CombinazioniTA.Nomi[1], "Combinazione 1");
    EXPECT_EQ(p.CombinazioniTA.Coefficienti[2][2], 0.0);
}

TEST_F(CombTA, TheSpareRowTakesNoInputAndTheDialogShowsOnlyWhatIsStored) {
    p.CombinazioniTA.Num = 0;
    p.ElencoRifCasi.Num = 0;
    TfrmCombTA d(*programma);
    d.show();
    d.activateWindow();
    suite::StringGrid& g = *d.StringGrid1;
    ASSERT_EQ(g.RowCount(), 2);  // the title row and the spare row alone
    const auto editorAperto = [&g] {
        for (QLineEdit* e : g.viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) return true;
        return false;
    };
    // Clicks and keys on the spare row open no editor and leave it empty.
    for (int c : {1, 2}) {
        test::CliccaCella(g, c, 1);
        QTest::keyClicks(&g, c == 1 ? "C1" : "1e30");
        EXPECT_FALSE(editorAperto()) << c;
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(0, c - 1)).center());
        EXPECT_FALSE(editorAperto()) << c;
        EXPECT_EQ(g.Cell(c, 1), QString()) << c;
    }
    d.Button1->click();
    EXPECT_EQ(p.CombinazioniTA.Num, 0);
    EXPECT_TRUE(messaggi.testi.empty());

    // A row inserted and typed into, then cancelled: shown again, the dialog
    // holds what is stored, nothing of what was typed.
    p.CombinazioniTA.Num = 1;
    p.CombinazioniTA.Nomi[1] = "G";
    p.CombinazioniTA.Coefficienti[1][1] = 1.3;
    p.CombinazioniTA.Coefficienti[1][2] = 1.5;
    d.show();
    ASSERT_EQ(g.RowCount(), 3);
    test::CliccaCella(g, 1, 2);
    d.Button3->click();
    ASSERT_EQ(g.RowCount(), 4);
    test::CliccaCella(g, 2, 2);
    QTest::keyClicks(&g, "x");
    for (QLineEdit* e : g.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(g.Cell(2, 2), QStringLiteral("x"));
    d.Button2->click();
    d.show();
    ASSERT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.Cell(1, 1), QStringLiteral("G"));
    EXPECT_EQ(g.Cell(2, 1), QStringLiteral("1.3"));
    for (int c = 1; c < g.ColCount(); ++c) EXPECT_EQ(g.Cell(c, 2), QString()) << c;
    // The same from a larger grid: with two rows typed in and one combination
    // stored, the rows beyond it come back empty.
    d.Button3->click();
    d.Button3->click();
    for (int r = 1; r <= 3; ++r) g.SetCell(1, r, QStringLiteral("typed"));
    d.Button2->click();
    p.CombinazioniTA.Num = 0;
    d.show();
    ASSERT_EQ(g.RowCount(), 2);
    for (int c = 1; c < g.ColCount(); ++c) EXPECT_EQ(g.Cell(c, 1), QString()) << c;
    // A coefficient that is not a number on a stored row is refused.
    d.Button2->click();
    p.CombinazioniTA.Num = 1;
    d.show();
    g.SetCell(3, 1, QStringLiteral("abc"));
    d.Button1->click();
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
    EXPECT_TRUE(d.isVisible());
}

// Whether every column of the grid can be brought into its viewport: all of
// them at once, or the last one at the end of the sideways scroll.
void OgniColonnaRaggiungibile(suite::StringGrid& g, bool tutteInsieme) {
    const int ultima = g.ColCount() - 1;
    const auto destra = [&g](int c) { return g.columnViewportPosition(c - 1) + g.ColWidth(c); };
    if (tutteInsieme) {
        EXPECT_EQ(g.horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(destra(ultima), g.viewport()->width());
        return;
    }
    ASSERT_TRUE(g.horizontalScrollBar()->isVisible());
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    EXPECT_LE(destra(ultima), g.viewport()->width());
    EXPECT_GE(g.columnViewportPosition(ultima - 1), 0);
}

TEST_F(CombTA, EveryConditionsColumnIsInReachAndTheFormStaysOnTheScreen) {
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    for (const int n : {1, 2, 4, MaxCondizioni}) {
        SCOPED_TRACE(n);
        p.NumCondizioni = n;
        for (int j = 1; j <= n; ++j) p.NomiCondizioni[j] = "Condizione di carico " + std::to_string(j);
        TfrmCombTA d(*programma);
        d.move(schermo.topLeft());
        d.show();
        QTest::qWait(1);
        suite::StringGrid& g = *d.StringGrid1;
        // The description and every condition's column: side by side when
        // the screen holds them (40 + 120 + 4 x 70 does), else in the scroll.
        int larghezza = g.BorderWidth() + suite::LarghezzaScrollBar(g);
        for (int c = 0; c < g.ColCount(); ++c) larghezza += g.ColWidth(c);
        OgniColonnaRaggiungibile(g, larghezza <= 0.9 * schermo.width());
        EXPECT_LE(d.frameGeometry().width(), schermo.width());
        EXPECT_LE(d.frameGeometry().height() + 30, 800);
        // The rows shown: the title row, the combinations and the spare row.
        EXPECT_GE(g.viewport()->height(), 4 * g.RowHeight(1));
    }
}

TEST_F(CombTA, ColumnWidthsFollowTheConditionsAndTheTableStopsAt200) {
    p.NumCondizioni = 1;
    {
        TfrmCombTA d(*programma);
        d.show();
        EXPECT_EQ(d.StringGrid1->ColWidth(2), 240);
    }
    p.NumCondizioni = 10;
    p.CombinazioniTA.Num = 200;
    TfrmCombTA d(*programma);
    d.show();
    EXPECT_EQ(d.StringGrid1->ColWidth(5), 70);
    d.StringGrid1->SetCurrent(1, 1);
    d.Button3->click();
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(d.StringGrid1->RowCount(), 202);
}

}  // namespace
}  // namespace wolb
