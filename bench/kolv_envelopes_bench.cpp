// Beam engine: the envelopes of every results diagram with their check
// limits and scales, after a calculation. Targets on one core: a typical
// project (3 beams, 300 sections, 50 combinations) under 20 ms; the data's
// limits (10 beams, 5000 sample abscissae, 1000 combinations) under 2 s.
// The results window's query step (one diagram value and one pair of check
// limits at the abscissa under the mouse, the section search starting from
// the first section as the window asks) with 1000 combinations under 2 ms.
#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/engine/Inviluppi.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace kolv;

struct Dati {
    std::unique_ptr<ProgrammaKOLV> programma = std::make_unique<ProgrammaKOLV>();
    RisultatiVerifiche r;
    CatalogoDiagrammi cat;
    InviluppiDiagrammi inv;
};

/// `travi` beams of 1000 end to end on travi + 1 supports (at most 10),
/// `sezioni` second-phase sections, 100 first-phase sections per beam, and
/// `combinazioni` user combinations of every kind at the sections.
std::unique_ptr<Dati> Progetto(int travi, int sezioni, int combinazioni) {
    suite::ConfigurazioneDefault();
    suite::ImpostaUnitaCorrenti();
    auto d = std::make_unique<Dati>();
    ProgettoKOLV& p = d->programma->progetto;
    RisultatiVerifiche& r = d->r;
    const double lunghezza = 1000.0 * travi;
    p.NPref = travi;
    p.NGetti = 1;
    p.NCaviB = 2;
    p.NBarreLongGetto = 4;
    p.Normativa = 2;
    p.SpecificaRFI = false;
    p.CalcestruzzoPref.Rck = 5000, p.CalcestruzzoPref.Rckj = 3500, p.CalcestruzzoGetto.Rck = 3000;
    p.AcciaioLento.Fyk = 45000;
    p.AcciaioPrec[1].Fp1k = 167000;
    p.NAppoggi = std::min(travi + 1, MaxAppoggi);
    for (int s = 1; s <= p.NAppoggi; ++s) p.XAppoggio[s] = lunghezza * (s - 1) / (p.NAppoggi - 1);
    for (int b = 1; b <= travi; ++b) {
        p.XInizioPref[b] = 1000.0 * (b - 1);
        p.NGruppiTrefoli[b] = 3;
        p.NCaviA[b] = 1;
        p.NBarreLongPref[b] = 6;
        p.SchemaSollevamento.Check[b] = p.SchemaTrasporto.Check[b] = true;
    }
    DimensionaPuntiCampione(p, r);
    for (int b = 1; b <= travi; ++b) {
        r.NPuntiFase1[b] = 100;
        r.XPuntiFase1[b].assign(101, 0.0);
        for (int i = 1; i <= 100; ++i) r.XPuntiFase1[b][i] = 1000.0 * (b - 1) + 10.0 * (i - 1) + 1;
    }
    DimensionaCadute(p, r);
    DimensionaFase1(p, r);
    r.NPuntiFase2 = sezioni;
    r.XPuntiFase2.assign(static_cast<std::size_t>(sezioni) + 1, 0.0);
    for (int k = 1; k <= sezioni; ++k) r.XPuntiFase2[k] = lunghezza * (k - 1) / (sezioni - 1);
    DimensionaFase2(p, r);
    for (int k = 1; k <= sezioni; ++k)
        for (auto& a : r.TensioniFase2)
            if (a.size() > static_cast<std::size_t>(k)) a[k].fill(std::sin(k * 0.01));
    p.NPuntiCampione = sezioni;
    for (int k = 1; k <= sezioni; ++k) p.XPuntoCampione[k] = r.XPuntiFase2[k];
    p.NCombinazioni = combinazioni;
    p.SollPuntoComb.Prevedi(combinazioni, sezioni);
    for (int c = 1; c <= combinazioni; ++c) {
        p.TipoCombinazione[c] = 1 + c % 5;
        p.SottocasoCombinazione[c] = 3;
        for (int k = 1; k <= sezioni; ++k) {
            const double v = std::sin(k * 0.001 + c);
            for (int q = 1; q <= 5; ++q) {
                p.SollPuntoComb.Imposta(q, c, k, 100 * v + 50);
                p.SollPuntoComb.Imposta(q + TabellaSollPuntoComb::ValoriPerSet, c, k, 100 * v - 50);
            }
        }
    }
    // The span records as the calculation leaves them.
    p.TabellaAppoggiCalcolo[1][1] = 1;
    for (int s = 2; s <= p.NAppoggi - 1; ++s) {
        int i = p.TabellaAppoggiCalcolo[s - 1][1];
        while (r.XPuntiFase2[i] <= p.XAppoggio[s] && i < sezioni) ++i;
        p.TabellaAppoggiCalcolo[s - 1][2] = i - 1;
        p.TabellaAppoggiCalcolo[s][1] = i;
    }
    p.TabellaAppoggiCalcolo[p.NAppoggi - 1][2] = sezioni;
    return d;
}

void Inviluppi(benchmark::State& state, Dati& d) {
    for (auto _ : state) {
        CalcolaInviluppi(*d.programma, d.r, d.cat, d.inv);
        benchmark::DoNotOptimize(d.inv.ScalaDiagrammiMax[0]);
    }
}

void BM_InviluppiProgettoTipico(benchmark::State& state) {
    static const auto d = Progetto(3, 300, 50);
    Inviluppi(state, *d);
}
BENCHMARK(BM_InviluppiProgettoTipico)->Unit(benchmark::kMillisecond);

void BM_InviluppiAiLimiti(benchmark::State& state) {
    static const auto d = Progetto(MaxPref, MaxPuntiCampione, MaxCombinazioni);
    Inviluppi(state, *d);
}
BENCHMARK(BM_InviluppiAiLimiti)->Unit(benchmark::kMillisecond)->Iterations(2);

/// One query step of the results window at 9/10 of the beam line; argument
/// 0 a second-phase bending diagram (ultimate combinations), 1 a concrete
/// stress diagram (rare combinations).
void PassoInterrogazione(benchmark::State& state, Dati& d) {
    const ProgettoKOLV& p = d.programma->progetto;
    const double x = 0.9 * p.XAppoggio[static_cast<std::size_t>(p.NAppoggi)];
    const bool tensioni = state.range(0) == 1;
    const int tipo = tensioni ? 4 : 0, tempo = tensioni ? 603 : 6, riga = tensioni ? 1 : 0;
    for (auto _ : state) {
        double vmax = 0, vmin = 0, inf = 0, sup = 0;
        ValoreDiagramma(*d.programma, d.r, tipo, tempo, riga, 1, x, vmax, vmin);
        TensioniSezione(p, d.r, tipo, tempo, riga, inf, sup, false, x, 1);
        benchmark::DoNotOptimize(vmax + vmin + inf + sup);
    }
}

void BM_InterrogazioneMilleCombinazioni(benchmark::State& state) {
    static const auto d = Progetto(3, 300, MaxCombinazioni);
    PassoInterrogazione(state, *d);
}
BENCHMARK(BM_InterrogazioneMilleCombinazioni)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

void BM_InterrogazioneAiLimiti(benchmark::State& state) {
    static const auto d = Progetto(MaxPref, MaxPuntiCampione, MaxCombinazioni);
    PassoInterrogazione(state, *d);
}
BENCHMARK(BM_InterrogazioneAiLimiti)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

}  // namespace
