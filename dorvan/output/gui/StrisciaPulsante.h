// The pictures of the animated buttons of both dorvan windows.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace dorvan {

/// A strip of 13 frames with a glyph on each: normal, four steps towards
/// hovered, pressed, disabled, frame 7 (a second disabled form, or the
/// chosen button with `settimoScelto`), active and four steps towards active
/// and hovered. With a picture (and its greyed look for the disabled frames)
/// the picture stands on the frames instead of the glyph.
QPixmap StrisciaPulsante(int larghezza, int altezza, const QString& simbolo, bool settimoScelto = false,
                         const QImage& immagine = {}, const QImage& grigia = {});

}  // namespace dorvan
