// Redrawing a view of 10,000 filled polygons into its backing store, the way
// a paint handler does: world points through MondoAPixel, one Poligono each.
#include "foundation/GrafA.h"
#include "foundation/gui/QtCanvas.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

QGuiApplication& Applicazione() {
    static int argc = 1;
    static char nome[] = "graphics_bench";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

struct Modello {
    // 10,000 quadrilaterals of a mesh 100 x 100 units, slightly skewed.
    std::vector<std::array<double, 8>> elementi;
    Modello() {
        for (int i = 0; i < 100; ++i)
            for (int j = 0; j < 100; ++j) {
                const double x = i, y = j, d = 0.1 * std::sin(i * 0.3 + j * 0.7);
                elementi.push_back({x + d, y, x + 0.9, y + d, x + 0.9 - d, y + 0.9, x, y + 0.9 - d});
            }
    }
};

void RidisegnaPoligoni(benchmark::State& state) {
    Applicazione();
    const Modello modello;
    QImage immagine(1200, 900, QImage::Format_RGB32);
    suite::QtCanvas canvas(immagine, 96, 96);
    suite::GrafA g;
    g.ImpostaCanvas(canvas);
    g.CodiceDispositivo = 4;
    g.ScalaX = 8;
    g.ScalaY = -8;
    g.ImpostaTrasformazione(50, 50, 600, 450);
    double x[4], y[4];
    for (auto _ : state) {
        immagine.fill(Qt::white);
        g.ColorePenna(suite::RGB(0, 0, 0));
        for (std::size_t k = 0; k < modello.elementi.size(); ++k) {
            const auto& e = modello.elementi[k];
            g.ColorePennello(k % 2 ? suite::RGB(200, 200, 255) : suite::RGB(255, 220, 180));
            for (int v = 0; v < 4; ++v) {
                const suite::PointD p = g.MondoAPixel(e[2 * v], e[2 * v + 1]);
                x[v] = p.x;
                y[v] = p.y;
            }
            g.Poligono(x, y);
        }
        canvas.end();
        benchmark::DoNotOptimize(immagine.constBits());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(modello.elementi.size()));
}
BENCHMARK(RidisegnaPoligoni)->Unit(benchmark::kMillisecond);

}  // namespace
