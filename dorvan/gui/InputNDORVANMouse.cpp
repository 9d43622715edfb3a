// The mouse on the input drawing: the read-out and snap, the press and the
// move handed to the edit modes, the zoom window and the pan, the wheel zoom,
// and the entry into an edit mode (the drawing's cursor and pop-up).
#include "dorvan/gui/InputNDORVAN.h"

#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "dorvan/gui/PannelliDORVAN.h"
#include "dorvan/input/MouseEditing.h"
#include "foundation/GeneralProc.h"
#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/Unita.h"

namespace dorvan {

// The position is tested in global coordinates against each area, so the target does not depend on
// which child widget got the event. Over the drawing the wheel zooms about the point under the
// cursor, over the data column it scrolls, and elsewhere the base class handles it.
void TfrmInputNDORVAN::wheelEvent(QWheelEvent* event) {
    const QPoint globale = event->globalPosition().toPoint();
    const int delta = event->angleDelta().y();
    if (PaintBox1->rect().contains(PaintBox1->mapFromGlobal(globale))) {
        const QPoint locale = PaintBox1->mapFromGlobal(globale);
        // PixelAMondo is called only after ApriGrafico(1) has returned 1, and both branches close
        // with ApriGrafico(0). When the opening does not give 1 there is no zoom, but the event is
        // still accepted, so it goes no further.
        if (grafico_->ApriGrafico(1) == 1) {
            const suite::PointD p = grafica_->PixelAMondo(locale.x(), locale.y());
            grafico_->ApriGrafico(0);
            ZoomRotella(programma_.stato.FinestraGrafico1, p.x, p.y, delta);
            PaintBox1->invalidate();
        } else {
            grafico_->ApriGrafico(0);
        }
        event->accept();
        return;
    }
    if (Panel57->rect().contains(Panel57->mapFromGlobal(globale))) {
        QScrollBar* barra = ScrollBox1->verticalScrollBar();
        // Qt gives 120 per wheel notch, positive when turned away from the user, so the minus sign
        // makes that direction scroll up. With a single step of 20, a delta of 240 moves the bar
        // by -40. Dividing by 120.0 keeps part notches: a delta of 30 moves it by -5.
        barra->setValue(barra->value() + static_cast<int>(suite::Arrotonda(-delta / 120.0 * barra->singleStep())));
        event->accept();
        return;
    }
    QMainWindow::wheelEvent(event);
}

// Changes the edit mode in three steps: the panel and button of the old mode are put away,
// EnterEditMode gets the old and new codes, and the drawing's cursor, pop-up and dialogs are set
// for the new mode. Passing 0 returns to no mode.
void TfrmInputNDORVAN::ImpostaModoEditInput(int modo) {
    StatoDORVAN& s = programma_.stato;
    const int vecchio = s.ModoEditInput;
    // The panel is hidden even when the same placing mode is set again; the switch below then
    // shows it once more, and the tool-bar button keeps its state because modo equals vecchio.
    if (vecchio == Code(EditMode::PlaceBarsA) || vecchio == Code(EditMode::PlaceBarsB)) {
        PannelloBarra("Panel44")->hide();
        // The bar-placing button shows the mode only while it is on.
        if (modo != vecchio) pulsanti_->ImpostaStatoPulsante(4, vecchio == Code(EditMode::PlaceBarsA) ? 5 : 6, 2);
    }
    EnterEditMode(vecchio, modo, programma_.verifica, s.Buffer, Edit);
    s.ModoEditInput = modo;
    // The drawing's cursor and pop-up in the new mode.
    const QCursor croce(Qt::CrossCursor);
    // Cursor and pop-up are set together so that neither is left over from the mode before. A null
    // menu leaves popupDisegno_ empty.
    auto prepara = [this](const QCursor& cursore, QMenu* popup) {
        PaintBox1->setCursor(cursore);
        popupDisegno_ = popup;
    };
    switch (ModeOf(modo)) {
    case EditMode::None:
        prepara(QCursor(Qt::ArrowCursor), PopupMenu2);
        break;
    case EditMode::SelectVertices1: case EditMode::SelectVertices2: case EditMode::SelectBarsA:
    case EditMode::SelectBarsB: case EditMode::SelectDimensionLines: case EditMode::SelectWholeSection:
        prepara(croce, PopupMenu1);
        break;
    case EditMode::SelectLabels:
        prepara(QCursor(Qt::PointingHandCursor), PopupMenu1);
        break;
    // Only the cursor changes in these modes. popupDisegno_ keeps the menu of the mode before, so
    // WindowVertices1 entered from SelectVertices1 still has PopupMenu1.
    case EditMode::WindowVertices1: case EditMode::WindowVertices2: case EditMode::WindowBarsA:
    case EditMode::WindowBarsB: case EditMode::WindowDimensionLines: case EditMode::WindowLabels:
    case EditMode::MoveBaseVertices1: case EditMode::MoveBaseVertices2: case EditMode::MoveBaseBars:
    case EditMode::MoveBaseSection:
        PaintBox1->setCursor(croce);
        break;
    case EditMode::PlaceBarsA: case EditMode::PlaceBarsB:
        suite::ImpostaUnitaCorrenti();
        PannelloBarra("Panel44")->show();
        // The diameter box takes the focus so that a diameter can be typed as soon as the mode
        // starts.
        if (auto* spin = PannelloBarra("Panel44")->findChild<QWidget*>("SpinEdit1")) spin->setFocus();
        AggiornaTitolo();
        prepara(croce, nullptr);
        break;
    case EditMode::EnterPolygon1: case EditMode::EnterPolygon2: case EditMode::AutoBarsWithoutPick:
    case EditMode::PlaceBarMesh: case EditMode::PlaceBarCircle: case EditMode::PickDimensionEnds:
    case EditMode::MoveDimensionOffsets:
    case EditMode::RotateCentreVertices1: case EditMode::RotateCentreVertices2: case EditMode::RotateCentreBarsA:
    case EditMode::RotateCentreBarsB: case EditMode::RotateCentreSection:
        prepara(croce, nullptr);
        break;
    case EditMode::MoveLabels:
        prepara(QCursor(Qt::SizeAllCursor), nullptr);
        break;
    // Cursor and pop-up stay as the previous mode left them. Without the move dialog only the mode
    // code changes here.
    case EditMode::MoveDestinationVertices1: case EditMode::MoveDestinationVertices2:
    case EditMode::MoveDestinationBars: case EditMode::MoveDestinationSection:
        // The move dialog's own choice: its points mode opens the destination edits.
        if (frmSpostaDuplica) frmSpostaDuplica->AbilitaSpostaDuplica(modo, frmSpostaDuplica->RadioButton1->isChecked());
        break;
    // Only the pop-up is dropped and the cursor stays. Modes not named in this switch change
    // neither of them.
    case EditMode::MirrorFirstPointVertices1: case EditMode::MirrorFirstPointBarsA:
        popupDisegno_ = nullptr;
        break;
    default:
        break;
    }
}

namespace {

// A point field of a dialog read while the mouse writes it: a text that does
// not read counts as 0, without a message.
double LeggiCampo(const QLineEdit* campo) {
    const auto numero = suite::ConvertiRealeSistema(suite::NormalizzaNumero(campo->text().toStdString()));
    return numero ? *numero : 0;
}

// Ctrl held without Shift or Alt: the mouse takes no element's position.
bool SoloCtrl(Qt::KeyboardModifiers tasti) {
    // The mask keeps just the three modifiers, so Ctrl with Shift leaves two bits and fails the
    // comparison, while a keypad flag is masked out and does not matter.
    return (tasti & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

}  // namespace

// Gives two results: the raw world point goes into Edit.PuntoCursore and the snapped one is
// returned and shown. The press passes aggancio false and the move passes true. It must run before
// the zoom and pan calls of the same event, because they read Edit.PuntoCursore.
PuntoEdit TfrmInputNDORVAN::PuntoMondo(const QPoint& pixel, Qt::KeyboardModifiers tasti, bool aggancio) {
    grafico_->ApriGrafico(1);
    const suite::PointD q = grafica_->PixelAMondo(pixel.x(), pixel.y());
    grafico_->ApriGrafico(0);
    Edit.PuntoCursore = {q.x, q.y};
    const PuntoEdit p = SnapCursor(programma_.stato.ModoEditInput, Edit.PuntoCursore, programma_.preferenze.PassoSnap,
                                   aggancio, SoloCtrl(tasti), programma_.verifica, programma_.stato.Buffer,
                                   programma_.preferenze.DimensioneMirino);
    MostraCoordinate(p);
    return p;
}

// Called for each press and move through PuntoMondo, and a second time after a press whose outcome
// carries its own point, which then replaces the first read-out.
void TfrmInputNDORVAN::MostraCoordinate(const PuntoEdit& p) {
    const int decimali = programma_.preferenze.DecimaliLunghezze;
    PannelloBarra("Panel43")->findChild<QLabel*>("Label45")->setText(
        QString::fromStdString("x=" + suite::FormatoFisso(p.x, 7, decimali)));
    PannelloBarra("Panel43")->findChild<QLabel*>("Label46")->setText(
        QString::fromStdString("y=" + suite::FormatoFisso(p.y, 7, decimali)));
}

// Supplies OffsetAtCursor with the current mode, data, viewfinder size and drawing, so the caller
// passes just the keys held.
double TfrmInputNDORVAN::OffsetDalCursore(Qt::KeyboardModifiers tasti) {
    return OffsetAtCursor(programma_.stato.ModoEditInput, programma_.verifica, programma_.stato.Buffer, Edit,
                          programma_.preferenze.DimensioneMirino, SoloCtrl(tasti), &Disegno);
}

// Fills Edit.ParametriMaglia from the fields of frmAutoArm. The mesh uses entries 0 to 6, the
// other case entries 6, 7 and 8. Reading stops at the first field that does not read, and the
// entries read before it keep their new values. The dialog must exist: PaintBox1MouseMove tests
// the pointer before calling.
bool TfrmInputNDORVAN::LeggiParametriMaglia(int modo) {
    TfrmAutoArm& d = *frmAutoArm;
    std::array<double, 9>& p = Edit.ParametriMaglia;
    // Writes x only when the text reads, so a bad field leaves the earlier value in place.
    auto campo = [&d](int i, double& x) {
        const auto numero = suite::ConvertiRealeSistema(suite::NormalizzaNumero(d.E[static_cast<std::size_t>(i)]->text().toStdString()));
        if (!numero) return false;
        x = *numero;
        return true;
    };
    suite::ImpostaUnitaCorrenti();
    if (ModeOf(modo) == EditMode::PlaceBarMesh) {
        double angolo = 0;
        if (!campo(13, angolo) || !campo(11, p[1]) || !campo(12, p[2]) || !campo(14, p[6])) return false;
        // The angle is typed in the current unit and divided by its factor to reach the internal
        // one. With a factor of 57.2958, 90 becomes 1.5708. PaintBox1MouseMove multiplies by the
        // same factor to show an angle.
        p[0] = angolo / suite::Impostazioni().FattoriUnita[suite::Angolo];
        p[3] = d.SpinEdit2->value();
        p[4] = d.SpinEdit3->value();
        p[5] = d.CheckBox1->isChecked() ? 1 : 0;
        // The field is read as a real number and made whole here: 12.4 gives 12.
        p[6] = std::round(p[6]);
        return true;
    }
    double n = 0;
    if (!campo(15, n) || !campo(16, p[7]) || !campo(17, p[6])) return false;
    // Written as the negation of the valid range, so a value that is not a number is refused as
    // well. Both 0 and MaxArmature are accepted.
    if (!(n >= 0 && n <= MaxArmature)) return false;
    p[8] = std::round(n);
    return true;
}

// A press goes first to the zoom and pan, then to MousePress, which works on the data and answers
// with a PressOutcome. The window acts on that answer below: read-out, menu, dialog, new mode,
// repaint, tables, results.
void TfrmInputNDORVAN::PaintBox1MouseDown(QMouseEvent* event) {
    StatoDORVAN& s = programma_.stato;
    const Qt::MouseButton tasto = event->button();
    const PuntoEdit p = PuntoMondo(event->position().toPoint(), event->modifiers(), false);
    // Cleared at each press, before the zoom and pan and the edit mode get the chance to set it,
    // so a suppression lasts for one press.
    popupSoppresso_ = false;
    // A press taken by the zoom or the pan stops here and never reaches the edit mode.
    if (ZoomPanMouseDown(event)) return;
    PressContext c;
    c.Button = tasto == Qt::LeftButton ? PressButton::Left : tasto == Qt::RightButton ? PressButton::Right
                                                                                       : PressButton::Other;
    c.Snapped = p;
    c.Shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    c.CtrlAlone = SoloCtrl(event->modifiers());
    c.Tolerance = programma_.preferenze.DimensioneMirino;
    c.BarDiameter = programma_.preferenze.DiametroBarreMouse;
    c.LengthFactor = suite::Impostazioni().FattoriUnita[suite::Lunghezza];
    c.Drawing = &Disegno;
    if (frmSpostaDuplica) c.MoveBaseFields = PuntoEdit{LeggiCampo(frmSpostaDuplica->Edit1), LeggiCampo(frmSpostaDuplica->Edit2)};
    c.MirrorFirstPointOpen = frmSpecchia && frmSpecchia->Edit1->isEnabled();
    const PressOutcome r = MousePress(s.ModoEditInput, c, programma_.verifica, s.Buffer, Edit);

    if (r.ReadOut) MostraCoordinate(*r.ReadOut);
    if (r.PrepareEditMenu) AbilitaPopup1();
    switch (r.Dialog) {
    case DialogCommand::None:
        break;
    case DialogCommand::ConfirmMove:
        if (frmSpostaDuplica) frmSpostaDuplica->Button1Click();
        break;
    case DialogCommand::CancelMove:
        if (frmSpostaDuplica) frmSpostaDuplica->Button2Click();
        break;
    case DialogCommand::ConfirmMirror:
        if (frmSpecchia) frmSpecchia->Button1Click();
        break;
    case DialogCommand::ConfirmRotation:
        if (frmRuota) frmRuota->Button1Click();
        break;
    // The picked point is written into the dialog's own fields, 9 and 10 for the mesh, 18 and 19
    // for the circle, and the dialog is then confirmed as if by its button.
    case DialogCommand::PlaceMeshAt: case DialogCommand::PlaceCircleAt: {
        const bool maglia = r.Dialog == DialogCommand::PlaceMeshAt;
        QLineEdit* ex = frmAutoArm->E[maglia ? 9 : 18];
        QLineEdit* ey = frmAutoArm->E[maglia ? 10 : 19];
        ex->setText(QString::fromStdString(suite::FormatoGenerale(r.DialogPoint.x)));
        ey->setText(QString::fromStdString(suite::FormatoGenerale(r.DialogPoint.y)));
        // QLineEdit::setText clears the modified flag, so it is set by hand and the fields count
        // as edited by the user.
        ex->setModified(true);
        ey->setModified(true);
        frmAutoArm->Button1Click();
        break;
    }
    case DialogCommand::AskDimensionKind:
        frmTipoQuota->exec();
        break;
    }
    // Applied after the dialog command, so when an outcome carries both, the mode given here is
    // the one that remains.
    if (r.NewMode) ImpostaModoEditInput(Code(*r.NewMode));
    if (r.SuppressPopup) popupSoppresso_ = true;
    if (r.Repaint) PaintBox1->invalidate();
    // 1 refills the table of bars A and any other value but 0 that of bars B; without the data
    // panels nothing is refilled.
    if (r.RefillBars != 0 && Dati) r.RefillBars == 1 ? Dati->RiempiArmatureA() : Dati->RiempiArmatureB();
    if (r.UpdateOutput) AggiornaOutput(true, true, true, true);
    if (r.Modified) SegnalaModifica();
    if (r.Beep) suite::Bip();
}

// Takes the snapped point, lets the zoom and pan see the move, then asks MouseMove what the edit
// mode wants: dialog fields to write, a preview to update, a repaint.
void TfrmInputNDORVAN::PaintBox1MouseMove(QMouseEvent* event) {
    StatoDORVAN& s = programma_.stato;
    StatoEditInput& e = Edit;
    const PuntoEdit p = PuntoMondo(event->position().toPoint(), event->modifiers(), true);
    const int m = s.ModoEditInput;
    // A drag counts only while a pan is in progress and the middle or left button is still held.
    const bool trascina = panInCorso_ && (event->buttons() & (Qt::MiddleButton | Qt::LeftButton));
    // The zoom and pan follow the raw cursor point that PuntoMondo has just stored, not the
    // snapped point p, so they move smoothly whatever the snap step.
    ApplicaZoomPan(s.StatoZoomPan.Move({e.PuntoCursore.x, e.PuntoCursore.y}, trascina));
    // A pan takes the move; under a zoom window the edit mode still follows the mouse.
    if (s.StatoZoomPan.IsPanning()) return;
    MoveContext c;
    c.Snapped = p;
    c.CtrlAlone = SoloCtrl(event->modifiers());
    c.Tolerance = programma_.preferenze.DimensioneMirino;
    c.Drawing = &Disegno;
    // The fields are read before MouseMove, so it sees the values from before this move; the new
    // point is written into them further down.
    if (frmSpostaDuplica) c.MoveBaseFields = PuntoEdit{LeggiCampo(frmSpostaDuplica->Edit1), LeggiCampo(frmSpostaDuplica->Edit2)};
    if (frmSpecchia) c.MirrorFirstFields = PuntoEdit{LeggiCampo(frmSpecchia->Edit1), LeggiCampo(frmSpecchia->Edit2)};
    if (frmRuota) c.RotationCentreFields = PuntoEdit{LeggiCampo(frmRuota->Edit1), LeggiCampo(frmRuota->Edit2)};
    const MoveOutcome r = MouseMove(m, c, programma_.verifica, s.Buffer, e);

    // The move dialog shows lengths in the settings' decimals, the mirror
    // and rotation dialogs in the shortest general form.
    auto scrivi = [this](QLineEdit* x, QLineEdit* y, const PuntoEdit& q) {
        const int decimali = programma_.preferenze.DecimaliLunghezze;
        x->setText(QString::fromStdString(suite::FormatoFisso(q.x, 7, decimali)));
        y->setText(QString::fromStdString(suite::FormatoFisso(q.y, 7, decimali)));
    };
    auto scriviGenerale = [](QLineEdit* x, QLineEdit* y, const PuntoEdit& q) {
        x->setText(QString::fromStdString(suite::FormatoGenerale(q.x)));
        y->setText(QString::fromStdString(suite::FormatoGenerale(q.y)));
    };
    switch (r.WriteFields) {
    case PointFields::None:
        break;
    case PointFields::MoveBase:
        if (frmSpostaDuplica) scrivi(frmSpostaDuplica->Edit1, frmSpostaDuplica->Edit2, p);
        break;
    case PointFields::MoveDestination:
        if (frmSpostaDuplica) scrivi(frmSpostaDuplica->Edit3, frmSpostaDuplica->Edit4, p);
        break;
    case PointFields::MirrorFirst:
        if (frmSpecchia) scriviGenerale(frmSpecchia->Edit1, frmSpecchia->Edit2, p);
        break;
    case PointFields::MirrorSecond:
        if (frmSpecchia) scriviGenerale(frmSpecchia->Edit3, frmSpecchia->Edit4, p);
        break;
    case PointFields::RotationCentre:
        if (frmRuota) scriviGenerale(frmRuota->Edit1, frmRuota->Edit2, p);
        break;
    }
    if (r.MoveDelta && frmSpostaDuplica) frmSpostaDuplica->AggiornaDelta(r.MoveDelta->x, r.MoveDelta->y);
    // The mirror axis runs from the first point taken, e.PuntoPreso, to the snapped cursor.
    if (r.MirrorPreview && frmSpecchia) frmSpecchia->SpecchiaSelezione(e.PuntoPreso.x, e.PuntoPreso.y, p.x, p.y);
    if (r.RotationAngle && frmRuota) {
        // The unit factors are refreshed before the angle is turned into the current unit: with a
        // factor of 57.2958, 0.7854 shows as 45.
        suite::ImpostaUnitaCorrenti();
        frmRuota->Edit3->setText(QString::fromStdString(
            suite::FormatoGenerale(*r.RotationAngle * suite::Impostazioni().FattoriUnita[suite::Angolo])));
        frmRuota->Edit3->setCursorPosition(0);  // the angle read from its first digits
    }
    // A field that does not read hides the preview.
    if (r.ReadMeshFields) e.MagliaValida = frmAutoArm && LeggiParametriMaglia(m);
    // Comes last, so the repaint finds MagliaValida and the mesh values already updated by this
    // move.
    if (r.Repaint) PaintBox1->invalidate();
}

// The release of any button ends the drag; the event itself is not needed.
void TfrmInputNDORVAN::PaintBox1MouseUp(QMouseEvent*) { ApplicaZoomPan(programma_.stato.StatoZoomPan.Release()); }

// Translates the Qt button into the zoom and pan's own MouseButton and returns whether the press
// was used up. It reads Edit.PuntoCursore, so PuntoMondo must have run for the same event.
bool TfrmInputNDORVAN::ZoomPanMouseDown(QMouseEvent* event) {
    const Qt::MouseButton tasto = event->button();
    const MouseButton bottone = tasto == Qt::LeftButton     ? MouseButton::Left
                                : tasto == Qt::RightButton  ? MouseButton::Right
                                : tasto == Qt::MiddleButton ? MouseButton::Middle
                                                            : MouseButton::Other;
    const suite::ZoomPanEffects e = ZoomPanPress(programma_.stato.StatoZoomPan, bottone, Edit.PuntoCursore);
    // A right press used by the zoom or pan must not open the drawing's pop-up too.
    if (e.Handled && tasto == Qt::RightButton) popupSoppresso_ = true;
    ApplicaZoomPan(e);
    return e.Handled;
}

}  // namespace dorvan
