#include "dorvan/engines/TracciaDominio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>

#include "foundation/Geometria.h"
#include "foundation/GeneralProc.h"
#include "foundation/Messaggi.h"
#include "foundation/Testi.h"

namespace dorvan {
namespace {

constexpr double DuePi = 2 * std::numbers::pi;

// Most points a plane's trace may hold, with room for the closing and the
// three working copies.
constexpr std::size_t MaxPuntiTraccia = 2043;

int CodiceEstremo(const CoppiaPivot& c) {
    const auto cls = [](int m) { return m >= 1 && m <= 4; };
    const auto acc = [](int m) { return m >= 5 && m <= 8; };
    const bool a = cls(c.Primo) || cls(c.Secondo), b = acc(c.Primo) || acc(c.Secondo);
    return a && !b ? 1 : (b && !a ? 2 : 0);
}

// Nearness to failure of a pair of strains, 0 at a reference.
double Margine(double e1, double e2, double r0, double r1) {
    if (r1 == r0) return 0;
    const double lo = std::min(e1, e2), hi = std::max(e1, e2);
    return std::min((lo - r0) / (r1 - r0), (r1 - hi) / (r1 - r0));
}

// Sorts the points by `chiave`, equal keys in their present order.
void Riordina(std::vector<PuntoTracciato>& punti, std::size_t n, const std::vector<double>& chiave,
              std::vector<int>& ordine, std::vector<PuntoTracciato>& scorta) {
    OrdineCrescente(static_cast<int>(n) - 1, ordine, chiave.data());
    scorta.assign(punti.begin(), punti.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < n; ++i) punti[i] = scorta[static_cast<std::size_t>(ordine[i])];
}

// +0 for -0, so that planes equal as numbers are equal as keys.
std::array<double, 4> Chiave(const PianoTaglio& p) { return {p.A + 0.0, p.B + 0.0, p.C + 0.0, p.D + 0.0}; }

}  // namespace

void AngoloPolare(double& angolo, double& distanza, double a0, double b0, double a, double b) {
    const double da = a - a0, db = b - b0;
    distanza = std::sqrt(da * da + db * db);
    if (da == 0 && db == 0) {
        angolo = 0;
        return;
    }
    angolo = std::atan2(da, db);
    if (angolo < 0) angolo += DuePi;
    if (angolo >= DuePi) angolo = 0;
}

void MinMaxIndici(int n, const double* valori, std::array<double, 5>& r) {
    r = {0, 1e30, -1e30, 0, 0};
    for (int i = 0; i < n; ++i) {
        if (valori[i] < r[1]) {
            r[1] = valori[i];
            r[3] = i;
        }
        if (valori[i] > r[2]) {
            r[2] = valori[i];
            r[4] = i;
        }
    }
}

void OrdineCrescente(int ultimo, std::vector<int>& ordine, const double* valori) {
    ordine.resize(static_cast<std::size_t>(std::max(ultimo + 1, 0)));
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(), [valori](int a, int b) { return valori[a] < valori[b]; });
}

PianoTaglio PianoCombinazione(int tipo, double N, double Mx, double My) {
    PianoTaglio p;
    // Kinds 4 to 6 go through the origin: their pair of coefficients is
    // normalised, or made a coordinate plane when the point gives no direction.
    const auto coppia = [](double& a, double& b, bool nega) {
        if (a == 0 && b == 0) {
            b = 1;
            return;
        }
        const double r = std::sqrt(a * a + b * b);
        a /= r;
        b /= r;
        if (nega) {
            a = -a;
            b = -b;
        }
    };
    switch (tipo) {
    case 1: p = {0, 0, 1, -N}; break;
    case 2: p = {1, 0, 0, -Mx}; break;
    case 3: p = {0, 1, 0, -My}; break;
    case 4:
        p = {-My, Mx, 0, 0};
        coppia(p.A, p.B, My == 0 && Mx < 0);
        break;
    case 5:
        p = {0, -N, My, 0};
        coppia(p.B, p.C, N == 0 && My < 0);
        break;
    default:
        p = {-N, 0, Mx, 0};
        coppia(p.A, p.C, Mx == 0 && -N < 0);
        break;
    }
    return p;
}

void CoordinatePiano(int tipo, const PianoTaglio& piano, double N, double Mx, double My, double& u, double& v) {
    switch (tipo) {
    case 1: u = Mx, v = My; break;
    case 2: u = My, v = N; break;
    case 3: u = Mx, v = N; break;
    case 4:
        u = (std::abs(piano.B) < 1e-18 ? suite::Segno(My) : suite::Segno(Mx)) * std::sqrt(Mx * Mx + My * My);
        v = N;
        break;
    case 5:
        u = Mx;
        v = (std::abs(piano.B) < 1e-18 ? suite::Segno(My) : suite::Segno(N)) * std::sqrt(My * My + N * N);
        break;
    default:
        u = (std::abs(piano.A) < 1e-18 ? suite::Segno(Mx) : suite::Segno(N)) * std::sqrt(Mx * Mx + N * N);
        v = My;
        break;
    }
}

int IntersecaLato(const DominioSLU& m, const std::vector<double>& d, const TPianoDeformazione& piano, int i, int j,
                  const PianoTaglio& t, PuntoTracciato& punto) {
    const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
    const double di = d[a], dj = d[b];
    if (!((di < 0 && 0 <= dj) || (dj < 0 && 0 <= di) || (di <= 0 && 0 < dj) || (dj <= 0 && 0 < di))) return 0;
    punto = {};
    punto.Lato = static_cast<std::int64_t>(i) * (std::int64_t{1} << 32) + j;
    const double den = t.A * (m.Mx[b] - m.Mx[a]) + t.B * (m.My[b] - m.My[a]) + t.C * (m.N[b] - m.N[a]);
    const double tau = std::abs(den) <= 1e-20 ? 0 : -di / den;
    const auto interpola = [tau, a, b](const std::vector<double>& x) {
        return x[a] + tau * (x[b] - x[a]);
    };
    punto.N = interpola(m.N);
    punto.Mx = interpola(m.Mx);
    punto.My = interpola(m.My);
    const int ci = CodiceEstremo(m.Pivot[a]), cj = CodiceEstremo(m.Pivot[b]);
    int codice = ci == cj ? ci : (ci == 0 ? cj : (cj == 0 ? ci : 0));
    if (codice == 0) {
        // The ends disagree: the material nearer its failure strain at the crossing.
        const double c = Margine(interpola(m.EpsClsMin), interpola(m.EpsClsMax), piano[8], piano[9]);
        const double s = Margine(interpola(m.EpsArmMin), interpola(m.EpsArmMax), piano[10], piano[11]);
        codice = c >= s ? 2 : 1;
    }
    punto.Codice = codice;
    return 8;
}

void TracciaDominioPiano(int n, const double* N, const double* Mx, const double* My, RisultatiLIMD& r,
                         int nCombSLU, std::vector<double>& coeff, std::vector<std::int64_t>& codici,
                         const AggiornaAttesaFn& attesa) {
    const int K = static_cast<int>(r.ParametriDominio[13]), R = static_cast<int>(r.ParametriDominio[14]);
    const int m4 = 4 * (R / 4), L = std::min(m4 * K + m4, static_cast<int>(r.Dominio.Punti()) - 1);
    const auto piani = static_cast<std::size_t>(6 * std::max(n, 0));
    if (r.NPuntiTracciati.size() < piani) r.NPuntiTracciati.resize(piani, 0);
    if (r.DatiTracciati.size() < piani) r.DatiTracciati.resize(piani);
    if (r.PuntiTracciati.size() < piani) r.PuntiTracciati.resize(piani);
    const DominioSLU& mesh = r.Dominio;

    std::map<std::array<double, 4>, int> pianiVisti;
    std::vector<double> d(static_cast<std::size_t>(L) + 1), chiave, uu, vv;
    std::vector<PuntoTracciato> lavoro, scorta;
    std::vector<int> ordine;
    lavoro.reserve(MaxPuntiTraccia + 8);
    for (int t = 1; t <= n; ++t) {
        const auto kt = static_cast<std::size_t>(t);
        for (int k = 1; k <= 6; ++k) {
            const int p = 6 * (t - 1) + k;
            const auto ip = static_cast<std::size_t>(p - 1);
            const PianoTaglio taglio = PianoCombinazione(k, N[kt], Mx[kt], My[kt]);
            DatoTracciato dato;
            dato.N = N[kt];
            dato.Mx = Mx[kt];
            dato.My = My[kt];
            CoordinatePiano(k, taglio, dato.N, dato.Mx, dato.My, dato.U, dato.V);
            double rho = 0;
            AngoloPolare(dato.Angolo, rho, 0, 0, dato.U, dato.V);

            std::size_t np = 0;
            bool propria = false;
            const auto [visto, nuovo] = pianiVisti.try_emplace(Chiave(taglio), p);
            if (!nuovo) {
                // An equal plane of this run: its points serve, only the record is this plane's.
                const int q = visto->second;
                if (r.NPuntiTracciati[static_cast<std::size_t>(q - 1)] != 0) {
                    const auto& punti = r.PuntiPiano(q);
                    np = punti.empty() ? 0 : punti.size() - 1;
                    r.NPuntiTracciati[ip] = -q;
                    lavoro.assign(punti.begin(), punti.begin() + static_cast<std::ptrdiff_t>(np));
                }
            } else {
                for (int i = 0; i <= L; ++i) {
                    const auto u = static_cast<std::size_t>(i);
                    d[u] = taglio.A * mesh.Mx[u] + taglio.B * mesh.My[u] + taglio.C * mesh.N[u] + taglio.D;
                }
                lavoro.clear();
                PuntoTracciato punto;
                for (int q = 0; q <= L - R - 1; ++q) {
                    if (IntersecaLato(mesh, d, r.PianoDeformazione, q, q + 1, taglio, punto) == 8)
                        lavoro.push_back(punto);
                    if (IntersecaLato(mesh, d, r.PianoDeformazione, q, q + R, taglio, punto) == 8)
                        lavoro.push_back(punto);
                    if (lavoro.size() > MaxPuntiTraccia) {
                        suite::MostraMessaggio(
                            suite::TestoNumerato("0000eccessivo numero di punti nel tracciamento del dominio piano"));
                        suite::Condivisi().EsitoOK = false;
                        return;
                    }
                }
                if (lavoro.size() >= 3) {
                    np = lavoro.size();
                    propria = true;
                    r.NPuntiTracciati[ip] = static_cast<std::int32_t>(np);
                    for (std::size_t i = 0; i < np; ++i) {
                        PuntoTracciato& x = lavoro[i];
                        CoordinatePiano(k, taglio, x.N, x.Mx, x.My, x.U, x.V);
                        double dist = 0;
                        AngoloPolare(x.Angolo, dist, 0, 0, x.U, x.V);
                        x.Codice = x.Codice * (std::int64_t{1} << 32) + static_cast<std::int64_t>(i);
                    }
                }
            }

            if (np >= 3) {
                chiave.resize(np);
                for (std::size_t i = 0; i < np; ++i) chiave[i] = lavoro[i].Angolo;
                Riordina(lavoro, np, chiave, ordine, scorta);
                lavoro.resize(np);
                PuntoTracciato w = lavoro[0];
                w.Angolo += DuePi;
                lavoro.push_back(w);
                w = lavoro[np - 1];
                w.Angolo -= DuePi;
                lavoro.push_back(w);
                lavoro.push_back(lavoro[0]);
                // The ray from the origin through the point meets the boundary;
                // the last bracketing segment wins.
                for (std::size_t b = 0; b <= np + 1; ++b) {
                    const PuntoTracciato &p1 = lavoro[b], &p2 = lavoro[b + 1];
                    if (!(p1.Angolo <= dato.Angolo && dato.Angolo < p2.Angolo)) continue;
                    const double a1 = p2.V - p1.V, b1 = -(p2.U - p1.U), c1 = a1 * p1.U + b1 * p1.V;
                    const double a2 = dato.V, b2 = -dato.U;
                    const double det = a1 * b2 - a2 * b1, detU = c1 * b2, detV = -a2 * c1;
                    const bool piatto = std::abs(det) <= 1e-18;
                    const double u = piatto || std::abs(detU) <= 1e-18 ? 0 : detU / det;
                    const double v = piatto || std::abs(detV) <= 1e-18 ? 0 : detV / det;
                    double ang = 0, rhoStar = 0;
                    AngoloPolare(ang, rhoStar, 0, 0, u, v);
                    dato.Coefficiente = rho == 0 ? -1 : rhoStar / rho;
                    dato.Codice = p1.Codice;
                }
            }
            r.DatiTracciati[ip] = dato;

            if (propria) {
                // Drawing order: about the centre of the trace's extent.
                uu.resize(np);
                vv.resize(np);
                for (std::size_t i = 0; i < np; ++i) {
                    uu[i] = lavoro[i].U;
                    vv[i] = lavoro[i].V;
                }
                std::array<double, 5> ru{}, rv{};
                MinMaxIndici(static_cast<int>(np), uu.data(), ru);
                MinMaxIndici(static_cast<int>(np), vv.data(), rv);
                const double uc = (ru[1] + ru[2]) / 2, vc = (rv[1] + rv[2]) / 2;
                chiave.resize(np);
                for (std::size_t i = 0; i < np; ++i) {
                    double dist = 0;
                    AngoloPolare(chiave[i], dist, uc, vc, uu[i], vv[i]);
                }
                Riordina(lavoro, np, chiave, ordine, scorta);
                // Exactly the trace and its closing point: 12 006 planes add up.
                auto& punti = r.PuntiTracciati[ip];
                punti.clear();
                punti.reserve(np + 1);
                punti.assign(lavoro.begin(), lavoro.begin() + static_cast<std::ptrdiff_t>(np));
                punti.push_back(punti[0]);
            }
        }
        if (attesa && !attesa(10 + 80.0 * t / n)) return;
    }
    const int nc = std::min(nCombSLU, n);
    if (coeff.size() < static_cast<std::size_t>(nc) + 1) coeff.resize(static_cast<std::size_t>(nc) + 1, 0.0);
    if (codici.size() < static_cast<std::size_t>(nc) + 1) codici.resize(static_cast<std::size_t>(nc) + 1, 0);
    for (int t = 1; t <= nc; ++t) {
        const DatoTracciato& dato = r.DatiTracciati[static_cast<std::size_t>(6 * (t - 1) + 4)];
        coeff[static_cast<std::size_t>(t)] = dato.Coefficiente;
        codici[static_cast<std::size_t>(t)] = dato.Codice >> 32;
    }
    suite::Condivisi().EsitoOK = true;
}

}  // namespace dorvan
