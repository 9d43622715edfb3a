// Memory of a beam project and speed of its units conversion at the limits.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/project/KOLVProcUnita.h"

namespace {

using kolv::ProgrammaKOLV;

std::unique_ptr<ProgrammaKOLV> Avvia() {
    auto programma = std::make_unique<ProgrammaKOLV>();
    kolv::CatalogoMateriali(programma->impostazioni);
    kolv::ElenchiNomi(*programma);
    kolv::DefaultProgettoJWX(programma->progetto);
    kolv::DefaultProgettoKQV(*programma);
    return programma;
}

std::size_t HeapInUso() { return mallinfo2().uordblks; }

// A project at every limit: 10 beams and 24 casts of 6 segments of 100
// vertices, 10 supports, 5000 sample points, 1000 envelope combinations.
void RiempiAiLimiti(ProgrammaKOLV& programma) {
    kolv::ProgettoKOLV& p = programma.progetto;
    p.NPref = kolv::MaxPref;
    p.NGetti = kolv::MaxGetti;
    for (int b = 1; b <= kolv::MaxPref; ++b) {
        p.NTrattiPref[b] = kolv::MaxTratti;
        p.NVerticiPref[b] = kolv::MaxVertici;
        p.NGruppiTrefoli[b] = kolv::MaxGruppiTrefoli;
        p.MascheraTrefoliPref[b].NLivelliMaschera = kolv::MaxLivelliMaschera;
        p.MascheraTrefoliPref[b].NForiLivello.fill(kolv::MaxForiLivello);
        p.MascheraTrefoliJWX[b] = p.MascheraTrefoliPref[b];
        p.NCaviA[b] = kolv::MaxCaviA;
        for (int t = 1; t <= kolv::MaxCaviA; ++t) p.CavoA[b][t].Path.N = kolv::MaxPuntiTracciato;
    }
    for (int g = 1; g <= kolv::MaxGetti; ++g) {
        p.NTrattiGetto[g] = kolv::MaxTratti;
        p.NVerticiGetto[g] = kolv::MaxVertici;
    }
    p.NAppoggi = kolv::MaxAppoggi;
    p.NCaviB = kolv::MaxCaviB;
    for (int t = 1; t <= kolv::MaxCaviB; ++t) p.TracciatoCavoB[t].N = kolv::MaxPuntiTracciato;
    p.NPuntiCampione = kolv::MaxPuntiCampione;
    p.NCombinazioni = kolv::MaxCombinazioni;
    p.SollPuntoComb.Prevedi(p.NCombinazioni, p.NPuntiCampione);
    for (int c = 1; c <= p.NCombinazioni; ++c) {
        p.CombAttivaTinf[c] = true;
        for (int j = 1; j <= p.NPuntiCampione; ++j)
            for (int k = 1; k <= 10; ++k) p.SollPuntoComb.Imposta(k, c, j, k * 0.5 + j);
    }
}

void NuovoProgetto(benchmark::State& state) {
    suite::ConfigurazioneDefault();
    std::size_t byte = 0;
    for (auto _ : state) {
        const std::size_t prima = HeapInUso();
        auto programma = Avvia();
        byte = HeapInUso() - prima;
        benchmark::DoNotOptimize(programma.get());
    }
    state.counters["MB"] = static_cast<double>(byte) / (1 << 20);
}
BENCHMARK(NuovoProgetto)->Unit(benchmark::kMillisecond);

void SollPuntoCombAiLimiti(benchmark::State& state) {
    suite::ConfigurazioneDefault();
    for (auto _ : state) {
        auto programma = Avvia();
        const std::size_t prima = HeapInUso();
        RiempiAiLimiti(*programma);
        const double necessari = 1000.0 * 5001 * 10 * sizeof(double);
        state.counters["MB"] = static_cast<double>(HeapInUso() - prima) / (1 << 20);
        state.counters["MB needed"] = necessari / (1 << 20);
        state.counters["table MB"] = static_cast<double>(programma->progetto.SollPuntoComb.ByteOccupati()) / (1 << 20);
    }
}
BENCHMARK(SollPuntoCombAiLimiti)->Unit(benchmark::kMillisecond)->Iterations(1);

void CambioUnitaAiLimiti(benchmark::State& state) {
    suite::ConfigurazioneDefault();
    auto programma = Avvia();
    RiempiAiLimiti(*programma);
    bool avanti = true;
    for (auto _ : state) {
        // cm -> m and back, alternately, so the values stay bounded.
        suite::Impostazioni().FattoriUnita = avanti ? std::array<double, 6>{0.01, 1, 0.001, 1, 1, 1}
                                                    : std::array<double, 6>{100, 1, 1000, 1, 1, 1};
        avanti = !avanti;
        kolv::CambiaUnita(*programma, nullptr);
    }
}
BENCHMARK(CambioUnitaAiLimiti)->Unit(benchmark::kMillisecond);

}  // namespace
