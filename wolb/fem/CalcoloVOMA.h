// The solver driver: runs the nine phases in order, checks each one's outcome
// and writes the end of the calculation into the progress memo.
#pragma once

#include <string>

#include "wolb/fem/VOMAProg.h"

namespace wolb {

/// The progress window as the driver sees it (the Qt window implements it).
class FinestraProgressoVOMA {
public:
    virtual ~FinestraProgressoVOMA() = default;
    virtual void Mostra() = 0;
    virtual void Chiudi() = 0;
};

/// Shows "VOMA 6.0 - " + fase + ": " + messaggio (warning box when
/// OperazioneRiuscita is true, error box otherwise) when there is a message;
/// returns esito unchanged.
bool VerificaFase(const ContestoVOMA& ctx, const std::string& fase, const std::string& messaggio,
                  bool esito);

/// Runs the analysis of cartella + "LAST.PBB" (the phases read the context's
/// CartellaProgetto; `cartella` is not used). Outcome in OperazioneRiuscita.
/// A header-only call ends after the input phase.
void CalcoloVOMA(DatiVOMA& d, ContestoVOMA& ctx, const std::string& cartella, bool soloIntestazione,
                 FinestraProgressoVOMA* finestra = nullptr);

}  // namespace wolb
