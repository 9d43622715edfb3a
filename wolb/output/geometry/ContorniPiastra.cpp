/*
 * Computes the outlines of bands laid along a line of vertices, numbered from 0 so that segment j
 * runs from vertex j - 1 to j. ContornoPolilinea takes one width and gives the two sides as
 * separate arrays; ContornoParete takes a thickness per segment and gives a single ring of points.
 * The wall version finds a corner by building two offset lines with PuntoPolare and crossing them
 * with IntersezioneRette.
 */
#include "wolb/output/geometry/ContorniPiastra.h"

#include <cmath>
#include <numbers>

#include "foundation/Geometria.h"

namespace wolb {
namespace {

constexpr double pi = std::numbers::pi;

}  // namespace

// Floating-point sine and cosine are not exactly 0 at the quarter turns, so close to them the
// centre's own coordinate is taken and axis-parallel edges stay exact.
PuntoPiano PuntoPolare(double t, double r, double x0, double y0) {
    PuntoPiano p{x0 + r * std::cos(t), y0 + r * std::sin(t)};
    if (std::fabs(t - pi / 2) < 1e-5 || std::fabs(t - 3 * pi / 2) < 1e-5) p.x = x0;
    if (std::fabs(t - pi) < 1e-5 || std::fabs(t - 2 * pi) < 1e-5) p.y = y0;
    return p;
}

// The lines are crossed as endless ones: s, the position along the second line, may fall outside
// 0..1. For parallel lines x and y stay untouched and the caller supplies its own point.
bool IntersezioneRette(double x1, double x2, double x3, double x4, double y1, double y2, double y3,
                       double y4, double& x, double& y) {
    const double d1x = x2 - x1, d1y = y2 - y1, d2x = x4 - x3, d2y = y4 - y3;
    const double det = d1x * d2y - d2x * d1y;
    if (std::fabs(det) < 1e-6) return false;
    const double s = ((x3 - x1) * d1y - d1x * (y3 - y1)) / det;
    x = x3 + s * d2x;
    y = y3 + s * d2y;
    return true;
}

void ContornoPolilinea(int n, const std::vector<double>& X, const std::vector<double>& Y, double larghezza,
                       std::vector<double>& LX, std::vector<double>& LY, std::vector<double>& RX,
                       std::vector<double>& RY) {
    if (n < 1) return;
    const auto N = static_cast<std::size_t>(n);
    for (auto* v : {&LX, &LY, &RX, &RY})
        if (v->size() < N + 1) v->resize(N + 1);
    const bool chiusa = std::fabs(X[N] - X[0]) <= 1 && std::fabs(Y[N] - Y[0]) <= 1;
    const double h = larghezza / 2;
    double precedente = 0, primo = 0;
    for (std::size_t k = 0; k <= N; ++k) {
        double corrente;
        if (k < N) corrente = suite::AngoloSegmento(X[k], Y[k], X[k + 1], Y[k + 1]);
        else corrente = chiusa ? primo : precedente;
        if (k == 0) precedente = primo = corrente;
        // b is the mean direction plus a quarter turn. When the two directions differ by more than
        // pi the mean falls on the opposite side, so pi is taken off: going from 0 to 3 pi / 2, b
        // changes from 5 pi / 4 to pi / 4.
        double b = (pi + precedente + corrente) / 2;
        const double t = pi + precedente;
        if (t <= 2 * pi && corrente > t) b -= pi;
        if (t > 2 * pi && corrente < t - 2 * pi) b -= pi;
        // The corner lies h / c from the vertex, c being the cosine of half the turn; a right
        // angle gives about 1.414 h. Where the line doubles back c nears 0, and both sides fall on
        // the vertex itself.
        const double c = std::fabs(std::cos(std::fabs(corrente - precedente) / 2));
        double ox = 0, oy = 0;
        if (c > 1e-4) {
            ox = std::cos(b) * h / c;
            oy = std::sin(b) * h / c;
        }
        LX[k] = X[k] + ox;
        LY[k] = Y[k] + oy;
        RX[k] = X[k] - ox;
        RY[k] = Y[k] - oy;
        // Vertex 0 was first handled as a free end, because the last segment's direction was not
        // yet known; the joint corner found here replaces it.
        if (k == N && chiusa) {
            LX[0] = LX[k];
            LY[0] = LY[k];
            RX[0] = RX[k];
            RY[0] = RY[k];
        }
        precedente = corrente;
    }
}

namespace {

/// The corner where the offset line of segment ia (through its middle and the
/// vertex iv) meets the offset line of segment ib (through iv and ib's middle),
/// both on the side at +pi/2 (lato = 1) or -pi/2 (lato = -1). False when parallel.
bool Spigolo(const std::vector<PuntoPiano>& V, const std::vector<double>& T, int ia, int ib, int iv, int lato,
             PuntoPiano& p) {
    const double Aa = suite::AngoloSegmento(V[ia - 1].x, V[ia - 1].y, V[ia].x, V[ia].y);
    const double Ab = suite::AngoloSegmento(V[ib - 1].x, V[ib - 1].y, V[ib].x, V[ib].y);
    const double ha = T[ia] / 2, hb = T[ib] / 2;
    const PuntoPiano ma{(V[ia - 1].x + V[ia].x) / 2, (V[ia - 1].y + V[ia].y) / 2};
    const PuntoPiano mb{(V[ib - 1].x + V[ib].x) / 2, (V[ib - 1].y + V[ib].y) / 2};
    const double ta = Aa + lato * pi / 2, tb = Ab + lato * pi / 2;
    const PuntoPiano p1 = PuntoPolare(ta, ha, ma.x, ma.y), p2 = PuntoPolare(ta, ha, V[iv].x, V[iv].y);
    const PuntoPiano p3 = PuntoPolare(tb, hb, V[iv].x, V[iv].y), p4 = PuntoPolare(tb, hb, mb.x, mb.y);
    return IntersezioneRette(p1.x, p2.x, p3.x, p4.x, p1.y, p2.y, p3.y, p4.y, p.x, p.y);
}

}  // namespace

// The ring uses entries 1 to 2N + 2: the +pi/2 side forwards, then the other side backwards. The
// two points at one vertex have indices adding up to 2N + 3; for N = 2 the pairs are 1 and 6, 2
// and 5, 3 and 4.
void ContornoParete(int N, const std::vector<PuntoPiano>& V, const std::vector<double>& T,
                    std::vector<PuntoPiano>& P) {
    if (N < 1) return;
    const auto M = static_cast<std::size_t>(2 * N + 3);
    if (P.size() < M) P.resize(M);
    auto angolo = [&](int j) { return suite::AngoloSegmento(V[j - 1].x, V[j - 1].y, V[j].x, V[j].y); };
    auto offset = [&](int j, int iv, int lato) {
        return PuntoPolare(angolo(j) + lato * pi / 2, T[j] / 2, V[iv].x, V[iv].y);
    };
    const bool chiusa = V[N].x == V[0].x && V[N].y == V[0].y;
    if (chiusa) {
        // Segment N ends at vertex N = vertex 0, where segment 1 starts. When the
        // two are parallel there is no corner: segment 1's own offset stands.
        if (!Spigolo(V, T, N, 1, N, 1, P[1])) P[1] = offset(1, 0, 1);
        if (!Spigolo(V, T, N, 1, N, -1, P[2 * N + 2])) P[2 * N + 2] = offset(1, 0, -1);
        P[N + 1] = P[1];
        P[N + 2] = P[2 * N + 2];
    } else {
        P[1] = offset(1, 0, 1);
        P[2 * N + 2] = offset(1, 0, -1);
        P[N + 1] = offset(N, N, 1);
        P[N + 2] = offset(N, N, -1);
    }
    for (int i = 2; i <= N; ++i) {
        // Between parallel neighbours the point comes from the end of segment i - 1, with that
        // segment's thickness.
        if (!Spigolo(V, T, i - 1, i, i - 1, 1, P[i])) P[i] = offset(i - 1, i - 1, 1);
        if (!Spigolo(V, T, i - 1, i, i - 1, -1, P[2 * N + 3 - i])) P[2 * N + 3 - i] = offset(i - 1, i - 1, -1);
    }
}

}  // namespace wolb
