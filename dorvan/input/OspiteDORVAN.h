// The files of the host link: the host's command file "<handle>I.GU_" (a
// command word, and for "d" the data of a check) and the two-line answer
// "<handle>I.SU_". Values in the host files are in base units.
#pragma once

#include <functional>
#include <string>

#include "dorvan/core/ProgrammaDORVAN.h"
#include "foundation/GeneralProc.h"

namespace dorvan {

inline constexpr const char* IntestazioneOspite = "vuxmervdvn0315";

/// Reads the command word (lines 1 and 2, and 3 for "s", whose check name
/// + ".DQY" becomes the current file name) into ComandoOspite; -1 and the
/// format or open text in MessaggioCalcolo when the file is not right.
void LeggiComandoOspite(ProgrammaDORVAN& programma, const std::string& nome);

/// Reads a "d" command file: mode 1 the first three lines (the check name,
/// without extension, becomes the current file name), mode 2 the whole file into the check
/// (vertex counts replace, combination counts raise the check's counts and
/// replace 1..count). Counts beyond the data model are format errors and are
/// never stored. Returns the outcome, also left in EsitoOK.
bool LeggiDatiOspite(ProgrammaDORVAN& programma, const std::string& nome, int modo);

/// LeggiComandoOspite, then for "d" the data (-1 when they fail); the command
/// file is deleted in every case. Both readers take only a regular file of the
/// running user (checked on the opened file): any other is unreadable.
void ElaboraFileOspite(ProgrammaDORVAN& programma, const std::string& nome);

/// Multiplies what the host can send by the current unit factors: vertices,
/// and in every combination N, x, y, Mx, My (and Vy).
void ScalaDatiOspite(DatiVerifica& v);

/// The host's command file, at a paint: true when one of the running user's
/// is there. Another user's file under its name is no command: it is removed
/// where the folder allows and the program waits on.
bool ComandoOspiteInAttesa(const std::string& nome);

/// The two-line answer, written as every program of the suite writes it.
using suite::ScriviFileRisposta;

/// What the host link needs of the windows: the main window's handle and
/// the paint messages between programs.
struct AmbienteOspite {
    long long HandleFinestra = 0;                      ///< the main window's handle, decimal in the answers
    std::function<bool(long long)> FinestraEsiste;     ///< the handle names a live window
    std::function<bool(long long)> InviaPittura;       ///< posts a paint message; false when not delivered
    /// Posts again a paint the host did not take, waiting only briefly (the
    /// host checks call it); InviaPittura when not given.
    std::function<bool(long long)> RipetiPittura;
};

/// Writes the answer `<base>.SU_` and tells the host: ComandoOspite becomes 0
/// (delivered, or its paint waits for a host window that takes no messages
/// now: PitturaInAttesa), 1 (no host window) or 2 (the file not written); an
/// answer the host will never take is deleted. Returns ComandoOspite.
int InviaRispostaOspite(ProgrammaDORVAN& programma, const AmbienteOspite& ambiente, const std::string& stato);

/// At a host check that finds the host's window: sends again the paint that
/// waits for it; once taken, none waits.
void RipetiPitturaOspite(ProgrammaDORVAN& programma, const AmbienteOspite& ambiente);

/// At the close in host mode: true while the paint of an answer waits for a
/// host window that is still there (stopped, or busy): ending now would leave
/// the host an answer it is never told of.
bool PitturaOspiteDaConsegnare(const ProgrammaDORVAN& programma, const AmbienteOspite& ambiente);

/// The host start: the check named by the command file (then its backup),
/// the host's data, the answer with the main window's handle. False when the
/// program must end (after the message the start asks for, if any).
bool AvvioOspite(ProgrammaDORVAN& programma, const AmbienteOspite& ambiente);

/// Every change of the check: in host mode the answer "+" ("0086Errore
/// interno" + " 003" when the host is gone); then the data count as unsaved.
void SegnalaModificaOspite(ProgrammaDORVAN& programma, const AmbienteOspite& ambiente);

/// The close in host mode: the backup ".DQYbkp" when the data are unsaved and
/// the host did not order the close, then the answer "*".
void ChiusuraOspite(ProgrammaDORVAN& programma, const AmbienteOspite& ambiente);

}  // namespace dorvan
