// The section editor's reading of the checker's answer "DORVAN.SU_" on any
// bytes: taken whole or not at all, within the outline's limits.
#include <cstdint>
#include <cstdlib>

#include "sections/ZurivovScambio.h"
#include "tests/fuzz/Supporto.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    suite::fuzz::ScriviFile("DORVAN.SU_", dati, n);
    sections::ExchangedOutline risposta;
    risposta.N = 7;  // what a failed read must leave as it was
    const bool letta = sections::LeggiRispostaModulo(risposta, 2.5);
    if (!letta) return risposta.N == 7 ? 0 : (std::abort(), 0);
    if (risposta.N < 0 || static_cast<std::size_t>(risposta.N) + 1 != risposta.X.size() ||
        risposta.X.size() != risposta.Y.size() || risposta.Dimensions.empty())
        std::abort();
    return 0;
}
