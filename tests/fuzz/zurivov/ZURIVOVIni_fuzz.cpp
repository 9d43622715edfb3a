// The settings reader on any "ZURIVOV.INI", and the writer on what was read.
#include <cstdint>

#include "foundation/Initiera.h"
#include "tests/fuzz/Supporto.h"
#include "zurivov/ZURIVOVProc.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    suite::fuzz::ScriviFile("ZURIVOV.INI", dati, n);
    suite::ConfigurazioneDefault();
    zurivov::ImpostazioniZurivov k;
    zurivov::LeggiZurivovIni(k);
    if (n % 8 == 0) zurivov::ScriviZurivovIni(k);
    return 0;
}
