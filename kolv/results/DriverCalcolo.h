// The recalculation driver of the beam program: after every change of data it
// rebuilds the phase models, runs the checks when a window will show them or
// the user asked for them, opens, refreshes or closes the windows that show
// results and reports the number of calculation messages.
//
// The engine and the three output windows are reached through the interface
// below, so the driver is plain C++ and its tests use a fake.
#pragma once

#include <string>

#include "kolv/project/ProgettoKOLV.h"

namespace kolv {

/// What the driver needs of the engine, of the main window and of the three
/// output windows (results, report preview, verification details).
class InterfacciaCalcolo {
public:
    virtual ~InterfacciaCalcolo() = default;
    // Engine.
    virtual void GeneraModelliFase() = 0;
    virtual void EseguiVerifiche() = 0;
    virtual bool ModelliFaseGenerati() const = 0;
    virtual bool VerificheEseguite() const = 0;
    /// Marks the calculation incomplete (after a step failed unexpectedly).
    virtual void CalcoloIncompleto() = 0;
    // Main window.
    virtual void SvuotaMessaggi() = 0;
    virtual void AggiungiMessaggio(const std::string& testo) = 0;
    virtual int NumeroMessaggi() const = 0;
    /// Hidden panel: altezza 0; otherwise the panel's height and its caption.
    virtual void PannelloMessaggi(bool visibile, int altezza, const std::string& didascalia) = 0;
    virtual void DisponiPannelli() = 0;
    virtual void RidisegnaSchemaStatico() = 0;
    virtual void RidisegnaBarraStato() = 0;
    virtual int LarghezzaBarraStato() const = 0;
    /// Width of status-bar panel k (counted from 0).
    virtual int LarghezzaPannelloStato(int k) const = 0;
    /// Height of the message panel holding `messaggi` messages [pixel].
    virtual int AltezzaPannelloMessaggi(int messaggi) const = 0;
    // Results window.
    virtual bool RisultatiVisibile() const = 0;
    virtual void MostraRisultati() = 0;
    virtual void ChiudiRisultati() = 0;
    virtual void AggiornaToolBarRisultati() = 0;
    // Report preview.
    virtual bool AnteprimaVisibile() const = 0;
    virtual void MostraAnteprima() = 0;
    virtual void ChiudiAnteprima() = 0;
    virtual void AnteprimaRelazione() = 0;
    // Verification details.
    virtual bool DettagliVisibile() const = 0;
    /// Rewrites the details of the section last queried; false when its file
    /// could not be written whole.
    virtual bool AggiornaDettagli() = 0;
    virtual void ChiudiDettagli() = 0;
};

/// Where the calculation indicator of the status bar is drawn (only left and
/// top are set) and when the running checks started.
struct StatoDriverCalcolo {
    int OrigineAvanzamentoX = 0, OrigineAvanzamentoY = 0;
    /// Local time of day as a fraction of a day.
    double OraInizioCalcolo = 0;
};

/// Renames the 5th, 6th and 8th construction instants from the project.
void AggiornaNomiIstanti(ProgrammaKOLV& programma);

/// Brings every result up to date. VerificaRichiesta is false afterwards and
/// CalcoloInCorso never stays set, also when a step throws: the error then
/// goes to the message list and the calculation counts as incomplete.
void AggiornaCalcolo(ProgrammaKOLV& programma, InterfacciaCalcolo& finestre, StatoDriverCalcolo& stato);

}  // namespace kolv
