// Start of the section-check program: from nothing to the main window shown,
// and the memory the running program holds afterwards.
#include <benchmark/benchmark.h>

#include "bench/AvvioProgramma.h"

#include <QApplication>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "foundation/Messaggi.h"

namespace {

using bench::Applicazione;
using bench::MemoriaResidente;
using bench::Silenzio;

void BM_StartToMainWindowShown(benchmark::State& state) {
    Applicazione("dorvan");
    Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    double rss = 0;
    for (auto _ : state) {
        auto programma = std::make_unique<dorvan::ProgrammaDORVAN>();
        dorvan::AvvioDatiDORVAN(*programma, {"dorvan"});
        auto finestra = std::make_unique<dorvan::TfrmInputNDORVAN>(*programma);
        finestra->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(finestra->isVisible());
        rss = std::max(rss, MemoriaResidente());
        programma->stato.ModoModulo = true;  // close without a question
        finestra.reset();
        programma.reset();
    }
    suite::ImpostaMessaggi(nullptr);
    state.counters["rss_MB"] = rss;
}
BENCHMARK(BM_StartToMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
