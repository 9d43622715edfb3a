// The cross-section editor's state that outlives its showings: the section
// being edited, the end section that goes with it, the two archives with their
// selections and previews, and the report and hand-off flags. One instance per
// running program; the editor's forms and the builders take it by reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sections/ZurivovArchivi.h"
#include "sections/ZurivovDatiSezione.h"
#include "sections/ZurivovSezione.h"

namespace sections {

/// The selected steel section (SelezioneAcciaio): 1-based numbers, 0 = none.
struct SteelSelection {
    std::int32_t Gruppo = 0, Tipo = 0, Sezione = 0;
    std::int32_t IndiceAssoluto = 0;  ///< absolute index of its tree node
    bool Selected() const { return Gruppo > 0 && Tipo > 0 && Sezione > 0; }
};

/// The selected precast section (SelezioneCAP).
struct PrecastSelection {
    std::int32_t Gruppo = 0, Tipo = 0, Sezione = 0;
    std::int32_t IndiceAssoluto = 0;
    std::int32_t Varianti = 0;  ///< 1 span section only, 2 span and end section
    bool Selected() const { return Gruppo > 0 && Tipo > 0 && Sezione > 0; }
};

/// The steel preview (SezioneAcciaio). Arrays are 1-based.
struct SteelPreview {
    std::string Name;
    std::int32_t VertexCount = 0;
    std::int32_t SplitIndex = 0;  ///< VertexCount + 1
    std::vector<double> X{0.0}, Y{0.0};           ///< [L]
    std::vector<DimensionLine> Dimensions{DimensionLine{}};
    double A = 0, Ix = 0, Iy = 0, J = 0;          ///< [L²], [L⁴]
    double H = 0, B = 0, Xc = 0, Yc = 0;          ///< [L]
    SteelData DatiAcciaio;
};

/// A precast preview (SezioneCAP, TestataCAP). Arrays are 1-based.
struct PrecastPreview {
    std::int32_t Variants = 0;    ///< 1 span only, 2 span and end section
    std::string Name;
    std::int32_t VertexCount = 0;
    std::int32_t SplitIndex = 0;  ///< first vertex of the slab, or VertexCount + 1
    std::vector<double> X{0.0}, Y{0.0};           ///< [L]
    std::vector<DimensionLine> Dimensions{DimensionLine{}};
    double H = 0, B = 0, Xc = 0, Yc = 0;          ///< [L]
    double A = 0, Jx = 0, Ct = 0;                 ///< [L²], [L⁴], [L⁴]
    std::string ExtraText;
    std::vector<SectionNote> Notes{SectionNote{}};  ///< span section only
};

/// Positions in ProprietaTestata (1-based).
enum EndSectionProperty : int {
    TestataInerziaX = 1,
    TestataCt,
    TestataArea,
    TestataAltezza,
    TestataLarghezza,
    TestataXBaricentro,
    TestataYBaricentro,
};

struct SectionEditorState {
    ActiveSection SezioneAttiva;
    std::int32_t ChiamanteZurivov = 0;  ///< which caller opened the editor

    // The end section of the beam, with NVerticiSezione vertices.
    std::vector<double> XTestata{0.0}, YTestata{0.0};
    std::int32_t NQuoteTestata = 0;
    std::vector<std::int32_t> QuotaVerticeITestata{0}, QuotaVerticeJTestata{0}, QuotaTipoTestata{0};
    std::vector<double> QuotaScostamentoTestata{0.0};
    std::array<double, 8> ProprietaTestata{};  ///< EndSectionProperty 1..7

    SteelArchive ArchivioAcciaio;
    SteelSelection SelezioneAcciaio;
    double RotazioneAcciaio = 0;     ///< [rad]
    bool SpecchioAcciaio = false;
    SteelPreview SezioneAcciaio;

    PrecastArchive ArchivioCAP;
    PrecastSelection SelezioneCAP;
    PrecastPreview SezioneCAP;
    TdatiKOLV DatiSezioneCAP;
    PrecastPreview TestataCAP;

    bool RapportoAcciaioVisibile = false;
    bool RapportoCAPVisibile = false;
    std::int32_t DecimaliSezione = 2;   ///< decimals of the section pictures and report

    bool ModuloInEsecuzione = false;    ///< a hand-off to the section checker is pending
};

}  // namespace sections
