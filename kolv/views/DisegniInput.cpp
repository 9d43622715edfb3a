/*
 * Draws the parts the input views share: grids, labels, list and text boxes, strand shapes,
 * section markers and the heading. Positions mostly arrive in world units and go through
 * MondoAPixel, while text sizes and the boxes handed back are in pixels. EtichettaNellArea and
 * EtichettaLibera only adjust a label's offset, so they have to run before DisegnaEtichette draws
 * it, with the same font set for measuring and writing. Pen, brush, font and text angle live in
 * the shared graphics object and stay as the last function left them.
 */
#include "kolv/views/DisegniInput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/Numeri.h"
#include "foundation/NumeriGriglia.h"
#include "foundation/Testi.h"
#include "kolv/geometry/GeometriaTrave.h"

namespace kolv {

using suite::PointD;

// The angle is reset as well, because DisegnaEtichette leaves its own angle set and the next text
// would otherwise come out turned.
void ImpostaFont(suite::GrafA& g, const FontDisegno& font) {
    g.NomeFont(font.Nome);
    g.DimensioneFont(font.Dimensione);
    g.ColoreFont(font.Colore);
    g.StileFont(font.Stile);
    g.InclinaFont(0);
}

// Number of parts a grid step of p pixels is divided into by dots. A step of 4 gives 1, 9 gives 2,
// 15 gives 3, 20 gives 5 and 100 gives 15. The last two formulas both give 10 at p = 40, so the
// density doesn't jump there.
int PuntiReticoloGriglia(std::int64_t p) {
    if (p < 5) return 1;
    if (p <= 9) return 2;
    if (p <= 15) return 3;
    if (p <= 40) return static_cast<int>(suite::Arrotonda(p / 4.0));
    return static_cast<int>(suite::Arrotonda((p + 80) / 12.0));
}

namespace {

// A dot is a line whose ends coincide, drawn with the current pen.
void Punto(suite::GrafA& g, double px, double py) { g.Linea(px, py, px, py); }

}  // namespace

// Lines are found by whole multiples of the step, so no rounding error builds up along the grid.
// With XMin = -3, XMax = 12 and a step of 5 the indices run from -1 to 3, that is from -5 to 15,
// and the lines enclose the range. With `reticolo` the lines are rows of dots instead of dotted
// pen lines.
void DisegnaGriglia(suite::GrafB& grafico, const GrigliaDisegno& griglia, bool reticolo) {
    suite::GrafA& g = grafico.Grafica();
    const double passo = griglia.Passo;
    // Written as a negation so that a step that is not a number is refused along with zero and
    // negative ones.
    if (!(passo > 0)) return;
    const double larghezza = grafico.AreaDispositivo.x + 1, altezza = grafico.AreaDispositivo.y + 1;
    const long i0 = static_cast<long>(std::floor(griglia.XMin / passo));
    const long i1 = static_cast<long>(std::ceil(griglia.XMax / passo));
    const long j0 = static_cast<long>(std::floor(griglia.YMin / passo));
    const long j1 = static_cast<long>(std::ceil(griglia.YMax / passo));
    // A grid of more lines than the device has pixels is no grid.
    if (i1 - i0 > 30000 || j1 - j0 > 30000) return;

    int punti = 1;
    if (reticolo) {
        g.StilePenna(suite::PenStyle::Solid);
        // The division comes from the horizontal scale and is used for both directions.
        punti = PuntiReticoloGriglia(suite::Arrotonda(passo * g.ScalaX));
    } else {
        g.StilePenna(suite::PenStyle::Dot);
    }
    const double spaziatura = passo / punti;
    const PointD basso = g.MondoAPixel(i0 * passo, j0 * passo);
    const PointD alto = g.MondoAPixel(i1 * passo, j1 * passo);
    // Where the lines are closer than a number is high (a small window, a
    // fine step) the numbers of every line would overlap: only every k-th
    // line is numbered then.
    const double altezzaNumeri = g.MisuraTesto("0").y;
    const long numeriX = suite::PassoNumeriGriglia(passo * g.ScalaX, altezzaNumeri);
    const long numeriY = suite::PassoNumeriGriglia(passo * g.ScalaY, altezzaNumeri);

    for (long i = i0; i <= i1; ++i) {
        const double x = i * passo;
        const double px = g.MondoAPixel(x, 0).x;
        // Lines exactly on the edge of the surface or outside it are skipped, together with their
        // numbers.
        if (!(px > 0 && px < larghezza)) continue;
        if (reticolo) {
            for (long j = j0; j <= j1; ++j) {
                const double py = g.MondoAPixel(x, j * passo).y;
                if (py > 0 && py < altezza) Punto(g, px, py);
                // The dots between lines go from line j back towards j - 1, so the first line has
                // no interval to fill. The horizontal rows below go forward and skip the last line
                // instead.
                if (j == j0) continue;
                for (int k = 1; k < punti; ++k) {
                    const double qy = g.MondoAPixel(x, j * passo - k * spaziatura).y;
                    if (qy > 0 && qy < altezza) Punto(g, px, qy);
                }
            }
        } else {
            g.Linea(px, basso.y, px, alto.y);
        }
        // Counting from index 0 keeps the numbered lines in place when the view moves: a step of 2
        // with every 5th line numbered gives 0, 10, 20 and also -10.
        if (i % numeriX != 0) continue;
        // The trailing space is measured with the number and keeps it clear of the grid's edge.
        const std::string testo = suite::FormatoGenerale(x) + " ";
        g.InclinaFont(std::numbers::pi / 2);
        const PointD misura = g.MisuraTesto(testo);
        // Turned a quarter to the left, the text runs upward from its start
        // with the lower edge of its cell on the right.
        double y = basso.y + misura.x;
        if (y > altezza - 2) y = altezza - 2;
        g.ScriviTesto(testo, px - misura.y / 2, y);
        g.InclinaFont(0);
    }
    for (long j = j0; j <= j1; ++j) {
        const double y = j * passo;
        const double py = g.MondoAPixel(0, y).y;
        if (!(py > 0 && py < altezza)) continue;
        if (reticolo) {
            for (long i = i0; i <= i1; ++i) {
                const double px = g.MondoAPixel(i * passo, y).x;
                if (px > 0 && px < larghezza) Punto(g, px, py);
                if (i == i1) continue;
                for (int k = 1; k < punti; ++k) {
                    const double qx = g.MondoAPixel(i * passo + k * spaziatura, y).x;
                    if (qx > 0 && qx < larghezza) Punto(g, qx, py);
                }
            }
        } else {
            g.Linea(basso.x, py, alto.x, py);
        }
        if (j % numeriY != 0) continue;
        const std::string testo = suite::FormatoGenerale(y) + " ";
        const PointD misura = g.MisuraTesto(testo);
        double x = basso.x - misura.x;
        // A number that would start left of the surface is moved in and may then lie over the
        // grid.
        if (x < 0) x = 2;
        g.ScriviTesto(testo, x, py - misura.y / 2);
    }
    g.StilePenna(suite::PenStyle::Solid);
    g.InclinaFont(0);
}

// Builds the outline in world units as a staircase, since each line has its own width: down the
// right ends of the lines, then back up the left side. Two lines give 3 x 2 + 2 = 8 points, where
// 1 and 8 are the top left corner, 2 to 5 the right ends, 6 the bottom left corner and 7 the point
// between the lines. Lines beyond MaxRigheEtichetta are left out.
void DisegnaEtichette(suite::GrafA& g, const std::vector<std::string>& righe, double angolo, double x, double y,
                      double dx, double dy, suite::Colore sfondo, ContornoEtichetta& contorno) {
    const int n = std::min(static_cast<int>(righe.size()), MaxRigheEtichetta);
    g.InclinaFont(angolo);
    const double c = std::cos(angolo), s = std::sin(angolo);
    std::vector<double> w(n + 1), h(n + 1);
    double W = 0, H = 0;
    for (int i = 1; i <= n; ++i) {
        const PointD m = g.MisuraTesto(righe[i - 1]);
        w[i] = g.ScalaX != 0 ? m.x / g.ScalaX : 0;
        h[i] = g.ScalaY != 0 ? m.y / g.ScalaY : 0;
        W = std::max(W, w[i]);
        H += h[i];
    }
    auto& X = contorno.X;
    auto& Y = contorno.Y;
    double px = x + dx, py = y + dy;
    for (int i = 1; i <= n; ++i) {
        X[3 * n + 3 - i] = px, Y[3 * n + 3 - i] = py;
        X[2 * i] = px + w[i] * c, Y[2 * i] = py + w[i] * s;
        X[2 * i + 1] = X[2 * i] + h[i] * s, Y[2 * i + 1] = Y[2 * i] - h[i] * c;
        // The next line starts one line height away at right angles to the text, which also holds
        // for turned labels.
        px += h[i] * s, py -= h[i] * c;
    }
    X[2 * n + 2] = px, Y[2 * n + 2] = py;
    X[1] = X[3 * n + 2], Y[1] = Y[3 * n + 2];
    contorno.N = 3 * n + 2;
    // Moves the outline from its top left corner to its centre. An unturned label with W = 40 and
    // H = 20 shifts by (-20, +10), so it reaches 20 and 10 to either side of the moved anchor.
    const double mx = -W / 2 * c - H / 2 * s, my = -W / 2 * s + H / 2 * c;
    for (int k = 1; k <= contorno.N; ++k) X[k] += mx, Y[k] += my;

    const PointD ancora = g.MondoAPixel(x, y), punto = g.MondoAPixel(x + dx, y + dy);
    g.ColorePenna(suite::Nero);
    g.StilePenna(suite::PenStyle::Dot);
    // The leader runs to the centre of the box and must be drawn first, so that the filled outline
    // covers its end.
    g.Linea(ancora.x, ancora.y, punto.x, punto.y);

    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(sfondo);
    g.ColorePennello(sfondo);
    std::vector<double> vx, vy;
    for (int k = 1; k <= contorno.N; ++k) {
        const PointD p = g.MondoAPixel(X[k], Y[k]);
        vx.push_back(p.x);
        vy.push_back(p.y);
    }
    g.Poligono(vx, vy);
    for (int i = 1; i <= n; ++i) {
        // Text is placed by the lower left corner of its line: with two lines, point 7 for the
        // first and point 6 for the second.
        const PointD p = g.MondoAPixel(X[3 * n + 2 - i], Y[3 * n + 2 - i]);
        g.ScriviTesto(righe[i - 1], p.x, p.y);
    }
}

namespace {

// Width and height in pixels of the box of an unturned label, in the font set
// now; (0, 0) for a label with no line.
PointD MisuraEtichetta(suite::GrafA& g, const std::vector<std::string>& righe) {
    // The same line limit as in DisegnaEtichette, so that the measured box matches the drawn one.
    const int n = std::min(static_cast<int>(righe.size()), MaxRigheEtichetta);
    PointD misura;
    for (int i = 0; i < n; ++i) {
        const PointD m = g.MisuraTesto(righe[static_cast<std::size_t>(i)]);
        misura.x = std::max(misura.x, std::abs(m.x));
        misura.y += std::abs(m.y);
    }
    return misura;
}

}  // namespace

// Shifts the offset so that the box of an unturned label lies within the surface, one pixel from
// its edge, treating each direction on its own. With a surface 200 wide, a label 60 wide and its
// centre at 10, the centre moves to 31 and the box covers 1 to 61.
void EtichettaNellArea(suite::GrafA& g, const std::vector<std::string>& righe, double x, double y, double& dx,
                       double& dy, suite::PointD area) {
    if (righe.empty() || area.x <= 0 || area.y <= 0) return;
    const PointD misura = MisuraEtichetta(g, righe);
    const double larghezza = misura.x, altezza = misura.y;  // pixels
    // The box is centred on the moved anchor (DisegnaEtichette).
    const PointD centro = g.MondoAPixel(x + dx, y + dy);
    const auto dentro = [](double c, double mezzo, double limite) {
        if (2 * mezzo >= limite) return c;  // wider than the surface: left as it is
        return std::clamp(c, mezzo + 1, limite - mezzo - 1);
    };
    const double cx = dentro(centro.x, larghezza / 2, area.x), cy = dentro(centro.y, altezza / 2, area.y);
    // A label that already fits keeps its exact offset, without the rounding of a trip through
    // pixels.
    if (cx == centro.x && cy == centro.y) return;
    const PointD mondo = g.PixelAMondo(cx, cy);
    dx = mondo.x - x, dy = mondo.y - y;
}

// Moves a label only up or down until it clears the boxes in `occupati`, then adds its own box, so
// labels placed earlier keep their position. Example: a label 20 high centred at 50 below its
// anchor meets a box from 35 to 55; its centre goes to 55 + 1 + 10 = 66 and it covers 56 to 76.
void EtichettaLibera(suite::GrafA& g, const std::vector<std::string>& righe, double x, double y, double& dx,
                     double& dy, std::vector<BoxPixel>& occupati) {
    if (righe.empty()) return;
    const PointD misura = MisuraEtichetta(g, righe);
    const double mezzaL = misura.x / 2, mezzaA = misura.y / 2;
    // The box is centred on the moved anchor (DisegnaEtichette).
    const PointD ancora = g.MondoAPixel(x, y), centro = g.MondoAPixel(x + dx, y + dy);
    // Pixel heights grow downwards, so a smaller value is higher. The label moves away from its
    // anchor, and one level with it goes down.
    const bool sopra = centro.y < ancora.y;
    double cy = centro.y;
    // Reads `cy` by reference, so each search tests the position reached by the last move. Boxes
    // that merely touch do not collide.
    const auto urta = [&](const BoxPixel& b) {
        return centro.x - mezzaL < b.Destra && centro.x + mezzaL > b.Sinistra && cy - mezzaA < b.Basso &&
               cy + mezzaA > b.Alto;
    };
    // Each move goes past one box, always the same way, so no box is met
    // twice and the boxes bound the number of moves.
    for (std::size_t giro = 0; giro <= occupati.size(); ++giro) {
        const auto b = std::find_if(occupati.begin(), occupati.end(), urta);
        if (b == occupati.end()) break;
        cy = sopra ? b->Alto - 1 - mezzaA : b->Basso + 1 + mezzaA;
    }
    occupati.push_back({centro.x - mezzaL, cy - mezzaA, centro.x + mezzaL, cy + mezzaA});
    if (cy == centro.y) return;
    const PointD mondo = g.PixelAMondo(centro.x, cy);
    dx = mondo.x - x, dy = mondo.y - y;
}

// Draws a framed list with a mark before each row and returns its box in pixels. Position 0 puts
// the top left corner at the world point; 1 to 4 put the top left, bottom left, top right or
// bottom right corner at (xRif, yRif). An empty list draws nothing and returns a box of no size at
// that corner.
BoxPixel RiquadroEtichetta(suite::GrafA& g, const std::vector<RigaRiquadro>& righe, int evidenziata, int posizione,
                           double xMondo, double yMondo, double xRif, double yRif) {
    const int n = static_cast<int>(righe.size());
    const suite::Colore argento = suite::RGB(192, 192, 192), blu = suite::RGB(0, 0, 255);
    const double altezza = -g.MisuraTesto("H").y;
    double larghezza = g.MisuraTesto("H").x;
    for (const RigaRiquadro& r : righe) larghezza = std::max(larghezza, g.MisuraTesto(r.Testo).x);
    // The mark column is corrected by the pixel ratio, so that it looks square where pixels are
    // not.
    const double quadro = g.RapportoPixel != 0 ? suite::Arrotonda(altezza / std::abs(g.RapportoPixel)) : altezza;
    // Of the 12 pixels in height, 9 lie above the first row for the frame and the blue bar, and 3
    // below the last for the frame. Three rows of 16 pixels give 60, and the last text ends at 57.
    double w = larghezza + quadro + 11, h = altezza * n + 12;
    if (n == 0) w = h = 0;

    BoxPixel b;
    if (posizione == 0) {
        const PointD p = g.MondoAPixel(xMondo, yMondo);
        b.Sinistra = suite::Arrotonda(p.x), b.Alto = suite::Arrotonda(p.y);
    } else {
        b.Sinistra = posizione > 2 ? xRif - w : xRif;
        b.Alto = (posizione == 2 || posizione == 4) ? yRif - h : yRif;
    }
    b.Destra = b.Sinistra + w, b.Basso = b.Alto + h;
    if (n == 0) return b;

    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(blu);
    g.ColorePennello(blu);
    g.Rettangolo(b.Sinistra + 3, b.Alto + 3, b.Destra - 3, b.Alto + 9);
    g.ColorePennello(0xFFFFFFFFu);
    const suite::Colore cornici[3] = {suite::Bianco, argento, suite::Nero};
    for (int k = 0; k < 3; ++k) {
        g.ColorePenna(cornici[k]);
        g.Rettangolo(b.Sinistra + k, b.Alto + k, b.Destra - k, b.Basso - k);
    }
    const double xm = b.Sinistra + 3 + suite::Arrotonda(quadro / 2);
    for (int k = 1; k <= n; ++k) {
        const RigaRiquadro& r = righe[k - 1];
        g.ColoreFont(r.Attiva ? suite::Nero : argento);
        // Text over the box: the brush of the mark before would paint its cell.
        g.ColorePennello(0xFFFFFFFFu);
        g.ScriviTesto(r.Testo, b.Sinistra + quadro + 6, b.Alto + 9 + k * altezza);
        const double ym = b.Alto + 9 + suite::Arrotonda((k - 0.5) * altezza);
        // Rows are counted from 1, so a value outside 1..n highlights none. The highlighted row
        // gets a filled triangle in its own colour, pointing the other way from the hollow ones.
        if (k == evidenziata) {
            const double a = suite::Arrotonda(quadro / 5);
            g.ColorePenna(r.Colore);
            g.ColorePennello(r.Colore);
            const double vx[] = {xm, xm - a, xm + a}, vy[] = {ym + a, ym - a, ym - a};
            g.Poligono(vx, vy);
        } else {
            const double a = suite::Arrotonda(quadro / 4);
            g.ColorePenna(r.Attiva ? suite::Nero : argento);
            g.ColorePennello(0xFFFFFFFFu);
            const double vx[] = {xm, xm - a, xm + a}, vy[] = {ym - a, ym + a, ym + a};
            g.Poligono(vx, vy);
        }
    }
    return b;
}

// Uses the pen and brush the caller has set. Outlines come after the wires and so are drawn over
// them.
void DisegnaSagoma(suite::GrafA& g, const TipoTrefolo& sagoma, double dx, double dy) {
    for (int i = 1; i <= std::min(sagoma.NFili, MaxFiliTrefolo); ++i) {
        const PointD c = g.MondoAPixel(sagoma.XFilo[i] + dx, sagoma.YFilo[i] + dy);
        g.Cerchio(c.x, c.y, sagoma.DFilo[i] / 2 * g.ScalaX);
    }
    std::vector<double> vx, vy;
    for (int k = 1; k <= std::min(sagoma.OutlineCount, MaxContorniTrefolo); ++k) {
        const ContornoTrefolo& c = sagoma.Outlines[k];
        const int n = std::min(c.PointCount, MaxPuntiContorno);
        if (n < 1) continue;
        vx.clear(), vy.clear();
        // The extra turn repeats the first point to close the outline.
        for (int i = 1; i <= n + 1; ++i) {
            const int j = i <= n ? i : 1;
            const PointD p = g.MondoAPixel(c.X[j] + dx, c.Y[j] + dy);
            vx.push_back(p.x), vy.push_back(p.y);
        }
        g.Poligono(vx, vy);
    }
}

// Picks the edges that face the viewer and orders them so that, drawn in turn, edges with a larger
// t cover those with a smaller one. The result has n + 1 entries, where 0 means nothing to draw at
// that place, so readers must skip zeros. Example: for the clockwise square (0,0), (0,10),
// (10,10), (10,0) with e = 0 and f = 1, only edge 3, the right side, is listed.
std::vector<int> LatiVisibiliPoligono(int n, std::span<const double> x, std::span<const double> y,
                                      std::span<const char> lati, double e, double f) {
    std::vector<int> lista(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    auto succ = [n](int l) { return l == n ? 1 : l + 1; };
    for (int l = 1; l <= n; ++l) {
        const int m = succ(l);
        // This is the same as s falling from the start of the edge to its end, which the overlap
        // test below relies on.
        if (lati[l] && f * (y[m] - y[l]) < e * (x[m] - x[l])) lista[l] = l;
    }
    auto s = [&](int v) { return f * y[v] - e * x[v]; };
    auto t = [&](int v) { return f * x[v] + e * y[v]; };
    // Depth of edge l at projection p, linear between its ends.
    auto profondita = [&](int l, double p) {
        const int m = succ(l);
        const double s1 = s(l), s2 = s(m);
        if (s1 == s2) return (t(l) + t(m)) / 2;
        return t(l) + (t(m) - t(l)) * (p - s1) / (s2 - s1);
    };
    for (int l = 1; l < n; ++l) {
        if (lista[l] == 0) continue;
        for (int b = l + 1; b <= n; ++b) {
            if (lista[b] == 0) continue;
            const int p = lista[l], q = lista[b];
            // The common stretch of both edges on the projection axis. Edges over 0..10 and 5..20
            // share 5..10 and are compared at 7.5; edges that only meet at a point have no stretch
            // to compare and stay in order.
            const double alto = std::min(s(p), s(q)), basso = std::max(s(succ(p)), s(succ(q)));
            if (!(basso < alto)) continue;
            const double medio = (alto + basso) / 2;
            if (profondita(p, medio) > profondita(q, medio)) std::swap(lista[l], lista[b]);
        }
    }
    return lista;
}

// A fortieth of the section's height in pixels, kept between 4 and 20: heights up to 160 pixels
// give 4, 200 give 5, and 800 or more give 20.
int DimensioneMarcatore(double scalaY, double zMin, double zMax) {
    const double m = std::abs(scalaY) * (zMax - zMin) * 0.025;
    return static_cast<int>(suite::Arrotonda(std::clamp(m, 4.0, 20.0)));
}

// Draws a vertical section line with a square at each end and stores both squares in pixels in
// `box`. The line extends a quarter of the height past each end, so a section from 0 to 8 gets one
// from -2 to 10, cut off at the edge of the surface.
void DisegnaMarcatoreSezione(suite::GrafB& grafico, int vista, double x, double zMin, double zMax,
                             BoxMarcatoreSezione& box) {
    suite::GrafA& g = grafico.Grafica();
    const double m = DimensioneMarcatore(g.ScalaY, zMin, zMax);
    const double quarto = (zMax - zMin) / 4;
    const PointD cima = g.MondoAPixel(x, zMax + quarto), fondo = g.MondoAPixel(x, zMin - quarto);
    const double px = cima.x;
    const double alto = std::max(cima.y, 0.0);
    const double basso = std::min(fondo.y, static_cast<double>(grafico.AreaDispositivo.y + 1));
    const int indice = std::abs(vista);
    // The sign of `vista` affects only the colour: 1 and -1 write the same entry, and larger
    // values share entry 2.
    BoxMarcatore& b = box[static_cast<std::size_t>(std::min(indice, 2))];
    b.Sinistra = px - m / 2, b.Destra = px + m / 2;
    b.AltoSuperiore = alto, b.BassoSuperiore = alto + m;
    b.AltoInferiore = basso - m, b.BassoInferiore = basso;

    g.ColorePenna(vista >= 1 ? suite::RGB(128, 128, 128) : 0xFF7F7F7Fu);
    g.StilePenna(suite::PenStyle::Dot);
    g.ColorePennello(0xFFFFFFFFu);
    g.Linea(px, b.BassoSuperiore, px, b.AltoInferiore);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePennello(suite::GrafA::SchiarisciColore(suite::RGB(0, 255, 0)));
    g.Rettangolo(b.Sinistra, b.AltoSuperiore, b.Destra, b.BassoSuperiore);
    g.Rettangolo(b.Sinistra, b.AltoInferiore, b.Destra, b.BassoInferiore);
}

// Collects the lines in fixed order as the first three flags ask, and gives an empty list if none
// is set. Three bars with d = 16 read "3Ø16"; when d is zero or negative the total area of the n
// bars is written instead, with one decimal more than lengths have.
std::vector<std::string> TestiEtichettaBarra(const std::array<bool, 5>& contenuto, const std::string& testo0,
                                             const std::string& testo1, int n, double d, int decimaliLunghezze,
                                             const std::string& unitaLunghezza) {
    std::vector<std::string> righe;
    if (contenuto[0]) righe.push_back(suite::TestoNumerato("0326pos.") + testo0);
    if (contenuto[1]) righe.push_back(testo1);
    if (contenuto[2]) {
        if (d > 0)
            righe.push_back(std::to_string(n) + "Ø" + suite::FormatoGenerale(d));
        else
            righe.push_back("As=" + suite::FormatoFisso(n * AreaBarra(d), 7, decimaliLunghezze + 1) + " " +
                            unitaLunghezza + "²");
    }
    return righe;
}

// Measures the box at the right edge without drawing it, but leaves `font` set. With a surface
// value of 500 and a text 100 wide, the text starts at 395 and the box covers 391 to 499.
BoxPixel BoxRiquadroTesto(suite::GrafB& grafico, const std::string& testo, const FontDisegno& font, double alto) {
    suite::GrafA& g = grafico.Grafica();
    ImpostaFont(g, font);
    const PointD m = g.MisuraTesto(testo);
    const double w = m.x, h = -m.y;
    const double sinistra = grafico.AreaDispositivo.x - 5 - w;
    return {sinistra - 4, alto - 2, sinistra + w + 4, alto + h + 2};
}

// Returns the bottom of the box, from which a caller can place another one below. A text 20 high
// at alto = 10 gives a box from 8 to 32 and is written at 30.
double RiquadroTesto(suite::GrafB& grafico, const std::string& testo, const FontDisegno& font, double alto) {
    suite::GrafA& g = grafico.Grafica();
    // This call also sets the font that the text below is written in.
    const BoxPixel b = BoxRiquadroTesto(grafico, testo, font, alto);
    const double x1 = b.Sinistra, y1 = b.Alto, x2 = b.Destra, y2 = b.Basso;
    // Takes the margins of 4 and 2 pixels off again to recover the text's own position and height.
    const double sinistra = x1 + 4, h = y2 - 2 - alto;
    const suite::Colore argento = suite::RGB(192, 192, 192);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(argento);
    g.ColorePennello(argento);
    g.Rettangolo(x1, y1, x2, y2);
    g.ColorePenna(suite::Nero);
    g.Linea(x2, y1 + 2, x2, y2);
    g.Linea(x1 + 2, y2, x2, y2);
    g.ColorePennello(0xFFFFFFFFu);
    g.ScriviTesto(testo, sinistra, alto + h);
    return y2;
}

// Joins the requested parts in the order titles, file name, date, with the separator only between
// parts that have text. Missing titles or a missing file name are replaced by a placeholder, while
// a missing date is left out. If nothing is requested the function returns before touching font or
// brush.
void IntestazioneGrafico(suite::GrafB& grafico, const DidascaliaGrafico& d) {
    suite::GrafA& g = grafico.Grafica();
    const std::string separatore = suite::TestoNumerato("0999 - ");
    std::vector<std::string> parti;
    if (d.Titoli) {
        if (!d.Titolo1.empty() && !d.Titolo2.empty())
            parti.push_back(d.Titolo1 + separatore + d.Titolo2);
        else if (!d.Titolo1.empty() || !d.Titolo2.empty())
            parti.push_back(d.Titolo1.empty() ? d.Titolo2 : d.Titolo1);
        else
            parti.push_back(suite::TestoNumerato("1000<senza titoli>"));
    }
    if (d.NomeFile)
        parti.push_back(d.NomeFileProgetto.empty() ? suite::TestoNumerato("1001<senza nome file>")
                                                   : d.NomeFileProgetto + ".KQV");
    if (d.DataOra && !d.TestoDataOra.empty()) parti.push_back(d.TestoDataOra);
    std::string testo;
    for (const std::string& p : parti) {
        if (p.empty()) continue;
        if (!testo.empty()) testo += separatore;
        testo += p;
    }
    if (testo.empty()) return;
    ImpostaFont(g, d.Font);
    g.ColorePennello(0xFFFFFFFFu);
    const PointD m = g.MisuraTesto(testo);
    const double x = (grafico.AreaDispositivo.x - m.x) / 2;
    // The heading goes at the top on devices whose y grows upwards, else at the bottom.
    const double y = g.PixelPerMetro * g.RapportoPixel > 0 ? -m.y : grafico.AreaDispositivo.y;
    g.ScriviTesto(testo, x, y);
}

}  // namespace kolv
