// Action names and codes, polygon area and centroid, distances.
#include <gtest/gtest.h>

#include "foundation/Initiera.h"
#include "wolb/core/RoutineWOLB.h"
#include "wolb_core_helpers.h"

namespace wolb {
namespace {

// Checks the small helpers of the slab program: action names and codes, polygon area and centroid,
// distance, swap and file version. The action test turns each position of the list from
// ElencaAzioni into a code with CodiceAzioneScelta and back into a name with NomeAzione, so the
// three have to agree on order and wording. Polygon arrays count from 1 and carry a filler entry
// at 0.
TEST(Azioni, EveryListedItemGivesTheCodeItsNameStandsFor) {
    auto programma = test::ProgrammaAvviato();
    ProgettoPiastra& p = programma->progetto;
    for (int norma = 1; norma <= 3; ++norma) {
        SCOPED_TRACE(norma);
        p.IndiceNormativa = norma;
        const suite::CategorieNorma& cat = suite::Impostazioni().CategorieCarico[norma];
        p.CategorieAzioni.Num = cat.N;
        // The project's categories are replaced together with the code index; otherwise the names
        // could belong to the design code of the previous turn.
        for (int c = 1; c <= cat.N; ++c) p.CategorieAzioni.Nomi[c] = cat.Nome[c];
        const auto voci = ElencaAzioni(*programma, norma);
        ASSERT_GE(voci.size(), 7u);
        for (int i = 0; i < static_cast<int>(voci.size()); ++i) {
            // Reset at each position, so a code left over from the one before cannot pass for a
            // result.
            int codice = -99;
            ASSERT_TRUE(CodiceAzioneScelta(i, norma, codice));
            EXPECT_EQ(NomeAzione(*programma, codice, true), voci[i]) << i;
        }
    }
    // A non-structural permanent load keeps its class under both Italian codes;
    // the Eurocode (and the allowable-stress code) combine it as permanent.
    for (int norma = 0; norma <= 3; ++norma)
        EXPECT_EQ(NomeAzione(*programma, 51, true, norma),
                  norma == 1 || norma == 3 ? "Permanente non strutturale" : "Permanente")
            << norma;
    int codice = 7;
    EXPECT_FALSE(CodiceAzioneScelta(-1, 1, codice));
    // Design code 9 is unknown: the call still returns true but leaves codice at its earlier value
    // of 7.
    EXPECT_TRUE(CodiceAzioneScelta(3, 9, codice));
    EXPECT_EQ(codice, 7);
    EXPECT_EQ(ElencaAzioni(*programma, 0), (std::vector<std::string>{"Permanente", "Variabile"}));
    // The last argument selects the numbering. With true, 1 is not a known action code; with
    // false, 0 and 1 mean permanent and variable.
    EXPECT_EQ(NomeAzione(*programma, 1, true), "<non riconosciuta>");
    EXPECT_EQ(NomeAzione(*programma, 1, false), "Variabile");
    EXPECT_EQ(NomeAzione(*programma, 0, false), "Permanente");
}

TEST(AreaBaricentroPoligono, SignFollowsTheWindingAndDegeneratePolygonsGiveZero) {
    // Clockwise order gives a positive area; the same square taken anticlockwise gives -1 with an
    // unchanged centroid.
    const Punto2 orario[] = {{}, {0, 0}, {0, 1}, {1, 1}, {1, 0}};
    double a, x, y;
    AreaBaricentroPoligono(4, orario, a, x, y);
    EXPECT_DOUBLE_EQ(a, 1);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, 0.5);
    const Punto2 antiorario[] = {{}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
    AreaBaricentroPoligono(4, antiorario, a, x, y);
    EXPECT_DOUBLE_EQ(a, -1);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_DOUBLE_EQ(y, 0.5);
    // A right triangle: centroid at a third of the legs.
    const Punto2 triangolo[] = {{}, {0, 0}, {0, 3}, {6, 0}};
    AreaBaricentroPoligono(3, triangolo, a, x, y);
    // Half of 3 x 6 is 9, positive because the vertices run clockwise; the centroid lies at 6/3 =
    // 2 and 3/3 = 1.
    EXPECT_DOUBLE_EQ(a, 9);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 1);
    // Points on one line enclose no area, and the centroid formula divides by the area, so the
    // result is set to zero instead.
    const Punto2 allineati[] = {{}, {0, 0}, {1, 1}, {2, 2}};
    AreaBaricentroPoligono(3, allineati, a, x, y);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(RoutineWOLB, DistanceSwapAndVersion) {
    EXPECT_DOUBLE_EQ(DistanzaPunti(1, 1, 4, 5), 5);
    Coppia a{1, 10}, b{2, 20};
    ScambiaCoppia(a, b);
    EXPECT_EQ(a.Indice, 2);
    EXPECT_EQ(b.Valore, 10);
    std::string descrizione, versione;
    LeggiVersioneFile(descrizione, versione);
    EXPECT_EQ(versione, "9.4.0.0");
    EXPECT_FALSE(descrizione.empty());
}

}  // namespace
}  // namespace wolb
