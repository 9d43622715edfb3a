// Start of the slab program: from nothing to the main window shown, and the
// memory the running program holds afterwards.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "wolb/core/gui/InputWOLB.h"

namespace {

QApplication& Applicazione() {
    static int argc = 1;
    static char nome[] = "wolb";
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
    suite::Impostazioni().TitoloApplicazione = "WOLB ed. 9.4 02/2020";
    double rss = 0;
    for (auto _ : state) {
        auto programma = std::make_unique<wolb::ProgrammaWOLB>();
        wolb::ServiziWOLB servizi;
        auto finestra = std::make_unique<wolb::TfrmInputWOLB>(*programma, servizi, std::vector<std::string>{"wolb"});
        finestra->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(finestra->isVisible());
        rss = std::max(rss, MemoriaResidente());
        finestra.reset();
        programma.reset();
    }
    state.counters["rss_MB"] = rss;
    suite::ImpostaMessaggi(nullptr);
}
BENCHMARK(BM_StartToMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
