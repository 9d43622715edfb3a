// General procedures shared by every dialog and by the file readers and writers:
// the texts of booleans and window states in settings files, the typed-number
// normalisation, the unsaved-data warning, and the flags that dialogs and their
// callers share. The widget side (grids, number checks on controls, layout)
// lives in foundation/gui/GeneralProc*.h.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/ProjectFilesSeen.h"
#include "foundation/TxtFls.h"

namespace suite {

/// What the last call of TastoGriglia did and on which block of cells.
struct StatoGriglia {
    int Azione = 0;        ///< 0 nothing, 1 Enter, 2 cells cleared, 3 block copied, 4 block pasted
    int PrimaColonna = 0;  ///< first cell of the block (for Enter: the cell that was left)
    int PrimaRiga = 0;
    int UltimaRiga = 0;    ///< last cell of the block
    int UltimaColonna = 0;
};

/// The flags and names that dialogs, their callers and the file readers share.
/// One instance per running program, reached through Condivisi().
struct StatoCondiviso {
    /// Outcome of the last modal dialog (confirmed and accepted), and the success
    /// flag of the file readers and writers.
    bool EsitoOK = false;
    /// Cleared while the program fills a form's controls, so that change handlers
    /// ignore changes the program makes itself.
    bool GestoriAttivi = false;
    /// True after a project was created, loaded or saved; false after any change.
    bool DatiSalvati = false;
    /// Name of the current project file; the companion file is this + ".KQV".
    std::string NomeFileProgetto;
    /// The project files read or written by this program, as they were then:
    /// a save asks before it replaces one another program changed meanwhile.
    ProjectFilesSeen SeenProjectFiles;
    /// Text of the last calculation error, shown by the main window.
    std::string MessaggioCalcolo;
    /// The report file every report writer writes through; owned here, null
    /// while no report is being written.
    std::unique_ptr<ScritturaTesto> FileTestoComune;
    /// What the last grid key did.
    StatoGriglia StatoTastoGriglia;
};

/// The shared state of the running program.
StatoCondiviso& Condivisi();

/// "True" or "False".
std::string TestoBooleano(bool valore);
/// True only when the text in upper case is "TRUE".
bool LeggiBooleano(std::string_view testo);
/// The slab program's form: blanks around the text are ignored ("  true " is true).
bool LeggiBooleanoSpazi(std::string_view testo);
/// "Normal", "Minimized", "Maximized" for 0, 1, 2 (anything else: "Normal").
std::string TestoStatoFinestra(int stato);
/// 1 for exactly "Minimized", 2 for exactly "Maximized", 0 for anything else.
int LeggiStatoFinestra(std::string_view testo);
/// "0" for an empty text or a single blank; otherwise the text unchanged.
std::string NormalizzaNumero(std::string_view testo);
/// `testo` shortened for a status-bar panel of `larghezzaPannello` pixels: when
/// its width plus 10 exceeds the panel, its first 6 characters, "....", and its
/// tail, dropping as many characters as the excess asks (cut between UTF-8
/// characters). `larghezzaTesto` measures a text on the bar.
std::string AccorciaPercorso(const std::string& testo, int larghezzaPannello,
                             const std::function<int(const std::string&)>& larghezzaTesto);
/// Writes a two-line answer file of the inter-program exchange (a header and a
/// status) through the safe writer. The outcome is left in EsitoOK and returned.
bool ScriviFileRisposta(const std::string& nome, const std::string& intestazione, const std::string& stato);
/// The caption without its first "&" (unchanged when it has none).
std::string TogliAcceleratore(std::string_view didascalia);

/// True when the data are saved; otherwise beeps and asks whether to discard
/// the last changes (OK and Cancel, Cancel preselected); true only for OK.
bool ConfermaDatiNonSalvati(bool datiSalvati);
/// The same question in a program's own four numbered texts (the first two
/// and the last two joined, a line break between the pairs).
bool ConfermaDatiNonSalvati(bool datiSalvati, const std::array<std::string_view, 4>& testi);

}  // namespace suite
