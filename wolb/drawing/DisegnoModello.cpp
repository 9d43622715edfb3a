/*
 * Paints the finite-element model of one view slot as a fixed sequence of layers, each over the
 * ones before, so the order of the steps decides what hides what. DisegnaModello first refreshes
 * the drawn flags and the view, then projects the nodes once and reuses those pixels for edges,
 * numbers and markers. Options held per slot switch layers on or off, and a project entered as a
 * plate or a running rotation drops some of them. The floating boxes come last; their quantity and
 * mode rows are taken from RigheRiquadro, so painted and selectable rows agree. Nodes, elements
 * and loads are counted from 1.
 */
#include "wolb/drawing/DisegnoModello.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/Numeri.h"

namespace wolb {

namespace {

constexpr suite::Colore VuotoPennello = 0xFFFFFFFF;
using suite::GrafA;

/// Enabled flags of the lines 0..n of a single-choice box.
struct Abilitate {
    std::array<bool, MaxCondizioni + 1> voci{};
    int n = 0;
    explicit Abilitate(int righe) : n(righe) { voci.fill(true); }
    std::span<const bool> Span() const { return {voci.data(), static_cast<std::size_t>(n + 1)}; }
};

}  // namespace

DisegnoModello::DisegnoModello(SimboliWOLB& simboli, const RisultatiVOMA& risultati)
    : simboli_(simboli), viste_(simboli.Viste()), g_(simboli.Viste().Grafica()), risultati_(risultati) {}

void DisegnoModello::Font(int indice) { simboli_.ImpostaFont(indice); }

// Takes the maximum over the first value of the nodal loads and, when ModelloVOMAModificato is
// set, over the vertical reactions of all conditions and nodes. Hidden conditions count too, so
// switching one off does not rescale the arrows. The result serves as a divisor for the arrow
// scale, so a caller has to handle 0.
double DisegnoModello::MassimaForzaNodale() const {
    const ProgrammaWOLB& prog = viste_.Programma();
    const ProgettoPiastra& p = prog.progetto;
    double massimo = 0;
    // Limits the stored count to the last index the array has. Entry 0 is not used, so that index
    // is size - 1; an empty array gives -1 and the loop does not run.
    const int nodali = std::min<int>(p.NumeriCarichiVOMA[CarNodali], static_cast<int>(p.CarichiNodali.size()) - 1);
    for (int i = 1; i <= nodali; ++i) massimo = std::max(massimo, std::abs(p.CarichiNodali[i].Valori[0]));
    if (prog.disegno.ModelloVOMAModificato)
        for (int c = 1; c <= risultati_.NumCondizioni; ++c)
            for (int n = 1; n <= risultati_.NumNodi; ++n)
                massimo = std::max(massimo, std::abs(risultati_.Valore(risultati_.ReazioneZ, c, n)));
    return massimo;
}

// The slot index vista picks the options, element selection, load rotation and boxes, and is used
// as an array index as it comes. Restraints are split in two: supports, springs and the lower half
// of the rotation symbols are painted before the mesh, the upper half after the fills, so the mesh
// seems to pass through the symbol. soloBordi cuts only the edges to the boundary; the other
// layers follow their options.
void DisegnoModello::DisegnaModello(int vista, bool soloBordi) {
    ProgrammaWOLB& prog = viste_.Programma();
    ProgettoPiastra& p = prog.progetto;
    const OpzioniWOLB& o = prog.opzioni;
    const auto opzione = [&](int k) { return p.OpzioniVistaModello[k][vista]; };
    const bool piastra = p.ParametriCreazione.InputDaPiastra;
    const bool animata = viste_.RotazioneInCorso;
    const auto coloreElemento = [&](int e) {
        const int s = e >= 1 && e < static_cast<int>(p.ElemStrutturale.size()) ? p.ElemStrutturale[e] : 1;
        return static_cast<suite::Colore>(o.ColoriElementi[IndiceColore(std::max(s, 1))]);
    };
    const auto coloreCondizione = [&](int c) {
        return static_cast<suite::Colore>(o.ColoriCondizioni[IndiceColore(std::max(c, 1))]);
    };

    // 1. Drawn flags, view and depth orders.
    ImpostaFlagDisegno(p, viste_.Lati, vista, viste_.Flag);
    // The view has to be in place before step 3, because the pixels kept there are projected once
    // and not refreshed later in the call.
    viste_.ImpostaVista(vista);
    const FlagDisegno& flag = viste_.Flag;
    const auto nodoDisegnato = [&](int n) {
        return n >= 1 && n < static_cast<int>(flag.NodoDisegnato.size()) && flag.NodoDisegnato[n];
    };
    const auto condizioneDisegnata = [&](int c) {
        return c >= 1 && c < static_cast<int>(flag.CondizioneDisegnata.size()) && flag.CondizioneDisegnata[c];
    };
    const std::vector<bool>& selezione = p.SelezioneElementi[vista];
    const auto elementoMostrato = [&](int e) { return e >= 1 && e < static_cast<int>(selezione.size()) && selezione[e]; };

    // 2. Restraints, lower half.
    const suite::Colore vincoli = o.Colori[ColVincoli];
    const auto pennaVincoli = [&] {
        g_.StilePenna(suite::PenStyle::Solid);
        g_.ColorePenna(piastra ? GrafA::SchiarisciColore(vincoli) : GrafA::ScurisciColore(vincoli));
        g_.ColorePennello(piastra ? VuotoPennello : GrafA::SchiarisciColore(vincoli));
    };
    // Packs two rotation codes into one number: 1 for Codici[1], 2 for Codici[2]. Codici {0, 1, 1}
    // gives 1 + 2 = 3; the result 0 draws no symbol. A code other than 1 adds nothing.
    const auto codiceRotazioni = [&](int n) {
        const VincoloNodo& v = p.VincoliNodi[n];
        return (v.Codici[1] == 1 ? 1 : 0) + (v.Codici[2] == 1 ? 2 : 0);
    };
    const int nodi = std::min<int>(p.NumNodi, static_cast<int>(p.VincoliNodi.size()) - 1);
    if (opzione(6)) {
        pennaVincoli();
        for (int n = 1; n <= nodi; ++n) {
            if (!nodoDisegnato(n)) continue;
            const VincoloNodo& v = p.VincoliNodi[n];
            const double x = p.NodoX[n], y = p.NodoY[n];
            if (v.Codici[0] == 1) simboli_.SimboloVincoloVerticale(false, x, y, 0);
            // The sign selects the half of the symbol: -k here for the lower one, +k in step 6 for
            // the upper one. Both steps use codiceRotazioni, so the halves match.
            if (const int k = codiceRotazioni(n); k > 0) simboli_.SimboloVincoloRotazione(-k, x, y, 0);
            // The symbol numbers do not follow the order of Molle: Molle[1] takes symbol 0,
            // Molle[0] symbol 1 and Molle[2] symbol 2. A value of 0 draws no spring.
            if (v.Molle[1] != 0) simboli_.SimboloMolla(0, x, y, 0);
            if (v.Molle[0] != 0) simboli_.SimboloMolla(1, x, y, 0);
            if (v.Molle[2] != 0) simboli_.SimboloMolla(2, x, y, 0);
        }
    }

    // 3. Every node in pixels, once; sides and elements on a node the model
    // does not have are not drawn.
    std::vector<suite::PointD> pixel(std::size_t(std::max(p.NumNodi, 0)) + 1);
    for (int n = 1; n <= p.NumNodi; ++n)
        if (NodoEsistente(p, n)) pixel[n] = viste_.ProiettaSchermo(p.NodoX[n], p.NodoY[n], 0);

    // 4. Edges.
    g_.StilePenna(suite::PenStyle::Solid);
    const LatiModello& lati = viste_.Lati;
    for (int m = 1; m <= lati.NumLati && m < static_cast<int>(flag.LatoDisegnato.size()); ++m) {
        if (!flag.LatoDisegnato[m] || (soloBordi && !lati.BordoLato[m])) continue;
        const suite::Colore c = coloreElemento(lati.ElementiLato[1][m]);
        g_.ColorePenna(piastra ? GrafA::SchiarisciColore(c) : c);
        // A side has three nodes and is painted as two segments through the second one, so a
        // curved side shows as a bent line. Nodes that do not exist still have the pixel (0, 0),
        // hence the check before any line is drawn.
        const int* l = lati.NodiLato(m);
        if (!NodoEsistente(p, l[0]) || !NodoEsistente(p, l[1]) || !NodoEsistente(p, l[2])) continue;
        const suite::PointD& a = pixel[l[0]];
        const suite::PointD& b = pixel[l[1]];
        const suite::PointD& d = pixel[l[2]];
        g_.Linea(a.x, a.y, b.x, b.y);
        g_.Linea(b.x, b.y, d.x, d.y);
    }

    // 5. Element fills, shrunk to 0.9 of the element so shared sides show a gap.
    if (opzione(4) && !piastra) {
        static constexpr std::array<std::array<double, 2>, 8> parametri{
            {{-0.9, -0.9}, {-0.9, 0}, {-0.9, 0.9}, {0, 0.9}, {0.9, 0.9}, {0.9, 0}, {0.9, -0.9}, {0, -0.9}}};
        // Area co-ordinates (L1, L2, L3) of the triangle's nodes 1..6, moved a tenth toward the centre.
        static constexpr std::array<std::array<double, 3>, 6> triangolo{
            {{1, 0, 0}, {0.5, 0.5, 0}, {0, 1, 0}, {0, 0.5, 0.5}, {0, 0, 1}, {0.5, 0, 0.5}}};
        std::array<double, 9> N{};
        std::vector<double> px, py;
        for (int e = 1; e <= p.NumElementi; ++e) {
            if (!elementoMostrato(e) || !NodiElementoEsistenti(p, e)) continue;
            const int n = p.ElemNumNodi[e];
            const suite::Colore c = coloreElemento(e);
            g_.ColorePenna(c);
            g_.ColorePennello(GrafA::SchiarisciColore(GrafA::SchiarisciColore(c)));
            px.clear();
            py.clear();
            for (int k = 0; k < n; ++k) {
                // Elements with 8 nodes take their points from parametri. The others index the six
                // rows of triangolo, so n must not exceed 6 there. Both tables walk around the
                // element, corner and mid-side in turn, which keeps the polygon from crossing
                // itself.
                if (n == 8) {
                    FunzioniFormaGrafiche(9, n, 0, parametri[k][1], parametri[k][0], N);
                } else {
                    const auto& t = triangolo[k];
                    // Pulls an area co-ordinate toward 1/3, its value at the centroid: 1 becomes
                    // 0.9333, 0.5 becomes 0.4833 and 0 becomes 0.0333. The three results still add
                    // up to 1, as in 0.9333 + 0.0333 + 0.0333 for a corner.
                    const auto verso = [](double l) { return 1.0 / 3 + 0.9 * (l - 1.0 / 3); };
                    FunzioniFormaGrafiche(4, n, verso(t[1]), verso(t[2]), verso(t[0]), N);
                }
                double x = 0, y = 0;
                for (int j = 1; j <= n; ++j) {
                    x += N[j] * p.NodoX[p.ElemNodi[e][j]];
                    y += N[j] * p.NodoY[p.ElemNodi[e][j]];
                }
                const suite::PointD q = viste_.ProiettaSchermo(x, y, 0);
                px.push_back(q.x);
                py.push_back(q.y);
            }
            g_.Poligono(px, py);
        }
    }

    // 6. Restraints, upper half.
    if (opzione(6)) {
        pennaVincoli();
        for (int n = 1; n <= nodi; ++n)
            if (nodoDisegnato(n))
                if (const int k = codiceRotazioni(n); k > 0) simboli_.SimboloVincoloRotazione(k, p.NodoX[n], p.NodoY[n], 0);
    }

    // 7. Model loads.
    if (opzione(5) && !piastra) {
        const double dg = viste_.DimGraficaGrande();
        const double fmax = MassimaForzaNodale();
        // Scales the largest force to 3 * dg, times ScalaCarichi: with dg = 2, fmax = 50 and
        // ScalaCarichi = 1 the scale is 6 / 50 = 0.12, and 50 * 0.12 = 6. With no force the scale
        // is 0, which avoids a division by zero.
        const double scalaF = fmax > 0 ? 3 * dg / fmax * o.ScalaCarichi : 0;
        const int superficie = std::min<int>(p.NumeriCarichiVOMA[CarSuperficie], static_cast<int>(p.CarichiSuperficie.size()) - 1);
        const int variabili = std::min<int>(p.NumeriCarichiVOMA[CarVariabili], static_cast<int>(p.CarichiVariabili.size()) - 1);
        double pmax = 0;
        for (int i = 1; i <= superficie; ++i) pmax = std::max(pmax, std::abs(p.CarichiSuperficie[i].Pressione));
        for (int i = 1; i <= variabili; ++i)
            for (double v : p.CarichiVariabili[i].Valori) pmax = std::max(pmax, std::abs(v));
        const double scalaP = pmax > 0 ? 3 * dg / pmax * o.ScalaCarichi : 0;
        const double rotZ = p.RotazioneZVista[vista];
        g_.StilePenna(suite::PenStyle::Solid);
        const int nodali = std::min<int>(p.NumeriCarichiVOMA[CarNodali], static_cast<int>(p.CarichiNodali.size()) - 1);
        for (int i = 1; i <= nodali; ++i) {
            const CaricoNodale& c = p.CarichiNodali[i];
            if (!nodoDisegnato(c.Nodo) || !condizioneDisegnata(c.Condizione)) continue;
            g_.ColorePenna(coloreCondizione(c.Condizione));
            g_.ColorePennello(VuotoPennello);
            const double x = p.NodoX[c.Nodo], y = p.NodoY[c.Nodo];
            std::array<double, 3> fine{};
            simboli_.DisegnaFreccia3D(x, y, 0, c.Valori[0], scalaF, rotZ, fine);
            simboli_.DisegnaMomento3D(x, y, 0, c.Valori[1], 1, 0);
            simboli_.DisegnaMomento3D(x, y, 0, c.Valori[2], 0, 1);
        }
        // Surface loads by element, painted in the view's depth order.
        std::vector<std::vector<int>> uniformi(p.NumElementi + 1), variabiliEl(p.NumElementi + 1);
        // Groups the load indices by element, so that the painting loop can follow the depth order
        // of the elements without searching the loads again. Loads on the same element keep their
        // list order; those on an element number out of range are dropped.
        for (int i = 1; i <= superficie; ++i) {
            const int e = p.CarichiSuperficie[i].Elemento;
            if (e >= 1 && e <= p.NumElementi) uniformi[e].push_back(i);
        }
        for (int i = 1; i <= variabili; ++i) {
            const int e = p.CarichiVariabili[i].Elemento;
            if (e >= 1 && e <= p.NumElementi) variabiliEl[e].push_back(i);
        }
        std::array<double, 9> x{}, y{};
        const auto contorno = [&](int e) {
            const int n = p.ElemNumNodi[e];
            for (int k = 1; k <= n; ++k) {
                x[k] = p.NodoX[p.ElemNodi[e][k]];
                y[k] = p.NodoY[p.ElemNodi[e][k]];
            }
            return n;
        };
        const auto elementoDisegnato = [&](int e) {
            return e < static_cast<int>(flag.ElementoDisegnato.size()) && flag.ElementoDisegnato[e] &&
                   NodiElementoEsistenti(p, e);
        };
        // Two passes over the same depth order: first the uniform loads of all elements, then the
        // variable ones, which are thus painted over them.
        for (int passo = 0; passo < 2; ++passo)
            for (int j = 1; j < static_cast<int>(viste_.OrdineElementi.size()); ++j) {
                const int e = viste_.OrdineElementi[j];
                if (e < 1 || e > p.NumElementi || !elementoDisegnato(e)) continue;
                for (int i : passo == 0 ? uniformi[e] : variabiliEl[e]) {
                    const int c = passo == 0 ? p.CarichiSuperficie[i].Condizione : p.CarichiVariabili[i].Condizione;
                    if (!condizioneDisegnata(c)) continue;
                    const suite::Colore colore = coloreCondizione(c);
                    g_.ColorePenna(colore);
                    g_.ColorePennello(VuotoPennello);
                    const int n = contorno(e);
                    if (passo == 0)
                        simboli_.DisegnaPrisma(n, x.data(), y.data(), 0, p.CarichiSuperficie[i].Pressione * scalaP, 0, 0,
                                               0, 0, 0, 0, colore);
                    else
                        simboli_.DisegnaCaricoVariabile(n, x.data(), y.data(), p.CarichiVariabili[i].Valori, scalaP,
                                                        rotZ, colore);
                }
            }
    }

    const suite::Colore sfondo = o.Colori[ColSfondo];
    // Centres a text on a pixel. Only the size of the measure counts, hence the abs. The frame is
    // 2 pixels wider and 1 pixel taller on each side, and is painted first so that its fill does
    // not cover the text.
    const auto centrato = [&](const std::string& testo, double x, double y, bool cornice) {
        const suite::PointD m = g_.MisuraTesto(testo);
        const double w = std::abs(m.x), h = std::abs(m.y);
        if (cornice) g_.Rettangolo(x - w / 2 - 2, y - h / 2 - 1, x + w / 2 + 2, y + h / 2 + 1);
        g_.ScriviTesto(testo, x - w / 2, y + h / 2);
    };
    // 8. Node numbers.
    if (opzione(1) && !animata) {
        Font(2);
        g_.ColorePenna(o.Font[2].Colore);
        g_.ColorePennello(sfondo);
        // Digits share one width in drawing fonts: one measure per count of
        // digits keeps thousands of numbers from being laid out twice.
        std::array<suite::PointD, 12> misure{};
        for (int n = 1; n <= p.NumNodi; ++n) {
            if (!nodoDisegnato(n)) continue;
            const std::string testo = std::to_string(n);
            suite::PointD& m = misure[testo.size()];
            if (m.x == 0 && m.y == 0) m = g_.MisuraTesto(testo);
            g_.ScriviTesto(testo, pixel[n].x - std::abs(m.x) / 2, pixel[n].y + std::abs(m.y) / 2);
        }
    }
    // 9. Node markers.
    if (opzione(2) && !piastra) {
        g_.ColorePenna(o.Font[2].Colore);
        g_.ColorePennello(o.Font[2].Colore);
        // Radius in whole pixels. On a small scale the rounding can bring it down to 0, so the
        // next line keeps it at 0.5 or more.
        double r = static_cast<double>(suite::Arrotonda(viste_.DimGraficaPiccola() * 0.5 * std::abs(g_.ScalaX) * o.ScalaSimboli));
        if (r < 0.5) r = 0.5;
        for (int n = 1; n <= p.NumNodi; ++n)
            if (nodoDisegnato(n))
                g_.Cerchio(static_cast<double>(suite::Arrotonda(pixel[n].x)), static_cast<double>(suite::Arrotonda(pixel[n].y)), r);
    }
    // 10. Element numbers.
    if (opzione(3) && !animata) {
        Font(3);
        g_.ColorePenna(o.Font[3].Colore);
        g_.ColorePennello(sfondo);
        viste_.CalcolaCentriElementi();
        for (int e = 1; e <= p.NumElementi; ++e) {
            if (!elementoMostrato(e)) continue;
            const suite::PointD c = viste_.ProiettaSchermo(viste_.CentroElementoX[e], viste_.CentroElementoY[e], 0);
            centrato(std::to_string(e), c.x, c.y, true);
        }
    }
    // 11. Floating boxes.
    if (!animata && !piastra) Riquadri(vista);
}

// Builds the flags from the project's current choices, so the result is out of date as soon as the
// quantity or the mode changes. Riquadri asks it for the quantity and mode boxes; for boxes 0 and
// 1 it gives one selectable row per structural element or condition, held within the program's
// limits.
std::vector<bool> DisegnoModello::RigheRiquadro(int vista, int indice) const {
    const ProgrammaWOLB& prog = viste_.Programma();
    const ProgettoPiastra& p = prog.progetto;
    std::vector<bool> righe;
    switch (indice) {
    case 0: righe.assign(static_cast<std::size_t>(std::clamp(p.ElementiStrutturali.Num, 0, MaxElementiStrutturali)), true); break;
    case 1: righe.assign(static_cast<std::size_t>(std::clamp(p.NumCondizioni, 0, MaxCondizioni)), true); break;
    case 3: {
        // UltimaGrandezzaVista is the index of the last quantity, not a count: 4 gives 5 rows, and
        // the limit of 6 gives 7, the number of names kept per slot.
        const int n = std::clamp(prog.disegno.UltimaGrandezzaVista[vista], 0, 6);
        righe.assign(static_cast<std::size_t>(n) + 1, true);
        // The principal moments and their direction are drawn with horizontal vectors only.
        if (vista == 2 && p.SceltaRisultato.Modo[2] <= 2)
            for (int k = 5; k <= n; ++k) righe[static_cast<std::size_t>(k)] = false;
        if (vista == 4 && n >= 1) righe[1] = false;   // reaction moments: nothing draws them
        break;
    }
    case 4:
        // Deflections and pressures have no horizontal vectors; the principal
        // moments and their direction have nothing else (3D would draw a flat
        // surface, vertical vectors and isolines nothing).
        righe.assign(vista == 1 || vista == 3 ? 3 : 4, true);
        // Counterpart of the rule for box 3 in slot 2: a quantity above 4 turns the flags into
        // {false, false, false, true}, leaving mode 3 alone, while a mode of 2 or less greys the
        // quantities from 5 up. Quantity 5 can therefore be chosen only after mode 3. Change both
        // rules together.
        if (vista == 2 && p.SceltaRisultato.Grandezza[2] > 4) righe[0] = righe[1] = righe[2] = false;
        break;
    default: break;
    }
    return righe;
}

// Paints the conditions, quantity, mode and structural-element boxes in that order, each through
// disegna, which skips a hidden box before laying it out. It does more than paint: in isoline mode
// it also changes the visible conditions of the project.
void DisegnoModello::Riquadri(int vista) {
    ProgrammaWOLB& prog = viste_.Programma();
    ProgettoPiastra& p = prog.progetto;
    const OpzioniWOLB& o = prog.opzioni;
    Font(6);
    const bool schermo = g_.CodiceDispositivo == 1 || g_.CodiceDispositivo == 4;
    const auto disegna = [&](int indice, auto&& legenda) {
        const VoceSelezione& box = p.StatoSelezione.Viste[vista][indice + 1];
        if (!box.Visibile) return;
        const Riquadro r = legenda(box);
        // Drawing on another device leaves the stored rectangles of the screen as they were.
        if (schermo) RiquadriMenu[vista][indice] = r;
    };
    const int nc = std::clamp(p.NumCondizioni, 0, MaxCondizioni);
    auto& visibili = p.CondizioniVisibili[vista];
    // Conditions: one condition at a time while the current results slot draws isolines.
    disegna(1, [&](const VoceSelezione& box) {
        const int m = p.SceltaRisultato.Modo[std::clamp(p.IndiceVista, 0, NumViste - 1)];
        if (m == 2) {
            // Keeps the first visible condition and clears the later ones in the project itself,
            // not in a copy. With conditions 2 and 4 visible, prima becomes 2, condition 4 is
            // switched off and the chosen line passed below is max(2, 1) - 1 = 1.
            int prima = 0;
            for (int c = 1; c <= nc; ++c) {
                if (prima) visibili[c] = false;
                else if (visibili[c]) prima = c;
            }
            // Lines 0..n-1 hold conditions 1..n.
            std::vector<std::string> nomi(nc + 1);
            std::vector<int> colori(17);
            Abilitate abilitate(nc);
            for (int c = 1; c <= nc; ++c) nomi[c - 1] = p.NomiCondizioni[c];
            for (int k = 1; k <= 16; ++k) colori[k] = o.ColoriCondizioni[IndiceColore(k + 1)];
            colori[0] = o.ColoriCondizioni[1];
            return simboli_.DisegnaLegendaScelta(nc - 1, nomi, colori, abilitate.Span(), std::max(prima, 1) - 1,
                                                 box.X, box.Y, box.Posizione);
        }
        return simboli_.DisegnaLegenda(nc, p.NomiCondizioni, o.ColoriCondizioni, visibili, box.X, box.Y,
                                       box.Posizione);
    });
    // Quantity and drawing mode: single-choice boxes, their greyed rows those
    // a click does not choose.
    const auto abilitate = [&](int indice) {
        const std::vector<bool> righe = RigheRiquadro(vista, indice);
        Abilitate a(static_cast<int>(righe.size()) - 1);
        std::copy(righe.begin(), righe.end(), a.voci.begin());
        return a;
    };
    disegna(3, [&](const VoceSelezione& box) {
        const Abilitate a = abilitate(3);
        std::vector<std::string> nomi(a.n + 1);
        // The names lie in one array with 7 places per slot: quantity 3 of slot 2 is entry 7 * 2 +
        // 3 = 17.
        for (int k = 0; k <= a.n; ++k) nomi[k] = prog.nomi.NomiRisultati[7 * vista + k];
        return simboli_.DisegnaLegendaScelta(a.n, nomi, o.ColoriCondizioni, a.Span(), p.SceltaRisultato.Grandezza[vista],
                                             box.X, box.Y, box.Posizione);
    });
    disegna(4, [&](const VoceSelezione& box) {
        const Abilitate a = abilitate(4);
        // Slots 1 and 3 have three rows, so the last name, the horizontal vectors, is left out for
        // them.
        std::vector<std::string> nomi(NomiModi.begin(), NomiModi.begin() + a.n + 1);
        return simboli_.DisegnaLegendaScelta(a.n, nomi, o.ColoriCondizioni, a.Span(), p.SceltaRisultato.Modo[vista],
                                             box.X, box.Y, box.Posizione);
    });
    // Structural elements.
    disegna(0, [&](const VoceSelezione& box) {
        const ElencoElementiStrutturali& s = p.ElementiStrutturali;
        return simboli_.DisegnaLegenda(std::clamp(s.Num, 0, MaxElementiStrutturali), s.Nomi, o.ColoriElementi,
                                       s.Visibili[vista], box.X, box.Y, box.Posizione);
    });
}

}  // namespace wolb
