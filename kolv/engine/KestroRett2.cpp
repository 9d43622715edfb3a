// Stresses of the two-cast cracked section: the compressed part of each
// casting is found by iteration from the planes locked in by earlier stages.
#include "kolv/engine/KestroRett2.h"

#include "foundation/Testi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kolv {

namespace {

constexpr int MaxIterazioni = 20;
constexpr double Tolleranza = 1e-4;
// Room of the clipped working lists: a clip adds at most one vertex per edge,
// so outlines of up to 500 vertices always fit.
constexpr int PostiLista = 1001;

std::string Messaggio(std::string_view letterale) {
    return "proc. KestroRett2: " + suite::TestoNumerato(letterale);
}

struct Getto {
    int i1 = 1, i2 = 0;
    bool reagisce = false;         ///< counted whole, tension included
    double A = 0, S = 0, I = 0;    ///< gross properties
    double yMin = 0, yMax = 0;
    ProprietaTratto compresso;     ///< the part found compressed
};

// Area and extents of a casting that does not react in tension: its second
// moment is only needed once the casting is found wholly compressed.
void MisuraGetto(std::span<const double> x, std::span<const double> y, Getto& g) {
    g.A = g.S = g.I = 0;
    g.yMin = g.yMax = g.i2 >= 1 ? y[g.i2] : 0;
    if (g.i2 - g.i1 < 2) return;
    double xp = x[g.i2], yp = y[g.i2];
    for (int i = g.i1; i <= g.i2; ++i) {
        const double v = x[i] * yp - xp * y[i];
        g.A += v / 2;
        g.S += (yp + y[i]) * v / 6;
        if (y[i] < g.yMin) g.yMin = y[i];
        else if (y[i] > g.yMax) g.yMax = y[i];
        xp = x[i];
        yp = y[i];
    }
}

// The compressed part of a casting under the plane a + b*y. Returns false when
// the plane is zero at both extremes, leaving the previous part in place.
struct Liste {
    std::array<double, PostiLista> x, y;
};
bool ParteCompressa(std::span<const double> x, std::span<const double> y, Getto& g, double a, double b,
                    Liste& lista) {
    const double sLo = a + b * g.yMin, sHi = a + b * g.yMax;
    if (sLo * sHi < 0) {
        int no = 0;
        TagliaPoligonoRetta(x, y, g.i1, g.i2, a, b, lista.x, lista.y, no);
        g.compresso = ProprietaPoligonoTratto(lista.x, lista.y, 1, no);
    } else if (sLo + sHi > 0) {
        g.compresso = {};
    } else if (sLo + sHi < 0) {
        g.compresso = ProprietaPoligonoTratto(x, y, g.i1, g.i2);
    } else {
        return false;
    }
    return true;
}

}  // namespace

ProprietaTratto ProprietaPoligonoTratto(std::span<const double> x, std::span<const double> y, int i1, int i2) {
    ProprietaTratto p;
    if (i2 - i1 < 2) return p;
    double xp = x[i2], yp = y[i2];
    for (int i = i1; i <= i2; ++i) {
        const double v = x[i] * yp - xp * y[i];
        p.A += v / 2;
        p.S += (yp + y[i]) * v / 6;
        p.I += (yp * yp + yp * y[i] + y[i] * y[i]) * v / 12;
        xp = x[i];
        yp = y[i];
    }
    return p;
}

void TagliaPoligonoRetta(std::span<const double> x, std::span<const double> y, int i1, int i2, double a, double b,
                         std::span<double> xo, std::span<double> yo, int& no) {
    no = 0;
    if (i2 - i1 < 2) return;
    const int posti = static_cast<int>(std::min(xo.size(), yo.size())) - 1;
    auto aggiungi = [&](double xv, double yv) {
        if (no >= posti) return;
        ++no;
        xo[no] = xv;
        yo[no] = yv;
    };
    double xp = x[i2], yp = y[i2];
    double fp = a + b * yp;
    bool sullaRetta = false;  // the previous vertex lies on the line and waits
    for (int i = i1; i <= i2; ++i) {
        const double f = a + b * y[i];
        if (sullaRetta) {
            if (f < 0) {
                aggiungi(xp, yp);
                aggiungi(x[i], y[i]);
            }
            sullaRetta = f == 0;
        } else {
            if (fp * f < 0) {
                const double t = fp / (fp - f);
                aggiungi(xp + (x[i] - xp) * t, yp + (y[i] - yp) * t);
            }
            if (f < 0) {
                aggiungi(x[i], y[i]);
            } else if (f == 0) {
                if (fp < 0) aggiungi(x[i], y[i]);
                else sullaRetta = true;
            }
        }
        xp = x[i];
        yp = y[i];
        fp = f;
    }
    if (sullaRetta && a + b * y[i1] < 0) aggiungi(x[i2], y[i2]);
}

bool Cramer(double A, double S, double I, double N, double M, double& kappa, double& sigma0) {
    const double det = A * I - S * S;
    const double nk = A * M - S * N;
    if (!(det > std::abs(nk) * 1e-30)) return false;
    const double ns = I * N - S * M;
    if (!(det > std::abs(ns) * 1e-30)) return false;
    kappa = nk / det;
    sigma0 = ns / det;
    return true;
}

void KestroRett2(int n, int k, std::span<const double> x, std::span<const double> y, const GruppoAcciaio& s1,
                 const GruppoAcciaio& s2, const GruppoAcciaio& s3, double N, double M, double rs1, double rg,
                 double rs2, double rs3, bool reagisce1, bool reagisce2, double e, double d, double c, double b,
                 double& kappa, double& sigma0, std::string& messaggio) {
    messaggio.clear();
    if ((N == 0 && M == 0) || (n == 0 && s1.N == 0 && s2.N == 0 && s3.N == 0)) {
        kappa = sigma0 = 0;
        return;
    }
    k = std::clamp(k, 1, n + 1);

    // Plain concrete that no compression holds together (a beam end before
    // the strands' transfer length, with its own weight's moment): no part of
    // it balances the load without tension, and the iteration below could
    // only end on an empty compressed part. Such a section is uncracked.
    double areaAcciaio = 0;
    for (const auto& [g, r] : {std::pair{&s1, rs1}, std::pair{&s2, rs2}, std::pair{&s3, rs3}})
        for (int i = 1; i <= g->N; ++i) areaAcciaio += std::abs(r * g->A[i]);
    if (areaAcciaio == 0 && !(N < 0)) reagisce1 = reagisce2 = true;

    Getto g1, g2;
    g1.i2 = k - 1;
    g1.reagisce = reagisce1;
    g2.i1 = k;
    g2.i2 = n;
    g2.reagisce = reagisce2;
    auto lordo = [&](Getto& g, std::string_view testoNegativa) {
        if (g.reagisce) {
            const ProprietaTratto p = ProprietaPoligonoTratto(x, y, g.i1, g.i2);
            g.A = p.A;
            g.S = p.S;
            g.I = p.I;
        } else {
            MisuraGetto(x, y, g);
        }
        if (g.A < 0) {
            messaggio = Messaggio(testoNegativa);
            return false;
        }
        if (g.A == 0) {
            // Nothing to clip: the casting adds nothing either way.
            g.S = g.I = 0;
            g.reagisce = true;
        }
        return true;
    };
    if (!lordo(g1, "1568Area getto 1 negativa.") || !lordo(g2, "1569Area getto 2 negativa.")) return;

    // N acts at the centroid of the gross concrete, or of the bare steel when
    // there is no concrete.
    if (N != 0) {
        const double ac = g1.A + g2.A, sc = g1.S + g2.S;
        if (std::abs(N * sc) * 1e-30 < ac) {
            M += N * sc / ac;
        } else {
            double as = 0, ss = 0;
            for (const GruppoAcciaio* g : {&s1, &s2, &s3})
                for (int i = 1; i <= g->N; ++i) {
                    as += g->A[i];
                    ss += g->A[i] * g->Y[i];
                }
            if (std::abs(N * ss) * 1e-30 < as) {
                M += N * ss / as;
            } else {
                messaggio = Messaggio("1570Dati insufficienti per eseguire il calcolo");
                return;
            }
        }
    }

    double As = 0, Ss = 0, Is = 0;
    auto acciaio = [&](const GruppoAcciaio& g, double r) {
        for (int i = 1; i <= g.N; ++i) {
            As += r * g.A[i];
            Ss += r * g.A[i] * g.Y[i];
            Is += r * g.A[i] * g.Y[i] * g.Y[i];
        }
    };
    acciaio(s1, rs1);
    acciaio(s2, rs2);
    acciaio(s3, rs3);
    if (g1.reagisce) {
        As += g1.A;
        Ss += g1.S;
        Is += g1.I;
    }
    if (g2.reagisce) {
        As += rg * g2.A;
        Ss += rg * g2.S;
        Is += rg * g2.I;
    }

    Liste lista;
    auto primaStima = [&](Getto& g, double a, double bb) {
        if (g.reagisce) return;
        if (!ParteCompressa(x, y, g, a, bb, lista)) g.compresso = ProprietaPoligonoTratto(x, y, g.i1, g.i2);
    };
    primaStima(g1, d, e);
    primaStima(g2, b, c);
    double A = As + g1.compresso.A + rg * g2.compresso.A;
    double S = Ss + g1.compresso.S + rg * g2.compresso.S;
    double I = Is + g1.compresso.I + rg * g2.compresso.I;
    if (!Cramer(A, S, I, N, M, kappa, sigma0)) {
        messaggio = Messaggio("1567Errore sub") + " Cramer()";
        return;
    }
    if (g1.reagisce && g2.reagisce) return;

    // The locked-in stresses of the parts found compressed join the load.
    double Nt = N, Mt = M;
    if (!g1.reagisce) {
        Nt += d * g1.compresso.A + e * g1.compresso.S;
        Mt += d * g1.compresso.S + e * g1.compresso.I;
    }
    if (!g2.reagisce) {
        Nt += b * g2.compresso.A + c * g2.compresso.S;
        Mt += b * g2.compresso.S + c * g2.compresso.I;
    }

    for (int it = 0; it < MaxIterazioni; ++it) {
        A = As;
        S = Ss;
        I = Is;
        double Ni = Nt, Mi = Mt;
        if (!g1.reagisce) {
            ParteCompressa(x, y, g1, d + sigma0, e + kappa, lista);
            A += g1.compresso.A;
            S += g1.compresso.S;
            I += g1.compresso.I;
            Ni -= d * g1.compresso.A + e * g1.compresso.S;
            Mi -= d * g1.compresso.S + e * g1.compresso.I;
        }
        if (!g2.reagisce) {
            ParteCompressa(x, y, g2, b + rg * sigma0, c + rg * kappa, lista);
            A += rg * g2.compresso.A;
            S += rg * g2.compresso.S;
            I += rg * g2.compresso.I;
            Ni -= b * g2.compresso.A + c * g2.compresso.S;
            Mi -= b * g2.compresso.S + c * g2.compresso.I;
        }
        const double kappaPrima = kappa, sigma0Prima = sigma0;
        if (!Cramer(A, S, I, Ni, Mi, kappa, sigma0)) {
            messaggio = Messaggio("1567Errore sub") + " Cramer()";
            return;
        }
        if (std::abs(kappaPrima - kappa) < std::max(1e-30, Tolleranza * std::abs(kappa)) &&
            std::abs(sigma0Prima - sigma0) < std::max(1e-30, Tolleranza * std::abs(sigma0)))
            return;
    }
    messaggio = Messaggio("1571Il problema non converge");
}

void KestroRett2InUnitaBase(double L, double F, int n, int k, std::span<const double> x, std::span<const double> y,
                            const GruppoAcciaio& s1, const GruppoAcciaio& s2, const GruppoAcciaio& s3, double N,
                            double M, double rs1, double rg, double rs2, double rs3, bool reagisce1, bool reagisce2,
                            double e, double d, double c, double b, double& kappa, double& sigma0,
                            std::string& messaggio) {
    if ((L == 1 && F == 1) || !(L > 0) || !(F > 0)) {
        KestroRett2(n, k, x, y, s1, s2, s3, N, M, rs1, rg, rs2, rs3, reagisce1, reagisce2, e, d, c, b, kappa, sigma0,
                    messaggio);
        return;
    }
    const auto lunghezze = [L](std::span<const double> v) {
        std::vector<double> w(v.begin(), v.end());
        for (double& a : w) a /= L;
        return w;
    };
    const std::vector<double> xb = lunghezze(x), yb = lunghezze(y);
    struct Gruppo {
        std::vector<double> Y, A;
        GruppoAcciaio g;
    };
    const auto gruppo = [&](const GruppoAcciaio& s) {
        Gruppo r{lunghezze(s.Y), std::vector<double>(s.A.begin(), s.A.end()), {}};
        for (double& a : r.A) a /= L * L;
        r.g = {s.N, r.Y, r.A, s.R};
        return r;
    };
    const Gruppo g1 = gruppo(s1), g2 = gruppo(s2), g3 = gruppo(s3);
    // A plane sigma0 + kappa y: sigma0 a stress (F/L2), kappa a stress per length.
    const double pendenza = L * L * L / F, tensione = L * L / F;
    double kb = kappa * pendenza, sb = sigma0 * tensione;
    KestroRett2(n, k, xb, yb, g1.g, g2.g, g3.g, N / F, M / (F * L), rs1, rg, rs2, rs3, reagisce1, reagisce2,
                e * pendenza, d * tensione, c * pendenza, b * tensione, kb, sb, messaggio);
    kappa = kb / pendenza;
    sigma0 = sb / tensione;
}

}  // namespace kolv
