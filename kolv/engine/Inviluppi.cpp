/*
 * Reads the stored check results at an abscissa, as diagram values and as the limits drawn with
 * them, and merges both into envelopes and drawing scales. RigaConVerifica splits the work in two:
 * first-phase results are kept per precast beam, second-phase ones along the whole structure, each
 * with its own list of abscissae. ValoreDiagramma and TensioniSezione find the interval around x
 * in the proper list and interpolate between its two sections. CalcolaInviluppi first settles the
 * lists of times and rows, then sizes the tables, merges the values, merges the limits and finally
 * takes the scales, each step needing the one before.
 */
#include "kolv/engine/Inviluppi.h"

#include "kolv/engine/MaterialiCalcolo.h"
#include "kolv/engine/ValoreInAscissa.h"

#include <algorithm>
#include <cmath>

namespace kolv {

// Turns a time code into the element of the second-phase records, for example 604 into 3. A code
// not listed here reads element 0.
int RecordFase2(int tempo) {
    switch (tempo) {
        case 6: return 1;
        case 603: return 2;
        case 604: return 3;
        case 605: return 4;
        default: return 0;
    }
}

namespace {

std::size_t I(int i) { return static_cast<std::size_t>(i); }

/// Entry i of a list, or an empty value where the list does not reach: the
/// store of an earlier, stopped run may be shorter than its counts say.
template <class T>
const T& Voce(const std::vector<T>& v, int i) {
    // Static, so that the reference returned for a missing entry stays valid after the call. An
    // empty inner list can then be passed to Voce again, and nested look-ups end in an empty value
    // instead of a read out of bounds.
    static const T vuoto{};
    return i >= 0 && I(i) < v.size() ? v[I(i)] : vuoto;
}
template <std::size_t N>
double Componente(const std::array<double, N>& a, int k) {
    // A component outside the record counts as 0, as a missing entry does in Voce.
    return k >= 0 && I(k) < N ? a[I(k)] : 0.0;
}

/// The interval of a sorted list X[1..n] that encloses x, searched upwards
/// from `inizio` and never before entry 1 to 2; beyond the ends the first or
/// the last interval is extended; the value at b where the two abscissae are
/// equal.
using Intervallo = TrattoAscissa;

// The search moves upwards only: `inizio` must not lie beyond the entry that closes the interval,
// or a later interval is extended backwards. With abscissae 0, 2, 5 and x = 3, a start at 1 stops
// at entry 3 and gives a = 2, b = 3, w = 1/3; with x = 1 a start at 3 would give the same pair and
// w = -1/3.
Intervallo Cerca(const std::vector<double>& X, int n, int inizio, double x) {
    Intervallo t;
    // Entry 0 is unused, so a list of size m holds m - 1 abscissae; an empty list gives -1 and
    // ends at the next test.
    n = std::min(n, static_cast<int>(X.size()) - 1);
    if (n < 1) return t;
    t.valido = true;
    if (n == 1) {
        t.a = t.b = 1;
        return t;
    }
    int i = std::clamp(inizio, 1, n);
    while (x > X[I(i)] && i < n) ++i;
    // At or before the first abscissa the interval is still 1 to 2, with w = 0 at entry 1 itself
    // when the two abscissae differ.
    if (i == 1) i = 2;
    t.a = i - 1;
    t.b = i;
    const double xa = X[I(t.a)], xb = X[I(t.b)];
    t.w = xa == xb ? 1.0 : (x - xa) / (xb - xa);
    return t;
}

/// The first precast beam whose first-phase sections span x, 0 for none.
int TraveInAscissa(const RisultatiVerifiche& r, int nPref, double x) {
    // Both ends belong to the beam, so where two beams meet at the same abscissa the lower number
    // is returned. A beam whose list is shorter than its count is passed over, since its last
    // abscissa cannot be read.
    for (int b = 1; b <= nPref; ++b) {
        const int n = Voce(r.NPuntiFase1, b);
        const auto& X = Voce(r.XPuntiFase1, b);
        if (n < 1 || I(n) >= X.size()) continue;
        if (X[1] <= x && x <= X[I(n)]) return b;
    }
    return 0;
}

/// Interpolated component k of a per-section record list.
template <class Rec>
double Interpolato(const Intervallo& t, const std::vector<Rec>& a, int k) {
    return t([&](int i) { return Componente(Voce(a, i), k); });
}
double Interpolato(const Intervallo& t, const std::vector<double>& a) {
    return t([&](int i) { return Voce(a, i); });
}

/// The interpolated maximum and minimum of one steel item given by its two
/// per-section lists.
template <class Rec>
std::pair<double, double> Acciaio(const Intervallo& t, const std::vector<Rec>& max, const std::vector<Rec>& min,
                                  int k) {
    return {Interpolato(t, max, k), Interpolato(t, min, k)};
}

}  // namespace

// Several paths return without writing: an unknown kind or row, a first-phase time with no beam at
// x, no valid interval. vmax and vmin then keep what the caller put there, so they must be set
// before the call.
void ValoreDiagramma(const ProgrammaKOLV& programma, const RisultatiVerifiche& r, int tipo, int tempo, int riga,
                     int inizio, double x, double& vmax, double& vmin) {
    const ProgettoKOLV& p = programma.progetto;
    if (tipo >= 0 && tipo <= 2) {
        bool trovato = false;
        ValoreInAscissa(p, r, tipo, IstanteTempo(tipo, tempo), CombinazioneTempo(tipo, tempo), x, trovato, vmax, vmin);
        return;
    }
    if (tipo < 3 || tipo > 8 || tipo == 6) return;
    const int b = TraveInAscissa(r, p.NPref, x);
    // In the first phase the sections are those of the beam found at x; in the second they are
    // common to the whole structure and b may be 0.
    const bool fase1 = RigaConVerifica(tipo, tempo);
    if (fase1 && b == 0) return;
    const Intervallo t = fase1 ? Cerca(Voce(r.XPuntiFase1, b), Voce(r.NPuntiFase1, b), inizio, x)
                               : Cerca(r.XPuntiFase2, r.NPuntiFase2, inizio, x);
    if (!t.valido) return;
    // First-phase records are indexed by the time itself, second-phase ones by the element that
    // RecordFase2 gives.
    const int e1 = tempo, e2 = RecordFase2(tempo);
    const auto poni = [&](double mx, double mn) {
        vmax = mx;
        vmin = mn;
    };
    // Maximum and minimum are in neighbouring lists, so the number of the first is enough.
    const auto fibra1 = [&](int cMax) {
        poni(Interpolato(t, Voce(r.TensioniFase1[I(cMax)], b), e1), Interpolato(t, Voce(r.TensioniFase1[I(cMax + 1)], b), e1));
    };
    const auto fibra2 = [&](int cMax) {
        poni(Interpolato(t, r.TensioniFase2[I(cMax)], e2), Interpolato(t, r.TensioniFase2[I(cMax + 1)], e2));
    };
    switch (tipo) {
        case 3:
            poni(Interpolato(t, r.TaglioTorsioneFase2[5], 2), 0);
            return;
        case 4: {
            // Number of the maximum list for each row, with entry 0 as filler because rows start
            // at 1. Row 2 of the second phase gives 9, hence maximum from list 9 and minimum from
            // list 10.
            static constexpr int fase1Righe[] = {0, 7, 5};
            static constexpr int fase2Righe[] = {0, 11, 9, 15, 13};
            if (fase1 && (riga == 1 || riga == 2)) fibra1(fase1Righe[riga]);
            if (!fase1 && riga >= 1 && riga <= 4) fibra2(fase2Righe[riga]);
            return;
        }
        case 7:
            if (fase1) {
                // This kind converts the time to an instant for its first-phase element, unlike
                // the others, which use the time directly.
                const int e = IstanteTempo(7, tempo);
                poni(Interpolato(t, Voce(r.TensioniFase1[9], b), e), Interpolato(t, Voce(r.TensioniFase1[10], b), e));
            } else if (tempo == 641) {
                // One value per section is stored for this time, so maximum and minimum coincide.
                const double v = Interpolato(t, r.TensioniAcciaiFase2_5);
                poni(v, v);
            } else {
                poni(Interpolato(t, r.SpostamentiFase2[1], e2), Interpolato(t, r.SpostamentiFase2[2], e2));
            }
            return;
        case 8:
            poni(Interpolato(t, r.InterfacciaGettiRis[4]), Interpolato(t, r.InterfacciaGettiRis[5]));
            return;
        default:
            break;
    }

    // Kind 5: reinforcement stresses.
    const int G = b >= 1 ? p.NGruppiTrefoli[I(b)] : 0, nA = b >= 1 ? p.NCaviA[I(b)] : 0;
    const int nBarre = b >= 1 ? p.NBarreLongPref[I(b)] : 0;
    const auto& A1 = r.TensioniAcciaiFase1;
    const auto& A2 = r.TensioniAcciaiFase2;
    const auto& C2 = r.TensioniAcciaiFase2Cavi;
    const auto& B2 = r.TensioniAcciaiFase2CaviB;
    // The items of one row: the lists of the maximum and the minimum of each.
    const auto barra1 = [&](int g) { return Acciaio(t, Voce(Voce(A1[1], b), g), Voce(Voce(A1[2], b), g), e1); };
    const auto cavo1 = [&](int k) { return Acciaio(t, Voce(Voce(A1[3], b), k), Voce(Voce(A1[4], b), k), e1); };
    const auto barra2 = [&](int g) { return Acciaio(t, Voce(A2[1], g), Voce(A2[2], g), e2); };
    const auto getto2 = [&](int g) { return Acciaio(t, Voce(A2[3], g), Voce(A2[4], g), e2); };
    // Strand groups and A cables share one list, the groups first: with G = 4 the first A cable is
    // entry 5.
    const auto cavo2 = [&](int k) { return Acciaio(t, Voce(Voce(C2[6], b), k), Voce(Voce(C2[7], b), k), e2); };
    const auto caviB2 = [&](int j) { return Acciaio(t, Voce(B2[8], j), Voce(B2[9], j), e2); };

    // In the synthetic menu a row stands for a whole class of steel and the extremes of its items
    // are merged. The start at 0 makes a class without items give 0 and 0.
    if (programma.stato.MenuAcciaiSintetico) {
        double mx = 0, mn = 0;
        const auto unisci = [&](auto voce, int da, int a) {
            for (int k = da; k <= a; ++k) {
                const auto [vM, vm] = voce(k);
                AggiornaMassimo(mx, vM);
                AggiornaMinimo(mn, vm);
            }
        };
        if (fase1) {
            if (riga == 1) unisci(barra1, 1, nBarre);
            else if (riga == 5) unisci(cavo1, 1, G);
            else if (riga == 6) unisci(cavo1, G + 1, G + nA);
            else return;
        } else {
            if (riga == 1) unisci(barra2, 1, nBarre);
            else if (riga == 3) unisci(getto2, 1, p.NBarreLongGetto);
            else if (riga == 5) unisci(cavo2, 1, G);
            else if (riga == 6) unisci(cavo2, G + 1, G + nA);
            else if (riga == 7) unisci(caviB2, 1, p.NCaviB);
            else return;
        }
        poni(mx, mn);
        return;
    }
    const auto dai = [&](std::pair<double, double> v) { poni(v.first, v.second); };
    if (fase1) {
        // In the detailed menu each block of a hundred rows is one class and the remainder is the
        // item. The test against G matters because the list goes on with the A cables: with G = 4,
        // row 105 would otherwise show a cable as a strand group.
        if (riga >= 1 && riga <= 100) dai(barra1(riga));
        else if (riga >= 101 && riga <= 200 && riga - 100 <= G) dai(cavo1(riga - 100));
        return;
    }
    if (riga >= 1 && riga <= 100) dai(barra2(riga));
    else if (riga >= 101 && riga <= 200 && b >= 1 && riga - 100 <= G) dai(cavo2(riga - 100));
    else if (riga >= 201 && riga <= 300) dai(getto2(riga - 200));
    else if (riga >= 301 && riga <= 400) dai(caviB2(riga - 300));
    else if (riga >= 401 && riga <= 500 && b >= 1 && riga - 400 <= nA) dai(cavo2(G + riga - 400));
}

// Limits to draw beside the values of ValoreDiagramma, with the same kinds, times and rows. Both
// start at 0, which is also what remains where no limit applies; 1e30 in size stands for an
// unlimited side.
void TensioniSezione(const ProgettoKOLV& p, const RisultatiVerifiche& r, int tipo, int h, int riga, double& inf,
                     double& sup, bool sintetico, double x, int inizio) {
    inf = sup = 0;
    const int g = TraveInAscissa(r, p.NPref, x);
    const bool fase1 = RigaConVerifica(tipo, h);
    // Called just by the kinds that interpolate a resistance; the others depend on materials and
    // need no section. With no beam the count is forced to 0, so that the unused entry 0 is not
    // taken as one.
    const auto intervallo = [&] {
        return fase1 ? Cerca(Voce(r.XPuntiFase1, g), g >= 1 ? Voce(r.NPuntiFase1, g) : 0, inizio, x)
                     : Cerca(r.XPuntiFase2, r.NPuntiFase2, inizio, x);
    };
    const auto& TT = r.TaglioTorsioneFase2;
    const auto simmetrico = [&](double v) {
        sup = v;
        inf = -v;
    };
    const int c1 = h == 0 ? 1 : h <= 2 ? 2 : 3;  // first-phase element of the bending resistance
    // First-phase element of shear and torsion: the one check of the first
    // phase, made with the forces after the cast, is kept in element 3 (the
    // report reads it there); elements 1 and 2 are always 0, no check being
    // made at the earlier instants.
    const int cV = h <= 2 ? 1 : 3;
    const int c2 = h - 4;                        // second-phase element for instants 5 and 6
    switch (tipo) {
        case 0: case 1: case 2: {
            const bool primaFase = h >= 0 && h <= 4, secondaFase = h == 5 || h == 6;
            if ((primaFase && g == 0) || !(primaFase || secondaFase)) return;
            const Intervallo t = intervallo();
            if (!t.valido) return;
            if (tipo == 0) {
                if (primaFase) {
                    sup = Interpolato(t, Voce(r.FlessioneSLUFase1[1], g), c1);
                    inf = Interpolato(t, Voce(r.FlessioneSLUFase1[7], g), c1);
                } else {
                    sup = Interpolato(t, TT[1], c2);
                    inf = Interpolato(t, TT[2], c2);
                    // When this situation is active, element 0 holds a second pair of resistances
                    // and the narrower range is kept: 900 and 800 give an upper limit of 800, -500
                    // and -450 a lower limit of -450.
                    if (h == 6 && p.SituazioniAttive[7]) {
                        sup = std::min(sup, Interpolato(t, TT[1], 0));
                        inf = std::max(inf, Interpolato(t, TT[2], 0));
                    }
                }
            } else if (tipo == 1) {
                // List number for each row in the two phases. Rows start at 0 here, so entry 0 is
                // a real one and the range is tested before indexing.
                static constexpr int righe1[] = {1, 3, 4, 5};
                static constexpr int righe2[] = {3, 16, 17, 18};
                if (riga < 0 || riga > 3) return;
                simmetrico(primaFase ? Interpolato(t, Voce(r.TaglioSLUFase1[I(righe1[riga])], g), cV)
                                     : Interpolato(t, TT[I(righe2[riga])], c2));
            } else {
                simmetrico(primaFase ? Interpolato(t, Voce(r.TaglioSLUFase1[2], g), cV) : Interpolato(t, TT[4], c2));
            }
            return;
        }
        case 3:
            sup = 1;
            return;
        case 7:
            if (h == 641) sup = 1e30;
            return;
        case 8: {
            const Intervallo t = intervallo();
            if (t.valido) simmetrico(Interpolato(t, r.InterfacciaGettiRis[8]));
            return;
        }
        default:
            break;
    }
    const int norma = p.Normativa;
    if (norma < 1 || norma > 3) return;
    const auto& coeff = p.CoeffLimitiTensione;
    if (tipo == 4) {
        const double R = riga < 3 ? p.CalcestruzzoPref.Rck : p.CalcestruzzoGetto.Rck;
        const double Rj = p.CalcestruzzoPref.Rckj;
        const bool rfi = !p.SpecificaRFI;  // the flag is kept negated
        // With a tensile strength of 3 the three branches give 1.05, 3 and 2.5. The first one wins
        // over the choice of the standard.
        const auto trazione = [&](double rck) {
            const double f = FctmEC2(rck);
            return rfi ? 0.35 * f : norma == 2 ? f : f / 1.2;
        };
        if (h == 0 || h == 1) {
            const bool caviA = g >= 1 && p.NCaviA[I(g)] > 0;
            // Standard 2 takes its factor from the project data; standard 3 lowers it to 0.6 when
            // the beam at x has A cables. With Rckj = 40 and a factor of 0.7 the lower limit is
            // -0.83 * 40 * 0.7 = -23.24.
            const double f = norma == 1 ? 0.7 : norma == 2 ? coeff[3] : caviA ? 0.6 : 0.7;
            sup = trazione(Rj);
            inf = -0.83 * Rj * f;
        } else if ((h >= 2 && h <= 6) || h == 603) {
            sup = trazione(R);
            inf = -0.83 * R * (norma == 2 ? coeff[1] : 0.6);
        } else if (h == 604) {
            // No lower limit for this time, while the upper one stays 0; CalcolaInviluppi
            // recognises the huge number and drops it.
            inf = -1e30;
        } else if (h == 605) {
            inf = -0.83 * R * (norma == 2 ? coeff[2] : 0.45);
        }
        return;
    }
    if (tipo != 5) return;
    const auto fp = [&](int acciaio) {
        // A material number outside the table gives 0 instead of reading past it.
        return acciaio >= 1 && acciaio <= std::min(p.NAcciaiPrec, MaxAcciaiPrec) ? p.AcciaioPrec[I(acciaio)].Fp1k : 0.0;
    };
    const double fBarre = norma == 2 ? coeff[4] : 0.8, fTrefoli = norma == 2 ? coeff[5] : 0.8,
                 fCavi = norma == 2 ? coeff[5] : 0.75;
    double v = 0;
    if (sintetico) {
        // A class has one limit, set by its weakest material. The minimum starts from material 1,
        // which is therefore what a class without items shows.
        double m = fp(1);
        switch (riga) {
            case 1: case 2: case 3: case 4:
                v = p.AcciaioLento.Fyk * fBarre;
                break;
            case 5:
                for (int k = 1; g >= 1 && k <= p.NGruppiTrefoli[I(g)]; ++k) m = std::min(m, fp(p.GruppoTrefoli[I(g)][I(k)].Material));
                v = m * fTrefoli;
                break;
            case 6:
                for (int k = 1; g >= 1 && k <= p.NCaviA[I(g)]; ++k) m = std::min(m, fp(p.CavoA[I(g)][I(k)].Material));
                v = m * fCavi;
                break;
            case 7:
                for (int k = 1; k <= p.NCaviB; ++k) m = std::min(m, fp(p.CavoB[I(k)].Material));
                v = m * fCavi;
                break;
            default:
                // Same blocks of a hundred rows as in ValoreDiagramma; the two must change
                // together. Each item number is compared with its count before the project tables
                // are indexed, because these are read directly and not through Voce.
                break;
        }
    } else if ((riga >= 0 && riga < 101) || (riga >= 201 && riga <= 300)) {
        v = p.AcciaioLento.Fyk * fBarre;
    } else if (riga >= 101 && riga <= 200) {
        const int k = riga - 100;
        if (g >= 1 && k <= p.NGruppiTrefoli[I(g)]) v = fp(p.GruppoTrefoli[I(g)][I(k)].Material) * fTrefoli;
    } else if (riga >= 301 && riga <= 400) {
        const int k = riga - 300;
        if (k <= p.NCaviB) v = fp(p.CavoB[I(k)].Material) * fCavi;
    } else if (riga >= 401 && riga <= 500) {
        const int k = riga - 400;
        if (g >= 1 && k <= p.NCaviA[I(g)]) v = fp(p.CavoA[I(g)][I(k)].Material) * fCavi;
    }
    simmetrico(v);
}

namespace {

/// One call of the envelope merge: kind d, element e, positions t and r.
struct UnioneInviluppo {
    InviluppiDiagrammi& inv;
    int d, e, t, r;

    void AggiornaInviluppo(double x, double vmax, double vmin) {
        // Elements count from 1. The value tables are indexed with e - 1 and the abscissa tables
        // with e, which is why CalcolaInviluppi gives the latter one more entry.
        double& mn = inv.InviluppoMin[I(d)][I(e - 1)][I(t)][I(r)];
        double& mx = inv.InviluppoMax[I(d)][I(e - 1)][I(t)][I(r)];
        // The comparison is strict, so of several equal extremes the first abscissa met is kept.
        if (vmin < mn) {
            mn = vmin;
            inv.AscisseInviluppoMin[I(d)][I(e)][I(t)][I(r)] = x;
        }
        if (vmax > mx) {
            mx = vmax;
            inv.AscisseInviluppoMax[I(d)][I(e)][I(t)][I(r)] = x;
        }
    }
};

/// Merges the diagram values of kind d, positions t and r along element e.
void AggiornaInviluppiElemento(const ProgrammaKOLV& programma, const RisultatiVerifiche& ris,
                               const CatalogoDiagrammi& cat, InviluppiDiagrammi& inv, int d, int e, int t, int r) {
    const ProgettoKOLV& p = programma.progetto;
    // Positions t and r count from 0 while the code lists start at entry 1.
    const int c = cat.TempiDiagramma[I(d)].Codici[I(t + 1)];
    const int w = cat.RigheDiagramma[I(d)].Codici[I(r + 1)];
    UnioneInviluppo u{inv, d, e, t, r};
    double vmax = 0, vmin = 0;
    if (RigaConVerifica(d, c)) {
        // An element with no precast beam of its number has no first-phase sections.
        if (p.NPref < 1 || e > p.NPref) return;
        const int n = Voce(ris.NPuntiFase1, e);
        const auto& X = Voce(ris.XPuntiFase1, e);
        for (int q = 1; q <= n && I(q) < X.size(); ++q) {
            ValoreDiagramma(programma, ris, d, c, w, q, X[I(q)], vmax, vmin);
            u.AggiornaInviluppo(X[I(q)], vmax, vmin);
        }
        return;
    }
    if (e > inv.NCampateInviluppo) return;
    const auto& campata = p.TabellaAppoggiCalcolo[I(e)];
    // Entries 1 and 2 are the first and last section of the span; they are cut to the sections
    // actually stored, and a span left with none merges nothing.
    const int primo = std::max(campata[1], 1), ultimo = std::min(campata[2], ris.NPuntiFase2);
    for (int q = primo; q <= ultimo && I(q) < ris.XPuntiFase2.size(); ++q) {
        // The abscissa is that of entry q and the search starts there, so it stops at once and the
        // interpolation returns the stored value of section q.
        ValoreDiagramma(programma, ris, d, c, w, q, ris.XPuntiFase2[I(q)], vmax, vmin);
        u.AggiornaInviluppo(ris.XPuntiFase2[I(q)], vmax, vmin);
    }
}

// A diagram with an empty list still gets one position, so its tables are filled and scaled like
// the others.
int Posizioni(int n) { return std::max(n, 1); }

}  // namespace

// The programme is not constant because the time and row chosen for each diagram are corrected
// here when the new lists no longer hold them.
void CalcolaInviluppi(ProgrammaKOLV& programma, const RisultatiVerifiche& ris, CatalogoDiagrammi& cat,
                      InviluppiDiagrammi& inv) {
    ProgettoKOLV& p = programma.progetto;
    const int D = NumeroTipiDiagramma;
    // 1
    for (int d = 0; d < D; ++d) {
        OpzioniDiagramma& scelta = p.OpzioniVistaOutput.Diagrammi[I(d)];
        ListaTempiDiagrammi(programma, cat, d);
        const auto& tempi = cat.TempiDiagramma[I(d)];
        // A choice absent from the new list falls back to its first code. This is written before
        // the rows are listed, so that ListaRigheDiagrammi receives a programme with a time
        // present in the list.
        if (tempi.N >= 1 && tempi.Posizione(scelta.TempoDiagramma) < 1) scelta.TempoDiagramma = tempi.Codici[1];
        ListaRigheDiagrammi(programma, cat, d);
        const auto& righe = cat.RigheDiagramma[I(d)];
        if (righe.N >= 1 && righe.Posizione(scelta.RigaDiagramma) < 1) scelta.RigaDiagramma = righe.Codici[1];
    }
    // 2, 3: as many elements as spans or precast beams, whichever is more.
    inv.NCampateInviluppo = std::max(p.NAppoggi - 1, 0);
    const int elementi = std::max(inv.NCampateInviluppo, p.NPref);
    TabellaInviluppo piu, meno, zero{};
    // Opposite extremes, so that the first value merged replaces both.
    for (auto& riga : piu) riga.fill(1e30);
    for (auto& riga : meno) riga.fill(-1e30);
    for (int d = 0; d < D; ++d) {
        inv.InviluppoMin[I(d)].assign(I(elementi), piu);
        inv.InviluppoMax[I(d)].assign(I(elementi), meno);
        inv.AscisseInviluppoMin[I(d)].assign(I(elementi) + 1, zero);
        inv.AscisseInviluppoMax[I(d)].assign(I(elementi) + 1, zero);
    }
    // 4
    std::array<int, NumeroTipiDiagramma> nT{}, nR{};
    for (int d = 0; d < D; ++d) {
        nT[I(d)] = Posizioni(cat.TempiDiagramma[I(d)].N);
        nR[I(d)] = Posizioni(cat.RigheDiagramma[I(d)].N);
    }
    for (int d = 0; d < D; ++d)
        for (int e = 1; e <= elementi; ++e)
            for (int t = 0; t < nT[I(d)]; ++t)
                for (int r = 0; r < nR[I(d)]; ++r) AggiornaInviluppiElemento(programma, ris, cat, inv, d, e, t, r);
    // 5, 6
    const bool sintetico = programma.stato.MenuAcciaiSintetico;
    // Widens the envelopes with the limits at the same sections, so that the scales leave room for
    // the limit lines too. The abscissae are not touched: they stay those of the diagram values
    // even where a limit has become the extreme.
    const auto limiti = [&](int elemento, double x, int inizio, bool fase1) {
        for (int d = 0; d < D; ++d)
            for (int t = 0; t < nT[I(d)]; ++t) {
                const int c = cat.TempiDiagramma[I(d)].Codici[I(t + 1)];
                if (RigaConVerifica(d, c) != fase1) continue;
                for (int r = 0; r < nR[I(d)]; ++r) {
                    const int w = cat.RigheDiagramma[I(d)].Codici[I(r + 1)];
                    double inf = 0, sup = 0;
                    TensioniSezione(p, ris, d, c, w, inf, sup, sintetico, x, inizio);
                    // An unlimited side is marked by 1e30; merged as it is, it would flatten the
                    // whole drawing.
                    if (sup > 5e29) sup = 0;
                    if (inf < -5e29) inf = 0;
                    AggiornaMassimo(inv.InviluppoMax[I(d)][I(elemento - 1)][I(t)][I(r)], sup);
                    AggiornaMinimo(inv.InviluppoMin[I(d)][I(elemento - 1)][I(t)][I(r)], inf);
                }
            }
    };
    for (int b = 1; b <= p.NPref; ++b) {
        const auto& X = Voce(ris.XPuntiFase1, b);
        for (int q = 1; q <= Voce(ris.NPuntiFase1, b) && I(q) < X.size(); ++q) limiti(b, X[I(q)], q, true);
    }
    if (inv.NCampateInviluppo >= 1)
        for (int q = 1; q <= ris.NPuntiFase2 && I(q) < ris.XPuntiFase2.size(); ++q) {
            const double x = ris.XPuntiFase2[I(q)];
            // A section exactly on an inner support goes to the span on its left: with supports at
            // 0, 20 and 45, x = 20 gives span 1 and x = 21 span 2. Sections past the last support
            // stay in the last span.
            int s = 1;
            while (s < p.NAppoggi - 1 && x > p.XAppoggio[I(s + 1)]) ++s;
            limiti(s, x, q, false);
        }
    // 7
    const double R2 = 2 * std::max(p.CalcestruzzoPref.Rck, p.CalcestruzzoGetto.Rck);
    double s = p.AcciaioLento.Fyk;
    for (int a = 1; a <= std::min(p.NAcciaiPrec, MaxAcciaiPrec); ++a) s = std::max(s, p.AcciaioPrec[I(a)].Fp1k);
    const double S2 = 2 * s;
    for (int d = 0; d < D; ++d) {
        double& sMin = inv.ScalaDiagrammiMin[I(d)];
        double& sMax = inv.ScalaDiagrammiMax[I(d)];
        // With no spans and no beams the loops below do nothing and the scale keeps these crossed
        // values.
        sMin = 1e30;
        sMax = -1e30;
        for (int e = 0; e < elementi; ++e)
            for (int t = 0; t < nT[I(d)]; ++t)
                for (int r = 0; r < nR[I(d)]; ++r) {
                    // Copies, so the cut for kinds 4 and 5 acts on the scale and leaves the
                    // envelope itself whole.
                    double lo = inv.InviluppoMin[I(d)][I(e)][I(t)][I(r)], hi = inv.InviluppoMax[I(d)][I(e)][I(t)][I(r)];
                    if (d == 4) lo = std::max(lo, -R2), hi = std::min(hi, R2);
                    if (d == 5) lo = std::max(lo, -S2), hi = std::min(hi, S2);
                    AggiornaMinimo(sMin, lo);
                    AggiornaMassimo(sMax, hi);
                }
    }
}

}  // namespace kolv
