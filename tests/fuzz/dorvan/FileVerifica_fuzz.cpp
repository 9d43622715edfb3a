// The check-file reader on any file, then the invariants every later user of
// the check relies on: counts within their bounds, and a check that the
// writer and the unit conversion can take.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "dorvan/core/FileVerifica.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/core/UnitaDORVAN.h"
#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "tests/fuzz/Supporto.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace dorvan;
    suite::ConfigurazioneDefault();
    suite::fuzz::ScriviFile("prova.DQY", dati, n);
    auto p = std::make_unique<ProgrammaDORVAN>();
    ImpostaListeMateriali(p->materiali, p->preferenze);
    InizializzaVerifica(*p);
    DatiVerifica& v = p->verifica;
    LeggiFileVerifica(v, "prova.DQY");
    if (v.NVerticiSez1 < 0 || v.NVerticiSez1 > MaxVertici || v.NVerticiSez2 < 0 || v.NVerticiSez2 > MaxVertici ||
        v.NArmatureA < 0 || v.NArmatureA > MaxArmature || v.NArmatureB < 0 || v.NArmatureB > MaxArmature ||
        v.NQuotature < 0 || v.NQuotature > MaxQuotature || v.NCombRare < 0 || v.NCombRare > MaxCombSLE ||
        v.NCombFrequenti < 0 || v.NCombFrequenti > MaxCombSLE || v.NCombQuasiPerm < 0 ||
        v.NCombQuasiPerm > MaxCombSLE || v.NCombSLU < 0 || v.NCombSLU > MaxCombSLU || v.NTipiParametri < 0 ||
        v.NTipiParametri > MaxTipiParametri || v.NEtichetteVarie < 0 || v.NEtichetteVarie > MaxEtichetteVarie)
        std::abort();
    suite::ImpostaUnitaCorrenti();
    ConvertiUnitaVerifica(v);
    ScriviFileVerifica(v, "copia.DQY");
    return 0;
}
