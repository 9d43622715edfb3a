// The edit modes of the input drawing and what a mouse press does in each:
// the selection, the points and bars entered, the dimension lines and label
// offsets written into the check. The window turns its mouse events into a
// press in world coordinates, calls MousePress and carries out the outcome
// (the dialogs it names, the mode change, the repaint).
#pragma once

#include <optional>
#include <string_view>

#include "dorvan/core/DatiVerifica.h"
#include "dorvan/core/ProgrammaDORVAN.h"
#include "dorvan/output/SelezioneDORVAN.h"
#include "foundation/ZoomPan.h"

namespace dorvan {

/// The codes of the drawing's edit mode (`ModoEditInput`). The numbers are
/// the stored codes and carry meaning: a window selection is its selection
/// mode + 2, a destination pick its base pick x 10 + 2, a mirror's second
/// point its first x 10, a rotation preview its centre pick x 10 + 1.
enum class EditMode : int {
    None = 0,
    SelectVertices1 = 1,
    SelectVertices2 = 41,
    SelectBarsA = 4,
    SelectBarsB = 42,
    SelectDimensionLines = 7,
    SelectLabels = 17,
    SelectWholeSection = 23,
    WindowVertices1 = 3,
    WindowVertices2 = 43,
    WindowBarsA = 6,
    WindowBarsB = 44,
    WindowDimensionLines = 9,
    WindowLabels = 19,
    EnterPolygon1 = 10,
    EnterPolygon2 = 18,
    PlaceBarsA = 11,
    PlaceBarsB = 111,
    PlaceBarMesh = 12,
    PlaceBarCircle = 13,
    AutoBarsWithoutPick = 112,
    PickDimensionEnds = 14,
    PlaceDimensionLine = 15,
    MoveDimensionOffsets = 8,
    MoveLabels = 47,
    MoveBaseVertices1 = 2,
    MoveBaseVertices2 = 45,
    MoveBaseBars = 5,
    MoveBaseSection = 58,
    MoveDestinationVertices1 = 22,
    MoveDestinationVertices2 = 452,
    MoveDestinationBars = 52,
    MoveDestinationSection = 582,
    MirrorFirstPointVertices1 = 31,
    MirrorFirstPointBarsA = 34,
    MirrorSecondPointVertices1 = 310,
    MirrorSecondPointBarsA = 340,
    RotateCentreVertices1 = 53,
    RotateCentreVertices2 = 54,
    RotateCentreBarsA = 55,
    RotateCentreBarsB = 56,
    RotateCentreSection = 57,
    RotatePreviewVertices1 = 531,
    RotatePreviewVertices2 = 541,
    RotatePreviewBarsA = 551,
    RotatePreviewBarsB = 561,
    RotatePreviewSection = 571,
};

constexpr int Code(EditMode m) { return static_cast<int>(m); }
constexpr EditMode ModeOf(int code) { return static_cast<EditMode>(code); }

/// The window selection started from a selection mode, and back.
constexpr EditMode WindowModeOf(EditMode selection) { return ModeOf(Code(selection) + 2); }
constexpr EditMode SelectionModeOf(EditMode window) { return ModeOf(Code(window) - 2); }
/// The second step of a move, a mirror or a rotation from its first pick, and back.
constexpr EditMode DestinationModeOf(EditMode base) { return ModeOf(Code(base) * 10 + 2); }
constexpr EditMode SecondMirrorPointModeOf(EditMode first) { return ModeOf(Code(first) * 10); }
constexpr EditMode RotationPreviewModeOf(EditMode centre) { return ModeOf(Code(centre) * 10 + 1); }
constexpr EditMode FirstStepOf(EditMode second) { return ModeOf(Code(second) / 10); }

/// Groups of modes the figures, keys and commands go by.
bool IsSelection(EditMode m);         ///< picking vertices, bars or dimension lines (1, 4, 7, 41, 42)
bool IsWindowSelection(EditMode m);   ///< a window selection under way (3, 6, 9, 19, 43, 44)
bool IsPolygonEntry(EditMode m);      ///< 10, 18
bool IsBarPlacing(EditMode m);        ///< 11, 111
bool IsMeshOrCircle(EditMode m);      ///< 12, 13
bool IsMoveBase(EditMode m);          ///< 2, 45, 5, 58
bool IsMoveDestination(EditMode m);   ///< 22, 452, 52, 582
bool IsMirrorFirstPoint(EditMode m);  ///< 31, 34
bool IsMirrorSecondPoint(EditMode m); ///< 310, 340
bool IsRotationCentre(EditMode m);    ///< 53 .. 57
bool IsRotationPreview(EditMode m);   ///< 531 .. 571
/// The modes where the cursor picks a point for an insertion or an operation.
bool IsPointPicking(EditMode m);

/// Which sets a move, a rotation or a whole-section operation carries.
struct ModeSets {
    bool Vertices1 = false, Vertices2 = false, BarsA = false, BarsB = false;
};
/// The sets of the move modes (base or destination) and of the rotation
/// modes (centre or preview); none for any other mode.
ModeSets SetsOfMode(EditMode m);

/// The cursor [L] rounded to the snap step (not when the step is 0 or less)
/// and, with elementSnap, moved onto a vertex or entered point within the
/// tolerance in the modes that pick points (all but 0, 11, 12 and 111),
/// unless Ctrl alone is held.
PuntoEdit SnapCursor(int mode, const PuntoEdit& cursor, double step, bool elementSnap, bool ctrlAlone,
                     const DatiVerifica& v, const BufferEdit& b, double tolerance);

/// Leaves the edit mode `from` and prepares the edit state for `to`: a
/// selection is dropped when leaving mode 0 or 15, the figures a new mode
/// starts are marked absent, the whole-section mode selects every vertex and
/// bar, the bar-placing modes note how many bars existed before them, the
/// move and rotation modes load their elements into the buffer.
void EnterEditMode(int from, int to, const DatiVerifica& v, BufferEdit& b, StatoEditInput& e);

/// The mouse button of a press, as the edit modes tell them apart (the
/// middle button belongs to the pan and never reaches them).
enum class PressButton { Left, Right, Other };

/// What the window read for one press.
struct PressContext {
    PressButton Button = PressButton::Other;
    PuntoEdit Snapped;               ///< the cursor rounded to the snap step [L]
    bool Shift = false;              ///< Shift held
    bool CtrlAlone = false;          ///< Ctrl held without Shift or Alt: no element snap
    double Tolerance = 10;           ///< picking tolerance, the viewfinder size [L]
    double BarDiameter = 0;          ///< diameter of the bars placed with the mouse [mm]
    double LengthFactor = 1;         ///< current length unit per centimetre
    const DisegnoSezione* Drawing = nullptr;  ///< the last screen drawing (labels, centroid); may be null
    /// The move dialog's base-point fields as read (a field that does not
    /// read gives 0); absent when there is no move dialog.
    std::optional<PuntoEdit> MoveBaseFields;
    bool MirrorFirstPointOpen = false;  ///< the mirror dialog's first-point fields take input
};

/// A dialog command the press asks the window to run.
enum class DialogCommand {
    None,
    ConfirmMove,        ///< the move and duplicate dialog's confirm
    CancelMove,         ///< the move and duplicate dialog's cancel
    ConfirmMirror,      ///< the mirror dialog's confirm
    ConfirmRotation,    ///< the rotation dialog's confirm
    PlaceMeshAt,        ///< DialogPoint into the bars dialog's mesh point fields, then its confirm
    PlaceCircleAt,      ///< DialogPoint into the bars dialog's circle centre fields, then its confirm
    AskDimensionKind,   ///< the dimension-kind dialog, before the mode changes
};

/// What the window does after a press, in this order: the read-out, the edit
/// menu, the dialog, the mode change, the repaint, the bar table, the
/// results, the change signal, the beep.
struct PressOutcome {
    std::optional<PuntoEdit> ReadOut;  ///< a point snapped further than the read-out shows
    bool PrepareEditMenu = false;      ///< the edit pop-up opens: enable its items
    DialogCommand Dialog = DialogCommand::None;
    PuntoEdit DialogPoint;             ///< for PlaceMeshAt and PlaceCircleAt [L]
    std::optional<EditMode> NewMode;   ///< through ImpostaModoEditInput
    bool SuppressPopup = false;        ///< the press must not open the drawing's pop-up
    bool Repaint = false;
    int RefillBars = 0;                ///< bar table to refill: 0 none, 1 type A, 2 type B
    bool UpdateOutput = false;         ///< AggiornaOutput with every flag set
    bool Modified = false;             ///< SegnalaModifica
    bool Beep = false;

    bool operator==(const PressOutcome&) const = default;
};

/// A press in the edit mode `mode` (any code; one without a press rule does
/// nothing) with the cursor at e.PuntoCursore: changes the selection, the
/// entry buffer, the check and the edit state as the mode says, and tells the
/// window what is left for it.
PressOutcome MousePress(int mode, const PressContext& c, DatiVerifica& v, BufferEdit& b, StatoEditInput& e);

/// What the window read for one mouse move.
struct MoveContext {
    PuntoEdit Snapped;               ///< the cursor snapped to the grid and to a vertex under it [L]
    bool CtrlAlone = false;          ///< Ctrl held without Shift or Alt
    double Tolerance = 10;           ///< picking tolerance, the viewfinder size [L]
    const DisegnoSezione* Drawing = nullptr;  ///< the last screen drawing; may be null
    /// The point fields of the edit dialogs as read (a field that does not
    /// read gives 0); absent when the dialog does not exist.
    std::optional<PuntoEdit> MoveBaseFields, MirrorFirstFields, RotationCentreFields;
};

/// Dialog fields a move writes the snapped point into.
enum class PointFields { None, MoveBase, MoveDestination, MirrorFirst, MirrorSecond, RotationCentre };

/// What the window does after a move, in this order: the fields, the
/// dialog's preview (displacement, mirror, angle), the bars dialog's reading.
struct MoveOutcome {
    PointFields WriteFields = PointFields::None;  ///< the snapped point goes into these fields
    std::optional<PuntoEdit> MoveDelta;  ///< displacement the move dialog shows [L]
    bool MirrorPreview = false;          ///< the mirror dialog previews about e.PuntoPreso .. the snapped point
    /// The rotation dialog's angle field [rad]: confirming turns by minus the
    /// field, so it holds minus the preview's angle.
    std::optional<double> RotationAngle;
    bool ReadMeshFields = false;  ///< the bars dialog's mesh or circle fields into e.ParametriMaglia
    bool Repaint = false;

    bool operator==(const MoveOutcome&) const = default;
};

/// A mouse move in the edit mode `mode` with the cursor at e.PuntoCursore:
/// the rubber bands and previews of the mode (polygon end, window corner,
/// moved and turned elements in the buffer, dimension offset) follow it, and
/// the edit state keeps the cursor, the snapped point and the viewfinder
/// size of this move for the next one.
MoveOutcome MouseMove(int mode, const MoveContext& c, const DatiVerifica& v, BufferEdit& b, StatoEditInput& e);

/// The offset of the dimension line being placed (mode 15) or moved (mode 8)
/// with the cursor at e.PuntoCursore: an existing line under the cursor lends
/// its own unless Ctrl alone is held; otherwise the signed distance from the
/// line measured between the two ends (mode 15: the two selected elements;
/// mode 8: the first selected line's ends and kind). 0 when the selection
/// does not give both ends.
double OffsetAtCursor(int mode, const DatiVerifica& v, const BufferEdit& b, const StatoEditInput& e,
                      double tolerance, bool ctrlAlone, const DisegnoSezione* d);

/// Whether an item of the edit pop-up ("Annulla1", "Cancella1", "Sposta1",
/// "Duplica1", "Specchia1", "Ruota1", "Proprieta1") is enabled in the mode
/// with the selection empty or not.
bool EditOperationEnabled(int mode, bool emptySelection, std::string_view item);

/// The mouse button of a press as the zoom window and the pan tell them apart.
enum class MouseButton { Left, Right, Middle, Other };

/// A press at p on the drawing as the zoom window and the pan take it; not
/// Handled: the edit mode takes it. A zoom window with no pan on top takes
/// every press: the left button its corners, the right one drops the first
/// corner or, before there is one, ends the zoom window; the middle button
/// beeps and other buttons do nothing. Otherwise the middle button is the pan
/// command, which starts the pan and grabs p or ends a pan that is on; while
/// panning the left button grabs p too, and the right and other buttons go to
/// the edit mode.
suite::ZoomPanEffects ZoomPanPress(suite::ZoomPan& zoomPan, MouseButton button, const PuntoEdit& p);

/// What Esc ends in the input drawing, besides the open material lists it
/// always closes: the zoom or pan tool first, then the edit mode.
enum class EscapeOutcome {
    Nothing,       ///< no tool and no edit mode
    EndZoomPan,    ///< Esc to the zoom window and pan, which end the pan or else the zoom window
    Beep,          ///< the mesh and circle modes end only through their dialog
    CancelMirror,  ///< the mirror dialog's cancel, which also leaves the mode
    LeaveMode,     ///< back to mode 0 and a repaint
};
/// Esc with the zoom window and pan `zoomPan` and the edit mode `mode`.
EscapeOutcome EscapeKey(const suite::ZoomPan& zoomPan, int mode);

}  // namespace dorvan
