#include <algorithm>

#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "wolb/fem/FasiVOMA.h"

namespace wolb {
namespace {

void AvvisoRinumerazione() {
    suite::Messaggi().Bip();
    suite::Messaggi().Messaggio(suite::IconaMessaggio::Avviso,
                                suite::TestoNumerato("0000Rinumerazione nodi impossibile !") +
                                    "\r\n" + suite::TestoNumerato("0000Il calcolo continua"),
                                suite::PulsanteOK, suite::PulsanteOK);
}

}  // namespace

void RinumeraNodi(int nNodi, int nElementi, int nodiElemento, std::vector<int>& nuovoNumero,
                  const std::vector<int>& connessioni) {
    const auto N = static_cast<std::size_t>(nNodi);
    if (nNodi <= 0) return;
    // The elements' slots, a node number outside 1..N read as 0 (no node).
    std::vector<int> nodi(connessioni.begin(),
                          connessioni.begin() + static_cast<std::ptrdiff_t>(nElementi) * nodiElemento);
    for (int& v : nodi)
        if (v < 1 || v > nNodi) v = 0;
    auto slot = [&](int e, int s) { return nodi[static_cast<std::size_t>(e * nodiElemento + s)]; };

    // Elements of each node in increasing order, each once: the same lists, in
    // the same order, as scanning every element for every node.
    std::vector<int> inizioElementi(N + 2, 0);
    std::vector<int> marca(N + 1, -1);
    auto perNodoDistinto = [&](auto&& usa) {
        std::fill(marca.begin(), marca.end(), -1);
        for (int e = 0; e < nElementi; ++e)
            for (int s = 0; s < nodiElemento; ++s) {
                const int v = slot(e, s);
                if (v == 0 || marca[static_cast<std::size_t>(v)] == e) continue;
                marca[static_cast<std::size_t>(v)] = e;
                usa(static_cast<std::size_t>(v), e);
            }
    };
    perNodoDistinto([&](std::size_t v, int) { ++inizioElementi[v + 1]; });
    for (std::size_t i = 1; i <= N + 1; ++i) inizioElementi[i] += inizioElementi[i - 1];
    std::vector<int> elementi(static_cast<std::size_t>(inizioElementi[N + 1]));
    std::vector<int> riempimento(inizioElementi.begin(), inizioElementi.end() - 1);
    perNodoDistinto([&](std::size_t v, int e) { elementi[static_cast<std::size_t>(riempimento[v]++)] = e; });

    // The adjacency lists are not kept: a trial reads the same neighbours, in
    // the same order, from the elements of each node (in increasing order, each
    // element's slots in order, the first occurrence of each node counting).
    // What they set is counted: the store held at most 20 N entries, and the
    // band of the file's numbering is the width a trial must beat.
    const std::size_t capienza = 20 * N;
    std::size_t voci = 0;
    int g = 0;
    std::vector<int> visto(N + 1, 0);
    for (int j = 1; j <= nNodi; ++j)
        for (int k = inizioElementi[static_cast<std::size_t>(j)]; k < inizioElementi[static_cast<std::size_t>(j) + 1];
             ++k) {
            const int e = elementi[static_cast<std::size_t>(k)];
            for (int s = 0; s < nodiElemento; ++s) {
                const int v = slot(e, s);
                if (v == 0 || v == j || visto[static_cast<std::size_t>(v)] == j) continue;
                visto[static_cast<std::size_t>(v)] = j;
                g = std::max(g, v - j);
                if (++voci >= capienza) {
                    AvvisoRinumerazione();
                    return;
                }
            }
        }

    // A trial numbers the neighbours of each node in turn as they come first
    // from its elements. An element met again in the same trial has every node
    // numbered already and is passed over: that gives the numbering reading all
    // the lists would, with each element read once per trial. Nodes and
    // elements carry the number of the trial that last reached them, so nothing
    // is cleared between trials; node 0, the slots that name no node, every
    // trial marks as reached.
    std::vector<int> prova(N + 1, 0), ordine(N + 1, 0), aperto(static_cast<std::size_t>(nElementi), 0);
    for (int s = 1; s <= nNodi; ++s) {
        prova[0] = s;
        prova[static_cast<std::size_t>(s)] = s;
        ordine[1] = s;
        int numerati = 1, r = 1, posizione = 0;
        while (numerati < nNodi) {
            ++posizione;
            if (posizione > numerati) {
                AvvisoRinumerazione();
                return;
            }
            const int nodo = ordine[static_cast<std::size_t>(posizione)];
            for (int k = inizioElementi[static_cast<std::size_t>(nodo)];
                 k < inizioElementi[static_cast<std::size_t>(nodo) + 1]; ++k) {
                const int e = elementi[static_cast<std::size_t>(k)];
                if (aperto[static_cast<std::size_t>(e)] == s) continue;
                aperto[static_cast<std::size_t>(e)] = s;
                const int* suoi = nodi.data() + static_cast<std::size_t>(e) * static_cast<std::size_t>(nodiElemento);
                for (int q = 0; q < nodiElemento; ++q) {
                    const int v = suoi[q];
                    if (prova[static_cast<std::size_t>(v)] == s) continue;
                    prova[static_cast<std::size_t>(v)] = s;
                    ordine[static_cast<std::size_t>(++numerati)] = v;
                }
            }
            r = std::max(r, numerati - posizione);
            if (r >= g) break;  // no better than the best numbering so far
        }
        if (r >= g) continue;
        for (int k = 1; k <= nNodi; ++k) nuovoNumero[static_cast<std::size_t>(ordine[static_cast<std::size_t>(k)])] = k;
        g = r;
    }
}

}  // namespace wolb
