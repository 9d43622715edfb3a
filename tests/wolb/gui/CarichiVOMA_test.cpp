// The load dialogs of the finite-element model, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "dialoghi_helpers.h"
#include "modello_helpers.h"
#include "wolb/gui/CarichiVOMA.h"

namespace wolb {
namespace {

// Checks the dialogs that edit the loads of the finite-element model, together with the number
// lists they read. Each test puts nodes, elements and loads in the project, shows a dialog, works
// on its grid as a user would and presses Ok. Ok checks the rows before storing: a bad cell gives
// a message, becomes the current cell and keeps the project unchanged. The tests tell the two
// outcomes apart with OperazioneRiuscita. Conditions are held in the cells as names and stored as
// positions in the condition list.
class CarichiModello : public test::DialoghiModelloProva {
protected:
    CarichiModello() {
        p.NumCondizioni = 3;
        p.NomiCondizioni[1] = "Permanenti";
        p.NomiCondizioni[2] = "Neve";
        p.NomiCondizioni[3] = "Cedimenti";
        // The nodes run from 1 to 10, so 11 is the first number the node checks must refuse.
        Nodi(10);
    }
    /// A press on the header of column c; a move first when `muovi`.
    static void ClicIntestazione(suite::StringGrid& g, int c) {
        QWidget* v = g.horizontalHeader()->viewport();
        // Columns count from 1 in the grid but from 0 in the header, hence c - 1. The point is the
        // middle of the section, away from the edges where a press would resize it.
        const QPoint punto(g.columnViewportPosition(c - 1) + g.columnWidth(c - 1) / 2, 5);
        QTest::mouseClick(v, Qt::LeftButton, {}, punto);
    }
    static void MuoviSuIntestazione(suite::StringGrid& g, int c) {
        QWidget* v = g.horizontalHeader()->viewport();
        const QPointF punto(g.columnViewportPosition(c - 1) + g.columnWidth(c - 1) / 2, 5);
        // The move is sent straight to the header with no button down, and sendEvent returns after
        // it is handled, so the hint can be read at once.
        QMouseEvent e(QEvent::MouseMove, punto, v->mapToGlobal(punto), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(v, &e);
    }
};

TEST(ListaNumeri, TokensAreSeparatedByBlankCommaMinusAndSemicolon) {
    struct Caso {
        const char* testo;
        std::vector<double> numeri;
    };
    // Minus only separates, so "-5" reads as 5 and a list cannot hold negative numbers. A token
    // that is not entirely a number is skipped whole: "7a;8" gives only 8.
    for (const Caso& c : {Caso{"12;13 14,15", {12, 13, 14, 15}}, Caso{"3;4;-5", {3, 4, 5}}, Caso{"3;4;x", {3, 4}},
                          Caso{"1.5", {1.5}}, Caso{";;  ,", {}}, Caso{"", {}}, Caso{"7a;8", {8}}})
        EXPECT_EQ(LeggiListaNumeri(c.testo), c.numeri) << c.testo;
    // A list stops at 100 numbers: of the 120 written here, the last 20 are dropped without an
    // error.
    std::string lunga;
    for (int i = 1; i <= 120; ++i) lunga += std::to_string(i) + ";";
    const std::vector<double> cento = LeggiListaNumeri(lunga);
    ASSERT_EQ(cento.size(), 100u);
    EXPECT_EQ(cento.back(), 100);
    EXPECT_EQ(TestoListaNumeri({12, 2.5, 3}), "12;2.5;3");
    EXPECT_EQ(TestoListaNumeri({}), "");
}

TEST_F(CarichiModello, NodalLoadsCheckTheirNodeAndMarkIt) {
    p.NumeriCarichiVOMA[CarNodali] = 2;
    DimensionaModello(p, p.NumNodi, 0, p.NumeriCarichiVOMA);
    p.CarichiNodali[1] = {1, 4, {-10, 0, 0}};
    p.CarichiNodali[2] = {7, 6, {0, 2, 0}};   // condition 7 no longer exists
    TfrmCarNodVOMA d(*programma, servizi);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    EXPECT_EQ(g.Cell(2, 1), QStringLiteral("Permanenti"));
    EXPECT_EQ(g.Cell(2, 2), QString());
    test::CliccaCella(g, 1, 1);
    // Clicking a row marks the node of that row, here node 4.
    EXPECT_EQ(nodiMarcati, std::set<int>{4});
    // The node cell of row 2 no longer holds a number, so selecting that row clears the mark
    // instead of leaving the old one.
    g.SetCell(3, 2, QStringLiteral("x"));
    test::CliccaCella(g, 1, 2);
    EXPECT_TRUE(nodiMarcati.empty());
    EXPECT_EQ(d.NodoEvidenziato, 0);

    // Row 2's condition is gone from the list: Ok points at it until one is chosen.
    messaggi.testi.clear();
    d.Button1->click();
    EXPECT_FALSE(OperazioneRiuscita());
    EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
    // Row 2 is wrong in two cells, the condition and the node "x". The condition is checked first,
    // so the current cell stops at column 2.
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.Row(), 2);
    test::CliccaCella(g, 2, 2);
    d.ComboChange(*d.ComboBox1, 2);
    EXPECT_EQ(g.Cell(2, 2), QStringLiteral("Neve"));

    // Three ways to be refused: past the last node, not a number, and not whole. Line loads
    // differ, as their node lists round decimals.
    for (const char* nodo : {"11", "x", "2.5"}) {
        g.SetCell(3, 2, QString::fromLatin1(nodo));
        // Moves the current cell away, so finding it at column 3 of row 2 shows that Ok brought it
        // there.
        g.SetCurrent(1, 1);
        messaggi.testi.clear();
        d.Button1->click();
        EXPECT_FALSE(OperazioneRiuscita()) << nodo;
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        EXPECT_EQ(g.Col(), 3);
        EXPECT_EQ(g.Row(), 2);
    }
    g.SetCell(3, 1, QStringLiteral("10"));
    // An empty node cell is not an error: Ok stores it as node 0.
    g.SetCell(3, 2, QString());
    // Raised by hand so that the test can see a successful Ok clear it.
    programma->disegno.ModelloVOMAModificato = true;
    d.Button1->click();
    ASSERT_TRUE(OperazioneRiuscita());
    EXPECT_FALSE(programma->disegno.ModelloVOMAModificato);
    EXPECT_EQ(p.CarichiNodali[1].Nodo, 10);
    EXPECT_EQ(p.CarichiNodali[2].Nodo, 0);
    EXPECT_EQ(p.CarichiNodali[2].Condizione, 2);

    p.NumeriCarichiVOMA[CarNodali] = MaxCarichiNodali;
    d.show();
    const int bip = messaggi.bip;
    d.Button3->click();
    EXPECT_EQ(messaggi.bip, bip + 1);
    EXPECT_EQ(g.RowCount(), MaxCarichiNodali + 2);
}

TEST_F(CarichiModello, LineLoadNodeListsAreCheckedRoundedAndBounded) {
    TfrmCarLinVOMA d(*programma, servizi);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    g.SetCurrent(1, 1);
    d.Button3->click();
    EXPECT_EQ(g.Cell(2, 1), QStringLiteral("<non assegnato>"));
    EXPECT_EQ(g.Cell(8, 1), QStringLiteral(" "));
    // Builds a list of n times node 1. The closing semicolon adds no number, and repeated nodes
    // are allowed.
    auto lista = [](int n) {
        QString t;
        for (int i = 0; i < n; ++i) t += QStringLiteral("1;");
        return t;
    };
    struct Caso {
        QString testo;
        bool valido;
    };
    // The first list names a node that does not exist, the second is one over the limit of 30
    // nodes, and the third is exactly at it. The valid one comes last, since its Ok ends the
    // editing and the dialog is shown again afterwards.
    for (const Caso& c : {Caso{QStringLiteral("2;99999"), false}, Caso{lista(31), false}, Caso{lista(30), true}}) {
        g.SetCell(3, 1, c.testo);
        g.SetCurrent(1, 1);
        d.Button1->click();
        EXPECT_EQ(OperazioneRiuscita(), c.valido) << c.testo.toStdString();
        if (!c.valido) {
            EXPECT_EQ(g.Col(), 3);
        }
    }
    EXPECT_EQ(p.CarichiLinea[1].NumNodi, 30);
    d.show();
    // The list is written back from the stored nodes, so the closing semicolon is gone.
    EXPECT_EQ(g.Cell(3, 1), lista(30).chopped(1));
    // Halves round to the even number: 2.5 gives 2 and 3.5 gives 4. The "x" is skipped, so the
    // nodes are 2, 4, 4, with the duplicate kept.
    g.SetCell(3, 1, QStringLiteral("2.5;3.5 x;4"));
    d.Button1->click();
    ASSERT_TRUE(OperazioneRiuscita());
    const CaricoLinea& c = p.CarichiLinea[1];
    ASSERT_EQ(c.NumNodi, 3);
    EXPECT_EQ(c.Nodi[1], 2);
    EXPECT_EQ(c.Nodi[2], 4);
    EXPECT_EQ(c.Nodi[3], 4);
    EXPECT_EQ(c.Valori[3], 0);
    EXPECT_TRUE(p.EtichetteVOMA[EtLinea][1].Visibile);
}

TEST_F(CarichiModello, AHeaderClickSortsItsColumnAndAlternates) {
    p.NumElementi = 3;
    p.NumeriCarichiVOMA[CarSuperficie] = 3;
    DimensionaModello(p, p.NumNodi, 3, p.NumeriCarichiVOMA);
    // Each entry is condition, element, pressure. The pressures are out of order, so both sort
    // directions change the rows.
    p.CarichiSuperficie[1] = {1, 1, 5};
    p.CarichiSuperficie[2] = {2, 2, -1};
    p.CarichiSuperficie[3] = {1, 3, 2.5};
    TfrmCarSupVOMA d(*programma, servizi);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    auto pressioni = [&] { return QStringList{g.Cell(4, 1), g.Cell(4, 2), g.Cell(4, 3)}; };
    MuoviSuIntestazione(g, 4);
    EXPECT_EQ(d.ColonnaIntestazione, 4);
    EXPECT_EQ(g.toolTip(), QStringLiteral("Ordina per pressione"));
    ClicIntestazione(g, 4);
    EXPECT_EQ(pressioni(), (QStringList{"-1", "2.5", "5"}));
    EXPECT_EQ(g.Cell(3, 1), QStringLiteral("2"));   // whole rows move
    ClicIntestazione(g, 4);
    EXPECT_EQ(pressioni(), (QStringList{"5", "2.5", "-1"}));
    // The label column neither hints nor sorts.
    g.SetCell(5, 1, QString());
    MuoviSuIntestazione(g, 5);
    EXPECT_EQ(g.toolTip(), QString());
    ClicIntestazione(g, 5);
    EXPECT_EQ(pressioni(), (QStringList{"5", "2.5", "-1"}));
    // By condition: the position in the list.
    ClicIntestazione(g, 2);
    // By name Neve would come before Permanenti. It comes last because the sort uses its position
    // in the condition list, 2 against 1.
    EXPECT_EQ(g.Cell(2, 3), QStringLiteral("Neve"));
    d.Button1->click();
    EXPECT_EQ(p.CarichiSuperficie[3].Condizione, 2);
    EXPECT_EQ(p.CarichiSuperficie[3].Pressione, -1);
    // The two Permanenti rows tie and keep their order, so pressure 5 is still in row 1 with its
    // label cell emptied.
    EXPECT_FALSE(p.EtichetteVOMA[EtSuperficie][1].Visibile);
}

TEST_F(CarichiModello, ImposedDisplacementsTakeTheSettlementConditionAndKeepTheirLabels) {
    p.IndiceNormativa = 3;
    // Conditions 1 and 3 both have this category, and a new row takes the first of them,
    // Permanenti.
    p.CategoriaCondizione[1] = 57;
    p.CategoriaCondizione[3] = 57;
    p.NumeriCarichiVOMA[CarSpostImposti] = 2;
    DimensionaModello(p, p.NumNodi, 0, p.NumeriCarichiVOMA);
    p.SpostImposti[1] = {2, 3, 0, 0.01};
    // Condition 2, node 4, component 2, value 0.02. The components are numbered from 0, and 2 is
    // shown as "Ry".
    p.SpostImposti[2] = {2, 4, 2, 0.02};
    p.EtichetteVOMA[EtSpostImposti][1].Visibile = false;
    p.EtichetteVOMA[EtSpostImposti][2].Visibile = true;
    TfrmSpostImpVOMA d(*programma, servizi);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    EXPECT_TRUE(g.isColumnHidden(5));
    EXPECT_EQ(g.Cell(4, 2), QStringLiteral("Ry"));
    // Deletes the first row, so the second moves up. The insert that follows is made on the end
    // row, which brings the count back to 2.
    g.SetCurrent(1, 1);
    d.Button4->click();
    g.SetCurrent(1, 2);
    d.Button3->click();
    EXPECT_EQ(g.Cell(2, 2), QStringLiteral("Permanenti"));
    EXPECT_EQ(g.Cell(4, 2), QStringLiteral("Rx"));
    d.Button1->click();
    ASSERT_EQ(p.NumeriCarichiVOMA[CarSpostImposti], 2);
    EXPECT_EQ(p.SpostImposti[1], (SpostImposto{2, 4, 2, 0.02}));
    // Label 1 was hidden before the edit. It is visible now because the label moved up with its
    // row instead of staying with the index.
    EXPECT_TRUE(p.EtichetteVOMA[EtSpostImposti][1].Visibile);
    EXPECT_EQ(p.SpostImposti[2].Condizione, 1);
    EXPECT_EQ(p.SpostImposti[2].Componente, 1);
    // Without a design code a new row is not assigned.
    p.IndiceNormativa = 0;
    d.show();
    g.SetCurrent(1, 1);
    d.Button3->click();
    EXPECT_EQ(g.Cell(2, 1), QStringLiteral("<non assegnato>"));
}

TEST_F(CarichiModello, APastedConditionNotInTheListIsRefusedAtItsRow) {
    // A row of another program's grid pasted into a new row shows condition
    // "0", which is no item of the list: every load dialog refuses it on Ok
    // at that row's condition cell and stores nothing.
    p.NumElementi = 3;
    DimensionaModello(p, p.NumNodi, 3, p.NumeriCarichiVOMA);
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<TfrmCaricoVOMA>()> crea;
        TipoCaricoVOMA tipo;
        DescrizioneCaricoVOMA descrizione;
    };
    // One entry per load dialog, with the counter and the description list it writes, so the same
    // steps run on all six.
    const std::vector<Caso> casi = {
        {"nodal", [&] { return std::make_unique<TfrmCarNodVOMA>(*programma, servizi); }, CarNodali, DescNodali},
        {"line", [&] { return std::make_unique<TfrmCarLinVOMA>(*programma, servizi); }, CarLinea, DescLinea},
        {"uniform surface", [&] { return std::make_unique<TfrmCarSupVOMA>(*programma, servizi); }, CarSuperficie, DescSuperficie},
        {"variable surface", [&] { return std::make_unique<TfrmCarVarVOMA>(*programma, servizi); }, CarVariabili, DescVariabili},
        {"thermal", [&] { return std::make_unique<TfrmCarTerVOMA>(*programma, servizi); }, CarTermici, DescTermici},
        {"imposed displacement", [&] { return std::make_unique<TfrmSpostImpVOMA>(*programma, servizi); },
         CarSpostImposti, DescSpostImposti},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto d = c.crea();
        d->show();
        suite::StringGrid& g = *d->StringGrid1;
        // Two new rows from the end row, the second pasted over from its description on.
        for (int i = 0; i < 2; ++i) {
            // The last row is the end row, so each insert adds below the rows already there.
            test::CliccaCella(g, 1, g.RowCount() - 1);
            QTest::mouseClick(d->Button3, Qt::LeftButton);
        }
        ASSERT_EQ(g.RowCount(), 4);
        // Tabs separate the cells, and the paste starts at the current cell: the description goes
        // to column 1 and "0" to the condition in column 2.
        QApplication::clipboard()->setText(QStringLiteral("incollato\t0\t0\t0\r\n"));
        test::CliccaCella(g, 1, 2);
        QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(g.Cell(2, 2), QStringLiteral("0"));
        messaggi.testi.clear();
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        EXPECT_FALSE(OperazioneRiuscita());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(messaggi.testi, std::vector<std::string>{"Input non valido"});
        EXPECT_EQ(g.Row(), 2);
        EXPECT_EQ(g.Col(), 2);
        // Row 1 is acceptable, but one bad row is enough for Ok to store none of them.
        EXPECT_EQ(p.NumeriCarichiVOMA[c.tipo], 0);
        // A condition pasted by its name is one of the list.
        QApplication::clipboard()->setText(QStringLiteral("incollato\tNeve\r\n"));
        test::CliccaCella(g, 1, 2);
        QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        ASSERT_TRUE(OperazioneRiuscita());
        // Both rows are stored now. Row 1 is still as Insert left it, so an unassigned condition
        // passes where a text missing from the list does not.
        ASSERT_EQ(p.NumeriCarichiVOMA[c.tipo], 2);
        EXPECT_EQ(p.DescrizioniCarichiVOMA[std::size_t(c.descrizione)][2], "incollato");
    }
    // Each dialog writes an array of its own, so all six can be checked after the loop: the pasted
    // name Neve is stored as position 2.
    EXPECT_EQ(p.CarichiNodali[2].Condizione, 2);
    EXPECT_EQ(p.CarichiLinea[2].Condizione, 2);
    EXPECT_EQ(p.CarichiSuperficie[2].Condizione, 2);
    EXPECT_EQ(p.CarichiVariabili[2].Condizione, 2);
    EXPECT_EQ(p.CarichiTermici[2].Condizione, 2);
    EXPECT_EQ(p.SpostImposti[2].Condizione, 2);
}

}  // namespace
}  // namespace wolb
