// The diagrams of the results window: what each kind shows (scale, decimals,
// symbol, unit), the frame of the value axis, the world window that holds a
// diagram, and the drawing itself on the open graph (screen, clipboard or
// printer page).
//
// The lists of instants and rows, the envelopes and the values along the beam
// come from the calculation engine through RisultatiDiagrammi; tests fill it
// by hand.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "foundation/GrafB.h"
#include "kolv/engine/RisultatiVerifiche.h"
#include "kolv/geometry/CatalogoDiagrammi.h"
#include "kolv/project/ProgettoKOLV.h"
#include "kolv/views/DisegniInput.h"
#include "kolv/views/SelezioneInput.h"

namespace kolv {

/// What the diagrams read of the engine's calculation: its lists, ranges,
/// extreme abscissae and value lookups (CollegaCalcolo fills it). Empty
/// functions give no value and no limit.
struct RisultatiDiagrammi {
    /// The instants and rows each kind offers; not owned. None offers nothing.
    const CatalogoDiagrammi* Diagrammi = nullptr;
    /// Per kind the lowest [0] and highest [1] value of the diagram.
    std::array<std::array<double, 2>, NumeroTipiDiagramma> ScalaDiagrammi{};
    /// [extreme 0 max, 1 min][kind][element][instant position - 1][row position - 1].
    std::array<std::array<Lista3<double>, NumeroTipiDiagramma>, 2> AscisseMaxMin;
    int NCampateCalcolo = 0;
    /// The sample sections of the last checks (first and second phase).
    const RisultatiVerifiche* Verifiche = nullptr;

    /// Maximum and minimum of kind k, time code t, row r at abscissa x; j is
    /// the sample index where the interval search starts.
    std::function<void(int k, int t, int r, int j, double x, double& massimo, double& minimo)> ValoreDiagramma;
    /// Upper and lower limit of kind k at x: 0 and 0 where no rule applies,
    /// beyond +-5e29 for a side without a limit.
    std::function<void(int k, int t, int r, int j, double x, bool sintetico, double& superiore, double& inferiore)>
        TensioniSezione;
    /// Why the check of kind k at time code t could not be made at x (the
    /// engine's message), empty where it was made: such a section shows no
    /// limits and no utilisation, and the message instead of a failed check.
    std::function<std::string(int k, int t, double x)> VerificaNonEseguita;
    /// Rebuilds lists and envelopes (after a change of the reinforcement rows).
    std::function<void()> CalcolaInviluppi;

    const CatalogoDiagrammi& Catalogo() const;
};

/// Scale, decimals, symbol and unit text of a kind.
struct DatiTipoDiagramma {
    double Scala = 0;
    int Decimali = 0;
    std::string Simbolo, Unita;
};
DatiTipoDiagramma DatiDiagramma(const ProgrammaKOLV& programma, int k);

/// Bounds of the value axis and, with c not 0, the frame drawn on the open
/// graph: b divisions, c world ordinate per unit of value, values d..e,
/// offset o, abscissae xmin..xmax. `passoAscisse` is the step of the abscissa
/// lines, `coloreGriglia` and `fontAssi` their look.
void AssiDiagramma(suite::GrafA* g, int decimali, double b, double c, double d, double e, double o, double xmin,
                   double xmax, double& U, double& L, double passoAscisse = 100, suite::Colore coloreGriglia = 0x808080,
                   const FontDisegno& fontAssi = {});

/// The world window xmin, ymin, xmax, ymax that holds the diagram of kind k,
/// measured for a device `larghezza` pixels wide (`misura`: width of a text in
/// pixels with the axis font).
struct EstensioneDiagrammaRis {
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    double SpazioEtichette = 0;  ///< room above the ordinates for the abscissa labels, in the Y extent [L]
};
EstensioneDiagrammaRis EstensioneDiagramma(const ProgrammaKOLV& programma, const RisultatiDiagrammi& r, int k,
                                           double larghezza, const std::function<double(const std::string&)>& misura);

/// Mean span of the supports; 0 with fewer than two supports.
double CampataMedia(const ProgettoKOLV& progetto);
/// The scale the track bar gives at position p (0..70): negative for kind 0;
/// false (nothing to store) when the mean span is not defined.
bool ScalaDaTrackBar(const ProgrammaKOLV& programma, const RisultatiDiagrammi& r, int k, int p, double& scala);
/// The track-bar position that shows scale a.
int PosizioneTrackBar(const ProgrammaKOLV& programma, const RisultatiDiagrammi& r, int k, double a);

/// What a drawing leaves behind for the mouse work of the window.
struct StatoDisegnoDiagramma {
    double AreaMin = 0, AreaMax = 0;  ///< abscissa range of the frame last drawn
    BoxEtichetteDiagramma* Box = nullptr;  ///< label outlines; not owned
    /// Per kind and box (0 instants, 1 rows) the pixel rectangle drawn.
    std::array<std::array<BoxPixel, 2>, NumeroTipiDiagramma> RettangoloBox{};
    /// Per kind and box, which entries of the list were drawable (1..N).
    std::array<std::vector<bool>, NumeroTipiDiagramma> RigheDisegnabili;
    /// The user's offsets of the automatic labels [extreme][kind][element]
    /// [instant position - 1][row position - 1], sized to the data; the
    /// project's tables keep the part that its file holds.
    std::array<std::array<Lista3<Offset2>, NumeroTipiDiagramma>, 2> SpostamentoEtichetteMaxMin;
};

/// The offset of automatic label (e, j) of kind k at positions pT, pR, taken
/// from the project's table the first time it is asked for.
Offset2& SpostamentoEtichettaAutomatica(ProgettoKOLV& progetto, StatoDisegnoDiagramma& stato, int e, int k, int j,
                                        int pT, int pR);
/// Copies an offset changed by the user into the project's table, where the
/// table has room for it.
void SalvaSpostamentoEtichetta(ProgettoKOLV& progetto, StatoDisegnoDiagramma& stato, int e, int k, int j, int pT,
                               int pR);

/// What the drawing needs beside the project: the engine's results, the state
/// it writes, the repaint request and the side view of the beam.
struct ContestoDiagramma {
    ProgrammaKOLV& programma;
    RisultatiDiagrammi& risultati;
    StatoDisegnoDiagramma& stato;
    std::function<void()> Ridisegna;
    std::function<void(suite::GrafB&)> DisegnaStruttura;
    bool PanInCorso = false;
};

/// The band between A and B closed down to the axis, filled with `colore`.
void RiempiDiagramma(suite::GrafA& g, int n, const std::vector<double>& X, const std::vector<double>& A,
                     const std::vector<double>& B, double f, suite::Colore colore);
/// The polyline (X_i, f A_i), i = 1..n, black with pen style `stile`.
void TracciaCurvaDiagramma(suite::GrafA& g, int n, const std::vector<double>& X, const std::vector<double>& A,
                           double f, suite::PenStyle stile);

/// Draws kind k at time code t and row r on the open graph.
void DisegnaDiagramma(suite::GrafB& grafico, ContestoDiagramma& c, int k, int t, int r);

}  // namespace kolv
