// Mesh of the model generator: every internode cell is cut along the item
// outlines that cross it, each face inside the slab becomes a triangle or a
// quadrilateral, corner nodes are shared across cells, and every side gets its
// mid-side node.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "foundation/Geometria.h"
#include "foundation/Testi.h"
#include "wolb/fem/GeneraModelloVOMA.h"

namespace wolb {
namespace {

constexpr double Tol = 1e-4;

struct Segmento {
    double x1, y1, x2, y2;
};

/// Mesh nodes looked up on a grid of cells of the tolerance's size: the lowest
/// numbered node within t in both coordinates, as a scan of all nodes finds.
class IndiceNodi {
public:
    int Trova(double x, double y, const std::vector<TNodoMaglia>& nodi) const {
        int migliore = 0;
        const auto cx = Cella(x), cy = Cella(y);
        for (long long i = cx - 1; i <= cx + 1; ++i)
            for (long long j = cy - 1; j <= cy + 1; ++j) {
                auto it = celle_.find(Chiave(i, j));
                if (it == celle_.end()) continue;
                for (int n : it->second) {
                    const auto& p = nodi[static_cast<std::size_t>(n)];
                    if (std::fabs(p.x - x) < Tol && std::fabs(p.y - y) < Tol && (migliore == 0 || n < migliore))
                        migliore = n;
                }
            }
        return migliore;
    }
    void Aggiungi(int n, double x, double y) { celle_[Chiave(Cella(x), Cella(y))].push_back(n); }

private:
    static long long Cella(double v) { return static_cast<long long>(std::floor(v / Tol)); }
    static std::uint64_t Chiave(long long i, long long j) {
        return (static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ULL) ^ static_cast<std::uint64_t>(j);
    }
    std::unordered_map<std::uint64_t, std::vector<int>> celle_;
};

struct Stato {
    const IngressoGeneratore& in;
    GeneratoreVOMA& g;
    std::vector<Segmento> segmenti;
    std::vector<std::vector<Segmento>> contorni;  ///< outline of each item [1..]
    IndiceNodi indice;
};

double Coseno(double a, double b, double c) { return (a * a + c * c - b * b) / (2 * a * c); }

/// The largest cosine among the interior angles of the polygon.
double CosenoMassimo(const std::vector<PuntoPiano>& f) {
    const std::size_t n = f.size();
    double m = -2;
    for (std::size_t k = 0; k < n; ++k) {
        const PuntoPiano& p = f[(k + n - 1) % n];
        const PuntoPiano& v = f[k];
        const PuntoPiano& q = f[(k + 1) % n];
        m = std::max(m, Coseno(std::hypot(v.x - p.x, v.y - p.y), std::hypot(q.x - p.x, q.y - p.y),
                               std::hypot(q.x - v.x, q.y - v.y)));
    }
    return m;
}

/// The two pieces of face f cut along the diagonal (i, j), 0-based, i < j:
/// f_i..f_j and f_i, f_j, f_j+1, ..., f_i-1.
std::pair<std::vector<PuntoPiano>, std::vector<PuntoPiano>> Taglia(const std::vector<PuntoPiano>& f, std::size_t i,
                                                                   std::size_t j) {
    std::vector<PuntoPiano> a(f.begin() + static_cast<long>(i), f.begin() + static_cast<long>(j) + 1), b;
    b.push_back(f[i]);
    for (std::size_t k = j; k != i; k = (k + 1) % f.size()) b.push_back(f[k]);
    return {a, b};
}

double CostoDiagonale(const std::vector<PuntoPiano>& f, std::size_t i, std::size_t j) {
    const auto [a, b] = Taglia(f, std::min(i, j), std::max(i, j));
    return std::max(CosenoMassimo(a), CosenoMassimo(b));
}

void CreaElemento(Stato& s, const std::vector<PuntoPiano>& f) {
    GeneratoreVOMA& g = s.g;
    const std::size_t nv = f.size();
    PuntoPiano c;
    if (nv == 4) {
        c = {((f[0].x + f[1].x) / 2 + (f[2].x + f[3].x) / 2) / 2, ((f[0].y + f[1].y) / 2 + (f[2].y + f[3].y) / 2) / 2};
    } else {
        c = {((f[1].x + f[2].x) / 2 + f[0].x) / 2, ((f[1].y + f[2].y) / 2 + f[0].y) / 2};
    }
    TElementoMaglia el;
    for (int v = 1; v <= g.NumVoci(); ++v) {
        int incroci = 0;
        for (const Segmento& seg : s.contorni[static_cast<std::size_t>(v)]) {
            double x, y;
            if (suite::IntersezioneSegmenti(c.x, c.y, 1.5 * g.M, c.y, seg.x1, seg.y1, seg.x2, seg.y2, x, y)) ++incroci;
        }
        if (incroci % 2 == 1) {
            if (static_cast<int>(el.Voci.size()) >= MaxVociElemento)
                throw LimiteGeneratore(suite::TestoNumerato("0000Numero voci per elemento eccessivo."));
            el.Voci.push_back(v);
        }
    }
    if (el.Voci.empty() || g.VociGeometria[static_cast<std::size_t>(el.Voci.back())].Tipo == VoceForo) return;
    // A face outside every zone takes its thickness from a rib or wall over
    // it; under a load strip or area only, or under ribs and walls of no
    // height only, it would have no property group, so no stiffness, and an
    // invented thickness would put its weight straight into the supports: it
    // is not made.
    if (std::none_of(el.Voci.begin(), el.Voci.end(), [&](int v) {
            const TVoceGeometria& voce = g.VociGeometria[static_cast<std::size_t>(v)];
            const auto k = static_cast<std::size_t>(voce.Oggetto);
            switch (voce.Tipo) {
                case VoceZona: return true;
                case VoceNervatura: return s.in.Nervature[static_cast<std::size_t>(g.NervaturaSegmento[k] - 1)].Altezza > 0;
                case VoceParete: return !SenzaAltezza(s.in.Pareti[static_cast<std::size_t>(g.SegmentiParete[k].Parete - 1)]);
                default: return false;
            }
        }))
        return;
    el.NumVertici = static_cast<int>(nv);
    for (std::size_t k = 0; k < nv; ++k) {
        int n = s.indice.Trova(f[k].x, f[k].y, g.MagliaNodi);
        if (n == 0) {
            if (static_cast<int>(g.MagliaNodi.size()) - 1 >= MaxNodiMaglia)
                throw LimiteGeneratore(suite::TestoNumerato("0000Numero nodi eccessivo.") + "\r\n" +
                                       suite::TestoNumerato("0000Ridurre il numero di linee internodo"));
            TNodoMaglia nodo;
            nodo.x = f[k].x;
            nodo.y = f[k].y;
            g.MagliaNodi.push_back(nodo);
            n = static_cast<int>(g.MagliaNodi.size()) - 1;
            s.indice.Aggiungi(n, nodo.x, nodo.y);
        }
        el.Vertici[k + 1] = n;
    }
    if (static_cast<int>(g.MagliaElementi.size()) - 1 >= MaxElementiMaglia)
        throw LimiteGeneratore(suite::TestoNumerato("0000Numero elementi eccessivo."));
    g.MagliaElementi.push_back(el);
}

/// A five- or six-vertex face split along its best diagonal.
void DividiPoligono(Stato& s, const std::vector<PuntoPiano>& f) {
    static const std::pair<std::size_t, std::size_t> cinque[] = {{0, 2}, {0, 3}, {1, 3}, {1, 4}, {2, 4}};
    static const std::pair<std::size_t, std::size_t> sei[] = {{0, 3}, {1, 4}, {2, 5}};
    const auto* candidati = f.size() == 5 ? cinque : sei;
    const std::size_t quanti = f.size() == 5 ? 5 : 3;
    double migliore = 100000;
    std::size_t scelta = 0;
    for (std::size_t k = 0; k < quanti; ++k) {
        const double c = CostoDiagonale(f, candidati[k].first, candidati[k].second);
        if (c < migliore) {
            migliore = c;
            scelta = k;
        }
    }
    const auto [a, b] = Taglia(f, candidati[scelta].first, candidati[scelta].second);
    CreaElemento(s, a);
    CreaElemento(s, b);
}

void ChiudiFaccia(Stato& s, std::vector<PuntoPiano> f) {
    std::vector<PuntoPiano> unici;
    for (const PuntoPiano& p : f)
        if (std::none_of(unici.begin(), unici.end(),
                         [&](const PuntoPiano& q) { return std::fabs(q.x - p.x) < Tol && std::fabs(q.y - p.y) < Tol; }))
            unici.push_back(p);
    // A face of seven or more vertices loses quadrilaterals along its cheapest
    // diagonal (i, i + 3) until five or six vertices remain, so that no part of
    // the slab is left without elements.
    while (unici.size() >= 7) {
        const std::size_t n = unici.size();
        double migliore = 100000;
        std::size_t scelta = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double c = CostoDiagonale(unici, i, (i + 3) % n);
            if (c < migliore) {
                migliore = c;
                scelta = i;
            }
        }
        std::vector<PuntoPiano> quad, resto;
        for (std::size_t k = 0; k < 4; ++k) quad.push_back(unici[(scelta + k) % n]);
        for (std::size_t k = 3; k <= n; ++k) resto.push_back(unici[(scelta + k) % n]);
        CreaElemento(s, quad);
        unici = resto;
    }
    if (unici.size() == 3 || unici.size() == 4) CreaElemento(s, unici);
    else if (unici.size() >= 5) DividiPoligono(s, unici);
}

void MagliaCella(Stato& s, double xmin, double xmax, double ymin, double ymax) {
    const double w = xmax - xmin, h = ymax - ymin;
    std::vector<PuntoPiano> p;
    std::vector<int> partner;
    auto aggancia = [](double v, double a, double b) { return std::fabs(v - a) < Tol ? a : std::fabs(v - b) < Tol ? b : v; };
    for (const Segmento& seg : s.segmenti) {
        std::vector<PuntoPiano> q;
        for (double xs : {xmin, xmax})
            if (seg.x1 != seg.x2 && std::min(seg.x1, seg.x2) <= xs && xs <= std::max(seg.x1, seg.x2)) {
                const double y = seg.y1 + (seg.y2 - seg.y1) * (xs - seg.x1) / (seg.x2 - seg.x1);
                if (ymin <= y && y <= ymax) q.push_back({xs, aggancia(y, ymin, ymax)});
            }
        for (double ys : {ymin, ymax})
            if (seg.y1 != seg.y2 && std::min(seg.y1, seg.y2) <= ys && ys <= std::max(seg.y1, seg.y2)) {
                const double x = seg.x1 + (seg.x2 - seg.x1) * (ys - seg.y1) / (seg.y2 - seg.y1);
                if (xmin <= x && x <= xmax) q.push_back({aggancia(x, xmin, xmax), ys});
            }
        std::vector<PuntoPiano> r;
        for (const PuntoPiano& a : q)
            if (std::none_of(r.begin(), r.end(),
                             [&](const PuntoPiano& b) { return std::fabs(a.x - b.x) < Tol && std::fabs(a.y - b.y) < Tol; }))
                r.push_back(a);
        if (r.size() != 2) continue;
        const bool lato =
            (std::fabs(r[0].x - r[1].x) < Tol && (std::fabs(r[0].x - xmin) < Tol || std::fabs(r[0].x - xmax) < Tol)) ||
            (std::fabs(r[0].y - r[1].y) < Tol && (std::fabs(r[0].y - ymin) < Tol || std::fabs(r[0].y - ymax) < Tol));
        if (lato) continue;
        const int a = static_cast<int>(p.size());
        p.push_back(r[0]);
        p.push_back(r[1]);
        partner.push_back(a + 1);
        partner.push_back(a);
    }
    for (PuntoPiano c : {PuntoPiano{xmin, ymin}, PuntoPiano{xmin, ymax}, PuntoPiano{xmax, ymax}, PuntoPiano{xmax, ymin}}) {
        partner.push_back(static_cast<int>(p.size()));
        p.push_back(c);
    }

    // Perimeter order, clockwise from the top-left corner (exact comparisons).
    const int n = static_cast<int>(p.size());
    std::vector<double> par(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto& q = p[static_cast<std::size_t>(i)];
        double v = 0;
        if (q.y == ymin) v = w + h + (xmax - q.x);
        else if (q.y == ymax) v = q.x - xmin;
        else if (q.x == xmin) v = 2 * w + h + (q.y - ymin);
        else if (q.x == xmax) v = w + (ymax - q.y);
        par[static_cast<std::size_t>(i)] = v;
    }
    std::vector<int> ordine(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) ordine[static_cast<std::size_t>(i)] = i;
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](int a, int b) { return par[static_cast<std::size_t>(a)] < par[static_cast<std::size_t>(b)]; });
    std::vector<int> posizione(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) posizione[static_cast<std::size_t>(ordine[static_cast<std::size_t>(i)])] = i;
    std::vector<PuntoPiano> P(static_cast<std::size_t>(n));
    std::vector<int> L(static_cast<std::size_t>(n));
    std::vector<double> T(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int o = ordine[static_cast<std::size_t>(i)];
        P[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(o)];
        T[static_cast<std::size_t>(i)] = par[static_cast<std::size_t>(o)];
        L[static_cast<std::size_t>(i)] = posizione[static_cast<std::size_t>(partner[static_cast<std::size_t>(o)])];
    }
    auto at = [](std::vector<int>& v, int i) -> int& { return v[static_cast<std::size_t>(i)]; };
    auto scambia = [&](int i, int j) {
        const int pi = at(L, i), pj = at(L, j);
        at(L, i) = pj;
        at(L, j) = pi;
        at(L, pj) = i;
        at(L, pi) = j;
    };
    auto stessoPunto = [&](int a, int b) {
        return P[static_cast<std::size_t>(a)].x == P[static_cast<std::size_t>(b)].x &&
               P[static_cast<std::size_t>(a)].y == P[static_cast<std::size_t>(b)].y;
    };
    for (bool cambiato = true; cambiato;) {
        cambiato = false;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                const int a = at(L, i), b = at(L, j);
                if (a == i || b == j || a == j) continue;
                if (stessoPunto(a, b) && T[static_cast<std::size_t>(i)] < T[static_cast<std::size_t>(j)] && a < b) {
                    scambia(i, j);
                    cambiato = true;
                }
            }
    }

    // Corner takeover: a chord ending at a corner continues from the corner.
    for (int i = 0; i < n; ++i) {
        if (at(L, i) != i) continue;
        for (int j = 0; j < i; ++j) {
            const auto& a = P[static_cast<std::size_t>(i)];
            const auto& b = P[static_cast<std::size_t>(j)];
            if (std::fabs(a.x - b.x) >= Tol || std::fabs(a.y - b.y) >= Tol) continue;
            const int k = at(L, j);
            if (k != j) {
                at(L, i) = k;
                at(L, k) = i;
                at(L, j) = j;
            }
            break;
        }
    }
    // Uncrossing: crossing chords become nested ones.
    for (bool cambiato = true; cambiato;) {
        cambiato = false;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (j < at(L, i) && at(L, i) < at(L, j)) {
                    scambia(i, j);
                    cambiato = true;
                }
    }

    // Tracing the faces.
    std::vector<int> pila;
    std::vector<PuntoPiano> faccia;
    int X = 0, fine = n - 1;
    auto aggiungi = [&](int i) {
        if (static_cast<int>(faccia.size()) >= MaxVerticiFaccia)
            throw LimiteGeneratore(suite::TestoNumerato("0000Numero vertici di una faccia eccessivo."));
        faccia.push_back(P[static_cast<std::size_t>(i)]);
    };
    for (long long passi = 0; passi < 16LL * n * n + 64; ++passi) {
        aggiungi(X);
        ++X;
        bool chiudi = false;
        if (X == fine) {
            aggiungi(X);
            chiudi = true;
        } else if (X >= n) {
            break;  // a malformed ring: give the cell up rather than loop
        } else if (at(L, X) != X) {
            if (static_cast<int>(pila.size()) >= MaxCordeSospese)
                throw LimiteGeneratore(suite::TestoNumerato("0000Numero corde di una cella eccessivo."));
            pila.push_back(X);
            aggiungi(X);
            X = at(L, X);
            if (X == fine) {
                aggiungi(X);
                chiudi = true;
            }
        }
        if (!chiudi) continue;
        ChiudiFaccia(s, faccia);
        faccia.clear();
        if (pila.empty()) return;
        X = pila.back();
        pila.pop_back();
        fine = at(L, X);
    }
}

}  // namespace

void GeneraMaglia(const IngressoGeneratore& in, GeneratoreVOMA& g) {
    const int P = static_cast<int>(g.PuntiX.size()) - 1;
    AllineaPunti(P, g.PuntiX, g.PuntiY, in.ParametriCreazione.MinimaSpaziatura);
    g.M = 0;
    for (int i = 1; i <= P; ++i)
        g.M = std::max({g.M, std::fabs(g.PuntiX[static_cast<std::size_t>(i)]), std::fabs(g.PuntiY[static_cast<std::size_t>(i)])});
    CalcolaLineeInternodo(P, g.PuntiX, g.PuntiY, Tol, in.ParametriCreazione.LineeX, in.ParametriCreazione.LineeY,
                          g.LineeY, g.LineeX);
    Stato s{in, g, {}, {}, {}};
    s.contorni.assign(static_cast<std::size_t>(g.NumVoci()) + 1, {});
    for (int v = 1; v <= g.NumVoci(); ++v) {
        const auto& voce = g.VociGeometria[static_cast<std::size_t>(v)];
        if (voce.NumPunti < 2) continue;
        for (int k = voce.PrimoPunto; k <= voce.UltimoPunto; ++k) {
            const int q = k < voce.UltimoPunto ? k + 1 : voce.PrimoPunto;
            const Segmento seg{g.PuntiX[static_cast<std::size_t>(k)], g.PuntiY[static_cast<std::size_t>(k)],
                               g.PuntiX[static_cast<std::size_t>(q)], g.PuntiY[static_cast<std::size_t>(q)]};
            s.segmenti.push_back(seg);
            s.contorni[static_cast<std::size_t>(v)].push_back(seg);
        }
    }
    g.MagliaNodi.assign(1, {});
    g.MagliaElementi.assign(1, {});
    for (std::size_t j = 0; j + 1 < g.LineeY.size(); ++j)
        for (std::size_t k = 0; k + 1 < g.LineeX.size(); ++k)
            MagliaCella(s, g.LineeX[k], g.LineeX[k + 1], g.LineeY[j], g.LineeY[j + 1]);

    // Columns and concentrated loads mark the node at their snapped position.
    for (int v = 1; v <= g.NumVoci(); ++v) {
        const auto& voce = g.VociGeometria[static_cast<std::size_t>(v)];
        if (voce.Tipo != VocePilastro && voce.Tipo != VoceCaricoConcentrato) continue;
        const double x = g.PuntiX[static_cast<std::size_t>(voce.PrimoPunto)], y = g.PuntiY[static_cast<std::size_t>(voce.PrimoPunto)];
        for (std::size_t n = 1; n < g.MagliaNodi.size(); ++n) {
            TNodoMaglia& nodo = g.MagliaNodi[n];
            if (std::fabs(nodo.x - x) >= Tol || std::fabs(nodo.y - y) >= Tol) continue;
            nodo.Voce = v;
            if (voce.Tipo == VocePilastro) nodo.Pilastro = v;
            nodo.Marcatori.push_back(v);
            break;  // one node per point, so that each load is carried once
        }
    }
}

void CompletaElementi(const IngressoGeneratore& in, GeneratoreVOMA& g) {
    g.NodiGen = g.MagliaNodi;
    const std::size_t E = g.MagliaElementi.size() - 1;
    g.ElementiGen.assign(E + 1, {});
    // Sides by their two corners, with the elements (in order) that have them.
    std::unordered_map<std::uint64_t, std::vector<std::pair<std::size_t, int>>> lati;
    auto chiave = [](int a, int b) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::min(a, b))) << 32) |
               static_cast<std::uint32_t>(std::max(a, b));
    };
    for (std::size_t e = 1; e <= E; ++e) {
        const auto& m = g.MagliaElementi[e];
        auto& el = g.ElementiGen[e];
        el.NumVertici = m.NumVertici;
        for (int c = 1; c <= m.NumVertici; ++c) el.Nodi[static_cast<std::size_t>(2 * c - 1)] = m.Vertici[static_cast<std::size_t>(c)];
        el.Nodi[static_cast<std::size_t>(2 * m.NumVertici + 1)] = m.Vertici[1];
        AssegnaGruppoElemento(in, g, e);
        for (int c = 1; c <= m.NumVertici; ++c)
            lati[chiave(el.Nodi[static_cast<std::size_t>(2 * c - 1)], el.Nodi[static_cast<std::size_t>(2 * c + 1)])].push_back({e, c});
    }
    for (std::size_t e = 1; e <= E; ++e) {
        auto& el = g.ElementiGen[e];
        for (int c = 1; c <= el.NumVertici; ++c) {
            if (el.Nodi[static_cast<std::size_t>(2 * c)] != 0) continue;
            const int a = el.Nodi[static_cast<std::size_t>(2 * c - 1)], b = el.Nodi[static_cast<std::size_t>(2 * c + 1)];
            TNodoMaglia medio;
            medio.x = (g.NodiGen[static_cast<std::size_t>(a)].x + g.NodiGen[static_cast<std::size_t>(b)].x) / 2;
            medio.y = (g.NodiGen[static_cast<std::size_t>(a)].y + g.NodiGen[static_cast<std::size_t>(b)].y) / 2;
            g.NodiGen.push_back(medio);
            const int nuovo = static_cast<int>(g.NodiGen.size()) - 1;
            el.Nodi[static_cast<std::size_t>(2 * c)] = nuovo;
            for (const auto& [f, lato] : lati[chiave(a, b)])
                if (f > e) {
                    g.ElementiGen[f].Nodi[static_cast<std::size_t>(2 * lato)] = nuovo;
                    break;
                }
        }
    }

    // Rows of ascending y, and within a row (y within 0.01) ascending x, by the
    // pairwise exchanges whose row tolerance decides the numbering.
    const std::size_t N = g.NodiGen.size() - 1;
    g.OrdineNodi.assign(N + 1, 0);
    for (std::size_t i = 0; i <= N; ++i) g.OrdineNodi[i] = static_cast<int>(i);
    std::vector<double> X(N + 1), Y(N + 1);
    for (std::size_t i = 1; i <= N; ++i) {
        X[i] = g.NodiGen[i].x;
        Y[i] = g.NodiGen[i].y;
    }
    auto scambia = [&](std::size_t i, std::size_t j) {
        std::swap(X[i], X[j]);
        std::swap(Y[i], Y[j]);
        std::swap(g.OrdineNodi[i], g.OrdineNodi[j]);
    };
    for (std::size_t i = 1; i <= N; ++i)
        for (std::size_t j = i + 1; j <= N; ++j)
            if (Y[i] > Y[j]) scambia(i, j);
    for (std::size_t i = 1; i <= N; ++i)
        for (std::size_t j = i + 1; j <= N; ++j)
            if (std::fabs(Y[i] - Y[j]) < 0.01 && X[i] > X[j]) scambia(i, j);
    g.NuovoNumeroNodo.assign(N + 1, 0);
    for (std::size_t i = 1; i <= N; ++i) g.NuovoNumeroNodo[static_cast<std::size_t>(g.OrdineNodi[i])] = static_cast<int>(i);
}

}  // namespace wolb
