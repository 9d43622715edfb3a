// The result store at the model's limits: 48 conditions, 10000 nodes, 2000
// elements of 9 integration points read from their files, and the extremes
// computed over them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "bench/Silenzio.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/fem/FileRisultatiVOMA.h"
#include "wolb/results/EstremiRisultati.h"
#include "wolb/results/Isolinee.h"
#include "wolb/results/RisultatiVOMA.h"

namespace {

using namespace wolb;

/// A model at the limits and its result files in a scratch folder.
struct Limiti {
    // Prepares the project first, then writes the result files that the benchmarks read back. The
    // file lengths follow from the same limits as the project's counts, so a change to one side
    // must be matched on the other.
    Limiti() {
        suite::ConfigurazioneDefault();
        suite::ImpostaMessaggi(&silenzio);
        ImpostaElenchiNomi(*programma);
        AzzeraDatiPiastra(*programma);
        ProgettoPiastra& p = programma->progetto;
        p.NumNodi = MaxNodi;
        p.NumElementi = MaxElementi;
        p.NumCondizioni = MaxCondizioni;
        p.TerrenoModello.Tipo = "W";
        p.ElementiStrutturali.Num = 10;
        DimensionaModello(p, MaxNodi, MaxElementi, p.NumeriCarichiVOMA);
        for (int e = 1; e <= MaxElementi; ++e) {
            p.ElemNumNodi[std::size_t(e)] = 8;
            p.ElemRegola[std::size_t(e)] = 13;
            // Runs through 0 to 10, matching the ten structural elements set above plus 0: element
            // 10 gets 10, element 11 gets 0, element 12 gets 1.
            p.ElemStrutturale[std::size_t(e)] = e % 11;
        }
        std::filesystem::create_directories(cartella);
        const std::size_t punti = 9 * MaxElementi, nodiEl = 8 * MaxElementi;
        // Writes one file of whole-number doubles between -500 and 499. The pattern depends on the
        // index alone, so files of equal length have equal contents.
        auto scrivi = [&](const std::string& nome, std::size_t doppi) {
            std::vector<double> v(doppi);
            for (std::size_t i = 0; i < doppi; ++i) v[i] = double((i * 7919) % 1000) - 500;
            std::string errore;
            ScriviFileDoppi(cartella + nome, v, errore);
        };
        // Written once, outside the loop, because it does not depend on the condition: two values
        // per integration point, 36000 in all.
        scrivi("LAST.SAM", 2 * punti);
        // Six files per condition, the condition number closing the name, as in LAST.SP1 to
        // LAST.SP48. One condition takes 294000 doubles, so the whole set is about 14 million.
        for (int c = 1; c <= MaxCondizioni; ++c) {
            const std::string n = std::to_string(c);
            scrivi("LAST.SP" + n, 3 * MaxNodi);
            scrivi("LAST.RZ" + n, 3 * MaxNodi);
            scrivi("LAST.TE" + n, 5 * punti);
            scrivi("LAST.TN" + n, 5 * nodiEl);
            scrivi("LAST.TP" + n, 3 * punti);
            scrivi("LAST.PT" + n, MaxNodi);
        }
    }
    // The handler is withdrawn here because silenzio, a member, is destroyed right after this
    // body.
    ~Limiti() {
        std::filesystem::remove_all(cartella);
        suite::ImpostaMessaggi(nullptr);
    }
    bench::Silenzio silenzio;
    std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    // The closing slash is needed: file names are appended directly to this string. The process id
    // keeps simultaneous runs in separate folders.
    std::string cartella =
        (std::filesystem::temp_directory_path() / ("wolb-risultati-" + std::to_string(::getpid()))).string() + "/";
};

void LeggiRisultatiAiLimiti(benchmark::State& state) {
    Limiti l;
    // The store outlives the iterations, so the first pass fills an empty one and the later passes
    // reuse it. The two benchmarks that follow time these cases apart.
    RisultatiVOMA r;
    for (auto _ : state) {
        LeggiRisultatiVOMA(l.programma->progetto, l.cartella, r);
        // The outcome of the reading is asked for separately, so this check must come straight
        // after the call.
        if (!OperazioneRiuscita()) state.SkipWithError("read failed");
    }
}
BENCHMARK(LeggiRisultatiAiLimiti)->Unit(benchmark::kMillisecond);

/// The first reading after the program starts: every table is new memory.
void ReadResultsAtTheLimitsIntoANewStore(benchmark::State& state) {
    Limiti l;
    for (auto _ : state) {
        auto r = std::make_unique<RisultatiVOMA>();
        LeggiRisultatiVOMA(l.programma->progetto, l.cartella, *r);
        if (!OperazioneRiuscita()) state.SkipWithError("read failed");
        // Freeing the tables is kept out of the timing; building the store and reading into it
        // stay in.
        state.PauseTiming();
        r.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ReadResultsAtTheLimitsIntoANewStore)->Unit(benchmark::kMillisecond);

/// Every later analysis: the store already holds the tables of the same model.
void ReadResultsAtTheLimitsAgain(benchmark::State& state) {
    Limiti l;
    RisultatiVOMA r;
    // This untimed reading fills the store, so that the first timed pass already finds its tables
    // there.
    LeggiRisultatiVOMA(l.programma->progetto, l.cartella, r);
    for (auto _ : state) {
        LeggiRisultatiVOMA(l.programma->progetto, l.cartella, r);
        if (!OperazioneRiuscita()) state.SkipWithError("read failed");
    }
}
BENCHMARK(ReadResultsAtTheLimitsAgain)->Unit(benchmark::kMillisecond);

// The results are read once before the loop, so only the computation of the extremes is timed.
void EstremiAiLimiti(benchmark::State& state) {
    Limiti l;
    RisultatiVOMA r;
    LeggiRisultatiVOMA(l.programma->progetto, l.cartella, r);
    EstremiRisultati x;
    for (auto _ : state) {
        x.CalcolaEstremi(l.programma->progetto, r);
        benchmark::DoNotOptimize(x.IntervalloMomenti[0].Assoluto);
    }
}
BENCHMARK(EstremiAiLimiti)->Unit(benchmark::kMillisecond);

/// Isolines of a smooth field over 2000 8-node elements, 5 subdivisions, 20 levels.
void IsolineeDuemilaElementi(benchmark::State& state) {
    bench::Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    std::vector<NodoIsolinee> elementi;
    // Node positions in a unit square, clockwise from the top left corner: corners at even
    // indices, midside nodes at odd ones.
    const std::array<std::array<double, 2>, 8> pos = {
        {{0, 1}, {0.5, 1}, {1, 1}, {1, 0.5}, {1, 0}, {0.5, 0}, {0, 0}, {0, 0.5}}};
    for (int i = 0; i < 50; ++i)
        for (int j = 0; j < 40; ++j) {
            NodoIsolinee e;
            e.NumNodi = 8;
            for (std::size_t k = 0; k < 8; ++k) {
                // Elements are 10 units wide, so i = 2, j = 3, k = 1 gives the point (25, 40).
                // Neighbours compute the same coordinates on a common side, which keeps the field
                // continuous across it.
                const double x = 10 * (i + pos[k][0]), y = 10 * (j + pos[k][1]);
                e.Punti[k + 1] = {x, y, std::sin(x / 70) * std::cos(y / 55)};
            }
            elementi.push_back(e);
        }
    std::vector<double> livelli;
    // Levels run from -0.9048 to 0.904, inside the field's range of -1 to 1.
    for (int l = 1; l <= 20; ++l) livelli.push_back(-1 + l * 0.0952);
    StatoIsolinee stato;
    std::string messaggio;
    for (auto _ : state) {
        TracciaIsolinee(stato, elementi, livelli, 5, messaggio);
        benchmark::DoNotOptimize(stato.IsolineeCalcolate.size());
    }
    suite::ImpostaMessaggi(nullptr);
}
BENCHMARK(IsolineeDuemilaElementi)->Unit(benchmark::kMillisecond);

}  // namespace
