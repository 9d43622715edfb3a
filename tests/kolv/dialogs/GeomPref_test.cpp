// The precast beam geometry dialog on the offscreen platform: typing, clicking
// and what the dialog writes into the project.
#include "kolv/dialogs/GeomPref.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <iostream>
#include <memory>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "kolv/dialogs/DialoghiKOLV.h"
#include "sections/ZurivovStato.h"
#include "tests/foundation/Supporto.h"
#include "tests/kolv/dialogs/angolo_pagine.h"
#include "tests/support/Grabs.h"

namespace kolv {
namespace {

using suite::test::MessaggiRegistrati;

/// A square of side `lato` centred on the axis, repeated to `n` vertices.
void Quadrato(UpTo<PointYZ, MaxVertici>& poligono, double lato, int n = 4) {
    // Y runs from -lato/2 to lato/2 but Z starts at 0, so a square of side 40 has its middle at Z
    // = 20, the centre the scale test expects.
    const PointYZ q[4] = {{-lato / 2, 0}, {lato / 2, 0}, {lato / 2, lato}, {-lato / 2, lato}};
    // Slots are filled from 1, slot 0 being left alone. From the fifth vertex on, the index stays
    // at the fourth corner: n = 6 gives vertices 5 and 6 equal to vertex 4, the same padding the
    // dialog uses for short polygons.
    for (int v = 1; v <= n; ++v) poligono[static_cast<std::size_t>(v)] = q[std::min(v, 4) - 1];
}

/// The editor's answer: `n` vertices numbered so each is told apart.
struct RispostaEditore {
    // The defaults describe an accepted span section. The member order matters, because one test
    // assigns the whole struct from a braced list: vertex count, type, sixth parameter, template
    // levels, accepted or not.
    int n = 4;
    int tipo = 3;
    double sesto = 1;
    int livelli = 0;
    bool ok = true;
};

class GeomPrefTest : public ::testing::Test {
protected:
    // The settings are reset before the program and the dialogs are built, so that values a
    // previous test left in the shared settings, such as units, do not reach them.
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        programma = std::make_unique<ProgrammaKOLV>();
        dialoghi = std::make_unique<DialoghiKOLV>(*programma, nullptr);
        dialogo = dialoghi->frmGeomPref.get();
        // The lambda keeps a pointer to the fixture and reads risposta at each call, so a test can
        // change the answer between two clicks without installing a new editor.
        dialogo->EditoreSezioni = [this](sections::SectionEditorState& s) {
            ++aperture;
            // The copy is taken before anything is overwritten, so ricevuto holds what the dialog
            // handed over and not the answer.
            ricevuto = s;
            sections::ActiveSection& a = s.SezioneAttiva;
            a.TipoSezione = risposta.tipo;
            a.NomeSezione = "TIPO";
            a.ParametriSezione[6] = risposta.sesto;
            // The vertex arrays must be resized before the loop writes them. They are used from 1,
            // so slot n has to exist.
            a.ResizeVertices(risposta.n);
            for (int v = 1; v <= risposta.n; ++v) {
                a.XSezione[static_cast<std::size_t>(v)] = v;
                a.YSezione[static_cast<std::size_t>(v)] = 10 * v;
            }
            // The end section is sized n + 1 because slot 0 goes unused.
            s.XTestata.assign(static_cast<std::size_t>(risposta.n) + 1, 0.0);
            s.YTestata.assign(static_cast<std::size_t>(risposta.n) + 1, 0.0);
            for (int v = 1; v <= risposta.n; ++v) {
                // The end section mirrors the span section with negative values: vertex 2 is (2,
                // 20) in the span and (-2, -20) at the end, so a single coordinate tells which
                // polygon the dialog took.
                s.XTestata[static_cast<std::size_t>(v)] = -v;
                s.YTestata[static_cast<std::size_t>(v)] = -10 * v;
            }
            // The template is rebuilt from scratch on each call; a test that wants other template
            // values must set them after this editor has run.
            a.DatiSezione = sections::TdatiKOLV{};
            a.DatiSezione.NLivelliMaschera = risposta.livelli;
            // One hole on each level, at abscissa 3 in slot 1 of XForo, with the level at height
            // 5. With no levels only the unused slot 0 remains.
            a.DatiSezione.NForiLivello.assign(static_cast<std::size_t>(risposta.livelli) + 1, 1);
            a.DatiSezione.YLivello.assign(static_cast<std::size_t>(risposta.livelli) + 1, 5.0);
            a.DatiSezione.XForo.assign(static_cast<std::size_t>(risposta.livelli) + 1, std::vector<double>{0.0, 3.0});
            // The state has been changed by now even when the answer is false, so the dialog must
            // look at the result before it takes anything from the state.
            return risposta.ok;
        };
    }
    void TearDown() override {
        // The dialog is hidden while it still exists. After the reset below, dialogo points to a
        // destroyed object and must not be used.
        dialogo->hide();
        dialoghi.reset();
    }
    /// One beam of two segments [0, 10] and [10, 20] with square sections of 4 vertices.
    void UnaTrave() {
        // Only the fields of beam 1 listed here and the beam count are set. Calling it again
        // inside a test restores those, while origins, segment lists and the data of further beams
        // keep their earlier values.
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 1;
        p.NomePref[1] = "T1";
        p.NTrattiPref[1] = 2;
        p.XTrattoPref[1][1] = {0, 10};
        p.XTrattoPref[1][2] = {10, 20};
        p.NVerticiPref[1] = 4;
        Quadrato(p.VerticiPref[1][1], 40);
        Quadrato(p.VerticiPref[1][2], 60);
    }
    void Apri() {
        // The project is read when the dialog is shown, so a test must prepare it before this
        // call. A dialog still visible has to be hidden first, since showing it again would not
        // reload anything.
        dialogo->show();
        QApplication::processEvents();
    }
    // Column comes first, then row, both counting the headings: row 0 is the heading, column 1 is
    // the segment's start, column 2 its end and column 3 the section.
    void Cella(int c, int r, const QString& testo) { dialogo->StringGrid1->SetCell(c, r, testo); }

    // Collects message texts, icons and beeps, and supplies the answer to questions. Being
    // declared before the dialogs, it is destroyed after them. Texts pile up, so tests with
    // several cases clear them.
    MessaggiRegistrati messaggi;
    std::unique_ptr<ProgrammaKOLV> programma;
    std::unique_ptr<DialoghiKOLV> dialoghi;
    // Not owned: it points into dialoghi.
    TfrmGeomPref* dialogo = nullptr;
    RispostaEditore risposta;
    sections::SectionEditorState ricevuto;
    int aperture = 0;
};

TEST_F(GeomPrefTest, OpeningShowsTheBeamAndClearsTheOutcomeLast) {
    UnaTrave();
    // Set to true beforehand, otherwise the check after opening would pass even if the dialog
    // never touched the flag.
    suite::Condivisi().EsitoOK = true;
    Apri();
    EXPECT_FALSE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(dialogo->windowTitle(), "Geometria prefabbricati");
    EXPECT_EQ(dialogo->Label1->text(), "Trave n. 1/1");
    EXPECT_EQ(dialogo->Edit1->text(), "T1");
    // Heading, two segments and the spare empty row at the bottom that accepts a new segment.
    EXPECT_EQ(dialogo->StringGrid1->RowCount(), 4);
    EXPECT_EQ(dialogo->StringGrid1->Cell(0, 2), "2");
    EXPECT_EQ(dialogo->StringGrid1->Cell(2, 2), "20");
    EXPECT_TRUE(dialogo->Label9->isHidden());
    // Both arrows disabled for a single beam; the corner strip at its first frame.
    EXPECT_EQ(dialogo->StatoFrecce[0], -60);
    EXPECT_EQ(dialogo->StatoFrecce[1], -60);
    EXPECT_EQ(dialogo->OffsetStriscia, 0);
}

TEST_F(GeomPrefTest, EmptyAndOneBlankReadZeroTwoBlanksAreRefusedAndNothingIsWritten) {
    struct Caso {
        const char* testo;
        bool accettato;
    };
    for (const Caso& c : {Caso{"", true}, Caso{" ", true}, Caso{"  ", false}, Caso{"abc", false}}) {
        SCOPED_TRACE(c.testo);
        UnaTrave();
        // The 7 is a marker: an accepted blank must turn Y into 0, a refused text must leave 7. It
        // is set again for each case because an accepted case overwrites it.
        programma->progetto.OrigineAssiPref[1] = {7, 7, 7};
        Apri();
        // Typing appends to the name already in the box, hence T1-nuovo. The name is valid in each
        // case, so finding T1 after a refusal shows that one bad field stops the whole write.
        QTest::keyClicks(dialogo->Edit1, "-nuovo");
        dialogo->Edit3->setText(c.testo);
        messaggi.testi.clear();
        QTest::mouseClick(dialogo->Button1, Qt::LeftButton);
        EXPECT_EQ(suite::Condivisi().EsitoOK, c.accettato);
        if (c.accettato) {
            EXPECT_EQ(programma->progetto.OrigineAssiPref[1].Y, 0.0);
            EXPECT_EQ(programma->progetto.NomePref[1], "T1-nuovo");
        } else {
            ASSERT_EQ(messaggi.testi.size(), 1u);
            EXPECT_EQ(messaggi.testi[0], "Input non valido");
            EXPECT_TRUE(dialogo->isVisible());
            EXPECT_EQ(programma->progetto.OrigineAssiPref[1].Y, 7.0);
            EXPECT_EQ(programma->progetto.NomePref[1], "T1");
        }
        // A refusal leaves the dialog open, so it is hidden here to make the next case load the
        // project afresh.
        dialogo->hide();
    }
}

TEST_F(GeomPrefTest, CancelEscAndCloseWriteNothing) {
    for (int modo = 0; modo < 3; ++modo) {
        SCOPED_TRACE(modo);
        UnaTrave();
        // A full copy, compared with == at the end, so a change to another compared field of the
        // project would show up as well as one to the name or the beam count.
        const ProgettoKOLV prima = programma->progetto;
        Apri();
        dialogo->Edit1->setText("cambiato");
        QTest::mouseClick(dialogo->Button4, Qt::LeftButton);  // delete the beam in the working copy
        if (modo == 0) QTest::mouseClick(dialogo->Button2, Qt::LeftButton);
        if (modo == 1) QTest::keyClick(dialogo, Qt::Key_Escape);
        if (modo == 2) dialogo->close();
        EXPECT_FALSE(dialogo->isVisible());
        EXPECT_FALSE(suite::Condivisi().EsitoOK);
        EXPECT_TRUE(programma->progetto == prima);
    }
}

TEST_F(GeomPrefTest, SegmentOrderErrorsAndOverlapWarning) {
    struct Caso {
        double a0, a1, b0, b1;
        const char* errore;  ///< empty: accepted
    };
    // In the first case 8 < 10, so segment 2 starts inside segment 1. In the second, 5 > 3 is
    // wrong within segment 1 while segment 2 starts exactly at 3, which leaves a single error to
    // report. The last two show that equality is accepted both between segments and within one.
    const Caso casi[] = {
        {0, 10, 8, 20, "trave 1: \r\nx iniziale tratto 2 < x finale tratto 1"},
        {5, 3, 3, 20, "trave 1 - tratto 1: \r\nx iniziale > x finale"},
        {0, 10, 10, 20, ""},   // touching segments
        {0, 0, 0, 20, ""},     // x'i = x'f
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.errore);
        UnaTrave();
        Apri();
        Cella(1, 1, TestoReale(c.a0));
        Cella(2, 1, TestoReale(c.a1));
        Cella(1, 2, TestoReale(c.b0));
        Cella(2, 2, TestoReale(c.b1));
        messaggi.testi.clear();
        messaggi.icone.clear();
        dialogo->Button1Click();
        if (*c.errore) {
            ASSERT_EQ(messaggi.testi.size(), 1u);
            EXPECT_EQ(messaggi.testi[0], c.errore);
            EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Errore);
            EXPECT_FALSE(suite::Condivisi().EsitoOK);
            EXPECT_EQ(programma->progetto.XTrattoPref[1][2].End, 20.0);
        } else {
            EXPECT_TRUE(messaggi.testi.empty());
            EXPECT_TRUE(suite::Condivisi().EsitoOK);
            EXPECT_EQ(programma->progetto.XTrattoPref[1][1].End, c.a1);
        }
        dialogo->hide();
    }
}

TEST_F(GeomPrefTest, OverlappingBeamsWarnAndAreWritten) {
    UnaTrave();
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 2;
    p.NTrattiPref[2] = 1;
    p.XTrattoPref[2][1] = {0, 10};
    // Segment abscissas are relative to the beam's origin: beam 2 starts at 15 + 0 = 15, below the
    // end of beam 1 at 20.
    p.OrigineAssiPref[2].X = 15;  // starts at 15, the first beam ends at 20
    Apri();
    dialogo->Edit1->setText("A");
    dialogo->Button1Click();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "x finale trave 1  > x iniziale trave 2");
    EXPECT_EQ(messaggi.icone[0], suite::IconaMessaggio::Avviso);
    // Unlike the segment order errors, an overlap between beams is only a warning: the message
    // appears and the data are still written, as the new name A shows.
    EXPECT_TRUE(suite::Condivisi().EsitoOK);
    EXPECT_EQ(p.NPref, 2);
    EXPECT_EQ(p.NomePref[1], "A");
}

TEST_F(GeomPrefTest, TemplateFromTheEditorIsConvertedToTheCurrentLengthUnit) {
    // Lengths coming from the editor are in cm and the current unit is m, so the length factor
    // must come out as 0.01.
    suite::Impostazioni().Unita[0] = {1, {"cm", "m"}, {0, 0.01}};
    suite::Impostazioni().NomiUnita[0] = "m";
    UnaTrave();
    Apri();
    risposta.livelli = 1;
    const double base[10] = {1000, 20, 2, 10, 200, 1500, 30, 2, 12, 250};
    // Items 1 and 6 scale with the square of the factor, 1000 * 0.01 * 0.01 = 0.1; items 3 and 8
    // are pure numbers and stay 2; the others scale once, 20 * 0.01 = 0.2.
    const double attesi[10] = {0.1, 0.2, 2, 0.1, 2, 0.15, 0.3, 2, 0.12, 2.5};
    auto editore = dialogo->EditoreSezioni;
    // Wraps the fixture's editor and fills the template values after it, because that editor
    // clears the template. The lambda refers to local variables, so it must not be called once
    // this test body has ended.
    dialogo->EditoreSezioni = [&](sections::SectionEditorState& s) {
        const bool ok = editore(s);
        for (int i = 1; i <= 10; ++i) s.SezioneAttiva.DatiSezione.DatiMaschera[static_cast<std::size_t>(i)] = base[i - 1];
        return ok;
    };
    // Factors left as new/old ratios by a units change are recomputed first.
    suite::Impostazioni().FattoriUnita[0] = 123;
    dialogo->StringGrid1MouseDown(3, 1);
    const sections::TdatiKOLV& m = dialogo->Lavoro[1].Maschera;
    for (int i = 1; i <= 10; ++i) EXPECT_NEAR(m.DatiMaschera[static_cast<std::size_t>(i)], attesi[i - 1], 1e-12) << i;
    // Level heights and hole abscissas are lengths too: 5 becomes 0.05 and 3 becomes 0.03.
    EXPECT_NEAR(m.YLivello[1], 0.05, 1e-12);
    EXPECT_NEAR(m.XForo[1][1], 0.03, 1e-12);
    dialogo->Button1Click();
    // The converted values reach the project only with OK, and are not converted a second time on
    // the way.
    EXPECT_NEAR(programma->progetto.MascheraTrefoliPref[1].YLivello[1], 0.05, 1e-12);
    EXPECT_EQ(programma->progetto.SezioneArchivio[1].Nome, "TIPO");
}

TEST_F(GeomPrefTest, SectionEditorHandOverAndVertexCountsEvenedOut) {
    UnaTrave();
    // The flag set to false marks an end section; the dialog passes it to the editor as 2 in the
    // sixth parameter.
    programma->progetto.ListeTrattoPref[1][2].SezioneCampata = false;
    Apri();
    // The second segment is an end section: the editor gets sixth real 2.
    risposta.n = 6;
    dialogo->StringGrid1MouseDown(3, 2);
    EXPECT_EQ(ricevuto.ChiamanteZurivov, 3);
    EXPECT_EQ(ricevuto.SezioneAttiva.ParametriSezione[6], 2);
    EXPECT_EQ(ricevuto.SezioneAttiva.NVerticiSezione, 4);
    // The polygon's Z travels as the editor's Y: vertex 3 of the side 60 square is (30, 60).
    EXPECT_EQ(ricevuto.SezioneAttiva.YSezione[3], 60);
    // A reference into the working copy, so the later checks see each new edit.
    const ElementoGeometria& e = dialogo->Lavoro[1];
    // All segments of a beam share one vertex count. The answer with 6 vertices raises it from 4
    // to 6 for the whole beam.
    EXPECT_EQ(e.NVertici, 6);
    EXPECT_EQ(e.Vertici[2][6].Y, 6);
    // The other segment repeats its vertex 4.
    EXPECT_EQ(e.Vertici[1][5], e.Vertici[1][4]);
    EXPECT_EQ(e.Vertici[1][6], e.Vertici[1][4]);
    EXPECT_TRUE(e.Liste[2].SezioneCampata);  // the editor answered a span section

    // Fewer vertices: the edited segment repeats its last one; the count stays 6.
    risposta.n = 3;
    dialogo->StringGrid1MouseDown(3, 1);
    EXPECT_EQ(e.NVertici, 6);
    // Vertex 3 of the answer has height 10 * 3 = 30; slots 4 to 6 then repeat it, so the shared
    // count need not shrink and segment 2 keeps its six vertices.
    EXPECT_EQ(e.Vertici[1][3].Z, 30);
    EXPECT_EQ(e.Vertici[1][4], e.Vertici[1][3]);
    EXPECT_EQ(e.Vertici[1][6], e.Vertici[1][3]);

    // A precast archive type returning its end section.
    risposta = {4, 11, 2, 0, true};
    dialogo->StringGrid1MouseDown(3, 1);
    EXPECT_FALSE(e.Liste[1].SezioneCampata);
    // Minus 2 comes from XTestata; the span polygon would have given 2.
    EXPECT_EQ(e.Vertici[1][2].Y, -2);

    // The editor cancelled: nothing changes.
    const ElementoGeometria prima = e;
    risposta.ok = false;
    dialogo->StringGrid1MouseDown(3, 1);
    EXPECT_EQ(e.Vertici[1][2].Y, prima.Vertici[1][2].Y);
}

TEST_F(GeomPrefTest, OversizedSectionsAndTemplatesAreRefused) {
    UnaTrave();
    Apri();
    const ElementoGeometria prima = dialogo->Lavoro[1];
    // Too many vertices with an otherwise valid answer. The refusal must come before anything is
    // copied into the working beam.
    risposta.n = 101;
    dialogo->StringGrid1MouseDown(3, 1);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "N. vertici sezione eccessivo");
    EXPECT_EQ(messaggi.bip, 1);
    // The vertex count goes back to a valid value, so the second refusal can only come from the 26
    // template levels.
    risposta.n = 4;
    risposta.livelli = 26;
    dialogo->StringGrid1MouseDown(3, 1);
    ASSERT_EQ(messaggi.testi.size(), 2u);
    EXPECT_EQ(messaggi.icone[1], suite::IconaMessaggio::Errore);
    const ElementoGeometria& e = dialogo->Lavoro[1];
    EXPECT_EQ(e.NVertici, prima.NVertici);
    // A partial copy would show here: the editor's first vertex is (1, 10), the beam's is (-20,
    // 0), and the editor's archive name is TIPO.
    EXPECT_EQ(e.Vertici[1][1], prima.Vertici[1][1]);
    EXPECT_EQ(e.Archivio.Nome, prima.Archivio.Nome);
}

TEST_F(GeomPrefTest, BeamsNewDeleteCopyPaste) {
    UnaTrave();
    Apri();
    // Paste without a copy: the empty beam.
    QTest::mouseClick(dialogo->Button6, Qt::LeftButton);
    // The empty beam has no segments, so only the heading and the spare row remain.
    EXPECT_EQ(dialogo->StringGrid1->RowCount(), 2);
    EXPECT_EQ(dialogo->Edit1->text(), "");
    EXPECT_EQ(dialogo->Lavoro[1].NVertici, 0);
    dialogo->hide();

    UnaTrave();
    Apri();
    QTest::mouseClick(dialogo->Button5, Qt::LeftButton);
    EXPECT_EQ(dialogo->Button6->text(), "Incolla prefabbricato (1)");
    QTest::mouseClick(dialogo->Button3, Qt::LeftButton);
    EXPECT_EQ(dialogo->NLavoro, 2);
    EXPECT_EQ(dialogo->Label1->text(), "Trave n. 2/2");
    EXPECT_EQ(dialogo->Lavoro[2].Archivio.Tipo, -1);
    // Paste replaces the current beam, here the new second one, and does not add another: the
    // project still gets two beams below.
    QTest::mouseClick(dialogo->Button6, Qt::LeftButton);
    EXPECT_EQ(dialogo->Edit1->text(), "T1");
    EXPECT_EQ(dialogo->Lavoro[2].Vertici[2][3], programma->progetto.VerticiPref[1][2][3]);
    // The text is left in the box on purpose. Moving to another beam must store it in Lavoro[2],
    // otherwise the origin would be lost.
    dialogo->Edit2->setText("100");
    // Back to the first beam with the arrow: the strip turns over four frames.
    dialogo->FrecciaGiu(-1);
    // The strip moves in steps of 66: -198 as soon as the back arrow is pressed, -264 once the
    // four steps are done.
    EXPECT_EQ(dialogo->OffsetStriscia, -3 * 66);
    // The steps are called by hand, so the page turn completes without waiting for time to pass.
    for (int k = 0; k < 4; ++k) dialogo->PassoAnimazione();
    dialogo->FrecciaSu();
    EXPECT_EQ(dialogo->Label1->text(), "Trave n. 1/2");
    EXPECT_EQ(dialogo->OffsetStriscia, -264);
    EXPECT_EQ(dialogo->Lavoro[2].Origine.X, 100);
    dialogo->Button1Click();
    EXPECT_EQ(programma->progetto.NPref, 2);
    EXPECT_EQ(programma->progetto.OrigineAssiPref[2].X, 100);
    dialogo->hide();

    // Deleting the only beam and OK writes no beam.
    UnaTrave();
    Apri();
    QTest::mouseClick(dialogo->Button4, Qt::LeftButton);
    EXPECT_TRUE(dialogo->Panel1->isHidden());
    EXPECT_FALSE(dialogo->Label9->isHidden());
    EXPECT_EQ(dialogo->Label9->text(), "<premere bottone Nuovo prefabbricato>");
    // With no beam left, a further delete only beeps and must not bring the count below zero.
    QTest::mouseClick(dialogo->Button4, Qt::LeftButton);
    EXPECT_EQ(messaggi.bip, 1);
    dialogo->Button1Click();
    EXPECT_EQ(programma->progetto.NPref, 0);
}

TEST_F(GeomPrefTest, SegmentsInsertedAndDeleted) {
    UnaTrave();
    Apri();
    suite::StringGrid& g = *dialogo->StringGrid1;
    // On the spare row: a copy of the last segment's section.
    g.SetCurrent(1, 3);
    QTest::mouseClick(dialogo->Button7, Qt::LeftButton);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(dialogo->Lavoro[1].Vertici[3][3], programma->progetto.VerticiPref[1][2][3]);
    // Deleting segment 1 moves the others up with their x' and sections.
    g.SetCurrent(1, 1);
    QTest::mouseClick(dialogo->Button8, Qt::LeftButton);
    EXPECT_EQ(g.RowCount(), 4);
    // The old segment 2, [10, 20] with the side 60 section, is now segment 1.
    EXPECT_EQ(g.Cell(1, 1), "10");
    EXPECT_EQ(dialogo->Lavoro[1].Vertici[1][3], programma->progetto.VerticiPref[1][2][3]);
    // A segment inserted on the spare row after a delete copies the last
    // segment, not what the deleted one left in its slot.
    dialogo->Lavoro[1].Vertici[3][1] = {999, 999};
    g.SetCurrent(1, 3);
    QTest::mouseClick(dialogo->Button7, Qt::LeftButton);
    EXPECT_EQ(dialogo->Lavoro[1].Vertici[3][1], dialogo->Lavoro[1].Vertici[2][1]);
    // Insert in the middle: segment 1 keeps its section, moves down with its x'.
    g.SetCurrent(2, 1);
    QTest::mouseClick(dialogo->Button7, Qt::LeftButton);
    // The inserted segment gets empty abscissas, to be typed in, but starts with the section of
    // the segment it pushed down.
    EXPECT_EQ(g.Cell(1, 1), "");
    EXPECT_EQ(g.Cell(1, 2), "10");
    EXPECT_EQ(dialogo->Lavoro[1].Vertici[1][3], dialogo->Lavoro[1].Vertici[2][3]);
    // Six segments at most.
    g.SetCurrent(1, 1);
    QTest::mouseClick(dialogo->Button7, Qt::LeftButton);
    QTest::mouseClick(dialogo->Button7, Qt::LeftButton);
    // The beam has four segments before these two inserts; six segments plus the heading and the
    // spare row make 8 rows.
    EXPECT_EQ(g.RowCount(), 8);
    // The beep count is compared with its value just before the refused click, so earlier beeps do
    // not matter.
    const int bip = messaggi.bip;
    QTest::mouseClick(dialogo->Button7, Qt::LeftButton);
    EXPECT_EQ(messaggi.bip, bip + 1);
    EXPECT_EQ(g.RowCount(), 8);
}

TEST_F(GeomPrefTest, SectionColumnKeysCopyPasteAndDelete) {
    UnaTrave();
    ProgettoKOLV& p = programma->progetto;
    p.NTrattiPref[1] = 3;
    p.XTrattoPref[1][3] = {20, 30};
    Quadrato(p.VerticiPref[1][3], 80);
    p.ListeTrattoPref[1][2].SezioneCampata = false;
    Apri();
    suite::StringGrid& g = *dialogo->StringGrid1;
    ElementoGeometria& e = dialogo->Lavoro[1];
    // Copy section 1, paste it into segment 2: its span flag stays.
    g.setCurrentCell(0, 2);
    g.PremiTasto(Qt::Key_C, Qt::ControlModifier);
    // The current cell is in the end abscissa column, not the section column: paste still acts on
    // the section of that row's segment.
    g.setCurrentCell(1, 1);
    g.PremiTasto(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.Vertici[2][3], e.Vertici[1][3]);
    EXPECT_FALSE(e.Liste[2].SezioneCampata);
    // Sections of another vertex count ask first; No changes nothing.
    dialogo->AppuntiZurivov.NVertici = 5;
    messaggi.risposta = suite::PulsanteNo;
    g.setCurrentCell(2, 1);
    // Shift+Insert pastes just as Ctrl+V does.
    g.PremiTasto(Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0],
              "n. vertici nuova sezione (5) <> n. vertici altri tratti (4)\r\nConfermare nuovo n. vertici?");
    EXPECT_EQ(e.NVertici, 4);
    EXPECT_EQ(e.Vertici[3][3].Y, 40);
    // Yes sets the count; the segments not pasted keep their polygons.
    messaggi.risposta = suite::PulsanteSi;
    // The same paste is repeated with the other answer; the copied section is still available
    // after the refusal.
    g.PremiTasto(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(e.NVertici, 5);
    EXPECT_EQ(e.Vertici[3][3], e.Vertici[1][3]);
    EXPECT_EQ(e.Vertici[2][3], e.Vertici[1][3]);
    // Delete on the section column zeroes the polygons, sets the span flag,
    // empties the lists.
    e.Liste[2].N = 3;
    g.setRangeSelected(QTableWidgetSelectionRange(1, 2, 1, 2), true);
    g.setCurrentCell(1, 2);
    g.PremiTasto(Qt::Key_Delete);
    EXPECT_EQ(e.Vertici[2][3], PointYZ{});
    EXPECT_TRUE(e.Liste[2].SezioneCampata);
    EXPECT_EQ(e.Liste[2].N, 0);
    // Clearing a section leaves the shared vertex count alone, since the other segments still use
    // it.
    EXPECT_EQ(e.NVertici, 5);
}

TEST_F(GeomPrefTest, F4TogglesTheAutoAdvanceOfTheGrid) {
    UnaTrave();
    Apri();
    bool& avanza = programma->impostazioni.AvanzamentoAutomaticoCursore;
    ASSERT_TRUE(avanza);
    suite::StringGrid& g = *dialogo->StringGrid1;
    g.setCurrentCell(0, 0);
    g.PremiTasto(Qt::Key_Return);
    // Col() counts the heading column, so Qt's column 0 is 1 and one step along the row gives 2.
    EXPECT_EQ(g.Col(), 2);  // along the row
    g.PremiTasto(Qt::Key_F4);
    EXPECT_FALSE(avanza);
    // With the automatic advance off, Return moves from row 1 to row 2 and leaves the column at 2.
    g.PremiTasto(Qt::Key_Return);
    EXPECT_EQ(g.Row(), 2);  // down the column
    EXPECT_EQ(g.Col(), 2);
}

TEST(AnteprimeTest, BridgeEdgesOfARingAreLeftOut) {
    // An outer square, a bridge down to an inner square run the other way, and
    // the bridge back: the two bridge edges join the same pixels in opposite
    // directions.
    const std::vector<std::pair<int, int>> anello = {{0, 0},  {40, 0}, {40, 40}, {20, 40}, {20, 30}, {10, 30},
                                                     {10, 10}, {30, 10}, {30, 30}, {20, 30}, {20, 40}, {0, 40}};
    // The result holds the index of each edge's first vertex. Here edges 3 and 9 are the bridge,
    // from (20, 40) to (20, 30) and back, so 10 of the 12 must remain.
    const std::vector<int> visibili = SpigoliVisibili(anello);
    for (int i : visibili) {
        const auto a = anello[static_cast<std::size_t>(i)];
        // The modulo closes the ring: edge 11 runs from the last vertex back to vertex 0.
        const auto b = anello[static_cast<std::size_t>((i + 1) % anello.size())];
        const bool ponte = (a == std::pair{20, 40} && b == std::pair{20, 30}) ||
                           (a == std::pair{20, 30} && b == std::pair{20, 40});
        EXPECT_FALSE(ponte) << i;
    }
    EXPECT_EQ(visibili.size(), anello.size() - 2);
    // A plain square keeps all its edges.
    EXPECT_EQ(SpigoliVisibili({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).size(), 4u);
}

TEST(AnteprimeTest, ScaleFitsTheLargestSectionInTheCell) {
    ElementoGeometria e;
    e.NTratti = 2;
    e.NVertici = 4;
    Quadrato(e.Vertici[1], 40);
    Quadrato(e.Vertici[2], 100);
    const ScalaAnteprime s = ScalaAnteprimeZurivov(e, 80, 34);
    // The larger square governs: 0.8 * 80 / 100 = 0.64 across and 0.8 * 34 / 100 = 0.272 in
    // height, and the smaller, 0.272, is used for both segments so their previews stay comparable.
    EXPECT_DOUBLE_EQ(s.Scala, std::min(0.8 * 80 / 100, 0.8 * 34 / 100.0));
    EXPECT_DOUBLE_EQ(s.Centro[1].Z, 20);
    // z' grows upwards: the top vertex lies above the cell's centre.
    const auto punti = MappaPoligono(e, 2, s, 40, 17);
    // The returned points count from 0, so index 2 is vertex 3, at Z = 100. It lies 50 above the
    // section's centre, about 13.6 pixels at this scale, and screen y decreases upwards.
    EXPECT_LT(punti[2].second, 17);
}

TEST_F(GeomPrefTest, ThePageCornerContinuesThePageAndItsShadows) {
    // One beam (a single page), and a stack of three at its first and last
    // beam (the strip's flat and fully turned corners).
    for (const int travi : {1, 3}) {
        programma->progetto.NPref = travi;
        // Beams without segments are enough here, because only the page's frame and corner are
        // compared.
        for (int i = 1; i <= travi; ++i) programma->progetto.NTrattiPref[i] = 0;
        for (const int corrente : {1, travi}) {
            // The current beam is chosen before opening, so that the dialog comes up directly on
            // the last page without turning through the others.
            dialogo->PrefCorrente = corrente;
            Apri();
            EXPECT_TRUE(test::AngoloContinuaPagina(*dialogo, *dialogo->Panel5, *dialogo->Image4, *dialogo->Image3))
                << travi << " beams, beam " << corrente;
            dialogo->hide();
        }
    }
}

TEST_F(GeomPrefTest, ForwardArrowShowsTheSecondBeamWithItsOwnSegmentsAndOrigin) {
    UnaTrave();
    programma->progetto.NPref = 2;
    programma->progetto.NomePref[2] = "T2";
    programma->progetto.NTrattiPref[2] = 1;
    programma->progetto.XTrattoPref[2][1] = {0, 10};
    programma->progetto.OrigineAssiPref[2].X = 30;
    Apri();
    EXPECT_EQ(dialogo->Label1->text(), "Trave n. 1/2");
    EXPECT_EQ(dialogo->StatoFrecce[0], -60);  // no beam before the first
    // 0 is the offset of an enabled arrow, -60 that of a disabled one.
    EXPECT_EQ(dialogo->StatoFrecce[1], 0);
    suite::test::SaveGrab(dialogo, "kolv", "geompref");

    // A whole arrow click: press, four animation steps, release. The labels, boxes and grid are
    // checked only after the release.
    dialogo->FrecciaGiu(+1);
    for (int k = 0; k < 4; ++k) dialogo->PassoAnimazione();
    dialogo->FrecciaSu();
    EXPECT_EQ(dialogo->Label1->text(), "Trave n. 2/2");
    EXPECT_EQ(dialogo->StatoFrecce[0], 0);
    EXPECT_EQ(dialogo->StatoFrecce[1], -60);  // no beam after the last
    EXPECT_EQ(dialogo->Edit1->text(), "T2");
    EXPECT_EQ(dialogo->Edit2->text(), "30");
    // The grid must shrink from beam 1's four rows; a stale row would show the second segment of
    // the previous beam.
    ASSERT_EQ(dialogo->StringGrid1->RowCount(), 3);  // the heading, one segment, the empty row
    EXPECT_EQ(dialogo->StringGrid1->Cell(0, 1), "1");
    EXPECT_EQ(dialogo->StringGrid1->Cell(1, 1), "0");
    EXPECT_EQ(dialogo->StringGrid1->Cell(2, 1), "10");
}

}  // namespace
}  // namespace kolv
