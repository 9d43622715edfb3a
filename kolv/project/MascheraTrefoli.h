// The strand hole template of one precast beam: its section's shear and torsion
// data and the levels and holes where pre-tensioned strands may be placed.
#pragma once

#include "kolv/project/ProjectTypes.h"

namespace sections {
struct TdatiKOLV;
}

namespace kolv {

constexpr int MaxLivelliMaschera = 25;  ///< template levels of one beam
constexpr int MaxForiLivello = 40;      ///< holes of one template level

struct MascheraTrefoli {
    /// Shear and torsion data: 1..5 of the span section, 6..10 of the end
    /// section; in each group torsional area [L²], total web thickness [L],
    /// number of webs [-], effective wall thickness [L], torsional perimeter [L].
    UpTo<double, 10> DatiMaschera{};
    int NLivelliMaschera = 0;                         ///< levels used, 0..25
    UpTo<int, MaxLivelliMaschera> NForiLivello{};     ///< holes of each level, 0..40
    UpTo<double, MaxLivelliMaschera> YLivello{};      ///< height of each level [L]
    /// Abscissa of each hole of each level [L], [level 1..25][hole 1..40].
    UpTo<UpTo<double, MaxForiLivello>, MaxLivelliMaschera> XForo{};
    int ChiusuraMaschera = 0;                         ///< closing integer, carried unchanged

    bool operator==(const MascheraTrefoli&) const = default;
};

/// Scales one template in place by the unit factors as they stand: the two areas
/// x L², the other lengths x L, the numbers of webs unchanged; levels and holes
/// up to their counts.
void ConvertiMascheraTrefoli(MascheraTrefoli& maschera);
/// The same rule applied to a section record's template (levels and holes up to
/// the counts its arrays hold).
void ConvertiMascheraTrefoli(sections::TdatiKOLV& dati);

/// Copies the used part of `sorgente` into `destinazione` (the two may be the
/// same record): the ten data, the level count and, for the used levels, hole
/// counts, heights and hole abscissae, then the closing integer. Slots beyond the
/// source's levels and holes keep the destination's previous content.
void CopiaMascheraTrefoli(MascheraTrefoli& destinazione, const MascheraTrefoli& sorgente);

}  // namespace kolv
