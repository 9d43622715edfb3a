// The beam program's pictures, drawn in code: the program icon, the two hand
// cursors of the views, the picture strips of the tool buttons and the frames
// of the calculation indicator.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kolv {

/// The program's icon: a prestressed beam on two supports.
QIcon IconaKOLV();

/// The open hand ("CurMano") and the grabbing hand ("CurPugno") of the views.
QCursor CursoreMano();
QCursor CursorePugno();

/// A tool button's picture strip: 13 frames of 40 x 40 one below the other;
/// frames 0 and 1 the disabled looks, 2 the normal look, 3 the second look,
/// 4..9 the pressed animation, 10 the look under the mouse. `simbolo` is the
/// short glyph of the command, `secondo` the glyph of the second look.
QPixmap StrisciaPulsante(const QString& simbolo, const QString& secondo = {});

/// Frame k (1..9) of the calculation indicator, 0 its idle picture (32 x 18).
QPixmap FotogrammaCalcolo(int k);

}  // namespace kolv
