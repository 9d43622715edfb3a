// Start of the slab program: from nothing to the main window shown, and the
// memory the running program holds afterwards.
#include <benchmark/benchmark.h>

#include "bench/AvvioProgramma.h"

#include <QApplication>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "wolb/gui/InputWOLB.h"

namespace {

using bench::Applicazione;
using bench::MemoriaResidente;
using bench::Silenzio;

// Times the whole life of the program in each iteration: building it, showing its main window,
// handling the pending events and tearing both down. The application object is obtained first
// because Qt widgets need one, and the message handler is withdrawn before its local object goes
// away.
void BM_StartToMainWindowShown(benchmark::State& state) {
    Applicazione("wolb");
    Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    suite::Impostazioni().TitoloApplicazione = "WOLB ed. 9.4 02/2020";
    double rss = 0;
    for (auto _ : state) {
        auto programma = std::make_unique<wolb::ProgrammaWOLB>();
        wolb::ServiziWOLB servizi;
        auto finestra = std::make_unique<wolb::TfrmInputWOLB>(*programma, servizi, std::vector<std::string>{"wolb"});
        finestra->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(finestra->isVisible());
        // Sampled while the window is still open; the counter reports the highest value of all
        // iterations.
        rss = std::max(rss, MemoriaResidente());
        finestra.reset();
        programma.reset();
    }
    state.counters["rss_MB"] = rss;
    suite::ImpostaMessaggi(nullptr);
}
BENCHMARK(BM_StartToMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
