// Beam engine section routines at the data's limits. Targets on one core:
// the cracked two-cast stresses on two 100-vertex castings with 300 steel
// items under 50 us per call; the ultimate bending search on 100 strips,
// 140 bars and 320 prestressing layers under 100 us per call.
#include "kolv/engine/DoziZov.h"
#include "kolv/engine/KestroRett2.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace kolv;

// Appends a closed clockwise ring of n vertices on an ellipse about (0, yc).
void Anello(std::vector<double>& x, std::vector<double>& y, int n, double a, double c, double yc) {
    for (int k = 0; k <= n; ++k) {
        const double t = -2 * std::numbers::pi * (k % n) / n;
        x.push_back(a * std::cos(t));
        y.push_back(yc + c * std::sin(t));
    }
}

void BM_KestroRett2(benchmark::State& state) {
    std::vector<double> x{0.0}, y{0.0};
    Anello(x, y, 99, 20, 60, 60);  // beam: vertices 1..100
    const int m = static_cast<int>(x.size()) - 1;
    x.push_back(x[1]);  // the slab starts with the closing copy of vertex 1
    y.push_back(y[1]);
    Anello(x, y, 99, 80, 8, 128);
    const int n = static_cast<int>(x.size()) - 1;
    std::vector<double> ys[3], as[3];
    for (int g = 0; g < 3; ++g) {
        ys[g].assign(101, 0.0);
        as[g].assign(101, 0.0);
        for (int i = 1; i <= 100; ++i) {
            ys[g][i] = 4 + (i % 25) * 4.5 + g;
            as[g][i] = 0.5 + 0.01 * i;
        }
    }
    const GruppoAcciaio g1{100, ys[0], as[0], 0}, g2{100, ys[1], as[1], 0}, g3{100, ys[2], as[2], 0};
    std::string messaggio;
    for (auto _ : state) {
        double kappa = 0, sigma0 = 0;
        KestroRett2(n, m, x, y, g1, g2, g3, -5e5, -8e7, 6, 0.8, 6, 6, false, false, 2e-3, -40, 0, 0, kappa, sigma0,
                    messaggio);
        benchmark::DoNotOptimize(kappa);
    }
    if (!messaggio.empty()) state.SkipWithError(messaggio.c_str());
}
BENCHMARK(BM_KestroRett2);

void BM_DoziZov(benchmark::State& state) {
    std::vector<double> h(101), bInf(101), bSup(101);
    for (int i = 1; i <= 100; ++i) {
        h[i] = 1.4;
        bInf[i] = 20 + 60 * std::abs(std::sin(0.05 * i));
        bSup[i] = 20 + 60 * std::abs(std::sin(0.05 * (i + 1)));
    }
    std::vector<double> yb(141), ab(141), yp(321), ap(321), e0(321);
    for (int j = 1; j <= 140; ++j) {
        yb[j] = 4 + (j % 35) * 3.5;
        ab[j] = 0.3;
    }
    for (int j = 1; j <= 320; ++j) {
        yp[j] = 5 + (j % 40) * 1.5;
        ap[j] = 0.1;
        e0[j] = 0.006;
    }
    const ContestoRicercaLimite contesto{0, 2.1e7, 1.95e7};
    std::string messaggio;
    RisultatiDoziZov r;
    for (auto _ : state) {
        DoziZov(100, h, bInf, bSup, 0, 140, yb, ab, 320, yp, ap, e0, 3320, 1.5, 0.85, 45000, 1.15, 186000, 1.15, r,
                contesto, messaggio);
        benchmark::DoNotOptimize(r);
    }
    if (!messaggio.empty()) state.SkipWithError(messaggio.c_str());
}
BENCHMARK(BM_DoziZov);

}  // namespace
