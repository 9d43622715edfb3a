// The drawing stack of the main window: the view state, the symbols, the slab
// input drawing and the interaction state, joined to the window through its
// service entries.
#pragma once

#include <functional>

#include "wolb/drawing/DisegniRisultati.h"
#include "wolb/drawing/DisegnoPiastra.h"
#include "wolb/input/ModiWOLB.h"
#include "wolb/input/ServiziDisegni.h"

namespace wolb {

/// The painters the dispatcher chooses from.
struct PittoriVista {
    std::function<void(int vista)> Piastra;
    std::function<void(int vista, bool soloBordi)> Modello;
    std::function<void()> Griglia, Assi;
    std::function<void(int vista, int grandezza)> Diagramma3D;
    std::function<void(int vista, int grandezza, const std::vector<bool>& elementi)> VettoriVerticali;
    std::function<void(int grandezza, const std::vector<bool>& elementi)> VettoriOrizzontali;
    std::function<void(int vista, int grandezza, const std::vector<bool>& elementi)> Isolinee;
    std::function<void(int grandezza)> Reazioni;
};

/// Paints view slot `vista` (0 the input drawing, 1..5 the result drawings)
/// with the slot's quantity and drawing mode on the open graph: which painters
/// run, and in which order, follows the slot, the input window's mode and the
/// display flags.
void DisegnaVista(ProgettoPiastra& p, const PittoriVista& pittori, int vista, int grandezza, int modo);

class DisegniWOLB {
public:
    DisegniWOLB(ProgrammaWOLB& programma, suite::GrafA& grafica, const RisultatiVOMA& risultati,
                const EstremiRisultati& estremi);

    VisteWOLB Viste;
    SimboliWOLB Simboli;
    DisegnoPiastra Piastra;
    DisegnoModello Modello;
    StatoIsolinee Isolinee;
    DisegniRisultati Risultati;
    StatoModi Modi;
    /// The painters of this program's drawings.
    PittoriVista Pittori;

    /// Paints a view slot with the program's painters.
    void DisegnaVista(int vista, int grandezza, int modo);
    /// Pixel size of the output the input drawing's open graph draws on.
    std::function<suite::PointD()> Dimensioni;

    /// Fills the window's drawing entries: painting slot 0, extents, drawing
    /// sizes, view preparation and the edge table.
    void Collega(ServiziDisegni& servizi);
    /// Takes the output's size for the placements of the slot's drawing.
    void ImpostaDimensioni();

    /// Inverting outline of a drawn label of kind 71..75 (zone, distributed-load,
    /// concentrated-load, line-load, zone-load labels) shifted by the plan offset
    /// (dx, dy); other kinds or indices draw nothing.
    void DisegnaTrascinamento(int tipo, int indice, double dx, double dy);
    /// Generic distributed load i (1..50) moved by (dx, dy), in inverting grey.
    void EvidenziaCaricoDistribuito(int i, double dx, double dy);
};

}  // namespace wolb
