// The files of the host link: the host's command file "<handle>I.GU_" (a
// command word, and for "d" the data of a check) and the two-line answer
// "<handle>I.SU_". Values in the host files are in base units.
#pragma once

#include <string>

#include "dorvan/core/ProgrammaDORVAN.h"
#include "foundation/GeneralProc.h"

namespace dorvan {

inline constexpr const char* IntestazioneOspite = "vuxmervdvn0315";

/// Reads the command word (lines 1 and 2, and 3 for "s", whose check name
/// + ".DQY" becomes the current file name) into ComandoOspite; -1 and the
/// format or open text in MessaggioCalcolo when the file is not right.
void LeggiComandoOspite(ProgrammaDORVAN& programma, const std::string& nome);

/// Reads a "d" command file: mode 1 the first three lines (the check name +
/// ".DQY" becomes the current file name), mode 2 the whole file into the check
/// (vertex counts replace, combination counts raise the check's counts and
/// replace 1..count). Counts beyond the data model are format errors and are
/// never stored. Returns the outcome, also left in EsitoOK.
bool LeggiDatiOspite(ProgrammaDORVAN& programma, const std::string& nome, int modo);

/// LeggiComandoOspite, then for "d" the data (-1 when they fail); the command
/// file is deleted in every case.
void ElaboraFileOspite(ProgrammaDORVAN& programma, const std::string& nome);

/// Multiplies what the host can send by the current unit factors: vertices,
/// and in every combination N, x, y, Mx, My (and Vy).
void ScalaDatiOspite(DatiVerifica& v);

/// The two-line answer, written as every program of the suite writes it.
using suite::ScriviFileRisposta;

}  // namespace dorvan
