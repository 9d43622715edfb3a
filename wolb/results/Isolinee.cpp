/*
 * Turns a result field into polylines of constant value. PreparaIsolinee settles the range and the
 * step, collects nodes and values of the selected elements and passes them to TracciaIsolinee.
 * There SottoGriglia samples each element on a regular grid, and the levels are moved off the
 * sampled values before any cell is cut. The segments of one level are then joined by Catene,
 * which finds neighbours by their end points through IndiceEstremi, and Orienta turns them so that
 * they run head to tail. Everything ends up in the StatoIsolinee of the caller, which also
 * remembers the last settings.
 */
#include "wolb/results/Isolinee.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"

namespace wolb {

namespace {

// Largest distance, on each axis and in coordinate units, at which two segment ends count as the
// same point.
constexpr double Tolleranza = 1e-7;
/// Cells of the end-point hash: larger than the tolerance, so neighbours lie in the 3 x 3 cells around.
constexpr double Cella = 1e-6;

/// Natural coordinates of positions 1..8 of the 8-node order.
constexpr std::array<std::array<double, 2>, 9> Naturali = {
    {{0, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}}};

// Shape function i is 1 at its own position and 0 at the other seven, so the weighted sum in
// SottoGriglia reproduces the nodal values. Odd numbers are corners, even ones mid-sides. For i =
// 2, (0, 1) gives 1 * 2 / 2 = 1 and (-1, 1) gives 0.
double Forma(int i, double xi, double eta) {
    switch (i) {
    case 1: return (1 - xi) * (1 + eta) * (eta - xi - 1) / 4;
    case 2: return (1 - xi * xi) * (1 + eta) / 2;
    case 3: return (1 + xi) * (1 + eta) * (xi + eta - 1) / 4;
    case 4: return (1 + xi) * (1 - eta * eta) / 2;
    case 5: return (1 + xi) * (1 - eta) * (xi - eta - 1) / 4;
    case 6: return (1 - xi * xi) * (1 - eta) / 2;
    case 7: return -(1 - xi) * (1 - eta) * (eta + xi + 1) / 4;
    default: return (1 - xi) * (1 - eta * eta) / 2;
    }
}

/// The sub-grid of one element: (n + 2) x (n + 2) points, row-major from 1.
struct Griglia {
    int m = 0;   ///< n + 2
    std::vector<double> X, Y, V;
    // Row j and column k both start at 1: with m = 5, point (2, 3) is at 5 + 2 = 7.
    std::size_t I(int j, int k) const { return std::size_t((j - 1) * m + (k - 1)); }
};

// Coordinates are interpolated between the four corners only, while values use all eight
// positions. Mid-side nodes therefore shape the field but not the outline, whose sides stay
// straight. A node count other than 6 is read as 8 nodes.
Griglia SottoGriglia(const NodoIsolinee& e, int n) {
    // Positions 1..8; a triangle is a quadrilateral with one side collapsed onto node 1.
    std::array<std::array<double, 3>, 9> pos{};
    if (e.NumNodi == 6) {
        pos[1] = pos[2] = pos[3] = e.Punti[1];
        // Nodes 2..6 take positions 4..8, so the triangle's corners 3 and 5 land on positions 5
        // and 7. The whole first grid row then coincides with node 1.
        for (int i = 2; i <= 6; ++i) pos[std::size_t(i + 2)] = e.Punti[std::size_t(i)];
    } else {
        for (int i = 1; i <= 8; ++i) pos[std::size_t(i)] = e.Punti[std::size_t(i)];
    }
    Griglia g;
    g.m = n + 2;
    const std::size_t punti = std::size_t(g.m) * std::size_t(g.m);
    g.X.resize(punti);
    g.Y.resize(punti);
    g.V.resize(punti);
    const double passi = n + 1;
    for (int j = 1; j <= g.m; ++j) {
        const double t = (j - 1) / passi;
        const double ax = pos[1][0] + t * (pos[7][0] - pos[1][0]), ay = pos[1][1] + t * (pos[7][1] - pos[1][1]);
        const double bx = pos[3][0] + t * (pos[5][0] - pos[3][0]), by = pos[3][1] + t * (pos[5][1] - pos[3][1]);
        for (int k = 1; k <= g.m; ++k) {
            const double s = (k - 1) / passi;
            // Must describe the same point as s and t: k runs from xi = -1 to 1, j from eta = 1
            // down to -1. With n = 3, k = 2 gives s = 0.25 and xi = -0.5.
            const double xi = (k - 1) * 2 / passi - 1, eta = 1 - (j - 1) * 2 / passi;
            double v = 0;
            for (int i = 1; i <= 8; ++i) v += Forma(i, xi, eta) * pos[std::size_t(i)][2];
            const std::size_t q = g.I(j, k);
            g.X[q] = ax + s * (bx - ax);
            g.Y[q] = ay + s * (by - ay);
            g.V[q] = v;
        }
    }
    return g;
}

// strettoY decides only whether a y distance exactly equal to the tolerance still counts; x is
// compared strictly in both cases.
bool Vicini(double x1, double y1, double x2, double y2, bool strettoY) {
    const double dy = std::fabs(y1 - y2);
    return std::fabs(x1 - x2) < Tolleranza && (strettoY ? dy < Tolleranza : dy <= Tolleranza);
}

/// Segment ends by hash cell.
class IndiceEstremi {
public:
    // Each segment is filed twice, once under the cell of each end.
    explicit IndiceEstremi(const std::vector<SegmentoIsolinea>& s) : s_(s) {
        for (std::size_t i = 0; i < s.size(); ++i)
            for (int e = 0; e < 2; ++e) celle_[Chiave(s[i][std::size_t(2 * e)], s[i][std::size_t(2 * e + 1)])].push_back(int(i));
    }
    /// Calls f(t) for every segment t with an end in the cells around (x, y).
    template <class F>
    void Intorno(double x, double y, F&& f) const {
        // Ends within the tolerance are at most one cell apart, because a cell is ten times wider.
        // f may receive segments that are not near, or the same one several times, so callers must
        // test the distance themselves and tolerate repeats.
        const auto cx = static_cast<std::int64_t>(std::floor(x / Cella)), cy = static_cast<std::int64_t>(std::floor(y / Cella));
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                const auto c = celle_.find(Mescola(cx + dx, cy + dy));
                if (c == celle_.end()) continue;
                for (int t : c->second) f(t);
            }
    }

private:
    static std::uint64_t Mescola(std::int64_t a, std::int64_t b) {
        // Two different cells may share a key. That only adds candidates, which the callers'
        // distance test discards. Unsigned arithmetic lets negative cell numbers wrap without
        // overflow.
        return static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(b);
    }
    static std::uint64_t Chiave(double x, double y) {
        return Mescola(static_cast<std::int64_t>(std::floor(x / Cella)), static_cast<std::int64_t>(std::floor(y / Cella)));
    }
    const std::vector<SegmentoIsolinea>& s_;
    std::unordered_map<std::uint64_t, std::vector<int>> celle_;
};

/// Whether an end of t lies near (x, y).
bool Tocca(const SegmentoIsolinea& t, double x, double y, bool strettoY) {
    return Vicini(t[0], t[1], x, y, strettoY) || Vicini(t[2], t[3], x, y, strettoY);
}

/// The chains of one level's segments, in the order they are built.
std::vector<std::vector<int>> Catene(const std::vector<SegmentoIsolinea>& s) {
    const IndiceEstremi indice(s);
    const int n = static_cast<int>(s.size());
    // libero marks a segment with an end that no other segment touches, that is, the extremity of
    // an open line. Chains must start there, because they grow in one direction only: one begun in
    // the middle would split the line in two.
    std::vector<char> libero(std::size_t(n), 0), usato(std::size_t(n), 0);
    for (int i = 0; i < n; ++i)
        for (int e = 0; e < 2 && !libero[std::size_t(i)]; ++e) {
            const double x = s[std::size_t(i)][std::size_t(2 * e)], y = s[std::size_t(i)][std::size_t(2 * e + 1)];
            bool accanto = false;
            indice.Intorno(x, y, [&](int t) {
                if (t != i && Tocca(s[std::size_t(t)], x, y, false)) accanto = true;
            });
            if (!accanto) libero[std::size_t(i)] = 1;
        }
    std::vector<std::vector<int>> catene;
    // Used segments never become free again, so cursore only moves up and ultimo only down, and
    // neither rescans what it has passed. While rimasti is above 0 an unused segment exists, so
    // the downward search needs no lower bound.
    int cursore = 0, ultimo = n - 1;
    for (int rimasti = n; rimasti > 0;) {
        while (cursore < n && (usato[std::size_t(cursore)] || !libero[std::size_t(cursore)])) ++cursore;
        int inizio = cursore;
        if (inizio >= n) {
            // Only closed loops remain: the last segment not yet used.
            while (usato[std::size_t(ultimo)]) --ultimo;
            inizio = ultimo;
        }
        std::vector<int> catena{inizio};
        usato[std::size_t(inizio)] = 1;
        --rimasti;
        for (;;) {
            const SegmentoIsolinea& l = s[std::size_t(catena.back())];
            // n stands for "none found". Taking the lowest index among the unused neighbours makes
            // the result independent of the order in which the hash returns them.
            int prossimo = n;
            for (int e = 0; e < 2; ++e)
                indice.Intorno(l[std::size_t(2 * e)], l[std::size_t(2 * e + 1)], [&](int t) {
                    if (t < prossimo && !usato[std::size_t(t)] &&
                        (Tocca(s[std::size_t(t)], l[0], l[1], true) || Tocca(s[std::size_t(t)], l[2], l[3], true)))
                        prossimo = t;
                });
            if (prossimo == n) break;
            catena.push_back(prossimo);
            usato[std::size_t(prossimo)] = 1;
            --rimasti;
        }
        catene.push_back(std::move(catena));
    }
    return catene;
}

SegmentoIsolinea Rovescia(const SegmentoIsolinea& s) { return {s[2], s[3], s[0], s[1]}; }

/// The chain's segments oriented end to start.
std::vector<SegmentoIsolinea> Orienta(const std::vector<SegmentoIsolinea>& s, const std::vector<int>& catena) {
    std::vector<SegmentoIsolinea> linea;
    for (std::size_t i = 0; i < catena.size(); ++i) {
        SegmentoIsolinea t = s[std::size_t(catena[i])];
        if (i == 0) {
            // The first segment has no predecessor, so the second one decides: if it touches the
            // start of the first, the first is turned to make its end the joint.
            if (catena.size() > 1 && Tocca(s[std::size_t(catena[1])], t[0], t[1], true)) t = Rovescia(t);
        } else if (Vicini(t[2], t[3], linea.back()[2], linea.back()[3], true)) {
            // After a segment ending at (1, 0), the piece (2, 0)-(1, 0) has its end on the joint
            // and becomes (1, 0)-(2, 0).
            t = Rovescia(t);
        }
        linea.push_back(t);
    }
    return linea;
}

}  // namespace

std::vector<double> LivelliIsolinee(double minimo, double massimo, double passo) {
    std::vector<double> livelli;
    // Number of the multiple just below the range. For 0.3 to 1 with step 0.25, basso = 2 - 1 = 1
    // and k = 4 - 1 = 3, giving 0.5, 0.75 and 1. Each level is multiplied out rather than summed,
    // so rounding does not build up. The step must be positive.
    const double basso = std::ceil(minimo / passo) - 1;
    const double k = std::floor(massimo / passo) - basso;
    for (int j = 1; j <= static_cast<int>(k); ++j) livelli.push_back((basso + j) * passo);
    return livelli;
}

double PassoAutomatico(double minimo, double massimo) {
    // A range of 0 to 100 gives m = 12.5, e = 1, q = 1 and a step of 8. An empty range gives q = 0
    // and so a step of 0, which PreparaIsolinee rejects.
    const double m = (massimo - minimo) / 8;
    const double e = m > 0 ? std::floor(std::log10(m)) : 0;
    const double q = std::trunc(m / std::pow(10.0, e));
    return 8 * q * std::pow(10.0, e - 1);
}

// The levels are taken by value because they are shifted here, and the shifted value is the one
// stored in Livello. The old lines are cleared first; an early return keeps those already added in
// this call.
void TracciaIsolinee(StatoIsolinee& stato, const std::vector<NodoIsolinee>& nodi, std::vector<double> livelli, int n,
                     std::string& messaggio) {
    auto& linee = stato.IsolineeCalcolate;
    linee.clear();
    std::vector<Griglia> griglie;
    griglie.reserve(nodi.size());
    for (const NodoIsolinee& e : nodi) griglie.push_back(SottoGriglia(e, n));

    // No level passes exactly through a grid value.
    for (bool cambiato = true; cambiato;) {
        // A shifted level may land on another grid value, so the scan repeats until a full pass
        // changes nothing.
        cambiato = false;
        for (double& l : livelli)
            for (const Griglia& g : griglie)
                for (double v : g.V)
                    if (l == v) {
                        l += 1e-7;
                        cambiato = true;
                    }
    }

    std::vector<SegmentoIsolinea> segmenti;
    for (double livello : livelli) {
        segmenti.clear();
        // Raised when this level reaches MaxSegmentiIsolinea. It ends all the cell loops, but the
        // segments gathered so far are still chained, and the next level starts afresh.
        bool pieno = false;
        for (const Griglia& g : griglie) {
            for (int j = 1; j < g.m && !pieno; ++j)
                for (int k = 1; k < g.m && !pieno; ++k) {
                    // Corners A, B, C, D around the cell. Both triangles use the diagonal AC, so
                    // their pieces meet at the same point on it.
                    const std::array<std::size_t, 4> c = {g.I(j, k), g.I(j, k + 1), g.I(j + 1, k + 1), g.I(j + 1, k)};
                    // Triangle A B C (sides AB, BC, AC), then A C D (AC, CD, DA).
                    const std::array<std::array<std::array<int, 2>, 3>, 2> lati = {
                        {{{{0, 1}, {1, 2}, {0, 2}}}, {{{0, 2}, {2, 3}, {3, 0}}}}};
                    for (const auto& triangolo : lati) {
                        std::array<std::array<double, 2>, 3> p{};
                        int trovati = 0;
                        for (const auto& [a, b] : triangolo) {
                            const std::size_t ia = c[std::size_t(a)], ib = c[std::size_t(b)];
                            const double va = g.V[ia], vb = g.V[ib];
                            if (!((va <= livello && livello <= vb) || (vb <= livello && livello <= va))) continue;
                            // No level equals a grid value, so a side that passes the test has va
                            // different from vb and the division is defined. With va = 2, vb = 6
                            // and level 3, f = 0.25.
                            const double f = (livello - va) / (vb - va);
                            p[std::size_t(trovati++)] = {g.X[ia] + (g.X[ib] - g.X[ia]) * f, g.Y[ia] + (g.Y[ib] - g.Y[ia]) * f};
                        }
                        if (trovati == 0) continue;
                        // A level that enters a triangle must leave it, so one crossing means
                        // inconsistent values. A corner that is not a number, for instance, fails
                        // the test on both its sides and leaves only the opposite one.
                        if (trovati == 1) {
                            messaggio = suite::TestoNumerato("0000Errore interno") + " 102";
                            return;
                        }
                        const auto& q = trovati == 3 && p[0] == p[1] ? p[2] : p[1];
                        if (segmenti.size() >= MaxSegmentiIsolinea) {
                            pieno = true;
                            break;
                        }
                        segmenti.push_back({p[0][0], p[0][1], q[0], q[1]});
                    }
                }
            if (pieno) break;
        }
        for (const std::vector<int>& catena : Catene(segmenti)) {
            if (static_cast<int>(linee.size()) >= MaxIsolinee) {
                suite::Bip();
                suite::MostraErrore(suite::TestoNumerato("0000Raggiunto limite numero isolinee"));
                return;
            }
            linee.push_back({livello, Orienta(segmenti, catena)});
        }
        // When the limit is reached exactly with the last chain of a level, the work stops without
        // the message; that appears only if the same level has another chain to add.
        if (static_cast<int>(linee.size()) >= MaxIsolinee) return;
    }
}

double MomentoPrincipaleMaggiore(const Sollecitazioni& m) {
    // Centre and radius of Mohr's circle. Moments 10, 4 and 4 give 7 + sqrt(9 + 16) = 12. The
    // larger one is meant with its sign: -10, -4 and 4 give -7 + 5 = -2.
    const double medio = (m[0] + m[1]) / 2, semidifferenza = (m[0] - m[1]) / 2;
    return medio + std::sqrt(semidifferenza * semidifferenza + m[2] * m[2]);
}

bool PreparaIsolinee(StatoIsolinee& stato, const ProgettoPiastra& p, const RisultatiVOMA& r,
                     const EstremiRisultati& estremi, int vista, int componente, int caso,
                     const std::vector<bool>& selezionati, double minimo, double massimo, double passo, int n,
                     std::string& messaggio) {
    // Only step, max and min are compared. After a change of view, component, load case or
    // selection with the same three values, the caller has to pass a negative step or reset
    // Ricordati to get new lines.
    if (passo >= 0 && stato.Ricordati == std::array<double, 3>{passo, massimo, minimo}) return false;
    if (passo < 0) passo = massimo = minimo = 0;
    // Stores the settings as requested, before the automatic ones are resolved, so a later call
    // with three zeros matches a negative step and returns false.
    stato.Ricordati = std::array<double, 3>{passo, massimo, minimo};

    // The range is automatic only when both bounds are 0; a single 0 is a real bound.
    if (minimo == 0 && massimo == 0 && caso >= 0 && caso <= MaxCondizioni) {
        const TabellaIntervalli* t = nullptr;
        if (vista == 1) t = componente == 0 ? &estremi.IntervalloSpostamenti : &estremi.IntervalloRotazioni;
        // Components 3 and 4 are scaled by the shears, all others, the principal moment included,
        // by the moments.
        if (vista == 2) t = componente == 3 || componente == 4 ? &estremi.IntervalloTagli : &estremi.IntervalloMomenti;
        if (vista == 3) t = &estremi.IntervalloPressioni;
        if (t) {
            minimo = (*t)[std::size_t(caso)].Minimo;
            massimo = (*t)[std::size_t(caso)].Massimo;
        }
    }
    if (passo == 0) passo = PassoAutomatico(minimo, massimo);
    // Keeps the multiples' numbers within 32767 on either side of 0, which bounds the count of
    // levels. A refusal here leaves the previous lines and Livelli in place.
    if (passo <= 0 || massimo < minimo || std::fabs(minimo / passo) > 32767 || std::fabs(massimo / passo) > 32767)
        return false;
    const std::vector<double> livelli = LivelliIsolinee(minimo, massimo, passo);
    // The order is max, min, step, unlike Ricordati, which starts with the step.
    stato.Livelli = std::array<double, 3>{massimo, minimo, passo};

    std::vector<NodoIsolinee> nodi;
    const int elementi = std::min<int>(p.NumElementi, static_cast<int>(p.ElemNodi.size()) - 1);
    for (int e = 1; e <= elementi; ++e) {
        // Elements beyond the end of the selection vector count as not selected.
        if (std::size_t(e) >= selezionati.size() || !selezionati[std::size_t(e)]) continue;
        NodoIsolinee voce;
        voce.NumNodi = std::clamp(p.ElemNumNodi[std::size_t(e)], 0, 8);
        for (int k = 1; k <= voce.NumNodi; ++k) {
            const int nodo = p.ElemNodi[std::size_t(e)][std::size_t(k)];
            auto& punto = voce.Punti[std::size_t(k)];
            if (nodo >= 1 && nodo < static_cast<int>(p.NodoX.size()))
                punto = {p.NodoX[std::size_t(nodo)], p.NodoY[std::size_t(nodo)], 0};
            // Displacements and pressures are read by node number, resultants by element and local
            // node k. A view or component without a branch leaves the value at 0.
            if (vista == 1)
                punto[2] = r.Valore(componente == 0 ? r.SpostamentoWz : componente == 1 ? r.RotazioneRx : r.RotazioneRy,
                                    caso, nodo);
            else if (vista == 2 && componente >= 0 && componente < 5)
                punto[2] = r.SforziNodo(caso, e, k)[std::size_t(componente)];
            else if (vista == 2 && componente == 5)
                punto[2] = MomentoPrincipaleMaggiore(r.SforziNodo(caso, e, k));
            else if (vista == 3)
                punto[2] = r.Valore(r.PressioneSuolo, caso, nodo);
        }
        nodi.push_back(voce);
    }
    TracciaIsolinee(stato, nodi, livelli, n, messaggio);
    // True means that a computation was run, even if it stopped early at a limit or left a text in
    // messaggio.
    return true;
}

}  // namespace wolb
