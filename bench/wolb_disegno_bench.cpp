// The slab drawings: the depth order of a view change, and a repaint of the
// slab input drawing into a view's backing store.
#include "foundation/gui/QtCanvas.h"
#include "wolb/drawing/DisegnoPiastra.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Times two steps of the slab drawing on separate data. ImpostaVista sets a view on a mesh made by
// Maglia and paints nothing, so it needs neither canvas nor application object. DisegnaPiastra
// builds a project of zones, columns and loads, sets its view once, and then repeats the drawing
// into an image. Both use view slot 0 in axonometry.
QGuiApplication& Applicazione() {
    static int argc = 1;
    static char nome[] = "wolb_disegno_bench";
    static char* argv[] = {nome, nullptr};
    // Must come before the application is constructed, since Qt picks its platform plugin then; a
    // value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

/// A mesh of nx x ny 8-node quadrilaterals on a (2nx+1) x (2ny+1) grid of nodes
/// (the cells' middle nodes are listed but belong to no element).
void Maglia(wolb::ProgettoPiastra& p, int nx, int ny) {
    const int colonne = 2 * nx + 1;
    // Numbers the grid row by row from 1: with 41 columns, (0, 0) is 1, (40, 0) is 41, (0, 1) is
    // 42 and (40, 40) is 1681.
    const auto indice = [&](int i, int j) { return j * colonne + i + 1; };
    p.NumNodi = colonne * (2 * ny + 1);
    p.NodoX.assign(p.NumNodi + 1, 0);
    p.NodoY.assign(p.NumNodi + 1, 0);
    for (int j = 0; j <= 2 * ny; ++j)
        for (int i = 0; i < colonne; ++i) {
            // Shifts each row sideways and each column up or down by at most 3 on a step of 50, so
            // grid lines are uneven but neighbouring nodes never swap places.
            p.NodoX[indice(i, j)] = 50.0 * i + 3 * std::sin(j);
            p.NodoY[indice(i, j)] = 50.0 * j + 3 * std::cos(i);
        }
    p.NumElementi = nx * ny;
    p.ElemNumNodi.assign(p.NumElementi + 1, 8);
    p.ElemNodi.assign(p.NumElementi + 1, {});
    int e = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int a = 2 * i, b = 2 * j;
            // Entry 0 is unused; the nodes then go round the cell, corners alternating with
            // mid-sides. On the 20 x 20 mesh, element 1 gets 1, 2, 3, 44, 85, 84, 83, 42.
            p.ElemNodi[++e] = {0, indice(a, b), indice(a + 1, b), indice(a + 2, b), indice(a + 2, b + 1),
                               indice(a + 2, b + 2), indice(a + 1, b + 2), indice(a, b + 2), indice(a, b + 1)};
        }
}

void ImpostaVista(benchmark::State& state) {
    wolb::ProgrammaWOLB programma;
    suite::GrafA g;
    wolb::VisteWOLB viste(programma, g);
    const int lato = static_cast<int>(state.range(0));
    Maglia(programma.progetto, lato, lato);
    programma.progetto.RotazioneXVista[0] = wolb::AssonometriaX;
    programma.progetto.RotazioneZVista[0] = wolb::AssonometriaZ;
    for (auto _ : state) {
        // The same slot is set on every pass, so the stored current view goes back to -1 first and
        // each pass starts from the same state.
        programma.disegno.VistaImpostata = -1;
        viste.ImpostaVista(0);
        benchmark::DoNotOptimize(viste.OrdineNodi.data());
    }
    state.counters["nodi"] = programma.progetto.NumNodi;
    state.counters["elementi"] = programma.progetto.NumElementi;
}
// 20 x 20: 1681 nodes, 400 elements; 49 x 49: 9801 nodes, 2401 elements.
BENCHMARK(ImpostaVista)->Arg(20)->Arg(49)->Unit(benchmark::kMillisecond);

void DisegnaPiastra(benchmark::State& state) {
    Applicazione();
    wolb::ProgrammaWOLB programma;
    auto& p = programma.progetto;
    p.OpzioniVistaInput = {false, true, true, true, true, true, true};
    p.ParametriCreazione.InputDaPiastra = true;
    p.RotazioneXVista[0] = wolb::AssonometriaX;
    p.RotazioneZVista[0] = wolb::AssonometriaZ;
    p.NumCondizioni = 4;
    for (int c = 1; c <= 4; ++c) p.NomiCondizioni[c] = "Condizione " + std::to_string(c);
    for (auto& v : p.CondizioniVisibili) v.fill(true);
    p.NumZone = 10;
    for (int i = 1; i <= 10; ++i) {
        auto& z = p.Zone[i];
        // Five zones per row, two rows: zone 7 starts at (1000, 1000). Together they cover 5000 x
        // 2000, the size later passed to ImpostaTolleranze.
        const double x = 1000.0 * ((i - 1) % 5), y = 1000.0 * ((i - 1) / 5);
        z.NumVertici = 4;
        z.Vertici[1] = {x, y};
        z.Vertici[2] = {x, y + 1000};
        z.Vertici[3] = {x + 1000, y + 1000};
        z.Vertici[4] = {x + 1000, y};
        z.Spessore = 25;
        z.Descrizione = "Zona " + std::to_string(i);
    }
    p.NumPilastri = 200;
    // Twenty columns per row, ten rows: column 21 is at (0, 200), column 200 at (4750, 1800), all
    // on the slab.
    for (int i = 1; i <= 200; ++i)
        p.ElencoPilastri[i] = {250.0 * ((i - 1) % 20), 200.0 * ((i - 1) / 20), 30, 30, 0, 0, 3e5, 300, 0, ""};
    for (int i = 1; i <= 100; ++i) {
        // The last field cycles through the four conditions: i = 1 gives 2, i = 3 gives 4, i = 4
        // gives 1. The loads run along a diagonal up to (4700, 1900).
        p.CarichiConcentrati.Voci[i] = {"Carico", 47.0 * i, 19.0 * i, {-10.0 * i, 5, 0}, 1 + i % 4};
    }
    p.CarichiConcentrati.Num = 100;
    QImage immagine(1200, 900, QImage::Format_RGB32);
    suite::QtCanvas canvas(immagine, 96, 96);
    suite::GrafA g;
    g.ImpostaCanvas(canvas);
    g.AbilitaDisegno(1);
    g.CodiceDispositivo = 1;
    g.ScalaX = 0.2;
    g.ScalaY = -0.2;
    // Places the slab's centre at the centre of the image; at 0.2 its plan measures 1000 x 400
    // pixels.
    g.ImpostaTrasformazione(2500, 1000, 600, 450);
    wolb::VisteWOLB viste(programma, g);
    wolb::SimboliWOLB simboli(viste);
    simboli.LarghezzaDisegno = 1200;
    simboli.AltezzaDisegno = 900;
    wolb::DisegnoPiastra disegno(simboli);
    viste.ImpostaTolleranze(5000, 2000);
    // Set once before the loop, so the cost of preparing the view stays out of the drawing time.
    viste.ImpostaVista(0);
    for (auto _ : state) {
        immagine.fill(Qt::white);
        disegno.DisegnaPiastra(0);
        // Closing the canvas is timed with the drawing and comes before the image's bits are read.
        canvas.end();
        benchmark::DoNotOptimize(immagine.constBits());
    }
}
BENCHMARK(DisegnaPiastra)->Unit(benchmark::kMillisecond);

}  // namespace
