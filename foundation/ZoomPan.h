// The zoom-window and pan tools of a drawing: what the zoom-window and pan
// commands, a mouse press, a move, a release and Esc do to them. One small
// state machine for every drawing that has these tools; the window turns its
// events into these calls and carries out the returned effects with its own
// cursors, menus, buttons and drawing. The points are the window's own (world
// or view co-ordinates), kept as given.
#pragma once

#include <array>

#include "foundation/GrafA.h"

namespace suite {

/// The tools' state, with the codes the windows store and show: a zoom
/// window armed (waiting for its first corner) or dragged (first corner
/// taken, rubber band on screen); 4 is added while the pan is on, so a zoom
/// window may wait under a pan.
enum class ZoomPanState : int {
    Idle = 0,
    WindowArmed = 1,
    WindowDragged = 2,
    Pan = 4,
    PanOverArmed = 5,
    PanOverDragged = 6,
};

/// How the tools changed, for the window's cursors, menus and buttons.
enum class ZoomPanChange {
    None,
    WindowStarted,    ///< idle to armed: the window takes the drawing (saves cursor and pop-up, greys commands), cross cursor
    WindowEnded,      ///< armed or dragged to idle: the window gives the drawing back
    PanStarted,       ///< idle to pan: the window takes the drawing, open-hand cursor
    PanOverWindow,    ///< armed or dragged to pan on top: open-hand cursor, the zoom window waits
    PanEnded,         ///< pan to idle: the window gives the drawing back
    PanBackToWindow,  ///< pan on top ends: cross cursor, the zoom window goes on
};

/// The mouse button of a press as the tools tell them apart.
enum class ZoomPanButton { Left, Right, Other };

/// How a drawing's pan differs from the plainest one, where a pan gesture
/// while the pan is on grabs again and any other press does nothing.
struct PanRules {
    /// The pan gesture while the pan is on runs the pan command, so the
    /// gesture turns the pan on and off alike; the press grabs nothing.
    bool GestureEndsPan = false;
    /// While the pan is on, a press that is not the gesture grabs its point.
    bool EveryPressGrabs = false;
};

/// What the window does after a call, in this order: erase the band as it
/// was, the change, draw the band as it is, the zoom, the grab, the pan, the beep.
struct ZoomPanEffects {
    /// The event belonged to the tools: the drawing's own modes must not see it.
    bool Handled = false;
    /// Erase the rubber band where it was drawn: between ErasedBand's corners.
    bool EraseBand = false;
    std::array<PointD, 2> ErasedBand{};
    ZoomPanChange Change = ZoomPanChange::None;
    /// Draw the rubber band between DrawnBand's corners (FirstCorner() and LastCorner() as they are now).
    bool DrawBand = false;
    std::array<PointD, 2> DrawnBand{};
    /// The view becomes the window between ZoomCorners[0] and [1] (after the
    /// change, which has given the drawing back).
    bool ZoomToWindow = false;
    std::array<PointD, 2> ZoomCorners{};
    /// The pan has grabbed the point under the pointer (PanAnchor()): closed-hand cursor.
    bool Grab = false;
    /// Move the view so that PanAnchor() lies under the pointer again.
    bool PanView = false;
    bool Beep = false;
};

class ZoomPan {
public:
    ZoomPan() = default;
    explicit ZoomPan(PanRules rules) : rules_(rules) {}

    ZoomPanState State() const { return state_; }
    int Code() const { return static_cast<int>(state_); }
    bool IsIdle() const { return state_ == ZoomPanState::Idle; }
    bool IsPanning() const { return Code() >= 4; }
    /// A zoom window armed or dragged, with or without a pan on top.
    bool IsWindowPending() const { return Code() % 4 != 0; }
    /// The rubber band is on screen: the paint handler draws it again after a repaint.
    bool IsBandShown() const { return Code() % 4 == 2; }
    /// Back to idle with no effect (a window shown anew).
    void Reset() { state_ = ZoomPanState::Idle; }

    // The points the tools took, which only their own calls move.
    PointD FirstCorner() const { return firstCorner_; }  ///< the zoom window's first corner
    PointD LastCorner() const { return lastCorner_; }    ///< where the band was last drawn to (while IsBandShown)
    PointD PanAnchor() const { return panAnchor_; }      ///< the point the pan grabbed

    /// The zoom-window command: arms it when idle, ends it when armed or
    /// dragged (erasing the band); nothing while panning.
    ZoomPanEffects ZoomWindowCommand();
    /// The pan command: puts the pan on, over a waiting zoom window if any,
    /// or takes it off.
    ZoomPanEffects PanCommand();
    /// A press at p. panGesture: the press is the window's pan gesture (the
    /// middle button; in some drawings also the left one with Ctrl). A zoom
    /// window under way with no pan on top takes every press: left takes a
    /// corner, right drops the first corner, anything else beeps. Otherwise a
    /// pan gesture starts the pan if needed and grabs p, or with
    /// GestureEndsPan ends a pan that is on; any other press while panning
    /// grabs p with EveryPressGrabs and does nothing otherwise.
    ZoomPanEffects Press(ZoomPanButton button, bool panGesture, PointD p);
    /// A move to p. panHeld: the pan gesture's button is held. The band
    /// follows a dragged zoom window; a held pan moves the view.
    ZoomPanEffects Move(PointD p, bool panHeld);
    /// A button released: ends the pan.
    ZoomPanEffects Release();
    /// Esc: ends a zoom window or the pan; not handled when idle.
    ZoomPanEffects Escape();

private:
    void Erase(ZoomPanEffects& e) const;
    void Draw(ZoomPanEffects& e) const;

    ZoomPanState state_ = ZoomPanState::Idle;
    PanRules rules_;
    PointD firstCorner_{}, lastCorner_{}, panAnchor_{};
};

}  // namespace suite
