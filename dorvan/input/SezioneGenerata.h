// What the section editor's generated outline becomes in the check: the two
// casts' vertices, the dimension lines on them and the concrete's tension.
#pragma once

#include "dorvan/core/DatiVerifica.h"
#include "sections/ZurivovStato.h"

namespace dorvan {

/// Takes the outline of the editor's active section into the check:
/// - the shape (kind, name, parameters 1..12) for the next generation;
/// - the vertices split at s = ParametriSezione[9] (kept within 0..n+1): 1..s-1
///   go to section 1, s+1..n to section 2 renumbered from 1; vertex s is the
///   joint and belongs to neither;
/// - the dimension lines on the same numbering, an end on section 1 of kind 1
///   and one on section 2 of kind 6; a line ending on s has nothing to
///   measure and is dropped; at most MaxQuotature are kept;
/// - section 1's concrete resists tension for kinds 8, 10 and 11 only.
/// Kind 11 with parameter 6 equal to 2 hands over the beam's end section
/// (XTestata, YTestata and its dimension lines) instead of the outline.
/// An outline of more than MaxVertici vertices does not fit: the check is
/// left as it was (the window tells the user).
void PrendiSezioneGenerata(const sections::SectionEditorState& stato, DatiVerifica& v);

}  // namespace dorvan
