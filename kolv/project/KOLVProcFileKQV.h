// The beam project's companion file (the main file's name followed by ".KQV"):
// materials, phase-1 data, strands, tendons, reinforcement, dimension lines,
// labels, view and report options, strand templates and display state.
#pragma once

#include <functional>
#include <string>

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// Header word of the companion file.
inline constexpr const char* IntestazioneKQV = "vuxkqv0809";

/// Banner lines of the companion file, written and skipped unread.
inline constexpr const char* BannerCarichiFase1 = "Carichi 1a fase";
inline constexpr const char* BannerTrefoli = "Trefoli pretesi";
inline constexpr const char* BannerCaviPostesi = "Cavi postesi";
inline constexpr const char* BannerArmaturaLenta = "Armatura lenta";
inline constexpr const char* BannerQuotature = "quotature utente";
inline constexpr const char* BannerEtichette = "etichette utente grafici di input";
inline constexpr const char* BannerVistaInput = "opzioni di visualizzazione input";
inline constexpr const char* BannerVistaOutput = "opzioni di visualizzazione output";
inline constexpr const char* BannerPostesiA = "Postesi A ----------------------------------------------";

/// Writes the companion-file half of the project (and the spans and scheme flags
/// of the second-phase frame model) to `nomeFile` in base units, through a
/// temporary file that replaces the old one only when everything was written.
/// The data are converted back in every case. Shows no message. Returns the
/// outcome, also left in suite::Condivisi().EsitoOK.
bool ScriviProgettoKQV(ProgrammaKOLV& programma, const std::string& nomeFile);

/// Installs what a successful companion save shows (the main window runs its
/// status-bar text off to the left); none by default.
void ImpostaAnimazioneSalvataggio(std::function<void()> animazione);

/// Reads a companion file into the project, leaving base units. A missing or
/// empty file ends silently; any other failure outside the three optional blocks
/// at the end beeps and shows "0336Errore di formato nel file " with the file
/// name; a failure inside an optional block only ends that block. Returns the
/// outcome, also left in suite::Condivisi().EsitoOK.
bool LeggiProgettoKQV(ProgrammaKOLV& programma, const std::string& nomeFile);

}  // namespace kolv
