// What the start-up benchmarks of the programs share: one offscreen
// application, the resident memory of the process, and the silent message sink.
#pragma once

#include <QApplication>
#include <fstream>
#include <string>

#include "bench/Silenzio.h"

namespace bench {

/// The process's application, made at the first call under the given name.
inline QApplication& Applicazione(const char* programma) {
    static int argc = 1;
    static std::string nome = programma;
    static char* argv[] = {nome.data(), nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

/// Resident memory of this process [MB].
inline double MemoriaResidente() {
    std::ifstream f("/proc/self/status");
    std::string riga;
    while (std::getline(f, riga))
        if (riga.rfind("VmRSS:", 0) == 0) return std::stod(riga.substr(6)) / 1024.0;
    return 0;
}

}  // namespace bench
