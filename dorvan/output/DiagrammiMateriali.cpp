/*
 * Turns a piecewise polynomial law, stored as one flat list of numbers, into an annotated curve
 * inside a framed box. The box is placed first, then the list is decoded into samples, the samples
 * fix the scales, and the scales drive axes, curve, labels and markers. Each stage returns early
 * with what is already in the result when its input is unusable, so the frame can stand alone. The
 * samples are kept in strain and stress, and become pixels only while drawing.
 */
#include "dorvan/output/DiagrammiMateriali.h"

#include <algorithm>
#include <cmath>

#include "dorvan/output/AiutiSezione.h"
#include "foundation/FormatoNumero.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"

namespace dorvan {

namespace {

constexpr int MaxPezzi = 14;  // 10 samples a piece and the last: at most 150 samples
const std::string PerMille = "\xE2\x80\xB0";

// Scale of a range into a length, or false when the quotient would overflow.
bool Scala(double lunghezza, double estensione, double& scala) {
    // The quotient is tested before it is trusted: for an extent below 1 the test multiplies
    // instead of dividing, so a tiny extent cannot overflow. A length of 225 over 0.007 passes,
    // since 0.007e30 exceeds 225. Zero, negative and NaN extents are refused first.
    if (!(std::isfinite(estensione)) || estensione <= 0) return false;
    if (estensione >= 1 ? lunghezza / estensione < 1e30 : estensione * 1e30 > lunghezza) {
        scala = lunghezza / estensione;
        return std::isfinite(scala) && scala > 0;
    }
    return false;
}

}  // namespace

double CoefficienteBinomiale(int m, int k) {
    if (k < 0 || k > m) return 0;
    double c = 1;
    // Multiplying before dividing keeps each intermediate value a whole number, itself a binomial
    // coefficient: for m = 5, k = 2 the steps are 1 x 4 / 1 = 4 and 4 x 5 / 2 = 10.
    for (int i = 1; i <= k; ++i) c = c * (m - k + i) / i;
    return c;
}

// Entry m multiplies e to the power m - 1, hence the m - 1 in the binomial; slot 0 is unused and
// stays 0. With c = {0, 1, 3}, that is 1 + 3e, and s = 2, the result is {0, 7, 3}: 7 + 3e equals 1
// + 3(e + 2).
std::vector<double> Riespandi(const std::vector<double>& c, double s) {
    const int n = static_cast<int>(c.size()) - 1;
    std::vector<double> r(c.size(), 0.0);
    for (int l = 1; l <= n; ++l)
        for (int m = l; m <= n; ++m)
            r[static_cast<std::size_t>(l)] +=
                CoefficienteBinomiale(m - 1, m - l) * c[static_cast<std::size_t>(m)] * std::pow(s, m - l);
    return r;
}

RisultatoDiagramma DisegnaDiagrammiMateriali(suite::GrafA& g, const ArgomentiDiagramma& a) {
    RisultatoDiagramma r;
    const FontDORVAN& f = a.Font;
    auto font = [&](double aggiunta, int stile) {
        ImpostaFont(g, f, aggiunta);
        g.StileFont(stile);
    };
    font(0, f.Stile);

    // 1. The box.
    double larghezza = a.Larghezza, altezza = a.Altezza;
    double x0 = 0, y0 = 0;
    switch (a.Collocazione) {
        case 0: {
            // Only here are the sizes in world units. The width takes the magnitude of its scale
            // but the height keeps the sign, so with a negative ScalaY the box grows upwards from
            // the point.
            const suite::PointD q = g.MondoAPixel(a.Punto.x, a.Punto.y);
            x0 = std::round(q.x);
            y0 = std::round(q.y);
            larghezza = a.Larghezza * std::abs(g.ScalaX);
            altezza = a.Altezza * g.ScalaY;
            break;
        }
        case 2: y0 = a.AltezzaDisegno - altezza; break;
        case 3: x0 = a.LarghezzaDisegno - larghezza; break;
        case 4:
            x0 = a.LarghezzaDisegno - larghezza;
            y0 = a.AltezzaDisegno - altezza;
            break;
        default: break;
    }
    // One test covers all four values, because a NaN or an infinity in any of them makes the sum
    // non-finite. The result returned is then all zeros and nothing has been painted.
    if (!std::isfinite(x0 + y0 + larghezza + altezza)) return r;
    double x1 = x0 + larghezza, y1 = y0 + altezza;
    // Stored before the swap below, so Y0 is the edge at the placement point and may be greater
    // than Y1; the drawing itself works on the sorted pair.
    r = {x0, y0, x1, y1, {}, {}, {}, 0, 0};
    // A box given with a negative height (world y upwards) is the same box.
    if (y1 < y0) std::swap(y0, y1);
    larghezza = x1 - x0;
    altezza = y1 - y0;

    // 2. The frame.
    const double t = std::hypot(a.LarghezzaDisegno, a.AltezzaDisegno) / 150;
    g.StilePenna(suite::PenStyle::Clear);
    g.ColorePennello(Blu);
    g.Rettangolo(x0, y0, x1, y0 + t);
    g.Rettangolo(x0, y1 - t, x1, y1);
    g.Rettangolo(x0, y0, x0 + t, y1);
    g.Rettangolo(x1 - t, y0, x1, y1);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePennello(Trasparente);
    g.ColorePenna(Bianco);
    g.Rettangolo(x0, y0, x1, y1);
    g.ColorePenna(Argento);
    g.Rettangolo(x0 + 1, y0 + 1, x1 - 1, y1 - 1);

    // 3. The samples.
    if (!a.Legge) return r;
    const std::vector<double>& l = *a.Legge;
    // Reading past the end gives NaN, which fails the range tests below, written as negated
    // conditions for that reason, or reaches the samples and is caught by the check after the
    // loop.
    auto voce = [&l](std::size_t i) { return i < l.size() ? l[i] : std::nan(""); };
    const double pezziReale = voce(1);
    if (!(pezziReale >= 1 && pezziReale <= MaxPezzi)) return r;
    const int pezzi = static_cast<int>(std::lround(pezziReale));
    // Layout of the list: the piece count at 1, one coefficient count per piece from 2, then the
    // first strain, then for each piece its coefficients followed by its end strain. Two pieces
    // with 1 and 3 coefficients put the first strain at 4, piece one at 5 with its end at 6, piece
    // two at 7 to 9 with its end at 10. At the top of the loop, i is the index of the strain where
    // the piece begins.
    std::size_t i = static_cast<std::size_t>(pezzi) + 2;
    double inizio = voce(i) - a.Spostamento;
    for (int k = 1; k <= pezzi; ++k) {
        const double nReale = voce(static_cast<std::size_t>(k) + 1);
        if (!(nReale >= 0 && nReale <= 50)) return r;
        const auto n = static_cast<std::size_t>(std::lround(nReale));
        std::vector<double> c(n + 1, 0.0);
        for (std::size_t m = 1; m <= n; ++m) c[m] = voce(i + m);
        const std::vector<double> cs = Riespandi(c, a.Spostamento);
        const double fine = voce(i + n + 1) - a.Spostamento;
        auto sigma = [&cs](double e) {
            double s = 0, p = 1;
            for (std::size_t m = 1; m < cs.size(); ++m, p *= e) s += cs[m] * p;
            return s;
        };
        // A piece gives its start and nine inner points but not its end, which the next piece
        // supplies as its own start. The joints therefore sit at indices 10, 20 and so on, which
        // the annotations rely on.
        for (int q = 0; q < 10; ++q) {
            const double e = inizio + q * (fine - inizio) / 10;
            r.Campioni.push_back({e, sigma(e)});
        }
        if (k == pezzi) r.Campioni.push_back({fine, sigma(fine)});
        inizio = fine;
        i += n + 1;
    }
    for (const suite::PointD& c : r.Campioni)
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) {
            r.Campioni.clear();
            return r;
        }

    // 4. Extents and scales.
    double eMax = 0, sMax = 0;
    for (const suite::PointD& c : r.Campioni) {
        // Strains at zero stress do not count, so a long flat tail on the axis cannot squeeze the
        // part of the curve that matters.
        if (c.y != 0) eMax = std::max(eMax, std::abs(c.x));
        sMax = std::max(sMax, std::abs(c.y));
    }
    // Doubled because the axes cross at the middle of the box and either side must hold the larger
    // magnitude. A largest strain of 0.0035 gives 0.007; in a box 300 wide the scale is 225 /
    // 0.007, and that strain lands 112.5 pixels from the centre.
    r.EstensioneX = 2 * eMax;
    r.EstensioneY = 2 * sMax;
    // The curve keeps clear of the title in the top corner: in a small
    // picture (a report cell) three quarters of the height would reach into it.
    font(4, suite::FontBold);
    const suite::PointD mt = g.MisuraTesto(a.Titolo);
    font(0, f.Stile);
    const double sottoTitolo = t + 4 + std::abs(mt.y);
    const std::string unita = "[" + suite::Impostazioni().NomiUnita[suite::Forza] + "/" +
                              suite::Impostazioni().NomiUnita[suite::Lunghezza] + "²]";
    const double freccia = std::min(larghezza, altezza) * 0.1 / 3, meta = freccia / 1.5;
    const double cx = x0 + larghezza / 2, cy = y0 + altezza / 2;
    font(2, suite::FontBold);
    g.NomeFont("Symbol");
    const suite::PointD me = g.MisuraTesto("e"), ms = g.MisuraTesto("s");
    font(0, f.Stile);
    const suite::PointD mu = g.MisuraTesto(unita);
    // A title that reaches back to the vertical axis (a narrow picture, a long
    // name) would lie over the axis's name and the labels at the top of the
    // curve: the axis and the curve then start below it, with room above the
    // curve for a label's line.
    const double sinistraTitolo = x1 - t - 4 - mt.x;
    const bool sottoIlTitolo = !a.Titolo.empty() && sinistraTitolo < cx + meta + 2 + ms.x + mu.x + 2;
    const double cima = sottoIlTitolo ? y0 + sottoTitolo : y0;
    // Under the title, the curve gets twice the room between the centre and the top limit, less a
    // label line. Otherwise it gets three quarters of the height, cut to clear the title on both
    // sides: for a height of 200 and a title band of 30, min(150, max(140, 50)) = 140. The eighth
    // and the quarter are floors for very small boxes.
    const double altezzaCurva =
        sottoIlTitolo ? std::max(2 * (cy - cima - std::abs(mu.y) - 4), altezza / 8)
                      : std::min(std::round(altezza) * 0.75, std::max(altezza - 2 * sottoTitolo, altezza / 4));
    double sx = 0, sy = 0;
    if (!Scala(std::round(larghezza) * 0.75, r.EstensioneX, sx) || !Scala(altezzaCurva, r.EstensioneY, sy))
        return r;
    auto px = [&](double e) { return PuntoScalato(sx, 0, e, cx); };
    // The scale is negated because pixel rows grow downwards while positive stress is drawn
    // upwards.
    auto py = [&](double s) { return PuntoScalato(-sy, 0, s, cy); };

    // 5. Axes, their names and the title.
    g.ColorePenna(0);
    g.StilePenna(suite::PenStyle::Solid);
    g.Linea(x0 + 2, cy, x1 - 2, cy);
    g.Linea(cx, y1 - 2, cx, cima + 2);
    g.ColorePennello(0);
    {
        const double fx[] = {x1 - 2, x1 - 2 - freccia, x1 - 2 - freccia}, fy[] = {cy, cy - meta, cy + meta};
        g.Poligono(fx, fy);
        const double gx[] = {cx, cx - meta, cx + meta}, gy[] = {cima + 2, cima + 2 + freccia, cima + 2 + freccia};
        g.Poligono(gx, gy);
    }
    g.ColorePennello(Trasparente);
    font(2, suite::FontBold);
    g.NomeFont("Symbol");
    g.ScriviTesto("e", x1 - 2 - freccia - me.x, cy + meta + std::abs(me.y));
    g.ScriviTesto("s", cx + meta + 2, cima + 2 + std::abs(ms.y));
    font(0, f.Stile);
    g.ScriviTesto(unita, cx + meta + 2 + ms.x, cima + 2 + std::abs(ms.y));
    font(4, suite::FontBold);
    g.ScriviTesto(a.Titolo, x1 - t - 4 - mt.x, y0 + t + 2 + std::abs(mt.y));
    font(0, f.Stile);

    // 6. The curve.
    g.ColorePenna(0);
    for (std::size_t q = 1; q < r.Campioni.size(); ++q) {
        const suite::PointD& p = r.Campioni[q - 1];
        const suite::PointD& c = r.Campioni[q];
        // A stretch lying on the axis is left out: its strains were not counted in the extents, so
        // it could run out of the box.
        if (p.y == 0 && c.y == 0) continue;
        g.Linea(px(p.x), py(p.y), px(c.x), py(c.y));
    }

    // 7. Annotations.
    const double raggio = std::hypot(larghezza, altezza) / 250;
    auto cerchio = [&](double x, double y) {
        g.StilePenna(suite::PenStyle::Solid);
        g.Cerchio(x, y, raggio);
    };
    auto guida = [&](double xa, double ya, double xb, double yb) {
        g.StilePenna(suite::PenStyle::Dot);
        g.Linea(xa, ya, xb, yb);
        g.StilePenna(suite::PenStyle::Solid);
    };
    auto deformazione = [&](const suite::PointD& c, bool sinistra) {
        const double x = px(c.x), y = py(c.y);
        cerchio(x, y);
        cerchio(x, cy);
        guida(x, y, x, cy);
        const std::string testo = suite::FormatoNumero(c.x * 1000, 7, 1) + PerMille;
        const suite::PointD m = g.MisuraTesto(testo);
        // The strain is written on the other side of the axis from the point, clear of the curve.
        const double yt = c.y < 0 ? cy - 2 : cy + std::abs(m.y) + 2;
        g.ScriviTesto(testo, sinistra ? x - m.x - raggio : x + raggio, yt);
    };
    auto tensione = [&](const suite::PointD& c, const std::string& nome) {
        const double x = px(c.x), y = py(c.y);
        cerchio(cx, y);
        guida(cx, y, x, y);
        // The factor changes the written number only; the point stays at the height of the
        // unfactored stress.
        const std::string testo =
            nome + "=" + suite::FormatoFisso(c.y * a.FattoreTensione, 10, a.DecimaliTensioni);
        const suite::PointD m = g.MisuraTesto(testo);
        g.ScriviTesto(testo, c.x < 0 ? cx + raggio + 2 : cx - raggio - 2 - m.x, y - 2);
    };
    const suite::PointD& primo = r.Campioni.front();
    deformazione(primo, primo.x >= 0);
    if (primo.y != 0) tensione(primo, a.NomePrimo);
    // Steps through the joints between pieces; the bound leaves out the last sample, which is
    // handled separately below.
    for (std::size_t q = 10; q + 1 < r.Campioni.size(); q += 10) {
        const suite::PointD& c = r.Campioni[q];
        if (c.x != 0 && c.y != 0) deformazione(c, c.x >= 0);
    }
    const suite::PointD& ultimo = r.Campioni.back();
    if (ultimo.y != 0) tensione(ultimo, a.NomeUltimo);

    // 8. The markers of the two strains.
    if (a.Marcatori) {
        const double lato = std::hypot(larghezza, altezza) / 90;
        g.ColorePenna(0);
        g.ColorePennello(Giallo);
        for (int q = 0; q < 2; ++q) {
            const double x = px(q == 0 ? a.Deformazione1 : a.Deformazione2);
            // A marker centred outside the box, or at NaN, is skipped and its array stays zero.
            // The strain is plotted as given, without taking off the shift.
            if (!(x > x0 && x < x1)) continue;
            std::array<double, 4>& m = q == 0 ? r.Marcatore1 : r.Marcatore2;
            m = {x - lato, x + lato, cy - lato, cy + lato};
            g.Rettangolo(m[0], m[2], m[1], m[3]);
        }
        g.ColorePennello(Trasparente);
    }
    return r;
}

}  // namespace dorvan
