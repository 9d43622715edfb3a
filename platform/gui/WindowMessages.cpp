#include "platform/gui/WindowMessages.h"

#include <fcntl.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/gui/ServiziQt.h"

namespace platform {
namespace {

// Makes `path` a folder of mode 0700 if it is not there; true when it is a
// folder of this user closed to everybody else, the only kind trusted.
bool PrivateFolder(const QByteArray& path) {
    ::mkdir(path.constData(), 0700);
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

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
    return PrivateFolder(QFile::encodeName(folder)) ? folder : QString();
}

// A folder that only this user (or root) can change entries of: ours or
// root's, and writable by nobody else. Links are followed: a home reached
// through a link of the system is still the user's.
bool FolderOfTheUser(const QByteArray& path) {
    struct stat st {};
    return !path.isEmpty() && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::getuid() && (st.st_mode & 022) == 0;
}

// The folder of the claims: one for all the starts of a user, whatever their
// environment says (two starts with other runtime folders must still see each
// other's claims), so it is found from the user's record, not from HOME or
// XDG_RUNTIME_DIR. It lives where no other user can make a name first: under
// the user's home, or else under the system's runtime folder of the user. A
// name in a shared folder such as /tmp could be made (or linked) by another
// user before ours, and then no claim could be made at all.
QByteArray ClaimFolder() {
    QByteArray home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd record {};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &record, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        home = found->pw_dir;
    const QByteArray runtime = "/run/user/" + QByteArray::number(::getuid());
    for (const QByteArray& base : {home, runtime}) {
        if (!FolderOfTheUser(base)) continue;
        const QByteArray folder = base + (base == home ? "/.vux-claims" : "/vux-claims");
        if (PrivateFolder(folder)) return folder;
    }
    return {};
}

// What a claimed name is known by: the folder it is in by device and inode, and
// its own name there. Another path to the same folder (a link, a bind mount)
// gives the same key; the file itself is not used, as a command file is
// replaced by every command. A folder that does not exist keys by the path.
QByteArray ClaimKey(const QString& name) {
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(name));
    const QFileInfo info(absolute);
    struct stat st {};
    if (::stat(QFile::encodeName(info.path()).constData(), &st) != 0) return QFile::encodeName(absolute);
    return QByteArray::number(static_cast<qulonglong>(st.st_dev)) + ':' +
           QByteArray::number(static_cast<qulonglong>(st.st_ino)) + '/' + QFile::encodeName(info.fileName());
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

// Whether a local socket listens at `path`, asked of the kernel's socket
// diagnostics: the listening local sockets with the file each is bound to,
// matched by the file's inode and device (the name a server listened on may
// not be where its file is now: a server can bind in a private folder and
// move the file into place). nullopt when the kernel cannot be asked.
std::optional<bool> ListeningAt(const QByteArray& path) {
    struct stat file {};
    if (::lstat(path.constData(), &file) != 0 || !S_ISSOCK(file.st_mode)) return false;
    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0) return std::nullopt;
    struct {
        nlmsghdr testata;
        unix_diag_req richiesta;
    } domanda{};
    domanda.testata.nlmsg_len = sizeof domanda;
    domanda.testata.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    domanda.testata.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    domanda.richiesta.sdiag_family = AF_UNIX;
    domanda.richiesta.udiag_states = 1u << 10;  // listening (the TCP_LISTEN state)
    domanda.richiesta.udiag_show = UDIAG_SHOW_VFS;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    std::optional<bool> trovato;
    if (::sendto(fd, &domanda, sizeof domanda, 0, reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel) ==
        static_cast<ssize_t>(sizeof domanda)) {
        // The kernel's device number in its own encoding or in the C library's.
        const auto stessoDevice = [&file](std::uint32_t d) {
            return d == file.st_dev || (d >> 20 == major(file.st_dev) && (d & 0xFFFFF) == minor(file.st_dev));
        };
        alignas(nlmsghdr) char buffer[16384];
        bool fine = false;
        while (!fine) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            int resto = static_cast<int>(n);
            for (auto* h = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(h, resto); h = NLMSG_NEXT(h, resto)) {
                if (h->nlmsg_type == NLMSG_DONE || h->nlmsg_type == NLMSG_ERROR) {
                    if (h->nlmsg_type == NLMSG_DONE && !trovato) trovato = false;
                    fine = true;
                    break;
                }
                const auto* socket = static_cast<const unix_diag_msg*>(NLMSG_DATA(h));
                int lunghezza = static_cast<int>(h->nlmsg_len - NLMSG_LENGTH(sizeof *socket));
                for (auto* a = reinterpret_cast<const rtattr*>(socket + 1); RTA_OK(a, lunghezza); a = RTA_NEXT(a, lunghezza)) {
                    if (a->rta_type != UNIX_DIAG_VFS) continue;
                    const auto* v = static_cast<const unix_diag_vfs*>(RTA_DATA(a));
                    if (v->udiag_vfs_ino == file.st_ino && stessoDevice(v->udiag_vfs_dev)) trovato = true;
                }
            }
        }
    }
    ::close(fd);
    return trovato;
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
    const QByteArray folder = ClaimFolder();
    if (folder.isEmpty()) {
        state_ = State::Unavailable;
        return;
    }
    // The key may be long or hold any character: its hash names the lock.
    const QByteArray hash = QCryptographicHash::hash(ClaimKey(name), QCryptographicHash::Sha256).toHex().left(32);
    const QByteArray path = folder + "/claim-" + hash;
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        state_ = State::Unavailable;
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        state_ = errno == EWOULDBLOCK ? State::Taken : State::Unavailable;
        ::close(fd);
        return;
    }
    fd_ = fd;
    state_ = State::Held;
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
            if (IsWindowAlive(base + n)) continue;
            servizi->RimuoviServerLocale(path);
        }
        if (server_->Ascolta(path)) handle_ = base + n;
    }
}

WindowHandle::~WindowHandle() {
    if (server_) server_->Chiudi();
}

bool PostPaintMessage(qint64 handle, int timeoutMs) { return Send(handle, "paint\n", timeoutMs); }

bool IsWindowAlive(qint64 handle) {
    if (handle <= 0 || !ServiziQtCaricati()) return false;
    // The program of the window has ended.
    const pid_t pid = static_cast<pid_t>(handle / 256);
    if (pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH)) return false;
    // Its socket is gone, or nothing listens on it (a program that ended
    // left it, and another took its number). The kernel says whether
    // something listens: a connection made to ask would wait in the queue of
    // a window that is busy or stopped, and at one look every second or two
    // the queue would be full before long, with no room left for a message.
    const QByteArray path = QFile::encodeName(SocketPathForHandle(handle));
    if (path.isEmpty()) return false;
    const std::optional<bool> ascolta = ListeningAt(path);
    if (ascolta) return *ascolta;
    // The kernel cannot be asked: a socket still in its place is taken for
    // the window.
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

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
