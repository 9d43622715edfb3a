// Repainting the slab program's result and model drawings into a backing store
// as the results window's paint handler does: a 20 x 100 mesh of 8-node
// elements (2000 elements, 6241 nodes), one load condition, in axonometry.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cmath>

#include "foundation/gui/QtCanvas.h"
#include "wolb/input/DisegniWOLB.h"

namespace {

using namespace wolb;

// Draws synthetic analysis results and the mesh they belong to, without running a solver. Banco
// generates the mesh, derives from it the sizes of the result arrays, fills in a smooth
// deflection, and connects the drawings to an in-memory image. A benchmark then calls Finestra to
// fit the view slot it will draw, and in the loop clears the image and redraws. The application
// object has to exist before a Banco is built.
QGuiApplication& Applicazione() {
    // QGuiApplication keeps references to argc and argv for its whole life, so these are static
    // like the application itself.
    static int argc = 1;
    static char nome[] = "wolb_disegni_bench";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// Member order matters: canvas is built on immagine, and d on programma, grafica, r and estremi,
// so these must be declared, and thus constructed, first.
struct Banco {
    ProgrammaWOLB programma;
    RisultatiVOMA r;
    EstremiRisultati estremi;
    QImage immagine{1200, 900, QImage::Format_RGB32};
    suite::QtCanvas canvas{immagine, 96, 96};
    suite::GrafA grafica;
    DisegniWOLB d{programma, grafica, r, estremi};

    Banco() {
        ProgettoPiastra& p = programma.progetto;
        constexpr int nx = 20, ny = 100;
        constexpr double lato = 50;
        // Nodes on the half-step grid, without the element centres.
        std::vector<std::vector<int>> numero(2 * nx + 1, std::vector<int>(2 * ny + 1, 0));
        // Entry 0 is a filler, so that the entry pushed for a node has the same index as its
        // number, counted from 1.
        p.NodoX.assign(1, 0);
        p.NodoY.assign(1, 0);
        for (int i = 0; i <= 2 * nx; ++i)
            for (int j = 0; j <= 2 * ny; ++j) {
                // Odd-odd positions are the element centres. Skipping them leaves 41 x 201 - 20 x
                // 100 = 6241 nodes and keeps 0 in numero there.
                if (i % 2 == 1 && j % 2 == 1) continue;
                numero[i][j] = ++p.NumNodi;
                p.NodoX.push_back(i * lato / 2);
                p.NodoY.push_back(j * lato / 2);
            }
        p.ElemNumNodi.assign(1, 0);
        p.ElemNodi.assign(1, {});
        p.ElemGruppo.assign(1, 0);
        p.ElemStrutturale.assign(1, 0);
        // Half-step offsets of the eight nodes, going round the element from the corner (2, 2):
        // corners at k = 0, 2, 4, 6, mid-sides between them. The pair (1, 1) never occurs, so no
        // element picks up a 0 from numero.
        const int di[8] = {2, 2, 2, 1, 0, 0, 0, 1}, dj[8] = {2, 1, 0, 0, 0, 1, 2, 2};
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                std::array<int, 9> n{};
                for (int k = 0; k < 8; ++k) n[k + 1] = numero[2 * i + di[k]][2 * j + dj[k]];
                ++p.NumElementi;
                p.ElemNumNodi.push_back(8);
                p.ElemNodi.push_back(n);
                p.ElemGruppo.push_back(1);
                p.ElemStrutturale.push_back(1);
            }
        p.VincoliNodi.assign(p.NumNodi + 1, {});
        p.ElementiStrutturali.Num = 1;
        for (auto& v : p.ElementiStrutturali.Visibili) v.fill(true);
        p.NumCondizioni = 1;
        for (auto& c : p.CondizioniVisibili) c.fill(true);
        for (auto& o : p.OpzioniVistaModello) o.fill(false);
        p.ParametriCreazione.InputDaPiastra = false;
        for (int s = 0; s < NumViste; ++s) {
            p.RotazioneXVista[s] = AssonometriaX;
            p.RotazioneZVista[s] = AssonometriaZ;
        }
        CostruisciLatiModello(programma, d.Viste.Lati);

        r.NumCondizioni = 1;
        r.NumNodi = p.NumNodi;
        r.NumElementi = p.NumElementi;
        r.NPuntiTotale = 0;
        r.NNodiElementiTotale = 8 * p.NumElementi;
        r.NumPunti.assign(p.NumElementi + 1, 0);
        r.NumNodiEl.assign(p.NumElementi + 1, 8);
        r.PrimoPunto.assign(p.NumElementi + 1, 0);
        r.PrimoNodoEl.assign(p.NumElementi + 1, 0);
        // Offset of an element's first nodal value, eight per element: element 1 starts at 0,
        // element 2 at 8, element 2000 at 15992, within the total of 16000.
        for (int e = 1; e <= p.NumElementi; ++e) r.PrimoNodoEl[e] = 8 * (e - 1);
        // Each array gets 2 x 6242 zeros; of these quantities just the displacement receives other
        // values below.
        for (auto* t : {&r.SpostamentoWz, &r.RotazioneRx, &r.RotazioneRy, &r.ReazioneZ, &r.ReazioneMx, &r.ReazioneMy,
                        &r.PressioneSuolo})
            t->assign(2 * (p.NumNodi + 1), 0);
        // Half a sine wave along each side of the 1000 x 5000 mesh: close to 0 on the edges and
        // about -1 at the centre (500, 2500).
        for (int n = 1; n <= p.NumNodi; ++n)
            r.SpostamentoWz[r.IndiceNodo(1, n)] = -std::sin(p.NodoX[n] / 1000 * 3.14) * std::sin(p.NodoY[n] / 5000 * 3.14);
        r.SollecitazioniPunti.assign(2, {});
        r.SollecitazioniNodi.assign(2 * (r.NNodiElementiTotale + 1), {});
        // Has to follow the filling of the displacements, as the extremes are taken from the
        // results as they stand now.
        estremi.CalcolaEstremi(p, r);

        grafica.ImpostaCanvas(canvas);
        grafica.AbilitaDisegno(1);
        grafica.CodiceDispositivo = 4;
        d.Simboli.LarghezzaDisegno = 1200;
        d.Simboli.AltezzaDisegno = 900;
    }
    /// The window on the slot's extents, as the results window keeps it.
    void Finestra(int s) {
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        d.Viste.CalcolaEstensione(s, xmin, ymin, xmax, ymax);
        // The smaller ratio makes both directions fit, with a tenth left as margin: extents of
        // 1000 x 5000 give 0.9 x min(1.2, 0.18) = 0.162. Extents of zero width or height would
        // divide by zero.
        const double scala = 0.9 * std::min(1200 / (xmax - xmin), 900 / (ymax - ymin));
        grafica.ScalaX = scala;
        grafica.ScalaY = -scala;
        // Puts the middle of the extents at pixel (600, 450), the centre of the image.
        grafica.ImpostaTrasformazione((xmin + xmax) / 2, (ymin + ymax) / 2, 600, 450);
    }
};

void RidisegnaDiagramma3D(benchmark::State& state) {
    Applicazione();
    Banco b;
    b.Finestra(1);
    for (auto _ : state) {
        b.immagine.fill(Qt::white);
        b.d.DisegnaVista(1, 0, 0);
    }
}
BENCHMARK(RidisegnaDiagramma3D)->Unit(benchmark::kMillisecond);

void RidisegnaModelloConNumeriNodi(benchmark::State& state) {
    Applicazione();
    Banco b;
    // Banco switches all the model options off, so the two runs differ in this one alone and the
    // gap between their times is its cost.
    b.programma.progetto.OpzioniVistaModello[1][0] = state.range(0) != 0;
    b.Finestra(0);
    for (auto _ : state) {
        b.immagine.fill(Qt::white);
        b.d.Modello.DisegnaModello(0, false);
    }
}
BENCHMARK(RidisegnaModelloConNumeriNodi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
