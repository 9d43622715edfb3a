/*
 * Copies a Qt picture into a bottom-up bitmap with padded rows, choosing 1, 8 or 24 bits per pixel
 * from its format. The source is first brought to a layout whose rows can be copied whole or, at
 * 24 bits, with red and blue swapped.
 */
#include "dorvan/dialoghi/BitmapQt.h"

#include <QImage>

#include <cstring>

namespace dorvan {

BitmapDIB BitmapDaImmagine(const QImage& immagine) {
    BitmapDIB b;
    if (immagine.isNull()) return b;
    QImage sorgente;
    if (immagine.format() == QImage::Format_Mono || immagine.format() == QImage::Format_MonoLSB) {
        // Brings both 1-bit formats to the same bit order, leftmost pixel in the highest bit.
        sorgente = immagine.convertToFormat(QImage::Format_Mono);
        b.BitPerPixel = 1;
    } else if (immagine.format() == QImage::Format_Indexed8) {
        sorgente = immagine;
        b.BitPerPixel = 8;
    } else {
        sorgente = immagine.convertToFormat(QImage::Format_RGB888);
        b.BitPerPixel = 24;
    }
    b.Larghezza = sorgente.width();
    b.Altezza = sorgente.height();
    b.RisoluzioneX = sorgente.dotsPerMeterX();
    b.RisoluzioneY = sorgente.dotsPerMeterY();
    if (b.BitPerPixel <= 8)
        for (QRgb c : sorgente.colorTable()) b.Colori.push_back(c & 0xFFFFFF);
    const int riga = b.LunghezzaRiga();
    b.Pixel.assign(static_cast<std::size_t>(riga) * static_cast<std::size_t>(b.Altezza), 0);
    // Bytes that hold pixels, without padding: 10 pixels at 1 bit use 2 of the row's 4 bytes. The
    // rest stay zero from assign.
    const int byteUtili = (b.Larghezza * b.BitPerPixel + 7) / 8;
    for (int y = 0; y < b.Altezza; ++y) {
        const uchar* da = sorgente.constScanLine(b.Altezza - 1 - y);
        std::uint8_t* a = b.Pixel.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(riga);
        if (b.BitPerPixel == 24) {
            // Qt keeps red first, the bitmap blue first.
            for (int x = 0; x < b.Larghezza; ++x) {
                a[3 * x] = da[3 * x + 2];
                a[3 * x + 1] = da[3 * x + 1];
                a[3 * x + 2] = da[3 * x];
            }
        } else {
            std::memcpy(a, da, static_cast<std::size_t>(byteUtili));
        }
    }
    return b;
}

}  // namespace dorvan
