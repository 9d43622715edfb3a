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
    // Elements of each node in increasing order, each once: the same lists, in
    // the same order, as scanning every element for every node.
    std::vector<int> inizioElementi(N + 2, 0);
    std::vector<int> marca(N + 1, -1);
    for (int e = 0; e < nElementi; ++e)
        for (int s = 0; s < nodiElemento; ++s) {
            const int v = connessioni[static_cast<std::size_t>(e * nodiElemento + s)];
            if (v < 1 || v > nNodi || marca[static_cast<std::size_t>(v)] == e) continue;
            marca[static_cast<std::size_t>(v)] = e;
            ++inizioElementi[static_cast<std::size_t>(v) + 1];
        }
    for (std::size_t i = 1; i <= N + 1; ++i) inizioElementi[i] += inizioElementi[i - 1];
    std::vector<int> elementi(static_cast<std::size_t>(inizioElementi[N + 1]));
    std::vector<int> riempimento(inizioElementi.begin(), inizioElementi.end() - 1);
    std::fill(marca.begin(), marca.end(), -1);
    for (int e = 0; e < nElementi; ++e)
        for (int s = 0; s < nodiElemento; ++s) {
            const int v = connessioni[static_cast<std::size_t>(e * nodiElemento + s)];
            if (v < 1 || v > nNodi || marca[static_cast<std::size_t>(v)] == e) continue;
            marca[static_cast<std::size_t>(v)] = e;
            elementi[static_cast<std::size_t>(riempimento[static_cast<std::size_t>(v)]++)] = e;
        }

    // Adjacency lists in element-slot order; the store holds at most 20 N entries.
    const std::size_t capienza = 20 * N;
    std::vector<int> adiacenti;
    adiacenti.reserve(std::min<std::size_t>(capienza, 16 * N));
    std::vector<std::size_t> inizio(N + 2, 0);
    std::vector<int> visto(N + 1, 0);
    for (int j = 1; j <= nNodi; ++j) {
        inizio[static_cast<std::size_t>(j)] = adiacenti.size();
        for (int k = inizioElementi[static_cast<std::size_t>(j)];
             k < inizioElementi[static_cast<std::size_t>(j) + 1]; ++k) {
            const int e = elementi[static_cast<std::size_t>(k)];
            for (int s = 0; s < nodiElemento; ++s) {
                const int v = connessioni[static_cast<std::size_t>(e * nodiElemento + s)];
                if (v < 1 || v > nNodi || v == j || visto[static_cast<std::size_t>(v)] == j)
                    continue;
                visto[static_cast<std::size_t>(v)] = j;
                adiacenti.push_back(v);
                if (adiacenti.size() >= capienza) {
                    AvvisoRinumerazione();
                    return;
                }
            }
        }
    }
    inizio[N + 1] = adiacenti.size();

    int g = 0;
    for (int j = 1; j <= nNodi; ++j)
        for (std::size_t k = inizio[static_cast<std::size_t>(j)];
             k < inizio[static_cast<std::size_t>(j) + 1]; ++k)
            g = std::max(g, adiacenti[k] - j);

    // A trial numbers only the nodes it reaches, all listed in `ordine`: clearing
    // those before the next trial gives it the all-zero start a full clearing
    // would, without a pass over every node for each start node.
    std::vector<int> prova(N + 1, 0), ordine(N + 1, 0);
    int numerati = 0;
    for (int s = 1; s <= nNodi; ++s) {
        for (int k = 1; k <= numerati; ++k) prova[static_cast<std::size_t>(ordine[static_cast<std::size_t>(k)])] = 0;
        prova[static_cast<std::size_t>(s)] = 1;
        ordine[1] = s;
        numerati = 1;
        int r = 1, posizione = 0;
        bool abbandonata = false;
        while (numerati < nNodi) {
            ++posizione;
            if (posizione > numerati) {
                AvvisoRinumerazione();
                return;
            }
            const int nodo = ordine[static_cast<std::size_t>(posizione)];
            for (std::size_t k = inizio[static_cast<std::size_t>(nodo)];
                 k < inizio[static_cast<std::size_t>(nodo) + 1]; ++k) {
                const int v = adiacenti[k];
                if (prova[static_cast<std::size_t>(v)] != 0) continue;
                prova[static_cast<std::size_t>(v)] = ++numerati;
                ordine[static_cast<std::size_t>(numerati)] = v;
            }
            r = std::max(r, numerati - posizione);
            if (r >= g) {
                abbandonata = true;
                break;
            }
        }
        if (abbandonata || r >= g) continue;
        for (int i = 1; i <= nNodi; ++i) nuovoNumero[static_cast<std::size_t>(i)] = prova[static_cast<std::size_t>(i)];
        g = r;
    }
}

}  // namespace wolb
