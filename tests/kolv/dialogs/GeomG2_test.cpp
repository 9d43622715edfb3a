// The precast beam generator and the cast-in-place geometry dialog on the
// offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "foundation/GeneralProc.h"
#include "kolv/dialogs/DialoghiKOLV.h"
#include "kolv/dialogs/GeomPref.h"
#include "kolv/dialogs/TravePrefKOLV.h"
#include "sections/ZurivovStato.h"
#include "tests/foundation/Supporto.h"

namespace kolv {
namespace {

using suite::test::MessaggiRegistrati;

/// The archive type the fake editor answers: span section vertices (v, 10 v),
/// end section (v, -10 v), one dimension line each.
void TipoArchivio(sections::SectionEditorState& s, int n) {
    sections::ActiveSection& a = s.SezioneAttiva;
    a.TipoSezione = 11;
    a.NomeSezione = "TIPO-A";
    a.ParametriSezione[6] = 1;
    a.ParametriSezione[2] = 42;
    // The vertex arrays must be sized before the loop writes to them. Entries count from 1, hence
    // the n + 1 elements given to the end section's arrays, with element 0 unused.
    a.ResizeVertices(n);
    s.XTestata.assign(static_cast<std::size_t>(n) + 1, 0.0);
    s.YTestata.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int v = 1; v <= n; ++v) {
        const auto V = static_cast<std::size_t>(v);
        a.XSezione[V] = v;
        a.YSezione[V] = 10 * v;
        s.XTestata[V] = v;
        s.YTestata[V] = -10 * v;
    }
    // The first dimension is a filler, as these lists count from 1 too. The span's line joins
    // vertices 1 and 2 and the end's joins 3 and 4, so a test can tell from Vertice1 which list a
    // segment received.
    a.SetDimensions({sections::DimensionLine{}, sections::DimensionLine{1, 2, 0, 5}});
    s.NQuoteTestata = 1;
    s.QuotaVerticeITestata = {0, 3};
    s.QuotaVerticeJTestata = {0, 4};
    s.QuotaTipoTestata = {0, 1};
    s.QuotaScostamentoTestata = {0, 7};
    a.DatiSezione = sections::TdatiKOLV{};
}

class GeneratoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The shared settings are reset before the dialogs are made, so that nothing left by
        // another test gets into them.
        suite::test::AzzeraImpostazioni();
        programma = std::make_unique<ProgrammaKOLV>();
        dialoghi = std::make_unique<DialoghiKOLV>(*programma, nullptr);
        geom = dialoghi->frmGeomPref.get();
        piccolo = dialoghi->frmTravePrefKOLV.get();
        piccolo->EditoreSezioni = [this](sections::SectionEditorState& s) {
            // What was handed over is copied first, because TipoArchivio then overwrites the same
            // state with the answer.
            ricevuto = s;
            TipoArchivio(s, vertici);
            return true;
        };
        // The small dialog shown, typed into and confirmed (or cancelled).
        geom->MostraGeneratore = [this] {
            piccolo->show();
            QApplication::processEvents();
            // Button3 asks for the section, which runs the fake editor above, before the lengths
            // are typed.
            QTest::mouseClick(piccolo->Button3, Qt::LeftButton);
            for (auto [edit, testo] : {std::pair{piccolo->Edit3, L}, {piccolo->Edit1, a}, {piccolo->Edit2, t}}) {
                // The edits keep their text between runs, so each is emptied first; an empty
                // string then leaves the field empty.
                edit->clear();
                QTest::keyClicks(edit, testo);
            }
            QTest::mouseClick(annulla ? piccolo->Button2 : piccolo->Button1, Qt::LeftButton);
            // The shared flag left by the button pressed is the answer the geometry dialog acts
            // on.
            return suite::Condivisi().EsitoOK;
        };
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 1;
        p.NomePref[1] = "vecchia";
        p.OrigineAssiPref[1] = {5, 6, 7};
        // A beam already in place: segment 1 is marked as an end and segment 2 is a span. Their
        // vertices start at 101 and 201, so the polygon handed to the editor shows which segment
        // it came from.
        p.NTrattiPref[1] = 2;
        p.XTrattoPref[1][1] = {0, 10};
        p.XTrattoPref[1][2] = {10, 20};
        p.NVerticiPref[1] = 3;
        for (int v = 1; v <= 3; ++v) {
            p.VerticiPref[1][1][static_cast<std::size_t>(v)] = {100.0 + v, 0};
            p.VerticiPref[1][2][static_cast<std::size_t>(v)] = {200.0 + v, 0};
        }
        p.ListeTrattoPref[1][1].SezioneCampata = false;
        geom->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // A refused number leaves the small dialog open, so both are hidden here whatever the test
        // did.
        piccolo->hide();
        geom->hide();
    }

    MessaggiRegistrati messaggi;
    // The dialogs work on this program by reference. Members are destroyed in reverse order, so it
    // must stay declared before dialoghi to outlive them.
    std::unique_ptr<ProgrammaKOLV> programma;
    std::unique_ptr<DialoghiKOLV> dialoghi;
    TfrmGeomPref* geom = nullptr;
    TfrmTravePrefKOLV* piccolo = nullptr;
    sections::SectionEditorState ricevuto;
    int vertici = 4;
    QString L = "1000", a = "50", t = "100";
    bool annulla = false;
};

TEST_F(GeneratoreTest, SegmentsFromTheThreeLengths) {
    struct Caso {
        const char *L, *a, *t;
        std::vector<SegmentRange> tratti;
        std::vector<bool> campata;
    };
    // L is the whole length, a that of each end and t the gap between an end and the span. For
    // 1000, 50, 100 the span runs from 50 + 100 = 150 to 1000 - 150 = 850. With no ends the gap is
    // ignored, and empty fields count as 0.
    const Caso casi[] = {
        {"1000", "0", "100", {{0, 1000}}, {true}},
        {"1000", "50", "0", {{0, 50}, {50, 950}, {950, 1000}}, {false, true, false}},
        {"", "", "", {{0, 0}}, {true}},
        {"1000", "50", "100", {{0, 50}, {150, 850}, {950, 1000}}, {false, true, false}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.L) + "/" + c.a + "/" + c.t);
        L = c.L;
        a = c.a;
        t = c.t;
        // Each case generates over the result of the one before, so going from three segments back
        // to one is covered too.
        geom->Button10Click();
        const ElementoGeometria& e = geom->Lavoro[1];
        ASSERT_EQ(e.NTratti, static_cast<int>(c.tratti.size()));
        for (std::size_t k = 0; k < c.tratti.size(); ++k) {
            // The segment lists count from 1, the expected ones from 0.
            EXPECT_EQ(e.X[k + 1], c.tratti[k]) << k;
            EXPECT_EQ(e.Liste[k + 1].SezioneCampata, c.campata[k]) << k;
            // End segments carry the end polygon and list, span segments the span ones.
            EXPECT_EQ(e.Vertici[k + 1][2].Z, c.campata[k] ? 20 : -20) << k;
            EXPECT_EQ(e.Liste[k + 1].Quote[1].Vertice1, c.campata[k] ? 1 : 3) << k;
        }
        EXPECT_EQ(geom->StringGrid1->RowCount(), static_cast<int>(c.tratti.size()) + 2);
    }
}

TEST_F(GeneratoreTest, NameArchiveAndOriginAndTheHandOver) {
    geom->Button10Click();
    // The hand-over: mode 1, the beam's vertex count, each kind's last polygon.
    EXPECT_EQ(ricevuto.ChiamanteZurivov, 1);
    // Three is the old beam's count; the generated one has four, checked further down.
    EXPECT_EQ(ricevuto.SezioneAttiva.NVerticiSezione, 3);
    EXPECT_EQ(ricevuto.SezioneAttiva.XSezione[2], 202);
    EXPECT_EQ(ricevuto.XTestata[2], 102);
    EXPECT_EQ(piccolo->Label1->text(), "TIPO-A");
    const ElementoGeometria& e = geom->Lavoro[1];
    EXPECT_EQ(e.Nome, "TIPO-A");
    EXPECT_EQ(e.Archivio.Tipo, 11);
    EXPECT_EQ(e.Archivio.Parametri[2], 42);
    EXPECT_EQ(e.NVertici, 4);
    // The generator replaces name, archive data and segments but leaves the beam's origin where it
    // was.
    EXPECT_EQ(e.Origine, (Point3{5, 6, 7}));
    EXPECT_EQ(geom->Edit1->text(), "TIPO-A");
    // The edits keep what was typed.
    EXPECT_EQ(piccolo->Edit1->text(), "50");
}

TEST_F(GeneratoreTest, RefusalsAndCancelChangeNothing) {
    const ElementoGeometria prima = geom->Lavoro[1];
    // Too many vertices. The simulated user still types the lengths and presses OK afterwards, yet
    // there is one message and the beam stays as it was.
    vertici = 101;
    geom->Button10Click();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "N. vertici sezione eccessivo");
    EXPECT_EQ(geom->Lavoro[1].NTratti, prima.NTratti);
    EXPECT_EQ(geom->Lavoro[1].Nome, prima.Nome);
    vertici = 4;
    // From here the user presses Button2 instead of Button1, with a valid section and valid
    // lengths.
    annulla = true;
    geom->Button10Click();
    EXPECT_EQ(geom->Lavoro[1].NTratti, prima.NTratti);
    EXPECT_EQ(geom->Lavoro[1].Vertici[1][1], prima.Vertici[1][1]);
    // A bad number keeps the small dialog open and changes nothing.
    annulla = false;
    a = "x";
    geom->Button10Click();
    EXPECT_EQ(messaggi.testi.back(), "Input non valido");
    EXPECT_EQ(geom->Lavoro[1].NTratti, prima.NTratti);
}

TEST_F(GeneratoreTest, OverlongEndsAreReportedByTheGeometryOk) {
    // The ends and gaps take 2 x (50 + 100) = 300 out of 200, so the span would run from 150 back
    // to 50. The generator still makes the three segments; the geometry dialog's OK finds segment
    // 2 reversed and refuses.
    L = "200";
    a = "50";
    t = "100";
    geom->Button10Click();
    EXPECT_EQ(geom->Lavoro[1].NTratti, 3);
    geom->Button1Click();
    ASSERT_FALSE(messaggi.testi.empty());
    EXPECT_EQ(messaggi.testi.back(), "trave 1 - tratto 2: \r\nx iniziale > x finale");
    // The small dialog's OK does not count as the geometry dialog's: a Cancel
    // now reports nothing confirmed.
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    QTest::mouseClick(geom->Button2, Qt::LeftButton);
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    // The three generated segments were in the working copy, so after Cancel the project still has
    // its first two.
    EXPECT_EQ(programma->progetto.NTrattiPref[1], 2);
}

// Opens the cast-in-place geometry dialog on two parts of four vertices each, with the section
// editor replaced by a fake. Every vertex is (part, vertex number), so a copied or pasted polygon
// shows where it came from. As in the generator's tests, edits go to Lavoro and reach the project
// on OK.
class GettiTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        programma = std::make_unique<ProgrammaKOLV>();
        dialoghi = std::make_unique<DialoghiKOLV>(*programma, nullptr);
        getti = dialoghi->frmGeomG2.get();
        getti->EditoreSezioni = [this](sections::SectionEditorState& s) {
            ricevuto = s;
            TipoArchivio(s, 4);
            // These override the common answer, so that the cast parts' type and sixth real differ
            // from the generator's.
            s.SezioneAttiva.TipoSezione = 3;
            s.SezioneAttiva.ParametriSezione[6] = 9;
            s.SezioneAttiva.DatiSezione.NLivelliMaschera = 99;  // never taken by a cast part
            return true;
        };
        ProgettoKOLV& p = programma->progetto;
        p.NGetti = 2;
        for (int j = 1; j <= 2; ++j) {
            p.NomeGetto[static_cast<std::size_t>(j)] = "G" + std::to_string(j);
            p.NTrattiGetto[static_cast<std::size_t>(j)] = 1;
            p.XTrattoGetto[static_cast<std::size_t>(j)][1] = {0, 100};
            p.NVerticiGetto[static_cast<std::size_t>(j)] = 4;
            for (int v = 1; v <= 4; ++v) p.VerticiGetto[static_cast<std::size_t>(j)][1][static_cast<std::size_t>(v)] = {1.0 * j, 1.0 * v};
        }
        // Part 2 starts at 50 while part 1 ends at 100: the overlap that the first test expects to
        // be reported.
        p.OrigineAssiGetto[2].X = 50;
        // An archive entry belonging to a precast beam, which storing a cast part must leave
        // alone.
        p.SezioneArchivio[1].Nome = "trave";
    }
    void Apri(QDialog& d) {
        d.show();
        QApplication::processEvents();
    }

    MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaKOLV> programma;
    std::unique_ptr<DialoghiKOLV> dialoghi;
    TfrmGeomG2* getti = nullptr;
    sections::SectionEditorState ricevuto;
};

TEST_F(GettiTest, TextsOverlapWarningAndArchiveIndex) {
    Apri(*getti);
    EXPECT_EQ(getti->windowTitle(), "Geometria getto in opera");
    EXPECT_EQ(getti->Label1->text(), "Prisma n. 1/2");
    // The button that starts the generator in the precast dialog is hidden here.
    EXPECT_FALSE(getti->Button10->isVisibleTo(getti));
    // Column 3 of row 1 is the section cell; a press on it calls the section editor.
    getti->StringGrid1MouseDown(3, 1);
    // The sixth real goes over as it is and comes back untouched.
    EXPECT_EQ(ricevuto.SezioneAttiva.ParametriSezione[6], 0);
    EXPECT_EQ(ricevuto.ChiamanteZurivov, 3);
    // The overlap is a warning and not a refusal: the message appears, but the dialog is confirmed
    // and the data are written.
    getti->Button1Click();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "x finale prisma 1  > x iniziale prisma 2");
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    const ProgettoKOLV& p = programma->progetto;
    // Part 1's archive data go to entry 11, after the precast beams' entries, so beam 1's entry 1
    // keeps its name.
    EXPECT_EQ(p.SezioneArchivio[11].Nome, "TIPO-A");
    EXPECT_EQ(p.SezioneArchivio[11].Parametri[6], 9);
    EXPECT_EQ(p.SezioneArchivio[1].Nome, "trave");
    EXPECT_EQ(p.VerticiGetto[1][1][2].Z, 20);
    getti->hide();
}

TEST_F(GettiTest, PartLimitCopyAfterRenameAndDeleteKey) {
    // One short of the limit of 24: the first press on Button3 still adds a part, the second beeps
    // and adds none.
    programma->progetto.NGetti = 23;
    Apri(*getti);
    QTest::mouseClick(getti->Button3, Qt::LeftButton);
    EXPECT_EQ(getti->NLavoro, 24);
    EXPECT_EQ(messaggi.bip, 0);
    QTest::mouseClick(getti->Button3, Qt::LeftButton);
    EXPECT_EQ(getti->NLavoro, 24);
    EXPECT_EQ(messaggi.bip, 1);
    getti->hide();

    // The part shown is kept between openings, within the new count.
    programma->progetto.NGetti = 2;
    Apri(*getti);
    EXPECT_EQ(getti->PrefCorrente, 2);
    getti->Edit1->setText("rinominato");
    // The copy must include a name typed just before, with no other step to confirm it. Lavoro[0]
    // is the slot that holds the copied part, as the parts themselves start from 1.
    QTest::mouseClick(getti->Button5, Qt::LeftButton);
    EXPECT_EQ(getti->Button6->text(), "Incolla prisma (2)");
    EXPECT_EQ(getti->Lavoro[0].Nome, "rinominato");
    // Delete on the section column.
    getti->Lavoro[2].Liste[1].N = 2;
    suite::StringGrid& g = *getti->StringGrid1;
    // setCurrentCell takes row and column from 0 without the titles, so (0, 2) is the section
    // column of the first segment, which Cell would call column 3, row 1.
    g.setCurrentCell(0, 2);
    g.PremiTasto(Qt::Key_Delete);
    EXPECT_EQ(getti->Lavoro[2].Vertici[1][3], PointYZ{});
    EXPECT_EQ(getti->Lavoro[2].Liste[1].N, 0);
    getti->hide();
}

TEST_F(GettiTest, SectionClipboardsAreSeparate) {
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 1;
    p.NTrattiPref[1] = 1;
    p.XTrattoPref[1][1] = {0, 10};
    p.NVerticiPref[1] = 4;
    // Negative values for the precast beam: a paste from the wrong clipboard would give (-1, -3)
    // instead of (1, 3).
    for (int v = 1; v <= 4; ++v) p.VerticiPref[1][1][static_cast<std::size_t>(v)] = {-1.0, -1.0 * v};
    // Copy sections A in the cast dialog.
    Apri(*getti);
    getti->StringGrid1->setCurrentCell(0, 2);
    getti->StringGrid1->PremiTasto(Qt::Key_C, Qt::ControlModifier);
    getti->hide();
    // Copy sections B in the precast dialog.
    TfrmGeomPref& pref = *dialoghi->frmGeomPref;
    Apri(pref);
    pref.StringGrid1->setCurrentCell(0, 2);
    pref.StringGrid1->PremiTasto(Qt::Key_C, Qt::ControlModifier);
    pref.hide();
    // A paste in the cast dialog gives A.
    Apri(*getti);
    getti->StringGrid1->setCurrentCell(0, 0);
    // The new segment provides an empty section to paste into, so the polygon found there can only
    // come from the paste.
    QTest::mouseClick(getti->Button7, Qt::LeftButton);  // a second segment
    getti->StringGrid1->setCurrentCell(1, 2);
    getti->StringGrid1->PremiTasto(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(getti->Lavoro[1].Vertici[2][3], (PointYZ{1, 3}));
    getti->hide();
}

TEST_F(GettiTest, EscapeInACellBeingTypedCancelsThatCellOnly) {
    Apri(*getti);
    getti->activateWindow();
    QApplication::setActiveWindow(getti);
    // QApplication::focusWidget gives null while no window of the application is active, and the
    // keys below are sent to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(getti));
    suite::StringGrid& g = *getti->StringGrid1;
    // Takes a cell in the grid's own numbering, from 1, and gives its centre in the viewport,
    // where the clicks are sent; the model counts from 0.
    const auto cella = [&g](int c, int r) { return g.visualRect(g.model()->index(r - 1, c - 1)).center(); };
    // Each key to the widget that has the focus then: the first one on the
    // grid opens the cell editor, which takes the others.
    const auto batti = [](const QString& testo) {
        // The receiver is looked up again for every character: the focus passes from the grid to
        // the editor after the first, and one call with the whole text would keep sending to the
        // grid.
        for (const QChar c : testo) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    };
    // A second segment typed in, as a user does.
    QTest::mouseClick(getti->Button7, Qt::LeftButton);
    QApplication::processEvents();
    for (const char* valore : {"100", "250"}) {
        batti(valore);
        // Return closes the editor and moves on to the next cell, so 100 becomes the start and 250
        // the end of the same segment.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    const int righe = g.RowCount();
    // The row is looked for by its content, so the test does not depend on where the table puts
    // the new segment.
    int r = 1;
    while (r < righe && g.Cell(2, r) != "250") ++r;
    ASSERT_LT(r, righe) << "the segment typed is not in the table";
    const QString inizio = g.Cell(1, r), fine = g.Cell(2, r);
    ASSERT_EQ(inizio, "100");
    // A value being typed, and Escape: where the key lands, the editor or
    // the window, only that cell's typing goes.
    for (QWidget* dove : {static_cast<QWidget*>(nullptr), static_cast<QWidget*>(getti)}) {
        // The click makes the end cell current again, since an earlier Return or Escape may have
        // left another one selected.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cella(2, r));
        batti("999");
        // If no editor were open, Escape would mean the dialog's Cancel and the rest would test
        // something else.
        ASSERT_NE(QApplication::focusWidget(), &g) << "no cell editor open";
        // The first pass sends the key to the editor holding the focus, the second to the dialog
        // itself; both must drop the 999 and nothing more.
        QTest::keyClick(dove ? dove : QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_TRUE(getti->isVisible()) << "Escape closed the dialog";
        EXPECT_EQ(g.RowCount(), righe);
        EXPECT_EQ(g.Cell(1, r), inizio);
        EXPECT_EQ(g.Cell(2, r), fine);
    }
    // Typing on, the table is all there for OK.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cella(2, r));
    // The same cell still takes a value after two cancelled attempts.
    batti("300");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g.Cell(2, r), "300");
    // With no cell being typed, Escape is the dialog's Cancel: nothing kept.
    QTest::keyClick(getti, Qt::Key_Escape);
    EXPECT_FALSE(getti->isVisible());
    EXPECT_EQ(getti->result(), QDialog::Rejected);
    // The second segment was in the working copy alone, so rejecting the dialog leaves part 1 with
    // its single segment.
    EXPECT_EQ(programma->progetto.NTrattiGetto[1], 1);
}

}  // namespace
}  // namespace kolv

