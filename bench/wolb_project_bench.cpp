// Memory of a new slab project, and writing and reading a project at every
// capacity.
#include <benchmark/benchmark.h>

#include "bench/Silenzio.h"

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "wolb/core/FileModelloVOMA.h"
#include "wolb/core/FilePiastra.h"
#include "wolb/core/ProgettoPiastra.h"

namespace {

using namespace wolb;

// Reports how much heap a new program takes and times round trips of a full project through its
// two file formats. Avvia makes a cleared program; NuovoProgetto reads the heap before and after
// it, while AiLimiti passes it to RiempiAiLimiti and adds a scratch file name. The two round-trip
// benchmarks each own one AiLimiti, whose destructor removes the file and detaches the message
// handler. The default configuration is set before Avvia is called.
std::size_t HeapInUso() { return mallinfo2().uordblks; }

std::unique_ptr<ProgrammaWOLB> Avvia() {
    auto programma = std::make_unique<ProgrammaWOLB>();
    ImpostaElenchiNomi(*programma);
    AzzeraDatiPiastra(*programma);
    return programma;
}

// Raises the counts to their capacities but fills in only part of the entries; the others keep
// what AzzeraDatiPiastra left. It therefore expects a freshly cleared project.
void RiempiAiLimiti(ProgettoPiastra& p) {
    p.NumZone = MaxZone;
    p.NumFori = MaxFori;
    for (int i = 1; i <= MaxZone; ++i) {
        p.Zone[i].NumVertici = MaxVerticiZona;
        p.Fori[i].NumVertici = MaxVerticiZona;
        // The vertices of zone i all lie on the line y = 0.3 i, so the outlines enclose no area:
        // they serve to fill the file, not to be computed on.
        for (int k = 0; k <= MaxVerticiZona; ++k) p.Zone[i].Vertici[k] = p.Fori[i].Vertici[k] = {k * 0.1, i * 0.3};
    }
    p.NumPilastri = MaxPilastri;
    for (int i = 1; i <= MaxPilastri; ++i) p.ElencoPilastri[i] = {i * 0.5, 2, 0.3, 0.3, 0, 0, 3e6, 3, 0, "P"};
    p.NumPareti = MaxPareti;
    p.NumNervature = MaxNervature;
    for (int i = 1; i <= MaxPareti; ++i) {
        p.Pareti[i].NumVertici = MaxVerticiParete;
        p.ElencoNervature[i].NumVertici = MaxVerticiZona;
    }
    p.NumCondizioni = MaxCondizioni;
    p.CarichiPilastri.Num = MaxCarichiPilastri;
    p.CarichiZone.Num = MaxCarichiZone;
    p.CarichiPareti.Num = MaxCarichiPareti;
    // Keeps the wall number within 1 to MaxPareti: the remainder 0, at i = MaxPareti, becomes wall
    // 1.
    for (int i = 1; i <= MaxCarichiPareti; ++i) p.CarichiPareti.Voci[i].Parete = 1 + i % MaxPareti;
    p.CarichiConcentrati.Num = MaxCarichiConcentrati;
    p.CarichiDistribuiti.Num = MaxCarichiDistribuiti;
    for (int i = 1; i <= MaxCarichiDistribuiti; ++i) p.CarichiDistribuiti.Voci[i].NumVertici = MaxVerticiDistribuiti;
    p.CarichiLineari.Num = MaxCarichiLineari;
    p.VociRiservate.Num = MaxVociRiservate;
    p.CombinazioniTA.Num = MaxCombinazioni;
    for (int k = 1; k <= NumTipiCombinazione; ++k) p.CombinazioniSL.Num[k] = MaxCombinazioni;
    p.CategorieAzioni.Num = MaxCategorieAzioni;
    p.ProfiliParametri.Num = MaxProfiliParametri;
    p.NumNodi = MaxNodi;
    p.NumElementi = MaxElementi;
    p.NumGruppiProprieta = MaxGruppiProprieta;
    p.NumeriCarichiVOMA = CapacitaCarichiVOMA;
    // Sizes the model arrays from the load counts set just above, and must precede the loops that
    // write nodes and elements by index.
    DimensionaModello(p, MaxNodi, MaxElementi, p.NumeriCarichiVOMA);
    for (int i = 1; i <= MaxNodi; ++i) {
        p.NodoX[i] = i * 0.01;
        p.NodoY[i] = i * 0.02;
    }
    for (int e = 1; e <= MaxElementi; ++e) {
        p.ElemNumNodi[e] = 8;
        // All elements share nodes 1 to 8, numbers that exist in the model; entry 0 is unused.
        p.ElemNodi[e] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    }
    for (int i = 1; i <= MaxCarichiLinea; ++i) p.CarichiLinea[i].NumNodi = MaxNodiCaricoLinea;
    p.ElementiStrutturali.Num = MaxElementiStrutturali;
    p.ElencoRifCasi.Num = MaxRifCasi;
}

using bench::Silenzio;

void NuovoProgetto(benchmark::State& state) {
    suite::ConfigurazioneDefault();
    std::size_t byte = 0;
    for (auto _ : state) {
        const std::size_t prima = HeapInUso();
        auto programma = Avvia();
        // Read while the program is still alive; each pass overwrites the figure, so the counter
        // shows the last one. The program is destroyed at the end of the pass, inside the timing.
        byte = HeapInUso() - prima;
        benchmark::DoNotOptimize(programma.get());
    }
    state.counters["MB"] = static_cast<double>(byte) / (1 << 20);
}
BENCHMARK(NuovoProgetto)->Unit(benchmark::kMillisecond);

/// A program holding a project at every capacity, silent, and a scratch file name.
struct AiLimiti {
    // The process id keeps concurrent runs apart and the extension separates the two benchmarks.
    // The message handler is given the address of a member, so an AiLimiti must stay where it was
    // built.
    explicit AiLimiti(const char* estensione)
        : nome((std::filesystem::temp_directory_path() / ("wolb-bench-" + std::to_string(::getpid()) + estensione))
                   .string()) {
        suite::ConfigurazioneDefault();
        suite::ImpostaMessaggi(&silenzio);
        programma = Avvia();
        RiempiAiLimiti(programma->progetto);
    }
    // The body runs before the members are destroyed, so the handler is detached while silenzio
    // still exists. Removing a file that was never written is no error.
    ~AiLimiti() {
        std::filesystem::remove(nome);
        suite::ImpostaMessaggi(nullptr);
    }
    Silenzio silenzio;
    std::unique_ptr<ProgrammaWOLB> programma;
    std::string nome;
};

void ScriviLeggiAiLimiti(benchmark::State& state) {
    AiLimiti a(".WLB");
    auto& programma = a.programma;
    const std::string& nome = a.nome;
    for (auto _ : state) {
        ScriviFilePiastra(*programma, nome);
        // Clearing between writing and reading means the project must come back from the file; the
        // next pass then writes what this one read. The clearing is part of the time.
        AzzeraDatiPiastra(*programma);
        LeggiFilePiastra(*programma, nome);
        if (!OperazioneRiuscita()) state.SkipWithError("read failed");
    }
    std::size_t righe = 0;
    {
        std::FILE* f = std::fopen(nome.c_str(), "rb");
        // Counts newline bytes after the timed loop; if the file cannot be opened the count stays
        // 0.
        for (int c; f && (c = std::fgetc(f)) != EOF;) righe += c == '\n';
        if (f) std::fclose(f);
    }
    state.counters["lines"] = static_cast<double>(righe);
}
BENCHMARK(ScriviLeggiAiLimiti)->Unit(benchmark::kMillisecond);

/// The model file LAST.PBB of a model at its limits, written and read back.
void ScriviLeggiModelloAiLimiti(benchmark::State& state) {
    AiLimiti a(".PBB");
    for (auto _ : state) {
        // Here nothing is cleared in between: the model is read back over the one still in memory.
        ScriviModelloVOMA(*a.programma, a.nome);
        LeggiFileVOMA(*a.programma, a.nome);
        if (!OperazioneRiuscita()) state.SkipWithError("read failed");
    }
}
BENCHMARK(ScriviLeggiModelloAiLimiti)->Unit(benchmark::kMillisecond);

}  // namespace
