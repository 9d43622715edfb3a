// The placement of the program's windows as the settings keep it.
#pragma once

#include "kolv/project/ImpostazioniKOLV.h"

class QWidget;

namespace kolv {

/// A stored placement: minimised keeps the designed place, maximised
/// maximises, anything else sets the rectangle, brought onto the screen.
void ApplicaPosizione(QWidget& finestra, const PosizioneFinestra& f);
/// The placement of a window now (its normal rectangle when maximised).
PosizioneFinestra LeggiPosizione(const QWidget& finestra);

}  // namespace kolv
