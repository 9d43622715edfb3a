#include "kolv/frame/SollecitazioniAsta.h"

#include "kolv/frame/CarichiAsta.h"

#include <cmath>

namespace kolv {

namespace {

struct Coppia {
    double x, C;
};

// Calls `su` for each load of member m in condition c, with its local
// components: the self weight and the distributed loads summed into one linear
// load (reported once, even when zero), then each partial load, concentrated
// load, couple and thermal load (by index).
template <class OnLinear, class OnPartial, class OnPoint, class OnCouple, class OnThermal>
void VisitaCarichi(const TdatiGOLP& t, int m, int c, OnLinear&& lineare, OnPartial&& parziale, OnPoint&& puntuale,
                   OnCouple&& coppia, OnThermal&& termico) {
    thread_local std::vector<MemberLoadRef> scratch;
    LinearMemberLoad totale;
    auto somma = [&](const LinearMemberLoad& l) {
        totale.ni += l.ni;
        totale.nj += l.nj;
        totale.qi += l.qi;
        totale.qj += l.qj;
    };
    if (SelfWeightActs(t, c)) somma(SelfWeightLocal(t, m));
    const auto carichi = LoadsOf(t, m, c, scratch);
    for (const MemberLoadRef& r : carichi)
        if (r.kind == MemberLoadRef::Distributed) somma(DistributedLocal(t, r.index));
    lineare(totale);
    for (const MemberLoadRef& r : carichi) {
        switch (r.kind) {
            case MemberLoadRef::Distributed: break;
            case MemberLoadRef::Partial: parziale(PartialLocal(t, r.index)); break;
            case MemberLoadRef::Concentrated: puntuale(ConcentratedLocal(t, r.index)); break;
            case MemberLoadRef::Couple: coppia(Coppia{t.XCoppia[r.index], t.ValoreCoppia[r.index]}); break;
            case MemberLoadRef::Thermal: termico(r.index); break;
        }
    }
}

constexpr auto Nessuno = [](const auto&) {};

bool SuFondazione(const TdatiGOLP& t, int m) { return t.KWinklerAsta[m] != 0; }

// The exact deflection of a member on a Winkler foundation: w = Σ Cj·fj + q/k,
// with f1 = -e^(-βx) sin βx, f2 = -e^(-βx) cos βx and f3, f4 the same of L - x.
struct LineaElastica {
    double beta = 0, k = 0, l = 0, ej = 0;
    double C[4]{};

    LineaElastica(const TdatiGOLP& t, int m, int c) {
        l = t.LunghezzaAsta[m];
        ej = t.ModuloEAsta[m] * t.InerziaAsta[m];
        k = t.KWinklerAsta[m] * t.BaseWinklerAsta[m];
        beta = std::pow(k / (4 * ej), 0.25);
        C[0] = t.TI[c][m];
        C[1] = t.MI[c][m];
        C[2] = t.TJ[c][m];
        C[3] = t.MJ[c][m];
    }
    // Homogeneous part and its 2nd and 3rd derivatives at x.
    void Valuta(double x, double& w, double& w2, double& w3) const {
        const double b2 = beta * beta, b3 = b2 * beta;
        const double e1 = std::exp(-beta * x), s1 = std::sin(beta * x), c1 = std::cos(beta * x);
        const double y = l - x;
        const double e2 = std::exp(-beta * y), s2 = std::sin(beta * y), c2 = std::cos(beta * y);
        w = -C[0] * e1 * s1 - C[1] * e1 * c1 - C[2] * e2 * s2 - C[3] * e2 * c2;
        w2 = 2 * b2 * (C[0] * e1 * c1 - C[1] * e1 * s1 + C[2] * e2 * c2 - C[3] * e2 * s2);
        w3 = -2 * b3 * (C[0] * e1 * (c1 + s1) + C[1] * e1 * (c1 - s1)) +
             2 * b3 * (C[2] * e2 * (c2 + s2) + C[3] * e2 * (c2 - s2));
    }
};

}  // namespace

void MomentoAsta(int m, int c, int n, const double* x, double* M, const TdatiGOLP& t) {
    for (int g = 1; g <= n; ++g) M[g] = 0;
    if (SuFondazione(t, m)) {
        const LineaElastica e(t, m, c);
        for (int g = 1; g <= n; ++g) {
            double w, w2, w3;
            e.Valuta(x[g], w, w2, w3);
            M[g] = e.ej * w2;
        }
        return;
    }
    const double l = t.LunghezzaAsta[m], mi = t.MI[c][m], ti = t.TI[c][m];
    for (int g = 1; g <= n; ++g) M[g] = -mi + ti * x[g];
    VisitaCarichi(
        t, m, c,
        [&](const LinearMemberLoad& q) {
            const double dq = q.qj - q.qi;
            for (int g = 1; g <= n; ++g) M[g] += q.qi * x[g] * x[g] / 2 + dq * x[g] * x[g] * x[g] / (6 * l);
        },
        [&](const PartialMemberLoad& p) {
            const double dl = p.b - p.a, r = dl * (p.qs + p.qe) / 2;
            for (int g = 1; g <= n; ++g) {
                const double xg = x[g];
                if (xg <= p.a) continue;
                if (xg < p.b) {
                    const double d = xg - p.a;
                    M[g] += p.qs * d * d / 2 + (p.qe - p.qs) * d * d * d / (6 * dl);
                } else {
                    M[g] += dl * dl * (p.qe + 2 * p.qs) / 6 + r * (xg - p.b);
                }
            }
        },
        [&](const PointMemberLoad& p) {
            for (int g = 1; g <= n; ++g)
                if (x[g] >= p.x) M[g] += p.F * (x[g] - p.x);
        },
        [&](const Coppia& cp) {
            for (int g = 1; g <= n; ++g)
                if (x[g] >= cp.x) M[g] -= cp.C;
        },
        Nessuno);
}

void TaglioAsta(int m, int c, int n, const double* x, double* V, const TdatiGOLP& t) {
    for (int g = 1; g <= n; ++g) V[g] = 0;
    if (SuFondazione(t, m)) {
        const LineaElastica e(t, m, c);
        for (int g = 1; g <= n; ++g) {
            double w, w2, w3;
            e.Valuta(x[g], w, w2, w3);
            V[g] = e.ej * w3;
        }
        return;
    }
    const double l = t.LunghezzaAsta[m], ti = t.TI[c][m];
    for (int g = 1; g <= n; ++g) V[g] = ti;
    VisitaCarichi(
        t, m, c,
        [&](const LinearMemberLoad& q) {
            const double dq = q.qj - q.qi;
            for (int g = 1; g <= n; ++g) V[g] += q.qi * x[g] + dq * x[g] * x[g] / (2 * l);
        },
        [&](const PartialMemberLoad& p) {
            const double dl = p.b - p.a, r = dl * (p.qs + p.qe) / 2;
            for (int g = 1; g <= n; ++g) {
                const double xg = x[g];
                if (xg <= p.a) continue;
                if (xg < p.b) {
                    const double d = xg - p.a;
                    V[g] += p.qs * d + (p.qe - p.qs) * d * d / (2 * dl);
                } else {
                    V[g] += r;
                }
            }
        },
        [&](const PointMemberLoad& p) {
            for (int g = 1; g <= n; ++g)
                if (x[g] >= p.x) V[g] += p.F;
        },
        Nessuno, Nessuno);
}

void SforzoNormaleAsta(int m, int c, int n, const double* x, double* N, const TdatiGOLP& t) {
    const double l = t.LunghezzaAsta[m], ni = t.NI[c][m];
    for (int g = 1; g <= n; ++g) N[g] = -ni;
    VisitaCarichi(
        t, m, c,
        [&](const LinearMemberLoad& q) {
            const double dn = q.nj - q.ni;
            for (int g = 1; g <= n; ++g) N[g] -= q.ni * x[g] + dn * x[g] * x[g] / (2 * l);
        },
        [&](const PartialMemberLoad& p) {
            const double dl = p.b - p.a;
            for (int g = 1; g <= n; ++g) {
                const double xg = x[g];
                if (xg <= p.a) continue;
                if (xg < p.b) {
                    const double d = xg - p.a;
                    N[g] -= p.ps * d + (p.pe - p.ps) * d * d / (2 * dl);
                } else {
                    N[g] -= dl * (p.ps + p.pe) / 2;
                }
            }
        },
        [&](const PointMemberLoad& p) {
            for (int g = 1; g <= n; ++g)
                if (x[g] >= p.x) N[g] -= p.P;
        },
        Nessuno, Nessuno);
}

void SpostamentoAsta(int m, int c, int n, const double* x, double* DX, double* DY, double* P, const TdatiGOLP& t) {
    for (int g = 1; g <= n; ++g) DX[g] = DY[g] = P[g] = 0;
    const double l = t.LunghezzaAsta[m], cs = t.CosAsta[m], sn = t.SinAsta[m];
    const int i = t.NodoI[m], j = t.NodoJ[m];
    const double xi = t.SpostXNodo[c][i], yi = t.SpostYNodo[c][i];
    const double xj = t.SpostXNodo[c][j], yj = t.SpostYNodo[c][j];

    if (SuFondazione(t, m)) {
        // The deflection is absolute here (the foundation holds the member),
        // so only the axial movement is interpolated between the nodes.
        const LineaElastica e(t, m, c);
        LinearMemberLoad q;
        VisitaCarichi(t, m, c, [&](const LinearMemberLoad& l0) { q = l0; }, Nessuno, Nessuno, Nessuno, Nessuno);
        const double uai = xi * cs + yi * sn, uaj = xj * cs + yj * sn;
        for (int g = 1; g <= n; ++g) {
            const double xi_ = x[g] / l;
            double w, w2, w3;
            e.Valuta(x[g], w, w2, w3);
            w += (q.qi + (q.qj - q.qi) * xi_) / e.k;
            const double ua = uai + xi_ * (uaj - uai);
            DX[g] = ua * cs - w * sn;
            DY[g] = ua * sn + w * cs;
        }
        return;
    }

    const double ej = t.ModuloEAsta[m] * t.InerziaAsta[m];
    const double l2 = l * l, l4 = l2 * l2;
    // v(x) across the chord is accumulated in DX, then laid on the chord.
    double* v = DX;
    const double mi = t.MI[c][m], mj = t.MJ[c][m];
    for (int g = 1; g <= n; ++g) {
        const double xg = x[g], y = l - xg;
        v[g] = mi * y * (l2 - y * y) / (6 * ej * l) - mj * xg * (l2 - xg * xg) / (6 * ej * l);
    }
    VisitaCarichi(
        t, m, c,
        [&](const LinearMemberLoad& q) {
            const double dq = q.qj - q.qi;
            for (int g = 1; g <= n; ++g) {
                const double s = x[g] / l, s3 = s * s * s;
                v[g] += q.qi * l4 / (24 * ej) * (s - 2 * s3 + s3 * s) +
                        dq * l4 / (360 * ej) * (7 * s - 10 * s3 + 3 * s3 * s * s);
            }
        },
        [&](const PartialMemberLoad& p) {
            const double a = p.a, b = p.b, dl = b - a;
            if (dl == 0) return;
            const double qs = p.qs, qe = p.qe;
            const double r = dl * (qs + qe) / 2;
            const double ra = -(dl * dl * (qe + 2 * qs) / 6 + (l - b) * r) / l;
            auto fi = [&](double xg) {
                if (xg <= a) return 0.0;
                if (xg < b) {
                    const double d = xg - a, d4 = d * d * d * d;
                    return qs * d4 / 24 + (qe - qs) * d4 * d / (120 * dl);
                }
                const double d = xg - b, dl2 = dl * dl;
                return dl2 * dl2 * (4 * qs + qe) / 120 + dl2 * dl * (3 * qs + qe) * d / 24 +
                       dl2 * (2 * qs + qe) * d * d / 12 + r * d * d * d / 6;
            };
            const double phi = -ra * l2 / 6 - fi(l) / l;
            for (int g = 1; g <= n; ++g) {
                const double xg = x[g];
                v[g] += (ra * xg * xg * xg / 6 + phi * xg + fi(xg)) / ej;
            }
        },
        [&](const PointMemberLoad& p) {
            for (int g = 1; g <= n; ++g) {
                const double xg = x[g];
                if (xg <= p.x) {
                    const double bb = l - p.x;
                    v[g] += p.F * bb * xg * l * (1 - (bb / l) * (bb / l) - (xg / l) * (xg / l)) / (6 * ej);
                } else {
                    const double aa = p.x, y = l - xg;
                    v[g] += p.F * aa * y * l * (1 - (aa / l) * (aa / l) - (y / l) * (y / l)) / (6 * ej);
                }
            }
        },
        [&](const Coppia& cp) {
            for (int g = 1; g <= n; ++g) {
                const double xg = x[g];
                if (xg < cp.x) {
                    const double bb = l - cp.x;
                    v[g] -= cp.C * xg * (l2 - 3 * bb * bb - xg * xg) / (6 * ej * l);
                } else {
                    const double y = l - xg;
                    v[g] += cp.C * y * (l2 - 3 * cp.x * cp.x - y * y) / (6 * ej * l);
                }
            }
        },
        [&](int k) {
            const double tt = (t.DeltaTInfCaricoTermico[k] - t.DeltaTSupCaricoTermico[k]) * t.AlfaCaricoTermico[k] /
                              (2 * t.HSezioneCaricoTermico[k]);
            for (int g = 1; g <= n; ++g) v[g] += tt * x[g] * (x[g] - l);
        });
    for (int g = 1; g <= n; ++g) {
        const double s = x[g] / l, vg = v[g];
        DX[g] = xi + s * (xj - xi) - sn * vg;
        DY[g] = yi + s * (yj - yi) + cs * vg;
    }
}

}  // namespace kolv
