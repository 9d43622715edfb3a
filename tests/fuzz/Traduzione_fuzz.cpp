// The translation-table loader on any file, then lookups against what it loaded.
#include <cstdint>
#include <cstdlib>

#include "foundation/Initiera.h"
#include "foundation/Testi.h"
#include "tests/fuzz/Supporto.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    suite::Impostazioni().TitoloApplicazione = "KOLV ed. 9.4 - 02/2019";
    std::filesystem::create_directory("VUXLAN");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace suite;
    const bool serbo = n > 0 && dati[0] == 'S';
    fuzz::ScriviFile(serbo ? "VUXLAN/KOLV_SRB.txt" : "VUXLAN/KOLV_ENG.txt", dati, n);
    CaricaTraduzione(serbo ? "srb" : "eng");
    const auto& tabella = Impostazioni().TabellaTraduzione;
    for (const char* letterale : {"0000Kg", "0001Uno", "0009Errore", "$00FX", "abcd", "9999", "", "0"}) {
        const std::string t = TestoNumerato(letterale);
        (void)t;
    }
    if (tabella.size() > 10000) std::abort();
    return 0;
}
