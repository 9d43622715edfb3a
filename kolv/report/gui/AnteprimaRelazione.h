// The report preview command of the beam program: rewrites "REL1KQV.RTF" with
// the variant chosen in the report-contents dialog and loads it into the
// preview window with its chapter tree.
#pragma once

#include <functional>
#include <string>

#include "foundation/GeneralProcRTF.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/project/ProgettoKOLV.h"

namespace suite {
class TfrmBozza;
}

namespace kolv {

/// A report writer: target file, data, the chapter tree of a preview.
using ScrittoreRelazioneKOLV = std::function<bool(const std::string& nomeFile, const ProgrammaKOLV& programma,
                                                  const CalcoloKOLV& calcolo, suite::ReportChapters& capitoli)>;

/// The caption of the preview for the current choices.
std::string DidascaliaAnteprima(const ProgrammaKOLV& programma);

/// Writes the chosen report for the preview and shows it in `bozza` (it does
/// not show the window itself); closes the window when the report cannot be
/// written or loaded. The chapter that was selected is selected again when
/// the new report has it. `scrivi` stands for the writer of the choices.
void AnteprimaRelazione(suite::TfrmBozza& bozza, const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo,
                        const ScrittoreRelazioneKOLV& scrivi = {});

}  // namespace kolv
