/*
 * Draws the symbols of the slab and model drawings: restraints, springs, prisms, columns, walls,
 * loads, grid, axes, labels, legends and mouse feedback. Model coordinates go through the
 * projection of viste_ into pixels and then to g_, mostly by way of Poligono3D. Hidden parts are
 * handled by painting order: OrdineFacceVisibili drops the sides turned away and sorts the others
 * from far to near. Pen, brush and font are shared state of g_, so several methods rely on what
 * the caller set beforehand and others leave their own settings behind. Outlines passed as
 * pointers start at index 1.
 */
#include "wolb/drawing/SimboliWOLB.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "foundation/Geometria.h"
#include "foundation/Numeri.h"
#include "foundation/NumeriGriglia.h"
#include "wolb/geometry/ContorniPiastra.h"

namespace wolb {

namespace {

constexpr double pi = std::numbers::pi;
constexpr Colore Nero = 0x000000, Bianco = 0xFFFFFF, Argento = 0xC0C0C0, BluPuro = 0xFF0000;
constexpr Colore Giallo = 0x00FFFF, RossoPuro = 0x0000FF;
constexpr Colore VuotoPennello = 0xFFFFFFFF;
/// Inverting pens: the layer inverts the colour value, so black gives an
/// inverting pen and silver an exclusive-or with grey 63.
constexpr Colore Inverti = suite::ColoreXor | Nero;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Arrotonda(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

// Cycles through 1 to 16: 16 stays 16, while 17 and 33 both give 1. An n of 0 gives 0, which is
// why Legenda raises row 0 to 1 first.
int IndiceColore(int n) { return n - 16 * ((n - 1) / 16); }

// (c, d) points toward the viewer and the outline must run counterclockwise, because the test
// compares the outward normal (dy, -dx) with that direction. Sides facing away or seen edge-on
// keep 0 in ordine and the gaps are not closed, so callers have to skip zeros. For the square
// (0,0), (1,0), (1,1), (0,1) with c = 0 and d = -1, the entries from index 1 are 1, 0, 0, 0.
void OrdineFacceVisibili(int n, const double* x, const double* y, double c, double d, std::vector<int>& ordine) {
    ordine.assign(n + 1, 0);
    const auto prossimo = [n](int k) { return k == n ? 1 : k + 1; };
    for (int k = 1; k <= n; ++k) {
        const int j = prossimo(k);
        if ((x[j] - x[k]) * d < (y[j] - y[k]) * c) ordine[k] = k;
    }
    // Depth of side k at abscissa s along the view, by linear interpolation.
    const auto profondita = [&](int k, double s) {
        const int j = prossimo(k);
        // s runs across the view and t toward the viewer, so a larger depth value means a nearer
        // side.
        const double s1 = d * x[k] - c * y[k], s2 = d * x[j] - c * y[j];
        const double t1 = d * y[k] + c * x[k], t2 = d * y[j] + c * x[j];
        return s1 == s2 ? (t1 + t2) / 2 : t1 + (t2 - t1) * (s - s1) / (s2 - s1);
    };
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            const int a = ordine[i], b = ordine[j];
            if (a == 0 || b == 0) continue;
            const auto estensione = [&](int k) {
                const int m = prossimo(k);
                const double s1 = d * x[k] - c * y[k], s2 = d * x[m] - c * y[m];
                return std::pair{std::min(s1, s2), std::max(s1, s2)};
            };
            const auto [a1, a2] = estensione(a);
            const auto [b1, b2] = estensione(b);
            const double lo = std::max(a1, b1), hi = std::min(a2, b2);
            // Sides that share no stretch across the view cannot cover one another, so their order
            // is left alone.
            if (lo >= hi) continue;
            // The two sides are compared in the middle of their common stretch; the nearer one
            // goes later in the list and paints over the farther one.
            const double s = (lo + hi) / 2;
            if (profondita(a, s) > profondita(b, s)) std::swap(ordine[i], ordine[j]);
        }
    }
}

// Marks side k when another side joins the same two points in the opposite direction, as on a cut
// linking a hole to its outline, walked there and back. Both sides of such a pair are marked,
// since k runs over each of them. The comparison is exact, so shared vertices must be stored with
// identical coordinates. stessoVerso also accepts coincident sides of equal direction.
std::vector<bool> LatiPonte(int n, const double* x, const double* y, bool stessoVerso) {
    std::vector<bool> ponte(n + 1, false);
    const auto prossimo = [n](int k) { return k == n ? 1 : k + 1; };
    for (int k = 1; k <= n; ++k)
        for (int j = 1; j <= n; ++j) {
            if (j == k) continue;
            const int a = prossimo(k), b = prossimo(j);
            const bool inverso = x[k] == x[b] && y[k] == y[b] && x[a] == x[j] && y[a] == y[j];
            const bool stesso = x[k] == x[j] && y[k] == y[j] && x[a] == x[b] && y[a] == y[b];
            if (inverso || (stessoVerso && stesso)) ponte[k] = true;
        }
    return ponte;
}

// Positions run round the outline, with corners at the odd numbers and mid-sides at the even ones,
// which take the mean of their two corners. With v = {10, 20, 30, 40}, position 2 gives 15 and
// position 8 gives (40 + 10) / 2 = 25. Any other position gives 0.
double ValoreInPosizione(int posizione, const std::array<double, 4>& v) {
    switch (posizione) {
    case 1: return v[0];
    case 3: return v[1];
    case 5: return v[2];
    case 7: return v[3];
    case 2: return (v[0] + v[1]) / 2;
    case 4: return (v[1] + v[2]) / 2;
    case 6: return (v[2] + v[3]) / 2;
    case 8: return (v[3] + v[0]) / 2;
    default: return 0;
    }
}

SimboliWOLB::SimboliWOLB(VisteWOLB& viste) : viste_(viste), g_(viste.Grafica()) {}

// Base length of the restraint and spring symbols, as A() is for the load symbols. Both are
// computed on each call, so a changed scale option shows at the next drawing.
double SimboliWOLB::E() const { return 2 * viste_.DimGraficaMedia() * viste_.Programma().opzioni.ScalaSimboli; }
double SimboliWOLB::A() const { return viste_.DimGraficaMedia() * viste_.Programma().opzioni.ScalaCarichi; }

// Paints with the current pen and brush, which must be set before the call. Nothing is hidden
// here: the order of the calls decides which face covers which.
void SimboliWOLB::Poligono3D(std::span<const std::array<double, 3>> punti) {
    std::vector<double> px, py;
    px.reserve(punti.size());
    py.reserve(punti.size());
    for (const auto& p : punti) {
        const suite::PointD s = viste_.ProiettaSchermo(p[0], p[1], p[2]);
        px.push_back(s.x);
        py.push_back(s.y);
    }
    g_.Poligono(px, py);
}

// Compares bounding boxes, so a slanted segment that passes just outside a corner still counts as
// inside. DisegnaGriglia therefore settles the place of its numbers with a real clipping step.
bool SimboliWOLB::InFinestra(suite::PointD a, suite::PointD b) const {
    return std::max(a.x, b.x) >= 0 && std::min(a.x, b.x) <= LarghezzaDisegno && std::max(a.y, b.y) >= 0 &&
           std::min(a.y, b.y) <= AltezzaDisegno;
}

// Pyramid with its tip on the point and its base 2a below. dallaSeconda changes the painting order
// from 0, 1, 2, 3 to 1, 2, 3, 0, so the face on the y - a side is painted last and covers the
// others instead of being covered.
void SimboliWOLB::SimboloVincoloVerticale(bool dallaSeconda, double x, double y, double z) {
    const double a = 0.8 * E(), zb = z - 2 * a;
    const std::array<std::array<double, 3>, 4> base{
        {{x - a, y - a, zb}, {x + a, y - a, zb}, {x + a, y + a, zb}, {x - a, y + a, zb}}};
    const int primo = dallaSeconda ? 1 : 0;
    for (int f = 0; f < 4; ++f) {
        const int k = (primo + f) % 4;
        const std::array<std::array<double, 3>, 3> faccia{{{x, y, z}, base[k], base[(k + 1) % 4]}};
        Poligono3D(faccia);
    }
}

// The twelve corners describe a flat cross. An arm that is not lengthened shrinks to the half
// width w, so the same table yields a square, a bar or a cross. With E() = 2 and tipo -2, lx is 3
// and ly is 1: a bar 6 by 2 along x, lying at z - 0.5. A tipo of 0 or more gives the square, e / 4
// above the point.
void SimboliWOLB::SimboloVincoloRotazione(int tipo, double x, double y, double z) {
    const double e = E(), w = e / 2;
    const double lx = (tipo == -2 || tipo == -3) ? 1.5 * e : w;
    const double ly = (tipo == -1 || tipo == -3) ? 1.5 * e : w;
    const double zq = z + (tipo < 0 ? -1 : 1) * e / 4;
    const double px[12] = {lx, lx, w, w, -w, -w, -lx, -lx, -w, -w, w, w};
    const double py[12] = {-w, w, w, ly, ly, w, w, -w, -w, -ly, -ly, -w};
    std::array<std::array<double, 3>, 12> p{};
    for (int k = 0; k < 12; ++k) p[k] = {x + px[k], y + py[k], zq};
    Poligono3D(p);
}

// Spiral whose radius grows from 0 at the point to e at its far end. Tipo 1 makes three turns
// while descending 2e; the others make two turns while moving e / 2, toward -x for tipo 0 and
// toward -y otherwise.
void SimboliWOLB::SimboloMolla(int tipo, double x, double y, double z) {
    const double e = E();
    const double giro = tipo == 1 ? 6 * pi : 4 * pi;
    // Chords of 22.5 degrees: 48 for three turns, 32 for two. The added 0.5 keeps a quotient just
    // below the whole number from losing a chord in the cast.
    const int pezzi = static_cast<int>(giro / (pi / 8) + 0.5);
    const auto punto = [&](double t) -> std::array<double, 3> {
        const double r = e * t / giro;
        if (tipo == 1) return {x + r * std::cos(t), y + r * std::sin(t), z - e / (3 * pi) * t};
        const double avanza = e / (8 * pi) * t;
        if (tipo == 0) return {x - avanza, y + r * std::cos(t), z + r * std::sin(t)};
        return {x + r * std::cos(t), y - avanza, z + r * std::sin(t)};
    };
    auto p = punto(0);
    suite::PointD s = viste_.ProiettaSchermo(p[0], p[1], p[2]);
    g_.MuoviPenna(s.x, s.y);
    for (int k = 1; k <= pezzi; ++k) {
        p = punto(giro * k / pezzi);
        s = viste_.ProiettaSchermo(p[0], p[1], p[2]);
        g_.TracciaA(s.x, s.y);
    }
}

// Turns the outline by rotazione about (rifX, rifY), shifts it by (dx, dy) and draws it between
// base and cima. With a quarter turn about the origin and dx = 1, vertex (2, 0) lands on (1, 2). A
// colour carrying the ColoreXor bit leaves out the vertex marker and the filled lid.
void SimboliWOLB::DisegnaPrisma(int n, const double* xs, const double* ys, double base, double cima,
                                double rotazione, double rifX, double rifY, double dx, double dy, int marcato,
                                Colore colore) {
    // The local arrays have room for MaxVerticiZona vertices; surplus ones are dropped.
    n = std::min(n, MaxVerticiZona);
    if (n < 1) return;
    std::array<double, MaxVerticiZona + 1> x{}, y{};
    const auto prossimo = [n](int k) { return k == n ? 1 : k + 1; };
    const std::vector<bool> ponte = LatiPonte(n, xs, ys, false);
    const double cr = std::cos(rotazione), sr = std::sin(rotazione);
    for (int k = 1; k <= n; ++k) {
        const double u = xs[k] - rifX, v = ys[k] - rifY;
        x[k] = rifX + cr * u - sr * v + dx;
        y[k] = rifY + sr * u + cr * v + dy;
    }
    const auto linea = [&](int k, double z1, double z2) {
        const int j = prossimo(k);
        const suite::PointD a = viste_.ProiettaSchermo(x[k], y[k], z1), b = viste_.ProiettaSchermo(x[j], y[j], z2);
        g_.Linea(a.x, a.y, b.x, b.y);
    };
    if (cima != base) {
        // A negative view number would index before the array, so slot 0 stands in for it.
        const double z = viste_.Programma().progetto.RotazioneZVista[std::max(0, viste_.Programma().disegno.VistaImpostata)];
        std::vector<int> ordine;
        // (-sin z, -cos z) is the direction toward the viewer in plan. At z = 0 it is (0, -1), so
        // the faces on the low-y side are the ones kept.
        OrdineFacceVisibili(n, x.data(), y.data(), -std::sin(z), -std::cos(z), ordine);
        g_.ColorePenna(colore);
        g_.StilePenna(PenStyle::Dot);
        g_.ColorePennello(VuotoPennello);
        for (int i = 1; i <= n; ++i) {
            const int k = ordine[i];
            if (k == 0 || ponte[k]) continue;
            const int j = prossimo(k);
            std::array<std::array<double, 3>, 4> q{
                {{x[k], y[k], base}, {x[j], y[j], base}, {x[j], y[j], cima}, {x[k], y[k], cima}}};
            Poligono3D(q);
        }
        g_.StilePenna(PenStyle::Solid);
    }
    // A marcato of 0 or beyond n means no marker. The radius does not fall below 3 pixels, so the
    // marked vertex can be found at small scales too.
    if (marcato >= 1 && marcato <= n && (colore & suite::ColoreXor) == 0) {
        Colore scuro = colore;
        for (int i = 0; i < 4; ++i) scuro = suite::GrafA::ScurisciColore(scuro);
        g_.ColorePenna(scuro);
        g_.ColorePennello(scuro);
        const double r = std::max(3.0, 0.5 * viste_.DimGraficaMedia() * g_.ScalaX * viste_.Programma().opzioni.ScalaSimboli);
        const suite::PointD c = viste_.ProiettaSchermo(x[marcato], y[marcato], cima);
        g_.Cerchio(c.x, c.y, r);
    }
    // An inverting prism is feedback drawn twice to vanish: outlines only.
    const bool inverti = (colore & suite::ColoreXor) != 0;
    if (!inverti) {
        std::vector<double> px(n), py(n);
        for (int k = 1; k <= n; ++k) {
            const suite::PointD s = viste_.ProiettaSchermo(x[k], y[k], cima);
            px[k - 1] = s.x;
            py[k - 1] = s.y;
        }
        // The lid polygon contains the bridge sides, so it is filled without a pen; the loop below
        // then draws the top sides and skips the bridges.
        g_.StilePenna(PenStyle::Clear);
        g_.ColorePennello(suite::GrafA::SchiarisciColore(colore));
        g_.Poligono(px, py);
    }
    g_.StilePenna(PenStyle::Solid);
    g_.ColorePenna(colore);
    for (int k = 1; k <= n; ++k)
        if (!ponte[k]) linea(k, cima, cima);
}

// Draws a vertical stroke at each vertex up to its scaled value, then the faces between them from
// far to near. Heights go by position round an eight-vertex outline; with a smaller n they are 0.
// Values {10, 20, 30, 40} with scala 0.1 make vertices 1, 2 and 3 stand 1, 1.5 and 2 high.
void SimboliWOLB::DisegnaCaricoVariabile(int n, const double* x, const double* y, const std::array<double, 4>& valori,
                                         double scala, double rotazioneZ, Colore colore) {
    n = std::min(n, 8);
    if (n < 1) return;
    const auto altezza = [&](int k) { return ValoreInPosizione(n == 8 ? k : 0, valori) * scala; };
    g_.ColorePenna(colore);
    for (int k = 1; k <= n; ++k) {
        const suite::PointD a = viste_.ProiettaSchermo(x[k], y[k], 0), b = viste_.ProiettaSchermo(x[k], y[k], altezza(k));
        g_.Linea(a.x, a.y, b.x, b.y);
    }
    std::vector<int> ordine;
    OrdineFacceVisibili(n, x, y, -std::sin(rotazioneZ), -std::cos(rotazioneZ), ordine);
    g_.ColorePennello(suite::GrafA::ScurisciColore(colore));
    for (int i = 1; i <= n; ++i) {
        const int k = ordine[i];
        if (k == 0) continue;
        const int j = k == n ? 1 : k + 1;
        const std::array<std::array<double, 3>, 4> q{
            {{x[k], y[k], 0}, {x[j], y[j], 0}, {x[j], y[j], altezza(j)}, {x[k], y[k], altezza(k)}}};
        Poligono3D(q);
    }
}

// Uses the caller's pen and brush. Vertices 1 to n must run counterclockwise, as
// OrdineFacceVisibili needs; a clockwise outline would show its far faces. Top and bottom stay
// open.
void SimboliWOLB::DisegnaFacceLaterali(int n, const double* x, const double* y, double base, double cima) {
    const int s = std::max(0, viste_.Programma().disegno.VistaImpostata);
    const double z = viste_.Programma().progetto.RotazioneZVista[s];
    std::vector<int> ordine;
    OrdineFacceVisibili(n, x, y, -std::sin(z), -std::cos(z), ordine);
    for (int i = 1; i <= n; ++i) {
        const int k = ordine[i];
        if (k == 0) continue;
        const int j = k == n ? 1 : k + 1;
        std::array<std::array<double, 3>, 4> q{{{x[k], y[k], base}, {x[j], y[j], base}, {x[j], y[j], cima}, {x[k], y[k], cima}}};
        Poligono3D(q);
    }
}

// The corners are listed counterclockwise round the column's centre and then rotated, which keeps
// that sense. Tipo 0 reaches down from level 0, 1 reaches up and 2 does both, with
// AltezzaInferiore as the height either way. The lower part comes first, so the upper one paints
// over it.
void SimboliWOLB::DisegnaPilastro(int i) {
    const TPILASTRI& p = viste_.Programma().progetto.ElencoPilastri[i];
    const double c = std::cos(p.Rotazione), s = std::sin(p.Rotazione);
    const double hx = p.LatoX / 2, hy = p.LatoY / 2;
    const double ux[5] = {0, -hx, hx, hx, -hx}, uy[5] = {0, -hy, -hy, hy, hy};
    std::array<double, 5> x{}, y{};
    for (int k = 1; k <= 4; ++k) {
        x[k] = p.X + c * ux[k] - s * uy[k];
        y[k] = p.Y + s * ux[k] + c * uy[k];
    }
    const double h = p.AltezzaInferiore;
    if (p.Tipo == 0 || p.Tipo == 2) DisegnaFacceLaterali(4, x.data(), y.data(), -h, 0);
    if (p.Tipo == 1 || p.Tipo == 2) DisegnaFacceLaterali(4, x.data(), y.data(), 0, h);
}

// Axis vertices run from 0 to NumVertici, so the smallest wall has NumVertici = 1, a single
// segment. The outline has two points for each axis vertex: 4 for one segment, 6 for two.
void SimboliWOLB::DisegnaParete(int i, double base, double cima) {
    const TPARETI& w = viste_.Programma().progetto.Pareti[i];
    if (w.NumVertici < 1) return;
    // The wall keeps one thickness per axis vertex, all equal: entry j serves segment j.
    std::vector<PuntoPiano> asse(w.NumVertici + 1), contorno;
    std::vector<double> spessori(w.NumVertici + 1);
    for (int j = 0; j <= w.NumVertici; ++j) {
        asse[j] = {w.Vertici[j].X, w.Vertici[j].Y};
        spessori[j] = w.Spessori[j];
    }
    ContornoParete(w.NumVertici, asse, spessori, contorno);
    const int n = 2 * w.NumVertici + 2;
    // Points 1 to n are read below, so the outline needs n + 1 entries; a shorter one leaves the
    // wall undrawn.
    if (static_cast<int>(contorno.size()) <= n) return;
    std::vector<double> x(n + 1), y(n + 1);
    for (int k = 1; k <= n; ++k) {
        x[k] = contorno[k].x;
        y[k] = contorno[k].y;
    }
    DisegnaFacceLaterali(n, x.data(), y.data(), base, cima);
    // Starting from the last point makes the first stroke close the top edge.
    suite::PointD a = viste_.ProiettaSchermo(x[n], y[n], cima);
    g_.MuoviPenna(a.x, a.y);
    for (int k = 1; k <= n; ++k) {
        a = viste_.ProiettaSchermo(x[k], y[k], cima);
        g_.TracciaA(a.x, a.y);
    }
}

// Returns cosine and sine of the line's angle, then those of the text's angle, which is turned by
// 180 degrees where the writing would stand upside down. A line at 135 degrees gives text at -45,
// one at 225 gives 45 and one at 300 gives -60. The font is still tilted on return, so the caller
// has to set it back to 0.
std::array<double, 4> SimboliWOLB::OrientaTesto(double x1, double y1, double x2, double y2) {
    const suite::PointD a = viste_.ProiettaVista(x1, y1, 0), b = viste_.ProiettaVista(x2, y2, 0);
    double angolo = std::atan2(b.y - a.y, b.x - a.x);
    if (angolo < 0) angolo += 2 * pi;
    double testo = angolo;
    if (angolo > pi / 2 && angolo < 3 * pi / 2) testo -= pi;
    if (testo > pi) testo -= 2 * pi;
    g_.InclinaFont(testo);
    return {std::cos(angolo), std::sin(angolo), std::cos(testo), std::sin(testo)};
}

void SimboliWOLB::DisegnaGriglia(double xmin, double ymin, double xmax, double ymax) {
    const double passo = viste_.Programma().opzioni.PassoGriglia;
    // The step is a divisor below, so 0 must not get past here.
    if (passo <= 0) return;
    // A number stands at its line's start, or, when the start is outside the
    // drawing, where the line enters it: on its own line, so that the numbers
    // of parallel lines stay as far apart as their lines (then 2 pixels in
    // from the edges). A line that only passes by the drawing gets none.
    const auto ingresso = [&](suite::PointD a, suite::PointD b) -> std::optional<suite::PointD> {
        const double dx = b.x - a.x, dy = b.y - a.y;
        double t0 = 0, t1 = 1;
        // Each pair stands for one edge of the drawing, and q / p is the share of the segment at
        // which it is crossed: p < 0 enters, p > 0 leaves, p = 0 runs parallel. The latest entry
        // and the earliest exit remain. From (-100, 50) to (300, 50) the left edge gives t0 = 100
        // / 400 = 0.25, hence x = 0, which the clamp moves to 2.
        for (const auto& [p, q] : {std::pair{-dx, a.x}, std::pair{dx, LarghezzaDisegno - a.x}, std::pair{-dy, a.y},
                                  std::pair{dy, AltezzaDisegno - a.y}}) {
            if (p == 0) {
                if (q < 0) return std::nullopt;
            } else if (p < 0) {
                t0 = std::max(t0, q / p);
            } else {
                t1 = std::min(t1, q / p);
            }
        }
        if (t0 > t1) return std::nullopt;
        // The inner max keeps the upper bound from falling below 2 in a tiny drawing; std::clamp
        // requires ordered bounds.
        return suite::PointD{std::clamp(a.x + t0 * dx, 2.0, std::max(2.0, LarghezzaDisegno - 2)),
                             std::clamp(a.y + t0 * dy, 2.0, std::max(2.0, AltezzaDisegno - 2))};
    };
    const auto traccia = [&](double x1, double y1, double x2, double y2, double valore, bool numero) {
        const suite::PointD a = viste_.ProiettaSchermo(x1, y1, 0), b = viste_.ProiettaSchermo(x2, y2, 0);
        if (!InFinestra(a, b)) return;
        g_.Linea(a.x, a.y, b.x, b.y);
        if (!numero) return;
        const std::optional<suite::PointD> p = ingresso(a, b);
        if (!p) return;
        OrientaTesto(x1, y1, x2, y2);
        g_.ScriviTesto(suite::FormatoGenerale(valore), p->x, p->y);
        g_.InclinaFont(0);
    };
    // The numbers run along their lines and stand side by side across them:
    // where neighbouring lines are closer on the screen than a number is high
    // (a small window, a slanted view) only every k-th line is numbered.
    const double altezzaNumeri = g_.MisuraTesto("0").y;
    const auto passoNumeri = [&](double passoX, double passoY, double lungoX, double lungoY) {
        // The projection is linear: the step and the line's direction in pixels.
        const suite::PointD d = viste_.ProiettaVista(passoX, passoY, 0), l = viste_.ProiettaVista(lungoX, lungoY, 0);
        const auto& t = g_.TrasformazioneCorrente;
        const double dx = d.x * t.ScalaX, dy = d.y * t.ScalaY, ux = l.x * t.ScalaX, uy = l.y * t.ScalaY;
        const double lunghezza = std::hypot(ux, uy);
        // Cross product over line length is the perpendicular distance between neighbouring lines:
        // step (30, 0) and line direction (30, 40) give 1200 / 50 = 24 pixels. A line seen end-on
        // has length 0 and counts as distance 0.
        const double distanza = lunghezza > 0 ? std::abs(dx * uy - dy * ux) / lunghezza : 0;
        return static_cast<long>(suite::PassoNumeriGriglia(distanza, altezzaNumeri));
    };
    const long numeriX = passoNumeri(passo, 0, 0, passo), numeriY = passoNumeri(0, passo, passo, 0);
    const long i0 = static_cast<long>(std::floor(xmin / passo)), j0 = static_cast<long>(std::floor(ymin / passo));
    for (long i = i0; i <= static_cast<long>(std::ceil(xmax / passo)); ++i)
        traccia(i * passo, ymin, i * passo, ymax, i * passo, i % numeriX == 0);
    // Lines of both directions that start at the grid's corner: one number there.
    const auto suLinea = [&](long k, double valore) { return std::abs(k * passo - valore) <= 1e-9 * passo; };
    // When both numbers would fall on the corner, the line of constant x keeps its number and the
    // other is drawn without. The tolerance absorbs the rounding in k * passo.
    const bool angolo = suLinea(i0, xmin) && i0 % numeriX == 0;
    for (long j = j0; j <= static_cast<long>(std::ceil(ymax / passo)); ++j)
        traccia(xmin, j * passo, xmax, j * passo, j * passo, j % numeriY == 0 && !(angolo && suLinea(j, ymin)));
}

// Draws nothing while the view is being rotated. The font is set before DisegnaGriglia because
// that method spaces its numbers by the font's height.
void SimboliWOLB::DisegnaGrigliaRiferimento() {
    const OpzioniWOLB& o = viste_.Programma().opzioni;
    if (!o.GrigliaVisibile || viste_.RotazioneInCorso) return;
    g_.ColorePennello(VuotoPennello);
    g_.ColorePenna(o.Colori[ColGriglia]);
    g_.StilePenna(PenStyle::Solid);
    ImpostaFont(5);
    DisegnaGriglia(o.GrigliaXMin, o.GrigliaYMin, o.GrigliaXMax, o.GrigliaYMax);
}

// Each arrow head is a flat triangle spread along laterali: the X and Y heads lie in the xy plane,
// the Z head in the xz plane. With l = 60 the X head has its tip at 60 and its base at 48,
// reaching 5 to either side.
void SimboliWOLB::DisegnaAssi() {
    if (!viste_.Programma().opzioni.AssiVisibili) return;
    const double l = 2 * viste_.DimGraficaGrande(), t = l / 5, b = l / 12;
    g_.NomeFont("Arial");
    g_.DimensioneFont(8);
    g_.StileFont(suite::FontBold);
    g_.ColoreFont(Nero);
    g_.ColorePenna(Nero);
    g_.ColorePennello(RossoPuro);
    const std::array<std::array<double, 3>, 3> assi{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const std::array<std::array<double, 3>, 3> laterali{{{0, 1, 0}, {1, 0, 0}, {1, 0, 0}}};
    const char* nomi[3] = {"X", "Y", "Z"};
    const suite::PointD o = viste_.ProiettaSchermo(0, 0, 0);
    for (int k = 0; k < 3; ++k) {
        const auto& a = assi[k];
        const auto& n = laterali[k];
        const suite::PointD p = viste_.ProiettaSchermo(a[0] * l, a[1] * l, a[2] * l);
        g_.Linea(o.x, o.y, p.x, p.y);
        const double f = l - t;
        const std::array<std::array<double, 3>, 3> testa{
            {{a[0] * l, a[1] * l, a[2] * l},
             {a[0] * f + n[0] * b, a[1] * f + n[1] * b, a[2] * f + n[2] * b},
             {a[0] * f - n[0] * b, a[1] * f - n[1] * b, a[2] * f - n[2] * b}}};
        Poligono3D(testa);
        g_.ScriviTesto(nomi[k], p.x + 3, p.y - 3);
    }
    g_.StileFont(0);
}

// An empty name or a size of 0 or less keeps what the font had, so the result then depends on the
// previous setting. Colour and style are replaced in any case.
void SimboliWOLB::ImpostaFont(int indice) {
    const FontWOLB& f = viste_.Programma().opzioni.Font[indice];
    if (!f.Nome.empty()) g_.NomeFont(f.Nome);
    if (f.Dimensione > 0) g_.DimensioneFont(f.Dimensione);
    g_.ColoreFont(f.Colore);
    g_.StileFont(f.Stile);
}

// Takes a when InputDaPiastra is set and b otherwise; PennelloPerModo follows the same flag, so
// pen and brush agree on the mode.
void SimboliWOLB::PennaPerModo(Colore a, Colore b) {
    g_.ColorePenna(viste_.Programma().progetto.ParametriCreazione.InputDaPiastra ? a : b);
}

void SimboliWOLB::PennelloPerModo(Colore a, Colore b) {
    g_.ColorePennello(viste_.Programma().progetto.ParametriCreazione.InputDaPiastra ? a : b);
}

// Draws a positive load below the point, pointing up, and a negative one above it, pointing down.
// The tip stays one A() away, the head is two long and the shaft adds |d|. With A() = 1, z = 0 and
// d = 5, tip, head base and tail lie at -1, -3 and -8; d = -5 gives 1, 3 and 8. fine receives the
// tail, but a zero load returns false and leaves it untouched.
bool SimboliWOLB::DisegnaFreccia3D(double x, double y, double z, double valore, double scala, double rotZ,
                                   std::array<double, 3>& fine) {
    const double d = valore * scala;
    if (d == 0) return false;
    const double a = A(), s = d > 0 ? 1 : -1, h = -s * a, b = a / 1.2, bs = b / 3;
    const double zb = z + 3 * h;
    // Faces turned toward the viewer of a square prism between two heights.
    const auto facce = [&](double l1, double z1, double l2, double z2, bool apice) {
        const auto faccia = [&](double ax, double ay, double bx, double by) {
            if (apice) {
                const std::array<std::array<double, 3>, 3> t{{{x, y, z2}, {x + ax, y + ay, z1}, {x + bx, y + by, z1}}};
                Poligono3D(t);
            } else {
                const std::array<std::array<double, 3>, 4> q{
                    {{x + ax, y + ay, z1}, {x + bx, y + by, z1}, {x + bx, y + by, z2}, {x + ax, y + ay, z2}}};
                Poligono3D(q);
            }
        };
        (void)l2;
        // The tests expect rotZ between -pi and pi. At 0 the low-y face alone is drawn; at pi / 4
        // the low-x face joins it.
        if (rotZ < -pi / 2 || rotZ > pi / 2) faccia(-l1, l1, l1, l1);
        if (rotZ < 0) faccia(l1, -l1, l1, l1);
        if (rotZ > -pi / 2 && rotZ < pi / 2) faccia(-l1, -l1, l1, -l1);
        if (rotZ > 0) faccia(-l1, -l1, -l1, l1);
        // In a downward arrow the flat ends of head and shaft face up and are drawn; in an upward
        // one they face down and are left out.
        if (s < 0) {
            const double zq = apice ? z1 : z2;
            const std::array<std::array<double, 3>, 4> q{
                {{x - l1, y - l1, zq}, {x + l1, y - l1, zq}, {x + l1, y + l1, zq}, {x - l1, y + l1, zq}}};
            Poligono3D(q);
        }
    };
    const auto testa = [&] { facce(b, zb, 0, z + h, true); };
    const auto asta = [&] { facce(bs, zb, bs, zb - d, false); };
    // The lower part is painted first so that the upper one overlaps it: head before shaft when
    // pointing down, shaft before head when pointing up.
    if (s < 0) {
        testa();
        asta();
    } else {
        asta();
        testa();
    }
    fine = {x, y, zb - d};
    return true;
}

// valore decides whether the symbol is drawn; its size comes from A() and its sense from (dx, dy),
// a unit vector if the arc is to stay circular. The half circle of radius 3a stands in a vertical
// plane round (x, y, 0), running from z = r to z = -r and bulging toward (dx, -dy).
void SimboliWOLB::DisegnaMomento3D(double x, double y, double, double valore, double dx, double dy) {
    if (valore == 0) return;
    const double a = A(), r = 3 * a;
    const int corde = static_cast<int>(pi / (pi / 8) + 0.5);
    const auto punto = [&](double t) {
        return viste_.ProiettaSchermo(x + r * std::sin(t) * dx, y - r * std::sin(t) * dy, r * std::cos(t));
    };
    suite::PointD p = punto(0);
    g_.MuoviPenna(p.x, p.y);
    for (int k = 1; k <= corde; ++k) {
        p = punto(pi * k / corde);
        g_.TracciaA(p.x, p.y);
    }
    // Conical head at the arc's end, along the tangent (-dx, dy, 0).
    const std::array<double, 3> e{x, y, -r}, apice{x - 2 * a * dx, y + 2 * a * dy, -r};
    const double hz = a * std::sqrt(3.0) / 2;
    std::array<std::array<double, 3>, 6> esagono{};
    const double vz[6] = {a, a / 2, -a / 2, -a, -a / 2, a / 2};
    const double vo[6] = {0, hz, hz, 0, -hz, -hz};
    // The hexagon of radius a round the arc's end stands at right angles to the tangent: its
    // horizontal axis (dy, dx) and (-dx, dy) have the scalar product -dx dy + dx dy = 0.
    for (int k = 0; k < 6; ++k) esagono[k] = {e[0] + vo[k] * dy, e[1] + vo[k] * dx, e[2] + vz[k]};
    // Rear faces first: by the view's depth of each face's middle.
    const auto& c = viste_.CoefficientiVista;
    const auto profondita = [&](const std::array<double, 3>& q) {
        // Depth along the viewing direction: the normal of the view plane.
        const double nx = c[0][1] * c[1][2] - c[0][2] * c[1][1];
        const double ny = c[0][2] * c[1][0] - c[0][0] * c[1][2];
        const double nz = c[0][0] * c[1][1] - c[0][1] * c[1][0];
        return nx * q[0] + ny * q[1] + nz * q[2];
    };
    std::array<int, 6> ordine{0, 1, 2, 3, 4, 5};
    std::array<double, 6> dist{};
    for (int k = 0; k < 6; ++k) {
        const auto& p1 = esagono[k];
        const auto& p2 = esagono[(k + 1) % 6];
        dist[k] = profondita({(p1[0] + p2[0] + apice[0]) / 3, (p1[1] + p2[1] + apice[1]) / 3, (p1[2] + p2[2] + apice[2]) / 3});
    }
    // Here the larger value is the farther one, the reverse of OrdineFacceVisibili, hence the
    // descending sort. Faces of equal depth keep their index order.
    std::stable_sort(ordine.begin(), ordine.end(), [&](int i, int j) { return dist[i] > dist[j]; });
    for (int k : ordine) {
        const std::array<std::array<double, 3>, 3> t{{apice, esagono[k], esagono[(k + 1) % 6]}};
        Poligono3D(t);
    }
}

// Centres the lines on pixel (cx, cy), turned by angolo, stores their outline in sagoma and draws
// a leader to (ax, ay). Lines after the fifth are dropped. The right edge steps in and out with
// the line widths and the outline closes on its first point: n lines give 3n + 2 points, so 5 for
// one line and 17 for five.
void SimboliWOLB::DisegnaEtichetta(std::span<const std::string> righe, double cx, double cy, double ax, double ay,
                                   double angolo, Sagoma& sagoma) {
    const int n = std::min<int>(static_cast<int>(righe.size()), 5);
    g_.InclinaFont(angolo);
    const double c = std::cos(angolo), s = std::sin(angolo);
    std::array<double, 6> w{}, h{};
    double larghezza = 0, altezza = 0;
    for (int j = 1; j <= n; ++j) {
        const suite::PointD m = g_.MisuraTesto(righe[j - 1]);
        w[j] = m.x;
        h[j] = std::abs(m.y);
        larghezza = std::max(larghezza, w[j]);
        altezza += h[j];
    }
    // Box-local point (along the text, down the lines) to pixels: y grows downwards.
    const auto ruota = [&](double u, double v) { return std::pair{u * c + v * s, -u * s + v * c}; };
    std::vector<std::pair<double, double>> p;
    p.push_back(ruota(0, 0));
    double cima = 0;
    for (int j = 1; j <= n; ++j) {
        p.push_back(ruota(w[j], cima));
        cima += h[j];
        p.push_back(ruota(w[j], cima));
    }
    p.push_back(ruota(0, cima));
    std::vector<double> sopra(n + 2, 0);
    // sopra[j] is the height of the lines above line j: heights 10 and 12 give 0, 10 and 22 from
    // index 1.
    for (int j = 2; j <= n + 1; ++j) sopra[j] = sopra[j - 1] + h[j - 1];
    for (int j = n; j >= 2; --j) p.push_back(ruota(0, sopra[j]));
    p.push_back(p.front());
    const auto [ox, oy] = ruota(-larghezza / 2, -altezza / 2);
    sagoma.NumPunti = static_cast<int>(std::min<std::size_t>(p.size(), sagoma.X.size()));
    for (int k = 0; k < sagoma.NumPunti; ++k) {
        sagoma.X[k] = p[k].first + ox + cx;
        sagoma.Y[k] = p[k].second + oy + cy;
    }
    for (int j = 1; j <= n; ++j) {
        // The text is placed by the lower left corner of its line, hence j + 1.
        const auto [bx, by] = ruota(0, sopra[j + 1]);
        g_.ScriviTesto(righe[j - 1], bx + ox + cx, by + oy + cy);
    }
    // A stepped outline may be crossed more than once between centre and anchor; taking the
    // crossing nearest the anchor keeps the leader out of the text. With no crossing, as when the
    // anchor lies inside the outline, the leader starts at the centre.
    double lx = cx, ly = cy, migliore = 1e300;
    for (int k = 0; k + 1 < sagoma.NumPunti; ++k) {
        double ix = 0, iy = 0;
        if (suite::IntersezioneSegmenti(sagoma.X[k], sagoma.Y[k], sagoma.X[k + 1], sagoma.Y[k + 1], cx, cy, ax, ay,
                                        ix, iy)) {
            const double dd = std::hypot(ix - ax, iy - ay);
            if (dd < migliore) {
                migliore = dd;
                lx = ix;
                ly = iy;
            }
        }
    }
    g_.Linea(lx, ly, ax, ay);
    g_.InclinaFont(0);
}

// Draws rows primo to n in the current font and returns the box in pixels. nomi, pieni and neri
// are indexed by row number, so they need n + 1 entries even when primo is 1.
Riquadro SimboliWOLB::Legenda(int primo, int n, std::span<const std::string> nomi, std::span<const int> colori,
                              std::span<const bool> pieni, std::span<const bool> neri, double ancoraX,
                              double ancoraY, int posizione) {
    g_.InclinaFont(0);
    double w = std::abs(g_.MisuraTesto("H").x), h = std::abs(g_.MisuraTesto("H").y);
    for (int k = primo; k <= n; ++k) {
        const suite::PointD m = g_.MisuraTesto(nomi[k]);
        w = std::max(w, std::abs(m.x));
        h = std::max(h, std::abs(m.y));
    }
    const int q = Arrotonda(h / std::abs(g_.RapportoPixel));
    const int righe = n - primo + 1;
    // With w = 60, h = 16, a pixel ratio of 1 and three rows, q is 16 and the box is 87 wide and
    // 60 high.
    const int larghezza = Arrotonda(w) + q + 11, altezza = Arrotonda(h * righe) + 12;
    Riquadro r;
    // Position 0 ties the upper left corner to a model point; 2, 3 and 4 push the box against the
    // lower edge, the right edge or both. A side not set here keeps its Riquadro default.
    switch (posizione) {
    case 0: {
        const suite::PointD p = viste_.ProiettaSchermo(ancoraX, ancoraY, 0);
        r.Sinistra = Arrotonda(p.x);
        r.Alto = Arrotonda(p.y);
        break;
    }
    case 2: r.Alto = Arrotonda(AltezzaDisegno) - altezza; break;
    case 3: r.Sinistra = Arrotonda(LarghezzaDisegno) - larghezza; break;
    case 4:
        r.Sinistra = Arrotonda(LarghezzaDisegno) - larghezza;
        r.Alto = Arrotonda(AltezzaDisegno) - altezza;
        break;
    default: break;
    }
    r.Destra = r.Sinistra + larghezza;
    r.Basso = r.Alto + altezza;
    g_.StilePenna(PenStyle::Solid);
    g_.ColorePenna(BluPuro);
    g_.ColorePennello(BluPuro);
    g_.Rettangolo(r.Sinistra + 3, r.Alto + 3, r.Destra - 3, r.Alto + 9);
    g_.ColorePennello(VuotoPennello);
    const Colore cornici[3] = {Bianco, Argento, Nero};
    // Three nested frames, each one pixel further in.
    for (int i = 0; i < 3; ++i) {
        g_.ColorePenna(cornici[i]);
        g_.Rettangolo(r.Sinistra + i, r.Alto + i, r.Destra - i, r.Basso - i);
    }
    const int mx = r.Sinistra + Arrotonda(q / 2.0) + 3;
    for (int k = primo; k <= n; ++k) {
        const int riga = k - primo + 1;
        g_.ColoreFont(neri[k] ? Nero : Argento);
        g_.ColorePennello(VuotoPennello);   // the previous line's marker must not back the text
        // The text goes by the lower edge of its row and the marker by the row's middle: with h =
        // 16 the first row has them 25 and 17 pixels below the top.
        g_.ScriviTesto(nomi[k], r.Sinistra + q + 6, r.Alto + 9 + riga * h);
        const int my = r.Alto + 9 + Arrotonda((riga - 0.5) * h);
        const Colore colore = colori[IndiceColore(std::max(k, 1))];
        g_.ColorePenna(colore);
        if (pieni[k]) {
            g_.ColorePennello(colore);
            g_.Cerchio(mx, my, Arrotonda(q / 5.0));
        } else {
            g_.ColorePennello(VuotoPennello);
            const int a = Arrotonda(q / 4.0), b = Arrotonda(h / 4);
            g_.Rettangolo(mx - a, my - b, mx + a, my + b);
        }
    }
    g_.ColoreFont(Nero);
    return r;
}

// Names are black throughout and a filled marker shows that the entry is visible. Entries beyond
// the end of visibili count as not visible.
Riquadro SimboliWOLB::DisegnaLegenda(int n, std::span<const std::string> nomi, std::span<const int> colori,
                                     std::span<const bool> visibili, double ancoraX, double ancoraY, int posizione) {
    // std::vector<bool> packs its values into bits and cannot back a span of bool, so plain arrays
    // are used.
    const std::unique_ptr<bool[]> pn(new bool[n + 1]), vs(new bool[n + 1]);
    for (int k = 0; k <= n; ++k) {
        pn[k] = true;
        vs[k] = k < static_cast<int>(visibili.size()) && visibili[k];
    }
    return Legenda(1, n, nomi, colori, {vs.get(), static_cast<std::size_t>(n + 1)},
                   {pn.get(), static_cast<std::size_t>(n + 1)}, ancoraX, ancoraY, posizione);
}

// Rows start at 0 here. Disabled entries are grey, and the filled marker belongs to scelta; a
// value outside 0 to n leaves the markers hollow.
Riquadro SimboliWOLB::DisegnaLegendaScelta(int n, std::span<const std::string> nomi, std::span<const int> colori,
                                           std::span<const bool> abilitate, int scelta, double ancoraX,
                                           double ancoraY, int posizione) {
    const std::unique_ptr<bool[]> neri(new bool[n + 1]), pieni(new bool[n + 1]);
    for (int k = 0; k <= n; ++k) {
        neri[k] = k < static_cast<int>(abilitate.size()) && abilitate[k];
        pieni[k] = k == scelta;
    }
    return Legenda(0, n, nomi, colori, {pieni.get(), static_cast<std::size_t>(n + 1)},
                   {neri.get(), static_cast<std::size_t>(n + 1)}, ancoraX, ancoraY, posizione);
}

// With the inverting pen a second identical call removes the frame, so hiding it needs the same
// corners and the same view. Two projected corners fix an upright pixel rectangle even in a turned
// view.
void SimboliWOLB::DisegnaFinestraZoom(double x1, double y1, double x2, double y2) {
    const suite::PointD a = viste_.ProiettaSchermo(x1, y1, 0), b = viste_.ProiettaSchermo(x2, y2, 0);
    g_.ColorePenna(Inverti);
    g_.StilePenna(PenStyle::Dot);
    g_.ColorePennello(VuotoPennello);
    g_.Rettangolo(a.x, a.y, b.x, b.y);
    g_.StilePenna(PenStyle::Solid);
}

// The four corners are projected one by one, so this frame lies in the plane z = 0 and slants with
// the view.
void SimboliWOLB::DisegnaFinestraSelezione(double x1, double y1, double x2, double y2) {
    g_.ColorePenna(Inverti);
    g_.StilePenna(PenStyle::Dot);
    g_.ColorePennello(VuotoPennello);
    const std::array<std::array<double, 3>, 4> q{{{x1, y1, 0}, {x1, y2, 0}, {x2, y2, 0}, {x2, y1, 0}}};
    Poligono3D(q);
    g_.StilePenna(PenStyle::Solid);
}

// Takes pixels, such as the box returned by Legenda. The pen width persists in g_, so it goes back
// to 1.
void SimboliWOLB::DisegnaContornoRiquadro(const Riquadro& r) {
    g_.ColorePenna(Inverti);
    g_.SpessorePenna(2);
    g_.ColorePennello(VuotoPennello);
    g_.Rettangolo(r.Sinistra, r.Alto, r.Destra, r.Basso);
    g_.SpessorePenna(1);
}

// The outline is already in pixels while the shift is in model units. Projecting (dx, dy) and
// subtracting the projected origin leaves the pure pixel offset.
void SimboliWOLB::DisegnaTrascinamento(const Sagoma& sagoma, double dx, double dy) {
    if (sagoma.NumPunti < 2) return;
    const suite::PointD a = viste_.ProiettaSchermo(dx, dy, 0), o = viste_.ProiettaSchermo(0, 0, 0);
    const double sx = a.x - o.x, sy = a.y - o.y;
    g_.ColorePenna(Inverti);
    g_.SpessorePenna(1);
    g_.ColorePennello(VuotoPennello);
    g_.MuoviPenna(sagoma.X[0] + sx, sagoma.Y[0] + sy);
    for (int k = 1; k < sagoma.NumPunti; ++k) g_.TracciaA(sagoma.X[k] + sx, sagoma.Y[k] + sy);
}

void SimboliWOLB::EvidenziaPunto(double x, double y) {
    const double s = viste_.DimGraficaGrande();
    // The layer inverts the colour value once more, so passing the complement of yellow, 0xFF0000,
    // gives an exclusive-or with yellow itself.
    g_.ColorePenna(suite::ColoreXor | (~Giallo & 0xFFFFFF));
    g_.ColorePennello(Giallo);
    const std::array<std::array<double, 3>, 3> t{{{x, y, 0}, {x + 2 * s, y + s, 0}, {x + 2 * s, y - s, 0}}};
    Poligono3D(t);
}

// Numbers outside 1 to NumNodi are ignored, so a missing selection may be passed as 0. The square
// is 2s wide and lies in the plane z = 0.
void SimboliWOLB::EvidenziaNodo(int n) {
    const ProgettoPiastra& p = viste_.Programma().progetto;
    if (n < 1 || n > p.NumNodi) return;
    const double s = viste_.DimGraficaGrande();
    g_.ColorePenna(Inverti);
    g_.SpessorePenna(3);
    g_.ColorePennello(VuotoPennello);
    const double x = p.NodoX[n], y = p.NodoY[n];
    const std::array<std::array<double, 3>, 4> q{{{x - s, y - s, 0}, {x + s, y - s, 0}, {x + s, y + s, 0}, {x - s, y + s, 0}}};
    Poligono3D(q);
    g_.SpessorePenna(1);
}

// Goes through MondoAPixel rather than the view's projection, so the square stays upright however
// the view is turned.
void SimboliWOLB::DisegnaQuadratoCattura(double lato, double x, double y) {
    const suite::PointD a = g_.MondoAPixel(x - lato / 2, y - lato / 2), b = g_.MondoAPixel(x + lato / 2, y + lato / 2);
    g_.ColorePenna(Inverti);
    g_.SpessorePenna(1);
    g_.ColorePennello(VuotoPennello);
    g_.Rettangolo(a.x, a.y, b.x, b.y);
}

void SimboliWOLB::DisegnaMirino(double x, double y) {
    const suite::PointD p = g_.MondoAPixel(x, y);
    g_.ColorePenna(Inverti);
    g_.SpessorePenna(2);
    // The second diagonal is drawn in two pieces with a gap at the centre: the pen inverts, and
    // pixels crossed twice would return to their old colour.
    g_.Linea(p.x - 4, p.y - 4, p.x + 4, p.y + 4);
    g_.Linea(p.x - 4, p.y + 4, p.x - 1, p.y + 1);
    g_.Linea(p.x + 1, p.y - 1, p.x + 4, p.y - 4);
    g_.SpessorePenna(1);
}

}  // namespace wolb
