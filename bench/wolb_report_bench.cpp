// The slab program's calculation report of a mid-sized model: 1300 nodes, 400
// eight-node elements of 9 integration points and 4 load conditions, every
// chapter on, written to a file with its chapter tree.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "bench/Silenzio.h"
#include "foundation/Initiera.h"
#include "foundation/Messaggi.h"
#include "wolb/results/RelazioneWLB.h"

namespace {

using namespace wolb;

// Measures how long the full calculation report takes to write from a synthetic model held in
// memory. The constructor fills the project and the result store r, whose counts, offsets and
// table sizes must agree with each other. RelazioneCompleta builds one such model before timing
// starts, then writes the report to the same path in each iteration, reusing one chapter tree. The
// destructor removes the scratch folder and withdraws the message handler.
struct Modello {
    static constexpr int Nodi = 1300, Elementi = 400, Condizioni = 4, Punti = 9, NodiEl = 8;

    Modello() {
        suite::ConfigurazioneDefault();
        suite::ImpostaMessaggi(&silenzio);
        ProgettoPiastra& p = programma->progetto;
        p.NumNodi = Nodi;
        p.NumElementi = Elementi;
        p.NumCondizioni = Condizioni;
        p.TerrenoModello.Tipo = "W";
        p.CapitoliRelazione.fill(true);
        p.NodoX.assign(Nodi + 1, 0);
        p.NodoY.assign(Nodi + 1, 0);
        for (int n = 1; n <= Nodi; ++n) {
            // Fifty nodes to a row at a spacing of 25: node 1 lies at (25, 0), node 50 at (0, 25)
            // and node 1300 at (0, 650).
            p.NodoX[std::size_t(n)] = 25.0 * (n % 50);
            p.NodoY[std::size_t(n)] = 25.0 * (n / 50);
        }
        p.ElemNumNodi.assign(Elementi + 1, NodiEl);
        p.ElemNodi.assign(Elementi + 1, {});
        // Consecutive elements start three nodes apart and so share nodes: element 1 takes nodes 5
        // to 12, element 400 nodes 1202 to 1209. The remainder plus one keeps each index within
        // 1..Nodi.
        for (int e = 1; e <= Elementi; ++e)
            for (int j = 1; j <= NodiEl; ++j) p.ElemNodi[std::size_t(e)][std::size_t(j)] = (3 * e + j) % Nodi + 1;
        for (int c = 1; c <= Condizioni; ++c) p.NomiCondizioni[c] = "Condizione di prova " + std::to_string(c);

        r.NumCondizioni = Condizioni;
        r.NumNodi = Nodi;
        r.NumElementi = Elementi;
        r.NPuntiTotale = Punti * Elementi;
        r.NNodiElementiTotale = NodiEl * Elementi;
        r.NumPunti.assign(Elementi + 1, Punti);
        r.NumNodiEl.assign(Elementi + 1, NodiEl);
        r.PrimoPunto.assign(Elementi + 1, 0);
        r.PrimoNodoEl.assign(Elementi + 1, 0);
        for (int e = 1; e <= Elementi; ++e) {
            // Offsets count the entries of the elements before this one: 0 for element 1, 9 for
            // element 2, 3591 for element 400, whose nine points complete the total of 3600.
            r.PrimoPunto[std::size_t(e)] = Punti * (e - 1);
            r.PrimoNodoEl[std::size_t(e)] = NodiEl * (e - 1);
        }
        // Fills a table with a repeatable scatter between -70 and about 72.7, so that runs are
        // comparable: entry 0 is -70, entry 1 is 919 / 7 - 70, about 61.29.
        auto valori = [](auto& v, std::size_t n) {
            v.resize(n);
            for (std::size_t i = 0; i < n; ++i) v[i] = double((i * 7919) % 1000) / 7.0 - 70;
        };
        valori(r.PuntoIntX, std::size_t(r.NPuntiTotale) + 1);
        valori(r.PuntoIntY, std::size_t(r.NPuntiTotale) + 1);
        // Each table is flat, with a spare slot for condition 0 and for item 0: 5 x 1301 = 6505
        // entries for the nodes.
        const std::size_t nodi = std::size_t(Condizioni + 1) * (Nodi + 1);
        const std::size_t punti = std::size_t(Condizioni + 1) * std::size_t(r.NPuntiTotale + 1);
        const std::size_t nodiEl = std::size_t(Condizioni + 1) * std::size_t(r.NNodiElementiTotale + 1);
        for (auto* v : {&r.SpostamentoWz, &r.RotazioneRx, &r.RotazioneRy, &r.PressioneSuolo}) valori(*v, nodi);
        // One node in ten restrained.
        for (auto* v : {&r.ReazioneZ, &r.ReazioneMx, &r.ReazioneMy}) {
            valori(*v, nodi);
            // The test is on the flat index, so entries 0, 10, 20 and so on keep their value in
            // all three tables.
            for (std::size_t i = 0; i < nodi; ++i)
                if (i % 10) (*v)[i] = 0;
        }
        for (auto* v : {&r.MomentoM1, &r.MomentoM2, &r.AngoloAlfa}) valori(*v, punti);
        r.SollecitazioniPunti.assign(punti, {1.5, -2.25, 3.125, 40.5, -0.0625});
        r.SollecitazioniNodi.assign(nodiEl, {-1.5, 2.25, -3.125, 4.5, 0.0625});
    }
    ~Modello() {
        std::filesystem::remove_all(cartella);
        suite::ImpostaMessaggi(nullptr);
    }

    bench::Silenzio silenzio;
    std::unique_ptr<ProgrammaWOLB> programma = std::make_unique<ProgrammaWOLB>();
    RisultatiVOMA r;
    std::string cartella = (std::filesystem::temp_directory_path() / ("wolb-relazione-" + std::to_string(::getpid()))).string();
};

void RelazioneCompleta(benchmark::State& state) {
    Modello m;
    std::filesystem::create_directories(m.cartella);
    const std::string nome = m.cartella + "/REL1WLB.RTF";
    suite::ReportChapters capitoli;
    for (auto _ : state) {
        if (!ScriviRelazioneWLB(*m.programma, m.r, nome, capitoli)) state.SkipWithError("report not written");
        benchmark::DoNotOptimize(capitoli.Nodes.data());
    }
    // Size of one report, not the sum over the iterations.
    state.counters["bytes"] = double(std::filesystem::file_size(nome));
}
BENCHMARK(RelazioneCompleta)->Unit(benchmark::kMillisecond);

}  // namespace
