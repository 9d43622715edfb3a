// Beam engine: the internal forces at an abscissa, read by every diagram,
// report and check, at the data's limits: 10 beams with full first-phase
// tables, 5000 second-phase sections, 1000 user combinations given at 5000
// sample abscissae. Target: under 20 us per call on one core.
#include "kolv/engine/ValoreInAscissa.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace kolv;

constexpr double Lunghezza = 10000;  // ten beams of 1000 end to end

struct Dati {
    std::unique_ptr<ProgettoKOLV> progetto = std::make_unique<ProgettoKOLV>();
    RisultatiVerifiche risultati;
};

/// Every combination has its kind and sub-case from `tipo`; values vary along
/// the beam and between combinations.
std::unique_ptr<Dati> Limiti(int (*tipo)(int c), int (*sottocaso)(int c)) {
    auto d = std::make_unique<Dati>();
    ProgettoKOLV& p = *d->progetto;
    p.NPref = MaxPref;
    for (int b = 1; b <= MaxPref; ++b) {
        p.XInizioPref[b] = 1000.0 * (b - 1);
        auto& t = p.TabelleFase1Pref[b];
        t.Set1.NPunti = t.Set2.NPunti = MaxPuntiFase1;
        for (int i = 1; i <= MaxPuntiFase1; ++i) {
            t.Set1.X[i] = t.Set2.X[i] = 10.0 * (i - 1);
            for (auto& k : t.Set1.Blocchi) k.Valori[1][i] = std::sin(i * 0.1);
            for (auto& k : t.Set2.Blocchi) k.Valori[1][i] = std::cos(i * 0.1);
        }
    }
    p.CoeffCarichiFase1 = {1.35, 1.0};
    RisultatiVerifiche& r = d->risultati;
    r.NPuntiFase2 = MaxPuntiCampione;
    r.XPuntiFase2.assign(MaxPuntiCampione + 1, 0.0);
    for (int g = 17; g <= 21; ++g) r.SollecitazioniFase2[g].assign(MaxPuntiCampione + 1, 1.0);
    p.NPuntiCampione = MaxPuntiCampione;
    for (int k = 1; k <= MaxPuntiCampione; ++k) {
        p.XPuntoCampione[k] = r.XPuntiFase2[k] = Lunghezza * (k - 1) / (MaxPuntiCampione - 1);
    }
    p.NCombinazioni = MaxCombinazioni;
    p.SollPuntoComb.Prevedi(MaxCombinazioni, MaxPuntiCampione);
    for (int c = 1; c <= MaxCombinazioni; ++c) {
        p.TipoCombinazione[c] = tipo(c);
        p.SottocasoCombinazione[c] = sottocaso(c);
        for (int k = 1; k <= MaxPuntiCampione; ++k) {
            const double v = std::sin(k * 0.001 + c);
            p.SollPuntoComb.Imposta(1, c, k, 100 * v + 50);
            p.SollPuntoComb.Imposta(6, c, k, 100 * v - 50);
        }
    }
    return d;
}

/// A sweep along the beams in steps of 7.3, as a diagram draws it.
void Scorri(benchmark::State& state, const Dati& d, int q, int istante, int riga) {
    double x = 0, somma = 0;
    for (auto _ : state) {
        bool trovato = false;
        double vmax = 0, vmin = 0;
        ValoreInAscissa(*d.progetto, d.risultati, q, istante, riga, x, trovato, vmax, vmin);
        somma += vmax - vmin;
        x += 7.3;
        if (x > Lunghezza) x = 0;
    }
    benchmark::DoNotOptimize(somma);
}

/// Every combination an ultimate one of t = inf (about 400 MB, built once).
const Dati& TutteUltime() {
    static const auto d = Limiti([](int) { return 1; }, [](int) { return 3; });
    return *d;
}

// Worst case: one call merges all 1000 combinations after the nested
// first-phase lookup.
void BM_ValoreInAscissaUltimeTuttePassano(benchmark::State& state) { Scorri(state, TutteUltime(), 0, 6, 1); }
BENCHMARK(BM_ValoreInAscissaUltimeTuttePassano)->Unit(benchmark::kMicrosecond);

// Mixed kinds and sub-cases: a service row takes one combination in six.
void BM_ValoreInAscissaEsercizioMiste(benchmark::State& state) {
    static const auto d = Limiti([](int c) { return 1 + c % 8; }, [](int c) { return 1 + c % 3; });
    Scorri(state, *d, 0, 6, 3);
}
BENCHMARK(BM_ValoreInAscissaEsercizioMiste)->Unit(benchmark::kMicrosecond);

// The first phase alone: the beam and its table interval.
void BM_ValoreInAscissaPrimaFase(benchmark::State& state) { Scorri(state, TutteUltime(), 0, 2, 1); }
BENCHMARK(BM_ValoreInAscissaPrimaFase)->Unit(benchmark::kMicrosecond);

}  // namespace
