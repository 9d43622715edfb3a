// The mouse on the slab input drawing without a window: what a press, a move,
// a release and Esc do in each interaction mode, the box docking, the vertex
// snap, the read-out and the loads' move.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/wolb/input/BancoInput.h"
#include "wolb/input/MouseInput.h"
#include "wolb/input/SceltaInput.h"

namespace wolb {
namespace {

using suite::PointD;

/// The input drawing with one zone of 800 x 600 and the conditions' legend
/// drawn at [600, 700] x [100, 153] pixels.
struct BancoMouse : test::BancoInput {
    // The drag state carried from one mouse call to the next: a press writes the base point or the
    // window's corner here, and the moves and the release read it.
    InputDrag d;
    Riquadro legenda{600, 100, 700, 153};

    BancoMouse() {
        // The count goes up first because zones are numbered from 1.
        TZONE& z = p.Zone[++p.NumZone];
        const Punto2 angoli[] = {{0, 0}, {0, 600}, {800, 600}, {800, 0}};
        z.NumVertici = 4;
        // Vertices are numbered from 1 and the array of corners from 0, hence k - 1.
        for (int k = 1; k <= z.NumVertici; ++k) z.Vertici[k] = angoli[k - 1];
    }
    // The context points at this bench's drawing and views, so it must not outlive the bench. Ctrl
    // is left at its default.
    PressContext Pressione(PressButton b, PointD pixel) const {
        PressContext c;
        c.Button = b;
        c.Pixel = pixel;
        c.ViewfinderSize = 20;
        // Worked out from the project as it stands at this call. A test that changes the input
        // mode or a box's visibility afterwards must fill Boxes again.
        c.Boxes = OnScreenBoxes(p, legenda, {});
        c.Piastra = &piastra;
        c.Viste = &viste;
        return c;
    }
    MoveContext Movimento(PointD pixel) const {
        MoveContext c;
        c.Pixel = pixel;
        c.ViewfinderSize = 20;
        c.Boxes = OnScreenBoxes(p, legenda, {});
        // A paint box of 900 x 700, whose last pixel column and row are 899 and 699, the corner
        // the box drags below dock to.
        c.Width = 900;
        c.Height = 700;
        return c;
    }
    /// One more selected generic distributed load, a 100 square at (x, y).
    void CaricoSelezionato(double x, double y) {
        // The new number is one past the count, and Distribuito raises the count to it. The next
        // line can therefore select the load just made by reading the count again.
        Distribuito(p.CarichiDistribuiti.Num + 1, 1, 0, x, y, 100);
        CommutaSelezione(modi, SelCarichiDistribuiti, p.CarichiDistribuiti.Num);
    }
};

// A step of 0 leaves the value as it is. With a step of 10 it goes to the nearest multiple, up or
// down: 14.9 gives 10 and 26 gives 30. The two decimals are written even when they are zeros.
TEST(LetturaCoordinate, SnapsToTheStepWithTheLengthDecimals) {
    EXPECT_EQ(LetturaCoordinate(14.9, -3.25, 0, 2), (std::pair<std::string, std::string>{"x=14.90", "y=-3.25"}));
    EXPECT_EQ(LetturaCoordinate(14.9, 26, 10, 2).first, "x=10.00");
    EXPECT_EQ(LetturaCoordinate(14.9, 26, 10, 2).second, "y=30.00");
}

// Reach is tested on dx and dy separately, each strictly less than half the viewfinder, and among
// the vertices in reach the nearest wins. With a viewfinder of 20, (797, 4) reaches both corners:
// it is (3, 4) from (800, 0) and (7, 6) from (790, 10), so it goes to the first.
TEST(AgganciaVerticeZona, NearestVertexWithinHalfTheViewfinderUnlessCtrlAlone) {
    BancoMouse b;
    // A second zone whose corner (790, 10) lies close to the first zone's (800, 0).
    TZONE& z = b.p.Zone[++b.p.NumZone];
    z.NumVertici = 3;
    z.Vertici[1] = {790, 10};
    z.Vertici[2] = {790, 300};
    z.Vertici[3] = {500, 10};
    struct Caso {
        const char* nome;
        PointD q;
        double mirino;
        bool soloCtrl;
        PointD atteso;
    };
    // The edge cases use a viewfinder of 40, where half is 20 and a distance of exactly 20 is
    // already out. From (781, 1) both corners are in reach, at squared distances of 362 and 162,
    // so (790, 10) is taken. A size of 0 puts even a point half a unit away out of reach.
    const Caso casi[] = {
        {"the only vertex in reach", {803, -4}, 20, false, {800, 0}},
        {"the nearer of two in reach", {797, 4}, 20, false, {800, 0}},
        {"the nearer of two, the other way", {792, 7}, 20, false, {790, 10}},
        {"Ctrl alone keeps the point", {797, 4}, 20, true, {797, 4}},
        {"dx at half the size is out of reach", {820, 0}, 40, false, {820, 0}},
        {"dy at half the size is out of reach", {800, 620}, 40, false, {800, 620}},
        {"just inside half the size", {781, 1}, 40, false, {790, 10}},
        {"no viewfinder, no snap", {800.5, 0.5}, 0, false, {800.5, 0.5}},
        {"far from every vertex", {400, 300}, 20, false, {400, 300}},
    };
    for (const Caso& c : casi) {
        // Called afresh for each case on a project that doesn't change, so the order of the cases
        // is of no account.
        const PointD r = AgganciaVerticeZona(b.p, c.mirino, c.soloCtrl, c.q);
        EXPECT_EQ(r, c.atteso) << c.nome << ": " << r.x << ", " << r.y;
    }
}

// Each corner of the moved box is measured against the same corner of the paint box, and it docks
// when the squared distance is under 400, that is under 20 pixels. The result holds the rectangle
// and a code: 0 free, 1 top-left, 2 bottom-left, 3 top-right, 4 bottom-right.
TEST(DockBox, SnapsOntoTheCornerItComesNearOrStaysFree) {
    // A 100 x 50 box at (300, 200) on a 900 x 700 paint box, whose last
    // pixel column and row are 899 and 699.
    const Riquadro r{300, 200, 400, 250};
    struct Caso {
        const char* nome;
        int dx, dy;
        DockedBox atteso;
    };
    // A docked box keeps its size and touches the last pixel: 899 - 100 = 799 on the left and 699
    // - 50 = 649 at the top. The distance has no sign, so a corner dragged past the edge docks as
    // well.
    const Caso casi[] = {
        {"middle: free, moved by the drag", 50, -20, {{350, 180, 450, 230}, 0}},
        {"top-left within reach", -290, -188, {{0, 0, 100, 50}, 1}},          // corner at (10, 12): 244 < 400
        {"top-left just out of reach", -284, -188, {{16, 12, 116, 62}, 0}},    // (16, 12): 400
        {"bottom-left", -295, 440, {{0, 649, 100, 699}, 2}},                   // (5, 690) vs (0, 699): 106
        {"top-right", 490, -195, {{799, 0, 899, 50}, 3}},                      // (890, 5) vs (899, 0): 106
        {"bottom-right", 497, 447, {{799, 649, 899, 699}, 4}},                 // (897, 697): 8
        {"past the corner, still within reach", 510, 455, {{799, 649, 899, 699}, 4}},  // (910, 705): 157
    };
    for (const Caso& c : casi) EXPECT_EQ(DockBox(r, c.dx, c.dy, 900, 700), c.atteso) << c.nome;

    // A box as tall as the paint box is near its top-left and bottom-left
    // corners at once: the later code wins.
    const Riquadro alto{0, 0, 100, 699};
    // Moved by (3, 2), its top-left corner is at (3, 2) and its bottom-left at (3, 701), both at a
    // squared distance of 13. The tie shows that the order of the tests decides, not the distance.
    EXPECT_EQ(DockBox(alto, 3, 2, 900, 700), (DockedBox{{0, 0, 100, 699}, 2}));
}

// The window is its centre followed by its width and height. A positive delta divides both sizes
// by the factor and moves the centre so that the point stays under the mouse.
TEST(ZoomRotella, ShrinksTheWindowAboutThePointWhichStaysPut) {
    struct Caso {
        int delta;
        double f;   // 1.1^(delta / 360)
    };
    // 1.1^(1/3) = 1.0322801..., its cube is 1.1.
    const Caso casi[] = {{360, 1.1}, {-360, 1 / 1.1}, {120, 1.0322801154563672}, {0, 1}};
    for (const Caso& c : casi) {
        // A new window for each case, so that the zooms don't add up.
        FinestraGrafica w{100, 50, 400, 300};
        const PointD punto{180, -10};
        // For delta 360 the width becomes 363.64. The point was 80 / 400 = 0.2 of the width right
        // of the centre, so the new centre is at 180 - 0.2 x 363.64 = 107.27.
        ZoomRotella(w, punto, c.delta);
        EXPECT_NEAR(w[2], 400 / c.f, 1e-9) << c.delta;
        EXPECT_NEAR(w[3], 300 / c.f, 1e-9) << c.delta;
        // The point keeps its place relative to the window: (p - centre) / size unchanged.
        EXPECT_NEAR((punto.x - w[0]) / w[2], (180.0 - 100) / 400, 1e-12) << c.delta;
        EXPECT_NEAR((punto.y - w[1]) / w[3], (-10.0 - 50) / 300, 1e-12) << c.delta;
    }
}

TEST(OnScreenBoxes, TheSlabShowsItsLegendTheModelItsTwoSwitchedBoxes) {
    BancoMouse b;
    const RiquadriVista modello{Riquadro{20, 20, 120, 73}, Riquadro{20, 80, 120, 133}};
    // In slab mode the first place stays empty and the legend takes the second. The model's
    // rectangles are passed in but not used.
    EXPECT_EQ(OnScreenBoxes(b.p, b.legenda, modello),
              (std::array<OnScreenBox, 2>{OnScreenBox{}, OnScreenBox{b.legenda, true}}));
    // A legend not drawn has no width and takes no click.
    EXPECT_FALSE(OnScreenBoxes(b.p, Riquadro{}, modello)[1].Shown);
    b.p.ParametriCreazione.InputDaPiastra = false;
    // The switches of the model's two boxes are at 1 and 2, their places in the result at 0 and 1.
    // A box switched off keeps its rectangle and is only marked as not shown.
    b.p.StatoSelezione.Viste[0][1].Visibile = false;
    b.p.StatoSelezione.Viste[0][2].Visibile = true;
    EXPECT_EQ(OnScreenBoxes(b.p, b.legenda, modello),
              (std::array<OnScreenBox, 2>{OnScreenBox{modello[0], false}, OnScreenBox{modello[1], true}}));
}

// Starts from a default outcome and sets just what a case expects. As whole outcomes are compared,
// an effect that wasn't asked for fails the test too.
PressOutcome Atteso(std::function<void(PressOutcome&)> imposta) {
    PressOutcome r;
    imposta(r);
    return r;
}

TEST(MousePress, EachModeAnswersEachButton) {
    using B = PressButton;
    struct Caso {
        const char* nome;
        InputMode modo;
        B tasto;
        PointD pixel;
        // Runs after the context is built, so a case can change both the bench and the context
        // before the press.
        std::function<void(BancoMouse&, PressContext&)> prepara;
        PressOutcome atteso;
        // Looks at what the outcome doesn't tell: the drag state, the selection and the project
        // after the press.
        std::function<void(const BancoMouse&)> verifica;
    };
    const auto niente = [](BancoMouse&, PressContext&) {};
    const auto nessunaVerifica = [](const BancoMouse&) {};
    // The pointer in the drawing's units, kept apart from the pixel of the press. Boxes and labels
    // are picked by pixel, while windows and moves take their points from the pointer.
    const PointD puntatore{35, -5};
    const Caso casi[] = {
        // The legend [600, 700] x [100, 153]: a 10-pixel title strip, then two
        // entries of (153 - 100 - 13) / 2 = 20 pixels each.
        {"normal, left on the title strip starts the box drag", InputMode::Normal, B::Left, {650, 105}, niente,
         Atteso([](PressOutcome& r) { r.NewMode = InputMode::DragBox; }),
         [](const BancoMouse& b) {
             // The legend has index 1, and -1 means that no box is being dragged. The press point
             // is kept because the moves measure the drag from it.
             EXPECT_EQ(b.d.Box, 1);
             EXPECT_EQ(b.d.PressX, 650);
             EXPECT_EQ(b.d.PressY, 105);
             EXPECT_FALSE(b.d.OutlineShown);
         }},
        {"normal, left on the second entry toggles its condition", InputMode::Normal, B::Left, {650, 140}, niente,
         Atteso([](PressOutcome& r) { r.Repaint = true; }),
         [](const BancoMouse& b) {
             // The title strip ends at 110 and the first entry at 130, so y = 140 falls on the
             // second. Its condition goes off and the first stays on.
             EXPECT_TRUE(b.p.CondizioniVisibili[0][1]);
             EXPECT_FALSE(b.p.CondizioniVisibili[0][2]);
         }},
        {"normal, left on the first entry", InputMode::Normal, B::Left, {650, 129}, niente,
         Atteso([](PressOutcome& r) { r.Repaint = true; }),
         [](const BancoMouse& b) { EXPECT_FALSE(b.p.CondizioniVisibili[0][1]); }},
        {"normal, left on the box's edge does nothing", InputMode::Normal, B::Left, {600, 140}, niente, {},
         [](const BancoMouse& b) { EXPECT_TRUE(b.p.CondizioniVisibili[0][2]); }},
        {"normal, right on the box does nothing", InputMode::Normal, B::Right, {650, 105}, niente, {},
         [](const BancoMouse& b) { EXPECT_EQ(b.d.Box, -1); }},
        {"normal, a box without entries", InputMode::Normal, B::Left, {650, 140},
         [](BancoMouse& b, PressContext&) { b.p.NumCondizioni = 0; }, {}, nessunaVerifica},
        {"model, left on the first structural element", InputMode::Normal, B::Left, {50, 35},
         [](BancoMouse& b, PressContext& c) {
             b.p.ParametriCreazione.InputDaPiastra = false;
             b.p.StatoSelezione.Viste[0][1].Visibile = true;
             b.p.ElementiStrutturali.Num = 2;
             b.p.ElementiStrutturali.Visibili[0][1] = true;
             // The context was built while the project was still in slab mode, so its boxes are
             // worked out again. The press at y = 35 is 15 below the top of the box, past the 10
             // of the title and inside the first entry.
             c.Boxes = OnScreenBoxes(b.p, b.legenda, {Riquadro{20, 20, 120, 73}});
         },
         Atteso([](PressOutcome& r) { r.Repaint = true; }),
         [](const BancoMouse& b) {
             EXPECT_FALSE(b.p.ElementiStrutturali.Visibili[0][1]);
             EXPECT_TRUE(b.p.CondizioniVisibili[0][1]);
         }},
        {"labels, left on a label toggles it", InputMode::SelectLabels, B::Left, {50, 50}, niente,
         Atteso([](PressOutcome& r) { r.Redraw = {{SelEtichetteZone, 1}}; }),
         [](const BancoMouse& b) {
             // Stops the case here when nothing was selected, since the next line reads entry 1,
             // the first of the list.
             ASSERT_EQ(b.modi.NumSelezionati, 1);
             EXPECT_EQ(b.modi.Selezionati[1], (VoceSelezionata{SelEtichetteZone, 1}));
         }},
        {"labels, left on a selected label takes it out", InputMode::SelectLabels, B::Left, {50, 50},
         [](BancoMouse& b, PressContext&) { CommutaSelezione(b.modi, SelEtichetteZone, 1); },
         Atteso([](PressOutcome& r) { r.Redraw = {{SelEtichetteZone, 1}}; }),
         [](const BancoMouse& b) { EXPECT_EQ(b.modi.NumSelezionati, 0); }},
        {"labels, left on empty space starts a window", InputMode::SelectLabels, B::Left, {200, 200},
         [&](BancoMouse& b, PressContext&) { b.d.Pointer = puntatore; },
         Atteso([](PressOutcome& r) { r.NewMode = InputMode::LabelWindow; }),
         [&](const BancoMouse& b) {
             // Both corners start at the pointer, not at the pixel (200, 200), so the band is
             // empty until the first move.
             EXPECT_EQ(b.d.WindowCorner, puntatore);
             EXPECT_EQ(b.d.WindowLast, puntatore);
             EXPECT_EQ(b.modi.NumSelezionati, 0);
         }},
        {"labels, right leaves the menu to the window", InputMode::SelectLabels, B::Right, {50, 50}, niente, {},
         [](const BancoMouse& b) { EXPECT_EQ(b.modi.NumSelezionati, 0); }},
        {"loads, left on empty space starts a window", InputMode::SelectLoads, B::Left, {50, 50}, niente,
         Atteso([](PressOutcome& r) { r.NewMode = InputMode::LoadWindow; }), nessunaVerifica},
        {"label window, left round the label selects it", InputMode::LabelWindow, B::Left, {70, 70},
         [](BancoMouse& b, PressContext&) {
             // The window's corners are kept in view coordinates. Pixels 30 to 70 are converted
             // here to lie round the label's outline, which runs from 40 to 60.
             b.d.WindowCorner = b.viste.SchermoAVista(0, 30, 30);
             b.d.WindowLast = b.d.Pointer = b.viste.SchermoAVista(0, 70, 70);
         },
         Atteso([](PressOutcome& r) {
             r.NewMode = InputMode::SelectLabels;
             r.Redraw = {{SelEtichetteZone, 1}};
         }),
         [](const BancoMouse& b) { EXPECT_EQ(b.modi.NumSelezionati, 1); }},
        {"label window, left round nothing", InputMode::LabelWindow, B::Left, {170, 170},
         [](BancoMouse& b, PressContext&) {
             // Pixels 130 to 170 leave the outline at 40 to 60 wholly outside, so the window ends
             // with nothing selected or redrawn.
             b.d.WindowCorner = b.viste.SchermoAVista(0, 130, 130);
             b.d.WindowLast = b.d.Pointer = b.viste.SchermoAVista(0, 170, 170);
         },
         Atteso([](PressOutcome& r) { r.NewMode = InputMode::SelectLabels; }),
         [](const BancoMouse& b) { EXPECT_EQ(b.modi.NumSelezionati, 0); }},
        {"label window, right ends it selecting nothing", InputMode::LabelWindow, B::Right, {70, 70},
         [](BancoMouse& b, PressContext&) {
             // The window does enclose the label, so the empty selection comes from the right
             // button and not from a miss.
             b.d.WindowCorner = b.viste.SchermoAVista(0, 30, 30);
             b.d.Pointer = b.viste.SchermoAVista(0, 70, 70);
             // Set apart from the pointer to show which corner the erasing uses: the last one
             // drawn, not where the pointer is now.
             b.d.WindowLast = {1, 2};
         },
         Atteso([](PressOutcome& r) { r.NewMode = InputMode::SelectLabels; }),
         [](const BancoMouse& b) { EXPECT_EQ(b.modi.NumSelezionati, 0); }},
        {"load window, any button goes back to the loads", InputMode::LoadWindow, B::Other, {70, 70}, niente,
         Atteso([](PressOutcome& r) { r.NewMode = InputMode::SelectLoads; }), nessunaVerifica},
        {"label move, left adds the drag to the labels", InputMode::MoveLabels, B::Left, {0, 0},
         [&](BancoMouse& b, PressContext&) {
             // The drag is pointer minus base, (35 - 10, -5 - 20) = (25, -25), and it is added to
             // the label's own position: (1, 2) becomes (26, -23).
             b.p.EtichetteZone[1].Posizione = {1, 2};
             CommutaSelezione(b.modi, SelEtichetteZone, 1);
             b.CaricoSelezionato(0, 0);
             b.d.Base = {10, 20};
             b.d.Pointer = puntatore;
         },
         Atteso([](PressOutcome& r) {
             r.NewMode = InputMode::Normal;
             r.Repaint = r.RepaintNow = r.Modified = true;
         }),
         [](const BancoMouse& b) {
             EXPECT_EQ(b.p.EtichetteZone[1].Posizione[0], 1 + 35 - 10);
             EXPECT_EQ(b.p.EtichetteZone[1].Posizione[1], 2 - 5 - 20);
         }},
        {"label move, another button beeps and moves nothing", InputMode::MoveLabels, B::Right, {0, 0},
         [&](BancoMouse& b, PressContext&) {
             // The label starts at 0. Had the drag been applied, its x would be 25.
             CommutaSelezione(b.modi, SelEtichetteZone, 1);
             b.d.Base = {10, 20};
             b.d.Pointer = puntatore;
         },
         Atteso([](PressOutcome& r) {
             r.NewMode = InputMode::Normal;
             r.Repaint = r.RepaintNow = r.Modified = r.Beep = true;
         }),
         [](const BancoMouse& b) { EXPECT_EQ(b.p.EtichetteZone[1].Posizione[0], 0); }},
        {"move base, left takes the snapped base point", InputMode::MoveLoadsBase, B::Left, {0, 0},
         [](BancoMouse& b, PressContext&) {
             // Within 10 units of the corner (800, 0) both ways, so the corner becomes the base
             // point. The old offset must go as well, because the next mode draws the selection
             // from it.
             b.d.Pointer = {797, 4};
             b.d.Offset = {5, 5};
         },
         Atteso([](PressOutcome& r) { r.NewMode = InputMode::MoveLoadsTarget; }),
         [](const BancoMouse& b) {
             EXPECT_EQ(b.d.Base, (PointD{800, 0}));
             EXPECT_EQ(b.d.Offset, (PointD{0, 0}));
         }},
        {"move base, Ctrl alone takes the pointer as it is", InputMode::MoveLoadsBase, B::Left, {0, 0},
         [](BancoMouse& b, PressContext& c) {
             // The same pointer as in the case above, so the different base point is due to Ctrl.
             b.d.Pointer = {797, 4};
             c.CtrlAlone = true;
         },
         Atteso([](PressOutcome& r) { r.NewMode = InputMode::MoveLoadsTarget; }),
         [](const BancoMouse& b) { EXPECT_EQ(b.d.Base, (PointD{797, 4})); }},
        {"move base, right beeps", InputMode::MoveLoadsBase, B::Right, {0, 0}, niente,
         Atteso([](PressOutcome& r) { r.Beep = true; }), nessunaVerifica},
        {"move target, left confirms the move", InputMode::MoveLoadsTarget, B::Left, {0, 0}, niente,
         Atteso([](PressOutcome& r) { r.ConfirmMove = true; }), nessunaVerifica},
        {"move target, right goes back to the base point", InputMode::MoveLoadsTarget, B::Right, {0, 0},
         [](BancoMouse& b, PressContext&) {
             // Going back must take off the screen what the move left there: the viewfinder where
             // it was last drawn and the loads at their last offset.
             b.d.ViewfinderShown = true;
             b.d.Viewfinder = {800, 0};
             b.d.Offset = {30, 40};
         },
         Atteso([](PressOutcome& r) {
             // The flag is cleared along with this, or the next move in base mode would ask to
             // erase a viewfinder that is already gone.
             r.EraseViewfinder = PointD{800, 0};
             r.EraseSelectionAt = PointD{30, 40};
             r.NewMode = InputMode::MoveLoadsBase;
         }),
         [](const BancoMouse& b) { EXPECT_FALSE(b.d.ViewfinderShown); }},
        {"move target, right with no viewfinder drawn", InputMode::MoveLoadsTarget, B::Right, {0, 0},
         [](BancoMouse& b, PressContext&) { b.d.Offset = {30, 40}; },
         Atteso([](PressOutcome& r) {
             // The selection is erased just the same, but no viewfinder is, since none was shown.
             r.EraseSelectionAt = PointD{30, 40};
             r.NewMode = InputMode::MoveLoadsBase;
         }),
         nessunaVerifica},
        {"move target, the middle button beeps", InputMode::MoveLoadsTarget, B::Middle, {0, 0}, niente,
         Atteso([](PressOutcome& r) { r.Beep = true; }), nessunaVerifica},
        {"move target, another button beeps", InputMode::MoveLoadsTarget, B::Other, {0, 0}, niente,
         Atteso([](PressOutcome& r) { r.Beep = true; }), nessunaVerifica},
        {"a data dialog's mode takes no press", InputMode::ModelDataDialog, B::Left, {650, 105}, niente, {},
         [](const BancoMouse& b) { EXPECT_EQ(b.d.Box, -1); }},
        {"box drag, a press does nothing", InputMode::DragBox, B::Left, {650, 105}, niente, {}, nessunaVerifica},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A new bench for each case, as presses leave selections and drag state behind. The one
        // outline, for zone label 1, covers pixels 40 to 60 both ways, so (50, 50) hits it.
        BancoMouse b;
        b.Contorno(SelEtichetteZone, 1, 40, 40, 60, 60);
        PressContext contesto = b.Pressione(c.tasto, c.pixel);
        c.prepara(b, contesto);
        // A copy, since the table is const. It is completed before the press, while the drag state
        // is still as the case prepared it.
        PressOutcome atteso = c.atteso;
        // A window ends by erasing its band as it was last drawn.
        if (c.modo == InputMode::LabelWindow || c.modo == InputMode::LoadWindow)
            atteso.EraseBand = Band{b.d.WindowCorner, b.d.WindowLast};
        EXPECT_TRUE(MousePress(c.modo, contesto, b.p, b.modi, b.d) == atteso);
        c.verifica(b);
    }
}

TEST(MousePress, PicksNothingWithoutTheDrawings) {
    BancoMouse b;
    b.Contorno(SelEtichetteZone, 1, 40, 40, 60, 60);
    PressContext c = b.Pressione(PressButton::Left, {50, 50});
    // The press at (50, 50) would toggle the label. With no drawing to pick from it counts as a
    // press on empty space and starts a window.
    c.Piastra = nullptr;
    const PressOutcome r = MousePress(InputMode::SelectLabels, c, b.p, b.modi, b.d);
    EXPECT_EQ(r.NewMode, InputMode::LabelWindow);
    EXPECT_EQ(b.modi.NumSelezionati, 0);
}

TEST(MouseMove, EachModeDrawsItsFeedback) {
    struct Caso {
        const char* nome;
        InputMode modo;
        PointD pixel;
        std::function<void(BancoMouse&)> prepara;
        // Edits a default outcome, so each field a case leaves alone must come back at its
        // default.
        std::function<void(MoveOutcome&)> atteso;
        std::function<void(const BancoMouse&)> verifica;
    };
    const auto niente = [](BancoMouse&) {};
    const auto nessunaVerifica = [](const BancoMouse&) {};
    // The title strip runs from y = 100, included, to 110, excluded. On the left edge, x = 600,
    // the pointer is not yet inside the box.
    const Caso casi[] = {
        {"normal, over a title strip: the hand", InputMode::Normal, {650, 109}, niente,
         [](MoveOutcome& r) { r.Cursor = PointerShape::PointingHand; }, nessunaVerifica},
        {"normal, below the strip: the arrow", InputMode::Normal, {650, 110}, niente,
         [](MoveOutcome& r) { r.Cursor = PointerShape::Default; }, nessunaVerifica},
        {"normal, on the strip's top edge: the hand", InputMode::Normal, {650, 100}, niente,
         [](MoveOutcome& r) { r.Cursor = PointerShape::PointingHand; }, nessunaVerifica},
        {"normal, on the box's left edge: the arrow", InputMode::Normal, {600, 105}, niente,
         [](MoveOutcome& r) { r.Cursor = PointerShape::Default; }, nessunaVerifica},
        {"label window: the band follows", InputMode::LabelWindow, {0, 0},
         [](BancoMouse& b) {
             // The corner stays fixed and the other end follows the pointer. The band is erased
             // with the old end before the new end is stored, or the erasing would miss what is on
             // the screen.
             b.d.WindowCorner = {1, 2};
             b.d.WindowLast = {3, 4};
             b.d.Pointer = {5, 6};
         },
         [](MoveOutcome& r) {
             r.EraseBand = Band{{1, 2}, {3, 4}};
             r.DrawBand = Band{{1, 2}, {5, 6}};
         },
         [](const BancoMouse& b) { EXPECT_EQ(b.d.WindowLast, (PointD{5, 6})); }},
        {"load window: the band follows", InputMode::LoadWindow, {0, 0},
         [](BancoMouse& b) { b.d.Pointer = {5, 6}; },
         [](MoveOutcome& r) {
             r.EraseBand = Band{};
             r.DrawBand = Band{{}, {5, 6}};
         },
         nessunaVerifica},
        {"label move: the labels follow", InputMode::MoveLabels, {0, 0},
         [](BancoMouse& b) {
             // The new offset is (15 - 10, 30 - 10) = (5, 20), counted from the base point and not
             // added to the old one. The labels are erased at the old offset, (1, 1).
             b.d.Base = {10, 10};
             b.d.Offset = {1, 1};
             b.d.Pointer = {15, 30};
         },
         [](MoveOutcome& r) {
             r.EraseSelectionAt = PointD{1, 1};
             r.DrawSelectionAt = PointD{5, 20};
         },
         [](const BancoMouse& b) { EXPECT_EQ(b.d.Offset, (PointD{5, 20})); }},
        {"move base: the viewfinder snaps to the vertex", InputMode::MoveLoadsBase, {0, 0},
         [](BancoMouse& b) { b.d.Pointer = {797, 4}; },
         [](MoveOutcome& r) { r.DrawViewfinder = PointD{800, 0}; },
         [](const BancoMouse& b) {
             // Both are stored for the next move, which erases the viewfinder at the snapped point
             // and not at the pointer.
             EXPECT_TRUE(b.d.ViewfinderShown);
             EXPECT_EQ(b.d.Viewfinder, (PointD{800, 0}));
         }},
        {"move base: the old viewfinder goes", InputMode::MoveLoadsBase, {0, 0},
         [](BancoMouse& b) {
             // No corner is in reach, so the viewfinder is drawn at the pointer itself, after the
             // old one at (1, 1) has been erased.
             b.d.Pointer = {400, 300};
             b.d.Viewfinder = {1, 1};
             b.d.ViewfinderShown = true;
         },
         [](MoveOutcome& r) {
             r.EraseViewfinder = PointD{1, 1};
             r.DrawViewfinder = PointD{400, 300};
         },
         nessunaVerifica},
        {"move target: the offset from the base point", InputMode::MoveLoadsTarget, {0, 0},
         [](BancoMouse& b) {
             // The erasing at (0, 0) is right for the first move too, since the selection then
             // still stands undisplaced. MoveDelta carries the same (50, -30) that the drawing
             // uses.
             b.d.Base = {800, 0};
             b.d.Pointer = {850, -30};
         },
         [](MoveOutcome& r) {
             r.EraseSelectionAt = PointD{0, 0};
             r.MoveDelta = PointD{50, -30};
             r.DrawSelectionAt = PointD{50, -30};
         },
         nessunaVerifica},
        {"box drag without a box", InputMode::DragBox, {0, 0}, niente, [](MoveOutcome&) {}, nessunaVerifica},
        {"a data dialog's mode", InputMode::ModelElementsDialog, {650, 105}, niente, [](MoveOutcome&) {},
         nessunaVerifica},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        BancoMouse b;
        c.prepara(b);
        MoveOutcome atteso;
        c.atteso(atteso);
        // The context is built after the preparation, so its boxes already follow what the case
        // changed.
        EXPECT_TRUE(MouseMove(c.modo, b.Movimento(c.pixel), b.p, b.d) == atteso);
        c.verifica(b);
    }
}

TEST(BoxDrag, DocksInTheCornerOrStaysWhereReleased) {
    BancoMouse b;
    // A reference to the legend's stored place, so the checks below see what each release wrote.
    VoceSelezione& box = b.p.StatoSelezione.Input[DisegnoPiastra::BoxCondizioni];
    // Pressed on the legend's title strip, dragged so that its bottom-right
    // corner comes to (897, 697), 2 pixels from the paint box's (899, 699).
    ASSERT_EQ(MousePress(InputMode::Normal, b.Pressione(PressButton::Left, {650, 105}), b.p, b.modi, b.d).NewMode,
              InputMode::DragBox);
    MoveOutcome m = MouseMove(InputMode::DragBox, b.Movimento({650 + 197, 105 + 544}), b.p, b.d);
    // The legend is 100 x 53, so docked at (899, 699) it begins at 899 - 100 = 799 and 699 - 53 =
    // 646.
    const Riquadro angolo{799, 646, 899, 699};
    EXPECT_EQ(m.EraseOutline, std::nullopt);
    EXPECT_EQ(m.DrawOutline, angolo);
    // The next move erases the outline where it was drawn.
    m = MouseMove(InputMode::DragBox, b.Movimento({650 + 198, 105 + 545}), b.p, b.d);
    EXPECT_EQ(m.EraseOutline, angolo);
    EXPECT_EQ(m.DrawOutline, angolo);
    EXPECT_EQ(MouseRelease(InputMode::DragBox, b.p, b.viste, b.d), (ReleaseOutcome{InputMode::Normal, true}));
    // Code 4 is the bottom-right corner. A docked box is placed by its code, and its own
    // coordinates are 0.
    EXPECT_EQ(box.Posizione, 4);
    EXPECT_EQ(box.X, 0);
    EXPECT_EQ(b.d.Box, -1);

    // Released in the middle: free, at the view point of its top-left corner.
    MousePress(InputMode::Normal, b.Pressione(PressButton::Left, {650, 105}), b.p, b.modi, b.d);
    // The drag is (-100, 100), which puts the top-left corner at (500, 200), far from the paint
    // box's corners.
    MouseMove(InputMode::DragBox, b.Movimento({550, 205}), b.p, b.d);
    MouseRelease(InputMode::DragBox, b.p, b.viste, b.d);
    EXPECT_EQ(box.Posizione, 0);
    // A free box is stored in view coordinates, so it is projected back to the screen before it is
    // compared with the pixels.
    const PointD sullo = b.viste.ProiettaSchermo(box.X, box.Y, 0);
    EXPECT_NEAR(sullo.x, 500, 1e-9);
    EXPECT_NEAR(sullo.y, 200, 1e-9);

    // A release with no outline drawn leaves the box where it was.
    box = {true, 7, 8, 3};
    MousePress(InputMode::Normal, b.Pressione(PressButton::Left, {650, 105}), b.p, b.modi, b.d);
    EXPECT_EQ(MouseRelease(InputMode::DragBox, b.p, b.viste, b.d), (ReleaseOutcome{InputMode::Normal, true}));
    EXPECT_EQ(box, (VoceSelezione{true, 7, 8, 3}));
    // Other modes let a release pass.
    EXPECT_EQ(MouseRelease(InputMode::SelectLabels, b.p, b.viste, b.d), ReleaseOutcome{});
}

TEST(BoxDrag, TheModelsBoxesKeepTheirOwnPlace) {
    BancoMouse b;
    b.p.ParametriCreazione.InputDaPiastra = false;
    b.p.StatoSelezione.Viste[0][1].Visibile = true;
    const RiquadriVista modello{Riquadro{20, 20, 120, 73}};
    // Inside the title strip of the first model box, which runs from y = 20 to 30.
    PressContext c = b.Pressione(PressButton::Left, {50, 25});
    // Pressione passes no model boxes, so the list is built again with the one this test needs.
    // The move below must be given the same list.
    c.Boxes = OnScreenBoxes(b.p, b.legenda, modello);
    MousePress(InputMode::Normal, c, b.p, b.modi, b.d);
    ASSERT_EQ(b.d.Box, 0);
    MoveContext m = b.Movimento({38, 13});   // top-left corner to (8, 8)
    m.Boxes = c.Boxes;
    // The top-left corner at (8, 8) has a squared distance of 128, under 400, so the box docks at
    // (0, 0) with its size of 100 x 53.
    EXPECT_EQ(MouseMove(InputMode::DragBox, m, b.p, b.d).DrawOutline, (Riquadro{0, 0, 100, 53}));
    MouseRelease(InputMode::DragBox, b.p, b.viste, b.d);
    // Box 0 of the drag is entry 1 of the view's own settings. The slab legend's place, checked
    // next, must not change with it.
    EXPECT_EQ(b.p.StatoSelezione.Viste[0][1].Posizione, 1);
    EXPECT_EQ(b.p.StatoSelezione.Input[DisegnoPiastra::BoxCondizioni].Posizione, 0);
}

// Follows a whole move: base point, target, confirmation. Each step uses the mode and the drag
// state left by the one before, so their order matters.
TEST(LoadMove, TheOffsetRunsFromTheSnappedBasePointAndMovesTheSelectedLoads) {
    BancoMouse b;
    b.CaricoSelezionato(100, 100);
    b.CaricoSelezionato(300, 100);
    // A third load, added to the project but not to the selection.
    CaricoDistribuito& fermo = b.p.CarichiDistribuiti.Voci[++b.p.CarichiDistribuiti.Num];
    fermo = {"fermo", 1, 4, {}, 1};
    fermo.Vertici[1] = {0, 0};
    // A copy and not a reference, or the comparison after the move would set the load against
    // itself.
    const CaricoDistribuito primaFermo = fermo;
    b.p.ModelloGenerato = true;

    InputMode modo = StartLoadMove(b.d);
    EXPECT_EQ(modo, InputMode::MoveLoadsBase);
    // 5 and 3 units from the corner (800, 0), within the reach of 10.
    b.d.Pointer = {795, 3};
    EXPECT_EQ(MouseMove(modo, b.Movimento({}), b.p, b.d).DrawViewfinder, (PointD{800, 0}));
    // The outcome's mode is optional. It may be dereferenced here because a left press in base
    // mode sets it.
    modo = *MousePress(modo, b.Pressione(PressButton::Left, {}), b.p, b.modi, b.d).NewMode;
    ASSERT_EQ(modo, InputMode::MoveLoadsTarget);
    b.d.Pointer = {862.5, -41};
    const MoveOutcome m = MouseMove(modo, b.Movimento({}), b.p, b.d);
    ASSERT_TRUE(m.MoveDelta);
    // Counted from the snapped corner: 862.5 - 800 = 62.5. From the raw pointer at 795 it would
    // have been 67.5.
    EXPECT_EQ(*m.MoveDelta, (PointD{62.5, -41}));

    // Adds (62.5, -41) to each vertex of the selected loads: (100, 100) becomes (162.5, 59) and
    // the opposite corner (200, 200) becomes (262.5, 159).
    ApplyLoadMove(modo, b.p, b.modi, m.MoveDelta->x, m.MoveDelta->y);
    const CaricoDistribuito& primo = b.p.CarichiDistribuiti.Voci[1];
    EXPECT_EQ(primo.Vertici[1], (Punto2{162.5, 59}));
    EXPECT_EQ(primo.Vertici[3], (Punto2{262.5, 159}));
    EXPECT_EQ(b.p.CarichiDistribuiti.Voci[2].Vertici[4], (Punto2{462.5, 59}));
    EXPECT_EQ(fermo, primaFermo);
    // The generated model was built from the loads' old positions, so the move marks it as out of
    // date.
    EXPECT_FALSE(b.p.ModelloGenerato);

    // Confirmed before a base point was taken, the dialog moves nothing.
    b.p.ModelloGenerato = true;
    // The mode passed in decides whether the vertices move: in base mode the 100 is ignored. The
    // mark, set again above, is cleared here too.
    ApplyLoadMove(InputMode::MoveLoadsBase, b.p, b.modi, 100, 0);
    EXPECT_EQ(b.p.CarichiDistribuiti.Voci[1].Vertici[1], (Punto2{162.5, 59}));
    EXPECT_FALSE(b.p.ModelloGenerato);
}

// The viewfinder counts as on the screen when its flag is set and the mode is one of the two of
// the loads' move. Either condition alone is not enough.
TEST(LoadMove, TheViewfinderIsOnScreenOnlyInTheMoveOnceDrawn) {
    InputDrag d;
    d.Viewfinder = {3, 4};
    EXPECT_EQ(ViewfinderOnScreen(InputMode::MoveLoadsBase, d), std::nullopt);
    d.ViewfinderShown = true;
    EXPECT_EQ(ViewfinderOnScreen(InputMode::MoveLoadsBase, d), (PointD{3, 4}));
    EXPECT_EQ(ViewfinderOnScreen(InputMode::MoveLoadsTarget, d), (PointD{3, 4}));
    // Once the move has ended, what the flag says is stale.
    EXPECT_EQ(ViewfinderOnScreen(InputMode::Normal, d), std::nullopt);
    EXPECT_EQ(ViewfinderOnScreen(InputMode::MoveLabels, d), std::nullopt);
    // A new move draws it afresh.
    EXPECT_EQ(StartLoadMove(d), InputMode::MoveLoadsBase);
    // Nothing is reported in a mode that did report it above, so it is StartLoadMove that has
    // cleared the flag.
    EXPECT_EQ(ViewfinderOnScreen(InputMode::MoveLoadsBase, d), std::nullopt);
}

TEST(LabelMove, StartsAtThePointerAndTheResetPutsLabelsBack) {
    BancoMouse b;
    b.d.Pointer = {12, 34};
    b.d.Offset = {9, 9};
    EXPECT_EQ(StartLabelMove(b.d), InputMode::MoveLabels);
    // The offset of an earlier drag is dropped, or the labels would first be erased at a place
    // where they weren't drawn.
    EXPECT_EQ(b.d.Base, (PointD{12, 34}));
    EXPECT_EQ(b.d.Offset, (PointD{0, 0}));

    b.p.NumZone = 2;
    b.p.EtichetteZone[1].Posizione = {5, 6};
    b.p.EtichetteZone[2].Posizione = {7, 8};
    // The labels are reached through the selection list, so this one is moved and reset although
    // the project counts no such load.
    b.p.EtichetteCarichiConcentrati[3].Posizione = {1, 1};
    CommutaSelezione(b.modi, SelEtichetteZone, 1);
    CommutaSelezione(b.modi, SelEtichetteConcentrati, 3);
    // (5, 6) becomes (7, 5), and the load's label goes from (1, 1) to (3, 0).
    OffsetSelectedLabels(b.p, b.modi, 2, -1);
    EXPECT_EQ(b.p.EtichetteZone[1].Posizione[0], 7);
    EXPECT_EQ(b.p.EtichetteCarichiConcentrati[3].Posizione[1], 0);
    // Puts the position at zero, not back to what it was before the last move.
    ResetSelectedLabels(b.p, b.modi);
    EXPECT_EQ(b.p.EtichetteZone[1].Posizione[0], 0);
    EXPECT_EQ(b.p.EtichetteZone[1].Posizione[1], 0);
    EXPECT_EQ(b.p.EtichetteCarichiConcentrati[3].Posizione[0], 0);
    EXPECT_EQ(b.p.EtichetteZone[2].Posizione[0], 7);   // not selected
}

// In the loads' move Ctrl with the left button already has a meaning, taking the point without the
// snap, so there it doesn't pan. The middle button still does.
TEST(PanGesture, TheMiddleButtonOrCtrlWithTheLeftOutsideTheLoadsMove) {
    using B = PressButton;
    struct Caso {
        InputMode modo;
        B tasto;
        bool ctrl, atteso;
    };
    const Caso casi[] = {
        {InputMode::Normal, B::Middle, false, true},        {InputMode::Normal, B::Left, true, true},
        {InputMode::Normal, B::Left, false, false},         {InputMode::Normal, B::Right, true, false},
        {InputMode::Normal, B::Other, true, false},         {InputMode::SelectLabels, B::Left, true, true},
        {InputMode::MoveLabels, B::Left, true, true},       {InputMode::MoveLoadsBase, B::Left, true, false},
        {InputMode::MoveLoadsTarget, B::Left, true, false}, {InputMode::MoveLoadsTarget, B::Middle, false, true},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(PanGesture(c.modo, c.tasto, c.ctrl), c.atteso)
            << Code(c.modo) << " " << static_cast<int>(c.tasto) << " " << c.ctrl;
}

// Esc in the loads' move must end the dialog that goes with it, hence an answer of its own. In
// normal mode there is nothing to leave.
TEST(EscapeKey, EndsTheModeOrTheMoveDialog) {
    const std::pair<InputMode, EscapeOutcome> casi[] = {
        {InputMode::Normal, EscapeOutcome::Nothing},
        {InputMode::SelectLabels, EscapeOutcome::LeaveMode},
        {InputMode::LabelWindow, EscapeOutcome::LeaveMode},
        {InputMode::MoveLabels, EscapeOutcome::LeaveMode},
        {InputMode::SelectLoads, EscapeOutcome::LeaveMode},
        {InputMode::DragBox, EscapeOutcome::LeaveMode},
        {InputMode::MoveLoadsBase, EscapeOutcome::CancelMove},
        {InputMode::MoveLoadsTarget, EscapeOutcome::CancelMove},
        {InputMode::ModelDataDialog, EscapeOutcome::LeaveMode},
    };
    for (const auto& [modo, atteso] : casi) EXPECT_EQ(EscapeKey(modo), atteso) << Code(modo);
}

}  // namespace
}  // namespace wolb
