// The installer's first-line checks of the archives it finds in the target
// folder, on any bytes: a line or nothing, and the two checks agree with it.
#include <cstdint>
#include <cstdlib>

#include "foundation/TxtFls.h"
#include "setup/core/Installazione.h"
#include "tests/fuzz/Supporto.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    suite::fuzz::ScriviFile("zurivov.cap", dati, n);
    const auto riga = setup::PrimaRiga("zurivov.cap");
    if (riga && (riga->find('\r') != std::string::npos || riga->size() > 4 * suite::MaxRiga)) std::abort();
    const bool personalizzato = setup::ArchivioPersonalizzato("zurivov.cap", "vuxcap0910");
    const bool vecchio = setup::ArchivioPrecompressoVecchio("zurivov.cap");
    if ((personalizzato || vecchio) && !riga) std::abort();
    if (personalizzato && vecchio) std::abort();  // two headers cannot both begin the line
    return 0;
}
