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

/// The folder a project's file dialog opens in: that of `progetto` (the open
/// project's file; a relative name is taken from the current folder) when it
/// exists; else that of `ultimo` (the last project's file, or a folder
/// ending in "/") when it names a folder that exists; else the folder the
/// program was started from, unless that is the installation folder; else the
/// user's home folder. A project saved at once so never lands among the
/// program's files, unless it came from there.
std::string DialogFolder(std::string_view progetto, std::string_view ultimo);

/// A stored path with "\" separators turned into "/".
std::string PercorsoLocale(std::string_view percorso);
/// The existing file whose name matches `percorso` case-insensitively, folder by
/// folder; the exact name first. nullopt when none exists.
std::optional<std::string> TrovaFile(std::string_view percorso);
/// PercorsoLocale then TrovaFile; when nothing matches, the local path itself
/// (so a file about to be created keeps the name it was given).
std::string RisolviFile(std::string_view percorso);

/// How many saves of one file can be under way at once (each has a temporary file).
constexpr int PostiTemporanei = 8;
/// The temporary name number `posto` (0 .. PostiTemporanei - 1) of a save of
/// `percorso`, beside it: hidden and marked as the suite's own,
/// ".<name>.~vux<posto>", the name cut and ended with a hash of it where the
/// whole would pass the folder's name-length limit. The names of a file are
/// fixed, so its leftovers are found without listing its folder.
std::string NomeTemporaneo(std::string_view percorso, int posto = 0);
/// Creates the first free temporary file of `percorso`, new (never through a
/// link, never over anything there) with permission bits `modo`, open for
/// reading and writing. The file is held for as long as the returned
/// descriptor (or a copy of it) stays open: no cleanup removes it meanwhile.
/// The caller owns the descriptor; `nome` is the name taken. -1 with errno set
/// when none could be created.
int CreaTemporaneo(std::string_view percorso, unsigned modo, std::string& nome);
/// The same with `percorso` taken from the folder held open by `cartella`
/// (AT_FDCWD: the current folder), so that the file lands in that very folder
/// whatever becomes of its name meanwhile.
int CreaTemporaneoIn(int cartella, std::string_view percorso, unsigned modo, std::string& nome);
/// Moves the file `percorso` (whatever it is) to a free temporary name of its
/// own, `preso`, held as CreaTemporaneo's is: returns the descriptor to close
/// once the file is dealt with, or -1 when it could not be moved.
int PrendiFile(const std::string& percorso, std::string& preso);
/// Removes from `cartella` the temporary files of saves (NomeTemporaneo) that
/// nobody holds any more: regular files of this user only, never a link.
/// Lists the folder; for a program's start. Returns how many were removed.
int RimuoviTemporaneiOrfani(const std::string& cartella);
/// The same beside one file, trying only its own temporary names, as a file
/// is saved or loaded. Returns how many were removed.
int RimuoviTemporaneiOrfaniDi(const std::string& file);
/// The same for `file` taken from the folder held open by `cartella`.
int RimuoviTemporaneiOrfaniDi(int cartella, const std::string& file);

}  // namespace platform
