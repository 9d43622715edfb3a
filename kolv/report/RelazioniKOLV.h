// The frame every calculation report of the beam program shares: the file,
// the document header, the body group and the close, around the content of
// one of the three variants (summary, extended, compact).
//
// The target decides the flavour: the bare name "REL1KQV.RTF" (in any case)
// is the preview, written in the fixed-pitch layout with numbered headings
// that become the chapter tree; any other name (a folder in front included)
// is an ordinary report for the word processor.
//
// A report is written through the safe writer: a report that stops (the file
// cannot be created, a write fails, the data are inconsistent) is reported
// with "Impossibile scrivere il file", leaves EsitoOK false and the previous
// file whole. Each report composes its sections into records of its own, so
// the input view's section is never touched.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/GeneralProcRTF.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

class RelazioneKOLV;

/// The preview's file name.
inline constexpr const char* NomeFileBozzaKOLV = "REL1KQV.RTF";
/// The word processor's file name, in the user's documents folder.
inline constexpr const char* NomeFileWordProcessorKOLV = "REL2KQV.RTF";

/// Whether a target name is the preview's: the bare name, in any case.
bool FileBozzaKOLV(const std::string& nomeFile);

/// The content of one variant, written inside the body group.
using ContenutoRelazioneKOLV = std::function<void(RelazioneKOLV&)>;

/// What a document written in the report's frame changes of it: the page
/// header's text (unset: the company), the first page number (unset: the
/// report choices'), the line that opens the body group (empty: the body
/// style) and what leads the message of a document that cannot be written.
struct CorniceRelazioneKOLV {
    std::optional<std::string> Intestazione;
    std::optional<int> PrimaPagina;
    std::string Corpo;
    std::string PrefissoErrore;
};

/// Writes a report into `nomeFile` with `contenuto` inside the frame. The
/// chapters of a preview go to `capitoli` (emptied first, empty on failure).
/// Sets and returns EsitoOK.
bool ScriviRelazioneKOLV(const std::string& nomeFile, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                         suite::ReportChapters& capitoli, const ContenutoRelazioneKOLV& contenuto,
                         const CorniceRelazioneKOLV& cornice = {});

/// The three report writers.
bool RelazioneSintetica(const std::string& nomeFile, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                        suite::ReportChapters& capitoli);
bool RelazioneEstesa(const std::string& nomeFile, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                     suite::ReportChapters& capitoli);
bool RelazioneCompatta(const std::string& nomeFile, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                       suite::ReportChapters& capitoli);

/// The writer the report choices select: summary, else extended (item 18 of
/// Voci), else compact.
bool RelazioneScelta(const std::string& nomeFile, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                     suite::ReportChapters& capitoli);

/// Seams: the own content of each variant (its chapters of input data and
/// check results), run by its writer inside the frame.
void ContenutoRelazioneSintetica(RelazioneKOLV& r);
void ContenutoRelazioneEstesa(RelazioneKOLV& r);
void ContenutoRelazioneCompatta(RelazioneKOLV& r);

}  // namespace kolv
