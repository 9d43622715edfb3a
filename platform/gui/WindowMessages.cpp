#include "platform/gui/WindowMessages.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include "platform/gui/ServiziQt.h"

namespace platform {
namespace {

// The per-user folder of the sockets: created with mode 0700, and trusted only
// when it is ours and closed to everybody else. Without a runtime folder of the
// user's session, Qt's runtime location is one (private, checked by Qt); a
// fixed name in the shared temporary folder could be made first by another user.
QString SocketFolder() {
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir(base).exists()) {
        // Qt writes a warning each time it makes up the runtime location: every
        // message sent would write one to stderr, where an unread pipe blocks
        // the program. It is asked once, and again only if the setting changed.
        static QString perAmbiente, trovata;
        static bool chiesta = false;
        if (!chiesta || perAmbiente != base) {
            chiesta = true;
            perAmbiente = base;
            trovata = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        }
        base = trovata;
    }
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

bool Send(qint64 handle, const char* message, int timeoutMs) {
    ServiziQt* servizi = ServiziQtCaricati();
    const QString path = servizi ? SocketPathForHandle(handle) : QString();
    return !path.isEmpty() && servizi->InviaLocale(path, message, timeoutMs);
}

}  // namespace

QString SocketPathForHandle(qint64 handle) {
    if (handle <= 0) return {};
    const QString folder = SocketFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/%1").arg(handle);
}

ClaimedName::ClaimedName(const QString& name) {
    const QString folder = SocketFolder();
    if (folder.isEmpty()) {
        lockable_ = false;
        return;
    }
    // The name itself may be long or hold any character: its hash names the lock.
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(name))),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    const QByteArray path = QFile::encodeName(folder) + "/claim-" + hash;
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        lockable_ = false;
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

ClaimedName::~ClaimedName() {
    // The lock file stays: removing it could let a third claim lock a new file
    // while a second one still waits on the old.
    if (fd_ >= 0) ::close(fd_);
}

WindowHandle::WindowHandle(QObject* parent) : QObject(parent) {
    ServiziQt* servizi = ServiziQtCaricati();
    if (!servizi) return;
    server_ = servizi->NuovoServerLocale([this](const QByteArray& line) {
        if (line == "paint") emit paintRequested();
    });
    RemoveStaleSockets(SocketFolder());
    // Handles are built from the process id, so two programs never pick the same
    // one; a socket left behind by a crashed program is recognised and replaced.
    const qint64 base = static_cast<qint64>(::getpid()) * 256;
    for (int n = 1; n < 256 && !handle_; ++n) {
        const QString path = SocketPathForHandle(base + n);
        if (path.isEmpty()) break;
        if (QFile::exists(path)) {
            if (IsWindowAlive(base + n, 200)) continue;
            servizi->RimuoviServerLocale(path);
        }
        if (server_->Ascolta(path)) handle_ = base + n;
    }
}

WindowHandle::~WindowHandle() {
    if (server_) server_->Chiudi();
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
