// Streaming positional text: the 23-character real writer and the strict reader,
// on a file of lines of five reals, the shape of the largest project files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "foundation/Numeri.h"
#include "foundation/TxtFls.h"

namespace {

constexpr int Righe = 400000;   // 5 x 24 + 2 bytes each: about 49 MB
constexpr int RealiPerRiga = 5;

std::string NomeFile() {
    return (std::filesystem::temp_directory_path() / ("txtfls-bench-" + std::to_string(::getpid()) + ".txt"))
        .string();
}

const std::vector<double>& Valori() {
    static const std::vector<double> v = [] {
        std::mt19937_64 rng(1);
        std::uniform_real_distribution<double> mantissa(-1, 1);
        std::uniform_int_distribution<int> esponente(-6, 8);
        std::vector<double> out(Righe * RealiPerRiga);
        for (double& x : out) x = std::ldexp(mantissa(rng), esponente(rng) * 3);
        return out;
    }();
    return v;
}

void Scrivi(const std::string& nome) {
    const auto& v = Valori();
    suite::ScritturaTesto w(nome);
    std::size_t k = 0;
    for (int r = 0; r < Righe; ++r) {
        // A blank between fields: a negative field would otherwise abut the one before.
        for (int c = 0; c < RealiPerRiga; ++c) w.ScriviReale(v[k++]).ScriviByte(" ");
        w.ScriviRiga();
    }
    w.Conferma();
}

void BM_ScritturaReali(benchmark::State& state) {
    const std::string nome = NomeFile();
    for (auto _ : state) Scrivi(nome);
    const auto byte = std::filesystem::file_size(nome);
    std::remove(nome.c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * byte));
}
BENCHMARK(BM_ScritturaReali)->Unit(benchmark::kMillisecond);

void BM_LetturaStrettaReali(benchmark::State& state) {
    const std::string nome = NomeFile();
    Scrivi(nome);
    double somma = 0;
    for (auto _ : state) {
        suite::FileTesto f(nome);
        f.ApriTesto();
        for (int r = 0; r < Righe; ++r) {
            for (int c = 0; c < RealiPerRiga; ++c) somma += f.LeggiReale();
            f.ProssimaRiga();
        }
        f.Chiudi();
    }
    benchmark::DoNotOptimize(somma);
    const auto byte = std::filesystem::file_size(nome);
    std::remove(nome.c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * byte));
}
BENCHMARK(BM_LetturaStrettaReali)->Unit(benchmark::kMillisecond);

void BM_LetturaStrettaRighe(benchmark::State& state) {
    const std::string nome = NomeFile();
    Scrivi(nome);
    std::size_t lunghezza = 0;
    for (auto _ : state) {
        suite::FileTesto f(nome);
        f.ApriTesto();
        for (int r = 0; r < Righe; ++r) lunghezza += f.LeggiRiga().size();
        f.Chiudi();
    }
    benchmark::DoNotOptimize(lunghezza);
    const auto byte = std::filesystem::file_size(nome);
    std::remove(nome.c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * byte));
}
BENCHMARK(BM_LetturaStrettaRighe)->Unit(benchmark::kMillisecond);

void BM_RealeFile(benchmark::State& state) {
    const auto& v = Valori();
    std::string out;
    out.reserve(4096 * 23);
    for (auto _ : state) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i % 4096 == 0) out.clear();
            suite::AggiungiRealeFile(out, v[i]);
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * v.size() * 23));
}
BENCHMARK(BM_RealeFile)->Unit(benchmark::kMillisecond);

// Opening and reading a settings-sized file in a folder of `range(0)` other
// files: every open also looks beside the file for leftovers of killed saves.
void BM_AperturaFileInCartella(benchmark::State& state) {
    const auto cartella = std::filesystem::temp_directory_path() / ("txtfls-bench-dir-" + std::to_string(::getpid()));
    std::filesystem::create_directory(cartella);
    for (int i = 0; i < state.range(0); ++i)
        std::fclose(std::fopen((cartella / ("altro" + std::to_string(i) + ".JWX")).c_str(), "wb"));
    const std::string nome = (cartella / "KOLV.INI").string();
    {
        suite::ScritturaTesto w(nome);
        for (int r = 0; r < 20; ++r) w.ScriviRiga("una riga di impostazioni");
        w.Conferma();
    }
    for (auto _ : state) {
        suite::FileTesto f(nome);
        f.ApriTesto();
        benchmark::DoNotOptimize(f.LeggiRiga());
    }
    std::filesystem::remove_all(cartella);
}
BENCHMARK(BM_AperturaFileInCartella)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
