// The host command-file reader on any file: the check's counts stay within
// the data model whatever the file holds, and the file is always deleted.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "dorvan/input/OspiteDORVAN.h"
#include "foundation/Initiera.h"
#include "tests/fuzz/Supporto.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    suite::fuzz::Prepara();
    suite::ConfigurazioneDefault();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace dorvan;
    suite::fuzz::ScriviFile("1I.GU_", dati, n);
    auto p = std::make_unique<ProgrammaDORVAN>();
    ElaboraFileOspite(*p, "1I.GU_");
    const DatiVerifica& v = p->verifica;
    if (std::filesystem::exists("1I.GU_")) std::abort();
    if (p->stato.ComandoOspite < -1 || p->stato.ComandoOspite > 9) std::abort();
    if (v.NVerticiSez1 < 0 || v.NVerticiSez1 > MaxVertici || v.NVerticiSez2 < 0 || v.NVerticiSez2 > MaxVertici ||
        v.NCombRare > MaxCombSLE || v.NCombFrequenti > MaxCombSLE || v.NCombQuasiPerm > MaxCombSLE ||
        v.NCombSLU > MaxCombSLU)
        std::abort();
    return 0;
}
