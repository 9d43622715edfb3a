/*
 * Draws a small development curve as two straight stretches through three points and returns those
 * points. DisegnaSviluppo derives its geometry from the box size and the two percentages, then
 * draws axes, titles, guides, curve and labels in that order through the small helpers. The
 * helpers share the canvas state, so pen and brush must be set before the lines and arrow heads
 * that use them.
 */
#include "kolv/dialogs/regole/DiagrammaSviluppo.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kolv {
namespace {

constexpr suite::Colore ColoreRilassamento = suite::RGB(153, 153, 0);
constexpr suite::Colore ColoreRitiro = suite::RGB(255, 51, 51);
constexpr suite::Colore Grigio = suite::RGB(128, 128, 128);

int Arrotonda(double x) { return static_cast<int>(std::lround(x)); }

void Linea(suite::Canvas& c, suite::Point a, suite::Point b) {
    c.moveTo(a.x, a.y);
    c.lineTo(b.x, b.y);
}

/// A filled arrow head 8 long and 6 wide with its tip at `punta`, pointing
/// right (dx = 1) or up (dx = 0).
void Freccia(suite::Canvas& c, suite::Point punta, bool destra) {
    // Pixel y grows downwards, so the base of the upward head lies at larger y than its tip.
    suite::Point p[3];
    if (destra)
        p[0] = punta, p[1] = {punta.x - 8, punta.y - 3}, p[2] = {punta.x - 8, punta.y + 3};
    else
        p[0] = punta, p[1] = {punta.x - 3, punta.y + 8}, p[2] = {punta.x + 3, punta.y + 8};
    c.polygon(p, 3);
}

void Testo(suite::Canvas& c, int x, int y, const std::string& t, const char* font, double dimensione) {
    // Starts from the current font, so attributes not set here are kept; the changed font stays on
    // the canvas.
    suite::Font f = c.font();
    f.name = font;
    f.size = dimensione;
    f.color = suite::Nero;
    c.setFont(f);
    c.textOut(x, y, t);
}

}  // namespace

PuntiSviluppo DisegnaSviluppo(suite::Canvas& c, int W, int H, double a, double cc, bool rilassamento,
                              int giornoGetto) {
    a = std::clamp(a, 0.0, 100.0);
    cc = std::clamp(cc, 0.0, 100.0);
    const suite::Colore colore = rilassamento ? ColoreRilassamento : ColoreRitiro;
    // The origin leaves 20 pixels at the left and below for the labels.
    const suite::Point o{20, H - 20};
    const int lv = Arrotonda(0.75 * H);
    const int lh = rilassamento ? Arrotonda(0.75 * W) : Arrotonda(0.7 * W - 20);
    const int xFine = o.x + Arrotonda(0.85 * lh);
    // The slab cast stands at a fixed fifth of the way to the end, whatever the day: the time axis
    // is not to scale and giornoGetto changes only the label.
    const int xGetto = o.x + Arrotonda(0.2 * 0.85 * lh);
    const double unita = 0.8 * lv;  // pixels of the level 1.0
    // With H = 100, o.y is 80, lv 75 and unita 60: 30 percent gives y = 62 and 100 percent gives y
    // = 20.
    auto y = [&](double percento) { return o.y - Arrotonda(unita * percento / 100); };

    // Axes and their heads.
    c.setPen({suite::Nero, 1, suite::PenStyle::Solid});
    c.setBrush({false, colore, nullptr});
    Linea(c, o, {o.x, o.y - lv});
    Linea(c, o, {o.x + lh, o.y});
    Freccia(c, {o.x, o.y - lv}, false);
    Freccia(c, {o.x + lh, o.y}, true);

    // Titles: epsilon over epsilon total, and the time axis.
    const std::string pedice = rilassamento ? "ril" : "rit";
    Testo(c, o.x + 6, o.y - lv - 6, "e", "Symbol", 12);
    Testo(c, o.x + 13, o.y - lv + 2, pedice, "MS Sans Serif", 6);
    Testo(c, o.x + 28, o.y - lv - 6, "/e", "Symbol", 12);
    Testo(c, o.x + 42, o.y - lv + 2, pedice + ",tot", "MS Sans Serif", 7);
    Testo(c, o.x + lh + 4, o.y - 8, "t [gg]", "MS Sans Serif", 8);

    // Guides to the slab cast and to the end.
    const PuntiSviluppo punti{{o.x, y(a)}, {xGetto, y(a + cc)}, {xFine, y(100)}};
    // The guides come before the curve, so its solid line stays on top where they meet.
    c.setPen({Grigio, 1, suite::PenStyle::Dot});
    Linea(c, {xGetto, o.y}, punti.getto);
    Linea(c, {o.x, punti.getto.y}, punti.getto);
    Linea(c, {xFine, o.y}, punti.fine);
    Linea(c, {o.x, punti.fine.y}, punti.fine);

    // The curve.
    c.setPen({colore, 1, suite::PenStyle::Solid});
    // The curve starts at the level a and not at zero, since that part has already developed at t
    // = 0; it reaches a + cc at the slab cast.
    Linea(c, punti.inizio, punti.getto);
    Linea(c, punti.getto, punti.fine);

    // Values on the axes.
    Testo(c, o.x - 18, punti.fine.y - 6, "1.0", "MS Sans Serif", 7);
    Testo(c, o.x - 8, o.y + 3, "t=0", "MS Sans Serif", 7);
    Testo(c, xFine - 12, o.y + 3, "10000", "MS Sans Serif", 7);
    Testo(c, xGetto - 6, o.y + 3, std::to_string(giornoGetto), "MS Sans Serif", 7);
    return punti;
}

}  // namespace kolv
