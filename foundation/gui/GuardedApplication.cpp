#include "foundation/gui/GuardedApplication.h"

#include <QEvent>
#include <QInputEvent>
#include <QPointer>
#include <QThread>

#include <string>

#include "foundation/gui/GuardedCommand.h"

namespace suite {
namespace {

// The user's own input (a press, a key, a wheel, a shortcut) fails anew each
// time it is given; anything else (a repaint, a timer, a deferred call) comes
// back by itself.
bool ComesFromTheUser(const QEvent* event) {
    if (dynamic_cast<const QInputEvent*>(event)) return true;
    switch (event->type()) {
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Drop: return true;
    default: return false;
    }
}

FailureSource SourceOf(const QObject* receiver, const QEvent* event) {
    FailureSource source;
    // A handler may have deleted its own object before it threw.
    if (receiver) {
        source.handler = std::string(receiver->metaObject()->className()) + "/" + receiver->objectName().toStdString();
    }
    source.handler += "/" + std::to_string(static_cast<int>(event->type()));
    source.repeatsByItself = !ComesFromTheUser(event);
    return source;
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    if (QThread::currentThread() != thread()) return QApplication::notify(receiver, event);
    // Caught at the event that threw, not further out: the code of Qt's that
    // sent it (a repaint, a layout, a dialog's loop) goes on as after any
    // event, not unwound halfway.
    const QPointer<QObject> target(receiver);
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException(SourceOf(target.data(), event));
        return false;
    }
}

}  // namespace suite
