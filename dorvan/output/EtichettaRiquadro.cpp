#include "dorvan/output/EtichettaRiquadro.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "dorvan/core/GeometriaDORVAN.h"

namespace dorvan {

int DisegnaEtichettaRiquadro(suite::GrafA& g, const std::vector<std::string>& righe,
                             std::array<double, MaxPuntiRiquadro>& xs, std::array<double, MaxPuntiRiquadro>& ys,
                             double& px, double& py, double xa, double ya, bool spostaRiquadro, double angolo) {
    const int n = std::min<int>(static_cast<int>(righe.size()), (MaxPuntiRiquadro + 1) / 3 - 1);
    if (n < 1 || !g.CanvasCorrente) return 0;
    g.InclinaFont(angolo);
    std::vector<double> larghezze, altezze;
    double larghezza = 0, altezza = 0;
    for (int i = 0; i < n; ++i) {
        const suite::Size d = g.CanvasCorrente->textExtent(righe[static_cast<std::size_t>(i)]);
        larghezze.push_back(d.width);
        altezze.push_back(d.height);
        larghezza = std::max(larghezza, static_cast<double>(d.width));
        altezza += d.height;
    }
    // The block in its own axes (x along the lines, y downwards), its top left
    // corner on the position; turned on the screen, whose y grows downwards.
    const double c = std::cos(angolo), s = std::sin(angolo);
    auto gira = [&](double u, double w, double ox, double oy) { return std::pair{ox + u * c + w * s, oy - u * s + w * c}; };
    // Left top, then three points down the right end of every line, then left bottom.
    std::vector<std::pair<double, double>> locali{{0, 0}};
    double y = 0;
    for (int i = 0; i < n; ++i) {
        const double w = larghezze[static_cast<std::size_t>(i)], h = altezze[static_cast<std::size_t>(i)];
        locali.push_back({w, y});
        locali.push_back({w, y + h / 2});
        locali.push_back({w, y + h});
        y += h;
    }
    locali.push_back({0, altezza});
    const auto [cx, cy] = gira(-larghezza / 2, -altezza / 2, 0, 0);
    // Top left corner of the block on the screen.
    double ox = px + cx, oy = py + cy;
    if (!spostaRiquadro) {
        ox = px;
        oy = py;
        px -= cx;
        py -= cy;
    }
    const int conta = static_cast<int>(locali.size());
    for (int k = 0; k < conta; ++k) {
        const auto [u, w] = locali[static_cast<std::size_t>(k)];
        std::tie(xs[static_cast<std::size_t>(k)], ys[static_cast<std::size_t>(k)]) = gira(u, w, ox, oy);
    }
    y = 0;
    for (int i = 0; i < n; ++i) {
        y += altezze[static_cast<std::size_t>(i)];
        const auto [tx, ty] = gira(0, y, ox, oy);
        g.ScriviTesto(righe[static_cast<std::size_t>(i)], tx, ty);
    }
    // The leader stops at the frame.
    std::vector<double> fx{0}, fy{0};
    for (int k = 0; k < conta; ++k) {
        fx.push_back(xs[static_cast<std::size_t>(k)]);
        fy.push_back(ys[static_cast<std::size_t>(k)]);
    }
    std::vector<double> ix, iy;
    double ex = px, ey = py;
    if (InterzurivovRettaPoligono(conta, fx, fy, xa, ya, px, py, ix, iy) > 0) {
        ex = ix[1];
        ey = iy[1];
    }
    g.StilePenna(suite::PenStyle::Dot);
    g.Linea(xa, ya, ex, ey);
    g.StilePenna(suite::PenStyle::Solid);
    g.InclinaFont(0);
    return conta;
}

}  // namespace dorvan
