// The model file "LAST.PBB" as the slab program writes it from its
// finite-element arrays before every analysis, and reads it back after the
// model generator wrote it.
//
// The file always holds base units: the writer converts the model to base units,
// writes and converts back; the reader converts what it read into the current
// units and leaves the unit factors as ImpostaUnitaCorrenti sets them.
#pragma once

#include <string>
#include <string_view>

#include "wolb/core/DatiPiastra.h"

namespace wolb {

/// First line of the model file.
inline constexpr const char* IntestazioneFileVOMA = "VOMA input file 4.0";

/// Writes the model arrays through the suite's safe writer (a failure leaves the
/// previous file whole). OperazioneRiuscita() tells the outcome; a failure is
/// reported to the user here.
void ScriviModelloVOMA(ProgrammaWOLB& programma, const std::string& nomeFile);

/// The model arrays as ScriviModelloVOMA writes them (in base units), kept in
/// memory: no file is written.
std::string TestoModelloVOMA(ProgrammaWOLB& programma);

/// Whether two model texts hold the same model: the same words, and numbers
/// equal to 1e-9 of their size (a change of units and back, or a reading back,
/// moves the last of a value's 15 digits).
bool ModelliUguali(std::string_view a, std::string_view b);

/// What differs between the model `modello` and the model `generato`, as the
/// user is told before one replaces the other: the parts, comma-separated
/// ("nodi", "elementi" with both counts when the counts differ; "vincoli",
/// "gruppi di proprietà", "terreno", "carichi"); empty when they agree
/// (numbers to 1e-9 of their size).
std::string DifferenzeModelli(const ProgettoPiastra& modello, const ProgettoPiastra& generato);

/// Reads a model file into the model arrays. A failure is reported to the user;
/// what was read before it stays, every count within its capacity and within
/// the items actually read. OperazioneRiuscita() is true only for a whole file.
void LeggiFileVOMA(ProgrammaWOLB& programma, const std::string& nomeFile);

}  // namespace wolb
