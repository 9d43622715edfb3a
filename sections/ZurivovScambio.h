// The two exchange files of a section handed to the section checker: the
// request "DORVAN.GU_" the editor writes and the answer "DORVAN.SU_" the
// checker writes back. Values in the files are in the base length unit; the
// editor works in the current one, so every length is divided by the length
// factor on the way out and multiplied by it on the way in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sections/ZurivovSezione.h"

namespace sections {

inline constexpr std::string_view IntestazioneScambio = "vuxdqy9901";
inline constexpr std::string_view FileRichiestaModulo = "DORVAN.GU_";
inline constexpr std::string_view FileRispostaModulo = "DORVAN.SU_";

/// An outline as exchanged: vertices 1..n (element 0 unused), the split index
/// (first vertex of the outline's second part, n + 1 for a one-part outline)
/// and the dimension lines 1..m.
struct ExchangedOutline {
    std::int32_t N = 0;
    std::int32_t Split = 0;
    std::vector<double> X{0.0}, Y{0.0};
    std::vector<DimensionLine> Dimensions{DimensionLine{}};
    std::int32_t DimensionCount() const { return static_cast<std::int32_t>(Dimensions.size()) - 1; }
};

/// Writes the request `nome` (normally "DORVAN.GU_") from vertices 1..n and
/// dimension lines 1..m, dividing lengths by `fattoreLunghezza` and closing
/// with `nomeUnita`. On failure: beep and "0038Impossibile scrivere il file"
/// with the file name; the previous file, if any, is left as it was. Returns
/// true when the file was written completely.
bool ScriviSezioneModulo(std::int32_t n, std::int32_t h, const std::vector<double>& X,
                         const std::vector<double>& Y, const std::vector<DimensionLine>& quote,
                         double fattoreLunghezza, std::string_view nomeUnita,
                         const std::string& nome = std::string(FileRichiestaModulo));

/// Reads the answer `nome` (normally "DORVAN.SU_"), multiplying lengths by
/// `fattoreLunghezza`. The whole answer is read before anything is handed
/// back: on any error (missing file, wrong header, bad or missing number,
/// counts out of range) it beeps, shows "0035Errore di formato nel file" with
/// the file name once, leaves `risposta` untouched and returns false.
bool LeggiRispostaModulo(ExchangedOutline& risposta, double fattoreLunghezza,
                         const std::string& nome = std::string(FileRispostaModulo));

/// The outline the hand-off sends from the section being edited, with the
/// split index taken from parameter 9 rounded.
ExchangedOutline OutlineOfSection(const ActiveSection& s);

/// Puts an answer into the section being edited: outline, dimension lines and
/// parameter 9 := the split index.
void ApplyOutlineToSection(ActiveSection& s, const ExchangedOutline& o);

/// The name a section takes after its outline was edited in the checker: the
/// name followed by "-*", the looked-up "0041modif." and "*", unless it
/// already carries the "-*" suffix.
std::string NomeModificato(const std::string& nome);

/// The part of a name before the hand-off suffix "-*", used to find the
/// section in the archive tree.
std::string NomeSenzaSuffisso(const std::string& nome);

}  // namespace sections
