#include "platform/gui/WindowMessages.h"

#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/support/Attesa.h"
#include "tests/support/CodaPiena.h"
#include "tests/support/ComeUtente.h"

#include <QElapsedTimer>
#include "tests/support/ServiziQtAssenti.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
namespace {

TEST(WindowMessages, HandlesAreDistinctPositiveNumbers) {
    WindowHandle a, b;
    ASSERT_TRUE(a.listening());
    ASSERT_TRUE(b.listening());
    EXPECT_GT(a.handle(), 0);
    EXPECT_NE(a.handle(), b.handle());
}

TEST(WindowMessages, PaintMessageFromAnotherProcessArrives) {
    WindowHandle receiver;
    QSignalSpy spy(&receiver, &WindowHandle::paintRequested);
    QProcess sender;
    sender.start(PAINT_SENDER, {QString::number(receiver.handle())});
    ASSERT_TRUE(sender.waitForStarted());
    ATTENDI_UGUALE(spy.count(), 1, 5000);
    if (sender.state() != QProcess::NotRunning) {
        ASSERT_TRUE(sender.waitForFinished());
    }
    EXPECT_EQ(sender.exitCode(), 0);
}

TEST(WindowMessages, MessageToAVanishedWindowFailsCleanly) {
    qint64 gone = 0;
    {
        WindowHandle receiver;
        gone = receiver.handle();
        EXPECT_TRUE(IsWindowAlive(gone));
    }
    EXPECT_FALSE(IsWindowAlive(gone));
    EXPECT_FALSE(PostPaintMessage(gone));
    EXPECT_FALSE(PostPaintMessage(0));
    EXPECT_FALSE(PostPaintMessage(-5));
}

// A window that takes no messages for a while (its program stopped, or busy)
// still exists, and asking does not wait for it; a socket that nothing listens
// on any more (its program ended and another took its number) is no window.
TEST(WindowMessages, ABusyWindowStillExistsAndAnAbandonedSocketIsNone) {
    WindowHandle receiver;
    QSignalSpy spy(&receiver, &WindowHandle::paintRequested);
    {
        suite::test::CodaPiena coda(receiver.handle());
        ASSERT_TRUE(coda.piena());
        QElapsedTimer tempo;
        tempo.start();
        EXPECT_TRUE(IsWindowAlive(receiver.handle()));
        EXPECT_LT(tempo.elapsed(), 200);
        EXPECT_FALSE(PostPaintMessage(receiver.handle(), 100));  // the queue is full: not delivered now
    }
    // Once it takes its queue again, messages arrive.
    ATTENDI_VERO(PostPaintMessage(receiver.handle(), 100), 5000);
    ATTENDI_UGUALE(spy.count(), 1, 5000);

    // A socket of this (running) process that nothing listens on.
    const qint64 abbandonato = static_cast<qint64>(::getpid()) * 256 + 255;
    const QByteArray nome = QFile::encodeName(SocketPathForHandle(abbandonato));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, nome.constData(), static_cast<std::size_t>(nome.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    EXPECT_FALSE(IsWindowAlive(abbandonato));
    ::unlink(nome.constData());
    EXPECT_FALSE(IsWindowAlive(abbandonato));
}

// Looking at a window that takes no messages (its program stopped) leaves
// nothing in its queue: however often and long it is looked at, a message
// still gets in and arrives once the window takes its queue again.
TEST(WindowMessages, LookingAtAStoppedWindowNeverFillsItsQueue) {
    WindowHandle receiver;
    QSignalSpy spy(&receiver, &WindowHandle::paintRequested);
    // No event loop meanwhile: the window is deaf, as a stopped program is.
    // Far more looks than any queue of connections holds.
    for (int i = 0; i < 500; ++i) ASSERT_TRUE(IsWindowAlive(receiver.handle())) << i;
    EXPECT_TRUE(PostPaintMessage(receiver.handle(), 100));
    EXPECT_EQ(spy.count(), 0);
    ATTENDI_UGUALE(spy.count(), 1, 5000);
}

TEST(WindowMessages, WithoutTheModuleAHandleDoesNotListenAndNothingIsDelivered) {
    WindowHandle vivo;
    ASSERT_TRUE(vivo.listening());
    QSignalSpy spy(&vivo, &WindowHandle::paintRequested);
    {
        suite::test::ServiziQtAssenti assenti;
        WindowHandle senza;
        EXPECT_FALSE(senza.listening());
        EXPECT_EQ(senza.handle(), 0);
        EXPECT_FALSE(PostPaintMessage(vivo.handle()));
        EXPECT_FALSE(IsWindowAlive(vivo.handle()));
    }
    QTest::qWait(50);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(PostPaintMessage(vivo.handle()));
    ATTENDI_UGUALE(spy.count(), 1, 5000);
}

TEST(WindowMessages, PaintReachesAHiddenWindowAtOnce) {
    WindowHandle receiver;
    QWidget window;  // never shown
    QSignalSpy spy(&receiver, &WindowHandle::paintRequested);
    ASSERT_TRUE(PostPaintMessage(receiver.handle()));
    ATTENDI_UGUALE(spy.count(), 1, 5000);
    EXPECT_FALSE(window.isVisible());
}

TEST(WindowMessages, DeferredPaintWaitsUntilTheWindowIsShown) {
    WindowHandle receiver;
    QWidget window;
    DeferredPaint deferred(&receiver, &window);
    QSignalSpy raw(&receiver, &WindowHandle::paintRequested);
    QSignalSpy spy(&deferred, &DeferredPaint::paint);

    ASSERT_TRUE(PostPaintMessage(receiver.handle()));
    ATTENDI_UGUALE(raw.count(), 1, 5000);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(deferred.pending());

    window.show();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(deferred.pending());

    ASSERT_TRUE(PostPaintMessage(receiver.handle()));  // visible: delivered at once
    ATTENDI_UGUALE(spy.count(), 2, 5000);
}

TEST(WindowMessages, AnotherUserCannotReachTheWindow) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to run the sender as another user";
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (setpriv.isEmpty()) GTEST_SKIP() << "setpriv not available";
    WindowHandle receiver;
    QSignalSpy spy(&receiver, &WindowHandle::paintRequested);
    QProcess sender;
    sender.start(setpriv, {"--reuid=65534", "--regid=65534", "--clear-groups", PAINT_SENDER,
                           QString::number(receiver.handle())});
    ASSERT_TRUE(sender.waitForFinished(10000));
    EXPECT_NE(sender.exitCode(), 0);
    QTest::qWait(200);
    EXPECT_EQ(spy.count(), 0);
}

// Lowers the process's descriptor limit for its lifetime.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t soft) {
        ::getrlimit(RLIMIT_NOFILE, &before_);
        rlimit lowered = before_;
        lowered.rlim_cur = soft;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &before_); }

private:
    rlimit before_{};
};

TEST(WindowMessages, SilentConnectionsCannotShutTheWindowOut) {
    WindowHandle receiver;
    ASSERT_TRUE(receiver.listening());
    QSignalSpy spy(&receiver, &WindowHandle::paintRequested);
    QProcess flood;
    flood.start(PAINT_SENDER, {QString::number(receiver.handle()), "silent", "2000"});
    ASSERT_TRUE(flood.waitForStarted());
    // A thousand descriptors, as a program usually has: held for ever, the
    // silent connections would use them up and the server would close.
    DescriptorLimit limit(1024);
    ATTENDI_VERO(flood.canReadLine(), 60000);
    EXPECT_EQ(flood.readLine().trimmed(), "ready 2000");
    EXPECT_TRUE(QFile::exists(SocketPathForHandle(receiver.handle())));
    ASSERT_TRUE(PostPaintMessage(receiver.handle()));
    ATTENDI_UGUALE(spy.count(), 1, 5000);
    flood.closeWriteChannel();
    ASSERT_TRUE(flood.waitForFinished(10000));
}

// Connections the window drops (pushed out by newer ones, past their second,
// or too long) write nothing: thousands of them would fill a stderr that nobody
// reads, and the program would block on it. Messages still arrive meanwhile.
TEST(WindowMessages, DroppedConnectionsWriteNothing) {
    static QStringList scritti;
    scritti.clear();
    const QtMessageHandler precedente = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& testo) { scritti.push_back(testo); });
    WindowHandle receiver;
    ASSERT_TRUE(receiver.listening());
    QSignalSpy spy(&receiver, &WindowHandle::paintRequested);
    const QByteArray name = QFile::encodeName(SocketPathForHandle(receiver.handle()));
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    std::vector<int> clients;
    const auto connetti = [&](const QByteArray& invio) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) return;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && !invio.isEmpty())
            (void)::write(fd, invio.constData(), static_cast<std::size_t>(invio.size()));
        clients.push_back(fd);
    };
    for (int giro = 0; giro < 4; ++giro) {
        for (int i = 0; i < 40; ++i) connetti({});                       // silent: pushed out, then past their second
        for (int i = 0; i < 5; ++i) connetti(QByteArray(200, 'x'));      // too long
        QTest::qWait(50);
        ASSERT_TRUE(PostPaintMessage(receiver.handle()));
    }
    QTest::qWait(1500);  // every held connection past its second
    for (int fd : clients) ::close(fd);
    QTest::qWait(200);
    qInstallMessageHandler(precedente);
    EXPECT_EQ(spy.count(), 4);
    EXPECT_TRUE(scritti.isEmpty()) << scritti.join('\n').toStdString();
}

// A name claimed by one holder is refused to every other, in this process or
// another, until the holder ends; the same name written otherwise is the same.
TEST(WindowMessages, AClaimedNameIsRefusedToEveryOtherHolder) {
    const QString nome = QDir::temp().absoluteFilePath(QStringLiteral("claim-%1/1234P.GU_").arg(::getpid()));
    auto primo = std::make_unique<ClaimedName>(nome);
    ASSERT_TRUE(primo->claimed());
    EXPECT_FALSE(ClaimedName(nome).claimed());
    EXPECT_FALSE(ClaimedName(QFileInfo(nome).path() + QStringLiteral("/./1234P.GU_")).claimed());
    EXPECT_TRUE(ClaimedName(nome + QStringLiteral("x")).claimed());
    // Another process, also one whose session has another runtime folder.
    const QString altraSessione = QDir::temp().absoluteFilePath(QStringLiteral("runtime-%1").arg(::getpid()));
    ASSERT_TRUE(QDir().mkpath(altraSessione));
    for (const bool altroRuntime : {false, true}) {
        SCOPED_TRACE(altroRuntime ? "another runtime folder" : "same runtime folder");
        const pid_t figlio = ::fork();
        if (figlio == 0) {
            if (altroRuntime) ::setenv("XDG_RUNTIME_DIR", QFile::encodeName(altraSessione).constData(), 1);
            ::_exit(ClaimedName(nome).claimed() ? 1 : 0);
        }
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    }
    QDir(altraSessione).removeRecursively();
    primo.reset();
    EXPECT_TRUE(ClaimedName(nome).claimed());
}

// The name claimed by one holder, then by a second process of the same user:
// 0 when exactly the first holds it.
int UnoSoloLoTiene(const QString& nome) {
    ClaimedName primo(nome);
    if (!primo.claimed()) return 1;
    const pid_t secondo = ::fork();
    if (secondo == 0) ::_exit(ClaimedName(nome).claimed() ? 1 : 0);
    int stato = 0;
    if (::waitpid(secondo, &stato, 0) != secondo || !WIFEXITED(stato)) return 3;
    return WEXITSTATUS(stato) == 0 ? 0 : 2;
}

// A throwaway local user with a home of its own, removed with it.
class UtenteDiProva {
public:
    UtenteDiProva() : nome_(QStringLiteral("vuxprova%1").arg(::getpid())) {
        // Another program may hold the user database's lock for a moment.
        for (int prova = 0; prova < 50 && !pw_; ++prova) {
            QProcess::execute(QStringLiteral("useradd"), {"-m", "-U", "-s", "/usr/sbin/nologin", nome_});
            if (const passwd* pw = ::getpwnam(nome_.toLocal8Bit().constData())) {
                uid_ = pw->pw_uid;
                gid_ = pw->pw_gid;
                home_ = QString::fromLocal8Bit(pw->pw_dir);
                pw_ = true;
            } else {
                QTest::qWait(100);
            }
        }
    }
    ~UtenteDiProva() {
        if (!pw_) return;
        for (int prova = 0; prova < 50 && ::getpwnam(nome_.toLocal8Bit().constData()); ++prova) {
            QProcess rimozione;
            rimozione.start(QStringLiteral("userdel"), {"-r", "-f", nome_});
            rimozione.waitForFinished();
            if (::getpwnam(nome_.toLocal8Bit().constData())) QTest::qWait(100);
        }
        if (!home_.isEmpty() && home_ != QStringLiteral("/")) QDir(home_).removeRecursively();
    }
    bool creato() const { return pw_; }
    uid_t uid() const { return uid_; }
    gid_t gid() const { return gid_; }
    const QString& home() const { return home_; }

private:
    QString nome_, home_;
    bool pw_ = false;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

// Another local user cannot switch the claim off by what they make in the
// shared temporary folder before the user starts: whatever stands at the name
// the claims once used there, exactly one of two programs holds the name.
TEST(WindowMessages, WhatAnotherUserMadeInTheTemporaryFolderLeavesTheClaimWhole) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to act as two other users";
    if (QStandardPaths::findExecutable("useradd").isEmpty() || QStandardPaths::findExecutable("userdel").isEmpty())
        GTEST_SKIP() << "useradd and userdel not available";
    UtenteDiProva utente;
    ASSERT_TRUE(utente.creato());
    const uid_t altro = 65534;  // nobody: the other user
    const QByteArray vecchio = "/tmp/vux-claims-" + QByteArray::number(utente.uid());
    const QByteArray suo =
        QFile::encodeName(QDir::temp().absoluteFilePath(QStringLiteral("altrui-%1").arg(::getpid())));
    const QByteArray proprio =
        QFile::encodeName(QDir::temp().absoluteFilePath(QStringLiteral("proprio-%1").arg(::getpid())));
    const QString nome = QDir::temp().absoluteFilePath(QStringLiteral("link-%1/1234P.GU_").arg(::getpid()));
    const auto pulisci = [&] {
        std::error_code ec;
        for (const QByteArray& p : {vecchio, suo, proprio}) std::filesystem::remove_all(p.constData(), ec);
    };
    // Whatever happens, nothing made here stays in the temporary folder.
    struct AllaFine {
        std::function<void()> f;
        ~AllaFine() { f(); }
    } allaFine{pulisci};
    const auto comeAltro = [&](const std::function<int()>& f) { return suite::test::ComeUtente(altro, altro, f); };
    const auto comeUtente = [&](const std::function<int()>& f) {
        return suite::test::ComeUtente(utente.uid(), utente.gid(), f);
    };
    const auto cartella = [](const QByteArray& p, mode_t modo) {
        return ::mkdir(p.constData(), 0700) == 0 && ::chmod(p.constData(), modo) == 0 ? 0 : 1;
    };
    const std::pair<const char*, std::function<void()>> preparazioni[] = {
        {"their folder, mode 700", [&] { ASSERT_EQ(comeAltro([&] { return cartella(vecchio, 0700); }), 0); }},
        {"their folder, mode 777", [&] { ASSERT_EQ(comeAltro([&] { return cartella(vecchio, 0777); }), 0); }},
        {"the user's folder, mode 777", [&] { ASSERT_EQ(comeUtente([&] { return cartella(vecchio, 0777); }), 0); }},
        {"a link to their folder",
         [&] {
             ASSERT_EQ(comeAltro([&] {
                           return cartella(suo, 0777) + ::symlink(suo.constData(), vecchio.constData());
                       }),
                       0);
         }},
        {"a link to the user's folder",
         [&] {
             ASSERT_EQ(comeUtente([&] { return cartella(proprio, 0700); }), 0);
             ASSERT_EQ(comeAltro([&] { return ::symlink(proprio.constData(), vecchio.constData()); }), 0);
         }},
        {"a plain file",
         [&] {
             ASSERT_EQ(comeAltro([&] {
                           const int fd = ::open(vecchio.constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
                           return fd >= 0 ? ::close(fd) : 1;
                       }),
                       0);
         }},
    };
    for (const auto& [descrizione, prepara] : preparazioni) {
        SCOPED_TRACE(descrizione);
        pulisci();
        prepara();
        EXPECT_EQ(comeUtente([&] { return UnoSoloLoTiene(nome); }), 0);
    }

    // A home that others can write is no private place, and without the
    // system's runtime folder of the user there is none: no claim is made,
    // and the holder is told so.
    if (!QFileInfo::exists(QStringLiteral("/run/user/%1").arg(utente.uid()))) {
        ASSERT_EQ(::chmod(QFile::encodeName(utente.home()).constData(), 0777), 0);
        EXPECT_EQ(comeUtente([&] {
                      const ClaimedName nessuno(nome);
                      return nessuno.state() == ClaimedName::State::Unavailable ? 0 : 1;
                  }),
                  0);
    }
}

// A name reached by another path to its folder is the same name: a link to the
// folder, or the folder bind-mounted elsewhere.
TEST(WindowMessages, AClaimedNameIsTheSameThroughAnyPathToItsFolder) {
    QTemporaryDir radice;
    ASSERT_TRUE(radice.isValid());
    const QString vera = radice.filePath(QStringLiteral("vera")), collegata = radice.filePath(QStringLiteral("link")),
                  montata = radice.filePath(QStringLiteral("montata"));
    ASSERT_TRUE(QDir().mkpath(vera));
    ASSERT_TRUE(QDir().mkpath(montata));
    ASSERT_TRUE(QFile::link(vera, collegata));
    const ClaimedName primo(vera + QStringLiteral("/1234P.GU_"));
    ASSERT_TRUE(primo.claimed());
    EXPECT_EQ(ClaimedName(collegata + QStringLiteral("/1234P.GU_")).state(), ClaimedName::State::Taken);
    EXPECT_TRUE(ClaimedName(collegata + QStringLiteral("/1234Q.GU_")).claimed());
    EXPECT_TRUE(ClaimedName(montata + QStringLiteral("/1234P.GU_")).claimed());

    if (::getuid() != 0) GTEST_SKIP() << "needs root to bind-mount a folder";
    // In a mount namespace of its own, so nothing of the machine's changes.
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(QFile::encodeName(vera).constData(), QFile::encodeName(montata).constData(), nullptr, MS_BIND,
                    nullptr) != 0)
            ::_exit(77);
        ::_exit(ClaimedName(montata + QStringLiteral("/1234P.GU_")).state() == ClaimedName::State::Taken ? 0 : 1);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFEXITED(stato));
    if (WEXITSTATUS(stato) == 77) GTEST_SKIP() << "bind mounts are not allowed here";
    EXPECT_EQ(WEXITSTATUS(stato), 0);
}

TEST(WindowMessages, TheServerListensAgainAfterItWasForcedToClose) {
    WindowHandle receiver;
    QSignalSpy spy(&receiver, &WindowHandle::paintRequested);
    const QString path = SocketPathForHandle(receiver.handle());
    {
        // Every descriptor taken but the one the connecting side needs: the
        // server's accept fails and it stops listening.
        DescriptorLimit limit(256);
        std::vector<int> taken;
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) taken.push_back(fd);
        ASSERT_FALSE(taken.empty());
        ::close(taken.back());
        taken.pop_back();
        const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(client, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(addr.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ATTENDI_VERO(!QFile::exists(path), 5000);
        ::close(client);
        for (int fd : taken) ::close(fd);
    }
    ATTENDI_VERO(QFile::exists(path), 5000);
    ASSERT_TRUE(PostPaintMessage(receiver.handle()));
    ATTENDI_UGUALE(spy.count(), 1, 5000);
}

TEST(WindowMessages, SocketsOfProgramsNoLongerRunningAreRemoved) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    // A socket that a program killed before it could remove it leaves behind.
    const QString path = SocketPathForHandle(static_cast<qint64>(child) * 256 + 1);
    ASSERT_FALSE(path.isEmpty());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(addr.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));
    WindowHandle receiver;
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(SocketPathForHandle(receiver.handle())));
}

TEST(WindowMessages, WithoutASessionRuntimeFolderTheSocketsAreInAPrivateOne) {
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString path = SocketPathForHandle(1234);
    if (!before.isNull()) qputenv("XDG_RUNTIME_DIR", before);
    ASSERT_FALSE(path.isEmpty());
    const QString folder = QFileInfo(path).absolutePath();
    const QString parent = QFileInfo(folder).absolutePath();
    EXPECT_NE(parent, QDir::tempPath());
    EXPECT_EQ(QFileInfo(parent).ownerId(), ::getuid());
    EXPECT_EQ(QFileInfo(parent).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                                 QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
}

}  // namespace
}  // namespace platform
