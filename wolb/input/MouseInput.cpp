/*
 * Turns presses, moves, releases and Escape in the input drawing into changes of the project, the
 * selection and the drag state, plus an outcome record telling the window what to erase, draw or
 * repaint. The current mode comes in as an argument and the next one goes back in the outcome, so
 * nothing here sets it. InputDrag carries the data from one event to the next: a press stores the
 * start point, moves update the preview, and a later press or release uses them. Its Pointer is
 * only read here, so the caller must update it before each call.
 */
#include "wolb/input/MouseInput.h"

#include <algorithm>
#include <cmath>

#include "foundation/Numeri.h"
#include "foundation/WheelZoom.h"
#include "wolb/input/SceltaInput.h"

namespace wolb {

namespace {

// The steps taken from a mode must stay the codes the mode arithmetic gives.
static_assert(Code(InputMode::LabelWindow) == Code(InputMode::SelectLabels) * 10 + 1);
static_assert(Code(InputMode::MoveLabels) == Code(InputMode::SelectLabels) * 10 + 2);
static_assert(Code(InputMode::LoadWindow) == Code(InputMode::SelectLoads) * 10 + 1);
static_assert(Code(InputMode::MoveLoadsTarget) == Code(InputMode::MoveLoadsBase) * 10 + 1);

/// A box's title strip: a press there starts its drag.
constexpr int StrisciaTitolo = 10;
/// A docking corner takes the box within this squared distance [pixel²].
constexpr int RaggioAggancio2 = 400;

suite::PointD Differenza(suite::PointD a, suite::PointD b) { return {a.x - b.x, a.y - b.y}; }

/// A left press in the normal mode over a shown box: in its title strip it
/// starts the box's drag; below it, it toggles the entry under the pointer.
void PressioneSuiRiquadri(const PressContext& c, ProgettoPiastra& p, InputDrag& d, PressOutcome& r) {
    const int x = static_cast<int>(c.Pixel.x), y = static_cast<int>(c.Pixel.y);
    for (int k = 0; k < 2; ++k) {
        const OnScreenBox& b = c.Boxes[static_cast<std::size_t>(k)];
        const Riquadro& q = b.Rect;
        // The borders do not count as inside. Where the two boxes overlap, box 0 takes the press
        // because it is tested first and the function then returns.
        if (!b.Shown || !(x > q.Sinistra && x < q.Destra && y > q.Alto && y < q.Basso)) continue;
        if (y < q.Alto + StrisciaTitolo) {
            d.PressX = x;
            d.PressY = y;
            d.Box = k;
            d.OutlineShown = false;
            r.NewMode = InputMode::DragBox;
            return;
        }
        // The count is capped at the table's capacity, so the index below stays within the
        // visibility flags.
        const int n = k == 0 ? std::min(p.ElementiStrutturali.Num, MaxElementiStrutturali)
                             : std::min(p.NumCondizioni, MaxCondizioni);
        if (n <= 0) return;
        // The entries share the height under the title strip and a 3-pixel foot.
        const double h = double(q.Basso - q.Alto - 13) / n;
        // With a box 113 pixels high and 4 entries, h is 25: a press 40 pixels below the top fails
        // the limit of 35 for entry 1 and passes 60 for entry 2. A press in the foot matches no
        // entry and changes nothing.
        for (int e = 1; e <= n; ++e)
            if (y < q.Alto + StrisciaTitolo + e * h) {
                bool& v = k == 0 ? p.ElementiStrutturali.Visibili[0][e] : p.CondizioniVisibili[0][e];
                v = !v;
                r.Repaint = true;
                break;
            }
        return;
    }
}

}  // namespace

std::pair<std::string, std::string> LetturaCoordinate(double x, double y, double passo, int decimali) {
    // A positive step shows the coordinate on the grid: 2.6 with step 0.5 gives 5.2, rounded to 5,
    // and reads 2.5. A zero or negative step leaves the value alone and avoids the division.
    if (passo > 0) {
        x = passo * static_cast<double>(suite::Arrotonda(x / passo));
        y = passo * static_cast<double>(suite::Arrotonda(y / passo));
    }
    return {"x=" + suite::FormatoFisso(x, 7, decimali), "y=" + suite::FormatoFisso(y, 7, decimali)};
}

// Returns the nearest zone vertex inside the viewfinder's square, or the point itself if there is
// none or Ctrl alone is held.
suite::PointD AgganciaVerticeZona(const ProgettoPiastra& p, double dimensioneMirino, bool soloCtrl, suite::PointD q) {
    if (soloCtrl) return q;
    const double mezzo = dimensioneMirino / 2;
    double migliore = 1e300;
    suite::PointD vertice = q;
    for (int i = 1; i <= std::min(p.NumZone, MaxZone); ++i)
        for (int k = 1; k <= p.Zone[i].NumVertici; ++k) {
            const Punto2& v = p.Zone[i].Vertici[k];
            const double dx = std::abs(v.X - q.x), dy = std::abs(v.Y - q.y);
            // The catch area is a square, not a circle: with a size of 2, a vertex off by 0.9 on
            // both axes is a candidate, while one off by exactly 1 on a single axis is not.
            if (dx >= mezzo || dy >= mezzo) continue;
            const double d = dx * dx + dy * dy;
            // The strict comparison keeps the first vertex found when several are equally near,
            // such as a corner shared by two zones.
            if (d < migliore) {
                migliore = d;
                vertice = {v.X, v.Y};
            }
        }
    return vertice;
}

void ZoomRotella(FinestraGrafica& finestra, suite::PointD punto, int delta) {
    suite::ZoomAbout(finestra[0], finestra[1], finestra[2], finestra[3], punto, suite::WheelZoomFactor(delta));
}

std::array<OnScreenBox, 2> OnScreenBoxes(const ProgettoPiastra& p, const Riquadro& legend, const RiquadriVista& model) {
    std::array<OnScreenBox, 2> riquadri{};
    if (p.ParametriCreazione.InputDaPiastra) {
        // The slab drawing shows the conditions' box only.
        riquadri[1] = {legend, legend.Destra > legend.Sinistra};
    } else {
        // The stored box states count from 1, so box k has state k + 1; MouseRelease applies the
        // same shift when it saves.
        for (std::size_t k = 0; k < 2; ++k) riquadri[k] = {model[k], p.StatoSelezione.Viste[0][k + 1].Visibile};
    }
    return riquadri;
}

// Moves the box by (dx, dy) without changing its size, then compares each of its corners with the
// same corner of the drawing. Within 20 pixels the box is set flush there and gets code 1 to 4;
// code 0 means it floats. If several corners are near, the last test that matches wins.
DockedBox DockBox(const Riquadro& r, int dx, int dy, int width, int height) {
    const int w = r.Destra - r.Sinistra, h = r.Basso - r.Alto;
    const int sx = r.Sinistra + dx, sy = r.Alto + dy;
    const int W = width - 1, H = height - 1;
    const auto vicino = [](int ax, int ay, int bx, int by) {
        return (ax - bx) * (ax - bx) + (ay - by) * (ay - by) < RaggioAggancio2;
    };
    int nx = sx, ny = sy, codice = 0;
    if (vicino(sx, sy, 0, 0)) {
        nx = 0;
        ny = 0;
        codice = 1;
    }
    if (vicino(sx, sy + h, 0, H)) {
        nx = 0;
        ny = H - h;
        codice = 2;
    }
    // In a drawing 800 wide, W is 799. A box 100 wide moved to (690, 10) has its right corner at
    // 790, and 81 + 100 is below 400, so its left side goes to 699.
    if (vicino(sx + w, sy, W, 0)) {
        nx = W - w;
        ny = 0;
        codice = 3;
    }
    if (vicino(sx + w, sy + h, W, H)) {
        nx = W - w;
        ny = H - h;
        codice = 4;
    }
    return {{nx, ny, nx + w, ny + h}, codice};
}

std::optional<suite::PointD> ViewfinderOnScreen(InputMode mode, const InputDrag& d) {
    const bool movimento = mode == InputMode::MoveLoadsBase || mode == InputMode::MoveLoadsTarget;
    // The flag is trusted only in the two load-move modes, since other modes can leave it set.
    if (movimento && d.ViewfinderShown) return d.Viewfinder;
    return std::nullopt;
}

InputMode StartLabelMove(InputDrag& d) {
    d.Base = d.Pointer;
    // The first MouseMove returns this offset as the place to erase, so a value left from an
    // earlier move would erase in the wrong spot.
    d.Offset = {};
    return InputMode::MoveLabels;
}

InputMode StartLoadMove(InputDrag& d) {
    // Nothing is drawn yet, so the first move must not ask for a viewfinder to be erased.
    d.ViewfinderShown = false;
    return InputMode::MoveLoadsBase;
}

// The shift is added to what each label already has, so repeated moves add up until
// ResetSelectedLabels zeroes them. Entries for which LabelOf gives no label are skipped.
void OffsetSelectedLabels(ProgettoPiastra& p, const StatoModi& modi, double dx, double dy) {
    for (int k = 1; k <= modi.NumSelezionati; ++k) {
        const VoceSelezionata& v = modi.Selezionati[static_cast<std::size_t>(k)];
        if (Etichetta* e = LabelOf(p, v.Tipo, v.Numero)) {
            e->Posizione[0] += dx;
            e->Posizione[1] += dy;
        }
    }
}

void ResetSelectedLabels(ProgettoPiastra& p, const StatoModi& modi) {
    for (int k = 1; k <= modi.NumSelezionati; ++k) {
        const VoceSelezionata& v = modi.Selezionati[static_cast<std::size_t>(k)];
        if (Etichetta* e = LabelOf(p, v.Tipo, v.Numero)) e->Posizione[0] = e->Posizione[1] = 0;
    }
}

void ApplyLoadMove(InputMode mode, ProgettoPiastra& p, const StatoModi& modi, double dx, double dy) {
    // Only this mode has a base point to measure the shift from, so in another mode no vertex
    // moves.
    if (mode == InputMode::MoveLoadsTarget)
        for (int k = 1; k <= modi.NumSelezionati; ++k) {
            const VoceSelezionata& v = modi.Selezionati[static_cast<std::size_t>(k)];
            // The list can hold other kinds, and numbers past the current count of loads, which
            // must not be used as an index.
            if (v.Tipo != SelCarichiDistribuiti || v.Numero < 1 || v.Numero > p.CarichiDistribuiti.Num) continue;
            CaricoDistribuito& c = p.CarichiDistribuiti.Voci[v.Numero];
            for (int j = 1; j <= c.NumVertici; ++j) {
                c.Vertici[j].X += dx;
                c.Vertici[j].Y += dy;
            }
        }
    // The generated model no longer carries the moved loads.
    p.ModelloGenerato = false;
}

bool PanGesture(InputMode mode, PressButton button, bool ctrl) {
    const bool movimento = mode == InputMode::MoveLoadsBase || mode == InputMode::MoveLoadsTarget;
    // While loads are being moved, Ctrl with the left button does not pan, because there Ctrl
    // alone switches off the snap to zone vertices.
    return button == PressButton::Middle || (button == PressButton::Left && ctrl && !movimento);
}

PressOutcome MousePress(InputMode mode, const PressContext& c, ProgettoPiastra& p, StatoModi& modi, InputDrag& d) {
    PressOutcome r;
    const bool sinistro = c.Button == PressButton::Left;
    // Both drawing objects are needed to find what lies under the pointer. Without them a press
    // counts as empty space, and closing a window selects nothing.
    const bool scelta = c.Piastra && c.Viste;
    switch (mode) {
    case InputMode::Normal:
        if (sinistro) PressioneSuiRiquadri(c, p, d, r);
        break;
    case InputMode::SelectLabels:
    case InputMode::SelectLoads: {
        if (!sinistro) break;
        const VoceSelezionata v =
            scelta ? OggettoNelPunto(p, *c.Piastra, *c.Viste, mode, c.Pixel.x, c.Pixel.y) : VoceSelezionata{};
        if (v.Tipo != 0) {
            // A second press on the same object takes it off the list, and it is redrawn in both
            // cases to show its new state.
            CommutaSelezione(modi, v.Tipo, v.Numero);
            r.Redraw.push_back(v);
        } else {
            // On empty space the press is a selection window's first corner.
            d.WindowCorner = d.WindowLast = d.Pointer;
            r.NewMode = mode == InputMode::SelectLabels ? InputMode::LabelWindow : InputMode::LoadWindow;
        }
        break;
    }
    case InputMode::LabelWindow:
    case InputMode::LoadWindow: {
        // Any button ends the window; the left one selects with it.
        const InputMode selezione = mode == InputMode::LabelWindow ? InputMode::SelectLabels : InputMode::SelectLoads;
        r.EraseBand = Band{d.WindowCorner, d.WindowLast};
        r.NewMode = selezione;
        if (sinistro && scelta) {
            // The corners are kept in the drawing's coordinates and projected to the screen only
            // now, because the selection is made on what the view shows.
            const suite::PointD a = c.Viste->ProiettaSchermo(d.WindowCorner.x, d.WindowCorner.y, 0);
            const suite::PointD b = c.Viste->ProiettaSchermo(d.Pointer.x, d.Pointer.y, 0);
            r.Redraw = SelezionaNellaFinestra(modi, p, *c.Piastra, *c.Viste, selezione, c.Shift, a.x, a.y, b.x, b.y);
        }
        break;
    }
    case InputMode::MoveLabels: {
        // The shift is measured again from this press: base (2, 3) and pointer (5, 1) give (3,
        // -2). Any button ends the move, but only the left one applies it.
        const suite::PointD s = Differenza(d.Pointer, d.Base);
        if (sinistro) OffsetSelectedLabels(p, modi, s.x, s.y);
        else r.Beep = true;
        r.NewMode = InputMode::Normal;
        r.Repaint = r.RepaintNow = true;
        r.Modified = true;
        break;
    }
    case InputMode::MoveLoadsBase:
        if (!sinistro) {
            r.Beep = true;
            break;
        }
        // The snap applies to the base point only; the target is later measured to the bare
        // pointer, so the shift runs from a zone vertex if one was caught.
        d.Base = AgganciaVerticeZona(p, c.ViewfinderSize, c.CtrlAlone, d.Pointer);
        d.Offset = {};
        r.NewMode = InputMode::MoveLoadsTarget;
        break;
    case InputMode::MoveLoadsTarget:
        if (sinistro) {
            // The press itself moves nothing. It asks for confirmation, and the vertices are
            // shifted in ApplyLoadMove.
            r.ConfirmMove = true;
        } else if (c.Button == PressButton::Right) {
            // Back to the base point: the viewfinder and the preview go.
            if (d.ViewfinderShown) r.EraseViewfinder = d.Viewfinder;
            d.ViewfinderShown = false;
            r.EraseSelectionAt = d.Offset;
            r.NewMode = InputMode::MoveLoadsBase;
        } else {
            r.Beep = true;
        }
        break;
    default: break;
    }
    return r;
}

// Updates the drag state only; the project is read-only here. In each preview the old position is
// copied to the outcome before the new one overwrites it, so the window can erase exactly what it
// drew.
MoveOutcome MouseMove(InputMode mode, const MoveContext& c, const ProgettoPiastra& p, InputDrag& d) {
    MoveOutcome r;
    const int px = static_cast<int>(c.Pixel.x), py = static_cast<int>(c.Pixel.y);
    switch (mode) {
    case InputMode::Normal: {
        // The hand over a title strip says the box can be dragged from there.
        bool sopra = false;
        for (const OnScreenBox& b : c.Boxes) {
            const Riquadro& q = b.Rect;
            if (b.Shown && px > q.Sinistra && px < q.Destra && py >= q.Alto && py < q.Alto + StrisciaTitolo)
                sopra = true;
        }
        r.Cursor = sopra ? PointerShape::PointingHand : PointerShape::Default;
        break;
    }
    case InputMode::DragBox: {
        if (d.Box < 0) break;
        // On the first move after the press no outline is on screen yet, so there is nothing to
        // erase.
        if (d.OutlineShown) r.EraseOutline = d.Outline;
        // The offset is measured from the press point and applied to the box's own rectangle, not
        // to the last outline, so steps do not add up and a docked box comes free when the pointer
        // moves away.
        const DockedBox n =
            DockBox(c.Boxes[static_cast<std::size_t>(d.Box)].Rect, px - d.PressX, py - d.PressY, c.Width, c.Height);
        d.Outline = n.Rect;
        d.Docking = n.Docking;
        d.OutlineShown = true;
        r.DrawOutline = d.Outline;
        break;
    }
    case InputMode::LabelWindow:
    case InputMode::LoadWindow:
        r.EraseBand = Band{d.WindowCorner, d.WindowLast};
        d.WindowLast = d.Pointer;
        r.DrawBand = Band{d.WindowCorner, d.WindowLast};
        break;
    case InputMode::MoveLabels:
        r.EraseSelectionAt = d.Offset;
        d.Offset = Differenza(d.Pointer, d.Base);
        r.DrawSelectionAt = d.Offset;
        break;
    case InputMode::MoveLoadsBase: {
        // This is the same snap the press uses, so the viewfinder shows the base point a press
        // here would take.
        const suite::PointD q = AgganciaVerticeZona(p, c.ViewfinderSize, c.CtrlAlone, d.Pointer);
        if (d.ViewfinderShown) r.EraseViewfinder = d.Viewfinder;
        d.Viewfinder = q;
        d.ViewfinderShown = true;
        r.DrawViewfinder = q;
        break;
    }
    case InputMode::MoveLoadsTarget:
        r.EraseSelectionAt = d.Offset;
        d.Offset = Differenza(d.Pointer, d.Base);
        r.MoveDelta = d.Offset;
        r.DrawSelectionAt = d.Offset;
        break;
    default: break;
    }
    return r;
}

ReleaseOutcome MouseRelease(InputMode mode, ProgettoPiastra& p, const VisteWOLB& viste, InputDrag& d) {
    ReleaseOutcome r;
    if (mode != InputMode::DragBox) return r;
    // A press released without a move has no outline, so the box keeps its stored position.
    if (d.Box >= 0 && d.OutlineShown) {
        // With slab input there is one box, the conditions', kept in its own place; otherwise the
        // dragged box's state for slot 0 is used.
        VoceSelezione& box = p.ParametriCreazione.InputDaPiastra
                                 ? p.StatoSelezione.Input[DisegnoPiastra::BoxCondizioni]
                                 : p.StatoSelezione.Viste[0][static_cast<std::size_t>(d.Box + 1)];
        box.Posizione = d.Docking;
        // A docked box needs only its corner code, and X and Y keep their old values. A floating
        // one stores its top left corner converted from pixels to view coordinates.
        if (d.Docking == 0) {
            const suite::PointD a = viste.SchermoAVista(0, d.Outline.Sinistra, d.Outline.Alto);
            box.X = a.x;
            box.Y = a.y;
        }
    }
    // Clearing the box index makes MouseMove ignore a drag until the next press on a title strip.
    d.Box = -1;
    d.OutlineShown = false;
    r.NewMode = InputMode::Normal;
    r.Repaint = true;
    return r;
}

// A load move gets its own outcome, different from simply leaving a mode, in both of its steps.
EscapeOutcome EscapeKey(InputMode mode) {
    switch (mode) {
    case InputMode::Normal: return EscapeOutcome::Nothing;
    case InputMode::MoveLoadsBase:
    case InputMode::MoveLoadsTarget: return EscapeOutcome::CancelMove;
    default: return EscapeOutcome::LeaveMode;
    }
}

}  // namespace wolb
