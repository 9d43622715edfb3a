// The animated picture buttons, ticks driven by hand.
#include <gtest/gtest.h>

#include <vector>

#include "dorvan/input/PulsantiDORVAN.h"

namespace dorvan {
namespace {

// Harness for the button animation: PulsantiAnimati gets the mouse through one callback and draws
// through the other, so a test sets `sopra`, calls Tick and reads `fotogrammi`. Both callbacks
// hold `this`, so a Prova must not be copied or moved. `p` stays declared last, because a frame
// drawn during Registra needs the vector already built.
struct Prova {
    bool sopra = false;
    std::vector<int> fotogrammi;  ///< every frame shown, in order
    PulsantiAnimati p{[this](int, int) { return sopra; },
                      [this](int, int, int f, bool) { fotogrammi.push_back(f); }};
    Prova() { p.Registra(4, 5); }
    const PulsanteAnimato& b() const { return p.Pulsante(4, 5); }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) p.Timer15msTimer();
    }
};

TEST(PulsantiAnimati, TheHeldStateMovesNothing) {
    Prova t;
    EXPECT_EQ(t.b().Stato, 2);
    EXPECT_TRUE(t.b().Abilitato);
    // Frames drawn by the registration must not count here.
    t.fotogrammi.clear();
    t.p.ImpostaStatoPulsante(4, 5, 2);
    EXPECT_TRUE(t.fotogrammi.empty());
    t.p.ImpostaStatoPulsante(4, 5, 3);
    EXPECT_EQ(t.b().Fotogramma, 8);
    t.p.ImpostaStatoPulsante(60, 1, 3);  // outside the register: ignored
}

// The final frame is the state's own plus 4 under the mouse: state 2 ends on 0 or 4, state 3 on 8
// or 12. The press, -4, is passed like a state but never becomes `Stato`, which is how the button
// knows where to return.
TEST(PulsantiAnimati, APressEndsOnTheButtonsOwnFrame) {
    struct Caso {
        int stato;
        bool sopra;
        int finale;
    } casi[] = {{2, false, 0}, {2, true, 4}, {3, false, 8}, {3, true, 12}};
    for (const Caso& c : casi) {
        Prova t;
        t.p.ImpostaStatoPulsante(4, 5, c.stato);
        t.sopra = c.sopra;
        t.p.ImpostaStatoPulsante(4, 5, -4);
        EXPECT_EQ(t.b().Fotogramma, 5);
        EXPECT_EQ(t.b().Stato, c.stato);
        t.Tick(60);
        EXPECT_EQ(t.b().Fotogramma, c.finale) << c.stato << c.sopra;
        EXPECT_EQ(t.b().Stato, c.stato);
    }
}

// States 0 and 1 have one fixed frame each, 6 and 7, with no hover variant.
TEST(PulsantiAnimati, DisabledButtonsIgnoreTheHover) {
    Prova t;
    t.p.ImpostaStatoPulsante(4, 5, 0);
    EXPECT_EQ(t.b().Fotogramma, 6);
    EXPECT_FALSE(t.b().Abilitato);
    t.sopra = true;
    t.Tick(20);
    EXPECT_EQ(t.b().Fotogramma, 6);
    t.p.ImpostaStatoPulsante(4, 5, 1);
    EXPECT_EQ(t.b().Fotogramma, 7);
}

TEST(PulsantiAnimati, HoverFadesInAndLeavingTakesFourStepsFourTicksApart) {
    Prova t;
    t.sopra = true;
    t.Tick(20);
    EXPECT_EQ(t.b().Fotogramma, 4);
    t.sopra = false;
    t.fotogrammi.clear();
    std::vector<int> tick;
    for (int i = 1; i <= 20; ++i) {
        // A tick counts when it lengthened the frame list. The first step comes on the first tick
        // after leaving, the others every fourth, hence 1, 5, 9, 13; the last seven ticks must
        // draw nothing.
        const std::size_t prima = t.fotogrammi.size();
        t.Tick();
        if (t.fotogrammi.size() > prima) tick.push_back(i);
    }
    EXPECT_EQ(t.fotogrammi, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(tick, (std::vector<int>{1, 5, 9, 13}));
}

TEST(PulsantiAnimati, StillOnlyWhenNoButtonIsBetweenFrames) {
    // The window skips the ticks of a still mouse over still buttons: a hover
    // fade and a press are not still until they end on their frame.
    Prova t;
    EXPECT_TRUE(t.p.Fermi());
    t.sopra = true;
    t.Tick();
    EXPECT_FALSE(t.p.Fermi());
    t.Tick(20);
    EXPECT_EQ(t.b().Fotogramma, 4);
    EXPECT_TRUE(t.p.Fermi());
    t.p.ImpostaStatoPulsante(4, 5, -4);
    EXPECT_FALSE(t.p.Fermi());
    t.Tick(60);
    EXPECT_TRUE(t.p.Fermi());
    // A still register stays as it is however many ticks pass.
    t.fotogrammi.clear();
    t.Tick(50);
    EXPECT_TRUE(t.fotogrammi.empty());
}

TEST(PulsantiAnimati, GroupTable) {
    const auto& t = TabellaGruppiPulsanti();
    EXPECT_EQ(t[1].Pulsanti, 4);
    EXPECT_EQ(t[4].Pulsanti, 7);
    EXPECT_EQ(t[7].Pulsanti, 0);
    EXPECT_EQ(t[20].AltezzaFotogramma, 20);
    EXPECT_EQ(t[52].AltezzaFotogramma, 10);
    EXPECT_EQ(t[52].LarghezzaFotogramma, 20);
}

}  // namespace
}  // namespace dorvan
