/*
 * Drives a state machine for two pointer modes: a zoom window picked by two corners, and a pan
 * that can lie over it and give way to it again. Commands, presses, moves, releases and Escape go
 * in; each returns a ZoomPanEffects that tells the caller what to erase, draw, grab or zoom, while
 * the machine keeps the state, the corners and the pan anchor. Two tables check single events from
 * a chosen starting state, and two longer tests carry one machine through a sequence where each
 * step depends on the ones before.
 */
#include "foundation/ZoomPan.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace suite {
namespace {

using S = ZoomPanState;
using C = ZoomPanChange;
using B = ZoomPanButton;

// A machine brought to a state the way a user gets there.
ZoomPan In(S s, PanRules rules = {}) {
    // The rules are fixed when the machine is built, and the empty default gives the plain
    // behaviour that the transition table expects.
    ZoomPan z(rules);
    const PointD a{1, 2};
    switch (s) {
    case S::Idle: break;
    case S::WindowArmed: z.ZoomWindowCommand(); break;
    case S::WindowDragged:
        z.ZoomWindowCommand();
        z.Press(B::Left, false, a);
        break;
    case S::Pan: z.PanCommand(); break;
    // The order matters: a zoom window command under a running pan is not handled, so the window
    // has to be armed before the pan starts.
    case S::PanOverArmed:
        z.ZoomWindowCommand();
        z.PanCommand();
        break;
    // The first corner has to be pressed before the pan as well, because a plain left press during
    // a pan never reaches the window beneath it.
    case S::PanOverDragged:
        z.ZoomWindowCommand();
        z.Press(B::Left, false, a);
        z.PanCommand();
        break;
    }
    // Checks the route itself, so that a wrong starting state shows up here and not only as a
    // puzzling result in the row that asked for it.
    EXPECT_EQ(z.State(), s);
    return z;
}

// One row of the table: a starting state, one event applied to it, and the state and effects that
// must come out. The event is a callable because commands, presses, moves and releases take
// different arguments.
struct Transition {
    const char* what;
    S from;
    std::function<ZoomPanEffects(ZoomPan&)> event;
    S to;
    bool handled;
    C change;
    bool erase, draw, beep;
};

// Differs from the {1, 2} that In() uses for the first corner, so a value taken from the event
// cannot be mistaken for one left by the setup.
const PointD P{7, -3};

// Applies one event per row to a machine freshly brought to its starting state, so the rows don't
// influence each other and can be reordered or extended freely.
TEST(ZoomPan, EveryStateAnswersEveryEvent) {
    const auto zw = [](ZoomPan& z) { return z.ZoomWindowCommand(); };
    const auto pan = [](ZoomPan& z) { return z.PanCommand(); };
    const auto left = [](ZoomPan& z) { return z.Press(B::Left, false, P); };
    const auto right = [](ZoomPan& z) { return z.Press(B::Right, false, P); };
    const auto other = [](ZoomPan& z) { return z.Press(B::Other, false, P); };
    // The second argument of Press marks the pan gesture, separately from the button. From idle
    // the flag decides, so Ctrl+left starts a pan just as the middle button does; with a window
    // armed the button decides, so Ctrl+left takes a corner and the middle button beeps.
    const auto middle = [](ZoomPan& z) { return z.Press(B::Other, true, P); };
    const auto ctrlLeft = [](ZoomPan& z) { return z.Press(B::Left, true, P); };
    const auto move = [](ZoomPan& z) { return z.Move(P, false); };
    // The flag passed to Move says whether the pan button is held. Over a dragged window it makes
    // no difference: the band follows either way.
    const auto drag = [](ZoomPan& z) { return z.Move(P, true); };
    const auto release = [](ZoomPan& z) { return z.Release(); };
    // Escape peels off one layer at a time. From a pan over a dragged window it only returns to
    // the dragged window, and it takes another Escape to end that.
    const auto esc = [](ZoomPan& z) { return z.Escape(); };
    // Starting or ending a pan over a dragged window neither erases nor draws the band: it stays
    // on screen during the pan, and the next move or press on the window erases it. Ending the
    // window itself erases the band only when a first corner was set, so an armed window ends with
    // no erase.
    const Transition table[] = {
        // what, from, event, to, handled, change, erase, draw, beep
        {"zoom window arms", S::Idle, zw, S::WindowArmed, true, C::WindowStarted, false, false, false},
        {"zoom window again ends it", S::WindowArmed, zw, S::Idle, true, C::WindowEnded, false, false, false},
        {"ending a dragged one erases the band", S::WindowDragged, zw, S::Idle, true, C::WindowEnded, true, false, false},
        {"zoom window waits under a pan", S::Pan, zw, S::Pan, false, C::None, false, false, false},
        {"zoom window under a pan: no change", S::PanOverDragged, zw, S::PanOverDragged, false, C::None, false, false, false},
        {"pan starts", S::Idle, pan, S::Pan, true, C::PanStarted, false, false, false},
        {"pan over an armed window", S::WindowArmed, pan, S::PanOverArmed, true, C::PanOverWindow, false, false, false},
        {"pan over a dragged window", S::WindowDragged, pan, S::PanOverDragged, true, C::PanOverWindow, false, false, false},
        {"pan ends", S::Pan, pan, S::Idle, true, C::PanEnded, false, false, false},
        {"pan ends back to the armed window", S::PanOverArmed, pan, S::WindowArmed, true, C::PanBackToWindow, false, false, false},
        {"pan ends back to the dragged window", S::PanOverDragged, pan, S::WindowDragged, true, C::PanBackToWindow, false, false, false},
        {"first corner", S::WindowArmed, left, S::WindowDragged, true, C::None, false, true, false},
        {"Ctrl+left takes a corner too", S::WindowArmed, ctrlLeft, S::WindowDragged, true, C::None, false, true, false},
        {"right before the first corner beeps", S::WindowArmed, right, S::WindowArmed, true, C::None, false, false, true},
        {"middle before the first corner beeps", S::WindowArmed, middle, S::WindowArmed, true, C::None, false, false, true},
        {"second corner ends the window", S::WindowDragged, left, S::Idle, true, C::WindowEnded, true, false, false},
        {"right drops the first corner", S::WindowDragged, right, S::WindowArmed, true, C::None, true, false, false},
        {"middle on a dragged window beeps", S::WindowDragged, middle, S::WindowDragged, true, C::None, false, false, true},
        {"other button beeps", S::WindowDragged, other, S::WindowDragged, true, C::None, false, false, true},
        {"idle left belongs to the drawing", S::Idle, left, S::Idle, false, C::None, false, false, false},
        {"idle right belongs to the drawing", S::Idle, right, S::Idle, false, C::None, false, false, false},
        {"the pan gesture starts a pan", S::Idle, middle, S::Pan, true, C::PanStarted, false, false, false},
        {"Ctrl+left as the gesture", S::Idle, ctrlLeft, S::Pan, true, C::PanStarted, false, false, false},
        {"the gesture while panning keeps the pan", S::Pan, middle, S::Pan, true, C::None, false, false, false},
        {"a plain press while panning does nothing", S::Pan, left, S::Pan, true, C::None, false, false, false},
        {"a press under a pan skips the window", S::PanOverArmed, left, S::PanOverArmed, true, C::None, false, false, false},
        {"idle move belongs to the drawing", S::Idle, move, S::Idle, false, C::None, false, false, false},
        {"armed move is swallowed", S::WindowArmed, move, S::WindowArmed, true, C::None, false, false, false},
        {"the band follows", S::WindowDragged, move, S::WindowDragged, true, C::None, true, true, false},
        {"the band follows a held pan button", S::WindowDragged, drag, S::WindowDragged, true, C::None, true, true, false},
        {"a move over a pan leaves the band", S::PanOverDragged, drag, S::PanOverDragged, true, C::None, false, false, false},
        {"release ends the pan", S::Pan, release, S::Idle, true, C::PanEnded, false, false, false},
        {"release back to the window", S::PanOverDragged, release, S::WindowDragged, true, C::PanBackToWindow, false, false, false},
        {"release with no pan belongs to the drawing", S::WindowDragged, release, S::WindowDragged, false, C::None, false, false, false},
        {"idle release belongs to the drawing", S::Idle, release, S::Idle, false, C::None, false, false, false},
        {"Esc ends an armed window", S::WindowArmed, esc, S::Idle, true, C::WindowEnded, false, false, false},
        {"Esc ends a dragged window", S::WindowDragged, esc, S::Idle, true, C::WindowEnded, true, false, false},
        {"Esc ends the pan first", S::PanOverDragged, esc, S::WindowDragged, true, C::PanBackToWindow, false, false, false},
        {"Esc ends a pan", S::Pan, esc, S::Idle, true, C::PanEnded, false, false, false},
        {"idle Esc belongs to the drawing", S::Idle, esc, S::Idle, false, C::None, false, false, false},
    };
    for (const Transition& t : table) {
        ZoomPan z = In(t.from);
        const ZoomPanEffects e = t.event(z);
        SCOPED_TRACE(t.what);
        EXPECT_EQ(z.State(), t.to);
        // Handled is false just where the event is left to the drawing or ignored, and those rows
        // also expect the same state, no change and no effects. The reverse does not hold: a move
        // over an armed window is handled yet changes nothing.
        EXPECT_EQ(e.Handled, t.handled);
        EXPECT_EQ(e.Change, t.change);
        EXPECT_EQ(e.EraseBand, t.erase);
        EXPECT_EQ(e.DrawBand, t.draw);
        EXPECT_EQ(e.Beep, t.beep);
    }
}

// One machine runs through the whole test, so the order of the steps matters: a finished zoom
// window leaves it idle, and the pan then starts from there.
TEST(ZoomPan, CornersAndAnchorAreThePointsGiven) {
    ZoomPan z;
    z.ZoomWindowCommand();
    // The first press draws a band of no size, with both ends on the press point, which gives the
    // first move something to erase.
    EXPECT_EQ(z.Press(B::Left, false, {10, 20}).DrawnBand, (std::array<PointD, 2>{PointD{10, 20}, PointD{10, 20}}));
    EXPECT_EQ(z.FirstCorner(), (PointD{10, 20}));
    EXPECT_EQ(z.LastCorner(), (PointD{10, 20}));
    EXPECT_TRUE(z.IsBandShown());

    // The band is erased where it was drawn before each move and drawn to the new point.
    const ZoomPanEffects m = z.Move({15, 25}, false);
    EXPECT_EQ(m.ErasedBand, (std::array<PointD, 2>{PointD{10, 20}, PointD{10, 20}}));
    EXPECT_EQ(m.DrawnBand, (std::array<PointD, 2>{PointD{10, 20}, PointD{15, 25}}));
    EXPECT_EQ(z.LastCorner(), (PointD{15, 25}));
    EXPECT_EQ(z.FirstCorner(), (PointD{10, 20}));
    const ZoomPanEffects m2 = z.Move({16, 30}, false);
    // The band erased here, (10, 20) to (15, 25), is exactly the one the previous move drew.
    EXPECT_EQ(m2.ErasedBand, (std::array<PointD, 2>{PointD{10, 20}, PointD{15, 25}}));
    EXPECT_EQ(m2.DrawnBand, (std::array<PointD, 2>{PointD{10, 20}, PointD{16, 30}}));

    // The zoom takes the press point, not the last point the band reached.
    const ZoomPanEffects e = z.Press(B::Left, false, {40, -5});
    // An assertion that stops the test, since the corners below only mean something when a zoom
    // was asked for.
    ASSERT_TRUE(e.ZoomToWindow);
    EXPECT_EQ(e.ErasedBand, (std::array<PointD, 2>{PointD{10, 20}, PointD{16, 30}}));
    EXPECT_EQ(e.ZoomCorners[0], (PointD{10, 20}));
    EXPECT_EQ(e.ZoomCorners[1], (PointD{40, -5}));
    EXPECT_FALSE(z.IsBandShown());
    EXPECT_FALSE(z.IsWindowPending());

    // A pan grabs the press point, a held drag asks for the view to follow,
    // a drag without the button does not.
    const ZoomPanEffects g = z.Press(B::Other, true, {3, 4});
    EXPECT_TRUE(g.Grab);
    EXPECT_EQ(z.PanAnchor(), (PointD{3, 4}));
    EXPECT_TRUE(z.Move({5, 6}, true).PanView);
    EXPECT_FALSE(z.Move({5, 6}, false).PanView);
    // Moving leaves the anchor at the grabbed point (3, 4), even though the held drag went to (5,
    // 6). Only another grab moves it, as the next press does.
    EXPECT_EQ(z.PanAnchor(), (PointD{3, 4}));
    const ZoomPanEffects again = z.Press(B::Other, true, {8, 9});
    EXPECT_TRUE(again.Grab);
    EXPECT_EQ(z.PanAnchor(), (PointD{8, 9}));
}

// What a press does while the pan is on, and from idle, under the rules a
// drawing passes in.
TEST(ZoomPan, ThePanRulesOfADrawingDecideWhatAPressDoesToThePan) {
    // With both rules on, ending the pan wins over grabbing: the gesture during a pan returns to
    // idle or to the window without a grab, and only the other presses grab.
    const PanRules plain{}, toggles{.GestureEndsPan = true},
        togglesAndGrabs{.GestureEndsPan = true, .EveryPressGrabs = true};
    // The rows vary the rules along with the starting state, since the same press can end a pan,
    // grab again or do nothing. Neither rule matters while no pan is on: a plain press from idle
    // stays unhandled and an armed window still refuses the right button.
    const struct {
        const char* what;
        PanRules rules;
        S from;
        B button;
        bool gesture;
        S to;
        C change;
        bool grab;
    } table[] = {
        {"plain: the gesture grabs again", plain, S::Pan, B::Other, true, S::Pan, C::None, true},
        {"plain: another press does nothing", plain, S::Pan, B::Right, false, S::Pan, C::None, false},
        {"toggling: the gesture ends the pan", toggles, S::Pan, B::Other, true, S::Idle, C::PanEnded, false},
        {"toggling: Ctrl+left ends it too", toggles, S::Pan, B::Left, true, S::Idle, C::PanEnded, false},
        {"toggling: back to the armed window", toggles, S::PanOverArmed, B::Other, true, S::WindowArmed,
         C::PanBackToWindow, false},
        {"toggling: back to the dragged window", toggles, S::PanOverDragged, B::Left, true, S::WindowDragged,
         C::PanBackToWindow, false},
        {"toggling: another press does nothing", toggles, S::Pan, B::Left, false, S::Pan, C::None, false},
        {"toggling: from idle the gesture starts and grabs", toggles, S::Idle, B::Other, true, S::Pan,
         C::PanStarted, true},
        {"grabbing: the gesture ends the pan", togglesAndGrabs, S::Pan, B::Other, true, S::Idle, C::PanEnded,
         false},
        {"grabbing: a plain left press grabs", togglesAndGrabs, S::Pan, B::Left, false, S::Pan, C::None, true},
        {"grabbing: a right press grabs", togglesAndGrabs, S::PanOverArmed, B::Right, false, S::PanOverArmed,
         C::None, true},
        {"grabbing: idle presses stay the drawing's", togglesAndGrabs, S::Idle, B::Left, false, S::Idle, C::None,
         false},
        {"grabbing: an armed window still beeps at the right button", togglesAndGrabs, S::WindowArmed, B::Right,
         false, S::WindowArmed, C::None, false},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.what);
        ZoomPan z = In(t.from, t.rules);
        // Taken before the press, so that a row without a grab can check that the anchor did not
        // move.
        const PointD anchor = z.PanAnchor();
        const ZoomPanEffects e = z.Press(t.button, t.gesture, P);
        EXPECT_EQ(z.State(), t.to);
        EXPECT_EQ(e.Change, t.change);
        EXPECT_EQ(e.Grab, t.grab);
        EXPECT_EQ(z.PanAnchor(), t.grab ? P : anchor);
        // Once a window or a pan is under way every press in the table is consumed, even one with
        // no effect. From idle only the gesture is, so a plain left press gives false.
        EXPECT_EQ(e.Handled, t.from != S::Idle || t.gesture);
    }
}

// Follows one zoom window from command to zoom with a pan laid over it halfway, to show that the
// corners survive the interruption, which the single-event table does not look at.
TEST(ZoomPan, AWholeZoomWindowWithAPanInBetween) {
    ZoomPan z;
    z.ZoomWindowCommand();
    z.Press(B::Left, false, {0, 0});
    z.Move({2, 2}, false);
    // A pan on top leaves the first corner and the band where they are.
    EXPECT_EQ(z.PanCommand().Change, ZoomPanChange::PanOverWindow);
    EXPECT_TRUE(z.IsBandShown());
    // The held move goes to the view and not to the band, so the last corner stays at (2, 2)
    // instead of following to (9, 9).
    EXPECT_TRUE(z.Move({9, 9}, true).PanView);
    EXPECT_EQ(z.LastCorner(), (PointD{2, 2}));
    EXPECT_EQ(z.Release().Change, ZoomPanChange::PanBackToWindow);
    // A right press drops the first corner: the band goes from where it was.
    EXPECT_EQ(z.Press(B::Right, false, {5, 5}).ErasedBand, (std::array<PointD, 2>{PointD{0, 0}, PointD{2, 2}}));
    // The right press left the window armed, so these two presses count as first and second corner
    // without a new command, and the zoom runs from (0, 0) to (4, 6).
    z.Press(B::Left, false, {0, 0});
    const ZoomPanEffects e = z.Press(B::Left, false, {4, 6});
    EXPECT_TRUE(e.ZoomToWindow);
    EXPECT_EQ(e.ZoomCorners[0], (PointD{0, 0}));
    EXPECT_EQ(e.ZoomCorners[1], (PointD{4, 6}));
    EXPECT_TRUE(z.IsIdle());
    z.ZoomWindowCommand();
    // Reset is called on an armed window, since on an idle machine the checks below would pass
    // without it doing anything.
    z.Reset();
    EXPECT_TRUE(z.IsIdle());
    EXPECT_EQ(z.Code(), 0);
}

}  // namespace
}  // namespace suite
