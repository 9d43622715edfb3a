// The exchange with the section-check program: the request "DORVAN.GU_" and
// the answer "DORVAN.SU_", both in the current folder and in base units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zurivov/ZURIVOVProc.h"

namespace zurivov {

inline constexpr std::string_view FileModulo = "DORVAN.GU_";
inline constexpr std::string_view FileRispostaModulo = "DORVAN.SU_";

/// Writes the request of an outline 1..n (current units) with its dimension
/// lines: `A` marks a section hand-off that expects an answer, `B` the sheet
/// piles. The factors are computed afresh and left as they are. Writes through
/// a temporary file; on failure beeps, shows 0123 and returns false.
bool ScriviModuloSezione(const std::string& nome, int n, const std::vector<double>& X, const std::vector<double>& Y,
                         int nQuote, const std::array<sections::DimensionLine, MaxQuotature + 1>& quote, bool A,
                         bool B);

/// Reads the answer into the outline and dimension lines of `s`, lengths
/// multiplied by the current length factor (computed afresh). The answer is
/// applied only when read whole; otherwise beeps and shows 0121 (too many
/// vertices) and the format error, leaving `s` as it was. True when applied.
bool LeggiRispostaModulo(const std::string& nome, SezioneZurivov& s);

}  // namespace zurivov
