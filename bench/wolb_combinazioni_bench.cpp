// The limit-state combination generator with many variable conditions.
#include <benchmark/benchmark.h>

#include "bench/Silenzio.h"

#include <memory>
#include <random>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "wolb/core/CombinazioniSL.h"
#include "wolb/core/ProgettoPiastra.h"

namespace {

using namespace wolb;

using bench::Silenzio;

/// A G1 condition and `variabili` variable ones; `insieme`: 0 never together,
/// 1 always, 2 at random.
std::unique_ptr<ProgrammaWOLB> Progetto(int variabili, int insieme) {
    suite::ConfigurazioneDefault();
    auto programma = std::make_unique<ProgrammaWOLB>();
    ImpostaElenchiNomi(*programma);
    AzzeraDatiPiastra(*programma);
    ProgettoPiastra& p = programma->progetto;
    p.CategorieAzioni.Num = 1;
    p.CategorieAzioni.Nomi[1] = "Q";
    p.CategorieAzioni.Psi0[1] = 0.7;
    p.CategorieAzioni.Psi2[1] = 0.3;
    // One place goes to the permanent condition 1, so 47 variables ask for 48 conditions; the
    // count is capped at the capacity.
    p.NumCondizioni = std::min(variabili + 1, MaxCondizioni);
    p.CategoriaCondizione[1] = 0;
    for (int i = 2; i <= p.NumCondizioni; ++i) p.CategoriaCondizione[i] = 6;
    // The fixed seed gives the same random pairs on every run, which keeps timings comparable.
    std::mt19937 caso(7);
    // Fills just the pairs with a < b, condition 1 included; readers must look a pair up with the
    // smaller index first.
    for (int a = 1; a <= p.NumCondizioni; ++a)
        for (int b = a + 1; b <= p.NumCondizioni; ++b)
            p.Contemporaneita[a][b] = insieme == 2 ? caso() % 2 == 0 : insieme == 1;
    return programma;
}

void Genera(benchmark::State& state) {
    Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    auto programma = Progetto(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    auto tabella = std::make_unique<TabellaCombinazioni>();
    // One iteration generates all the kinds in turn, so the time reported is their sum; the table
    // is reused and n restarts from 0.
    for (auto _ : state)
        for (int tipo = 1; tipo <= NumTipiCombinazione; ++tipo) {
            int n = 0;
            GeneraCombinazioniSL(*programma, tipo, n, *tabella);
            benchmark::DoNotOptimize(n);
        }
    // The handler points at the local silenzio, so it must be detached before that object goes out
    // of scope.
    suite::ImpostaMessaggi(nullptr);
}
// Every kind: 47 variables always together, never together; 20 at random.
BENCHMARK(Genera)->Args({47, 1})->Args({47, 0})->Args({20, 2})->Unit(benchmark::kMillisecond);

}  // namespace
