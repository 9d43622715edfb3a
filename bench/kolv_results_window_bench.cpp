// The results window's diagrams: one repaint of a typical diagram into the
// backing store (3 precast beams, 300 sections, values enveloped over 50
// combinations; target under 20 ms) and the extents of all nine kinds (target
// under 5 ms).
#include "foundation/Initiera.h"
#include "foundation/gui/QtCanvas.h"
#include "kolv/results/DiagrammiKOLV.h"
#include "tests/foundation/FakeGraphDevices.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace kolv;

// The arguments are static because Qt keeps references to argc and argv for as long as the
// application object lives. The platform is chosen before the constructor runs, since Qt reads it
// there; a value already in the environment is kept.
QGuiApplication& Applicazione() {
    static int argc = 1;
    static char nome[] = "kolv_results_window_bench";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// Input for both benchmarks, filled by hand with no analysis run. ris and stato hold the addresses
// of sibling members, so the object must stay where it was built: a moved one would still point
// into the old.
struct Dati {
    std::unique_ptr<ProgrammaKOLV> programma = std::make_unique<ProgrammaKOLV>();
    RisultatiVerifiche verifiche;
    CatalogoDiagrammi catalogo;
    RisultatiDiagrammi ris;
    StatoDisegnoDiagramma stato;
    BoxEtichetteDiagramma box;

    Dati() {
        ProgettoKOLV& p = programma->progetto;
        p.NPref = 3;
        p.NAppoggi = 4;
        // Four entries for three beams, because beams count from 1.
        verifiche.NPuntiFase1.assign(4, 100);
        verifiche.XPuntiFase1.assign(4, {});
        for (int b = 1; b <= 3; ++b) {
            p.XInizioPref[static_cast<std::size_t>(b)] = 3000.0 * (b - 1);
            p.LunghezzaPref[static_cast<std::size_t>(b)] = 3000;
            p.XAppoggio[static_cast<std::size_t>(b)] = 3000.0 * (b - 1);
            auto& x = verifiche.XPuntiFase1[static_cast<std::size_t>(b)];
            x.assign(101, 0);
            // Sections 30 apart: beam 2 runs from 3000 (j = 1) to 5970 (j = 100), one step short
            // of its end at 6000.
            for (int j = 1; j <= 100; ++j) x[static_cast<std::size_t>(j)] = 3000.0 * (b - 1) + 30.0 * (j - 1);
        }
        p.XAppoggio[4] = 9000;
        verifiche.NPuntiFase2 = 300;
        verifiche.XPuntiFase2.assign(301, 0);
        // The same abscissae as the three beam lists put end to end: j = 101 gives 3000, the first
        // section of beam 2, and j = 300 gives 8970.
        for (int j = 1; j <= 300; ++j) verifiche.XPuntiFase2[static_cast<std::size_t>(j)] = 30.0 * (j - 1);
        for (auto& d : p.OpzioniVistaOutput.Diagrammi) {
            d.ElementiDiagramma.fill(true);
            d.ScalaOrdinateDiagramma = 10;
            d.MenuSelezioneDiagramma = {true, true};
        }
        ris.Verifiche = &verifiche;
        ris.Diagrammi = &catalogo;
        ris.NCampateCalcolo = 3;
        for (int k = 0; k < NumeroTipiDiagramma; ++k) {
            ris.ScalaDiagrammi[static_cast<std::size_t>(k)] = {-2000, 5000};
            // Instant 1 is left out; 4 and 6 are the two that the repaint benchmark draws.
            for (int t : {0, 2, 3, 4, 5, 6}) catalogo.TempiDiagramma[static_cast<std::size_t>(k)].Aggiungi(t, "t=" + std::to_string(t));
            for (int e = 0; e < 2; ++e) {
                auto& a = ris.AscisseMaxMin[static_cast<std::size_t>(e)][static_cast<std::size_t>(k)];
                a.assign(4, Lista2<double>(6, Lista<double>(1, 1500)));
            }
        }
        // The envelope over 50 combinations at a section, as the engine looks it up.
        ris.ValoreDiagramma = [](int, int, int, int, double x, double& mx, double& mn) {
            // Starting bounds beyond any value computed here, so the first combination replaces
            // both.
            mx = -1e30, mn = 1e30;
            for (int c = 1; c <= 50; ++c) {
                // Each combination shifts the sine a little and enlarges it. At x = 1500 the
                // largest v comes at c = 10, so mx is about 4020 and mn about -1608.
                const double v = 4000 * std::sin(x / 3000 * 3.14159 + c * 0.01) * (1 + 0.001 * c);
                mx = std::max(mx, v), mn = std::min(mn, -0.4 * v);
            }
        };
        ris.TensioniSezione = [](int, int, int, int, double x, bool, double& s, double& i) {
            s = 6000 + x / 100, i = -6000;
        };
        stato.Box = &box;
    }
};

// Only the loop is timed; the data, the image and the graph are set up once before it.
void RidisegnoDiagramma(benchmark::State& state) {
    Applicazione();
    Dati d;
    QImage immagine(1000, 700, QImage::Format_RGB32);
    suite::QtCanvas canvas(immagine, 96, 96);
    suite::GrafA g;
    suite::test::FakeGraphDevices dispositivi;
    suite::GrafB grafico(g, dispositivi);
    g.ImpostaCanvas(canvas);
    g.AbilitaDisegno(1);
    g.CodiceDispositivo = 10;
    // The 9000 long row takes 900 of the 1000 pixels, with its middle, 4500, at column 500. The y
    // scale is negative because image rows count downwards.
    g.ScalaX = 0.1;
    g.ScalaY = -0.1;
    g.ImpostaTrasformazione(4500, 0, 500, 350);
    grafico.AreaDispositivo = {999, 699};
    const int t = static_cast<int>(state.range(0));
    for (auto _ : state) {
        immagine.fill(Qt::white);
        // Built afresh in each pass, so its cost is part of the measured repaint.
        ContestoDiagramma c{*d.programma, d.ris, d.stato, {}, {}, false};
        DisegnaDiagramma(grafico, c, 0, t, 0);
        canvas.end();
        benchmark::DoNotOptimize(immagine.constBits());
    }
}
// A first-phase instant (three beams) and a second-phase one.
BENCHMARK(RidisegnoDiagramma)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);

// No application object is needed: text widths come from misura, which gives 7 per byte ("t=4" is
// 21 wide), not from a font. One pass covers all the kinds.
void EstensioniNoveTipi(benchmark::State& state) {
    Dati d;
    const auto misura = [](const std::string& t) { return 7.0 * static_cast<double>(t.size()); };
    for (auto _ : state) {
        for (int k = 0; k < NumeroTipiDiagramma; ++k) {
            const EstensioneDiagrammaRis e = EstensioneDiagramma(*d.programma, d.ris, k, 1000, misura);
            benchmark::DoNotOptimize(e);
        }
    }
}
BENCHMARK(EstensioniNoveTipi)->Unit(benchmark::kMicrosecond);

}  // namespace
