/*
 * Turns the stretches of a tendon path into a bounded list of points and supplies the parabola,
 * slope and abscissa arithmetic for it. For each stretch the generator finds the vertex, steps
 * along at the chosen spacing and closes on the exact end point; repeated abscissae at the joints
 * are removed last.
 */
#include "kolv/geometry/GeneratoreTracciato.h"

#include <algorithm>
#include <cmath>

namespace kolv {

Raccordo RaccordoParabole(double X1, double z1, double X2, double z2, double zv) {
    const double l = (z1 - zv) * X2, r = (zv - z2) * X1, t = z1 - z2;
    // A quarter of the discriminant of t xv² - 2 (l + r) xv + (X2 l + X1 r) = 0. It equals (z1 -
    // zv)(z2 - zv)(X2 - X1)², so it is negative when zv lies strictly between the end heights.
    const double u = (l + r) * (l + r) - t * (X2 * l + X1 * r);
    if (u < 0) return {X1 + (X2 - X1) * (zv - z1) / (z2 - z1), false};
    if (std::fabs(t) > 1e-9 * std::fabs(X2 - X1)) {
        double s = 0;
        // Picks the root between the ends: (0, 4) and (3, 1) with zv = 0 give t = 3, l + r = 12, u
        // = 36 and a vertex at 2, not 6.
        if (std::min(z1, z2) >= zv) s = -1;
        if (std::max(z1, z2) <= zv) s = +1;
        return {(l + r + s * std::sqrt(u)) / t, true};
    }
    return {(X1 + X2) / 2, true};
}

std::optional<Pendenze> PendenzaRaccordo(int tipo, bool esiste, double X1, double z1, double xv, double zv, double X2,
                                         double z2) {
    if (tipo == 1 || (tipo == 0 && !esiste)) {
        const double m = X2 == X1 ? 0 : (z2 - z1) / (X2 - X1);
        return Pendenze{m, m};
    }
    if (tipo != 0) return std::nullopt;
    // With the vertex at the start, the curvature can't come from that point and is taken from the
    // end.
    if (X1 != xv)
        return Pendenze{2 * (z1 - zv) / (X1 - xv), 2 * (z1 - zv) * (X2 - xv) / ((X1 - xv) * (X1 - xv))};
    return Pendenze{0, X2 == xv ? 0 : 2 * (z2 - zv) / (X2 - xv)};
}

double InterpolaLineare(double t, double tA, double tB, double vA, double vB) {
    if (tA == tB) return vA;
    return vA + (t - tA) / (tB - tA) * (vB - vA);
}

bool ControllaNumeroPunti(int n, const std::function<void()>& avviso) {
    if (n <= MaxPuntiTracciato) return true;
    if (avviso) avviso();
    return false;
}

std::pair<double, double> AscisseTratto(const ProgettoKOLV& p, int b, double x1, double x2) {
    if (b < 1 || b > MaxPref) return {x1, x2};
    const auto B = static_cast<std::size_t>(b);
    const int ultimo = std::clamp(p.NTrattiPref[B], 1, MaxTratti);
    // For a beam from 0 to 20, typed values 1 and 2 give 1 and 18.
    return {p.XTrattoPref[B][1].Start + x1, p.XTrattoPref[B][static_cast<std::size_t>(ultimo)].End - x2};
}

DatiTratto LeggiTratto(const TrattoGenerazioneCavo& t) {
    const auto& v = t.Values;
    return {v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], t.Shape};
}

void ScriviTratto(TrattoGenerazioneCavo& t, const DatiTratto& d) {
    // Slot 0 is unused; the order must match LeggiTratto.
    t.Values = {0, d.x1, d.z1, d.y1, d.x2, d.z2, d.y2, d.zv, d.passo};
    t.Shape = d.tipo;
}

double LunghezzaTrave(const ProgettoKOLV& p, int b) {
    const auto [inizio, fine] = AscisseTratto(p, b, 0, 0);
    return fine - inizio;
}

void GeneraVerticiCavo(const std::vector<TrattoTracciato>& tratti, PuntiTracciato& p,
                       const std::function<void()>& avviso) {
    if (tratti.empty()) return;
    bool avvisato = false;
    const std::function<void()> unaVolta = [&] {
        if (!avvisato && avviso) avviso();
        avvisato = true;
    };
    auto X = [&p](int i) -> double& { return p.X[static_cast<std::size_t>(i)]; };
    auto Y = [&p](int i) -> double& { return p.Y[static_cast<std::size_t>(i)]; };
    auto Z = [&p](int i) -> double& { return p.Z[static_cast<std::size_t>(i)]; };
    int n = 0;
    for (const TrattoTracciato& t : tratti) {
        // Once the path is full, no later stretch has room for a point.
        if (!ControllaNumeroPunti(n + 1, unaVolta)) break;
        const double d = t.passo > 0 ? t.passo : t.X2 - t.X1;
        X(++n) = t.X1;
        const Raccordo r = t.tipo == 0 ? RaccordoParabole(t.X1, t.z1, t.X2, t.z2, t.zv) : Raccordo{};
        bool pieno = false;
        // From 0 to 10 with step 4 the points fall at 0, 4, 8 and 12; the last is then pulled back
        // to 10 below.
        while (X(n) < t.X2) {
            if (r.esiste) {
                const double q = X(n) - r.xv;
                Z(n) = t.X1 != r.xv ? t.zv + q * q * (t.z1 - t.zv) / ((t.X1 - r.xv) * (t.X1 - r.xv))
                                    : t.zv + q * q * (t.z2 - t.zv) / ((t.X2 - r.xv) * (t.X2 - r.xv));
                // In a parabola the transverse ordinate follows the height.
                Y(n) = InterpolaLineare(Z(n), t.z1, t.z2, t.y1, t.y2);
            } else {
                Z(n) = InterpolaLineare(X(n), t.X1, t.X2, t.z1, t.z2);
                Y(n) = InterpolaLineare(X(n), t.X1, t.X2, t.y1, t.y2);
            }
            if (!ControllaNumeroPunti(n + 1, unaVolta)) {
                pieno = true;
                break;
            }
            ++n;
            X(n) = X(n - 1) + d;
        }
        X(n) = t.X2, Z(n) = t.z2, Y(n) = t.y2;
        if (pieno) break;
    }
    for (int i = 1; i < n; ++i) {
        if (X(i) != X(i + 1)) continue;
        // Shifting left overwrites the earlier point of the pair: 0, 4, 8, 10, 10, 20 becomes 0,
        // 4, 8, 10, 20.
        for (int k = i; k < n; ++k) X(k) = X(k + 1), Y(k) = Y(k + 1), Z(k) = Z(k + 1);
        --n;
    }
    p.N = n;
}

}  // namespace kolv
