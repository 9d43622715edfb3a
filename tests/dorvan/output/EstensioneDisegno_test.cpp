// Extents of the section drawing against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/output/EstensioneDisegno.h"

namespace dorvan {
namespace {

// Checks the world rectangle that EstensioneDisegno returns for a section drawing, and the depth
// offsets it leaves in scala. Each test starts from a 30 x 60 section with the 3D view off, then
// changes the input step by step and calls Calcola again. Changes to v add up within a test, so
// the order of the steps matters. The array scala is input at index 3, the factor 0.7, and output
// at indices 1 and 2, which hold the offsets of the latest call.
class EstensioneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const double x[] = {0, 0, 30, 30}, y[] = {0, 60, 60, 0};
        v.NVerticiSez1 = 4;
        for (int i = 0; i < 4; ++i) {
            v.XVerticiSez1[i + 1] = x[i];
            v.YVerticiSez1[i + 1] = y[i];
        }
        for (auto& r : v.OpzioniGraficiFile.Riquadri) r.Codice = 2;  // no placed box
        v.OpzioniVista.Vista3D = false;
    }
    Estensione Calcola(bool risultati = false, bool salta = false, const GeometriaQuotaFn& q = {}) {
        return EstensioneDisegno(v, p, scala, risultati, salta, q);
    }
    DatiVerifica v;
    PreferenzeDORVAN p;
    std::array<double, 7> scala{0, 0, 0, 0.7, 0, 0, 0};
};

TEST_F(EstensioneTest, OffsetOf3DViewAndRoomForTheSolids) {
    // The diagonal is 67.082: a fifth of it is the x offset, a tenth the y offset. Both are
    // written even with the 3D view off, when they do not widen the rectangle.
    const double d = std::sqrt(30.0 * 30 + 60 * 60);
    Estensione e = Calcola();
    EXPECT_NEAR(scala[1], d / 5, 1e-12);
    EXPECT_NEAR(scala[1], 13.4164, 1e-4);
    EXPECT_NEAR(scala[2], 6.7082, 1e-4);
    EXPECT_DOUBLE_EQ(e.XMin, 0);
    EXPECT_DOUBLE_EQ(e.XMax, 30);
    EXPECT_DOUBLE_EQ(e.YMax, 60);
    v.OpzioniVista.Vista3D = true;
    e = Calcola();
    EXPECT_NEAR(e.XMax, 30 + d / 5, 1e-12);
    EXPECT_NEAR(e.YMax, 66.7082, 1e-4);
    // The results view adds room on the low side, offset times scala[3]: 13.4164 x 0.7 = 9.3915
    // and 6.7082 x 0.7 = 4.6957.
    e = Calcola(true);
    EXPECT_NEAR(e.XMin, -d / 5 * 0.7, 1e-12);
    EXPECT_NEAR(e.XMin, -9.3915, 1e-4);
    EXPECT_NEAR(e.YMin, -4.6957, 1e-4);
    // A prestressed cast makes the same room in the input view.
    v.MaterialeSez1.PresollSigma1 = -5;
    v.MaterialeSez1.PresollSigma2 = 1;
    EXPECT_NEAR(Calcola().XMin, -d / 5 * 0.7, 1e-12);
}

TEST_F(EstensioneTest, CastsShownBarsAndPlacedBoxes) {
    // Section 2: 100 x 10 on top.
    v.AbilitaSezione2 = true;
    v.NVerticiSez2 = 4;
    const double x[] = {-35, -35, 65, 65}, y[] = {60, 70, 70, 60};
    for (int i = 0; i < 4; ++i) {
        v.XVerticiSez2[i + 1] = x[i];
        v.YVerticiSez2[i + 1] = y[i];
    }
    // With 1 only section 1 counts for the rectangle, but the diagonal spans both: x from -35 to
    // 65, y from 0 to 70.
    v.OpzioniVista.GettiAttivi = 1;
    Estensione e = Calcola();
    EXPECT_DOUBLE_EQ(e.XMin, 0);
    EXPECT_DOUBLE_EQ(e.YMax, 60);
    EXPECT_NEAR(scala[1], std::sqrt(100.0 * 100 + 70 * 70) / 5, 1e-12);  // section 2 still in D
    v.OpzioniVista.GettiAttivi = 0;
    EXPECT_DOUBLE_EQ(Calcola().XMin, -35);
    // Bars: type A always, type B only for the limit search with type B enabled.
    v.NArmatureA = 1;
    v.ArmatureA[1].X = 80;
    v.NArmatureB = 1;
    v.ArmatureB[1].X = -50;
    v.AbilitaArmatureB = true;
    v.ProceduraSLU = 1;
    e = Calcola();
    EXPECT_DOUBLE_EQ(e.XMax, 80);
    EXPECT_DOUBLE_EQ(e.XMin, -35);
    v.ProceduraSLU = 2;
    EXPECT_DOUBLE_EQ(Calcola().XMin, -50);
    // Placed boxes: record 1 unless skipped, record 2 never.
    auto& r = v.OpzioniGraficiFile.Riquadri;
    // The extent ends exactly at the second field, so the two 10s add nothing to it.
    r[1] = {0, 200, 10, 10, 0};
    r[2] = {0, 300, 10, 10, 0};
    EXPECT_DOUBLE_EQ(Calcola().YMax, 200);
    EXPECT_DOUBLE_EQ(Calcola(false, true).YMax, 70);
    v.OpzioniGraficiFile.Flag[1] = false;
    EXPECT_DOUBLE_EQ(Calcola().YMax, 70);
    // Flag[1] is still off here, so record 4 counts without it.
    r[4] = {0, -90, 10, 10, 0};
    EXPECT_DOUBLE_EQ(Calcola().YMin, -90);
}

TEST_F(EstensioneTest, DimensionLinesAndNoPolygon) {
    v.NQuotature = 2;
    v.Quotature[1] = {1, 1, 2, 1, 0, 0};
    v.Quotature[2] = {1, 6, 2, 6, 0, 0};
    // Line i starts at x = -10 i, so XMin tells which lines were counted.
    auto quota = [](int i, double& x1, double& y1, double& x2, double& y2) {
        x1 = -10.0 * i;
        y1 = 0;
        x2 = 0;
        y2 = 0;
        return true;
    };
    EXPECT_DOUBLE_EQ(Calcola(false, false, quota).XMin, -20);
    v.OpzioniVista.GettiAttivi = 1;  // line 2 ends on section-2 vertices
    EXPECT_DOUBLE_EQ(Calcola(false, false, quota).XMin, -10);
    EXPECT_DOUBLE_EQ(Calcola(true, false, quota).XMin, -scala[1] * 0.7);  // none in the results view
    // No vertex at all: the grid window.
    v.NVerticiSez1 = 0;
    v.NQuotature = 0;
    const Estensione e = Calcola();
    EXPECT_DOUBLE_EQ(e.XMin, p.GrigliaXMin);
    EXPECT_DOUBLE_EQ(e.YMax, p.GrigliaYMax);
    // Without vertices the offsets, too, come from the grid window's diagonal.
    const double w = p.GrigliaXMax - p.GrigliaXMin, h = p.GrigliaYMax - p.GrigliaYMin;
    EXPECT_NEAR(scala[1], std::sqrt(w * w + h * h) / 5, 1e-12);
}

}  // namespace
}  // namespace dorvan
