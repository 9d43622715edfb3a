#include "dorvan/engines/DominioSLU.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/engines/IngressiMotori.h"
#include "dorvan/engines/TracciaDominio.h"
#include "foundation/Geometria.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/Numeri.h"
#include "foundation/NumeriAccorciati.h"
#include "foundation/Testi.h"

namespace dorvan {
namespace {

constexpr double Pi = std::numbers::pi;

void Rifiuta(const std::string& testo) {
    suite::Bip();
    suite::MostraMessaggio(testo);
    suite::Condivisi().EsitoOK = false;
}

int PezziLegge(const TDynDblArr& legge) { return legge.size() < 2 ? 0 : static_cast<int>(std::lround(legge[1])); }

// One corner of the admissible strain polygon of a direction: the plane through
// two pivots that satisfies every fibre.
struct Spigolo {
    double EpsBasso = 0, EpsAlto = 0;  // at the lowest and the highest fibre
    int Primo = 0, Secondo = 0;        // the pivots j and i of the pair
    double Angolo = 0;
};

bool StessoMateriale(int a, int b) { return (a <= 4) == (b <= 4); }

// The corners of one direction in increasing polar angle, each distinct plane
// once.
void SpigoliDirezione(int P, const std::array<double, 9>& pv, const std::array<double, 9>& pe,
                      const std::array<double, 5>& fv, int fBasso, int fAlto, std::vector<Spigolo>& spigoli) {
    spigoli.clear();
    for (const auto& [j, i] : CoppiePivot(P)) {
        const double A = pv[j] - pv[i], B = pe[i] - pe[j], C = pe[j] * pv[i] - pv[j] * pe[i];
        double D = std::sqrt(A * A + B * B);
        if (D == 0) D = 1;
        bool tutte = A != 0;
        for (int f = 1; tutte && f <= P / 2; ++f) {
            const double d1 = (A * pe[2 * f - 1] + B * pv[2 * f - 1] + C) / D;
            const double d2 = (A * pe[2 * f] + B * pv[2 * f] + C) / D;
            tutte = (d1 < 0 && 0 < d2) || (d1 > 0 && 0 > d2) ||
                    (d1 != d2 && (std::abs(d1) < 1e-8 || std::abs(d2) < 1e-8));
        }
        if (!tutte) continue;
        Spigolo s;
        s.EpsBasso = -(B * fv[fBasso] + C) / A;
        s.EpsAlto = -(B * fv[fAlto] + C) / A;
        s.Primo = j;
        s.Secondo = i;
        double rho = 0;
        AngoloPolare(s.Angolo, rho, 0, 0, s.EpsBasso, s.EpsAlto);
        // The zero-strain plane is no corner of the polygon around it.
        if (rho > 0) spigoli.push_back(s);
    }
    std::stable_sort(spigoli.begin(), spigoli.end(),
                     [](const Spigolo& a, const Spigolo& b) { return a.Angolo < b.Angolo; });
    // Three pivots on one line give one plane from several pairs: its angle
    // comes out equal up to rounding, and the first pair found keeps it.
    std::size_t m = 0;
    for (std::size_t k = 0; k < spigoli.size(); ++k)
        if (m == 0 || spigoli[k].Angolo > spigoli[m - 1].Angolo + 1e-9) spigoli[m++] = spigoli[k];
    spigoli.resize(m);
}

// The label of a mesh point: the strain of the extreme fibre that holds its
// material's limit in the point's plane, " (sez)" for the concrete, " (arm)"
// for a bar, the bar when both hold theirs. The markers of the ray's corners
// are not always the pivot its plane holds, so the strains decide. A fibre
// beyond its limit is none of the section's (without bars their ordinates are
// the sentinels of an empty set); without a fibre at its limit (no limits
// recorded) the label stays empty.
std::string EtichettaLimite(const DominioSLU& d, std::size_t u, const TPianoDeformazione& piano) {
    const auto rapporto = [](double eps, double minimo, double massimo) {
        const double r = eps < 0 ? (minimo < 0 ? eps / minimo : 0) : (massimo > 0 ? eps / massimo : 0);
        return r > 1 + 1e-6 ? 0 : r;
    };
    struct Fibra {
        double eps, rapporto;
    };
    const auto peggiore = [&](double e1, double e2, double minimo, double massimo) {
        const Fibra a{e1, rapporto(e1, minimo, massimo)}, b{e2, rapporto(e2, minimo, massimo)};
        return b.rapporto > a.rapporto ? b : a;
    };
    const Fibra cls = peggiore(d.EpsClsMin[u], d.EpsClsMax[u], piano[8], piano[9]);
    const Fibra acc = peggiore(d.EpsArmMin[u], d.EpsArmMax[u], piano[10], piano[11]);
    const bool barra = acc.rapporto >= cls.rapporto - 1e-9;
    const Fibra& f = barra ? acc : cls;
    if (f.rapporto < 0.999) return {};
    // The five decimals of the report's other strains, readable where they
    // would show a strain as 0.
    return suite::FormatoFissoLeggibile(f.eps, 15, 5) + (barra ? " (arm)" : " (sez)");
}

}  // namespace

ProprietaContorno ProprietaPoligono(int n, const double* X, const double* Y) {
    ProprietaContorno p;
    for (int i = 1; i <= n; ++i) {
        const int j = i == n ? 1 : i + 1;
        const double a = (X[j] * Y[i] - X[i] * Y[j]) / 2;
        p.Area += a;
        p.Sx += a * (X[i] + X[j]) / 3;
        p.Sy += a * (Y[i] + Y[j]) / 3;
    }
    return p;
}

std::vector<std::pair<int, int>> CoppiePivot(int P) {
    std::vector<std::pair<int, int>> c;
    for (int i = 1; i < P; ++i)
        for (int j = i + 1; j <= P; ++j) c.emplace_back(j, i);
    return c;
}

void RuotaSezione(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& xb,
                  const std::vector<double>& yb, double theta, SezioneRuotata& s) {
    const double c = std::cos(theta), sn = std::sin(theta);
    s.U.resize(x.size());
    s.V.resize(x.size());
    s.Ub.resize(xb.size());
    s.Vb.resize(xb.size());
    s.VcMin = 1e30;
    s.VcMax = -1e30;
    s.VsMin = 1e30;
    s.VsMax = -1e30;
    for (std::size_t i = 0; i < x.size(); ++i) {
        s.U[i] = x[i] * c + y[i] * sn;
        s.V[i] = -x[i] * sn + y[i] * c;
        s.VcMin = std::min(s.VcMin, s.V[i]);
        s.VcMax = std::max(s.VcMax, s.V[i]);
    }
    for (std::size_t i = 0; i < xb.size(); ++i) {
        s.Ub[i] = xb[i] * c + yb[i] * sn;
        s.Vb[i] = -xb[i] * sn + yb[i] * c;
        s.VsMin = std::min(s.VsMin, s.Vb[i]);
        s.VsMax = std::max(s.VsMax, s.Vb[i]);
    }
}

int NumeroPivot(int nb, const SezioneRuotata& s) {
    return nb == 0 ? 4 : (nb == 1 || std::abs(s.VsMax - s.VsMin) < 1e-12 ? 6 : 8);
}

bool CalcolaDominioNMxMy(const IngressiDominio& in, double xG, double yG, RisultatiLIMD& r) {
    const int n = std::max(in.N, 0), nb = std::max(in.NBarre, 0);
    std::vector<double> x(static_cast<std::size_t>(n)), y(x.size()), xb(static_cast<std::size_t>(nb)), yb(xb.size()),
        area(xb.size());
    for (int i = 0; i < n; ++i) {
        x[static_cast<std::size_t>(i)] = in.X[static_cast<std::size_t>(i + 1)] - xG;
        y[static_cast<std::size_t>(i)] = in.Y[static_cast<std::size_t>(i + 1)] - yG;
    }
    for (int i = 0; i < nb; ++i) {
        const auto k = static_cast<std::size_t>(i);
        xb[k] = in.Xb[k + 1] - xG;
        yb[k] = in.Yb[k + 1] - yG;
        area[k] = in.Area[k + 1];
    }
    const auto [yMin, yMax] = std::minmax_element(y.begin(), y.end());

    // A throw-away plane: the laws record their failure strains as they go.
    TPianoDeformazione& piano = r.PianoDeformazione;
    piano = {};
    TRecordIntegrazione cls{}, acc{};
    piano[1] = n > 0 ? *yMin : 0;
    piano[2] = n > 0 ? *yMax : 0;
    piano[3] = 0.01 * piano[1];
    piano[4] = 0.01 * piano[2];
    piano[5] = 0;
    piano[6] = 0.01;
    IntegraSezione(n, x.data(), y.data(), nb, xb.data(), yb.data(), area.data(), in.LeggeCls, in.LeggeAcciaio,
                   in.Fattori, piano, cls, acc);

    const int N1 = static_cast<int>(r.ParametriDominio[13]), N2 = static_cast<int>(r.ParametriDominio[14]);
    DominioSLU& dom = r.Dominio;
    SezioneRuotata s;
    std::vector<Spigolo> spigoli;
    std::vector<double> vSpostate(x.size()), vbSpostate(xb.size());
    for (int k = 0; k < N1; ++k) {
        const double theta = k * Pi / N1, ct = std::cos(theta), st = std::sin(theta);
        RuotaSezione(x, y, xb, yb, theta, s);
        const int P = NumeroPivot(nb, s);
        const std::array<double, 9> pv{0, s.VcMin, s.VcMin, s.VcMax, s.VcMax, s.VsMin, s.VsMin, s.VsMax, s.VsMax};
        const std::array<double, 9> pe{0, piano[8], piano[9], piano[8], piano[9], piano[10], piano[11], piano[10],
                                       piano[11]};
        const std::array<double, 5> fv{0, s.VcMin, s.VcMax, s.VsMin, s.VsMax};
        int fBasso = 1, fAlto = 1;
        for (int f = 2; f <= P / 2; ++f) {
            if (fv[f] < fv[fBasso]) fBasso = f;
            if (fv[f] > fv[fAlto]) fAlto = f;
        }
        const double vL = fv[fBasso], vH = fv[fAlto];
        SpigoliDirezione(P, pv, pe, fv, fBasso, fAlto, spigoli);
        const int m = static_cast<int>(spigoli.size());
        if (m < 3) {
            Rifiuta(suite::TestoNumerato("0000ERRORE: Sezione priva di dominio delle deformazioni"));
            return false;
        }
        for (int raggio = 1; raggio <= N2; ++raggio) {
            const double phi = Pi / 4 + (raggio - 1) * 2 * Pi / N2;
            // The corner list read cyclically as often as the ray needs.
            double a = phi;
            while (a >= spigoli[0].Angolo + 2 * Pi) a -= 2 * Pi;
            while (a < spigoli[0].Angolo) a += 2 * Pi;
            int c = m - 1;
            for (int q = 0; q + 1 < m; ++q)
                if (spigoli[static_cast<std::size_t>(q)].Angolo <= a && a < spigoli[static_cast<std::size_t>(q) + 1].Angolo)
                    c = q;
            const Spigolo& s1 = spigoli[static_cast<std::size_t>(c)];
            const Spigolo& s2 = spigoli[static_cast<std::size_t>((c + 1) % m)];
            // The ray (eps_high, eps_low) = rho (cos phi, sin phi) on the edge s1-s2.
            const double dh = s2.EpsAlto - s1.EpsAlto, dl = s2.EpsBasso - s1.EpsBasso;
            const double den = std::cos(phi) * dl - std::sin(phi) * dh;
            double epsBasso = s1.EpsBasso, epsAlto = s1.EpsAlto;
            if (den != 0) {
                const double rho = (s1.EpsAlto * dl - s1.EpsBasso * dh) / den;
                epsAlto = rho * std::cos(phi);
                epsBasso = rho * std::sin(phi);
            }
            CoppiaPivot marcatori;
            marcatori.Primo = raggio == 1 || StessoMateriale(s1.Primo, s2.Primo) ? s1.Primo : 0;
            marcatori.Secondo = raggio == 1 || StessoMateriale(s1.Secondo, s2.Secondo) ? s1.Secondo : 0;

            // The limit fibre stays inside the last piece of its law.
            const double e1 = 0.999999 * epsBasso, e2 = 0.999999 * epsAlto;
            double y0 = vL;
            piano[6] = 0;
            if (std::abs(e2 - e1) >= 1e-6) {
                y0 = vL - (vH - vL) * e1 / (e2 - e1);
                piano[6] = (vH - vL) / (e2 - e1);
            }
            piano[1] = vL - y0;
            piano[2] = vH - y0;
            piano[3] = e1;
            piano[4] = e2;
            piano[5] = y0;
            piano[7] = (e1 + e2) / 2;
            for (std::size_t i = 0; i < vSpostate.size(); ++i) vSpostate[i] = s.V[i] - y0;
            for (std::size_t i = 0; i < vbSpostate.size(); ++i) vbSpostate[i] = s.Vb[i] - y0;
            IntegraSezione(n, s.U.data(), vSpostate.data(), nb, s.Ub.data(), vbSpostate.data(), area.data(),
                           in.LeggeCls, in.LeggeAcciaio, in.Fattori, piano, cls, acc);
            double Nt = 0, Mx = 0, My = 0;
            for (const auto& [rec, base] : {std::pair{&cls, 1}, {&cls, 4}, {&acc, 1}, {&acc, 4}}) {
                const double F = (*rec)[static_cast<std::size_t>(base) + 2];
                Nt += F;
                if (std::abs(F) <= 1e-8) continue;
                const double ub = (*rec)[static_cast<std::size_t>(base) + 1] / F;
                const double vb = (*rec)[static_cast<std::size_t>(base)] / F + y0;
                Mx += F * (ub * st + vb * ct);
                My += F * (ub * ct - vb * st);
            }
            const auto eps = [&](double v) { return piano[6] == 0 ? e1 : e1 + (v - vL) / piano[6]; };
            const auto memorizza = [&](int i) {
                const auto u = static_cast<std::size_t>(i);
                if (u >= dom.Punti()) return;
                dom.N[u] = Nt;
                dom.Mx[u] = Mx;
                dom.My[u] = -My;  // the user's sign of My
                dom.EpsClsMin[u] = eps(s.VcMin);
                dom.EpsClsMax[u] = eps(s.VcMax);
                dom.EpsArmMin[u] = eps(s.VsMin);
                dom.EpsArmMax[u] = eps(s.VsMax);
                dom.Pivot[u] = marcatori;
            };
            memorizza(k * N2 + raggio - 1);
            if (k == 0) memorizza(raggio == 1 ? N1 * N2 : N1 * N2 + N2 + 1 - raggio);
        }
    }
    const auto copia = [&dom](std::size_t da, std::size_t a) {
        if (a >= dom.Punti()) return;
        dom.N[a] = dom.N[da];
        dom.Mx[a] = dom.Mx[da];
        dom.My[a] = dom.My[da];
        dom.EpsClsMin[a] = dom.EpsClsMin[da];
        dom.EpsClsMax[a] = dom.EpsClsMax[da];
        dom.EpsArmMin[a] = dom.EpsArmMin[da];
        dom.EpsArmMax[a] = dom.EpsArmMax[da];
        dom.Pivot[a] = dom.Pivot[da];
    };
    copia(static_cast<std::size_t>(N2), static_cast<std::size_t>(N1 * N2 + N2));
    IntercetteDominio(r);
    suite::Condivisi().EsitoOK = true;
    return true;
}

void CostruisciDominioSLU(const IngressiDominio& in, RisultatiLIMD& r) {
    const int n = std::max(in.N, 0);
    const ProprietaContorno p = ProprietaPoligono(n, in.X.data(), in.Y.data());
    double scala = 0;
    for (int i = 1; i <= n; ++i)
        scala = std::max({scala, std::abs(in.X[static_cast<std::size_t>(i)]), std::abs(in.Y[static_cast<std::size_t>(i)])});
    // The centroid of an outline without area is undefined; an anticlockwise
    // outline would turn the concrete's contributions round.
    if (n == 0 || std::abs(p.Area) <= 1e-12 * scala * scala) {
        Rifiuta(suite::TestoNumerato("0604Dati insufficienti per eseguire il calcolo"));
        return;
    }
    if (p.Area < 0) {
        Rifiuta(suite::TestoNumerato("0605Area negativa o nulla.") + " " +
                suite::TestoNumerato("0606Descrivere la sezione in senso orario e i fori in senso antiorario"));
        return;
    }
    CalcolaDominioNMxMy(in, p.Sx / p.Area, p.Sy / p.Area, r);
}

void IntercetteDominio(RisultatiLIMD& r) {
    const DominioSLU& d = r.Dominio;
    const int N2 = static_cast<int>(r.ParametriDominio[14]);
    const int facce = static_cast<int>(r.ParametriDominio[13]) * N2;
    // Quantity 0 N, 1 Mx, 2 My; the projection plane is the other two.
    const auto valore = [&d](int g, int i) {
        const auto u = static_cast<std::size_t>(i);
        return g == 0 ? d.N[u] : (g == 1 ? d.Mx[u] : d.My[u]);
    };
    struct Ricerca {
        int grandezza, lato;
        double* soll;
        std::string* etichetta;
    };
    const Ricerca ricerche[] = {
        {2, -1, &r.SollMinima[3], &r.DefLimiteMinima[3]}, {2, 1, &r.SollMassima[3], &r.DefLimiteMassima[3]},
        {1, -1, &r.SollMinima[2], &r.DefLimiteMinima[2]}, {1, 1, &r.SollMassima[2], &r.DefLimiteMassima[2]},
        {0, -1, &r.SollMinima[1], &r.DefLimiteMinima[1]}, {0, 1, &r.SollMassima[1], &r.DefLimiteMassima[1]},
    };
    for (const Ricerca& ric : ricerche) {
        // Projection axes: My -> (Mx, N), Mx -> (My, N), N -> (Mx, My).
        const int g = ric.grandezza, pa = g == 1 ? 2 : 1, pb = g == 0 ? 2 : 0;
        // A triangle whose projection has no area beyond the rounding of its
        // own coordinates (points that coincide to the last bits, or lie on
        // one line) never gives an intercept: rounding alone sets its edge
        // signs, which may read as the axis on a corner, and the plane
        // through it is noise.
        const auto senzaArea = [&](const int(&t)[3]) {
            double a[3], b[3];
            for (int e = 0; e < 3; ++e) {
                a[e] = valore(pa, t[e]);
                b[e] = valore(pb, t[e]);
            }
            const double area = (a[1] - a[0]) * (b[2] - b[0]) - (a[2] - a[0]) * (b[1] - b[0]);
            const double ampiezzaA = std::max({a[0], a[1], a[2]}) - std::min({a[0], a[1], a[2]});
            const double ampiezzaB = std::max({b[0], b[1], b[2]}) - std::min({b[0], b[1], b[2]});
            constexpr double ulp = 8 * std::numeric_limits<double>::epsilon();
            const double ra = ulp * std::max({std::abs(a[0]), std::abs(a[1]), std::abs(a[2])});
            const double rb = ulp * std::max({std::abs(b[0]), std::abs(b[1]), std::abs(b[2])});
            return std::abs(area) <= ra * ampiezzaB + rb * ampiezzaA + ra * rb;
        };
        // Where the domain touches the origin (a plane that leaves every
        // fibre unstressed: concrete without tensile strength in tension and
        // the bars at zero strain), that point is the origin only to the
        // rounding of the integration, and a plane through it meets the axis
        // at that rounding, on either side. Such a value is the origin, which
        // is no intercept.
        double scala = 0;
        for (std::size_t i = 0; i < d.Punti(); ++i) scala = std::max(scala, std::abs(valore(g, static_cast<int>(i))));
        const double rumore = 1e-9 * scala;
        *ric.soll = 0;
        ric.etichetta->clear();
        for (int q = 0; q < facce; ++q) {
            const int punti[4] = {q, q + 1, q + N2, q + N2 + 1};
            bool lato = false;
            for (int i : punti) lato = lato || ric.lato * valore(g, i) > 0;
            if (!lato) continue;
            const int triangoli[2][3] = {{q, q + 1, q + N2 + 1}, {q, q + N2 + 1, q + N2}};
            bool trovato = false;
            for (const auto& t : triangoli) {
                if (senzaArea(t)) continue;
                int segni[3];
                for (int e = 0; e < 3; ++e) {
                    const int a = t[e], b = t[(e + 1) % 3];
                    segni[e] = suite::Segno(valore(pa, a) * valore(pb, b) - valore(pa, b) * valore(pb, a));
                }
                const int zeri = (segni[0] == 0) + (segni[1] == 0) + (segni[2] == 0);
                bool dentro = false;
                if (zeri == 0) dentro = segni[0] == segni[1] && segni[1] == segni[2];
                else if (zeri == 1) {
                    const int a = segni[0] != 0 ? segni[0] : segni[1];
                    const int b = segni[2] != 0 ? segni[2] : segni[1];
                    dentro = a == b;
                } else if (zeri == 2) dentro = true;
                if (!dentro) continue;
                // The plane through the triangle in (Mx, My, N).
                double p[3][3];
                for (int e = 0; e < 3; ++e) {
                    p[e][0] = valore(1, t[e]);
                    p[e][1] = valore(2, t[e]);
                    p[e][2] = valore(0, t[e]);
                }
                const double u[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
                const double w[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
                const double nn[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
                const double dd = -(nn[0] * p[0][0] + nn[1] * p[0][1] + nn[2] * p[0][2]);
                const double coeff = nn[g == 0 ? 2 : g - 1];
                const double x = coeff == 0 ? 0 : -dd / coeff;
                if (ric.lato * x <= rumore) continue;
                *ric.soll = x;
                trovato = true;
                break;
            }
            if (!trovato) continue;
            // The facet point nearest the axis carries the label; ties to q+1,
            // q+N2, q+N2+1, then q.
            int scelto = -1;
            double minimo = 0;
            for (int i : {q + 1, q + N2, q + N2 + 1, q}) {
                const double d2 = valore(pa, i) * valore(pa, i) + valore(pb, i) * valore(pb, i);
                if (scelto < 0 || d2 < minimo) {
                    scelto = i;
                    minimo = d2;
                }
            }
            *ric.etichetta = EtichettaLimite(d, static_cast<std::size_t>(scelto), r.PianoDeformazione);
            break;
        }
    }
    r.NomiAssi = {"", "N", "Mx", "My", ""};
}

void TracciaCombinazioniSLU(int n, const double* N, const double* x, const double* y, const double* Mx,
                            const double* My, RisultatiLIMD& r, int nCombSLU, RisultatiDoziZOV& d,
                            const AggiornaAttesaFn& attesa) {
    std::vector<double> mx(static_cast<std::size_t>(n) + 1), my(mx.size());
    for (int t = 1; t <= n; ++t) {
        const auto k = static_cast<std::size_t>(t);
        mx[k] = Mx[k] + N[k] * y[k];
        my[k] = My[k] - N[k] * x[k];
    }
    TracciaDominioPiano(n, N, mx.data(), my.data(), r, nCombSLU, d.CoeffSicurezza, d.CodiceLimite, attesa);
}

void CalcoloDominioSLU(const DatiVerifica& v, RisultatiLIMD& r, RisultatiDoziZOV& d, const AggiornaAttesaFn& attesa) {
    const int nc = std::clamp(v.NCombSLU, 0, MaxCombSLU);
    const auto piani = static_cast<std::size_t>(6 * (nc + 1));
    r.NPuntiTracciati.assign(piani, 0);
    r.DatiTracciati.assign(piani, DatoTracciato{});
    r.PuntiTracciati.assign(piani, {});
    r.SollMinima = {};
    r.SollMassima = {};
    r.DefLimiteMinima = {};
    r.DefLimiteMassima = {};
    r.NomiAssi = {};
    r.Dominio = {};
    r.PianoDeformazione = {};
    r.ParametriDominio = {};
    d.CoeffSicurezza.assign(static_cast<std::size_t>(nc) + 1, 0.0);
    d.CodiceLimite.assign(static_cast<std::size_t>(nc) + 1, 0);

    if ((v.NArmatureA == 0 && v.NVerticiSez1 == 0) || PezziLegge(v.LegameSez1) == 0 ||
        PezziLegge(v.LegameArmatureA) == 0) {
        Rifiuta(suite::TestoNumerato("0604Dati insufficienti per eseguire il calcolo"));
        return;
    }
    r.ParametriDominio[13] = 18.0;
    r.ParametriDominio[14] = 40.0;
    IngressiDominio in;
    in.Fattori = {0,
                  0.83 * v.ParametriGenerali.AlphaCC / v.MaterialeSez1.GammaC,
                  1 / v.MaterialeArmatureA.GammaS,
                  v.MaterialeSez1.EpsMin,
                  v.MaterialeSez1.EpsMax,
                  v.MaterialeArmatureA.EpsMin,
                  v.MaterialeArmatureA.EpsMax};
    in.LeggeCls = v.LegameSez1;
    in.LeggeAcciaio = v.LegameArmatureA;
    const PoligonoUnito contorno = UnisciPoligoniSezione(v);
    in.N = contorno.N;
    in.X = contorno.X;
    in.Y = contorno.Y;
    const ArmatureUnite barre = UnisciArmature(v);
    in.NBarre = barre.N;
    in.Area = barre.Area;
    in.Xb = barre.X;
    in.Yb = barre.Y;

    CostruisciDominioSLU(in, r);
    if (!suite::Condivisi().EsitoOK) return;
    if (attesa(10)) {
        std::vector<double> N(static_cast<std::size_t>(std::max(nc, 1)) + 1), x(N.size()), y(N.size()), Mx(N.size()),
            My(N.size());
        for (int t = 1; t <= nc; ++t) {
            const Combinazione& c = v.CombSLU[t];
            const auto k = static_cast<std::size_t>(t);
            N[k] = c.N;
            x[k] = c.X;
            y[k] = c.Y;
            Mx[k] = c.Mx;
            My[k] = c.My;
        }
        TracciaCombinazioniSLU(std::max(nc, 1), N.data(), x.data(), y.data(), Mx.data(), My.data(), r, nc, d, attesa);
    }
    // A tracing that failed stays failed: its message is shown and its
    // coefficients are missing.
    attesa(90);
}

}  // namespace dorvan
