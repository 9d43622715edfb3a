// The archive reader on any "ZURIVOV.ACC": it ends in its message, never keeps
// a count beyond its limit, and the writer takes whatever was read.
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/Supporto.h"
#include "zurivov/ZURIVOVProc.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    suite::fuzz::ScriviFile("ZURIVOV.ACC", dati, n);
    zurivov::ArchivioZurivov a;
    zurivov::LeggiArchivioZurivov("ZURIVOV.ACC", a);
    if (a.NGruppi() < 0 || a.NGruppi() > zurivov::MaxGruppi) std::abort();
    for (const auto& g : a.Gruppi) {
        if (g.NTipi() < 0 || g.NTipi() > zurivov::MaxTipi) std::abort();
        for (const auto& t : g.Tipi) {
            if (t.NZurivov() < 0 || t.NZurivov() > zurivov::MaxZurivov) std::abort();
            for (const auto& s : t.Sezioni) {
                if (s.NVertici() < 0 || s.NVertici() > zurivov::MaxVertici) std::abort();
                if (s.NPuntiVerifica < 0 || s.NPuntiVerifica > zurivov::MaxPuntiVerifica) std::abort();
                if (s.NQuotature < 0 || s.NQuotature > zurivov::MaxQuotature) std::abort();
            }
        }
    }
    zurivov::ScalaArchivio(a, 10);
    if (n % 8 == 0) zurivov::ScriviArchivioZurivov("copy.acc", a);  // the safe writer syncs: keep runs fast
    return 0;
}
