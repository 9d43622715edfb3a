// The installation (working) folder and file names as the programs store them.
//
// The programs find their shared files ("vux.ini", settings, exchange files,
// reports) in the current folder, which is the installation folder while they
// run. The installation folder is the folder of the executables, or the folder
// named by VUX_HOME when it is set (tests, a separate data folder).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The folder of the running executable, absolute, never taken from the
/// environment; empty when the system cannot tell it.
std::string CartellaEseguibile();
/// The name of the module beside the programs that holds their use of Qt's
/// printing, SVG and network libraries (see platform/gui/ServiziQt.h).
const char* FileServiziQt();

/// The installation folder, absolute, without a trailing slash.
std::string CartellaInstallazione();
/// Makes the installation folder the current folder and clears it of the
/// temporary files that programs killed there left behind. Returns false on failure.
bool EntraCartellaInstallazione();
/// `nome` inside the installation folder.
std::string PercorsoInstallazione(std::string_view nome);
/// The folder the program was in when EntraCartellaInstallazione last left it
/// (the folder it was started from), absolute; the current folder before.
std::string CartellaAvvio();
/// A file named on the command line as the user meant it: a relative name is
/// taken from CartellaAvvio. Absolute and empty names come back as they are.
std::string PercorsoArgomento(std::string_view argomento);

/// A stored path with "\" separators turned into "/".
std::string PercorsoLocale(std::string_view percorso);
/// The existing file whose name matches `percorso` case-insensitively, folder by
/// folder; the exact name first. nullopt when none exists.
std::optional<std::string> TrovaFile(std::string_view percorso);
/// PercorsoLocale then TrovaFile; when nothing matches, the local path itself
/// (so a file about to be created keeps the name it was given).
std::string RisolviFile(std::string_view percorso);

/// A new, unpredictable name beside `percorso` for a file of this process that
/// is not meant to outlive it: "<percorso>.~<pid>.<six letters or digits>".
std::string NomeTemporaneo(std::string_view percorso);
/// Makes the names that NomeTemporaneo gives follow from `seme`, so a test can
/// plant files at the names a writer will try.
void SemeTemporanei(std::uint64_t seme);
/// Removes from `cartella` the files named as NomeTemporaneo names them whose
/// process no longer runs: regular files of this user only, never a link.
/// Returns how many were removed.
int RimuoviTemporaneiOrfani(const std::string& cartella);
/// The same beside one file: removes the leftovers "<file>.~<pid>.<letters>" of
/// saves of `file` whose process no longer runs (regular files of this user
/// only, never a link), as a file is saved or loaded. Returns how many.
int RimuoviTemporaneiOrfaniDi(const std::string& file);

}  // namespace platform
