// The report chapters dialog, offscreen: the check boxes show and set the
// project's chapter choices, "Bozza" writes the report into the preview with
// its chapter tree and closes, and a report that cannot be written keeps the
// dialog open with an empty tree.
#include "wolb/results/gui/StampeWOLB.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include "foundation/GeneralProc.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/DataLocale.h"

namespace wolb {
namespace {

// Each test gets its own temporary project folder, message recorder, two-node project and preview
// window. The tests build the dialog over these, click Button1 and read the outcome from the
// project's chapter flags, the preview and the recorded messages.
class Stampe : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        ProgettoPiastra& p = programma.progetto;
        p.NumNodi = 2;
        // Nodes count from 1, so entry 0 is filler and two nodes need three entries: node 1 at (0,
        // 0), node 2 at (100, 0).
        p.NodoX = {0, 0, 100};
        p.NodoY = {0, 0, 0};
        p.NumCondizioni = 1;
        p.NomiCondizioni[1] = "Permanenti";
        p.CapitoliRelazione.fill(true);
        // The closing slash is needed because the report's file name is appended directly to this
        // folder.
        programma.opzioni.CartellaProgetto = cartella.Percorso().string() + "/";
        bozza = new suite::TfrmBozza(suite::TestiBozzaWolb);
    }
    // A QPointer does not own its window, so it is deleted here; if the window is already gone the
    // pointer is null and the delete does nothing.
    void TearDown() override { delete bozza.data(); }

    suite::test::CartellaTemporanea cartella;
    suite::test::MessaggiRegistrati box;
    ProgrammaWOLB programma;
    RisultatiVOMA risultati;
    QPointer<suite::TfrmBozza> bozza;
};

TEST_F(Stampe, ShowsTheChoicesAndWritesTheChosenChaptersIntoThePreview) {
    // Chapters count from 1 and check boxes from 0, so chapter 2 is CheckBox[1].
    programma.progetto.CapitoliRelazione[2] = false;
    TfrmStampeWOLB frm(programma, risultati, bozza);
    EXPECT_EQ(frm.windowTitle(), " Stampe");
    EXPECT_EQ(frm.Button1->text(), "Bozza");
    EXPECT_EQ(frm.CheckBox[0]->text(), "Dati generali");
    EXPECT_EQ(frm.CheckBox[7]->text(), "Sollecitazioni principali mediate nei nodi");
    EXPECT_EQ(frm.CheckBox[3]->geometry().topLeft(), QPoint(8, 76));
    frm.show();
    EXPECT_TRUE(frm.CheckBox[0]->isChecked());
    EXPECT_FALSE(frm.CheckBox[1]->isChecked());

    // The user drops the general data and asks for the geometry.
    frm.CheckBox[0]->click();
    frm.CheckBox[1]->click();
    QTest::mouseClick(frm.Button1, Qt::LeftButton);

    EXPECT_FALSE(programma.progetto.CapitoliRelazione[1]);
    EXPECT_TRUE(programma.progetto.CapitoliRelazione[2]);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.result(), QDialog::Accepted);
    EXPECT_TRUE(bozza->isVisible());
    EXPECT_TRUE(std::filesystem::exists(cartella.Percorso() / "REL1WLB.RTF"));
    // Numbers run over the chosen chapters only: with the general data dropped, the geometry
    // becomes 1. Stopping here also keeps the lines below from dereferencing a missing item.
    ASSERT_GE(bozza->TreeView1->topLevelItemCount(), 3);
    EXPECT_EQ(bozza->TreeView1->topLevelItem(0)->text(0), "1 Geometria modello");
    EXPECT_EQ(bozza->TreeView1->topLevelItem(1)->text(0), "2 Condizioni di carico");
    EXPECT_EQ(bozza->TreeView1->topLevelItem(1)->child(0)->text(0), "2.1 Condizione 1 - Permanenti");
    const QString testo = bozza->RichEdit1->toPlainText();
    EXPECT_TRUE(testo.contains("Coordinate nodi")) << testo.toStdString();
    // The X of node 2 from SetUp, written with two decimals.
    EXPECT_TRUE(testo.contains("100.00"));
    EXPECT_TRUE(box.testi.empty());
}

TEST_F(Stampe, ThePrintDateIsWrittenAsTheDesktopWritesDates) {
    for (const suite::test::DataLocale& d : suite::test::DateLocali) {
        SCOPED_TRACE(d.what);
        // Declared before the dialog, so it outlives the dialog within each pass.
        const suite::test::LocalePredefinito locale(d.locale);
        TfrmStampeWOLB frm(programma, risultati, bozza);
        frm.show();
        QTest::mouseClick(frm.Button1, Qt::LeftButton);
        const QString testo = bozza->RichEdit1->toPlainText();
        // The space after the date makes it match to its end: an expected year 20 would not pass
        // for 2020.
        EXPECT_TRUE(testo.contains("Data di stampa:  " + d.Oggi() + " ")) << testo.left(600).toStdString();
    }
}

TEST_F(Stampe, AReportThatCannotBeWrittenKeepsTheDialogOpenAndTheTreeEmpty) {
    // Without an old chapter in the tree, the final count of 0 would hold even if nothing had been
    // cleared.
    suite::ReportChapters vecchi;
    vecchi.Add(-1, "1 Vecchio capitolo");
    bozza->ShowChapters(vecchi);
    // Nothing creates this subfolder, so the report file cannot be opened for writing.
    programma.opzioni.CartellaProgetto = cartella.Percorso().string() + "/manca/";
    TfrmStampeWOLB frm(programma, risultati, bozza);
    frm.show();
    QTest::mouseClick(frm.Button1, Qt::LeftButton);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(bozza->isVisible());
    EXPECT_EQ(bozza->TreeView1->topLevelItemCount(), 0);
    ASSERT_EQ(box.testi.size(), 1u);
    EXPECT_EQ(box.testi[0], "Impossibile scrivere il file " + programma.opzioni.CartellaProgetto + "REL1WLB.RTF");
}

}  // namespace
}  // namespace wolb
