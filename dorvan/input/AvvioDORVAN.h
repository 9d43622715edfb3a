// The start of the section-check program without its windows: the command
// line, the settings, the check and the conversion to the current units.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dorvan/core/ProgrammaDORVAN.h"

namespace dorvan {

inline constexpr const char* TitoloDORVAN = "DORVAN - 9.4 - 02/2019";
inline constexpr const char* FileScambioSezione = "DORVAN.GU_";

/// What the command line asks (argomenti[0] is the program).
struct ArgomentiDORVAN {
    bool MostraIdTesti = false;  ///< the last argument is "FDT"
    std::string PrimoArgomento;  ///< empty when none (or only "FDT")
    bool ModoOspite = false;     ///< "<handle>I"
    bool ModoModulo = false;     ///< "<handle>D"
    long long HandleChiamante = 0;
};

ArgomentiDORVAN LeggiArgomenti(const std::vector<std::string>& argomenti);

/// What the host link adds to the start (filled by the host-link glue).
struct ServiziAvvioDORVAN {
    /// The host start-up: reads the host's command file and check, answers the
    /// host; false ends the program.
    std::function<bool(ProgrammaDORVAN&)> AvvioOspite;
};

/// The data side of the main window's creation: text-id mode, suite settings
/// and translation, material lists, "DORVAN.INI", reset of check and state,
/// the command line (host start, the hand-off file or a check file), then the
/// unit factors and the conversion of settings and check to the current
/// units. Returns false when the host start asks the program to end.
bool AvvioDatiDORVAN(ProgrammaDORVAN& programma, const std::vector<std::string>& argomenti,
                     const ServiziAvvioDORVAN& servizi = {});

/// Asks before unsaved data are discarded: a beep and a warning box of texts
/// 0087 to 0090, OK and Cancel with Cancel preselected; true at once when saved.
bool ConfermaDatiNonSalvati(bool datiSalvati);

}  // namespace dorvan
