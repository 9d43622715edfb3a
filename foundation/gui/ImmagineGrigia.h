// The greyed look of a disabled tool button's picture, shared by the program
// and the build step that draws the pictures ahead.
#pragma once

#include <QImage>

namespace suite {

/// Grey and lighter, with the shapes kept: still legible, plainly off. Takes
/// and gives ARGB32 (not premultiplied).
inline QImage ImmagineGrigia(QImage immagine) {
    for (int y = 0; y < immagine.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(immagine.scanLine(y));
        for (int x = 0; x < immagine.width(); ++x) {
            const int l = 160 + qGray(riga[x]) * 95 / 255;
            riga[x] = qRgba(l, l, l, qAlpha(riga[x]));
        }
    }
    return immagine;
}

}  // namespace suite
