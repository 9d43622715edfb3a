// The limit-state combinations dialog, offscreen; the wait between generated rows is the test's.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QPushButton>
#include <QScrollBar>
#include <chrono>
#include <vector>
#include <QTabWidget>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "tests/support/RegistroMessaggi.h"
#include "foundation/Numeri.h"
#include "wolb/core/CombinazioniSL.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/gui/CombSL.h"

namespace wolb {
namespace {

using Registro = suite::test::RegistroMessaggi;

// Drives the limit-state combinations dialog through its widgets, then checks what the project
// holds. SetUp prepares two conditions with kinds 1 and 3 switched on, and a test alters that data
// before the dialog is shown or reloaded, since the grids are filled from it then. Kinds count
// from 1 and tabs from 0, so Griglie[3] lies on tab 2. Rows typed or generated stay in the grids
// until OK (Button1) reads them into p.CombinazioniSL. The generating tests put their own function
// in AttendiFino, so no real time passes between rows.
class CombSL : public ::testing::Test {
protected:
    void SetUp() override {
        suite::ConfigurazioneDefault();
        ImpostaElenchiNomi(*programma);
        AzzeraDatiPiastra(*programma);
        p.StatiLimiteAttivi.fill(false);
        p.StatiLimiteAttivi[FlagTipo[1]] = true;
        p.StatiLimiteAttivi[FlagTipo[3]] = true;
        p.NumCondizioni = 2;
        p.CategoriaCondizione[1] = 0;
        p.CategoriaCondizione[2] = 6;
        p.CategorieAzioni.Num = 1;
        p.CategorieAzioni.Psi0[1] = 0.7;
        p.CombinazioniSL.Num[2] = 1;   // a kind switched off keeps its rows
        p.CombinazioniSL.Coefficienti[2][1][1] = 9;
    }
    std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    // Refers into programma, so it must be declared after it: members are initialised in
    // declaration order.
    ProgettoPiastra& p = programma->progetto;
    Registro messaggi;
};

TEST_F(CombSL, OnlyTheKindsSwitchedOnShowAndOkStoresOnlyThem) {
    TfrmCombSL d(*programma);
    d.show();
    int visibili = 0;
    // isTabVisible gives a bool, so the sum counts the visible tabs among the eight.
    for (int k = 0; k < 8; ++k) visibili += d.PageControl1->isTabVisible(k);
    EXPECT_EQ(visibili, 2);
    EXPECT_TRUE(d.PageControl1->isTabVisible(0));
    EXPECT_TRUE(d.PageControl1->isTabVisible(2));
    suite::StringGrid& g = *d.Griglie[3];
    // Three rows are the title row, one combination and the spare last row, so OK must store a
    // count of 1.
    g.SetRowCount(3);
    g.SetCell(1, 1, QStringLiteral("1"));
    g.SetCell(2, 1, QStringLiteral("0.5"));
    d.Button1->click();
    EXPECT_TRUE(OperazioneRiuscita());
    EXPECT_EQ(p.CombinazioniSL.Num[3], 1);
    EXPECT_EQ(p.CombinazioniSL.Coefficienti[3][1][2], 0.5);
    // Kind 1 is on but its grid was left empty, so it stores none; kind 2 is off and keeps its row
    // and its 9.
    EXPECT_EQ(p.CombinazioniSL.Num[1], 0);
    EXPECT_EQ(p.CombinazioniSL.Num[2], 1);
    EXPECT_EQ(p.CombinazioniSL.Coefficienti[2][1][1], 9);
}

TEST_F(CombSL, TheAdvanceSwitchShowsTheSettingAndAClickOrF4TogglesIt) {
    programma->opzioni.AvanzamentoAutomatico = false;
    TfrmCombSL d(*programma);
    d.show();
    ASSERT_TRUE(d.ImageOV->isVisible());
    EXPECT_EQ(d.ImageOV->toolTip(), QStringLiteral("Avanzamento automatico cursore (F4)"));
    const QString spento = d.ImageOV->text();
    QTest::mouseClick(d.ImageOV, Qt::LeftButton);
    EXPECT_TRUE(programma->opzioni.AvanzamentoAutomatico);
    const QString acceso = d.ImageOV->text();
    EXPECT_NE(acceso, spento);
    // F4 in a grid and on the form toggle it the same way.
    d.Griglie[1]->setFocus();
    // The option changes in programma at once, without OK: this second toggle turns it off and the
    // third, on the form, turns it on again.
    QTest::keyClick(d.Griglie[1], Qt::Key_F4);
    EXPECT_FALSE(programma->opzioni.AvanzamentoAutomatico);
    EXPECT_EQ(d.ImageOV->text(), spento);
    QTest::keyClick(&d, Qt::Key_F4);
    EXPECT_TRUE(programma->opzioni.AvanzamentoAutomatico);
    EXPECT_EQ(d.ImageOV->text(), acceso);
}

TEST_F(CombSL, GeneratedRowsAppearOneByOneInsideTheHandlerAndCancelStoresNothing) {
    TfrmCombSL d(*programma);
    d.show();
    d.PageControl1->setCurrentIndex(0);
    suite::StringGrid& g = *d.Griglie[1];
    // Each wait sees one more row, and waits until i x 43.2 ms after the generation.
    std::vector<int> righe;
    std::vector<std::chrono::steady_clock::time_point> fini;
    d.AttendiFino = [&](std::chrono::steady_clock::time_point fine) {
        // The title row and the spare row are taken off, so the first wait must see 1 combination
        // and the second 2.
        righe.push_back(g.RowCount() - 2);
        fini.push_back(fine);
    };
    d.Button5->click();
    EXPECT_FALSE(OperazioneRiuscita());
    TabellaCombinazioni attese{};
    int n = 0;
    // The same generator called directly gives the expected table, with its count and rows kept in
    // local variables.
    GeneraCombinazioniSL(*programma, 1, n, attese);
    ASSERT_GT(n, 1);
    ASSERT_EQ(static_cast<int>(righe.size()), n);
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(righe[std::size_t(i - 1)], i);
        const auto passo = fini[std::size_t(i - 1)] - fini[0];
        // Measured from the first wait, because the start of the generation is not known here: the
        // third wait must end 2 x 43200 = 86400 microseconds after the first.
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(passo).count(), 43200 * (i - 1));
    }
    // When the click returns the whole table is there.
    EXPECT_EQ(g.RowCount(), n + 2);
    EXPECT_EQ(g.Cell(2, n), QString::fromStdString(suite::FormatoGenerale(attese[n][2])));
    // Cancel leaves the stored count at 0 although the grid holds n rows.
    d.Button2->click();
    EXPECT_EQ(p.CombinazioniSL.Num[1], 0);
}

TEST_F(CombSL, OkAndAnotherGenerateClickedDuringAFillActOnTheWholeTable) {
    TfrmCombSL d(*programma);
    d.show();
    d.PageControl1->setCurrentIndex(0);
    TabellaCombinazioni attese1{}, attese3{};
    int n1 = 0, n3 = 0;
    GeneraCombinazioniSL(*programma, 1, n1, attese1);
    GeneraCombinazioniSL(*programma, 3, n3, attese3);
    ASSERT_GT(n1, 1);
    ASSERT_GT(n3, 1);
    // Clicks the user makes while the rows appear wait in the queue: another
    // tab's Genera, then OK.
    bool cliccato = false;
    d.AttendiFino = [&](std::chrono::steady_clock::time_point) {
        // The flag lets only the first wait queue the clicks; without it the later rows would post
        // them again.
        if (cliccato) return;
        cliccato = true;
        QMetaObject::invokeMethod(&d, [&d] {
            d.PageControl1->setCurrentIndex(2);
            d.Button5->click();
        }, Qt::QueuedConnection);
        // Posted after the lambda on the same thread, so it is delivered second, once the other
        // tab's fill has returned.
        QMetaObject::invokeMethod(d.Button1, &QPushButton::click, Qt::QueuedConnection);
    };
    d.Button5->click();
    // The replaced wait handles no events, so the first table is complete before either queued
    // click runs; processEvents then delivers both.
    EXPECT_EQ(d.Griglie[1]->RowCount(), n1 + 2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(OperazioneRiuscita());
    ASSERT_EQ(p.CombinazioniSL.Num[1], n1);
    ASSERT_EQ(p.CombinazioniSL.Num[3], n3);
    // The last row is compared because a fill cut short would lack it.
    for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(p.CombinazioniSL.Coefficienti[1][n1][j], attese1[n1][j]);
        EXPECT_EQ(p.CombinazioniSL.Coefficienti[3][n3][j], attese3[n3][j]);
    }
}

// With the 48 conditions a project may hold the form fits the screen and
// its grid scrolls sideways to the last condition.
TEST_F(CombSL, FortyEightConditionsFitTheScreenAndTheLastColumnIsInReach) {
    p.NumCondizioni = MaxCondizioni;
    for (int j = 1; j <= MaxCondizioni; ++j) p.NomiCondizioni[j] = "Condizione di carico " + std::to_string(j);
    p.CombinazioniSL.Num[1] = 6;
    TfrmCombSL d(*programma);
    d.show();
    // Lets the event loop run so that the layout and the scroll bar are settled before they are
    // measured.
    QTest::qWait(1);
    EXPECT_LE(d.frameGeometry().width(), 1280);
    EXPECT_LE(d.frameGeometry().height() + 30, 800);
    suite::StringGrid& g = *d.Griglie[1];
    ASSERT_TRUE(g.horizontalScrollBar()->isVisible());
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    // The view's columns leave out the title column, so condition 48 is view column 47 but grid
    // column 48. Its left edge plus its width must not pass the viewport.
    EXPECT_LE(g.columnViewportPosition(MaxCondizioni - 1) + g.ColWidth(MaxCondizioni), g.viewport()->width());
}

TEST_F(CombSL, TheCountShowsFromTenRowsAndABadCellIsRefused) {
    p.CombinazioniSL.Num[1] = 12;
    TfrmCombSL d(*programma);
    d.show();
    EXPECT_EQ(d.Griglie[1]->Cell(0, 0), QStringLiteral("comb. (12)"));
    p.CombinazioniSL.Num[3] = 9;
    // The count changed after the dialog opened, so the grids are loaded again; 9 is one short of
    // the ten rows that bring the number into the title.
    d.FormShow();
    EXPECT_EQ(d.Griglie[3]->Cell(0, 0), QStringLiteral("comb."));
    d.Griglie[3]->SetCell(1, 4, QStringLiteral("abc"));
    d.Button1->click();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Input non valido");
    // The tab of kind 3 comes to the front, so the refused cell is in sight.
    EXPECT_EQ(d.PageControl1->currentIndex(), 2);
    EXPECT_FALSE(OperazioneRiuscita());
}

}  // namespace
}  // namespace wolb
