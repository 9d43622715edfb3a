// Ultimate bending search: bisection on the neutral axis until the section's
// axial force matches the one asked, the curvature set by the governing pivot.
#include "kolv/engine/DoziZov.h"

#include "foundation/ParabolaRettangolo.h"
#include "foundation/Testi.h"
#include "kolv/engine/RisultatiVerifiche.h"

#include <algorithm>
#include <cmath>

namespace kolv {

namespace {

constexpr double EpsCu = -0.0035;   // concrete crushing
constexpr double EpsSu = 0.01;      // steel strain limit
constexpr double EpsC2 = -0.002;    // end of the parabola
constexpr double Tolleranza = 1e-4;
constexpr int MaxPassi = 50;

// Stress of one steel layer with the sign of its strain: linear up to the yield strain f / E,
// constant beyond it in both directions. With f = 400 and E = 200000 the yield strain is 0.002, so
// 0.001 gives 200 and -0.005 gives -400.
double Plastico(double e, double f, double E) {
    const double ey = f / E;
    if (e < -ey) return -f;
    if (e > ey) return f;
    return E * e;
}

}  // namespace

// A zero on either side gives 0, so in DoziZov an end residual of exactly zero counts as a change
// of sign and lets the bisection start.
int StessoSegno(double a, double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0) ? 1 : 0;
}

// The spans are stored as views and nothing is copied: the caller's arrays must outlive the
// returned section. Entry 0 of each array is never read.
SezioneLimite PreparaSezioneLimite(int n, std::span<const double> h, std::span<const double> bInf,
                                   std::span<const double> bSup, double yRif, int nb, std::span<const double> yb,
                                   std::span<const double> ab, int np, std::span<const double> yp,
                                   std::span<const double> ap, std::span<const double> e0, double fck, double gammaC,
                                   double alphaCC, double fyk, double gammaS, double fpk, double gammaP,
                                   const ContestoRicercaLimite& contesto) {
    SezioneLimite s;
    s.n = n;
    s.h = h;
    s.bInf = bInf;
    s.bSup = bSup;
    s.nb = nb;
    s.yb = yb;
    s.ab = ab;
    s.np = np;
    s.yp = yp;
    s.ap = ap;
    s.e0 = e0;
    s.yRif = yRif;
    s.fcd = alphaCC * fck / gammaC;
    s.fyd = fyk / gammaS;
    s.fpd = fpk / gammaP;
    s.Es = contesto.Es;
    s.Ep = contesto.Ep;

    double area = 0, statico = 0, base = 0;
    for (int i = 1; i <= n; ++i) {
        const double a = (bInf[i] + bSup[i]) / 2 * h[i];
        if (a > 0) {
            // Centroid of the trapezoid above its lower side. With h = 30, bInf = 10 and bSup = 20
            // it is 30 / 3 * 50 / 30 = 16.67. The test on the area keeps out a strip with both
            // widths zero, which would divide by zero here.
            const double c = h[i] / 3 * (2 * bSup[i] + bInf[i]) / (bSup[i] + bInf[i]);
            area += a;
            statico += (base + c) * a;
        }
        // The base rises for strips of no area too, otherwise the ones above would be placed too
        // low.
        base += h[i];
    }
    s.Htot = base;
    s.yG = area != 0 ? statico / area : 0;

    for (int j = 1; j <= nb; ++j)
        if (ab[j] > 0) {
            // The extremes start crossed (-1e30 and 1e30) and move when a layer has area. If they
            // are still crossed at the end, the section has no steel, which DoziZov tests.
            s.ySteelMax = std::max(s.ySteelMax, yb[j] - yRif);
            s.ySteelMin = std::min(s.ySteelMin, yb[j] - yRif);
        }
    for (int j = 1; j <= np; ++j)
        if (ap[j] > 0) {
            s.ySteelMax = std::max(s.ySteelMax, yp[j] - yRif);
            s.ySteelMin = std::min(s.ySteelMin, yp[j] - yRif);
        }
    return s;
}

// Each pivot gives the curvature that brings its fibre exactly to its limit strain; of each sign
// the one nearest zero is reached first and governs. With Htot = 100, steel at 5 and 95 and x =
// 60, the top gives -0.0000875 and the low steel -0.000182, so kneg is the first; the bottom gives
// 0.0000583 and the high steel 0.000286, so kpos is 0.0000583. The initial strain of the
// prestressing layers does not enter these limits.
void CurvatureLimite(const SezioneLimite& s, double x, double& kneg, double& kpos) {
    kneg = -99999;
    kpos = 99999;
    const double ordinate[4] = {s.Htot, s.ySteelMax, s.ySteelMin, 0};
    const double limiti[4] = {EpsCu, EpsSu, EpsSu, EpsCu};
    for (int p = 0; p < 4; ++p) {
        if (ordinate[p] == x) continue;
        const double k = limiti[p] / (ordinate[p] - x);
        if (k < 0 && k > kneg) kneg = k;
        if (k > 0 && k < kpos) kpos = k;
    }
}

void IntegraSezione(const SezioneLimite& s, double x, double k, RisultantiCurvatura& r) {
    r.k = k;
    double N = 0, M = 0;
    const double fcd = s.fcd;
    const double sottile = s.Htot / 1e6;
    double yBase = 0;
    for (int i = 1; i <= s.n; ++i) {
        const double h = s.h[i];
        const double dBot = yBase - x;
        // Advanced before the thin-strip test, so that a skipped strip still counts in the
        // ordinates of those above it.
        yBase += h;
        // Strips this thin come from nearly equal levels: their integrals are
        // noise, so they are left out.
        if (!(h > sottile)) continue;
        // Ordinates are passed relative to the neutral axis, hence the centroid goes in as yG - x
        // and the strip moment can be added directly to the steel moments below, taken about the
        // same point.
        const suite::ForzaStriscia f =
            suite::StrisciaParabolaRettangolo(dBot, h, s.bInf[i], s.bSup[i], k, fcd, EpsC2, s.yG - x);
        N += f.F;
        M += f.M;
    }
    for (int j = 1; j <= s.nb; ++j) {
        const double y = s.yb[j] - s.yRif;
        const double f = Plastico(k * (y - x), s.fyd, s.Es) * s.ab[j];
        N += f;
        M += (y - s.yG) * f;
    }
    for (int j = 1; j <= s.np; ++j) {
        const double y = s.yp[j] - s.yRif;
        // The initial strain is added before the yield law, not to the resulting stress, so a
        // strongly prestressed layer yields at a smaller curvature.
        const double f = Plastico(k * (y - x) + s.e0[j], s.fpd, s.Ep) * s.ap[j];
        N += f;
        M += (y - s.yG) * f;
    }
    r.N = N;
    r.M = M;
    r.eTop = k * (s.Htot - x);
    r.eBot = k * (0 - x);
    // Strains due to the curvature alone, without the initial strain of the prestressing layers,
    // comparable with the 0.01 of the pivots.
    r.eSteelMax = k * (s.ySteelMax - x);
    r.eSteelMin = k * (s.ySteelMin - x);
}

RisultantiProva RisultantiSezione(const SezioneLimite& s, double x) {
    RisultantiProva r;
    CurvatureLimite(s, x, r.neg.k, r.pos.k);
    IntegraSezione(s, x, r.neg.k, r.neg);
    IntegraSezione(s, x, r.pos.k, r.pos);
    return r;
}

void DoziZov(int n, std::span<const double> h, std::span<const double> bInf, std::span<const double> bSup,
             double yRif, int nb, std::span<const double> yb, std::span<const double> ab, int np,
             std::span<const double> yp, std::span<const double> ap, std::span<const double> e0, double fck,
             double gammaC, double alphaCC, double fyk, double gammaS, double fpk, double gammaP,
             RisultatiDoziZov& r, const ContestoRicercaLimite& contesto, std::string& messaggio) {
    messaggio.clear();
    r = {};
    // A prestrain from a stress state that did not converge (its message is
    // listed already): the limit state is not known either.
    for (int i = 1; i <= np && static_cast<std::size_t>(i) < e0.size(); ++i)
        if (!Convergente(e0[static_cast<std::size_t>(i)])) {
            r = {NonConvergente, NonConvergente, NonConvergente, NonConvergente, NonConvergente, NonConvergente,
                 NonConvergente, NonConvergente, NonConvergente, NonConvergente, NonConvergente, NonConvergente};
            return;
        }
    const SezioneLimite s = PreparaSezioneLimite(n, h, bInf, bSup, yRif, nb, yb, ab, np, yp, ap, e0, fck, gammaC,
                                                 alphaCC, fyk, gammaS, fpk, gammaP, contesto);
    // No steel with positive area: the steel pivots have no ordinate, so the results stay 0 and
    // the message stays empty.
    if (s.ySteelMin > s.ySteelMax) return;

    const double nLim = contesto.NormaleRicercaLimite;
    // Only the curvature of the solution being searched is integrated.
    auto residuo = [&](double x, bool negativa, RisultantiCurvatura& rc) {
        double kneg, kpos;
        CurvatureLimite(s, x, kneg, kpos);
        IntegraSezione(s, x, negativa ? kneg : kpos, rc);
        return rc.N - nLim;
    };
    for (bool negativa : {true, false}) {
        RisultantiCurvatura rc;
        // The ends are wide enough to put the whole section on one side of the axis. At x = -2
        // Htot with negative curvature the top is at -0.0035 and the bottom at two thirds of it,
        // -0.00233, past the end of the parabola; at 3 Htot the whole depth is in tension. For
        // positive curvature the two ends swap roles.
        double xa = -2 * s.Htot, xb = 3 * s.Htot;
        double fa = residuo(xa, negativa, rc), fb = residuo(xb, negativa, rc);
        // Equal signs mean that the asked axial force is not bracketed. The return also ends the
        // whole search: a failure at negative curvature leaves the positive one untried, while a
        // failure at the positive one keeps the results already stored.
        if (StessoSegno(fb, fa) == 1) {
            messaggio = "(proc. DoziZov) " + suite::TestoNumerato("1589Ricerca dicotomica non possibile!");
            return;
        }
        // With residuals of opposite sign the maximum is the positive one, so ends of -3000 and
        // 500 give a tolerance of 0.05.
        const double tolleranza = Tolleranza * std::max(fb, fa);
        double lo = xa, hi = xb, mid, fm;
        int passi = 0;
        do {
            ++passi;
            mid = (hi + lo) / 2;
            fm = residuo(mid, negativa, rc);
            // The half where the sign changes is kept: fa holds the sign of the low end
            // throughout, and a zero residual moves the high end.
            if (StessoSegno(fm, fa) == 0) {
                fb = fm;
                hi = mid;
            } else {
                fa = fm;
                lo = mid;
            }
            // Tested before convergence, so step 51 ends the search whatever its residual.
            if (passi > MaxPassi) {
                messaggio = "(proc. DoziZov) " +
                            suite::TestoNumerato("1590Fallita ricerca dicotomica. Superato n. max iterazioni");
                return;
            }
        } while (!(std::abs(fm) < tolleranza));
        if (negativa) {
            // The last call of residuo was made at mid, so rc holds the totals of this very axis.
            r.x1 = mid;
            r.M1 = rc.M;
            r.eTop1 = rc.eTop;
            r.yTop = s.Htot;
            r.eSteelLow1 = rc.eSteelMin;
            r.ySteelLow = s.ySteelMin;
        } else {
            r.x2 = mid;
            r.M2 = rc.M;
            r.eSteelHigh2 = rc.eSteelMax;
            r.ySteelHigh = s.ySteelMax;
            r.eBot2 = rc.eBot;
            r.yBot = 0;
        }
    }
}

}  // namespace kolv
