// Writer of the suite settings file "vux.ini", shared by the launcher (at close)
// and the installer. The file is written from the settings held in memory, in
// the base units the file keeps, and replaces the previous file only when it
// has been written completely.
#pragma once

#include <string>

namespace vux {

/// Writes the settings held (suite::Impostazioni()) to `cartella` + "vux.ini"
/// ("" for the current folder; a missing trailing separator is added). An
/// existing settings file is rewritten under its own name whatever its case.
/// Returns 0 on success, 1 on any failure (folder not writable, disk full, a
/// unit count above 6 or a category count above 20); the previous file is then
/// left as it was.
int ScriviConfigurazione(const std::string& cartella);
/// The same into the folder held open by `cartella`, as its entry `nome` (the
/// name the file has there, "vux.ini" for a new one), with permission bits
/// `permessi`: made and renamed inside that folder, never through its path.
int ScriviConfigurazione(int cartella, const std::string& nome, unsigned permessi);

/// The folder text with a trailing separator added when missing ("" stays "").
std::string AggiungiBarra(std::string cartella);

}  // namespace vux
