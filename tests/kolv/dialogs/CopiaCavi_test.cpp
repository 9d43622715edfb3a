// The tendons' working copy: beams' blocks one after the other, inserts and
// deletes moving the later rows with their paths, defaults of a new tendon.
#include "kolv/dialogs/regole/CopiaCavi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <tuple>

#include "foundation/Initiera.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "tests/foundation/Supporto.h"

namespace kolv {
namespace {

class CopiaCaviTest : public ::testing::Test {
protected:
    void SetUp() override {
        suite::test::AzzeraImpostazioni();
        p = std::make_unique<ProgettoKOLV>();
        p->NPref = 3;
        const int cavi[3] = {2, 0, 3};
        for (int b = 1; b <= 3; ++b) {
            p->NCaviA[b] = cavi[b - 1];
            for (int k = 1; k <= cavi[b - 1]; ++k) {
                p->CavoA[b][k].Description = "T" + std::to_string(b) + std::to_string(k);
                p->CavoA[b][k].Path.N = k;
                p->CavoA[b][k].Path.Points[1].Z = 10 * b + k;
                p->GenerazioneCavoA[b][k].N = 1;
            }
        }
    }
    static std::string Nome(CopiaCavi& c, int b, int r) { return c.Riga(b, r).Cavo.Description; }
    std::unique_ptr<ProgettoKOLV> p;
};

TEST_F(CopiaCaviTest, BlocksFollowEachOtherAndMoveWithInserts) {
    CopiaCavi c;
    CaricaCopiaCavi(*p, InsiemeCaviA, c);
    EXPECT_EQ(c.Scostamento(3), 2);  // beam 3 shows rows 3..5
    EXPECT_EQ(c.Righe[3].Cavo.Description, "T31");
    EXPECT_EQ(c.Righe[5].Tracciato.Points[1].Z, 33);
    RigaCavo nuovo;
    nuovo.Cavo.Description = "N";
    ASSERT_TRUE(InserisciCavo(c, 1, 1, nuovo));
    EXPECT_EQ(c.Righe[4].Cavo.Description, "T31");
    EXPECT_EQ(c.Righe[6].Tracciato.Points[1].Z, 33);
    EXPECT_EQ(Nome(c, 1, 1), "N");
    EXPECT_EQ(Nome(c, 1, 2), "T11");
    SalvaCopiaCavi(c, *p);
    ASSERT_EQ(p->NCaviA[1], 3);
    EXPECT_EQ(p->CavoA[1][1].Description, "N");
    EXPECT_EQ(p->CavoA[1][1].Path.N, 0);
    EXPECT_EQ(p->CavoA[1][3].Description, "T12");
    EXPECT_EQ(p->CavoA[1][3].Path.N, 2);
    ASSERT_EQ(p->NCaviA[3], 3);
    EXPECT_EQ(p->CavoA[3][3].Path.Points[1].Z, 33);
    EXPECT_EQ(p->GenerazioneCavoA[3][2].N, 1);
}

TEST_F(CopiaCaviTest, RepeatedInsertsAndDeletesKeepTheOtherBeams) {
    CopiaCavi c;
    CaricaCopiaCavi(*p, InsiemeCaviA, c);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(InserisciCavo(c, 2, 1, RigaCavo{}));
    EXPECT_EQ(Nome(c, 3, 1), "T31");
    EXPECT_EQ(Nome(c, 1, 2), "T12");
    ASSERT_TRUE(CancellaCavo(c, 1, 1));
    EXPECT_EQ(Nome(c, 1, 1), "T12");
    EXPECT_EQ(c.Blocchi[2], 3);
    EXPECT_EQ(Nome(c, 3, 3), "T33");
    EXPECT_FALSE(CancellaCavo(c, 1, 2));
    // A precast beam holds 10 tendons.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(InserisciCavo(c, 2, 4, RigaCavo{}));
    EXPECT_FALSE(InserisciCavo(c, 2, 1, RigaCavo{}));
    EXPECT_EQ(c.Blocchi[2], 10);
    SalvaCopiaCavi(c, *p);
    EXPECT_EQ(p->NCaviA[1], 1);
    EXPECT_EQ(p->NCaviA[2], 10);
    EXPECT_EQ(p->CavoA[3][1].Description, "T31");
}

TEST_F(CopiaCaviTest, SecondPhaseTendonsAndNewTendonDefaults) {
    p->NCaviB = 1;
    p->CavoB[1].Description = "B1";
    p->EtichetteCaviB[1].EtichettaMostrata[2] = false;
    p->TracciatoCavoB[1].N = 4;
    CopiaCavi c;
    CaricaCopiaCavi(*p, InsiemeCaviB, c);
    // Angles in degrees, lengths in metres.
    suite::Impostazioni().Unita[suite::Lunghezza] = {1, {"cm", "m"}, {0, 0.01}};
    suite::Impostazioni().NomiUnita[suite::Lunghezza] = "m";
    suite::Impostazioni().Unita[suite::Angolo] = {1, {"rad", "deg"}, {0, 180 / std::numbers::pi}};
    suite::Impostazioni().NomiUnita[suite::Angolo] = "deg";
    ImpostazioniKOLV k;
    CatalogoMateriali(k);
    const RigaCavo n = CavoNuovo(k);
    EXPECT_NEAR(n.Cavo.Friction, 0.3 * std::numbers::pi / 180, 1e-12);  // 0.0052360 per degree
    EXPECT_NEAR(n.Cavo.Wobble, 0.0001 * (180 / std::numbers::pi) / 0.01, 1e-12);  // 0.57296 degrees per metre
    EXPECT_EQ(n.Cavo.StrandType, k.NomeTipoTrefolo[2]);
    EXPECT_EQ(n.Cavo.JackingEnd, 1);
    EXPECT_EQ(n.Tratti.N, 0);
    EXPECT_EQ(n.Tracciato.N, 0);
    for (int i = 0; i < 19; ++i) ASSERT_TRUE(InserisciCavo(c, 1, 1, n));
    EXPECT_FALSE(InserisciCavo(c, 1, 1, n));  // 20 for the second phase
    SalvaCopiaCavi(c, *p);
    EXPECT_EQ(p->NCaviB, 20);
    EXPECT_EQ(p->CavoB[20].Description, "B1");
    EXPECT_EQ(p->TracciatoCavoB[20].N, 4);
    EXPECT_FALSE(p->EtichetteCaviB[20].EtichettaMostrata[2]);
    EXPECT_TRUE(p->EtichetteCaviB[1].EtichettaMostrata[2]);
}

}  // namespace
}  // namespace kolv

namespace kolv {
namespace {

TEST_F(CopiaCaviTest, CopiedPathsGoToTheTendonsThePastedLinesReach) {
    CopiaCavi c;
    CaricaCopiaCavi(*p, InsiemeCaviA, c);
    AppuntiTracciati appunti;
    // Beam 1's two tendons, and a spare row below that adds nothing.
    CopiaTracciati(c, 1, 1, 3, appunti);
    ASSERT_EQ(appunti.Voci.size(), 2u);
    EXPECT_EQ(appunti.Voci[1].Tracciato.Points[1].Z, 12);
    // Two lines pasted from column 9 of beam 3's second row: each spans
    // columns 9..11, so both reach the path column 10.
    EXPECT_EQ(IncollaTracciati(c, 3, 9, 2, "a\tb\tc\r\nd\te\tf\r\n", 10, appunti), 2);
    EXPECT_EQ(c.Riga(3, 1).Tracciato.Points[1].Z, 31);
    EXPECT_EQ(c.Riga(3, 2).Tracciato.N, 1);
    EXPECT_EQ(c.Riga(3, 2).Tracciato.Points[1].Z, 11);
    EXPECT_EQ(c.Riga(3, 3).Tracciato.Points[1].Z, 12);
    EXPECT_EQ(c.Riga(3, 3).Tratti.N, 1);
    // Beam 1 itself is untouched.
    EXPECT_EQ(c.Riga(1, 2).Tracciato.Points[1].Z, 12);
}

TEST_F(CopiaCaviTest, PastedTextBeyondTheGridOrTheClipboardAssignsNothing) {
    CopiaCavi c;
    CaricaCopiaCavi(*p, InsiemeCaviA, c);
    AppuntiTracciati appunti;
    CopiaTracciati(c, 1, 1, 1, appunti);
    const CopiaCavi prima = c;
    const std::tuple<int, int, const char*> casi[] = {
        {11, 1, "x\r\n"},          // starts right of the path column
        {2, 1, "a\tb\r\n"},        // ends left of it
        {10, 4, "x\r\n"},          // below beam 3's tendons
        {10, 0, "x\r\n"},          // the title row
    };
    for (const auto& [colonna, riga, testo] : casi)
        EXPECT_EQ(IncollaTracciati(c, 3, colonna, riga, testo, 10, appunti), 0) << colonna << " " << riga;
    // A second line has no clipboard entry of its own.
    EXPECT_EQ(IncollaTracciati(c, 3, 10, 1, "x\r\ny\r\nz", 10, appunti), 1);
    EXPECT_EQ(c.Riga(3, 2).Tracciato, prima.Righe[static_cast<std::size_t>(c.Scostamento(3) + 2)].Tracciato);
    EXPECT_EQ(c.Riga(3, 1).Tracciato.Points[1].Z, 11);
    // Twenty entries at most.
    CopiaCavi grande;
    grande.Insieme = InsiemeCaviB;
    grande.Blocchi[1] = 20;
    grande.Righe[20].Tracciato.N = 7;
    CopiaTracciati(grande, 1, 1, 25, appunti);
    ASSERT_EQ(appunti.Voci.size(), 20u);
    EXPECT_EQ(appunti.Voci[19].Tracciato.N, 7);
}

}  // namespace
}  // namespace kolv
