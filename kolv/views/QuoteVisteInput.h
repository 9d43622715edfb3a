// Reference points of the user dimension lines of the input views and the
// drawing modes of their stored direction codes.
#pragma once

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// The point a user dimension line refers to, in world units: X the abscissa
/// (for strand levels the beam's start or end, for bar groups their stored
/// offsets), Y across, Z up. Kinds: 1 vertex `punto` of segment `sub` (b >= 1
/// its start, b <= 0 the end of segment -b) of beam `elemento`; 3 strand level
/// |punto| of beam `elemento` (punto < 1 at its start); 4 bar group `sub` of
/// beam `elemento` (punto 0 start, 1 middle, 2 end offset); 5 as 1 on cast part
/// `elemento`; 6 as 4 on slab group `sub`; 7 point `punto` of tendon `sub` of
/// beam `elemento`; 8 support `elemento` at `baseQuote`; 9 point `sub` of set-B
/// tendon `elemento`. Any other kind, or an index out of range, gives zeros.
Point3 CoordinatePuntoQuota(const ProgettoKOLV& progetto, int tipo, int elemento, int sub, int punto,
                            double baseQuote);

/// Drawing mode of a stored direction code in the longitudinal view: 3 becomes 1.
int ModoQuotaLongitudinale(int codice);
/// In the cross-section view: 3 becomes 1, 1 becomes 0.
int ModoQuotaTrasversale(int codice);

}  // namespace kolv
