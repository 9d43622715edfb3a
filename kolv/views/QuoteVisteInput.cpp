/*
 * Turns the stored reference of a dimension point, a kind and up to three indices, into
 * coordinates. CoordinatePuntoQuota picks the project table by kind and gives `a`, `b` and `c`
 * their meaning there, while the helpers read a section vertex, a bar point or a path point. An
 * index that fails a range check yields a default point. The two mode functions are independent of
 * this and only remap codes.
 */
#include "kolv/views/QuoteVisteInput.h"

#include <cstdlib>

namespace kolv {

namespace {

template <class A>
bool Dentro(const A& a, int i) {
    return i >= 0 && i < static_cast<int>(a.size());
}

// Vertex `c` of segment b (start) or -b (end) of a beam or cast part.
template <class Tratti, class Vertici>
Point3 VerticeTratto(const Tratti& tratti, const Vertici& vertici, const Point3& origine, int b, int c) {
    const int s = std::abs(b);
    if (!Dentro(tratti, s) || !Dentro(vertici[s], c)) return {};
    const double x = b >= 1 ? tratti[s].Start : tratti[s].End;
    const PointYZ& v = vertici[s][c];
    return {x + origine.X, v.Y + origine.Y, v.Z + origine.Z};
}

Point3 PuntoBarra(const BarraLongitudinale& barra, int c) {
    // Code 0 is the start, 1 the middle and anything else the end: distances 2 and 10 give 2, 6
    // and 10.
    const double x = c == 0 ? barra.StartDistance
                   : c == 1 ? (barra.StartDistance + barra.EndDistance) / 2
                            : barra.EndDistance;
    return {x, barra.Y, barra.Z};
}

Point3 PuntoTracciato(const TracciatoCavo& t, int c) { return Dentro(t.Points, c) ? t.Points[c] : Point3{}; }

}  // namespace

Point3 CoordinatePuntoQuota(const ProgettoKOLV& p, int tipo, int a, int b, int c, double baseQuote) {
    switch (tipo) {
    case 1:
        if (!Dentro(p.XTrattoPref, a)) return {};
        return VerticeTratto(p.XTrattoPref[a], p.VerticiPref[a], p.OrigineAssiPref[a], b, c);
    case 3: {
        const int livello = std::abs(c);
        if (!Dentro(p.MascheraTrefoliPref, a) || !Dentro(p.MascheraTrefoliPref[a].YLivello, livello)) return {};
        const MascheraTrefoli& m = p.MascheraTrefoliPref[a];
        const int fori = m.NForiLivello[livello];
        // The sign of `c` chooses the beam end and its size the level: 3 is level 3 at the far
        // end, -3 the same level at the start.
        const double x = c < 1 ? p.XInizioPref[a] : p.XInizioPref[a] + p.LunghezzaPref[a];
        // The hole count doubles as an index, so this is the level's last hole; 0 is used when it
        // falls outside the table.
        const double y = Dentro(m.XForo[livello], fori) ? m.XForo[livello][fori] : 0;
        return {x, y, m.YLivello[livello]};
    }
    case 4:
        if (!Dentro(p.BarraLongPref, a) || !Dentro(p.BarraLongPref[a], b)) return {};
        return PuntoBarra(p.BarraLongPref[a][b], c);
    case 5:
        if (!Dentro(p.XTrattoGetto, a)) return {};
        return VerticeTratto(p.XTrattoGetto[a], p.VerticiGetto[a], p.OrigineAssiGetto[a], b, c);
    case 6:
        if (!Dentro(p.BarraLongGetto, b)) return {};
        return PuntoBarra(p.BarraLongGetto[b], c);
    case 7:
        if (!Dentro(p.CavoA, a) || !Dentro(p.CavoA[a], b)) return {};
        return PuntoTracciato(p.CavoA[a][b].Path, c);
    case 8:
        if (!Dentro(p.XAppoggio, a)) return {};
        // Only the abscissa comes from the support; the caller supplies the height.
        return {p.XAppoggio[a], 0, baseQuote};
    case 9:
        if (!Dentro(p.TracciatoCavoB, a)) return {};
        // Here the point number is `b`, and `c` is not used.
        return PuntoTracciato(p.TracciatoCavoB[a], b);
    default:
        return {};
    }
}

int ModoQuotaLongitudinale(int codice) { return codice == 3 ? 1 : codice; }

// Code 3 becomes 1 and code 1 becomes 0 in a single step, so a 3 does not go on to 0.
int ModoQuotaTrasversale(int codice) {
    if (codice == 3) return 1;
    if (codice == 1) return 0;
    return codice;
}

}  // namespace kolv
