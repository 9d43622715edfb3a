/*
 * Copies the zero-based polygon points and circles of an imported drawing into the check's 1-based
 * tables, cutting each list at its table's capacity and leaving entries past the new count
 * untouched.
 */
#include "dorvan/core/DxfHandOver.h"

#include <algorithm>

#include "dorvan/core/DatiVerifica.h"

namespace dorvan {

void ConsegnaDxf(const sections::ArchivioDxf& a, DatiVerifica& v) {
    v.NVerticiSez1 = std::min(static_cast<int>(a.Poligono.size()), MaxVertici);
    for (int k = 1; k <= v.NVerticiSez1; ++k) {
        v.XVerticiSez1[k] = a.Poligono[k - 1].x;
        v.YVerticiSez1[k] = a.Poligono[k - 1].y;
    }
    v.NArmatureA = std::min(static_cast<int>(a.Cerchi.size()), MaxArmature);
    for (int k = 1; k <= v.NArmatureA; ++k) {
        const auto& c = a.Cerchi[k - 1];
        v.ArmatureA[k] = Armatura{c.x, c.y, c.area, 0, 0};
    }
}

}  // namespace dorvan
