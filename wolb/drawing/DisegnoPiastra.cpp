/*
 * Paints the plate as it was entered: columns, walls, zones with holes, ribs, loads, labels and
 * the legend of the conditions. Parts hide one another by painting order alone, so DisegnaPiastra
 * goes from what stands below the slab to what stands above it. ContornoZona merges a zone and its
 * holes into one ring, which the faces and the zone loads reuse. DrawLoads leaves the base height
 * of the distributed loads in QuotaBaseCarichi for DrawLoadLabels and so must run first; both
 * depend on the condition flags set at the start of DisegnaPiastra.
 */
#include "wolb/drawing/DisegnoPiastra.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "wolb/core/RoutineWOLB.h"
#include "wolb/geometry/ContorniPiastra.h"

namespace wolb {

namespace {

constexpr suite::Colore VuotoPennello = 0xFFFFFFFF;
constexpr suite::Colore Nero = 0x000000, GrigioMedio = 0x808080;

std::string Fisso(double x, int decimali, int cifre = 16) { return suite::FormatoFisso(x, cifre, decimali); }

/// Signed area of the polygon of vertices 1..n (positive clockwise).
double Area(const std::vector<double>& x, const std::vector<double>& y) {
    const int n = static_cast<int>(x.size()) - 1;
    std::vector<Punto2> p(n + 1);
    for (int k = 1; k <= n; ++k) p[k] = {x[k], y[k]};
    double a = 0, xg = 0, yg = 0;
    AreaBaricentroPoligono(n, p.data(), a, xg, yg);
    return a;
}

/// The area of zone i that carries its loads: the zone's less the part of
/// every hole that lies in it. The merged outline of the drawing crosses
/// itself where a hole crosses the zone's outline, and its area would not be
/// the area the analysis loads.
double AreaCaricata(const ProgettoPiastra& p, int i) {
    const auto punti = [](const auto& vertici, int n) {
        std::vector<PuntoPiano> v;
        for (int k = 1; k <= n; ++k) v.push_back({vertici[k].X, vertici[k].Y});
        return v;
    };
    const TZONE& z = p.Zone[i];
    std::vector<double> x(1, 0), y(1, 0);
    for (int k = 1; k <= z.NumVertici; ++k) {
        x.push_back(z.Vertici[k].X);
        y.push_back(z.Vertici[k].Y);
    }
    // The vertices may run either way round, hence the abs. A zone of 10 by 8 with a hole of 2 by
    // 3 lying half outside it gives 80 - 3 = 77.
    double area = std::abs(Area(x, y));
    const std::vector<PuntoPiano> zona = punti(z.Vertici, z.NumVertici);
    for (int f = 1; f <= p.NumFori; ++f) area -= AreaIntersezione(zona, punti(p.Fori[f].Vertici, p.Fori[f].NumVertici));
    // Holes that overlap one another are taken off once each: never below nothing.
    return std::max(area, 0.0);
}

}  // namespace

DisegnoPiastra::DisegnoPiastra(SimboliWOLB& simboli)
    : simboli_(simboli), viste_(simboli.Viste()), g_(simboli.Viste().Grafica()) {}

// Builds the ring in arrays counted from 1: the zone's vertices, closed by repeating the first,
// then each hole, closed the same way. A square zone with one square hole gives 5 + 5 = 10 points;
// side 5-6 leads from the zone to the hole and side 10-1 leads back along the same line, which is
// how LatiPonte can tell them from real sides. Without holes no closing vertex is added, and the
// last side runs from vertex N back to vertex 1.
DisegnoPiastra::Contorno DisegnoPiastra::ContornoZona(int i) const {
    const ProgettoPiastra& p = viste_.Programma().progetto;
    const TZONE& z = p.Zone[i];
    Contorno c;
    c.X.assign(1, 0);
    c.Y.assign(1, 0);
    for (int k = 1; k <= z.NumVertici; ++k) {
        c.X.push_back(z.Vertici[k].X);
        c.Y.push_back(z.Vertici[k].Y);
    }
    const std::vector<double> zx = c.X, zy = c.Y;
    // Repeats the first vertex at the end unless the ring already ends there; a ring without
    // vertices is left alone.
    const auto chiudi = [](std::vector<double>& x, std::vector<double>& y) {
        if (x.size() > 1 && (x.back() != x[1] || y.back() != y[1])) {
            x.push_back(x[1]);
            y.push_back(y[1]);
        }
    };
    bool forato = false;
    for (int f = 1; f <= p.NumFori; ++f) {
        const TFORI& h = p.Fori[f];
        // One vertex inside the zone is enough to take the hole in; a hole with none inside is
        // left out of the outline. The test reads zx and zy, the bare zone, because c.X and c.Y
        // grow with each hole.
        bool dentro = false;
        for (int k = 1; k <= h.NumVertici && !dentro; ++k)
            dentro = suite::PuntoInPoligono(z.NumVertici, zx, zy, h.Vertici[k].X, h.Vertici[k].Y);
        if (!dentro) continue;
        if (!forato) chiudi(c.X, c.Y);
        forato = true;
        std::vector<double> fx(1, 0), fy(1, 0);
        for (int k = 1; k <= h.NumVertici; ++k) {
            fx.push_back(h.Vertici[k].X);
            fy.push_back(h.Vertici[k].Y);
        }
        chiudi(fx, fy);
        // Holes are appended with a negative area, opposite to a zone of positive area, so that
        // AreaBaricentroPoligono takes them off when it runs over the whole ring. The hole is
        // already closed here, so reversing it keeps its first and last vertex equal.
        if (Area(fx, fy) > 0) {
            std::reverse(fx.begin() + 1, fx.end());
            std::reverse(fy.begin() + 1, fy.end());
        }
        c.X.insert(c.X.end(), fx.begin() + 1, fx.end());
        c.Y.insert(c.Y.end(), fy.begin() + 1, fy.end());
    }
    // Sides met twice, either way, are the bridges to the holes.
    c.Nascosto = LatiPonte(c.N(), c.X.data(), c.Y.data(), true);
    return c;
}

void DisegnoPiastra::Font(int indice) { simboli_.ImpostaFont(indice); }

// Projects the anchor and the text position separately. The text position is the anchor moved by
// the label's own offset and raised by quota, all in model units before projection, so the label
// turns with the view. Without lines nothing is drawn and sagoma is left unchanged. The type is
// written wolb::Etichetta because the method's name hides it inside the class.
void DisegnoPiastra::Etichetta(const std::vector<std::string>& righe, double ax, double ay, double az,
                               const wolb::Etichetta& e, double quota, Sagoma& sagoma) {
    if (righe.empty()) return;
    const suite::PointD a = viste_.ProiettaSchermo(ax, ay, az);
    const suite::PointD c = viste_.ProiettaSchermo(ax + e.Posizione[0], ay + e.Posizione[1], az + quota + e.Posizione[2]);
    simboli_.DisegnaEtichetta(righe, c.x, c.y, a.x, a.y, 0, sagoma);
}

// Paints the upright side faces between two heights with the pen and brush the caller has set.
// OrdineFacceVisibili gets the horizontal direction of the view, (0, -1) for a rotation of 0, and
// gives the painting order; entries of 0 and the hidden bridge sides are skipped. A negative
// VistaImpostata falls back to slot 0.
void DisegnoPiastra::Facce(const Contorno& c, double base, double cima) {
    const int n = c.N();
    const int s = std::max(0, viste_.Programma().disegno.VistaImpostata);
    const double rz = viste_.Programma().progetto.RotazioneZVista[s];
    std::vector<int> ordine;
    OrdineFacceVisibili(n, c.X.data(), c.Y.data(), -std::sin(rz), -std::cos(rz), ordine);
    for (int i = 1; i <= n; ++i) {
        const int k = ordine[i];
        if (k == 0 || c.Nascosto[k]) continue;
        const int j = k == n ? 1 : k + 1;
        std::vector<double> px(4), py(4);
        const std::array<std::array<double, 3>, 4> q{
            {{c.X[k], c.Y[k], base}, {c.X[j], c.Y[j], base}, {c.X[j], c.Y[j], cima}, {c.X[k], c.Y[k], cima}}};
        for (int m = 0; m < 4; ++m) {
            const suite::PointD p = viste_.ProiettaSchermo(q[m][0], q[m][1], q[m][2]);
            px[m] = p.x;
            py[m] = p.y;
        }
        g_.Poligono(px, py);
    }
}

// Upright quadrilateral over a segment, standing on z0 with height h1 at the first end and h2 at
// the second. The corners follow the outline, so heights of the same sign never make it cross
// itself; the callers pass absolute values.
void DisegnoPiastra::Trapezio(double x1, double y1, double x2, double y2, double z0, double h1, double h2) {
    const std::array<std::array<double, 3>, 4> q{{{x1, y1, z0}, {x1, y1, z0 + h1}, {x2, y2, z0 + h2}, {x2, y2, z0}}};
    std::vector<double> px(4), py(4);
    for (int m = 0; m < 4; ++m) {
        const suite::PointD p = viste_.ProiettaSchermo(q[m][0], q[m][1], q[m][2]);
        px[m] = p.x;
        py[m] = p.y;
    }
    g_.Poligono(px, py);
}

// The method sets no view itself: the projection and VistaImpostata are expected to be those of
// the slot already. vista selects the drawn conditions, the rotation for the force arrows and the
// flags of the legend, while the options read here belong to the input drawing and are not kept
// per slot.
void DisegnoPiastra::DisegnaPiastra(int vista) {
    ProgrammaWOLB& prog = viste_.Programma();
    ProgettoPiastra& p = prog.progetto;
    const OpzioniWOLB& o = prog.opzioni;
    const double dg = viste_.DimGraficaGrande();
    const bool spessore = p.OpzioniVistaInput[4], numeriZone = p.OpzioniVistaInput[5];
    const bool nodi = p.OpzioniVistaInput[3], carichi = p.OpzioniVistaInput[6];
    const bool animata = viste_.RotazioneInCorso;
    const bool piastra = p.ParametriCreazione.InputDaPiastra;
    const suite::Colore slab = o.Colori[ColSezioni], scuro = suite::GrafA::ScurisciColore(slab);

    const LoadScales scale = LoadScalesOfProject();

    // 1-3. Drawn flags; columns and walls below the slab.
    ImpostaFlagDisegno(p, viste_.Lati, vista, viste_.Flag);
    g_.StilePenna(suite::PenStyle::Solid);
    g_.ColorePenna(Nero);
    simboli_.PennelloPerModo(GrigioMedio, VuotoPennello);
    // Tipo 0 is painted below the slab, 1 above it and 2 in both passes, so a column or wall of
    // Tipo 2 comes up here and again in steps 6-7.
    for (int i = 1; i <= p.NumPilastri; ++i)
        if (p.ElencoPilastri[i].Tipo == 0 || p.ElencoPilastri[i].Tipo == 2) simboli_.DisegnaPilastro(i);
    for (int i = 1; i <= p.NumPareti; ++i)
        if (p.Pareti[i].Tipo == 0 || p.Pareti[i].Tipo == 2) simboli_.DisegnaParete(i, -p.Pareti[i].Altezza, 0);

    // 4. Zones with their holes.
    double tmax = 0;
    // The sign decides which face of zones and ribs is turned to the viewer: the top one when
    // positive, otherwise the bottom one.
    const double cosX = std::cos(p.RotazioneXVista[std::max(0, prog.disegno.VistaImpostata)]);
    // Kept by zone index for the loads and labels. A zone without vertices keeps an empty outline,
    // which later steps recognise by N() < 1.
    std::vector<Contorno> contorni(p.NumZone + 1);
    std::vector<std::array<double, 3>> centri(p.NumZone + 1);
    for (int i = 1; i <= p.NumZone; ++i) {
        if (p.Zone[i].NumVertici < 1) continue;
        contorni[i] = ContornoZona(i);
        const Contorno& c = contorni[i];
        std::vector<Punto2> pt(c.N() + 1);
        for (int k = 1; k <= c.N(); ++k) pt[k] = {c.X[k], c.Y[k]};
        // centri[i] receives the area in [0] and the centroid in [1] and [2]; the labels of zones
        // and zone loads are anchored at the centroid.
        AreaBaricentroPoligono(c.N(), pt.data(), centri[i][0], centri[i][1], centri[i][2]);
        const double t = p.Zone[i].Spessore;
        // tmax is complete only after this loop; the walls above and the plane of the loads then
        // take tmax / 2 as the top of the slab.
        tmax = std::max(tmax, t);
        const double base = spessore ? -t / 2 : 0, cima = spessore ? t / 2 : 0;
        if (spessore) {
            g_.StilePenna(suite::PenStyle::Solid);
            g_.ColorePenna(scuro);
            simboli_.PennelloPerModo(slab, VuotoPennello);
            Facce(c, base, cima);
        }
        const double zf = cosX > 0 ? cima : base;
        std::vector<double> px(c.N()), py(c.N());
        for (int k = 1; k <= c.N(); ++k) {
            const suite::PointD s = viste_.ProiettaSchermo(c.X[k], c.Y[k], zf);
            px[k - 1] = s.x;
            py[k - 1] = s.y;
        }
        // The face is filled without a pen and its sides are drawn one by one, because a pen on
        // the polygon would also trace the bridges to the holes.
        g_.StilePenna(suite::PenStyle::Clear);
        simboli_.PennelloPerModo(slab, VuotoPennello);
        g_.Poligono(px, py);
        g_.StilePenna(suite::PenStyle::Solid);
        g_.ColorePenna(scuro);
        for (int k = 1; k <= c.N(); ++k) {
            if (c.Nascosto[k]) continue;
            // px starts at 0 and the outline at 1: side k runs from px[k - 1] to px[k], and the
            // last one back to px[0].
            const int j = k == c.N() ? 0 : k;
            g_.Linea(px[k - 1], py[k - 1], px[j], py[j]);
        }
    }

    // 5. Ribs.
    for (int i = 1; i <= p.NumNervature; ++i) {
        const TNERVATURE& r = p.ElencoNervature[i];
        if (r.NumVertici < 1) continue;
        std::vector<double> X, Y, LX, LY, RX, RY;
        for (int k = 0; k <= r.NumVertici; ++k) {
            X.push_back(r.Vertici[k].X);
            Y.push_back(r.Vertici[k].Y);
        }
        ContornoPolilinea(r.NumVertici, X, Y, r.Larghezza, LX, LY, RX, RY);
        // Ring of the rib: the left side forward, then the right side backward. NumVertici counts
        // segments here, since vertices 0 to NumVertici are read; two segments give 3 + 3 = 6
        // points. There are no bridges, so Nascosto is false throughout.
        Contorno c;
        c.X.assign(1, 0);
        c.Y.assign(1, 0);
        for (int k = 0; k <= r.NumVertici; ++k) {
            c.X.push_back(LX[k]);
            c.Y.push_back(LY[k]);
        }
        for (int k = r.NumVertici; k >= 0; --k) {
            c.X.push_back(RX[k]);
            c.Y.push_back(RY[k]);
        }
        c.Nascosto.assign(c.N() + 1, false);
        const double h = r.Altezza;
        // Tipo 0 hangs from 0 down to -h, Tipo 1 rises from 0 to h, and another value spans both.
        // With h = 0.4 the ranges are -0.4 to 0, 0 to 0.4 and -0.4 to 0.4.
        const double base = r.Tipo == 1 ? 0 : -h, cima = r.Tipo == 0 ? 0 : h;
        g_.StilePenna(suite::PenStyle::Solid);
        g_.ColorePenna(Nero);
        simboli_.PennelloPerModo(suite::GrafA::SchiarisciColore(GrigioMedio), VuotoPennello);
        Facce(c, base, cima);
        std::vector<double> px(c.N()), py(c.N());
        for (int k = 1; k <= c.N(); ++k) {
            const suite::PointD s = viste_.ProiettaSchermo(c.X[k], c.Y[k], cosX > 0 ? cima : base);
            px[k - 1] = s.x;
            py[k - 1] = s.y;
        }
        simboli_.PennelloPerModo(slab, VuotoPennello);
        g_.Poligono(px, py);
    }

    // 6-7. Columns and walls above the slab; without the thickness a wall
    // above keeps its footprint at z = 0.
    g_.ColorePenna(Nero);
    simboli_.PennelloPerModo(GrigioMedio, VuotoPennello);
    for (int i = 1; i <= p.NumPilastri; ++i)
        if (p.ElencoPilastri[i].Tipo == 1 || p.ElencoPilastri[i].Tipo == 2) simboli_.DisegnaPilastro(i);
    for (int i = 1; i <= p.NumPareti; ++i)
        if (p.Pareti[i].Tipo == 1 || p.Pareti[i].Tipo == 2) {
            if (spessore)
                simboli_.DisegnaParete(i, tmax / 2, p.Pareti[i].Altezza);
            else
                simboli_.DisegnaParete(i, 0, 0);
        }

    const double z0 = spessore ? tmax / 2 : 0;
    if (carichi) {
        // 8. Loads.
        DrawLoads(vista, contorni, z0, scale);

        // Labels and numbers are left out while the view is being rotated. They belong to the
        // branch of the loads, so switching the loads off hides them too.
        if (!animata) {
            const auto& nomiUnita = suite::Impostazioni().NomiUnita;
            const int dl = o.Decimali[DecLunghezze];
            // 9. Zone labels.
            if (numeriZone) {
                LabelLeaders(1);
                for (int i = 1; i <= p.NumZone; ++i) {
                    const wolb::Etichetta& e = p.EtichetteZone[i];
                    if (contorni[i].N() < 1 || !e.Visibile) continue;
                    std::vector<std::string> righe;
                    if (e.Contenuto[0]) righe.push_back(p.Zone[i].Descrizione);
                    if (e.Contenuto[1])
                        righe.push_back(suite::TestoNumerato("0000Spessore") + "=" + Fisso(p.Zone[i].Spessore, dl) + " [" +
                                        nomiUnita[suite::Lunghezza] + "]");
                    const double zt = spessore ? p.Zone[i].Spessore / 2 : 0;
                    Etichetta(righe, centri[i][1], centri[i][2], zt, e, 10 * dg, Sagome.Etichette[EtZone][i]);
                }
            }
            // 10. Vertex numbers.
            if (nodi) {
                Font(2);
                g_.ColorePennello(VuotoPennello);
                for (int i = 1; i <= p.NumZone; ++i) {
                    const TZONE& z = p.Zone[i];
                    std::vector<std::string> testi(z.NumVertici + 1);
                    for (int v = 1; v <= z.NumVertici; ++v) {
                        const std::string t = (p.NumZone > 1 ? "Z" + std::to_string(i) + "-" : std::string()) + std::to_string(v);
                        // Finds the first vertex at the same point and adds the number to its
                        // text, so that numbers are not printed over one another. With two zones,
                        // vertices 1 and 4 of zone 1 at one point give "Z1-1/4", and the text of
                        // vertex 4 stays empty and is skipped by the drawing loop.
                        int k = 1;
                        while (k < v && !(z.Vertici[k] == z.Vertici[v])) ++k;
                        if (k < v) {
                            testi[k] += "/" + std::to_string(v);
                        } else {
                            testi[v] = t;
                        }
                    }
                    for (int v = 1; v <= z.NumVertici; ++v) {
                        if (testi[v].empty()) continue;
                        const suite::PointD s = viste_.ProiettaSchermo(z.Vertici[v].X, z.Vertici[v].Y, 0);
                        const suite::PointD m = g_.MisuraTesto(testi[v]);
                        g_.ScriviTesto(testi[v], s.x - m.x / 2, s.y - m.y / 2);
                    }
                }
            }
            // 11. Load labels.
            DrawLoadLabels(centri, z0);
        }
    }

    // 12. Legend of the load conditions.
    if (piastra && !animata) {
        Font(6);
        const int n = std::min(p.NumCondizioni, MaxCondizioni);
        std::vector<std::string> nomi(n + 1);
        // A plain bool array, since std::vector<bool> packs its bits and cannot be passed as a
        // span of bool. new leaves the entries uninitialised: entry 0 is set by hand and the loop
        // fills 1 to n.
        const std::unique_ptr<bool[]> v(new bool[n + 1]);
        v[0] = false;
        for (int k = 1; k <= n; ++k) {
            nomi[k] = p.NomiCondizioni[k];
            v[k] = p.CondizioniVisibili[vista][k];
        }
        const VoceSelezione& box = p.StatoSelezione.Input[BoxCondizioni];
        RiquadroLegenda = simboli_.DisegnaLegenda(n, nomi, o.ColoriCondizioni, {v.get(), static_cast<std::size_t>(n + 1)},
                                                  box.X, box.Y, box.Posizione);
    }
}

// Reads the flags left by ImpostaFlagDisegno, so it is valid only after that call. Condition 0 and
// numbers past the end count as not drawn.
bool DisegnoPiastra::ConditionDrawn(int c) const {
    const auto& disegnata = viste_.Flag.CondizioneDisegnata;
    return c >= 1 && c < static_cast<int>(disegnata.size()) && disegnata[c];
}

suite::Colore DisegnoPiastra::ConditionColour(int c) const {
    const OpzioniWOLB& o = viste_.Programma().opzioni;
    return static_cast<suite::Colore>(o.ColoriCondizioni[IndiceColore(std::max(c, 1))]);
}

// Sets the state that Etichetta relies on. It is called again before the load labels, which use
// another font and follow the vertex numbers, where the font is changed to 2.
void DisegnoPiastra::LabelLeaders(int font) {
    Font(font);
    g_.ColorePennello(VuotoPennello);
    g_.StilePenna(suite::PenStyle::Dash);
    g_.ColorePenna(Nero);
}

// Finds the largest absolute force, pressure and line load and scales them to 4 * dg, 3 * dg and 3
// * dg, times ScalaCarichi. With dg = 0.5, fmax = 200 and ScalaCarichi = 1, Force is 2 / 200 =
// 0.01. Hidden conditions count too, so switching one off does not resize the others. A kind
// without loads gets the scale 0 instead of a division by zero.
DisegnoPiastra::LoadScales DisegnoPiastra::LoadScalesOfProject() const {
    const ProgettoPiastra& p = viste_.Programma().progetto;
    const OpzioniWOLB& o = viste_.Programma().opzioni;
    const double dg = viste_.DimGraficaGrande();
    double fmax = 0, pmax = 0, qmax = 0;
    for (int i = 1; i <= p.CarichiConcentrati.Num; ++i) fmax = std::max(fmax, std::abs(p.CarichiConcentrati.Voci[i].Valori[0]));
    for (int i = 1; i <= p.NumeriCarichiVOMA[CarNodali] && i < static_cast<int>(p.CarichiNodali.size()); ++i)
        fmax = std::max(fmax, std::abs(p.CarichiNodali[i].Valori[0]));
    for (int i = 1; i <= p.CarichiZone.Num; ++i) pmax = std::max(pmax, std::abs(p.CarichiZone.Voci[i].Pressione));
    for (int i = 1; i <= p.CarichiDistribuiti.Num; ++i) pmax = std::max(pmax, std::abs(p.CarichiDistribuiti.Voci[i].Pressione));
    for (int i = 1; i <= p.CarichiLineari.Num; ++i)
        qmax = std::max({qmax, std::abs(p.CarichiLineari.Voci[i].Valori[0]), std::abs(p.CarichiLineari.Voci[i].Valori[1])});
    for (int i = 1; i <= p.CarichiPareti.Num; ++i) {
        const CaricoParete& c = p.CarichiPareti.Voci[i];
        // A load on a wall number that does not exist gives n = 0 and is ignored. Side s lies
        // between vertices s - 1 and s, with Valori[s][0] at its start and Valori[s][1] at its
        // end.
        const int n = c.Parete >= 1 && c.Parete <= p.NumPareti ? p.Pareti[c.Parete].NumVertici : 0;
        for (int s = 1; s <= n; ++s) qmax = std::max({qmax, std::abs(c.Valori[s][0]), std::abs(c.Valori[s][1])});
    }
    LoadScales scale;
    scale.Force = fmax > 0 ? 4 * dg / fmax * o.ScalaCarichi : 0;
    scale.Pressure = pmax > 0 ? 3 * dg / pmax * o.ScalaCarichi : 0;
    scale.Line = qmax > 0 ? 3 * dg / qmax * o.ScalaCarichi : 0;
    return scale;
}

// Zone loads come first because they fix QuotaBaseCarichi, the base of the distributed loads.
// Pressures and line loads are drawn by absolute value, upward from their base, so their sign does
// not show; arrows and moments receive the signed value.
void DisegnoPiastra::DrawLoads(int vista, const std::vector<Contorno>& contorni, double z0, const LoadScales& scale) {
    const ProgettoPiastra& p = viste_.Programma().progetto;
    const double dg = viste_.DimGraficaGrande();
    const bool spessore = p.OpzioniVistaInput[4];
    const auto condizioneDisegnata = [this](int c) { return ConditionDrawn(c); };
    const auto coloreCondizione = [this](int c) { return ConditionColour(c); };
    double zb = z0;
    for (int i = 1; i <= p.CarichiZone.Num; ++i) {
        const CaricoZona& c = p.CarichiZone.Voci[i];
        if (!condizioneDisegnata(c.Condizione) || c.Zona < 1 || c.Zona > p.NumZone || contorni[c.Zona].N() < 1) continue;
        const Contorno& z = contorni[c.Zona];
        simboli_.DisegnaPrisma(z.N(), z.X.data(), z.Y.data(), zb, zb + std::abs(c.Pressione) * scale.Pressure, 0, 0, 0, 0, 0,
                               0, coloreCondizione(c.Condizione));
        // The base rises by one dg per zone load drawn, counted over all zones together, so that
        // loads on the same zone do not start on one plane. With z0 = 0.1, dg = 0.5 and three
        // drawn loads, zb ends at 1.6. Skipped loads add nothing.
        zb += dg;
    }
    QuotaBaseCarichi = zb;
    ScalaPressioniCarichi = scale.Pressure;
    for (int i = 1; i <= p.CarichiLineari.Num; ++i) {
        const CaricoLineare& c = p.CarichiLineari.Voci[i];
        if (!condizioneDisegnata(c.Condizione)) continue;
        const suite::Colore col = coloreCondizione(c.Condizione);
        g_.StilePenna(suite::PenStyle::Solid);
        g_.ColorePenna(suite::GrafA::ScurisciColore(col));
        g_.ColorePennello(col);
        Trapezio(c.X1, c.Y1, c.X2, c.Y2, z0, std::abs(c.Valori[0]) * scale.Line, std::abs(c.Valori[1]) * scale.Line);
        g_.ColorePennello(VuotoPennello);
        g_.StilePenna(suite::PenStyle::Dot);
        const double l = std::hypot(c.X2 - c.X1, c.Y2 - c.Y1);
        // Half the load's width along the normal of the segment. From (0, 0) to (4, 0) with
        // Larghezza = 1 it is nx = 0, ny = 0.5, a band from y = -0.5 to y = 0.5. A segment of
        // length 0 gives 0 for both instead of a division by zero.
        const double nx = l > 0 ? -(c.Y2 - c.Y1) / l * c.Larghezza / 2 : 0, ny = l > 0 ? (c.X2 - c.X1) / l * c.Larghezza / 2 : 0;
        for (const auto& [x, y, q] : {std::tuple{c.X1, c.Y1, c.Valori[0]}, {c.X2, c.Y2, c.Valori[1]}}) {
            const suite::PointD a = viste_.ProiettaSchermo(x, y, z0), b = viste_.ProiettaSchermo(x, y, z0 + std::abs(q) * scale.Line);
            g_.Linea(a.x, a.y, b.x, b.y);
        }
        // The band of the load's width on the plane z0.
        const std::array<std::array<double, 2>, 4> banda{
            {{c.X1 + nx, c.Y1 + ny}, {c.X2 + nx, c.Y2 + ny}, {c.X2 - nx, c.Y2 - ny}, {c.X1 - nx, c.Y1 - ny}}};
        std::vector<double> bx(4), by(4);
        for (int m = 0; m < 4; ++m) {
            const suite::PointD q = viste_.ProiettaSchermo(banda[m][0], banda[m][1], z0);
            bx[m] = q.x;
            by[m] = q.y;
        }
        g_.Poligono(bx, by);
        // Back to a solid pen, as the concentrated loads below set colours but no pen style.
        g_.StilePenna(suite::PenStyle::Solid);
    }
    for (int i = 1; i <= p.CarichiDistribuiti.Num; ++i) {
        const CaricoDistribuito& c = p.CarichiDistribuiti.Voci[i];
        if (!condizioneDisegnata(c.Condizione) || c.NumVertici < 1) continue;
        std::vector<double> x(c.NumVertici + 1), y(c.NumVertici + 1);
        for (int k = 1; k <= c.NumVertici; ++k) {
            x[k] = c.Vertici[k].X;
            y[k] = c.Vertici[k].Y;
        }
        simboli_.DisegnaPrisma(c.NumVertici, x.data(), y.data(), QuotaBaseCarichi,
                               QuotaBaseCarichi + std::abs(c.Pressione) * scale.Pressure, 0, 0, 0, 0, 0, 0,
                               coloreCondizione(c.Condizione));
    }
    const double rz = p.RotazioneZVista[std::max(0, vista)];
    for (int i = 1; i <= p.CarichiConcentrati.Num; ++i) {
        const CaricoConcentrato& c = p.CarichiConcentrati.Voci[i];
        if (!condizioneDisegnata(c.Condizione)) continue;
        const suite::Colore col = coloreCondizione(c.Condizione);
        g_.ColorePenna(col);
        g_.ColorePennello(suite::GrafA::SchiarisciColore(col));
        std::array<double, 3> fine{};
        simboli_.DisegnaFreccia3D(c.X, c.Y, z0, c.Valori[0], scale.Force, rz, fine);
        // The last two arguments give the axis: (1, 0) for Valori[1], printed as Mx in the label,
        // and (0, 1) for Valori[2], printed as My.
        simboli_.DisegnaMomento3D(c.X, c.Y, z0, c.Valori[1], 1, 0);
        simboli_.DisegnaMomento3D(c.X, c.Y, z0, c.Valori[2], 0, 1);
    }
    for (int i = 1; i <= p.CarichiPareti.Num; ++i) {
        const CaricoParete& c = p.CarichiPareti.Voci[i];
        if (!condizioneDisegnata(c.Condizione) || c.Parete < 1 || c.Parete > p.NumPareti) continue;
        const TPARETI& w = p.Pareti[c.Parete];
        const suite::Colore col = coloreCondizione(c.Condizione);
        g_.StilePenna(suite::PenStyle::Solid);
        g_.ColorePenna(suite::GrafA::ScurisciColore(col));
        g_.ColorePennello(col);
        // A wall of Tipo 0 lies under the slab, so its load stands on the slab plane z0. The
        // others carry it on their top, at Altezza, or at 0 without the thickness, when only their
        // footprint is drawn.
        const double zt = w.Tipo == 0 ? z0 : (spessore ? w.Altezza : 0);
        for (int s = 1; s <= w.NumVertici; ++s)
            Trapezio(w.Vertici[s - 1].X, w.Vertici[s - 1].Y, w.Vertici[s].X, w.Vertici[s].Y, zt,
                     std::abs(c.Valori[s][0]) * scale.Line, std::abs(c.Valori[s][1]) * scale.Line);
    }
}

// Label i belongs to load i of the same kind. Each loop skips loads of conditions not drawn and
// labels switched off, collects the lines chosen by Contenuto and passes them to Etichetta, which
// draws nothing if none was chosen. The shape of each label is kept in Sagome under the same
// index.
void DisegnoPiastra::DrawLoadLabels(const std::vector<std::array<double, 3>>& centri, double z0) {
    const ProgettoPiastra& p = viste_.Programma().progetto;
    const OpzioniWOLB& o = viste_.Programma().opzioni;
    const double dg = viste_.DimGraficaGrande();
    const int dp = o.Decimali[DecPressioni], dq = o.Decimali[DecCarichiLineari];
    const int df = o.Decimali[DecForze], dt = o.Decimali[DecTotaliCarichi];
    const auto condizioneDisegnata = [this](int c) { return ConditionDrawn(c); };
    LabelLeaders(4);
    const auto nome = [&](int c) { return c >= 0 && c <= MaxCondizioni ? p.NomiCondizioni[c] : std::string(); };
    for (int i = 1; i <= p.CarichiZone.Num && i <= 200; ++i) {
        const CaricoZona& c = p.CarichiZone.Voci[i];
        const wolb::Etichetta& e = p.EtichetteCarichiZone[i];
        if (!condizioneDisegnata(c.Condizione) || !e.Visibile || c.Zona < 1 || c.Zona > p.NumZone) continue;
        std::vector<std::string> righe;
        if (e.Contenuto[0]) righe.push_back(nome(c.Condizione));
        if (e.Contenuto[1] && !c.Descrizione.empty()) righe.push_back(c.Descrizione);
        // The total is the signed pressure times the area without the holes: 2.5 on an area of 77
        // gives 192.5.
        if (e.Contenuto[2])
            righe.push_back("p=" + Fisso(c.Pressione, dp) + " Qtot=" + Fisso(c.Pressione * AreaCaricata(p, c.Zona), df, 7));
        Etichetta(righe, centri[c.Zona][1], centri[c.Zona][2], z0, e, 4 * dg, Sagome.Etichette[EtCarichiZone][i]);
    }
    for (int i = 1; i <= p.CarichiDistribuiti.Num; ++i) {
        const CaricoDistribuito& c = p.CarichiDistribuiti.Voci[i];
        const wolb::Etichetta& e = p.EtichetteCarichiDistribuiti[i];
        if (!condizioneDisegnata(c.Condizione) || !e.Visibile || c.NumVertici < 1) continue;
        double a = 0, xg = 0, yg = 0;
        // The area is signed by the direction of the vertices, so its absolute value enters the
        // total, which then has the sign of the pressure. The centroid becomes the anchor.
        AreaBaricentroPoligono(c.NumVertici, c.Vertici.data(), a, xg, yg);
        std::vector<std::string> righe;
        if (e.Contenuto[0]) righe.push_back(nome(c.Condizione));
        if (e.Contenuto[1]) righe.push_back(c.Descrizione);
        if (e.Contenuto[2])
            righe.push_back("p=" + Fisso(c.Pressione, dp) + " Qtot=" + Fisso(c.Pressione * std::abs(a), df, 7));
        Etichetta(righe, xg, yg, QuotaBaseCarichi, e, 4 * dg, Sagome.Etichette[EtCarichiDistribuiti][i]);
    }
    for (int i = 1; i <= p.CarichiLineari.Num; ++i) {
        const CaricoLineare& c = p.CarichiLineari.Voci[i];
        const wolb::Etichetta& e = p.EtichetteCarichiLineari[i];
        if (!condizioneDisegnata(c.Condizione) || !e.Visibile) continue;
        std::vector<std::string> righe;
        if (e.Contenuto[0]) righe.push_back(nome(c.Condizione));
        if (e.Contenuto[1]) righe.push_back(c.Descrizione);
        if (e.Contenuto[2])
            righe.push_back("q=" + Fisso(c.Valori[0], dq) +
                            (c.Valori[0] != c.Valori[1] ? "\xC3\xB7" + Fisso(c.Valori[1], dq) : std::string()));
        // Mean of the end values times the length, exact for a load that varies linearly: 5 and 8
        // over a length of 4 give 6.5 * 4 = 26.
        if (e.Contenuto[3])
            righe.push_back("Qtot=" + Fisso((c.Valori[0] + c.Valori[1]) / 2 * std::hypot(c.X2 - c.X1, c.Y2 - c.Y1), dt));
        Etichetta(righe, (c.X1 + c.X2) / 2, (c.Y1 + c.Y2) / 2, z0, e, 2 * dg, Sagome.Etichette[EtCarichiLineari][i]);
    }
    for (int i = 1; i <= p.CarichiConcentrati.Num; ++i) {
        const CaricoConcentrato& c = p.CarichiConcentrati.Voci[i];
        const wolb::Etichetta& e = p.EtichetteCarichiConcentrati[i];
        if (!condizioneDisegnata(c.Condizione) || !e.Visibile) continue;
        std::vector<std::string> righe;
        if (e.Contenuto[0]) righe.push_back(nome(c.Condizione));
        if (e.Contenuto[1]) righe.push_back(c.Descrizione);
        if (e.Contenuto[2] && c.Valori[0] != 0) righe.push_back("Fz=" + Fisso(c.Valori[0], dt));
        if (e.Contenuto[3] && c.Valori[1] != 0) righe.push_back("Mx=" + Fisso(c.Valori[1], df));
        if (e.Contenuto[4] && c.Valori[2] != 0) righe.push_back("My=" + Fisso(c.Valori[2], df));
        Etichetta(righe, c.X, c.Y, z0, e, 4 * dg, Sagome.Etichette[EtCarichiConcentrati][i]);
    }
    for (int i = 1; i <= p.CarichiPareti.Num; ++i) {
        const CaricoParete& c = p.CarichiPareti.Voci[i];
        const wolb::Etichetta& e = p.EtichetteCarichiPareti[i];
        if (!condizioneDisegnata(c.Condizione) || !e.Visibile || c.Parete < 1 || c.Parete > p.NumPareti) continue;
        const TPARETI& w = p.Pareti[c.Parete];
        // Adds up the mean value times the length of each side: 10 to 20 over a length of 3 and 20
        // to 20 over 2 give 45 + 40 = 85.
        double totale = 0;
        for (int s = 1; s <= w.NumVertici; ++s)
            totale += (c.Valori[s][0] + c.Valori[s][1]) / 2 *
                      std::hypot(w.Vertici[s].X - w.Vertici[s - 1].X, w.Vertici[s].Y - w.Vertici[s - 1].Y);
        std::vector<std::string> righe;
        if (e.Contenuto[0]) righe.push_back(nome(c.Condizione));
        if (e.Contenuto[1]) righe.push_back(c.Descrizione);
        if (e.Contenuto[2]) righe.push_back("Qtot=" + Fisso(totale, dt));
        SagomaParete& sp = Sagome.Pareti[i];
        // A wall load has several labels but one stored shape, which gathers the points of the
        // load's label and of each side's. The count starts again at 0 on each drawing, and points
        // beyond the size of the array are dropped.
        sp.NumPunti = 0;
        const auto aggiungi = [&sp](const Sagoma& s) {
            for (int k = 0; k < s.NumPunti && sp.NumPunti < static_cast<int>(sp.X.size()); ++k) {
                sp.X[sp.NumPunti] = s.X[k];
                sp.Y[sp.NumPunti++] = s.Y[k];
            }
        };
        Sagoma s;
        Etichetta(righe, w.Vertici[0].X, w.Vertici[0].Y, z0, e, 4 * dg, s);
        aggiungi(s);
        // Each side gets a label with its two values at its midpoint, whatever Contenuto says. It
        // is passed a default wolb::Etichetta, so the offset set for the load's label does not
        // move it.
        for (int k = 1; k <= w.NumVertici; ++k) {
            const std::vector<std::string> seg{"q=" + Fisso(c.Valori[k][0], dq) + "\xC3\xB7" + Fisso(c.Valori[k][1], dq)};
            Sagoma t;
            Etichetta(seg, (w.Vertici[k - 1].X + w.Vertici[k].X) / 2, (w.Vertici[k - 1].Y + w.Vertici[k].Y) / 2, z0,
                      wolb::Etichetta{}, 2 * dg, t);
            aggiungi(t);
        }
    }
}

}  // namespace wolb
