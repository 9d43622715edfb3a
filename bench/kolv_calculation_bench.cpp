// Beam engine: a whole recalculation (the phase models, then every check
// down to the envelopes). Targets on one core: a typical project (3 beams,
// about 300 sample sections, 50 combinations) under 100 ms; the data's limits
// (10 beams, 5000 sample abscissae, 1000 combinations, the 50 conditions of
// the final model) under 5 s.
#include <benchmark/benchmark.h>

#include "bench/ProgettoTraviKOLV.h"

namespace {

using namespace kolv;

void BM_RicalcoloProgettoTipico(benchmark::State& state) { bench::RicalcoloMotore(state, 3, 250, 50); }
BENCHMARK(BM_RicalcoloProgettoTipico)->Unit(benchmark::kMillisecond);

void BM_RicalcoloAiLimiti(benchmark::State& state) { bench::RicalcoloMotore(state, MaxPref, MaxPuntiCampione, MaxCombinazioni); }
BENCHMARK(BM_RicalcoloAiLimiti)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
