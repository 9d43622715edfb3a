// The slab project handed to the model generator and what the generation
// writes back into it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "foundation/Initiera.h"
#include "tests/support/FileProva.h"
#include "tests/support/RegistroMessaggi.h"
#include "wolb/core/FileModelloVOMA.h"
#include "wolb/results/GeneratoreWOLB.h"

namespace wolb {
namespace {

// Passes a small slab project, one zone with a column and a zone load, through the generator and
// checks both directions of the exchange. The first test looks at the generator's input, where the
// project's 1-based tables become plain vectors and angles become radians, and at the mesh
// parameters going out and back. The second generates the model, reads LAST.PBB back into the same
// project and checks that the load on the elements adds up to the load on the zone.
void Solaio(ProgrammaWOLB& programma) {
    ProgettoPiastra& p = programma.progetto;
    TZONE& z = p.Zone[++p.NumZone];
    z.NumVertici = 4;
    z.Vertici[1] = {0, 0};
    z.Vertici[2] = {0, 400};
    z.Vertici[3] = {600, 400};
    z.Vertici[4] = {600, 0};
    z.Spessore = 20;
    z.Descrizione = "Solaio";
    p.NumCondizioni = 1;
    p.NomiCondizioni[1] = "Permanenti";
    p.DatiGeneraliPiastra = {1, 0, 0, 0, 0, 3e6, 0.2, 1.0, 1.2, 0, 0};
    p.ParametriCreazione.LineeX = p.ParametriCreazione.LineeY = 4;
    // The fifth value is the rotation in the user's angle unit and the eighth the height; the
    // first test finds them again as pi / 2 and 300.
    p.ElencoPilastri[++p.NumPilastri] = {0, 0, 30, 30, 90, 0, 3e5, 300, 0, "P1"};
    p.CarichiZone.Voci[++p.CarichiZone.Num] = {"q", 1, 0.005, 1};
}

TEST(GeneratoreWOLB, ProjectDataReachTheGeneratorWithRotationsInRadians) {
    ProgrammaWOLB programma;
    Solaio(programma);
    auto& fattori = suite::Impostazioni().FattoriUnita;
    // The unit factors are shared by the whole process. They are put back before the first
    // assertion, so a failed ASSERT cannot leave degrees set for other tests.
    const auto prima = fattori;
    // The factor is user units per radian, so the column's 90 becomes 90 / (180 / pi) = pi / 2.
    fattori[suite::Angolo] = 180 / std::numbers::pi;   // degrees
    const IngressoGeneratore in = IngressoDaProgetto(programma);
    fattori = prima;
    ASSERT_EQ(in.Zone.size(), 1u);
    EXPECT_EQ(in.Zone[0].Vertici.size(), 4u);
    // Index 2 here is the project's vertex 3, since slot 0 of the project's table is not used.
    EXPECT_EQ(in.Zone[0].Vertici[2].x, 600);
    ASSERT_EQ(in.Pilastri.size(), 1u);
    EXPECT_NEAR(in.Pilastri[0].Rotazione, std::numbers::pi / 2, 1e-15);
    EXPECT_EQ(in.Pilastri[0].Altezza, 300);
    ASSERT_EQ(in.CarichiZone.size(), 1u);
    EXPECT_EQ(in.CarichiZone[0].Pressione, 0.005);
    EXPECT_EQ(in.NomiCondizioni, std::vector<std::string>{"Permanenti"});
    EXPECT_EQ(in.ParametriCreazione.LineeX, 4);

    ParametriMesh m;
    TParametriCreazione t;
    t.LineeX = 7;
    t.LineeY = 9;
    t.MinimaSpaziatura = 2.5;
    t.RigeneraCarichi = false;
    ParametriInProgetto(t, m);
    const TParametriCreazione r = ParametriDaProgetto(m);
    EXPECT_EQ(r.LineeX, 7);
    EXPECT_EQ(r.LineeY, 9);
    EXPECT_EQ(r.MinimaSpaziatura, 2.5);
    EXPECT_FALSE(r.RigeneraCarichi);
}

TEST(GeneratoreWOLB, GenerationWritesTheModelAndTheGroupsBack) {
    suite::test::CartellaProva cartella;
    suite::test::RegistroMessaggi messaggi;
    ProgrammaWOLB programma;
    Solaio(programma);
    programma.opzioni.CartellaProgetto = cartella.Percorso() + "/";
    ASSERT_TRUE(GeneraModelloProgetto(programma)) << (messaggi.testi.empty() ? "" : messaggi.testi.back());
    const ProgettoPiastra& p = programma.progetto;
    EXPECT_TRUE(p.ModelloGenerato);
    // The zone receives the number of its property group, and the group takes the zone's
    // description as its name.
    EXPECT_EQ(p.Zone[1].GruppoProprieta, 1);
    EXPECT_EQ(p.ElementiStrutturali.Num, 1);
    EXPECT_EQ(p.ElementiStrutturali.Nomi[1], "Solaio");
    ASSERT_TRUE(std::filesystem::exists(cartella.Percorso() + "/LAST.PBB"));
    LeggiFileVOMA(programma, cartella.Percorso() + "/LAST.PBB");
    EXPECT_GE(programma.progetto.NumElementi, 16);
    // The zone load covers the slab: the surface loads sum to p x area.
    double totale = 0;
    const ProgettoPiastra& q = programma.progetto;
    for (int i = 1; i <= q.NumeriCarichiVOMA[CarSuperficie]; ++i) {
        const CaricoSuperficie& c = q.CarichiSuperficie[i];
        const auto& n = q.ElemNodi[c.Elemento];
        // Straight-sided elements: the area of the corner polygon (nodes 1, 3, 5, 7 or 1, 3, 5).
        const int angoli = q.ElemNumNodi[c.Elemento] / 2;
        double a = 0;
        for (int k = 0; k < angoli; ++k) {
            // Corners sit in the odd slots; the modulo closes the polygon. With 8 nodes and k = 3
            // the pair is slots 7 and 1.
            const int i1 = n[1 + 2 * k], i2 = n[1 + 2 * ((k + 1) % angoli)];
            a += q.NodoX[i1] * q.NodoY[i2] - q.NodoX[i2] * q.NodoY[i1];
        }
        // The cross products sum to twice the signed area, so the absolute value makes the result
        // independent of the direction in which the nodes run.
        totale += c.Pressione * std::abs(a) / 2;
    }
    EXPECT_NEAR(totale, 0.005 * 600 * 400, 1e-6);
}

}  // namespace
}  // namespace wolb
