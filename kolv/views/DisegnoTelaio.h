// The static scheme of one plane-frame model: grid, members and hinges,
// restraints and springs, every kind of load in the colour of its condition,
// labels of loads and members, span dimension lines, node numbers and the
// title box. Labels record their outlines so that the view can pick them.
#pragma once

#include <string>
#include <vector>

#include "foundation/GrafB.h"
#include "kolv/frame/TdatiGOLP.h"
#include "kolv/views/DisegniInput.h"

namespace kolv {

/// The label outlines of the static scheme, one per labelled item (index as
/// in the model; entry 0 unused). Sized to the items drawn.
struct TBoxCarichiTelaio {
    std::vector<ContornoEtichetta> Aste;                ///< members 1..200
    std::vector<ContornoEtichetta> CarichiDistribuiti;  ///< 1..200
    std::vector<ContornoEtichetta> CarichiNodali;       ///< 1..100
    std::vector<ContornoEtichetta> CarichiParziali;     ///< 1..1000
    std::vector<ContornoEtichetta> CarichiConcentrati;  ///< 1..1000
    std::vector<ContornoEtichetta> Coppie;              ///< 1..1000
};

/// What the drawing takes from the program's settings and view state.
struct OpzioniDisegnoTelaio {
    suite::Colore ColoreSfondo = suite::Bianco;  ///< input window background: labels, hinges, node boxes
    suite::Colore ColoreGriglie = suite::RGB(192, 192, 192);  ///< grid pen
    suite::Colore ColoreQuote = suite::Nero;                  ///< dimension-line pen
    FontDisegno FontGriglie;     ///< grid labels
    FontDisegno FontQuote;       ///< dimension texts
    FontDisegno FontEtichette;   ///< node numbers, member and load labels
    FontDisegno FontTitoli;      ///< title box and heading
    int DecimaliLunghezze = 2;
    int DecimaliForzeMomenti = 2;
    int DecimaliAngoli = 5;
    int DecimaliCarichiLineari = 2;
    GrigliaDisegno Griglia;      ///< area and step of the static-scheme grid
    bool DisegnoRapido = false;  ///< an animated zoom is running: no grid, no labels
    std::string NomeIstante;     ///< name of the phase shown
    int FaseVisualizzata = 5;
    int NPref = 1;
    int TraveCorrente = 1;
    DidascaliaGrafico Didascalia;  ///< heading of printed and copied drawings
};

/// Index into ColoreCondizione of the colour of condition c: conditions 1..10,
/// 11..20, ... share the colours 1..10; condition 0 takes entry 0.
int IndiceColoreCondizione(int c);

/// Draws `modello` on the open graph. The graph is neither opened nor closed
/// here; the model's drawing sizes must be set.
void DisegnaTelaio(suite::GrafB& grafico, const TdatiGOLP& modello, const OpzioniDisegnoTelaio& opzioni,
                   TBoxCarichiTelaio& box);

}  // namespace kolv
