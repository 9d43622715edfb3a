// The pan gestures of a drawing, each alone and over a zoom window waiting
// for its first corner: the cases a test of the pan gesture goes through.
#pragma once

#include <Qt>

namespace suite::test {

struct GestoPan {
    const char* what;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    bool zoomWindowUnder;  ///< the pan sits on a zoom window waiting for its first corner
};

inline const GestoPan GestiPan[] = {
    {"middle button", Qt::MiddleButton, Qt::NoModifier, false},
    {"left with Ctrl", Qt::LeftButton, Qt::ControlModifier, false},
    {"middle over a zoom window", Qt::MiddleButton, Qt::NoModifier, true},
    {"left with Ctrl over a zoom window", Qt::LeftButton, Qt::ControlModifier, true},
};

}  // namespace suite::test
