/*
 * Computes area, centroid, second moments and extents of polygonal sections by summing one term
 * per side, then adds bars as weighted points and splits off the reacting polygon of a cracked
 * section. Points, values and bars are indexed from 1, with slot 0 unused. ProprietaSezioneCls
 * works about the origin and shifts to the centroid at the end; its result is the starting point
 * of ProprietaSezioneIdeale, which moves the centroid again. The functions share no state.
 */
#include "dorvan/output/ProprietaSezione.h"

#include <algorithm>
#include <cmath>

#include "foundation/Geometria.h"

namespace dorvan {

namespace {

struct Somme {
    double a = 0, sx = 0, sy = 0, jxx = 0, jyy = 0;  // area, first moments, second moments about the axes
    void Lato(double x1, double y1, double x2, double y2, double peso) {
        // The cross product is twice the signed area of the triangle formed with the origin, so a
        // side of zero length adds nothing.
        const double c = (x1 * y2 - x2 * y1) * peso;
        a += c / 2;
        sx += (y1 + y2) * c / 6;   // integral of y
        sy += (x1 + x2) * c / 6;   // integral of x
        jxx += (y1 * y1 + y1 * y2 + y2 * y2) * c / 12;
        jyy += (x1 * x1 + x1 * x2 + x2 * x2) * c / 12;
    }
    // The closed ring of points da..a.
    void Anello(const double* x, const double* y, int da, int a, double peso) {
        if (a <= da) return;
        for (int i = da; i < a; ++i) Lato(x[i], y[i], x[i + 1], y[i + 1], peso);
        Lato(x[a], y[a], x[da], y[da], peso);
    }
};

}  // namespace

ProprietaGeometriche ProprietaSezioneCls(int n, const double* x, const double* y, int inizio2, double peso2) {
    ProprietaGeometriche p;
    if (n < 1) return p;
    Somme s;
    // A start of 2..n leaves at least one point for the first ring; other values mean a single
    // ring over the points 1..n.
    const bool due = inizio2 >= 2 && inizio2 <= n;
    s.Anello(x, y, 1, due ? inizio2 - 1 : n, 1);
    if (due) s.Anello(x, y, inizio2, n, peso2);
    if (s.a < 0) {  // drawn clockwise: the same section
        s.a = -s.a;
        s.sx = -s.sx;
        s.sy = -s.sy;
        s.jxx = -s.jxx;
        s.jyy = -s.jyy;
    }
    p.A = s.a;
    if (s.a != 0) {
        p.XG = s.sy / s.a;
        p.YG = s.sx / s.a;
    }
    // Parallel axis shift: a rectangle 2 wide and 4 high with a corner at the origin has jxx =
    // 42.67, A = 8, YG = 2, so Jx = 42.67 - 32 = 10.67.
    p.Jx = s.jxx - s.a * p.YG * p.YG;
    p.Jy = s.jyy - s.a * p.XG * p.XG;
    const auto [xMin, xMax] = std::minmax_element(x + 1, x + n + 1);
    const auto [yMin, yMax] = std::minmax_element(y + 1, y + n + 1);
    p.EstensioneX = *xMax - *xMin;
    p.EstensioneY = *yMax - *yMin;
    return p;
}

ProprietaGeometriche ProprietaSezioneIdeale(const ProprietaGeometriche& cls, const ArmatureUnite& b, int nA,
                                            double coeffA, double coeffB) {
    ProprietaGeometriche p = cls;
    // The count is capped by the shortest array less its unused slot 0; an empty array gives -1
    // and both loops are skipped.
    const int n = std::min<int>(b.N, static_cast<int>(std::min({b.X.size(), b.Y.size(), b.Area.size()})) - 1);
    double a = cls.A, sx = cls.A * cls.YG, sy = cls.A * cls.XG;
    for (int i = 1; i <= n; ++i) {
        const double w = b.Area[i] * (i <= nA ? coeffA : coeffB);
        a += w;
        sx += w * b.Y[i];
        sy += w * b.X[i];
    }
    p.A = a;
    p.XG = a != 0 ? sy / a : 0;
    p.YG = a != 0 ? sx / a : 0;
    // The concrete's own moments are carried from its centroid to the new one, so the final
    // centroid must be known first.
    p.Jx = cls.Jx + cls.A * (cls.YG - p.YG) * (cls.YG - p.YG);
    p.Jy = cls.Jy + cls.A * (cls.XG - p.XG) * (cls.XG - p.XG);
    for (int i = 1; i <= n; ++i) {
        const double w = b.Area[i] * (i <= nA ? coeffA : coeffB);
        p.Jx += w * (b.Y[i] - p.YG) * (b.Y[i] - p.YG);
        p.Jy += w * (b.X[i] - p.XG) * (b.X[i] - p.XG);
    }
    return p;
}

PoligonoValori ParteReagente(int n, const double* x, const double* y, const double* v, bool conAsse, double xa1,
                             double ya1, double xa2, double ya2) {
    PoligonoValori r;
    if (!conAsse) xa2 = xa1, ya2 = ya1;  // the axis degenerates to a point
    const double dx = xa2 - xa1, dy = ya2 - ya1;
    const double ex1 = xa1 - dx, ey1 = ya1 - dy, ex2 = xa2 + dx, ey2 = ya2 + dy;
    auto aggiungi = [&r](double px, double py, double pv) {
        r.X.push_back(px);
        r.Y.push_back(py);
        r.V.push_back(pv);
        ++r.N;
    };
    for (int i = 1; i <= n; ++i) {
        if (v[i] != 0) aggiungi(x[i], y[i], v[i]);
        const int j = i == n ? 1 : i + 1;
        double px = 0, py = 0;
        if (conAsse && (dx != 0 || dy != 0) &&
            suite::IntersezioneSegmenti(ex1, ey1, ex2, ey2, x[i], y[i], x[j], y[j], px, py))
            aggiungi(px, py, 0);
    }
    return r;
}

void PendenzaPretensione(double y1, double s1, double y2, double s2, double& pendenza, double& zero) {
    pendenza = y2 != y1 ? (s2 - s1) / (y2 - y1) : 0;
    // With (0, 2) and (4, 10) the slope is 2 and the zero level is 0 - 2 / 2 = -1.
    zero = pendenza != 0 ? y1 - s1 / pendenza : 1e30;
}

}  // namespace dorvan
