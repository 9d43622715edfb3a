#include "kolv/engine/ValoreInAscissa.h"

#include <algorithm>
#include <array>
#include <span>

namespace kolv {

namespace {

/// Where x falls in a sorted list X[1..n] shifted by s: the interval of the
/// first entry u >= 1 with X[u] + s >= x (n when there is none), taken from
/// u - 1 to u and never before entry 1; a list of one entry gives that entry
/// everywhere.
using Tratto = TrattoAscissa;

Tratto TrovaTratto(std::span<const double> X, int n, double s, double x) {
    Tratto t;
    n = std::min(n, static_cast<int>(X.size()) - 1);
    if (n < 1) return t;
    t.valido = true;
    if (n == 1) {
        t.a = t.b = 1;
        return t;
    }
    const auto inizio = X.begin() + 1, fine = X.begin() + n + 1;
    const auto it = std::lower_bound(inizio, fine, x, [s](double xi, double v) { return xi + s < v; });
    const int u = it == fine ? n : std::max(static_cast<int>(it - X.begin()), 2);
    t.a = u - 1;
    t.b = u;
    const double xa = X[t.a] + s, xb = X[t.b] + s;
    // As linear interpolation does: the second value where the interval is empty.
    t.w = xa == xb ? 1.0 : (x - xa) / (xb - xa);
    return t;
}

/// The value index of a table block for quantity q (0 for none).
int VoceTabella(int q) {
    switch (q) {
    case QMomento: return 1;
    case QTaglio: return 2;
    case QTorsione: return 3;
    case QFreccia: return 4;
    default: return 0;
    }
}

template <class Tabella>
double ValoreTabella(const Tabella& t, int q, int tipo, int punto) {
    const int v = VoceTabella(q);
    if (v == 0 || tipo < 0 || tipo >= static_cast<int>(t.Blocchi.size()) || punto < 0 || punto > MaxPuntiFase1)
        return 0;
    return t.Blocchi[static_cast<std::size_t>(tipo)].Valori[static_cast<std::size_t>(v)][static_cast<std::size_t>(punto)];
}

/// The restraint-change forces at the second-phase sections, by quantity.
const Lista<double>* CambioVincoli(const RisultatiVerifiche& r, int q) {
    static constexpr std::array<int, 5> gruppo = {17, 19, 20, 18, 21};
    if (q < 0 || q > 4) return nullptr;
    return &r.SollecitazioniFase2[static_cast<std::size_t>(gruppo[static_cast<std::size_t>(q)])];
}

double ValoreCambioVincoli(const RisultatiVerifiche& r, int q, double x) {
    const Lista<double>* v = CambioVincoli(r, q);
    if (v == nullptr) return 0;
    const int n = std::min(r.NPuntiFase2, static_cast<int>(v->size()) - 1);
    const Tratto t = TrovaTratto(r.XPuntiFase2, n, 0, x);
    return t([&](int i) { return (*v)[static_cast<std::size_t>(i)]; });
}

/// The combination kinds that take part in a row: every ultimate kind for row
/// 1, the row's own service kind for rows 3..5, as the situations allow.
using TipiAttivi = std::array<bool, 9>;
TipiAttivi FiltroUltimo(const ProgettoKOLV& p) {
    TipiAttivi t{};
    t[1] = t[8] = p.SituazioniAttive[0];
    t[2] = p.SituazioniAttive[1];
    t[6] = p.SituazioniAttive[2];
    return t;
}
TipiAttivi FiltroEsercizio(const ProgettoKOLV& p, int riga) {
    TipiAttivi t{};
    t[static_cast<std::size_t>(riga)] = p.SituazioniAttive[static_cast<std::size_t>(riga)];
    return t;
}

/// Merges, for each user combination of an active kind and of the sub-case,
/// its maximum-set value plus lmax and its minimum-set value plus lmin.
void UnisciCombinazioni(const ProgettoKOLV& p, int q, const TipiAttivi& tipi, int sottocaso, const Tratto& t,
                        double lmax, double lmin, EstremiAscissa& e) {
    if (!t.valido) return;
    // The kinds and sub-cases are scanned once; the values of the combinations
    // that match lie in blocks of their own, far apart, so the blocks of the
    // combinations a few places ahead are asked for early.
    std::array<int, MaxCombinazioni> scelte;
    int n = 0;
    const int nc = std::clamp(p.NCombinazioni, 0, MaxCombinazioni);
    for (int c = 1; c <= nc; ++c) {
        const int tipo = p.TipoCombinazione[static_cast<std::size_t>(c)];
        if (p.SottocasoCombinazione[static_cast<std::size_t>(c)] == sottocaso && tipo >= 0 && tipo <= 8 &&
            tipi[static_cast<std::size_t>(tipo)])
            scelte[static_cast<std::size_t>(n++)] = c;
    }
    if (n == 0) return;
    if (q < 0 || q >= TabellaSollPuntoComb::ValoriPerSet) {
        // No such quantity: every combination gives 0.
        e.AggiornaEstremi(lmax);
        e.AggiornaEstremi(lmin);
        return;
    }
    const TabellaSollPuntoComb& tab = p.SollPuntoComb;
    const auto valore = [&](int set, int c) {
        const double* va = tab.ValoriPunto(set, c, t.a);
        const double* vb = tab.ValoriPunto(set, c, t.b);
        const double a = va != nullptr ? va[q] : 0.0;
        const double b = vb != nullptr ? vb[q] : 0.0;
        return a + (b - a) * t.w;
    };
    constexpr int anticipo = 8;
    double massimo = e.Max, minimo = e.Min;
    for (int i = 0; i < n; ++i) {
        if (i + anticipo < n) {
            const int d = scelte[static_cast<std::size_t>(i + anticipo)];
            for (int set = 0; set < 2; ++set) {
                __builtin_prefetch(tab.ValoriPunto(set, d, t.a));
                __builtin_prefetch(tab.ValoriPunto(set, d, t.b));
            }
        }
        const int c = scelte[static_cast<std::size_t>(i)];
        const double vmax = valore(0, c) + lmax, vmin = valore(1, c) + lmin;
        massimo = std::max({massimo, vmax, vmin});
        minimo = std::min({minimo, vmax, vmin});
    }
    e.Max = massimo;
    e.Min = minimo;
    e.Unito = true;
}

void Cerca(const ProgettoKOLV& p, const RisultatiVerifiche& r, int q, int istante, int riga, double x,
           bool& trovato, EstremiAscissa& e);

/// The nested lookup at the cast (instant 4) plus the restraint-change value
/// times the larger and the smaller partial factor.
void PrimaFaseECambioVincoli(const ProgettoKOLV& p, const RisultatiVerifiche& r, int q, int riga, double x,
                             bool& trovato, double& lmax, double& lmin) {
    EstremiAscissa getto;
    Cerca(p, r, q, 4, riga, x, trovato, getto);
    lmax = getto.Unito ? getto.Max : 0;
    lmin = getto.Unito ? getto.Min : 0;
    const double v = ValoreCambioVincoli(r, q, x);
    const double a = p.CoeffCarichiFase1[0] * v, b = p.CoeffCarichiFase1[1] * v;
    lmax += std::max(a, b);
    lmin += std::min(a, b);
}

void PrimaFase(const ProgettoKOLV& p, int q, int istante, int riga, double x, bool& trovato, EstremiAscissa& e) {
    trovato = false;
    const int nPref = std::clamp(p.NPref, 0, MaxPref);
    for (int b = 1; b <= nPref; ++b) {
        // A beam that is not carried to its site waits for the cast on its
        // first-phase supports: before the cast (the transport instant) it
        // carries what it carries after the strands are cut.
        const bool set1 = istante == 0 || istante == 1 || istante == 4 ||
                          (istante == 3 && !p.SchemaTrasporto.Check[static_cast<std::size_t>(b)]);
        const auto& tabelle = p.TabelleFase1Pref[static_cast<std::size_t>(b)];
        const std::span<const double> X = set1 ? std::span<const double>(tabelle.Set1.X)
                                               : std::span<const double>(tabelle.Set2.X);
        const int n = std::clamp(set1 ? tabelle.Set1.NPunti : tabelle.Set2.NPunti, 0, MaxPuntiFase1);
        const double s = p.XInizioPref[static_cast<std::size_t>(b)];
        if (n < 1 || x < X[1] + s || x > X[static_cast<std::size_t>(n)] + s) continue;
        trovato = true;
        const Tratto t = TrovaTratto(X, n, s, x);
        const auto valore = [&](int tipo) {
            return t([&](int punto) {
                return set1 ? ValoreTabella(tabelle.Set1, q, tipo, punto) : ValoreTabella(tabelle.Set2, q, tipo, punto);
            });
        };
        switch (riga) {
        case 1: {
            const int d = set1 ? (istante == 4 ? 4 : 1) : (istante == 2 ? 1 : 5);
            e.AggiornaEstremi(valore(d));
            e.AggiornaEstremi(valore(d + 1));
            break;
        }
        case 3:
        case 4:
        case 5:
            if (set1) {
                e.AggiornaEstremi(valore(istante == 4 ? 6 : 3));
            } else {
                const int h = istante == 2 ? 3 : 7;
                e.AggiornaEstremi(valore(h));
                e.AggiornaEstremi(valore(h + 1));
            }
            break;
        case 2:
        case 6: e.AggiornaEstremi(0); break;
        default: break;
        }
        return;
    }
}

void Cerca(const ProgettoKOLV& p, const RisultatiVerifiche& r, int q, int istante, int riga, double x,
           bool& trovato, EstremiAscissa& e) {
    if (istante >= 0 && istante <= 4) {
        PrimaFase(p, q, istante, riga, x, trovato, e);
        return;
    }
    trovato = false;
    if (istante != 5 && istante != 6) return;
    const int nc = std::clamp(p.NPuntiCampione, 0, MaxPuntiCampione);
    trovato = nc >= 1 && p.XPuntoCampione[1] <= x && x <= p.XPuntoCampione[static_cast<std::size_t>(nc)];
    if (!trovato) return;
    const Tratto campioni = TrovaTratto(p.XPuntoCampione, nc, 0, x);
    const bool esercizio = riga >= 3 && riga <= 5;
    if (istante == 5) {
        if (riga == 1) {
            double lmax = 0, lmin = 0;
            PrimaFaseECambioVincoli(p, r, q, 1, x, trovato, lmax, lmin);
            e.AggiornaEstremi(lmax);
            e.AggiornaEstremi(lmin);
            UnisciCombinazioni(p, q, FiltroUltimo(p), 2, campioni, lmax, lmin, e);
        } else if (esercizio) {
            UnisciCombinazioni(p, q, FiltroEsercizio(p, riga), 1, campioni, 0, 0, e);
        }
        return;
    }
    double lmax = 0, lmin = 0;
    if (riga < 3) PrimaFaseECambioVincoli(p, r, q, riga, x, trovato, lmax, lmin);
    e.AggiornaEstremi(lmax);
    e.AggiornaEstremi(lmin);
    if (riga == 1)
        UnisciCombinazioni(p, q, FiltroUltimo(p), 3, campioni, lmax, lmin, e);
    else if (esercizio)
        UnisciCombinazioni(p, q, FiltroEsercizio(p, riga), 3, campioni, 0, 0, e);
}

}  // namespace

void ValoreInAscissa(const ProgettoKOLV& progetto, const RisultatiVerifiche& risultati, int q, int istante, int riga,
                     double x, bool& trovato, double& vmax, double& vmin) {
    EstremiAscissa e;
    Cerca(progetto, risultati, q, istante, riga, x, trovato, e);
    vmax = e.Unito ? e.Max : 0;
    vmin = e.Unito ? e.Min : 0;
}

double ValoreTabellaFase1(const ProgettoKOLV& p, int q, int trave, int tipo, int punto) {
    if (trave < 0 || trave > MaxPref) return 0;
    return ValoreTabella(p.TabelleFase1Pref[static_cast<std::size_t>(trave)].Set1, q, tipo, punto);
}

double ValoreTabellaMovimentazione(const ProgettoKOLV& p, int q, int trave, int tipo, int punto) {
    if (trave < 0 || trave > MaxPref) return 0;
    return ValoreTabella(p.TabelleFase1Pref[static_cast<std::size_t>(trave)].Set2, q, tipo, punto);
}

double ValoreCombinazioneMax(const ProgettoKOLV& p, int q, int comb, int punto) {
    if (q < 0 || q > 4) return 0;
    return p.SollPuntoComb.Valore(q + 1, comb, punto);
}

double ValoreCombinazioneMin(const ProgettoKOLV& p, int q, int comb, int punto) {
    if (q < 0 || q > 4) return 0;
    return p.SollPuntoComb.Valore(q + 1 + TabellaSollPuntoComb::ValoriPerSet, comb, punto);
}

}  // namespace kolv
