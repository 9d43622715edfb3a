// Whatever names a finite-element element by its number follows the element
// when the element list is edited: the surface loads, the element labels and
// the per-view selection of elements. The element arrays themselves are
// written by the caller.
#pragma once

#include <string>
#include <vector>

#include "wolb/core/DatiPiastra.h"

namespace wolb {

/// The loads that went with their deleted element, by their numbers before
/// the edit (the numbers the load dialogs showed), ascending.
struct CarichiRimossi {
    std::vector<int> Superficie;   ///< uniform surface loads
    std::vector<int> Variabili;    ///< variable surface loads
    bool Nessuno() const { return Superficie.empty() && Variabili.empty(); }
};

/// Renumbers what names an element after an edit of the element list.
/// `origine[r - 1]` is the number, before the edit, of the element that is now
/// element r; 0 for an element new to the list. `p` still holds the list as it
/// was before the edit (NumElementi the old count); the element arrays are not
/// touched.
///
/// A load on an element that is still in the list names it by its new number;
/// a load on a deleted element is removed with its description and label (the
/// loads after it move up, in order). A load naming no element of the old list
/// (0 or beyond its count) is kept as it is. A new element takes no load, the
/// default label and is selected in every view.
CarichiRimossi RinumeraElementi(ProgettoPiastra& p, const std::vector<int>& origine);

/// The message that names the removed loads; empty when none was removed.
std::string TestoCarichiRimossi(const CarichiRimossi& rimossi);

}  // namespace wolb
