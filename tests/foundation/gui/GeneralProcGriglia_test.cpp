#include "foundation/gui/GeneralProcGriglia.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"
#include "tests/foundation/Supporto.h"
#include "tests/support/TestiDisegnati.h"

namespace suite {
namespace {

/// A grid of `colonne` x `righe` (fixed column and title row included) whose
/// data cell (c, r) holds "c,r" and whose column 0 holds the row number.
void Riempi(StringGrid& g, int colonne, int righe) {
    g.SetColCount(colonne);
    g.SetRowCount(righe);
    for (int r = 1; r < righe; ++r) {
        g.SetCell(0, r, QString::number(r));
        for (int c = 1; c < colonne; ++c) g.SetCell(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    }
}

QStringList Riga(const StringGrid& g, int r) {
    QStringList celle;
    for (int c = 0; c < g.ColCount(); ++c) celle << g.Cell(c, r);
    return celle;
}

TEST(StringGrid, CellsIncludeTheFixedRowAndColumn) {
    StringGrid g;
    Riempi(g, 4, 3);
    g.SetCell(2, 0, "Titolo");
    g.SetCell(0, 0, "N.");
    EXPECT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.Cell(0, 0), "N.");
    EXPECT_EQ(g.Cell(2, 0), "Titolo");
    EXPECT_EQ(g.Cell(0, 2), "2");
    EXPECT_EQ(g.Cell(3, 2), "3,2");
    EXPECT_EQ(g.Cell(4, 2), "");
    EXPECT_EQ(g.Cell(1, 3), "");
    g.SetCell(9, 9, "ignored");
    EXPECT_EQ(g.ColCount(), 4);
    // Row labels are what the program wrote, not numbers the view makes up.
    g.SetRowCount(5);
    EXPECT_EQ(g.Cell(0, 4), "");
    EXPECT_EQ(g.model()->headerData(3, Qt::Vertical).toString(), "");
}

TEST(StringGrid, EscapeInADialogCancelsTheCellBeingTypedThenTheDialog) {
    // Escape with a cell being typed takes back that cell only, whether the
    // key reaches the cell editor or the dialog; with no cell being typed it
    // is the dialog's Cancel.
    for (const bool allaFinestra : {false, true}) {
        QDialog dialogo;
        auto* g = new StringGrid(&dialogo);
        Riempi(*g, 3, 4);
        g->resize(300, 150);
        dialogo.show();
        dialogo.activateWindow();
        QApplication::setActiveWindow(&dialogo);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
        g->setFocus();
        g->SetCurrent(2, 2);
        QTest::keyClick(g, Qt::Key_7);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, g) << "no cell editor open";
        QTest::keyClick(allaFinestra ? static_cast<QWidget*>(&dialogo) : editor, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(dialogo.isVisible()) << (allaFinestra ? "key to the dialog" : "key to the editor");
        EXPECT_EQ(g->Cell(2, 2), "2,2");
        QTest::keyClick(&dialogo, Qt::Key_Escape);
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    }
}

TEST(TastoGriglia, PastesATabSeparatedBlockAndDropsWhatFallsOutside) {
    struct Caso {
        const char* nome;
        int colonne, righe;
        QString testo;
        QRect riempite;         // cells expected to hold the block (c, r from the start)
        StatoGriglia stato;
    };
    const QString blocco = "a\tb\tc\r\nd\te\tf\r\n";
    const Caso casi[] = {
        {"block fits", 6, 5, blocco, QRect(2, 1, 3, 2), {4, 2, 1, 2, 4}},
        {"last column beyond the grid", 4, 5, blocco, QRect(2, 1, 2, 2), {4, 2, 1, 2, 3}},
        {"second row beyond the grid", 6, 2, blocco, QRect(2, 1, 3, 1), {4, 2, 1, 1, 4}},
        {"no final line end", 6, 5, "a\tb\tc\r\nd\te\tf", QRect(2, 1, 3, 2), {4, 2, 1, 2, 4}},
        {"rows ended by a line feed alone", 6, 5, "a\tb\tc\nd\te\tf\n", QRect(2, 1, 3, 2),
         {4, 2, 1, 2, 4}},
    };
    const QStringList valori{"a", "b", "c", "d", "e", "f"};
    for (const Caso& caso : casi) {
        for (const auto& [key, shift] : {std::pair{int(Qt::Key_V), Qt::ControlModifier},
                                         std::pair{int(Qt::Key_Insert), Qt::ShiftModifier}}) {
            StringGrid g;
            Riempi(g, caso.colonne, caso.righe);
            g.SetCurrent(2, 1);
            QApplication::clipboard()->setText(caso.testo);
            int tasto = key;
            TastoGriglia(g, tasto, shift, true, true);
            EXPECT_EQ(tasto, 0) << caso.nome;
            for (int r = 1; r < g.RowCount(); ++r)
                for (int c = 1; c < g.ColCount(); ++c) {
                    const bool dentro = caso.riempite.contains(c, r);
                    const QString atteso =
                        dentro ? valori[(r - 1) * 3 + (c - 2)] : QStringLiteral("%1,%2").arg(c).arg(r);
                    EXPECT_EQ(g.Cell(c, r), atteso) << caso.nome << " cell " << c << "," << r;
                }
            const StatoGriglia& s = Condivisi().StatoTastoGriglia;
            EXPECT_EQ(s.Azione, caso.stato.Azione) << caso.nome;
            EXPECT_EQ(s.PrimaColonna, caso.stato.PrimaColonna) << caso.nome;
            EXPECT_EQ(s.PrimaRiga, caso.stato.PrimaRiga) << caso.nome;
            EXPECT_EQ(s.UltimaRiga, caso.stato.UltimaRiga) << caso.nome;
            EXPECT_EQ(s.UltimaColonna, caso.stato.UltimaColonna) << caso.nome;
        }
    }
}

// The rows a paste covers, counted as the paste walks them.
TEST(TastoGriglia, RowsOfAPastedText) {
    const struct {
        const char* testo;
        int righe;
    } casi[] = {
        {"", 0},           {"1", 1},         {"1\t2", 1},     {"1\r\n", 1},      {"1\r\n2\r\n", 2},
        {"1\n2\n3\n4\n5", 5}, {"1\r2\r", 2},     {"\r\n\r\n", 2},   {"1\r\n\r\n3", 3}, {"a\tb\r\nc", 2},
    };
    for (const auto& c : casi) EXPECT_EQ(RigheTestoIncollato(QString::fromLatin1(c.testo)), c.righe) << c.testo;
}

TEST(TastoGriglia, CopiesTheSelectionRowByRow) {
    StringGrid g;
    Riempi(g, 5, 5);
    g.setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 2), true);  // cells (2..3, 1..2)
    int tasto = Qt::Key_C;
    TastoGriglia(g, tasto, Qt::ControlModifier, true, true);
    EXPECT_EQ(QApplication::clipboard()->text(), "2,1\t3,1\r\n2,2\t3,2\r\n");
    const StatoGriglia& s = Condivisi().StatoTastoGriglia;
    EXPECT_EQ(s.Azione, 3);
    EXPECT_EQ((std::array{s.PrimaColonna, s.PrimaRiga, s.UltimaRiga, s.UltimaColonna}),
              (std::array{2, 1, 2, 3}));

    // What was copied pastes back as the same block elsewhere.
    g.clearSelection();
    g.SetCurrent(3, 3);
    tasto = Qt::Key_Insert;
    TastoGriglia(g, tasto, Qt::ShiftModifier, true, true);
    EXPECT_EQ(Riga(g, 3), (QStringList{"3", "1,3", "2,3", "2,1", "3,1"}));
    EXPECT_EQ(Riga(g, 4), (QStringList{"4", "1,4", "2,4", "2,2", "3,2"}));
}

TEST(TastoGriglia, DeleteEmptiesTheSelection) {
    StringGrid g;
    Riempi(g, 5, 5);
    g.setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);  // cells (1..2, 2..3)
    int tasto = Qt::Key_Delete;
    TastoGriglia(g, tasto, Qt::NoModifier, true, true);
    EXPECT_EQ(Riga(g, 1), (QStringList{"1", "1,1", "2,1", "3,1", "4,1"}));
    EXPECT_EQ(Riga(g, 2), (QStringList{"2", "", "", "3,2", "4,2"}));
    EXPECT_EQ(Riga(g, 3), (QStringList{"3", "", "", "3,3", "4,3"}));
    EXPECT_EQ(Condivisi().StatoTastoGriglia.Azione, 2);
}

TEST(TastoGriglia, EnterWrapsAroundTheGrid) {
    // A grid of 5 columns and 4 rows; without the last row counted the last
    // data row is 2 (row 3 is the entry row).
    struct Caso { int c, r; bool lungoRighe, contaUltima; int attesaC, attesaR; };
    const Caso casi[] = {
        {2, 1, true, false, 3, 1},
        {4, 2, true, false, 1, 1},   // last column of the last data row -> first cell
        {4, 1, true, false, 1, 2},
        {4, 2, true, true, 1, 3},    // the last row counts: on to row 3
        {4, 3, true, true, 1, 1},
        {2, 1, false, false, 2, 2},
        {2, 2, false, false, 3, 1},  // down the columns: last data row -> next column
        {4, 2, false, false, 1, 1},  // last column, last data row -> first cell
        {4, 3, false, true, 1, 1},
        {3, 3, false, false, 4, 1},  // from the entry row too
    };
    for (const Caso& caso : casi) {
        StringGrid g;
        Riempi(g, 5, 4);
        g.SetCurrent(caso.c, caso.r);
        int tasto = Qt::Key_Return;
        TastoGriglia(g, tasto, Qt::NoModifier, caso.lungoRighe, caso.contaUltima);
        EXPECT_EQ(g.Col(), caso.attesaC) << caso.c << "," << caso.r << " rows " << caso.lungoRighe;
        EXPECT_EQ(g.Row(), caso.attesaR) << caso.c << "," << caso.r << " rows " << caso.lungoRighe;
        const StatoGriglia& s = Condivisi().StatoTastoGriglia;
        EXPECT_EQ((std::array{s.Azione, s.PrimaColonna, s.PrimaRiga, s.UltimaRiga, s.UltimaColonna}),
                  (std::array{1, caso.c, caso.r, caso.r, caso.c}));
    }
}

TEST(StringGrid, TypingAndEnterEditAndMoveOnWithoutPressingTheDefaultButton) {
    QDialog form;
    auto* g = new StringGrid(&form);
    auto* ok = new QPushButton("OK", &form);
    ok->setDefault(true);
    int premuto = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++premuto; });
    Riempi(*g, 3, 3);
    g->MuoviLungoRighe = true;
    g->ContaUltimaRiga = true;
    int modificate = 0;
    QObject::connect(g, &StringGrid::CellEdited, [&](int c, int r) {
        ++modificate;
        EXPECT_EQ(c, 1);
        EXPECT_EQ(r, 1);
    });
    form.show();
    g->setFocus();
    g->SetCurrent(1, 1);
    QTest::keyClick(g, Qt::Key_1);
    QLineEdit* editor = g->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "2,5");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(g->Cell(1, 1), "12,5");
    EXPECT_EQ(modificate, 1);
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(g->Row(), 1);
    QTest::keyClick(g, Qt::Key_Return);   // not editing: just moves on
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(premuto, 0);
    EXPECT_TRUE(form.isVisible());

    // Delete on the grid itself clears the cell; code changes are not user edits.
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(g->Cell(1, 2), "");
    EXPECT_EQ(modificate, 1);
}

TEST(StringGrid, ADialogKeyHandlerCanConsumeOrChangeKeys) {
    StringGrid g;
    Riempi(g, 4, 4);
    g.SetCurrent(1, 1);
    std::vector<int> visti;
    g.OnKeyDown = [&](int& key, Qt::KeyboardModifiers shift) {
        visti.push_back(key);
        if (key == Qt::Key_Delete) key = 0;  // the dialog forbids clearing
        else TastoGriglia(g, key, shift, false, true);
    };
    g.show();
    QTest::keyClick(&g, Qt::Key_Delete);
    EXPECT_EQ(g.Cell(1, 1), "1,1");
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(visti, (std::vector<int>{Qt::Key_Delete, Qt::Key_Return}));
}

TEST(StringGrid, WithTheFocusItKeepsTheClipboardKeysFromTheWindowsShortcuts) {
    // A window whose menu has "copy picture" and another command on Ctrl+C
    // and Ctrl+V, as the programs' drawings do.
    QWidget finestra;
    auto* g = new StringGrid(&finestra);
    Riempi(*g, 4, 4);
    auto* altro = new QPushButton("altro", &finestra);
    altro->move(0, 300);
    int copie = 0, comandi = 0;
    auto* copia = new QAction(&finestra);
    copia->setShortcut(QKeySequence("Ctrl+C"));
    QObject::connect(copia, &QAction::triggered, [&] { ++copie; });
    auto* comando = new QAction(&finestra);
    comando->setShortcut(QKeySequence("Ctrl+V"));
    QObject::connect(comando, &QAction::triggered, [&] { ++comandi; });
    finestra.addActions({copia, comando});
    finestra.resize(400, 400);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));

    g->setFocus();
    g->SetCurrent(2, 1);
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "2,1\r\n");
    g->SetCurrent(1, 2);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g->Cell(1, 2), "2,1");
    QApplication::clipboard()->setText("a\tb\r\n");
    g->SetCurrent(1, 3);
    QTest::keyClick(g, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Riga(*g, 3), (QStringList{"3", "a", "b", "3,3"}));
    EXPECT_EQ(copie, 0);
    EXPECT_EQ(comandi, 0);

    // Elsewhere in the window the keys are the window's.
    altro->setFocus();
    QTest::keyClick(altro, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(altro, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(copie, 1);
    EXPECT_EQ(comandi, 1);
}

// ------------------------------------------------------------ row insert / delete

struct FormConGriglia {
    FormConGriglia(int colonne, int righe) {
        form = std::make_unique<QWidget>();
        griglia = new StringGrid(form.get());
        Riempi(*griglia, colonne, righe);
        form->setGeometry(200, 300, 400, 300);
        griglia->setGeometry(0, 0, 380, 250);
        form->show();
    }
    std::unique_ptr<QWidget> form;
    StringGrid* griglia = nullptr;
};

TEST(InserisciRigaGriglia, RefusesAtTheLimitWithABeepAndNoChange) {
    FormConGriglia f(4, 12);
    f.griglia->SetCurrent(2, 5);
    const QRect prima = f.form->geometry();
    test::MessaggiRegistrati registro;
    EXPECT_EQ(InserisciRigaGriglia(*f.griglia, *f.form, 20, 10), 0);
    EXPECT_EQ(registro.bip, 1);
    EXPECT_EQ(f.griglia->RowCount(), 12);
    EXPECT_EQ(Riga(*f.griglia, 5), (QStringList{"5", "1,5", "2,5", "3,5"}));
    EXPECT_EQ(f.form->geometry(), prima);
    // One below the limit still inserts.
    EXPECT_EQ(InserisciRigaGriglia(*f.griglia, *f.form, 20, 11), 5);
    EXPECT_EQ(f.griglia->RowCount(), 13);
    EXPECT_EQ(registro.bip, 1);
}

TEST(InserisciRigaGriglia, OpensAnEmptyRowAndKeepsTheRowLabels) {
    FormConGriglia f(4, 5);
    f.griglia->SetCurrent(2, 2);
    EXPECT_EQ(InserisciRigaGriglia(*f.griglia, *f.form, 20, 10), 2);
    ASSERT_EQ(f.griglia->RowCount(), 6);
    EXPECT_EQ(Riga(*f.griglia, 1), (QStringList{"1", "1,1", "2,1", "3,1"}));
    EXPECT_EQ(Riga(*f.griglia, 2), (QStringList{"2", "", "", ""}));
    EXPECT_EQ(Riga(*f.griglia, 3), (QStringList{"3", "1,2", "2,2", "3,2"}));
    EXPECT_EQ(Riga(*f.griglia, 5), (QStringList{"", "1,4", "2,4", "3,4"}));
    EXPECT_EQ(f.griglia->Row(), 2);
}

TEST(InserisciRigaGriglia, GrowsTheFormUpwardAndWidensItWhenScrollingStarts) {
    FormConGriglia f(4, 3);
    DimensionaGriglia(*f.griglia, 10);
    f.griglia->SetCurrent(1, 1);
    const QRect prima = f.form->geometry();
    const int passo = f.griglia->DefaultRowHeight();
    // Rows shown r = 10 exceed RowCount: the form grows by the missing height.
    const int mancante = f.griglia->RowHeight(0) + f.griglia->BorderWidth() +
                         passo * f.griglia->RowCount() - f.griglia->height();
    ASSERT_GT(mancante, 0);
    InserisciRigaGriglia(*f.griglia, *f.form, 10, 20);
    EXPECT_EQ(f.form->geometry().bottom(), prima.bottom());
    EXPECT_EQ(f.form->geometry().top(), prima.top() - mancante);
    EXPECT_EQ(f.form->width(), prima.width());

    // r + 1 == RowCount: the next row needs scrolling, the form widens once by
    // the scroll bar and its width is fixed.
    FormConGriglia g(4, 4);
    g.griglia->SetCurrent(1, 1);
    const int larghezza = g.form->width();
    InserisciRigaGriglia(*g.griglia, *g.form, 3, 20);
    const int barra = g.griglia->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(g.form->width(), larghezza + barra);
    EXPECT_EQ(g.form->minimumWidth(), larghezza + barra);
    EXPECT_EQ(g.form->maximumWidth(), larghezza + barra);
}

// A form near the top of the screen grows downwards what the screen cannot
// give above it: its title bar stays where the mouse can take it.
TEST(InserisciRigaGriglia, AFormAtTheTopOfTheScreenGrowsDownwardsAndStaysOnIt) {
    FormConGriglia f(4, 2);
    DimensionaGriglia(*f.griglia, 1);
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    f.form->move(f.form->x(), schermo.top() + 10);
    f.griglia->SetCurrent(1, 1);
    const int altezza = f.form->height();
    for (int i = 0; i < 10; ++i) {
        const QRect prima = f.form->geometry();
        ASSERT_GT(InserisciRigaGriglia(*f.griglia, *f.form, 40, 60), 0);
        EXPECT_GE(f.form->height(), prima.height()) << i;
        EXPECT_TRUE(schermo.contains(f.form->frameGeometry())) << i << ": top " << f.form->frameGeometry().top();
    }
    EXPECT_GT(f.form->height(), altezza);
    // At the bottom of the screen too, the form stops growing.
    const int titolo = f.form->geometry().top() - f.form->frameGeometry().top();
    const int cornice = f.form->frameGeometry().height() - f.form->height();
    f.form->setGeometry(f.form->x(), schermo.top() + titolo, f.form->width(), schermo.height() - cornice - 5);
    ASSERT_TRUE(schermo.contains(f.form->frameGeometry()));
    ASSERT_GT(InserisciRigaGriglia(*f.griglia, *f.form, 40, 60), 0);
    EXPECT_TRUE(schermo.contains(f.form->frameGeometry()));
}

/// What a user types goes to the widget with the keyboard focus, one key at a
/// time (the first key on a grid opens the cell editor, which takes the rest).
void Batti(const QString& testo, Qt::Key fine) {
    for (const QChar c : testo) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, c.toLatin1());
    }
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), fine);
}

// A dialog as the programs build them: a grid whose last row is the entry row,
// an "Inserisci" button (a dialog's buttons press on Enter when focused) that
// inserts a row and then locks the cells its dialog never lets the user type.
struct DialogoInserimento {
    explicit DialogoInserimento(bool bloccaColonna1) {
        griglia = new StringGrid(&form);
        griglia->SetColCount(4);
        griglia->SetRowCount(2);
        griglia->MuoviLungoRighe = true;
        griglia->ContaUltimaRiga = false;
        // Column 2 is a choice, never typed.
        griglia->OnGetEditText = [](int c, int) { return c != 2; };
        DimensionaGriglia(*griglia, 6);
        inserisci = new QPushButton("Inserisci", &form);
        inserisci->move(0, griglia->height() + 4);
        QObject::connect(inserisci, &QPushButton::clicked, [this, bloccaColonna1] {
            const int r = InserisciRigaGriglia(*griglia, form, 10, 20);
            if (r == 0 || !bloccaColonna1) return;
            // After the insertion, as the dialogs lock their columns.
            auto* bloccata = new QTableWidgetItem;
            bloccata->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            griglia->setItem(r - 1, 0, bloccata);
        });
        form.resize(400, 300);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QDialog form;
    StringGrid* griglia = nullptr;
    QPushButton* inserisci = nullptr;
};

TEST(InserisciRigaGriglia, TheNewRowTakesTheTypingAtItsFirstCellThatMayBeTyped) {
    struct Caso {
        const char* nome;
        bool bloccaColonna1;
        int colonna;  // where the typing lands
    } casi[] = {
        {"every column open", false, 1},
        {"first column locked by the dialog after the insertion", true, 3},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        DialogoInserimento d(caso.bloccaColonna1);
        StringGrid& g = *d.griglia;
        QTest::mouseClick(d.inserisci, Qt::LeftButton);
        ASSERT_EQ(g.RowCount(), 3);
        EXPECT_EQ(QApplication::focusWidget(), &g);
        Batti("0.3", Qt::Key_Return);
        EXPECT_EQ(g.Cell(caso.colonna, 1), "0.3");
        // Enter went to the grid, not to the button: no second row.
        EXPECT_EQ(g.RowCount(), 3);
        // The next row, inserted where the cursor went, takes its typing too.
        g.SetCurrent(1, 2);
        QTest::mouseClick(d.inserisci, Qt::LeftButton);
        ASSERT_EQ(g.RowCount(), 4);
        Batti("12", Qt::Key_Return);
        EXPECT_EQ(g.Cell(caso.colonna, 2), "12");
        EXPECT_EQ(g.Cell(caso.colonna, 1), "0.3");
    }
}

TEST(StringGrid, AnEditorOpenedOnAFilledCellSelectsItsWholeText) {
    DialogoInserimento d(false);
    StringGrid& g = *d.griglia;
    QTest::mouseClick(d.inserisci, Qt::LeftButton);
    g.SetCell(1, 1, "0.3");
    g.SetCell(3, 1, "1200");
    QTableWidgetItem* cella = g.item(0, 0);
    ASSERT_NE(cella, nullptr);
    // Double-clicked towards the cell's right end, where the text is not.
    const QRect r = g.visualItemRect(cella);
    // As the system delivers a double click: press, release, press, double click, release.
    const QPoint punto(r.right() - 3, r.center().y());
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, punto);
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, punto);
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, punto);
    auto* editor = g.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), "0.3");
    Batti("0.19", Qt::Key_Return);
    EXPECT_EQ(g.Cell(1, 1), "0.19");
    // A key on the current cell replaces its value as well.
    g.SetCurrent(3, 1);
    Batti("950", Qt::Key_Return);
    EXPECT_EQ(g.Cell(3, 1), "950");
}

// A number wider than its cell is drawn in a shorter form that fits it and
// reads the same value (fewer digits, its exponent kept), never as its first
// digits cut at the edge nor with an ellipsis; the cell keeps the whole text.
// Any other text is drawn whole from its first character, cut at the edge.
TEST(StringGrid, ANumberWiderThanItsCellIsDrawnInAShorterFormThatFits) {
    const struct {
        const char* testo;
        const char* largo;  ///< the column is as wide as this text
    } casi[] = {
        {"-2500000", "-2.5E6"},
        {"-21213203", "-2.12E7"},
        {"0.833333333333333", "0.833"},
        {"1234.56789012345", "1234.57"},
        {"3.8914535706208E-5", "3.89E-5"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        StringGrid g;
        Riempi(g, 3, 3);
        const QString intero = QString::fromLatin1(c.testo);
        g.SetCell(1, 1, intero);
        g.SetCell(2, 1, QStringLiteral("nome lungo"));
        const int larghezza = g.fontMetrics().horizontalAdvance(QString::fromLatin1(c.largo)) + 8;
        g.SetColWidth(1, larghezza);
        g.SetColWidth(2, g.fontMetrics().horizontalAdvance(QStringLiteral("nome")));
        g.resize(300, 200);
        g.show();
        test::TestiDisegnati tela;
        g.viewport()->render(&tela);
        EXPECT_TRUE(tela.testi.contains(QStringLiteral("nome lungo"))) << tela.testi.join(" | ").toStdString();
        EXPECT_EQ(g.Cell(1, 1), intero);
        const double valore = std::stod(c.testo);
        int numeri = 0;
        for (const QString& t : tela.testi) {
            EXPECT_FALSE(t.contains(QChar(0x2026))) << t.toStdString();
            bool ok = false;
            const double letto = t.toDouble(&ok);
            if (!ok || t == QStringLiteral("1") || t == QStringLiteral("2")) continue;  // the row and column numbers
            ++numeri;
            EXPECT_LE(g.fontMetrics().horizontalAdvance(t), larghezza) << t.toStdString();
            EXPECT_LE(std::abs(letto - valore), 0.005 * std::abs(valore)) << t.toStdString();
        }
        EXPECT_EQ(numeri, 1);
    }
}

// An editor opened on a number longer than the cell shows it from its first
// digit, the whole text selected so that typing still replaces it.
TEST(StringGrid, AnEditorOpensOnALongNumberAtItsFirstDigit) {
    DialogoInserimento d(false);
    StringGrid& g = *d.griglia;
    QTest::mouseClick(d.inserisci, Qt::LeftButton);
    const QString lungo = QStringLiteral("3.8914535706208E-5");
    g.SetCell(1, 1, lungo);
    g.SetColWidth(1, g.fontMetrics().horizontalAdvance(QStringLiteral("3.89")));
    const QRect r = g.visualItemRect(g.item(0, 0));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, r.center());
    auto* editor = g.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), lungo);
    EXPECT_EQ(editor->cursorPosition(), 0);
    editor->grab();  // the editor places its text as it paints
    EXPECT_LT(editor->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), editor->fontMetrics().horizontalAdvance(QLatin1Char('0')) + 8);
}

TEST(CancellaRigaGriglia, RefusesTheLastRowAndTheOnlyDataRow) {
    struct Caso { int righe, corrente; };
    for (const Caso& c : {Caso{5, 4}, Caso{2, 1}}) {
        FormConGriglia f(4, c.righe);
        f.griglia->SetCurrent(1, c.corrente);
        test::MessaggiRegistrati registro;
        EXPECT_EQ(CancellaRigaGriglia(*f.griglia, *f.form, 10), 0);
        EXPECT_EQ(CancellaRigaGrigliaLimite(*f.griglia, *f.form, 10, 1), 0);
        EXPECT_EQ(registro.bip, 2);
        EXPECT_EQ(f.griglia->RowCount(), c.righe);
    }
}

TEST(CancellaRigaGriglia, MovesRowsUpAndTheLastLabelWithThem) {
    FormConGriglia f(4, 5);
    f.griglia->SetCell(0, 4, "*");  // label of the entry row
    f.griglia->SetCurrent(2, 2);
    const QRect prima = f.form->geometry();
    EXPECT_EQ(CancellaRigaGriglia(*f.griglia, *f.form, 10), 2);
    ASSERT_EQ(f.griglia->RowCount(), 4);
    EXPECT_EQ(Riga(*f.griglia, 1), (QStringList{"1", "1,1", "2,1", "3,1"}));
    EXPECT_EQ(Riga(*f.griglia, 2), (QStringList{"2", "1,3", "2,3", "3,3"}));
    EXPECT_EQ(Riga(*f.griglia, 3), (QStringList{"*", "1,4", "2,4", "3,4"}));
    // Fewer rows than shown: the form shrinks by four quarters of a row step.
    const int quarto = static_cast<int>(Arrotonda(f.griglia->DefaultRowHeight() / 4.0));
    EXPECT_EQ(f.form->geometry().top(), prima.top() + 4 * quarto);
    EXPECT_EQ(f.form->geometry().bottom(), prima.bottom());

    FormConGriglia g(4, 6);
    g.griglia->SetCurrent(1, 1);
    const QRect primaG = g.form->geometry();
    // 4 data rows remain: below a = 5 and at least b = 3 besides the entry row.
    EXPECT_EQ(CancellaRigaGrigliaLimite(*g.griglia, *g.form, 5, 3), 1);
    EXPECT_EQ(g.form->geometry().top(), primaG.top() + g.griglia->DefaultRowHeight());
    // 3 remain, 2 besides the entry row: below b, the form stays.
    const QRect dopo = g.form->geometry();
    EXPECT_EQ(CancellaRigaGrigliaLimite(*g.griglia, *g.form, 5, 3), 1);
    EXPECT_EQ(g.form->geometry(), dopo);
}

// ------------------------------------------------------------ titles and sizes

TEST(ImpostaIntestazioneGriglia, WrapsTitlesToTheirColumns) {
    StringGrid g;
    g.SetColCount(4);
    QFont font = g.font();
    const QFontMetrics m(font);
    const int larghezzaW = m.horizontalAdvance("W");
    g.SetColWidth(0, 200);
    g.SetColWidth(1, m.horizontalAdvance("Carico distribuito") + 1);
    g.SetColWidth(2, m.horizontalAdvance("Sollecitazioni") + 1);
    g.SetColWidth(3, larghezzaW - 1);
    const QStringList titoli{"Trave", "Carico distribuito", "Sollecitazionitaglio",
                             "W"};
    ImpostaIntestazioneGriglia(titoli, g, font);
    ASSERT_EQ(g.Intestazione.size(), 4u);
    // Narrower than the column: one line.
    EXPECT_EQ(g.Intestazione[0].Righe, 1);
    EXPECT_EQ(g.Intestazione[1].Righe, 1);
    // One word wider than the column breaks inside it at the first character
    // that does not fit (no blank to break at).
    EXPECT_EQ(g.Intestazione[2].Righe, 2);
    EXPECT_EQ(g.Intestazione[2].Interruzioni[2], 1 + QString("Sollecitazioni").size());
    // A single character wider than its column gives the most lines there are.
    EXPECT_EQ(g.Intestazione[3].Righe, 22);
    EXPECT_EQ(g.RowHeight(0), static_cast<int>(std::lround(22 * m.height() * 1.2)));
    EXPECT_EQ(g.Cell(1, 0), "Carico distribuito");

    // A title breaks at a blank in the last part of the piece that fills it.
    g.SetColWidth(1, m.horizontalAdvance("Carico distr"));
    ImpostaIntestazioneGriglia(titoli, g, font);
    EXPECT_EQ(g.Intestazione[1].Righe, 2);
    EXPECT_EQ(g.Intestazione[1].Interruzioni[2], 8);  // "distribuito" starts at 8

    // A blank only near the start of the piece still keeps the long word after
    // it whole, rather than leaving its last letters on a line of their own.
    g.SetColWidth(1, m.horizontalAdvance("rompitratta") + 1);
    ASSERT_GE(m.horizontalAdvance("n. rompitratta"), g.ColWidth(1));
    ImpostaIntestazioneGriglia({"Trave", "n. rompitratta", "", ""}, g, font);
    EXPECT_EQ(g.Intestazione[1].Righe, 2);
    EXPECT_EQ(g.Intestazione[1].Interruzioni[2], 4);  // "rompitratta" starts at 4
}

TEST(DimensionaGriglia, ShowsEveryColumnAndTheRowsAskedWithoutScrollBars) {
    struct Caso { int righe, mostrate; bool barra; };
    for (const Caso& c : {Caso{5, 10, false}, Caso{5, 4, false}, Caso{12, 5, true}}) {
        QWidget form;
        auto* g = new StringGrid(&form);
        Riempi(*g, 4, c.righe);
        g->SetColWidth(2, 90);
        form.resize(800, 800);
        form.show();
        DimensionaGriglia(*g, c.mostrate);
        QApplication::processEvents();
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible()) << c.righe << " " << c.mostrate;
        EXPECT_EQ(g->verticalScrollBar()->isVisible(), c.barra) << c.righe << " " << c.mostrate;
        const int mostrate = std::min(c.mostrate, c.righe - 1);
        EXPECT_EQ(g->rowViewportPosition(mostrate - 1) + g->rowHeight(mostrate - 1),
                  g->viewport()->height())
            << c.righe << " " << c.mostrate;
    }
}

TEST(AdattaFormAGriglia, FitsTheFormAroundTheGridAndButtons) {
    QWidget form;
    auto* g = new StringGrid(&form);
    auto* ok = new QPushButton("OK", &form);
    ok->resize(75, 25);
    Riempi(*g, 4, 4);
    g->move(8, 8);
    DimensionaGriglia(*g, 10);
    form.show();
    AdattaFormAGriglia(*g, form, *ok);
    EXPECT_EQ(form.width(), g->geometry().right() + 1);
    EXPECT_EQ(form.height(), g->geometry().bottom() + 1 + 32);  // 1.3 x 25 = 32.5, half to even
    EXPECT_EQ(form.minimumWidth(), form.width());
    EXPECT_EQ(form.maximumWidth(), form.width());
    form.setMaximumHeight(QWIDGETSIZE_MAX);
    form.resize(form.width(), form.height() + 50);
    AdattaGrigliaAForm(*g, form, *ok);
    EXPECT_EQ(g->geometry().bottom() + 1, form.height() - 32);
}

// However short the user drags the form, the title row, three rows and the
// button strip stay: the minimum height is their sum below the grid's top.
TEST(AdattaFormAGriglia, KeepsTheTitleRowThreeRowsAndTheButtonsInView) {
    QWidget form;
    auto* g = new StringGrid(&form);
    auto* ok = new QPushButton("OK", &form);
    ok->resize(75, 25);
    Riempi(*g, 3, 10);
    g->move(8, 8);
    DimensionaGriglia(*g, 10);
    form.show();
    AdattaFormAGriglia(*g, form, *ok);
    const int righe = g->RowHeight(1) + g->RowHeight(2) + g->RowHeight(3);
    EXPECT_EQ(form.minimumHeight(), 8 + g->RowHeight(0) + g->BorderWidth() + righe + 32);
    EXPECT_LT(form.minimumHeight(), form.height());
}

}  // namespace
}  // namespace suite

// ------------------------------------------------------------ cell drawing

namespace suite {
namespace {

/// Left-most and top-most columns/rows holding a pixel other than white.
QRect Inchiostro(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) r |= QRect(x, y, 1, 1);
    return r;
}

QImage Tela() {
    QImage img(200, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

TEST(DisegnoCelle, PicturesSitCentredOrAgainstTheRightEdge) {
    QPixmap immagine(10, 6);
    immagine.fill(Qt::black);
    struct Caso { bool centrata; QRect cella; QRect atteso; };
    const Caso casi[] = {
        {true, QRect(20, 10, 40, 20), QRect(35, 17, 10, 6)},
        {true, QRect(0, 0, 15, 9), QRect(2, 2, 10, 6)},    // 2.5 and 1.5: halves to even
        {false, QRect(20, 10, 40, 20), QRect(50, 17, 10, 6)},
    };
    for (const Caso& c : casi) {
        QImage img = Tela();
        QPainter p(&img);
        if (c.centrata)
            ImmagineCentrataInCella(p, immagine, c.cella);
        else
            ImmagineInCella(p, immagine, c.cella);
        p.end();
        EXPECT_EQ(Inchiostro(img), c.atteso);
    }
}

TEST(DisegnoCelle, TextIsCentredWhenItFitsElseOnePixelFromTheLeft) {
    QImage img = Tela();
    QPainter p(&img);
    p.setPen(Qt::black);
    const QFontMetrics m(p.font());
    const QString testo = "Wq";
    const QRect larga(0, 0, 120, 40);
    TestoInCella(p, larga, testo);
    const QRect stretta(130, 0, m.horizontalAdvance(testo) - 1, 40);
    TestoInCella(p, stretta, testo);
    p.end();
    const QImage sinistra = img.copy(larga);
    const QRect a = Inchiostro(sinistra);
    // Ink centred within a pixel or two of the cell's middle (glyph bearings).
    EXPECT_NEAR(a.center().x(), 60, 3);
    EXPECT_NEAR(a.center().y(), 20, 4);
    const QRect b = Inchiostro(img.copy(QRect(130, 0, 70, 40)));
    EXPECT_LE(b.left(), 3);
}

TEST(DisegnoCelle, ADialogPaintsItsOwnCells) {
    StringGrid g;
    Riempi(g, 3, 3);
    g.resize(200, 150);
    g.OnDrawCell = [&](QPainter& p, const QRect& r, int c, int riga) {
        if (c == 2 && riga == 1) {
            ColoraCella(p, r, QColor(255, 0, 0));
            return true;
        }
        if (c == 1 && riga == 2) {
            CellaGrigia(p, r, g);
            return true;
        }
        return false;
    };
    const QImage img = g.grab().toImage();
    auto centro = [&](int c, int r) {
        const QRect cella = g.visualRect(g.model()->index(r - 1, c - 1))
                                .translated(g.viewport()->mapTo(&g, QPoint()));
        return img.pixelColor(cella.center());
    };
    EXPECT_EQ(centro(2, 1), QColor(255, 0, 0));
    EXPECT_EQ(centro(1, 2), g.palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_NE(centro(1, 1), QColor(255, 0, 0));
}

TEST(DisegnoCelle, WrappedTitlesDrawLineUnderLine) {
    IntestazioneColonna t;
    t.Titolo = "Carico distribuito";
    t.Righe = 2;
    t.Interruzioni[1] = 1;
    t.Interruzioni[2] = 8;
    QImage img = Tela();
    QPainter p(&img);
    p.setPen(Qt::black);
    const QFont font = p.font();
    const QFontMetrics m(font);
    DisegnaCellaGriglia(p, t, font, QRect(0, 0, 200, 60));
    p.end();
    const QRect ink = Inchiostro(img);
    // Two lines: the ink spans more than one line's height and sits in the middle.
    EXPECT_GT(ink.height(), m.height());
    EXPECT_LE(ink.height(), 2 * m.height());
    EXPECT_NEAR(ink.center().y(), 30, 3);
    EXPECT_NEAR(ink.center().x(), 100, 3);
    EXPECT_LT(ink.width(), m.horizontalAdvance("Carico distribuito"));
}

}  // namespace
}  // namespace suite
