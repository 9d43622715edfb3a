/*
 * Draws the beam's cross-section from the ready-made data in the context's Sezione: concrete,
 * bars, strands, tendons, labels, dimensions, title and properties. DisegnaVistaTrasversale builds
 * a short-lived Disegno whose Esegui runs the steps in painting order, so later ones cover earlier
 * ones. The section's arrays count from 1, and vertex m = FineContornoTrave parts the beam's
 * contour from the slab's. Contorno leaves the vertex pixels that NumeriVertici needs, and the
 * label steps write their outlines into the context. RiquadriVistaTrasversale draws nothing: it
 * measures the title and properties boxes with the same methods the drawing uses, so the two
 * agree.
 */
#include "kolv/views/VistaTrasversale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/GeneralProcQuote.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "foundation/Unita.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/views/QuoteVisteInput.h"

namespace kolv {

using suite::PointD;

namespace {

constexpr suite::Colore Grigio = suite::RGB(128, 128, 128);
constexpr suite::Colore Trasparente = 0xFFFFFFFFu;
constexpr double Pi = std::numbers::pi;

// A negative count of decimals is raised to 0, so a caller may pass the setting as it is or with 1
// or 2 added.
std::string Fisso(double x, int decimali) { return suite::FormatoFisso(x, 15, std::max(decimali, 0)); }

// Gives the side of the axis a label goes to; at exactly 0 the label gets no sideways offset
// except the user's shift.
int Segno(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// Indexes with an int and does no range check: callers test the size first wherever the index
// might run past the end.
template <class A>
auto& Voce(A& a, int i) {
    return a[static_cast<std::size_t>(i)];
}

/// The drawing of one cross-section: the graph, the context and the values
/// every step shares.
class Disegno : DisegnoVista {
public:
    // Only references and a few settings are taken here, so the section must be ready before
    // construction and must outlive the object. The beam number is clamped to 0..MaxPref; 0 means
    // no beam, and the steps on holes, strands and strand labels then return at once.
    Disegno(suite::GrafB& grafico, ContestoVisteInput& contesto)
        : DisegnoVista(grafico, contesto), s(c.Sezione), b(std::clamp(c.Sezione.TraveCorrente, 0, MaxPref)),
          S(c.Stato.DimensioniSimboli[2][0]), d(imp.OpzioniMiscellanea.DecimaliLunghezze),
          d2(imp.OpzioniMiscellanea.DecimaliPressioni), sfondo(static_cast<suite::Colore>(imp.ColoreSfondoInput)) {}

    void Esegui();

private:
    const SezioneCorrente& s;
    const int b;
    const double S;
    const int d, d2;
    const suite::Colore sfondo;
    // Pixel positions of the section's vertices, entry 0 unused. Contorno fills them and
    // NumeriVertici reads them, so they hold only for the scale in force when Contorno ran.
    std::vector<double> px, py;

    PointD Pixel(double y, double z) const { return g.MondoAPixel(y, z); }
    void Contorno();
    void NumeriVertici();
    void Barre();
    void ForiFermagetto();
    void Trefoli();
    void EtichetteGruppi();
    void Cavi();
    void Quote();
    void Proprieta(const BoxPixel& titolo);

public:
    std::string Titolo() const {
        return suite::TestoNumerato("0273sezione") + " X=" + Fisso(p.AscissaSezioneTrasversale, d);
    }
    // Shared by the drawing and the measuring of the title, so that the box worked out is the one
    // that appears.
    FontDisegno FontTitolo() const { return FontImpostazioni(imp, FontInput::TitoliGrafici); }
    BoxPixel BoxTitolo() { return BoxRiquadroTesto(gb, Titolo(), FontTitolo()); }

    /// The properties box's lines, the height of each and the box itself,
    /// measured in the font set on the open graph.
    struct BoxProprieta {
        std::vector<RigaProprieta> Righe;
        // Runs parallel to Righe, same index for the same line, in positive pixels.
        std::vector<double> Altezze;
        BoxPixel Box;
    };
    BoxProprieta MisuraProprieta(const BoxPixel& titolo);
};

// Contorno has to come first: its fills would hide the steel, and NumeriVertici needs its pixels.
// The properties box comes after the title because its position depends on the title's box.
void Disegno::Esegui() {
    Contorno();
    if (o.Numerazionevertici1) NumeriVertici();
    if (o.Armaturalentalongitudinale2) Barre();
    if (o.forifermagetto1) ForiFermagetto();
    Trefoli();
    EtichetteGruppi();
    Cavi();
    const int dispositivo = g.DispositivoGrafico();
    // The marker of the longitudinal cut is drawn on device 1 only, and only while the
    // longitudinal panel exists; it spans the model's full height.
    if (dispositivo == 1 && c.PannelloLongitudinale)
        DisegnaMarcatoreSezione(gb, 2, p.PosizioneSezioneLongitudinale, p.EstensioniModello[EstMinZ],
                                p.EstensioniModello[EstMaxZ], c.Marcatori);
    Quote();
    // The grid is left out during rapid drawing, while the reference axes below stay under the
    // same option.
    if (o.Griglia2 && !c.Stato.DisegnoRapido) {
        g.ColorePenna(ColoreImpostazioni(imp, ColoreInput::GriglieInput));
        ImpostaFont(g, FontImpostazioni(imp, FontInput::Griglie));
        const GrigliaGrafico& gr = imp.GriglieGrafici[2];
        DisegnaGriglia(gb, {gr.XMin, gr.YMin, gr.XMax, gr.YMax, gr.Step}, dispositivo != 3);
    }
    if (o.Griglia2)
        DisegnaAssiRiferimento(g, 5 * S, S, c.Stato.DimensioniSimboli[2][2], "Y");
    RiquadroTesto(gb, Titolo(), FontTitolo());
    Proprieta(BoxTitolo());
    if (dispositivo != 1) IntestazioneGrafico(gb, c.Didascalia);
}

// Fills the concrete first without a pen and then draws the sides one by one, because a polygon's
// own border would also show the sides that LatiMostratiSezione hides.
void Disegno::Contorno() {
    const int n = std::max(s.NVerticiSezione, 0), m = s.FineContornoTrave;
    px.assign(static_cast<std::size_t>(n) + 1, 0.0);
    py.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int k = 1; k <= n; ++k) {
        const PointD q = Pixel(s.YSezione[k], s.ZSezione[k]);
        px[k] = q.x, py[k] = q.y;
    }
    const std::vector<char> mostrati = LatiMostratiSezione(n, m, s.YSezione, s.ZSezione);

    g.StilePenna(suite::PenStyle::Clear);
    // The beam is filled from vertices 1..m-1; vertex m is left out. With m = 5 that is the four
    // vertices 1..4.
    if (m > 3) {
        g.RetinoPennello(c.Retini.Cap);
        g.Poligono(std::span(px).subspan(1, static_cast<std::size_t>(m) - 1), std::span(py).subspan(1));
    }
    // The slab contour is vertices m+1..n and needs at least three of them: with m = 5 it is
    // filled from n = 8 on.
    if (n - m > 2) {
        g.RetinoPennello(c.Retini.Cls);
        g.Poligono(std::span(px).subspan(static_cast<std::size_t>(m) + 1), std::span(py).subspan(static_cast<std::size_t>(m) + 1));
    }
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(suite::Nero);
    for (int k = 1; k <= n; ++k) {
        if (!mostrati[k]) continue;
        // Side k runs from vertex k to the next one, and the last side goes back to vertex 1.
        const int j = k < n ? k + 1 : 1;
        g.Linea(px[k], py[k], px[j], py[j]);
    }
}

void Disegno::NumeriVertici() {
    ImpostaFont(g, FontImpostazioni(imp, FontInput::EtichetteAste));
    g.ColorePennello(Trasparente);
    // The qualified name is needed: inside the class the method of the same name hides the free
    // function.
    const std::vector<std::string> testi = kolv::NumeriVertici(s.NVerticiSezione, s.YSezione, s.ZSezione);
    for (int k = 1; k <= s.NVerticiSezione; ++k) {
        // An empty text marks a vertex whose number was joined to that of an earlier vertex at the
        // same place.
        if (testi[k].empty()) continue;
        const PointD misura = g.MisuraTesto(testi[k]);
        // The measured height is negative and text is placed by its lower edge. A text 12 pixels
        // high measures -12, so it is written 6 pixels below the vertex and ends up centred on it.
        g.ScriviTesto(testi[k], px[k] - misura.x / 2, py[k] - misura.y / 2);
    }
}

// Each bar's code tells where its data is: 0 or less is slab bar -code, 1..nPref a longitudinal
// bar of the beam, and anything above nPref the bottom bars at the supports. With nPref = 3, code
// -2 is slab bar 2, code 3 the beam's third bar and code 4 the support bars. The label is drawn
// before the bar, so the bar's symbol stays on top.
void Disegno::Barre() {
    const FontDisegno font = FontImpostazioni(imp, FontInput::EtichetteInput);
    const std::string unita = suite::Impostazioni().NomiUnita[0];
    // Without a beam the count is 0, which keeps row 0 of the beam's tables from being read.
    const int nPref = b >= 1 ? std::clamp(p.NBarreLongPref[b], 0, MaxBarreLong) : 0;
    for (int i = 1; i <= s.NBarreSezione; ++i) {
        const int codice = s.RifBarraSezione[i];
        const double y = s.YBarraSezione[i], z = s.ZBarraSezione[i], area = s.AreaBarraSezione[i];
        std::string testo0, testo1;
        std::array<bool, 5> contenuto{true, true, true, true, true};
        bool etichetta = o.Etichettearmaturalentalongitudinale2;
        Offset2 sp;
        double ex = 0, ey = 0;
        int barre = 0;
        double diametro = 0;
        // Where the label's outline is to be kept. It stays null when the context has no entry for
        // this bar, and the outline then goes to a local that is thrown away.
        ContornoEtichetta* contorno = nullptr;
        if (codice <= 0) {
            // A slab bar: only after the slab is cast.
            if (c.Istante <= 4) continue;
            const int k = std::min(-codice, MaxBarreLong);
            const BarraLongitudinale& barra = p.BarraLongGetto[k];
            const EtichettaElemento& e = p.EtichetteBarreGetto[k];
            testo0 = EtichettaBarraSoletta(k), testo1 = barra.Description;
            contenuto = e.ContenutoEtichetta;
            etichetta = etichetta && e.EtichettaMostrata[2];
            sp = e.SpostamentoEtichetta[2];
            // Default offsets are multiples of the symbol size S, to which the user's shift is
            // added; slab labels go to the opposite side from the beam's.
            ex = sp.DX, ey = 4 * S + sp.DY;
            barre = barra.Count, diametro = barra.Diameter;
            if (i < static_cast<int>(c.Etichette.BarreGettoSezione.size())) contorno = &Voce(c.Etichette.BarreGettoSezione, i);
        } else if (codice <= nPref) {
            const BarraLongitudinale& barra = p.BarraLongPref[b][codice];
            const EtichettaElemento& e = p.EtichetteBarrePref[b][codice];
            testo0 = EtichettaBarraPref(b, codice), testo1 = barra.Description;
            contenuto = e.ContenutoEtichetta;
            etichetta = etichetta && e.EtichettaMostrata[2];
            sp = e.SpostamentoEtichetta[2];
            ex = sp.DX, ey = -4 * S + sp.DY;
            barre = barra.Count, diametro = barra.Diameter;
        } else {
            // The bottom bars at the supports of the beam.
            const BarreAppoggio& ba = p.BarreAppoggioPref[std::max(b, 1)];
            testo0 = "T" + std::to_string(b), testo1 = suite::TestoNumerato("0917armatura longit. appoggio");
            etichetta = etichetta && ba.Count > 0;
            // These bars borrow the label shift stored at their own code among the beam's bars,
            // which exists only up to MaxBarreLong.
            if (codice <= MaxBarreLong) sp = p.EtichetteBarrePref[std::max(b, 1)][codice].SpostamentoEtichetta[2];
            ex = 7 * S + sp.DX, ey = -14 * S + sp.DY;
            barre = ba.Count, diametro = ba.Diameter;
        }
        // Beam and support bars share one list of outlines, indexed by beam and code together,
        // whereas slab bars use their position in the section.
        if (codice > 0) {
            const int indice = CodificaIndiceBarra(std::max(b, 1), codice);
            if (indice >= 0 && indice < static_cast<int>(c.Etichette.BarrePrefSezione.size()))
                contorno = &Voce(c.Etichette.BarrePrefSezione, indice);
        }
        if (etichetta) {
            ImpostaFont(g, font);
            ContornoEtichetta scarto;
            const std::vector<std::string> righe = TestiEtichettaBarra(contenuto, testo0, testo1, barre, diametro, d, unita);
            EtichettaNellArea(g, righe, y, z, ex, ey, gb.AreaDispositivo);
            DisegnaEtichette(g, righe, 0, y, z, ex, ey, sfondo, contorno ? *contorno : scarto);
        }
        g.StilePenna(suite::PenStyle::Solid);
        g.ColorePenna(ColoreImpostazioni(imp, ColoreInput::ArmaturaLenta));
        g.ColorePennello(Grigio);
        const PointD q = Pixel(y, z);
        if (barre == 1 && diametro > 0) {
            // The radius comes from the area in the section and not from the nominal diameter: an
            // area of 3.14 gives a radius of 1, then scaled to pixels.
            g.Cerchio(q.x, q.y, std::sqrt(area / Pi) * std::abs(g.ScalaX));
        } else {
            // Several bars lumped at one point: a 6 x 2 block of their area.
            const double t = std::sqrt(std::max(area, 0.0) / 12);
            const PointD a = Pixel(y - 3 * t, z + t), e = Pixel(y + 3 * t, z - t);
            g.Rettangolo(a.x, a.y, e.x, e.y);
        }
    }
}

// Shows every hole of the beam's strand template, occupied or not, as a circle of true size or,
// when the closure code has no diameter, as a cross.
void Disegno::ForiFermagetto() {
    if (b < 1) return;
    suite::ImpostaUnitaCorrenti();
    // Read after ImpostaUnitaCorrenti, so that the factor belongs to the units now in use.
    const double f = suite::Impostazioni().FattoriUnita[0];
    const MascheraTrefoli& m = p.MascheraTrefoliPref[b];
    const double diametro = DiametroForoFermagetto(m.ChiusuraMaschera, f);
    g.ColorePenna(Grigio);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePennello(Trasparente);
    for (int i = 1; i <= std::clamp(m.NLivelliMaschera, 0, MaxLivelliMaschera); ++i)
        for (int j = 1; j <= std::clamp(m.NForiLivello[i], 0, MaxForiLivello); ++j) {
            const double y = m.XForo[i][j], z = m.YLivello[i];
            if (diametro > 0) {
                const PointD q = Pixel(y, z);
                g.Cerchio(q.x, q.y, diametro / 2 * std::abs(g.ScalaX));
            } else {
                // The cross reaches one length factor f from the hole's centre each way, so its
                // size follows the units as the circles do.
                const PointD a = Pixel(y - f, z - f), e = Pixel(y + f, z + f);
                g.Linea(a.x, a.y, e.x, e.y);
                const PointD a2 = Pixel(y - f, z + f), e2 = Pixel(y + f, z - f);
                g.Linea(a2.x, a2.y, e2.x, e2.y);
            }
        }
}

void Disegno::Trefoli() {
    if (b < 1) return;
    for (int k = 1; k <= s.NTrefoliSezione; ++k) {
        const int gruppo = s.GruppoTrefolo[k];
        // The range test comes before the option lookup because the group number is used as an
        // index there.
        if (gruppo < 1 || gruppo > MaxGruppiTrefoli || !o.Cavipretesi3[b][gruppo]) continue;
        g.ColorePenna(suite::Nero);
        g.StilePenna(suite::PenStyle::Solid);
        if (s.TrefoloInguainato[k]) {
            g.ColorePennello(suite::Bianco);
            const PointD q = Pixel(s.YTrefolo[k], s.ZTrefolo[k]);
            // The sheath is a white disc of 1.75 times the radius of a circle with the strand's
            // area: an area of 3.14 gives 1.75. It has to be drawn first, or it would cover the
            // strand.
            g.Cerchio(q.x, q.y, 1.75 * std::sqrt(s.AreaTrefolo[k] / Pi) * std::abs(g.ScalaX));
        }
        g.RetinoPennello(c.Retini.Acciaio);
        DisegnaSagoma(g, s.SagomaTrefolo[k], s.YTrefolo[k], s.ZTrefolo[k]);
    }
}

// Writes one label per strand group, tied to the group's first strand in the section. Count, area
// and level are worked out from the strands present here and not from the project's data, since
// sheathed ones do not count at this abscissa.
void Disegno::EtichetteGruppi() {
    if (b < 1 || s.NTrefoliSezione < 1 || !o.Etichettecavidiprecompressione2) return;
    const int primo = s.GruppoTrefolo[1];
    if (primo < 1 || primo > MaxGruppiTrefoli || !o.Cavipretesi3[b][primo]) return;
    ImpostaFont(g, FontImpostazioni(imp, FontInput::EtichetteInput));
    std::array<bool, MaxGruppiTrefoli + 1> visto{};
    for (int k = 1; k <= s.NTrefoliSezione; ++k) {
        const int gruppo = s.GruppoTrefolo[k];
        if (gruppo < 1 || gruppo > MaxGruppiTrefoli || visto[gruppo]) continue;
        // Set before the visibility test, so a group with a hidden label is looked at only once.
        visto[gruppo] = true;
        const EtichettaElemento& e = p.EtichetteTrefoli[b][gruppo];
        if (!e.EtichettaMostrata[2]) continue;
        const GruppoTrefoliProgetto& dati = p.GruppoTrefoli[b][gruppo];
        int u = 0;
        double ap = 0, momento = 0;
        // Starting from k is enough, because k is the first strand of its group. Two bonded
        // strands of area 1.4 at z = 5 and z = 15 give u = 2, ap = 2.8 and momento = 28, hence Zp
        // = 10.
        for (int j = k; j <= s.NTrefoliSezione; ++j) {
            if (s.GruppoTrefolo[j] != gruppo || s.TrefoloInguainato[j]) continue;
            ++u;
            ap += s.AreaTrefolo[j];
            momento += s.AreaTrefolo[j] * s.ZTrefolo[j];
        }
        std::vector<std::string> righe;
        const auto& f = e.ContenutoEtichetta;
        if (f[0])
            righe.push_back(dati.Description + (dati.Description.empty() ? "" : " - ") + "n." + std::to_string(u) +
                            "x" + dati.StrandType);
        if (f[1]) righe.push_back("Ap=" + Fisso(ap, d + 1));
        // Every strand of the group sheathed here: no bonded level to give.
        if (f[2]) righe.push_back("Zp=" + (u > 0 && ap != 0 ? Fisso(momento / ap, d) : std::string("-")));
        if (f[3]) righe.push_back("Sigspi=" + Fisso(dati.InitialStress, d2));
        const Offset2& sp = e.SpostamentoEtichetta[2];
        double dx = Segno(s.YTrefolo[k]) * 10 * S + sp.DX, dy = -5 * S + sp.DY;
        EtichettaNellArea(g, righe, s.YTrefolo[k], s.ZTrefolo[k], dx, dy, gb.AreaDispositivo);
        // The outline is stored by group number with no size test, so the context must hold an
        // entry for every group number up to MaxGruppiTrefoli.
        DisegnaEtichette(g, righe, 0, s.YTrefolo[k], s.ZTrefolo[k], dx, dy, sfondo,
                         Voce(c.Etichette.GruppiTrefoli, gruppo));
    }
}

// Draws each tendon as its duct, the strands inside and a label. A negative code is a CavoA,
// decoded into beam and number; 1..MaxCaviB is a CavoB; other codes are skipped. Only the CavoB
// ones have a display option of their own.
void Disegno::Cavi() {
    const auto& disposizione = c.Programma.stato.DisposizioneTrefoli;
    for (int i = 1; i <= s.NCaviSezione; ++i) {
        const int codice = s.CodiceCavo[i];
        const CavoPosteso* cavo = nullptr;
        const EtichettaElemento* e = nullptr;
        int numero = 0, u = 0;
        if (codice < 0) {
            int trave = 0;
            DecodificaIndiceCavoA(codice, trave, numero);
            if (trave > MaxPref) continue;
            cavo = &p.CavoA[trave][numero];
            e = &p.EtichetteCaviA[trave][numero];
            // The stage from which the duct is tinted: 2 for a CavoA, 6 for a CavoB. Before it the
            // duct is white, so at stage 4 the first kind is coloured and the second is not.
            u = 2;
        } else if (codice >= 1 && codice <= MaxCaviB) {
            numero = codice;
            if (!o.Cavipostesi3[codice]) continue;
            cavo = &p.CavoB[codice];
            e = &p.EtichetteCaviB[codice];
            u = 6;
        } else {
            continue;
        }
        const double y = s.YCavo[i], z = s.ZCavo[i];
        const PointD q = Pixel(y, z);
        g.StilePenna(suite::PenStyle::Solid);
        g.ColorePenna(suite::Nero);
        g.ColorePennello(c.Istante < u ? suite::Bianco : suite::GrafA::SchiarisciColore(ColoreCavo(imp, numero)));
        g.Cerchio(q.x, q.y, s.DiametroGuaina[i] / 2 * std::abs(g.ScalaX));

        const int n = s.NTrefoliCavo[i];
        const double a = s.AreaTrefoloCavo[i];
        // The arrangement table stops at MaxTrefoliDisposizione strands. Beyond it one grey disc
        // stands for the bundle, with 1.6 times the steel area: n·a = 10 gives an area of 16 and a
        // radius of about 2.26.
        if (n > MaxTrefoliDisposizione) {
            g.ColorePenna(Grigio);
            g.ColorePennello(Grigio);
            g.Cerchio(q.x, q.y, std::sqrt(1.6 * n * a / Pi) * std::abs(g.ScalaX));
        } else if (n >= 1) {
            // The table gives positions in strand radii, so they are multiplied by the radius of a
            // circle with the strand's area.
            const double r = std::sqrt(std::max(a, 0.0) / Pi);
            g.RetinoPennello(c.Retini.Acciaio);
            for (int k = 1; k <= n; ++k)
                DisegnaSagoma(g, s.SagomaCavo[i], y + r * disposizione.Horizontal[n][k],
                              z + r * disposizione.Vertical[n][k]);
        }
        // Both pointers are set by now, since every branch that leaves them null has gone on to
        // the next tendon.
        if (!o.Etichettecavidiprecompressione2 || !e->EtichettaMostrata[2]) continue;
        ImpostaFont(g, FontImpostazioni(imp, FontInput::EtichetteInput));
        const std::vector<std::string> righe{
            cavo->Description.empty() ? suite::TestoNumerato("0995Cavo") + " " + std::to_string(numero)
                                      : cavo->Description,
            "n." + std::to_string(n) + "x" + cavo->StrandType, "Ap=" + Fisso(n * a, d + 1),
            "Sigspi=" + Fisso(cavo->InitialStress, d2)};
        const Offset2& sp = e->SpostamentoEtichetta[2];
        ContornoEtichetta scarto;
        // Outlines are kept by position in the section, not by tendon number; one past the end of
        // the list is drawn but not kept.
        ContornoEtichetta& contorno =
            i < static_cast<int>(c.Etichette.Cavi.size()) ? Voce(c.Etichette.Cavi, i) : scarto;
        double dx = Segno(y) * 10 * S + sp.DX, dy = -5 * S + sp.DY;
        EtichettaNellArea(g, righe, y, z, dx, dy, gb.AreaDispositivo);
        DisegnaEtichette(g, righe, 0, y, z, dx, dy, sfondo, contorno);
    }
}

// The end points are looked up again at each drawing from the element they are attached to, so
// dimensions follow changes of geometry. Only their Y and Z are used, as X is perpendicular to
// this view.
void Disegno::Quote() {
    const ListaQuoteUtente& quote = p.QuoteUtente[2];
    ImpostaFont(g, FontImpostazioni(imp, FontInput::Quotature));
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(ColoreImpostazioni(imp, ColoreInput::Quotature));
    g.ColorePennello(Trasparente);
    const double base = BaseQuoteVista(p);
    for (int k = 1; k <= std::clamp(quote.N, 0, MaxQuoteUtente); ++k) {
        // A dimension with no entry in QuotaVisibile counts as hidden.
        if (k >= static_cast<int>(s.QuotaVisibile.size()) || !s.QuotaVisibile[k]) continue;
        const QuotaUtente& q = quote.Quote[k];
        const EstremoQuota &e1 = q.Ends[0], &e2 = q.Ends[1];
        const Point3 a = CoordinatePuntoQuota(p, e1.Kind, e1.Element, e1.SubElement, e1.Index, base);
        const Point3 e = CoordinatePuntoQuota(p, e2.Kind, e2.Element, e2.SubElement, e2.Index, base);
        suite::DisegnaQuota(g, ModoQuotaTrasversale(q.Mode), 0, q.Text, a.Y, a.Z, e.Y, e.Z, q.Offset,
                            c.Stato.DimensioniSimboli[2][1], d);
    }
    // Puts the text direction back to level for whatever is written next.
    g.InclinaFont(0);
}

// Works out lines, heights and box without drawing. Each line is measured in the font Proprieta
// will write it in, bold for headings; the two must stay alike or the text will not fit the box.
// The graph is left with the last font set.
Disegno::BoxProprieta Disegno::MisuraProprieta(const BoxPixel& titolo) {
    BoxProprieta m;
    m.Righe = RigheProprietaSezione(s, p, d);
    if (m.Righe.empty()) return m;
    const FontDisegno font = FontImpostazioni(imp, FontInput::Vetrofanie);
    double larghezza = 0, altezza = 0;
    for (const RigaProprieta& r : m.Righe) {
        FontDisegno f = font;
        if (r.Titolo) f.Stile |= suite::FontBold;
        ImpostaFont(g, f);
        const PointD misura = g.MisuraTesto(r.Testo);
        larghezza = std::max(larghezza, misura.x);
        // Text heights are measured as negative numbers, so the sign is turned.
        m.Altezze.push_back(-misura.y);
        altezza += -misura.y;
    }
    // The lines keep as much room from the right and bottom edges as from the
    // left one, so the shadow lines never run through the longest value or
    // the last line. In a view too narrow for both boxes side by side the
    // box starts under the title box instead of being drawn over it.
    const double destra = larghezza + 6;
    // With a widest line of 100 the right edge is 106. A title starting at 90 pushes the box to 2
    // pixels below the title; one starting at 300 leaves it at the top.
    const double cima = destra >= titolo.Sinistra ? titolo.Basso + 2 : 0;
    m.Box = {0, cima, destra, cima + altezza + 4};
    return m;
}

// Draws the silver box with black lines on its right and bottom edges, then writes the lines at
// the heights MisuraProprieta found.
void Disegno::Proprieta(const BoxPixel& titolo) {
    const BoxProprieta m = MisuraProprieta(titolo);
    if (m.Righe.empty()) return;
    const FontDisegno font = FontImpostazioni(imp, FontInput::Vetrofanie);
    const suite::Colore argento = suite::GrafA::SchiarisciColore(suite::RGB(192, 192, 192));
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(argento);
    g.ColorePennello(argento);
    const double destra = m.Box.Destra, cima = m.Box.Alto, basso = m.Box.Basso;
    g.Rettangolo(0, cima, destra, basso);
    g.ColorePenna(suite::Nero);
    g.Linea(destra, cima, destra, basso);
    g.Linea(0, basso, destra + 1, basso);
    g.ColorePennello(Trasparente);
    double y = cima + 1;
    for (std::size_t k = 0; k < m.Righe.size(); ++k) {
        FontDisegno f = font;
        if (m.Righe[k].Titolo) f.Stile |= suite::FontBold;
        ImpostaFont(g, f);
        // Advanced before writing, because text is placed by its lower edge. The last line ends at
        // cima + 1 plus the total height, 3 pixels above the box's bottom.
        y += m.Altezze[k];
        g.ScriviTesto(m.Righe[k].Testo, 3, y);
    }
}

}  // namespace

// Tells which sides to draw. Two sides that run over the same two points in opposite directions
// cancel out, like the cut that joins one contour to another. Coordinates are compared exactly, so
// touching vertices must hold identical values. Entry 0 is unused and always 0.
std::vector<char> LatiMostratiSezione(int n, int m, const std::vector<double>& y, const std::vector<double>& z) {
    std::vector<char> mostrati(static_cast<std::size_t>(std::max(n, 0)) + 1, 1);
    if (n >= 0) mostrati[0] = 0;
    const auto succ = [n](int k) { return k < n ? k + 1 : 1; };
    for (int k = 1; k <= n; ++k) {
        const int k2 = succ(k);
        for (int j = k + 1; j <= n; ++j) {
            const int j2 = succ(j);
            // The product keeps beam and slab apart. With m = 5, sides 2 and 7 give 3 · (-2) = -6,
            // so their common edge stays visible; sides 2 and 4 give 3 and can cancel. Side m
            // itself gives 0 and can cancel with any side.
            if (y[j] == y[k2] && z[j] == z[k2] && y[j2] == y[k] && z[j2] == z[k] &&
                static_cast<long long>(m - k) * (m - j) >= 0) {
                // Flipped rather than cleared: if two sides run one way and a third comes back
                // over them, the third is flipped twice and one line is still drawn.
                mostrati[k] = !mostrati[k];
                mostrati[j] = !mostrati[j];
            }
        }
    }
    return mostrati;
}

// Joins the numbers of vertices at the same place into the text of the first one. For a square
// closed by vertex 5 on vertex 1, entry 1 becomes "1/5" and entry 5 stays empty. Coordinates must
// match exactly; entry 0 is unused.
std::vector<std::string> NumeriVertici(int n, const std::vector<double>& y, const std::vector<double>& z) {
    std::vector<std::string> testi(static_cast<std::size_t>(std::max(n, 0)) + 1);
    for (int k = 1; k <= n; ++k) {
        int primo = 0;
        for (int i = 1; i < k && primo == 0; ++i)
            if (y[i] == y[k] && z[i] == z[k]) primo = i;
        if (primo > 0)
            testi[primo] += "/" + std::to_string(k);
        else
            testi[k] = std::to_string(k);
    }
    return testi;
}

// Returns the diameter in current units, the factor being that of lengths. Any code other than 1
// to 3 gives 0, which ForiFermagetto takes as the sign to draw a cross.
double DiametroForoFermagetto(int codice, double fattore) {
    switch (codice) {
    case 1: return 1.0 * fattore;
    case 2: return 1.32 * fattore;
    case 3: return 1.6 * fattore;
    default: return 0;
    }
}

// Builds the text for the beam alone, then for beam and slab together, or for the slab alone when
// there is no beam contour. With neither, the list is empty and no box is drawn.
std::vector<RigaProprieta> RigheProprietaSezione(const SezioneCorrente& s, const ProgettoKOLV& p, int d) {
    std::vector<RigaProprieta> righe;
    const int n = s.NVerticiSezione, m = s.FineContornoTrave;
    // The polygon's x and y are the section's y and z. Areas get one decimal more than lengths and
    // moments of inertia two more.
    const auto valori = [&](const CaratteristichePoligonali& c) {
        righe.push_back({"A=" + Fisso(c.A, d + 1)});
        righe.push_back({"Yg=" + Fisso(c.xg, d)});
        righe.push_back({"Zg=" + Fisso(c.yg, d)});
        righe.push_back({"Jy=" + Fisso(c.J, d + 2)});
    };
    const bool trave = m > 3;
    if (trave) {
        righe.push_back({suite::TestoNumerato("0996Sezione trave:"), true});
        valori(CaratteristichePoligono(m - 1, m, 1, s.YSezione, s.ZSezione));
    }
    if (n - m >= 3) {
        double rapporto = 1;
        if (trave) {
            const double ePref = p.CalcestruzzoPref.E;
            // Ratio of slab to beam modulus, by which the slab is weighted: 30000 over 36000 gives
            // 0.833. A beam modulus of 0 would mean a division by zero, so the ratio is then 0. A
            // slab on its own keeps 1.
            rapporto = ePref != 0 ? p.CalcestruzzoGetto.E / ePref : 0;
            righe.push_back({suite::TestoNumerato("0997Trave + getto:"), true});
            righe.push_back({"m=" + Fisso(rapporto, d + 2)});
        } else {
            righe.push_back({suite::TestoNumerato("0998Getto in opera:"), true});
        }
        valori(CaratteristichePoligono(n, m, rapporto, s.YSezione, s.ZSezione));
    }
    return righe;
}

void DisegnaVistaTrasversale(suite::GrafB& grafico, ContestoVisteInput& contesto) {
    Disegno(grafico, contesto).Esegui();
}

// The title box always comes first in the list; the properties box follows only if there are lines
// to show. The fonts set while measuring remain on the graph.
std::vector<BoxPixel> RiquadriVistaTrasversale(suite::GrafB& grafico, ContestoVisteInput& contesto) {
    Disegno disegno(grafico, contesto);
    std::vector<BoxPixel> riquadri{disegno.BoxTitolo()};
    const BoxPixel proprieta = disegno.MisuraProprieta(riquadri.front()).Box;
    // The box's shadow line runs one pixel past its right edge.
    if (proprieta.Destra > 0) riquadri.push_back({proprieta.Sinistra, proprieta.Alto, proprieta.Destra + 1, proprieta.Basso + 1});
    return riquadri;
}

}  // namespace kolv
