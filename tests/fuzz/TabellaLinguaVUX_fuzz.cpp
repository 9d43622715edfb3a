// The launcher's language-table loader on any file: it either loads a table
// whose length matches the count it accepted, or leaves no table and Italian.
#include <cstdint>
#include <cstdlib>

#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "tests/fuzz/Supporto.h"
#include "vux/core/TrasL.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    suite::fuzz::ScriviFile("VUXFR.ini", dati, n);
    vux::LinguaLanciatore() = "FRANCESE";
    const std::string errore = vux::CaricaTabellaLingua("VUX");
    const auto& tabella = suite::Impostazioni().TabellaTraduzione;
    if (errore.empty() == tabella.empty()) std::abort();
    if (!errore.empty() && vux::LinguaLanciatore() != "ITALIANO") std::abort();
    if (tabella.size() > n + 1) std::abort();  // one entry per line break at most
    for (const char* letterale : {"0001Uno", "0023Spegni|Trascina", "abcd", "", "0"}) {
        const std::string t = suite::TestoNumeratoBreve(letterale);
        (void)t;
    }
    return 0;
}
