// A window that takes no messages: while a CodaPiena lives, the queue of
// connections waiting at a handle's socket is full, as it is when its program
// is stopped or its event loop busy for long. The test must not run its own
// event loop meanwhile when the handle is its own: the window would take them.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/gui/WindowMessages.h"

namespace suite::test {

class CodaPiena {
public:
    explicit CodaPiena(qint64 handle) {
        const QByteArray nome = QFile::encodeName(platform::SocketPathForHandle(handle));
        sockaddr_un indirizzo{};
        indirizzo.sun_family = AF_UNIX;
        std::memcpy(indirizzo.sun_path, nome.constData(), static_cast<std::size_t>(nome.size()));
        for (int i = 0; i < 10000; ++i) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0) break;
            const bool accodata = ::connect(fd, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo) == 0;
            const int errore = errno;
            if (!accodata) {
                ::close(fd);
                piena_ = errore == EAGAIN;
                break;
            }
            connessioni_.push_back(fd);
        }
    }
    ~CodaPiena() {
        for (int fd : connessioni_) ::close(fd);
    }
    CodaPiena(const CodaPiena&) = delete;
    CodaPiena& operator=(const CodaPiena&) = delete;

    /// Whether the queue was filled (a last connection was turned away).
    bool piena() const { return piena_; }

private:
    std::vector<int> connessioni_;
    bool piena_ = false;
};

}  // namespace suite::test
