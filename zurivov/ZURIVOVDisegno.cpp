/*
 * Draws a steel section, or three coupled sheet piles side by side, on a graph. Both drawing
 * routines first measure the outline with DisegnaQuotatura and write the world window into the
 * caller's `finestra`; only then do they open the graph and convert points to pixels, because the
 * scale depends on that window. LatiVisibili decides which edges Contorno strokes, and the
 * coupling done by AccostaPalancole relies on it to hide the link between the two joined piles.
 * Outlines stay 1-based in world units until Contorno turns them into 0-based pixel lists.
 */
#include "zurivov/ZURIVOVDisegno.h"

#include <algorithm>
#include <cmath>

#include "foundation/GeneralProcQuote.h"
#include "foundation/Numeri.h"

namespace zurivov {
namespace {

using suite::PointD;

// A filled arrowhead 5 pixels long and 4 wide at pixel p, pointing along (dx, dy).
void Freccia(suite::GrafA& g, PointD p, double dx, double dy) {
    // The direction is reduced to unit length, so its size does not matter. For (3, 0) the corners
    // are p + (5, 0), p + (0, 2) and p + (0, -2).
    const double l = std::hypot(dx, dy);
    // A zero vector has no direction and would divide by zero below.
    if (l == 0) return;
    const double ux = dx / l, uy = dy / l;
    const std::array<double, 3> x{p.x + 5 * ux, p.x - 2 * uy, p.x + 2 * uy};
    const std::array<double, 3> y{p.y + 5 * uy, p.y + 2 * ux, p.y - 2 * ux};
    g.Poligono(x, y);
}

// The outline in pixels, filled with no outline, then its visible edges.
void Contorno(suite::GrafA& g, int n, const std::vector<double>& X, const std::vector<double>& Y,
              const std::vector<bool>& visibili, suite::Colore bordo) {
    // Needs n of at least 1, because back() is taken below; both callers return earlier on an
    // empty outline. The fill uses whichever brush the caller has set.
    std::vector<double> px(static_cast<std::size_t>(n)), py(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const PointD p = g.MondoAPixel(X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)]);
        px[static_cast<std::size_t>(i - 1)] = p.x;
        py[static_cast<std::size_t>(i - 1)] = p.y;
    }
    g.StilePenna(suite::PenStyle::Clear);
    g.Poligono(px, py);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(bordo);
    // Starting at the last vertex makes the first pass of the loop the closing edge from n to 1,
    // which is the edge that visibili[1] describes.
    g.MuoviPenna(px.back(), py.back());
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        if (visibili[static_cast<std::size_t>(i)])
            g.TracciaA(px[k], py[k]);
        else
            g.MuoviPenna(px[k], py[k]);
    }
}

}  // namespace

std::shared_ptr<const suite::PatternBitmap> RetinoAcciaio() {
    // Built at the first call; later calls share the same bitmap.
    static const auto retino = [] {
        auto r = std::make_shared<suite::PatternBitmap>();
        r->width = r->height = 64;
        r->pixels.assign(64 * 64, suite::Bianco);
        // The diagonals repeat every 8 pixels and 64 is a multiple of 8, so they run on across
        // tiles: pixel (63, 1) is coloured, and so is (0, 0) of the tile to its right.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if ((x + y) % 8 == 0) r->pixels[static_cast<std::size_t>(y * 64 + x)] = suite::RGB(0, 0, 128);
        return std::shared_ptr<const suite::PatternBitmap>(r);
    }();
    return retino;
}

void DisegnaQuotatura(int n, const std::vector<double>& X, const std::vector<double>& Y, int m,
                      const std::array<sections::DimensionLine, MaxQuotature + 1>& quote, double& xMin,
                      double& xMax, double& yMin, double& yMax) {
    // Inverted limits let the first point set all four. With no points they stay inverted, so the
    // drawing routines test n beforehand.
    xMin = yMin = 1e30;
    xMax = yMax = -1e30;
    auto includi = [&](double x, double y) {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    };
    for (int i = 1; i <= n; ++i) includi(X[static_cast<std::size_t>(i)], Y[static_cast<std::size_t>(i)]);
    for (int q = 1; q <= std::min(m, MaxQuotature); ++q) {
        const sections::DimensionLine& d = quote[static_cast<std::size_t>(q)];
        // DisegnaSezione applies the same test, so the window makes room for just the lines that
        // get drawn.
        if (d.I < 1 || d.J < 1 || d.I > n || d.J > n) continue;
        double X1, Y1, X2, Y2;
        suite::SpostaQuota(d.Tipo, X[static_cast<std::size_t>(d.I)], Y[static_cast<std::size_t>(d.I)],
                           X[static_cast<std::size_t>(d.J)], Y[static_cast<std::size_t>(d.J)], d.Scostamento, X1, Y1,
                           X2, Y2);
        includi(X1, Y1);
        includi(X2, Y2);
    }
}

std::vector<bool> LatiVisibili(int n, const std::vector<double>& X, const std::vector<double>& Y) {
    std::vector<bool> visibile(static_cast<std::size_t>(std::max(n, 0)) + 1, true);
    auto v = [&](int i) { return static_cast<std::size_t>(i == 0 ? n : i); };
    // Two edges match when each starts where the other ends, compared exactly, so a return edge
    // must repeat the very same coordinates. The flags are flipped, not cleared: on a path run
    // there, back and there again, the middle edge is flipped twice and stays drawn, while the
    // outer two are hidden.
    for (int j = 1; j <= n; ++j)
        for (int k = j + 1; k <= n; ++k)
            if (X[v(j - 1)] == X[v(k)] && Y[v(j - 1)] == Y[v(k)] && X[v(j)] == X[v(k - 1)] &&
                Y[v(j)] == Y[v(k - 1)]) {
                visibile[static_cast<std::size_t>(j)] = !visibile[static_cast<std::size_t>(j)];
                visibile[static_cast<std::size_t>(k)] = !visibile[static_cast<std::size_t>(k)];
            }
    return visibile;
}

double AccostaPalancole(int& n, std::vector<double>& X, std::vector<double>& Y, double passo, double codice,
                        double delta, double sigma) {
    double W = passo;
    // Rounding is needed because the decimal is rarely exact: 1.2 - 1 gives slightly less than
    // 0.2, which truncation would turn into 1 instead of 2.
    const auto k = suite::Arrotonda((codice - std::trunc(codice)) * 10);
    if (k <= 1 || n < 1) return W;
    X.resize(static_cast<std::size_t>(2 * n + 2), 0.0);
    Y.resize(static_cast<std::size_t>(2 * n + 2), 0.0);
    // An open outline gets its first vertex repeated at the end. The edge from vertex n to the
    // copy and the edge from the copy back to vertex 1 then join the same two points in opposite
    // directions, so LatiVisibili hides both.
    if (X[static_cast<std::size_t>(n)] != X[1] || Y[static_cast<std::size_t>(n)] != Y[1]) {
        ++n;
        X[static_cast<std::size_t>(n)] = X[1];
        Y[static_cast<std::size_t>(n)] = Y[1];
    }
    // n may have grown by one, so the lists are sized again to hold entries 0..2n.
    X.resize(static_cast<std::size_t>(2 * n + 1), 0.0);
    Y.resize(static_cast<std::size_t>(2 * n + 1), 0.0);
    for (int i = 1; i <= n; ++i) {
        // With passo 400 and delta 50, vertex (100, 20) gives (500, 80).
        X[static_cast<std::size_t>(n + i)] = X[static_cast<std::size_t>(i)] + passo;
        Y[static_cast<std::size_t>(n + i)] = 2 * delta - Y[static_cast<std::size_t>(i)];
    }
    if (k == 2) {
        // One mirroring reverses the sense of rotation, so the copy's order is reversed to agree
        // with the first half. With n = 5, entries 6 and 10 and entries 7 and 9 change places, and
        // 8 stays.
        for (int i = 1; i <= n / 2; ++i) {
            std::swap(X[static_cast<std::size_t>(n + i)], X[static_cast<std::size_t>(2 * n + 1 - i)]);
            std::swap(Y[static_cast<std::size_t>(n + i)], Y[static_cast<std::size_t>(2 * n + 1 - i)]);
        }
        W = 2 * passo;
    } else {
        // Every k above 2 comes here. The second mirroring restores the sense of rotation, so the
        // order is kept. With sigma 300, the abscissa 500 becomes 100 and W is 600.
        for (int i = 1; i <= n; ++i) X[static_cast<std::size_t>(n + i)] = 2 * sigma - X[static_cast<std::size_t>(n + i)];
        W = 2 * sigma;
    }
    n *= 2;
    return W;
}

void DisegnaSezione(suite::GrafB& grafB, const SezioneZurivov& s, const StileSezione& stile, int grafico,
                    int evidenziato, suite::WorldWindow& finestra) {
    const int n = s.NVertici();
    if (n < 1) return;
    double xMin, xMax, yMin, yMax;
    DisegnaQuotatura(n, s.XVertici, s.YVertici, s.NQuotature, s.Quotature, xMin, xMax, yMin, yMax);
    // The margins and the dimension lines scale with the diagonal: extents of 300 by 400 give h =
    // 10, hence 30 on three sides, 60 at the top and a window of 360 by 490.
    const double h = 0.02 * std::hypot(xMax - xMin, yMax - yMin);
    const double x0 = xMin - 3 * h, x1 = xMax + 3 * h, y0 = yMin - 3 * h, y1 = yMax + 6 * h;
    finestra = {(x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0};
    if (grafB.ApriGrafico(grafico) != grafico) return;
    suite::GrafA& g = grafB.Grafica();

    // Axes with their arrowheads and names.
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(stile.assi);
    g.ColorePennello(stile.assi);
    g.NomeFont("Arial");
    g.DimensioneFont(10);
    g.ColoreFont(stile.assi);
    // The axes cross at the world origin, which need not be the centroid.
    const PointD ya = g.MondoAPixel(0, y0), yb = g.MondoAPixel(0, y1);
    const PointD xa = g.MondoAPixel(x0, 0), xb = g.MondoAPixel(x1, 0);
    g.Linea(ya.x, ya.y, yb.x, yb.y);
    // The direction comes from pixel differences, so the arrow is right whichever way pixel
    // ordinates grow.
    Freccia(g, yb, yb.x - ya.x, yb.y - ya.y);
    g.Linea(xa.x, xa.y, xb.x, xb.y);
    Freccia(g, xb, xb.x - xa.x, xb.y - xa.y);
    g.ColorePennello(0xFFFFFFFF);
    g.ScriviTesto("Y", yb.x + 4, yb.y + 4);
    g.ScriviTesto("X", xb.x + 4, xb.y - 4);

    // Dimension lines.
    g.NomeFont(stile.nomeFont);
    g.DimensioneFont(stile.dimensioneFont);
    g.ColoreFont(stile.font);
    for (int q = 1; q <= s.NQuotature; ++q) {
        const sections::DimensionLine& d = s.Quotature[static_cast<std::size_t>(q)];
        if (d.I < 1 || d.J < 1 || d.I > n || d.J > n) continue;
        suite::DisegnaQuota(g, d.Tipo, 2, "", s.XVertici[static_cast<std::size_t>(d.I)],
                            s.YVertici[static_cast<std::size_t>(d.I)], s.XVertici[static_cast<std::size_t>(d.J)],
                            s.YVertici[static_cast<std::size_t>(d.J)], d.Scostamento, h, stile.decimali);
    }
    // Sets the text level again after the dimension lines.
    g.InclinaFont(0);

    // Painted after the dimension lines, so the section covers them where they overlap.
    g.RetinoPennello(RetinoAcciaio());
    Contorno(g, n, s.XVertici, s.YVertici, LatiVisibili(n, s.XVertici, s.YVertici), stile.contorno);

    // Drawn last to lie on top of the outline; an index outside 1..n draws no circle.
    if (evidenziato >= 1 && evidenziato <= n) {
        const PointD p = g.MondoAPixel(s.XVertici[static_cast<std::size_t>(evidenziato)],
                                       s.YVertici[static_cast<std::size_t>(evidenziato)]);
        g.ColorePenna(suite::RGB(255, 0, 0));
        g.ColorePennello(0xFFFFFFFF);
        g.Cerchio(p.x, p.y, 2);
    }
}

void DisegnaPalancole(suite::GrafB& grafB, const SezioneZurivov& s, double passo, double codice, double delta,
                      double sigma, suite::WorldWindow& finestra) {
    int n = std::min(s.NVertici(), MaxVertici);
    if (n < 1) return;
    // Entry 0 is copied too, keeping the lists 1-based for the coupling, which changes them in
    // place.
    std::vector<double> X(s.XVertici.begin(), s.XVertici.begin() + n + 1);
    std::vector<double> Y(s.YVertici.begin(), s.YVertici.begin() + n + 1);
    const double W = AccostaPalancole(n, X, Y, passo, codice, delta, sigma);
    X[0] = X[static_cast<std::size_t>(n)];
    Y[0] = Y[static_cast<std::size_t>(n)];
    const std::vector<bool> visibili = LatiVisibili(n, X, Y);
    double xMin, xMax, yMin, yMax;
    DisegnaQuotatura(n, X, Y, 0, {}, xMin, xMax, yMin, yMax);
    // The window spans the coupled outline alone; the neighbours at -W and W are not counted in
    // it.
    finestra = {(xMin + xMax) / 2, (yMin + yMax) / 2, xMax - xMin, yMax - yMin};
    if (grafB.ApriGrafico(GraficoPalancole) != GraficoPalancole) return;
    suite::GrafA& g = grafB.Grafica();
    const double h = 0.025 * std::hypot(finestra.width, finestra.height);

    g.NomeFont("Arial");
    g.DimensioneFont(10);
    g.ColoreFont(suite::Nero);
    g.ColorePenna(suite::RGB(128, 128, 128));
    g.ColorePennello(0xFFFFFFFF);
    // Both ends share the abscissa cx, so the height is measured between yMin and yMax and shown
    // without decimals.
    suite::DisegnaQuota(g, 1, 2, "", finestra.cx, yMin, finestra.cx, yMax, 2 * h, h, 0);
    g.InclinaFont(0);

    const suite::Colore teal = suite::RGB(0, 128, 128);
    std::vector<double> copia(X.size());
    // The unshifted outline comes last so that it covers its neighbours. One visibility list
    // serves all three, since a shift along X moves matching edges alike.
    for (const double spostamento : {-W, W, 0.0}) {
        for (std::size_t i = 0; i < X.size(); ++i) copia[i] = X[i] + spostamento;
        if (spostamento != 0) {
            g.ColorePennello(suite::GrafA::SchiarisciColore(teal));
            Contorno(g, n, copia, Y, visibili, teal);
        } else {
            g.RetinoPennello(RetinoAcciaio());
            Contorno(g, n, copia, Y, visibili, suite::Nero);
        }
    }
}

}  // namespace zurivov
