/*
 * Draws a bar to scale and then, if wanted, a label built as lines of text pieces. The pieces are
 * measured first, since the block's height is needed to centre it beside the bar, and written
 * afterwards with the stored widths. The block's outline goes back to the caller in world units.
 * Early returns leave that outline untouched, and the font name is switched piece by piece, so it
 * has to be put back after each symbol.
 */
#include "dorvan/output/DisegnaArmatura.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/output/AiutiSezione.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/NumeriAccorciati.h"
#include "foundation/Testi.h"

namespace dorvan {

bool ContaComeBarre(double area, int n, double diametro, double fattore) {
    if (!(diametro > 0) || n < 1) return false;
    // The diameter in millimetres over 20 is the radius in centimetres, which the factor brings to
    // the current unit. With 16 mm and a factor of 1, r = 0.8 and one bar has 2.0106, so two bars
    // match an area of 4.0212.
    const double r = diametro / 20 * fattore;
    const double a1 = std::numbers::pi * r * r;
    return !(std::abs(area - n * a1) > area * 1e-6);
}

void DisegnaArmatura(suite::GrafA& g, const DatiVerifica& v, int i, int tipo, suite::Colore penna,
                     suite::Colore pennello, const EtichettaArmatura& et, bool mostraEtichette, int decimali,
                     ContornoEtichetta& cornice) {
    const bool a = tipo != 3;
    const int n = a ? v.NArmatureA : v.NArmatureB;
    // Bars are numbered from 1, and the count is capped at the array's capacity.
    if (i < 1 || i > std::min(n, MaxArmature)) return;
    const Armatura& b = a ? v.ArmatureA[i] : v.ArmatureB[i];
    if (!std::isfinite(b.X) || !std::isfinite(b.Y) || !std::isfinite(b.Area) || b.Area < 0) return;
    const double fattore = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    const bool barre = ContaComeBarre(b.Area, b.Numero, b.Diametro, fattore);

    g.ColorePenna(penna);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePennello(pennello);
    suite::PointD c = g.MondoAPixel(b.X, b.Y);
    double mezzaLarghezza = 0;
    if (barre && b.Numero < 2) {
        // The centre is snapped to whole pixels, and the label and leader below start from the
        // snapped point.
        c = {std::round(c.x), std::round(c.y)};
        const double r = std::sqrt(b.Area / std::numbers::pi) * std::abs(g.ScalaX);
        // A circle of half a pixel or less could vanish, so a one-pixel stroke marks the bar
        // instead.
        if (r <= 0.5) g.Linea(c.x, c.y, c.x + 1, c.y);
        else g.Cerchio(c.x, c.y, r);
        mezzaLarghezza = r;
    } else {
        // Sides 6m and 2m give 12 m², hence the 12: an area of 48 gives m = 2 and a rectangle of
        // 12 x 4.
        const double m = std::sqrt(b.Area / 12);
        const suite::PointD p1 = g.MondoAPixel(b.X - 3 * m, b.Y + m);
        const suite::PointD p2 = g.MondoAPixel(b.X + 3 * m, b.Y - m);
        g.Rettangolo(p1.x, p1.y, p2.x, p2.y);
        mezzaLarghezza = std::abs(p2.x - p1.x) / 2;
    }
    if (!mostraEtichette || !et.Flag[4]) return;

    // The lines of the label: each a list of (text, in the Symbol font).
    struct Pezzo {
        std::string testo;
        bool simbolo = false;
    };
    std::vector<std::vector<Pezzo>> righe;
    std::vector<Pezzo> prima;
    if (et.Flag[0]) prima.push_back({std::string(a ? "A" : "B") + std::to_string(i)});
    if (et.Flag[1] && barre) {
        if (!prima.empty()) prima.push_back({" "});
        if (b.Numero >= 2) prima.push_back({std::to_string(b.Numero)});
        prima.push_back({"\xC3\x86", true});  // character 198: the diameter sign
        prima.push_back({suite::FormatoFisso(b.Diametro, 15, 0)});
    }
    if (!prima.empty()) righe.push_back(prima);
    if (et.Flag[2])
        righe.push_back({{suite::FormatoFissoLeggibile(b.Area, 15, decimali) + " [" +
                          suite::Impostazioni().NomiUnita[suite::Lunghezza] + "²]"}});
    if (et.Flag[3]) {
        const std::string& nome = a ? v.MaterialeArmatureA.Nome : v.MaterialeArmatureB.Nome;
        righe.push_back({{nome.empty() ? "<" + suite::TestoNumerato("0440non assegnato") + ">" : nome}});
    }
    if (righe.empty()) return;

    // A copy taken before any switch to Symbol, so the caller's font name and colour remain known.
    const suite::Font font = g.CanvasCorrente ? g.CanvasCorrente->font() : suite::Font{};
    auto misura = [&](const Pezzo& p) {
        if (p.simbolo) g.NomeFont("Symbol");
        const suite::PointD m = g.MisuraTesto(p.testo);
        if (p.simbolo) g.NomeFont(font.name);
        return m;
    };
    // Each piece is measured once, in its own font.
    double larghezza = 0, altezza = 0;
    std::vector<double> altezze;
    std::vector<std::vector<double>> larghezze;
    for (const auto& riga : righe) {
        double w = 0, h = 0;
        larghezze.emplace_back();
        for (const Pezzo& p : riga) {
            const suite::PointD m = misura(p);
            larghezze.back().push_back(m.x);
            w += m.x;
            h = std::max(h, std::abs(m.y));
        }
        larghezza = std::max(larghezza, w);
        altezze.push_back(h);
        altezza += h;
    }
    const double x0 = c.x + mezzaLarghezza + g.MisuraTesto(" ").x + et.DX * g.ScalaX;
    const double y0 = c.y - altezza / 2 + et.DY * g.ScalaY;
    double y = y0;
    // The label is written on the drawing, not on the bar's colour: a filled
    // text cell of the dark bar colour turns the labels of close bars into
    // one dark strip.
    g.ColorePennello(Trasparente);
    for (std::size_t k = 0; k < righe.size(); ++k) {
        // The height is added before writing, so a line's text is placed at the bottom of its own
        // band and the block fills exactly the frame stored below.
        y += altezze[k];
        double x = x0;
        for (std::size_t q = 0; q < righe[k].size(); ++q) {
            const Pezzo& p = righe[k][q];
            if (p.simbolo) g.NomeFont("Symbol");
            g.ScriviTesto(p.testo, x, y);
            if (p.simbolo) g.NomeFont(font.name);
            x += larghezze[k][q];
        }
    }
    // Gives back the bar's brush, which was changed for the text.
    g.ColorePennello(pennello);
    const suite::PointD angoli[4] = {{x0, y0}, {x0 + larghezza, y0}, {x0 + larghezza, y0 + altezza}, {x0, y0 + altezza}};
    cornice.N = 5;
    // The index modulo 4 repeats the first corner as the fifth point and closes the frame. World
    // units keep it valid when the view is zoomed or moved.
    for (std::size_t k = 0; k <= 4; ++k) {
        const suite::PointD m = g.PixelAMondo(angoli[k % 4].x, angoli[k % 4].y);
        cornice.X[k] = m.x;
        cornice.Y[k] = m.y;
    }
    // Only a label shifted in both directions gets a leader, drawn to the corner nearest the bar's
    // centre.
    if (et.DX != 0 && et.DY != 0) {
        const suite::PointD* vicino = &angoli[0];
        for (const suite::PointD& q : angoli)
            if (std::hypot(q.x - c.x, q.y - c.y) < std::hypot(vicino->x - c.x, vicino->y - c.y)) vicino = &q;
        g.StilePenna(suite::PenStyle::Dot);
        g.ColorePenna(font.color);
        g.Linea(c.x, c.y, vicino->x, vicino->y);
        g.StilePenna(suite::PenStyle::Solid);
    }
}

}  // namespace dorvan
