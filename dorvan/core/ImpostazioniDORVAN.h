// The settings file "DORVAN.INI": window placement, grid, colours, fonts, last
// files, options, default materials, the two material lists, the automatic
// reinforcement defaults and the recalculation delay. Base units on disk.
#pragma once

#include <string>

#include "dorvan/core/ProgrammaDORVAN.h"
#include "foundation/TxtFls.h"

namespace dorvan {

inline constexpr const char* NomeFileImpostazioni = "DORVAN.INI";
inline constexpr const char* IntestazioneImpostazioni = "vuxdvnini0814";

/// A material list of more entries, or a law of more values, cannot come from
/// a settings file (the material dialogs hold at most 101 values a law).
constexpr int MaxVociListaMateriali = 10000;
constexpr int MaxValoriLegge = 101;

/// Reads the settings file of `cartella` ("" = current folder) over the
/// defaults, storing each value as it is read and stopping silently at the
/// first error; then completes both lists from the archive and empties the
/// archive. A list cut by an error keeps its complete entries only.
void LeggiImpostazioniDORVAN(ProgrammaDORVAN& programma, const std::string& cartella = {});

/// Writes the settings in base units through a temporary file; the settings
/// are back in the current units afterwards in every case. A failure beeps and
/// shows "0435Impossibile scrivere il file NDORVAN.INI"; returns false then.
bool ScriviImpostazioniDORVAN(ProgrammaDORVAN& programma, const std::string& cartella = {});

/// Reads one material list (count line, then per entry its name, its number of
/// law values and the values one per line). On an error the list keeps the
/// entries read completely and the error goes on to the caller.
void LeggiListaMateriali(suite::FileTesto& file, ListaMateriali& lista);

/// Appends to the list every archive entry 1..count that it lacks: an entry
/// matches when its name is the same and its law has the same length and values.
void IntegraListaMateriali(ListaMateriali& lista, int nArchivio, const TDynStrArr& nomiArchivio,
                           const TDynDblArrArr& leggiArchivio);

}  // namespace dorvan
