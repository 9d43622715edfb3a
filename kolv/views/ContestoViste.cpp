/*
 * Supplies what the input views share: hatches, fonts and colours from the settings, the frame
 * model belonging to an instant, its extent and symbol sizes, the drawing options and the
 * reference axes. Most functions only translate settings and project data into the structures the
 * drawing code takes. The exceptions are the sizing of symbols, which writes into the model, and
 * the axes, which are drawn directly and change the pen, brush and font of the canvas.
 */
#include "kolv/views/ContestoViste.h"

#include <algorithm>
#include <cmath>

#include "foundation/GeneralProcQuote.h"
#include "foundation/Numeri.h"

namespace kolv {

RetiniInput CreaRetiniInput() {
    RetiniInput r;
    r.Cap = suite::RetinoTratteggio(suite::RGB(128, 128, 128), 4, false);
    r.Cls = suite::RetinoTratteggio(suite::RGB(192, 192, 192), 4, true);
    r.Acciaio = suite::RetinoTratteggio(suite::RGB(0, 0, 160), 3, true);
    return r;
}

// The enumerator's value is the position in the settings table, so the order of the enumeration
// and of the stored fonts must agree; the colours below follow the same rule.
FontDisegno FontImpostazioni(const ImpostazioniKOLV& imp, FontInput quale) {
    const FontKOLV& f = imp.ColoriKOLV.Fonts[static_cast<std::size_t>(quale)];
    FontDisegno d;
    d.Nome = f.Name;
    d.Dimensione = f.Size;
    d.Colore = static_cast<suite::Colore>(f.Colour);
    d.Stile = f.Style;
    return d;
}

suite::Colore ColoreImpostazioni(const ImpostazioniKOLV& imp, ColoreInput quale) {
    return static_cast<suite::Colore>(imp.ColoriKOLV.Drawing[static_cast<std::size_t>(quale)]);
}

// Numbers below 1 take the colour of tendon 1, so the palette index is never worked out from a
// zero or negative number.
suite::Colore ColoreCavo(const ImpostazioniKOLV& imp, int k) {
    return static_cast<suite::Colore>(imp.ColoriKOLV.Tendons[static_cast<std::size_t>(IndiceColoreCavo(std::max(k, 1)))]);
}

// The texts are filled in whatever the flags say; the flags travel with them for the drawing code
// to apply. The date text comes from the caller, and no clock is read here.
DidascaliaGrafico DidascaliaInput(const ProgrammaKOLV& programma, const std::string& dataOra) {
    const OpzioniMiscellaneaKOLV& o = programma.impostazioni.OpzioniMiscellanea;
    DidascaliaGrafico d;
    d.Titoli = o.CaptionTitles;
    d.NomeFile = o.CaptionFileName;
    d.DataOra = o.CaptionDateTime;
    d.Titolo1 = programma.progetto.IntestazioneKQV[0];
    d.Titolo2 = programma.progetto.IntestazioneKQV[1];
    d.NomeFileProgetto = programma.stato.NomeFileProgetto;
    d.TestoDataOra = dataOra;
    d.Font = FontImpostazioni(programma.impostazioni, FontInput::TitoliGrafici);
    return d;
}

namespace {

// As a template on the program type, one body serves both overloads below: a const program yields
// a const model, and a modifiable one a model that can be edited.
template <class P>
auto& Modello(P& programma, int istante) {
    auto& m = programma.modelli;
    // A displayed beam of 0 or beyond the table falls back to the nearest valid one, so the lookup
    // stays within the arrays.
    const int b = std::clamp(programma.progetto.PrefVisualizzato, 1, MaxPref);
    // Instants 0 and 1 share one model per beam. From 5 on there is a single second-phase model
    // for the whole structure, which also answers for any number outside the range.
    switch (istante) {
    case 0:
    case 1: return m.ModelliFase1T0[static_cast<std::size_t>(b)];
    case 2: return m.ModelliSollevamento[static_cast<std::size_t>(b)];
    case 3: return m.ModelliTrasporto[static_cast<std::size_t>(b)];
    case 4: return m.ModelliGettoSoletta[static_cast<std::size_t>(b)];
    default: return m.ModelloFase2;
    }
}

}  // namespace

TdatiGOLP& ModelloSituazione(ProgrammaKOLV& programma, int istante) { return Modello(programma, istante); }
const TdatiGOLP& ModelloSituazione(const ProgrammaKOLV& programma, int istante) {
    return Modello(programma, istante);
}

Estensione EstensioneSchema(const ProgettoKOLV& p, const TdatiGOLP& t) {
    Estensione e;
    const auto& m = p.EstensioniModello;
    e.XMin = m[EstMinX], e.XMax = m[EstMaxX];
    // The drawing is two-dimensional, so its vertical Y takes the height Z of the project's model
    // extents.
    e.YMin = m[EstMinZ], e.YMax = m[EstMaxZ];
    const int nodi = std::clamp(t.NNodi, 0, MaxNodiTelaio);
    for (int k = 1; k <= nodi; ++k) e.Aggiungi(t.XNodo[k], t.YNodo[k]);
    for (int k = 1; k <= std::clamp(t.NCampate, 0, MaxCampateTelaio); ++k) {
        const int i = t.NodoInizCampata[k], j = t.NodoFinCampata[k];
        // Spans that refer to nodes outside the model are skipped before their numbers are used as
        // indices.
        if (i < 1 || i > nodi || j < 1 || j > nodi) continue;
        double X1, Y1, X2, Y2;
        // Dimension lines lie away from the span they measure, so their shifted ends are added
        // too; with the nodes alone they could fall outside the extent.
        suite::SpostaQuota(t.DatoCampata[k], t.XNodo[i], t.YNodo[i], t.XNodo[j], t.YNodo[j], t.QuotaCampata[k], X1,
                           Y1, X2, Y2);
        e.Aggiungi(X1, Y1);
        e.Aggiungi(X2, Y2);
    }
    return e;
}

void ImpostaDimensioniDisegno(TdatiGOLP& t, double diagonale) {
    // Sizes are in model units and follow the diagonal, so symbols keep their proportion to the
    // drawing: a diagonal of 40 gives text of 0.2, nodes of 0.1 and loads of 0.4.
    const double s = diagonale / 200;
    t.DimensioneNodi = s / 2;
    t.AltezzaTestoQuote = s;
    t.DimensioneCarichi = 2 * s;
    t.DimensioneSimboli = 2 * s;
}

OpzioniDisegnoTelaio OpzioniSchema(const ProgrammaKOLV& programma, const StatoVisteInput& stato, int istante,
                                   const DidascaliaGrafico& didascalia) {
    const ImpostazioniKOLV& imp = programma.impostazioni;
    const ProgettoKOLV& p = programma.progetto;
    OpzioniDisegnoTelaio o;
    o.ColoreSfondo = static_cast<suite::Colore>(imp.ColoreSfondoInput);
    o.ColoreGriglie = ColoreImpostazioni(imp, ColoreInput::GriglieInput);
    o.ColoreQuote = ColoreImpostazioni(imp, ColoreInput::Quotature);
    o.FontGriglie = FontImpostazioni(imp, FontInput::Griglie);
    o.FontQuote = FontImpostazioni(imp, FontInput::Quotature);
    o.FontEtichette = FontImpostazioni(imp, FontInput::EtichetteAste);
    o.FontTitoli = FontImpostazioni(imp, FontInput::TitoliGrafici);
    const OpzioniMiscellaneaKOLV& m = imp.OpzioniMiscellanea;
    o.DecimaliLunghezze = m.DecimaliLunghezze;
    o.DecimaliForzeMomenti = m.DecimaliSollecitazioni;
    o.DecimaliAngoli = m.DecimaliAngoli;
    o.DecimaliCarichiLineari = m.DecimaliCarichiLineari;
    const GrigliaGrafico& gr = imp.GriglieGrafici[3];
    o.Griglia = {gr.XMin, gr.YMin, gr.XMax, gr.YMax, gr.Step};
    o.DisegnoRapido = stato.DisegnoRapido;
    // The names are stored one place further on, so instant 0 reads entry 1. Outside 0..7 the name
    // keeps its default.
    if (istante >= 0 && istante < 8) o.NomeIstante = programma.stato.NomiIstanti[static_cast<std::size_t>(istante) + 1];
    o.FaseVisualizzata = istante;
    o.NPref = p.NPref;
    o.TraveCorrente = std::clamp(p.PrefVisualizzato, 1, MaxPref);
    o.Didascalia = didascalia;
    return o;
}

void DisegnaAssiRiferimento(suite::GrafA& g, double a, double s, double d300, const std::string& orizzontale) {
    const suite::Colore rosso = suite::RGB(255, 0, 0);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(rosso);
    g.ColorePennello(suite::GrafA::SchiarisciColore(suite::GrafA::SchiarisciColore(rosso)));
    FontDisegno font;
    font.Nome = "Arial", font.Dimensione = 8, font.Colore = rosso, font.Stile = suite::FontBold;
    ImpostaFont(g, font);
    const auto linea = [&](double x1, double y1, double x2, double y2) {
        const suite::PointD p1 = g.MondoAPixel(x1, y1), p2 = g.MondoAPixel(x2, y2);
        g.Linea(p1.x, p1.y, p2.x, p2.y);
    };
    // The six values are the x, y pairs of a triangle in model units, converted corner by corner.
    const auto freccia = [&](std::array<double, 6> v) {
        double vx[3], vy[3];
        for (int k = 0; k < 3; ++k) {
            const suite::PointD q = g.MondoAPixel(v[2 * k], v[2 * k + 1]);
            vx[k] = q.x, vy[k] = q.y;
        }
        g.Poligono(vx, vy);
    };
    // The line also runs s beyond the origin on the negative side. The head goes from a to 1.2 a
    // and is a / 15 wide on either side: for a = 3, from 3 to 3.6 and 0.2 each way.
    linea(-s, 0, a, 0);
    freccia({a, a / 15, 1.2 * a, 0, a, -a / 15});
    const suite::PointD punta = g.MondoAPixel(1.2 * a, 0), m = g.MisuraTesto(orizzontale);
    // The gap of 2 is in pixels, so the label stays equally close to the tip at any zoom.
    g.ScriviTesto(orizzontale, punta.x + 2, punta.y - m.y / 2);
    linea(0, -s, 0, a);
    freccia({a / 15, a, 0, 1.2 * a, -a / 15, a});
    const suite::PointD cima = g.MondoAPixel(0, 1.2 * a), mz = g.MisuraTesto("Z");
    g.ScriviTesto("Z", cima.x - mz.x / 2, cima.y - 2);
    g.ColorePennello(0xFFFFFFFFu);
    const suite::PointD o = g.MondoAPixel(0, 0);
    // The radius follows the horizontal scale but never drops below 2 pixels, so the origin stays
    // visible when zoomed out: d300 = 0.3 at 100 pixels per unit gives 21, and at 5 per unit gives
    // 2. The circle comes last so that it covers the crossing of the axes.
    const double r = std::max(2.0, static_cast<double>(suite::Arrotonda(0.7 * d300 * std::abs(g.ScalaX))));
    g.Cerchio(static_cast<double>(suite::Arrotonda(o.x)), static_cast<double>(suite::Arrotonda(o.y)), r);
}

}  // namespace kolv
