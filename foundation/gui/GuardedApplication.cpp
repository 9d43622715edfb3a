#include "foundation/gui/GuardedApplication.h"

#include <QThread>

#include "foundation/gui/GuardedCommand.h"

namespace suite {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    if (QThread::currentThread() != thread()) return QApplication::notify(receiver, event);
    // Caught at the event that threw, not further out: the code of Qt's that
    // sent it (a repaint, a layout, a dialog's loop) goes on as after any
    // event, not unwound halfway.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

}  // namespace suite
