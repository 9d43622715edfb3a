/*
 * Brings the results up to date: EseguiAnalisi writes the model, has it solved and reads the
 * results when a calculation is requested or none are valid, then takes the extremes and refreshes
 * the results window and the report preview. When the results are not valid, whichever of the two
 * is open gets closed.
 */
#include "wolb/output/results/AnalisiWOLB.h"

#include <array>

#include "wolb/core/FileModelloVOMA.h"
#include "wolb/fem/CalcoloVOMA.h"

namespace wolb {

namespace {

/// The combination kinds in the order of the flags of StatiLimiteAttivi.
constexpr std::array<int, NumTipiCombinazione> OrdineTipi = {1, 8, 2, 6, 3, 4, 5, 7};

bool RisolviInProcesso(const std::string& cartella) {
    bool ok = false;
    std::string messaggio;
    MemoProgresso memo;
    ContestoVOMA ctx(ok, messaggio, memo);
    ctx.CartellaProgetto = cartella;
    DatiVOMA d;
    CalcoloVOMA(d, ctx, cartella, false);
    return ok;
}

}  // namespace

// A scale already set is kept. A maximum of 12 with a mean size of 2 gives 12 / 60 = 0.2; a
// maximum of 0 leaves the scale at 0, so the next analysis sets it.
void ScalaIniziale(double& scala, double massimo, double dimGraficaMedia) {
    if (scala == 0) scala = massimo / (30 * dimGraficaMedia);
}

int PuntiRegolaStandard(int nodi) { return nodi == 6 ? 4 : nodi == 8 ? 9 : 0; }

void RiduciTipiCombinazione(ProgettoPiastra& p) {
    for (int vista = 1; vista <= 5; ++vista) {
        int& tipo = p.SceltaRisultato.TipoCombinazione[std::size_t(vista)];
        // The kind changes while the list is being walked, so a lowered kind is tested again only
        // if it comes later in the order: 8 switched off becomes 7, and 7, tested last, becomes 6
        // if it is off too.
        for (std::size_t f = 0; f < OrdineTipi.size(); ++f)
            if (tipo == OrdineTipi[f] && !p.StatiLimiteAttivi[f]) --tipo;
    }
}

void EseguiAnalisi(ProgrammaWOLB& programma, AnalisiWOLB& analisi, FinestreAnalisi& finestre) {
    ProgettoPiastra& p = programma.progetto;
    StatoDisegnoWOLB& stato = programma.disegno;
    // Used here as "the results are valid", whatever the field's name says; the reference carries
    // the outcome over to the next call.
    bool& risultatiValidi = stato.ModelloVOMAModificato;
    const std::string cartella = programma.opzioni.CartellaProgetto;
    // Clears the request on every way out, early returns and exceptions included, while the steps
    // below can still read it.
    struct Fine {
        bool& richiesto;
        ~Fine() { richiesto = false; }
    } fine{stato.CalcoloRichiesto};

    if (!stato.CalcoloRichiesto && !finestre.RisultatiVisibili() && !finestre.BozzaVisibile()) return;
    if (stato.CalcoloRichiesto || !risultatiValidi) {
        ScriviModelloVOMA(programma, cartella + "LAST.PBB");
        // A model file that could not be written is never solved: the previous
        // one would give results that pass for the current model's.
        if (OperazioneRiuscita()) {
            risultatiValidi = analisi.Risolvi ? analisi.Risolvi(cartella) : RisolviInProcesso(cartella);
            LeggiRisultatiVOMA(p, cartella, analisi.Risultati);
        } else {
            risultatiValidi = false;
        }
    }
    if (!risultatiValidi) {
        if (finestre.RisultatiVisibili()) finestre.ChiudiRisultati();
        if (finestre.BozzaVisibile()) finestre.ChiudiBozza();
        return;
    }
    analisi.Estremi.CalcolaEstremi(p, analisi.Risultati);
    // The windows are opened before the visibility tests below, so that one opened now is also
    // filled in this pass.
    if (stato.CalcoloRichiesto) {
        finestre.MostraRisultati();
        if (programma.opzioni.BozzaAutomatica) finestre.MostraBozza();
    }
    if (finestre.RisultatiVisibili()) {
        RiduciTipiCombinazione(p);
        const EstremiRisultati& x = analisi.Estremi;
        // Entry 0 of each range covers all the conditions. The fifth scale has no range behind it
        // and starts from 1.
        const std::array<double, 7> massimi = {x.IntervalloSpostamenti[0].Assoluto, x.IntervalloRotazioni[0].Assoluto,
                                               x.IntervalloReazioni[0].Assoluto,    x.IntervalloMomenti[0].Assoluto,
                                               1.0,                                 x.IntervalloTagli[0].Assoluto,
                                               x.IntervalloPressioni[0].Assoluto};
        const double dimensione = analisi.DimGraficaMedia ? analisi.DimGraficaMedia() : 1.0;
        for (std::size_t k = 0; k < massimi.size(); ++k) ScalaIniziale(p.ScaleRisultati[k + 1], massimi[k], dimensione);
        finestre.AggiornaToolBar();
    }
    if (finestre.BozzaVisibile() && analisi.ScriviRelazione) {
        const std::string nome = cartella + "REL1WLB.RTF";
        if (!analisi.ScriviRelazione(nome) || !finestre.CaricaRelazione(nome)) {
            finestre.ChiudiBozza();
        } else {
            // The rewritten report may have fewer chapters: a stored index of 7 with 5 nodes
            // selects none.
            const int c = analisi.CapitoloSelezionato;
            finestre.SelezionaCapitolo(c >= 0 && c < finestre.NumeroCapitoli() ? c : -1);
        }
    }
}

}  // namespace wolb
