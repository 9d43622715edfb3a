/*
 * Holds the program's single data object and makes room in the finite-element lists before they
 * are filled. Both work on storage only: DimensionaModello sets no item count, so the caller must
 * keep the counts in step with the sizes it asked for.
 */
#include "wolb/core/DatiPiastra.h"

#include <memory>

namespace wolb {

// A local static is built on the first call, whatever the order in which source files are
// initialised. Callers get a reference and do not own the object.
ProgrammaWOLB& Programma() {
    // The project is large; it lives on the heap for the whole run.
    static const std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    return *programma;
}

namespace {

template <class T>
void Cresci(std::vector<T>& v, int n) {
    // One slot more than the count, because slot 0 exists too: 5 items need size 6. Growth may
    // move the storage, so references to elements taken earlier must not be used afterwards.
    if (static_cast<int>(v.size()) < n + 1) v.resize(static_cast<std::size_t>(n) + 1);
}

}  // namespace

void DimensionaModello(ProgettoPiastra& p, int nodi, int elementi, const std::array<int, 6>& carichi) {
    Cresci(p.NodoX, nodi);
    Cresci(p.NodoY, nodi);
    Cresci(p.VincoliNodi, nodi);
    Cresci(p.ElemNumNodi, elementi);
    Cresci(p.ElemNodi, elementi);
    Cresci(p.ElemRegola, elementi);
    Cresci(p.ElemGruppo, elementi);
    Cresci(p.ElemStrutturale, elementi);
    Cresci(p.EtichetteVOMA[EtElementi], elementi);
    // Sized to a fixed length, not to the element count; the added entries are true, so elements
    // start selected.
    for (auto& selezione : p.SelezioneElementi)
        if (static_cast<int>(selezione.size()) < VociSelezioneElementi) selezione.resize(VociSelezioneElementi, true);
    // Load, description and label lists are numbered differently, so each index needs its own
    // enum: line loads are 2 in the counts, 1 in the descriptions and 2 in the labels.
    Cresci(p.CarichiNodali, carichi[CarNodali]);
    Cresci(p.DescrizioniCarichiVOMA[DescNodali], carichi[CarNodali]);
    Cresci(p.EtichetteVOMA[EtNodali], carichi[CarNodali]);
    Cresci(p.CarichiLinea, carichi[CarLinea]);
    Cresci(p.DescrizioniCarichiVOMA[DescLinea], carichi[CarLinea]);
    Cresci(p.EtichetteVOMA[EtLinea], carichi[CarLinea]);
    Cresci(p.CarichiSuperficie, carichi[CarSuperficie]);
    Cresci(p.DescrizioniCarichiVOMA[DescSuperficie], carichi[CarSuperficie]);
    Cresci(p.EtichetteVOMA[EtSuperficie], carichi[CarSuperficie]);
    Cresci(p.CarichiVariabili, carichi[CarVariabili]);
    Cresci(p.DescrizioniCarichiVOMA[DescVariabili], carichi[CarVariabili]);
    Cresci(p.EtichetteVOMA[EtVariabili], carichi[CarVariabili]);
    Cresci(p.CarichiTermici, carichi[CarTermici]);
    Cresci(p.DescrizioniCarichiVOMA[DescTermici], carichi[CarTermici]);
    Cresci(p.EtichetteVOMA[EtTermici], carichi[CarTermici]);
    Cresci(p.SpostImposti, carichi[CarSpostImposti]);
    Cresci(p.DescrizioniCarichiVOMA[DescSpostImposti], carichi[CarSpostImposti]);
    Cresci(p.EtichetteVOMA[EtSpostImposti], carichi[CarSpostImposti]);
}

}  // namespace wolb
