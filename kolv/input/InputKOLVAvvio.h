// The plain steps of the beam program's start and of its project commands:
// the command line, the alignment of the companion data with the main data,
// new project, open, save, save as and the export of a phase model. The main
// window only asks for file names and calls these.
#pragma once

#include <string>
#include <vector>

#include "kolv/input/ServiziKOLV.h"
#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// What the command line asks for.
struct ArgomentiKOLV {
    bool MostraIdTesti = false;   ///< last argument "FDT": text-id display mode
    std::string PrimoArgomento;   ///< first argument; empty when absent or "FDT"
    bool ModoCollegato = false;   ///< first argument is a whole number followed by "P"
    long long FinestraOspite = 0; ///< that number
};

/// Reads the command line; `argomenti`[0] is the program's path, which is what
/// the "FDT" test compares when no argument follows it.
ArgomentiKOLV LeggiArgomenti(const std::vector<std::string>& argomenti);

/// The section cuts at start and after an open: the cross-section at the middle
/// of the first two supports, the longitudinal section at level 0 when the
/// model's transverse extents contain it, else at their middle.
void PosizioniSezioni(ProgrammaKOLV& programma);
/// Keeps the cross-section cut inside the model's longitudinal extents.
void LimitaAscissaSezione(ProgrammaKOLV& programma);

/// Aligns the companion data with the main data: heading titles, check
/// sections, strand templates, the phase-1 overhangs of forces given from
/// outside, support names, then the default dimension lines.
void AllineaDatiCompagni(ProgrammaKOLV& programma, const ServiziKOLV& servizi);

/// The data steps of the main window's creation, from the text-id flag to the
/// conversion into the current units (suite settings from the working folder).
/// The linked start runs through `servizi`; a project named on the command line
/// is read and, when read, becomes the project's name; its companion file, when
/// missing, is reported as on opening.
void AvvioDatiKOLV(ProgrammaKOLV& programma, const std::vector<std::string>& argomenti,
                   const ServiziKOLV& servizi);

/// New project: both halves back to their defaults in the current units. The
/// project name is cleared (the next Save asks for one), except in linked mode.
void NuovoProgettoKOLV(ProgrammaKOLV& programma);

/// Opens `nome`. The main file read decides the project name; the companion
/// data start from their defaults aligned with the main data, and the companion
/// file, when there is one, fills them (a missing one is reported). Data are marked saved only when both
/// files were read. Returns true when the main file was read.
bool ApriProgettoKOLV(ProgrammaKOLV& programma, const std::string& nome, const ServiziKOLV& servizi);

/// Saves under the project's name (which must not be empty): the main file,
/// then the companion only when the main file was written; each failure is
/// reported with "0473Errore di salvataggio dati nel file" and its file name,
/// and the data are marked saved only when both were written.
/// When another program changed either file since this one read or wrote it,
/// the user is asked first; No writes nothing and returns false.
bool SalvaProgettoKOLV(ProgrammaKOLV& programma, const ServiziKOLV& servizi);

/// Saves under `nome`; the name is adopted and the data marked saved only when
/// both files were written; failures are reported, and a file another program
/// changed is asked about, as by SalvaProgettoKOLV.
bool SalvaProgettoComeKOLV(ProgrammaKOLV& programma, const std::string& nome, const ServiziKOLV& servizi);

/// The frame model that the views, prints, copies and the export show for the
/// instant `IstanteVisualizzato` and the beam `PrefVisualizzato`.
TdatiGOLP& ModelloIstante(ProgrammaKOLV& programma);

/// Name of the exported model: the project name, ".KQV", the instant, ".TEL".
std::string NomeFileModello(const std::string& nomeFileProgetto, int istante);

/// Writes the model of the instant in base units and starts the plane-frame
/// program on it; a write failure is reported and starts nothing. Returns true
/// when the file was written.
bool EsportaModelloKOLV(ProgrammaKOLV& programma, const ServiziKOLV& servizi);

/// A data change: reported to the host in linked mode, otherwise the data are
/// marked unsaved.
void NotificaModificaHost(ProgrammaKOLV& programma, const ServiziKOLV& servizi);

/// "KOLV - " followed by `testo`, in an error box after the beep.
void ErroreKOLV(const std::string& testo);

}  // namespace kolv
