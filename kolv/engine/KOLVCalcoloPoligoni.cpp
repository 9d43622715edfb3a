// Plane properties of concrete vertex lists: clipping, area and moments, the
// ideal section, extreme vertices and horizontal strips.
#include "kolv/engine/KOLVCalcolo.h"

#include <algorithm>
#include <cmath>

namespace kolv {

namespace {

// Works on a 1-based list of n entries. The caller's n is left alone, so x and y can both be
// shifted with the same count before the caller raises it once.
void Inserisci(std::vector<double>& a, int n, int dove, double v) {
    if (static_cast<int>(a.size()) <= n + 1) a.resize(static_cast<std::size_t>(n) + 2, 0.0);
    // Runs from the top down, so that each entry is moved before its place is overwritten.
    for (int k = n; k >= dove; --k) a[k + 1] = a[k];
    a[dove] = v;
}

}  // namespace

// Two passes over the same lists: the first inserts a vertex wherever an edge crosses y0, the
// second drops the vertices on the wrong side. After the first pass no tested edge straddles y0,
// so dropping whole vertices is enough.
void TagliaPoligono(int& n, std::vector<double>& x, std::vector<double>& y, double y0, int lato) {
    for (int i = 1; i < n; ++i) {
        // Strict, so a vertex lying on y0 produces no crossing point. The inserted vertex has
        // ordinate y0 exactly, so the next turn, which starts from it, cannot cut the same edge
        // again.
        if ((y[i] - y0) * (y[i + 1] - y0) < 0) {
            // The edge (0,0)-(4,10) cut at y0 = 5 gives 4 - 5 * 4 / 10 = 2. The divisor cannot be
            // zero, since the two ends lie on opposite sides.
            const double xc = x[i + 1] - (y[i + 1] - y0) * (x[i + 1] - x[i]) / (y[i + 1] - y[i]);
            Inserisci(x, n, i + 1, xc);
            Inserisci(y, n, i + 1, y0);
            ++n;
        }
    }
    // Compacts in place: tenuti never passes i, so no vertex is overwritten before it is read.
    // Vertices on y0 are kept for either side.
    int tenuti = 0;
    for (int i = 1; i <= n; ++i) {
        const bool scartato = lato == 1 ? y[i] < y0 : y[i] > y0;
        if (scartato) continue;
        ++tenuti;
        x[tenuti] = x[i];
        y[tenuti] = y[i];
    }
    n = tenuti;
    // An empty result stays empty rather than closing on a stale vertex.
    if (n == 0) return;
    // If the kept list already ended on its first vertex, this adds an edge of zero length, which
    // contributes nothing to area or moments.
    ++n;
    PoniInLista(x, n, x[1]);
    PoniInLista(y, n, y[1]);
}

// Boundary sums over the edges, taken about the origin and then moved to the centroid. The
// rectangle (0,0), (0,2), (1,2), (1,0) gives a = 2, sx = 2 and i0 = 8/3, hence yg = 1 and J = 8/3
// - 2 = 2/3.
CaratteristichePoligonali CaratteristichePoligono(int n, int m, double f, std::span<const double> x,
                                                   std::span<const double> y) {
    CaratteristichePoligonali c;
    long double a = 0, sx = 0, sy = 0, i0 = 0;
    double xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30;
    for (int i = 1; i <= n; ++i) {
        const int j = i < n ? i + 1 : 1;
        // With two closed polygons, the edges m to m+1 and n to 1 join them along the same line in
        // opposite directions. Both have weight f, so they cancel; giving edge m full weight would
        // leave a spurious area.
        const long double w = i < m ? 1.0L : static_cast<long double>(f);
        const long double xi = x[i], yi = y[i], xj = x[j], yj = y[j];
        const long double da = (xj * yi - xi * yj) * w / 2;
        a += da;
        sx += (yi + yj) * da / 3;
        sy += (xi + xj) * da / 3;
        i0 += (yi * yi + yi * yj + yj * yj) * da / 6;
        xmin = std::min(xmin, x[i]);
        xmax = std::max(xmax, x[i]);
        ymin = std::min(ymin, y[i]);
        ymax = std::max(ymax, y[i]);
    }
    c.A = static_cast<double>(a);
    // Tests for nonzero, not positive, because a counter-clockwise outline has a negative area and
    // still needs its centroid.
    if (a != 0) {
        c.xg = static_cast<double>(sy / a);
        c.yg = static_cast<double>(sx / a);
    }
    c.J = static_cast<double>(i0 - static_cast<long double>(c.yg) * c.yg * a);
    if (n > 0) {
        c.H = ymax - ymin;
        c.B = xmax - xmin;
    }
    return c;
}

// The ideal centroid must come first: the second moment is carried to it, and the outline is then
// clipped at it for S. An empty concrete list returns all zeros, even when steel is given.
CaratteristicheIdeali SezioneIdeale(int n, int m, double f, std::span<const double> x, std::span<const double> y,
                                    const GruppoAcciaio& g1, const GruppoAcciaio& g2) {
    CaratteristicheIdeali r;
    if (n <= 0) return r;
    const CaratteristichePoligonali cls = CaratteristichePoligono(n, m, f, x, y);
    auto somme = [](const GruppoAcciaio& g, long double& as, long double& ys) {
        as = ys = 0;
        for (int i = 1; i <= g.N; ++i) {
            as += g.A[i];
            ys += static_cast<long double>(g.A[i]) * g.Y[i];
        }
    };
    long double as1, ys1, as2, ys2;
    somme(g1, as1, ys1);
    somme(g2, as2, ys2);
    // A group without steel takes ordinate 0, which avoids a division by zero and has no effect,
    // as its area is zero too.
    const long double y1 = as1 > 0 ? ys1 / as1 : 0, y2 = as2 > 0 ? ys2 / as2 : 0;
    const long double ai = cls.A + g1.R * as1 + g2.R * as2;
    r.Ai = static_cast<double>(ai);
    if (ai == 0) return r;
    const long double ygi = (static_cast<long double>(cls.A) * cls.yg + g1.R * as1 * y1 + g2.R * as2 * y2) / ai;
    r.yGi = static_cast<double>(ygi);
    long double ji = cls.J + cls.A * (cls.yg - ygi) * (cls.yg - ygi);
    // Bars count as points, with no second moment of their own.
    auto parallele = [&](const GruppoAcciaio& g) {
        long double s = 0;
        for (int i = 1; i <= g.N; ++i) s += g.A[i] * (g.Y[i] - ygi) * (g.Y[i] - ygi);
        return g.R * s;
    };
    ji += parallele(g1) + parallele(g2);
    r.Ji = static_cast<double>(ji);

    // The part above the ideal centroid. The two concretes are clipped apart,
    // so that the split index still separates them and each keeps its own
    // weight; one list clipped whole would shift the cast's first vertex away
    // from the split index.
    const bool due = m <= n;
    std::vector<double> xs, ys;
    xs.reserve(static_cast<std::size_t>(n) + 16);
    ys.reserve(static_cast<std::size_t>(n) + 16);
    xs.push_back(0);
    ys.push_back(0);
    // Copies vertices da..a into a fresh 1-based list, clips it, appends the result to xs and ys
    // and returns how many vertices it added.
    auto tagliaParte = [&](int da, int a) {
        int np = a - da + 1;
        std::vector<double> px{0.0}, py{0.0};
        for (int i = da; i <= a; ++i) {
            px.push_back(x[i]);
            py.push_back(y[i]);
        }
        TagliaPoligono(np, px, py, r.yGi, 1);
        for (int i = 1; i <= np; ++i) {
            xs.push_back(px[i]);
            ys.push_back(py[i]);
        }
        return np;
    };
    // Vertex m is included because it closes the first polygon, and the clip does not cut the edge
    // from last to first.
    int n1 = tagliaParte(1, due ? m : n), mSopra;
    int nSopra = n1;
    if (due) {
        nSopra += tagliaParte(m + 1, n);
        // The clipped first part ends on its closing vertex, so n1 plays the role of m. If nothing
        // of it lies above the centroid, n1 is 0 and every edge takes weight f.
        mSopra = n1;
    } else {
        mSopra = nSopra + 1;
    }
    const CaratteristichePoligonali sopra = CaratteristichePoligono(nSopra, mSopra, f, xs, ys);
    long double s = static_cast<long double>(sopra.A) * (sopra.yg - ygi);
    auto acciaioSopra = [&](const GruppoAcciaio& g) {
        long double v = 0;
        for (int i = 1; i <= g.N; ++i)
            if (g.Y[i] > ygi) v += g.A[i] * (g.Y[i] - ygi);
        return g.R * v;
    };
    s += acciaioSopra(g1) + acciaioSopra(g2);
    r.S = static_cast<double>(s);
    return r;
}

// Vertex m is left out of the first polygon as a repeat of vertex 1. With a single polygon, m = n
// + 1, the second range is empty and both indices stay 0.
void VerticiEstremi(int n, int m, std::span<const double> y, int quale, int& iMin, int& iMax) {
    iMin = iMax = 0;
    const int da = quale == 1 ? 1 : m + 1, a = quale == 1 ? m - 1 : n;
    double lo = 1e30, hi = -1e30;
    for (int i = std::max(da, 1); i <= a && i < static_cast<int>(y.size()); ++i) {
        if (y[i] < lo) {
            lo = y[i];
            iMin = i;
        }
        if (y[i] > hi) {
            hi = y[i];
            iMax = i;
        }
    }
}

namespace {

// Values met along a level pair into widths: a value opens an interval or
// closes it, adding its length.
struct Accumulatore {
    bool aperto = false;
    double inizio = 0, larghezza = 0;
    // Lengths are signed by the order of arrival. A level crossing two legs at 0-1 and 3-4 may be
    // met as 1, 3, 4, 0, giving 2 - 4 = -2; the caller takes the absolute value, 2.
    void Aggiungi(double v) {
        if (aperto)
            larghezza += v - inizio;
        else
            inizio = v;
        aperto = !aperto;
    }
};

}  // namespace

// Each level gets two widths, just above and just below, since they differ at a step. For a web 2
// wide from 0 to 3 under a flange 6 wide from 3 to 4, level 3 gives BaseSuperiore[1] = 2 and
// BaseInferiore[2] = 6.
void SegmentaTrave(int n, std::span<const double> x, std::span<const double> y, StrisceSezione& s) {
    std::vector<double> livelli(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) livelli[i - 1] = y[i];
    std::sort(livelli.begin(), livelli.end());
    livelli.erase(std::unique(livelli.begin(), livelli.end()), livelli.end());
    const int c = static_cast<int>(livelli.size());
    s.N = std::max(c - 1, 0);
    // One entry more than the strips need, because the loop also writes BaseInferiore[c] above the
    // top level; the final resize drops it.
    s.Altezza.assign(static_cast<std::size_t>(c) + 1, 0.0);
    s.BaseInferiore.assign(static_cast<std::size_t>(c) + 1, 0.0);
    s.BaseSuperiore.assign(static_cast<std::size_t>(c) + 1, 0.0);
    if (c == 0) return;
    for (int k = 1; k <= c; ++k) {
        const double q = livelli[k - 1];
        if (k > 1) s.Altezza[k - 1] = q - livelli[k - 2];
        Accumulatore sopra, sotto;
        for (int j = 1; j <= n; ++j) {
            const int p = j == 1 ? n : j - 1;
            // An edge passing right through the level bounds the outline on both sides of it.
            if ((y[j] - q) * (y[p] - q) < 0) {
                const double xc = x[p] + (q - y[p]) / (y[j] - y[p]) * (x[j] - x[p]);
                sopra.Aggiungi(xc);
                sotto.Aggiungi(xc);
                continue;
            }
            // An edge lying on the level bounds neither side; its ends are recorded by the
            // neighbouring edges that leave the level.
            if (y[p] == q && y[j] == q) continue;
            if (y[p] == q) {
                if (y[j] > q) sopra.Aggiungi(x[p]);
                if (y[j] < q) sotto.Aggiungi(x[p]);
            }
            if (y[j] == q) {
                if (y[p] > q) sopra.Aggiungi(x[j]);
                if (y[p] < q) sotto.Aggiungi(x[j]);
            }
        }
        s.BaseInferiore[k] = std::abs(sopra.larghezza);
        s.BaseSuperiore[k - 1] = std::abs(sotto.larghezza);
    }
    s.Altezza.resize(static_cast<std::size_t>(s.N) + 1);
    s.BaseInferiore.resize(static_cast<std::size_t>(s.N) + 1);
    s.BaseSuperiore.resize(static_cast<std::size_t>(s.N) + 1);
}

}  // namespace kolv
