/*
 * Follows an edit of the element list with two tables: the caller's, from new number to old, and
 * its inverse, built here. The inverse renumbers or drops the surface loads, and the caller's
 * table reorders the element labels and the selection of each view. The old count comes from the
 * project, so it must not be updated before the call. Numbers of dropped loads are collected along
 * the way and can then be turned into a message, with runs written as ranges.
 */
#include "wolb/core/RinumeraElementi.h"

#include <algorithm>

#include "foundation/Testi.h"

namespace wolb {

namespace {

/// Moves the loads of one set onto the new numbers of their elements and drops
/// those whose element is gone, their descriptions and labels with them;
/// returns the numbers of the dropped loads.
template <class Carico>
std::vector<int> SeguiCarichi(ProgettoPiastra& p, std::vector<Carico>& carichi, TipoCaricoVOMA tipo,
                              DescrizioneCaricoVOMA descrizione, FamigliaEtichetteVOMA famiglia,
                              const std::vector<int>& nuovo) {
    auto& descrizioni = p.DescrizioniCarichiVOMA[static_cast<std::size_t>(descrizione)];
    auto& etichette = p.EtichetteVOMA[static_cast<std::size_t>(famiglia)];
    // Entry 0 of the table is unused, so its size is one more than the old element count.
    const int vecchi = static_cast<int>(nuovo.size()) - 1;
    int& conto = p.NumeriCarichiVOMA[static_cast<std::size_t>(tipo)];
    std::vector<int> rimossi;
    int tenuti = 0;
    // Compacts in place: the write position never passes the read position, so no load is
    // overwritten before it is read. With loads 1 to 4 and the second dropped, 3 moves to 2, 4
    // moves to 3, and entry 4 is reset below.
    for (int i = 1; i <= conto; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Carico c = carichi[k];
        if (c.Elemento >= 1 && c.Elemento <= vecchi) {
            const int e = nuovo[static_cast<std::size_t>(c.Elemento)];
            if (e == 0) {
                rimossi.push_back(i);
                continue;
            }
            c.Elemento = e;
        }
        const auto t = static_cast<std::size_t>(++tenuti);
        carichi[t] = c;
        // Without this test a description would be moved onto itself, which can lose its text.
        if (t != k) {
            descrizioni[t] = std::move(descrizioni[k]);
            etichette[t] = etichette[k];
        }
    }
    // The entries freed at the end read as new ones would.
    for (int i = tenuti + 1; i <= conto; ++i) {
        const auto k = static_cast<std::size_t>(i);
        carichi[k] = {};
        descrizioni[k].clear();
        etichette[k] = {};
    }
    // Lowered only now, because both loops above run up to the old count.
    conto = tenuti;
    return rimossi;
}

/// "1, 3-5, 9" from ascending numbers.
std::string Intervalli(const std::vector<int>& numeri) {
    std::string testo;
    for (std::size_t i = 0; i < numeri.size();) {
        // Stretches j to the last number of a consecutive run; a run of one prints as a single
        // number, a run of two already as a range.
        std::size_t j = i;
        while (j + 1 < numeri.size() && numeri[j + 1] == numeri[j] + 1) ++j;
        if (!testo.empty()) testo += ", ";
        testo += std::to_string(numeri[i]);
        if (j > i) testo += "-" + std::to_string(numeri[j]);
        i = j + 1;
    }
    return testo;
}

}  // namespace

CarichiRimossi RinumeraElementi(ProgettoPiastra& p, const std::vector<int>& origine) {
    const int prima = p.NumElementi;
    const int dopo = static_cast<int>(origine.size());
    // Reordering reads entries up to the old count and writes up to the new one, so the longer
    // list sets the size.
    DimensionaModello(p, p.NumNodi, std::max(prima, dopo), p.NumeriCarichiVOMA);

    // nuovo[e]: the number that element e of the old list now has, 0 when deleted.
    std::vector<int> nuovo(static_cast<std::size_t>(prima) + 1, 0);
    // Three old elements and an origin of {1, 3, 0} give nuovo[1] = 1, nuovo[2] = 0 and nuovo[3] =
    // 2. The third new element comes from no old one and sets nothing.
    for (int r = 1; r <= dopo; ++r) {
        const int e = origine[static_cast<std::size_t>(r - 1)];
        if (e >= 1 && e <= prima) nuovo[static_cast<std::size_t>(e)] = r;
    }

    CarichiRimossi rimossi;
    rimossi.Superficie = SeguiCarichi(p, p.CarichiSuperficie, CarSuperficie, DescSuperficie, EtSuperficie, nuovo);
    rimossi.Variabili = SeguiCarichi(p, p.CarichiVariabili, CarVariabili, DescVariabili, EtVariabili, nuovo);

    // Per-element entries: element r takes those of the element it was.
    const auto riordina = [&](auto& voci, const auto& predefinita) {
        // The copy is needed because a source may already be overwritten: with origin {2, 1},
        // entry 2 needs the old entry 1 after entry 1 has changed.
        const auto vecchie = voci;
        for (int r = 1; r < static_cast<int>(voci.size()); ++r) {
            // Entries past the new count get origin 0 and so return to the default.
            const int e = r <= dopo ? origine[static_cast<std::size_t>(r - 1)] : 0;
            voci[static_cast<std::size_t>(r)] =
                e >= 1 && e <= prima && e < static_cast<int>(vecchie.size()) ? vecchie[static_cast<std::size_t>(e)]
                                                                               : predefinita;
        }
    };
    riordina(p.EtichetteVOMA[EtElementi], Etichetta{});
    for (auto& selezione : p.SelezioneElementi) riordina(selezione, true);
    return rimossi;
}

std::string TestoCarichiRimossi(const CarichiRimossi& rimossi) {
    if (rimossi.Nessuno()) return {};
    std::string testo = suite::TestoNumerato("0000Carichi cancellati insieme al loro elemento:");
    if (!rimossi.Superficie.empty())
        testo += "\n" + suite::TestoNumerato("0000Carichi di superficie uniformi") + ": " + Intervalli(rimossi.Superficie);
    if (!rimossi.Variabili.empty())
        testo += "\n" + suite::TestoNumerato("0000Carichi superficie variabili") + ": " + Intervalli(rimossi.Variabili);
    return testo;
}

}  // namespace wolb
