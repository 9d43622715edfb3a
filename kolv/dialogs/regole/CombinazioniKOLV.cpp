/*
 * Takes the combinations of one kind out of the project into a working copy, edits that copy and
 * merges it back. CopiaDelTipo fills it with entries that only point at the project's table;
 * ColonnaDi hides whether values lie there or in the entry's own vectors, and RendiPropri turns
 * the first into the second before a value changes. The project must therefore outlive the copy
 * and keep its table unchanged while entries read through. ScriviCombinazioni ends the cycle, with
 * ScriviVoce filling a place and SpostaCombinazione closing gaps.
 */
#include "kolv/dialogs/regole/CombinazioniKOLV.h"

#include <algorithm>

#include "foundation/GeneralProc.h"
#include "foundation/Numeri.h"

namespace kolv {
namespace {

constexpr int ValoriPerSet = TabellaSollPuntoComb::ValoriPerSet;

CombinazioneLocale Vuota(int nPunti) {
    CombinazioneLocale c;
    c.NPunti = nPunti;
    return c;
}

/// Value `indice` (0..4) of every point of a set block as written, with its stride.
struct Colonna {
    // A view that owns nothing: it holds only while the vector or table behind it is neither
    // resized nor freed.
    const double* dati = nullptr;
    std::size_t passo = 0;
    std::size_t punti = 0;  ///< points 0..punti - 1 present; the others read 0
};

Colonna ColonnaDi(const CombinazioneLocale& c, int k) {
    if (c.Propri()) {
        const std::vector<double>& v = c.Valori[static_cast<std::size_t>(k)];
        return {v.data(), 1, v.size()};
    }
    if (c.Sorgente == nullptr || c.Origine < 1) return {};
    // The block holds a set's five values together, point after point. For k = 7 that is set block
    // 1 at offset 2, so point p lies at index 2 + 5p.
    const std::span<const double> b = c.Sorgente->BloccoSet(k / ValoriPerSet, c.Origine);
    return {b.data() + k % ValoriPerSet, ValoriPerSet, b.size() / ValoriPerSet};
}

/// Moves combination `da` of the list onto `a`: its data and its values at the
/// sample points.
void SpostaCombinazione(ProgettoKOLV& p, int da, int a, int nPunti) {
    const auto s = static_cast<std::size_t>(da), d = static_cast<std::size_t>(a);
    p.DescrCombinazione[d] = p.DescrCombinazione[s];
    // The kind moves with the rest, because the combinations that slide down may be of other kinds
    // than the one being merged.
    p.TipoCombinazione[d] = p.TipoCombinazione[s];
    p.SottocasoCombinazione[d] = p.SottocasoCombinazione[s];
    p.CombAttivaTinf[d] = p.CombAttivaTinf[s];
    p.ValoriAppoggioComb[d] = p.ValoriAppoggioComb[s];
    for (int k = 1; k <= TabellaSollPuntoComb::NumeroValori; ++k)
        for (int q = 1; q <= nPunti; ++q) p.SollPuntoComb.Imposta(k, a, q, p.SollPuntoComb.Valore(k, da, q));
}

// Leaves the kind to the caller: in place it is already right, and an appended combination gets it
// before this call.
void ScriviVoce(ProgettoKOLV& p, int c, const CombinazioneLocale& v, int nPunti) {
    const auto i = static_cast<std::size_t>(c);
    p.DescrCombinazione[i] = v.Descrizione;
    p.SottocasoCombinazione[i] = v.Applicazione;
    p.CombAttivaTinf[i] = v.Inviluppo;
    // Unchanged values read through from this very place are there already.
    if (!v.Propri() && v.Sorgente == &p.SollPuntoComb && v.Origine == c) return;
    if (!v.Propri()) {
        for (int k = 1; k <= TabellaSollPuntoComb::NumeroValori; ++k)
            for (int q = 1; q <= nPunti; ++q) p.SollPuntoComb.Imposta(k, c, q, v.Valore(k - 1, q));
        return;
    }
    // The table counts values from 1 and the own vectors from 0, hence k - 1; points have the same
    // index in both.
    for (int k = 1; k <= TabellaSollPuntoComb::NumeroValori; ++k)
        for (int q = 1; q <= nPunti; ++q)
            p.SollPuntoComb.Imposta(k, c, q, v.Valori[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(q)]);
}

}  // namespace

double CombinazioneLocale::Valore(int k, int p) const {
    const Colonna col = ColonnaDi(*this, k);
    const auto q = static_cast<std::size_t>(p);
    return q < col.punti ? col.dati[q * col.passo] : 0.0;
}

void CombinazioneLocale::RendiPropri() {
    if (Propri()) return;
    // Reads go straight to Sorgente and not through Valore(): once Valori[0] is filled, Propri()
    // is true and Valore() would look into columns that are still empty.
    for (int k = 0; k < TabellaSollPuntoComb::NumeroValori; ++k) {
        std::vector<double>& v = Valori[static_cast<std::size_t>(k)];
        // The place for point 0 also keeps the vector non-empty when there are no sample points,
        // which is what Propri() tests.
        v.assign(static_cast<std::size_t>(NPunti) + 1, 0.0);
        if (Sorgente != nullptr && Origine > 0) Sorgente->LeggiValori(k + 1, Origine, v);
    }
    Sorgente = nullptr;
    Origine = 0;
}

CopiaCombinazioni CopiaDelTipo(const ProgettoKOLV& p, int tipo) {
    CopiaCombinazioni copia;
    copia.Tipo = tipo;
    copia.NPunti = std::clamp(p.NPuntiCampione, 0, MaxPuntiCampione);
    const int totale = std::clamp(p.NCombinazioni, 0, MaxCombinazioni);
    for (int c = 1; c <= totale; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (p.TipoCombinazione[i] != tipo) continue;
        CombinazioneLocale v = Vuota(copia.NPunti);
        v.Descrizione = p.DescrCombinazione[i];
        v.Applicazione = p.SottocasoCombinazione[i];
        v.Inviluppo = p.CombAttivaTinf[i];
        v.Sorgente = &p.SollPuntoComb;
        v.Origine = c;
        copia.Voci.push_back(std::move(v));
    }
    copia.NApertura = copia.N();
    // Kept so that NuovaCombinazione can check the limit without the project: with 990 of other
    // kinds, the copy may grow to 10 entries.
    copia.AltriTipi = totale - copia.NApertura;
    return copia;
}

int NuovaCombinazione(CopiaCombinazioni& copia, int corrente) {
    // The project's list holds 1000 combinations of all kinds together.
    if (copia.AltriTipi + copia.N() >= MaxCombinazioni) return 0;
    // With 5 entries and corrente = 3 the new one becomes entry 4; corrente = 0 puts it first, and
    // a value past the end appends it.
    const int posto = copia.N() == 0 ? 1 : std::clamp(corrente, 0, copia.N()) + 1;
    copia.Voci.insert(copia.Voci.begin() + (posto - 1), Vuota(copia.NPunti));
    return posto;
}

int CancellaCombinazione(CopiaCombinazioni& copia, int corrente) {
    if (copia.N() < 1) return -1;
    const int via = std::clamp(corrente, 1, copia.N());
    copia.Voci.erase(copia.Voci.begin() + (via - 1));
    // The entry that followed takes over the index. Deleting 5 of 5 gives 4, and deleting the only
    // entry gives 0, distinct from the -1 for a copy that was already empty.
    return std::min(via, copia.N());
}

std::optional<double> ValoreCella(std::string_view testo) {
    const std::string t = suite::NormalizzaNumero(testo);
    if (t == "-") return 0.0;
    return suite::ConvertiRealeSistema(t);
}

void ScriviValore(CombinazioneLocale& c, int componente, int p, int set, double valore) {
    // Must come before the store: while the entry reads through, its vectors are empty and have no
    // element q.
    c.RendiPropri();
    const auto q = static_cast<std::size_t>(p);
    // The set shown matters only with separate sets: component 2 then goes to k = 7 for the
    // minimum. Otherwise k = 2 and k = 7 both take the value, so the two sets stay equal.
    const bool minimo = c.Inviluppo && set == 1;
    c.Valori[static_cast<std::size_t>(componente + (minimo ? ValoriPerSet : 0))][q] = valore;
    if (!c.Inviluppo) c.Valori[static_cast<std::size_t>(componente + ValoriPerSet)][q] = valore;
}

InviluppoColonna CalcolaInviluppoColonna(const CopiaCombinazioni& copia, int componente) {
    InviluppoColonna inv;
    const int n = copia.NPunti;
    inv.Minimo.assign(static_cast<std::size_t>(n) + 2, 0.0);
    inv.Massimo.assign(static_cast<std::size_t>(n) + 2, 0.0);
    for (const CombinazioneLocale& c : copia.Voci)
        for (int set = 0; set < 2; ++set) {
            // The column is resolved once per entry and set, which keeps that choice out of the
            // loop over the points.
            const Colonna v = ColonnaDi(c, componente + set * ValoriPerSet);
            for (int p = 1; p <= n; ++p) {
                const auto q = static_cast<std::size_t>(p);
                const double x = q < v.punti ? v.dati[q * v.passo] : 0.0;
                inv.Minimo[static_cast<std::size_t>(p)] = std::min(inv.Minimo[static_cast<std::size_t>(p)], x);
                inv.Massimo[static_cast<std::size_t>(p)] = std::max(inv.Massimo[static_cast<std::size_t>(p)], x);
            }
        }
    double minimo = 1e30, massimo = -1e30;
    int pMin = 0, pMax = 0;
    for (int p = 1; p <= n; ++p) {
        // The strict comparison keeps the first of several equal points, here and for the maximum.
        if (inv.Minimo[static_cast<std::size_t>(p)] < minimo) {
            minimo = inv.Minimo[static_cast<std::size_t>(p)];
            pMin = p;
        }
        if (inv.Massimo[static_cast<std::size_t>(p)] > massimo) {
            massimo = inv.Massimo[static_cast<std::size_t>(p)];
            pMax = p;
        }
    }
    // A column of zeros finds both extremes at point 1, so it gets no markers.
    if (pMin != pMax) {
        inv.RigaMinimo = pMin;
        inv.RigaMassimo = pMax;
    }
    return inv;
}

void ScriviCombinazioni(ProgettoKOLV& p, const CopiaCombinazioni& copiaAperta) {
    // Entries reading through from another place than the one they go to take
    // their values first: the writing below moves and overwrites those places.
    CopiaCombinazioni copia = copiaAperta;
    {
        // The places now held by the kind, in list order; entry k of the copy will be written to
        // the k-th of them.
        std::vector<int> posti;
        for (int c = 1; c <= p.NCombinazioni; ++c)
            if (p.TipoCombinazione[static_cast<std::size_t>(c)] == copia.Tipo) posti.push_back(c);
        for (int k = 1; k <= copia.N(); ++k) {
            CombinazioneLocale& v = copia[k];
            // With places 2, 5, 7 and the first entry deleted, entry 1 comes from 5 but goes to 2,
            // so it takes its values now. An entry that stays in its place needs no copy.
            const bool alPosto = k <= static_cast<int>(posti.size()) && v.Origine == posti[static_cast<std::size_t>(k - 1)];
            if (!v.Propri() && v.Origine > 0 && !alPosto) v.RendiPropri();
        }
    }
    const int n = copia.N();
    // Own vectors reach only to the copy's NPunti, so a larger count in the project must not drive
    // the writing past their end.
    const int nPunti = std::min(copia.NPunti, std::clamp(p.NPuntiCampione, 0, MaxPuntiCampione));
    int k = 0;
    for (int c = 1; c <= p.NCombinazioni; ++c) {
        if (p.TipoCombinazione[static_cast<std::size_t>(c)] != copia.Tipo) continue;
        ++k;
        if (k <= n) {
            ScriviVoce(p, c, copia[k], nPunti);
            continue;
        }
        // A surplus combination of the kind: the later ones move down onto it.
        for (int d = c; d < p.NCombinazioni; ++d) SpostaCombinazione(p, d + 1, d, nPunti);
        // The next combination now sits at c, so the index steps back to have it examined as well.
        // Surplus ones appear only after all n entries are written, so no move disturbs a value
        // still to be read.
        --p.NCombinazioni;
        --c;
    }
    // Here k is the number of places filled in the list; the remaining entries go to the end until
    // the project is full.
    for (int extra = k + 1; extra <= n && p.NCombinazioni < MaxCombinazioni; ++extra) {
        const int c = ++p.NCombinazioni;
        p.TipoCombinazione[static_cast<std::size_t>(c)] = copia.Tipo;
        p.ValoriAppoggioComb[static_cast<std::size_t>(c)] = {};
        ScriviVoce(p, c, copia[extra], nPunti);
    }
}

}  // namespace kolv
