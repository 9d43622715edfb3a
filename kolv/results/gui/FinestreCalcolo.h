// The recalculation driver of the running program: the engine's calculation,
// the main window's message list and status bar, the results window, the
// report preview and the verification details, as the driver sees them.
#pragma once

#include <functional>
#include <memory>

#include "kolv/engine/ModelliFase.h"
#include "kolv/results/DriverCalcolo.h"

namespace suite {
class TfrmBozza;
}

namespace kolv {

class TfrmInputKOLV;
class TfrmOutputKOLV;
struct RisultatiDiagrammi;

/// A window of the results side made when it is first needed: with `crea`
/// true the window (made now if it was not yet), with `crea` false the window
/// if it was made, otherwise null. A window never made is not visible and
/// needs no closing, so questions about it make nothing.
template <class Finestra>
using FinestraAlBisogno = std::function<Finestra*(bool crea)>;

class FinestreCalcolo : public InterfacciaCalcolo {
public:
    /// Every reference must outlive this object; the preview may be null. The
    /// results window's diagrams read `calcolo` from now on.
    FinestreCalcolo(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, TfrmInputKOLV& input, TfrmOutputKOLV& output,
                    suite::TfrmBozza* bozza);
    /// The same with the results window and the preview made when first needed
    /// (`risultati` is the results window's data); the program's start makes
    /// them after the main window's first paint.
    FinestreCalcolo(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, TfrmInputKOLV& input,
                    RisultatiDiagrammi& risultati, FinestraAlBisogno<TfrmOutputKOLV> output,
                    FinestraAlBisogno<suite::TfrmBozza> bozza);

    /// Runs the driver.
    void AggiornaCalcolo();
    /// Makes the results window (linked to the calculation) and the preview
    /// now if they are not yet: the program's start does it after the first
    /// paint, so that their first use is immediate.
    void PreparaFinestre();
    StatoDriverCalcolo Stato;

    /// The report-contents dialog over the results window, modal; its report
    /// reads this calculation and goes to the preview window.
    void RelazioneDiCalcolo();

    /// The report writer of the preview, by default the report the choices
    /// select; seams: the verification-details window (visible, refresh with
    /// its success, close).
    std::function<void()> ScriviAnteprima;
    std::function<bool()> DettagliAperti;
    std::function<bool()> RiscriviDettagli;
    std::function<void()> ChiudiFinestraDettagli;

    void GeneraModelliFase() override;
    void EseguiVerifiche() override;
    bool ModelliFaseGenerati() const override;
    bool VerificheEseguite() const override;
    void CalcoloIncompleto() override;
    void SvuotaMessaggi() override;
    void AggiungiMessaggio(const std::string& testo) override;
    int NumeroMessaggi() const override;
    void PannelloMessaggi(bool visibile, int altezza, const std::string& didascalia) override;
    int AltezzaPannelloMessaggi(int messaggi) const override;
    void DisponiPannelli() override;
    void RidisegnaSchemaStatico() override;
    void RidisegnaBarraStato() override;
    int LarghezzaBarraStato() const override;
    int LarghezzaPannelloStato(int k) const override;
    bool RisultatiVisibile() const override;
    void MostraRisultati() override;
    void ChiudiRisultati() override;
    void AggiornaToolBarRisultati() override;
    bool AnteprimaVisibile() const override;
    void MostraAnteprima() override;
    void ChiudiAnteprima() override;
    void AnteprimaRelazione() override;
    bool DettagliVisibile() const override;
    bool AggiornaDettagli() override;
    void ChiudiDettagli() override;

private:
    /// The results window, made now if it was not yet, linked to the calculation.
    TfrmOutputKOLV& Output();
    /// The results window if made.
    TfrmOutputKOLV* OutputFatta() const { return output_(false); }

    ProgrammaKOLV& programma_;
    CalcoloKOLV& calcolo_;
    TfrmInputKOLV& input_;
    RisultatiDiagrammi& risultati_;
    FinestraAlBisogno<TfrmOutputKOLV> output_;
    FinestraAlBisogno<suite::TfrmBozza> bozza_;
    bool outputCollegata_ = false;
};

}  // namespace kolv
