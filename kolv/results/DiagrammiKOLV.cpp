/*
 * Turns check results into the scaled diagrams drawn along the beam. DisegnaDiagramma drives the
 * work in layers that paint over one another: bands, frame, supports, labels, then title and
 * selection boxes. Result values are multiplied by the inverse of the diagram scale to become
 * drawing ordinates, then mapped to pixels, while AssiDiagramma supplies the rounded value bounds
 * shared by the drawing and by the window computed in EstensioneDiagramma. Sections, beams,
 * supports and catalogue rows are numbered from 1, so the arrays carry an unused element 0. Label
 * offsets, label outlines, drawable rows and box rectangles live in the drawing state and outlast
 * a single repaint.
 */
#include "kolv/results/DiagrammiKOLV.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/views/ContestoViste.h"

namespace kolv {

namespace {

// Index cast for the containers. A negative i would wrap to a huge index, so the range has to be
// checked before the call.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

/// Limits at or beyond this magnitude mean that there is none.
constexpr double LimiteAssente = 5e29;

double Tronca(double x) { return std::trunc(x); }

/// Text of v in fixed notation, with an exponent only past `cifre` digits.
std::string Fisso(double v, int decimali, int cifre = 15) { return suite::FormatoFisso(v, cifre, decimali); }

}  // namespace

// Without a catalogue a shared empty one is returned, so callers can hold the reference and read
// its counts without testing for null.
const CatalogoDiagrammi& RisultatiDiagrammi::Catalogo() const {
    static const CatalogoDiagrammi vuoto;
    return Diagrammi ? *Diagrammi : vuoto;
}

// Symbol, unit, decimals and user scale of kind k. A kind out of range gives a default-constructed
// result instead of reading past the tables.
DatiTipoDiagramma DatiDiagramma(const ProgrammaKOLV& programma, int k) {
    DatiTipoDiagramma d;
    if (k < 0 || k >= NumeroTipiDiagramma) return d;
    const auto& nomi = suite::Impostazioni().NomiUnita;
    const std::string& lunghezza = nomi[0];
    const std::string& forza = nomi[2];
    const OpzioniMiscellaneaKOLV& o = programma.impostazioni.OpzioniMiscellanea;
    d.Scala = programma.progetto.OpzioniVistaOutput.Diagrammi[Z(k)].ScalaOrdinateDiagramma;
    static const char* const simboli[NumeroTipiDiagramma] = {"M", "V", "T", "k", "Sig", "Sig", "w", "f", "Vi"};
    d.Simbolo = simboli[k];
    switch (k) {
    case 0:
    case 2:
        d.Decimali = o.DecimaliSollecitazioni;
        // Units are joined from the configured names: with "kN" and "m" the result is "kN·m" here,
        // "kN/m²" for the stresses and "kN/m" for the last kind.
        d.Unita = forza + "\u00B7" + lunghezza;
        break;
    case 1:
        d.Decimali = o.DecimaliForze;
        d.Unita = forza;
        break;
    case 3:
        d.Decimali = 3;
        d.Unita = "[-]";
        break;
    case 4:
    case 5:
        d.Decimali = o.DecimaliPressioni;
        d.Unita = forza + "/" + lunghezza + "\u00B2";
        break;
    case 6:
    case 7:
        d.Decimali = o.DecimaliSpostamenti;
        d.Unita = lunghezza;
        break;
    // Reached by kind 8 alone, because the range test above has excluded other values.
    default:
        d.Decimali = o.DecimaliCarichiLineari;
        d.Unita = forza + "/" + lunghezza;
        break;
    }
    return d;
}

// Rounds the value range d..e outwards to bounds L and U on a step of b divisions per decade, then
// draws the frame. With g null or a drawing factor c of 0 it stops after the bounds, which is how
// the other functions obtain the same U and L without painting. A value v is drawn at v * c + o.
void AssiDiagramma(suite::GrafA* g, int decimali, double b, double c, double d, double e, double o, double xmin,
                   double xmax, double& U, double& L, double passoAscisse, suite::Colore coloreGriglia,
                   const FontDisegno& fontAssi) {
    double q = 0;
    long long iU = 0, iL = 0;
    // With no subdivisions the bounds are the raw values and q stays 0, so the loop further down
    // runs once and draws just the zero line.
    if (b == 0) {
        U = e, L = d;
    } else {
        const double M = std::max(std::abs(d), std::abs(e));
        // The logarithm of 0 is not finite. A diagram of zeros therefore gets empty bounds and no
        // frame, even when g is given.
        if (M == 0) {
            U = L = 0;
            return;
        }
        const double lg = std::log10(M);
        // Truncation goes towards zero, so one is taken off for magnitudes below 1: M = 0.05 has
        // logarithm -1.3 and gets exponent -2. For M = 1200 the exponent is 3, and with b = 10 the
        // step q is 10000 / 10 = 1000.
        const double k = Tronca(lg) - (lg < 0 ? 1 : 0);
        q = std::pow(10.0, k + 1) / b;
        // The added step keeps both extremes strictly inside the frame, even when they fall on a
        // multiple. With q = 1000, e = 1200 gives U = 2000, e = 2000 gives U = 3000, and d = -300
        // truncates to 0 and gives L = -1000.
        iU = static_cast<long long>(Tronca(e / q)) + 1;
        iL = static_cast<long long>(Tronca(d / q)) - 1;
        U = static_cast<double>(iU) * q;
        L = static_cast<double>(iL) * q;
    }
    if (c == 0 || g == nullptr) return;

    // With a negative factor, as ScalaDaTrackBar produces for the moments, yU lies below yL. Code
    // that needs the upper edge must compare the two.
    const double yU = U * c + o, yL = L * c + o;
    g->ColorePenna(coloreGriglia);
    g->StilePenna(suite::PenStyle::Solid);
    const suite::PointD a = g->MondoAPixel(xmin, yL), bb = g->MondoAPixel(xmin, yU), cc = g->MondoAPixel(xmax, yU),
                        dd = g->MondoAPixel(xmax, yL);
    g->MuoviPenna(a.x, a.y);
    g->TracciaA(bb.x, bb.y);
    g->TracciaA(cc.x, cc.y);
    g->TracciaA(dd.x, dd.y);
    g->TracciaA(a.x, a.y);

    ImpostaFont(*g, fontAssi);
    // The multiples are counted as integers and multiplied by q for each line, so no rounding
    // error builds up and the zero line is recognised exactly by i == 0.
    const long long primo = b == 0 ? 0 : iL, ultimo = b == 0 ? 0 : iU;
    for (long long i = primo; i <= ultimo; ++i) {
        const double v = static_cast<double>(i) * q;
        const suite::PointD p1 = g->MondoAPixel(xmin, v * c + o), p2 = g->MondoAPixel(xmax, v * c + o);
        g->ColorePenna(coloreGriglia);
        g->StilePenna(i == 0 ? suite::PenStyle::Solid : suite::PenStyle::Dot);
        g->Linea(p1.x, p1.y, p2.x, p2.y);
        const std::string testo = Fisso(v, decimali, 10);
        const suite::PointD m = g->MisuraTesto(testo);
        g->ScriviTesto(testo, p1.x - 2 - m.x, p1.y - m.y / 2);
    }

    g->StilePenna(suite::PenStyle::Solid);
    g->ColorePenna(coloreGriglia);
    // This also protects the divisions by the step below. It comes before the font is turned, so
    // nothing has to be restored here.
    if (passoAscisse <= 0) return;
    g->InclinaFont(std::numbers::pi / 2);
    // The smaller pixel ordinate is the upper edge of the frame on the screen, whichever sign the
    // drawing factor has. The abscissa labels stand 2 pixels above it.
    const double cima = std::min(g->MondoAPixel(xmin, yU).y, g->MondoAPixel(xmin, yL).y);
    // The labels fall on multiples of the step and not on offsets from xmin: from 0 to 25 with a
    // step of 10 they are 0, 10 and 20.
    const long long k1 = static_cast<long long>(Tronca(xmin / passoAscisse));
    const long long k2 = static_cast<long long>(Tronca(xmax / passoAscisse));
    for (long long k = k1; k <= k2; ++k) {
        const double x = static_cast<double>(k) * passoAscisse;
        // The vertical is made of eighty dashes one pixel long, evenly spaced down to yL, which is
        // reached at n = 80.
        for (int n = 1; n <= 80; ++n) {
            const suite::PointD p = g->MondoAPixel(x, yU + n * (yL - yU) / 80);
            g->Linea(p.x, p.y, p.x + 1, p.y);
        }
        const std::string testo = suite::FormatoGenerale(x);
        const suite::PointD m = g->MisuraTesto(testo);
        const suite::PointD p = g->MondoAPixel(x, yU);
        g->ScriviTesto(testo, p.x - m.y / 2, cima - 2);
    }
    // The turned font would otherwise carry over to whatever text is written next on the same
    // surface.
    g->InclinaFont(0);
}

// World window that holds the diagram: abscissas from the elements switched on, ordinates from the
// rounded bounds, plus room for the axis labels when a text measure is supplied. Larghezza is the
// drawing width in pixels; zero or less adds no label margins.
EstensioneDiagrammaRis EstensioneDiagramma(const ProgrammaKOLV& programma, const RisultatiDiagrammi& r, int k,
                                           double larghezza, const std::function<double(const std::string&)>& misura) {
    const ProgettoKOLV& p = programma.progetto;
    const OpzioniDiagramma& od = p.OpzioniVistaOutput.Diagrammi[Z(k)];
    EstensioneDiagrammaRis e;
    e.XMin = 1e30, e.XMax = -1e30;
    // The clamp and the range test in mostrato keep the element index within 1..10. With no spans
    // S is 0 and mostrato(S) is false.
    const int S = std::clamp(r.NCampateCalcolo, 0, 10);
    const auto mostrato = [&](int j) { return j >= 1 && j <= 10 && od.ElementiDiagramma[Z(j)]; };
    // The first element also takes in the beams and castings that start before the first support.
    // The last element does the same at the far end.
    if (mostrato(1)) {
        if (p.NPref > 0) e.XMin = std::min(e.XMin, p.XInizioPref[1]);
        if (p.NGetti > 0) e.XMin = std::min(e.XMin, p.XInizioGetto[1]);
    }
    for (int s = 1; s <= S; ++s) {
        if (!mostrato(s) || s + 1 > MaxAppoggi) continue;
        e.XMin = std::min(e.XMin, p.XAppoggio[Z(s)]);
        e.XMax = std::max(e.XMax, p.XAppoggio[Z(s + 1)]);
    }
    if (mostrato(S)) {
        if (p.NPref > 0) e.XMax = std::max(e.XMax, p.XInizioPref[Z(p.NPref)] + p.LunghezzaPref[Z(p.NPref)]);
        if (p.NGetti > 0) {
            const int g = p.NGetti;
            const int n = p.NTrattiGetto[Z(g)];
            e.XMax = std::max(e.XMax, p.OrigineAssiGetto[Z(g)].X + p.XTrattoGetto[Z(g)][Z(n)].End);
        }
    }
    double U = 0, L = 0;
    // The null surface and zero factor ask for the bounds alone. They come from the same rounding
    // the drawing uses, so the window agrees with the frame.
    AssiDiagramma(nullptr, 0, od.SuddivisioniDiagramma, 0, r.ScalaDiagrammi[Z(k)][0], r.ScalaDiagrammi[Z(k)][1], 0, 0,
                  0, U, L);
    const DatiTipoDiagramma dati = DatiDiagramma(programma, k);
    double w = 0;
    if (misura) w = std::max(misura(Fisso(std::abs(U), dati.Decimali)), misura(Fisso(std::abs(L), dati.Decimali)));
    // World length of one pixel, reckoning that the diagram takes 85% of the width: 20 units over
    // 1000 pixels give 20 / 850, about 0.0235. The remainder leaves space for the labels.
    const double pixel = larghezza > 0 ? (e.XMax - e.XMin) / (0.85 * larghezza) : 0;
    e.XMin -= w * pixel;
    // A scale of 0 would divide by zero, so the ordinates keep their initial values. With a
    // negative scale YMin comes out above YMax, which is why the label space below is added to the
    // larger of the two.
    if (dati.Scala != 0) {
        e.YMin = L / dati.Scala;
        e.YMax = U / dati.Scala;
        // The abscissa labels stand turned 2 pixels over the frame: room for
        // them, or a window fitted to the values cuts "1200" to "120".
        if (misura && programma.impostazioni.GriglieGrafici[1].Step > 0) {
            // XMin has already been moved left by the label margin, so w * pixel is added back to
            // measure the text of the true starting abscissa.
            const double h =
                2 + std::max(misura(suite::FormatoGenerale(e.XMin + w * pixel)), misura(suite::FormatoGenerale(e.XMax)));
            e.SpazioEtichette = h * pixel;
            (e.YMax >= e.YMin ? e.YMax : e.YMin) += e.SpazioEtichette;
        }
    }
    return e;
}

// Distance between the first and last support divided by the number of spans: supports at 0, 10
// and 22 give 11. Fewer than two supports give 0, which the track bar functions treat as no usable
// length.
double CampataMedia(const ProgettoKOLV& progetto) {
    const int n = progetto.NAppoggi;
    if (n < 2) return 0;
    return (progetto.XAppoggio[Z(n)] - progetto.XAppoggio[1]) / (n - 1);
}

namespace {
double MassimoAssoluto(const RisultatiDiagrammi& r, int k) {
    return std::max(std::abs(r.ScalaDiagrammi[Z(k)][0]), std::abs(r.ScalaDiagrammi[Z(k)][1]));
}
}  // namespace

// Converts a track bar position into a scale that draws the largest value p / 70 of the mean span
// high. With a maximum of 1400, a span of 10 and p = 70 the scale is 140, and 1400 / 140 gives a
// height of 10. Positions below 1 give scale 0, which flattens the diagram. When false is returned
// scala is untouched.
bool ScalaDaTrackBar(const ProgrammaKOLV& programma, const RisultatiDiagrammi& r, int k, int p, double& scala) {
    const double L = CampataMedia(programma.progetto);
    // Written as a negation so that a NaN span is refused together with zero and negative ones.
    if (!(L > 0) || !std::isfinite(L)) return false;
    const double s = p >= 1 ? 70.0 / p * (MassimoAssoluto(r, k) / L) : 0.0;
    if (!std::isfinite(s)) return false;
    // Moments take a negative scale and are drawn on the opposite side of the axis from the other
    // kinds.
    scala = k == 0 ? -s : s;
    return true;
}

// Inverse of ScalaDaTrackBar: scale 140 with maximum 1400 and span 10 returns 70. The sign is
// dropped, so the negative scale of the moments gives a position too. Scale 0 or an unusable span
// gives 0.
int PosizioneTrackBar(const ProgrammaKOLV& programma, const RisultatiDiagrammi& r, int k, double a) {
    const double L = CampataMedia(programma.progetto);
    if (a == 0 || !(L > 0)) return 0;
    double v = 70.0 * (MassimoAssoluto(r, k) / L) / a;
    if (!std::isfinite(v)) return 0;
    // A tiny scale can give a value beyond the range of int, and converting that would be
    // undefined. The limit must be applied before the cast.
    v = std::min(std::abs(v), 2147483647.0);
    return static_cast<int>(suite::Arrotonda(v));
}

// Fills the area between the curves A and B, scaled by f. X, A and B are read from index 1 to n,
// so they need at least n + 1 elements.
void RiempiDiagramma(suite::GrafA& g, int n, const std::vector<double>& X, const std::vector<double>& A,
                     const std::vector<double>& B, double f, suite::Colore colore) {
    if (n < 1) return;
    g.ColorePenna(suite::Nero);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePennello(colore);
    // One area per run of sections with both values: a section whose stress
    // search did not converge is left out.
    const auto noto = [&](int i) { return Convergente(A[Z(i)]) && Convergente(B[Z(i)]); };
    for (int da = 1; da <= n;) {
        if (!noto(da)) {
            ++da;
            continue;
        }
        int a = da;
        while (a < n && noto(a + 1)) ++a;
        std::vector<double> px, py;
        // Exact count of the vertices: both curves over the a - da + 1 sections, plus three points
        // on the axis.
        px.reserve(Z(2 * (a - da) + 5));
        py.reserve(Z(2 * (a - da) + 5));
        const auto punto = [&](double x, double y) {
            const suite::PointD p = g.MondoAPixel(x, y);
            px.push_back(p.x);
            py.push_back(p.y);
        };
        // The outline starts on the axis, follows A forwards, touches the axis at the far end and
        // returns along B. The pieces that go to the axis and back enclose no area, so the fill
        // stays between A and B even when both lie on one side.
        punto(X[Z(da)], 0);
        for (int i = da; i <= a; ++i) punto(X[Z(i)], f * A[Z(i)]);
        punto(X[Z(a)], 0);
        for (int i = a; i >= da; --i) punto(X[Z(i)], f * B[Z(i)]);
        punto(X[Z(da)], 0);
        g.Poligono(px, py);
        da = a + 1;
    }
}

void TracciaCurvaDiagramma(suite::GrafA& g, int n, const std::vector<double>& X, const std::vector<double>& A,
                           double f, suite::PenStyle stile) {
    if (n < 1) return;
    g.ColorePenna(suite::Nero);
    g.StilePenna(stile);
    g.ColorePennello(0xFFFFFFFFu);
    // The curve breaks where a value did not converge.
    bool aperta = false;
    for (int i = 1; i <= n; ++i) {
        if (!Convergente(A[Z(i)])) {
            aperta = false;
            continue;
        }
        const suite::PointD p = g.MondoAPixel(X[Z(i)], f * A[Z(i)]);
        // After a gap the pen is moved without drawing. A converged value standing alone between
        // two that failed therefore leaves no mark.
        if (aperta) g.TracciaA(p.x, p.y);
        else g.MuoviPenna(p.x, p.y);
        aperta = true;
    }
}

namespace {

suite::Colore Schiarito(suite::Colore c, int volte) {
    for (int i = 0; i < volte; ++i) c = suite::GrafA::SchiarisciColore(c);
    return c;
}

/// Whether row `codice` of kind k can be drawn at time code t.
bool RigaDisegnabile(int k, int t, int codice, bool sintetico) {
    // RigaConVerifica is also what DisegnaDiagramma uses to choose between drawing beam by beam
    // and drawing the whole structure. Rows are restricted in the former case, for kinds 4 and 5.
    if (!RigaConVerifica(k, t)) return true;
    if (k == 4) return codice == 1 || codice == 2;
    if (k == 5) return sintetico ? codice != 3 && codice != 7 : codice <= 200;
    return true;
}

int Segno(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

/// The sample sections of beam b (first phase) or of the structure (b = 0).
void Sezioni(const RisultatiVerifiche* v, int b, std::vector<double>& X, int& n) {
    // Without results, or with a beam outside the lists, the caller gets n = 0 and one dummy
    // element in X, so it must test n before reading X[1].
    n = 0;
    X.assign(1, 0.0);
    if (!v) return;
    if (b > 0) {
        if (Z(b) >= v->NPuntiFase1.size() || Z(b) >= v->XPuntiFase1.size()) return;
        // The stored count is limited to the abscissas really present, less the unused element 0.
        // An empty list would give -1, which the last statement raises to 0.
        n = std::min<int>(v->NPuntiFase1[Z(b)], static_cast<int>(v->XPuntiFase1[Z(b)].size()) - 1);
        if (n > 0) X.assign(v->XPuntiFase1[Z(b)].begin(), v->XPuntiFase1[Z(b)].begin() + n + 1);
    } else {
        n = std::min<int>(v->NPuntiFase2, static_cast<int>(v->XPuntiFase2.size()) - 1);
        if (n > 0) X.assign(v->XPuntiFase2.begin(), v->XPuntiFase2.begin() + n + 1);
    }
    n = std::max(n, 0);
}

// Text and anchor of one label. The value v is in result units; PosaEtichetta applies the drawing
// factor.
struct Etichetta {
    std::vector<std::string> righe;
    double x = 0, v = 0;
};

/// The leader from the curve point and the box of a label, 0.7 H beyond the
/// curve on its outer side plus the user's offset.
void PosaEtichetta(suite::GrafA& g, const Etichetta& e, double f, double dx, double dy, suite::Colore sfondo,
                   ContornoEtichetta& contorno) {
    // Text heights are measured in pixels and summed in world units, because the label is placed
    // in world coordinates.
    double H = 0;
    for (const std::string& riga : e.righe) {
        const suite::PointD m = g.MisuraTesto(riga);
        H += g.ScalaY != 0 ? m.y / g.ScalaY : 0;
    }
    const double vs = e.v * f;
    const int s = Segno(vs);
    // The leader ends 0.2 H from the curve, and half of H more reaches the box position. With H =
    // 2 a point at 5 gives 5.4 and 6.4, a point at -5 gives -5.4 and -6.4. At exactly 0 the sign
    // is 0 and neither is shifted, apart from the user's offset.
    const double px = e.x + dx, py = vs + 0.2 * H * s + dy;
    const suite::PointD a = g.MondoAPixel(e.x, vs), b = g.MondoAPixel(px, py);
    g.ColorePenna(suite::Nero);
    g.StilePenna(suite::PenStyle::Dot);
    g.Linea(a.x, a.y, b.x, b.y);
    DisegnaEtichette(g, e.righe, 0, px, py + 0.5 * H * s, 0, 0, sfondo, contorno);
}

}  // namespace

// Gives the live offset of an automatic label: e is 0 for the maximum and 1 for the minimum, j the
// element, pT and pR the zero-based time and row positions. The lists grow on demand, so the
// reference should not be kept across another call, which may resize them. The indices must not be
// negative.
Offset2& SpostamentoEtichettaAutomatica(ProgettoKOLV& progetto, StatoDisegnoDiagramma& stato, int e, int k, int j,
                                        int pT, int pR) {
    Lista3<Offset2>& a = stato.SpostamentoEtichetteMaxMin[Z(e)][Z(k)];
    if (a.size() <= Z(j)) a.resize(Z(j + 1));
    auto& perTempo = a[Z(j)];
    if (perTempo.size() <= Z(pT)) perTempo.resize(Z(pT + 1));
    auto& perRiga = perTempo[Z(pT)];
    if (perRiga.size() <= Z(pR)) {
        // Entries that already exist are left alone, because they may hold a shift made since the
        // project was read. If two rows exist and pR is 3, rows 2 and 3 are created and filled
        // from the project table, which covers nine times and four rows.
        const std::size_t prima = perRiga.size();
        perRiga.resize(Z(pR + 1));
        const TabellaEtichetteCampate& tab = progetto.OpzioniVistaOutput.Diagrammi[Z(k)].TabelleEtichette[Z(e)];
        for (std::size_t q = prima; q < perRiga.size(); ++q)
            if (Z(j) < tab.size() && pT < 9 && q < 4)
                perRiga[q] = {tab[Z(j)][Z(pT)][q][0], tab[Z(j)][Z(pT)][q][1]};
    }
    return perRiga[Z(pR)];
}

// Copies the live offset from the drawing state into the project options. Positions beyond the
// nine times and four rows of the table are not stored and last only as long as the drawing state.
void SalvaSpostamentoEtichetta(ProgettoKOLV& progetto, StatoDisegnoDiagramma& stato, int e, int k, int j, int pT,
                               int pR) {
    const Offset2 o = SpostamentoEtichettaAutomatica(progetto, stato, e, k, j, pT, pR);
    if (pT >= 9 || pR >= 4 || j < 1) return;
    TabellaEtichetteCampate& tab = progetto.OpzioniVistaOutput.Diagrammi[Z(k)].TabelleEtichette[Z(e)];
    if (tab.size() <= Z(j)) tab.resize(Z(j + 1));
    tab[Z(j)][Z(pT)][Z(pR)] = {o.DX, o.DY};
}

// Draws kind k at time code t for row code r. The codes are not positions: PosizioneTempo and
// PosizioneRiga translate them where a list index is needed. An out-of-range kind draws nothing.
void DisegnaDiagramma(suite::GrafB& grafico, ContestoDiagramma& c, int k, int t, int r) {
    if (k < 0 || k >= NumeroTipiDiagramma) return;
    suite::GrafA& g = grafico.Grafica();
    ProgrammaKOLV& programma = c.programma;
    ProgettoKOLV& p = programma.progetto;
    RisultatiDiagrammi& ris = c.risultati;
    OpzioniDiagramma& od = p.OpzioniVistaOutput.Diagrammi[Z(k)];
    const ImpostazioniKOLV& imp = programma.impostazioni;
    const bool sintetico = programma.stato.MenuAcciaiSintetico;
    const bool primaFase = RigaConVerifica(k, t);

    // 1. Rows that can be drawn at this instant; a selected row that cannot
    // moves to the first one that can and the drawing is left to the repaint.
    const auto& righe = ris.Catalogo().RigheDiagramma[Z(k)];
    // Rebuilt at each drawing and kept in the state. The selection box at the end uses the same
    // flags to mark its rows active or not.
    std::vector<bool>& disegnabili = c.stato.RigheDisegnabili[Z(k)];
    disegnabili.assign(Z(righe.N + 1), false);
    for (int i = 1; i <= righe.N; ++i) disegnabili[Z(i)] = RigaDisegnabile(k, t, righe.Codici[Z(i)], sintetico);
    if (righe.N > 0) {
        const int pos = PosizioneRiga(ris.Catalogo(), k, r);
        // A row in no list counts as drawable, so this cannot repaint for ever.
        if (pos > 0 && !disegnabili[Z(pos)]) {
            int nuova = 0;
            for (int i = 1; i <= righe.N && nuova == 0; ++i)
                if (disegnabili[Z(i)]) nuova = righe.Codici[Z(i)];
            // With no drawable row in the list nuova is still 0 and is stored as such. Nothing has
            // been painted yet, so the repaint can start afresh with the new row.
            od.RigaDiagramma = nuova;
            if (c.Ridisegna) c.Ridisegna();
            return;
        }
    }

    // 2. The beam seen from the side, under everything else.
    if (od.StrutturaDiagramma && c.DisegnaStruttura) c.DisegnaStruttura(grafico);

    // 3., 4. Drawing factor and bounds of the value axis.
    const DatiTipoDiagramma dati = DatiDiagramma(programma, k);
    // A scale of 0 gives factor 0: the curves collapse onto the axis instead of causing a division
    // by zero.
    const double f = dati.Scala != 0 ? 1 / dati.Scala : 0;
    const double vmin = ris.ScalaDiagrammi[Z(k)][0], vmax = ris.ScalaDiagrammi[Z(k)][1];
    double U = 0, L = 0;
    AssiDiagramma(nullptr, dati.Decimali, od.SuddivisioniDiagramma, 0, vmin, vmax, 0, 0, 0, U, L);

    // 5. Bands. A section whose check could not be made has no limits (and
    // for kind 3 no utilisation): its bands break there, and the engine's
    // reason is noted under the title, not shown as a failed check.
    const auto nonEseguita = [&](double x) {
        return ris.VerificaNonEseguita ? ris.VerificaNonEseguita(k, t, x) : std::string();
    };
    std::string nota;
    std::vector<double> X, A, B, Max, Min;
    const auto bande = [&](int b) {
        int n = 0;
        Sezioni(ris.Verifiche, b, X, n);
        if (n < 1) return;
        A.assign(Z(n + 1), 0.0);
        B.assign(Z(n + 1), 0.0);
        Max.assign(Z(n + 1), 0.0);
        Min.assign(Z(n + 1), 0.0);
        for (int j = 1; j <= n; ++j) {
            if (ris.TensioniSezione) ris.TensioniSezione(k, t, r, j, X[Z(j)], sintetico, A[Z(j)], B[Z(j)]);
            // A is the upper limit and B the lower. An absent limit such as 1e30 is cut to the
            // edge of the frame, so with U = 2000 the band stops at 2000 rather than running far
            // off the drawing.
            A[Z(j)] = std::min(A[Z(j)], U);
            B[Z(j)] = std::max(B[Z(j)], L);
        }
        for (int j = 1; j <= n; ++j)
            if (ris.ValoreDiagramma) ris.ValoreDiagramma(k, t, r, j, X[Z(j)], Max[Z(j)], Min[Z(j)]);
        for (int j = 1; j <= n; ++j) {
            // This pass has to follow the clipping, since taking a minimum or maximum could
            // replace the mark of a missing value. The first reason met, over the beams drawn, is
            // the one noted under the title.
            const std::string perche = nonEseguita(X[Z(j)]);
            if (perche.empty()) continue;
            if (nota.empty()) nota = perche;
            A[Z(j)] = B[Z(j)] = NonConvergente;
            if (k == 3) Max[Z(j)] = Min[Z(j)] = NonConvergente;
        }
        // The order matters: the band of the limits goes down first, the band of the values covers
        // it, and the dotted limit curves come last so that they remain visible where the values
        // exceed them.
        RiempiDiagramma(g, n, X, A, B, f, Schiarito(suite::RGB(0, 128, 0), 4));
        RiempiDiagramma(g, n, X, Max, Min, f,
                        primaFase ? Schiarito(suite::RGB(255, 0, 0), 1) : Schiarito(suite::RGB(255, 255, 0), 2));
        TracciaCurvaDiagramma(g, n, X, A, f, suite::PenStyle::Dot);
        TracciaCurvaDiagramma(g, n, X, B, f, suite::PenStyle::Dot);
    };
    if (primaFase) {
        for (int b = 1; b <= std::min(p.NPref, 10); ++b)
            if (od.ElementiDiagramma[Z(b)]) bande(b);
    } else {
        bande(0);
    }

    const suite::Colore sfondo = static_cast<suite::Colore>(imp.ColoreSfondoOutput);
    // 6. Frame, value lines and the labels of the limits.
    if (od.GrigliaDiagramma && !c.PanInCorso) {
        // The frame spans the beams switched on together with the sections of the structure, even
        // when the instant is drawn beam by beam. While panning this block is skipped, so AreaMin
        // and AreaMax keep the values of the last full drawing.
        double xmin = 1e30, xmax = -1e30;
        const RisultatiVerifiche* v = ris.Verifiche;
        if (v) {
            for (int b = 1; b <= std::min(p.NPref, 10); ++b) {
                if (!od.ElementiDiagramma[Z(b)]) continue;
                int n = 0;
                Sezioni(v, b, X, n);
                if (n < 1) continue;
                xmin = std::min(xmin, X[1]);
                xmax = std::max(xmax, X[Z(n)]);
            }
            int m = 0;
            Sezioni(v, 0, X, m);
            if (m >= 1) {
                xmin = std::min(xmin, X[1]);
                xmax = std::max(xmax, X[Z(m)]);
            }
        }
        c.stato.AreaMin = xmin, c.stato.AreaMax = xmax;
        g.ColorePennello(0xFFFFFFFFu);
        double u2 = 0, l2 = 0;
        AssiDiagramma(&g, dati.Decimali, od.SuddivisioniDiagramma, f, vmin, vmax, 0, xmin, xmax, u2, l2,
                      imp.GriglieGrafici[1].Step, ColoreImpostazioni(imp, ColoreInput::GriglieGrafici),
                      FontImpostazioni(imp, FontInput::GriglieGrafici));
        // These starting values lie beyond LimiteAssente, so a limit that is not supplied gets no
        // label. The limits are read at the first section, abscissa 0, and stand for the whole
        // diagram.
        double Lu = 1e30, Ll = -1e30;
        if (ris.TensioniSezione) ris.TensioniSezione(k, t, r, 1, 0, sintetico, Lu, Ll);
        const double dx = (xmax - xmin) / 50;
        const int decP = imp.OpzioniMiscellanea.DecimaliPressioni;
        // No limit to label where the check could not be made.
        const bool senzaLimiti = k != 3 && !nonEseguita(0).empty();
        for (const double limite : {Ll, Lu}) {
            if (senzaLimiti) break;
            if (limite <= -LimiteAssente || limite >= LimiteAssente) continue;
            const std::string testo = Fisso(limite, decP);
            // Half the text width, in world units, is added to the position so that the label
            // begins where its tick ends instead of straddling it.
            const double w = g.ScalaX != 0 ? g.MisuraTesto(testo).x / g.ScalaX : 0;
            const suite::PointD a = g.MondoAPixel(xmax, limite * f), b = g.MondoAPixel(xmax + dx, limite * f);
            g.ColorePenna(suite::Nero);
            g.StilePenna(suite::PenStyle::Solid);
            g.Linea(a.x, a.y, b.x, b.y);
            ContornoEtichetta scarto;
            DisegnaEtichette(g, {testo}, 0, xmax + dx + w / 2, limite * f, 0, 0, sfondo, scarto);
        }
    }

    // 7. Sample points on the beam axis.
    if (programma.stato.MostraPuntiCampione) {
        g.SpessorePenna(1);
        const auto punti = [&](int b, suite::Colore penna, suite::Colore riempimento) {
            int n = 0;
            Sezioni(ris.Verifiche, b, X, n);
            g.ColorePenna(penna);
            g.ColorePennello(riempimento);
            g.StilePenna(suite::PenStyle::Solid);
            for (int j = 1; j <= n; ++j) {
                const suite::PointD q = g.MondoAPixel(X[Z(j)], 0);
                g.Cerchio(q.x, q.y, 2);
            }
        };
        // The points are drawn for the beams whether or not their element is switched on, unlike
        // the bands above.
        if (primaFase)
            for (int b = 1; b <= std::min(p.NPref, 10); ++b) punti(b, suite::RGB(128, 128, 0), suite::RGB(0, 128, 0));
        else
            punti(0, suite::RGB(255, 0, 0), suite::RGB(128, 0, 128));
    }

    // 8. Supports of the static scheme of the instant.
    {
        std::vector<double> appoggi;
        // The instant decides which supports are shown. Instant 3 matches none of the branches
        // below and shows none.
        const int i = IstanteTempo(k, t);
        const int np = std::min(p.NPref, 10);
        if (k == 6) {
            // Crack widths number their instants apart: code 0 is the lifting,
            // code 1 the transport, which has no supports to show.
            if (t == 0)
                for (int b = 1; b <= np; ++b) {
                    // Lifting points are measured inwards from the two beam ends: origin 10,
                    // length 20 and overhangs of 1.5 give 11.5 and 28.5.
                    appoggi.push_back(p.OrigineAssiPref[Z(b)].X + p.SchemaSollevamento.LeftOverhang[Z(b)]);
                    appoggi.push_back(p.OrigineAssiPref[Z(b)].X + p.LunghezzaPref[Z(b)] -
                                      p.SchemaSollevamento.RightOverhang[Z(b)]);
                }
            else if (t != 1)
                for (int a = 1; a <= std::min(p.NAppoggi, MaxAppoggi); ++a) appoggi.push_back(p.XAppoggio[Z(a)]);
        } else if (i == 0 || i == 1) {
            // At strand cutting the beam lies on its storage supports, not on
            // those of the slab casting.
            for (int b = 1; b <= np; ++b) {
                appoggi.push_back(p.OrigineAssiPref[Z(b)].X + p.LimitiFase1Pref[Z(b)][0]);
                appoggi.push_back(p.OrigineAssiPref[Z(b)].X + p.LunghezzaPref[Z(b)] - p.LimitiFase1Pref[Z(b)][1]);
            }
        } else if (i == 2) {
            for (int b = 1; b <= np; ++b) {
                appoggi.push_back(p.OrigineAssiPref[Z(b)].X + p.SchemaSollevamento.LeftOverhang[Z(b)]);
                appoggi.push_back(p.OrigineAssiPref[Z(b)].X + p.LunghezzaPref[Z(b)] -
                                  p.SchemaSollevamento.RightOverhang[Z(b)]);
            }
        } else if (i == 4) {
            for (int b = 1; b <= np; ++b) {
                const std::array<double, 6> P = LivelliSezionePref(p, b);
                // The end levels are always shown and the number of props selects those between:
                // one prop uses P[2], two use P[2] and P[4], three add the middle P[3].
                const int n = p.SchemaFase1[Z(b)].Props;
                appoggi.push_back(P[1]);
                if (n >= 1) appoggi.push_back(P[2]);
                if (n >= 3) appoggi.push_back(P[3]);
                if (n >= 2) appoggi.push_back(P[4]);
                appoggi.push_back(P[5]);
            }
        } else if (i >= 5) {
            for (int a = 1; a <= std::min(p.NAppoggi, MaxAppoggi); ++a) appoggi.push_back(p.XAppoggio[Z(a)]);
        }
        g.ColorePenna(suite::Nero);
        g.StilePenna(suite::PenStyle::DashDot);
        g.ColorePennello(0xFFFFFFFFu);
        for (const double x : appoggi) {
            const suite::PointD a = g.MondoAPixel(x, U * f), b = g.MondoAPixel(x, L * f);
            g.Linea(a.x, a.y, b.x, b.y);
        }
    }

    // 9. Labels of the largest and smallest value of each element.
    BoxEtichetteDiagramma scartoBox;
    // When the state has no place for the outlines they go into a local object and are dropped, so
    // the drawing code below needs no null tests.
    BoxEtichetteDiagramma& box = c.stato.Box ? *c.stato.Box : scartoBox;
    // Catalogue positions count from 1 and the offset lists from 0, so position 3 becomes 2. A
    // code that is not found gives the first entry instead of a negative index.
    const int pT = std::max(PosizioneTempo(ris.Catalogo(), k, t), 1) - 1;
    const int pR = std::max(PosizioneRiga(ris.Catalogo(), k, r), 1) - 1;
    // Emptied before drawing, so a label skipped this time leaves no outline from an earlier
    // repaint.
    for (auto& insieme : box.Automatiche)
        for (ContornoEtichetta& e : insieme) e.N = 0;
    ImpostaFont(g, FontImpostazioni(imp, FontInput::MassimiMinimi));
    const int decL = imp.OpzioniMiscellanea.DecimaliLunghezze;
    const int elementi = primaFase ? std::min(p.NPref, 10) : std::min(std::max(p.NAppoggi - 1, 0), 10);
    // Adds the ratio between the limit and the value, for moments only: a limit of 1500 against
    // 1200 gives "Kr=1.2500". A zero value is skipped because it is the divisor. The maximum is
    // compared with the upper limit and the minimum with the lower.
    const auto kr = [&](double x, double v, bool massimo, std::vector<std::string>& righe) {
        if (k != 0 || v == 0 || !Convergente(v)) return;
        double sup = 1e30, inf = -1e30;
        if (ris.TensioniSezione) ris.TensioniSezione(k, t, r, 1, x, sintetico, sup, inf);
        const double gl = massimo ? sup : inf;
        righe.push_back("Kr=" + Fisso(std::abs(gl / v), 4));
    };
    for (int e = 0; e <= 1; ++e) {
        const auto& asc = ris.AscisseMaxMin[Z(e)][Z(k)];
        for (int j = 1; j <= elementi; ++j) {
            double x = 0;
            if (Z(j) < asc.size() && Z(pT) < asc[Z(j)].size() && Z(pR) < asc[Z(j)][Z(pT)].size())
                x = asc[Z(j)][Z(pT)][Z(pR)];
            double vmx = 0, vmn = 0;
            if (ris.ValoreDiagramma) ris.ValoreDiagramma(k, t, r, 1, x, vmx, vmn);
            Etichetta et;
            et.x = x;
            et.v = e == 0 ? vmx : vmn;
            // The comparison is made on the text, so a value that rounds to zero gets no label:
            // with two decimals 0.004 prints as "0.00" and -0.004 as "-0.00", and both are
            // dropped.
            const std::string tv = Fisso(et.v, dati.Decimali);
            if (!Convergente(et.v) || tv == Fisso(0.0, dati.Decimali) || tv == "-" + Fisso(0.0, dati.Decimali))
                continue;
            if (k == 3 && !nonEseguita(x).empty()) continue;
            et.righe.push_back("x=" + Fisso(x, decL));
            et.righe.push_back(dati.Simbolo + "=" + tv);
            kr(x, et.v, e == 0, et.righe);
            const Offset2 o = SpostamentoEtichettaAutomatica(p, c.stato, e, k, j, pT, pR);
            PosaEtichetta(g, et, f, o.DX, o.DY, sfondo, box.Automatiche[Z(e)][Z(j)]);
        }
    }

    // 10. The user's labels of this kind, instant and row.
    for (ContornoEtichetta& e : box.Utente) e.N = 0;
    ImpostaFont(g, FontImpostazioni(imp, FontInput::Interrogazione));
    const EtichetteUtenteDiagrammaLista& utente = p.OpzioniVistaOutput.EtichetteUtenteDiagramma;
    for (int u = 1; u <= std::min(utente.N, MaxEtichetteDiagramma); ++u) {
        const EtichettaDiagramma& eu = utente.Etichette[Z(u)];
        // The label record is positional: Integers hold the kind, the choice of maximum or
        // minimum, the time code and the row code. Reals hold the abscissa and the two offsets,
        // and Flags select which lines are printed.
        if (eu.Integers[0] != k || eu.Integers[2] != t || eu.Integers[3] != r) continue;
        Etichetta et;
        et.x = eu.Reals[0];
        double vmx = 0, vmn = 0;
        if (ris.ValoreDiagramma) ris.ValoreDiagramma(k, t, r, 1, et.x, vmx, vmn);
        const bool massimo = eu.Integers[1] == 1;
        et.v = massimo ? vmx : vmn;
        if (eu.Flags[0]) et.righe.push_back("x=" + Fisso(et.x, decL));
        const std::string perche = k == 3 ? nonEseguita(et.x) : std::string();
        // The mark also keeps the ratio line from being added below, so the label carries the
        // reason without a figure computed from a check that was not made.
        if (!perche.empty()) et.v = NonConvergente;
        if (eu.Flags[1])
            et.righe.push_back(perche.empty() ? dati.Simbolo + "=" + TestoRisultato(et.v, 15, dati.Decimali) : perche);
        if (eu.Flags[3]) kr(et.x, et.v, massimo, et.righe);
        // A label on a value not converged shows the mark and points at the axis.
        if (!Convergente(et.v)) et.v = 0;
        PosaEtichetta(g, et, f, eu.Reals[1], eu.Reals[2], sfondo, box.Utente[Z(u)]);
    }

    // 11. Check title and the two selection boxes.
    const FontDisegno fontTitolo = FontImpostazioni(imp, FontInput::TitoliGrafici);
    // The check names count from 1, hence k + 1. The returned ordinate is where the title box
    // ends, and the note is placed 6 beyond it so that the two do not overlap.
    const double sotto = RiquadroTesto(grafico, programma.stato.NomiVerifiche[Z(k + 1)], fontTitolo);
    if (!nota.empty()) RiquadroTesto(grafico, nota, fontTitolo, sotto + 6);
    g.SpessorePenna(1);
    ImpostaFont(g, FontImpostazioni(imp, FontInput::Vetrofanie));
    for (int b = 0; b <= 1; ++b) {
        // Cleared before the tests, so a box that is hidden or has no entries leaves no rectangle
        // from the previous drawing.
        c.stato.RettangoloBox[Z(k)][Z(b)] = {};
        if (!od.MenuSelezioneDiagramma[Z(b)]) continue;
        const auto& tempi = ris.Catalogo().TempiDiagramma[Z(k)];
        const int n = b == 0 ? tempi.N : righe.N;
        if (n == 0) continue;
        std::vector<RigaRiquadro> voci;
        for (int i = 1; i <= n; ++i) {
            RigaRiquadro v;
            v.Testo = b == 0 ? tempi.Nomi[Z(i)] : righe.Nomi[Z(i)];
            // Times can all be chosen, while a row is active only if it passed the test made at
            // the start for this instant.
            v.Attiva = b == 0 || disegnabili[Z(i)];
            voci.push_back(v);
        }
        const int scelta = b == 0 ? PosizioneTempo(ris.Catalogo(), k, t) : PosizioneRiga(ris.Catalogo(), k, r);
        // Anchors 3 and 4 refer the box to the right edge of the device area and 2 and 4 to the
        // bottom one; anchor 4 is thus the lower right corner. Other values use the origin.
        const int ancora = od.AncoraggioBox[Z(b)];
        c.stato.RettangoloBox[Z(k)][Z(b)] =
            RiquadroEtichetta(g, voci, scelta, ancora, od.PosizioneBox[Z(b)].DX, od.PosizioneBox[Z(b)].DY,
                              ancora == 3 || ancora == 4 ? grafico.AreaDispositivo.x : 0,
                              ancora == 2 || ancora == 4 ? grafico.AreaDispositivo.y : 0);
    }
}

}  // namespace kolv
