/*
 * Paints the longitudinal section of the structure at a given Y: concrete, supports, strands,
 * tendons, reinforcement, axes, dimension lines, grid and title. DisegnaVistaLongitudinale builds
 * a Disegno for one call and runs Esegui, which paints the layers in order, so later ones cover
 * earlier ones. The layers read the project and the settings and move beam coordinates to world
 * ones; the free functions further down draw single strands, sheaths and tendons. Stage 5 is where
 * cast parts, global supports and set-B tendons come in. DisegnaCavo also fills a closed outline
 * per tendon, which Cavi hands back through the context when it has a store for them.
 */
#include "kolv/views/VistaLongitudinale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/GeneralProcQuote.h"
#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/views/ArmaturaLongitudinale.h"
#include "kolv/views/QuoteVisteInput.h"

namespace kolv {

using suite::PointD;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr suite::Colore Argento = suite::RGB(192, 192, 192);
constexpr suite::Colore Grigio = suite::RGB(128, 128, 128);
constexpr suite::Colore Trasparente = 0xFFFFFFFFu;

suite::Colore Schiarisci(suite::Colore c, int volte = 1) {
    for (int k = 0; k < volte; ++k) c = suite::GrafA::SchiarisciColore(c);
    return c;
}

struct V2 {
    double x = 0, y = 0;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(double k, V2 a) { return {k * a.x, k * a.y}; }

/// A closed polygon of world points with the current pen and brush.
void PoligonoMondo(suite::GrafA& g, std::initializer_list<V2> punti) {
    // Holds at most 12 points, a limit callers must keep; the longest list here, in DisegnaCavo,
    // has 10.
    double x[12], y[12];
    std::size_t n = 0;
    for (const V2& p : punti) {
        const PointD q = g.MondoAPixel(p.x, p.y);
        x[n] = q.x, y[n] = q.y, ++n;
    }
    g.Poligono(std::span(x, n), std::span(y, n));
}

void LineaMondo(suite::GrafA& g, V2 a, V2 b) {
    const PointD p = g.MondoAPixel(a.x, a.y), q = g.MondoAPixel(b.x, b.y);
    g.Linea(p.x, p.y, q.x, q.y);
}

void RettangoloMondo(suite::GrafA& g, double x1, double y1, double x2, double y2) {
    const PointD p = g.MondoAPixel(x1, y1), q = g.MondoAPixel(x2, y2);
    g.Rettangolo(p.x, p.y, q.x, q.y);
}

void Penna(suite::GrafA& g, suite::Colore penna, suite::Colore pennello) {
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(penna);
    g.ColorePennello(pennello);
}

// For these devices Esegui paints just the concrete and the supports: the support axes need a code
// below 10, and the other layers are skipped.
bool SfondoRisultati(int dispositivo) { return dispositivo == 10 || dispositivo == 12 || dispositivo == 1010; }

/// The drawing of view 1: the graph, the context and what every layer shares.
class Disegno : DisegnoVista {
public:
    Disegno(suite::GrafB& grafico, ContestoVisteInput& contesto)
        : DisegnoVista(grafico, contesto), piano(p.PosizioneSezioneLongitudinale),
          d100(c.Stato.DimensioniSimboli[1][0]), dispositivo(g.DispositivoGrafico()) {}

    void Esegui();

private:
    const double piano, d100;
    const int dispositivo;
    // Set at the start of Esegui; Cavi needs them for the anchor size and for the length of the
    // tendon pieces.
    double fattoreLunghezza = 1, fattoreForza = 1;

    void Elementi(int n, const auto& nTratti, const auto& xTratti, const auto& origini, const auto& contorni,
                  const std::shared_ptr<const suite::PatternBitmap>& retino, suite::Colore pieno);
    void Appoggi();
    /// The abscissae of the first-phase supports of beam i, sorted and distinct.
    std::vector<double> AppoggiFase1(int i) const;
    void Trefoli();
    void Cavi();
    void AssiAppoggi();
    void AsseAppoggio(double x, const std::string& nome);
    void Quote();
};

void Disegno::Esegui() {
    // The current units must be in place before the two factors are read.
    suite::ImpostaUnitaCorrenti();
    fattoreLunghezza = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    fattoreForza = suite::Impostazioni().FattoriUnita[suite::Forza];
    Penna(g, suite::Nero, Argento);
    Elementi(p.NPref, p.NTrattiPref, p.XTrattoPref, p.OrigineAssiPref, c.Contorni.Pref, c.Retini.Cap, Argento);
    if (c.Istante >= 5)
        Elementi(p.NGetti, p.NTrattiGetto, p.XTrattoGetto, p.OrigineAssiGetto, c.Contorni.Getto, c.Retini.Cls,
                 Schiarisci(Argento));
    if (piano >= 0) Appoggi();
    const bool sfondo = SfondoRisultati(dispositivo);
    if (!sfondo) {
        Trefoli();
        Cavi();
        DisegnaArmaturaLongitudinale(gb, c);
    }
    if (o.Etichetteassipile1 && dispositivo < 10) AssiAppoggi();
    if (sfondo) return;
    if (dispositivo == 4 && c.PannelloTrasversale)
        DisegnaMarcatoreSezione(gb, 1, p.AscissaSezioneTrasversale, p.EstensioniModello[EstMinZ],
                                p.EstensioniModello[EstMaxZ], c.Marcatori);
    Quote();
    // Fast drawing drops the grid but keeps the reference axes.
    if (o.Griglia1 && !c.Stato.DisegnoRapido) {
        Penna(g, ColoreImpostazioni(imp, ColoreInput::GriglieInput), Trasparente);
        ImpostaFont(g, FontImpostazioni(imp, FontInput::Griglie));
        const GrigliaGrafico& gr = imp.GriglieGrafici[1];
        DisegnaGriglia(gb, {gr.XMin, gr.YMin, gr.XMax, gr.YMax, gr.Step}, dispositivo != 6);
    }
    if (o.Griglia1) DisegnaAssiRiferimento(g, 3 * d100, d100, c.Stato.DimensioniSimboli[1][2], "X");
    const int d = imp.OpzioniMiscellanea.DecimaliLunghezze;
    RiquadroTesto(gb, suite::TestoNumerato("0273sezione") + " Y=" + suite::FormatoFisso(piano, 15, d),
                  FontImpostazioni(imp, FontInput::TitoliGrafici));
    if (dispositivo == 6) IntestazioneGrafico(gb, c.Didascalia);
}

void Disegno::Elementi(int n, const auto& nTratti, const auto& xTratti, const auto& origini, const auto& contorni,
                       const std::shared_ptr<const suite::PatternBitmap>& retino, suite::Colore pieno) {
    // Slot 0 is unused, so the last usable element is the size less 1; an empty table gives -1 and
    // draws nothing.
    const int massimo = static_cast<int>(contorni.size()) - 1;
    for (int i = 1; i <= std::min(n, massimo); ++i) {
        const double ox = origini[i].X;
        for (int k = 1; k <= std::clamp(nTratti[i], 0, MaxTratti); ++k) {
            const ContornoTagliato& t = contorni[i][k];
            const double inizio = xTratti[i][k].Start + ox, fine = xTratti[i][k].End + ox;
            // Each listed edge v runs to the next outline point, the last one back to point 1.
            // Seen from the side it is a rectangle as long as the segment and as high as the edge.
            for (std::size_t e = 1; e < t.Lati.size(); ++e) {
                const int v = t.Lati[e];
                if (v < 1 || v > t.N) continue;
                const int w = v == t.N ? 1 : v + 1;
                g.StilePenna(suite::PenStyle::Solid);
                g.ColorePenna(suite::Nero);
                // A missing cut flag counts as not cut and gives the plain fill.
                if (t.Taglio.size() > static_cast<std::size_t>(v) && t.Taglio[v])
                    g.RetinoPennello(retino);
                else
                    g.ColorePennello(pieno);
                RettangoloMondo(g, inizio, t.Z[v], fine, t.Z[w]);
                if (k < 2) continue;
                // Across a gap between two segments the section changes
                // linearly: a tapered face joins them. Touching segments
                // need none.
                const ContornoTagliato& prima = contorni[i][k - 1];
                const double finePrima = xTratti[i][k - 1].End + ox;
                // The previous outline must have the same edge. If that segment ends at 4.0 and
                // this one starts at 4.5, the face spans 4.0 to 4.5, with the previous heights on
                // the left and the new ones on the right, in the brush just set for the edge.
                if (prima.N >= w && inizio > finePrima)
                    PoligonoMondo(g, {{inizio, t.Z[v]}, {inizio, t.Z[w]}, {finePrima, prima.Z[w]},
                                      {finePrima, prima.Z[v]}});
            }
        }
    }
}

std::vector<double> Disegno::AppoggiFase1(int i) const {
    // Entries 1..5 are sorted and cut to the n distinct values. The result counts from 0, unlike
    // the project's tables.
    std::array<double, 6> x = LivelliSezionePref(p, i);
    int n = 5;
    suite::OrdinaRealiUnici(x, n);
    return std::vector<double>(x.begin() + 1, x.begin() + 1 + n);
}

void Disegno::Appoggi() {
    Penna(g, suite::Nero, Schiarisci(suite::Nero, 2));
    const double zmin = p.EstensioniModello[EstMinZ], zmax = p.EstensioniModello[EstMaxZ];
    const double h = 0.1 * (zmax - zmin);
    thread_local VerticiSezione v;
    const auto blocco = [&](double x, double b) {
        // A support at a beam's end stands under that end.
        VerticiInAscissa(p, LocalizzaAscissaVista(p, x), v);
        double zb = 0;
        if (v.Totale >= 1) zb = *std::min_element(v.Z.begin() + 1, v.Z.begin() + 1 + v.Totale);
        // The top touches the lowest vertex of the section, or Z = 0 when there is none. The block
        // is a tenth of the model's height, so 0.2 for a model 2 high.
        RettangoloMondo(g, x - b / 2, zb, x + b / 2, zb - h);
    };
    if (c.Istante >= 5) {
        const int n = std::clamp(p.NAppoggi, 0, MaxAppoggi);
        // Slot 0 is copied too, because LarghezzaAppoggio counts from 1.
        const std::vector<double> x(p.XAppoggio.begin(), p.XAppoggio.begin() + n + 1);
        const double estensione = p.EstensioniModello[EstMaxX] - p.EstensioniModello[EstMinX];
        for (int a = 1; a <= n; ++a) blocco(x[a], LarghezzaAppoggio(x, n, a, estensione));
        return;
    }
    for (int i = 1; i <= std::clamp(p.NPref, 0, MaxPref); ++i) {
        const std::vector<double> x = AppoggiFase1(i);
        const double l = p.LunghezzaPref[i];
        // The two end supports are 1% of the beam length wide, inner ones 0.6%: 0.20 and 0.12 on a
        // beam of 20.
        for (std::size_t k = 0; k < x.size(); ++k)
            blocco(x[k], (k == 0 || k + 1 == x.size() ? 0.01 : 0.006) * l);
    }
}

void Disegno::Trefoli() {
    for (int b = 1; b <= std::clamp(p.NPref, 0, MaxPref); ++b) {
        const double x0 = p.XInizioPref[b], z0 = p.OrigineAssiPref[b].Z;
        const auto& gruppi = p.GruppoTrefoli[b];
        const auto visibile = [&](int gruppo) { return o.Cavipretesi2[b][gruppo]; };
        for (int i = 1; i <= std::clamp(p.MascheraTrefoliPref[b].NLivelliMaschera, 0, MaxLivelliMaschera); ++i) {
            int gruppo = 0;
            const std::vector<PezzoTrefolo> pezzi = PezziTrefoloLivello(p, b, i, piano, gruppo);
            // Group 0 means the level has no straight strand to show: no occupied hole lies at or
            // beyond the plane, or the one found belongs to a deviated group.
            if (gruppo < 1 || !visibile(gruppo)) continue;
            const GruppoTrefoliProgetto& dati = gruppi[gruppo];
            const TipoTrefolo sagoma = SagomaDaNome(imp, dati.StrandType, dati.Area);
            const double z = p.MascheraTrefoliPref[b].YLivello[i] + z0;
            for (const PezzoTrefolo& pezzo : pezzi) {
                if (pezzo.Guaina)
                    DisegnaGuainaTrefolo(g, dati.Area, z, pezzo.X1 + x0, pezzo.X2 + x0);
                else
                    DisegnaTrefolo(g, sagoma, dati.Area, c.Stato.DisegnoRapido, pezzo.X1 + x0, z, pezzo.X2 + x0, z);
            }
        }
        // Deviated groups follow their own points, one stretch between each two neighbours,
        // whatever the cutting plane. Straight groups were done by level above.
        for (int gruppo = 1; gruppo <= std::clamp(p.NGruppiTrefoli[b], 0, MaxGruppiTrefoli); ++gruppo) {
            const GruppoTrefoliProgetto& dati = gruppi[gruppo];
            if (dati.Straight || !visibile(gruppo)) continue;
            const TipoTrefolo sagoma = SagomaDaNome(imp, dati.StrandType, dati.Area);
            const GuaineTrefoliGruppo& dev = p.GuaineTrefoli[b][gruppo];
            for (int k = 1; k < std::clamp(dev.NPoints, 0, MaxPuntiDeviazione); ++k) {
                const Point3 &a = dev.Points[k], &e = dev.Points[k + 1];
                DisegnaTrefolo(g, sagoma, dati.Area, c.Stato.DisegnoRapido, a.X + x0, a.Z + z0, e.X + x0, e.Z + z0);
            }
        }
    }
}

void Disegno::Cavi() {
    // Receives the outlines when the context has no store for them, so DisegnaCavo can write in
    // both cases.
    ContorniCaviVista scarto;
    ContorniCaviVista& contorni = c.ContorniCavi ? *c.ContorniCavi : scarto;
    const int nPref = std::clamp(p.NPref, 0, MaxPref);
    contorni.A.resize(static_cast<std::size_t>(nPref) + 1);
    const auto traccia = [&](const TracciatoCavo& path, const CavoPosteso& cavo, double rck, int numero, bool numeri,
                             Point3 o0, ContornoCavo& contorno) {
        TracciatoVista t;
        t.N = std::clamp(path.N, 0, MaxPuntiTracciato);
        for (int k = 1; k <= t.N; ++k) {
            t.X.push_back(path.Points[k].X);
            t.Y.push_back(path.Points[k].Y);
            t.Z.push_back(path.Points[k].Z);
        }
        t.OX = o0.X, t.OY = o0.Y, t.OZ = o0.Z;
        t.Diametro = cavo.DuctDiameter;
        t.Ancoraggio =
            DimensioneAncoraggio(cavo.Strands, cavo.Area, cavo.InitialStress, rck, fattoreForza, fattoreLunghezza);
        t.Colore = ColoreCavo(imp, numero);
        t.Numeri = numeri;
        DisegnaCavo(g, t, piano, fattoreLunghezza, contorno);
    };
    for (int i = 1; i <= nPref; ++i) {
        const int n = std::clamp(p.NCaviA[i], 0, MaxCaviA);
        auto& cavi = contorni.A[static_cast<std::size_t>(i)];
        // Sized before the stage test, so the store matches the tendon count even when nothing is
        // drawn.
        cavi.resize(static_cast<std::size_t>(n) + 1);
        if (c.Istante < 1) continue;
        for (int k = 1; k <= n; ++k) {
            const CavoPostesoA& cavo = p.CavoA[i][k];
            traccia(cavo.Path, cavo, p.CalcestruzzoPref.Rck, k, o.CavipostA1, p.OrigineAssiPref[i],
                    cavi[static_cast<std::size_t>(k)]);
        }
    }
    const int nB = std::clamp(p.NCaviB, 0, MaxCaviB);
    contorni.B.resize(static_cast<std::size_t>(nB) + 1);
    if (c.Istante < 5) return;
    // Set-B points are used as world coordinates, hence the zero origin; set-A points are moved by
    // the origin of their beam.
    for (int k = 1; k <= nB; ++k)
        traccia(p.TracciatoCavoB[k], p.CavoB[k], p.CalcestruzzoGetto.Rck, k, o.Cavipostesi2[k], Point3{},
                contorni.B[static_cast<std::size_t>(k)]);
}

void Disegno::AsseAppoggio(double x, const std::string& nome) {
    const PointD t = g.MondoAPixel(x, CimaQuoteVista(p)), b = g.MondoAPixel(x, BaseQuoteVista(p));
    g.StilePenna(suite::PenStyle::Solid);
    if (!nome.empty()) {
        const PointD m = g.MisuraTesto(nome);
        // The box is centred on the axis. A name 50 by 10 pixels at x = 200 gets a box from 170 to
        // 230, 12 high, with the text starting at 175, one pixel below the top.
        g.Rettangolo(t.x - 0.6 * m.x, t.y, t.x + 0.6 * m.x, t.y + 1.2 * m.y);
        g.ScriviTesto(nome, t.x - m.x / 2, t.y + 0.1 * m.y);
    }
    g.StilePenna(suite::PenStyle::DashDot);
    g.Linea(t.x, t.y, b.x, b.y);
    g.StilePenna(suite::PenStyle::Solid);
}

void Disegno::AssiAppoggi() {
    FontDisegno font = FontImpostazioni(imp, FontInput::AssiAppoggi);
    if (c.Istante < 5) font.Dimensione -= 1;
    // The font must be set before AsseAppoggio runs, which sizes the name box from the measured
    // text.
    ImpostaFont(g, font);
    Penna(g, suite::Nero, Trasparente);
    if (c.Istante >= 5) {
        for (int a = 1; a <= std::clamp(p.NAppoggi, 0, MaxAppoggi); ++a) AsseAppoggio(p.XAppoggio[a], p.NomeAppoggio[a]);
        return;
    }
    const std::string appoggio = suite::TestoNumerato("0143Appoggio"),
                      rompitratta = suite::TestoNumerato("0994Rompitratta");
    for (int i = 1; i <= std::clamp(p.NPref, 0, MaxPref); ++i) {
        const std::vector<double> x = AppoggiFase1(i);
        // The first and last abscissae take the support name, those between them the other one; a
        // single abscissa counts as an end.
        for (std::size_t k = 0; k < x.size(); ++k)
            AsseAppoggio(x[k], k == 0 || k + 1 == x.size() ? appoggio : rompitratta);
    }
}

void Disegno::Quote() {
    const ListaQuoteUtente& quote = p.QuoteUtente[1];
    Penna(g, ColoreImpostazioni(imp, ColoreInput::Quotature), Trasparente);
    ImpostaFont(g, FontImpostazioni(imp, FontInput::Quotature));
    const double base = BaseQuoteVista(p);
    for (int k = 1; k <= std::clamp(quote.N, 0, MaxQuoteUtente); ++k) {
        const QuotaUtente& q = quote.Quote[k];
        const EstremoQuota &e1 = q.Ends[0], &e2 = q.Ends[1];
        // An unknown or out-of-range reference comes back as zeros, so its dimension line is drawn
        // from the origin, not skipped.
        const Point3 a = CoordinatePuntoQuota(p, e1.Kind, e1.Element, e1.SubElement, e1.Index, base);
        const Point3 e = CoordinatePuntoQuota(p, e2.Kind, e2.Element, e2.SubElement, e2.Index, base);
        suite::DisegnaQuota(g, ModoQuotaLongitudinale(q.Mode), 0, q.Text, a.X, a.Z, e.X, e.Z, q.Offset,
                            c.Stato.DimensioniSimboli[1][1], imp.OpzioniMiscellanea.DecimaliLunghezze);
    }
    // Leaves the font level for later texts, whatever angle the dimension texts were written at.
    g.InclinaFont(0);
}

/// The corners of a strand piece: A, C on the left of the direction, B, D on
/// the right, A and B at the start.
struct AngoliBanda {
    V2 A, B, C, D;
};
AngoliBanda Banda(V2 p1, V2 p2, double r) {
    const V2 t = p2 - p1;
    const double l = std::hypot(t.x, t.y);
    // The left normal scaled to r: from (0, 0) to (10, 0) with r = 0.5, A is (0, 0.5) and D is
    // (10, -0.5). A zero length falls back to an upright normal, which avoids dividing by 0.
    const V2 n = l > 0 ? V2{-t.y / l * r, t.x / l * r} : V2{0, r};
    return {p1 + n, p1 - n, p2 + n, p2 - n};
}

}  // namespace

std::vector<PezzoTrefolo> PezziTrefoloLivello(const ProgettoKOLV& p, int b, int i, double piano, int& gruppo) {
    gruppo = 0;
    std::vector<PezzoTrefolo> pezzi;
    if (b < 1 || b > MaxPref || i < 1 || i > MaxLivelliMaschera) return pezzi;
    const MascheraTrefoli& m = p.MascheraTrefoliPref[b];
    const int n = std::clamp(m.NForiLivello[i], 0, MaxForiLivello);
    std::vector<int> fori(static_cast<std::size_t>(n));
    for (int j = 1; j <= n; ++j) fori[static_cast<std::size_t>(j) - 1] = j;
    // XForo is the position across the beam, compared below with the plane's Y. Sorting makes the
    // first match the nearest occupied hole at or beyond the plane; the stable sort leaves equal
    // positions in hole order.
    std::stable_sort(fori.begin(), fori.end(), [&](int a, int e) { return m.XForo[i][a] < m.XForo[i][e]; });
    int occupante = 0;
    for (const int j : fori) {
        if (m.XForo[i][j] >= piano && p.LivelliTrefoli[b].Occupazione[i][j] != 0) {
            occupante = p.LivelliTrefoli[b].Occupazione[i][j];
            break;
        }
    }
    // The absolute value is the group; the sign tells whether the strand is bare over the whole
    // beam (positive) or sheathed near the ends (negative).
    gruppo = std::abs(occupante);
    // Deviated groups are turned away because Trefoli draws them from their own points.
    if (gruppo < 1 || gruppo > MaxGruppiTrefoli || !p.GruppoTrefoli[b][gruppo].Straight) {
        gruppo = 0;
        return pezzi;
    }
    const double l = p.LunghezzaPref[b];
    if (occupante > 0) return {{0, l, false}};
    const LivelloGruppoTrefoli& liv = p.LivelliTrefoli[b].Gruppi[gruppo][i];
    const double a1 = liv.LeftSheathDistance, b1 = liv.SheathLength;
    const bool simmetriche = p.GuaineSimmetriche[b];
    const double a2 = simmetriche ? a1 : liv.RightSheathDistance, b2 = simmetriche ? b1 : liv.RightSheathLength;
    // With l = 20, a1 = 1, b1 = 3 and symmetric sheaths: bare 0..1, sheath 1..4, bare 4..16,
    // sheath 16..19, bare 19..20. A piece of zero length may come out; both drawing functions
    // ignore it.
    return {{0, a1, false},
            {a1, a1 + b1, true},
            {a1 + b1, l - a2 - b2, false},
            {l - a2 - b2, l - a2, true},
            {l - a2, l, false}};
}

void DisegnaTrefolo(suite::GrafA& g, const TipoTrefolo& sagoma, double area, bool rapido, double x1, double z1,
                    double x2, double z2) {
    if (x1 == x2) return;
    // Radius of the circle with the given area; a negative area counts as 0.
    const double r = std::sqrt(std::max(area, 0.0) / Pi);
    const V2 p1{x1, z1}, p2{x2, z2};
    const AngoliBanda q = Banda(p1, p2, r);
    const PointD pa = g.MondoAPixel(q.A.x, q.A.y), pb = g.MondoAPixel(q.B.x, q.B.y);
    // The width on screen sets the detail: up to 2 pixels a plain line, 3 a dark band with its
    // outline, from 4 on also the lit half and the lay lines.
    const auto w = suite::Arrotonda(std::hypot(pa.x - pb.x, pa.y - pb.y));
    if (w > 2) {
        const suite::Colore scuro = suite::GrafA::ScurisciColore(Argento);
        Penna(g, scuro, scuro);
        // A, C, D, B goes round the band; A, B, C, D would make the polygon cross itself.
        PoligonoMondo(g, {q.A, q.C, q.D, q.B});
    }
    if (w > 3) {
        // The lit upper half of the strand.
        Penna(g, Argento, Argento);
        PoligonoMondo(g, {q.A, q.C, p2, p1});
        const double passo = sagoma.PerimetroTrefolo, corsa = sagoma.PerimetroTrefolo3;
        if (passo != 0 && corsa != 0 && !rapido) {
            Penna(g, suite::Nero, Trasparente);
            const double alto = z1 + r, basso = z1 - r;
            // A lay line runs down from (s, alto) to (s + corsa, basso).
            const auto linea = [&](double s) {
                double xa = s, za = alto, xb = s + corsa, zb = basso;
                // The height at the cut is interpolated along the line. With x1 = 10, s = 8, corsa
                // = 4, alto = 1 and basso = -1, the line starts at (10, 0).
                if (xa < x1) xa = x1, za = alto - (x1 - s) / corsa * (alto - basso);
                if (xb > x2) xb = x2, zb = alto - (x2 - s) / corsa * (alto - basso);
                LineaMondo(g, {xa, za}, {xb, zb});
            };
            // Three runs cover lines cut at the start, whole lines and lines cut at the end. With
            // a length of 20, passo = 2 and corsa = 8, k goes from -3 to -1, from 0 to 6 and from
            // 7 to 10. The last whole line starts at 12 and ends at 20.
            const long intere = static_cast<long>((x2 - x1 - corsa) / passo);
            for (long k = -static_cast<long>(suite::Arrotonda((corsa - passo) / passo)); k <= -1; ++k)
                linea(x1 + k * passo);
            for (long k = 0; k <= intere; ++k) linea(x1 + k * passo);
            for (long k = intere + 1; k <= static_cast<long>((x2 - x1) / passo); ++k) linea(x1 + k * passo);
        }
    }
    // The outline comes last, so the fills do not cover it.
    Penna(g, suite::Nero, Trasparente);
    if (w <= 2)
        LineaMondo(g, p1, p2);
    else
        PoligonoMondo(g, {q.A, q.C, q.D, q.B});
}

void DisegnaGuainaTrefolo(suite::GrafA& g, double area, double z, double x1, double x2) {
    if (x1 == x2) return;
    // The sheath is 35% wider than the strand and painted in two tones, the upper half lighter.
    const double r = std::sqrt(std::max(area, 0.0) / Pi) * 1.35;
    const auto rettangolo = [&](double za, double zb, suite::Colore colore) {
        Penna(g, colore, colore);
        const PointD p = g.MondoAPixel(x1, za), q = g.MondoAPixel(x2, zb);
        g.Rettangolo(p.x + 1, p.y, q.x + 1, q.y);
    };
    rettangolo(z - r, z, Schiarisci(Argento));
    rettangolo(z, z + r, Schiarisci(Argento, 2));
}

// Side of the square plate that spreads the force n a sigma at a pressure of 0.35 rck. With n = 4,
// a = 150, sigma = 1300 and rck = 40, 780000 / 14 gives an area of about 55714 and a side of about
// 236.
double DimensioneAncoraggio(int n, double a, double sigma, double rck, double f, double l) {
    // A zero strength takes a default scaled by the unit factors. A strength that is still not
    // positive gives size 0, and DisegnaCavo then falls back to 1.5 duct diameters.
    if (rck == 0) rck = 3000 * f / (l * l);
    if (!(rck > 0)) return 0;
    return std::sqrt(std::max(n * a * sigma, 0.0) / (0.35 * rck));
}

// Counts pieces of about 6 l: dx = 50 with l = 1 gives 8. A stretch up to 3 l long, or running
// backwards, gives 0 or less, and DisegnaCavo skips it.
int PezziCavo(double dx, double l) { return static_cast<int>(std::nearbyint(dx / (6 * l))); }

void DisegnaNumeroPunto(suite::GrafA& g, int k, suite::Colore colore, double x, double z) {
    Penna(g, suite::Nero, Schiarisci(colore, 3));
    const std::string testo = std::to_string(k);
    const PointD m = g.MisuraTesto(testo), c = g.MondoAPixel(x, z);
    // The radius is a little over half the text's diagonal, so its corners stay inside: a text of
    // 6 by 8 pixels gives 5.5.
    g.Cerchio(c.x, c.y, 0.55 * std::hypot(m.x, m.y));
    g.ColorePennello(Trasparente);
    g.ScriviTesto(testo, c.x - m.x / 2, c.y - m.y / 2);
}

void DisegnaCavo(suite::GrafA& g, const TracciatoVista& t, double piano, double l, ContornoCavo& contorno) {
    const int n = t.N;
    if (n < 1) return;
    // The outline runs round the tendon: upper edge 0..n-1, end plate n..n+3, lower edge backwards
    // n+4..2n+3, start plate 2n+4..2n+7, then slot 0 again. With n = 3 these are 0..2, 3..6, 7..9,
    // 10..13 and 14, 15 slots in all.
    const auto dimensione = static_cast<std::size_t>(2 * n + 9);
    contorno.X.resize(dimensione, 0.0);
    contorno.Y.resize(dimensione, 0.0);
    const auto poni = [&](int i, V2 v) {
        contorno.X[static_cast<std::size_t>(i)] = v.x;
        contorno.Y[static_cast<std::size_t>(i)] = v.y;
    };
    std::vector<double> theta(static_cast<std::size_t>(n) + 1, 0.0);
    for (int j = 1; j < n; ++j) {
        const double dx = t.X[j + 1] - t.X[j];
        // theta[j] is the slope in elevation of the stretch from point j to j + 1; one without X
        // length counts as level.
        theta[j] = dx != 0 ? std::atan((t.Z[j + 1] - t.Z[j]) / dx) : 0;
    }
    // No stretch lies beyond the ends, so the neighbour's angle is repeated and the duct is cut
    // square there.
    if (n >= 2) theta[0] = theta[1], theta[n] = theta[n - 1];
    const double d = t.Diametro, raggio = d / 2;
    // The duct edges at a path point, mitred between the angles before and after.
    const auto spigoli = [&](V2 punto, double prima, double dopo, V2& alto, V2& basso) {
        // phi is the mean of the two angles turned by 90 degrees. Dividing by the cosine of half
        // the bend keeps the duct d wide on both sides: angles 0 and 0.2 give k = 1.005 times the
        // radius.
        const double phi = (prima + dopo + Pi) / 2, delta = (dopo - prima) / 2;
        const double k = raggio / std::cos(delta);
        const V2 v{k * std::cos(phi), k * std::sin(phi)};
        alto = punto + v, basso = punto - v;
    };
    const double tan15 = std::tan(Pi / 12), t15 = d * tan15;
    for (int j = 1; j < n; ++j) {
        double x1 = t.X[j] + t.OX, y1 = t.Y[j] + t.OY, z1 = t.Z[j] + t.OZ;
        double x2 = t.X[j + 1] + t.OX, y2 = t.Y[j + 1] + t.OY, z2 = t.Z[j + 1] + t.OZ;
        const double pianta = std::hypot(x2 - x1, y2 - y1);
        // Neither end is strictly across the plane from the other: the stretch is drawn whole, or
        // skipped if its start lies before the plane. A start exactly on the plane counts as
        // visible.
        if ((piano - y1) * (piano - y2) >= 0) {
            if (y1 < piano) continue;
        } else {
            // The end in front of the plane moves along the segment to it.
            const double s = (piano - y1) / (y2 - y1);
            const double xp = x1 + s * (x2 - x1), zp = z1 + s * (z2 - z1);
            if (y1 < piano)
                x1 = xp, z1 = zp, y1 = piano;
            else
                x2 = xp, z2 = zp, y2 = piano;
        }
        const int m = PezziCavo(x2 - x1, l);
        // Must come before the division by m; a skipped stretch shows neither marks nor the number
        // of its first point.
        if (m < 1) continue;
        const double passo = (x2 - x1) / m;
        V2 u1, l1, u2, l2;
        spigoli({x1, z1}, theta[j - 1], theta[j], u1, l1);
        spigoli({x2, z2}, theta[j], theta[j + 1], u2, l2);
        // Each drawn stretch stores its start in the outline, and the last one its end too. The
        // lower edge is numbered backwards so that the outline keeps one direction.
        poni(j - 1, u1);
        poni(2 * n + 4 - j, l1);
        if (j == n - 1) {
            poni(n - 1, u2);
            poni(n + 4, l2);
        }
        const PointD pu = g.MondoAPixel(u1.x, u1.y), pl = g.MondoAPixel(l1.x, l1.y);
        // Above 8 pixels on screen the duct gets two tones and shaped marks; below that, one fill
        // and single slanted lines.
        const bool spesso = std::hypot(pu.x - pl.x, pu.y - pl.y) > 8;
        const V2 c1{x1, z1}, c2{x2, z2};
        if (spesso) {
            Penna(g, Schiarisci(t.Colore, 2), Schiarisci(t.Colore, 2));
            PoligonoMondo(g, {u1, u2, c2, c1});
            Penna(g, t.Colore, t.Colore);
            PoligonoMondo(g, {c1, c2, l2, l1});
        } else {
            Penna(g, Grigio, Schiarisci(t.Colore));
            PoligonoMondo(g, {u1, u2, l2, l1});
        }
        // Strand marks along the stretch, turned by its angle.
        const double th = theta[j], ct = std::cos(th), st = std::sin(th);
        // pianta is the plan length before the cut at the plane, so the count may be too high; the
        // test inside the loop stops at x2. Its tolerance keeps a mark that falls on x2 but is
        // rounded just past it.
        const long stazioni = static_cast<long>(suite::Arrotonda(pianta / passo)) + 1;
        for (long k = 0; k < stazioni; ++k) {
            const double xs = x1 + k * passo;
            if (xs > x2 + 1e-9 * std::abs(x2)) break;
            const double zs = z1 + (xs - x1) * std::tan(th);
            // Takes offsets along and across the duct and turns them by the stretch's angle about
            // the station on the axis.
            const auto ruota = [&](double dx, double dz) { return V2{xs + dx * ct - dz * st, zs + dx * st + dz * ct}; };
            if (spesso) {
                Penna(g, suite::Nero, Trasparente);
                PoligonoMondo(g, {ruota(-t15 / 2, raggio), ruota(-t15 / 2 + passo, raggio),
                                  ruota(t15 / 2 + passo, -raggio), ruota(t15 / 2, -raggio)});
                // Half octagons of radius rho bulge out above and below the duct, with q placing
                // the 45-degree corners: passo = 10 gives rho = 1 and q about 0.71.
                const double rho = passo / 10, q = rho / std::sqrt(2.0);
                // cs is the middle of the slanted piece on its upper side, ci the middle on its
                // lower side.
                const double cs = -t15 / 2 + passo / 2, ci = cs + t15;
                Penna(g, suite::Nero, Argento);
                PoligonoMondo(g, {ruota(cs - rho, raggio), ruota(cs - q, raggio + q), ruota(cs, raggio + rho),
                                  ruota(cs + q, raggio + q), ruota(cs + rho, raggio), ruota(ci + rho, -raggio),
                                  ruota(ci + q, -raggio - q), ruota(ci, -raggio - rho), ruota(ci - q, -raggio - q),
                                  ruota(ci - rho, -raggio)});
            } else {
                Penna(g, Grigio, Trasparente);
                LineaMondo(g, ruota(0, raggio), ruota(t15, -raggio));
            }
        }
        // By now both stretches meeting at point j have been handled, so neither covers the
        // number. Points 1 and n get theirs after the anchor plates.
        if (t.Numeri && j >= 2) DisegnaNumeroPunto(g, j, t.Colore, t.X[j] + t.OX, t.Z[j] + t.OZ);
    }
    // Anchor plates across the path at its two ends, outside the tendon.
    const double lato = std::max(1.5 * d, t.Ancoraggio);
    const auto piastra = [&](int j, double th, double verso) {
        const V2 punto{t.X[j] + t.OX, t.Z[j] + t.OZ};
        const V2 dir{std::cos(th), std::sin(th)}, nor{-std::sin(th), std::cos(th)};
        // verso is -1 at the start and 1 at the end, so the plate's thickness, a quarter of its
        // side, lies beyond the path: a side of 0.2 gives 0.05.
        const V2 dietro = punto + (verso * lato / 4) * dir;
        return std::array<V2, 4>{punto + (lato / 2) * nor, dietro + (lato / 2) * nor, dietro - (lato / 2) * nor,
                                 punto - (lato / 2) * nor};
    };
    Penna(g, Grigio, Schiarisci(Grigio));
    if (t.Y[1] >= piano) {
        const auto a = piastra(1, theta[0], -1);  // upper front, upper back, lower back, lower front
        PoligonoMondo(g, {a[0], a[1], a[2], a[3]});
        // Stored in reverse, because the outline arrives along the lower edge and must leave by
        // the upper front corner towards slot 0.
        poni(2 * n + 4, a[3]);
        poni(2 * n + 5, a[2]);
        poni(2 * n + 6, a[1]);
        poni(2 * n + 7, a[0]);
        if (t.Numeri) DisegnaNumeroPunto(g, 1, t.Colore, t.X[1] + t.OX, t.Z[1] + t.OZ);
        // DisegnaNumeroPunto changed the pen and brush, so they are set again for the other plate.
        Penna(g, Grigio, Schiarisci(Grigio));
    }
    if (t.Y[n] >= piano) {
        const auto a = piastra(n, theta[n], 1);
        PoligonoMondo(g, {a[0], a[1], a[2], a[3]});
        // Here the corners keep their order: the outline comes in from the upper edge and goes on
        // to the lower edge at n + 4.
        for (int k = 0; k < 4; ++k) poni(n + k, a[static_cast<std::size_t>(k)]);
        if (t.Numeri) DisegnaNumeroPunto(g, n, t.Colore, t.X[n] + t.OX, t.Z[n] + t.OZ);
    }
    // Closes the outline; it comes last because slot 0 is written in the loop over the stretches.
    poni(2 * n + 8, {contorno.X[0], contorno.Y[0]});
}

// An end support takes 1.2% of its span, an inner one 1.2% of the two spans beside it. Supports at
// 0, 20 and 50 get 0.24, 0.60 and 0.36. x counts from 1 and must ascend for the widths to be
// positive.
double LarghezzaAppoggio(const std::vector<double>& x, int n, int a, double estensione) {
    // A single support has no neighbour to measure from: the model's length.
    if (n <= 1) return 0.012 * estensione;
    if (a <= 1) return 0.012 * (x[2] - x[1]);
    if (a >= n) return 0.012 * (x[a] - x[a - 1]);
    return 0.012 * (x[a + 1] - x[a - 1]);
}

void DisegnaVistaLongitudinale(suite::GrafB& grafico, ContestoVisteInput& contesto) {
    Disegno(grafico, contesto).Esegui();
}

}  // namespace kolv
