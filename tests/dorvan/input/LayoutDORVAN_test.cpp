// Layout rules of the main window: status bar, data pane, wheel zoom.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dorvan/input/LayoutDORVAN.h"

namespace dorvan {
namespace {

int Larghezza7(const std::string& t) { return 7 * static_cast<int>(t.size()); }

TEST(AggiornaBarraStato, ShortensTheNameAndShowsOnlyTheUsedUnits) {
    BarraStatoDORVAN barra;
    std::string nome;
    for (int i = 1; i <= 60; ++i) nome += static_cast<char>('A' + (i - 1) % 26);
    const std::array<std::string, 6> unita{"cm", "Kg", "kN", "Pa", "C", "deg"};
    // Panel 0 must be 300 px: the used unit panels take 5 x 7 + 15 = 50 each.
    const int larghezza = 300 + 3 * 50 + LarghezzaPannelloImmagine;
    AggiornaBarraStato(barra, larghezza, false, unita, 26, nome, Larghezza7);
    EXPECT_EQ(barra.Larghezze[0], 300);
    EXPECT_EQ(barra.Testi[0], nome.substr(0, 6) + "...." + nome.substr(28));
    EXPECT_EQ(barra.Suggerimento, nome);
    const int attese[] = {300, 50, 0, 50, 0, 0, 50, 0, 55};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(barra.Larghezze[k], attese[k]) << k;
    EXPECT_EQ(barra.Testi[3], "[kN]");
    // The update offer opens panel 7; panel 0 gives way, never below 0.
    AggiornaBarraStato(barra, 100, true, unita, 26, "a.DQY", Larghezza7);
    EXPECT_EQ(barra.Larghezze[7], 24);
    EXPECT_EQ(barra.Larghezze[0], 0);
    // A short name fits as it is.
    AggiornaBarraStato(barra, larghezza, false, unita, 26, "job.DQY", Larghezza7);
    EXPECT_EQ(barra.Testi[0], "job.DQY");
    EXPECT_EQ(PannelloInPosizione(barra, 10), 0);
    EXPECT_EQ(PannelloInPosizione(barra, 320), 1);
    EXPECT_EQ(PannelloInPosizione(barra, 360), 3);
    EXPECT_EQ(PannelloInPosizione(barra, 10000), 8);
}

TEST(DisponiPannelliDati, StacksTheVisiblePanelsFourPixelsApart) {
    DatiVerifica v;
    v.AbilitaFessurazione = false;
    v.AbilitaTensioniSLE = true;
    const std::array<int, NumeroPannelliDati + 1> altezze{0, 274, 200, 180, 140, 150, 326, 100, 160, 160, 160, 160};
    std::array<PosizionePannello, NumeroPannelliDatiDORVAN + 1> p{};
    const int fondo = DisponiPannelliDati(v, altezze, 300, 0, p);
    // Panel38 shows (stresses on), Panel35 and Panel42 hide (cracks off).
    EXPECT_TRUE(p[11].Visibile);
    EXPECT_FALSE(p[10].Visibile);
    EXPECT_FALSE(p[7].Visibile);
    EXPECT_FALSE(p[3].Visibile);  // no section 2
    EXPECT_FALSE(p[5].Visibile);  // no type B bars
    int top = 4;
    for (int i : {1, 2, 4, 6, 8, 9, 11}) {
        EXPECT_EQ(p[i].Top, top) << i;
        EXPECT_EQ(p[i].Larghezza, 380) << i;  // never below 380
        top += altezze[i] + 4;
    }
    EXPECT_EQ(fondo, top - 4);
    // Scrolled by 50: everything moves up, the range stays.
    EXPECT_EQ(DisponiPannelliDati(v, altezze, 500, 50, p), fondo);
    EXPECT_EQ(p[1].Top, -46);
    EXPECT_EQ(p[1].Larghezza, 500);
}

TEST(ZoomRotella, KeepsThePointUnderTheMouse) {
    suite::WorldWindow w{10, 20, 300, 200};
    const double px = 50, py = -30;
    // The point's place in the window, as fractions, before and after.
    auto frazione = [&](const suite::WorldWindow& f) {
        return std::pair{(px - (f.cx - f.width / 2)) / f.width, (py - (f.cy - f.height / 2)) / f.height};
    };
    const auto prima = frazione(w);
    ZoomRotella(w, px, py, 120);
    const double f = std::pow(1.1, 1.0 / 3.0);
    EXPECT_NEAR(w.width, 300 / f, 1e-9);
    EXPECT_NEAR(w.height, 200 / f, 1e-9);
    const auto dopo = frazione(w);
    EXPECT_NEAR(dopo.first, prima.first, 1e-12);
    EXPECT_NEAR(dopo.second, prima.second, 1e-12);
    ZoomRotella(w, px, py, -120);
    EXPECT_NEAR(w.width, 300, 1e-9);
    EXPECT_NEAR(w.cx, 10, 1e-9);
}

TEST(RapportoMemorizzabile, OnlyStrictlyInsideZeroAndOne) {
    EXPECT_TRUE(RapportoMemorizzabile(0.5));
    EXPECT_FALSE(RapportoMemorizzabile(1.2));
    EXPECT_FALSE(RapportoMemorizzabile(1.0));
    EXPECT_FALSE(RapportoMemorizzabile(0.0));
}

}  // namespace
}  // namespace dorvan
