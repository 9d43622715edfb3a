// The section hand-off answer "DORVAN.SU_": the outline of both casts, the
// dimension lines on its vertices, the length unit and the type A bars, in
// base units, for the section editor that asked.
#pragma once

#include <string>

#include "dorvan/core/DatiVerifica.h"

namespace dorvan {

inline constexpr const char* FileRispostaModulo = "DORVAN.SU_";

/// Writes the answer through a temporary file. The check passes to base units
/// and back to the current ones in every case. Section-2 ends of dimension
/// lines are written in the joined numbering (closing index + vertex).
/// Returns the outcome, also left in suite::Condivisi().EsitoOK; no message.
bool ScriviRispostaModulo(DatiVerifica& verifica, const std::string& nome = FileRispostaModulo);

}  // namespace dorvan
