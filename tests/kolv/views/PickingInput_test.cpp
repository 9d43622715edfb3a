// Object codes, distances, the segment rule of window selections and the
// snap onto the supports.
#include "kolv/views/PickingInput.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kolv {
namespace {

// Checks the picking helpers with hand-computed numbers, without a canvas or a drawn view. A beam
// and its bar group or tendon share one integer, and the first test fixes where one beam's codes
// end and the next begin. The others probe window, supports and marker on or near their limits,
// each on data of its own.
TEST(CodiciOggetti, DecodeTheTablesAndRoundTrip) {
    struct Barra {
        int codice, trave, gruppo;
    };
    // Each beam owns 70 codes, (trave - 1) * 70 + gruppo: 70 is still beam 1, 71 opens beam 2.
    for (const Barra& b : {Barra{1, 1, 1}, Barra{70, 1, 70}, Barra{71, 2, 1}, Barra{700, 10, 70}}) {
        int trave = 0, gruppo = 0;
        DecodificaIndiceBarra(b.codice, trave, gruppo);
        EXPECT_EQ(trave, b.trave) << b.codice;
        EXPECT_EQ(gruppo, b.gruppo) << b.codice;
    }
    for (int trave = 1; trave <= 10; ++trave)
        for (int gruppo = 1; gruppo <= 70; ++gruppo) {
            int t = 0, g = 0;
            DecodificaIndiceBarra(CodificaIndiceBarra(trave, gruppo), t, g);
            ASSERT_EQ(t, trave);
            ASSERT_EQ(g, gruppo);
        }
    int trave = 0, cavo = 0;
    // These codes are negative, ten per beam: -10 ends beam 1, -11 starts beam 2.
    DecodificaIndiceCavoA(-10, trave, cavo);
    EXPECT_EQ(trave, 1);
    EXPECT_EQ(cavo, 10);
    DecodificaIndiceCavoA(-11, trave, cavo);
    EXPECT_EQ(trave, 2);
    EXPECT_EQ(cavo, 1);
    int punto = 0;
    DecodificaPuntoCavo(3007, cavo, punto);
    EXPECT_EQ(cavo, 3);
    EXPECT_EQ(punto, 7);
    DecodificaPuntoCavo(CodificaPuntoCavo(12, 100), cavo, punto);
    EXPECT_EQ(cavo, 12);
    EXPECT_EQ(punto, 100);
}

TEST(SegmentoInRiquadroTest, CrossingWithShiftAndInsideWithout) {
    EXPECT_DOUBLE_EQ(DistanzaPunti(1, 2, 4, 6), 5);
    struct Caso {
        double ax, ay, bx, by;
        bool attraversa, atteso;
    };
    // The rectangle 0..10 x 0..5, its corners given in reverse.
    for (const Caso& c : {Caso{-5, 2, 15, 2, true, true}, Caso{-5, 2, 15, 2, false, false},
                          Caso{1, 1, 9, 4, false, true}, Caso{1, 1, 9, 4, true, true},
                          Caso{0, 0, 10, 5, false, true}, Caso{-5, 6, 15, 6, true, false},
                          Caso{-1, 4, 2, 7, true, true}, Caso{-1, 4, 2, 7, false, false}}) {
        // Without shift both ends must lie inside, borders included. With it a touch is enough:
        // -1,4 to 2,7 meets the rectangle only at its corner 0,5.
        EXPECT_EQ(SegmentoInRiquadro(c.ax, c.ay, c.bx, c.by, 10, 5, 0, 0, c.attraversa), c.atteso)
            << c.ax << "," << c.ay << " " << c.bx << "," << c.by << " shift " << c.attraversa;
    }
}

TEST(AgganciaAppoggioTest, TheAbscissaJumpsOntoANearSupportUnlessCtrlAlone) {
    ProgettoKOLV p;
    p.NAppoggi = 3;
    p.XAppoggio[1] = 0, p.XAppoggio[2] = 500, p.XAppoggio[3] = 1000;
    PuntoVista snap{505, 30};
    // Half of aperture 20 is 10 and the mouse at 507 is 7 from support 2, so only x changes.
    AgganciaAppoggio(p, {507, 31}, 20, snap, false);
    EXPECT_EQ(snap, (PuntoVista{500, 30}));
    snap = {505, 30};
    AgganciaAppoggio(p, {507, 31}, 20, snap, true);
    EXPECT_EQ(snap, (PuntoVista{505, 30}));
    // Beyond half the aperture nothing happens; the nearer support wins.
    snap = {515, 30};
    AgganciaAppoggio(p, {511, 31}, 20, snap, false);
    EXPECT_EQ(snap.x, 515);
    EXPECT_EQ(AppoggioInAscissa(p, 996, 10), 3);
    // 250 is equally far from supports 1 and 2; the lower index wins.
    EXPECT_EQ(AppoggioInAscissa(p, 250, 1000), 1);
}

TEST(MarcatoreSezione, AGripEdgeIsNotOnTheMarker) {
    BoxMarcatoreSezione box{};
    box[1] = {100, 110, 10, 20, 200, 210};
    EXPECT_TRUE(SuMarcatoreSezione(box, 105, 15, 1));
    EXPECT_TRUE(SuMarcatoreSezione(box, 105, 205, 1));
    // The grips exclude their borders, here x = 100 and y = 20, and the gap between them does not
    // count.
    EXPECT_FALSE(SuMarcatoreSezione(box, 100, 15, 1));
    EXPECT_FALSE(SuMarcatoreSezione(box, 105, 20, 1));
    EXPECT_FALSE(SuMarcatoreSezione(box, 105, 100, 1));
    EXPECT_FALSE(SuMarcatoreSezione(box, 105, 15, 2));
}

}  // namespace
}  // namespace kolv
