#include "kolv/drawings/GestioneViste.h"

#include <algorithm>
#include <cmath>

#include "foundation/GeneralProcQuote.h"
#include "kolv/drawings/QuoteVisteInput.h"

namespace kolv {

void StoriaZoomInput::RegistraFinestra(int v, const FinestraVista& finestra, bool riprendi) {
    const auto i = static_cast<std::size_t>(v);
    if (registrando_) {
        anelli_[i][static_cast<std::size_t>(testa_[i])] = finestra;
        testa_[i] = (testa_[i] + 1) % Dimensione;
        conteggio_[i] = std::min(conteggio_[i] + 1, Dimensione);
        if (!riprendi) registrando_ = false;
    } else if (riprendi) {
        registrando_ = true;
    }
}

bool StoriaZoomInput::Precedente(int v, FinestraVista& finestra) {
    const auto i = static_cast<std::size_t>(v);
    if (conteggio_[i] == 0) return false;
    testa_[i] = (testa_[i] + Dimensione - 1) % Dimensione;
    --conteggio_[i];
    finestra = anelli_[i][static_cast<std::size_t>(testa_[i])];
    return true;
}

double CimaQuoteVista(const ProgettoKOLV& p) {
    const double zmin = p.EstensioniModello[EstMinZ], zmax = p.EstensioniModello[EstMaxZ];
    return zmax + (zmax - zmin) / 2;
}

double BaseQuoteVista(const ProgettoKOLV& p) {
    const double zmin = p.EstensioniModello[EstMinZ], zmax = p.EstensioniModello[EstMaxZ];
    return zmin - (zmax - zmin) / 2;
}

void Estensione::AggiungiX(double x) { XMin = std::min(XMin, x), XMax = std::max(XMax, x); }
void Estensione::AggiungiY(double y) { YMin = std::min(YMin, y), YMax = std::max(YMax, y); }
void Estensione::Aggiungi(double x, double y) { AggiungiX(x), AggiungiY(y); }

Estensione EstensioneVista(const ProgettoKOLV& p, int v) {
    const auto& m = p.EstensioniModello;
    Estensione e;
    const bool longitudinale = v == 1;
    e.XMin = longitudinale ? m[EstMinX] : m[EstMinY];
    e.XMax = longitudinale ? m[EstMaxX] : m[EstMaxY];
    e.YMin = m[EstMinZ], e.YMax = m[EstMaxZ];
    const double base = BaseQuoteVista(p);
    if (longitudinale) {
        if (p.OpzioniVistaInput.Etichetteassipile1) e.AggiungiY(base), e.AggiungiY(CimaQuoteVista(p));
        if (p.NAppoggi > 0) e.AggiungiX(p.XAppoggio[1]), e.AggiungiX(p.XAppoggio[static_cast<std::size_t>(p.NAppoggi)]);
    }
    const ListaQuoteUtente& quote = p.QuoteUtente[static_cast<std::size_t>(v)];
    for (int k = 1; k <= std::min(quote.N, MaxQuoteUtente); ++k) {
        const QuotaUtente& q = quote.Quote[static_cast<std::size_t>(k)];
        double x[2], y[2];
        for (int j = 0; j < 2; ++j) {
            const EstremoQuota& r = q.Ends[static_cast<std::size_t>(j)];
            const Point3 pt = CoordinatePuntoQuota(p, r.Kind, r.Element, r.SubElement, r.Index, base);
            x[j] = longitudinale ? pt.X : pt.Y;
            y[j] = pt.Z;
        }
        const int modo = longitudinale ? ModoQuotaLongitudinale(q.Mode) : ModoQuotaTrasversale(q.Mode);
        double X1, Y1, X2, Y2;
        suite::SpostaQuota(modo, x[0], y[0], x[1], y[1], q.Offset, X1, Y1, X2, Y2);
        e.Aggiungi(X1, Y1);
        e.Aggiungi(X2, Y2);
    }
    return e;
}

void ImpostaEstensione(StatoVisteInput& stato, int v, const Estensione& e, const GrigliaGrafico& griglia) {
    double xmin = e.XMin, xmax = e.XMax, ymin = e.YMin, ymax = e.YMax;
    // An empty model or one with no width or height would give the graph an
    // infinite scale: frame the grid area instead.
    if (!(xmax - xmin > 0 && ymax - ymin > 0 && xmax - xmin < 1e29 && ymax - ymin < 1e29))
        xmin = griglia.XMin, xmax = griglia.XMax, ymin = griglia.YMin, ymax = griglia.YMax;
    if (!(xmax - xmin > 0 && ymax - ymin > 0)) xmin = ymin = 0, xmax = ymax = 1;
    FinestraVista& f = stato.Finestra[static_cast<std::size_t>(v)];
    f.width = xmax - xmin, f.cx = xmin + f.width / 2;
    f.height = ymax - ymin, f.cy = ymin + f.height / 2;
    const double diagonale = std::hypot(f.width, f.height);
    stato.DimensioniSimboli[static_cast<std::size_t>(v)] = {diagonale / 100, diagonale / 200, diagonale / 300};
}

void ZoomIn(FinestraVista& f) { f.width /= 1.1, f.height /= 1.1; }
void ZoomOut(FinestraVista& f) { f.width *= 1.1, f.height *= 1.1; }

void PanPasso(FinestraVista& f, int dx, int dy, double visibileX, double visibileY) {
    f.cx += dx * visibileX / 10;
    f.cy += dy * visibileY / 10;
}

void ZoomTutto(FinestraVista& f, const GrigliaGrafico& g) {
    const double sinistra = (f.cx - f.width / 2) - g.XMin;
    if (sinistra > 0) f.width += sinistra, f.cx -= sinistra / 2;
    const double destra = g.XMax - (f.cx + f.width / 2);
    if (destra > 0) f.width += destra, f.cx += destra / 2;
    const double basso = (f.cy - f.height / 2) - g.YMin;
    if (basso > 0) f.height += basso, f.cy -= basso / 2;
    const double alto = g.YMax - (f.cy + f.height / 2);
    if (alto > 0) f.height += alto, f.cy += alto / 2;
}

void ZoomEstensioneAnimato(StatoVisteInput& stato, int v, const FinestraVista& nuova, const OrologioZoom& o) {
    FinestraVista& f = stato.Finestra[static_cast<std::size_t>(v)];
    stato.DisegnoRapido = true;
    const double t0 = o.Millisecondi();
    const FinestraVista vecchia = f;
    const std::array<double, 4> passi{(nuova.cx - vecchia.cx) / 16, (nuova.cy - vecchia.cy) / 16,
                                      (nuova.width - vecchia.width) / 16,
                                      (nuova.height - vecchia.height) / 16};
    const double tolleranza = std::hypot(nuova.width, nuova.height) / 1000;
    if (std::none_of(passi.begin(), passi.end(), [&](double p) { return std::abs(p) > tolleranza; })) {
        stato.DisegnoRapido = false;
        return;
    }
    constexpr double Passo = 21.6;
    for (int i = 1; i <= 16; ++i) {
        if (i == 16) stato.DisegnoRapido = false;
        // The last step lands exactly on the target, free of summed rounding.
        if (i == 16) {
            f = nuova;
        } else {
            f.cx += passi[0], f.cy += passi[1], f.width += passi[2], f.height += passi[3];
        }
        while (o.Millisecondi() - t0 < (i - 1) * Passo) o.Dormi(10);
        if (o.Millisecondi() - t0 < i * Passo || i == 16) o.Ridisegna();
    }
}

}  // namespace kolv
