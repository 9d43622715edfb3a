// Section builders: the steel preview (rotation, mirror, two or four equal
// profiles) and the precast previews (web cut, second-phase slab, span and end
// sections), built from the archives read at start.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sections/ZurivovStato.h"

namespace sections {

/// The composition buttons of the steel page; the value is parameter 2 of the result.
enum class SteelComposition : std::int32_t { Single = 0, SideBySide = 1, Stacked = 2, Four = 3 };

/// What the steel page holds besides the state: the composition and the two
/// gaps as typed (nullopt when the box does not hold a number; an empty box is 0).
struct SteelOptions {
    SteelComposition Composition = SteelComposition::Single;
    std::optional<double> GapA;  ///< between profiles side by side [L]
    std::optional<double> GapB;  ///< between profiles one above the other [L]
};

/// What the precast page and its cast dialog hold (nullopt: not a number).
struct PrecastOptions {
    std::optional<double> CutWidth;       ///< w [L]
    std::optional<double> SlabThickness;  ///< t [L]
    std::optional<double> SlabWidth;      ///< ws [L]
    bool SlabThicknessDimension = false;  ///< add a dimension line for t
    bool SlabWidthDimension = false;      ///< add a dimension line for ws
};

/// Rebuilds SezioneAcciaio from the selected archive section, scaling base
/// units by the length factor `L`. Returns false, leaving the preview as it
/// was, when nothing is selected or a gap the composition needs is not a number.
bool CostruisciSezioneAcciaio(SectionEditorState& stato, const SteelOptions& opzioni, double L);

/// Rebuilds SezioneCAP and TestataCAP. Returns false, leaving both as they
/// were, when a precast section is selected and an entry is not a number.
bool CostruisciSezioneCAP(SectionEditorState& stato, const PrecastOptions& opzioni, double L);

/// The steel page's OK: the section being edited takes the steel preview
/// (kind 8), its composition, rotation, mirror and gaps as parameters 1 to 6
/// and 9, and the steel material. A gap the composition does not use and that
/// is not a number is stored as 0.
void ApplySteelPreview(SectionEditorState& stato, const SteelOptions& opzioni, const suite::Materiale& acciaio);

/// The precast page's OK: the section being edited takes the span preview
/// (kind 11), its record, its notes, the cut width as parameter 2, the number
/// of variants as parameter 3 and the concrete material. Parameters 6, 10 and
/// 11 and the end section depend on the caller and are the editor's to set.
void ApplyPrecastPreview(SectionEditorState& stato, double larghezzaTaglio, const suite::Materiale& calcestruzzo);

/// Places a second profile beside the closed outline X[1..n], Y[1..n]: the
/// profile moves so that its side at `estremo` lies at -gap/2 along X, and
/// its mirror image about X = 0 follows it, running the same way round. n
/// doubles; the arrays grow as needed.
void AccoppiaProfilo(std::int32_t& n, std::vector<double>& X, std::vector<double>& Y, double gap,
                     double estremo);

/// Keeps the part of the outline X[1..n], Y[1..n] between x = -w/2 and
/// x = +w/2: edges crossing those lines get the crossing points and vertices
/// outside move onto them. `mappa`[i] becomes the new number of old vertex i.
/// When w is 0 or not narrower than the outline, nothing is cut and w becomes
/// the outline's full width, twice its largest |x|.
void TagliaSezione(std::int32_t& n, std::vector<double>& X, double& w, std::vector<std::int32_t>& mappa,
                   std::vector<double>& Y);

}  // namespace sections
