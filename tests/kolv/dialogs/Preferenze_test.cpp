// The drawing preference dialogs on the offscreen platform.
#include "kolv/dialogs/Preferenze.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <iostream>
#include <memory>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"
#include "kolv/dialogs/Aggeggi.h"
#include "kolv/dialogs/DialoghiKOLV.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/Grabs.h"

namespace kolv {
namespace {

using suite::test::MessaggiRegistrati;

// Each test gets its own ProgrammaKOLV and its own set of dialogs built on it, so settings that
// one test writes through OK do not reach the next one through the programme. State held outside
// the programme, such as the decimal separator, has to be put back by the test that changes it.
class PreferenzeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: the shared settings are reset before the programme is constructed,
        // and the dialogs come last because they are built on the programme object.
        suite::test::AzzeraImpostazioni();
        programma = std::make_unique<ProgrammaKOLV>();
        CatalogoMateriali(programma->impostazioni);
        dialoghi = std::make_unique<DialoghiKOLV>(*programma, nullptr);
    }
    // Uses show(), which returns at once, and not exec(), so the test can go on to drive the
    // widgets. Pending events are processed first, so that the showing has been dealt with before
    // anything is read.
    void Apri(QDialog& d) {
        d.show();
        QApplication::processEvents();
    }
    void Foto(QWidget& w, const char* nome) { suite::test::SaveGrab(&w, "kolv", nome); }

    MessaggiRegistrati messaggi;
    // Declared before dialoghi because members are destroyed in reverse order: the dialogs, which
    // were given this object, must go first.
    std::unique_ptr<ProgrammaKOLV> programma;
    std::unique_ptr<DialoghiKOLV> dialoghi;
};

TEST_F(PreferenzeTest, DefaultsOfTheDrawingSettings) {
    const ImpostazioniKOLV& k = programma->impostazioni;
    // Slot 0 is a filler, since the grids are numbered from 1 and the same index is used on both
    // sides of the comparison.
    const GrigliaGrafico attese[4] = {{},
                                      {-100, 0, 4000, 300, 100, true},
                                      {-200, -100, 200, 300, 25, true},
                                      {-200, -200, 4000, 400, 100, true}};
    for (int v = 1; v <= 3; ++v) EXPECT_EQ(k.GriglieGrafici[static_cast<std::size_t>(v)], attese[v]) << v;
    // Colours are stored as one integer with green in the second byte and blue in the third, so
    // full green is 255 * 256 = 65280.
    EXPECT_EQ(k.ColoriKOLV.Tendons[4], 65280);  // lime
    EXPECT_EQ(k.ColoriKOLV.Fonts[8], (FontKOLV{"Arial", 0, 12, 0}));
    EXPECT_EQ(k.OpzioniMiscellanea.DecimaliAngoli, 5);
    EXPECT_EQ(k.OpzioniMiscellanea.DecimaliSpostamenti, 4);
    EXPECT_TRUE(k.OpzioniMiscellanea.AutoPreview);
}

TEST_F(PreferenzeTest, GridDialogShowsChecksAndWrites) {
    // The separator is shared state that governs both how the edits are written ("4000,00") and
    // how they are read ("2,5"). The last line of the test sets it back to a point.
    suite::ImpostaSeparatoreDecimale(',');
    TfrmGriglieKOLV& d = *dialoghi->frmGriglieKOLV;
    Apri(d);
    EXPECT_EQ(d.windowTitle(), " Parametri griglie grafici");
    // The edits run on from page to page, five for each grid, so field k of grid v is number 5 *
    // (v - 1) + k. Edit 3 is the x max of grid 1, edit 5 its step, and edit 14 = 5 * 2 + 4 the y
    // max of grid 3.
    EXPECT_EQ(d.Edit[3]->text(), "4000,00");
    EXPECT_TRUE(d.Label[1]->text().startsWith("X minima ."));
    EXPECT_FALSE(suite::Condivisi().EsitoOK);

    // A bad fifth edit: the message on it, nothing written.
    d.Edit[1]->setText("-50");
    // Edit 1 already holds a valid new value at this point. XMin still reading -100 after the
    // click shows that the fields are all checked before one of them is stored.
    d.Edit[5]->setText("x");
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Input non valido");
    EXPECT_EQ(programma->impostazioni.GriglieGrafici[1].XMin, -100);
    EXPECT_TRUE(d.isVisible());

    // The static-scheme grid switched off reaches every frame model, and only there.
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 2;
    // A copy by value, taken after the refused click and before the accepted one, so that the
    // effect of OK can be compared over the whole structure.
    const ModelliTelaioKOLV modelliPrima = programma->modelli;
    // An empty edit is accepted and read as 0, which is the step expected below. Edit 1 still
    // contains the "-50" typed before the refusal.
    d.Edit[5]->setText("");
    d.Edit[14]->setText("2,5");
    d.CheckBox[3]->setChecked(false);
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    const ImpostazioniKOLV& k = programma->impostazioni;
    EXPECT_EQ(k.GriglieGrafici[1].XMin, -50);
    EXPECT_EQ(k.GriglieGrafici[1].Step, 0);
    EXPECT_EQ(k.GriglieGrafici[3].YMax, 2.5);
    EXPECT_FALSE(k.GriglieGrafici[3].Draw);
    // The input view has a grid flag of its own, and switching off grid 3 must leave it alone.
    EXPECT_TRUE(p.OpzioniVistaInput.Griglia1);
    // The expected state is the earlier copy with just option 3 cleared, so an unwanted change to
    // another compared field fails the test too.
    ModelliTelaioKOLV atteso = modelliPrima;
    atteso.ModelloFase2.OpzioniDisegno[3] = false;
    // Phase 2 has a single model, while these four arrays are filled from slot 1 up to NPref, here
    // 2.
    for (std::size_t i = 1; i <= 2; ++i)
        for (TdatiGOLP* m : {&atteso.ModelliFase1T0[i], &atteso.ModelliGettoSoletta[i], &atteso.ModelliSollevamento[i],
                             &atteso.ModelliTrasporto[i]})
            m->OpzioniDisegno[3] = false;
    EXPECT_TRUE(programma->modelli == atteso);
    suite::ImpostaSeparatoreDecimale('.');
}

TEST_F(PreferenzeTest, ColoursDialogPanelsFontsAndTables) {
    TfrmColoriKOLV& d = *dialoghi->frmColoriKOLV;
    Apri(d);
    Foto(d, "colours");
    EXPECT_TRUE(d.Pannello[9]->isHidden());
    EXPECT_TRUE(d.Pannello[10]->isHidden());
    EXPECT_EQ(d.Pannello[11]->y() - d.Pannello[8]->y(), 24 + 72 + 72);
    // A new input background recolours the seven font samples at once.
    d.ScegliColore = [](const QColor&) { return std::optional<QColor>(QColor(0, 0, 128)); };
    // The click takes its colour from the ScegliColore function set above, so no chooser waits for
    // a user. Panel 18 lies just past the recoloured range and must stay white.
    d.PannelloClick(1);
    for (int t = 11; t <= 17; ++t) EXPECT_EQ(d.SfondoPannello(t), QColor(0, 0, 128)) << t;
    EXPECT_EQ(d.SfondoPannello(18), QColor(Qt::white));
    // Bold and italic round-trip as style byte 3.
    d.ScegliFont = [](const QFont& f) {
        // Starting from the font passed in keeps its family and size; the weight and the slant are
        // all that change.
        QFont g = f;
        g.setBold(true);
        g.setItalic(true);
        return std::optional<QFont>(g);
    };
    d.PannelloClick(12);
    // A table cell edited to blue.
    d.ScegliColore = [](const QColor&) { return std::optional<QColor>(QColor(0, 0, 255)); };
    // Cells are addressed by column and then row. The cell holds the colour as a decimal number,
    // blue being 255 * 65536 = 16711680, and column 3 ends up in Tendons[3] while Tendons[4] keeps
    // its default.
    d.CellaClick(*d.StringGrid2, 3, 1);
    EXPECT_EQ(d.StringGrid2->Cell(3, 1), "16711680");
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    const ImpostazioniKOLV& k = programma->impostazioni;
    EXPECT_EQ(k.ColoreSfondoInput, 128 << 16);
    EXPECT_EQ(k.ColoriKOLV.Fonts[3].Style, 3);
    EXPECT_EQ(k.ColoriKOLV.Tendons[3], 16711680);
    EXPECT_EQ(k.ColoriKOLV.Tendons[4], 65280);
    // After the first OK the input label font is the italic member-label font.
    EXPECT_EQ(k.ColoriKOLV.Fonts[9].Style & 2, 2);
    EXPECT_EQ(k.ColoriKOLV.Fonts[1], k.ColoriKOLV.Fonts[2]);
}

TEST_F(PreferenzeTest, MiscellaneousOptions) {
    TfrmMiscellaneaGOLP& d = *dialoghi->frmMiscellaneaGOLP;
    Apri(d);
    Foto(d, "miscellaneous");
    EXPECT_EQ(d.SpinEdit[3]->value(), 5);
    EXPECT_EQ(d.SpinEdit[1]->maximum(), 6);
    d.SpinEdit[7]->setValue(9);
    // QSpinBox clamps setValue to its range, so reading 9 back proves that this box allows more
    // than the 6 of box 1.
    EXPECT_EQ(d.SpinEdit[7]->value(), 9);
    d.CheckBox[2]->setChecked(true);
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_EQ(programma->impostazioni.OpzioniMiscellanea.DecimaliSollecitazioni, 9);
    EXPECT_TRUE(programma->impostazioni.OpzioniMiscellanea.SnapBox);
}

TEST_F(PreferenzeTest, CancelLeavesEverySettingAsItWas) {
    // Both snapshots are copies, so they stay as they are whatever the dialogs do to the
    // programme.
    const ImpostazioniKOLV prima = programma->impostazioni;
    const ModelliTelaioKOLV modelli = programma->modelli;
    TfrmGriglieKOLV& g = *dialoghi->frmGriglieKOLV;
    // The three dialogs are left in three different ways, each with an edit pending: the second
    // button here, Escape for the colours and close() for the miscellaneous options.
    Apri(g);
    g.Edit[1]->setText("7");
    g.CheckBox[3]->setChecked(false);
    QTest::mouseClick(g.Button2, Qt::LeftButton);
    TfrmColoriKOLV& c = *dialoghi->frmColoriKOLV;
    Apri(c);
    c.ScegliColore = [](const QColor&) { return std::optional<QColor>(QColor(1, 2, 3)); };
    c.PannelloClick(3);
    QTest::keyClick(&c, Qt::Key_Escape);
    TfrmMiscellaneaGOLP& m = *dialoghi->frmMiscellaneaGOLP;
    Apri(m);
    m.CheckBox[1]->setChecked(false);
    m.close();
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_TRUE(programma->impostazioni == prima);
    EXPECT_TRUE(programma->modelli == modelli);
}

TEST_F(PreferenzeTest, PictureHolderSizes) {
    const TfrmAggeggi& a = frmAggeggi();
    EXPECT_FALSE(a.isVisible());
    // Pictures 1 to 4 lie flat and those four numbers further on have the same sides swapped: 299
    // by 24 for picture 1, 24 by 299 for picture 5.
    for (int v = 1; v <= 4; ++v) {
        EXPECT_EQ(a.Immagine(v).size(), QSize(299, 24));
        EXPECT_EQ(a.Immagine(v + 4).size(), QSize(24, 299));
    }
    EXPECT_EQ(a.Immagine(9).size(), QSize(66, 66));
    for (int v = 10; v <= 12; ++v) EXPECT_EQ(a.Immagine(v).size(), QSize(66, 660));
    EXPECT_EQ(a.Immagine(13).size(), QSize(368, 4));
    EXPECT_EQ(a.Immagine(14).size(), QSize(3, 369));
    EXPECT_EQ(a.Immagine(16).size(), QSize(341, 341));
}

TEST_F(PreferenzeTest, GridDialogShowsTheThreeGridsOfTheSettings) {
    suite::ImpostaSeparatoreDecimale('.');
    // Grids of the longitudinal view, of the cross-section and of the static
    // scheme (the dialog's three pages): x min, y min, x max, y max, step, drawn.
    GrigliaGrafico griglie[4] = {{},
                                 {-120, 5, 3600, 250, 50, true},
                                 {-75.5, -40, 180, 260, 12.5, false},
                                 {-300, -150, 4200, 450, 150, true}};
    // The dialog was built in SetUp, before these values exist, so it has to load them when it is
    // shown. The fifteen numbers are all different, so a field shown in the wrong edit is noticed.
    for (int v = 1; v <= 3; ++v) programma->impostazioni.GriglieGrafici[static_cast<std::size_t>(v)] = griglie[v];
    // With one decimal, 5 must appear as "5.0" and -75.5 in full.
    programma->impostazioni.OpzioniMiscellanea.DecimaliLunghezze = 1;
    TfrmGriglieKOLV& d = *dialoghi->frmGriglieKOLV;
    Apri(d);
    ASSERT_EQ(d.PageControl1->count(), 3);
    for (int v = 1; v <= 3; ++v) {
        const GrigliaGrafico& g = griglie[v];
        EXPECT_EQ(d.CheckBox[static_cast<std::size_t>(v)]->isChecked(), g.Draw) << v;
        const double valori[5] = {g.XMin, g.YMin, g.XMax, g.YMax, g.Step};
        // For example, v = 2 and k = 4 give edit 5 * 1 + 4 + 1 = 10, the step of the second grid,
        // which must read "12.5".
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(d.Edit[static_cast<std::size_t>(5 * (v - 1) + k + 1)]->text(), QString::number(valori[k], 'f', 1))
                << "grid " << v << ", field " << k + 1;
    }
    Foto(d, "grids");
}

}  // namespace
}  // namespace kolv
