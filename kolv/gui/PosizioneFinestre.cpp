#include "kolv/gui/PosizioneFinestre.h"

#include <QWidget>

#include "foundation/gui/PostoFinestra.h"

namespace kolv {

void ApplicaPosizione(QWidget& finestra, const PosizioneFinestra& f) {
    // Settings that never held a normal rectangle keep the designed place.
    if (f.State == 0 && (f.Width <= 0 || f.Height <= 0)) return;
    suite::ApplicaPostoFinestra(finestra, {f.State, QRect(f.Left, f.Top, f.Width, f.Height)});
}

PosizioneFinestra LeggiPosizione(const QWidget& finestra) {
    const suite::PostoFinestra p = suite::LeggiPostoFinestra(finestra);
    return {p.Stato, p.Rettangolo.left(), p.Rettangolo.top(), p.Rettangolo.width(), p.Rettangolo.height()};
}

}  // namespace kolv
