#include "dorvan/output/AiutiSezione.h"

#include <algorithm>
#include <cmath>

#include "dorvan/core/GeometriaDORVAN.h"
#include "dorvan/core/PreferenzeDORVAN.h"
#include "foundation/Geometria.h"

namespace dorvan {

void ImpostaFont(suite::GrafA& g, const FontDORVAN& f, double aggiunta) {
    g.NomeFont(f.Nome);
    g.DimensioneFont(f.Dimensione + aggiunta);
    g.ColoreFont(static_cast<suite::Colore>(f.Colore));
    g.StileFont(f.Stile);
    g.InclinaFont(0);
}

std::vector<suite::PointD> DisegnaEtichettaRiquadro(suite::GrafA& g, const std::vector<std::string>& righe,
                                                    suite::PointD posizione, suite::PointD inizioLeader,
                                                    double angolo) {
    std::vector<suite::PointD> cornice;
    const int n = std::min(static_cast<int>(righe.size()), (MaxPuntiCornice - 2) / 3);
    if (n < 1 || !std::isfinite(posizione.x) || !std::isfinite(posizione.y)) return cornice;
    g.InclinaFont(angolo);
    std::vector<double> larghezze, altezze;
    double larghezza = 0, altezza = 0;
    for (int k = 0; k < n; ++k) {
        const suite::PointD m = g.MisuraTesto(righe[static_cast<std::size_t>(k)]);
        larghezze.push_back(m.x);
        altezze.push_back(std::abs(m.y));
        larghezza = std::max(larghezza, m.x);
        altezza += std::abs(m.y);
    }
    // The block in its own axes (u along the text, w down the lines), centred
    // on the position, then turned by the angle (pixel y grows downwards).
    const double c = std::cos(angolo), s = std::sin(angolo);
    auto pixel = [&](double u, double w) {
        u -= larghezza / 2;
        w -= altezza / 2;
        return suite::PointD{posizione.x + u * c + w * s, posizione.y - u * s + w * c};
    };
    cornice.push_back(pixel(0, 0));
    double w = 0;
    for (int k = 0; k < n; ++k) {
        cornice.push_back(pixel(larghezze[static_cast<std::size_t>(k)], w));
        w += altezze[static_cast<std::size_t>(k)];
        cornice.push_back(pixel(larghezze[static_cast<std::size_t>(k)], w));
    }
    for (int k = n - 1; k >= 0; --k) {
        cornice.push_back(pixel(0, w));
        w -= altezze[static_cast<std::size_t>(k)];
    }
    cornice.push_back(pixel(0, 0));
    {
        std::vector<double> x, y;
        for (const suite::PointD& p : cornice) {
            x.push_back(p.x);
            y.push_back(p.y);
        }
        g.Poligono(x, y);  // in the caller's pen and brush
    }
    // The frame's fill is the lines' background: an opaque brush would paint
    // each line's cell again, over the frame's left edge and its steps.
    const suite::Brush pennello = g.CanvasCorrente ? g.CanvasCorrente->brush() : suite::Brush{};
    g.ColorePennello(Trasparente);
    w = 0;
    for (int k = 0; k < n; ++k) {
        w += altezze[static_cast<std::size_t>(k)];
        const suite::PointD p = pixel(0, w);
        g.ScriviTesto(righe[static_cast<std::size_t>(k)], p.x, p.y);
    }
    if (g.CanvasCorrente) g.CanvasCorrente->setBrush(pennello);
    g.InclinaFont(0);

    std::vector<double> fx{0}, fy{0};
    for (const suite::PointD& p : cornice) {
        fx.push_back(p.x);
        fy.push_back(p.y);
    }
    std::vector<double> px, py;
    suite::PointD fine = posizione;
    if (InterzurivovRettaPoligono(static_cast<int>(cornice.size()), fx, fy, inizioLeader.x, inizioLeader.y,
                                  posizione.x, posizione.y, px, py) > 0)
        fine = {px[1], py[1]};
    const suite::Font font = g.CanvasCorrente ? g.CanvasCorrente->font() : suite::Font{};
    g.ColorePenna(font.color);
    g.StilePenna(suite::PenStyle::Dot);
    g.Linea(inizioLeader.x, inizioLeader.y, fine.x, fine.y);
    g.StilePenna(suite::PenStyle::Solid);
    return cornice;
}

double InterpolaProfondita(double t, double t1, double t2, double d1, double d2) {
    if (t1 == t2) return d1;
    return d1 + (t - t1) * (d2 - d1) / (t2 - t1);
}

std::vector<int> FacceVisibili3D(int n, const double* x, const double* y, double dx, double dy) {
    std::vector<int> lista;
    if (n < 2) return lista;
    // The faces seen are those on the side the offset points away from the
    // section, whichever way the outline runs.
    double area = 0;
    for (int k = 1; k <= n; ++k) {
        const int k1 = k == n ? 1 : k + 1;
        area += x[k] * y[k1] - x[k1] * y[k];
    }
    const double verso = area > 0 ? -1 : 1;
    for (int k = 1; k <= n; ++k) {
        const int k1 = k == n ? 1 : k + 1;
        const double prodotto = (x[k1] - x[k]) * dy - (y[k1] - y[k]) * dx;
        if (verso * prodotto > 0) lista.push_back(k);
    }
    auto trasversale = [&](int k, int q) {
        const int i = q == 0 ? k : (k == n ? 1 : k + 1);
        return dx * y[i] - dy * x[i];
    };
    auto profondita = [&](int k, int q) {
        const int i = q == 0 ? k : (k == n ? 1 : k + 1);
        return dx * x[i] + dy * y[i];
    };
    auto profonditaA = [&](int k, double t) {
        return InterpolaProfondita(t, trasversale(k, 0), trasversale(k, 1), profondita(k, 0), profondita(k, 1));
    };
    // Of two faces that overlap across the offset, the one less deep along it
    // lies behind the other in the picture (the offset recedes from the
    // viewer), so it is painted first.
    const std::size_t m = lista.size();
    for (std::size_t a = 0; a + 1 < m; ++a) {
        for (std::size_t b = a + 1; b < m; ++b) {
            const int ka = lista[a], kb = lista[b];
            const double a1 = std::min(trasversale(ka, 0), trasversale(ka, 1));
            const double a2 = std::max(trasversale(ka, 0), trasversale(ka, 1));
            const double b1 = std::min(trasversale(kb, 0), trasversale(kb, 1));
            const double b2 = std::max(trasversale(kb, 0), trasversale(kb, 1));
            const double lo = std::max(a1, b1), hi = std::min(a2, b2);
            if (!(hi > lo)) continue;
            const double t = (lo + hi) / 2;
            if (profonditaA(ka, t) > profonditaA(kb, t)) std::swap(lista[a], lista[b]);
        }
    }
    return lista;
}

}  // namespace dorvan
