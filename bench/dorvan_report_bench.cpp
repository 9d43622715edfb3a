// The calculation report in its preview form (the copy rewritten after every
// change while the preview is open) for the typical check with complete
// results and every report choice on: the extended and the compact layout.
// Target: under 100 ms. The largest check (2000 ultimate and 1500 service
// combinations, 1000 bars) at a quarter, a half and the whole of its size, in
// the extended layout with every chapter: the time per row written stays flat.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/Silenzio.h"
#include "VerificaDORVAN.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/RelazioneDQY.h"
#include "foundation/GeneralProcRTF.h"

namespace {

using namespace dorvan;

/// A program with the factory check, messages silenced, working in a
/// temporary folder of its own for the lifetime of the frame.
struct Banco {
    bench::Silenzio silenzio;
    ProgrammaDORVAN p;
    std::filesystem::path cartella, prima;

    Banco() {
        suite::ImpostaMessaggi(&silenzio);
        ImpostaListeMateriali(p.materiali, p.preferenze);
        InizializzaVerifica(p);
        InizializzaStato(p);
        std::string modello = (std::filesystem::temp_directory_path() / "dorvan-report-XXXXXX").string();
        cartella = ::mkdtemp(modello.data());
        prima = std::filesystem::current_path();
        std::filesystem::current_path(cartella);
    }
    ~Banco() {
        std::filesystem::current_path(prima);
        std::filesystem::remove_all(cartella);
        suite::ImpostaMessaggi(nullptr);
    }
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;
};

void RelazioneBozza(benchmark::State& state, bool compatta) {
    Banco b;
    ProgrammaDORVAN& p = b.p;
    VerificaTipica(p.verifica);
    p.verifica.OpzioniVista.ScelteRelazione.fill(true);
    p.verifica.OpzioniGraficiFile.StampaCompatta = compatta;
    const MotoriDORVAN motori = MotoriCompleti();
    RisultatiDORVAN r;
    UscitaMuta u;
    CalcolaVerifiche(p, r, motori, u, true, true);

    suite::ReportChapters capitoli;
    AmbienteRelazioneDQY ambiente;
    ambiente.Capitoli = &capitoli;
    for (auto _ : state) {
        const bool ok = ScriviRelazioneDQY(NomeFileBozzaDQY, p, r, ambiente);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(NomeFileBozzaDQY));
}

/// The largest check divided by `parte`: its results are left empty, so every
/// row is written with zeros and only the writing is measured.
void VerificaMassima(DatiVerifica& v, int parte) {
    VerificaTipica(v);
    v.NArmatureA = 1000 / parte;
    for (int i = 1; i <= v.NArmatureA; ++i) v.ArmatureA[i] = {0.05 * i - 25, -30, 3.14, 20, 1};
    v.NCombSLU = 2000 / parte;
    for (int k = 1; k <= v.NCombSLU; ++k) v.CombSLU[k] = {"U" + std::to_string(k), -1e3 * k, 0, 0, -5e3 * k, 0, 1e3};
    v.NCombRare = v.NCombFrequenti = v.NCombQuasiPerm = 500 / parte;
    for (int k = 1; k <= v.NCombRare; ++k) {
        v.CombRare[k] = {"R", -1e3 * k, 0, 0, -5e3 * k, 0, 0};
        v.CombFrequenti[k] = {"F", -8e2 * k, 0, 0, -4e3 * k, 0, 0};
        v.CombQuasiPerm[k] = {"Q", -6e2 * k, 0, 0, -3e3 * k, 0, 0};
    }
}

void RelazioneEstesaMassima(benchmark::State& state) {
    Banco b;
    ProgrammaDORVAN& p = b.p;
    VerificaMassima(p.verifica, static_cast<int>(state.range(0)));
    p.verifica.OpzioniVista.ScelteRelazione.fill(true);
    RisultatiDORVAN r;
    AmbienteRelazioneDQY ambiente;
    for (auto _ : state) {
        const bool ok = ScriviRelazioneDQY(NomeFileBozzaDQY, p, r, ambiente);
        benchmark::DoNotOptimize(ok);
    }
    // Every row of the preview form ends its own paragraph.
    std::ifstream f(NomeFileBozzaDQY, std::ios::binary);
    const std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    double righe = 0;
    for (std::size_t i = testo.find("\\par"); i != std::string::npos; i = testo.find("\\par", i + 1)) ++righe;
    state.counters["rows"] = righe;
    state.counters["s_per_row"] =
        benchmark::Counter(righe, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RelazioneEstesaBozza(benchmark::State& state) { RelazioneBozza(state, false); }
void RelazioneCompattaBozza(benchmark::State& state) { RelazioneBozza(state, true); }

}  // namespace

BENCHMARK(RelazioneEstesaBozza)->Unit(benchmark::kMillisecond);
BENCHMARK(RelazioneCompattaBozza)->Unit(benchmark::kMillisecond);
BENCHMARK(RelazioneEstesaMassima)->Arg(4)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
