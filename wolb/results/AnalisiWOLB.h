// The analysis driver of the slab program: after every confirmed data dialog,
// the calculation command and a change of units, it decides whether to solve,
// writes the model file, runs the solver, reads the results, computes their
// extremes and refreshes the results window and the report preview.
#pragma once

#include <functional>
#include <string>

#include "wolb/core/DatiPiastra.h"
#include "wolb/fem/CalcoloVOMA.h"
#include "wolb/results/EstremiRisultati.h"
#include "wolb/results/RisultatiVOMA.h"

namespace wolb {

/// What the driver asks of the results window and of the report preview.
class FinestreAnalisi {
public:
    virtual ~FinestreAnalisi() = default;
    virtual bool RisultatiVisibili() const = 0;
    virtual void MostraRisultati() = 0;
    virtual void ChiudiRisultati() = 0;
    /// Refreshes the results window's tool bar.
    virtual void AggiornaToolBar() = 0;
    /// The results were read again: the results window draws them anew.
    virtual void RisultatiNuovi() = 0;
    virtual bool BozzaVisibile() const = 0;
    virtual void MostraBozza() = 0;
    virtual void ChiudiBozza() = 0;
    /// Loads the report file into the preview; false when it cannot.
    virtual bool CaricaRelazione(const std::string& nomeFile) = 0;
    /// Nodes of the preview's chapter tree, and the selection of one (-1 none).
    virtual int NumeroCapitoli() const = 0;
    virtual void SelezionaCapitolo(int indice) = 0;
};

/// The results of the running program and the services the driver uses.
struct AnalisiWOLB {
    RisultatiVOMA Risultati;
    EstremiRisultati Estremi;
    /// The solver's lines, one per phase; kept until the next calculation.
    MemoProgresso Memo;
    /// The progress window the in-process solver shows while it runs (not
    /// owned); null: none is shown.
    FinestraProgressoVOMA* FinestraProgresso = nullptr;
    /// Runs the solver on the folder's "LAST.PBB"; true when it succeeded.
    /// Empty: the in-process solver.
    std::function<bool(const std::string& cartella)> Risolvi;
    /// Writes the calculation report into the file and rebuilds the preview's
    /// chapter tree; true when written. Empty: the preview is left as it is.
    std::function<bool(const std::string& nomeFile)> ScriviRelazione;
    /// One two-hundredth of the diagonal of the current drawing extents.
    /// Empty: of the model nodes' bounding box.
    std::function<double()> DimGraficaMedia;
    /// The chapter selected in the preview before the report is written again.
    int CapitoloSelezionato = -1;
};

/// Sets a scale still exactly 0 to massimo / (30 x dimGraficaMedia).
void ScalaIniziale(double& scala, double massimo, double dimGraficaMedia);

/// Integration points of the standard rule of an element: 4 for 6 nodes, 9 for 8, else 0.
int PuntiRegolaStandard(int nodi);

/// Steps the combination kind of each results view slot down once when its
/// kind is switched off, testing the kinds in the order 1, 8, 2, 6, 3, 4, 5, 7.
void RiduciTipiCombinazione(ProgettoPiastra& p);

/// The analysis refresh. CalcoloRichiesto is false on every exit.
void EseguiAnalisi(ProgrammaWOLB& programma, AnalisiWOLB& analisi, FinestreAnalisi& finestre);

}  // namespace wolb
