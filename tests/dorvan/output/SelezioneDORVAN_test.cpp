#include "dorvan/output/SelezioneDORVAN.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dorvan {
namespace {

void Vertice(DatiVerifica& v, int sezione, double x, double y) {
    int& n = sezione == 1 ? v.NVerticiSez1 : v.NVerticiSez2;
    ++n;
    (sezione == 1 ? v.XVerticiSez1 : v.XVerticiSez2)[static_cast<std::size_t>(n)] = x;
    (sezione == 1 ? v.YVerticiSez1 : v.YVerticiSez2)[static_cast<std::size_t>(n)] = y;
}

void Barra(DatiVerifica& v, bool tipoA, double x, double y) {
    int& n = tipoA ? v.NArmatureA : v.NArmatureB;
    ++n;
    Armatura& a = (tipoA ? v.ArmatureA : v.ArmatureB)[n];
    a.X = x;
    a.Y = y;
    a.Area = 1.13;
}

TEST(CercaElemento, NearestOfTheModesKindsWithinTheSquare) {
    DatiVerifica v;
    BufferEdit b;
    Vertice(v, 1, 100, 100);
    Vertice(v, 1, 50, 0);
    Vertice(v, 1, 0, 0);  // vertex 3 of section 1 ...
    Vertice(v, 2, 0, 0);  // ... and vertex 1 of section 2 at one point
    Barra(v, true, 0, 0);
    Vertice(v, 2, 30, 30);
    struct Caso {
        int modo, getti;
        double x, y;
        int tipo, indice;
    } casi[] = {
        {14, 0, 1, 1, 1, 3},     // a vertex and a bar at one point: the vertex, the first found
        {14, 0, 5, 0, 0, 77},    // exactly half the tolerance away: outside
        {14, 0, 4.9, 0, 1, 3},   // just inside
        {41, 0, 0, 0, 6, 1},     // mode 41 never finds section 1
        {14, 1, 30, 30, 0, 77},  // only section 1 cast: section 2 never
        {14, 2, 0, 0, 6, 1},     // only section 2 cast
        {4, 0, 0, 0, 2, 1},      // bars A only
        {1, 0, 30, 30, 0, 77},   // mode 1: section 1 only
        {0, 0, 0, 0, 0, 77},     // no mode, nothing
        {14, 0, 50, 3, 1, 2},
    };
    for (const Caso& c : casi) {
        v.OpzioniVista.GettiAttivi = c.getti;
        int tipo = -1, indice = 77;
        CercaElemento(v, b, c.modo, 10, c.x, c.y, tipo, indice);
        EXPECT_EQ(tipo, c.tipo) << c.modo << " " << c.x << "," << c.y;
        EXPECT_EQ(indice, c.indice) << c.modo << " " << c.x << "," << c.y;
    }
}

TEST(CercaElemento, StrictlyNearerReplacesAndBarsBOnlyWhenEnabled) {
    DatiVerifica v;
    BufferEdit b;
    Barra(v, true, 2, 0);
    Barra(v, false, 1, 0);
    int tipo = 0, indice = 0;
    CercaElemento(v, b, 14, 10, 0, 0, tipo, indice);
    EXPECT_EQ(tipo, 2);  // bars B are off
    v.AbilitaArmatureB = true;
    CercaElemento(v, b, 14, 10, 0, 0, tipo, indice);
    EXPECT_EQ(tipo, 4);
    CercaElemento(v, b, 4, 10, 0, 0, tipo, indice);
    EXPECT_EQ(tipo, 2);  // mode 4 never looks at bars B
    CercaElemento(v, b, 42, 10, 0, 0, tipo, indice);
    EXPECT_EQ(tipo, 4);
    // Entered points only while a polygon is entered.
    b.NPunti = 1;
    b.XPunti[1] = 0.5;
    CercaElemento(v, b, 10, 10, 0, 0, tipo, indice);
    EXPECT_EQ(tipo, 7);
}

TEST(CommutaSelezioneInput, TogglesAndNeverGrowsPastItsLimit) {
    Selezione s{{1, 1}, {2, 1}, {3, 1}};
    const Selezione prima = s;
    EXPECT_EQ(CommutaSelezioneInput(s, 2, 5), 4);
    EXPECT_EQ(CommutaSelezioneInput(s, 2, 5), 0);
    EXPECT_EQ(s, prima);
    EXPECT_EQ(CommutaSelezioneInput(s, 1, 2), 0);
    EXPECT_EQ(s, (Selezione{{1, 1}, {3, 1}}));  // later entries move up
    s.clear();
    for (int i = 1; i <= MaxSelezione; ++i) ASSERT_EQ(CommutaSelezioneInput(s, 1, i), i);
    EXPECT_EQ(CommutaSelezioneInput(s, 2, 1), 0);
    EXPECT_EQ(s.size(), static_cast<std::size_t>(MaxSelezione));
}

TEST(SelezionaFinestra, TakesOnlyPointsStrictlyInside) {
    DatiVerifica v;
    Vertice(v, 1, 0, 0);
    Vertice(v, 1, 10, 5);  // on the edge
    Vertice(v, 1, 5, 5);
    Barra(v, true, 5, 5);
    Selezione s;
    const Selezione presi = SelezionaFinestra(v, s, 3, 10, 10, 1, -1);
    EXPECT_EQ(s, (Selezione{{3, 1}}));
    EXPECT_EQ(presi, s);
    SelezionaFinestra(v, s, 6, 10, 10, 1, -1);
    EXPECT_EQ(s, (Selezione{{3, 1}, {1, 2}}));
    SelezionaFinestra(v, s, 3, 10, 10, 1, -1);  // a second window toggles back
    EXPECT_EQ(s, (Selezione{{1, 2}}));
}

TEST(AgganciaElemento, CtrlAloneLeavesThePointAndBarsDoNotSnap) {
    DatiVerifica v;
    BufferEdit b;
    Vertice(v, 1, 1, 1);
    Barra(v, true, 20, 20);
    double x = 0, y = 0;
    AgganciaElemento(v, b, 14, 10, true, x, y);
    EXPECT_EQ(x, 0);
    AgganciaElemento(v, b, 14, 10, false, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    x = 21, y = 21;
    AgganciaElemento(v, b, 14, 10, false, x, y);
    EXPECT_EQ(x, 21);
}

TEST(CaricaPuntiEdit, CopiesTheChosenSetsUpToTheBufferLimits) {
    DatiVerifica v;
    BufferEdit b;
    for (int i = 1; i <= 3; ++i) Vertice(v, 1, i, 0);
    for (int i = 1; i <= 5; ++i) Barra(v, true, i, 1);
    Vertice(v, 2, 9, 9);
    CaricaPuntiEdit(v, b, true, false, true, false);
    EXPECT_EQ(b.NPunti, 3);
    EXPECT_EQ(b.NBarre, 5);
    EXPECT_EQ(b.XPunti[3], 3);
    EXPECT_EQ(b.Barre[5][0], 5);  // buffer index = element index
    v = {};
    for (int i = 1; i <= MaxVertici; ++i) {
        Vertice(v, 1, i, 0);
        Vertice(v, 2, i, 1);
    }
    v.AbilitaArmatureB = true;
    for (int i = 1; i <= MaxArmature; ++i) {
        Barra(v, true, i, 2);
        Barra(v, false, i, 3);
    }
    CaricaPuntiEdit(v, b, true, true, true, true);
    EXPECT_EQ(b.NPunti, 400);
    EXPECT_EQ(b.NBarre, 2000);
    EXPECT_EQ(b.YPunti[400], 1);
    EXPECT_EQ(b.Barre[2000][1], 3);
}

}  // namespace
}  // namespace dorvan

namespace dorvan {
namespace {

TEST(OffsetQuota, SignedDistanceFromTheMeasuredLine) {
    struct Caso {
        int tipo;
        double atteso;
    } casi[] = {{0, 4}, {1, -3}, {2, 25 / std::sqrt(125.0)}};
    for (const Caso& c : casi) EXPECT_NEAR(OffsetQuota(c.tipo, 0, 0, 10, 5, 3, 4), c.atteso, 1e-12) << c.tipo;
    EXPECT_EQ(OffsetQuota(2, 1, 1, 1, 1, 3, 4), 0);
    EXPECT_EQ(OffsetQuota(1, 0, 0, 10, 0, 3, 4), 0);  // a vertical line between two points of one height
}

TEST(RuotaAttornoPuntoMouse, QuarterTurnAboutAnOffsetCentre) {
    const PuntoEdit p = RuotaAttornoPuntoMouse(3, 1, 1, 1, 0, 1);  // 90 degrees about (1, 1)
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 3, 1e-12);
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    const PuntoEdit q = RuotaAttornoPuntoMouse(2, 0, 0, 0, c, s);
    EXPECT_NEAR(std::hypot(q.x, q.y), 2, 1e-12);
    EXPECT_NEAR(std::atan2(q.y, q.x), M_PI / 6, 1e-12);
}

ContornoEtichetta Quadro(double x1, double y1, double x2, double y2) {
    ContornoEtichetta c;
    c.N = 4;
    c.X = {x1, x2, x2, x1};
    c.Y = {y1, y1, y2, y2};
    return c;
}

TEST(GeometriaQuota, EndsMovedSquareToTheMeasuredLine) {
    DatiVerifica v;
    BufferEdit b;
    Vertice(v, 1, 0, 0);
    Vertice(v, 1, 10, 7);
    struct Caso {
        int modo, k2;
        double offset, x1, y1, x2, y2;
    } casi[] = {
        {0, 2, -3, 0, -3, 10, -3},   // levelled, below
        {1, 2, 3, -3, 0, -3, 7},     // plumbed, to the left
        {2, 5, 0, 0, 0, 0, 0},       // an end beyond its count stands at (0, 0)
    };
    for (const Caso& c : casi) {
        PuntoEdit e1, e2;
        GeometriaQuota(v, b, 1, 1, c.k2, 1, c.modo, c.offset, e1, e2);
        EXPECT_NEAR(e1.x, c.x1, 1e-12) << c.modo;
        EXPECT_NEAR(e1.y, c.y1, 1e-12) << c.modo;
        EXPECT_NEAR(e2.x, c.x2, 1e-12) << c.modo;
        EXPECT_NEAR(e2.y, c.y2, 1e-12) << c.modo;
    }
    // The parallel kind keeps the slope: both ends move by the same vector.
    PuntoEdit e1, e2;
    GeometriaQuota(v, b, 1, 1, 2, 1, 2, 2, e1, e2);
    const double l = std::hypot(10, 7);
    EXPECT_NEAR(e1.x, -2 * 7 / l, 1e-12);
    EXPECT_NEAR(e2.y, 7 + 2 * 10 / l, 1e-12);
    // Ends on a bar and on the drawn concrete centroid; a negative offset lies
    // on the other side.
    v.NArmatureA = 1;
    v.ArmatureA[1] = {10, 20, 1, 0, 0};
    DisegnoSezione d;
    d.BaricentroSezione = {15, 30};
    struct CasoTipi {
        int k1, tipo1, k2, tipo2, modo;
        double offset, x1, y1, x2, y2;
    } tipi[] = {
        {1, 1, 1, 2, 0, 5, 0, 5, 10, 5},     // vertex (0, 0) to bar (10, 20), levelled above
        {1, 1, 1, 2, 0, -5, 0, -5, 10, -5},  // ... below
        {1, 1, 1, 2, 1, -5, 5, 0, 5, 20},    // plumbed, to the right
        {1, 8, 1, 1, 2, 0, 15, 30, 0, 0},    // the centroid to vertex 1
    };
    for (const CasoTipi& c : tipi) {
        GeometriaQuota(v, b, c.k1, c.tipo1, c.k2, c.tipo2, c.modo, c.offset, e1, e2, &d);
        EXPECT_NEAR(e1.x, c.x1, 1e-12) << c.tipo1 << c.modo << c.offset;
        EXPECT_NEAR(e1.y, c.y1, 1e-12) << c.tipo1 << c.modo << c.offset;
        EXPECT_NEAR(e2.x, c.x2, 1e-12) << c.tipo1 << c.modo << c.offset;
        EXPECT_NEAR(e2.y, c.y2, 1e-12) << c.tipo1 << c.modo << c.offset;
    }
}

TEST(CercaElemento, DimensionLinesByTheirDrawnSegmentOnly) {
    DatiVerifica v;
    BufferEdit b;
    Vertice(v, 1, -20, 1);
    Vertice(v, 1, -6, 1);
    Vertice(v, 1, -4, 1);
    v.NQuotature = 1;
    v.Quotature[1] = {1, 1, 2, 1, 2, 0};
    int tipo = 0, indice = 0;
    // The line passes 1 from the mouse but its segment ends short of the square.
    CercaElemento(v, b, 7, 10, 0, 0, tipo, indice);
    EXPECT_EQ(tipo, 0);
    v.Quotature[1].Elemento2 = 3;
    CercaElemento(v, b, 7, 10, 0, 0, tipo, indice);
    EXPECT_EQ(tipo, 3);
    EXPECT_EQ(indice, 1);
    // Not in the vertex modes; a slanted line crossing the square is found.
    CercaElemento(v, b, 1, 10, 0, 0, tipo, indice);
    EXPECT_NE(tipo, 3);
    Vertice(v, 1, 10, -7);
    v.NQuotature = 2;
    v.Quotature[2] = {1, 1, 4, 1, 2, 0};
    CercaElemento(v, b, 15, 10, 3, -3, tipo, indice);
    EXPECT_EQ(tipo, 3);
    EXPECT_EQ(indice, 2);  // line 1 ends short of this square
}

TEST(CercaElemento, CentroidAndLabelsWithTheDrawing) {
    DatiVerifica v;
    BufferEdit b;
    DisegnoSezione d;
    Vertice(v, 1, -10, -10);
    Vertice(v, 1, 10, -10);
    Vertice(v, 1, 10, 10);
    Barra(v, true, 40, 40);
    d.BaricentroSezione = {1, 1};
    v.OpzioniVista.GettiAttivi = 1;
    int tipo = 0, indice = 0;
    CercaElemento(v, b, 14, 10, 2, 2, tipo, indice, &d);
    EXPECT_EQ(tipo, 8);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(CoordinateElemento(v, b, 8, 9, &d).x, 1);
    CercaElemento(v, b, 14, 10, 2, 2, tipo, indice);  // without a drawing, nothing
    EXPECT_EQ(tipo, 0);

    // A bar label under the concrete centroid's box: the box, searched last.
    d.ArmatureA[1] = Quadro(0, 0, 20, 10);
    d.ArmatureA[0] = Quadro(5, 5, 30, 30);
    d.ArmatureB[0] = Quadro(100, 100, 110, 110);
    CercaElemento(v, b, 17, 10, 8, 8, tipo, indice, &d);
    EXPECT_EQ(tipo, 15);
    EXPECT_EQ(indice, 1);
    CercaElemento(v, b, 17, 10, 2, 2, tipo, indice, &d);
    EXPECT_EQ(tipo, 10);
    EXPECT_EQ(indice, 1);
    // Stress slots 3 and 4 are never searched; 1 and 2 with section 1.
    d.Tensioni[3] = Quadro(-50, -50, -40, -40);
    d.Tensioni[2] = Quadro(-60, 0, -50, 10);
    CercaElemento(v, b, 17, 10, -45, -45, tipo, indice, &d);
    EXPECT_EQ(tipo, 0);
    CercaElemento(v, b, 17, 10, -55, 5, tipo, indice, &d);
    EXPECT_EQ(tipo, 14);
    EXPECT_EQ(indice, 2);
    // The ideal box only with at least one bar.
    CercaElemento(v, b, 17, 10, 105, 105, tipo, indice, &d);
    EXPECT_EQ(tipo, 15);
    EXPECT_EQ(indice, 4);
    v.NArmatureA = 0;
    CercaElemento(v, b, 17, 10, 105, 105, tipo, indice, &d);
    EXPECT_EQ(tipo, 0);
}

TEST(SelezionaFinestra, DimensionLinesAndLabelsWithAndWithoutShift) {
    DatiVerifica v;
    DisegnoSezione d;
    Vertice(v, 1, -20, 0);
    Vertice(v, 1, 20, 0);
    Vertice(v, 1, 0, 5);
    v.NQuotature = 1;
    v.Quotature[1] = {1, 1, 2, 1, 0, 0};
    Selezione s;
    // The line crosses the window: taken with Shift only.
    EXPECT_TRUE(SelezionaFinestra(v, s, 9, -5, -5, 5, 5).empty());
    EXPECT_EQ(SelezionaFinestra(v, s, 9, -5, -5, 5, 5, true), (Selezione{{1, 3}}));
    EXPECT_EQ(s, (Selezione{{1, 3}}));
    // Both ends inside: taken either way (the toggle removes it again).
    SelezionaFinestra(v, s, 9, -30, -5, 30, 5);
    EXPECT_TRUE(s.empty());

    // A label with one point inside: Shift only; wholly inside: both.
    v.OpzioniVista.BaricentroSezione = false;
    Barra(v, true, 0, 0);
    d.ArmatureA[1] = Quadro(0, 0, 10, 10);
    EXPECT_TRUE(SelezionaFinestra(v, s, 19, -1, -1, 5, 5, false, &d).empty());
    EXPECT_EQ(SelezionaFinestra(v, s, 19, -1, -1, 5, 5, true, &d), (Selezione{{1, 10}}));
    s.clear();
    EXPECT_EQ(SelezionaFinestra(v, s, 19, -1, -1, 11, 11, false, &d), (Selezione{{1, 10}}));
}

TEST(CercaEtichetta, ResultsWindowLabelsAndTheQueryPoints) {
    DatiVerifica v;
    DisegnoSezione d;
    d.ContorniEtichetteSLU.resize(MaxContorniSLU + 1);
    d.ContorniEtichetteSLU[7] = Quadro(0, 0, 10, 10);
    d.ContorniEtichetteSLU[9] = Quadro(5, 5, 15, 15);
    d.Tensioni[8] = Quadro(0, 0, 10, 10);
    d.Varie[2] = Quadro(5, 5, 15, 15);
    int tipo = 0, indice = 0;
    // Overlapping frames: the one searched last.
    CercaEtichetta(v, d, 70, 1, 10, 7, 7, {}, {}, tipo, indice);
    EXPECT_EQ((std::pair{tipo, indice}), (std::pair{11, 9}));
    CercaEtichetta(v, d, 70, 2, 10, 7, 7, {}, {}, tipo, indice);
    EXPECT_EQ((std::pair{tipo, indice}), (std::pair{9, 2}));
    CercaEtichetta(v, d, 70, 2, 10, 2, 2, {}, {}, tipo, indice);
    EXPECT_EQ((std::pair{tipo, indice}), (std::pair{5, 8}));
    CercaEtichetta(v, d, 70, 2, 10, 50, 50, {}, {}, tipo, indice);
    EXPECT_EQ((std::pair{tipo, indice}), (std::pair{0, 8}));

    // The query: the neutral-axis points count on across both lists.
    Vertice(v, 1, 0, 0);
    CercaEtichetta(v, d, 15, 2, 10, 20.8, 0, {{20, 0}}, {{21, 0}}, tipo, indice);
    EXPECT_EQ((std::pair{tipo, indice}), (std::pair{12, 2}));
    CercaEtichetta(v, d, 15, 2, 10, 1, 0, {{20, 0}}, {{21, 0}}, tipo, indice);
    EXPECT_EQ((std::pair{tipo, indice}), (std::pair{1, 1}));

    Selezione s;
    EXPECT_EQ(SelezionaEtichetteFinestra(d, s, 71, 2, -1, -1, 11, 11, false), (Selezione{{8, 5}}));
    EXPECT_EQ(SelezionaEtichetteFinestra(d, s, 71, 2, -1, -1, 11, 11, true), (Selezione{{8, 5}, {2, 9}}));
    EXPECT_EQ(s, (Selezione{{2, 9}}));
    EXPECT_TRUE(SelezionaEtichetteFinestra(d, s, 70, 2, -1, -1, 11, 11, true).empty());
}

}  // namespace
}  // namespace dorvan
