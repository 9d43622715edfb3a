// F3 in the beam program on a project at the data's limits (10 beams, 5000
// sample abscissae, 1000 combinations): from the key to the results window
// painted and the report preview written and painted, beside the engine's
// recalculation of the same project alone (the phase models and every check).
// Target: F3 within about twice the engine's time.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "bench/AvvioProgramma.h"
#include "bench/InstallazioneProva.h"
#include "bench/ProgettoTraviKOLV.h"
#include "foundation/Initiera.h"
#include "foundation/gui/Bozza.h"
#include "kolv/app/ApplicazioneKOLV.h"
#include "kolv/gui/InputKOLV.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/results/gui/OutputKOLV.h"

namespace {

using namespace kolv;

void BM_MotoreAiLimiti(benchmark::State& state) {
    bench::RicalcoloMotore(state, MaxPref, MaxPuntiCampione, MaxCombinazioni);
}
BENCHMARK(BM_MotoreAiLimiti)->Unit(benchmark::kMillisecond)->Iterations(2);

/// Counts the paints of the widgets of two top-level windows.
class ContaDisegni : public QObject {
public:
    ContaDisegni(const QWidget* a, const QWidget* b) : a_(a), b_(b) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ContaDisegni() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && oggetto->isWidgetType()) {
            const QWidget* w = static_cast<QWidget*>(oggetto)->window();
            if (w == a_) ++DisegniA;
            if (w == b_) ++DisegniB;
        }
        return false;
    }
    int DisegniA = 0, DisegniB = 0;

private:
    const QWidget* a_;
    const QWidget* b_;
};

/// Runs the event loop for about `ms` milliseconds, or until `fatto` holds.
template <class Condizione>
void Attendi(int ms, Condizione fatto) {
    QElapsedTimer t;
    t.start();
    while (!fatto() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void BM_F3AiLimiti(benchmark::State& state) {
    // No settings file: the base units the project's numbers are given in.
    static const bench::InstallazioneProva installazione(false);
    qputenv("VUX_HOME", QByteArray::fromStdString(installazione.Cartella().string()));
    bench::Applicazione("kolv");
    static bench::Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    const std::filesystem::path prima = std::filesystem::current_path();
    // The report preview is written in the current folder.
    std::filesystem::current_path(installazione.Cartella());
    Programma();
    PreparaDefault();
    suite::Impostazioni().TitoloApplicazione = "KOLV";
    {
        ApplicazioneKOLV applicazione({"kolv"});
        TfrmInputKOLV& finestra = applicazione.Finestra();
        finestra.resize(1200, 800);
        finestra.show();
        // The results side is made after the main window's first paint.
        Attendi(2000, [&] { return applicazione.Risultati() != nullptr && applicazione.Anteprima() != nullptr; });
        ProgrammaKOLV& programma = Programma();
        bench::ProgettoDiProva(programma.progetto, MaxPref, MaxPuntiCampione, MaxCombinazioni);
        programma.impostazioni.OpzioniMiscellanea.AutoPreview = true;
        // The bending moment diagram, at the instant of the argument, of every
        // ultimate combination.
        programma.progetto.OpzioniVistaOutput.DiagrammaCorrente = 0;
        programma.progetto.OpzioniVistaOutput.Diagrammi[0].TempoDiagramma = static_cast<int>(state.range(0));
        programma.progetto.OpzioniVistaOutput.Diagrammi[0].RigaDiagramma = 1;
        QWidget* risultati = applicazione.Risultati();
        QWidget* anteprima = applicazione.Anteprima();
        for (auto _ : state) {
            state.PauseTiming();
            risultati->close();
            anteprima->close();
            Attendi(50, [] { return false; });
            ContaDisegni disegni(risultati, anteprima);
            state.ResumeTiming();
            finestra.Voce("Verifica2")->trigger();
            Attendi(60000, [&] { return disegni.DisegniA > 0 && disegni.DisegniB > 0; });
            if (!risultati->isVisible() || !anteprima->isVisible() || disegni.DisegniA == 0 || disegni.DisegniB == 0)
                state.SkipWithError("the results window or the preview was not shown");
        }
    }
    std::filesystem::current_path(prima);
    suite::ImpostaMessaggi(nullptr);
}
// The slab cast (first phase: the precast beams' tables) and the long term
// (second phase: every combination at the sample abscissae).
BENCHMARK(BM_F3AiLimiti)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
