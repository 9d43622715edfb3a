#include "wolb/results/AnalisiWOLB.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "wolb/core/FileModelloVOMA.h"
#include "wolb/fem/CalcoloVOMA.h"

namespace wolb {

namespace {

/// The combination kinds in the order of the flags of StatiLimiteAttivi.
constexpr std::array<int, NumTipiCombinazione> OrdineTipi = {1, 8, 2, 6, 3, 4, 5, 7};

bool RisolviInProcesso(AnalisiWOLB& analisi, const std::string& cartella) {
    bool ok = false;
    std::string messaggio;
    ContestoVOMA ctx(ok, messaggio, analisi.Memo);
    ctx.CartellaProgetto = cartella;
    DatiVOMA d;
    CalcoloVOMA(d, ctx, cartella, false, analisi.FinestraProgresso);
    return ok;
}

/// Without the drawings' extents: one two-hundredth of the diagonal of the
/// nodes' bounding box (1 for a model without extent).
double DimensioneMedia(const ProgettoPiastra& p) {
    const int n = std::min<int>(p.NumNodi, static_cast<int>(p.NodoX.size()) - 1);
    if (n < 1) return 1;
    double x0 = p.NodoX[1], x1 = x0, y0 = p.NodoY[1], y1 = y0;
    for (int i = 2; i <= n; ++i) {
        x0 = std::min(x0, p.NodoX[std::size_t(i)]);
        x1 = std::max(x1, p.NodoX[std::size_t(i)]);
        y0 = std::min(y0, p.NodoY[std::size_t(i)]);
        y1 = std::max(y1, p.NodoY[std::size_t(i)]);
    }
    const double d = std::hypot(x1 - x0, y1 - y0) / 200;
    return d > 0 ? d : 1;
}

}  // namespace

void ScalaIniziale(double& scala, double massimo, double dimGraficaMedia) {
    if (scala == 0) scala = massimo / (30 * dimGraficaMedia);
}

int PuntiRegolaStandard(int nodi) { return nodi == 6 ? 4 : nodi == 8 ? 9 : 0; }

void RiduciTipiCombinazione(ProgettoPiastra& p) {
    for (int vista = 1; vista <= 5; ++vista) {
        int& tipo = p.SceltaRisultato.TipoCombinazione[std::size_t(vista)];
        for (std::size_t f = 0; f < OrdineTipi.size(); ++f)
            if (tipo == OrdineTipi[f] && !p.StatiLimiteAttivi[f]) --tipo;
    }
}

void EseguiAnalisi(ProgrammaWOLB& programma, AnalisiWOLB& analisi, FinestreAnalisi& finestre) {
    ProgettoPiastra& p = programma.progetto;
    StatoDisegnoWOLB& stato = programma.disegno;
    bool& risultatiValidi = stato.ModelloVOMAModificato;
    const std::string cartella = programma.opzioni.CartellaProgetto;
    struct Fine {
        bool& richiesto;
        ~Fine() { richiesto = false; }
    } fine{stato.CalcoloRichiesto};

    if (!stato.CalcoloRichiesto && !finestre.RisultatiVisibili() && !finestre.BozzaVisibile()) return;
    bool letti = false;
    if (stato.CalcoloRichiesto || !risultatiValidi) {
        ScriviModelloVOMA(programma, cartella + "LAST.PBB");
        // A model file that could not be written is never solved: the previous
        // one would give results that pass for the current model's.
        if (OperazioneRiuscita())
            risultatiValidi = analisi.Risolvi ? analisi.Risolvi(cartella) : RisolviInProcesso(analisi, cartella);
        else
            risultatiValidi = false;
        // After a failed run the result files are the previous run's: read
        // they would pass for this model's results (or fail record by record,
        // a box each), so the store is emptied instead and the phase's own
        // message is the only one.
        if (risultatiValidi) {
            LeggiRisultatiVOMA(p, cartella, analisi.Risultati);
            letti = true;
        } else {
            analisi.Risultati = RisultatiVOMA{};
            analisi.Estremi = EstremiRisultati{};
        }
    }
    if (!risultatiValidi) {
        if (finestre.RisultatiVisibili()) finestre.ChiudiRisultati();
        if (finestre.BozzaVisibile()) finestre.ChiudiBozza();
        return;
    }
    analisi.Estremi.CalcolaEstremi(p, analisi.Risultati);
    if (stato.CalcoloRichiesto) {
        finestre.MostraRisultati();
        if (programma.opzioni.BozzaAutomatica) finestre.MostraBozza();
    }
    if (finestre.RisultatiVisibili()) {
        RiduciTipiCombinazione(p);
        const EstremiRisultati& x = analisi.Estremi;
        const std::array<double, 7> massimi = {x.IntervalloSpostamenti[0].Assoluto, x.IntervalloRotazioni[0].Assoluto,
                                               x.IntervalloReazioni[0].Assoluto,    x.IntervalloMomenti[0].Assoluto,
                                               1.0,                                 x.IntervalloTagli[0].Assoluto,
                                               x.IntervalloPressioni[0].Assoluto};
        const double dimensione = analisi.DimGraficaMedia ? analisi.DimGraficaMedia() : DimensioneMedia(p);
        for (std::size_t k = 0; k < massimi.size(); ++k) ScalaIniziale(p.ScaleRisultati[k + 1], massimi[k], dimensione);
        // What the window keeps of the previous results (its isolines) would
        // be drawn over the new model.
        if (letti)
            finestre.RisultatiNuovi();
        else
            finestre.AggiornaToolBar();
    }
    if (finestre.BozzaVisibile() && analisi.ScriviRelazione) {
        const std::string nome = cartella + "REL1WLB.RTF";
        if (!analisi.ScriviRelazione(nome) || !finestre.CaricaRelazione(nome)) {
            finestre.ChiudiBozza();
        } else {
            const int c = analisi.CapitoloSelezionato;
            finestre.SelezionaCapitolo(c >= 0 && c < finestre.NumeroCapitoli() ? c : -1);
        }
    }
}

}  // namespace wolb
