#include "kolv/project/KOLVProcCatalogo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/Initiera.h"
#include "kolv_project_helpers.h"

namespace kolv {
namespace {

class Catalogo : public ::testing::Test {
protected:
    void SetUp() override { test::ImpostazioniSuiteProva(); }
};

// Eurocode 2, table 3.1: fck from the cube strength (here 0.83·Rck, the Italian
// conversion), fcm = fck + 8 MPa, Ecm = 22 (fcm/10)^0.3 GPa; 1 GPa = 1e5 N/cm².
double EcmEurocodice(double rckNcm2) {
    const double rckMPa = rckNcm2 / 100.0;
    const double fcmMPa = 0.83 * rckMPa + 8.0;
    const double ecmGPa = 22.0 * std::pow(fcmMPa / 10.0, 0.3);
    return ecmGPa * 1e5;
}

TEST_F(Catalogo, ElasticModulusFollowsTheEurocodeFormula) {
    EXPECT_NEAR(ModuloElasticoCls(5500), 3641611.39, 0.01);
    EXPECT_NEAR(ModuloElasticoCls(1000), 2547293.35, 0.01);
    for (double rck : {1500.0, 3000.0, 3700.0, 4500.0, 6700.0, 10500.0})
        EXPECT_NEAR(ModuloElasticoCls(rck), EcmEurocodice(rck), 1e-6 * EcmEurocodice(rck)) << rck;
}

TEST_F(Catalogo, DefaultCatalogueHasItsCountsAndEntries) {
    ImpostazioniKOLV k;
    CatalogoMateriali(k);
    EXPECT_EQ(k.NClassiCls, 17);
    EXPECT_EQ(k.NAcciaiLentiCatalogo, 1);
    EXPECT_EQ(k.NAcciaiPrecCatalogo, 4);
    EXPECT_EQ(k.NTipiTrefolo, 12);
    ASSERT_EQ(k.NomeClasseCls.size(), 18u);
    EXPECT_EQ(k.NomeClasseCls[11], "C45/55");
    EXPECT_EQ(k.RckClasseCls[11], 5500);
    EXPECT_EQ(k.NomeClasseCls[17], "C90/105");
    for (int i = 1; i <= 17; ++i) EXPECT_EQ(k.EClasseCls[i], ModuloElasticoCls(k.RckClasseCls[i]));
    EXPECT_EQ(k.NomeAcciaioLentoCatalogo[1], "B450C");
    EXPECT_EQ(k.EAcciaioLentoCatalogo[1], suite::Impostazioni().MaterialiBase[2].E);
    EXPECT_EQ(k.NomeAcciaioPrecCatalogo[4], "1080/1230");
    EXPECT_EQ(k.FpkAcciaioPrecCatalogo[1], 167400);
    EXPECT_EQ(k.NomeTipoTrefolo[1], "treccia 3x3");
    EXPECT_EQ(k.NomeTipoTrefolo[12], "D36-1080/1230 - 736KN");
    EXPECT_EQ(k.CodiceTipoTrefolo[10], 3);
    EXPECT_EQ(k.CoeffSicurezzaDefault[3], 1.15);
    EXPECT_EQ(k.ColoriKOLV.StrandGroups[10], 32896);  // olive
    EXPECT_EQ(k.ColoriKOLV.Fonts[10].Style, 2);
    EXPECT_EQ(k.ScaleDiagrammiDefault[9], 20.0);
}

TEST_F(Catalogo, SevenWireStrandHasItsOuterWiresOnTheTouchingCircle) {
    ImpostazioniKOLV k;
    CatalogoMateriali(k);
    const TipoTrefolo& t = k.GeometriaTipoTrefolo[4];  // 6/10": r0 0.285, r1 0.245
    ASSERT_EQ(t.NFili, 7);
    EXPECT_DOUBLE_EQ(t.DFilo[1], 0.57);
    for (int w = 2; w <= 7; ++w) {
        EXPECT_NEAR(std::hypot(t.XFilo[w], t.YFilo[w]), 0.53, 1e-12) << w;
        EXPECT_DOUBLE_EQ(t.DFilo[w], 0.49);
    }
    // The six outer wires are placed symmetrically about both axes.
    double sx = 0, sy = 0;
    for (int w = 2; w <= 7; ++w) {
        sx += t.XFilo[w];
        sy += t.YFilo[w];
    }
    EXPECT_NEAR(sx, 0, 1e-15);
    EXPECT_NEAR(sy, 0, 1e-15);
    EXPECT_DOUBLE_EQ(t.PerimetroTrefolo, (0.285 + 2 * 0.245) * 355.0 / 158.0);
    EXPECT_DOUBLE_EQ(t.PerimetroTrefolo3, 3 * t.PerimetroTrefolo);
    EXPECT_EQ(t.OutlineCount, 0);
}

TEST_F(Catalogo, ThreeWireStrandIsAnEquilateralTriangleAroundTheCentre) {
    ImpostazioniKOLV k;
    CatalogoMateriali(k);
    const TipoTrefolo& t = k.GeometriaTipoTrefolo[1];
    ASSERT_EQ(t.NFili, 3);
    double cx = 0, cy = 0;
    for (int w = 1; w <= 3; ++w) {
        cx += t.XFilo[w] / 3;
        cy += t.YFilo[w] / 3;
    }
    EXPECT_NEAR(cx, 0, 1e-15);
    EXPECT_NEAR(cy, 0, 1e-15);
    for (int w = 1; w <= 3; ++w) {
        const int v = w % 3 + 1;
        EXPECT_NEAR(std::hypot(t.XFilo[w] - t.XFilo[v], t.YFilo[w] - t.YFilo[v]), 0.3, 1e-12);
    }
    EXPECT_EQ(k.GeometriaTipoTrefolo[6].PerimetroTrefolo, 1.7412974683544304);
    EXPECT_EQ(k.GeometriaTipoTrefolo[9].DFilo[1], 3.6);
    EXPECT_EQ(k.GeometriaTipoTrefolo[9].PerimetroTrefolo, 0);
}

}  // namespace
}  // namespace kolv
