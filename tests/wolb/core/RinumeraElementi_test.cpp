// What names a model element by its number follows the element through an
// edit of the element list: loads, their descriptions and labels, the element
// labels and the per-view selections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wolb/core/RinumeraElementi.h"

namespace wolb {
namespace {

/// Six elements. Uniform loads 1..6 on elements 1..6 (a run), pressure 10 e,
/// described "u<e>", label shown on odd elements; then one naming no element
/// (0) and one naming an element beyond the list (9). Variable loads on
/// elements 5 and 2, in this order. Element e's label is placed at e, and e is
/// selected in view 1 when odd.
ProgettoPiastra ModelloSeiElementi() {
    ProgettoPiastra p;
    p.NumNodi = 20;
    p.NumElementi = 6;
    p.NumeriCarichiVOMA[CarSuperficie] = 8;
    p.NumeriCarichiVOMA[CarVariabili] = 2;
    DimensionaModello(p, p.NumNodi, p.NumElementi, p.NumeriCarichiVOMA);
    for (int e = 1; e <= 6; ++e) {
        const auto i = std::size_t(e);
        p.CarichiSuperficie[i] = {1, e, 10.0 * e};
        p.DescrizioniCarichiVOMA[DescSuperficie][i] = "u" + std::to_string(e);
        p.EtichetteVOMA[EtSuperficie][i].Visibile = e % 2 == 1;
        p.EtichetteVOMA[EtElementi][i].Posizione[0] = e;
        p.SelezioneElementi[1][i] = e % 2 == 1;
    }
    p.CarichiSuperficie[7] = {2, 0, 70};
    p.CarichiSuperficie[8] = {2, 9, 80};
    p.DescrizioniCarichiVOMA[DescSuperficie][7] = "nessuno";
    p.DescrizioniCarichiVOMA[DescSuperficie][8] = "oltre";
    p.CarichiVariabili[1] = {1, 5, {1, 2, 3, 4}};
    p.CarichiVariabili[2] = {2, 2, {5, 6, 7, 8}};
    p.DescrizioniCarichiVOMA[DescVariabili][1] = "v5";
    p.DescrizioniCarichiVOMA[DescVariabili][2] = "v2";
    return p;
}

TEST(RinumeraElementi, LoadsLabelsAndSelectionsFollowTheirElements) {
    struct Caso {
        const char* nome;
        std::vector<int> origine;              ///< the old element of each new one, 0 new
        std::vector<int> uniformi;             ///< elements of the uniform loads after the edit
        std::vector<double> pressioni;         ///< their pressures
        std::vector<int> variabili;            ///< elements of the variable loads after the edit
        std::vector<int> tolteUniformi, tolteVariabili;
    };
    const std::vector<Caso> casi = {
        {"nothing changed", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 0, 9}, {10, 20, 30, 40, 50, 60, 70, 80}, {5, 2}, {}, {}},
        // The run 1..6 loses its first element and shrinks to 1..5.
        {"first deleted", {2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 0, 9}, {20, 30, 40, 50, 60, 70, 80}, {4, 1}, {1}, {}},
        {"last deleted", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0, 9}, {10, 20, 30, 40, 50, 70, 80}, {5, 2}, {6}, {}},
        // A new element in the middle splits the run: 1..3 and 5..7, 4 unloaded.
        {"inserted in the middle", {1, 2, 3, 0, 4, 5, 6}, {1, 2, 3, 5, 6, 7, 0, 9}, {10, 20, 30, 40, 50, 60, 70, 80},
         {6, 2}, {}, {}},
        {"one deleted, two inserted", {1, 3, 0, 4, 5, 6, 0}, {1, 2, 4, 5, 6, 0, 9}, {10, 30, 40, 50, 60, 70, 80}, {5},
         {2}, {2}},
        {"moved to the end", {1, 3, 4, 5, 6, 2}, {1, 6, 2, 3, 4, 5, 0, 9}, {10, 20, 30, 40, 50, 60, 70, 80}, {4, 6}, {},
         {}},
        {"all deleted", {}, {0, 9}, {70, 80}, {}, {1, 2, 3, 4, 5, 6}, {1, 2}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ProgettoPiastra p = ModelloSeiElementi();
        const ProgettoPiastra prima = p;
        const CarichiRimossi rimossi = RinumeraElementi(p, c.origine);
        EXPECT_EQ(rimossi.Superficie, c.tolteUniformi);
        EXPECT_EQ(rimossi.Variabili, c.tolteVariabili);
        EXPECT_EQ(rimossi.Nessuno(), c.tolteUniformi.empty() && c.tolteVariabili.empty());

        ASSERT_EQ(p.NumeriCarichiVOMA[CarSuperficie], static_cast<int>(c.uniformi.size()));
        for (std::size_t k = 0; k < c.uniformi.size(); ++k) {
            SCOPED_TRACE(k + 1);
            const CaricoSuperficie& u = p.CarichiSuperficie[k + 1];
            EXPECT_EQ(u.Elemento, c.uniformi[k]);
            EXPECT_EQ(u.Pressione, c.pressioni[k]);
            // The description and the label travel with the load; the
            // pressure tells which load it was.
            const auto vecchio = static_cast<std::size_t>(u.Pressione / 10);
            EXPECT_EQ(p.DescrizioniCarichiVOMA[DescSuperficie][k + 1], prima.DescrizioniCarichiVOMA[DescSuperficie][vecchio]);
            EXPECT_EQ(p.EtichetteVOMA[EtSuperficie][k + 1], prima.EtichetteVOMA[EtSuperficie][vecchio]);
        }
        ASSERT_EQ(p.NumeriCarichiVOMA[CarVariabili], static_cast<int>(c.variabili.size()));
        for (std::size_t k = 0; k < c.variabili.size(); ++k) {
            const CaricoVariabile& v = p.CarichiVariabili[k + 1];
            EXPECT_EQ(v.Elemento, c.variabili[k]);
            // v5 carries 1..4, v2 5..8.
            EXPECT_EQ(p.DescrizioniCarichiVOMA[DescVariabili][k + 1], v.Valori[0] == 1 ? "v5" : "v2");
        }
        // Entries freed at the end of a list are blank.
        if (const auto liberata = c.uniformi.size() + 1; liberata <= 8) {
            EXPECT_EQ(p.CarichiSuperficie[liberata], CaricoSuperficie{});
            EXPECT_EQ(p.DescrizioniCarichiVOMA[DescSuperficie][liberata], "");
        }

        for (std::size_t r = 1; r <= c.origine.size(); ++r) {
            SCOPED_TRACE(r);
            const int e = c.origine[r - 1];
            EXPECT_EQ(p.EtichetteVOMA[EtElementi][r].Posizione[0], e);   // a new element: the default, at 0
            EXPECT_EQ(bool(p.SelezioneElementi[1][r]), e == 0 || e % 2 == 1);
        }
        // Neither the element arrays nor the other loads are touched.
        EXPECT_EQ(p.NumElementi, 6);
        for (std::size_t e = 1; e <= 6; ++e) EXPECT_EQ(p.ElemNodi[e], prima.ElemNodi[e]);
        EXPECT_EQ(p.CarichiNodali, prima.CarichiNodali);
    }
}

TEST(RinumeraElementi, TheMessageNamesTheRemovedLoadsByTheirNumbers) {
    EXPECT_EQ(TestoCarichiRimossi({}), "");
    EXPECT_EQ(TestoCarichiRimossi({{1, 3, 4, 5, 9}, {}}),
              "Carichi cancellati insieme al loro elemento:\nCarichi di superficie uniformi: 1, 3-5, 9");
    EXPECT_EQ(TestoCarichiRimossi({{7}, {2, 3}}),
              "Carichi cancellati insieme al loro elemento:\nCarichi di superficie uniformi: 7\n"
              "Carichi superficie variabili: 2-3");
    EXPECT_EQ(TestoCarichiRimossi({{}, {4}}),
              "Carichi cancellati insieme al loro elemento:\nCarichi superficie variabili: 4");
}

}  // namespace
}  // namespace wolb
