#include "foundation/GeneralProcQuote.h"

#include "foundation/Geometria.h"
#include "foundation/Numeri.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace suite {

namespace {

constexpr std::string_view PrefissoSotto = "[sotto]";
constexpr Colore VerdeAssi = RGB(0, 128, 0);

void ApplicaModo(int modo, double x1, double y1, double& x2, double& y2) {
    if (modo == 0) y2 = y1;
    else if (modo == 1) x2 = x1;
}

void LineaMondo(GrafA& g, double x1, double y1, double x2, double y2) {
    const PointD a = g.MondoAPixel(x1, y1), b = g.MondoAPixel(x2, y2);
    g.Linea(a.x, a.y, b.x, b.y);
}

void Riempi(GrafA& g, const Fill& f) {
    if (f.pattern) g.RetinoPennello(f.pattern);
    else g.ColorePennello(f.color);
}

void PoligonoParte(GrafA& g, std::span<const double> x, std::span<const double> y, int da, int a) {
    g.Poligono(x.subspan(da, a - da + 1), y.subspan(da, a - da + 1));
}

}  // namespace

void SpostaQuota(int modo, double x1, double y1, double x2, double y2, double d,
                 double& X1, double& Y1, double& X2, double& Y2) {
    ApplicaModo(modo, x1, y1, x2, y2);
    const double theta = AngoloSegmento(x1, y1, x2, y2);
    const double s = std::sin(theta), c = std::cos(theta);
    X1 = x1 - d * s;
    Y1 = y1 + d * c;
    X2 = x2 - d * s;
    Y2 = y2 + d * c;
}

void DisegnaQuota(GrafA& g, int modo, int decimaliExtra, std::string_view testo,
                  double x1, double y1, double x2, double y2, double d, double e, int decimali) {
    ApplicaModo(modo, x1, y1, x2, y2);
    if (x1 == x2 && y1 == y2) return;
    const double theta = AngoloSegmento(x1, y1, x2, y2);
    const double s = std::sin(theta), c = std::cos(theta);
    const int sg = Segno(d);
    double X1, Y1, X2, Y2;
    SpostaQuota(modo, x1, y1, x2, y2, d, X1, Y1, X2, Y2);

    const double c45 = std::cos(theta + std::numbers::pi / 4);
    const double s45 = std::sin(theta + std::numbers::pi / 4);
    const PointD linea1 = g.MondoAPixel(X1 - e * c, Y1 - e * s);
    const PointD linea2 = g.MondoAPixel(X2 + e * c, Y2 + e * s);
    // Extension lines run from e beyond the dimension line back to 0.2 d
    // short of the measured point.
    const PointD richiamo1a = g.MondoAPixel(X1 - e * s * sg, Y1 + e * c * sg);
    const PointD richiamo1b = g.MondoAPixel(X1 + 0.8 * d * s, Y1 - 0.8 * d * c);
    const PointD richiamo2a = g.MondoAPixel(X2 - e * s * sg, Y2 + e * c * sg);
    const PointD richiamo2b = g.MondoAPixel(X2 + 0.8 * d * s, Y2 - 0.8 * d * c);
    const PointD tacca1a = g.MondoAPixel(X1 - e * c45, Y1 - e * s45);
    const PointD tacca1b = g.MondoAPixel(X1 + e * c45, Y1 + e * s45);
    const PointD tacca2a = g.MondoAPixel(X2 - e * c45, Y2 - e * s45);
    const PointD tacca2b = g.MondoAPixel(X2 + e * c45, Y2 + e * s45);

    g.Linea(linea1.x, linea1.y, linea2.x, linea2.y);
    g.Linea(richiamo1a.x, richiamo1a.y, richiamo1b.x, richiamo1b.y);
    g.Linea(richiamo2a.x, richiamo2a.y, richiamo2b.x, richiamo2b.y);
    g.SpessorePenna(2);
    g.Linea(tacca1a.x, tacca1a.y, tacca1b.x, tacca1b.y);
    g.Linea(tacca2a.x, tacca2a.y, tacca2b.x, tacca2b.y);
    g.SpessorePenna(1);

    g.InclinaFont(theta);
    const std::string valore =
        FormatoFisso(std::hypot(X2 - X1, Y2 - Y1), 7, decimali + decimaliExtra);
    std::string sopra, sotto;
    if (testo.starts_with(PrefissoSotto)) {
        sopra = valore;
        sotto = testo.substr(PrefissoSotto.size());
    } else {
        sopra = std::string(testo) + valore;
    }

    const double mx = (linea1.x + linea2.x) / 2, my = (linea1.y + linea2.y) / 2;
    const double r = g.RapportoPixel;
    const PointD misura = g.MisuraTesto(sopra);
    const double w = misura.x, h = -misura.y;
    g.ScriviTesto(sopra, mx - (w / 2) * c + 0.2 * h * s / r, my - (w / 2) * s * r - 0.2 * h * c);
    if (!sotto.empty()) {
        const PointD misura2 = g.MisuraTesto(sotto);
        const double w2 = misura2.x, h2 = -misura2.y;
        g.ScriviTesto(sotto, mx - (w2 / 2) * c - h2 * s / r, my - (w2 / 2) * s * r + h2 * c);
    }
}

void EstensioneQuote(int n, std::span<const double> x, std::span<const double> y,
                     const DimensionRecords& quote,
                     double& xMax, double& xMin, double& yMax, double& yMin) {
    if (n < 1) {
        xMax = xMin = yMax = yMin = 0;
        return;
    }
    xMax = xMin = x[1];
    yMax = yMin = y[1];
    auto includi = [&](double px, double py) {
        xMax = std::max(xMax, px);
        xMin = std::min(xMin, px);
        yMax = std::max(yMax, py);
        yMin = std::min(yMin, py);
    };
    for (int i = 2; i <= n; ++i) includi(x[i], y[i]);
    for (int j = 1; j <= quote.count; ++j) {
        const int a = quote.first[j], b = quote.second[j];
        if (a < 1 || b < 1 || a > n || b > n) continue;
        double X1, Y1, X2, Y2;
        SpostaQuota(quote.mode[j], x[a], y[a], x[b], y[b], quote.offset[j], X1, Y1, X2, Y2);
        includi(X1, Y1);
        includi(X2, Y2);
    }
}

void RiempiSezione(GrafA& g, int n, int m, std::span<const double> x, std::span<const double> y,
                   const std::vector<bool>& visibili, const Fill& prima, const Fill& seconda,
                   Colore bordo) {
    g.StilePenna(PenStyle::Clear);
    const int mm = std::min(m, n + 1);
    if (mm > 3) {
        Riempi(g, prima);
        PoligonoParte(g, x, y, 1, mm - 1);
    }
    if (n - mm > 2) {
        Riempi(g, seconda);
        PoligonoParte(g, x, y, mm + 1, n);
    }
    g.ColorePenna(bordo);
    g.SpessorePenna(1);
    for (int i = 1; i <= n; ++i) {
        if (!visibili[i]) continue;
        const int j = i == n ? 1 : i + 1;
        g.Linea(x[i], y[i], x[j], y[j]);
    }
}

void DisegnaSezione(GrafB& grafico, int n, int m, std::span<const double> x,
                    std::span<const double> y, int numeroGrafico, const SectionPictureStyle& stile,
                    const DimensionRecords& quote) {
    if (n < 1) return;
    double xMax, xMin, yMax, yMin;
    EstensioneQuote(n, x, y, quote, xMax, xMin, yMax, yMin);
    const double u = 0.02 * std::hypot(xMax - xMin, yMax - yMin);
    WorldWindow& f = grafico.FinestraMondo[1];
    f.width = (xMax - xMin) + 6 * u;
    f.height = (yMax - yMin) + 9 * u;
    f.cx = xMin - 3 * u + f.width / 2;
    f.cy = yMin - 3 * u + f.height / 2;
    grafico.ApriGrafico(numeroGrafico);
    GrafA& g = grafico.Grafica();

    // Axes with their arrows and labels.
    g.StilePenna(PenStyle::Solid);
    g.ColorePenna(VerdeAssi);
    g.ColoreFont(VerdeAssi);
    g.NomeFont("Arial");
    g.DimensioneFont(10);
    g.StileFont(0);
    LineaMondo(g, 0, yMin - 3 * u, 0, yMax + 6 * u);
    PointD p = g.MondoAPixel(0, yMax + 6 * u);
    g.ColorePennello(stile.quote);
    const double frecciaY[2][3] = {{p.x - 2, p.x, p.x + 2}, {p.y, p.y - 5, p.y}};
    g.Poligono(frecciaY[0], frecciaY[1]);
    g.ColorePennello(0xFFFFFFFFu);
    g.ScriviTesto("Y", p.x + 4, p.y);
    LineaMondo(g, xMin - 3 * u, 0, xMax + 3 * u, 0);
    p = g.MondoAPixel(xMax + 3 * u, 0);
    g.ColorePennello(stile.quote);
    const double frecciaX[2][3] = {{p.x, p.x + 5, p.x}, {p.y - 2, p.y, p.y + 2}};
    g.Poligono(frecciaX[0], frecciaX[1]);
    g.ColorePennello(0xFFFFFFFFu);
    g.ScriviTesto("X", p.x, p.y - 4);

    // Dimension lines.
    g.StilePenna(PenStyle::Solid);
    g.ColorePenna(stile.quote);
    g.NomeFont(stile.nomeFont);
    g.DimensioneFont(stile.dimensioneFont);
    g.ColoreFont(stile.font);
    for (int j = 1; j <= quote.count; ++j) {
        const int a = quote.first[j], b = quote.second[j];
        // A record pointing past the outline measures nothing of this section.
        if (a < 1 || b < 1 || a > n || b > n) continue;
        DisegnaQuota(g, quote.mode[j], stile.decimaliExtra, "", x[a], y[a], x[b], y[b],
                     quote.offset[j], u, stile.decimali);
    }

    std::vector<double> px(n + 1), py(n + 1);
    std::vector<bool> visibile(n + 1, true);
    for (int i = 1; i <= n; ++i) {
        const PointD q = g.MondoAPixel(x[i], y[i]);
        px[i] = q.x;
        py[i] = q.y;
    }
    // The cut that joins a hole to its outline runs twice in opposite
    // directions on the same side of the split: neither run is drawn.
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            const int dopoJ = j == n ? 1 : j + 1;
            if (px[i + 1] == px[j] && py[i + 1] == py[j] && px[i] == px[dopoJ] &&
                py[i] == py[dopoJ] && static_cast<double>(m - i) * (m - j) >= 0) {
                visibile[i] = !visibile[i];
                visibile[j] = !visibile[j];
            }
        }
    }
    const bool primoRetino = stile.usaRetini && stile.retino1;
    const bool secondoRetino = stile.usaRetini && stile.retino2;
    const Fill prima{primoRetino ? stile.retino1 : nullptr, stile.riempimento};
    const Fill seconda{secondoRetino ? stile.retino2 : nullptr,
                       GrafA::SchiarisciColore(stile.riempimento)};
    RiempiSezione(g, n, m, px, py, visibile, prima, seconda, stile.bordo);
}

void TracciaSezione(GrafB& grafico, int n, int m, std::span<const double> x,
                    std::span<const double> y, int numeroGrafico, SectionPictureStyle stile,
                    const DimensionRecords& quote) {
    stile.usaRetini = false;
    stile.retino1.reset();
    stile.retino2.reset();
    DisegnaSezione(grafico, n, m, x, y, numeroGrafico, stile, quote);
}

void TracciaSezioneRetini(GrafB& grafico, int n, int m, std::span<const double> x,
                          std::span<const double> y, int numeroGrafico, SectionPictureStyle stile,
                          const DimensionRecords& quote) {
    stile.usaRetini = true;
    stile.riempimento = 0;
    DisegnaSezione(grafico, n, m, x, y, numeroGrafico, stile, quote);
}

}  // namespace suite
