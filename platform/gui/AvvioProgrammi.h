// Starting another program of the suite: the executable of the installation
// folder, by its name without ".exe" and in lower case, with an argument list
// and the installation folder as its working folder. Never through a shell.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>

namespace platform {

/// What actually starts a process: the program's name in the installation
/// folder, its arguments and the working folder. Returns whether it started.
using Avviatore =
    std::function<bool(const QString& programma, const QStringList& argomenti, const QString& cartella)>;

/// Replaces the starter (tests); an empty one restores the detached start.
void ImpostaAvviatore(Avviatore avviatore);

/// Starts a command written as the programs store it: an executable name,
/// optionally with ".exe" and in any case, then arguments separated by blanks
/// ("kolv.exe FDT" starts kolv with the argument FDT).
bool AvviaComando(std::string_view comando);

}  // namespace platform
