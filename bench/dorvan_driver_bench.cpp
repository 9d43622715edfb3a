// The recalculation driver with every engine family registered, as the
// program registers them, on a typical check: a 30-vertex outline, 20 bars,
// 50 ultimate and 3 x 30 service combinations, all checks on.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "VerificaDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"

namespace {

using namespace dorvan;

void CalcolaVerificheTipica(benchmark::State& state, int procedura) {
    ProgrammaDORVAN p;
    VerificaTipica(p.verifica);
    p.verifica.ProceduraSLE = procedura;
    const MotoriDORVAN motori = MotoriCompleti();
    RisultatiDORVAN r;
    UscitaMuta u;
    for (auto _ : state) {
        CalcolaVerifiche(p, r, motori, u, true, true);
        benchmark::DoNotOptimize(r.TensioniSLE.PianoR0.data());
    }
}

void CalcolaVerificheBiassiale(benchmark::State& state) { CalcolaVerificheTipica(state, 1); }
void CalcolaVerificheDueGetti(benchmark::State& state) { CalcolaVerificheTipica(state, 2); }

}  // namespace

BENCHMARK(CalcolaVerificheBiassiale)->Unit(benchmark::kMillisecond);
BENCHMARK(CalcolaVerificheDueGetti)->Unit(benchmark::kMillisecond);
