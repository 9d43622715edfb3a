/*
 * Exercises how the drawing views choose and change the part of the model they show: framing
 * extents, zooming, panning, the history of past windows, the animated zoom, the display options
 * and the mouse-driven zoom window and pan. State lives in a StatoVisteInput, whose arrays are
 * indexed by view number, or in the project's option flags. The zoom and pan functions update that
 * state and return an EffettiZoomPan saying what the caller must do with cursor, menus, rubber
 * band and repaint, so the tests need no window. Clock and repaints are faked for the animation,
 * while the window that avoids the boxes is checked through a real graph.
 */
#include "kolv/views/GestioneViste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "disegno_test.h"

namespace kolv {
namespace {

// Zooming out multiplies by the same 1.1 that zooming in divides by, so the size comes back only
// within rounding, hence the tolerances. The centre takes no part in the arithmetic and is
// compared exactly.
TEST(GestioneViste, ZoomInThenOutRestoresTheSizeAroundAFixedCentre) {
    FinestraVista f{12.5, -3, 300, 400};
    ZoomIn(f);
    EXPECT_NEAR(f.width, 300 / 1.1, 1e-12);
    ZoomOut(f);
    EXPECT_NEAR(f.width / 300, 1, 1e-12);
    EXPECT_NEAR(f.height / 400, 1, 1e-12);
    EXPECT_EQ(f.cx, 12.5);
    EXPECT_EQ(f.cy, -3);
}

TEST(GestioneViste, ZoomAllWidensToTheGridArea) {
    // Mind the three field orders: a FinestraVista is centre x, centre y, width, height; the grid
    // runs XMin, YMin, XMax, YMax; an Estensione runs XMin, XMax, YMin, YMax.
    const FinestraVista estensione{50, 50, 100, 100};  // 0..100 both ways
    FinestraVista f = estensione;
    // A grid area inside the window must not shrink it: the result is the union of the two
    // rectangles, not the grid alone.
    ZoomTutto(f, {10, 10, 90, 90, 5, true});  // already covered
    EXPECT_EQ(f, estensione);
    f = estensione;
    // The union in x is -50..100, so the width becomes 150 and the centre (-50 + 100) / 2 = 25.
    // The height keeps its 100 because the grid adds nothing in y.
    ZoomTutto(f, {-50, 0, 100, 100, 5, true});  // 50 more on the left
    EXPECT_DOUBLE_EQ(f.width, 150);
    EXPECT_DOUBLE_EQ(f.cx, 25);
    EXPECT_DOUBLE_EQ(f.height, 100);
    f = estensione;
    ZoomTutto(f, {-10, -20, 130, 140, 5, true});
    EXPECT_DOUBLE_EQ(f.cx - f.width / 2, -10);
    EXPECT_DOUBLE_EQ(f.cx + f.width / 2, 130);
    EXPECT_DOUBLE_EQ(f.cy - f.height / 2, -20);
    EXPECT_DOUBLE_EQ(f.cy + f.height / 2, 140);
}

TEST(GestioneViste, PanStepsAreATenthOfWhatIsVisible) {
    // 800 x 600 pixels at 4 pixels per unit show 200 x 150 units.
    FinestraVista f{0, 0, 100, 100};
    // The step depends on the visible size passed in, not on the window's own 100 x 100: a tenth
    // of 150 gives 15 upwards, and below a tenth of 200 gives 20 to the left. The two sizes differ
    // when the pane shows more than the window asks for.
    PanPasso(f, 0, 1, 800 / 4.0, 600 / 4.0);
    EXPECT_DOUBLE_EQ(f.cy, 15);
    EXPECT_DOUBLE_EQ(f.cx, 0);
    PanPasso(f, -1, 0, 200, 150);
    EXPECT_DOUBLE_EQ(f.cx, -20);
}

TEST(GestioneViste, ExtentsSymbolSizesAndDimensionLevels) {
    auto p = std::make_unique<ProgettoKOLV>();
    // The model is 100 high here, from 0 to 100, and the dimension levels lie 50 beyond it on
    // either side, at 150 and -50.
    p->EstensioniModello = {0, 0, 1000, -150, 150, 0, 100};
    EXPECT_DOUBLE_EQ(CimaQuoteVista(*p), 150);
    EXPECT_DOUBLE_EQ(BaseQuoteVista(*p), -50);

    StatoVisteInput s;
    // Edges become centre and size: 0..300 by 0..400 gives centre (150, 200) and size 300 x 400.
    // The symbol sizes are set in the same call, the second and third being a half and a third of
    // the first.
    ImpostaEstensione(s, 2, {0, 300, 0, 400}, {});
    EXPECT_EQ(s.Finestra[2], (FinestraVista{150, 200, 300, 400}));
    EXPECT_DOUBLE_EQ(s.DimensioniSimboli[2][0], 5);
    EXPECT_DOUBLE_EQ(s.DimensioniSimboli[2][1], 2.5);
    EXPECT_NEAR(s.DimensioniSimboli[2][2], 5.0 / 3, 1e-12);

    // View 1 takes in the dimension levels (support labels shown) and the supports.
    p->NAppoggi = 2;
    // Supports count from 1. Both lie outside the model's 0..1000, so the extents must stretch to
    // -20 and 1010 rather than stop at the model's ends.
    p->XAppoggio[1] = -20, p->XAppoggio[2] = 1010;
    const Estensione e1 = EstensioneVista(*p, 1);
    EXPECT_EQ(e1.XMin, -20);
    EXPECT_EQ(e1.XMax, 1010);
    EXPECT_EQ(e1.YMin, -50);
    EXPECT_EQ(e1.YMax, 150);
    // Without the support labels the top falls from the dimension level at 150 back to the top of
    // the model at 100.
    p->OpzioniVistaInput.Etichetteassipile1 = false;
    EXPECT_EQ(EstensioneVista(*p, 1).YMax, 100);
    // View 2 spans the section across and the height.
    const Estensione e2 = EstensioneVista(*p, 2);
    EXPECT_EQ(e2.XMin, -150);
    EXPECT_EQ(e2.XMax, 150);

    // A horizontal user dimension line of the section between two support
    // points, both at (0, -50), moved down by its offset of 30.
    p->QuoteUtente[2].N = 1;
    p->QuoteUtente[2].Quote[1].Ends = {EstremoQuota{8, 1, 0, 0}, EstremoQuota{8, 2, 0, 0}};
    p->QuoteUtente[2].Quote[1].Mode = 0;
    p->QuoteUtente[2].Quote[1].Offset = -30;
    // The measured points are at -50 and the offset is -30, so the line lies at -80 and pushes the
    // lower edge below the -50 of the dimension levels.
    EXPECT_DOUBLE_EQ(EstensioneVista(*p, 2).YMin, -80);
}

TEST(GestioneViste, DegenerateExtentsFrameTheGridArea) {
    const GrigliaGrafico griglia{-10, -20, 90, 60, 5, true};
    // The three cases are no size at all, no width and no height. A zero in one direction is
    // enough to drop the extents altogether: the grid's -10..90 by -20..60 is framed instead,
    // centre (40, 20) and size 100 x 80.
    for (const Estensione e : {Estensione{}, Estensione{5, 5, 0, 10}, Estensione{0, 10, 3, 3}}) {
        StatoVisteInput s;
        ImpostaEstensione(s, 1, e, griglia);
        EXPECT_EQ(s.Finestra[1], (FinestraVista{40, 20, 100, 80}));
        // Symbol sizes follow from the framed extents, so the fallback must leave them finite as
        // well.
        EXPECT_TRUE(std::isfinite(s.DimensioniSimboli[1][0]));
    }
}

// The window is handed to a real graph opened on a 200 x 200 pane: where the
// graph then draws the extents is what the user sees.
class FuoriRiquadri : public test::GraficoRegistrato {
protected:
    void SetUp() override {
        GraficoRegistrato::SetUp();
        dispositivi.addSurface("V", {201, 201});
    }
    /// The pixels of the lower left and upper right corners of the extents
    /// -50..50 x 0..100 when the pane shows `f`.
    std::pair<suite::PointD, suite::PointD> Angoli(const FinestraVista& f) {
        suite::GraphDefinition d;
        d.number = 1;
        d.surface = "V";
        // The window is captured by value because the definition is handed to the graph, while `f`
        // may refer to a temporary of the caller.
        d.window = [f] { return f; };
        grafico.RegistraGrafico(d);
        // Pixel positions depend on the graph that is open, so both corners are read before graph
        // 0 is opened in its place.
        EXPECT_EQ(grafico.ApriGrafico(1), 1);
        const std::pair angoli{g.MondoAPixel(-50, 0), g.MondoAPixel(50, 100)};
        grafico.ApriGrafico(0);
        return angoli;
    }
    // These are the same extents whose corners Angoli converts, -50..50 by 0..100 written as
    // centre and size; change both together.
    const FinestraVista estensione{0, 50, 100, 100};
    // Taken from the graph's own default, so that the calculation and the drawing agree on how
    // much of the pane the window fills.
    const double riempimento = suite::GraphDefinition{}.fill;
};

TEST_F(FuoriRiquadri, ExtentsMoveBesideTheBoxesTheyRunUnder) {
    // A title box at the top right, a properties box under it at the left:
    // centred, the 160-pixel square of the extents runs under both. The
    // largest free rectangle for a square is right of the properties box and
    // under the title, 120 x 180: the square fills 0.8 of 120 there, 96
    // pixels, centred on (140, 110).
    const std::vector<BoxPixel> riquadri{{120, 0, 200, 20}, {0, 22, 80, 120}};
    // The free rectangle is 80..200 by 20..200. A 96-pixel square centred on (140, 110) covers
    // 92..188 by 62..158, and pixel y grows downwards, so the lower corner has the larger y. At
    // 0.96 pixels per unit the window is about 166.7 units wide, centred near (-41.7, 60.4).
    const auto [basso, alto] = Angoli(FinestraFuoriRiquadri(estensione, 200, 200, 1, riempimento, riquadri));
    EXPECT_NEAR(basso.x, 92, 1e-9);
    EXPECT_NEAR(basso.y, 158, 1e-9);
    EXPECT_NEAR(alto.x, 188, 1e-9);
    EXPECT_NEAR(alto.y, 62, 1e-9);
}

TEST_F(FuoriRiquadri, ExtentsAlreadyClearOrNoRoomKeepTheWindow) {
    // Small boxes in the corners the centred square leaves free (20..180).
    EXPECT_EQ(FinestraFuoriRiquadri(estensione, 200, 200, 1, riempimento, {{0, 0, 19, 19}, {181, 0, 200, 15}}),
              estensione);
    // A box over the whole pane: nowhere to go.
    EXPECT_EQ(FinestraFuoriRiquadri(estensione, 200, 200, 1, riempimento, {{0, 0, 200, 200}}), estensione);
    // A pane not laid out yet.
    EXPECT_EQ(FinestraFuoriRiquadri(estensione, 0, 0, 1, riempimento, {{0, 0, 10, 10}}), estensione);
}

TEST(StoriaZoomInput, RingKeepsTenAndSuspendsUntilResumed) {
    StoriaZoomInput st;
    // One more window than the ring holds. Precedente returns the newest first and removes it, so
    // draining the ring yields 11 down to 2.
    for (int i = 1; i <= 11; ++i) st.RegistraFinestra(1, {double(i), 0, 1, 1}, true);
    std::vector<double> ripresi;
    FinestraVista f;
    while (st.Precedente(1, f)) ripresi.push_back(f.cx);
    EXPECT_EQ(ripresi, (std::vector<double>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));  // the 1st was overwritten
    EXPECT_FALSE(st.HaPrecedente(1));

    // The last argument says whether recording goes on afterwards. With false the first window is
    // filed and later ones are held back, so a continuous movement leaves a single entry, the
    // window it started from.
    st.RegistraFinestra(2, {1, 0, 1, 1}, false);  // filed, then suspended
    st.RegistraFinestra(2, {2, 0, 1, 1}, false);  // not filed
    EXPECT_FALSE(st.Registrando());
    // The call that resumes does not file its own window: 3 is lost and only 4, given once
    // recording is on again, joins 1.
    st.RegistraFinestra(2, {3, 0, 1, 1}, true);   // resumes only
    EXPECT_TRUE(st.Registrando());
    st.RegistraFinestra(2, {4, 0, 1, 1}, true);
    ripresi.clear();
    while (st.Precedente(2, f)) ripresi.push_back(f.cx);
    EXPECT_EQ(ripresi, (std::vector<double>{4, 1}));
    // Each view has its own history: what was filed for views 1 and 2 does not show up in view 3.
    EXPECT_FALSE(st.HaPrecedente(3));
}

// A clock that moves only when the animation waits or a repaint costs time, which makes the number
// of steps repeatable.
struct OrologioFinto {
    double ora = 1000;
    std::vector<double> ridisegni;  // times of the repaints
    double ritardo = 0;             // extra time a repaint takes
    // The returned functions keep a pointer to this object and a reference to `s`, so both must
    // outlive the animation. The time is noted before `ritardo` is added, so `ridisegni` holds the
    // start of each repaint; `rapido` may be null.
    OrologioZoom Orologio(StatoVisteInput& s, std::vector<bool>* rapido = nullptr) {
        return {[this] { return ora; }, [this](double ms) { ora += ms; },
                [this, &s, rapido] {
                    ridisegni.push_back(ora);
                    if (rapido) rapido->push_back(s.DisegnoRapido);
                    ora += ritardo;
                }};
    }
};

TEST(ZoomEstensioneAnimato, SixteenStepsLateOnesSkippedTheLastAlwaysDrawn) {
    StatoVisteInput s;
    s.Finestra[1] = {0, 0, 100, 100};
    const FinestraVista nuova{50, 20, 300, 200};
    OrologioFinto o;
    std::vector<bool> rapido;
    ZoomEstensioneAnimato(s, 1, nuova, o.Orologio(s, &rapido));
    EXPECT_EQ(s.Finestra[1], nuova);
    EXPECT_EQ(o.ridisegni.size(), 16u);
    // The steps in between are drawn in quick mode, but the flag must be cleared before the last
    // repaint, otherwise the view would be left showing the reduced drawing.
    EXPECT_TRUE(rapido.front());
    EXPECT_FALSE(rapido.back());
    EXPECT_FALSE(s.DisegnoRapido);

    // Repaints of 50 ms: every step after a repaint is late; the 16th is drawn anyway.
    s.Finestra[1] = {0, 0, 100, 100};
    OrologioFinto lento;
    lento.ritardo = 50;
    ZoomEstensioneAnimato(s, 1, nuova, lento.Orologio(s));
    // Skipping steps shortens the repaints, not the path: the window must still end exactly on the
    // target.
    EXPECT_LT(lento.ridisegni.size(), 16u);
    EXPECT_GE(lento.ridisegni.size(), 2u);
    EXPECT_EQ(s.Finestra[1], nuova);
}

TEST(ZoomEstensioneAnimato, ATargetWithinToleranceKeepsTheWindow) {
    StatoVisteInput s;
    const FinestraVista vecchia{0, 0, 100, 100};
    s.Finestra[1] = vecchia;
    // Diagonal of the target ~141.4: tolerance 0.1414 per step, 2.26 in all.
    OrologioFinto o;
    // Centre and size change by 2, 2, 1 and 1, at most 2 / 16 = 0.125 per step and so under the
    // tolerance. The window is not even moved to the target, and nothing is repainted.
    ZoomEstensioneAnimato(s, 1, {2, -2, 101, 99}, o.Orologio(s));
    EXPECT_EQ(s.Finestra[1], vecchia);
    EXPECT_FALSE(s.DisegnoRapido);
    EXPECT_TRUE(o.ridisegni.empty());
}

}  // namespace
}  // namespace kolv

namespace kolv {
namespace {

// CommutaOpzioneVista returns the view to repaint, and 0 for a name that is no option, such as
// "ZoomIn1". The digit ending a name is not that view: "Cavipretesi2" gives 1 and "Cavipostesi3"
// gives 2.
TEST(OpzioniVista, TogglesFlipTheirFlagsAndNameTheirView) {
    auto p = std::make_unique<ProgettoKOLV>();
    p->NPref = 2;
    // Two groups on beam 1 and one on beam 2 limit the toggle to flags [1][1], [1][2] and [2][1];
    // a flag beyond those counts keeps its value.
    p->NGruppiTrefoli[1] = 2, p->NGruppiTrefoli[2] = 1;
    auto& o = p->OpzioniVistaInput;
    o.Cavipretesi2[1][1] = true, o.Cavipretesi2[1][2] = false, o.Cavipretesi2[2][1] = true;
    o.Cavipretesi2[2][2] = true;  // group 2 of beam 2 does not exist
    EXPECT_EQ(CommutaOpzioneVista(*p, "Cavipretesi2"), 1);
    EXPECT_FALSE(o.Cavipretesi2[1][1]);
    EXPECT_TRUE(o.Cavipretesi2[1][2]);  // each flag inverted on its own
    EXPECT_FALSE(o.Cavipretesi2[2][1]);
    EXPECT_TRUE(o.Cavipretesi2[2][2]);
    EXPECT_FALSE(OpzioneVista(*p, "Cavipretesi2"));

    p->NCaviB = 0;
    const auto prima = o.Cavipostesi3;
    EXPECT_EQ(CommutaOpzioneVista(*p, "Cavipostesi3"), 2);  // nothing flips, view 2 repaints
    EXPECT_EQ(o.Cavipostesi3, prima);

    // Unlike the pretensioned flags, these are not inverted one by one: a mixed set comes out all
    // true, including [3], which was true already. It covers every slot up to MaxCaviB even though
    // NCaviB is 0.
    o.Cavipostesi2[1] = false, o.Cavipostesi2[3] = true;
    EXPECT_EQ(CommutaOpzioneVista(*p, "Cavipostesi2"), 1);
    for (std::size_t k = 1; k <= MaxCaviB; ++k) EXPECT_TRUE(o.Cavipostesi2[k]) << k;

    const bool griglia = o.Griglia2;
    EXPECT_EQ(CommutaOpzioneVista(*p, "Griglia2"), 2);
    EXPECT_EQ(o.Griglia2, !griglia);
    EXPECT_EQ(OpzioneVista(*p, "Griglia2"), !griglia);
    EXPECT_EQ(CommutaOpzioneVista(*p, "Reazioniappoggiprovvisori1"), 3);
    EXPECT_EQ(CommutaOpzioneVista(*p, "ZoomIn1"), 0);
}

TEST(OpzioniVista, PhaseShownSetsTheInstantAndTheBeam) {
    auto p = std::make_unique<ProgettoKOLV>();
    p->NPref = 2;
    // Beam 5 does not exist with NPref at 2, so showing a phase must bring it back to 2.
    p->PrefVisualizzato = 5;
    p->IstanteFase1Visualizzato = 3;
    p->IstanteFase2Visualizzato = 7;
    int istante = 0;
    // Each phase remembers its own instant, and the one belonging to the phase shown is copied
    // into `istante`: 3 for phase 1, 7 for phase 2.
    VisualizzaFase(*p, istante, 1);
    EXPECT_EQ(p->FaseVisualizzata, 1);
    EXPECT_EQ(istante, 3);
    EXPECT_EQ(p->PrefVisualizzato, 2);
    VisualizzaFase(*p, istante, 2);
    EXPECT_EQ(p->FaseVisualizzata, 2);
    EXPECT_EQ(istante, 7);
}

}  // namespace
}  // namespace kolv

namespace kolv {
namespace {

// The codes are 0 idle, 1 armed, 2 first corner taken; a pan on top adds 4, giving 4, 5 and 6.
// Giving the command again cancels from 1 or 2, but under a pan it changes nothing, so the state
// stays at 5.
TEST(ZoomPan, ZoomWindowArmsAndCancels) {
    StatoVisteInput s;
    EffettiZoomPan e = ComandoZoomWindow(s, 2);
    EXPECT_EQ(s.StatoZoomPan[2].Code(), 1);
    EXPECT_TRUE(e.SalvaCursorePopup);
    EXPECT_TRUE(e.TogliPopup);
    EXPECT_EQ(e.Cursore, CursoreVista::Croce);
    EXPECT_EQ(e.StatoBottoneZoomWindow, ButtonState::Latched);

    PremiZoomPan(s, 2, BottoneVista::Sinistro, false, {0, 0});  // first corner taken
    e = ComandoZoomWindow(s, 2);
    EXPECT_EQ(s.StatoZoomPan[2].Code(), 0);
    EXPECT_TRUE(e.CancellaElastico);
    EXPECT_TRUE(e.RipristinaPopup);
    EXPECT_EQ(e.Cursore, CursoreVista::Salvato);
    EXPECT_EQ(e.StatoBottoneZoomWindow, ButtonState::Normal);

    ComandoZoomWindow(s, 2);
    ComandoPan(s, 2);  // panning over an armed zoom window: nothing
    e = ComandoZoomWindow(s, 2);
    EXPECT_EQ(s.StatoZoomPan[2].Code(), 5);
    EXPECT_EQ(e.Cursore, CursoreVista::Invariato);
}

TEST(ZoomPan, PanOverAnArmedZoomWindowKeepsTheMenusAndReturnsToIt) {
    StatoVisteInput s;
    ComandoZoomWindow(s, 1);
    EffettiZoomPan e = ComandoPan(s, 1);
    EXPECT_EQ(s.StatoZoomPan[1].Code(), 5);
    EXPECT_EQ(e.AbilitaMenu, EnableChange::Unchanged);  // menus stay enabled
    // Saving again here would replace the view's original cursor with the cross of the zoom
    // window, and cancelling later would restore the wrong one.
    EXPECT_FALSE(e.SalvaCursorePopup);  // the cursor saved by the zoom window stays
    EXPECT_EQ(e.Cursore, CursoreVista::Mano);
    EXPECT_EQ(e.VoceZoomWindow, EnableChange::Disable);
    EXPECT_EQ(e.StatoBottoneZoomWindow, ButtonState::Disabled);
    EXPECT_FALSE(s.DisegnoRapido);
    e = ComandoPan(s, 1);
    EXPECT_EQ(s.StatoZoomPan[1].Code(), 1);
    EXPECT_EQ(e.Cursore, CursoreVista::Croce);
    EXPECT_EQ(e.StatoBottoneZoomWindow, ButtonState::Latched);
    EXPECT_EQ(e.VoceZoomWindow, EnableChange::Enable);

    StatoVisteInput t;
    e = ComandoPan(t, 3);
    EXPECT_EQ(t.StatoZoomPan[3].Code(), 4);
    EXPECT_EQ(e.AbilitaMenu, EnableChange::Disable);
    EXPECT_TRUE(e.SalvaCursorePopup);
    // A pan on its own switches to quick drawing, whereas one over a zoom window does not. Ending
    // it clears the flag and asks for a repaint, which replaces the reduced drawing with the full
    // one.
    EXPECT_TRUE(t.DisegnoRapido);
    e = ComandoPan(t, 3);
    EXPECT_EQ(t.StatoZoomPan[3].Code(), 0);
    EXPECT_EQ(e.AbilitaMenu, EnableChange::Enable);
    EXPECT_TRUE(e.RipristinaPopup);
    EXPECT_EQ(e.Cursore, CursoreVista::Salvato);
    EXPECT_FALSE(t.DisegnoRapido);
    EXPECT_TRUE(e.Ridisegna);
}


// A view's zoom window and pan brought to a state the way a user gets there:
// the commands and a left press for the first corner at A.
const suite::PointD A{10, 20};

// The order matters: under a pan the zoom window command does nothing and a left press takes no
// corner, so the pan has to come last. The check at the end stops a wrong starting state from
// passing unnoticed into the tests.
StatoVisteInput ViaMouse(int v, suite::ZoomPanState stato) {
    using S = suite::ZoomPanState;
    StatoVisteInput s;
    s.Finestra[static_cast<std::size_t>(v)] = {0, 0, 100, 100};
    const bool finestra = stato != S::Idle && stato != S::Pan;
    const bool angolo = stato == S::WindowDragged || stato == S::PanOverDragged;
    const bool pan = stato == S::Pan || stato == S::PanOverArmed || stato == S::PanOverDragged;
    if (finestra) ComandoZoomWindow(s, v);
    if (angolo) PremiZoomPan(s, v, BottoneVista::Sinistro, false, A);
    if (pan) ComandoPan(s, v);
    EXPECT_EQ(s.StatoZoomPan[static_cast<std::size_t>(v)].State(), stato);
    return s;
}

TEST(ZoomPan, PressesByViewButtonAndState) {
    using S = suite::ZoomPanState;
    using B = BottoneVista;
    using K = CursoreVista;
    // One press and its expected outcome. `gestito` false leaves the press to the active tool,
    // `presa` means the press grabbed the drawing for dragging, and `cosa` labels a failure.
    struct Caso {
        const char* cosa;
        S da;
        int vista;
        B bottone;
        bool ctrl;
        int codice;  // the view's code after the press
        bool gestito, presa, bip;
        K cursore;
    };
    // View 1 is the longitudinal view, 2 the cross-section and 3 the plan. Only the cross-section
    // also pans with Ctrl+left and grabs with left or right once a pan is on; the others need the
    // middle button, which ends a pan already on instead of grabbing.
    const Caso casi[] = {
        {"a left press belongs to the tool", S::Idle, 1, B::Sinistro, false, 0, false, false, false, K::Invariato},
        {"the middle button starts the pan and grabs", S::Idle, 1, B::Centrale, false, 4, true, true, false, K::Mano},
        {"so it does in the plan view", S::Idle, 3, B::Centrale, false, 4, true, true, false, K::Mano},
        {"Ctrl+left pans the cross-section view", S::Idle, 2, B::Sinistro, true, 4, true, true, false, K::Mano},
        {"Ctrl+left is the tool's in the longitudinal view", S::Idle, 1, B::Sinistro, true, 0, false, false, false, K::Invariato},
        {"first corner", S::WindowArmed, 1, B::Sinistro, false, 2, true, false, false, K::Invariato},
        {"Ctrl+left takes a corner too", S::WindowArmed, 2, B::Sinistro, true, 2, true, false, false, K::Invariato},
        {"right before the first corner beeps", S::WindowArmed, 1, B::Destro, false, 1, true, false, true, K::Invariato},
        {"middle before the first corner beeps", S::WindowArmed, 1, B::Centrale, false, 1, true, false, true, K::Invariato},
        {"second corner zooms and ends", S::WindowDragged, 1, B::Sinistro, false, 0, true, false, false, K::Salvato},
        {"right drops the first corner", S::WindowDragged, 3, B::Destro, false, 1, true, false, false, K::Invariato},
        {"middle after the first corner beeps", S::WindowDragged, 1, B::Centrale, false, 2, true, false, true, K::Invariato},
        {"the middle button ends a pan that is on", S::Pan, 1, B::Centrale, false, 0, true, false, false, K::Salvato},
        {"so does Ctrl+left in the cross-section view", S::Pan, 2, B::Sinistro, true, 0, true, false, false, K::Salvato},
        {"the cross-section view grabs with the left button", S::Pan, 2, B::Sinistro, false, 4, true, true, false, K::Invariato},
        {"and with the right one", S::Pan, 2, B::Destro, false, 4, true, true, false, K::Invariato},
        {"the longitudinal view only with the middle one", S::Pan, 1, B::Sinistro, false, 4, true, false, false, K::Invariato},
        {"nor the plan view with the right one", S::Pan, 3, B::Destro, false, 4, true, false, false, K::Invariato},
        {"under a pan a left press takes no corner", S::PanOverArmed, 1, B::Sinistro, false, 5, true, false, false, K::Invariato},
        {"the middle button goes back to the zoom window", S::PanOverArmed, 1, B::Centrale, false, 1, true, false, false, K::Croce},
        {"under a pan the second corner does not zoom", S::PanOverDragged, 1, B::Sinistro, false, 6, true, false, false, K::Invariato},
        {"the cross-section view grabs over a zoom window", S::PanOverDragged, 2, B::Sinistro, false, 6, true, true, false, K::Invariato},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        StatoVisteInput s = ViaMouse(c.vista, c.da);
        const FinestraVista prima = s.Finestra[static_cast<std::size_t>(c.vista)];
        // The press point differs from A, so an anchor equal to it can only come from this press.
        const EffettiZoomPan e = PremiZoomPan(s, c.vista, c.bottone, c.ctrl, {7, -3});
        EXPECT_EQ(s.StatoZoomPan[static_cast<std::size_t>(c.vista)].Code(), c.codice);
        EXPECT_EQ(e.Gestito, c.gestito);
        EXPECT_EQ(e.Presa, c.presa);
        EXPECT_EQ(e.Bip, c.bip);
        EXPECT_EQ(e.Cursore, c.cursore);
        // Only the second corner of a zoom window with no pan on top zooms.
        const bool zoom = c.da == S::WindowDragged && c.bottone == B::Sinistro;
        EXPECT_EQ(e.ZoomEseguito, zoom);
        EXPECT_EQ(s.Finestra[static_cast<std::size_t>(c.vista)] == prima, !zoom);
        // The grab takes the press point; no other press moves the anchor.
        EXPECT_EQ(s.StatoZoomPan[static_cast<std::size_t>(c.vista)].PanAnchor() == (suite::PointD{7, -3}), c.presa);
    }
}

TEST(ZoomPan, TheSecondCornerFramesTheRectangleAndFilesTheOldWindow) {
    StatoVisteInput s = ViaMouse(1, suite::ZoomPanState::WindowDragged);
    const FinestraVista vecchia = s.Finestra[1];
    const EffettiZoomPan e = PremiZoomPan(s, 1, BottoneVista::Sinistro, false, {40, -5});
    // A (10, 20) and (40, -5): 30 wide, 25 high, centred at (25, 7.5).
    EXPECT_DOUBLE_EQ(s.Finestra[1].width, 30);
    EXPECT_DOUBLE_EQ(s.Finestra[1].height, 25);
    EXPECT_DOUBLE_EQ(s.Finestra[1].cx, 25);
    EXPECT_DOUBLE_EQ(s.Finestra[1].cy, 7.5);
    // The band goes with the repaint that gives the view back.
    EXPECT_TRUE(e.CancellaElastico);
    EXPECT_FALSE(e.ElasticoVia);
    EXPECT_TRUE(e.RipristinaPopup);
    EXPECT_EQ(e.StatoBottoneZoomWindow, ButtonState::Normal);
    FinestraVista precedente;
    // The zoom files the old window without suspending the history, so the next change is recorded
    // too.
    ASSERT_TRUE(s.Storia.Precedente(1, precedente));
    EXPECT_EQ(precedente, vecchia);
    EXPECT_TRUE(s.Storia.Registrando());
}

TEST(ZoomPan, TheBandFollowsTheMouseInXorAndTheRightButtonTakesItOff) {
    using Rettangolo = std::array<suite::PointD, 2>;
    StatoVisteInput s = ViaMouse(2, suite::ZoomPanState::WindowArmed);
    EffettiZoomPan e = PremiZoomPan(s, 2, BottoneVista::Sinistro, false, A);
    EXPECT_FALSE(e.ElasticoVia);
    // The first corner already draws an empty band from A to A, which gives the first move
    // something to take off.
    EXPECT_EQ(e.ElasticoNuovo, (Rettangolo{A, A}));
    e = MuoviZoomPan(s, 2, {15, 25}, false);
    EXPECT_TRUE(e.Gestito);
    // In XOR a band disappears when the same rectangle is drawn again, so the one to remove must
    // match the last one drawn exactly; any difference would leave traces on the view.
    EXPECT_EQ(e.ElasticoVia, (Rettangolo{A, A}));
    EXPECT_EQ(e.ElasticoNuovo, (Rettangolo{A, {15, 25}}));
    e = MuoviZoomPan(s, 2, {30, 5}, false);
    EXPECT_EQ(e.ElasticoVia, (Rettangolo{A, {15, 25}}));
    EXPECT_EQ(e.ElasticoNuovo, (Rettangolo{A, {30, 5}}));
    e = PremiZoomPan(s, 2, BottoneVista::Destro, false, {31, 6});
    // The band removed is the one drawn at (30, 5), not one reaching to the press at (31, 6),
    // which was never drawn.
    EXPECT_EQ(e.ElasticoVia, (Rettangolo{A, {30, 5}}));
    EXPECT_FALSE(e.ElasticoNuovo);
    EXPECT_FALSE(e.CancellaElastico);
}

TEST(ZoomPan, MovesWhileArmedOrIdleBelongToTheTool) {
    StatoVisteInput s;
    EXPECT_FALSE(MuoviZoomPan(s, 1, {1, 1}, false).Gestito);
    ComandoZoomWindow(s, 1);
    const EffettiZoomPan e = MuoviZoomPan(s, 1, {1, 1}, false);
    EXPECT_FALSE(e.Gestito);
    EXPECT_FALSE(e.ElasticoNuovo);
    EXPECT_EQ(s.StatoZoomPan[1].Code(), 1);
}

TEST(ZoomPan, APanDragKeepsTheGrabbedPointUnderTheMouseAndFilesOneWindow) {
    StatoVisteInput s;
    s.Finestra[3] = {0, 0, 100, 100};
    const FinestraVista vecchia = s.Finestra[3];
    PremiZoomPan(s, 3, BottoneVista::Centrale, false, {5, 5});
    // Without the drag button held the view stays.
    EffettiZoomPan e = MuoviZoomPan(s, 3, {8, 1}, false);
    EXPECT_TRUE(e.Gestito);
    EXPECT_FALSE(e.Ridisegna);
    EXPECT_EQ(s.Finestra[3], vecchia);
    // The world point under the mouse moves with the window's centre: the
    // centre shifts by the grabbed point minus the mouse.
    e = MuoviZoomPan(s, 3, {8, 1}, true);
    EXPECT_TRUE(e.Ridisegna);
    EXPECT_DOUBLE_EQ(s.Finestra[3].cx, 0 + 5 - 8);
    EXPECT_DOUBLE_EQ(s.Finestra[3].cy, 0 + 5 - 1);
    EXPECT_DOUBLE_EQ(s.Finestra[3].width, 100);
    MuoviZoomPan(s, 3, {9, 0}, true);
    // The mouse position is read in the window as already moved, so each shift adds to the current
    // centre while the grabbed point stays (5, 5): -3 + 5 - 9 = -7.
    EXPECT_DOUBLE_EQ(s.Finestra[3].cx, -3 + 5 - 9);
    // The drag filed the window it started from, once.
    FinestraVista precedente;
    ASSERT_TRUE(s.Storia.Precedente(3, precedente));
    EXPECT_EQ(precedente, vecchia);
    EXPECT_FALSE(s.Storia.HaPrecedente(3));
    // Releasing the button ends the pan. A second release finds the view idle and is left to the
    // tool.
    EXPECT_TRUE(RilasciaZoomPan(s, 3).Gestito);
    EXPECT_EQ(s.StatoZoomPan[3].Code(), 0);
    EXPECT_FALSE(RilasciaZoomPan(s, 3).Gestito);
}

TEST(ZoomPan, APanOverAZoomWindowMovesTheViewAndLeavesTheBand) {
    StatoVisteInput s = ViaMouse(2, suite::ZoomPanState::PanOverDragged);
    // ViaMouse turns the pan on by command, which grabs nothing; this press sets the anchor the
    // move is measured from, 0 + 5 - 6 = -1.
    PremiZoomPan(s, 2, BottoneVista::Sinistro, false, {5, 5});
    const EffettiZoomPan e = MuoviZoomPan(s, 2, {6, 5}, true);
    EXPECT_FALSE(e.ElasticoVia);
    EXPECT_FALSE(e.ElasticoNuovo);
    EXPECT_DOUBLE_EQ(s.Finestra[2].cx, -1);
    const EffettiZoomPan r = RilasciaZoomPan(s, 2);
    // Ending the pan uncovers the zoom window as it was, with its first corner still taken and its
    // band still shown, so the cross returns instead of the saved cursor.
    EXPECT_EQ(s.StatoZoomPan[2].Code(), 2);
    EXPECT_EQ(r.Cursore, CursoreVista::Croce);
    EXPECT_TRUE(s.StatoZoomPan[2].IsBandShown());
}

TEST(ZoomPan, EscEndsThePanFirstThenTheZoomWindow) {
    StatoVisteInput s = ViaMouse(1, suite::ZoomPanState::PanOverDragged);
    // Each Esc removes one layer: 6 goes to 2 with the first corner kept, then 2 goes to 0 and the
    // band is cleared. A third finds nothing to end and is reported as not handled.
    EffettiZoomPan e = EscZoomPan(s, 1);
    EXPECT_TRUE(e.Gestito);
    EXPECT_EQ(s.StatoZoomPan[1].Code(), 2);
    e = EscZoomPan(s, 1);
    EXPECT_TRUE(e.Gestito);
    EXPECT_TRUE(e.CancellaElastico);
    EXPECT_EQ(s.StatoZoomPan[1].Code(), 0);
    EXPECT_FALSE(EscZoomPan(s, 1).Gestito);
}

}  // namespace
}  // namespace kolv
