// The reading of the section-check program's answer on any "DORVAN.SU_": the
// working section takes it whole or not at all, never beyond its limits.
#include <cstdint>
#include <cstdlib>

#include "foundation/Initiera.h"
#include "tests/fuzz/Supporto.h"
#include "zurivov/ZURIVOVModulo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    suite::fuzz::ScriviFile("DORVAN.SU_", dati, n);
    zurivov::SezioneZurivov s;
    s.DimensionaVertici(3);
    const bool letto = zurivov::LeggiRispostaModulo("DORVAN.SU_", s);
    if (s.NVertici() > zurivov::MaxVertici || s.NQuotature < 0 || s.NQuotature > zurivov::MaxQuotature) std::abort();
    if (!letto && s.NVertici() != 3) std::abort();
    return 0;
}
