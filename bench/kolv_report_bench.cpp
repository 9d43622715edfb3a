// The calculation reports of a typical beam project: three precast
// beams under a slab, two strand groups and bars on each, twenty check
// sections and fifty combinations, every chapter written, into a file as the
// word processor gets it and into the preview's fixed-pitch form.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Silenzio.h"
#include "foundation/Initiera.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/geometry/ControllaAppoggi.h"
#include "kolv/report/CapitoliEstesa.h"
#include "kolv/report/DettagliVerifica.h"
#include "kolv/report/KOLVRTF.h"
#include "kolv/report/RelazioniKOLV.h"

namespace {

struct Progetto {
    std::unique_ptr<kolv::ProgrammaKOLV> programma = std::make_unique<kolv::ProgrammaKOLV>();
    std::unique_ptr<kolv::CalcoloKOLV> calcolo = std::make_unique<kolv::CalcoloKOLV>();
};

std::unique_ptr<Progetto> Tipico() {
    auto t = std::make_unique<Progetto>();
    kolv::ProgettoKOLV& p = t->programma->progetto;
    suite::Impostazioni().NomiUnita = {"cm", "kg", "N", "N/cm²", "°C", "rad"};
    p.NPref = 3;
    for (int b = 1; b <= 3; ++b) {
        p.NTrattiPref[b] = 1;
        p.NVerticiPref[b] = 4;
        p.XTrattoPref[b][1] = {0, 1000};
        const kolv::PointYZ v[] = {{-15, 0}, {-15, 60}, {15, 60}, {15, 0}};
        for (int i = 0; i < 4; ++i) p.VerticiPref[b][1][i + 1] = v[i];
        p.OrigineAssiPref[b].X = 1000.0 * (b - 1);
        p.NGruppiTrefoli[b] = 2;
        p.MascheraTrefoliPref[b].NLivelliMaschera = 3;
        for (int l = 1; l <= 3; ++l) {
            p.MascheraTrefoliPref[b].YLivello[l] = 5.0 * l;
            for (int g = 1; g <= 2; ++g) p.LivelliTrefoli[b].Gruppi[g][l].Strands = 2;
        }
        for (int g = 1; g <= 2; ++g) {
            p.GruppoTrefoli[b][g].Area = 1.39;
            p.GruppoTrefoli[b][g].InitialStress = 135000;
        }
        p.NBarreLongPref[b] = 4;
        for (int k = 1; k <= 4; ++k) p.BarraLongPref[b][k].Count = 2;
    }
    p.NGetti = 1;
    p.NTrattiGetto[1] = 1;
    p.NVerticiGetto[1] = 4;
    p.XTrattoGetto[1][1] = {0, 3000};
    const kolv::PointYZ w[] = {{-50, 60}, {-50, 75}, {50, 75}, {50, 60}};
    for (int i = 0; i < 4; ++i) p.VerticiGetto[1][1][i + 1] = w[i];
    p.NAppoggi = 4;
    for (int k = 1; k <= 4; ++k) p.XAppoggio[k] = 1000.0 * (k - 1);
    p.NCombinazioni = 50;
    for (int c = 1; c <= 50; ++c) p.TipoCombinazione[c] = 1 + c % 5;
    p.ZurivovVerifica.Gruppi[1].N = 20;
    for (int i = 1; i <= 20; ++i) p.ZurivovVerifica.Gruppi[1].X[i] = 75.0 + 145.0 * (i - 1);
    p.NAcciaiPrec = 1;
    kolv::ControllaAppoggi(*t->programma);

    kolv::RisultatiVerifiche& r = t->calcolo->Verifiche;
    kolv::DimensionaPuntiCampione(p, r);
    for (int b = 1; b <= 3; ++b) {
        r.NPuntiFase1[b] = 21;
        r.XPuntiFase1[b].assign(22, 0.0);
        for (int i = 1; i <= 21; ++i) r.XPuntiFase1[b][i] = 1000.0 * (b - 1) + 50.0 * (i - 1);
    }
    r.NPuntiFase2 = 61;
    r.XPuntiFase2.assign(62, 0.0);
    for (int i = 1; i <= 61; ++i) r.XPuntiFase2[i] = 50.0 * (i - 1);
    kolv::DimensionaFase1(p, r);
    kolv::DimensionaFase2(p, r);
    kolv::DimensionaCadute(p, r);
    return t;
}

/// Writes the report of `scrittore` over the typical project, into a file
/// (argument 0) or as the preview (1).
template <class Scrittore>
void Relazione(benchmark::State& state, Scrittore scrittore) {
    static bench::Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    const auto t = Tipico();
    const std::filesystem::path cartella = std::filesystem::temp_directory_path();
    const bool anteprima = state.range(0) != 0;
    const std::string nome = anteprima ? std::string(kolv::NomeFileBozzaKOLV) : (cartella / "kolv_bench.rtf").string();
    const std::filesystem::path prima = std::filesystem::current_path();
    std::filesystem::current_path(cartella);
    for (auto _ : state) {
        suite::ReportChapters capitoli;
        if (!scrittore(nome, *t->programma, *t->calcolo, capitoli)) state.SkipWithError("not written");
        benchmark::DoNotOptimize(capitoli);
    }
    std::filesystem::current_path(prima);
}

void SummaryReport(benchmark::State& state) { Relazione(state, kolv::RelazioneSintetica); }
BENCHMARK(SummaryReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Target: under 1 s.
void ExtendedReport(benchmark::State& state) { Relazione(state, kolv::RelazioneEstesa); }
BENCHMARK(ExtendedReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The compact report of the same project with two second-phase tendons along
// the whole structure: every check section composed four times (strands,
// tendons, three section properties) and read in both phases.
void CompactReport(benchmark::State& state) {
    static bench::Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    const auto t = Tipico();
    kolv::ProgettoKOLV& p = t->programma->progetto;
    p.NCaviB = 2;
    for (int k = 1; k <= 2; ++k) {
        p.TracciatoCavoB[k].N = 3;
        p.TracciatoCavoB[k].Points[1] = {0, -10.0 * k, 50};
        p.TracciatoCavoB[k].Points[2] = {1500, -10.0 * k, 10};
        p.TracciatoCavoB[k].Points[3] = {3000, -10.0 * k, 50};
        p.CavoB[k].Strands = 12;
        p.CavoB[k].Area = 1.39;
        p.CavoB[k].DuctDiameter = 8;
    }
    kolv::DimensionaFase1(p, t->calcolo->Verifiche);
    kolv::DimensionaFase2(p, t->calcolo->Verifiche);
    const std::filesystem::path cartella = std::filesystem::temp_directory_path();
    const bool anteprima = state.range(0) != 0;
    const std::string nome =
        anteprima ? std::string(kolv::NomeFileBozzaKOLV) : (cartella / "kolv_compact_bench.rtf").string();
    const std::filesystem::path prima = std::filesystem::current_path();
    std::filesystem::current_path(cartella);
    for (auto _ : state) {
        suite::ReportChapters capitoli;
        if (!kolv::RelazioneCompatta(nome, *t->programma, *t->calcolo, capitoli)) state.SkipWithError("not written");
        benchmark::DoNotOptimize(capitoli);
    }
    std::filesystem::current_path(prima);
}
BENCHMARK(CompactReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The details of one section as the results window rewrites them after each
// recalculation: every kind with a block of its own, at a section of beam 2
// under the slab, long term (bending at the slab cast).
void SectionDetails(benchmark::State& state) {
    static bench::Silenzio silenzio;
    suite::ImpostaMessaggi(&silenzio);
    const auto t = Tipico();
    const int tipo = static_cast<int>(state.range(0));
    const kolv::SelezioneDettagliKOLV selezione{tipo, tipo == 0 ? 4 : 6, 1437.5, "t=inf."};
    const std::filesystem::path prima = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    for (auto _ : state) {
        if (!kolv::DettagliVerifica(kolv::NomeFileDettagliKOLV, *t->programma, *t->calcolo, selezione))
            state.SkipWithError("not written");
    }
    std::filesystem::current_path(prima);
}
BENCHMARK(SectionDetails)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
