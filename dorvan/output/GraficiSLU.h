// The ultimate-limit-state graph: one plane section of the interaction
// domain with the combinations on it, or the rupture diagrams of the limit
// search, each with the section beside its strains.
#pragma once

#include <vector>

#include "dorvan/output/ContorniEtichette.h"
#include "foundation/GrafA.h"

namespace dorvan {

struct PreferenzeDORVAN;
struct RisultatiDORVAN;

/// The world window a plot set on its graph (centre and sizes) with its
/// scales [pixel per unit]; the results window's mouse reads them back.
struct FinestraGrafico {
    double CX = 0, CY = 0, Larghezza = 0, Altezza = 0;
    double ScalaX = 0, ScalaY = 0;
};

/// What a plot leaves behind besides the label frames.
struct StatoGraficoSLU {
    FinestraGrafico Finestra;
    double DimensioneRiferimento = 0;  ///< rupture diagrams: world diagonal / 100
    int CombinazioneMostrata = 0;      ///< the combination drawn (the critical one for choice 0)
};

/// The combination with the smallest non-negative safety coefficient (the
/// first of equal ones); 0 when none has one.
int CombinazioneCritica(const DatiVerifica& v, const RisultatiDORVAN& r);

/// The plane section of graph OpzioniVista.GraficoOutput (1..6) through
/// combination OpzioniVista.CombinazioneSLUScelta (0: the critical one) on a
/// drawing of `larghezza` x `altezza` pixels: title, grid and axes, the
/// outline coloured by failure mode, the combination points and their labels,
/// whose frames (world, 1..count) replace the window's ContorniEtichetteSLU.
/// Sets the transform of `g`.
void DisegnaSezioneDominio(suite::GrafA& g, const DatiVerifica& v, const PreferenzeDORVAN& p,
                           const RisultatiDORVAN& r, double larghezza, double altezza, StatoGraficoSLU& stato,
                           DisegnoSezione& disegno);

/// The automatic displacement [pixel] of label k of n when every label shows:
/// on a circle of radius widest x factor / sqrt(2 (1 - cos(2 pi / n))) (widest x
/// factor below two labels), at the angle (1 - k) 2 pi / n.
suite::PointD SpostamentoEtichetta(int k, int n, double larghezzaMassima, double fattore);

/// The centre [pixel] of a label box of the given size meant for `posizione`:
/// unchanged when the box leaves the point free, else beside the point towards
/// the centre of the drawing (larghezza x altezza) and inside it, so that a
/// combination's point is never hidden under its own label.
suite::PointD FuoriDalPunto(suite::PointD posizione, suite::PointD punto, double larghezzaRiquadro,
                            double altezzaRiquadro, double larghezza, double altezza);

/// The rupture diagrams of the limit search for combination
/// OpzioniVista.CombinazioneSLUScelta (slot 0 for 0), for the bending signs
/// of OpzioniVista.SceltaRadioOutput (0 both, 1 positive, 2 negative).
void DisegnaDiagrammiRottura(suite::GrafA& g, const DatiVerifica& v, const PreferenzeDORVAN& p,
                             const RisultatiDORVAN& r, double larghezza, double altezza, StatoGraficoSLU& stato);

/// The section with its compressed part beyond the neutral axis y = asse on
/// the side of `segno` (+1 above, -1 below), its visible edges and the bars
/// with their labels (frames into `contorni` A and B, 1-based).
void DisegnaSezioneCompressa(suite::GrafA& g, const DatiVerifica& v, const PreferenzeDORVAN& p, double asse, int segno,
                             std::vector<ContornoEtichetta>& contorniA,
                             std::vector<ContornoEtichetta>& contorniB);

}  // namespace dorvan
