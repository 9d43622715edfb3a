// The calculation report in its preview form (the copy rewritten after every
// change while the preview is open) for the typical check with complete
// results and every report choice on: the extended and the compact layout.
// Target: under 100 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/Silenzio.h"
#include "VerificaDORVAN.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/output/RelazioneDQY.h"
#include "foundation/GeneralProcRTF.h"

namespace {

using namespace dorvan;

void RelazioneBozza(benchmark::State& state, bool compatta) {
    bench::Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    ProgrammaDORVAN p;
    ImpostaListeMateriali(p.materiali, p.preferenze);
    InizializzaVerifica(p);
    InizializzaStato(p);
    VerificaTipica(p.verifica);
    p.verifica.OpzioniVista.ScelteRelazione.fill(true);
    p.verifica.OpzioniGraficiFile.StampaCompatta = compatta;
    MotoriDORVAN motori;
    RegistraMotoriTensioniSLE(motori);
    RegistraMotoriTaglioFessurazione(motori);
    RegistraMotoriSLU(motori);
    RisultatiDORVAN r;
    UscitaMuta u;
    CalcolaVerifiche(p, r, motori, u, true, true);

    std::string modello = (std::filesystem::temp_directory_path() / "dorvan-report-XXXXXX").string();
    const std::filesystem::path cartella = ::mkdtemp(modello.data());
    const std::filesystem::path prima = std::filesystem::current_path();
    std::filesystem::current_path(cartella);
    suite::ReportChapters capitoli;
    AmbienteRelazioneDQY ambiente;
    ambiente.Capitoli = &capitoli;
    for (auto _ : state) {
        const bool ok = ScriviRelazioneDQY(NomeFileBozzaDQY, p, r, ambiente);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(NomeFileBozzaDQY));
    std::filesystem::current_path(prima);
    std::filesystem::remove_all(cartella);
    suite::ImpostaMessaggi(nullptr);
}

void RelazioneEstesaBozza(benchmark::State& state) { RelazioneBozza(state, false); }
void RelazioneCompattaBozza(benchmark::State& state) { RelazioneBozza(state, true); }

}  // namespace

BENCHMARK(RelazioneEstesaBozza)->Unit(benchmark::kMillisecond);
BENCHMARK(RelazioneCompattaBozza)->Unit(benchmark::kMillisecond);
