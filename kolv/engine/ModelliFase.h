// The phase models of the beam: after every change of the beam data the
// builder turns the project into plane-frame models, one per construction
// phase of each precast beam and one of the final continuous structure, and
// loads them with the prestress and the phase loads.
//
// Models are chains: member m joins node m and node m + 1, which the load steps
// rely on. Messages go one line at a time to the calculation's sink (the main
// window's message list); every text passes through the numbered-text lookup.
#pragma once

#include "foundation/Initiera.h"
#include "kolv/engine/Inviluppi.h"
#include "kolv/engine/KOLVCalcolo.h"
#include "kolv/engine/RisultatiVerifiche.h"
#include "kolv/frame/RisolviTelaio.h"
#include "kolv/geometry/GeometriaTrave.h"
#include "kolv/project/ProgettoKOLV.h"

#include <functional>
#include <string>
#include <vector>

namespace kolv {

/// Where the prestress of one precast beam is transferred to the concrete:
/// abscissae from the beam start and the strand group of each, from index 1.
struct ZoneTrasferimentoTrave {
    int N = 0;
    std::vector<double> X{0.0};
    std::vector<int> Gruppo{0};
};

/// The seven quantities of one tendon (or deviated strand group); segment i
/// joins points i and i + 1. Lists are 1-based.
struct RisultatiCavo {
    double Lunghezza = 0;                 ///< total 3-D length
    std::vector<double> Angolo{0.0};      ///< [segment] atan(dz / dx) in the frame plane
    std::vector<double> FattorePiano{0.0};  ///< [segment] plane length / 3-D length
    std::vector<double> Deviazione{0.0};  ///< [point] angle between the segments meeting there
    std::vector<double> Tensione{0.0};    ///< [segment] stress after friction
    std::vector<double> ForzaX{0.0}, ForzaZ{0.0};  ///< [point] equivalent force components
};

/// The tendon results of one build: deviated strand groups [beam][group],
/// tendons of the precast beams [beam][tendon], second-phase tendons [tendon].
struct RisultatiModelliFase {
    std::vector<std::vector<RisultatiCavo>> TrefoliDeviati;
    std::vector<std::vector<RisultatiCavo>> CaviA;
    std::vector<RisultatiCavo> CaviB;
};

/// The state of one calculation: the success flag of the last step, the text
/// of the last section-routine failure, the builder's flags, the sink of the
/// messages (through the solver's context, which shares it) and the results
/// of the builder.
struct CalcoloKOLV {
    bool EsitoOK = false;
    std::string MessaggioCalcolo;
    bool ModelliGenerati = false;
    bool CalcoloCompleto = false;
    /// Set (with its message) when a frame-model table of the build is full:
    /// the builder stops rather than leave out loads.
    bool TabellaPiena = false;
    /// The unit factors and the message sink of the solver. The factors are
    /// the current units' as the calculation read them at its start
    /// (GeneraModelliFase); every step of the run converts with these.
    ContestoTelaio Telaio;

    std::array<ZoneTrasferimentoTrave, MaxPref + 1> ZoneTrasferimento;
    RisultatiModelliFase Risultati;

    // Values the verification run sets before its checks and hands from stage
    // to stage.
    double AngoloBielleMin = 0, AngoloBielleMax = 0;  ///< strut inclination bounds [rad]
    double EpsilonCampione = 0;         ///< offset of the sample sections just before and after a point
    double NCompressioneMinima = 0;     ///< axial force below which a section counts as compressed
    double ToleranzaSforzoNormale = 0;  ///< axial forces smaller than this are zeroed
    double ToleranzaMomento = 0;        ///< moments smaller than this are zeroed
    double C28 = 0, CRest = 0;          ///< creep shares: 28 days after the slab cast, then to t = inf
    double SDopoGetto = 0;              ///< percent of the beam shrinkage after the slab cast
    double Ns = 0, Np1 = 0, Np2 = 0;    ///< modular ratios of the passive and prestressing steels 1, 2
    /// The smaller design tensile and compressive strengths of the two
    /// concretes at the interface, as the last section checked them.
    double FctdInterfaccia = 0, FcdInterfaccia = 0;
    RisultatiVerifiche Verifiche;       ///< the result store of the checks
    CatalogoDiagrammi Diagrammi;        ///< the instants and rows each diagram offers
    InviluppiDiagrammi Inviluppi;       ///< the envelopes and scales of the diagrams
    /// [beam][item][first-phase section] the prestress of each strand group and
    /// tendon through the first phase: 1 the initial tension of an active
    /// strand group (-1 where it is not active), 2 at t=0, 3 after the losses
    /// up to the slab cast, 4 up to 28 days after it. Lives for the run.
    Lista3<R4> TensioniCaviPunti;
    /// [second-phase section][item] the prestress of each strand group and
    /// tendon of the section's beam at the end of the first phase (-1 for a
    /// strand group not active there), as the restraint change found it.
    Lista2<double> TensioniCaviFase2;
    /// Forces the repaint of the busy animation (the main window's status-bar
    /// panel 8) while a run keeps the event loop waiting; empty does nothing.
    std::function<void()> Avanzamento;

    void MostraAvanzamento() const {
        if (Avanzamento) Avanzamento();
    }

    double LengthFactor() const { return Telaio.FattoriUnita[suite::Lunghezza]; }
    double ForceFactor() const { return Telaio.FattoriUnita[suite::Forza]; }

    /// Appends one line to the message list.
    void Messaggio(const std::string& testo) const {
        if (Telaio.Messaggi) Telaio.Messaggi(testo);
    }
    /// The looked-up internal-error text followed by " " + code.
    std::string ErroreInterno(int codice) const;
};

/// Rebuilds every phase model of the project, the transfer zones and the
/// tendon results. ModelliGenerati is true only when every step completed.
void GeneraModelliFase(ProgrammaKOLV& programma, CalcoloKOLV& calcolo);

/// The data checks that open the build; false (with its message sent) at the
/// first failure.
bool ValidaDatiModelli(const ProgrammaKOLV& programma, const CalcoloKOLV& calcolo);

/// Resets the condition colours 1..16 of the model.
void ColoriCondizioni(TdatiGOLP& modello);

/// The section of one polygon (vertex list of a VerticiSezione), with the cast
/// part weighted by `pesoGetto`.
CaratteristichePoligonali ProprietaSezione(const VerticiSezione& v, double pesoGetto);

/// Fills member NAste as a real member from node i to node i + 1 with the
/// section polygon `v` and its properties.
void CompletaAstaSezione(TdatiGOLP& modello, int i, const VerticiSezione& v, const CaratteristichePoligonali& c,
                         double moduloE, double pesoSpecifico);

/// The model of precast beam a for one first-phase situation: mode 0 at t=0,
/// 1 at lifting, 4 at the slab cast. Sets EsitoOK; on an internal error the
/// model is left incomplete.
void ModificaModello(const ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int a, int modo, const std::string& titolo,
                     TdatiGOLP& modello, const std::string& etichettaTrave);

/// Removes member m; later members move down by one. Nodes are left alone.
void EliminaAsta(TdatiGOLP& modello, int m);

/// The geometry of the final structure in ModelloFase2; false when the builder
/// must stop (message sent).
bool GeometriaModelloFase2(ProgrammaKOLV& programma, CalcoloKOLV& calcolo);

/// The node of the final model that holds the support at abscissa x: the last
/// node at x, or else the nearest within round-off (a beam's origin plus its
/// length and a support at its end can differ in the last digits, as after a
/// change of units); 0 when no node is there.
int NodoAppoggio(const TdatiGOLP& modello, double x);

/// Whether one more entry fits a table holding `conteggio` of `limite`
/// entries of model t; when not, sends the message naming the limit (once)
/// and sets TabellaPiena.
bool SpazioInTabella(CalcoloKOLV& calcolo, const TdatiGOLP& t, int conteggio, int limite, const std::string& tabella);

// ---- Prestress actions

/// The name of the condition of strand group g of beam a; mode 2 is the final
/// structure.
std::string NomiCondizioniFase(const ProgrammaKOLV& programma, int a, int g, int modo);

/// Adds to condition c a concentrated member load (Fh, Fv in global
/// components) at abscissa X and the couple of Fh about the member axis from
/// level yF; e is the label offset. A point outside the model is internal
/// error 9904. Sets EsitoOK.
void ForzaPuntuale(CalcoloKOLV& calcolo, const std::string& etichetta, int c, TdatiGOLP& t, double e, double yF,
                   double Fv, double Fh, double X);

/// One tendon (or deviated strand group) of n points in global coordinates
/// x, y, z [1..n].
struct DatiCavo {
    int Indice = 0;
    int NTrefoli = 0;
    int Estremi = 1;  ///< tensioned from 1 the left, 2 the right, 3 both ends
    double Ap = 0, Sigma0 = 0, Mu = 0, K = 0;
    int Distribuite = 0;  ///< 0 point forces at the bends, other spread over the members
    int N = 0;
    std::vector<double> X{0.0}, Y{0.0}, Z{0.0};
};

/// The force along the tendon after friction, its equivalent forces, their
/// balance check, and the loads of condition c of model t.
void ForzeEquivalentiCavi(const ProgrammaKOLV& programma, CalcoloKOLV& calcolo, const DatiCavo& cavo, int c,
                          TdatiGOLP& t, RisultatiCavo& r);

/// Conditions and loads of the strand groups and tendons of every beam and of
/// the second-phase tendons; false when the builder must stop.
bool AzioniPrecompressione(ProgrammaKOLV& programma, CalcoloKOLV& calcolo);

// ---- Phase loads

/// A vertical line load from x1 to x2 (global abscissae) with intensities q1,
/// q2 on member m of t, in its last condition.
void CaricoRipartito(CalcoloKOLV& calcolo, TdatiGOLP& t, int m, double x1, double x2, double q1, double q2,
                     const std::string& descrizione);

/// Removes from the intervals the stretches the precast beams cover.
void SottraiPrefabbricati(const ProgettoKOLV& progetto, std::vector<std::pair<double, double>>& intervalli);

/// Combinations of the first-phase models, slab-cast loads, the restraint
/// change forces and the final settings of ModelloFase2; false when the
/// builder must stop.
bool CarichiFase(ProgrammaKOLV& programma, CalcoloKOLV& calcolo, int ultimaCondizione);

}  // namespace kolv
