// The slab's table dialogs at their limits: the columns dialog with 1200 rows
// and the finite-element nodes dialog with 10000 rows opened, checked and stored; the distributed-loads grid repainted with 50
// footprints drawn over 10 zones of 100 vertices each.
#include <QApplication>
#include <QPixmap>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/ApplicazioneBench.h"
#include "foundation/Initiera.h"
#include "wolb/core/ProgettoPiastra.h"
#include "wolb/gui/CarichiPiastra.h"
#include "wolb/gui/GeometriaPiastra.h"
#include "wolb/gui/ModelloVOMADialoghi.h"

namespace {

// Drives three dialogs over projects filled to their capacity constants. Every benchmark first
// obtains the application object, which Qt requires before a widget is built, then takes a cleared
// project from Progetto, fills it and constructs the dialog on it. Two of them time show plus a
// click on Button1, working on the project in place; the third times painting the grid into a
// pixmap.
QApplication& Applicazione() { return bench::Applicazione("wolb_dialoghi_bench"); }

// The callers count on a cleared project: they set just the counts and fields their dialog needs
// and leave the rest as AzzeraDatiPiastra left it.
std::unique_ptr<wolb::ProgrammaWOLB> Progetto() {
    suite::ConfigurazioneDefault();
    auto programma = std::make_unique<wolb::ProgrammaWOLB>();
    wolb::ImpostaElenchiNomi(*programma);
    wolb::AzzeraDatiPiastra(*programma);
    return programma;
}

void PilastriApriEMemorizza(benchmark::State& state) {
    Applicazione();
    auto programma = Progetto();
    wolb::ProgettoPiastra& p = programma->progetto;
    p.NumPilastri = wolb::MaxPilastri;
    // Rows are 1-based and all differ: row 1 holds (0.37, 1), row 1200 about (444, 0.0008).
    for (int i = 1; i <= wolb::MaxPilastri; ++i) {
        p.ElencoPilastri[i].X = 0.37 * i;
        p.ElencoPilastri[i].Y = 1.0 / i;
        p.ElencoPilastri[i].LatoX = 30;
        p.ElencoPilastri[i].Descrizione = "P" + std::to_string(i);
    }
    wolb::TfrmPilastri d(*programma);
    // The dialog is built once outside the timing; each pass after the first opens on the data the
    // previous one left in the project.
    for (auto _ : state) {
        d.show();
        d.Button1->click();
        benchmark::DoNotOptimize(p.NumPilastri);
    }
}
BENCHMARK(PilastriApriEMemorizza)->Unit(benchmark::kMillisecond);

/// The nodes dialog at its limit: 10000 rows opened, checked and stored.
void NodiApriEMemorizza(benchmark::State& state) {
    Applicazione();
    auto programma = Progetto();
    wolb::ProgettoPiastra& p = programma->progetto;
    // The node arrays must be sized before the loop writes entries 1 to MaxNodi; no elements are
    // asked for.
    wolb::DimensionaModello(p, wolb::MaxNodi, 0, p.NumeriCarichiVOMA);
    p.NumNodi = wolb::MaxNodi;
    for (int i = 1; i <= wolb::MaxNodi; ++i) {
        p.NodoX[static_cast<std::size_t>(i)] = 0.37 * i;
        p.NodoY[static_cast<std::size_t>(i)] = 1.0 / i;
        // Sets one of the three codes per node in rotation: node 1 sets index 1, node 2 index 2,
        // node 3 index 0.
        p.VincoliNodi[static_cast<std::size_t>(i)].Codici[i % 3] = 1;
    }
    wolb::ServiziDialoghiVOMA servizi;
    wolb::TfrmNodiHESK d(*programma, servizi);
    for (auto _ : state) {
        d.show();
        d.Button1->click();
        benchmark::DoNotOptimize(p.NumNodi);
    }
}
BENCHMARK(NodiApriEMemorizza)->Unit(benchmark::kMillisecond);

void ImpronteRidisegna(benchmark::State& state) {
    Applicazione();
    auto programma = Progetto();
    wolb::ProgettoPiastra& p = programma->progetto;
    p.NumZone = wolb::MaxZone;
    for (int z = 1; z <= wolb::MaxZone; ++z) {
        p.Zone[z].NumVertici = wolb::MaxVerticiZona;
        for (int k = 1; k <= wolb::MaxVerticiZona; ++k) {
            // The vertices run round an ellipse with half-axes 4 and 3, and the first is not
            // repeated at the end. Centres are 10 apart, so zone 1 spans x from 6 to 14 and zone 2
            // from 16 to 24, without overlap.
            const double a = 2 * M_PI * k / wolb::MaxVerticiZona;
            p.Zone[z].Vertici[k] = {10.0 * z + 4 * std::cos(a), 3 * std::sin(a)};
        }
    }
    p.CarichiDistribuiti.Num = wolb::MaxCarichiDistribuiti;
    for (int i = 1; i <= wolb::MaxCarichiDistribuiti; ++i) {
        wolb::CaricoDistribuito& c = p.CarichiDistribuiti.Voci[i];
        c.NumVertici = 4;
        // Load i is a unit square starting at x = i: load 5 covers x from 5 to 6, sharing an edge
        // with load 6.
        c.Vertici[1] = {double(i), 0};
        c.Vertici[2] = {i + 1.0, 0};
        c.Vertici[3] = {i + 1.0, 1};
        c.Vertici[4] = {double(i), 1};
    }
    wolb::TfrmWOLBDG d(*programma);
    d.show();
    // Every row on screen at once, so that the repaint draws all 50 thumbnails.
    d.StringGrid1->resize(d.StringGrid1->width(), 60 * 23);
    for (auto _ : state) {
        // grab paints the widget into the pixmap before it returns, so the drawing cost falls
        // inside the iteration without the event loop running.
        QPixmap immagine = d.StringGrid1->grab();
        benchmark::DoNotOptimize(immagine);
    }
}
BENCHMARK(ImpronteRidisegna)->Unit(benchmark::kMillisecond);

}  // namespace
