#include "platform/gui/Processi.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>

namespace platform {

bool ProcessoTerminato(qint64 pid) {
    if (pid <= 0) return true;
    if (::kill(static_cast<pid_t>(pid), 0) != 0) return errno == ESRCH;
    // An ended program that nobody has reaped yet still answers kill().
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray riga = stat.readAll();
    const auto chiusa = riga.lastIndexOf(')');
    return chiusa >= 0 && riga.size() > chiusa + 2 && riga[chiusa + 2] == 'Z';
}

}  // namespace platform
