// The beam project's main file (.JWX): general data, geometry of the precast
// beams and cast-in-place parts, supports, internal forces given by the user and
// archive references. The same format carries the project a host program sends
// in linked mode.
#pragma once

#include <string>

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// Header word of the main file.
inline constexpr const char* IntestazioneJWX = "vuxmervkqv0809";

/// Writes the main-file half of the project to `nomeFile` in base units, through
/// a temporary file that replaces the old one only when everything was written;
/// the file's own-name line carries `nomeFile`. The data are converted back to
/// the current units in every case. Returns the outcome, also left in
/// suite::Condivisi().EsitoOK.
bool ScriviProgettoJWX(ProgrammaKOLV& programma, const std::string& nomeFile);

/// Reads a main file into the project, leaving base units for the caller to
/// convert. Shows no message: the open failure and the count limits leave their
/// text in programma.stato.MessaggioCalcolo. NomeFileProgetto takes the file's
/// own-name line. A failed read leaves the data as far as read. Returns the
/// outcome, also left in suite::Condivisi().EsitoOK.
bool LeggiProgettoJWX(ProgrammaKOLV& programma, const std::string& nomeFile);

}  // namespace kolv
