// The plain rules of the pre-tensioned strand groups dialog: how a group's
// strands and sheathed strands of one template level take their holes.
#pragma once

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// Brings the holes 1..H of one level in line with group g's counts, in two
/// steps over the symmetric filling order: strands (the first free holes get
/// g; a surplus is freed from the last of the group's holes, whatever their
/// sign), then sheathed strands (the last plain strands become -g; a surplus
/// is restored from the first sheathed ones). Other groups' holes stay.
void AggiornaForiLivello(UpTo<int, MaxForiLivello>& occupanti, int H, int g, int strands, int sheathed);

/// The hole update of every group and level of beam b, as its OK writes it.
void AggiornaDisposizioneTrefoli(ProgettoKOLV& p, int b);

}  // namespace kolv
