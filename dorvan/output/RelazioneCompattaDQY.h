// The compact report's own rules, apart from the writing: the worst service
// combination of a group, the materials row's cells, the maximum-stress table
// and the check pictures.
#pragma once

#include <string>
#include <vector>

#include "foundation/GrafB.h"

namespace dorvan {

class RelazioneDQY;
struct LimitiCalcestruzzo;

/// The worst combination of a service group and its ratio to the limit.
struct PeggioreSLE {
    int Combinazione = 0;  ///< joint number; 0 when nothing reached a limit
    double Rapporto = 0;
};

/// The service combinations primo + 1 .. primo + conta (joint numbering): the
/// largest bars-A stress, the most compressive stress of each cast and the
/// largest bars-B stress (only for the parts present), each against its limit
/// (the rare or the quasi-permanent concrete limits; the steel limits are the
/// rare ones for both); a part without a limit never decides. The largest
/// ratio wins, the first of equal ones.
PeggioreSLE PeggioreCombinazioneSLE(const RelazioneDQY& r, int primo, int conta, bool rare);

/// The ultimate combination with the smallest safety coefficient above -1
/// (the first of equal ones); 0 when none.
int CombinazioneFlessioneMinima(const RelazioneDQY& r);

/// Widths of the materials row's cells: the section twice as wide as each
/// material diagram, 10000 twips in all.
std::vector<int> LarghezzeMateriali(const RelazioneDQY& r);

/// The maximum stresses with the actions of the service combinations
/// primo + 1 .. primo + conta; nested in the compact table cell when `annidata`.
void TabellaTensioniMassimeCompatta(RelazioneDQY& r, int primo, int conta, bool annidata,
                                    const std::string& didascalia, const LimitiCalcestruzzo& limitiCls,
                                    double limiteA, double limiteB);

/// The check pictures Image1 (satisfied), Image2 (not satisfied) and Image3
/// (calculation failed), 40 x 40 pixels; empty for any other number.
suite::PixelImage ImmagineVerificaDQY(int k);

}  // namespace dorvan
