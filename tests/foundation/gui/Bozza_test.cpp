/*
 * Drives the report preview window through its menus, its tree and its public members, and checks
 * what it shows, copies and prints. One function writes the report and returns its chapter list,
 * so a node's text is also a title paragraph in the file, and choosing a node goes to the first
 * place where that text occurs. Nodes are numbered in the order they are added, 0 to 5, and the
 * tests use these numbers throughout. The fixture writes the report, shows the window, fills the
 * tree and then loads the text. The settings and the handler switch live outside the window, so a
 * test that changes the switch must put it back.
 */
#include "foundation/gui/Bozza.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFile>
#include <QPageLayout>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <QTreeWidget>

#include <fstream>
#include <sstream>

#include "foundation/GeneralProc.h"
#include "foundation/GeneralProcRTF.h"
#include "foundation/Initiera.h"
#include "foundation/TxtFls.h"
#include "foundation/gui/RtfReader.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/ServiziQtAssenti.h"

namespace suite {
namespace {

// A preview report as a report writer makes it: a table of contents that names
// chapter 3, then chapters and sub-chapters with long bodies, one node each;
// the last chapter of `righeUltimo` lines.
ReportChapters ScriviRelazione(const std::string& nome, int righeUltimo = 60) {
    ReportChapters capitoli;
    ScritturaTesto file(nome);
    DocumentoRTF doc(file);
    doc.TestoFissoRTF = true;
    doc.IntestazioneRTF("Studio Rossi", "KOLV ed. 9.4", 1, 26, {}, {"Unità di misura :", {"m", "kg", "kN", "MPa", "C", "deg"}});
    doc.Riga("{" + doc.StileTestoFissoRTF);
    doc.Riga("Indice: 3 Verifiche\\par");
    // Writes the title paragraph and adds a node with the same text, which is what lets a node be
    // found in the document later. The returned index serves as parent for deeper titles, and -1
    // makes a top-level node: c1 is 0, "1.1 Geometria" 1, c2 2, c21 3, "2.1.1 Resistenze" 4 and "3
    // Verifiche" 5.
    auto titolo = [&](int livello, int padre, const std::string& testo) {
        doc.Riga("{" + doc.StileTitoloRTF(livello) + " " + testo + "\\par}");
        return capitoli.Add(padre, testo);
    };
    // Sixty lines are more than the window shows at once, so the next title starts out of sight
    // and reaching it needs a scroll.
    auto corpo = [&](int righe) {
        for (int i = 1; i <= righe; ++i) doc.Riga("riga di testo numero " + std::to_string(i) + "\\par");
    };
    int c1 = titolo(1, -1, "1 Dati generali");
    corpo(60);
    titolo(2, c1, "1.1 Geometria");
    corpo(60);
    int c2 = titolo(1, -1, "2 Materiali");
    corpo(60);
    // This chapter has no body of its own: its sub-chapter's title follows directly, at level 3.
    int c21 = titolo(2, c2, "2.1 Calcestruzzo");
    titolo(3, c21, "2.1.1 Resistenze");
    corpo(60);
    titolo(1, -1, "3 Verifiche");
    corpo(righeUltimo);
    // The first brace closes the fixed-pitch group opened before the index line, the second the
    // document group left open by the heading. RTF needs them balanced.
    doc.Riga("}");
    doc.Riga("}");
    // The document is emptied into the file before the file is confirmed, and both come before the
    // return because callers load the report by name straight away.
    doc.Svuota();
    file.Conferma();
    return capitoli;
}

// Gives each test a fresh report of six nodes and a window already on screen with tree and text
// loaded. The folder is declared first, so it exists before SetUp writes the report and is
// destroyed only after the window.
class Anteprima : public ::testing::Test {
protected:
    void SetUp() override {
        // The captions are compared letter by letter, so the title and the emptied translation
        // table must be in place before a window is built.
        Impostazioni().TitoloApplicazione = "KOLV ed. 9.4";
        Impostazioni().TabellaTraduzione.clear();
        capitoli = ScriviRelazione("REL1KQV.RTF");
        frm = std::make_unique<TfrmBozza>(TestiBozzaKolv);
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        frm->ShowChapters(capitoli);
        CaricaTestoRTF(*frm->RichEdit1, "REL1KQV.RTF");
        // An item below a collapsed parent has no valid rectangle, and Clicca could not click it.
        frm->TreeView1->expandAll();
    }

    // Clicks the way a user does. The rectangle is in viewport coordinates, so the event goes to
    // the viewport and not to the tree itself. A failed assertion here leaves only this helper;
    // the calling test goes on.
    void Clicca(QTreeWidgetItem* nodo) {
        QRect r = frm->TreeView1->visualItemRect(nodo);
        ASSERT_TRUE(r.isValid());
        QTest::mouseClick(frm->TreeView1->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Start of the first occurrence in the text, or -1 if there is none. For "3 Verifiche" that is
    // the index line, not the chapter's title.
    int Posizione(const QString& testo) {
        return frm->RichEdit1->document()->find(testo).selectionStart();
    }

    test::CartellaTemporanea cartella;
    ReportChapters capitoli;
    std::unique_ptr<TfrmBozza> frm;
};

TEST_F(Anteprima, FormCreateSetsCaptionMenusAndEmptyState) {
    // A second window, because the fixture's one already holds a report and the empty state has to
    // be seen too.
    TfrmBozza nuova(TestiBozzaKolv);
    EXPECT_EQ(nuova.windowTitle(), " KOLV ed. 9.4");
    EXPECT_EQ(nuova.Stampa1->title(), "&Stampa");
    EXPECT_EQ(nuova.Stampatesto1->text(), "&Stampa tutto il testo");
    EXPECT_EQ(nuova.Copia1->title(), "&Copia");
    EXPECT_EQ(nuova.Copiatesto1->text(), "&Copia tutto il testo");
    EXPECT_EQ(nuova.Copiaselezione1->text(), "Copia Selezione");
    EXPECT_EQ(nuova.Indice1->title(), "&Indice");
    EXPECT_EQ(nuova.Espandi1->text(), "&Espanso");
    EXPECT_EQ(nuova.Chiudi1->text(), "&Raccolto");
    EXPECT_EQ(nuova.Copia2->text(), "Copia");
    EXPECT_EQ(nuova.Cancella1->text(), "Cancella");
    EXPECT_TRUE(nuova.RichEdit1->toPlainText().isEmpty());
    EXPECT_TRUE(nuova.RichEdit1->isReadOnly());
    EXPECT_EQ(nuova.TreeView1->topLevelItemCount(), 0);
    EXPECT_EQ(nuova.size(), QSize(483, 435));
    EXPECT_EQ(nuova.Copia2->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(nuova.Cancella1->shortcut(), QKeySequence(Qt::Key_Delete));

    TfrmBozza dorvan(TestiBozzaDorvan);
    EXPECT_EQ(dorvan.Copia1->title(), "&Copia");
}

TEST_F(Anteprima, TreeHoldsTheNodesTheReportAdded) {
    QTreeWidget* t = frm->TreeView1;
    ASSERT_EQ(t->topLevelItemCount(), 3);
    EXPECT_EQ(t->topLevelItem(0)->text(0), "1 Dati generali");
    EXPECT_EQ(t->topLevelItem(0)->child(0)->text(0), "1.1 Geometria");
    EXPECT_EQ(t->topLevelItem(1)->child(0)->child(0)->text(0), "2.1.1 Resistenze");
    EXPECT_EQ(t->topLevelItem(2)->text(0), "3 Verifiche");
    EXPECT_TRUE(t->selectedItems().isEmpty());
    // NodeAt and IndexOf undo each other over the order in which the report added its nodes,
    // whatever their depth: index 4 is the node at the third level.
    for (int i = 0; i < static_cast<int>(capitoli.Nodes.size()); ++i) {
        QTreeWidgetItem* nodo = frm->NodeAt(i);
        ASSERT_NE(nodo, nullptr);
        EXPECT_EQ(nodo->text(0).toStdString(), capitoli.Nodes[static_cast<std::size_t>(i)].Text);
        EXPECT_EQ(frm->IndexOf(nodo), i);
    }
    // Six nodes take the indices 0 to 5, so 6 is the first one past the end and gives null.
    EXPECT_EQ(frm->NodeAt(6), nullptr);
}

TEST_F(Anteprima, ChoosingAChapterBringsItsTitleToTheTop) {
    QTextEdit* testo = frm->RichEdit1;
    ASSERT_GT(testo->verticalScrollBar()->maximum(), 0);
    const QString titoli[] = {"2.1 Calcestruzzo", "1.1 Geometria", "2 Materiali"};
    // The order 3, 1, 2 moves down, then up, then down again, so the title must reach the top line
    // from both directions. None of these titles occurs earlier in the text.
    const int indici[] = {3, 1, 2};
    for (int k = 0; k < 3; ++k) {
        Clicca(frm->NodeAt(indici[k]));
        EXPECT_EQ(frm->CapitoloSelezionato, indici[k]);
        EXPECT_EQ(testo->textCursor().position(), Posizione(titoli[k]));
        EXPECT_FALSE(testo->textCursor().hasSelection());
        QRect caret = testo->cursorRect();
        EXPECT_GE(caret.top(), 0) << titoli[k].toStdString();
        EXPECT_LT(caret.top(), caret.height()) << titoli[k].toStdString();  // on the top line
        EXPECT_GT(testo->verticalScrollBar()->value(), 0);
        QTextBlock blocco = testo->textCursor().block();
        EXPECT_EQ(blocco.text(), titoli[k]);
    }
    // Choosing a chapter leaves the keyboard focus in the tree. Focus can only be checked when the
    // system made the window active.
    EXPECT_TRUE(frm->TreeView1->hasFocus() || !frm->isActiveWindow());
}

TEST_F(Anteprima, ChoosingAChapterLaysOutTheTextOnlyDownToIt) {
    // A report of thousands of pages: bringing a chapter to the top lays out
    // the text down to the page below it, not to the end of the report.
    capitoli = ScriviRelazione("REL1KQV.RTF", 60000);
    frm->ShowChapters(capitoli);
    CaricaTestoRTF(*frm->RichEdit1, "REL1KQV.RTF");
    frm->TreeView1->expandAll();
    QTextEdit* testo = frm->RichEdit1;
    // Both chapters lie before the last one, whose 60000 lines therefore stay below the page being
    // shown.
    for (const int indice : {1, 4}) {
        Clicca(frm->NodeAt(indice));
        const QString titolo = QString::fromStdString(capitoli.Nodes[static_cast<std::size_t>(indice)].Text);
        EXPECT_EQ(testo->textCursor().block().text(), titolo);
        const QRect caret = testo->cursorRect();
        EXPECT_GE(caret.top(), 0) << titolo.toStdString();
        EXPECT_LT(caret.top(), caret.height()) << titolo.toStdString();  // on the top line
        // A block that has not been laid out has no lines yet, so a count of 0 at the last block
        // shows that the layout stopped before the end.
        EXPECT_EQ(testo->document()->lastBlock().layout()->lineCount(), 0) << titolo.toStdString();
    }
}

TEST_F(Anteprima, ATitleThatOccursEarlierIsFoundAtItsFirstOccurrence) {
    Clicca(frm->NodeAt(5));
    EXPECT_EQ(frm->CapitoloSelezionato, 5);
    // The index line opens the document, so the title is found at position 8, just after "Indice:
    // ".
    EXPECT_EQ(frm->RichEdit1->textCursor().position(), QString("Indice: ").size());
    EXPECT_EQ(frm->RichEdit1->textCursor().block().text(), "Indice: 3 Verifiche");
}

TEST_F(Anteprima, ChoosingTheChapterAtTheCaretDoesNotScroll) {
    QTextEdit* testo = frm->RichEdit1;
    QTextCursor c = testo->textCursor();
    c.setPosition(Posizione("2 Materiali"));
    testo->setTextCursor(c);
    // Setting the cursor scrolls to it, so the bar goes back to 0 afterwards. If it is still 0
    // after the click, the choice was recorded without scrolling, because the caret was already at
    // the title.
    testo->verticalScrollBar()->setValue(0);
    Clicca(frm->NodeAt(2));
    EXPECT_EQ(frm->CapitoloSelezionato, 2);
    EXPECT_EQ(testo->verticalScrollBar()->value(), 0);
}

TEST_F(Anteprima, RebuildingTheTreeKeepsTheChosenChapter) {
    Clicca(frm->NodeAt(4));
    ASSERT_EQ(frm->CapitoloSelezionato, 4);
    // Rebuilding removes the selected item, and a selection that goes away normally resets the
    // choice to 0, as the last lines here show. The choice has to survive that, and the handlers
    // must be on again afterwards.
    frm->ShowChapters(ScriviRelazione("REL1KQV.RTF"));
    EXPECT_EQ(frm->CapitoloSelezionato, 4);
    EXPECT_TRUE(Condivisi().GestoriAttivi);
    // The caller selects the same chapter again.
    frm->NodeAt(frm->CapitoloSelezionato)->setSelected(true);
    EXPECT_EQ(frm->CapitoloSelezionato, 4);
    frm->TreeView1->clearSelection();
    EXPECT_EQ(frm->CapitoloSelezionato, 0);
}

TEST_F(Anteprima, LoadingARewrittenReportSelectsTheChosenChapterWhenItStillExists) {
    struct Caso {
        int scelto;
        int selezionato;  ///< -1: nothing selected
    };
    // 0 means no choice; an index past the new tree selects nothing.
    const Caso casi[] = {{4, 4}, {5, 5}, {0, -1}, {6, -1}, {-3, -1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scelto);
        frm->CapitoloSelezionato = c.scelto;
        frm->RichEdit1->clear();
        // The argument is evaluated before the call, so the file is already rewritten when it is
        // read. The text was cleared above, so whatever is found in it afterwards was loaded here.
        frm->CaricaRelazione("REL1KQV.RTF", ScriviRelazione("REL1KQV.RTF"));
        EXPECT_TRUE(frm->RichEdit1->toPlainText().contains("2.1.1 Resistenze"));
        EXPECT_EQ(frm->TreeView1->topLevelItemCount(), 3);
        const QList<QTreeWidgetItem*> scelti = frm->TreeView1->selectedItems();
        if (c.selezionato < 0) {
            EXPECT_TRUE(scelti.isEmpty());
        } else {
            ASSERT_EQ(scelti.size(), 1);
            EXPECT_EQ(frm->IndexOf(scelti[0]), c.selezionato);
            EXPECT_EQ(frm->CapitoloSelezionato, c.selezionato);
        }
        EXPECT_TRUE(Condivisi().GestoriAttivi);
    }
    EXPECT_THROW(frm->CaricaRelazione("MANCA.RTF", capitoli), ErroreIO);
}

TEST_F(Anteprima, HandlersIgnoreChangesWhileTheyAreOff) {
    // The switch is shared by all windows and not reset by SetUp. The checks below are EXPECT,
    // which carry on after a failure, so the last line still turns the handlers on for later
    // tests.
    Condivisi().GestoriAttivi = false;
    frm->NodeAt(3)->setSelected(true);
    EXPECT_EQ(frm->CapitoloSelezionato, 0);
    EXPECT_EQ(frm->RichEdit1->textCursor().position(), 0);
    Condivisi().GestoriAttivi = true;
}

TEST_F(Anteprima, IndexMenuHidesAndShowsTheTree) {
    // Opening the menu is what brings its texts and enabled items up to date, so it is opened
    // before each look at them.
    frm->Indice1->popup(QPoint());
    EXPECT_EQ(frm->Nascondi1->text(), "Nascondi");
    EXPECT_TRUE(frm->Espandi1->isEnabled());
    EXPECT_TRUE(frm->Chiudi1->isEnabled());
    frm->Indice1->hide();

    frm->SetPanelWidth(170);
    // The splitter may not grant exactly 170, so the width it really gave is the one compared from
    // here on.
    const int larghezza = frm->PanelWidth();
    ASSERT_GT(larghezza, 0);
    frm->Nascondi1->trigger();
    EXPECT_EQ(frm->PanelWidth(), 0);
    // While the panel is hidden its width is kept in Tag, and showing it again takes the width
    // from there.
    EXPECT_EQ(frm->Tag, larghezza);
    EXPECT_EQ(frm->Splitter1->sizes().at(1), frm->Splitter1->width() - frm->Splitter1->handleWidth());

    frm->Indice1->popup(QPoint());
    EXPECT_EQ(frm->Nascondi1->text(), "Mostra");
    EXPECT_FALSE(frm->Espandi1->isEnabled());
    EXPECT_FALSE(frm->Chiudi1->isEnabled());
    frm->Indice1->hide();

    frm->Nascondi1->trigger();
    EXPECT_EQ(frm->PanelWidth(), larghezza);
    // The splitter sits right of the panel again.
    EXPECT_EQ(frm->Splitter1->handle(1)->geometry().left(), larghezza);
}

// The programs set the panel from their settings before the window was ever
// shown; a program closed without showing it must store the same width back.
TEST(AnteprimaMaiMostrata, PanelWidthSetBeforeTheFirstShowingIsKeptAndApplied) {
    // 0 is a panel stored as hidden and must come back as 0, not as some default width.
    for (const int larghezza : {160, 0, 300}) {
        SCOPED_TRACE(larghezza);
        TfrmBozza frm(TestiBozzaKolv);
        frm.SetPanelWidth(larghezza);
        EXPECT_EQ(frm.PanelWidth(), larghezza);
        // Resizing before the first showing must not rescale the requested width.
        frm.resize(700, 400);
        EXPECT_EQ(frm.PanelWidth(), larghezza);
        frm.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
        EXPECT_EQ(frm.Splitter1->sizes().at(0), larghezza);
        EXPECT_EQ(frm.PanelWidth(), larghezza);
    }
}

TEST_F(Anteprima, ExpandAndCollapseTheWholeTree) {
    frm->Chiudi1->trigger();
    QTreeWidget* t = frm->TreeView1;
    // Leaves count as collapsed too. After expanding, only the three nodes with children are
    // looked at.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(frm->NodeAt(i)->isExpanded()) << i;
    frm->Espandi1->trigger();
    EXPECT_TRUE(t->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(t->topLevelItem(1)->isExpanded());
    EXPECT_TRUE(t->topLevelItem(1)->child(0)->isExpanded());
}

TEST_F(Anteprima, CopyAndDeleteFollowTheSelection) {
    QTextEdit* testo = frm->RichEdit1;
    // Nothing selected: the selection items are disabled when their menus open.
    frm->Copia1->popup(QPoint());
    EXPECT_FALSE(frm->Copiaselezione1->isEnabled());
    frm->Copia1->hide();
    frm->PopupMenu1->popup(QPoint());
    EXPECT_FALSE(frm->Copia2->isEnabled());
    EXPECT_FALSE(frm->Cancella1->isEnabled());
    frm->PopupMenu1->hide();

    // Copy all keeps the caret where it was.
    QTextCursor c = testo->textCursor();
    c.setPosition(Posizione("2 Materiali"));
    // Selects just the "2" of "2 Materiali", a selection small enough to tell apart from the whole
    // text on the clipboard.
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    testo->setTextCursor(c);
    QApplication::clipboard()->clear();
    frm->Copiatesto1->trigger();
    const QMimeData* dati = QApplication::clipboard()->mimeData();
    ASSERT_NE(dati, nullptr);
    EXPECT_TRUE(dati->hasHtml());
    EXPECT_EQ(dati->text(), testo->document()->toPlainText());
    EXPECT_EQ(testo->textCursor().selectedText(), "2");

    frm->Copia1->popup(QPoint());
    EXPECT_TRUE(frm->Copiaselezione1->isEnabled());
    frm->Copia1->hide();
    frm->Copiaselezione1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "2");

    frm->PopupMenu1->popup(QPoint());
    EXPECT_TRUE(frm->Copia2->isEnabled());
    EXPECT_TRUE(frm->Cancella1->isEnabled());
    frm->PopupMenu1->hide();

    c.setPosition(Posizione("Materiali"));
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    testo->setTextCursor(c);
    testo->setFocus();
    // The text is read-only, so the editor's own key handling would not remove anything; the
    // deletion comes from the menu item's Delete shortcut. The blank before the word stays, which
    // leaves "2 ".
    QTest::keyClick(testo, Qt::Key_Delete);
    EXPECT_EQ(testo->textCursor().block().text(), "2 ");
}

TEST_F(Anteprima, PrintingTheTextWritesPages) {
    std::string pdf = (cartella.Percorso() / "anteprima.pdf").string();
    frm->Stampante()->setOutputFormat(QPrinter::PdfFormat);
    frm->Stampante()->setOutputFileName(QString::fromStdString(pdf));
    frm->Stampatesto1->trigger();
    std::ifstream in(pdf, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    QByteArray byte = QByteArray::fromStdString(ss.str());
    ASSERT_TRUE(byte.startsWith("%PDF"));
    // Counts the page objects of the PDF. The [^s] keeps out the /Pages node that groups them, and
    // Latin-1 turns every byte into one character, so binary parts do no harm.
    qsizetype pagine = QString::fromLatin1(byte).count(QRegularExpression("/Type\\s*/Page[^s]"));
    // 306 lines of 9 points at 1.2 line spacing on A4 need several pages.
    EXPECT_GE(pagine, 3);
}

TEST_F(Anteprima, ThePrintedReportTakesTheA4PageAndTheMarginsOfItsFile) {
    const QString pdf = QString::fromStdString((cartella.Percorso() / "pagina.pdf").string());
    QPrinter& stampante = *frm->Stampante();
    stampante.setOutputFormat(QPrinter::PdfFormat);
    stampante.setOutputFileName(pdf);
    // A page chosen for something else before.
    stampante.setPageSize(QPageSize(QPageSize::Letter));
    stampante.setPageOrientation(QPageLayout::Landscape);
    // Printing sets the page on this same printer, so the layout read afterwards is the one the
    // report was printed with.
    frm->Stampatesto1->trigger();
    ASSERT_TRUE(QFile::exists(pdf));
    const QPageLayout pagina = stampante.pageLayout();
    EXPECT_EQ(pagina.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(pagina.orientation(), QPageLayout::Portrait);
    // The file's margins, 1134 / 794 / 1417 / 1134 twips: twentieths of a point.
    const QMarginsF m = pagina.margins(QPageLayout::Point);
    EXPECT_NEAR(m.left(), 56.7, 1e-9);
    EXPECT_NEAR(m.right(), 39.7, 1e-9);
    EXPECT_NEAR(m.top(), 70.85, 1e-9);
    EXPECT_NEAR(m.bottom(), 56.7, 1e-9);
    // So the text area on paper is the file's: 11906 - 1134 - 794 twips wide
    // and 16838 - 1417 - 1134 high, within the half millimetre that Qt's A4
    // (595 x 842 points) and its whole pixels leave.
    const double dpi = stampante.resolution(), mezzoMillimetro = dpi * 0.5 / 25.4;
    // There are 1440 twips to the inch: 9978 twips are 6.93 inches, about 8315 pixels at 1200 dpi,
    // where the tolerance is about 24 pixels.
    EXPECT_NEAR(stampante.width(), 9978 / 1440.0 * dpi, mezzoMillimetro);
    EXPECT_NEAR(stampante.height(), 14287 / 1440.0 * dpi, mezzoMillimetro);
}

TEST_F(Anteprima, AFixedPitchRowAsWideAsTheFileAllowsStaysOnOneLineOfThePage) {
    // The widest fixed-pitch row of a preview report: 9978 twips of text at 9
    // points, 0.605 em a character at most, hold 91 characters.
    std::string riga = "   1      0.00     12.50    -37.25    118.40     0.000    -0.125     4.75";
    while (riga.size() < 91 - 9) riga += ' ';
    // Padding to 82 characters puts the 9 of the last column at the end of the 91. The limit comes
    // from 9978 / 20 = 498.9 points, divided by 9 x 0.605 = 5.445 points a character, which is
    // 91.6.
    riga += "135000.00";
    ASSERT_EQ(riga.size(), 91u);
    {
        // The inner block ends the writers' lives before the file is read back.
        ScritturaTesto file("RIGA.RTF");
        DocumentoRTF doc(file);
        doc.TestoFissoRTF = true;
        doc.IntestazioneRTF("Studio Rossi", "KOLV ed. 9.4", 1, 26, {}, {"Unità di misura :", {"m", "kg", "kN", "MPa", "C", "deg"}});
        doc.Riga("{" + doc.StileTestoFissoRTF);
        doc.Riga(riga + "\\par");
        doc.Riga("}");
        doc.Riga("}");
        doc.Svuota();
        file.Conferma();
    }
    QTextEdit anteprima;
    CaricaTestoRTF(anteprima, "RIGA.RTF");
    // Number of lines the row takes on a page of the given area in points, or -1 if the row is not
    // found. Layout is done on demand, so asking for the document size comes first; otherwise the
    // count could still be 0.
    const auto righe = [&](const QSizeF& area) {
        const std::unique_ptr<QTextDocument> copia = RelazioneSuPagina(*anteprima.document(), area);
        copia->documentLayout()->documentSize();  // lays it all out
        const QTextBlock b = copia->find(QStringLiteral("135000.00")).block();
        return b.isValid() && b.layout() ? b.layout()->lineCount() : -1;
    };
    // On the file's text area, as printed now: one line.
    EXPECT_EQ(righe(QSizeF(9978 / 20.0, 14287 / 20.0)), 1);
    // Within 2 cm of each side of the sheet, as a text document prints
    // unless told otherwise, the last column went onto a line of its own.
    EXPECT_EQ(righe(QSizeF(170 / 25.4 * 72, 257 / 25.4 * 72)), 2);
}

TEST_F(Anteprima, WithoutAPrinterPrintingSaysSoAndPrintsNothing) {
    // A native printer with no print queue behind it, as on a machine
    // without a printer installed.
    frm->Stampante()->setOutputFormat(QPrinter::NativeFormat);
    frm->Stampante()->setPrinterName(QStringLiteral("no printer of this name"));
    test::MessaggiRegistrati messaggi;
    frm->Stampatesto1->trigger();
    // ASSERT, because the first message is read next.
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_NE(messaggi.testi[0].find("stampante"), std::string::npos) << messaggi.testi[0];
    EXPECT_EQ(messaggi.icone, std::vector<IconaMessaggio>{IconaMessaggio::Errore});
}

TEST_F(Anteprima, WithoutTheModulePrintingSaysWhy) {
    // Holds for as long as this object lives, so it comes before the print command. Stampante() is
    // then null, and the message shown must be the loader's own text, unchanged.
    test::ServiziQtAssenti assenti(QStringLiteral("File not found: /opt/vux/libsuite_servizi_qt.so"));
    test::MessaggiRegistrati messaggi;
    frm->Stampatesto1->trigger();
    EXPECT_EQ(frm->Stampante(), nullptr);
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{"File not found: /opt/vux/libsuite_servizi_qt.so"});
    EXPECT_EQ(messaggi.icone, std::vector<IconaMessaggio>{IconaMessaggio::Errore});
}

}  // namespace
}  // namespace suite
