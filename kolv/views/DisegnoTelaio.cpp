/*
 * Draws the calculation model of a frame on an open graph, from its members, supports and springs
 * to its loads, span dimensions, node marks and labels. DisegnaTelaio builds one Disegno for a
 * single call and runs Esegui, which fixes the order of the steps. Scale comes first, because the
 * load symbols take their lengths from kq and kp; the load steps then leave anchor points that
 * EtichetteCarichi reads. Geometry is kept in world units and turned into pixels by small helpers.
 * Pen, brush and font stay set on the graph between steps, so moving a step can change the look of
 * the next.
 */
#include "kolv/views/DisegnoTelaio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/GeneralProcQuote.h"
#include "foundation/Numeri.h"
#include "foundation/Testi.h"

namespace kolv {

using suite::PointD;

// Integer division folds the load cases onto colours 1..10: 10 gives 10 - 10 * (9 / 10) = 10, 11
// gives 11 - 10 = 1 and 20 gives 20 - 10 = 10. Case 0 stays 0.
int IndiceColoreCondizione(int c) { return c - 10 * ((c - 1) / 10); }

namespace {

constexpr double Pi = std::numbers::pi;
constexpr suite::Colore Verde = suite::RGB(0, 255, 0);
constexpr suite::Colore Trasparente = 0xFFFFFFFFu;

// Point or vector in world units. The operators let the symbols be written as sums of multiples of
// two local axes, so a symbol is turned by turning its axes.
struct V2 {
    double x = 0, y = 0;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(double k, V2 a) { return {k * a.x, k * a.y}; }

// Gives 0 for exactly 0, so a gap written as Segno(q) * A vanishes when the load value is zero.
int Segno(double x) { return x > 0 ? 1 : x < 0 ? -1 : 0; }

// In full with the display decimals: seven digits would turn a prestress
// moment in N cm into an exponent form that reads as garbage on the drawing.
std::string Numero(double x, int decimali) { return suite::FormatoFisso(x, 15, decimali); }

/// The drawing of one model: the graph, the model, the options and the
/// quantities every step shares.
class Disegno {
public:
    // The graph, model, options and outlines are held by reference and must outlive the object; A,
    // D and d are copied here and stay fixed for the whole drawing. d, a fifth of the load size,
    // is the gap left at the ends of load diagrams.
    Disegno(suite::GrafB& grafico, const TdatiGOLP& t, const OpzioniDisegnoTelaio& o, TBoxCarichiTelaio& box)
        : gb(grafico), g(grafico.Grafica()), t(t), o(o), box(box),
          A(t.DimensioneCarichi), D(t.DimensioneSimboli), d(t.DimensioneCarichi / 5) {}

    void Esegui();

private:
    suite::GrafB& gb;
    suite::GrafA& g;
    const TdatiGOLP& t;
    const OpzioniDisegnoTelaio& o;
    TBoxCarichiTelaio& box;
    const double A, D, d;
    // World length per unit of distributed load (kq) and of force (kp). Both are 0 until Scale has
    // run, and with 0 the diagrams collapse onto their base and the arrows lose their shaft.
    double kq = 0, kp = 0;

    // Label anchors of the loads, by load index.
    std::vector<V2> ancoraDistribuiti, ancoraParziali, ancoraNodali, ancoraConcentrati, ancoraCoppie;

    V2 Nodo(int n) const { return {t.XNodo[n], t.YNodo[n]}; }
    V2 Tangente(int m) const { return {t.CosAsta[m], t.SinAsta[m]}; }
    V2 Normale(int m) const { return {t.SinAsta[m], -t.CosAsta[m]}; }
    V2 Sinistra(int m) const { return {-t.SinAsta[m], t.CosAsta[m]}; }
    // Point of member m at distance s from its node I, measured along the axis.
    V2 Punto(int m, double s) const { return Nodo(t.NodoI[m]) + s * Tangente(m); }
    // Black stands in when the folded index falls outside the model's colour table, so a short
    // table or an odd case number still gives a visible load.
    suite::Colore ColoreCondizione(int c) const {
        const int k = IndiceColoreCondizione(c);
        return k >= 0 && k < static_cast<int>(t.ColoreCondizione.size())
                   ? static_cast<suite::Colore>(t.ColoreCondizione[k])
                   : suite::Nero;
    }

    PointD P(V2 w) const { return g.MondoAPixel(w.x, w.y); }
    void Linea(V2 a, V2 b) {
        const PointD p = P(a), q = P(b);
        g.Linea(p.x, p.y, q.x, q.y);
    }
    void Poligono(std::initializer_list<V2> punti) {
        std::vector<double> x, y;
        for (V2 w : punti) {
            const PointD p = P(w);
            x.push_back(p.x);
            y.push_back(p.y);
        }
        g.Poligono(x, y);
    }
    // The radius is converted with the horizontal scale alone, so the circle stays round even if
    // the two scales of the graph differ. Arco does the same.
    void Cerchio(V2 c, double r) {
        const PointD p = P(c);
        g.Cerchio(p.x, p.y, r * g.ScalaX);
    }
    void Arco(V2 c, double r, double a1, double a2) {
        const PointD p = P(c);
        g.Arco(p.x, p.y, r * g.ScalaX, a1, a2);
    }
    // The second argument is half the side: 0.8 * D gives a square 1.6 * D wide centred on c.
    void Quadrato(V2 c, double mezzoLato) {
        const PointD a = P(c - V2{mezzoLato, mezzoLato}), b = P(c + V2{mezzoLato, mezzoLato});
        g.Rettangolo(a.x, a.y, b.x, b.y);
    }

    void Scale();
    void Aste();
    void Cerniere();
    void Vincoli();
    void SimboloCarrello(V2 p, double phi);
    void SimboloMolla(V2 p, double phi);
    void SimboloMollaRotazionale(V2 p);
    void SimboloCedimento(V2 p);
    void FrecceAssiali(int m, double sa, double sb, double primo);
    V2 FrecciaForza(V2 p, double f, double phi);
    V2 SimboloCoppia(V2 p, double valore, double phi);
    V2 Diagramma(V2 baseI, V2 baseJ, V2 direzione, double qi, double qf);
    V2 DiagrammaGlobale(int m, V2 inizio, V2 fine, double rientro, int componente, int riferimento, double qi,
                        double qf);
    void CarichiDistribuiti();
    void CarichiParziali();
    void CarichiTermici();
    void CarichiNodali();
    void Cedimenti();
    void CarichiConcentrati();
    void Coppie();
    void EtichetteCarichi();
    void Quote();
    void Nodi();
    void EtichetteAste();
    void Etichetta(const std::vector<std::string>& righe, V2 ancora, V2 spostamento, ContornoEtichetta& contorno);

    std::vector<BoxPixel> etichetteScritte;  // pixel boxes of the labels drawn so far
};

// Finds the largest absolute distributed load and the largest force, and scales each family so
// that its largest value has a fixed size: 3A for diagrams, 4A for arrow shafts. With A = 0.2 and
// a largest load of 30, kq = 0.6 / 30 = 0.02, and a load of 15 is drawn 0.3 high.
void Disegno::Scale() {
    double qmax = 0, pmax = 0;
    for (int i = 1; i <= t.NCarichiDistribuiti; ++i)
        for (double q : {t.Q1InizCaricoDistribuito[i], t.Q1FinCaricoDistribuito[i], t.Q2InizCaricoDistribuito[i],
                         t.Q2FinCaricoDistribuito[i]})
            qmax = std::max(qmax, std::fabs(q));
    for (int i = 1; i <= t.NCarichiParziali; ++i)
        qmax = std::max({qmax, std::fabs(t.QInizCaricoParziale[i]), std::fabs(t.QFinCaricoParziale[i])});
    // Nodal couples are left out of the maximum: SimboloCoppia has a fixed size, and a moment in
    // the same maximum as the forces would shrink the arrows.
    for (int i = 1; i <= t.NCarichiNodali; ++i)
        if (t.DirCaricoNodale[i] == 0 || t.DirCaricoNodale[i] == 1)
            pmax = std::max(pmax, std::fabs(t.ValoreCaricoNodale[i]));
    for (int i = 1; i <= t.NCarichiConcentrati; ++i)
        pmax = std::max({pmax, std::fabs(t.P1CaricoConcentrato[i]), std::fabs(t.P2CaricoConcentrato[i])});
    // A model with no load of a family keeps its scale at 0 instead of dividing by zero.
    kq = qmax > 0 ? 3 * A / qmax : 0;
    kp = pmax > 0 ? 4 * A / pmax : 0;
}

void Disegno::Aste() {
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(suite::Nero);
    // Nodes count from 1, so entry 0 is unused. Each node is converted once, however many members
    // meet there, and a negative node count still gives a valid size.
    std::vector<PointD> pixel(static_cast<std::size_t>(std::max(t.NNodi, 0)) + 1);
    for (int n = 1; n <= t.NNodi; ++n) pixel[n] = P(Nodo(n));
    for (int m = 1; m <= t.NAste; ++m) {
        const int i = t.NodoI[m], j = t.NodoJ[m];
        // A member naming a node outside 1..NNodi is passed over, since its number would index
        // past the pixel table.
        if (i < 1 || i > t.NNodi || j < 1 || j > t.NNodi) continue;
        g.Linea(pixel[i].x, pixel[i].y, pixel[j].x, pixel[j].y);
    }
}

// Must follow Aste: the circles are filled with the background colour and so interrupt the member
// line already drawn. Code 1 puts a hinge at node I, 2 at node J and 3 at both.
void Disegno::Cerniere() {
    g.ColorePennello(o.ColoreSfondo);
    for (int m = 1; m <= t.NAste; ++m) {
        const int codice = t.CerniereAsta[m];
        if (codice <= 0) continue;
        // On a short member the distance from the node is capped at half the length, so a hinge
        // stays on its own half; with both ends hinged the two circles then meet in the middle.
        const double r = std::min(t.DimensioneNodi + t.AltezzaTestoQuote, t.LunghezzaAsta[m] / 2);
        // The hinge circle is as large as a node dot, so it sits between the
        // node and the member's label space without touching the node.
        const double raggio = std::max(0.7 * t.DimensioneNodi, 2 / std::max(g.ScalaX, 1e-300));
        if (codice == 1 || codice == 3) Cerchio(Nodo(t.NodoI[m]) + r * Tangente(m), raggio);
        if (codice == 2 || codice == 3) Cerchio(Nodo(t.NodoJ[m]) - r * Tangente(m), raggio);
    }
}

// Roller support with its tip at p, growing along v. For phi = 0, v is (0, -1) and the symbol
// hangs on the negative y side; for 3 * Pi / 2, v is (-1, 0) and it lies on the negative x side.
void Disegno::SimboloCarrello(V2 p, double phi) {
    const V2 u{std::cos(phi), std::sin(phi)}, v{std::sin(phi), -std::cos(phi)};
    Poligono({p, p + D * u + 2 * D * v, p - D * u + 2 * D * v});
    // The wheels fit exactly between the triangle and the ground line: centre at 2.25D and radius
    // D / 4 reach from 2D to 2.5D.
    Cerchio(p + 0.75 * D * u + 2.25 * D * v, D / 4);
    Cerchio(p - 0.75 * D * u + 2.25 * D * v, D / 4);
    Linea(p + 1.5 * D * u + 2.5 * D * v, p - 1.5 * D * u + 2.5 * D * v);
    // Six slanted hatches, half a D apart, under the ground line: the first ends at -D, the last
    // at 1.5D, where the line ends.
    for (int i = 1; i <= 6; ++i) Linea(p + (i - 4) * D / 2 * u + 3 * D * v, p + (i - 3) * D / 2 * u + 2.5 * D * v);
}

// Spring along v, turned by phi as in SimboloCarrello, with a straight lead of D / 2 at the node.
void Disegno::SimboloMolla(V2 p, double phi) {
    const V2 u{std::cos(phi), std::sin(phi)}, v{std::sin(phi), -std::cos(phi)};
    V2 precedente = p + D / 2 * v;
    Linea(p, precedente);
    // The coil is a sine sampled nine times a turn, so 27 steps make three turns. At k = 27 the
    // depth is 0.5D + 3D = 3.5D and the sine is back to 0, so the closing lead up to 4D starts on
    // the axis.
    for (int k = 1; k <= 27; ++k) {
        const V2 q = p + D * std::sin(-2 * Pi * k / 9) * u + D * (0.5 + k / 9.0) * v;
        Linea(precedente, q);
        precedente = q;
    }
    const V2 fine = p + 4 * D * v;
    Linea(precedente, fine);
    Quadrato(fine, t.DimensioneNodi);
}

// Spiral of five half circles whose centres alternate between D / 2 below p and p itself while the
// radius grows by D / 2. That makes the ends meet: the first goes from 0 to -D, the second from -D
// to D, the third from D to -2D, and the last ends at -3D, where the square is put.
void Disegno::SimboloMollaRotazionale(V2 p) {
    const V2 sotto = p - V2{0, D / 2};
    for (int k = 1; k <= 5; ++k) {
        const double r = k * D / 2;
        if (k % 2 == 1)
            Arco(sotto, r, Pi / 2, 3 * Pi / 2);
        else
            Arco(p, r, 3 * Pi / 2, Pi / 2);
    }
    Quadrato(p - V2{0, 3 * D}, D / 2);
}

// Four groups of three arcs around the node. Each centre stands 2D from p and its arcs face p, so
// radii 3D, 3.5D and 4D pass D, 1.5D and 2D beyond the node on the far side. The opening shrinks
// outwards, so each group tapers.
void Disegno::SimboloCedimento(V2 p) {
    const V2 centri[4] = {p - V2{0, 2 * D}, p + V2{0, 2 * D}, p - V2{2 * D, 0}, p + V2{2 * D, 0}};
    const double raggi[3] = {3 * D, 3.5 * D, 4 * D};
    const double ampiezze[3] = {Pi / 4, 5 * Pi / 32, Pi / 16};
    for (V2 c : centri) {
        const double verso = std::atan2(p.y - c.y, p.x - c.x);
        for (int k = 0; k < 3; ++k) Arco(c, raggi[k], verso - ampiezze[k] / 2, verso + ampiezze[k] / 2);
    }
}

void Disegno::FrecceAssiali(int m, double sa, double sb, double primo) {
    // Without a load size the arrows have no spacing: nothing to draw.
    if (!(A > 0)) return;
    const double sigma = primo > 0 ? 1 : -1;
    const V2 nr = Normale(m);
    auto freccia = [&](double s) {
        const V2 punta = Punto(m, s), base = Punto(m, s - sigma * A);
        Poligono({punta, base + A / 3 * nr, base - A / 3 * nr});
    };
    // Both loops step by 4A from the end the arrows point to and keep 2A clear at either end, the
    // 3A bound including the arrow's own length A. With A = 0.2 on 0..3 and a positive load the
    // tips fall at 2.6, 1.8 and 1.0; 0.2 is below the bound of 0.6.
    if (sigma > 0)
        for (double s = sb - 2 * A; s >= sa + 3 * A; s -= 4 * A) freccia(s);
    else
        for (double s = sa + 2 * A; s <= sb - 3 * A; s += 4 * A) freccia(s);
}

// Arrow pointing at p from the v side when f is positive and from the other side when negative;
// with phi = 0 a positive force points along +y. Returns the tail, where the label is anchored, or
// p itself for a zero force, which draws nothing.
V2 Disegno::FrecciaForza(V2 p, double f, double phi) {
    if (f == 0) return p;
    const V2 u{std::cos(phi), std::sin(phi)}, v{std::sin(phi), -std::cos(phi)};
    const double e = Segno(f);
    // The tip stops A short of the point, the head is 2A long and the shaft kp * |f|, so the
    // largest force of the model ends 7A away from p.
    const V2 punta = p + e * A * v;
    const V2 testa = punta + 2 * e * A * v;
    const V2 coda = testa + kp * f * v;
    Poligono({punta, testa + 0.75 * A * u, testa + 0.25 * A * u, coda + 0.25 * A * u, coda - 0.25 * A * u,
              testa - 0.25 * A * u, testa - 0.75 * A * u});
    return coda;
}

// Curved arrow of radius 2A around p, the same size for any moment; the sign picks the sense of
// turning. The head sits on the v side, across the arc between 1.25A and 2.75A, and points along u
// or against it.
V2 Disegno::SimboloCoppia(V2 p, double valore, double phi) {
    if (valore == 0) return p;
    const V2 u{std::cos(phi), std::sin(phi)}, v{std::sin(phi), -std::cos(phi)};
    const double e = Segno(valore);
    Poligono({p + 1.25 * A * v, p + 2.75 * A * v, p + 2 * A * v + 2 * e * A * u});
    // v lies at angle phi + 3 * Pi / 2, so the positive arc ends at the head and the negative one
    // starts there. Both sweep 225 degrees and leave the gap on the side the head points to.
    if (valore > 0)
        Arco(p, 2 * A, phi + Pi / 4, phi + 3 * Pi / 2);
    else
        Arco(p, 2 * A, phi + 3 * Pi / 2, phi + 3 * Pi / 4);
    return p;
}

/// A load diagram: the base from baseI to baseJ, the tops displaced along
/// `direzione` by kq times each value. Returns the mean of its corners.
V2 Disegno::Diagramma(V2 baseI, V2 baseJ, V2 direzione, double qi, double qf) {
    const V2 cimaI = baseI + kq * qi * direzione, cimaJ = baseJ + kq * qf * direzione;
    // Base first, then the tops in reverse order, to go round the outline. When qi and qf have
    // opposite signs the top line crosses the base and two triangles result, one on each side.
    Poligono({baseI, baseJ, cimaJ, cimaI});
    return 0.25 * (baseI + baseJ + cimaI + cimaJ);
}

/// A diagram of a global component (0 along x, 1 along y) between the member
/// points `inizio` and `fine` brought `rientro` inside; reference 1 brings the
/// base to one coordinate.
V2 Disegno::DiagrammaGlobale(int m, V2 inizio, V2 fine, double rientro, int componente, int riferimento, double qi,
                             double qf) {
    const V2 asse = componente == 0 ? V2{1, 0} : V2{0, 1};
    // The base is set off by A against the load's direction, on the side where the tops will
    // stand, so that the diagram does not touch the member.
    const double g0 = Segno(qi) * A;
    V2 bi = inizio - g0 * asse + rientro * Tangente(m);
    V2 bj = fine - g0 * asse - rientro * Tangente(m);
    // With a level base the outermost of the two ends is taken, so the diagram clears the whole
    // member. From (0, 0) to (4, 3) with qi = -10, A = 0.2 and an inset of 0.04, the product 3 *
    // -10 is negative and the base goes to bj.y = 3 + 0.2 - 0.024 = 3.176, with the diagram above
    // it.
    if (riferimento == 1) {
        if (componente == 0) {
            const double x = (fine.x - inizio.x) * qi >= 0 ? bi.x : bj.x;
            bi.x = bj.x = x;
        } else {
            const double y = (fine.y - inizio.y) * qi >= 0 ? bi.y : bj.y;
            bi.y = bj.y = y;
        }
    }
    return Diagramma(bi, bj, -1.0 * asse, qi, qf);
}

// Reference 0 reads the two components along and across the member, other values along global x
// and y. Entries are indexed by load number from 1, as EtichetteCarichi expects.
void Disegno::CarichiDistribuiti() {
    ancoraDistribuiti.assign(static_cast<std::size_t>(std::max(t.NCarichiDistribuiti, 0)) + 1, {});
    for (int i = 1; i <= t.NCarichiDistribuiti; ++i) {
        const int m = t.AstaCaricoDistribuito[i];
        if (m < 1 || m > t.NAste) continue;
        g.ColorePennello(ColoreCondizione(t.CondCaricoDistribuito[i]));
        const double q1i = t.Q1InizCaricoDistribuito[i], q1f = t.Q1FinCaricoDistribuito[i];
        const double q2i = t.Q2InizCaricoDistribuito[i], q2f = t.Q2FinCaricoDistribuito[i];
        const V2 ni = Nodo(t.NodoI[m]), nj = Nodo(t.NodoJ[m]);
        V2& ancora = ancoraDistribuiti[i];
        ancora = 0.5 * (ni + nj);
        if (t.RifCaricoDistribuito[i] == 0) {
            if (q1i != 0 || q1f != 0) {
                FrecceAssiali(m, 0, t.LunghezzaAsta[m], q1i);
                ancora = 0.5 * (ni + nj);
            }
            // When both components are present the later one overwrites the anchor, so the label
            // follows the transverse diagram rather than the axial arrows. The global branch
            // likewise prefers the y diagram.
            if (q2i != 0 || q2f != 0) {
                const double g0 = Segno(q2i) * A;
                ancora = Diagramma(ni + g0 * Normale(m) + d * Tangente(m), nj + g0 * Normale(m) - d * Tangente(m),
                                   Normale(m), q2i, q2f);
            }
        } else {
            if (q1i != 0 || q1f != 0) ancora = DiagrammaGlobale(m, ni, nj, d, 0, t.RifCaricoDistribuito[i], q1i, q1f);
            if (q2i != 0 || q2f != 0) ancora = DiagrammaGlobale(m, ni, nj, d, 1, t.RifCaricoDistribuito[i], q2i, q2f);
        }
    }
}

// Loads over part of a member, with both limits measured from node I. A load with both values zero
// is skipped here, and EtichetteCarichi repeats the same test so that it does not use an anchor
// left unset.
void Disegno::CarichiParziali() {
    ancoraParziali.assign(static_cast<std::size_t>(std::max(t.NCarichiParziali, 0)) + 1, {});
    for (int i = 1; i <= t.NCarichiParziali; ++i) {
        const int m = t.AstaCaricoParziale[i];
        const double qi = t.QInizCaricoParziale[i], qf = t.QFinCaricoParziale[i];
        if (m < 1 || m > t.NAste || (qi == 0 && qf == 0)) continue;
        g.ColorePennello(ColoreCondizione(t.CondCaricoParziale[i]));
        const double L = t.LunghezzaAsta[m];
        // s1 is the start measured from node I, s2 the end measured back from node J, neither
        // smaller than d. On a member of length 5 loaded up to 5, s2 = max(0, d) = d, so the
        // diagram stops just short of the node.
        const double s1 = std::max(t.XInizCaricoParziale[i], d);
        const double s2 = std::max(L - t.XFinCaricoParziale[i], d);
        const double g0 = Segno(qi) * A;
        V2& ancora = ancoraParziali[i];
        if (t.RifCaricoParziale[i] == 0) {
            if (t.CompCaricoParziale[i] == 0) {
                FrecceAssiali(m, t.XInizCaricoParziale[i], t.XFinCaricoParziale[i], qi);
                ancora = Punto(m, (t.XInizCaricoParziale[i] + t.XFinCaricoParziale[i]) / 2);
            } else {
                ancora = Diagramma(Punto(m, s1) + g0 * Normale(m), Nodo(t.NodoJ[m]) - s2 * Tangente(m) + g0 * Normale(m),
                                   Normale(m), qi, qf);
            }
        } else {
            // The inset passed is 0 because s1 and s2 already contain it.
            ancora = DiagrammaGlobale(m, Punto(m, s1), Nodo(t.NodoJ[m]) - s2 * Tangente(m), 0,
                                      t.CompCaricoParziale[i] == 0 ? 0 : 1, t.RifCaricoParziale[i], qi, qf);
        }
    }
}

// Wavy line beside the member, made of half circles of radius r that bulge in turn away from it
// and towards it. The centres lie r to the left, so the wave just touches the axis.
void Disegno::CarichiTermici() {
    for (int i = 1; i <= t.NCarichiTermici; ++i) {
        const int m = t.AstaCaricoTermico[i];
        if (m < 1 || m > t.NAste) continue;
        g.ColorePenna(ColoreCondizione(t.CondCaricoTermico[i]));
        const double r = 0.7 * D;
        // Guards the division below when the symbol size is zero.
        if (!(r > 0)) continue;
        // The count is rounded, so the wave can end up to r before or after node J: for a length
        // of 5 and r = 0.14, 17.86 becomes 18 arcs covering 5.04.
        const long n = static_cast<long>(suite::Arrotonda(t.LunghezzaAsta[m] / (2 * r)));
        const double theta = t.AngoloAsta[m];
        for (long k = 1; k <= n; ++k) {
            const V2 c = Nodo(t.NodoI[m]) + (2.0 * k - 1) * r * Tangente(m) + r * Sinistra(m);
            if (k % 2 == 1)
                Arco(c, r, theta, theta + Pi);
            else
                Arco(c, r, theta + Pi, theta + 2 * Pi);
        }
    }
}

void Disegno::CarichiNodali() {
    // CarichiTermici leaves the pen in a load case colour; arrows and couples want a black outline
    // with the case colour as fill.
    g.ColorePenna(suite::Nero);
    ancoraNodali.assign(static_cast<std::size_t>(std::max(t.NCarichiNodali, 0)) + 1, {});
    for (int i = 1; i <= t.NCarichiNodali; ++i) {
        const int n = t.NodoCaricoNodale[i];
        if (n < 1 || n > t.NNodi) continue;
        g.ColorePennello(ColoreCondizione(t.CondCaricoNodale[i]));
        const int dir = t.DirCaricoNodale[i];
        // Direction 0 turns the arrow by -Pi / 2, so a positive force points along +x; direction 1
        // leaves it along +y; higher codes are couples.
        if (dir > 1)
            ancoraNodali[i] = SimboloCoppia(Nodo(n), t.ValoreCaricoNodale[i], 0);
        else
            ancoraNodali[i] = FrecciaForza(Nodo(n), t.ValoreCaricoNodale[i], (dir - 1) * Pi / 2);
    }
}

void Disegno::Cedimenti() {
    for (int i = 1; i <= t.NCedimenti; ++i) {
        const int n = t.NodoCedimento[i];
        if (n < 1 || n > t.NNodi) continue;
        g.ColorePenna(ColoreCondizione(t.CondCedimento[i]));
        SimboloCedimento(Nodo(n));
    }
}

void Disegno::CarichiConcentrati() {
    // Black again after Cedimenti, which colours the pen by load case. Coppie runs next and relies
    // on this pen.
    g.ColorePenna(suite::Nero);
    ancoraConcentrati.assign(static_cast<std::size_t>(std::max(t.NCarichiConcentrati, 0)) + 1, {});
    for (int i = 1; i <= t.NCarichiConcentrati; ++i) {
        const int m = t.AstaCaricoConcentrato[i];
        if (m < 1 || m > t.NAste) continue;
        g.ColorePennello(ColoreCondizione(t.CondCaricoConcentrato[i]));
        const V2 p = Punto(m, t.XCaricoConcentrato[i]);
        const bool locale = t.RifCaricoConcentrato[i] == 0;
        const double theta = t.AngoloAsta[m];
        // Local forces turn with the member: a positive P1 points along the axis towards node J
        // and a positive P2 to the left of it. For global loads the same two arrows point along +x
        // and +y.
        const V2 coda1 = FrecciaForza(p, t.P1CaricoConcentrato[i], locale ? theta - Pi / 2 : -Pi / 2);
        const V2 coda2 = FrecciaForza(p, t.P2CaricoConcentrato[i], locale ? theta : 0);
        // FrecciaForza returns p for a zero force, so the tail of the second arrow is used just
        // when that arrow exists.
        ancoraConcentrati[i] = t.P2CaricoConcentrato[i] != 0 ? coda2 : coda1;
    }
}

void Disegno::Coppie() {
    ancoraCoppie.assign(static_cast<std::size_t>(std::max(t.NCoppie, 0)) + 1, {});
    for (int i = 1; i <= t.NCoppie; ++i) {
        const int m = t.AstaCoppia[i];
        if (m < 1 || m > t.NAste) continue;
        g.ColorePennello(ColoreCondizione(t.CondCoppia[i]));
        ancoraCoppie[i] = SimboloCoppia(Punto(m, t.XCoppia[i]), t.ValoreCoppia[i], t.AngoloAsta[m]);
    }
}

// `spostamento` is a copy that EtichettaLibera may enlarge; the enlarged value goes on to
// DisegnaEtichette, so `contorno` records where the label really stands. The model's own offset is
// not changed. Labels drawn earlier keep their place, so the order of the calls decides which one
// moves.
void Disegno::Etichetta(const std::vector<std::string>& righe, V2 ancora, V2 spostamento,
                        ContornoEtichetta& contorno) {
    // A later label that would cover an earlier one moves clear of it, so
    // the loads at a beam's end read one under the other.
    EtichettaLibera(g, righe, ancora.x, ancora.y, spostamento.x, spostamento.y, etichetteScritte);
    DisegnaEtichette(g, righe, 0, ancora.x, ancora.y, spostamento.x, spostamento.y, o.ColoreSfondo, contorno);
}

// The font is set first because label boxes are measured with the current font. Each loop repeats
// the skip tests of the matching load step, so a label is written just for loads whose anchor was
// set.
void Disegno::EtichetteCarichi() {
    ImpostaFont(g, o.FontEtichette);
    const int dq = o.DecimaliCarichiLineari, df = o.DecimaliForzeMomenti;
    auto intestazione = [&](const ContenutoEtichetta& c, const std::string& descrizione, int condizione) {
        std::vector<std::string> righe;
        if (c[0] && !descrizione.empty()) righe.push_back(descrizione);
        // A case number outside the table gives an empty line instead of reading past the names.
        if (c[1]) righe.push_back(condizione >= 0 && condizione <= MaxCondizioniTelaio ? t.NomeCondizione[condizione] : "");
        return righe;
    };
    // A uniform load shows one value and a varying one both: 10 and 5 with no decimals read
    // "qx=10/5".
    auto valori = [&](const char* nome, double a, double b, int decimali) {
        std::string r = nome + Numero(a, decimali);
        if (a != b) r += "/" + Numero(b, decimali);
        return r;
    };
    // Label offsets of member loads are stored in member axes, along and to the left, so a label
    // keeps its relative place when the member is turned. Nodal loads use global offsets instead.
    auto sposta = [&](int m, double dx, double dy) { return dx * Tangente(m) + dy * Sinistra(m); };
    // Grows the list when the load number is beyond it and keeps the outlines already there. The
    // reference holds until the next growth, so it is passed straight to Etichetta and not stored.
    auto contorno = [](std::vector<ContornoEtichetta>& v, int i) -> ContornoEtichetta& {
        if (static_cast<int>(v.size()) <= i) v.resize(static_cast<std::size_t>(i) + 1);
        return v[i];
    };

    for (int i = 1; i <= t.NCarichiDistribuiti; ++i) {
        const int m = t.AstaCaricoDistribuito[i];
        if (!t.EtichettaCaricoDistribuito[i] || m < 1 || m > t.NAste) continue;
        const auto& c = t.ContenutoEtichettaCaricoDistribuito[i];
        auto righe = intestazione(c, t.DescrCaricoDistribuito[i], t.CondCaricoDistribuito[i]);
        if (c[2]) {
            const double q1i = t.Q1InizCaricoDistribuito[i], q1f = t.Q1FinCaricoDistribuito[i];
            const double q2i = t.Q2InizCaricoDistribuito[i], q2f = t.Q2FinCaricoDistribuito[i];
            if (q1i != 0 || q1f != 0) righe.push_back(valori("qx=", q1i, q1f, dq));
            if (q2i != 0 || q2f != 0) righe.push_back(valori("qy=", q2i, q2f, dq));
        }
        Etichetta(righe, ancoraDistribuiti[i],
                  sposta(m, t.DxEtichettaCaricoDistribuito[i], t.DyEtichettaCaricoDistribuito[i]),
                  contorno(box.CarichiDistribuiti, i));
    }
    for (int i = 1; i <= t.NCarichiParziali; ++i) {
        const int m = t.AstaCaricoParziale[i];
        const double qi = t.QInizCaricoParziale[i], qf = t.QFinCaricoParziale[i];
        if (!t.EtichettaCaricoParziale[i] || m < 1 || m > t.NAste || (qi == 0 && qf == 0)) continue;
        const auto& c = t.ContenutoEtichettaCaricoParziale[i];
        auto righe = intestazione(c, t.DescrCaricoParziale[i], t.CondCaricoParziale[i]);
        if (c[2]) {
            righe.push_back(valori("q=", qi, qf, dq));
            righe.push_back("xi=" + Numero(t.XInizCaricoParziale[i], dq) + " xf=" + Numero(t.XFinCaricoParziale[i], dq));
        }
        Etichetta(righe, ancoraParziali[i], sposta(m, t.DxEtichettaCaricoParziale[i], t.DyEtichettaCaricoParziale[i]),
                  contorno(box.CarichiParziali, i));
    }
    for (int i = 1; i <= t.NCarichiNodali; ++i) {
        const int n = t.NodoCaricoNodale[i];
        if (!t.EtichettaCaricoNodale[i] || n < 1 || n > t.NNodi || t.ValoreCaricoNodale[i] == 0) continue;
        const auto& c = t.ContenutoEtichettaCaricoNodale[i];
        auto righe = intestazione(c, t.DescrCaricoNodale[i], t.CondCaricoNodale[i]);
        if (c[2]) righe.push_back((t.DirCaricoNodale[i] > 1 ? "M=" : "P=") + Numero(t.ValoreCaricoNodale[i], df));
        Etichetta(righe, ancoraNodali[i], {t.DxEtichettaCaricoNodale[i], t.DyEtichettaCaricoNodale[i]},
                  contorno(box.CarichiNodali, i));
    }
    for (int i = 1; i <= t.NCarichiConcentrati; ++i) {
        const int m = t.AstaCaricoConcentrato[i];
        const double p1 = t.P1CaricoConcentrato[i], p2 = t.P2CaricoConcentrato[i];
        if (!t.EtichettaCaricoConcentrato[i] || m < 1 || m > t.NAste || (p1 == 0 && p2 == 0)) continue;
        const auto& c = t.ContenutoEtichettaCaricoConcentrato[i];
        auto righe = intestazione(c, t.DescrCaricoConcentrato[i], t.CondCaricoConcentrato[i]);
        if (c[2]) {
            // With both components present they need separate names; a single one is written as P
            // whichever it is.
            if (p1 != 0 && p2 != 0)
                righe.push_back("Px=" + Numero(p1, df) + " Py=" + Numero(p2, df));
            else
                righe.push_back("P=" + Numero(p1 != 0 ? p1 : p2, df));
        }
        Etichetta(righe, ancoraConcentrati[i],
                  sposta(m, t.DxEtichettaCaricoConcentrato[i], t.DyEtichettaCaricoConcentrato[i]),
                  contorno(box.CarichiConcentrati, i));
    }
    for (int i = 1; i <= t.NCoppie; ++i) {
        const int m = t.AstaCoppia[i];
        if (!t.EtichettaCoppia[i] || m < 1 || m > t.NAste || t.ValoreCoppia[i] == 0) continue;
        const auto& c = t.ContenutoEtichettaCoppia[i];
        auto righe = intestazione(c, t.DescrCoppia[i], t.CondCoppia[i]);
        if (c[2]) righe.push_back("M=" + Numero(t.ValoreCoppia[i], df));
        Etichetta(righe, ancoraCoppie[i], sposta(m, t.DxEtichettaCoppia[i], t.DyEtichettaCoppia[i]),
                  contorno(box.Coppie, i));
    }
}

// Dimension line of each span between its two end nodes; a span naming a node outside the model is
// left out.
void Disegno::Quote() {
    ImpostaFont(g, o.FontQuote);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(o.ColoreQuote);
    g.ColorePennello(Trasparente);
    for (int k = 1; k <= t.NCampate; ++k) {
        const int a = t.NodoInizCampata[k], b = t.NodoFinCampata[k];
        if (a < 1 || a > t.NNodi || b < 1 || b > t.NNodi) continue;
        suite::DisegnaQuota(g, t.DatoCampata[k], 0, "", t.XNodo[a], t.YNodo[a], t.XNodo[b], t.YNodo[b],
                            t.QuotaCampata[k], t.AltezzaTestoQuote, o.DecimaliLunghezze);
    }
    // The node numbers and labels that follow must be written level, whatever slope the last
    // dimension had.
    g.InclinaFont(0);
}

// Runs after members, loads and dimensions so that node marks cover the lines meeting there.
// Option 0 chooses numbered boxes in place of plain dots.
void Disegno::Nodi() {
    g.SpessorePenna(1);
    if (t.OpzioniDisegno[0]) {
        ImpostaFont(g, o.FontEtichette);
        g.ColorePenna(o.FontEtichette.Colore);
        g.ColorePennello(o.ColoreSfondo);
        for (int n = 1; n <= t.NNodi; ++n) {
            const std::string testo = std::to_string(n);
            const PointD m = g.MisuraTesto(testo);
            // The text height is the negated y of the measure. For a number 12 by 10 pixels at
            // node pixel (100, 50) the text starts at (94, 45) and the box runs from (91, 42) to
            // (108, 57).
            const double w = m.x, h = -m.y;
            const PointD p = P(Nodo(n));
            const double sinistra = p.x - w / 2, alto = p.y - h / 2;
            g.Rettangolo(sinistra - 3, alto - 3, sinistra + w + 2, alto + h + 2);
            g.ScriviTesto(testo, sinistra, alto + h);
        }
    } else {
        g.ColorePenna(o.FontEtichette.Colore);
        g.ColorePennello(o.FontEtichette.Colore);
        // At least two pixels, so nodes stay visible when the view is zoomed far out.
        const double r = std::max<double>(2, static_cast<double>(suite::Arrotonda(0.7 * t.DimensioneNodi * g.ScalaX)));
        for (int n = 1; n <= t.NNodi; ++n) {
            const PointD p = P(Nodo(n));
            g.Cerchio(p.x, p.y, r);
        }
    }
}

void Disegno::EtichetteAste() {
    ImpostaFont(g, o.FontEtichette);
    const int dl = o.DecimaliLunghezze;
    // Made large enough before the loop, since box.Aste[m] is handed out by reference for each
    // labelled member.
    if (static_cast<int>(box.Aste.size()) <= t.NAste) box.Aste.resize(static_cast<std::size_t>(t.NAste) + 1);
    for (int m = 1; m <= t.NAste; ++m) {
        if (!t.EtichettaAsta[m]) continue;
        const auto& c = t.ContenutoEtichettaAsta[m];
        std::vector<std::string> righe;
        if (c[0]) righe.push_back(suite::TestoNumerato("0800A") + std::to_string(m));
        // Areas get twice and inertias three times the decimals of lengths, because a value in a
        // small unit power needs more digits: with 2 decimals for lengths, 4 and 6. Zero values
        // are not written.
        if (c[1] && t.AreaAsta[m] != 0) righe.push_back("A=" + Numero(t.AreaAsta[m], 2 * dl));
        if (c[2] && t.InerziaAsta[m] != 0) righe.push_back("J=" + Numero(t.InerziaAsta[m], 3 * dl));
        if (righe.empty()) continue;
        const V2 centro = 0.5 * (Nodo(t.NodoI[m]) + Nodo(t.NodoJ[m]));
        // Member labels share the list of written boxes with the load labels drawn earlier, so
        // they are the ones that give way.
        Etichetta(righe, centro, t.DxEtichettaAsta[m] * Tangente(m) + t.DyEtichettaAsta[m] * Sinistra(m), box.Aste[m]);
    }
}

// Later steps paint over earlier ones, so the grid goes first and titles last. Quick drawing
// leaves out the grid and the load and member labels, and keeps all the geometry.
void Disegno::Esegui() {
    Scale();
    if (!o.DisegnoRapido && t.OpzioniDisegno[3]) {
        g.ColorePennello(Trasparente);
        g.ColorePenna(o.ColoreGriglie);
        ImpostaFont(g, o.FontGriglie);
        DisegnaGriglia(gb, o.Griglia, g.DispositivoGrafico() != 9);
    }
    Aste();
    Cerniere();
    g.ColorePenna(suite::Nero);
    g.ColorePennello(Verde);
    for (int n = 1; n <= t.NNodi; ++n) {
        const V2 p = Nodo(n);
        // A restraint along x is the roller turned to the negative x side, one along y the same
        // symbol below the node. A fully fixed node gets both rollers and the square.
        if (t.VincoloXNodo[n] == 1) SimboloCarrello(p, 3 * Pi / 2);
        if (t.VincoloYNodo[n] == 1) SimboloCarrello(p, 0);
        if (t.VincoloRotNodo[n] == 1) Quadrato(p, 0.8 * D);
        if (t.MollaXNodo[n] != 0) SimboloMolla(p, 3 * Pi / 2);
        if (t.MollaYNodo[n] != 0) SimboloMolla(p, 0);
        if (t.MollaRotNodo[n] != 0) SimboloMollaRotazionale(p);
    }
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePenna(suite::Nero);
    // These steps fill the anchor lists, so they must come before EtichetteCarichi. Their own
    // order matters too, as some reset the pen colour left by the one before.
    CarichiDistribuiti();
    CarichiParziali();
    CarichiTermici();
    CarichiNodali();
    Cedimenti();
    CarichiConcentrati();
    Coppie();

    // Clears the outlines of the load labels even when none will be drawn, so that an entry does
    // not keep the place of a label from an earlier drawing.
    for (auto* v : {&box.CarichiDistribuiti, &box.CarichiParziali, &box.CarichiNodali, &box.CarichiConcentrati,
                    &box.Coppie})
        for (ContornoEtichetta& c : *v) c.N = 0;
    if (!o.DisegnoRapido && t.OpzioniDisegno[2]) EtichetteCarichi();

    Quote();
    Nodi();
    if (!o.DisegnoRapido && t.OpzioniDisegno[1]) EtichetteAste();

    if (t.Titolo != "*/") {
        std::string titolo = suite::TestoNumerato("0801Modello di calcolo") + " " + o.NomeIstante;
        if (o.FaseVisualizzata < 5 && o.NPref > 1)
            titolo += " - " + suite::TestoNumerato("0225pref.") + std::to_string(o.TraveCorrente);
        RiquadroTesto(gb, titolo, o.FontTitoli);
    }
    const int dispositivo = g.DispositivoGrafico();
    if (dispositivo == 8 || dispositivo == 9) IntestazioneGrafico(gb, o.Didascalia);
}

}  // namespace

// The temporary object lives for this call alone, so label placement starts from an empty list and
// does not depend on earlier drawings.
void DisegnaTelaio(suite::GrafB& grafico, const TdatiGOLP& modello, const OpzioniDisegnoTelaio& opzioni,
                   TBoxCarichiTelaio& box) {
    Disegno(grafico, modello, opzioni, box).Esegui();
}

}  // namespace kolv
