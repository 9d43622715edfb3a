// Plate solver: reading and the input phase, renumbering, assembly and solution
// of meshes of about 8000 nodes, a further condition with the same restraints,
// and the cost per unit of profile work (sum of L^2 / 2 over the equations)
// for strips and squares side by side. Peak resident memory is reported per run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>

#include "tests/wolb/fem/MagliaProva.h"
#include "wolb/fem/CalcoloVOMA.h"
#include "wolb/fem/FasiVOMA.h"

namespace {

using namespace wolb;

/// A scratch project folder with the model file of an nx x ny mesh of 8-node
/// quadrilaterals (numbered across the side of ny cells), supported on its
/// edges, under a uniform load in every condition.
struct Banco {
    std::filesystem::path cartella;
    bool ok = false;
    std::string messaggio;
    MemoProgresso memo;
    ContestoVOMA ctx{ok, messaggio, memo};
    test::Maglia maglia;

    Banco(int nx, int ny, int condizioni) {
        cartella = std::filesystem::temp_directory_path() /
                   ("wolb-bench-" + std::to_string(::getpid()) + "-" + std::to_string(nx) + "x" + std::to_string(ny));
        std::filesystem::create_directories(cartella);
        ctx.CartellaProgetto = cartella.string() + "/";
        maglia = test::MagliaRettangolare(nx, ny, 100.0 * nx, 100.0 * ny, false, condizioni);
        test::Materiale(maglia.d, 1, 20, 3e6, 0.2);
        test::AppoggiBordo(maglia);
        for (int c = 1; c <= condizioni; ++c) test::CaricoUniforme(maglia.d, c, c);
        ScriviModelloFile(maglia.d, DialettoModello::Programma(1), ctx.CartellaProgetto + "LAST.PBB");
    }
    ~Banco() {
        std::error_code ec;
        std::filesystem::remove_all(cartella, ec);
    }
};

/// Resets the peak resident size, so each benchmark reports its own.
void AzzeraPicco() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
double PiccoMB() {
    std::ifstream f("/proc/self/status");
    std::string riga;
    while (std::getline(f, riga))
        if (riga.rfind("VmHWM:", 0) == 0) return std::stod(riga.substr(6)) / 1024;
    return 0;
}

double LavoroProfilo(const DatiVOMA& d) {
    double s = 0;
    for (int r = 1; r <= d.NNodi; ++r)
        for (int g = 0; g < 3; ++g) {
            const double L = 3.0 * d.BandaNodo[r] - g;
            s += L * L / 2;
        }
    return s;
}

void LetturaEFase1(benchmark::State& st) {
    Banco b(125, 20, 4);
    for (auto _ : st) {
        DatiVOMA d;
        FaseLetturaDati(d, b.ctx, false);
        benchmark::DoNotOptimize(d.DimProfilo);
    }
    st.counters["nodi"] = b.maglia.d.NNodi;
}
BENCHMARK(LetturaEFase1)->Unit(benchmark::kMillisecond);

void Rinumerazione(benchmark::State& st) {
    test::Maglia m = test::MagliaRettangolare(125, 20, 12500, 2000, false);
    std::vector<int> conn;
    for (int e = 1; e <= m.d.NElementi; ++e)
        for (int k = 1; k <= 8; ++k) conn.push_back(m.d.ElNodi[e][k]);
    for (auto _ : st) {
        std::vector<int> nuovo(static_cast<std::size_t>(m.d.NNodi) + 1);
        std::iota(nuovo.begin(), nuovo.end(), 0);
        RinumeraNodi(m.d.NNodi, m.d.NElementi, 8, nuovo, conn);
        benchmark::DoNotOptimize(nuovo.data());
    }
}
BENCHMARK(Rinumerazione)->Unit(benchmark::kMillisecond);

/// Assembly and solution of the mesh's conditions (phases 6 and 7).
void AssemblaggioESoluzione(benchmark::State& st) {
    Banco b(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)), static_cast<int>(st.range(2)));
    DatiVOMA d;
    AzzeraPicco();
    for (auto _ : st) {
        st.PauseTiming();
        d = DatiVOMA{};
        FaseLetturaDati(d, b.ctx, false);
        CarichiSuperficieEquivalenti(d, b.ctx);
        st.ResumeTiming();
        PBSTIFAS(d, b.ctx);
        SOLUTOR2(d, b.ctx);
    }
    st.counters["nodi"] = d.NNodi;
    st.counters["Gunita"] = LavoroProfilo(d) * 1e-9;
    st.counters["DimProfilo"] = static_cast<double>(d.DimProfilo);
    st.counters["profilo_MB"] = static_cast<double>(d.DimProfilo) * 8 / (1 << 20);
    st.counters["picco_MB"] = PiccoMB();
    st.counters["s_per_Gunita"] = benchmark::Counter(LavoroProfilo(d) * 1e-9 * static_cast<double>(st.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Strip and square of about 8000 nodes, one condition and two (the second costs a substitution).
BENCHMARK(AssemblaggioESoluzione)
    ->Args({125, 20, 1})
    ->Args({125, 20, 2})
    ->Args({250, 10, 1})
    ->Args({100, 25, 1})
    ->Args({50, 50, 1})
    ->Unit(benchmark::kMillisecond);

void AnalisiCompleta(benchmark::State& st) {
    Banco b(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)), 1);
    AzzeraPicco();
    for (auto _ : st) {
        DatiVOMA d;
        CalcoloVOMA(d, b.ctx, b.ctx.CartellaProgetto, false);
        benchmark::DoNotOptimize(d.DimProfilo);
    }
    st.counters["picco_MB"] = PiccoMB();
}
BENCHMARK(AnalisiCompleta)->Args({125, 20})->Args({50, 50})->Unit(benchmark::kMillisecond);

}  // namespace
