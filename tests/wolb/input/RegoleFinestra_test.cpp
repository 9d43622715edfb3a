// Status bar, view buttons and tool-button animation of the main window.
#include <gtest/gtest.h>

#include <numbers>

#include "wolb/input/RegoleFinestra.h"

namespace wolb {
namespace {

// Seven per character whatever the letter, so every expected width can be worked out by hand: 300
// holds 42 characters (294), and a 43rd would make 301.
int SetteAlCarattere(const std::string& s) { return 7 * static_cast<int>(s.size()); }

TEST(StatusBar, ALongPathKeepsItsHeadAndTail) {
    std::string percorso;
    // The alphabet runs on from 'B', so neighbouring letters differ and a cut one character off
    // changes the result.
    for (int i = 1; i <= 60; ++i) percorso += static_cast<char>('A' + i % 26);
    const std::string accorciato = AccorciaTesto(percorso, 300, SetteAlCarattere);
    // The 60 characters measure 420, too wide for 300. Six from the head, four dots and the 32
    // from index 28 on make exactly the 42 that fit.
    EXPECT_EQ(accorciato, percorso.substr(0, 6) + "...." + percorso.substr(28));
    EXPECT_EQ(AccorciaTesto("C:\\a.WLB", 300, SetteAlCarattere), "C:\\a.WLB");
}

TEST(StatusBar, HiddenUnitKindsGetNoWidthAndPanelZeroTakesTheRest) {
    const std::array<std::string, 6> unita = {"cm", "Kg", "daN", "Pa", "C", "rad"};
    // The mask 10 has bits 1 and 3 set, and panels 1 and 3 are the ones expected to have a width.
    // Unit names sit one place lower than their panels: "daN" at index 2 is the text of panel 3.
    const PannelliStato p = CalcolaStatusBar(800, unita, 10, "", "", true, false, SetteAlCarattere);
    EXPECT_EQ(p.Larghezze[2], 0);
    EXPECT_EQ(p.Larghezze[4], 0);
    // "[cm]" alone would need only 28 + 15, but the shown unit panels share one width.
    EXPECT_EQ(p.Larghezze[1], 7 * 5 + 15);   // "[daN]" is the widest shown
    EXPECT_EQ(p.Larghezze[3], 7 * 5 + 15);
    EXPECT_EQ(p.Testi[3], "[daN]");
    EXPECT_EQ(p.Larghezze[7], 0);
    int somma = 0;
    for (int w : p.Larghezze) somma += w;
    EXPECT_EQ(somma, 800);
    EXPECT_EQ(p.Testi[0], "");
    // The two unit panels already use 50 + 50 of the 100, so panel 0 must stop at zero and not go
    // negative.
    EXPECT_EQ(CalcolaStatusBar(100, unita, 10, "C:\\p\\", "x.WLB", true, true, SetteAlCarattere).Larghezze[0], 0);
    EXPECT_EQ(CalcolaStatusBar(800, unita, 10, "C:\\p\\", "x.WLB", true, true, SetteAlCarattere).Testi[0],
              "C:\\p\\x.WLB");
}

TEST(BottoneVista, NearestPresetAndTiesToThePlan) {
    constexpr double pi = std::numbers::pi;
    EXPECT_EQ(BottoneVista(-5 * pi / 16, 3 * pi / 16), 1);
    EXPECT_EQ(BottoneVista(-5 * pi / 16, -3 * pi / 16), 2);
    EXPECT_EQ(BottoneVista(0, 0), 3);
    // Halfway between the two angle pairs above, about 0.59 from each and 0.98 from (0, 0). The
    // answer is still 3, so a tie between 1 and 2 goes to neither of them.
    EXPECT_EQ(BottoneVista(-5 * pi / 16, 0), 3);
    // About 0.12 from the first pair: the angles need not match a preset exactly.
    EXPECT_EQ(BottoneVista(-0.9, 0.5), 1);
}

TEST(AnimazioneBottone, StatesGiveTheirFrames) {
    struct Caso {
        int stato;
        bool sopra;
        int fotogramma;
    };
    for (const Caso& c : {Caso{0, false, 6}, Caso{1, false, 7}, Caso{2, false, 0}, Caso{2, true, 4},
                          Caso{3, false, 8}, Caso{3, true, 12}}) {
        AnimazioneBottone b;
        // Matches no state in the table, so the call below is not dropped as a repeat of the
        // stored state.
        b.Stato = -1;
        b.ImpostaStato(c.stato, c.sopra);
        EXPECT_EQ(b.Fotogramma, c.fotogramma) << c.stato << c.sopra;
        EXPECT_EQ(b.Abilitato, c.stato > 1);
    }
    AnimazioneBottone b;
    b.ImpostaStato(3, false);
    // A marker frame: had the second call been applied, the frame would be 12, as in the table
    // above.
    b.Fotogramma = 9;
    b.ImpostaStato(3, true);   // the stored state again: nothing changes
    EXPECT_EQ(b.Fotogramma, 9);
}

TEST(AnimazioneBottone, AClickShowsThePressedFrameThenSettlesAndFadesOut) {
    AnimazioneBottone b;
    b.ImpostaStato(2, true);
    b.ImpostaStato(AnimazioneBottone::Clic, true);
    EXPECT_EQ(b.Fotogramma, 5);
    // A click is not stored as a state; the button keeps the one it returns to.
    EXPECT_EQ(b.Stato, 2);
    // The pressed frame holds for ten ticks, and the eleventh releases it.
    for (int t = 0; t < 10; ++t) {
        b.Tick(true);
        EXPECT_EQ(b.Fotogramma, 5) << t;
    }
    b.Tick(true);
    EXPECT_EQ(b.Fotogramma, 4);
    b.Tick(true);
    EXPECT_EQ(b.Fotogramma, 4);
    // The cursor leaves: 3, 2, 1, 0 four ticks apart.
    std::vector<int> visti;
    // The first step comes on the very first tick without the cursor, so 16 ticks cover four
    // frames of four ticks each.
    for (int t = 0; t < 16; ++t) {
        b.Tick(false);
        visti.push_back(b.Fotogramma);
    }
    EXPECT_EQ(visti, (std::vector<int>{3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0}));
}

TEST(AnimazioneBottone, AStateSetDuringTheClickIsShownAfterIt) {
    AnimazioneBottone b;
    b.ImpostaStato(2, false);
    b.ImpostaStato(AnimazioneBottone::Clic, false);
    b.ImpostaStato(1, false);   // the command selects the button meanwhile
    EXPECT_EQ(b.Fotogramma, 5);
    // Only the picture waits for the click to end; the enabled flag follows the new state at once.
    EXPECT_FALSE(b.Abilitato);
    for (int t = 0; t < 11; ++t) b.Tick(false);
    EXPECT_EQ(b.Fotogramma, 7);
}

// At rest means a tick changes nothing until the state is set or the cursor
// comes or goes; a button not at rest reaches rest by ticks alone, on the
// frame of its state for where the cursor is.
TEST(AnimazioneBottone, AtRestExactlyWhenTicksChangeNothing) {
    struct Caso {
        const char* nome;
        int stato;
        bool sopraPrima;  ///< the cursor when the state is set
        bool clic;        ///< then a click
        bool sopra;       ///< the cursor while it ticks
        int riposo;       ///< the frame it rests on
    };
    const Caso casi[] = {
        {"normal, away", 2, false, false, false, 0},
        {"normal, under the cursor", 2, true, false, true, 4},
        {"normal, the cursor came", 2, false, false, true, 4},
        {"normal, the cursor left", 2, true, false, false, 0},
        {"latched, away", 3, false, false, false, 8},
        {"latched, the cursor left", 3, true, false, false, 8},
        {"disabled under the cursor", 0, true, false, true, 6},
        {"selected", 1, false, false, true, 7},
        {"click under the cursor", 2, true, true, true, 4},
        {"click, the cursor away", 2, true, true, false, 0},
        {"click on a latched button, the cursor away", 3, true, true, false, 8},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        AnimazioneBottone b;
        b.Stato = -1;
        b.ImpostaStato(c.stato, c.sopraPrima);
        if (c.clic) b.ImpostaStato(AnimazioneBottone::Clic, c.sopraPrima);
        int tick = 0;
        // The limit turns a button that never reports rest into a failed check instead of an
        // endless loop.
        while (!b.AtRest(c.sopra) && tick < 100) {
            b.Tick(c.sopra);
            ++tick;
        }
        EXPECT_LT(tick, 100);
        EXPECT_EQ(b.Fotogramma, c.riposo);
        const AnimazioneBottone prima = b;
        // Twenty ticks outlast both the ten-tick hold and the four-tick step, so a change still
        // pending would show here.
        for (int t = 0; t < 20; ++t) b.Tick(c.sopra);
        EXPECT_EQ(b.Fotogramma, prima.Fotogramma);
        EXPECT_EQ(b.Direzione, prima.Direzione);
        EXPECT_EQ(b.Stato, prima.Stato);
    }
}

}  // namespace
}  // namespace wolb
