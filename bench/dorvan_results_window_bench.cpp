// The results window on a typical check with the engines' real results: one
// mouse move while 20 selected labels are being moved (their frames erased
// and drawn again in exclusive-or), and the three boxes drawn again after
// the service combination changes.
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include "bench/ApplicazioneBench.h"
#include "VerificaDORVAN.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/output/gui/OutputNDORVAN.h"
#include "foundation/gui/GraphView.h"

namespace {

using namespace dorvan;

QApplication& Applicazione() { return bench::Applicazione("dorvan_results_window_bench"); }

struct Banco {
    ProgrammaDORVAN programma;
    RisultatiDORVAN risultati;
    std::unique_ptr<TfrmOutputNDORVAN> finestra;

    Banco() {
        Applicazione();
        PreferenzeDefault(programma.preferenze);
        VerificaTipica(programma.verifica);
        const MotoriDORVAN motori = MotoriCompleti();
        UscitaMuta u;
        CalcolaVerifiche(programma, risultati, motori, u, true, true);
        DatiVerifica& v = programma.verifica;
        v.OpzioniVista.CombinazioneSLEScelta = 1;
        finestra = std::make_unique<TfrmOutputNDORVAN>(programma, risultati);
        finestra->resize(1400, 900);
        std::vector<std::string> sle{"Caratteristiche geometriche"};
        for (int k = 1; k <= v.NCombSLE(); ++k) sle.push_back("Rare: " + std::to_string(k));
        std::vector<std::string> slu{"<minimo coeff.>"};
        for (int k = 1; k <= v.NCombSLU; ++k) slu.push_back("SLU: " + v.CombSLU[k].Nome);
        finestra->RiempiCombinazioni(1, slu, 1);
        finestra->RiempiCombinazioni(2, sle, 1);
        finestra->show();
        finestra->DisponiPannelliOutput();
        QApplication::processEvents();
        Disegna();
    }
    void Disegna() {
        for (suite::GraphView* b : {finestra->PaintBox1, finestra->PaintBox2, finestra->PaintBox3}) b->repaint();
    }
};

void MovimentoVentiEtichette(benchmark::State& state) {
    Banco b;
    TfrmOutputNDORVAN& f = *b.finestra;
    DatiVerifica& v = b.programma.verifica;
    // Twenty free labels around the section, all selected.
    v.NEtichetteVarie = MaxEtichetteVarie;
    f.GraficoEditOutput = 2;
    f.ImpostaModoEditOutput(70);
    for (int i = 1; i <= MaxEtichetteVarie; ++i) {
        const double x = -40 + 4 * i, y = 45;
        f.Disegno.Varie[static_cast<std::size_t>(i)] =
            Contorno({{x, y}, {x + 12, y}, {x + 12, y + 6}, {x, y + 6}, {x, y}});
        f.SelezioneInput->push_back({i, 9});
    }
    auto muovi = [&](QPointF p) {
        QMouseEvent e(QEvent::MouseMove, p, f.PaintBox2->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        f.PaintBoxMouseMove(2, &e);
    };
    muovi({100, 100});
    f.Sposta1Click();
    int passo = 0;
    for (auto _ : state) {
        passo = (passo + 1) % 50;
        muovi({100.0 + passo, 100.0 + passo / 2});
        f.PaintBox2->repaint();  // the picture shown with the moved frames
    }
}
BENCHMARK(MovimentoVentiEtichette)->Unit(benchmark::kMillisecond);

void CambioCombinazione(benchmark::State& state) {
    Banco b;
    TfrmOutputNDORVAN& f = *b.finestra;
    const int n = f.ComboBox2->count() - 1;
    int k = 1;
    for (auto _ : state) {
        k = k % n + 1;
        f.ComboBox2->setCurrentIndex(k);
        f.PaintBox1->invalidate();
        b.Disegna();
    }
}
BENCHMARK(CambioCombinazione)->Unit(benchmark::kMillisecond);

}  // namespace
