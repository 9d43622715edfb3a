// The mouse on the slab input drawing: what a press, a move, a release and
// Esc do in each interaction mode (the on-screen boxes and their drag with
// corner docking, the label and load selections by click and by window, the
// label move, the loads' move with its base point and offset), the vertex
// snap and the co-ordinate read-out. The window first lets the zoom-window
// and pan tools have the event, turns the rest into these calls with a
// context, and carries out the outcome: the inverting-mode drawing, the
// cursor, the move dialog, the mode change and the repaint.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "wolb/drawing/DisegnoModello.h"
#include "wolb/drawing/DisegnoPiastra.h"
#include "wolb/input/ModiWOLB.h"

namespace wolb {

/// The read-out of a view point: the "x=" and "y=" texts, each rounded to the
/// snap step when it is above 0, fixed-point with 7 digits and `decimali` decimals.
std::pair<std::string, std::string> LetturaCoordinate(double x, double y, double passo, int decimali);

/// The zone vertex nearest to q among those with |dx| and |dy| both below half
/// the viewfinder size; q itself when there is none, or when Ctrl alone is held.
suite::PointD AgganciaVerticeZona(const ProgettoPiastra& p, double dimensioneMirino, bool soloCtrl, suite::PointD q);

/// The wheel's zoom about `punto` (the pointer projected into the view plane):
/// the window's width and height shrink by f = 1.1^(delta / 360), held within
/// 1e-6 .. 1e6, and its centre moves towards the point so that the point stays
/// where it was on screen.
void ZoomRotella(FinestraGrafica& finestra, suite::PointD punto, int delta);

/// One of the two on-screen boxes (0 structural elements, 1 load conditions).
struct OnScreenBox {
    Riquadro Rect;       ///< as last drawn [pixel]
    bool Shown = false;  ///< drawn now, so it takes clicks
    bool operator==(const OnScreenBox&) const = default;
};
/// The boxes of the drawing the window shows: in slab input only the
/// conditions' legend, shown when it was drawn with a width; in the model the
/// model view's own two boxes with their switches.
std::array<OnScreenBox, 2> OnScreenBoxes(const ProgettoPiastra& p, const Riquadro& legend, const RiquadriVista& model);

/// Where a dragged box lands and how it is docked.
struct DockedBox {
    Riquadro Rect;    ///< [pixel]
    int Docking = 0;  ///< 0 free, 1 top-left, 2 bottom-left, 3 top-right, 4 bottom-right corner
    bool operator==(const DockedBox&) const = default;
};
/// The box r moved by (dx, dy) on a paint box of width x height pixels: when
/// one of its corners comes within 20 pixels of the same corner of the paint
/// box (the last pixel row and column), it snaps exactly onto it; the later
/// corner in the order of the codes wins.
DockedBox DockBox(const Riquadro& r, int dx, int dy, int width, int height);

/// What the input drawing keeps between mouse events.
struct InputDrag {
    suite::PointD Pointer;       ///< the pointer's last view point [L]; the window keeps it at every event
    suite::PointD WindowCorner;  ///< first corner of a selection window [L]
    suite::PointD WindowLast;    ///< the corner its band was last drawn to [L]
    suite::PointD Base;          ///< drag start of the labels, base point of the loads' move [L]
    suite::PointD Offset;        ///< offset the moved items were last drawn at [L]
    suite::PointD Viewfinder;    ///< where the viewfinder was last drawn [L]
    bool ViewfinderShown = false;
    int Box = -1;                ///< the box being dragged (0, 1), -1 none
    int PressX = 0, PressY = 0;  ///< the press that started the box drag [pixel]
    Riquadro Outline;            ///< the dragged box's outline as last drawn [pixel]
    bool OutlineShown = false;
    int Docking = 0;  ///< that outline's docking code (DockedBox)
};

/// Where the viewfinder and its snap square are on the drawing: only in the
/// loads' move, once a move has drawn them.
std::optional<suite::PointD> ViewfinderOnScreen(InputMode mode, const InputDrag& d);

/// The label menu's move: the labels follow the pointer from where it is now.
/// Returns the mode to enter.
InputMode StartLabelMove(InputDrag& d);
/// The load menu's move: the base point is awaited, no viewfinder drawn yet.
/// Returns the mode to enter.
InputMode StartLoadMove(InputDrag& d);

/// Adds (dx, dy) to the offset of every selected label (kinds 71..75; other kinds are skipped).
void OffsetSelectedLabels(ProgettoPiastra& p, const StatoModi& modi, double dx, double dy);
/// Puts every selected label back at its default place.
void ResetSelectedLabels(ProgettoPiastra& p, const StatoModi& modi);
/// The move dialog's OK with the offset (dx, dy) in the input mode `mode`:
/// after the base point was taken the selected generic distributed loads move
/// (before it nothing moves); either way the generated model no longer
/// matches the slab.
void ApplyLoadMove(InputMode mode, ProgettoPiastra& p, const StatoModi& modi, double dx, double dy);

/// The mouse button of a press. The middle one belongs to the pan: the input
/// modes take it as any other button.
enum class PressButton { Left, Right, Middle, Other };

/// Whether a press in the input mode `mode` is the pan's gesture: the middle
/// button, or the left one with Ctrl outside the loads' move (where Ctrl
/// alone only turns the vertex snap off).
bool PanGesture(InputMode mode, PressButton button, bool ctrl);

/// What the window read for one press.
struct PressContext {
    PressButton Button = PressButton::Other;
    suite::PointD Pixel;        ///< the pointer on the paint box [pixel]
    bool Shift = false;         ///< a selection window takes what it meets, not only what lies inside
    bool CtrlAlone = false;     ///< Ctrl held without Shift or Alt: no vertex snap
    double ViewfinderSize = 0;  ///< [L]
    std::array<OnScreenBox, 2> Boxes{};
    /// The label outlines and load footprints picked from, through the open
    /// graph's projections; without them nothing is picked.
    const DisegnoPiastra* Piastra = nullptr;
    const VisteWOLB* Viste = nullptr;
};

/// A rubber band between two view points [L].
struct Band {
    suite::PointD From, To;
    bool operator==(const Band&) const = default;
};

/// What the window does after a press, in this order: the erasures in
/// inverting mode, the mode change, the items drawn, the move dialog's OK,
/// the repaint, the data marked changed, the beep.
struct PressOutcome {
    std::optional<Band> EraseBand;                  ///< in the style of the selection window the press ended
    std::optional<suite::PointD> EraseViewfinder;   ///< the viewfinder and snap square drawn there
    std::optional<suite::PointD> EraseSelectionAt;  ///< the selected items' preview at that offset
    std::optional<InputMode> NewMode;
    std::vector<VoceSelezionata> Redraw;  ///< items toggled, drawn in inverting mode where they lie
    bool ConfirmMove = false;             ///< the move dialog's OK
    bool Repaint = false;                 ///< the drawing drawn again
    bool RepaintNow = false;              ///< ... and shown at once
    bool Modified = false;                ///< the data are no longer saved
    bool Beep = false;

    bool operator==(const PressOutcome&) const = default;
};
/// A press in the input mode `mode` (one without a press rule does nothing)
/// with the pointer at d.Pointer.
PressOutcome MousePress(InputMode mode, const PressContext& c, ProgettoPiastra& p, StatoModi& modi, InputDrag& d);

/// What the window read for one move.
struct MoveContext {
    suite::PointD Pixel;        ///< the pointer on the paint box [pixel]
    bool CtrlAlone = false;     ///< Ctrl held without Shift or Alt: no vertex snap
    double ViewfinderSize = 0;  ///< [L]
    std::array<OnScreenBox, 2> Boxes{};
    int Width = 0, Height = 0;  ///< the paint box [pixel]
};

enum class PointerShape { Unchanged, Default, PointingHand };

/// What the window does after a move, in this order: the erasures in
/// inverting mode, the move dialog's fields, the drawings at the new place,
/// the cursor. A box outline is drawn on the picture as the user sees it.
struct MoveOutcome {
    std::optional<Riquadro> EraseOutline, DrawOutline;  ///< the dragged box [pixel]
    std::optional<Band> EraseBand, DrawBand;            ///< in the style of the mode's selection window
    std::optional<suite::PointD> EraseSelectionAt, DrawSelectionAt;
    std::optional<suite::PointD> EraseViewfinder, DrawViewfinder;
    std::optional<suite::PointD> MoveDelta;  ///< the offset the move dialog shows [L]
    PointerShape Cursor = PointerShape::Unchanged;

    bool operator==(const MoveOutcome&) const = default;
};
/// A pointer move in the input mode `mode` with the pointer at d.Pointer.
MoveOutcome MouseMove(InputMode mode, const MoveContext& c, const ProgettoPiastra& p, InputDrag& d);

/// What the window does after a release.
struct ReleaseOutcome {
    std::optional<InputMode> NewMode;
    bool Repaint = false;
    bool operator==(const ReleaseOutcome&) const = default;
};
/// A button released in the input mode `mode`: a box drag ends, the box
/// docked where its outline was docked, or free at the view point of the
/// outline's top-left corner (through the open graph's projection `viste`).
ReleaseOutcome MouseRelease(InputMode mode, ProgettoPiastra& p, const VisteWOLB& viste, InputDrag& d);

/// What Esc ends once the zoom-window and pan tools have let it pass.
enum class EscapeOutcome {
    Nothing,     ///< the normal mode
    CancelMove,  ///< the move dialog's cancel, whose closing leaves the mode
    LeaveMode,   ///< back to the normal mode and a repaint
};
EscapeOutcome EscapeKey(InputMode mode);

}  // namespace wolb
