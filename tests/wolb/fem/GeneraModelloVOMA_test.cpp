// The model generator: geometry items, snapping, internode lines and the mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "wolb/fem/GeneraModelloVOMA.h"

namespace wolb {
namespace {

std::vector<PuntoPiano> RettangoloVOMA(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

TEST(RaccogliGeometria, ItemOrderAndNumbering) {
    IngressoGeneratore in;
    in.Zone = {{20, RettangoloVOMA(0, 0, 100, 100), "Z1"}, {20, RettangoloVOMA(100, 0, 200, 100), "Z2"}};
    in.Fori = {RettangoloVOMA(10, 10, 20, 20)};
    in.Nervature = {{{{0, 50}, {50, 50}, {100, 60}, {150, 50}}, 30, 40, "N1"}, {{{0, 0}, {0, 50}, {0, 100}}, 30, 40, "N2"}};
    in.Pareti = {{{{0, 0}, {200, 0}, {200, 100}, {0, 100}, {0, 0}}, {0, 20, 20, 20, 20}, 0, 0, 300, "P"}};
    in.CarichiDistribuiti = {{1, RettangoloVOMA(0, 0, 50, 50), 1}};
    in.CarichiLineari = {{20, 1, 1, 0, 0, {0, 0}, {100, 0}, 1}, {10, 1, 1, 0, 0, {0, 0}, {0, 100}, 1}};
    for (PuntoPiano p : {PuntoPiano{0, 0}, {100, 0}, {200, 0}, {0, 100}, {200, 100}}) in.Pilastri.push_back({p, 30, 30, 0, 0, 0, 0});
    for (PuntoPiano p : {PuntoPiano{50, 50}, {150, 50}, {100, 100}}) in.CarichiConcentrati.push_back({p, 1, 0, 0, 1});
    GeneratoreVOMA g;
    RaccogliGeometria(in, g);
    ASSERT_EQ(g.NumVoci(), 23);
    EXPECT_EQ(g.NumSegmentiNervature, 5);
    EXPECT_EQ(g.NumSegmentiParete, 4);
    const int tipi[24] = {0, 1, 1, 2, 6, 6, 6, 6, 6, 3, 3, 3, 3, 5, 7, 7, 4, 4, 4, 4, 4, 8, 8, 8};
    for (int v = 1; v <= 23; ++v) EXPECT_EQ(g.VociGeometria[static_cast<std::size_t>(v)].Tipo, tipi[v]) << v;
    EXPECT_EQ(g.VociGeometria[13].Tipo, VoceCaricoDistribuito);
    EXPECT_EQ(g.VociGeometria[16].PrimoPunto, g.VociGeometria[16].UltimoPunto);

    // The first line load: the strip corners around (0, 0)-(100, 0) of width 20.
    const auto& l = g.VociGeometria[14];
    const double attesi[4][2] = {{0, 10}, {100, 10}, {100, -10}, {0, -10}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(g.PuntiX[static_cast<std::size_t>(l.PrimoPunto + k)], attesi[k][0], 1e-12) << k;
        EXPECT_NEAR(g.PuntiY[static_cast<std::size_t>(l.PrimoPunto + k)], attesi[k][1], 1e-12) << k;
    }
    // -pi/2 is not snapped: the last corner's x is a round-off away from 0.
    EXPECT_NE(g.PuntiX[static_cast<std::size_t>(l.PrimoPunto + 3)], 0.0);
}

TEST(VociFuoriPiastra, EachItemWhollyOffTheSlabIsNamedOnce) {
    // An L of two zones with a hole; one item of each kind on the slab, one off it.
    IngressoGeneratore in;
    in.Zone = {{20, RettangoloVOMA(0, 0, 800, 300), "Z1"}, {20, RettangoloVOMA(0, 300, 400, 600), "Z2"}};
    in.Fori = {RettangoloVOMA(100, 100, 200, 200)};
    in.Pilastri = {{{20, 20}, 30, 30, 0, 0, 0, 0},            // on the slab
                   {{150, 150}, 30, 30, 0, 0, 0, 0},          // in the hole
                   {{800, 150}, 30, 30, 0, 0, 0, 0}};         // on the outline
    in.CarichiConcentrati = {{{600, 500}, 1, 0, 0, 1},        // in the cut corner
                             {{399, 599}, 1, 0, 0, 1}};
    // A wall beside the slab, then one along its bottom edge (half on it).
    in.Pareti = {{{{900, 0}, {900, 300}}, {0, 20}, 0, 0, 300, "P1"}, {{{0, 0}, {800, 0}}, {0, 20}, 0, 0, 300, "P2"}};
    // A rib from the corner out: one of its segments is on the slab.
    in.Nervature = {{{{500, 700}, {500, 450}, {300, 450}}, 30, 40, "N1"}, {{{500, 700}, {700, 700}}, 30, 40, "N2"}};
    in.CarichiDistribuiti = {{1, RettangoloVOMA(120, 120, 180, 180), 1}, {1, RettangoloVOMA(-50, -50, 900, 700), 1}};
    in.CarichiLineari = {{20, 1, 1, 0, 0, {-10, -100}, {810, -100}, 1}, {0, 1, 1, 0, 0, {-10, 10}, {10, 10}, 1}};
    GeneratoreVOMA g;
    RaccogliGeometria(in, g);
    const std::vector<std::string> fuori = VociFuoriPiastra(in, g);
    // In the order of the items: ribs, walls, distributed and line loads, columns, point loads.
    const std::vector<std::string> attese = {"Nervatura 2 (X = 500, Y = 700)", "Parete 1 (X = 900, Y = 0)",
                                             "Carico distribuito 1 (X = 120, Y = 120)",
                                             "Carico lineare 1 (X = -10, Y = -100)", "Pilastro 2 (X = 150, Y = 150)",
                                             "Carico concentrato 1 (X = 600, Y = 500)"};
    EXPECT_EQ(fuori, attese);
}

std::vector<double> Valori(std::initializer_list<double> v) {
    std::vector<double> r{0};
    r.insert(r.end(), v);
    return r;
}

TEST(CalcolaLineeInternodo, SubdivisionOfTheGaps) {
    std::vector<double> ly, lx;
    CalcolaLineeInternodo(4, Valori({0, 0, 1000, 1000}), Valori({0, 500, 500, 0}), 1e-4, 20, 20, ly, lx);
    ASSERT_EQ(lx.size(), 21u);
    ASSERT_EQ(ly.size(), 21u);
    for (int i = 0; i <= 20; ++i) {
        EXPECT_NEAR(lx[static_cast<std::size_t>(i)], 50.0 * i, 1e-9);
        EXPECT_NEAR(ly[static_cast<std::size_t>(i)], 25.0 * i, 1e-9);
    }
    // A hole edge at x = 310: 6 and 14 intervals.
    CalcolaLineeInternodo(5, Valori({0, 1000, 310, 1000, 0}), Valori({0, 0, 0, 500, 500}), 1e-4, 20, 20, ly, lx);
    EXPECT_EQ(std::count_if(lx.begin(), lx.end(), [](double x) { return x < 310 - 1e-9; }), 6);
    EXPECT_EQ(std::count_if(lx.begin(), lx.end(), [](double x) { return x > 310 + 1e-9; }), 14);
    // Halves go to the even count: 2.5 gives 2, 3.5 gives 4 (and 17.5 gives 18).
    CalcolaLineeInternodo(3, Valori({0, 125, 1000}), Valori({0, 0, 0}), 1e-4, 20, 20, ly, lx);
    EXPECT_EQ(std::count_if(lx.begin(), lx.end(), [](double x) { return x < 125 - 1e-9; }), 2);
    CalcolaLineeInternodo(3, Valori({0, 175, 1000}), Valori({0, 0, 0}), 1e-4, 20, 20, ly, lx);
    EXPECT_EQ(std::count_if(lx.begin(), lx.end(), [](double x) { return x < 175 - 1e-9; }), 4);
    EXPECT_EQ(ly.size(), 1u);  // all points on one horizontal line: no cell
    // Values closer than 1e-4 are one line; no subdivision for counts of 0 or less.
    CalcolaLineeInternodo(3, Valori({0, 100, 100.00005}), Valori({0, 7, 3}), 1e-4, 0, -3, ly, lx);
    EXPECT_EQ(lx, (std::vector<double>{0, 100}));
    EXPECT_EQ(ly, (std::vector<double>{0, 3, 7}));
}

TEST(AllineaPunti, PointsWithinTwiceTheSpacingMeet) {
    std::vector<double> X = Valori({0, 1.5}), Y = Valori({0, 0});
    AllineaPunti(2, X, Y, 1);
    EXPECT_EQ(X[1], 0.75);
    EXPECT_EQ(X[2], 0.75);
    EXPECT_EQ(Y[2], 0.0);
    X = Valori({0, 0.8});
    Y = Valori({0, 5});
    AllineaPunti(2, X, Y, 1);
    EXPECT_DOUBLE_EQ(X[1], 0.4);
    EXPECT_DOUBLE_EQ(X[2], 0.4);
    EXPECT_EQ(Y[1], 0.0);
    EXPECT_EQ(Y[2], 5.0);
    X = Valori({0, 0.8});
    Y = Valori({0, 5});
    AllineaPunti(2, X, Y, 0);
    EXPECT_EQ(X[2], 0.8);
}

GeneratoreVOMA Genera(const IngressoGeneratore& in) {
    GeneratoreVOMA g;
    RaccogliGeometria(in, g);
    GeneraMaglia(in, g);
    OggettiStrutturali(in, g);
    CompletaElementi(in, g);
    return g;
}

TEST(GeneraMaglia, RectangularZone) {
    IngressoGeneratore in;
    in.Zone = {{20, RettangoloVOMA(0, 0, 1000, 500), "Z"}};
    const GeneratoreVOMA g = Genera(in);
    EXPECT_EQ(g.MagliaElementi.size() - 1, 400u);
    EXPECT_EQ(g.MagliaNodi.size() - 1, 441u);
    ASSERT_EQ(g.NodiGen.size() - 1, 1281u);
    const auto& n2 = g.NodiGen[static_cast<std::size_t>(g.OrdineNodi[2])];
    EXPECT_EQ(n2.x, 25.0);
    EXPECT_EQ(n2.y, 0.0);
    EXPECT_EQ(g.NodiGen[static_cast<std::size_t>(g.OrdineNodi[1])].x, 0.0);
    EXPECT_EQ(std::count_if(g.NodiGen.begin() + 1, g.NodiGen.end(), [](const TNodoMaglia& n) { return n.y == 0; }), 41);
    for (std::size_t i = 1; i <= 41; ++i) EXPECT_EQ(g.NodiGen[static_cast<std::size_t>(g.OrdineNodi[i])].y, 0.0);
    for (std::size_t e = 1; e < g.ElementiGen.size(); ++e)
        for (int k = 1; k <= 9; ++k) EXPECT_GT(g.ElementiGen[e].Nodi[static_cast<std::size_t>(k)], 0);
}

TEST(GeneraMaglia, HoleAlongADiagonalLeavesOneTriangle) {
    IngressoGeneratore in;
    in.Zone = {{20, RettangoloVOMA(0, 0, 100, 100), "Z"}};
    in.Fori = {{{0, 0}, {100, 100}, {100, 0}}};
    in.ParametriCreazione.LineeX = in.ParametriCreazione.LineeY = 1;
    const GeneratoreVOMA g = Genera(in);
    ASSERT_EQ(g.MagliaElementi.size() - 1, 1u);
    EXPECT_EQ(g.MagliaElementi[1].NumVertici, 3);
    EXPECT_EQ(g.NodiGen.size() - 1, 6u);
}

TEST(GeneraMaglia, ChordFromMidTopToMidRightGivesTwoTrianglesAndAQuadrilateral) {
    IngressoGeneratore in;
    in.Zone = {{20, RettangoloVOMA(0, 0, 100, 100), "Z"}};
    in.CarichiDistribuiti = {{1, {{-50, 200}, {200, 200}, {200, -50}}, 1}};  // edge x + y = 150
    in.ParametriCreazione.LineeX = in.ParametriCreazione.LineeY = 0;
    const GeneratoreVOMA g = Genera(in);
    std::vector<int> vertici;
    for (std::size_t e = 1; e < g.MagliaElementi.size(); ++e) {
        const auto& el = g.MagliaElementi[e];
        bool dentro = true;
        for (int k = 1; k <= el.NumVertici; ++k) {
            const auto& n = g.MagliaNodi[static_cast<std::size_t>(el.Vertici[static_cast<std::size_t>(k)])];
            dentro = dentro && n.x >= 0 && n.x <= 100 && n.y >= 0 && n.y <= 100;
        }
        if (dentro) vertici.push_back(el.NumVertici);
    }
    std::sort(vertici.begin(), vertici.end());
    EXPECT_EQ(vertici, (std::vector<int>{3, 3, 4}));
}

TEST(CompletaElementi, RowsWithinToleranceAndSharedMidSideNodes) {
    GeneratoreVOMA g;
    // A quadrilateral and a triangle sharing the side between nodes 2 and 3.
    g.MagliaNodi.assign(1, {});
    for (auto [x, y] : {std::pair{0.0, 10.005}, {10.0, 10.0}, {10.0, 0.0}, {0.0, 0.0}, {20.0, 5.0}}) {
        TNodoMaglia n;
        n.x = x;
        n.y = y;
        g.MagliaNodi.push_back(n);
    }
    TElementoMaglia q, t;
    q.NumVertici = 4;
    q.Vertici = {0, 1, 2, 3, 4};
    t.NumVertici = 3;
    t.Vertici = {0, 3, 2, 5};
    g.MagliaElementi = {{}, q, t};
    const IngressoGeneratore in;
    OggettiStrutturali(in, g);
    CompletaElementi(in, g);
    ASSERT_EQ(g.NodiGen.size() - 1, 5u + 6u);
    EXPECT_EQ(g.ElementiGen[1].Nodi[4], g.ElementiGen[2].Nodi[2]);  // side 2-3 of the quad, 3-2 of the triangle
    EXPECT_EQ(g.ElementiGen[1].Nodi[9], 1);
    EXPECT_EQ(g.ElementiGen[2].Nodi[7], 3);
    // Node 1 (y 10.005) and node 2 (y 10.0) share a row, ordered by x.
    EXPECT_LT(g.NuovoNumeroNodo[1], g.NuovoNumeroNodo[2]);
    EXPECT_EQ(g.NuovoNumeroNodo[4], 1);
    EXPECT_EQ(g.NuovoNumeroNodo[3], 3);
}

TEST(GeneraMaglia, LimitsStopTheRunWithAMessage) {
    IngressoGeneratore in;
    in.Zone = {{20, RettangoloVOMA(0, 0, 1000, 1000), "Z"}};
    in.ParametriCreazione.LineeX = in.ParametriCreazione.LineeY = 200;
    GeneratoreVOMA g;
    RaccogliGeometria(in, g);
    try {
        GeneraMaglia(in, g);
        FAIL() << "no limit met";
    } catch (const LimiteGeneratore& e) {
        // Quadrilaterals meet the element limit long before the node limit.
        EXPECT_EQ(std::string(e.what()), "Numero elementi eccessivo.");
        EXPECT_EQ(g.MagliaElementi.size() - 1, static_cast<std::size_t>(MaxElementiMaglia));
    }
}

}  // namespace
}  // namespace wolb
