// The mouse on the results diagram: the wheel zoom, the zoom window and the
// pan with what they take from the window's modes and give back, and the
// picture's press, move and release in each mode.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "foundation/Initiera.h"
#include "foundation/Numeri.h"
#include "foundation/WheelZoom.h"
#include "kolv/gui/ImmaginiKOLV.h"
#include "kolv/results/gui/OutputKOLV.h"
#include "kolv/views/MarcheInput.h"

namespace kolv {

namespace {

// Qt and the stored codes use int while the containers index by size_t. The value must not be
// negative, since the cast would turn it into a huge subscript.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// Returns false when the pointer, mapped into PaintBox1, lies outside it, and nothing is changed
// then. Otherwise MouseInMondo has to run before ZoomAbout, because it fills the
// PuntoMouseDiagramma that the zoom is made about. The window is changed in place through a
// reference, in the entry of the current Tipo().
bool TfrmOutputKOLV::FormMouseWheel(int delta, const QPoint& globale) {
    const QPoint p = PaintBox1->mapFromGlobal(globale);
    if (p.x() < 0 || p.y() < 0 || p.x() > PaintBox1->width() || p.y() > PaintBox1->height()) return false;
    MouseInMondo(p.x(), p.y());
    VistaDiagramma(false);
    suite::WorldWindow& w = FinestraVista[Z(Tipo())];
    suite::ZoomAbout(w.cx, w.cy, w.width, w.height, PuntoMouseDiagramma, suite::WheelZoomFactor(delta));
    return true;
}

// An ignored wheel event is passed on by Qt to the parent widget, so a turn of the wheel outside
// the picture stays available to others.
void TfrmOutputKOLV::wheelEvent(QWheelEvent* event) {
    if (FormMouseWheel(event->angleDelta().y(), event->globalPosition().toPoint())) event->accept();
    else event->ignore();
}

void TfrmOutputKOLV::ImpostaCursore(const QCursor& c) {
    PaintBox1->setCursor(c);
    // Applied at once, not at the next mouse move.
    if (PaintBox1->underMouse()) QApplication::changeOverrideCursor(c), QApplication::restoreOverrideCursor();
}

// Gives back what the zoom window and the pan greyed, working from the current ModoDiagramma and
// not from a saved copy. The kind commands return in Normal mode alone. Query gets its button back
// latched, and the label modes leave the query commands as they are.
void TfrmOutputKOLV::RiabilitaComandi() {
    if (ModoDiagramma == DiagramMode::Normal) AbilitaMenu(true);
    if (ModoDiagramma == DiagramMode::Query) {
        Voce("Interrogazionediagrammi1")->setEnabled(true);
        ImpostaBottone(KindRow, QueryButton, ButtonState::Latched);
    } else if (IsLabelMode(ModoDiagramma)) {
        Voce("Selezioneetichette1")->setEnabled(true);
    } else {
        Voce("Interrogazionediagrammi1")->setEnabled(true);
        ImpostaBottone(KindRow, QueryButton, ButtonState::Normal);
        Voce("Selezioneetichette1")->setEnabled(true);
    }
}

// The commands carry no logic of their own: zoomPan_ decides what the click means in its present
// state, and ApplicaZoomPan carries the answer out on the widgets.
void TfrmOutputKOLV::ZoomWindow1Click() { ApplicaZoomPan(zoomPan_.ZoomWindowCommand()); }

void TfrmOutputKOLV::Pan1Click() { ApplicaZoomPan(zoomPan_.PanCommand()); }

// Serves both to draw and to erase the band. The first corner comes from zoomPan_, so a band can
// be erased this way only while that corner is still the one it was drawn with.
void TfrmOutputKOLV::ElasticoZoom(suite::PointD angolo) {
    ElasticoRettangolo(*grafica_, zoomPan_.FirstCorner().x, zoomPan_.FirstCorner().y, angolo.x, angolo.y);
}

// Turns the effects returned by zoomPan_ into changes of the window. The steps run in a fixed
// order: band, change of tool, zoom, grabbing cursor, pan, beep. Several may be asked for in one
// call, and the later ones count on the earlier ones being done.
void TfrmOutputKOLV::ApplicaZoomPan(const suite::ZoomPanEffects& e) {
    using suite::ZoomPanChange;
    // banda_ remembers the corner of the band now on the screen, and is empty when there is none.
    // Erasing must use that corner and not LastCorner(), which may already have moved on. Both
    // strokes share one Sovrapponi call, so the picture is refreshed once and not between them.
    if (e.EraseBand || e.DrawBand) {
        Sovrapponi([&] {
            if (e.EraseBand && banda_) ElasticoZoom(*banda_);
            banda_.reset();
            if (e.DrawBand) {
                ElasticoZoom(zoomPan_.LastCorner());
                banda_ = zoomPan_.LastCorner();
            }
        });
    }
    // The tools take the drawing from its own modes: the kind commands and
    // the query are greyed, the cursor and the pop-up menu are kept to give back.
    const auto prendiDisegno = [this] {
        AbilitaMenu(false);
        Voce("Interrogazionediagrammi1")->setEnabled(false);
        ImpostaBottone(KindRow, QueryButton,
                       ModoDiagramma == DiagramMode::Query ? ButtonState::DisabledChosen : ButtonState::Disabled);
        // The cursor must be read before the tool sets its own, otherwise the crosshair or the
        // hand would be given back at the end.
        cursoreSalvato_ = PaintBox1->cursor();
        menuSalvato_ = popupCorrente_;
        // With no current menu, the last branch of the right press in PaintBox1MouseDown opens
        // nothing while a tool is on.
        popupCorrente_ = nullptr;
    };
    // Counterpart of prendiDisegno and valid only after it, since the cursor and the menu come
    // from what that one saved.
    const auto restituisciDisegno = [this] {
        RiabilitaComandi();
        ImpostaCursore(cursoreSalvato_);
        popupCorrente_ = menuSalvato_;
        ImpostaBottone(ViewRow, ZoomWindowButton, ButtonState::Normal);
    };
    // While the pan is on, the zoom window waits and the hand shows.
    const auto panAcceso = [this] {
        Voce("ZoomWindow1")->setEnabled(false);
        ImpostaCursore(CursoreMano());
        ImpostaBottone(ViewRow, PanButton, ButtonState::Latched);
    };
    const auto panSpento = [this] {
        Voce("ZoomWindow1")->setEnabled(true);
        ImpostaBottone(ViewRow, PanButton, ButtonState::Normal);
    };
    switch (e.Change) {
    case ZoomPanChange::None: break;
    case ZoomPanChange::WindowStarted:
        // This comes before the crosshair is set because it saves the cursor of the diagram's own
        // mode.
        prendiDisegno();
        ImpostaCursore(Qt::CrossCursor);
        ImpostaBottone(ViewRow, ZoomWindowButton, ButtonState::Latched);
        break;
    case ZoomPanChange::WindowEnded: restituisciDisegno(); break;
    case ZoomPanChange::PanStarted:
        prendiDisegno();
        Voce("Selezioneetichette1")->setEnabled(false);
        ImpostaBottone(ViewRow, ZoomWindowButton, ButtonState::Disabled);
        // The picture is drawn without its grid while it follows the mouse.
        PanInCorso = true;
        PaintBox1->invalidate();
        panAcceso();
        break;
    // The pan begins while the zoom window is active. The drawing has already been taken, so
    // prendiDisegno is not called again: a second call would save the crosshair and a null menu
    // over the values to be given back. The zoom button stays marked as chosen but disabled.
    case ZoomPanChange::PanOverWindow:
        ImpostaBottone(ViewRow, ZoomWindowButton, ButtonState::DisabledChosen);
        panAcceso();
        break;
    // restituisciDisegno puts the zoom button back to normal, and panSpento then enables the zoom
    // command and releases the pan button.
    case ZoomPanChange::PanEnded:
        restituisciDisegno();
        PanInCorso = false;
        PaintBox1->invalidate();
        panSpento();
        break;
    // The zoom window resumes where it was. The saved cursor and menu stay held, to be given back
    // when WindowEnded arrives.
    case ZoomPanChange::PanBackToWindow:
        ImpostaCursore(Qt::CrossCursor);
        ImpostaBottone(ViewRow, ZoomWindowButton, ButtonState::Latched);
        panSpento();
        break;
    }
    // The two corners may come in either order, since the centre is their midpoint and the sizes
    // are absolute differences. Corners (10, 8) and (4, 2) give centre (7, 5), width 6 and height
    // 6.
    if (e.ZoomToWindow) {
        const suite::PointD a = e.ZoomCorners[0], b = e.ZoomCorners[1];
        VistaDiagramma(true);
        FinestraVista[Z(Tipo())] = {(a.x + b.x) / 2, (a.y + b.y) / 2, std::abs(a.x - b.x), std::abs(a.y - b.y)};
        PaintBox1->invalidate();
    }
    // Placed after the switch so that the fist replaces the open hand a pan start has just set.
    if (e.Grab) ImpostaCursore(CursorePugno());
    // The centre moves against the mouse, so that the point grabbed comes back under the pointer.
    // With the anchor at x 5 and the mouse now at x 7, a centre at 20 goes to 18.
    if (e.PanView) {
        VistaDiagramma(false);
        suite::WorldWindow& w = FinestraVista[Z(Tipo())];
        w.cx -= PuntoMouseDiagramma.x - zoomPan_.PanAnchor().x;
        w.cy -= PuntoMouseDiagramma.y - zoomPan_.PanAnchor().y;
    }
    if (e.Beep) suite::Bip();
}

// ---- Mouse ---------------------------------------------------------------------

bool TfrmOutputKOLV::ApriSchermo() { return grafico_->ApriGrafico(10) == 10; }

// Runs a drawing step over the finished picture. The step is called before this returns, so
// callers may capture their locals by reference.
void TfrmOutputKOLV::Sovrapponi(const std::function<void()>& disegno) {
    // The picture is brought up to date first, so that an exclusive-or mark
    // is erased from the picture it was drawn on.
    PaintBox1->repaint();
    // The step is skipped when the screen cannot be opened, but ApriGrafico(0) is called in both
    // cases, as in MouseInMondo.
    if (ApriSchermo()) disegno();
    grafico_->ApriGrafico(0);
    PaintBox1->update();
}

// Leaves the pointer's world position in PuntoMouseDiagramma, which the press and move handlers
// read afterwards. If the screen cannot be opened, the previous point is kept.
void TfrmOutputKOLV::MouseInMondo(int x, int y) {
    if (ApriSchermo()) PuntoMouseDiagramma = grafica_->PixelAMondo(x, y);
    grafico_->ApriGrafico(0);
}

// Mouse events of PaintBox1 are answered here and consumed by returning true. A resize of Panel1
// is acted upon but still goes on to the base class.
bool TfrmOutputKOLV::eventFilter(QObject* oggetto, QEvent* event) {
    if (oggetto == Panel1 && event->type() == QEvent::Resize) Panel1Resize();
    // Qt asks the focused widget with ShortcutOverride before it fires a shortcut, and a line edit
    // would claim Copy even with nothing selected. Returning true keeps the question from Edit2.
    // When text is selected the edit gets the event and copies as usual.
    if (oggetto == Edit2 && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !Edit2->hasSelectedText()) {
        // Left unclaimed, the key goes on to the window's shortcut.
        event->ignore();
        return true;
    }
    if (oggetto == PaintBox1) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            PaintBox1MouseDown(m->button(), m->modifiers(), m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(event);
            // A move reports the buttons held down through buttons(), since button() is always
            // NoButton for it.
            PaintBox1MouseMove(m->buttons(), m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(event);
            PaintBox1MouseUp(m->button(), m->position().toPoint().x(), m->position().toPoint().y());
            return true;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(oggetto, event);
}

// A press is offered first to the zoom window and the pan, then split by button: the right one
// opens a menu or cancels, the left one acts by ModoDiagramma. The other buttons do nothing more.
void TfrmOutputKOLV::PaintBox1MouseDown(Qt::MouseButton tasto, Qt::KeyboardModifiers stato, int x, int y) {
    MouseInMondo(x, y);
    // Zoom window and pan come first; the middle button pans.
    const suite::ZoomPanButton bottone = tasto == Qt::LeftButton    ? suite::ZoomPanButton::Left
                                         : tasto == Qt::RightButton ? suite::ZoomPanButton::Right
                                                                    : suite::ZoomPanButton::Other;
    // The middle button is passed as Other together with a separate flag. When the result is
    // Handled, the diagram's own modes do not see the press.
    const suite::ZoomPanEffects e = zoomPan_.Press(bottone, tasto == Qt::MiddleButton, PuntoMouseDiagramma);
    if (e.Handled) {
        ApplicaZoomPan(e);
        return;
    }

    const int k = Tipo();
    OpzioniDiagramma& od = Opzioni();
    if (tasto == Qt::RightButton) {
        if (ModoDiagramma == DiagramMode::SelectLabels) {
            QAction* cancella = Voce("Cancella1");
            QAction* componi = Voce("Componi1");
            // One selected object of kind 12, an automatic label, is enough to disable both
            // commands for the whole selection.
            bool automatica = false;
            for (const OggettoSelezionato& o : Selezione.Oggetti) automatica = automatica || o.Tipo == 12;
            cancella->setEnabled(!automatica);
            componi->setEnabled(!automatica);
            // The point of this right press becomes the origin of a move: MoveLabels later
            // measures the displacement from here.
            OrigineSpostamento = PuntoMouseDiagramma;
            PopupMenu2->popup(PaintBox1->mapToGlobal(QPoint(x, y)));
            return;
        }
        // The right button gives up the selection window. The mode goes back to SelectLabels and
        // the selection is left as it was.
        if (ModoDiagramma == DiagramMode::WindowSelectLabels) {
            ElasticoBox();
            ImpostaModoDiagramma(DiagramMode::SelectLabels);
            return;
        }
        // The right button cancels the move: the command ends without a displacement being added
        // to any label.
        if (ModoDiagramma == DiagramMode::MoveLabels) {
            suite::Bip();
            popupAutomatico_ = false;
            FineComandoEtichette();
            return;
        }
        // popupAutomatico_ withholds a single menu. While it is false this press opens nothing,
        // and the next line sets it back for the following one.
        if (popupCorrente_ && popupAutomatico_) popupCorrente_->popup(PaintBox1->mapToGlobal(QPoint(x, y)));
        popupAutomatico_ = true;
        return;
    }
    if (tasto != Qt::LeftButton) return;
    switch (ModoDiagramma) {
    case DiagramMode::Normal:
        // Box 0 lists the times and box 1 the rows. The rectangles are in pixels and their edges
        // do not count as inside.
        for (int b = 0; b <= 1; ++b) {
            if (!od.MenuSelezioneDiagramma[Z(b)]) continue;
            const BoxPixel& r = Disegno.RettangoloBox[Z(k)][Z(b)];
            if (!(x > r.Sinistra && x < r.Destra && y > r.Alto && y < r.Basso)) continue;
            // The top ten pixels of a box are its handle. The point pressed is kept in PresaBox,
            // so that the box follows the mouse without jumping to it.
            if (y < r.Alto + 10) {
                PresaBox = QPoint(x, y);
                BoxTrascinato = b;
                ImpostaModoDiagramma(DiagramMode::DragBox);
                return;
            }
            const CatalogoDiagrammi& catalogo = risultati_.Catalogo();
            const int n = b == 0 ? catalogo.TempiDiagramma[Z(k)].N : catalogo.RigheDiagramma[Z(k)].N;
            // An empty list has nothing to choose, and going on would divide by zero below.
            if (n <= 0) continue;
            // Ten pixels at the top and three at the bottom are not part of the list. A box 113
            // pixels high with 5 entries gives 20 pixels each, so a press 45 pixels below the top
            // passes the limit of entry 1 at 30 and falls within entry 2, which ends at 50.
            const double h = (r.Basso - r.Alto - 13) / n;
            int scelta = 0;
            for (int i = 1; i <= n && scelta == 0; ++i)
                if (y < r.Alto + 10 + i * h) scelta = i;
            // The press fell in the strip under the last entry.
            if (scelta == 0) continue;
            const int codice = b == 0 ? catalogo.TempiDiagramma[Z(k)].Codice(scelta)
                                      : catalogo.RigheDiagramma[Z(k)].Codice(scelta);
            if (b == 0) {
                od.TempoDiagramma = codice;
                PaintBox1->invalidate();
            } else {
                const bool sintetico = programma_.stato.MenuAcciaiSintetico;
                // A row is refused only when RigaConVerifica holds for the chosen time and none of
                // the exceptions applies. For kind 4 the exceptions are codes 1 and 2. For kind 5
                // they are the codes up to 200, less 3 and 4 when sintetico is set. So code 4 is
                // taken with sintetico off and refused with it on, while 5 is taken either way.
                const bool scegli = !RigaConVerifica(k, od.TempoDiagramma) || (k == 4 && (codice == 1 || codice == 2)) ||
                                    (k == 5 && sintetico && (codice <= 2 || codice == 5 || (codice >= 6 && codice <= 200))) ||
                                    (k == 5 && !sintetico && codice <= 200);
                if (scegli) {
                    od.RigaDiagramma = codice;
                    PaintBox1->invalidate();
                }
            }
        }
        break;
    case DiagramMode::SelectLabels: {
        const EtichetteUtenteDiagrammaLista& u = programma_.progetto.OpzioniVistaOutput.EtichetteUtenteDiagramma;
        const OggettoSelezionato o =
            EtichettaInPunto(Etichette, u, 10, LabelTool, PuntoMouseDiagramma.x, PuntoMouseDiagramma.y);
        // Kind 0 means that no label lies under the pointer, and the press then opens a selection
        // window instead.
        if (o.Tipo != 0) {
            // A refused selection (the list is full) draws no highlight.
            if (CommutaSelezione(Selezione, o.Tipo, o.Indice) >= 0) {
                Sovrapponi([&] { SagomaTrascinata(*grafica_, Etichette, LabelTool, o.Tipo, o.Indice, 0, 0); });
            }
        } else {
            // Both corners start at the press, so the first mouse move begins from a band of no
            // size.
            AngoloSelezione = UltimoPunto = PuntoMouseDiagramma;
            ImpostaModoDiagramma(DiagramMode::WindowSelectLabels);
        }
        break;
    }
    // The window is closed by a second press, not by letting the button go: PaintBox1MouseUp does
    // nothing in this mode.
    case DiagramMode::WindowSelectLabels: {
        // Must come before UltimoPunto is replaced, because the band on the screen ends at the old
        // value.
        ElasticoBox();
        UltimoPunto = PuntoMouseDiagramma;
        const EtichetteUtenteDiagrammaLista& u = programma_.progetto.OpzioniVistaOutput.EtichetteUtenteDiagramma;
        Sovrapponi([&] {
            EtichetteInFinestra(*grafica_, Selezione, Etichette, u, 10, Code(DiagramMode::WindowSelectLabels),
                                (stato & Qt::ShiftModifier) ? 0 : 1, AngoloSelezione.x, AngoloSelezione.y,
                                UltimoPunto.x, UltimoPunto.y);
        });
        ImpostaModoDiagramma(DiagramMode::SelectLabels);
        break;
    }
    case DiagramMode::MoveLabels: {
        // The whole displacement is measured from OrigineSpostamento, in world units, and is added
        // once to each selected label when the move is confirmed.
        const double dx = PuntoMouseDiagramma.x - OrigineSpostamento.x, dy = PuntoMouseDiagramma.y - OrigineSpostamento.y;
        EtichetteUtenteDiagrammaLista& u = programma_.progetto.OpzioniVistaOutput.EtichetteUtenteDiagramma;
        // The positions count from 1 and the calls below want them from 0. A position below 1 is
        // treated as the first, so 3 becomes 2 and 0 becomes 0.
        const int pT = std::max(PosizioneTempo(risultati_.Catalogo(), k, od.TempoDiagramma), 1) - 1;
        const int pR = std::max(PosizioneRiga(risultati_.Catalogo(), k, od.RigaDiagramma), 1) - 1;
        for (const OggettoSelezionato& o : Selezione.Oggetti) {
            // Kind 11 is a user label, numbered from 1. An index beyond the list is passed over.
            if (o.Tipo == 11 && o.Indice >= 1 && o.Indice <= u.N) {
                u.Etichette[Z(o.Indice)].Reals[1] += dx;
                u.Etichette[Z(o.Indice)].Reals[2] += dy;
            } else if (o.Tipo == 12) {
                // For kind 12 one number holds two: 107 gives e 1 and j 7, while 7 gives e 0 and j
                // 7.
                const int e = o.Indice > 100 ? 1 : 0, j = o.Indice > 100 ? o.Indice - 100 : o.Indice;
                Offset2& s = SpostamentoEtichettaAutomatica(programma_.progetto, Disegno, e, k, j, pT, pR);
                s.DX += dx;
                s.DY += dy;
                // Called after the sums, with the same keys, so that the new displacement is the
                // one saved.
                SalvaSpostamentoEtichetta(programma_.progetto, Disegno, e, k, j, pT, pR);
            }
        }
        // Withholds the menu of the next right press that gets as far as the pop-up test.
        popupAutomatico_ = false;
        FineComandoEtichette();
        break;
    }
    default:
        break;
    }
}

// Each mode erases its mark at the previous point and draws it at the new one. UltimoPunto
// therefore has to be updated last, after the switch.
void TfrmOutputKOLV::PaintBox1MouseMove(Qt::MouseButtons tasti, int x, int y) {
    MouseInMondo(x, y);
    const suite::ZoomPanEffects e = zoomPan_.Move(PuntoMouseDiagramma, tasti.testFlag(Qt::MiddleButton));
    if (e.Handled) {
        ApplicaZoomPan(e);
        return;
    }
    const int k = Tipo();
    switch (ModoDiagramma) {
    case DiagramMode::Normal: {
        // The cursor is worked out afresh at each move: the arrow, unless the pointer is on the
        // handle of a box that is shown.
        QCursor c(Qt::ArrowCursor);
        for (int b = 0; b <= 1; ++b) {
            if (!Opzioni().MenuSelezioneDiagramma[Z(b)]) continue;
            const BoxPixel& r = Disegno.RettangoloBox[Z(k)][Z(b)];
            if (x > r.Sinistra && x < r.Destra && y > r.Alto && y < r.Alto + 9) c = QCursor(Qt::PointingHandCursor);
        }
        ImpostaCursore(c);
        break;
    }
    case DiagramMode::DragBox: {
        const BoxPixel& r = Disegno.RettangoloBox[Z(k)][Z(BoxTrascinato)];
        Sovrapponi([&] {
            // An offset of -1000 or less means that no outline has been drawn yet. Otherwise the
            // old outline is drawn once more with the same exclusive-or pen, which removes it, so
            // this block and the one at the end must stay alike.
            if (SpostamentoBox.x() > -1000) {
                grafica_->ColorePenna(ColoreXorDi(suite::Nero) | suite::ColoreXor);
                grafica_->ColorePennello(0xFFFFFFFFu);
                grafica_->Rettangolo(r.Sinistra + SpostamentoBox.x(), r.Alto + SpostamentoBox.y(),
                                     r.Destra + SpostamentoBox.x(), r.Basso + SpostamentoBox.y());
            }
            const int gx = PresaBox.x(), gy = PresaBox.y();
            // Distances from the point grabbed to the four edges. With the left edge at 100, the
            // right at 200 and the grab at 130, dl is 30 and dr is -70, so a mouse at 150 puts the
            // box from 120 to 220.
            const int dl = static_cast<int>(suite::Arrotonda(gx - r.Sinistra)),
                      dt = static_cast<int>(suite::Arrotonda(gy - r.Alto)),
                      dr = static_cast<int>(suite::Arrotonda(gx - r.Destra)),
                      db = static_cast<int>(suite::Arrotonda(gy - r.Basso));
            int L = x - dl, T = y - dt, R = x - dr, B = y - db;
            const int Wd = static_cast<int>(grafico_->AreaDispositivo.x),
                      Hd = static_cast<int>(grafico_->AreaDispositivo.y);
            // Taken before the snapping changes L and T, so that a snapped box keeps its size.
            const int w = R - L, h = B - T;
            AncoraggioTrascinato = 0;
            // A corner of the box less than 20 pixels from the matching corner of the drawing area
            // snaps to it: (12, 15) gives 369 and snaps, (12, 16) gives 400 and does not. If
            // several tests hold, the last one decides. Anchor 0 means a free position.
            if (L * L + T * T < 400) AncoraggioTrascinato = 1, L = 0, T = 0;
            if (L * L + (B - Hd) * (B - Hd) < 400) AncoraggioTrascinato = 2, L = 0, T = Hd - h;
            if ((R - Wd) * (R - Wd) + T * T < 400) AncoraggioTrascinato = 3, L = Wd - w, T = 0;
            if ((R - Wd) * (R - Wd) + (B - Hd) * (B - Hd) < 400) AncoraggioTrascinato = 4, L = Wd - w, T = Hd - h;
            SpostamentoBox = QPoint(L - static_cast<int>(r.Sinistra), T - static_cast<int>(r.Alto));
            grafica_->ColorePenna(ColoreXorDi(suite::Nero) | suite::ColoreXor);
            grafica_->ColorePennello(0xFFFFFFFFu);
            grafica_->Rettangolo(r.Sinistra + SpostamentoBox.x(), r.Alto + SpostamentoBox.y(),
                                 r.Destra + SpostamentoBox.x(), r.Basso + SpostamentoBox.y());
        
        });
        break;
    }
    case DiagramMode::Query: MuoviInterrogazione(); break;
    case DiagramMode::WindowSelectLabels:
        Sovrapponi([&] {
            // First the band as last drawn, to erase it, then the band to the present point.
            ElasticoRettangolo(*grafica_, AngoloSelezione.x, AngoloSelezione.y, UltimoPunto.x, UltimoPunto.y);
            ElasticoRettangolo(*grafica_, AngoloSelezione.x, AngoloSelezione.y, PuntoMouseDiagramma.x,
                               PuntoMouseDiagramma.y);
        
        });
        break;
    case DiagramMode::MoveLabels:
        Sovrapponi([&] {
            for (const OggettoSelezionato& o : Selezione.Oggetti) {
                // A value of 1e29 or more marks that no outline has been drawn yet, so the first
                // move has nothing to erase.
                if (UltimoPunto.x < 1e29)
                    SagomaTrascinata(*grafica_, Etichette, LabelTool, o.Tipo, o.Indice,
                                     UltimoPunto.x - OrigineSpostamento.x, UltimoPunto.y - OrigineSpostamento.y);
                SagomaTrascinata(*grafica_, Etichette, LabelTool, o.Tipo, o.Indice,
                                 PuntoMouseDiagramma.x - OrigineSpostamento.x,
                                 PuntoMouseDiagramma.y - OrigineSpostamento.y);
            }
        
        });
        break;
    default:
        break;
    }
    UltimoPunto = PuntoMouseDiagramma;
}

// The zoom window and the pan come first here too. Of the diagram's own modes only DragBox ends
// with the release.
void TfrmOutputKOLV::PaintBox1MouseUp(Qt::MouseButton tasto, int x, int y) {
    if (const suite::ZoomPanEffects e = zoomPan_.Release(); e.Handled) {
        ApplicaZoomPan(e);
        return;
    }
    if (ModoDiagramma != DiagramMode::DragBox) return;
    OpzioniDiagramma& od = Opzioni();
    const BoxPixel& r = Disegno.RettangoloBox[Z(Tipo())][Z(BoxTrascinato)];
    od.AncoraggioBox[Z(BoxTrascinato)] = AncoraggioTrascinato;
    // A free box stores its top left corner in world coordinates, while an anchored one leaves the
    // stored position untouched. The offset of the grab is taken away: a box at 100 grabbed at 130
    // and released at 150 lands at 120.
    if (AncoraggioTrascinato == 0) {
        const double px = x - (PresaBox.x() - r.Sinistra), py = y - (PresaBox.y() - r.Alto);
        if (ApriSchermo()) {
            const suite::PointD w = grafica_->PixelAMondo(px, py);
            od.PosizioneBox[Z(BoxTrascinato)] = {w.x, w.y};
        }
        grafico_->ApriGrafico(0);
    }
    ImpostaModoDiagramma(DiagramMode::Normal);
    // The full redraw replaces the dragged outline with the box in its new place.
    PaintBox1->invalidate();
}

}  // namespace kolv
