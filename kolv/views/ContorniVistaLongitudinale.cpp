/*
 * Cuts section rings with a vertical plane and keeps each result as closed pieces ready for
 * drawing. PoligoniGlobali passes the beams and then the cast parts to TagliaTutti, which cuts
 * each segment in the element's own axes and shifts the result to global ones. The cut itself
 * inserts the crossings, drops what lies beyond them, pairs them by height and walks the rest into
 * pieces. The caller's function then picks the edges to show. Points are counted from 1
 * throughout, and entry 0 is only a filler.
 */
#include "kolv/views/ContorniVistaLongitudinale.h"

#include "foundation/Geometria.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "kolv/geometry/SezioneCorrente.h"

#include <algorithm>

namespace kolv {

namespace {

// Shows the message and returns without throwing, so the caller has to leave its loop itself and
// goes on with the points gathered so far.
void ErroreInterno(const char* codice) {
    suite::Bip();
    suite::Messaggi().Messaggio(suite::IconaMessaggio::Errore,
                                "KOLV - " + suite::TestoNumerato("0993Errore interno") + codice,
                                suite::PulsanteOK, suite::PulsanteOK);
}

// Equality is exact. That works for the closing and hidden-edge tests because output points are
// copies of the same ring points.
struct Punto {
    double y, z;
    bool operator==(const Punto&) const = default;
};

}  // namespace

// Example: the clockwise square (0,0), (0,10), (10,10), (10,0) cut at c = 4 becomes (0,0), (0,10),
// (4,10), (4,0), with cut flag 3 set for the edge down the plane. For n <= 0 only N is reset, so
// readers must go by N and not by the vector sizes.
void TagliaContornoLongitudinale(int n, std::span<const double> yIn, std::span<const double> zIn, double c,
                                 ContornoTagliato& u, const ScrittoreLatiVisibili& scriviLati) {
    u.N = 0;
    if (n <= 0) return;
    // The walk below pairs crossings by height and follows the ring forward,
    // which gives closed pieces for clockwise rings only.
    std::vector<Punto> v(static_cast<std::size_t>(n) + 1);
    // Twice the signed area, positive for a clockwise ring with Y to the right and Z upwards.
    double area = 0;
    for (int i = 1; i <= n; ++i) {
        v[i] = {yIn[i], zIn[i]};
        const int j = i < n ? i + 1 : 1;
        area += yIn[j] * zIn[i] - yIn[i] * zIn[j];
    }
    if (area < 0) std::reverse(v.begin() + 1, v.end());

    // The ring with its crossings of the plane (vertices on it count as beyond).
    std::vector<Punto> a{{0, 0}};
    std::vector<int> incrocio{0};
    bool oltre = v[1].y >= c;
    for (int l = 1; l <= n; ++l) {
        if (static_cast<int>(a.size()) > 2 * n + 2) {
            ErroreInterno(" 9907");
            break;
        }
        a.push_back(v[l]);
        const Punto& w = v[l < n ? l + 1 : 1];
        if ((w.y >= c) != oltre) {
            if (static_cast<int>(a.size()) > 2 * n + 2) {
                ErroreInterno(" 9908");
                break;
            }
            // The two ends lie on different sides of c, so their Y differ and the interpolation
            // never divides by zero.
            a.push_back({c, suite::Interpola(v[l].z, w.z, v[l].y, w.y, c)});
            if (static_cast<int>(incrocio.size()) > n + 1) {
                ErroreInterno(" 9909");
                break;
            }
            incrocio.push_back(static_cast<int>(a.size()) - 1);
            oltre = !oltre;
        }
    }
    int m = static_cast<int>(a.size()) - 1;
    const int p = static_cast<int>(incrocio.size()) - 1;
    if (p % 2 != 0) ErroreInterno(" 9904");

    // Drop the runs beyond the plane.
    for (int r = v[1].y < c ? 1 : 0; r < p; r += 2) {
        const int da = incrocio[r] + 1, a2 = incrocio[r + 1];
        const int tolti = a2 - da;
        if (tolti <= 0) continue;
        a.erase(a.begin() + da, a.begin() + a2);
        m -= tolti;
        // The later crossings moved down with the erased points and must keep pointing at the same
        // vertices.
        for (int k = r + 1; k <= p; ++k) incrocio[k] -= tolti;
    }

    // Pair the crossings from the top down: the upper one of a pair is odd.
    std::vector<int> ordinati(incrocio);
    for (int i = 1; i <= p - 1; ++i)
        for (int j = i + 1; j <= p; ++j)
            if (a[ordinati[i]].z < a[ordinati[j]].z) std::swap(ordinati[i], ordinati[j]);
    const int coppie = (p + 1) / 2;
    std::vector<char> presa(static_cast<std::size_t>(coppie) + 1, 0);
    auto superiore = [&](int k) { return ordinati[2 * k - 1]; };
    // With an odd count the last crossing has no partner and serves as its own lower one.
    auto inferiore = [&](int k) { return 2 * k <= p ? ordinati[2 * k] : ordinati[2 * k - 1]; };

    // Walk the ring into closed pieces.
    std::vector<Punto> out{{0, 0}};
    std::vector<char> taglio{0};
    int t = 1, e = m, f = 1;
    for (;;) {
        out.push_back(a[t]);
        taglio.push_back(0);
        for (int k = 1; k <= coppie; ++k) {
            if (presa[k] || superiore(k) != t) continue;
            const int sopra = t;
            taglio.back() = 1;
            t = inferiore(k);
            out.push_back(a[t]);
            taglio.push_back(0);
            // If the lower crossing comes earlier in the ring, the walk runs forward from it up to
            // the upper one again, which closes the piece; otherwise it runs to the end of the
            // ring.
            e = t < sopra ? sopra : m;
            presa[k] = 1;
            // Back at the first vertex the piece is complete; moving t to the end keeps the walk
            // from repeating points already output.
            if (t == 1) t = m;
            break;
        }
        if (t < e) {
            ++t;
            continue;
        }
        int prossima = 0;
        for (int k = 1; k <= coppie && prossima == 0; ++k)
            if (!presa[k]) prossima = k;
        if (prossima == 0) break;
        // The piece ends on its own first vertex, added after its last one
        // (not written over it) unless the walk already came back there.
        if (!(out.back() == out[f])) {
            out.push_back(out[f]);
            taglio.push_back(0);
        }
        f = static_cast<int>(out.size());
        t = superiore(prossima);
        e = m;
    }
    const int q = static_cast<int>(out.size()) - 1;

    // An edge met twice in opposite directions is hidden.
    std::vector<char> visibile(static_cast<std::size_t>(q) + 1, 1);
    visibile[0] = 0;
    auto dopo = [&](int k) { return k < q ? k + 1 : 1; };
    for (int k = 1; k <= q; ++k)
        for (int l = k + 1; l <= q; ++l)
            if (out[dopo(k)] == out[l] && out[k] == out[dopo(l)]) {
                // The flags are toggled, so an edge with one opposite twin disappears together
                // with it.
                visibile[k] = !visibile[k];
                visibile[l] = !visibile[l];
            }

    u.N = q;
    u.Y.assign(static_cast<std::size_t>(q) + 1, 0.0);
    u.Z.assign(static_cast<std::size_t>(q) + 1, 0.0);
    for (int k = 1; k <= q; ++k) {
        u.Y[k] = out[k].y;
        u.Z[k] = out[k].z;
    }
    u.Taglio = std::move(taglio);
    u.Lati.assign(1, 0);
    if (scriviLati) scriviLati(q, u.Y, u.Z, visibile, 0, 1, u.Lati);
}

namespace {

template <std::size_t NP, std::size_t NT>
void TagliaTutti(int nElementi, const std::array<int, NP>& nVertici, const std::array<int, NP>& nTratti,
                 const std::array<UpTo<UpTo<PointYZ, MaxVertici>, MaxTratti>, NP>& vertici,
                 const std::array<Point3, NP>& origini, double c, std::array<UpTo<ContornoTagliato, MaxTratti>, NT>& uscita,
                 const ScrittoreLatiVisibili& scriviLati) {
    std::vector<double> y, z;
    for (int i = 1; i <= std::min<int>(nElementi, static_cast<int>(NP) - 1); ++i) {
        const int nv = std::clamp(nVertici[i], 0, MaxVertici);
        const Point3& o = origini[i];
        for (int j = 1; j <= std::clamp(nTratti[i], 0, MaxTratti); ++j) {
            y.assign(static_cast<std::size_t>(nv) + 1, 0.0);
            z.assign(static_cast<std::size_t>(nv) + 1, 0.0);
            for (int k = 1; k <= nv; ++k) {
                y[k] = vertici[i][j][k].Y;
                z[k] = vertici[i][j][k].Z;
            }
            ContornoTagliato& u = uscita[i][j];
            // The plane is moved into the element's axes: with c = 5 and an origin at Y = 2 the
            // ring is cut at 3, and adding 2 afterwards puts the cut edge back at 5. The edge list
            // holds indices, so the shift leaves it valid.
            TagliaContornoLongitudinale(nv, y, z, c - o.Y, u, scriviLati);
            for (int k = 1; k <= u.N; ++k) {
                u.Y[k] += o.Y;
                u.Z[k] += o.Z;
            }
        }
    }
}

}  // namespace

void PoligoniGlobali(const ProgettoKOLV& p, double c, ContorniVistaLongitudinale& contorni,
                     const ScrittoreLatiVisibili& scriviLati) {
    TagliaTutti(p.NPref, p.NVerticiPref, p.NTrattiPref, p.VerticiPref, p.OrigineAssiPref, c, contorni.Pref, scriviLati);
    TagliaTutti(p.NGetti, p.NVerticiGetto, p.NTrattiGetto, p.VerticiGetto, p.OrigineAssiGetto, c, contorni.Getto,
                scriviLati);
}

// Works in place, so a second call multiplies again. Cut flags and edge lists need no change
// because they refer to vertices by index.
void ScalaContorni(ContorniVistaLongitudinale& contorni, double l) {
    auto scala = [l](auto& insieme) {
        for (auto& tratti : insieme)
            for (ContornoTagliato& c : tratti) {
                for (double& v : c.Y) v *= l;
                for (double& v : c.Z) v *= l;
            }
    };
    scala(contorni.Pref);
    scala(contorni.Getto);
}

}  // namespace kolv
