// What one mouse move costs in the section-check program's input drawing:
// erasing and redrawing a 40 x 25 bar-mesh preview in exclusive-or on a
// 1600 x 1000 backing store (target under 5 ms), and the pick under the
// mouse over 2 x 200 vertices and 2 x 1000 bars (target under 50 us).
#include "dorvan/output/FigureElastiche.h"
#include "dorvan/output/SelezioneDORVAN.h"
#include "foundation/GrafA.h"
#include "foundation/gui/QtCanvas.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

QGuiApplication& Applicazione() {
    static int argc = 1;
    static char nome[] = "dorvan_mouse_bench";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

void MossaMaglia(benchmark::State& state) {
    Applicazione();
    QImage immagine(1600, 1000, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    suite::QtCanvas canvas(immagine, 96, 96);
    suite::GrafA g;
    g.ImpostaCanvas(canvas);
    // 1 px per mm: a mesh of 40 x 25 bars at 3.5 cm spacing fills the store.
    g.ScalaX = 10;
    g.ScalaY = -10;
    g.ImpostaTrasformazione(0, 0, 50, 950);
    dorvan::PuntoEdit prima{0, 0};
    int passo = 0;
    for (auto _ : state) {
        const dorvan::PuntoEdit ora{std::fmod(passo * 0.7, 10.0), std::fmod(passo * 0.3, 5.0)};
        dorvan::DisegnaBarreAnteprima(g, dorvan::PuntiMaglia(40, 25, true, 0.1, 3.5, 3.5, prima), 16, 1);
        dorvan::DisegnaBarreAnteprima(g, dorvan::PuntiMaglia(40, 25, true, 0.1, 3.5, 3.5, ora), 16, 1);
        prima = ora;
        ++passo;
    }
    benchmark::DoNotOptimize(immagine.constBits());
}
BENCHMARK(MossaMaglia)->Unit(benchmark::kMillisecond);

void CercaSotto(benchmark::State& state) {
    dorvan::DatiVerifica v;
    v.AbilitaSezione2 = true;
    v.AbilitaArmatureB = true;
    v.NVerticiSez1 = v.NVerticiSez2 = 200;
    for (int i = 1; i <= 200; ++i) {
        const double a = 2 * M_PI * i / 200;
        v.XVerticiSez1[static_cast<std::size_t>(i)] = 100 * std::cos(a);
        v.YVerticiSez1[static_cast<std::size_t>(i)] = 100 * std::sin(a);
        v.XVerticiSez2[static_cast<std::size_t>(i)] = 120 * std::cos(a);
        v.YVerticiSez2[static_cast<std::size_t>(i)] = 120 * std::sin(a);
    }
    v.NArmatureA = v.NArmatureB = 1000;
    for (int i = 1; i <= 1000; ++i) {
        v.ArmatureA[i].X = (i % 40) * 4 - 80;
        v.ArmatureA[i].Y = (i / 40) * 4 - 50;
        v.ArmatureB[i].X = (i % 40) * 4 - 78;
        v.ArmatureB[i].Y = (i / 40) * 4 - 48;
    }
    const dorvan::BufferEdit b;
    int tipo = 0, indice = 0, passo = 0;
    for (auto _ : state) {
        dorvan::CercaElemento(v, b, 14, 10, std::fmod(passo * 1.3, 200.0) - 100, 3, tipo, indice);
        benchmark::DoNotOptimize(indice);
        ++passo;
    }
}
BENCHMARK(CercaSotto)->Unit(benchmark::kMicrosecond);

}  // namespace
