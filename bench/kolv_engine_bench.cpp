// Beam engine: the section at an abscissa on a composite section at the data's
// limits (two 100-vertex outlines, 30 tendons, 70 bar groups, 12 strand groups
// on 25 levels). Target: under 50 us per call on one core.
#include "kolv/engine/KOLVCalcolo.h"

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "tests/kolv/geometry/geometria_helpers.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using namespace kolv;

// A ring of n vertices, clockwise, on an ellipse of half-axes a, c about (0, zc).
template <class Vertici>
void Anello(Vertici& v, int n, double a, double c, double zc) {
    for (int k = 1; k <= n; ++k) {
        const double t = -2 * std::numbers::pi * (k - 1) / n;
        v[k] = {a * std::cos(t), zc + c * std::sin(t)};
    }
}

std::unique_ptr<ProgettoKOLV> Progetto() {
    auto progetto = std::make_unique<ProgettoKOLV>();
    ProgettoKOLV& p = *progetto;
    p.NPref = 1;
    p.NTrattiPref[1] = 2;
    p.NVerticiPref[1] = 100;
    p.XTrattoPref[1][1] = {0, 400};
    p.XTrattoPref[1][2] = {600, 2000};
    Anello(p.VerticiPref[1][1], 100, 30, 50, 50);
    Anello(p.VerticiPref[1][2], 100, 35, 50, 50);
    p.XInizioPref[1] = 0;
    p.LunghezzaPref[1] = 2000;
    p.NGetti = 1;
    p.NTrattiGetto[1] = 1;
    p.NVerticiGetto[1] = 100;
    p.XTrattoGetto[1][1] = {0, 2000};
    Anello(p.VerticiGetto[1][1], 100, 120, 10, 110);
    p.NBarreLongPref[1] = 70;
    for (int i = 1; i <= 70; ++i) {
        auto& b = p.BarraLongPref[1][i];
        b.Count = 2;
        b.StartRef = 1;
        b.EndRef = 3;
        b.Z = 5 + i;
    }
    p.NGruppiTrefoli[1] = 12;
    p.MascheraTrefoliPref[1].NLivelliMaschera = 25;
    for (int k = 1; k <= 25; ++k) p.MascheraTrefoliPref[1].YLivello[k] = 3 + 2 * k;
    for (int g = 1; g <= 12; ++g) {
        p.GruppoTrefoli[1][g].Area = 1.39;
        for (int k = 1; k <= 25; ++k) {
            auto& l = p.LivelliTrefoli[1].Gruppi[g][k];
            l.Strands = 2;
            l.Sheathed = 1;
            l.LeftSheathDistance = 100;
            l.SheathLength = 200;
        }
    }
    p.GuaineSimmetriche[1] = true;
    test::CaviAlLimite(p, 1, 2000, 2000);
    return progetto;
}

void BM_SezioneInAscissaComposita(benchmark::State& state) {
    suite::ConfigurazioneDefault();
    suite::ImpostaUnitaCorrenti();
    const auto progetto = Progetto();
    SezioneCorrente s;
    double x = 500;
    for (auto _ : state) {
        SezioneInAscissa(*progetto, 7, x, s, suite::Impostazioni().FattoriUnita[suite::Lunghezza]);
        benchmark::DoNotOptimize(s.NVerticiSezione);
        x = x < 1500 ? x + 1 : 500;
    }
    if (s.NCaviSezione != 30) state.SkipWithError("the section lacks tendons");
}
BENCHMARK(BM_SezioneInAscissaComposita)->Unit(benchmark::kMicrosecond);

}  // namespace
