/*
 * Draws the ultimate limit state graphs from results already computed: a plane section of the
 * resistance domain with its load combinations, and the strain diagrams at rupture beside the
 * section. Both routines work in the same order: choose a combination, find the extents, reserve
 * pixel margins for texts, set the world window, then paint from the fills up to the labels. They
 * write the combination and the window used into the shared state, and the domain plot also
 * records the label frames. Combinations, vertices and bars count from 1, with 0 standing for no
 * combination. Non-finite coordinates are left out of extents and figures.
 */
#include "dorvan/output/GraficiSLU.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/engines/IngressiMotori.h"
#include "dorvan/output/AiutiSezione.h"
#include "dorvan/output/DisegnaArmatura.h"
#include "dorvan/core/LatiVisibili.h"
#include "foundation/GeneralProcQuote.h"
#include "dorvan/output/GrigliaAssi.h"
#include "foundation/FormatoNumero.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"

namespace dorvan {

namespace {


// Fonts among the twelve: "0135" grid, "0136" ULS labels, "0141" captions.
constexpr int FontGriglia = 4, FontEtichetteSLU = 5, FontDidascalie = 10;

std::string T(const char* letterale) { return suite::TestoNumerato(letterale); }

// Sets the world window (centre, sizes) on the drawing with independent scales.
void ImpostaFinestra(suite::GrafA& g, FinestraGrafico& f, double xmin, double xmax, double ymin, double ymax,
                     double larghezza, double altezza) {
    // Scales are pixels per world unit and the window's centre falls on the drawing's centre: x
    // from -10 to 30 on 400 pixels gives CX = 10 and ScalaX = 10. An empty range gives scale 0
    // instead of a division by zero.
    f.Larghezza = xmax - xmin;
    f.Altezza = ymax - ymin;
    f.CX = xmin + f.Larghezza / 2;
    f.CY = ymin + f.Altezza / 2;
    f.ScalaX = f.Larghezza > 0 ? larghezza / f.Larghezza : 0;
    f.ScalaY = f.Altezza > 0 ? altezza / f.Altezza * g.RapportoPixel : 0;
    g.ScalaX = f.ScalaX;
    g.ScalaY = f.ScalaY;
    g.ImpostaTrasformazione(f.CX, f.CY, larghezza / 2, altezza / 2);
}

/// The domain plot's title in pixels: its text from (X0, Y1) up to (X1, Y0),
/// ending 5 pixels from the right edge 3 from the top; the silver box with
/// its shadow reaches from Sinistra to the right edge and from the top to Basso.
struct RiquadroTitolo {
    double X0, X1, Y0, Y1, Sinistra, Basso;
};
RiquadroTitolo MisuraTitolo(suite::GrafA& g, const std::string& titolo, double larghezza) {
    // Also leaves the graph set to this font. The last step of the domain plot writes the title
    // with it, while the margin step has to set its own size again afterwards.
    g.NomeFont("Arial");
    g.DimensioneFont(12);
    g.StileFont(0);
    const suite::PointD m = g.MisuraTesto(titolo);
    const double x1 = larghezza - 5, x0 = x1 - m.x, y0 = 3, y1 = y0 + std::abs(m.y);
    // On a drawing 400 wide, a text 100 by 14 gives X0 = 295, X1 = 395, Y0 = 3, Y1 = 17, Sinistra
    // = 293 and Basso = 20.
    return {x0, x1, y0, y1, x0 - 2, y1 + 3};
}

}  // namespace

int CombinazioneCritica(const DatiVerifica& v, const RisultatiDORVAN& r) {
    const auto& c = r.DoziZOV.CoeffSicurezza;
    int critica = 0;
    double minimo = 0;
    for (int k = 1; k <= std::min(v.NCombSLU, MaxCombSLU); ++k) {
        const double* x = Voce(c, k);
        // Written as a negated comparison so that NaN is skipped together with the negative
        // coefficients.
        if (!x || !(*x >= 0)) continue;
        // The strict comparison keeps the first of equal minima: 1.8, -1, 1.2, 1.2 gives
        // combination 3. With no usable coefficient the result stays 0.
        if (critica == 0 || *x < minimo) {
            critica = k;
            minimo = *x;
        }
    }
    return critica;
}

suite::PointD SpostamentoEtichetta(int k, int n, double larghezzaMassima, double fattore) {
    if (n < 2) return {larghezzaMassima * fattore, 0};
    const double passo = 2 * std::numbers::pi / n;
    // Spreads n labels on a circle whose chord between neighbours is the widest label times the
    // factor. For n = 4, width 50 and factor 1, R is 50 / √2 = 35.4: label 1 moves by (35.4, 0)
    // and label 2 by (0, -35.4), which is upwards in pixels.
    const double R = larghezzaMassima * fattore / std::sqrt(2 * (1 - std::cos(passo)));
    return {R * std::cos((1 - k) * passo), R * std::sin((1 - k) * passo)};
}

suite::PointD FuoriDalPunto(suite::PointD posizione, suite::PointD punto, double larghezzaRiquadro,
                            double altezzaRiquadro, double larghezza, double altezza) {
    // The circle of the point and a little air round it.
    constexpr double margine = 3 + 3;
    const double mezzaL = larghezzaRiquadro / 2, mezzaA = altezzaRiquadro / 2;
    // The position is the box's centre, and the box covers the point only if it overlaps the
    // margin in both directions. A 40 by 20 box at (110, 55) covers a point at (100, 50), as 10 <
    // 26 and 5 < 16; in a 400 by 300 drawing it moves to (126, 66).
    const bool copre = std::abs(posizione.x - punto.x) < mezzaL + margine &&
                       std::abs(posizione.y - punto.y) < mezzaA + margine;
    if (!copre) return posizione;
    // Beside the point, on the side of the drawing's centre: a point at an
    // edge keeps its box inside the drawing.
    const double versoX = punto.x <= larghezza / 2 ? 1 : -1, versoY = punto.y <= altezza / 2 ? 1 : -1;
    suite::PointD p{punto.x + versoX * (mezzaL + margine), punto.y + versoY * (mezzaA + margine)};
    // Clamping keeps the whole box inside, and is tried only where the box fits: otherwise the
    // lower bound would exceed the upper one, which std::clamp does not allow.
    if (larghezza >= larghezzaRiquadro) p.x = std::clamp(p.x, mezzaL, larghezza - mezzaL);
    if (altezza >= altezzaRiquadro) p.y = std::clamp(p.y, mezzaA, altezza - mezzaA);
    return p;
}

void DisegnaSezioneDominio(suite::GrafA& g, const DatiVerifica& v, const PreferenzeDORVAN& p,
                           const RisultatiDORVAN& r, double larghezza, double altezza, StatoGraficoSLU& stato,
                           DisegnoSezione& disegno) {
    const RisultatiLIMD& l = r.LIMD;
    const int nComb = std::clamp(v.NCombSLU, 0, MaxCombSLU);
    const int grafico = std::clamp(v.OpzioniVista.GraficoOutput, 1, 6);
    // Clears the frames of the previous drawing. Entry 0 is unused, and a combination that gets no
    // label keeps an empty frame.
    disegno.ContorniEtichetteSLU.assign(static_cast<std::size_t>(nComb) + 1, {});

    // 1, 2. The combination shown and its entry.
    const int critica = CombinazioneCritica(v, r);
    const int scelta = v.OpzioniVista.CombinazioneSLUScelta;
    // A choice out of range falls back to the critical combination, which can itself be 0.
    const int c = scelta >= 1 && scelta <= nComb ? scelta : critica;
    stato.CombinazioneMostrata = c;
    // Each combination owns six consecutive entries, one per graph: combination 3 with graph 2 is
    // entry 13. The lower bound covers combination 0, whose index would be negative.
    long long voce = std::max(0LL, static_cast<long long>(c - 1) * 6 + grafico - 1);
    const std::int32_t* conta = Voce(l.NPuntiTracciati, voce);
    // A negative count means that the outline is stored under another entry, -count - 1: a count
    // of -2 leads to entry 1. The reference is followed once.
    if (conta && *conta < 0) {
        voce = -static_cast<long long>(*conta) - 1;
        conta = Voce(l.NPuntiTracciati, voce);
    }
    const std::vector<PuntoTracciato>* contorno = conta && *conta > 0 ? Voce(l.PuntiTracciati, voce) : nullptr;

    g.ColorePennello(Trasparente);
    // 3. A plane that does not cut the domain.
    if (!contorno || contorno->empty()) {
        ImpostaFont(g, p.Font[FontDidascalie]);
        const std::string testo = T("0456Il piano non interseca il dominio");
        const suite::PointD m = g.MisuraTesto(testo);
        g.ScriviTesto(testo, (larghezza - m.x) / 2, altezza / 2 - m.y / 2);
        // The combination shown is already recorded here, while the window in the state keeps its
        // earlier values.
        return;
    }

    // 4. Axes and title.
    const auto& imp = suite::Impostazioni();
    const std::string F = imp.NomiUnita[suite::Forza], L = imp.NomiUnita[suite::Lunghezza];
    const std::string uM = "[" + F + "*" + L + "]", uF = "[" + F + "]";
    const int dF = p.DecimaliForze;
    // Null when no combination is available; the titles then show 0 for the constant action.
    const Combinazione* comb = c >= 1 ? &v.CombSLU[c] : nullptr;
    auto azione = [&](double x) { return comb ? suite::FormatoNumero(x, 10, dF) : std::string("0"); };
    AsseGrafico ascisse, ordinate;
    std::string titolo;
    // Graphs 1 to 3 hold one action constant and print its value in the title; the others are
    // planes through an axis. Both ranges start from zero, so the origin stays inside the plot
    // whatever the outline.
    switch (grafico) {
        case 1:
            ascisse = {0, 0, Viola, "Mx  ", uM};
            ordinate = {0, 0, Nero, "My  ", uM};
            titolo = "N costante= " + azione(comb ? comb->N : 0) + "  [" + F + "]";
            break;
        case 2:
            ascisse = {0, 0, Nero, "My  ", uM};
            ordinate = {0, 0, Marrone, "N  ", uF};
            titolo = "Mx costante= " + azione(comb ? comb->Mx : 0) + "  [" + F + "*" + L + "]";
            break;
        case 3:
            ascisse = {0, 0, Viola, "Mx  ", uM};
            ordinate = {0, 0, Marrone, "N  ", uF};
            titolo = "My costante= " + azione(comb ? comb->My : 0) + "  [" + F + "*" + L + "]";
            break;
        case 4:
            ascisse = {0, 0, Viola, "M  ", uM};
            ordinate = {0, 0, Marrone, "N ", uF};
            titolo = "Piano per asse N";
            break;
        case 5:
            ascisse = {0, 0, Viola, "Mx  ", uM};
            ordinate = {0, 0, Marrone, "N, My", ""};
            titolo = "Piano per asse Mx";
            break;
        default:
            ascisse = {0, 0, Marrone, "N, Mx", ""};
            ordinate = {0, 0, Nero, "My  ", uM};
            titolo = "Piano per asse My";
            break;
    }

    // 6. Extents from 0, the outline and the combinations of this graph.
    auto estendi = [&](double x, double y) {
        if (!Finito(x, y)) return;
        ascisse.Max = std::max(ascisse.Max, x);
        ascisse.Min = std::min(ascisse.Min, x);
        ordinate.Max = std::max(ordinate.Max, y);
        ordinate.Min = std::min(ordinate.Min, y);
    };
    for (const PuntoTracciato& q : *contorno) estendi(q.U, q.V);
    for (int k = 1; k <= nComb; ++k)
        if (const DatoTracciato* d = Voce(l.DatiTracciati, static_cast<long long>(k - 1) * 6 + grafico - 1))
            estendi(d->U, d->V);
    // Keeps the raw extents, because the grid call below changes the ranges it is given. The
    // second grid call starts again from these copies and so does not round values that are
    // already rounded.
    const AsseGrafico datiX = ascisse, datiY = ordinate;

    // 7. Rounded to the grid.
    StileGrigliaAssi stile;
    stile.Divisioni = std::max(p.ParametroLineeRiferimento, 0);
    stile.ColoreGriglia = p.Colori[ColoreGriglia];
    // This pass has zero scales and serves to settle the ranges: the value texts and margins below
    // are measured on what it leaves in the two axes.
    DisegnaGrigliaAssi(g, stile, dF, ordinate, ascisse, 0, 0);

    // 8. Margins from the measured texts.
    auto larghezzaValore = [&](double x) { return g.MisuraTesto(FormatoValoreAsse(g, x, dF)); };
    const suite::PointD yMax = larghezzaValore(ordinate.Max), yMin = larghezzaValore(ordinate.Min);
    const suite::PointD xMax = larghezzaValore(ascisse.Max), xMin = larghezzaValore(ascisse.Min);
    const double sinistra = std::max(yMax.x, yMin.x) + 3;
    // The axis names are measured in bold, then the plain style returns for the units.
    g.StileFont(suite::FontBold);
    const suite::PointD nomeX = g.MisuraTesto(ascisse.Nome);
    const suite::PointD nomeY = g.MisuraTesto(ordinate.Nome);
    g.StileFont(0);
    // Right of the plot the abscissa axis goes on into its arrow, 1/80 of the
    // plot's width, with its name and its unit under it 2 pixels beyond the
    // tip: the margin holds them (the name, its unit beside it, did not hold
    // a name without a unit).
    const double unitaX = g.MisuraTesto(ascisse.Unita).x;
    const double testoX = std::max(nomeX.x, unitaX) + 2 + 1;
    // The arrow's length depends on the plot width, which depends on this margin, so the equation
    // destra = (larghezza - sinistra - destra) / 80 + testoX is solved for destra. With 500, 40
    // and 23 it gives 28.4: a 431.6 plot, a 5.4 arrow and 23 for the text.
    const double destra = std::max(nomeX.x + 4 + unitaX, (0.0125 * (larghezza - sinistra) + testoX) / 1.0125);
    // Reserves the length of the longer abscissa value, not its height, plus half a text height: a
    // text 40 by 12 needs 47 pixels.
    const double basso = std::max(xMax.x, xMin.x) + std::max(std::abs(xMax.y), std::abs(xMin.y)) / 2 + 1;
    // Above the plot the ordinate axis goes on into its arrow, and over the
    // tip stand its unit and, over that, its name: the margin holds them all
    // (one and a half name heights alone left the name outside the drawing).
    const double utileX = larghezza - sinistra - destra;
    const double freccia = std::abs(utileX) * 0.1 / 8;
    const suite::PointD unitaY = g.MisuraTesto(ordinate.Unita);
    double alto = freccia + 2 + std::abs(unitaY.y) + std::abs(nomeY.y) + 1;
    const double rangoX = ascisse.Max - ascisse.Min, rangoY = ordinate.Max - ordinate.Min;
    // World units per pixel inside the margins, the inverse of a scale; zero when no width is
    // left.
    const double ux = utileX != 0 ? rangoX / utileX : 0;
    // The title's box, drawn last over everything, would hide them where the
    // axis runs under it: they go below the box.
    const RiquadroTitolo riquadro = MisuraTitolo(g, titolo, larghezza);
    // MisuraTitolo has changed the font, so the size is set again. The names and units had to be
    // measured before that call.
    g.DimensioneFont(8);
    if (ux != 0) {
        // Pixel position of world x = 0: with Min = -10, 0.1 units per pixel and a left margin of
        // 40 it is 140. If the texts beside the axis reach the title box, the top margin grows by
        // the height of the box; the horizontal layout does not depend on it.
        const double xAsse = sinistra - ascisse.Min / ux;
        if (xAsse + 2 + std::max(nomeY.x, unitaY.x) >= riquadro.Sinistra) alto += riquadro.Basso;
    }
    const double utileY = altezza - basso - alto;
    const double uy = utileY != 0 ? rangoY / utileY : 0;
    // Widens the ranges by the margins turned into world units. A range from 0 to 100 on 400
    // useful pixels has ux = 0.25, so margins of 40 and 60 give a window from -10 to 115, exactly
    // 500 pixels.
    ImpostaFinestra(g, stato.Finestra, ascisse.Min - ux * sinistra, ascisse.Max + ux * destra,
                    ordinate.Min - uy * basso, ordinate.Max + uy * alto, larghezza, altezza);

    // 9. The outline filled, grid and axes over it, the coloured segments.
    std::vector<double> px, py;
    for (const PuntoTracciato& q : *contorno) {
        if (!Finito(q.U, q.V)) continue;
        const suite::PointD m = g.MondoAPixel(q.U, q.V);
        px.push_back(m.x);
        py.push_back(m.y);
    }
    // No pen for the fill, as the border is stroked later in colour. Filling before the grid keeps
    // the grid lines visible over the area.
    g.StilePenna(suite::PenStyle::Clear);
    g.ColorePennello(suite::GrafA::SchiarisciColore(suite::GrafA::SchiarisciColore(stile.ColoreGriglia)));
    if (px.size() >= 2) g.Poligono(px, py);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePennello(Trasparente);
    AsseGrafico gx = datiX, gy = datiY;
    DisegnaGrigliaAssi(g, stile, dF, gy, gx, stato.Finestra.ScalaX, stato.Finestra.ScalaY);
    suite::Colore precedente = Nero;
    for (std::size_t i = 0; i + 1 < contorno->size(); ++i) {
        const PuntoTracciato& a = (*contorno)[i];
        const PuntoTracciato& b = (*contorno)[i + 1];
        if (!Finito(a.U, a.V) || !Finito(b.U, b.V)) continue;
        // The upper half of the code classes the point. A 2 at either end makes the segment red,
        // otherwise a 1 makes it blue, and with neither the previous colour goes on.
        const auto ca = a.Codice >> 32, cb = b.Codice >> 32;
        suite::Colore colore = precedente;
        if (ca == 2 || cb == 2) colore = Rosso;
        else if (ca == 1 || cb == 1) colore = Blu;
        const suite::PointD pa = g.MondoAPixel(a.U, a.V), pb = g.MondoAPixel(b.U, b.V);
        g.StilePenna(suite::PenStyle::Solid);
        g.ColorePenna(colore);
        g.Linea(pa.x, pa.y, pb.x, pb.y);
        // Marks the point where the colour changes. Classes 1, 1, 2, 1, 1 give blue, red, red,
        // blue segments and circles on the second and fourth points; the first segment has no
        // predecessor to differ from.
        if (i > 0 && colore != precedente) {
            g.ColorePenna(Oliva);
            g.Cerchio(pa.x, pa.y, g.DaPixelSchermo(3));
        }
        precedente = colore;
    }

    // 10, 11, 12. The combinations on this plane, their points and labels.
    const bool tutte = v.OpzioniVista.EtichetteTutteSLU;
    const FontDORVAN& fontEtichette = p.Font[FontEtichetteSLU];
    const double fattore = v.OpzioniGraficiFile.Reale1;
    const suite::PointD origine = g.MondoAPixel(0, 0);
    for (int k = 1; k <= nComb; ++k) {
        const long long e = static_cast<long long>(k - 1) * 6 + grafico - 1;
        const std::int32_t* n = Voce(l.NPuntiTracciati, e);
        const DatoTracciato* d = Voce(l.DatiTracciati, e);
        if (!n || !d) continue;
        // Keeps the combinations whose outline is the one shown, either because the entry is their
        // own or because their negative count refers to it. Points belonging to a different plane
        // would be misplaced on this plot.
        if (!(e == voce || (*n < 0 && -static_cast<long long>(*n) - 1 == voce))) continue;
        if (!Finito(d->U, d->V)) continue;
        const suite::PointD q = g.MondoAPixel(d->U, d->V);
        g.StilePenna(suite::PenStyle::Solid);
        g.ColorePenna(Verde);
        if (tutte) g.Linea(origine.x, origine.y, q.x, q.y);
        g.ColorePennello(suite::GrafA::SchiarisciColore(Verde));
        g.Cerchio(q.x, q.y, g.DaPixelSchermo(3));
        g.ColorePennello(Trasparente);
        // The point is drawn before this test, so combinations on the plane show a mark even when
        // only the chosen one is labelled.
        if (!tutte && k != c) continue;

        const Etichetta& et = v.EtichetteCombinazioni.SLU[static_cast<std::size_t>(grafico)][k];
        std::vector<std::string> righe;
        if (et.Flag[0]) righe.push_back(v.CombSLU[k].Nome);
        // A coefficient of exactly -1 is shown as a dash.
        if (et.Flag[1])
            righe.push_back("cs= " + (d->Coefficiente == -1 ? std::string("-") : suite::FormatoFisso(d->Coefficiente, 7, 3)));
        auto valore = [&](const char* nome, double x) { return std::string(nome) + suite::FormatoNumero(x, 10, dF); };
        std::vector<std::string> valori;
        // Lists the actions that vary on the plane; the one held constant is already in the title.
        switch (grafico) {
            case 1: valori = {valore("Mx= ", d->Mx), valore("My= ", d->My)}; break;
            case 2: valori = {valore("N= ", d->N), valore("My= ", d->My)}; break;
            case 3: valori = {valore("N= ", d->N), valore("Mx= ", d->Mx)}; break;
            default: valori = {valore("N= ", d->N), valore("Mx= ", d->Mx), valore("My= ", d->My)}; break;
        }
        // The flags follow the position in the list, not the quantity: Flag[2] governs Mx in graph
        // 1 but N in graph 2.
        for (std::size_t j = 0; j < valori.size(); ++j)
            if (et.Flag[2 + j]) righe.push_back(valori[j]);
        if (righe.empty()) continue;
        ImpostaFont(g, fontEtichette);
        // The label's own shift is in world units and so is applied before the conversion; the fan
        // displacement below is in pixels and is added after it.
        suite::PointD posizione = g.MondoAPixel(d->U + et.DX, d->V + et.DY);
        double massima = 0, alta = 0;
        for (const std::string& t : righe) {
            const suite::PointD m = g.MisuraTesto(t);
            massima = std::max(massima, m.x);
            alta += std::abs(m.y);
        }
        if (tutte) {
            const suite::PointD s = SpostamentoEtichetta(k, nComb, massima, fattore);
            posizione.x = std::clamp(posizione.x + s.x, 0.0, std::max(larghezza, 0.0));
            posizione.y = std::clamp(posizione.y + s.y, 0.0, std::max(altezza, 0.0));
        }
        // Comes after the fan shift and its clamping, since either of them can bring the box over
        // its point.
        posizione = FuoriDalPunto(posizione, q, massima, alta, larghezza, altezza);
        g.ColorePenna(static_cast<suite::Colore>(fontEtichette.Colore));
        // The background brush makes the box opaque, hiding the lines already drawn under the
        // label.
        g.ColorePennello(p.Colori[ColoreSfondo]);
        const std::vector<suite::PointD> cornice = DisegnaEtichettaRiquadro(g, righe, posizione, q, 0);
        g.ColorePennello(Trasparente);
        std::vector<suite::PointD> contorno;
        // The frame is kept in world coordinates, so the transformation must still be the one the
        // label was drawn with.
        for (const suite::PointD& m : cornice) contorno.push_back(g.PixelAMondo(m.x, m.y));
        disegno.ContorniEtichetteSLU[static_cast<std::size_t>(k)] = Contorno(contorno);
    }

    // 5. The title on its silver box, over everything.
    const RiquadroTitolo t = MisuraTitolo(g, titolo, larghezza);
    g.ColoreFont(Nero);
    const double x0 = t.X0, x1 = t.X1, y0 = t.Y0, y1 = t.Y1;
    g.StilePenna(suite::PenStyle::Clear);
    g.ColorePennello(Argento);
    g.Rettangolo(x0 - 2, y0 - 1, x1 + 3, y1 + 1);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(Nero);
    // The shadow runs one pixel outside the box, below it and on its right. The box spans x0 - 2
    // to x1 + 3, so the vertical stroke stands at x1 + 4.
    g.Linea(x0 - 1, y1 + 2, x1 + 4, y1 + 2);
    g.Linea(x1 + 4, y0, x1 + 4, y1 + 2);
    g.ColorePennello(Trasparente);
    g.ScriviTesto(titolo, x0, y1);
}

void DisegnaSezioneCompressa(suite::GrafA& g, const DatiVerifica& v, const PreferenzeDORVAN& p, double asse, int segno,
                             std::vector<ContornoEtichetta>& contorniA,
                             std::vector<ContornoEtichetta>& contorniB) {
    // Both casts are handled as one joined outline, counted from 1; the lists of points built from
    // it below count from 0.
    const PoligonoUnito u = UnisciPoligoniSezione(v);
    const std::vector<bool> lati = MarcaLatiVisibili(u.N, u.X.data(), u.Y.data());
    auto pixel = [&](const std::vector<suite::PointD>& punti) {
        std::vector<double> x, y;
        for (const suite::PointD& q : punti) {
            const suite::PointD m = g.MondoAPixel(q.x, q.y);
            x.push_back(m.x);
            y.push_back(m.y);
        }
        if (x.size() >= 2) g.Poligono(x, y);
    };
    std::vector<suite::PointD> tutto, compresso;
    for (int i = 1; i <= u.N; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        if (!Finito(u.X[ii], u.Y[ii])) continue;
        tutto.push_back({u.X[ii], u.Y[ii]});
    }
    // The compressed part: the points beyond the axis and the crossings of
    // the edges with it.
    if (std::isfinite(asse))
        for (std::size_t i = 0; i < tutto.size(); ++i) {
            const suite::PointD a = tutto[i], b = tutto[(i + 1) % tutto.size()];
            // Distances from the axis, positive on the compressed side: segno = 1 takes the part
            // above it, -1 the part below. On a square from 0 to 10 with the axis at 6 and segno =
            // 1, the edges cross at (10, 6) and (0, 6), and the compressed part is the strip from
            // 6 to 10.
            const double da = (a.y - asse) * segno, db = (b.y - asse) * segno;
            if (da > 0) compresso.push_back(a);
            if ((da > 0 && db < 0) || (da < 0 && db > 0))
                compresso.push_back({a.x + (b.x - a.x) * (asse - a.y) / (b.y - a.y), asse});
        }
    // The whole section is filled first and the compressed part painted over it, both without a
    // pen. The border follows as separate edges, so that hidden ones can be left out.
    g.StilePenna(suite::PenStyle::Clear);
    g.ColorePennello(p.Colori[ColoreRiempimentoSez1]);
    pixel(tutto);
    g.ColorePennello(p.Colori[ColoreReagenteSez1]);
    pixel(compresso);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePennello(Trasparente);
    g.ColorePenna(p.Colori[ColoreBordoSez1]);
    for (int i = 1; i <= u.N; ++i) {
        if (!lati[static_cast<std::size_t>(i)]) continue;
        // The last vertex joins the first to close the outline.
        const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(i == u.N ? 1 : i + 1);
        if (!Finito(u.X[a], u.Y[a]) || !Finito(u.X[b], u.Y[b])) continue;
        const suite::PointD pa = g.MondoAPixel(u.X[a], u.Y[a]), pb = g.MondoAPixel(u.X[b], u.Y[b]);
        g.Linea(pa.x, pa.y, pb.x, pb.y);
    }
    ImpostaFont(g, p.Font[2]);  // "0133" bar labels
    const bool etichette = v.OpzioniVista.NumeriArmatureOutput;
    const int nA = std::clamp(v.NArmatureA, 0, MaxArmature);
    const int nB = v.AbilitaArmatureB ? std::clamp(v.NArmatureB, 0, MaxArmature) : 0;
    // Only grows the lists, so that index i is valid for each bar drawn; frames beyond the bars of
    // this call stay as the caller left them.
    contorniA.resize(std::max(contorniA.size(), static_cast<std::size_t>(nA) + 1));
    contorniB.resize(std::max(contorniB.size(), static_cast<std::size_t>(nB) + 1));
    for (int i = 1; i <= nA; ++i)
        DisegnaArmatura(g, v, i, 1, p.Colori[ColoreArmatureA], p.Colori[ColoreArmatureA], v.EtichetteArmatureA[i],
                        etichette, p.DecimaliLunghezze, contorniA[static_cast<std::size_t>(i)]);
    for (int i = 1; i <= nB; ++i)
        DisegnaArmatura(g, v, i, 3, p.Colori[ColoreArmatureB], p.Colori[ColoreArmatureB], v.EtichetteArmatureB[i],
                        etichette, p.DecimaliLunghezze, contorniB[static_cast<std::size_t>(i)]);
}

void DisegnaDiagrammiRottura(suite::GrafA& g, const DatiVerifica& v, const PreferenzeDORVAN& p,
                             const RisultatiDORVAN& r, double larghezza, double altezza, StatoGraficoSLU& stato) {
    const RisultatiDoziZOV& z = r.DoziZOV;
    // Here a choice of 0 is not replaced by the critical combination: with no combination, N is
    // shown as 0 in the titles.
    const int c = std::clamp(v.OpzioniVista.CombinazioneSLUScelta, 0, std::clamp(v.NCombSLU, 0, MaxCombSLU));
    stato.CombinazioneMostrata = c;

    // 1. Extents of the section and bars; the bars' ultimate strains.
    double xmin = 1e30, xmax = -1e30, ymin = 1e30, ymax = -1e30;
    auto estendi = [&](double x, double y) {
        if (!Finito(x, y)) return;
        xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    };
    for (int i = 1; i <= std::clamp(v.NVerticiSez1, 0, MaxVertici); ++i)
        estendi(v.XVerticiSez1[static_cast<std::size_t>(i)], v.YVerticiSez1[static_cast<std::size_t>(i)]);
    if (v.AbilitaSezione2)
        for (int i = 1; i <= std::clamp(v.NVerticiSez2, 0, MaxVertici); ++i)
            estendi(v.XVerticiSez2[static_cast<std::size_t>(i)], v.YVerticiSez2[static_cast<std::size_t>(i)]);
    // The lowest bar fixes the effective depth for positive bending and the highest for negative,
    // each with its own material's ultimate strain. 0.01 stands in when there are no bars, and at
    // equal heights the first bar met is kept.
    double yBassa = 1e30, yAlta = -1e30, euBassa = 0.01, euAlta = 0.01;
    bool barre = false;
    auto barra = [&](const Armatura& a, const MaterialeArmature& m) {
        if (!Finito(a.X, a.Y)) return;
        estendi(a.X, a.Y);
        barre = true;
        if (a.Y < yBassa) yBassa = a.Y, euBassa = m.EpsMax;
        if (a.Y > yAlta) yAlta = a.Y, euAlta = m.EpsMax;
    };
    for (int i = 1; i <= std::clamp(v.NArmatureA, 0, MaxArmature); ++i) barra(v.ArmatureA[i], v.MaterialeArmatureA);
    if (v.AbilitaArmatureB)
        for (int i = 1; i <= std::clamp(v.NArmatureB, 0, MaxArmature); ++i) barra(v.ArmatureB[i], v.MaterialeArmatureB);
    // The limits are still crossed when no finite vertex or bar was found.
    if (xmin > xmax) return;  // nothing to draw

    // 2, 3. Layout and the strain scale.
    const double hSez = ymax - ymin, bSez = xmax - xmin;
    const double x0 = xmax + 0.1 * bSez, larghezzaDiagramma = 1.5 * hSez;
    const double dPos = barre ? ymax - yBassa : hSez, dNeg = barre ? yAlta - ymin : hSez;
    // Extends the straight line from -0.0035 at the compressed edge through the ultimate strain at
    // the bar down to the far edge. With height 50, bar depth 45 and strain 0.01: 50 x 0.0135 / 45
    // - 0.0035 = 0.0115.
    const double ePos = dPos > 0 ? std::max(0.0, hSez) * (euBassa + 0.0035) / dPos - 0.0035 : 0;
    const double eNeg = dNeg > 0 ? std::max(0.0, hSez) * (euAlta + 0.0035) / dNeg - 0.0035 : 0;
    const int scelta = v.OpzioniVista.SceltaRadioOutput;
    // Choice 1 draws the positive diagram alone, 2 the negative one alone, and other values draw
    // both.
    const bool positiva = scelta != 2, negativa = scelta != 1;
    const double B = positiva && negativa ? std::max(ePos, eNeg) : positiva ? ePos : std::max(eNeg, 0.0);
    // World length per unit of strain. With B = 0.0115 and a diagram 75 wide, C is 5000: strain B
    // falls at x0, zero at x0 + 57.5 and -0.0035 at x0 + 75, so tension grows to the left.
    const double C = B + 0.0035 > 0 ? larghezzaDiagramma / (B + 0.0035) : 0;
    auto X = [&](double e) { return x0 + (B - e) * C; };
    // Design yield stress and strain, taken from the first reinforcement material for both
    // diagrams. With 450, 1.15 and 200000 they are 391.3 and about 0.00196.
    const double fyd = v.MaterialeArmatureA.GammaS > 0 ? v.MaterialeArmatureA.Fyk / v.MaterialeArmatureA.GammaS : 0;
    const double eyd = v.MaterialeArmatureA.Es != 0 ? fyd / v.MaterialeArmatureA.Es : 0;

    // 4. The scale.
    const int n = positiva && negativa ? 2 : 1;
    const FontDORVAN& fontDidascalie = p.Font[FontDidascalie];
    const FontDORVAN& fontGriglia = p.Font[FontGriglia];
    g.NomeFont(fontDidascalie.Nome);
    g.DimensioneFont(fontDidascalie.Dimensione);
    g.StileFont(fontDidascalie.Stile);
    const double hSpazio = std::abs(g.MisuraTesto(" ").y);
    ImpostaFont(g, fontGriglia);
    g.InclinaFont(std::numbers::pi / 2);
    // Measured on the longest of the fixed values, whose turned text needs this much room under
    // the section.
    const double wRuotato = g.MisuraTesto("-0.0035").x;
    g.InclinaFont(0);
    const double larghezzaMondo = x0 + larghezzaDiagramma - xmin;
    const double rapporto = std::abs(g.RapportoPixel) > 0 ? std::abs(g.RapportoPixel) : 1;
    double scala = 0;
    if (hSez > 0) {
        // Texts keep their pixel size, so their room is taken off before the height is shared
        // among the stacked diagrams. For 600 pixels, two diagrams, 50 pixels of text each and a
        // section 50 high: 0.95 x 500 / 100 = 4.75. The width can lower it further.
        scala = 0.95 * (altezza - n * (hSpazio + wRuotato)) / rapporto / (n * hSez);
        if (larghezzaMondo > 0) scala = std::min(scala, 0.95 * larghezza / larghezzaMondo);
    } else {
        scala = larghezzaMondo > 0 ? 0.95 * larghezza / larghezzaMondo : 1;
    }
    if (scala == 0 || !std::isfinite(scala)) scala = 1;
    // One scale serves both directions apart from the pixel ratio, so the section is not
    // distorted.
    const double scalaY = scala * g.RapportoPixel;
    const double basso = ymin - wRuotato / std::abs(scalaY), alto = ymax + hSpazio / std::abs(scalaY);
    // A hundredth of the diagonal of one diagram, the unit for arrowheads and dimension marks.
    const double R = std::hypot(larghezzaMondo, alto - basso) / 100;
    stato.DimensioneRiferimento = R;
    const suite::Colore griglia = p.Colori[ColoreGriglia];

    for (int segno : {1, -1}) {
        if ((segno == 1 && !positiva) || (segno == -1 && !negativa)) continue;
        // 5. This diagram's window.
        const double cx = xmin + larghezzaMondo / 2;
        // A single diagram is centred. With two, the positive one has its top just under
        // mid-height and fills the lower half, while the negative one stands on mid-height.
        const double cy = n == 1 ? (basso + alto) / 2 : segno == 1 ? alto + R : basso;
        g.ScalaX = scala;
        g.ScalaY = scalaY;
        g.ImpostaTrasformazione(cx, cy, larghezza / 2, altezza / 2);
        // With two diagrams the state ends up holding the window of the negative one, drawn last.
        stato.Finestra = {cx, cy, larghezza / scala, altezza / std::abs(scalaY), scala, scalaY};
        // D is the compressed edge, F the opposite one and E the level of the bar farthest from D.
        // Working with these three lets the same code draw both signs of bending.
        const double D = segno == 1 ? ymax : ymin, F = segno == 1 ? ymin : ymax;
        const double E = barre ? (segno == 1 ? yBassa : yAlta) : F;
        auto P = [&](double e, double y) { return g.MondoAPixel(X(e), y); };
        auto triangolo = [&](suite::PointD a, suite::PointD b, suite::PointD q, suite::Colore colore) {
            const suite::PointD pa = P(a.x, a.y), pb = P(b.x, b.y), pc = P(q.x, q.y);
            const double tx[] = {pa.x, pb.x, pc.x}, ty[] = {pa.y, pb.y, pc.y};
            // The pen takes the fill colour, so adjoining fields meet without a dark seam.
            g.ColorePenna(colore);
            g.ColorePennello(colore);
            g.Poligono(tx, ty);
        };
        auto linea = [&](double e1, double y1, double e2, double y2) {
            const suite::PointD a = P(e1, y1), b = P(e2, y2);
            g.Linea(a.x, a.y, b.x, b.y);
        };
        g.StilePenna(suite::PenStyle::Solid);
        // 5.1 Strain fields.
        triangolo({0.01, D}, {0.01, E}, {0, D}, suite::RGB(136, 231, 216));
        triangolo({-0.0035, D}, {0.01, E}, {0, D}, suite::RGB(136, 231, 174));
        triangolo({-0.0035, D}, {0.01, E}, {eyd, E}, suite::RGB(136, 231, 153));
        triangolo({-0.0035, D}, {0, E}, {eyd, E}, suite::RGB(231, 187, 136));
        triangolo({-0.0035, D}, {0, E}, {0, F}, suite::RGB(231, 187, 136));
        // The level where the line from -0.0035 at D to zero at F passes through -0.002: with F =
        // 0 and D = 70 it is 40.
        triangolo({-0.002, F + (D - F) * 0.002 / 0.0035}, {-0.002, F}, {0, F}, suite::RGB(231, 187, 136));
        g.ColorePennello(Trasparente);
        // 5.2 Reference and pivot lines.
        for (auto [e, colore] : {std::pair{0.01, Rosso}, std::pair{0.0, Nero}, std::pair{-0.002, griglia},
                                 std::pair{-0.0035, Rosso}}) {
            g.ColorePenna(colore);
            linea(e, ymin, e, ymax);
        }
        g.ColorePenna(griglia);
        linea(0.01, E, 0, D);
        linea(0.01, E, -0.0035, D);
        linea(0, E, -0.0035, D);
        g.ColorePenna(Nero);
        g.StilePenna(suite::PenStyle::Dot);
        for (double y : {ymin, ymax, barre ? yBassa : ymin, barre ? yAlta : ymax}) {
            const suite::PointD a = g.MondoAPixel(x0, y), b = P(-0.0035, y);
            g.Linea(a.x, a.y, b.x, b.y);
        }
        g.StilePenna(suite::PenStyle::Solid);
        g.ColorePenna(Rosso);
        // At the bar's level, the red stretch covers the strains between yield and 0.01.
        linea(0.01, E, eyd, E);
        // 5.3 The strain axis.
        g.ColorePenna(Nero);
        const double x00 = X(0);
        {
            // The arrow points left because strains grow in that direction.
            const suite::PointD a = g.MondoAPixel(x00 + 3 * R, ymin), b = g.MondoAPixel(x00 - 3 * R, ymin);
            g.Linea(a.x, a.y, b.x, b.y);
            const suite::PointD t = g.MondoAPixel(x00 - 4 * R, ymin);
            const suite::PointD b1 = g.MondoAPixel(x00 - 3 * R, ymin + R / 2), b2 = g.MondoAPixel(x00 - 3 * R, ymin - R / 2);
            const double fx[] = {t.x, b1.x, b2.x}, fy[] = {t.y, b1.y, b2.y};
            g.ColorePennello(Nero);
            g.Poligono(fx, fy);
            g.ColorePennello(Trasparente);
            g.NomeFont("Symbol");
            g.DimensioneFont(fontGriglia.Dimensione + 2);
            g.ColoreFont(Nero);
            g.StileFont(0);
            // In the Symbol font this letter appears as a Greek epsilon.
            const suite::PointD m = g.MisuraTesto("e");
            g.ScriviTesto("e", b.x - m.x / 2, b2.y + std::abs(m.y) + 2);
        }
        auto ruotato = [&](double e, suite::Colore colore) {
            ImpostaFont(g, fontGriglia);
            g.ColoreFont(colore);
            g.InclinaFont(std::numbers::pi / 2);
            const std::string t = suite::FormatoFisso(e, 7, 4);
            const suite::PointD m = g.MisuraTesto(t);
            const suite::PointD q = P(e, ymin);
            // Turned by 90 degrees the text runs upwards from its start.
            g.ScriviTesto(t, q.x + std::abs(m.y) / 2, q.y + 2 + m.x);
            g.InclinaFont(0);
            // The height of the text is also the width it takes once turned, used below to keep
            // the labels apart.
            return std::abs(m.y);
        };
        double hRuotato = 0;
        for (double e : {0.01, -0.002, -0.0035}) hRuotato = ruotato(e, Nero);

        // 5.4, 5.5 The rupture found, or not.
        const bool uno = segno == 1;
        // An absent coefficient counts as -2, the value that, like anything lower, means no
        // rupture was found; -1 still counts as found.
        const double coeff = Voce(z.CoeffSicurezza, c) ? z.CoeffSicurezza[static_cast<std::size_t>(c)] : -2;
        auto valore = [&](const std::vector<double>& a) {
            const double* x = Voce(a, c);
            return x ? *x : std::nan("");
        };
        const bool trovato = coeff > -2;
        const double mLimite = valore(uno ? z.MLimite1 : z.MLimite2);
        if (trovato) {
            const double eb = valore(uno ? z.EpsBordo1 : z.EpsBordo2), yb = valore(uno ? z.YBordo1 : z.YBordo2);
            const double ea = valore(uno ? z.EpsArmatura1 : z.EpsArmatura2);
            const double ya = valore(uno ? z.YArmatura1 : z.YArmatura2);
            // All four values are needed to place the line; with one absent or not finite, the
            // strain line and its labels are left out.
            if (Finito(eb, yb) && Finito(ea, ya)) {
                g.ColorePenna(Rosso);
                g.SpessorePenna(2);
                linea(eb, yb, ea, ya);
                g.SpessorePenna(1);
                for (double e : {eb, ea}) {
                    const double px = P(e, ymin).x;
                    bool libero = true;
                    for (double marca : {0.01, -0.002, -0.0035})
                        if (std::abs(px - P(marca, ymin).x) < 0.6 * hRuotato) libero = false;
                    if (libero) ruotato(e, Rosso);
                }
            }
            ImpostaFont(g, fontGriglia);
            g.ColorePenna(p.Colori[ColoreQuote]);
            g.StilePenna(suite::PenStyle::Solid);
            suite::DisegnaQuota(g, 1, 0, "d=", x0 + R, D, x0 + R, E, 0, R / 2, p.DecimaliLunghezze);
            g.InclinaFont(0);
            const double asse = valore(uno ? z.AsseNeutro1 : z.AsseNeutro2);
            // Depth of the neutral axis from the compressed edge for either sign: for negative
            // bending with ymin = 0 and the axis at 12, (0 - 12) x (-1) = 12.
            const double x = (D - asse) * segno;
            // An axis at or beyond the far edge is not dimensioned, since the mark would fall
            // outside the section.
            if (std::isfinite(asse) && x < hSez) {
                suite::DisegnaQuota(g, 1, 0, "x=", X(0.01), D, X(0.01), asse, 2 * R, R / 2, p.DecimaliLunghezze);
                g.InclinaFont(0);
                g.ColorePenna(Rosso);
                g.StilePenna(suite::PenStyle::Dot);
                linea(0.01, asse, 0, asse);
                g.StilePenna(suite::PenStyle::Solid);
                const double dd = std::abs(D - E);
                const std::string t = "x/d=" + suite::FormatoFisso(dd > 0 ? x / dd : 0, 15, 3);
                g.NomeFont(fontGriglia.Nome);
                g.DimensioneFont(fontGriglia.Dimensione);
                g.StileFont(fontGriglia.Stile);
                g.ColoreFont(Nero);
                const suite::PointD m = g.MisuraTesto(t);
                const suite::PointD a = P(0.01, asse), b = P(0, asse);
                // The text stands on the compressed side of the axis line, above it for positive
                // bending and below it for negative.
                g.ScriviTesto(t, (a.x + b.x - m.x) / 2, uno ? a.y - 2 : a.y + std::abs(m.y) + 2);
            }
        } else {
            ImpostaFont(g, fontDidascalie);
            g.ColoreFont(Rosso);
            const std::string t = T("0459Ricerca fallita");
            const suite::PointD m = g.MisuraTesto(t);
            const suite::PointD q = P(0.01, (ymin + ymax) / 2);
            g.ScriviTesto(t, q.x, q.y + std::abs(m.y) / 2);
        }

        // 5.6 The title.
        const auto& imp = suite::Impostazioni();
        const std::string F_ = imp.NomiUnita[suite::Forza], L_ = imp.NomiUnita[suite::Lunghezza];
        const double nComb = c >= 1 ? v.CombSLU[c].N : 0;
        std::string titolo = T(uno ? "0457Rottura per flessione positiva" : "0458Rottura per flessione negativa") +
                             ":  N=" + suite::FormatoFisso(nComb, 15, p.DecimaliForze) + " [" + F_ + "]";
        // The moment appears only with a rupture found; otherwise the title gives the axial force
        // alone.
        if (trovato)
            titolo += "   M=" + suite::FormatoFisso(mLimite, 15, p.DecimaliForze) + " [" + F_ + "\xC2\xB7" + L_ + "]";
        ImpostaFont(g, p.Font[FontEtichetteSLU]);
        const suite::PointD mt = g.MisuraTesto(titolo);
        const suite::PointD cima = g.MondoAPixel(xmin, ymax);
        g.ScriviTesto(titolo, (larghezza - mt.x) / 2, cima.y - std::abs(mt.y));

        // 5.7 The section with its compressed part; its bar frames are scratch.
        std::vector<ContornoEtichetta> a, b;
        // Called inside the loop because it draws through the window of the current diagram. NaN
        // as the axis leaves the section without a compressed part when the search found nothing.
        DisegnaSezioneCompressa(g, v, p, trovato ? valore(uno ? z.AsseNeutro1 : z.AsseNeutro2) : std::nan(""), segno, a,
                                b);
    }
}

}  // namespace dorvan
