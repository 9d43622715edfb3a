/*
 * Wires the dialogs' service callbacks to the fixture's own records, so that a test can read back
 * which modes, openings and markers a dialog asked for.
 */
#include "modello_helpers.h"

#include "dialoghi_helpers.h"

namespace wolb::test {

namespace {

template <class T>
void Inverti(std::set<T>& insieme, const T& voce) {
    // erase returns 0 when the value is absent, so a second call with the same value removes it.
    if (!insieme.erase(voce)) insieme.insert(voce);
}

}  // namespace

DialoghiModelloProva::DialoghiModelloProva() {
    NuovoProgetto(*programma);
    servizi.ImpostaModo = [this](InputMode modo) { modi.push_back(modo); };
    servizi.ApriGrafico = [this] { ++grafici; };
    servizi.EvidenziaPunto = [this](double x, double y) { Inverti(marcati, {x, y}); };
    servizi.EvidenziaNodo = [this](int nodo) { Inverti(nodiMarcati, nodo); };
}

void DialoghiModelloProva::Nodi(int n) {
    // The arrays must be sized before the loop writes entries 1 to n.
    DimensionaModello(p, n, p.NumElementi, p.NumeriCarichiVOMA);
    p.NumNodi = n;
    for (int i = 1; i <= n; ++i) {
        p.NodoX[static_cast<std::size_t>(i)] = i;
        p.NodoY[static_cast<std::size_t>(i)] = 10 * i;
    }
}

}  // namespace wolb::test
