// A Qt picture as the device-independent bitmap the report's picture stream writes.
#pragma once

#include "dorvan/core/TxtBmp.h"

class QImage;

namespace dorvan {

/// 1-bit pictures stay 1-bit and 8-bit indexed ones keep their colour table;
/// every other format becomes 24 bits per pixel. A null picture gives an empty bitmap.
BitmapDIB BitmapDaImmagine(const QImage& immagine);

}  // namespace dorvan
