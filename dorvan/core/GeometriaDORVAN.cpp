/*
 * Draws the section view's grid and a hatched block of values over a polygon, and supplies the
 * plane geometry and sorts behind them. CampisciPoligono builds the displaced block in world
 * coordinates, turns it into pixels, has SegmentiTratteggio cut the 45-degree lines, then draws
 * hatch and outline. SegmentiTratteggio and InterzurivovRettaPoligono both collect raw crossings
 * edge by edge and order them with OrdinaCoppieReali. Lists are 1-based, so last index and size
 * differ by one throughout, and counts are cut to what the lists hold.
 */
#include "dorvan/core/GeometriaDORVAN.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "foundation/Geometria.h"
#include "foundation/GrafA.h"
#include "foundation/Numeri.h"

namespace dorvan {
namespace {

// Absolute tolerance, in the units of the coordinates passed in; for the hatch of CampisciPoligono
// these are pixels.
constexpr double Eps = 0.00001;
constexpr int MaxPuntiCampitura = 300;
constexpr int MaxIntersezioni = 17;

// Entries 1..n of a 1-based list that holds at least n + 1 places.
int Limita(int n, std::span<const double> a) { return std::clamp(n, 0, static_cast<int>(a.size()) - 1); }

// Exchange sort shared by the real and integer versions. Place 0 of both lists is overwritten as
// the exchange slot, so no caller may keep data there. Equal keys can still change their relative
// order: with 2, 2, 1 the first 2 is exchanged with the 1 and ends up behind the second 2.
template <class A, class B>
void Scambia(A& a, B& b, int n) {
    n = std::min({n, static_cast<int>(a.size()) - 1, static_cast<int>(b.size()) - 1});
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (a[static_cast<std::size_t>(j)] < a[static_cast<std::size_t>(i)]) {
                a[0] = a[static_cast<std::size_t>(i)];
                a[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(j)];
                a[static_cast<std::size_t>(j)] = a[0];
                b[0] = b[static_cast<std::size_t>(i)];
                b[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(j)];
                b[static_cast<std::size_t>(j)] = b[0];
            }
}

}  // namespace

// The thresholds keep the dots from crowding as the zoom changes. The last two formulas meet at
// the join: 40 pixels give 40 / 4 = 10 parts and 41 give 121 / 12, again about 10; beyond that the
// count grows more slowly, 100 pixels giving 15. The result is at least 1, so the caller can
// divide by it.
int SuddivisioniGriglia(double passo, double scalaX) {
    const auto p = suite::Arrotonda(passo * scalaX);
    if (p < 5) return 1;
    if (p < 10) return 2;
    if (p < 16) return 3;
    if (p < 41) return static_cast<int>(suite::Arrotonda(p / 4.0));
    return static_cast<int>(suite::Arrotonda((p + 80) / 12.0));
}

void DisegnaGrigliaSezione(suite::GrafA& g, double areaW, double areaH, double passo, bool punti, double xMin,
                           double yMin, double xMax, double yMax) {
    // Written as a negation so that a step that is not a number is refused as well.
    if (!(passo > 0)) return;
    const double h = passo;
    // The limits are widened outwards to whole steps: with a step of 5, a range from -3 to 12
    // gives indices -1 to 3, that is lines from -5 to 15.
    const double limiteI0 = std::floor(xMin / h), limiteI1 = std::ceil(xMax / h);
    const double limiteJ0 = std::floor(yMin / h), limiteJ1 = std::ceil(yMax / h);
    // A grid of more lines than pixels draws nothing more that could be seen.
    if (!(limiteI1 - limiteI0 < 1e5 && limiteJ1 - limiteJ0 < 1e5)) return;
    const int i0 = static_cast<int>(limiteI0), i1 = static_cast<int>(limiteI1);
    const int j0 = static_cast<int>(limiteJ0), j1 = static_cast<int>(limiteJ1);
    int k = 1;
    if (punti) {
        g.StilePenna(suite::PenStyle::Solid);
        k = SuddivisioniGriglia(h, g.ScalaX);
    } else {
        g.StilePenna(suite::PenStyle::Dot);
    }
    // With lines k stays 1, and the loops that fill in dots between the nodes run only for k above
    // 1.
    const double sotto = h / k;
    auto dentroX = [areaW](double px) { return px > 0 && px < areaW; };
    auto dentroY = [areaH](double py) { return py > 0 && py < areaH; };

    // The labels of the vertical lines are written upright; the font must be turned back before
    // the labels of the second loop.
    g.InclinaFont(std::numbers::pi / 2);
    for (int i = i0; i <= i1; ++i) {
        const double x = i * h;
        const suite::PointD basso = g.MondoAPixel(x, j0 * h);
        const suite::PointD alto = g.MondoAPixel(x, j1 * h);
        // The foot of the line decides for all of it: outside the area neither line, dots nor
        // label are drawn.
        if (!dentroX(basso.x)) continue;
        if (punti) {
            for (int j = j0; j <= j1; ++j) {
                const suite::PointD q = g.MondoAPixel(x, j * h);
                // A dot is a line whose two ends coincide.
                if (dentroY(q.y)) g.Linea(q.x, q.y, q.x, q.y);
                // The dots of a step are set backwards from its upper node, so the first row has
                // no step to fill.
                if (j == j0) continue;
                for (int s = 1; s < k; ++s) {
                    const suite::PointD r = g.MondoAPixel(x, j * h - s * sotto);
                    if (dentroY(r.y)) g.Linea(r.x, r.y, r.x, r.y);
                }
            }
        } else {
            g.Linea(basso.x, basso.y, alto.x, alto.y);
        }
        const std::string testo = suite::FormatoGenerale(x);
        const suite::PointD misura = g.MisuraTesto(testo + " ");
        // The upright text begins its own length, plus one blank as gap, past the foot of the
        // line; if that leaves the area, it is pulled back to 2 pixels inside the edge.
        double py = basso.y + misura.x;
        if (py > areaH) py = areaH - 2;
        g.ScriviTesto(testo, basso.x + std::abs(misura.y) / 2, py);
    }
    g.InclinaFont(0);
    for (int j = j0; j <= j1; ++j) {
        const double y = j * h;
        const suite::PointD sinistra = g.MondoAPixel(i0 * h, y);
        const suite::PointD destra = g.MondoAPixel(i1 * h, y);
        if (!dentroY(sinistra.y)) continue;
        if (punti) {
            // The nodes were already drawn with the vertical lines; only the dots between them
            // along each row are added here.
            for (int i = i0 + 1; i <= i1; ++i)
                for (int s = 1; s < k; ++s) {
                    const suite::PointD r = g.MondoAPixel(i * h - s * sotto, y);
                    if (dentroX(r.x)) g.Linea(r.x, r.y, r.x, r.y);
                }
        } else {
            g.Linea(sinistra.x, sinistra.y, destra.x, destra.y);
        }
        const std::string testo = suite::FormatoGenerale(y);
        const suite::PointD misura = g.MisuraTesto(testo + " ");
        double px = sinistra.x - misura.x;
        if (px < 0) px = 2;
        g.ScriviTesto(testo, px, sinistra.y + std::abs(misura.y) / 2);
    }
}

// Each line x - y = c is crossed with all edges, the crossings are sorted and joined in pairs. For
// the square from (0,0) to (4,4) with a step of 3, c starts at -4 and only touches a corner; c =
// -1 gives (0,1)-(3,4), c = 2 gives (2,0)-(4,2), and c = 5 meets nothing and ends the loop.
int SegmentiTratteggio(int n, std::span<const double> x, std::span<const double> y, double passo,
                       std::vector<SegmentoTratteggio>& segmenti, int massimo) {
    n = std::min(Limita(n, x), Limita(n, y));
    segmenti.assign(1, {});
    if (n < 1 || !(passo > 0)) return 0;
    double c = x[1] - y[1], cMax = c;
    for (int i = 2; i <= n; ++i) {
        c = std::min(c, x[static_cast<std::size_t>(i)] - y[static_cast<std::size_t>(i)]);
        cMax = std::max(cMax, x[static_cast<std::size_t>(i)] - y[static_cast<std::size_t>(i)]);
    }
    // So many lines cannot be drawn apart; a step this small is no hatch.
    if (!((cMax - c) / passo < 1e6)) return 0;
    int count = 0;
    std::vector<double> px, py;
    while (true) {
        px.assign(1, 0.0);
        py.assign(1, 0.0);
        // On the hatch line y - x equals t, so comparing y - x at the two ends of an edge with t
        // tells on which side each end lies.
        const double t = -c;
        for (int i = 1; i <= n; ++i) {
            const auto a = static_cast<std::size_t>(i);
            const auto b = static_cast<std::size_t>(i == n ? 1 : i + 1);
            const double xa = x[a], ya = y[a], xb = x[b], yb = y[b];
            if (std::abs(xb - xa) < Eps && std::abs(yb - ya) < Eps) continue;
            const double da = ya - xa, db = yb - xb;
            if ((da > t && db > t) || (da < t && db < t)) continue;
            double qx, qy;
            // The ends are tested first for a reason: an edge parallel to the hatch that gets this
            // far lies on the line itself, and is taken here before the last formula could divide
            // by 1 - r = 0.
            if (std::abs(da - t) < Eps) {
                qx = xa;
                qy = ya;
            } else if (std::abs(db - t) < Eps) {
                qx = xb;
                qy = yb;
            } else if (std::abs(xb - xa) < Eps) {
                qx = xa;
                qy = xa - c;
            } else if (std::abs(yb - ya) < Eps) {
                qx = ya + c;
                qy = ya;
            } else {
                // Solves x = xa + r (y - ya) together with x = y + c for y.
                const double r = (xb - xa) / (yb - ya);
                qy = (xa - r * ya - c) / (1 - r);
                qx = qy + c;
            }
            px.push_back(qx);
            py.push_back(qy);
        }
        const int m = static_cast<int>(px.size()) - 1;
        // Between the smallest and largest x - y a closed outline is always met, so a line without
        // crossings lies beyond the polygon.
        if (m == 0) break;
        // Along a 45-degree line x and y rise together, so sorting by x puts the points in order
        // along the line.
        OrdinaCoppieReali(px, py, m);
        // Crossings 1-2, 3-4 and so on bound the stretches inside the polygon; the gaps between
        // pairs lie outside. Pairs of coincident points, as at a touched corner, are dropped.
        for (int k = 1; k + 1 <= m; k += 2) {
            const auto a = static_cast<std::size_t>(k), b = static_cast<std::size_t>(k + 1);
            if (std::abs(px[a] - px[b]) > Eps && std::abs(py[a] - py[b]) > Eps) {
                if (count >= massimo) return count;
                ++count;
                segmenti.push_back({px[a], py[a], px[b], py[b]});
            }
        }
        c += passo;
    }
    return count;
}

// Works in stages that depend on each other: find the first run of points with the wanted sign,
// mark seams, place the block points, convert to pixels, hatch, then draw the outline over the
// hatch. If no value has the sign, nothing is drawn.
void CampisciPoligono(suite::GrafA& g, int n, std::span<const double> x, std::span<const double> y,
                      std::span<const double> v, int segno, double ux, double uy, suite::Colore colore,
                      double lunghezzaRiferimento) {
    n = std::min({Limita(n, x), Limita(n, y), Limita(n, v), MaxPuntiCampitura});
    if (n < 2) return;
    auto U = [](int i) { return static_cast<std::size_t>(i); };
    auto successivo = [n](int i) { return i == n ? 1 : i + 1; };
    auto positivo = [&](int i) { return segno * v[U(i)] > 0; };
    int primo = 0;
    for (int i = 1; i <= n && !primo; ++i)
        if (positivo(i)) primo = i;
    if (!primo) return;

    // Edges run both ways (where a hole joins the outline) are seams.
    std::vector<bool> visibile(U(n) + 1, true);
    // An edge and its reverse flip each other's mark, and the coordinates are compared exactly.
    // The mark hides only the displaced edge in the last loop, not the line that joins a point to
    // its displaced place.
    for (int l = 1; l <= n; ++l)
        for (int m = l + 1; m <= n; ++m) {
            const int l1 = successivo(l), m1 = successivo(m);
            if (x[U(l1)] == x[U(m)] && y[U(l1)] == y[U(m)] && x[U(l)] == x[U(m1)] && y[U(l)] == y[U(m1)]) {
                visibile[U(l)] = !visibile[U(l)];
                visibile[U(m)] = !visibile[U(m)];
            }
        }

    // Block points: displaced where the value has the sign, else back on the
    // outline where the block closes.
    std::vector<double> dx(U(n) + 1), dy(U(n) + 1);
    // With signs at points 3 and 4 of 6, points 1 and 2 both go to point 2, 3 and 4 are displaced,
    // and 5 and 6 both go to point 5. The block is thus closed by the straight line from 5 to 2,
    // and the collapsed edges have no length.
    int riferimento = primo > 1 ? primo - 1 : 0;  // points before the first run
    for (int l = 1; l <= n; ++l) {
        if (positivo(l)) {
            dx[U(l)] = x[U(l)] + ux * v[U(l)];
            dy[U(l)] = y[U(l)] + uy * v[U(l)];
            continue;
        }
        if (l < primo) {
            dx[U(l)] = x[U(riferimento)];
            dy[U(l)] = y[U(riferimento)];
            continue;
        }
        if (l > 1 && positivo(l - 1)) riferimento = l;  // first point after a run
        // The point just before a run keeps its own place, so that the next block starts there and
        // not at the end of the previous one.
        const bool primaDiRun = positivo(successivo(l));
        const int q = primaDiRun ? l : riferimento;
        dx[U(l)] = x[U(q)];
        dy[U(l)] = y[U(q)];
    }

    std::vector<double> ox(U(n) + 1), oy(U(n) + 1), bx(U(n) + 1), by(U(n) + 1);
    for (int l = 1; l <= n; ++l) {
        const suite::PointD o = g.MondoAPixel(x[U(l)], y[U(l)]);
        const suite::PointD b = g.MondoAPixel(dx[U(l)], dy[U(l)]);
        ox[U(l)] = o.x;
        oy[U(l)] = o.y;
        bx[U(l)] = b.x;
        by[U(l)] = b.y;
    }
    std::vector<SegmentoTratteggio> tratti;
    // The block is already in pixels, so the step is scaled to pixels too. The hatch uses the
    // caller's pen style; the solid style is set only afterwards for the outline.
    const int nt = SegmentiTratteggio(n, bx, by, 0.75 * lunghezzaRiferimento * g.ScalaX, tratti, 200);
    g.ColorePenna(colore);
    for (int i = 1; i <= nt; ++i) g.Linea(tratti[U(i)].X1, tratti[U(i)].Y1, tratti[U(i)].X2, tratti[U(i)].Y2);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(suite::GrafA::SchiarisciColore(suite::GrafA::SchiarisciColore(colore)));
    for (int l = 1; l <= n; ++l) {
        const int s = successivo(l);
        // An edge with one end in the run is kept, since it closes the block on the outline.
        if (!positivo(l) && !positivo(s)) continue;
        if (visibile[U(l)]) g.Linea(bx[U(l)], by[U(l)], bx[U(s)], by[U(s)]);
        g.Linea(ox[U(l)], oy[U(l)], bx[U(l)], by[U(l)]);
    }
}

// Takes the edges in their order and stops at the limit, so in a polygon with more crossings those
// found first are kept, not those nearest to a. A point found on two edges is not merged into one.
int InterzurivovRettaPoligono(int n, std::span<const double> x, std::span<const double> y, double xa, double ya,
                              double xb, double yb, std::vector<double>& px, std::vector<double>& py) {
    n = std::min(Limita(n, x), Limita(n, y));
    px.assign(1, 0.0);
    py.assign(1, 0.0);
    std::vector<double> distanze{0.0}, indici{0.0};
    for (int i = 1; i <= n && static_cast<int>(distanze.size()) - 1 < MaxIntersezioni; ++i) {
        const auto a = static_cast<std::size_t>(i);
        const auto b = static_cast<std::size_t>(i == n ? 1 : i + 1);
        double qx = 0, qy = 0;
        if (!suite::IntersezioneSegmenti(x[a], y[a], x[b], y[b], xa, ya, xb, yb, qx, qy)) continue;
        px.push_back(qx);
        py.push_back(qy);
        // The squared distance orders the points as well as the distance itself would.
        distanze.push_back((qx - xa) * (qx - xa) + (qy - ya) * (qy - ya));
        // The position of this crossing in px and py, kept as a double because the sort moves two
        // lists of reals together.
        indici.push_back(static_cast<double>(distanze.size() - 1));
    }
    const int m = static_cast<int>(distanze.size()) - 1;
    OrdinaCoppieReali(distanze, indici, m);
    std::vector<double> sx{0.0}, sy{0.0};
    for (int k = 1; k <= m; ++k) {
        const auto j = static_cast<std::size_t>(indici[static_cast<std::size_t>(k)]);
        sx.push_back(px[j]);
        sy.push_back(py[j]);
    }
    px = std::move(sx);
    py = std::move(sy);
    return m;
}

// The list must hold at least place 0; the count is cut to the places present before the sort uses
// it.
void OrdinaEliminaDoppi(std::vector<double>& a, int& count) {
    count = std::clamp(count, 0, static_cast<int>(a.size()) - 1);
    suite::OrdinaRealiUnici(a, count);
}

void OrdinaCoppieReali(std::vector<double>& a, std::vector<double>& b, int n) { Scambia(a, b, n); }

void OrdinaInteriConIndici(std::vector<int>& a, std::vector<int>& b, int n) { Scambia(a, b, n); }

}  // namespace dorvan
