// The section check's result drawings into a 1600 x 1000 backing store, as
// their paint handlers draw them: the input view of a check at its limits,
// the results view with its stress solids, the domain plot of 2000
// combinations with every label, one rupture diagram; and one report of the
// progress window. The first three also as the first picture on a new canvas,
// which has shaped none of the texts yet.
#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "bench/ApplicazioneBench.h"
#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/PreferenzeDORVAN.h"
#include "dorvan/engines/DriverDORVAN.h"
#include "dorvan/gui/AttesaCalcolo.h"
#include "dorvan/output/GraficiSLU.h"
#include "dorvan/output/VistaSezione.h"
#include "foundation/GrafA.h"
#include "foundation/gui/QtCanvas.h"

namespace {

using namespace dorvan;

QApplication& Applicazione() { return bench::Applicazione("dorvan_output_bench"); }

constexpr double Pi = std::numbers::pi;

// Two casts of 200 vertices each (rings of radius 60 and 40 side by side),
// 1000 bars of each type with every label item, 30 dimension lines.
DatiVerifica Verifica() {
    DatiVerifica v;
    v.AbilitaSezione2 = true;
    v.AbilitaArmatureB = true;
    v.NVerticiSez1 = v.NVerticiSez2 = MaxVertici;
    for (int i = 1; i <= MaxVertici; ++i) {
        const double t = -2 * Pi * (i - 1) / MaxVertici;
        v.XVerticiSez1[static_cast<std::size_t>(i)] = 60 * std::cos(t);
        v.YVerticiSez1[static_cast<std::size_t>(i)] = 60 * std::sin(t);
        v.XVerticiSez2[static_cast<std::size_t>(i)] = 140 + 40 * std::cos(t);
        v.YVerticiSez2[static_cast<std::size_t>(i)] = 40 * std::sin(t);
    }
    v.NArmatureA = v.NArmatureB = MaxArmature;
    for (int i = 1; i <= MaxArmature; ++i) {
        const double t = 2 * Pi * (i - 1) / MaxArmature, r = 20 + 30 * (i % 7) / 7.0;
        v.ArmatureA[i] = {r * std::cos(t), r * std::sin(t), Pi * 0.8 * 0.8, 16, 1};
        v.ArmatureB[i] = {140 + 0.6 * r * std::cos(t), 0.6 * r * std::sin(t), 3.5, 0, 0};
        v.EtichetteArmatureA[i].Flag = {true, true, true, true, true};
        v.EtichetteArmatureB[i].Flag = {true, true, true, true, true};
    }
    v.NQuotature = MaxQuotature;
    for (int q = 1; q <= MaxQuotature; ++q) v.Quotature[static_cast<std::size_t>(q)] = {q, 1, q + 100, 1, q % 3, 10.0 + q};
    v.OpzioniVista.Vista3D = true;
    v.OpzioniVista.NumeriVerticiOutput = true;
    v.OpzioniVista.NumeriArmatureOutput = true;
    return v;
}

struct Tela {
    QImage immagine{1600, 1000, QImage::Format_RGB32};
    std::unique_ptr<suite::QtCanvas> canvas;
    suite::GrafA g;
    // A repaint draws on the view's canvas, which keeps the texts it shaped;
    // the first picture after a change of view or size draws on a new one.
    bool primoDisegno = false;
    explicit Tela(bool primo = false) : primoDisegno(primo) {
        g.CodiceDispositivo = 1;
        g.ScalaX = 5;
        g.ScalaY = -5;
        g.ImpostaTrasformazione(70, 0, 800, 500);
    }
    void Inizio() {
        immagine.fill(Qt::white);
        if (canvas && !primoDisegno) return;
        canvas = std::make_unique<suite::QtCanvas>(immagine, 96, 96);
        g.ImpostaCanvas(*canvas);
    }
    void Fine() {
        canvas->end();
        benchmark::DoNotOptimize(immagine.constBits());
    }
};

AmbienteVista Ambiente() {
    AmbienteVista a;
    a.Scala = {0, 44, 22, 0.7, 4, 0, 0};
    a.LarghezzaArea = 1600;
    a.AltezzaArea = 1000;
    return a;
}

void VistaInputDi(benchmark::State& state, bool primo) {
    Applicazione();
    const DatiVerifica v = Verifica();
    PreferenzeDORVAN p;
    PreferenzeDefault(p);
    p.DisegnoGriglia = true;
    Tela t(primo);
    const AmbienteVista a = Ambiente();
    DisegnoSezione stato;
    for (auto _ : state) {
        t.Inizio();
        DisegnaVistaSezione(t.g, v, p, a, false, stato);
        t.Fine();
    }
}
void VistaInput(benchmark::State& state) { VistaInputDi(state, false); }
void VistaInputPrimoDisegno(benchmark::State& state) { VistaInputDi(state, true); }
BENCHMARK(VistaInput)->Unit(benchmark::kMillisecond);
BENCHMARK(VistaInputPrimoDisegno)->Unit(benchmark::kMillisecond);

void VistaRisultatiDi(benchmark::State& state, bool primo) {
    Applicazione();
    DatiVerifica v = Verifica();
    v.NCombRare = 1;
    v.OpzioniVista.CombinazioneSLEScelta = 1;
    PreferenzeDORVAN p;
    PreferenzeDefault(p);
    // Combination 1: a plane stress through both casts, cut at y = 0.
    RisultatiDORVAN r;
    DimensionaRisultatiSLE(r.TensioniSLE, v, 0, 1);
    auto& s = r.TensioniSLE;
    for (int i = 1; i <= MaxVertici; ++i) {
        s.TensioniVertici1[1][static_cast<std::size_t>(i)] = std::min(0.0, -10 * v.YVerticiSez1[static_cast<std::size_t>(i)] / 60);
        s.TensioniVertici2[1][static_cast<std::size_t>(i)] = std::min(0.0, -10 * v.YVerticiSez2[static_cast<std::size_t>(i)] / 60);
    }
    s.NPuntiAsse[1] = 2;
    s.PuntiAsse[1][1] = 1;
    s.PuntiAsse[1][2] = 2;
    s.PoligonoX[1][1] = -60;
    s.PoligonoX[1][2] = 180;
    s.TensMaxCls1[1] = s.TensMaxCls2[1] = 0;
    s.TensMinCls1[1] = s.TensMinCls2[1] = -10;
    s.VertMinCls1[1] = s.VertMinCls2[1] = 151;
    s.VertMaxCls1[1] = s.VertMaxCls2[1] = 51;
    s.MaxTensioneCls = 10;
    for (int i = 1; i <= MaxArmature; ++i) s.TensioniArmA[1][static_cast<std::size_t>(i)] = 150 * v.ArmatureA[i].Y;
    s.BarraMaxArmA[1] = s.BarraMinArmA[1] = 1;
    Tela t(primo);
    AmbienteVista a = Ambiente();
    a.Risultati = &r;
    DisegnoSezione stato;
    for (auto _ : state) {
        t.Inizio();
        DisegnaVistaSezione(t.g, v, p, a, true, stato);
        t.Fine();
    }
}
void VistaRisultati(benchmark::State& state) { VistaRisultatiDi(state, false); }
void VistaRisultatiPrimoDisegno(benchmark::State& state) { VistaRisultatiDi(state, true); }
BENCHMARK(VistaRisultati)->Unit(benchmark::kMillisecond);
BENCHMARK(VistaRisultatiPrimoDisegno)->Unit(benchmark::kMillisecond);

void DominioTutteEtichetteDi(benchmark::State& state, bool primo) {
    Applicazione();
    DatiVerifica v;
    v.NCombSLU = MaxCombSLU;
    v.OpzioniVista.EtichetteTutteSLU = true;
    v.OpzioniVista.GraficoOutput = 1;
    RisultatiDORVAN r;
    auto& l = r.LIMD;
    const std::size_t voci = static_cast<std::size_t>(MaxCombSLU) * 6;
    l.NPuntiTracciati.assign(voci, 0);
    l.DatiTracciati.assign(voci, {});
    l.PuntiTracciati.assign(voci, {});
    // One plane of 200 points shared by every combination.
    for (int i = 0; i <= 200; ++i) {
        PuntoTracciato q;
        const double a = 2 * Pi * i / 200;
        q.U = 5e6 * std::cos(a);
        q.V = 3e6 * std::sin(a);
        q.Codice = static_cast<std::int64_t>(i % 50 < 25 ? 1 : 2) << 32;
        l.PuntiTracciati[0].push_back(q);
    }
    l.NPuntiTracciati[0] = 200;
    for (int k = 1; k <= MaxCombSLU; ++k) {
        const std::size_t e = static_cast<std::size_t>(k - 1) * 6;
        if (k > 1) l.NPuntiTracciati[e] = -1;
        v.CombSLU[k].Nome = "Comb. " + std::to_string(k);
        l.DatiTracciati[e] = {-1e6, 1e6 * std::cos(0.1 * k), 1e6 * std::sin(0.1 * k), 2e6 * std::cos(0.1 * k),
                              1e6 * std::sin(0.1 * k), 0, 1.5, 0};
    }
    r.DoziZOV.CoeffSicurezza.assign(MaxCombSLU + 1, 1.5);
    PreferenzeDORVAN p;
    PreferenzeDefault(p);
    Tela t(primo);
    StatoGraficoSLU stato;
    DisegnoSezione disegno;
    for (auto _ : state) {
        t.Inizio();
        DisegnaSezioneDominio(t.g, v, p, r, 1600, 1000, stato, disegno);
        t.Fine();
    }
}
void DominioTutteEtichette(benchmark::State& state) { DominioTutteEtichetteDi(state, false); }
void DominioTutteEtichettePrimoDisegno(benchmark::State& state) { DominioTutteEtichetteDi(state, true); }
BENCHMARK(DominioTutteEtichette)->Unit(benchmark::kMillisecond);
BENCHMARK(DominioTutteEtichettePrimoDisegno)->Unit(benchmark::kMillisecond);

void DiagrammaRottura(benchmark::State& state) {
    Applicazione();
    DatiVerifica v = Verifica();
    v.AbilitaArmatureB = false;
    v.OpzioniVista.NumeriArmatureOutput = false;
    v.NArmatureA = 20;
    v.NCombSLU = 1;
    v.OpzioniVista.CombinazioneSLUScelta = 1;
    v.OpzioniVista.SceltaRadioOutput = 1;
    v.MaterialeArmatureA.EpsMax = 0.01;
    RisultatiDORVAN r;
    auto& z = r.DoziZOV;
    z.CoeffSicurezza = {0, 1.2};
    for (auto* a : {&z.AsseNeutro1, &z.MLimite1, &z.EpsBordo1, &z.YBordo1, &z.EpsArmatura1, &z.YArmatura1}) a->assign(2, 0.0);
    z.AsseNeutro1[1] = 20;
    z.EpsBordo1[1] = -0.0035;
    z.YBordo1[1] = 60;
    z.EpsArmatura1[1] = 0.006;
    z.YArmatura1[1] = -45;
    PreferenzeDORVAN p;
    PreferenzeDefault(p);
    Tela t;
    StatoGraficoSLU stato;
    for (auto _ : state) {
        t.Inizio();
        DisegnaDiagrammiRottura(t.g, v, p, r, 1600, 1000, stato);
        t.Fine();
    }
}
BENCHMARK(DiagrammaRottura)->Unit(benchmark::kMillisecond);

void AggiornaAttesaUnaVolta(benchmark::State& state) {
    Applicazione();
    TfrmAttesaCalcolo finestra;
    finestra.show();
    double p = 0;
    for (auto _ : state) {
        p = p >= 100 ? 1 : p + 1;
        benchmark::DoNotOptimize(finestra.AggiornaAttesa(p));
    }
    finestra.hide();
}
BENCHMARK(AggiornaAttesaUnaVolta)->Unit(benchmark::kMicrosecond);

}  // namespace
