// The beam projects the calculation benchmarks run (precast beams of 1800
// under a slab each, with strands, a tendon, bars and stirrups, second-phase
// tendons up to the final model's conditions, and user combinations of every
// kind at the sample abscissae) and the engine's recalculation of them.
#pragma once

#include <benchmark/benchmark.h>

#include "foundation/Initiera.h"
#include "foundation/Unita.h"
#include "kolv/engine/ModelliFase.h"
#include "kolv/engine/Verifiche.h"
#include "kolv/project/ProgettoKOLV.h"

#include <algorithm>
#include <string>
#include <cmath>
#include <memory>

namespace bench {

template <class Vertici>
inline void Rettangolo(Vertici& v, double w, double z0, double h) {
    v[1] = {-w / 2, z0};
    v[2] = {-w / 2, z0 + h};
    v[3] = {w / 2, z0 + h};
    v[4] = {w / 2, z0};
}

/// `travi` precast beams of 1800 with a slab over each, 3 strand groups and
/// a tendon per beam, second-phase tendons up to the 50 conditions of the
/// final model, `campioni` sample abscissae and `combinazioni` combinations
/// of every kind.
inline void ProgettoDiProva(kolv::ProgettoKOLV& p, int travi, int campioni, int combinazioni) {
    p.CalcestruzzoPref = {.ClassName = "", .UnitWeight = 0.0025, .Rck = 5000, .Rckj = 3500, .E = 350000, .Shrinkage = 0.0003,
                          .Creep = 2, .SafetyFactor = 1.5};
    p.CalcestruzzoGetto = {.ClassName = "", .UnitWeight = 0.0025, .Rck = 3000, .E = 300000, .Shrinkage = 0.0003, .Creep = 2,
                           .SafetyFactor = 1.5};
    p.AcciaioLento = {.Name = "B450C", .Fyk = 45000, .E = 2e7, .N = 15, .SafetyFactor = 1.15};
    p.NAcciaiPrec = 1;
    p.AcciaioPrec[1].Fp1k = 167000, p.AcciaioPrec[1].E = 1.95e7, p.AcciaioPrec[1].SafetyFactor = 1.15;
    p.AcciaioPrec[1].N = 6, p.AcciaioPrec[1].RelaxationClass = 2;
    p.SollecitazioniCambioAppoggi = true;
    p.ScelteStampa.Voci[19] = p.ScelteStampa.Voci[20] = true;
    p.SpecificaRFI = false;
    const double L = 1800, gap = 20;
    p.NPref = travi;
    p.NGetti = travi;
    for (int b = 1; b <= travi; ++b) {
        const double x0 = (b - 1) * (L + gap);
        p.OrigineAssiPref[b].X = x0;
        p.NTrattiPref[b] = 1;
        p.NVerticiPref[b] = 4;
        p.XTrattoPref[b][1] = {0, L};
        Rettangolo(p.VerticiPref[b][1], 30, 0, 90);
        p.XInizioPref[b] = x0;
        p.LunghezzaPref[b] = L;
        p.NTrattiGetto[b] = 1;
        p.NVerticiGetto[b] = 4;
        p.XTrattoGetto[b][1] = {x0, x0 + L + gap};
        Rettangolo(p.VerticiGetto[b][1], 200, 90, 20);
        p.XInizioGetto[b] = x0;
        auto& dati = p.MascheraTrefoliPref[b].DatiMaschera;
        for (int s : {0, 5}) dati[s + 1] = 2000, dati[s + 2] = 30, dati[s + 4] = 10, dati[s + 5] = 200;
        p.MascheraTrefoliPref[b].NLivelliMaschera = 3;
        p.NGruppiTrefoli[b] = 3;
        for (int g = 1; g <= 3; ++g) {
            p.MascheraTrefoliPref[b].YLivello[g] = 5 * g;
            auto& gr = p.GruppoTrefoli[b][g];
            gr.Area = 1.39, gr.InitialStress = 14000, gr.Material = 1, gr.StrandType = "T15";
            p.LivelliTrefoli[b].Gruppi[g][g].Strands = 6;
        }
        p.NCaviA[b] = 1;
        auto& c = p.CavoA[b][1];
        c.Strands = 7, c.Area = 1.39, c.InitialStress = 14000, c.JackingEnd = 1, c.Material = 1;
        c.Path.N = 3;
        c.Path.Points[1] = {0, 0, 45};
        c.Path.Points[2] = {L / 2, 0, 15};
        c.Path.Points[3] = {L, 0, 45};
        p.NBarreLongPref[b] = 2;
        for (int i = 1; i <= 2; ++i) {
            auto& bar = p.BarraLongPref[b][i];
            bar.Count = 2, bar.Diameter = 16, bar.Z = i == 1 ? 4 : 86, bar.StartRef = 1, bar.EndRef = 3;
        }
        p.NZoneStaffePref[b] = 1;
        auto& z = p.ZonaStaffePref[b][1];
        z.Legs = 2, z.Diameter = 10, z.Spacing = 20, z.Roles = 3, z.Symmetric = false;
        z.StartRef = 1, z.EndRef = 3;
    }
    const double fine = travi * (L + gap) - gap;
    p.NAppoggi = std::min(travi + 1, kolv::MaxAppoggi);
    for (int s = 1; s <= p.NAppoggi; ++s) {
        p.XAppoggio[s] = s == p.NAppoggi ? fine - 50 : (s - 1) * (L + gap) + 50;
        p.VincoloAppoggio[s] = {s == 1, true, false};
    }
    // The final model holds at most 50 conditions: 2 and one per strand group
    // and tendon of every beam, then the second-phase tendons.
    p.NCaviB = std::min(8, kolv::MaxCondizioniTelaio - 2 - 4 * travi);
    for (int k = 1; k <= p.NCaviB; ++k) {
        p.CavoB[k].Strands = 12, p.CavoB[k].Area = 1.39, p.CavoB[k].InitialStress = 14000, p.CavoB[k].Material = 1;
        p.TracciatoCavoB[k].N = 2;
        p.TracciatoCavoB[k].Points[1] = {0, -80.0 + 20 * k, 100};
        p.TracciatoCavoB[k].Points[2] = {fine, -80.0 + 20 * k, 100};
    }
    p.EstensioniModello[kolv::EstMinX] = 0;
    p.EstensioniModello[kolv::EstMaxX] = fine;
    p.EstensioniModello[kolv::EstMaxZ] = 110;
    p.NPuntiCampione = campioni;
    for (int k = 1; k <= campioni; ++k) p.XPuntoCampione[k] = fine * (k - 1) / (campioni - 1);
    p.NCombinazioni = combinazioni;
    p.SollPuntoComb.Prevedi(combinazioni, campioni);
    for (int c = 1; c <= combinazioni; ++c) {
        p.TipoCombinazione[c] = c % 5 == 0 ? 1 : 1 + c % 5;
        p.SottocasoCombinazione[c] = 3;
        for (int k = 1; k <= campioni; ++k) {
            const double x = p.XPuntoCampione[k], onda = std::sin(x / (L + gap) * 3.14159);
            p.SollPuntoComb.Imposta(1, c, k, 2e6 * onda * (1 + c % 7 / 10.0));
            p.SollPuntoComb.Imposta(2, c, k, 2e4 * std::cos(x / (L + gap) * 3.14159));
            p.SollPuntoComb.Imposta(6, c, k, 1e6 * onda);
            p.SollPuntoComb.Imposta(7, c, k, -2e4 * std::cos(x / (L + gap) * 3.14159));
        }
    }
}

inline std::unique_ptr<kolv::ProgrammaKOLV> ProgrammaDiProva(int travi, int campioni, int combinazioni) {
    auto programma = std::make_unique<kolv::ProgrammaKOLV>();
    ProgettoDiProva(programma->progetto, travi, campioni, combinazioni);
    return programma;
}

/// The engine's whole recalculation of a project of ProgrammaDiProva: the phase
/// models, then every check down to the envelopes.
inline void RicalcoloMotore(benchmark::State& state, int travi, int campioni, int combinazioni) {
    suite::ConfigurazioneDefault();
    suite::ImpostaUnitaCorrenti();
    const auto programma = ProgrammaDiProva(travi, campioni, combinazioni);
    kolv::CalcoloKOLV calcolo;
    calcolo.Telaio.Messaggi = [](const std::string&) {};
    for (auto _ : state) {
        kolv::GeneraModelliFase(*programma, calcolo);
        if (calcolo.ModelliGenerati) kolv::EseguiVerifiche(*programma, calcolo);
        benchmark::DoNotOptimize(calcolo.Verifiche.NPuntiFase2);
    }
    state.counters["sezioni"] = calcolo.Verifiche.NPuntiFase2;
    if (!calcolo.CalcoloCompleto) state.SkipWithError("the calculation did not complete");
}

}  // namespace bench
