// The one way a window runs its menu and tool commands: an exception that a
// command lets out (an index out of range, memory exhausted) stops here and is
// reported in an error box, and the window stays with the user's work, instead
// of unwinding through Qt's event loop and ending the program.
#pragma once

#include <QAction>
#include <QObject>
#include <functional>
#include <string>
#include <type_traits>

namespace suite {

/// Where a failure came from, for telling a repeat from a new fault.
struct FailureSource {
    std::string handler = "comando";  ///< the handler that threw (a command, a window's event)
    /// True for handlers that run without the user asking (a repaint, a
    /// timer): the same failure of theirs again is the same fault again.
    bool repeatsByItself = false;
};

/// Runs `command`; an exception it throws is reported (beep and error box in
/// the program's texts, saying that the project may no longer be as it was
/// before the command) and not passed on. True when the command ran through.
bool RunGuarded(const std::function<void()>& command, const FailureSource& source = {});

/// The report of RunGuarded for the exception being handled; called only from
/// inside a catch block. A failure that repeats the one on show (same handler,
/// same message) is dropped, so that a drawing throwing at every repaint behind
/// the box does not pile boxes up; any other failure gets its own box once the
/// box on show is answered. A handler that repeats by itself reports a failure
/// once until its message changes, so the user can reach the menus and save.
void ReportCurrentException(const FailureSource& source = {}) noexcept;

/// Connects the action's trigger to `command`, run through RunGuarded while
/// `context` lives. `command` is a callable taking nothing or the action's
/// checked state, or a member function of `context` taking either.
template <class Context, class Command>
QMetaObject::Connection ConnectCommand(QAction* action, Context* context, Command command) {
    return QObject::connect(action, &QAction::triggered, context,
                            [context, command = std::move(command)](bool checked) mutable {
                                RunGuarded([&] {
                                    if constexpr (std::is_member_function_pointer_v<Command>) {
                                        if constexpr (std::is_invocable_v<Command, Context*, bool>) {
                                            (void)std::invoke(command, context, checked);
                                        } else {
                                            (void)std::invoke(command, context);
                                        }
                                    } else if constexpr (std::is_invocable_v<Command&, bool>) {
                                        (void)std::invoke(command, checked);
                                    } else {
                                        (void)std::invoke(command);
                                    }
                                });
                            });
}

}  // namespace suite
