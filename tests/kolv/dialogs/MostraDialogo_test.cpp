// The data dialogs opened from the main window's menu: a confirmed dialog runs
// the refresh and marks the project unsaved, a cancelled one runs nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "foundation/GeneralProc.h"
#include "kolv/dialogs/DialoghiKOLV.h"
#include "kolv/dialogs/GeomPref.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/project/KOLVProcFileKQV.h"
#include "kolv/project/KOLVProcImporta.h"
#include "kolv/project/gui/Importa.h"
#include "tests/kolv/dialogs/finestra_dialoghi.h"

namespace kolv {
namespace {

// The common path of a menu command is followed with the beam geometry dialog, which is opened,
// changed and then closed in different ways while the fixture counts recalculations. The import
// tests write a second project to a temporary folder, import one kind of data from it through the
// modal import window, and check that the main window has already brought its derived data up to
// date. SetUp gives the project a single beam with one stretch from 0 to 10, enough for the menu
// command and the checks at OK.
class MostraDialogoTest : public test::FinestraDialoghi {
protected:
    void SetUp() override {
        FinestraDialoghi::SetUp();
        programma->progetto.NPref = 1;
        programma->progetto.NTrattiPref[1] = 1;
        programma->progetto.XTrattoPref[1][1] = {0, 10};
        Pronto();
    }
    // Declaring this name hides the base template, hence the qualified call in the body.
    void Comando(const char* voce, const std::function<void(TfrmGeomPref&)>& azione) {
        FinestraDialoghi::Comando<TfrmGeomPref>(voce, *dialoghi->frmGeomPref, azione);
    }
};

// The cancel button, the Esc key and the window's close button must be equivalent. A name is typed
// beforehand, so a close that stored the edits would show up in the project.
TEST_F(MostraDialogoTest, CancelEscAndCloseRunNoRefresh) {
    const std::function<void(TfrmGeomPref&)> chiusure[3] = {
        [](TfrmGeomPref& d) { QTest::mouseClick(d.Button2, Qt::LeftButton); },
        [](TfrmGeomPref& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](TfrmGeomPref& d) { d.close(); },
    };
    // The same dialog object is shown three times and the counter is not reset, so it has to be 0
    // after the third round as well.
    for (const auto& chiudi : chiusure) {
        Comando("Prefabbricati1", [&](TfrmGeomPref& d) {
            d.Edit1->setText("cambiato");
            chiudi(d);
        });
        EXPECT_EQ(ricalcoli, 0);
        EXPECT_TRUE(programma->stato.DatiSalvati);
        EXPECT_EQ(programma->progetto.NomePref[1], "");
    }
}

TEST_F(MostraDialogoTest, ConfirmedGeometryRecalculatesAndMarksUnsaved) {
    Comando("Prefabbricati1", [](TfrmGeomPref& d) {
        d.Edit1->setText("nuova");
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    EXPECT_EQ(programma->progetto.NomePref[1], "nuova");
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);
    // The supports check derived the beam's length.
    EXPECT_EQ(programma->progetto.LunghezzaPref[1], 10);
}

TEST_F(MostraDialogoTest, ImportedStrandsAreLaidOutAgainInTheCurrentBeam) {
    suite::test::CartellaTemporanea cartella;
    // One level of 4 holes; the other project's 2 strands sit in the two
    // holes on the left.
    ProgettoKOLV& p = programma->progetto;
    p.MascheraTrefoliPref[1].NLivelliMaschera = 1;
    p.MascheraTrefoliPref[1].NForiLivello[1] = 4;
    p.XInizioPref[1] = 0;
    p.LunghezzaPref[1] = 10;
    p.AscissaSezioneTrasversale = 5;
    // Copied after the beam and its hole mask are set, so the two projects agree on the geometry
    // and differ in the strands alone.
    auto altro = std::make_unique<ProgrammaKOLV>(*programma);
    altro->progetto.NGruppiTrefoli[1] = 1;
    altro->progetto.LivelliTrefoli[1].Gruppi[1][1].Strands = 2;
    // Cleared first so that exactly holes 1 and 2 are taken, an arrangement that is deliberately
    // not symmetric.
    altro->progetto.LivelliTrefoli[1].Occupazione[1] = {};
    altro->progetto.LivelliTrefoli[1].Occupazione[1][1] = 1;
    altro->progetto.LivelliTrefoli[1].Occupazione[1][2] = 1;
    ASSERT_TRUE(ScriviProgettoKQV(*altro, "altro.KQV"));
    p.FileImportazione = "altro.KQV";
    // With the other choices off, whatever changes in the current project comes from the strands.
    p.ScelteImportazione.fill(false);
    p.ScelteImportazione[ImpTrefoli] = true;
    Pronto();

    bool aperto = false;
    // The callback runs while the import window is up. It looks the window up as the active modal
    // one, and the cast gives null if something else was opened.
    ASSERT_TRUE(Menu("Importa1", [&aperto] {
        auto* d = qobject_cast<TfrmImportaKOLV*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        aperto = true;
        // Button2 confirms in this window, whereas in the geometry dialog it cancels.
        QTest::mouseClick(d->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    }));
    EXPECT_TRUE(aperto);
    // The strands came, and the window laid them out again: symmetric about
    // the middle of the level, both placed.
    EXPECT_EQ(p.NGruppiTrefoli[1], 1);
    const auto& fori = p.LivelliTrefoli[1].Occupazione[1];
    int posti = 0;
    for (int h = 1; h <= 4; ++h) {
        // Hole h is compared with its mirror image, 1 with 4 and 2 with 3. Strands left as
        // imported would fail at once, with hole 1 taken and hole 4 free.
        EXPECT_EQ(fori[h], fori[5 - h]) << h;
        posti += fori[h] == 1;
    }
    // Symmetry alone would also hold for an empty level, so the strands are counted.
    EXPECT_EQ(posti, 2);
}

// Bars imported into the beam are in the cross-section as soon as the import
// is confirmed.
TEST_F(MostraDialogoTest, ImportedBarsAreInTheCrossSectionAtOnce) {
    suite::test::CartellaTemporanea cartella;
    ProgettoKOLV& p = programma->progetto;
    p.XInizioPref[1] = 0;
    p.LunghezzaPref[1] = 10;
    p.AscissaSezioneTrasversale = 5;
    p.NBarreLongPref[1] = 0;
    auto altro = std::make_unique<ProgrammaKOLV>(*programma);
    // The bar runs from 1 to 9 and the section is cut at 5, so the cut meets it.
    BarraLongitudinale& barra = altro->progetto.BarraLongPref[1][1];
    barra.StartRef = barra.EndRef = 1;
    barra.StartDistance = 1;
    barra.EndDistance = 9;
    barra.Count = 2;
    barra.Diameter = 16;
    altro->progetto.NBarreLongPref[1] = 1;
    // The file is written under the same relative name that the import reads below.
    ASSERT_TRUE(ScriviProgettoKQV(*altro, "altro.KQV"));
    p.FileImportazione = "altro.KQV";
    p.ScelteImportazione.fill(false);
    p.ScelteImportazione[ImpArmaturePref] = true;
    Pronto();
    // The section view has to be showing before the import, because the test is about a view
    // already on screen.
    finestra->ComponiVisteSezione(false, true);
    ASSERT_TRUE(finestra->PaintBox2->isVisible());
    // The bars at the supports are the current beam's own.
    const int prima = finestra->VisteSezione().Sezione.NBarreSezione;

    ASSERT_TRUE(Menu("Importa1", [] {
        auto* d = qobject_cast<TfrmImportaKOLV*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        QTest::mouseClick(d->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    }));
    ASSERT_EQ(p.NBarreLongPref[1], 1);
    // The increase is one although the bar has a Count of 2: an entry stands for the group, not
    // for the single bar.
    EXPECT_EQ(finestra->VisteSezione().Sezione.NBarreSezione, prima + 1);
}

}  // namespace
}  // namespace kolv
