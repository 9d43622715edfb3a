// The section-check engines on a 50-vertex outline with 50 bars.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/engines/Fessurazione.h"
#include "dorvan/engines/IntegrazioneSezione.h"
#include "dorvan/engines/TaglioSLU.h"
#include "dorvan/engines/TensioniDueGetti.h"
#include "dorvan/engines/TensioniSLE.h"
#include "foundation/Initiera.h"

namespace {

using namespace dorvan;

// A clockwise 50-gon of radius 40 and 50 bars on a circle of radius 35.
struct Sezione {
    std::vector<double> u, v, ub, vb, area;
    Sezione() {
        for (int i = 0; i <= 50; ++i) {
            const double t = -2 * std::numbers::pi * i / 50;
            u.push_back(40 * std::cos(t));
            v.push_back(40 * std::sin(t));
        }
        for (int i = 0; i < 50; ++i) {
            const double t = 2 * std::numbers::pi * i / 50;
            ub.push_back(35 * std::cos(t));
            vb.push_back(35 * std::sin(t));
            area.push_back(2.01);
        }
    }
};

// One domain: 720 strain planes, the axis moved across the section.
void IntegrazioneDominio(benchmark::State& state) {
    const Sezione s;
    const TDynDblArr cls{0, 3, 1, 3, 1, -0.0035, -3000, -0.002, 0, 3000000, 750000000, 0, 0, 1.0};
    const TDynDblArr acciaio{0, 4, 1, 2, 2, 1, -0.01, -45000, -0.00218, 0, 20600000, 0, 0, 20600000, 0.00218, 45000, 0.01};
    const TFattoriMateriali f{0, 0.470333, 0.869565, -0.0035, 1.0, -0.01, 0.01};
    TPianoDeformazione piano{};
    TRecordIntegrazione rc{}, ra{};
    for (auto _ : state) {
        for (int k = 0; k < 720; ++k) {
            const double y0 = -30 + 60.0 * k / 720;
            piano[1] = -40 - y0;
            piano[2] = 40 - y0;
            piano[3] = 0.01;
            piano[4] = -0.0035;
            IntegraSezione(51, s.u.data(), s.v.data(), 50, s.ub.data(), s.vb.data(), s.area.data(), cls, acciaio, f,
                           piano, rc, ra);
        }
        benchmark::DoNotOptimize(rc);
        benchmark::DoNotOptimize(ra);
    }
}
BENCHMARK(IntegrazioneDominio)->Unit(benchmark::kMillisecond);

// 1500 service combinations, most of them cracked, each with its own direction.
void TensioniSLE1500(benchmark::State& state) {
    const Sezione s;
    IngressiSLE in;
    for (int i = 0; i < 50; ++i) {
        in.X.push_back(s.u[static_cast<std::size_t>(i)]);
        in.Y.push_back(s.v[static_cast<std::size_t>(i)]);
        in.Xb.push_back(s.ub[static_cast<std::size_t>(i)]);
        in.Yb.push_back(s.vb[static_cast<std::size_t>(i)]);
        in.Area.push_back(s.area[static_cast<std::size_t>(i)]);
        in.Diametro.push_back(16);
    }
    in.N = 50;
    in.InizioSezione2 = 51;
    in.NBarre = in.NArmatureA = 50;
    in.Azioni = [](int k) {
        const double t = 0.37 * k;
        return AzioniSLE{-20000.0 * (k % 7), 0, 0, 3e6 * std::cos(t), 3e6 * std::sin(t)};
    };
    DatiVerifica v;
    v.NVerticiSez1 = 50;
    v.NArmatureA = 50;
    RisultatiTensioniSLE r;
    for (auto _ : state) {
        CalcolaTensioniSLE(in, v, r, 1, 1500);
        benchmark::DoNotOptimize(r.PianoR0.data());
    }
}
BENCHMARK(TensioniSLE1500)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// 1500 service combinations of the two-cast procedure on the same section.
void TensioniDueGetti1500(benchmark::State& state) {
    const Sezione s;
    DatiVerifica v;
    v.NVerticiSez1 = 50;
    v.NArmatureA = 50;
    IngressiSLE in;
    for (int i = 0; i < 50; ++i) {
        const auto j = static_cast<std::size_t>(i);
        v.XVerticiSez1[j + 1] = s.u[j];
        v.YVerticiSez1[j + 1] = s.v[j];
        v.ArmatureA[i + 1] = {s.ub[j], s.vb[j], s.area[j], 16, 1};
        in.X.push_back(s.u[j]);
        in.Y.push_back(s.v[j]);
    }
    in.N = 50;
    in.InizioSezione2 = 51;
    v.NCombRare = v.NCombFrequenti = v.NCombQuasiPerm = 500;
    in.Azioni = [](int k) { return AzioniSLE{-20000.0 * (k % 7), 0, 0, 3e6 * std::cos(0.37 * k), 0}; };
    RisultatiTensioniSLE r;
    for (auto _ : state) {
        CalcolaTensioniDueGetti(in, v, r);
        benchmark::DoNotOptimize(r.TensioniVertici1.data());
    }
}
BENCHMARK(TensioniDueGetti1500)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The joined inputs of the 50-gon with `nb` bars of 16 mm spread over the circle.
IngressiSLE Unite(int nb) {
    const Sezione s;
    IngressiSLE in;
    for (int i = 0; i < 50; ++i) {
        in.X.push_back(s.u[static_cast<std::size_t>(i)]);
        in.Y.push_back(s.v[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < nb; ++i) {
        const double t = 2 * std::numbers::pi * i / nb;
        in.Xb.push_back(35 * std::cos(t));
        in.Yb.push_back(35 * std::sin(t));
        in.Area.push_back(2.01);
        in.Diametro.push_back(16);
    }
    in.N = 50;
    in.InizioSezione2 = 51;
    in.NBarre = in.NArmatureA = nb;
    return in;
}

// 2000 ultimate combinations of the shear engine.
void TaglioSLU2000(benchmark::State& state) {
    suite::Impostazioni().FattoriUnita = {1, 1, 1, 1, 1, 1};
    const auto in = Unite(50);
    DatiVerifica v;
    v.MaterialeSez1.Resistenza = 3000;
    v.MaterialeArmatureA.Fyk = 45000;
    v.ParametriVerifiche.BracciStaffe = 2;
    v.ParametriVerifiche.DiametroStaffe = 8;
    v.ParametriVerifiche.PassoStaffe = 20;
    v.NCombSLU = 2000;
    for (int k = 1; k <= 2000; ++k) {
        v.CombSLU[k].N = -20000.0 * (k % 7);
        v.CombSLU[k].Mx = 3e6 * std::cos(0.37 * k);
    }
    RisultatiVRd r;
    RisultatiTensioniSLE sle;
    for (auto _ : state) {
        CalcolaTaglioSLU(in, v, r, sle);
        benchmark::DoNotOptimize(r.VRd.data());
    }
}
BENCHMARK(TaglioSLU2000)->Unit(benchmark::kMillisecond);

// 1000 frequent and quasi-permanent combinations of the crack engine, each
// bent about its own direction; reports the bytes the stored pieces take.
void Fessurazione1000(benchmark::State& state) {
    suite::Impostazioni().FattoriUnita = {1, 1, 1, 1, 1, 1};
    const auto in = Unite(20);
    DatiVerifica v;
    v.MaterialeSez1.Ecm = 3144716;
    v.MaterialeSez1.Fctm = 255.81;
    v.NCombFrequenti = v.NCombQuasiPerm = 500;
    RisultatiTensioniSLE sle;
    sle.AreaSezione = 5000;
    sle.PianoR0.assign(1001, 0.0);
    sle.PianoRx = sle.PianoRy = sle.PianoR0;
    for (std::size_t k = 1; k <= 1000; ++k) {
        const double t = 0.37 * static_cast<double>(k);
        sle.PianoR0[k] = 50;
        sle.PianoRx[k] = -10 * std::cos(t);
        sle.PianoRy[k] = -10 * std::sin(t);
    }
    RisultatiFessurazione r;
    for (auto _ : state) {
        CalcolaFessurazione(in, v, sle, r);
        benchmark::DoNotOptimize(r.Wk.data());
    }
    double byte = 0;
    for (std::size_t k = 1; k < r.PezziX.size(); ++k)
        for (std::size_t p = 1; p < r.PezziX[k].size(); ++p)
            byte += static_cast<double>((r.PezziX[k][p].capacity() + r.PezziY[k][p].capacity()) * sizeof(double));
    state.counters["pezzi_MB"] = byte / 1e6;
}
BENCHMARK(Fessurazione1000)->Unit(benchmark::kMillisecond);

}  // namespace
