#include "wolb/fem/CalcoloVOMA.h"

#include <new>

#include "foundation/Messaggi.h"
#include "foundation/Testi.h"
#include "wolb/fem/FasiVOMA.h"
#include "wolb/fem/MemoriaGrande.h"
#include "wolb/fem/MemoriaVOMA.h"

namespace wolb {

bool VerificaFase(const ContestoVOMA& ctx, const std::string& fase, const std::string& messaggio,
                  bool esito) {
    if (!messaggio.empty()) {
        suite::Messaggi().Bip();
        suite::Messaggi().Messaggio(
            ctx.OperazioneRiuscita ? suite::IconaMessaggio::Avviso : suite::IconaMessaggio::Errore,
            "VOMA 6.0 - " + fase + ": " + messaggio, suite::PulsanteOK, suite::PulsanteOK);
    }
    return esito;
}

void CalcoloVOMA(DatiVOMA& d, ContestoVOMA& ctx, const std::string& /*cartella*/, bool soloIntestazione,
                 FinestraProgressoVOMA* finestra) {
    ctx.OperazioneRiuscita = false;
    ctx.Memo.Righe.clear();
    PreparaMemoriaCalcolo();
    if (finestra) finestra->Mostra();
    ctx.InizioCalcolo = ctx.Orologio();
    ctx.InizioFase = ctx.InizioCalcolo;

    struct Fase {
        const char* nome;
        void (*esegui)(DatiVOMA&, ContestoVOMA&);
    };
    static constexpr Fase fasi[] = {
        {"PBLIEQND", CarichiLineaEquivalenti}, {"PBSUEQND", CarichiSuperficieEquivalenti},
        {"PBVOEQND", CarichiVolumeEquivalenti}, {"SOILREAC", ReazioneTerreno},
        {"PBSTIFAS", PBSTIFAS},                 {"SOLUTOR2", SOLUTOR2},
        {"PBSTRECO", PBSTRECO},                 {"SMOOTH", SMOOTH}};

    auto ridisegna = [&] {
        if (ctx.Memo.Ridisegna) ctx.Memo.Ridisegna();
    };
    // A phase whose memory the system refuses part-way (the process's limits
    // leave less than the budget foresaw) stops the analysis with the memory
    // message instead of ending the program.
    auto esegui = [&](auto&& fase) {
        ctx.MessaggioCalcolo.clear();
        try {
            fase();
        } catch (const std::bad_alloc&) {
            ctx.OperazioneRiuscita = false;
            ctx.MessaggioCalcolo = MessaggioMemoriaEsaurita(ctx.BudgetMemoria);
        }
    };
    esegui([&] { FaseLetturaDati(d, ctx, soloIntestazione); });
    ridisegna();
    bool riuscito = VerificaFase(ctx, "VQMPBP10", ctx.MessaggioCalcolo, ctx.OperazioneRiuscita);
    if (riuscito && !soloIntestazione) {
        for (const Fase& f : fasi) {
            esegui([&] { f.esegui(d, ctx); });
            ridisegna();
            if (!VerificaFase(ctx, f.nome, ctx.MessaggioCalcolo, ctx.OperazioneRiuscita)) {
                riuscito = false;
                break;
            }
        }
    }
    const std::string trascorso = " - " + TempoTrascorso(ctx.Orologio() - ctx.InizioCalcolo);
    if (riuscito) {
        ctx.OperazioneRiuscita = true;
        ctx.Memo.Aggiungi(suite::TestoNumerato("0000Fine calcolo") + " " + d.TitoloModello[0] + trascorso);
    } else {
        suite::Messaggi().Bip();
        ctx.Memo.Aggiungi(suite::TestoNumerato("0000Calcolo interrotto") + " " + d.TitoloModello[0] + trascorso);
    }
    ridisegna();
    if (finestra) finestra->Chiudi();
}

}  // namespace wolb
