/*
 * Draws the reinforcement of the longitudinal view: bars with their labels, stirrup legs and the
 * dimension lines of the stirrup zones. DisegnaArmaturaLongitudinale builds a Disegno and runs
 * Esegui, which goes through the precast beams first and then, from instant 5 on, the cast part.
 * Esegui works out where bars and zones begin and end; Barra, Etichetta and Zona turn that into
 * strokes through the free functions at the end. Legs take their height from the section cut at
 * their abscissa, held in a buffer that the next cut overwrites. Each step sets the pen and font
 * it needs, since the graphics object keeps those of the step before.
 */
#include "kolv/views/ArmaturaLongitudinale.h"

#include <algorithm>
#include <cmath>

#include "foundation/GeneralProcQuote.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"

namespace kolv {

using suite::PointD;

namespace {

constexpr suite::Colore Argento = suite::RGB(192, 192, 192);
constexpr suite::Colore Grigio = suite::RGB(128, 128, 128);
// Given as the brush where just an outline is wanted, so that the contour of a bar does not cover
// the two halves painted under it.
constexpr suite::Colore Trasparente = 0xFFFFFFFFu;

int Segno(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

void Penna(suite::GrafA& g, suite::Colore penna, suite::Colore pennello) {
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(penna);
    g.ColorePennello(pennello);
}

void RettangoloMondo(suite::GrafA& g, double x1, double y1, double x2, double y2) {
    const PointD p = g.MondoAPixel(x1, y1), q = g.MondoAPixel(x2, y2);
    g.Rettangolo(p.x, p.y, q.x, q.y);
}

// The range is cut to 1..Totale, as the vertices are numbered from 1. An empty range gives 0 for
// both results, which callers cannot tell from a real height of 0.
void MinMax(const VerticiSezione& v, int da, int a, double& lo, double& hi) {
    lo = hi = 0;
    bool primo = true;
    for (int k = std::max(da, 1); k <= std::min(a, v.Totale); ++k) {
        const double z = v.Z[static_cast<std::size_t>(k)];
        lo = primo ? z : std::min(lo, z);
        hi = primo ? z : std::max(hi, z);
        primo = false;
    }
}

/// The reinforcement of the longitudinal view: what every step shares.
class Disegno : DisegnoVista {
public:
    Disegno(suite::GrafB& grafico, ContestoVisteInput& contesto)
        : DisegnoVista(grafico, contesto), piano(p.PosizioneSezioneLongitudinale),
          d100(c.Stato.DimensioniSimboli[1][0]), d200(c.Stato.DimensioniSimboli[1][1]),
          l(suite::Impostazioni().FattoriUnita[suite::Lunghezza]), rapido(c.Stato.DisegnoRapido),
          decimali(imp.OpzioniMiscellanea.DecimaliLunghezze), unita(suite::Impostazioni().NomiUnita[0]) {}

    void Esegui();

private:
    // Read once when the object is built and fixed for the whole drawing. l is the length factor
    // that scales the diameters and the constant distances used below.
    const double piano, d100, d200, l;
    const bool rapido;
    const int decimali;
    const std::string unita;
    bool gambe = true;  ///< legs are drawn one by one
    // One buffer for each thread, refilled by every call of Estremi. Its contents must not be
    // relied on after the next call.
    thread_local static VerticiSezione v;

    void Barra(const BarraLongitudinale& barra, double a1, double a2);
    void Etichetta(const BarraLongitudinale& barra, const EtichettaElemento& e, const std::string& nome, double a1,
                   double a2, int g, int n, ContornoEtichetta& contorno);
    /// The legs of a zone and its dimension line; mirrored about `medio` when
    /// `specchio`.
    void Zona(const ZonaStaffe& zona, int tipo, double inizio, double fine, double scosto, bool specchio,
              double medio);
    /// z_lo and z_hi of a stirrup of kind `tipo` at abscissa x.
    void Estremi(int tipo, double x, double& zBasso, double& zAlto);
};

thread_local VerticiSezione Disegno::v;

void Disegno::Esegui() {
    // Legs too dense to tell apart are left out everywhere: the smallest
    // spacing of the precast zones decides. A zone of spacing 0 has no legs
    // and does not hide those of the others.
    double minimo = 1e30;
    for (int i = 1; i <= std::clamp(p.NPref, 0, MaxPref); ++i)
        for (int z = 1; z <= std::clamp(p.NZoneStaffePref[i], 0, MaxZoneStaffePref); ++z)
            if (p.ZonaStaffePref[i][z].Spacing > 0) minimo = std::min(minimo, p.ZonaStaffePref[i][z].Spacing);
    // Legs are drawn when the smallest spacing is more than 3 pixels: 20 units at a scale of 0.2
    // make 4 pixels and are drawn, at 0.1 they make 2 and are not. With no precast spacing at all
    // the value is still 1e30 and the legs stay on. The answer also holds for the cast zones.
    gambe = minimo >= 1e30 || minimo * std::abs(g.ScalaX) > 3;

    const FontDisegno fontEtichette = FontImpostazioni(imp, FontInput::EtichetteInput);
    for (int i = 1; i <= std::clamp(p.NPref, 0, MaxPref); ++i) {
        g.StilePenna(suite::PenStyle::Solid);
        // Set again for every beam, because Zona leaves the dimension font in place after the
        // previous one.
        ImpostaFont(g, fontEtichette);
        const int n = std::clamp(p.NBarreLongPref[i], 0, MaxBarreLong);
        if (o.Armaturalentalongitudinale1)
            for (int k = 1; k <= n; ++k) {
                const BarraLongitudinale& barra = p.BarraLongPref[i][k];
                // Bars before the section plane are not shown; one lying exactly on it is.
                if (barra.Y < piano) continue;
                double a1, a2, a3, a4;
                EstremiBarraRiferimento(barra.StartRef, barra.EndRef, barra.Symmetric, barra.StartDistance,
                                        barra.EndDistance, p.XInizioPref[i], barra.Diameter, p.LunghezzaPref[i], 0, l,
                                        a1, a2, a3, a4);
                // a1 and a2 are the ends of the bar itself, a3 and a4 those of its symmetric twin,
                // which is drawn but gets no label.
                Barra(barra, a1, a2);
                if (barra.Symmetric) Barra(barra, a3, a4);
                const EtichettaElemento& e = p.EtichetteBarrePref[i][k];
                if (e.EtichettaMostrata[1] && o.Etichettearmaturalentalongitudinale1)
                    Etichetta(barra, e, EtichettaBarraPref(i, k), a1, a2, k, n,
                              c.Etichette.BarrePrefLongitudinale[static_cast<std::size_t>(CodificaIndiceBarra(i, k))]);
            }
        if (!o.Staffe3) continue;
        // The middle of the beam, about which symmetric zones are mirrored.
        const double medio = p.XInizioPref[i] + p.LunghezzaPref[i] / 2;
        const double estensione = p.EstensioniModello[EstMaxX] - p.EstensioniModello[EstMinX];
        for (int z = 1; z <= std::clamp(p.NZoneStaffePref[i], 0, MaxZoneStaffePref); ++z) {
            const ZonaStaffe& zona = p.ZonaStaffePref[i][z];
            // The dimension line is set off by 3% of the width of the model, against 5% for the
            // cast zones: 30 and 50 in a model 1000 wide.
            Zona(zona, zona.Roles, AscissaGlobale(p, zona.StartRef, i, zona.StartDistance),
                 AscissaGlobale(p, zona.EndRef, i, zona.EndDistance), -0.03 * estensione, zona.Symmetric, medio);
        }
    }
    if (c.Istante < 5) return;
    if (o.Armaturalentalongitudinale1) {
        // The precast zones have left the dimension font set, so the label font has to be put
        // back.
        ImpostaFont(g, fontEtichette);
        const int n = std::clamp(p.NBarreLongGetto, 0, MaxBarreLong);
        for (int k = 1; k <= n; ++k) {
            const BarraLongitudinale& barra = p.BarraLongGetto[k];
            if (barra.Y < piano) continue;
            double a1, a2;
            EstremiBarraAppoggi(p, barra.StartRef, barra.EndRef, barra.StartDistance, barra.EndDistance, barra.Diameter,
                                0, l, a1, a2);
            Barra(barra, a1, a2);
            const EtichettaElemento& e = p.EtichetteBarreGetto[k];
            if (e.EtichettaMostrata[1] && o.Etichettearmaturalentalongitudinale1)
                Etichetta(barra, e, EtichettaBarraSoletta(k), a1, a2, k, n,
                          c.Etichette.BarreGettoLongitudinale[static_cast<std::size_t>(k)]);
        }
    }
    if (!o.Staffe3) return;
    const double estensione = p.EstensioniModello[EstMaxX] - p.EstensioniModello[EstMinX];
    const int appoggi = std::clamp(p.NAppoggi, 0, MaxAppoggi);
    for (int z = 1; z <= std::clamp(p.NZoneStaffeGetto, 0, MaxZoneStaffeGetto); ++z) {
        const ZonaStaffe& zona = p.ZonaStaffeGetto[z];
        // The references are used as subscripts of XAppoggio, so a zone that names a support
        // outside the list is passed over.
        if (zona.StartRef < 1 || zona.StartRef > appoggi || zona.EndRef < 1 || zona.EndRef > appoggi) continue;
        // Kind 4 takes its height from the cast part alone. These zones are not mirrored, so the
        // middle passed as 0 is not used.
        Zona(zona, 4, p.XAppoggio[zona.StartRef] + zona.StartDistance, p.XAppoggio[zona.EndRef] + zona.EndDistance,
             -0.05 * estensione, false, 0);
    }
}

void Disegno::Barra(const BarraLongitudinale& barra, double a1, double a2) {
    const ColoriBarra colori{suite::GrafA::SchiarisciColore(Argento), Argento, suite::Nero, Grigio};
    DisegnaBarraLong(g, a1, a2, barra.Z, barra.Z, barra.Diameter, colori, rapido, l);
}

void Disegno::Etichetta(const BarraLongitudinale& barra, const EtichettaElemento& e, const std::string& nome,
                        double a1, double a2, int k, int n, ContornoEtichetta& contorno) {
    // The labels are staggered along their bars so that those of neighbouring bars do not pile up.
    // With ends 0 and 100 and four bars, the third label stands at 50.
    const double x = a1 + (a2 - a1) * (k - 1) / std::max(n, 1), z = barra.Z;
    // Above the bar in the upper part of the model, below it in the lower.
    const double zMin = p.EstensioniModello[EstMinZ], zMax = p.EstensioniModello[EstMaxZ];
    const int segno = Segno(z - (zMax - zMin) / 2);
    const Offset2& sp = e.SpostamentoEtichetta[1];
    DisegnaEtichette(g,
                     TestiEtichettaBarra(e.ContenutoEtichetta, nome, barra.Description, barra.Count, barra.Diameter,
                                         decimali, unita),
                     0, x, z, -2 * d100 + sp.DX, segno * 6 * d100 + sp.DY,
                     static_cast<suite::Colore>(imp.ColoreSfondoInput), contorno);
    g.StilePenna(suite::PenStyle::Solid);
}

// Cuts the model at x, leaves the vertices in v and reads the two heights from them.
void Disegno::Estremi(int tipo, double x, double& zBasso, double& zAlto) {
    VerticiInAscissa(p, LocalizzaAscissa(p, x), v);
    EstremiVerticaliStaffa(tipo, v, l, zBasso, zAlto);
}

void Disegno::Zona(const ZonaStaffe& zona, int tipo, double inizio, double fine, double scosto, bool specchio,
                   double medio) {
    const double d = zona.Diameter / 10 * l;
    // Empty when the spacing is not positive; the zone then has a dimension line but no legs.
    const std::vector<double> x = PosizioniStaffe(inizio, fine, zona.Spacing, d);
    double zBasso = 0, zAlto = 0;
    bool calcolata = false;
    if (gambe)
        for (const double xs : x) {
            Estremi(tipo, xs, zBasso, zAlto);
            calcolata = true;
            // The leg stops 3 * l short of the section at both ends.
            DisegnaStaffa(g, d, xs, zBasso + 3 * l, zAlto - 3 * l);
            if (specchio) {
                double zb, za;
                // The section is cut again at the mirrored abscissa, as its height may differ
                // there. With the middle at 500 a leg at 120 is matched by one at 880. The
                // separate zb and za keep zBasso for the dimension line.
                Estremi(tipo, 2 * medio - xs, zb, za);
                DisegnaStaffa(g, d, 2 * medio - xs, zb + 3 * l, za - 3 * l);
            }
        }
    // A zone without a leg drawn still gets its line, at the foot of the
    // section in its middle rather than at a height left by another zone.
    if (!calcolata) Estremi(tipo, (inizio + fine) / 2, zBasso, zAlto);
    FontDisegno font = FontImpostazioni(imp, FontInput::Quotature);
    font.Colore = ColoreImpostazioni(imp, ColoreInput::ArmaturaLenta);
    ImpostaFont(g, font);
    Penna(g, ColoreImpostazioni(imp, ColoreInput::Quotature), Trasparente);
    const std::string testo = TestoQuotaStaffe(zona.Legs, zona.Diameter, zona.Spacing);
    // When legs were drawn, zBasso is the foot of the last one on the unmirrored side, and the
    // mirrored line uses the same height.
    suite::DisegnaQuota(g, 0, 0, testo, inizio, zBasso, fine, zBasso, scosto, d200, decimali);
    // The ends change places in the mirror so that the line keeps its direction: a zone from 100
    // to 300 about 500 becomes 700 to 900.
    if (specchio)
        suite::DisegnaQuota(g, 0, 0, testo, 2 * medio - fine, zBasso, 2 * medio - inizio, zBasso, scosto, d200,
                            decimali);
    g.InclinaFont(0);
}

}  // namespace

// One rib for every full 2 * r of length, so a bar 100 long with r 2.5 has 20. A radius that is
// not positive gives none and avoids the division.
int CostoleBarra(double x1, double x2, double r) {
    return r > 0 ? static_cast<int>(std::abs(x2 - x1) / (2 * r)) : 0;
}

void DisegnaBarraLong(suite::GrafA& g, double x1, double x2, double z1, double z2, double d, const ColoriBarra& c,
                      bool rapido, double fattore) {
    // Half of the scaled diameter, which Zona computes as d / 10 times the same factor.
    const double r = d / 20 * fattore;
    // The bar is painted as a light half on one side of the axis and a darker one on the other,
    // then the outline goes over both. The outline takes its height from z2 alone, so z1 and z2
    // are expected to be equal.
    Penna(g, c.Chiaro, c.Chiaro);
    RettangoloMondo(g, x1, z1, x2, z2 + r);
    Penna(g, c.Medio, Argento);
    RettangoloMondo(g, x1, z1, x2, z2 - r);
    Penna(g, c.Contorno, Trasparente);
    RettangoloMondo(g, x1, z2 + r, x2, z2 - r);
    // Ribs are left out of the quick drawing and of bars no more than 3 pixels thick. The negated
    // test also stops here when the thickness is not a number.
    if (rapido || !(2 * r * std::abs(g.ScalaY) > 3)) return;
    const int n = CostoleBarra(x1, x2, r);
    // The points are given in units of r from (xk, z1). The buffers hold four, so a longer list
    // must not be passed.
    const auto poligono = [&](double xk, std::initializer_list<std::pair<double, double>> punti) {
        double px[4], py[4];
        std::size_t i = 0;
        for (const auto& [dx, dz] : punti) {
            const PointD q = g.MondoAPixel(xk + dx * r, z1 + dz * r);
            px[i] = q.x, py[i] = q.y, ++i;
        }
        g.Poligono(std::span(px, i), std::span(py, i));
    };
    for (int k = 1; k <= n; ++k) {
        // Ribs are placed from x1 towards growing x, in the middle of cells 2 * r wide: with x1 0
        // and r 2 they start from 2, 6, 10. x1 has to be the left end.
        const double xk = x1 + (k - 0.5) * 2 * r;
        Penna(g, c.Chiaro, suite::GrafA::SchiarisciColore(Argento));
        poligono(xk, {{0, -0.66}, {0, -0.33}, {1, 0.66}, {1.32, 0.66}});
        Penna(g, c.Scuro, Grigio);
        poligono(xk, {{0, -0.66}, {1.32, 0.66}, {1.32, 0.33}, {0.33, -0.66}});
    }
}

void DisegnaStaffa(suite::GrafA& g, double d, double x, double z1, double z2) {
    const PointD centro = g.MondoAPixel(x, z1), sinistra = g.MondoAPixel(x - d / 2, z1);
    // The thickness in pixels chooses the detail: above 8 two shaded halves with an edge line,
    // above 2 one filled rectangle, otherwise a single line.
    const double w = 2 * std::abs(centro.x - sinistra.x);
    if (w > 8) {
        Penna(g, Argento, suite::GrafA::SchiarisciColore(Argento));
        RettangoloMondo(g, x - d / 2, z1, x, z2);
        Penna(g, Grigio, Grigio);
        RettangoloMondo(g, x, z1, x + d / 2, z2);
        Penna(g, suite::Nero, Trasparente);
        const PointD a = g.MondoAPixel(x - d / 2, z1), b = g.MondoAPixel(x - d / 2, z2);
        g.Linea(a.x + 1, a.y, b.x + 1, b.y);
    } else if (w > 2) {
        Penna(g, suite::Nero, Grigio);
        RettangoloMondo(g, x - d / 2, z1, x + d / 2, z2);
    } else {
        Penna(g, suite::Nero, Trasparente);
        const PointD b = g.MondoAPixel(x, z2);
        g.Linea(centro.x, centro.y, b.x, b.y);
    }
}

// Vertices 1 to np - 1 belong to the beam and those after np to the cast part. An unknown kind
// leaves both heights at 0.
void EstremiVerticaliStaffa(int tipo, const VerticiSezione& v, double l, double& zBasso, double& zAlto) {
    const int np = v.FineTrave;
    zBasso = zAlto = 0;
    switch (tipo) {
    case 1:
        if (np >= 2) MinMax(v, 1, np - 1, zBasso, zAlto);
        break;
    case 2: {
        double pBasso, pAlto, gBasso, gAlto;
        MinMax(v, 1, np - 1, pBasso, pAlto);
        MinMax(v, np + 1, v.Totale, gBasso, gAlto);
        // Without a cast part the connection ends at the top of the beam.
        if (np + 1 > v.Totale) gBasso = gAlto = pAlto;
        // The connection runs from 30 * l below the top of the beam to 30 * l above the foot of
        // the cast part, without leaving either. With l 1, a beam from 0 to 50 and a cast part
        // from 50 to 70, it goes from 20 to 70.
        zBasso = std::max(pAlto - 30 * l, pBasso);
        zAlto = std::min(gBasso + 30 * l, gAlto);
        break;
    }
    case 3: MinMax(v, 1, v.Totale, zBasso, zAlto); break;
    case 4: MinMax(v, np + 1, v.Totale, zBasso, zAlto); break;
    default: break;
    }
}

// Fits as many legs as the spacing allows and shares the remainder between the two ends. From 0 to
// 100 with s 30 and d 1, 99 / 30 is cut to 3, which gives 4 legs at 5, 35, 65 and 95.
std::vector<double> PosizioniStaffe(double inizio, double fine, double s, double d) {
    std::vector<double> x;
    if (!(s > 0)) return x;
    const long c = static_cast<long>(std::trunc((fine - inizio - d) / s)) + 1;
    // A zone whose ends are well reversed gives no legs, and the upper limit keeps a tiny spacing
    // from filling the memory.
    if (c < 1 || c > 1000000) return x;
    const double x0 = inizio + ((fine - inizio) - (c - 1) * s) / 2;
    for (long k = 0; k < c; ++k) x.push_back(x0 + k * s);
    return x;
}

// Two legs of diameter 8 at spacing 20 give [sotto]2Ø8/20.
std::string TestoQuotaStaffe(int bracci, double diametro, double passo) {
    return "[sotto]" + std::to_string(bracci) + "Ø" + suite::FormatoGenerale(diametro) + "/" +
           suite::FormatoGenerale(passo);
}

void DisegnaArmaturaLongitudinale(suite::GrafB& grafico, ContestoVisteInput& contesto) {
    Disegno(grafico, contesto).Esegui();
}

}  // namespace kolv
