/*
 * Draws the temporary marks of the input views, such as rubber bands, crosses and query dots, and
 * the two triangular buttons in the corner of a view. The marks share the pen of PennaXor and are
 * shaped for XOR drawing, where repeating a call with the same arguments takes the mark off again;
 * for that reason their strokes avoid crossing themselves. Positions arrive in world units and are
 * converted to pixels, while the corner buttons are placed in pixels and use ordinary colours.
 */
#include "kolv/views/MarcheInput.h"

#include <cmath>

namespace kolv {

namespace {

constexpr suite::Colore Giallo = 0x00FFFF;
constexpr suite::Colore Rosso = 0x0000FF;
constexpr suite::Colore NessunPennello = 0xFFFFFFFFu;

// The width counts for solid pens only; a styled pen ignores it.
void PennaXor(suite::GrafA& g, suite::PenStyle stile, int spessore = 1) {
    // A styled pen is one pixel wide; the width resets the style.
    if (stile == suite::PenStyle::Solid)
        g.SpessorePenna(spessore);
    else
        g.StilePenna(stile);
    g.ColorePenna(ColoreXorDi(suite::Bianco));
}

// The pixel of a world point, rounded (the primitives draw in pixels).
suite::PointD PixelArrotondato(const suite::GrafA& g, double x, double y) {
    // Rounding first makes the whole-pixel offsets added later land on the same pixels each time,
    // and keeps the mark's shape equal at any zoom.
    const suite::PointD p = g.MondoAPixel(x, y);
    return {std::round(p.x), std::round(p.y)};
}

void LineaPixel(suite::GrafA& g, suite::PointD p, double dx1, double dy1, double dx2, double dy2) {
    g.Linea(p.x + dx1, p.y + dy1, p.x + dx2, p.y + dy2);
}

}  // namespace

void ElasticoRettangolo(suite::GrafA& g, double x1, double y1, double x2, double y2) {
    PennaXor(g, suite::PenStyle::Dot);
    // Without a brush the inside stays untouched, so only the outline has to be taken off again.
    g.ColorePennello(NessunPennello);
    const suite::PointD a = g.MondoAPixel(x1, y1), b = g.MondoAPixel(x2, y2);
    g.Rettangolo(a.x, a.y, b.x, b.y);
}

void LineaElastica(suite::GrafA& g, double x1, double y1, double x2, double y2) {
    PennaXor(g, suite::PenStyle::Dot);
    const suite::PointD a = g.MondoAPixel(x1, y1), b = g.MondoAPixel(x2, y2);
    g.Linea(a.x, a.y, b.x, b.y);
}

// The side is in world units, so unlike the arrow and the cross this mark grows with the zoom.
void DisegnaQuadratoMirino(suite::GrafA& g, double x, double y, double lato) {
    PennaXor(g, suite::PenStyle::Solid);
    g.ColorePennello(NessunPennello);
    const suite::PointD a = g.MondoAPixel(x - lato / 2, y - lato / 2), b = g.MondoAPixel(x + lato / 2, y + lato / 2);
    g.Rettangolo(a.x, a.y, b.x, b.y);
}

void DisegnaFrecciaCursore(suite::GrafA& g, double x, double y) {
    PennaXor(g, suite::PenStyle::Solid);
    const suite::PointD p = PixelArrotondato(g, x, y);
    // Two strokes one pixel apart make a thicker shaft, rising from the point to 16 pixels above
    // it; negative offsets go up.
    LineaPixel(g, p, 0, 0, 8, -16);
    LineaPixel(g, p, -1, 0, 7, -16);
    const double tx[3] = {p.x + 8, p.x + 13, p.x + 6}, ty[3] = {p.y - 15, p.y - 10, p.y - 10};
    g.ColorePennello(Giallo);
    g.Poligono(tx, ty);
}

void DisegnaCroceXor(suite::GrafA& g, double x, double y) {
    PennaXor(g, suite::PenStyle::Solid, 2);
    const suite::PointD p = PixelArrotondato(g, x, y);
    LineaPixel(g, p, -4, -4, 4, 4);
    // The second diagonal is split to leave out the centre, which the first has already drawn and
    // a second XOR pass would erase.
    LineaPixel(g, p, -4, 4, -1, 1);
    LineaPixel(g, p, 1, -1, 4, -4);
}

void MarcatoreInterrogazione(suite::GrafA& g, double a, double b, double c, double d, double e) {
    PennaXor(g, suite::PenStyle::Solid);
    g.ColorePennello(Rosso);
    const auto punto = [&g](suite::PointD p) { g.Cerchio(p.x, p.y, 2); };
    const suite::PointD pd = PixelArrotondato(g, e, d), pc = PixelArrotondato(g, e, c);
    punto(pd);
    // When both points fall on the same pixel, a second dot would wipe out the first in XOR.
    if (pc.y != pd.y) {
        punto(pc);
        // The line stops 3 pixels short of each dot, so no pixel is drawn twice.
        if (std::abs(pc.y - pd.y) > 6) {
            const double verso = pc.y > pd.y ? 1 : -1;
            // With the dots at y = 100 and y = 140 the line runs from 103 to 137. At a distance of
            // 6 or less nothing would be left between the two gaps.
            LineaPixel(g, pd, 0, 3 * verso, 0, pc.y - pd.y - 3 * verso);
        }
    }
    punto(PixelArrotondato(g, e, b));
    punto(PixelArrotondato(g, e, a));
}

PulsantiAngolo DisegnaPulsantiAngolo(suite::GrafA& g, double w, double h, bool attivo) {
    constexpr suite::Colore Argento = 0xC0C0C0, Scuro = 0x808080, Chiaro = 0xFFFFFF, VerdeIcona = 0x008000;
    PulsantiAngolo p;
    // Each triangle lists the two ends of its base and then the apex, an order the shading in
    // tasto relies on. The base is 26 pixels long and the height 13; for w = 200 and h = 100 this
    // one is (171, 98), (197, 98), (184, 85).
    p.Zoom = {{{w - 29, h - 2}, {w - 3, h - 2}, {w - 16, h - 15}}};
    p.Griglia = {{{w - 2, h - 29}, {w - 2, h - 3}, {w - 15, h - 16}}};
    const auto tasto = [&g](const std::array<suite::PointD, 3>& v) {
        g.SpessorePenna(1);
        g.ColorePenna(Argento);
        g.ColorePennello(Argento);
        const double x[3] = {v[0].x, v[1].x, v[2].x}, y[3] = {v[0].y, v[1].y, v[2].y};
        g.Poligono(x, y);
        // Lit from the top left: the base in shadow, the sides lighter.
        g.ColorePenna(Scuro);
        g.Linea(v[0].x, v[0].y, v[1].x, v[1].y);
        g.Linea(v[1].x, v[1].y, v[2].x, v[2].y);
        g.ColorePenna(Chiaro);
        g.Linea(v[2].x, v[2].y, v[0].x, v[0].y);
    };
    tasto(p.Zoom);
    tasto(p.Griglia);
    // When inactive, the icons take the colour of the button face and so disappear into it.
    const suite::Colore icona = attivo ? VerdeIcona : Argento;
    g.ColorePenna(icona);
    g.ColorePennello(0xFFFFFFFFu);
    // The lens, 60 % of the way from the apex to the base.
    const double cx = w - 16, cy = h - 15 + 0.6 * 13;
    g.Cerchio(cx, cy, 0.14 * 26);
    g.Cerchio(cx, cy, 0.07 * 26);
    // Two strokes across the grid button.
    const double gx = w - 15 + 0.6 * 13, gy = h - 16;
    g.Linea(gx - 2, gy - 4, gx - 2, gy + 4);
    g.Linea(gx + 2, gy - 4, gx + 2, gy + 4);
    return p;
}

}  // namespace kolv
