/*
 * Draws temporary figures over a picture by turning world points into pixels through the open
 * graph and stroking them with the exclusive-or colour. PennaXor prepares colour, style and brush,
 * while Px and Segmento carry world points to the graph. PuntiMaglia, PuntiCerchio and
 * GeometriaAnteprimaQuota only compute points and touch no graph, so a caller can compute first
 * and draw afterwards. A second call cancels the first only under the same arguments and the same
 * graph transformation, so erase a figure before the window changes. The pen width is not part of
 * PennaXor: the routines that widen it put it back to 1.
 */
#include "dorvan/output/FigureElastiche.h"

#include <cmath>

#include "dorvan/core/LatiVisibili.h"
#include "dorvan/output/AiutiSezione.h"
#include "foundation/Geometria.h"

namespace dorvan {
namespace {


suite::PointD Px(suite::GrafA& g, const PuntoEdit& p) { return g.MondoAPixel(p.x, p.y); }

// Leaves the pen width alone. The default transparent brush makes closed figures invert their
// outline only; the bar figures pass blue to invert the inside too.
void PennaXor(suite::GrafA& g, suite::Colore pennello = Trasparente) {
    g.ColorePenna(suite::ColoreXor);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePennello(pennello);
}

void Segmento(suite::GrafA& g, const PuntoEdit& a, const PuntoEdit& b) {
    const suite::PointD p = Px(g, a), q = Px(g, b);
    g.Linea(p.x, p.y, q.x, q.y);
}

}  // namespace

void DisegnaRettangoloElastico(suite::GrafA& g, const PuntoEdit& a, const PuntoEdit& b) {
    // Set by hand because PennaXor would force the solid style.
    g.ColorePenna(suite::ColoreXor);
    g.StilePenna(suite::PenStyle::Dot);
    g.ColorePennello(Trasparente);
    const suite::PointD p = Px(g, a), q = Px(g, b);
    g.Rettangolo(p.x, p.y, q.x, q.y);
}

void DisegnaLineaElastica(suite::GrafA& g, suite::PenStyle stile, const PuntoEdit& a, const PuntoEdit& b) {
    g.ColorePenna(suite::ColoreXor);
    g.StilePenna(stile);
    g.ColorePennello(Trasparente);
    Segmento(g, a, b);
}

void DisegnaMarcatoreQuadrato(suite::GrafA& g, const PuntoEdit& p, double lato) {
    PennaXor(g);
    // The side is in world units, so the square grows with the zoom, unlike the pin and the cross,
    // which have fixed pixel sizes.
    const suite::PointD a = Px(g, {p.x - lato / 2, p.y - lato / 2}), b = Px(g, {p.x + lato / 2, p.y + lato / 2});
    g.Rettangolo(a.x, a.y, b.x, b.y);
}

void DisegnaSimboloCursore(suite::GrafA& g, const PuntoEdit& p) {
    PennaXor(g);
    const suite::PointD q = Px(g, p);
    // Whole pixels keep the two shaft lines exactly one column apart, so they lie side by side
    // instead of inverting the same pixels twice.
    const double px = std::round(q.x), py = std::round(q.y);
    g.Linea(px, py, px + 8, py - 16);
    g.Linea(px - 1, py, px + 7, py - 16);
    g.ColorePennello(suite::RGB(255, 255, 0));
    const double xs[] = {px + 8, px + 13, px + 6}, ys[] = {py - 15, py - 10, py - 10};
    g.Poligono(xs, ys);
}

void DisegnaMarcatoreCroce(suite::GrafA& g, const PuntoEdit& p) {
    g.ColorePenna(suite::ColoreXor);
    g.SpessorePenna(2);
    g.ColorePennello(Trasparente);
    const suite::PointD q = Px(g, p);
    const double px = std::round(q.x), py = std::round(q.y);
    g.Linea(px - 4, py - 4, px + 4, py + 4);
    // The other diagonal in two pieces: the centre is inverted once.
    g.Linea(px - 4, py + 4, px - 1, py + 1);
    g.Linea(px + 1, py - 1, px + 4, py - 4);
    // Later figures rely on finding the width at 1, since PennaXor does not set it.
    g.SpessorePenna(1);
}

void DisegnaPoligonale(suite::GrafA& g, const double* x, const double* y, int n, bool chiusa) {
    // The arrays are read from index 1, so n = 0 would leave no first point to move to.
    if (n < 1) return;
    PennaXor(g);
    const std::vector<bool> visibili = MarcaLatiVisibili(n, x, y);
    suite::PointD q = g.MondoAPixel(x[1], y[1]);
    g.MuoviPenna(q.x, q.y);
    for (int k = 2; k <= n; ++k) {
        q = g.MondoAPixel(x[k], y[k]);
        // Edge k - 1 joins points k - 1 and k. A hidden edge still moves the pen, so that the next
        // visible edge starts from the right point.
        if (visibili[static_cast<std::size_t>(k - 1)]) g.TracciaA(q.x, q.y);
        else g.MuoviPenna(q.x, q.y);
    }
    // Edge n is the closing one, from point n back to point 1, and has its own visibility flag.
    if (chiusa && n > 1 && visibili[static_cast<std::size_t>(n)]) {
        const suite::PointD p1 = g.MondoAPixel(x[1], y[1]);
        g.TracciaA(p1.x, p1.y);
    }
}

void DisegnaArmaturaElastica(suite::GrafA& g, double area, double diametro, const PuntoEdit& p) {
    PennaXor(g, Blu);
    const suite::PointD q = Px(g, p);
    // A negative area would make the square roots below NaN; it is drawn as zero size instead.
    const double a = std::max(area, 0.0);
    if (diametro > 0) {
        g.Cerchio(q.x, q.y, std::sqrt(a / M_PI) * std::abs(g.ScalaX));
    } else {
        // The rectangle is 6m wide and 2m high, so its area is 12m², equal to the bar's: an area
        // of 12 gives m = 1 and a 6 by 2 rectangle.
        const double m = std::sqrt(a / 12);
        const double mx = m * std::abs(g.ScalaX), my = m * std::abs(g.ScalaY);
        g.Rettangolo(q.x - 3 * mx, q.y - my, q.x + 3 * mx, q.y + my);
    }
}

void DisegnaInserimentoCorrente(suite::GrafA& g, const BufferEdit& b, bool sospesa, bool estremoMobile) {
    if (sospesa) return;
    PennaXor(g, Blu);
    // The moving end is read from the entry just after the fixed points: with 3 fixed points n is
    // 4 and the last stroke runs from point 3 to entry 4. The cap of 400 bounds the index in both
    // cases.
    const int n = std::min(b.NPunti + (estremoMobile ? 1 : 0), 400);
    if (b.NPunti > 0) {
        // The open polyline through the fixed points and the moving end.
        suite::PointD q = g.MondoAPixel(b.XPunti[1], b.YPunti[1]);
        g.MuoviPenna(q.x, q.y);
        for (int i = 2; i <= n; ++i) {
            q = g.MondoAPixel(b.XPunti[static_cast<std::size_t>(i)], b.YPunti[static_cast<std::size_t>(i)]);
            g.TracciaA(q.x, q.y);
        }
    }
    // Bars count from 1 and entry 0 is skipped, so the last usable index is the array size less
    // one. An entry holds x, y, area and diameter in that order.
    for (int i = 1; i <= std::min<int>(b.NBarre, static_cast<int>(b.Barre.size()) - 1); ++i) {
        const auto& r = b.Barre[static_cast<std::size_t>(i)];
        DisegnaArmaturaElastica(g, r[2], r[3], {r[0], r[1]});
    }
}

std::vector<PuntoEdit> PuntiMaglia(int righe, int colonne, bool centrali, double angolo, double passoRighe,
                                   double passoColonne, const PuntoEdit& p0) {
    std::vector<PuntoEdit> punti;
    const double c = std::cos(angolo), s = std::sin(angolo);
    for (int i = 0; i < righe; ++i)
        for (int j = 0; j < colonne; ++j) {
            // Drops a point only when it is inside in both directions. A 3 by 4 mesh loses (3 - 2)
            // x (4 - 2) = 2 points and keeps 10; with two rows or two columns nothing is dropped.
            if (!centrali && i != 0 && i != righe - 1 && j != 0 && j != colonne - 1) continue;
            // Rows step along (c, s) and columns along (-s, c), so at angle 0 the rows advance in
            // x and the columns in y from p0.
            punti.push_back({p0.x + i * passoRighe * c - j * passoColonne * s,
                             p0.y + i * passoRighe * s + j * passoColonne * c});
        }
    return punti;
}

std::vector<PuntoEdit> PuntiCerchio(int n, double raggio, const PuntoEdit& centro) {
    std::vector<PuntoEdit> punti;
    for (int k = 0; k < n; ++k) {
        // The points are equally spaced and the first is not repeated at the end: n = 4 and radius
        // 2 give (2, 0), (0, 2), (-2, 0) and (0, -2) about the centre. With n = 0 the loop never
        // divides.
        const double a = 2 * M_PI * k / n;
        punti.push_back({centro.x + raggio * std::cos(a), centro.y + raggio * std::sin(a)});
    }
    return punti;
}

void DisegnaBarreAnteprima(suite::GrafA& g, const std::vector<PuntoEdit>& punti, double diametro, double f) {
    PennaXor(g, Blu);
    // Dividing by 20 halves the diameter and turns millimetres into centimetres before f applies:
    // a 16 mm bar has radius 0.8 f in world units.
    const double r = diametro / 20 * f * std::abs(g.ScalaX);
    for (const PuntoEdit& p : punti) {
        const suite::PointD q = Px(g, p);
        g.Cerchio(q.x, q.y, r);
    }
}

SegmentiQuota GeometriaAnteprimaQuota(const PuntoEdit& e1, const PuntoEdit& e2, double offset, double r) {
    const double a = suite::AngoloSegmento(e1.x, e1.y, e2.x, e2.y);
    // (ux, uy) runs along the line and (nx, ny) is the same vector turned by +90 degrees; (wx, wy)
    // is the tick direction, 45 degrees from the line.
    const double ux = std::cos(a), uy = std::sin(a), nx = -uy, ny = ux;
    const double s = suite::Segno(offset);
    const double wx = std::cos(a + M_PI / 4), wy = std::sin(a + M_PI / 4);
    SegmentiQuota q;
    // With ends (0, 0) and (10, 0), a positive offset and r = 1, the line runs from (-1, 0) to
    // (11, 0), the first extension from (0, -2) to (0, 1), and the first tick is 1 long, centred
    // on (0, 0).
    q.Linea = {PuntoEdit{e1.x - r * ux, e1.y - r * uy}, PuntoEdit{e2.x + r * ux, e2.y + r * uy}};
    auto estensione = [&](const PuntoEdit& e) {
        // The sign of the offset puts the long part, 2r, on the side opposite to the offset and
        // the short part, r, beyond the line.
        return std::array{PuntoEdit{e.x - 2 * s * r * nx, e.y - 2 * s * r * ny}, PuntoEdit{e.x + s * r * nx, e.y + s * r * ny}};
    };
    auto tacca = [&](const PuntoEdit& e) {
        return std::array{PuntoEdit{e.x - r / 2 * wx, e.y - r / 2 * wy}, PuntoEdit{e.x + r / 2 * wx, e.y + r / 2 * wy}};
    };
    q.Estensione1 = estensione(e1);
    q.Estensione2 = estensione(e2);
    q.Tacca1 = tacca(e1);
    q.Tacca2 = tacca(e2);
    return q;
}

void DisegnaAnteprimaQuota(suite::GrafA& g, const DatiVerifica& v, const BufferEdit& b, int k1, int tipo1, int k2,
                           int tipo2, double offset, int modo, double riferimento, const DisegnoSezione* d) {
    PuntoEdit e1, e2;
    // Fills e1 and e2, the ends of the line at its offset position, which the segments are then
    // built on.
    GeometriaQuota(v, b, k1, tipo1, k2, tipo2, modo, offset, e1, e2, d);
    const SegmentiQuota q = GeometriaAnteprimaQuota(e1, e2, offset, riferimento);
    PennaXor(g);
    for (const auto& s : {q.Linea, q.Estensione1, q.Estensione2}) Segmento(g, s[0], s[1]);
    g.SpessorePenna(2);
    for (const auto& s : {q.Tacca1, q.Tacca2}) Segmento(g, s[0], s[1]);
    g.SpessorePenna(1);
}

void DisegnaLatiVerticeSelezionato(suite::GrafA& g, const DatiVerifica& v, const Selezione& s, std::size_t r) {
    // An empty buffer to satisfy CoordinateElemento, since vertices of types 1 and 6 are looked up
    // in v.
    static const BufferEdit nessuno;
    if (r >= s.size()) return;
    const ElementoSelezione& e = s[r];
    if (e.Tipo != 1 && e.Tipo != 6) return;
    const PuntoEdit p = CoordinateElemento(v, nessuno, e.Tipo, e.Indice);
    for (std::size_t k = 0; k < r; ++k) {
        if (s[k].Tipo != 1 && s[k].Tipo != 6) continue;
        const PuntoEdit q = CoordinateElemento(v, nessuno, s[k].Tipo, s[k].Indice);
        // Two pins at one place would cancel under exclusive-or. The comparison is exact, and the
        // earliest coincident vertex keeps the pin, so erasing needs the selection in the same
        // order as drawing.
        if (q.x == p.x && q.y == p.y) return;
    }
    DisegnaSimboloCursore(g, p);
}

void DisegnaContornoEtichetta(suite::GrafA& g, const DisegnoSezione& d, int tipo, int indice, double dx, double dy) {
    const ContornoEtichetta* c = ContornoDi(d, tipo, indice);
    if (!c || c->N < 2) return;
    PennaXor(g);
    // Replaces the pen colour that PennaXor has just set, so it has to follow that call.
    g.ColorePenna(static_cast<suite::Colore>(-32769));
    std::vector<double> xs, ys;
    for (int i = 0; i < c->N; ++i) {
        const suite::PointD q = g.MondoAPixel(c->X[static_cast<std::size_t>(i)] + dx, c->Y[static_cast<std::size_t>(i)] + dy);
        xs.push_back(q.x);
        ys.push_back(q.y);
    }
    g.Poligono(xs, ys);
}

}  // namespace dorvan
