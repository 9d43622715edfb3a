// Results-side services run at every move of a dragged section marker: the
// composition of the current section at the data's limits (1000 strands, 140
// bar entries, 30 tendons; target under 200 us) and the cut outlines of the
// longitudinal view for 10 beams and 24 cast parts of 6 segments of 100
// vertices (target under 2 ms).
#include "kolv/views/ComponiSezioneCorrente.h"
#include "kolv/views/ContorniVistaLongitudinale.h"

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "tests/kolv/geometry/geometria_helpers.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using namespace kolv;

// A clockwise ring of n vertices on an ellipse about (0, zc), flattened on one
// side so that the view's plane cuts it into several pieces.
template <class Vertici>
void Anello(Vertici& v, int n, double a, double c, double zc) {
    for (int k = 1; k <= n; ++k) {
        const double t = -2 * std::numbers::pi * (k - 1) / n;
        v[k] = {a * std::cos(t) * (1 + 0.3 * std::cos(5 * t)), zc + c * std::sin(t)};
    }
}

std::unique_ptr<ProgrammaKOLV> Programma() {
    auto programma = std::make_unique<ProgrammaKOLV>();
    ProgettoKOLV& p = programma->progetto;
    p.NPref = 10;
    for (int b = 1; b <= 10; ++b) {
        p.NTrattiPref[b] = 6;
        p.NVerticiPref[b] = 100;
        for (int s = 1; s <= 6; ++s) {
            p.XTrattoPref[b][s] = {150.0 * (s - 1), 150.0 * (s - 1) + 100};
            Anello(p.VerticiPref[b][s], 100, 30 + s, 50, 50);
        }
        p.OrigineAssiPref[b] = {1000.0 * (b - 1), 0, 0};
        p.XInizioPref[b] = 1000.0 * (b - 1);
        p.LunghezzaPref[b] = 850;
    }
    p.NGetti = 24;
    for (int g = 1; g <= 24; ++g) {
        p.NTrattiGetto[g] = 6;
        p.NVerticiGetto[g] = 100;
        for (int s = 1; s <= 6; ++s) {
            p.XTrattoGetto[g][s] = {60.0 * (s - 1), 60.0 * (s - 1) + 50};
            Anello(p.VerticiGetto[g][s], 100, 120, 10, 110);
        }
        p.OrigineAssiGetto[g] = {400.0 * (g - 1), 0, 0};
        p.XInizioGetto[g] = 400.0 * (g - 1);
    }
    // Beam 1 at the limits: 70 bar groups of the beam and 70 of the slab,
    // 1000 strands, 10 + 20 tendons.
    p.NBarreLongPref[1] = 70;
    for (int i = 1; i <= 70; ++i) p.BarraLongPref[1][i] = {"", 2, 16, 0, 0, 1, 3, -20.0 + i * 0.5, 4.0, false};
    p.NBarreLongGetto = 70;
    p.NAppoggi = 2;
    p.XAppoggio[1] = 0;
    p.XAppoggio[2] = 850;
    for (int i = 1; i <= 70; ++i) p.BarraLongGetto[i] = {"", 2, 12, 0, 0, 1, 2, -50.0 + i, 115.0, false};
    p.NGruppiTrefoli[1] = 12;
    MascheraTrefoli& m = p.MascheraTrefoliPref[1];
    m.NLivelliMaschera = 25;
    int posti = 0;
    for (int i = 1; i <= 25; ++i) {
        m.YLivello[i] = 2.0 * i;
        m.NForiLivello[i] = 40;
        for (int j = 1; j <= 40; ++j) {
            m.XForo[i][j] = -20.0 + j;
            p.LivelliTrefoli[1].Occupazione[i][j] = posti++ < 1000 ? ((i + j) % 2 ? 1 + j % 12 : -(1 + j % 12)) : 0;
        }
    }
    for (int g = 1; g <= 12; ++g) {
        p.GruppoTrefoli[1][g].Area = 1.39;
        p.GruppoTrefoli[1][g].StrandType = "T15";
        for (int i = 1; i <= 25; ++i) p.LivelliTrefoli[1].Gruppi[g][i] = {0, 0, 100, 50, 0, 0, 0};
    }
    test::CaviAlLimite(p, 1, 850, 10000);
    return programma;
}

void BM_ComponiSezioneCorrenteAlLimite(benchmark::State& state) {
    suite::ConfigurazioneDefault();
    suite::ImpostaUnitaCorrenti();
    const auto programma = Programma();
    SezioneCorrente s;
    double x = 300;
    for (auto _ : state) {
        ComponiSezioneCorrente(*programma, 5, x, s);
        benchmark::DoNotOptimize(s.NTrefoliSezione);
        x = x < 500 ? x + 1 : 300;
    }
    if (s.NTrefoliSezione != 1000 || s.NBarreSezione != 140 || s.NCaviSezione != 30)
        state.SkipWithError("the section is not at the limits");
}
BENCHMARK(BM_ComponiSezioneCorrenteAlLimite)->Unit(benchmark::kMicrosecond);

void BM_PoligoniGlobali(benchmark::State& state) {
    const auto programma = Programma();
    auto contorni = std::make_unique<ContorniVistaLongitudinale>();
    double c = -10;
    for (auto _ : state) {
        PoligoniGlobali(programma->progetto, c, *contorni, nullptr);
        benchmark::DoNotOptimize(contorni->Pref[1][1].N);
        c = c < 10 ? c + 0.5 : -10;
    }
}
BENCHMARK(BM_PoligoniGlobali)->Unit(benchmark::kMicrosecond);

}  // namespace
