// The programs' application: every event a window receives (a mouse press on a
// drawing, a key, a click on a dialog's button, a timer) runs through the same
// guard as the menu and tool commands, so that an exception one of their
// handlers lets out ends in the guard's error box instead of the program.
#pragma once

#include <QApplication>

namespace suite {

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    /// Delivers the event; an exception its handlers throw is reported as
    /// RunGuarded reports it, and the event counts as not handled. Events of
    /// other threads are delivered unguarded: the box belongs to the windows'
    /// thread.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace suite
