#include "wolb/geometry/ContorniPiastra.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "foundation/Geometria.h"

namespace wolb {
namespace {

constexpr double pi = std::numbers::pi;

}  // namespace

PuntoPiano PuntoPolare(double t, double r, double x0, double y0) {
    PuntoPiano p{x0 + r * std::cos(t), y0 + r * std::sin(t)};
    if (std::fabs(t - pi / 2) < 1e-5 || std::fabs(t - 3 * pi / 2) < 1e-5) p.x = x0;
    if (std::fabs(t - pi) < 1e-5 || std::fabs(t - 2 * pi) < 1e-5) p.y = y0;
    return p;
}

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
        double b = (pi + precedente + corrente) / 2;
        const double t = pi + precedente;
        if (t <= 2 * pi && corrente > t) b -= pi;
        if (t > 2 * pi && corrente < t - 2 * pi) b -= pi;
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
        if (!Spigolo(V, T, i - 1, i, i - 1, 1, P[i])) P[i] = offset(i - 1, i - 1, 1);
        if (!Spigolo(V, T, i - 1, i, i - 1, -1, P[2 * N + 3 - i])) P[2 * N + 3 - i] = offset(i - 1, i - 1, -1);
    }
}

namespace {

double Vettoriale(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

/// The size of a set of figures, for the tolerances: the largest coordinate
/// difference, 1 for figures of no extent.
double Dimensione(const std::vector<PuntoPiano>& a, const std::vector<PuntoPiano>& b) {
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (const auto* v : {&a, &b})
        for (const PuntoPiano& p : *v) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    const double d = std::max(x1 - x0, y1 - y0);
    return d > 0 && std::isfinite(d) ? d : 1;
}

/// Distance of p from the segment a-b.
double DistanzaSegmento(const PuntoPiano& p, const PuntoPiano& a, const PuntoPiano& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

PosizionePunto Posizione(const PuntoPiano& p, const std::vector<PuntoPiano>& q, double tolleranza) {
    const std::size_t n = q.size();
    if (n == 0) return PosizionePunto::Fuori;
    bool dentro = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        if (DistanzaSegmento(p, q[j], q[i]) <= tolleranza) return PosizionePunto::SulContorno;
        if ((q[i].y > p.y) != (q[j].y > p.y) &&
            p.x < q[j].x + (p.y - q[j].y) * (q[i].x - q[j].x) / (q[i].y - q[j].y))
            dentro = !dentro;
    }
    return n >= 3 && dentro ? PosizionePunto::Dentro : PosizionePunto::Fuori;
}

/// The part of the boundary integrals of the region shared by p and q that
/// runs along p's sides: the pieces of p's sides inside q, and, with
/// `bordoComune`, the pieces that run along a side of q the same way. Both
/// polygons counter-clockwise. Each straight piece from p0 to p1 adds its
/// exact share of the area (x dy - y dx) / 2 and of the first moments
/// (x^2 dy - x y dx) / 3 and (x y dy - y^2 dx) / 3.
void LatiDentro(const std::vector<PuntoPiano>& p, const std::vector<PuntoPiano>& q, bool bordoComune,
                double tolleranza, MomentiArea& somma) {
    const std::size_t n = p.size(), m = q.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PuntoPiano a = p[i], b = p[(i + 1) % n];
        const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        if (!(l > tolleranza)) continue;
        // The side split where it meets q's sides.
        std::vector<double> tagli{0, 1};
        for (std::size_t j = 0; j < m; ++j) {
            const PuntoPiano c = q[j], d = q[(j + 1) % m];
            const double ex = d.x - c.x, ey = d.y - c.y;
            const double den = Vettoriale(dx, dy, ex, ey);
            if (std::fabs(den) > 1e-12 * l * std::hypot(ex, ey)) {
                const double t = Vettoriale(c.x - a.x, c.y - a.y, ex, ey) / den;
                const double u = Vettoriale(c.x - a.x, c.y - a.y, dx, dy) / den;
                if (t > 0 && t < 1 && u >= -1e-12 && u <= 1 + 1e-12) tagli.push_back(t);
            } else if (std::fabs(Vettoriale(dx, dy, c.x - a.x, c.y - a.y)) / l <= tolleranza) {
                for (const PuntoPiano& e : {c, d}) {
                    const double t = ((e.x - a.x) * dx + (e.y - a.y) * dy) / (l * l);
                    if (t > 0 && t < 1) tagli.push_back(t);
                }
            }
        }
        std::sort(tagli.begin(), tagli.end());
        for (std::size_t k = 0; k + 1 < tagli.size(); ++k) {
            const double t0 = tagli[k], t1 = tagli[k + 1];
            if ((t1 - t0) * l <= tolleranza) continue;
            const PuntoPiano p0{a.x + t0 * dx, a.y + t0 * dy}, p1{a.x + t1 * dx, a.y + t1 * dy};
            const PuntoPiano medio{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2};
            bool conta = false;
            switch (Posizione(medio, q, tolleranza)) {
            case PosizionePunto::Dentro: conta = true; break;
            case PosizionePunto::Fuori: break;
            case PosizionePunto::SulContorno:
                if (!bordoComune) break;
                for (std::size_t j = 0; j < m && !conta; ++j) {
                    const PuntoPiano c = q[j], d = q[(j + 1) % m];
                    conta = DistanzaSegmento(medio, c, d) <= tolleranza && (d.x - c.x) * dx + (d.y - c.y) * dy > 0;
                }
                break;
            }
            if (!conta) continue;
            const double c = Vettoriale(p0.x, p0.y, p1.x, p1.y);
            somma.Area += c / 2;
            somma.Sx += (p0.x + p1.x) * c / 6;
            somma.Sy += (p0.y + p1.y) * c / 6;
        }
    }
}

/// Whether the segments a-b and c-d share a point (ends included).
bool SegmentiSiToccano(const PuntoPiano& a, const PuntoPiano& b, const PuntoPiano& c, const PuntoPiano& d,
                       double tolleranza) {
    if (DistanzaSegmento(a, c, d) <= tolleranza || DistanzaSegmento(b, c, d) <= tolleranza ||
        DistanzaSegmento(c, a, b) <= tolleranza || DistanzaSegmento(d, a, b) <= tolleranza)
        return true;
    const double d1 = Vettoriale(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y);
    const double d2 = Vettoriale(b.x - a.x, b.y - a.y, d.x - a.x, d.y - a.y);
    const double d3 = Vettoriale(d.x - c.x, d.y - c.y, a.x - c.x, a.y - c.y);
    const double d4 = Vettoriale(d.x - c.x, d.y - c.y, b.x - c.x, b.y - c.y);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

}  // namespace

PosizionePunto PosizioneInPoligono(const PuntoPiano& p, const std::vector<PuntoPiano>& poligono) {
    return Posizione(p, poligono, 1e-12 * Dimensione(poligono, {}));
}

double AreaConSegno(const std::vector<PuntoPiano>& poligono) {
    const std::vector<PuntoPiano>& q = poligono;
    double a = 0;
    for (std::size_t i = 0, j = q.size() - 1; i < q.size(); j = i++) a += Vettoriale(q[j].x, q[j].y, q[i].x, q[i].y);
    return a / 2;
}

MomentiArea MomentiPoligono(const std::vector<PuntoPiano>& poligono) {
    const std::vector<PuntoPiano>& q = poligono;
    if (q.size() < 3) return {};
    MomentiArea m;
    for (std::size_t i = 0, j = q.size() - 1; i < q.size(); j = i++) {
        const double c = Vettoriale(q[j].x, q[j].y, q[i].x, q[i].y);
        m.Area += c / 2;
        m.Sx += (q[j].x + q[i].x) * c / 6;
        m.Sy += (q[j].y + q[i].y) * c / 6;
    }
    if (m.Area < 0) m = {-m.Area, -m.Sx, -m.Sy};
    return m;
}

MomentiArea MomentiIntersezione(const std::vector<PuntoPiano>& a, const std::vector<PuntoPiano>& b) {
    if (a.size() < 3 || b.size() < 3) return {};
    const double tolleranza = 1e-12 * Dimensione(a, b);
    std::vector<PuntoPiano> p = a, q = b;
    if (AreaConSegno(p) < 0) std::reverse(p.begin(), p.end());
    if (AreaConSegno(q) < 0) std::reverse(q.begin(), q.end());
    // The shared region's outline is made of the pieces of each polygon's
    // sides inside the other, and of the sides both run along the same way
    // (counted once): the boundary integrals over those pieces are the
    // region's area and moments.
    MomentiArea m;
    LatiDentro(p, q, true, tolleranza, m);
    LatiDentro(q, p, false, tolleranza, m);
    if (!(m.Area > 0)) return {};
    return m;
}

double AreaIntersezione(const std::vector<PuntoPiano>& a, const std::vector<PuntoPiano>& b) {
    return MomentiIntersezione(a, b).Area;
}

bool FigureSiToccano(const std::vector<PuntoPiano>& a, const std::vector<PuntoPiano>& b) {
    if (a.empty() || b.empty()) return false;
    const double tolleranza = 1e-12 * Dimensione(a, b);
    // A point of one inside (or on) the other.
    if (b.size() >= 3)
        for (const PuntoPiano& p : a)
            if (Posizione(p, b, tolleranza) != PosizionePunto::Fuori) return true;
    if (a.size() >= 3)
        for (const PuntoPiano& p : b)
            if (Posizione(p, a, tolleranza) != PosizionePunto::Fuori) return true;
    // Sides that meet.
    const auto lati = [](const std::vector<PuntoPiano>& f) {
        std::vector<std::pair<PuntoPiano, PuntoPiano>> l;
        if (f.size() == 1) l.emplace_back(f[0], f[0]);
        else if (f.size() == 2) l.emplace_back(f[0], f[1]);
        else
            for (std::size_t i = 0; i < f.size(); ++i) l.emplace_back(f[i], f[(i + 1) % f.size()]);
        return l;
    };
    for (const auto& [p0, p1] : lati(a))
        for (const auto& [q0, q1] : lati(b))
            if (SegmentiSiToccano(p0, p1, q0, q1, tolleranza)) return true;
    return false;
}

}  // namespace wolb
