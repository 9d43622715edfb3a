// The tool codes of the input views, the snap of the mouse coordinates and
// the animation of the image tool buttons.
#include "kolv/views/StrumentiInput.h"

#include <gtest/gtest.h>

namespace kolv {
namespace {

// Drives the tool changes and the button animation by direct calls, with no window or timer.
// ImpostaStrumento rewrites the shared state for the new code and returns the cursor, popup, menu
// and label changes as a value. What happens depends on the tool being left as well as the one
// entered, so the order of calls inside a test matters. In the button, ImpostaStato chooses the
// state and each Tick advances the picture.
TEST(SnapInput, RoundsToTheNearestMultipleWithTiesToTheEvenOne) {
    struct Caso {
        double v, passo, atteso;
    };
    // A tie goes to the even multiple: 1.25 / 0.5 = 2.5 gives 2 steps, 1.0, while 1.75 / 0.5 = 3.5
    // gives 4 steps, 2.0. A step of zero or less returns the value unrounded.
    for (const Caso& c : {Caso{1.26, 0.5, 1.5}, Caso{-1.26, 0.5, -1.5}, Caso{1.25, 0.5, 1.0}, Caso{1.75, 0.5, 2.0},
                          Caso{-1.25, 0.5, -1.0}, Caso{37.4, 5, 35}, Caso{1.26, 0, 1.26}, Caso{1.26, -1, 1.26}}) {
        SCOPED_TRACE(testing::Message() << c.v << " step " << c.passo);
        EXPECT_DOUBLE_EQ(ArrotondaSnap(c.v, c.passo), c.atteso);
    }
    EXPECT_EQ(PuntoSnap({1.26, -1.26}, 0.5), (PuntoVista{1.5, -1.5}));
}

// State, project and quick-drawing flag carry over between the Entra calls of one test; gtest
// builds a fresh fixture for the next.
struct Transizione : ::testing::Test {
    StatoStrumentiInput s;
    ProgettoKOLV progetto;
    bool rapido = false;
    EffettiStrumento Entra(int codice) { return ImpostaStrumento(s, progetto, rapido, codice); }
};

TEST_F(Transizione, LeavingPlainSelectionEmptiesTheSelectionAndOtherToolsKeepIt) {
    CommutaSelezione(s.Selezione, 1, 3);
    CommutaSelezione(s.Selezione, 2, 5);
    const EffettiStrumento e = Entra(2);
    EXPECT_EQ(s.Selezione.N(), 0);
    EXPECT_EQ(s.StrumentoCorrente, 2);
    EXPECT_EQ(s.VistaStrumento, 1);
    EXPECT_EQ(e.AbilitaMenu, EnableChange::Disable);
    EXPECT_EQ(e.Cursore[1], CursoreStrumento::Croce);
    EXPECT_EQ(e.Popup[1], PopupStrumento::Oggetti);
    EXPECT_EQ(e.Cursore[2], CursoreStrumento::Invariato);
    EXPECT_EQ(s.PuntoTraccia, (PuntoVista{NessunPunto, NessunPunto}));
    // A tool that is not 0 keeps what was picked with it.
    CommutaSelezione(s.Selezione, 1, 4);
    Entra(22);
    EXPECT_EQ(s.Selezione.N(), 1);
    // Returning to 0 keeps the pick too: the selection is emptied on the way out of 0, not on the
    // way in.
    const EffettiStrumento fine = Entra(0);
    EXPECT_EQ(s.Selezione.N(), 1);
    EXPECT_EQ(fine.AbilitaMenu, EnableChange::Enable);
    for (int v = 1; v <= 3; ++v) {
        EXPECT_EQ(fine.Cursore[static_cast<std::size_t>(v)], CursoreStrumento::Normale);
        EXPECT_EQ(fine.Popup[static_cast<std::size_t>(v)], PopupStrumento::Proprio);
    }
}

TEST_F(Transizione, ThePathGeneratorKeepsItsScratchTendonOnlyForAControlPointDrag) {
    // Slot 0 is the generator's scratch tendon; slot 1 is an ordinary one and must survive.
    progetto.TracciatoCavoB[0].N = 4;
    progetto.TracciatoCavoB[1].N = 6;
    Entra(8);
    EXPECT_EQ(s.PuntoControlloScelto, 0);
    s.PuntoMouseSnap = {12, 3};
    const EffettiStrumento e = Entra(81);
    EXPECT_EQ(progetto.TracciatoCavoB[0].N, 4);
    EXPECT_EQ(e.Cursore[1], CursoreStrumento::Pugno);
    // The drag is anchored at the snapped mouse point, whereas tool 72 below takes
    // PuntoMouseInput.
    EXPECT_EQ(s.PuntoAncora, (PuntoVista{12, 3}));
    Entra(8);
    Entra(0);
    EXPECT_EQ(progetto.TracciatoCavoB[0].N, 0);
    EXPECT_EQ(progetto.TracciatoCavoB[1].N, 6);
}

TEST_F(Transizione, MarkerDragsDrawFastUntilTheyEnd) {
    Entra(11);
    EXPECT_TRUE(rapido);
    Entra(0);
    EXPECT_FALSE(rapido);
}

TEST_F(Transizione, MovesStartWithNothingDrawnAndTheDeltaLabelsOfTheirView) {
    struct Caso {
        int codice;
        const char* prima;
    };
    for (const Caso& c : {Caso{22, "DC"}, Caso{23, "DC"}, Caso{42, "DC"}, Caso{62, "DC"}, Caso{32, "DU"},
                          Caso{33, "DU"}, Caso{52, "DU"}, Caso{53, "DU"}}) {
        SCOPED_TRACE(c.codice);
        // Starting from a real point lets the checks below prove that each tool resets both
        // fields.
        s.PuntoTraccia = s.UltimoPuntoMosso = {1, 2};
        const EffettiStrumento e = Entra(c.codice);
        EXPECT_EQ(s.PuntoTraccia, (PuntoVista{NessunPunto, NessunPunto}));
        EXPECT_EQ(s.UltimoPuntoMosso, (PuntoVista{NessunPunto, NessunPunto}));
        EXPECT_EQ(e.EtichettaSposta1, c.prima);
        EXPECT_EQ(e.EtichettaSposta2, "DZ");
    }
    s.PuntoMouseInput = {5, 6};
    Entra(72);
    // The sentinel is negated here, unlike for the moves above.
    EXPECT_EQ(s.PuntoTraccia, (PuntoVista{-NessunPunto, -NessunPunto}));
    EXPECT_EQ(s.PuntoAncora, (PuntoVista{5, 6}));
}

TEST_F(Transizione, RubberBandsStartAtTheMouseAndLabelToolsFollowTheirView) {
    s.PuntoMouseInput = {7, 8};
    EffettiStrumento e = Entra(31);
    EXPECT_EQ(s.InizioElastico, (PuntoVista{7, 8}));
    EXPECT_EQ(s.PuntoTraccia, (PuntoVista{7, 8}));
    EXPECT_EQ(e.Popup[2], PopupStrumento::Nessuno);
    EXPECT_EQ(e.Popup[1], PopupStrumento::Invariato);
    // Tools 70 and 71 take their view from VistaStrumento, so it has to be set before they are
    // entered; 7 resets it to 0.
    s.VistaStrumento = 3;
    e = Entra(70);
    EXPECT_EQ(e.Cursore[3], CursoreStrumento::Mano);
    EXPECT_EQ(e.Popup[3], PopupStrumento::Etichette);
    EXPECT_EQ(e.Cursore[1], CursoreStrumento::Normale);
    e = Entra(71);
    EXPECT_EQ(e.Cursore[3], CursoreStrumento::Croce);
    EXPECT_EQ(e.Popup[3], PopupStrumento::Nessuno);
    e = Entra(7);
    EXPECT_EQ(s.VistaStrumento, 0);
    EXPECT_EQ(e.Cursore[2], CursoreStrumento::Mano);
}

// Frames of a button after n ticks with the mouse over it or not.
void Ticks(AnimazionePulsante& a, int n, bool sopra) {
    for (int i = 0; i < n; ++i) a.Tick(sopra);
}

TEST(AnimazionePulsanteTest, AClickFlashesThenRestsUnderTheMouseAndSlidesBackWhenItLeaves) {
    AnimazionePulsante a;
    a.ImpostaStato(2, false);
    EXPECT_EQ(a.Fotogramma(), 0);
    // 9 is a click that ends in state 2, and Stato() reports 2 even before the flash has run.
    a.ImpostaStato(9, true);
    EXPECT_EQ(a.Stato(), 2);
    EXPECT_TRUE(a.Abilitato());
    Ticks(a, 10, true);
    EXPECT_EQ(a.Fotogramma(), 5);  // 150 ms of the pressed picture
    a.Tick(true);
    EXPECT_EQ(a.Fotogramma(), 4);
    Ticks(a, 20, true);
    EXPECT_EQ(a.Fotogramma(), 4);
    // Out: one frame down at once, then every intermediate frame 4 ticks.
    a.Tick(false);
    EXPECT_EQ(a.Fotogramma(), 3);
    Ticks(a, 3, false);
    EXPECT_EQ(a.Fotogramma(), 3);
    a.Tick(false);
    EXPECT_EQ(a.Fotogramma(), 2);
    // Frames 2 and 1 last four ticks each, so the whole slide from 4 to 0 takes 1 + 4 + 8 = 13
    // ticks.
    Ticks(a, 8, false);
    EXPECT_EQ(a.Fotogramma(), 0);
    Ticks(a, 8, false);
    EXPECT_EQ(a.Fotogramma(), 0);
}

TEST(AnimazionePulsanteTest, ALatchedButtonLandsOnItsOwnFrames) {
    AnimazionePulsante a;
    a.ImpostaStato(3, false);
    EXPECT_EQ(a.Fotogramma(), 8);
    // State 3 moves between frames 8 and 12 as state 2 does between 0 and 4, and 10 is its click.
    a.ImpostaStato(10, true);
    EXPECT_EQ(a.Stato(), 3);
    Ticks(a, 11, true);
    EXPECT_EQ(a.Fotogramma(), 12);
    EXPECT_EQ(a.Stato(), 3);
    Ticks(a, 13, false);
    EXPECT_EQ(a.Fotogramma(), 8);
    // And back up under the mouse.
    Ticks(a, 13, true);
    EXPECT_EQ(a.Fotogramma(), 12);
}

TEST(AnimazionePulsanteTest, DisabledButtonsNeverMoveAndTheSameStateChangesNothing) {
    for (int stato : {0, 1, -3}) {
        AnimazionePulsante a;
        a.ImpostaStato(stato, true);
        EXPECT_FALSE(a.Abilitato());
        const int f = a.Fotogramma();
        EXPECT_EQ(f, stato == 1 ? 7 : 6);
        // 30 ticks outlast the 13 of a full slide, so a moving button would show.
        Ticks(a, 30, true);
        EXPECT_EQ(a.Fotogramma(), f);
    }
    AnimazionePulsante a;
    a.ImpostaStato(2, false);
    // The first tick steps to frame 1 at once and the second falls within its hold; a restart
    // would show 0.
    Ticks(a, 2, true);
    EXPECT_EQ(a.Fotogramma(), 1);
    a.ImpostaStato(2, false);  // already 2: the hover animation goes on
    EXPECT_EQ(a.Fotogramma(), 1);
}

}  // namespace
}  // namespace kolv
