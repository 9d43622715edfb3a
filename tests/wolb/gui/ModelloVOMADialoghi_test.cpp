// The finite-element model dialogs (nodes, elements, property groups and the
// stress-strain matrix), offscreen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "dialoghi_helpers.h"
#include "modello_helpers.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/gui/ModelloVOMADialoghi.h"

namespace wolb {
namespace {

class ModelloDialoghi : public test::DialoghiModelloProva {};

TEST_F(ModelloDialoghi, InsertStopsAtEachDialogsMaximum) {
    struct Caso {
        std::function<std::unique_ptr<TfrmGrigliaVOMA>()> crea;
        std::function<void(int)> conta;
        int massimo;
    };
    const std::vector<Caso> casi = {
        {[&] { return std::make_unique<TfrmNodiHESK>(*programma, servizi); }, [&](int n) { Nodi(n); }, MaxNodi},
        {[&] { return std::make_unique<TfrmElemVOMA>(*programma, servizi); },
         [&](int n) {
             DimensionaModello(p, p.NumNodi, n, p.NumeriCarichiVOMA);
             p.NumElementi = n;
         },
         MaxElementi},
        {[&] { return std::make_unique<TfrmMaterialiWOLB>(*programma, servizi); },
         [&](int n) { p.NumGruppiProprieta = n; }, MaxGruppiProprieta},
    };
    for (const Caso& c : casi) {
        c.conta(c.massimo);
        auto d = c.crea();
        d->show();
        suite::StringGrid& g = *d->StringGrid1;
        ASSERT_EQ(g.RowCount(), c.massimo + 2);
        g.SetCurrent(1, 1);
        const int bip = messaggi.bip;
        d->Button3->click();
        EXPECT_EQ(messaggi.bip, bip + 1) << c.massimo;
        EXPECT_EQ(g.RowCount(), c.massimo + 2);
        d->close();
        // Empty: the header and the end row; Ok stores 0.
        c.conta(0);
        auto vuoto = c.crea();
        vuoto->show();
        EXPECT_EQ(vuoto->StringGrid1->RowCount(), 2);
        programma->disegno.ModelloVOMAModificato = true;
        vuoto->Button1->click();
        EXPECT_TRUE(OperazioneRiuscita());
        EXPECT_FALSE(programma->disegno.ModelloVOMAModificato);
    }
    EXPECT_EQ(p.NumNodi, 0);
    EXPECT_EQ(p.NumElementi, 0);
    EXPECT_EQ(p.NumGruppiProprieta, 0);
}

TEST_F(ModelloDialoghi, ElementNodesAreWholeNumbersUpToTheNodeCount) {
    Nodi(5);
    p.NumElementi = 1;
    DimensionaModello(p, 5, 1, p.NumeriCarichiVOMA);
    p.ElemNumNodi[1] = 8;
    p.ElemNodi[1] = {0, 1, 2, 3, 4, 5, 1, 2, 3};
    TfrmElemVOMA d(*programma, servizi);
    d.show();
    EXPECT_EQ(modi, (std::vector<InputMode>{InputMode::ModelElementsDialog}));
    suite::StringGrid& g = *d.StringGrid1;
    struct Caso {
        const char* testo;
        bool valido;
    };
    for (const Caso& c : {Caso{"4,5", false}, Caso{"6", false}, Caso{"x", false}, Caso{"-1", false}, Caso{"5", true},
                          Caso{"", true}, Caso{" ", true}}) {
        g.SetCell(7, 1, QString::fromLatin1(c.testo));
        messaggi.testi.clear();
        d.Button1->click();
        EXPECT_EQ(OperazioneRiuscita(), c.valido) << c.testo;
        if (!c.valido) {
            ASSERT_EQ(messaggi.testi.size(), 1u) << c.testo;
            EXPECT_EQ(messaggi.testi[0], "Input non valido");
            EXPECT_EQ(g.Col(), 7);
            EXPECT_EQ(g.Row(), 1);
        } else {
            EXPECT_FALSE(d.isVisible());
            d.show();
        }
    }
    EXPECT_EQ(p.ElemNodi[1][4], 0);   // the empty and the blank cell
    EXPECT_EQ(p.ElemNodi[1][8], 3);
    d.close();
    EXPECT_EQ(modi.back(), InputMode::Normal);
}

TEST_F(ModelloDialoghi, ElementShapeAndStructuralElement) {
    Nodi(3);
    p.ElementiStrutturali.Num = 2;
    p.ElementiStrutturali.Nomi[1] = "Solaio";
    p.ElementiStrutturali.Nomi[2] = "Sbalzo";
    p.NumElementi = 2;
    DimensionaModello(p, 3, 2, p.NumeriCarichiVOMA);
    p.ElemNumNodi[1] = 6;
    p.ElemNumNodi[2] = 7;            // neither shape: kept
    p.ElemStrutturale[1] = 2;
    p.ElemStrutturale[2] = 9;        // removed since: an empty cell, kept on Ok
    TfrmElemVOMA d(*programma, servizi);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    EXPECT_EQ(d.ComboBox1->count(), 3);
    EXPECT_EQ(g.Cell(1, 1), QStringLiteral("Sbalzo"));
    EXPECT_EQ(g.Cell(1, 2), QString());
    EXPECT_EQ(g.Cell(2, 1), QStringLiteral(" "));
    EXPECT_EQ(g.Cell(3, 1), QString());
    EXPECT_EQ(g.Cell(2, 2), QString());
    // Both shape boxes on: 8 nodes; the boxes flip independently.
    test::CliccaCella(g, 3, 1);
    EXPECT_EQ(g.Cell(2, 1), QStringLiteral(" "));
    EXPECT_EQ(g.Cell(3, 1), QStringLiteral(" "));
    // A new row: not assigned, a quadrilateral.
    g.SetCurrent(1, 3);
    d.Button3->click();
    EXPECT_EQ(g.Cell(1, 3), QStringLiteral("<non assegnato>"));
    EXPECT_EQ(g.Cell(2, 3), QString());
    EXPECT_EQ(g.Cell(3, 3), QStringLiteral(" "));
    d.Button1->click();
    ASSERT_EQ(p.NumElementi, 3);
    EXPECT_EQ(p.ElemNumNodi[1], 8);
    EXPECT_EQ(p.ElemNumNodi[2], 7);
    EXPECT_EQ(p.ElemNumNodi[3], 8);
    EXPECT_EQ(p.ElemStrutturale[1], 2);
    EXPECT_EQ(p.ElemStrutturale[2], 9);
    EXPECT_EQ(p.ElemStrutturale[3], 0);
}

TEST_F(ModelloDialoghi, ASwitchedShapeTakesTheRuleOfItsShapeAndAKeptOneKeepsItsOwn) {
    // Rules the generator gives: 2 for the 6-node triangle, 12 for the 8-node
    // quadrilateral; 3 and 13 are other valid rules a model file may hold.
    struct Caso {
        const char* nome;
        int nodi, regola;
        int colonna;  // the shape cell clicked, 0 none
        int nodiDopo, regolaDopo;
    };
    for (const Caso& c :
         {Caso{"quadrilateral made a triangle", 8, 13, 2, 6, 2}, Caso{"triangle made a quadrilateral", 6, 3, 3, 8, 12},
          Caso{"quadrilateral kept", 8, 13, 0, 8, 13}, Caso{"triangle kept", 6, 3, 0, 6, 3}}) {
        SCOPED_TRACE(c.nome);
        Nodi(8);
        p.NumElementi = 1;
        DimensionaModello(p, 8, 1, p.NumeriCarichiVOMA);
        p.ElemNumNodi[1] = c.nodi;
        p.ElemNodi[1] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        p.ElemRegola[1] = c.regola;
        p.ElemGruppo[1] = 4;
        TfrmElemVOMA d(*programma, servizi);
        d.show();
        suite::StringGrid& g = *d.StringGrid1;
        if (c.colonna != 0) {
            // The other shape's box off, this one's on.
            test::CliccaCella(g, c.colonna == 2 ? 3 : 2, 1);
            test::CliccaCella(g, c.colonna, 1);
        }
        d.Button1->click();
        ASSERT_TRUE(OperazioneRiuscita());
        EXPECT_EQ(p.ElemNumNodi[1], c.nodiDopo);
        EXPECT_EQ(p.ElemRegola[1], c.regolaDopo);
        EXPECT_EQ(p.ElemGruppo[1], 4);
    }
}

TEST_F(ModelloDialoghi, RowsDeletedAndInsertedKeepEachElementsRuleAndGroup) {
    // Five elements, each with its own rule and group; row 2 deleted, then a
    // row inserted before row 4 and one added at the end.
    Nodi(8);
    p.NumElementi = 5;
    DimensionaModello(p, 8, 5, p.NumeriCarichiVOMA);
    const int regole[6] = {0, 12, 2, 13, 3, 12}, gruppi[6] = {0, 1, 2, 3, 4, 5}, nodi[6] = {0, 8, 6, 8, 6, 8};
    for (int e = 1; e <= 5; ++e) {
        p.ElemNumNodi[std::size_t(e)] = nodi[e];
        p.ElemRegola[std::size_t(e)] = regole[e];
        p.ElemGruppo[std::size_t(e)] = gruppi[e];
        p.ElemNodi[std::size_t(e)] = {0, e, e, e, e, e, e, e, e};
    }
    TfrmElemVOMA d(*programma, servizi);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    g.SetCurrent(1, 2);
    d.Button4->click();
    g.SetCurrent(1, 3);  // element 4's row
    d.Button3->click();
    g.SetCurrent(1, g.RowCount() - 1);
    d.Button3->click();
    d.Button1->click();
    ASSERT_EQ(p.NumElementi, 6);
    // Rows: elements 1 and 3, a new one, elements 4 and 5, a new one. A new
    // row is a quadrilateral with the generator's rule and the group of the
    // element that stood at its row (the last row: of the one above it).
    const int origine[7] = {0, 1, 3, 0, 4, 5, 0};
    const int gruppoNuovo[7] = {0, 0, 0, 4, 0, 0, 5};
    for (int r = 1; r <= 6; ++r) {
        SCOPED_TRACE(r);
        const auto i = std::size_t(r);
        if (origine[r] > 0) {
            EXPECT_EQ(p.ElemNumNodi[i], nodi[origine[r]]);
            EXPECT_EQ(p.ElemRegola[i], regole[origine[r]]);
            EXPECT_EQ(p.ElemGruppo[i], gruppi[origine[r]]);
            EXPECT_EQ(p.ElemNodi[i][1], origine[r]);
        } else {
            EXPECT_EQ(p.ElemNumNodi[i], 8);
            EXPECT_EQ(p.ElemRegola[i], 12);
            EXPECT_EQ(p.ElemGruppo[i], gruppoNuovo[r]);
        }
    }
}

TEST_F(ModelloDialoghi, NodesShowTheirRestraintsAndMarkTheChosenPoint) {
    Nodi(3);
    p.VincoliNodi[2] = {{1, 0, 1}, {0, 2.5, 0}};   // Wz and Ry restrained, an Rx spring
    TfrmNodiHESK d(*programma, servizi);
    d.show();
    EXPECT_EQ(modi, (std::vector<InputMode>{InputMode::ModelDataDialog}));
    suite::StringGrid& g = *d.StringGrid1;
    EXPECT_EQ(g.Cell(3, 2), QString());             // Rx
    EXPECT_EQ(g.Cell(4, 2), QStringLiteral(" "));   // Wz
    EXPECT_EQ(g.Cell(5, 2), QStringLiteral(" "));   // Ry
    EXPECT_EQ(g.Cell(6, 2), QStringLiteral("2.5"));

    test::CliccaCella(g, 1, 1);
    EXPECT_EQ(marcati, (std::set<std::pair<double, double>>{{1, 10}}));
    g.SetCell(1, 2, QStringLiteral("x"));
    test::CliccaCella(g, 1, 2);
    EXPECT_TRUE(marcati.empty());   // the previous marker erased, none drawn
    EXPECT_EQ(d.PuntoEvidenziato.X, 1e30);
    test::CliccaCella(g, 2, 3);
    EXPECT_EQ(marcati, (std::set<std::pair<double, double>>{{3, 30}}));
    EXPECT_GT(grafici, 2);

    g.SetCell(1, 2, QStringLiteral("2"));
    test::CliccaCella(g, 3, 2);   // Rx on
    test::CliccaCella(g, 4, 2);   // Wz off
    g.SetCell(8, 2, QString());
    d.Button1->click();
    EXPECT_EQ(p.VincoliNodi[2].Codici, (std::array<int, 3>{0, 1, 1}));
    EXPECT_EQ(p.VincoliNodi[2].Molle, (std::array<double, 3>{0, 2.5, 0}));
    EXPECT_EQ(modi.back(), InputMode::Normal);
}

TEST_F(ModelloDialoghi, DTermsFollowTheirGroupAndOkMarksModelAndResultsStale) {
    p.NumGruppiProprieta = 2;
    p.GruppiProprieta[1] = {1, 0.2, 1.2, 0.2, 25, 1e-5, 11, 12, 13, 14, 15, 16};
    p.GruppiProprieta[2] = {2, 0.3, 1.2, 0.3, 25, 1e-5, 21, 22, 23, 24, 25, 26};
    TfrmMaterialiWOLB d(*programma, servizi);
    d.show();
    suite::StringGrid& g = *d.StringGrid1;
    EXPECT_EQ(g.RowHeight(1), 21);
    // Every column shows: the form keeps room for the layout around the grid.
    EXPECT_EQ(g.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(g.verticalScrollBar()->maximum(), 0);
    g.SetCurrent(1, 1);
    d.Button4->click();
    g.SetCurrent(1, 1);
    d.Button3->click();   // a new group above the old group 2
    EXPECT_EQ(g.RowHeight(1), 21);
    p.ModelloGenerato = true;
    programma->disegno.ModelloVOMAModificato = true;
    for (int c = 1; c <= 6; ++c) g.SetCell(c, 1, QStringLiteral("7"));
    d.Button1->click();
    ASSERT_TRUE(OperazioneRiuscita());
    ASSERT_EQ(p.NumGruppiProprieta, 2);
    EXPECT_EQ(p.GruppiProprieta[1], (std::array<double, 12>{7, 7, 7, 7, 7, 7, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.GruppiProprieta[2], (std::array<double, 12>{2, 0.3, 1.2, 0.3, 25, 1e-5, 21, 22, 23, 24, 25, 26}));
    EXPECT_FALSE(p.ModelloGenerato);
    EXPECT_FALSE(programma->disegno.ModelloVOMAModificato);
}

TEST_F(ModelloDialoghi, MatrixDialogEditsOnlyItsGroup) {
    p.NumGruppiProprieta = 2;
    p.GruppiProprieta[2] = {2, 0.3, 1.2, 0.3, 25, 1e-5, 21, 22, 23, 24, 25, 26};
    TfrmMaterialiWOLB d(*programma, servizi);
    d.show();
    TfrmMaterialiWOLBD& m = *d.frmMaterialiWOLBD;
    QString titolo;
    bool inferioreAttivo = true;
    QTimer::singleShot(0, &m, [&] {
        titolo = m.windowTitle();
        inferioreAttivo = m.Edit3->isEnabled();
        EXPECT_EQ(m.Edit3->text(), QStringLiteral("22"));
        m.Edit2->clear();
        QTest::keyClicks(m.Edit2, "8.5");
        EXPECT_EQ(m.Edit3->text(), QStringLiteral("8.5"));   // at once
        m.Edit6->setText(QStringLiteral("x"));
        m.Button1->click();   // refused: nothing stored, still open
        EXPECT_TRUE(m.isVisible());
        m.Edit6->clear();    // empty: 0
        m.Button1->click();
    });
    test::CliccaCella(*d.StringGrid1, 7, 2);
    EXPECT_EQ(titolo, QStringLiteral(" Matrice tensioni-deformazioni gruppo 2"));
    EXPECT_FALSE(inferioreAttivo);
    EXPECT_EQ(messaggi.testi, (std::vector<std::string>{"Input non valido"}));
    EXPECT_EQ(d.MatriceDDialogo[2], (std::array<double, 6>{21, 8.5, 23, 24, 0, 26}));
    EXPECT_EQ(p.GruppiProprieta[2][7], 22);   // nothing stored before the groups' Ok
    d.Button1->click();
    EXPECT_EQ(p.GruppiProprieta[2][7], 8.5);
    EXPECT_EQ(p.GruppiProprieta[2][10], 0);
    EXPECT_EQ(p.GruppiProprieta[1][6], 0);
}

/// An isotropic plate's D terms as the generator writes them, from the plate
/// formulas: D = E t^3 / (12 (1 - nu^2)), D1 = nu D, Dxy = (1 - nu) D / 2,
/// shear stiffness E t / (2 kappa (1 + nu)), a thousand times stiffer when the
/// slab's shear value is negative.
std::array<double, 6> TerminiPiastra(double E, double nu, double kappa, double t, double taglio) {
    const double D = E * t * t * t / (12 * (1 - nu * nu));
    const double S = E * t / (2 * kappa * (1 + nu)) * (taglio < 0 ? 1000 : 1);
    return {D, nu * D, D, (1 - nu) / 2 * D, S, S};
}

TEST_F(ModelloDialoghi, AChangedMaterialCarriesTheGeneratorsDTermsAndKeepsTheUsersOwn) {
    struct Caso {
        const char* nome;
        int colonna;            ///< the grid column typed into (1 E, 2 nu, 3 kappa, 4 t, 5 weight)
        const char* valore;
        bool ortotropa;         ///< the group's D terms were set by the user
        double taglio;          ///< the slab's shear value
        bool seguono;           ///< the terms become the generator's for the new material
        bool avviso;            ///< the user is told the terms were kept
    };
    const std::vector<Caso> casi = {
        {"thickness 20 -> 25", 4, "25", false, 1, true, false},
        {"elastic modulus", 1, "3500000", false, 1, true, false},
        {"Poisson's ratio", 2, "0.15", false, 1, true, false},
        {"shear factor, stiff shear", 3, "1", false, -1, true, false},
        {"unit weight only", 5, "0.003", false, 1, false, false},
        {"orthotropic terms, thickness changed", 4, "25", true, 1, false, true},
        {"orthotropic terms, weight changed", 5, "0.003", true, 1, false, false},
    };
    const double E = 3e6, nu = 0.2, kappa = 1.2, t = 20;
    const std::array<double, 6> ortotropi = {4.1e9, 0.5e9, 1.3e9, 0.9e9, 1.2e7, 0.8e7};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        messaggi.testi.clear();
        p.DatiGeneraliPiastra[7] = c.taglio;
        p.NumGruppiProprieta = 2;
        const std::array<double, 6> iniziali = c.ortotropa ? ortotropi : TerminiPiastra(E, nu, kappa, t, c.taglio);
        for (int g = 1; g <= 2; ++g) {
            auto& v = p.GruppiProprieta[static_cast<std::size_t>(g)];
            v = {E, nu, kappa, t, 0.0025, 1e-5};
            std::copy(iniziali.begin(), iniziali.end(), v.begin() + 6);
        }
        TfrmMaterialiWOLB d(*programma, servizi);
        d.show();
        // A group inserted above keeps what it is given: no terms of its own.
        d.StringGrid1->SetCurrent(1, 1);
        d.Button3->click();
        for (int col = 1; col <= 6; ++col) d.StringGrid1->SetCell(col, 1, QStringLiteral("1"));
        d.StringGrid1->SetCell(c.colonna, 3, QString::fromLatin1(c.valore));
        d.Button1->click();
        ASSERT_TRUE(OperazioneRiuscita());
        ASSERT_EQ(p.NumGruppiProprieta, 3);
        EXPECT_EQ(p.GruppiProprieta[1], (std::array<double, 12>{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
        const auto& fermo = p.GruppiProprieta[2];
        for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(fermo[6 + k], iniziali[k]) << "untouched group, term " << k;
        const auto& g = p.GruppiProprieta[3];
        const std::array<double, 6> attesi =
            c.seguono ? TerminiPiastra(g[0], g[1], g[2], g[3], c.taglio) : iniziali;
        for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(g[6 + k], attesi[k], 1e-12 * std::abs(attesi[k])) << k;
        if (c.avviso)
            EXPECT_EQ(messaggi.testi,
                      std::vector<std::string>{"Matrice D impostata dall'utente, lasciata invariata nei gruppi: 3"});
        else
            EXPECT_TRUE(messaggi.testi.empty()) << messaggi.testi.front();
    }
}

}  // namespace
}  // namespace wolb
