// The drawing stack of the main window: the view state, the symbols, the slab
// input drawing and the interaction state, joined to the window through its
// service entries.
#pragma once

#include <functional>

#include "wolb/core/gui/ServiziWOLB.h"
#include "wolb/output/drawing/DisegnoPiastra.h"
#include "wolb/output/drawing/ModiWOLB.h"

namespace wolb {

class DisegniWOLB {
public:
    DisegniWOLB(ProgrammaWOLB& programma, suite::GrafA& grafica);

    VisteWOLB Viste;
    SimboliWOLB Simboli;
    DisegnoPiastra Piastra;
    StatoModi Modi;
    /// Pixel size of the input drawing's paint box.
    std::function<suite::PointD()> Dimensioni;

    /// Fills the window's drawing entries: painting slot 0, extents, drawing
    /// sizes, view preparation and the edge table.
    void Collega(ServiziWOLB& servizi);
    /// Slot 0: the reference grid, the slab and the axes.
    void DisegnaVistaInput();

    /// Inverting outline of a drawn label of kind 71..75 (zone, distributed-load,
    /// concentrated-load, line-load, zone-load labels) shifted by the plan offset
    /// (dx, dy); other kinds or indices draw nothing.
    void DisegnaTrascinamento(int tipo, int indice, double dx, double dy);
    /// Generic distributed load i (1..50) moved by (dx, dy), in inverting grey.
    void EvidenziaCaricoDistribuito(int i, double dx, double dy);
};

}  // namespace wolb
