// Saving and loading a beam project at its largest: 1000 envelope combinations
// of internal forces at 5000 sample points, about 1.2 GB of main file, and the
// companion file of a project at its other limits. Targets: 100 MB/s or better.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/project/KOLVProcCatalogo.h"
#include "kolv/project/KOLVProcDefault.h"
#include "kolv/project/KOLVProcFileJWX.h"
#include "kolv/project/KOLVProcFileKQV.h"

namespace {

using kolv::ProgrammaKOLV;

std::unique_ptr<ProgrammaKOLV> Avvia() {
    auto programma = std::make_unique<ProgrammaKOLV>();
    kolv::CatalogoMateriali(programma->impostazioni);
    kolv::ElenchiNomi(*programma);
    kolv::DefaultProgettoJWX(programma->progetto);
    kolv::DefaultProgettoKQV(*programma);
    return programma;
}

std::string NomeFile(const char* estensione) {
    return (std::filesystem::temp_directory_path() /
            ("kolv-file-bench-" + std::to_string(::getpid()) + estensione))
        .string();
}

// Every limit of the main file and of the companion file at once.
std::unique_ptr<ProgrammaKOLV> ProgettoAiLimiti() {
    auto programma = Avvia();
    kolv::ProgettoKOLV& p = programma->progetto;
    p.NPref = kolv::MaxPref;
    p.NGetti = kolv::MaxGetti;
    p.NAppoggi = kolv::MaxAppoggi;
    for (int b = 1; b <= kolv::MaxPref; ++b) {
        p.NTrattiPref[b] = kolv::MaxTratti;
        p.NVerticiPref[b] = kolv::MaxVertici;
        p.NGruppiTrefoli[b] = kolv::MaxGruppiTrefoli;
        p.MascheraTrefoliPref[b].NLivelliMaschera = kolv::MaxLivelliMaschera;
        for (int s = 1; s <= kolv::MaxLivelliMaschera; ++s) {
            p.MascheraTrefoliPref[b].NForiLivello[s] = kolv::MaxForiLivello;
            for (int h = 1; h <= kolv::MaxForiLivello; ++h) p.MascheraTrefoliPref[b].XForo[s][h] = h * 2.5 - 50;
        }
        p.MascheraTrefoliJWX[b] = p.MascheraTrefoliPref[b];
        p.NBarreLongPref[b] = kolv::MaxBarreLong;
        p.NCaviA[b] = kolv::MaxCaviA;
        for (int t = 1; t <= kolv::MaxCaviA; ++t) p.CavoA[b][t].Path.N = kolv::MaxPuntiTracciato;
    }
    for (int g = 1; g <= kolv::MaxGetti; ++g) {
        p.NTrattiGetto[g] = kolv::MaxTratti;
        p.NVerticiGetto[g] = kolv::MaxVertici;
    }
    p.NCaviB = kolv::MaxCaviB;
    for (int t = 1; t <= kolv::MaxCaviB; ++t) p.TracciatoCavoB[t].N = kolv::MaxPuntiTracciato;
    p.NPuntiCampione = kolv::MaxPuntiCampione;
    p.NCombinazioni = kolv::MaxCombinazioni;
    p.SollPuntoComb.Prevedi(p.NCombinazioni, p.NPuntiCampione);
    for (int j = 1; j <= p.NPuntiCampione; ++j) p.XPuntoCampione[j] = j * 1.5;
    for (int c = 1; c <= p.NCombinazioni; ++c) {
        p.CombAttivaTinf[c] = true;
        for (int j = 1; j <= p.NPuntiCampione; ++j)
            for (int k = 1; k <= 10; ++k) p.SollPuntoComb.Imposta(k, c, j, (k - 5.5) * 1234.5678 + j * 0.25 - c);
    }
    return programma;
}

ProgrammaKOLV& Progetto() {
    static const std::unique_ptr<ProgrammaKOLV> programma = ProgettoAiLimiti();
    return *programma;
}

void Salva(benchmark::State& state, bool principale) {
    suite::ConfigurazioneDefault();
    suite::ImpostaUnitaCorrenti();
    ProgrammaKOLV& programma = Progetto();
    const std::string nome = NomeFile(principale ? ".JWX" : ".KQV");
    for (auto _ : state) {
        const bool ok = principale ? kolv::ScriviProgettoJWX(programma, nome) : kolv::ScriviProgettoKQV(programma, nome);
        if (!ok) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(nome)));
    std::remove(nome.c_str());
}

void Carica(benchmark::State& state, bool principale) {
    suite::ConfigurazioneDefault();
    suite::ImpostaUnitaCorrenti();
    const std::string nome = NomeFile(principale ? ".JWX" : ".KQV");
    if (!(principale ? kolv::ScriviProgettoJWX(Progetto(), nome) : kolv::ScriviProgettoKQV(Progetto(), nome))) {
        state.SkipWithError("save failed");
        return;
    }
    auto letto = Avvia();
    for (auto _ : state) {
        const bool ok = principale ? kolv::LeggiProgettoJWX(*letto, nome) : kolv::LeggiProgettoKQV(*letto, nome);
        if (!ok) state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(nome)));
    std::remove(nome.c_str());
}

void SalvaPrincipale(benchmark::State& state) { Salva(state, true); }
void CaricaPrincipale(benchmark::State& state) { Carica(state, true); }
void SalvaCompagno(benchmark::State& state) { Salva(state, false); }
void CaricaCompagno(benchmark::State& state) { Carica(state, false); }

BENCHMARK(SalvaPrincipale)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(CaricaPrincipale)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(SalvaCompagno)->Unit(benchmark::kMillisecond);
BENCHMARK(CaricaCompagno)->Unit(benchmark::kMillisecond);

}  // namespace
