/*
 * Each call of the window's seam regenerates the phase models, redraws paint box 3, runs the
 * checks if they were requested and hands the collected messages to the window.
 */
#include "kolv/gui/RicalcoloKOLV.h"

#include "kolv/engine/Verifiche.h"

namespace kolv {

RicalcoloKOLV::RicalcoloKOLV(TfrmInputKOLV& finestra, ProgrammaKOLV& programma)
    : finestra_(finestra), programma_(programma) {
    // These callbacks capture this, so the object must outlive their use.
    calcolo_.Telaio.Messaggi = [this](const std::string& m) { messaggi_.push_back(m); };
    calcolo_.Avanzamento = [this] { finestra_.MostraAvanzamento(); };
    finestra_.AggiornaCalcoloSeam = [this] { Esegui(); };
}

void RicalcoloKOLV::Esegui() {
    StatoKOLV& stato = programma_.stato;
    messaggi_.clear();
    GeneraModelliFase(programma_, calcolo_);
    finestra_.RidisegnaPaintBox(3);
    if (stato.VerificaRichiesta && calcolo_.ModelliGenerati) {
        stato.CalcoloInCorso = true;
        EseguiVerifiche(programma_, calcolo_);
        stato.CalcoloInCorso = false;
        finestra_.AggiornaBarraStato();
    }
    // Cleared even when no models were generated, so the request does not linger.
    stato.VerificaRichiesta = false;
    finestra_.MostraMessaggi(messaggi_);
}

}  // namespace kolv
