// Window handles and paint messages between the suite's programs.
//
// A program that may be called back owns a WindowHandle: a decimal number unique
// on the machine, given to other programs on their command line. It listens on a
// local socket named from the number, in a folder only its user can enter, and
// accepts connections only from processes of the same user. Each connection has
// a second to deliver its message and only a few are held at once; a server that
// stopped listening (descriptors ran out) listens again on the same name; the
// sockets of programs no longer running are removed when a handle is made. Another program
// "posts a paint message" to the handle (PostPaintMessage) and can ask whether
// the window still exists (IsWindowAlive), as a host or caller does after
// writing an answer file; a window that is busy and takes no messages for a
// while still exists.
//
// A paint message reaches the receiver even while its window is hidden:
// paintRequested is emitted at once. A receiver that must act only when its
// window is on screen again wraps the handle in a DeferredPaint.
//
// The sockets come from the module of Qt's network services (ServiziQt.h):
// without it a handle does not listen and no message is delivered.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace platform {

class ServerLocale;

class WindowHandle : public QObject {
    Q_OBJECT
public:
    explicit WindowHandle(QObject* parent = nullptr);
    ~WindowHandle() override;

    /// The handle (> 0), or 0 when no socket could be opened.
    qint64 handle() const { return handle_; }
    bool listening() const { return handle_ != 0; }

signals:
    /// A paint message arrived.
    void paintRequested();

private:
    std::unique_ptr<ServerLocale> server_;
    qint64 handle_ = 0;
};

/// Sends a paint message to the window with that handle. True when it was
/// delivered to a listening window of this user; false when no such window
/// answers (never blocks longer than `timeoutMs`).
bool PostPaintMessage(qint64 handle, int timeoutMs = 2000);
/// True while the window with that handle exists: false once its program has
/// ended or the window has closed. A window that is busy, stopped or slow to
/// take messages still exists; the call never waits for it.
bool IsWindowAlive(qint64 handle);
/// The socket path of a handle (in a per-user folder of mode 0700).
QString SocketPathForHandle(qint64 handle);

/// A claim of this process on a name among the programs of its user, such as
/// the command file of a link: while the object lives a second claim of the same
/// name fails, in this process or any other of the user, whatever its
/// environment. The same name reached by another path (a link, a bind mount
/// of its folder) is the same name. The claim goes with the process however it
/// ends (a lock in a private folder under the user's home, or else under the
/// system's runtime folder of the user; never in a folder others can write).
class ClaimedName {
public:
    enum class State {
        Held,         ///< the name was free and is ours now
        Taken,        ///< another holder has it
        Unavailable,  ///< no private place for the lock: nothing can be claimed
    };
    /// Claims `name` (made absolute).
    explicit ClaimedName(const QString& name);
    ~ClaimedName();
    ClaimedName(const ClaimedName&) = delete;
    ClaimedName& operator=(const ClaimedName&) = delete;
    State state() const { return state_; }
    bool claimed() const { return state_ == State::Held; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

/// Holds paint messages that arrive while `widget` is hidden and delivers them
/// (as one `paint` signal) the next time it is shown; while it is visible they
/// are delivered at once.
class DeferredPaint : public QObject {
    Q_OBJECT
public:
    DeferredPaint(WindowHandle* handle, QWidget* widget);
    bool pending() const { return pending_; }

signals:
    void paint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrived();

    QPointer<QWidget> widget_;
    bool pending_ = false;
};

}  // namespace platform
