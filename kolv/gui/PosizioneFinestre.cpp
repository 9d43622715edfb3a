#include "kolv/gui/PosizioneFinestre.h"

#include <QWidget>

namespace kolv {

void ApplicaPosizione(QWidget& finestra, const PosizioneFinestra& f) {
    if (f.State == 1) return;
    if (f.State == 2) finestra.setWindowState(finestra.windowState() | Qt::WindowMaximized);
    else if (f.Width > 0 && f.Height > 0) finestra.setGeometry(f.Left, f.Top, f.Width, f.Height);
}

PosizioneFinestra LeggiPosizione(const QWidget& finestra) {
    PosizioneFinestra f;
    f.State = finestra.isMinimized() ? 1 : finestra.isMaximized() ? 2 : 0;
    const QRect g = finestra.normalGeometry().isValid() ? finestra.normalGeometry() : finestra.geometry();
    f.Left = g.left();
    f.Top = g.top();
    f.Width = g.width();
    f.Height = g.height();
    return f;
}

}  // namespace kolv
