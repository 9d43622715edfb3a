// Writing and reading back a check file at every limit of the check.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "dorvan/core/FileVerifica.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "foundation/Initiera.h"

namespace {

// Two sections of 200 vertices, 2 x 1000 bars with their labels, 2000
// ultimate and 3 x 500 service combinations with every label.
void RiempiAiLimiti(dorvan::DatiVerifica& v) {
    using namespace dorvan;
    v.NVerticiSez1 = v.NVerticiSez2 = MaxVertici;
    for (int i = 1; i <= MaxVertici; ++i) {
        v.XVerticiSez1[i] = v.XVerticiSez2[i] = i * 0.37;
        v.YVerticiSez1[i] = v.YVerticiSez2[i] = -i * 1.13;
    }
    v.NArmatureA = v.NArmatureB = MaxArmature;
    for (int i = 1; i <= MaxArmature; ++i) {
        v.ArmatureA[i] = v.ArmatureB[i] = {i * 0.1, i * 0.2, 3.14, 20, 1};
        v.EtichetteArmatureA[i].DX = v.EtichetteArmatureB[i].DY = i;
    }
    v.NCombRare = v.NCombFrequenti = v.NCombQuasiPerm = MaxCombSLE;
    for (int i = 1; i <= MaxCombSLE; ++i)
        v.CombRare[i] = v.CombFrequenti[i] = v.CombQuasiPerm[i] = {"SLE " + std::to_string(i), -i * 10.0, 1, 2, 3, 4, 0};
    v.NCombSLU = MaxCombSLU;
    for (int i = 1; i <= MaxCombSLU; ++i) v.CombSLU[i] = {"SLU " + std::to_string(i), -i * 10.0, 1, 2, 3, 4, 5};
    for (int g = 1; g <= GruppiEtichetteSLE; ++g)
        for (int k = 1; k <= v.NCombSLE(); ++k) v.EtichetteCombinazioni.SLE[g][k].DX = k;
    for (int g = 1; g <= GruppiEtichetteSLU; ++g)
        for (int k = 1; k <= v.NCombSLU; ++k) v.EtichetteCombinazioni.SLU[g][k].DY = k;
}

void BM_ScriviRileggiVerificaAiLimiti(benchmark::State& state) {
    suite::ConfigurazioneDefault();
    const auto cartella = std::filesystem::temp_directory_path() / ("dorvan-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    const std::string nome = (cartella / "limiti.DQY").string();
    auto p = std::make_unique<dorvan::ProgrammaDORVAN>();
    dorvan::ImpostaListeMateriali(p->materiali, p->preferenze);
    dorvan::InizializzaVerifica(*p);
    RiempiAiLimiti(p->verifica);
    auto letta = std::make_unique<dorvan::DatiVerifica>();
    for (auto _ : state) {
        if (!dorvan::ScriviFileVerifica(p->verifica, nome)) std::abort();
        *letta = dorvan::DatiVerifica{};
        if (!dorvan::LeggiFileVerifica(*letta, nome)) std::abort();
        benchmark::DoNotOptimize(letta->NCombSLU);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(nome));
    std::filesystem::remove_all(cartella);
}
BENCHMARK(BM_ScriviRileggiVerificaAiLimiti)->Unit(benchmark::kMillisecond);

}  // namespace
