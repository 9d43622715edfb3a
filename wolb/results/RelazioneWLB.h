// The calculation report of the slab program ("REL1WLB.RTF"), always written in
// the preview flavour: general data, node coordinates and, for every load
// condition, the result tables the user chose, with the tree of its chapters.
#pragma once

#include <string>
#include <vector>

#include "foundation/GeneralProcRTF.h"
#include "wolb/core/DatiPiastra.h"
#include "wolb/results/RisultatiVOMA.h"

namespace wolb {

/// What the report takes from around the project: the print date and time as
/// the desktop writes them (the windows pass them). Empty: the current ones
/// in the C library's formats.
struct ContestoRelazioneWLB {
    std::string Data, Ora;
};

/// Writes the report into a document the caller holds, appending its
/// chapters to `capitoli` (cleared first).
void ScriviRelazioneWLB(const ProgrammaWOLB& programma, const RisultatiVOMA& r, suite::DocumentoRTF& doc,
                        suite::ReportChapters& capitoli, const ContestoRelazioneWLB& contesto = {});

/// Writes the report into `nomeFile`; the outcome is also left in
/// OperazioneRiuscita(). A file that cannot be written gives a box
/// ("Impossibile scrivere il file" + name), keeps any older file and leaves
/// `capitoli` empty.
bool ScriviRelazioneWLB(const ProgrammaWOLB& programma, const RisultatiVOMA& r, const std::string& nomeFile,
                        suite::ReportChapters& capitoli, const ContestoRelazioneWLB& contesto = {});

}  // namespace wolb
