// The merge on any update archive into a small archive: no level ever grows
// beyond its limit, whatever the file holds.
#include <cstdint>
#include <cstdlib>

#include "foundation/Initiera.h"
#include "tests/fuzz/Supporto.h"
#include "zurivov/ZURIVOVProc.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    suite::fuzz::ScriviFile("UPD.ACC", dati, n);
    zurivov::ArchivioZurivov a;
    for (int g = 1; g <= 4; ++g) zurivov::InserisciGruppo(a, g);
    zurivov::InserisciTipo(a, 1, 1);
    zurivov::InserisciSezione(a, 1, 1, 1);
    bool salvato = true;
    zurivov::UnisciArchivio("UPD.ACC", a, salvato);
    if (a.NGruppi() > zurivov::MaxGruppi) std::abort();
    for (const auto& g : a.Gruppi) {
        if (g.NTipi() > zurivov::MaxTipi) std::abort();
        for (const auto& t : g.Tipi) {
            if (t.NZurivov() > zurivov::MaxZurivov) std::abort();
            for (const auto& s : t.Sezioni)
                if (s.NVertici() > zurivov::MaxVertici || s.NPuntiVerifica > zurivov::MaxPuntiVerifica ||
                    s.NQuotature > zurivov::MaxQuotature)
                    std::abort();
        }
    }
    return 0;
}
