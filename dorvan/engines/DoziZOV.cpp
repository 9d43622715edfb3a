/*
 * Finds the limit moments of each ultimate combination by cutting the outline into horizontal
 * trapezoids and moving a neutral axis until the internal axial force matches the applied one.
 * CalcoloDoziZOV refuses unusable data, builds the strips, loads the bars relative to the lowest
 * outline point, then runs RicercaLimiteCombinazione once per combination. That search keeps its
 * own StatoRicercaDoziZOV, whose per-sense values ValutaPianoDeformazione overwrites at each trial
 * height. The strips must exist before the bars, and both before a search. Search failures travel
 * through the shared EsitoOK and MessaggioCalcolo, shown once at the end.
 */
#include "dorvan/engines/DoziZOV.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/GeometriaDORVAN.h"
#include "dorvan/engines/IngressiMotori.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "foundation/ParabolaRettangolo.h"
#include "foundation/Testi.h"

namespace dorvan {
namespace {

// The starting interval is 5 H wide, so fifty halvings shrink it to about 4e-15 H and further
// steps could hardly move the axis.
constexpr int MaxMedie = 50;

// Elastic up to eyd, then constant with the sign of the strain. With Es = 0 the callers pass eyd =
// 0, which avoids dividing fyd by zero.
double Bilineare(double e, double fyd, double eyd, double Es) {
    if (e < -eyd) return -fyd;
    if (e > eyd) return fyd;
    return Es * e;
}

// Adds to a strip width in the pairs the edges give: the first value of a
// pair is held, the second adds the difference.
struct Larghezza {
    // Not owned: it points into a result vector or at a local, so that vector must not be resized
    // while the pair is open.
    double* valore = nullptr;
    double tenuto = 0;
    bool pieno = false;
    // With 0, 2, 8, 10 in turn it holds 0, adds 2, holds 8 and adds 2, giving a width of 4. A
    // value left without a partner adds nothing.
    void Aggiungi(double x) {
        if (!pieno) {
            tenuto = x;
            pieno = true;
        } else {
            *valore += x - tenuto;
            pieno = false;
        }
    }
};

// The vectors take nc + 1 entries because index 0 is a combination of its own. This runs before
// the data checks, so a refused run leaves zeros and not the figures of the previous one.
void AzzeraRisultati(RisultatiDoziZOV& r, int nc) {
    const auto n = static_cast<std::size_t>(nc) + 1;
    r.CoeffSicurezza.assign(n, 0.0);
    r.CodiceLimite.assign(n, 0);
    for (auto* a : {&r.AsseNeutro1, &r.AsseNeutro2, &r.NLimite1, &r.NLimite2, &r.MLimite1, &r.MLimite2, &r.EpsBordo1,
                    &r.YBordo1, &r.EpsArmatura1, &r.YArmatura1, &r.EpsArmatura2, &r.YArmatura2, &r.EpsBordo2,
                    &r.YBordo2})
        a->assign(n, 0.0);
    r.NStrisce = 0;
    r.AltezzeStrisce.clear();
    r.LarghezzeInferiori.clear();
    r.LarghezzeSuperiori.clear();
    r.AreaCls = r.BaricentroCls = r.YMinSezione = 0;
}

// Only reports and lowers EsitoOK; the caller has to return by itself.
void Rifiuta(const std::string& testo) {
    suite::Bip();
    suite::MostraMessaggio(testo);
    suite::Condivisi().EsitoOK = false;
}

}  // namespace

// Zero matches nothing, not even another zero, so a midpoint with no residual becomes the upper
// end of the bisection.
bool StessoSegno(double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

// Walks a packed law: the piece count n at index 1, the coefficient count of each piece at 2..n+1,
// then for each piece its start followed by its coefficients. With counts 1, 3, 1 the pieces start
// at 5, 7 and 11, so eps_c2 is legge[7] and eps_cu is legge[5].
bool EstraiLimitiEps(const TDynDblArr& legge, double& epsC2, double& epsCu) {
    std::string& messaggio = suite::Condivisi().MessaggioCalcolo;
    const int n = legge.size() < 2 ? 0 : static_cast<int>(std::lround(legge[1]));
    if (n <= 0) {
        messaggio = suite::TestoNumerato("0588Legge costitutiva del materiale non definita.");
        return false;
    }
    // Reads outside the array give 0, so a truncated law can be walked to its end and is then
    // refused by the length test below.
    const auto valore = [&legge](long i) {
        return i >= 0 && i < static_cast<long>(legge.size()) ? legge[static_cast<std::size_t>(i)] : 0.0;
    };
    epsC2 = 999999;
    long p = n + 2;
    long cPrecedente = 0;
    for (long j = 1; j <= n; ++j) {
        const long c = std::lround(valore(j + 1));
        if (c == 3) {
            epsC2 = valore(p);
            epsCu = j == 1 ? valore(p) : valore(p - 1 - cPrecedente);
        }
        // Skips the start value and the c coefficients. After the last piece p is one past the
        // data, which is why p equal to the size is still accepted.
        p += 1 + c;
        cPrecedente = c;
    }
    if (epsC2 == 999999 || epsC2 < epsCu || p > static_cast<long>(legge.size())) {
        messaggio = suite::TestoNumerato("0589Limiti di deformazione della sezione non identificabili.");
        return false;
    }
    return true;
}

// Sweeps the distinct heights from the bottom up. Each height closes the strip below it (its upper
// width) and opens the one above (its lower width), so a step in the outline can give two
// different widths at the same height.
void LarghezzeStrisce(int n, const double* X, const double* Y, RisultatiDoziZOV& r) {
    const auto dim = static_cast<std::size_t>(std::max(n, 0)) + 1;
    r.AltezzeStrisce.assign(dim, 0.0);
    r.LarghezzeInferiori.assign(dim, 0.0);
    r.LarghezzeSuperiori.assign(dim, 0.0);
    r.NStrisce = 0;
    if (n <= 0) return;

    // Slot 0 is copied along with the points so that the levels keep the 1-based indexing of Y.
    std::vector<double> livelli(Y, Y + n + 1);
    int m = n;
    OrdinaEliminaDoppi(livelli, m);
    r.NStrisce = m - 1;
    Larghezza sopra, sotto;  // the upper width of strip k - 1, the lower one of strip k
    double scarto = 0;       // what lies outside strips 1..NStrisce
    for (int k = 1; k <= m; ++k) {
        const double w = livelli[static_cast<std::size_t>(k)];
        if (k > 1) r.AltezzeStrisce[static_cast<std::size_t>(k - 1)] = w - livelli[static_cast<std::size_t>(k - 1)];
        // Assigning a fresh pair also drops any value still held from the previous level.
        sopra = {k > 1 ? &r.LarghezzeSuperiori[static_cast<std::size_t>(k - 1)] : &scarto};
        sotto = {k < m ? &r.LarghezzeInferiori[static_cast<std::size_t>(k)] : &scarto};
        *sopra.valore = 0;
        *sotto.valore = 0;
        // The crossings arrive in outline order, so the sum may come out negative. For two legs
        // spanning 0 to 2 and 8 to 10, a walk that meets 2, 8, 10, 0 gives 6 - 10 = -4, and the
        // absolute value taken after the loop restores the width 4.
        for (int j = 1; j <= n; ++j) {
            const int i = j == 1 ? n : j - 1;
            const double a = Y[i], b = Y[j];
            // The edge passes strictly through the level, so it bounds both strips. An edge from
            // (0, 0) to (4, 8) cut at w = 2 gives xc = 2 / 8 * 4 = 1.
            if ((b - w) * (a - w) < 0) {
                const double xc = X[i] + (w - a) / (b - a) * (X[j] - X[i]);
                sopra.Aggiungi(xc);
                sotto.Aggiungi(xc);
                continue;
            }
            // An end lying on the level counts only for the side its edge goes to. An outline
            // passing through a vertex so gives one value to each side, a peak gives the lower
            // strip the same x twice (zero width), and a horizontal edge gives nothing.
            if (a == w) {
                if (b > w) sotto.Aggiungi(X[i]);
                if (b < w) sopra.Aggiungi(X[i]);
            }
            if (b == w) {
                if (a > w) sotto.Aggiungi(X[j]);
                if (a < w) sopra.Aggiungi(X[j]);
            }
        }
        *sopra.valore = std::abs(*sopra.valore);
        *sotto.valore = std::abs(*sotto.valore);
    }
}

// Adds up the trapezoids from the lowest point, so BaricentroCls is a height above YMinSezione and
// not a section ordinate.
void StrisceSezione(int n, const double* X, const double* Y, RisultatiDoziZOV& r) {
    LarghezzeStrisce(n, X, Y, r);
    r.AreaCls = r.BaricentroCls = r.YMinSezione = 0;
    if (n <= 0) return;
    r.YMinSezione = *std::min_element(Y + 1, Y + n + 1);
    double statico = 0, base = 0;
    for (int k = 1; k <= r.NStrisce; ++k) {
        const auto u = static_cast<std::size_t>(k);
        const double h = r.AltezzeStrisce[u], lo = r.LarghezzeInferiori[u], up = r.LarghezzeSuperiori[u];
        // Zero total width would divide by zero in the centroid; such a strip only raises the
        // base.
        if (lo + up != 0) {
            const double a = (lo + up) / 2 * h;
            r.AreaCls += a;
            // Trapezoid centroid above its own base: with lo = 2, up = 4, h = 3 it is (8 + 2) * 1
            // / 6 = 1.67, and the area is 9.
            statico += (base + (2 * up + lo) * (h / 3) / (up + lo)) * a;
        }
        base += h;
    }
    r.BaricentroCls = r.AreaCls != 0 ? statico / r.AreaCls : 0;
}

// The strain at height y is k (y - x), so each pivot gives the curvature that brings it to its
// limit. The result is written into s for both senses, replacing the previous trial.
void ValutaPianoDeformazione(const RisultatiDoziZOV& r, StatoRicercaDoziZOV& s, double x) {
    const std::array<std::pair<double, double>, 4> pivot{
        {{s.H, s.EpsCu}, {s.AltezzaSup, s.EpsSup}, {s.AltezzaInf, s.EpsInf}, {0.0, s.EpsCu}}};
    // Keeps the curvature nearest zero on each side, since a larger one would pass some pivot's
    // limit. With H = 50, EpsCu = -0.0035, bars at 45 and 5 limited to 0.01 and x = 40, the
    // candidates are -0.00035, 0.002, -0.000286 and 0.0000875: sense 1 takes -0.000286 (lower
    // bar), sense 2 takes 0.0000875 (bottom edge).
    double r1 = -99999, r2 = 99999;
    for (const auto& [h, eps] : pivot) {
        // A pivot on the neutral axis has no strain at any curvature, so it sets no limit and
        // would divide by zero.
        if (h == x) continue;
        const double k = eps / (h - x);
        if (k < 0 && k > r1) r1 = k;
        if (k > 0 && k < r2) r2 = k;
    }
    s.R = {0, r1, r2};
    // Strips thinner than a millionth of the height are left out of the integration.
    const double sottile = s.H * 1e-6;
    const BarreDoziZOV& b = r.Barre;
    for (int senso = 1; senso <= 2; ++senso) {
        const auto u = static_cast<std::size_t>(senso);
        const double k = s.R[u];
        double N = 0, M = 0;
        for (int j = 1; j <= r.NStrisce; ++j) {
            const auto q = static_cast<std::size_t>(j);
            const double h = r.AltezzeStrisce[q];
            if (!(h > sottile)) continue;
            // The strip base and the moment pole are both passed as distances from the neutral
            // axis, so the moment refers to the concrete centroid like that of the bars below.
            const suite::ForzaStriscia f = suite::StrisciaParabolaRettangolo(
                s.Basi[q] - x, h, r.LarghezzeInferiori[q], r.LarghezzeSuperiori[q], k, s.Fcd, s.EpsC2,
                r.BaricentroCls - x);
            N += f.F;
            M += f.M;
        }
        const double eydA = s.EsA != 0 ? s.FydA / s.EsA : 0;
        for (int j = 1; j <= b.NA; ++j) {
            const auto q = static_cast<std::size_t>(j);
            const double F = Bilineare(k * (b.AltezzaA[q] - x), s.FydA, eydA, s.EsA) * b.AreaA[q];
            N += F;
            M += F * (b.AltezzaA[q] - r.BaricentroCls);
        }
        if (s.BarreB) {
            const double eydB = s.EsB != 0 ? s.FydB / s.EsB : 0;
            for (int j = 1; j <= b.NB; ++j) {
                const auto q = static_cast<std::size_t>(j);
                // The initial strain is added to the strain of the plane, so these bars can carry
                // force even on the neutral axis.
                const double e = k * (b.AltezzaB[q] - x) + b.DeformazioneInizialeB[q];
                const double F = Bilineare(e, s.FydB, eydB, s.EsB) * b.AreaB[q];
                N += F;
                M += F * (b.AltezzaB[q] - r.BaricentroCls);
            }
        }
        s.N[u] = N;
        s.M[u] = M;
        s.EpsH[u] = k * (s.H - x);
        s.Eps0[u] = k * (0 - x);
        s.EpsBarraSup[u] = k * (s.AltezzaSup - x);
        s.EpsBarraInf[u] = k * (s.AltezzaInf - x);
    }
}

// Needs the strips, r.Barre and r.NEdCorrente already set. If the second sense fails, the values
// of the first stay written at index i; the caller marks the combination through its coefficient.
EsitoRicerca RicercaLimiteCombinazione(const DatiVerifica& v, RisultatiDoziZOV& r, int i) {
    suite::StatoCondiviso& c = suite::Condivisi();
    const BarreDoziZOV& b = r.Barre;
    StatoRicercaDoziZOV s;
    // The extreme bars among those with area; a type A bar wins a tie.
    double alta = -1e30, bassa = 1e30;
    bool altaB = false, bassaB = false;
    int trovate = 0;
    const auto scorri = [&](int n, const std::vector<double>& h, const std::vector<double>& a, bool tipoB) {
        for (int j = 1; j <= n; ++j) {
            const auto q = static_cast<std::size_t>(j);
            if (!(a[q] > 0)) continue;
            ++trovate;
            if (h[q] > alta) {
                alta = h[q];
                altaB = tipoB;
            }
            if (h[q] < bassa) {
                bassa = h[q];
                bassaB = tipoB;
            }
        }
    };
    scorri(b.NA, b.AltezzaA, b.AreaA, false);
    scorri(b.NB, b.AltezzaB, b.AreaB, true);
    if (trovate == 0) {
        c.EsitoOK = false;
        return EsitoRicerca::SenzaArmature;
    }
    const double e0B = v.MaterialeArmatureB.DeformazioneIniziale;
    s.AltezzaSup = alta;
    s.AltezzaInf = bassa;
    // The plane may use only what the initial strain leaves: with EpsMax 0.02 and 0.006 imposed,
    // the pivot limit is 0.014. A negative remainder is refused below.
    s.EpsSup = altaB ? v.MaterialeArmatureB.EpsMax - e0B : v.MaterialeArmatureA.EpsMax;
    s.EpsInf = bassaB ? v.MaterialeArmatureB.EpsMax - e0B : v.MaterialeArmatureA.EpsMax;
    if (s.EpsSup < 0 || s.EpsInf < 0) {
        c.MessaggioCalcolo = suite::TestoNumerato("0590Deformazione iniziale imposta eccessiva! Calcolo non eseguibile.");
        c.EsitoOK = false;
        return EsitoRicerca::Fallita;
    }
    if (!EstraiLimitiEps(v.LegameSez1, s.EpsC2, s.EpsCu)) {
        c.MessaggioCalcolo = "Proc.EstraiLimitiEps() " + c.MessaggioCalcolo;
        c.EsitoOK = false;
        return EsitoRicerca::Fallita;
    }
    s.Fcd = 0.83 * v.MaterialeSez1.Resistenza * v.ParametriGenerali.AlphaCC / v.MaterialeSez1.GammaC;
    s.FydA = v.MaterialeArmatureA.Fyk / v.MaterialeArmatureA.GammaS;
    s.EsA = v.MaterialeArmatureA.Es;
    s.BarreB = v.AbilitaArmatureB && b.NB > 0;
    s.FydB = v.MaterialeArmatureB.GammaS > 0 ? v.MaterialeArmatureB.Fyk / v.MaterialeArmatureB.GammaS : 0;
    s.EsB = v.MaterialeArmatureB.Es;
    s.Basi.assign(static_cast<std::size_t>(std::max(r.NStrisce, 0)) + 1, 0.0);
    // Each base is the height reached so far: strips 10 and 30 high give bases 0 and 10 and H =
    // 40.
    for (int k = 1; k <= r.NStrisce; ++k) {
        s.Basi[static_cast<std::size_t>(k)] = s.H;
        s.H += r.AltezzeStrisce[static_cast<std::size_t>(k)];
    }

    const auto numero = std::to_string(i);
    const auto u = static_cast<std::size_t>(i);
    for (int senso = 1; senso <= 2; ++senso) {
        const auto q = static_cast<std::size_t>(senso);
        // Each trial computes both senses but only the residual of the current one drives the
        // bisection.
        const auto f = [&](double x) {
            ValutaPianoDeformazione(r, s, x);
            return s.N[q] - r.NEdCorrente;
        };
        // At -2 H the whole section lies above the axis and at 3 H below it, so the plane goes
        // from all shortened to all stretched in sense 1, and the reverse in sense 2. An axial
        // force outside what these two states give leaves the same sign at both ends and is
        // reported.
        double lo = -2 * s.H, hi = 3 * s.H;
        double fLo = f(lo);
        const double fHi = f(hi);
        if (StessoSegno(fLo, fHi)) {
            c.MessaggioCalcolo +=
                suite::TestoNumerato("0591Ricerca dicotomica non possibile per combinazione") + " " + numero + "\r\n";
            c.EsitoOK = false;
            return EsitoRicerca::Fallita;
        }
        // The ends differ in sign, so the larger one is the positive residual: -900 and 400 give a
        // tolerance of 0.04.
        const double tolleranza = 1e-4 * std::max(fLo, fHi);
        int passi = 0;
        double mid = 0, fMid = 0;
        do {
            ++passi;
            mid = (hi + lo) / 2;
            fMid = f(mid);
            if (StessoSegno(fLo, fMid)) {
                lo = mid;
                fLo = fMid;
            } else {
                hi = mid;
            }
            if (passi > MaxMedie) {
                c.MessaggioCalcolo += suite::TestoNumerato("0592Fallita ricerca dicotomica.") + "\r\n" +
                                      suite::TestoNumerato("0593Superato n. max iterazioni per combinazione") + " " +
                                      numero + "\r\n";
                c.EsitoOK = false;
                return EsitoRicerca::Fallita;
            }
        } while (!(std::abs(fMid) < tolleranza));
        // The last evaluation was at mid.
        if (senso == 1) {
            // Adding YMinSezione turns search heights back into section ordinates. Sense 1 has
            // negative curvature, so the top edge is shortened and the lowest bar is the one
            // reported.
            r.AsseNeutro1[u] = mid + r.YMinSezione;
            r.NLimite1[u] = s.N[1];
            r.MLimite1[u] = s.M[1];
            r.EpsBordo1[u] = s.EpsH[1];
            r.YBordo1[u] = s.H + r.YMinSezione;
            r.EpsArmatura1[u] = s.EpsBarraInf[1];
            r.YArmatura1[u] = s.AltezzaInf + r.YMinSezione;
        } else {
            // Positive curvature swaps the roles: the highest bar and the bottom edge are
            // reported.
            r.AsseNeutro2[u] = mid + r.YMinSezione;
            r.NLimite2[u] = s.N[2];
            r.MLimite2[u] = s.M[2];
            r.EpsArmatura2[u] = s.EpsBarraSup[2];
            r.YArmatura2[u] = s.AltezzaSup + r.YMinSezione;
            r.EpsBordo2[u] = s.Eps0[2];
            r.YBordo2[u] = r.YMinSezione;
        }
    }
    c.EsitoOK = true;
    return EsitoRicerca::Riuscita;
}

void CalcoloDoziZOV(DatiVerifica& v, RisultatiDoziZOV& r) {
    suite::StatoCondiviso& c = suite::Condivisi();
    const int nc = std::clamp(v.NCombSLU, 0, MaxCombSLU);
    AzzeraRisultati(r, nc);
    c.MessaggioCalcolo.clear();

    const PoligonoUnito contorno = UnisciPoligoniSezione(v);
    if (contorno.N == 0) {
        Rifiuta(suite::TestoNumerato("0594Sezione non definita"));
        return;
    }
    const MaterialeArmature &a = v.MaterialeArmatureA, &b = v.MaterialeArmatureB;
    if (v.NArmatureA >= 1 && a.Es == 0) {
        Rifiuta(suite::TestoNumerato("0595Modulo elastico armature nullo"));
        return;
    }
    if (v.AbilitaArmatureB && v.NArmatureB >= 1 && b.Es == 0) {
        Rifiuta(suite::TestoNumerato("0596Modulo elastico armature tipo B nullo"));
        return;
    }
    // Only inconsistent input gets here; searching with it would divide by zero.
    if (v.MaterialeSez1.GammaC <= 0 || a.GammaS <= 0 || a.Es == 0) {
        Rifiuta(suite::TestoNumerato("0604Dati insufficienti per eseguire il calcolo"));
        return;
    }
    // Must come before the bars are loaded, because their heights are taken from the YMinSezione
    // it sets.
    StrisceSezione(contorno.N, contorno.X.data(), contorno.Y.data(), r);

    BarreDoziZOV& barre = r.Barre;
    // The bars are appended below, so those of an earlier run have to go first.
    barre = {};
    const auto aggiungi = [&r](const Tabella<Armatura, MaxArmature>& t, int n, std::vector<double>& h,
                               std::vector<double>& area) {
        for (int i = 1; i <= n; ++i) {
            h.push_back(t[i].Y - r.YMinSezione);
            area.push_back(t[i].Area);
        }
    };
    barre.NA = std::clamp(v.NArmatureA, 0, MaxArmature);
    aggiungi(v.ArmatureA, barre.NA, barre.AltezzaA, barre.AreaA);
    // Left unloaded when disabled, so they cannot become the highest or lowest bar of the search.
    if (v.AbilitaArmatureB) {
        barre.NB = std::clamp(v.NArmatureB, 0, MaxArmature);
        aggiungi(v.ArmatureB, barre.NB, barre.AltezzaB, barre.AreaB);
        barre.DeformazioneInizialeB.assign(static_cast<std::size_t>(barre.NB) + 1, b.DeformazioneIniziale);
    }

    v.CombSLU[0].N = 0;  // index 0 is pure bending
    bool senzaArmature = false;
    for (int i = 0; i <= nc; ++i) {
        const Combinazione& comb = v.CombSLU[i];
        r.NEdCorrente = comb.N;
        const EsitoRicerca esito = RicercaLimiteCombinazione(v, r, i);
        // One box for the run rather than one per combination.
        if (esito == EsitoRicerca::SenzaArmature && !senzaArmature) {
            senzaArmature = true;
            suite::Bip();
            suite::MostraMessaggio(suite::TestoNumerato("0000Armature non presenti! Calcolo non eseguibile."));
        }
        const auto u = static_cast<std::size_t>(i);
        const double M = comb.Mx;
        // -2 marks a failed search and -1 a zero moment, for which no ratio exists. Otherwise the
        // limit moment of the matching sense is divided by the applied one: -120 over -80 gives
        // 1.5.
        if (!c.EsitoOK) r.CoeffSicurezza[u] = -2;
        else if (M > 0) r.CoeffSicurezza[u] = r.MLimite2[u] / M;
        else if (M < 0) r.CoeffSicurezza[u] = r.MLimite1[u] / M;
        else r.CoeffSicurezza[u] = -1;
    }
    // A later successful combination sets EsitoOK back to true, so an earlier failure has to be
    // restored here from the flag or from the message it left.
    if (senzaArmature) c.EsitoOK = false;
    if (!c.MessaggioCalcolo.empty()) {
        suite::Bip();
        suite::MostraMessaggio(c.MessaggioCalcolo);
        c.EsitoOK = false;
    }
}

}  // namespace dorvan
