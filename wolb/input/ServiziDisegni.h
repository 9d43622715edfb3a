// The main window's entries that the drawing stack fills (DisegniWOLB::Collega):
// painting a view slot, its extents, the drawing sizes, the view's projection
// and the model's edge tables. Plain, so that the drawings need nothing of the
// window; the window's full set of entries (gui/ServiziWOLB.h) holds these.
#pragma once

#include <functional>

namespace wolb {

struct ServiziDisegni {
    /// Paints a view slot on the open graph. Empty: the window draws the grid
    /// and the outlines of zones and holes.
    std::function<void(int vista, int grandezza, int modo)> DisegnaVista;
    /// The extents of a view slot (0 the input drawing, -1 everything). Empty:
    /// the zones' vertices, or the drawing grid when there are none.
    std::function<void(int vista, double& xmin, double& ymin, double& xmax, double& ymax)> CalcolaEstensione;
    /// Picking tolerance and symbol size from the extents. Empty: nothing.
    std::function<void(double larghezza, double altezza)> ImpostaTolleranze;
    /// Prepares the projection of a view slot. Empty: nothing (plan view).
    std::function<void(int vista)> ImpostaVista;
    /// Rebuilds the model's edge tables. Empty: nothing.
    std::function<void()> CostruisciLatiModello;
};

}  // namespace wolb
