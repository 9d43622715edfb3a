// The slab project reader on any bytes, both layouts: whatever it reads must
// keep every count within its list and write back.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "foundation/Initiera.h"
#include "tests/fuzz/Supporto.h"
#include "wolb/core/FilePiastra.h"
#include "wolb/core/ProgettoPiastra.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    suite::ConfigurazioneDefault();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    suite::fuzz::ScriviFile("p.WLB", dati, n);
    static const std::unique_ptr<wolb::ProgrammaWOLB> programma = std::make_unique<wolb::ProgrammaWOLB>();
    wolb::ImpostaElenchiNomi(*programma);
    wolb::AzzeraDatiPiastra(*programma);
    wolb::LeggiFilePiastra(*programma, "p.WLB");
    const wolb::ProgettoPiastra& p = programma->progetto;
    if (p.NumZone > wolb::MaxZone || p.NumPareti > wolb::MaxPareti || p.NumCondizioni > wolb::MaxCondizioni ||
        p.NumNodi >= static_cast<int>(p.NodoX.size()) || p.NumElementi >= static_cast<int>(p.ElemNodi.size()))
        std::abort();
    wolb::ScriviFilePiastra(*programma, "scritto.WLB");
    return 0;
}
