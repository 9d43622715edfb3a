// The beam program's settings file "KOLV.INI": window places, grids,
// preferences, colours and fonts, the whole material catalogue, the current
// units and a few values of other parts, kept positionally in base units.
#pragma once

#include <string>

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// Reads "KOLV.INI" from `cartella` ("" = the working folder) over the values
/// in memory; any problem ends the reading silently, keeping what was read.
/// Then sets the current unit factors from the unit names and, when a name is
/// not known, beeps and warns with "0957Unità di misura non riconosciute".
void LeggiImpostazioniKOLV(ProgrammaKOLV& programma, const std::string& cartella = {});

/// Writes "KOLV.INI" into `cartella` ("" = the working folder) through a
/// temporary file, in base units; the session counter is written increased by
/// one. Write errors are ignored; the values in memory stay in the current units.
void ScriviImpostazioniKOLV(ProgrammaKOLV& programma, const std::string& cartella = {});

}  // namespace kolv
