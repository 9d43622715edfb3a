// Element rows deleted and inserted in the elements dialog of a loaded model:
// every load stays on its element or goes with it, the user is told which
// went, and the analysis of the edited model gives the results of the same
// model entered unedited.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <algorithm>
#include <memory>

#include "dialoghi_helpers.h"
#include "modello_helpers.h"
#include "tests/wolb/fem/fem_helpers.h"
#include "wolb/core/FileModelloVOMA.h"
#include "wolb/fem/CalcoloVOMA.h"

namespace wolb {
namespace {

constexpr double Lunghezza = 400, Larghezza = 100, Spessore = 20, Modulo = 3e6, Kappa = 1.2;

/// What an analysis leaves: per condition, Wz, Rx, Ry of every node and the
/// vertical reactions.
struct Risultati {
    std::array<std::vector<double>, 3> spostamenti, reazioni;
    double Reazione(int c) const {
        double somma = 0;
        for (std::size_t i = 0; i < reazioni[std::size_t(c)].size(); i += 3) somma += reazioni[std::size_t(c)][i];
        return somma;
    }
};

class ElementiCaricati : public test::DialoghiModelloProva {
protected:
    /// A strip 400 x 100 of 8 x 2 quadrilaterals on line supports at both ends, Poisson ratio 0. Condition 1: a uniform load on every element but
    /// element 5, each its own pressure (q0 (1 + e / 10)); condition 2:
    /// variable loads on elements 12 and 7.
    ElementiCaricati() {
        m = test::MagliaRettangolare(8, 2, Lunghezza, Larghezza, false);
        p.IntestazioneModello = {"Striscia", "modificata"};
        p.NumCondizioni = 2;
        p.NomiCondizioni[1] = "Permanenti";
        p.NomiCondizioni[2] = "Variabili";
        p.NumNodi = m.d.NNodi;
        p.NumElementi = m.d.NElementi;
        p.NumeriCarichiVOMA[CarSuperficie] = p.NumElementi - 1;
        p.NumeriCarichiVOMA[CarVariabili] = 2;
        DimensionaModello(p, p.NumNodi, p.NumElementi, p.NumeriCarichiVOMA);
        for (int n = 1; n <= p.NumNodi; ++n) {
            p.NodoX[std::size_t(n)] = m.X(n);
            p.NodoY[std::size_t(n)] = m.Y(n);
        }
        m.PerNodo([&](int i, int, int n) {
            if (i == 0 || i == 16) p.VincoliNodi[std::size_t(n)].Codici[0] = 1;
        });
        const double D = Modulo * Spessore * Spessore * Spessore / 12, S = Modulo * Spessore / (2 * Kappa);
        p.NumGruppiProprieta = 1;
        p.GruppiProprieta[1] = {Modulo, 0, Kappa, Spessore, 0, 0, D, 0, D, D / 2, S, S};
        int k = 0;
        for (int e = 1; e <= p.NumElementi; ++e) {
            const auto i = std::size_t(e);
            p.ElemNumNodi[i] = 8;
            p.ElemRegola[i] = 12;
            p.ElemGruppo[i] = 1;
            p.ElemNodi[i] = m.d.ElNodi[i];
            if (e != 5) {
                p.CarichiSuperficie[std::size_t(++k)] = {1, e, Pressione(e)};
                p.DescrizioniCarichiVOMA[DescSuperficie][std::size_t(k)] = "solaio " + std::to_string(e);
            }
        }
        p.CarichiVariabili[1] = {2, 12, {0.01, 0.02, 0.03, 0.04}};
        p.CarichiVariabili[2] = {2, 7, {0.04, 0.03, 0.02, 0.01}};
        ctx.CartellaProgetto = cartella;
        ctx.Orologio = [] { return 0.0; };
    }
    static double Pressione(int e) { return 0.05 * (1 + e / 10.0); }

    /// Writes the model as the program does before an analysis and runs it.
    Risultati Calcola(ProgrammaWOLB& programma) {
        ScriviModelloVOMA(programma, cartella + "LAST.PBB");
        EXPECT_TRUE(OperazioneRiuscita());
        DatiVOMA d;
        CalcoloVOMA(d, ctx, cartella, false);
        EXPECT_TRUE(riuscita) << messaggio;
        Risultati r;
        for (int c = 1; c <= 2; ++c) {
            r.spostamenti[std::size_t(c)] = test::LeggiDoppi(cartella + "LAST.SP" + std::to_string(c));
            r.reazioni[std::size_t(c)] = test::LeggiDoppi(cartella + "LAST.RZ" + std::to_string(c));
        }
        return r;
    }

    /// A click on a cell, scrolled into sight first as the user does.
    static void Clicca(suite::StringGrid& g, int c, int r) {
        g.scrollTo(g.model()->index(r - 1, c - 1));
        test::CliccaCella(g, c, r);
        ASSERT_EQ(g.Row(), r);
    }
    /// Types into a cell as the user does: a click, the keys, Enter.
    static void Digita(suite::StringGrid& g, int c, int r, const QString& testo) {
        Clicca(g, c, r);
        QTest::keyClicks(&g, testo.left(1));
        QLineEdit* editore = nullptr;
        for (QLineEdit* e : g.viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editore = e;
        ASSERT_NE(editore, nullptr);
        QTest::keyClicks(editore, testo.mid(1));
        QTest::keyClick(editore, Qt::Key_Return);
        EXPECT_EQ(g.Cell(c, r), testo);
    }

    test::Maglia m;
    suite::test::CartellaTemporanea temporanea;
    const std::string cartella = temporanea.Percorso().string() + "/";
    bool riuscita = false;
    std::string messaggio;
    MemoProgresso memo;
    ContestoVOMA ctx{riuscita, messaggio, memo};
};

TEST_F(ElementiCaricati, LoadsFollowTheirElementsThroughDeleteAndInsertAndTheAnalysisAgrees) {
    struct Caso {
        const char* nome;
        int cancellata;      ///< the element row deleted
        int inserita;        ///< the row Inserisci is pressed on afterwards (0: the end row)
        std::string messaggio;
        int senzaUniforme;   ///< the element whose uniform load went with it (0 none)
        int senzaVariabile;  ///< the element whose variable load went with it (0 none)
    };
    const std::vector<Caso> casi = {
        // Element 5 carries no load: moved to the end, the model is the same.
        {"an unloaded element moved to the end", 5, 0, "", 0, 0},
        // Element 12 carries uniform load 11 and variable load 1; typed again
        // in row 3 it splits the run of uniform loads and takes no load.
        {"a loaded element deleted and entered again in the middle", 12, 3,
         "Carichi cancellati insieme al loro elemento:\nCarichi di superficie uniformi: 11\n"
         "Carichi superficie variabili: 1",
         12, 12},
        // The first element: every load after it moves one number down.
        {"the first element deleted and entered again at the end", 1, 0,
         "Carichi cancellati insieme al loro elemento:\nCarichi di superficie uniformi: 1", 1, 0},
    };
    const ProgettoPiastra iniziale = p;
    const Risultati intatto = Calcola(*programma);
    ASSERT_TRUE(riuscita);
    double totale = 0;   // every element has the same area
    for (int e = 1; e <= p.NumElementi; ++e)
        if (e != 5) totale += Pressione(e);

    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        p = iniziale;
        messaggi.testi.clear();
        TfrmElemVOMA d(*programma, servizi);
        d.show();
        suite::StringGrid& g = *d.StringGrid1;
        Clicca(g, 4, c.cancellata);
        QTest::mouseClick(d.Button4, Qt::LeftButton);
        ASSERT_EQ(g.RowCount(), 16 + 1);
        // The row now shows the element that followed.
        if (c.cancellata < 16) {
            EXPECT_EQ(g.Cell(4, c.cancellata), QString::number(p.ElemNodi[std::size_t(c.cancellata + 1)][1]));
        }
        const int riga = c.inserita > 0 ? c.inserita : g.RowCount() - 1;
        Clicca(g, 4, riga);
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        ASSERT_EQ(g.RowCount(), 16 + 2);
        EXPECT_EQ(g.Cell(3, riga), QStringLiteral(" "));
        EXPECT_EQ(g.Cell(4, riga), QString());
        for (int k = 1; k <= 8; ++k)
            Digita(g, 3 + k, riga, QString::number(p.ElemNodi[std::size_t(c.cancellata)][std::size_t(k)]));
        // Nothing is stored before Ok.
        EXPECT_EQ(p.CarichiSuperficie, iniziale.CarichiSuperficie);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        ASSERT_TRUE(OperazioneRiuscita());
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(messaggi.testi, c.messaggio.empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{c.messaggio});
        ASSERT_EQ(p.NumElementi, 16);

        // Every load that stayed is on the element it was on: the same nodes.
        const int uniformi = 15 - (c.senzaUniforme ? 1 : 0);
        ASSERT_EQ(p.NumeriCarichiVOMA[CarSuperficie], uniformi);
        int k = 0;
        for (int e = 1; e <= 16; ++e) {
            if (e == 5 || e == c.senzaUniforme) continue;
            SCOPED_TRACE(e);
            const CaricoSuperficie& u = p.CarichiSuperficie[std::size_t(++k)];
            EXPECT_EQ(u.Pressione, Pressione(e));
            EXPECT_EQ(p.ElemNodi[std::size_t(u.Elemento)], iniziale.ElemNodi[std::size_t(e)]);
            EXPECT_EQ(p.DescrizioniCarichiVOMA[DescSuperficie][std::size_t(k)], "solaio " + std::to_string(e));
        }
        ASSERT_EQ(p.NumeriCarichiVOMA[CarVariabili], c.senzaVariabile ? 1 : 2);
        for (int v = 1; v <= p.NumeriCarichiVOMA[CarVariabili]; ++v) {
            const CaricoVariabile& q = p.CarichiVariabili[std::size_t(v)];
            const int e = q.Valori[0] == 0.01 ? 12 : 7;
            EXPECT_EQ(p.ElemNodi[std::size_t(q.Elemento)], iniziale.ElemNodi[std::size_t(e)]);
        }
        // The new element is the deleted one typed again, without loads.
        const int nuovo = c.inserita > 0 ? c.inserita : 16;
        EXPECT_EQ(p.ElemNodi[std::size_t(nuovo)], iniziale.ElemNodi[std::size_t(c.cancellata)]);
        EXPECT_EQ(p.ElemGruppo[std::size_t(nuovo)], 1);
        EXPECT_EQ(p.ElemRegola[std::size_t(nuovo)], 12);

        // The analysis runs, and gives what the unedited model gives with the
        // loads that went taken out of it.
        const Risultati modificato = Calcola(*programma);
        ASSERT_TRUE(riuscita);
        auto atteso = std::make_unique<ProgrammaWOLB>();
        test::NuovoProgetto(*atteso);
        atteso->progetto = iniziale;
        if (c.senzaUniforme) {
            ProgettoPiastra& q = atteso->progetto;
            auto& u = q.CarichiSuperficie;
            u.erase(std::find_if(u.begin() + 1, u.end(), [&](const CaricoSuperficie& s) { return s.Elemento == c.senzaUniforme; }));
            --q.NumeriCarichiVOMA[CarSuperficie];
        }
        if (c.senzaVariabile) {
            ProgettoPiastra& q = atteso->progetto;
            q.CarichiVariabili.erase(q.CarichiVariabili.begin() + 1);
            --q.NumeriCarichiVOMA[CarVariabili];
        }
        const Risultati riferimento = c.senzaUniforme || c.senzaVariabile ? Calcola(*atteso) : intatto;
        for (int cond = 1; cond <= 2; ++cond) {
            SCOPED_TRACE(cond);
            const auto& a = modificato.spostamenti[std::size_t(cond)];
            const auto& b = riferimento.spostamenti[std::size_t(cond)];
            ASSERT_EQ(a.size(), b.size());
            double massimo = 0;
            for (double x : b) massimo = std::max(massimo, std::fabs(x));
            ASSERT_GT(massimo, 0);
            for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-9 * massimo) << i;
        }
        // The supports carry what is left of condition 1's load.
        const double tolto = c.senzaUniforme ? Pressione(c.senzaUniforme) : 0;
        EXPECT_NEAR(modificato.Reazione(1) / intatto.Reazione(1), (totale - tolto) / totale, 1e-9);
    }
}

}  // namespace
}  // namespace wolb
