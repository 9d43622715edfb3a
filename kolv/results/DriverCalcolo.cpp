/*
 * Runs one recalculation pass over the engine, the main window and the output windows, all reached
 * through the interface. AggiornaCalcolo empties the message list, lets PassiCalcolo do the work
 * inside a try block, then clears the user's request and fits the message panel to the messages
 * collected. PassiCalcolo renames the instants, rebuilds the models and, when their results will
 * be seen, runs the checks and refreshes or closes the windows.
 */
#include "kolv/results/DriverCalcolo.h"

#include <chrono>
#include <ctime>
#include <exception>

#include "foundation/Initiera.h"
#include "foundation/Testi.h"

namespace kolv {

namespace {

double OraDelGiorno() {
    const std::time_t adesso = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm locale{};
    localtime_r(&adesso, &locale);
    // Noon gives 43200 / 86400 = 0.5.
    return (locale.tm_hour * 3600.0 + locale.tm_min * 60.0 + locale.tm_sec) / 86400.0;
}

void PassiCalcolo(ProgrammaKOLV& programma, InterfacciaCalcolo& f, StatoDriverCalcolo& stato) {
    StatoKOLV& s = programma.stato;
    AggiornaNomiIstanti(programma);
    f.GeneraModelliFase();
    f.RidisegnaSchemaStatico();
    // With no window open and no request the checks are skipped; names, models and the static
    // scheme are already up to date by then.
    const bool mostra = f.RisultatiVisibile() || s.VerificaRichiesta || f.AnteprimaVisibile() || f.DettagliVisibile();
    if (!mostra) return;
    s.CalcoloInCorso = true;
    stato.OraInizioCalcolo = OraDelGiorno();
    // With a bar 800 wide and panels of 100 and 60, the indicator starts at 800 - 100 - 60 + 3 =
    // 643.
    stato.OrigineAvanzamentoX = f.LarghezzaBarraStato() - f.LarghezzaPannelloStato(8) - f.LarghezzaPannelloStato(9) + 3;
    stato.OrigineAvanzamentoY = 3;
    if (f.ModelliFaseGenerati()) f.EseguiVerifiche();
    s.CalcoloInCorso = false;
    f.RidisegnaBarraStato();
    // The models are tested again because the checks above are skipped without them.
    if (f.VerificheEseguite() && f.ModelliFaseGenerati()) {
        if (s.VerificaRichiesta) {
            f.MostraRisultati();
            if (programma.impostazioni.OpzioniMiscellanea.AutoPreview) f.MostraAnteprima();
        }
        // Visibility is asked afresh, since the request may just have opened these windows.
        if (f.RisultatiVisibile()) f.AggiornaToolBarRisultati();
        if (f.AnteprimaVisibile()) f.AnteprimaRelazione();
        bool dettagliOK = true;
        if (f.DettagliVisibile()) dettagliOK = f.AggiornaDettagli();
        if (!dettagliOK) f.ChiudiDettagli();
    } else {
        if (f.RisultatiVisibile()) f.ChiudiRisultati();
        if (f.AnteprimaVisibile()) f.ChiudiAnteprima();
    }
}

}  // namespace

void AggiornaNomiIstanti(ProgrammaKOLV& programma) {
    const ProgettoKOLV& p = programma.progetto;
    auto& nomi = programma.stato.NomiIstanti;
    // The day of the slab cast (the transport day comes before it).
    const int getto = p.TempiCostruzione[3];
    const bool prefEGetti = p.NPref > 0 && p.NGetti > 0;
    nomi[5] = prefEGetti ? suite::TestoNumerato("0931dopo getto 2a fase") : "t=" + std::to_string(getto);
    // The first case that holds wins, so tendons B hide the cast; with neither, a cast at 30 gives
    // "t=58".
    if (p.NCaviB > 0) nomi[6] = suite::TestoNumerato("0932dopo iniezione cavi postesi B");
    else if (prefEGetti) nomi[6] = suite::TestoNumerato("0984dopo maturazione getto in opera");
    else if (p.NGetti > 0) nomi[6] = suite::TestoNumerato("0985allo scassero");
    else nomi[6] = "t=" + std::to_string(getto + 28);
    nomi[8] = p.NCaviB > 0 ? suite::TestoNumerato("0934dopo postensione + cambio vincoli")
                           : suite::TestoNumerato("0986dopo cambio vincoli");
}

void AggiornaCalcolo(ProgrammaKOLV& programma, InterfacciaCalcolo& f, StatoDriverCalcolo& stato) {
    StatoKOLV& s = programma.stato;
    f.SvuotaMessaggi();
    try {
        PassiCalcolo(programma, f, stato);
    } catch (const std::exception& e) {
        // Left as it was, the indicator would turn for ever and the next edit
        // would open the results unasked; the results are not trustworthy.
        s.CalcoloInCorso = false;
        f.CalcoloIncompleto();
        // Added before the messages are counted below, so the panel reports the error too.
        f.AggiungiMessaggio(suite::TestoNumerato("0993Errore interno") + " " + e.what());
        f.RidisegnaBarraStato();
        if (f.RisultatiVisibile()) f.ChiudiRisultati();
        if (f.AnteprimaVisibile()) f.ChiudiAnteprima();
    }
    // Cleared only here because PassiCalcolo reads it twice; both the normal and the failed path
    // pass through.
    s.VerificaRichiesta = false;
    const int n = f.NumeroMessaggi();
    if (n == 0) {
        f.PannelloMessaggi(false, 0, {});
    } else {
        suite::Bip();
        f.PannelloMessaggi(true, f.AltezzaPannelloMessaggi(n),
                           std::to_string(n) + " " + suite::TestoNumerato("0991messaggi"));
    }
    f.DisponiPannelli();
}

}  // namespace kolv
