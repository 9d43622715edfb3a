#include "foundation/Geometria.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace suite {

namespace {
constexpr double pi = std::numbers::pi;

template <typename T>
void OrdinaScambio(std::span<T> a, int n) {
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (a[j] < a[i]) {
                a[0] = a[i];
                a[i] = a[j];
                a[j] = a[0];
            }
}

// A crossing parameter (scaled by den) lies outside 0..1 when its sign is the
// opposite of den's, or when it is larger than den in magnitude.
bool FuoriSegmento(double t, double den) {
    return Segno(t) == -Segno(den) || std::fabs(t) > std::fabs(den);
}
}  // namespace

double AreaBarra(double diametro, double fattoreLunghezza) {
    const double r = diametro / 20 * fattoreLunghezza;
    return pi * (r * r);
}

double AngoloSegmento(double x1, double y1, double x2, double y2) {
    if (x1 == x2) {
        if (y2 > y1) return pi / 2;
        if (y2 < y1) return 3 * pi / 2;
        return 0;
    }
    if (y1 == y2) return x2 > x1 ? 0 : pi;
    double a = std::atan((y2 - y1) / (x2 - x1));
    if (x2 < x1) a += pi;
    else if (y2 < y1) a += 2 * pi;
    return a;
}

int Segno(double x) {
    if (x > 0) return 1;
    if (x < 0) return -1;
    return 0;
}

double Interpola(double y1, double y2, double x1, double x2, double x) {
    if (x2 - x1 == 0) return y2;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

void OrdinaInteri(std::span<int> a, int n) { OrdinaScambio(a, n); }

void OrdinaReali(std::span<double> a, int n) { OrdinaScambio(a, n); }

void OrdinaRealiUnici(std::span<double> a, int& n) {
    const int c = n;
    for (int i = 1; i <= c - 1; ++i) {
        // A removal moves the last value into slot j and compares again at the
        // same j. The pass stops at the live count: the freed entries (1e30)
        // would otherwise be compared, and a genuine 1e30 among the data would
        // match them and shrink n past the values still to be kept.
        int j = i + 1;
        while (j <= n) {
            if (a[j] == a[i]) {
                a[j] = a[n];
                a[n] = 1e30;
                --n;
                continue;
            }
            if (a[j] < a[i]) std::swap(a[i], a[j]);
            ++j;
        }
    }
}

bool IntersezioneSegmenti(double ax1, double ay1, double ax2, double ay2,
                          double bx1, double by1, double bx2, double by2,
                          double& x, double& y) {
    const double dAx = ax2 - ax1, dAy = ay2 - ay1;
    const double dBx = bx2 - bx1, dBy = by2 - by1;
    const double den = dAx * dBy - dBx * dAy;
    if (std::fabs(den) < 1e-30) return false;
    const double ex = bx1 - ax1, ey = by1 - ay1;
    const double t = ex * dBy - dBx * ey;
    if (FuoriSegmento(t, den)) return false;
    const double u = ex * dAy - dAx * ey;
    if (FuoriSegmento(u, den)) return false;
    x = bx1 + (u / den) * dBx;
    y = by1 + (u / den) * dBy;
    return true;
}

void ScambiaCoppie(CoppiaTestoIntero& a, CoppiaTestoIntero& b) {
    std::swap(a.Testo, b.Testo);
    std::swap(a.Valore, b.Valore);
}

double DistanzaPuntoRetta(double px, double py, double ax, double ay, double bx, double by) {
    const double l = std::hypot(bx - ax, by - ay);
    if (l == 0) return 0;
    return ((py - ay) * (bx - ax) - (px - ax) * (by - ay)) / l;
}

bool SegmentoInRettangolo(double x1, double y1, double x2, double y2,
                          double xmin, double ymin, double xmax, double ymax) {
    auto dentro = [&](double x, double y) {
        return x >= xmin && x <= xmax && y >= ymin && y <= ymax;
    };
    if (dentro(x1, y1) && dentro(x2, y2)) return true;
    const double sxMin = std::fmin(x1, x2), sxMax = std::fmax(x1, x2);
    const double syMin = std::fmin(y1, y2), syMax = std::fmax(y1, y2);
    if (x2 != x1) {
        for (double lato : {xmin, xmax}) {
            if (lato < sxMin || lato > sxMax) continue;
            const double yl = y1 + (lato - x1) * (y2 - y1) / (x2 - x1);
            if (yl >= ymin && yl <= ymax) return true;
        }
    }
    if (y2 != y1) {
        for (double lato : {ymin, ymax}) {
            if (lato < syMin || lato > syMax) continue;
            const double xl = x1 + (lato - y1) * (x2 - x1) / (y2 - y1);
            if (xl >= xmin && xl <= xmax) return true;
        }
    }
    return false;
}

bool PuntoInPoligono(int n, std::span<const double> x, std::span<const double> y,
                     double px, double py) {
    // The ray leaves the point to the right and rises by an infinitesimal
    // slope, so that it never runs through a vertex at the point's height.
    // Written with real numbers (a far end at 1e30 rising by 1000) the rise is
    // lost to rounding and a vertex that the ray passes would count for both of
    // its edges; the rule is therefore evaluated exactly: a vertex at the
    // point's height lies below the ray when it is to the right of the point
    // and above the ray's line when it is to the left.
    auto lato = [&](double vx, double vy) {
        if (vy != 0) return Segno(vy);
        return -Segno(vx);
    };
    int attraversamenti = 0;
    for (int i = 0; i < n; ++i) {
        const int da = i == 0 ? n : i;
        const double ax = x[da] - px, ay = y[da] - py;
        const double bx = x[i + 1] - px, by = y[i + 1] - py;
        // The ray's start on the edge (end points included) is a crossing.
        if (ax * by - ay * bx == 0 && std::fmin(ax, bx) <= 0 && std::fmax(ax, bx) >= 0 &&
            std::fmin(ay, by) <= 0 && std::fmax(ay, by) >= 0) {
            ++attraversamenti;
            continue;
        }
        if (lato(ax, ay) == lato(bx, by)) continue;
        // The edge straddles the ray's line, so it is not horizontal.
        if (ax + (0 - ay) * (bx - ax) / (by - ay) > 0) ++attraversamenti;
    }
    return attraversamenti % 2 == 1;
}

bool PuntiInRettangolo(int n, std::span<const double> x, std::span<const double> y,
                       double x1, double y1, double x2, double y2, int modo) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (n < 1) return false;
    const bool qualsiasi = (modo & 1) != 0;
    for (int i = 1; i <= n; ++i) {
        const bool dentro = x[i] >= x1 && x[i] <= x2 && y[i] >= y1 && y[i] <= y2;
        if (qualsiasi && dentro) return true;
        if (!qualsiasi && !dentro) return false;
    }
    return !qualsiasi;
}

}  // namespace suite
