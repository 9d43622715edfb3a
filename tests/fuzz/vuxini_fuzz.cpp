// The suite settings reader on any "vux.ini", then the invariants every later
// reader of the settings relies on.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "foundation/Initiera.h"
#include "tests/fuzz/Supporto.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    suite::Impostazioni().TitoloApplicazione = "KOLV ed. 9.4 - 02/2019";
    // A translation table for the language the fuzzer may name, so that path runs too.
    const char eng[] = "KOLV ENG translation file 10\r\n9\tError\r\n";
    std::filesystem::create_directory("VUXLAN");
    suite::fuzz::ScriviFile("VUXLAN/KOLV_ENG.txt", reinterpret_cast<const std::uint8_t*>(eng),
                            sizeof eng - 1);
    return 0;
}

namespace {

std::size_t Caratteri(const std::string& s) {
    std::size_t c = 0;
    for (unsigned char b : s) c += (b & 0xC0) != 0x80;
    return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace suite;
    fuzz::ScriviFile("vux.ini", dati, n);
    ConfigurazioneDefault();
    const int esito = LeggiConfigurazione({}, n % 2 == 0);
    if (esito < 0 || (esito & ~(65536 | 63)) != 0) std::abort();
    const ImpostazioniSuite& imp = Impostazioni();
    for (int k = 0; k < NumeroTipiUnita; ++k) {
        const TabellaUnita& t = imp.Unita[k];
        if (t.N < 0 || t.N > MaxUnitaAlternative) std::abort();
        bool trovato = imp.NomiUnita[k] == t.Nomi[0];
        for (int j = 1; j <= t.N; ++j) {
            if (!(t.Fattori[j] > 0) || !std::isfinite(t.Fattori[j])) std::abort();
            const std::size_t c = Caratteri(t.Nomi[j]);
            if (c < 1 || c > 6 || t.Nomi[j] == t.Nomi[0]) std::abort();
            for (int i = 1; i < j; ++i)
                if (t.Nomi[i] == t.Nomi[j]) std::abort();
            trovato |= imp.NomiUnita[k] == t.Nomi[j];
        }
        if (!trovato) std::abort();
        if (!(imp.FattoriUnita[k] > 0)) std::abort();
    }
    for (int m = 1; m <= 3; ++m)
        if (!(imp.MaterialiBase[m].E > 0) || imp.MaterialiBase[m].Nu < 0 || imp.MaterialiBase[m].Nu >= 1 ||
            imp.MaterialiBase[m].Peso < 0)
            std::abort();
    for (const CategorieNorma& c : imp.CategorieCarico)
        if (c.N < 0 || c.N > MaxCategorieCarico) std::abort();
    return 0;
}
