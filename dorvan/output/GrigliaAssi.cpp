#include "dorvan/output/GrigliaAssi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dorvan/output/AiutiSezione.h"
#include "foundation/GrafA.h"
#include "foundation/Numeri.h"
#include "foundation/FormatoNumero.h"

namespace dorvan {

namespace {


struct Passi {
    double passo = 0;
    long long inferiore = 0, superiore = 0;
};

// The grid step of a range and the indices of its rounded bounds; false when
// the range has no magnitude (or is not a number) and nothing is drawn.
bool Arrotonda(AsseGrafico& a, int n, double suddivisione, Passi& p) {
    const double m = std::max(std::abs(a.Max), std::abs(a.Min));
    if (!(m > 0) || !std::isfinite(m)) {
        a.Max = a.Min = 0;
        return false;
    }
    p.passo = std::pow(10.0, std::floor(std::log10(m)) + 1) / n / suddivisione;
    p.superiore = static_cast<long long>(std::trunc(a.Max / p.passo)) + 1;
    p.inferiore = static_cast<long long>(std::trunc(a.Min / p.passo)) - 1;
    a.Max = static_cast<double>(p.superiore) * p.passo;
    a.Min = static_cast<double>(p.inferiore) * p.passo;
    return true;
}

void Freccia(suite::GrafA& g, suite::PointD base, double dx, double dy, double lunghezza) {
    // A short cross stroke at the base and two strokes to the tip.
    const double meta = lunghezza / 3;
    const suite::PointD punta{base.x + dx * lunghezza, base.y + dy * lunghezza};
    const suite::PointD a{base.x - dy * meta, base.y + dx * meta};
    const suite::PointD b{base.x + dy * meta, base.y - dx * meta};
    g.Linea(a.x, a.y, b.x, b.y);
    g.Linea(a.x, a.y, punta.x, punta.y);
    g.Linea(b.x, b.y, punta.x, punta.y);
}

void NomeAsse(suite::GrafA& g, const std::string& testo, double x, double y) {
    g.StileFont(suite::FontBold);
    g.ScriviTesto(testo, x, y);
    g.StileFont(0);
}

}  // namespace

std::string FormatoValoreAsse(suite::GrafA& g, double valore, int decimali) {
    g.NomeFont("Arial");
    g.DimensioneFont(8);
    return suite::FormatoNumero(valore, 10, decimali);
}

void DisegnaGrigliaAssi(suite::GrafA& g, const StileGrigliaAssi& stile, int decimali, AsseGrafico& ordinate,
                        AsseGrafico& ascisse, double scalaX, double scalaY) {
    // The divisions setting has no bounds in its dialog: a negative one is none.
    const int n = std::max(stile.Divisioni, 0);
    Passi py, px;
    if (n > 0) {
        const bool conY = Arrotonda(ordinate, n, 10, py);
        const bool conX = Arrotonda(ascisse, n, 8, px);
        if (!conY || !conX) return;
    }
    if (scalaX == 0 || scalaY == 0) return;
    for (double v : {ordinate.Max, ordinate.Min, ascisse.Max, ascisse.Min})
        if (!std::isfinite(v)) return;

    g.NomeFont("Arial");
    g.DimensioneFont(8);
    g.ColoreFont(Nero);
    g.StileFont(0);
    g.InclinaFont(0);
    const suite::PointD bassoSinistra = g.MondoAPixel(ascisse.Min, ordinate.Min);
    const suite::PointD altoDestra = g.MondoAPixel(ascisse.Max, ordinate.Max);
    const double larghezza = std::abs(altoDestra.x - bassoSinistra.x);
    const double altezza = std::abs(bassoSinistra.y - altoDestra.y);
    const double freccia = larghezza * 0.1 / 8;
    // A huge division count must not hang the window: no more grid lines
    // than the plot has pixels.
    const bool righeY = n > 0 && static_cast<double>(py.superiore - py.inferiore) <= std::max(altezza, 1.0);
    const bool righeX = n > 0 && static_cast<double>(px.superiore - px.inferiore) <= std::max(larghezza, 1.0);

    auto asseX = [&](double y) {  // the abscissa axis at ordinate y, arrow to the right
        const suite::PointD a = g.MondoAPixel(ascisse.Min, y);
        const suite::PointD b = g.MondoAPixel(ascisse.Max, y);
        g.StilePenna(suite::PenStyle::Solid);
        g.ColorePenna(ascisse.Colore);
        g.Linea(a.x, a.y, b.x, b.y);
        Freccia(g, b, 1, 0, freccia);
        const double xTesto = b.x + freccia + 2;
        const suite::PointD m = g.MisuraTesto(ascisse.Nome);
        NomeAsse(g, ascisse.Nome, xTesto, b.y - m.y / 2);
        g.ScriviTesto(ascisse.Unita, xTesto, b.y - m.y / 2 - g.MisuraTesto(ascisse.Unita).y);
    };
    auto asseY = [&](double x) {  // the ordinate axis at abscissa x, arrow to the top
        const suite::PointD a = g.MondoAPixel(x, ordinate.Min);
        const suite::PointD b = g.MondoAPixel(x, ordinate.Max);
        g.StilePenna(suite::PenStyle::Solid);
        g.ColorePenna(ordinate.Colore);
        g.Linea(a.x, a.y, b.x, b.y);
        Freccia(g, b, 0, -1, freccia);
        const double yPunta = b.y - freccia;
        const suite::PointD unita = g.MisuraTesto(ordinate.Unita);
        g.ScriviTesto(ordinate.Unita, b.x + 2, yPunta - 2);
        NomeAsse(g, ordinate.Nome, b.x + 2, yPunta - 2 + unita.y);
    };

    if (n == 0) {
        asseX(0);
        asseY(0);
        return;
    }
    // Without grid lines only the axis (index 0) is visited.
    for (long long i = righeY ? py.inferiore : 0; i <= (righeY ? py.superiore : 0); ++i) {
        if (i < py.inferiore || i > py.superiore) continue;
        const double y = static_cast<double>(i) * py.passo;
        if (i == 0) {
            asseX(0);
        } else {
            const suite::PointD a = g.MondoAPixel(ascisse.Min, y);
            const suite::PointD b = g.MondoAPixel(ascisse.Max, y);
            g.StilePenna(suite::PenStyle::Dot);
            g.ColorePenna(stile.ColoreGriglia);
            g.Linea(a.x, a.y, b.x, b.y);
        }
        const std::string testo = FormatoValoreAsse(g, y, decimali);
        const suite::PointD m = g.MisuraTesto(testo);
        const suite::PointD p = g.MondoAPixel(ascisse.Min, y);
        g.ScriviTesto(testo, p.x - 2 - m.x, p.y - m.y / 2);
    }
    g.InclinaFont(std::numbers::pi / 2);
    for (long long i = righeX ? px.inferiore : 0; i <= (righeX ? px.superiore : 0); ++i) {
        if (i < px.inferiore || i > px.superiore) continue;
        const double x = static_cast<double>(i) * px.passo;
        if (i == 0) {
            g.InclinaFont(0);
            asseY(0);
            g.InclinaFont(std::numbers::pi / 2);
        } else {
            const suite::PointD a = g.MondoAPixel(x, ordinate.Min);
            const suite::PointD b = g.MondoAPixel(x, ordinate.Max);
            g.StilePenna(suite::PenStyle::Dot);
            g.ColorePenna(stile.ColoreGriglia);
            g.Linea(a.x, a.y, b.x, b.y);
        }
        const std::string testo = FormatoValoreAsse(g, x, decimali);
        const suite::PointD m = g.MisuraTesto(testo);
        const suite::PointD p = g.MondoAPixel(x, ordinate.Min);
        g.ScriviTesto(testo, p.x - m.y / 2, p.y + 2 + m.x);
    }
    g.InclinaFont(0);
}

}  // namespace dorvan
