// What the main window needs from the drawings, results and report of the slab
// program and from the plate model generator and solver, built apart from it.
// Each is one named entry; an empty entry is a seam that the window bridges
// with the least behaviour (named at each entry).
#pragma once

#include <functional>

class QWidget;

namespace wolb {

struct ServiziWOLB {
    /// Paints a view slot on the open graph. Empty: the window draws the grid
    /// and the outlines of zones and holes.
    std::function<void(int vista, int grandezza, int modo)> DisegnaVista;
    /// The interaction-mode setter. Empty: the code is stored, and mode 0
    /// enables the menus, restores the cursor and the drawing's pop-up menu.
    std::function<void(int codice)> ImpostaModo;
    /// The extents of a view slot (0 the input drawing, -1 everything). Empty:
    /// the zones' vertices, or the drawing grid when there are none.
    std::function<void(int vista, double& xmin, double& ymin, double& xmax, double& ymax)> CalcolaEstensione;
    /// Picking tolerance and symbol size from the extents. Empty: nothing.
    std::function<void(double larghezza, double altezza)> ImpostaTolleranze;
    /// Prepares the projection of a view slot. Empty: nothing (plan view).
    std::function<void(int vista)> ImpostaVista;
    /// Rebuilds the model's edge tables. Empty: nothing.
    std::function<void()> CostruisciLatiModello;
    /// The analysis refresh after a confirmed dialog. Empty: nothing.
    std::function<void()> EseguiAnalisi;
    /// Empties the result store, whose results belong to data no longer in
    /// memory. Empty: nothing.
    std::function<void()> AzzeraRisultati;
    /// Draws, or erases when drawn again, the marker of a plan point on the
    /// input drawing. Empty: nothing is drawn.
    std::function<void(double x, double y)> EvidenziaPunto;
    /// Draws, or erases when drawn again, the square marker of a model node.
    /// Empty: nothing is drawn.
    std::function<void(int nodo)> EvidenziaNodo;
    /// The model-generation parameters dialog; true when confirmed. Empty: false.
    std::function<bool()> ParamCreazModello;

    /// Forms of the results and report; null: a stand-in form of that name.
    QWidget* frmOutputWOLB = nullptr;
    QWidget* frmVOMA = nullptr;
    QWidget* frmStampeWOLB = nullptr;
};

}  // namespace wolb
