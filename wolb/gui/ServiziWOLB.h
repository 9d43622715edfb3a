// What the main window needs from the drawings, results and report of the slab
// program and from the plate model generator and solver, built apart from it.
// Each is one named entry; an empty entry is a seam that the window bridges
// with the least behaviour (named at each entry).
#pragma once

#include <functional>

#include "wolb/input/ModiWOLB.h"
#include "wolb/input/ServiziDisegni.h"

class QWidget;

namespace wolb {

/// The drawing entries come from the plain side (ServiziDisegni); the rest
/// are the window's own.
struct ServiziWOLB : ServiziDisegni {
    /// The interaction-mode setter. Empty: the mode is stored, and the normal
    /// mode enables the menus, restores the cursor and the drawing's pop-up menu.
    std::function<void(InputMode modo)> ImpostaModo;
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
