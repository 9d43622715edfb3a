/*
 * Draws both world axes through one routine that takes a direction, so x and y differ only in the
 * vector passed in and in where the name goes. Points are computed in world units and mapped to
 * pixels one by one, which makes the arrow heads grow with the zoom while the names keep their
 * font size.
 */
#include "dorvan/output/AssiRiferimento.h"

#include <algorithm>
#include <cmath>

#include "dorvan/output/AiutiSezione.h"
#include "foundation/Canvas.h"
#include "foundation/GrafA.h"
#include "foundation/Numeri.h"

namespace dorvan {

void DisegnaAssiRiferimento(suite::GrafA& g, double R) {
    if (!std::isfinite(R)) return;
    const suite::Colore punta = suite::GrafA::SchiarisciColore(suite::GrafA::SchiarisciColore(Rosso));
    g.ColorePenna(Rosso);
    g.StilePenna(suite::PenStyle::Solid);
    g.NomeFont("Arial");
    g.DimensioneFont(8);
    g.StileFont(suite::FontBold);
    g.ColoreFont(Rosso);
    const double L = 2 * R;
    // One axis along the direction (ux, uy) in world units.
    auto asse = [&](double ux, double uy, const char* nome) {
        const suite::PointD a = g.MondoAPixel(-R * ux, -R * uy);
        const suite::PointD b = g.MondoAPixel(L * ux, L * uy);
        g.ColorePennello(0xFFFFFFFF);
        g.Linea(a.x, a.y, b.x, b.y);
        const double vx = -uy, vy = ux;  // across the axis
        const suite::PointD t = g.MondoAPixel((L + L / 5) * ux, (L + L / 5) * uy);
        const suite::PointD c1 = g.MondoAPixel(L * ux + L / 15 * vx, L * uy + L / 15 * vy);
        const suite::PointD c2 = g.MondoAPixel(L * ux - L / 15 * vx, L * uy - L / 15 * vy);
        const double xs[] = {t.x, c1.x, c2.x}, ys[] = {t.y, c1.y, c2.y};
        g.ColorePennello(punta);
        g.Poligono(xs, ys);
        g.ColorePennello(0xFFFFFFFF);
        const suite::PointD m = g.MisuraTesto(nome);
        g.ScriviTesto(nome, t.x + (ux > 0 ? 2 : -m.x / 2), t.y + (ux > 0 ? -m.y / 2 : -2));
    };
    asse(1, 0, "X");
    asse(0, 1, "Y");
    // The origin circle is 0.2 R turned into pixels, with a floor of 2 so that it stays visible in
    // a far view: R = 10 at 4 pixels a unit gives 8.
    const double r = std::max(2.0, static_cast<double>(suite::Arrotonda(0.2 * R * g.ScalaX)));
    const suite::PointD o = g.MondoAPixel(0, 0);
    g.Cerchio(o.x, o.y, r);
    g.StileFont(0);
}

}  // namespace dorvan
