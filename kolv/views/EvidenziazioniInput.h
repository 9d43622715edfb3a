// The highlights the input views draw over a finished drawing: selected bar
// groups and tendons (also where a move or duplicate would put them), a point
// of a tendon path, and the preview and control symbols of the path
// generator. Everything draws with an exclusive-or pen, so drawing the same
// highlight a second time with the same arguments erases it.
#pragma once

#include <span>

#include "foundation/GrafB.h"
#include "kolv/geometry/SezioneCorrente.h"
#include "kolv/views/ContestoViste.h"
#include "kolv/views/GestioneViste.h"

namespace kolv {

/// What a highlight reads: the views' graphs, the project, the composed
/// section of the cross-section view, the tendon outlines the longitudinal
/// view recorded, the view state and the construction situation shown.
struct ContestoEvidenziazioni {
    suite::GrafB& Grafico;
    const ProgrammaKOLV& Programma;
    const SezioneCorrente& Sezione;
    const ContorniCaviVista& Contorni;
    const StatoVisteInput& Stato;
    int Situazione = 6;
};

/// Where a highlight draws: both views (it opens graph 4, then graph 1, and
/// leaves no graph open), or only the longitudinal or the cross-section view
/// on the graph already open (the paint handlers).
enum class VisteEvidenziate { Entrambe, Longitudinale, Trasversale };

/// Pen and brush colours of a highlight by tool code.
struct ColoriEvidenziazione {
    suite::Colore Penna, Pennello;
};
ColoriEvidenziazione ColoriBarraEvidenziata(int strumento);
ColoriEvidenziazione ColoriCavoEvidenziato(int strumento);

/// Bar group `codice` of kind 4 (precast: the packed bar code) or 5 (slab),
/// moved by dX along the beam, dY across and dZ upwards.
void EvidenziaBarra(ContestoEvidenziazioni& c, int tipo, int codice, int strumento, double dZ, double dY, double dX,
                    VisteEvidenziate viste = VisteEvidenziate::Entrambe);
/// Tendon `cavo` of precast beam `trave` (from situation 1 on).
void EvidenziaCavoA(ContestoEvidenziazioni& c, int trave, int cavo, int strumento, double dZ, double dY, double dX,
                    VisteEvidenziate viste = VisteEvidenziate::Entrambe);
/// Second-phase tendon `cavo` (from situation 5 on).
void EvidenziaCavoB(ContestoEvidenziazioni& c, int cavo, int strumento, double dZ, double dY, double dX,
                    VisteEvidenziate viste = VisteEvidenziate::Entrambe);

/// A circle around path point k of a tendon in the longitudinal view: codes
/// 1..NCaviB name second-phase tendons, 10000 + 100 x beam + tendon a tendon
/// of a precast beam. `aperto`: draw on the graph already open.
void EvidenziaPuntoCavo(ContestoEvidenziazioni& c, int codice, int k, bool aperto = false);

/// The path being generated as an aqua dash-dot polyline through points 1..n.
void DisegnaAnteprimaTracciato(suite::GrafA& g, int n, std::span<const double> x, std::span<const double> z);

/// The control symbols of the path generator's stretches: squares of half
/// side h [pixel] on the start, vertex and end points, tangents and vertical
/// lines measured from d [pixel] (the view's first symbol size).
void DisegnaControlliParabola(suite::GrafA& g, const GenerazioneCavo& tratti, double d, double h);

}  // namespace kolv
