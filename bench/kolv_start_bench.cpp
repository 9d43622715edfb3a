// Start of the beam program: from nothing to the main window shown, and the
// memory the running program holds afterwards.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/Initiera.h"
#include "kolv/gui/InputKOLV.h"

namespace {

QApplication& Applicazione() {
    static int argc = 1;
    static char nome[] = "kolv";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

/// Resident memory of this process [MB].
double MemoriaResidente() {
    std::ifstream f("/proc/self/status");
    std::string riga;
    while (std::getline(f, riga))
        if (riga.rfind("VmRSS:", 0) == 0) return std::stod(riga.substr(6)) / 1024.0;
    return 0;
}

void BM_StartToMainWindowShown(benchmark::State& state) {
    Applicazione();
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
