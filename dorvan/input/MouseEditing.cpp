/*
 * Turns presses, moves and Esc on the section drawing into changes of three shared objects: the
 * check data, the entry buffer and the edit state. EnterEditMode prepares buffer and state for a
 * mode, MouseMove keeps the previews in them without touching the check, and MousePress enters
 * points, bars, dimension lines and offsets. Neither mouse function changes the mode or opens a
 * dialog; each returns an outcome for the caller to carry out. Operations in two steps rely on
 * EnterEditMode running between the presses. Vertices, bars, dimension lines and buffered points
 * count from 1.
 */
#include "dorvan/input/MouseEditing.h"

#include <cmath>

#include "foundation/Geometria.h"
#include <utility>

namespace dorvan {

namespace {

// Each pair of a stored code and the code it derives from must stay in step
// with the arithmetic that derives it.
static_assert(WindowModeOf(EditMode::SelectVertices1) == EditMode::WindowVertices1);
// Worked through: 41 + 2 = 43, and SelectionModeOf takes the same 2 off again. Renumbering one
// side alone stops the build here instead of sending a press into an unrelated mode.
static_assert(WindowModeOf(EditMode::SelectVertices2) == EditMode::WindowVertices2);
static_assert(WindowModeOf(EditMode::SelectBarsA) == EditMode::WindowBarsA);
static_assert(WindowModeOf(EditMode::SelectBarsB) == EditMode::WindowBarsB);
static_assert(WindowModeOf(EditMode::SelectDimensionLines) == EditMode::WindowDimensionLines);
static_assert(WindowModeOf(EditMode::SelectLabels) == EditMode::WindowLabels);
// A base pick times ten plus 2: 2 gives 22 and, further down, 45 gives 452.
static_assert(DestinationModeOf(EditMode::MoveBaseVertices1) == EditMode::MoveDestinationVertices1);
static_assert(DestinationModeOf(EditMode::MoveBaseVertices2) == EditMode::MoveDestinationVertices2);
static_assert(DestinationModeOf(EditMode::MoveBaseBars) == EditMode::MoveDestinationBars);
static_assert(DestinationModeOf(EditMode::MoveBaseSection) == EditMode::MoveDestinationSection);
static_assert(SecondMirrorPointModeOf(EditMode::MirrorFirstPointVertices1) == EditMode::MirrorSecondPointVertices1);
static_assert(SecondMirrorPointModeOf(EditMode::MirrorFirstPointBarsA) == EditMode::MirrorSecondPointBarsA);
static_assert(RotationPreviewModeOf(EditMode::RotateCentreVertices1) == EditMode::RotatePreviewVertices1);
static_assert(RotationPreviewModeOf(EditMode::RotateCentreSection) == EditMode::RotatePreviewSection);
// Integer division by ten drops the final 0, 1 or 2, so FirstStepOf undoes all three derivations:
// 561 / 10 = 56 and 340 / 10 = 34.
static_assert(FirstStepOf(EditMode::RotatePreviewBarsB) == EditMode::RotateCentreBarsB);
static_assert(FirstStepOf(EditMode::MirrorSecondPointBarsA) == EditMode::MirrorFirstPointBarsA);

// The first selected element alone decides; a dimension line (type 3) further down the selection
// does not count. The empty test has to come before the element is read, and the range 1 ..
// NQuotature lets callers index v.Quotature with Indice without another check.
bool SelectedDimensionLine(const StatoEditInput& e, const DatiVerifica& v) {
    return !e.SelezioneInput.empty() && e.SelezioneInput[0].Tipo == 3 && e.SelezioneInput[0].Indice >= 1 &&
           e.SelezioneInput[0].Indice <= v.NQuotature;
}

// The stored offset (dx, dy) of a selected label; null for any other element
// or an index outside its store.
std::pair<double*, double*> LabelOffset(DatiVerifica& v, const ElementoSelezione& el) {
    // The pointers returned aim into v itself, so writing through them changes the check directly.
    // Both are null or neither is, which is why callers need to test just one.
    const int i = el.Indice;
    // Types 10 and 13 are the labels of the type A and type B bars. Index 0 is accepted as well,
    // although the bars themselves count from 1.
    if ((el.Tipo == 10 || el.Tipo == 13) && i >= 0 && i <= MaxArmature) {
        EtichettaArmatura& t = (el.Tipo == 10 ? v.EtichetteArmatureA : v.EtichetteArmatureB)[i];
        return {&t.DX, &t.DY};
    }
    if (el.Tipo == 14 && i >= 1 && i <= GruppiEtichetteSLE) {
        Etichetta& t = v.EtichetteCombinazioni.Voce500[static_cast<std::size_t>(i)];
        return {&t.DX, &t.DY};
    }
    // Indices 0 to 5 live in slots 1 to 6, hence the + 1 below: index 0 reaches slot 1 and index 5
    // slot 6.
    if (el.Tipo == 15 && i >= 0 && i <= 5) {
        Etichetta& t = v.OpzioniGraficiFile.EtichetteDisegnoInput[static_cast<std::size_t>(i + 1)];
        return {&t.DX, &t.DY};
    }
    return {nullptr, nullptr};
}

}  // namespace

// Label picking is left out here, while its window mode is included in IsWindowSelection. The two
// groups are therefore not mirror images, and one cannot be derived from the other by adding 2.
bool IsSelection(EditMode m) {
    return m == EditMode::SelectVertices1 || m == EditMode::SelectVertices2 || m == EditMode::SelectBarsA ||
           m == EditMode::SelectBarsB || m == EditMode::SelectDimensionLines;
}

bool IsWindowSelection(EditMode m) {
    return m == EditMode::WindowVertices1 || m == EditMode::WindowVertices2 || m == EditMode::WindowBarsA ||
           m == EditMode::WindowBarsB || m == EditMode::WindowDimensionLines || m == EditMode::WindowLabels;
}

bool IsPolygonEntry(EditMode m) { return m == EditMode::EnterPolygon1 || m == EditMode::EnterPolygon2; }

bool IsBarPlacing(EditMode m) { return m == EditMode::PlaceBarsA || m == EditMode::PlaceBarsB; }

bool IsMeshOrCircle(EditMode m) { return m == EditMode::PlaceBarMesh || m == EditMode::PlaceBarCircle; }

bool IsMoveBase(EditMode m) {
    return m == EditMode::MoveBaseVertices1 || m == EditMode::MoveBaseVertices2 || m == EditMode::MoveBaseBars ||
           m == EditMode::MoveBaseSection;
}

// Both tests are needed because the division by ten loses the last digit. Code 23, the
// whole-section selection, also has first step 2, which is a move base, but the destination of 2
// is 22, so 23 is rejected.
bool IsMoveDestination(EditMode m) { return IsMoveBase(FirstStepOf(m)) && m == DestinationModeOf(FirstStepOf(m)); }

bool IsMirrorFirstPoint(EditMode m) {
    return m == EditMode::MirrorFirstPointVertices1 || m == EditMode::MirrorFirstPointBarsA;
}

bool IsMirrorSecondPoint(EditMode m) {
    return m == EditMode::MirrorSecondPointVertices1 || m == EditMode::MirrorSecondPointBarsA;
}

// Relies on the five centre codes being consecutive, 53 to 57. A new mode numbered inside that
// range would count as a rotation centre, and 58 just above it is already a move base.
bool IsRotationCentre(EditMode m) {
    return Code(m) >= Code(EditMode::RotateCentreVertices1) && Code(m) <= Code(EditMode::RotateCentreSection);
}

// As for the move destinations, the first step is found and then derived forward again: 551 gives
// 55, and 55 x 10 + 1 gives 551. Code 552 would share the first step yet fail the second
// comparison.
bool IsRotationPreview(EditMode m) { return IsRotationCentre(FirstStepOf(m)) && m == RotationPreviewModeOf(FirstStepOf(m)); }

bool IsPointPicking(EditMode m) {
    return IsMoveBase(m) || IsMoveDestination(m) || IsPolygonEntry(m) || IsBarPlacing(m) || IsMeshOrCircle(m) ||
           m == EditMode::AutoBarsWithoutPick || IsMirrorFirstPoint(m) || IsMirrorSecondPoint(m) ||
           IsRotationCentre(m) || IsRotationPreview(m);
}

// Tells CaricaPuntiEdit what to load, so the base or centre step and its second step must share a
// case: otherwise the preview would show other elements than the first pick did. The braces follow
// the member order of ModeSets: vertices 1, vertices 2, bars A, bars B.
ModeSets SetsOfMode(EditMode m) {
    switch (m) {
    case EditMode::MoveBaseVertices1: case EditMode::MoveDestinationVertices1:
    case EditMode::RotateCentreVertices1: case EditMode::RotatePreviewVertices1:
        return {true, false, false, false};
    case EditMode::MoveBaseVertices2: case EditMode::MoveDestinationVertices2:
    case EditMode::RotateCentreVertices2: case EditMode::RotatePreviewVertices2:
        return {false, true, false, false};
    // Moving bars takes both types together, whereas the rotation modes below keep type A and type
    // B apart.
    case EditMode::MoveBaseBars: case EditMode::MoveDestinationBars:
        return {false, false, true, true};
    case EditMode::RotateCentreBarsA: case EditMode::RotatePreviewBarsA:
        return {false, false, true, false};
    case EditMode::RotateCentreBarsB: case EditMode::RotatePreviewBarsB:
        return {false, false, false, true};
    case EditMode::MoveBaseSection: case EditMode::MoveDestinationSection:
    case EditMode::RotateCentreSection: case EditMode::RotatePreviewSection:
        return {true, true, true, true};
    // Mirror modes end up here too and get no sets, as do codes that name no mode.
    default:
        return {};
    }
}

PuntoEdit SnapCursor(int mode, const PuntoEdit& cursor, double step, bool elementSnap, bool ctrlAlone,
                     const DatiVerifica& v, const BufferEdit& b, double tolerance) {
    PuntoEdit p = cursor;
    // std::round takes halves away from zero, so the grid is symmetric about the origin: with step
    // 0.5, 1.3 becomes 1.5, while 1.25 and -1.25 become 1.5 and -1.5. A step of 0 must not get
    // here, since it would divide by zero.
    if (step > 0) {
        p.x = std::round(p.x / step) * step;
        p.y = std::round(p.y / step) * step;
    }
    // Placing bars and meshes goes by the grid alone.
    const EditMode m = ModeOf(mode);
    // The element search starts from the rounded point, not from the raw cursor: with step 10 a
    // cursor at 14 is searched from 10. The tolerance is thus measured after the grid has had its
    // effect.
    if (elementSnap && m != EditMode::None && m != EditMode::PlaceBarsA && m != EditMode::PlaceBarMesh &&
        m != EditMode::PlaceBarsB)
        AgganciaElemento(v, b, mode, tolerance, ctrlAlone, p.x, p.y);
    return p;
}

// Clean-up for the old mode comes first and preparation for the new one second. The order matters
// where both touch the same field, as when going straight from one bar-placing mode to the other.
// The check is only read.
void EnterEditMode(int from, int to, const DatiVerifica& v, BufferEdit& b, StatoEditInput& e) {
    const EditMode vecchio = ModeOf(from), nuovo = ModeOf(to);
    // Leaving the other modes keeps the selection, since their next step needs it: the two picked
    // ends must survive the passage to PlaceDimensionLine, and selected vertices the passage to a
    // move or rotation. After a line is placed, dropping the ends lets the next pair start from
    // nothing.
    if (vecchio == EditMode::None || vecchio == EditMode::PlaceDimensionLine) e.SelezioneInput.clear();
    // While bars are being placed, NBarre is not a count of buffered bars but the floor for taking
    // bars back. Left standing, it would make later loops over the buffer run over bars nobody
    // loaded.
    if (vecchio == EditMode::PlaceBarsA || vecchio == EditMode::PlaceBarsB) b.NBarre = 0;
    const PuntoEdit nessuno;
    switch (nuovo) {
    case EditMode::SelectVertices1: case EditMode::SelectVertices2: case EditMode::SelectBarsA:
    case EditMode::SelectBarsB: case EditMode::SelectDimensionLines:
        e.PuntoPrecedente = nessuno;
        break;
    case EditMode::SelectWholeSection:
        // These calls toggle, so the result is the whole section only if the selection starts
        // empty; an element already in it would drop out. The element types are 1 and 6 for the
        // vertices of sections 1 and 2, and 2 and 4 for bars A and B.
        for (int i = 1; i <= v.NVerticiSez1; ++i) CommutaSelezioneInput(e.SelezioneInput, 1, i);
        for (int i = 1; i <= v.NVerticiSez2; ++i) CommutaSelezioneInput(e.SelezioneInput, 6, i);
        for (int i = 1; i <= v.NArmatureA; ++i) CommutaSelezioneInput(e.SelezioneInput, 2, i);
        for (int i = 1; i <= v.NArmatureB; ++i) CommutaSelezioneInput(e.SelezioneInput, 4, i);
        break;
    case EditMode::EnterPolygon1: case EditMode::EnterPolygon2:
        e.PuntoPreso = e.PuntoPrecedente = nessuno;
        // Entry starts with an empty buffer; MousePress counts the points up from here and
        // compares them with the vertices already in the check.
        b.NPunti = 0;
        b.NBarre = 0;
        break;
    case EditMode::PlaceBarsA: case EditMode::PlaceBarsB:
        e.DiametroInserimento = 0;
        // Only the bars placed from now on can be taken back.
        b.NBarre = nuovo == EditMode::PlaceBarsA ? v.NArmatureA : v.NArmatureB;
        break;
    case EditMode::AutoBarsWithoutPick:
        e.PuntoPreso = nessuno;
        break;
    case EditMode::PlaceBarMesh: case EditMode::PlaceBarCircle:
        e.PuntoPreso = nessuno;
        e.ParametriMaglia = {};
        e.DiametroInserimento = 0;
        break;
    case EditMode::PickDimensionEnds:
        // AngoloFinestra has a second use in this mode: MouseMove keeps there the position of the
        // element under the mouse. Clearing it prevents a corner left by an earlier window
        // selection from showing as a marked element.
        e.PuntoPrecedente = e.PrimoEstremoQuota = e.AngoloFinestra = nessuno;
        e.TipoQuotaCorrente = 0;
        break;
    case EditMode::PlaceDimensionLine:
        e.OffsetQuotaPrecedente = Nessuno;
        e.PuntoPrecedente = nessuno;
        break;
    case EditMode::MoveDimensionOffsets:
        e.OffsetQuotaPrecedente = Nessuno;
        // Starts from the offset the first line has now, because MouseMove copies OffsetQuota into
        // OffsetQuotaPrecedente before working out a new one. Without a valid first line the old
        // value stays.
        if (SelectedDimensionLine(e, v)) e.OffsetQuota = v.Quotature[static_cast<std::size_t>(e.SelezioneInput[0].Indice)].Offset;
        break;
    case EditMode::MoveLabels:
        // The move starts at the cursor; the frames are first drawn where
        // no earlier drawing needs erasing.
        e.PuntoPreso = e.PuntoCursore;
        e.PuntoPrecedente = {-Nessuno, -Nessuno};
        break;
    case EditMode::MoveBaseVertices1: case EditMode::MoveBaseVertices2: case EditMode::MoveBaseBars:
    case EditMode::MoveBaseSection:
    case EditMode::RotateCentreVertices1: case EditMode::RotateCentreVertices2: case EditMode::RotateCentreBarsA:
    case EditMode::RotateCentreBarsB: case EditMode::RotateCentreSection: {
        e.PuntoPrecedente = e.PuntoPreso = nessuno;
        const ModeSets insiemi = SetsOfMode(nuovo);
        // Loaded only after the selection clean-up above, and from the check, so coming back from
        // a preview also discards the moved or turned copies in the buffer.
        CaricaPuntiEdit(v, b, insiemi.Vertices1, insiemi.Vertices2, insiemi.BarsA, insiemi.BarsB);
        break;
    }
    case EditMode::MoveDestinationVertices1: case EditMode::MoveDestinationVertices2:
    case EditMode::MoveDestinationBars: case EditMode::MoveDestinationSection:
        // PuntoPreso is deliberately not cleared, unlike in the base step, since the press that
        // led here has just stored the base point in it. The flag stays set until MouseMove has a
        // base point to draw from.
        e.DisegnoGuidato = true;
        break;
    case EditMode::MirrorFirstPointVertices1: case EditMode::MirrorFirstPointBarsA:
        e.PuntoPrecedente = e.PuntoPreso = nessuno;
        e.DisegnoGuidato = true;
        break;
    default:
        break;
    }
}

double OffsetAtCursor(int mode, const DatiVerifica& v, const BufferEdit& b, const StatoEditInput& e,
                      double tolerance, bool ctrlAlone, const DisegnoSezione* d) {
    const Selezione& sel = e.SelezioneInput;
    // The search uses the code of PlaceDimensionLine whatever the mode, so both modes look for the
    // same elements. In mode 8 it can also find the line being moved; that returns its stored
    // offset, hence no displacement.
    if (!ctrlAlone) {
        int tipo = 0, indice = 0;
        CercaElemento(v, b, Code(EditMode::PlaceDimensionLine), tolerance, e.PuntoCursore.x, e.PuntoCursore.y,
                      tipo, indice, d);
        if (tipo == 3) return v.Quotature[static_cast<std::size_t>(indice)].Offset;
    }
    // Starts from the kind chosen for a new line; when a line is being moved, its own stored kind
    // replaces it below.
    int k1 = 0, t1 = 0, k2 = 0, t2 = 0, direzione = e.TipoQuotaCorrente;
    if (ModeOf(mode) == EditMode::MoveDimensionOffsets) {
        if (!SelectedDimensionLine(e, v)) return 0;
        const Quotatura& q = v.Quotature[static_cast<std::size_t>(sel[0].Indice)];
        k1 = q.Elemento1, t1 = q.Tipo1, k2 = q.Elemento2, t2 = q.Tipo2, direzione = q.Direzione;
    } else {
        // Exactly two ends are required. With one or none there is no line to measure from, and 0
        // is returned.
        if (sel.size() != 2) return 0;
        k1 = sel[0].Indice, t1 = sel[0].Tipo, k2 = sel[1].Indice, t2 = sel[1].Tipo;
    }
    const PuntoEdit a = CoordinateElemento(v, b, t1, k1, d), c = CoordinateElemento(v, b, t2, k2, d);
    return OffsetQuota(direzione, a.x, a.y, c.x, c.y, e.PuntoCursore.x, e.PuntoCursore.y);
}

// The tests run from the most general to the most particular. Cancelling stays possible with
// nothing selected, so it precedes the empty test. An unlisted name counts as enabled once
// something is selected, outside label mode.
bool EditOperationEnabled(int mode, bool emptySelection, std::string_view item) {
    if (item == "Annulla1") return true;
    if (emptySelection) return false;
    const EditMode m = ModeOf(mode);
    // Labels can only be moved or edited.
    if (m == EditMode::SelectLabels) return item == "Sposta1" || item == "Proprieta1";
    // Mirroring needs no mention here, as the next test refuses it for dimension lines. With
    // vertices of section 2 selected, for example, "Ruota1" is enabled and "Specchia1" is not.
    if (m == EditMode::SelectDimensionLines && (item == "Duplica1" || item == "Ruota1")) return false;
    if (item == "Specchia1") return m == EditMode::SelectVertices1 || m == EditMode::SelectBarsA;
    return true;
}

// Works in place on the check, the buffer and the state, and collects in r what is left for the
// window. A refused press usually sets Beep and breaks off before the check is changed.
PressOutcome MousePress(int mode, const PressContext& c, DatiVerifica& v, BufferEdit& b, StatoEditInput& e) {
    PressOutcome r;
    const EditMode m = ModeOf(mode);
    const bool left = c.Button == PressButton::Left, right = c.Button == PressButton::Right;
    switch (m) {
    case EditMode::SelectVertices1: case EditMode::SelectBarsA: case EditMode::SelectDimensionLines:
    case EditMode::SelectVertices2: case EditMode::SelectBarsB: case EditMode::SelectLabels:
        if (right) {
            r.PrepareEditMenu = true;
        } else if (left) {
            // Zero in tipo means nothing was found, so it must be set before the search. The
            // search goes by the raw cursor rather than the snapped point, letting elements off
            // the grid be picked.
            int tipo = 0, indice = 0;
            CercaElemento(v, b, mode, c.Tolerance, e.PuntoCursore.x, e.PuntoCursore.y, tipo, indice, c.Drawing);
            if (tipo != 0) {
                CommutaSelezioneInput(e.SelezioneInput, tipo, indice);
            } else if (m != EditMode::SelectLabels) {
                // Empty space: a window selection starts at the cursor.
                e.AngoloFinestra = e.PuntoPrecedente = e.PuntoCursore;
                r.NewMode = WindowModeOf(m);
            }
            r.Repaint = true;
        }
        break;
    case EditMode::WindowVertices1: case EditMode::WindowBarsA: case EditMode::WindowDimensionLines:
    case EditMode::WindowLabels: case EditMode::WindowVertices2: case EditMode::WindowBarsB:
        // Any button ends the window; only the left one selects with it.
        if (left)
            SelezionaFinestra(v, e.SelezioneInput, mode, e.AngoloFinestra.x, e.AngoloFinestra.y, e.PuntoCursore.x,
                              e.PuntoCursore.y, c.Shift, c.Drawing);
        // Returns to the selection mode the window started from, for example 43 - 2 = 41. The
        // pop-up is held back because the right button, too, ends a window and would otherwise
        // open it at once.
        r.NewMode = SelectionModeOf(m);
        r.SuppressPopup = true;
        r.Repaint = true;
        break;
    case EditMode::EnterPolygon1: case EditMode::EnterPolygon2: {
        // Vertices already in the check share the limit with the points being entered: with 3
        // existing, entry stops at MaxVertici - 3 points, or at 400 if that comes first.
        const int esistenti = m == EditMode::EnterPolygon1 ? v.NVerticiSez1 : v.NVerticiSez2;
        if (left) {
            if (b.NPunti + esistenti >= MaxVertici || b.NPunti >= 400) {
                r.Beep = true;
                break;
            }
            // The point stored is the one the moving end shows: snapped to a
            // vertex under the cursor as the move snapped it.
            PuntoEdit q = c.Snapped;
            AgganciaElemento(v, b, mode, c.Tolerance, c.CtrlAlone, q.x, q.y);
            r.ReadOut = q;
            // Counting up first puts the first point at index 1. This is the slot where MouseMove
            // keeps the moving end, so the fixed point takes its place and the next move uses the
            // slot after it.
            ++b.NPunti;
            b.XPunti[static_cast<std::size_t>(b.NPunti)] = q.x;
            b.YPunti[static_cast<std::size_t>(b.NPunti)] = q.y;
        } else if (right) {
            if (b.NPunti == 0) {
                r.Beep = true;
                break;
            }
            // Just the count goes down. The dropped point stays in the slot after the last one
            // until the next mouse move overwrites it with the moving end.
            --b.NPunti;
        }
        r.Repaint = true;
        break;
    }
    case EditMode::PlaceBarsA: case EditMode::PlaceBarsB: {
        const bool tipoA = m == EditMode::PlaceBarsA;
        // A reference to the count in the check, so raising or lowering n adds or removes a bar
        // there at once, without any confirmation.
        int& n = tipoA ? v.NArmatureA : v.NArmatureB;
        if (left) {
            if (n >= MaxArmature) {
                r.Beep = true;
                break;
            }
            // The count goes up before the slot is filled, so the new bar lands at n. Its label is
            // reset along with it: a slot freed by taking a bar back may still hold a label
            // offset, which the new bar would inherit.
            ++n;
            Armatura& a = (tipoA ? v.ArmatureA : v.ArmatureB)[n];
            const double d = c.BarDiameter;
            a = Armatura{c.Snapped.x, c.Snapped.y, suite::AreaBarra(d, c.LengthFactor), d, 1};
            (tipoA ? v.EtichetteArmatureA : v.EtichetteArmatureB)[n] = EtichettaArmatura{};
        } else if (right) {
            // Only the bars placed since the mode began can be taken back.
            if (n <= b.NBarre) {
                r.Beep = true;
                break;
            }
            --n;
        } else {
            break;
        }
        // Reached after both adding and removing a bar, since either changes the bar table, the
        // results and the check. Refusals and other buttons have broken off above.
        e.DiametroInserimento = 0;
        r.Repaint = true;
        r.RefillBars = tipoA ? 1 : 2;
        r.UpdateOutput = true;
        r.Modified = true;
        break;
    }
    case EditMode::MoveBaseVertices1: case EditMode::MoveBaseVertices2: case EditMode::MoveBaseBars:
    case EditMode::MoveBaseSection:
        // The base point is what the dialog's fields hold, which the mouse
        // moves wrote: a point typed there wins over the cursor.
        if (c.MoveBaseFields) {
            e.PuntoPreso = *c.MoveBaseFields;
            r.NewMode = DestinationModeOf(m);
        }
        break;
    case EditMode::MoveDestinationVertices1: case EditMode::MoveDestinationVertices2:
    case EditMode::MoveDestinationBars: case EditMode::MoveDestinationSection:
        // Nothing is moved here. The dialog already shows the displacement that MouseMove passed
        // on in MoveDelta, and its own command does the rest.
        if (left) r.Dialog = DialogCommand::ConfirmMove;
        else if (right) r.Dialog = DialogCommand::CancelMove;
        break;
    case EditMode::MirrorFirstPointVertices1: case EditMode::MirrorFirstPointBarsA:
        if (left && c.MirrorFirstPointOpen) {
            // The first axis point is the element under the mouse, if any.
            int tipo = 0, indice = 0;
            if (!c.CtrlAlone) CercaElemento(v, b, mode, c.Tolerance, e.PuntoCursore.x, e.PuntoCursore.y, tipo, indice);
            // Holds until the next mouse move: MouseMove replaces PuntoPreso with the dialog's
            // first-point fields whenever these are given.
            e.PuntoPreso = CoordinateElemento(v, b, tipo, indice);
            r.NewMode = SecondMirrorPointModeOf(m);
        } else {
            r.Beep = true;
        }
        break;
    case EditMode::RotateCentreVertices1: case EditMode::RotateCentreVertices2: case EditMode::RotateCentreBarsA:
    case EditMode::RotateCentreBarsB: case EditMode::RotateCentreSection:
        if (left) {
            e.PuntoPreso = c.Snapped;
            r.NewMode = RotationPreviewModeOf(m);
        } else {
            r.Beep = true;
        }
        break;
    case EditMode::PickDimensionEnds:
        if (left) {
            int tipo = 0, indice = 0;
            CercaElemento(v, b, mode, c.Tolerance, e.PuntoCursore.x, e.PuntoCursore.y, tipo, indice, c.Drawing);
            if (tipo == 0) {
                r.Beep = true;
                break;
            }
            // Toggling also keeps the two ends distinct: picking the same element twice empties
            // the selection, and the size test below then waits for two new picks.
            CommutaSelezioneInput(e.SelezioneInput, tipo, indice);  // a second pick takes an end back
            r.Repaint = true;
            if (e.SelezioneInput.size() != 2) break;
            const PuntoEdit a = CoordinateElemento(v, b, e.SelezioneInput[0].Tipo, e.SelezioneInput[0].Indice, c.Drawing);
            const PuntoEdit z = CoordinateElemento(v, b, e.SelezioneInput[1].Tipo, e.SelezioneInput[1].Indice, c.Drawing);
            // Ends on one horizontal or vertical have one sensible measure.
            if (a.x != z.x && a.y != z.y) r.Dialog = DialogCommand::AskDimensionKind;
            else e.TipoQuotaCorrente = 2;
            r.NewMode = EditMode::PlaceDimensionLine;
        } else if (right) {
            if (e.SelezioneInput.empty()) r.Beep = true;
            else e.SelezioneInput.pop_back();
            r.Repaint = true;
        }
        break;
    case EditMode::PlaceDimensionLine:
        if (!left) {
            r.Beep = true;
            break;
        }
        if (v.NQuotature >= MaxQuotature || e.SelezioneInput.size() != 2) {
            r.Beep = true;
        } else {
            // Worked out before the count goes up. OffsetAtCursor looks for an existing line under
            // the cursor, and the new slot, not yet filled, must not be counted among them.
            const double offset = OffsetAtCursor(mode, v, b, e, c.Tolerance, c.CtrlAlone, c.Drawing);
            Quotatura& q = v.Quotature[static_cast<std::size_t>(++v.NQuotature)];
            q = {e.SelezioneInput[0].Indice, e.SelezioneInput[0].Tipo, e.SelezioneInput[1].Indice,
                 e.SelezioneInput[1].Tipo, e.TipoQuotaCorrente, offset};
            r.Modified = true;
        }
        // Also done when the press was refused for lack of room. Leaving this mode makes
        // EnterEditMode drop the two ends, so picking starts afresh.
        r.NewMode = EditMode::PickDimensionEnds;
        r.Repaint = true;
        break;
    case EditMode::PlaceBarMesh: case EditMode::PlaceBarCircle:
        if (left) {
            r.Dialog = m == EditMode::PlaceBarMesh ? DialogCommand::PlaceMeshAt : DialogCommand::PlaceCircleAt;
            r.DialogPoint = c.Snapped;
        } else if (right) {
            r.Beep = true;
        }
        break;
    case EditMode::MoveDimensionOffsets:
        if (!left) {
            r.Beep = right;
            break;
        }
        // The displacement is fixed once, before the loop, because the loop changes the first
        // line's offset as well. If the first line goes from 5 to 8, a second one at 10 ends at
        // 13, so the spacing between them is kept.
        if (SelectedDimensionLine(e, v)) {
            // Every selected line moves by what the first one moves.
            const double spostamento = OffsetAtCursor(mode, v, b, e, c.Tolerance, c.CtrlAlone, c.Drawing) -
                                       v.Quotature[static_cast<std::size_t>(e.SelezioneInput[0].Indice)].Offset;
            for (const ElementoSelezione& el : e.SelezioneInput)
                if (el.Tipo == 3 && el.Indice >= 1 && el.Indice <= v.NQuotature)
                    v.Quotature[static_cast<std::size_t>(el.Indice)].Offset += spostamento;
        }
        r.NewMode = EditMode::None;
        r.Repaint = true;
        r.Modified = true;
        break;
    case EditMode::MoveLabels:
        if (left) {
            // The way of the cursor itself, not of the snapped one.
            const double dx = e.PuntoCursore.x - e.PuntoPreso.x, dy = e.PuntoCursore.y - e.PuntoPreso.y;
            for (const ElementoSelezione& el : e.SelezioneInput) {
                const auto [ox, oy] = LabelOffset(v, el);
                // Elements that are not labels, or whose index is out of range, are passed over
                // and the rest still move.
                if (!ox) continue;
                *ox += dx;
                *oy += dy;
            }
            // The offsets are kept in the check file: a move left unsignalled
            // would be lost at closing without a question.
            r.Modified = true;
        } else {
            r.Beep = true;
        }
        r.NewMode = EditMode::None;
        r.Repaint = true;
        break;
    // Second step of a mirror or a rotation: the left button confirms, the
    // right goes back to the first pick.
    case EditMode::MirrorSecondPointVertices1: case EditMode::MirrorSecondPointBarsA:
    case EditMode::RotatePreviewVertices1: case EditMode::RotatePreviewVertices2: case EditMode::RotatePreviewBarsA:
    case EditMode::RotatePreviewBarsB: case EditMode::RotatePreviewSection:
        if (left) {
            const bool specchio = m == EditMode::MirrorSecondPointVertices1 || m == EditMode::MirrorSecondPointBarsA;
            r.Dialog = specchio ? DialogCommand::ConfirmMirror : DialogCommand::ConfirmRotation;
        } else if (right) {
            // For example 340 goes back to 34 and 561 to 56. Entering a centre mode reloads the
            // elements from the check, which discards the turned preview.
            r.NewMode = FirstStepOf(m);
            r.Repaint = true;
        }
        break;
    default:
        break;
    }
    return r;
}

// The check is constant here: previews live in the buffer and the state, and the dialogs get their
// figures through the outcome. Cases that break off early still pass through the common end, so
// cursor, snapped point and tolerance are kept in each mode.
MoveOutcome MouseMove(int mode, const MoveContext& c, const DatiVerifica& v, BufferEdit& b, StatoEditInput& e) {
    MoveOutcome r;
    const EditMode m = ModeOf(mode);
    const PuntoEdit& p = c.Snapped;
    bool finestra = false;
    switch (m) {
    case EditMode::WindowVertices1: case EditMode::WindowBarsA: case EditMode::WindowDimensionLines:
    case EditMode::WindowLabels: case EditMode::WindowVertices2: case EditMode::WindowBarsB:
        finestra = true;
        e.PuntoPrecedente = e.PuntoCursore;
        r.Repaint = true;
        break;
    case EditMode::EnterPolygon1: case EditMode::EnterPolygon2:
        // The moving end of the polyline follows the snapped mouse.
        if (b.NPunti < 400) {
            b.XPunti[static_cast<std::size_t>(b.NPunti + 1)] = p.x;
            b.YPunti[static_cast<std::size_t>(b.NPunti + 1)] = p.y;
        }
        r.Repaint = true;
        break;
    case EditMode::MoveBaseVertices1: case EditMode::MoveBaseVertices2: case EditMode::MoveBaseBars:
    case EditMode::MoveBaseSection:
        r.WriteFields = PointFields::MoveBase;
        break;
    case EditMode::MirrorFirstPointVertices1: case EditMode::MirrorFirstPointBarsA:
        r.WriteFields = PointFields::MirrorFirst;
        break;
    case EditMode::MirrorSecondPointVertices1: case EditMode::MirrorSecondPointBarsA:
        // Without the dialog there is no first point to preview from. When there is one, its
        // fields win over the point picked, so a value typed there moves the axis at once.
        if (!c.MirrorFirstFields) break;
        e.DisegnoGuidato = false;
        e.PuntoPreso = *c.MirrorFirstFields;
        r.WriteFields = PointFields::MirrorSecond;
        r.MirrorPreview = true;
        break;
    case EditMode::RotateCentreVertices1: case EditMode::RotateCentreVertices2: case EditMode::RotateCentreBarsA:
    case EditMode::RotateCentreBarsB: case EditMode::RotateCentreSection:
        r.WriteFields = PointFields::RotationCentre;
        break;
    case EditMode::RotatePreviewVertices1: case EditMode::RotatePreviewVertices2: case EditMode::RotatePreviewBarsA:
    case EditMode::RotatePreviewBarsB: case EditMode::RotatePreviewSection: {
        if (!c.RotationCentreFields) break;
        e.DisegnoGuidato = false;
        e.PuntoPreso = *c.RotationCentreFields;
        // The mouse sets the angle: the direction from the centre to it.
        const double theta = suite::AngoloSegmento(e.PuntoPreso.x, e.PuntoPreso.y, p.x, p.y);
        const ModeSets insiemi = SetsOfMode(m);
        // Reloaded from the check at each move before turning. Theta is the full angle from the
        // original position, so turning the previous preview again would add the angles up.
        CaricaPuntiEdit(v, b, insiemi.Vertices1, insiemi.Vertices2, insiemi.BarsA, insiemi.BarsB);
        const double cs = std::cos(theta), sn = std::sin(theta);
        for (int i = 1; i <= b.NPunti; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const PuntoEdit q = RuotaAttornoPuntoMouse(b.XPunti[k], b.YPunti[k], e.PuntoPreso.x, e.PuntoPreso.y, cs, sn);
            b.XPunti[k] = q.x;
            b.YPunti[k] = q.y;
        }
        // Bars take the same centre, sine and cosine as the vertices, which keeps both in step
        // when the whole section turns. Elements 0 and 1 of a buffered bar are its x and y.
        for (int i = 1; i <= b.NBarre; ++i) {
            auto& barra = b.Barre[static_cast<std::size_t>(i)];
            const PuntoEdit q = RuotaAttornoPuntoMouse(barra[0], barra[1], e.PuntoPreso.x, e.PuntoPreso.y, cs, sn);
            barra[0] = q.x;
            barra[1] = q.y;
        }
        // Confirming turns by minus the field: OK reproduces the preview.
        r.RotationAngle = -theta;
        break;
    }
    case EditMode::MoveDestinationVertices1: case EditMode::MoveDestinationVertices2:
    case EditMode::MoveDestinationBars: case EditMode::MoveDestinationSection: {
        if (!c.MoveBaseFields) break;
        e.DisegnoGuidato = false;
        e.PuntoPreso = *c.MoveBaseFields;
        // From a base at (10, 20) to a snapped mouse at (15, 18) the displacement is (5, -2). The
        // same pair goes to the dialog and into the preview, so figure and numbers agree.
        const double dx = p.x - e.PuntoPreso.x, dy = p.y - e.PuntoPreso.y;
        r.WriteFields = PointFields::MoveDestination;
        r.MoveDelta = PuntoEdit{dx, dy};
        // The elements concerned, moved by the displacement, as the preview.
        const ModeSets insiemi = SetsOfMode(m);
        // A fresh load here too: the displacement runs from the base point, not from the last
        // mouse position, and adding it to already shifted points would make them run away.
        CaricaPuntiEdit(v, b, insiemi.Vertices1, insiemi.Vertices2, insiemi.BarsA, insiemi.BarsB);
        for (int i = 1; i <= b.NPunti; ++i) {
            b.XPunti[static_cast<std::size_t>(i)] += dx;
            b.YPunti[static_cast<std::size_t>(i)] += dy;
        }
        for (int i = 1; i <= b.NBarre; ++i) {
            b.Barre[static_cast<std::size_t>(i)][0] += dx;
            b.Barre[static_cast<std::size_t>(i)][1] += dy;
        }
        break;
    }
    case EditMode::PlaceBarMesh: case EditMode::PlaceBarCircle:
        r.ReadMeshFields = true;
        break;
    case EditMode::PickDimensionEnds: {
        // The element a press would pick is marked.
        int tipo = 0, indice = 0;
        CercaElemento(v, b, mode, c.Tolerance, e.PuntoCursore.x, e.PuntoCursore.y, tipo, indice, c.Drawing);
        // With nothing under the mouse an empty point takes the mark away again. It is the field a
        // window selection uses for its fixed corner.
        e.AngoloFinestra = tipo != 0 ? CoordinateElemento(v, b, tipo, indice, c.Drawing) : PuntoEdit{};
        break;
    }
    case EditMode::PlaceDimensionLine: case EditMode::MoveDimensionOffsets:
        // The old value has to be saved before the next line overwrites it.
        e.OffsetQuotaPrecedente = e.OffsetQuota;
        e.OffsetQuota = OffsetAtCursor(mode, v, b, e, c.Tolerance, c.CtrlAlone, c.Drawing);
        break;
    default:
        break;
    }
    // A window selection keeps its moving corner in PuntoPrecedente.
    if (!finestra) e.PuntoPrecedente = e.PuntoCursore;
    // Kept for the next move in each mode, including mode 0, which asks for no repaint.
    e.AgganciatoPrecedente = p;
    e.DimensioneMirino = c.Tolerance;
    // The figures of the mode follow the mouse.
    if (m != EditMode::None) r.Repaint = true;
    return r;
}

suite::ZoomPanEffects ZoomPanPress(suite::ZoomPan& zoomPan, MouseButton button, const PuntoEdit& p) {
    using S = suite::ZoomPanState;
    using B = suite::ZoomPanButton;
    const suite::PointD q{p.x, p.y};
    // A pan started on top of the zoom window changes the state, so neither test holds then and
    // the press goes on to the pan rules below.
    if (zoomPan.State() == S::WindowArmed || zoomPan.State() == S::WindowDragged) {
        switch (button) {
        case MouseButton::Left: return zoomPan.Press(B::Left, false, q);
        case MouseButton::Right:
            // Before its first corner the right button leaves the zoom window.
            if (zoomPan.State() == S::WindowArmed) return zoomPan.ZoomWindowCommand();
            return zoomPan.Press(B::Right, false, q);
        case MouseButton::Middle: return zoomPan.Press(B::Other, false, q);
        case MouseButton::Other: break;
        }
        suite::ZoomPanEffects swallowed;
        // Marked as handled although nothing happened; otherwise the edit mode would take the
        // press while the zoom window is open.
        swallowed.Handled = true;
        return swallowed;
    }
    // Must precede the next test, which takes any middle press and would otherwise hide the way to
    // end a pan.
    if (button == MouseButton::Middle && zoomPan.IsPanning()) return zoomPan.PanCommand();
    if (button == MouseButton::Middle) return zoomPan.Press(B::Other, true, q);
    if (button == MouseButton::Left && zoomPan.IsPanning()) return zoomPan.Press(B::Left, true, q);
    return {};
}

EscapeOutcome EscapeKey(const suite::ZoomPan& zoomPan, int mode) {
    // Tested before the mode, so Esc during a zoom or pan ends just that tool and the edit in
    // progress survives; a second Esc then reaches the mode.
    if (!zoomPan.IsIdle()) return EscapeOutcome::EndZoomPan;
    const EditMode m = ModeOf(mode);
    if (m == EditMode::None) return EscapeOutcome::Nothing;
    // Mesh and mirror modes are singled out before the general answer because they depend on their
    // dialogs. The remaining modes, moves and rotations included, simply leave.
    if (IsMeshOrCircle(m)) return EscapeOutcome::Beep;
    if (IsMirrorFirstPoint(m) || IsMirrorSecondPoint(m)) return EscapeOutcome::CancelMirror;
    return EscapeOutcome::LeaveMode;
}

}  // namespace dorvan
