// The drag of a move in the longitudinal view of the beam program's main
// window: 20 selected second-phase tendons whose highlights, cross and line
// follow the mouse in XOR, without repainting the view.
#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/Silenzio.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "kolv/gui/InputKOLV.h"

namespace {

void TrascinamentoCavi(benchmark::State& state) {
    bench::Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    suite::ConfigurazioneDefault();
    auto programma = std::make_unique<kolv::ProgrammaKOLV>();
    kolv::ServiziKOLV servizi;
    auto finestra = std::make_unique<kolv::TfrmInputKOLV>(*programma, servizi, std::vector<std::string>{"kolv"});
    finestra->show();
    finestra->resize(1200, 800);
    QApplication::processEvents();
    kolv::ProgettoKOLV& p = programma->progetto;
    p.EstensioniModello = {0, 0, 3000, -60, 60, 0, 200};
    p.NCaviB = kolv::MaxCaviB;
    for (int k = 1; k <= p.NCaviB; ++k) {
        kolv::TracciatoCavo& t = p.TracciatoCavoB[static_cast<std::size_t>(k)];
        t.N = 30;
        for (int j = 1; j <= t.N; ++j) {
            const double x = 100.0 * (j - 1);
            t.Points[static_cast<std::size_t>(j)] = {x, 5.0 + k, 20 + 4 * k + 0.00002 * (x - 1500) * (x - 1500)};
        }
        p.CavoB[static_cast<std::size_t>(k)].DuctDiameter = 8;
        p.CavoB[static_cast<std::size_t>(k)].Strands = 7;
    }
    programma->stato.IstanteVisualizzato = 6;
    finestra->StatoViste.Finestra[1] = {1500, 100, 3200, 400};
    finestra->RidisegnaPaintBox(1);
    finestra->PaintBox1->repaint();  // records the tendon outlines
    QApplication::processEvents();
    finestra->ImpostaStrumento(2);
    for (int k = 1; k <= p.NCaviB; ++k) finestra->Strumenti.Selezione.Oggetti.push_back({2, k});
    finestra->ImpostaStrumento(22);
    finestra->Strumenti.PuntoAncora = {1000, 100};
    finestra->ImpostaStrumento(221);
    int passo = 0;
    for (auto _ : state) {
        // Every move reaches another snapped point.
        const QPointF pixel(passo % 2 == 0 ? 300 : 420, passo % 2 == 0 ? 200 : 260);
        ++passo;
        QMouseEvent e(QEvent::MouseMove, pixel, finestra->PaintBox1->mapToGlobal(pixel), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(finestra->PaintBox1, &e);
    }
    state.counters["tendons"] = p.NCaviB;
    state.counters["outline_points"] = static_cast<double>(finestra->ContorniCavi.B.size() > 1 ? finestra->ContorniCavi.B[1].X.size() : 0);
    finestra->hide();
    finestra.reset();
    suite::ImpostaMessaggi(nullptr);
}
BENCHMARK(TrascinamentoCavi)->Unit(benchmark::kMillisecond);

}  // namespace

// The application lives on main's stack: Qt's input devices must go before it.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    QApplication app(argcQt, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
