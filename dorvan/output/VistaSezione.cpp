/*
 * Paints the section drawing for both the input and the results window, and records where its
 * labels and centroids fell so that the mouse code can find them. One painter object is built for
 * a painting: it first lists the shown casts, then lays down 3D faces, fills, overlays, outlines,
 * bars, stress solids and labels in that order, later layers covering earlier ones. Geometry is
 * kept in world coordinates with arrays counted from 1 and turned into pixels at the moment of
 * drawing; label frames go the opposite way. Results are read through lookups that fall back to a
 * default when an entry is missing.
 */
#include "dorvan/output/VistaSezione.h"

#include <algorithm>
#include <cmath>

#include "dorvan/core/GeometriaDORVAN.h"
#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/engines/IngressiMotori.h"
#include "dorvan/output/AiutiSezione.h"
#include "dorvan/output/SelezioneDORVAN.h"
#include "dorvan/output/AssiRiferimento.h"
#include "dorvan/output/DisegnaArmatura.h"
#include "dorvan/core/LatiVisibili.h"
#include "dorvan/output/ProprietaSezione.h"
#include "foundation/GeneralProcQuote.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/NumeriAccorciati.h"

namespace dorvan {

namespace {

// Stands for a coordinate that does not exist. EtichetteTensione builds a point of it when a
// vertex index is out of range.
constexpr double Nessuno = 1e30;

// The fonts by their place among the twelve (0 = "0132").
enum FontVista { FontVertici = 0, FontArmature = 1, FontQuote = 2, FontGriglia = 3, FontLiberaCls = 5,
                 FontLiberaAcciaio = 6, FontEstremiCls = 7, FontEstremiAcciaio = 8, FontDidascalie = 9 };

// The enumeration counts from 0 and the stored fonts from 1, hence the shift: FontVertici (0)
// reads p.Font[1] and FontDidascalie (9) reads p.Font[10].
const FontDORVAN& Font(const PreferenzeDORVAN& p, int f) { return p.Font[static_cast<std::size_t>(f + 1)]; }

// Element i of row k, or the default when the row or the element is missing.
template <class T>
T Valore(const std::vector<std::vector<T>>& a, int k, int i, T difetto = T{}) {
    const std::vector<T>* riga = Voce(a, k);
    if (!riga) return difetto;
    const T* x = Voce(*riga, i);
    return x ? *x : difetto;
}

// The same for a plain list. On a matrix with a vector as default it returns a copy of the whole
// row, which is how Sovrapposizione reads the point counts of row k.
template <class T>
T Valore(const std::vector<T>& a, int k, T difetto = T{}) {
    const T* x = Voce(a, k);
    return x ? *x : difetto;
}

// Frames are stored in world coordinates because the mouse is compared with them there, so they do
// not depend on the pixels of this painting.
ContornoEtichetta InMondo(const suite::GrafA& g, const std::vector<suite::PointD>& pixel) {
    std::vector<suite::PointD> m;
    m.reserve(pixel.size());
    for (const suite::PointD& q : pixel) m.push_back(g.PixelAMondo(q.x, q.y));
    return Contorno(m);
}

// One shown section: its vertices, edge flags and results.
struct Sezione {
    int Numero = 1;  // 1 or 2
    int N = 0;
    // X and Y point into the arrays of DatiVerifica, which must outlive this record. Vertices run
    // from 1 to N.
    const double* X = nullptr;
    const double* Y = nullptr;
    std::vector<bool> Lati;  // 1..N
    const MaterialeSezione* Materiale = nullptr;
};

}  // namespace

// Collects the neutral-axis points of combination k in world coordinates. Section 2 has lists of
// its own under procedure 2; otherwise both sections read the first lists. Points whose position
// or coordinates are missing are dropped, so the result can be shorter than the stored count.
// Unlike the source arrays, the returned list counts from 0.
std::vector<suite::PointD> PuntiAsse(const DatiVerifica& v, const RisultatiTensioniSLE& r, int k, int sezione) {
    std::vector<suite::PointD> punti;
    const bool proprie = sezione == 2 && v.ProceduraSLE == 2;
    const int c = Valore(proprie ? r.NPuntiAsse2 : r.NPuntiAsse, k);
    const auto& posizioni = proprie ? r.PuntiAsse2 : r.PuntiAsse;
    const auto& px = proprie ? r.Poligono2X : r.PoligonoX;
    const auto& py = proprie ? r.Poligono2Y : r.PoligonoY;
    for (int j = 1; j <= std::min(c, 1000); ++j) {
        // A missing position reads -1, which the q < 1 test below turns away together with a
        // stored 0.
        const int q = Valore(posizioni, k, j, -1);
        // Qualified because the unnamed namespace above declares a Nessuno of its own, and the
        // plain name here could match both.
        const double x = Valore(px, k, q, dorvan::Nessuno), y = Valore(py, k, q, dorvan::Nessuno);
        if (q < 1 || !Finito(x, y) || x == dorvan::Nessuno) continue;
        punti.push_back({x, y});
    }
    return punti;
}

// A vertex without a stored stress reads 0, which Reagisce takes as not compressed.
double TensioneVertice(const RisultatiTensioniSLE& r, int k, int sezione, int i) {
    return Valore(sezione == 1 ? r.TensioniVertici1 : r.TensioniVertici2, k, i, 0.0);
}

namespace {

// The allowable concrete stress of combination k's kind (none for a frequent one).
double LimiteCls(const DatiVerifica& v, const MaterialeSezione& m, int k) {
    // Combinations are numbered rare first, then frequent, then quasi-permanent. With 3 rare and 2
    // frequent ones, 1 to 3 take LimiteRare, 4 and 5 a limit too high to be reached, and 6 onwards
    // LimiteQuasiPerm. A k of 0 also takes LimiteRare.
    if (k <= v.NCombRare) return m.LimiteRare;
    if (k > v.NCombRare + v.NCombFrequenti) return m.LimiteQuasiPerm;
    return 1e30;
}

// The side face of edge k (vertex k to k + 1, n back to 1) moved by (dx, dy).
void Faccia(suite::GrafA& g, int n, const double* x, const double* y, int k, double dx, double dy) {
    // The four corners go round the face: near start, far start, far end, near end. Any other
    // order would make the polygon cross itself.
    const int k1 = k == n ? 1 : k + 1;
    if (!Finito(x[k], y[k]) || !Finito(x[k1], y[k1])) return;
    const suite::PointD a = g.MondoAPixel(x[k], y[k]), b = g.MondoAPixel(x[k1], y[k1]);
    const suite::PointD a3 = g.MondoAPixel(x[k] + dx, y[k] + dy), b3 = g.MondoAPixel(x[k1] + dx, y[k1] + dy);
    const double px[4] = {a.x, a3.x, b3.x, b.x}, py[4] = {a.y, a3.y, b3.y, b.y};
    g.Poligono(px, py);
}

// Holds references to its inputs and owns just the list of shown sections and the vertex texts.
// Prepara appends to that list without emptying it, so an object serves one painting.
class Disegnatore {
public:
    Disegnatore(suite::GrafA& g, const DatiVerifica& v, const PreferenzeDORVAN& p, const AmbienteVista& a,
                bool risultati, DisegnoSezione& stato)
        : g_(g), v_(v), p_(p), a_(a), risultati_(risultati), stato_(stato) {}

    void Disegna();

private:
    suite::Colore Colore(int c) const { return p_.Colori[static_cast<std::size_t>(c)]; }
    // A length in world units that sets the size of marks: Baricentri takes a tenth of it for its
    // cross, Quote half of it for the dimension lines.
    double R() const { return a_.Scala[4]; }
    bool Vista3D() const { return v_.OpzioniVista.Vista3D; }
    // The chosen service combination, or 0 in the input drawing, without results or when the
    // choice is out of range. A value of 1 or more therefore also proves that a_.Risultati is not
    // null, and the results code dereferences it on that ground.
    int Combinazione() const {
        const int k = v_.OpzioniVista.CombinazioneSLEScelta;
        return risultati_ && a_.Risultati && k >= 1 && k <= v_.NCombSLE() ? k : 0;
    }

    void Prepara();
    void Facce3D();
    void Riempimenti(const Sezione& s);
    void Sovrapposizione(const Sezione& s);
    void Contorni(const Sezione& s);
    void Barre();
    void Solidi();
    void EtichetteTensione();
    void Baricentri();
    void NumeriVertici();
    void Quote();
    void Griglia();

    bool Reagisce(const Sezione& s, int k, bool& tutta) const;
    PoligonoValori PoligonoReagente(const Sezione& s, int k) const;
    void Solido(const PoligonoValori& pv, double sx, double sy, suite::Colore trazione, suite::Colore compressione);
    void EtichettaTensione(int slot, const std::string& pedice, int font, double valore, double limite,
                           suite::PointD punto, const Etichetta* offset, bool solleva,
                           ContornoEtichetta& cornice);

    suite::GrafA& g_;
    const DatiVerifica& v_;
    const PreferenzeDORVAN& p_;
    const AmbienteVista& a_;
    bool risultati_;
    DisegnoSezione& stato_;
    std::vector<Sezione> sezioni_;
    std::vector<std::string> testi1_, testi2_;
};

// Lists the casts to draw: GettiAttivi 1 leaves out the second, 2 leaves out the first, any other
// value keeps both. The second also has to be enabled, so the list can end up empty. A listed
// section may have no vertices, which is why the drawing steps test N or loop up to it.
void Disegnatore::Prepara() {
    const int getti = v_.OpzioniVista.GettiAttivi;
    // Vertex counts are clamped to the array size before they bound any loop.
    const int n1 = std::clamp(v_.NVerticiSez1, 0, MaxVertici);
    const int n2 = v_.AbilitaSezione2 ? std::clamp(v_.NVerticiSez2, 0, MaxVertici) : 0;
    if (getti != 2) {
        Sezione s{1, n1, v_.XVerticiSez1.data(), v_.YVerticiSez1.data(), {}, &v_.MaterialeSez1};
        s.Lati = MarcaLatiVisibili(n1, s.X, s.Y);
        sezioni_.push_back(std::move(s));
    }
    if (getti != 1 && v_.AbilitaSezione2) {
        Sezione s{2, n2, v_.XVerticiSez2.data(), v_.YVerticiSez2.data(), {}, &v_.MaterialeSez2};
        s.Lati = MarcaLatiVisibili(n2, s.X, s.Y);
        sezioni_.push_back(std::move(s));
    }
    TestiVertici(v_, getti != 2, getti != 1 && v_.AbilitaSezione2, testi1_, testi2_);
}

void Disegnatore::Facce3D() {
    if (!Vista3D()) return;
    const double dx = a_.Scala[1], dy = a_.Scala[2];
    // With both casts the faces belong to the joined outline and are drawn here, before the fills
    // that cover them. A single cast gets its faces in Riempimenti.
    if (sezioni_.size() == 2) {
        // Both casts: the faces of the joined outline, each in its cast's shade.
        const PoligonoUnito u = UnisciPoligoniSezione(v_);
        const std::vector<bool> lati = MarcaLatiVisibili(u.N, u.X.data(), u.Y.data());
        const std::vector<int> facce = FacceVisibili3D(u.N, u.X.data(), u.Y.data(), dx, dy);
        g_.ColorePenna(0);
        g_.StilePenna(suite::PenStyle::Solid);
        for (int k : facce) {
            if (!lati[static_cast<std::size_t>(k)]) continue;
            // Edges after Chiusura belong to the second cast and take the silver shade, those up
            // to it the grey one.
            g_.ColorePennello(suite::GrafA::SchiarisciColore(k > u.Chiusura ? Argento : Grigio));
            Faccia(g_, u.N, u.X.data(), u.Y.data(), k, dx, dy);
        }
    }
}

void Disegnatore::Riempimenti(const Sezione& s) {
    if (s.N < 1) return;
    if (Vista3D() && sezioni_.size() == 1)
        DisegnaFacceLaterali3D(g_, s.N, s.X, s.Y, s.Lati, a_.Scala[1], a_.Scala[2],
                               suite::GrafA::SchiarisciColore(s.Numero == 1 ? Grigio : Argento));
    std::vector<double> x, y;
    for (int i = 1; i <= s.N; ++i) {
        // A vertex that is not a number is skipped and the polygon closes over the gap, so an
        // unfinished input still shows a fill.
        if (!Finito(s.X[i], s.Y[i])) continue;
        const suite::PointD q = g_.MondoAPixel(s.X[i], s.Y[i]);
        x.push_back(q.x);
        y.push_back(q.y);
    }
    // The fill has no border of its own: Contorni draws the edges later, and just those flagged as
    // visible.
    g_.StilePenna(suite::PenStyle::Clear);
    g_.ColorePennello(Colore(s.Numero == 1 ? ColoreRiempimentoSez1 : ColoreRiempimentoSez2));
    if (x.size() >= 2) g_.Poligono(x, y);
    g_.StilePenna(suite::PenStyle::Solid);
}

// Tells whether the section has a part that works, and through tutta whether that is the whole of
// it. A material that takes tension always works whole. Otherwise a section without an axis works
// whole when compressed, and one cut by the axis works in part. With no axis and no compression
// the answer is false. Needs results, so callers check Combinazione first.
bool Disegnatore::Reagisce(const Sezione& s, int k, bool& tutta) const {
    const RisultatiTensioniSLE& r = a_.Risultati->TensioniSLE;
    const int c = static_cast<int>(PuntiAsse(v_, r, k, s.Numero).size());
    const double massimo = Valore(s.Numero == 1 ? r.TensMaxCls1 : r.TensMaxCls2, k, 0.0);
    // The biaxial procedure stores one pair of extremes for the whole section,
    // so the cast without the largest stress keeps a cleared 0 there: a cast
    // compressed all over is told by its vertices as well.
    bool compressa = s.N >= 1;
    // Stops at the first vertex that is not compressed. Starting from N >= 1 keeps an empty
    // section from passing as compressed.
    for (int i = 1; i <= s.N && compressa; ++i) compressa = TensioneVertice(r, k, s.Numero, i) < 0;
    tutta = s.Materiale->ReagenteTrazione || (c == 0 && (massimo < 0 || compressa));
    return tutta || (c >= 1 && !s.Materiale->ReagenteTrazione);
}

// The part of the section that works, with a stress at each of its vertices. The axis is passed as
// the line through the first and last of its points; without points the flag is false and the four
// zeros just fill the places.
PoligonoValori Disegnatore::PoligonoReagente(const Sezione& s, int k) const {
    const RisultatiTensioniSLE& r = a_.Risultati->TensioniSLE;
    // One slot more than the vertices, because stresses count from 1 like the coordinates.
    std::vector<double> t(static_cast<std::size_t>(s.N) + 1);
    for (int i = 1; i <= s.N; ++i) t[static_cast<std::size_t>(i)] = TensioneVertice(r, k, s.Numero, i);
    const std::vector<suite::PointD> asse = PuntiAsse(v_, r, k, s.Numero);
    if (asse.empty()) return ParteReagente(s.N, s.X, s.Y, t.data(), false, 0, 0, 0, 0);
    return ParteReagente(s.N, s.X, s.Y, t.data(), true, asse.front().x, asse.front().y, asse.back().x,
                         asse.back().y);
}

// Lays the results over the plain fill: first the working part, then the neutral axis, last the
// effective pieces of the crack check, which may cover both. The outlines come after it, so they
// stay readable.
void Disegnatore::Sovrapposizione(const Sezione& s) {
    const int k = Combinazione();
    if (k < 1 || s.N < 1) return;
    const RisultatiTensioniSLE& r = a_.Risultati->TensioniSLE;
    bool tutta = false;
    g_.StilePenna(suite::PenStyle::Clear);
    g_.ColorePennello(Colore(s.Numero == 1 ? ColoreReagenteSez1 : ColoreReagenteSez2));
    if (Reagisce(s, k, tutta)) {
        std::vector<double> x, y;
        // A section that works whole is filled from its own vertices, with no need to cut it along
        // the axis.
        if (tutta) {
            for (int i = 1; i <= s.N; ++i) {
                const suite::PointD q = g_.MondoAPixel(s.X[i], s.Y[i]);
                x.push_back(q.x);
                y.push_back(q.y);
            }
        } else {
            const PoligonoValori pv = PoligonoReagente(s, k);
            for (int i = 1; i <= pv.N; ++i) {
                const suite::PointD q = g_.MondoAPixel(pv.X[static_cast<std::size_t>(i)], pv.Y[static_cast<std::size_t>(i)]);
                x.push_back(q.x);
                y.push_back(q.y);
            }
        }
        if (x.size() >= 2) g_.Poligono(x, y);
    }
    g_.StilePenna(suite::PenStyle::Solid);
    g_.ColorePenna(Colore(s.Numero == 1 ? ColoreBordoSez1 : ColoreBordoSez2));
    const std::vector<suite::PointD> asse = PuntiAsse(v_, r, k, s.Numero);
    // Axis points are joined two by two, since the axis can cross a hollow or notched section more
    // than once. Four points give the segments 1-2 and 3-4; joining 2-3 would draw the axis across
    // the gap. An odd last point is left out.
    for (std::size_t j = 0; j + 1 < asse.size(); j += 2) {
        const suite::PointD a = g_.MondoAPixel(asse[j].x, asse[j].y);
        const suite::PointD b = g_.MondoAPixel(asse[j + 1].x, asse[j + 1].y);
        g_.Linea(a.x, a.y, b.x, b.y);
    }
    // The pieces are drawn under procedure 1 and for combinations past the rare ones: with 3 rare
    // combinations, from the fourth on.
    if (v_.AbilitaFessurazione && v_.ProceduraSLE == 1 && k > v_.NCombRare) {
        const RisultatiFessurazione& f = a_.Risultati->Fessurazione;
        g_.StilePenna(suite::PenStyle::Clear);
        g_.ColorePennello(Colore(s.Numero == 1 ? ColoreFessureSez1 : ColoreFessureSez2));
        const int pezzi = Valore(f.NPezziEfficaci, k);
        for (int q = 1; q <= std::min(pezzi, 1000); ++q) {
            const auto* xs = Voce(f.PezziX, k);
            const auto* ys = Voce(f.PezziY, k);
            if (!xs || !ys) break;
            const std::vector<double>* px = Voce(*xs, q);
            const std::vector<double>* py = Voce(*ys, q);
            if (!px || !py) break;
            // The arrays count from 1, so one of size 5 holds 4 points. The smallest of the three
            // counts wins, and an empty array gives -1, which skips the loop.
            const int n = std::min({Valore(Valore(f.NPuntiPezzo, k, std::vector<int>{}), q),
                                    static_cast<int>(px->size()) - 1, static_cast<int>(py->size()) - 1});
            std::vector<double> x, y;
            for (int i = 1; i <= n; ++i) {
                const suite::PointD c = g_.MondoAPixel((*px)[static_cast<std::size_t>(i)], (*py)[static_cast<std::size_t>(i)]);
                x.push_back(c.x);
                y.push_back(c.y);
            }
            if (x.size() >= 2) g_.Poligono(x, y);
        }
        g_.StilePenna(suite::PenStyle::Solid);
    }
}

void Disegnatore::Contorni(const Sezione& s) {
    g_.StilePenna(suite::PenStyle::Solid);
    g_.ColorePenna(Colore(s.Numero == 1 ? ColoreBordoSez1 : ColoreBordoSez2));
    for (int i = 1; i <= s.N; ++i) {
        // Edges not flagged by MarcaLatiVisibili get no line, although the fill still runs along
        // them.
        if (!s.Lati[static_cast<std::size_t>(i)]) continue;
        // The last edge goes from vertex N back to 1.
        const int j = i == s.N ? 1 : i + 1;
        if (!Finito(s.X[i], s.Y[i]) || !Finito(s.X[j], s.Y[j])) continue;
        const suite::PointD a = g_.MondoAPixel(s.X[i], s.Y[i]);
        const suite::PointD b = g_.MondoAPixel(s.X[j], s.Y[j]);
        g_.Linea(a.x, a.y, b.x, b.y);
    }
}

void Disegnatore::Barre() {
    // The two windows have separate switches for the bar labels. Bars fill the frame slots from 1
    // up; slot 0 of both arrays is left to the centroid boxes of Baricentri.
    const bool etichette = risultati_ ? v_.OpzioniVista.NumeriArmatureOutput : v_.OpzioniVista.EtichetteArmature;
    ImpostaFont(g_, Font(p_, FontArmature));
    for (int i = 1; i <= std::clamp(v_.NArmatureA, 0, MaxArmature); ++i)
        DisegnaArmatura(g_, v_, i, 1, Colore(ColoreArmatureA), Colore(ColoreArmatureA), v_.EtichetteArmatureA[i],
                        etichette, p_.DecimaliLunghezze, stato_.ArmatureA[static_cast<std::size_t>(i)]);
    if (v_.AbilitaArmatureB)
        for (int i = 1; i <= std::clamp(v_.NArmatureB, 0, MaxArmature); ++i)
            DisegnaArmatura(g_, v_, i, 3, Colore(ColoreArmatureB), Colore(ColoreArmatureB), v_.EtichetteArmatureB[i],
                            etichette, p_.DecimaliLunghezze, stato_.ArmatureB[static_cast<std::size_t>(i)]);
}

void Disegnatore::Solido(const PoligonoValori& pv, double sx, double sy, suite::Colore trazione,
                         suite::Colore compressione) {
    // The same polygon is hatched twice, sign 1 in the tension colour and sign -1 in the
    // compression colour. The factors sx and sy are the shift for one unit of stress.
    if (pv.N < 2) return;
    CampisciPoligono(g_, pv.N, pv.X, pv.Y, pv.V, 1, sx, sy, trazione, R());
    CampisciPoligono(g_, pv.N, pv.X, pv.Y, pv.V, -1, sx, sy, compressione, R());
}

// The prestress of a concrete at every vertex of a section, by its linear law.
PoligonoValori Pretensione(const Sezione& s, double& pendenza, double& zero) {
    const MaterialeSezione& m = *s.Materiale;
    // Two levels with their stresses define the law; the call returns its slope and the level
    // where the stress is zero.
    PendenzaPretensione(m.PresollY1, m.PresollSigma1, m.PresollY2, m.PresollSigma2, pendenza, zero);
    PoligonoValori pv;
    pv.N = s.N;
    for (int i = 1; i <= s.N; ++i) {
        pv.X.push_back(s.X[i]);
        pv.Y.push_back(s.Y[i]);
        // The prestress depends on Y alone, so vertices at the same height have the same value.
        pv.V.push_back(LeggeLineare(m.PresollSigma1, m.PresollY1, pendenza, s.Y[i]));
    }
    return pv;
}

// Draws stresses as solids standing out of the section in the 3D view. The results window shows
// those of the chosen combination, the input window the prestress under procedure 2.
void Disegnatore::Solidi() {
    if (!Vista3D()) return;
    const double dx = a_.Scala[1], dy = a_.Scala[2], fattore = a_.Scala[3];
    const int k = Combinazione();
    if (risultati_ && k >= 1) {
        // One maximum scales both casts, so their solids can be compared by eye.
        const double M = a_.Risultati->TensioniSLE.MaxTensioneCls;
        // Written as !(M > 0) so that a NaN stops here too, before the divisions by M.
        if (!(M > 0) || !std::isfinite(M)) return;
        for (const Sezione& s : sezioni_) {
            if (s.N < 1) continue;
            bool tutta = false;
            if (!Reagisce(s, k, tutta)) continue;
            const bool uno = s.Numero == 1;
            Solido(PoligonoReagente(s, k), dx * fattore / M, dy * fattore / M,
                   Colore(uno ? ColoreTensioneSez1Trazione : ColoreTensioneSez2Trazione),
                   Colore(uno ? ColoreTensioneSez1Compressione : ColoreTensioneSez2Compressione));
        }
    } else if (!risultati_ && v_.AbilitaTensioniSLE && v_.ProceduraSLE == 2) {
        // Two passes are needed: the scale depends on the largest prestress of all shown sections,
        // known only after the first loop.
        std::vector<PoligonoValori> poligoni;
        std::vector<double> zeri;
        double M = 0;
        for (const Sezione& s : sezioni_) {
            double pendenza = 0, zero = 0;
            poligoni.push_back(Pretensione(s, pendenza, zero));
            zeri.push_back(zero);
            for (int i = 1; i <= poligoni.back().N; ++i) M = std::max(M, std::abs(poligoni.back().V[static_cast<std::size_t>(i)]));
        }
        if (!(M > 0) || !std::isfinite(M)) return;
        for (std::size_t q = 0; q < sezioni_.size(); ++q) {
            const bool uno = sezioni_[q].Numero == 1;
            // A zero level of 1e29 or more stands for no level at all, as with a constant
            // prestress, and the polygon is then used undivided.
            const PoligonoValori diviso = zeri[q] < 1e29 ? InserisciInterzurivovQuota(poligoni[q], zeri[q]) : poligoni[q];
            Solido(diviso, dx * fattore / M, dy * fattore / M,
                   Colore(uno ? ColorePretensioneSez1Trazione : ColorePretensioneSez2Trazione),
                   Colore(uno ? ColorePretensioneSez1Compressione : ColorePretensioneSez2Compressione));
        }
    }
}

// Draws one stress label and stores its frame in world coordinates. With solleva the anchor moves
// from the vertex to the tip of the stress solid. When the point or the value is not finite
// nothing is drawn and cornice keeps what it held.
void Disegnatore::EtichettaTensione(int slot, const std::string& pedice, int font, double valore, double limite,
                                    suite::PointD punto, const Etichetta* offset, bool solleva,
                                    ContornoEtichetta& cornice) {
    (void)slot;
    if (!Finito(punto.x, punto.y) || !std::isfinite(valore)) return;
    if (solleva && Vista3D()) {
        double M = 0;
        if (risultati_ && a_.Risultati) M = a_.Risultati->TensioniSLE.MaxTensioneCls;
        if (M > 0) {
            // The same scale as in Solidi, so that the label meets the solid. With Scala[1] = 2,
            // Scala[3] = 3, M = 10 and a stress of -5 the point moves by -3 in x.
            punto.x += a_.Scala[1] * a_.Scala[3] / M * valore;
            punto.y += a_.Scala[2] * a_.Scala[3] / M * valore;
        }
    }
    const suite::PointD q = g_.MondoAPixel(punto.x, punto.y);
    // The user's offset is a world distance, so it is multiplied by the scale alone; MondoAPixel
    // converts positions, not distances. A null offset leaves the label at its automatic place.
    const double ox = offset ? offset->DX * g_.ScalaX : 0, oy = offset ? offset->DY * g_.ScalaY : 0;
    const std::vector<suite::PointD> box =
        DisegnaEtichettaTensione(g_, pedice, Font(p_, font), valore, limite, q, ox, oy, p_.DecimaliPressioni,
                                 suite::GrafA::ScurisciColore(Colore(ColoreSfondo)), a_.LarghezzaArea, a_.AltezzaArea);
    cornice = InMondo(g_, box);
}

// Fills the frame slots by a fixed scheme: 1 and 2 for the extremes of section 1, 5 and 6 for
// those of section 2, 3 and 7 for bars A and B. The stored offsets use the same numbers, so a
// change of slot must be made in both. Free labels have a list of their own.
void Disegnatore::EtichetteTensione() {
    auto& t = stato_.Tensioni;
    const int k = Combinazione();
    if (!risultati_) {
        if (!Vista3D() || v_.ProceduraSLE != 2) return;
        for (const Sezione& s : sezioni_) {
            const MaterialeSezione& m = *s.Materiale;
            // A prestress that is zero at both levels is zero over the whole section and gets no
            // label.
            if (s.N < 1 || (m.PresollSigma1 == 0 && m.PresollSigma2 == 0)) continue;
            double pendenza = 0, zero = 0;
            const PoligonoValori pv = Pretensione(s, pendenza, zero);
            // Strict comparisons keep the first vertex on a tie: with values 2, 2, 5 the minimum
            // stays at vertex 1 and the maximum goes to 3.
            int iMin = 1, iMax = 1;
            for (int i = 1; i <= pv.N; ++i) {
                if (pv.V[static_cast<std::size_t>(i)] < pv.V[static_cast<std::size_t>(iMin)]) iMin = i;
                if (pv.V[static_cast<std::size_t>(i)] > pv.V[static_cast<std::size_t>(iMax)]) iMax = i;
            }
            const int base = s.Numero == 1 ? 1 : 5;
            const double limite = LimiteCls(v_, m, v_.OpzioniVista.CombinazioneSLEScelta);
            // The input drawing keeps its label offsets in this separate record, since they do not
            // depend on a combination.
            const auto& voci = v_.EtichetteCombinazioni.Voce500;
            EtichettaTensione(base, "c pre,min", FontEstremiCls, pv.V[static_cast<std::size_t>(iMin)], limite,
                              {s.X[iMin], s.Y[iMin]}, &voci[static_cast<std::size_t>(base)], false,
                              t[static_cast<std::size_t>(base)]);
            EtichettaTensione(base + 1, "c pre,max", FontEstremiCls, pv.V[static_cast<std::size_t>(iMax)], limite,
                              {s.X[iMax], s.Y[iMax]}, &voci[static_cast<std::size_t>(base + 1)], false,
                              t[static_cast<std::size_t>(base + 1)]);
        }
        return;
    }
    if (k < 1) return;
    const RisultatiTensioniSLE& r = a_.Risultati->TensioniSLE;
    auto offset = [&](int slot) -> const Etichetta* {
        // Offsets are stored for the first MaxEtichetteSLE combinations; later ones show their
        // labels at the automatic place.
        if (k > MaxEtichetteSLE) return nullptr;
        return &v_.EtichetteCombinazioni.SLE[static_cast<std::size_t>(slot)][k];
    };
    for (const Sezione& s : sezioni_) {
        if (s.N < 1) continue;
        bool tutta = false;
        if (!Reagisce(s, k, tutta)) continue;
        const bool uno = s.Numero == 1;
        const int base = uno ? 1 : 5;
        const double limite = LimiteCls(v_, *s.Materiale, k);
        const int vMin = Valore(uno ? r.VertMinCls1 : r.VertMinCls2, k);
        const int vMax = Valore(uno ? r.VertMaxCls1 : r.VertMaxCls2, k);
        const double sMin = Valore(uno ? r.TensMinCls1 : r.TensMinCls2, k, 0.0);
        const double sMax = Valore(uno ? r.TensMaxCls1 : r.TensMaxCls2, k, 0.0);
        // Guards the array access: a missing extreme vertex reads as index 0, which is not a
        // vertex.
        auto vertice = [&](int i) {
            return i >= 1 && i <= s.N ? suite::PointD{s.X[i], s.Y[i]} : suite::PointD{Nessuno, Nessuno};
        };
        // Both extremes are shown when the whole section works; otherwise one label, without "min"
        // in its name, is enough.
        if (tutta) {
            EtichettaTensione(base, "c min", FontEstremiCls, sMin, limite, vertice(vMin), offset(base), true,
                              t[static_cast<std::size_t>(base)]);
            EtichettaTensione(base + 1, "c max", FontEstremiCls, sMax, limite, vertice(vMax), offset(base + 1), true,
                              t[static_cast<std::size_t>(base + 1)]);
        } else {
            // Cut by the axis, concrete that takes no tension reads 0 at every
            // stretched vertex: what the user checks is the largest compression.
            EtichettaTensione(base, "c", FontEstremiCls, sMin, limite, vertice(vMin), offset(base), true,
                              t[static_cast<std::size_t>(base)]);
        }
    }
    // Bars: one label at the bar of the larger absolute extreme stress.
    for (int tipo : {1, 3}) {
        const bool a = tipo == 1;
        if (!a && !v_.AbilitaArmatureB) continue;
        const int n = std::clamp(a ? v_.NArmatureA : v_.NArmatureB, 0, MaxArmature);
        if (n < 1) continue;
        const double sMin = Valore(a ? r.TensMinArmA : r.TensMinArmB, k, 0.0);
        const double sMax = Valore(a ? r.TensMaxArmA : r.TensMaxArmB, k, 0.0);
        // Compares sizes without their signs: -120 and 80 give the minimum, -120, and its bar. On
        // a tie the maximum is taken.
        const bool minimo = std::abs(sMin) > std::abs(sMax);
        const int b = Valore(minimo ? (a ? r.BarraMinArmA : r.BarraMinArmB) : (a ? r.BarraMaxArmA : r.BarraMaxArmB), k);
        // A missing bar number reads 0 and leaves the label out.
        if (b < 1 || b > n) continue;
        const Armatura& barra = a ? v_.ArmatureA[b] : v_.ArmatureB[b];
        const int slot = a ? 3 : 7;
        // Bars are checked against LimiteRare whatever the kind of combination, and their label
        // stays at the bar, not at the tip of a solid.
        EtichettaTensione(slot, "s", FontEstremiAcciaio, minimo ? sMin : sMax,
                          a ? v_.MaterialeArmatureA.LimiteRare : v_.MaterialeArmatureB.LimiteRare, {barra.X, barra.Y},
                          offset(slot), false, t[static_cast<std::size_t>(slot)]);
    }
    // Free labels of this combination.
    for (int i = 1; i <= std::clamp(v_.NEtichetteVarie, 0, MaxEtichetteVarie); ++i) {
        const EtichettaVaria& e = v_.EtichetteVarie[static_cast<std::size_t>(i)];
        // A free label belongs to the combination it was placed in and stays hidden in the others.
        if (e.Combinazione != k) continue;
        const int j = e.Elemento;
        auto& cornice = stato_.Varie[static_cast<std::size_t>(i)];
        // Declared outside the switch because the cases pass its address on.
        const Etichetta spostamento{{}, e.DX, e.DY};
        switch (e.TipoElemento) {
            case 1:
            case 6: {
                const bool uno = e.TipoElemento == 1;
                const int n = std::clamp(uno ? v_.NVerticiSez1 : v_.NVerticiSez2, 0, MaxVertici);
                if (j < 1 || j > n || (!uno && !v_.AbilitaSezione2)) break;
                const auto jj = static_cast<std::size_t>(j);
                const suite::PointD punto = uno ? suite::PointD{v_.XVerticiSez1[jj], v_.YVerticiSez1[jj]}
                                                : suite::PointD{v_.XVerticiSez2[jj], v_.YVerticiSez2[jj]};
                // Free labels take LimiteRare for every combination, unlike the extreme labels,
                // whose limit follows the kind.
                EtichettaTensione(0, "c", FontLiberaCls, TensioneVertice(r, k, uno ? 1 : 2, j),
                                  (uno ? v_.MaterialeSez1 : v_.MaterialeSez2).LimiteRare, punto, &spostamento, true,
                                  cornice);
                break;
            }
            case 2:
            case 4: {
                const bool a = e.TipoElemento == 2;
                if (j < 1 || j > std::clamp(a ? v_.NArmatureA : v_.NArmatureB, 0, MaxArmature)) break;
                const Armatura& barra = a ? v_.ArmatureA[j] : v_.ArmatureB[j];
                EtichettaTensione(0, "s", FontLiberaAcciaio, Valore(a ? r.TensioniArmA : r.TensioniArmB, k, j, 0.0),
                                  a ? v_.MaterialeArmatureA.LimiteRare : v_.MaterialeArmatureB.LimiteRare,
                                  {barra.X, barra.Y}, &spostamento, false, cornice);
                break;
            }
            case 12: {
                // A neutral-axis point: stress 0, shown so that it can be
                // picked and deleted like the others.
                std::vector<suite::PointD> punti = PuntiAsse(v_, r, k, 1);
                // Axis points are numbered through both lists, as in the picking code: with 2
                // points in the first list, element 3 is the first of the second. A change of this
                // order would move existing labels to other points.
                if (v_.AbilitaSezione2 && v_.ProceduraSLE == 2) {
                    const auto due = PuntiAsse(v_, r, k, 2);
                    punti.insert(punti.end(), due.begin(), due.end());
                }
                if (j < 1 || j > static_cast<int>(punti.size())) break;
                EtichettaTensione(0, "c", FontLiberaCls, 0, v_.MaterialeSez1.LimiteRare,
                                  punti[static_cast<std::size_t>(j - 1)], &spostamento, false, cornice);
                break;
            }
            default: break;
        }
    }
}

// Marks the concrete centroid with a cross and the one including the bars with a circle, each with
// an optional box of properties. Belongs to the input drawing alone.
void Disegnatore::Baricentri() {
    if (risultati_ || !v_.OpzioniVista.BaricentroSezione) return;
    bool vertici = false;
    for (const Sezione& s : sezioni_) vertici = vertici || s.N > 0;
    // Also covers an empty section list, which would make sezioni_.front() below invalid.
    if (!vertici) return;
    ProprietaGeometriche cls;
    if (sezioni_.size() == 2) {
        const PoligonoUnito u = UnisciPoligoniSezione(v_);
        // The second cast starts at vertex Chiusura + 1 and brings its own homogenisation
        // coefficient. The single-section call passes N + 1 instead, one past the last vertex, so
        // that no vertex counts as second cast.
        cls = ProprietaSezioneCls(u.N, u.X.data(), u.Y.data(), u.Chiusura + 1, v_.MaterialeSez2.CoeffOmogeneizzazione);
    } else {
        const Sezione& s = sezioni_.front();
        // The leading 0 fills the unused place, so that the vertices start at index 1.
        std::vector<double> x{0}, y{0};
        for (int i = 1; i <= s.N; ++i) {
            x.push_back(s.X[i]);
            y.push_back(s.Y[i]);
        }
        cls = ProprietaSezioneCls(s.N, x.data(), y.data(), s.N + 1, 1);
    }
    // Dimension lines attached to the centroid read it from the drawing state, so this has to run
    // before Quote.
    stato_.BaricentroSezione = {cls.XG, cls.YG};
    const double R = this->R();
    const int getti = std::clamp(v_.OpzioniVista.GettiAttivi, 0, 2);
    const FontDORVAN& fontG = Font(p_, FontDidascalie);
    const std::string unita = suite::Impostazioni().NomiUnita[suite::Lunghezza];
    const int dL = p_.DecimaliLunghezze;
    auto riquadro = [&](const ProprietaGeometriche& pg, int gruppo, suite::PointD marcatore, bool sopra,
                        ContornoEtichetta& cornice, const std::string& suffisso) {
        // Each choice of shown casts keeps its own box settings. The concrete centroid uses groups
        // 0 to 2 and the ideal one 3 to 5, all shifted by one: with getti = 1 the entries are 2
        // and 5.
        const Etichetta& e = v_.OpzioniGraficiFile.EtichetteDisegnoInput[static_cast<std::size_t>(gruppo + 1)];
        // Flag[4] switches the whole box; the other four choose its lines. With none of them
        // chosen there is no box either.
        if (!e.Flag[4]) return;
        auto f = [dL](double x) { return suite::FormatoFissoLeggibile(x, 15, dL); };
        std::vector<std::string> righe;
        if (e.Flag[2]) righe.push_back("A=" + f(pg.A) + " [" + unita + "²]");
        if (e.Flag[0]) righe.push_back("Jx=" + f(pg.Jx));
        if (e.Flag[1]) righe.push_back("Jy=" + f(pg.Jy));
        if (e.Flag[3]) righe.push_back("Xg" + suffisso + "=" + f(pg.XG) + " " + "Yg" + suffisso + "=" + f(pg.YG));
        if (righe.empty()) return;
        ImpostaFont(g_, Font(p_, FontVertici));
        g_.ColorePenna(static_cast<suite::Colore>(Font(p_, FontVertici).Colore));
        g_.ColorePennello(Colore(ColoreSfondo));
        const suite::PointD ultima = g_.MisuraTesto(righe.back());
        const double h = std::abs(ultima.y);
        suite::PointD posizione = marcatore;
        posizione.x += ultima.x / 2 + e.DX * g_.ScalaX;
        // The box above the marker is raised by its full height, three lines of 12 pixels giving
        // 36; the one below drops by a single line. This keeps the two boxes apart when the
        // centroids lie close together.
        posizione.y += (sopra ? -h * static_cast<double>(righe.size()) : h) + e.DY * g_.ScalaY;
        cornice = InMondo(g_, DisegnaEtichettaRiquadro(g_, righe, posizione, marcatore, 0));
    };
    auto didascalia = [&](suite::PointD q, double raggio, const std::string& pedice) {
        ImpostaFont(g_, fontG);
        const suite::PointD m = g_.MisuraTesto("G");
        g_.ScriviTesto("G", q.x + raggio, q.y - raggio);
        // The index is written two sizes smaller right after the G, then the size goes back for
        // the next text.
        g_.DimensioneFont(fontG.Dimensione - 2);
        g_.ScriviTesto(pedice, q.x + raggio + m.x, q.y - raggio);
        g_.DimensioneFont(fontG.Dimensione);
    };
    const suite::PointD q = g_.MondoAPixel(cls.XG, cls.YG);
    // The arm is a tenth of R in pixels but at least 3, so that the cross remains visible on a
    // small scale.
    const double croce = std::max(3.0, R / 10 * std::abs(g_.ScalaX));
    g_.ColorePenna(Oliva);
    g_.StilePenna(suite::PenStyle::Solid);
    g_.Linea(q.x - croce, q.y, q.x + croce, q.y);
    g_.Linea(q.x, q.y - croce, q.x, q.y + croce);
    didascalia(q, croce, "c");
    // The concrete box goes into slot 0 of the A frames and the ideal one into slot 0 of the B
    // frames, places that no bar uses.
    riquadro(cls, getti, q, true, stato_.ArmatureA[0], "c");

    const ArmatureUnite barre = UnisciArmature(v_);
    // Without bars there is no ideal section, and the stored ideal centroid keeps its previous
    // value.
    if (barre.N < 1) return;
    const ProprietaGeometriche id = ProprietaSezioneIdeale(cls, barre, std::clamp(v_.NArmatureA, 0, MaxArmature),
                                                           v_.MaterialeArmatureA.N, v_.MaterialeArmatureB.N);
    stato_.BaricentroIdeale = {id.XG, id.YG};
    const suite::PointD qi = g_.MondoAPixel(id.XG, id.YG);
    g_.ColorePenna(Rosso);
    g_.ColorePennello(suite::GrafA::SchiarisciColore(Rosso));
    g_.Cerchio(qi.x, qi.y, croce);
    // Back to a transparent brush, so that the figures drawn next are not filled with red.
    g_.ColorePennello(Trasparente);
    didascalia(qi, croce, "id");
    riquadro(id, getti + 3, qi, false, stato_.ArmatureB[0], "id");
}

void Disegnatore::NumeriVertici() {
    const bool numera = risultati_ ? v_.OpzioniVista.NumeriVerticiOutput : v_.OpzioniVista.NumerazioneVertici;
    if (!numera) return;
    const FontDORVAN& f = Font(p_, FontVertici);
    ImpostaFont(g_, f);
    for (const Sezione& s : sezioni_) {
        const std::vector<std::string>& testi = s.Numero == 1 ? testi1_ : testi2_;
        // The second cast has its numbers in a lighter shade of the same colour.
        g_.ColoreFont(s.Numero == 1 ? static_cast<suite::Colore>(f.Colore)
                                    : suite::GrafA::SchiarisciColore(static_cast<suite::Colore>(f.Colore)));
        for (int i = 1; i <= s.N && static_cast<std::size_t>(i) < testi.size(); ++i) {
            const std::string& t = testi[static_cast<std::size_t>(i)];
            // An empty text means that the vertex coincides with another whose label already
            // carries its number.
            if (t.empty() || !Finito(s.X[i], s.Y[i])) continue;
            const suite::PointD m = g_.MisuraTesto(t);
            const suite::PointD q = g_.MondoAPixel(s.X[i], s.Y[i]);
            g_.ScriviTesto(t, q.x - m.x / 2, q.y - m.y / 2);
        }
    }
}

// Draws the dimension lines whose two ends are both shown. End positions are looked up again at
// every painting, so a line follows its vertices, bars or centroid when they move.
void Disegnatore::Quote() {
    const int getti = v_.OpzioniVista.GettiAttivi;
    ImpostaFont(g_, Font(p_, FontQuote));
    g_.ColorePenna(Colore(ColoreQuote));
    g_.ColorePennello(Trasparente);
    g_.StilePenna(suite::PenStyle::Solid);
    const bool baricentro = v_.OpzioniVista.BaricentroSezione;
    for (int i = 1; i <= std::clamp(v_.NQuotature, 0, MaxQuotature); ++i) {
        const Quotatura& q = v_.Quotature[static_cast<std::size_t>(i)];
        // Vertices of a cast that is switched off and a centroid that is not drawn count as
        // hidden. One hidden end is enough to drop the line.
        auto nascosto = [&](int tipo) {
            return (tipo == 1 && getti == 2) || (tipo == 6 && getti == 1) || (tipo == 8 && !baricentro);
        };
        if (nascosto(q.Tipo1) || nascosto(q.Tipo2)) continue;
        // An end that is not there, or not a number, leaves the line out.
        PuntoEdit p1, p2;
        // No edit buffer is passed, so the ends come from the stored data; the drawing state
        // supplies the centroid of this same painting.
        if (!PosizioneElemento(v_, nullptr, q.Tipo1, q.Elemento1, &stato_, p1) ||
            !PosizioneElemento(v_, nullptr, q.Tipo2, q.Elemento2, &stato_, p2) || !Finito(p1.x, p1.y) ||
            !Finito(p2.x, p2.y) || !std::isfinite(q.Offset))
            continue;
        suite::DisegnaQuota(g_, q.Direzione, 0, "", p1.x, p1.y, p2.x, p2.y, q.Offset, 0.5 * R(), p_.DecimaliLunghezze);
        // The text of a dimension line may be slanted; the inclination goes back to 0 before
        // anything else is written.
        g_.InclinaFont(0);
    }
}

void Disegnatore::Griglia() {
    // The grid belongs to the input drawing, and the caller can suppress it for one painting
    // without touching the preference.
    if (risultati_ || !p_.DisegnoGriglia || a_.SaltaGriglia) return;
    g_.ColorePenna(Colore(ColoreGriglia));
    g_.ColorePennello(Trasparente);
    ImpostaFont(g_, Font(p_, FontGriglia));
    const int d = g_.DispositivoGrafico();
    DisegnaGrigliaSezione(g_, a_.LarghezzaArea, a_.AltezzaArea, p_.PassoGriglia, d != 5 && d != 6, p_.GrigliaXMin,
                          p_.GrigliaYMin, p_.GrigliaXMax, p_.GrigliaYMax);
    g_.StilePenna(suite::PenStyle::Solid);
}

void Disegnatore::Disegna() {
    // A screen's canvas keeps its pen from one paint to the next, and the
    // last paint may have ended on the exclusive-or figures of a tool: the
    // section's fills would come out inverted (the selection's blue).
    g_.ColorePenna(Nero);
    g_.StilePenna(suite::PenStyle::Solid);
    // Everything below reads the section list and texts made here, so this comes first.
    Prepara();
    Facce3D();
    for (const Sezione& s : sezioni_) Riempimenti(s);
    if (risultati_)
        for (const Sezione& s : sezioni_) Sovrapposizione(s);
    for (const Sezione& s : sezioni_) Contorni(s);
    Barre();
    // Solids come after the bars and before the stress labels, which would otherwise be hidden by
    // the hatching.
    Solidi();
    EtichetteTensione();
    if (!risultati_ && p_.DisegnoGriglia) DisegnaAssiRiferimento(g_, R());
    Baricentri();
    NumeriVertici();
    if (!risultati_) Quote();
    Griglia();
}

}  // namespace

// Builds the vertex labels so that coincident vertices share one text and do not print over each
// other. Index 0 is unused. Coincidence means exactly equal coordinates, with no tolerance.
void TestiVertici(const DatiVerifica& v, bool sezione1, bool sezione2, std::vector<std::string>& testi1,
                  std::vector<std::string>& testi2) {
    auto propri = [](int n, const auto& x, const auto& y, std::vector<std::string>& t) {
        t.assign(static_cast<std::size_t>(n) + 1, "");
        for (int i = 1; i <= n; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            int primo = 0;
            // The search starts from vertex 1, so all duplicates gather on the first of them. If
            // 1, 3 and 5 coincide, text 1 becomes "1/3/5" and the other two stay empty.
            for (int j = 1; j < i && !primo; ++j)
                if (x[static_cast<std::size_t>(j)] == x[ii] && y[static_cast<std::size_t>(j)] == y[ii]) primo = j;
            if (primo) t[static_cast<std::size_t>(primo)] += "/" + std::to_string(i);
            else t[ii] = std::to_string(i);
        }
    };
    const int n1 = sezione1 ? std::clamp(v.NVerticiSez1, 0, MaxVertici) : 0;
    const int n2 = sezione2 ? std::clamp(v.NVerticiSez2, 0, MaxVertici) : 0;
    propri(n1, v.XVerticiSez1, v.YVerticiSez1, testi1);
    propri(n2, v.XVerticiSez2, v.YVerticiSez2, testi2);
    // Numbers are joined across the casts when both are shown; with one hidden its list holds just
    // the unused entry.
    if (!sezione1 || !sezione2) return;
    for (int i = 1; i <= n1; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        if (testi1[ii].empty()) continue;
        for (int j = 1; j <= n2; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            if (testi2[jj].empty() || v.XVerticiSez1[ii] != v.XVerticiSez2[jj] || v.YVerticiSez1[ii] != v.YVerticiSez2[jj])
                continue;
            // Numbers of the second cast are marked with B, in brackets when they are several:
            // vertex 2 over B3 gives "2/B3", over B3 and B5 "2/B(3/5)".
            testi1[ii] += testi2[jj].find('/') != std::string::npos ? "/B(" + testi2[jj] + ")" : "/B" + testi2[jj];
            // Emptied so that NumeriVertici does not write it again at the same point.
            testi2[jj].clear();
        }
    }
}

// Draws a framed stress value with a leader to its point and returns the frame in pixels. The text
// is in two fonts: the letter s in Symbol, which shows as a sigma, and the rest in the label's
// font. Both parts are measured first, because the frame needs their total width.
std::vector<suite::PointD> DisegnaEtichettaTensione(suite::GrafA& g, const std::string& pedice, const FontDORVAN& f,
                                                    double valore, double limite, suite::PointD punto, double ox,
                                                    double oy, int decimali, suite::Colore bordo, double areaW,
                                                    double areaH) {
    // Compares the size of the stress, so tension and compression share one limit. A value equal
    // to the limit keeps the normal colour.
    const suite::Colore colore = std::abs(valore) > limite ? Rosso : static_cast<suite::Colore>(f.Colore);
    const std::string resto = pedice + " = " + suite::FormatoFisso(valore, 15, decimali);
    ImpostaFont(g, f, 4);
    g.NomeFont("Symbol");
    g.ColoreFont(colore);
    const suite::PointD ms = g.MisuraTesto("s");
    ImpostaFont(g, f);
    g.ColoreFont(colore);
    const suite::PointD mr = g.MisuraTesto(resto);
    const double spazio = g.MisuraTesto(" ").x;
    const double larghezza = ms.x + mr.x + spazio, altezza = std::max(std::abs(ms.y), std::abs(mr.y));
    // The label goes towards the middle of the area so that it does not run off the edge. In an
    // area 800 wide, with a space of 5 and a width of 90, a point at 600 puts the left side at 505
    // and a point at 100 puts it at 105. The vertical rule is the same.
    const double x0 = punto.x > areaW / 2 ? punto.x - spazio - larghezza + ox : punto.x + spazio + ox;
    const double y0 = punto.y < areaH / 2 ? punto.y + spazio + oy : punto.y - spazio - altezza + oy;
    g.ColorePenna(bordo);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePennello(Trasparente);
    g.Rettangolo(x0, y0, x0 + larghezza, y0 + altezza);
    // The first corner is repeated to close the outline, so the search for the nearest corner
    // stops after four.
    const std::vector<suite::PointD> box{{x0, y0}, {x0 + larghezza, y0}, {x0 + larghezza, y0 + altezza},
                                         {x0, y0 + altezza}, {x0, y0}};
    const suite::PointD* vicino = &box[0];
    for (std::size_t i = 1; i < 4; ++i)
        if (std::hypot(box[i].x - punto.x, box[i].y - punto.y) < std::hypot(vicino->x - punto.x, vicino->y - punto.y))
            vicino = &box[i];
    g.Linea(punto.x, punto.y, vicino->x, vicino->y);
    // Measuring left the label's own font selected, so Symbol has to be chosen again before the s
    // is written.
    ImpostaFont(g, f, 4);
    g.NomeFont("Symbol");
    g.ColoreFont(colore);
    g.ScriviTesto("s", x0 + spazio / 2, y0 + altezza);
    ImpostaFont(g, f);
    g.ColoreFont(colore);
    g.ScriviTesto(resto, x0 + spazio / 2 + ms.x, y0 + altezza);
    return box;
}

// Paints the side faces of one section. The flags count from 1 like the edges; an edge beyond
// their end is treated as hidden.
void DisegnaFacceLaterali3D(suite::GrafA& g, int n, const double* x, const double* y, const std::vector<bool>& lati,
                            double dx, double dy, suite::Colore pennello) {
    g.ColorePenna(0);
    g.StilePenna(suite::PenStyle::Solid);
    g.ColorePennello(pennello);
    for (int k : FacceVisibili3D(n, x, y, dx, dy))
        if (static_cast<std::size_t>(k) < lati.size() && lati[static_cast<std::size_t>(k)]) Faccia(g, n, x, y, k, dx, dy);
}

// Builds a new painter for each call. The state is filled along the way: stress frames that are
// not drawn stay as the caller passed them.
void DisegnaVistaSezione(suite::GrafA& g, const DatiVerifica& v, const PreferenzeDORVAN& p,
                         const AmbienteVista& a, bool risultati, DisegnoSezione& stato) {
    Disegnatore(g, v, p, a, risultati, stato).Disegna();
}

}  // namespace dorvan
