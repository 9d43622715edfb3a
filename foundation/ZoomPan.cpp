/*
 * Runs the zoom window and the pan as one state machine that draws nothing itself: a call changes
 * the state and returns the effects for the caller to carry out. A pan can start over a pending
 * zoom window and gives it back on ending, its corners kept. Press, Release and Escape end a mode
 * through the same two toggle commands, so the state and the reported change stay together.
 */
#include "foundation/ZoomPan.h"

namespace suite {

void ZoomPan::Erase(ZoomPanEffects& e) const {
    e.EraseBand = true;
    e.ErasedBand = {firstCorner_, lastCorner_};
}

void ZoomPan::Draw(ZoomPanEffects& e) const {
    e.DrawBand = true;
    e.DrawnBand = {firstCorner_, lastCorner_};
}

ZoomPanEffects ZoomPan::ZoomWindowCommand() {
    ZoomPanEffects e;
    switch (state_) {
    case ZoomPanState::Idle:
        state_ = ZoomPanState::WindowArmed;
        e.Change = ZoomPanChange::WindowStarted;
        e.Handled = true;
        break;
    case ZoomPanState::WindowArmed:
    case ZoomPanState::WindowDragged:
        // Armed or with its first corner taken, the command ends it alike.
        if (state_ == ZoomPanState::WindowDragged) Erase(e);
        state_ = ZoomPanState::Idle;
        e.Change = ZoomPanChange::WindowEnded;
        e.Handled = true;
        break;
    default:
        break;  // a pan is on: the zoom window waits under it
    }
    return e;
}

ZoomPanEffects ZoomPan::PanCommand() {
    ZoomPanEffects e;
    e.Handled = true;
    if (IsPanning()) {
        // A panning state's code is 4 above that of the state it covers, so taking 4 off brings
        // back the one beneath; Change is chosen from that restored state.
        state_ = static_cast<ZoomPanState>(Code() - 4);
        e.Change = IsIdle() ? ZoomPanChange::PanEnded : ZoomPanChange::PanBackToWindow;
    } else {
        // Asked before the state moves, since IsIdle must see where the pan starts from.
        e.Change = IsIdle() ? ZoomPanChange::PanStarted : ZoomPanChange::PanOverWindow;
        state_ = static_cast<ZoomPanState>(Code() + 4);
    }
    return e;
}

ZoomPanEffects ZoomPan::Press(ZoomPanButton button, bool panGesture, PointD p) {
    ZoomPanEffects e;
    switch (state_) {
    case ZoomPanState::WindowArmed:
        e.Handled = true;
        if (button != ZoomPanButton::Left) {
            e.Beep = true;
            break;
        }
        firstCorner_ = lastCorner_ = p;
        state_ = ZoomPanState::WindowDragged;
        Draw(e);
        break;
    case ZoomPanState::WindowDragged:
        e.Handled = true;
        if (button == ZoomPanButton::Left) {
            // The command replaces the whole of e, so the zoom fields are set after it. The erased
            // band ends at lastCorner_, while the zoom takes p.
            e = ZoomWindowCommand();
            e.ZoomToWindow = true;
            e.ZoomCorners[0] = firstCorner_;
            e.ZoomCorners[1] = p;
        } else if (button == ZoomPanButton::Right) {
            // The first corner goes; the window waits for a new one.
            Erase(e);
            state_ = ZoomPanState::WindowArmed;
        } else {
            e.Beep = true;
        }
        break;
    case ZoomPanState::Idle:
        if (!panGesture) break;
        e = PanCommand();
        e.Grab = true;
        panAnchor_ = p;
        break;
    default:  // panning
        if (panGesture && rules_.GestureEndsPan) return PanCommand();
        e.Handled = true;
        if (panGesture || rules_.EveryPressGrabs) {
            e.Grab = true;
            panAnchor_ = p;
        }
        break;
    }
    return e;
}

ZoomPanEffects ZoomPan::Move(PointD p, bool panHeld) {
    ZoomPanEffects e;
    if (IsIdle()) return e;
    e.Handled = true;
    if (state_ == ZoomPanState::WindowDragged) {
        // The old band is recorded before lastCorner_ moves; otherwise the erase would name the
        // new one.
        Erase(e);
        lastCorner_ = p;
        Draw(e);
    } else if (IsPanning()) {
        e.PanView = panHeld;
    }
    return e;
}

ZoomPanEffects ZoomPan::Release() { return IsPanning() ? PanCommand() : ZoomPanEffects{}; }

ZoomPanEffects ZoomPan::Escape() {
    // Pan goes first: over a pending window, one Escape ends the pan and a second ends the window.
    if (IsPanning()) return PanCommand();
    if (IsWindowPending()) return ZoomWindowCommand();
    return {};
}

}  // namespace suite
