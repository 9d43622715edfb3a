// The check file (.DQY): version 0814 written and read, the earlier versions
// 0100, 0803, 1104, 0607 and 0608 read, and the section editor's hand-off file
// "DORVAN.GU_" (header "vuxdqy9901") read.
#pragma once

#include <string>

#include "dorvan/core/DatiVerifica.h"

namespace dorvan {

inline constexpr const char* IntestazioneVerifica = "vuxdqy0814";
inline constexpr const char* IntestazioneScambioSezione = "vuxdqy9901";
inline constexpr const char* RigaEtichette = "Etichette ------------------------------------------";

/// Writes the check in version 0814 and in base units to `nome`, through a
/// temporary file that replaces the old one only when everything was written.
/// The check is converted to base units and back to the current units (the
/// factors of the current unit names) in every case. No message. Returns the
/// outcome, also left in suite::Condivisi().EsitoOK.
bool ScriviFileVerifica(DatiVerifica& verifica, const std::string& nome);

/// Reads a check file of any known version over the check (which the caller
/// reset), leaving base units; the unit names read become the current ones.
/// An unknown header reads nothing and succeeds. Open failures beep and show
/// "0437Impossibile aprire il file <nome>", reading errors "0436Errore di
/// formato nel file <nome>"; the items read so far stay. Unknown unit names give
/// the warning "0438Unità di misura non riconosciute" after the data are loaded.
/// Returns the outcome, also left in suite::Condivisi().EsitoOK.
bool LeggiFileVerifica(DatiVerifica& verifica, const std::string& nome);

}  // namespace dorvan
