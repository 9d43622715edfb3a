/*
 * Computes the world rectangle the view must contain. It starts from the outline vertices, or from
 * the grid when there are none, widens by margins in proportion to the section's diagonal, and
 * then takes in bars, dimension lines and the text boxes with code 0. These later points come
 * after the margins, so they enlarge the rectangle only where they lie beyond them.
 */
#include "dorvan/output/EstensioneDisegno.h"

#include <algorithm>
#include <cmath>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/PreferenzeDORVAN.h"

namespace dorvan {

namespace {

struct Riquadro {
    // Starts inside out, so that the first finite point sets all four limits.
    double xMin = 1e30, yMin = 1e30, xMax = -1e30, yMax = -1e30;
    void Punto(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;  // a broken value must not blow the view up
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
};

}  // namespace

Estensione EstensioneDisegno(const DatiVerifica& v, const PreferenzeDORVAN& p, std::array<double, 7>& scala,
                             bool risultati, bool saltaPrimo, const GeometriaQuotaFn& quota) {
    const int getti = v.OpzioniVista.GettiAttivi;
    const int n1 = std::clamp(v.NVerticiSez1, 0, MaxVertici);
    const int n2 = v.AbilitaSezione2 ? std::clamp(v.NVerticiSez2, 0, MaxVertici) : 0;
    // The first box holds what is shown, the second both casts, so hiding one cast does not change
    // the diagonal the margins depend on.
    Riquadro e, tutto;
    for (int i = 1; i <= n1; ++i) {
        tutto.Punto(v.XVerticiSez1[i], v.YVerticiSez1[i]);
        if (getti != 2) e.Punto(v.XVerticiSez1[i], v.YVerticiSez1[i]);
    }
    for (int i = 1; i <= n2; ++i) {
        tutto.Punto(v.XVerticiSez2[i], v.YVerticiSez2[i]);
        if (getti != 1) e.Punto(v.XVerticiSez2[i], v.YVerticiSez2[i]);
    }
    double w = 0, h = 0;
    if (n1 + n2 > 0) {
        w = tutto.xMax - tutto.xMin;
        h = tutto.yMax - tutto.yMin;
    } else {
        e = {p.GrigliaXMin, p.GrigliaYMin, p.GrigliaXMax, p.GrigliaYMax};
        w = p.GrigliaXMax - p.GrigliaXMin;
        h = p.GrigliaYMax - p.GrigliaYMin;
    }
    // A section of 30 x 40 has d = 50, so dx = 10 and dy = 5. Both are handed back through slots 1
    // and 2 of the caller's array, while slot 3 is read below as a multiplier.
    const double d = std::sqrt(w * w + h * h);
    const double dx = d / 5, dy = d / 10;
    scala[1] = dx;
    scala[2] = dy;
    if (v.OpzioniVista.Vista3D && n1 > 0) {
        e.xMax += dx;
        e.yMax += dy;
    }
    // The product is non-zero only when both values are, so a single one asks for no margin.
    const bool pre1 = n1 > 0 && v.MaterialeSez1.PresollSigma1 * v.MaterialeSez1.PresollSigma2 != 0;
    const bool pre2 = n2 > 0 && v.MaterialeSez2.PresollSigma1 * v.MaterialeSez2.PresollSigma2 != 0;
    if (risultati || pre1 || pre2) {
        e.xMin -= dx * scala[3];
        e.yMin -= dy * scala[3];
    }
    for (int i = 1; i <= std::clamp(v.NArmatureA, 0, MaxArmature); ++i) e.Punto(v.ArmatureA[i].X, v.ArmatureA[i].Y);
    if (v.ProceduraSLU == 2 && v.AbilitaArmatureB)
        for (int i = 1; i <= std::clamp(v.NArmatureB, 0, MaxArmature); ++i)
            e.Punto(v.ArmatureB[i].X, v.ArmatureB[i].Y);
    if (!risultati && quota) {
        for (int i = 1; i <= std::clamp(v.NQuotature, 0, static_cast<int>(v.Quotature.size()) - 1); ++i) {
            const Quotatura& q = v.Quotature[i];
            const int nascosto = getti == 2 ? 1 : getti == 1 ? 6 : 0;  // vertices of the cast not shown
            if (nascosto != 0 && (q.Tipo1 == nascosto || q.Tipo2 == nascosto)) continue;
            double x1, y1, x2, y2;
            if (!quota(i, x1, y1, x2, y2)) continue;
            e.Punto(x1, y1);
            e.Punto(x2, y2);
        }
    }
    const auto& r = v.OpzioniGraficiFile.Riquadri;
    if (!saltaPrimo && r[1].Codice == 0 && v.OpzioniGraficiFile.Flag[1]) e.Punto(r[1].X, r[1].Y);
    for (int k : {3, 4})
        if (r[static_cast<std::size_t>(k)].Codice == 0) e.Punto(r[static_cast<std::size_t>(k)].X, r[static_cast<std::size_t>(k)].Y);
    return {e.xMin, e.yMin, e.xMax, e.yMax};
}

}  // namespace dorvan
