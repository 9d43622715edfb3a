// The section being edited and handed back by the cross-section editor, with
// its geometric properties, material constants and steel data.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Initiera.h"
#include "sections/ZurivovDatiSezione.h"

namespace sections {

/// Kinds of section (TipoSezione). Kind 9 is not used.
enum SectionKind : std::int32_t {
    KindRectangle = 0,
    KindT = 1,
    KindInvertedT = 2,
    KindDoubleT = 3,
    KindBox = 4,
    KindCircle = 5,
    KindRing = 6,
    KindPolygon = 7,
    KindSteelArchive = 8,
    KindWood = 10,
    KindPrecastArchive = 11,
};

/// Steel-section data carried from the steel archive into the section.
struct SteelData {
    double R1 = 0;             ///< minimum second moment as read; the composite Iy after a composition [L⁴]
    std::int32_t K = 0;        ///< class of the Omega coefficient table, 1..4
    double R2 = 1, R3 = 1;     ///< plastic adaptation coefficient, Aeff/Anominal [-]
    bool F = false;            ///< open section for torsion (archive flag equal to 1)
    double R4 = 0;             ///< archive area as read [L², base units]
    double R5 = 0;             ///< minimum second moment as read [L⁴]
    std::int32_t NPuntiVerifica = 0;        ///< check points, 0..10
    std::array<double, 11> XPunti{}, YPunti{};  ///< check points 1..NPuntiVerifica, as read
};

/// Resets the block for a section that is not steel: zeros, except the two
/// ratios at 1, and no check points.
void AzzeraDatiAcciaio(SteelData& dati);

/// One dimension line: the two vertices it measures (1-based), its kind (0
/// horizontal distance, 1 vertical distance, other values along the segment)
/// and its signed offset from the measured points [L].
struct DimensionLine {
    std::int32_t I = 0, J = 0, Tipo = 0;
    double Scostamento = 0;
    bool operator==(const DimensionLine&) const = default;
};

/// SezioneAttiva: the section being edited. Vertex and dimension arrays are
/// 1-based with length count + 1; element 0 is scratch. Lengths are in the
/// current length unit.
struct ActiveSection {
    std::int32_t TipoSezione = 0;            ///< SectionKind
    std::string NomeSezione;
    /// [1..12] the kind's parameters; [9] split index of the outline, [12] 1
    /// when the outline came back modified from the section-check program.
    std::array<double, 13> ParametriSezione{};
    std::int32_t NVerticiSezione = 0;
    std::vector<double> XSezione{0.0}, YSezione{0.0};  ///< vertices [L]
    std::int32_t NQuoteSezione = 0;
    std::vector<std::int32_t> QuotaVerticeI{0}, QuotaVerticeJ{0}, QuotaTipo{0};
    std::vector<double> QuotaScostamento{0.0};        ///< [L]
    std::int32_t NNoteSezione = 0;           ///< modification notes (precast sections)
    std::vector<std::string> NoteData{""}, NoteOra{""}, NoteTesto{""};
    double AreaSezione = 0;                  ///< [L²]
    double XBaricentro = 0, YBaricentro = 0; ///< centroid [L]
    double AltezzaSezione = 0;               ///< largest minus smallest ordinate [L]
    double PesoSpecifico = 0;                ///< unit weight [F/L³]
    double LarghezzaSezione = 0;             ///< largest minus smallest abscissa [L]
    double ModuloElastico = 0;               ///< [F/L²]
    double InerziaX = 0;                     ///< about the horizontal centroidal axis [L⁴]
    double InerziaY = 0;                     ///< about the vertical centroidal axis [L⁴], steel only
    double InerziaTorsionale = 0;            ///< torsion constant [L⁴]
    double CoeffPoisson = 0;
    SteelData DatiAcciaio;
    double Ct = 0;                           ///< InerziaTorsionale / 2 [L⁴]
    TdatiKOLV DatiSezione;
    double DilatazioneTermica = 0;           ///< [1/T]

    /// Sets the outline's count and gives the vertex arrays length n + 1.
    void ResizeVertices(std::int32_t n);
    /// Replaces the dimension lines (1-based list, element 0 ignored).
    void SetDimensions(const std::vector<DimensionLine>& quote);
    /// The dimension lines as a 1-based list.
    std::vector<DimensionLine> Dimensions() const;
    /// Takes modulus, Poisson ratio, unit weight and thermal expansion from `m`.
    void SetMaterial(const suite::Materiale& m);
};

}  // namespace sections
