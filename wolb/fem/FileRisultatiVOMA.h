// The solver's binary result files: fixed-size records of IEEE-754 doubles,
// little-endian, no header. A file is built in memory and written at once,
// through a temporary file that replaces the old one only when complete; a
// failure to create or write it fails the phase, so an old file of the same
// name is never taken for a fresh one.
#pragma once

#include <string>
#include <vector>

namespace wolb {

/// Appends x to `byte` as 8 little-endian bytes.
void AggiungiDoppio(std::string& byte, double x);

/// Writes the values as consecutive doubles into cartella + nome. On failure
/// returns false with "Impossibile aprire il file" / "Impossibile scrivere il
/// file" and the full name in `errore`.
bool ScriviFileDoppi(const std::string& nomeCompleto, const std::vector<double>& valori,
                     std::string& errore);

}  // namespace wolb
