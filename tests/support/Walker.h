// The window walker: triggers every command of a program's menus, toolbars and
// popup menus, and checks each dialog or window it opens as a user would see
// it: no empty page, no clipped text, no control over another, fits the screen,
// closes with Esc or Cancel and leaves the project as it was.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Grabs.h"

class QAbstractButton;
class QWidget;

namespace suite::test {

/// The tables that say what each command does; keys are the QAction object
/// names, or for an action without one its text without "&" and "...".
struct WalkerTables {
    /// The window class (metaObject()->className()) each command opens. A
    /// command that opens a window not listed here, or that does not open the
    /// one listed, fails the walk.
    std::map<std::string, std::string> opens;
    /// Commands whose window changes the project as it is used, so Esc or
    /// Cancel may leave it changed: the reason.
    std::map<std::string, std::string> actsAtOnce;
    /// Commands the walker does not trigger (they quit, start a new project,
    /// or hand over to the system): the reason.
    std::map<std::string, std::string> notTriggered;
    /// Commands whose message on the sample project is their purpose: the reason.
    std::map<std::string, std::string> messagesExpected;
    /// Checks that cannot tell, by control: "WindowClass/ControlClass" or
    /// "ControlClass" (a custom-painted control) → the reason.
    std::map<std::string, std::string> skippedControls;
    /// Windows whose checks are left to other work, by class → the reason.
    /// They are still opened and closed.
    std::map<std::string, std::string> skippedWindows;
};

/// The program under walk.
struct WalkerProgram {
    WalkerProgram(std::string n, QWidget* w, std::function<std::string()> s = {}, std::function<void()> r = {})
        : name(std::move(n)), window(w), snapshot(std::move(s)), restore(std::move(r)) {}
    std::string name;                        ///< for the messages and the grabs' file names
    QWidget* window = nullptr;               ///< the main window, shown
    std::function<std::string()> snapshot;   ///< the project data as bytes
    std::function<void()> restore;           ///< puts the sample project back after a command changed it
    /// Buttons of the main window's panels that open windows, by the name the tables know them by.
    std::vector<std::pair<std::string, QAbstractButton*>> buttons;
};

/// Walks every visible, enabled command and reports each fault as a test failure.
/// When SUITE_WALKER_GRABS names a folder, a picture of each window is saved there.
void WalkEveryCommand(const WalkerProgram& program, const WalkerTables& tables);

/// The faults of one shown window (its pages are switched through and put back;
/// a resizable one is checked at its minimum size too).
std::vector<std::string> CheckWindow(QWidget* window, const WalkerTables& tables);

/// Checks a window opened by other means (a dialog started from a dialog) and
/// closes it with Esc or Cancel, reporting faults as failures under `label`.
void CheckAndClose(QWidget* window, const WalkerTables& tables, const std::string& label);

}  // namespace suite::test
