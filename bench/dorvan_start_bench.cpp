// Start of the section-check program: from nothing to the main window shown,
// and the memory the running program holds afterwards.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "dorvan/gui/InputNDORVAN.h"
#include "dorvan/input/AvvioDORVAN.h"
#include "foundation/Messaggi.h"

namespace {

QApplication& Applicazione() {
    static int argc = 1;
    static char nome[] = "dorvan";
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

// No "vux.ini" where the benchmark runs: its message is not part of the start.
class Silenzio final : public suite::InterfacciaMessaggi {
public:
    void Bip() override {}
    int Messaggio(suite::IconaMessaggio, std::string_view, int, int predefinito, std::string_view) override {
        return predefinito;
    }
};

void BM_StartToMainWindowShown(benchmark::State& state) {
    Applicazione();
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
