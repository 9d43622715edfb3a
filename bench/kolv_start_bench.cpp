// Start of the beam program: from nothing to the main window shown, and the
// memory the running program holds afterwards.
#include <benchmark/benchmark.h>

#include "bench/AvvioProgramma.h"
#include "bench/InstallazioneProva.h"

#include <QApplication>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/Initiera.h"
#include "kolv/gui/InputKOLV.h"

namespace {

using bench::Applicazione;
using bench::MemoriaResidente;
using bench::Silenzio;

void BM_StartToMainWindowShown(benchmark::State& state) {
    // The installation a configured machine has, not the benchmarks' folder.
    static const bench::InstallazioneProva installazione;
    qputenv("VUX_HOME", QByteArray::fromStdString(installazione.Cartella().string()));
    Applicazione("kolv");
    suite::Impostazioni().TitoloApplicazione = "KOLV ed. 9.4 - 02/2019";
    double rss = 0;
    for (auto _ : state) {
        auto programma = std::make_unique<kolv::ProgrammaKOLV>();
        kolv::ServiziKOLV servizi;
        auto finestra = std::make_unique<kolv::TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{"kolv"});
        finestra->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(finestra->isVisible());
        rss = std::max(rss, MemoriaResidente());
        finestra.reset();
        programma.reset();
    }
    state.counters["rss_MB"] = rss;
}
BENCHMARK(BM_StartToMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
