// The eight input tables of the section-check program's main window: typing,
// reading back on Timer1, rows, count boxes, buttons, copy and paste.
#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFrame>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "FinestraDORVAN.h"
#include "InstalledProgram.h"
#include "dorvan/core/FileVerifica.h"
#include "foundation/Initiera.h"
#include "foundation/gui/DalPrimoCarattere.h"
#include "tests/support/TestiDisegnati.h"

namespace dorvan {
namespace {

using test::FinestraDORVAN;
using TabelleInput = FinestraDORVAN;
using suite::StringGrid;
using test::Clicca;
using test::InstalledProgram;
using test::Rettangolare;

/// One notch of the wheel over the data pane (up when `scatto` is positive).
void Rotella(TfrmInputNDORVAN& finestra, int scatto) {
    const QPoint sopra = finestra.Panel57->rect().center();
    QWheelEvent rotella(QPointF(sopra), QPointF(finestra.Panel57->mapToGlobal(sopra)), QPoint(), QPoint(0, 120 * scatto),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&finestra, &rotella);
}

/// Fills the ultimate list with n combinations of known values.
void CombinazioniSLU(DatiVerifica& v, int n) {
    v.NCombSLU = n;
    for (int k = 1; k <= n; ++k) v.CombSLU[k] = {"c" + std::to_string(k), 10.0 * k, 0, 0, 1.0 * k, 2.0 * k, 3.0 * k};
}

TEST_F(TabelleInput, RowsNumbersAndTheGreyRow) {
    DatiVerifica& v = programma->verifica;
    v.NVerticiSez1 = 3;
    for (int k = 1; k <= 3; ++k) v.XVerticiSez1[k] = k, v.YVerticiSez1[k] = -k;
    dati->RiempiTabella(TabellaVertici1);
    suite::StringGrid& g = *dati->Griglia(TabellaVertici1);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Cell(1, 2), "2");
    EXPECT_EQ(g.Cell(2, 3), "-3");
    EXPECT_EQ(g.Cell(0, 3), "3");
    EXPECT_EQ(g.Cell(0, 4), "");  // the grey row has no number
    EXPECT_TRUE(Digita(g, 1, 1, "7.5"));
    EXPECT_FALSE(Digita(g, 1, 4, "9"));  // and refuses typing
    EXPECT_EQ(g.Cell(1, 4), "");
    EXPECT_EQ(g.objectName(), "StringGrid1");
    EXPECT_EQ(g.parentWidget()->objectName(), "Panel3");
    // Every table starts with its column 0 heading and the count when not all rows show.
    for (int codice = 1; codice <= NumeroTabelle; ++codice) {
        suite::StringGrid& t = *dati->Griglia(codice);
        EXPECT_EQ(t.ColCount(), DescrizioneDi(codice).Quote[0]) << codice;
        EXPECT_EQ(t.RowHeight(1), 18) << codice;
    }
    EXPECT_EQ(dati->Griglia(TabellaSLU)->Cell(0, 0), "comb. ");
    EXPECT_EQ(dati->Griglia(TabellaSLU)->Cell(7, 0), "descrizione");
    EXPECT_EQ(dati->Griglia(TabellaSLU)->Cell(4, 0), "Mx");
    ASSERT_EQ(g.Intestazione.size(), 3u);
    EXPECT_EQ(g.Intestazione[1].Titolo, "X");
}

TEST_F(TabelleInput, TypedCellsAreReadAfterTheDelay) {
    suite::StringGrid& g = *dati->Griglia(TabellaVertici1);
    programma->verifica.NVerticiSez1 = 2;
    dati->RiempiTabella(TabellaVertici1);
    EXPECT_TRUE(Digita(g, 1, 1, "12"));
    // Moving to another cell scheduled the reading after the recalculation delay.
    EXPECT_EQ(dati->CodiceTimer1, TabellaVertici1);
    EXPECT_EQ(dati->Timer1.interval(), programma->preferenze.RitardoRicalcolo);
    EXPECT_DOUBLE_EQ(programma->verifica.XVerticiSez1[1], 0);
    suite::Condivisi().DatiSalvati = true;
    Leggi();
    EXPECT_DOUBLE_EQ(programma->verifica.XVerticiSez1[1], 12);
    EXPECT_FALSE(suite::Condivisi().DatiSalvati);
    EXPECT_EQ(ridisegni, 1);
    ASSERT_EQ(aggiornamenti.size(), 1u);
    EXPECT_EQ(aggiornamenti[0], (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(dati->CodiceTimer1, 0);
    programma->verifica.YVerticiSez1[1] = 5;
    EXPECT_TRUE(Digita(g, 2, 1, "-"));  // "-" reads as 0
    Leggi();
    EXPECT_DOUBLE_EQ(programma->verifica.YVerticiSez1[1], 0);
}

TEST_F(TabelleInput, BarCellsInTheirThreeForms) {
    suite::StringGrid& g = *dati->Griglia(TabellaArmatureA);
    programma->verifica.NArmatureA = 5;
    dati->RiempiTabella(TabellaArmatureA);
    const char* testi[] = {"3D16", "D16", "2.5", "3d16", " "};
    for (int k = 1; k <= 5; ++k) ASSERT_TRUE(Digita(g, 3, k, testi[k - 1]));
    Leggi();
    EXPECT_TRUE(messaggi.testi.empty());
    const double d16 = M_PI * 0.8 * 0.8;
    const DatiVerifica& v = programma->verifica;
    struct Atteso {
        double area, diametro;
        int numero;
    } attesi[] = {{3 * d16, 16, 3}, {d16, 16, 1}, {2.5, 0, 0}, {3 * d16, 16, 3}, {0, 0, 0}};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(v.ArmatureA[k].Area, attesi[k - 1].area, 1e-12) << k;
        EXPECT_EQ(v.ArmatureA[k].Diametro, attesi[k - 1].diametro) << k;
        EXPECT_EQ(v.ArmatureA[k].Numero, attesi[k - 1].numero) << k;
    }
    EXPECT_NEAR(v.ArmatureA[1].Area, 6.0319, 1e-4);
    dati->RiempiTabella(TabellaArmatureA);
    EXPECT_EQ(g.Cell(3, 1), "3D16");
    EXPECT_EQ(g.Cell(3, 2), "D16");
    EXPECT_EQ(g.Cell(3, 3), "2.5");
    EXPECT_EQ(g.Cell(3, 4), "3D16");
    // A count that is not a number is a bad cell like any other.
    Azzera();
    ASSERT_TRUE(Digita(g, 3, 2, "3Dx"));
    Leggi();
    ASSERT_EQ(messaggi.testi.size(), 1u);
    EXPECT_EQ(messaggi.testi[0], "Input non valido");
    EXPECT_EQ(v.ArmatureA[2].Numero, 1);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_TRUE(aggiornamenti.empty());
}

TEST_F(TabelleInput, AnEmptyNameBecomesCombinazioneK) {
    CombinazioniSLU(programma->verifica, 8);
    dati->RiempiGrigliaSLU();
    suite::StringGrid& g = *dati->Griglia(TabellaSLU);
    EXPECT_EQ(g.Cell(7, 7), "c7");
    EXPECT_EQ(g.Cell(4, 3), "3");
    g.SetCell(7, 7, "");
    dati->LetturaDifferita(TabellaSLU, 2000);
    Leggi();
    EXPECT_EQ(programma->verifica.CombSLU[7].Nome, "Combinazione 7");
    EXPECT_EQ(g.Cell(7, 7), "Combinazione 7");
    ASSERT_EQ(aggiornamenti.size(), 1u);
    EXPECT_EQ(aggiornamenti[0], (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(ridisegni, 0);
}

TEST_F(TabelleInput, TwoBadCellsStopTheReadingAndCloseTheResults) {
    CombinazioniSLU(programma->verifica, 4);
    programma->verifica.NCombRare = 4;
    for (int k = 1; k <= 4; ++k) programma->verifica.CombRare[k] = {"r", 1.0 * k, 0, 0, 0, 0, 0};
    dati->RiempiGrigliaRare();
    suite::StringGrid& g = *dati->Griglia(TabellaRare);
    g.SetCell(1, 1, "11");
    g.SetCell(2, 2, "abc");
    g.SetCell(4, 2, "1,2,3");
    g.SetCell(1, 3, "33");  // after the stop: not read
    finestra->frmOutputNDORVAN->show();
    dati->LetturaDifferita(TabellaRare, 10);
    Leggi();
    EXPECT_EQ(messaggi.testi, (std::vector<std::string>{"Input non valido", "Input non valido"}));
    EXPECT_FALSE(finestra->frmOutputNDORVAN->isVisible());
    EXPECT_TRUE(aggiornamenti.empty());
    const DatiVerifica& v = programma->verifica;
    EXPECT_DOUBLE_EQ(v.CombRare[1].N, 11);
    EXPECT_DOUBLE_EQ(v.CombRare[3].N, 3);
}

/// A message box as the desktop shows it: modal, so the main window loses
/// its activation (and the focused table its focus) while the box is up.
class BoxModale final : public suite::InterfacciaMessaggi {
public:
    explicit BoxModale(suite::test::MessaggiRegistrati& registro) : registro_(registro) {
        altra_.resize(200, 100);
        suite::ImpostaMessaggi(this);
    }
    ~BoxModale() override { suite::ImpostaMessaggi(&registro_); }
    void Bip() override { registro_.Bip(); }
    int Messaggio(suite::IconaMessaggio icona, std::string_view testo, int pulsanti, int predefinito,
                  std::string_view titolo) override {
        QWidget* prima = QApplication::activeWindow();
        altra_.show();
        altra_.activateWindow();
        QApplication::processEvents();
        const int r = registro_.Messaggio(icona, testo, pulsanti, predefinito, titolo);
        altra_.hide();
        if (prima) prima->activateWindow();
        QApplication::processEvents();
        return r;
    }

private:
    suite::test::MessaggiRegistrati& registro_;
    QWidget altra_;
};

TEST_F(TabelleInput, OneBadCellGivesOneBoxPerReading) {
    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    BoxModale box(messaggi);
    for (int codice : {TabellaVertici1, TabellaArmatureA, TabellaSLU, TabellaQuasiPerm}) {
        Azzera();
        suite::StringGrid& g = *dati->Griglia(codice);
        g.SetRowCount(3);
        dati->RicostruisciTabella(codice);
        g.SetCell(1, 1, "x1");
        g.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        dati->LetturaDifferita(codice, 10);
        Leggi();
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"}) << codice;
        // The box's going and coming scheduled no second reading of the same cell.
        EXPECT_EQ(dati->CodiceTimer1, 0) << codice;
        g.SetCell(1, 1, "1");
    }
}

TEST_F(TabelleInput, ACountBoxLeavesTheColumnStillSoAClickSelectsTheRowUnderIt) {
    // A short window: the column of tables scrolls.
    finestra->resize(900, 420);
    finestra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    QScrollBar* barra = finestra->ScrollBox1->verticalScrollBar();
    int viste = 0;
    for (int codice = 1; codice <= NumeroTabelle; ++codice) {
        TabellaInput& t = dati->Tabella(codice);
        if (!t.Pannello->isVisible()) continue;  // section 2 and type B bars, when off
        ++viste;
        suite::StringGrid& g = *t.Griglia;
        // The box and its table's top in view, as the user has them to type in it.
        const QPoint casella = t.CasellaNumero->mapTo(finestra->ScrollBox1->widget(), QPoint(0, 0));
        finestra->ScrollBox1->ensureVisible(casella.x(), casella.y(), 0, 40);
        QApplication::processEvents();
        const int prima = barra->value();
        // What the press on the table's top-left cell does.
        dati->MostraCasellaNumero(codice);
        ASSERT_TRUE(t.CasellaNumero->isVisible()) << codice;
        t.CasellaNumero->setText("5");
        QTest::keyClick(t.CasellaNumero, Qt::Key_Return);
        QApplication::processEvents();
        Leggi();
        EXPECT_EQ(barra->value(), prima) << codice;
        EXPECT_EQ(g.RowCount(), 7) << codice;
        // The third row, clicked where it shows, is the row selected.
        const QRect r = g.visualRect(g.model()->index(2, 1));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        EXPECT_EQ(g.Row(), 3) << codice;
        EXPECT_EQ(barra->value(), prima) << codice;
    }
    EXPECT_GE(viste, 6);
}

// The count box opened from the top-left cell ("comb. (8)") stands with
// its label beside the panel's caption, never over it, in a wide pane and in
// a narrow one, where the caption steps aside while the box is open.
TEST_F(TabelleInput, TheCountBoxStandsBesideThePanelsCaption) {
    for (int larghezza : {1400, 820, 700}) {
        finestra->resize(larghezza, 700);
        QApplication::processEvents();
        for (int codice = 1; codice <= NumeroTabelle; ++codice) {
            TabellaInput& t = dati->Tabella(codice);
            if (!t.Pannello->isVisible()) continue;
            SCOPED_TRACE(testing::Message() << larghezza << " table " << codice);
            ASSERT_NE(t.Titolo, nullptr);
            ASSERT_TRUE(t.Titolo->isVisible());
            const QRect titolo(t.Titolo->pos(), t.Titolo->sizeHint());
            QTest::mousePress(t.Griglia->findChild<QAbstractButton*>(), Qt::LeftButton);
            ASSERT_TRUE(t.CasellaNumero->isVisible());
            for (const QWidget* w : {static_cast<const QWidget*>(t.CasellaNumero), static_cast<const QWidget*>(t.EtichettaNumero)}) {
                EXPECT_TRUE(t.Pannello->rect().contains(w->geometry())) << w->objectName().toStdString();
                if (t.Titolo->isVisible()) {
                    EXPECT_FALSE(w->geometry().intersects(titolo)) << w->objectName().toStdString();
                }
                // Nor over the panel's other controls of its top strip (its buttons).
                for (const QWidget* altro : t.Pannello->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (!altro->isVisible() || altro == t.CasellaNumero || altro == t.EtichettaNumero || altro == t.Titolo)
                        continue;
                    EXPECT_FALSE(w->geometry().intersects(altro->geometry()))
                        << w->objectName().toStdString() << " over " << altro->objectName().toStdString();
                }
            }
            EXPECT_FALSE(t.CasellaNumero->geometry().intersects(t.EtichettaNumero->geometry()));
            QTest::keyClick(t.CasellaNumero, Qt::Key_Escape);
            EXPECT_FALSE(t.CasellaNumero->isVisible());
            EXPECT_TRUE(t.Titolo->isVisible());
        }
    }
}

TEST_F(TabelleInput, TheVertexCountBox) {
    dati->MostraCasellaNumero(TabellaVertici1);
    auto* casella = qobject_cast<QLineEdit*>(dati->Controllo("Edit39"));
    ASSERT_NE(casella, nullptr);
    EXPECT_TRUE(casella->isVisible());
    EXPECT_TRUE(dati->Controllo("Label72")->isVisible());
    casella->setText("250");
    QTest::keyClick(casella, Qt::Key_Return);
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(casella->text(), "200");
    EXPECT_FALSE(casella->isVisible());
    EXPECT_FALSE(dati->Controllo("Label72")->isVisible());
    Leggi();
    EXPECT_EQ(programma->verifica.NVerticiSez1, 200);
    EXPECT_EQ(dati->Griglia(TabellaVertici1)->RowCount(), 202);
    EXPECT_EQ(dati->Griglia(TabellaVertici1)->Cell(0, 0), "vert.  (200)");

    // The table has the focus back: opening the box leaves it, and that
    // schedules its reading, done here.
    EXPECT_TRUE(dati->Griglia(TabellaVertici1)->hasFocus());
    // A typo is refused and changes nothing; a negative count empties the table.
    Azzera();
    dati->MostraCasellaNumero(TabellaVertici1);
    Leggi();
    casella->setText("abc");
    QTest::keyClick(casella, Qt::Key_Return);
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
    EXPECT_EQ(dati->Griglia(TabellaVertici1)->RowCount(), 202);
    EXPECT_NE(dati->CodiceTimer1, TabellaVertici1);
    casella->setText("-3");
    QTest::keyClick(casella, Qt::Key_Return);
    Leggi();
    EXPECT_EQ(programma->verifica.NVerticiSez1, 0);
    EXPECT_EQ(dati->Griglia(TabellaVertici1)->RowCount(), 2);
    // Esc closes the box without applying it.
    dati->MostraCasellaNumero(TabellaVertici1);
    casella->setText("5");
    QTest::keyClick(casella, Qt::Key_Escape);
    EXPECT_FALSE(casella->isVisible());
    EXPECT_EQ(dati->Griglia(TabellaVertici1)->RowCount(), 2);
}

TEST_F(TabelleInput, CombinationCountBoxAddsAndDeletesFromTheCurrentRow) {
    CombinazioniSLU(programma->verifica, 5);
    dati->RiempiGrigliaSLU();
    suite::StringGrid& g = *dati->Griglia(TabellaSLU);
    g.SetCurrent(1, 2);
    dati->MostraCasellaNumero(TabellaSLU);
    auto* casella = qobject_cast<QLineEdit*>(dati->Controllo("Edit33"));
    InVista(*casella, casella->rect());
    casella->setText("3");
    QTest::keyClick(casella, Qt::Key_Return);
    Leggi();
    const DatiVerifica& v = programma->verifica;
    ASSERT_EQ(v.NCombSLU, 3);
    EXPECT_EQ(v.CombSLU[1].Nome, "c1");
    EXPECT_EQ(v.CombSLU[2].Nome, "c4");
    EXPECT_EQ(v.CombSLU[3].Nome, "c5");
    // New rows are empty ones at the current row, as one add at a time gives.
    EXPECT_EQ(g.Row(), 2);
    dati->MostraCasellaNumero(TabellaSLU);
    casella->setText("6");
    QTest::keyClick(casella, Qt::Key_Return);
    Leggi();
    EXPECT_EQ(v.NCombSLU, 6);
    EXPECT_EQ(g.RowCount(), 8);
    EXPECT_EQ(v.CombSLU[2].Nome, "Combinazione 2");
    EXPECT_EQ(v.CombSLU[5].Nome, "c4");
    EXPECT_EQ(v.CombSLU[6].Nome, "c5");
    // From row 5 only rows 5 and 6 can go: the third deletion is refused.
    g.SetCurrent(1, 5);
    messaggi.bip = 0;
    dati->MostraCasellaNumero(TabellaSLU);
    casella->setText("3");
    QTest::keyClick(casella, Qt::Key_Return);
    Leggi();
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(v.NCombSLU, 4);
    EXPECT_EQ(v.CombSLU[4].Nome, "Combinazione 4");
    // The largest count the table holds.
    dati->ImpostaNumeroRighe(TabellaSLU, 5000);
    Leggi();
    EXPECT_EQ(v.NCombSLU, MaxCombSLU);
}

TEST_F(TabelleInput, FrequentAddButtonClickAndHold) {
    programma->verifica.AbilitaFessurazione = true;
    finestra->ScrollBox1Resize();
    CombinazioniSLU(programma->verifica, 2);
    dati->AggiornaGriglie();
    auto* aggiungi = dati->Tabella(TabellaFrequenti).Pulsanti[0];
    EXPECT_EQ(aggiungi->objectName(), "Image41");
    const DatiVerifica& v = programma->verifica;
    QTest::mousePress(aggiungi, Qt::LeftButton);
    EXPECT_EQ(dati->CodiceTimer1, -3);
    EXPECT_EQ(dati->Timer1.interval(), 1000);
    QTest::mouseRelease(aggiungi, Qt::LeftButton);
    EXPECT_EQ(v.NCombFrequenti, 1);
    EXPECT_EQ(v.NCombSLU, 2);
    EXPECT_EQ(v.NCombRare, 0);
    EXPECT_EQ(dati->Griglia(TabellaFrequenti)->RowCount(), 3);
    EXPECT_FALSE(dati->Timer1.isActive());
    // Held for a second: the count box instead.
    QTest::mousePress(aggiungi, Qt::LeftButton);
    dati->Timer1Timer();
    EXPECT_TRUE(dati->Controllo("Edit37")->isVisible());
    EXPECT_EQ(dati->CodiceTimer1, 0);
    QTest::mouseRelease(aggiungi, Qt::LeftButton);
    EXPECT_FALSE(dati->Timer1.isActive());
    EXPECT_EQ(v.NCombFrequenti, 1);
    EXPECT_EQ(dati->Griglia(TabellaFrequenti)->RowCount(), 3);
}

// The user works in the frequent table at the bottom of the data pane, turns
// the wheel to the bar table at the top and types a bar area: the frequent
// combination, now out of sight, must not take the digits.
TEST_F(TabelleInput, TypingAfterTheWheelScrolledTheFocusedCellAwayChangesNothingUnseen) {
    DatiVerifica& v = programma->verifica;
    v.AbilitaFessurazione = true;
    v.NCombFrequenti = 1;
    v.CombFrequenti[1] = {"f1", -90, 0, 0, 25, 0, 0};
    finestra->resize(900, 500);
    QApplication::processEvents();
    finestra->ScrollBox1Resize();
    dati->AggiornaGriglie();
    QScrollBar* barra = finestra->ScrollBox1->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    barra->setValue(barra->maximum());
    QApplication::processEvents();
    StringGrid& g = *dati->Griglia(TabellaFrequenti);
    finestra->activateWindow();
    g.setFocus();
    g.SetCurrent(1, 1);
    QApplication::processEvents();
    ASSERT_TRUE(g.hasFocus());
    // Up to the top with the wheel over the pane.
    for (int i = 0; i < 200 && barra->value() > 0; ++i) Rotella(*finestra, 1);
    ASSERT_EQ(barra->value(), 0);
    EXPECT_FALSE(g.hasFocus());
    QWidget* destinatario = QApplication::focusWidget() ? QApplication::focusWidget() : finestra.get();
    QTest::keyClicks(destinatario, "55");
    QTest::keyClick(destinatario, Qt::Key_Return);
    Leggi();
    EXPECT_EQ(g.Cell(1, 1).toStdString().find("55"), std::string::npos);
    EXPECT_DOUBLE_EQ(v.CombFrequenti[1].N, -90);
    EXPECT_DOUBLE_EQ(v.CombFrequenti[1].Mx, 25);

    // A cell still in view keeps the focus while the pane moves.
    barra->setValue(barra->maximum());
    g.setFocus();
    g.SetCurrent(1, 1);
    barra->setValue(barra->maximum() - barra->singleStep());
    EXPECT_TRUE(g.hasFocus());
}

// The wheel takes the pane away from the focused vertex cell: the cell
// gives up the focus, and the pane stays where the wheel put it, notch after
// notch, instead of springing back to where the table took the focus.
TEST_F(TabelleInput, ThePaneStaysWhereTheWheelPutsItWhenTheFocusedCellLeavesTheView) {
    test::Rettangolo(programma->verifica, 1, 0, 0, 30, 50);
    finestra->resize(900, 500);
    QApplication::processEvents();
    dati->AggiornaGriglie();
    QScrollBar* barra = finestra->ScrollBox1->verticalScrollBar();
    StringGrid& g = *dati->Griglia(TabellaVertici1);
    finestra->activateWindow();
    g.setFocus();
    g.SetCurrent(1, 1);
    QApplication::processEvents();
    ASSERT_TRUE(g.hasFocus());
    int prima = barra->value();
    for (int i = 0; i < 20; ++i) {
        Rotella(*finestra, -1);
        QApplication::processEvents();
        EXPECT_GE(barra->value(), prima) << i;
        prima = barra->value();
    }
    EXPECT_GT(barra->value(), 0);
    EXPECT_FALSE(g.hasFocus());
}

TEST_F(TabelleInput, PasteABlockAndDropWhatFallsOutside) {
    CombinazioniSLU(programma->verifica, 8);
    dati->RiempiGrigliaSLU();
    suite::StringGrid& g = *dati->Griglia(TabellaSLU);
    QApplication::clipboard()->setText("1\t2\t3\r\n4\t5\t6\r\n");
    g.SetCurrent(2, 5);
    dati->GrigliaCorrente = TabellaSLU;
    dati->Incolla1Click();
    Leggi();
    const DatiVerifica& v = programma->verifica;
    EXPECT_DOUBLE_EQ(v.CombSLU[5].X, 1);
    EXPECT_DOUBLE_EQ(v.CombSLU[5].Y, 2);
    EXPECT_DOUBLE_EQ(v.CombSLU[5].Mx, 3);
    EXPECT_DOUBLE_EQ(v.CombSLU[6].X, 4);
    EXPECT_DOUBLE_EQ(v.CombSLU[6].Mx, 6);
    EXPECT_DOUBLE_EQ(v.CombSLU[5].My, 10);   // column 5 untouched
    EXPECT_DOUBLE_EQ(v.CombSLU[7].X, 0);     // row 7 untouched
    // Wider than the table, and past its last row (bare LF line ends too):
    // the columns past the last are dropped, the rows past it are added.
    QApplication::clipboard()->setText("1\t2\t3\t4\t5\t6\tnome\t8\t9\n2\n3\n4\n5");
    g.SetCurrent(1, 7);
    g.PremiTasto(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g.Cell(7, 7), "nome");
    EXPECT_EQ(g.Cell(1, 8), "2");
    EXPECT_EQ(g.Cell(1, 11), "5");
    EXPECT_EQ(g.RowCount(), 13);
    for (int c = 1; c < g.ColCount(); ++c) EXPECT_EQ(g.Cell(c, 12), "") << c;  // the grey row stays empty
    // Copy gives TAB-separated cells and CR LF rows.
    g.clearSelection();
    g.setRangeSelected(QTableWidgetSelectionRange(4, 3, 5, 4), true);
    g.PremiTasto(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "3\t10\r\n6\t12\r\n");
}

// "Incolla" of four rows on the last of eight combinations, as the user
// does it: a click on the row, the tables' pop-up command. The row takes the
// first, three rows are added for the others; the vertex table at its most
// rows takes what fits and beeps for the rest.
TEST_F(TabelleInput, PasteFromTheLastRowAddsTheRowsItNeeds) {
    CombinazioniSLU(programma->verifica, 8);
    dati->RiempiGrigliaSLU();
    StringGrid& g = *dati->Griglia(TabellaSLU);
    g.scrollTo(g.model()->index(7, 0));
    InVista(*g.viewport(), g.visualRect(g.model()->index(7, 0)));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(7, 0)).center());
    ASSERT_EQ(g.Row(), 8);
    QApplication::clipboard()->setText("-1\t0\t0\t11\t0\t0\tp1\r\n-2\t0\t0\t12\t0\t0\tp2\r\n"
                                       "-3\t0\t0\t13\t0\t0\tp3\r\n-4\t0\t0\t14\t0\t0\tp4\r\n");
    finestra->Voce("Incolla1")->trigger();
    Leggi();
    const DatiVerifica& v = programma->verifica;
    ASSERT_EQ(v.NCombSLU, 11);
    EXPECT_EQ(g.RowCount(), 13);
    for (int k = 8; k <= 11; ++k) {
        EXPECT_DOUBLE_EQ(v.CombSLU[k].N, 7 - k) << k;
        EXPECT_DOUBLE_EQ(v.CombSLU[k].Mx, k + 3) << k;
        EXPECT_EQ(v.CombSLU[k].Nome, "p" + std::to_string(k - 7)) << k;
    }
    EXPECT_EQ(v.CombSLU[7].Nome, "c7");
    EXPECT_EQ(g.Cell(0, 0), "comb. (11)");
    EXPECT_EQ(messaggi.bip, 0);

    DatiVerifica& w = programma->verifica;
    w.NVerticiSez1 = 199;
    for (int k = 1; k <= 199; ++k) w.XVerticiSez1[static_cast<std::size_t>(k)] = k;
    dati->RiempiTabella(TabellaVertici1);
    StringGrid& vertici = *dati->Griglia(TabellaVertici1);
    vertici.SetCurrent(1, 199);
    QApplication::clipboard()->setText("-1\t5\n-2\t6\n-3\t7\n");
    vertici.PremiTasto(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(vertici.RowCount(), 202);
    EXPECT_EQ(vertici.Cell(1, 199), "-1");
    EXPECT_EQ(vertici.Cell(2, 200), "6");
    EXPECT_EQ(vertici.Cell(1, 201), "");
}

// At the window's default size the combination grid and the shear panel
// show every number whole, or in a shorter form with its exponent that reads
// the same value: never its first digits alone. The cells and boxes keep the
// whole numbers.
TEST_F(TabelleInput, NumbersWiderThanTheirCellsShowWholeOrShort) {
    DatiVerifica& v = programma->verifica;
    v.NCombSLU = 1;
    v.CombSLU[1] = {"c", -2500000, 0.785398163397448, 0, -21213203, -30000000, 1234567};
    v.ParametriVerifiche.LarghezzaAnima = 0.785398163397448;
    dati->AggiornaGriglie();
    QApplication::processEvents();
    const auto stessoValore = [](const QString& t, double valore) {
        bool ok = false;
        const double letto = t.toDouble(&ok);
        return ok && std::abs(letto - valore) <= 0.005 * std::abs(valore);
    };
    StringGrid& g = *dati->Griglia(TabellaSLU);
    suite::test::TestiDisegnati tela;
    g.viewport()->render(&tela);
    const QFontMetrics fm = g.fontMetrics();
    for (int c = 1; c <= 6; ++c) {
        const double valore = g.Cell(c, 1).toDouble();
        const bool visto = std::any_of(tela.testi.begin(), tela.testi.end(), [&](const QString& t) {
            return stessoValore(t, valore) && fm.horizontalAdvance(t) <= g.ColWidth(c);
        });
        EXPECT_TRUE(visto) << g.Cell(c, 1).toStdString() << " in " << g.ColWidth(c) << " px: "
                           << tela.testi.join(" | ").toStdString();
    }
    EXPECT_EQ(g.Cell(4, 1), "-21213203");

    auto* anima = dati->Controllo<QLineEdit>("Edit28");
    const QString intero = suite::TestoCampo(*anima);
    EXPECT_EQ(intero, "0.785398163397448");
    if (anima->fontMetrics().horizontalAdvance(intero) > anima->contentsRect().width()) {
        EXPECT_NE(anima->text(), intero);
        EXPECT_TRUE(stessoValore(anima->text(), 0.785398163397448)) << anima->text().toStdString();
        EXPECT_LE(anima->fontMetrics().horizontalAdvance(anima->text()), anima->contentsRect().width());
    }
    // The box read back keeps the whole number.
    int errori = 0;
    dati->LeggiGriglia(TabellaSLU, errori);
    EXPECT_TRUE(dati->LeggiPannelli());
    EXPECT_DOUBLE_EQ(v.ParametriVerifiche.LarghezzaAnima, 0.785398163397448);
    EXPECT_DOUBLE_EQ(v.CombSLU[1].Mx, -21213203);
}

TEST_F(TabelleInput, Timer1CodesAndPendingWork) {
    struct Caso {
        int codice;
        std::array<bool, 4> flag;
        int ridisegni;
    } casi[] = {{1, {true, true, true, true}, 1}, {2, {true, true, true, true}, 1},
                {3, {true, true, true, true}, 1}, {4, {true, true, true, true}, 1},
                {5, {true, true, false, false}, 0}, {6, {false, false, true, false}, 0},
                {7, {false, false, true, true}, 0}, {8, {false, false, false, true}, 0}};
    for (const Caso& c : casi) {
        Azzera();
        dati->LetturaDifferita(c.codice, 500);
        EXPECT_TRUE(dati->Timer1.isActive());
        dati->Timer1Timer();
        ASSERT_EQ(aggiornamenti.size(), 1u) << c.codice;
        EXPECT_EQ(aggiornamenti[0], c.flag) << c.codice;
        EXPECT_EQ(ridisegni, c.ridisegni) << c.codice;
        EXPECT_FALSE(dati->Timer1.isActive());
    }
    // A new request completes the pending one first.
    Azzera();
    programma->verifica.NCombRare = 0;
    dati->Griglia(TabellaRare)->SetRowCount(3);
    dati->LetturaDifferita(TabellaRare, 2000);
    dati->LetturaDifferita(TabellaSLU, 2000);
    EXPECT_EQ(programma->verifica.NCombRare, 1);
    ASSERT_EQ(aggiornamenti.size(), 1u);
    EXPECT_EQ(dati->CodiceTimer1, TabellaSLU);
    // The scroll arrows' codes move the column by 16 pixels.
    programma->stato.AltezzePannelli[2] = 900;
    finestra->ScrollBox1Resize();
    QApplication::processEvents();
    QScrollBar* barra = finestra->ScrollBox1->verticalScrollBar();
    barra->setValue(50);
    dati->CodiceTimer1 = 101;
    dati->Timer1Timer();
    EXPECT_EQ(barra->value(), 66);
    dati->CodiceTimer1 = 100;
    dati->Timer1Timer();
    EXPECT_EQ(barra->value(), 50);
}

TEST_F(TabelleInput, LessAndMoreSpaceStopAtTheirLimits) {
    struct Caso {
        int codice, minimo;
    } casi[] = {{TabellaVertici1, 200}, {TabellaVertici2, 180}, {TabellaArmatureA, 140}, {TabellaArmatureB, 150},
                {TabellaSLU, 100}, {TabellaRare, 100}, {TabellaFrequenti, 100}, {TabellaQuasiPerm, 100}};
    for (const Caso& c : casi) {
        int& altezza = programma->stato.AltezzePannelli[static_cast<std::size_t>(DescrizioneDi(c.codice).IndicePannello)];
        altezza = c.minimo + 90;
        messaggi.bip = 0;
        dati->RiduciSpazioTabella(c.codice);
        EXPECT_EQ(altezza, c.minimo) << c.codice;
        dati->RiduciSpazioTabella(c.codice);
        EXPECT_EQ(altezza, c.minimo) << c.codice;
        EXPECT_EQ(messaggi.bip, 1) << c.codice;
        altezza = 55 * 18 - 1;
        dati->AumentaSpazioTabella(c.codice);
        EXPECT_EQ(altezza, 60 * 18 - 1);
        dati->AumentaSpazioTabella(c.codice);
        EXPECT_EQ(altezza, 60 * 18 - 1);
        EXPECT_EQ(messaggi.bip, 2);
    }
    // The panel follows its stored height, and the table the rows that fit.
    int& altezza = programma->stato.AltezzePannelli[2];
    altezza = 300;
    finestra->ScrollBox1Resize();
    QApplication::processEvents();
    EXPECT_EQ(finestra->PannelloDati("Panel3")->height(), 300);
    suite::StringGrid& g = *dati->Griglia(TabellaVertici1);
    EXPECT_EQ(dati->Tabella(TabellaVertici1).RigheVisibili, (300 - 30 - g.RowHeight(0) - 4) / 18);
}

TEST_F(TabelleInput, AddAndDeleteRowsWithTheirButtons) {
    suite::StringGrid& g = *dati->Griglia(TabellaVertici1);
    programma->verifica.NVerticiSez1 = 2;
    programma->verifica.XVerticiSez1[1] = 1;
    programma->verifica.XVerticiSez1[2] = 2;
    dati->RiempiTabella(TabellaVertici1);
    g.SetCurrent(1, 2);
    QTest::mousePress(dati->Tabella(TabellaVertici1).Pulsanti[0], Qt::LeftButton);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Cell(1, 2), "");
    EXPECT_EQ(g.Cell(1, 3), "2");
    EXPECT_EQ(dati->CodiceTimer1, TabellaVertici1);
    Leggi();
    EXPECT_EQ(programma->verifica.NVerticiSez1, 3);
    EXPECT_DOUBLE_EQ(programma->verifica.XVerticiSez1[3], 2);
    g.SetCurrent(1, 1);
    QTest::mousePress(dati->Tabella(TabellaVertici1).Pulsanti[1], Qt::LeftButton);
    Leggi();
    EXPECT_EQ(programma->verifica.NVerticiSez1, 2);
    EXPECT_DOUBLE_EQ(programma->verifica.XVerticiSez1[2], 2);
    // Deleting on the grey row only beeps.
    g.SetCurrent(1, 3);
    messaggi.bip = 0;
    dati->TogliRigaTabella(TabellaVertici1);
    EXPECT_EQ(messaggi.bip, 1);
    EXPECT_EQ(g.RowCount(), 4);
}

TEST_F(TabelleInput, WhatIsTypedIsWhatTheCheckFileKeeps) {
    dati->MostraCasellaNumero(TabellaVertici1);
    auto* casella = dati->Controllo<QLineEdit>("Edit39");
    casella->setText("3");
    QTest::keyClick(casella, Qt::Key_Return);
    suite::StringGrid& vertici = *dati->Griglia(TabellaVertici1);
    const char* celle[3][2] = {{"0", "0"}, {"40", "0"}, {"20", "35.5"}};
    for (int k = 1; k <= 3; ++k)
        for (int c = 1; c <= 2; ++c) ASSERT_TRUE(Digita(vertici, c, k, celle[k - 1][c - 1]));
    programma->verifica.NArmatureA = 1;
    dati->RiempiTabella(TabellaArmatureA);
    suite::StringGrid& barre = *dati->Griglia(TabellaArmatureA);
    ASSERT_TRUE(Digita(barre, 1, 1, "20"));
    ASSERT_TRUE(Digita(barre, 2, 1, "5"));
    ASSERT_TRUE(Digita(barre, 3, 1, "4D20"));
    Leggi();
    dati->LetturaDifferita(TabellaVertici1, 10);
    Leggi();
    ASSERT_TRUE(ScriviFileVerifica(programma->verifica, "tabelle.DQY"));
    DatiVerifica letta;
    ASSERT_TRUE(LeggiFileVerifica(letta, "tabelle.DQY"));
    ASSERT_EQ(letta.NVerticiSez1, 3);
    EXPECT_EQ(letta.XVerticiSez1[2], 40);
    EXPECT_EQ(letta.YVerticiSez1[3], 35.5);
    ASSERT_EQ(letta.NArmatureA, 1);
    EXPECT_EQ(letta.ArmatureA[1].Numero, 4);
    EXPECT_EQ(letta.ArmatureA[1].Diametro, 20);
    EXPECT_NEAR(letta.ArmatureA[1].Area, 4 * M_PI, 1e-12);
    EXPECT_EQ(letta.ArmatureA[1].Y, 5);
}

TEST_F(TabelleInput, HostDataCommandRefillsTheTables) {
    StatoDORVAN& s = programma->stato;
    s.ModoOspite = true;
    s.BaseFileOspite = "77I";
    suite::test::ScriviFile("77I.GU_",
                            "vuxmervdvn0315\r\nd\r\npil.DQY\r\ntitolo\r\ndescrizione\r\n3\r\n"
                            "3\r\n0 0\r\n30 0\r\n30 50\r\n0\r\n"
                            "1\r\nrara\r\n100 0 0 5 6\r\n0\r\n0\r\n0\r\n");
    finestra->CaricadatidafileGU1Click();
    suite::Condivisi().NomeFileProgetto.clear();
    suite::StringGrid& g = *dati->Griglia(TabellaVertici1);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.Cell(2, 3), "50");
    EXPECT_EQ(dati->Griglia(TabellaRare)->Cell(6, 1), "rara");
    EXPECT_EQ(dati->Controllo<QLineEdit>("Edit5")->text(), "titolo");
    s.ModoOspite = false;
}

TEST_F(InstalledProgram, CtrlVPastesRowsIntoATableAndCtrlCCopiesItsCells) {
    Avvia();
    DatiVerifica base = Rettangolare(NuovaVerifica("C30/37", "C30/37"));
    base.NCombSLU = 2;
    base.CombSLU[2] = {"seconda", 0, 0, 0, 1000000, 0, 0};
    Apri(base);
    const DatiVerifica& v = programma->verifica;
    const bool numeri = v.OpzioniVista.NumerazioneVertici;

    // Two rows copied from a spreadsheet, pasted over the two combinations.
    StringGrid& slu = Griglia(TabellaSLU);
    CliccaCella(slu, 1, 1);
    QApplication::clipboard()->setText("-200000\t0\t0\t9000000\t0\t40000\tincollata 1\r\n"
                                       "-300000\t0\t0\t7000000\t2000000\t0\tincollata 2\r\n");
    ASSERT_EQ(QApplication::focusWidget(), &slu);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(slu.Cell(4, 1), "9000000");
    EXPECT_EQ(slu.Cell(7, 2), "incollata 2");
    // Leaving the table reads it.
    Clicca(C<QLineEdit>("Edit5"));
    QApplication::processEvents();
    dati->Timer1Timer();
    ASSERT_EQ(v.NCombSLU, 2);
    EXPECT_EQ(v.CombSLU[1].N, -200000);
    EXPECT_EQ(v.CombSLU[1].Mx, 9000000);
    EXPECT_EQ(v.CombSLU[1].Vy, 40000);
    EXPECT_EQ(v.CombSLU[1].Nome, "incollata 1");
    EXPECT_EQ(v.CombSLU[2].My, 2000000);
    EXPECT_EQ(v.CombSLU[2].Nome, "incollata 2");
    // The menu command of the same keys was left alone.
    EXPECT_EQ(v.OpzioniVista.NumerazioneVertici, numeri);

    // The block of Mx and My of both rows, copied as text, not as a picture.
    CliccaCella(slu, 4, 1);
    CellaInVista(slu, 5, 2);
    QTest::mouseClick(slu.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      slu.visualRect(slu.model()->index(1, 4)).center());
    QApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* m = QApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(), "9000000\t0\r\n7000000\t2000000\r\n");
    EXPECT_FALSE(m->hasImage());

    // Away from the tables (the user tabbed to a check box) the keys are the
    // menu's: Ctrl+V numbers the vertices.
    auto* casella = finestra->PannelloDati("Panel2")->findChild<QCheckBox*>();
    ASSERT_NE(casella, nullptr);
    casella->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), casella);
    QTest::keyClick(casella, Qt::Key_V, Qt::ControlModifier);
    EXPECT_NE(v.OpzioniVista.NumerazioneVertici, numeri);
    EXPECT_EQ(v.CombSLU[1].Mx, 9000000);
}


/// The texts of every cell of the eight tables.
std::vector<QString> CelleTabelle(PannelliDatiDORVAN& dati) {
    std::vector<QString> celle;
    for (int codice = 1; codice <= NumeroTabelle; ++codice) {
        const StringGrid& g = *dati.Griglia(codice);
        for (int r = 0; r < g.RowCount(); ++r)
            for (int c = 0; c < g.ColCount(); ++c) celle.push_back(g.Cell(c, r));
    }
    return celle;
}

// The user has typed in vertex 1, scrolls the data pane down with the wheel,
// opens a check (the file dialog takes the activation and gives it back,
// and the window gives the focus to its first control, the vertex table),
// points at the drawing and types: no value out of sight takes the keys.
TEST_F(InstalledProgram, TypingAfterOpeningAFileWithThePaneScrolledChangesNothingUnseen) {
    Avvia();
    finestra->resize(1000, 700);
    QApplication::processEvents();
    DatiVerifica base = Rettangolare(NuovaVerifica("C30/37", "C30/37"));
    base.XVerticiSez1[1] = -15;
    Apri(base);
    finestra->ScegliFile = [this](bool, const std::string&) {
        QDialog dialogo(finestra.get());
        QTimer::singleShot(0, &dialogo, &QDialog::accept);
        dialogo.exec();
        finestra->activateWindow();
        QApplication::processEvents();
        return fileVerifica.string();
    };
    StringGrid& vertici = Griglia(TabellaVertici1);
    const auto nascosta = [&] {
        return vertici.mapTo(finestra->ScrollBox1->viewport(), QPoint()).y() + vertici.height() <= 0;
    };
    QScrollBar* barra = finestra->ScrollBox1->verticalScrollBar();
    for (int i = 0; i < 60 && !nascosta(); ++i) Rotella(*finestra, -1);
    ASSERT_TRUE(nascosta());
    finestra->Voce("Caricaverifica1")->trigger();
    QApplication::processEvents();
    ASSERT_GT(barra->value(), 0);  // the pane keeps its scroll
    ASSERT_TRUE(nascosta());
    const std::vector<QString> celle = CelleTabelle(*dati);
    const DatiVerifica prima = programma->verifica;

    QTest::mouseMove(finestra->PaintBox1, finestra->PaintBox1->rect().center());
    const auto tasto = [this](Qt::Key k) {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w ? w : finestra.get(), k);
    };
    for (Qt::Key k : {Qt::Key_7, Qt::Key_Return, Qt::Key_Delete, Qt::Key_5, Qt::Key_Tab, Qt::Key_Delete}) tasto(k);
    if (dati->CodiceTimer1 != 0) dati->Timer1Timer();
    EXPECT_TRUE(CelleTabelle(*dati) == celle);
    const DatiVerifica& v = programma->verifica;
    EXPECT_EQ(v.XVerticiSez1[1], -15);
    EXPECT_EQ(v.NVerticiSez1, prima.NVerticiSez1);
    EXPECT_EQ(v.XVerticiSez1, prima.XVerticiSez1);
    EXPECT_EQ(v.YVerticiSez1, prima.YVerticiSez1);
    EXPECT_EQ(v.CombSLU[1].N, prima.CombSLU[1].N);
    EXPECT_EQ(v.TitoloVerifica, prima.TitoloVerifica);

    // A cell in view still takes the typing.
    StringGrid& slu = Griglia(TabellaSLU);
    CliccaCella(slu, 1, 1);
    for (char c : std::string("-250")) QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(slu.Cell(1, 1), "-250");
}

}  // namespace
}  // namespace dorvan
