#include "kolv/frame/InviluppiAsta.h"

#include "foundation/Numeri.h"
#include "foundation/Testi.h"
#include "kolv/frame/CarichiAsta.h"
#include "kolv/frame/SollecitazioniAsta.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kolv {

namespace {

// Quantity q of condition c at x[1..n] into out[1..n].
void ValoriCondizione(int q, int m, int c, int n, const double* x, double* out, const TdatiGOLP& t) {
    switch (q) {
        case 0: MomentoAsta(m, c, n, x, out, t); return;
        case 1: TaglioAsta(m, c, n, x, out, t); return;
        case 2: SforzoNormaleAsta(m, c, n, x, out, t); return;
        case 3: {
            thread_local std::vector<double> dx, p;
            dx.resize(static_cast<std::size_t>(n) + 1);
            p.resize(static_cast<std::size_t>(n) + 1);
            SpostamentoAsta(m, c, n, x, dx.data(), out, p.data(), t);
            const double cs = t.CosAsta[m], sn = t.SinAsta[m];
            for (int g = 1; g <= n; ++g) out[g] = out[g] * cs - dx[g] * sn;
            return;
        }
        default:
            for (int g = 1; g <= n; ++g) out[g] = 0;
            return;
    }
}

int NumeroCombinazioni(const TdatiGOLP& t, int k) {
    if (t.NormativaModello != 0) return k >= 0 && k <= MaxTipiCombinazione ? t.NCombinazioniTipo[k] : 0;
    return t.NCombinazioniUtente;
}

// The coefficients of combination j of kind k, indexed by condition.
const std::array<double, MaxCondizioniTelaio + 1>& Coefficienti(const TdatiGOLP& t, int k, int j) {
    return t.NormativaModello != 0 ? t.CoeffCombinazioneTipo[k][j] : t.CoeffCombinazioneUtente[j];
}

}  // namespace

void ValoreCombinazioneAsta(int q, int m, int j, int n, int k, const double* x, double* valori, const TdatiGOLP& t) {
    for (int g = 1; g <= n; ++g) valori[g] = 0;
    std::vector<double> v(static_cast<std::size_t>(n) + 1);
    const auto& coeff = Coefficienti(t, k, j);
    for (int c = 1; c <= t.NCondizioni; ++c) {
        ValoriCondizione(q, m, c, n, x, v.data(), t);
        const double a = coeff[c];
        for (int g = 1; g <= n; ++g) valori[g] += a * v[g];
    }
}

void InviluppoAsta(int q, int m, int n, int k, const double* x, double* massimi, double* minimi, int* combMassimi,
                   int* combMinimi, const TdatiGOLP& t) {
    for (int g = 1; g <= n; ++g) {
        massimi[g] = -1e30;
        minimi[g] = 1e30;
        combMassimi[g] = combMinimi[g] = 0;
    }
    const int nj = NumeroCombinazioni(t, k), nc = t.NCondizioni;
    if (nj <= 0) return;
    // Each condition is evaluated once; a combination is then a weighted sum
    // in condition order, as if each were evaluated on its own. The values are
    // kept per station with the conditions contiguous.
    thread_local std::vector<double> valori, colonna;
    valori.resize(static_cast<std::size_t>(n) * nc);
    colonna.resize(static_cast<std::size_t>(n) + 1);
    for (int c = 1; c <= nc; ++c) {
        ValoriCondizione(q, m, c, n, x, colonna.data(), t);
        for (int g = 1; g <= n; ++g) valori[static_cast<std::size_t>(g - 1) * nc + (c - 1)] = colonna[g];
    }
    for (int j = 1; j <= nj; ++j) {
        const double* a = Coefficienti(t, k, j).data() + 1;
        for (int g = 1; g <= n; ++g) {
            const double* v = &valori[static_cast<std::size_t>(g - 1) * nc];
            double somma = 0;
            for (int c = 0; c < nc; ++c) somma += a[c] * v[c];
            if (somma > massimi[g]) {
                massimi[g] = somma;
                combMassimi[g] = j;
            }
            if (somma < minimi[g]) {
                minimi[g] = somma;
                combMinimi[g] = j;
            }
        }
    }
}

void RegistraPuntoSingolare(int combinazione, bool messaggi, PuntiSingolari& punti, double x, double valore,
                            double& frazione, int& stato, const ContestoTelaio& ctx) {
    if (punti.N < MaxPuntiSingolari) {
        ++punti.N;
        punti.X[punti.N] = x;
        punti.Valore[punti.N] = valore;
        punti.Combinazione[punti.N] = combinazione;
        return;
    }
    if (messaggi)
        ctx.Segnala(suite::TestoNumerato("0776Difficoltà nella ricerca dei punti singolari del momento, il campo di "
                                         "indagine viene automaticamente ampliato"));
    stato = 1;
    frazione /= 2;
    if (frazione < 1) stato = 2;
}

namespace {

// The envelope curve at one abscissa, with the combination that gives it.
struct Curva {
    int q, m, curva, k;
    const TdatiGOLP& t;
    double operator()(double x, int& combinazione) const {
        double xs[2] = {0, x}, mx[2], mn[2];
        int cmx[2], cmn[2];
        InviluppoAsta(q, m, 1, k, xs, mx, mn, cmx, cmn, t);
        combinazione = curva == 1 ? cmx[1] : cmn[1];
        return curva == 1 ? mx[1] : mn[1];
    }
};

// FrazioneRicercaMax is a count of intervals: at 0 or below (or not a number)
// the march would never advance, so the search is refused.
bool FrazioneValida(const TdatiGOLP& t, bool messaggi, const ContestoTelaio& ctx) {
    const double n = t.FrazioneRicercaMax;
    if (std::isfinite(n) && n > 0) return true;
    if (messaggi)
        ctx.Segnala(suite::TestoNumerato("0000Numero di intervalli per la ricerca dei punti singolari non valido: ") +
                    suite::FormatoGenerale(n));
    return false;
}

}  // namespace

namespace {

// The abscissae inside member m where quantity q can jump: couples for the
// moment, concentrated loads for shear and normal force (loads of conditions
// 1..NCondizioni), in increasing order without repeats.
std::vector<double> AscisseSalti(const TdatiGOLP& t, int q, int m) {
    std::vector<double> salti;
    if (q < 0 || q > 2) return salti;
    const double l = t.LunghezzaAsta[m];
    thread_local std::vector<MemberLoadRef> scratch;
    for (int c = 1; c <= t.NCondizioni; ++c)
        for (const MemberLoadRef& r : LoadsOf(t, m, c, scratch)) {
            double x;
            if (q == 0 && r.kind == MemberLoadRef::Couple)
                x = t.XCoppia[r.index];
            else if (q != 0 && r.kind == MemberLoadRef::Concentrated)
                x = t.XCaricoConcentrato[r.index];
            else
                continue;
            if (x > 0 && x < l) salti.push_back(x);
        }
    std::sort(salti.begin(), salti.end());
    salti.erase(std::unique(salti.begin(), salti.end()), salti.end());
    return salti;
}

// One sample of the march. At a jump the curve has two values at one abscissa:
// the sample of the left side (lato -1) carries the right one for the step
// across the jump, which gives the sample of the right side (lato +1).
struct Campione {
    double x = 0, g = 0;
    int comb = 0;
    int lato = 0;
    double gDestra = 0;
    int combDestra = 0;
};

}  // namespace

bool PuntiEstremiInviluppo(int q, int m, int curva, int k, bool messaggi, PuntiSingolari& punti, const TdatiGOLP& t,
                           const ContestoTelaio& ctx) {
    if (!FrazioneValida(t, messaggi, ctx)) return false;
    const Curva g{q, m, curva, k, t};
    const double l = t.LunghezzaAsta[m];
    const int nIniziale = punti.N;
    double frazione = t.FrazioneRicercaMax;
    int stato = 0;
    auto registra = [&](double x) {
        int comb;
        const double v = g(x, comb);
        RegistraPuntoSingolare(comb, messaggi, punti, x, v, frazione, stato, ctx);
    };
    // A side of a jump is recorded with its own value at the load's abscissa.
    auto registraCampione = [&](const Campione& c) {
        if (c.lato == 0)
            registra(c.x);
        else
            RegistraPuntoSingolare(c.comb, messaggi, punti, c.x, c.g, frazione, stato, ctx);
    };
    const std::vector<double> salti = AscisseSalti(t, q, m);
    double scala = 0;  // the largest magnitude met, against which a jump is told from rounding
    auto campione = [&](double x) {
        Campione c;
        c.x = x;
        c.g = g(x, c.comb);
        scala = std::max(scala, std::abs(c.g));
        return c;
    };
    // The sample at a load point: both sides when the curve jumps there, else
    // an ordinary sample (the routines give the right-hand value at x).
    auto campioneSalto = [&](double x) {
        Campione sinistra = campione(std::nextafter(x, -HUGE_VAL));
        const Campione destra = campione(x);
        if (!(std::abs(destra.g - sinistra.g) > 1e-9 * scala)) return destra;
        sinistra.x = x;
        sinistra.lato = -1;
        sinistra.gDestra = destra.g;
        sinistra.combDestra = destra.comb;
        return sinistra;
    };

    for (;;) {  // one pass per search fraction
        // A restart after a full list searches again with a longer step and
        // drops this call's points, so that the new pass has room for them.
        punti.N = nIniziale;
        const double h0 = l / frazione, tolleranza = l / 500;
        double h = h0;
        bool primo = true, fine = false;
        stato = 0;
        double d = 0, dp = 0;
        Campione a = campione(0), precedente;
        registra(0);
        if (stato == 1) continue;
        if (stato == 2) return true;

        bool riparti = false;
        for (;;) {
            Campione b;
            if (a.lato == -1) {
                // The step across a jump: no length, its rise or fall is the jump.
                b.x = a.x;
                b.g = a.gDestra;
                b.comb = a.combDestra;
                b.lato = 1;
            } else {
                double xb = a.x + h;
                const auto salto = std::upper_bound(salti.begin(), salti.end(), a.x);
                if (salto != salti.end() && *salto <= xb) {
                    // The step stops at a load point, where the curve may jump.
                    b = campioneSalto(*salto);
                } else {
                    if (xb >= l) {
                        if (fine) {
                            registra(l);
                            if (stato == 1) riparti = true;
                            break;
                        }
                        fine = true;
                        xb = l;
                    }
                    b = campione(xb);
                }
            }
            if (!primo) dp = d;
            d = b.g - a.g;
            // Where the curve stays level after a jump, the far side of the jump
            // is where it got to: an extreme at the load's abscissa.
            const bool pianoDopoSalto = !primo && a.lato == 1 && d == 0;
            if (pianoDopoSalto || (d != 0 && !primo && d * dp <= 0)) {
                if (!pianoDopoSalto && b.x - a.x > tolleranza) {
                    // Step back and refine; the end of the member has not been
                    // reached by the finer steps yet.
                    a = precedente;
                    h /= 2;
                    primo = true;
                    fine = false;
                    continue;
                }
                registraCampione(a);
                if (stato == 1) {
                    riparti = true;
                    break;
                }
                if (stato == 2) break;
                h = h0;
            }
            primo = false;
            precedente = a;
            a = b;
        }
        if (!riparti) return true;
    }
}

bool ZeriInviluppo(int /*q*/, int m, int curva, int k, bool messaggi, PuntiSingolari& punti, const TdatiGOLP& t,
                   const ContestoTelaio& ctx) {
    if (!FrazioneValida(t, messaggi, ctx)) return false;
    const Curva g{0, m, curva, k, t};
    const double l = t.LunghezzaAsta[m];
    double frazione = t.FrazioneRicercaMax;
    const double h0 = l / frazione, tolleranza = l / 500;
    double h = h0;
    bool fine = false;
    double xa = 0;
    int comb;
    double ga = g(0, comb);
    for (;;) {
        double xb = xa + h;
        if (xb >= l) {
            if (fine) return true;
            fine = true;
            xb = l;
        }
        const double gb = g(xb, comb);
        if (ga != gb && ga * gb <= 0) {
            if (xb - xa > tolleranza) {
                // Refine within the same interval; the end is reached again by
                // the finer steps.
                h /= 2;
                fine = false;
                continue;
            }
            const double x0 = xa + ga * (xb - xa) / (ga - gb);
            const double v = g(x0, comb);
            int stato = 0;
            RegistraPuntoSingolare(comb, messaggi, punti, x0, v, frazione, stato, ctx);
        }
        h = h0;
        xa = xb;
        ga = gb;
    }
}

}  // namespace kolv
