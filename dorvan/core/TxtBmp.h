// Pictures inside RTF reports: a bitmap written into the open report as a
// \pict group whose picture data are lines of hexadecimal digits.
//
// TBs is the stream the bitmap writes itself into in the device-independent
// bitmap file format, block by block (file header, information header, colour
// masks or table, pixel rows); instead of storing the bytes it turns each block
// into hexadecimal lines of the report. The section checker's and the slab
// program's reports use it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace suite {
class FileTesto;
class ScritturaTesto;
struct PixelImage;
}  // namespace suite

namespace dorvan {

/// A device-independent bitmap: rows from the bottom up, each padded to a
/// multiple of 4 bytes; for 1, 4 and 8 bits per pixel a colour table of
/// 0x00RRGGBB entries.
struct BitmapDIB {
    int Larghezza = 0, Altezza = 0;
    int BitPerPixel = 24;
    std::vector<std::uint32_t> Colori;
    std::vector<std::uint8_t> Pixel;
    int RisoluzioneX = 0, RisoluzioneY = 0;  ///< pixels per metre

    bool Vuota() const { return Larghezza <= 0 || Altezza <= 0; }
    /// Bytes of one stored row: 4 x ceil(width x bits / 32).
    int LunghezzaRiga() const { return 4 * ((Larghezza * BitPerPixel + 31) / 32); }
};

/// The picture stream.
class TBs {
public:
    /// Starts a picture into the open report: state "file header expected".
    /// A negative goal size omits the goal line.
    void Inizia(suite::ScritturaTesto& file, int larghezzaGoal, int altezzaGoal);
    /// Handles one block of the bitmap writer; always reports it all written.
    long Write(const void* buffer, long count);
    /// Moves nothing: the offset from the beginning (origin 0), 0 from the
    /// current position (1), the state from the end (2).
    long Seek(long offset, int origin) const;
    /// Decodes hexadecimal lines of `file` back into bytes (pictures are never
    /// read back by the programs; the tests read them).
    long Read(suite::FileTesto& file, void* buffer, long count);

    /// Set at the start of a picture; cleared when its information header is
    /// not the 40-byte one.
    bool PicturaAperta = false;

private:
    void ScriviDati(const std::uint8_t* dati, long count);

    suite::ScritturaTesto* file_ = nullptr;
    int stato_ = -1;
    int larghezzaGoal_ = -1, altezzaGoal_ = -1;
    std::string riga_;
    std::size_t posizione_ = 0;
};

/// The bitmap's file form handed to a stream block by block.
void SalvaBitmap(const BitmapDIB& bitmap, TBs& stream);

/// Writes the bitmap as a \pict group at the report's current line, leaving the
/// report at the start of a new line; nothing for an empty bitmap.
void ScriviBitmapRTF(suite::ScritturaTesto& file, const BitmapDIB& bitmap, int larghezzaGoal, int altezzaGoal);

/// Plain pixels (rows from the top, 0x00RRGGBB) as a 24-bit bitmap.
BitmapDIB BitmapDaPixel(const suite::PixelImage& immagine);
/// The same for plain pixels.
void ScriviBitmapRTF(suite::ScritturaTesto& file, const suite::PixelImage& immagine, int larghezzaGoal,
                     int altezzaGoal);

}  // namespace dorvan
