/*
 * Finds where the largest and smallest results occur and how far their values range.
 * CalcolaEstremi records the places in two flat tables, one for elements or nodes and one for
 * points, and then fills the range tables per condition. EstremiElemento and EstremiPunto read the
 * places back through the same Indice, once Dentro has accepted the arguments. Their answers
 * belong to the results last passed to CalcolaEstremi, so it has to run again after each new
 * reading.
 */
#include "wolb/results/EstremiRisultati.h"

#include <algorithm>
#include <cmath>

namespace wolb {

namespace {

// Start value of the searches and ranges, replaced by the first ordinary value visited. A range
// that gets no values keeps its minimum at 1e30 and its maximum at -1e30.
constexpr double Grande = 1e30;

/// A running maximum and minimum with their places; the first value visited wins on equals.
struct Ricerca {
    double massimo = -Grande, minimo = Grande;
    std::array<int, 2> posMassimo{}, posMinimo{};   // element or node, point
    // Maximum and minimum have separate candidates so that one visit can offer a pair of principal
    // moments; for a single quantity both are the same value.
    void Visita(double v, double vMin, int elemento, int punto) {
        if (v > massimo) {
            massimo = v;
            posMassimo = {elemento, punto};
        }
        if (vMin < minimo) {
            minimo = vMin;
            posMinimo = {elemento, punto};
        }
    }
};

void Intervallo(TabellaIntervalli& t, int c, double v) {
    TIntervalloRisultato& i = t[std::size_t(c)];
    if (v < i.Minimo) i.Minimo = v;
    if (v > i.Massimo) i.Massimo = v;
}

}  // namespace

// The structural number varies fastest: with strutturali_ = 4, successive quantities lie 5 entries
// apart. The layout depends on strutturali_, which must therefore be set before the tables are
// sized or indexed.
std::size_t EstremiRisultati::Indice(int caso, int famiglia, int grandezza, int strutturale) const {
    return ((std::size_t(caso) * Famiglie + std::size_t(famiglia)) * Grandezze + std::size_t(grandezza)) *
               std::size_t(strutturali_ + 1) +
           std::size_t(strutturale);
}

bool EstremiRisultati::Dentro(int tipo, int caso, int famiglia, int grandezza, int strutturale, int maxmin) const {
    return tipo == 0 && caso >= 1 && caso <= condizioni_ && famiglia >= 1 && famiglia < Famiglie && grandezza >= 0 &&
           grandezza < Grandezze && strutturale >= 0 && strutturale <= strutturali_ && (maxmin == 0 || maxmin == 1);
}

// Gives an element number, or a node number for families 1 and 3. Both count from 1, so 0 means
// that there is no place. A maxmin of 0 asks for the maximum, 1 for the minimum.
int EstremiRisultati::EstremiElemento(int tipo, int caso, int famiglia, int grandezza, int strutturale,
                                      int maxmin) const {
    if (!Dentro(tipo, caso, famiglia, grandezza, strutturale, maxmin)) return 0;
    return elemento_[Indice(caso, famiglia, grandezza, strutturale)][std::size_t(maxmin)];
}

// Gives the point or node within the element; the nodal families have none and give 0.
int EstremiRisultati::EstremiPunto(int tipo, int caso, int famiglia, int grandezza, int strutturale, int maxmin) const {
    if (!Dentro(tipo, caso, famiglia, grandezza, strutturale, maxmin)) return 0;
    return punto_[Indice(caso, famiglia, grandezza, strutturale)][std::size_t(maxmin)];
}

void EstremiRisultati::CalcolaEstremi(const ProgettoPiastra& p, const RisultatiVOMA& r) {
    const int C = r.NumCondizioni, N = r.NumNodi, E = r.NumElementi;
    condizioni_ = C;
    strutturali_ = std::clamp(p.ElementiStrutturali.Num, 0, MaxElementiStrutturali);
    const std::size_t voci = std::size_t(C + 1) * Famiglie * Grandezze * std::size_t(strutturali_ + 1);
    elemento_.assign(voci, {});
    punto_.assign(voci, {});

    // The elements of each structural element, once.
    std::vector<std::vector<int>> gruppi(std::size_t(strutturali_) + 1);
    for (int e = 1; e <= E; ++e) {
        // An element past the end of ElemStrutturale counts as 0. Group 0 is thus the elements
        // without a structural number, not the whole model, and a number above strutturali_ puts
        // the element in no group.
        const int s = e < static_cast<int>(p.ElemStrutturale.size()) ? p.ElemStrutturale[std::size_t(e)] : 0;
        if (s >= 0 && s <= strutturali_) gruppi[std::size_t(s)].push_back(e);
    }
    auto registra = [&](const Ricerca& ricerca, int c, int famiglia, int grandezza, int s) {
        const std::size_t i = Indice(c, famiglia, grandezza, s);
        elemento_[i] = {ricerca.posMassimo[0], ricerca.posMinimo[0]};
        punto_[i] = {ricerca.posMassimo[1], ricerca.posMinimo[1]};
    };

    for (int c = 1; c <= C; ++c) {
        // Nodal quantities: searched over all nodes once, the same for every structural element.
        const std::array<std::pair<int, const TabellaRisultati<double>*>, 4> nodali = {
            {{1, &r.SpostamentoWz}, {1, &r.RotazioneRx}, {1, &r.RotazioneRy}, {3, &r.PressioneSuolo}}};
        for (std::size_t q = 0; q < nodali.size(); ++q) {
            Ricerca ricerca;
            for (int n = 1; n <= N; ++n) {
                const double v = r.Valore(*nodali[q].second, c, n);
                ricerca.Visita(v, v, n, 0);
            }
            // Displacement and rotations are quantities 0 to 2 of family 1; the soil pressure is
            // quantity 0 of family 3.
            const int grandezza = q < 3 ? int(q) : 0;
            for (int s = 0; s <= strutturali_; ++s) registra(ricerca, c, nodali[q].first, grandezza, s);
        }
        for (int s = 0; s <= strutturali_; ++s) {
            const std::vector<int>& elementi = gruppi[std::size_t(s)];
            // Each quantity visits the elements and their points in ascending order.
            std::array<Ricerca, 5> punti, nodi;
            Ricerca principali;
            for (int e : elementi) {
                for (int k = 1; k <= r.NumPunti[std::size_t(e)]; ++k) {
                    const std::size_t i = r.IndicePunto(c, e, k);
                    const Sollecitazioni& v = r.SollecitazioniPunti[i];
                    for (std::size_t q = 0; q < 5; ++q) punti[q].Visita(v[q], v[q], e, k);
                    const double m1 = r.MomentoM1[i], m2 = r.MomentoM2[i];
                    // With m1 = -5 and m2 = 3 the maximum search gets 3 and the minimum search -5,
                    // whichever table holds which.
                    principali.Visita(std::max(m1, m2), std::min(m1, m2), e, k);
                }
                for (int n = 1; n <= r.NumNodiEl[std::size_t(e)]; ++n) {
                    const Sollecitazioni& v = r.SollecitazioniNodi[r.IndiceNodoElemento(c, e, n)];
                    for (std::size_t q = 0; q < 5; ++q) nodi[q].Visita(v[q], v[q], e, n);
                }
            }
            // Family 2 keeps the resultants at the integration points as quantities 0 to 4, the
            // principal moments as 5 and the resultants at the element nodes as 6 to 10.
            for (int q = 0; q < 5; ++q) {
                registra(punti[std::size_t(q)], c, 2, q, s);
                registra(nodi[std::size_t(q)], c, 2, 6 + q, s);
            }
            registra(principali, c, 2, 5, s);
        }
    }

    // Ranges: entry c per condition, entry 0 over all of them.
    auto intervalli = [&](TabellaIntervalli& t, auto&& valori) {
        t[0] = {0, Grande, -Grande};
        for (int c = 1; c <= C; ++c) {
            t[std::size_t(c)] = {0, Grande, -Grande};
            valori(c, [&](double v) { Intervallo(t, c, v); });
            TIntervalloRisultato& i = t[std::size_t(c)];
            // The larger distance from zero: a range from -12 to 7 gives 12.
            i.Assoluto = std::max(std::fabs(i.Massimo), std::fabs(i.Minimo));
            t[0].Minimo = std::min(t[0].Minimo, i.Minimo);
            t[0].Massimo = std::max(t[0].Massimo, i.Massimo);
        }
        t[0].Assoluto = std::max(std::fabs(t[0].Massimo), std::fabs(t[0].Minimo));
    };
    // The returned callable copies the list's view but not its array, which lasts only to the end
    // of the calling statement; it has to be used within that statement, as in the calls below.
    auto nodale = [&](std::initializer_list<const TabellaRisultati<double>*> tabelle) {
        return [&r, N, tabelle](int c, auto&& aggiungi) {
            for (int n = 1; n <= N; ++n)
                for (const TabellaRisultati<double>* t : tabelle) aggiungi(r.Valore(*t, c, n));
        };
    };
    auto sforzi = [&](int da, int a) {
        return [&r, da, a](int c, auto&& aggiungi) {
            // Each condition's block begins with an entry that is skipped: with 9 points in all,
            // condition 2 has base 20 and its values at 21 to 29.
            const std::size_t base = std::size_t(c) * std::size_t(r.NPuntiTotale + 1);
            for (std::size_t k = 1; k <= std::size_t(r.NPuntiTotale); ++k) {
                const Sollecitazioni& s = r.SollecitazioniPunti[base + k];
                for (int q = da; q <= a; ++q) aggiungi(s[std::size_t(q)]);
            }
        };
    };
    intervalli(IntervalloSpostamenti, nodale({&r.SpostamentoWz}));
    intervalli(IntervalloRotazioni, nodale({&r.RotazioneRx, &r.RotazioneRy}));
    intervalli(IntervalloMomenti, sforzi(0, 2));
    intervalli(IntervalloTagli, sforzi(3, 4));
    intervalli(IntervalloPressioni, nodale({&r.PressioneSuolo}));
    intervalli(IntervalloReazioni, nodale({&r.ReazioneZ}));
}

}  // namespace wolb
