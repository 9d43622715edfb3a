// The section report "REL1SEZ.RTF" of the steel and precast pages of the
// cross-section editor, and the small table writer it is made of.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GeneralProcRTF.h"
#include "sections/ZurivovStato.h"

namespace sections {

inline constexpr std::string_view NomeRapportoSezione = "REL1SEZ.RTF";

/// One column of a report table. Column 0 holds row numbers (its width 0 leaves
/// it out); data columns hold one value per row, element r - 1 for row r, of
/// the kind given (3 integer, 5 real, 256 text: suite::TipoColonnaRTF).
struct ReportColumn {
    int Decimali = 0;
    int Tipo = suite::ColonnaTesto;
    int Larghezza = 0;            ///< twips; 0 leaves the column out
    std::string Intestazione;     ///< header text (RTF)
    std::vector<int> Interi;
    std::vector<double> Reali;
    std::vector<std::string> Testi;  ///< RTF
};

/// Writes one RTF table of `righe` rows: an optional caption at `livello`, an
/// optional header row, the columns 0..3 of `colonne`.
void TabellaRapportoSezione(suite::DocumentoRTF& doc, std::string_view didascalia, int livello, int righe,
                            std::string_view stileExtra, bool intestazione,
                            const std::array<ReportColumn, 4>& colonne);

/// The report of the steel preview. Sets EsitoOK true only when the file was
/// written completely. A file that cannot be created is reported ("0038...")
/// and leaves any previous report in place.
void ScriviRapportoAcciaio(const SectionEditorState& stato, const std::string& nome);

/// The report of the precast previews (span, end section when there is one,
/// modification notes).
void ScriviRapportoCAP(const SectionEditorState& stato, const std::string& nome);

}  // namespace sections
