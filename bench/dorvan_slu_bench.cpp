// The ultimate bending engines of the section check on a 50-vertex outline
// with 50 bars: the interaction domain with its intercepts, the tracing of
// 2000 ultimate combinations (with the memory its traces take), and the limit
// search of 2000 combinations.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bench/Silenzio.h"
#include "dorvan/core/DatiVerifica.h"
#include "dorvan/engines/DominioSLU.h"
#include "dorvan/engines/DoziZOV.h"
#include "dorvan/engines/TracciaDominio.h"
#include "foundation/GeneralProc.h"

namespace {

using namespace dorvan;

// A clockwise 50-gon of radius 40 and 50 bars of 16 mm on a circle of radius
// 35; C25/30 and B450 as the archive holds them; 2000 combinations all round
// the domain.
DatiVerifica Verifica() {
    DatiVerifica v;
    v.NVerticiSez1 = 50;
    for (int i = 1; i <= 50; ++i) {
        const double t = -2 * std::numbers::pi * (i - 1) / 50;
        v.XVerticiSez1[static_cast<std::size_t>(i)] = 40 * std::cos(t);
        v.YVerticiSez1[static_cast<std::size_t>(i)] = 40 * std::sin(t);
    }
    v.NArmatureA = 50;
    for (int i = 1; i <= 50; ++i) {
        const double t = 2 * std::numbers::pi * (i - 1) / 50;
        v.ArmatureA[i] = {35 * std::cos(t), 35 * std::sin(t), 2.01, 16, 1};
    }
    v.LegameSez1 = {0, 3, 1, 3, 1, -0.0035, -3000, -0.002, 0, 3000000, 750000000, 0, 0, 1.0};
    v.MaterialeSez1 = {.Resistenza = 3000, .EpsMin = -0.0035, .EpsMax = 1.0};
    v.LegameArmatureA = {0, 4, 1, 2, 2, 1, -0.01, -45000, -0.00218, 0, 20600000, 0, 0, 20600000, 0.00218, 45000, 0.01, 45000};
    v.MaterialeArmatureA.Fyk = 45000;
    v.MaterialeArmatureA.EpsMin = -0.01;
    v.MaterialeArmatureA.EpsMax = 0.01;
    v.NCombSLU = MaxCombSLU;
    for (int k = 1; k <= MaxCombSLU; ++k) {
        const double t = 0.37 * k;
        v.CombSLU[k] = {"U", -4e6 + 4.5e6 * (k % 17) / 17, 0, 0, 2e7 * std::cos(t), 2e7 * std::sin(t), 0};
    }
    return v;
}

IngressiDominio Ingressi(const DatiVerifica& v) {
    IngressiDominio in;
    for (int i = 1; i <= v.NVerticiSez1; ++i) {
        in.X.push_back(v.XVerticiSez1[static_cast<std::size_t>(i)]);
        in.Y.push_back(v.YVerticiSez1[static_cast<std::size_t>(i)]);
    }
    in.N = v.NVerticiSez1;
    for (int i = 1; i <= v.NArmatureA; ++i) {
        in.Xb.push_back(v.ArmatureA[i].X);
        in.Yb.push_back(v.ArmatureA[i].Y);
        in.Area.push_back(v.ArmatureA[i].Area);
    }
    in.NBarre = v.NArmatureA;
    in.LeggeCls = v.LegameSez1;
    in.LeggeAcciaio = v.LegameArmatureA;
    in.Fattori = {0, 0.83 * 0.85 / 1.5, 1 / 1.15, -0.0035, 1.0, -0.01, 0.01};
    return in;
}

void DominioEIntercette(benchmark::State& state) {
    bench::Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    const DatiVerifica v = Verifica();
    const IngressiDominio in = Ingressi(v);
    RisultatiLIMD r;
    r.ParametriDominio[13] = 18;
    r.ParametriDominio[14] = 40;
    for (auto _ : state) {
        CostruisciDominioSLU(in, r);
        benchmark::DoNotOptimize(r.SollMinima.data());
    }
    suite::ImpostaMessaggi(nullptr);
}

// The traces of 2000 combinations; the counter is the memory they keep.
void Tracciamento2000(benchmark::State& state) {
    bench::Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    const DatiVerifica v = Verifica();
    RisultatiLIMD r;
    RisultatiDoziZOV d;
    CalcoloDominioSLU(v, r, d, [](double) { return false; });  // the domain, no tracing
    std::vector<double> N(MaxCombSLU + 1), Mx(N.size()), My(N.size());
    for (int k = 1; k <= MaxCombSLU; ++k) {
        N[static_cast<std::size_t>(k)] = v.CombSLU[k].N;
        Mx[static_cast<std::size_t>(k)] = v.CombSLU[k].Mx;
        My[static_cast<std::size_t>(k)] = v.CombSLU[k].My;
    }
    for (auto _ : state) {
        RisultatiLIMD t = r;
        TracciaDominioPiano(MaxCombSLU, N.data(), Mx.data(), My.data(), t, MaxCombSLU, d.CoeffSicurezza,
                            d.CodiceLimite, [](double) { return true; });
        state.PauseTiming();
        double byte = 0;
        for (const auto& p : t.PuntiTracciati) byte += static_cast<double>(p.capacity() * sizeof(PuntoTracciato));
        byte += static_cast<double>(t.PuntiTracciati.capacity() * sizeof(t.PuntiTracciati[0]) +
                                    t.DatiTracciati.capacity() * sizeof(DatoTracciato));
        state.counters["MB"] = byte / 1e6;
        state.ResumeTiming();
    }
    suite::ImpostaMessaggi(nullptr);
}

void DoziZOV2000(benchmark::State& state) {
    bench::Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    DatiVerifica v = Verifica();
    for (int k = 1; k <= MaxCombSLU; ++k) v.CombSLU[k].N = -2e6 + 2.5e6 * (k % 13) / 13;
    RisultatiDoziZOV r;
    for (auto _ : state) {
        CalcoloDoziZOV(v, r);
        benchmark::DoNotOptimize(r.CoeffSicurezza.data());
    }
    suite::ImpostaMessaggi(nullptr);
}

}  // namespace

BENCHMARK(DominioEIntercette)->Unit(benchmark::kMillisecond);
BENCHMARK(Tracciamento2000)->Unit(benchmark::kMillisecond);
BENCHMARK(DoziZOV2000)->Unit(benchmark::kMillisecond);
