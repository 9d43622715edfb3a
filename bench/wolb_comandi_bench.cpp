// A pointer move on the main window's drawing while 200 selected labels are
// dragged: only their inverting outlines are drawn again, at the old and the
// new offset, on the backing store.
#include <benchmark/benchmark.h>

#include <QMouseEvent>
#include <filesystem>

#include "bench/AvvioProgramma.h"
#include "foundation/gui/GraphView.h"
#include "wolb/gui/ComandiInputWOLB.h"
#include "wolb/gui/ModiInputWOLB.h"

namespace {

using namespace wolb;

// Joins the input window, its drawings, modes and commands through one ServiziWOLB, then times
// synthetic mouse moves sent to PaintBox1. The order of the set-up counts: the drawing must be
// painted once before labels are selected, and the selection must exist before the Sposta1 action
// starts the move. A check on the mode and on the last label's outline guards the timed loop.
void TrascinaEtichette(benchmark::State& state) {
    bench::Applicazione("wolb_comandi_bench");
    bench::Silenzio silenzio;
    ProgrammaWOLB programma;
    ServiziWOLB servizi;
    RisultatiVOMA risultati;
    EstremiRisultati estremi;
    const auto cartella = std::filesystem::temp_directory_path();
    // Changes the working directory of the whole process, so relative paths used from here on
    // resolve in the temporary folder.
    std::filesystem::current_path(cartella);
    TfrmInputWOLB finestra(programma, servizi, {"wolb"});
    DisegniWOLB disegni(programma, finestra.Grafici().Grafica(), risultati, estremi);
    disegni.Dimensioni = [&] { return suite::PointD{double(finestra.PaintBox1->width()), double(finestra.PaintBox1->height())}; };
    disegni.Collega(servizi);
    finestra.Grafici().ImpostaVista = [&](int s) { disegni.Viste.ImpostaVista(s); };
    ModiInputWOLB modi(finestra);
    CollegaModi(servizi, disegni.Modi, modi);
    ComandiInputWOLB comandi(finestra, programma, servizi, disegni);

    ProgettoPiastra& p = programma.progetto;
    p.ParametriCreazione.InputDaPiastra = true;
    p.OpzioniVistaInput = {false, true, false, false, false, true, true};
    TZONE& z = p.Zone[++p.NumZone];
    z.NumVertici = 4;
    z.Vertici[1] = {0, 0};
    z.Vertici[2] = {0, 2000};
    z.Vertici[3] = {2000, 2000};
    z.Vertici[4] = {2000, 0};
    z.Spessore = 20;
    p.NumCondizioni = 1;
    for (auto& c : p.CondizioniVisibili) c.fill(true);
    // Loads 1, 20 and 200 land at (100, 0), (0, 100) and (0, 1000): all positions differ and stay
    // within the 2000 x 2000 zone.
    for (int i = 1; i <= 200; ++i)
        p.CarichiConcentrati.Voci[++p.CarichiConcentrati.Num] = {"F", 100.0 * (i % 20), 100.0 * (i / 20), {-10, 0, 0}, 1};
    finestra.resize(1200, 900);
    finestra.show();
    QApplication::processEvents();
    finestra.Zoomestensione1Click();
    finestra.PaintBox1->invalidate();
    finestra.PaintBox1->repaint();
    finestra.ImpostaModo(InputMode::SelectLabels);
    for (int i = 1; i <= 200; ++i) CommutaSelezione(disegni.Modi, SelEtichetteConcentrati, i);
    finestra.Voce("Sposta1")->trigger();
    // An error raised before the loop makes the benchmark library skip its body, so a failed
    // set-up yields no timing.
    if (finestra.ModoInput() != InputMode::MoveLabels ||
        disegni.Piastra.Sagome.Etichette[EtCarichiConcentrati][200].NumPunti == 0)
        state.SkipWithError("the labels were not drawn or the drag did not start");
    int k = 0;
    for (auto _ : state) {
        // Consecutive points always differ: k = 49 gives (349, 319), k = 50 gives (300, 320).
        const QPointF punto(300 + (k % 50), 300 + (k % 30));
        ++k;
        QMouseEvent e(QEvent::MouseMove, punto, finestra.PaintBox1->mapToGlobal(punto), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        // sendEvent runs the handler before returning, so its work is timed and the event can live
        // on the stack.
        QApplication::sendEvent(finestra.PaintBox1, &e);
    }
    state.counters["etichette"] = disegni.Modi.NumSelezionati;
}
BENCHMARK(TrascinaEtichette)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
