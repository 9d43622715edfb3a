/*
 * Finds which drawn element lies under a point or inside a window, and keeps the list of selected
 * ones. An element is named by a pair, tipo for its kind and indice for its position counted from
 * 1, and PosizioneElemento and ContornoDi turn that pair back into a point or a label outline. The
 * point searches keep the nearest candidate, while the window searches toggle each hit through
 * CommutaSelezioneInput. Dimension lines have no stored position: GeometriaQuota works out their
 * ends from the two elements they refer to whenever they are needed. The rest fills the edit
 * buffer and does the plane geometry for offsets and rotation.
 */
#include "dorvan/output/SelezioneDORVAN.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "foundation/Geometria.h"

namespace dorvan {

namespace {

// Modes in which CercaElemento offers section vertices. Modes 1, 10, 18 and 41 appear here but not
// in CercaBarre; in the modes common to both lists, vertices and bars compete and the nearest
// wins.
bool CercaVertici(int m) {
    return Tra(m, {1, 2, 5, 10, 14, 18, 20, 21, 22, 31, 34, 41, 45, 52, 53, 54, 55, 56, 57, 58, 71, 72, 310, 340,
                   452, 531, 541, 551, 561, 571, 582, 710, 720});
}

// Modes in which bars are offered. Only 4 and 42 are missing from CercaVertici, and CercaElemento
// narrows each of them to one of the two bar tables.
bool CercaBarre(int m) {
    return Tra(m, {2, 4, 5, 14, 20, 21, 22, 31, 34, 42, 45, 52, 53, 54, 55, 56, 57, 58, 71, 72, 310, 340, 452, 531,
                   541, 551, 561, 571, 582, 710, 720});
}

}  // namespace

// Returns null for an unknown kind or an index outside its table, so callers test the pointer
// before using it. The result points into d and lives no longer than the drawing.
const ContornoEtichetta* ContornoDi(const DisegnoSezione& d, int tipo, int indice) {
    const auto i = static_cast<std::size_t>(indice);
    switch (tipo) {
    case 5: case 14:
        return indice >= 1 && indice <= 8 ? &d.Tensioni[i] : nullptr;
    case 9:
        return indice >= 1 && indice <= 20 ? &d.Varie[i] : nullptr;
    case 10:
        return indice >= 1 && indice <= MaxArmature ? &d.ArmatureA[i] : nullptr;
    case 13:
        return indice >= 1 && indice <= MaxArmature ? &d.ArmatureB[i] : nullptr;
    // The centroid boxes use slot 0 of the two bar label tables, which the bar labels leave free
    // by starting at 1. PerOgniEtichetta passes g and g + 3, so with g = 1 the indices 1 and 4
    // lead to ArmatureA[0] and ArmatureB[0].
    case 15:
        return indice >= 3 ? &d.ArmatureB[0] : &d.ArmatureA[0];
    case 11:
        return indice >= 1 && indice < static_cast<int>(d.ContorniEtichetteSLU.size()) ? &d.ContorniEtichetteSLU[i]
                                                                                     : nullptr;
    default:
        return nullptr;
    }
}

// Computes the two ends of a dimension line. An element that cannot be resolved counts as the
// origin, because CoordinateElemento falls back to (0, 0).
void GeometriaQuota(const DatiVerifica& v, const BufferEdit& b, int k1, int tipo1, int k2, int tipo2, int modo,
                    double offset, PuntoEdit& e1, PuntoEdit& e2, const DisegnoSezione* d) {
    const PuntoEdit p1 = CoordinateElemento(v, b, tipo1, k1, d);
    PuntoEdit p2 = CoordinateElemento(v, b, tipo2, k2, d);
    // Mode 0 measures horizontally and mode 1 vertically, by moving the second point level with
    // the first; any other mode keeps the true direction between the two.
    if (modo == 0) p2.y = p1.y;
    else if (modo == 1) p2.x = p1.x;
    // A quarter turn from the measured direction gives the normal. Both ends move by the same
    // vector along it, so the drawn line stays parallel to the measured one, at the signed
    // distance that OffsetQuota computes.
    const double a = suite::AngoloSegmento(p1.x, p1.y, p2.x, p2.y) + M_PI / 2;
    const double ox = offset * std::cos(a), oy = offset * std::sin(a);
    e1 = {p1.x + ox, p1.y + oy};
    e2 = {p2.x + ox, p2.y + oy};
}

namespace {

/// Whether the drawn segment e1-e2 passes through the square of half side t
/// about (x, y): the line meets the sides, each meeting point classed against
/// the segment's ends along that side; the first two decide.
bool QuotaNelQuadrato(const PuntoEdit& e1, const PuntoEdit& e2, double x, double y, double t) {
    int classi[2] = {0, 0};
    int n = 0;
    // Places a meeting point c along the segment's range: 0 before both ends, 2 beyond both, 1
    // between them or level with one.
    auto classe = [](double c, double a, double b) {
        if (c < a && c < b) return 0;
        if (c > a && c > b) return 2;
        return 1;
    };
    // Horizontal sides.
    for (double ys : {y - t, y + t}) {
        // A horizontal line never crosses these sides at a single point, and the test also avoids
        // a division by zero. Stopping at two hits keeps n within classi.
        if (n == 2 || e1.y == e2.y) break;
        const double xs = e1.x + (ys - e1.y) * (e2.x - e1.x) / (e2.y - e1.y);
        if (std::abs(xs - x) > t) continue;
        classi[n++] = classe(ys, e1.y, e2.y);
    }
    // Vertical sides.
    for (double xs : {x - t, x + t}) {
        if (n == 2 || e1.x == e2.x) break;
        const double ys = e1.y + (xs - e1.x) * (e2.y - e1.y) / (e2.x - e1.x);
        if (std::abs(ys - y) > t) continue;
        classi[n++] = classe(xs, e1.x, e2.x);
    }
    // Around (0, 0) with t = 1, the segment from (-5, 0) to (5, 0) gives 1 and 1 and passes. A
    // short one from (-0.5, 0) to (0.5, 0), wholly inside, gives 0 and 2 and passes too. One from
    // (5, 0) to (8, 0) gives 0 and 0 and is refused, since only its extension reaches the square.
    return n == 2 && (classi[0] != classi[1] || classi[0] == 1);
}

// Fewer than three points enclose no area. With slot 0 unused, the local arrays hold at most 18
// points, so c.N must not exceed that.
bool DentroContorno(const ContornoEtichetta& c, double x, double y) {
    if (c.N < 3) return false;
    // The geometry helpers count from 1.
    std::array<double, 19> xs{}, ys{};
    std::copy(c.X.begin(), c.X.begin() + c.N, xs.begin() + 1);
    std::copy(c.Y.begin(), c.Y.begin() + c.N, ys.begin() + 1);
    return suite::PuntoInPoligono(c.N, xs, ys, x, y);
}

// Callers check that c.N is positive first. The flag uno carries their shift state to the helper
// as 1 or 0.
bool ContornoInRettangolo(const ContornoEtichetta& c, double x1, double y1, double x2, double y2, bool uno) {
    std::array<double, 19> xs{}, ys{};
    std::copy(c.X.begin(), c.X.begin() + c.N, xs.begin() + 1);
    std::copy(c.Y.begin(), c.Y.begin() + c.N, ys.begin() + 1);
    return suite::PuntiInRettangolo(c.N, xs, ys, x1, y1, x2, y2, uno ? 1 : 0);
}

/// The labels of the input drawing in their search order: bars A and B,
/// the stress slots of the sections shown, the centroid boxes.
template <class F>
void PerOgniEtichetta(const DatiVerifica& v, F&& f) {
    // The order matters to CercaElemento: each label containing the point overwrites the previous
    // one, so where labels overlap the last visited wins.
    for (int i = 1; i <= v.NArmatureA; ++i) f(10, i);
    for (int i = 1; i <= v.NArmatureB; ++i) f(13, i);
    if (v.NVerticiSez1 > 0)
        for (int i : {1, 2}) f(14, i);
    if (v.AbilitaSezione2 && v.NVerticiSez2 > 0)
        for (int i : {5, 6}) f(14, i);
    if (v.OpzioniVista.BaricentroSezione && (v.NVerticiSez1 > 0 || v.NVerticiSez2 > 0)) {
        const int g = v.OpzioniVista.GettiAttivi;
        f(15, g);
        if (v.NArmatureA + v.NArmatureB > 0) f(15, g + 3);
    }
}

}  // namespace

// Leaves p untouched and returns false when the pair does not resolve. The buffer is needed only
// for kind 7 and the drawing only for kind 8, so either may be null for the other kinds.
bool PosizioneElemento(const DatiVerifica& v, const BufferEdit* b, int tipo, int indice, const DisegnoSezione* d,
                       PuntoEdit& p) {
    const auto i = static_cast<std::size_t>(indice);
    // The counts are read from the file: never beyond the tables.
    switch (tipo) {
    case 8:
        if (!d) return false;
        p = d->BaricentroSezione;
        return true;
    case 1:
        if (indice < 1 || indice > std::min(v.NVerticiSez1, MaxVertici)) return false;
        p = {v.XVerticiSez1[i], v.YVerticiSez1[i]};
        return true;
    case 6:
        if (indice < 1 || indice > std::min(v.NVerticiSez2, MaxVertici)) return false;
        p = {v.XVerticiSez2[i], v.YVerticiSez2[i]};
        return true;
    case 2:
        if (indice < 1 || indice > std::min(v.NArmatureA, MaxArmature)) return false;
        p = {v.ArmatureA[indice].X, v.ArmatureA[indice].Y};
        return true;
    case 4:
        if (indice < 1 || indice > std::min(v.NArmatureB, MaxArmature)) return false;
        p = {v.ArmatureB[indice].X, v.ArmatureB[indice].Y};
        return true;
    // With 400 points held, the limit stays at 400 and the moving end has no index of its own.
    case 7:
        // The moving end (count + 1) is a point of the polygon too.
        if (!b || indice < 1 || indice > std::min(b->NPunti + 1, 400)) return false;
        p = {b->XPunti[i], b->YPunti[i]};
        return true;
    default:
        return false;
    }
}

// The origin stands for failure here and cannot be told from a real element at (0, 0); call
// PosizioneElemento where the difference matters.
PuntoEdit CoordinateElemento(const DatiVerifica& v, const BufferEdit& b, int tipo, int indice,
                             const DisegnoSezione* d) {
    PuntoEdit p{0, 0};
    return PosizioneElemento(v, &b, tipo, indice, d, p) ? p : PuntoEdit{0, 0};
}

// The mode m decides which kinds are searched. When nothing is found tipo is 0 and indice keeps
// its old value, so test tipo first.
void CercaElemento(const DatiVerifica& v, const BufferEdit& b, int m, double tolleranza, double x, double y,
                   int& tipo, int& indice, const DisegnoSezione* d) {
    const double t = tolleranza / 2;
    double migliore = 1e30;
    tipo = 0;
    auto prova = [&](double cx, double cy, int k, int i) {
        // The catch area is a square with side tolleranza, not a circle: with tolleranza 10, an
        // element 4 away on both axes is accepted at distance 5.66.
        if (!(std::abs(x - cx) < t && std::abs(y - cy) < t)) return;
        const double d = std::hypot(x - cx, y - cy);
        // The strict comparison gives ties to the first one tried, so a vertex beats a bar at the
        // same spot.
        if (d < migliore) {
            migliore = d;
            tipo = k;
            indice = i;
        }
    };
    const int getti = v.OpzioniVista.GettiAttivi;
    if (CercaVertici(m)) {
        // Mode 41 leaves only section 2 vertices and mode 1 only those of section 1. GettiAttivi
        // does the same for the view: 2 drops section 1, 1 drops section 2.
        if (m != 41 && getti != 2)
            for (int i = 1; i <= v.NVerticiSez1; ++i)
                prova(v.XVerticiSez1[static_cast<std::size_t>(i)], v.YVerticiSez1[static_cast<std::size_t>(i)], 1, i);
        if (m != 1 && getti != 1)
            for (int i = 1; i <= v.NVerticiSez2; ++i)
                prova(v.XVerticiSez2[static_cast<std::size_t>(i)], v.YVerticiSez2[static_cast<std::size_t>(i)], 6, i);
    }
    // Unlike PosizioneElemento, this stops at NPunti, so the moving end is never returned as a
    // hit.
    if (m == 10 || m == 18)
        for (int i = 1; i <= std::min(b.NPunti, 400); ++i)
            prova(b.XPunti[static_cast<std::size_t>(i)], b.YPunti[static_cast<std::size_t>(i)], 7, i);
    if (CercaBarre(m)) {
        if (m != 42)
            for (int i = 1; i <= v.NArmatureA; ++i) prova(v.ArmatureA[i].X, v.ArmatureA[i].Y, 2, i);
        if (v.AbilitaArmatureB && m != 4)
            for (int i = 1; i <= v.NArmatureB; ++i) prova(v.ArmatureB[i].X, v.ArmatureB[i].Y, 4, i);
    }
    if (m == 7 || m == 15)
        for (int i = 1; i <= std::min(v.NQuotature, MaxQuotature); ++i) {
            const Quotatura& q = v.Quotature[static_cast<std::size_t>(i)];
            PuntoEdit e1, e2;
            GeometriaQuota(v, b, q.Elemento1, q.Tipo1, q.Elemento2, q.Tipo2, q.Direzione, q.Offset, e1, e2, d);
            // The distance below is to the unbounded line, so this test must come first to discard
            // segments whose extension alone passes near the point.
            if (!QuotaNelQuadrato(e1, e2, x, y, t)) continue;
            const double dist = std::abs(suite::DistanzaPuntoRetta(x, y, e1.x, e1.y, e2.x, e2.y));
            if (dist < migliore) {
                migliore = dist;
                tipo = 3;
                indice = i;
            }
        }
    // The index given here is the active view option, not a table position; PosizioneElemento
    // ignores it for kind 8.
    if (d && Tra(m, {11, 13, 14, 16, 111, 112}))
        prova(d->BaricentroSezione.x, d->BaricentroSezione.y, 8, getti);
    if (d && m == 17)
        PerOgniEtichetta(v, [&](int k, int i) {
            const ContornoEtichetta* c = ContornoDi(*d, k, i);
            if (c && DentroContorno(*c, x, y)) {
                tipo = k;
                indice = i;
            }
        });
}

namespace {

/// The labels of the results window in their search order.
template <class F>
void PerOgniEtichettaRisultati(const DisegnoSezione& d, int grafico, F&& f) {
    if (grafico == 1) {
        // Slot 0 is not visited: five entries give labels 1 to 4, and an empty table gives n = -1,
        // so the loop does not run.
        const int n = std::min(static_cast<int>(d.ContorniEtichetteSLU.size()) - 1, MaxContorniSLU);
        for (int i = 1; i <= n; ++i) f(11, i);
    } else if (grafico == 2) {
        for (int i = 1; i <= 8; ++i) f(5, i);
        for (int i = 1; i <= 20; ++i) f(9, i);
    }
}

}  // namespace

// Mode 70 looks for a results label containing the point, the last match winning; mode 15 looks
// for the nearest vertex, bar or neutral axis point. Other modes report tipo 0 and leave indice
// alone.
void CercaEtichetta(const DatiVerifica& v, const DisegnoSezione& d, int modo, int grafico, double tolleranza,
                    double x, double y, const std::vector<PuntoEdit>& asseNeutro1,
                    const std::vector<PuntoEdit>& asseNeutro2, int& tipo, int& indice) {
    tipo = 0;
    if (modo == 70) {
        PerOgniEtichettaRisultati(d, grafico, [&](int k, int i) {
            const ContornoEtichetta* c = ContornoDi(d, k, i);
            if (c && DentroContorno(*c, x, y)) {
                tipo = k;
                indice = i;
            }
        });
        return;
    }
    if (modo != 15) return;
    const double t = tolleranza / 2;
    double migliore = 1e30;
    auto prova = [&](double cx, double cy, int k, int i) {
        if (!(std::abs(x - cx) < t && std::abs(y - cy) < t)) return;
        const double dist = std::hypot(x - cx, y - cy);
        if (dist < migliore) {
            migliore = dist;
            tipo = k;
            indice = i;
        }
    };
    const int getti = v.OpzioniVista.GettiAttivi;
    if (getti != 2)
        for (int i = 1; i <= v.NVerticiSez1; ++i)
            prova(v.XVerticiSez1[static_cast<std::size_t>(i)], v.YVerticiSez1[static_cast<std::size_t>(i)], 1, i);
    if (getti != 1)
        for (int i = 1; i <= v.NVerticiSez2; ++i)
            prova(v.XVerticiSez2[static_cast<std::size_t>(i)], v.YVerticiSez2[static_cast<std::size_t>(i)], 6, i);
    for (int i = 1; i <= v.NArmatureA; ++i) prova(v.ArmatureA[i].X, v.ArmatureA[i].Y, 2, i);
    if (v.AbilitaArmatureB)
        for (int i = 1; i <= v.NArmatureB; ++i) prova(v.ArmatureB[i].X, v.ArmatureB[i].Y, 4, i);
    // Both neutral axis lists share one numbering: with three points in the first, the second
    // starts at 4. PosizioneElemento does not resolve kind 12, so the point has to be read from
    // these vectors.
    int k = 0;
    for (const PuntoEdit& p : asseNeutro1) prova(p.x, p.y, 12, ++k);
    for (const PuntoEdit& p : asseNeutro2) prova(p.x, p.y, 12, ++k);
}

// Works only in mode 71. The returned list holds every label caught by the window, including those
// the toggle has just removed from s.
Selezione SelezionaEtichetteFinestra(const DisegnoSezione& d, Selezione& s, int modo, int grafico, double x1,
                                     double y1, double x2, double y2, bool shift) {
    Selezione presi;
    if (modo != 71) return presi;
    PerOgniEtichettaRisultati(d, grafico, [&](int k, int i) {
        const ContornoEtichetta* c = ContornoDi(d, k, i);
        if (c && c->N > 0 && ContornoInRettangolo(*c, x1, y1, x2, y2, shift)) {
            CommutaSelezioneInput(s, k, i);
            presi.push_back({i, k});
        }
    });
    return presi;
}

// Adds the element if absent and removes it if present. The result is the new size after adding,
// which is also the element's position counted from 1; 0 means either removed or refused because
// the list is full. Note that the stored pair has indice first, the reverse of the parameters.
int CommutaSelezioneInput(Selezione& s, int tipo, int indice) {
    const auto trovato = std::find(s.begin(), s.end(), ElementoSelezione{indice, tipo});
    if (trovato != s.end()) {
        s.erase(trovato);
        return 0;
    }
    if (static_cast<int>(s.size()) >= MaxSelezione) return 0;
    s.push_back({indice, tipo});
    return static_cast<int>(s.size());
}

Selezione SelezionaFinestra(const DatiVerifica& v, Selezione& s, int m, double x1, double y1, double x2, double y2,
                            bool shift, const DisegnoSezione* d) {
    // The window may be dragged in any direction, so its corners are sorted first. The comparisons
    // are strict, and an element exactly on the border is not taken.
    const double xMin = std::min(x1, x2), xMax = std::max(x1, x2);
    const double yMin = std::min(y1, y2), yMax = std::max(y1, y2);
    Selezione presi;
    auto prova = [&](double x, double y, int k, int i) {
        if (xMin < x && x < xMax && yMin < y && y < yMax) {
            CommutaSelezioneInput(s, k, i);
            presi.push_back({i, k});
        }
    };
    if (m == 3)
        for (int i = 1; i <= v.NVerticiSez1; ++i)
            prova(v.XVerticiSez1[static_cast<std::size_t>(i)], v.YVerticiSez1[static_cast<std::size_t>(i)], 1, i);
    else if (m == 43)
        for (int i = 1; i <= v.NVerticiSez2; ++i)
            prova(v.XVerticiSez2[static_cast<std::size_t>(i)], v.YVerticiSez2[static_cast<std::size_t>(i)], 6, i);
    else if (m == 6)
        for (int i = 1; i <= v.NArmatureA; ++i) prova(v.ArmatureA[i].X, v.ArmatureA[i].Y, 2, i);
    else if (m == 44)
        for (int i = 1; i <= v.NArmatureB; ++i) prova(v.ArmatureB[i].X, v.ArmatureB[i].Y, 4, i);
    auto prendi = [&](int k, int i) {
        CommutaSelezioneInput(s, k, i);
        presi.push_back({i, k});
    };
    if (m == 9) {
        // GeometriaQuota requires a buffer, but only elements of kind 7 read it, so one default
        // buffer serves every call.
        static const BufferEdit nessuno;
        for (int i = 1; i <= std::min(v.NQuotature, MaxQuotature); ++i) {
            const Quotatura& q = v.Quotature[static_cast<std::size_t>(i)];
            PuntoEdit e1, e2;
            GeometriaQuota(v, nessuno, q.Elemento1, q.Tipo1, q.Elemento2, q.Tipo2, q.Direzione, q.Offset, e1, e2, d);
            auto dentro = [&](const PuntoEdit& p) { return xMin < p.x && p.x < xMax && yMin < p.y && p.y < yMax; };
            // With shift, touching the window is enough; without it both ends must lie strictly
            // inside, which puts the whole line inside because a rectangle is convex.
            if (shift ? suite::SegmentoInRettangolo(e1.x, e1.y, e2.x, e2.y, xMin, yMin, xMax, yMax)
                      : dentro(e1) && dentro(e2))
                prendi(3, i);
        }
    } else if (m == 19 && d) {
        PerOgniEtichetta(v, [&](int k, int i) {
            const ContornoEtichetta* c = ContornoDi(*d, k, i);
            if (c && c->N > 0 && ContornoInRettangolo(*c, xMin, yMin, xMax, yMax, shift)) prendi(k, i);
        });
    }
    return presi;
}

// Moves (x, y) onto the nearest vertex or buffer point. If the nearest hit is a bar, the
// coordinates stay as they are, even with a vertex also within tolerance.
void AgganciaElemento(const DatiVerifica& v, const BufferEdit& b, int m, double tolleranza, bool soloCtrl, double& x,
                      double& y) {
    if (soloCtrl) return;
    int tipo = 0, indice = 0;
    CercaElemento(v, b, m, tolleranza, x, y, tipo, indice);
    if (tipo == 1 || tipo == 6 || tipo == 7) {
        const PuntoEdit p = CoordinateElemento(v, b, tipo, indice);
        x = p.x;
        y = p.y;
    }
}

// Replaces the buffer's contents with the chosen tables, one after another: with four vertices in
// section 1, those of section 2 start at 5. Beyond 400 points or 2000 bars the rest is dropped
// without notice. Old coordinates past NPunti are not cleared, so the count must be respected.
void CaricaPuntiEdit(const DatiVerifica& v, BufferEdit& b, bool vertici1, bool vertici2, bool armatureA,
                     bool armatureB) {
    b.NPunti = 0;
    b.NBarre = 0;
    b.Barre.assign(2001, {});  // 1..2000, as every user of the buffer reads it
    auto punti = [&b](int n, const auto& xs, const auto& ys) {
        for (int i = 1; i <= n && b.NPunti < 400; ++i) {
            ++b.NPunti;
            b.XPunti[static_cast<std::size_t>(b.NPunti)] = xs[static_cast<std::size_t>(i)];
            b.YPunti[static_cast<std::size_t>(b.NPunti)] = ys[static_cast<std::size_t>(i)];
        }
    };
    auto barre = [&b](int n, const Tabella<Armatura, MaxArmature>& t) {
        for (int i = 1; i <= n && b.NBarre < 2000; ++i) {
            const Armatura& a = t[i];
            ++b.NBarre;
            b.Barre[static_cast<std::size_t>(b.NBarre)] = {a.X, a.Y, a.Area, a.Diametro, static_cast<double>(a.Numero)};
        }
    };
    if (vertici1) punti(v.NVerticiSez1, v.XVerticiSez1, v.YVerticiSez1);
    if (vertici2) punti(v.NVerticiSez2, v.XVerticiSez2, v.YVerticiSez2);
    if (armatureA) barre(v.NArmatureA, v.ArmatureA);
    if (armatureB) barre(v.NArmatureB, v.ArmatureB);
}

// Signed distance of (xq, yq) from the measured line, as the cross product divided by the length.
// With tipo 0, ends (0, 0) and (100, 40) and the point (30, 25), y2 becomes 0 and the result is
// 100 * 25 / 100 = 25; swapping the ends' x values gives -25.
double OffsetQuota(int tipo, double x1, double y1, double x2, double y2, double xq, double yq) {
    if (tipo == 0) y2 = y1;
    else if (tipo == 1) x2 = x1;
    const double l = std::hypot(x2 - x1, y2 - y1);
    // The ends may coincide once flattened, for example two points on one vertical with tipo 0;
    // there is then no direction to measure from.
    if (l == 0) return 0;
    return ((x2 - x1) * (yq - y1) - (y2 - y1) * (xq - x1)) / l;
}

// Takes the cosine c and sine s ready-made, so many points can share them; they must belong to the
// same angle or the figure is also scaled. With c = 0 and s = 1, (3, 1) about (1, 1) goes to (1,
// 3).
PuntoEdit RuotaAttornoPuntoMouse(double x, double y, double cx, double cy, double c, double s) {
    return {cx + (x - cx) * c - (y - cy) * s, cy + (y - cy) * c + (x - cx) * s};
}

}  // namespace dorvan
