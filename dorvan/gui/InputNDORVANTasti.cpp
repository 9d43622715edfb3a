// The keys of the main window: Delete, Esc (which ends the tool, the edit
// mode or an open material list), Enter and the "c" that closes the outline
// being entered.
#include "dorvan/gui/InputNDORVAN.h"

#include <QKeyEvent>
#include <algorithm>

#include "dorvan/gui/PannelliDORVAN.h"
#include "dorvan/input/MouseEditing.h"
#include "foundation/Initiera.h"

namespace dorvan {

void TfrmInputNDORVAN::keyPressEvent(QKeyEvent* event) {
    if (FormKeyDown(event)) return;
    QMainWindow::keyPressEvent(event);
}

bool TfrmInputNDORVAN::FormKeyDown(QKeyEvent* event) {
    StatoDORVAN& s = programma_.stato;
    const int tasto = event->key();
    if (tasto == Qt::Key_Delete) {
        if (!s.StatoZoomPan.IsIdle() || s.ModoEditInput != 0) {
            if (Cancella1Click) Cancella1Click();
        }
        event->accept();
        return true;
    }
    if (tasto == Qt::Key_Escape) {
        if (Dati) Dati->NascondiListeAperte();
        switch (EscapeKey(s.StatoZoomPan, s.ModoEditInput)) {
        case EscapeOutcome::EndZoomPan: ApplicaZoomPan(s.StatoZoomPan.Escape()); break;
        case EscapeOutcome::Beep: suite::Bip(); break;
        case EscapeOutcome::CancelMirror:
            // The dialog's close leaves the mode and repaints; without the
            // dialog on screen the mode is left here.
            if (frmSpecchia && frmSpecchia->isVisible()) {
                frmSpecchia->Button2Click();
                break;
            }
            [[fallthrough]];
        case EscapeOutcome::LeaveMode:
            ImpostaModoEditInput(0);
            PaintBox1->invalidate();
            break;
        case EscapeOutcome::Nothing: break;
        }
        event->accept();  // Enter and Esc never beep in the edit controls
        return true;
    }
    if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
        event->accept();
        return true;
    }
    // "c" closes the outline being entered: its points join section 1 (mode
    // 10) or 2 (mode 18), never beyond the 200 vertices of a section.
    if ((tasto == Qt::Key_C) && IsPolygonEntry(ModeOf(s.ModoEditInput))) {
        DatiVerifica& v = programma_.verifica;
        const bool sezione1 = ModeOf(s.ModoEditInput) == EditMode::EnterPolygon1;
        int& n = sezione1 ? v.NVerticiSez1 : v.NVerticiSez2;
        auto& x = sezione1 ? v.XVerticiSez1 : v.XVerticiSez2;
        auto& y = sezione1 ? v.YVerticiSez1 : v.YVerticiSez2;
        const BufferEdit& b = s.Buffer;
        for (int i = 1; i <= std::min(b.NPunti, 400) && n < MaxVertici; ++i) {
            ++n;
            x[static_cast<std::size_t>(n)] = b.XPunti[static_cast<std::size_t>(i)];
            y[static_cast<std::size_t>(n)] = b.YPunti[static_cast<std::size_t>(i)];
        }
        s.Buffer.NPunti = 0;
        ImpostaModoEditInput(0);
        SegnalaModifica();
        ZoomEstensione1Click();
        AggiornaOutput(true, true, false, false);
        event->accept();
        return true;
    }
    return false;
}

}  // namespace dorvan
