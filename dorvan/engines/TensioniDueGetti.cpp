#include "dorvan/engines/TensioniDueGetti.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/GeometriaDORVAN.h"
#include "dorvan/core/LatiVisibili.h"
#include "foundation/GeneralProc.h"
#include "foundation/Geometria.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"

namespace dorvan {

void IntegraliPoligonoY(int da, int a, const double* X, const double* Y, double& A, double& S, double& I) {
    A = S = I = 0;
    if (a - da + 1 < 3) return;
    for (int i = da; i <= a; ++i) {
        const int p = i == da ? a : i - 1;
        const double v = X[i] * Y[p] - X[p] * Y[i];
        A += v / 2;
        S += (Y[p] + Y[i]) * v / 6;
        I += v * (Y[i] * Y[i] + Y[p] * Y[p] + Y[p] * Y[i]) / 12;
    }
}

void TagliaPoligono(int da, int a, const double* X, const double* Y, double c, double m, std::vector<double>& Xt,
                    std::vector<double>& Yt, int& conteggio) {
    conteggio = 0;
    const auto aggiungi = [&](double x, double y) {
        ++conteggio;
        if (Xt.size() <= static_cast<std::size_t>(conteggio)) {
            Xt.resize(static_cast<std::size_t>(conteggio) + 1);
            Yt.resize(static_cast<std::size_t>(conteggio) + 1);
        }
        Xt[static_cast<std::size_t>(conteggio)] = x;
        Yt[static_cast<std::size_t>(conteggio)] = y;
    };
    if (a <= da + 1) {
        aggiungi(X[da], Y[da]);
        return;
    }
    int trattenuto = 0;  // a zero point held back, 0 when none
    for (int i = da; i <= a; ++i) {
        const int p = i == da ? a : i - 1;
        const double sp = c + m * Y[p], sc = c + m * Y[i];
        if (sp * sc < 0) {
            const double t = sp / (sp - sc);
            aggiungi(X[p] + (X[i] - X[p]) * t, Y[p] + (Y[i] - Y[p]) * t);
        }
        if (sc < 0) {
            if (trattenuto != 0) aggiungi(X[trattenuto], Y[trattenuto]);
            trattenuto = 0;
            aggiungi(X[i], Y[i]);
        } else if (sc == 0) {
            if (sp < 0) {
                aggiungi(X[i], Y[i]);
                trattenuto = 0;
            } else {
                trattenuto = i;
            }
        } else {
            trattenuto = 0;
        }
    }
    if (trattenuto != 0 && c + m * Y[da] < 0) aggiungi(X[trattenuto], Y[trattenuto]);
}

namespace {

struct Somme {
    double A = 0, S = 0, I = 0;
    Somme& operator+=(const Somme& o) {
        A += o.A;
        S += o.S;
        I += o.I;
        return *this;
    }
    Somme operator*(double f) const { return {A * f, S * f, I * f}; }
};

struct Getto {
    int da = 1, a = 0;
    bool reagente = false;
    Somme lorde;        // gross cast
    double yMin = 0, yMax = 0;
    Somme reattive;     // reacting part of the last pass
};

std::string Prefisso() { return "proc. KestroRett2: "; }

}  // namespace

bool KestroRett2(int n, int s, const double* X, const double* Y, const GruppoBarre& gA, const GruppoBarre& gB,
                 const GruppoBarre& gC, double N, double M, double eta, bool reagente1, bool reagente2, double a1,
                 double b1, double a2, double b2, double& r1, double& r0, std::string& messaggio) {
    messaggio.clear();
    r0 = r1 = 0;
    if ((N == 0 && M == 0) || (n == 0 && gA.N <= 0 && gB.N <= 0 && gC.N <= 0)) return true;
    s = std::clamp(s, 1, n + 1);

    // Gross casts.
    Getto g[2];
    g[0].da = 1;
    g[0].a = s - 1;
    g[0].reagente = reagente1;
    g[1].da = s;
    g[1].a = n;
    g[1].reagente = reagente2;
    for (int c = 0; c < 2; ++c) {
        Getto& t = g[c];
        IntegraliPoligonoY(t.da, t.a, X, Y, t.lorde.A, t.lorde.S, t.lorde.I);
        if (!t.reagente && t.a - t.da + 1 > 2) {
            t.yMin = *std::min_element(Y + t.da, Y + t.a + 1);
            t.yMax = *std::max_element(Y + t.da, Y + t.a + 1);
        }
        if (t.lorde.A < 0) {
            messaggio = Prefisso() + suite::TestoNumerato(c == 0 ? "0609Area getto 1 negativa." : "0610Area getto 2 negativa.");
            return false;
        }
        if (t.lorde.A == 0) {
            t.lorde = {};
            t.reagente = true;
        }
    }

    // Bar sums.
    Somme barre[3];
    double nBarre[3] = {gA.NOmog, gB.NOmog, gC.NOmog};
    const GruppoBarre* gruppi[3] = {&gA, &gB, &gC};
    for (int q = 0; q < 3; ++q)
        for (int i = 1; i <= gruppi[q]->N; ++i) {
            const double ar = gruppi[q]->Area[i], y = gruppi[q]->Y[i];
            barre[q] += Somme{ar, ar * y, ar * y * y};
        }

    // The moment to the origin, through the centroid of the gross casts taken
    // with equal weight, else of the bars.
    if (N != 0) {
        const double Ac = g[0].lorde.A + g[1].lorde.A, Sc = g[0].lorde.S + g[1].lorde.S;
        const double As = barre[0].A + barre[1].A + barre[2].A, Ss = barre[0].S + barre[1].S + barre[2].S;
        if (Ac > 1e-30 * std::fabs(Sc * N)) {
            M += N * Sc / Ac;
        } else if (As > 1e-30 * std::fabs(Ss * N)) {
            M += N * Ss / As;
        } else {
            messaggio = Prefisso() + suite::TestoNumerato("0604Dati insufficienti per eseguire il calcolo");
            return false;
        }
    }

    // The fixed part: homogenised bars and the tension-resisting casts.
    Somme fisso;
    for (int q = 0; q < 3; ++q) fisso += barre[q] * nBarre[q];
    if (g[0].reagente) fisso += g[0].lorde;
    if (g[1].reagente) fisso += g[1].lorde * eta;

    thread_local std::vector<double> Xt, Yt;
    const double pesi[2] = {1.0, eta};
    // The reacting part of a cast under the stress line c + m y. The first
    // guess takes a cast without stress whole; later passes keep its part.
    const auto reazione = [&](int q, double c, double m, bool primo) {
        Getto& t = g[q];
        const double s1 = c + m * t.yMin, s2 = c + m * t.yMax;
        if (s1 * s2 >= 0) {
            if (s1 + s2 < 0 || (primo && s1 + s2 == 0))
                t.reattive = t.lorde * pesi[q];
            else if (s1 + s2 > 0)
                t.reattive = {};
            // a zero sum keeps the previous pass's part
        } else {
            int cnt = 0;
            TagliaPoligono(t.da, t.a, X, Y, c, m, Xt, Yt, cnt);
            Somme r;
            IntegraliPoligonoY(1, cnt, Xt.data(), Yt.data(), r.A, r.S, r.I);
            t.reattive = r * pesi[q];
        }
    };
    const auto cramer = [&]() {
        Somme tot = fisso;
        for (int q = 0; q < 2; ++q)
            if (!g[q].reagente) tot += g[q].reattive;
        const double det = tot.A * tot.I - tot.S * tot.S;
        const double n1 = tot.A * M - tot.S * N, n0 = tot.I * N - tot.S * M;
        if (!(std::fabs(n1) * 1e-30 < det) || !(std::fabs(n0) * 1e-30 < det)) {
            messaggio = Prefisso() + suite::TestoNumerato("0608Errore sub") + " Cramer()";
            return false;
        }
        r1 = n1 / det;
        r0 = n0 / det;
        return true;
    };

    // First guess from the prestress lines alone.
    if (!g[0].reagente) reazione(0, b1, a1, true);
    if (!g[1].reagente) reazione(1, b2, a2, true);
    if (!cramer()) return false;
    if (g[0].reagente && g[1].reagente) return true;

    // Twenty passes settle most sections. A prestressed one can contract more
    // slowly (0.7 a pass) and still reach its answer, so past that the
    // iteration goes on while every pass changes the plane less than the one
    // before, never beyond a fixed number of passes.
    constexpr int PassiLiberi = 20, PassiMassimi = 200;
    double variazionePrima = 0;
    for (int passo = 1; passo <= PassiMassimi; ++passo) {
        const double r1p = r1, r0p = r0;
        // Section 2's prestress is a stress of section 2 itself, beside eta
        // times the plane of section 1.
        if (!g[0].reagente) reazione(0, r0 + b1, r1 + a1, false);
        if (!g[1].reagente) reazione(1, eta * r0 + b2, eta * r1 + a2, false);
        if (!cramer()) return false;
        // Each change measured against its tolerance: below 1 it is within it.
        const double q1 = std::fabs(r1p - r1) / std::max(1e-4 * std::fabs(r1), 1e-30);
        const double q0 = std::fabs(r0p - r0) / std::max(1e-4 * std::fabs(r0), 1e-30);
        if (q1 < 1 && q0 < 1) return true;
        const double variazione = std::max(q1, q0);
        if (passo > PassiLiberi && !(variazione < variazionePrima)) break;
        variazionePrima = variazione;
    }
    messaggio = Prefisso() + suite::TestoNumerato("0607Il problema non converge");
    return false;
}

namespace {

// Prestress line through (y1, s1) and (y2, s2); none when y1 = y2.
void RettaPresollecitazione(const MaterialeSezione& m, double& a, double& b) {
    if (m.PresollY2 == m.PresollY1) {
        a = b = 0;
        return;
    }
    a = (m.PresollSigma2 - m.PresollSigma1) / (m.PresollY2 - m.PresollY1);
    b = (m.PresollSigma1 * m.PresollY2 - m.PresollSigma2 * m.PresollY1) / (m.PresollY2 - m.PresollY1);
}

// Crossings of the line sigma = c + m y = 0 with the real edges of a cast's
// own closed vertex list, sorted by x.
int Incroci(int nv, const std::array<double, MaxVertici + 1>& x, const std::array<double, MaxVertici + 1>& y,
            const std::vector<bool>& reale, double c, double m, std::vector<double>& px, std::vector<double>& py) {
    const double yn = m == 0 ? 1e30 : -c / m;
    int cnt = 0;
    for (int i = 1; i <= nv; ++i) {
        const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(i == nv ? 1 : i + 1);
        if (!reale[a] || !((y[a] - yn) * (y[b] - yn) < 0)) continue;
        if (static_cast<std::size_t>(cnt) + 1 >= px.size()) break;
        ++cnt;
        px[static_cast<std::size_t>(cnt)] = x[b] - (y[b] - yn) * (x[b] - x[a]) / (y[b] - y[a]);
        py[static_cast<std::size_t>(cnt)] = yn;
    }
    OrdinaCoppieReali(px, py, cnt);
    return cnt;
}

// Extremes over stored values 1..n: from the first value, so that a wholly
// compressed cast reports its least compression as the maximum; replaced only
// by strictly larger or smaller values. Without values they stay cleared.
void Estremi(const std::vector<double>& valori, int n, double& max, int& iMax, double& min, int& iMin) {
    if (n < 1) return;
    max = min = valori[1];
    iMax = iMin = 1;
    for (int i = 2; i <= n; ++i) AggiornaEstremi(valori[static_cast<std::size_t>(i)], i, max, iMax, min, iMin);
}

}  // namespace

void CalcolaTensioniDueGetti(const IngressiSLE& in, const DatiVerifica& v, RisultatiTensioniSLE& r) {
    const int totale = v.NCombSLE();
    DimensionaRisultatiSLE(r, v, 1, totale);
    const int nv1 = std::clamp(v.NVerticiSez1, 0, MaxVertici);
    const int nv2 = std::clamp(v.NVerticiSez2, 0, MaxVertici);
    const auto reali1 = MarcaLatiVisibili(nv1, v.XVerticiSez1.data(), v.YVerticiSez1.data());
    const auto reali2 = MarcaLatiVisibili(nv2, v.XVerticiSez2.data(), v.YVerticiSez2.data());
    r.MaxTensioneCls = r.MaxTensioneAcciaio = 0;

    // Bars: ordinates and areas, 1-based.
    const int nA = std::clamp(v.NArmatureA, 0, MaxArmature);
    const int nB = v.AbilitaArmatureB ? std::clamp(v.NArmatureB, 0, MaxArmature) : 0;
    std::vector<double> yA(static_cast<std::size_t>(nA) + 1), arA(yA.size()), yB(static_cast<std::size_t>(nB) + 1),
        arB(yB.size());
    for (int i = 1; i <= nA; ++i) {
        yA[static_cast<std::size_t>(i)] = v.ArmatureA[i].Y;
        arA[static_cast<std::size_t>(i)] = v.ArmatureA[i].Area;
    }
    for (int i = 1; i <= nB; ++i) {
        yB[static_cast<std::size_t>(i)] = v.ArmatureB[i].Y;
        arB[static_cast<std::size_t>(i)] = v.ArmatureB[i].Area;
    }
    const double nOmA = v.MaterialeArmatureA.N, nOmB = v.MaterialeArmatureB.N;
    const double eta = v.MaterialeSez2.CoeffOmogeneizzazione;
    const bool reag1 = v.MaterialeSez1.ReagenteTrazione, reag2 = v.MaterialeSez2.ReagenteTrazione;
    const bool sezione2 = v.AbilitaSezione2;
    double a1, b1, a2, b2;
    RettaPresollecitazione(v.MaterialeSez1, a1, b1);
    RettaPresollecitazione(v.MaterialeSez2, a2, b2);
    const GruppoBarre gA{nA, yA.data(), arA.data(), nOmA}, gB{nB, yB.data(), arB.data(), nOmB}, gC{};
    // Which bars lie in section 2 (none when it is off).
    std::vector<bool> inSez2A(yA.size()), inSez2B(yB.size());
    if (sezione2 && nv2 >= 3) {
        const std::span<const double> x2(v.XVerticiSez2), y2(v.YVerticiSez2);
        for (int i = 1; i <= nA; ++i)
            inSez2A[static_cast<std::size_t>(i)] = suite::PuntoInPoligono(nv2, x2, y2, v.ArmatureA[i].X, v.ArmatureA[i].Y);
        for (int i = 1; i <= nB; ++i)
            inSez2B[static_cast<std::size_t>(i)] = suite::PuntoInPoligono(nv2, x2, y2, v.ArmatureB[i].X, v.ArmatureB[i].Y);
    }

    std::string messaggio;
    for (int k = 1; k <= totale; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const AzioniSLE az = in.Azioni ? in.Azioni(k) : AzioniSLE{};
        double r1 = 0, r0 = 0;
        const bool ok = KestroRett2(in.N, in.InizioSezione2, in.X.data(), in.Y.data(), gA, gB, gC, az.N,
                                    az.N * az.Ey + az.Mx, eta, reag1, reag2, a1, b1, a2, b2, r1, r0, messaggio);
        suite::Condivisi().MessaggioCalcolo = messaggio;
        if (!ok) {
            suite::Messaggi().Bip();
            suite::Messaggi().Messaggio(suite::IconaMessaggio::Errore, messaggio, suite::PulsanteOK, suite::PulsanteOK);
            suite::Condivisi().EsitoOK = false;
            return;
        }
        // Section 1 and the bars follow section 1's line; section 2 its own.
        const double c1 = r0 + b1, m1 = r1 + a1;
        const double c2 = eta * r0 + b2, m2 = eta * r1 + a2;
        auto& t1 = r.TensioniVertici1[kk];
        for (int i = 1; i <= nv1; ++i) {
            const double s = c1 + m1 * v.YVerticiSez1[static_cast<std::size_t>(i)];
            t1[static_cast<std::size_t>(i)] = reag1 ? s : std::min(s, 0.0);
        }
        Estremi(t1, nv1, r.TensMaxCls1[kk], r.VertMaxCls1[kk], r.TensMinCls1[kk], r.VertMinCls1[kk]);
        r.MaxTensioneCls = std::max({r.MaxTensioneCls, std::fabs(r.TensMaxCls1[kk]), std::fabs(r.TensMinCls1[kk])});
        if (sezione2) {
            auto& t2 = r.TensioniVertici2[kk];
            for (int i = 1; i <= nv2; ++i) {
                const double s = c2 + m2 * v.YVerticiSez2[static_cast<std::size_t>(i)];
                t2[static_cast<std::size_t>(i)] = reag2 ? s : std::min(s, 0.0);
            }
            Estremi(t2, nv2, r.TensMaxCls2[kk], r.VertMaxCls2[kk], r.TensMinCls2[kk], r.VertMinCls2[kk]);
            r.MaxTensioneCls = std::max({r.MaxTensioneCls, std::fabs(r.TensMaxCls2[kk]), std::fabs(r.TensMinCls2[kk])});
        }
        // A bar strains with the cast it lies in: in section 1 it carries
        // section 1's first-stage line; in section 2, a cast added later, it
        // takes that cast's own first-stage stress, turned into a bar stress
        // through section 2's modulus (n / eta).
        const auto barra = [&](double nOm, bool inSezione2, double y) {
            if (!inSezione2) return nOm * (c1 + m1 * y);
            const double primaFase = eta > 0 ? (b2 + a2 * y) / eta : 0.0;
            return nOm * (r0 + r1 * y + primaFase);
        };
        auto& tA = r.TensioniArmA[kk];
        for (int i = 1; i <= nA; ++i)
            tA[static_cast<std::size_t>(i)] = barra(nOmA, inSez2A[static_cast<std::size_t>(i)], yA[static_cast<std::size_t>(i)]);
        Estremi(tA, nA, r.TensMaxArmA[kk], r.BarraMaxArmA[kk], r.TensMinArmA[kk], r.BarraMinArmA[kk]);
        auto& tB = r.TensioniArmB[kk];
        for (int i = 1; i <= nB; ++i)
            tB[static_cast<std::size_t>(i)] = barra(nOmB, inSez2B[static_cast<std::size_t>(i)], yB[static_cast<std::size_t>(i)]);
        Estremi(tB, nB, r.TensMaxArmB[kk], r.BarraMaxArmB[kk], r.TensMinArmB[kk], r.BarraMinArmB[kk]);
        for (int q = 0; q < 2; ++q)
            if ((q == 0 ? nA : nB) > 0) {
                const double mx = q == 0 ? r.TensMaxArmA[kk] : r.TensMaxArmB[kk];
                const double mn = q == 0 ? r.TensMinArmA[kk] : r.TensMinArmB[kk];
                r.MaxTensioneAcciaio = std::max({r.MaxTensioneAcciaio, std::fabs(mx), std::fabs(mn)});
            }
        // Neutral-axis crossings of each cast on its real edges.
        r.NPuntiAsse[kk] = Incroci(nv1, v.XVerticiSez1, v.YVerticiSez1, reali1, c1, m1, r.PoligonoX[kk], r.PoligonoY[kk]);
        for (int j = 1; j <= r.NPuntiAsse[kk]; ++j) r.PuntiAsse[kk][static_cast<std::size_t>(j)] = j;
        if (sezione2 && nv2 > 0) {
            r.NPuntiAsse2[kk] = Incroci(nv2, v.XVerticiSez2, v.YVerticiSez2, reali2, c2, m2, r.Poligono2X[kk], r.Poligono2Y[kk]);
            for (int j = 1; j <= r.NPuntiAsse2[kk]; ++j) r.PuntiAsse2[kk][static_cast<std::size_t>(j)] = j;
        }
    }
}

}  // namespace dorvan
