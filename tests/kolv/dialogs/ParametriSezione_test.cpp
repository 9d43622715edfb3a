// The shear and torsion data dialog and the interface check dialog, opened
// from the main window's menu: typing, OK, Cancel and the archive re-read.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "foundation/Initiera.h"
#include "kolv/dialogs/DatiInterfaccia.h"
#include "kolv/dialogs/DatiKOLV1.h"
#include "sections/ZurivovStato.h"
#include "tests/kolv/dialogs/finestra_dialoghi.h"

namespace kolv {
namespace {

// Two dialogs are exercised on a project with three beams and one cast part. The shear and torsion
// dialog builds one page per beam when shown, checks its pages at OK before storing anything, and
// can re-read a beam's values from the section editor. SetUp replaces that editor with a function
// that records the state it was given and returns fixed dimensions, so no editor window opens. The
// interface dialog shares the fixture, and its test follows factors from the surface list to the
// project.
class ParametriSezioneTest : public test::FinestraDialoghi {
protected:
    void SetUp() override {
        FinestraDialoghi::SetUp();
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 3;
        p.NomePref[1] = "A";
        p.NomePref[2] = "B";
        for (int b = 1; b <= 3; ++b) {
            p.NTrattiPref[b] = 1;
            p.XTrattoPref[b][1] = {0, 10};
            // Beam and position can be read off the number: 203 is the third value of beam 2.
            for (int i = 1; i <= 10; ++i) p.MascheraTrefoliPref[b].DatiMaschera[i] = 100 * b + i;
        }
        p.NGetti = 1;
        p.NTrattiGetto[1] = 1;
        // The archived section of beam 2, which the re-read has to hand to the editor.
        p.SezioneArchivio[2] = {11, "TIPO B", {}};
        Pronto();
        d = dialoghi->frmDatiKOLV1.get();
        // Stands in for the section editor: it keeps a copy of the request in ricevuto, fills the
        // active section from archivio and answers with editoreOk, which a test sets to false to
        // play a cancelled editor.
        d->EditoreSezioni = [this](sections::SectionEditorState& s) {
            ricevuto = s;
            // The mask data count from 1 and the array from 0.
            for (int i = 1; i <= 10; ++i) s.SezioneAttiva.DatiSezione.DatiMaschera[static_cast<std::size_t>(i)] = archivio[i - 1];
            return editoreOk;
        };
    }
    // Beams count from 1 and edits from 0, so edit (2, 2) belongs to DatiMaschera[3] of beam 2.
    QLineEdit& Edit(int b, int i) { return *d->Edit[static_cast<std::size_t>(b)][static_cast<std::size_t>(i)]; }

    TfrmDatiKOLV1* d = nullptr;
    sections::SectionEditorState ricevuto;
    // Two groups of five: an area, a length, a number of webs and two more lengths, in
    // centimetres.
    double archivio[10] = {1500, 20, 2, 10, 200, 1600, 30, 2, 12, 250};
    bool editoreOk = true;
};

TEST_F(ParametriSezioneTest, PagesPerBeamAndConfirmedValuesStored) {
    Comando<TfrmDatiKOLV1>("ParamTaglioTorsione1", *d, [](TfrmDatiKOLV1& f) {
        ASSERT_EQ(f.PageControl1->count(), 3);
        EXPECT_EQ(f.PageControl1->tabText(0), "A");
        // Beam 3 was given no name in SetUp, so its tab falls back to the number.
        EXPECT_EQ(f.PageControl1->tabText(2), "Trave 3");
        EXPECT_EQ(f.Edit[2][0]->text(), "201");  // Ak of the span section
        EXPECT_EQ(f.Edit[2][9]->text(), "210");
        f.Edit[2][2]->setText("3");
        f.Edit[3][5]->setText("");
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    const ProgettoKOLV& p = programma->progetto;
    EXPECT_EQ(p.MascheraTrefoliPref[2].DatiMaschera[3], 3);
    EXPECT_EQ(p.MascheraTrefoliPref[3].DatiMaschera[6], 0);  // an empty edit reads 0
    // An untouched page is written back with the value it had.
    EXPECT_EQ(p.MascheraTrefoliPref[1].DatiMaschera[1], 101);
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(ricalcoli, 1);
    EXPECT_FALSE(programma->stato.DatiSalvati);
}

// The pages are made at each showing, on a dialog already on screen: the
// first beam's edits show, with one beam as with three.
TEST_F(ParametriSezioneTest, EveryPageShowsItsEdits) {
    for (const int travi : {1, 3}) {
        programma->progetto.NPref = travi;
        Comando<TfrmDatiKOLV1>("ParamTaglioTorsione1", *d, [&](TfrmDatiKOLV1& f) {
            ASSERT_EQ(f.PageControl1->count(), travi);
            // Goes from the last page back to the first, so the first beam's page is also tested
            // after a change of page. isVisible needs the page itself to be in front, which is why
            // it is selected first.
            for (int b = travi; b >= 1; --b) {
                f.PageControl1->setCurrentIndex(b - 1);
                for (int i = 0; i < 10; ++i) EXPECT_TRUE(Edit(b, i).isVisible()) << travi << " beams, page " << b;
            }
            f.reject();
        });
    }
}

// A valid 7 on the first page goes with bad text on the third. The 7 must not be stored, which
// holds because the pages are checked before the first value is written.
TEST_F(ParametriSezioneTest, BadValueOnTheThirdPageStoresNothing) {
    const ProgettoKOLV prima = programma->progetto;
    Comando<TfrmDatiKOLV1>("ParamTaglioTorsione1", *d, [this](TfrmDatiKOLV1& f) {
        f.Edit[1][0]->setText("7");
        f.Edit[3][7]->setText("x");
        f.Edit[3][8]->setText("y");
        f.Button1Click();
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        // The page with the bad value is brought to the front: tab index 2 is beam 3.
        EXPECT_EQ(f.PageControl1->currentIndex(), 2);
        EXPECT_EQ(f.focusWidget(), f.Edit[3][7]);  // index 7 (webs) is checked before 8
        EXPECT_TRUE(f.isVisible());
        QTest::mouseClick(f.Button2, Qt::LeftButton);
    });
    EXPECT_TRUE(programma->progetto == prima);
    EXPECT_EQ(ricalcoli, 0);
}

TEST_F(ParametriSezioneTest, EveryWayOfClosingLeavesOnePagePerBeamNextTime) {
    const std::function<void(TfrmDatiKOLV1&)> chiusure[4] = {
        [](TfrmDatiKOLV1& f) { QTest::mouseClick(f.Button1, Qt::LeftButton); },
        [](TfrmDatiKOLV1& f) { QTest::mouseClick(f.Button2, Qt::LeftButton); },
        [](TfrmDatiKOLV1& f) { QTest::keyClick(&f, Qt::Key_Escape); },
        [](TfrmDatiKOLV1& f) { f.close(); },
    };
    for (const auto& chiudi : chiusure) {
        Comando<TfrmDatiKOLV1>("ParamTaglioTorsione1", *d, [&](TfrmDatiKOLV1& f) {
            EXPECT_EQ(f.PageControl1->count(), 3);
            chiudi(f);
        });
        // The pages are removed at closing, whichever way it happens. Pages left behind would add
        // to the new ones at the next showing.
        EXPECT_EQ(d->PageControl1->count(), 0);
    }
    // Fewer beams than before: a page surviving from the earlier rounds would make the count
    // exceed 2.
    programma->progetto.NPref = 2;
    Comando<TfrmDatiKOLV1>("ParamTaglioTorsione1", *d, [](TfrmDatiKOLV1& f) {
        EXPECT_EQ(f.PageControl1->count(), 2);
        f.reject();
    });
}

TEST_F(ParametriSezioneTest, ArchiveRereadConvertsToMetresAndWaitsForOk) {
    // The second unit of the list, metres, is the current one, with a factor of 0.01.
    suite::Impostazioni().Unita[0] = {1, {"cm", "m"}, {0, 0.01}};
    suite::Impostazioni().NomiUnita[0] = "m";
    // Must not enter the conversion: with 7 the first area would come out as 1500 x 49 instead of
    // 1500 x 0.0001 = 0.15.
    suite::Impostazioni().FattoriUnita[0] = 7;  // a ratio left by a units change
    const ProgettoKOLV prima = programma->progetto;
    Comando<TfrmDatiKOLV1>("ParamTaglioTorsione1", *d, [this](TfrmDatiKOLV1& f) {
        // Brings beam 2's page to the front, since the re-read works on the beam shown.
        f.PageControl1->setCurrentIndex(1);
        f.Rileggi1Click();
        EXPECT_EQ(ricevuto.ChiamanteZurivov, 1);
        EXPECT_EQ(ricevuto.SezioneAttiva.NomeSezione, "TIPO B");
        EXPECT_EQ(ricevuto.SezioneAttiva.TipoSezione, 11);
        // Areas x 0.01², lengths x 0.01, numbers of webs as they are.
        EXPECT_EQ(f.Edit[2][0]->text(), "0.15");
        EXPECT_EQ(f.Edit[2][1]->text(), "0.2");
        EXPECT_EQ(f.Edit[2][2]->text(), "2");
        EXPECT_EQ(f.Edit[2][5]->text(), "0.16");
        EXPECT_EQ(f.Edit[2][9]->text(), "2.5");
        // Beam 1's page is untouched by the re-read.
        EXPECT_EQ(f.Edit[1][0]->text(), "101");
        QTest::mouseClick(f.Button2, Qt::LeftButton);
    });
    // The values read were in the edits alone, so Cancel drops them.
    EXPECT_TRUE(programma->progetto == prima);
    // Cancelled in the editor: the edits keep what they held.
    editoreOk = false;
    Comando<TfrmDatiKOLV1>("ParamTaglioTorsione1", *d, [](TfrmDatiKOLV1& f) {
        f.PageControl1->setCurrentIndex(1);
        // Triggers the action itself, where the first half of the test called the handler
        // directly.
        f.Rileggi1->trigger();
        EXPECT_EQ(f.Edit[2][0]->text(), "201");
        f.reject();
    });
}

// Picking a surface kind writes cohesion and friction into the edits, which stay open to typing.
// Item 0 is the exception and leaves the edits as they are.
TEST_F(ParametriSezioneTest, InterfaceSurfaceKindsFillTheFactors) {
    TfrmDatiInterfaccia& f = *dialoghi->frmDatiInterfaccia;
    Comando<TfrmDatiInterfaccia>("ParamInterfacciaGetti1", f, [](TfrmDatiInterfaccia& f) {
        ASSERT_EQ(f.ComboBox1->count(), 5);
        EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(f.Edit1->text(), "0.35");
        EXPECT_EQ(f.Edit3->text(), "14");
        f.ComboBox1->setCurrentIndex(3);
        // Called by hand because setCurrentIndex does not emit the activated signal of a user's
        // pick.
        f.ComboBox1Click();
        EXPECT_EQ(f.Edit1->text(), "0.45");
        EXPECT_EQ(f.Edit2->text(), "0.7");
        f.Edit2->setText("0.75");  // still editable
        f.ComboBox1->setCurrentIndex(0);
        f.ComboBox1Click();
        // Back on item 0 the typed 0.75 stays, and it is the number that OK stores.
        EXPECT_EQ(f.Edit2->text(), "0.75");
        f.Edit5->setText("");
        QTest::mouseClick(f.Button1, Qt::LeftButton);
    });
    // A reference into the project, so the checks after the second showing read the current values
    // through it.
    const DatiInterfaccia& i = programma->progetto.DatiInterfacciaGetti;
    EXPECT_EQ(i.Cohesion, 0.45);
    EXPECT_EQ(i.Friction, 0.75);
    EXPECT_EQ(i.PhaseOneShare, 0);
    EXPECT_EQ(i.NormalCompression, 14);
    EXPECT_EQ(ricalcoli, 1);
    Comando<TfrmDatiInterfaccia>("ParamInterfacciaGetti1", f, [this](TfrmDatiInterfaccia& f) {
        EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(f.Edit1->text(), "0.45");
        f.Edit5->setText("a");
        // Valid on its own, but the bad Edit5 holds back the whole set: the stored compression is
        // still 14 at the end.
        f.Edit3->setText("99");
        QTest::mouseClick(f.Button1, Qt::LeftButton);
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        EXPECT_EQ(f.focusWidget(), f.Edit5);
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_EQ(i.NormalCompression, 14);
    EXPECT_EQ(ricalcoli, 1);
}

}  // namespace
}  // namespace kolv
