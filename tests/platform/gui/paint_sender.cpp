// Posts one paint message to the handle given as argument; exit code 0 when it
// was delivered, 1 when no window answered.
//
// "paint_sender <handle> silent <n>" opens n connections to the handle and sends
// nothing on them, as a broken or hostile client would; it writes "ready" and
// keeps them open until its standard input closes.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstring>

#include "platform/gui/WindowMessages.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    const qint64 handle = QByteArray(argv[1]).toLongLong();
    if (argc < 4 || std::strcmp(argv[2], "silent") != 0) return platform::PostPaintMessage(handle) ? 0 : 1;

    const QByteArray path = QFile::encodeName(platform::SocketPathForHandle(handle));
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof addr.sun_path) return 2;
    std::memcpy(addr.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    int opened = 0;
    for (int i = 0, n = std::atoi(argv[3]); i < n; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0) break;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) ++opened;
    }
    std::printf("ready %d\n", opened);
    std::fflush(stdout);
    char c;
    while (::read(0, &c, 1) > 0) {
    }
    return 0;
}
