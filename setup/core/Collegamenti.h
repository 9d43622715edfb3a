// Shortcuts as freedesktop desktop entries, in place of the system's shell links.
#pragma once

#include <string>

namespace setup {

/// The Exec value that runs `programma` (an absolute path) with no arguments:
/// the path quoted as desktop entries require, "%" doubled,
/// and the string escapes of the file format applied.
std::string EsecuzioneDesktop(const std::string& programma);

/// Writes a desktop entry `file` that starts `programma` in `cartella`, shown
/// as `nome` with the picture file `icona` (an absolute path; none when empty);
/// `eseguibile` marks it executable (desktop launchers). False on failure.
bool ScriviCollegamento(const std::string& file, const std::string& nome, const std::string& programma,
                        const std::string& cartella, bool eseguibile, const std::string& icona = {});

}  // namespace setup
