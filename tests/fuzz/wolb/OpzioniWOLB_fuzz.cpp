// The slab program's settings reader on any bytes: never a message, a crash or
// a hang, and whatever it read writes back.
#include <cstdint>

#include "foundation/Initiera.h"
#include "tests/fuzz/Supporto.h"
#include "wolb/core/OpzioniWOLB.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    suite::ConfigurazioneDefault();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    suite::fuzz::ScriviFile("WOLB.INI", dati, n);
    wolb::OpzioniWOLB opzioni;
    wolb::OpzioniDefault(opzioni);
    wolb::LeggiOpzioniWOLB(opzioni);
    wolb::ScriviOpzioniWOLB(opzioni, "");
    return 0;
}
