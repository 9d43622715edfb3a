// Linked mode: a host program drives the beam program through two small text
// files in the working folder, named after the first command-line argument
// ("<handle>P"): the host writes commands into "<arg>.GU_" and the program
// answers in "<arg>.SU_", posting a paint message to the host's window after
// each answer.
//
// This is the plain part: the exchange files, the command codes and what each
// command does to the project and the linked-mode state. What a command does to
// the windows, the host's window messages and the halt of the program go
// through AmbienteCollegamento, which the main window implements.
#pragma once

#include <string>
#include <vector>

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// Header word of both exchange files (the main file's header: the data
/// command is a whole main file).
inline constexpr const char* IntestazioneOspite = "vuxmervkqv0809";

/// Codes of the host's commands, as CodiceOspite holds them after a read.
enum ComandoOspite : int {
    ComandoErrato = -1,   ///< unknown word, wrong header, unreadable file or data
    ComandoDati = 0,      ///< "d": take the data of this file
    ComandoChiudi = 1,    ///< "c": close, answering "*"
    ComandoSalva = 2,     ///< "s": save the companion data under the name of line 3
    ComandoMostra = 3,    ///< "m": show the windows
    ComandoNascondi = 4,  ///< "n": hide the windows
    ComandoFine = 5,      ///< "f": close without answer
    ComandoSgancia = 6,   ///< "sg": detach, go on as an ordinary program
    ComandoMinimizza = 7,   ///< "wsi"
    ComandoMassimizza = 8,  ///< "wsa"
    ComandoNormale = 9,     ///< "wsn"
};

/// Results of a reply, as CodiceOspite holds them after ScriviRispostaHost.
enum EsitoRisposta : int {
    RispostaConsegnata = 0,  ///< written and the paint message delivered
    RispostaRifiutata = 1,   ///< the host window does not exist or refused the message
    RispostaNonScritta = 2,  ///< the reply file could not be written
};

/// Window states of the resize commands.
enum StatoFinestraOspite : int { FinestraNormale = 0, FinestraMinimizzata = 1, FinestraMassimizzata = 2 };

/// The claim of a link at the start.
enum class EsitoPrenotazione {
    Preso,       ///< the link is this program's
    Occupato,    ///< another program holds it
    Impossibile, ///< no private place to claim it in: a link that cannot be claimed is refused
};

/// What the linked mode needs of the running program besides its data: the
/// host's window messages, the halt, the project files and the windows. The
/// main window implements it; tests record the calls.
class AmbienteCollegamento {
public:
    virtual ~AmbienteCollegamento() = default;

    // The host's window (the platform's window messages).
    virtual bool FinestraEsiste(long long finestra) = 0;
    /// Posts the paint message; true when it was delivered.
    virtual bool InviaPaint(long long finestra) = 0;
    /// Ends the program at once: no settings written, no message. Returns only
    /// in tests, and then the caller returns at once too.
    virtual void Termina() = 0;

    // Project files (base units, no message of their own).
    virtual bool LeggiProgettoJWX(const std::string& nomeFile) = 0;
    virtual bool ScriviProgettoKQV(const std::string& nomeFile) = 0;
    /// Derived support data after new main data.
    virtual void ControllaAppoggi() = 0;
    /// Places the strands of precast beam `pref` again from its template.
    virtual void ResetDisposizioneTrefoli(int pref) = 0;

    // The windows.
    /// The decimal handle of the main window, as given to the host.
    virtual long long HandleFinestra() = 0;
    /// After new data: the visible views rebuilt and repainted, the menus
    /// enabled, the calculation run.
    virtual void DatiRicevuti() = 0;
    virtual void AggiornaBarraStato() = 0;
    /// Closes the main window (closing is allowed: ChiusuraConsentita is set);
    /// its close handlers write the settings and the program ends.
    virtual void ChiudiFinestra() = 0;
    /// Shows the main window and brings it to the front.
    virtual void MostraFinestra() = 0;
    /// Hides the results and preview windows, closes every other window of the
    /// program and hides the main window.
    virtual void NascondiFinestre() = 0;
    /// The main window, and the results and preview windows when visible, get
    /// that state.
    virtual void StatoFinestre(StatoFinestraOspite stato) = 0;
    /// After a detach: the main window shown as an ordinary program's (menus,
    /// toolbar and status bar for the unlinked mode).
    virtual void Sganciata() = 0;

    /// Claims the link on `comando` (the command file) for this program, which
    /// keeps it until it ends: Occupato when another program holds it,
    /// Impossibile when there is no private place to claim it in.
    virtual EsitoPrenotazione PrenotaCollegamento(const std::string& comando) {
        (void)comando;
        return EsitoPrenotazione::Preso;
    }
};

/// The command file "<PrimoArgomento>.GU_" and the reply file "<PrimoArgomento>.SU_".
std::string HostCommandFile(const StatoKOLV& stato);
std::string HostReplyFile(const StatoKOLV& stato);

/// The code of a command word (exact comparison); ComandoErrato for any other.
int CodiceComandoOspite(const std::string& parola);

/// Reads the header, the command word and, after "s", the project name into
/// NomeFileProgetto. CodiceOspite takes the code (ComandoErrato on any error);
/// the file is left in place. Returns the code.
int LeggiModoHost(ProgrammaKOLV& programma);

/// Claims the command file (renames it to a private name beside it), reads it
/// and deletes it. For "d" the whole claimed file is read as main project data;
/// when that fails the code becomes ComandoErrato (the reader's text stays in
/// MessaggioCalcolo). The file is deleted in every case, so a bad file is never
/// taken twice, and a command written meanwhile is left for the next poll. A
/// file that is not the running user's own regular file is ComandoErrato.
/// Returns CodiceOspite.
int LeggiComandoHost(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente);

/// Writes the two reply lines, replacing the file only when both were written.
/// Returns the outcome, also left in EsitoOK.
bool ScriviFileSU(const std::string& nomeFile, const std::string& intestazione, const std::string& stato);

/// Answers the host: nothing is written when its window is gone
/// (RispostaRifiutata); otherwise the reply file (RispostaNonScritta when it
/// could not be written), then the paint message. Returns the result, also left
/// in CodiceOspite.
int ScriviRispostaHost(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente, long long finestra,
                       const std::string& nomeFile, const std::string& intestazione, const std::string& stato);

/// A change of the data: in linked mode "+" to the host, and the program halts
/// when the host's window is gone; otherwise the data are marked unsaved.
void NotificaModificaHost(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente);

/// The linked start, during the main window's creation: the first command must
/// be "d" with readable data, answered with the main window's handle. Any
/// failure is reported (or not, when the host is gone) and halts. A link that
/// another program already holds is refused before anything is read or
/// answered (the host's files belong to that program): a message says why and
/// the program halts. Returns true when the start goes on with the received data.
bool StartLinked(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente);

/// The main window's poll, at each of its paints: runs the command waiting in
/// the command file, if any. Only a linked program takes commands, and only
/// from a file of the running user: any other is removed (where the folder
/// allows) and ignored.
void PollHostCommand(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente);

/// A linked program whose host's window is gone has nobody left to command it:
/// it ends as at the host's "f" (an orderly close: settings written, no answer).
void HostAssente(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente);

/// After new main data: every precast beam whose name differs from the one it
/// had before (`nomiPrecedenti`[i], beam i; beams beyond its size are new) takes
/// its strand template from the main data, its user dimension lines of the
/// cross-section view rebuilt from its segments' dimension lines, and its
/// strands placed again.
void AggiornaPrefabbricatiOspite(ProgrammaKOLV& programma, AmbienteCollegamento& ambiente,
                                 const std::vector<std::string>& nomiPrecedenti);

/// The project's name after a detach: the last three characters become "JWX".
std::string DetachedProjectName(const std::string& nome);

}  // namespace kolv
