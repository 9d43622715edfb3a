// The steel-section archive at its limits (5 groups x 15 types x 80 sections
// of 170 vertices, about 50 MB): loading, saving, and the editor's start-up
// with the tree built, and merging an update archive of the same size.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/ApplicazioneBench.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "zurivov/ZURIVOVProc.h"
#include "zurivov/gui/InputZURIVOV.h"

namespace {

// Times loading, saving, merging and editor start-up on one archive filled to its limits.
// ArchivioPieno builds that archive on its first call, writes it to a scratch folder and makes the
// folder current; later calls only return its path. Each benchmark calls it before its loop, so
// the building is never timed.
QApplication& Applicazione() { return bench::Applicazione("zurivov"); }

// A scratch folder, made current, holding the full archive as "ZURIVOV.ACC".
const std::string& ArchivioPieno() {
    static const std::string nome = [] {
        std::string modello = (std::filesystem::temp_directory_path() / "zurivov-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so from here on modello holds the real
        // folder name.
        if (!::mkdtemp(modello.data())) std::abort();
        std::filesystem::current_path(modello);
        zurivov::ArchivioZurivov a;
        for (int g = 1; g <= zurivov::MaxGruppi; ++g) {
            zurivov::InserisciGruppo(a, g);
            for (int t = 1; t <= zurivov::MaxTipi; ++t) {
                zurivov::InserisciTipo(a, g, t);
                for (int s = 1; s <= zurivov::MaxZurivov; ++s) {
                    // Group, type and section are inserted from the outside in, so each parent
                    // exists before its children.
                    zurivov::InserisciSezione(a, g, t, s);
                    zurivov::SezioneZurivov& z = a.Sezione(g, t, s);
                    z.DimensionaVertici(zurivov::MaxVertici);
                    for (int i = 1; i <= zurivov::MaxVertici; ++i) {
                        // The shift by s / 7 makes the outlines within a type differ: section 1
                        // moves by about 0.143, section 2 by about 0.286.
                        z.XVertici[static_cast<std::size_t>(i)] = 0.1 * i + s / 7.0;
                        z.YVertici[static_cast<std::size_t>(i)] = 12.5 - i / 3.0;
                    }
                    z.A = 123.456789 * s;
                    z.Jx = 98765.4321 * t;
                    z.NPuntiVerifica = zurivov::MaxPuntiVerifica;
                    z.NQuotature = zurivov::MaxQuotature;
                }
            }
        }
        if (!zurivov::ScriviArchivioZurivov("ZURIVOV.ACC", a)) std::abort();
        // The absolute path stays valid even if the current folder changes later.
        return std::filesystem::absolute("ZURIVOV.ACC").string();
    }();
    return nome;
}

void BM_LoadFullArchive(benchmark::State& state) {
    const std::string& nome = ArchivioPieno();
    for (auto _ : state) {
        // A new archive in each pass, so its allocation and release are part of the measured time.
        auto a = std::make_unique<zurivov::ArchivioZurivov>();
        if (!zurivov::LeggiArchivioZurivov(nome, *a)) state.SkipWithError("not read");
        benchmark::DoNotOptimize(a->NGruppi());
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(nome)) / 1e6;
}
BENCHMARK(BM_LoadFullArchive)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveFullArchive(benchmark::State& state) {
    zurivov::ArchivioZurivov a;
    // Besides filling the archive, this call makes the scratch folder current, so copy.acc is
    // written there.
    zurivov::LeggiArchivioZurivov(ArchivioPieno(), a);
    for (auto _ : state)
        if (!zurivov::ScriviArchivioZurivov("copy.acc", a)) state.SkipWithError("not written");
}
BENCHMARK(BM_SaveFullArchive)->Unit(benchmark::kMillisecond)->Iterations(3);

// An update archive of 6000 sections into an archive at its limits: every
// section is compared with the 80 of its type.
void BM_MergeIntoFullArchive(benchmark::State& state) {
    zurivov::ArchivioZurivov pieno;
    zurivov::LeggiArchivioZurivov(ArchivioPieno(), pieno);
    for (auto _ : state) {
        state.PauseTiming();
        // Each merge starts from a new copy of the full archive, so no pass sees the result of the
        // one before. The copying is not timed.
        zurivov::ArchivioZurivov a = pieno;
        bool salvato = true;
        state.ResumeTiming();
        if (!zurivov::UnisciArchivio(ArchivioPieno(), a, salvato)) state.SkipWithError("not merged");
    }
}
BENCHMARK(BM_MergeIntoFullArchive)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartWithFullArchive(benchmark::State& state) {
    // Called for its side effect of making the folder with ZURIVOV.ACC current; no path is passed
    // to the program or the window.
    ArchivioPieno();
    Applicazione();
    for (auto _ : state) {
        auto programma = std::make_unique<zurivov::ProgrammaZurivov>();
        auto finestra = std::make_unique<zurivov::TfrmInputZURIVOV>(*programma);
        finestra->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(finestra->isVisible());
        // The window goes before the program it was built on.
        finestra.reset();
    }
}
BENCHMARK(BM_StartWithFullArchive)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
