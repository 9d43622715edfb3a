/*
 * Finds the service stresses of a section under axial force and biaxial bending by fitting the
 * plane sigma = R0 + Rx x + Ry y, compression negative, and refitting it to the compressed
 * concrete until it settles, unless the concrete resists tension. IngressiDaVerifica gathers the
 * data; CalcolaTensioniSLE runs a range of combinations and TensioniSLETaglio a single set of
 * actions, both through ProceduraKESTRO. Inside Calcola, SommaMomentiPoligono integrates the
 * current polygon, AUX2 solves for the plane, and AsseNeutro measures the compressed part. They
 * share the object's fields, so order matters: AUX2 needs the moments of concrete plus bars,
 * AsseNeutro the crossings of the last cut. Points and bars count from 1.
 */
#include "dorvan/engines/TensioniSLE.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/engines/IngressiMotori.h"
#include "foundation/GeneralProc.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"

namespace dorvan {

namespace {

// Fixed width of the vertex stress rows, whatever the outline; CalcolaTensioniSLE skips a vertex
// whose index would not fit.
constexpr int ColonneVertici = MaxVertici + 2;  // 0..201

// Existing values survive the resize, so rows of combinations outside the range being run are kept
// as long as they still fit.
template <class T>
void Ridimensiona(std::vector<std::vector<T>>& righe, std::size_t n, std::size_t colonne) {
    righe.resize(n);
    for (auto& r : righe) r.resize(colonne);
}

// Shared by three failures: a reacting part of negative area, too many iterations, and a neutral
// axis that cannot be evaluated.
std::string MessaggioNonConverge() { return "proc. KESTRO: " + suite::TestoNumerato("0607Il problema non converge"); }

}  // namespace

// The result holds a pointer to `v`, not a copy of its actions, so `v` must outlive it.
IngressiSLE IngressiDaVerifica(const DatiVerifica& v) {
    IngressiSLE in;
    const PoligonoUnito contorno = UnisciPoligoniSezione(v);
    in.N = contorno.N;
    in.InizioSezione2 = contorno.Chiusura;
    in.X = contorno.X;
    in.Y = contorno.Y;
    const ArmatureUnite barre = UnisciArmature(v);
    in.NBarre = barre.N;
    // Bars 1..NArmatureA of the joined list belong to group A and the rest to B; the clamp keeps
    // that limit inside the list even when the two counts disagree.
    in.NArmatureA = std::clamp(v.NArmatureA, 0, barre.N);
    in.Area = barre.Area;
    in.Xb = barre.X;
    in.Yb = barre.Y;
    in.Diametro = barre.Diametro;
    // One flag and one homogenisation coefficient serve the whole joined section: they come from
    // the material of section 1 and from that of bars A, and are applied to section 2 and bars B
    // as well.
    in.Reagente = v.MaterialeSez1.ReagenteTrazione;
    in.NOmogeneizzazione = v.MaterialeArmatureA.N;
    in.FlessioneRettaForzata = v.FlessioneRettaForzata;
    // Actions are read when a combination is run, so changes made to `v` in the meantime are seen.
    const DatiVerifica* dati = &v;
    in.Azioni = [dati](int k) {
        const AzioniCombinazione c = DatiCombinazione(*dati, k);
        return AzioniSLE{c.N, c.X, c.Y, c.Mx, c.My};
    };
    return in;
}

// Rows are indexed directly by combination, hence ultimo + 1 of them. Only rows primo..ultimo are
// zeroed: earlier ones keep their results, while rows beyond `ultimo` are dropped by the resize.
void DimensionaRisultatiSLE(RisultatiTensioniSLE& r, const DatiVerifica& v, int primo, int ultimo) {
    const std::size_t n = static_cast<std::size_t>(std::max(ultimo, 0)) + 1;
    const int nVert = std::max(v.NVerticiSez1, 0) + std::max(v.NVerticiSez2, 0);
    const int nBarre = std::max(v.NArmatureA, 0) + std::max(v.NArmatureB, 0);
    // The reacting polygon holds the joined outline (closing points and the
    // bridge included) and at most one crossing per edge, closed.
    const std::size_t colPoligono = 2 * static_cast<std::size_t>(nVert + 4) + 4;
    const std::size_t colBarreA = static_cast<std::size_t>(std::max(v.NArmatureA, 0)) + 2;
    const std::size_t colBarreB = static_cast<std::size_t>(std::max(v.NArmatureB, 0)) + 2;
    for (auto* a : {&r.PianoR0, &r.PianoRx, &r.PianoRy, &r.SAsseNeutro, &r.JAsseNeutro, &r.BAsseNeutro,
                    &r.TensMaxCls1, &r.TensMinCls1, &r.TensMaxCls2, &r.TensMinCls2, &r.TensMaxArmA, &r.TensMinArmA,
                    &r.TensMaxArmB, &r.TensMinArmB})
        a->resize(n);
    for (auto* a : {&r.NPuntiAsse, &r.VertMaxCls1, &r.VertMinCls1, &r.VertMaxCls2, &r.VertMinCls2, &r.BarraMaxArmA,
                    &r.BarraMinArmA, &r.BarraMaxArmB, &r.BarraMinArmB, &r.NPuntiAsse2})
        a->resize(n);
    Ridimensiona(r.PuntiAsse, n, colPoligono);
    Ridimensiona(r.PoligonoX, n, colPoligono);
    Ridimensiona(r.PoligonoY, n, colPoligono);
    Ridimensiona(r.TensioniVertici1, n, ColonneVertici);
    Ridimensiona(r.TensioniVertici2, n, ColonneVertici);
    Ridimensiona(r.TensioniArmA, n, colBarreA);
    Ridimensiona(r.TensioniArmB, n, colBarreB);
    const std::size_t colPoligono2 = static_cast<std::size_t>(std::max(v.NVerticiSez2, 0)) + 2;
    Ridimensiona(r.PuntiAsse2, n, colPoligono2);
    Ridimensiona(r.Poligono2X, n, colPoligono2);
    Ridimensiona(r.Poligono2Y, n, colPoligono2);

    // Zeroing matters because the run writes an extreme into only one of the two casts or bar
    // groups; the other must read 0 rather than a value from an earlier run.
    for (int k = std::max(primo, 0); k <= ultimo; ++k) {
        const auto i = static_cast<std::size_t>(k);
        for (auto* a : {&r.PianoR0, &r.PianoRx, &r.PianoRy, &r.SAsseNeutro, &r.JAsseNeutro, &r.BAsseNeutro,
                        &r.TensMaxCls1, &r.TensMinCls1, &r.TensMaxCls2, &r.TensMinCls2, &r.TensMaxArmA,
                        &r.TensMinArmA, &r.TensMaxArmB, &r.TensMinArmB})
            (*a)[i] = 0;
        for (auto* a : {&r.NPuntiAsse, &r.VertMaxCls1, &r.VertMinCls1, &r.VertMaxCls2, &r.VertMinCls2,
                        &r.BarraMaxArmA, &r.BarraMinArmA, &r.BarraMaxArmB, &r.BarraMinArmB, &r.NPuntiAsse2})
            (*a)[i] = 0;
        std::fill(r.PuntiAsse[i].begin(), r.PuntiAsse[i].end(), 0);
        std::fill(r.PoligonoX[i].begin(), r.PoligonoX[i].end(), 0.0);
        std::fill(r.PoligonoY[i].begin(), r.PoligonoY[i].end(), 0.0);
        std::fill(r.PuntiAsse2[i].begin(), r.PuntiAsse2[i].end(), 0);
        std::fill(r.Poligono2X[i].begin(), r.Poligono2X[i].end(), 0.0);
        std::fill(r.Poligono2Y[i].begin(), r.Poligono2Y[i].end(), 0.0);
        const auto finoVert = std::min<std::size_t>(static_cast<std::size_t>(nVert) + 1, ColonneVertici);
        std::fill_n(r.TensioniVertici1[i].begin(), finoVert, 0.0);
        std::fill_n(r.TensioniVertici2[i].begin(), finoVert, 0.0);
        // The joined bar count can exceed the width of either group's row, so it is capped. With 3
        // bars A and 5 bars B it gives 9, cut to 5 columns for A and 7 for B.
        const auto finoBarre = static_cast<std::size_t>(nBarre) + 1;
        std::fill_n(r.TensioniArmA[i].begin(), std::min(finoBarre, colBarreA), 0.0);
        std::fill_n(r.TensioniArmB[i].begin(), std::min(finoBarre, colBarreB), 0.0);
    }
    // The section properties are not stored per combination, so they are reset only by a run that
    // starts from combination 0.
    if (primo == 0) {
        r.AreaSezione = r.XGSezione = r.YGSezione = r.JxSezione = r.JySezione = 0;
        r.AreaArmature = r.XGArmature = r.YGArmature = 0;
        r.AreaOmogenea = r.XGOmogenea = r.YGOmogenea = r.JxOmogenea = r.JyOmogenea = 0;
    }
}

// Sizes the work arrays for outlines up to nMax points and nbMax bars, and wipes their contents.
// The outline needs index n + 1 for the repeated point, plus the unused slot 0.
void ProceduraKESTRO::Prepara(int nMax, int nbMax) {
    const auto m = static_cast<std::size_t>(std::max(nMax, 0)) + 2;
    const auto nb = static_cast<std::size_t>(std::max(nbMax, 0)) + 1;
    for (auto* a : {&Xs, &Ys, &Sigma}) a->assign(m, 0.0);
    // The cut keeps every point and adds at most one crossing per edge.
    for (auto* a : {&PX, &PY, &U_, &V_, &Q_}) a->assign(2 * m + 2, 0.0);
    Incroci.assign(m + 1, 0);
    SigmaBarre.assign(nb, 0.0);
}

// Adds, edge by edge, the signed triangle between the edge and the origin, so clockwise outlines
// count positive and anticlockwise holes subtract. It adds to the current fields: the caller
// zeroes them first and must close the polygon at NPoligono + 1. Sx and Ixx integrate x and x
// squared, not the moments about the x axis. The clockwise unit square (0,0), (0,1), (1,1), (1,0)
// gives triangles 0, 0.5, 0.5, 0: A = 1 and Sx = 1/6 + 1/3 = 0.5.
void ProceduraKESTRO::SommaMomentiPoligono() {
    for (int i = 1; i <= NPoligono; ++i) {
        const double x1 = PX[static_cast<std::size_t>(i)], y1 = PY[static_cast<std::size_t>(i)];
        const double x2 = PX[static_cast<std::size_t>(i) + 1], y2 = PY[static_cast<std::size_t>(i) + 1];
        const double dA = (x2 * y1 - x1 * y2) / 2;
        A += dA;
        Sx += (x1 + x2) * dA / 3;
        Sy += (y1 + y2) * dA / 3;
        Ixx += (x1 * x1 + x1 * x2 + x2 * x2) * dA / 6;
        Iyy += (y1 * y1 + y1 * y2 + y2 * y2) * dA / 6;
        Ixy += (x1 * y1 + x1 * y2 / 2 + x2 * y1 / 2 + x2 * y2) * dA / 6;
    }
}

// Solves the symmetric 3x3 system of equilibrium by Cholesky factors: rows (A, Sx, Sy), (Sx, Ixx,
// Ixy), (Sy, Ixy, Iyy) against N, R2, R3. The moments must already include the homogenised bars.
// On failure the previous plane and stresses are left as they were.
bool ProceduraKESTRO::AUX2(double N, double R2, double R3, bool forzata, std::string& messaggio) {
    const auto errore = [&messaggio] {
        messaggio = "proc. AUX2: " + suite::TestoNumerato("0603errore interno") + " 001";
        return false;
    };
    const double L11 = std::sqrt(std::max(A, 0.0));
    double L21 = 0, L31 = 0;
    if (L11 > 1e-30) {
        L21 = Sx / L11;
        L31 = Sy / L11;
    }
    // Pivot of the second row: it vanishes when everything that reacts lies on one line parallel
    // to y. The negated test also rejects a NaN, which a plain comparison with zero would let
    // through.
    double t = Ixx - L21 * L21;
    if (!(t > 0)) return errore();
    const double L22 = std::sqrt(t);
    const double L32 = (Ixy - L31 * L21) / L22;
    // Last pivot, zero when the reacting parts are all on one straight line, where no unique plane
    // exists.
    t = Iyy - L31 * L31 - L32 * L32;
    if (!(t > 0)) return errore();
    const double L33 = std::sqrt(t);
    // With no area the first pivot is 0: only a section without any reacting
    // part gets here, and then the first row carries nothing.
    const double y1 = L11 > 1e-30 ? N / L11 : 0.0;
    // Forced straight bending: the R2 for which the solution has Rx = 0.
    if (forzata) R2 = (R3 - y1 * L31) * L22 * L32 / (L33 * L33 + L32 * L32) + y1 * L21;
    // Forward substitution gives y2; the last unknown is divided by L33 squared because it takes
    // in both the forward and the backward step. Rx and R0 then follow backwards.
    const double y2 = (R2 - y1 * L21) / L22;
    const double z3 = (R3 - y1 * L31 - y2 * L32) / (L33 * L33);
    Ry = z3;
    Rx = (y2 - z3 * L32) / L22;
    R0 = L11 > 1e-30 ? (y1 - Rx * L21 - z3 * L31) / L11 : 0.0;
    // Stresses are evaluated on the full outline, including points the last cut removed, so that
    // the next cut can bring them back into the reacting part.
    for (int k = 2; k <= M; ++k)
        Sigma[static_cast<std::size_t>(k)] = R0 + Rx * Xs[static_cast<std::size_t>(k)] + Ry * Ys[static_cast<std::size_t>(k)];
    Sigma[1] = Sigma[static_cast<std::size_t>(M)];
    return true;
}

// Runs one set of actions on an outline and its bars, all read from index 1. False with
// `messaggio` set on failure; the fields then hold what had been reached, with the extremes still
// 0 because they are computed last.
bool ProceduraKESTRO::Calcola(int n, const double* X, const double* Y, int nb, const double* area, const double* xb,
                              const double* yb, bool forzata, bool reagente, double nOmog, double N, double ex,
                              double ey, double Mx, double My, std::string& messaggio) {
    // 1. Clear the call's state.
    messaggio.clear();
    R0 = Rx = Ry = 0;
    NIncroci = 0;
    SAsseNeutro = JAsseNeutro = BAsseNeutro = 0;
    MaxCls = MinCls = MaxBarre = MinBarre = 0;
    VertMaxCls = VertMinCls = BarraMax = BarraMin = 0;
    AreaSezione = XGSezione = YGSezione = JxSezione = JySezione = 0;
    AreaArmature = XGArmature = YGArmature = 0;
    AreaOmogenea = XGOmogenea = YGOmogenea = JxOmogenea = JyOmogenea = 0;
    // Capacity is derived from the arrays, so the call also works without a prior Prepara. A
    // larger bar count alone keeps the present outline capacity.
    const int nMax = static_cast<int>(Xs.size()) - 2;
    if (n > nMax || nb + 1 > static_cast<int>(SigmaBarre.size())) Prepara(std::max(n, nMax), nb);
    std::fill_n(Sigma.begin(), std::max(n, 0) + 2, 0.0);
    std::fill_n(SigmaBarre.begin(), std::max(nb, 0) + 1, 0.0);
    M = 0;
    NPoligono = 0;

    // 2.
    if (n < 3) {
        messaggio = suite::TestoNumerato("0604Dati insufficienti per eseguire il calcolo");
        return false;
    }
    // 3. Shifted outline: point 1 repeats the last, so edges 1..n run from the
    // last point to the first and then along the outline.
    M = n + 1;
    for (int i = 1; i <= n; ++i) {
        const auto j = static_cast<std::size_t>(i) + 1;
        Xs[j] = PX[j] = X[i];
        Ys[j] = PY[j] = Y[i];
    }
    Xs[1] = PX[1] = Xs[static_cast<std::size_t>(M)];
    Ys[1] = PY[1] = Ys[static_cast<std::size_t>(M)];
    NPoligono = n;

    // 4. Bar sums.
    double sA = 0, sAy = 0, sAx = 0, sAyy = 0, sAxx = 0, sAxy = 0;
    // Plain sums without the coefficient, because the bar area and centroid reported below are
    // those of the steel itself.
    for (int i = 1; i <= nb; ++i) {
        sA += area[i];
        sAy += area[i] * yb[i];
        sAx += area[i] * xb[i];
        sAyy += area[i] * yb[i] * yb[i];
        sAxx += area[i] * xb[i] * xb[i];
        sAxy += area[i] * xb[i] * yb[i];
    }

    // 5. Gross outline.
    A = Sx = Sy = Ixx = Iyy = Ixy = 0;
    SommaMomentiPoligono();
    // Also stops a section whose holes outweigh it, before the divisions by the area.
    if (A <= 0) {
        messaggio = suite::TestoNumerato("0605Area negativa o nulla.") + " " +
                    suite::TestoNumerato("0606Descrivere la sezione in senso orario e i fori in senso antiorario");
        return false;
    }
    // 6.
    const double Ag = A;
    AreaSezione = Ag;
    XGSezione = Sx / Ag;
    YGSezione = Sy / Ag;
    JxSezione = Iyy - YGSezione * YGSezione * Ag;
    JySezione = Ixx - XGSezione * XGSezione * Ag;
    // 7. Bars and the homogenised section.
    BA = BAx = BAy = BAxx = BAyy = BAxy = 0;
    // Without steel the homogenised properties stay 0 rather than repeating the concrete ones, and
    // the BA terms add nothing to the system.
    if (sA != 0) {
        AreaArmature = sA;
        XGArmature = sAx / sA;
        YGArmature = sAy / sA;
        // The bars enter with their full homogenised area; the concrete they displace is not
        // deducted.
        BA = nOmog * sA;
        BAx = nOmog * sAx;
        BAy = nOmog * sAy;
        BAxx = nOmog * sAxx;
        BAyy = nOmog * sAyy;
        BAxy = nOmog * sAxy;
        AreaOmogenea = BA + Ag;
        XGOmogenea = (XGSezione * Ag + BAx) / AreaOmogenea;
        YGOmogenea = (YGSezione * Ag + BAy) / AreaOmogenea;
        // Parallel axis theorem for two bodies: the concrete's own inertia and that of the bars
        // (BAyy - BAy squared / BA), each carried to the common centroid.
        JxOmogenea = (YGSezione - YGOmogenea) * (YGSezione - YGOmogenea) * Ag + JxSezione + BAyy - BAy * BAy / BA +
                     (BAy / BA - YGOmogenea) * (BAy / BA - YGOmogenea) * BA;
        JyOmogenea = (XGSezione - XGOmogenea) * (XGSezione - XGOmogenea) * Ag + JySezione + BAxx - BAx * BAx / BA +
                     (BAx / BA - XGOmogenea) * (BAx / BA - XGOmogenea) * BA;
    }
    // 8. Moments about the origin.
    const double R2 = N * (ex + XGSezione) - My;
    const double R3 = Mx + N * (ey + YGSezione);
    // 9. Unloaded: properties only.
    if (N == 0 && R3 == 0 && R2 == 0) return true;

    const auto aggiungiBarre = [this] {
        A += BA;
        Sx += BAx;
        Sy += BAy;
        Ixx += BAxx;
        Iyy += BAyy;
        Ixy += BAxy;
    };
    // 10. First solve over the whole outline.
    aggiungiBarre();
    if (!AUX2(N, R2, R3, forzata, messaggio)) return false;

    // 11. No-tension iteration.
    for (int passo = 0;;) {
        // Each pass cuts the full outline with the latest plane, integrates what is left, solves
        // again and compares the two planes.
        const double prec[3] = {R0, Rx, Ry};
        // Cut: the compressed points and the crossings of the zero-stress line.
        NPoligono = 0;
        NIncroci = 0;
        for (int i = 1; i <= n; ++i) {
            const auto a = static_cast<std::size_t>(i), b = a + 1;
            const double L = std::hypot(Xs[b] - Xs[a], Ys[b] - Ys[a]);
            // Coincident points would enter the polygon twice. Skipping the edge loses nothing,
            // since its end is the start of the next one.
            if (L == 0) continue;
            const double s1 = Sigma[a], s2 = Sigma[b];
            // A point exactly at zero stress is kept as a vertex but not recorded as a crossing,
            // because the product test below is strict.
            if (s1 <= 0) {
                ++NPoligono;
                PX[static_cast<std::size_t>(NPoligono)] = Xs[a];
                PY[static_cast<std::size_t>(NPoligono)] = Ys[a];
            }
            if (s1 * s2 < 0) {
                // Fraction of the edge at which the linear stress vanishes: from -3 to 1 it is -3
                // / -4 = 0.75, three quarters of the way along.
                const double t = s1 / (s1 - s2);
                ++NPoligono;
                PX[static_cast<std::size_t>(NPoligono)] = Xs[a] + (Xs[b] - Xs[a]) * t;
                PY[static_cast<std::size_t>(NPoligono)] = Ys[a] + (Ys[b] - Ys[a]) * t;
                Incroci[static_cast<std::size_t>(++NIncroci)] = NPoligono;
            }
        }
        // SommaMomentiPoligono reads one point past the last, so the polygon is closed before it
        // is integrated.
        PX[static_cast<std::size_t>(NPoligono) + 1] = PX[1];
        PY[static_cast<std::size_t>(NPoligono) + 1] = PY[1];
        // The cut is made even here because it supplies the crossings for the neutral axis;
        // leaving now keeps the plane found on the whole section.
        if (reagente) break;  // the first solve stands for the whole section

        // A fully stretched section leaves an empty polygon and zero moments, so the bars alone
        // carry the load.
        A = Sx = Sy = Ixx = Iyy = Ixy = 0;
        SommaMomentiPoligono();
        if (A < 0) {  // a reacting part of negative area has no meaning
            messaggio = MessaggioNonConverge();
            return false;
        }
        aggiungiBarre();
        if (!AUX2(N, R2, R3, forzata, messaggio)) return false;

        const double nuovi[3] = {R0, Rx, Ry};
        bool converge = true;
        // Relative change, or absolute when the new coefficient is below 1e-8 and dividing by it
        // would blow up. From 2.0 to 2.0001 the change is about 0.00005 and passes; from 2.0 to
        // 2.001 it is about 0.0005 and another pass follows.
        for (int c = 0; c < 3; ++c) {
            double d = std::fabs(prec[c] - nuovi[c]);
            if (std::fabs(nuovi[c]) >= 1e-8) d /= std::fabs(nuovi[c]);
            if (d > 1e-4) converge = false;
        }
        // Counted before convergence is looked at, so the plane has to settle within 19 solves
        // after the first.
        if (++passo == 20) {
            messaggio = MessaggioNonConverge();
            return false;
        }
        // On leaving, the polygon and crossings come from the plane before the last, while Sigma
        // comes from the last; the two differ only within the tolerance.
        if (converge) break;
    }

    // 12. Neutral axis.
    if (NIncroci != 0) {
        // An axis without a direction or a compressed part without area
        // leaves no stress field to report.
        if (!AsseNeutro(nb, area, xb, yb, nOmog)) {
            messaggio = MessaggioNonConverge();
            return false;
        }
    }

    // 13. Extremes.
    MaxCls = -1e30;
    MinCls = 1e30;
    // Point 1 repeats the last vertex and is skipped; k - 1 turns the shifted position back into
    // the caller's vertex number.
    for (int k = 2; k <= M; ++k) {
        AggiornaEstremi(Sigma[static_cast<std::size_t>(k)], k - 1, MaxCls, VertMaxCls, MinCls, VertMinCls);
    }
    MaxBarre = -1e30;
    MinBarre = 1e30;
    for (int i = 1; i <= nb; ++i) {
        // A bar has the strain of the concrete around it, so its stress is the plane's value times
        // the coefficient: -5 with a coefficient of 15 gives -75.
        const double s = (R0 + Rx * xb[i] + Ry * yb[i]) * nOmog;
        SigmaBarre[static_cast<std::size_t>(i)] = s;
        AggiornaEstremi(s, i, MaxBarre, BarraMax, MinBarre, BarraMin);
    }
    // Replaces the starting values of the search, which no bar has overwritten.
    if (nb < 1) MaxBarre = MinBarre = 0;
    return true;
}

// Measures the axis length, the first moment and the inertia of the compressed part in axes turned
// along the neutral axis. It needs at least one crossing and runs once per Calcola, which has
// zeroed the length it adds to.
bool ProceduraKESTRO::AsseNeutro(int nb, const double* area, const double* xb, const double* yb, double nOmog) {
    // Reaches crossing j inside the polygon arrays; the reference lets the sort below write back
    // to them.
    const auto px = [this](int j) -> double& { return PX[static_cast<std::size_t>(Incroci[static_cast<std::size_t>(j)])]; };
    const auto py = [this](int j) -> double& { return PY[static_cast<std::size_t>(Incroci[static_cast<std::size_t>(j)])]; };
    // 1-2. Sort the crossings by x, or by y when they share one x; the points'
    // coordinates are exchanged, the positions stay.
    double xMin = px(1), xMax = px(1);
    for (int j = 2; j <= NIncroci; ++j) {
        xMin = std::min(xMin, px(j));
        xMax = std::max(xMax, px(j));
    }
    // An axis parallel to y has crossings that differ in x only by rounding, which would give a
    // meaningless order, so y takes over.
    const bool perX = xMax - xMin >= 1e-8;
    for (int passo = 1; passo <= NIncroci - 1; ++passo)
        for (int j = 1; j <= NIncroci - passo; ++j) {
            const double k1 = perX ? px(j) : py(j), k2 = perX ? px(j + 1) : py(j + 1);
            if (!(k1 < k2)) {
                std::swap(px(j), px(j + 1));
                std::swap(py(j), py(j + 1));
            }
        }
    // 3. Length of the axis inside the section.
    for (int j = 1; j + 1 <= NIncroci; j += 2) BAsseNeutro += std::hypot(px(j + 1) - px(j), py(j + 1) - py(j));
    // 4. Frame of the axis: V = (R0 - sigma) / rho.
    const double rho = std::hypot(Rx, Ry);
    // A uniform stress has no gradient and so no direction to turn the axes to.
    if (rho == 0) return false;
    const double c = Rx / rho, s = -Ry / rho;
    // U runs along the axis and V across it. The change is a pure rotation, so a clockwise outline
    // stays clockwise and its area positive. With Rx = 0 and Ry = 2, c = 0 and s = -1, hence V =
    // -y.
    const auto ruotaU = [c, s](double x, double y) { return s * x + c * y; };
    const auto ruotaV = [c, s](double x, double y) { return -c * x + s * y; };
    // 5.
    const double yn = ruotaV(px(1), py(1));
    // 6. The compressed side is the side of the most compressed point.
    double sMin = 0;
    int kMin = 0;
    for (int k = 2; k <= M; ++k)
        if (Sigma[static_cast<std::size_t>(k)] < sMin) {
            sMin = Sigma[static_cast<std::size_t>(k)];
            kMin = k;
        }
    const double vMin = ruotaV(Xs[static_cast<std::size_t>(kMin)], Ys[static_cast<std::size_t>(kMin)]);
    const double lato = vMin > yn ? 1.0 : -1.0;  // sign of V - yn on the compressed side
    // 7. The rotated outline with its crossings of V = yn, tension side removed.
    int nq = 0;
    // Cuts the original outline again, this time by position against the line V = yn rather than
    // by the sign of Sigma.
    for (int i = 1; i < M; ++i) {
        const auto a = static_cast<std::size_t>(i), b = a + 1;
        const double ua = ruotaU(Xs[a], Ys[a]), va = ruotaV(Xs[a], Ys[a]);
        const double ub = ruotaU(Xs[b], Ys[b]), vb = ruotaV(Xs[b], Ys[b]);
        if ((va - yn) * lato >= 0) {
            ++nq;
            U_[static_cast<std::size_t>(nq)] = ua;
            V_[static_cast<std::size_t>(nq)] = va;
        }
        if ((va - yn) * (vb - yn) < 0) {
            ++nq;
            // The strict sign change guarantees that va and vb differ, so the division is defined.
            // From (0, -1) to (4, 3) with yn = 0 the result is U = 4 - 4 * 3 / 4 = 1.
            U_[static_cast<std::size_t>(nq)] = ub - (ub - ua) * (vb - yn) / (vb - va);
            V_[static_cast<std::size_t>(nq)] = yn;
        }
    }
    U_[static_cast<std::size_t>(nq) + 1] = U_[1];
    V_[static_cast<std::size_t>(nq) + 1] = V_[1];
    // 8. The compressed concrete in (U, V).
    double Ac = 0, S = 0, I = 0;
    for (int i = 1; i <= nq; ++i) {
        const auto a = static_cast<std::size_t>(i), b = a + 1;
        const double dA = (U_[b] * V_[a] - U_[a] * V_[b]) / 2;
        Ac += dA;
        S += (V_[a] + V_[b]) * dA / 3;
        I += (V_[a] * V_[a] + V_[a] * V_[b] + V_[b] * V_[b]) * dA / 6;
    }
    // The centroid below divides by this area; the negated form also catches a NaN.
    if (!(Ac > 0)) return false;
    // 9. The homogenised bars.
    double nA = 0, nAV = 0, nAVV = 0, Sb = 0;
    for (int i = 1; i <= nb; ++i) {
        const double v = ruotaV(xb[i], yb[i]);
        nA += nOmog * area[i];
        nAV += nOmog * area[i] * v;
        nAVV += nOmog * area[i] * v * v;
        // Only bars on the compressed side count towards the first moment, whereas the sums above
        // take in the bars of both sides.
        if ((v - yn) * lato > 0) Sb += nOmog * area[i] * std::fabs(v - yn);
    }
    // 10-11.
    const double VG = S / Ac;
    const double IG = I - VG * VG * Ac;
    const double VGh = (VG * Ac + nAV) / (nA + Ac);
    // The inertia is about the centroid of compressed concrete plus all bars, along a line
    // parallel to the neutral axis, not about the neutral axis itself.
    JAsseNeutro = (VG - VGh) * (VG - VGh) * Ac + IG;
    if (nA > 1e-12) JAsseNeutro += nAVV - nAV * nAV / nA + (nAV / nA - VGh) * (nAV / nA - VGh) * nA;
    // Unlike the inertia, this is taken about the neutral axis, with distances from V = yn.
    SAsseNeutro = std::fabs(VG - yn) * Ac + Sb;
    return true;
}

namespace {

// The procedure's message is also the program's last engine message.
bool Esegui(ProceduraKESTRO& p, const IngressiSLE& in, const AzioniSLE& az, std::string& messaggio) {
    const bool ok = p.Calcola(in.N, in.X.data(), in.Y.data(), in.NBarre, in.Area.data(), in.Xb.data(), in.Yb.data(),
                              in.FlessioneRettaForzata, in.Reagente, in.NOmogeneizzazione, az.N, az.Ex, az.Ey, az.Mx,
                              az.My, messaggio);
    // Written on success too, when the text is empty, so a message from an earlier combination
    // does not linger.
    suite::Condivisi().MessaggioCalcolo = messaggio;
    return ok;
}

// The crossings and the reacting polygon (positions 1..n + crossings) of one
// combination.
void MemorizzaAsse(const ProceduraKESTRO& p, int n, RisultatiTensioniSLE& r, std::size_t k) {
    r.NPuntiAsse[k] = p.NIncroci;
    auto& punti = r.PuntiAsse[k];
    // The stored numbers are positions in the reacting polygon, usable as indices into the row of
    // PoligonoX and PoligonoY saved with them.
    for (int j = 1; j <= p.NIncroci && static_cast<std::size_t>(j) < punti.size(); ++j)
        punti[static_cast<std::size_t>(j)] = p.Incroci[static_cast<std::size_t>(j)];
    // n plus the crossings is the most points the cut can produce, since an edge gives at most its
    // start and one crossing. The limit also respects both array sizes, and the copy starts from
    // position 1.
    const auto fino = std::min({static_cast<std::size_t>(n + p.NIncroci) + 1, r.PoligonoX[k].size(), p.PX.size()});
    std::copy_n(p.PX.begin() + 1, fino - 1, r.PoligonoX[k].begin() + 1);
    std::copy_n(p.PY.begin() + 1, fino - 1, r.PoligonoY[k].begin() + 1);
    r.PianoR0[k] = p.R0;
    r.PianoRx[k] = p.Rx;
    r.PianoRy[k] = p.Ry;
    r.SAsseNeutro[k] = p.SAsseNeutro;
    r.JAsseNeutro[k] = p.JAsseNeutro;
    r.BAsseNeutro[k] = p.BAsseNeutro;
}

void MemorizzaProprieta(const ProceduraKESTRO& p, RisultatiTensioniSLE& r) {
    r.AreaSezione = p.AreaSezione;
    r.XGSezione = p.XGSezione;
    r.YGSezione = p.YGSezione;
    r.JxSezione = p.JxSezione;
    r.JySezione = p.JySezione;
    r.AreaArmature = p.AreaArmature;
    r.XGArmature = p.XGArmature;
    r.YGArmature = p.YGArmature;
    r.AreaOmogenea = p.AreaOmogenea;
    r.XGOmogenea = p.XGOmogenea;
    r.YGOmogenea = p.YGOmogenea;
    r.JxOmogenea = p.JxOmogenea;
    r.JyOmogenea = p.JyOmogenea;
}

}  // namespace

// Runs combinations primo..ultimo with one reused solver. A failure does not stop the run: its
// message is queued and the combination is stored like the others, with whatever Calcola left in
// its fields.
void CalcolaTensioniSLE(const IngressiSLE& in, const DatiVerifica& v, RisultatiTensioniSLE& r, int primo,
                        int ultimo) {
    DimensionaRisultatiSLE(r, v, primo, ultimo);
    // These two maxima cover only the combinations of this call and hold absolute values, so
    // compression and tension compete for them.
    r.MaxTensioneCls = r.MaxTensioneAcciaio = 0;
    ProceduraKESTRO p;
    p.Prepara(in.N, in.NBarre);
    std::string messaggio, errori;
    const int inizio2 = in.InizioSezione2;
    for (int k = std::max(primo, 0); k <= ultimo; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const AzioniSLE az = in.Azioni ? in.Azioni(k) : AzioniSLE{};
        if (!Esegui(p, in, az, messaggio)) {
            if (!errori.empty()) errori += "\n";
            errori += suite::TestoNumerato("0340comb.") + " " + std::to_string(k) + " : " + messaggio;
        }
        MemorizzaProprieta(p, r);
        // Vertex stresses, each cast in its own array.
        for (int i = 1; i <= in.N; ++i) {
            // Sigma is shifted by one position: vertex i sits at i + 1.
            double s = p.Sigma[static_cast<std::size_t>(i) + 1];
            // The plane extends over the cracked zone, where this concrete carries no stress.
            if (!in.Reagente && s > 0) s = 0;
            // Section 2 is numbered from its own start: with InizioSezione2 = 5, vertex 7 goes to
            // slot 2 of the second array and vertex 5 to slot 0.
            if (i < inizio2) {
                if (i < ColonneVertici) r.TensioniVertici1[kk][static_cast<std::size_t>(i)] = s;
            } else if (i - inizio2 < ColonneVertici) {
                r.TensioniVertici2[kk][static_cast<std::size_t>(i - inizio2)] = s;
            }
            r.MaxTensioneCls = std::max(r.MaxTensioneCls, std::fabs(s));
        }
        const double maxCls = !in.Reagente && p.MaxCls > 0 ? 0.0 : p.MaxCls;
        // A concrete without tension that is wholly stretched has no
        // compression: its minimum reads 0 like its stored vertex stresses.
        const double minCls = !in.Reagente && p.MinCls > 0 ? 0.0 : p.MinCls;
        for (int i = 1; i <= in.NBarre; ++i) {
            const double s = p.SigmaBarre[static_cast<std::size_t>(i)];
            // Same split for the bars, counted from 1 in both groups: with 4 bars A, bar 6 becomes
            // bar 2 of B.
            if (i <= in.NArmatureA) {
                if (static_cast<std::size_t>(i) < r.TensioniArmA[kk].size()) r.TensioniArmA[kk][static_cast<std::size_t>(i)] = s;
            } else if (static_cast<std::size_t>(i - in.NArmatureA) < r.TensioniArmB[kk].size()) {
                r.TensioniArmB[kk][static_cast<std::size_t>(i - in.NArmatureA)] = s;
            }
            r.MaxTensioneAcciaio = std::max(r.MaxTensioneAcciaio, std::fabs(s));
        }
        // Extremes, split by cast and bar type: an index past the limit goes
        // to the second pair, counted from the limit.
        const auto dividi = [kk](int indice, bool primo, int base, double valore, std::vector<double>& t1,
                                 std::vector<int>& i1, std::vector<double>& t2, std::vector<int>& i2) {
            (primo ? t1 : t2)[kk] = valore;
            (primo ? i1 : i2)[kk] = primo ? indice : indice - base;
        };
        // The extreme is that of the whole section and goes only to the cast that holds it; the
        // other cast keeps the 0 set by DimensionaRisultatiSLE, not an extreme of its own.
        dividi(p.VertMaxCls, p.VertMaxCls < inizio2, inizio2, maxCls, r.TensMaxCls1, r.VertMaxCls1, r.TensMaxCls2,
               r.VertMaxCls2);
        dividi(p.VertMinCls, p.VertMinCls < inizio2, inizio2, minCls, r.TensMinCls1, r.VertMinCls1, r.TensMinCls2,
               r.VertMinCls2);
        dividi(p.BarraMax, p.BarraMax <= in.NArmatureA, in.NArmatureA, p.MaxBarre, r.TensMaxArmA, r.BarraMaxArmA,
               r.TensMaxArmB, r.BarraMaxArmB);
        dividi(p.BarraMin, p.BarraMin <= in.NArmatureA, in.NArmatureA, p.MinBarre, r.TensMinArmA, r.BarraMinArmA,
               r.TensMinArmB, r.BarraMinArmB);
        MemorizzaAsse(p, in.N, r, kk);
    }
    // One box for the whole run rather than one per failing combination.
    if (!errori.empty()) {
        suite::Messaggi().Bip();
        suite::Messaggi().Messaggio(suite::IconaMessaggio::Errore, errori, suite::PulsanteOK, suite::PulsanteOK);
    }
}

// Solves one set of actions and stores it in row 0, all under section 1 and bars A without
// splitting casts or groups. No box is shown: the caller gets the message.
bool TensioniSLETaglio(const IngressiSLE& in, const AzioniSLE& az, RisultatiTensioniSLE& r, std::string& messaggio) {
    messaggio.clear();
    ProceduraKESTRO p;
    p.Prepara(in.N, in.NBarre);
    // Leaves before `r` is touched, so a failure keeps the results already there.
    if (!Esegui(p, in, az, messaggio)) return false;
    const auto colonne = static_cast<std::size_t>(2 * (in.N + 2) + 2);
    const auto colBarre = static_cast<std::size_t>(in.NBarre) + 2;
    const auto colVertici = std::max<std::size_t>(ColonneVertici, static_cast<std::size_t>(in.N) + 2);
    // Rows only ever grow here, so a result object already sized for a longer run keeps its layout
    // and its other rows.
    const auto assicura = [](auto& righe, std::size_t colonne) {
        if (righe.empty()) righe.resize(1);
        if (righe[0].size() < colonne) righe[0].resize(colonne);
    };
    for (auto* a : {&r.PianoR0, &r.PianoRx, &r.PianoRy, &r.SAsseNeutro, &r.JAsseNeutro, &r.BAsseNeutro,
                    &r.TensMaxCls1, &r.TensMinCls1, &r.TensMaxArmA, &r.TensMinArmA})
        if (a->empty()) a->resize(1);
    for (auto* a : {&r.NPuntiAsse, &r.VertMaxCls1, &r.VertMinCls1, &r.BarraMaxArmA, &r.BarraMinArmA})
        if (a->empty()) a->resize(1);
    assicura(r.PuntiAsse, colonne);
    assicura(r.PoligonoX, colonne);
    assicura(r.PoligonoY, colonne);
    assicura(r.TensioniVertici1, colVertici);
    assicura(r.TensioniArmA, colBarre);
    MemorizzaAsse(p, in.N, r, 0);
    // Stresses are stored as the plane gives them, so tension in a concrete that does not resist
    // it stays positive here, unlike in CalcolaTensioniSLE.
    r.TensMaxCls1[0] = p.MaxCls;
    r.VertMaxCls1[0] = p.VertMaxCls;
    r.TensMinCls1[0] = p.MinCls;
    r.VertMinCls1[0] = p.VertMinCls;
    r.TensMaxArmA[0] = p.MaxBarre;
    r.BarraMaxArmA[0] = p.BarraMax;
    r.TensMinArmA[0] = p.MinBarre;
    r.BarraMinArmA[0] = p.BarraMin;
    // Unshifted: position j holds shifted point j, that is joined vertex j - 1
    // (position 1 the last vertex).
    for (int j = 1; j <= in.N; ++j) r.TensioniVertici1[0][static_cast<std::size_t>(j)] = p.Sigma[static_cast<std::size_t>(j)];
    for (int i = 1; i <= in.NBarre; ++i) r.TensioniArmA[0][static_cast<std::size_t>(i)] = p.SigmaBarre[static_cast<std::size_t>(i)];
    return true;
}

}  // namespace dorvan
