// The distinct sides of the finite-element mesh, so that shared sides are drawn
// once and the borders between groups of elements can be drawn alone, and the
// per-slot flags of what a drawing shows.
#pragma once

#include <array>
#include <vector>

#include "wolb/core/DatiPiastra.h"

namespace wolb {

struct LatiModello {
    int NumLati = 0;
    /// Records in sequence from index 1: 3, then the first corner, the mid-side
    /// node and the last corner (smaller corner first). Index 0 is an empty record.
    std::vector<int> NodiLati;
    std::vector<bool> BordoLato;                      ///< [1..capacity]
    std::array<std::vector<int>, 2> ElementiLato;     ///< [0]: group of the first element, [1]: last element
    /// The three nodes of edge k (1-based).
    const int* NodiLato(int k) const { return &NodiLati[4 * (k - 1) + 2]; }
};

struct FlagDisegno {
    std::vector<bool> NodoDisegnato, ElementoDisegnato, LatoDisegnato, CondizioneDisegnata;
};

/// Whether n is one of the model's nodes. A model being typed in may name
/// nodes it does not have (elements entered before their nodes, nodes deleted
/// under their elements): what stands on such a node is not drawn.
bool NodoEsistente(const ProgettoPiastra& p, int n);
/// Whether element e has 6 or 8 nodes and every one of them exists.
bool NodiElementoEsistenti(const ProgettoPiastra& p, int e);

/// Rebuilds the edge table; an element of neither 6 nor 8 nodes stops it with
/// the " 005 " error and a false outcome. The edge count is kept in the
/// drawing state too.
void CostruisciLatiModello(ProgrammaWOLB& programma, LatiModello& lati);

/// The drawing flags and the element selection of slot s.
void ImpostaFlagDisegno(ProgettoPiastra& p, const LatiModello& lati, int s, FlagDisegno& flag);

}  // namespace wolb
