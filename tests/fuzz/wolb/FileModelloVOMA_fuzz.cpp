// The model-file reader on any bytes: no count above its capacity or its list,
// and whatever it read writes back.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "foundation/Initiera.h"
#include "tests/fuzz/Supporto.h"
#include "wolb/core/FileModelloVOMA.h"
#include "wolb/core/ProgettoPiastra.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    suite::ConfigurazioneDefault();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    suite::fuzz::ScriviFile("LAST.PBB", dati, n);
    static const std::unique_ptr<wolb::ProgrammaWOLB> programma = std::make_unique<wolb::ProgrammaWOLB>();
    wolb::ImpostaElenchiNomi(*programma);
    wolb::AzzeraDatiPiastra(*programma);
    wolb::LeggiFileVOMA(*programma, "LAST.PBB");
    const wolb::ProgettoPiastra& p = programma->progetto;
    if (p.NumNodi > wolb::MaxNodi || p.NumElementi > wolb::MaxElementi ||
        p.NumGruppiProprieta > wolb::MaxGruppiProprieta || p.NumCondizioni > wolb::MaxCondizioni ||
        p.NumNodi >= static_cast<int>(p.NodoX.size()) || p.NumElementi >= static_cast<int>(p.ElemNodi.size()))
        std::abort();
    for (int t = 0; t < 6; ++t)
        if (p.NumeriCarichiVOMA[t] > wolb::CapacitaCarichiVOMA[t]) std::abort();
    wolb::ScriviModelloVOMA(*programma, "scritto.PBB");
    return 0;
}
