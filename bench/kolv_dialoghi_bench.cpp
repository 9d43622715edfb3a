// The second-phase combinations window at its limits: 1000 combinations of one
// kind at 5000 sample points, opened, and one value cell edited (the shown
// combination read again and the envelope of its column recomputed).
#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/ApplicazioneBench.h"
#include "bench/Silenzio.h"
#include "foundation/Initiera.h"
#include "kolv/dialogs/SollComb.h"

namespace {

QApplication& Applicazione() { return bench::Applicazione("kolv_dialoghi_bench"); }

/// 1000 STR combinations with a moment at every one of 5000 points.
std::unique_ptr<kolv::ProgrammaKOLV> Progetto() {
    suite::ConfigurazioneDefault();
    auto programma = std::make_unique<kolv::ProgrammaKOLV>();
    kolv::ProgettoKOLV& p = programma->progetto;
    p.NPuntiCampione = kolv::MaxPuntiCampione;
    for (int q = 1; q <= p.NPuntiCampione; ++q) p.XPuntoCampione[static_cast<std::size_t>(q)] = q;
    p.NCombinazioni = kolv::MaxCombinazioni;
    for (int c = 1; c <= p.NCombinazioni; ++c) {
        p.TipoCombinazione[static_cast<std::size_t>(c)] = 1;
        for (int q = 1; q <= p.NPuntiCampione; ++q) p.SollPuntoComb.Imposta(1, c, q, (c % 7) * q);
    }
    return programma;
}

/// The window over that project, for the STR kind.
struct Finestra {
    Finestra() {
        suite::ImpostaMessaggi(&silenzio);
        d.Tag = 1;
    }
    ~Finestra() { suite::ImpostaMessaggi(nullptr); }
    QApplication& app = Applicazione();
    bench::Silenzio silenzio;
    std::unique_ptr<kolv::ProgrammaKOLV> programma = Progetto();
    kolv::TfrmSollComb d{*programma};
};

void CombinazioniApri(benchmark::State& state) {
    Finestra f;
    kolv::TfrmSollComb& d = f.d;
    for (auto _ : state) {
        d.show();
        benchmark::DoNotOptimize(d.Copia.N());
        state.PauseTiming();
        d.hide();
        state.ResumeTiming();
    }
    // Values the working copy holds of its own after opening: none until an edit.
    std::size_t byte = 0;
    for (const kolv::CombinazioneLocale& c : d.Copia.Voci)
        for (const auto& v : c.Valori) byte += v.capacity() * sizeof(double);
    state.counters["MB_copia"] = static_cast<double>(byte) / 1e6;
}
BENCHMARK(CombinazioniApri)->Unit(benchmark::kMillisecond)->Iterations(3);

void CombinazioniModificaCella(benchmark::State& state) {
    Finestra f;
    kolv::TfrmSollComb& d = f.d;
    d.show();
    QAbstractItemModel& m = *d.StringGrid1->model();
    int k = 0;
    for (auto _ : state) {
        m.setData(m.index(2500, 2), QString::number(++k), Qt::EditRole);
        benchmark::DoNotOptimize(d.Inviluppo.RigaMassimo);
    }
}
BENCHMARK(CombinazioniModificaCella)->Unit(benchmark::kMillisecond);

}  // namespace
