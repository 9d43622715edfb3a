// Status bar, panes and message panel of the main window.
#include "kolv/input/InputKOLVBarra.h"

#include <gtest/gtest.h>

namespace kolv {
namespace {

// Every character 7 pixels wide.
int Larghezza7(const std::string& t) { return static_cast<int>(t.size()) * 7; }

TEST(AccorciaPercorso, KeepsSixCharactersDotsAndTheTail) {
    const std::string nome = "/home/ingegnere/progetti/2024/viadotto-nord/campata-3.JWX.KQV";  // 61 characters
    ASSERT_EQ(nome.size(), 61u);
    struct Caso {
        int pannello;
        std::string atteso;
    };
    // Width of the text + 10 = 437. Panel 300: excess 137, n = round(61 * 137 / 437) + 4
    // = round(19.12) + 4 = 23; the tail starts at character n + 7 = 30 (index 29).
    // Panel 200: excess 237, n = round(33.08) + 4 = 37; tail from index 43.
    const std::vector<Caso> casi = {
        {437, nome},
        {300, "/home/...." + nome.substr(29)},
        {200, "/home/...." + nome.substr(43)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.pannello);
        EXPECT_EQ(AccorciaPercorso(nome, c.pannello, Larghezza7), c.atteso);
    }
}

TEST(AccorciaPercorso, CutsBetweenCharactersOfAccentedNames) {
    const std::string nome = "/città/perché/così/già/più/è/trave.JWX.KQV";
    const std::string r = AccorciaPercorso(nome, 150, [](const std::string& t) {
        int n = 0;
        for (const unsigned char c : t) n += (c & 0xC0) != 0x80;
        return n * 7;
    });
    EXPECT_EQ(r.substr(0, 7), "/città");
    EXPECT_NE(r.find("...."), std::string::npos);
    // Valid UTF-8: no continuation byte right after the dots.
    const auto dopo = r.find("....") + 4;
    ASSERT_LT(dopo, r.size());
    EXPECT_NE(static_cast<unsigned char>(r[dopo]) & 0xC0, 0x80);
}

TEST(AggiornaBarraStato, UnusedUnitsVanishAndTheOthersShareOneWidth) {
    BarraStatoKOLV b;
    const std::array<std::string, 6> unita{"cm", "kg", "daN", "N/mm2", "°C", "rad"};
    // Mass, pressure and temperature unused (bits 1, 3, 4).
    AggiornaBarraStato(b, 800, true, false, unita, 2 + 8 + 16, "", Larghezza7);
    EXPECT_EQ(b.Larghezze[2], 0);
    EXPECT_EQ(b.Larghezze[4], 0);
    EXPECT_EQ(b.Larghezze[5], 0);
    // The widest used text is "[rad]" or "[daN]": 5 characters, 35 pixels.
    EXPECT_EQ(b.Larghezze[1], 35 + 15);
    EXPECT_EQ(b.Larghezze[3], 50);
    EXPECT_EQ(b.Larghezze[6], 50);
    EXPECT_EQ(b.Testi[3], "[daN]");
    EXPECT_TRUE(b.Rilievo[1]);
    EXPECT_FALSE(b.Rilievo[2]);
    EXPECT_EQ(b.Larghezze[7], 0);
    EXPECT_EQ(b.Larghezze[0], 800 - 3 * 50 - 34 - 18);
    EXPECT_EQ(b.Testi[0], "");
    EXPECT_EQ(b.Suggerimento, "");

    AggiornaBarraStato(b, 800, false, true, unita, 0, "job.JWX", Larghezza7);
    EXPECT_EQ(b.Larghezze[7], 24);
    EXPECT_FALSE(b.Rilievo[1]);
    EXPECT_EQ(b.Testi[0], "job.JWX.KQV");
    EXPECT_EQ(b.Suggerimento, "job.JWX.KQV");
    const int somma = b.Larghezze[1] * 6 + 24 + 34 + 18;
    EXPECT_EQ(b.Larghezze[0], 800 - somma);

    AggiornaBarraStato(b, 100, true, false, unita, 0, "job.JWX", Larghezza7);
    EXPECT_EQ(b.Larghezze[0], 0);
}

TEST(PannelloInPosizione, PanelsThenTheHelpSpotThenNothing) {
    BarraStatoKOLV b;
    b.Larghezze = {100, 20, 20, 20, 20, 20, 20, 24, 34, 18};
    EXPECT_EQ(PannelloInPosizione(b, 0), 0);
    EXPECT_EQ(PannelloInPosizione(b, 99), 0);
    EXPECT_EQ(PannelloInPosizione(b, 100), 1);
    EXPECT_EQ(PannelloInPosizione(b, 219), 6);
    EXPECT_EQ(PannelloInPosizione(b, 220), 7);
    EXPECT_EQ(PannelloInPosizione(b, 244), 8);
    EXPECT_EQ(PannelloInPosizione(b, 271), 8);
    EXPECT_EQ(PannelloInPosizione(b, 272), -1);
}

TEST(DisponiPannelli, PanesByViewsShown) {
    struct Caso {
        const char* nome;
        bool t, l, s;
        int larghezza2;
        bool splitter1, colonna;
        int altezza1;
        bool splitter2;
    };
    // Client 1000 (usable 996), column 600 (usable 596); 35 % and 60 %.
    const std::vector<Caso> casi = {
        {"all three", true, true, true, 349, true, true, 358, true},
        {"no scheme", true, true, false, 349, true, true, 600, false},
        {"only the scheme on the left", true, false, true, 349, true, true, 0, false},
        {"cross-section hidden", false, true, true, 0, false, true, 358, true},
        {"cross-section alone", true, false, false, 1000, false, false, 0, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        int pt = 35, pl = 60;
        const PannelliViste v = DisponiPannelli(pt, pl, c.t, c.l, c.s, 1000, 996, 600, 596);
        EXPECT_EQ(v.LarghezzaPaintBox2, c.larghezza2);
        EXPECT_EQ(v.Splitter1Visibile, c.splitter1);
        EXPECT_EQ(v.ColonnaSinistra, c.colonna);
        if (c.colonna) {
            EXPECT_EQ(v.AltezzaPaintBox1, c.altezza1);
            EXPECT_EQ(v.Splitter2Visibile, c.splitter2);
        }
    }
}

TEST(DisponiPannelli, PercentagesAbove100AreReduced) {
    int pt = 140, pl = 101;
    const PannelliViste v = DisponiPannelli(pt, pl, true, true, true, 500, 496, 300, 296);
    EXPECT_EQ(pt, 100);
    EXPECT_EQ(pl, 100);
    EXPECT_EQ(v.LarghezzaPaintBox2, 496);
    EXPECT_EQ(v.AltezzaPaintBox1, 296);
}

TEST(DisponiPannelli, SplitterPercentRoundsHalvesToEven) {
    EXPECT_EQ(PercentualeDaSplitter(349, 996), 35);
    EXPECT_EQ(PercentualeDaSplitter(25, 200), 12);  // 12.5
    EXPECT_EQ(PercentualeDaSplitter(10, 0), 0);
}

TEST(AltezzaPannelloMessaggi, HiddenEmptyLinesPlusFourThenFixed) {
    EXPECT_EQ(AltezzaPannelloMessaggi(0, 13), 0);
    EXPECT_EQ(AltezzaPannelloMessaggi(1, 13), 17);
    EXPECT_EQ(AltezzaPannelloMessaggi(4, 13), 56);
    EXPECT_EQ(AltezzaPannelloMessaggi(5, 13), 56);
    EXPECT_EQ(AltezzaPannelloMessaggi(80, 13), 56);
}

TEST(VistaCommutabile, TheLastVisibleViewStays) {
    EXPECT_FALSE(VistaCommutabile(1, false, true, false));
    EXPECT_TRUE(VistaCommutabile(0, false, true, false));
    EXPECT_TRUE(VistaCommutabile(2, false, true, false));
    EXPECT_TRUE(VistaCommutabile(1, true, true, false));
}

}  // namespace
}  // namespace kolv
