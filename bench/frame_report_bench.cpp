// The frame-model report of a large model: 200 members (a continuous beam of
// 199 spans on 200 nodes and one brace), 50 load conditions and 20 free
// combinations, every chapter switched on.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "foundation/GeneralProcRTF.h"
#include "kolv/frame/RelazioneTelaio.h"
#include "kolv/frame/RisolviTelaio.h"
#include "kolv/frame/TdatiGOLP.h"

namespace {

kolv::TdatiGOLP Modello() {
    kolv::TdatiGOLP t;
    t.NNodi = 200;
    for (int n = 1; n <= t.NNodi; ++n) {
        t.XNodo[n] = 100.0 * (n - 1);
        t.YNodo[n] = n == 2 ? 100.0 : 0.0;
        t.VincoloYNodo[n] = n % 10 == 1 ? 1 : 0;
    }
    t.VincoloXNodo[1] = 1;
    t.NAste = 200;
    for (int m = 1; m <= t.NAste; ++m) {
        t.NodoI[m] = m, t.NodoJ[m] = m < 200 ? m + 1 : 3;
        t.AreaAsta[m] = 1500, t.InerziaAsta[m] = 312500, t.ModuloEAsta[m] = 300000;
        t.PesoSpecificoAsta[m] = 0.0025;
        t.FormaSezione[m] = 0;
        t.DimSezione[m][1] = 30, t.DimSezione[m][2] = 50;
    }
    t.NCondizioni = 50;
    t.NomeCondizione[1] = "Peso proprio";
    t.NCarichiDistribuiti = 200;
    for (int i = 1; i <= 200; ++i) {
        t.CondCaricoDistribuito[i] = 1 + i % 50;
        t.AstaCaricoDistribuito[i] = i;
        t.Q2InizCaricoDistribuito[i] = -1 - i % 7;
        t.Q2FinCaricoDistribuito[i] = -2;
    }
    for (int c = 2; c <= 50; ++c) t.NomeCondizione[c] = "Condizione " + std::to_string(c);
    t.NCombinazioniUtente = 20;
    for (int j = 1; j <= 20; ++j)
        for (int c = 1; c <= 50; ++c) t.CoeffCombinazioneUtente[j][c] = c == 1 ? 1.3 : (c + j) % 3 == 0 ? 1.5 : 0;
    t.StampaSpostCombinazioni = t.StampaSpostInviluppo = true;
    t.StampaSollCombinazioni = t.StampaSollInviluppo = true;
    t.StampaPuntiSingolari = t.StampaMassimiMinimi = true;
    t.GrandezzaMassimi = 5;
    t.PassoStampa = 25;
    kolv::GeometriaAste(t);
    kolv::ContestoTelaio contesto;
    if (!kolv::RisolviTelaio(t, contesto)) throw std::runtime_error("the benchmark model does not solve");
    return t;
}

void RelazioneTelaioGrande(benchmark::State& stato) {
    const kolv::TdatiGOLP t = Modello();
    kolv::ImpostazioniRelazioneTelaio imp;
    imp.Data = "16/12/2026", imp.Ora = "10:00:00";
    for (auto _ : stato) {
        suite::DocumentoRTF documento;
        kolv::RelazioneTelaio(t, documento, imp);
        benchmark::DoNotOptimize(documento.Testo().size());
    }
}
BENCHMARK(RelazioneTelaioGrande)->Unit(benchmark::kMillisecond);

}  // namespace
