// Frame solver: a typical phase model solved with its envelopes and singular
// points, and a model at the record's limits. Targets: under 5 ms and under 1 s
// on one core.
#include "kolv/frame/InviluppiAsta.h"
#include "kolv/frame/RisolviTelaio.h"
#include "kolv/frame/TdatiGOLP.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace kolv;

int Nodo(TdatiGOLP& t, double x, double y) {
    const int n = ++t.NNodi;
    t.XNodo[n] = x;
    t.YNodo[n] = y;
    return n;
}

int Asta(TdatiGOLP& t, int i, int j) {
    const int m = ++t.NAste;
    t.NodoI[m] = i;
    t.NodoJ[m] = j;
    t.ModuloEAsta[m] = 3.0e7;
    t.AreaAsta[m] = 0.5;
    t.InerziaAsta[m] = 0.05;
    t.PesoSpecificoAsta[m] = 25;
    return m;
}

// Deterministic coefficients in [1, 1.5] or 0.
double Coefficiente(int j, int c) {
    const int h = (j * 7919 + c * 104729) % 97;
    return h < 30 ? 0.0 : 1.0 + (h % 11) * 0.05;
}

void Combinazioni(TdatiGOLP& t, int tipi, int perTipo) {
    t.NormativaModello = 1;
    for (int k = 1; k <= tipi; ++k) {
        t.NCombinazioniTipo[k] = perTipo;
        for (int j = 1; j <= perTipo; ++j)
            for (int c = 1; c <= t.NCondizioni; ++c) t.CoeffCombinazioneTipo[k][j][c] = Coefficiente(j + 100 * k, c);
    }
}

// A precast beam on props, 20 members: 10 conditions, 50 combinations.
TdatiGOLP ModelloFase() {
    TdatiGOLP t;
    t.NCondizioni = 10;
    for (int n = 0; n <= 20; ++n) Nodo(t, n * 1.5, 0);
    for (int n : {1, 6, 11, 16, 21}) {
        t.VincoloYNodo[n] = 1;
        t.VincoloXNodo[n] = n == 1;
    }
    for (int m = 1; m <= 20; ++m) Asta(t, m, m + 1);
    for (int c = 2; c <= 10; ++c) {
        const int k = ++t.NCarichiDistribuiti;
        t.AstaCaricoDistribuito[k] = 2 * c - 1;
        t.CondCaricoDistribuito[k] = c;
        t.Q2InizCaricoDistribuito[k] = -2.0 * c;
        t.Q2FinCaricoDistribuito[k] = -1.0 * c;
        const int p = ++t.NCarichiParziali;
        t.AstaCaricoParziale[p] = 2 * c;
        t.CondCaricoParziale[p] = c;
        t.CompCaricoParziale[p] = 1;
        t.XInizCaricoParziale[p] = 0.3;
        t.XFinCaricoParziale[p] = 1.1;
        t.QInizCaricoParziale[p] = -5;
        t.QFinCaricoParziale[p] = -3;
        const int q = ++t.NCarichiConcentrati;
        t.AstaCaricoConcentrato[q] = c;
        t.CondCaricoConcentrato[q] = c;
        t.XCaricoConcentrato[q] = 0.75;
        t.P2CaricoConcentrato[q] = -20;
    }
    Combinazioni(t, 1, 50);
    GeometriaAste(t);
    return t;
}

// 200 nodes, 200 members, 50 conditions, six kinds of 50 combinations: a
// two-chord frame joined at its ends, the bottom chord on supports.
TdatiGOLP ModelloLimite() {
    TdatiGOLP t;
    t.NCondizioni = 50;
    for (int n = 0; n < 100; ++n) Nodo(t, n * 0.5, 0);
    for (int n = 0; n < 100; ++n) Nodo(t, n * 0.5, 1.2);
    for (int n = 1; n <= 100; n += 9) {
        t.VincoloYNodo[n] = 1;
        t.VincoloXNodo[n] = n == 1;
    }
    for (int n = 1; n < 100; ++n) Asta(t, n, n + 1);
    for (int n = 101; n < 200; ++n) Asta(t, n, n + 1);
    Asta(t, 1, 101);
    Asta(t, 100, 200);
    for (int m = 1; m <= 198; ++m) {
        const int c = 1 + m % 50;
        const int k = ++t.NCarichiDistribuiti;
        t.AstaCaricoDistribuito[k] = m;
        t.CondCaricoDistribuito[k] = c;
        t.Q2InizCaricoDistribuito[k] = t.Q2FinCaricoDistribuito[k] = -1.0 - c * 0.1;
        for (int r = 0; r < 2; ++r) {
            const int p = ++t.NCarichiParziali;
            t.AstaCaricoParziale[p] = m;
            t.CondCaricoParziale[p] = 1 + (m + 17 * r) % 50;
            t.CompCaricoParziale[p] = 1;
            t.XInizCaricoParziale[p] = 0.05 + 0.2 * r;
            t.XFinCaricoParziale[p] = 0.2 + 0.2 * r;
            t.QInizCaricoParziale[p] = t.QFinCaricoParziale[p] = -3;
            const int q = ++t.NCarichiConcentrati;
            t.AstaCaricoConcentrato[q] = m;
            t.CondCaricoConcentrato[q] = 1 + (m + 31 * r) % 50;
            t.XCaricoConcentrato[q] = 0.1 + 0.3 * r;
            t.P2CaricoConcentrato[q] = -5;
        }
    }
    Combinazioni(t, 6, 50);
    GeometriaAste(t);
    return t;
}

void Inviluppi(const TdatiGOLP& t, const ContestoTelaio& ctx) {
    std::vector<double> mx, mn;
    std::vector<int> cmx, cmn;
    for (int m = 1; m <= t.NAste; ++m) {
        const int n = t.NStazioniAsta[m];
        mx.resize(n + 1);
        mn.resize(n + 1);
        cmx.resize(n + 1);
        cmn.resize(n + 1);
        for (int q = 0; q <= 3; ++q)
            InviluppoAsta(q, m, n, 1, t.StazioniAsta[m].data(), mx.data(), mn.data(), cmx.data(), cmn.data(), t);
        for (int curva : {1, 2}) {
            PuntiSingolari p;
            PuntiEstremiInviluppo(0, m, curva, 1, false, p, t, ctx);
            ZeriInviluppo(0, m, curva, 1, false, p, t, ctx);
            benchmark::DoNotOptimize(p);
        }
    }
}

void BM_FaseTipicaConInviluppi(benchmark::State& state) {
    const TdatiGOLP modello = ModelloFase();
    ContestoTelaio ctx;
    for (auto _ : state) {
        TdatiGOLP t = modello;
        if (!RisolviTelaio(t, ctx)) state.SkipWithError("analysis failed");
        Inviluppi(t, ctx);
        benchmark::DoNotOptimize(t.MassimoAssoluto);
    }
}
BENCHMARK(BM_FaseTipicaConInviluppi)->Unit(benchmark::kMillisecond);

void BM_ModelloAlLimite(benchmark::State& state) {
    const TdatiGOLP modello = ModelloLimite();
    ContestoTelaio ctx;
    for (auto _ : state) {
        TdatiGOLP t = modello;
        if (!RisolviTelaio(t, ctx)) state.SkipWithError("analysis failed");
        benchmark::DoNotOptimize(t.MassimoAssoluto);
    }
}
BENCHMARK(BM_ModelloAlLimite)->Unit(benchmark::kMillisecond);

// The cost of the envelopes grows with members × stations × combinations.
void BM_InviluppiModelloAlLimite(benchmark::State& state) {
    TdatiGOLP t = ModelloLimite();
    ContestoTelaio ctx;
    if (!RisolviTelaio(t, ctx)) state.SkipWithError("analysis failed");
    std::vector<double> mx, mn;
    std::vector<int> cmx, cmn;
    for (auto _ : state) {
        for (int m = 1; m <= t.NAste; ++m) {
            const int n = t.NStazioniAsta[m];
            mx.resize(n + 1);
            mn.resize(n + 1);
            cmx.resize(n + 1);
            cmn.resize(n + 1);
            InviluppoAsta(0, m, n, 1, t.StazioniAsta[m].data(), mx.data(), mn.data(), cmx.data(), cmn.data(), t);
        }
        benchmark::DoNotOptimize(mx);
    }
}
BENCHMARK(BM_InviluppiModelloAlLimite)->Unit(benchmark::kMillisecond);

}  // namespace
