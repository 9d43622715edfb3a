// The slab project file (.WLB): the current layout, written and read whole, and
// the reader of the older layout that the current reader hands other files to.
//
// Files hold base units: the writer converts the project to base units, writes
// and converts back; the readers leave base units and the caller converts. The
// outcome of each operation is left in OperazioneRiuscita(); failures are
// reported to the user here.
#pragma once

#include <functional>
#include <string>

#include "wolb/core/DatiPiastra.h"

namespace wolb {

/// First line of the current layout.
inline constexpr const char* IntestazioneWLB = "vuxwlb0118";

/// Writes the project through the suite's safe writer: the previous file is
/// replaced only by a complete new one. `traSezioni`, when given, runs before
/// each section 'A'..'H' is written (tests use it to make a write fail).
void ScriviFilePiastra(ProgrammaWOLB& programma, const std::string& nomeFile,
                       const std::function<void(char sezione)>& traSezioni = {});

/// Reads a project file over freshly reset data. After a failure the items read
/// before it stay; no count exceeds its capacity or the items actually read.
void LeggiFilePiastra(ProgrammaWOLB& programma, const std::string& nomeFile);

/// Reads a file of the older layout (called by LeggiFilePiastra for any other
/// first line); derives the mesh parameters, the property-group count and the
/// soil model from the general data whatever happened.
void LeggiFilePiastraPrecedente(ProgrammaWOLB& programma, const std::string& nomeFile);

}  // namespace wolb
