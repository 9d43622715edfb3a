// Model generator: a slab with holes, columns and loads at 40 x 40 internode
// lines, and a slab near the limits (2000 points, a minimum spacing, about
// 2000 elements), each generated into a scratch folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "foundation/Initiera.h"
#include "wolb/fem/GeneraModelloVOMA.h"

namespace {

using namespace wolb;

std::vector<PuntoPiano> Rettangolo(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

IngressoGeneratore Base() {
    suite::ConfigurazioneDefault();
    IngressoGeneratore in;
    in.Zone = {{20, Rettangolo(0, 0, 1000, 500), "Solaio"}};
    in.NomiCondizioni = {"G", "Q"};
    in.DatiGeneraliPiastra = {1, 0, 0, 0, 0, 3e6, 0.2, 1.0, 1.2, 0.0025, 1e-5};
    return in;
}

void Genera(benchmark::State& st, const IngressoGeneratore& in) {
    const auto cartella = std::filesystem::temp_directory_path() / ("wolb-gen-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    GeneratoreVOMA g;
    UscitaGeneratore u;
    for (auto _ : st) {
        u = CreaModelloVOMA(in, cartella.string() + "/", g);
        benchmark::DoNotOptimize(u.Scritto);
    }
    st.counters["elementi"] = static_cast<double>(g.ElementiGen.size() - 1);
    st.counters["nodi"] = static_cast<double>(g.NodiGen.size() - 1);
    st.counters["scritto"] = u.Scritto;
    std::filesystem::remove_all(cartella);
}

void SolaioConForiEPilastri(benchmark::State& st) {
    // Items on the 25 x 12.5 grid of the 40 x 40 lines, so that they add no lines.
    IngressoGeneratore in = Base();
    in.Fori = {Rettangolo(200, 150, 300, 250), Rettangolo(650, 300, 750, 375)};
    for (int i = 0; i < 30; ++i) in.Pilastri.push_back({{50.0 * (i % 15) + 100, i < 15 ? 0.0 : 500.0}, 30, 30, 0, 0, 3e5, 300});
    for (int i = 0; i < 10; ++i) in.CarichiConcentrati.push_back({{100.0 * i + 50, 125}, -100, 0, 0, 1});
    for (int i = 0; i < 5; ++i) in.CarichiDistribuiti.push_back({0.01, Rettangolo(150.0 * i, 400, 150.0 * i + 125, 450), 2});
    for (int i = 0; i < 5; ++i) in.CarichiLineari.push_back({25, 1, 1, 0, 0, {0, 62.5 + 75 * i}, {1000, 62.5 + 75 * i}, 2});
    in.ParametriCreazione.LineeX = in.ParametriCreazione.LineeY = 40;
    Genera(st, in);
}
BENCHMARK(SolaioConForiEPilastri)->Unit(benchmark::kMillisecond);

void SolaioAiLimiti(benchmark::State& st) {
    // 2000 points in all (4 of the zone), clustered by a spacing of 12.
    IngressoGeneratore in = Base();
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 1796; ++i) in.Pilastri.push_back({{1000 * u(rng), 500 * u(rng)}, 30, 30, 0, 0, 3e5, 300});
    for (int i = 0; i < 200; ++i) in.CarichiConcentrati.push_back({{1000 * u(rng), 500 * u(rng)}, -10, 0, 0, 1});
    in.ParametriCreazione.LineeX = in.ParametriCreazione.LineeY = 10;
    in.ParametriCreazione.MinimaSpaziatura = 12;
    Genera(st, in);
}
BENCHMARK(SolaioAiLimiti)->Unit(benchmark::kMillisecond);

}  // namespace
