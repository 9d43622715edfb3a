#include "platform/gui/WindowMessages.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <memory>

namespace platform {
namespace {

constexpr int MaxMessageBytes = 64;
// A sender writes its one line as soon as it is connected: a connection that
// has said nothing in this time never will, and must not hold a descriptor.
constexpr int ConnectionDeadlineMs = 1000;
// Connections held at once; a newer one pushes out the oldest, so a flood of
// silent connections can neither exhaust the descriptors nor keep a real
// message out.
constexpr int MaxHeldConnections = 32;
// How often the server checks that it still listens (it closes itself when an
// accept fails, for instance when the descriptors ran out).
constexpr int ListenCheckMs = 1000;

// The per-user folder of the sockets: created with mode 0700, and trusted only
// when it is ours and closed to everybody else. Without a runtime folder of the
// user's session, Qt's runtime location is one (private, checked by Qt); a
// fixed name in the shared temporary folder could be made first by another user.
QString SocketFolder() {
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir(base).exists()) base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) return {};
    const QString folder = base + QStringLiteral("/vux-%1").arg(::getuid());
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0)
        return {};
    return folder;
}

// Removes the sockets that programs which are no longer running left in the
// folder (a handle is its process id times 256 plus a small number).
void RemoveStaleSockets(const QString& folder) {
    if (folder.isEmpty()) return;
    const QStringList names = QDir(folder).entryList(QDir::System | QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        bool ok = false;
        const qint64 handle = name.toLongLong(&ok);
        if (!ok || handle <= 0) continue;
        const qint64 pid = handle / 256;
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid())
            ::unlink(path.constData());
    }
}

bool SameUser(QLocalSocket* socket) {
    ucred cred {};
    socklen_t len = sizeof cred;
    const auto fd = socket->socketDescriptor();
    return fd >= 0 && ::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 &&
           cred.uid == ::getuid();
}

bool Send(qint64 handle, const char* message, int timeoutMs) {
    const QString path = SocketPathForHandle(handle);
    if (path.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(message);
    const bool written = socket.waitForBytesWritten(timeoutMs);
    // A message is one line and needs no answer: close at once, as a posted
    // message does not wait for the receiver to handle it.
    socket.abort();
    return written;
}

}  // namespace

QString SocketPathForHandle(qint64 handle) {
    if (handle <= 0) return {};
    const QString folder = SocketFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/%1").arg(handle);
}

WindowHandle::WindowHandle(QObject* parent) : QObject(parent) {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    RemoveStaleSockets(SocketFolder());
    // Handles are built from the process id, so two programs never pick the same
    // one; a socket left behind by a crashed program is recognised and replaced.
    const qint64 base = static_cast<qint64>(::getpid()) * 256;
    for (int n = 1; n < 256 && !handle_; ++n) {
        const QString path = SocketPathForHandle(base + n);
        if (path.isEmpty()) break;
        if (QFile::exists(path)) {
            if (IsWindowAlive(base + n, 200)) continue;
            QLocalServer::removeServer(path);
        }
        if (server_->listen(path)) handle_ = base + n;
    }
    connect(server_, &QLocalServer::newConnection, this, &WindowHandle::accept);
    if (handle_) {
        auto* check = new QTimer(this);
        connect(check, &QTimer::timeout, this, &WindowHandle::keepListening);
        check->start(ListenCheckMs);
    }
}

WindowHandle::~WindowHandle() {
    if (server_) server_->close();
}

void WindowHandle::keepListening() {
    if (!handle_ || server_->isListening()) return;
    const QString path = SocketPathForHandle(handle_);
    if (path.isEmpty()) return;
    QLocalServer::removeServer(path);
    server_->listen(path);  // when it fails, the next check tries again
}

void WindowHandle::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (!SameUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        held_.removeIf([](const QPointer<QLocalSocket>& p) { return p.isNull(); });
        while (held_.size() >= MaxHeldConnections) {
            QPointer<QLocalSocket> oldest = held_.takeFirst();
            if (oldest) {
                oldest->abort();
                oldest->deleteLater();
            }
        }
        held_.append(socket);
        auto buffer = std::make_shared<QByteArray>();
        auto take = [this, socket, buffer] {
            buffer->append(socket->read(MaxMessageBytes - buffer->size()));
            int eol;
            while ((eol = buffer->indexOf('\n')) >= 0) {
                const QByteArray line = buffer->left(eol).trimmed();
                buffer->remove(0, eol + 1);
                if (line == "paint") emit paintRequested();
            }
            if (buffer->size() >= MaxMessageBytes) socket->abort();
        };
        connect(socket, &QLocalSocket::readyRead, this, take);
        connect(socket, &QLocalSocket::disconnected, this, [socket, take] {
            take();
            socket->deleteLater();
        });
        QTimer::singleShot(ConnectionDeadlineMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0) take();
    }
    keepListening();
}

bool PostPaintMessage(qint64 handle, int timeoutMs) { return Send(handle, "paint\n", timeoutMs); }

bool IsWindowAlive(qint64 handle, int timeoutMs) { return Send(handle, "alive\n", timeoutMs); }

DeferredPaint::DeferredPaint(WindowHandle* handle, QWidget* widget)
    : QObject(widget), widget_(widget) {
    connect(handle, &WindowHandle::paintRequested, this, &DeferredPaint::arrived);
    widget->installEventFilter(this);
}

void DeferredPaint::arrived() {
    if (widget_ && widget_->isVisible()) {
        emit paint();
    } else {
        pending_ = true;
    }
}

bool DeferredPaint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_ && event->type() == QEvent::Show && pending_) {
        pending_ = false;
        emit paint();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
