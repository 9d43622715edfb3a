// Beam engine: the phase-model build of a large deck: 10 precast beams of 6
// segments with a cast part over each, 3 strand groups and 1 tendon per beam
// and 8 second-phase tendons (the 50 conditions of the final model), with the
// restraint-change forces on (first-phase models solved). Target: under 20 ms
// per build on one core.
#include "kolv/engine/ModelliFase.h"

#include "foundation/Initiera.h"
#include "foundation/Unita.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using namespace kolv;

template <class Vertici>
void Rettangolo(Vertici& v, double w, double z0, double h) {
    v[1] = {-w / 2, z0};
    v[2] = {-w / 2, z0 + h};
    v[3] = {w / 2, z0 + h};
    v[4] = {w / 2, z0};
}

std::unique_ptr<ProgrammaKOLV> Programma() {
    auto programma = std::make_unique<ProgrammaKOLV>();
    ProgettoKOLV& p = programma->progetto;
    p.CalcestruzzoPref.E = 350000;
    p.CalcestruzzoPref.UnitWeight = 0.0025;
    p.CalcestruzzoGetto.E = 300000;
    p.CalcestruzzoGetto.UnitWeight = 0.0025;
    p.SollecitazioniCambioAppoggi = true;
    const double L = 1800, gap = 20;
    p.NPref = 10;
    p.NGetti = 10;
    for (int b = 1; b <= 10; ++b) {
        const double x0 = (b - 1) * (L + gap);
        p.OrigineAssiPref[b].X = x0;
        p.NTrattiPref[b] = 6;
        p.NVerticiPref[b] = 4;
        for (int s = 1; s <= 6; ++s) {
            // End blocks with flared transitions into the span section.
            p.XTrattoPref[b][s] = {(s - 1) * L / 6 + (s > 1 ? 20 : 0), s * L / 6};
            Rettangolo(p.VerticiPref[b][s], s == 1 || s == 6 ? 50 : 30, 0, 90);
        }
        p.XInizioPref[b] = x0;
        p.LunghezzaPref[b] = L;
        p.NTrattiGetto[b] = 1;
        p.NVerticiGetto[b] = 4;
        p.XTrattoGetto[b][1] = {x0, x0 + L + gap};
        Rettangolo(p.VerticiGetto[b][1], 200, 90, 20);
        p.XInizioGetto[b] = x0;
        p.LimitiFase1Pref[b] = {50, 50};
        p.SchemaFase1[b].Props = 1;
        p.SchemaFase1[b].Lengths[2] = L / 2;
        p.SchemaFase1[b].Springs[1] = 1e5;

        p.MascheraTrefoliPref[b].NLivelliMaschera = 3;
        p.NGruppiTrefoli[b] = 3;
        for (int g = 1; g <= 3; ++g) {
            p.MascheraTrefoliPref[b].YLivello[g] = 5 * g;
            p.GruppoTrefoli[b][g].Area = 1.39;
            p.GruppoTrefoli[b][g].InitialStress = 14000;
            auto& l = p.LivelliTrefoli[b].Gruppi[g][g];
            l.Strands = 6;
            l.Sheathed = 2;
            l.SheathLength = 150;
        }
        p.GuaineSimmetriche[b] = true;
        p.NCaviA[b] = 1;
        auto& c = p.CavoA[b][1];
        c.Strands = 7;
        c.Area = 1.39;
        c.InitialStress = 14000;
        c.JackingEnd = 1;
        c.Path.N = 3;
        c.Path.Points[1] = {0, 0, 45};
        c.Path.Points[2] = {L / 2, 0, 15};
        c.Path.Points[3] = {L, 0, 45};
    }
    const double fine = 10 * (L + gap) - gap;
    p.NAppoggi = 10;
    for (int s = 1; s <= 10; ++s) {
        p.XAppoggio[s] = s == 10 ? fine - 50 : (s - 1) * (L + gap) + 50;
        p.VincoloAppoggio[s] = {s == 1, true, false};
    }
    p.NCaviB = 8;
    for (int k = 1; k <= 8; ++k) {
        p.CavoB[k].Strands = 12;
        p.CavoB[k].Area = 1.39;
        p.CavoB[k].InitialStress = 14000;
        p.TracciatoCavoB[k].N = 2;
        p.TracciatoCavoB[k].Points[1] = {0, -80.0 + 20 * k, 100};
        p.TracciatoCavoB[k].Points[2] = {fine, -80.0 + 20 * k, 100};
    }
    p.EstensioniModello[EstMinX] = 0;
    p.EstensioniModello[EstMaxX] = fine;
    p.EstensioniModello[EstMaxZ] = 110;
    return programma;
}

void BM_GeneraModelliFase(benchmark::State& state) {
    suite::ConfigurazioneDefault();
    suite::ImpostaUnitaCorrenti();
    const auto programma = Programma();
    CalcoloKOLV calcolo;
    int messaggi = 0;
    calcolo.Telaio.Messaggi = [&](const std::string& m) { if (messaggi++ < 3) std::fprintf(stderr, "%s\n", m.c_str()); };
    for (auto _ : state) {
        GeneraModelliFase(*programma, calcolo);
        benchmark::DoNotOptimize(programma->modelli.ModelloFase2.NCondizioni);
    }
    if (!calcolo.ModelliGenerati || messaggi > 0 || programma->modelli.ModelloFase2.NCondizioni != MaxCondizioniTelaio)
        state.SkipWithError("the phase models were not generated in full");
}
BENCHMARK(BM_GeneraModelliFase)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
