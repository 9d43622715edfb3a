// The input phase: sides, element checks, per-condition load data, renumbering
// and the stiffness profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "fem_helpers.h"
#include "wolb/fem/FasiVOMA.h"

namespace wolb {
namespace {

using test::Ambiente;
using test::Maglia;
using test::MagliaRettangolare;

struct Fase : Ambiente {
    DatiVOMA d;
    bool Esegui(const DatiVOMA& modello) {
        EXPECT_TRUE(Scrivi(modello));
        FaseLetturaDati(d, ctx, false);
        return ok;
    }
};

Maglia DueQuadrilateri() {
    Maglia m = MagliaRettangolare(2, 1, 200, 100, false, 2);
    test::Materiale(m.d, 1, 20, 3e6, 0.2);
    return m;
}

TEST(FaseLetturaDati, SharedSideIsStoredOnceWithCornersAscending) {
    Fase f;
    Maglia m = DueQuadrilateri();
    ASSERT_TRUE(f.Esegui(m.d)) << f.messaggio;
    EXPECT_EQ(f.d.Lati.size() - 1, 7u);
    const std::array<int, 3> condiviso{m.Nodo(2, 0), m.Nodo(2, 1), m.Nodo(2, 2)};
    EXPECT_EQ(std::count(f.d.Lati.begin(), f.d.Lati.end(), condiviso), 1);
    for (std::size_t k = 1; k < f.d.Lati.size(); ++k) EXPECT_LT(f.d.Lati[k][0], f.d.Lati[k][2]);
    EXPECT_EQ(f.d.NPuntiTotale, 8);
    EXPECT_EQ(f.memo.Righe.back(), "Lettura e trasformazione dati - 00:00:00");
}

TEST(FaseLetturaDati, StructuralChecksFailWithTheirMessage) {
    struct Caso {
        const char* nome;
        std::function<void(DatiVOMA&)> modifica;
        std::string messaggio;
    };
    const Caso casi[] = {
        {"two unconnected quadrilaterals",
         [](DatiVOMA& d) {
             d.NNodi = 16;
             test::DimensionaProva(d);
             for (int e = 1; e <= 2; ++e) {
                 d.ElNumNodi[e] = 8;
                 d.ElRegola[e] = 12;
                 for (int k = 1; k <= 8; ++k) d.ElNodi[e][k] = (e - 1) * 8 + k;
             }
         },
         "Troppi lati !"},
        {"7-node element", [](DatiVOMA& d) { d.ElNumNodi[2] = 7; },
         "Elemento 2 con n. nodi errato!\r\nElaborazione impossibile."},
        {"rule 16", [](DatiVOMA& d) { d.ElRegola[1] = 16; },
         "Elemento 1 con regola di integrazione non prevista!\r\nElaborazione impossibile."},
        {"nodes without elements",
         [](DatiVOMA& d) {
             d.NElementi = 0;
             test::DimensionaProva(d);
         },
         "Modello senza elementi!\r\nElaborazione impossibile."},
    };
    for (const auto& caso : casi) {
        Fase f;
        Maglia m = DueQuadrilateri();
        caso.modifica(m.d);
        m.d.NCondizioni = 2;
        test::Materiale(m.d, 1, 20, 3e6, 0.2);
        EXPECT_FALSE(f.Esegui(m.d)) << caso.nome;
        EXPECT_EQ(f.messaggio, caso.messaggio) << caso.nome;
    }
}

TEST(FaseLetturaDati, NodalLoadRangesAndImposedDisplacements) {
    Fase f;
    Maglia m = DueQuadrilateri();
    DatiVOMA& d = m.d;
    d.NCarNodali = 2;
    d.RecCarichiNodali.resize(3);
    d.RecCarichiNodali[1] = {2, 2, 12, 5, 10, 20, 30};
    d.RecCarichiNodali[2] = {1, 4, 4, 1, -1, 0, 0};
    d.NSpostImposti = 3;
    d.RecSpostImposti.resize(4);
    d.RecSpostImposti[1] = {1, 5, 5, 1, " RX", 0.01};
    d.RecSpostImposti[2] = {2, 5, 5, 1, " RX", 0.02};
    d.RecSpostImposti[3] = {1, 6, 6, 1, "XX", 0.03};
    ASSERT_TRUE(f.Esegui(d)) << f.messaggio;
    for (int n = 1; n <= d.NNodi; ++n) {
        const bool caricato = n == 2 || n == 7 || n == 12;
        EXPECT_EQ(f.d.CarichiNodaliCond[2][n][0], caricato ? 10.0 : 0.0) << n;
        EXPECT_EQ(f.d.CarichiNodaliCond[1][n][0], n == 4 ? -1.0 : 0.0) << n;
    }
    EXPECT_EQ(f.d.SpostImpostiCond[1][3 * 4 + 2], 0.01);
    EXPECT_EQ(f.d.SpostImpostiCond[2][3 * 4 + 2], 0.02);
    EXPECT_EQ(std::count(f.d.SpostImpostiCond[1].begin() + 1, f.d.SpostImpostiCond[1].end(), ValoreLibero),
              3 * d.NNodi - 1);  // "XX" selects nothing
    EXPECT_TRUE(f.messaggio.empty());
}

TEST(FaseLetturaDati, ImposedDisplacementErrorsAndWarning) {
    struct Caso {
        TRecSpostImposto a, b;
        bool riesce;
        std::string messaggio;
    };
    const Caso casi[] = {
        {{1, 5, 5, 1, " WZ", 0.1}, {2, 6, 6, 1, " RY", 0.1}, false,
         "Spostamento imposto e vincolo fisso al nodo 5"},
        {{1, 6, 6, 1, " RX", 0.1}, {1, 6, 6, 1, "RX ", 0.2}, false,
         "Spostamento imposto al nodo 6 definito due volte."},
        {{1, 6, 6, 1, " RX", 0.1}, {2, 6, 6, 1, " RX", 0.2}, true, ""},
        {{1, 6, 6, 1, " RX", 0.1}, {2, 7, 7, 1, " WZ", ValoreLibero}, true,
         "Spostamento imposto non ammesso! (gruppo 2)"},
    };
    for (const auto& caso : casi) {
        Fase f;
        Maglia m = DueQuadrilateri();
        m.d.CodiciVincolo[5] = {1, 0, 0};
        m.d.NSpostImposti = 2;
        m.d.RecSpostImposti = {{}, caso.a, caso.b};
        EXPECT_EQ(f.Esegui(m.d), caso.riesce) << caso.messaggio;
        EXPECT_EQ(f.messaggio, caso.messaggio);
        if (caso.riesce && !caso.messaggio.empty()) {
            EXPECT_EQ(f.d.SpostImpostiCond[2][3 * 6 + 1], ValoreLibero);
        }
    }
}

TEST(FaseLetturaDati, LineLoadSegmentsFollowTheSideLengths) {
    Fase f;
    Maglia m = DueQuadrilateri();
    DatiVOMA& d = m.d;
    const int a = m.Nodo(0, 0), mid = m.Nodo(1, 0), b = m.Nodo(2, 0);
    d.CoordX[mid] = 30;  // mid-side node off the middle: lengths 30 and 70.13
    d.CoordY[mid] = 5;
    d.NCarLinea = 2;
    d.RecCarichiLinea.resize(3);
    d.RecCarichiLinea[1].Condizione = 2;
    d.RecCarichiLinea[1].NumNodi = 2;
    d.RecCarichiLinea[1].Nodi[1] = b;
    d.RecCarichiLinea[1].Nodi[2] = a;
    d.RecCarichiLinea[1].Valori = {10, 20, 1, 3};
    d.RecCarichiLinea[2] = d.RecCarichiLinea[1];
    d.RecCarichiLinea[2].Condizione = 1;
    ASSERT_TRUE(f.Esegui(d)) << f.messaggio;
    ASSERT_EQ(f.d.SegmentiLinea[2].size(), 1u);
    const auto& s = f.d.SegmentiLinea[2][0];
    const double l1 = std::hypot(100 - 30, 5), l2 = std::hypot(30, 5), l = l1 + l2;
    EXPECT_EQ(s.Nodi, (std::array<int, 3>{b, mid, a}));
    EXPECT_NEAR(s.Valori[0][0], 10, 1e-12);
    EXPECT_NEAR(s.Valori[0][1], 10 + 10 * l1 / l, 1e-12);
    EXPECT_NEAR(s.Valori[0][2], 20, 1e-12);
    EXPECT_NEAR(s.Valori[1][1], 1 + 2 * l1 / l, 1e-12);
    EXPECT_EQ(s.Valori[2], (std::array<double, 3>{0, 0, 0}));

    Fase salto;
    d.RecCarichiLinea[1].Nodi[1] = m.Nodo(0, 0);
    d.RecCarichiLinea[1].Nodi[2] = m.Nodo(4, 0);  // jumps over the corner at x = 100
    EXPECT_FALSE(salto.Esegui(d));
    EXPECT_EQ(salto.messaggio, "Errore nella definizione dei carichi di linea.");
}

TEST(FaseLetturaDati, VariableLoadOnATriangleGivesMidSideMeans) {
    Fase f;
    Maglia m = MagliaRettangolare(1, 1, 100, 100, true);
    test::Materiale(m.d, 1, 20, 3e6, 0.2);
    m.d.NCarVariabili = 1;
    m.d.RecCarichiVariabili = {{}, {1, 2, {1, 2, 3, 4}}};
    m.d.NCarSuperficie = 1;
    m.d.RecCarichiSuperficie = {{}, {1, 1, 2, 1, 0.5}};
    ASSERT_TRUE(f.Esegui(m.d)) << f.messaggio;
    const auto& s = f.d.CaricoSuperficieNodi[1][2];
    EXPECT_EQ(s[1], 1 + 0.5);
    EXPECT_EQ(s[2], 1.5 + 0.5);
    EXPECT_EQ(s[5], 3 + 0.5);
    EXPECT_EQ(s[6], (3 + 4) / 2.0 + 0.5);
    EXPECT_EQ(f.d.CaricoSuperficieNodi[1][1][6], 0.5);
    EXPECT_EQ(f.d.CaricoSuperficieNodi[1][1][7], 0.0);
}

std::vector<int> Connessioni(const DatiVOMA& d) {
    std::vector<int> c;
    for (int e = 1; e <= d.NElementi; ++e)
        for (int k = 1; k <= 8; ++k) c.push_back(k <= d.ElNumNodi[e] ? d.ElNodi[e][k] : d.ElNodi[e][1]);
    return c;
}

std::vector<int> Identita(int n) {
    std::vector<int> v(static_cast<std::size_t>(n) + 1);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

int Banda(const DatiVOMA& d, const std::vector<int>& nuovo) {
    int g = 0;
    for (int e = 1; e <= d.NElementi; ++e)
        for (int i = 1; i <= d.ElNumNodi[e]; ++i)
            for (int j = 1; j <= d.ElNumNodi[e]; ++j)
                g = std::max(g, nuovo[d.ElNodi[e][j]] - nuovo[d.ElNodi[e][i]]);
    return g;
}

TEST(RinumeraNodi, KeepsTheIdentityWhenNothingIsStrictlyBetter) {
    struct Caso {
        const char* nome;
        std::vector<int> connessioni;
        int nodi;
    };
    std::vector<int> uno{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> due = uno;
    for (int k = 9; k <= 16; ++k) due.push_back(k);  // two parts, 1..8 and 9..16
    Maglia ottima = MagliaRettangolare(10, 1, 1000, 100, false);  // numbered across the short side
    const Caso casi[] = {{"single element", uno, 8},
                         {"two parts numbered one after the other", due, 16},
                         {"optimally numbered strip", Connessioni(ottima.d), ottima.d.NNodi}};
    for (const auto& caso : casi) {
        suite::test::MessaggiRegistrati box;
        std::vector<int> nuovo = Identita(caso.nodi);
        RinumeraNodi(caso.nodi, static_cast<int>(caso.connessioni.size() / 8), 8, nuovo, caso.connessioni);
        EXPECT_EQ(nuovo, Identita(caso.nodi)) << caso.nome;
        EXPECT_TRUE(box.testi.empty()) << caso.nome;
    }
}

TEST(RinumeraNodi, WarnsAndKeepsTheFileNumberingWhenImpossible) {
    std::vector<int> isolato{1, 2, 3, 4, 5, 6, 7, 8};  // node 9 in no element
    std::vector<int> alternati;                        // two parts numbered alternately
    for (int k = 1; k <= 8; ++k) alternati.push_back(2 * k - 1);
    for (int k = 1; k <= 8; ++k) alternati.push_back(2 * k);
    const std::pair<std::vector<int>, int> casi[] = {{isolato, 9}, {alternati, 16}};
    for (const auto& [conn, n] : casi) {
        suite::test::MessaggiRegistrati box;
        std::vector<int> nuovo = Identita(n);
        RinumeraNodi(n, static_cast<int>(conn.size() / 8), 8, nuovo, conn);
        EXPECT_EQ(nuovo, Identita(n));
        ASSERT_EQ(box.testi.size(), 1u);
        EXPECT_EQ(box.testi[0], "Rinumerazione nodi impossibile !\r\nIl calcolo continua");
        EXPECT_EQ(box.icone[0], suite::IconaMessaggio::Avviso);
        EXPECT_EQ(box.bip, 1);
    }
}

TEST(RinumeraNodi, StripNumberedAlongItsLongSideGetsANarrowerBand) {
    // Numbered along x on a 2 x 10 strip of the long side: the band spans a whole row.
    Maglia m = MagliaRettangolare(1, 10, 100, 1000, false);
    std::vector<int> nuovo = Identita(m.d.NNodi);
    suite::test::MessaggiRegistrati box;
    RinumeraNodi(m.d.NNodi, m.d.NElementi, 8, nuovo, Connessioni(m.d));
    EXPECT_LT(Banda(m.d, nuovo), Banda(m.d, Identita(m.d.NNodi)));
    std::vector<int> ordinati(nuovo.begin() + 1, nuovo.end());
    std::sort(ordinati.begin(), ordinati.end());
    const std::vector<int> tutti = Identita(m.d.NNodi);
    EXPECT_EQ(ordinati, std::vector<int>(tutti.begin() + 1, tutti.end()));
    EXPECT_TRUE(box.testi.empty());
}

/// The renumbering written plainly, as a reference: the node lists built by
/// scanning every element for every node, every trial numbering from a cleared
/// array, a trial given up as soon as its front reaches the best band so far.
/// The numbering, or the file's when it warns (second member true).
std::pair<std::vector<int>, bool> RinumerazioneSemplice(int n, const std::vector<int>& conn) {
    const int elementi = static_cast<int>(conn.size() / 8);
    std::vector<std::vector<int>> vicini(static_cast<std::size_t>(n) + 1);
    std::size_t voci = 0;
    for (int j = 1; j <= n; ++j)
        for (int e = 0; e < elementi; ++e) {
            const auto primo = conn.begin() + 8 * e;
            if (std::find(primo, primo + 8, j) == primo + 8) continue;
            for (int k = 0; k < 8; ++k) {
                const int v = primo[k];
                auto& l = vicini[static_cast<std::size_t>(j)];
                if (v < 1 || v > n || v == j || std::find(l.begin(), l.end(), v) != l.end()) continue;
                l.push_back(v);
                if (++voci >= 20 * static_cast<std::size_t>(n)) return {Identita(n), true};
            }
        }
    int g = 0;
    for (int j = 1; j <= n; ++j)
        for (int v : vicini[static_cast<std::size_t>(j)]) g = std::max(g, v - j);
    std::vector<int> nuovo = Identita(n);
    for (int s = 1; s <= n; ++s) {
        std::vector<int> numero(static_cast<std::size_t>(n) + 1, 0), coda{s};
        numero[static_cast<std::size_t>(s)] = 1;
        int r = 1;
        std::size_t testa = 0;
        while (static_cast<int>(coda.size()) < n && r < g) {
            if (testa == coda.size()) return {nuovo, true};
            for (int v : vicini[static_cast<std::size_t>(coda[testa])])
                if (numero[static_cast<std::size_t>(v)] == 0) {
                    coda.push_back(v);
                    numero[static_cast<std::size_t>(v)] = static_cast<int>(coda.size());
                }
            ++testa;
            r = std::max(r, static_cast<int>(coda.size() - testa));
        }
        if (r >= g) continue;
        nuovo = numero;
        g = r;
    }
    return {nuovo, false};
}

TEST(RinumeraNodi, SameNumberingAsThePlainSearchOnIrregularMeshes) {
    // Structured meshes with their nodes numbered at random, some elements
    // made triangles (their last two slots repeat the first node, as the input
    // phase passes them) and some left out, so that holes, loose nodes and
    // separate parts appear too; in some meshes a slot names no node (0, or
    // past the last), as a damaged model file can.
    std::mt19937 caso(12345);
    int avvisi = 0, cambiate = 0;
    for (int prova = 0; prova < 60; ++prova) {
        const int nx = 1 + prova % 7, ny = 1 + (prova / 7) % 5;
        Maglia m = MagliaRettangolare(nx, ny, 100.0 * nx, 100.0 * ny, false);
        std::vector<int> nome = Identita(m.d.NNodi);
        if (prova % 3 != 0) std::shuffle(nome.begin() + 1, nome.end(), caso);
        std::vector<int> conn;
        for (int e = 1; e <= m.d.NElementi; ++e) {
            const int tipo = static_cast<int>(caso() % 10);
            if (prova % 4 == 3 && tipo == 0) continue;  // left out
            for (int k = 1; k <= 8; ++k) {
                int v = nome[static_cast<std::size_t>(m.d.ElNodi[e][tipo == 1 && k > 6 ? 1 : k])];
                if (prova % 5 == 4 && tipo == 2 && k == 4) v = e % 2 ? 0 : m.d.NNodi + 7;
                conn.push_back(v);
            }
        }
        const auto [atteso, avviso] = RinumerazioneSemplice(m.d.NNodi, conn);
        suite::test::MessaggiRegistrati box;
        std::vector<int> nuovo = Identita(m.d.NNodi);
        RinumeraNodi(m.d.NNodi, static_cast<int>(conn.size() / 8), 8, nuovo, conn);
        EXPECT_EQ(nuovo, atteso) << "mesh " << prova;
        EXPECT_EQ(box.testi.size(), avviso ? 1u : 0u) << "mesh " << prova;
        avvisi += avviso;
        cambiate += nuovo != Identita(m.d.NNodi);
    }
    // The cases reach both outcomes, a new numbering and the warning.
    EXPECT_GT(avvisi, 0);
    EXPECT_GT(cambiate, 0);
}

TEST(Profilo, OneElementFillsTheUpperTriangle) {
    DatiVOMA d;
    d.NNodi = 8;
    d.NElementi = 1;
    test::DimensionaProva(d);
    d.ElNumNodi[1] = 8;
    for (int k = 1; k <= 8; ++k) d.ElNodi[1][k] = k;
    d.NuovoNumero = Identita(8);
    CalcolaProfilo(d);
    EXPECT_EQ(d.BandaNodo, (std::vector<int>{0, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(d.DimProfilo, 324);
    EXPECT_EQ(d.NEquazioni, 24);
    for (int i = 2; i <= 8; ++i) EXPECT_EQ(d.InizioRiga[i], d.InizioRiga[i - 1] + 3 * d.BandaNodo[i - 1]);
    EXPECT_EQ(d.InizioRiga[1], 1);
}

TEST(Profilo, EnvelopeRuleRaisesAShortBand) {
    // Element 1 spans nodes 1..5 (band 5 at node 1); node 2 reaches only itself
    // through element 2, so its band 1 rises to 4.
    DatiVOMA d;
    d.NNodi = 5;
    d.NElementi = 2;
    test::DimensionaProva(d);
    d.ElNumNodi = {0, 6, 6};
    d.ElNodi[1] = {0, 1, 3, 4, 5, 3, 4};
    d.ElNodi[2] = {0, 2, 2, 2, 2, 2, 2};
    d.NuovoNumero = Identita(5);
    CalcolaProfilo(d);
    EXPECT_EQ(d.BandaNodo[1], 5);
    EXPECT_EQ(d.BandaNodo[2], 4);
    EXPECT_EQ(d.UltimoElemento[2], 2);
    EXPECT_EQ(d.UltimoElemento[5], 1);
}

}  // namespace
}  // namespace wolb
