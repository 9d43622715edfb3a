// The one offscreen application of a benchmark process.
#pragma once

#include <QApplication>
#include <string>

namespace bench {

/// The process's application, made at the first call under the given name.
/// It is never destroyed: made inside the first benchmark, after Qt's own
/// globals, a static application would be destroyed after them at exit and
/// crash the process on its way out.
inline QApplication& Applicazione(const char* programma) {
    static int argc = 1;
    static std::string nome = programma;
    static char* argv[] = {nome.data(), nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace bench
